// The scheduling-file dialog: its controls, the set-up of each mode at load, and the commit at unload.
#include "shell/gui/FrmXjdkwj.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Clock.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "shell/FileCommit.h"
#include "shell/FileHistory.h"
#include "shell/SchedulingFiles.h"
#include "shell/gui/FileLists.h"
#include "shell/gui/FileWindows.h"
#include "shell/gui/FrmPkb.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/Menus.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Module1;

namespace shell {
// Returns the one set of hooks the program shares. The object is built on the first call, so a
// module can fill in its hook at any time, whatever the start-up order. A hook nobody has filled
// in is an empty std::function, which buttonAvailable tests for.
FileDialogHooks& fileDialogHooks()
{
    static FileDialogHooks hooks;
    return hooks;
}

// The main menu reaches the dialog only through this callback. The dialog lays itself out for
// gOperationMode while it is being constructed, so the mode has to be set before the callback
// runs.
void registerFileDialog()
{
    windows::mainMenuWindows().showFileDialog = [](const QString& hint) {
        FrmXjdkwj& dialog = platform::Forms::show<FrmXjdkwj>();
        // The hint is written after the load, so it replaces the Label3 text that saving as and
        // importing set for themselves. An empty hint leaves that text alone.
        if (!hint.isEmpty())
            dialog.Label3->setText(hint);
    };
}
} // namespace shell

namespace {

const QString kWindowNameFrmXjdkwj = QStringLiteral("新建打开排课文件窗体");

// The colours are written 0xBBGGRR, with red in the lowest byte, so 0x8080FF is a light red and
// not a light blue.
constexpr int kLightGreen = 0xC0FFC0;
constexpr int kLightGrey = 0xE0E0E0;
constexpr int kLightRed = 0x8080FF;

const QString kFilesShownText = QStringLiteral("下框显示的是左边被选文件夹里已有的排课文件");
const QString kChooseOneText = QStringLiteral(
    "　　下框显示的是左边被选文件夹里已有的排课文件，选择其中的一个，用鼠标左键单击，使它进入上框。");

// The buttons: key (the caption without blanks), caption, tip.
const windows::ButtonDef kButtonsFrmXjdkwj[7] = {
    { u"下步", u"下步 ", u"新建或打开排课文件后进入编辑教师姓名界面" },
    { u"排课调课", u"排课调课 ", u"新建或打开排课文件后直接进入排课调课界面" },
    { u"打印导出", u"打印导出", u"新建或打开排课文件后直接进入打印导出界面" },
    { u"主菜单", u"主菜单  ", u"新建或打开排课文件后直接进入主菜单" },
    { u"帮助", u" 帮 助 ", u"使用说明" },
    { u"取消", u" 取消 ", u"取消文件操作，回主菜单" },
    { u"退出", u" 退出 ", u"退出Kelvora" },
};

// Takes the bytes out from the lowest up: for 0x8080FF red is 0xFF = 255, green is 0x80 = 128 and
// blue is 0x80 = 128.
QColor colourOfFrmXjdkwj(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QString versionHead()
{
    return gVersionEditionText.left(5);
}

// The blanks at the end of the school's short name are trimmed, so that one blank stands between
// it and the tail.
QString dialogCaption(const QString& tail)
{
    return QStringLiteral("Kelvora") + gVersionText + QStringLiteral("版 ")
        + platform::TrimRight(gSchoolShortName) + QLatin1Char(' ') + tail;
}

} // namespace

// The build and load steps are handed to constructWindow as callbacks. Form_Load writes to the
// controls from its first lines, so it depends on buildControls having created them.
FrmXjdkwj::FrmXjdkwj()
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
        | Qt::WindowMinimizeButtonHint);
    windows::constructWindow(
        this, kWindowNameFrmXjdkwj, 10.5, [this] { buildControls(); }, [this] { Form_Load(); });
    // The flag starts as true and is cleared only here, so names and lists set during the load
    // change while it still says "loading".
    mLoading = false;
}

FrmXjdkwj::~FrmXjdkwj()
{
    // However the dialog goes (closed, or dropped at the end of the program), the upgrade mode ends with it.
    gUpgradeInProgress = 0;
}

