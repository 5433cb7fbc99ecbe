// The whole-school conditions window: its controls in their designed state, the seven pages under the
// tab bar, the toolbar and the menus.
#include "setup/gui/FrmQxsz.h"

#include "core/Formatting.h"
#include "platform/Clock.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/FrmQxszBlocks.h"
#include "setup/gui/FrmQxszCourses.h"
#include "setup/gui/FrmQxszRooms.h"
#include "setup/gui/FrmQxszRules.h"
#include "setup/gui/FrmQxszTeachers.h"
#include "setup/gui/FrmQxszUnified.h"
#include "setup/gui/Picker.h"
#include "windows/gui/GuardedCallback.h"
#include "windows/gui/Menus.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kWindowName = QStringLiteral("全校条件模块");

const QStringList kPageTitles { QStringLiteral("①学校和班级"), QStringLiteral("②课程及指定位置尽量不排"),
    QStringLiteral("③课程特殊要求"), QStringLiteral("④专用教室和作息时间"), QStringLiteral("⑤教师要求"),
    QStringLiteral("⑥不排课"), QStringLiteral("⑦统一课") };

} // namespace

using setup::addRemoveBar;
using setup::combo;
using setup::listFrame;
using setup::modeRow;
using setup::numbers;
using setup::wrapped;

FrmQxsz::FrmQxsz()
{
    const windows::Guard& guard = mGuard;
    setFont(windows::windowFont(QStringLiteral("宋体"), 10.5));
    buildMenus();
    buildToolbar();
    tbsOptions = new QTabBar(this);
    for (const QString& t : kPageTitles)
        tbsOptions->addTab(t);
    Pages = new QStackedWidget(this);
    // Page ② keeps page ③'s rule lists following its courses.
    mRules = new setup::QxszRulesPage(*this, Pages);
    mCourses = new setup::QxszCoursesPage(*this, *mRules, Pages);
    mRooms = new setup::QxszRoomsPage(*this, Pages);
    mTeachers = new setup::QxszTeachersPage(*this, Pages);
    mBlocks = new setup::QxszBlocksPage(*this, Pages);
    mUnified = new setup::QxszUnifiedPage(*this, Pages);
    PicOptions = { new QWidget(Pages), mCourses, mRules, mRooms, mTeachers, mBlocks, mUnified };
    for (QWidget* page : PicOptions)
        Pages->addWidget(page);
    buildPage1();
    buildPasteControls();
    buildEditors();
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(MenuBar);
    outer->addWidget(Toolbar1);
    outer->addWidget(tbsOptions);
    // The green paste box of the paste import stands at the window's right edge.
    auto* pagesRow = new QHBoxLayout;
    pagesRow->addWidget(Pages, 1);
    pagesRow->addWidget(TxtZt);
    outer->addLayout(pagesRow, 1);
    connectPickers();
    connectRequirementPages();
    guard.onClick(tbsOptions, [this] { tbsOptions_Click(); });
    windows::runHandler(kWindowName, [this] { Form_Load(); });
    // The day handlers react to what the user changes after the opening has filled the page.
    connectDayHandlers();
    connectGradeHandlers();
    connectClassHandlers();
    mCourses->connectHandlers();
    mCourses->onCourseInputShown = [this](bool shown) { mRules->showAllCoursesBox(shown); };
    mRules->connectHandlers();
    mRules->onDefaultsApplied = [this] { ruleDefaultsApplied(); };
    mRooms->connectHandlers();
    connectPasteHandlers();
}

FrmQxsz::~FrmQxsz() = default;

