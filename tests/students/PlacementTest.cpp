// The placement engine over placedStudent records: targets, the five modes, the serpentine dealing, the
// random renumbering, the key classes and the refusals.
#include "StudentsTest.h"

#include "core/Model.h"
#include "platform/Workbook.h"
#include "platform/XlsxWriter.h"
#include "students/GradeTable.h"
#include "students/Placement.h"

#include <QSet>
#include <map>

using namespace students;
using platform::CellValue;

namespace {

// One placedStudent: serial number, name, gender and score (no score when negative).
StudentRecord placedStudent(int serial, const QString& gender, double score)
{
    // The class is not set here, so a new student belongs to no class, which the refusal test
    // reads back as class number 0.
    StudentRecord r;
    r.cell(kSerialColumn) = CellValue::ofNumber(serial);
    // The serial is padded to four digits, so 7 gives S0007. The random mode test rebuilds the
    // same text from the serial to see that a row stayed whole.
    r.cell(kStudentNumberColumn)
        = CellValue::ofText(QStringLiteral("S%1").arg(serial, 4, 10, QLatin1Char('0')));
    r.cell(kNameColumn) = CellValue::ofText(QStringLiteral("学生%1").arg(serial));
    if (!gender.isEmpty())
        r.cell(kGenderColumn) = CellValue::ofText(gender);
    // A score of 0 is written as a real 0, while a negative number leaves the cell empty, which is
    // how the tests make a student without a score.
    if (score >= 0)
        r.cell(kScoreColumn) = CellValue::ofNumber(score);
    return r;
}

// The usual path is grade() for the students, make() for the placement, then computeTargets()
// before placeStudents(). Targets are read back from the fixture's values and classes from the
// placement's own rows. Tests of a single step call Tbj or Sjjhbh directly.
class PlacementTest : public studentstest::StudentsTest {
protected:
    // The placement writes its results into this object, so the tests read targets here after
    // computeTargets(). make() resets three fields only; whatever else a placement stored stays
    // for the next one in the same test.
    PlacementValues values;
    // Built from a fixed number, so the tests do not depend on the clock. A test that compares two
    // runs must seed it again before each.
    platform::RandomGenerator random { 99 };

    // A placement of the students (sorted by class and score, as read) in c classes and the mode.
    Placement make(std::vector<StudentRecord> students, int classes, int mode)
    {
        values.mClassCount = classes;
        values.mPlacementMode = mode;
        // The size must be taken before the vector is moved into the placement below, since
        // afterwards it would no longer hold the students.
        values.mGradeCounts[0] = int(students.size());
        Placement p(values, random);
        p.rows = std::move(students);
        // The rows need their final order before anything is dealt, because dealing goes down the
        // rows. The students have no class yet, so here the score alone decides.
        sortByClassThenScore(p.rows);
        p.countGenders();
        return p;
    }

    // n students, the first `boys` boys, scores from high down (distinct unless given).
    static std::vector<StudentRecord> grade(int n, int boys, const std::function<double(int)>& scoreOf = {})
    {
        // By default serial 1 scores 999, serial 2 scores 998 and so on, so a serial is also the
        // student's rank. Several tests rely on this when they compare serials with places.
        std::vector<StudentRecord> s;
        for (int i = 1; i <= n; ++i)
            s.push_back(placedStudent(
                i, i <= boys ? QStringLiteral("男") : QStringLiteral("女"), scoreOf ? scoreOf(i) : 1000 - i));
        return s;
    }

