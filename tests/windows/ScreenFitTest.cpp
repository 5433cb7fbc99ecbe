// Every window on the screen: a window opened off the screen or larger than the available area is brought
// inside it, a window whose controls need more room than the area scrolls inside (up and down only, where
// the screen is wide enough), and a window that grows itself or whose controls grow while open stays inside.
#include "windows/gui/ScreenFit.h"
#include "windows/gui/WindowKit.h"

#include "core/Model.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Each test with the model as the program starts: no screen size read yet.
using ScreenFit = testkit::ModelTest;

QRect screenArea()
{
    const QWidget probe;
    return windows::availableArea(probe);
}

// A window made as the program makes one: its guard, a menu bar, a column of buttons each `buttonHeight`
// tall, a hidden button, and a label it places by hand.
struct TestWindow {
    explicit TestWindow(int buttons, int buttonHeight = 40)
    {
        const windows::Guard guard(window.get(), QStringLiteral("测试窗体"));
        auto* column = new QVBoxLayout(window.get());
        menuBar = new QMenuBar(window.get());
        menuBar->addMenu(QStringLiteral("文件(&F)"));
        column->setMenuBar(menuBar);
        for (int i = 0; i < buttons; ++i) {
            auto* b = new QPushButton(QStringLiteral("按钮%1").arg(i), window.get());
            b->setMinimumHeight(buttonHeight);
            column->addWidget(b);
            this->buttons.push_back(b);
        }
        hidden = new QPushButton(QStringLiteral("隐藏"), window.get());
        column->addWidget(hidden);
        hidden->hide();
        placed = new QLabel(QStringLiteral("说明"), window.get());
        placed->move(5, 5);
    }
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QMenuBar* menuBar = nullptr;
    std::vector<QPushButton*> buttons;
    QPushButton* hidden = nullptr;
    QLabel* placed = nullptr;
};

void expectOnScreen(const QWidget& w)
{
    const QRect area = screenArea();
    EXPECT_TRUE(area.contains(w.frameGeometry()))
        << w.frameGeometry().x() << "," << w.frameGeometry().y() << " " << w.frameGeometry().width() << "x"
        << w.frameGeometry().height() << " in " << area.width() << "x" << area.height();
}

} // namespace

