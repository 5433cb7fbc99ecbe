// Merging a weekday and a weekend timetable, or a daytime and an evening timetable, into the open one.
#include "SchedulingFileFixture.h"
#include "SchoolFiles.h"

#include "core/Model.h"
#include "schedule/ChecksSupport.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableRebuild.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "shell/TimetableMerge.h"

#include <functional>

using namespace Module1;
using namespace shelltest;

namespace {

// Keeps the open school in the model and a second timetable in the folder x. A test usually shapes
// the open file with narrowOpenFile, writes the other with writeOther, merges, and compares cells
// with demo, the timetable as it was loaded.
class TimetableMergeTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        const QString base = copyDemoSchool(path(QStringLiteral("o")), QStringLiteral("demo"));
        const schoolgen::LoadOutcome loaded = schoolgen::LoadSchoolFiles(base);
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        // The teacher and room timetables are brought in line with the class timetable first, so a
        // difference found after a merge comes from the merge.
        rebuild();
        dialogs->prompts.clear();
        // Taken before any test changes the model; the expected cells and the contents of the
        // other file both come from this copy.
        demo = gClassTimetable;
        QDir().mkpath(path(QStringLiteral("x")));
        // A lesson count of 0 makes the other file one without unified lessons, so a test that is
        // not about them only needs writeOther.
        writeGbkFile(
            QStringLiteral("x/x_Qxsz.txt"), { QStringLiteral("'统一课次数："), QStringLiteral(" 0 ") });
    }

    using CellOf = std::function<QString(int grade, int cls, int day, int period)>;
    // The other file's timetable: days and periods, each cell given by the function (days and periods from
    // 1).
    void writeOther(int days, int periods, const CellOf& cell)
    {
        QStringList lines { QStringLiteral("'Kelvora29.95版课表文件"), QStringLiteral("'每周天数："),
            QString::number(days), QStringLiteral("'每天节数："), QString::number(periods),
            QStringLiteral("'说明") };
        // Classes come in the order of grade and number, taken from the open school, so both files
        // have the same classes. Grade 6, class 1 is written as 06 and 01.
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c) {
                lines << QStringLiteral("%1年级%2班,班")
                             .arg(g, 2, 10, QLatin1Char('0'))
                             .arg(c, 2, 10, QLatin1Char('0'))
                      << QStringLiteral(" 1 ");
                for (int d = 1; d <= days; ++d) {
                    lines << QStringLiteral("星期 %1 ").arg(d);
                    for (int p = 1; p <= periods; ++p)
                        lines << cell(g, c, d, p);
                }
            }
        writeGbkFile(QStringLiteral("x/x_Kb.txt"), lines);
    }
    // The demonstration school's lesson at that day and period.
    CellOf demoCell(int dayShift = 0, int periodShift = 0)
    {
        // The shifts are added to the day and period asked for: demoCell(0, 5) answers period 1
        // with the lesson of period 6. The function reads demo when it is called, so the fixture
        // must still exist then.
        return [this, dayShift, periodShift](
                   int g, int c, int d, int p) { return demo(1, d + dayShift, p + periodShift, g, c); };
    }
    shell::MergeResult merge(shell::MergeItem item)
    {
        return shell::mergeTimetable(path(QStringLiteral("x/x_Qxsz.txt")), path(QStringLiteral("x/x_Kb.txt")),
            item, [this](const QString& prompt) {
                // Each question is recorded, and the prepared answers are handed out from the
                // front. When they run out the answer is an empty text.
                asked << prompt;
                return answers.isEmpty() ? QString() : answers.takeFirst();
            });
    }
    // Derives the teacher and room timetables from the class timetable. It must run after the
    // class timetable is written directly, or the three no longer agree.
    void rebuild()
    {
        schedule::SchedulingSession session;
        schedule::NullTimetableView view;
        schedule::TimetableStore store(session, view);
        schedule::checks::RebuildTeacherAndRoomTimetables(store);
    }
    // Empty when the stored teacher and room timetables are what a rebuild from the classes would
    // give; the tests use it to show that a merge updated them too.
    QString rebuildDifference()
    {
        schedule::SchedulingSession session;
        schedule::NullTimetableView view;
        schedule::TimetableStore store(session, view);
        return schedule::DifferenceFromRebuild(store);
    }
    // Keeps the open timetable's days first..last and periods 1..periods only, moved to start at toDay.
    void narrowOpenFile(int first, int last, int toDay, int periods, int evening)
    {
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                for (int layer = 1; layer <= 2; ++layer)
                    for (int d = 1; d <= 7; ++d)
                        for (int p = 1; p <= kMaxPeriodIndex; ++p) {
                            // The day in demo that lands on day d. With first 1, last 2 and toDay
                            // 6, day 6 takes day 1 and day 7 takes day 2, while day 5 gives 0 and
                            // is emptied.
                            const int from = d - toDay + first;
                            const bool kept = from >= first && from <= last && p <= periods;
                            // Reads from demo and not from the timetable being written, so a
                            // shifted day cannot pick up a cell already overwritten, and a second
                            // call starts from the full week again. Both layers receive the lesson
                            // of layer 1.
                            gClassTimetable(layer, d, p, g, c) = kept ? demo(1, from, p, g, c) : QString();
                        }
        gFirstWeekday = toDay;
        gLastWeekday = toDay + last - first;
        gDaysPerWeek = last - first + 1;
        gPeriodsPerDay = periods;
        gEveningPeriods = evening;
        // An open file of evening periods only has no morning or afternoon. Otherwise those two
        // counts stay as they are, so the caller sets them before this call.
        if (evening == periods) {
            gMorningPeriods = 0;
            gAfternoonPeriods = 0;
        }
        rebuild();
    }

    TextArray5 demo;
    QStringList asked;
    QStringList answers;
};

