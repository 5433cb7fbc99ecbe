#include "windows/gui/ScreenFit.h"

#include "core/Model.h"
#include "windows/gui/RunLater.h"
#include "windows/gui/WindowKit.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSize>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace windows {
namespace {

// The object name of the scroll area that holds a window's controls, and of the filter that keeps a
// window on the screen.
constexpr const char* kScrollingBodyName = "kelvoraScrollingBody";
constexpr const char* kScreenFitFilterName = "kelvoraScreenFit";

// The window manager's frame around the window, known once it is shown (none before, and none without a
// window manager).
QMargins frameMarginsOf(const QWidget& window)
{
    if (!window.isVisible())
        return {};
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return QMargins(std::max(0, inner.left() - frame.left()), std::max(0, inner.top() - frame.top()),
        std::max(0, frame.right() - inner.right()), std::max(0, frame.bottom() - inner.bottom()));
}

// The least size the window's controls need: its layout's least size, or a least size it set itself,
// whichever is larger; a window without a layout needs room for every control where it stands.
QSize leastSizeOf(QWidget& window)
{
    QSize least = window.minimumSize();
    if (QLayout* l = window.layout()) {
        l->activate();
        least = window.minimumSize().expandedTo(l->totalMinimumSize());
        // Word-wrapped texts need more lines in a narrower window: the least height at the window's width.
        if (l->hasHeightForWidth())
            least.setHeight(std::max(least.height(), l->totalMinimumHeightForWidth(window.width())));
    } else {
        const QRect controls = window.childrenRect();
        if (!controls.isEmpty())
            least = least.expandedTo(QSize(controls.right() + 1, controls.bottom() + 1));
    }
    return least;
}

// The room the area leaves the window inside its border.
QSize roomIn(const QRect& area, const QMargins& frame)
{
    return QSize(area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom());
}

// The scroll area that holds a window's controls. It needs the width its controls need with the vertical
// scroll bar beside them, so that a window no wider than it needs scrolls only up and down; never more than
// the screen leaves the window, where the controls then scroll sideways too. It follows its controls: when
// they need more or less room (a mode that shows more of them), the window learns its new least size.
class ScrollingBody final : public QScrollArea {
public:
    explicit ScrollingBody(QWidget& window)
        : QScrollArea(&window)
    {
        setObjectName(QLatin1String(kScrollingBodyName));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
    }

    QSize minimumSizeHint() const override
    {
        QSize hint = QScrollArea::minimumSizeHint();
        const QWidget* body = widget();
        if (!body)
            return hint;
        const QSize least = body->minimumSizeHint().expandedTo(body->minimumSize());
        int across = least.width() + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
        const QWidget& outer = *window();
        if (const QRect area = availableArea(outer); !area.isEmpty())
            across = std::min(across, roomIn(area, frameMarginsOf(outer)).width());
        hint.setWidth(std::max(hint.width(), across));
        return hint;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The controls' layout asks for another size: so does the scroll area, in the window's layout.
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }
};

// Puts the window's controls into a scroll area that fills the window; the menu bar stays above it.
// Controls that the layout does not place keep their positions, and hidden controls stay hidden.
void scrollInside(QWidget& window)
{
    QLayout* const layout = window.layout();
    QWidget* const menuBar = layout ? layout->menuBar() : nullptr;
    // What the layout does not ask for itself: the room every control needs where it stands, without a
    // layout; a least width or height the window set beyond its layout's. The height word-wrapped texts
    // need at a width is not fixed here: the layout goes on asking for it in the scroll area at the width
    // the area gives it, and a height fixed at the window's width of now is wrong at any other.
    const QSize layoutLeast = layout ? layout->totalMinimumSize() : QSize(0, 0);
    const QSize least = layout ? window.minimumSize().expandedTo(layoutLeast) : leastSizeOf(window);
    const int menuHeight = menuBar ? menuBar->sizeHint().height() : 0;
    const QSize bodyLeast(least.width() > layoutLeast.width() ? least.width() : 0,
        least.height() > layoutLeast.height() ? std::max(0, least.height() - menuHeight) : 0);

    struct Loose {
        QWidget* control;
        QPoint at;
        bool hidden;
    };
    QList<Loose> loose;
    for (QWidget* c : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c != menuBar && !c->isWindow())
            loose.append({ c, c->pos(), c->isHidden() });

    auto* body = new QWidget;
    if (layout) {
        if (menuBar)
            layout->setMenuBar(nullptr);
        // Setting a widget's layout on another widget moves it there, with the controls it places.
        body->setLayout(layout);
    }
    for (const Loose& l : loose) {
        if (l.control->parentWidget() != &window)
            continue;
        l.control->setParent(body);
        l.control->move(l.at);
        if (!l.hidden)
            l.control->show();
    }
    if (!bodyLeast.isNull())
        body->setMinimumSize(bodyLeast);
    window.setMinimumSize(0, 0);

    auto* area = new ScrollingBody(window);
    auto* outer = new QVBoxLayout(&window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    if (menuBar)
        outer->setMenuBar(menuBar);
    outer->addWidget(area);
    area->setWidget(body);
    if (window.isVisible())
        area->show();
    outer->activate();
}

// How a window is fitted: as it is shown, wholly; resized while shown, only where it no longer fits.
struct Fit {
    bool whole = true;
    // Resized while shown: made wider than it was.
    bool grewAcross = false;
};

void fitOnScreen(QWidget& window, Fit how);

class ScreenFitFilter final : public QObject {
public:
    explicit ScreenFitFilter(QWidget& window)
        : QObject(&window)
    {
        setObjectName(QLatin1String(kScreenFitFilterName));
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (mBusy || (type != QEvent::Show && type != QEvent::Resize))
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || (type == QEvent::Resize && !window->isVisible()))
            return false;
        if (type == QEvent::Show) {
            // Its own resizes and moves come back here: they need nothing more.
            mBusy = true;
            fitOnScreen(*window, Fit {});
            mBusy = false;
            return false;
        }
        // Resized while shown, it is fitted once the window has followed its new size and the running
        // handler or layout (a layout that grows the window as its controls ask for more room) has returned:
        // resized or given a scroll area in the middle of that, the window would lay its controls out for a
        // size it no longer has.
        if (!mRefitLater) {
            mRefitLater = true;
            mWidthBefore = static_cast<const QResizeEvent*>(event)->oldSize().width();
            runLater(this, windowNameOf(window), [this, window] { refit(*window); });
        }
        return false;
    }

private:
    void refit(QWidget& window)
    {
        mRefitLater = false;
        if (!window.isVisible())
            return;
        mBusy = true;
        fitOnScreen(window, Fit { false, window.width() > mWidthBefore });
        mBusy = false;
    }

    bool mBusy = false;
    bool mRefitLater = false;
    int mWidthBefore = 0;
};

} // namespace

