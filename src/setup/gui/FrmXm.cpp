// The teacher list window: its controls, its load, the two layouts, the menus and toolbars, the save
// command, leaving and closing.
#include "setup/gui/FrmXm.h"

#include "core/Backups.h"
#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/PartialReads.h"
#include "core/TeacherNamesFile.h"
#include "platform/VbString.h"
#include "platform/gui/Colors.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"
#include "platform/gui/TypedText.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/TypedLimit.h"
#include "shell/gui/FrmPkb.h"
#include "windows/InterfaceLevel.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/GuardedCallback.h"
#include "windows/gui/Manual.h"
#include "windows/gui/Menus.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Module1;
using setup::teacherListState;

namespace {

// Passed to constructWindow, to the guards of the three build steps and to runHandler, so
// building, signal handling and unloading all go under the same window name.
const QString kWindowNameFrmXm = QStringLiteral("教师姓名模块");
// Blue-green-red order, as setBackColor expects: 65535 is 0x00FFFF, so blue 0, green 255, red 255,
// which is yellow.
constexpr int kYellowFrmXm = 65535;

// Word wrap lets the long notes fold to the width of the right-hand column instead of forcing the
// window wider. The parent owns the label.
QLabel* wrappedLabel(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

} // namespace

// ---- Building -------------------------------------------------------------------------------------------

FrmXm::FrmXm()
    : mLevel([this](bool advanced) { applyLayout(advanced); },
        [this](const QString& caption) { MnuJm->setText(caption + QStringLiteral("(&Y)")); })
{
    // The order in the first callback matters: buildControls puts MenuBar, Toolbar1 and Toolbar2
    // into the layouts, so they must exist by then, and connectHandlers needs the finished
    // controls. Form_Load, the second callback, uses all of them.
    windows::constructWindow(
        this, kWindowNameFrmXm, 10.5,
        [this] {
            buildMenus();
            buildToolbars();
            buildControls();
            connectHandlers();
        },
        [this] { Form_Load(); });
}

// Builds the menus from a table of rows that name the parent entry, the entry itself, its text and
// shortcut, the member that receives the action and the handler. An empty parent name puts the
// entry on the menu bar itself.
void FrmXm::buildMenus()
{
    using Row = windows::WindowMenuDef<FrmXm>;
    // The menu tree in display order; entries marked off are disabled until a file is open.
    static const Row kMenus[] = {
        { { u"", u"MnuWj", u"文件(&F)", nullptr, true, false }, nullptr, &FrmXm::MnuWj },
        { { u"MnuWj", u"MnuBc", u"保存", "Ctrl+S", false, true }, &FrmXm::MnuBc },
        { { u"MnuWj", u"MnuDc", u"导出", "Ctrl+D", false, true }, &FrmXm::MnuDc, nullptr,
            &FrmXm::MnuDc_Click },
        { { u"MnuWj", u"MnuDy", u"打印...", "Ctrl+P", false, true }, &FrmXm::MnuDy, nullptr,
            &FrmXm::MnuDy_Click },
        { { u"MnuWj", u"MnuX3", u"", nullptr, false, false }, &FrmXm::MnuX3 },
        { { u"MnuWj", u"MnuXb", u"下步（全校条件窗体）", "Ctrl+X", false, true }, &FrmXm::MnuXb, nullptr,
            &FrmXm::MnuXb_Click },
        { { u"MnuWj", u"MnuHybf", u"还原下步“全校条件”的备份文件", "Ctrl+B", false, false }, &FrmXm::MnuHybf,
            nullptr, &FrmXm::MnuHybf_Click },
        { { u"MnuWj", u"MnuZcd", u"退回主菜单", "Ctrl+Q", false, false }, &FrmXm::MnuZcd, nullptr,
            &FrmXm::MnuZcd_Click },
        { { u"", u"MnuBj", u"编辑(&E)", nullptr, true, false }, nullptr, &FrmXm::MnuBj },
        { { u"MnuBj", u"MnuTj", u"添加", "F8", false, true }, &FrmXm::MnuTj, nullptr, &FrmXm::MnuTj_Click },
        { { u"MnuBj", u"MnuSc", u"删除", "F12", false, true }, &FrmXm::MnuSc, nullptr, &FrmXm::MnuSc_Click },
        { { u"MnuBj", u"MnuX4", u"", nullptr, false, false }, &FrmXm::MnuX4 },
        { { u"MnuBj", u"MnuSy", u"上移", "Ctrl+A", false, true }, &FrmXm::MnuSy, nullptr,
            &FrmXm::MnuSy_Click },
        { { u"MnuBj", u"MnuXy", u"下移", "Ctrl+Z", false, true }, &FrmXm::MnuXy, nullptr,
            &FrmXm::MnuXy_Click },
        { { u"MnuBj", u"MnuX5", u"", nullptr, false, false }, &FrmXm::MnuX5 },
        { { u"MnuBj", u"MnuJh", u"交换", "Ctrl+J", false, true }, &FrmXm::MnuJh, nullptr,
            &FrmXm::MnuJh_Click },
        { { u"", u"MnuJm", u"改为初级界面(&Y)", nullptr, false, false }, &FrmXm::MnuJm, nullptr,
            &FrmXm::MnuJm_Click },
        { { u"", u"MnuBz", u"帮助(&H)", nullptr, false, false }, &FrmXm::MnuBz, nullptr,
            &FrmXm::MnuBz_Click },
        { { u"", u"MnuCjwtjd", u"常见问题解答(&W)", nullptr, false, false }, &FrmXm::MnuCjwtjd, nullptr,
            &FrmXm::MnuCjwtjd_Click },
        { { u"", u"MnuTc", u"退出Kelvora(&Q)", nullptr, false, false }, &FrmXm::MnuTc, nullptr,
            &FrmXm::MnuTc_Click },
    };
    MenuBar = new QMenuBar(this);
    const windows::Guard guard(this, kWindowNameFrmXm);
    // Must run before the connect below, which already uses MnuBc, one of the members named in the
    // table.
    windows::buildWindowMenus<FrmXm>(this, guard, MenuBar, kMenus, windows::disableOffRow);
    // Saving takes an optional backup label, so it is connected by hand.
    guard.connect(MnuBc, &QAction::triggered, [this] { MnuBc_Click(); });
}

// The first text of a button row is its key: the click handler receives it and Toolbar1Button and
// Toolbar2Button search for it. The row order counts too, because other methods address the
// buttons by position.
void FrmXm::buildToolbars()
{
    const windows::Guard guard(this, kWindowNameFrmXm);
    const windows::ButtonDef fileButtons[] = { { u"保存", u" 保 存 ", u"保存教师姓名文件" },
        { u"导出Excel", u" 导 出 ", u"教师姓名导出到EXCEL" },
        { u"打印", u" 打 印 ", u"打印教师姓名、1字简称、2字简称" },
        { u"下步", u" 下 步 ", u"下一步（全校条件）" }, { u"主菜单", u"主菜单", u"回主菜单" },
        { u"帮助", u" 帮 助 ", u"使用说明" } };
    Toolbar1 = new QToolBar(this);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    mToolbar1Buttons = windows::addToolbarButtons(
        Toolbar1, fileButtons, guard, [this](const QString& key) { Toolbar1_ButtonClick(key); });
    // Positions 0 to 3 are save, export, print and next step, which need teachers. Main menu and
    // help, at 4 and 5, stay usable with an empty list.
    for (int i = 0; i < 4; ++i)
        mToolbar1Buttons[i]->setEnabled(false);
    Text1 = new QLabel(Toolbar1);
    Text1->setFont(windows::windowFont(QStringLiteral("宋体"), 18, true));
    QPalette pal = Text1->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    Text1->setPalette(pal);
    Toolbar1->addSeparator();
    Toolbar1->addWidget(Text1);

    // Counted from one by Toolbar2Button: 1 add, 2 delete, 3 up, 4 down, 5 exchange. applyLayout
    // and Form_Load rely on these positions, so a new button belongs at the end.
    const windows::ButtonDef listButtons[]
        = { { u"添加", u" 添 加 ", u"在绿色框输入姓名再按本按钮，在末尾添加姓名" },
              { u"删除", u" 删 除 ", u"删除姓名" }, { u"上移", u" 上 移 ", u"向上移动姓名" },
              { u"下移", u" 下 移 ", u"向下移动姓名" }, { u"交换", u" 交 换 ", u"按本按钮后选择两个教师" } };
    Toolbar2 = new QToolBar(this);
    Toolbar2->setToolButtonStyle(Qt::ToolButtonTextOnly);
    mToolbar2Buttons = windows::addToolbarButtons(
        Toolbar2, listButtons, guard, [this](const QString& key) { Toolbar2_ButtonClick(key); });
    // All list commands start disabled; Form_Load switches exchange on once there are two teachers
    // to exchange.
    for (QAction* a : mToolbar2Buttons)
        a->setEnabled(false);
}

// Creates the controls first and arranges them at the end, so the order on screen is set by the
// layout block and not by the order of creation.
void FrmXm::buildControls()
{
    MSFGJs = new platform::TimetableGrid(this);
    // Four columns: code, name, one-character and two-character abbreviation. gridRows and
    // showRows read and write them by these positions, 0 to 3.
    MSFGJs->setFormatString(QStringLiteral("代码|姓　　　　名|1字简称|2字简称"));
    // The heading plus one blank row, so that Form_Load can put the cursor on row 1 even when no
    // teacher exists.
    MSFGJs->setRows(2);
    MSFGJs->setFixedRows(1);
    MSFGJs->setFixedCols(0);
    MSFGJs->setAllowBigSelection(false);
    MSFGJs->setColumnWidth(0, MSFGJs->columnWidth(0) + 10);
    MSFGJs->setColumnWidth(1, MSFGJs->columnWidth(1) + 20);
    // Measured after the two columns were widened, so the minimum covers the final widths, with 24
    // pixels to spare.
    MSFGJs->setMinimumWidth(MSFGJs->contentSize().width() + 24);
    EditorJs = new platform::GridCellEditor(MSFGJs);
    TxtEditJs = EditorJs->lineEdit();
    // Name and both abbreviations take up to 6 characters. The code column gets no limit because
    // canEdit refuses it.
    for (int c = 1; c <= 3; ++c)
        EditorJs->setMaxLength(c, 6);

    Frame1 = new QGroupBox(QStringLiteral("输入姓名方式"), this);
    const QStringList ways { QStringLiteral("逐个输入教师姓名"),
        QStringLiteral("从剪贴板粘贴姓名（每行一个姓名，不含代码、简称）<推荐>"),
        QStringLiteral("从16.20以上版本保存的教师姓名文件（_Rm.txt）导入姓名"),
        QStringLiteral("从本模块导出的Excel表格导入姓名"),
        QStringLiteral("测试本软件或暂且不知姓名时使用虚拟姓名") };
    auto* waysBox = new QVBoxLayout(Frame1);
    for (int i = 0; i < 5; ++i) {
        // Radio buttons with the same parent exclude one another, so giving each of the three
        // groups its own box keeps the three choices independent.
        OptSrfs[size_t(i)] = new QRadioButton(ways[i], Frame1);
        waysBox->addWidget(OptSrfs[size_t(i)]);
    }
    OptSrfs[0]->setToolTip(QStringLiteral("在右边绿色框中输入姓名"));
    OptSrfs[1]->setToolTip(QStringLiteral("从Excel、文字处理软件、txt等文件中复制姓名在此粘贴"));
    OptSrfs[0]->setChecked(true);
    // The height the box asks for is also its maximum, so spare height in the column goes
    // elsewhere.
    Frame1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    FraJspx = new QGroupBox(QStringLiteral("排序"), this);
    auto* sortBox = new QVBoxLayout(FraJspx);
    const QStringList sorts { QStringLiteral("不重新排序"), QStringLiteral("升序排列"),
        QStringLiteral("降序排列") };
    auto* sortRow = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        OptJspx[size_t(i)] = new QRadioButton(sorts[i], FraJspx);
        sortRow->addWidget(OptJspx[size_t(i)]);
    }
    OptJspx[0]->setChecked(true);
    sortBox->addLayout(sortRow);
    LblJssm = wrappedLabel(
        QStringLiteral(
            "　　对“代码”列升序排列。选中某教师时不重新排序，可删除、上移、下移、交换或直接在表中修改。"),
        FraJspx);
    sortBox->addWidget(LblJssm);
    // Sorting has no use before there are teachers; applyLayout and Form_Load decide when the box
    // appears.
    FraJspx->hide();

