// The school overview worksheet: the exchange sheet read back by the scheduling window's import on the
// demonstration school, and its geometry, borders, merges, fills and fonts on the print fixture school.
#include "SchoolFiles.h"
#include "adjust/KbImport.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "output/SavedPageSetup.h"
#include "output/TimetableSheetFixture.h"
#include "output/layout/NameHelpers.h"
#include "output/reports/SchoolOverview.h"
#include "output/sheets/SheetCellWriters.h"
#include "output/sheets/SheetColumns.h"
#include "platform/TextGrid.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "schedule/ChecksSupport.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "support/RecordingPrintWindow.h"
#include "support/TestEnv.h"

#include <QTemporaryDir>

using namespace Module1;
using namespace output;
using platform::CellRange;

namespace {

// The view state of a school overview export: every day and period, whole-school scope.
void chooseWholeWeek(PrintViewState& v)
{
    v.mSelectedWeekdays.clear();
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        v.mSelectedWeekdays += NumberZeroPadded(2, d);
    v.mSelectedWeekdayCount = gLastWeekday - gFirstWeekday + 1;
    v.mSelectedPeriods.clear();
    for (int p = 1; p <= gPeriodsPerDay; ++p)
        v.mSelectedPeriods += NumberZeroPadded(2, p);
    v.mSelectedPeriodCount = gPeriodsPerDay;
    v.mLastSelectedPeriod = gPeriodsPerDay;
    v.mMorningCount = gMorningPeriods;
    v.mAfternoonCount = gAfternoonPeriods;
    v.mEveningCount = gEveningPeriods;
    v.mHalfDayCountsText = QString::number(gMorningPeriods) + QString::number(gAfternoonPeriods)
        + QString::number(gEveningPeriods);
    v.mOverviewGrades.clear();
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        if (gClassesPerGrade[g] > 0)
            v.mOverviewGrades += NumberZeroPadded(2, g);
}

void showInCells(PrintWindowState& s, PrintViewState& v, bool course, bool teacher, bool room, bool sameLine)
{
    v.mCellShowsCourse = course ? 1 : 0;
    v.mCellShowsTeacher = teacher ? 1 : 0;
    v.mCellShowsRoom = room ? 1 : 0;
    v.mCourseTeacherSameLine = sameLine ? 1 : 0;
    s.ChkBnfkc.value = v.mCellShowsCourse;
    s.ChkBnfjs.value = v.mCellShowsTeacher;
    s.ChkBnfjshi.value = v.mCellShowsRoom;
    s.ChkTh.value = v.mCourseTeacherSameLine;
}

class SchoolOverviewRoundTripTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        const schoolgen::LoadOutcome loaded
            = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        schedule::checks::RebuildTeacherAndRoomTimetables(store);
        gPrintCourseNameWidth = gCourseNameWidth;
        gPrintTeacherNameWidth = gTeacherNameWidth;
        gPrintRoomNameWidth = gRoomNameWidth;
        gPrintClassNameWidth = gClassNameWidth;
        s.Kbzl = static_cast<int>(TimetableKind::SchoolOverview);
        s.OptZwlk = 1;
        s.TxtZwlk = QStringLiteral("4");
        s.CmbDqfs[0].choose(1);
        s.TxtBtnr = QStringLiteral("示范学校总课表");
        v.mColumnWidthChars = 4;
        v.mCourseNameStyle = 1;
        v.mClassNameStyle = 1;
        v.mWeekdayNameStyle = 1;
        chooseWholeWeek(v);
        before = snapshot();
        timetableBefore = gClassTimetable;
    }

    // The timetables as the school has them, before an import changed them.
    void restoreTimetables()
    {
        gClassTimetable = timetableBefore;
        schedule::checks::RebuildTeacherAndRoomTimetables(store);
    }

    // The long-term cells of every class as an import gives them back: ordinary lessons of kind "0".
    static QStringList snapshot()
    {
        QStringList cells;
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int k = 1; k <= gClassesPerGrade[g]; ++k)
                for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                    for (int p = 1; p <= gPeriodsPerDay; ++p) {
                        QString cell = gClassTimetable(1, d, p, g, k);
                        if (cell.size() >= 10 && cell[9] < u'5')
                            cell[9] = u'0';
                        cells << cell;
                    }
        return cells;
    }

    // "" when equal, else the first cell that differs (by class, day, period) with both texts.
    static QString firstDifference(const QStringList& got, const QStringList& expected)
    {
        if (got.size() != expected.size())
            return QStringLiteral("sizes differ");
        const int perClass = (gLastWeekday - gFirstWeekday + 1) * gPeriodsPerDay;
        for (int i = 0; i < got.size(); ++i) {
            if (got[i] != expected[i])
                return QStringLiteral("class %1 day %2 period %3: %4 instead of %5")
                    .arg(i / perClass + 1)
                    .arg(i % perClass / gPeriodsPerDay + gFirstWeekday)
                    .arg(i % gPeriodsPerDay + 1)
                    .arg(got[i], expected[i]);
        }
        return {};
    }

    // Exports the overview into a fresh workbook, empties the timetables and imports the sheet back.
    adjust::ImportOutcome exportAndImport()
    {
        book = std::make_shared<platform::Workbook>();
        gExcelSheet = book->sheetRef(1);
        gExcelBusy = 1;
        gOutputToExcel = 1;
        // The view writes the title and start-date rows before it hands over.
        gExcelSheet->setText(1, 1, s.TxtBtnr);
        gExcelSheet->setText(2, 1, QStringLiteral("2024年9月1日起使用"));
        v.mTableRowCount = 3;
        v.mOutputText.clear();
        Xsxxzb(output::programTableSource(), s, v, window);
        // The view's last step merges the runs of equal lessons the cell writer recorded.
        for (int i = 0; i < v.mMergeCount; ++i) {
            const MergeCell& m = v.mMergeCells[static_cast<std::size_t>(i)];
            const CellRange run = s.Pl == 1 ? CellRange(m.row, m.column, m.row, m.column + m.extraCells)
                                            : CellRange(m.row, m.column, m.row + m.extraCells, m.column);
            EXPECT_TRUE(gExcelSheet->merge(run)) << run.toA1().toStdString();
        }
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int k = 1; k <= gClassesPerGrade[g]; ++k)
                for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                    for (int p = 1; p <= gPeriodsPerDay; ++p)
                        gClassTimetable(1, d, p, g, k).clear();
        return adjust::ImportWholeSchoolSheet(*gExcelSheet, 2, store);
    }

    schedule::SchedulingSession session;
    schedule::NullTimetableView view;
    schedule::TimetableStore store { session, view };
    PrintWindowState s;
    PrintViewState v;
    testkit::RecordingPrintWindow window { s, v };
    std::shared_ptr<platform::Workbook> book;
    QStringList before;
    std::remove_reference_t<decltype(Module1::gClassTimetable)> timetableBefore;
};

