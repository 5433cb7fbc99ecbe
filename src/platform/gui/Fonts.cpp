#include "platform/gui/Fonts.h"

#include "platform/gui/FontNames.h"

#include <QFontMetricsF>
#include <QRectF>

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

double baselineBelowLineTop(double lineHeight)
{
    // How far the table font's em box reaches above the baseline, as a share of the size: the top of a
    // vertical box-drawing line.
    static const double share = [] {
        QFont f = tableFont(0);
        f.setPixelSize(1000);
        const QRectF r = QFontMetricsF(f).tightBoundingRect(QString(QChar(0x2502))); // │
        return r.height() > 900 ? -r.top() / r.height() : 0.88;
    }();
    return share * lineHeight;
}

} // namespace platform
