// The grade summary sheet of the score workbook, and step 3: a filled workbook read back by its layout,
// the rows left out of the statistics by the zero-score mode, and the workbook written anew with values
// worked out by hand. Workbooks are saved and read back.
#include "FormulaEvaluator.h"
#include "StudentsTest.h"

#include "platform/Workbook.h"
#include "platform/XlsxWriter.h"
#include "students/ScoreComputation.h"
#include "students/ScoreWorkbook.h"

using namespace students;
using platform::CellValue;
using platform::Workbook;

namespace {

// The tests reach a computed workbook in two ways: writeScoreSheets() on sheets made by
// addClassSheets(), or filledFile() followed by computed(), which reads the layout back as step 3
// does. Class sheets come first and the grade sheet last, so with two classes it is sheet 3.
class ScoreComputationTest : public studentstest::StudentsTest {
protected:
    static ScoreBuildRequest request(int classes, QStringList subjects, int largest)
    {
        // The largest class size fixes how many student rows a class sheet gets, whether or not
        // they are filled. Fields not set here keep their defaults; a test that needs another
        // zero-score mode sets it itself.
        ScoreBuildRequest r;
        r.gradeName = QStringLiteral("初二");
        r.examName = QStringLiteral("期中考试");
        r.subjects = std::move(subjects);
        r.classCount = classes;
        r.largestClassSize = largest;
        return r;
    }
    std::shared_ptr<Workbook> saved(const Workbook& book)
    {
        // The counter gives each save its own file name, so a test can save several workbooks
        // without overwriting an earlier one.
        const QString file = path(QStringLiteral("book%1.xlsx").arg(++count));
        EXPECT_TRUE(platform::saveXlsx(book, file).ok);
        return readBack(file);
    }
    static void addClassSheets(Workbook& book, int classes)
    {
        // A new workbook has one sheet. Each class sheet is inserted at position i and pushes that
        // sheet down, so it ends at position classes + 1 and becomes the grade sheet.
        for (int i = 1; i <= classes; ++i)
            book.addSheet(i, QString::number(i));
        book.renameSheet(classes + 1, QStringLiteral("年级"));
    }
    static ClassScores typed(const QStringList& names, const std::vector<std::vector<double>>& scores)
    {
        // Names and score rows are matched by position, so both lists must have the same length
        // and order.
        ClassScores c;
        for (const QString& n : names)
            c.names.push_back(CellValue::ofText(n));
        for (const auto& row : scores) {
            std::vector<CellValue> values;
            for (double d : row)
                values.push_back(CellValue::ofNumber(d));
            c.scores.push_back(values);
        }
        return c;
    }
    // Step 1's workbook filled with the students, then saved and read back as the user's file.
    std::shared_ptr<Workbook> filledFile(const ScoreBuildRequest& r,
        const std::vector<std::pair<QStringList, std::vector<std::vector<double>>>>& classes)
    {
        Workbook book;
        buildScoreWorkbook(book, r);
        for (size_t i = 0; i < classes.size(); ++i) {
            platform::Worksheet& s = book.sheet(int(i) + 1);
            const auto& [names, scores] = classes[i];
            // Students start in row 24, with the name in column B. The loop runs over the names,
            // so there must be a score row for each of them.
            for (int row = 0; row < names.size(); ++row) {
                s.setText(24 + row, 2, names.at(row));
                for (size_t j = 0; j < scores[size_t(row)].size(); ++j)
                    s.setNumber(24 + row, ScoreLayout::scoreColumn(int(j) + 1), scores[size_t(row)][j]);
            }
        }
        return saved(book);
    }
    std::shared_ptr<Workbook> computed(const Workbook& file, int mode)
    {
        // The steps depend on each other: the layout is read, the rows to leave out are marked,
        // and only then is the new workbook written. If reading fails the result is null, so
        // callers check it before use.
        QString why;
        std::optional<FilledScoreWorkbook> f = readFilledScoreWorkbook(file, &why);
        EXPECT_TRUE(f) << why.toStdString();
        if (!f)
            return {};
        markRowsLeftOut(*f, mode);
        Workbook out;
        writeComputedScoreWorkbook(out, *f, mode);
        return saved(out);
    }
    int count = 0;
};

TEST_F(ScoreComputationTest, GradeSheetSumsTheClassSheetsAndRanksTheClasses)
{
    Workbook book;
    addClassSheets(book, 2);
    // The four scores 90, 90, 70 and 95 give all the numbers below: sum 345, average 86.25,
    // highest 95, lowest 70.
    writeScoreSheets(book, request(2, { QStringLiteral("语文") }, 5),
        { typed({ "甲", "乙", "丙" }, { { 90 }, { 90 }, { 70 } }), typed({ "丁" }, { { 95 } }) });
    const auto file = saved(book);
    ASSERT_TRUE(file);
    const platform::Worksheet& g = file->sheet(3);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("初二年级期中考试成绩统计表　　　"));
    EXPECT_EQ(g.formula(3, 2), QStringLiteral("='1'!B3+'2'!B3"));
    EXPECT_EQ(g.value(3, 2), CellValue::ofNumber(4));
    // On the grade sheet D3 holds the number of classes, while on a class sheet the same cell
    // holds the number of subjects.
    EXPECT_EQ(g.value(3, 4), CellValue::ofNumber(2));
    EXPECT_EQ(g.text(3, 3), QStringLiteral("班级数："));
    // Row 5 is the full mark, the divisor of the percentages further down. It is the same for all
    // classes, so it is taken from the first one and not added up.
    EXPECT_EQ(g.formula(5, 3), QStringLiteral("='1'!C5"));
    EXPECT_EQ(g.formula(6, 3), QStringLiteral("='1'!C6+'2'!C6"));
    EXPECT_EQ(g.value(6, 3), CellValue::ofNumber(4));
    EXPECT_EQ(g.value(7, 3), CellValue::ofNumber(345));
    EXPECT_DOUBLE_EQ(g.value(8, 3).number, 86.25);
    // Highest and lowest use a range across the sheets 1 to 2. It covers the sheets lying between
    // the two, so the class sheets must stay next to each other with the grade sheet outside.
    EXPECT_EQ(g.formula(10, 3), QStringLiteral("=MAX('1:2'!C10)"));
    EXPECT_EQ(g.value(10, 3), CellValue::ofNumber(95));
    EXPECT_EQ(g.formula(11, 3), QStringLiteral("=MIN('1:2'!C11)"));
    EXPECT_EQ(g.value(11, 3), CellValue::ofNumber(70));
    EXPECT_EQ(g.formula(13, 3), QStringLiteral("='1'!C13+'2'!C13"));
    EXPECT_EQ(g.value(13, 3), CellValue::ofNumber(3)); // 90 to 99
    // Rates: the counts of the class sheets added up; the class sheets' empty rows take no part.
    EXPECT_EQ(g.formula(21, 5), QStringLiteral("='1'!E21+'2'!E21"));
    EXPECT_EQ(g.value(21, 5),
        CellValue::ofNumber(file->sheet(1).value(21, 5).number + file->sheet(2).value(21, 5).number));
    // Row 20 counts 90, 90 and 95 but not 70; the rate beside it divides by the four participants.
    EXPECT_EQ(g.value(20, 5), CellValue::ofNumber(3));
    EXPECT_DOUBLE_EQ(g.value(20, 3).number, 3.0 / 4);
    EXPECT_EQ(g.text(6, 1), QStringLiteral("年级参加考试人数"));
    EXPECT_EQ(g.text(23, 3), QStringLiteral("均分"));
    EXPECT_EQ(g.text(23, 7), QStringLiteral("总均分"));
    // One row per class: its average, on the percentage scale, and its rank.
    EXPECT_EQ(g.text(24, 1), QStringLiteral("初二"));
    EXPECT_EQ(g.value(25, 2), CellValue::ofNumber(2));
    EXPECT_EQ(g.formula(24, 3), QStringLiteral("='1'!C8"));
    // Class 1 has 90 + 90 + 70 = 250 for three students. Class 2 has 95 and therefore rank 1
    // below.
    EXPECT_DOUBLE_EQ(g.value(24, 3).number, 250.0 / 3);
    EXPECT_EQ(g.formula(25, 4), QStringLiteral("=C25*100/C$5"));
    EXPECT_EQ(g.value(25, 4), CellValue::ofNumber(95));
    EXPECT_EQ(g.value(24, 5), CellValue::ofNumber(2));
    EXPECT_EQ(g.value(25, 5), CellValue::ofNumber(1));
    EXPECT_EQ(g.formula(24, 7), QStringLiteral("='1'!G8"));
    // The sheet has rows 24 to 28 for a largest class of 5, but only two classes to list. The
    // three rows left must be emptied, or they would show results for classes that do not exist.
    for (int row = 26; row <= 28; ++row)
        for (int c = 1; c <= 10; ++c)
            EXPECT_TRUE(g.isEmpty(row, c)) << row << "," << c;
    // Columns F and J are the grade ranks of the two blocks. Rows of whole classes have no such
    // rank, so these columns are hidden by a width of 0.
    EXPECT_EQ(g.columnWidth(6), 0);
    EXPECT_EQ(g.columnWidth(10), 0);
    EXPECT_GT(g.columnWidth(5), 0);
    EXPECT_EQ(g.format(24, 3).numberFormat, QStringLiteral("0.0_ "));