// Exported in either arrangement, with and without bell times, the corner of "课表外附统一课", courses
// alone or with teachers and rooms, in strips of 3 days (the padding days skipped), with merged double
// lessons: the import gives every class its courses back.
TEST_F(SchoolOverviewRoundTripTest, TheImportGivesEveryClassItsLessonsBack)
{
    struct Case {
        const char* name;
        int arrangement, bells, perStrip;
        bool corner, teachers, merge;
    };
    const Case cases[] = {
        { "down", 0, 0, 1, false, false, false },
        { "down with teachers and rooms", 0, 0, 1, false, true, false },
        { "down, bell times", 0, 1, 1, false, false, false },
        { "down, bell times and the corner", 0, 1, 1, true, true, false },
        { "down, merged double lessons", 0, 0, 1, false, false, true },
        { "across", 1, 0, 7, false, false, false },
        { "across with teachers and rooms", 1, 0, 7, false, true, false },
        { "across, bell times", 1, 1, 7, false, false, false },
        { "across, 3 days a strip", 1, 0, 3, false, false, false },
        { "across, merged double lessons", 1, 0, 7, false, false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restoreTimetables();
        s.Pl = c.arrangement;
        gAppendBellSchedule = c.bells;
        v.mTablesPerRow = std::min(c.perStrip, v.mSelectedWeekdayCount);
        s.ChkBwftyk.value = c.corner ? 1 : 0;
        showInCells(s, v, true, c.teachers, c.teachers && gRoomCount > 0, false);
        s.ChkLpkhb.value = c.merge ? 1 : 0;
        v.mMergeCells.clear();
        v.mMergeCount = 0;
        v.mLessonRuns.clear();
        if (c.merge)
            Xgbjlpkdm(s, v);
        ASSERT_EQ(exportAndImport(), adjust::ImportOutcome::Imported);
        if (c.merge) {
            EXPECT_FALSE(gExcelSheet->merges().isEmpty());
        }
        const QString difference = firstDifference(snapshot(), before);
        EXPECT_TRUE(difference.isEmpty()) << difference.toStdString();
        EXPECT_EQ(gAppendBellSchedule, c.bells);
        // The sheet ends with the stamp row, which the import skipped.
        const CellRange used = gExcelSheet->usedRange();
        EXPECT_TRUE(gExcelSheet->text(used.lastRow, 1).startsWith(QStringLiteral("本表使用")));
    }
}

// The text table of the whole demonstration school in both arrangements: every class in it, and every
// line of a table one display width with the school's own names.
TEST_F(SchoolOverviewRoundTripTest, TextTablesOfTheWholeSchool)
{
    gOutputToExcel = 0;
    s.ChkZdjz[0].value = 0;
    s.TxtZbj = QStringLiteral("0");
    v.mPaperWidthChars = 400;
    showInCells(s, v, true, true, false, false);
    gPrintTeacherNameWidth = 3;
    gPrintClassNameWidth = 4;
    s.TxtZwlk = QStringLiteral("4");
    int classes = 0;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        classes += gClassesPerGrade[g];
    for (int arrangement : { 0, 1 }) {
        SCOPED_TRACE(arrangement);
        s.Pl = arrangement;
        v.mTablesPerRow = 3;
        v.mColumnWidthChars = 4;
        v.mOutputText.clear();
        Xsxxzb(output::programTableSource(), s, v, window);
        const QStringList lines = v.mOutputText.split(QStringLiteral("\r\n"));
        int width = -1;
        for (const QString& line : lines) {
            if (line.isEmpty())
                continue;
            const int columns = platform::textgrid::columns(line);
            if (line.startsWith(u'┏'))
                width = columns;
            EXPECT_EQ(columns, width) << line.toStdString();
        }
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int k = 1; k <= gClassesPerGrade[g]; ++k)
                EXPECT_TRUE(v.mOutputText.contains(HBjm(v, g, k))) << g << " " << k;
    }
    EXPECT_EQ(classes, 18);
}

