// Reading the whole-school timetable back from a worksheet: both layouts, the time column and row, merged
// double lessons, cells of several lines, and sheets that do not fit the school, which change nothing.
#include "DemoSchool.h"

#include "adjust/KbImport.h"
#include "adjust/KbLoad.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "schedule/TimetableRebuild.h"
#include "support/TestEnv.h"

#include <QStringList>

using namespace Module1;

namespace {

// Names one class of the school: g runs from gFirstGrade to gLastGrade and k from 1 to
// gClassesPerGrade[g], the order in which the fixture collects them.
struct ClassRef {
    int g, k;
};

// Loads the demonstration school, keeps its timetable as the expected result, and writes that same
// timetable into worksheets of either layout. A test then empties or keeps the timetable in the
// model, imports the sheet and compares a fresh snapshot with the kept one.
class KbImportTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        adjusttest::copyDemoSchool(tempDir.path());
        adjusttest::readSchool();
        adjust::LoadWithoutWindow(store);
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int k = 1; k <= gClassesPerGrade[g]; ++k)
                classes.push_back({ g, k });
        // Must follow the loop that fills classes, because snapshot() walks that list and would
        // return no cells without it.
        loaded = snapshot();
    }

    // The long-term cells of every class as an import gives them back: ordinary lessons with kind "0".
    QStringList snapshot(bool asImported = true) const
    {
        // The list is ordered by class, then day, then period, so index 0 is the first class on
        // the first weekday in period 1. The tests rely on this when they use loaded[0] or
        // expected[0].
        QStringList cells;
        for (const ClassRef& c : classes)
            for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                for (int p = 1; p <= gPeriodsPerDay; ++p) {
                    // Layer 1 is read here. The copy is what gets normalised below, so the
                    // timetable itself stays as it is.
                    QString cell = gClassTimetable(1, d, p, c.g, c.k);
                    // The tenth character is the kind: '0' to '4' are all folded to '0', while '5'
                    // and above stay and must match exactly. Empty or short cells skip the change,
                    // which also keeps the index in range.
                    if (asImported && cell.size() >= 10 && cell[9] < u'5')
                        cell[9] = u'0';
                    cells << cell;
                }
        return cells;
    }

    static QString courseText(const QString& cell)
    {
        // The first three characters hold the course code. An empty cell or code 0 gives a blank
        // sheet cell. Otherwise the second line is the same teacher text for every lesson, yet the
        // tests expect the whole loaded cells back, so the result must not depend on that name.
        const int course = platform::ValInt(cell.left(3));
        return course > 0 ? platform::Trim(gCourseNames[course]) + QStringLiteral("\r\n某老师") : QString();
    }

    // One column per class: day and period rows from row 4; a time column when asked.
    void writeVertical(platform::Worksheet& s, bool timeColumn, bool earlyLabel = false)
    {
        s.setText(1, 1, QStringLiteral("示范学校总课表"));
        // Only the heading of the time column is written, no times below it. It takes column 4 and
        // pushes the first class to column 5.
        if (timeColumn)
            s.setText(3, 4, QStringLiteral("时间"));
        int row = 4;
        // The labels run on without a gap between days: with 8 periods, the first day takes rows 4
        // to 11 and the second starts at row 12. With earlyLabel, each day reads 早, 1 to 7 instead
        // of 1 to 8.
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p, ++row)
                s.setText(row, 3,
                    earlyLabel ? (p == 1 ? QStringLiteral("早") : QString::number(p - 1))
                               : QString::number(p));
        int column = 4 + (timeColumn ? 1 : 0);
        for (const ClassRef& c : classes) {
            s.setText(3, column, platform::Trim(gClassNames(c.g, c.k)));
            // Back to the first lesson row for each class, so that its lessons line up with the
            // period labels in column 3.
            row = 4;
            for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                for (int p = 1; p <= gPeriodsPerDay; ++p, ++row)
                    s.setText(row, column, courseText(gClassTimetable(1, d, p, c.g, c.k)));
            ++column;
        }
    }

    // One row per class in bands of daysPerBand days.
    void writeHorizontal(platform::Worksheet& s, int daysPerBand)
    {
        s.setText(1, 1, QStringLiteral("示范学校总课表"));
        int row = 3;
        // Each band has three heading rows and then one row per class, and the next band follows
        // directly. With 5 days and daysPerBand 3, the bands hold days 1 to 3 and days 4 to 5 of
        // the week.
        for (int first = gFirstWeekday; first <= gLastWeekday; first += daysPerBand) {
            s.setText(row, 1, QStringLiteral("星期"));
            s.setText(row + 1, 1, QStringLiteral("节次"));
            s.setText(row + 2, 1, QStringLiteral("班级"));
            // The period numbers cover the full width of the band even when fewer days remain. In
            // the second band of a 3 and 2 split, 24 columns are numbered but the class rows fill
            // only 16.
            for (int j = 0; j < daysPerBand; ++j)
                for (int p = 1; p <= gPeriodsPerDay; ++p)
                    s.setText(row + 2, 2 + j * gPeriodsPerDay + p - 1, QString::number(p));
            row += 3;
            for (const ClassRef& c : classes) {
                s.setText(row, 1, platform::Trim(gClassNames(c.g, c.k)));
                int column = 2;
                for (int d = first; d < first + daysPerBand && d <= gLastWeekday; ++d)
                    for (int p = 1; p <= gPeriodsPerDay; ++p, ++column)
                        s.setText(row, column, courseText(gClassTimetable(1, d, p, c.g, c.k)));
                ++row;
            }
        }
    }

    // Clears layer 1, the layer snapshot() reads, so a lesson that an import fails to bring back
    // shows as a difference instead of being hidden by the loaded one.
    void emptyTimetable()
    {
        for (const ClassRef& c : classes)
            for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                for (int p = 1; p <= gPeriodsPerDay; ++p)
                    gClassTimetable(1, d, p, c.g, c.k).clear();
    }

    // Members are initialised in the order of declaration, so session and view must stay above
    // store, which is built from them.
    schedule::SchedulingSession session;
    schedule::NullTimetableView view;
    schedule::TimetableStore store { session, view };
    // Also the order of the sheet's columns or rows: without a time column, classes[0] is in
    // column 4 and classes[1] in column 5.
    std::vector<ClassRef> classes;
    QStringList loaded;
};

