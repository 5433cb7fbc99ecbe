// The scheduling-file dialog: its set-up per mode, the drive, folder, file and name boxes, the history
// list, the toolbar and the last used file, driven offscreen as a user meets them.
#include "FrmXjdkwjTestBase.h"

#include "../SchedulingFileFixture.h"
#include "core/Model.h"
#include "platform/Gbk.h"
#include "platform/Settings.h"
#include "platform/gui/Forms.h"
#include "shell/FileHistory.h"
#include "shell/SchedulingFiles.h"
#include "shell/gui/FileLists.h"
#include "shell/gui/FrmPkb.h"
#include "shell/gui/FrmXjdkwj.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>
#include <QToolBar>

using namespace Module1;
using platform::Forms;
using shelltest::fileBytes;

namespace {

// The tests load the dialog in a given mode, act on its boxes, lists and toolbar, and then read
// the widgets, the global model, the stored settings and the files on disk. Preparation comes
// before loading, because the dialog chooses its folder and file and sets its buttons while it
// loads: a remembered demo copy, the hand-over recorders and the global mode values have to be in
// place by then. The state is global, so tests that load the dialog repeatedly unload it, and
// clear what the last round left behind, before the next round.
class FrmXjdkwjTest : public shelltest::FrmXjdkwjTestBase {
protected:
    // The buttons the user can press: those the rules switch on, where the windows they hand over to exist.
    static QString buttonStates(FrmXjdkwj& d)
    {
        QString s;
        // Buttons are numbered from 1, so character i - 1 stands for button i: "1110111" means
        // that button 4 alone is off.
        for (int i = 1; i <= 7; ++i)
            s += d.Toolbar1Button(i)->isEnabled() ? '1' : '0';
        return s;
    }
    // Qt reports a child as visible only when its window is shown as well, so this gives all zeros
    // unless the dialog was shown first.
    static QString visibleButtons(FrmXjdkwj& d)
    {
        QString s;
        for (int i = 1; i <= 7; ++i)
            s += d.Toolbar1Button(i)->isVisible() ? '1' : '0';
        return s;
    }
    static void doubleClickFolder(FrmXjdkwj& d, const QString& folder)
    {
        // A folder that is not in the box gives a negative row. The assertion then leaves this
        // helper before the signal is sent with a null item, and the test itself goes on.
        const int row = d.DirMl->rowOf(folder);
        ASSERT_GE(row, 0) << folder.toStdString();
        // The signal is sent directly, so the row needs no mouse position and the dialog need not
        // be on the screen.
        emit d.DirMl->itemDoubleClicked(d.DirMl->item(row));
    }
    static void clickFile(FrmXjdkwj& d, const QString& fileName)
    {
        const int row = d.File1->rowOf(fileName);
        ASSERT_GE(row, 0) << fileName.toStdString();
        d.File1->setListIndex(row); // a click, also on the entry already chosen
    }
};

// ---- Set-up per mode --------------------------------------------------------------------------------------

TEST_F(FrmXjdkwjTest, EachModeSetsUpItsCaptionsButtonsAndNameBox)
{
    // One row per mode. Each row is loaded twice, first without and then with windows to hand over
    // to, and the columns are checked on the second load.
    const struct {
        const char* mode;
        const char* answer; // "y" or "n": a question the mode asks
        const char* heading;
        const char* label1;
        const char* caption; // "" = the form's own
        const char* buttons; // enabled, 1..7: on by the rules and shown
        const char* visible;
        bool nameEnabled;
        int nameColour; // 0 = not set, -1 = the window background
        int topic;
        bool teachersReset;
    } cases[] = {
        { "常规新建", "", "29.95版新建排课文件", "请在下框输入您要新建的排课文件名：",
            "Kelvora29.95版 城东实验学校 常规新建排课文件", "1110111", "1111111", true, 0xC0FFC0, 3190,
            true },
        { "打开", "", "29.95版打开已建立的排课文件", "需要打开的排课文件名：",
            "Kelvora29.95版 城东实验学校 打开排课文件", "1111111", "1111111", false, -1, 3190, true },
        { "姓名", "", "", "需要打开的排课文件名：", "Kelvora29.95版 城东实验学校 打开排课文件", "1111111",
            "1111111", false, -1, 3190, true },
        // A hidden button cannot be pressed, whatever the rules say.
        { "另存", "", "29.95版另存排课文件", "另存排课文件名：", "Kelvora29.95版 城东实验学校 另存排课文件",
            "0001001", "0001001", true, 0xC0FFC0, 3190, false },
        // An import and an upgrade read the names when they commit: a cancel leaves the open file its own.
        { "导入", "", "29.95版导入排课文件", "新的排课文件名", "Kelvora29.95版 城东实验学校 导入排课文件",
            "0000011", "1111111", true, 0xC0FFC0, 3190, false },
        { "升级", "", "", "新学年的新的排课文件名", "Kelvora29.95版 城东实验学校 升级排课文件", "0000011",
            "1111111", true, 0xC0FFC0, 3190, false },
        // The print window asked about the merge before it opened the dialog: the dialog asks nothing.
        { "合并正课补课课表", "", "", "合并课表文件名：", "", "0111111", "1111111", false, 0, 3190, false },
        // A comparison keeps the open school's teachers: the scheduling window goes on with them.
        { "比较课表", "", "", "比较课表文件名：", "Kelvora29.95版 城东实验学校 比较课表文件", "0111111",
            "1111111", false, 0, 1290, false },
        { "某种操作", "", "", "排课文件名：", "", "1111111", "1111111", true, 0, 3190, true },
    };
    rememberDemoCopy();
    for (const auto& c : cases) {
        const QString mode = QString::fromUtf8(c.mode);
        SCOPED_TRACE(c.mode + std::string(c.answer));
        const auto load = [&]() -> FrmXjdkwj& {
            // Set anew before each load, so the count afterwards tells the two cases apart: 0 when
            // the mode forgets the teachers, 5 when it leaves them alone.
            gTeacherCount = 5;
            if (QByteArray(c.answer) == "y")
                dialogs->answerYes();
            else if (QByteArray(c.answer) == "n")
                dialogs->answerNo();
            return loadDialog(mode, mode != u"常规新建" && mode != u"另存");
        };
        // No hand-over window exists: "排课调课" and "打印导出" stay disabled whatever the rules say.
        shell::fileDialogHooks() = {};
        // Both buttons have to be off even in the modes whose row lists them as on, because a
        // button with no window behind it would lead nowhere.
        FrmXjdkwj& alone = load();
        EXPECT_FALSE(alone.Toolbar1Button(2)->isEnabled());
        EXPECT_FALSE(alone.Toolbar1Button(3)->isEnabled());
        // The buttons are worked out when the dialog loads, so it has to be loaded again to take
        // notice of the recorders.
        unloadAllWindows();
        // With them, the buttons the rules switch on are enabled.
        recordHandOvers();
        FrmXjdkwj& d = load();
        // Shown before the buttons are read, since a button of a hidden dialog counts as
        // invisible.
        Forms::showWidget(&d, false);
        EXPECT_EQ(d.Label4->text(), QString::fromUtf8(c.heading));
        EXPECT_EQ(d.Label1->text(), QString::fromUtf8(c.label1));
        // An empty caption in the table leaves the title unchecked, just as a colour of 0 leaves
        // the name box's colour unchecked.
        if (*c.caption) {
            EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.caption));
        }
        EXPECT_EQ(buttonStates(d), QString::fromUtf8(c.buttons));
        EXPECT_EQ(visibleButtons(d), QString::fromUtf8(c.visible));
        EXPECT_EQ(d.TxtWjm->isEnabled(), c.nameEnabled);
        if (c.nameColour) {
            EXPECT_EQ(d.TxtWjm->property("bgr").toInt(), c.nameColour);
        }
        EXPECT_EQ(d.helpTopic, c.topic);
        EXPECT_EQ(gTeacherCount, c.teachersReset ? 0 : 5);
        if (mode == u"姓名") {
            // This mode is a way into "打开": once the dialog is loaded the mode has changed to
            // that, and later steps see an ordinary opening.
            EXPECT_EQ(gOperationMode, QStringLiteral("打开"));
        }
        if (mode == u"另存") {
            // The suggested name is the remembered base name followed by "_另存" and the current
            // time to the second, so the exact comparison relies on the tests' clock standing
            // still.
            EXPECT_EQ(d.TxtWjm->text(), QStringLiteral("demo_另存2026年9月1日8时30分15秒"));
        }
        EXPECT_TRUE(dialogs->allAnswersUsed());
        unloadAllWindows();
    }
}

