#pragma once
// A tiny school for the scheduler tests: grade 7 with two classes, five days of six periods (four morning,
// two afternoon), the store fixture's teachers and courses, and draws that are scripted or seeded.
#include "StoreFixture.h"
#include "schedule/Scheduler.h"

#include <deque>

namespace testkit {

// Draws from a queue; when the queue runs dry it answers the lower bound and counts the miss.
class ScriptedDraws final : public schedule::RandomSource {
public:
    int next(int lo, int hi) override
    {
        asked.emplace_back(lo, hi);
        if (queue.empty()) {
            ++misses;
            return lo;
        }
        const int v = queue.front();
        queue.pop_front();
        return v;
    }
    std::deque<int> queue;
    std::vector<std::pair<int, int>> asked;
    int misses = 0;
};

class SchedulerTest : public StoreTest {
protected:
    void SetUp() override;

    // A class-data row: course, teacher, weekly lessons, make-up lessons, room.
    static void setRow(
        int grade, int cls, int row, int course, int teacher, int weekly, int makeUp = 0, int room = 0);
    // The class box lists the classes of grade 7; `selected` is the selected item (-1 none).
    void showClassBox(int selected);
    // Lessons of the course in the class's long-term timetable.
    static int lessonsOf(int grade, int cls, int course);
    // Every lesson of the class is in its teacher's and room's timetable, except the forced ones, whose
    // teacher cell still holds what it held; every teacher cell naming a class lesson is backed by it.
    ::testing::AssertionResult consistent() const;

    ScriptedDraws scripted;
    platform::RandomGenerator generator { 12345 };
    schedule::GeneratorDraws seeded { generator };
};

} // namespace testkit