void FrmQxsz::buildMenus()
{
    const windows::Guard guard(this, kWindowName);
    auto entry = [&guard](QMenu* menu, const QString& caption, const char* shortcut, bool enabled,
                     void (FrmQxsz::*handler)()) {
        QAction* a = windows::addMenuEntry(menu, caption, shortcut, enabled);
        guard.connect(a, &QAction::triggered, handler);
        return a;
    };
    MenuBar = new QMenuBar(this);
    MnuWj = MenuBar->addMenu(QStringLiteral("文件(&F)"));
    MnuBc = entry(MnuWj, QStringLiteral("保存..."), "Ctrl+S", false, &FrmQxsz::saveFromMenu);
    MnuXb = entry(MnuWj, QStringLiteral("下步（各班排课数据）..."), "Ctrl+J", true, &FrmQxsz::MnuXb_Click);
    MnuSb = entry(MnuWj, QStringLiteral("上步（全校教师姓名）..."), "Ctrl+T", true, &FrmQxsz::MnuSb_Click);
    MnuHybf = entry(
        MnuWj, QStringLiteral("还原下步“班级数据”的备份文件"), "Ctrl+B", true, &FrmQxsz::MnuHybf_Click);
    MnuWj->addSeparator();
    MnuZcd = entry(MnuWj, QStringLiteral("退回主菜单"), "Ctrl+Q", true, &FrmQxsz::MnuZcd_Click);
    QMenu* print = MenuBar->addMenu(QStringLiteral("打印导出(&C)"));
    MnuDy = print->menuAction();
    MnuDy->setEnabled(false);
    // The print-and-export window takes these reports; until it exists their entries stay disabled.
    MnuDyqxsz = entry(print, QStringLiteral("全校排课条件"), "Ctrl+X", false, &FrmQxsz::MnuDyqxsz_Click);
    MnuDybzr = entry(print, QStringLiteral("各班班主任"), "Ctrl+Z", false, &FrmQxsz::MnuDybzr_Click);
    MnuDytyk = entry(print, QStringLiteral("统一课"), "Ctrl+K", false, &FrmQxsz::MnuDytyk_Click);
    auto top = [this, &guard](const QString& caption, void (FrmQxsz::*handler)()) {
        QAction* a = MenuBar->addAction(caption);
        guard.connect(a, &QAction::triggered, handler);
        return a;
    };
    MnuJm = top(QStringLiteral("改为初级界面(&Y)"), &FrmQxsz::MnuJm_Click);
    QMenu* help = MenuBar->addMenu(QStringLiteral("帮助(&H)"));
    MnuBz = entry(help, QStringLiteral("帮助(&H)"), nullptr, true, &FrmQxsz::MnuBz_Click);
    MnuCjwtjd = entry(help, QStringLiteral("常见问题解答(&W)"), nullptr, true, &FrmQxsz::MnuCjwtjd_Click);
    MnuTc = top(QStringLiteral("退出Kelvora(&Q)"), &FrmQxsz::MnuTc_Click);
}

void FrmQxsz::saveFromMenu()
{
    MnuBc_Click(true);
}

void FrmQxsz::buildToolbar()
{
    const windows::Guard guard(this, kWindowName);
    Toolbar1 = new QToolBar(this);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    struct ToolButton {
        const char16_t* key;
        const char16_t* caption;
        const char16_t* tip;
    };
    const ToolButton buttons[] = { { u"保存", u"　保 存　", u"按“确定”按钮后才可以保存" },
        { u"上步", u"　上 步　", u"上一步（教师姓名）" }, { u"下步", u"　下 步　", u"下一步（班级数据）" },
        { u"主菜单", u"主菜单　", u"回主菜单" }, { nullptr, nullptr, nullptr },
        { u"打印", u"打印导出", u"请单击右边的下拉箭头再选择某项" }, { nullptr, nullptr, nullptr },
        { u"帮助", u"　帮 助　", u"使用说明" }, { nullptr, nullptr, nullptr } };
    for (const ToolButton& s : buttons) {
        if (!s.key) {
            mToolbar1Buttons << Toolbar1->addSeparator();
            continue;
        }
        QAction* a = Toolbar1->addAction(QString::fromUtf16(s.caption));
        const QString key = QString::fromUtf16(s.key);
        a->setData(key);
        a->setToolTip(QString::fromUtf16(s.tip));
        a->setEnabled(key != QStringLiteral("保存") && key != QStringLiteral("打印"));
        guard.connect(a, &QAction::triggered, [this, key] { Toolbar1_ButtonClick(key); });
        mToolbar1Buttons << a;
    }
    Toolbar1PrintMenu = new QMenu(this);
    for (const QString& t :
        { QStringLiteral("全校排课条件"), QStringLiteral("各班班主任"), QStringLiteral("统一课") }) {
        QAction* a = Toolbar1PrintMenu->addAction(t);
        a->setEnabled(false);
        guard.connect(a, &QAction::triggered, [this, t] { Toolbar1_ButtonMenuClick(t); });
    }
    QAction* printButton = Toolbar1Button(QStringLiteral("打印"));
    printButton->setMenu(Toolbar1PrintMenu);
    if (auto* tb = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(printButton)))
        tb->setPopupMode(QToolButton::MenuButtonPopup);
    Text1 = new QLabel(Toolbar1);
    Text1->setFont(windows::windowFont(QStringLiteral("宋体"), 14, true));
    QPalette pal = Text1->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    Text1->setPalette(pal);
    Toolbar1->addWidget(Text1);
}

