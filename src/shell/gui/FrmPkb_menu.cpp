// The main window's menu bar and toolbar: building them, dispatching their commands, the checks each
// command makes before it opens its module, and which entries are enabled.
#include "shell/gui/FrmPkb.h"

#include "core/ClassDataReader.h"
#include "core/ConditionsReader.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Forms.h"
#include "shell/DesktopPrograms.h"
#include "shell/MainMenuChecks.h"
#include "shell/gui/FrmGykvra.h"
#include "windows/ClassDataWindow.h"
#include "windows/MainMenuWindows.h"
#include "windows/Tips.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/Manual.h"
#include "windows/gui/Menus.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

using namespace Module1;

namespace {

// Window name handed to the guards around the menu and toolbar handlers.
const QString kWindowNameMenu = QStringLiteral("主菜单窗体");
using platform::kCrLf;

// Must stay equal to the caption of MnuCgxj in the menu table: the drop-down copies that caption,
// and Toolbar1_ButtonMenuClick finds the command by comparing texts.
const QString kRegularNewCaption = QStringLiteral("常规新建（在已有的文件夹中新建文件）");
// Compared with the drop-down text in the same way, so it has to match the caption of MnuZyglq.
const QString kFileManagerCaption = QStringLiteral("文件管理器");
// Shown when the main part of a drop-down button is clicked instead of its arrow.
const QString kUseDropDownText = QStringLiteral("请单击右边的下拉箭头。");

// Passed to the dialog by the open command. It tells the user that save as, import, upgrade and
// restore start from a file chosen there.
const QString kOpenDialogHint = QStringLiteral(
    "　　如果要求“另存”或“导入”已有的排课文件或者产生教师跟班“升级”的新学年排课文件或者用备份数据文件"
    "“还原”排课文件，请在“排课文件名”框选择一个原有的排好课的排课文件名，再按“关闭”按钮，然后在主菜单按"
    "“另存”或“导入”或“升级”或“还原”按钮。");
const QString kTeachersRefusal = QStringLiteral("教师姓名文件未打开或未输入，不能进行这一步操作！");
const QString kConditionsRefusal = QStringLiteral("全校条件文件未打开或未输入完成，不能进行这一步操作！");
// Tip for the invigilation window, shown when some classes still lack data after loading.
const QString kClassDataMissingTip = QStringLiteral(
    "　　因为班级数据没有全部完成编辑，缺少教师任课分工的数据，所以不能使用监考教师的自动优先或回避功能。");

// Questions and answers of the help menu, one paragraph a line.
QString questionsAndAnswers()
{
    const QStringList paragraphs {
        QStringLiteral("　　（1）怎样改变课表的横竖？"),
        QStringLiteral("　　答：在本界面按“设置”，然后选择。"),
        QStringLiteral("　　（2）怎样在家里继续完成在学校未完成的排课工作？"),
        QStringLiteral(
            "　　答：在家里的电脑上也安装《Kelvora》，把学校电脑上本软件产生的排课数据文件（.dat文件，以及"
            "_Rm.txt、_Qxsz.txt、_Bjsz.txt、_Kb.txt等文件）全部复制到家里电脑的同一个文件夹中，就可以在家里"
            "接着排课。"),
        QStringLiteral("　　（3）怎样用备份文件还原缺损的排课数据文件？"),
        QStringLiteral(
            "　　答：条件：备份文件是带有日期和时间的正确的备份数据文件，包括教师姓名文件_Rm.txt、"
            "全校条件文件_Qxsz.txt、班级数据文件_Bjsz.txt、课表文件Kb.txt，而且它们是配套的同一个排课"
            "文件的备份文件。它们在排课数据发生变化时由系统自动产生，只供还原使用。"),
        QStringLiteral(
            "　　步骤:1、 运行《Kelvora》，按“下步”，进入主菜单；2、按“打开”，进入“新建和打开排课文件”"
            "模块，选择有缺损需要被还原的排课文件，按“主菜单”（老版本是“关闭”），回到主菜单；3、在主菜单"
            "按“还原”，按提示操作。"),
    };
    QString text;
    // The last paragraph gets a line break too, so the text ends with an empty line.
    for (const QString& p : paragraphs)
        text += p + kCrLf;
    return text;
}

// The folder the file manager opens on: the root of the data folders.
QString dataRoot()
{
    // Falls back to the home folder when no data drive is set. The availability rule and the click
    // handler both call this, so they ask for a program for the same folder.
    return gDataDriveRoot.isEmpty() ? QDir::homePath() : gDataDriveRoot;
}

// One row of the toolbar table. Rows count from 0 and buttons from 1, so row i - 1 describes
// mButtons[i]: button 12 is kButtons[11], the teacher names.
struct ButtonDef {
    // The key is stored in the button's data and finds the row again on a click, so two commands
    // must not share one.
    const char16_t* key; // "" for a separator
    const char16_t* caption;
    const char16_t* tip;
    bool off; // disabled when the window opens
    // A pointer to member, because the table is shared while the actions belong to a window; it is
    // resolved with this->*.
    QAction* FrmPkb::*entry; // the menu entry it runs; null for a separator or a drop-down button
};

// The 27 buttons in order; the layouts hide 7 to 9 and 18 to 25 in the basic level.
const ButtonDef kButtons[27] = {
    { u"新建", u"新 建", u"初次使用需要新建一个排课文件", false, nullptr },
    { u"打开", u"打 开", u"打开已有的排课文件", false, &FrmPkb::MnuDk },
    { u"另存", u"另 存", u"用另一文件名保存排课文件备份", false, &FrmPkb::MnuLc },
    { u"还原", u"还 原", u"用备份文件还原排课数据文件", false, &FrmPkb::MnuHy },
    { u"复制", u"复 制", u"复制基本排课数据文件，以便发送给技术支持人员", false, &FrmPkb::MnuFz },
    { u"", u"", u"", false, nullptr },
    { u"导入", u"导 入", u"从已有的排课文件导入排课数据", true, &FrmPkb::MnuDr },
    { u"升级", u"升 级", u"产生教师跟班升级的新学年排课文件", true, &FrmPkb::MnuSj },
    { u"", u"", u"", false, nullptr },
    { u"设置", u"设 置", u"使用密码、课表横竖等系统设置", false, &FrmPkb::MnuXtxx },
    { u"", u"", u"", false, nullptr },
    { u"教师", u"教 师", u"编辑全校教师姓名", true, &FrmPkb::MnuXmsz },
    { u"全校", u"全 校", u"编辑全校排课条件", true, &FrmPkb::MnuQxsz },
    { u"班级", u"班 级", u"编辑各班排课数据", true, &FrmPkb::MnuBjsz },
    { u"", u"", u"", false, nullptr },
    { u"排课", u"排 课", u"编排查看调课打印导出课表", true, &FrmPkb::MnuPk },
    { u"", u"", u"", false, nullptr },
    { u"行事历", u"行 事", u"编制打印全学期的工作安排", true, &FrmPkb::MnuXsl },
    { u"进度表", u"进 度", u"编制打印教学进度表", true, &FrmPkb::MnuJdb },
    { u"校历", u"校 历", u"编排打印学期校历", true, &FrmPkb::MnuXl },
    { u"年历", u"年 历", u"编排打印年历", false, &FrmPkb::MnuNl },
    { u"监考表", u"监 考", u"编排打印监考表", true, &FrmPkb::MnuJkb },
    { u"计分", u"计 分", u"统计学生成绩", false, &FrmPkb::MnuJf },
    { u"分班", u"分 班", u"给学生分班", false, &FrmPkb::MnuFb },
    { u"", u"", u"", false, nullptr },
    { u"帮助", u"帮 助", u"请耐心看看《用户手册》再动手", false, nullptr },
    { u"退出", u"退 出", u"退出《Kelvora》系统", false, &FrmPkb::MnuTc },
};

} // namespace

