// The window kit: no exception of an event handler reaches the event loop, whether the handler runs
// directly or through a guarded connection; each becomes the error message with the window's name.
#include "support/ShellWindowTest.h"

#include "support/RuntimeErrors.h"
#include "windows/gui/WindowKit.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <new>
#include <stdexcept>

namespace {
class WindowKitTest : public shelltest::ShellWindowTest { };

// A window with handlers of each shape a guarded connection takes.
class KitWindow : public QWidget {
public:
    QPushButton* button = new QPushButton(this);
    QListWidget* list = new QListWidget(this);
    QCheckBox* box = new QCheckBox(this);
    std::vector<int> rows;
    int presses = 0;

    void failWith9() { throw platform::RuntimeError(platform::kSubscriptRange); }
    void list_Click(int row) { rows.push_back(row); }
    void press() { ++presses; }
};
} // namespace

TEST_F(WindowKitTest, EveryExceptionOfAHandlerBecomesTheErrorMessage)
{
    const testkit::ExpectRuntimeErrors expected; // the handlers fail on purpose
    Module1::gErrorReportSuffix = QStringLiteral(" 出错！");
    const struct {
        std::function<void()> fail;
        const char16_t* message;
    } cases[] = {
        { [] { throw platform::RuntimeError(platform::kSubscriptRange); }, u"下标越界！某窗体 出错！" },
        { [] { throw std::out_of_range("at"); }, u"下标越界！某窗体 出错！" },
        { [] { throw std::bad_alloc(); }, u"错误代码：7。某窗体 出错！" },
        { [] { throw std::overflow_error("big"); }, u"错误代码：6。某窗体 出错！" },
        { [] { throw std::runtime_error("other"); }, u"无效的过程调用或参数！某窗体 出错！" },
    };
    for (const auto& c : cases) {
        dialogs->prompts.clear();
        EXPECT_NO_THROW(windows::runHandler(QStringLiteral("某窗体"), c.fail));
        ASSERT_EQ(dialogs->prompts.size(), 1u);
        EXPECT_TRUE(dialogs->prompts[0].text.endsWith(QString::fromUtf16(c.message)))
            << dialogs->prompts[0].text.toStdString();
    }
    EXPECT_FALSE(windows::programEndRequested());
    windows::runHandler(QStringLiteral("某窗体"), [] { throw platform::ProgramEndRequested(); });
    EXPECT_TRUE(windows::programEndRequested());
}

TEST_F(WindowKitTest, AGuardedConnectionReportsAFailureWithTheWindowsName)
{
    const testkit::ExpectRuntimeErrors expected; // the handlers fail on purpose
    Module1::gErrorReportSuffix = QStringLiteral(" 出错！");
    KitWindow w;
    const windows::Guard guard(&w, QStringLiteral("某窗体"));
    guard.connect(w.button, &QPushButton::clicked, &KitWindow::failWith9);
    guard.onClick(w.box, [] { throw std::runtime_error("other"); });

    EXPECT_NO_THROW(w.button->click());
    EXPECT_NO_THROW(w.box->setChecked(true));
    ASSERT_EQ(dialogs->prompts.size(), 2u);
    EXPECT_TRUE(dialogs->prompts[0].text.endsWith(QStringLiteral("下标越界！某窗体 出错！")));
    EXPECT_TRUE(dialogs->prompts[1].text.endsWith(QStringLiteral("无效的过程调用或参数！某窗体 出错！")));
}

