#include "FrmPkbTestBase.h"

#include "core/Model.h"
#include "platform/gui/Forms.h"
#include "shell/gui/FrmPkb.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/UnsavedChanges.h"
#include "windows/gui/WindowKit.h"

#include <QCloseEvent>

using namespace Module1;
using platform::Forms;

namespace {

// An editor window of another module with work not yet saved.
class EditorStandIn : public QWidget, public windows::UnsavedChanges {
public:
    EditorStandIn() { setWindowTitle(QStringLiteral("全校教师姓名")); }
    bool hasUnsavedChanges() const override { return changed; }
    bool saveUnsavedChanges() override
    {
        // Counted before the outcome is decided, so a failed save still registers as one attempt;
        // changed then stays true and the window keeps reporting unsaved work.
        ++saves;
        if (saveWorks)
            changed = false;
        return saveWorks;
    }
    void discardUnsavedChanges() override
    {
        ++discards;
        changed = false;
    }

    bool changed = true;
    bool saveWorks = true;
    bool refusesToClose = false;
    int saves = 0;
    int discards = 0;
    int closeEvents = 0;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // Refusals are counted as well, so a count of 0 shows that the window was never asked to
        // close, not merely that it stayed.
        ++closeEvents;
        if (refusesToClose)
            e->ignore();
        else
            e->accept();
    }
};

// A second window without changes.
class ViewerStandIn : public QWidget { };

class FrmPkbExitTest : public shelltest::FrmPkbTestBase {
protected:
    bool mainWindowLoaded()
    {
        // Deletions still pending are completed first; otherwise a closed main window could still
        // be found.
        finishDeletions();
        return Forms::find<FrmPkb>() != nullptr;
    }
};

} // namespace

TEST_F(FrmPkbExitTest, ExitClosesEveryWindowAndEndsTheProgram)
{
    FrmPkb& w = load();
    Forms::show<ViewerStandIn>();
    windows::showTip(2, QStringLiteral("第二条提示"), 0, 0, 6000, 4300);
    ASSERT_NE(Forms::find<FrmXd>(), nullptr);

    w.MnuTc_Click();
    EXPECT_FALSE(mainWindowLoaded());
    EXPECT_EQ(Forms::find<ViewerStandIn>(), nullptr);
    EXPECT_EQ(Forms::find<FrmXd>(), nullptr);
    EXPECT_TRUE(windows::programEndRequested());
    EXPECT_TRUE(dialogs->prompts.empty());
}

// A window with unsaved changes is asked about first: saved, or given up only after a second question
// whose default keeps the program running.
TEST_F(FrmPkbExitTest, ExitAsksAboutUnsavedChanges)
{
    // With { false, true } the offer to save is declined and the loss confirmed, giving one
    // discard and an end. With { true } and a failing save there is no second question and the
    // program stays. The counts are compared only where the editor survives.
    struct Case {
        const char* name;
        std::vector<bool> answers;
        bool saveWorks;
        bool ends;
        int saves;
        int discards;
    } cases[] = {
        { "saved", { true }, true, true, 1, 0 },
        { "save fails", { true }, false, false, 1, 0 },
        { "given up", { false, true }, true, true, 0, 1 },
        { "kept open", { false, false }, true, false, 0, 0 },
    };
    for (const Case& c : cases) {
        windows::resetProgramEndRequest();
        FrmPkb& w = load();
        EditorStandIn& editor = Forms::show<EditorStandIn>();
        editor.saveWorks = c.saveWorks;
        for (bool yes : c.answers)
            yes ? dialogs->answerYes() : dialogs->answerNo();
        // Prompts add up over the cases, so this case's questions start at this index.
        const size_t before = dialogs->prompts.size();

        w.MnuTc_Click();
        const bool ended = !mainWindowLoaded();
        EXPECT_EQ(ended, c.ends) << c.name;
        EXPECT_EQ(windows::programEndRequested(), c.ends) << c.name;
        // Must be an ASSERT: the lines below index prompts from before onwards.
        ASSERT_EQ(dialogs->prompts.size() - before, c.answers.size()) << c.name;
        EXPECT_EQ(dialogs->prompts[before].text,
            QStringLiteral("　　“全校教师姓名”中有尚未保存的修改。退出前保存这些修改吗？"));
        EXPECT_TRUE(dialogs->prompts[before].defaultYes);
        if (c.answers.size() > 1) {
            EXPECT_FALSE(dialogs->prompts[before + 1].defaultYes) << c.name;
            EXPECT_TRUE(dialogs->prompts[before + 1].text.contains(QStringLiteral("将全部丢失"))) << c.name;
        }
        if (c.ends) {
            // After an exit the editor reference is no longer valid, so only the lookup by type is
            // used here.
            EXPECT_EQ(Forms::find<EditorStandIn>(), nullptr) << c.name;
        } else {
            // The editor stays open, shown to the user, with its changes.
            ASSERT_NE(Forms::find<EditorStandIn>(), nullptr) << c.name;
            EXPECT_TRUE(editor.isVisible());
            EXPECT_TRUE(editor.hasUnsavedChanges());
            EXPECT_EQ(editor.saves, c.saves) << c.name;
            EXPECT_EQ(editor.discards, c.discards) << c.name;
            EXPECT_EQ(editor.closeEvents, 0) << c.name;
        }
        EXPECT_TRUE(dialogs->allAnswersUsed()) << c.name;
        unloadAllWindows();
    }
}

TEST_F(FrmPkbExitTest, AWindowThatRefusesToCloseKeepsTheProgramRunning)
{
    FrmPkb& w = load();
    EditorStandIn& editor = Forms::show<EditorStandIn>();
    // Without changes there is no question, which leaves the refused close event as the one thing
    // that stops the exit.
    editor.changed = false;
    editor.refusesToClose = true;
    // The close box of the main window takes the same way as the exit command.
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(mainWindowLoaded());
    EXPECT_EQ(editor.closeEvents, 1);
    EXPECT_FALSE(windows::programEndRequested());

    // The refused attempt must leave the main window usable: the same reference is closed again.
    editor.refusesToClose = false;
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(mainWindowLoaded());
    EXPECT_TRUE(windows::programEndRequested());
}
