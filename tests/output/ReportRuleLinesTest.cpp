// Rule lines, blank rows and class entries of the teacher and room reports, and their worksheet layout.
#include "output/layout/ReportRuleLines.h"

#include "core/ExcelHelpers.h"
#include "core/Model.h"
#include "output/sheets/SheetColumns.h"
#include "platform/Workbook.h"
#include "support/PrintSchool.h"
#include "support/RecordingPrintWindow.h"

using namespace Module1;
using namespace output;
using platform::BorderIndex;
using platform::CellRange;
using platform::LineStyle;

namespace {

// Every test starts from these fixed widths and then changes only what its cases vary. The drawing
// helpers take their state from s, v and the Module1 globals, so a test that loops over cases must
// set or restore each of those itself.
class ReportRuleLinesTest : public testkit::PrintSchoolTest {
protected:
    void SetUp() override
    {
        // The base fixture runs first, so the school is in place before the widths and options
        // below are laid over it.
        PrintSchoolTest::SetUp();
        gPrintTeacherNameWidth = 3;
        gPrintRoomNameWidth = 3;
        // Also the width of the head-teacher column, which names a class: four blanks between its
        // borders in the expected lines.
        gPrintClassNameWidth = 4;
        gPrintCourseNameWidth = 2;
        // Turns on the head-teacher column of the teacher table; with 0 the column and its border
        // vanish, five characters in all.
        gHeadTeacherPresence[0] = 1;
        s.Xiangmu = 6;
        s.TxtZbj = QStringLiteral("1"); // one blank of left margin
        v.mPaperWidthChars = 60;
        v.mLastColumnWidth = 6;
    }

    // The lines a builder draws of the grid: a rule, a blank row, and a continuation row closed with the
    // class-list cell as the builders close it.
    QStringList gridLines()
    {
        // The builders append to this text, so without clearing it a second call would also return
        // the lines of the call before.
        v.mOutputText.clear();
        Jsrkfgbx(s, v, w, QStringLiteral("┏"), QStringLiteral("━"), QStringLiteral("┳"), QStringLiteral("┯"),
            QStringLiteral("┓"), v.mLastColumnWidth);
        Khj(s, v, w);
        Qwlk(s, v, w);
        // Qwlk stops before the class-list cell, so the row is closed here with blanks of the same
        // width that the rule was given, then the right border and the line end.
        v.mOutputText += QString(v.mLastColumnWidth, QChar(0x3000)) + QStringLiteral("┃\r\n");
        QStringList lines = v.mOutputText.split(QStringLiteral("\r\n"));
        // The text ends in a line break, so the split yields an empty last element, which is no
        // grid line.
        lines.removeLast();
        return lines;
    }

    PrintWindowState s;
    PrintViewState v;
    // Built from s and v, so it must stay declared after them: members are initialised in the
    // order of declaration.
    testkit::RecordingPrintWindow w { s, v };
};

} // namespace

// With a one-digit code the cells are 1, 3, 4, 2, 2 and 6 wide: code, name, head teacher, course,
// periods and class list. The seven borders bring the line to 25 characters, and the margin to 26.
TEST_F(ReportRuleLinesTest, GridLinesOfTheTeacherTable)
{
    v.mAppendHeadOrCode = 1;
    const QStringList lines = gridLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("　┏━┯━━━┳━━━━┯━━┳━━┯━━━━━━┓"));
    EXPECT_EQ(lines[1], QStringLiteral("　┃　│　　　┃　　　　│　　┃　　│　　　　　　┃"));
    EXPECT_EQ(lines[2], lines[1]) << "a continuation row has the blank row's cells";
}

