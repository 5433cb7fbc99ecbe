#include "exams/gui/FrmJkb.h"

#include "core/Messages.h"
#include "core/Model.h"
#include "core/PartialReads.h"
#include "exams/InvigilationLists.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/Menus.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Module1;

namespace {

const QString kWindowName = QStringLiteral("监考表模块");

// Colours as the grids take them (0x00BBGGRR).
constexpr int kYellow = 65535;

} // namespace

FrmJkb::FrmJkb()
{
    setFont(windows::windowFont(QStringLiteral("宋体"), 10.8));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(p);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    buildMenus();
    buildToolbar();
    buildPageSettings();
    buildPageStaff();
    buildPageTable();
    buildPageNumbers();
    buildLowerFrames();
    layoutWindow();
    connectHandlers();
    connectListHandlers();
    connectCountHandlers();
    connectConditionHandlers();
    connectTableHandlers();
    connectNumberHandlers();
    connectStaffHandlers();
    windows::runHandler(kWindowName, [this] { Form_Load(); });
}

QAction* FrmJkb::button(QToolBar* bar, const QString& key)
{
    for (QAction* a : bar->actions())
        if (a->data().toString() == key)
            return a;
    return nullptr;
}

// ---- Building -------------------------------------------------------------------------------------------

void FrmJkb::buildMenus()
{
    MenuBar = new QMenuBar(this);
    MnuWj = MenuBar->addMenu(QStringLiteral("文件(&F)"));
    MnuDk = windows::addMenuEntry(MnuWj, QStringLiteral("打开"), "Ctrl+O", true);
    MnuBc = windows::addMenuEntry(MnuWj, QStringLiteral("保存"), "Ctrl+S", false);
    MnuDc = MnuWj->addMenu(QStringLiteral("导出到EXCEL"));
    MnuDc->setEnabled(false);
    MnuDcryb = windows::addMenuEntry(MnuDc, QStringLiteral("工作人员表"), "Ctrl+B", false);
    MnuDcjkb = windows::addMenuEntry(MnuDc, QStringLiteral("监考表"), "Ctrl+I", false);
    MnuDcjktz = windows::addMenuEntry(MnuDc, QStringLiteral("监考通知"), "Ctrl+W", false);
    MnuDcjkcsb = windows::addMenuEntry(MnuDc, QStringLiteral("监考场次表"), "Ctrl+N", false);
    MnuGb = windows::addMenuEntry(MnuWj, QStringLiteral("关闭"), "Ctrl+Q", true);
    MnuSz = MenuBar->addMenu(QStringLiteral("设置(&S)"));
    MnuBqc = MnuSz->addMenu(QStringLiteral("表清除"));
    MnuQcryb = windows::addMenuEntry(MnuBqc, QStringLiteral("清工作人员表"), "Ctrl+A", false);
    MnuQcjkb = windows::addMenuEntry(MnuBqc, QStringLiteral("清监考表"), "Ctrl+L", false);
    MnuBj = MenuBar->addMenu(QStringLiteral("编辑(&E)"));
    MnuRyb = MnuBj->addMenu(QStringLiteral("工作人员表"));
    MnuRybxg = windows::addMenuEntry(MnuRyb, QStringLiteral("修改"), "F3", true);
    MnuRybsc = windows::addMenuEntry(MnuRyb, QStringLiteral("删除"), "F4", false);
    MnuJkb = MnuBj->addMenu(QStringLiteral("监考表"));
    MnuJkbtj = windows::addMenuEntry(MnuJkb, QStringLiteral("添加"), "F5", false);
    MnuJkbcr = windows::addMenuEntry(MnuJkb, QStringLiteral("插入"), "F6", false);
    MnuJkbxg = windows::addMenuEntry(MnuJkb, QStringLiteral("修改"), "F7", false);
    MnuJkbdd = windows::addMenuEntry(MnuJkb, QStringLiteral("对调"), "F8", false);
    MnuJkbcz = windows::addMenuEntry(MnuJkb, QStringLiteral("查找"), "F9", false);
    MnuJkbsc = windows::addMenuEntry(MnuJkb, QStringLiteral("删除"), "F12", false);
    MnuCk = MenuBar->addMenu(QStringLiteral("查看(&K)"));
    MnuCk->menuAction()->setEnabled(false);
    MnuCkkc = windows::addMenuEntry(MnuCk, QStringLiteral("考场"), "Ctrl+K", true);
    MnuCkkh = windows::addMenuEntry(MnuCk, QStringLiteral("考号"), "Ctrl+G", true);
    MnuBz = MenuBar->addAction(QStringLiteral("帮助(&H)"));
    MnuCjwtjd = MenuBar->addAction(QStringLiteral("常见问题解答(&W)"));
}

