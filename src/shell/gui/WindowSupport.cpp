#include "shell/gui/WindowSupport.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <cmath>

namespace shell {
namespace {

double logicalDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

} // namespace

int twipsToPixels(int twips)
{
    return int(std::lround(twips * logicalDpi() / 1440.0));
}

int pixelsToTwips(int pixels)
{
    return int(std::lround(pixels * 1440.0 / logicalDpi()));
}

QFont windowFont(const QString& family, double points, bool bold, bool italic)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

namespace {
bool endRequested = false;
} // namespace

void endProgramNow()
{
    endRequested = true;
    // Queued, so that it also ends the loop that main() is about to start when the request comes
    // before it; exit() outside any loop would make every later loop return at once, so it waits.
    QTimer::singleShot(0, qApp, [] {
        if (QThread::currentThread()->loopLevel() > 0)
            QCoreApplication::exit(0);
    });
}

bool programEndRequested()
{
    return endRequested;
}

void resetProgramEndRequest()
{
    endRequested = false;
}

} // namespace shell