    Label7 = wrappedLabel(
        QStringLiteral(
            "  输入教师姓名   （２～６个汉字或字符），输入后回车，自动产生代码、１字简称、２字简称。"),
        this);
    TxtRm = new QLineEdit(this);
    platform::checkTypedText(TxtRm);
    TxtRm->setToolTip(QStringLiteral("在此输入姓名"));
    setBackColor(TxtRm, 0xC0FFC0);
    Label3 = new QLabel(QStringLiteral("全校教师人数"), this);
    TxtRs = new QLineEdit(this);
    TxtRs->setReadOnly(true);
    TxtRs->setMaximumWidth(80);
    // In blue-green-red order 0xFFFF80 is blue 255, green 255, red 128, a light cyan. Read as
    // red-green-blue it would be a light yellow.
    setBackColor(TxtRs, 0xFFFF80);
    Label3->hide();
    TxtRs->hide();

    FraCsjcfs = new QGroupBox(QStringLiteral("产生姓名简称的方式"), this);
    auto* abbrBox = new QHBoxLayout(FraCsjcfs);
    OptCsxmjcfs[0] = new QRadioButton(QStringLiteral("姓为1字简称名为2字简称"), FraCsjcfs);
    OptCsxmjcfs[1] = new QRadioButton(QStringLiteral("自动产生不同的1字简称和2字简称"), FraCsjcfs);
    // With the second way preset, surnameMode returns false until the user picks the first.
    OptCsxmjcfs[1]->setChecked(true);
    abbrBox->addWidget(OptCsxmjcfs[0]);
    abbrBox->addWidget(OptCsxmjcfs[1]);
    CmdSccfxm = new QPushButton(QStringLiteral("自动删除所有重复的教师姓名"), this);
    CmdJcxgxtxmjc = new QPushButton(QStringLiteral("自动检查逐人修改相同的教师姓名和简称"), this);
    CmdBcjsxmqd = new QPushButton(QStringLiteral("保存教师姓名清单 （不含代码和简称）"), this);
    CmdBcjsxmqd->hide();
    TxtJs = new QPlainTextEdit(this);
    setBackColor(TxtJs, 0xC0FFC0);
    TxtJs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtJs->hide();
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->hide();
    // The bar's place is kept while it is hidden, so that showing it does not make the window grow.
    QSizePolicy barPolicy = ProgressBar1->sizePolicy();
    barPolicy.setRetainSizeWhenHidden(true);
    ProgressBar1->setSizePolicy(barPolicy);

