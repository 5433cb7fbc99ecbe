// The end of a placement: the statistics table with its formulas and values, the balancing of class
// averages, the class sheets and the result message.
#include "StudentsTest.h"

#include "core/Model.h"
#include "platform/Workbook.h"
#include "students/GradeTable.h"
#include "students/Placement.h"
#include "students/PlacementResult.h"

using namespace students;
using platform::CellValue;

namespace {

// Builds one student row as the placement expects it. A class number of 0 or less leaves the class
// cell unset, which is how a student without a class is made; the serial also goes into the name,
// so a row can be recognised after sorting.
StudentRecord student(int serial, int cls, bool boy, double score)
{
    StudentRecord r;
    r.cell(kSerialColumn) = CellValue::ofNumber(serial);
    r.cell(kNameColumn) = CellValue::ofText(QStringLiteral("学生%1").arg(serial));
    r.cell(kGenderColumn) = CellValue::ofText(boy ? QStringLiteral("男") : QStringLiteral("女"));
    r.cell(kScoreColumn) = CellValue::ofNumber(score);
    if (cls > 0)
        r.setClassNumber(cls);
    return r;
}

// Fixture that builds finished placements from plain lists of scores. The tests adjust values both
// before and after a Placement is constructed and expect the later changes to count, so the
// placement depends on this member staying alive and on seeing its current state.
class PlacementResultTest : public studentstest::StudentsTest {
protected:
    PlacementValues values;
    // A fixed seed keeps random choices the same from run to run.
    platform::RandomGenerator random { 5 };

    // Classes of the given scores (one list per class); boys every other student.
    Placement placed(const std::vector<std::vector<double>>& classes, int mode, int tolerance = 0)
    {
        // Class count, mode and tolerance are overwritten on each call, while other settings, such
        // as the number of key classes, stay as the test left them.
        values.mClassCount = int(classes.size());
        values.mPlacementMode = mode;
        values.mToleranceLevel = tolerance;
        Placement p(values, random);
        int serial = 0;
        // Serials run on across the classes and odd ones are boys. For lists of 3 and 2 scores,
        // class 2 gets serials 4 and 5, a girl and a boy.
        for (size_t c = 0; c < classes.size(); ++c)
            for (double score : classes[c]) {
                ++serial;
                p.rows.push_back(student(serial, int(c) + 1, serial % 2 == 1, score));
            }
        // The total is known only after the loop; index 0 stands for the whole grade.
        values.mGradeCounts[0] = serial;
        p.Bjhcjpx();
        return p;
    }

