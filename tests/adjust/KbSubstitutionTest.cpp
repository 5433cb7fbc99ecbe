// The substitution state's model work on the demonstration school: confirming picked lessons into the
// substitution records and layer 2 (ordinary lessons with and without a room, the class meeting of the
// whole school, a grade's unified lesson), the notices, refused record writes, and the course list recount
// of guided placing by room.
#include "DemoSchool.h"

#include "adjust/KbLoad.h"
#include "adjust/KbSubstitution.h"
#include "changes/RecordFiles.h"
#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/RecordReplay.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QSet>

using namespace Module1;
using adjust::PendingSubstitution;
using platform::Code;

namespace {

class KbSubstitutionTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        adjusttest::copyDemoSchool(tempDir.path(), true);
        gTempChangeRecordsPath = tempDir.path() + QStringLiteral("/demo_Dk.txt");
        gSubstitutionRecordsPath = tempDir.path() + QStringLiteral("/demo_Daik.txt");
        adjusttest::readSchool();
        adjust::LoadWithoutWindow(store);
        gRangeStartDate = QStringLiteral("2026/08/31");
        gRangeEndDate = QStringLiteral("2026/09/06");
        gLeaveReason.clear();
        schedule::CopyLongTermToTemporaryLayer();
    }

    // A class lesson of the long-term teacher timetable: in a room or not, of a teacher not excluded.
    PendingSubstitution lessonOf(bool inRoom, const QList<int>& notTeachers = {}, int skip = 0) const
    {
        for (int t = 1; t <= gTeacherCount; ++t) {
            if (notTeachers.contains(t))
                continue;
            for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                for (int p = 1; p <= gPeriodsPerDay; ++p) {
                    const TeacherCell cell = ParseTeacherCell(gTeacherTimetable(1, d, p, t));
                    if (cell.form != TeacherCell::Form::Lesson || (cell.room > 0) != inRoom)
                        continue;
                    if (skip-- > 0)
                        continue;
                    PendingSubstitution e;
                    e.absentTeacher = t;
                    e.grade = cell.grade;
                    e.cls = cell.classNo;
                    e.weekday = d;
                    e.period = p;
                    e.absentCourse = e.course = cell.course;
                    return e;
                }
        }
        ADD_FAILURE() << "no such lesson";
        return {};
    }
    // A teacher with nothing at the weekday and period on both layers, none of those excluded.
    static int freeTeacher(int d, int p, const QList<int>& notTeachers)
    {
        for (int t = 1; t <= gTeacherCount; ++t)
            if (!notTeachers.contains(t) && gTeacherTimetable(1, d, p, t).isEmpty()
                && gTeacherTimetable(2, d, p, t).isEmpty())
                return t;
        ADD_FAILURE() << "no free teacher";
        return 0;
    }
    // The picks of a substitute still waiting for "代课确定" (the first absent teacher's table).
    static QString pendingOf(const schedule::SchedulingSession& s, int substitute)
    {
        return s.mPendingSubstitutions.inBounds({ 1, substitute }) ? s.mPendingSubstitutions(1, substitute)
                                                                   : QString();
    }
    adjust::SubstitutionConfirmation confirm(int absent, const std::vector<PendingSubstitution>& entries)
    {
        adjust::BeginSubstitutions(session, absent);
        for (const PendingSubstitution& e : entries)
            adjust::AddPendingSubstitution(session, e);
        return adjust::ConfirmSubstitutions(store, session, 0, 0);
    }
    static QStringList layer(int l)
    {
        QStringList cells;
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p) {
                for (int g = gFirstGrade; g <= gLastGrade; ++g)
                    for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                        cells << gClassTimetable(l, d, p, g, c);
                for (int t = 1; t <= gTeacherCount; ++t)
                    cells << gTeacherTimetable(l, d, p, t);
                for (int r = 1; r <= gRoomCount; ++r)
                    cells << gRoomTimetable(l, d, p, r);
            }
        return cells;
    }
    static QString trimmedName(int t) { return platform::TrimRight(gTeacherNames(0, t)); }
    std::vector<changes::ChangeRecord> records() const
    {
        return changes::ReadRecordFile(gSubstitutionRecordsPath, changes::RecordFileKind::Substitutions)
            .records;
    }

    schedule::SchedulingSession session;
    schedule::NullTimetableView view;
    schedule::TimetableStore store { session, view };
};

