#include "windows/gui/WindowKit.h"

#include "windows/gui/Manual.h"

#include "platform/gui/Controls.h"
#include "platform/gui/Fonts.h"
#include "windows/gui/ScreenFit.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <cmath>
#include <new>
#include <stdexcept>

namespace windows {
int twipsToPixels(int twips)
{
    return platform::twipsToPixels(twips);
}

int pixelsToTwips(int pixels)
{
    return int(std::lround(platform::pixelsToTwips(pixels)));
}

QFont windowFont(const QString& family, double points, bool bold, bool italic)
{
    QFont f = platform::fontByName(family, points, bold);
    f.setItalic(italic);
    return f;
}

void constructWindow(QWidget* window, const QString& windowName, double points,
    const std::function<void()>& build, const std::function<void()>& load)
{
    window->setFont(windowFont(QStringLiteral("宋体"), points));
    build();
    runHandler(windowName, load);
}

int errorCodeOf(const std::exception& e)
{
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return 7;
    if (dynamic_cast<const std::out_of_range*>(&e))
        return platform::kSubscriptRange;
    if (dynamic_cast<const std::overflow_error*>(&e))
        return platform::kOverflow;
    return platform::kInvalidCall;
}

namespace {
// The dynamic property by which a window carries its guard's name.
constexpr const char* kGuardNameProperty = "kelvoraGuardName";
} // namespace

Guard::Guard(QObject* window, QString windowName)
    : mWindow(window)
    , mName { std::move(windowName), nullptr }
{
    mWindow->setProperty(kGuardNameProperty, mName.fixed);
    // Every window opens on the screen and stays no larger than it.
    // F1 opens the window's page of the manual.
    if (mWindow->isWidgetType() && static_cast<QWidget*>(mWindow)->isWindow()) {
        keepOnScreenAlways(*static_cast<QWidget*>(mWindow));
        installHelpKey(*static_cast<QWidget*>(mWindow));
    }
}

QString windowNameOf(const QObject* object)
{
    for (const QObject* o = object; o; o = o->parent()) {
        const QVariant name = o->property(kGuardNameProperty);
        if (name.isValid())
            return name.toString();
    }
    for (const QObject* o = object; o; o = o->parent())
        if (o->isWidgetType() && static_cast<const QWidget*>(o)->isWindow())
            return static_cast<const QWidget*>(o)->windowTitle();
    return {};
}

void mirrorEnabled(QAction* follower, QAction* leader)
{
    follower->setEnabled(leader->isEnabled());
    QObject::connect(leader, &QAction::changed, follower,
        [follower, leader] { follower->setEnabled(leader->isEnabled()); });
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

} // namespace windows
