// The limits "全年级最多n班同时上" and "全校最多n班同时上" count the classes of a unified lesson of the
// course: a generated senior school with a joint 体育 lesson of two classes of 高三 at 星期四 period 7, and
// "快排" of every class keeps the limit there and everywhere else.
#include "CheckFixture.h"
#include "HeadlessScheduling.h"
#include "SchoolFiles.h"
#include "SchoolGenerator.h"

#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/Random.h"
#include "platform/VbString.h"
#include "schedule/Checks.h"
#include "schedule/RulePredicates.h"
#include "support/TestEnv.h"

#include <ostream>

using namespace Module1;

namespace {

constexpr int kDay = 4;
constexpr int kPeriod = 7;

struct LimitCase {
    int type; // 5 the grade's classes, 6 the school's
    int n;
    int othersAllowed; // classes besides the unified lesson's two that may have 体育 at kDay, kPeriod
};

void PrintTo(const LimitCase& c, std::ostream* os)
{
    *os << "type " << c.type << ", n " << c.n;
}

class UnifiedClassLimit : public testkit::ModelTest, public ::testing::WithParamInterface<LimitCase> {
protected:
    static int courseNamed(const QString& name)
    {
        for (int c = 1; c <= gCourseCount; ++c)
            if (platform::Trim(gCourseNames[c]) == name)
                return c;
        return 0;
    }

    // The only rule of types 5 and 6: the course with limit n in list `type`.
    static void limitOnly(int type, int course, int n)
    {
        for (const int t : { 5, 6 })
            gCourseRuleTable(t, 0) = QStringLiteral("0");
        gCourseRuleTable(type, 0) = QStringLiteral("1");
        gCourseRuleTable(type, 1) = gCourseNames[course];
        gCourseRuleN(type, 1) = n;
    }

    // A second unified lesson: the course in classes 1 and 2 of the grade at kDay, kPeriod, without a
    // teacher; each class gives one of its weekly lessons of the course to it.
    static void addJointLesson(int grade, int course)
    {
        const int n = gUnifiedLessonCount + 1;
        gUnifiedLessons.redimPreserve({ { 1, 7 }, { 1, n } });
        gUnifiedLessonScopes.redimPreserve({ { 1, n } });
        gUnifiedLessonCount = n;
        gUnifiedLessons(1, n) = QStringLiteral("5");
        gUnifiedLessons(2, n) = NumberZeroPadded(2, grade) + QStringLiteral("01") + NumberZeroPadded(2, grade)
            + QStringLiteral("02");
        gUnifiedLessons(3, n) = NumberZeroPadded(2, kDay) + NumberZeroPadded(2, kPeriod);
        gUnifiedLessons(4, n) = NumberZeroPadded(3, course);
        gUnifiedLessons(5, n) = QStringLiteral("000");
        gUnifiedLessons(6, n) = QStringLiteral("000");
        gUnifiedLessonScopes[n] = gUnifiedLessons(2, n);
        for (int cls = 1; cls <= 2; ++cls)
            for (int row = 1; row <= gClassCourseCount(grade, cls); ++row)
                if (gClassCourseData(row, 1, grade, cls) == course)
                    --gClassCourseData(row, 3, grade, cls);
    }

    static int classesWith(int course, int grade)
    {
        int count = 0;
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                if ((grade == 0 || g == grade)
                    && ParseClassCell(gClassTimetable(1, kDay, kPeriod, g, c)).course == course
                    && !gClassTimetable(1, kDay, kPeriod, g, c).isEmpty())
                    ++count;
        return count;
    }
};

} // namespace

TEST_P(UnifiedClassLimit, QuickSchedulingCountsTheUnifiedLessonsClasses)
{
    const LimitCase& c = GetParam();
    schoolgen::SchoolParams params;
    params.schoolType = 3; // 高级中学: 高一 to 高三
    params.classesPerGrade = 4;
    params.seed = 1;
    const QString base = path(QStringLiteral("校"));
    ASSERT_TRUE(schoolgen::GenerateSchool(params, base));
    const schoolgen::LoadOutcome read = schoolgen::LoadSchoolFiles(base, false);
    ASSERT_TRUE(read.ok) << read.error.toStdString();

    const int sports = courseNamed(QStringLiteral("体育"));
    ASSERT_GT(sports, 0);
    const int top = gLastGrade;
    limitOnly(c.type, sports, c.n);
    addJointLesson(top, sports);

    schoolgen::HeadlessWindow window;
    schoolgen::EnterSchool(window);
    // The unified lesson's two classes are counted as soon as the window has loaded.
    EXPECT_EQ(schedule::H5l6lnfp(window.session, kDay, kPeriod, top, sports), c.n <= 2 ? 1 : 0);

    schoolgen::SetFilePaths(path(QStringLiteral("排")));
    for (int i = 0; i < 40; ++i)
        dialogs->answerYes(); // the question of "快排", asked again after each class that stops
    platform::seedRandom(7);
    platform::RandomGenerator generator(7);
    schedule::GeneratorDraws draws(generator);
    schoolgen::RunSummary summary = schoolgen::RunQuickScheduling(window, draws);
    schoolgen::CountAndCheck(window, summary);
    EXPECT_EQ(summary.unfinished, 0) << summary.stops.join(u'\n').toStdString();
    EXPECT_TRUE(summary.consistent) << summary.inconsistency.toStdString();

    EXPECT_LE(classesWith(sports, c.type == 5 ? top : 0), 2 + c.othersAllowed);
    // The check of the rules (check 24) finds nothing anywhere in the week.
    testkit::RecordingReport report;
    schedule::CheckSamePeriodRules(window.session, report);
    EXPECT_TRUE(report.results.isEmpty()) << report.results.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Limits, UnifiedClassLimit,
    ::testing::Values(
        LimitCase { 6, 3, 1 }, LimitCase { 6, 2, 0 }, LimitCase { 5, 2, 0 }, LimitCase { 5, 3, 1 }));