QAction* FrmQxsz::Toolbar1Button(const QString& key) const
{
    for (QAction* a : mToolbar1Buttons)
        if (a->data().toString() == key)
            return a;
    return nullptr;
}

QWidget* FrmQxsz::pickerColumn(int i, bool teachers)
{
    const setup::PickerColumn c = setup::pickerColumn(LstJs[size_t(i)], i, teachers);
    JsPickers[size_t(i)] = c.picker;
    LblJsqjz1 = c.refusedHint;
    return c.box;
}

void FrmQxsz::buildPage1()
{
    const windows::Guard guard(this, kWindowName);
    QWidget* page = PicOptions[0];
    CmbXxlx = combo(page, setup::schoolTypeItems());
    MSFGXz = new platform::TimetableGrid(page);
    MSFGXz->setFormatString(QStringLiteral("学制|小学|初中|高中|大学"));
    MSFGXz->setRows(2);
    MSFGXz->setFixedRows(1);
    MSFGXz->setFixedCols(1);
    MSFGXz->setTextMatrix(1, 0, QStringLiteral("年数"));
    MSFGXz->setMaximumHeight(70);
    CmbJmms = combo(page,
        { QStringLiteral("普通"), QStringLiteral("自然数"), QStringLiteral("入学年份"),
            QStringLiteral("毕业年份"), QStringLiteral("自然数普通混合") });
    LblJmms = new QLabel(QStringLiteral("选择级名的模式"), page);

    FraNj = new QGroupBox(QStringLiteral("输入各年级的班数"), page);
    MSFGNj = new platform::TimetableGrid(FraNj);
    CmdNjqd = new QPushButton(QStringLiteral("确定"), FraNj);
    CmdNjqd->setEnabled(false);
    auto* njLayout = new QVBoxLayout(FraNj);
    MSFGNj->setMinimumHeight(130); // four grades in view
    njLayout->addWidget(MSFGNj);
    njLayout->addWidget(CmdNjqd, 0, Qt::AlignRight);
    Qnjbg();

    // The school-system cells take one digit and show it with "年"; Enter goes on to the next stage.
    TxtEditXz = new platform::GridCellEditor(MSFGXz);
    TxtEditXz->canEdit = [](int row, int col) { return row == 1 && col >= 1 && col <= 4; };
    TxtEditXz->setMaxLength(1, 1);
    TxtEditXz->setMaxLength(2, 1);
    TxtEditXz->setMaxLength(3, 1);
    TxtEditXz->setMaxLength(4, 1);
    TxtEditXz->arrowKeysMove = false;
    TxtEditXz->onCommit = windows::guardedCallback(
        guard, [this](int row, int col, const QString& text) { commitSchoolSystemCell(row, col, text); });
    // The grade names and class counts; an edit begun on the code edits the name.
    TxtEditNj = new platform::GridCellEditor(MSFGNj);
    TxtEditNj->canEdit
        = [this](int row, int col) { return row >= 1 && row < MSFGNj->rows() && (col == 1 || col == 2); };
    TxtEditNj->editColumn = [](int col) { return col == 0 ? 1 : col; };
    TxtEditNj->setMaxLength(1, 2);
    TxtEditNj->setMaxLength(2, 2);
    TxtEditNj->arrowKeysMove = false;
    TxtEditNj->doubleClickText = [](int, int col, const QString& text) {
        return col == 1 && text.startsWith(QChar(0x3000)) ? text.mid(1) : text;
    };
    TxtEditNj->onCommit = windows::guardedCallback(
        guard, [this](int row, int col, const QString& text) { commitGradeCell(row, col, text); });

    FraBj = new QGroupBox(QStringLiteral("班级和班主任"), page);
    MSFGBjmbzr = new platform::TimetableGrid(FraBj);
    ToolbarBjmbzr = new QToolBar(FraBj);
    ToolbarBjmbzr->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const QString& t :
        { QStringLiteral("删除"), QString(), QStringLiteral("确定"), QString(), QStringLiteral("导出") }) {
        if (t.isEmpty())
            ToolbarBjmbzr->addSeparator();
        else
            ToolbarBjmbzr->addAction(t)->setEnabled(false);
    }
    ToolbarBjmbzr->setMinimumWidth(ToolbarBjmbzr->sizeHint().width());
    ChkBmjkh = new QCheckBox(QStringLiteral("所有班名加括号"), FraBj);
    ChkBmjkh->setEnabled(false);
    ChkBmjbz = new QCheckBox(QStringLiteral("所有班名加“班”字"), FraBj);
    ChkBm1wg2w = new QCheckBox(QStringLiteral("班名１位数改为２位数"), FraBj);
    ChkBm1wg2w->hide();
    LblBmzdzs = new QLabel(FraBj);
    LblQxbjs = new QLabel(QStringLiteral("0"), FraBj);
    CmdJhbh = new QPushButton(QStringLiteral("交换班号"), FraBj);
    CmdJhbh->setEnabled(false);
    LstJs[0] = new QListWidget(FraBj);
    LstJs[0]->setFixedWidth(140);
    Qbjbg();
    auto* bjGrid = new QGridLayout(FraBj);
    bjGrid->addWidget(MSFGBjmbzr, 0, 0, 1, 4);
    bjGrid->addWidget(pickerColumn(0, true), 0, 4, 3, 1);
    bjGrid->addWidget(ToolbarBjmbzr, 1, 0);
    bjGrid->addWidget(ChkBmjkh, 1, 1);
    bjGrid->addWidget(ChkBmjbz, 1, 2);
    bjGrid->addWidget(CmdJhbh, 1, 3);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(QStringLiteral("全校班数"), FraBj));
    countRow->addWidget(LblQxbjs);
    countRow->addWidget(new QLabel(QStringLiteral("班名最多字数"), FraBj));
    countRow->addWidget(LblBmzdzs);
    countRow->addWidget(ChkBm1wg2w);
    countRow->addStretch();
    bjGrid->addLayout(countRow, 2, 0, 1, 4);
    bjGrid->setRowStretch(0, 1);

    DTPicker1 = new QDateEdit(page);
    DTPicker1->setDisplayFormat(QStringLiteral("yyyy/M/d"));
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDate(platform::today());
    CmbXq[0] = combo(page,
        { QStringLiteral("０"), QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
            QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六"), QStringLiteral("日") });
    CmbXq[1] = combo(page,
        { QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"), QStringLiteral("四"),
            QStringLiteral("五"), QStringLiteral("六"), QStringLiteral("日"), QStringLiteral("㈠"),
            QStringLiteral("㈡"), QStringLiteral("㈢"), QStringLiteral("㈣"), QStringLiteral("㈤"),
            QStringLiteral("㈥"), QStringLiteral("㈦") });
    LblMzts = new QLabel(page);
    CmbMtjs = combo(page, numbers(1, 9, 2) + numbers(10, 20));
    ChkZzx = new QCheckBox(QStringLiteral("其中上午首节早自习"), page);
    CmbSwjs = combo(page);
    CmbXwjs = combo(page);
    LblWjjs = new QLabel(QStringLiteral("0"), page);
    FraZkfw = new QGroupBox(QStringLiteral("正课范围"), page);
    LblZkxq = new QLabel(FraZkfw);
    CmbZkzdxq = combo(FraZkfw,
        { QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"), QStringLiteral("四"),
            QStringLiteral("五"), QStringLiteral("六"), QStringLiteral("日"), QStringLiteral("㈠"),
            QStringLiteral("㈡"), QStringLiteral("㈢"), QStringLiteral("㈣"), QStringLiteral("㈤"),
            QStringLiteral("㈥") });
    LblZkzxjc = new QLabel(FraZkfw);
    CmbZkzdjc = combo(FraZkfw);
    auto* zk = new QHBoxLayout(FraZkfw);
    zk->addWidget(new QLabel(QStringLiteral("星期"), FraZkfw));
    zk->addWidget(LblZkxq);
    zk->addWidget(new QLabel(QStringLiteral("至"), FraZkfw));
    zk->addWidget(CmbZkzdxq);
    zk->addWidget(new QLabel(QStringLiteral("第"), FraZkfw));
    zk->addWidget(LblZkzxjc);
    zk->addWidget(new QLabel(QStringLiteral("节至"), FraZkfw));
    zk->addWidget(CmbZkzdjc);
    zk->addWidget(new QLabel(QStringLiteral("节"), FraZkfw));
    zk->addStretch();
    ChkYbk = new QCheckBox(QStringLiteral("有补课（晚上或双休日）"), page);
    ChkXgtsjs = new QCheckBox(QStringLiteral("改天数或节数"), page);
    ChkXgtsjs->hide();

    auto* left = new QGridLayout;
    int r = 0;
    left->addWidget(new QLabel(QStringLiteral("学校类型"), page), r, 0);
    left->addWidget(CmbXxlx, r++, 1);
    left->addWidget(MSFGXz, r++, 0, 1, 2);
    left->addWidget(LblJmms, r, 0);
    left->addWidget(CmbJmms, r++, 1);
    left->addWidget(FraNj, r, 0, 1, 2);
    left->setRowStretch(r++, 1);
    left->addWidget(new QLabel(QStringLiteral("开学日期"), page), r, 0);
    left->addWidget(DTPicker1, r++, 1);
    auto* days = new QHBoxLayout;
    days->addWidget(new QLabel(QStringLiteral("星期"), page));
    days->addWidget(CmbXq[0]);
    days->addWidget(new QLabel(QStringLiteral("至"), page));
    days->addWidget(CmbXq[1]);
    days->addWidget(new QLabel(QStringLiteral("每周天数"), page));
    days->addWidget(LblMzts);
    days->addWidget(ChkXgtsjs);
    days->addStretch();
    left->addLayout(days, r++, 0, 1, 2);
    auto* periods = new QHBoxLayout;
    periods->addWidget(new QLabel(QStringLiteral("每天节数"), page));
    periods->addWidget(CmbMtjs);
    periods->addWidget(new QLabel(QStringLiteral("上午"), page));
    periods->addWidget(CmbSwjs);
    periods->addWidget(new QLabel(QStringLiteral("下午"), page));
    periods->addWidget(CmbXwjs);
    periods->addWidget(new QLabel(QStringLiteral("晚上"), page));
    periods->addWidget(LblWjjs);
    periods->addStretch();
    left->addLayout(periods, r++, 0, 1, 2);
    left->addWidget(ChkZzx, r++, 0, 1, 2);
    left->addWidget(FraZkfw, r++, 0, 1, 2);
    left->addWidget(ChkYbk, r++, 0, 1, 2);
    auto* body = new QHBoxLayout(page);
    body->addLayout(left, 0);
    body->addWidget(FraBj, 1);
}

void FrmQxsz::Qnjbg()
{
    MSFGNj->clear();
    MSFGNj->setFormatString(QStringLiteral("代码|年级名称|班数"));
    MSFGNj->setRows(2);
    MSFGNj->setFixedRows(1);
    MSFGNj->setFixedCols(1);
    MSFGNj->setCellBackColor(0, 1, 65535);
    MSFGNj->setCellBackColor(0, 2, 65535);
}

void FrmQxsz::Qbjbg()
{
    MSFGBjmbzr->clear();
    MSFGBjmbzr->setFormatString(QStringLiteral("代码|年级|班　名|班主任|学生数"));
    MSFGBjmbzr->setRows(2);
    MSFGBjmbzr->setFixedRows(1);
    MSFGBjmbzr->setFixedCols(1);
    MSFGBjmbzr->setColumnWidth(0, MSFGBjmbzr->columnWidth(0) + 12);
    MSFGBjmbzr->setColumnWidth(3, MSFGBjmbzr->columnWidth(3) + 40);
}

void FrmQxsz::commitSchoolSystemCell(int row, int col, const QString& text)
{
    QString years = text;
    years.remove(QStringLiteral("年"));
    MSFGXz->setTextMatrix(row, col, years + QStringLiteral("年"));
    markEdited();
}

void FrmQxsz::commitGradeCell(int row, int col, const QString& text)
{
    if (col == 1) {
        QString name = platform::Trim(text);
        if (name.size() == 1)
            name.prepend(QChar(0x3000));
        MSFGNj->setTextMatrix(row, col, Module1::ToFullWidth(name));
    } else {
        MSFGNj->setTextMatrix(row, col, text);
    }
    CmdNjqd->setEnabled(true);
}

int FrmQxsz::HBnbjs() const
{
    int n = 0;
    for (int r = 1; r < MSFGBjmbzr->rows(); ++r)
        if (!MSFGBjmbzr->textMatrix(r, 0).isEmpty() && !MSFGBjmbzr->textMatrix(r, 1).isEmpty()
            && !MSFGBjmbzr->textMatrix(r, 2).isEmpty())
            ++n;
    return n;
}