TEST_F(ScreenFit, AWindowOpenedOffTheScreenOrLargerThanItComesInside)
{
    const QRect area = screenArea();
    const struct {
        const char* what;
        QPoint at;
        QSize size;
    } cases[] = {
        { "below and right of the area", area.bottomRight() - QPoint(50, 50), QSize(300, 200) },
        { "above and left of the area", area.topLeft() - QPoint(100, 80), QSize(300, 200) },
        { "taller and wider than the area", area.topLeft() + QPoint(30, 30), area.size() + QSize(200, 300) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestWindow t(2);
        t.window->resize(c.size);
        t.window->move(c.at);
        t.window->show();
        QCoreApplication::processEvents();
        expectOnScreen(*t.window);
        // The controls fit: nothing needs to scroll.
        EXPECT_EQ(windows::scrollingBody(*t.window), nullptr);
        const QSize frame = t.window->frameGeometry().size() - t.window->size();
        EXPECT_EQ(t.window->size(), c.size.boundedTo(area.size() - frame));
    }
}

TEST_F(ScreenFit, ControlsNeedingMoreThanTheScreenScrollInsideTheWindow)
{
    const QRect area = screenArea();
    const int buttons = area.height() / 40 + 4; // taller together than the area
    TestWindow t(buttons);
    const QSize least = t.window->minimumSizeHint();
    ASSERT_GT(least.height(), area.height());
    t.window->show();
    QCoreApplication::processEvents();
    expectOnScreen(*t.window);
    QScrollArea* scrolling = windows::scrollingBody(*t.window);
    ASSERT_NE(scrolling, nullptr);
    // Every control keeps the height it needs, one under another; the menu bar stays above the scrolling.
    QWidget* body = scrolling->widget();
    ASSERT_NE(body, nullptr);
    EXPECT_GE(body->height(), body->minimumSizeHint().height());
    EXPECT_GT(body->height(), scrolling->viewport()->height());
    for (std::size_t i = 0; i < t.buttons.size(); ++i) {
        EXPECT_TRUE(body->isAncestorOf(t.buttons[i]));
        EXPECT_TRUE(t.buttons[i]->isVisible());
        EXPECT_GE(t.buttons[i]->height(), 40);
        if (i > 0) {
            EXPECT_GE(t.buttons[i]->y(), t.buttons[i - 1]->y() + t.buttons[i - 1]->height());
        }
    }
    EXPECT_TRUE(scrolling->verticalScrollBar()->isVisible());
    EXPECT_EQ(t.menuBar->parentWidget(), t.window.get());
    EXPECT_TRUE(t.menuBar->isVisible());
    EXPECT_FALSE(t.hidden->isVisible());
    // A control the window placed by hand keeps its place inside the scrolling part.
    EXPECT_TRUE(body->isAncestorOf(t.placed));
    EXPECT_EQ(t.placed->pos(), QPoint(5, 5));
    EXPECT_TRUE(t.placed->isVisible());
    // The guard still finds the window's name from any control.
    EXPECT_EQ(windows::windowNameOf(t.buttons.back()), QStringLiteral("测试窗体"));
    EXPECT_EQ(windows::windowNameOf(t.placed), QStringLiteral("测试窗体"));

    // Shown again: still one scrolling part.
    t.window->hide();
    t.window->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(t.window->findChildren<QScrollArea*>().size(), 1);
}

TEST_F(ScreenFit, AWindowThatGrowsTallerWhileOpenStaysInside)
{
    const QRect area = screenArea();
    TestWindow t(3);
    t.window->resize(300, 200);
    t.window->move(area.topLeft() + QPoint(area.width() / 2, area.height() / 2));
    t.window->show();
    QCoreApplication::processEvents();
    expectOnScreen(*t.window);
    const auto upAndDownInside = [&area](const QWidget& w) {
        EXPECT_GE(w.frameGeometry().top(), area.top());
        EXPECT_LE(w.frameGeometry().bottom(), area.bottom());
    };

    // Grown past the bottom: it moves up, as tall as it was made.
    t.window->resize(300, area.height() / 2 + 100);
    QCoreApplication::processEvents();
    expectOnScreen(*t.window);
    EXPECT_EQ(t.window->height(), area.height() / 2 + 100);

    // Made wider while open: as wide as the user or the program makes it.
    t.window->resize(area.width() / 2 + 100, t.window->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(t.window->width(), area.width() / 2 + 100);
    upAndDownInside(*t.window);

    // Its controls grown taller than the screen: no taller than the area, scrolling.
    for (QPushButton* b : t.buttons)
        b->setMinimumHeight(area.height() / 2);
    t.window->resize(t.window->width(), t.window->minimumSizeHint().height());
    QCoreApplication::processEvents();
    upAndDownInside(*t.window);
    EXPECT_NE(windows::scrollingBody(*t.window), nullptr);
}

// The screen size the program was told of stands for the screen: a window fits that screen.
TEST_F(ScreenFit, TheScreenSizeTheProgramWasToldOfIsTheArea)
{
    const QRect real = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(screenArea(), real);
    for (const QSize told : { QSize(1600, 1000), QSize(real.width() - 100, real.height() - 100) }) {
        SCOPED_TRACE(told.width());
        Module1::gScreenWidth = windows::pixelsToTwips(told.width());
        Module1::gScreenHeight = windows::pixelsToTwips(told.height());
        EXPECT_EQ(screenArea().size(), told);
        TestWindow t(2);
        t.window->resize(told + QSize(50, 50));
        t.window->show();
        QCoreApplication::processEvents();
        expectOnScreen(*t.window);
        EXPECT_EQ(t.window->frameGeometry().size(), told);
    }
    // Read from this screen: the screen's own available area.
    const QRect whole = QGuiApplication::primaryScreen()->geometry();
    Module1::gScreenWidth = windows::pixelsToTwips(whole.width());
    Module1::gScreenHeight = windows::pixelsToTwips(whole.height());
    EXPECT_EQ(screenArea(), real);
}

// A control, not a window, is left where its window puts it.
TEST_F(ScreenFit, AControlIsNotAWindow)
{
    QWidget window;
    auto* child = new QWidget(&window);
    child->setGeometry(-50, -50, 5000, 5000);
    windows::keepOnScreen(*child);
    EXPECT_EQ(child->geometry(), QRect(-50, -50, 5000, 5000));
    EXPECT_EQ(windows::scrollingBody(window), nullptr);
}

namespace {

// The screen of 1000 x 700 the program is told of.
void tellSmallScreen()
{
    Module1::gScreenWidth = windows::pixelsToTwips(1000);
    Module1::gScreenHeight = windows::pixelsToTwips(700);
}

// Lets the layouts settle: a window follows its controls' layouts a round later, and a scroll area its
// body's.
void settleKit()
{
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// Empty when the window's controls scroll only up and down, or not at all; else what they lack.
QString scrollsSideways(const QWidget& w)
{
    const QScrollArea* body = windows::scrollingBody(w);
    if (!body || !body->horizontalScrollBar()->isVisible())
        return {};
    return QStringLiteral("its controls need %1, it shows %2")
        .arg(body->widget()->minimumSizeHint().width())
        .arg(body->viewport()->width());
}

} // namespace

// A window taller than the screen scrolls up and down: opened at its least width, or made narrower by the
// user, it has room beside its controls for the scroll bar, so that nothing scrolls sideways. Controls
// wider than the screen scroll sideways too, in a window as wide as the screen.
TEST_F(ScreenFit, AWindowTallerThanTheScreenScrollsOnlyUpAndDown)
{
    tellSmallScreen();
    const QRect area = screenArea();
    ASSERT_EQ(area.size(), QSize(1000, 700));
    const struct {
        const char* what;
        int wideControl; // the least width of a control in the window's column
        bool sideways;
    } cases[] = {
        { "a narrow window", 300, false },
        { "nearly as wide as the screen", 940, false },
        { "wider than the screen", 1200, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestWindow t(area.height() / 40 + 4);
        auto* wide = new QLabel(QStringLiteral("宽"), t.window.get());
        wide->setMinimumWidth(c.wideControl);
        static_cast<QVBoxLayout*>(t.window->layout())->insertWidget(0, wide);
        t.window->resize(t.window->minimumSizeHint().width(), 400);
        t.window->move(area.topLeft() + QPoint(20, 20));
        t.window->show();
        settleKit();
        expectOnScreen(*t.window);
        const QScrollArea* scrolling = windows::scrollingBody(*t.window);
        ASSERT_NE(scrolling, nullptr);
        EXPECT_TRUE(scrolling->verticalScrollBar()->isVisible());
        EXPECT_EQ(scrollsSideways(*t.window).isEmpty(), !c.sideways)
            << scrollsSideways(*t.window).toStdString();
        if (c.sideways) {
            EXPECT_EQ(t.window->frameGeometry().width(), area.width());
        }

        // Made as narrow as it goes: still nothing scrolls sideways that need not.
        t.window->resize(100, t.window->height());
        settleKit();
        expectOnScreen(*t.window);
        EXPECT_EQ(scrollsSideways(*t.window).isEmpty(), !c.sideways)
            << scrollsSideways(*t.window).toStdString();
        EXPECT_GE(wide->width(), c.wideControl);
    }
}

// A window whose controls come to need more room after it opened (a mode that shows a wide or tall part)
// stays inside the screen: it moves back across only when it grew past an edge, and its controls scroll
// when they need more than the screen. A window that still fits where it stands does not move.
TEST_F(ScreenFit, AWindowThatShowsALargerPartAfterOpeningStaysInside)
{
    tellSmallScreen();
    const QRect area = screenArea();
    const struct {
        const char* what;
        QSize part; // the least size of the part shown after opening
        int x; // where the window stands, from the area's left edge
        bool moves, scrolls, sideways;
    } cases[] = {
        { "wider, still inside where it stands", QSize(600, 50), 50, false, false, false },
        { "wider, past the right edge", QSize(600, 50), 600, true, false, false },
        { "wider than the screen", QSize(1200, 50), 300, true, true, true },
        { "taller than the screen", QSize(300, 900), 600, false, true, false },
        { "wider and taller than the screen", QSize(1100, 900), 100, true, true, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestWindow t(3);
        auto* part = new QWidget(t.window.get());
        part->setMinimumSize(c.part);
        static_cast<QVBoxLayout*>(t.window->layout())->addWidget(part);
        part->hide();
        t.window->move(area.topLeft() + QPoint(c.x, 100));
        t.window->show();
        settleKit();
        ASSERT_EQ(windows::scrollingBody(*t.window), nullptr);
        const QPoint opened = t.window->frameGeometry().topLeft();

        part->show();
        settleKit();
        expectOnScreen(*t.window);
        EXPECT_EQ(windows::scrollingBody(*t.window) != nullptr, c.scrolls);
        EXPECT_EQ(t.window->frameGeometry().left() != opened.x(), c.moves);
        EXPECT_EQ(scrollsSideways(*t.window).isEmpty(), !c.sideways)
            << scrollsSideways(*t.window).toStdString();
        EXPECT_GE(part->width(), c.part.width());
        EXPECT_GE(part->height(), c.part.height());
    }
}

// A window whose controls already scroll up and down: a wide part shown inside them widens the window by
// what they lack across, moving it back inside the screen, so that they still scroll only up and down.
TEST_F(ScreenFit, AScrollingWindowWidensWithItsControls)
{
    tellSmallScreen();
    const QRect area = screenArea();
    TestWindow t(area.height() / 40 + 4);
    auto* part = new QWidget(t.window.get());
    part->setMinimumSize(800, 30);
    static_cast<QVBoxLayout*>(t.window->layout())->addWidget(part);
    part->hide();
    t.window->move(area.topLeft() + QPoint(500, 0));
    t.window->show();
    settleKit();
    ASSERT_NE(windows::scrollingBody(*t.window), nullptr);
    const int narrow = t.window->width();
    ASSERT_LT(narrow, 800);

    part->show();
    settleKit();
    expectOnScreen(*t.window);
    EXPECT_GT(t.window->width(), 800);
    EXPECT_EQ(scrollsSideways(*t.window).toStdString(), "");
    EXPECT_EQ(t.window->findChildren<QScrollArea*>().size(), 1);
}
