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
// scroll area inside the window first (once), so that the window can be made small enough. Nothing for a
// control that is not a window.
void keepOnScreen(QWidget& window);

// keepOnScreen runs for the window whenever it is shown and whenever its size changes while it is shown.
// Switching it on twice is harmless.
void keepOnScreenAlways(QWidget& window);

// The scroll area that keepOnScreen put the window's controls into; nullptr while they need none.
QScrollArea* scrollingBody(const QWidget& window);

} // namespace windows