// Creates the controls, then lays them out, and connects the lists, boxes and push buttons last,
// so that nothing set during the building reaches a handler that uses a control not yet created.
// The controls have this window as an ancestor, and Qt deletes them with it.
void FrmXjdkwj::buildControls()
{
    const windows::Guard guard(this, kWindowNameFrmXjdkwj);
    Toolbar1 = new QToolBar(this);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Toolbar1->setMovable(false);
    Toolbar1->setStyleSheet(QStringLiteral(
        "QToolButton { padding: 3px 8px; border: 1px solid #a0a0a0; border-radius: 2px; margin-right: 2px; }"
        "QToolButton:hover { border-color: #5a7fb0; background: #e4ecf7; }"
        "QToolButton:disabled { color: #a0a0a0; }"));
    // Clicks are told apart by key and not by caption, because the set-up methods change captions:
    // button 4 reads "保存" when saving as, but its key is still "主菜单".
    const QList<QAction*> toolbarButtons = windows::addToolbarButtons(
        Toolbar1, kButtonsFrmXjdkwj, guard, [this](const QString& key) { Toolbar1_ButtonClick(key); });
    // The buttons count from 1 while the returned list counts from 0, so button 1 is entry 0 and
    // slot 0 of mButtons stays null. mOn has to be set before applyButton, which reads it.
    for (int i = 1; i <= 7; ++i) {
        mButtons[i] = toolbarButtons[i - 1];
        mOn[i] = true;
        applyButton(i);
    }

    auto label = [this](const QString& text, bool wrap = false) {
        auto* l = new QLabel(text, this);
        l->setWordWrap(wrap);
        return l;
    };
    LblDrrq = label({});
    Label4 = label({});
    Label4->setFont(windows::windowFont(QStringLiteral("黑体"), 18, true));
    Label4->setStyleSheet(QStringLiteral("color: red;"));
    Label4->setAlignment(Qt::AlignCenter);
    Label3 = label({}, true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setStyleSheet(QStringLiteral("color: #000080;"));

    Label6[0] = label(QStringLiteral("在下框选择已经保存有排课文件的盘和文件夹，用鼠标左键双击。"), true);
    Label6[2] = label(QStringLiteral("双击！"));
    Label6[2]->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    Label2 = label(QStringLiteral("注意：是双击！"));
    Label2->setStyleSheet(QStringLiteral("color: red;"));
    Drive1 = new shell::DriveList(this);
    // The drive box takes the width the folder side gives it: a long volume name (a mount point deep in a
    // folder) is cut in the box, not widening the window beyond the screen; its list shows it whole.
    Drive1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Drive1->setMinimumContentsLength(12);
    DirMl = new shell::FolderList(this);

    Label1 = label(QStringLiteral("排课文件名："));
    TxtWjm = new QLineEdit(this);
    Label10 = label(QStringLiteral(".dat"));
    Label6[1] = label(kFilesShownText, true);
    // setHintColour changes only the palette's Window colour, and a label paints that only when it
    // fills its own background. Without this line the grey and red hints would not show.
    Label6[1]->setAutoFillBackground(true);
    File1 = new shell::SchedulingFileList(this);
    File1->setStyleSheet(QStringLiteral("QListWidget { background: #FFFFC0; }"));
    FraHbxm = new QGroupBox(QStringLiteral("合并项目"), this);
    // Both radio buttons have the group box as parent, which makes Qt treat them as exclusive:
    // checking one unchecks the other.
    OptHbxm[0] = new QRadioButton(QStringLiteral("星期"), FraHbxm);
    OptHbxm[1] = new QRadioButton(QStringLiteral("节次"), FraHbxm);
    auto* merge = new QHBoxLayout(FraHbxm);
    merge->addWidget(OptHbxm[0]);
    merge->addWidget(OptHbxm[1]);
    FraHbxm->hide();
    CmdHdscwjj = new QPushButton(QStringLiteral("回到上次操作的文件夹"), this);
    // Hidden at first; the set-ups for opening, saving as, importing, upgrading and comparing show
    // it, while creating and merging leave it hidden.
    CmdHdscwjj->hide();
    CmdHybf = new QPushButton(QStringLiteral("还原教师姓名备份文件"), this);
    CmdSckbfwjj = new QPushButton(QStringLiteral("删除空的备份文件夹"), this);
    CmdSckbfwjj->hide();
    // The folder list enables the removal of an empty backup folder.
    CmdSckbfwjj->setEnabled(false);
    LblCzwjlj
        = label(QStringLiteral("　　查找排课数据文件的位置的方法：1、按右边的“回到上次操作的文件夹”按钮；2、"
                               "查看下面的“新建打开排课文件"
                               "历史记录；3、看个人文件夹里的文件“Kelvora上次打开的排课文件路径和文件名”；4、"
                               "用文件管理器的搜索功能搜索"
                               "“_Rm.txt”；5、《Kelvora》的每个模块界面的最上一行有排课数据文件的路径。"),
            true);
    LblCzwjlj->setStyleSheet(QStringLiteral("color: #404040;"));

    Label6[3]
        = label(QStringLiteral("以下是新建或打开排课文件的历史记录（最多9999条），双击记录就进文件夹框和"
                               "文件名框（本操作不是供还原用）。"),
            true);
    LstLsjl = new QListWidget(this);
    // Several records can be marked at once with Ctrl or Shift.
    LstLsjl->setSelectionMode(QAbstractItemView::ExtendedSelection);
    CmdSclsjl = new QPushButton(QStringLiteral("删除被选历史记录(不是删除排课文件)"), this);
    CmdQklsjl = new QPushButton(QStringLiteral("清空全部历史记录(不是删除排课文件)"), this);
    ChkBjl = new QCheckBox(QStringLiteral("如果排课文件名和上次新建或打开的文件名相同则不记录"), this);

    // Layout: toolbar; date, heading and hint; folder side and file side; the history at the bottom.
    auto* top = new QGridLayout;
    top->addWidget(LblDrrq, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    top->addWidget(Label4, 0, 1);
    top->addWidget(Label3, 0, 2);
    top->setColumnStretch(1, 1);
    // Label3 wraps its text, so with a fixed width a long hint grows downwards and does not widen
    // the window.
    Label3->setFixedWidth(windows::twipsToPixels(5200));
    Label3->setMinimumHeight(windows::twipsToPixels(600));

    auto* left = new QVBoxLayout;
    auto* hint = new QHBoxLayout;
    hint->addWidget(Label6[0], 1);
    hint->addWidget(Label6[2]);
    left->addLayout(hint);
    left->addWidget(Label2);
    left->addWidget(Drive1);
    left->addWidget(DirMl, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(Label1);
    auto* name = new QHBoxLayout;
    name->addWidget(TxtWjm, 1);
    name->addWidget(Label10);
    right->addLayout(name);
    right->addWidget(Label6[1]);
    right->addWidget(File1, 1);
    right->addWidget(FraHbxm);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CmdHdscwjj);
    buttons->addWidget(CmdHybf);
    buttons->addWidget(CmdSckbfwjj);
    buttons->addStretch();
    right->addLayout(buttons);
    right->addWidget(LblCzwjlj);

    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 1);
    middle->addLayout(right, 1);

    auto* history = new QHBoxLayout;
    history->addWidget(CmdSclsjl);
    history->addWidget(CmdQklsjl);
    history->addWidget(ChkBjl);
    history->addStretch();

    auto* layout = new QVBoxLayout(this);
    // As the layout's menu bar, the toolbar sits along the top edge, outside the layout's margins.
    layout->setMenuBar(Toolbar1);
    layout->addLayout(top);
    // With stretch 3 here and 1 for the history list, the folder and file lists get three quarters
    // of the spare height.
    layout->addLayout(middle, 3);
    layout->addWidget(Label6[3]);
    layout->addWidget(LstLsjl, 1);
    layout->addLayout(history);
    resize(windows::twipsToPixels(14400), windows::twipsToPixels(10200));

    // Events.
    // The file lists raise their events inside their own guards, which report with this window's name.
    Drive1->Change = [this] { Drive1_Change(); };
    DirMl->Change = [this] { DirMl_Change(); };
    File1->Click = [this] { File1_Click(); };
    File1->DblClick = [this] { File1_DblClick(); };
    guard.onChange(TxtWjm, &FrmXjdkwj::TxtWjm_Change);
    // The index is captured by value, as the loop variable is gone by the time a button is
    // clicked.
    for (int i = 0; i < 2; ++i)
        guard.onClick(OptHbxm[i], [this, i] { OptHbxm_Click(i); });
    guard.connect(LstLsjl, &QListWidget::itemDoubleClicked, &FrmXjdkwj::LstLsjl_DblClick);
    guard.connect(CmdSclsjl, &QPushButton::clicked, &FrmXjdkwj::CmdSclsjl_Click);
    guard.connect(CmdQklsjl, &QPushButton::clicked, &FrmXjdkwj::CmdQklsjl_Click);
    guard.onClick(ChkBjl, &FrmXjdkwj::ChkBjl_Click);
    guard.connect(CmdHdscwjj, &QPushButton::clicked, &FrmXjdkwj::CmdHdscwjj_Click);
    guard.connect(CmdHybf, &QPushButton::clicked, &FrmXjdkwj::CmdHybf_Click);
    guard.connect(CmdSckbfwjj, &QPushButton::clicked, &FrmXjdkwj::CmdSckbfwjj_Click);
}

// ---- Toolbar buttons -----------------------------------------------------------------------------------

QAction* FrmXjdkwj::Toolbar1Button(int index) const
{
    // Slot 0 is unused, so 0 counts as out of range and gives null like 8 does.
    return index >= 1 && index <= 7 ? mButtons[index] : nullptr;
}

// Compares with the key stored in the action's data, so a search still works after a set-up has
// changed the caption. An unknown key gives null.
QAction* FrmXjdkwj::Toolbar1Button(const QString& key) const
{
    for (int i = 1; i <= 7; ++i)
        if (mButtons[i]->data().toString() == key)
            return mButtons[i];
    return nullptr;
}

// Stores what the dialog's rules want and leaves the final state to applyButton. Switching button
// 2 on while enterSchedulingWindow is empty therefore records true in mOn but leaves the button
// disabled. A number outside 1 to 7 is ignored.
void FrmXjdkwj::setButtonOn(int index, bool on)
{
    if (index < 1 || index > 7)
        return;
    mOn[index] = on;
    applyButton(index);
}

// Tells whether the window behind a button can be reached at this moment. The answer is not
// stored: a hook filled in later shows on the toolbar only when applyButton next runs for that
// button.
bool FrmXjdkwj::buttonAvailable(int index) const
{
    const shell::FileDialogHooks& hooks = shell::fileDialogHooks();
    if (index == 2)
        return bool(hooks.enterSchedulingWindow);
    // Printing needs the scheduling window's hook as well as its own.
    if (index == 3)
        return bool(hooks.enterSchedulingWindow) && bool(hooks.showPrintWindow);
    // "下步" depends on a hook only when merging or comparing, whose result goes to the
    // print-and-export window. The mode is read at each call, so the first pass in buildControls
    // already goes by the mode the caller set.
    if (index == 1 && (gOperationMode == u"合并正课补课课表" || gOperationMode == u"比较课表"))
        return bool(hooks.showTimetableResult);
    return true;
}

void FrmXjdkwj::applyButton(int index)
{
    // The only place in this file that enables or disables a toolbar button, so neither the
    // dialog's rule nor a missing hook can be overridden by the other.
    mButtons[index]->setEnabled(mOn[index] && buttonAvailable(index));
}

// ---- Colours ---------------------------------------------------------------------------------------------

void FrmXjdkwj::setHintColour(QLabel* label, int bgr)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, colourOfFrmXjdkwj(bgr));
    label->setPalette(pal);
    // Keeps the colour as its original number too, so that it can be read back without repacking
    // the palette's colour.
    label->setProperty("bgr", bgr);
}