    Label9 = wrappedLabel(QStringLiteral("    本软件的所有淡绿色框都可以输入字符。"), this);
    Label6 = wrappedLabel(
        QStringLiteral("    "
                       "本软件表格标题为黄底色的列都可在表格中直接修改：在需修改处双击进入修改状态，或用键盘"
                       "的“↑”、“↓”键把焦"
                       "点移至需修改处再按空格键进入修改状态。一定要按回车键才完成修改，按ESC键取消修改。"),
        this);
    setBackColor(Label6, kYellowFrmXm);
    Label5[0] = wrappedLabel(QStringLiteral("    "
                                            "在表格中把某教师的姓名改成另一个姓名，新的教师就接替原教师的代码"
                                            "，也就接替了原教师的任课分工和课表。"),
        this);
    Label5[1] = wrappedLabel(
        QStringLiteral(
            "    1、2字简称的作用：如果课表太大，屏幕或打印纸放不下，姓名就可以用简称，节省地方。"),
        this);
    Label1 = wrappedLabel(QStringLiteral("　　交换两教师代码会使已定的两人任课分工和课表都交换。           "
                                         "交换两教师的方法：按“交换”按钮，再选两个教师。"),
        this);
    Label1->hide();

    // Left: the grid and the list commands under it; right: the ways of entering names and the notes.
    auto* left = new QVBoxLayout;
    // Stretch 1 gives the spare height on the left to the grid, with the toolbar kept at its own
    // height below it.
    left->addWidget(MSFGJs, 1);
    left->addWidget(Toolbar2);
    auto* right = new QVBoxLayout;
    right->addWidget(Frame1);
    right->addWidget(Label7);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(TxtRm, 1);
    nameRow->addWidget(Label3);
    nameRow->addWidget(TxtRs);
    right->addLayout(nameRow);
    // Takes the spare height of the column while it is shown. Hidden, it takes none, and the
    // stretch at the end of the column holds the other controls at the top.
    right->addWidget(TxtJs, 1);
    right->addWidget(FraJspx);
    right->addWidget(FraCsjcfs);
    right->addWidget(CmdSccfxm);
    right->addWidget(CmdJcxgxtxmjc);
    right->addWidget(CmdBcjsxmqd);
    right->addWidget(ProgressBar1);
    right->addWidget(Label9);
    right->addWidget(Label6);
    right->addWidget(Label5[0]);
    right->addWidget(Label5[1]);
    right->addWidget(Label1);
    right->addStretch();
    auto* body = new QHBoxLayout;
    body->addLayout(left, 0);
    body->addLayout(right, 1);
    auto* outer = new QVBoxLayout(this);
    // The layout places the menu bar above its own contents, so MenuBar has to be built before
    // this method runs.
    outer->setMenuBar(MenuBar);
    outer->addWidget(Toolbar1);
    outer->addLayout(body, 1);
}

