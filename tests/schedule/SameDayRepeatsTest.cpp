// Same-day repeats as a timetabler counts them, and what "快排" leaves of them. A course's lessons of a
// class on a day beyond its even share are repeats, where a run of consecutive lessons that the course's
// rules ask for counts as one lesson: the even share (schedule::evenDayShare) and the counter of the
// benchmarks (schoolgen::SameDayRepeats) on cells filled by hand, then a generated junior school of 60
// classes whose repeats the scheduler once left at 21 to 25 a run (mostly 物理 and 化学 doubled on a day to
// keep the two courses of rule 8 apart) and whose teachers' free periods it left at 640 to 690, and small
// schools whose repeats the scheduler once left although every one of them could go.
#include "HeadlessScheduling.h"
#include "SchoolFiles.h"
#include "SchoolGenerator.h"

#include "core/Model.h"
#include "platform/Random.h"
#include "platform/VbString.h"
#include "schedule/RulePredicates.h"
#include "support/TestEnv.h"

#include <tuple>
#include <vector>

using namespace Module1;

namespace {

class SameDayRepeatsTest : public testkit::ModelTest {
protected:
    // A junior school of one class a grade, entered as the scheduling window enters it, its timetables
    // empty: the course rules of the generator (语文 and 数学 mostly in the morning, 英语 at most one
    // double lesson, 数学 in double lessons in the top grade, 物理 and 化学 not on one day, "语文至少1次2节
    // 连排").
    void enterSmallSchool()
    {
        schoolgen::SchoolParams params;
        params.schoolType = 4;
        params.classesPerGrade = 1;
        params.seed = 1;
        const QString base = path(QStringLiteral("校"));
        ASSERT_TRUE(schoolgen::GenerateSchool(params, base));
        const schoolgen::LoadOutcome read = schoolgen::LoadSchoolFiles(base, false);
        ASSERT_TRUE(read.ok) << read.error.toStdString();
        schoolgen::EnterSchool(window);
        ASSERT_EQ(gHighestClassGrade, 9);
        ASSERT_EQ(gChineseDoubleLesson, 1);
    }
    static int course(const char16_t* name)
    {
        for (int k = 1; k <= gCourseCount; ++k)
            if (platform::TrimRight(gCourseNames(k)) == QString::fromUtf16(name))
                return k;
        ADD_FAILURE() << "no course " << QString::fromUtf16(name).toStdString();
        return 0;
    }
    // Empties the class's cells of the regular week and puts the course's lessons at the (day, period)
    // cells.
    static void fill(int g, int c, const std::vector<std::tuple<int, int, int>>& lessons)
    {
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p)
                gClassTimetable(1, d, p, g, c).clear();
        for (const auto& [k, d, p] : lessons)
            gClassTimetable(1, d, p, g, c) = platform::Code(k, 3) + QStringLiteral("0010000");
    }

    schoolgen::HeadlessWindow window;
};

TEST_F(SameDayRepeatsTest, EvenShareCountsTheRunsTheRulesAskForAsOneLesson)
{
    enterSmallSchool();
    struct Case {
        const char16_t* name;
        int grade, weekly, share;
    };
    const Case cases[] = {
        { u"英语", 7, 5, 1 }, // one double lesson and three single lessons over five days
        { u"英语", 7, 7, 2 }, // six lessons apart: two on some day
        { u"语文", 7, 6, 1 }, // "语文至少1次2节连排": the double and four single lessons
        { u"数学", 9, 6, 2 }, // double lessons in the top grade: a double a day
        { u"数学", 7, 6, 2 }, // no rule for runs below the top grade
        { u"物理", 9, 3, 1 },
        { u"自习", 7, 8, 2 },
    };
    for (const Case& k : cases)
        EXPECT_EQ(schedule::evenDayShare(course(k.name), k.grade, k.weekly, 5), k.share)
            << QString::fromUtf16(k.name).toStdString() << " grade " << k.grade << " weekly " << k.weekly;
    EXPECT_TRUE(schedule::asksForRuns(course(u"英语"), 7));
    EXPECT_TRUE(schedule::asksForRuns(course(u"数学"), 9));
    EXPECT_FALSE(schedule::asksForRuns(course(u"数学"), 8));
}

TEST_F(SameDayRepeatsTest, CounterLeavesOutTheDoubleLessonTheRulesAskFor)
{
    enterSmallSchool();
    const int english = course(u"英语"), physics = course(u"物理"), chemistry = course(u"化学");
    const int maths = course(u"数学");
    // 英语: a double lesson on Monday and one lesson on each other day: no repeat.
    fill(9, 1,
        { { english, 1, 1 }, { english, 1, 2 }, { english, 2, 1 }, { english, 3, 1 }, { english, 4, 1 } });
    EXPECT_EQ(schoolgen::SameDayRepeats(9, 1), 0);
    // The same lessons with the double split by another lesson: a repeat.
    fill(9, 1,
        { { english, 1, 1 }, { english, 1, 3 }, { english, 2, 1 }, { english, 3, 1 }, { english, 4, 1 } });
    EXPECT_EQ(schoolgen::SameDayRepeats(9, 1), 1);
    // Two double lessons of 英语: the rule asks for one, the second is a repeat.
    fill(9, 1,
        { { english, 1, 1 }, { english, 1, 2 }, { english, 2, 1 }, { english, 2, 2 }, { english, 3, 1 } });
    EXPECT_EQ(schoolgen::SameDayRepeats(9, 1), 1);
    // 数学 of the top grade in three double lessons on three days: none; two of them on one day: one.
    fill(9, 1,
        { { maths, 1, 1 }, { maths, 1, 2 }, { maths, 2, 1 }, { maths, 2, 2 }, { maths, 3, 1 },
            { maths, 3, 2 } });
    EXPECT_EQ(schoolgen::SameDayRepeats(9, 1), 0);
    fill(9, 1,
        { { maths, 1, 1 }, { maths, 1, 2 }, { maths, 1, 5 }, { maths, 1, 6 }, { maths, 3, 1 },
            { maths, 3, 2 } });
    EXPECT_EQ(schoolgen::SameDayRepeats(9, 1), 1);
    // 物理 twice on Tuesday is a repeat; 物理 beside 化学 on Wednesday is a course-pair day, not a repeat.
    fill(9, 1,
        { { physics, 1, 1 }, { physics, 2, 1 }, { physics, 2, 5 }, { chemistry, 3, 1 }, { physics, 3, 2 },
            { chemistry, 4, 1 } });
    EXPECT_EQ(schoolgen::SameDayRepeats(9, 1), 1);
    EXPECT_EQ(schoolgen::PairRuleDays(9, 1), 1);
}