void FrmXjdkwj::setNameBoxColour(int bgr)
{
    // QColor::name() gives the style sheet the usual red-first form: 0xC0FFC0 becomes "#c0ffc0",
    // and 0x8080FF would become "#ff8080".
    TxtWjm->setStyleSheet(QStringLiteral("QLineEdit { background: %1; }").arg(colourOfFrmXjdkwj(bgr).name()));
    TxtWjm->setProperty("bgr", bgr);
}

void FrmXjdkwj::setNameBoxWindowBackground()
{
    // An empty style sheet gives the box its ordinary background back. The -1 marks "no colour
    // set", as none of the 0xBBGGRR numbers is negative.
    TxtWjm->setStyleSheet({});
    TxtWjm->setProperty("bgr", -1);
}

// ---- Load ------------------------------------------------------------------------------------------------

void FrmXjdkwj::Form_Load()
{
    // 1. The first removable volume (the system volume never counts).
    mRemovableDrive.clear();
    for (const shell::Volume& v : Drive1->volumes())
        if (v.removable && v.root != QLatin1String("/")) {
            mRemovableDrive = v.root;
            break;
        }
    helpTopic = 3190;
    const QDate today = platform::today();
    // Qt counts Monday as 1 up to Sunday as 7. The remainder turns Sunday into 0 and leaves the
    // rest alone, so Wednesday stays 3; Sunday then gets "日" here instead of a numeral.
    const int weekday = today.dayOfWeek() % 7; // Sunday 0
    LblDrrq->setText(QStringLiteral("今天是") + DateText(today) + QStringLiteral("星期")
        + (weekday == 0 ? QStringLiteral("日") : gDayNumerals(weekday)));
    // The names are read again for the file chosen now. Merging and saving as keep the open file, and so
    // does a comparison: the other timetable is read into a table of its own, and the scheduling window
    // that asked for it goes on with the school's own teachers. An import or an upgrade reads the open
    // file's names when it commits (after a fresh start of the model): until then, and after a cancel,
    // the open file and its windows keep them. With a school open its names stay counted while the dialog
    // is open and after a cancel, as every commit that takes another file empties the school's data itself.
    mOwnMode = gOperationMode == u"姓名" ? QStringLiteral("打开") : gOperationMode;
    // Remembered now because gOperationMode may hold "取消" by the time closeEvent has to know that
    // a comparison was asked for.
    mComparing = gOperationMode == u"比较课表";
    mComparisonShown = false;
    if (gOperationMode != u"合并正课补课课表" && gOperationMode != u"另存" && !mComparing
        && gOperationMode != u"导入" && gOperationMode != u"升级" && gFileBaseName.isEmpty())
        gTeacherCount = 0;
    CmdSckbfwjj->setVisible(gInterfaceLevel == 1);
    if (gOperationMode == u"升级")
        gUpgradeInProgress = 1;
    // With user events off the mode's set-up and the history are skipped, but the date, mOwnMode
    // and the comparison flags above are already set, and Form_Unload and closeEvent rely on them.
    if (!gUserEventsEnabled)
        return;

    bool setUpWhole = true;
    try {
        // This is a reference, so it follows when setUpOpenMode rewrites "姓名" to "打开". That does
        // no harm: the branch has been chosen by then and no later test runs.
        const QString& mode = gOperationMode;
        if (shell::isNewMode(mode))
            setUpNewMode();
        else if (mode == u"打开" || mode == u"姓名")
            setUpOpenMode();
        else if (mode == u"另存")
            setUpSaveAsMode();
        else if (mode == u"导入" || mode == u"升级")
            setUpImportMode();
        else if (mode == u"合并正课补课课表")
            setUpMergeMode();
        else if (mode == u"比较课表")
            setUpCompareMode();
    } catch (const platform::RuntimeError&) {
        // An unreachable folder or drive: the set-up stops here, and the history stays empty.
        setUpWhole = false;
        // fillHistory would set this button by the number of records, but it is skipped after a
        // failure, so the button is switched off here.
        CmdQklsjl->setEnabled(false);
    }
    if (setUpWhole) {
        Label3->setVisible(gInterfaceLevel != 0);
        {
            // Signals are blocked so that showing the stored setting is not taken for a change
            // made by the user.
            const QSignalBlocker quiet(ChkBjl);
            ChkBjl->setChecked(gHistorySkipRepeat != 0);
        }
        fillHistory();
    }
    // Runs even when the set-up stopped early. Without an existing file to open the name box
    // starts empty, except when saving as, where setUpSaveAsMode has just proposed a name that
    // must stay.
    if (gOpenExistingFile)
        File1->show();
    else if (gOperationMode != u"另存")
        setName({});
}

