#pragma once
// Several timetables at once, widget-free: how many small grids a screenful fills, which selected teachers
// or rooms the next screenful shows, and the periods at which all selected teachers or rooms have lessons
// (or all are free).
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

// "0305": weekday and period with two digits each.
QString PeriodCode(int day, int period);

// The two period lists of the common-period views: `notCommon` the periods at which some selected
// teacher or room fails the view's condition (free in the busy views, a lesson in the free views),
// `blocked` those at which one looked at holds a block code (1..9), each once, in scan order. The scan
// reads layer gTimetableLayer over gFirstWeekday..gLastWeekday and periods 1..gPeriodsPerDay.
struct CommonPeriodLists {
    QString notCommon;
    QString blocked;
};
CommonPeriodLists ScanCommonPeriods(const std::vector<int>& codes, bool rooms, bool busyView);
// True when no period of that range is common.
bool NoCommonPeriod(const CommonPeriodLists& lists);
// A cell's background in the common-period views: red, orange where blocked, white where not common.
int CommonPeriodBackColour(const CommonPeriodLists& lists, int day, int period);

inline constexpr int kCommonRed = 0x0000FF;
inline constexpr int kCommonOrange = 0x80C0FF;
inline constexpr int kCommonWhite = 0xFFFFFF;

} // namespace adjust
