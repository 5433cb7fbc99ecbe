#include "FrmPkbTestBase.h"

#include "core/Model.h"
#include "platform/Settings.h"
#include "platform/gui/Forms.h"
#include "shell/DesktopPrograms.h"
#include "shell/FileCommit.h"
#include "shell/MainWindowStart.h"
#include "shell/SchoolNames.h"
#include "shell/gui/FrmGykvra.h"
#include "shell/gui/FrmMm.h"
#include "shell/gui/FrmPkb.h"
#include "shell/gui/StartHooks.h"
#include "support/WindowGeometry.h"
#include "windows/InterfaceLevel.h"
#include "windows/gui/FrmSysm.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

using namespace Module1;
using platform::Forms;

namespace {

// The drop-down of a toolbar button as the user opens it: the menu of the button's arrow.
QMenu* dropDown(FrmPkb& w, int button)
{
    auto* face = qobject_cast<QToolButton*>(w.Toolbar1->widgetForAction(w.Toolbar1Button(button)));
    EXPECT_TRUE(face && face->popupMode() == QToolButton::MenuButtonPopup)
        << "button " << button << " has an arrow";
    return face ? face->defaultAction()->menu<QMenu*>() : nullptr;
}

class FrmPkbTest : public shelltest::FrmPkbTestBase {
protected:
    static int visibleButtons(FrmPkb& w)
    {
        int n = 0;
        for (int i = 1; i <= 27; ++i)
            n += w.Toolbar1Button(i)->isVisible() ? 1 : 0;
        return n;
    }
    static QList<QAction*> advancedMenuEntries(FrmPkb& w)
    {
        return { w.Mnu2, w.MnuDr, w.MnuSj, w.MnuJkb, w.MnuJf, w.MnuXsl, w.MnuJdb, w.MnuXl, w.MnuNl, w.MnuFb };
    }
    // The numbers of the enabled toolbar buttons that are not separators.
    static QList<int> enabledButtons(FrmPkb& w)
    {
        QList<int> on;
        for (int i = 1; i <= 27; ++i)
            if (!w.Toolbar1Button(i)->isSeparator() && w.Toolbar1Button(i)->isEnabled())
                on << i;
        return on;
    }
};

} // namespace

// ---- Load and layouts -------------------------------------------------------------------------------------

TEST_F(FrmPkbTest, LoadPreparesTheWindowTheTablesAndTheAutomaticFolders)
{
    gSchoolShortName = QStringLiteral("城东实验学校　");
    FrmPkb& w = load(1);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Kelvora29.95版 主菜单 高级界面 城东实验学校"));
    EXPECT_EQ(w.MnuJm->text(), QStringLiteral("改为初级界面"));
    EXPECT_EQ(w.LblBb->text(), QStringLiteral("29.95版"));
    EXPECT_EQ(w.LblPkxt->text(), QStringLiteral("—青石市城东实验学校的排课好帮手"));
    EXPECT_EQ(w.LblPkxt->x(), windows::twipsToPixels(1410));
    EXPECT_EQ(w.LblKvra->y(), windows::twipsToPixels(720));
    EXPECT_EQ(gDayNumerals(3), QStringLiteral("三"));
    EXPECT_EQ(gGradeCount, 6);
    EXPECT_EQ(gPrintHintFlag, 1);

    // The data folder and the automatic entries of the "新建" drop-down (the clock says 1 September 2026).
    const QString data = gDataDriveRoot + QStringLiteral("Kelvora数据");
    EXPECT_TRUE(QDir(data).exists());
    EXPECT_EQ(w.mSchoolYearFolder, data + QStringLiteral("/2026～2027学年课表"));
    const QList<QAction*> entries = dropDown(w, 1)->actions();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0]->text(), QStringLiteral("常规新建（在已有的文件夹中新建文件）"));
    EXPECT_EQ(
        entries[1]->text(), QStringLiteral("自动新建“") + data + QStringLiteral("/2026～2027学年课表”"));
    EXPECT_EQ(entries[2]->text(),
        QStringLiteral("自动新建“") + data + QStringLiteral("/2026～2027学年第1学期课表”"));
    EXPECT_EQ(entries[3]->text(),
        QStringLiteral("自动新建“") + data + QStringLiteral("/2026～2027学年第2学期课表”"));
    // The menu entries keep their own captions.
    EXPECT_TRUE(w.MnuZdxjxn->text().startsWith(QStringLiteral("自动新建学年排课文件")));

    EXPECT_EQ(Forms::find<FrmPkb>(), &w);
    EXPECT_TRUE(dialogs->prompts.empty());
}

