/*
 * Gathers what one teacher teaches into packed digit strings, for a report that walks its teachers
 * by position. A caller takes the number of positions, then asks Jsrksj for each from 1 up and
 * passes over results marked skipped. Jsrksj settles the teacher behind the position, then three
 * collectors in turn append to the same result from class data, joint-teaching rows and unified
 * lessons. Sorting and removal of repeats come last, over everything collected. With teachers
 * chosen by class and course, mClassCourseTeacherCodes must be filled before the first call.
 */
#include "output/reports/TeacherAssignments.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"

#include <algorithm>

using namespace Module1;

namespace output {

namespace {

// Whether the course is chosen in the course list: "全部", or the entry that begins with its code is
// selected, whatever the list's order or quick-find filter.
bool courseChosenForAssignments(const PrintWindowState& s, int course)
{
    if (s.ChkQbkc)
        return true;
    const QString code = NumberZeroPadded(3, course);
    // The first entry whose leading three characters match decides. A course that is not in the
    // list counts as not chosen.
    for (int i = 0; i < s.LstKc.items.size(); ++i)
        if (s.LstKc.items[i].left(3) == code)
            return s.LstKc.isSelected(i);
    return false;
}

bool isUncountedMeetingCourse(const ModelValues& m, int course)
{
    // The code may come from a text turned into a number, 0 when that fails, so it is checked
    // against the array before the name is read.
    if (!m.gCourseNames.inBounds({ course }))
        return false;
    const QString name = platform::Trim(m.gCourseNames[course]);
    return name == QStringLiteral("班会") || name == QStringLiteral("校会") || name == QStringLiteral("晨会");
}

int assignmentClassCount(const ModelValues& m, int grade)
{
    // A grade outside 1 to kMaxGradeCode gives 0 classes, so the callers' loops and range checks
    // drop it without reading the array.
    return grade >= 1 && grade <= kMaxGradeCode ? m.gClassesPerGrade[grade] : 0;
}

// Own class-data entries of the teacher: course, grade, class and weekly periods.
void addOwnClassEntries(const ModelValues& m, const PrintWindowState& s, int teacher, TeacherAssignment& a)
{
    const bool byClassAndCourse = s.OptXzjsfs == 1;
    for (int g = m.gFirstGrade; g <= m.gLastGrade; ++g)
        for (int c = 1; c <= assignmentClassCount(m, g); ++c)
            for (int r = 1; r <= m.gClassCourseCount(g, c); ++r) {
                if (m.gClassCourseData(r, 2, g, c) != teacher)
                    continue;
                const int periods = m.gClassCourseData(r, 3, g, c);
                const int course = m.gClassCourseData(r, 1, g, c);
                // The course list narrows the entries only in the class-and-course mode; by code
                // or name each entry with periods counts.
                if (periods < 1 || (byClassAndCourse && !courseChosenForAssignments(s, course)))
                    continue;
                // Fixed widths make the nine digits sortable: course 5, grade 3, class 2 with 4
                // periods gives "005030204".
                a.items += NumberZeroPadded(3, course) + NumberZeroPadded(2, g) + NumberZeroPadded(2, c)
                    + NumberZeroPadded(2, periods);
                a.courses += NumberZeroPadded(3, course);
            }
}

// Joint-teaching rows naming the teacher, with the periods of the class's first entry of that course.
void addJointTeachingEntries(const ModelValues& m, int teacher, TeacherAssignment& a)
{
    for (int r = 1; r <= m.gJointTeachingCount; ++r) {
        if (m.gJointTeaching(4, r) != teacher)
            continue;
        const int g = m.gJointTeaching(1, r), c = m.gJointTeaching(2, r), course = m.gJointTeaching(3, r);
        // A row whose class does not exist in its grade is passed over, which also keeps the reads
        // below within the grade's classes.
        if (c < 1 || c > assignmentClassCount(m, g))
            continue;
        for (int e = 1; e <= m.gClassCourseCount(g, c); ++e)
            if (m.gClassCourseData(e, 1, g, c) == course) {
                a.items += NumberZeroPadded(3, course) + NumberZeroPadded(2, g) + NumberZeroPadded(2, c)
                    + NumberZeroPadded(2, m.gClassCourseData(e, 3, g, c));
                a.courses += NumberZeroPadded(3, course);
                // Only the first matching entry supplies the periods, so one joint row adds at
                // most one item, and none when the class lacks the course.
                break;
            }
    }
}

// Unified lessons the teacher gives: once for a whole-school lesson, else once per class it names; a
// head teachers' lesson only for the first class he heads.
void addUnifiedLessonEntries(const ModelValues& m, int teacher, TeacherAssignment& a)
{
    for (int n = 1; n <= m.gUnifiedLessonCount; ++n) {
        const int course = m.gUnifiedLessons(4, n).toInt();
        if (isUncountedMeetingCourse(m, course))
            continue;
        const QString classes = m.gUnifiedLessons(2, n);
        // Each day-and-period code takes four characters, so the length divided by 4 is the number
        // of periods. Lesson 12 of course 5 with two such codes gives "005901202".
        const QString item = NumberZeroPadded(3, course) + QStringLiteral("9") + NumberZeroPadded(3, n)
            + NumberZeroPadded(2, static_cast<int>(m.gUnifiedLessons(3, n).size()) / 4);
        const QString teachers = m.gUnifiedLessons(5, n);
        int times = 0;
        if (teachers != QStringLiteral("班主任")) {
            if (!PackedListContains(teachers, NumberZeroPadded(3, teacher), 3))
                continue;
            // Class codes also take four characters: "03010302" names two classes and adds the
            // item twice, while "0000" adds it once.
            times = classes == QStringLiteral("0000") ? 1 : static_cast<int>(classes.size()) / 4;
        } else {
            const QString headed = HeadTeacherClassCode(m, teacher);
            // A teacher who heads no class has no part in a head teachers' lesson, even one for
            // the whole school.
            if (headed.isEmpty())
                continue;
            if (classes == QStringLiteral("0000"))
                times = 1;
            else
                for (const QString& code : PackedItems(classes, 4))
                    times += code == headed ? 1 : 0;
        }
        for (int i = 0; i < times; ++i) {
            a.items += item;
            a.courses += NumberZeroPadded(3, course);
        }
    }
}

} // namespace

int teacherAssignmentPositionCount(const ModelValues& m, const PrintWindowState& s)
{
    return s.OptXzjsfs == 1 ? m.gTeacherCount : static_cast<int>(s.LstJs.items.size());
}

TeacherAssignment Jsrksj(const ModelValues& m, const PrintWindowState& s, PrintViewState& v, int q)
{
    TeacherAssignment a;
    if (s.OptXzjsfs == 1) {
        // Here the position is the teacher code itself, looked up as three digits in the packed
        // list.
        if (q < 1 || !PackedListContains(v.mClassCourseTeacherCodes, NumberZeroPadded(3, q), 3)) {
            a.skipped = true;
            return a;
        }
        a.teacher = q;
    } else {
        const int i = q - 1;
        // Positions count from 1 and list entries from 0. The range is tested before the
        // selection, so isSelected gets an existing index.
        if (i < 0 || i >= s.LstJs.items.size() || (!s.ChkQbjs && !s.LstJs.isSelected(i))) {
            a.skipped = true;
            return a;
        }
        a.teacher = s.LstJs.items[i].left(3).toInt();
    }

    // A skipped position has returned by now and leaves the table as it was. The upper bound is
    // the smaller of 20 and the table's own last row.
    for (int p = 0; p <= std::min(20, v.mRoomCourseTable.ubound(1)); ++p)
        for (int j = v.mRoomCourseTable.lbound(2); j <= v.mRoomCourseTable.ubound(2); ++j)
            for (int k = v.mRoomCourseTable.lbound(3); k <= v.mRoomCourseTable.ubound(3); ++k)
                v.mRoomCourseTable(p, j, k).clear();

    addOwnClassEntries(m, s, a.teacher, a);
    addJointTeachingEntries(m, a.teacher, a);
    addUnifiedLessonEntries(m, a.teacher, a);

    SortPackedCodes(a.items, 9);
    // Copied after the sort, so the list without repeats starts from the same ascending order,
    // while items keeps a lesson given to two classes twice.
    a.distinctItems = a.items;
    RemoveDuplicatePackedCodes(a.distinctItems, 9);
    RemoveDuplicatePackedCodes(a.courses, 3);
    SortPackedCodes(a.courses, 3);
    return a;
}

} // namespace output