// ---- Building -------------------------------------------------------------------------------------------

void FrmPkb::buildMenus()
{
    using Row = windows::WindowMenuDef<FrmPkb>;
    // The menu tree in display order; entries marked off wait for an open file.
    static const Row kMenus[] = {
        { { u"", u"MnuWj", u"文件(&F)", nullptr, true, false }, nullptr, &FrmPkb::MnuWj },
        { { u"MnuWj", u"MnuXj", u"新建排课文件...", nullptr, true, false }, nullptr, &FrmPkb::MnuXj },
        { { u"MnuXj", u"MnuCgxj", u"常规新建（在已有的文件夹中新建文件）", "Ctrl+K", false, false },
            &FrmPkb::MnuCgxj, nullptr, &FrmPkb::MnuCgxj_Click },
        { { u"MnuXj", u"MnuZdxjxn", u"自动新建学年排课文件（新建Kelvora数据/学年排课文件）", "Ctrl+I", false,
              false },
            &FrmPkb::MnuZdxjxn, nullptr, &FrmPkb::MnuZdxjxn_Click },
        { { u"MnuXj", u"MnuZdxjxq1", u"自动新建第1学期排课文件（新建Kelvora数据/第1学期排课文件）", nullptr,
              false, false },
            &FrmPkb::MnuZdxjxq1, nullptr, &FrmPkb::MnuZdxjxq1_Click },
        { { u"MnuXj", u"MnuZdxjxq2", u"自动新建第2学期排课文件（新建Kelvora数据/第2学期排课文件）", nullptr,
              false, false },
            &FrmPkb::MnuZdxjxq2, nullptr, &FrmPkb::MnuZdxjxq2_Click },
        { { u"MnuWj", u"MnuDk", u"打开排课文件...", "Ctrl+O", false, false }, &FrmPkb::MnuDk, nullptr,
            &FrmPkb::MnuDk_Click },
        { { u"MnuWj", u"MnuLc", u"另存排课文件...", "Ctrl+S", false, false }, &FrmPkb::MnuLc, nullptr,
            &FrmPkb::MnuLc_Click },
        { { u"MnuWj", u"MnuHy", u"还原排课文件...", "Ctrl+H", false, false }, &FrmPkb::MnuHy, nullptr,
            &FrmPkb::MnuHy_Click },
        { { u"MnuWj", u"MnuFz", u"复制排课文件...", nullptr, false, false }, &FrmPkb::MnuFz, nullptr,
            &FrmPkb::MnuFz_Click },
        { { u"MnuWj", u"Mnu2", u"", nullptr, false, false }, &FrmPkb::Mnu2 },
        { { u"MnuWj", u"MnuDr", u"从已有排课文件导入排课数据...", "Ctrl+D", false, true }, &FrmPkb::MnuDr,
            nullptr, &FrmPkb::MnuDr_Click },
        { { u"MnuWj", u"MnuSj", u"产生教师跟班升级的新学年课表文件...", "Ctrl+N", false, true },
            &FrmPkb::MnuSj, nullptr, &FrmPkb::MnuSj_Click },
        { { u"MnuWj", u"Mnu4", u"", nullptr, false, false }, &FrmPkb::Mnu4 },
        { { u"MnuWj", u"MnuTc", u"退出Kelvora", "Ctrl+Q", false, false }, &FrmPkb::MnuTc, nullptr,
            &FrmPkb::MnuTc_Click },
        { { u"", u"MnuXtxx", u"设置(&O)", nullptr, false, false }, &FrmPkb::MnuXtxx, nullptr,
            &FrmPkb::MnuXtxx_Click },
        { { u"", u"MnuSz", u"编辑(&O)", nullptr, true, true }, nullptr, &FrmPkb::MnuSz },
        { { u"MnuSz", u"MnuXmsz", u"全校教师姓名...", "Ctrl+M", false, true }, &FrmPkb::MnuXmsz, nullptr,
            &FrmPkb::MnuXmsz_Click },
        { { u"MnuSz", u"MnuQxsz", u"全校排课条件...", "Ctrl+Y", false, true }, &FrmPkb::MnuQxsz, nullptr,
            &FrmPkb::MnuQxsz_Click },
        { { u"MnuSz", u"MnuBjsz", u"班级排课数据...", "Ctrl+B", false, true }, &FrmPkb::MnuBjsz, nullptr,
            &FrmPkb::MnuBjsz_Click },
        { { u"", u"MnuPk", u"排课(&K)", nullptr, false, true }, &FrmPkb::MnuPk, nullptr,
            &FrmPkb::MnuPk_Click },
        { { u"", u"MnuXsl", u"行事历(&L)", nullptr, false, true }, &FrmPkb::MnuXsl, nullptr,
            &FrmPkb::MnuXsl_Click },
        { { u"", u"MnuJdb", u"进度表(&D)", nullptr, false, true }, &FrmPkb::MnuJdb, nullptr,
            &FrmPkb::MnuJdb_Click },
        { { u"", u"MnuXl", u"校历(&X)", nullptr, false, true }, &FrmPkb::MnuXl, nullptr,
            &FrmPkb::MnuXl_Click },
        { { u"", u"MnuNl", u"年历(&N)", nullptr, false, false }, &FrmPkb::MnuNl, nullptr,
            &FrmPkb::MnuNl_Click },
        { { u"", u"MnuJkb", u"监考表(&J)", nullptr, false, true }, &FrmPkb::MnuJkb, nullptr,
            &FrmPkb::MnuJkb_Click },
        { { u"", u"MnuJf", u"计分(&T)", nullptr, false, false }, &FrmPkb::MnuJf, nullptr,
            &FrmPkb::MnuJf_Click },
        { { u"", u"MnuFb", u"分班(&B)", nullptr, false, false }, &FrmPkb::MnuFb, nullptr,
            &FrmPkb::MnuFb_Click },
        { { u"", u"MnuJm", u"改为初级界面(&Y)", nullptr, false, false }, &FrmPkb::MnuJm, nullptr,
            &FrmPkb::MnuJm_Click },
        { { u"", u"Mnusysm", u"帮助(&H)", nullptr, true, false }, nullptr, &FrmPkb::Mnusysm },
        { { u"Mnusysm", u"Mnusysms", u"使用说明书", nullptr, false, false }, &FrmPkb::Mnusysms, nullptr,
            &FrmPkb::Mnusysms_Click },
        { { u"Mnusysm", u"MnuWtjd", u"常见问题解答", nullptr, false, false }, &FrmPkb::MnuWtjd, nullptr,
            &FrmPkb::MnuWtjd_Click },
        { { u"Mnusysm", u"MnuZyglq", u"文件管理器", nullptr, false, false }, &FrmPkb::MnuZyglq, nullptr,
            &FrmPkb::MnuZyglq_Click },
        { { u"Mnusysm", u"MnuBjxtxx", u"本机系统信息", nullptr, false, false }, &FrmPkb::MnuBjxtxx, nullptr,
            &FrmPkb::MnuBjxtxx_Click },
        { { u"Mnusysm", u"MnuGykvra", u"关于Kelvora", "Ctrl+G", false, false }, &FrmPkb::MnuGykvra, nullptr,
            &FrmPkb::MnuGykvra_Click },
    };
    MenuBar->setFont(windows::windowFont(QStringLiteral("宋体"), 9));
    // Creates the actions and stores them in the members named in the rows, so this must run
    // before buildToolbar and connectEntries use them.
    windows::buildWindowMenus<FrmPkb>(this, windows::Guard(this, kWindowNameMenu), MenuBar, kMenus,
        [this](const windows::MenuDef& row, QAction* a, QWidget*) {
            // Only entries that start off are recorded. entryOn takes an entry missing from mOn as
            // on.
            if (row.off)
                mOn.insert(a, false);
        });
    // The toolbar's buttons run the same commands.
    for (const Row& r : kMenus)
        if (r.click)
            mHandlers.insert(this->*r.entry, r.click);
}

