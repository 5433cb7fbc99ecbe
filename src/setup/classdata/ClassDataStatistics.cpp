/*
 * Works out how many periods a class still has to place, and words the warnings for teachers and
 * rooms whose load nears or passes the week. The figures of WeekPeriods are handed to
 * ComputePeriodStatistics, which takes off the unified lessons and the periods in the course rows;
 * complete() then judges the remainder. The two tips work from the lesson counts already in the
 * model, so those must be up to date before either is called.
 */
#include "setup/classdata/ClassDataStatistics.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "core/UnifiedLessonPlacement.h"
#include "platform/VbString.h"

namespace setup {

using namespace Module1;

namespace {

using platform::kCrLf;

QString teacherName(int t)
{
    return platform::Trim(gTeacherNames(0, t));
}

} // namespace

PeriodTriple WeekPeriods()
{
    PeriodTriple w {};
    w[0] = gDaysPerWeek * gPeriodsPerDay;
    // Both ranges include their ends, hence the + 1. With 6 days of 8 periods, and regular periods
    // 1 to 7 on weekdays 1 to 5, the figures are 48, 7 * 5 = 35 and 13.
    w[1] = (gRegularLastPeriod - gRegularFirstPeriod + 1) * (gRegularLastWeekday - gFirstWeekday + 1);
    w[2] = w[0] - w[1];
    return w;
}

bool PeriodStatistics::complete() const
{
    // The test is for exactly zero, so a class with too many periods is not complete either: 35 to
    // set and 36 set leave -1.
    return unassigned[0] == 0 && (gMakeUpSeparate == 0 || unassigned[2] == 0);
}

PeriodStatistics ComputePeriodStatistics(int grade, int cls, const CourseRows& rows, const PeriodTriple& week)
{
    PeriodStatistics s;
    s.week = week;
    for (const CourseRowTexts& r : rows) {
        if (r.course.isEmpty())
            continue;
        s.set[0] += CellWhole(r.total);
        if (gMakeUpSeparate == 1)
            s.set[2] += CellWhole(r.makeUp);
    }
    if (gUnifiedLessonCount > 0) {
        s.unified[0] = UnifiedPeriodsOfClass(grade, cls);
        s.unified[2] = UnifiedExtraPeriodsOfClass(grade, cls);
    }
    // Index 1 stays 0 in every figure but week, and index 2 also stays 0 while make-up lessons are
    // not separate.
    for (int i : { 0, 2 }) {
        if (i == 2 && gMakeUpSeparate == 0)
            continue;
        s.toSet[i] = s.week[i] - s.unified[i];
        s.unassigned[i] = s.toSet[i] - s.set[i];
    }
    return s;
}

QString TeacherLoadTip()
{
    const int w = gPeriodsPerDay * gDaysPerWeek;
    QString tip;
    for (int t = 1; t <= gTeacherCount && t <= gTeacherLessonCount.ubound(); ++t) {
        const int count = gTeacherLessonCount[t];
        const QString code = NumberZeroPadded(3, t);
        if (count > w)
            tip += QStringLiteral("　　") + code + teacherName(t) + QStringLiteral("老师的任课节数")
                + NumberText(count) + QStringLiteral("大于全周总节数") + NumberText(w)
                + QStringLiteral("，无法排课！") + kCrLf;
        // In a week of 40 periods the limit is 36: a count of 36 gives no tip, 37 does.
        if (count > 0.9 * w)
            tip += QStringLiteral("　　") + code + teacherName(t) + QStringLiteral("老师的任课节数太多（")
                + NumberText(count)
                + QStringLiteral("节），排课会困难。建议先用“人工编排教师课表（人师）”方式排")
                + teacherName(t) + QStringLiteral("的课表，再用“机排”方式编排各班级课表。");
    }
    return tip;
}

QString RoomLoadTip()
{
    const int w = gPeriodsPerDay * gDaysPerWeek;
    QString tip;
    for (int r = 1; r <= gRoomCount && r <= gRoomLessonCount.ubound(); ++r) {
        const int count = gRoomLessonCount[r];
        const QString head = QStringLiteral("　　") + NumberZeroPadded(3, r) + platform::Trim(gRoomNames[r]);
        // Plain assignment, so a later overloaded room replaces the text of an earlier one.
        if (count > w)
            tip = head
                + QStringLiteral(
                    "教室的节数太多，超过了整个课表的全周节数，无法排课。必需减少该教室的节数。");
        else if (count > 0.9 * w)
            tip = head
                + QStringLiteral("教室的节数太多，排课会困难。建议先用“人工编排教室课表（人室）”方式排")
                + platform::Trim(gRoomNames[r]) + QStringLiteral("的课表，再用“机排”方式编排各班级课表。");
    }
    return tip;
}

} // namespace setup
