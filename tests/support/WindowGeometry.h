#pragma once
// How a window meets the user on the screen, for window tests: whether it lies inside the screen's available
// area and no larger than it, which of its shown controls are squeezed below the size they need, and which
// shown controls cover one another.
#include <QPoint>
#include <QStringList>

class QWidget;

namespace testkit {

// Empty when the window lies inside the screen's available area as the window kit sees it
// (windows::availableArea), or, as large as the area, only its border passes the right and bottom edge;
// else where it stands, for a message.
QString offScreen(const QWidget& window);

// The shown controls inside root that have less width or height than they need: a control less than its
// least size hint, a word-wrapped label less high than its text needs at its width. The parts that scroll
// areas own (their scroll bars and view ports) are their own business; what a scroll area shows counts.
QStringList squeezedControls(const QWidget& root);

// Pairs of shown controls with the same parent inside root whose rectangles cross.
QStringList overlappingControls(const QWidget& root);

// Where the window kit puts the top-left corner of a window asked for at wanted: there, unless the window
// would pass an edge of the screen's available area, then moved back inside it.
QPoint keptOnScreen(const QWidget& window, QPoint wanted);

} // namespace testkit