// Needs the menus built first, because the drop-downs copy their captions from the menu actions.
void FrmPkb::buildToolbar()
{
    Toolbar1 = new QToolBar(mCanvas);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Toolbar1->setMovable(false);
    // Like the menu bar, the toolbar has the desktop's smaller font, not the window's: all 27 buttons of the
    // advanced level fit in one row of the fixed-width window.
    Toolbar1->setFont(windows::windowFont(QStringLiteral("宋体"), 9));
    // Takes the window's width at this moment, so the window must have its final width before the
    // toolbar is built.
    Toolbar1->setFixedWidth(width());

    // The drop-downs get actions of their own, so their captions can change without touching the
    // menu bar. connectEntries pairs them with the menu entries by position, so the order here
    // must match the list there.
    mNewMenu = new QMenu(this);
    // Entries 2 to 4 carry the menu captions until the load names the automatic folders.
    for (QAction* a : { MnuCgxj, MnuZdxjxn, MnuZdxjxq1, MnuZdxjxq2 })
        mNewMenu->addAction(a->text());
    // The same pairing by position holds for the help entries.
    mHelpMenu = new QMenu(this);
    for (QAction* a : { Mnusysms, MnuWtjd, MnuZyglq, MnuBjxtxx, MnuGykvra })
        mHelpMenu->addAction(a->text());

    // Counts from 1 to match the button numbers used elsewhere in the class, such as 12 for
    // teacher names.
    for (int i = 1; i <= 27; ++i) {
        const ButtonDef& def = kButtons[i - 1];
        const QString key = QString::fromUtf16(def.key);
        // Separators keep their place in mButtons, otherwise the numbers of the later buttons
        // would shift. They get no data, so their key reads as empty.
        if (key.isEmpty()) {
            mButtons[i] = Toolbar1->addSeparator();
            continue;
        }
        QAction* b = Toolbar1->addAction(QString::fromUtf16(def.caption));
        b->setToolTip(QString::fromUtf16(def.tip));
        // The click handler and the lookup by key both read the command from this data, so the
        // visible caption can change freely.
        b->setData(key);
        mButtons[i] = b;
        // Only the switch is recorded here; the action itself is greyed when applyEnabled next
        // runs for it.
        if (def.off)
            mOn.insert(b, false);
        // Buttons 1 (new) and 26 (help) have no command of their own in the table and carry a menu
        // instead.
        if (i == 1 || i == 26) {
            b->setMenu(i == 1 ? mNewMenu : mHelpMenu);
            // MenuButtonPopup splits the button: the arrow opens the menu, while the main part
            // still triggers the action, which answers with a pointer to the arrow.
            if (auto* button = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(b)))
                button->setPopupMode(QToolButton::MenuButtonPopup);
        }
    }
}