// A grade's unified lesson (kind "7") of teacher t for every class of grade 8 at the weekday and period,
// on both layers, as the conditions would place it: lesson number 2, course k, no room.
void addGradeLesson(int t, int d, int p, int k)
{
    gUnifiedLessonCount = 2;
    gUnifiedLessons.redimPreserve({ { 1, 7 }, { 1, 2 } });
    QString classes;
    for (int c = 1; c <= gClassesPerGrade[8]; ++c)
        classes += Code(8, 2) + Code(c, 2);
    gUnifiedLessons(1, 2) = QStringLiteral("7");
    gUnifiedLessons(2, 2) = classes;
    gUnifiedLessons(3, 2) = Code(d, 2) + Code(p, 2);
    gUnifiedLessons(4, 2) = Code(k, 3);
    gUnifiedLessons(5, 2) = Code(t, 3);
    gUnifiedLessons(6, 2) = QStringLiteral("000");
    for (int layer = 1; layer <= 2; ++layer) {
        for (int c = 1; c <= gClassesPerGrade[8]; ++c) {
            // The lesson that stood there leaves its teacher and room.
            const ClassCell before = ParseClassCell(gClassTimetable(layer, d, p, 8, c));
            if (!before.isFree() && !before.isUnified()) {
                if (before.teacher > 0)
                    gTeacherTimetable(layer, d, p, before.teacher).clear();
                if (before.room > 0)
                    gRoomTimetable(layer, d, p, before.room).clear();
            }
            gClassTimetable(layer, d, p, 8, c) = ClassCellText(k, 2, 0, u'7');
        }
        gTeacherTimetable(layer, d, p, t) = TeacherUnifiedCellText(k, 2, 0);
    }
}

