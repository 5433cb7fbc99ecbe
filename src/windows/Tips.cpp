#include "windows/Tips.h"

#include "core/Model.h"
#include "core/WizardTips.h"
#include "platform/Settings.h"
#include "platform/VbString.h"
#include "windows/OptionsString.h"

namespace windows {

using namespace Module1;

namespace {
const QString kKeyTipFlags = QStringLiteral("m");
const QString kCaptionPrefix = QStringLiteral("操作向导");
} // namespace

QString normalizedTipFlags(const QString& stored)
{
    QString flags(kTipCount, QLatin1Char('1'));
    for (int i = 0; i < kTipCount && i < stored.size(); ++i)
        if (stored.at(i) == QLatin1Char('0'))
            flags[i] = QLatin1Char('0');
    return flags;
}

void readTipFlagsAtStart()
{
    gWizardTipFlags = normalizedTipFlags(platform::getSetting(kKeyTipFlags));
    saveTipFlags();
}

void rereadTipFlags()
{
    const QString stored = platform::getSetting(kKeyTipFlags);
    if (!stored.isEmpty())
        gWizardTipFlags = normalizedTipFlags(stored);
}

bool tipIsOn(int n)
{
    return WizardTipOn(n);
}

int tipNumberOfCaption(const QString& caption)
{
    if (!caption.startsWith(kCaptionPrefix))
        return 0;
    return platform::ValInt(caption.mid(kCaptionPrefix.size()));
}

void switchTipOff(int n)
{
    if (n >= 1 && n <= gWizardTipFlags.size()) {
        gWizardTipFlags[n - 1] = QLatin1Char('0');
        // The user has just asked not to see this tip again, which the show-all option would override.
        // The option is stored at once, so that the tip stays off at the next start as well. Only its
        // own position of the options string changes: before the welcome window's next step the other
        // options have not been read yet.
        gShowAllWizardTips = 0;
        QString options = platform::getSetting(QStringLiteral("i"));
        if (options.size() < kOptionsLength)
            options = kDefaultOptionsString;
        options[0] = QLatin1Char('0');
        platform::saveSetting(QStringLiteral("i"), options);
    }
    saveTipFlags();
}

void saveTipFlags()
{
    platform::saveSetting(kKeyTipFlags, gWizardTipFlags);
}

} // namespace windows
