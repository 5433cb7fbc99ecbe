// The score workbook: its sheets, the formulas of every block, the thresholds, the hidden items, the
// column widths and the values computed for the formulas. Workbooks are saved and read back.
#include "StudentsTest.h"

#include "core/Model.h"
#include "platform/Workbook.h"
#include "platform/XlsxWriter.h"
#include "students/ScoreWorkbook.h"

#include <cmath>

using namespace students;
using platform::CellValue;
using platform::Workbook;

namespace {

// Builds score workbooks from small requests and checks what the builder leaves in the cells:
// formula text, computed values, hidden rows and columns, fills, fonts and widths. Some tests go
// through a saved file and read it back, while others look at the workbook in memory. Sheets
// follow one grid: student rows start at row 24, the statistics stand above them, and each subject
// takes four columns from C on (score, percentage, class rank, grade rank), followed by an equal
// block for the total. Cell addresses in the tests follow from that grid, so moving a row or block
// in the builder shifts most of the expectations.
class ScoreWorkbookTest : public studentstest::StudentsTest {
protected:
    // Takes the first subjects of a fixed list of three, so a larger count still yields three.
    // Fields not set here keep the request's own defaults, which the expected formulas rely on,
    // such as zeros being left out.
    ScoreBuildRequest request(int classes, int subjects, int largest = 45)
    {
        ScoreBuildRequest r;
        r.gradeName = QStringLiteral("初二");
        r.examName = QStringLiteral("期中考试");
        const QStringList all = { QStringLiteral("语文"), QStringLiteral("数学"), QStringLiteral("外语") };
        r.subjects = all.mid(0, subjects);
        r.classCount = classes;
        r.largestClassSize = largest;
        return r;
    }

