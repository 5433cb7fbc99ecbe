// The timetable store on a school of 60 classes (three grades of 20, five days of eight periods, 2400
// lessons, 270 teachers, 10 rooms, teacher rules and pairs, joint teaching, same-period rules): placing
// every lesson as the automatic scheduler does, removing every lesson, and entering every class at load.
#include "core/Model.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"

#include <benchmark/benchmark.h>

using namespace Module1;

namespace {

constexpr int kFirstGrade = 7, kLastGrade = 9, kClasses = 20, kDays = 5, kPeriods = 8, kCourses = 10;
constexpr int kRooms = 10;
// Weekly lessons of courses 1..9, 40 in all: every cell of the week is taken.
constexpr int kWeekly[kCourses] = { 0, 6, 6, 5, 4, 4, 4, 4, 4, 3 };

int teacherOf(int grade, int cls, int course)
{
    // Ten teachers per course and grade, each with two neighbouring classes: grade 7, class 4,
    // course 2 gives 1 + 1 * 10 + 1 = 12. The results run from 1 to 270.
    return 1 + ((grade - kFirstGrade) * 9 + course - 1) * 10 + (cls - 1) / 2;
}
int roomOf(int cls, int course)
{
    // Only course 9 uses a room; 0 stands for none. Class 9 gets room 10 and class 10 room 1, and
    // classes 3 and 13 of all three grades share room 4.
    return course == 9 ? 1 + cls % kRooms : 0;
}

struct Lesson {
    int grade, cls, day, period, course, teacher, room;
};

// The school's model and its lessons, in the order the scheduler would place them.
std::vector<Lesson> buildSchool()
{
    ResetModel();
    gFirstWeekday = 1;
    gLastWeekday = gRegularLastWeekday = kDays;
    gPeriodsPerDay = gRegularLastPeriod = kPeriods;
    // The three parts of the day must add up to kPeriods: 4 + 3 + 1 = 8.
    gMorningPeriods = 4;
    gAfternoonPeriods = 3;
    gEveningPeriods = 1;
    gFirstGrade = kFirstGrade;
    gLastGrade = kLastGrade;
    gMaxClassesPerGrade = kClasses;
    for (int g = kFirstGrade; g <= kLastGrade; ++g)
        gClassesPerGrade[g] = kClasses;
    gTeacherCount = gTeacherArrayBound = 270;
    gRoomCount = kRooms;
    gCourseCount = kCourses;
    gCourseNames.redim({ { 0, kCourses } });
    gCourseRuleCodes.redim({ { 0, kCourses } });
    gCourseRuleTable.redim({ { 1, 9 }, { 0, kCourses } });
    for (int c = 0; c <= kCourses; ++c) {
        gCourseNames[c] = QStringLiteral("课程%1").arg(c);
        // The fifth and sixth characters are set for course 8 alone, in step with rows 5 and 6 of
        // the rule table filled below.
        gCourseRuleCodes[c] = c == 8 ? QStringLiteral("00002200") : QStringLiteral("00000000");
    }
    // Slot 0 holds the number of items and slot 1 the course's name. The name is copied from
    // gCourseNames, so the loop above has to run first.
    gCourseRuleTable(5, 0) = gCourseRuleTable(6, 0) = QStringLiteral("1");
    gCourseRuleTable(5, 1) = gCourseRuleTable(6, 1) = gCourseNames[8];

    gTeacherRuleMembers.redim({ { 0, 4 }, { 1, gTeacherCount } });
    // Enters the even-numbered teachers 2 to 270 in row 1, 135 in all, the count stored after the
    // loop.
    for (int t = 1; t <= gTeacherCount / 2; ++t)
        gTeacherRuleMembers(1, t) = 2 * t;
    gTeacherRuleCounts[1] = gTeacherCount / 2;
    gTeacherPairsNotSamePeriod = gTeacherPairsNotMorningLast = 20;
    gTeacherPairsSamePeriodTable.redim({ { 1, 2 }, { 1, 20 } });
    gTeacherPairsMorningLastTable.redim({ { 1, 2 }, { 1, 20 } });
    // The multipliers keep the two teachers of a pair different and within 270: the last pairs are
    // 140 with 220 and 100 with 260.
    for (int i = 1; i <= 20; ++i) {
        gTeacherPairsSamePeriodTable(1, i) = i * 7;
        gTeacherPairsSamePeriodTable(2, i) = i * 11;
        gTeacherPairsMorningLastTable(1, i) = i * 5;
        gTeacherPairsMorningLastTable(2, i) = i * 13;
    }
    gJointTeachingCount = 10;
    gJointTeaching.redim({ { 1, 4 }, { 1, 10 } });
    // Each column is a grade, a class, a course and a further teacher: r = 1 gives grade 8, class
    // 1, course 7, teacher 261. Teachers 261 to 270 also teach course 9 in grade 9, so they have
    // lessons of their own besides.
    for (int r = 1; r <= 10; ++r) {
        gJointTeaching(1, r) = kFirstGrade + r % 3;
        gJointTeaching(2, r) = r;
        gJointTeaching(3, r) = 7;
        gJointTeaching(4, r) = 260 + r;
    }

    gClassTimetable.redim({ { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex },
        { kFirstGrade, kLastGrade }, { 0, kClasses } });
    gTeacherTimetable.redim(
        { { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex }, { 0, gTeacherCount + 2 } });
    gRoomTimetable.redim({ { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex }, { 0, kRooms + 2 } });

    std::vector<Lesson> lessons;
    for (int g = kFirstGrade; g <= kLastGrade; ++g) {
        for (int c = 1; c <= kClasses; ++c) {
            int left[kCourses];
            std::copy(std::begin(kWeekly), std::end(kWeekly), left);
            // Classes 1 and 2 share their teachers but begin with courses 2 and 3.
            int course = 1 + c % (kCourses - 1); // classes sharing a teacher start on other courses
            for (int d = 1; d <= kDays; ++d) {
                for (int p = 1; p <= kPeriods; ++p) {
                    // Skips courses whose lessons are used up. It ends only because kWeekly adds
                    // up to the number of cells, so some course still has a lesson left at each
                    // one; a smaller sum would loop forever.
                    while (left[course] == 0)
                        course = course % (kCourses - 1) + 1;
                    --left[course];
                    lessons.push_back({ g, c, d, p, course, teacherOf(g, c, course), roomOf(c, course) });
                    // Moves on after every lesson, with 9 followed by 1, so a course's lessons
                    // spread over the week. Class 1 has courses 2 to 9 on the first day and starts
                    // the second with course 1.
                    course = course % (kCourses - 1) + 1;
                }
            }
        }
    }
    return lessons;
}

// Empties the cells and the two same-period tables of the session together, so that no count
// outlives the lessons it came from.
void clearTimetables(schedule::SchedulingSession& session)
{
    gClassTimetable.fill(QString());
    gTeacherTimetable.fill(QString());
    gRoomTimetable.fill(QString());
    session.mGradeSamePeriodClasses.fill(0);
    session.mSchoolSamePeriodClasses.fill(0);
}

// The order of the members matters: buildSchool fills the global model before the session is made,
// and the store is given the session and the view, so both must exist first. The session's tables
// get their sizes in the constructor body, before any lesson is placed.
struct Store {
    std::vector<Lesson> lessons = buildSchool();
    schedule::SchedulingSession session;
    schedule::NullTimetableView view;
    schedule::TimetableStore store { session, view };
    Store()
    {
        schedule::DimensionSessionTables(session);
        session.mQuickScheduling = 1;
    }
    // Clears nothing itself, so the timetables must be empty when it is called.
    void placeAll()
    {
        for (const Lesson& l : lessons) {
            // Starts at 0 for each lesson, so no value carries over from the previous call.
            int daysUsed = 0;
            store.Clbbrb(l.grade, l.cls, l.day, l.period, l.course, l.teacher, l.room, daysUsed, 1);
        }
    }
};

void BM_PlaceEveryLessonOfTheSchool(benchmark::State& state)
{
    Store s;
    for (auto _ : state) {
        state.PauseTiming();
        clearTimetables(s.session);
        state.ResumeTiming();
        s.placeAll();
    }
    // Counts 2400 lessons per iteration, which makes the report show lessons per second.
    state.SetItemsProcessed(state.iterations() * int64_t(s.lessons.size()));
}
BENCHMARK(BM_PlaceEveryLessonOfTheSchool)->Unit(benchmark::kMillisecond);

void BM_RemoveEveryLessonOfTheSchool(benchmark::State& state)
{
    Store s;
    for (auto _ : state) {
        state.PauseTiming();
        clearTimetables(s.session);
        // Removal needs a full timetable each time, so the lessons are placed again while the
        // clock is stopped.
        s.placeAll();
        state.ResumeTiming();
        for (const Lesson& l : s.lessons) {
            // The caller empties both of the class's cells before the store call. The teacher and
            // room therefore come from the lesson list, since the cells can no longer supply them.
            gClassTimetable(1, l.day, l.period, l.grade, l.cls).clear();
            gClassTimetable(2, l.day, l.period, l.grade, l.cls).clear();
            s.store.Qrbjshibyjk(l.teacher, l.day, l.period, l.course, l.room, l.grade, l.cls, 1);
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(s.lessons.size()));
}
BENCHMARK(BM_RemoveEveryLessonOfTheSchool)->Unit(benchmark::kMillisecond);

void BM_EnterEveryClassAtLoad(benchmark::State& state)
{
    Store s;
    // Placed once only: the class timetables are the input of every iteration and are never
    // cleared here.
    s.placeAll();
    for (auto _ : state) {
        state.PauseTiming();
        // Only the teacher and room tables are emptied, as they are when a school's class
        // timetables have been read but not yet entered.
        gTeacherTimetable.fill(QString());
        gRoomTimetable.fill(QString());
        state.ResumeTiming();
        for (int g = kFirstGrade; g <= kLastGrade; ++g)
            for (int c = 1; c <= kClasses; ++c)
                s.store.Bjkbsjjjskb(g, c);
    }
}
BENCHMARK(BM_EnterEveryClassAtLoad)->Unit(benchmark::kMillisecond);

} // namespace
