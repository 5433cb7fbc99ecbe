// The main window's file commands through their menu entries and toolbar buttons: new files, save as,
// import and the new school year open the scheduling-file dialog in their mode.
#include "FrmXjdkwjTestBase.h"

#include "../SchedulingFileFixture.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/gui/Forms.h"
#include "shell/gui/FileLists.h"
#include "shell/gui/FrmPkb.h"
#include "shell/gui/FrmXjdkwj.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

using namespace Module1;
using platform::Forms;

namespace {

// The "新建" drop-down as the user opens it: the menu of the arrow of toolbar button 1.
QMenu* newDropDown(FrmPkb& main)
{
    // A toolbar action has no popup of its own; the QToolButton made for it carries the arrow. The
    // menu is reached through the button's default action, and a missing button gives a failed
    // expectation and a null menu.
    auto* face = qobject_cast<QToolButton*>(main.Toolbar1->widgetForAction(main.Toolbar1Button(1)));
    EXPECT_TRUE(face && face->popupMode() == QToolButton::MenuButtonPopup) << "the button has an arrow";
    return face ? face->defaultAction()->menu<QMenu*>() : nullptr;
}

class FrmPkbFilesTest : public shelltest::FrmXjdkwjTestBase {
protected:
    // The index is zero-based and counts separators too. Neither the menu nor the range is
    // checked, so an entry added higher up in the menu shifts the numbers used below.
    QAction* newMenuEntry(FrmPkb& main, int i) { return newDropDown(main)->actions()[i]; }
};

TEST_F(FrmPkbFilesTest, TheSecondTermFileIsMadeInItsFolderAndTheDialogCommitsIt)
{
    // The clock decides the folder name: 15 March 2025 lies in the second term of the school year
    // that began in 2024, hence 2024～2025 and 第2学期 below. It is set before the window is loaded.
    fixedNow = QDateTime(QDate(2025, 3, 15), QTime(9, 0));
    FrmPkb& main = load(0);
    ASSERT_TRUE(newMenuEntry(main, 3)->isEnabled());
    dialogs->answerYes();
    newMenuEntry(main, 3)->trigger();
    const QString folder = gDataDriveRoot + QStringLiteral("Kelvora数据/2024～2025学年第2学期课表/");
    EXPECT_EQ(gAutoNewFolder, folder);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    FrmXjdkwj* d = Forms::find<FrmXjdkwj>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(gOperationMode, QStringLiteral("自动新建学期排课文件"));
    // path() comes without a trailing slash while the model's folder strings end in one, so it is
    // added for the comparison.
    EXPECT_EQ(d->DirMl->path() + '/', folder);
    EXPECT_EQ(d->TxtWjm->text(), QStringLiteral("2024～2025学年第2学期课表"));
    EXPECT_TRUE(main.entryOn(main.MnuXmsz));

    // Until this step only the folder exists. Committing the dialog creates the .dat file and sets
    // the opened path that the refusals below quote.
    d->Toolbar1_ButtonClick(QStringLiteral("下步"));
    finishDeletions();
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("2024～2025学年第2学期课表.dat")));
    EXPECT_EQ(gOpenedFileBasePath, folder + QStringLiteral("2024～2025学年第2学期课表"));

    // Any new-file command afterwards is refused with the opened path.
    for (QAction* entry : { main.MnuCgxj, main.MnuZdxjxn, main.MnuZdxjxq1, main.MnuZdxjxq2 }) {
        // Cleared for each entry so that exactly one message can be demanded of it.
        dialogs->prompts.clear();
        entry->trigger();
        ASSERT_EQ(dialogs->texts().size(), 1);
        EXPECT_TRUE(dialogs->texts()[0].contains(gOpenedFileBasePath));
        EXPECT_FALSE(Forms::isLoaded<FrmXjdkwj>());
    }
}

TEST_F(FrmPkbFilesTest, AnExistingFolderAnsweredNoOpensTheDialogThereWithAnEmptyName)
{
    fixedNow = QDateTime(QDate(2025, 8, 20), QTime(9, 0));
    // The folder is made before the command runs, which brings up the additional question answered
    // with No below. 20 August 2025 already counts towards the school year 2025～2026.
    const QString folder = gDataDriveRoot + QStringLiteral("Kelvora数据/2025～2026学年第1学期课表/");
    QDir().mkpath(folder);
    FrmPkb& main = load(0);
    dialogs->answerYes();
    dialogs->answerNo();
    main.MnuZdxjxq1->trigger();
    FrmXjdkwj* d = Forms::find<FrmXjdkwj>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->DirMl->path() + '/', folder);
    EXPECT_TRUE(d->TxtWjm->text().isEmpty());
    EXPECT_FALSE(d->Label2->isVisibleTo(d));
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