TEST_F(FrmXjdkwjTest, UpgradeModeEndsWithTheDialogHoweverItCloses)
{
    rememberDemoCopy();
    FrmXjdkwj& cancelled = loadDialog(QStringLiteral("升级"));
    // The flag is raised by loading alone, before a name is given or a button pressed.
    EXPECT_EQ(gUpgradeInProgress, 1);
    cancelled.Toolbar1_ButtonClick(QStringLiteral("取消"));
    finishDeletions();
    // Back at 0 here, so the 1 expected after the next load must come from that load.
    EXPECT_EQ(gUpgradeInProgress, 0);

    FrmXjdkwj& closed = loadDialog(QStringLiteral("升级"));
    EXPECT_EQ(gUpgradeInProgress, 1);
    EXPECT_TRUE(Forms::unload<FrmXjdkwj>()); // the close box: an empty name commits nothing
    (void)closed;
    finishDeletions();
    EXPECT_EQ(gUpgradeInProgress, 0);
}

// ---- First run and the road a newcomer takes --------------------------------------------------------------

TEST_F(FrmXjdkwjTest, FirstRunOpensOnTheDemonstrationSchoolAndTheBoxesAnswer)
{
    // No demo copy is remembered beforehand, which is what makes this a first run: the dialog has
    // to come up with the school by itself.
    FrmXjdkwj& d = loadDialog(QStringLiteral("打开"));
    Forms::showWidget(&d, false);
    const QString demo = gDataDriveRoot + QStringLiteral("Kelvora数据/示范学校");
    EXPECT_EQ(d.DirMl->path(), demo);
    EXPECT_EQ(d.Drive1->drive(), dataVolume);
    ASSERT_GE(d.File1->ListIndex(), 0);
    EXPECT_EQ(d.File1->List(d.File1->ListIndex()), QStringLiteral("demo.dat"));
    // The name box holds the chosen file's name without ".dat", while the file box shows it with
    // the extension.
    EXPECT_EQ(d.TxtWjm->text(), QStringLiteral("demo"));
    EXPECT_TRUE(d.Toolbar1Button(QStringLiteral("主菜单"))->isEnabled());
    EXPECT_EQ(gOpenDialogFileName, QStringLiteral("demo"));
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join('\n').toStdString();

    // Up one folder by double click: no scheduling file there, the hint turns red and the name empties.
    doubleClickFolder(d, gDataDriveRoot + QStringLiteral("Kelvora数据"));
    EXPECT_EQ(d.DirMl->path(), gDataDriveRoot + QStringLiteral("Kelvora数据"));
    EXPECT_EQ(d.File1->ListCount(), 0);
    EXPECT_TRUE(d.TxtWjm->text().isEmpty());
    EXPECT_EQ(d.Label6[1]->property("bgr").toInt(), 0x8080FF);
    // And back into the school: its one file is chosen by itself.
    doubleClickFolder(d, demo);
    EXPECT_EQ(d.TxtWjm->text(), QStringLiteral("demo"));
    EXPECT_EQ(d.File1->ListIndex(), 0);

    // A second demo file: clicking it names it; without its teacher names "主菜单" goes off.
    shell::writeMarkerFile(demo + QStringLiteral("/空白.dat"));
    // The list was read before the new file existed. Leaving the folder and coming back makes the
    // box read it again.
    doubleClickFolder(d, gDataDriveRoot + QStringLiteral("Kelvora数据"));
    doubleClickFolder(d, demo);
    EXPECT_EQ(d.File1->ListCount(), 2);
    // With one file the dialog chooses it; with two it leaves the choice to the user, so the name
    // stays empty.
    EXPECT_TRUE(d.TxtWjm->text().isEmpty());
    clickFile(d, QStringLiteral("空白.dat"));
    EXPECT_EQ(d.TxtWjm->text(), QStringLiteral("空白"));
    EXPECT_FALSE(d.Toolbar1Button(4)->isEnabled());
    clickFile(d, QStringLiteral("demo.dat"));
    EXPECT_TRUE(d.Toolbar1Button(4)->isEnabled());
    unloadAllWindows();

    // "常规新建": the typed name is taken, a ".dat" typed with it is cut with one message.
    FrmXjdkwj& n = loadDialog(QStringLiteral("常规新建"), false);
    Forms::showWidget(&n, false);
    n.DirMl->setPath(demo);
    n.TxtWjm->setFocus();
    // The keys arrive one by one, so the extension is complete only at the last "t". It is then
    // cut from "new.dat" to "new", and the one message shows that the shortened text does not set
    // off the check again.
    QTest::keyClicks(n.TxtWjm, QStringLiteral("new.dat"));
    EXPECT_EQ(n.TxtWjm->text(), QStringLiteral("new"));
    EXPECT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts().first().contains(QStringLiteral("不要含扩展名")));
    EXPECT_TRUE(n.Toolbar1Button(1)->isEnabled());
}

