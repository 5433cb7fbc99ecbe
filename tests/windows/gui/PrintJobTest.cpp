// A window's print through the kit: the printer dialog decides whether anything is printed, the test hooks
// see the chosen printer and the finished job, and a printer that fails is reported with the window's
// command.
#include "support/ShellWindowTest.h"

#include "core/Model.h"
#include "platform/gui/CommonDialogs.h"
#include "windows/gui/PrintJob.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace {

// Only the printer dialog is expected; it answers as the test says.
class PrintJobDialogs final : public platform::CommonDialogs {
public:
    explicit PrintJobDialogs(const bool* chosen)
        : mChosen(chosen)
    {
    }
    QString openFile(const QString&, const QString&, const QString&, int) override { return {}; }
    QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
    bool choosePrinter(QPrinter&) override { return *mChosen; }
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice&) override { return {}; }
    std::optional<int> chooseColor(int) override { return {}; }

private:
    const bool* mChosen;
};

class PrintJobTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        platform::installCommonDialogs(std::make_unique<PrintJobDialogs>(&chosen));
        Module1::gVersionEditionText = QStringLiteral("29.95版");
        Module1::gErrorReportSuffix = QStringLiteral("出错！");
    }
    void TearDown() override
    {
        windows::printerHooks() = {};
        platform::installCommonDialogs(nullptr);
        ShellWindowTest::TearDown();
    }

    bool chosen = true;
    QTemporaryDir dir;
    const QString heading = QStringLiteral("29.95版教师姓名模块的打印出错！");
};

} // namespace

TEST_F(PrintJobTest, WithoutAChosenPrinterNothingIsWrittenAndNoHookRuns)
{
    chosen = false;
    int hooks = 0, writes = 0;
    windows::printerHooks().onPrinterChosen = [&hooks](platform::Printer&) { ++hooks; };
    windows::printerHooks().onPrinted = [&hooks](const platform::Printer&) { ++hooks; };
    EXPECT_FALSE(windows::printJob(heading, [&writes](platform::Printer&) { ++writes; }));
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(hooks, 0);
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(PrintJobTest, TheHooksSeeTheChosenPrinterAndTheWrittenJobBeforeItIsDelivered)
{
    const QString pdf = dir.filePath(QStringLiteral("names.pdf"));
    QString printedText;
    windows::printerHooks().onPrinterChosen = [&pdf](platform::Printer& p) {
        p.setPdfFile(pdf);
        p.setKeepLayout(true);
    };
    windows::printerHooks().onPrinted = [&](const platform::Printer& p) {
        EXPECT_FALSE(QFile::exists(pdf)); // not delivered yet
        for (const platform::Printer::Placed& c : p.layout())
            printedText += c.text;
    };
    EXPECT_TRUE(windows::printJob(heading, [](platform::Printer& p) {
        p.setFont(QStringLiteral("宋体"), 10);
        p.print(QStringLiteral("张三 李四"));
    }));
    EXPECT_EQ(printedText.remove(QLatin1Char(' ')), QStringLiteral("张三李四"));
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(PrintJobTest, AFailingPrinterIsReportedWithTheCommandThatPrinted)
{
    windows::printerHooks().onPrinterChosen = [this](platform::Printer& p) {
        p.setPdfFile(dir.filePath(QStringLiteral("no/such/folder/names.pdf")));
    };
    EXPECT_FALSE(windows::printJob(heading, [](platform::Printer& p) { p.print(QStringLiteral("张三")); }));
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->prompts[0].text.startsWith(heading + QStringLiteral("\r\n")))
        << dialogs->prompts[0].text.toStdString();
    EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("不能写入文件")));
}
