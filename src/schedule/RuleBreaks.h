#pragma once
// The rules that the scheduler's strict check enforces at a lesson's cell, asked of a lesson already in
// place: its teacher and room hold it there, no teacher rule of the last morning period and no teacher pair
// blocks the cell, its teacher does not teach more lessons that day than the school's maximum, and no more
// classes than courses rules 5 and 6 allow have its course at that time (unified lessons counted).
#include <QString>

namespace schedule {

class TimetableStore;

enum class RuleBreak {
    None,
    TeacherTaken, // the teacher's (or joint teacher's) cell holds something else: a block or another lesson
    RoomTaken, // the room's cell holds another lesson
    TeacherRule, // a block "3" or "4": the teacher's own rule on the periods around noon, or a teacher pair
    DailyMaximum, // the teacher teaches more lessons that day than gTeacherDailyLessonLimit
    ClassLimit, // more classes of the grade (rule 5) or the school (rule 6) have the course at that time
};

// The first rule that the class's lesson at (day, period) of the long-term layer breaks; a cell without a
// lesson of the class's own (free, or a unified lesson) breaks none. The daily maximum is asked only when
// `dailyMaximum` is set; it counts the teacher's lessons of the day in the teacher timetable over periods
// 1 … gPeriodsPerDay.
RuleBreak LessonRuleBreak(
    const TimetableStore& store, int nj, int bj, int day, int period, bool dailyMaximum);

// The limit of rules 5 and 6 that the class's lesson at (day, period) of the long-term layer breaks, in the
// words of the check of those rules ("全校的体育星期四第7节的班级数为5，大于设定值3！"); "" when it breaks
// none.
QString ClassLimitBreakText(const TimetableStore& store, int nj, int bj, int day, int period);

// True when the course's period mask asks to keep the course out of the period (a period beyond the mask
// is not avoided).
bool AvoidsPeriod(int course, int period);

} // namespace schedule
