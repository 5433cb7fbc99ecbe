// What a chosen teacher or room marks in the class view.
#include "adjust/KbHighlights.h"

#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/TimetableStore.h"

#include <algorithm>

using namespace Module1;

namespace {

// Gives an empty string for a position outside the timetable, so callers need only test the length
// before they take fields out of the cell.
QString highlightClassCell(int layer, int d, int p, int g, int c)
{
    return gClassTimetable.inBounds({ layer, d, p, g, c }) ? gClassTimetable(layer, d, p, g, c).left(10)
                                                           : QString();
}

// The tenth character is the kind digit. From 5 up, characters 4 to 6 hold a unified lesson's
// number instead of a teacher code.
bool highlightIsUnified(const QString& cell)
{
    return cell.size() >= 10 && cell.at(9) >= u'5';
}

// Drops zero and negative codes, so callers can pass a "no teacher" value straight in. The list
// keeps the order in which teachers were found.
void addTeacherOnce(std::vector<int>& list, int t)
{
    if (t > 0 && std::find(list.begin(), list.end(), t) == list.end())
        list.push_back(t);
}

} // namespace

namespace adjust {

std::vector<int> UnifiedLessonTeachers(int n, int grade, int cls)
{
    std::vector<int> teachers;
    if (!gUnifiedLessons.inBounds({ 5, n }))
        return teachers;
    const QString field = gUnifiedLessons(5, n);
    // The words "班主任" stand in place of codes, so the teacher depends on the class asked about.
    if (platform::Trim(field) == u"班主任") {
        if (gHeadTeacher.inBounds({ grade, cls }))
            addTeacherOnce(teachers, gHeadTeacher(grade, cls));
        return teachers;
    }
    for (const QString& code : PackedItems(field, 3))
        addTeacherOnce(teachers, platform::ValInt(code));
    return teachers;
}

std::vector<MarkedCell> TeacherLessonCells(int grade, int cls, int layer, int teacher)
{
    std::vector<MarkedCell> cells;
    // Only the class's first joint-teaching row counts.
    int jointCourse = 0, jointTeacher = 0;
    for (int r = 1; r <= gJointTeachingCount; ++r)
        if (gJointTeaching(1, r) == grade && gJointTeaching(2, r) == cls) {
            jointCourse = gJointTeaching(3, r);
            jointTeacher = gJointTeaching(4, r);
            break;
        }
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            const QString cell = highlightClassCell(layer, d, p, grade, cls);
            if (cell.size() < 10)
                continue;
            // This test must come before the teacher comparison: in a unified cell the number 012
            // means lesson 12, and would otherwise match teacher 12.
            if (highlightIsUnified(cell)) {
                const std::vector<int> who
                    = UnifiedLessonTeachers(platform::ValInt(cell.mid(3, 3)), grade, cls);
                if (std::find(who.begin(), who.end(), teacher) != who.end())
                    cells.push_back({ d, p, highlight::Unified });
                continue;
            }
            // For "0050120030" the course is 5, the teacher 12 and the room 3. The joint teacher
            // does not appear in the cell, so he is matched through the course.
            const bool own = platform::ValInt(cell.mid(3, 3)) == teacher;
            const bool joint
                = jointCourse > 0 && platform::ValInt(cell.left(3)) == jointCourse && jointTeacher == teacher;
            if (own || joint)
                cells.push_back({ d, p, highlight::Lesson });
        }
    return cells;
}

RoomLessons RoomLessonCells(int grade, int cls, int layer, int room)
{
    RoomLessons found;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            const QString cell = highlightClassCell(layer, d, p, grade, cls);
            // The room stands in the same place in ordinary and unified cells, so one test serves
            // both.
            if (cell.size() < 10 || platform::ValInt(cell.mid(6, 3)) != room)
                continue;
            found.cells.push_back({ d, p, highlight::Lesson });
            if (highlightIsUnified(cell)) {
                for (const int t : UnifiedLessonTeachers(platform::ValInt(cell.mid(3, 3)), grade, cls))
                    addTeacherOnce(found.teachers, t);
                continue;
            }
            // Both the cell's own teacher and the joint teacher of its course are marked. A zero
            // from either lookup is dropped by addTeacherOnce.
            addTeacherOnce(found.teachers, platform::ValInt(cell.mid(3, 3)));
            addTeacherOnce(found.teachers,
                schedule::TimetableStore::jointTeacher(grade, cls, platform::ValInt(cell.left(3))));
        }
    return found;
}

// Reads layer 1 only and, unlike TeacherLessonCells, takes no account of joint teaching or of the
// head teacher named by "班主任".
std::vector<MarkedCell> TitleClickCells(int grade, int cls, int teacher)
{
    std::vector<MarkedCell> cells;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            const QString cell = highlightClassCell(1, d, p, grade, cls);
            const int code = platform::ValInt(cell.mid(3, 3));
            if (cell.size() >= 10 && platform::ValInt(cell.mid(9, 1)) >= 5) {
                const QString field
                    = gUnifiedLessons.inBounds({ 5, code }) ? gUnifiedLessons(5, code) : QString();
                for (const QString& t : PackedItems(field, 3))
                    if (platform::ValInt(t) == teacher) {
                        cells.push_back({ d, p, highlight::Unified });
                        // Stops at the first match, so a code listed twice in the field marks the
                        // cell once.
                        break;
                    }
            } else if (!cell.isEmpty() && code == teacher) {
                cells.push_back({ d, p, highlight::Lesson });
            }
        }
    return cells;
}

} // namespace adjust
