#include "platform/gui/Forms.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <gtest/gtest.h>

using platform::Forms;

namespace {
class PlainWindow : public QWidget {};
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Forms::isLoaded<PlainWindow>());

    GuardedWindow& g = Forms::get<GuardedWindow>();
    EXPECT_FALSE(Forms::unload<GuardedWindow>());
    EXPECT_TRUE(Forms::isLoaded<GuardedWindow>());
    g.allowClose = true;
    EXPECT_TRUE(Forms::unload<GuardedWindow>());
    EXPECT_FALSE(Forms::isLoaded<GuardedWindow>());
}

TEST(Forms, ModalShowWithoutBlockingInTests)
{
    Forms::setModalBlocking(false);
    PlainWindow& w = Forms::show<PlainWindow>(true);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowModality(), Qt::ApplicationModal);
    Forms::unloadAll();
    EXPECT_TRUE(Forms::loaded().isEmpty());
    Forms::setModalBlocking(true);
}
