/*
 * Course rules become a run length here, which both counters then use to fold lessons into units;
 * a length below 2 folds nothing.
 */
#include "schedule/RepeatCount.h"

#include "core/Model.h"
#include "schedule/RulePredicates.h"

#include <algorithm>

namespace schedule {

AskedRuns askedRunsOf(int course, int grade)
{
    if (course < 1)
        return {};
    // The first match wins: with rules 4 and 2 both set, rule 2 is ignored.
    if (hasRule(course, 4))
        return { HLxkcNz(course, 4), true };
    if (hasRule(course, 3) && grade == Module1::gHighestClassGrade)
        return { HLxkcNz(course, 3), true };
    if (hasRule(course, 2))
        return { HLxkcNz(course, 2), false };
    if (Module1::gChineseDoubleLesson == 1 && courseNameIs(course, u"语文"))
        return { 2, false };
    return {};
}

int lessonUnits(int weekly, const AskedRuns& runs)
{
    if (runs.length < 2)
        return weekly;
    // Rounds up, so a leftover lesson still counts: 5 in runs of 2 give 3.
    if (runs.everyLesson)
        return (weekly + runs.length - 1) / runs.length;
    return weekly >= runs.length ? weekly - runs.length + 1 : weekly;
}

int dayRunUnits(int length, const AskedRuns& runs, bool& onceUsed)
{
    if (runs.length >= 2 && runs.everyLesson)
        return (length + runs.length - 1) / runs.length;
    // Even a run shorter than asked uses up the week's one: 2 lessons against length 3 count 1.
    if (runs.length >= 2 && !onceUsed && length >= 2) {
        onceUsed = true;
        return length - std::min(length, runs.length) + 1;
    }
    return length;
}

} // namespace schedule