// Serves the ordinary and the automatic ways of creating a file. The name is typed, so the box is
// enabled and green, and button 4 is off.
void FrmXjdkwj::setUpNewMode()
{
    Label4->setText(versionHead() + QStringLiteral("版新建排课文件"));
    setButtonOn(4, false);
    setWindowTitle(dialogCaption(gOperationMode + QStringLiteral("排课文件")));
    Label10->setText(QStringLiteral(".dat"));
    LblCzwjlj->hide();
    Label6[1]->setText(kFilesShownText);
    setHintColour(Label6[1], kLightGrey);
    if (gOperationMode == u"常规新建")
        Label6[0]->setText(
            QStringLiteral("在下框选择用于保存您新建的排课文件的盘和文件夹，用鼠标左键双击。"));
    // An automatic new file goes into gAutoNewFolder. The lists are moved there and the hints
    // about choosing a folder are hidden.
    if (gOperationMode.startsWith(QStringLiteral("自动新建"))) {
        Label6[0]->hide();
        Label2->hide();
        Label6[2]->hide();
        Drive1->setDrive(gAutoNewFolder);
        DirMl->setPath(gAutoNewFolder);
        Label10->hide();
        Label6[1]->hide();
    }
    mButtons[1]->setText(QStringLiteral(" 下步 "));
    FraHbxm->hide();
    CmdHybf->hide();
    setNameBoxColour(kLightGreen);
    TxtWjm->setEnabled(true);
    Label1->setText(QStringLiteral("请在下框输入您要新建的排课文件名："));
}