// Connects the controls through a guard bearing the window's name. It comes last in building
// because it uses the controls, the grid and its editor.
void FrmXm::connectHandlers()
{
    const windows::Guard guard(this, kWindowNameFrmXm);
    guard.connect(CmdBcjsxmqd, &QPushButton::clicked, &FrmXm::CmdBcjsxmqd_Click);
    guard.connect(CmdSccfxm, &QPushButton::clicked, &FrmXm::CmdSccfxm_Click);
    guard.connect(CmdJcxgxtxmjc, &QPushButton::clicked, &FrmXm::CmdJcxgxtxmjc_Click);
    // The index is captured by value, so each button keeps its own number after the loop has moved
    // on.
    for (int i = 0; i < 5; ++i)
        guard.onClick(OptSrfs[size_t(i)], [this, i] { OptSrfs_Click(i); });
    for (int i = 0; i < 3; ++i)
        guard.onClick(OptJspx[size_t(i)], [this, i] { OptJspx_Click(i); });
    guard.onChange(TxtJs, &FrmXm::TxtJs_Change);
    guard.onChange(TxtRm, &FrmXm::TxtRm_Change);
    // The same limit of 6 characters as in the grid cells, so a name typed here also fits there.
    setup::limitTypedText(guard, TxtRm, 6, QStringLiteral("教师姓名"));
    // Enter in the green box runs the same handler as the add command of the menu.
    guard.connect(TxtRm, &QLineEdit::returnPressed, &FrmXm::MnuTj_Click);
    guard.connect(TxtRs, &QLineEdit::returnPressed, &FrmXm::TxtRs_Enter);
    guard.connect(MSFGJs, &platform::TimetableGrid::clicked, [this](int r, int c) { MSFGJs_Click(r, c); });
    // Editing is refused in the code column, in the heading, in the blank row of an empty list and
    // while an exchange is pending. With 3 teachers, row 2 column 1 opens and row 2 column 0 does
    // not.
    EditorJs->canEdit = [](int row, int col) {
        return col >= 1 && row >= 1 && gTeacherCount > 0 && teacherListState().mSwapPending == 0;
    };
    EditorJs->onCommit = windows::guardedCallback(
        guard, [this](int row, int col, const QString& text) { commitCell(row, col, text); });
    // The 6 in the message is written out, so it must be changed together with the limit set in
    // buildControls.
    EditorJs->onTooLong
        = windows::guardedCallback(guard, [](int) { ShowInfo(QStringLiteral("教师姓名不能多于6字！")); });
}

// Searches by the key stored as the action's data, that is the first text of a row in
// buildToolbars. An unknown key gives a null pointer.
QAction* FrmXm::Toolbar1Button(const QString& key) const
{
    for (QAction* a : mToolbar1Buttons)
        if (a->data().toString() == key)
            return a;
    return nullptr;
}

