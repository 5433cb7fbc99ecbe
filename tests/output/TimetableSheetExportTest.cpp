// Timetables on worksheets: column widths and alignment codes, the run map of equal consecutive lessons,
// the cell writers, the columns of the tables, the rows after periods, the block height and the workbook
// with a worksheet per table.
#include "core/CellCoding.h"
#include "core/ExcelHelpers.h"
#include "core/Model.h"
#include "output/TimetableSheetFixture.h"
#include "output/reports/ClassTimetableSheets.h"
#include "output/reports/TeacherRoomTimetableSheets.h"
#include "output/sheets/FootnoteRows.h"
#include "output/sheets/SheetBlockRows.h"
#include "output/sheets/SheetCellWriters.h"
#include "output/sheets/SheetColumns.h"
#include "platform/Workbook.h"

#include <QTemporaryDir>

using namespace Module1;
using namespace output;

namespace {

class TimetableSheetExportTest : public testkit::TimetableSheetTest {
protected:
    void SetUp() override
    {
        TimetableSheetTest::SetUp();
        gPrintCourseNameWidth = 2;
        gPrintTeacherNameWidth = 3;
        gPrintRoomNameWidth = 3;
        gPrintClassNameWidth = 5;
        s.OptZwlk = 1;
        s.TxtZwlk = QStringLiteral("4");
        v.mColumnWidthChars = 4;
        v.mCourseNameStyle = 1;
        v.mSelectedClasses = QStringLiteral("07010702");
        v.mClassTableCount = 2;
        v.mSelectedTeacherRoomCodes = QStringLiteral("001002");
        v.mTablesPerRow = 2;
        book = std::make_shared<platform::Workbook>();
        gExcelSheet = book->sheetRef(1);
        gOutputToExcel = 1;
        v.mTableRowCount = 1;
    }

