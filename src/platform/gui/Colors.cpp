/*
 * Converts colour numbers to QColor and back, and adjusts the application palette. System colours
 * are looked up in the palette at the moment of the call, so a result kept by a caller does not
 * follow a later palette change. The way back yields plain numbers, so a system colour does not
 * survive a round trip.
 */
#include "platform/gui/Colors.h"

#include <QApplication>
#include <QPalette>

namespace platform {

QColor colorFromBgr(int number)
{
    if (isSystemColor(number)) {
        const QPalette pal = QApplication::palette();
        switch (number & 0xFF) {
        case 4: // menu
        case 15: // button face
            return pal.color(QPalette::Button);
        case 5: // window background
            return pal.color(QPalette::Base);
        case 7: // menu text
        case 8: // window text
            return pal.color(QPalette::Text);
        case 12: // application work space
        case 16: // button shadow
            return pal.color(QPalette::Mid);
        case 13:
            return pal.color(QPalette::Highlight);
        case 14:
            return pal.color(QPalette::HighlightedText);
        case 17: // grey text
            return pal.color(QPalette::Disabled, QPalette::Text);
        case 18:
            return pal.color(QPalette::ButtonText);
        case 20: // 3D highlight
        case 22: // 3D light
            return pal.color(QPalette::Light);
        case 21:
            return pal.color(QPalette::Shadow);
        case 23:
            return pal.color(QPalette::ToolTipText);
        case 24:
            return pal.color(QPalette::ToolTipBase);
        default:
            return pal.color(QPalette::Window);
        }
    }
    // Red sits in the lowest byte: 0x000080FF gives red 255, green 128, blue 0.
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

int bgrFromColor(const QColor& c)
{
    // Alpha is dropped, as the number has no place for it.
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

void installReadableDisabledText()
{
    QPalette pal = QApplication::palette();
    const QColor grey(128, 128, 128);
    for (const QPalette::ColorRole role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
        pal.setColor(QPalette::Disabled, role, grey);
    // The edits above touch a copy and take effect only here. From then on colorFromBgr gives this
    // grey for system colour 17 too.
    QApplication::setPalette(pal);
}

} // namespace platform