QAction* FrmXm::Toolbar2Button(const QString& key) const
{
    for (QAction* a : mToolbar2Buttons)
        if (a->data().toString() == key)
            return a;
    return nullptr;
}

// Counts from one: index 5 gives mToolbar2Buttons[4], the exchange button, while 0 or 6 gives
// null. applyLayout and Form_Load use the result for 2 to 5 without testing it, so those buttons
// must exist.
QAction* FrmXm::Toolbar2Button(int index) const
{
    return index >= 1 && index <= mToolbar2Buttons.size() ? mToolbar2Buttons[index - 1] : nullptr;
}

// ---- Load and layouts -----------------------------------------------------------------------------------

void FrmXm::Form_Load()
{
    // State shared with the other parts of the teacher list through teacherListState, not owned by
    // this window. Loading hands it to fillVirtualNameChars.
    setup::TeacherListState& s = teacherListState();
    Text1->setText(gVersionEditionText.left(5) + QStringLiteral("版编辑教师姓名模块"));
    resize(windows::twipsToPixels(15600), windows::twipsToPixels(10410));
    // Centres the window in the area left free by the taskbar. The size has to be set first, since
    // rect() is half of the sum: for 1000 by 600 the top left corner lands 499 and 299 pixels
    // before the screen's centre.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect g = screen->availableGeometry();
        move(g.center() - rect().center());
    }
    // Runs before the names are loaded, when gTeacherCount may still be 0. That is why the sorting
    // box and the exchange note are shown again further down once the count is known.
    mLevel.layOutAtCurrentLevel();
    // Mid counts from one, so this looks at the third and fourth characters of the mode, whatever
    // the first two are.
    const bool creating = platform::Mid(gOperationMode, 3, 2) == QStringLiteral("新建");
    // Creating, upgrading and importing keep their mode; any other value becomes the plain
    // name-editing mode.
    if (!creating && gOperationMode != QStringLiteral("升级") && gOperationMode != QStringLiteral("导入"))
        gOperationMode = QStringLiteral("姓名");
    setup::fillVirtualNameChars(s);
    // Yellow headings mark the columns that can be edited in place, as the note in Label6 tells
    // the user. They must match the columns that canEdit accepts.
    for (int c = 1; c <= 3; ++c)
        MSFGJs->setCellBackColor(0, c, kYellowFrmXm);
    MSFGJs->setRow(1);
    MSFGJs->setCol(1);
    // A new list has nothing to load: the window stays with its blank row, the file commands
    // disabled and the teacher count hidden.
    if (creating)
        return;
    // Names already in memory are used as they are; the file is read only when there are none. The
    // count is tested again below because the load may leave it at 0.
    if (gTeacherCount == 0)
        LoadTeacherNames(surnameMode());
    if (gTeacherCount > 0) {
        setup::TeacherRows rows = setup::RowsFromTable();
        // An empty first entry is taken to mean that the abbreviations have not been made. They
        // are made in the table, and the rows are then read again because the copy taken above
        // predates them. Xgxmjc then goes over the rows with 1 and with 2 before they are shown.
        if (gTeacherNames(1, 1).isEmpty()) {
            MakeTeacherAbbreviations(surnameMode());
            rows = setup::RowsFromTable();
            setup::Xgxmjc(1, surnameMode(), rows);
            setup::Xgxmjc(2, surnameMode(), rows);
        }
        showRows(rows);
        MSFGJs->setRow(1);
        MSFGJs->setCol(1);
        if (gInterfaceLevel != 0)
            FraJspx->show();
        enableFileCommands(true);
    }
    // An exchange needs two teachers, so the menu entry, the button and the note appear from a
    // count of 2 on, at the advanced level.
    if (gTeacherCount >= 2 && gInterfaceLevel != 0) {
        MnuJh->setEnabled(true);
        Toolbar2Button(5)->setEnabled(true);
        Label1->show();
    }
    TxtRs->setText(NumberText(gTeacherCount));
    Label3->show();
    TxtRs->show();
}

// The advanced title also carries the path of the names file; the basic one ends with the school's
// short name. Trailing blanks of that name are cut off in both.
QString FrmXm::caption(bool advanced) const
{
    const QString shortName = platform::TrimRight(gSchoolShortName);
    if (advanced)
        return QStringLiteral("Kelvora") + gVersionText + QStringLiteral("版 教师姓名窗体 高级界面 ")
            + shortName + QStringLiteral(" 文件名：") + gTeacherNamesPath;
    return QStringLiteral("Kelvora") + gVersionText + QStringLiteral("版 教师姓名窗体 初级界面  ")
        + shortName;
}