    static std::map<int, int> classBySerial(const Placement& p)
    {
        // Placing reorders the rows, so results are keyed by serial to stay comparable. Serials
        // must be distinct, as a repeated one would overwrite the earlier entry.
        std::map<int, int> m;
        for (const StudentRecord& r : p.rows)
            m[int(r.cell(kSerialColumn).number)] = r.classNumber();
        return m;
    }
};

TEST_F(PlacementTest, TargetsShareTheRemainderFromTheFirstClass)
{
    // 602 students in 12 classes are 50 each with 2 left over, and 301 of either gender are 25
    // each with 1 left over.
    Placement p = make(grade(602, 301), 12, ScoreGenderMode);
    ASSERT_TRUE(p.computeTargets({}));
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(values.mClassCounts[size_t(i)][0], i <= 2 ? 51 : 50) << i;
        // The spare boy goes to class 1 and the spare girl to class 2, not both to class 1. Only
        // so do the genders add up to the class totals: 26 + 25 = 51 and 25 + 26 = 51.
        EXPECT_EQ(values.mClassCounts[size_t(i)][1], i == 1 ? 26 : 25) << i;
        EXPECT_EQ(values.mClassCounts[size_t(i)][2], i == 2 ? 26 : 25) << i;
    }
    // The last column is compared with idealAverage() itself, so this line checks the layout of
    // the row; the number is checked below.
    EXPECT_EQ(p.gridRow(1), (QStringList { "1", "51", "26", "25", QString::number(p.idealAverage(1)) }));
    // Scores 999 down to 398: the average 698.5 rounds up.
    EXPECT_EQ(p.idealAverage(5), 699);
}

TEST_F(PlacementTest, ScoreModeDealsTheClassesDownwardAndBlocksFollowTheDealtRows)
{
    Placement p = make(grade(12, 6), 5, ScoreMode);
    ASSERT_TRUE(p.computeTargets({}));
    ASSERT_TRUE(p.placeStudents());
    const std::map<int, int> classes = classBySerial(p);
    // This mode starts again at class 5 after class 1 and does not turn round, so ranks 5 and 6 go
    // to classes 1 and 5.
    const int expected[] = { 5, 4, 3, 2, 1, 5, 4, 3, 2, 1, 5, 4 };
    for (int serial = 1; serial <= 12; ++serial)
        EXPECT_EQ(classes.at(serial), expected[serial - 1]) << serial;
    // Twelve students in five classes leave two over. They fall to classes 5 and 4, where the
    // dealing starts, and not to the first classes as in the targets of the test above.
    const int sizes[] = { 2, 2, 2, 3, 3 };
    int first = 5;
    for (int i = 1; i <= 5; ++i) {
        // Both ends of a block are sheet rows and belong to it. With the first student in row 5,
        // the blocks are 5-6, 7-8, 9-10, 11-13 and 14-16.
        EXPECT_EQ(p.mClassRows[size_t(i)][0], first) << i;
        EXPECT_EQ(p.mClassRows[size_t(i)][1], first + sizes[i - 1] - 1) << i;
        // Sheet row r is element r - 5 of the rows, which must by now be grouped by class.
        for (int r = p.mClassRows[size_t(i)][0]; r <= p.mClassRows[size_t(i)][1]; ++r)
            EXPECT_EQ(p.rows[size_t(r - 5)].classNumber(), i);
        first += sizes[i - 1];
    }
}

TEST_F(PlacementTest, SerpentineDealingCoversEveryRowOfItsRange)
{
    // The numbers are passed to Tbj in the order of these fields, after the start row 5. The
    // returned end row is the last row dealt, for example 5 + 10 - 1 = 14.
    struct Case {
        int mode, students, boys, first, last, tbjStudents, tbjBoys, tbjGirls, limit;
        QList<int> classes; // of rows 5 on
        int endRow;
    };
    // The turning class is dealt twice in a row: 1, 2, 3, then 3, 2, 1, then 1 again. Seven
    // students stop in the middle of a pass. The last case deals four of ten students to classes 1
    // and 2 of three, as for key classes.
    const Case cases[] = {
        { ScoreGenderMode, 10, 5, 1, 3, 10, 5, 5, 10, { 1, 2, 3, 3, 2, 1, 1, 2, 3, 3 }, 14 },
        { ScoreGenderMode, 7, 4, 1, 3, 7, 4, 3, 7, { 1, 2, 3, 3, 2, 1, 1 }, 11 },
        { KeyClassMode, 10, 5, 1, 2, 4, 2, 2, 4, { 1, 2, 2, 1 }, 8 },
    };
    for (const Case& c : cases) {
        Placement p = make(grade(c.students, c.boys), 3, c.mode);
        const int end = p.Tbj(5, c.first, c.last, c.tbjStudents, c.tbjBoys, c.tbjGirls, c.limit);
        QList<int> dealt;
        // Tbj leaves the rows in their order, so they can be read by index. Only the dealt rows
        // are compared; in the last case the six rows below are not looked at.
        for (int i = 0; i < c.classes.size(); ++i)
            dealt << p.rows[size_t(i)].classNumber();
        EXPECT_EQ(dealt, c.classes) << c.students;
        EXPECT_EQ(end, c.endRow) << c.students;
    }
}

