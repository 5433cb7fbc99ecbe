// The file lists of the scheduling-file dialog raise their events guarded with the name of the window
// they are in: a failure in the window's handler is reported and stops only that handler, whether the
// user or the dialog's own code moved the list.
#include "support/ShellWindowTest.h"

#include "core/Model.h"
#include "platform/Errors.h"
#include "shell/gui/FileLists.h"
#include "support/RuntimeErrors.h"
#include "windows/gui/WindowKit.h"

#include <QDir>
#include <QListWidgetItem>
#include <QWidget>

namespace {
class FileListsTest : public shelltest::ShellWindowTest { };
} // namespace

TEST_F(FileListsTest, AFailingEventIsReportedWithTheDialogsNameAndGoesNoFurther)
{
    const testkit::ExpectRuntimeErrors expected; // the events fail on purpose
    Module1::gErrorReportSuffix = QStringLiteral(" 出错！");
    QWidget dialog;
    const windows::Guard guard(&dialog, QStringLiteral("新建打开排课文件窗体"));
    auto* folders = new shell::FolderList(&dialog);
    auto* files = new shell::SchedulingFileList(&dialog);
    int changes = 0;
    folders->Change = [&changes] {
        ++changes;
        throw platform::RuntimeError(platform::kSubscriptRange);
    };
    files->DblClick = [] { throw std::runtime_error("other"); };

    // From code: the caller goes on after the report.
    QDir(path(QStringLiteral("sub"))).mkpath(QStringLiteral("."));
    bool wentOn = false;
    EXPECT_NO_THROW({
        folders->setPath(path(QStringLiteral("sub")));
        wentOn = true;
    });
    EXPECT_TRUE(wentOn);
    EXPECT_EQ(changes, 1);
    // From the user.
    files->addItem(QStringLiteral("a.dat"));
    EXPECT_NO_THROW(emit files->itemDoubleClicked(files->item(0)));

    ASSERT_EQ(dialogs->prompts.size(), 2u);
    EXPECT_TRUE(dialogs->prompts[0].text.endsWith(QStringLiteral("下标越界！新建打开排课文件窗体 出错！")));
    EXPECT_TRUE(dialogs->prompts[1].text.endsWith(
        QStringLiteral("无效的过程调用或参数！新建打开排课文件窗体 出错！")));
}
