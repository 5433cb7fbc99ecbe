// The exchange of two lessons of a class without the window, on the demonstration school: a swap on the
// long-term layer with its grid titles and undo entry, the undo that exchanges the cells back, the swaps
// the date rules of the temporary layer refuse, and a temporary swap written to its record first.
#include "DemoSchool.h"

#include "adjust/KbLoad.h"
#include "adjust/KbSwapExchange.h"
#include "changes/RecordFiles.h"
#include "core/CellCoding.h"
#include "core/Model.h"
#include "schedule/RecordReplay.h"
#include "schedule/SwapEngine.h"
#include "schedule/TimetableStore.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

using namespace Module1;

namespace {

constexpr int kGrade = 7;
constexpr int kClass = 1;

class KbSwapExchangeTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        adjusttest::copyDemoSchool(tempDir.path(), true);
        gTempChangeRecordsPath = tempDir.path() + QStringLiteral("/demo_Dk.txt");
        adjusttest::readSchool();
        adjust::LoadWithoutWindow(store);
        gRangeStartDate = QStringLiteral("2026/08/31"); // Monday
        gRangeEndDate = QStringLiteral("2026/09/06");
        schedule::CopyLongTermToTemporaryLayer();
        gTimetableLayer = 1;
    }

    struct Lesson {
        int course = 0, teacher = 0, room = 0;
    };
    static Lesson lesson(int layer, const adjust::SwapPosition& c)
    {
        Lesson l;
        QString kind;
        const int shown = gTimetableLayer;
        gTimetableLayer = layer;
        DecodeClassCell(kGrade, kClass, c.day, c.period, l.course, l.teacher, l.room, kind);
        gTimetableLayer = shown;
        return l;
    }
    // Two cells of class 0701 with lessons of different teachers, the first on Monday, the second on
    // `secondDay`.
    static std::pair<adjust::SwapPosition, adjust::SwapPosition> twoLessons(int secondDay = 2)
    {
        for (int p1 = 1; p1 <= gPeriodsPerDay; ++p1)
            for (int p2 = 1; p2 <= gPeriodsPerDay; ++p2) {
                const adjust::SwapPosition a { 1, p1 }, b { secondDay, p2 };
                const Lesson la = lesson(1, a), lb = lesson(1, b);
                if (la.teacher > 0 && lb.teacher > 0 && la.teacher != lb.teacher && la.course != lb.course)
                    return { a, b };
            }
        ADD_FAILURE() << "no two lessons";
        return {};
    }
    // The request of the window for the two cells, its teacher grids showing the given teachers.
    adjust::SwapRequest requestFor(const adjust::SwapPosition& a, const adjust::SwapPosition& b,
        bool temporary, std::vector<int> gridTeachers = { 0 })
    {
        session.mSwapTeacher1 = lesson(gTimetableLayer, a).teacher;
        session.mSwapRoom1 = lesson(gTimetableLayer, a).room;
        session.mSwapTeacher2 = lesson(gTimetableLayer, b).teacher;
        session.mSwapRoom2 = lesson(gTimetableLayer, b).room;
        adjust::SwapRequest r;
        r.grade = kGrade;
        r.cls = kClass;
        r.first = a;
        r.second = b;
        r.temporaryLayer = temporary;
        r.gridTeachers = std::move(gridTeachers);
        return r;
    }
    static bool teacherTeachesAt(int layer, int teacher, const adjust::SwapPosition& c, int course)
    {
        const TeacherCell cell = ParseTeacherCell(gTeacherTimetable(layer, c.day, c.period, teacher));
        return cell.form == TeacherCell::Form::Lesson && cell.grade == kGrade && cell.classNo == kClass
            && cell.course == course;
    }
    static std::vector<changes::ChangeRecord> records()
    {
        return changes::ReadRecordFile(gTempChangeRecordsPath, changes::RecordFileKind::TemporaryChanges)
            .records;
    }

    schedule::SchedulingSession session;
    schedule::NullTimetableView view;
    schedule::TimetableStore store { session, view };
};

