// The school overview as a text table: the lesson cell lines, the class-column and day-column layouts,
// the scopes, and one display width for every line of a table.
#include "output/reports/SchoolOverview.h"

#include "core/Labels.h"
#include "output/TimetableSheetFixture.h"
#include "output/layout/PageGeometry.h"
#include "support/GoldenText.h"

using namespace Module1;
using namespace output;

namespace {

class SchoolOverviewTest : public testkit::TimetableSheetTest {
protected:
    void SetUp() override
    {
        TimetableSheetTest::SetUp();
        s.Kbzl = static_cast<int>(TimetableKind::SchoolOverview);
        s.OptZwlk = 1;
        s.TxtZwlk = QStringLiteral("4");
        s.CmbDqfs[0].choose(1); // centred
        gPrintClassNameWidth = 4;
        gPrintCourseNameWidth = 2;
        gPrintTeacherNameWidth = 3;
        gPrintRoomNameWidth = 3;
        v.mCourseNameStyle = 1;
        v.mRoomNameStyle = 1;
        v.mClassNameStyle = 0;
        v.mColumnWidthChars = 4;
        v.mWeekdayNameStyle = 1;
        v.mOverviewGrades = QStringLiteral("0708");
        v.mOverviewClasses = QStringLiteral("0701070208010802");
        gTableColumnBars[0] = QStringLiteral("│");
        gTableColumnBars[1] = QStringLiteral("┃");
    }