TEST_F(FrmXjdkwjTest, FirstRunWithoutSourceShowsTheDataFolderQuietly)
{
    // With no source there is nothing to copy the school from. The dialog must settle for the data
    // folder, say nothing and leave no empty school folder behind.
    shell::setDemoSchoolSource({});
    QDir().mkpath(gDataDriveRoot + QStringLiteral("Kelvora数据"));
    FrmXjdkwj& d = loadDialog(QStringLiteral("打开"));
    EXPECT_EQ(d.DirMl->path(), gDataDriveRoot + QStringLiteral("Kelvora数据"));
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_FALSE(QDir(gDataDriveRoot + QStringLiteral("Kelvora数据/示范学校")).exists());
}

TEST_F(FrmXjdkwjTest, TheMainWindowOpensTheDemonstrationSchoolThroughTheDialog)
{
    FrmPkb& main = load(1);
    Forms::showWidget(&main, false);
    // Before a file is open the main window offers opening but not the entries that need a file;
    // the second of these is checked again after the opening.
    ASSERT_TRUE(main.MnuDk->isEnabled());
    EXPECT_FALSE(main.MnuQxsz->isEnabled());
    // The call returns while the dialog is still open, so the test can go on to press the dialog's
    // own buttons.
    main.MnuDk->trigger();
    FrmXjdkwj* d = Forms::find<FrmXjdkwj>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->Label3->text().contains(QStringLiteral("另存")));
    // This button commits the chosen file before the dialog goes away. The paths, the window title
    // and the stored name below are all results of that one press.
    d->Toolbar1Button(QStringLiteral("主菜单"))->trigger();
    finishDeletions();
    EXPECT_FALSE(Forms::isLoaded<FrmXjdkwj>());

    const QString base = gDataDriveRoot + QStringLiteral("Kelvora数据/示范学校/demo");
    EXPECT_EQ(gFileBasePath, base);
    EXPECT_EQ(gOpenedFileBasePath, base);
    EXPECT_EQ(gTeacherNamesPath, base + QStringLiteral("_Rm.txt"));
    EXPECT_TRUE(main.windowTitle().endsWith(QStringLiteral("排课文件名：") + base));
    EXPECT_TRUE(main.entryOn(main.MnuQxsz));
    EXPECT_TRUE(main.entryOn(main.Toolbar1Button(QStringLiteral("还原"))));
    EXPECT_TRUE(main.entryOn(main.MnuJkb)); // the advanced level
    EXPECT_EQ(platform::getSetting(QStringLiteral("h")), QStringLiteral("demo"));

    // A second "打开" in the same run is refused with the opened path.
    main.MnuDk->trigger();
    EXPECT_FALSE(Forms::isLoaded<FrmXjdkwj>());
    EXPECT_TRUE(dialogs->texts().last().contains(base));
}

// ---- Drive, folder and file boxes -------------------------------------------------------------------------

