#pragma once
// The rows that class timetables exported in vertical layout can carry after chosen periods
// ("班级课表节后加"): what the frame offers and shows, and how a choice is kept in the window state and in
// kind 0 of the formats.
#include "output/state/PrintWindowState.h"

#include <QString>
#include <QStringList>
#include <array>

namespace output {

// The contents offered for row 0, 1 or 2; the first, "不加", adds nothing. Row 1 also offers "活动".
QStringList extraRowContents(int row);
// The periods a row can follow: "0" (before the first period) to gPeriodsPerDay.
QStringList extraRowPeriods();

// One row as the frame shows it.
struct ExtraRowChoice {
    int period = 0; // list index of CmbJhjjc(i), which is also the period number
    int contentIndex = 0; // selected entry of CmbJhjnr(i), -1 when the content is a typed text
    QString content; // the text of CmbJhjnr(i)
};

// Row 0, 1 or 2 as stored in field 63 + row of kind 0: the period from the first two characters, cut to
// 0 .. gPeriodsPerDay, and the content from the third character on ("0" alone is "不加").
ExtraRowChoice storedExtraRow(int row);

struct ExtraRowFrame {
    bool visible = false; // advanced level, item "课表", exporting to Excel
    bool enabled = false; // only class timetables in vertical layout may use it
    std::array<ExtraRowChoice, 3> rows;
};

// FrmDykb::Jhjxsycyxjz without the widgets: whether the frame shows and, when it does, the three rows to
// put into its lists. Loading takes the rows into the window state (Jhjjc, Jhjnr, the texts) and never
// writes the formats.
ExtraRowFrame loadExtraRowFrame(PrintWindowState& state);

// A period chosen for a row (Click of CmbJhjjc(i)). The window state follows; while user events are on the
// row is stored in kind 0 whatever kind is current, and true is returned: the table must be viewed again
// before it is printed.
bool extraRowPeriodChosen(PrintWindowState& state, int row, int period);
// A content chosen or typed for a row (Click or Change of CmbJhjnr(i)); as extraRowPeriodChosen.
bool extraRowContentChanged(PrintWindowState& state, int row, const QString& content);

} // namespace output