void FrmJkb::buildToolbar()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto add = [this](const char16_t* key, const char16_t* caption, const char16_t* tip) {
        QAction* a = Toolbar1->addAction(QString::fromUtf16(caption));
        a->setData(QString::fromUtf16(key));
        a->setToolTip(QString::fromUtf16(tip));
        return a;
    };
    add(u"打开", u" 打 开 ", u"打开监考表文件");
    add(u"保存", u" 保 存 ", u"按“确定”按钮后保存监考表")->setEnabled(false);
    // The export button acts by its drop-down entries; a click on its face says so.
    QAction* exportButton = add(u"导出Excel", u" 导 出 ", u"请单击右边的下拉箭头再选择某项");
    auto* exportMenu = new QMenu(this);
    for (const char16_t* key : { u"导出人员表到Excel", u"导出监考表到Excel", u"导出监考通知到Excel", u"导出监考场次表到Excel" }) {
        QAction* a = exportMenu->addAction(QString::fromUtf16(key));
        a->setData(QString::fromUtf16(key));
        a->setEnabled(false);
    }
    exportButton->setMenu(exportMenu);
    exportButton->setEnabled(false);
    Toolbar1Export = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(exportButton));
    if (Toolbar1Export)
        Toolbar1Export->setPopupMode(QToolButton::MenuButtonPopup);
    Toolbar1->addSeparator();
    add(u"关闭", u" 关 闭 ", u"回主窗体");
    add(u"帮助", u" 帮 助 ", u"使用说明");
}

void FrmJkb::layoutWindow()
{
    tbsOptions = new QTabWidget(this);
    const char16_t* captions[] = { u"①监考表设置", u"②工作人员表", u"③监考表", u"④考场考号互查和打乱考号、考号抽签" };
    for (int i = 0; i < 4; ++i)
        tbsOptions->addTab(picOptions[static_cast<std::size_t>(i)], QString::fromUtf16(captions[i]));

    auto* notes = new QVBoxLayout;
    notes->addWidget(CmdQd);
    notes->addWidget(ProgressBar1);
    for (const char16_t* text : { u"未按“切换锁定解锁状态”框时在监考表或监考教师框中单击监考教师并稍移动则显示任课情况",
             u"　　在左边各框中添加数据的方法：在上框输入班级、考场、科目或教师的名称（系统自动加代码），再回车或按“添加”按钮。" }) {
        auto* note = new QLabel(QString::fromUtf16(text), this);
        note->setWordWrap(true);
        notes->addWidget(note);
    }
    notes->addStretch();

    auto* lower = new QHBoxLayout;
    lower->addWidget(Frame1[1]);
    lower->addWidget(Frame1[2]);
    lower->addWidget(Frame1[0]);
    lower->addWidget(Frajs, 1);
    lower->addLayout(notes);

    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(MenuBar);
    outer->addWidget(Toolbar1);
    outer->addWidget(tbsOptions, 3);
    outer->addLayout(lower, 0);
}

