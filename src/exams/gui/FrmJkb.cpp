#include "exams/gui/FrmJkb.h"

#include "exams/gui/FrmJkbLists.h"
#include "exams/gui/FrmJkbMenus.h"
#include "exams/gui/FrmJkbNumbers.h"
#include "exams/gui/FrmJkbSettings.h"
#include "exams/gui/FrmJkbStaff.h"

#include "core/Messages.h"
#include "core/Model.h"
#include "core/PartialReads.h"
#include "exams/InvigilationConditions.h"
#include "exams/InvigilationLists.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/Manual.h"
#include "windows/gui/ScreenFit.h"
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
#include <QMargins>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSizePolicy>
#include <QStyle>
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
    windows::constructWindow(
        this, kWindowName, 10.8,
        [this] {
            setAutoFillBackground(true);
            QPalette p = palette();
            p.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
            setPalette(p);
            setWindowFlag(Qt::WindowMaximizeButtonHint, false);
            const windows::Guard guard(this, kWindowName);
            // The frame and its parts, one line each; a part builds its own controls.
            mMenus = std::make_unique<exams::JkbMenus>(*this);
            mSettings = new exams::JkbSettingsPage(*this, this);
            mStaff = new exams::JkbStaffPage(*this, this);
            buildPageTable();
            mNumbers = new exams::JkbNumbersPage(*this, this);
            mLists = std::make_unique<exams::JkbListsBand>(*this);
            buildLowerFrames();
            layoutWindow();
            connectHandlers();
            mMenus->connectEntries();
            mSettings->connectHandlers();
            mStaff->connectHandlers();
            mNumbers->connectHandlers();
            mLists->connectHandlers();
            connectListHandlers();
            connectCountHandlers();
            connectTableHandlers();
        },
        [this] { Form_Load(); });
}

FrmJkb::~FrmJkb() = default;

// ---- Building -------------------------------------------------------------------------------------------

void FrmJkb::layoutWindow()
{
    picOptions = { mSettings, mStaff, picOptions[2], mNumbers };
    tbsOptions = new QTabWidget(this);
    const char16_t* captions[]
        = { u"①监考表设置", u"②工作人员表", u"③监考表", u"④考场考号互查和打乱考号、考号抽签" };
    for (int i = 0; i < 4; ++i)
        tbsOptions->addTab(picOptions[static_cast<std::size_t>(i)], QString::fromUtf16(captions[i]));

    auto* notes = new QVBoxLayout;
    notes->addWidget(ProgressBar1);
    // The notes wrap in the width the frames beside them leave (at least a dozen characters a line); they
    // never widen the window.
    const auto note = [](const char16_t* text, QWidget* parent) {
        auto* l = new QLabel(QString::fromUtf16(text), parent);
        l->setWordWrap(true);
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QString(12, QChar(0x4E00))));
        return l;
    };
    for (const char16_t* text :
        { u"未选“切换锁定解锁状态”框时在监考表或监考教师框中单击监考教师并稍移动则显示任课情况",
            u"　　在左边各框中添加数据的方法：在上框输入班级、考场、科目或教师的名称（系统自动加代码），再回"
            u"车或按“添加”按钮。" })
        notes->addWidget(note(text, this));
    // How a needed count typed into the teacher table on its left is taken: page ③ only, where the table
    // shows the needed counts.
    mOwedCountNotes = new QWidget(this);
    auto* owed = new QVBoxLayout(mOwedCountNotes);
    owed->setContentsMargins(0, 0, 0, 0);
    owed->addWidget(note(u"在左表直接修改需监场次时不可选升序或降序", mOwedCountNotes));
    owed->addWidget(note(u"新值前自动添加锁定符“*”", mOwedCountNotes));
    notes->addWidget(mOwedCountNotes);
    notes->addStretch();

    // Below the pages: the lists, then the teacher table with the notes on its right (they speak of the
    // table on their left); on a narrow screen the table and its notes wrap onto a second row together.
    auto* teachers = new QHBoxLayout;
    teachers->addWidget(Frajs, 1);
    teachers->addLayout(notes, 1);
    auto* lower = new QVBoxLayout;
    mLowerFlow = std::make_unique<exams::jkb::FlowRows>(lower);
    mLowerFlow->add(mLists->frame(1));
    mLowerFlow->add(mLists->frame(2));
    mLowerFlow->add(mLists->frame(0));
    mLowerFlow->add(teachers, 1);

    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(mMenus->MenuBar);
    outer->addWidget(mMenus->Toolbar1);
    // The confirm button under the main toolbar: in view whatever page or part of the tables is shown.
    outer->addWidget(CmdQd, 0, Qt::AlignLeft);
    outer->addWidget(tbsOptions, 3);
    outer->addLayout(lower, 0);
}

void FrmJkb::connectHandlers()
{
    const windows::Guard guard(this, kWindowName);
    guard.onClick(tbsOptions->tabBar(), [this] { tbsOptions_Click(tbsOptions->currentIndex() + 1); });
}

// ---- Load ---------------------------------------------------------------------------------------------