TEST_F(PlacementTest, KeyClassesBySizeTakeTiedStudentsAlong)
{
    struct Case {
        int tiedFrom, tiedTo; // ranks sharing the score of rank 100
        int keyStudents, class1, class2;
        bool message;
    };
    // Two key classes of 50 ask for 100 students. With ranks 100 to 103 tied, 103 come in and are
    // split 52 and 51, which is announced. With 101 the split is 51 and 50, and one student over
    // the wanted size raises no message.
    const Case cases[] = { { 100, 103, 103, 52, 51, true }, { 100, 101, 101, 51, 50, false } };
    for (const Case& c : cases) {
        dialogs->prompts.clear();
        // The three ranges never overlap: ranks above the tie score 901 or more, the tied ones
        // 500, those below at most 298. None is negative, so no student loses the score cell.
        auto scoreOf = [&c](int rank) {
            return rank < c.tiedFrom ? 1000.0 - rank : rank <= c.tiedTo ? 500.0 : 400.0 - rank;
        };
        Placement p = make(grade(300, 150, scoreOf), 6, KeyClassMode);
        // With the first field true the number 50 is a class size; with false it is a minimum
        // score.
        KeyClassRequest key { true, 2, 50, QStringLiteral("50") };
        ASSERT_TRUE(p.computeTargets(key));
        EXPECT_EQ(values.mKeyCounts[0], c.keyStudents);
        EXPECT_EQ(values.mClassCounts[1][0], c.class1);
        EXPECT_EQ(values.mClassCounts[2][0], c.class2);
        // The minimum score is derived here: it is the score of rank 100, the last student asked
        // for, and everyone who reaches it is taken along.
        EXPECT_EQ(values.mKeyMinimumScore, 500);
        EXPECT_EQ(dialogs->saw(QStringLiteral("重点班的班级人数必须为每班52人。超过了您设定的人数50。")),
            c.message);
        EXPECT_EQ(dialogs->prompts.size(), c.message ? 1u : 0u);
        // The ordinary classes share the rest.
        int ordinary = 0;
        // Tied students taken into the key classes are missing from the others, so classes 3 to 6
        // share 197 or 199 students.
        for (int i = 3; i <= 6; ++i)
            ordinary += values.mClassCounts[size_t(i)][0];
        EXPECT_EQ(ordinary, 300 - c.keyStudents);
        EXPECT_EQ(p.gridRow(1).value(3), QStringLiteral("是"));
        EXPECT_EQ(p.gridRow(3).value(3), QString());
    }
}

TEST_F(PlacementTest, KeyClassPlacementKeepsTheBestStudentsInTheKeyClasses)
{
    // The scores fall by 2 and 4 in turn (996, 994, 990, 988), so there is no tie at rank 30 and
    // the key class has exactly 30 students.
    Placement p = make(grade(120, 60, [](int i) { return 1000.0 - i * 3 - (i % 2); }), 4, KeyClassMode);
    ASSERT_TRUE(p.computeTargets({ true, 1, 30, QStringLiteral("30") }));
    ASSERT_TRUE(p.placeStudents());
    // The comparison works both ways: nobody of the best 30 is outside class 1, and nobody else is
    // in it.
    for (const auto& [serial, cls] : classBySerial(p))
        EXPECT_EQ(cls == 1, serial <= 30) << serial;
    // Only the sum of boys and girls is checked. The first 60 serials are boys, so the best 30 are
    // all boys here.
    EXPECT_EQ(values.mKeyCounts[1] + values.mKeyCounts[2], 30);
}