// Gives the actions their availability rules and connects the toolbar. The rules are functions
// evaluated at each check, so a window registered later is noticed at the next refresh. Menus and
// toolbar must both exist by now.
void FrmPkb::connectEntries()
{
    const windows::Guard guard(this, kWindowNameMenu);
    // Which commands exist.
    const windows::MainMenuWindows& w = windows::mainMenuWindows();
    // For commands that need no registered window, among them restore and copy, which this class
    // carries out itself.
    auto always = [] { return true; };
    mAvailable.insert(MnuWj->menuAction(), always);
    mAvailable.insert(Mnusysm->menuAction(), always);
    for (QAction* a : { MnuTc, MnuJm, Mnusysms, MnuWtjd, MnuGykvra, Mnu2, Mnu4, MnuHy, MnuFz })
        mAvailable.insert(a, always);
    // The lambdas keep a reference to the single static table, not a copy, so they see its current
    // contents.
    for (QAction* a : { MnuDk, MnuCgxj, MnuZdxjxn, MnuZdxjxq1, MnuZdxjxq2, MnuLc, MnuDr, MnuSj })
        mAvailable.insert(a, [&w] { return bool(w.showFileDialog); });
    mAvailable.insert(MnuXtxx, [&w] { return bool(w.showSettingsWindow); });
    mAvailable.insert(MnuXmsz, [&w] { return bool(w.showTeacherNamesWindow); });
    mAvailable.insert(MnuQxsz, [&w] { return bool(w.showConditionsWindow); });
    mAvailable.insert(MnuBjsz, [&w] { return bool(w.showClassDataWindow); });
    mAvailable.insert(MnuPk, [&w] { return bool(w.enterSchedulingWindow); });
    for (QAction* a : { MnuXsl, MnuJdb, MnuXl, MnuNl })
        mAvailable.insert(a, [&w] { return bool(w.showCalendarTable); });
    mAvailable.insert(MnuJkb, [&w] { return bool(w.showInvigilationWindow); });
    mAvailable.insert(MnuJf, [&w] { return bool(w.showScoreWindow); });
    mAvailable.insert(MnuFb, [&w] { return bool(w.showPlacementWindow); });
    // Looks for the program at each check, with the same call that the click handler makes.
    mAvailable.insert(MnuZyglq, [] { return shell::fileManagerProgram(dataRoot()).has_value(); });
    mAvailable.insert(MnuBjxtxx, [] { return shell::systemInformationProgram().has_value(); });
    // Builds a rule that holds when at least one of the entries is available; an empty list gives
    // false. The list is captured by value because the rule outlives this call.
    auto anyOf = [this](QList<QAction*> entries) {
        return [this, entries] {
            return std::any_of(
                entries.begin(), entries.end(), [this](QAction* a) { return entryAvailable(a); });
        };
    };
    // A submenu is available as soon as one of its commands is, so a menu with nothing to run is
    // greyed as a whole.
    mAvailable.insert(MnuXj->menuAction(), anyOf({ MnuCgxj, MnuZdxjxn, MnuZdxjxq1, MnuZdxjxq2 }));
    mAvailable.insert(MnuSz->menuAction(), anyOf({ MnuXmsz, MnuQxsz, MnuBjsz }));

    // Toolbar buttons and drop-down entries follow the menu entries they run.
    for (int i = 1; i <= 27; ++i)
        if (QAction* FrmPkb::*entry = kButtons[i - 1].entry)
            mAvailable.insert(mButtons[i], anyOf({ this->*entry }));
    // These two lists must keep the order in which buildToolbar filled the drop-downs. Index 1,
    // for example, ties the second drop-down entry to MnuZdxjxn.
    const QList<QAction*> newEntries { MnuCgxj, MnuZdxjxn, MnuZdxjxq1, MnuZdxjxq2 };
    const QList<QAction*> helpEntries { Mnusysms, MnuWtjd, MnuZyglq, MnuBjxtxx, MnuGykvra };
    for (int i = 0; i < newEntries.size(); ++i)
        mAvailable.insert(mNewMenu->actions()[i], anyOf({ newEntries[i] }));
    for (int i = 0; i < helpEntries.size(); ++i)
        mAvailable.insert(mHelpMenu->actions()[i], anyOf({ helpEntries[i] }));
    // The loop over the table skipped buttons 1 and 26 because their entry is null, so their rules
    // are added here from the whole lists.
    mAvailable.insert(mButtons[1], anyOf(newEntries));
    mAvailable.insert(mButtons[26], anyOf(helpEntries));

    // Separators have no key and are not connected. The key is captured by value, since the loop
    // variable is gone when the click comes.
    for (int i = 1; i <= 27; ++i) {
        const QString key = mButtons[i]->data().toString();
        if (!key.isEmpty())
            guard.connect(mButtons[i], &QAction::triggered, [this, key] { Toolbar1_ButtonClick(key); });
    }
    // One connection per menu is enough, because QMenu reports which action was chosen. Its
    // caption is what identifies the command.
    for (QMenu* menu : { mNewMenu, mHelpMenu })
        guard.connect(
            menu, &QMenu::triggered, [this](QAction* chosen) { Toolbar1_ButtonMenuClick(chosen->text()); });
}