    // Scores come in row order and are not sorted here, so comparing with a list also checks the
    // order of the rows within the class.
    static QList<double> scoresOf(const Placement& p, int cls)
    {
        QList<double> s;
        for (const StudentRecord& r : p.rows)
            if (r.classNumber() == cls)
                s << r.score();
        return s;
    }
};

TEST_F(PlacementResultTest, StatisticsFormulasCountTheRowsEachClassHolds)
{
    // Class c + 1 gets the scores 400 + c to 449 + c, so no two classes have the same average and
    // a formula that points at the wrong rows gives a wrong value.
    std::vector<std::vector<double>> classes(12);
    for (int c = 0; c < 12; ++c)
        for (int i = 0; i < 50; ++i)
            classes[size_t(c)].push_back(400 + c + i);
    Placement p = placed(classes, ScoreGenderMode, 1);
    platform::Workbook book;
    platform::Worksheet& s = book.sheet(1);
    writeGradeSheet(s, p, QStringLiteral("高一"));
    EXPECT_EQ(s.text(1, kStatBoysColumn), QStringLiteral("高一年级分班结果统计表"));
    // Statistics start in row 5, so row 7 is class 3. Its students follow two classes of 50: they
    // start at row 5 + 100 = 105 and end at row 154.
    EXPECT_EQ(s.formula(7, kStatBoysColumn), QStringLiteral("=COUNTIF(F105:F154,\"男\")"));
    EXPECT_EQ(s.value(7, kStatBoysColumn), CellValue::ofNumber(25));
    EXPECT_EQ(s.formula(7, kStatGirlsColumn), QStringLiteral("=COUNTIF(F105:F154,\"女\")"));
    EXPECT_EQ(s.formula(7, kStatAverageColumn), QStringLiteral("=AVERAGE(G105:G154)"));
    // The scores of class 3 are 402 plus 0 to 49, and the mean of 0 to 49 is 24.5.
    EXPECT_DOUBLE_EQ(s.value(7, kStatAverageColumn).number, 402 + 24.5);
    EXPECT_EQ(s.formula(7, kStatTotalColumn), QStringLiteral("=SUM(G105:G154)"));
    EXPECT_EQ(s.value(7, kStatCountColumn), CellValue::ofNumber(50));
    EXPECT_EQ(s.text(17, kStatClassColumn), QStringLiteral("年级"));
    EXPECT_EQ(s.formula(17, kStatCountColumn), QStringLiteral("=SUM(J5:J16)"));
    EXPECT_EQ(s.value(17, kStatCountColumn), CellValue::ofNumber(600));
    // The grade average is the grade total over the grade count, not the mean of the class
    // averages, which would be wrong for classes of different size.
    EXPECT_EQ(s.formula(17, kStatAverageColumn), QStringLiteral("=N17/J17"));
    EXPECT_EQ(s.format(7, kStatAverageColumn).numberFormat, QStringLiteral("0.0_ "));
    EXPECT_EQ(s.format(18, kStatAverageColumn).numberFormat, QStringLiteral("0.0_ "));
    EXPECT_EQ(s.format(30, kStatTotalColumn).numberFormat, QStringLiteral("0_);(0)"));
    // The total column is hidden by a width of 0 but still has to be filled, because the grade
    // average reads N17 from it.
    EXPECT_EQ(s.columnWidth(kStatTotalColumn), 0);
    // The student rows are written in class order.
    EXPECT_EQ(s.value(105, kClassColumn), CellValue::ofNumber(3));
    // Rows 154 and 155 are the two sides of the border between class 3 and class 4.
    EXPECT_EQ(s.value(154, kClassColumn), CellValue::ofNumber(3));
    EXPECT_EQ(s.value(155, kClassColumn), CellValue::ofNumber(4));
}

TEST_F(PlacementResultTest, EachModeWritesItsOwnStatisticsColumns)
{
    struct Case {
        int mode, tolerance;
        bool genders, scores;
        const char* averageFormat;
    };
    const Case cases[] = {
        { RandomMode, 0, false, false, "0_ " },
        { GenderMode, 1, true, false, "0.0_ " },
        { ScoreMode, 0, false, true, "0_ " },
        { KeyClassMode, 2, true, true, "0.0_ " },
    };
    for (const Case& c : cases) {
        Placement p = placed({ { 90, 80 }, { 85, 75, 70 }, { 60 } }, c.mode, c.tolerance);
        // The key class count is set after the rows are placed but before the sheet is written,
        // which is where the key rows are made.
        values.mKeyClassCount = 2;
        platform::Workbook book;
        platform::Worksheet& s = book.sheet(1);
        writeGradeSheet(s, p, QStringLiteral("初一"));
        EXPECT_EQ(s.value(6, kStatCountColumn), CellValue::ofNumber(3)) << c.mode;
        // Three classes use rows 5 to 7, so the grade row is row 8.
        EXPECT_EQ(s.formula(8, kStatCountColumn), QStringLiteral("=SUM(J5:J7)"));
        // Comparing with the flag also checks that a mode leaves out the columns it does not use.
        EXPECT_EQ(!s.formula(6, kStatBoysColumn).isEmpty(), c.genders) << c.mode;
        EXPECT_EQ(!s.formula(8, kStatBoysColumn).isEmpty(), c.genders) << c.mode;
        EXPECT_EQ(!s.formula(6, kStatAverageColumn).isEmpty(), c.scores) << c.mode;
        EXPECT_EQ(s.text(4, kStatAverageColumn).isEmpty(), !c.scores) << c.mode;
        EXPECT_EQ(s.format(6, kStatAverageColumn).numberFormat, QString::fromUtf8(c.averageFormat)) << c.mode;
        // Only the score mode hides the boys column; the random mode leaves it visible although it
        // holds no formula.
        EXPECT_EQ(s.columnWidth(kStatBoysColumn) == 0, c.mode == ScoreMode) << c.mode;
        // The two key classes hold 2 + 3 = 5 of the 6 students. The row below takes the rest by
        // subtraction, 6 - 5 = 1, and that student's 60 is its average.
        if (c.mode == KeyClassMode) {
            EXPECT_EQ(s.text(9, kStatClassColumn), QStringLiteral("重点"));
            EXPECT_EQ(s.formula(9, kStatCountColumn), QStringLiteral("=SUM(J5:J6)"));
            EXPECT_EQ(s.value(9, kStatCountColumn), CellValue::ofNumber(5));
            EXPECT_EQ(s.formula(10, kStatCountColumn), QStringLiteral("=J8-J9"));
            EXPECT_EQ(s.value(10, kStatCountColumn), CellValue::ofNumber(1));
            EXPECT_EQ(s.value(10, kStatAverageColumn), CellValue::ofNumber(60));
            EXPECT_EQ(s.format(10, kStatTotalColumn).border(platform::BorderIndex::Bottom).style,
                platform::LineStyle::Double);
        }
    }
}

TEST_F(PlacementResultTest, SpreadIsMeasuredAtThePrecisionOfTheRequirement)
{
    struct Case {
        int tolerance, roundAfter;
        double highest, lowest;
        bool balanced;
    };
    // With the second value 0 the averages are rounded before they are subtracted; with 1 the raw
    // difference is rounded. The same pair, 80.4 and 78.6, gives 1 one way and 2 the other, and so
    // changes the verdict.
    const Case cases[] = {
        { 0, 0, 80.4, 78.6, true }, // 80 - 79 = 1
        { 0, 1, 80.4, 78.6, false }, // whole(1.8) = 2
        { 0, 0, 80.5, 78.4, false }, // 81 - 78 = 3
        { 1, 0, 80.94, 80.0, true }, // 80.9 - 80 = 0.9
        { 1, 0, 80.96, 80.0, false }, // 81 - 80 = 1
        { 2, 0, 80.3, 79.8, false }, // exactly 0.5
        { 2, 0, 80.3, 79.9, true }, // 0.4
        { 2, 0, 80.34, 79.86, true }, // 80.3 - 79.9 = 0.4
        { 2, 1, 80.34, 79.86, false }, // tenth(0.48) = 0.5
    };
    for (const Case& c : cases) {
        Placement p(values, random);
        // The settings are changed after p exists, so spread and spreadLimit must read them when
        // called and not at construction.
        values.mToleranceLevel = c.tolerance;
        values.mRoundAfterDifference = c.roundAfter;
        p.mHighestAverage[0] = c.highest;
        p.mLowestAverage[0] = c.lowest;
        // The comparison is strict. At tolerance 0 a spread of 1 passes and 2 fails; at tolerance
        // 1, 0.9 passes and 1 fails; at tolerance 2, 0.4 passes and 0.5 fails.
        EXPECT_EQ(p.spread(0) < p.spreadLimit(), c.balanced)
            << c.tolerance << " " << c.highest << " " << c.lowest;
    }
}

TEST_F(PlacementResultTest, MovePositionsStayInsideTheBlocks)
{
    // Positions count from 1. The three results agree with three quarters of the class size
    // rounded down, but at least 1: 50 gives 37, 4 gives 3, and 1 would give 0 and is raised to 1.
    EXPECT_EQ(positionFromLowestClass(50), 37);
    EXPECT_EQ(positionFromLowestClass(4), 3);
    EXPECT_EQ(positionFromLowestClass(1), 1);
    struct Case {
        std::vector<int> scores;
        int target, position;
    };
    // The limits widen from 5 to 10 to 15, and within a limit the first score wins, not the
    // nearest. If none fits, the position is size / 4 + 2 in whole numbers, held to the class
    // size: one student would give 2 and gets 1.
    const Case cases[] = {
        { { 100, 90, 87, 70 }, 84, 3 }, // within 5
        { { 100, 93, 80, 70 }, 86, 2 }, // 93 is 7 away, 80 is 6: the first within 10
        { { 100, 99, 72, 60 }, 86, 1 }, // 100 and 72 are 14 away: the first within 15
        { { 100, 99, 60, 50, 40, 30, 20, 10 }, 80, 4 }, // none: 8 / 4 + 2
        { { 100 }, 0, 1 }, // a class of one student
        { { 100, 99 }, 0, 2 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(positionFromHighestClass(c.scores, c.target), c.position) << c.target;
}

TEST_F(PlacementResultTest, OneSwapBalancesTwoClassesAndKeepsTheirSizes)
{
    // The totals are 320 and 280, so the averages 80 and 70 are too far apart. Moving 20 points
    // evens them out, which is half the difference of the totals.
    Placement p = placed({ { 95, 85, 75, 65 }, { 85, 75, 65, 55 } }, ScoreMode, 0);
    p.Tz(0);
    EXPECT_EQ(p.mSwapPassCount, 1);
    // The 85 of class 1 and the 65 of class 2 have changed places. Both classes now total 300 with
    // an average of 75, and each still has four students.
    EXPECT_EQ(scoresOf(p, 1), (QList<double> { 95, 75, 65, 65 }));
    EXPECT_EQ(scoresOf(p, 2), (QList<double> { 85, 85, 75, 55 }));
    EXPECT_TRUE(p.oscillationMessage.isEmpty());
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(PlacementResultTest, BalancedOrGenderOnlyGroupsAreLeftAlone)
{
    struct Case {
        int mode;
        std::vector<std::vector<double>> classes;
        int group, keyClasses;
    };
    // The first case has averages 95 and 5, but its mode does not look at scores. The second has
    // 75 in both classes. In the third, group 1 holds the single key class, which has no partner;
    // classes 2 and 3 differ widely but are outside that group.
    const Case cases[] = {
        { GenderMode, { { 100, 90 }, { 10, 0 } }, 0, 0 },
        { ScoreMode, { { 80, 70 }, { 76, 74 } }, 0, 0 },
        { KeyClassMode, { { 100, 90 }, { 10, 0 }, { 50, 40 } }, 1, 1 },
    };
    for (const Case& c : cases) {
        Placement p = placed(c.classes, c.mode, 2);
        values.mKeyClassCount = c.keyClasses;
        // A copy of the rows, since the check below compares the class of each row position before
        // and after.
        const auto before = p.rows;
        p.Tz(c.group);
        EXPECT_EQ(p.mSwapPassCount, 0) << c.mode;
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(p.rows[i].classNumber(), before[i].classNumber());
    }
}

TEST_F(PlacementResultTest, TwoClassesTradingPlacesEndWithTheOscillationMessage)
{
    // With one student per class a swap merely turns the averages 100 and 0 round, so the spread
    // stays 100 and no number of swaps can balance the classes.
    Placement p = placed({ { 100 }, { 0 } }, ScoreMode, 0);
    p.Tz(0);
    EXPECT_EQ(p.mSwapPassCount, 11);
    // The first prompt is read next, so an empty list must end the test here.
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    const QString m = dialogs->prompts.front().text;
    EXPECT_EQ(m, p.oscillationMessage);
    // The twelfth pass finds class 2 highest again, after ten reversals; both totals were last read 100.
    EXPECT_TRUE(m.startsWith(
        QStringLiteral("2班和1班交换学生出现死循环，不能完成自动交换！\r\n2班的总分比1班的总分多0。")))
        << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral(
        "交换成绩相差0左右的两人的班号，然后按“第3步 打开已保存的填写好的年级学生表并分班”按钮。")));
    EXPECT_TRUE(m.endsWith(QStringLiteral("把它改为“低（0或1）”")));
    // Even when the balancing gives up, neither class has lost or gained a student.
    EXPECT_EQ(scoresOf(p, 1).size(), 1);
    EXPECT_EQ(scoresOf(p, 2).size(), 1);
}

TEST_F(PlacementResultTest, ClassSheetsHoldOnlyTheirStudents)
{
    struct Case {
        int mode;
        bool genders, average;
    };
    for (const Case& c : { Case { RandomMode, false, false }, Case { GenderMode, true, false },
             Case { ScoreMode, false, true }, Case { ScoreGenderMode, true, true } }) {
        Placement p = placed({ { 90, 80, 70 }, { 85, 75 } }, c.mode, 1);
        // The numbers within the class must be assigned before the sheets are written, as column 1
        // of each class sheet shows them.
        p.numberWithinClasses();
        platform::Workbook book;
        writeClassSheets(book, 1, p);
        // The three sheets are accessed by index below, so a wrong count stops the test. The class
        // sheets come first and the grade sheet last.
        ASSERT_EQ(book.sheetCount(), 3);
        EXPECT_EQ(book.sheet(1).name(), QStringLiteral("1班"));
        EXPECT_EQ(book.sheet(2).name(), QStringLiteral("2班"));
        EXPECT_EQ(book.sheet(3).name(), QStringLiteral("年级"));
        const platform::Worksheet& s = book.sheet(2);
        EXPECT_EQ(s.text(1, 4), QStringLiteral("2班学生表"));
        EXPECT_EQ(s.text(2, 1), QStringLiteral("人数"));
        EXPECT_EQ(s.value(3, 1), CellValue::ofNumber(2));
        EXPECT_TRUE(s.isEmpty(3, 2));
        // Headings and values of the gender and average cells depend on the mode, and the flags
        // test their absence as well as their presence.
        EXPECT_EQ(s.text(2, 3) == QStringLiteral("男生"), c.genders) << c.mode;
        EXPECT_EQ(s.isEmpty(3, 3), !c.genders) << c.mode;
        EXPECT_EQ(s.isEmpty(3, 4), !c.genders) << c.mode;
        EXPECT_EQ(s.isEmpty(2, 5), !c.average) << c.mode;
        if (c.average) {
            // Class 2 has the scores 85 and 75, so its average is 160 / 2 = 80.
            EXPECT_EQ(s.value(3, 5), CellValue::ofNumber(80));
        }
        if (c.genders) {
            EXPECT_EQ(s.value(3, 3), CellValue::ofNumber(1)); // serial 5 is a boy, 4 a girl
            EXPECT_EQ(s.value(3, 4), CellValue::ofNumber(1));
        }
        EXPECT_EQ(s.text(4, 1), QStringLiteral("班内序号"));
        EXPECT_EQ(s.value(5, 1), CellValue::ofNumber(1));
        EXPECT_EQ(s.text(5, 3), QStringLiteral("学生4"));
        EXPECT_EQ(s.value(6, 5), CellValue::ofNumber(75));
        // Students start in row 5, so two students end at row 6. Class 1 has three, which fills
        // row 7 and leaves row 8 empty.
        EXPECT_TRUE(s.isEmpty(7, 3));
        EXPECT_EQ(book.sheet(1).text(7, 3), QStringLiteral("学生3"));
        EXPECT_TRUE(book.sheet(1).isEmpty(8, 3));
    }
}

TEST_F(PlacementResultTest, ResultMessageWritesDifferencesAsNumbers)
{
    struct Case {
        int tolerance, roundAfter;
        double highest, lowest;
        const char* pair;
    };
    // The averages are shown at the precision at which they are compared. In the last case the
    // difference is rounded afterwards, so 80.25 and 79.5 appear unrounded while 0.75 becomes 1.
    const Case cases[] = {
        { 0, 0, 80.2, 79.8, "最高80和最低80的差值为0" },
        { 2, 0, 80.3, 79.8, "最高80.3和最低79.8的差值为0.5" },
        { 0, 0, 80.6, 79.4, "最高81和最低79的差值为2" },
        { 1, 0, 81.04, 80.0, "最高81和最低80的差值为1" },
        { 0, 1, 80.25, 79.5, "最高80.25和最低79.5的差值为1" },
    };
    for (const Case& c : cases) {
        values.mPlacementMode = ScoreGenderMode;
        values.mToleranceLevel = c.tolerance;
        values.mRoundAfterDifference = c.roundAfter;
        Placement p(values, random);
        p.mHighestAverage[0] = c.highest;
        p.mLowestAverage[0] = c.lowest;
        const QString m = resultMessage(p);
        EXPECT_TRUE(
            m.startsWith(QStringLiteral("　　已经完成分班。班级均分") + QString::fromUtf8(c.pair) + "。"))
            << m.toStdString();
    }
    // The random mode does not compare averages, so its message starts with another sentence.
    values.mPlacementMode = RandomMode;
    EXPECT_TRUE(resultMessage(Placement(values, random)).startsWith(QStringLiteral("如果需要")));
    values.mPlacementMode = KeyClassMode;
    values.mToleranceLevel = 0;
    Placement key(values, random);
    // Index 0 is the whole grade, 1 the key classes and 2 the ordinary ones. The rounding setting
    // is still 1 from the last case, which makes no difference to whole averages.
    key.mHighestAverage = { 0, 90, 70 };
    key.mLowestAverage = { 0, 89, 70 };
    EXPECT_TRUE(resultMessage(key).startsWith(QStringLiteral(
        "　　已经完成分班。重点班班级均分最高90和最低89的差值为1，普通班班级均分最高70和最低70的差值为0。")));
}

} // namespace

namespace {

// Takes over the helpers and settings of PlacementResultTest under a suite name of its own; the
// tests of the base fixture are not run again.
class PlacementSheetsTest : public PlacementResultTest { };

} // namespace

TEST_F(PlacementSheetsTest, ClassSheetsShowCountsAndAveragesAsTheGradeSheetDoes)
{
    struct Case {
        int tolerance;
        double average; // of 4054 over 9 students
        const char* format;
    };
    // 4054 / 9 is 450.44, which gives 450 at tolerance 0 and 450.4 at tolerances 1 and 2.
    for (const Case& c : { Case { 0, 450, "0_ " }, Case { 1, 450.4, "0.0_ " }, Case { 2, 450.4, "0.0_ " } }) {
        SCOPED_TRACE(c.tolerance);
        // Class 1: nine students with 4054 points, one of them "未知"; class 2: two students.
        Placement p = placed(
            { { 460, 455, 451, 450, 450, 450, 447, 446, 445 }, { 400, 390 } }, ScoreGenderMode, c.tolerance);
        // The row lies within the nine of class 1. Its student counts towards the class size but
        // towards neither gender, which leaves 9 - 1 = 8 boys and girls.
        p.rows[4].cell(kGenderColumn) = CellValue::ofText(QStringLiteral("未知"));
        platform::Workbook book;
        // The grade sheet is written first, at index 1. The class sheets are then put before it,
        // so it has to be looked up by name afterwards.
        writeGradeSheet(book.sheet(1), p, QStringLiteral("高一"));
        writeClassSheets(book, 1, p);
        const platform::Worksheet& grade = book.sheet(book.sheetIndex(QStringLiteral("年级")));
        const platform::Worksheet& first = book.sheet(1);
        EXPECT_EQ(first.value(3, 1), CellValue::ofNumber(9));
        EXPECT_EQ(first.value(3, 3), grade.value(5, kStatBoysColumn));
        EXPECT_EQ(first.value(3, 4), grade.value(5, kStatGirlsColumn));
        EXPECT_EQ(first.value(3, 3).number + first.value(3, 4).number, 8); // "未知" is neither
        // The class sheet stores the rounded average itself; a cell with 450.44 shown through a
        // number format would fail here.
        EXPECT_EQ(first.value(3, 5), CellValue::ofNumber(c.average));
        EXPECT_EQ(first.format(3, 5).numberFormat, QString::fromUtf8(c.format));
        EXPECT_EQ(grade.format(5, kStatAverageColumn).numberFormat, QString::fromUtf8(c.format));
    }
}

TEST_F(PlacementSheetsTest, StudentsLeftOutStayBelowThePlacedOnesWithoutAClass)
{
    Placement p = placed({ { 90, 80 }, { 85, 75 } }, ScoreMode);
    // Class 0 leaves the class cell unset, and the score of 0 is replaced by a text on the next
    // line.
    StudentRecord absent = student(9, 0, true, 0);
    absent.cell(kScoreColumn) = CellValue::ofText(QStringLiteral("缺考"));
    // Students left out are kept apart from p.rows. The four placed ones fill rows 5 to 8, so this
    // one is expected in row 9.
    p.leftOut.push_back(absent);
    platform::Workbook book;
    writeGradeSheet(book.sheet(1), p, QStringLiteral("高一"));
    const platform::Worksheet& g = book.sheet(1);
    EXPECT_EQ(g.text(9, kNameColumn), QStringLiteral("学生9"));
    EXPECT_TRUE(g.isEmpty(9, kClassColumn));
    EXPECT_EQ(g.text(9, kScoreColumn), QStringLiteral("缺考"));
    EXPECT_TRUE(g.isEmpty(10, kNameColumn));
    // The grade counts the placed students only, and averages the same students.
    EXPECT_EQ(g.value(7, kStatCountColumn), CellValue::ofNumber(4));
    // (90 + 80 + 85 + 75) / 4 = 82.5. The tolerance is 0 here, yet the grade sheet keeps the full
    // value, unlike the class sheets, which store a rounded one.
    EXPECT_EQ(g.value(7, kStatAverageColumn), CellValue::ofNumber(82.5));
}