// Called back by mLevel with the level to show. It sets visibility in both directions, so it can
// be run repeatedly and in either order. Parts that need two teachers also depend on gTeacherCount
// at the moment of the call.
void FrmXm::applyLayout(bool advanced)
{
    setWindowTitle(caption(advanced));
    FraJspx->setVisible(advanced && gTeacherCount >= 2);
    OptSrfs[2]->setVisible(advanced);
    OptSrfs[3]->setVisible(advanced);
    OptSrfs[4]->setVisible(true);
    Label1->setVisible(advanced && gTeacherCount >= 2);
    // The casts give the braced list one element type; a group box and push buttons side by side
    // would not compile.
    for (QWidget* w : { static_cast<QWidget*>(FraCsjcfs), static_cast<QWidget*>(CmdSccfxm),
             static_cast<QWidget*>(CmdJcxgxtxmjc), static_cast<QWidget*>(CmdBcjsxmqd) })
        w->setVisible(advanced);
    // Positions 2 to 4 are delete, up and down, so the basic layout keeps add and exchange on this
    // toolbar.
    for (int i = 2; i <= 4; ++i)
        Toolbar2Button(i)->setVisible(advanced);
    for (QAction* a : { MnuSc, MnuSy, MnuXy, MnuJh, MnuX4, MnuX5 })
        a->setVisible(advanced);
}

// Gjjm and Cjjm ask mLevel for a fixed level, advanced and basic, instead of toggling. The actual
// change is made in applyLayout.
void FrmXm::Gjjm()
{
    mLevel.layOut(true);
}
void FrmXm::Cjjm()
{
    mLevel.layOut(false);
}

void FrmXm::MnuJm_Click()
{
    mLevel.toggle();
    // Has to follow the toggle: applyLayout sets a title of its own, which this one replaces.
    setWindowTitle(platform::TrimRight(gSchoolShortName) + QStringLiteral(" 文件名：") + gTeacherNamesPath);
}

// Tells which way of making abbreviations is chosen: true for surname and given name, false for
// automatically distinct ones. Form_Load passes it on to the loading and abbreviation functions.
bool FrmXm::surnameMode() const
{
    return OptCsxmjcfs[0]->isChecked();
}

// Switches each menu entry together with its toolbar button, so the two never disagree. Buttons 0
// to 2 are save, export and print; 3 is the next step, which has a condition of its own.
void FrmXm::enableFileCommands(bool on)
{
    for (QAction* a : { MnuBc, MnuDc, MnuDy })
        a->setEnabled(on);
    for (int i = 0; i < 3; ++i)
        mToolbar1Buttons[i]->setEnabled(on);
    // The next step needs the conditions window.
    const bool next = on && bool(windows::mainMenuWindows().showConditionsWindow);
    MnuXb->setEnabled(next);
    mToolbar1Buttons[3]->setEnabled(next);
}

// ---- Rows of the grid -----------------------------------------------------------------------------------

setup::TeacherRows FrmXm::gridRows() const
{
    // Stops at the teacher count or at the last grid row, whichever comes first. With a count of 0
    // the blank row 1 is not taken for a teacher and the list is empty.
    setup::TeacherRows rows;
    for (int r = 1; r <= gTeacherCount && r < MSFGJs->rows(); ++r)
        rows.push_back({ MSFGJs->textMatrix(r, 0), MSFGJs->textMatrix(r, 1), MSFGJs->textMatrix(r, 2),
            MSFGJs->textMatrix(r, 3) });
    return rows;
}

// Replaces the whole contents of the grid: 3 entries give 4 rows including the heading, and an
// empty list leaves the heading alone.
void FrmXm::showRows(const setup::TeacherRows& rows)
{
    // The earlier redraw setting is put back at the end, so a caller that had already switched
    // drawing off does not find it on again.
    const bool redraw = MSFGJs->redraw();
    MSFGJs->setRedraw(false);
    MSFGJs->setRows(int(rows.size()) + 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = int(i) + 1;
        MSFGJs->setTextMatrix(r, 0, rows[i].code);
        MSFGJs->setTextMatrix(r, 1, rows[i].name);
        MSFGJs->setTextMatrix(r, 2, rows[i].abbr1);
        MSFGJs->setTextMatrix(r, 3, rows[i].abbr2);
    }
    MSFGJs->setRedraw(redraw);
}

// The opposite of what saving does: here the table in memory overwrites the grid, whereas
// MnuBc_Click builds the table from the grid.
void FrmXm::fillGridFromTable()
{
    showRows(setup::RowsFromTable());
}