TEST_F(FrmPkbFilesTest, TheRegularNewFileOpensTheDialogOnTheDataRoot)
{
    FrmPkb& main = load(0);
    // Passes the entry's own text, since the menu handler is selected by caption; a renamed entry
    // has to keep matching the handler.
    main.Toolbar1_ButtonMenuClick(newDropDown(main)->actions()[0]->text());
    FrmXjdkwj* d = Forms::find<FrmXjdkwj>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(gOperationMode, QStringLiteral("常规新建"));
    EXPECT_EQ(d->DirMl->path() + '/', gDataDriveRoot);
    EXPECT_TRUE(d->windowTitle().endsWith(QStringLiteral(" 常规新建排课文件")));
    // The entry may be disabled only when no handler for the teacher-name window is registered.
    EXPECT_TRUE(main.MnuXmsz->isEnabled() || !windows::mainMenuWindows().showTeacherNamesWindow);
    EXPECT_TRUE(main.entryOn(main.MnuXmsz));
}

TEST_F(FrmPkbFilesTest, SaveAsNeedsAnOpenFileAndThenCopiesIt)
{
    FrmPkb& main = load(0);
    // Nothing is open yet, so the command ends in a single message and no dialog appears.
    main.Toolbar1_ButtonClick(QStringLiteral("另存"));
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_FALSE(Forms::isLoaded<FrmXjdkwj>());

    const QString folder = rememberDemoCopy();
    FrmXjdkwj& open = loadDialog(QStringLiteral("打开"));
    // In the open mode this key commits the choice; the assertion on gFileBasePath below depends
    // on it. The same key performs the copy in the save-as mode.
    open.Toolbar1_ButtonClick(QStringLiteral("主菜单"));
    finishDeletions();
    ASSERT_EQ(gFileBasePath, folder + QStringLiteral("demo"));

    main.MnuLc->trigger();
    FrmXjdkwj* d = Forms::find<FrmXjdkwj>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->TxtWjm->text(), QStringLiteral("demo_另存2026年9月1日8时30分15秒"));
    // The button reads " 保存 " here; its key stays "主菜单".
    EXPECT_EQ(d->Toolbar1Button(4)->text(), QStringLiteral(" 保存 "));
    d->Toolbar1Button(QStringLiteral("主菜单"))->trigger();
    finishDeletions();
    EXPECT_FALSE(Forms::isLoaded<FrmXjdkwj>());
    const QString copy = folder + QStringLiteral("demo_另存2026年9月1日8时30分15秒");
    for (const QString& s : shelltest::kDemoSuffixes)
        EXPECT_EQ(shelltest::fileBytes(copy + s), shelltest::fileBytes(folder + QStringLiteral("demo") + s));
    // Saving as leaves the original open: the base path does not move to the copy.
    EXPECT_EQ(gFileBasePath, folder + QStringLiteral("demo"));
}

TEST_F(FrmPkbFilesTest, ImportAndNewSchoolYearAskFirstAndOpenTheDialogInTheirMode)
{
    const QString folder = rememberDemoCopy();
    FrmPkb& main = load(1); // import and upgrade show in the advanced level
    FrmXjdkwj& open = loadDialog(QStringLiteral("打开"));
    open.Toolbar1_ButtonClick(QStringLiteral("主菜单"));
    finishDeletions();
    ASSERT_TRUE(main.MnuDr->isEnabled());

    // The menu entry is tried with No and the toolbar button with Yes, so both ways in and both
    // answers are covered by two calls.
    dialogs->answerNo();
    main.MnuDr->trigger();
    EXPECT_FALSE(Forms::isLoaded<FrmXjdkwj>());
    dialogs->answerYes();
    main.Toolbar1_ButtonClick(QStringLiteral("导入"));
    ASSERT_TRUE(Forms::isLoaded<FrmXjdkwj>());
    EXPECT_EQ(gOperationMode, QStringLiteral("导入"));
    EXPECT_EQ(gNamesSourceMode, 1);
    // Destroys the main window along with the dialog, so main must not be used after this; the
    // upgrade half loads its own window.
    unloadAllWindows();

    FrmPkb& again = load(1);
    again.Ancdyx(folder, QStringLiteral("demo"));
    dialogs->answerYes();
    again.MnuSj->trigger();
    ASSERT_TRUE(Forms::isLoaded<FrmXjdkwj>());
    EXPECT_EQ(gOperationMode, QStringLiteral("升级"));
    EXPECT_EQ(gUpgradeInProgress, 1);
    // The safety copy's name is rebuilt here from NowTextShortYear(), so it matches only while the
    // clock gives the same text as when the copy was made.
    EXPECT_TRUE(QFile::exists(
        folder + QStringLiteral("demo_升级前另存") + NowTextShortYear() + QStringLiteral("_Kb.txt")));
}

} // namespace