// The rule, the blank row and the continuation row come from three separate builders, so a column
// that only one of them adds or widens would shift the vertical lines against each other.
TEST_F(ReportRuleLinesTest, GridLinesAreEquallyLongInEveryLayout)
{
    struct Case {
        int item; // 6 teachers, 7 rooms
        int showCode;
        int count; // teachers or rooms
        int headTeachers;
        int nameOption;
        int width; // of a line without its margin
    };
    // Columns: 1 + code (digits + 1) + name + 1 + head teacher (4 + 1) + 3 + course 3 + 6 + 1.
    const Case cases[] = {
        { 6, 0, 5, 1, 0, 1 + 4 + 5 + 3 + 3 + 7 }, { 6, 1, 9, 1, 0, 1 + 2 + 4 + 5 + 3 + 3 + 7 },
        { 6, 1, 10, 1, 0, 1 + 3 + 4 + 5 + 3 + 3 + 7 }, { 6, 1, 100, 1, 0, 1 + 4 + 4 + 5 + 3 + 3 + 7 },
        { 6, 0, 5, 0, 0, 1 + 4 + 3 + 3 + 7 }, // no head teachers: no such column
        { 6, 0, 5, 1, 1, 1 + 2 + 5 + 3 + 3 + 7 }, // one-character abbreviations
        { 6, 0, 5, 1, 2, 1 + 3 + 5 + 3 + 3 + 7 },
        { 7, 1, 9, 1, 0, 1 + 2 + 4 + 3 + 3 + 7 }, // rooms never have the head-teacher column
        { 7, 1, 10, 1, 1, 1 + 3 + 4 + 3 + 3 + 7 }, // nor the teacher-name option
    };
    for (const Case& c : cases) {
        s.Xiangmu = c.item;
        v.mAppendHeadOrCode = c.showCode;
        // Both counts are set because the code column takes its digits from the count of the
        // printed item: 9 gives one digit plus border, 2 characters, 10 gives 3 and 100 gives 4.
        gTeacherCount = c.count;
        gRoomCount = c.count;
        gHeadTeacherPresence[0] = c.headTeachers;
        v.mTeacherNameStyle = c.nameOption;
        // The style alone does not narrow the column here, so the test sets the width to match. In
        // the last case this makes the teacher width 1 while the room name keeps its 3.
        if (c.nameOption != 0)
            gPrintTeacherNameWidth = c.nameOption;
        // The added 1 is the left margin. For 10 teachers with code the sum is 1 + 3 + 4 + 5 + 3 +
        // 3 + 7 = 26, so each of the three lines has 27 characters.
        for (const QString& line : gridLines())
            EXPECT_EQ(line.size(), 1 + c.width)
                << "item " << c.item << " count " << c.count << " code " << c.showCode << " option "
                << c.nameOption << ": " << line.toStdString();
        // Cases with option 0 do not set the width, so one following an abbreviated case would
        // otherwise inherit 1 or 2.
        gPrintTeacherNameWidth = 3;
    }
}

TEST_F(ReportRuleLinesTest, ClassEntryTexts)
{
    // Twelve lessons need two digits, which is why lesson 4 is expected as ０４. The array is
    // enlarged to match, keeping lesson 2 of the fixture for the entry 9002 below.
    gUnifiedLessonCount = 12;
    gUnifiedLessons.redimPreserve({ { 1, 7 }, { 1, 12 } });
    gClassNames(8, 2) = QStringLiteral("初二２　班");
    // Index 0 holds the joined four-digit codes of the row; entries from 1 on hold one code and
    // its periods. 0701 is grade 7 class 1, and 9004 is unified lesson 4.
    v.mRoomCourseTable(1, 0, 2) = QStringLiteral("070108029004");
    v.mRoomCourseTable(1, 1, 1) = QStringLiteral("0701");
    v.mRoomCourseTable(1, 1, 2) = QStringLiteral("03");
    v.mRoomCourseTable(1, 2, 1) = QStringLiteral("0802");
    v.mRoomCourseTable(1, 2, 2) = QStringLiteral("12");
    v.mRoomCourseTable(1, 3, 1) = QStringLiteral("9004");
    v.mRoomCourseTable(1, 3, 2) = QStringLiteral("05");
    v.mRoomCourseTable(2, 0, 2) = QStringLiteral("9002");
    v.mRoomCourseTable(2, 1, 1) = QStringLiteral("9002");
    v.mRoomCourseTable(2, 1, 2) = QStringLiteral("01");

    struct Case {
        int p, j;
        int periods; // "附各班每周节数"
        int merged; // "统一课代码代替班级"
        int excel;
        QString expected;
    };
    // Text output writes the periods in full-width digits after a full-width blank, a worksheet in
    // plain ones. Either way a leading zero goes: 05 becomes 5.
    const Case cases[] = {
        { 1, 1, 0, 0, 0, QStringLiteral("一１班") }, { 1, 1, 1, 0, 0, QStringLiteral("一１班　３") },
        { 1, 1, 0, 0, 1, QStringLiteral("一１班 3") }, // a worksheet always gets the periods
        { 1, 2, 1, 0, 0, QStringLiteral("二２班　１２") }, // the blank inside the name is dropped
        { 1, 3, 1, 1, 0, QStringLiteral("统一课代码０４　５") }, // zero-padded to the 12 lessons' digits
        { 1, 3, 0, 1, 1, QStringLiteral("统一课代码０４ 5") },
        { 2, 1, 0, 0, 0, QStringLiteral("全校") }, // the classes the lesson names
    };
    for (const Case& c : cases) {
        s.ChkBhjm.value = c.periods;
        s.ChkLpkhb.value = c.merged;
        gOutputToExcel = c.excel;
        // The x is missing from every expected text, which shows that a found entry replaces the
        // text and is not appended to it.
        QString text = QStringLiteral("x");
        Bjmjh(s, v, c.p, c.j, text);
        EXPECT_EQ(text, c.expected) << c.p << "," << c.j;
    }
    // Empty entries and entries outside the table leave the text exactly as it was.
    for (const auto& [p, j] : { std::pair { 1, 4 }, std::pair { 3, 1 }, std::pair { 31, 1 },
             std::pair { 1, 41 }, std::pair { 1, 0 } }) {
        // The blanks at both ends would reveal even a trim. Entry 0 counts as outside because it
        // holds the row's code list.
        QString text = QStringLiteral("  kept ");
        Bjmjh(s, v, p, j, text);
        EXPECT_EQ(text, QStringLiteral("  kept ")) << p << "," << j;
    }
}