// Proposes the last used file when its folder still exists, or else the only file in the folder
// shown. The name box is disabled: the name comes from the lists and not from typing.
void FrmXjdkwj::setUpOpenMode()
{
    // "姓名" opens a file like "打开" but without a heading. The global is rewritten so that later
    // code meets one mode only; Form_Load has already put "打开" into mOwnMode.
    if (gOperationMode == u"姓名") {
        gOperationMode = QStringLiteral("打开");
        Label4->clear();
    } else {
        Label4->setText(versionHead() + QStringLiteral("版打开已建立的排课文件"));
    }
    TxtWjm->setEnabled(false);
    Hdscdkdwjjwj();
    CmdHdscwjj->show();
    setWindowTitle(dialogCaption(QStringLiteral("打开排课文件")));
    // The last folder may have been deleted or its volume removed. Then the lists stay where they
    // are and button 4 is not touched.
    if (!mLastFolder.isEmpty() && QFileInfo(mLastFolder).isDir()) {
        Drive1->setDrive(mLastFolder);
        DirMl->setPath(mLastFolder);
        // The list's entries carry the ".dat" ending and the name box does not, so it is added for
        // the search. A negative row means the file is no longer in the folder.
        const int row = File1->rowOf(TxtWjm->text() + QStringLiteral(".dat"));
        if (row >= 0)
            File1->setListIndex(row);
        if (!TxtWjm->text().isEmpty())
            setNameBoxWindowBackground();
        // The main menu can be entered directly only when the file's "_Rm.txt" is there: for
        // folder "/a/" and name "b" the test looks for "/a/b_Rm.txt".
        setButtonOn(4,
            QFile::exists(
                shell::withTrailingSlash(mLastFolder) + TxtWjm->text() + QStringLiteral("_Rm.txt")));
    }
    if (File1->ListCount() == 0) {
        setHintColour(Label6[1], kLightRed);
    } else if (File1->ListCount() == 1) {
        setHintColour(Label6[1], kLightGrey);
        File1->setListIndex(0);
        // Cuts off the four characters of ".dat": "abc.dat" goes into the box as "abc".
        setName(File1->List(0).chopped(4));
    } else {
        setHintColour(Label6[1], kLightGrey);
    }
    // Has to come after the steps above, which may still change the name box, so that the proposed
    // name is the one recorded.
    gOpenDialogFileName = TxtWjm->text();
    mButtons[1]->setText(QStringLiteral(" 下步 "));
    FraHbxm->hide();
    Label10->setText(QStringLiteral(".dat"));
    LblCzwjlj->show();
    Label6[0]->setText(QStringLiteral("在下框选择已经保存有排课文件的盘和文件夹，用鼠标左键双击。"));
    Label6[1]->setText(kChooseOneText);
    Label6[1]->show();
    Label1->setText(QStringLiteral("需要打开的排课文件名："));
}