TEST_F(KbSubstitutionTest, ConfirmationWritesOneRecordPerLessonAndARebuildGivesTheSameLayer)
{
    // A grade's unified lesson (kind "7") on Monday's 7th period, an ordinary lesson in a room, one without
    // a room and the class meeting (kind "5", given by the head teachers).
    const int head = gHeadTeacher(7, 1);
    const int gd = 1, gp = 7;
    const int gradeTeacher = freeTeacher(gd, gp, { head });
    addGradeLesson(gradeTeacher, gd, gp, 12);
    PendingSubstitution grade;
    grade.absentTeacher = gradeTeacher;
    grade.unifiedLesson = 2;
    grade.weekday = gd;
    grade.period = gp;
    grade.absentCourse = 12;
    grade.course = 13; // the substitute gives another course
    PendingSubstitution inRoom = lessonOf(true, { head, gradeTeacher });
    PendingSubstitution noRoom = lessonOf(false, { head, gradeTeacher, inRoom.absentTeacher });
    ASSERT_EQ(ParseTeacherCell(gTeacherTimetable(1, 5, 8, head)).unifiedLesson, 1);
    PendingSubstitution meeting;
    meeting.absentTeacher = head;
    meeting.unifiedLesson = 1;
    meeting.weekday = 5;
    meeting.period = 8;
    meeting.absentCourse = meeting.course = 14;

    QList<int> used { inRoom.absentTeacher, noRoom.absentTeacher, head, gradeTeacher };
    for (PendingSubstitution* e : { &inRoom, &noRoom, &meeting, &grade }) {
        e->substitute = freeTeacher(e->weekday, e->period, used);
        used << e->substitute;
    }
    const QStringList longTerm = layer(1);
    const int room
        = ParseTeacherCell(gTeacherTimetable(1, inRoom.weekday, inRoom.period, inRoom.absentTeacher)).room;
    for (const PendingSubstitution& e : { inRoom, noRoom, meeting, grade })
        EXPECT_EQ(confirm(e.absentTeacher, { e }).written, 1);
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_EQ(layer(1), longTerm);

    // The ordinary lessons: the substitute in the class, teacher and room cells, the kind kept.
    const auto expectOrdinary = [&](const PendingSubstitution& e, int r) {
        const QString& cell = gClassTimetable(2, e.weekday, e.period, e.grade, e.cls);
        EXPECT_EQ(cell.left(9), Code(e.course, 3) + Code(e.substitute, 3) + Code(r, 3));
        EXPECT_EQ(cell.mid(9, 1), gClassTimetable(1, e.weekday, e.period, e.grade, e.cls).mid(9, 1));
        EXPECT_EQ(gTeacherTimetable(2, e.weekday, e.period, e.absentTeacher), QString());
        EXPECT_EQ(gTeacherTimetable(2, e.weekday, e.period, e.substitute),
            TeacherLessonCellText(e.course, e.grade, e.cls, r));
    };
    expectOrdinary(inRoom, room);
    EXPECT_EQ(gRoomTimetable(2, inRoom.weekday, inRoom.period, room),
        RoomLessonCellText(inRoom.course, inRoom.grade, inRoom.cls, inRoom.substitute));
    expectOrdinary(noRoom, 0);
    // The class meeting: no class cell changes; the substitute holds the lesson instead of the head teacher.
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            EXPECT_EQ(gClassTimetable(2, 5, 8, g, c), gClassTimetable(1, 5, 8, g, c));
    EXPECT_EQ(gTeacherTimetable(2, 5, 8, head), QString());
    EXPECT_EQ(gTeacherTimetable(2, 5, 8, meeting.substitute), TeacherUnifiedCellText(14, 1, 0));
    EXPECT_EQ(gTeacherTimetable(2, 5, 8, gHeadTeacher(7, 2)), gTeacherTimetable(1, 5, 8, gHeadTeacher(7, 2)));
    // The grade's lesson: every class of grade 8 shows the course given, the lesson stays unified.
    for (int c = 1; c <= gClassesPerGrade[8]; ++c)
        EXPECT_EQ(gClassTimetable(2, gd, gp, 8, c), ClassCellText(13, 2, 0, u'7'));
    EXPECT_EQ(gTeacherTimetable(2, gd, gp, gradeTeacher), QString());
    EXPECT_EQ(gTeacherTimetable(2, gd, gp, grade.substitute), TeacherUnifiedCellText(13, 2, 0));

    // Each changed class once: the two ordinary lessons' classes and grade 8's.
    QSet<QString> expected { Code(inRoom.grade, 2) + Code(inRoom.cls, 2),
        Code(noRoom.grade, 2) + Code(noRoom.cls, 2) };
    for (int c = 1; c <= gClassesPerGrade[8]; ++c)
        expected << Code(8, 2) + Code(c, 2);
    const QStringList changed = PackedItems(gTempChangedClassList, 4);
    EXPECT_EQ(QSet<QString>(changed.begin(), changed.end()), expected);
    EXPECT_EQ(changed.size(), expected.size());

    // Four records, the unified lessons as the lesson; layer 1 and the records alone give layer 2 again.
    const std::vector<changes::ChangeRecord> written = records();
    ASSERT_EQ(written.size(), 4u);
    EXPECT_EQ(written[2].classLine, QStringLiteral("统一课序号001"));
    EXPECT_EQ(written[3].classLine, QStringLiteral("统一课序号002"));
    EXPECT_EQ(written[1].lessons[0].oldRoom, 0);
    EXPECT_EQ(written[0].lessons[0].newRoom, room);
    const QStringList confirmed = layer(2);
    schedule::CopyLongTermToTemporaryLayer();
    gTempChangedClassList.clear();
    schedule::RebuildTemporaryLayer(store);
    EXPECT_EQ(layer(2), confirmed);
    EXPECT_EQ(PackedItems(gTempChangedClassList, 4).size(), expected.size());
    EXPECT_TRUE(dialogs->prompts.empty());
}

