/*
 * Builds the small school that the scheduler tests run on and checks its timetables afterwards.
 * SetUp sizes the shared model arrays and resets the session; a test then fills class rows and the
 * class box, runs the scheduler, and counts lessons or calls the consistency check. All of this
 * works on global model state, so the setup has to come before any row is written.
 */
#include "SchedulerFixture.h"

#include "core/Model.h"
#include "schedule/CellFields.h"

using namespace Module1;

namespace testkit {

void SchedulerTest::SetUp()
{
    // The base setup comes first: the arrays below are sized by gCourseCount, and the values set
    // here must be the last ones written.
    StoreTest::SetUp();
    gPeriodsPerDay = 6;
    gMorningPeriods = 4;
    gAfternoonPeriods = 2;
    gEveningPeriods = 0;
    gRegularLastPeriod = 6;
    gSchoolSystemYears[0] = 6;
    gSchoolSystemYears[1] = 3;
    gSchoolSystemYears[2] = 3;
    gSchoolType = 2;
    gHighestClassGrade = 8;
    gNoConsecutiveGrade = 0;
    // With six periods a day, a limit of 6 cannot be exceeded; tests of the daily maximum lower it
    // to 2.
    gTeacherDailyLessonLimit = 6;
    gTimetableFilePeriods = 6;
    gCourseKind.redim({ { 0, gCourseCount } });
    gCoursePeriodMask.redim({ { 0, gCourseCount } });
    for (int c = 0; c <= gCourseCount; ++c) {
        gCourseKind[c] = 2;
        // Character p stands for period p, and '1' allows it; a leading '0' makes a course avoid
        // period 1.
        gCoursePeriodMask[c] = QString(20, u'1');
    }
    // Rows end at 6 and classes at 3, so a test that needs more must redim these arrays first.
    gClassCourseData.redim({ { 1, 6 }, { 1, 5 }, { 7, 8 }, { 1, 3 } });
    gClassCourseCount.redim({ { 7, 8 }, { 1, 3 } });
    gClassScheduleOrder.redim({ { 7, 8 }, { 1, 3 } });
    gClassScheduled.redim({ { 7, 8 }, { 1, 3 } });
    gHeadTeacher.redim({ { 7, 8 }, { 1, 3 } });
    for (int g = 7; g <= 8; ++g)
        for (int c = 1; c <= 3; ++c) {
            gClassScheduleOrder(g, c) = 1;
            gHeadTeacher(g, c) = 6;
        }
    gClassesPerGrade[8] = 0;
    gClassesPerGrade[7] = 2;
    gTotalClassCount = 2;
    gUsagePasswordState = 2;
    gTimetablePath = path(QStringLiteral("s_Kb.txt"));
    gFileFolder = tempDir.path() + u'/';
    session.mQuickScheduling = 0;
    session.mQuietPlacing = 1;
}

void SchedulerTest::setRow(
    int grade, int cls, int row, int course, int teacher, int weekly, int makeUp, int room)
{
    gClassCourseData(row, 1, grade, cls) = course;
    gClassCourseData(row, 2, grade, cls) = teacher;
    gClassCourseData(row, 3, grade, cls) = weekly;
    // Make-up lessons are part of the weekly number: weekly 5 with makeUp 1 leaves 4 regular
    // lessons.
    gClassCourseData(row, 4, grade, cls) = makeUp;
    gClassCourseData(row, 5, grade, cls) = room;
    // The count only grows: rewriting row 1 after row 4 keeps it at 4, so a row is dropped by
    // setting its lessons to 0.
    gClassCourseCount(grade, cls) = std::max(gClassCourseCount(grade, cls), row);
}

void SchedulerTest::showClassBox(int selected)
{
    view.lists[schedule::ListBox::LstBj] = { QStringLiteral("0701初一１班"), QStringLiteral("0702初一２班") };
    view.selectedCount[schedule::ListBox::LstBj] = selected >= 0 ? 1 : 0;
    view.selectedIndex[schedule::ListBox::LstBj] = selected;
}

int SchedulerTest::lessonsOf(int grade, int cls, int course)
{
    int n = 0;
    for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 6; ++p) {
            const QString& cell = gClassTimetable(1, d, p, grade, cls);
            // Course 0 is placed like any other course, so empty cells are excluded before the
            // comparison.
            n += !cell.isEmpty() && schedule::cells::classCourse(cell) == course ? 1 : 0;
        }
    return n;
}

::testing::AssertionResult SchedulerTest::consistent() const
{
    for (int g = 7; g <= 7; ++g)
        for (int c = 1; c <= 2; ++c)
            for (int d = 1; d <= 5; ++d)
                for (int p = 1; p <= 6; ++p) {
                    const QString& cell = gClassTimetable(1, d, p, g, c);
                    if (cell.isEmpty())
                        continue;
                    const int course = schedule::cells::classCourse(cell);
                    const int teacher = schedule::cells::classTeacher(cell);
                    bool forced = false;
                    for (const auto& r : session.mConflictRecords)
                        if (r.grade == g && r.cls == c && r.day == d && r.period == p) {
                            forced = true;
                            // A recorded conflict means the teacher was already taken, so the
                            // teacher's cell must still hold its earlier content instead of this
                            // lesson.
                            if (gTeacherTimetable(1, d, p, r.teacher) != r.displacedTeacherCell)
                                return ::testing::AssertionFailure()
                                    << "forced lesson overwrote a teacher cell";
                        }
                    // Teacher 0 means a lesson without a teacher. A forced lesson without a
                    // conflict record is checked here like an ordinary one.
                    if (!forced && teacher >= 1
                        && !schedule::cells::holdsLesson(gTeacherTimetable(1, d, p, teacher), course, g, c))
                        return ::testing::AssertionFailure()
                            << "teacher " << teacher << " misses the lesson at " << d << "/" << p;
                }
    // The reverse pass finds teacher entries left behind when a lesson was moved or removed.
    for (int t = 1; t <= kTeachers; ++t)
        for (int d = 1; d <= 5; ++d)
            for (int p = 1; p <= 6; ++p) {
                const QString& cell = gTeacherTimetable(1, d, p, t);
                if (!schedule::cells::isClassLessonForm(cell))
                    continue;
                // The class comes from the teacher's cell: if 7/1 is forced over teacher 2's
                // lesson with 7/2, the lookup goes to 7/2 and still matches.
                const int g = schedule::cells::lessonGrade(cell), c = schedule::cells::lessonClass(cell);
                const QString& own = gClassTimetable(1, d, p, g, c);
                if (own.isEmpty() || schedule::cells::classCourse(own) != schedule::cells::field(cell, 0, 3))
                    return ::testing::AssertionFailure() << "teacher " << t << " holds a lesson no class has";
            }
    return ::testing::AssertionSuccess();
}

} // namespace testkit