QAction* FrmPkb::Toolbar1Button(int index) const
{
    // Index 0 and numbers above 27 give null, so callers can pass an unchecked number.
    return index >= 1 && index <= 27 ? mButtons[index] : nullptr;
}

// Finds a button by its stored key. An empty key is refused, since it would otherwise match the
// first separator.
QAction* FrmPkb::Toolbar1Button(const QString& key) const
{
    for (int i = 1; i <= 27; ++i)
        if (!key.isEmpty() && mButtons[i]->data().toString() == key)
            return mButtons[i];
    return nullptr;
}

// ---- Enabling -------------------------------------------------------------------------------------------

void FrmPkb::setEntryOn(QAction* entry, bool on)
{
    // Lets callers pass a button or entry that may be null.
    if (!entry)
        return;
    // The switch is stored before applyEnabled, which reads it back.
    mOn.insert(entry, on);
    applyEnabled(entry);
    // Switching a menu entry also switches the toolbar button that runs it: MnuXmsz takes button
    // 12 with it. It does not work the other way round, so callers that start from a button must
    // switch the menu entry too.
    for (int i = 1; i <= 27; ++i)
        if (kButtons[i - 1].entry && this->*kButtons[i - 1].entry == entry && mButtons[i] != entry) {
            mOn.insert(mButtons[i], on);
            applyEnabled(mButtons[i]);
        }
}