// Records of unified lessons written otherwise: one naming a class whose cell holds the lesson is applied
// to the lesson; one at a time the lesson no longer has is skipped with its reason, the others still apply.
TEST_F(KbSubstitutionTest, UnifiedLessonRecordsOfOtherFormsAreAppliedOrSkippedWithTheirReason)
{
    const int head = gHeadTeacher(7, 1);
    const int substitute = freeTeacher(5, 8, {});
    changes::CurrentChange change;
    change.changeTeacher1 = head;
    change.changeTeacher2 = substitute;
    change.changeDay1 = change.changeDay2 = 5;
    change.changePeriod1 = change.changePeriod2 = 8;
    change.changeCourse1 = change.changeCourse2 = 14;
    ASSERT_TRUE(changes::AppendSubstitutionRecord(change, 7, 1).ok()); // the class's name, not the lesson's
    change.changeDay1 = change.changeDay2 = 1;
    change.changePeriod1 = change.changePeriod2 = 1;
    ASSERT_TRUE(changes::AppendSubstitutionRecord(change, 0, 1).ok()); // the lesson, at a time it is not held
    const schedule::ReplayOutcome out = schedule::RebuildTemporaryLayer(store);
    EXPECT_EQ(out.appliedLessons, 1);
    ASSERT_EQ(out.skipped.size(), 1u);
    EXPECT_EQ(out.skipped[0].reason,
        QStringLiteral("序号为001的统一课不在") + DayPeriodText(1, 1)
            + QStringLiteral("（该统一课的星期节次已改变）"));
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->prompts[0].text.contains(
        QStringLiteral("第2个临时代课记录（统一课序号001）不能用于临时课表")));
    EXPECT_EQ(gTeacherTimetable(2, 5, 8, head), QString());
    EXPECT_EQ(gTeacherTimetable(2, 5, 8, substitute), TeacherUnifiedCellText(14, 1, 0));
    EXPECT_EQ(gClassTimetable(2, 5, 8, 7, 1), gClassTimetable(1, 5, 8, 7, 1));
}

