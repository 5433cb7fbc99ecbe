#pragma once
// Every window on the screen: a window opens inside the screen's available area (without the task bar)
// and is never wider or taller than it. When its controls need more room than the area has, they scroll
// inside the window instead of running off the screen. The window's guard switches this on for every
// window; a window that moves or grows itself while open may also ask for it at once.
#include <QRect>

class QScrollArea;
class QWidget;

namespace windows {

// The available area of the screen the window stands on (the primary screen before it is placed); empty
// when there is no screen. When the program's screen size (gScreenWidth, gScreenHeight, read from the
// screen at start) names another size, the program was told of another screen: its area is that size.
QRect availableArea(const QWidget& window);

// Brings a window inside the available area: no larger than the area, and moved so that it lies wholly
// inside it. When the least size of its controls is larger than the area, the controls are put into a
// scroll area inside the window first (once), so that the window can be made small enough. The window is
// then never narrower than its controls with the vertical scroll bar beside them, as far as the area
// allows, so that they scroll sideways only on a screen too narrow for them; the window follows its
// controls' least size as it changes. Nothing for a control that is not a window.
void keepOnScreen(QWidget& window);

// keepOnScreen runs for the window whenever it is shown. Whenever its size changes while it is shown (it
// grew or shrank itself, or its controls came to need more room), it is fitted, once the running handler
// or layout has returned, where it no longer fits: no larger than the area, up and down inside it, moved
// back across only when it grew past an edge, and its controls put into a scroll area when they need more
// than the area. Switching it on twice is harmless.
void keepOnScreenAlways(QWidget& window);

// The scroll area that keepOnScreen put the window's controls into; nullptr while they need none.
QScrollArea* scrollingBody(const QWidget& window);

} // namespace windows