TEST_F(FrmXjdkwjTest, TheSystemVolumeIsRefusedWhileTheDataLiesElsewhere)
{
    FrmXjdkwj& d = loadDialog(QStringLiteral("常规新建"), false);
    // Starts from the data volume, so that the step to "/" is a real change and there is a drive
    // to fall back to.
    d.Drive1->setDrive(dataVolume);
    dialogs->prompts.clear();
    d.Drive1->setDrive(QStringLiteral("/"));
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].contains(QStringLiteral("系统盘")));
    // After the message the drive box returns to the volume it was on, and the folder box stays
    // there with it.
    EXPECT_EQ(d.Drive1->drive(), dataVolume);
    // The folder box gives its path without a closing slash, while the volume names end in one,
    // hence the added "/" here and in similar checks.
    EXPECT_EQ(d.DirMl->path() + '/', dataVolume);

    // With the data on the system volume itself nothing is said.
    unloadAllWindows();
    dialogs->prompts.clear();
    // The warning depends on where the data lies, so the data root is moved to "/" before the
    // dialog is loaded again.
    gDataDriveRoot = QStringLiteral("/");
    FrmXjdkwj& same = loadDialog(QStringLiteral("常规新建"), false);
    same.Drive1->setDrive(dataVolume);
    same.Drive1->setDrive(QStringLiteral("/"));
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(same.Drive1->drive(), QStringLiteral("/"));
}

TEST_F(FrmXjdkwjTest, ARemovableVolumeIsWarnedAboutAndTheChoiceStands)
{
    FrmXjdkwj& d = loadDialog(QStringLiteral("常规新建"), false);
    EXPECT_EQ(d.mRemovableDrive, usbVolume);
    // Switched off by hand, so that finding it enabled below proves that the drive change switched
    // it on.
    d.TxtWjm->setEnabled(false);
    d.Drive1->setDrive(usbVolume);
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].contains(QStringLiteral("移动存储设备")));
    // Unlike the system volume, a removable one is accepted after the message: both the drive and
    // the folder move there.
    EXPECT_EQ(d.Drive1->drive(), usbVolume);
    EXPECT_EQ(d.DirMl->path() + '/', usbVolume);
    EXPECT_TRUE(d.TxtWjm->isEnabled());
    EXPECT_EQ(d.TxtWjm->property("bgr").toInt(), 0xC0FFC0);
}

TEST_F(FrmXjdkwjTest, AutomaticNewModesKeepTheirFolderOnADriveChange)
{
    // The folder has to be set, and to exist, before loading, because this mode opens on it. It
    // ends in "/" like the other folder globals.
    gAutoNewFolder = path(QStringLiteral("data/Kelvora数据/2026～2027学年课表")) + '/';
    QDir().mkpath(gAutoNewFolder);
    FrmXjdkwj& d = loadDialog(QStringLiteral("自动新建学年排课文件"), false);
    EXPECT_EQ(d.DirMl->path() + '/', gAutoNewFolder);
    d.Drive1->setDrive(usbVolume);
    // The drive box may move, but the folder of an automatic mode is fixed, so neither the folder
    // changes nor a message appears.
    EXPECT_EQ(d.DirMl->path() + '/', gAutoNewFolder);
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(FrmXjdkwjTest, AFolderWithACommaOutsideBracketsIsWarnedAbout)
{
    const QString bad = path(QStringLiteral("a,b"));
    const QString fine = path(QStringLiteral("c（d，e）"));
    QDir().mkpath(bad);
    QDir().mkpath(fine);
    FrmXjdkwj& d = loadDialog(QStringLiteral("常规新建"), false);
    // The harmless folder goes first, so the empty prompt list is checked before the other folder
    // adds its message. Its comma stands between brackets and is let through.
    d.DirMl->setPath(fine);
    EXPECT_TRUE(dialogs->prompts.empty());
    d.DirMl->setPath(bad);
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].contains(bad));
    // The message is a warning and not a refusal: the folder stays chosen.
    EXPECT_EQ(d.DirMl->path(), bad);
}

