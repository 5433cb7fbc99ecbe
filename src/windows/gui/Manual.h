#pragma once
// The program's own manual: HTML pages, one per window (named after the window's class, "FrmKb.html"),
// with a contents page "index.html" and the questions and answers "faq.html". The pages are installed in
// share/kelvora/manual beside the program's bin/ folder; a program run from its build folder finds them in
// the source tree (platform/ProgramData.h).
#include <QString>

class QAction;
class QKeySequence;
class QWidget;

namespace windows {

// The folder that holds the manual's pages, or "" when none is found.
QString manualFolder();
// The page of a window: its class's page when there is one, else the contents page.
QString manualPageOf(const QWidget* window);
// Shows a page of the manual in the help window ("index.html", "faq.html", "FrmKb.html"); says so when the
// manual is missing.
void showManualPage(const QString& page);
// Shows the page of the window `window` belongs to.
void showManualFor(const QWidget* window);
// F1 in the window opens its page. Installed once per window by the window kit's guard.
void installHelpKey(QWidget& window);
// True for the help key (F1).
bool isHelpKey(const QKeySequence& key);
// A menu entry that shows the help key leaves the key to the window's own (installHelpKey): it still
// names F1 in its menu, but does not claim the key in the window. Two claims of one key in a window
// cancel each other, and F1 would do nothing.
void leaveHelpKeyToWindow(QAction& entry);

} // namespace windows