// An entry that was never recorded counts as on, which is why the tables mark only those that
// start off.
bool FrmPkb::entryOn(const QAction* entry) const
{
    return mOn.value(entry, true);
}

// Says whether the command can run at all, apart from its on or off switch. Without a rule only
// separators count as available, so a new command stays greyed until connectEntries gives it one.
bool FrmPkb::entryAvailable(const QAction* entry) const
{
    const auto rule = mAvailable.constFind(entry);
    if (rule != mAvailable.constEnd())
        return (*rule)();
    return entry->isSeparator();
}

// Both conditions must hold. If Ancdyx switches MnuBjsz on while no class data window is
// registered, the entry stays disabled.
void FrmPkb::applyEnabled(QAction* entry)
{
    entry->setEnabled(entryOn(entry) && entryAvailable(entry));
}

// Applies switches and rules again to the menus, drop-downs, menu bar and toolbar. The order does
// not matter, because the rules never look at whether another action is enabled. It is needed
// after a change that does not go through setEntryOn, such as a newly registered window.
void FrmPkb::refreshEntries()
{
    QList<QAction*> entries;
    for (QMenu* menu : { MnuWj, MnuXj, MnuSz, Mnusysm, mNewMenu, mHelpMenu })
        entries << menu->actions();
    entries << MenuBar->actions();
    for (int i = 1; i <= 27; ++i)
        entries << mButtons[i];
    for (QAction* a : entries)
        applyEnabled(a);
}

// The teacher names file stands for the whole scheduling file. Folder "D:/" with name "a" gives
// "D:/a_Rm.txt", and "D:/x" gives "D:/x/a_Rm.txt", so a root path gets no double slash.
bool FrmPkb::teacherNamesFileExists(const QString& folder, const QString& fileName) const
{
    const QString separator = folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/");
    return QFile::exists(folder + separator + fileName + QStringLiteral("_Rm.txt"));
}

// Switches on the commands that need a scheduling file once its names file exists. It never
// switches anything off: without the file, the entries stay as they are.
void FrmPkb::Ancdyx(const QString& folder, const QString& fileName)
{
    if (!teacherNamesFileExists(folder, fileName))
        return;
    // Toolbar numbers counted from 1; 6 and 15 are separators.
    for (int i : { 3, 4, 5, 6, 7, 8, 12, 13, 14, 15, 16 })
        setEntryOn(mButtons[i], true);
    // The menu side has to be listed as well, because switching a button leaves its menu entry
    // alone.
    for (QAction* a : { MnuLc, MnuDr, MnuSj, MnuSz->menuAction(), MnuXmsz, MnuQxsz, MnuBjsz, MnuPk })
        setEntryOn(a, true);
    // The calendar, invigilation, score and placement entries are added only at interface level 1.
    if (gInterfaceLevel == 1)
        enableAdvancedEntries();
}

// Covers both sides again: buttons 18 to 24 with the separator 25, and the menu entries they run.
void FrmPkb::enableAdvancedEntries()
{
    for (int i = 18; i <= 25; ++i)
        setEntryOn(mButtons[i], true);
    for (QAction* a : { MnuJkb, MnuJf, MnuXsl, MnuJdb, MnuXl, MnuNl, MnuFb })
        setEntryOn(a, true);
}

// ---- Dispatch -----------------------------------------------------------------------------------------

void FrmPkb::runEntry(QAction* entry)
{
    // An entry without a click method, such as a submenu, gives a null pointer and nothing
    // happens. The enabled state is not tested here, since Qt does not trigger a disabled action.
    if (const auto handler = mHandlers.value(entry))
        (this->*handler)();
}

void FrmPkb::Toolbar1_ButtonClick(const QString& key)
{
    // These two keys have no entry in the table, so without this branch the click would do
    // nothing.
    if (key == u"新建" || key == u"帮助") {
        ShowInfo(kUseDropDownText);
        return;
    }
    // Goes from key to table row to menu entry to click method: "计分" finds row 23, which runs
    // MnuJf and so MnuJf_Click. The toolbar thus makes the same checks as the menu.
    for (int i = 1; i <= 27; ++i)
        if (kButtons[i - 1].entry && key == QString::fromUtf16(kButtons[i - 1].key)) {
            runEntry(this->*kButtons[i - 1].entry);
            return;
        }
}