TEST_F(KbSubstitutionTest, NoticesNameTheRangeTheReasonAndEachSubstitutesLessons)
{
    const PendingSubstitution first = lessonOf(true);
    const int absent = first.absentTeacher;
    PendingSubstitution second = lessonOf(true, {}, 1);
    PendingSubstitution third = lessonOf(true, {}, 2);
    ASSERT_EQ(second.absentTeacher, absent);
    ASSERT_EQ(third.absentTeacher, absent);
    PendingSubstitution a = first, b = second, c = third;
    a.substitute = freeTeacher(a.weekday, a.period, { absent });
    b.substitute = a.substitute;
    c.substitute = freeTeacher(c.weekday, c.period, { absent, a.substitute });
    b.course = 1; // the substitute gives his own course
    gLeaveReason = QStringLiteral("生产");

    ASSERT_EQ(confirm(absent, { a, c, b }).written, 3);
    const auto part = [](int p, int t) { return gSubstitutionNoticeTexts(1, p, t); };
    const auto lesson = [](const PendingSubstitution& e, bool dayName) {
        return platform::Trim(gClassNames(e.grade, e.cls)) + (dayName ? gDayLabels(2, e.weekday) : QString())
            + PeriodLabel(e.period) + platform::TrimRight(gCourseNames[e.course]);
    };
    // The demonstration school's class names end with "班": the notice does not repeat it.
    ASSERT_TRUE(platform::Trim(gClassNames(a.grade, a.cls)).endsWith(u'班'));
    const QString start = DateTextFullWidth(QDate(2026, 8, 31)).mid(2);
    const QString end = DateTextFullWidth(QDate(2026, 9, 6)).mid(2);
    EXPECT_EQ(start, QStringLiteral("２６年８月３１日"));
    EXPECT_EQ(part(1, a.substitute), trimmedName(a.substitute) + QStringLiteral("老师：您好！"));
    EXPECT_EQ(part(2, a.substitute),
        QStringLiteral("　　") + start + QStringLiteral("至") + end + trimmedName(absent)
            + QStringLiteral("老师因生产请假，请您代上这期间的以下课："));
    // Two lessons of one substitute in one notice, in the order picked; the other substitute his own.
    EXPECT_EQ(part(3, a.substitute),
        lesson(a, true) + QStringLiteral("，") + lesson(b, true) + QStringLiteral("。"));
    EXPECT_EQ(part(3, c.substitute), lesson(c, true) + QStringLiteral("。"));
    EXPECT_EQ(part(1, c.substitute), trimmedName(c.substitute) + QStringLiteral("老师：您好！"));
    EXPECT_EQ(pendingOf(session, a.substitute), QString());
    EXPECT_EQ(pendingOf(session, c.substitute), QString());

    // A later confirmation for one day without a reason: the substitute with a new lesson gets a notice of
    // that lesson alone; the other keeps his.
    gRangeStartDate = gRangeEndDate = QStringLiteral("2026/09/04");
    gLeaveReason.clear();
    PendingSubstitution again = c;
    again.substitute = a.substitute;
    adjust::AddPendingSubstitution(session, again);
    adjust::ConfirmSubstitutions(store, session, 0, 0);
    EXPECT_EQ(part(2, a.substitute),
        QStringLiteral("　　") + DateTextFullWidth(QDate(2026, 9, 4)) + trimmedName(absent)
            + QStringLiteral("老师请假，请您代上这一天的以下课："));
    EXPECT_EQ(part(3, a.substitute), lesson(c, false) + QStringLiteral("。"));
    EXPECT_EQ(part(3, c.substitute), lesson(c, true) + QStringLiteral("。"));
    EXPECT_EQ(records().size(), 4u);

    // Leaving empties the notices and the picks.
    adjust::EndSubstitutions(session);
    EXPECT_EQ(part(1, a.substitute), QString());
    EXPECT_EQ(gAbsentTeacherCount, 0);
}

TEST_F(KbSubstitutionTest, ARecordThatCannotBeWrittenLeavesNoTrace)
{
    struct Case {
        const char* name;
        std::function<void()> refuse;
        size_t messages; // the unreadable file is reported by the rebuild as well
    };
    const QString folder = tempDir.path() + QStringLiteral("/a_folder");
    QDir().mkpath(folder);
    const Case cases[] = {
        { "no right to save", [] { gUsagePasswordState = 0; }, 2 },
        { "file cannot be written", [&] { gSubstitutionRecordsPath = folder; }, 3 },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        dialogs->prompts.clear();
        const QString path = gSubstitutionRecordsPath;
        k.refuse();
        PendingSubstitution a = lessonOf(true);
        a.substitute = freeTeacher(a.weekday, a.period, { a.absentTeacher });
        PendingSubstitution b = lessonOf(true, {}, 1);
        b.substitute = freeTeacher(b.weekday, b.period, { a.absentTeacher, a.substitute });
        const QStringList before = layer(2);
        const adjust::SubstitutionConfirmation out = confirm(a.absentTeacher, { a, b });
        EXPECT_EQ(out.written, 0);
        EXPECT_EQ(out.notWritten, 2);
        EXPECT_EQ(layer(2), before);
        EXPECT_EQ(gSubstitutionNoticeTexts(1, 1, a.substitute), QString());
        EXPECT_EQ(gSubstitutionNoticeTexts(1, 3, b.substitute), QString());
        EXPECT_EQ(pendingOf(session, a.substitute), QString());
        EXPECT_EQ(pendingOf(session, b.substitute), QString());
        // The writer's refusal, then what it means for the lessons: one message each, no more.
        ASSERT_EQ(dialogs->prompts.size(), k.messages) << dialogs->texts().join(u'\n').toStdString();
        EXPECT_TRUE(dialogs->prompts[1].text.contains(QStringLiteral("有2节课的代课未能保存")));
        gUsagePasswordState = 2;
        gSubstitutionRecordsPath = path;
        EXPECT_TRUE(records().empty());
    }
}