TEST_F(FrmXjdkwjTest, AFileClickInOpenSetsTheButtonsByTheFilesThere)
{
    // Without the recorders buttons 2 and 3 would stay off for all the files, and the table below
    // could not show any difference.
    recordHandOvers();
    const QString folder = rememberDemoCopy();
    // All the variants lie in one folder, each with fewer files than the one before, so a single
    // dialog can go through them by clicking.
    shelltest::copyDemoSchool(folder, QStringLiteral("nokb"),
        { QStringLiteral(".dat"), QStringLiteral("_Rm.txt"), QStringLiteral("_Bjsz.txt") });
    shelltest::copyDemoSchool(
        folder, QStringLiteral("nodata"), { QStringLiteral(".dat"), QStringLiteral("_Rm.txt") });
    shelltest::copyDemoSchool(folder, QStringLiteral("nonames"), { QStringLiteral(".dat") });
    // "nokb" still has "_Rm.txt" and "_Bjsz.txt" and loses button 3 only; "nodata" has "_Rm.txt"
    // and loses 2 as well; "nonames" has just its marker and loses all three.
    const struct {
        const char* file;
        const char* buttons; // 2, 3, 4
    } cases[] = {
        { "demo.dat", "111" },
        { "nokb.dat", "101" },
        { "nodata.dat", "001" },
        { "nonames.dat", "000" },
    };
    FrmXjdkwj& d = loadDialog(QStringLiteral("打开"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        clickFile(d, QString::fromUtf8(c.file));
        QString s;
        for (int i : { 2, 3, 4 })
            s += d.Toolbar1Button(i)->isEnabled() ? '1' : '0';
        EXPECT_EQ(s, QString::fromUtf8(c.buttons));
    }
    unloadAllWindows();
    // While upgrading "主菜单" stays off.
    FrmXjdkwj& u = loadDialog(QStringLiteral("升级"));
    // The same file switches this button on when opening, so it is the upgrade mode that keeps it
    // off here.
    clickFile(u, QStringLiteral("demo.dat"));
    EXPECT_FALSE(u.Toolbar1Button(4)->isEnabled());
}

TEST_F(FrmXjdkwjTest, ADoubleClickClosesOnlyOutsideTheNewModesWithoutAPendingNameImport)
{
    const QString folder = rememberDemoCopy();
    const struct {
        const char* mode;
        int namesSource;
        bool closes;
    } cases[] = { { "打开", 0, true }, { "打开", 1, false }, { "常规新建", 0, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + std::to_string(c.namesSource));
        // Set before the dialog is loaded, so it is in force during the set-up as well as at the
        // double click. A pending import of names keeps the dialog open even in "打开".
        gNamesSourceMode = c.namesSource;
        FrmXjdkwj& d = loadDialog(QString::fromUtf8(c.mode), true);
        d.DirMl->setPath(folder);
        const int row = d.File1->rowOf(QStringLiteral("demo.dat"));
        ASSERT_GE(row, 0);
        emit d.File1->itemDoubleClicked(d.File1->item(row));
        EXPECT_EQ(Forms::isLoaded<FrmXjdkwj>(), !c.closes);
        unloadAllWindows();
    }
    EXPECT_EQ(gOpenedFileBasePath, folder + QStringLiteral("demo"));
}

// ---- History ----------------------------------------------------------------------------------------------

TEST_F(FrmXjdkwjTest, HistoryEntriesCanBeFollowedDeletedAndCleared)
{
    const QString folder = rememberDemoCopy();
    // The entries are appended oldest first and the list shows the newest on top: item 0 carries
    // number 3, item 1 is the demo file and item 2 the folder that does not exist.
    for (const QString& p : { QStringLiteral("/没有/这个/文件夹/x"), folder + QStringLiteral("demo"),
             QStringLiteral("/再/一个") })
        shell::appendHistory(QStringLiteral("打开"), p, {}, false);
    FrmXjdkwj& d = loadDialog(QStringLiteral("常规新建"), false);
    ASSERT_EQ(d.LstLsjl->count(), 3);
    EXPECT_TRUE(d.LstLsjl->item(0)->text().startsWith(QStringLiteral("(   3)")));
    EXPECT_TRUE(d.CmdQklsjl->isEnabled());

    // A removed folder: the message, the lists stay.
    const QString before = d.DirMl->path();
    d.LstLsjl->setCurrentRow(2);
    emit d.LstLsjl->itemDoubleClicked(d.LstLsjl->item(2));
    ASSERT_EQ(dialogs->texts().size(), 1);
    // The message names the folder part of the record, up to its last slash, and not the file "x".
    EXPECT_TRUE(dialogs->texts()[0].contains(QStringLiteral("/没有/这个/文件夹/")));
    EXPECT_EQ(d.DirMl->path(), before);
    // An existing one: the lists go there.
    d.LstLsjl->setCurrentRow(1);
    emit d.LstLsjl->itemDoubleClicked(d.LstLsjl->item(1));
    EXPECT_EQ(d.DirMl->path() + '/', folder);

    // Deleting the chosen entries rewrites the rest oldest first.
    d.LstLsjl->clearSelection();
    d.LstLsjl->item(1)->setSelected(true);
    d.CmdSclsjl->click();
    const QStringList records = shell::readHistory();
    // Deleting the middle one of three leaves two. The file keeps them oldest first, the reverse
    // of the order on the screen.
    ASSERT_EQ(records.size(), 2);
    EXPECT_TRUE(records[0].endsWith(QStringLiteral("/没有/这个/文件夹/x")));
    EXPECT_TRUE(records[1].endsWith(QStringLiteral("/再/一个")));

    // Clearing twice is no error.
    dialogs->answerYes();
    d.CmdQklsjl->click();
    EXPECT_EQ(d.LstLsjl->count(), 0);
    EXPECT_FALSE(QFile::exists(shell::historyFilePath()));
    // The history file is already gone at this point, yet the question is asked again and its
    // answer used up, without a failure.
    dialogs->answerYes();
    d.CmdQklsjl->click();
    EXPECT_TRUE(dialogs->allAnswersUsed());

    d.ChkBjl->setChecked(true);
    EXPECT_EQ(gHistorySkipRepeat, 1);
}

// ---- Toolbar ----------------------------------------------------------------------------------------------

TEST_F(FrmXjdkwjTest, ANewFileWritesItsMarkerAndAnExistingNameIsRefused)
{
    recordHandOvers();
    const QString folder = rememberDemoCopy();
    FrmXjdkwj& d = loadDialog(QStringLiteral("常规新建"), false);
    d.DirMl->setPath(folder);
    d.setName(QStringLiteral("demo"));
    d.Toolbar1_ButtonClick(QStringLiteral("下步"));
    // The existing name is refused with one message. The name box is emptied, the dialog stays and
    // no window is handed over to, so the user can type another name at once.
    ASSERT_EQ(dialogs->texts().size(), 1) << dialogs->texts().join('\n').toStdString();
    EXPECT_TRUE(dialogs->texts()[0].contains(QStringLiteral("淡黄色框内已经有排课文件“demo.dat”")));
    EXPECT_TRUE(d.TxtWjm->text().isEmpty());
    EXPECT_TRUE(Forms::isLoaded<FrmXjdkwj>());
    EXPECT_TRUE(handOvers.isEmpty());

    // In a subfolder: one separator; the teacher-names window comes before the unload.
    d.setName(QStringLiteral("新校"));
    d.Toolbar1_ButtonClick(QStringLiteral("下步"));
    finishDeletions();
    // The marker is one line of GBK text closed by a carriage return and a line feed, compared
    // byte for byte because the encoding matters here.
    EXPECT_EQ(fileBytes(folder + QStringLiteral("新校.dat")),
        platform::gbk::encode(QStringLiteral("自动产生的说明文件")) + QByteArray("\r\n"));
    EXPECT_EQ(handOvers, QStringList { QStringLiteral("FrmXm:open") });
    // The folder already ends in "/", so the name follows it directly; a second separator would
    // show up in this path.
    EXPECT_EQ(gFileBasePath, folder + QStringLiteral("新校"));
    EXPECT_FALSE(Forms::isLoaded<FrmXjdkwj>());
}

TEST_F(FrmXjdkwjTest, AFolderThatCannotTakeTheMarkerKeepsTheDialogOpen)
{
    const QString locked = path(QStringLiteral("locked"));
    QDir().mkpath(locked);
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // An account with full rights can write here in spite of the permissions, and then the failure
    // under test cannot be brought about.
    if (QFileInfo(locked).isWritable())
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    FrmXjdkwj& d = loadDialog(QStringLiteral("常规新建"), false);
    d.DirMl->setPath(locked);
    d.setName(QStringLiteral("x"));
    d.Toolbar1_ButtonClick(QStringLiteral("下步"));
    EXPECT_TRUE(Forms::isLoaded<FrmXjdkwj>());
    EXPECT_TRUE(dialogs->texts().last().contains(locked));
    // The path is not taken over when the marker cannot be written, so nothing later treats "x" as
    // an open file.
    EXPECT_TRUE(gFileBasePath.isEmpty());
    // Gives the folder back its write permission for the clean-up. The checks above are
    // expectations that do not leave the test, so this line is reached even when they fail.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(FrmXjdkwjTest, OpenRefusesAnEmptyListOrAnUnknownNameAndOpensBeforeTheNamesWindow)
{
    recordHandOvers();
    const QString folder = rememberDemoCopy();
    FrmXjdkwj& d = loadDialog(QStringLiteral("打开"));
    d.DirMl->setPath(path(QStringLiteral("usb")));
    // Hidden by hand to tell the two refusals apart: an empty file list leaves the button hidden,
    // while a name that is not in the list brings it back.
    d.CmdHybf->hide();
    d.Toolbar1_ButtonClick(QStringLiteral("下步"));
    EXPECT_EQ(dialogs->prompts.back().kind, testkit::Prompt::Warning);
    // The dialog itself is not shown in this test, so plain isVisible would be false in both
    // cases. This asks whether the button would appear along with the dialog.
    EXPECT_FALSE(d.CmdHybf->isVisibleTo(&d));

    d.DirMl->setPath(folder);
    d.setName(QStringLiteral("别的"));
    d.Toolbar1_ButtonClick(QStringLiteral("下步"));
    EXPECT_TRUE(dialogs->texts().last().contains(QStringLiteral("淡黄色框内没有排课文件“别的.dat”")));
    EXPECT_TRUE(d.CmdHybf->isVisibleTo(&d));
    EXPECT_TRUE(d.TxtWjm->text().isEmpty());

    clickFile(d, QStringLiteral("demo.dat"));
    // The unknown name was emptied by the refusal, so the click above is what fills the box again
    // and lets this step go through.
    d.Toolbar1_ButtonClick(QStringLiteral("下步"));
    EXPECT_EQ(handOvers, QStringList { QStringLiteral("FrmXm") });
    EXPECT_EQ(gFileBasePath, folder + QStringLiteral("demo"));
}

TEST_F(FrmXjdkwjTest, ImportAndUpgradeNeedAnOpenFileAndAnotherName)
{
    recordHandOvers();
    const QString folder = rememberDemoCopy();
    for (const QString& mode : { QStringLiteral("导入"), QStringLiteral("升级") }) {
        SCOPED_TRACE(mode.toStdString());
        // With no file open there is nothing to import from or to upgrade. The step then does
        // nothing: no message, no hand-over, and the dialog stays.
        gFileBaseName.clear();
        gFileBasePath.clear();
        FrmXjdkwj& d = loadDialog(mode);
        d.setName(QStringLiteral("新"));
        d.Toolbar1_ButtonClick(QStringLiteral("下步"));
        EXPECT_TRUE(Forms::isLoaded<FrmXjdkwj>());
        EXPECT_TRUE(dialogs->prompts.empty());

        // Filled in after the dialog was loaded, which works because the step reads these values
        // when it is pressed.
        gFileBaseName = QStringLiteral("demo");
        gFileBasePath = folder + QStringLiteral("demo");
        d.DirMl->setPath(folder);
        d.setName(QStringLiteral("demo"));
        d.Toolbar1_ButtonClick(QStringLiteral("下步"));
        EXPECT_TRUE(Forms::isLoaded<FrmXjdkwj>());
        ASSERT_EQ(dialogs->texts().size(), 1);
        EXPECT_EQ(dialogs->texts()[0], QStringLiteral("新文件名不能和原文件名相同！"));
        EXPECT_TRUE(handOvers.isEmpty());
        // Cleared so that the next mode starts with no messages; its first check expects none and
        // a later one exactly one.
        dialogs->prompts.clear();
        unloadAllWindows();
    }
}

TEST_F(FrmXjdkwjTest, CancelThenCloseChangesNoPathHistoryOrSetting)
{
    rememberDemoCopy();
    FrmXjdkwj& d = loadDialog(QStringLiteral("打开"));
    // A name is in the box, so a commit would be possible. That makes the unchanged paths below
    // the effect of cancelling and not of an empty box.
    ASSERT_FALSE(d.TxtWjm->text().isEmpty());
    d.Toolbar1_ButtonClick(QStringLiteral("取消"));
    finishDeletions();
    EXPECT_FALSE(Forms::isLoaded<FrmXjdkwj>());
    EXPECT_TRUE(gFileBasePath.isEmpty());
    EXPECT_TRUE(gTeacherNamesPath.isEmpty());
    EXPECT_FALSE(QFile::exists(shell::historyFilePath()));
    EXPECT_FALSE(QFile::exists(shell::lastOpenedRecordPath()));
    // The setting still holds what remembering the demo copy put there: cancelling neither
    // replaces nor clears it.
    EXPECT_EQ(platform::getSetting(QStringLiteral("h")), QStringLiteral("demo"));
    EXPECT_EQ(gOperationMode, QStringLiteral("取消"));
}

TEST_F(FrmXjdkwjTest, TheDriveWarningComesFirstForEveryKey)
{
    rememberDemoCopy();
    for (const QString& key : { QStringLiteral("下步"), QStringLiteral("排课调课"),
             QStringLiteral("打印导出"), QStringLiteral("主菜单"), QStringLiteral("帮助"),
             QStringLiteral("取消"), QStringLiteral("退出") }) {
        SCOPED_TRACE(key.toStdString());
        FrmXjdkwj& d = loadDialog(QStringLiteral("常规新建"), false);
        {
            // With the signals blocked the box shows the system volume while the dialog does not
            // react; otherwise it would warn and switch back at once. The inner braces release the
            // box again before the button is pressed.
            const QSignalBlocker quiet(d.Drive1);
            d.Drive1->setDrive(QStringLiteral("/"));
        }
        dialogs->prompts.clear();
        d.Toolbar1_ButtonClick(key);
        ASSERT_FALSE(dialogs->prompts.empty());
        // Only the first message is compared, because a key may go on to show messages of its own
        // after the warning.
        EXPECT_EQ(
            dialogs->texts()[0], QStringLiteral("排课数据文件不要放在系统盘，以免重装系统后排课数据丢失！"));
        unloadAllWindows();
        // "退出" leaves a request to end the program behind, which would otherwise carry over into
        // the next round.
        windows::resetProgramEndRequest();
    }
}

TEST_F(FrmXjdkwjTest, EachKeyHandsOverInItsOrder)
{
    // Printing goes through the scheduling window first and reaches the print window only if that
    // one opened, so a failed opening leaves "FrmKb" alone in the list. The main menu needs no
    // hand-over.
    const struct {
        const char* key;
        bool schedulingOpens;
        QStringList expected;
    } cases[] = {
        { "排课调课", true, { QStringLiteral("FrmKb") } },
        { "打印导出", true, { QStringLiteral("FrmKb"), QStringLiteral("FrmDykb") } },
        { "打印导出", false, { QStringLiteral("FrmKb") } },
        { "主菜单", true, {} },
    };
    const QString folder = rememberDemoCopy();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.schedulingOpens ? "+" : "-"));
        handOvers.clear();
        // Cleared so that each round opens the demo file as if it were the first opening of the
        // run.
        gOpenedFileBasePath.clear();
        recordHandOvers(c.schedulingOpens);
        FrmXjdkwj& d = loadDialog(QStringLiteral("打开"));
        // Triggering a disabled action does nothing, so without this check a button left off would
        // look like a missing hand-over.
        ASSERT_TRUE(d.Toolbar1Button(QString::fromUtf8(c.key))->isEnabled());
        d.Toolbar1Button(QString::fromUtf8(c.key))->trigger();
        finishDeletions();
        EXPECT_FALSE(Forms::isLoaded<FrmXjdkwj>());
        EXPECT_EQ(handOvers, c.expected);
        EXPECT_EQ(gFileBasePath, folder + QStringLiteral("demo"));
    }
}

