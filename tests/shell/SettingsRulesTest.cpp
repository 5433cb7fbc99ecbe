// What the settings window's OK derives from its controls: display values, offsets, watched courses.
#include "support/TestEnv.h"

#include "core/Model.h"
#include "shell/MainWindowStart.h"
#include "shell/SettingsRules.h"

using namespace Module1;

namespace {

class SettingsRulesTest : public testkit::ModelTest { };

TEST_F(SettingsRulesTest, DisplayValuesFromTheListIndexes)
{
    // The sizes do not grow evenly with the index, so they cannot be calculated from it.
    const std::pair<int, int> fonts[] = { { 0, 8 }, { 1, 9 }, { 2, 10 }, { 3, 12 }, { 5, 16 }, { 9, 24 } };
    for (const auto& [index, size] : fonts)
        EXPECT_EQ(shell::timetableFontSize(index), size) << index;
    const std::pair<int, int> chars[] = { { 0, 1 }, { 1, 2 }, { 2, 4 }, { 4, 8 } };
    for (const auto& [index, n] : chars)
        EXPECT_EQ(shell::classCourseChars(index), n) << index;

    struct Ratio {
        int index;
        double teacherFont;
        int classFont;
        int courseChars;
        int ratio;
    };
    // The list index starts at 0 for a multiple of 1, so index 2 means 3. In the last row both the
    // fonts and the course characters ask for at least 2, yet 3 must not be lowered.
    const Ratio ratios[] = {
        { 0, 10, 10, 1, 1 }, // nothing asks for more room
        { 0, 9, 10, 1, 2 }, // a smaller teacher font
        { 0, 10, 10, 2, 2 }, // more than one course-name character
        { 2, 9, 24, 8, 3 }, // a chosen multiple above 1 stays
    };
    for (const Ratio& r : ratios)
        EXPECT_EQ(shell::okWidthRatio(r.index, r.teacherFont, r.classFont, r.courseChars), r.ratio)
            << r.index;
}

TEST_F(SettingsRulesTest, CourseCharactersBeyondTheLongestNameAreToldAndOffsetsRoundHalvesToEven)
{
    // The first argument is the longest course name, the second the chosen number. Five against 6
    // is accepted because the choices go from 4 to 6, and 4 would be too few. With 0 there is no
    // name to compare.
    EXPECT_EQ(shell::courseCharsWarning(2, 4),
        QStringLiteral("因为课程名字数为2，小于4，所以班级课表格内字数不能选“4”！"));
    EXPECT_TRUE(shell::courseCharsWarning(2, 2).isEmpty());
    EXPECT_FALSE(shell::courseCharsWarning(4, 6).isEmpty());
    EXPECT_TRUE(shell::courseCharsWarning(5, 6).isEmpty());
    EXPECT_TRUE(shell::courseCharsWarning(0, 8).isEmpty());

    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text that is no number
    // counts as 0.
    const std::pair<const char*, int> offsets[]
        = { { "10", 10 }, { "2.5", 2 }, { "3.5", 4 }, { "", 0 }, { "abc", 0 } };
    for (const auto& [text, n] : offsets)
        EXPECT_EQ(shell::offsetMillimetres(QString::fromUtf8(text)), n) << text;
    // The labels stand where the next start puts them.
    const shell::MainLabelTops tops
        = shell::mainLabelTops(QString::number(shell::offsetMillimetres(QStringLiteral("10"))), {});
    EXPECT_NEAR(tops.productName, 1287, 0.5);
    EXPECT_NEAR(tops.version, 1557, 0.5);
}

TEST_F(SettingsRulesTest, WatchedCoursesListAndStore)
{
    gCourseCount = 0;
    const QStringList none = shell::watchedCourseLines();
    EXPECT_EQ(none, (QStringList { QStringLiteral("读入全校条件后"), QStringLiteral("本框才会有内容") }));
    // The two lines are a hint, not courses; selecting them must store nothing.
    EXPECT_TRUE(shell::watchedCoursesFrom(none, { 0, 1 }).isEmpty());

    gCourseCount = 4;
    gCourseNames.redim({ { 0, 4 } });
    gCourseNames[0] = QStringLiteral("空课");
    gCourseNames[1] = QStringLiteral("语文");
    gCourseNames[2] = QStringLiteral("数学");
    gCourseNames[3] = QStringLiteral("英语");
    // Three digits for each course, here 3 and then 1.
    gWatchedCourses = QStringLiteral("003001");
    const QStringList lines = shell::watchedCourseLines();
    EXPECT_EQ(lines,
        (QStringList { QStringLiteral("000空课"), QStringLiteral("001语文"), QStringLiteral("002数学"),
            QStringLiteral("003英语") }));
    // Rows follow the list, not the stored order.
    EXPECT_EQ(shell::watchedCourseRows(lines), (QList<int> { 1, 3 }));
    // The selection order 3, 0, 2 is lost; the numbers are stored ascending.
    EXPECT_EQ(shell::watchedCoursesFrom(lines, { 3, 0, 2 }), QStringLiteral("000002003"));
}

} // namespace