void FrmJkb::connectHandlers()
{
    const windows::Guard guard(this, kWindowName);
    auto on = [&](QAction* a, auto f) { guard.connect(a, &QAction::triggered, f); };
    on(MnuGb, [this] { MnuGb_Click(); });
    on(MnuBc, [this] { MnuBc_Click(); });
    on(MnuDk, [this] { MnuDk_Click(); });
    on(MnuBz, [this] { MnuBz_Click(); });
    on(MnuCjwtjd, [this] { MnuCjwtjd_Click(); });
    on(MnuDcryb, [this] { Dcryb(); });
    on(MnuDcjkb, [this] { Dcjkb(); });
    on(MnuDcjktz, [this] { Dcjktz(); });
    on(MnuDcjkcsb, [this] { MnuDcjkcsb_Click(); });
    for (QAction* a : Toolbar1->actions()) {
        const QString key = a->data().toString();
        if (key.isEmpty())
            continue;
        on(a, [this, key] { Toolbar1_ButtonClick(key); });
        if (QMenu* m = a->menu())
            for (QAction* entry : m->actions()) {
                const QString entryKey = entry->data().toString();
                on(entry, [this, entryKey] { Toolbar1_ButtonMenuClick(entryKey); });
            }
    }
    guard.onClick(tbsOptions->tabBar(), [this] { tbsOptions_Click(tbsOptions->currentIndex() + 1); });
}

// ---- Load ---------------------------------------------------------------------------------------------

void FrmJkb::Form_Load()
{
    Toolbar5->setToolButtonStyle(gToolbarStyle == 1 ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextOnly);
    exams::loadInvigilationState(st);
    setWindowTitle(QStringLiteral("Kelvora") + gVersionText + QStringLiteral("版 编排导出监考表窗体 ")
        + gSchoolShortNamePadded.trimmed() + QStringLiteral(" 文件名：") + gInvigilationPath);

    {
        const QSignalBlocker block(CmbKsmc);
        CmbKsmc->clear();
        CmbKsmc->addItems(st.CmbKsmc);
        CmbKsmc->setCurrentText(st.examName);
    }
    if (!st.DTPicker1.isEmpty())
        DTPicker1->setDate(QDate::fromString(st.DTPicker1, QStringLiteral("yyyy/MM/dd")));
    TxtQxzkcs->setText(st.TxtQxzkcs);
    if (CmbFy->count() > 0)
        CmbFy->setCurrentIndex(0);
    ChkYxbts->setChecked(true);
    ProgressBar1->setValue(0);
    if (LstNj->count() > 0)
        LstNj->setCurrentRow(0);

    if (gTeacherNameWidth > 3 || gCourseNameWidth > 2)
        MSFG->setRowHeightMin(windows::twipsToPixels(420));
    if (gTeacherNameWidth > 3)
        MSFGJs->setRowHeightMin(windows::twipsToPixels(420));
    Xsrybt();
    // Until the staff table is first rebuilt its header shows the form's own titles.
    MSFG1->setTextMatrix(0, 5, QStringLiteral("安　　全"));
    Xsjsbt();
    MSFG1->setRow(1);
    MSFG1->setCol(0);
    showLists();

    // Without every class's course assignments the seven conditions that need them cannot work.
    if (gClassesWithDataCount < gTotalClassCount)
        for (int i = 1; i <= 7; ++i)
            ChkBxjsqdfs[static_cast<std::size_t>(i)]->setEnabled(false);
    for (int i = 0; i < 3; ++i)
        button(Toolbar2[static_cast<std::size_t>(i)], QStringLiteral("添加"))->setEnabled(false);
    for (QAction* a : ToolbarJs->actions())
        a->setEnabled(false);

    tbsOptions_Click(1);

    // The window opens centred on the screen at its designed size, or as large as the screen allows.
    const QRect screen = QGuiApplication::primaryScreen()
        ? QGuiApplication::primaryScreen()->availableGeometry()
        : QRect(0, 0, 1920, 1080);
    const QSize wanted(windows::twipsToPixels(15228), windows::twipsToPixels(10770));
    const QSize least = minimumSizeHint();
    resize(std::max(least.width(), std::min(wanted.width(), screen.width())),
        std::max(least.height(), std::min(wanted.height(), screen.height())));
    move(screen.x() + (screen.width() - width()) / 2, screen.y() + std::max(0, (screen.height() - height()) / 2));
    if (least.width() > screen.width())
        ShowInfo(QStringLiteral("　　窗口的宽度不够，没有完整显示界面。请把窗口拉宽或提高屏幕分辨率。"));
}