TEST_F(PlacementTest, PlacementIsRefusedWhatItCannotDo)
{
    struct Case {
        int mode;
        bool genders, scores;
        KeyClassRequest key;
        const char* message;
    };
    // The last three cases concern 100 students scoring 499 down to 400. Two classes of 50 leave
    // nobody for the third, two of 60 need 120, and a minimum score of 600 is reached by nobody.
    const Case cases[] = {
        { GenderMode, false, true, {}, "打开的年级学生表里没有性别，无法按性别平均分班！" },
        { ScoreGenderMode, false, true, {}, "打开的年级学生表里没有性别，无法按性别平均分班！" },
        { ScoreMode, true, false, {}, "打开的年级学生表里没有成绩，无法按成绩平均分班！" },
        { ScoreGenderMode, true, false, {}, "打开的年级学生表里没有成绩，无法按成绩平均分班！" },
        { KeyClassMode, true, false, { true, 2, 50, "50" },
            "打开的年级学生表里没有成绩，无法按成绩平均分班！" },
        { KeyClassMode, true, true, { true, 2, 50, "50" }, "都进了重点班，普通班没有学生，无法分班！" },
        { KeyClassMode, true, true, { true, 2, 60, "60" }, "重点班学生数120大于年级学生数100，无法分班！" },
        { KeyClassMode, true, true, { false, 2, 600, "600" }, "重点班学生数0小于重点班数2，无法分班！" },
    };
    for (const Case& c : cases) {
        dialogs->prompts.clear();
        std::vector<StudentRecord> s;
        for (int i = 1; i <= 100; ++i)
            s.push_back(
                placedStudent(i, c.genders ? QStringLiteral("女") : QString(), c.scores ? 500 - i : -1));
        Placement p = make(s, 3, c.mode);
        // When the box holds a minimum score, it has to be in the values before computeTargets()
        // is called; with a class size the field starts at 0.
        values.mKeyMinimumScore = c.key.sizeOption ? 0 : c.key.boxNumber;
        EXPECT_FALSE(p.computeTargets(c.key)) << c.message;
        EXPECT_TRUE(dialogs->saw(QString::fromUtf8(c.message))) << dialogs->texts().join('\n').toStdString();
        // A refusal must come before any class is written, so the rows are still unplaced.
        for (const StudentRecord& r : p.rows)
            EXPECT_EQ(r.classNumber(), 0);
    }
}

TEST_F(PlacementTest, RandomModeMovesWholeStudentsAndFillsEveryClassToItsTarget)
{
    // The lambda returns a value, so it uses EXPECT: the ASSERT macros return from the function
    // without one and would not compile here.
    auto place = [this](std::uint32_t seed) {
        random.seed(seed);
        Placement p = make(grade(103, 50), 4, RandomMode);
        EXPECT_TRUE(p.computeTargets({}));
        EXPECT_TRUE(p.placeStudents());
        // 103 students in 4 classes are 25 each with 3 over, so classes 1 to 3 have 26. Both ends
        // of the block count, hence the + 1.
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(p.mClassRows[size_t(i)][1] - p.mClassRows[size_t(i)][0] + 1, i <= 3 ? 26 : 25);
        // Name, student number and score were all made from the serial, so a row of which only
        // some cells had moved would no longer fit together.
        for (const StudentRecord& r : p.rows) {
            const int serial = int(r.cell(kSerialColumn).number);
            EXPECT_EQ(r.cell(kNameColumn).text, QStringLiteral("学生%1").arg(serial));
            EXPECT_EQ(r.cell(kStudentNumberColumn).text,
                QStringLiteral("S%1").arg(serial, 4, 10, QLatin1Char('0')));
            EXPECT_EQ(r.score(), 1000 - serial);
        }
        return classBySerial(p);
    };
    const auto first = place(1);
    // The map has one entry for each serial, so 103 entries mean that no student was lost or
    // doubled.
    EXPECT_EQ(first.size(), 103u);
    EXPECT_EQ(place(1), first);
    EXPECT_NE(place(2), first);
}

