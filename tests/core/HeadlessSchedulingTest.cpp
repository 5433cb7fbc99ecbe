// "快排" without a window over generated schools (the harness of bench/): the school entered as the
// scheduling window enters it, every class taken from the class box, a class stopping with conflicts set
// aside while the others go on, the counts that the summary line reports, and the line itself.
#include "HeadlessScheduling.h"
#include "SchoolFiles.h"
#include "SchoolGenerator.h"

#include "core/Model.h"
#include "platform/Random.h"
#include "platform/VbString.h"
#include "support/TestEnv.h"

#include <algorithm>

using namespace Module1;

namespace {

class HeadlessSchedulingTest : public testkit::ModelTest {
protected:
    // Generates the benchmarks' 6-class school and reads it back without a timetable.
    void readSchool()
    {
        const QString base = path(QStringLiteral("校"));
        ASSERT_TRUE(schoolgen::GenerateSchool(schoolgen::BenchmarkSchool(6), base));
        const schoolgen::LoadOutcome read = schoolgen::LoadSchoolFiles(base, false);
        ASSERT_TRUE(read.ok) << read.error.toStdString();
    }

    schoolgen::RunSummary run()
    {
        for (int i = 0; i < 4; ++i)
            dialogs->answerYes(); // the question of "快排", asked again after a class is refused
        platform::RandomGenerator generator(2026);
        schedule::GeneratorDraws draws(generator);
        schoolgen::RunSummary summary = schoolgen::RunQuickScheduling(window, draws);
        schoolgen::CountAndCheck(window, summary);
        return summary;
    }

    static int classesScheduled()
    {
        int n = 0;
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                n += gClassScheduled(g, c) == 1 ? 1 : 0;
        return n;
    }

    static int lessonsOfClass(int grade, int cls)
    {
        int n = 0;
        for (int r = 1; r <= gClassCourseCount(grade, cls); ++r)
            n += gClassCourseData(r, 3, grade, cls);
        return n;
    }

    schoolgen::HeadlessWindow window;
};

TEST_F(HeadlessSchedulingTest, EnteringTheSchoolGivesTheScheduledWeekItsRulesAndFillsTheClassBox)
{
    readSchool();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(schoolgen::EnterSchool(window).isEmpty());
    EXPECT_EQ(window.session.mWholeWeekLastWeekday, 5);
    EXPECT_EQ(window.session.mWholeWeekPeriods, 8);
    // The generated rules reach the courses: main subjects in the morning.
    int withRules = 0;
    for (int c = 0; c < gCourseCount; ++c)
        withRules += gCourseRuleCodes[c] != QStringLiteral("00000000") ? 1 : 0;
    EXPECT_GE(withRules, 2);
    // The class meeting is placed in every class; nothing is scheduled yet, so every class is listed.
    ASSERT_EQ(window.view.listCount(schedule::ListBox::LstBj), 6);
    EXPECT_EQ(window.view.listItem(schedule::ListBox::LstBj, 0), QStringLiteral("0701") + gClassNames(7, 1));
    EXPECT_EQ(window.view.listIndex(schedule::ListBox::LstBj), 0);
    EXPECT_EQ(schoolgen::LessonsPlaced(window.session), 0);
    EXPECT_GT(schoolgen::LessonsAsked(), 6 * 30);
}

// Until the automatic conflict resolution is in, some classes stop with lessons forced against their
// rules; every class is then either scheduled or reported, and nothing forced goes uncounted.
TEST_F(HeadlessSchedulingTest, QuickSchedulingPlacesEveryLessonAndAccountsForEveryClass)
{
    readSchool();
    ASSERT_FALSE(HasFatalFailure());
    schoolgen::EnterSchool(window);
    const schoolgen::RunSummary summary = run();
    EXPECT_TRUE(summary.consistent) << summary.inconsistency.toStdString();
    EXPECT_EQ(summary.classes, 6);
    EXPECT_EQ(summary.placed, summary.lessons);
    EXPECT_EQ(classesScheduled() + summary.stops.size(), 6)
        << summary.stops.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(gScheduledClassCount, classesScheduled());
    EXPECT_EQ(summary.stops.isEmpty(), summary.forced == 0);
    EXPECT_LE(summary.conflicts, summary.forced);
    EXPECT_EQ(summary.conflicts, int(window.session.mConflictRecords.size()));
    EXPECT_EQ(summary.unfinished, int(summary.stops.size()));
    // A finished class breaks no rule the strict check enforces.
    EXPECT_EQ(summary.rulebreaks, 0) << summary.breaks.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(window.view.listCount(schedule::ListBox::LstBj), 0);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("您用本方式排课吗")));
    // Each class finished was saved.
    EXPECT_EQ(QFile::exists(gTimetablePath), classesScheduled() > 0);
}