    // One class: single terms, rank 1. More classes than the largest class size: nothing emptied below.
    Workbook one;
    addClassSheets(one, 1);
    // With a single class the sum has only one term and no plus sign.
    writeScoreSheets(one, request(1, { QStringLiteral("语文") }, 5), { typed({ "甲" }, { { 50 } }) });
    EXPECT_EQ(one.sheet(2).formula(6, 3), QStringLiteral("='1'!C6"));
    EXPECT_EQ(one.sheet(2).value(24, 5), CellValue::ofNumber(1));
    Workbook many;
    addClassSheets(many, 3);
    // The largest class has one student, which gives one student row, yet three classes need the
    // rows 24 to 26. The averages 50, 70 and 60 put class 3 in second place.
    writeScoreSheets(many, request(3, { QStringLiteral("语文") }, 1),
        { typed({ "甲" }, { { 50 } }), typed({ "乙" }, { { 70 } }), typed({ "丙" }, { { 60 } }) });
    const platform::Worksheet& m = many.sheet(4);
    EXPECT_EQ(m.value(26, 2), CellValue::ofNumber(3));
    EXPECT_EQ(m.value(26, 3), CellValue::ofNumber(60));
    EXPECT_EQ(m.value(26, 5), CellValue::ofNumber(2));
    // 70 and 60 are counted as passes, 50 is not.
    EXPECT_EQ(m.value(21, 5), CellValue::ofNumber(2));
}