// Offers a name made from the last file's, which the user may change, and turns the toolbar into a
// single save command beside "退出".
void FrmXjdkwj::setUpSaveAsMode()
{
    Label4->setText(versionHead() + QStringLiteral("版另存排课文件"));
    Hdscdkdwjjwj();
    CmdHdscwjj->show();
    // For a last file "abc" the proposal is "abc_另存" followed by the current time. Without a last
    // file the box is left as it is.
    if (!mLastFileName.isEmpty())
        setName(mLastFileName + QStringLiteral("_另存") + NowText());
    setWindowTitle(dialogCaption(gOperationMode + QStringLiteral("排课文件")));
    for (int i : { 1, 2, 3, 5, 6 })
        mButtons[i]->setVisible(false);
    // Only the caption and tip change; a click still arrives in Toolbar1_ButtonClick with the key
    // "主菜单".
    mButtons[4]->setText(QStringLiteral(" 保存 "));
    mButtons[4]->setToolTip(QStringLiteral("保存备份文件"));
    Label1->setText(QStringLiteral("另存排课文件名："));
    Label6[0]->setText(QStringLiteral("在下框选择另存的排课文件所在的盘和文件夹，用鼠标左键双击。"));
    Label6[2]->show();
    Label6[1]->setText(kFilesShownText);
    setHintColour(Label6[1], kLightGrey);
    LblCzwjlj->hide();
    Label3->setText(QStringLiteral("　　输入作为备份的另存排课文件名，再按“保存”按钮。"));
    Label3->setFont(windows::windowFont(QStringLiteral("宋体"), 18));
    // Read back from the box, so it is what the box really holds. Form_Unload replaces it if the
    // commit returns another base name.
    mSaveAsName = TxtWjm->text();
    CmdHybf->hide();
    setNameBoxColour(kLightGreen);
    TxtWjm->setEnabled(true);
}