    void show(bool course, bool teacher, bool room, bool sameLine)
    {
        v.mCellShowsCourse = course ? 1 : 0;
        v.mCellShowsTeacher = teacher ? 1 : 0;
        v.mCellShowsRoom = room ? 1 : 0;
        v.mCourseTeacherSameLine = sameLine ? 1 : 0;
        s.ChkTh.value = sameLine ? 1 : 0;
    }
};

// Lines of one lesson cell for every combination of the cell options (the table of the lesson-cell
// rules), on a cell whose parts are set directly: course "语文", teacher "张　三", room "实验室".
TEST_F(SchoolOverviewTest, CellLinesFollowTheOptions)
{
    struct Case {
        bool course, teacher, room, sameLine;
        QStringList lines;
    };
    const QString c = QStringLiteral("　语文　"), t = QStringLiteral("张　三　"),
                  r = QStringLiteral("实验室　");
    const Case cases[] = {
        { true, false, false, false, { c } },
        { false, true, false, false, { t } },
        { false, false, true, false, { r } },
        { true, true, false, false, { c, t } },
        { true, false, true, false, { c, r } },
        { false, true, true, false, { t, r } },
        { true, true, true, false, { c, t, r } },
        { true, true, false, true, { QStringLiteral("语文张　三") } },
        { true, true, true, true, { QStringLiteral("语文张　三"), r } },
        { true, false, false, true, { c } },
        { true, false, true, true, { c, r } },
        { false, true, false, true, { t } },
        { false, true, true, true, { t, r } },
        { false, false, true, true, { r, r } },
        { false, false, false, true, { QStringLiteral("　　　　") } },
        { false, false, false, false, {} },
    };
    for (const Case& k : cases) {
        show(k.course, k.teacher, k.room, k.sameLine);
        v.mCellCourseText = QStringLiteral("语文");
        v.mCellTeacherText = QStringLiteral("张　三");
        v.mCellRoomText = QStringLiteral("实验室");
        const int lines = schoolOverviewCellLines(v);
        QStringList got;
        for (int i = 1; i <= lines; ++i)
            got << schoolOverviewCellLine(programTableSource(), s, v, i);
        EXPECT_EQ(got, k.lines) << k.course << k.teacher << k.room << k.sameLine;
    }

    // A course name as wide as the cell leaves the teacher out of a one-line cell.
    show(true, true, false, true);
    v.mCellCourseText = QStringLiteral("信息技术");
    gPrintCourseNameWidth = 4;
    EXPECT_EQ(schoolOverviewCellLine(programTableSource(), s, v, 1), QStringLiteral("信息技术"));
    // A free period gives blank lines of the cell width.
    show(true, true, true, false);
    v.mCellCourseText = QStringLiteral("　　");
    v.mCellTeacherText = QStringLiteral("　　　");
    v.mCellRoomText = QStringLiteral("　　　");
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(schoolOverviewCellLine(programTableSource(), s, v, i), QStringLiteral("　　　　"));
}

// The class-column layout of two grades with teachers: two header rows, the grade joints and bars, the
// day name on the middle line of its block.
TEST_F(SchoolOverviewTest, ClassColumnsOfTwoGrades)
{
    show(true, true, false, false);
    selectWeekdays({ 1, 2 });
    selectPeriods({ 1, 2 }, { 3 }, {});
    Xsxxzb(output::programTableSource(), s, v, window);
    const QString expected = QStringLiteral("┏━━┳━┯━┳━━━━┯━━━━┳━━━━┯━━━━┓\n"
                                            "┃星　┃午│节┃一１班　│一２班　┃二１班　│二２班　┃\n"
                                            "┃期　┃别│次┃张　三　│李小明　┃王大力　│赵晓燕　┃\n"
                                            "┣━━╋━┿━╋━━━━┿━━━━╋━━━━┿━━━━┫\n"
                                            "┃　　┃上│１┃　语文　│　数学　┃　英语　│　物理　┃\n"
                                            "┃　　┃　│　┃张　三　│李小明　┃王大力　│赵晓燕　┃\n"
                                            "┃　　┃　├─╂────┼────╂────┼────┨\n"
                                            "┃周一┃　│２┃　数学　│　英语　┃　物理　│　体育　┃\n"
                                            "┃　　┃午│　┃李小明　│王大力　┃赵晓燕　│欧阳明　┃\n"
                                            "┃　　┣━┿━╋━━━━┿━━━━╋━━━━┿━━━━┫\n"
                                            "┃　　┃下│３┃　英语　│　物理　┃　体育　│　语文　┃\n"
                                            "┃　　┃午│　┃大力小明│赵晓燕　┃欧阳明　│张　三　┃\n"
                                            "┣━━╋━┿━╋━━━━┿━━━━╋━━━━┿━━━━┫\n"
                                            "┃　　┃上│１┃　物理　│　体育　┃　语文　│　数学　┃\n"
                                            "┃　　┃　│　┃赵晓燕　│欧阳明　┃张　三　│李小明　┃\n"
                                            "┃　　┃　├─╂────┼────╂────┼────┨\n"
                                            "┃周二┃　│２┃　体育　│　语文　┃　数学　│　英语　┃\n"
                                            "┃　　┃午│　┃欧阳明　│张　三　┃李小明　│王大力　┃\n"
                                            "┃　　┣━┿━╋━━━━┿━━━━╋━━━━┿━━━━┫\n"
                                            "┃　　┃下│３┃　语文　│　数学　┃　英语　│　物理　┃\n"
                                            "┃　　┃午│　┃张　三　│李小明　┃王大力　│赵晓燕　┃\n"
                                            "┗━━┻━┷━┻━━━━┷━━━━┻━━━━┷━━━━┛\n");
    EXPECT_EQ(testkit::goldenTextDifference(expected, v.mOutputText), QString());
    EXPECT_EQ(v.mTablesDone, 1);
}

// The headings of the first columns: one row without teachers, two with them; the period column two
// wide from period 10; the time column 11 wide for one-line cells, else 5.
TEST_F(SchoolOverviewTest, ClassColumnHeadings)
{
    struct Case {
        bool teacher, bells, tenPeriods;
        int dayStyle;
        QStringList firstColumns; // each header row up to the first class heading
    };
    const Case cases[] = {
        { false, false, false, 1, { QStringLiteral("┃星期┃午│节┃") } },
        { false, false, false, 2, { QStringLiteral("┃星　期┃午│节┃") } },
        { false, false, false, 0, { QStringLiteral("┃星┃午│节┃") } },
        { true, false, false, 0, { QStringLiteral("┃星┃午│节┃"), QStringLiteral("┃期┃别│次┃") } },
        { true, false, false, 2, { QStringLiteral("┃　星　┃午│节┃"), QStringLiteral("┃　期　┃别│次┃") } },
        { false, false, true, 1, { QStringLiteral("┃星期┃午│节次┃") } },
        { true, false, true, 1, { QStringLiteral("┃星　┃午│　节┃"), QStringLiteral("┃期　┃别│　次┃") } },
        { false, true, false, 1, { QStringLiteral("┃星期┃午│节┃　　　　时间　　　　　┃") } },
        { true, true, false, 1,
            { QStringLiteral("┃星　┃午│节┃　　时　　┃"), QStringLiteral("┃期　┃别│次┃　　间　　┃") } },
    };
    for (const Case& k : cases) {
        show(true, k.teacher, false, false);
        v.mWeekdayNameStyle = k.dayStyle;
        gAppendBellSchedule = k.bells ? 1 : 0;
        if (k.bells)
            fillBellSchedule(12);
        selectWeekdays({ 1 });
        if (k.tenPeriods)
            selectPeriods({ 1, 2, 3, 4 }, { 5, 6, 7 }, { 8, 9, 10 });
        else
            selectPeriods({ 1, 2 }, { 3 }, {});
        v.mOutputText.clear();
        Xsxxzb(output::programTableSource(), s, v, window);
        const QStringList lines = outputLines();
        ASSERT_GT(lines.size(), k.firstColumns.size());
        for (int i = 0; i < k.firstColumns.size(); ++i)
            EXPECT_TRUE(
                lines[i + 1].startsWith(k.firstColumns[i] + (i == 0 ? QStringLiteral("一１班") : QString())))
                << lines[i + 1].toStdString() << " " << k.dayStyle << k.teacher << k.bells << k.tenPeriods;
        EXPECT_TRUE(lines[k.firstColumns.size() + 1].startsWith(QStringLiteral("┣"))) << k.dayStyle;
    }
}

// A class name longer than the cell is written whole in its heading; a class scope follows the chosen
// classes with bars only between columns, a grade scope gives every class of the grade a column.
TEST_F(SchoolOverviewTest, ScopesAndLongClassNames)
{
    show(true, false, false, false);
    selectWeekdays({ 1 });
    selectPeriods({ 1 }, {}, {});
    s.OptBj = 1;
    s.OptQx = 0;
    v.mOverviewClasses = QStringLiteral("07020801");
    v.mClassNameStyle = 1; // "初一２班"
    v.mColumnWidthChars = 3;
    s.TxtZwlk = QStringLiteral("3");
    Xsxxzb(output::programTableSource(), s, v, window);
    QStringList lines = outputLines();
    EXPECT_EQ(lines[0], QStringLiteral("┏━━┳━┯━┳━━━┯━━━┓"));
    // The names are wider than the cell: written whole. After 初一２班, its grade's last class, and after
    // the last column a heavy bar.
    EXPECT_EQ(lines[1], QStringLiteral("┃星期┃午│节┃初一２班　┃初二１班　┃"));
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("数学　│英语　┃")))
        << lines[3].toStdString(); // class scope: thin between
    EXPECT_EQ(lines.back(), QStringLiteral("┗━━┻━┷━┻━━━┷━━━┛"));

    // Grade scope 初二 only: both of its classes, also one without any lesson.
    s.OptBj = 0;
    s.OptNj = 1;
    v.mOverviewGrades = QStringLiteral("08");
    v.mOverviewClasses = QStringLiteral("0801");
    for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 8; ++p)
            gClassTimetable(1, d, p, 8, 2).clear();
    EXPECT_EQ(schoolOverviewClasses(programTableSource(), s, v),
        (std::vector<std::pair<int, int>> { { 8, 1 }, { 8, 2 } }));
}

