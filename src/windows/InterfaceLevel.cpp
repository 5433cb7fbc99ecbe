/*
 * Switches the program between the basic and advanced layouts and stores the choice.
 * LevelSwitch::toggle passes its own layout to switchInterfaceLevel, which runs it, then the main
 * window's hook, and only then changes gInterfaceLevel and saves it. The layouts must therefore go
 * by the `advanced` argument, not by the global.
 */
#include "windows/InterfaceLevel.h"

#include "core/Model.h"
#include "platform/Settings.h"

#include <QString>
#include <utility>

namespace windows {

InterfaceLevelHooks& interfaceLevelHooks()
{
    static InterfaceLevelHooks hooks;
    return hooks;
}

void layOutMainWindow(bool advanced)
{
    if (const auto& layOut = interfaceLevelHooks().layOutMainWindow)
        layOut(advanced);
}

void saveInterfaceLevel(int level)
{
    platform::saveSetting(QStringLiteral("r"), level == 1 ? QStringLiteral("1") : QStringLiteral("0"));
}

bool switchInterfaceLevel(const std::function<void(bool advanced)>& layOut)
{
    // Level 0 leads to the advanced layout; any other value, not just 1, leads back to the basic
    // one.
    const bool advanced = Module1::gInterfaceLevel == 0;
    if (layOut)
        layOut(advanced);
    layOutMainWindow(advanced);
    Module1::gInterfaceLevel = advanced ? 1 : 0;
    saveInterfaceLevel(Module1::gInterfaceLevel);
    return advanced;
}

QString switchCommandCaption(bool advanced)
{
    return advanced ? QStringLiteral("改为初级界面") : QStringLiteral("改为高级界面");
}

LevelSwitch::LevelSwitch(
    std::function<void(bool advanced)> layOut, std::function<void(const QString&)> nameCommand)
    : mLayOut(std::move(layOut))
    , mNameCommand(std::move(nameCommand))
{
}

void LevelSwitch::layOut(bool advanced) const
{
    if (mLayOut)
        mLayOut(advanced);
    if (mNameCommand)
        mNameCommand(switchCommandCaption(advanced));
}

void LevelSwitch::layOutAtCurrentLevel() const
{
    layOut(Module1::gInterfaceLevel != 0);
}

bool LevelSwitch::toggle() const
{
    // Capturing `this` is enough, as the function is called before toggle returns and is not kept.
    return switchInterfaceLevel([this](bool advanced) { layOut(advanced); });
}

} // namespace windows
