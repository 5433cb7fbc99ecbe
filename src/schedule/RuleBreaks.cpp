#include "schedule/RuleBreaks.h"

#include "core/Model.h"
#include "schedule/CellFields.h"
#include "schedule/RulePredicates.h"
#include "schedule/TimetableStore.h"

namespace schedule {

using namespace Module1;

namespace {

bool isTeacher(int code)
{
    return code >= 1 && code <= gTeacherCount;
}

bool cellHoldsLesson(const QString& cell, int course, int nj, int bj)
{
    return cells::holdsLesson(cell, course, nj, bj);
}

// The first of course rules 5 and 6 whose limit the course's lesson at that time exceeds (the excess in
// `excess`, the classes counted in `classes`); 0 when it keeps both.
int exceededClassLimit(
    const TimetableStore& store, int nj, int c, int day, int period, int& excess, int& classes)
{
    for (const int type : { 5, 6 }) {
        classes = 0;
        // A course without the rule has no limit of that rule to exceed.
        excess = hasRule(c, type) ? samePeriodExcess(store.session(), type, day, period, nj, c, classes) : -1;
        if (excess >= 0)
            return type;
    }
    return 0;
}

} // namespace

RuleBreak LessonRuleBreak(const TimetableStore& store, int nj, int bj, int day, int period, bool dailyMaximum)
{
    const QString& cell = gClassTimetable(1, day, period, nj, bj);
    if (!cells::isClassLesson(cell))
        return RuleBreak::None;
    const int c = cells::classCourse(cell);
    int t = cells::classTeacher(cell);
    // Whether the teacher's cell holds the lesson, read once for the teacher of the cell.
    bool held = isTeacher(t) && cellHoldsLesson(gTeacherTimetable(1, day, period, t), c, nj, bj);
    // A meeting course's lesson may stand in its head teacher's cell instead.
    if (isTeacher(t) && !held && isMeetingCourse(c) && gHeadTeacher.inBounds({ nj, bj })) {
        t = gHeadTeacher(nj, bj);
        held = isTeacher(t) && cellHoldsLesson(gTeacherTimetable(1, day, period, t), c, nj, bj);
    }
    if (isTeacher(t) && !held)
        return RuleBreak::TeacherTaken;
    // Without joint-teaching rows no lesson has a joint teacher.
    const int joint = gJointTeachingCount > 0 ? TimetableStore::jointTeacher(nj, bj, c) : 0;
    if (isTeacher(t) && isTeacher(joint) && joint != t
        && !cellHoldsLesson(gTeacherTimetable(1, day, period, joint), c, nj, bj))
        return RuleBreak::TeacherTaken;
    const int r = cells::classRoom(cell);
    if (gRoomCount >= 1 && r >= 1 && r <= gRoomCount
        && !cellHoldsLesson(gRoomTimetable(1, day, period, r), c, nj, bj))
        return RuleBreak::RoomTaken;
    if (isTeacher(t) && store.hasDerivedBlock(1, day, period, t))
        return RuleBreak::TeacherRule;
    if (dailyMaximum && isTeacher(t) && gTeacherDailyLessonLimit >= 1
        && HDtrbykjs(day, t) > gTeacherDailyLessonLimit)
        return RuleBreak::DailyMaximum;
    int excess = 0, classes = 0;
    if (exceededClassLimit(store, nj, c, day, period, excess, classes) != 0)
        return RuleBreak::ClassLimit;
    return RuleBreak::None;
}

QString ClassLimitBreakText(const TimetableStore& store, int nj, int bj, int day, int period)
{
    const QString& cell = gClassTimetable(1, day, period, nj, bj);
    if (!cells::isClassLesson(cell))
        return {};
    const int c = cells::classCourse(cell);
    int excess = 0, classes = 0;
    if (const int type = exceededClassLimit(store, nj, c, day, period, excess, classes); type != 0)
        return samePeriodExcessText(type, nj, c, day, period, classes, excess);
    return {};
}

bool AvoidsPeriod(int course, int period)
{
    if (!gCoursePeriodMask.inBounds({ course }) || period < 1)
        return false;
    const QString& mask = gCoursePeriodMask[course];
    return period <= mask.size() && mask.at(period - 1) == u'0';
}

} // namespace schedule
