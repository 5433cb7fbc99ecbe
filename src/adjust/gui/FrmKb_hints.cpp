// The scheduling window's load-time marks of the teacher-period rules and its hints before scheduling.
#include "adjust/gui/FrmKb.h"

#include "adjust/KbCells.h"
#include "adjust/KbHints.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"

using namespace Module1;

namespace {

// A list whose count equals the number of teachers applies to every teacher, so its members are
// not looked up. Otherwise the members are scanned from index 1, and the bounds test ends the scan
// if the count exceeds the stored table.
bool inRuleList(int list, int teacher)
{
    if (gTeacherRuleCounts[list] == gTeacherCount)
        return true;
    for (int j = 1; j <= gTeacherRuleCounts[list] && gTeacherRuleMembers.inBounds({ list, j }); ++j)
        if (gTeacherRuleMembers(list, j) == teacher)
            return true;
    return false;
}

// A full-width space counts as an empty cell, just like no text at all.
bool freeOnGrid(const QString& text)
{
    return text.isEmpty() || text == u"　";
}

} // namespace

// Works on two neighbouring periods across a boundary: with 4 morning and 3 afternoon periods,
// list 1 covers periods 4 and 5, list 2 covers 7 and 8. Each period of the pair is looked at in
// turn, with the other as its partner.
void FrmKb::markTeacherRuleBlocks()
{
    for (int list = 1; list <= 2; ++list) {
        if (gTeacherRuleCounts[list] <= 0)
            continue;
        const int first = list == 1 ? gMorningPeriods : gMorningPeriods + gAfternoonPeriods;
        for (int i = 1; i <= m_session.mGridCount - 1 && i < kGrids; ++i) {
            const int t = grids().gridCode(i);
            if (t < 1 || t > gTeacherCount || !inRuleList(list, t))
                continue;
            for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                for (const int p : { first, first + 1 }) {
                    const int q = p == first ? first + 1 : first;
                    // A partner that already has an entry in layer 1 is left untouched, as is one
                    // outside the day.
                    if (p < 1 || q < 1 || p > gPeriodsPerDay || q > gPeriodsPerDay
                        || !gTeacherTimetable(1, d, q, t).isEmpty())
                        continue;
                    const QString here = grids().gridCellText(i, d, p);
                    const QString there = grids().gridCellText(i, d, q);
                    if (freeOnGrid(here) || here == u"■" || here == u"●") {
                        if (freeOnGrid(here) && there == u"■") {
                            grids().Xsk(i, d, q, adjust::colour::White, adjust::colour::Grey, QString());
                            gTeacherTimetable(1, d, q, t).clear();
                            gTeacherTimetable(2, d, q, t).clear();
                        }
                    } else if (freeOnGrid(there)) {
                        // Something other than a blank, ■ or ● in one period blocks its free
                        // partner: a lesson in period 4 puts ■ into period 5, on the grid and in
                        // both layers together.
                        grids().Xsk(
                            i, d, q, adjust::colour::White, adjust::colour::Grey, QStringLiteral("■"));
                        gTeacherTimetable(1, d, q, t) = QStringLiteral("3");
                        gTeacherTimetable(2, d, q, t) = QStringLiteral("3");
                    }
                }
        }
    }
}

void FrmKb::Jsjshikdxsts()
{
    const QString text = adjust::OverloadTipText();
    if (text.isEmpty())
        return;
    // The window's y is in pixels, while the tip is placed with twips.
    const int top = int(platform::pixelsToTwips(y()));
    boxes().showTip(24, text, gScreenWidth - 5310, top, 4530, 2890);
}
