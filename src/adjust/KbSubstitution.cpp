/*
 * Collects the lessons that substitutes take over for an absent teacher, and on confirmation
 * writes them as records and words a notice for each substitute. BeginSubstitutions must run
 * first, because it sets gAbsentTeacherCount, the first index of the pending and notice arrays.
 * AddPendingSubstitution then appends fixed-length entries to the substitute's text, and
 * ConfirmSubstitutions parses them, writes the records and rebuilds the temporary layer from the
 * record files. EndSubstitutions empties both arrays. RecountCourseItems stands apart and adjusts
 * the counts in a course list.
 */
#include "adjust/KbSubstitution.h"

#include "adjust/CalendarRange.h"
#include "changes/RecordFiles.h"
#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/RecordReplay.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"

namespace adjust {

using namespace Module1;
using platform::Code;
using platform::ValInt;

namespace {

QString trimAsciiRight(const QString& s)
{
    // Strips ASCII spaces only, so full-width spaces at the end of a name remain.
    qsizetype e = s.size();
    while (e > 0 && s.at(e - 1) == u' ')
        --e;
    return s.left(e);
}

// The class as a notice names it: its name followed by "班", unless the name ends with it already
// ("初一１班", not "初一１班班").
QString classWord(int grade, int cls)
{
    const QString name
        = gClassNames.inBounds({ grade, cls }) ? platform::Trim(gClassNames(grade, cls)) : QString();
    return name.endsWith(u'班') ? name : name + QStringLiteral("班");
}

// The classes a lesson names in a notice: the class, or for a unified lesson every class that takes it
// ("全校" for a lesson of the whole school).
QString classText(const PendingSubstitution& e)
{
    if (e.unifiedLesson == 0)
        return classWord(e.grade, e.cls);
    const int n = e.unifiedLesson;
    if (n > gUnifiedLessonCount || !gUnifiedLessons.inBounds({ 2, n }))
        return QString();
    const QString kind = gUnifiedLessons(1, n);
    // Kinds "7" and "8" carry a class list in row 2; every other kind is worded as the whole
    // school.
    if (kind != u"7" && kind != u"8")
        return QStringLiteral("全校");
    QString text;
    for (const QString& code : PackedItems(gUnifiedLessons(2, n), 4)) {
        const int g = ValInt(code.left(2));
        const int c = ValInt(code.mid(2, 2));
        // Class 00 stands for the whole grade: "0203" names class 3 of grade 2, while "0200" runs
        // from class 1 to the grade's class count. An unknown grade gives a last class of 0 and
        // adds nothing.
        const int last = c != 0 ? c : (gClassesPerGrade.inBounds({ g }) ? gClassesPerGrade[g] : 0);
        for (int k = c != 0 ? c : 1; k <= last; ++k)
            text += classWord(g, k);
    }
    return text;
}

// A range date as a long date ("２０２６年９月１日"); the stored text itself when it is no date, so that
// no regional setting or damaged value can stop the confirmation.
QString longDate(const QString& dateText)
{
    const QDate date = RangeDateOf(dateText);
    return date.isValid() ? DateTextFullWidth(date) : dateText;
}

QString noticeOpening(int absentTeacher)
{
    const QString absent = gTeacherNames.inBounds({ 0, absentTeacher })
        ? platform::TrimRight(gTeacherNames(0, absentTeacher))
        : QString();
    const bool oneDay = gRangeStartDate == gRangeEndDate;
    QString text = QStringLiteral("　　");
    // A range drops the first two characters of each date to shorten the sentence, so "２０２６年９月１日"
    // becomes "２６年９月１日"; a single day keeps the full year.
    if (oneDay)
        text += longDate(gRangeStartDate);
    else
        text += longDate(gRangeStartDate).mid(2) + QStringLiteral("至") + longDate(gRangeEndDate).mid(2);
    text += absent + QStringLiteral("老师");
    const QString reason = trimAsciiRight(gLeaveReason);
    if (!reason.isEmpty())
        text += QStringLiteral("因") + reason;
    text += oneDay ? QStringLiteral("请假，请您代上这一天的以下课：")
                   : QStringLiteral("请假，请您代上这期间的以下课：");
    return text;
}

QString substitutedLessonText(const PendingSubstitution& e)
{
    QString text = classText(e);
    // The weekday is named only for a range of several days; on a single day the date in the
    // opening already fixes it.
    if (gRangeStartDate != gRangeEndDate && gDayLabels.inBounds({ 2, e.weekday }))
        text += gDayLabels(2, e.weekday);
    text += PeriodLabel(e.period);
    if (gCourseNames.inBounds({ e.course }))
        text += trimAsciiRight(gCourseNames[e.course]);
    return text;
}

QString& noticeCell(int absentIndex, int part, int substitute)
{
    // Callers assign through the returned reference, so an index outside the array needs a target
    // as well. The scratch string takes that text and is emptied at the next such call.
    static QString none;
    if (!gSubstitutionNoticeTexts.inBounds({ absentIndex, part, substitute })) {
        none.clear();
        return none;
    }
    return gSubstitutionNoticeTexts(absentIndex, part, substitute);
}

changes::CurrentChange changeOf(const PendingSubstitution& e)
{
    changes::CurrentChange c;
    c.changeTeacher1 = e.absentTeacher;
    c.changeTeacher2 = e.substitute;
    // Day and period are the same on both sides, since a substitution changes who teaches and
    // possibly the course, but not the time.
    c.changeDay1 = c.changeDay2 = e.weekday;
    c.changePeriod1 = c.changePeriod2 = e.period;
    c.changeCourse1 = e.absentCourse;
    c.changeCourse2 = e.course;
    // The lesson's room: the one of the absent teacher's long-term lesson at that time.
    const QString& cell = gTeacherTimetable.inBounds({ 1, e.weekday, e.period, e.absentTeacher })
        ? gTeacherTimetable(1, e.weekday, e.period, e.absentTeacher)
        : QString();
    // The room is the last three characters of the teacher's cell. An empty or one-character cell
    // carries no lesson and gives room 0.
    c.changeRoom1 = c.changeRoom2 = cell.size() > 1 ? ValInt(cell.right(3)) : 0;
    return c;
}

} // namespace

QString PendingSubstitutionText(const PendingSubstitution& e)
{
    // Each entry has 20 characters: teacher 12 replaced by 7 in class 3 of grade 1, weekday 2,
    // period 4, course 5 on both sides, is "01200701030204005005". A unified lesson 15 puts "9015"
    // in place of "0103", so the length stays the same and entries can be joined without
    // separators.
    const QString lesson = e.unifiedLesson > 0 ? QStringLiteral("9") + Code(e.unifiedLesson, 3)
                                               : Code(e.grade, 2) + Code(e.cls, 2);
    return Code(e.absentTeacher, 3) + Code(e.substitute, 3) + lesson + Code(e.weekday, 2) + Code(e.period, 2)
        + Code(e.absentCourse, 3) + Code(e.course, 3);
}

PendingSubstitution ParsePendingSubstitution(const QString& s)
{
    PendingSubstitution e;
    e.absentTeacher = ValInt(s.mid(0, 3));
    e.substitute = ValInt(s.mid(3, 3));
    // The "9" marker sits where the grade's first digit would be, so the two forms can be told
    // apart only while grades stay below 90. Positions from 10 on are common to both.
    if (s.mid(6, 1) == u"9") {
        e.unifiedLesson = ValInt(s.mid(7, 3));
    } else {
        e.grade = ValInt(s.mid(6, 2));
        e.cls = ValInt(s.mid(8, 2));
    }
    e.weekday = ValInt(s.mid(10, 2));
    e.period = ValInt(s.mid(12, 2));
    e.absentCourse = ValInt(s.mid(14, 3));
    e.course = ValInt(s.mid(17, 3));
    return e;
}

void BeginSubstitutions(schedule::SchedulingSession& s, int absentTeacher)
{
    gAbsentTeacherCount = 1;
    gSubstituteCursor.redimPreserve({ { 0, gAbsentTeacherCount } });
    gSubstituteCursor[gAbsentTeacherCount] = 0;
    // Notice texts are resized with their contents kept, whereas the pending entries below start
    // afresh for the new absent teacher.
    gSubstitutionNoticeTexts.redimPreserve(
        { { 0, kMaxAbsentTeachers }, { 0, kMaxAbsentTeachers }, { 0, std::max(0, gTeacherCount) } });
    s.mPendingSubstitutions.redim({ { 1, kMaxAbsentTeachers }, { 1, std::max(1, gTeacherCount) } });
    s.mAbsentTeacher = absentTeacher;
    s.mSubstitutionsConfirmed = 0;
    s.mCurrentChange.changeCourse1 = 0;
}

void AddPendingSubstitution(schedule::SchedulingSession& s, const PendingSubstitution& e)
{
    // Several lessons for one substitute line up in the order they were added. Outside the array
    // nothing is stored; that includes the state after EndSubstitutions, when the count is 0 and
    // the first index starts at 1.
    if (s.mPendingSubstitutions.inBounds({ gAbsentTeacherCount, e.substitute }))
        s.mPendingSubstitutions(gAbsentTeacherCount, e.substitute) += PendingSubstitutionText(e);
}

// Goes through the substitutes by teacher number and writes one record per entry. The first
// refused write stops all further writing, also for later substitutes, and the rest is only
// counted. With three entries and the second refused, `written` is 1, `notWritten` is 2, and the
// notice names just the first lesson.
SubstitutionConfirmation ConfirmSubstitutions(
    schedule::TimetableStore& store, schedule::SchedulingSession& s, int selectedGrade, int selectedClass)
{
    SubstitutionConfirmation out;
    const int absentIndex = gAbsentTeacherCount;
    bool stopped = false;
    for (int i = 1; i <= gTeacherCount; ++i) {
        if (!s.mPendingSubstitutions.inBounds({ absentIndex, i }))
            continue;
        QString& pending = s.mPendingSubstitutions(absentIndex, i);
        if (pending.isEmpty())
            continue;
        QStringList lessons;
        // Advances by whole entries; a remainder shorter than one entry is not parsed.
        for (qsizetype at = 0; at + kPendingSubstitutionLength <= pending.size();
             at += kPendingSubstitutionLength) {
            if (stopped) {
                ++out.notWritten;
                continue;
            }
            const PendingSubstitution e
                = ParsePendingSubstitution(pending.mid(at, kPendingSubstitutionLength));
            s.mCurrentChange = changeOf(e);
            // A unified lesson is recorded as the lesson ("统一课序号"), which the replay applies to every
            // class that takes it.
            const changes::RecordWriteResult written = e.unifiedLesson > 0
                ? changes::AppendSubstitutionRecord(s.mCurrentChange, 0, e.unifiedLesson)
                : changes::AppendSubstitutionRecord(s.mCurrentChange, e.grade, e.cls);
            if (!written.ok()) {
                // The writer has said why; what follows would meet the same refusal.
                stopped = true;
                ++out.notWritten;
                continue;
            }
            ++out.written;
            // A unified lesson has grade and class 0 here, so it must not replace the session's
            // current class.
            if (e.unifiedLesson == 0) {
                s.mCurrentGrade = e.grade;
                s.mCurrentClass = e.cls;
            }
            lessons << substitutedLessonText(e);
        }
        // Cleared even when writing stopped, so a second confirmation does not write the saved
        // lessons again; the unsaved ones have to be arranged anew, as the message below says.
        pending.clear();
        if (lessons.isEmpty())
            continue; // his notice of an earlier confirmation stays as it was
        noticeCell(absentIndex, 1, i)
            = platform::TrimRight(gTeacherNames(0, i)) + QStringLiteral("老师：您好！");
        // The three parts of a notice are greeting, opening and lesson list. They are replaced
        // together, so the text covers only the lessons written by this confirmation.
        noticeCell(absentIndex, 2, i) = noticeOpening(s.mAbsentTeacher);
        noticeCell(absentIndex, 3, i) = lessons.join(QStringLiteral("，")) + QStringLiteral("。");
    }
    // The class selected by the caller is used only when the session has no current class, neither
    // from before nor from a lesson written above.
    if (s.mCurrentGrade == 0) {
        s.mCurrentGrade = selectedGrade;
        s.mCurrentClass = selectedClass;
    }
    if (out.notWritten > 0)
        ShowInfo(QStringLiteral("　　有") + NumberText(out.notWritten)
            + QStringLiteral("节课的代课未能保存，临时课表和代课通知中都没有这些课，请重新安排。"));
    // The temporary layer from the records: what a confirmation shows is what every later rebuild gives.
    schedule::RebuildTemporaryLayer(store);
    return out;
}

void EndSubstitutions(schedule::SchedulingSession& s)
{
    s.mSubstitutionsConfirmed = 0;
    s.mAbsentTeacher = 0;
    gAbsentTeacherCount = 0;
    s.mPendingSubstitutions.redim({ { 1, kMaxAbsentTeachers }, { 1, std::max(1, gTeacherCount) } });
    gSubstitutionNoticeTexts.redim(
        { { 0, kMaxAbsentTeachers }, { 0, kMaxAbsentTeachers }, { 0, std::max(0, gTeacherCount) } });
}

// Lowers the counts in the course list by the lessons already in the class's long-term layer. An
// item starts with the course code and holds the weekly count at 12-13 and the make-up count at
// 15-16; each count is written back two characters wide so that the positions hold.
void RecountCourseItems(QStringList& items, int grade, int cls, int lastWeekday, int periods)
{
    for (int d = gFirstWeekday; d <= lastWeekday; ++d)
        for (int p = 1; p <= periods; ++p) {
            if (!gClassTimetable.inBounds({ 1, d, p, grade, cls }))
                continue;
            const QString& cell = gClassTimetable(1, d, p, grade, cls);
            // Short cells and unified lessons, whose kind character is kKindFirstUnified or
            // higher, take nothing off the counts.
            if (cell.size() < kCellCodeLength || cell.at(kCellCodeLength - 1) >= kKindFirstUnified)
                continue;
            const bool outsideRegular
                = p > gRegularLastPeriod || p < gRegularFirstPeriod || d > gRegularLastWeekday;
            for (QString& item : items) {
                if (item.size() < 17 || item.left(3) != cell.left(3))
                    continue;
                const int weekly = ValInt(item.mid(12, 2));
                // The weekly count stops at 1: a count of 5 with two lessons placed becomes 3, and
                // a count of 2 with three placed stays at 1.
                if (weekly > 1)
                    item.replace(12, 2, NumberBlankPadded(2, weekly - 1));
                const int makeUp = ValInt(item.mid(15, 2));
                // Make-up lessons can go down to 0, and only when they are counted separately and
                // the lesson lies outside the regular periods or weekdays. Such a lesson lowers
                // the weekly count above as well.
                if (gMakeUpSeparate > 0 && makeUp > 0 && outsideRegular)
                    item.replace(15, 2, NumberBlankPadded(2, makeUp - 1));
            }
        }
}

} // namespace adjust