TEST_F(PlacementTest, RenumberingPermutesTheClassesAndKeepsClassmatesTogether)
{
    Placement p = make(grade(60, 30), 6, ScoreMode);
    ASSERT_TRUE(p.computeTargets({}));
    ASSERT_TRUE(p.placeStudents());
    const std::map<int, int> before = classBySerial(p);
    p.Sjjhbh(2, 5);
    QSet<int> drawn;
    // Four draws that form the set 2 to 5 can hold no number twice, so no two classes are merged.
    for (int k = 2; k <= 5; ++k)
        drawn.insert(p.mRandomClassNumbers[size_t(k)]);
    EXPECT_EQ(drawn, (QSet<int> { 2, 3, 4, 5 }));
    const std::map<int, int> after = classBySerial(p);
    for (const auto& [serial, cls] : before) {
        const int now = after.at(serial);
        // The table of drawn numbers is indexed by the old class number. Classes 1 and 6 lie
        // outside the range and keep theirs.
        EXPECT_EQ(now, cls >= 2 && cls <= 5 ? p.mRandomClassNumbers[size_t(cls)] : cls) << serial;
    }
    // After the renumbering the rows must again be in class order, as the blocks of rows are.
    for (size_t i = 1; i < p.rows.size(); ++i)
        EXPECT_LE(p.rows[i - 1].classNumber(), p.rows[i].classNumber());

    // A range of one class can only draw its own number, so nothing may change.
    p.Sjjhbh(6, 6);
    EXPECT_EQ(classBySerial(p), after);
}

TEST_F(PlacementTest, GradeTablesOpenWithTheirCountsAndGradeName)
{
    struct Case {
        const char* title;
        int classes, students;
        const char* gradeName;
        const char* refusal; // empty when the table is accepted
    };
    const Case cases[] = {
        { "高一年级学生表", 12, 600, "高一", "" },
        { "模拟年级学生表", 3, 45, "模拟", "" },
        { "学生表", 3, 45, "", "没有“×××年级学生表”这样的标题" },
        { "高一年级学生表", 99, 600, "高一", "最多只能分98个班" },
        { "高一年级学生表", 3, 0, "高一", "表中没有学生" },
        { "高一年级学生表", 12, 10, "高一", "年级学生数10少于班数12，无法分班！" },
    };
    int n = 0;
    for (const Case& c : cases) {
        dialogs->prompts.clear();
        platform::Workbook book;
        writeBlankTable(book.sheet(1), QString(), c.classes, c.students);
        // The table is written without a grade name and its title then replaced, so the grade name
        // can only come from the text before 年级 in this cell.
        book.sheet(1).setText(1, 4, QString::fromUtf8(c.title));
        const QString file = path(QStringLiteral("table%1.xlsx").arg(++n));
        ASSERT_TRUE(platform::saveXlsx(book, file).ok);
        const auto table = openGradeTable(file);
        // Opening succeeds even for the tables that are refused; the limits are applied by
        // checkGradeTable() afterwards.
        ASSERT_TRUE(table);
        EXPECT_EQ(table->classCount, c.classes);
        EXPECT_EQ(table->studentCount, c.students);
        EXPECT_EQ(table->gradeName, QString::fromUtf8(c.gradeName));
        const bool accepted = QString::fromUtf8(c.refusal).isEmpty();
        EXPECT_EQ(checkGradeTable(*table), accepted) << c.refusal;
        if (!accepted) {
            EXPECT_TRUE(dialogs->saw(QString::fromUtf8(c.refusal)))
                << dialogs->texts().join('\n').toStdString();
        }
    }
    dialogs->prompts.clear();
    EXPECT_FALSE(openGradeTable(path(QStringLiteral("missing.xlsx"))));
    EXPECT_EQ(dialogs->prompts.size(), 1u);
}

TEST_F(PlacementTest, CountsAndScoresBeyondWhatAPlacementHoldsAreRefusedWithAMessage)
{
    struct Case {
        int row, column;
        double value;
        const char* refusal;
    };
    // Besides the plain range errors, the values reach the largest 32-bit integer, 2147483647, and
    // go beyond it on both sides. The message must show the number as typed and not one changed by
    // a conversion.
    const Case cases[] = {
        { 3, 2, -5, "班数（B3格）为-5，班数不能是负数" },
        { 3, 6, -1, "人数（F3格）为-1，一个年级的学生数只能是1到99999" },
        { 3, 6, 100000000, "人数（F3格）为100000000，一个年级的学生数只能是1到99999" },
        { 3, 6, 2147483647, "人数（F3格）为2147483647" },
        { 3, 6, 1e10, "人数（F3格）为10000000000" },
        { 7, kScoreColumn, 3e9, "G7格的成绩3000000000太大" },
        { 8, kScoreColumn, -2.5e9, "G8格的成绩-2500000000太大" },
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        dialogs->prompts.clear();
        platform::Workbook book;
        writeBlankTable(book.sheet(1), QStringLiteral("高一"), 3, 30);
        book.sheet(1).setNumber(c.row, c.column, c.value);
        const QString file = path(QStringLiteral("counts%1.xlsx").arg(++n));
        ASSERT_TRUE(platform::saveXlsx(book, file).ok);
        const auto table = openGradeTable(file);
        ASSERT_TRUE(table);
        EXPECT_FALSE(checkGradeTable(*table));
        EXPECT_TRUE(dialogs->saw(QString::fromUtf8(c.refusal))) << dialogs->texts().join('\n').toStdString();
        // A count that is out of range must not be taken for 0 and reported as an empty table.
        EXPECT_FALSE(dialogs->saw(QStringLiteral("为0，表中没有学生")));
    }
}

} // namespace