// The print fixture school on a worksheet: 2 grades of 2 classes, 5 days of 4 + 3 + 1 periods.
class SchoolOverviewSheetTest : public testkit::TimetableSheetTest {
protected:
    void SetUp() override
    {
        TimetableSheetTest::SetUp();
        s.Kbzl = static_cast<int>(TimetableKind::SchoolOverview);
        s.OptZwlk = 1;
        s.TxtZwlk = QStringLiteral("4");
        s.CmbDqfs[0].choose(1);
        s.CmbDise.items
            = { QStringLiteral("白"), QStringLiteral("黄"), QStringLiteral("绿"), QStringLiteral("橙"),
                  QStringLiteral("红"), QStringLiteral("蓝"), QStringLiteral("紫"), QStringLiteral("灰") };
        s.CmbDswz.items = { QStringLiteral("整个课表"), QStringLiteral("隔行"), QStringLiteral("隔列"),
            QStringLiteral("首行首列"), QStringLiteral("非首行列"), QStringLiteral("正课"),
            QStringLiteral("补课") };
        gPrintClassNameWidth = 4;
        gPrintCourseNameWidth = 2;
        gPrintTeacherNameWidth = 3;
        gPrintRoomNameWidth = 3;
        v.mCourseNameStyle = 1;
        v.mColumnWidthChars = 4;
        v.mWeekdayNameStyle = 1;
        v.mBodyFontSize = 12;
        v.mExtraFontName = QStringLiteral("楷体");
        v.mExtraFontSize = 9;
        v.mOverviewGrades = QStringLiteral("0708");
        v.mOverviewClasses = QStringLiteral("0701070208010802");
        showInCells(s, v, true, false, false, false);
        book = std::make_shared<platform::Workbook>();
        gExcelSheet = book->sheetRef(1);
        gExcelBusy = 1;
        gOutputToExcel = 1;
        v.mTableRowCount = 3;
    }