TEST_F(ScoreComputationTest, FilledWorkbookIsComputedWithTheRowsLeftOutByTheZeroScoreMode)
{
    // Class 1: 甲 80/90, 乙 0/0, 丙 0/70; class 2: 丁 60/50. Columns: 语文 C-F, 数学 G-J, 总分 K-N.
    const auto file = filledFile(request(2, { QStringLiteral("语文"), QStringLiteral("数学") }, 3),
        { { { "甲", "乙", "丙" }, { { 80, 90 }, { 0, 0 }, { 0, 70 } } }, { { "丁" }, { { 60, 50 } } } });
    ASSERT_TRUE(file);
    // The user may have changed the title, and the computed workbook must carry this text over.
    file->sheet(1).setText(1, 1, QStringLiteral("初二（1)班第一次月考"));

    struct Case {
        int mode;
        bool chineseOf丙Kept, totalOf丙Kept;
        double poorChinese; // E22 of class 1: percentages <= 39 still counted
        double chineseCount; // C6 of class 1: the zeros take part in mode 0 only
        double class1Total; // the class's total average on the grade sheet
    };
    // In mode 0 the zeros take part. In mode 1 the 0 in 语文 drops out, but the total of 70 stays.
    // In mode 3 one 0 also removes the student's total, so class 1 averages 170 alone and not (170
    // + 70) / 2 = 120.
    const Case cases[]
        = { { 0, true, true, 1, 3, 120 }, { 1, false, true, 0, 1, 120 }, { 3, false, false, 0, 1, 170 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const auto out = computed(*file, c.mode);
        ASSERT_TRUE(out);
        const platform::Worksheet& s = out->sheet(1);
        EXPECT_EQ(s.text(1, 1), QStringLiteral("初二（1)班第一次月考"));
        // 乙, all 0: no percentage or class rank in any subject; scores, grade ranks and total stay.
        for (int col : { 4, 5, 8, 9 })
            EXPECT_TRUE(s.isEmpty(25, col)) << col;
        EXPECT_EQ(s.value(25, 3), CellValue::ofNumber(0));
        // The grade rank of 0 among 80, 0, 0, 60 when zeros take part; none when they do not.
        EXPECT_EQ(s.value(25, 6), c.mode == 0 ? CellValue::ofNumber(3) : CellValue::ofText(QString()));
        // A total of 0 is no total: empty, without percentage and ranks.
        EXPECT_TRUE(s.isEmpty(25, 11));
        // The cell looks empty because its formula yields an empty text; the formula itself must
        // still be there.
        EXPECT_FALSE(s.formula(25, 11).isEmpty());
        EXPECT_TRUE(s.isEmpty(25, 12));
        // 丙, a single 0.
        EXPECT_EQ(!s.isEmpty(26, 4), c.chineseOf丙Kept);
        EXPECT_EQ(!s.isEmpty(26, 5), c.chineseOf丙Kept);
        EXPECT_EQ(s.value(26, 8), CellValue::ofNumber(70));
        EXPECT_EQ(!s.isEmpty(26, 12), c.totalOf丙Kept);
        EXPECT_EQ(s.value(26, 11), c.totalOf丙Kept ? CellValue::ofNumber(70) : CellValue::ofText(QString()));
        // The participants and the average follow the mode.
        EXPECT_EQ(s.value(6, 3), CellValue::ofNumber(c.chineseCount));
        // The sum is 80 in every mode because the other two scores are 0. Only the divisor
        // changes: 80 / 3 with the zeros, 80 / 1 without.
        EXPECT_DOUBLE_EQ(s.value(8, 3).number, 80.0 / c.chineseCount);
        EXPECT_EQ(s.value(14, 3), CellValue::ofNumber(1)); // 80 to 89
        EXPECT_EQ(s.value(20, 5), CellValue::ofNumber(1));
        // Two students have 0 in 语文, but in mode 0 only one counts as poor: 乙 has no percentage,
        // so the count of percentages passes over that row.
        EXPECT_EQ(s.value(22, 5), CellValue::ofNumber(c.poorChinese));
        EXPECT_EQ(s.value(24, 5), CellValue::ofNumber(1));
        // The grade sheet: sums of the class sheets and the class rows.
        const platform::Worksheet& g = out->sheet(3);
        EXPECT_EQ(g.value(3, 2), CellValue::ofNumber(4));
        // 80 of class 1 and 60 of class 2; leaving out zeros cannot change a sum.
        EXPECT_EQ(g.value(7, 3), CellValue::ofNumber(140));
        EXPECT_EQ(g.value(22, 5), CellValue::ofNumber(c.poorChinese + 0));
        // The total block counts the students with a total, not the empty rows below them.
        EXPECT_EQ(g.value(24, 11), CellValue::ofNumber(c.class1Total));
        EXPECT_DOUBLE_EQ(g.value(25, 11).number, 110.0);
        // Class 2 averages 60 + 50 = 110, which is below both 120 and 170, so the ranks are the
        // same in all modes.
        EXPECT_EQ(g.value(24, 13), CellValue::ofNumber(1));
        EXPECT_EQ(g.value(25, 13), CellValue::ofNumber(2));
    }

    // A second run over the result gives the same values.
    const auto once = computed(*file, 1);
    // The computed workbook is itself the input here, so its layout must be readable again, and
    // cells showing an empty text must not come back as new scores.
    const auto twice = computed(*once, 1);
    ASSERT_TRUE(twice);
    for (int sheet = 1; sheet <= 3; ++sheet)
        for (int row = 1; row <= 27; ++row)
            for (int col = 1; col <= 14; ++col)
                EXPECT_EQ(twice->sheet(sheet).value(row, col), once->sheet(sheet).value(row, col))
                    << sheet << ":" << row << "," << col;
}

TEST_F(ScoreComputationTest, WorkbooksOfAnotherLayoutAreRefused)
{
    const auto file = filledFile(request(1, { QStringLiteral("语文") }, 2), { { { "甲" }, { { 80 } } } });
    ASSERT_TRUE(file);
    QString why;
    // The untouched file is accepted first, so each refusal below is due to the one change made by
    // its case.
    ASSERT_TRUE(readFilledScoreWorkbook(*file, &why));
    // The class sheet has two student rows but only one name, and only entered names are counted.
    EXPECT_EQ(readFilledScoreWorkbook(*file, &why)->namesEntered, 1);

    struct Case {
        const char* what;
        std::function<void(Workbook&)> spoil;
    };
    // D3 of the first class sheet gives the number of subjects: it must be a number, not 0, and
    // must agree with the blocks present, so 2 is refused for a sheet with one subject. Deleting
    // sheet 1 leaves the grade sheet without any class.
    const Case cases[] = {
        { "no grade sheet", [](Workbook& b) { b.renameSheet(2, QStringLiteral("汇总")); } },
        { "D3 a text", [](Workbook& b) { b.sheet(1).setText(3, 4, QStringLiteral("二")); } },
        { "D3 zero", [](Workbook& b) { b.sheet(1).setNumber(3, 4, 0); } },
        { "a subject missing", [](Workbook& b) { b.sheet(1).setNumber(3, 4, 2); } },
        { "one sheet", [](Workbook& b) { b.deleteSheet(1); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case changes its workbook, so each one gets a fresh copy from a file.
        const auto copy = saved(*file);
        c.spoil(*copy);
        // The reason is cleared so that a text left from the case before cannot satisfy the check.
        why.clear();
        EXPECT_FALSE(readFilledScoreWorkbook(*copy, &why));
        EXPECT_TRUE(why.contains(QStringLiteral("不是本软件生成的成绩表")));
    }
}

// The same workbook as the .xls reader gives it: the values of its sheets, no formula (and, with
// formulaValues false, not even the values the formulas had when the file was saved).
std::shared_ptr<Workbook> valuesOnly(const Workbook& book, bool formulaValues)
{
    // A new workbook already has its first sheet, which is only renamed; the others are added
    // behind it in the same order.
    auto copy = std::make_shared<Workbook>();
    for (int i = 1; i <= book.sheetCount(); ++i) {
        const platform::Worksheet& from = book.sheet(i);
        if (i > 1)
            copy->addSheet(i, from.name());
        else
            copy->renameSheet(i, from.name());
        // Cells are skipped if they are empty, and with formulaValues false also if they hold a
        // formula, so that only what was typed remains.
        const platform::CellRange used = from.usedRange();
        for (int r = 1; r <= used.lastRow; ++r)
            for (int c = 1; c <= used.lastColumn; ++c)
                if (!from.isEmpty(r, c) && (formulaValues || from.formula(r, c).isEmpty()))
                    copy->sheet(i).setValue(r, c, from.value(r, c));
    }
    return copy;
}

TEST_F(ScoreComputationTest, AWorkbookReadWithoutFormulasCountsItsRowsByTheirValues)
{
    const auto file = filledFile(request(2, { QStringLiteral("语文"), QStringLiteral("数学") }, 6),
        { { { "甲", "乙", "丙" }, { { 80, 70 }, { 90, 0 }, { 60, 65 } } }, { { "丁" }, { { 75, 85 } } } });
    ASSERT_TRUE(file);
    QString why;
    const std::optional<FilledScoreWorkbook> withFormulas = readFilledScoreWorkbook(*file, &why);
    ASSERT_TRUE(withFormulas) << why.toStdString();
    // With formulas the six prepared rows can be recognised, although no class has more than three
    // students.
    EXPECT_EQ(withFormulas->request.largestClassSize, 6);
    for (const bool formulaValues : { true, false }) {
        SCOPED_TRACE(formulaValues ? "formula cells keep their values" : "formula cells empty");
        const auto xls = valuesOnly(*file, formulaValues);
        why.clear();
        const std::optional<FilledScoreWorkbook> f = readFilledScoreWorkbook(*xls, &why);
        ASSERT_TRUE(f) << why.toStdString();
        // Without formulas only typed rows can be counted, and class 1 is the larger with three
        // students.
        EXPECT_EQ(f->request.largestClassSize, 3); // the largest class as typed
        EXPECT_EQ(f->request.subjects, withFormulas->request.subjects);
        EXPECT_EQ(f->request.thresholds, withFormulas->request.thresholds);
        EXPECT_EQ(f->namesEntered, 4);
        ASSERT_EQ(f->classes.size(), 2u);
        // Class 2 has one student, so its second and third rows are compared as blanks. Both
        // readings must therefore hold entries up to the largest class; at() would throw if one
        // were shorter.
        for (size_t c = 0; c < 2; ++c)
            for (size_t r = 0; r < 3; ++r) {
                EXPECT_EQ(f->classes[c].names.at(r), withFormulas->classes[c].names.at(r)) << c << "," << r;
                EXPECT_EQ(f->classes[c].scores.at(r), withFormulas->classes[c].scores.at(r)) << c << "," << r;
            }
        // The statistics come out as those of the workbook with its formulas.
        const auto fromXls = computed(*xls, 1);
        const auto fromXlsx = computed(*file, 1);
        ASSERT_TRUE(fromXls && fromXlsx);
        // Only the summary rows 3 to 22 are compared. Below them the two workbooks differ in
        // length, one having three student rows per class and the other six.
        for (int sheet = 1; sheet <= 3; ++sheet)
            for (int row = 3; row <= 22; ++row)
                for (int col = 2; col <= 14; ++col)
                    EXPECT_EQ(fromXls->sheet(sheet).value(row, col), fromXlsx->sheet(sheet).value(row, col))
                        << sheet << ":" << row << "," << col;
    }
    // A workbook without formulas and without any student is still no score workbook to compute.
    const auto empty = filledFile(request(1, { QStringLiteral("语文") }, 3), { { {}, {} } });
    why.clear();
    EXPECT_FALSE(readFilledScoreWorkbook(*valuesOnly(*empty, false), &why));
    EXPECT_TRUE(why.contains(QStringLiteral("不是本软件生成的成绩表"))) << why.toStdString();
}

TEST_F(ScoreComputationTest, RanksCountTheScoresAboveAndTiesShareTheirRank)
{
    const CellValue none = CellValue::ofText(QString());
    for (const int mode : { 0, 1 }) {
        SCOPED_TRACE(mode);
        Workbook book;
        addClassSheets(book, 2);
        ScoreBuildRequest r = request(2, { QStringLiteral("语文") }, 6);
        // The sheets are written directly here, without computed(), so the mode has to travel in
        // the request.
        r.zeroScoreMode = mode;
        writeScoreSheets(book, r,
            { typed({ "甲", "乙", "丙", "丁", "戊" }, { { 90 }, { 90 }, { 70 }, { 0 }, { -5 } }),
                typed({ "己", "庚" }, { { 95 }, { 70 } }) });
        // 丁's 0 ranks only when zeros take part; empty rows never rank.
        const CellValue zeroClass = mode == 0 ? CellValue::ofNumber(4) : none;
        const CellValue zeroGrade = mode == 0 ? CellValue::ofNumber(6) : none;
        // After a tie the next rank is skipped: 90, 90, 70 get 1, 1, 3. The score -5 has ranks 5
        // and 7 in both modes, so a 0 without a rank of its own still counts as a score above it.
        // Row 29 is the sixth, unfilled row of class 1.
        struct {
            int sheet, row;
            CellValue classRank, gradeRank;
        } cases[] = {
            { 1, 24, CellValue::ofNumber(1), CellValue::ofNumber(2) },
            { 1, 25, CellValue::ofNumber(1), CellValue::ofNumber(2) },
            { 1, 26, CellValue::ofNumber(3), CellValue::ofNumber(4) },
            { 1, 27, zeroClass, zeroGrade },
            { 1, 28, CellValue::ofNumber(5), CellValue::ofNumber(7) },
            { 1, 29, none, none },
            { 2, 24, CellValue::ofNumber(1), CellValue::ofNumber(1) },
            { 2, 25, CellValue::ofNumber(2), CellValue::ofNumber(4) },
            { 2, 26, none, none },
        };
        for (const auto& c : cases) {
            // The trace number joins sheet and row, so 129 means sheet 1, row 29.
            SCOPED_TRACE(c.sheet * 100 + c.row);
            EXPECT_EQ(book.sheet(c.sheet).value(c.row, ScoreLayout::classRankColumn(1)), c.classRank);
            EXPECT_EQ(book.sheet(c.sheet).value(c.row, ScoreLayout::gradeRankColumn(1)), c.gradeRank);
        }
    }
}

TEST_F(ScoreComputationTest, CountsBeyondTheWindowsAreRefusedWithTheirBound)
{
    const auto file = filledFile(request(1, { QStringLiteral("语文") }, 2), { { { "甲" }, { { 80 } } } });
    ASSERT_TRUE(file);
    struct Case {
        const char* why;
        std::function<void(Workbook&)> spoil;
    };
    // The subject counts are one just over the bound and one far over it. The percentage
    // thresholds are read from the labels in column A; one has too many digits for a 32-bit
    // integer and the other, 5, is below 10.
    const Case cases[] = {
        { "所选的成绩表有99个班级工作表，一个年级最多98个班，无法计算！",
            [](Workbook& b) {
                // The file has one class, so adding positions 2 to 99 makes 99 class sheets and
                // pushes the grade sheet to position 100.
                for (int i = 2; i <= 99; ++i)
                    b.addSheet(i, QString::number(i));
            } },
        { "科目数（第1个工作表的D3格）为31，科目数最多30个",
            [](Workbook& b) { b.sheet(1).setNumber(3, 4, 31); } },
        { "科目数（第1个工作表的D3格）为1000，科目数最多30个",
            [](Workbook& b) { b.sheet(1).setNumber(3, 4, 1000); } },
        { "A20格“优分率（>=百分制99999999999）”里的百分制标准不是10到99之间的整数",
            [](Workbook& b) { b.sheet(1).setText(20, 1, QStringLiteral("优分率（>=百分制99999999999）")); } },
        { "A22格“差分率（<=百分制5）”里的百分制标准不是10到99之间的整数",
            [](Workbook& b) { b.sheet(1).setText(22, 1, QStringLiteral("差分率（<=百分制5）")); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const auto copy = saved(*file);
        c.spoil(*copy);
        QString why;
        EXPECT_FALSE(readFilledScoreWorkbook(*copy, &why));
        EXPECT_TRUE(why.contains(QString::fromUtf8(c.why))) << why.toStdString();
    }

    // One grade-rank formula far below the student rows makes no class longer.
    const auto far = saved(*file);
    // The two student rows are 24 and 25. If the last rank formula in the column decided the size,
    // this one in row 2033 would make a class of 2010 rows.
    far->sheet(1).setFormula(
        2033, ScoreLayout::gradeRankColumn(1), QStringLiteral("=1"), CellValue::ofNumber(1));
    QString why;
    const std::optional<FilledScoreWorkbook> f = readFilledScoreWorkbook(*far, &why);
    ASSERT_TRUE(f) << why.toStdString();
    EXPECT_EQ(f->request.largestClassSize, 2);
    EXPECT_EQ(f->classes[0].scores.size(), 2U);
}

} // namespace

TEST_F(ScoreComputationTest, FormulasCountTheStudentsOnlyAndLeaveZerosOutAsTheOptionSays)
{
    // Class 1: ten students in a sheet of 40 rows, six subjects, totals adding up to 5922; 语文 holds one 0
    // (its ten scores add up to 620). Class 2: three students.
    const QStringList subjects = { QStringLiteral("语文"), QStringLiteral("数学"), QStringLiteral("外语"),
        QStringLiteral("物理"), QStringLiteral("化学"), QStringLiteral("生物") };
    // The first student's total, 519, is the lowest and the last one's, 612, the highest. The ten
    // totals average 592.2.
    const std::vector<std::vector<double>> first = { { 0, 120, 124, 110, 85, 80 },
        { 55, 121, 123, 111, 86, 82 }, { 60, 122, 122, 112, 87, 84 }, { 65, 123, 121, 110, 88, 86 },
        { 70, 124, 120, 111, 89, 88 }, { 72, 125, 119, 112, 90, 90 }, { 74, 126, 113, 110, 91, 92 },
        { 75, 127, 108, 111, 92, 94 }, { 74, 128, 107, 112, 93, 96 }, { 75, 129, 106, 110, 94, 98 } };
    const std::vector<std::vector<double>> second
        = { { 80, 130, 120, 100, 90, 95 }, { 90, 140, 110, 105, 92, 97 }, { 70, 100, 100, 90, 80, 85 } };
    QStringList names1, names2;
    for (int i = 1; i <= 10; ++i)
        names1 << QStringLiteral("学生%1").arg(i);
    names2 << QStringLiteral("甲") << QStringLiteral("乙") << QStringLiteral("丙");
    // Forty rows per class are rows 24 to 63. Class 1 fills only 24 to 33, so a formula that
    // counted empty rows would give wrong numbers.
    const auto file = filledFile(request(2, subjects, 40), { { names1, first }, { names2, second } });
    ASSERT_TRUE(file);
    // The total is laid out like one more subject, so after six subjects it is block 7.
    const int total = ScoreLayout::scoreColumn(7), chinese = ScoreLayout::scoreColumn(1);

    struct Case {
        int mode;
        double chineseCount, chineseLowest, gradeChineseCount;
        bool zeroRanked;
    };
    // The grade counts are those of class 1 plus the three students of class 2, none of whom has a
    // 0: 9 + 3 = 12 and 10 + 3 = 13.
    for (const Case& c : { Case { 1, 9, 55, 12, false }, Case { 0, 10, 0, 13, true } }) {
        SCOPED_TRACE(c.mode);
        const auto out = computed(*file, c.mode);
        ASSERT_TRUE(out);
        // The evaluator works the formulas out itself, so the checks do not merely read back the
        // values stored beside them.
        formulatest::Evaluator ev(*out);
        // The total block: the ten students, not the forty rows.
        EXPECT_EQ(ev.cell(1, 6, total).n, 10);
        EXPECT_NEAR(ev.cell(1, 7, total).n, 5922, 1e-9);
        EXPECT_NEAR(ev.cell(1, 8, total).n, 592.2, 1e-9);
        EXPECT_EQ(ev.cell(1, 10, total).n, 612);
        EXPECT_EQ(ev.cell(1, 11, total).n, 519);
        EXPECT_EQ(ev.cell(1, 22, ScoreLayout::classRankColumn(7)).n, 0); // no empty row is "poor"
        EXPECT_EQ(ev.cell(1, 22, total).n, 0);
        EXPECT_EQ(ev.cell(1, 40, total).kind, formulatest::Val::Text); // an empty row has no total
        EXPECT_EQ(ev.cell(3, 6, total).n, 13);
        // 语文 with its 0: left out (count 9, average 620 / 9, lowest 55, no ranks) or kept.
        EXPECT_EQ(ev.cell(1, 6, chinese).n, c.chineseCount);
        EXPECT_NEAR(ev.cell(1, 8, chinese).n, 620 / c.chineseCount, 1e-9);
        EXPECT_EQ(ev.cell(1, 11, chinese).n, c.chineseLowest);
        EXPECT_EQ(ev.cell(3, 6, chinese).n, c.gradeChineseCount);
        // The lowest score of class 2 is 70, so the grade's lowest comes from class 1 in both
        // modes.
        EXPECT_EQ(ev.cell(3, 11, chinese).n, c.chineseLowest);
        const formulatest::Val classRank = ev.cell(1, 24, ScoreLayout::classRankColumn(1));
        const formulatest::Val gradeRank = ev.cell(1, 24, ScoreLayout::gradeRankColumn(1));
        EXPECT_EQ(classRank.kind == formulatest::Val::Num, c.zeroRanked);
        EXPECT_EQ(gradeRank.kind == formulatest::Val::Num, c.zeroRanked);
        if (c.zeroRanked) {
            // The 0 is the lowest of all, so when ranked it comes last: 10th of ten in the class
            // and 13th of thirteen in the grade.
            EXPECT_EQ(classRank.n, 10);
            EXPECT_EQ(gradeRank.n, 13);
        }
        // What the file holds beside each formula is what the formula gives.
        for (int sheet : { 1, 2, 3 })
            for (int row = 3; row <= 64; ++row)
                for (int column = 2; column <= ScoreLayout::gradeRankColumn(7); ++column) {
                    const platform::Worksheet& s = out->sheet(sheet);
                    // Typed cells have nothing to compare with; only cells with a formula are
                    // checked.
                    if (s.formula(row, column).isEmpty())
                        continue;
                    const CellValue stored = s.value(row, column);
                    const formulatest::Val v = ev.cell(sheet, row, column);
                    const QString where = QStringLiteral("%1!%2 %3")
                                              .arg(sheet)
                                              .arg(platform::columnLetters(column) + QString::number(row),
                                                  s.formula(row, column));
                    // Numbers may differ by rounding in the last digits. Errors must match in
                    // their text, and any other result must be an empty text on both sides.
                    if (v.kind == formulatest::Val::Num)
                        EXPECT_NEAR(stored.number, v.n, 1e-9) << where.toStdString();
                    else if (v.kind == formulatest::Val::Err)
                        EXPECT_EQ(stored.text, v.s) << where.toStdString();
                    else
                        EXPECT_TRUE(stored.isEmpty() && v.s.isEmpty()) << where.toStdString();
                }
    }
}