namespace {

// A workbook whose first sheet holds student rows from row 5 on, as the grade student table does.
std::unique_ptr<platform::Workbook> sheetOf(const std::vector<StudentRecord>& rows)
{
    // The sheets belong to the workbook, so the caller has to keep the returned pointer as long as
    // it uses a sheet.
    auto book = std::make_unique<platform::Workbook>();
    writeStudentRows(book->sheet(1), kFirstStudentRow, rows);
    return book;
}

} // namespace

TEST_F(PlacementTest, RowsTheModeCannotUseAreNamedWithWhatIsWrong)
{
    std::vector<StudentRecord> rows = grade(6, 3);
    rows[1].cell(kGenderColumn) = CellValue::ofText(QStringLiteral("未知")); // sheet row 6
    rows[2].cell(kScoreColumn) = CellValue::ofText(QStringLiteral("缺考")); // row 7
    rows[3].cell(kNameColumn) = CellValue::ofText(QStringLiteral("　")); // row 8
    rows[4].cell(kGenderColumn) = CellValue(); // row 9
    rows[4].cell(kScoreColumn) = CellValue(); // and no score
    rows[5].cell(kScoreColumn) = CellValue::ofText(QStringLiteral(" 512 ")); // row 10: a number typed as text
    struct Case {
        int mode;
        int classCount; // above 0: a recount, which also needs a class
        QStringList expected; // "row:faults"
    };
    // A row is reported only for what the mode uses: the name in every case, the gender or the
    // score where the mode needs it. Row 9 lacks both and is still one entry with two faults.
    const Case cases[] = {
        { RandomMode, 0, { "8:姓名为空" } },
        { GenderMode, 0, { "6:性别“未知”", "8:姓名为空", "9:性别为空" } },
        { ScoreMode, 0, { "7:成绩“缺考”", "8:姓名为空", "9:成绩为空" } },
        { ScoreGenderMode, 0, { "6:性别“未知”", "7:成绩“缺考”", "8:姓名为空", "9:性别为空，成绩为空" } },
        { KeyClassMode, 0, { "6:性别“未知”", "7:成绩“缺考”", "8:姓名为空", "9:性别为空，成绩为空" } },
        { RandomMode, 2, { "5:班级“3”不在1到2之间", "6:班级为空", "8:姓名为空，班级为空" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // findUnusableRows() may rewrite cells, so each case starts from its own copy.
        std::vector<StudentRecord> copy = rows;
        if (c.classCount > 0) {
            // Everybody first gets a valid class. Then row 5 gets one above the limit of 2, row 6
            // an empty cell and row 8 a blank text, which counts as empty.
            for (StudentRecord& r : copy)
                r.setClassNumber(1);
            copy[0].setClassNumber(3);
            copy[1].cell(kClassColumn) = CellValue();
            copy[3].cell(kClassColumn) = CellValue::ofText(QStringLiteral(" "));
        }
        QStringList found;
        for (const UnusableRow& u : findUnusableRows(copy, c.mode, c.classCount))
            found << QString::number(u.sheetRow) + QLatin1Char(':') + u.faults.join(QStringLiteral("，"));
        EXPECT_EQ(found, c.expected);
        // Where the score is used, the text " 512 " is trimmed and replaced by the number in the
        // row itself, so later steps can calculate with it.
        if (c.mode >= ScoreMode) {
            EXPECT_EQ(copy[5].cell(kScoreColumn), CellValue::ofNumber(512));
        }
    }
    // The question lists every row up to the limit, then how many more and where they end.
    std::vector<UnusableRow> many;
    // Three rows more than the limit make 33, in sheet rows 5 to 37. The 30 listed ones end with
    // row 34.
    for (int r = 5; r < 5 + kListedUnusableRows + 3; ++r)
        many.push_back({ r, { QStringLiteral("姓名为空") } });
    const QString q = unusableRowsQuestion(many, true);
    EXPECT_TRUE(q.startsWith(QStringLiteral("　　年级学生表中有33行学生不能分班：\r\n第5行：姓名为空\r\n")));
    EXPECT_TRUE(q.contains(QStringLiteral("第34行：姓名为空\r\n……还有3行（到第37行）。")));
    EXPECT_FALSE(q.contains(QStringLiteral("第35行")));
    EXPECT_TRUE(q.endsWith(QStringLiteral("不分这些学生，继续分班吗？")));
    EXPECT_TRUE(unusableRowsQuestion(many, false).endsWith(QStringLiteral("不计这些学生，继续统计吗？")));
}

TEST_F(PlacementTest, RowsLeftOutAreAskedAboutAndTheAnswerDecides)
{
    std::vector<StudentRecord> rows = grade(8, 4);
    rows[2].cell(kGenderColumn) = CellValue::ofText(QStringLiteral("未知"));
    rows[5].cell(kScoreColumn) = CellValue::ofText(QStringLiteral("缺考"));
    // The workbook is held for the whole test, because the sheet below is a reference into it.
    const auto book = sheetOf(rows);
    const platform::Worksheet& sheet = book->sheet(1);
    values.mPlacementMode = ScoreGenderMode;
    {
        // 否: nothing is taken.
        Placement p(values, random);
        // The answer has to be queued before the call, since the question is asked within it.
        dialogs->answerNo();
        EXPECT_FALSE(p.takeUsableRows(sheet, 8, 2, false));
        EXPECT_TRUE(p.rows.empty());
        EXPECT_TRUE(p.leftOut.empty());
        EXPECT_TRUE(dialogs->saw(QStringLiteral("第7行：性别“未知”\r\n第10行：成绩“缺考”\r\n")));
    }
    {
        // 是: the two rows stay out of every class, in sheet order, their class emptied.
        Placement p(values, random);
        dialogs->answerYes();
        ASSERT_TRUE(p.takeUsableRows(sheet, 8, 2, false));
        EXPECT_EQ(p.rows.size(), 6U);
        ASSERT_EQ(p.leftOut.size(), 2U);
        EXPECT_EQ(p.leftOut[0].cell(kNameColumn).text, QStringLiteral("学生3"));
        EXPECT_EQ(p.leftOut[1].cell(kNameColumn).text, QStringLiteral("学生6"));
    }
    {
        // Fewer usable students than classes: refused after the question.
        Placement p(values, random);
        dialogs->prompts.clear();
        dialogs->answerYes();
        // Eight students would be enough for seven classes, but after the two bad rows only six
        // remain, and these are what counts.
        EXPECT_FALSE(p.takeUsableRows(sheet, 8, 7, false));
        EXPECT_TRUE(dialogs->saw(QStringLiteral("能分班的学生数6少于班数7，无法分班！")));
    }
    {
        // A table without any score is refused as a whole, without a question.
        std::vector<StudentRecord> noScores = grade(4, 2, [](int) { return -1.0; });
        Placement p(values, random);
        dialogs->prompts.clear();
        EXPECT_FALSE(p.takeUsableRows(sheetOf(noScores)->sheet(1), 4, 2, false));
        // The single prompt is the refusal. No answer was queued, as no question about single rows
        // may come first.
        ASSERT_EQ(dialogs->prompts.size(), 1U);
        EXPECT_TRUE(dialogs->saw(QStringLiteral("打开的年级学生表里没有成绩，无法按成绩平均分班！")));
    }
    // An answer left over would mean that one of the expected questions was never asked.
    EXPECT_TRUE(dialogs->allAnswersUsed());
}