    platform::Worksheet& sheet() { return *gExcelSheet; }

    void exportSheet()
    {
        v.mTableRowCount = 3;
        Xsxxzb(output::programTableSource(), s, v, window);
    }

    // The format of every cell of the rectangle, strip by strip comparable.
    QList<platform::CellFormat> formats(int row1, int column1, int row2, int column2)
    {
        QList<platform::CellFormat> list;
        for (int r = row1; r <= row2; ++r)
            for (int c = column1; c <= column2; ++c)
                list << sheet().format(r, c);
        return list;
    }

    int fillAt(int row, int column) { return sheet().format(row, column).fill; }

    std::shared_ptr<platform::Workbook> book;
};

// Days across: one day gives one strip of n + 3 rows from row 3 and nothing pasted; seven days at three
// a strip (a seven-day cycle) give three strips of the same height, each with strip 1's formats, the
// padding days 8 and 9 labelled and empty; row heights per strip, widths by the character widths.
TEST_F(SchoolOverviewSheetTest, StripsAcross)
{
    s.Pl = 1;
    v.mTablesPerRow = 3;
    selectWeekdays({ 1 });
    selectPeriods({ 1, 2 }, { 5 }, {});
    exportSheet();
    EXPECT_EQ(sheet().text(3, 1), QStringLiteral("星期"));
    EXPECT_EQ(sheet().mergeArea(4, 1), CellRange(4, 1, 5, 1)); // the corner
    EXPECT_EQ(sheet().text(9, 1).left(3), QStringLiteral("二２班"));
    EXPECT_TRUE(sheet().text(10, 1).startsWith(QStringLiteral("本表使用")));
    EXPECT_EQ(sheet().mergeArea(4, 2), CellRange(4, 2, 4, 3)); // 上午 over periods 1 and 2
    for (const CellRange& m : sheet().merges())
        EXPECT_LE(m.lastRow, 5) << m.toA1().toStdString(); // nothing pasted below the strip
    // Without a colour no thin lines between the class rows or the period columns.
    EXPECT_EQ(sheet().format(6, 2).border(platform::BorderIndex::Bottom).style, platform::LineStyle::None);
    EXPECT_EQ(sheet().format(6, 2).border(platform::BorderIndex::Right).style, platform::LineStyle::None);

    gLastWeekday = 7;
    gDaysPerWeek = 7;
    BuildWeekdayNames();
    for (int p = 1; p <= 8; ++p)
        for (int g = 7; g <= 8; ++g)
            for (int c = 1; c <= 2; ++c)
                gClassTimetable(1, 7, p, g, c) = gClassTimetable(1, 1, p, g, c);
    book = std::make_shared<platform::Workbook>();
    gExcelSheet = book->sheetRef(1);
    s.CmbDise.choose(1); // 黄
    s.CmbDswz.choose(2); // 隔列
    selectWeekdays({ 1, 2, 3, 4, 5, 6, 7 });
    exportSheet();
    const int height = 4 + 3; // classes + header rows
    const int Cmax = 1 + 3 * 3;
    for (int strip = 0; strip < 3; ++strip) {
        const int R = 3 + strip * height;
        EXPECT_EQ(sheet().text(R, 1), QStringLiteral("星期")) << strip;
        EXPECT_EQ(sheet().rowHeight(R), 24) << strip;
        EXPECT_NEAR(sheet().rowHeight(R + 3), 1.6 * 12, 1e-9) << strip;
        EXPECT_EQ(fillAt(R + 3, 2), platform::excelPaletteColor(6)) << strip;
        EXPECT_EQ(fillAt(R + 3, 3), platform::kAutomaticColor) << strip;
        EXPECT_EQ(sheet().mergeArea(R, 5), CellRange(R, 5, R, 7)) << strip; // the second day's label
        EXPECT_EQ(sheet().mergeArea(R + 1, 1), CellRange(R + 1, 1, R + 2, 1)) << strip; // the corner
        if (strip > 0) {
            EXPECT_EQ(formats(R, 1, R + height - 1, Cmax), formats(3, 1, 2 + height, Cmax)) << strip;
        }
    }
    // With one the thin lines are drawn.
    EXPECT_EQ(
        sheet().format(6, 2).border(platform::BorderIndex::Bottom).style, platform::LineStyle::Continuous);
    EXPECT_EQ(
        sheet().format(6, 2).border(platform::BorderIndex::Right).style, platform::LineStyle::Continuous);
    const int last = 3 + 2 * height;
    EXPECT_EQ(sheet().text(last, 2), gDayLabels(1, 7));
    EXPECT_EQ(sheet().text(last, 5), gDayLabels(1, 8));
    for (int c = 5; c <= Cmax; ++c)
        EXPECT_TRUE(sheet().isEmpty(last + 3, c)) << c; // the padding days' lessons
    EXPECT_FALSE(sheet().isEmpty(last + 3, 2));
    EXPECT_NEAR(sheet().columnWidth(1), HXzlk(v, 4), 1e-9);
    EXPECT_NEAR(sheet().columnWidth(2), HXzlk(v, 4), 1e-9);
}