TEST_F(FrmXjdkwjTest, ExitCommitsThenEndsTheProgramThroughTheMainWindow)
{
    rememberDemoCopy();
    // The main window has to be loaded, since the end of the program goes through it.
    FrmPkb& main = load(0);
    Forms::showWidget(&main, false);
    FrmXjdkwj& d = loadDialog(QStringLiteral("打开"));
    d.Toolbar1_ButtonClick(QStringLiteral("退出"));
    EXPECT_TRUE(windows::programEndRequested());
    // The file in the dialog is committed before the program ends, so leaving this way still opens
    // the chosen file.
    EXPECT_FALSE(gFileBasePath.isEmpty());
}

// ---- Last used folder and file ----------------------------------------------------------------------------

TEST_F(FrmXjdkwjTest, AFilelessRememberedFolderFallsBackToTheRecord)
{
    // The folder name contains a comma and a space, so the record must give the path back whole
    // even with these characters in it.
    const QString folder = rememberDemoCopy(QStringLiteral("record, 带逗号"));
    gFileFolder = folder;
    gFileBaseName = QStringLiteral("demo");
    ASSERT_TRUE(shell::writeLastOpenedRecord(folder, QStringLiteral("demo")).isEmpty());
    QDir().mkpath(path(QStringLiteral("empty")));
    // The setting points to a folder that exists but holds no scheduling file. That sends the
    // dialog on to the record written above.
    platform::saveSetting(QStringLiteral("g"), path(QStringLiteral("empty")));
    FrmXjdkwj& d = loadDialog(QStringLiteral("打开"));
    EXPECT_EQ(d.mLastFolder, folder);
    EXPECT_EQ(d.DirMl->path() + '/', folder);
    EXPECT_EQ(d.TxtWjm->text(), QStringLiteral("demo"));
}

