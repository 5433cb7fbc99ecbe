// A window's print through the kit: the printer dialog decides whether anything is printed, the test hooks
// see the chosen printer and the finished job, and a printer that fails is reported with the window's
// command.
#include "support/ShellWindowTest.h"

#include "core/Model.h"
#include "platform/gui/CommonDialogs.h"
#include "windows/gui/PrintJob.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <optional>

namespace {

// Only the printer dialog is expected; it answers as the test says.
class PrintJobDialogs final : public platform::CommonDialogs {
public:
    explicit PrintJobDialogs(const bool* chosen, const QString* file)
        : mChosen(chosen)
        , mFile(file)
    {
    }
    QString openFile(const QString&, const QString&, const QString&, int) override { return {}; }
    // Printing into a file when the test names one, as the dialog's "打印到文件（PDF）" does.
    bool choosePrinter(QPrinter& printer) override
    {
        if (!mFile->isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(*mFile);
        }
        return *mChosen;
    }
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice&) override { return {}; }
    std::optional<int> chooseColor(int) override { return {}; }

private:
    const bool* mChosen;
    const QString* mFile;
};

class PrintJobTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        platform::installCommonDialogs(std::make_unique<PrintJobDialogs>(&chosen, &file));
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
    QString file; // the PDF file chosen in the printer dialog; "" for a printer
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

// A PDF file chosen in the printer dialog is checked as every save the user names: the extension added,
// the school's own files refused, a question before the name the extension makes replaces a file.
TEST_F(PrintJobTest, APdfFileChosenInThePrinterDialogNeverReplacesTheSchoolsFiles)
{
    Module1::gFileFolder = dir.path() + QLatin1Char('/');
    Module1::gFileBaseName = QStringLiteral("X");
    Module1::gFileBasePath = Module1::gFileFolder + QStringLiteral("X");
    Module1::gTimetablePath = Module1::gFileBasePath + QStringLiteral("_Kb.txt");
    for (const QString& name : { QStringLiteral("X_Kb.txt"), QStringLiteral("旧.pdf") }) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    auto print = [this] {
        return windows::printJob(heading, [](platform::Printer& p) { p.print(QStringLiteral("张三")); });
    };
    auto content = [this](const QString& name) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    file = dir.filePath(QStringLiteral("X_Kb.txt"));
    EXPECT_FALSE(print());
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("“X_Kb.txt”是本排课文件的课表文件")))
        << dialogs->prompts[0].text.toStdString();
    EXPECT_EQ(content(QStringLiteral("X_Kb.txt")), "kept");

    // "旧" becomes "旧.pdf", which exists: the dialog asked about "旧", so the program asks about "旧.pdf".
    dialogs->prompts.clear();
    file = dir.filePath(QStringLiteral("旧"));
    dialogs->answerNo();
    EXPECT_FALSE(print());
    EXPECT_EQ(dialogs->texts(), QStringList { QStringLiteral("　　文件“旧.pdf”已存在，要替换它吗？") });
    EXPECT_EQ(content(QStringLiteral("旧.pdf")), "kept");
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("旧"))));

    dialogs->prompts.clear();
    file = dir.filePath(QStringLiteral("新"));
    EXPECT_TRUE(print());
    EXPECT_TRUE(content(QStringLiteral("新.pdf")).startsWith("%PDF"));
    EXPECT_TRUE(dialogs->prompts.empty());
    // Nothing but the files of the test is left in the folder: the PDF was written under a hidden name.
    QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    EXPECT_EQ(names,
        (QStringList { QStringLiteral("X_Kb.txt"), QStringLiteral("新.pdf"), QStringLiteral("旧.pdf") }));
}

// In the printer dialog itself, a file of the school named to print into is refused with the program's
// words before the dialog asks whether to replace it (the file is there), and the dialog stays open for
// another name; the school's file is left whole.
TEST_F(PrintJobTest, TheDialogRefusesASchoolFileBeforeItAsksToReplaceIt)
{
    platform::installCommonDialogs(nullptr); // the Qt printer dialog
    Module1::gFileBaseName = QStringLiteral("demo");
    Module1::gFileFolder = dir.path() + QLatin1Char('/');
    Module1::gTimetablePath = dir.filePath(QStringLiteral("demo_Kb.txt"));
    {
        QFile school(Module1::gTimetablePath);
        ASSERT_TRUE(school.open(QIODevice::WriteOnly));
        school.write("课表");
    }
    const QString pdf = dir.filePath(QStringLiteral("课表.pdf"));
    bool refusedWhileOpen = false;
    const auto other = std::make_shared<bool>(false);
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto* name = box->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(name, nullptr);
        ASSERT_TRUE(name->isEnabled()) << "printing into a file";
        name->setText(Module1::gTimetablePath);
        // A question of the dialog's own would run while accept() waits: it is noted and answered 否.
        QTimer::singleShot(0, [other] {
            if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                *other = true;
                question->reject();
            }
        });
        box->accept();
        refusedWhileOpen = box->isVisible() && box->result() != QDialog::Accepted;
        name->setText(pdf);
        box->accept();
    });
    EXPECT_TRUE(windows::printJob(heading, [](platform::Printer& p) { p.print(QStringLiteral("课表")); }));
    EXPECT_TRUE(refusedWhileOpen);
    EXPECT_FALSE(*other);
    ASSERT_EQ(dialogs->prompts.size(), 1u) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_EQ(dialogs->prompts[0].kind, testkit::Prompt::Warning);
    EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("课表文件")))
        << dialogs->prompts[0].text.toStdString();
    EXPECT_TRUE(QFileInfo(pdf).size() > 0);
    QFile school(Module1::gTimetablePath);
    ASSERT_TRUE(school.open(QIODevice::ReadOnly));
    EXPECT_EQ(school.readAll(), QByteArray("课表"));
}
