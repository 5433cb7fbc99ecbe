#include "platform/gui/Forms.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

namespace platform {
namespace {

bool& modalBlocking()
{
    static bool on = true;
    return on;
}

// Ends a modal wait when the window hides or is destroyed.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget* w, QEventLoop* loop)
        : m_loop(loop)
    {
        w->installEventFilter(this);
        connect(w, &QObject::destroyed, loop, &QEventLoop::quit);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Hide)
            m_loop->quit();
        return false;
    }

private:
    QEventLoop* m_loop;
};

} // namespace

std::unordered_map<std::type_index, QPointer<QWidget>>& Forms::instances()
{
    static std::unordered_map<std::type_index, QPointer<QWidget>> map;
    return map;
}

void Forms::created(QWidget* w)
{
    // Closing a window by its title bar unloads it: the next use creates it anew and runs its load.
    w->setAttribute(Qt::WA_DeleteOnClose, true);
}

void Forms::showWidget(QWidget* w, bool modal)
{
    if (!modal) {
        w->show();
        w->raise();
        return;
    }
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    if (!modalBlocking())
        return;
    QPointer<QWidget> guard(w);
    QEventLoop loop;
    HideWatcher watcher(w, &loop);
    loop.exec(QEventLoop::DialogExec);
    if (guard)
        guard->setWindowModality(Qt::NonModal);
}

bool Forms::unloadWidget(QWidget* w)
{
    QPointer<QWidget> guard(w);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    const bool closed = w->close();
    if (!guard)
        return true;
    if (!closed) {
        w->setAttribute(Qt::WA_DeleteOnClose, true);
        return false;
    }
    // Gone from the registry at once; destroyed when control returns to the event loop, since a window
    // often unloads itself from one of its own handlers (its close button), which is still running.
    for (auto& [type, p] : instances())
        if (p == w)
            p.clear();
    w->deleteLater();
    return true;
}

QList<QWidget*> Forms::loaded()
{
    QList<QWidget*> l;
    for (auto& [type, p] : instances())
        if (p)
            l << p.data();
    return l;
}

void Forms::unloadAll()
{
    for (auto& [type, p] : instances())
        if (p)
            delete p.data();
    instances().clear();
    // Windows unloaded earlier whose destruction is still pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Forms::setModalBlocking(bool on)
{
    modalBlocking() = on;
}

} // namespace platform