// Days across, 3 per strip: seven days of a seven-day cycle give three strips, the padding days 8 and 9
// labelled and empty; five days of the seven give two strips, day 6 labelled and blank although it has
// lessons.
TEST_F(SchoolOverviewTest, StripsAndTheirPaddingDays)
{
    gLastWeekday = 7;
    gDaysPerWeek = 7;
    BuildWeekdayNames();
    for (int d = 6; d <= 7; ++d)
        for (int p = 1; p <= 8; ++p)
            for (int g = 7; g <= 8; ++g)
                for (int c = 1; c <= 2; ++c)
                    gClassTimetable(1, d, p, g, c) = gClassTimetable(1, 1, p, g, c);
    show(true, false, false, false);
    s.Pl = 1;
    v.mTablesPerRow = 3;
    v.mTableGapLines = 1;
    selectPeriods({ 1, 2 }, {}, {});
    selectWeekdays({ 1, 2, 3, 4, 5, 6, 7 });
    Xsxxzb(output::programTableSource(), s, v, window);
    EXPECT_EQ(v.mRowsOfTables, 3);
    QStringList lines = outputLines();
    EXPECT_EQ(lines.filter(QStringLiteral("┏")).size(), 3);
    const QStringList dayRows = lines.filter(QStringLiteral("┃星"));
    ASSERT_EQ(dayRows.size(), 3);
    EXPECT_TRUE(dayRows[2].contains(gDayLabels(1, 7)));
    EXPECT_TRUE(dayRows[2].contains(gDayLabels(1, 8)) || gDayLabels(1, 8).trimmed().isEmpty());
    // The last strip's rows: day 7's two lessons, then two empty day blocks.
    const QStringList classRows = lines.filter(QStringLiteral("┃一１班"));
    ASSERT_EQ(classRows.size(), 3);
    EXPECT_TRUE(classRows[2].endsWith(QStringLiteral("┃　　　　│　　　　┃　　　　│　　　　┃")))
        << classRows[2].toStdString();
    EXPECT_FALSE(classRows[2].contains(QStringLiteral("┃　　　　│　　　　┃　　　　│　　　　┃　　　　")));

    // Days 1 to 5 of the seven: day 6 fills the second strip, labelled, its cells blank.
    v.mOutputText.clear();
    selectWeekdays({ 1, 2, 3, 4, 5 });
    Xsxxzb(output::programTableSource(), s, v, window);
    lines = outputLines();
    EXPECT_EQ(v.mRowsOfTables, 2);
    EXPECT_TRUE(lines.filter(QStringLiteral("┃星"))[1].contains(gDayLabels(1, 6)));
    const QString lastRow = lines.filter(QStringLiteral("┃一１班"))[1];
    EXPECT_TRUE(lastRow.endsWith(QStringLiteral("┃　　　　│　　　　┃"))) << lastRow.toStdString();
    // The gap between strips: a bottom rule, one empty line, a top rule.
    const qsizetype bottom = lines.indexOf(lines.filter(QStringLiteral("┗")).first());
    EXPECT_TRUE(lines[bottom + 1].isEmpty());
    EXPECT_TRUE(lines[bottom + 2].startsWith(QStringLiteral("┏")));
}

