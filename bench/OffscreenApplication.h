#pragma once
// The one application object of the benchmark program, on the offscreen platform: every benchmark that
// builds widgets calls it first, whichever runs first creates it.
#include <QApplication>

namespace benchsupport {

inline QApplication& offscreenApplication()
{
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *existing;
    static int argc = 1;
    static char name[] = "kelvora_benchmarks";
    static char* argv[] = { name, nullptr };
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: a QApplication torn down among the exit handlers outlives the Gui library's own
    // objects and crashes the program after the benchmarks have reported.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

} // namespace benchsupport