    std::shared_ptr<platform::Workbook> book;
};

TEST_F(TimetableSheetExportTest, WidthsAndAlignmentCodes)
{
    v.mBodyFontSize = 12;
    EXPECT_NEAR(HXzlk(v, 1), 2.8708, 1e-4);
    EXPECT_NEAR(HXzlk(v, 2), 4.5933, 1e-4);
    v.mBodyFontSize = 13;
    EXPECT_NEAR(HXzlk(v, 2), 5.2823, 1e-4);
    const int horizontal[] = { 8, 2, 3, 4, 6, 8 };
    const int vertical[] = { -4117, -4108, -4107, -4130, -4117, -4117 };
    for (int i = -1; i <= 4; ++i) {
        s.CmbDqfs[0].index = i;
        s.CmbDqfs[1].index = i;
        EXPECT_EQ(Hdqzsp(s), horizontal[i + 1]) << i;
        EXPECT_EQ(Hdqzsz(s), vertical[i + 1]) << i;
    }
}

TEST_F(TimetableSheetExportTest, RunMapOfEqualLessons)
{
    auto setDay = [](const QList<int>& courses) {
        for (int p = 1; p <= 8; ++p)
            gClassTimetable(1, 1, p, 7, 1) = p <= courses.size() && courses[p - 1] > 0
                ? ClassCellText(courses[p - 1], courses[p - 1], 0, kKindOrdinary)
                : QString();
    };
    auto runs = [&]() {
        v.mLessonRuns.clear();
        Xgbjlpkdm(s, v);
        QList<std::pair<int, int>> found;
        for (int p = 1; p <= 8; ++p)
            if (const int n = lessonRunAt(v, 0, 701, 1, p); n > 0)
                found << std::pair { p, n };
        return found;
    };
    const QList<std::pair<int, int>> none;
    // 数学 at 1-3, 语文 at 4: one run of three.
    setDay({ 2, 2, 2, 1 });
    EXPECT_EQ(runs(), (QList<std::pair<int, int>> { { 1, 2 } }));
    EXPECT_EQ(lessonRunAt(v, 0, 701, 1, 2), -1);
    // Never across the half-days (morning 1-4) or a free period.
    setDay({ 1, 2, 2, 2, 2, 0, 3, 3 });
    EXPECT_EQ(runs(), (QList<std::pair<int, int>> { { 2, 2 } }));
    // Periods 1, 2, 5 shown with a run 2-3: none.
    selectPeriods({ 1, 2 }, { 5 }, {});
    setDay({ 1, 2, 2, 4, 5 });
    EXPECT_EQ(runs(), none);
    // Not across a row after period 2 of a vertical class timetable.
    selectPeriods({ 1, 2, 3, 4 }, { 5, 6, 7 }, { 8 });
    s.Jhjjc[1] = 2;
    s.Jhjnr[1] = 1;
    setDay({ 3, 3, 3 });
    EXPECT_EQ(runs(), (QList<std::pair<int, int>> { { 1, 1 } }));
    s.Jhjnr[1] = 0;
    // A run of twelve.
    gPeriodsPerDay = 12;
    gMorningPeriods = 12;
    gAfternoonPeriods = gEveningPeriods = 0;
    selectPeriods({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }, {}, {});
    for (int p = 1; p <= 12; ++p)
        gClassTimetable(1, 1, p, 7, 1) = ClassCellText(2, 2, 0, kKindOrdinary);
    EXPECT_EQ(runs(), (QList<std::pair<int, int>> { { 1, 11 } }));
    // The timetable is never marked.
    for (int p = 1; p <= 12; ++p)
        EXPECT_EQ(gClassTimetable(1, 1, p, 7, 1).size(), 10);
}

TEST_F(TimetableSheetExportTest, CellWriters)
{
    s.Kbzl = 0;
    v.mTableRowCount = 3;
    v.mExcelColumn = 2;
    for (int p = 1; p <= 3; ++p)
        gClassTimetable(1, 1, p, 7, 1) = ClassCellText(2, 2, 0, kKindOrdinary);
    Xgbjlpkdm(s, v);
    for (int p = 1; p <= 3; ++p) {
        Bjbkcjsjshi(programTableSource(), s, v, 7, 1, 1, p, 1);
        Bjbjkjbg(s, v, 7, 1, 1, p);
        ++v.mTableRowCount;
    }
    ASSERT_EQ(v.mMergeCount, 1);
    EXPECT_EQ(v.mMergeCells[0].column, 2);
    EXPECT_EQ(v.mMergeCells[0].row, 3);
    EXPECT_EQ(v.mMergeCells[0].extraCells, 2);
    EXPECT_EQ(gExcelSheet->text(3, 2), QStringLiteral("数学"));
    EXPECT_TRUE(gExcelSheet->isEmpty(4, 2));
    EXPECT_TRUE(gExcelSheet->isEmpty(5, 2));

    // "靠左" one-part cells lose their "　", "两端对齐" keeps them.
    gCourseNames[2] = QStringLiteral("数　学");
    v.mLessonRuns.clear();
    for (int index : { 0, 3 }) {
        s.CmbDqfs[0].index = index;
        Bjbkcjsjshi(programTableSource(), s, v, 7, 1, 1, 1, 1);
        Bjbjkjbg(s, v, 7, 1, 1, 1);
        EXPECT_EQ(gExcelSheet->text(v.mTableRowCount, 2).contains(u'　'), index == 3) << index;
    }

    // Teacher and room counts of "各节有课天数统计" as numbers, except the first cell of a room run.
    s.ChkGjyktstj.value = 1;
    s.Kbzl = 1;
    v.mExcelColumn = 5;
    Bjjskjbg(s, v, 1, 1, 1, QStringLiteral("3"));
    EXPECT_EQ(gExcelSheet->value(v.mTableRowCount, 5).type, platform::CellValue::Type::Number);
    v.mLessonRuns[{ 2, 1, 1, 1 }] = 1;
    s.Kbzl = 2;
    Bjjshikjbg(s, v, 1, 1, 1, QStringLiteral("3"));
    EXPECT_EQ(gExcelSheet->value(v.mTableRowCount, 5).type, platform::CellValue::Type::Text);

    // Fonts: only when the attached font differs.
    s.ChkGjyktstj.value = 0;
    v.mCellLeadLength = 2;
    v.mExtraFontName = v.mBodyFontName;
    v.mExtraFontSize = v.mBodyFontSize;
    gExcelSheet->setText(9, 1, QStringLiteral("数学\r\n张三"));
    v.mTableRowCount = 9;
    v.mExcelColumn = 1;
    Syfjztzh(s, v, QStringLiteral("数学\r\n张三"));
    EXPECT_TRUE(gExcelSheet->fontRuns(9, 1).isEmpty());
    v.mExtraFontName = QStringLiteral("楷体");
    Syfjztzh(s, v, QStringLiteral("数学\r\n张三"));
    EXPECT_EQ(gExcelSheet->characterFont(9, 1, 5).name, QStringLiteral("楷体"));
    EXPECT_EQ(gExcelSheet->characterFont(9, 1, 1).name, v.mBodyFontName);
}

TEST_F(TimetableSheetExportTest, TablesColumnsAndRowsAfterPeriods)
{
    s.Pl = 1;
    EXPECT_EQ(sheetTableFirstColumn(s, v, 2), 11); // 8 periods: periods of table 2 in 12 to 19
    s.Pl = 0;
    gAppendBellSchedule = 1;
    fillBellSchedule(8);
    EXPECT_EQ(sheetTableFirstColumn(s, v, 2), 10);

    // A vertical class block row: "时间" in column 12, weekdays 13-17; rows after period 0 (the first
    // only) and after the last morning period (from the half-day column), merged to the last weekday.
    s.Kbzl = 0;
    s.Jhjjc = { 0, 0, 4 };
    s.Jhjnr = { 1, 1, 1 };
    s.afterPeriodText = { QStringLiteral("加早操"), QStringLiteral("加早读"), QStringLiteral("午休") };
    Xsbjzb(programTableSource(), s, v, window, 1);
    EXPECT_EQ(gExcelSheet->text(2, 12), QStringLiteral("时间"));
    EXPECT_EQ(gExcelSheet->text(2, 13), gDayLabels(0, 1));
    EXPECT_EQ(gExcelSheet->text(2, 17), gDayLabels(0, 5));
    EXPECT_EQ(gExcelSheet->text(3, 2), QStringLiteral("早操"));
    EXPECT_EQ(gExcelSheet->mergeArea(3, 2).toA1(), QStringLiteral("B3:H3"));
    EXPECT_EQ(gExcelSheet->text(8, 1), QStringLiteral("午休"));
    EXPECT_EQ(gExcelSheet->mergeArea(8, 10).toA1(), QStringLiteral("J8:Q8"));
    for (int row = 1; row <= 20; ++row)
        EXPECT_NE(gExcelSheet->text(row, 2), QStringLiteral("早读")) << row;

    // Horizontal layout with rows after periods: the guard ticks "全天" and chooses the vertical layout.
    s.Pl = 1;
    s.ChkQt.value = 0;
    v.mTableRowCount = 1;
    Xsbjzb(programTableSource(), s, v, window, 1);
    EXPECT_EQ(s.ChkQt.value, 1);
    EXPECT_EQ(s.Pl, 0);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("只能选择“全天”")));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("只能选择“竖”")));
}

