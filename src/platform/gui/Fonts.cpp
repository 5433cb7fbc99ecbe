#include "platform/gui/Fonts.h"

#include "platform/gui/FontNames.h"

namespace platform {

QFont fontByName(const QString& name, double pointSize, bool bold)
{
    static const bool mapped = (installFontSubstitutions(), true);
    Q_UNUSED(mapped);
    QFont f(name.isEmpty() ? QStringLiteral("宋体") : name);
    if (pointSize > 0)
        f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

QFont tableFont(double pointSize, bool bold)
{
    QFont f(kTableFontFamily);
    if (pointSize > 0)
        f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

} // namespace platform