TEST_F(FrmXjdkwjTest, AMissingMarkerIsMadeAgainWhileTheTeacherNamesRemain)
{
    const QString folder = rememberDemoCopy();
    // The marker goes while "demo_Rm.txt" stays, and that remaining file is what tells the dialog
    // that the school is still there.
    QFile::remove(folder + QStringLiteral("demo.dat"));
    FrmXjdkwj& d = loadDialog(QStringLiteral("打开"));
    ASSERT_FALSE(dialogs->prompts.empty());
    EXPECT_TRUE(dialogs->texts()[0].contains(QStringLiteral("说明文件.dat已经不存在")));
    EXPECT_EQ(fileBytes(folder + QStringLiteral("demo.dat")),
        platform::gbk::encode(QStringLiteral("自动产生的说明文件")) + QByteArray("\r\n"));
    // The name may be filled again in one case: the marker just made is the single file in the
    // list, and a single file is chosen by itself.
    EXPECT_TRUE(d.TxtWjm->text().isEmpty() || d.File1->ListCount() == 1);
    EXPECT_TRUE(d.mLastFileName.isEmpty());
    unloadAllWindows();

    // Neither marker nor teacher names: the other message.
    dialogs->prompts.clear();
    // The first half made this marker again, so it has to be removed once more.
    QFile::remove(folder + QStringLiteral("demo.dat"));
    QFile::remove(folder + QStringLiteral("demo_Rm.txt"));
    // Another scheduling file keeps the folder from counting as empty, so the dialog stays with it
    // and reports the missing "demo".
    shell::writeMarkerFile(folder + QStringLiteral("other.dat"));
    loadDialog(QStringLiteral("打开"));
    ASSERT_FALSE(dialogs->prompts.empty());
    EXPECT_TRUE(
        dialogs->texts()[0].contains(QStringLiteral("”已经不存在。按“确定”后重新选择需打开的排课文件。")));
}

