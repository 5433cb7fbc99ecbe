// The invigilation window used while the file dialog stays open: its close sets the operation word
// "打开", and the dialog, opened for another operation, still commits its own.
#include "JkbWindowTest.h"

#include "setup/gui/FrmBjsz.h"
#include "shell/gui/FrmXjdkwj.h"

#include <QLineEdit>

namespace examstest {
namespace {

using namespace Module1;

class FrmJkbFileDialogTest : public JkbWindowTest {
protected:
    void SetUp() override
    {
        JkbWindowTest::SetUp();
        shell::registerFileDialog();
    }
};

// The walk's fault: "另存" opened the dialog, the invigilation window was opened and closed, and closing the
// dialog then opened the school anew as "打开": the school's data were emptied under the class-data window,
// whose save read grade 0.
TEST_F(FrmJkbFileDialogTest, TheDialogOpenedBeforeCommitsItsOwnOperation)
{
    openDemo();
    gOpenedFileBasePath = base;
    FrmPkb& main = mainWindow();
    FrmBjsz& bjsz = platform::Forms::show<FrmBjsz>();
    main.MnuLc_Click();
    FrmXjdkwj* dialog = platform::Forms::find<FrmXjdkwj>();
    ASSERT_NE(dialog, nullptr);
    const QString copy = QStringLiteral("demo副本");
    dialog->setName(copy);

    FrmJkb& jkb = openWindow();
    ASSERT_EQ(gOperationMode, QStringLiteral("监考表"));
    jkb.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(gOperationMode, QStringLiteral("打开"));

    platform::Forms::unload<FrmXjdkwj>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已自动产生一套新的排课文件")))
        << dialogs->texts().join('\n').toStdString();
    EXPECT_TRUE(dialogs->saw(copy)) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(gOpenedFileBasePath, base);
    EXPECT_EQ(gFirstGrade, 7);
    EXPECT_EQ(gLastGrade, 9);
    EXPECT_EQ(gTeacherCount, 45);

    // The class-data window goes on with the school it shows.
    bjsz.MnuBc_Click();
    EXPECT_GT(QFileInfo(gClassDataPath).size(), 0);
}

} // namespace
} // namespace examstest