TEST_F(KbImportTest, BothLayoutsGiveTheTimetableBack)
{
    struct Case {
        const char* name;
        bool vertical, timeColumn, early;
        int daysPerBand;
    };
    const Case cases[] = {
        { "vertical", true, false, false, 0 },
        { "vertical with time column", true, true, false, 0 },
        { "vertical with early label", true, false, true, 0 },
        { "horizontal one band", false, false, false, 5 },
        { "horizontal bands of 3 and 2", false, false, false, 3 },
    };
    for (const Case& c : cases) {
        platform::Workbook book;
        platform::Worksheet& sheet = book.sheet(1);
        if (c.vertical)
            writeVertical(sheet, c.timeColumn, c.early);
        else
            writeHorizontal(sheet, c.daysPerBand);
        if (c.early) {
            // With "早" first, the last label of a day is one below the periods: the sheet lists 早, 1..7.
            EXPECT_EQ(sheet.text(4 + gPeriodsPerDay - 1, 3), QString::number(gPeriodsPerDay - 1));
        }
        emptyTimetable();
        // Reset for each case, so that a 1 left by the sheet with a time column cannot pass for
        // the result of a later sheet without one.
        gAppendBellSchedule = 0;
        ASSERT_EQ(adjust::ImportWholeSchoolSheet(sheet, 2, store), adjust::ImportOutcome::Imported) << c.name;
        EXPECT_EQ(snapshot(), loaded) << c.name;
        EXPECT_EQ(gAppendBellSchedule, c.timeColumn ? 1 : 0) << c.name;
        // Both layers hold the lessons.
        EXPECT_EQ(gClassTimetable(2, 1, 1, 7, 1), gClassTimetable(1, 1, 1, 7, 1)) << c.name;
    }
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

TEST_F(KbImportTest, MergedDoubleLessonsAndLineBreaks)
{
    platform::Workbook book;
    platform::Worksheet& sheet = book.sheet(1);
    writeVertical(sheet, false);
    // Class 1 of the sheet (column 4): Monday periods 1-3 merged under one text; period 4 "语文" with LF.
    ASSERT_GT(platform::ValInt(loaded[0].left(3)), 0);
    const QString course = platform::Trim(gCourseNames[platform::ValInt(loaded[0].left(3))]);
    // Rows 4 to 7 of column 4 are periods 1 to 4 of the first weekday. All four get the course of
    // period 1, whatever the timetable held there, so the four imported cells can be compared with
    // one another.
    sheet.setText(4, 4, course);
    sheet.setText(5, 4, QString());
    sheet.setText(6, 4, QString());
    ASSERT_TRUE(sheet.merge(platform::CellRange(4, 4, 6, 4)));
    // A bare LF here, where courseText() writes CR LF: the course name must be split from the
    // teacher line in both forms.
    sheet.setText(7, 4, course + QStringLiteral("\n张老师"));
    emptyTimetable();
    ASSERT_EQ(adjust::ImportWholeSchoolSheet(sheet, 2, store), adjust::ImportOutcome::Imported);
    const ClassRef first = classes.front();
    const QString lesson = gClassTimetable(1, gFirstWeekday, 1, first.g, first.k);
    EXPECT_EQ(lesson.left(3), loaded[0].left(3));
    // The run of three merged cells comes back whole.
    EXPECT_EQ(gClassTimetable(1, gFirstWeekday, 2, first.g, first.k), lesson);
    EXPECT_EQ(gClassTimetable(1, gFirstWeekday, 3, first.g, first.k), lesson);
    EXPECT_EQ(gClassTimetable(1, gFirstWeekday, 4, first.g, first.k), lesson);
}

TEST_F(KbImportTest, SheetsThatDoNotFitChangeNothing)
{
    struct Case {
        const char* name;
        // The lambdas capture nothing, so they convert to a plain function pointer; the school's
        // periods and days are therefore passed as arguments.
        void (*spoil)(platform::Worksheet&, int periods, int days);
        adjust::ImportOutcome outcome;
        // Null where the case checks no message text.
        const char* message;
    };
    const Case cases[] = {
        { "a day too few",
            [](platform::Worksheet& s, int periods, int days) {
                // Blanks the period labels of the last day: with 8 periods and 5 days these are
                // rows 36 to 43, which leaves labels for 4 days.
                for (int r = 4 + periods * (days - 1); r < 4 + periods * days; ++r)
                    s.setText(r, 3, QString());
            },
            adjust::ImportOutcome::WrongDays, "每周天数" },
        { "a period too many",
            [](platform::Worksheet& s, int periods, int) {
                // The last label of the first day, in row 11 for 8 periods, changes from 8 to 9.
                s.setText(4 + periods - 1, 3, QString::number(periods + 1));
            },
            adjust::ImportOutcome::WrongPeriods, "每天节数" },
        { "an unknown class in the middle",
            [](platform::Worksheet& s, int, int) { s.setText(3, 8, QStringLiteral("不存在班")); },
            adjust::ImportOutcome::Failed, nullptr },
    };
    for (const Case& c : cases) {
        platform::Workbook book;
        platform::Worksheet& sheet = book.sheet(1);
        writeVertical(sheet, false);
        // Every lesson of the sheet is another course than the timetable's, so that a partial import shows.
        for (int r = 4; r < 4 + gPeriodsPerDay * gDaysPerWeek; ++r)
            sheet.setText(r, 4, QString());
        c.spoil(sheet, gPeriodsPerDay, gDaysPerWeek);
        // Taken raw, without folding the kind digit, so that even a change of kind counts. The
        // timetable is not emptied in this test: the loaded lessons must survive the refusal. In
        // the unknown class case, valid columns stand before the bad heading, so writing them
        // before finding it would show here.
        const QStringList before = snapshot(false);
        EXPECT_EQ(adjust::ImportWholeSchoolSheet(sheet, 2, store), c.outcome) << c.name;
        EXPECT_EQ(snapshot(false), before) << c.name;
        if (c.message) {
            EXPECT_TRUE(dialogs->saw(QString::fromUtf8(c.message))) << c.name;
        }
    }
    // After the refused imports the store must also still agree with a rebuild from the timetable.
    EXPECT_EQ(schedule::DifferenceFromRebuild(store), QString());
}

TEST_F(KbImportTest, UnknownCourseLeavesItsPeriodEmptyAndAFooterRowIsSkipped)
{
    platform::Workbook book;
    platform::Worksheet& sheet = book.sheet(1);
    writeHorizontal(sheet, 5);
    // The first band's headings fill rows 3 to 5, so row 6, column 2 is the first class in period
    // 1 of the first weekday.
    sheet.setText(6, 2, QStringLiteral("天文"));
    const int footer = sheet.usedRange().lastRow + 1;
    // The footer stands in the column of the class names but matches no class. It must be passed
    // over, unlike the unknown class heading in the vertical sheet, which makes the import fail.
    sheet.setText(footer, 1, QStringLiteral("本表使用Kelvora编排"));
    emptyTimetable();
    ASSERT_EQ(adjust::ImportWholeSchoolSheet(sheet, 2, store), adjust::ImportOutcome::Imported);
    EXPECT_TRUE(dialogs->saw(DayPeriodText(gFirstWeekday, 1) + QStringLiteral("“天文”")));
    const ClassRef first = classes.front();
    EXPECT_EQ(gClassTimetable(1, gFirstWeekday, 1, first.g, first.k), QString());
    QStringList expected = loaded;
    // Exactly one cell may differ from the loaded timetable; the lessons after the unknown course
    // must still arrive.
    expected[0].clear();
    EXPECT_EQ(snapshot(), expected);
}

TEST_F(KbImportTest, CellsThatCannotBeTakenGiveOneMessagePerKind)
{
    // Every lesson of the first class is a course the school lacks, every lesson of the second a course of
    // the school that the class's data lack: two messages in all, each with the count and the first places.
    ASSERT_GE(classes.size(), 2u);
    const ClassRef second = classes[1];
    // Indexed by course code, so codes from 0 to gCourseCount - 1 fit, and the search below stays
    // within the same bound.
    std::vector<int> taught(size_t(gCourseCount), 0);
    for (int r = 1; r <= gClassCourseCount(second.g, second.k); ++r)
        taught[size_t(gClassCourseData(r, 1, second.g, second.k))] = 1;
    for (int u = 1; u <= gUnifiedLessonCount; ++u)
        taught[size_t(platform::ValInt(gUnifiedLessons(4, u)))] = 1; // a unified lesson may take it in
    // Takes the lowest named course that neither the second class's data nor a unified lesson
    // uses; 0 means none was found, and the assertion then stops the test.
    int untaught = 0;
    for (int c = 1; c < gCourseCount && untaught == 0; ++c)
        if (!taught[size_t(c)] && !platform::Trim(gCourseNames[c]).isEmpty())
            untaught = c;
    ASSERT_GT(untaught, 0);
    platform::Workbook book;
    platform::Worksheet& sheet = book.sheet(1);
    writeVertical(sheet, false);
    const int cells = gPeriodsPerDay * gDaysPerWeek;
    for (int r = 4; r < 4 + cells; ++r) {
        sheet.setText(r, 4, QStringLiteral("天文"));
        sheet.setText(r, 5, platform::Trim(gCourseNames[untaught]));
    }
    emptyTimetable();
    ASSERT_EQ(adjust::ImportWholeSchoolSheet(sheet, 2, store), adjust::ImportOutcome::Imported);
    const QStringList shown = dialogs->texts();
    // 80 bad cells, 40 for each of the two classes, must end in two messages, and the import still
    // counts as done.
    ASSERT_EQ(shown.size(), 2) << shown.join(u'\n').toStdString();
    const QString first = platform::TrimRight(gClassNames(classes[0].g, classes[0].k));
    EXPECT_TRUE(shown[0].startsWith(
        QStringLiteral("　　在Excel总课表里，有") + NumberText(cells) + QStringLiteral("节出现了")));
    EXPECT_TRUE(shown[0].contains(first + DayPeriodText(gFirstWeekday, 1) + QStringLiteral("“天文”、")));
    // The list of places breaks off after the fifth, period 5 of the first weekday, and closes
    // with 等, while the count at the start still gives all 40.
    EXPECT_TRUE(shown[0].endsWith(DayPeriodText(gFirstWeekday, 5) + QStringLiteral("“天文”等。")));
    EXPECT_TRUE(
        shown[1].contains(NumberText(cells) + QStringLiteral("节的课程在该班的“班级排课数据”里没有")));
    EXPECT_TRUE(shown[1].contains(
        platform::TrimRight(gClassNames(second.g, second.k)) + DayPeriodText(gFirstWeekday, 1)));
    EXPECT_EQ(gClassTimetable(1, gFirstWeekday, 1, second.g, second.k), QString());
}

TEST_F(KbImportTest, CellConversionResetsTeacherAndRoomForEveryCell)
{
    const ClassRef c = classes.front();
    const int course = platform::ValInt(loaded[0].left(3));
    // Passed by reference: the call cuts the text down to the course name, as checked below, so
    // the variable cannot be reused as the original cell text.
    QString text = platform::Trim(gCourseNames[course]) + QStringLiteral("\r\n张老师");
    int k = 0, t = 0, r = 0;
    bool known = false;
    const QString cell = adjust::HBbyjksz(text, c.g, c.k, 1, 1, k, t, r, 2, known);
    EXPECT_TRUE(known);
    EXPECT_EQ(k, course);
    EXPECT_GT(t, 0);
    EXPECT_EQ(text, platform::Trim(gCourseNames[course]));
    EXPECT_EQ(cell.left(3), loaded[0].left(3));
    // An empty cell after it: the empty lesson, no teacher or room carried over.
    QString empty;
    // The call gets k, t and r still holding the previous lesson's values, so the zeros below
    // prove that it resets them itself. It returns ten zeros for an empty lesson, not an empty
    // string.
    EXPECT_EQ(adjust::HBbyjksz(empty, c.g, c.k, 1, 2, k, t, r, 2, known), QStringLiteral("0000000000"));
    EXPECT_EQ(k, 0);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(r, 0);
}

} // namespace