TEST_F(FrmXjdkwjTest, WithNothingRememberedAndNoDemoTheDataRootIsShown)
{
    // Neither a demonstration school nor a data folder exists here, so the data root itself is the
    // last resort.
    shell::setDemoSchoolSource({});
    FrmXjdkwj& d = loadDialog(QStringLiteral("打开"));
    EXPECT_EQ(d.DirMl->path() + '/', gDataDriveRoot);
}

TEST_F(FrmXjdkwjTest, AnEmptyBackupFolderCanBeRemovedAndAFullOneIsKept)
{
    gInterfaceLevel = 1;
    const QString empty = path(QStringLiteral("x/2026年9月1日的备份文件"));
    const QString full = path(QStringLiteral("x/2026年8月1日的备份文件"));
    QDir().mkpath(empty);
    QDir().mkpath(full);
    shell::writeMarkerFile(full + QStringLiteral("/a_Rm_备份.txt"));
    FrmXjdkwj& d = loadDialog(QStringLiteral("常规新建"), false);
    d.DirMl->setPath(full);
    EXPECT_FALSE(d.CmdSckbfwjj->isEnabled());
    // The handler is called directly because a click on a disabled button has no effect. It must
    // check the folder again itself and keep it.
    d.CmdSckbfwjj_Click();
    EXPECT_TRUE(QDir(full).exists());
    EXPECT_EQ(dialogs->texts().size(), 2); // the help, then "not empty"
    d.DirMl->setPath(empty);
    EXPECT_TRUE(d.CmdSckbfwjj->isEnabled());
    d.CmdSckbfwjj->click();
    EXPECT_FALSE(QDir(empty).exists());
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("被选文件夹已被删除。"));
    // Two messages came from the full folder and one from the empty one, which makes three: the
    // help is given on the first use alone.
    EXPECT_EQ(dialogs->texts().size(), 3); // no second help
}

// ---- What the user sees -----------------------------------------------------------------------------------

TEST_F(FrmXjdkwjTest, TheOpenDialogOnTheDemonstrationSchoolRenders)
{
    // Gives the history list an entry, so the picture shows the box filled.
    shell::appendHistory(
        QStringLiteral("打开"), gDataDriveRoot + QStringLiteral("Kelvora数据/示范学校/demo"), {}, false);
    gInterfaceLevel = 1;
    FrmXjdkwj& d = loadDialog(QStringLiteral("打开"));
    // A long text for the hint label, so the measurements below test the wrapping with several
    // lines.
    d.Label3->setText(QStringLiteral("　　如果要求“另存”或“导入”已有的排课文件或者产生教师跟班“升级”的新学年"
                                     "排课文件或者用备份数据文件“还原”排课"
                                     "文件，请在“排课文件名”框选择一个原有的排好课的排课文件名，再按“关闭”按"
                                     "钮，然后在主菜单按“另存”或“导入”或"
                                     "“升级”或“还原”按钮。"));
    Forms::showWidget(&d, false);
    const QImage image = saveScreenshot(d, QStringLiteral("FrmXjdkwj-open.png"));
    ASSERT_FALSE(image.isNull());
    for (QLabel* l : d.findChildren<QLabel*>()) {
        if (!l->isVisible())
            continue;
        // A wrapping label must be tall enough for its text at its present width, while a
        // single-line label must be wide enough. In either case a shortfall would cut text off.
        if (l->wordWrap()) {
            EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->text().toStdString();
        } else {
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
        }
    }
    for (QPushButton* b : d.findChildren<QPushButton*>())
        if (b->isVisible()) {
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
        }
    // A toolbar wider than the dialog would move its last buttons into the overflow menu, where
    // the user does not see them.
    EXPECT_LE(d.Toolbar1->sizeHint().width(), d.width());
}

} // namespace
