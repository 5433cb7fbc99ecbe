// Event handlers: no exception reaches the event loop; each becomes the error message with the window's
// name.
#include "support/ShellWindowTest.h"

#include "shell/gui/WindowSupport.h"

#include <new>
#include <stdexcept>

namespace {
class WindowSupportTest : public shelltest::ShellWindowTest { };
} // namespace

TEST_F(WindowSupportTest, EveryExceptionOfAHandlerBecomesTheErrorMessage)
{
    // Each expected text below is the error, the window's name and this suffix, so the global is
    // given a known value first.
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
        // Emptied for each case, so that the size check shows one message for this exception
        // alone.
        dialogs->prompts.clear();
        EXPECT_NO_THROW(shell::runHandler(QStringLiteral("某窗体"), c.fail));
        ASSERT_EQ(dialogs->prompts.size(), 1u);
        // Only the end is compared; whatever text stands before the error is left open.
        EXPECT_TRUE(dialogs->prompts[0].text.endsWith(QString::fromUtf16(c.message)))
            << dialogs->prompts[0].text.toStdString();
    }
    // The five errors above must leave the end flag unset; ProgramEndRequested, which also stops
    // inside runHandler, then sets it.
    EXPECT_FALSE(shell::programEndRequested());
    shell::runHandler(QStringLiteral("某窗体"), [] { throw platform::ProgramEndRequested(); });
    EXPECT_TRUE(shell::programEndRequested());
}
