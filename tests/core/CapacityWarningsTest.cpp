// The capacity warnings of the courses limited to so many classes at one time, on the small test school:
// 初一 has 数学 8 + 10 periods, 初二 20; 语文 is taken 8 + 10 + 20 periods over the three classes.
#include "ClassDataTestSchool.h"

#include "core/CapacityWarnings.h"
#include "core/Model.h"

using namespace Module1;

namespace {

class CapacityWarningsTest : public testkit::ClassDataSchool {
protected:
    void SetUp() override
    {
        ClassDataSchool::SetUp();
        writeClassData({}, fullSchool());
        LoadClassData();
        gCoursePeriodMask.redim({ { 0, 50 } });
        gCourseRuleTable.redim({ { 1, 9 }, { 0, gCourseCount } });
        gCourseRuleN.redim({ { 1, 9 }, { 1, gCourseCount } });
        for (int type = 1; type <= 9; ++type)
            gCourseRuleTable(type, 0) = QStringLiteral("0");
    }

    // One rule item of the given type on the course, allowed in the first `periods` periods of each day.
    static void limit(int type, int course, int n, int periods)
    {
        gCourseRuleTable(type, 0) = QStringLiteral("1");
        gCourseRuleTable(type, 1) = gCourseNames[course] + QStringLiteral("   ");
        gCourseRuleN(type, 1) = n;
        gCoursePeriodMask[course]
            = QString(periods, QLatin1Char('1')) + QString(20 - periods, QLatin1Char('0'));
    }
};

TEST_F(CapacityWarningsTest, GradeAndSchoolLimitsAgainstThePeriodsAsked)
{
    const QString gradeOver = QStringLiteral("全年级需要排的节数大于可提供的节数");
    const QString gradeNear = QStringLiteral("全年级需要排的节数接近可提供的节数");
    const QString schoolOver = QStringLiteral("全校需要排的节数大于可提供的节数");
    const QString schoolNear = QStringLiteral("全校需要排的节数接近可提供的节数");
    struct Case {
        const char* what;
        int type, course, n, periods;
        QStringList lines; // the start of each line, and the verdict it must hold
    };
    const Case cases[] = {
        { "grade rule, room for 20: 初一's 18 is not above 90 %, 初二's 20 is", 5, 2, 1, 4,
            { QStringLiteral("　初二年级每周共需要排数学20节，可提供排该课程的空位20节，") + gradeNear } },
        { "grade rule, room for 15: both grades over", 5, 2, 1, 3,
            { QStringLiteral("　初一年级每周共需要排数学18节，可提供排该课程的空位15节，") + gradeOver,
                QStringLiteral("　初二年级每周共需要排数学20节，可提供排该课程的空位15节，") + gradeOver } },
        { "grade rule, two classes at a time: room for 30", 5, 2, 2, 3, {} },
        { "school rule, room for 45 against 38: above 80 %", 6, 1, 1, 3,
            { QStringLiteral("　　全校每周需要排语文38节，可提供排该课程的空位45节，") + schoolNear } },
        { "school rule, room for 30 against 38", 6, 1, 1, 2,
            { QStringLiteral("　　全校每周需要排语文38节，可提供排该课程的空位30节，") + schoolOver } },
        { "school rule, room for 60", 6, 1, 2, 2, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetModel();
        SetUp();
        limit(c.type, c.course, c.n, c.periods);
        const QString out = CapacityWarnings();
        QStringList lines = out.split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.takeLast(), QString()) << "every line ends with a line break: " << out.toStdString();
        ASSERT_EQ(lines.size(), c.lines.size()) << out.toStdString();
        for (qsizetype i = 0; i < lines.size(); ++i)
            EXPECT_TRUE(lines[i].startsWith(c.lines[i])) << lines[i].toStdString();
    }
}

TEST_F(CapacityWarningsTest, SeparateMakeUpLessonsLeaveTheRegularPeriodsAndUnifiedLessonsTakeRoom)
{
    // Make-up lessons apart, 7 regular periods a day; 初二's 数学 row has 4 make-up periods, so 16 regular
    // ones are asked against the room for 20 (not 20, which would be above 90 %).
    withMakeUpPeriod();
    gMorningPeriods = 4;
    gAfternoonPeriods = 3;
    writeClassData({}, fullSchool().replaceInStrings(row(2, 8, 20), row(2, 8, 20, 0, 4)));
    LoadClassData();
    limit(5, 2, 1, 4);
    EXPECT_EQ(CapacityWarnings(), QString());

    // One whole-school unified period leaves room for 19: 初一's 18 is above 90 % of it.
    gUnifiedLessonCount = 1;
    gUnifiedLessons.redim({ { 1, 7 }, { 1, 1 } });
    gUnifiedLessons(1, 1) = QStringLiteral("7");
    gUnifiedLessons(2, 1) = QStringLiteral("0000");
    gUnifiedLessons(3, 1) = QStringLiteral("0101");
    gUnifiedLessons(4, 1) = QStringLiteral("005");
    EXPECT_EQ(CapacityWarnings(),
        QStringLiteral("　初一年级每周正课共需要排数学18节，正课可提供排该课程的空位19节，全年级需要排的节数"
                       "接近可提供的节数，"
                       "正课课表编排的难度大！可以在学校的仪器数量足够的前提下在“全校排课条件”模块的“课程”页"
                       "增加“年级最多n班"
                       "同时排”的n值，或者先用“人班”、“人师”方式排好这些难排的课，再“机排”其他课。\r\n"));
}

} // namespace
