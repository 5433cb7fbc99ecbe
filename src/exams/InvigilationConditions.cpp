/*
 * Keeps the eight choice boxes consistent, builds the class column's heading and checks the
 * classes' head counts. A click or a new candidate source changes ChoiceBoxes first and then goes
 * through settle, which applies the shared rules until they hold. Both callers adjust a few
 * enabled flags after settle, so those lines must stay behind it.
 */
#include "exams/InvigilationConditions.h"

#include "core/Messages.h"
#include "core/Model.h"
#include "exams/InvigilationLookups.h"
#include "platform/VbString.h"

using namespace Module1;

namespace exams {

namespace {

// The rules that hold whichever box was clicked; run until nothing changes, as the boxes' own clicks
// would run them again for every box they change.
void settle(ChoiceBoxes& b)
{
    // A change late in one pass can affect a rule earlier in the next, so passes repeat until one
    // changes nothing. The limit of 8 ends the loop in any case.
    for (int pass = 0; pass < 8; ++pass) {
        const ChoiceBoxes before = b;
        bool any = false;
        for (int i = 1; i <= 7; ++i)
            any = any || b.checked[static_cast<std::size_t>(i)];
        b.checked[0] = !any;
        if (b.checked[7]) {
            for (int i = 0; i <= 6; ++i) {
                b.checked[static_cast<std::size_t>(i)] = false;
                b.enabled[static_cast<std::size_t>(i)] = false;
            }
        } else {
            for (int i = 0; i <= 6; ++i)
                b.enabled[static_cast<std::size_t>(i)] = true;
        }
        if (b.checked[3])
            b.gradeTeachersAvoid = false;
        // Box 2 is settled before box 5, whose enabled flag below depends on it.
        if (b.checked[3] || b.checked[5]) {
            b.checked[2] = false;
            b.enabled[2] = false;
        } else if (!b.checked[7]) {
            b.enabled[2] = b.source == 0;
        }
        if (!b.checked[7])
            b.enabled[5] = b.source == 0 && !b.checked[2];
        // This has the last word on gradeTeachersAvoid: it is on exactly when box 6 is ticked and
        // box 3 is not.
        if (b.checked[6])
            b.gradeTeachersAvoid = !b.checked[3];
        else
            b.gradeTeachersAvoid = false;
        // Runs last so that it overrides the flags set above; ticks are not removed.
        if (!b.teachingDataComplete)
            for (int i = 1; i <= 7; ++i)
                b.enabled[static_cast<std::size_t>(i)] = false;
        if (before.checked == b.checked && before.enabled == b.enabled
            && before.gradeTeachersAvoid == b.gradeTeachersAvoid)
            return;
    }
}

} // namespace

void choiceBoxClicked(ChoiceBoxes& b, int index)
{
    // Taken before settle, which may clear box 0 when another box was ticked.
    const bool box0Before = b.checked[0];
    bool box0Cleared = index == 0 && !b.checked[0];
    if (index == 0 && b.checked[0])
        for (int i = 1; i <= 7; ++i)
            b.checked[static_cast<std::size_t>(i)] = false;
    settle(b);
    // Box 0 cleared (by the user, or because another box was ticked): box 7 is for one class or one grade.
    if (index != 0)
        box0Cleared = box0Before && !b.checked[0];
    if (box0Cleared && !b.checked[7])
        b.enabled[7] = b.source != 2 && b.teachingDataComplete;
}

void candidateSourceChosen(ChoiceBoxes& b, int source)
{
    b.source = source;
    b.checked = { true, false, false, false, false, false, false, false };
    b.gradeTeachersAvoid = false;
    settle(b);
    for (int i = 2; i <= 7; ++i)
        b.enabled[static_cast<std::size_t>(i)] = b.teachingDataComplete;
    // Must follow the loop, which has just enabled boxes 2 and 5 without regard to the source.
    b.enabled[2] = b.enabled[5] = source == 0 && b.teachingDataComplete;
}

QString classColumnHeading(int source)
{
    if (source != 0)
        return QStringLiteral("年　　　　级");
    return QStringLiteral("班 ") + platform::Repeat(platform::kFullBlank, gClassNameWidth - 1)
        + QStringLiteral("级");
}

QString invigilationHeadingFor(int source)
{
    QStringList titles = invigilationTableHeading().split(QLatin1Char('|'));
    // The class column is the sixth title; a heading with fewer titles is returned unchanged.
    if (titles.size() > 5)
        titles[5] = classColumnHeading(source);
    return titles.join(QLatin1Char('|'));
}

bool everyClassHasHeadCount()
{
    // Stops at the first class without a count. A grade outside gClassesPerGrade has no classes to
    // check.
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= (gClassesPerGrade.inBounds({ g }) ? gClassesPerGrade[g] : 0); ++c)
            if (!gClassStudentCount.inBounds({ g, c }) || gClassStudentCount(g, c) == 0) {
                ShowInfo(QStringLiteral("　　各个班级都有人数本选项才有效。请在“全校条件”的“学校和班级”页直接"
                                        "修改右边表格（输入新值后要回车）。"));
                return false;
            }
    return true;
}

} // namespace exams