// Finds the command by the caption of the chosen drop-down entry, so whoever renames these entries
// must build exactly the texts below. A text that matches no row is ignored.
void FrmPkb::Toolbar1_ButtonMenuClick(const QString& text)
{
    // Built at each click, because the three folder names are members that can change after the
    // toolbar is made.
    const std::pair<QString, QAction*> choices[] = {
        { kRegularNewCaption, MnuCgxj },
        { QStringLiteral("自动新建“") + mSchoolYearFolder + QStringLiteral("”"), MnuZdxjxn },
        { QStringLiteral("自动新建“") + mFirstTermFolder + QStringLiteral("”"), MnuZdxjxq1 },
        { QStringLiteral("自动新建“") + mSecondTermFolder + QStringLiteral("”"), MnuZdxjxq2 },
        { QStringLiteral("使用说明书"), Mnusysms },
        { QStringLiteral("常见问题解答"), MnuWtjd },
        { kFileManagerCaption, MnuZyglq },
        { QStringLiteral("本机系统信息"), MnuBjxtxx },
        { QStringLiteral("关于Kelvora"), MnuGykvra },
    };
    for (const auto& [choice, entry] : choices)
        if (text == choice) {
            runEntry(entry);
            return;
        }
}

// ---- Opening the modules ------------------------------------------------------------------------------

void FrmPkb::MnuDk_Click()
{
    // The window is tested before the message about an open file, so an unregistered dialog means
    // that nothing is shown.
    const auto& showFileDialog = windows::mainMenuWindows().showFileDialog;
    if (!showFileDialog)
        return;
    // One scheduling file per run.
    if (!gOpenedFileBasePath.isEmpty()) {
        ShowInfo(QStringLiteral("　　已打开排课文件") + gOpenedFileBasePath
            + QStringLiteral(
                "，可以按“教师”（编辑教师姓名）、“全校”（编辑全校排课条件）、“班级”（编辑班级排课数据）、"
                "“课表”（排课调课）或其他按钮继续操作。如果需要打开其他排课文件，请先按“退出”按钮，"
                "退出系统，重新运行。"));
        return;
    }
    gOperationMode = QStringLiteral("打开");
    // True marks the open command; the commands for new files set this flag to false.
    gOpenExistingFile = true;
    showFileDialog(kOpenDialogHint);
}

void FrmPkb::MnuXtxx_Click()
{
    // Settings need no scheduling file, so there is no check apart from the window being
    // registered.
    if (const auto& show = windows::mainMenuWindows().showSettingsWindow)
        show();
}

void FrmPkb::MnuXmsz_Click()
{
    const auto& show = windows::mainMenuWindows().showTeacherNamesWindow;
    // The window is tested first, so the file check does not run for a window that could not open
    // anyway.
    if (show && shell::fileCheck())
        show();
}

void FrmPkb::MnuQxsz_Click()
{
    // The conditions window reads the conditions itself.
    const auto& show = windows::mainMenuWindows().showConditionsWindow;
    // Each editing step asks for one more stage of data: teacher names need the file, conditions
    // also the names, and class data also the conditions. The checks run in that order and stop at
    // the first that fails, so its refusal names the earliest gap.
    if (show && shell::fileCheck() && shell::teacherCheck(kTeachersRefusal))
        show();
}

void FrmPkb::MnuBjsz_Click()
{
    const windows::MainMenuWindows& w = windows::mainMenuWindows();
    // conditionsCheck is handed the loader LoadSchoolConditions, so the conditions can be read in
    // before the class data window opens.
    if (w.showClassDataWindow && shell::fileCheck() && shell::teacherCheck(kTeachersRefusal)
        && shell::conditionsCheck(kConditionsRefusal, LoadSchoolConditions))
        w.showClassDataWindow();
}

void FrmPkb::MnuPk_Click()
{
    // The scheduling entry makes its own checks and loads what is missing.
    if (const auto& enter = windows::mainMenuWindows().enterSchedulingWindow)
        enter();
}

// Common path of the four calendar commands. The mode text serves both as gOperationMode and in
// the heading, and item tells the window which table to show.
void FrmPkb::openCalendarTable(const QString& mode, int item, bool needsFile)
{
    const auto& show = windows::mainMenuWindows().showCalendarTable;
    if (!show)
        return;
    // The print window shows the merged timetable, and the school's week read below would replace the
    // merged week: every calendar table waits for the next run, the year calendar too.
    if (gMergedTimetable) {
        ShowInfo(shell::mergedTimetableCalendarRefusal(mode));
        return;
    }
    // The year calendar passes false and opens without a scheduling file; the other three need
    // one.
    if (needsFile && !shell::fileCheck())
        return;
    // Set after the refusals, so a command turned away leaves the previous mode in place.
    gOperationMode = mode;
    // Reads the head of the conditions file before the table opens, so a warning about last year's
    // date comes first.
    Dksrqhxm();
    // The heading is the school's short name, two blanks and the mode, such as "X  校历" for a
    // school called X.
    show(platform::TrimRight(gSchoolShortName) + QStringLiteral("  ") + mode, item);
}

