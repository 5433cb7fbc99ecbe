#pragma once
// A seeded random walk over the program's windows, offscreen: menu entries, toolbar buttons and their
// drop-downs, buttons, option boxes, list and grid clicks, typed texts, page tabs and window closes, with
// every question, input box and file or printer dialog answered from the same seeded generator. The walk
// starts the program as a user does (the welcome window, then the main window) on the demonstration school
// or on a new school made with the main window's "新建". An internal-error message ("...出错！") or an
// error that escapes a handler ends the walk as a failure; a crash or a sanitizer report prints the seed
// and the steps taken before the process dies. The same seed takes the same steps in a fresh process (the
// windows keep some run-long values of their own).
#include <QString>
#include <QStringList>
#include <cstdint>

namespace walk {

enum class WalkStart { DemoSchool, NewSchool };

struct WalkOptions {
    std::uint32_t seed = 1;
    int steps = 500;
    WalkStart start = WalkStart::DemoSchool;
    QString demoFolder; // the demonstration school's folder (data/demo)
    QString workFolder; // an existing empty folder the walk may fill: settings, side files, schools, prints
    int interfaceLevel = -1; // 0 初级界面, 1 高级界面; -1 draws it from the seed
};

struct WalkResult {
    bool failed = false;
    QString failure; // what failed the walk: the message shown, or the error that escaped
    QStringList steps; // every step taken, numbered, with the prompts it met
    int restarts = 0; // starts of the program after it ended itself
    // The seed, the start, the failure and the steps, for a report.
    QString report(const WalkOptions& options) const;
};

// Runs the walk in the running QApplication (offscreen); every window is unloaded at its end and the
// hooks, dialogs and settings it installed are taken away again.
WalkResult runWalk(const WalkOptions& options);

// Whether a message is the window kit's report of a failing handler: a run-time error worded by
// Module1::RuntimeErrorText, or any message that asks for a screenshot of an error
// ("...出错！请把界面截图...").
bool isInternalErrorMessage(const QString& text);

// "演示学校" or "新学校", for reports.
QString startName(WalkStart start);

} // namespace walk