// A grade scope writes and formats every class of its grades, one without lessons too, so that strip 2
// starts right after strip 1 and a medium line ends each grade; the class scope draws none.
TEST_F(SchoolOverviewSheetTest, GradeScopeRowsAndSeparators)
{
    s.Pl = 1;
    v.mTablesPerRow = 1;
    selectWeekdays({ 1, 2 });
    selectPeriods({ 1, 2 }, {}, {});
    for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 8; ++p)
            gClassTimetable(1, d, p, 7, 2).clear();
    v.mOverviewClasses = QStringLiteral("070108010802"); // 初一２班 has no lesson
    exportSheet();
    EXPECT_EQ(sheet().text(7, 1).left(3), QStringLiteral("一２班"));
    EXPECT_EQ(sheet().text(10, 1), QStringLiteral("星期")); // strip 2 right after strip 1's 4 classes
    const auto medium = platform::Border { platform::LineStyle::Continuous, platform::BorderWeight::Medium };
    EXPECT_EQ(sheet().format(7, 3).border(platform::BorderIndex::Bottom), medium);
    EXPECT_EQ(sheet().format(14, 3).border(platform::BorderIndex::Bottom), medium); // pasted onto strip 2
    EXPECT_NE(sheet().format(6, 3).border(platform::BorderIndex::Bottom), medium);

    book = std::make_shared<platform::Workbook>();
    gExcelSheet = book->sheetRef(1);
    s.OptBj = 1;
    exportSheet();
    EXPECT_EQ(sheet().text(6, 1).left(3), QStringLiteral("一１班"));
    EXPECT_EQ(sheet().text(7, 1).left(3), QStringLiteral("二１班"));
    EXPECT_NE(sheet().format(6, 3).border(platform::BorderIndex::Bottom), medium);
}

