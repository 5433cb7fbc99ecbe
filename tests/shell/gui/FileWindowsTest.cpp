// The windows a file command closes before it changes the open file, and how it asks about their changes.
#include "FrmPkbTestBase.h"

#include "core/Model.h"
#include "platform/gui/Forms.h"
#include "shell/gui/FileWindows.h"
#include "shell/gui/FrmPkb.h"
#include "shell/gui/FrmXtsz.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/UnsavedChanges.h"
#include "windows/gui/WindowKit.h"

#include <QCloseEvent>

using namespace Module1;
using platform::Forms;

namespace {

// A window of the open file with changes not yet saved; its close hands back to the scheduling window's
// viewing state, as the windows of the program do.
class FileEditorStandIn : public QWidget, public windows::UnsavedChanges {
public:
    FileEditorStandIn() { setWindowTitle(QStringLiteral("全校排课条件")); }
    bool hasUnsavedChanges() const override { return changed; }
    bool saveUnsavedChanges() override
    {
        ++saves;
        changed = false;
        return true;
    }
    void discardUnsavedChanges() override
    {
        ++discards;
        changed = false;
    }
    bool changed = true;
    int saves = 0;
    int discards = 0;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        gOperationMode = QStringLiteral("查班");
        e->accept();
    }
};

// A window of the open file without changes.
class FileViewerStandIn : public QWidget { };

class FileWindowsTest : public shelltest::FrmPkbTestBase { };

} // namespace

TEST_F(FileWindowsTest, AFileCommandClosesTheWindowsOfTheOpenFileOnly)
{
    load();
    Forms::show<FrmXtsz>();
    windows::showTip(2, QStringLiteral("一条提示"), 0, 0, 6000, 4300);
    // The window the command itself opened for the new file (as the teacher-names window) stays.
    const QWidget* kept = &Forms::show<FileViewerStandIn>();
    FileEditorStandIn& editor = Forms::show<FileEditorStandIn>();
    editor.changed = false;
    EXPECT_EQ(shell::windowsOfOpenFile().size(), 2);

    gOperationMode = QStringLiteral("导入");
    gSavedOperationMode = QStringLiteral("人班");
    EXPECT_TRUE(shell::closeWindowsOfOpenFile({ kept }));
    finishDeletions();
    EXPECT_TRUE(Forms::isLoaded<FileViewerStandIn>());
    EXPECT_FALSE(Forms::isLoaded<FileEditorStandIn>());
    // The main window, the settings and the tip windows hold nothing of a file.
    EXPECT_TRUE(Forms::isLoaded<FrmPkb>());
    EXPECT_TRUE(Forms::isLoaded<FrmXtsz>());
    EXPECT_TRUE(Forms::isLoaded<FrmXd>());
    // The command's own mode stays, whatever the closing windows set.
    EXPECT_EQ(gOperationMode, QStringLiteral("导入"));
    EXPECT_EQ(gSavedOperationMode, QStringLiteral("人班"));
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(FileWindowsTest, UnsavedChangesAreSavedGivenUpOrKeepTheCommandFromGoingOn)
{
    const struct {
        const char* name;
        std::vector<bool> answers;
        bool closed;
        int saves;
        int discards;
    } cases[] = {
        { "saved", { true }, true, 1, 0 },
        { "given up", { false, true }, true, 0, 1 },
        { "kept", { false, false }, false, 0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->prompts.clear();
        load();
        FileEditorStandIn& editor = Forms::show<FileEditorStandIn>();
        for (bool yes : c.answers)
            yes ? dialogs->answerYes() : dialogs->answerNo();
        gOperationMode = QStringLiteral("打开");
        EXPECT_EQ(shell::closeWindowsOfOpenFile(), c.closed);
        finishDeletions();
        EXPECT_TRUE(dialogs->allAnswersUsed());
        ASSERT_EQ(dialogs->prompts.size(), c.answers.size());
        EXPECT_EQ(dialogs->prompts[0].text,
            QStringLiteral("　　“全校排课条件”中有尚未保存的修改。关闭以前保存这些修改吗？"));
        if (c.answers.size() > 1) {
            EXPECT_EQ(dialogs->prompts[1].text,
                QStringLiteral("　　不保存就关闭，“全校排课条件”中的修改将全部丢失。确实不保存就关闭吗？"));
            EXPECT_FALSE(dialogs->prompts[1].defaultYes);
        }
        EXPECT_EQ(Forms::isLoaded<FileEditorStandIn>(), !c.closed);
        if (!c.closed) {
            EXPECT_TRUE(editor.isVisible());
            EXPECT_TRUE(editor.hasUnsavedChanges());
            EXPECT_EQ(editor.saves, c.saves);
            EXPECT_EQ(editor.discards, c.discards);
        }
        EXPECT_EQ(gOperationMode, QStringLiteral("打开"));
        unloadAllWindows();
    }
}