QRect availableArea(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // The screen size the program sizes its windows by (read from the screen at start) stands for the
    // screen when it is another one: a screen the program was told of.
    using Module1::gScreenHeight;
    using Module1::gScreenWidth;
    const QSize told(twipsToPixels(gScreenWidth), twipsToPixels(gScreenHeight));
    const QSize real = screen->geometry().size();
    if (gScreenWidth > 0 && gScreenHeight > 0
        && (std::abs(told.width() - real.width()) > 2 || std::abs(told.height() - real.height()) > 2))
        return QRect(screen->geometry().topLeft(), told);
    return screen->availableGeometry();
}

namespace {

// keepOnScreen, or what a window resized while shown needs: no larger than the area, up and down inside it,
// and across moved inside only when it grew past an edge, so that a window the user moved partly off the
// screen stays where it is while nothing in it changes.
void fitOnScreen(QWidget& window, Fit how)
{
    if (!window.isWindow())
        return;
    const QRect area = availableArea(window);
    if (area.isEmpty())
        return;
    const QMargins frame = frameMarginsOf(window);
    const QSize room = roomIn(area, frame);
    // Resized while shown, a window is made narrower only when its controls came to need more than the
    // area across; one the user or the program made wider itself is left as wide as it was made.
    bool narrower = how.whole;
    if (!scrollingBody(window)) {
        const QSize least = leastSizeOf(window);
        narrower = narrower || least.width() > room.width();
        if (least.width() > room.width() || least.height() > room.height())
            scrollInside(window);
    }
    // Never shorter than its controls need at its width (a least size the layout cannot give a window whose
    // texts wrap), never larger than the area.
    QSize size = window.size();
    if (const QLayout* l = window.layout(); l && l->hasHeightForWidth() && !scrollingBody(window))
        size.setHeight(std::max(size.height(), l->totalMinimumHeightForWidth(size.width())));
    // A window that fits the area keeps its size though its border may not (a window made as large as the
    // area before its border was known); a larger one takes the area with its border.
    if (narrower && size.width() > area.width())
        size.setWidth(room.width());
    if (size.height() > area.height())
        size.setHeight(room.height());
    size = size.expandedTo(window.minimumSize());
    if (size != window.size())
        window.resize(size);

    // The whole frame inside the area; a window larger than the area keeps its top left corner in it.
    const QRect outer = window.geometry().marginsAdded(frame);
    int x = outer.left();
    if (how.whole || how.grewAcross)
        x = std::max(std::min(x, area.left() + area.width() - outer.width()), area.left());
    int y = std::min(outer.top(), area.top() + area.height() - outer.height());
    y = std::max(y, area.top());
    if (QPoint(x, y) != outer.topLeft())
        window.move(x, y);
}

} // namespace

void keepOnScreen(QWidget& window)
{
    fitOnScreen(window, Fit {});
}

void keepOnScreenAlways(QWidget& window)
{
    if (window.findChild<QObject*>(QLatin1String(kScreenFitFilterName), Qt::FindDirectChildrenOnly))
        return;
    new ScreenFitFilter(window);
}

QScrollArea* scrollingBody(const QWidget& window)
{
    return window.findChild<QScrollArea*>(QLatin1String(kScrollingBodyName), Qt::FindDirectChildrenOnly);
}

} // namespace windows