TEST_F(TimetableMergeTest, DaysMergePutsTheOtherWeekAfterOrBeforeTheOpenOne)
{
    int g = gFirstGrade;
    while (gClassesPerGrade[g] == 0)
        ++g;
    // The open file is the weekday file: a weekend of two days follows it.
    writeOther(2, 8, demoCell());
    const shell::MergeResult weekend = merge(shell::MergeItem::Days);
    ASSERT_TRUE(weekend.ok);
    EXPECT_EQ(weekend.resultText, QStringLiteral("每周7天。"));
    EXPECT_EQ(gFirstWeekday, 1);
    EXPECT_EQ(gLastWeekday, 7);
    EXPECT_EQ(gDaysPerWeek, 7);
    // The weekend file's days 1 and 2 become days 6 and 7, while the weekdays stay in place, as
    // day 3 shows below.
    EXPECT_EQ(gClassTimetable(1, 6, 1, g, 1), demo(1, 1, 1, g, 1));
    EXPECT_EQ(gClassTimetable(1, 7, 3, g, 1), demo(1, 2, 3, g, 1));
    EXPECT_EQ(gClassTimetable(1, 3, 3, g, 1), demo(1, 3, 3, g, 1));
    EXPECT_EQ(rebuildDifference(), QString());
    // A merge of days needs no answer from the user.
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(TimetableMergeTest, TheWeekendFileOpenTakesTheWeekdaysBeforeIt)
{
    int g = gFirstGrade;
    while (gClassesPerGrade[g] == 0)
        ++g;
    narrowOpenFile(1, 2, 6, 8, 0); // the open file: Saturday and Sunday
    writeOther(5, 8, demoCell());
    const shell::MergeResult r = merge(shell::MergeItem::Days);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(gFirstWeekday, 1);
    EXPECT_EQ(gLastWeekday, 7);
    // The other file has five days and the open one starts on day 6, so its days fill 1 to 5 and
    // the open days keep 6 and 7.
    for (int d = 1; d <= 5; ++d)
        EXPECT_EQ(gClassTimetable(1, d, 2, g, 1), demo(1, d, 2, g, 1)) << d;
    EXPECT_EQ(gClassTimetable(1, 6, 2, g, 1), demo(1, 1, 2, g, 1));
    EXPECT_EQ(rebuildDifference(), QString());
}

TEST_F(TimetableMergeTest, PeriodsMergePlacesTheEveningAfterTheDay)
{
    // The expected places are given as a shift for the open file and a first period for the other.
    // A file moved behind 8 periods has openMovesBy 8 or otherStartsAt 9.
    struct Case {
        const char* name;
        int openPeriods;
        int openEvening;
        int otherPeriods;
        QStringList answers;
        int questions;
        int openMovesBy; // where the open file's period 1 goes, minus 1
        int otherStartsAt;
        int evening;
        int morning;
    };
    // In the second case the open evening moves behind the 8 day periods. The morning length is
    // then asked for: 9 and x are each followed by a new question, and 4 is accepted, which makes
    // three questions and a day of 4 + 4 + 3 = 11 periods. With equal counts the open file comes
    // first and the other is the evening.
    const Case cases[] = {
        { "day file open, evening added", 8, 0, 3, {}, 0, 0, 9, 3, 4 },
        { "evening file open, day added", 3, 3, 8,
            { QStringLiteral("9"), QStringLiteral("x"), QStringLiteral("4") }, 3, 8, 1, 3, 4 },
        { "equal counts", 4, 0, 4, {}, 0, 0, 5, 4, 4 },
    };
    int g = gFirstGrade;
    while (gClassesPerGrade[g] == 0)
        ++g;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The merge of the case before has changed the parts of the day, so they are set anew for
        // each case.
        gMorningPeriods = 4;
        // For 8 periods without an evening this gives 4. For the evening file it would be 3 - 4 -
        // 3 = -4, which the lower limit turns into 0.
        gAfternoonPeriods = std::max(0, c.openPeriods - 4 - c.openEvening);
        narrowOpenFile(1, 5, 1, c.openPeriods, c.openEvening);
        // The other file takes the last periods of the demonstration day: with 3 periods the shift
        // is 5, so it holds the lessons of periods 6 to 8.
        writeOther(5, c.otherPeriods, demoCell(0, 8 - c.otherPeriods));
        answers = c.answers;
        asked.clear();
        const shell::MergeResult r = merge(shell::MergeItem::Periods);
        ASSERT_TRUE(r.ok);
        const int total = c.openPeriods + c.otherPeriods;
        EXPECT_EQ(r.resultText, QStringLiteral("每天%1节。").arg(total));
        EXPECT_EQ(gPeriodsPerDay, total);
        EXPECT_EQ(asked.size(), c.questions);
        EXPECT_EQ(gEveningPeriods, c.evening);
        EXPECT_EQ(gMorningPeriods, c.morning);
        EXPECT_EQ(gMorningPeriods + gAfternoonPeriods + gEveningPeriods, total);
        for (int p = 1; p <= c.openPeriods; ++p)
            EXPECT_EQ(gClassTimetable(1, 2, p + c.openMovesBy, g, 1), demo(1, 2, p, g, 1)) << p;
        // In the first case the other file's period 1 is found at period 9 and must be the
        // demonstration's period 6, since 1 + 8 - 3 = 6.
        for (int p = 1; p <= c.otherPeriods; ++p)
            EXPECT_EQ(gClassTimetable(1, 2, c.otherStartsAt + p - 1, g, 1),
                demo(1, 2, p + 8 - c.otherPeriods, g, 1))
                << p;
        EXPECT_EQ(rebuildDifference(), QString());
    }
}

