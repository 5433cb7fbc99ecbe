#pragma once
// A control's callback member (a cell editor's onCommit or enterMove, ...) guarded like a connected handler:
// what the handler throws is reported with the window's name and goes no further.
#include "windows/gui/WindowKit.h"

#include <utility>

namespace windows {

// The handler, called with the callback's arguments, run through runHandler with the guard's window name.
template <class F> auto guardedCallback(const Guard& guard, F handler)
{
    return [guard, h = std::move(handler)](auto&&... args) mutable {
        runHandler(guard.windowName(), [&] { h(std::forward<decltype(args)>(args)...); });
    };
}

} // namespace windows
