#pragma once
// The fixture of window tests: the model fixture plus the font names, modal shows that do
// not wait, a printer, no start hooks, and every window unloaded at the end.
#include "support/TestEnv.h"

#include <QImage>

class QWidget;

namespace shelltest {

class ShellWindowTest : public testkit::ModelTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Unloads every window and lets deferred deletions happen.
    static void unloadAllWindows();
    // Processes deferred deletions (a window that closed itself inside a handler).
    static void finishDeletions();
    // Renders a window (after its pending layout) into a PNG file beside the test program, for a look
    // by eye, and returns the image.
    static QImage saveScreenshot(QWidget& window, const QString& fileName);
};

} // namespace shelltest
