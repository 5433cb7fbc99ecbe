/*
 * Reads the support page's address from the settings and passes it to an installed opener, but
 * only after isWebAddress accepts it. Without an accepted address or an opener, OpenSupportWebPage
 * does nothing.
 */
#include "shell/SupportPage.h"

#include "platform/Settings.h"

#include <QUrl>
#include <utility>

namespace shell {
namespace {

WebPageOpener& webPageOpener()
{
    // Created on first use, so it can be set during static initialisation; it starts empty and
    // must be tested before a call.
    static WebPageOpener opener;
    return opener;
}

} // namespace

QString storedSupportPageAddress()
{
    return platform::getSetting(QStringLiteral("u")).trimmed();
}

bool isWebAddress(const QString& address)
{
    // Strict mode rejects malformed addresses instead of repairing them.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QString supportPageAddress()
{
    const QString address = storedSupportPageAddress();
    return isWebAddress(address) ? address : QString();
}

WebPageOpener setWebPageOpener(WebPageOpener opener)
{
    return std::exchange(webPageOpener(), std::move(opener));
}

} // namespace shell

namespace Module1 {

void OpenSupportWebPage()
{
    const QString address = shell::supportPageAddress();
    if (!address.isEmpty() && shell::webPageOpener())
        shell::webPageOpener()(address);
}

} // namespace Module1
