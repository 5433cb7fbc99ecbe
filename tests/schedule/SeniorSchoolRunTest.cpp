// "快排" of generated schools with senior grades (高一 to 高三, 38 lessons in a 40-period week, course
// pairs such as 物理 and 化学 "两科尽量不排同天", one-lesson courses of teachers who teach many classes):
// every class finishes, every lesson keeps the hard rules, and the same seed gives the same timetable.
#include "HeadlessScheduling.h"
#include "SchoolFiles.h"
#include "SchoolGenerator.h"

#include "core/Model.h"
#include "platform/Random.h"
#include "support/TestEnv.h"

#include <ostream>
#include <vector>

using namespace Module1;

namespace {

struct SeniorCase {
    int schoolType;
    std::uint32_t schoolSeed;
    std::uint32_t runSeed;
};

void PrintTo(const SeniorCase& c, std::ostream* os)
{
    *os << "type " << c.schoolType << ", school " << c.schoolSeed << ", seed " << c.runSeed;
}

class SeniorSchoolRun : public testkit::ModelTest, public ::testing::WithParamInterface<SeniorCase> {
protected:
    // Reads the school without a timetable, runs "快排" over every class and returns the summary with the
    // class timetable it left in `week`.
    schoolgen::RunSummary runOnce(const QString& base, std::uint32_t seed, std::vector<QString>& week)
    {
        const schoolgen::LoadOutcome read = schoolgen::LoadSchoolFiles(base, false);
        EXPECT_TRUE(read.ok) << read.error.toStdString();
        schoolgen::HeadlessWindow window;
        schoolgen::EnterSchool(window);
        schoolgen::SetFilePaths(path(QStringLiteral("排")));
        for (int i = 0; i < 40; ++i)
            dialogs->answerYes(); // the question of "快排", asked again after each class that stops
        platform::seedRandom(seed);
        platform::RandomGenerator generator(seed);
        schedule::GeneratorDraws draws(generator);
        schoolgen::RunSummary summary = schoolgen::RunQuickScheduling(window, draws);
        schoolgen::CountAndCheck(window, summary);
        week = gClassTimetable.raw();
        return summary;
    }
};

TEST_P(SeniorSchoolRun, EveryClassFinishesUnderTheHardRulesTheSameWayForASeed)
{
    const SeniorCase& c = GetParam();
    schoolgen::SchoolParams params;
    params.schoolType = c.schoolType;
    params.seed = c.schoolSeed;
    const QString base = path(QStringLiteral("校"));
    ASSERT_TRUE(schoolgen::GenerateSchool(params, base));

    std::vector<QString> first, second;
    const schoolgen::RunSummary summary = runOnce(base, c.runSeed, first);
    EXPECT_EQ(summary.unfinished, 0) << summary.stops.join(u'\n').toStdString();
    EXPECT_EQ(summary.rulebreaks, 0) << summary.breaks.join(u'\n').toStdString();
    EXPECT_EQ(summary.conflicts, 0);
    EXPECT_EQ(summary.placed, summary.lessons);
    EXPECT_TRUE(summary.consistent) << summary.inconsistency.toStdString();

    const schoolgen::RunSummary again = runOnce(base, c.runSeed, second);
    EXPECT_EQ(again.line().section(QStringLiteral(" seconds="), 0, 0),
        summary.line().section(QStringLiteral(" seconds="), 0, 0));
    EXPECT_TRUE(first == second) << "the same seed gave another timetable";
}

// The senior school and the junior-and-senior school of the generator whose runs stopped on
// "两科尽量不排同天" days and on teachers' daily maximum.
INSTANTIATE_TEST_SUITE_P(
    Schools, SeniorSchoolRun, ::testing::Values(SeniorCase { 3, 1, 1 }, SeniorCase { 2, 2, 3 }));

} // namespace
