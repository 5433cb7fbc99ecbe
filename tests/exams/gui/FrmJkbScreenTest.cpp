// The invigilation window on the screen: opened from the main menu on the demonstration school, every page
// it switches to keeps the window inside the screen's available area, no taller than it, with no control
// squeezed or covering another (what does not fit scrolls inside the window).
#include "JkbWindowTest.h"

#include "core/Model.h"
#include "exams/gui/FrmJkb.h"
#include "support/WindowGeometry.h"
#include "windows/gui/ScreenFit.h"
#include "windows/gui/WindowKit.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <limits>

namespace {
using FrmJkbScreenTest = examstest::JkbWindowTest;
} // namespace

TEST_F(FrmJkbScreenTest, EveryPageKeepsTheWindowOnTheScreenWithItsControlsApart)
{
    openDemo();
    // A screen of 1000 × 700.
    Module1::gScreenWidth = windows::pixelsToTwips(1000);
    Module1::gScreenHeight = windows::pixelsToTwips(700);
    FrmJkb& w = openWindow();
    QCoreApplication::processEvents();
    const QRect area = windows::availableArea(w);
    ASSERT_EQ(area.size(), QSize(1000, 700));
    for (int tab = 1; tab <= 4; ++tab) {
        SCOPED_TRACE(tab);
        w.tbsOptions->setCurrentIndex(tab - 1);
        w.tbsOptions_Click(tab);
        QCoreApplication::processEvents();
        ASSERT_EQ(w.tbsOptions->currentIndex(), tab - 1);
        EXPECT_EQ(testkit::offScreen(w).toStdString(), "");
        EXPECT_LE(w.frameGeometry().height(), area.height());
        EXPECT_EQ(testkit::squeezedControls(w).join(u'\n').toStdString(), "");
        EXPECT_EQ(testkit::overlappingControls(w).join(u'\n').toStdString(), "");
    }
    // Page ③ with the teacher table below needs more height than the screen has: it scrolls inside.
    EXPECT_NE(windows::scrollingBody(w), nullptr);
}

namespace {

// Where the user sees a control of the window: the window, or for the controls in the scroll area the
// window put its controls into, that area's view port (what scrolls up and down is reachable, so only the
// width counts there), in window coordinates.
QRect visibleArea(const QWidget& window, const QWidget& control)
{
    const QScrollArea* body = windows::scrollingBody(window);
    if (!body || !body->widget()->isAncestorOf(&control))
        return window.rect();
    const QRect port(body->viewport()->mapTo(&window, QPoint(0, 0)), body->viewport()->size());
    return QRect(
        port.left(), std::numeric_limits<int>::min() / 2, port.width(), std::numeric_limits<int>::max());
}

// The shown controls of the window, without the scroll areas' own parts and insides (the scroll bars, the
// rows of grids and lists, the window's scrolling body itself): those scroll in their own boxes.
QList<const QWidget*> shownControls(const QWidget& window)
{
    QList<const QWidget*> shown;
    const QScrollArea* body = windows::scrollingBody(window);
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(&window) || w == body || (body && w == body->widget()))
            continue;
        bool inScroller = false;
        for (const QWidget* p = w->parentWidget(); p && p != &window; p = p->parentWidget())
            if (qobject_cast<const QAbstractScrollArea*>(p)
                && (p != body || !body->widget()->isAncestorOf(w)))
                inScroller = true;
        if (!inScroller)
            shown << w;
    }
    return shown;
}

QString describe(const QWidget& w)
{
    QString text;
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w))
        text = b->text();
    else if (const auto* l = qobject_cast<const QLabel*>(&w))
        text = l->text();
    else if (const auto* g = qobject_cast<const QGroupBox*>(&w))
        text = g->title();
    return QString::fromLatin1(w.metaObject()->className()) + u' ' + w.objectName() + QStringLiteral(" \"")
        + text.left(20) + u'"';
}