void FrmJkb::Form_Load()
{
    Toolbar5->setToolButtonStyle(gToolbarStyle == 1 ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextOnly);
    exams::loadInvigilationState(st);
    setWindowTitle(QStringLiteral("Kelvora") + gVersionText + QStringLiteral("版 编排导出监考表窗体 ")
        + gSchoolShortNamePadded.trimmed() + QStringLiteral(" 文件名：") + gInvigilationPath);

    // Without every class's course assignments the seven conditions that need them cannot work.
    mSettings->showOpening(st.CmbKsmc, st.examName, gClassesWithDataCount >= gTotalClassCount);
    if (!st.DTPicker1.isEmpty())
        DTPicker1->setDate(QDate::fromString(st.DTPicker1, QStringLiteral("yyyy/MM/dd")));
    TxtQxzkcs->setText(st.TxtQxzkcs);
    ProgressBar1->setValue(0);
    if (LstNj->count() > 0)
        LstNj->setCurrentRow(0);

    if (gTeacherNameWidth > 3 || gCourseNameWidth > 2)
        MSFG->setRowHeightMin(windows::twipsToPixels(420));
    if (gTeacherNameWidth > 3)
        MSFGJs->setRowHeightMin(windows::twipsToPixels(420));
    mStaff->showOpening();
    Xsjsbt();
    showLists();

    mLists->showOpening();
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
    move(screen.x() + (screen.width() - width()) / 2,
        screen.y() + std::max(0, (screen.height() - height()) / 2));
    if (least.width() > screen.width())
        ShowInfo(QStringLiteral("　　窗口的宽度不够，没有完整显示界面。请把窗口拉宽或提高屏幕分辨率。"));
    rememberSavedFile();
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
    mLists->frame(0)->setVisible(tab == 3);
    mLists->frame(1)->setVisible(tab == 3);
    mLists->frame(2)->setVisible(tab == 3 || tab == 4);
    Frajs->setVisible(tab != 4);
    mOwedCountNotes->setVisible(tab == 3);
    growToContents();
}

void FrmJkb::wrapToScreen()
{
    // The width the window's controls may take: the screen's less the window's border and a scroll bar
    // (the controls scroll up and down inside a window taller than the screen).
    const QRect area = windows::availableArea(*this);
    if (area.isEmpty())
        return;
    const int border = isVisible() ? frameGeometry().width() - width() : 0;
    // The window's own layout (inside the scroll area once its controls scroll).
    const QMargins margins = tbsOptions->parentWidget()->layout()->contentsMargins();
    const int room = area.width() - border - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - margins.left()
        - margins.right();
    // A toolbar keeps room for all its commands (none folded away behind its extension button).
    for (QToolBar* bar : { Toolbar5, ToolbarJs })
        bar->setMinimumWidth(bar->sizeHint().width());
    mLowerFlow->wrapTo(room);
    // The pages inside the tab widget: its frame is what it needs beyond its widest page.
    QWidget* page = picOptions[2];
    const QMargins pageMargins = page->layout()->contentsMargins();
    int widest = 0;
    for (QWidget* p : picOptions)
        widest = std::max(widest, p->minimumSizeHint().width());
    const int tabFrame = std::max(0, tbsOptions->minimumSizeHint().width() - widest);
    const int pageRoom = room - tabFrame - pageMargins.left() - pageMargins.right();
    mPageFlow->wrapTo(pageRoom);
    mSettings->wrapTo(pageRoom);
}

void FrmJkb::growToContents()
{
    wrapToScreen();
    // The least size is measured again now that frames were shown or hidden, so that no frame is squeezed
    // below what its boxes need.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout* l = layout()) {
        l->invalidate();
        l->activate();
    }
    // A page whose texts wrap keeps the height they need at its width: the tab widget asks only for its
    // pages' least sizes, which leave the wrapped lines out.
    tbsOptions->setMinimumHeight(0);
    if (QWidget* page = tbsOptions->currentWidget();
        page && page->layout() && page->layout()->hasHeightForWidth()) {
        page->layout()->activate();
        const int more
            = page->layout()->totalHeightForWidth(page->width()) - page->minimumSizeHint().height();
        if (more > 0)
            tbsOptions->setMinimumHeight(tbsOptions->minimumSizeHint().height() + more);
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
    // Texts that wrap need more lines in a narrower column: the window as tall as its controls need at
    // its width (the window kit makes it scroll when that is taller than the screen).
    if (QLayout* l = layout(); l && l->hasHeightForWidth()) {
        const int high = l->totalHeightForWidth(width());
        if (high > height())
            resize(width(), high);
    }
    // Controls that scroll up and down inside the window: it widens by what they lack across, as far as
    // the screen allows, so that they never scroll sideways on a screen wide enough.
    if (const QScrollArea* body = windows::scrollingBody(*this); body && body->widget() && isVisible()) {
        const int need = body->widget()->minimumSizeHint().expandedTo(body->widget()->minimumSize()).width();
        const int lack = need - body->viewport()->width();
        const int most = windows::availableArea(*this).width() - (frameGeometry().width() - width());
        if (lack > 0 && width() < most)
            resize(std::min(most, width() + lack), height());
    }
}

void FrmJkb::HbNjkxsyc()
{
    const bool show = mSettings->wayChosen(6) && tbsOptions->currentIndex() == 2;
    mLists->showMergedGrades(show);
}

// ---- Commands ------------------------------------------------------------------------------------------

void FrmJkb::MnuGb_Click()
{
    platform::Forms::unload<FrmJkb>();
}

void FrmJkb::MnuBz_Click()
{
    windows::showManualFor(this);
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
    // With confirmed tables changed since the last load, open or save the invigilation file is saved;
    // after a partial read only by the user's 保存. A window only looked at writes nothing.
    if (st.mUnconfirmed == 0 && fileDigestNow() != mSavedFileDigest
        && MaySaveSchoolFile(SchoolFile::Derived, SaveRequest::Unasked))
        MnuBc_Click();
}

// ---- Registration --------------------------------------------------------------------------------------

namespace exams {

void registerInvigilationWindow()
{
    windows::mainMenuWindows().showInvigilationWindow
        = [] { return static_cast<QWidget*>(&platform::Forms::show<FrmJkb>()); };
    windows::mainMenuWindows().invigilationExamName = [] {
        const FrmJkb* w = platform::Forms::find<FrmJkb>();
        return w ? w->settings().examName() : QString();
    };
}

} // namespace exams
