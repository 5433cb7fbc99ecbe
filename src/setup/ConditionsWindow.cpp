/*
 * Holds the state and the callbacks that the conditions and scheduling windows share, and turns
 * rule items, class names and teacher codes into shown text. Both objects are function-local
 * statics, so they last from their first use to the end of the program. An unset callback counts
 * as "no" in the two queries; without leaveClassExchange, endUnconfirmedClassExchange clears the
 * exchange state itself.
 */
#include "setup/ConditionsWindow.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "setup/ConditionsUnified.h"

#include <QStringList>

using namespace Module1;

namespace setup {

ConditionsWindowState& conditionsWindowState()
{
    static ConditionsWindowState state;
    return state;
}

ConditionsWindowLinks& conditionsWindowLinks()
{
    static ConditionsWindowLinks links;
    return links;
}

bool schedulingWindowLoaded()
{
    const auto& loaded = conditionsWindowLinks().schedulingWindowLoaded;
    return loaded && loaded();
}

bool conditionsWindowHoldsUnsavedChanges()
{
    const auto& unsaved = conditionsWindowLinks().unsavedChanges;
    return unsaved && unsaved();
}

bool endUnconfirmedClassExchange()
{
    ConditionsWindowState& st = conditionsWindowState();
    if (gClassSwapMode != 1 || st.mSwapListsExchanged != 0)
        return false;
    if (const auto& leave = conditionsWindowLinks().leaveClassExchange) {
        leave();
        return true;
    }
    gClassSwapMode = 0;
    for (int i = 0; i < 2; ++i) {
        gClassSwapGrades[i] = 0;
        gClassSwapClasses[i] = 0;
        st.mSwapRows[i] = 0;
    }
    return true;
}

void resetConditionsForNewFile()
{
    gConditionsFullyRead = 0;
    gHeadTeacherPresence[1] = 0;
    ConditionsWindowState& s = conditionsWindowState();
    s.mTimetableFileExists = 0;
    s.mRuleDefaultsApplied = 0;
    s.mRuleDefaultsRequested = 0;
    s.mLaterPagesVisited = 0;
    forgetUnifiedLessonsChanged();
}

QString ruleListItem(const QString& courseName, int n)
{
    return PadToNineChars(courseName) + NumberBlankPadded(2, n);
}

RuleListItem parseRuleListItem(const QString& item)
{
    RuleListItem out;
    if (item.size() < 2)
        return out;
    out.n = platform::ValInt(item.right(2).trimmed());
    out.name = PadToNineChars(item.left(item.size() - 2));
    return out;
}

int defaultDailyLessonLimit(int periodsPerDay)
{
    if (periodsPerDay < 4)
        return periodsPerDay;
    // 6 periods give 4, 7 give 5 and 11 give 6, while 3 give 3.
    return 4 + (periodsPerDay > 6 ? 1 : 0) + (periodsPerDay > 10 ? 1 : 0);
}

QString classNameShown(const QString& stored, int classNo, int maxClassesPerGrade)
{
    const QString rest = stored.mid(2);
    if (rest.isEmpty())
        return stored;
    if (platform::Trim(rest).isEmpty()) {
        // Two digits are used as soon as a grade can have ten classes, so that class 3 shows as
        // "０３" beside "１０".
        if (classNo >= 10 || maxClassesPerGrade >= 10)
            return FullWidthNumberZeroPadded(2, classNo);
        return FullWidthNumberZeroPadded(1, classNo);
    }
    return rest;
}

QString teacherItem(int code)
{
    return NumberZeroPadded(3, code) + gTeacherNames(0, code);
}

} // namespace setup