    // A failed save is reported with EXPECT because ASSERT cannot be used in a function that
    // returns a value. The tests therefore check the returned pointer themselves before using it.
    std::shared_ptr<Workbook> built(const ScoreBuildRequest& r)
    {
        Workbook book;
        buildScoreWorkbook(book, r);
        const QString file = path(QStringLiteral("score%1.xlsx").arg(++saved));
        EXPECT_TRUE(platform::saveXlsx(book, file).ok);
        return readBack(file);
    }
    // Raised before use, so the first file is score1.xlsx and a second build in the same test does
    // not overwrite it. Each test has its own fixture object, so the count starts again at 0.
    int saved = 0;
};

TEST_F(ScoreWorkbookTest, SheetsBlocksAndFormulasOfTheTemplate)
{
    // Six classes give sheets 1 to 6, with the grade sheet as the seventh. Three subjects fill
    // columns C to N, which puts the total block at O (3 + 3 * 4 = 15).
    const auto book = built(request(6, 3));
    ASSERT_TRUE(book);
    ASSERT_EQ(book->sheetCount(), 7);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(book->sheet(i).name(), QString::number(i));
    EXPECT_EQ(book->sheet(7).name(), QStringLiteral("年级"));
    EXPECT_EQ(book->sheet(7).text(1, 1), QStringLiteral("初二年级期中考试成绩统计表　　　"));
    const platform::Worksheet& s = book->sheet(2);
    EXPECT_EQ(s.text(1, 1), QStringLiteral("初二（2)班期中考试成绩统计表　　　"));
    // A row takes part with a number that is not 0 (zeros left out, the window's default).
    EXPECT_EQ(
        s.formula(24, 6), QStringLiteral("=IF(AND(ISNUMBER(C24),C24<>0),RANK(C24,'1:6'!C$24:C$2033),\"\")"));
    // Row 5 holds the full mark, so the percentage is the score scaled to 100. The bands and rates
    // below count this column, not the raw score.
    EXPECT_EQ(s.formula(24, 4), QStringLiteral("=IF(AND(ISNUMBER(C24),C24<>0),C24*100/C$5,\"\")"));
    EXPECT_EQ(s.formula(24, 5), QStringLiteral("=IF(AND(ISNUMBER(C24),C24<>0),RANK(C24,C$24:C$2033),\"\")"));
    // A sum of 0 becomes empty text, which COUNT passes over, so a student without scores is not
    // counted as taking part in the total.
    EXPECT_EQ(s.formula(24, 15), QStringLiteral("=IF(SUM(C24,G24,K24)=0,\"\",SUM(C24,G24,K24))"));
    EXPECT_EQ(s.formula(5, 15), QStringLiteral("=C5+G5+K5"));
    EXPECT_EQ(s.value(5, 15), CellValue::ofNumber(300));
    EXPECT_EQ(s.text(4, 15), QStringLiteral("总分"));
    EXPECT_EQ(s.text(4, 7), QStringLiteral("数学"));
    EXPECT_EQ(s.text(3, 18), QStringLiteral("2026年9月1日"));
    EXPECT_EQ(s.formula(3, 2), QStringLiteral("=COUNTA(B24:B2033)"));
    EXPECT_EQ(s.value(3, 4), CellValue::ofNumber(3));
    // Largest class size 45: per-student formulas to row 68, statistics over 24 to 2033.
    EXPECT_FALSE(s.formula(68, 8).isEmpty());
    EXPECT_TRUE(s.formula(69, 8).isEmpty());
    EXPECT_EQ(s.formula(6, 7), QStringLiteral("=COUNT(G24:G2033)-COUNTIF(G24:G2033,0)"));
    EXPECT_EQ(s.formula(6, 15), QStringLiteral("=COUNT(O24:O2033)-COUNTIF(O24:O2033,0)"));
    EXPECT_EQ(s.formula(10, 3), QStringLiteral("=IF(C6=0,\"\",MAX(C24:C2033))"));
    EXPECT_EQ(
        s.formula(11, 3), QStringLiteral("=IF(C6=0,\"\",SMALL(C24:C2033,COUNTIF(C24:C2033,\"<=0\")+1))"));
    // Each band counts everything from its lower bound up and subtracts the bands above it. With
    // percentages 90, 90 and 70, row 13 gives 2, row 14 gives 2 - 0 - 2 = 0 and row 15 gives 3 - 0
    // - 2 - 0 = 1.
    const QStringList bands = {
        "=COUNTIF(D24:D2033,\"=100\")",
        "=COUNTIF(D24:D2033,\">=90\")-C12",
        "=COUNTIF(D24:D2033,\">=80\")-C12-C13",
        "=COUNTIF(D24:D2033,\">=70\")-C12-C13-C14",
        "=COUNTIF(D24:D2033,\">=60\")-C12-C13-C14-C15",
        "=COUNTIF(D24:D2033,\">=50\")-C12-C13-C14-C15-C16",
        "=COUNTIF(D24:D2033,\">=40\")-C12-C13-C14-C15-C16-C17",
        "=COUNTIF(D24:D2033,\">=1\")-C12-C13-C14-C15-C16-C17-C18",
    };
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(s.formula(12 + i, 3), bands.at(i)) << i;
    // The threshold is read out of the label in column A: characters 10 and 11 of “优分率（>=百分制80）”
    // are 80. Rewording a label so that the digits move breaks the count.
    EXPECT_EQ(s.formula(20, 5), QStringLiteral("=COUNTIF(D24:D2033,\">=\" & VALUE(MID($A20,10,2)))"));
    EXPECT_EQ(s.formula(22, 5), QStringLiteral("=COUNTIF(D24:D2033,\"<=\" & VALUE(MID($A22,10,2)))"));
    EXPECT_EQ(s.formula(21, 3), QStringLiteral("=E21/C6"));
    EXPECT_EQ(s.text(20, 1), QStringLiteral("优分率（>=百分制80）"));
    EXPECT_EQ(s.text(21, 1), QStringLiteral("及格率（>=百分制60）"));
    EXPECT_EQ(s.text(22, 1), QStringLiteral("差分率（<=百分制39）"));
    // An empty template: no students, averages divide by zero, empty rows have no percentage, rank or
    // total, and there is no highest score.
    EXPECT_EQ(s.value(6, 3), CellValue::ofNumber(0));
    EXPECT_EQ(s.value(8, 3).text, QStringLiteral("#DIV/0!"));
    EXPECT_TRUE(s.isEmpty(24, 5));
    EXPECT_TRUE(s.isEmpty(24, 15));
    EXPECT_EQ(s.value(12, 3), CellValue::ofNumber(0));
    EXPECT_TRUE(s.isEmpty(10, 3));
}

// With one subject the total block starts at 3 + 4 = 7. The title merge must end with that block
// at column 10, and column 11 stays without a formula.
TEST_F(ScoreWorkbookTest, OneSubjectHasItsTotalInColumnsGToJ)
{
    const auto book = built(request(1, 1));
    ASSERT_TRUE(book);
    const platform::Worksheet& s = book->sheet(1);
    EXPECT_EQ(s.formula(5, 7), QStringLiteral("=C5"));
    EXPECT_EQ(s.formula(24, 7), QStringLiteral("=IF(SUM(C24)=0,\"\",SUM(C24))"));
    EXPECT_EQ(s.text(4, 7), QStringLiteral("总分"));
    EXPECT_FALSE(s.formula(24, 10).isEmpty());
    EXPECT_TRUE(s.formula(24, 11).isEmpty());
    EXPECT_TRUE(s.merges().contains(platform::CellRange(1, 1, 1, 10)));
}

// Two digits are required because the rate formulas cut exactly two characters out of the label.
// Equal thresholds are accepted; only a wrong order is refused.
TEST_F(ScoreWorkbookTest, ThresholdsMustBeOrderedWholeNumbersOfTwoDigits)
{
    struct Case {
        QStringList typed;
        const char* message; // empty: accepted
    };
    const Case cases[] = {
        { { "80", "60", "39" }, "" },
        { { "60", "60", "60" }, "" },
        { { "60", "80", "39" }, "优分标准不能小于及格标准，请修改！" },
        { { "80", "39", "60" }, "及格标准不能小于差分标准，请修改！" },
        { { "100", "60", "39" }, "“百分制优分标准”必须是10到99之间的整数" },
        { { "80", "8", "3" }, "“百分制及格标准”必须是10到99之间的整数" },
        { { "80", "60", "三十" }, "“百分制差分标准”必须是10到99之间的整数" },
    };
    for (const Case& c : cases) {
        // The prompts are shared by all cases, so without clearing them a message from an earlier
        // case could satisfy a later one.
        dialogs->prompts.clear();
        const auto t = checkThresholds(c.typed);
        const QString m = QString::fromUtf8(c.message);
        EXPECT_EQ(bool(t), m.isEmpty()) << c.typed.join(',').toStdString();
        if (!m.isEmpty()) {
            EXPECT_TRUE(dialogs->saw(m)) << dialogs->texts().join('\n').toStdString();
        }
    }
}

TEST_F(ScoreWorkbookTest, HiddenItemsAndYellowCellsFollowTheOptions)
{
    struct Case {
        bool percent, classRank, gradeRank, bands, rates;
        int rankKinds;
        bool pHidden, r1Hidden, r2Hidden;
        int yellowUpTo; // last yellow column of row 4 in the first block, 3 for none
    };
    // The yellow end follows the number of rank kinds, not which column is hidden: one kind gives
    // column 5 whether the class rank or the grade rank is hidden, and none gives 3.
    const Case cases[] = {
        { false, false, false, false, false, 2, false, false, false, 6 },
        { true, true, false, true, false, 1, true, true, false, 5 },
        { false, false, true, false, true, 1, false, false, true, 5 },
        { true, true, true, true, true, 0, true, true, true, 3 },
    };
    for (const Case& c : cases) {
        ScoreBuildRequest r = request(2, 2);
        r.hidePercent = c.percent;
        r.hideClassRank = c.classRank;
        r.hideGradeRank = c.gradeRank;
        r.hideBands = c.bands;
        r.hideRates = c.rates;
        r.rankKindsShown = c.rankKinds;
        Workbook book;
        buildScoreWorkbook(book, r);
        for (int sheet : { 1, 2 }) {
            const platform::Worksheet& s = book.sheet(sheet);
            // Two subjects and the total make three blocks, so the total's columns must be hidden
            // along with those of the subjects.
            for (int block = 1; block <= 3; ++block) {
                EXPECT_EQ(s.columnWidth(4 * block) == 0, c.pHidden);
                EXPECT_EQ(s.columnWidth(4 * block + 1) == 0, c.r1Hidden);
                EXPECT_EQ(s.columnWidth(4 * block + 2) == 0, c.r2Hidden);
            }
            EXPECT_EQ(s.rowHeight(15) == 0, c.bands);
            EXPECT_EQ(s.rowHeight(21) == 0, c.rates);
        }
        EXPECT_GT(book.sheet(3).columnWidth(4), 0); // the grade sheet keeps every column
        const int yellow = platform::excelPaletteColor(36);
        for (int column = 4; column <= 6; ++column)
            EXPECT_EQ(book.sheet(1).format(4, column).fill == yellow, column <= c.yellowUpTo) << column;
        EXPECT_EQ(book.sheet(1).format(24, 3).fill, yellow);
        EXPECT_EQ(book.sheet(1).format(24, 4).fill, platform::excelPaletteColor(2));
    }
}

TEST_F(ScoreWorkbookTest, ColumnWidthsFollowTheBodyFontSize)
{
    EXPECT_FLOAT_EQ(float(columnWidthForCharacters(6, 10.5)), 6 * 11.3f / 6);
    EXPECT_FLOAT_EQ(float(columnWidthForCharacters(1, 9)), 9.5f / 5);
    EXPECT_DOUBLE_EQ(columnWidthForCharacters(6, 13), 13 * 1.15);
    ScoreBuildRequest r = request(1, 1);
    r.bodyFontSize = 10.5;
    Workbook book;
    buildScoreWorkbook(book, r);
    EXPECT_EQ(book.sheet(1).format(24, 3).font.size, 10);
    EXPECT_EQ(book.sheet(1).format(1, 1).font.name, QStringLiteral("黑体"));
    // The width comes from the requested 10.5 points (six characters, 11.3), although the cell
    // font above is 10.
    EXPECT_FLOAT_EQ(float(book.sheet(1).columnWidth(1)), 11.3f);
}

TEST_F(ScoreWorkbookTest, FormulasCarryTheValuesOfTheScoresTyped)
{
    ScoreBuildRequest r = request(2, 1, 5);
    ClassScores one;
    one.names = { CellValue::ofText("甲"), CellValue::ofText("乙"), CellValue::ofText("丙") };
    one.scores = { { CellValue::ofNumber(90) }, { CellValue::ofNumber(90) }, { CellValue::ofNumber(70) } };
    ClassScores two;
    two.names = { CellValue::ofText("丁") };
    two.scores = { { CellValue::ofNumber(95) } };
    // Inserting two sheets at the front pushes the new workbook's own sheet to position 3, where
    // it becomes the grade sheet. The sheets must exist before writeScoreSheets fills them.
    Workbook book;
    for (int i = 1; i <= 2; ++i)
        book.addSheet(i, QString::number(i));
    book.renameSheet(3, QStringLiteral("年级"));
    writeScoreSheets(book, r, { one, two });
    const platform::Worksheet& s = book.sheet(1);
    EXPECT_EQ(s.value(3, 2), CellValue::ofNumber(3));
    EXPECT_EQ(s.value(6, 3), CellValue::ofNumber(3));
    EXPECT_EQ(s.value(7, 3), CellValue::ofNumber(250));
    EXPECT_DOUBLE_EQ(s.value(8, 3).number, 250.0 / 3);
    EXPECT_EQ(s.value(10, 3), CellValue::ofNumber(90));
    EXPECT_EQ(s.value(11, 3), CellValue::ofNumber(70));
    EXPECT_EQ(s.value(13, 3), CellValue::ofNumber(2)); // 90 to 99
    EXPECT_EQ(s.value(15, 3), CellValue::ofNumber(1)); // 70 to 79
    EXPECT_EQ(s.value(19, 3), CellValue::ofNumber(0));
    EXPECT_EQ(s.value(20, 5), CellValue::ofNumber(2)); // >= 80
    EXPECT_EQ(s.value(21, 5), CellValue::ofNumber(3)); // >= 60
    EXPECT_EQ(s.value(22, 5), CellValue::ofNumber(0)); // <= 39: the two empty rows take no part
    EXPECT_DOUBLE_EQ(s.value(20, 3).number, 2.0 / 3);
    // Ties share a rank and the next one is skipped. Across the grade, 95 in the second class
    // comes first, so both 90s rank 2 and 70 ranks 4.
    const double classRanks[] = { 1, 1, 3 };
    const double gradeRanks[] = { 2, 2, 4 };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s.value(24 + i, 5), CellValue::ofNumber(classRanks[i])) << i;
        EXPECT_EQ(s.value(24 + i, 6), CellValue::ofNumber(gradeRanks[i])) << i;
        EXPECT_EQ(s.value(24 + i, 7), s.value(24 + i, 3));
    }
    // Row 27 lies within the five formula rows but has no student, so its formulas yield empty
    // text, not 0 or an error.
    EXPECT_EQ(s.value(27, 5), CellValue::ofText(QString()));
    EXPECT_EQ(book.sheet(2).value(24, 6), CellValue::ofNumber(1));
    // The total column holds a formula in every student row, but only the rows with a score count.
    EXPECT_EQ(s.value(6, 7), CellValue::ofNumber(3));
    EXPECT_EQ(s.value(27, 7), CellValue::ofText(QString()));
    EXPECT_EQ(s.value(27, 8), CellValue::ofText(QString()));
}

} // namespace
