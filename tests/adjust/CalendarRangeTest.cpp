// The calendar's rules: the range proposed at opening, the day count, picked start and end dates, the leave
// reason and the confirmation's rebuild of the temporary layer. The test clock's today is 2026/09/01.
#include "DemoSchool.h"

#include "adjust/CalendarRange.h"
#include "adjust/KbLoad.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "schedule/CellFields.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "support/TestEnv.h"

using namespace Module1;

namespace {

// Holds the test clock's date as text. The tests hand it to the functions under test as their
// "today", and the first test checks that it agrees with the program's clock.
class CalendarRangeTest : public testkit::ModelTest {
protected:
    const QString today = QStringLiteral("2026/09/01");
};

TEST_F(CalendarRangeTest, TodayComesFromTheProgramClock)
{
    EXPECT_EQ(adjust::TodayDateText(), today);
}

TEST_F(CalendarRangeTest, RangeProposedAtOpening)
{
    // One row gives the mode, the cycle length and the range left from before, followed by the
    // range expected afterwards and its length.
    struct Case {
        const char* mode;
        int daysPerWeek;
        const char* keptStart;
        const char* keptEnd;
        const char* start;
        const char* end;
        int days;
    };
    // Today is 2026/09/01 and both ends count: up to 7 days a week gives 09/01 to 09/07, 7 days,
    // and 8 or more gives 09/14, 14 days. In the row with a kept start of 09/03 and no end, the
    // week runs from that start, to 09/09.
    const Case cases[] = {
        { "查班", 7, "", "", "2026/09/01", "2026/09/07", 7 },
        { "查班", 8, "", "", "2026/09/01", "2026/09/14", 14 },
        { "查班", 14, "", "", "2026/09/01", "2026/09/14", 14 },
        // Outside "代课" and "调课" a range chosen before gives way to today's week.
        { "查班", 7, "2026/08/01", "2026/08/03", "2026/09/01", "2026/09/07", 7 },
        { "打开", 5, "2026/10/01", "2026/10/31", "2026/09/01", "2026/09/07", 7 },
        // The swap and substitution states keep it, even in the past, and write the end as a date text.
        { "调课", 7, "2026/08/30", "2026/9/2", "2026/08/30", "2026/09/02", 4 },
        { "代课", 7, "2026/09/03", "2026/09/03", "2026/09/03", "2026/09/03", 1 },
        // What is missing is proposed afresh; a kept text that is no date counts as missing.
        { "调课", 7, "2026/09/03", "", "2026/09/03", "2026/09/09", 7 },
        { "代课", 8, "", "", "2026/09/01", "2026/09/14", 14 },
        { "代课", 7, "无日期", "", "2026/09/01", "2026/09/07", 7 },
    };
    for (const Case& c : cases) {
        // The mode, the cycle and the kept range are globals, so each row sets all four again and
        // nothing carries over from the row before.
        gOperationMode = QString::fromUtf8(c.mode);
        gDaysPerWeek = c.daysPerWeek;
        gRangeStartDate = QString::fromUtf8(c.keptStart);
        gRangeEndDate = QString::fromUtf8(c.keptEnd);
        adjust::ProposeRangeAtLoad(today);
        SCOPED_TRACE(std::string(c.mode) + " " + c.keptStart + ".." + c.keptEnd);
        EXPECT_EQ(gRangeStartDate, QString::fromUtf8(c.start));
        EXPECT_EQ(gRangeEndDate, QString::fromUtf8(c.end));
        // The count is checked twice, as the returned number and as the global that other code
        // reads.
        EXPECT_EQ(adjust::CountRangeDays(), c.days);
        EXPECT_EQ(gDateRangeDays, c.days);
    }
    // Checked once after the loop: proposing a range asks and reports nothing in any of the rows.
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(CalendarRangeTest, DayCount)
{
    struct Case {
        const char* start;
        const char* end;
        int days;
    };
    // Both days count, so equal dates give 1, while a reversed range or an empty date gives 0.
    // From 2026/01/28 to 03/01 there are 4 days in January, 28 in February and 1 in March, 33 in
    // all; the 2024 row passes 02/29 and so gives 3.
    const Case cases[] = {
        { "2026/09/01", "2026/09/01", 1 },
        { "2026/09/01", "2026/09/07", 7 },
        { "2026/09/02", "2026/09/01", 0 },
        { "2026/01/28", "2026/03/01", 33 },
        { "2024/02/28", "2024/03/01", 3 },
        { "2026/12/30", "2027/01/02", 4 },
        { "", "2026/09/01", 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Module1::HBxts(QString::fromUtf8(c.start), QString::fromUtf8(c.end)), c.days)
            << c.start << ".." << c.end;
}

TEST_F(CalendarRangeTest, StartDatePicked)
{
    struct Case {
        const char* mode;
        QDate picked;
        const char* start; // in force afterwards
        int days; // with the end 2026/09/07
        const char* message; // "" none
    };
    const QString earliest = QStringLiteral("请不要输入2000年1月2日以前的日期。");
    // The end stays at 2026/09/07. A start before 2000/01/02 is moved up to that day, and from
    // there to the end are 9745 days plus the first one, 9746. A past start in "调课" is refused
    // instead: the old 09/03 stays, which leaves 5 days. "代课" accepts the same 08/31 and gets 8.
    const Case cases[] = {
        { "查班", QDate(2000, 1, 1), "2000/01/02", 9746, "请不要输入2000年1月2日以前的日期。" },
        { "调课", QDate(1999, 12, 31), "2000/01/02", 9746, "请不要输入2000年1月2日以前的日期。" },
        // A year of three digits sorts after "2000" as a text; it is still before 2000.
        { "查班", QDate(999, 5, 5), "2000/01/02", 9746, "请不要输入2000年1月2日以前的日期。" },
        { "查班", QDate(2000, 1, 2), "2000/01/02", 9746, "" },
        { "查班", QDate(2026, 8, 20), "2026/08/20", 19, "" },
        { "代课", QDate(2026, 8, 31), "2026/08/31", 8, "" },
        { "调课", QDate(2026, 8, 31), "2026/09/03", 5, "开始日期不可在当前日期之前！" },
        { "调课", QDate(2026, 9, 1), "2026/09/01", 7, "" },
        // A start after the end is taken: the count is 0 and the confirmation refuses it.
        { "查班", QDate(2026, 9, 10), "2026/09/10", 0, "" },
    };
    for (const Case& c : cases) {
        // Prompts pile up over the rows, so they are cleared for the count below to concern this
        // row alone.
        dialogs->prompts.clear();
        gOperationMode = QString::fromUtf8(c.mode);
        // None of the rows picks this date, so finding it afterwards shows that the old start was
        // kept.
        gRangeStartDate = QStringLiteral("2026/09/03");
        gRangeEndDate = QStringLiteral("2026/09/07");
        adjust::StartDatePicked(c.picked, today);
        SCOPED_TRACE(std::string(c.mode) + " " + c.picked.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(gRangeStartDate, QString::fromUtf8(c.start));
        EXPECT_EQ(gRangeEndDate, QStringLiteral("2026/09/07"));
        EXPECT_EQ(gDateRangeDays, c.days);
        const QString message = QString::fromUtf8(c.message);
        // An ASSERT rather than an EXPECT, because the lines below index the first prompt and must
        // not run without one.
        ASSERT_EQ(dialogs->prompts.size(), message.isEmpty() ? 0u : 1u);
        if (!message.isEmpty()) {
            EXPECT_EQ(dialogs->prompts[0].text, message);
            // The two messages differ in kind: moving the date up to the earliest day is an
            // information, refusing a past day a warning.
            EXPECT_EQ(dialogs->prompts[0].kind,
                message == earliest ? testkit::Prompt::Info : testkit::Prompt::Warning);
        }
    }
}

TEST_F(CalendarRangeTest, EndDatePicked)
{
    struct Case {
        const char* mode;
        const char* start;
        QDate picked;
        bool taken;
        int days; // after a date taken
        const char* message;
    };
    // Two rules are at work, both against today, 2026/09/01, or the start. In "调课" the end may not
    // lie before today, and this is tested first; in each mode shown it may not lie before the
    // start. The start 09/05 with the end 09/03 passes the first rule and fails the second.
    const Case cases[] = {
        { "查班", "2026/09/01", QDate(2026, 9, 1), true, 1, "" },
        { "查班", "2026/09/01", QDate(2026, 9, 30), true, 30, "" },
        // Outside "调课" an end before today is taken while it is not before the start.
        { "查班", "2026/08/20", QDate(2026, 8, 25), true, 6, "" },
        { "代课", "2026/08/20", QDate(2026, 8, 20), true, 1, "" },
        { "查班", "2026/09/01", QDate(2026, 8, 31), false, 0, "结束日期不可在开始日期之前！" },
        { "调课", "2026/09/01", QDate(2026, 9, 1), true, 1, "" },
        { "调课", "2026/09/01", QDate(2026, 8, 31), false, 0, "结束日期不可在当前日期之前！" },
        // Before today and before the start: the day rule speaks first in "调课".
        { "调课", "2026/08/25", QDate(2026, 8, 20), false, 0, "结束日期不可在当前日期之前！" },
        { "调课", "2026/09/05", QDate(2026, 9, 3), false, 0, "结束日期不可在开始日期之前！" },
    };
    for (const Case& c : cases) {
        dialogs->prompts.clear();
        gOperationMode = QString::fromUtf8(c.mode);
        gRangeStartDate = QString::fromUtf8(c.start);
        // This end and the count of -1 are marks that no row would produce, so a refused date can
        // be seen to leave both untouched.
        gRangeEndDate = QStringLiteral("2026/09/20");
        gDateRangeDays = -1;
        SCOPED_TRACE(
            std::string(c.mode) + " " + c.start + ".." + c.picked.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(adjust::EndDatePicked(c.picked, today), c.taken);
        EXPECT_EQ(gRangeStartDate, QString::fromUtf8(c.start));
        if (c.taken) {
            EXPECT_EQ(gRangeEndDate, DateTextSlashed(c.picked));
            EXPECT_EQ(gDateRangeDays, c.days);
            EXPECT_TRUE(dialogs->prompts.empty());
        } else {
            // A refusal leaves the earlier range whole: the end and the count keep their marks and
            // exactly one warning appears.
            EXPECT_EQ(gRangeEndDate, QStringLiteral("2026/09/20"));
            EXPECT_EQ(gDateRangeDays, -1);
            ASSERT_EQ(dialogs->prompts.size(), 1u);
            EXPECT_EQ(dialogs->prompts[0].kind, testkit::Prompt::Warning);
            EXPECT_EQ(dialogs->prompts[0].text, QString::fromUtf8(c.message));
        }
    }
}

TEST_F(CalendarRangeTest, LeaveReason)
{
    // The text passes two steps: what the box keeps after typing, and what is recorded from the
    // kept text.
    struct Case {
        const char* typed;
        const char* kept; // what the box keeps
        const char* recorded; // what a substitution records
    };
    // The box keeps at most two characters, so "病假条" becomes "病假". When recorded, a single
    // character is filled up to two with a full-width space, and a text of blanks becomes empty,
    // though the box itself still keeps the blanks.
    const Case cases[] = {
        { "", "", "" },
        { "  ", "  ", "" },
        { "病", "病", "病　" },
        { "生产", "生产", "生产" },
        { "病假条", "病假", "病假" },
        { "探亲假期", "探亲", "探亲" },
    };
    for (const Case& c : cases) {
        dialogs->prompts.clear();
        const QString typed = QString::fromUtf8(c.typed);
        const QString kept = adjust::LeaveReasonTyped(typed);
        EXPECT_EQ(kept, QString::fromUtf8(c.kept)) << c.typed;
        EXPECT_EQ(adjust::LeaveReasonOf(kept), QString::fromUtf8(c.recorded)) << c.typed;
        // size() counts UTF-16 units, one for each character used here, so the message is due from
        // the third character on.
        if (typed.size() >= 3) {
            ASSERT_EQ(dialogs->prompts.size(), 1u) << c.typed;
            EXPECT_EQ(dialogs->prompts[0].kind, testkit::Prompt::Info);
            EXPECT_EQ(dialogs->prompts[0].text, QStringLiteral("请假原因不能多于2个字！"));
        } else {
            EXPECT_TRUE(dialogs->prompts.empty()) << c.typed;
        }
    }
}

TEST_F(CalendarRangeTest, SubstitutionHintNamesTheAbsentTeacher)
{
    // The argument is the teacher's code followed by the name; the hint must show the name without
    // the three digits.
    EXPECT_EQ(adjust::SubstitutionRangeHint(QStringLiteral("012张三")),
        QStringLiteral("　　在教师框选择代课教师或在请假教师张三的课表中选择某节课后系统自动显示适合代课的教"
                       "师的课表。"));
}

// The temporary layer of the demonstration school with one forced change recorded for 2026/08/31..09/06.
class CalendarConfirmTest : public CalendarRangeTest {
protected:
    // The order matters: the base class comes first, then the school is copied into the temporary
    // folder and read, and the change is recorded last, on top of the loaded school. The records
    // path points into the same folder, so the test works on its own file.
    void SetUp() override
    {
        CalendarRangeTest::SetUp();
        // The session is shared by the whole program, so it is emptied here and again in TearDown;
        // otherwise one test's state would reach the next.
        adjust::kbSession() = {};
        adjusttest::copyDemoSchool(tempDir.path(), true);
        adjusttest::readSchool();
        gSubstitutionRecordsPath = tempDir.path() + QStringLiteral("/demo_Daik.txt");
        change = adjusttest::recordForcedChangeOf0701(
            tempDir.path(), QStringLiteral("2026/08/31"), QStringLiteral("2026/09/06"));
    }
    void TearDown() override
    {
        adjust::kbSession() = {};
        CalendarRangeTest::TearDown();
    }
    // Sets the global range first, because ConfirmRange takes its dates from there, and works on a
    // store whose view shows nothing. Returns whether the range was accepted.
    bool confirm(const char* start, const char* end)
    {
        gRangeStartDate = QString::fromUtf8(start);
        gRangeEndDate = QString::fromUtf8(end);
        schedule::NullTimetableView view;
        schedule::TimetableStore store(adjust::kbSession(), view);
        return adjust::ConfirmRange(store);
    }
    // Flattens layer 2 of the class, teacher and room timetables into one list in a fixed order,
    // so two snapshots are equal only when every cell agrees.
    static QStringList temporaryLayer()
    {
        QStringList cells;
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p) {
                for (int g = gFirstGrade; g <= gLastGrade; ++g)
                    for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                        cells << gClassTimetable(2, d, p, g, c);
                for (int t = 1; t <= gTeacherCount; ++t)
                    cells << gTeacherTimetable(2, d, p, t);
                for (int r = 1; r <= gRoomCount; ++r)
                    cells << gRoomTimetable(2, d, p, r);
            }
        return cells;
    }
    // Reads the course in the one cell that the tests watch: layer 2, first weekday, period 1,
    // grade 7, class 1.
    static int temporaryCourse()
    {
        return schedule::cells::classCourse(gClassTimetable(2, gFirstWeekday, 1, 7, 1));
    }
    changes::CurrentChange change;
};

TEST_F(CalendarConfirmTest, RebuildsTheTemporaryLayerForTheRange)
{
    // If both courses were the same, the checks below could not tell a changed lesson from an
    // unchanged one.
    ASSERT_NE(change.changeCourse1, change.changeCourse2);
    // This range shares 09/01 to 09/06 with the recorded change, so the temporary layer shows the
    // second course while layer 1, the long-term one, keeps the first.
    ASSERT_TRUE(confirm("2026/09/01", "2026/09/07"));
    EXPECT_EQ(temporaryCourse(), change.changeCourse2);
    EXPECT_EQ(schedule::cells::classCourse(gClassTimetable(1, gFirstWeekday, 1, 7, 1)), change.changeCourse1);
    // Confirming the same range twice must give the same cells, which shows that the layer is
    // rebuilt and the change is not applied on top of itself.
    const QStringList once = temporaryLayer();
    ASSERT_TRUE(confirm("2026/09/01", "2026/09/07"));
    EXPECT_EQ(temporaryLayer(), once);

    // A range the record does not touch: the long-term lesson again.
    ASSERT_TRUE(confirm("2026/09/07", "2026/09/13"));
    // The record ends on 09/06 and this range starts the day after, so the change has to disappear
    // again.
    EXPECT_EQ(temporaryCourse(), change.changeCourse1);
    // The range's last day is the record's first, 08/31; sharing that one day is enough to bring
    // the change back.
    ASSERT_TRUE(confirm("2026/08/24", "2026/08/31"));
    EXPECT_EQ(temporaryCourse(), change.changeCourse2);
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join('\n').toStdString();
}

TEST_F(CalendarConfirmTest, StartAfterEndChangesNothing)
{
    // A range outside the record comes first, so the layer starts in a known state with the
    // long-term course.
    ASSERT_TRUE(confirm("2026/09/07", "2026/09/13"));
    const QStringList before = temporaryLayer();
    // Both dates lie inside the recorded change, so a rebuild that took the record in would put
    // the second course into the watched cell. Finding the first course and an equal snapshot
    // shows that the refusal came before any cell was written.
    EXPECT_FALSE(confirm("2026/09/02", "2026/09/01"));
    EXPECT_EQ(temporaryLayer(), before);
    EXPECT_EQ(temporaryCourse(), change.changeCourse1);
    // The accepted confirmation at the start gives no prompt, so the single one here belongs to
    // the refusal.
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].kind, testkit::Prompt::Warning);
    EXPECT_EQ(dialogs->prompts[0].text, QStringLiteral("开始日期不可在结束日期之后！"));
}

} // namespace
