#include "platform/gui/Fonts.h"

namespace platform {

void installFontSubstitutions()
{
    static const bool done = [] {
        const QString serif = QStringLiteral("Noto Serif CJK SC");
        const QString sans = QStringLiteral("Noto Sans CJK SC");
        for (const char* name :
            { "宋体", "新宋体", "仿宋", "仿宋_GB2312", "楷体", "楷体_GB2312", "SimSun", "NSimSun" })
            QFont::insertSubstitution(QString::fromUtf8(name), serif);
        for (const char* name : { "黑体", "微软雅黑", "SimHei" })
            QFont::insertSubstitution(QString::fromUtf8(name), sans);
        return true;
    }();
    Q_UNUSED(done);
}

QFont fontByName(const QString& name, double pointSize, bool bold)
{
    installFontSubstitutions();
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
