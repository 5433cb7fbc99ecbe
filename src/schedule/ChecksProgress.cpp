// The teaching-progress check: whether a teacher's lessons of one course in the classes of one grade come
// in an even rotation through the week, so that no class gets ahead of the others.
#include "schedule/Checks.h"
#include "schedule/ChecksSupport.h"

#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace schedule {

using namespace Module1;

namespace {

constexpr int kMaxLessonsExamined = 30;
constexpr int kNoClass = -1; // what a position beyond the end of a sequence holds

// The class numbers of the teacher's long-term lessons whose cell begins with the entry (course and
// grade), in week order; evening periods are left out.
std::vector<int> lessonSequence(int teacher, const QString& entry)
{
    std::vector<int> sequence;
    if (!gTeacherTimetable.inBounds({ 1, 0, 0, teacher }))
        return sequence;
    const int lastWeekday = checks::boundedLastWeekday(gLastWeekday);
    const int periods = checks::boundedPeriods(gMorningPeriods + gAfternoonPeriods);
    for (int day = std::max(gFirstWeekday, 0); day <= lastWeekday; ++day) {
        for (int period = 1; period <= periods; ++period) {
            const QString& cell = gTeacherTimetable(1, day, period, teacher);
            if (cell.size() > 1 && platform::Left(cell, 5) == entry)
                sequence.push_back(platform::ValInt(platform::Mid(cell, 6, 2)));
        }
    }
    return sequence;
}

// Cuts S into cycles of m units; a unit is the run of u lessons that the front of S repeats (two-lesson
// blocks of one class followed by the next class's give u = 2). Every cycle must hold m pairwise
// different units, and nothing may be left over that is shorter than a unit.
bool cyclesAreEven(const std::vector<int>& s, std::size_t m)
{
    const auto at = [&s](std::size_t i) { return i < s.size() ? s[i] : kNoClass; };
    std::size_t front = 0;
    while (front < s.size()) {
        const std::size_t remaining = s.size() - front;
        std::size_t u = 1;
        while (u + 1 <= remaining && at(front + u) == at(front) && at(front + u + 2) == at(front + u + 1))
            ++u;
        if (remaining < m * u)
            return false; // fewer than m units
        std::set<std::vector<int>> units;
        for (std::size_t q = 0; q < m; ++q) {
            const auto begin = s.begin() + std::ptrdiff_t(front + q * u);
            if (!units.insert(std::vector<int>(begin, begin + std::ptrdiff_t(u))).second)
                return false; // a class twice in one cycle
        }
        front += m * u;
        if (front < s.size() && s.size() - front < u)
            return false; // lessons left over
    }
    return true;
}

// Classes with the same number of lessons (1 to 30) form a group; each group of two or more classes
// must keep an even rotation among themselves.
bool progressIsEven(const std::vector<int>& sequence)
{
    std::map<int, int> lessonsOfClass;
    for (const int cls : sequence)
        ++lessonsOfClass[cls];
    for (int lessons = 1; lessons <= kMaxLessonsExamined; ++lessons) {
        std::set<int> group;
        for (const auto& [cls, count] : lessonsOfClass)
            if (count == lessons)
                group.insert(cls);
        if (group.size() < 2)
            continue;
        std::vector<int> s;
        std::copy_if(sequence.begin(), sequence.end(), std::back_inserter(s),
            [&group](int cls) { return group.contains(cls); });
        if (!cyclesAreEven(s, group.size()))
            return false;
    }
    return true;
}

} // namespace

QString CheckTeachingProgress(int teacher, int course, int grade)
{
    if (!gTeacherCourseGrades.inBounds({ teacher }))
        return {};
    for (const QString& entry : PackedItems(gTeacherCourseGrades[teacher], 5)) {
        if (platform::ValInt(platform::Left(entry, 3)) != course
            || platform::ValInt(platform::Mid(entry, 4, 2)) != grade)
            continue;
        if (!progressIsEven(lessonSequence(teacher, entry)))
            return entry;
    }
    return {};
}

} // namespace schedule
