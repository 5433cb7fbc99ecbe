// Schools whose specialists are nearly full: a primary school of six grades with two classes each and 18
// teachers, one teacher and one room each for 音乐, 美术 and 信息, a daily maximum of five lessons that
// the 音乐 and 美术 teachers' 24 lessons nearly fill, an 英语 teacher only from Monday to Wednesday, 体育
// for at most two classes at once and the class meeting of the whole school. "快排" finishes every class
// with no rule broken, on each school and run seed of the table: these are runs that once left the last
// class with a lesson forced onto the specialist's busy or overfull day, or refused it because every one
// of its teachers was busy in some free cell. In school 9, run 3, the 体育 teacher of seven classes must
// give four of his 21 lessons the first two periods, which his course avoids; the last class had filled
// those he had free with its other courses before its 体育 came, and only placing that class again with
// 体育 first finishes it; school 28, run 1, stuck in the same way.
#include "HeadlessScheduling.h"
#include "SchoolFiles.h"
#include "SchoolGenerator.h"

#include "core/Model.h"
#include "platform/Random.h"
#include "support/TestEnv.h"

using namespace Module1;

namespace {

struct SpecialistRun {
    std::uint32_t school; // the generator's seed
    std::uint32_t run; // the seed of "快排"
};

void PrintTo(const SpecialistRun& c, std::ostream* os)
{
    *os << "school " << c.school << ", run " << c.run;
}

class SpecialistSchoolsTest : public testkit::ModelTest,
                              public ::testing::WithParamInterface<SpecialistRun> { };

TEST_P(SpecialistSchoolsTest, QuickSchedulingFinishesEveryClassWithNoRuleBroken)
{
    const SpecialistRun& c = GetParam();
    schoolgen::SchoolParams params;
    params.schoolType = 7;
    params.classesPerGrade = 2;
    params.teachers = 18;
    params.morningPeriods = 4;
    params.afternoonPeriods = 2;
    params.specialists = true;
    params.seed = c.school;
    const QString base = path(QStringLiteral("校"));
    ASSERT_TRUE(schoolgen::GenerateSchool(params, base));
    const schoolgen::LoadOutcome read = schoolgen::LoadSchoolFiles(base, false);
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    // The shape: the specialists' daily maximum, a single room for each special course.
    ASSERT_EQ(gTeacherDailyLessonLimit, 5);
    ASSERT_EQ(gRoomCount, 3);

    schoolgen::HeadlessWindow window;
    schoolgen::EnterSchool(window);
    schoolgen::SetFilePaths(path(QStringLiteral("排")));
    for (int i = 0; i < 20; ++i)
        dialogs->answerYes(); // the question of "快排", asked again after a class that stops
    platform::seedRandom(c.run);
    platform::RandomGenerator generator(c.run);
    schedule::GeneratorDraws draws(generator);
    schoolgen::RunSummary summary = schoolgen::RunQuickScheduling(window, draws);
    schoolgen::CountAndCheck(window, summary);

    EXPECT_EQ(summary.unfinished, 0) << summary.stops.join(u'\n').toStdString();
    EXPECT_EQ(summary.forced, 0);
    EXPECT_EQ(summary.rulebreaks, 0) << summary.breaks.join(u'\n').toStdString();
    EXPECT_EQ(summary.placed, summary.lessons);
    EXPECT_TRUE(summary.consistent) << summary.inconsistency.toStdString();
    EXPECT_EQ(gScheduledClassCount, gTotalClassCount);
}

INSTANTIATE_TEST_SUITE_P(Runs, SpecialistSchoolsTest,
    ::testing::Values(SpecialistRun { 1, 4 }, SpecialistRun { 3, 3 }, SpecialistRun { 3, 4 },
        SpecialistRun { 4, 4 }, SpecialistRun { 5, 3 }, SpecialistRun { 7, 4 }, SpecialistRun { 2, 1 },
        SpecialistRun { 9, 3 }, SpecialistRun { 28, 1 }));

} // namespace
