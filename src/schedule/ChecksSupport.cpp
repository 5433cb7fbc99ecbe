#include "schedule/ChecksSupport.h"

#include "core/Backups.h"
#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/CellFields.h"

#include <algorithm>
#include <utility>

namespace schedule::checks {

using namespace Module1;

// ---- The school and its week
// -------------------------------------------------------------------------------

bool inCheckMode()
{
    return platform::Left(gOperationMode, 2) == u"检查";
}

int boundedLastWeekday(int lastWeekday)
{
    // A day without a name in the day labels is no day of the school's week.
    return std::min({ lastWeekday, kMaxDayIndex, gClassTimetable.ubound(2), gDayLabels.ubound(2) });
}

int boundedPeriods(int periods)
{
    return std::min({ periods, kMaxPeriodIndex, gClassTimetable.ubound(3) });
}

int wholeWeekLastWeekday(const SchedulingSession& session)
{
    return boundedLastWeekday(
        session.mWholeWeekLastWeekday > 0 ? session.mWholeWeekLastWeekday : gLastWeekday);
}

int wholeDayPeriods(const SchedulingSession& session)
{
    return boundedPeriods(session.mWholeWeekPeriods > 0 ? session.mWholeWeekPeriods : gPeriodsPerDay);
}

int classesOf(int grade)
{
    if (!gClassesPerGrade.inBounds({ grade }) || gClassTimetable.empty() || grade < gClassTimetable.lbound(4)
        || grade > gClassTimetable.ubound(4))
        return 0;
    return std::max(0, std::min(gClassesPerGrade[grade], gClassTimetable.ubound(5)));
}

std::vector<int> gradesWithClasses()
{
    std::vector<int> grades;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        if (classesOf(g) > 0)
            grades.push_back(g);
    return grades;
}

const QString& longTermCell(int grade, int cls, int weekday, int period)
{
    return gClassTimetable(1, weekday, period, grade, cls);
}

int cellKind(const QString& cell)
{
    return cells::field(cell, 9, 1);
}

int cellCourse(const QString& cell)
{
    return cells::field(cell, 0, 3);
}

// ---- Names
// ------------------------------------------------------------------------------------------------------

QString classCode(int grade, int cls)
{
    return NumberZeroPadded(2, grade) + NumberZeroPadded(2, cls);
}

QString storedClassName(int grade, int cls)
{
    return gClassNames.inBounds({ grade, cls }) ? gClassNames(grade, cls) : QString();
}

QString className(int grade, int cls)
{
    return platform::TrimRight(storedClassName(grade, cls));
}

QString courseName(int course)
{
    return gCourseNames.inBounds({ course }) ? platform::Trim(gCourseNames[course]) : QString();
}

QString dayName(int weekday)
{
    return gDayLabels.inBounds({ 2, weekday }) ? gDayLabels(2, weekday) : QString();
}

QString teacherName(int teacher)
{
    return gTeacherNames.inBounds({ 0, teacher }) ? gTeacherNames(0, teacher) : QString();
}

QString roomName(int room)
{
    return gRoomNames.inBounds({ room }) ? gRoomNames[room] : QString();
}

// ---- Deleting class timetables ----------------------------------------------------------------------------

namespace {

// A class lesson of the class's own: course, teacher and room; unified lessons and free cells are none.
struct Lesson {
    int course = 0;
    int teacher = 0;
    int room = 0;
};

bool lessonOf(const QString& cell, Lesson& lesson)
{
    if (!cells::isClassLesson(cell))
        return false;
    lesson = { cells::classCourse(cell), cells::classTeacher(cell), cells::classRoom(cell) };
    return true;
}

void deleteWholeWeek(TimetableStore& store, int grade, int cls)
{
    const int lastWeekday = wholeWeekLastWeekday(store.session());
    const int periods = boundedPeriods(
        std::max(wholeDayPeriods(store.session()), gMorningPeriods + gAfternoonPeriods + gEveningPeriods));
    for (int day = gFirstWeekday; day <= lastWeekday; ++day) {
        for (int period = 1; period <= periods; ++period) {
            QString& longTerm = gClassTimetable(1, day, period, grade, cls);
            QString& temporary = gClassTimetable(2, day, period, grade, cls);
            const QString old1 = std::exchange(longTerm, QString());
            const QString old2 = std::exchange(temporary, QString());
            // A unified lesson's teacher and room cells serve other classes too; the store keeps them.
            Lesson lesson;
            if (lessonOf(old1, lesson))
                store.Qrbjshibyjk(lesson.teacher, day, period, lesson.course, lesson.room, grade, cls, 1);
            if (StripJoinMarks(old2) != StripJoinMarks(old1) && lessonOf(old2, lesson))
                store.Qrbjshibyjk(lesson.teacher, day, period, lesson.course, lesson.room, grade, cls, 2);
        }
    }
}

} // namespace

bool DeleteClassTimetables(TimetableStore& store, CheckReport& report, const std::vector<ClassRef>& classes)
{
    if (!ConfirmAfterBackup(BackupDataFile(gTimetablePath, QStringLiteral("检查删除班级课表前自动"))))
        return false;
    SchedulingSession& session = store.session();
    for (const auto& [grade, cls] : classes) {
        deleteWholeWeek(store, grade, cls);
        // The class's forced lessons are gone with the rest: no record may still describe them.
        DropConflictRecords(session, grade, cls);
        if (gClassScheduled.inBounds({ grade, cls })) {
            if (gClassScheduled(grade, cls) == 1)
                --gScheduledClassCount;
            gClassScheduled(grade, cls) = 0;
        }
        session.mUnsavedChange = QStringLiteral("1");
        session.mChangedWhileOpen = 1;
        report.classTimetableDeleted(grade, cls);
    }
    return true;
}

// ---- Rebuilding the teacher and room timetables -----------------------------------------------------------

namespace {

// True when some class's cell of the layer at that time holds the unified lesson that a teacher or room
// cell names (course in characters 1-3, the lesson's number in characters 5-7).
bool someClassHoldsUnified(int layer, int day, int period, const QString& teacherOrRoomCell)
{
    const int course = cells::field(teacherOrRoomCell, 0, 3);
    const int number = cells::field(teacherOrRoomCell, 4, 3);
    for (const int grade : gradesWithClasses()) {
        for (int cls = 1; cls <= classesOf(grade); ++cls) {
            const QString& cell = gClassTimetable(layer, day, period, grade, cls);
            if (cellKind(cell) >= 5 && cellCourse(cell) == course && cells::field(cell, 3, 3) == number)
                return true;
        }
    }
    return false;
}

// Empties a teacher or room cell that a class lesson, a derived block or a unified lesson no class
// holds any more put there; keeps the blocks of the teachers' requirements.
void clearDerived(int layer, int day, int period, QString& cell)
{
    if (cell.isEmpty())
        return;
    if (cells::isDerivedBlock(cell) || cells::isClassLessonForm(cell))
        cell.clear();
    else if (cell.size() >= 7 && !someClassHoldsUnified(layer, day, period, cell))
        cell.clear();
}

// Values the load's entering of a class reads or writes beside the timetables, put back when the rebuild
// ends: the checks change neither the working week nor the load's reports.
struct LoadStateGuard {
    int layer = gTimetableLayer;
    int lastWeekday = gLastWeekday;
    int periods = gPeriodsPerDay;
    QString classTeacherText = gClassTeacherCheckText;
    QString teacherBlockText = gTeacherBlockCheckText;
    ~LoadStateGuard()
    {
        gTimetableLayer = layer;
        gLastWeekday = lastWeekday;
        gPeriodsPerDay = periods;
        gClassTeacherCheckText = classTeacherText;
        gTeacherBlockCheckText = teacherBlockText;
    }
};

} // namespace

void RebuildTeacherAndRoomTimetables(TimetableStore& store)
{
    SchedulingSession& session = store.session();
    const int lastWeekday = wholeWeekLastWeekday(session);
    const int periods = wholeDayPeriods(session);
    const int teachers = std::min(gTeacherCount, gTeacherTimetable.ubound(4));
    const int rooms = std::min(gRoomCount, gRoomTimetable.ubound(4));
    for (int layer = 1; layer <= 2; ++layer) {
        for (int day = gFirstWeekday; day <= lastWeekday; ++day) {
            for (int period = 1; period <= periods; ++period) {
                for (int t = 1; t <= teachers; ++t)
                    clearDerived(layer, day, period, gTeacherTimetable(layer, day, period, t));
                for (int r = 1; r <= rooms; ++r)
                    clearDerived(layer, day, period, gRoomTimetable(layer, day, period, r));
            }
        }
    }
    session.mGradeSamePeriodClasses.fill(0);
    session.mSchoolSamePeriodClasses.fill(0);

    {
        const LoadStateGuard guard;
        gTimetableLayer = 1;
        gLastWeekday = lastWeekday;
        gPeriodsPerDay = periods;
        for (const int grade : gradesWithClasses())
            for (int cls = 1; cls <= classesOf(grade); ++cls)
                store.Bjkbsjjjskb(grade, cls);
        store.countUnifiedLessons();
    }

    // Entering a class copies layer 1 to layer 2; where the temporary layer holds another lesson, that
    // lesson takes the place of the long-term one there.
    for (const int grade : gradesWithClasses()) {
        for (int cls = 1; cls <= classesOf(grade); ++cls) {
            for (int day = gFirstWeekday; day <= lastWeekday; ++day) {
                for (int period = 1; period <= periods; ++period) {
                    const QString& longTerm = gClassTimetable(1, day, period, grade, cls);
                    const QString& temporary = gClassTimetable(2, day, period, grade, cls);
                    if (StripJoinMarks(longTerm) == StripJoinMarks(temporary))
                        continue;
                    Lesson lesson;
                    if (lessonOf(longTerm, lesson))
                        store.Qrbjshibyjk(
                            lesson.teacher, day, period, lesson.course, lesson.room, grade, cls, 2);
                    if (lessonOf(temporary, lesson))
                        store.Sjjrbjshib(
                            lesson.teacher, day, period, lesson.course, lesson.room, grade, cls, 2);
                }
            }
        }
    }
}

} // namespace schedule::checks