TEST_F(TimetableSheetExportTest, BlockHeightIsTheRowsWritten)
{
    s.TxtFz = QStringLiteral("注一&注二");
    v.mPrintFootnote = 1;
    v.mTableWidthChars = 20;
    v.mOutsideTeacherRows = 2;
    v.mOutsideRoomRows = 1;
    v.mUnifiedLessonRows = 2;
    s.afterPeriodText = { QStringLiteral("加早操"), QStringLiteral("午休"), QStringLiteral("眼操") };
    for (int kind : { 0, 1, 2, 7 })
        for (int layout : { 0, 1 })
            for (int lists : { 0, 1 })
                for (int footnote : { 0, 1 })
                    for (int extra : { 0, 1 })
                        for (int title : { 0, 1 })
                            for (int bells : { 0, 1 }) {
                                s.Kbzl = kind;
                                s.Pl = layout;
                                s.ChkQt.value = 1;
                                v.mAppendRoomList = v.mUnifiedLessonsOutside = lists;
                                v.mAppendTeacherList = lists; // teachers: the courses after the name
                                v.mPrintFootnote = footnote;
                                Jsfz(s, v);
                                s.Jhjjc = { 0, 4, 2 };
                                s.Jhjnr = { extra, extra, extra };
                                s.ChkJbt.value = title;
                                gAppendBellSchedule = bells;
                                if (bells)
                                    fillBellSchedule(8);
                                book = std::make_shared<platform::Workbook>();
                                gExcelSheet = book->sheetRef(1);
                                v.mTableRowCount = 1;
                                if (kind == 1 || kind == 2)
                                    XsYpjsjshizb(programTableSource(), s, v, window, 1);
                                else
                                    Xsbjzb(programTableSource(), s, v, window, 1);
                                // The block's last row stays empty.
                                EXPECT_EQ(v.mTableRowCount, sheetBlockHeight(s, v))
                                    << kind << layout << lists << footnote << extra << title << bells;
                                s.Pl = layout; // the guard may have changed it
                            }
}

TEST_F(TimetableSheetExportTest, OneWorksheetPerTable)
{
    QTemporaryDir folder;
    gFileFolder = folder.path();
    s.Kbzl = 1;
    gTeacherNames(0, 2) = QStringLiteral("张　三"); // two teachers of one name
    v.mSelectedTeacherRoomCodes = QStringLiteral("005001002");
    ASSERT_TRUE(DyExcelYzyb(s, v, 3));
    ASSERT_EQ(gExcelWorkbook->sheetCount(), 3);
    EXPECT_EQ(gExcelWorkbook->sheet(1).name(), QStringLiteral("005欧阳明"));
    EXPECT_EQ(gExcelWorkbook->sheet(2).name(), QStringLiteral("001张　三"));
    EXPECT_EQ(gExcelWorkbook->sheet(3).name(), QStringLiteral("002张　三"));
    gExcelBusy = 0;

    // An export folder that cannot be written: the message, not busy, no workbook.
    gExcelWorkbook.reset();
    gFileFolder = folder.filePath(QStringLiteral("missing"));
    EXPECT_FALSE(DyExcelYzyb(s, v, 3));
    EXPECT_EQ(gExcelBusy, 0);
    EXPECT_FALSE(gExcelWorkbook);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("无法创建Excel表格")));
}

} // namespace