// Serves both importing and upgrading, as each writes its result to a new file. An upgrade gets no
// heading here, so Label4 stays empty.
void FrmXjdkwj::setUpImportMode()
{
    const bool upgrade = gOperationMode == u"升级";
    if (!upgrade)
        Label4->setText(versionHead() + QStringLiteral("版导入排课文件"));
    Hdscdkdwjjwj();
    CmdHdscwjj->show();
    setWindowTitle(dialogCaption(gOperationMode + QStringLiteral("排课文件")));
    Label1->setText(upgrade ? QStringLiteral("新学年的新的排课文件名") : QStringLiteral("新的排课文件名"));
    // Built from Label1's text, so Label1 has to be set first.
    Label3->setText(QStringLiteral("　　请输入") + Label1->text() + QStringLiteral("，然后按“下步”按钮。"));
    Label3->setFont(windows::windowFont(QStringLiteral("宋体"), 18));
    Label6[0]->setText(QStringLiteral("在下框选择") + gOperationMode
        + (upgrade ? QStringLiteral("生成的新排课文件放置的盘和文件夹，用鼠标左键双击。")
                   : QStringLiteral("生成的新排课文件所在的盘和文件夹，用鼠标左键双击。")));
    Label6[1]->setText(QStringLiteral("下框显示的是左边被选文件夹里已有的排课文件。"));
    setHintColour(Label6[1], kLightGrey);
    // The new file needs a name of its own, so whatever the return to the last used file left in
    // the box is cleared.
    setName({});
    mButtons[1]->setToolTip(QStringLiteral("产生新文件"));
    mButtons[4]->setToolTip(QStringLiteral("进入主菜单"));
    // Only "取消" and "退出" stay on, as there is no name yet to go on with.
    for (int i = 1; i <= 5; ++i)
        setButtonOn(i, false);
    LblCzwjlj->hide();
    CmdHybf->hide();
    if (upgrade) {
        mButtons[1]->setText(QStringLiteral(" 下步 "));
        FraHbxm->hide();
    }
    // Both modes ask for a new name: the box may be typed into.
    setNameBoxColour(kLightGreen);
    TxtWjm->setEnabled(true);
}

// The second file is picked from the list, so the name box is disabled and "下步" starts switched
// off. Unlike the comparison, this set-up does not go back to the last used folder.
void FrmXjdkwj::setUpMergeMode()
{
    // The print-and-export window has asked whether to merge before it opened this dialog: asked again
    // here, the user would answer the same question twice.
    mButtons[1]->setToolTip(QStringLiteral("合并正课补课"));
    mButtons[1]->setText(QStringLiteral(" 下步 "));
    setButtonOn(1, false);
    mButtons[7]->setToolTip(QStringLiteral("取消合并课表状态，回到“打印导出”模块"));
    Label6[0]->setText(
        QStringLiteral("在下框选择用于合并的另一个排课文件所在的盘和文件夹，用鼠标左键双击。"));
    Label6[1]->setText(kChooseOneText);
    setHintColour(Label6[1], kLightGrey);
    Label10->setText(QStringLiteral(".dat"));
    Label1->setText(QStringLiteral("合并课表文件名："));
    LblCzwjlj->hide();
    FraHbxm->hide();
    TxtWjm->setEnabled(false);
}

void FrmXjdkwj::setUpCompareMode()
{
    // Replaces the topic that Form_Load has set for the other modes.
    helpTopic = 1290;
    setButtonOn(1, false);
    Hdscdkdwjjwj();
    CmdHdscwjj->show();
    // The last file is offered only if the folder shown has files; its row is selected only if it
    // is among them.
    if (File1->ListCount() > 0) {
        setName(mLastFileName);
        const int row = File1->rowOf(mLastFileName + QStringLiteral(".dat"));
        if (row >= 0)
            File1->setListIndex(row);
    }
    setWindowTitle(dialogCaption(QStringLiteral("比较课表文件")));
    mButtons[1]->setToolTip(QStringLiteral("比较课表"));
    mButtons[1]->setText(QStringLiteral(" 下步 "));
    // Switched off once more after the name and the row were set, so the button ends up off
    // whatever the handlers they raise have done.
    setButtonOn(1, false);
    mButtons[7]->setToolTip(QStringLiteral("取消比较课表状态，回到“排课调课”模块"));
    Label6[0]->setText(
        QStringLiteral("在下框选择用于比较的另一个排课文件所在的盘和文件夹，用鼠标左键双击。"));
    Label6[1]->setText(QStringLiteral("　　下框显示的是左边被选备份文件夹里已有的备份排课文件，选择其中的一个"
                                      "，用鼠标左键单击，使它进入上框。"));
    setHintColour(Label6[1], kLightGrey);
    Label10->setText(QStringLiteral(".dat"));
    Label1->setText(QStringLiteral("比较课表文件名："));
    FraHbxm->hide();
    TxtWjm->setEnabled(false);
}