// The welcome window's next step, with the hook the program installs, opens the main window and puts
// tip 02 beside it.
TEST_F(FrmPkbTest, TheWelcomeWindowHandsOverToTheMainWindow)
{
    shell::saveFullName(gSchoolFullName);
    shell::saveShortName(gSchoolShortName);
    shell::startHooks().showMainWindow = [] { return static_cast<QWidget*>(&Forms::show<FrmPkb>()); };
    FrmMm& welcome = Forms::get<FrmMm>();
    welcome.Toolbar1Button(QStringLiteral("下步"))->trigger();
    finishDeletions();

    EXPECT_FALSE(Forms::isLoaded<FrmMm>());
    FrmPkb* main = Forms::find<FrmPkb>();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Kelvora29.95版 主菜单 初级界面 城东实验学校"));
    FrmXd* tip = Forms::find<FrmXd>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->windowTitle(), QStringLiteral("操作向导02"));
    EXPECT_NEAR(
        tip->x(), testkit::keptOnScreen(*tip, QPoint(main->frameGeometry().right() + 1, tip->y())).x(), 1);
    // The only message is the advice for a screen lower than the main window needs (the offscreen
    // screen is small).
    EXPECT_EQ(dialogs->prompts.size(), shell::screenTooLow(gScreenHeight) ? 1u : 0u);
}

TEST_F(FrmPkbTest, TooLowAScreenIsWarnedAbout)
{
    gScreenHeight = 9999;
    load();
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].title, QStringLiteral("提示"));
    EXPECT_TRUE(dialogs->prompts[0].text.startsWith(QStringLiteral("　　显示器的分辨率太小")));
    unloadAllWindows();

    gScreenHeight = 10000;
    load();
    EXPECT_EQ(dialogs->prompts.size(), 1u);
}