// Days down: the corner, the time column's heading after the corner's merge, the class headings with
// the head teacher in the attached font, B3 at 24 points under a 28-point body, medium lines after each
// grade, half-day merges kept without half-day lines when "全天" is unticked, every day with day 1's
// formats.
TEST_F(SchoolOverviewSheetTest, ClassesAcrossDaysDown)
{
    s.Pl = 0;
    s.ChkBwftyk.value = 1;
    gAppendBellSchedule = 1;
    fillBellSchedule(8);
    v.mBodyFontSize = 28;
    showInCells(s, v, true, true, false, false);
    selectWeekdays({ 1, 2 });
    selectPeriods({ 1, 2 }, { 5 }, {});
    s.ChkQt.value = 0;
    exportSheet();
    EXPECT_EQ(sheet().mergeArea(3, 2), CellRange(3, 2, 3, 4));
    EXPECT_EQ(sheet().text(3, 4), QStringLiteral("时间"));
    EXPECT_EQ(sheet().text(3, 5), QStringLiteral("一１班　\r\n张　三"));
    EXPECT_EQ(sheet().characterFont(3, 5, 7).name, QStringLiteral("楷体"));
    EXPECT_EQ(sheet().characterFont(3, 5, 1).name, QStringLiteral("宋体"));
    EXPECT_EQ(sheet().format(3, 2).font.size, 24);
    EXPECT_EQ(sheet().format(4, 5).font.size, 9);
    EXPECT_EQ(sheet().text(4, 1), gDayLabels(1, 1));
    EXPECT_EQ(sheet().mergeArea(4, 1), CellRange(4, 1, 6, 1));
    EXPECT_EQ(sheet().mergeArea(4, 2), CellRange(4, 2, 5, 2)); // 上午 over its two periods
    EXPECT_EQ(sheet().mergeArea(7, 2), CellRange(7, 2, 8, 2)); // the copy of day 1's merges
    const auto medium = platform::Border { platform::LineStyle::Continuous, platform::BorderWeight::Medium };
    EXPECT_NE(sheet().format(5, 5).border(platform::BorderIndex::Bottom), medium); // no half-day line
    EXPECT_EQ(sheet().format(4, 6).border(platform::BorderIndex::Right), medium); // after 初一
    EXPECT_EQ(formats(7, 1, 9, 8), formats(4, 1, 6, 8));
    EXPECT_NEAR(sheet().columnWidth(4), HXzlk(v, 3), 1e-9);
    EXPECT_TRUE(sheet().text(10, 1).startsWith(QStringLiteral("本表使用")));
    EXPECT_EQ(sheet().format(10, 1).font.size, 9);
}

// The fill positions of the days-down sheet, one table of cases: which cells of day 1 get the colour.
TEST_F(SchoolOverviewSheetTest, FillPositionsDown)
{
    s.Pl = 0;
    selectWeekdays({ 1 });
    selectPeriods({ 1, 2, 3, 4 }, { 5, 6, 7 }, { 8 });
    struct Case {
        int colour, position;
        QList<std::pair<int, int>> filled, plain;
    };
    const Case cases[] = {
        { 0, 0, {}, { { 3, 1 }, { 5, 5 } } }, // white over the whole table: nothing
        { 1, 0, { { 3, 1 }, { 11, 7 } }, {} },
        { 1, 1, { { 4, 3 }, { 6, 7 } }, { { 5, 4 }, { 4, 1 } } },
        { 1, 2, { { 3, 4 }, { 11, 6 } }, { { 3, 5 }, { 3, 3 } } },
        { 1, 3, { { 3, 7 }, { 11, 3 } }, { { 4, 4 } } },
        { 1, 4, { { 4, 4 }, { 11, 7 } }, { { 3, 4 }, { 4, 3 } } },
        { 1, 5, { { 4, 3 }, { 10, 7 } }, { { 11, 3 }, { 3, 3 } } },
        { 1, 6, { { 11, 3 }, { 11, 7 } }, { { 10, 3 } } },
    };
    for (const Case& c : cases) {
        book = std::make_shared<platform::Workbook>();
        gExcelSheet = book->sheetRef(1);
        s.CmbDise.choose(c.colour);
        s.CmbDswz.choose(c.position);
        exportSheet();
        const int colour = platform::excelPaletteColor(c.colour == 0 ? 2 : 6);
        for (const auto& [r, col] : c.filled)
            EXPECT_EQ(fillAt(r, col), colour) << c.position << " " << r << "," << col;
        for (const auto& [r, col] : c.plain)
            EXPECT_EQ(fillAt(r, col), platform::kAutomaticColor) << c.position << " " << r << "," << col;
    }
    // White over the whole table draws no thin lines either.
    EXPECT_EQ(cases[0].colour, 0);
}

