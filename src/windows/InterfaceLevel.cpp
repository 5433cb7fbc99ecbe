#include "windows/InterfaceLevel.h"

#include "core/Model.h"
#include "platform/Settings.h"

#include <QString>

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
    const bool advanced = Module1::gInterfaceLevel == 0;
    if (layOut)
        layOut(advanced);
    layOutMainWindow(advanced);
    Module1::gInterfaceLevel = advanced ? 1 : 0;
    saveInterfaceLevel(Module1::gInterfaceLevel);
    return advanced;
}

} // namespace windows
