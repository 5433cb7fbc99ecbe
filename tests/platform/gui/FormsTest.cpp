/*
 * Checks that Forms keeps one window for each type, creates it on demand and forgets it once it is
 * closed or unloaded. The loaded windows and the modal setting outlast a single test, so each test
 * leaves nothing loaded and restores what it switched.
 */
#include "platform/gui/Forms.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

using platform::Forms;

namespace {
class PlainWindow : public QWidget { };
class GuardedWindow : public QWidget {
public:
    bool allowClose = false;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        if (allowClose)
            e->accept();
        else
            e->ignore();
    }
};
} // namespace

TEST(Forms, OneInstanceCreatedOnFirstUseAndDroppedOnUnload)
{
    // Looking a window up does not create it; get does.
    EXPECT_EQ(Forms::find<PlainWindow>(), nullptr);
    PlainWindow& a = Forms::get<PlainWindow>();
    EXPECT_EQ(&Forms::get<PlainWindow>(), &a);
    EXPECT_TRUE(Forms::isLoaded<PlainWindow>());
    EXPECT_TRUE(Forms::unload<PlainWindow>());
    EXPECT_FALSE(Forms::isLoaded<PlainWindow>());
}

TEST(Forms, ClosingByTheUserUnloadsAndACloseHandlerMayRefuse)
{
    Forms::show<PlainWindow>();
    Forms::get<PlainWindow>().close(); // the title bar's close
    // No event loop runs here, so deletions put off until later are carried out by hand before the
    // check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Forms::isLoaded<PlainWindow>());

    GuardedWindow& g = Forms::get<GuardedWindow>();
    // A refused close makes unload return false and keeps the window, so g is still valid below.
    EXPECT_FALSE(Forms::unload<GuardedWindow>());
    EXPECT_TRUE(Forms::isLoaded<GuardedWindow>());
    g.allowClose = true;
    EXPECT_TRUE(Forms::unload<GuardedWindow>());
    EXPECT_FALSE(Forms::isLoaded<GuardedWindow>());
}

TEST(Forms, ModalShowWithoutBlockingInTests)
{
    // Without blocking, the modal show returns while the window is still open, and its state can
    // be checked.
    Forms::setModalBlocking(false);
    PlainWindow& w = Forms::show<PlainWindow>(true);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowModality(), Qt::ApplicationModal);
    Forms::unloadAll();
    EXPECT_TRUE(Forms::loaded().isEmpty());
    Forms::setModalBlocking(true);
}

namespace {
// A window whose close button unloads it from its own handler and then goes on using its members.
class SelfClosingWindow : public QWidget {
public:
    SelfClosingWindow()
        : button(new QPushButton(this))
    {
        // The lambda uses button and caption after the unload, so the window may be destroyed only
        // once the handler has returned.
        connect(button, &QPushButton::clicked, this, [this] {
            unloaded = Forms::unload<SelfClosingWindow>();
            caption = button->text() + QStringLiteral("已关闭");
        });
    }
    QPushButton* button;
    bool unloaded = false;
    QString caption;
};
} // namespace

TEST(Forms, AWindowMayUnloadItselfFromItsOwnHandler)
{
    SelfClosingWindow& w = Forms::show<SelfClosingWindow>();
    // Becomes null when the window is destroyed, which the plain reference w cannot show.
    QPointer<SelfClosingWindow> alive(&w);
    w.button->setText(QStringLiteral("关闭"));
    w.button->click();
    ASSERT_TRUE(alive) << "still there while its handler runs";
    EXPECT_TRUE(w.unloaded);
    EXPECT_EQ(w.caption, QStringLiteral("关闭已关闭"));
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(Forms::isLoaded<SelfClosingWindow>());
    // The old window still exists here, so the new one cannot have been given its address.
    EXPECT_NE(&Forms::get<SelfClosingWindow>(), alive.data()) << "showing it again makes a new one";
    // Also destroys the unloaded window still waiting for deletion; w must not be used after this.
    Forms::unloadAll();
    EXPECT_FALSE(alive);
}