// A setting that is no colour, or a picture that cannot be read, costs only itself: the rest of the load
// still happens.
TEST_F(FrmPkbTest, BadLabelSettingsAreSkippedOneByOne)
{
    platform::saveSetting(QStringLiteral("q1"), QStringLiteral("16711680")); // blue
    platform::saveSetting(QStringLiteral("q2"), QStringLiteral("蓝色"));
    platform::saveSetting(QStringLiteral("q7"), QStringLiteral("5"));
    platform::saveSetting(QStringLiteral("n"), path(QStringLiteral("no-such-picture.jpg")));
    FrmPkb& w = load();
    EXPECT_EQ(w.LblKvra->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(w.LblBb->palette().color(QPalette::WindowText), QColor(0, 0, 255)); // its own blue
    EXPECT_EQ(w.LblPkxt->y(), windows::twipsToPixels(1843));
    EXPECT_TRUE(QDir(gDataDriveRoot + QStringLiteral("Kelvora数据")).exists());
    EXPECT_TRUE(dropDown(w, 1)->actions()[1]->text().contains(QStringLiteral("学年课表")));
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(FrmPkbTest, TheLayoutsShowAndHideTheAdvancedCommands)
{
    FrmPkb& w = load(0);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Kelvora29.95版 主菜单 初级界面 城东实验学校"));
    EXPECT_EQ(w.MnuJm->text(), QStringLiteral("改为高级界面"));
    EXPECT_EQ(visibleButtons(w), 16);
    for (int i : { 7, 8, 9, 18, 19, 20, 21, 22, 23, 24, 25 })
        EXPECT_FALSE(w.Toolbar1Button(i)->isVisible()) << i;
    for (QAction* a : advancedMenuEntries(w))
        EXPECT_FALSE(a->isVisible()) << a->text().toStdString();
    EXPECT_TRUE(w.MnuDk->isVisible());

    w.MnuJm_Click();
    EXPECT_EQ(gInterfaceLevel, 1);
    EXPECT_EQ(platform::getSetting(QStringLiteral("r")), QStringLiteral("1"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Kelvora29.95版 主菜单 高级界面 城东实验学校"));
    EXPECT_EQ(w.MnuJm->text(), QStringLiteral("改为初级界面"));
    EXPECT_EQ(visibleButtons(w), 27);
    for (QAction* a : advancedMenuEntries(w))
        EXPECT_TRUE(a->isVisible()) << a->text().toStdString();

    w.MnuJm_Click();
    EXPECT_EQ(gInterfaceLevel, 0);
    EXPECT_EQ(platform::getSetting(QStringLiteral("r")), QStringLiteral("0"));
    EXPECT_EQ(visibleButtons(w), 16);

    // Another window's level switch lays the main window out for the other level and leaves the level
    // itself to its caller.
    windows::layOutMainWindow(gInterfaceLevel == 0);
    EXPECT_EQ(gInterfaceLevel, 0);
    EXPECT_EQ(visibleButtons(w), 27);
    gInterfaceLevel = 1;
    windows::layOutMainWindow(gInterfaceLevel == 0);
    EXPECT_EQ(visibleButtons(w), 16);
    windows::layOutMainWindow(true);
    EXPECT_EQ(visibleButtons(w), 27);
}

TEST_F(FrmPkbTest, LayoutsWithoutTheMainWindowDoNothing)
{
    windows::layOutMainWindow(false);
    windows::layOutMainWindow(true);
    windows::layOutMainWindow(gInterfaceLevel == 0);
    EXPECT_EQ(Forms::find<FrmPkb>(), nullptr);
}

// ---- Which entries are enabled ------------------------------------------------------------------------

TEST_F(FrmPkbTest, EntriesOfWindowsNotBuiltStayDisabled)
{
    FrmPkb& w = load(1);
    // Nothing but exit, the level switch, help, about, restoring and copying files exists; the year
    // calendar, score and placement entries, which would be on at start, wait for their windows.
    EXPECT_EQ(enabledButtons(w), (QList<int> { 4, 5, 26, 27 }));
    for (QAction* a : { w.MnuTc, w.MnuJm, w.Mnusysms, w.MnuWtjd, w.MnuGykvra, w.MnuWj->menuAction(),
             w.Mnusysm->menuAction(), w.MnuHy, w.MnuFz })
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    for (QAction* a : { w.MnuXj->menuAction(), w.MnuCgxj, w.MnuDk, w.MnuLc, w.MnuXtxx, w.MnuNl, w.MnuJf,
             w.MnuFb, w.MnuZyglq, w.MnuBjxtxx })
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    const QList<QAction*> help = dropDown(w, 26)->actions();
    EXPECT_TRUE(help[0]->isEnabled());
    EXPECT_FALSE(help[2]->isEnabled()); // no file manager installed
    EXPECT_TRUE(help[4]->isEnabled());
}

TEST_F(FrmPkbTest, StartStatesOnceEveryWindowExists)
{
    registerAllWindows();
    FrmPkb& w = load(1);
    // Off at start: import, upgrade, the editors, scheduling, the activity, progress and school
    // calendars and invigilation.
    EXPECT_EQ(enabledButtons(w), (QList<int> { 1, 2, 3, 4, 5, 10, 21, 23, 24, 26, 27 }));
    for (QAction* a : { w.MnuDk, w.MnuXtxx, w.MnuNl, w.MnuJf, w.MnuFb, w.MnuJm, w.MnuTc, w.MnuHy, w.MnuFz })
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    for (QAction* a : { w.MnuDr, w.MnuSj, w.MnuSz->menuAction(), w.MnuXmsz, w.MnuQxsz, w.MnuBjsz, w.MnuPk,
             w.MnuXsl, w.MnuJdb, w.MnuXl, w.MnuJkb })
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
}

TEST_F(FrmPkbTest, OpeningAFileEnablesItsCommands)
{
    registerAllWindows();
    const QString folder = makeSchedulingFile(QStringLiteral("高一排课"), true);
    const QList<int> atStart { 1, 2, 3, 4, 5, 10, 21, 23, 24, 26, 27 };

    struct Case {
        const char* name;
        int level;
        QString fileName;
        QList<int> buttons;
    } cases[] = {
        // A file set whose teacher names were never saved enables nothing.
        { "no teacher-name file", 1, QStringLiteral("新文件"), atStart },
        // (hidden entries count as disabled)
        { "basic level", 0, QStringLiteral("高一排课"), { 1, 2, 3, 4, 5, 10, 12, 13, 14, 16, 26, 27 } },
        { "advanced level", 1, QStringLiteral("高一排课"),
            { 1, 2, 3, 4, 5, 7, 8, 10, 12, 13, 14, 16, 18, 19, 20, 21, 22, 23, 24, 26, 27 } },
    };
    for (const Case& c : cases) {
        FrmPkb& w = load(c.level);
        w.Ancdyx(folder, c.fileName);
        EXPECT_EQ(enabledButtons(w), c.buttons) << c.name;
        // Twice is the same as once.
        w.Ancdyx(folder, c.fileName);
        EXPECT_EQ(enabledButtons(w), c.buttons) << c.name;
        const bool named = c.buttons != atStart;
        for (QAction* a : { w.MnuSz->menuAction(), w.MnuXmsz, w.MnuQxsz, w.MnuBjsz, w.MnuPk })
            EXPECT_EQ(a->isEnabled(), named) << c.name << " " << a->text().toStdString();
        for (QAction* a : { w.MnuJkb, w.MnuXsl, w.MnuJdb, w.MnuXl })
            EXPECT_EQ(a->isEnabled(), named && c.level == 1) << c.name << " " << a->text().toStdString();
        // Switched on by the rules.
        EXPECT_EQ(w.entryOn(w.MnuDr), named);
        EXPECT_EQ(w.MnuDr->isEnabled(), named && c.level == 1); // a hidden entry is disabled
        EXPECT_EQ(w.entryOn(w.MnuHy), true);
        EXPECT_TRUE(w.MnuHy->isEnabled());
        unloadAllWindows();
    }

    // A folder given without its closing separator names the same file.
    FrmPkb& w = load(1);
    w.Ancdyx(folder.chopped(1), QStringLiteral("高一排课"));
    EXPECT_TRUE(w.MnuPk->isEnabled());
}

// A file opened in the basic level, then the advanced level chosen: the commands that now show are usable.
TEST_F(FrmPkbTest, SwitchingToAdvancedWithAFileOpenEnablesWhatNowShows)
{
    registerAllWindows();
    const QString folder = makeSchedulingFile(QStringLiteral("高一排课"), true);
    FrmPkb& w = load(0);
    w.Ancdyx(folder, QStringLiteral("高一排课"));
    openFile(folder, QStringLiteral("高一排课"));
    EXPECT_FALSE(w.MnuJkb->isEnabled());
    w.MnuJm_Click();
    EXPECT_TRUE(w.MnuJkb->isEnabled());
    EXPECT_TRUE(w.MnuXl->isEnabled());
    EXPECT_TRUE(w.Toolbar1Button(22)->isEnabled());
}

// With a file open the caption keeps its name through every layout switch, also the one the scheduling
// window makes when it closes.
TEST_F(FrmPkbTest, TheCaptionKeepsTheOpenFileThroughLayoutSwitches)
{
    FrmPkb& w = load(1);
    gFileBasePath = path(QStringLiteral("高一排课"));
    w.setWindowTitle(shell::mainWindowCaptionForOpenFile());
    windows::layOutMainWindow(gInterfaceLevel == 0);
    EXPECT_EQ(w.windowTitle(),
        QStringLiteral("Kelvora29.95版 主菜单 初级界面 城东实验学校 排课文件名：") + gFileBasePath);
    windows::layOutMainWindow(true);
    EXPECT_EQ(w.windowTitle(), shell::mainWindowCaptionForOpenFile());
}

// ---- The commands ---------------------------------------------------------------------------------------

TEST_F(FrmPkbTest, CommandsCheckWhatTheyNeedBeforeOpeningTheirWindow)
{
    registerAllWindows();
    FrmPkb& w = load(1);
    const QString noFile = QStringLiteral("请先新建或打开排课文件！");

    // Without a file: the school calendar is refused, the year calendar opens all the same.
    w.MnuXl_Click();
    EXPECT_EQ(dialogs->prompts.back().text, noFile);
    EXPECT_TRUE(opened.isEmpty());
    w.MnuNl_Click();
    EXPECT_EQ(opened, QStringList { QStringLiteral("FrmDykb:14:城东实验学校  年历") });
    EXPECT_EQ(gOperationMode, QStringLiteral("年历"));
    w.MnuXmsz_Click();
    EXPECT_EQ(dialogs->prompts.back().text, noFile);
    EXPECT_EQ(opened.size(), 1);

    // A file whose teacher list is empty: the names window opens, the conditions are refused after one
    // reading of the names.
    openFile(makeSchedulingFile(QStringLiteral("空名单"), false), QStringLiteral("空名单"));
    opened.clear();
    w.MnuXmsz_Click();
    w.MnuQxsz_Click();
    EXPECT_EQ(opened, QStringList { QStringLiteral("FrmXm") });
    EXPECT_EQ(dialogs->prompts.back().title, QStringLiteral("错误"));
    EXPECT_EQ(
        dialogs->prompts.back().text, QStringLiteral("教师姓名文件未打开或未输入，不能进行这一步操作！"));

    // With teachers: the conditions window opens; the class data need conditions with classes.
    openFile(makeSchedulingFile(QStringLiteral("高一排课"), true), QStringLiteral("高一排课"));
    opened.clear();
    w.MnuQxsz_Click();
    EXPECT_EQ(gTeacherCount, 2);
    EXPECT_EQ(opened, QStringList { QStringLiteral("FrmQxsz") });
    // The file has no conditions file yet.
    w.MnuBjsz_Click();
    EXPECT_EQ(gConditionsLoaded, 0);
    EXPECT_EQ(
        dialogs->prompts.back().text, QStringLiteral("全校条件文件未打开或未输入完成，不能进行这一步操作！"));
    EXPECT_EQ(opened.size(), 1);
    gConditionsLoaded = 1;
    gTotalClassCount = 12;
    w.MnuBjsz_Click();
    EXPECT_EQ(gConditionsLoaded, 1);
    EXPECT_EQ(opened.last(), QStringLiteral("FrmBjsz"));

    // The calendars with a file, and the modes the windows are opened for.
    opened.clear();
    modes.clear();
    w.MnuXl_Click();
    w.MnuXsl_Click();
    w.MnuJdb_Click();
    EXPECT_EQ(opened,
        (QStringList { QStringLiteral("FrmDykb:11:城东实验学校  校历"),
            QStringLiteral("FrmDykb:12:城东实验学校  行事历"),
            QStringLiteral("FrmDykb:13:城东实验学校  进度表") }));
    EXPECT_EQ(
        modes, (QStringList { QStringLiteral("校历"), QStringLiteral("行事历"), QStringLiteral("进度表") }));

    modes.clear();
    w.MnuJf_Click();
    w.MnuFb_Click();
    EXPECT_EQ(dialogs->prompts.back().text, QStringLiteral("本功能为试用功能。"));
    w.MnuPk_Click();
    w.MnuXtxx_Click();
    EXPECT_EQ(modes,
        (QStringList { QStringLiteral("计分"), QStringLiteral("分班"), QStringLiteral("分班"),
            QStringLiteral("分班") }));
    EXPECT_EQ(opened.mid(3),
        (QStringList { QStringLiteral("FrmJf"), QStringLiteral("FrmFb"), QStringLiteral("FrmKb"),
            QStringLiteral("FrmXtsz") }));
}

TEST_F(FrmPkbTest, OnlyOneSchedulingFileIsOpenedPerRun)
{
    registerAllWindows();
    FrmPkb& w = load();
    w.MnuDk_Click();
    EXPECT_EQ(gOperationMode, QStringLiteral("打开"));
    EXPECT_TRUE(gOpenExistingFile);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].startsWith(QStringLiteral("FrmXjdkwj:　　如果要求“另存”或“导入”")))
        << opened[0].toStdString();

    gOpenedFileBasePath = path(QStringLiteral("school/高一排课"));
    gOperationMode = QStringLiteral("查班");
    w.MnuDk_Click();
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_TRUE(
        dialogs->prompts.back().text.startsWith(QStringLiteral("　　已打开排课文件") + gOpenedFileBasePath));
    EXPECT_TRUE(dialogs->prompts.back().text.endsWith(QStringLiteral("退出系统，重新运行。")));
}

TEST_F(FrmPkbTest, InvigilationReadsMissingClassDataAndSaysWhatIsLacking)
{
    registerAllWindows();
    FrmPkb& w = load(1);
    openFile(makeSchedulingFile(QStringLiteral("高一排课"), true), QStringLiteral("高一排课"));
    gConditionsLoaded = 1;
    gFirstGrade = gLastGrade = 10;
    gClassesPerGrade(10) = 10;
    gMaxClassesPerGrade = 10;
    gTotalClassCount = 10;

    struct Case {
        const char* name;
        int withData;
        QString tipFlags;
        bool tip;
    } cases[] = {
        { "8 of 10, tip on", 8, QString(30, '1'), true },
        { "8 of 10, tip off", 8, QString(14, '1') + '0' + QString(15, '1'), false },
        { "all 10", 10, QString(30, '1'), false },
    };
    for (const Case& c : cases) {
        gClassesWithDataCount = c.withData;
        gWizardTipFlags = c.tipFlags;
        gShowAllWizardTips = 0;
        opened.clear();
        w.MnuJkb_Click();
        EXPECT_EQ(opened, QStringList { QStringLiteral("FrmJkb") }) << c.name;
        EXPECT_EQ(gOperationMode, QStringLiteral("监考表"));
        FrmXd* tip = Forms::find<FrmXd>();
        EXPECT_EQ(tip != nullptr, c.tip) << c.name;
        if (tip) {
            EXPECT_EQ(tip->windowTitle(), QStringLiteral("操作向导15"));
            EXPECT_TRUE(tip->LblTs->text().contains(QStringLiteral("班级数据没有全部完成编辑")));
            EXPECT_NEAR(tip->y(),
                testkit::keptOnScreen(*tip, QPoint(tip->x(), invigilationWindow->frameGeometry().y())).y(),
                2);
        }
        Forms::unload<FrmXd>();
    }
}

TEST_F(FrmPkbTest, ToolbarButtonsAndDropDownEntriesRunTheirMenuEntries)
{
    registerAllWindows();
    FrmPkb& w = load(1);
    openFile(makeSchedulingFile(QStringLiteral("高一排课"), true), QStringLiteral("高一排课"));

    w.Toolbar1_ButtonClick(QStringLiteral("教师"));
    w.Toolbar1_ButtonClick(QStringLiteral("年历"));
    w.Toolbar1_ButtonClick(QStringLiteral("另存"));
    w.Toolbar1_ButtonClick(QStringLiteral("没有")); // no such key
    EXPECT_EQ(opened,
        (QStringList { QStringLiteral("FrmXm"), QStringLiteral("FrmDykb:14:城东实验学校  年历"),
            QStringLiteral("FrmXjdkwj:") }));
    EXPECT_EQ(modes.last(), QStringLiteral("另存"));
    EXPECT_TRUE(dialogs->prompts.empty());

    // The main part of a drop-down button only points at its arrow.
    w.Toolbar1_ButtonClick(QStringLiteral("新建"));
    w.Toolbar1_ButtonClick(QStringLiteral("帮助"));
    ASSERT_EQ(dialogs->prompts.size(), 2u);
    EXPECT_EQ(dialogs->prompts[0].text, QStringLiteral("请单击右边的下拉箭头。"));
    EXPECT_EQ(dialogs->prompts[1].text, QStringLiteral("请单击右边的下拉箭头。"));

    // Drop-down entries are recognised by their text.
    w.Toolbar1_ButtonMenuClick(QStringLiteral("使用说明书"));
    ASSERT_NE(Forms::find<FrmSysm>(), nullptr);
    EXPECT_EQ(Forms::find<FrmSysm>()->TxtNr->source().fileName(), QStringLiteral("index.html"));
    Forms::unload<FrmSysm>();
    w.Toolbar1_ButtonMenuClick(QStringLiteral("关于"));
    EXPECT_EQ(Forms::find<FrmGykvra>(), nullptr);
    w.Toolbar1_ButtonMenuClick(QStringLiteral("关于Kelvora"));
    ASSERT_NE(Forms::find<FrmGykvra>(), nullptr);
    EXPECT_EQ(Forms::find<FrmGykvra>()->parentWidget(), &w);
    EXPECT_TRUE(Forms::find<FrmGykvra>()->isModal());

    // The exit button ends the program.
    w.Toolbar1_ButtonClick(QStringLiteral("退出"));
    finishDeletions();
    EXPECT_EQ(Forms::find<FrmPkb>(), nullptr);
    EXPECT_TRUE(windows::programEndRequested());
}

// ---- Help ---------------------------------------------------------------------------------------------

TEST_F(FrmPkbTest, QuestionsAndAnswersBesideTheMainWindow)
{
    FrmPkb& w = load();
    Forms::showWidget(&w, false);
    w.MnuWtjd_Click();
    FrmXd* tip = Forms::find<FrmXd>();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_FALSE(tip->ChkTsbxs->isVisible());
    EXPECT_EQ(tip->windowTitle(), QStringLiteral("常见问题解答"));
    const QStringList paragraphs = tip->LblTs->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(paragraphs.size(), 7);
    EXPECT_EQ(paragraphs[0], QStringLiteral("　　（1）怎样改变课表的横竖？"));
    EXPECT_TRUE(paragraphs[6].startsWith(QStringLiteral("　　步骤:1、 运行《Kelvora》")));
    // The window is at least 4000 x 7000 twips, and tall enough for the last answer's last line.
    EXPECT_EQ(tip->width(), windows::twipsToPixels(4000));
    EXPECT_GE(tip->height(), windows::twipsToPixels(7000));
    QCoreApplication::processEvents();
    EXPECT_GE(tip->LblTs->height(), tip->LblTs->heightForWidth(tip->LblTs->width()));
    EXPECT_LE(tip->LblTs->geometry().bottom(), tip->height());
    EXPECT_EQ(tip->x(), w.frameGeometry().x() + w.frameGeometry().width());
}

TEST_F(FrmPkbTest, TheDesktopProgramsStartWithoutAShell)
{
    QList<QPair<QString, QStringList>> started;
    bool starts = true;
    shell::programLauncher()
        = { [](const QString& name) {
               return name == QLatin1String("xdg-open") || name == QLatin1String("kinfocenter")
                   ? QStringLiteral("/usr/bin/") + name
                   : QString();
           },
              [&](const QString& program, const QStringList& arguments) {
                  started.append({ program, arguments });
                  return starts;
              },
              [] { return true; } };
    FrmPkb& w = load();
    EXPECT_TRUE(w.MnuZyglq->isEnabled());
    EXPECT_TRUE(w.MnuBjxtxx->isEnabled());
    EXPECT_TRUE(dropDown(w, 26)->actions()[2]->isEnabled());

    w.Toolbar1_ButtonMenuClick(QStringLiteral("文件管理器"));
    w.MnuBjxtxx_Click();
    ASSERT_EQ(started.size(), 2);
    EXPECT_EQ(started[0].first, QStringLiteral("/usr/bin/xdg-open"));
    EXPECT_EQ(started[0].second, QStringList { gDataDriveRoot });
    EXPECT_EQ(started[1].first, QStringLiteral("/usr/bin/kinfocenter"));
    EXPECT_TRUE(dialogs->prompts.empty());

    starts = false;
    w.MnuZyglq_Click();
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].title, QStringLiteral("错误"));

    // Without a program for folders the desktop's opener could open nothing: the entry is off.
    shell::programLauncher().folderHandlerExists = [] { return false; };
    unloadAllWindows();
    FrmPkb& again = load();
    EXPECT_FALSE(again.MnuZyglq->isEnabled());
    EXPECT_TRUE(again.MnuBjxtxx->isEnabled());
}