// Reads the records afresh and replaces the whole list. The order of the entries matters:
// Form_Unload takes the first row as the newest record.
void FrmXjdkwj::fillHistory()
{
    const QStringList records = shell::readHistory();
    CmdQklsjl->setEnabled(!records.isEmpty());
    LstLsjl->clear();
    LstLsjl->addItems(shell::historyListEntries(records));
}

// ---- Unload ----------------------------------------------------------------------------------------------

QString FrmXjdkwj::chosenFolder() const
{
    return shell::withTrailingSlash(DirMl->path());
}

void FrmXjdkwj::closeEvent(QCloseEvent* event)
{
    // Starts as true so that an error does not trap the user: if Form_Unload throws, the
    // assignment is never made, and once runHandler returns the window closes.
    bool closed = true;
    windows::runHandler(kWindowNameFrmXjdkwj, [this, &closed] { closed = Form_Unload(); });
    // Returns before the comparison's mode is restored, because the dialog is still open and still
    // working in that mode.
    if (!closed) {
        event->ignore();
        return;
    }
    // A comparison given up (cancelled, refused or closed): the scheduling window is in its viewing state
    // again, not in "比较课表" or "取消".
    if (mComparing && !mComparisonShown)
        gOperationMode = QStringLiteral("查班");
    event->accept();
}

// If the dialog was opened for "导入" and another window has since set "打开", the mode goes back to
// "导入". A "取消" is kept, or the cancelled operation would be carried out after all.
void FrmXjdkwj::takeOwnMode()
{
    if (gOperationMode != u"取消")
        gOperationMode = mOwnMode;
}

// Gathers the choice from the controls, lets the open file's windows close, and then commits.
// False means the dialog must stay open: a window refused to close, or the commit refused the
// choice.
bool FrmXjdkwj::Form_Unload()
{
    // A second close after the commit passes straight through, so the choice is not committed
    // twice.
    if (mCommitted)
        return true;
    // Must come before the choice is filled in, which copies gOperationMode.
    takeOwnMode();
    shell::FileChoice choice;
    choice.mode = gOperationMode;
    choice.folder = DirMl->path();
    choice.typedName = TxtWjm->text();
    choice.newestHistoryRecord
        = LstLsjl->count() > 0 ? shell::historyEntryRecord(LstLsjl->item(0)->text()) : QString();
    choice.skipRepeat = ChkBjl->isChecked();
    // The windows of the file open until now go first (asking about their unsaved changes); the
    // teacher-names window this dialog showed for the new file stays.
    if (shell::changesOpenFile(choice) && !shell::closeWindowsOfOpenFile(windowsShownForTheFile()))
        return false;
    // Read before the commit, so that the test after a refusal does not depend on the mode the
    // commit leaves behind.
    const bool upgrading = gOperationMode == u"升级";
    shell::CommitResult result;
    try {
        result = shell::commitFileChoice(choice);
    } catch (...) {
        // A commit that throws counts as finished: the upgrade mode ends and the next close does
        // not try it again. The error goes on to closeEvent's runHandler or another caller.
        gUpgradeInProgress = 0;
        mCommitted = true;
        throw;
    }
    if (result.refused) {
        // The dialog stays open for another choice; the upgrade mode stays on while it does.
        if (upgrading)
            gUpgradeInProgress = 1;
        return false;
    }
    mHistoryAction = result.historyAction;
    // An empty base name means the commit has none to report, and the name proposed at load stays.
    if (!result.saveAsBase.isEmpty())
        mSaveAsName = result.saveAsBase;
    gUpgradeInProgress = 0;
    mCommitted = true;
    // Saving as keeps the open file, so the main window's caption changes only for the other
    // modes, and only if that window is loaded.
    if (result.committed && gOperationMode != u"另存")
        if (FrmPkb* main = platform::Forms::find<FrmPkb>())
            main->setWindowTitle(shell::mainWindowCaptionForOpenFile());
    return true;
}