// The class rows take the attached font only when it differs from the body font; the class name at the
// start of a class cell stays in the body font.
TEST_F(SchoolOverviewSheetTest, AttachedFontOnlyWhenItDiffers)
{
    s.Pl = 1;
    v.mTablesPerRow = 1;
    showInCells(s, v, true, true, false, true);
    selectWeekdays({ 1 });
    selectPeriods({ 1, 2 }, {}, {});
    exportSheet();
    EXPECT_EQ(sheet().format(6, 2).font.name, QStringLiteral("楷体"));
    EXPECT_EQ(sheet().format(6, 2).font.size, 9);
    EXPECT_EQ(sheet().characterFont(6, 1, 1).name, QStringLiteral("宋体"));
    EXPECT_EQ(sheet().format(4, 2).font.name, QStringLiteral("宋体"));
    EXPECT_EQ(sheet().text(6, 1), QStringLiteral("一１班　\r\n张　三")); // course and teacher on one line

    book = std::make_shared<platform::Workbook>();
    gExcelSheet = book->sheetRef(1);
    v.mExtraFontName = v.mBodyFontName;
    v.mExtraFontSize = v.mBodyFontSize;
    exportSheet();
    EXPECT_EQ(sheet().format(6, 2).font.name, QStringLiteral("宋体"));
    EXPECT_EQ(sheet().format(6, 2).font.size, 12);
    EXPECT_TRUE(sheet().fontRuns(6, 2).isEmpty());
}

// The title and the heading rows above the first class or period row print on every page, as the saved
// workbook keeps them: one strip of days across with its weekday, half-day and period rows (and the time
// row with bell times); several strips only the title, each strip bringing its own weekdays; days down the
// class headings.
TEST_F(SchoolOverviewSheetTest, HeadingRowsRepeatOnEveryPrintedPage)
{
    fillBellSchedule(8);
    struct Case {
        int layout, tablesPerRow, bells;
        bool twoDays;
        std::string rows;
    };
    const Case cases[] = {
        { 1, 3, 0, false, "1-5" },
        { 1, 3, 1, false, "1-6" },
        { 1, 1, 0, true, "1-2" },
        { 0, 1, 0, true, "1-3" },
        { 0, 1, 1, false, "1-3" },
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.layout << ' ' << c.tablesPerRow << ' ' << c.bells);
        book = std::make_shared<platform::Workbook>();
        gExcelSheet = book->sheetRef(1);
        s.Pl = c.layout;
        v.mTablesPerRow = c.tablesPerRow;
        gAppendBellSchedule = c.bells;
        if (c.twoDays)
            selectWeekdays({ 1, 2 });
        else
            selectWeekdays({ 1 });
        selectPeriods({ 1, 2 }, { 5 }, {});
        exportSheet();
        EXPECT_EQ(testkit::headingRows(testkit::savedPageSetup(*book, dir.path())), c.rows);
    }
}

} // namespace