TEST_F(WindowKitTest, AHandlerTakesAsManyOfTheSignalsArgumentsAsItNeeds)
{
    KitWindow w;
    const windows::Guard guard(&w, QStringLiteral("某窗体"));
    guard.connect(w.list, &QListWidget::currentRowChanged, &KitWindow::list_Click);
    guard.connect(w.list, &QListWidget::currentRowChanged, &KitWindow::press);
    int seen = -1;
    guard.connect(w.list, &QListWidget::currentRowChanged, [&seen](int row) { seen = row; });
    w.list->addItems({ QStringLiteral("甲"), QStringLiteral("乙") });
    w.list->setCurrentRow(1);
    w.list->setCurrentRow(0);
    EXPECT_EQ(w.rows, (std::vector<int> { 1, 0 }));
    EXPECT_EQ(w.presses, 2);
    EXPECT_EQ(seen, 0);
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(WindowKitTest, AConnectionEndsWithItsWindow)
{
    auto* button = new QPushButton;
    int presses = 0;
    {
        KitWindow w;
        windows::Guard(&w, QStringLiteral("某窗体")).connect(button, &QPushButton::clicked, [&presses] {
            ++presses;
        });
        button->click();
    }
    button->click();
    EXPECT_EQ(presses, 1);
    delete button;
}

// A reusable control reports with the name of the window it is in, found when its handler runs, also when
// the control was made before the window's guard.
TEST_F(WindowKitTest, AControlsGuardReportsWithItsWindowsName)
{
    const testkit::ExpectRuntimeErrors expected; // the handlers fail on purpose
    Module1::gErrorReportSuffix = QStringLiteral(" 出错！");
    KitWindow w;
    auto* inner = new QWidget(&w);
    auto* control = new QPushButton(inner);
    windows::Guard::forControl(control).connect(
        control, &QPushButton::clicked, [] { throw platform::RuntimeError(platform::kSubscriptRange); });
    windows::ControlEvent raised(control);
    EXPECT_FALSE(raised);
    raised = [] { throw std::runtime_error("other"); };
    EXPECT_TRUE(raised);

    w.setWindowTitle(QStringLiteral("标题"));
    control->click();
    const windows::Guard guard(&w, QStringLiteral("某窗体"));
    control->click();
    EXPECT_NO_THROW(raised());
    ASSERT_EQ(dialogs->prompts.size(), 3u);
    EXPECT_TRUE(dialogs->prompts[0].text.endsWith(QStringLiteral("下标越界！标题 出错！")));
    EXPECT_TRUE(dialogs->prompts[1].text.endsWith(QStringLiteral("下标越界！某窗体 出错！")));
    EXPECT_TRUE(dialogs->prompts[2].text.endsWith(QStringLiteral("无效的过程调用或参数！某窗体 出错！")));
    // The nearest guarded object names it: a part of a window with its own guard.
    const windows::Guard partGuard(inner, QStringLiteral("某部分"));
    EXPECT_EQ(windows::windowNameOf(control), QStringLiteral("某部分"));
    EXPECT_EQ(windows::windowNameOf(&w), QStringLiteral("某窗体"));
}

// A member function of another class than the guarded window (a page of it) is refused when it is
// connected, instead of running later on the window object as if it were that class.
TEST_F(WindowKitTest, AMemberOfAnotherClassIsRefusedWhenConnected)
{
    struct Page : QWidget {
        int presses = 0;
        void press() { ++presses; }
    };
    KitWindow w;
    auto* page = new Page;
    page->setParent(&w);
    const windows::Guard guard(&w, QStringLiteral("某窗体"));
    EXPECT_THROW(guard.connect(w.button, &QPushButton::clicked, &Page::press), std::logic_error);
    EXPECT_THROW(guard.wrap(&Page::press), std::logic_error);
    guard.connect(w.button, &QPushButton::clicked, [page] { page->press(); });
    w.button->click();
    EXPECT_EQ(page->presses, 1);
}

TEST_F(WindowKitTest, AWindowIsBuiltInItsFontBeforeItsLoadAndAFailingLoadStillLeavesItBuilt)
{
    const testkit::ExpectRuntimeErrors expected; // the handlers fail on purpose
    Module1::gErrorReportSuffix = QStringLiteral(" 出错！");
    const QFont font = windows::windowFont(QStringLiteral("宋体"), 10.5);
    QWidget w;
    QStringList steps;
    EXPECT_NO_THROW(windows::constructWindow(
        &w, QStringLiteral("某窗体"), 10.5,
        [&] { steps << (w.font() == font ? QStringLiteral("built in its font") : QStringLiteral("built")); },
        [&] {
            steps << QStringLiteral("load");
            throw platform::RuntimeError(platform::kSubscriptRange);
        }));
    EXPECT_EQ(steps, QStringList({ QStringLiteral("built in its font"), QStringLiteral("load") }));
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->prompts[0].text.endsWith(QStringLiteral("下标越界！某窗体 出错！")));
}
