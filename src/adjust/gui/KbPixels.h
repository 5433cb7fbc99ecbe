#pragma once
// The scheduling window lays out its parts in twips, as its sizes are kept; px turns them into the screen's
// pixels. One definition for every part of the window, so that the parts compile side by side in one batch.
#include "platform/gui/Controls.h"

namespace kbgui {

inline int px(double twips)
{
    return platform::twipsToPixels(twips);
}

} // namespace kbgui
