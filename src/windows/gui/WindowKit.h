#pragma once
// The window kit every window is built on: event handlers connected through a guard so that no failure
// reaches the event loop, twips (the unit of window positions) in screen pixels, and window fonts.
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Errors.h"
#include "platform/gui/Controls.h"

#include <QFont>
#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

class QAction;

namespace windows {

// Twips (1440 per inch) and device-independent pixels at the primary screen's logical resolution.
int twipsToPixels(int twips);
int pixelsToTwips(int pixels);

// A window or control font by its Chinese face name ("宋体", "黑体", mapped to the installed CJK
// fonts), size in points (10.8, 22.8, ...), bold and italic (platform::fontByName, with italic).
QFont windowFont(const QString& family, double points, bool bold = false, bool italic = false);

// Ends the program at once, without running any window's unload event: the event loop ends as soon as
// it runs (at once when it is already running).
void endProgramNow();
// True once the end has been requested in this run (tests reset it).
bool programEndRequested();
void resetProgramEndRequest();

// The error code reported for a failure from the standard library or Qt: 7 when memory ran out, 9 for an
// index out of range, 6 for an overflow, else 5 (an invalid call or argument).
int errorCodeOf(const std::exception& e);

// Runs an event handler: a run-time failure, or any other exception, is reported with the window's name;
// a requested end of the program ends it; nothing reaches the event loop.
template <class F> void runHandler(const QString& windowName, F&& handler)
{
    try {
        handler();
    } catch (const platform::ProgramEndRequested&) {
        endProgramNow();
    } catch (const platform::RuntimeError& e) {
        Module1::ShowRuntimeError(windowName + Module1::gErrorReportSuffix, e.code);
    } catch (const std::exception& e) {
        Module1::ShowRuntimeError(windowName + Module1::gErrorReportSuffix, errorCodeOf(e));
    }
}

// follower is enabled while leader is (a toolbar button that follows its menu entry), from now on.
void mirrorEnabled(QAction* follower, QAction* leader);

namespace detail {

// Calls f with the longest leading run of args it accepts (a Qt signal may pass more arguments than its
// handler takes, as a direct connection to a slot does).
template <class F, class Tuple, std::size_t... I> constexpr bool takesLeading(std::index_sequence<I...>)
{
    return std::is_invocable_v<F&, std::tuple_element_t<I, Tuple>...>;
}

template <class F, class Tuple, std::size_t N = std::tuple_size_v<Tuple>> void callLeading(F& f, Tuple& args)
{
    if constexpr (takesLeading<F, Tuple>(std::make_index_sequence<N> {}))
        [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            std::invoke(f, std::get<I>(args)...);
        }
    (std::make_index_sequence<N> {});
    else
    {
        static_assert(N > 0, "the handler takes none of the signal's arguments");
        callLeading<F, Tuple, N - 1>(f, args);
    }
}

template <class M> struct MemberClass;
template <class R, class C, class... A> struct MemberClass<R (C::*)(A...)> {
    using type = C;
};
template <class R, class C, class... A> struct MemberClass<R (C::*)(A...) const> {
    using type = const C;
};

// A handler as a callable: a member function of the window is called on it. A member function of any
// other class (a page or part of the window) is refused when it is connected: it would run on the window
// object as if it were that class.
template <class F> auto bindHandler(QObject* owner, F handler)
{
    if constexpr (std::is_member_function_pointer_v<F>) {
        using C = typename MemberClass<F>::type;
        C* const window = dynamic_cast<C*>(owner);
        if (!window)
            throw std::logic_error("a handler must be a member function of the guarded window or a callable");
        return [o = window, handler](auto&&... args) -> std::invoke_result_t<F, C*, decltype(args)...> {
            return std::invoke(handler, o, std::forward<decltype(args)>(args)...);
        };
    } else
        return handler;
}

} // namespace detail

// The name a window's guard reports failures with, for any object inside the window: the nearest object
// up its parent chain that a Guard was made for; the caption of its window when there is none.
QString windowNameOf(const QObject* object);

// The guard of one window: every control's signal is connected to its handler through it, so that the
// handler runs through runHandler with the window's name. A handler is a callable or a member function of
// the window; it receives as many of the signal's leading arguments as it takes.
class Guard {
public:
    // The window's guard; the window carries its name from now on (windowNameOf).
    Guard(QObject* window, QString windowName);

    // The guard of a reusable control (a picker, a file list) that connects its own signals: its handlers
    // report with the name of the window the control lives in (windowNameOf, looked up when one runs), and
    // the events the control raises to the window run inside them, so they are guarded too.
    static Guard forControl(QObject* control) { return Guard(control); }

    QString windowName() const { return mName.name(); }

    // Runs a handler now, as a connected one would run.
    template <class F> void run(F&& handler) const
    {
        auto h = detail::bindHandler(mWindow, std::forward<F>(handler));
        runHandler(mName.name(), h);
    }

    // The handler as a plain guarded callable (for tables of commands and for the control conventions).
    template <class F> std::function<void()> wrap(F handler) const
    {
        return [name = mName, h = detail::bindHandler(mWindow, std::move(handler))]() mutable {
            runHandler(name.name(), h);
        };
    }

    // sender's signal runs the handler while the window (or the given context object) lives.
    template <class Sender, class Signal, class F>
    QMetaObject::Connection connect(const Sender* sender, Signal signal, F handler) const
    {
        return connect(sender, signal, mWindow, std::move(handler));
    }
    template <class Sender, class Signal, class F>
    QMetaObject::Connection connect(
        const Sender* sender, Signal signal, const QObject* context, F handler) const
    {
        return QObject::connect(sender, signal, context,
            [name = mName, h = detail::bindHandler(mWindow, std::move(handler))](auto&&... args) mutable {
                auto all = std::forward_as_tuple(args...);
                runHandler(name.name(), [&] { detail::callLeading(h, all); });
            });
    }

    // The control conventions of platform/gui/Controls.h (a handler that sees every change), guarded.
    template <class Control, class F> void onClick(Control* control, F handler) const
    {
        platform::onClick(control, wrap(std::move(handler)));
    }
    template <class Control, class F> void onChange(Control* control, F handler) const
    {
        platform::onChange(control, wrap(std::move(handler)));
    }

private:
    // A window's own name, or a control whose window's name is looked up when a handler runs (the
    // connections end with the control, so it outlives every lookup).
    struct Name {
        QString fixed;
        const QObject* control = nullptr;
        QString name() const { return control ? windowNameOf(control) : fixed; }
    };

    explicit Guard(QObject* control)
        : mWindow(control)
        , mName { {}, control }
    {
    }

    QObject* mWindow;
    Name mName;
};

// An event that a reusable control raises to its window (a list's Click, a box's Change): the window sets
// the handler; raising it, from a signal or from code, runs the handler guarded with the name of the window
// the control is in.
class ControlEvent {
public:
    explicit ControlEvent(const QObject* control)
        : mControl(control)
    {
    }
    ControlEvent& operator=(std::function<void()> handler)
    {
        mHandler = std::move(handler);
        return *this;
    }
    explicit operator bool() const { return bool(mHandler); }
    void operator()() const
    {
        if (mHandler)
            runHandler(windowNameOf(mControl), mHandler);
    }

private:
    const QObject* mControl;
    std::function<void()> mHandler;
};

} // namespace windows
