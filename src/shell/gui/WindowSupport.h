#pragma once
// What the shell's windows share: twips (the unit of the program's window positions) in screen pixels,
// and running an event handler so that no failure escapes to the event loop.
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Errors.h"

#include <QFont>
#include <QString>
#include <exception>

namespace shell {

// Twips (1440 per inch) and device-independent pixels at the primary screen's logical resolution.
int twipsToPixels(int twips);
int pixelsToTwips(int pixels);

// A window or control font by its Chinese face name ("宋体", "黑体", mapped to the installed CJK
// fonts), size in points (10.8, 22.8, ...), bold and italic (platform::fontByName, with italic).
QFont windowFont(const QString& family, double points, bool bold = false, bool italic = false);

// Ends the program at once, without running any window's unload event: the event loop ends as soon as
// it runs (at once when it is already running).
void endProgramNow();
// True once the end has been requested in this run (tests reset it).
bool programEndRequested();
void resetProgramEndRequest();

// The error code reported for a failure from the standard library or Qt: 7 when memory ran out, 9 for an
// index out of range, 6 for an overflow, else 5 (an invalid call or argument).
int errorCodeOf(const std::exception& e);

// Runs an event handler: a run-time failure, or any other exception, is reported with the window's name;
// a requested end of the program ends it; nothing reaches the event loop.
template <class F> void runHandler(const QString& windowName, F&& handler)
{
    try {
        handler();
    } catch (const platform::ProgramEndRequested&) {
        endProgramNow();
    } catch (const platform::RuntimeError& e) {
        Module1::ShowRuntimeError(windowName + Module1::gErrorReportSuffix, e.code);
    } catch (const std::exception& e) {
        Module1::ShowRuntimeError(windowName + Module1::gErrorReportSuffix, errorCodeOf(e));
    }
}

} // namespace shell