// Days across: the first column by what the cells show; thin rules between classes, thick between grades;
// the bell rows under the header with a thick rule.
TEST_F(SchoolOverviewTest, DayColumnsFirstColumnRulesAndBells)
{
    s.Pl = 1;
    v.mTablesPerRow = 1;
    gPrintClassNameWidth = 4;
    gPrintTeacherNameWidth = 3;
    show(true, false, false, false);
    EXPECT_EQ(schoolOverviewFirstColumnWidth(programTableSource(), v), 4);
    show(true, true, false, true);
    EXPECT_EQ(schoolOverviewFirstColumnWidth(programTableSource(), v), 7);
    show(true, true, false, false);
    gPrintTeacherNameWidth = 5;
    EXPECT_EQ(schoolOverviewFirstColumnWidth(programTableSource(), v), 5);
    gPrintTeacherNameWidth = 3;

    show(true, true, false, true); // one line: "一１班张　三"
    gAppendBellSchedule = 1;
    fillBellSchedule(8);
    selectWeekdays({ 1 });
    selectPeriods({ 1, 2 }, { 5 }, {});
    Xsxxzb(output::programTableSource(), s, v, window);
    const QStringList lines = outputLines();
    const qsizetype header = lines.indexOf(lines.filter(QStringLiteral("┃节")).first());
    EXPECT_TRUE(lines[header + 2].contains(QStringLiteral("时")));
    EXPECT_TRUE(lines[header + 3].contains(QStringLiteral("间")));
    EXPECT_TRUE(lines[header + 4].startsWith(QStringLiteral("┣")));
    EXPECT_EQ(lines[header + 5].left(9), QStringLiteral("┃一１班　张　三┃"));
    EXPECT_TRUE(lines[header + 6].startsWith(QStringLiteral("┠"))); // within 初一
    EXPECT_TRUE(lines[header + 8].startsWith(QStringLiteral("┣"))); // 初一 to 初二
    EXPECT_TRUE(lines[header + 10].startsWith(QStringLiteral("┠")));
    EXPECT_TRUE(lines[header + 12].startsWith(QStringLiteral("┗")));
}