TEST_F(ReportRuleLinesTest, CellRulesOfTheGroupTables)
{
    struct Case {
        float cellWidth;
        int cells;
        QString expected;
    };
    const Case cases[] = {
        { 3.0f, 1, QStringLiteral("　┏━━━┓") }, { 3.4f, 3, QStringLiteral("　┏━━━┯━━━┯━━━┓") },
        { 1.6f, 2, QStringLiteral("　┏━━┯━━┓") }, // rounded, as the cells are
    };
    for (const Case& c : cases) {
        v.mOutputText.clear();
        // Each cell is rounded by itself, not the total: three cells of 3.4 give 9 fill
        // characters, though 3 × 3.4 = 10.2 would round to 10.
        v.mCellWidth = c.cellWidth;
        Jsbx(s, v, w, QStringLiteral("┏"), QStringLiteral("━"), QStringLiteral("┯"), QStringLiteral("┓"),
            c.cells);
        EXPECT_EQ(v.mOutputText, c.expected + QStringLiteral("\r\n")) << c.cellWidth << " × " << c.cells;
    }
}

TEST_F(ReportRuleLinesTest, CalendarAndTeacherNameRules)
{
    struct Case {
        int item;
        QString cellWidth; // CmbZjmgkd
        int dateFormat; // LstYrgs
        // With item 12, 0 adds no column and 3 adds a closing one of three fills after a further
        // junction.
        int lastWidth;
        int tablesPerRow;
        int showCode;
        int teachers;
        QString expected;
    };
    // Ends "<" and ">", junctions "|" and "+", fill "-".
    const Case cases[] = {
        { 12, QStringLiteral("0"), 0, 0, 1, 0, 5,
            QStringLiteral("<----|------|") + QString(26, '-') + QStringLiteral("+---->") },
        { 12, QStringLiteral("0"), 2, 3, 1, 0, 5,
            QStringLiteral("<----|-----|") + QString(26, '-') + QStringLiteral("+----+--->") },
        { 13, QStringLiteral("4"), 0, -1, 1, 0, 5,
            QStringLiteral("<----|------|") + QString(36, '-') + QStringLiteral("+-->") },
        { 15, QStringLiteral("4"), 0, 9, 2, 0, 5,
            QStringLiteral("<---|--|--+---|--|-->") }, // the last width is not used
        { 15, QStringLiteral("0"), 0, 0, 1, 1, 9, QStringLiteral("<--|---|--|-->") },
        { 15, QStringLiteral("0"), 0, 0, 1, 1, 100, QStringLiteral("<---|---|--|-->") },
    };
    for (const Case& c : cases) {
        s.Xiangmu = c.item;
        s.CmbZjmgkd.text = c.cellWidth;
        s.LstYrgs.current = c.dateFormat;
        v.mTablesPerRow = c.tablesPerRow;
        // For item 15 the code adds a leading column, 2 wide for 9 teachers and 3 for 100. Two
        // tables per row repeat the columns, joined by "+".
        v.mAppendHeadOrCode = c.showCode;
        gTeacherCount = c.teachers;
        QString out = QStringLiteral("before\r\n");
        // The fill comes last here, while Jsrkfgbx and Jsbx take it second. The rule goes to the
        // text passed in, after what it already holds, and not to mOutputText.
        Xsljsbbx(s, v, w, out, QStringLiteral("<"), QStringLiteral("|"), QStringLiteral("+"),
            QStringLiteral(">"), QStringLiteral("-"), c.lastWidth);
        EXPECT_EQ(out, QStringLiteral("before\r\n　") + c.expected + QStringLiteral("\r\n"))
            << "item " << c.item;
    }
}

