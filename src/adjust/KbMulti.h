#pragma once
// Several timetables at once, widget-free: how many small grids a screenful fills, which selected teachers
// or rooms the next screenful shows, and the periods at which all selected teachers or rooms have lessons
// (or all are free).
#include "schedule/CommonPeriods.h"

#include <QString>
#include <vector>

namespace adjust {

// Small grids one screenful fills: rows x columns less the class grid's share (the width ratio, twice in
// the large layout "D..."); when that is exactly 0, less 4 x d (large layout) or d, d being the last
// digit of the layout key. Capped at 50; 0 or less fills nothing.
int MultiGridCapacity(int rows, int columns, int classWidthRatio, const QString& layoutKey);

// The selected codes (box order) that the next screenful draws, from position `from` on, at most
// `capacity` of them; a code 0 (the item "000无") takes no grid and counts as shown. `next` is the
// position the screenful after it starts at; it reaches codes.size() once every code is shown.
struct Screenful {
    std::vector<int> codes;
    int next = 0;
};
Screenful NextScreenful(const std::vector<int>& codes, int from, int capacity);

using schedule::CommonPeriodBackColour;
using schedule::CommonPeriodLists;
using schedule::kCommonOrange;
using schedule::kCommonRed;
using schedule::kCommonWhite;
using schedule::PeriodCode;
// The common-period scan over the week the scheduling window shows (gFirstWeekday..gLastWeekday).
CommonPeriodLists ScanCommonPeriods(const std::vector<int>& codes, bool rooms, bool busyView);
bool NoCommonPeriod(const CommonPeriodLists& lists);

} // namespace adjust
