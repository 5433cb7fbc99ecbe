#include "platform/gui/FontNames.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace platform {

void installFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"));
    QFont::insertSubstitution(QStringLiteral("仿宋"), QStringLiteral("Noto Serif CJK SC"));
    // A Kai face where one is installed (fonts-arphic-ukai), else the serif face.
    QFont::insertSubstitutions(
        QStringLiteral("楷体"), { QStringLiteral("AR PL UKai CN"), QStringLiteral("Noto Serif CJK SC") });
    QFont::insertSubstitution(QStringLiteral("黑体"), QStringLiteral("Noto Sans CJK SC"));
}

} // namespace platform
