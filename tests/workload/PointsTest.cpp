// Workload points, allowances and the formula lines: the worked example, the arithmetic of each term,
// the texts of points and money, and the value of one point.
#include "WorkloadFixture.h"

#include "core/Model.h"
#include "workload/Points.h"

using namespace Module1;
using workload::CourseHead;
using workload::PointsInputs;

namespace {

// Scores are typed in as texts, and TeacherPoints turns them, together with a teacher's course
// heads, into points and on request a formula line. Those points then go through TeacherAllowance
// and AllowanceLine to become money and its text. SetUp gives every test the same small score
// table, and a test overwrites the cells it needs before it calls points().
class PointsTest : public workloadtest::WorkloadModelTest {
protected:
    void SetUp() override
    {
        WorkloadModelTest::SetUp();
        // The tables are laid out before any cell is written. The second index of a course cell is
        // the grade minus 4: grade 7 is column 3, grade 9 column 5.
        workload::LayOutScoreTables(scores);
        scores.course[1][3] = QStringLiteral("12"); // 语文 初一
        scores.course[2][4] = QStringLiteral("10"); // 数学 初二
        scores.extraPerHead = QStringLiteral("2");
        scores.headTeacherExtra = QStringLiteral("6");
        // Only the address is kept, so a score changed later in a test is seen by the next
        // points() call.
        in.scores = &scores;
        in.gradesTakingPart = QStringLiteral("070809");
    }
    // Always counts for teacher 1; the code and name in the last argument only open the formula
    // line. Without a line pointer just the points are returned.
    float points(const std::vector<CourseHead>& heads, QString* line = nullptr)
    {
        return workload::TeacherPoints(1, heads, in, line, QStringLiteral("012张三"));
    }
    workload::ScoreTables scores;
    PointsInputs in;
};

TEST_F(PointsTest, TheWorkedExampleGivesItsFormulaAndAllowance)
{
    in.headTeacherCell = QStringLiteral("初一(1)");
    in.headTeacherClasses = 1;
    in.otherPoints = QStringLiteral("3");
    QString line;
    // A cell of 12 means 12 periods earn 10 points: 12 × 10/12 = 10, then 6 × 10/10 = 6, 2 for the
    // second head, 6 for the headed class and 3 other points make 27. The line shows 0.833, but
    // the sum uses the unrounded factor, as 0.833 × 12 would be only 9.996.
    const float p = points({ { 1, 7, 12 }, { 2, 8, 6 } }, &line);
    EXPECT_FLOAT_EQ(p, 27.0f);
    EXPECT_EQ(line,
        QStringLiteral(
            "012张三：0.833×12(语文初一) + 1×6(数学初二) + 2×1(多1个课头) + 6(班主任) + 3(其他) = 27.00分"));
    const float allowance = workload::TeacherAllowance(27.00, 1.667, 2);
    // 1.667 × 27 = 45.009, rounded to 45.01. Whole points appear here with three decimals, while
    // 26.5 below stays as it is.
    EXPECT_EQ(workload::AllowanceLine(QStringLiteral("1.667"), p, allowance, 2),
        QStringLiteral("　　 津贴：1.667×27.000 = 45.01元"));
    // With no value per point there is no allowance line at all.
    EXPECT_EQ(workload::AllowanceLine(QString(), p, allowance, 2), QString());
    EXPECT_EQ(workload::AllowanceLine(QStringLiteral("1"), 26.5, 26.5f, 2),
        QStringLiteral("　　 津贴：1×26.5 = 26.50元"));
}

TEST_F(PointsTest, AllowanceLinesShowThePointsAsTheirLineDoes)
{
    // Points are kept in single precision: 8.57 is 8.56999969... there, and the line must not show it.
    struct Case {
        float points;
        const char* perPoint;
        const char* line;
    } const cases[] = {
        { 8.57f, "10.000", "　　 津贴：10.000×8.57 = 85.70元" },
        { 0.1f, "2.000", "　　 津贴：2.000×0.1 = 0.20元" },
        { 13.33f, "2.000", "　　 津贴：2.000×13.33 = 26.66元" },
        { 27.0f, "1.667", "　　 津贴：1.667×27.000 = 45.01元" },
    };
    // The allowance is computed from the same single-precision points that the line prints, so
    // both the rounding of the money and the short form of the points are checked.
    for (const Case& c : cases) {
        const float allowance
            = workload::TeacherAllowance(c.points, QString::fromUtf8(c.perPoint).toDouble(), 2);
        EXPECT_EQ(workload::AllowanceLine(QString::fromUtf8(c.perPoint), c.points, allowance, 2),
            QString::fromUtf8(c.line))
            << c.points;
    }
    // A teacher of one period scored 8.17 periods per 10 points: 1.224 points, 1.22 on his line.
    scores.course[1][3] = QStringLiteral("8.17");
    QString line;
    const float p = points({ { 1, 7, 1 } }, &line);
    EXPECT_TRUE(line.endsWith(QStringLiteral(" = 1.22分"))) << line.toStdString();
    // The money follows the points as shown: 10 × 1.22 = 12.20, where the unrounded 1.224 would
    // give 12.24.
    const float allowance = workload::TeacherAllowance(p, 10, 2);
    EXPECT_EQ(workload::AllowanceLine(QStringLiteral("10.000"), p, allowance, 2),
        QStringLiteral("　　 津贴：10.000×1.22 = 12.20元"));
}

TEST_F(PointsTest, EachTermAddsWhatItsScoreGives)
{
    struct Case {
        const char* name;
        std::vector<CourseHead> heads;
        const char* cell; // 语文 初一
        // When set, the cell is points for one period, 12 × 12 = 144; otherwise it is the number
        // of periods that earn 10 points, 12 × 10/12 = 10.
        bool perPeriod;
        const char* extra; // 每多一课头增加的分
        // An empty text here leaves out the head-teacher points even when classes is 2.
        const char* headCell;
        int classes;
        const char* other;
        const char* text;
    };
    // A zero or empty cell gives 0 points instead of a division by zero. Three heads give 10 + 10
    // + 20, as grade 9 needs only 5 periods for 10 points, plus 2 × 2 for the two heads after the
    // first: 44. Two headed classes add 2 × 6 to 10.
    const Case cases[] = {
        { "12 periods at 12 per 10 points", { { 1, 7, 12 } }, "12", false, "2", "", 0, "", "10.00" },
        { "the same cell as points per period", { { 1, 7, 12 } }, "12", true, "2", "", 0, "", "144.00" },
        { "a zero cell", { { 1, 7, 12 } }, "0", false, "2", "", 0, "", "0.00" },
        { "an empty cell", { { 1, 7, 12 } }, "", false, "2", "", 0, "", "0.00" },
        { "three heads with 2 extra", { { 1, 7, 10 }, { 1, 8, 10 }, { 1, 9, 10 } }, "10", false, "2", "", 0,
            "", "44.00" },
        { "extra not applied to one head", { { 1, 7, 10 } }, "10", false, "2", "", 0, "", "10.00" },
        { "two classes headed", { { 1, 7, 10 } }, "10", false, "0", "２个班", 2, "", "22.00" },
        { "no head-teacher cell", { { 1, 7, 10 } }, "10", false, "0", "", 2, "", "10.00" },
        { "negative other points", { { 1, 8, 3 } }, "10", false, "0", "", 0, "-5", "0.00" },
        { "school-wide head from the last grade", { { 1, 9, 6 } }, "10", false, "0", "", 0, "", "12.00" },
        { "a half point", { { 1, 9, 1 } }, "10", false, "0", "", 0, "-1.5", "0.50" },
    };
    for (const Case& c : cases) {
        scores.course[1][3] = QString::fromLatin1(c.cell);
        scores.course[1][4] = QStringLiteral("10");
        scores.course[1][5] = QStringLiteral("5");
        scores.pointsPerPeriod = c.perPeriod;
        scores.extraPerHead = QString::fromLatin1(c.extra);
        in.headTeacherCell = QString::fromUtf8(c.headCell);
        in.headTeacherClasses = c.classes;
        in.otherPoints = QString::fromLatin1(c.other);
        // The row with other points of -5 comes to 3 - 5 = -2, which PointsText shows as 0.00.
        EXPECT_EQ(workload::PointsText(points(c.heads)), QString::fromLatin1(c.text)) << c.name;
    }
}

TEST_F(PointsTest, TeacherModeGivesHisValueToTheGradesTakingPart)
{
    scores.teacherMode = true;
    scores.teacher[1][2] = QStringLiteral("1.5");
    // The teacher's own 1.5 replaces the course cells: 4 + 2 periods give 9, and the second head
    // adds 2.
    EXPECT_FLOAT_EQ(points({ { 1, 7, 4 }, { 2, 8, 2 } }), 1.5f * 6 + 2);
    in.gradesTakingPart = QStringLiteral("07");
    // Grade 8 no longer earns period points, but its head still counts for the extra 2: 6 + 2 = 8.
    EXPECT_FLOAT_EQ(points({ { 1, 7, 4 }, { 2, 8, 2 } }), 1.5f * 4 + 2);
    in.gradesTakingPart.clear();
    EXPECT_FLOAT_EQ(points({ { 1, 7, 4 } }), 0.0f);
}

TEST_F(PointsTest, FormulaLinesKeepTheirFormsAtTheEdges)
{
    struct Case {
        std::vector<CourseHead> heads;
        const char* headCell;
        int classes;
        const char* other;
        const char* line;
    };
    // One headed class is written without a factor, several as 6×3. Negative other points become a
    // subtraction, or a bare -2 when they open the line, and the total here may fall below zero,
    // unlike in PointsText. A head with 0 periods keeps its term.
    const Case cases[] = {
        { { { 1, 7, 12 } }, "", 0, "", "012张三：0.833×12(语文初一) = 10.00分" },
        { {}, "初一(1)", 1, "", "012张三：6(班主任) = 6.00分" },
        { {}, "３个班", 3, "1.5", "012张三：6×3(班主任) + 1.5(其他) = 19.50分" },
        { { { 2, 8, 6 } }, "", 0, "-2", "012张三：1×6(数学初二) - 2(其他) = 4.00分" },
        { {}, "", 0, "-2", "012张三：-2(其他) = -2.00分" },
        { { { 2, 7, 3 } }, "", 0, "", "012张三：1×3(数学初一) = 3.00分" },
        { { { 1, 8, 0 } }, "", 0, "", "012张三：1×0(语文初二) = 0.00分" },
    };
    // At 10 periods per 10 points the factor is exactly 1, which the lines show without decimals.
    scores.course[2][3] = QStringLiteral("10");
    scores.course[1][4] = QStringLiteral("10");
    for (const Case& c : cases) {
        in.headTeacherCell = QString::fromUtf8(c.headCell);
        in.headTeacherClasses = c.classes;
        in.otherPoints = QString::fromLatin1(c.other);
        QString line;
        points(c.heads, &line);
        EXPECT_EQ(line, QString::fromUtf8(c.line));
    }
    // A one-character short name shows without its padding.
    setCourses({ "空课", "语文", "信息科技" }, { "空", "语", "信" });
    scores.course[1][3] = QStringLiteral("10");
    QString line;
    in.headTeacherCell.clear();
    in.otherPoints.clear();
    points({ { 1, 7, 2 } }, &line);
    EXPECT_EQ(line, QStringLiteral("012张三：1×2(语初一) = 2.00分"));
}

// These are pure conversions of numbers, so they run without the model fixture.
TEST(PointsTextsTest, PointsMoneyAndValuePerPointTexts)
{
    for (auto [value, text] : { std::pair { 12.0, "12.00" }, std::pair { 12.5, "12.50" },
             std::pair { 0.75, "0.75" }, std::pair { 0.5, "0.50" }, std::pair { 3.33, "3.33" },
             std::pair { 0.0, "0.00" }, std::pair { -2.0, "0.00" } })
        EXPECT_EQ(workload::PointsText(value), QString::fromLatin1(text)) << value;

    struct Money {
        float value;
        int decimals;
        const char* text;
        float rounded;
    };
    for (const Money& m : { Money { 21, 0, "21.00", 21 }, Money { 20.8f, 1, "20.80", 20.8f },
             Money { 0.5f, 2, "0.50", 0.5f }, Money { 20.8375f, 2, "20.84", 20.84f },
             Money { 20.8375f, 1, "20.80", 20.8f }, Money { 20.8375f, 0, "21.00", 21 } }) {
        // MoneyText writes the rounded amount back into its argument, so each row passes a copy
        // and checks it afterwards. The text keeps two decimals whatever the rounding: 20.8375 to
        // one decimal becomes 20.80.
        float v = m.value;
        EXPECT_EQ(workload::MoneyText(v, m.decimals), QString::fromLatin1(m.text))
            << m.value << " " << m.decimals;
        EXPECT_FLOAT_EQ(v, m.rounded);
    }

    struct Value {
        double planned;
        float points;
        bool cut;
        float value;
        const char* text;
    };
    // 10000 / 6000 is 1.6667: rounding gives 1.667, cutting 1.666. Cutting keeps the payout within
    // the plan, as 6000 × 1.667 = 10002 but 6000 × 1.666 = 9996. The text has its own forms: 2.000
    // for a whole value, 1.50 for one decimal, and no leading zero below 1.
    for (const Value& v : { Value { 10000, 6000, false, 1.667f, "1.667" },
             Value { 10000, 6000, true, 1.666f, "1.666" }, Value { 6000, 3000, false, 2, "2.000" },
             Value { 1500, 1000, false, 1.5f, "1.50" }, Value { 250, 1000, false, 0.25f, ".250" } }) {
        const float per = workload::ValuePerPoint(v.planned, v.points, v.cut);
        EXPECT_FLOAT_EQ(per, v.value);
        EXPECT_EQ(workload::ValuePerPointText(per), QString::fromLatin1(v.text));
    }
    // 12.5 × 1.667 = 20.8375, rounded to two, one and no decimals.
    EXPECT_FLOAT_EQ(workload::TeacherAllowance(12.5, 1.667, 2), 20.84f);
    EXPECT_FLOAT_EQ(workload::TeacherAllowance(12.5, 1.667, 1), 20.8f);
    EXPECT_FLOAT_EQ(workload::TeacherAllowance(12.5, 1.667, 0), 21.0f);
}

} // namespace
