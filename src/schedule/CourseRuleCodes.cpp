/*
 * Turns the rule table into two lookups per course: a code string and a flat array of whole
 * numbers. The build sizes and zeroes both, then writes them together at each name match. The
 * reader checks against the dimensions stored by that build, not the live counts, so it stays in
 * bounds if the counts change later.
 */
#include "schedule/CourseRuleCodes.h"

#include "core/Model.h"
#include "platform/VbString.h"

#include <algorithm>
#include <vector>

namespace schedule {

using namespace Module1;

QChar CourseRuleCodeChar(int n)
{
    if (n >= 10 && n <= 20)
        return QChar(char16_t(n + 87));
    if (n > 20)
        return u'z';
    return QString::number(n).at(0);
}

int CourseRuleValue(int course, int type)
{
    const int types = gModel.gCourseRuleValueTypes;
    if (course < 0 || course >= gModel.gCourseRuleValueCourses || type < 1 || type > types)
        return 0;
    // Types count from 1 but columns from 0: with 8 types, course 2 and type 3 read index 2 * 8 +
    // 2 = 18.
    return gModel.gCourseRuleValues[std::size_t(course) * std::size_t(types) + std::size_t(type - 1)];
}

void BuildCourseRuleCodes()
{
    const int courses = std::max(0, gCourseCount);
    gCourseRuleCodes.redim({ { 0, courses } });
    const int types = std::max(0, gCourseRuleTypeCount);
    for (int c = 0; c < courses; ++c)
        gCourseRuleCodes[c] = QString(types, u'0');
    gModel.gCourseRuleValueCourses = courses;
    gModel.gCourseRuleValueTypes = types;
    std::vector<int>& values = gModel.gCourseRuleValues;
    values.assign(std::size_t(courses) * std::size_t(types), 0);
    for (int t = 1; t <= types; ++t) {
        if (!gCourseRuleTable.inBounds({ t, 0 }))
            continue;
        const int items = platform::ValInt(gCourseRuleTable(t, 0));
        for (int f = 1; f <= items && gCourseRuleTable.inBounds({ t, f }); ++f) {
            const QString item = platform::TrimRight(gCourseRuleTable(t, f));
            const int n = gCourseRuleN.inBounds({ t, f }) ? gCourseRuleN(t, f) : 0;
            // The scan goes on after a match, so courses sharing a name all get n; a later item
            // naming the same course overwrites it.
            for (int c = 0; c < courses && gCourseNames.inBounds({ c }); ++c)
                if (platform::TrimRight(gCourseNames[c]) == item) {
                    gCourseRuleCodes[c][t - 1] = CourseRuleCodeChar(n);
                    values[std::size_t(c) * std::size_t(types) + std::size_t(t - 1)] = n;
                }
        }
    }
}

} // namespace schedule
