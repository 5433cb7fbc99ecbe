#pragma once
// The support web page that the about window and the welcome window offer: its address is a setting of
// the installation (key "u"), and only a web address (http or https) is ever handed to the desktop.
#include <QString>
#include <functional>

namespace shell {

// The address as stored under setting "u", trimmed; "" when none is set.
QString storedSupportPageAddress();
// The stored address when it is a web address with a host (http or https); "" otherwise, so that no
// other kind of address (a local file, a program) can be opened through it.
QString supportPageAddress();
// True for an http or https address with a host.
bool isWebAddress(const QString& address);

// How a web address is handed to the desktop's browser; the program installs one at start, tests their
// own. Returns the opener it replaces.
using WebPageOpener = std::function<bool(const QString& address)>;
WebPageOpener setWebPageOpener(WebPageOpener opener);

} // namespace shell

namespace Module1 {

// Opens the support web page in the browser when a web address is configured; returns at once and
// reports nothing (no address, no browser or no network all leave things as they are).
void OpenSupportWebPage();

} // namespace Module1
