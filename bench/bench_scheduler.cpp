// The automatic scheduler on a school of 60 classes (three grades of 20, five days of eight periods,
// 40 lessons a class, 270 teachers each teaching two classes): "快排" over every class from empty
// timetables, with and without the class-finished save.
#include "HeadlessScheduling.h"

#include "core/Model.h"
#include "schedule/Scheduler.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace Module1;

namespace {

// kCourses counts the empty course at index 0, so the real courses are 1 to 9.
constexpr int kFirstGrade = 7, kLastGrade = 9, kClasses = 20, kDays = 5, kPeriods = 8, kCourses = 10;
// Indexed by course. The lessons add up to 40, which is kDays * kPeriods, so a finished class has
// no free cell; change the days, the periods or a weekly number and the others must follow.
constexpr int kWeekly[kCourses] = { 0, 6, 6, 5, 4, 4, 4, 4, 4, 3 };

int teacherOf(int grade, int cls, int course)
{
    // Each grade has nine courses with ten teachers apiece, and classes 1 and 2, 3 and 4 and so on
    // share one. Grade 8, class 5, course 3 gives 1 + (9 + 2) * 10 + 2 = 113; the highest result,
    // for grade 9, class 20, course 9, is 270, the teacher count set below.
    return 1 + ((grade - kFirstGrade) * 9 + course - 1) * 10 + (cls - 1) / 2;
}

// Rebuilds the whole global model, with empty timetables, so that a run owes nothing to the one
// before. The counts are set before the tables because several bounds are taken from them.
void buildSchool(const QString& folder)
{
    ResetModel();
    gFirstWeekday = 1;
    gLastWeekday = gRegularLastWeekday = gDaysPerWeek = kDays;
    gPeriodsPerDay = gRegularLastPeriod = gTimetableFilePeriods = kPeriods;
    gRegularFirstPeriod = 1;
    gMorningPeriods = 4;
    gAfternoonPeriods = 4;
    gEveningPeriods = 0;
    gSchoolSystemYears[0] = 6;
    gSchoolSystemYears[1] = 3;
    gSchoolSystemYears[2] = 3;
    gSchoolType = 2;
    gHighestClassGrade = kLastGrade;
    gTeacherDailyLessonLimit = 6;
    gFirstGrade = kFirstGrade;
    gLastGrade = kLastGrade;
    gMaxClassesPerGrade = kClasses;
    gTotalClassCount = 3 * kClasses;
    for (int g = kFirstGrade; g <= kLastGrade; ++g)
        gClassesPerGrade[g] = kClasses;
    gTeacherCount = gTeacherArrayBound = 270;
    gCourseCount = kCourses;
    gCourseNames.redim({ { 0, kCourses } });
    gCourseRuleCodes.redim({ { 0, kCourses } });
    gCourseRuleTable.redim({ { 1, 9 }, { 0, kCourses } });
    gCourseKind.redim({ { 0, kCourses } });
    gCoursePeriodMask.redim({ { 0, kCourses } });
    const QStringList names = { QStringLiteral("空课"), QStringLiteral("语文"), QStringLiteral("数学"),
        QStringLiteral("英语"), QStringLiteral("物理"), QStringLiteral("化学"), QStringLiteral("历史"),
        QStringLiteral("地理"), QStringLiteral("体育"), QStringLiteral("美术") };
    // Stops at course 9 because names has ten entries; slot 10 of the tables is not written.
    for (int c = 0; c < kCourses; ++c) {
        gCourseNames[c] = names[c];
        gCourseRuleCodes[c] = QStringLiteral("00000000");
        // Courses up to 3 get kind 1, courses 4 to 7 kind 2, and courses 8 and 9 kind 3.
        gCourseKind[c] = c <= 3 ? 1 : c >= 8 ? 3 : 2;
        gCoursePeriodMask[c] = QString(20, u'1');
    }
    gTeacherRuleMembers.redim({ { 0, 4 }, { 1, gTeacherCount } });
    gClassNames.redim({ { kFirstGrade, kLastGrade }, { 1, kClasses } });
    gHeadTeacher.redim({ { kFirstGrade, kLastGrade }, { 1, kClasses } });
    gClassCourseData.redim({ { 1, kCourses }, { 1, 5 }, { kFirstGrade, kLastGrade }, { 1, kClasses } });
    gClassCourseCount.redim({ { kFirstGrade, kLastGrade }, { 1, kClasses } });
    gClassScheduleOrder.redim({ { kFirstGrade, kLastGrade }, { 1, kClasses } });
    gClassScheduled.redim({ { kFirstGrade, kLastGrade }, { 1, kClasses } });
    for (int g = kFirstGrade; g <= kLastGrade; ++g)
        for (int c = 1; c <= kClasses; ++c) {
            gClassNames(g, c) = QStringLiteral("%1年级%2班").arg(g).arg(c);
            gClassScheduleOrder(g, c) = 1;
            gHeadTeacher(g, c) = teacherOf(g, c, 1);
            gClassCourseCount(g, c) = kCourses - 1;
            // One row per course: column 1 is the course, 2 its teacher, 3 its lessons a week. The
            // row number equals the course number here.
            for (int k = 1; k < kCourses; ++k) {
                gClassCourseData(k, 1, g, c) = k;
                gClassCourseData(k, 2, g, c) = teacherOf(g, c, k);
                gClassCourseData(k, 3, g, c) = kWeekly[k];
            }
        }
    gClassTimetable.redim({ { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex },
        { kFirstGrade, kLastGrade }, { 0, kClasses } });
    gTeacherTimetable.redim(
        { { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex }, { 0, gTeacherCount + 2 } });
    gRoomTimetable.redim({ { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex }, { 0, 2 } });
    // Only the starting value: the benchmark sets it again from its argument after each call of
    // this function.
    gUsagePasswordState = 2;
    // Both paths lie in the caller's folder, so the timetable files of a run stay out of the
    // working directory.
    gFileFolder = folder + u'/';
    gTimetablePath = folder + QStringLiteral("/school_Kb.txt");
}

void BM_QuickSchedulingOfSixtyClasses(benchmark::State& state)
{
    // Outlives every iteration and is removed with its contents when the benchmark function
    // returns.
    QTemporaryDir dir;
    int conflicts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The previous iteration filled the global timetables, so the school is built anew,
        // outside the measured time. It must come before the session and the view, which are set
        // up for the model as it stands.
        buildSchool(dir.path());
        // Range 0: the class-finished save is refused (scheduling alone); 1: every class is saved.
        gUsagePasswordState = state.range(0) == 1 ? 2 : 0;
        schedule::SchedulingSession session;
        schoolgen::ClassBoxView view;
        view.refill();
        schedule::DimensionSessionTables(session);
        session.mQuickScheduling = 1;
        session.mQuietPlacing = 1;
        schedule::TimetableStore store(session, view);
        // The same seed in every iteration, so that the timings compare runs starting from the
        // same random state.
        platform::RandomGenerator generator(2026);
        schedule::GeneratorDraws draws(generator);
        schedule::Scheduler scheduler(store, draws);
        state.ResumeTiming();
        // Conflicts stop a continuous run; the benchmark moves on as a user resolving them would.
        while (scheduler.MnuLxpk_Click() == schedule::RunStatus::Conflicts) {
            ++conflicts;
            // The recorded conflicts are dropped before the restart, while the lessons already in
            // the timetables stay where they are.
            session.mConflictCells.clear();
            session.mQuickScheduling = 1;
            view.deselect(); // "快排" starts from the first class of the box
        }
    }
    // conflicts adds up over all iterations and the flag divides it by their number: 6 stops in 3
    // iterations are reported as 2.
    state.counters["conflict_stops"] = benchmark::Counter(conflicts, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_QuickSchedulingOfSixtyClasses)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