TEST_F(TimetableMergeTest, UnifiedLessonsOfTheOtherFileReplaceTheOpenOnesUnlessItHasNone)
{
    // Empty cells are enough here, because only the unified lessons are looked at.
    writeOther(2, 8, [](int, int, int, int) { return QString(); });
    const QString kept = gUnifiedLessons(5, 1);
    ASSERT_TRUE(merge(shell::MergeItem::Days).ok);
    // The other file still has the count 0 from SetUp, so the one lesson of the open school stays,
    // fields included.
    EXPECT_EQ(gUnifiedLessonCount, 1);
    EXPECT_EQ(gUnifiedLessons(5, 1), kept);

    // The first merge made a week of 7 days, which has no room for two more, so the open file goes
    // back to 5.
    narrowOpenFile(1, 5, 1, 8, 0);
    int g = gFirstGrade;
    while (gClassesPerGrade[g] == 0)
        ++g;
    const QString grade = QStringLiteral("%1").arg(g, 2, 10, QLatin1Char('0'));
    writeGbkFile(QStringLiteral("x/x_Qxsz.txt"),
        { QStringLiteral("'统一课次数："), QStringLiteral(" 2 "), QStringLiteral("'说明"),
            QStringLiteral("7,") + grade + QStringLiteral("00,0601,010,001,000"),
            QStringLiteral("6,0000,0602,011,002002,000") });
    gDaysPerWeek = 5;
    ASSERT_TRUE(merge(shell::MergeItem::Days).ok);
    EXPECT_EQ(gUnifiedLessonCount, 2);
    QString classes;
    for (int c = 1; c <= gClassesPerGrade[g]; ++c)
        classes += grade + QStringLiteral("%1").arg(c, 2, 10, QLatin1Char('0'));
    // A scope of a grade followed by 00 means the whole grade. Field 2 receives the codes of its
    // classes joined together, 06010602 for a grade 06 of two classes, while the scope list keeps
    // the short code.
    EXPECT_EQ(gUnifiedLessons(2, 1), classes);
    EXPECT_EQ(gUnifiedLessonScopes[1], grade + QStringLiteral("00"));
    EXPECT_EQ(gUnifiedLessons(5, 2), QStringLiteral("002002"));
}