TEST_F(KbSwapExchangeTest, LongTermSwapExchangesTheCellsNamesTheTeachersGridsAndEntersTheUndoList)
{
    const auto [a, b] = twoLessons();
    const Lesson la = lesson(1, a), lb = lesson(1, b);
    const int other = la.teacher == 1 || lb.teacher == 1 ? 2 : 1;
    session.mConflictCells = QStringLiteral("0101");
    const adjust::SwapOutcome out = adjust::ExchangeLessons(
        store, session, requestFor(a, b, false, { 0, lb.teacher, other, la.teacher }));

    ASSERT_TRUE(out.made);
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_EQ(lesson(1, a).course, lb.course);
    EXPECT_EQ(lesson(1, a).teacher, lb.teacher);
    EXPECT_EQ(lesson(1, b).course, la.course);
    EXPECT_EQ(lesson(1, b).teacher, la.teacher);
    EXPECT_TRUE(teacherTeachesAt(1, la.teacher, b, la.course));
    EXPECT_TRUE(teacherTeachesAt(1, lb.teacher, a, lb.course));
    // The long-term swap writes no record and leaves the calendar alone.
    EXPECT_TRUE(records().empty());
    EXPECT_FALSE(out.closeCalendar);
    EXPECT_FALSE(out.printNotices);
    EXPECT_TRUE(out.recordHint.isEmpty());
    EXPECT_TRUE(out.doneHint.contains(QStringLiteral("已完成本次调课")));
    // The titles by the teachers each grid shows, never by what a title says.
    using M = adjust::SwapTitleMark;
    EXPECT_EQ(out.titleMarks, (std::vector<M> { M::Plain, M::SecondTeacher, M::Plain, M::FirstTeacher }));
    EXPECT_EQ(out.teacher1, la.teacher);
    EXPECT_EQ(out.teacher2, lb.teacher);
    // Undo entry 1, the state ready for the next choice, the must-move list worked off by one.
    ASSERT_TRUE(out.undoEntryAdded);
    EXPECT_EQ(session.mSwapUndoCount, 1);
    EXPECT_EQ(session.mSwapUndoPosition, 1);
    EXPECT_EQ(out.undoEntry.day1, a.day);
    EXPECT_EQ(out.undoEntry.period2, b.period);
    EXPECT_EQ(session.mSwapDay1, 0);
    EXPECT_EQ(session.mConflictSwapCount, 1);
    EXPECT_TRUE(session.mConflictCells.isEmpty());
}

TEST_F(KbSwapExchangeTest, UndoEntryExchangesBothCellsBack)
{
    const auto [a, b] = twoLessons();
    const Lesson la = lesson(1, a), lb = lesson(1, b);
    const adjust::SwapOutcome first = adjust::ExchangeLessons(store, session, requestFor(a, b, false));
    ASSERT_TRUE(first.undoEntryAdded);
    // A second swap is newer: the first moves down the list.
    const adjust::SwapPosition c { 3, 1 }, d { 4, 1 };
    adjust::ExchangeLessons(store, session, requestFor(c, d, false));
    EXPECT_EQ(session.mSwapUndoCount, 2);
    ASSERT_EQ(session.mSwapRecords[2].day1, first.undoEntry.day1);

    // The undo of the window: the cells of the entry exchanged again.
    const schedule::SchedulingSession::SwapRecord r = session.mSwapRecords[2];
    schedule::SwapEngine(store).Dk(kGrade, kClass, r.day1, r.period1, r.day2, r.period2, 0, 0);
    EXPECT_EQ(lesson(1, a).course, la.course);
    EXPECT_EQ(lesson(1, a).teacher, la.teacher);
    EXPECT_EQ(lesson(1, b).course, lb.course);
    EXPECT_EQ(lesson(1, b).teacher, lb.teacher);
    EXPECT_TRUE(teacherTeachesAt(1, la.teacher, a, la.course));
    EXPECT_TRUE(teacherTeachesAt(1, lb.teacher, b, lb.course));
}

