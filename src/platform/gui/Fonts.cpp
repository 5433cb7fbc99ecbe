#include "platform/gui/Fonts.h"

#include "platform/gui/FontNames.h"

#include <QFontMetricsF>
#include <QRectF>
#include <algorithm>
#include <utility>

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

PlainLine plainLine(double size)
{
    // The largest ascent and descent, as shares of the size, of the faces the program prints text in.
    static const std::pair<double, double> shares = [] {
        double ascent = 0, descent = 0;
        for (const QString& name : { QStringLiteral("宋体"), QStringLiteral("黑体"), QStringLiteral("楷体"),
                 QStringLiteral("仿宋") }) {
            for (const bool bold : { false, true }) {
                QFont f = fontByName(name, 0, bold);
                f.setPixelSize(1000);
                const QFontMetricsF m(f);
                ascent = std::max(ascent, m.ascent() / 1000);
                descent = std::max(descent, m.descent() / 1000);
            }
        }
        QFont t = tableFont(0);
        t.setPixelSize(1000);
        const QFontMetricsF m(t);
        ascent = std::max(ascent, m.ascent() / 1000);
        descent = std::max(descent, m.descent() / 1000);
        // Never closer than the tables' lines.
        if (ascent + descent < 1)
            return std::pair { ascent + (1 - ascent - descent), descent };
        return std::pair { ascent, descent };
    }();
    return PlainLine { (shares.first + shares.second) * size, shares.first * size };
}

} // namespace platform
