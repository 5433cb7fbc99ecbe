#include "schedule/CourseRuleCodes.h"

#include "core/Model.h"
#include "platform/VbString.h"

#include <algorithm>

namespace schedule {

using namespace Module1;

QChar CourseRuleCodeChar(int n)
{
    if (n >= 10 && n <= 20)
        return QChar(char16_t(n + 87));
    return QString::number(n).at(0);
}

void BuildCourseRuleCodes()
{
    const int courses = std::max(0, gCourseCount);
    gCourseRuleCodes.redim({ { 0, courses } });
    const int types = std::max(0, gCourseRuleTypeCount);
    for (int c = 0; c < courses; ++c)
        gCourseRuleCodes[c] = QString(types, u'0');
    for (int t = 1; t <= types; ++t) {
        if (!gCourseRuleTable.inBounds({ t, 0 }))
            continue;
        const int items = platform::ValInt(gCourseRuleTable(t, 0));
        for (int f = 1; f <= items && gCourseRuleTable.inBounds({ t, f }); ++f) {
            const QString item = platform::TrimRight(gCourseRuleTable(t, f));
            const int n = gCourseRuleN.inBounds({ t, f }) ? gCourseRuleN(t, f) : 0;
            for (int c = 0; c < courses && gCourseNames.inBounds({ c }); ++c)
                if (platform::TrimRight(gCourseNames[c]) == item)
                    gCourseRuleCodes[c][t - 1] = CourseRuleCodeChar(n);
        }
    }
}

} // namespace schedule