TEST_F(TimetableMergeTest, AMissingOrBadFileLeavesTheModelAsItWas)
{
    // Full copies for the comparison after each case: a merge that fails halfway must not leave
    // some cells or teachers changed.
    const TextArray5 before = gClassTimetable;
    const auto teachers = gTeacherTimetable;
    struct Case {
        const char* name;
        std::function<void()> prepare;
        shell::MergeItem item;
    };
    // Each case spoils one thing. Three more days would make 8, and 13 more periods would make 21.
    // The bad cells hold 099 in the place of the course or 999 in that of the teacher. The damaged
    // lesson starts with 4, while its other fields all occur in lines accepted in the test above.
    const Case cases[] = {
        { "no timetable", [] {}, shell::MergeItem::Days },
        { "too many days", [this] { writeOther(3, 8, demoCell()); }, shell::MergeItem::Days },
        { "a course beyond the school",
            [this] { writeOther(2, 8, [](int, int, int, int) { return QStringLiteral("0990010000"); }); },
            shell::MergeItem::Days },
        { "a teacher beyond the school",
            [this] { writeOther(2, 8, [](int, int, int, int) { return QStringLiteral("0019990000"); }); },
            shell::MergeItem::Days },
        { "a damaged unified lesson",
            [this] {
                writeOther(2, 8, demoCell());
                writeGbkFile(QStringLiteral("x/x_Qxsz.txt"),
                    { QStringLiteral("'统一课次数："), QStringLiteral(" 1 "), QStringLiteral("'说明"),
                        QStringLiteral("4,0000,0601,010,001,000") });
            },
            shell::MergeItem::Days },
        { "too many periods", [this] { writeOther(5, 13, demoCell()); }, shell::MergeItem::Periods },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is emptied for each case, or the timetable written by the case before would
        // still be there. The lesson file comes back before prepare, which may replace it.
        QDir(path(QStringLiteral("x"))).removeRecursively();
        QDir().mkpath(path(QStringLiteral("x")));
        writeGbkFile(
            QStringLiteral("x/x_Qxsz.txt"), { QStringLiteral("'统一课次数："), QStringLiteral(" 0 ") });
        c.prepare();
        EXPECT_FALSE(merge(c.item).ok);
        EXPECT_TRUE(gClassTimetable == before);
        EXPECT_TRUE(gTeacherTimetable == teachers);
        // The demonstration school's own 5 days and 8 periods, so the sizes are unchanged as well
        // as the cells.
        EXPECT_EQ(gLastWeekday, 5);
        EXPECT_EQ(gPeriodsPerDay, 8);
        EXPECT_FALSE(gMergedTimetable); // the open file may still be saved
    }
}

} // namespace