void FrmXm::setBackColor(QWidget* w, int bgr)
{
    QPalette pal = w->palette();
    // Text boxes paint with Base and labels with Window, so setting both lets one method serve
    // either. A label also needs the automatic fill switched on below to show its colour.
    pal.setColor(QPalette::Base, platform::colorFromBgr(bgr));
    pal.setColor(QPalette::Window, platform::colorFromBgr(bgr));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// MnuXb_Click uses this to tell a first visit to the next step from a later one.
bool FrmXm::conditionsExist() const
{
    return QFile::exists(gConditionsPath);
}

// Returns true when adding is refused, after telling the user which window to close; the caller
// must then stop.
bool FrmXm::refuseNewTeachersWhileScheduling()
{
    // The scheduling window lays out its teacher box, the teachers' timetables and their lesson counts for
    // the teachers it found when it opened, and reads them by code at every click: the list grows only
    // while it is closed.
    for (const QWidget* w : platform::Forms::loaded()) {
        // The window is recognised by its class name as text, so renaming that class would make
        // this check pass silently. Hidden windows do not count.
        if (!w || !w->isVisible() || qstrcmp(w->metaObject()->className(), "FrmKb") != 0)
            continue;
        ShowInfo(QStringLiteral("　　请先关闭“") + w->windowTitle().trimmed()
            + QStringLiteral("”窗口，再增加教师。"));
        return true;
    }
    return false;
}

// ---- Save -----------------------------------------------------------------------------------------------

bool FrmXm::MnuBc_Click(const QString& backupLabel)
{
    // Text still open in a cell editor has to reach the grid before the rows are read below.
    EditorJs->commit();
    setup::TeacherListState& s = teacherListState();
    if (gTeacherCount > 0) {
        // Trims the grid to the heading and the teachers first, so that no surplus row is sorted
        // in among them. The sort on the code column then matters because the rows go to the table
        // in grid order.
        MSFGJs->setRows(gTeacherCount + 1);
        MSFGJs->sortRows(0, true);
    }
    // The table takes the grid only when the file is written; a refusal leaves it as it was.
    const auto table = gTeacherNames;
    // The width is kept along with the table, so that a failed save can restore the two as a
    // matching pair.
    const int width = gTeacherNameWidth;
    if (gTeacherCount > 0)
        setup::TableFromRows(gridRows());
    const TeacherNamesSaveResult r = SaveTeacherNamesFile(s.mOrderChanged == 1, backupLabel);
    // On failure the table goes back, but the grid keeps the user's entries and mDirty stays as it
    // was, so the save can be tried again.
    if (!r.ok()) {
        gTeacherNames = table;
        gTeacherNameWidth = width;
        return false;
    }
    mDirty = false;
    // An open scheduling window keeps the teachers it was built on in its boxes and timetables.
    if (!(gTeacherNames == table) && setup::schedulingWindowLoaded())
        ShowInfo(
            QStringLiteral("　　已保存修改后的教师姓名，“排课调课”窗体中还是修改前的教师。请关闭“排课调课”"
                           "窗体（按“关闭”按钮），再打开该窗体。"));
    return true;
}

// Writes the names alone, in the order the grid shows at that moment. Unlike MnuBc_Click it does
// not sort by code first and leaves the table untouched.
void FrmXm::CmdBcjsxmqd_Click()
{
    QStringList names;
    for (const setup::TeacherRow& r : gridRows())
        names << r.name;
    SavePlainTeacherList(names);
}

// ---- Toolbar 1, help, leaving ---------------------------------------------------------------------------

void FrmXm::Toolbar1_ButtonClick(const QString& key)
{
    // The keys must match those in buildToolbars; a key that is not listed here does nothing. Each
    // branch calls the menu handler, so button and menu entry behave alike.
    if (key == QStringLiteral("保存"))
        MnuBc_Click();
    else if (key == QStringLiteral("导出Excel"))
        MnuDc_Click();
    else if (key == QStringLiteral("打印"))
        MnuDy_Click();
    else if (key == QStringLiteral("下步"))
        MnuXb_Click();
    else if (key == QStringLiteral("主菜单"))
        MnuZcd_Click();
    else if (key == QStringLiteral("帮助"))
        MnuBz_Click();
}

void FrmXm::MnuBz_Click()
{
    windows::showManualFor(this);
}

void FrmXm::MnuCjwtjd_Click()
{
    // Borrows the tip window for the answers, which is why its title and text are set anew on each
    // call.
    FrmXd& xd = platform::Forms::get<FrmXd>();
    xd.setWindowTitle(QStringLiteral("常见问题解答"));
    xd.LblTs->setText(
        QStringList { QStringLiteral("　　（1）学校调出一个教师，同时调进一个教师代替他，怎么办？"),
            QStringLiteral("　　答：在本模块的表格里直接把调出教师的姓名修改成调进的教师姓名。"),
            QStringLiteral("　　（2）两个教师姓名完全相同，怎么办？"),
            QStringLiteral("　　答：把其中一个教师的姓名中的某字改成同音字。"),
            QStringLiteral("　　（3）教师姓名的1字简称和2字简称有什么用？"),
            QStringLiteral("　　答：在“打印导出”模块打印课表时，教师姓名用简称可以减小表格宽度。"),
            QStringLiteral("　　在《用户手册》上可以看到更多的操作方法。") }
            .join(QStringLiteral("\r\n")));
    // The frame is included, so the position passed on is the outer right edge of this window at
    // its top, converted from pixels to twips.
    const QRect g = frameGeometry();
    ShowWizard(windows::pixelsToTwips(g.left() + g.width()), windows::pixelsToTwips(g.top()), 4800, 3300);
    // Answers, not a tip: nothing to switch off; the text starts at the top.
    xd.ChkTsbxs->hide();
    xd.LblTs->move(xd.LblTs->x(), 0);
}

// True to go on: no name left in the green box, or the user goes on without it.
bool FrmXm::leaveQuestion(const QString& whereTo)
{
    if (TxtRm->text().isEmpty())
        return true;
    // No is the default, so a hasty Enter keeps the window open. The destination is set into the
    // middle of the question: 进入下步 gives “继续进入下步吗？”.
    return AskYesNoDefaultNo(
        QStringLiteral(
            "　　您在绿色框输入了添加的教师姓名，但没有按“添加”按钮，也没有回车，该教师姓名没有保存。继续")
        + whereTo + QStringLiteral("吗？"));
}

// The checks run from the typed name to the teacher count to the conditions file, and the window
// closes only after all have passed.
void FrmXm::MnuXb_Click()
{
    if (!leaveQuestion(QStringLiteral("进入下步")))
        return;
    if (gTeacherCount <= 0) {
        ShowError(QStringLiteral("教师姓名未输入，不能进入下步！"));
        return;
    }
    // Without a conditions file this is the first passage to the next step, after which teachers
    // can no longer be inserted or deleted. Once the file exists, the question is not repeated.
    if (!conditionsExist()) {
        if (!AskYesNo(QStringLiteral(
                "　　进行下面工作后，就不能回过头来插入或删除教师（可以添加或修改）。如果需要插入或删除教师，"
                "就不要进入下步，回到“编辑教师姓名”这步进行操作。进入下步吗？")))
            return;
    }
    // Copied into a local before the window is unloaded, so nothing of this object is needed
    // afterwards. If the unloading does not succeed, the next window is not opened.
    const auto showNext = windows::mainMenuWindows().showConditionsWindow;
    if (platform::Forms::unloadWidget(this) && showNext)
        showNext();
}

void FrmXm::MnuZcd_Click()
{
    if (leaveQuestion(QStringLiteral("进入主菜单")))
        platform::Forms::unloadWidget(this);
}

void FrmXm::MnuTc_Click()
{
    if (!leaveQuestion(QStringLiteral("退出“Kelvora”")))
        return;
    // If the window stays open, the program must not end either.
    if (!platform::Forms::unloadWidget(this))
        return;
    // With the main window loaded, its own exit command finishes the program; without it the
    // program is ended directly.
    if (FrmPkb* main = platform::Forms::find<FrmPkb>())
        main->MnuTc_Click();
    else
        windows::endProgramNow();
}

// ---- Closing --------------------------------------------------------------------------------------------

void FrmXm::closeEvent(QCloseEvent* event)
{
    // Form_Unload shows messages and may save, so a second close event must not start it again.
    if (!mClosing) {
        mClosing = true;
        windows::runHandler(kWindowNameFrmXm, [this] { Form_Unload(); });
    }
    // Accepted in either case: neither a failed save nor a refused one keeps the window open.
    event->accept();
}

// Runs once on closing: completes the open cell, saves if allowed, then gives control back to the
// main window. The outcome of the save is not passed on.
void FrmXm::Form_Unload()
{
    EditorJs->commit();
    setup::TeacherListState& s = teacherListState();
    if (!TxtRm->text().isEmpty())
        ShowInfo(QStringLiteral(
            "　　您在绿色框输入了添加的教师姓名，但没有按“添加”按钮，也没有回车，该教师姓名没有保存！"));
    // Creating ends with this window. Left in place, the mode would make the next Form_Load return
    // before loading the names.
    if (platform::Mid(gOperationMode, 3, 2) == QStringLiteral("新建"))
        gOperationMode = QStringLiteral("打开");
    FrmPkb* main = platform::Forms::find<FrmPkb>();
    if (gTeacherCount <= 0) {
        ShowInfo(QStringLiteral("因为没有输入教师姓名，所以没有产生教师姓名文件。"));
    } else if (!mDiscarded && MaySaveSchoolFile(SchoolFile::TeacherNames, SaveRequest::Unasked)) {
        // Closing is no save the user chose: after a partial read it writes nothing.
        if (OptSrfs[4]->isChecked()) {
            MnuBc_Click();
        } else {
            // The check is run here unless it was done before; the pairs read below are its
            // result. Equal names lead to a notice and do not stop the save.
            if (s.mDuplicateCheckDone != 1)
                setup::Jcjsmsfxt1(gridRows());
            if (!s.mEqualNamePairs.isEmpty())
                ShowInfo(QStringLiteral(
                    "　　有相同的教师姓名，请在“编辑教师姓名”模块的表格里直接修改（输入新值后要回车）。"));
            // The backup gets its label only when names were changed; otherwise the empty text is
            // passed, as in a plain save.
            if (gUsagePasswordState == 2)
                MnuBc_Click(s.mNamesChanged == 1 ? QStringLiteral("关闭“教师姓名”模块前自动") : QString());
            else
                ShowInfo(QStringLiteral("因为您没有正确输入使用密码，所以不能保存数据。"));
        }
    }
    // The main window may not be loaded. Its teacher name entries are switched on in any case, the
    // entry MnuQxsz only when there are teachers.
    if (main) {
        main->setEntryOn(main->MnuXmsz, true);
        main->setEntryOn(main->Toolbar1Button(12), true);
        if (gTeacherCount > 0)
            main->setEntryOn(main->MnuQxsz, true);
        main->show();
    }
    // The answers opened from this window use FrmXd, which should not stay behind alone.
    platform::Forms::unload<FrmXd>();
}

// ---- Unsaved changes ------------------------------------------------------------------------------------

bool FrmXm::hasUnsavedChanges() const
{
    return mDirty && !mDiscarded;
}

// The result is that of the save: false means the file was not written and the changes are still
// pending.
bool FrmXm::saveUnsavedChanges()
{
    return MnuBc_Click();
}

void FrmXm::discardUnsavedChanges()
{
    // Needed besides clearing mDirty, because Form_Unload looks at mDiscarded and would otherwise
    // still save on closing.
    mDiscarded = true;
    mDirty = false;
}