TEST_F(HeadlessSchedulingTest, AClassWithoutCompleteDataIsListedButNotScheduled)
{
    readSchool();
    ASSERT_FALSE(HasFatalFailure());
    gClassDataFinished(8, 2) = 0;
    schoolgen::EnterSchool(window);
    EXPECT_EQ(window.view.listItem(schedule::ListBox::LstBj, 3),
        QStringLiteral("0802") + gClassNames(8, 2) + QStringLiteral("未"));
    const schoolgen::RunSummary summary = run();
    EXPECT_TRUE(summary.consistent) << summary.inconsistency.toStdString();
    EXPECT_EQ(summary.placed, summary.lessons - lessonsOfClass(8, 2));
    EXPECT_EQ(classesScheduled() + summary.stops.size(), 5);
    // A class without complete data is not counted as unfinished: "快排" cannot take it.
    EXPECT_EQ(summary.unfinished, int(summary.stops.size()));
    EXPECT_EQ(gClassScheduled(8, 2), 0);
    // The class stays listed, and "快排" does not take it.
    EXPECT_EQ(window.view.listCount(schedule::ListBox::LstBj), 1);
}

// A teacher who may teach at no time of the week: the classes he teaches stop with his lessons forced
// into his blocked periods; "快排" goes on with the others, and the forced lessons are counted, not hidden.
TEST_F(HeadlessSchedulingTest, ClassesThatStopWithConflictsAreSetAsideAndCounted)
{
    readSchool();
    ASSERT_FALSE(HasFatalFailure());
    const int teacher = gClassCourseData(2, 2, 7, 1);
    ASSERT_GT(teacher, 0);
    schoolgen::EnterSchool(window);
    for (int layer = 1; layer <= 2; ++layer)
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p)
                if (gTeacherTimetable(layer, d, p, teacher).isEmpty())
                    gTeacherTimetable(layer, d, p, teacher) = QStringLiteral("2");
    std::vector<std::pair<int, int>> taught; // the teacher's classes
    int lessons = 0; // and lessons
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            for (int r = 1; r <= gClassCourseCount(g, c); ++r)
                if (gClassCourseData(r, 2, g, c) == teacher) {
                    if (taught.empty() || taught.back() != std::pair { g, c })
                        taught.emplace_back(g, c);
                    lessons += gClassCourseData(r, 3, g, c);
                }

    const schoolgen::RunSummary summary = run();
    EXPECT_TRUE(summary.consistent) << summary.inconsistency.toStdString();
    EXPECT_EQ(summary.placed, summary.lessons);
    EXPECT_EQ(classesScheduled() + summary.stops.size(), 6);
    EXPECT_EQ(summary.unfinished, int(taught.size()));
    // The forced lessons are the unfinished classes' own: the finished classes break no rule beside them.
    EXPECT_EQ(summary.rulebreaks, 0) << summary.breaks.join(QLatin1Char('\n')).toStdString();
    for (const auto& [g, c] : taught) {
        EXPECT_EQ(gClassScheduled(g, c), 0);
        EXPECT_TRUE(summary.stops.join(QLatin1Char('\n')).contains(platform::TrimRight(gClassNames(g, c))));
    }
    const auto& records = window.session.mConflictRecords;
    EXPECT_EQ(std::count_if(records.begin(), records.end(),
                  [&](const schedule::ConflictRecord& r) { return r.teacher == teacher; }),
        lessons);
    EXPECT_GE(summary.conflicts, lessons);
    EXPECT_EQ(summary.conflicts, int(records.size()));
    EXPECT_LE(summary.conflicts, summary.forced);
    EXPECT_EQ(window.view.listCount(schedule::ListBox::LstBj), 0);
}

TEST_F(HeadlessSchedulingTest, SummaryLine)
{
    const struct {
        schoolgen::RunSummary summary;
        QString line;
    } cases[] = {
        { { .classes = 60,
              .lessons = 2400,
              .placed = 2400,
              .seconds = 0.01234,
              .saveSeconds = 0.002,
              .consistent = true },
            QStringLiteral(
                "classes=60 lessons=2400 placed=2400 forced=0 conflicts=0 unfinished=0 rulebreaks=0 "
                "avoided=0 repeats=0 sameday=0 pairdays=0 gaps=0 doubled=0 seconds=0.0123 "
                "save_seconds=0.0020 "
                "consistent=yes") },
        { { .classes = 6,
              .lessons = 228,
              .placed = 220,
              .forced = 5,
              .conflicts = 3,
              .doubled = 2,
              .unfinished = 2,
              .rulebreaks = 1,
              .avoided = 4,
              .repeats = 7,
              .sameDay = 5,
              .pairDays = 3,
              .gaps = 11,
              .seconds = 1.5,
              .saveSeconds = 0.25 },
            QStringLiteral("classes=6 lessons=228 placed=220 forced=5 conflicts=3 unfinished=2 rulebreaks=1 "
                           "avoided=4 repeats=7 sameday=5 pairdays=3 gaps=11 doubled=2 seconds=1.5000 "
                           "save_seconds=0.2500 "
                           "consistent=no") },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.summary.line(), c.line);
}

} // namespace