// Days across with bell times at the default body width: the course and teacher fit in four characters,
// the times take five; every time stands whole in its column and the time lines keep the frame.
TEST_F(SchoolOverviewTest, BellTimesAcrossAtTheDefaultWidthStandWhole)
{
    s.Pl = 1;
    s.OptZwlk = 0;
    v.mTablesPerRow = 1;
    gAppendBellSchedule = 1;
    fillBellSchedule(8);
    show(true, true, false, false);
    selectWeekdays({ 1 });
    selectPeriods({ 1, 2 }, { 5 }, {});
    v.mColumnWidthChars = HLk(s, v);
    EXPECT_EQ(v.mColumnWidthChars, 5);
    Xsxxzb(output::programTableSource(), s, v, window);
    const QStringList lines = boxTableLines();
    ASSERT_FALSE(lines.isEmpty());
    const QStringList times = lines.filter(QStringLiteral("┃　时"));
    ASSERT_EQ(times.size(), 1);
    EXPECT_TRUE(times.first().contains(QStringLiteral("┃　８：００│　９：００│１２：００┃")))
        << times.first().toStdString();
    for (const QString& line : lines)
        EXPECT_EQ(line.size(), lines.first().size()) << line.toStdString();
}

// Every line of a table has one width over both arrangements, bell times, dates, two-wide periods and
// grade joints.
TEST_F(SchoolOverviewTest, EveryLineOfATableHasOneWidth)
{
    gRangeStartDate = QStringLiteral("2024/07/08");
    gRangeEndDate = QStringLiteral("2024/07/26");
    fillBellSchedule(10);
    s.TxtZwlk = QStringLiteral("5"); // wide enough for a course and a teacher on one line
    for (int arrangement = 0; arrangement <= 1; ++arrangement)
        for (int bells = 0; bells <= 1; ++bells)
            for (int dates = 0; dates <= 1; ++dates)
                for (int ten = 0; ten <= 1; ++ten)
                    for (int cells = 0; cells < 4; ++cells) {
                        s.Pl = arrangement;
                        v.mTablesPerRow = 2;
                        v.mColumnWidthChars = 5;
                        gAppendBellSchedule = bells;
                        v.mConsecutiveDates = dates;
                        v.mDateTextWidth = 6;
                        v.mDateRangeWeeks = 3;
                        show(cells != 1, cells >= 1, cells >= 2, cells == 3);
                        selectWeekdays({ 1, 2, 3 });
                        if (ten == 1)
                            selectPeriods({ 1, 2 }, { 5 }, { 10 });
                        else
                            selectPeriods({ 1, 2 }, { 5 }, {});
                        v.mOutputText.clear();
                        Xsxxzb(output::programTableSource(), s, v, window);
                        const QStringList lines = outputLines();
                        qsizetype width = -1;
                        for (const QString& line : lines) {
                            if (line.isEmpty())
                                continue;
                            if (line.startsWith(u'┏'))
                                width = line.size();
                            EXPECT_EQ(line.size(), width)
                                << line.toStdString() << " " << arrangement << bells << dates << ten << cells;
                        }
                    }
}

// Where the day name stands in the class-column layout: on the period rule in the middle of an even
// count, on the half-day rule in the middle when the morning and afternoon are alike, and with
// consecutive dates the dates of the weekday on the text lines of its block.
TEST_F(SchoolOverviewTest, DayNamesAndDatesDown)
{
    show(true, false, false, false);
    selectWeekdays({ 1 });
    const QString name = gDayLabels(1, 1);
    selectPeriods({ 1, 2, 3 }, { 5 }, {}); // four periods, 3 + 1: the period rule after period 2
    Xsxxzb(output::programTableSource(), s, v, window);
    QStringList lines = outputLines();
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("┃") + name + QStringLiteral("┃　├")))
        << lines[6].toStdString();

    v.mOutputText.clear();
    selectPeriods({ 1, 2 }, { 5, 6 }, {}); // 2 + 2: the half-day rule
    Xsxxzb(output::programTableSource(), s, v, window);
    lines = outputLines();
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("┃") + name + QStringLiteral("┣")))
        << lines[6].toStdString();

    v.mOutputText.clear();
    v.mConsecutiveDates = 1;
    v.mDateTextWidth = 6;
    v.mDateRangeWeeks = 3;
    gRangeStartDate = QStringLiteral("2024/07/08");
    gRangeEndDate = QStringLiteral("2024/07/26");
    selectPeriods({ 1, 2, 3 }, {}, {});
    Xsxxzb(output::programTableSource(), s, v, window);
    lines = outputLines();
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("┃　７月　８日┃"))) << lines[3].toStdString();
    // A week row steps by the days of the cycle (5 here).
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("┃　７月１３日┃"))) << lines[5].toStdString();
    EXPECT_TRUE(lines[7].startsWith(QStringLiteral("┃　７月１８日┃"))) << lines[7].toStdString();
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("┃　　　　　　┃")))
        << lines[4].toStdString(); // a rule line
}

} // namespace