TEST_F(KbSwapExchangeTest, WhileARunsLessonsAreWorkedOffTheSwapStaysOutOfTheUndoList)
{
    const auto [a, b] = twoLessons();
    session.mResolvingConflicts = 1;
    const adjust::SwapOutcome out = adjust::ExchangeLessons(store, session, requestFor(a, b, false));
    EXPECT_TRUE(out.made);
    EXPECT_FALSE(out.undoEntryAdded);
    EXPECT_EQ(session.mSwapUndoCount, 0);
}

TEST_F(KbSwapExchangeTest, TemporarySwapsTheDateRulesRefuseAreNotMadeAndWriteNothing)
{
    struct Case {
        const char* start;
        const char* end;
        const char* message;
        bool choiceDropped;
    };
    const Case cases[] = {
        { "2026/09/04", "2026/09/01", "开始日期不可在结束日期之后！", false },
        // Monday and Tuesday only: the Wednesday lesson has no date.
        { "2026/08/31", "2026/09/01", "　　所选临时调课的星期不在日历框选择的日期范围内，不能调课。", true },
    };
    gTimetableLayer = 2;
    const auto [a, b] = twoLessons(3);
    const Lesson la = lesson(2, a), lb = lesson(2, b);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        gRangeStartDate = QString::fromUtf8(c.start);
        gRangeEndDate = QString::fromUtf8(c.end);
        dialogs->prompts.clear();
        const adjust::SwapOutcome out = adjust::ExchangeLessons(store, session, requestFor(a, b, true));
        EXPECT_FALSE(out.made);
        EXPECT_EQ(out.choiceDropped, c.choiceDropped);
        ASSERT_EQ(dialogs->prompts.size(), 1u);
        EXPECT_EQ(dialogs->prompts[0].text, QString::fromUtf8(c.message));
        EXPECT_TRUE(records().empty());
        EXPECT_EQ(lesson(2, a).course, la.course);
        EXPECT_EQ(lesson(2, b).course, lb.course);
        EXPECT_FALSE(out.undoEntryAdded);
        EXPECT_EQ(session.mSwapUndoCount, 0);
    }
}

TEST_F(KbSwapExchangeTest, TemporarySwapIsRecordedForTheChosenDatesBeforeItIsMade)
{
    gTimetableLayer = 2;
    // The first cell chosen later in the week: the record names the earlier weekday first.
    const auto [a, b] = twoLessons(3);
    const Lesson la = lesson(2, a), lb = lesson(2, b);
    dialogs->answerNo(); // no notices now
    const adjust::SwapOutcome out = adjust::ExchangeLessons(store, session, requestFor(b, a, true));

    ASSERT_TRUE(out.made);
    EXPECT_TRUE(dialogs->allAnswersUsed());
    EXPECT_TRUE(out.closeCalendar);
    EXPECT_FALSE(out.printNotices);
    EXPECT_TRUE(out.recordHint.startsWith(QStringLiteral("　　2026/08/31至2026/09/06")));
    EXPECT_TRUE(out.recordHint.endsWith(QStringLiteral("临时对调")));
    const std::vector<changes::ChangeRecord> written = records();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_TRUE(written[0].readable) << written[0].problem.toStdString();
    EXPECT_EQ(written[0].startDate, QStringLiteral("2026/08/31"));
    EXPECT_EQ(written[0].endDate, QStringLiteral("2026/09/06"));
    EXPECT_EQ(session.mCurrentChange.changeDay1, a.day);
    EXPECT_EQ(session.mCurrentChange.changeTeacher1, la.teacher);
    EXPECT_EQ(session.mCurrentChange.changeTeacher2, lb.teacher);
    // Made on the temporary layer; the long-term week is as it was.
    EXPECT_EQ(lesson(2, a).course, lb.course);
    EXPECT_EQ(lesson(2, b).course, la.course);
    EXPECT_EQ(lesson(1, a).course, la.course);
    EXPECT_EQ(out.undoEntry.day1, a.day);
    EXPECT_EQ(out.undoEntry.day2, b.day);
    // The temporary week built again from the records shows the swap too.
    schedule::RebuildTemporaryLayer(store);
    EXPECT_EQ(lesson(2, a).course, lb.course);
    EXPECT_EQ(lesson(2, b).course, la.course);
}

} // namespace
