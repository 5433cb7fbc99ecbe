// The grade student table: the blank and the simulated table, their questions, the formats of the
// student and statistics tables, and the sorts of student rows. Tables are saved and read back.
#include "StudentsTest.h"

#include "core/Model.h"
#include "platform/Workbook.h"
#include "platform/XlsxWriter.h"
#include "students/GradeTable.h"
#include "students/PlacementValues.h"

#include <QSet>

using namespace students;
using platform::CellRange;
using platform::CellValue;
using platform::Workbook;

namespace {

// Shared fixture for the table tests; path, readBack and the scripted dialogs come from
// StudentsTest. A test of a saved table fills sheet 1, passes the book through roundTrip and
// checks the copy it gets back, so the checks cover what the file keeps and not just what the
// writer left in memory.
class GradeTableTest : public studentstest::StudentsTest {
protected:
    // Saves the book into the temporary folder and reads it back.
    std::shared_ptr<Workbook> roundTrip(const Workbook& book, const QString& name)
    {
        const QString file = path(name);
        // A failed save is recorded but does not stop the function, which still goes on to read
        // the file. Callers therefore test the returned pointer with ASSERT_TRUE before they use
        // it.
        EXPECT_TRUE(platform::saveXlsx(book, file).ok);
        return readBack(file);
    }
};

TEST_F(GradeTableTest, BlankTableHoldsTheHeaderBlockAndOneRowPerStudent)
{
    Workbook book;
    writeBlankTable(book.sheet(1), QStringLiteral("高一"), 12, 600);
    const auto back = roundTrip(book, QStringLiteral("blank.xlsx"));
    ASSERT_TRUE(back);
    const platform::Worksheet& s = back->sheet(1);
    EXPECT_EQ(s.text(1, 4), QStringLiteral("高一年级学生表"));
    EXPECT_EQ(s.text(2, 1), QStringLiteral("“班级”和“班内序号”两列不填，请修改性别。"));
    EXPECT_EQ(s.text(3, 1), QStringLiteral("班数"));
    EXPECT_EQ(s.value(3, 2), CellValue::ofNumber(12));
    EXPECT_EQ(s.text(3, 5), QStringLiteral("人数"));
    EXPECT_EQ(s.value(3, 6), CellValue::ofNumber(600));
    const QStringList headings = { QStringLiteral("级内序号"), QStringLiteral("班级"),
        QStringLiteral("班内序号"), QStringLiteral("学号"), QStringLiteral("姓名"), QStringLiteral("性别"),
        QStringLiteral("成绩") };
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(s.text(4, c), headings.at(c - 1)) << c;
    // Student k stands in row k + 4, because rows 1 to 4 hold the header block: student 1 is in
    // row 5 and student 600 in row 604. The first two, a middle one and the last are sampled.
    for (int k : { 1, 2, 300, 600 }) {
        EXPECT_EQ(s.value(k + 4, 1), CellValue::ofNumber(k));
        EXPECT_EQ(s.text(k + 4, 6), QStringLiteral("男"));
        for (int c : { 2, 3, 4, 5, 7 })
            EXPECT_TRUE(s.isEmpty(k + 4, c)) << k << "," << c;
    }
    // Row 605 is the first one after student 600; a serial here would mean one row too many.
    EXPECT_TRUE(s.isEmpty(605, 1));
    // The text format of the student number column reaches past the last student. Row 700 is
    // blank, yet a number typed there later is kept as text, leading zeros included.
    EXPECT_EQ(s.format(700, 4).numberFormat, QStringLiteral("@"));
    // The file keeps widths to whole pixels.
    EXPECT_NEAR(s.columnWidth(1), 5.25, 0.05);
    EXPECT_NEAR(s.columnWidth(4), 16.88, 0.05);
    for (int c = 5; c <= 7; ++c)
        EXPECT_NEAR(s.columnWidth(c), 6, 0.05);
    const int white = platform::excelPaletteColor(2);
    for (int c : { 1, 7, 14 })
        EXPECT_EQ(s.format(3, c).fill, white) << c;
    EXPECT_NE(s.format(4, 1).fill, white);
    EXPECT_EQ(s.format(4, 7).border(platform::BorderIndex::Top).style, platform::LineStyle::Double);
    EXPECT_EQ(s.format(4, 7).border(platform::BorderIndex::Bottom).style, platform::LineStyle::Double);
    // The double frame belongs to the seven table columns, so column 8 must carry no line.
    EXPECT_EQ(s.format(4, 8).border(platform::BorderIndex::Top).style, platform::LineStyle::None);
}

TEST_F(GradeTableTest, BlankTableOfNoStudentsIsTheHeaderOnly)
{
    Workbook book;
    writeBlankTable(book.sheet(1), QString(), 3, 0);
    const auto back = roundTrip(book, QStringLiteral("empty.xlsx"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->sheet(1).text(1, 4), QStringLiteral("年级学生表"));
    EXPECT_EQ(back->sheet(1).text(4, 1), QStringLiteral("级内序号"));
    EXPECT_EQ(back->sheet(1).usedRange().lastRow, 4);
}

TEST_F(GradeTableTest, SimulatedTableHasUniqueNamesScoresWithinTheBoundsAndNoClasses)
{
    Workbook book;
    // The fixed seed repeats the same draws on each run, so the statistical bounds below cannot
    // fail by chance from one run to the next.
    platform::RandomGenerator random(7);
    writeSimulatedTable(book.sheet(1), SimulatedTableAnswers {}, random);
    const auto back = roundTrip(book, QStringLiteral("simulated.xlsx"));
    ASSERT_TRUE(back);
    const platform::Worksheet& s = back->sheet(1);
    EXPECT_EQ(s.text(1, 4), QStringLiteral("模拟年级学生表"));
    EXPECT_EQ(s.text(2, 4), QStringLiteral("“班级”和“班内序号”两列不填。"));
    EXPECT_EQ(s.value(3, 2), CellValue::ofNumber(12));
    EXPECT_EQ(s.value(3, 6), CellValue::ofNumber(600));
    QSet<QString> names;
    int blanks = 0, boys = 0;
    // Rows 5 to 604 are the 600 students that the default answers ask for.
    for (int row = 5; row <= 604; ++row) {
        const QString name = s.text(row, 5);
        // This has to stop the test on failure, since the second character is read below and a
        // shorter name would be indexed out of range.
        ASSERT_EQ(name.size(), 3) << row;
        EXPECT_FALSE(name.endsWith(QStringLiteral("晶")));
        names.insert(name);
        // A name without a middle character is padded with the ideographic space U+3000, which
        // keeps names three characters long. The comparison adds 1 for such a name and 0
        // otherwise.
        blanks += name.at(1) == QChar(0x3000);
        const QString gender = s.text(row, 6);
        EXPECT_TRUE(gender == QStringLiteral("男") || gender == QStringLiteral("女"));
        boys += gender == QStringLiteral("男");
        const CellValue score = s.value(row, 7);
        ASSERT_EQ(score.type, CellValue::Type::Number);
        EXPECT_GE(score.number, 300);
        EXPECT_LE(score.number, 600);
        // Equality with its own floor shows that the score is a whole number.
        EXPECT_EQ(score.number, std::floor(score.number));
        for (int c : { 2, 3, 4 })
            EXPECT_TRUE(s.isEmpty(row, c));
    }
    EXPECT_TRUE(s.isEmpty(605, 1));
    // The set drops duplicates, so it reaches 600 only if no two students share a name.
    EXPECT_EQ(names.size(), 600);
    EXPECT_GT(blanks, 30); // about one in ten
    EXPECT_LT(blanks, 95);
    // Half of 600 is 300; the bounds allow 60 to either side.
    EXPECT_GT(boys, 240);
    EXPECT_LT(boys, 360);
}

TEST_F(GradeTableTest, SimulatedNamesFollowTheSeed)
{
    // Generators a and b share a seed and must give the same names in the same order. Each list
    // draws from its own generator, so the three sequences do not disturb one another.
    platform::RandomGenerator a(1), b(1), c(2);
    QStringList fromA, fromB, fromC;
    for (int i = 0; i < 20; ++i) {
        fromA << drawSimulatedName(a);
        fromB << drawSimulatedName(b);
        fromC << drawSimulatedName(c);
    }
    EXPECT_EQ(fromA, fromB);
    EXPECT_NE(fromA, fromC);
}

TEST_F(GradeTableTest, SimulatedTableQuestionsRefuseWhatCannotMakeATable)
{
    struct Case {
        QStringList answers;
        const char* message; // fragment; empty when the answers are accepted
    };
    // A refused case lists answers just up to the question where the asking ends. The reversed
    // bounds 600 and 300 come with four answers, because that check is made after the last
    // question and not right after the second.
    const Case cases[] = {
        { { "300", "600", "12", "600" }, "" },
        { { "" }, "没有回答“模拟学生分数的下限是多少分？”" },
        { { "300", "600", "" }, "没有回答“模拟年级班数是多少？”" },
        { { "300", "很多" }, "不是数" },
        { { "600", "300", "12", "600" }, "分数的下限600大于上限300" },
        { { "300", "600", "12", "50001" }, "不能超过50000" },
        { { "300", "600", "0", "600" }, "班数至少为1" },
    };
    for (const Case& c : cases) {
        // Prompts of the previous case are dropped, so that the count of four and the first title
        // checked below belong to this case alone.
        dialogs->prompts.clear();
        for (const QString& a : c.answers)
            dialogs->answerInput(a);
        const auto answers = askSimulatedTableAnswers();
        // Unused answers would mean that the questions ended earlier than the case expects.
        EXPECT_TRUE(dialogs->allAnswersUsed()) << c.answers.join(',').toStdString();
        if (QString::fromUtf8(c.message).isEmpty()) {
            // The answers are dereferenced next, so a missing result must end the test here.
            ASSERT_TRUE(answers);
            EXPECT_EQ(answers->lowestScore, 300);
            EXPECT_EQ(answers->highestScore, 600);
            EXPECT_EQ(answers->classCount, 12);
            EXPECT_EQ(answers->studentCount, 600);
            EXPECT_EQ(dialogs->prompts.size(), 4u);
            EXPECT_EQ(dialogs->prompts.front().title, QStringLiteral("请回答"));
        } else {
            EXPECT_FALSE(answers) << c.message;
            EXPECT_TRUE(dialogs->saw(QString::fromUtf8(c.message)))
                << dialogs->texts().join('\n').toStdString();
        }
    }
}

TEST_F(GradeTableTest, StatisticsFrameCoversTheColumnsOfTheMode)
{
    struct Case {
        int mode;
        int lastColumn;
        bool keyLine;
    };
    const Case cases[]
        = { { 0, 10, false }, { 1, 12, false }, { 2, 14, false }, { 3, 14, false }, { 4, 14, true } };
    for (const Case& c : cases) {
        Workbook book;
        platform::Worksheet& s = book.sheet(1);
        // Twelve classes fill rows 5 to 16 and the grade row is 5 + 12 = 17. The key line adds two
        // more rows, which moves the bottom of the frame to row 19.
        formatStatisticsTable(s, c.mode, 12, c.keyLine);
        EXPECT_EQ(
            s.format(4, c.lastColumn).border(platform::BorderIndex::Top).style, platform::LineStyle::Double);
        EXPECT_EQ(
            s.format(4, c.lastColumn + 1).border(platform::BorderIndex::Top).style, platform::LineStyle::None)
            << c.mode;
        // Column 8 is the gap between the student table, which ends at column 7, and the
        // statistics, which start at column 9.
        EXPECT_EQ(s.format(4, 8).border(platform::BorderIndex::Top).style, platform::LineStyle::None);
        const platform::Border grade = s.format(17, 9).border(platform::BorderIndex::Top);
        EXPECT_EQ(grade.style, platform::LineStyle::Continuous);
        EXPECT_EQ(grade.weight, platform::BorderWeight::Thick);
        const int lastRow = c.keyLine ? 19 : 17;
        EXPECT_EQ(s.format(lastRow, c.lastColumn).border(platform::BorderIndex::Bottom).style,
            platform::LineStyle::Double)
            << c.mode;
        // The comparison works both ways: columns 11 and 12 must both be hidden in mode 2, and
        // must not both be hidden in another mode.
        EXPECT_EQ(s.columnWidth(11) == 0 && s.columnWidth(12) == 0, c.mode == 2) << c.mode;
    }
}

TEST_F(GradeTableTest, RowsSortByClassThenScoreAndKeepTheirOrderOnEqualKeys)
{
    Workbook book;
    platform::Worksheet& s = book.sheet(1);
    // serial, class, score
    const int rows[][3]
        = { { 1, 2, 500 }, { 2, 1, 480 }, { 3, 2, 520 }, { 4, 1, 480 }, { 5, 10, 600 }, { 6, 1, 90 } };
    // The input is chosen to expose a comparison of text: as text, class 10 would come before
    // class 2, and score 90 would count as higher than 480.
    int r = 5;
    for (const auto& row : rows) {
        s.setNumber(r, 1, row[0]);
        s.setNumber(r, 2, row[1]);
        s.setText(r, 5, QStringLiteral("学生%1").arg(row[0]));
        s.setNumber(r, 7, row[2]);
        ++r;
    }
    // As the placement takes the rows and the grade sheet gets them back.
    std::vector<StudentRecord> records = readStudentRows(s, 5, 10);
    sortByClassThenScore(records);
    writeStudentRows(s, 5, records);
    QList<int> serials;
    for (int row = 5; row <= 10; ++row) {
        serials << int(s.value(row, 1).number);
        // The name was built from the serial, so this shows that a row moves as a whole and its
        // cells are not mixed with those of another student.
        EXPECT_EQ(s.text(row, 5), QStringLiteral("学生%1").arg(serials.last()));
    }
    // Class 1 gives 2, 4, 6 with scores 480, 480, 90; class 2 gives 3, 1 with 520, 500; class 10
    // gives 5. Serials 2 and 4 tie on both keys and keep their input order, which needs a stable
    // sort.
    EXPECT_EQ(serials, (QList<int> { 2, 4, 6, 3, 1, 5 }));
}

TEST_F(GradeTableTest, GenderSortPutsBoysFirstAndKeepsScoreOrder)
{
    std::vector<StudentRecord> rows(4);
    const char* genders[] = { "女", "男", "女", "男" };
    const double scores[] = { 90, 80, 95, 85 };
    for (int i = 0; i < 4; ++i) {
        rows[size_t(i)].cell(kGenderColumn) = CellValue::ofText(QString::fromUtf8(genders[i]));
        rows[size_t(i)].cell(kScoreColumn) = CellValue::ofNumber(scores[i]);
    }
    // The lambda captures the rows by reference, so each call reports the order at that moment.
    auto order = [&rows] {
        QList<double> s;
        for (const auto& r : rows)
            s << r.score();
        return s;
    };
    sortByGender(rows);
    // Sorting by gender alone leaves the input order within a gender: boys 80, 85, then girls 90,
    // 95. The second sort also puts higher scores first, giving 85, 80 and 95, 90.
    EXPECT_EQ(order(), (QList<double> { 80, 85, 90, 95 }));
    sortByGenderThenScore(rows);
    EXPECT_EQ(order(), (QList<double> { 85, 80, 95, 90 }));
}

TEST(KeyClassBoxTest, SetsKeySizesOrTheLowestScoreFromTwoCharactersOn)
{
    PlacementValues v;
    v.mKeyClassCount = 2;
    // One character is ignored, so a size being typed does not take effect after its first digit.
    // The last argument chooses the target: true for the key class size, false for the lowest
    // score.
    applyKeyClassBox(v, QStringLiteral("8"), true);
    EXPECT_EQ(v.mClassCounts[1][0], 0);
    EXPECT_EQ(v.mKeyCounts[0], 0);
    applyKeyClassBox(v, QStringLiteral("45"), true);
    EXPECT_EQ(v.mClassCounts[1][0], 45);
    EXPECT_EQ(v.mClassCounts[2][0], 45);
    EXPECT_EQ(v.mClassCounts[3][0], 0);
    // Two key classes of 45 make 90; class 3 is not a key class and stays at 0.
    EXPECT_EQ(v.mKeyCounts[0], 90);

    // Without a key class count there is no class to give the size to, so the same text changes
    // nothing.
    PlacementValues before;
    applyKeyClassBox(before, QStringLiteral("45"), true);
    EXPECT_EQ(before.mClassCounts[1][0], 0);
    EXPECT_EQ(before.mKeyCounts[0], 0);

    PlacementValues score;
    applyKeyClassBox(score, QStringLiteral("52"), false);
    EXPECT_EQ(score.mKeyMinimumScore, 52);
    // Typing on from 52 to 520 replaces the earlier value, and the key class sizes are not
    // touched.
    applyKeyClassBox(score, QStringLiteral("520"), false);
    EXPECT_EQ(score.mKeyMinimumScore, 520);
    EXPECT_EQ(score.mKeyCounts[0], 0);
}

} // namespace