void FrmPkb::MnuXl_Click()
{
    openCalendarTable(QStringLiteral("校历"), 11, true);
}

void FrmPkb::MnuXsl_Click()
{
    openCalendarTable(QStringLiteral("行事历"), 12, true);
}

void FrmPkb::MnuJdb_Click()
{
    openCalendarTable(QStringLiteral("进度表"), 13, true);
}

void FrmPkb::MnuNl_Click()
{
    // Item 14 follows 11 to 13 of the other tables. As no file is needed, this entry is not marked
    // off in the menu table.
    openCalendarTable(QStringLiteral("年历"), 14, false);
}

void FrmPkb::MnuJkb_Click()
{
    const windows::MainMenuWindows& w = windows::mainMenuWindows();
    // The order is window, file, teacher names, conditions. The first failure ends the command
    // before the mode changes or class data are read.
    if (!w.showInvigilationWindow || !shell::fileCheck()
        || !shell::teacherCheck(QStringLiteral("教师姓名文件未打开或未输入！"))
        || !shell::conditionsCheck(QStringLiteral("全校条件文件未打开或未输入完成！"), LoadSchoolConditions))
        return;
    gOperationMode = QStringLiteral("监考表");
    // Class data the class-data window holds unsaved are not read over from the file.
    if (gClassesWithDataCount < gTotalClassCount && !windows::classDataWindowHoldsUnsavedChanges())
        LoadClassData();
    // The window can be null, so the tip below tests it. The class count is compared again after
    // the loading above: with 28 of 30 classes filled the tip appears, with 30 of 30 it does not.
    QWidget* window = w.showInvigilationWindow();
    // Without every class's teachers the invigilation cannot prefer or avoid them; the tip says so,
    // beside the window at the right edge of the screen.
    if (gClassesWithDataCount < gTotalClassCount && window)
        windows::showTip(15, kClassDataMissingTip, gScreenWidth - 4800,
            windows::pixelsToTwips(window->frameGeometry().y()), 0, 0);
}

void FrmPkb::MnuJf_Click()
{
    // Scores work without a scheduling file, so only the registration is tested, and the mode
    // stays as it was when the window is absent.
    if (const auto& show = windows::mainMenuWindows().showScoreWindow) {
        gOperationMode = QStringLiteral("计分");
        show();
    }
}

void FrmPkb::MnuFb_Click()
{
    if (const auto& show = windows::mainMenuWindows().showPlacementWindow) {
        // The notice that this is a trial function comes before the mode change and the window.
        ShowInfo(QStringLiteral("本功能为试用功能。"));
        gOperationMode = QStringLiteral("分班");
        show();
    }
}

void FrmPkb::MnuGykvra_Click()
{
    FrmGykvra& about = platform::Forms::get<FrmGykvra>();
    // The window flags are passed on because setParent without them would turn the form into a
    // child widget inside the main window. Qt also hides a widget when its parent changes, so this
    // has to come before show.
    about.setParent(this, about.windowFlags());
    platform::Forms::show<FrmGykvra>(true);
}

// ---- Help ---------------------------------------------------------------------------------------------

void FrmPkb::Mnusysms_Click()
{
    windows::showManualPage(QStringLiteral("index.html"));
}

void FrmPkb::MnuWtjd_Click()
{
    // Borrows the tip window FrmXd for the answers. The commands for new files unload that form,
    // so starting one of them closes the answers too.
    FrmXd& tip = platform::Forms::get<FrmXd>();
    tip.setWindowTitle(QStringLiteral("常见问题解答"));
    tip.LblTs->setText(questionsAndAnswers());
    // The answers open beside the main window: a frame at x 100 with width 800 puts their left
    // edge at pixel 900, converted to twips for ShowWizard.
    const QRect frame = frameGeometry();
    ShowWizard(
        windows::pixelsToTwips(frame.x() + frame.width()), windows::pixelsToTwips(frame.y()), 4000, 7000);
    // The answers are no tip that could be switched off.
    tip.ChkTsbxs->setVisible(false);
}

void FrmPkb::MnuZyglq_Click()
{
    // Finding no program is passed over silently, since the same search keeps the entry greyed. An
    // error appears only when a program was found but did not start.
    if (const auto program = shell::fileManagerProgram(dataRoot()))
        if (!shell::startDesktopProgram(*program))
            ShowError(QStringLiteral("　　文件管理器没有能够启动。"));
}

void FrmPkb::MnuBjxtxx_Click()
{
    // Follows the same pattern as the file manager: silent when nothing is found, an error when
    // the start fails.
    if (const auto program = shell::systemInformationProgram())
        if (!shell::startDesktopProgram(*program))
            ShowError(QStringLiteral("　　本机系统信息程序没有能够启动。"));
}