TEST_F(ReportRuleLinesTest, WorksheetLayout)
{
    gFileFolder = tempDir.path() + QLatin1Char('/');
    struct Case {
        int item;
        int showCode;
        int oneLine; // "每位教师占用一行"
        int headerPerTeacher; // "每行加表格项目"
        int periodsColumn; // the column with a medium right border after the name's
    };
    const Case cases[] = {
        { 6, 1, 0, 0, 5 },
        { 6, 0, 1, 1, 3 },
        { 7, 0, 0, 0, 3 },
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(StartExcel());
        s.Xiangmu = c.item;
        v.mAppendHeadOrCode = c.showCode;
        s.ChkTh.value = c.oneLine;
        s.ChkBwfjshi.value = c.headerPerTeacher;
        const int last = 7;
        for (int r = 1; r <= 6; ++r)
            for (int col = 1; col <= last; ++col)
                gExcelSheet->setText(r, col, QStringLiteral("x"));
        // The row after the last one written: rows 1 to 6 hold text, so the vertical borders must
        // reach row 6 and leave row 7 bare.
        v.mTableRowCount = 7;
        Jsjshiqkbdcgs(s, v, w, last);

        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(gExcelSheet->mergeArea(r, 1), CellRange(r, 1, r, last)) << r;
        // The code column pushes the class list one column to the right. Asking for the merge area
        // at the last column also proves that the merge reaches the table's edge.
        const int classList = c.showCode == 1 ? 6 : 5;
        EXPECT_EQ(gExcelSheet->mergeArea(4, last), CellRange(4, classList, 4, last));
        EXPECT_FALSE(gExcelSheet->isMerged(4, classList - 1));
        EXPECT_DOUBLE_EQ(gExcelSheet->rowHeight(1), 30.75);
        if (!c.headerPerTeacher) {
            EXPECT_DOUBLE_EQ(gExcelSheet->rowHeight(4), 22.5);
        }
        // The name column is the second one when codes are shown, else the first. The 3 fits both
        // items, since SetUp gives teacher and room names the same width.
        EXPECT_DOUBLE_EQ(gExcelSheet->columnWidth(c.showCode + 1), HXzlk(v, 3));
        EXPECT_EQ(gExcelSheet->format(4, 2).border(BorderIndex::Top).style, LineStyle::Double);
        EXPECT_EQ(gExcelSheet->format(4, 2).border(BorderIndex::Bottom).style,
            c.headerPerTeacher ? LineStyle::None : LineStyle::Continuous);
        // Right borders from row 3 to the last row written.
        for (int r = 3; r <= 6; ++r) {
            EXPECT_EQ(gExcelSheet->format(r, c.showCode + 1).border(BorderIndex::Right).weight,
                platform::BorderWeight::Medium)
                << r;
            EXPECT_EQ(gExcelSheet->format(r, c.periodsColumn).border(BorderIndex::Right).weight,
                platform::BorderWeight::Medium)
                << r;
        }
        EXPECT_EQ(gExcelSheet->format(7, c.periodsColumn).border(BorderIndex::Right).style, LineStyle::None);
        if (c.showCode == 1) {
            EXPECT_EQ(
                gExcelSheet->format(3, 1).border(BorderIndex::Right).weight, platform::BorderWeight::Thin);
        }
        EXPECT_EQ(w.progress, 80);
        // Ends the export begun at the top of the loop, so that the next case starts its own and
        // does not meet these merges and borders.
        EndFailedExcelExport();
    }
}