// The junior school of 3 grades × 20 classes and 150 teachers that the comparison with FET uses
// (`kelvora_bench generate --type 4 --classes 20 --teachers 150 --seed 1`), run seed 1: every class
// finishes with no rule broken, the repeats are a few, the course pairs give way instead, and the
// teachers' free periods are about half of what the run left before their packing.
TEST_F(SameDayRepeatsTest, SixtyClassJuniorSchoolKeepsRepeatsAndGapsLow)
{
    schoolgen::SchoolParams params;
    params.schoolType = 4;
    params.classesPerGrade = 20;
    params.teachers = 150;
    params.seed = 1;
    const QString base = path(QStringLiteral("校"));
    ASSERT_TRUE(schoolgen::GenerateSchool(params, base));
    const schoolgen::LoadOutcome read = schoolgen::LoadSchoolFiles(base, false);
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    schoolgen::EnterSchool(window);
    schoolgen::SetFilePaths(path(QStringLiteral("排")));
    for (int i = 0; i < 70; ++i)
        dialogs->answerYes();
    platform::seedRandom(1);
    platform::RandomGenerator generator(1);
    schedule::GeneratorDraws draws(generator);
    schoolgen::RunSummary summary = schoolgen::RunQuickScheduling(window, draws);
    schoolgen::CountAndCheck(window, summary);
    EXPECT_EQ(summary.unfinished, 0) << summary.stops.join(u'\n').toStdString();
    EXPECT_EQ(summary.rulebreaks, 0) << summary.breaks.join(u'\n').toStdString();
    EXPECT_EQ(summary.avoided, 0);
    EXPECT_TRUE(summary.consistent) << summary.inconsistency.toStdString();
    EXPECT_LE(summary.sameDay, 4); // 21 before
    EXPECT_LE(summary.gaps, 450); // 675 before
}

// Small generated schools and run seeds where "快排" once finished with same-day repeats, counted as the
// benchmarks count them (`repeatsBefore`), that the same run now moves away with every rule kept: each run
// ends without a repeat, every class finished, no rule broken and the timetables consistent.
struct SmallSchoolCase {
    int type, classesPerGrade;
    std::uint32_t schoolSeed, runSeed;
    int repeatsBefore; // what the run left before
};

void PrintTo(const SmallSchoolCase& c, std::ostream* os)
{
    *os << "type " << c.type << ", " << c.classesPerGrade << " classes a grade, school " << c.schoolSeed
        << ", run seed " << c.runSeed;
}

class SmallSchoolRepeatsTest : public SameDayRepeatsTest,
                               public ::testing::WithParamInterface<SmallSchoolCase> { };

TEST_P(SmallSchoolRepeatsTest, AvoidableRepeatsAreMovedAway)
{
    const SmallSchoolCase& c = GetParam();
    schoolgen::SchoolParams params;
    params.schoolType = c.type;
    params.classesPerGrade = c.classesPerGrade;
    params.seed = c.schoolSeed;
    // A primary school has four morning and two afternoon periods, as `kelvora_bench generate` gives it.
    if (c.type == 7) {
        ASSERT_TRUE(schoolgen::ParsePeriods(QStringLiteral("4+2"), params));
    }
    const QString base = path(QStringLiteral("校"));
    ASSERT_TRUE(schoolgen::GenerateSchool(params, base));
    const schoolgen::LoadOutcome read = schoolgen::LoadSchoolFiles(base, false);
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    schoolgen::EnterSchool(window);
    schoolgen::SetFilePaths(path(QStringLiteral("排")));
    for (int i = 0; i < 30; ++i)
        dialogs->answerYes();
    platform::seedRandom(c.runSeed);
    platform::RandomGenerator generator(c.runSeed);
    schedule::GeneratorDraws draws(generator);
    schoolgen::RunSummary summary = schoolgen::RunQuickScheduling(window, draws);
    schoolgen::CountAndCheck(window, summary);
    EXPECT_EQ(summary.unfinished, 0) << summary.stops.join(u'\n').toStdString();
    EXPECT_EQ(summary.rulebreaks, 0) << summary.breaks.join(u'\n').toStdString();
    EXPECT_TRUE(summary.consistent) << summary.inconsistency.toStdString();
    EXPECT_EQ(summary.sameDay, 0) << c.repeatsBefore << " before";
}

INSTANTIATE_TEST_SUITE_P(Schools, SmallSchoolRepeatsTest,
    ::testing::Values(SmallSchoolCase { 4, 2, 1, 2, 1 }, SmallSchoolCase { 4, 2, 13, 1, 1 },
        SmallSchoolCase { 7, 1, 10, 3, 3 }, SmallSchoolCase { 7, 2, 8, 1, 3 },
        SmallSchoolCase { 7, 2, 13, 1, 4 }));

} // namespace