// What the user cannot reach or read on the window as it stands: a control (partly) outside the area the
// window shows or outside its parent, a caption cut (a label or button narrower than its text, a frame
// narrower than its title), a toolbar command folded away behind the toolbar's extension, a page's tab
// not wholly shown, and a sideways scroll bar on the window.
QStringList unreachable(const QWidget& window)
{
    QStringList out;
    for (const QWidget* w : shownControls(window)) {
        const QRect area = visibleArea(window, *w);
        const QRect at(w->mapTo(&window, QPoint(0, 0)), w->size());
        if (!area.contains(at))
            out << describe(*w)
                    + QStringLiteral(" at %1,%2 %3x%4 outside the window's %5..%6")
                          .arg(at.x())
                          .arg(at.y())
                          .arg(at.width())
                          .arg(at.height())
                          .arg(area.left())
                          .arg(area.right());
        if (const QWidget* p = w->parentWidget(); p && p != &window && !p->rect().contains(w->geometry()))
            out << describe(*w) + QStringLiteral(" passes the edge of ") + describe(*p);
        if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty()) {
            if (l->wordWrap() ? l->height() + 1 < l->heightForWidth(l->width())
                              : l->width() + 1 < l->sizeHint().width())
                out << describe(*w) + QStringLiteral(" cut: %1x%2").arg(l->width()).arg(l->height());
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w);
                   b && !b->text().isEmpty() && !qobject_cast<const QToolButton*>(w)) {
            if (b->width() + 1 < b->sizeHint().width())
                out << describe(*w) + QStringLiteral(" cut: %1 wide").arg(b->width());
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            if (g->width() < g->fontMetrics().horizontalAdvance(g->title()) + 8)
                out << describe(*w) + QStringLiteral(" title cut: %1 wide").arg(g->width());
        } else if (const auto* bar = qobject_cast<const QToolBar*>(w)) {
            for (QAction* a : bar->actions()) {
                const QWidget* button = bar->widgetForAction(a);
                if (!a->isSeparator() && a->isVisible()
                    && (!button || !button->isVisibleTo(bar) || !bar->rect().contains(button->geometry())))
                    out << describe(*w) + QStringLiteral(" hides its command ") + a->text();
            }
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (!tabs->rect().contains(tabs->tabRect(i)))
                    out << QStringLiteral("tab ") + tabs->tabText(i) + QStringLiteral(" not wholly shown");
        }
    }
    if (const QScrollArea* body = windows::scrollingBody(window);
        body && body->horizontalScrollBar()->isVisible())
        out << QStringLiteral("the window scrolls sideways: its controls need %1, it shows %2")
                   .arg(body->widget()->minimumSizeHint().width())
                   .arg(body->viewport()->width());
    return out;
}

// The parts of the pages and lists that show only with some choices made: every one of them shown at once
// is the widest the window's pages get.
void showEveryPart(const FrmJkb& w)
{
    using T = examstest::JkbWindowTest;
    struct Access : T {
        static void show(const FrmJkb& w)
        {
            exams::JkbSettingsControls& one = page1(w);
            exams::JkbListsControls& band = lists(w);
            for (QWidget* part : std::initializer_list<QWidget*> { one.Frame2, one.FraBxjsqdfs, band.Label25,
                     band.ChkBnjjshb, band.LstHbnj, band.LblHbxk, band.LstHbxk, w.FraZjcc, w.Label34 })
                part->setVisible(true);
        }
    };
    Access::show(w);
}

struct ScreenCase {
    int width;
    int height;
    bool everyPart;
};

} // namespace

// On a small screen and on a large one, as opened and with every optional part shown: every page shows
// every control within the window's width (no sideways scrolling), every caption whole, every command in
// view, the window inside the screen. Screenshots of the small screen's pages go beside the test program.
TEST_F(FrmJkbScreenTest, EveryPageFitsTheScreenWidthWithItsCaptionsAndCommandsWhole)
{
    openDemo();
    const ScreenCase cases[]
        = { { 1000, 700, false }, { 1000, 700, true }, { 1600, 1000, false }, { 1600, 1000, true } };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2%3")
                         .arg(c.width)
                         .arg(c.height)
                         .arg(c.everyPart ? QStringLiteral(" every part") : QString())
                         .toStdString());
        Module1::gScreenWidth = windows::pixelsToTwips(c.width);
        Module1::gScreenHeight = windows::pixelsToTwips(c.height);
        FrmJkb& w = openWindow();
        QCoreApplication::processEvents();
        const QRect area = windows::availableArea(w);
        ASSERT_EQ(area.size(), QSize(c.width, c.height));
        if (c.everyPart)
            showEveryPart(w);
        for (int tab = 1; tab <= 4; ++tab) {
            SCOPED_TRACE(tab);
            w.tbsOptions->setCurrentIndex(tab - 1);
            w.tbsOptions_Click(tab);
            // The layouts settle (the scroll area follows its body's layout a round later).
            for (int round = 0; round < 3; ++round) {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                QCoreApplication::processEvents();
            }
            ASSERT_EQ(w.tbsOptions->currentIndex(), tab - 1);
            EXPECT_EQ(testkit::offScreen(w).toStdString(), "");
            EXPECT_LE(w.frameGeometry().width(), area.width());
            EXPECT_EQ(unreachable(w).join(u'\n').toStdString(), "");
            EXPECT_EQ(testkit::squeezedControls(w).join(u'\n').toStdString(), "");
            EXPECT_EQ(testkit::overlappingControls(w).join(u'\n').toStdString(), "");
            // A wide screen keeps page ③ on one row: the table beside the first step.
            if (tab == 3 && c.width == 1600) {
                EXPECT_LT(w.Toolbar5->mapTo(&w, QPoint()).y(),
                    w.Frame3->mapTo(&w, QPoint(0, w.Frame3->height())).y());
            }
            if (c.width == 1000)
                screenshot(
                    w, QStringLiteral("jkb-1000x700-page%1%2.png").arg(tab).arg(c.everyPart ? "-all" : ""));
        }
        platform::Forms::unload<FrmJkb>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(platform::Forms::find<FrmJkb>(), nullptr);
    }
}