void FrmJkb::Xsrybt()
{
    QStringList titles;
    for (const QString& t : st.mStaffColumnTitles)
        titles << t;
    MSFG1->setFormatString(titles.join(QLatin1Char('|')));
    for (int r = 1; r < MSFG1->rows() && r < static_cast<int>(st.MSFG1.size()); ++r)
        for (int c = 0; c < exams::kStaffColumns; ++c)
            MSFG1->setTextMatrix(r, c, st.MSFG1[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
}

void FrmJkb::Xsjsbt()
{
    const int rows = std::max<int>(2, static_cast<int>(st.MSFG.size()));
    MSFG->setFormatString(st.mTableFormatString);
    MSFG->setRows(rows);
    for (int r = 1; r < static_cast<int>(st.MSFG.size()); ++r)
        for (int c = 0; c < exams::kInvigilationColumns; ++c)
            MSFG->setTextMatrix(r, c, st.MSFG[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    for (int c = 0; c <= 10; ++c)
        MSFG->setCellBackColor(0, c, kYellow);
    MSFG->setRow(1);
    MSFG->setCol(0);
}

void FrmJkb::Bcdcdyyx()
{
    for (QAction* a : { MnuBc, MnuDcryb, MnuDcjkb, MnuDcjktz, MnuDcjkcsb })
        a->setEnabled(true);
    MnuDc->setEnabled(true);
    button(Toolbar1, QStringLiteral("保存"))->setEnabled(true);
    QAction* exportButton = button(Toolbar1, QStringLiteral("导出Excel"));
    exportButton->setEnabled(true);
    for (QAction* a : exportButton->menu()->actions())
        a->setEnabled(true);
}

// ---- Pages ---------------------------------------------------------------------------------------------

void FrmJkb::tbsOptions_Click(int tab)
{
    if (!exams::tabAllowed(st, tab)) {
        const QSignalBlocker block(tbsOptions->tabBar());
        tbsOptions->setCurrentIndex(0);
        tab = 1;
    }
    for (int i = 0; i < 4; ++i)
        picOptions[static_cast<std::size_t>(i)]->setEnabled(i == tab - 1);
    if (tab == 1) {
        Frajs->setTitle(QStringLiteral("工作人员或教师及其已排场次"));
    } else if (tab == 2) {
        Frajs->setTitle(QStringLiteral("工作人员及其已排场次"));
        ChkQhsdjs->setChecked(false);
        ChkQhsdjs->setEnabled(false);
    } else if (tab == 3) {
        Frajs->setTitle(QStringLiteral("监考教师及其需要监考、实际监考场次"));
        if (TxtZcs->isEnabled())
            TxtZcs->setFocus();
        ChkQhsdjs->setEnabled(true);
    }
    if (tab == 3)
        HbNjkxsyc();
    Frame1[0]->setVisible(tab == 3);
    Frame1[1]->setVisible(tab == 3);
    Frame1[2]->setVisible(tab == 3 || tab == 4);
    Frajs->setVisible(tab != 4);
    growToContents();
}

void FrmJkb::growToContents()
{
    // The least size is measured again now that frames were shown or hidden, so that no frame is squeezed
    // below what its boxes need.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout* l = layout()) {
        l->invalidate();
        l->activate();
    }
    resize(size().expandedTo(minimumSizeHint()));
    // The pages keep at least their own least size: the window grows by what the current page lacks
    // (the frames below share the growth, so a few rounds).
    for (int round = 0; round < 6; ++round) {
        if (QLayout* l = layout())
            l->activate();
        const QSize lack = (tbsOptions->minimumSizeHint() - tbsOptions->size()).expandedTo(QSize(0, 0));
        if (lack.isNull())
            break;
        resize(size() + lack);
    }
}

void FrmJkb::HbNjkxsyc()
{
    const bool show = ChkBxjsqdfs[6]->isChecked() && tbsOptions->currentIndex() == 2;
    LstHbnj->setVisible(show);
}

// ---- Commands ------------------------------------------------------------------------------------------

void FrmJkb::Toolbar1_ButtonClick(const QString& key)
{
    if (key == QStringLiteral("打开"))
        MnuDk_Click();
    else if (key == QStringLiteral("保存"))
        MnuBc_Click();
    else if (key == QStringLiteral("导出Excel"))
        ShowInfo(QStringLiteral("请单击右边的下拉箭头。"));
    else if (key == QStringLiteral("关闭"))
        MnuGb_Click();
    else if (key == QStringLiteral("帮助"))
        MnuBz_Click();
}

void FrmJkb::Toolbar1_ButtonMenuClick(const QString& key)
{
    if (key == QStringLiteral("导出人员表到Excel"))
        Dcryb();
    else if (key == QStringLiteral("导出监考表到Excel"))
        Dcjkb();
    else if (key == QStringLiteral("导出监考通知到Excel"))
        Dcjktz();
    else if (key == QStringLiteral("导出监考场次表到Excel"))
        MnuDcjkcsb_Click();
}

void FrmJkb::MnuGb_Click() { platform::Forms::unload<FrmJkb>(); }

void FrmJkb::MnuBz_Click()
{
    ShowInfo(QStringLiteral("　　本窗口编排一次考试的监考：在“①监考表设置”选择考试名称和编排方式，在“②工作人员表”填写工作人员，"
                            "在“③监考表”输入考试总次数并确定考试总场次，再逐次自动编排或手工添加监考场次；下方各框列出本次考试的"
                            "班级、考场、科目和监考教师。编排或修改以后按“确定”按钮，再保存或导出。"));
}

void FrmJkb::MnuCjwtjd_Click()
{
    FrmXd& xd = platform::Forms::get<FrmXd>();
    xd.setWindowTitle(QStringLiteral("常见问题解答"));
    xd.LblTs->setText(
        QStringLiteral("　　（1）怎样删除不监考的教师？\r\n"
                       "　　答：不监考的教师不能删除。在“③监考表”输入“考试总次数”，按“考试总场次确定”按钮，"
                       "然后在右下角的教师表格里把“需监”次数修改为“0”，按“需监确定”按钮。\r\n"));
    ShowWizard(gScreenWidth - 4800, windows::pixelsToTwips(frameGeometry().top()), 0, 0);
}

// ---- Closing -------------------------------------------------------------------------------------------

void FrmJkb::closeEvent(QCloseEvent* event)
{
    // Every way of closing comes here: the menu, the toolbar, the close box and the end of the program.
    bool close = true;
    windows::runHandler(kWindowName, [this, &close] {
        if (st.mUnconfirmed == 1) {
            close = AskYesNo(QStringLiteral("未按“确定”按钮，数据不能保存。关闭吗？"));
        }
    });
    if (!close) {
        event->ignore();
        return;
    }
    gOperationMode = QStringLiteral("打开");
    windows::runHandler(kWindowName, [this] { Form_Unload(); });
    event->accept();
}

void FrmJkb::Form_Unload()
{
    if (gUsagePasswordState != 2) {
        ShowInfo(QStringLiteral("因为您没有正确输入使用密码，所以不能保存数据。"));
        return;
    }
    // With confirmed tables the invigilation file is saved; after a partial read only by the user's 保存.
    if (st.mUnconfirmed == 0 && MaySaveSchoolFile(SchoolFile::Derived, SaveRequest::Unasked))
        MnuBc_Click();
}

// ---- Registration --------------------------------------------------------------------------------------

namespace exams {

void registerInvigilationWindow()
{
    windows::mainMenuWindows().showInvigilationWindow
        = [] { return static_cast<QWidget*>(&platform::Forms::show<FrmJkb>()); };
}

} // namespace exams