TEST_F(KbSubstitutionTest, PendingEntriesKeepTheirTwentyCharacterForm)
{
    PendingSubstitution e;
    e.absentTeacher = 12;
    e.substitute = 7;
    e.grade = 8;
    e.cls = 3;
    e.weekday = 2;
    e.period = 6;
    e.absentCourse = 4;
    e.course = 11;
    EXPECT_EQ(adjust::PendingSubstitutionText(e), QStringLiteral("01200708030206004011"));
    PendingSubstitution unified = e;
    unified.grade = unified.cls = 0;
    unified.unifiedLesson = 5;
    EXPECT_EQ(adjust::PendingSubstitutionText(unified), QStringLiteral("01200790050206004011"));
    for (const PendingSubstitution& x : { e, unified }) {
        const PendingSubstitution back = adjust::ParsePendingSubstitution(adjust::PendingSubstitutionText(x));
        EXPECT_EQ(adjust::PendingSubstitutionText(back), adjust::PendingSubstitutionText(x));
        EXPECT_EQ(back.unifiedLesson, x.unifiedLesson);
        EXPECT_EQ(back.grade, x.grade);
    }
}

TEST_F(KbSubstitutionTest, LeavingPlacingByRoomRecountsTheCourseListWithinItsBounds)
{
    // Class 0701 with periods 7 and 8 outside the regular lessons and make-up lessons apart.
    gMakeUpSeparate = 1;
    gRegularFirstPeriod = 1;
    gRegularLastPeriod = 6;
    gRegularLastWeekday = 5;
    const auto count = [](int k, bool outsideOnly) {
        int n = 0;
        for (int d = 1; d <= 5; ++d)
            for (int p = outsideOnly ? 7 : 1; p <= 8; ++p)
                n += gClassTimetable(1, d, p, 7, 1).left(3) == Code(k, 3)
                    && gClassTimetable(1, d, p, 7, 1).mid(9, 1) < u"5";
        return n;
    };
    int late = 0; // a course with lessons in periods 7 and 8
    for (int k = 1; k < gCourseCount && late == 0; ++k)
        if (count(k, true) >= 1)
            late = k;
    ASSERT_GT(late, 0);
    const int weekly = count(late, false), outside = count(late, true);
    const auto item = [](int k, int w, int m) {
        return Code(k, 3) + QStringLiteral("课程名　　　　　　") + NumberBlankPadded(2, w)
            + QStringLiteral(" ") + NumberBlankPadded(2, m);
    };
    struct Case {
        int weekly, makeUp, weeklyAfter, makeUpAfter;
    };
    const Case cases[] = {
        { weekly + 3, outside + 2, 3, 2 }, // each lesson counted once
        { weekly, outside, 1, 0 }, // never below 1 weekly and 0 make-up
        { 1, 0, 1, 0 },
    };
    for (const Case& k : cases) {
        QStringList items { item(late, k.weekly, k.makeUp), item(14, 5, 1) };
        adjust::RecountCourseItems(items, 7, 1, 5, 8);
        EXPECT_EQ(items[0], item(late, k.weeklyAfter, k.makeUpAfter)) << k.weekly;
        EXPECT_EQ(items[1], item(14, 5, 1)) << "the class meeting is a unified lesson and is not counted";
    }
    // Make-up lessons counted with the regular ones: only the weekly count changes.
    gMakeUpSeparate = 0;
    QStringList items { item(late, weekly + 1, 4) };
    adjust::RecountCourseItems(items, 7, 1, 5, 8);
    EXPECT_EQ(items[0], item(late, 1, 4));
}

} // namespace
