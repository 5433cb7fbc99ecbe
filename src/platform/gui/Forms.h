#pragma once
// The window registry: one instance of each window class, created on first use and dropped when it
// unloads, so that windows can call each other's public procedures by class and tests can open, drive
// and close any window.
#include <QList>
#include <QPointer>
#include <QWidget>
#include <typeindex>
#include <unordered_map>

namespace platform {

class Forms {
public:
    // The one instance of W, created (not shown) on first use.
    template <class W> static W& get()
    {
        QPointer<QWidget>& slot = instances()[std::type_index(typeid(W))];
        if (!slot) {
            W* w = new W();
            slot = w;
            created(w);
        }
        return *static_cast<W*>(slot.data());
    }
    // The instance of W when it is loaded, else nullptr.
    template <class W> static W* find()
    {
        auto it = instances().find(std::type_index(typeid(W)));
        return it == instances().end() ? nullptr : static_cast<W*>(it->second.data());
    }
    template <class W> static bool isLoaded() { return find<W>() != nullptr; }

    // Shows W modeless, or modal: a modal show returns once the window is hidden or unloaded (unless
    // modal blocking is switched off for tests, when it returns at once).
    template <class W> static W& show(bool modal = false)
    {
        W& w = get<W>();
        showWidget(&w, modal);
        return w;
    }
    // Unloads W: asks it to close (its close handler may refuse), drops it from the registry and destroys
    // it when control returns to the event loop, so that a window may unload itself from its own handler.
    // True when it is gone.
    template <class W> static bool unload()
    {
        W* w = find<W>();
        return w ? unloadWidget(w) : true;
    }

    static void showWidget(QWidget* w, bool modal);
    static bool unloadWidget(QWidget* w);
    // Every loaded window, in no particular order.
    static QList<QWidget*> loaded();
    // Unloads every window without asking (end of the program, end of a test).
    static void unloadAll();
    // Tests: a modal show does not wait.
    static void setModalBlocking(bool on);

private:
    static std::unordered_map<std::type_index, QPointer<QWidget>>& instances();
    static void created(QWidget* w);
};

} // namespace platform
