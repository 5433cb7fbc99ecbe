#pragma once
// A handler run once the event loop is reached again, guarded as a connected one is.
#include "windows/gui/WindowKit.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <utility>

namespace windows {

// Runs a handler guarded with the window's name once the event loop is reached again (after the running
// handler has returned), unless `context` is gone by then (qApp: also after the window has closed).
template <class F> void runLater(const QObject* context, QString windowName, F handler)
{
    QTimer::singleShot(0, context,
        [name = std::move(windowName), h = std::move(handler)]() mutable { runHandler(name, h); });
}

} // namespace windows
