/*
 * Keeps the wizard tips' on and off states as a string of '1' and '0', one character per tip, in
 * gWizardTipFlags and in the settings.
 */
#include "shell/Tips.h"

#include "core/Model.h"
#include "core/WizardTips.h"
#include "platform/Settings.h"
#include "platform/VbString.h"

namespace shell {

using namespace Module1;

namespace {
const QString kKeyTipFlags = QStringLiteral("m");
const QString kCaptionPrefix = QStringLiteral("操作向导");
} // namespace

QString normalizedTipFlags(const QString& stored)
{
    // Starting with all tips on gives exactly kTipCount characters whatever was stored: "0x"
    // switches off the first tip only.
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
    // With nothing stored, the flags in memory stay as they are.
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
    // Tips count from 1 and the string from 0. A number out of range, such as the 0 of a foreign
    // caption, changes no flag.
    if (n >= 1 && n <= gWizardTipFlags.size()) {
        gWizardTipFlags[n - 1] = QLatin1Char('0');
        // The user has just asked not to see this tip again, which the show-all option would override.
        gShowAllWizardTips = 0;
    }
    saveTipFlags();
}

void saveTipFlags()
{
    platform::saveSetting(kKeyTipFlags, gWizardTipFlags);
}

} // namespace shell
