#include "check/gui/FrmJdkb.h"

#include "check/FloatingWindowLink.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Colors.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/TimetableStore.h"
#include "windows/gui/ScreenFit.h"
#include "windows/gui/WindowKit.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

using namespace Module1;

namespace {

const QString kJdkbWindowName = QStringLiteral("浮动课表窗体");

} // namespace

FrmJdkb::FrmJdkb()
{
    setFont(windows::windowFont(QStringLiteral("宋体"), 9));
    buildControls();
    windows::runHandler(kJdkbWindowName, [this] { Form_Load(); });
}

FrmJdkb::~FrmJdkb() = default;

void FrmJdkb::buildControls()
{
    const windows::Guard guard(this, kJdkbWindowName);
    mMain = new QVBoxLayout(this);
    mMain->setContentsMargins(6, 6, 6, 6);
    mMain->setSpacing(4);

    // The master tables' bar: colour options, export boxes, swap button, export.
    mTopBar = new QHBoxLayout;
    const char16_t* options[] = { u"异色表示午别", u"异色表示不同课程", u"黄色表示被选课程", u"被选列升序" };
    for (int i = 0; i < 4; ++i) {
        OptYsbs[size_t(i)] = new QRadioButton(QString::fromUtf16(options[i]), this);
        mTopBar->addWidget(OptYsbs[size_t(i)]);
        guard.onClick(OptYsbs[size_t(i)], [this, i] { OptYsbs_Click(i); });
    }
    ChkFbj = new QCheckBox(QStringLiteral("导出时附班级"), this);
    ChkFjs = new QCheckBox(QStringLiteral("导出时附教师"), this);
    ChkFJshi = new QCheckBox(QStringLiteral("导出时附教室"), this);
    for (QCheckBox* b : { ChkFbj, ChkFjs, ChkFJshi }) {
        b->setChecked(true);
        b->hide();
        mTopBar->addWidget(b);
    }
    mTopBar->addStretch(1);
    CmdDk = new QPushButton(QStringLiteral("调课"), this);
    CmdDk->hide();
    // The swaps need the scheduling window's timetables: without it the button stays off.
    CmdDk->setEnabled(false);
    mTopBar->addWidget(CmdDk);
    mMain->addLayout(mTopBar);
    // A master table's export on a line of its own under the options: beside them it would widen the
    // window beyond a small screen.
    mExportBar = new QHBoxLayout;
    mExportBar->addStretch(1);
    mMain->addLayout(mExportBar);

    FraJdkb = new QGroupBox(this);
    auto* frameLayout = new QVBoxLayout(FraJdkb);
    frameLayout->setContentsMargins(4, 4, 4, 4);
    MSFG = new platform::TimetableGrid(FraJdkb);
    MSFG->setFont(platform::tableFont(9));
    MSFG->setWordWrap(true);
    MSFG->setMergeCells(platform::TimetableGrid::Merge::RestrictAll);
    frameLayout->addWidget(MSFG);

    // The single week's controls: the item list with its order, the layer, full colour and closing.
    mSingleControls = new QWidget(this);
    auto* single = new QHBoxLayout(mSingleControls);
    single->setContentsMargins(0, 0, 0, 0);
    Frame1 = new QGroupBox(mSingleControls);
    auto* listLayout = new QHBoxLayout(Frame1);
    listLayout->setContentsMargins(4, 4, 4, 4);
    auto* order = new QVBoxLayout;
    OptDm = new QRadioButton(QStringLiteral("代码排序"), Frame1);
    OptXm = new QRadioButton(QStringLiteral("姓名排序"), Frame1);
    OptDm->setChecked(true);
    order->addWidget(OptDm);
    order->addWidget(OptXm);
    order->addStretch(1);
    listLayout->addLayout(order);
    List1 = new QListWidget(Frame1);
    List1->setFlow(QListView::TopToBottom);
    List1->setWrapping(true);
    List1->setResizeMode(QListView::Adjust);
    List1->setMinimumHeight(windows::twipsToPixels(1000));
    listLayout->addWidget(List1, 1);
    single->addWidget(Frame1, 1);
    auto* right = new QVBoxLayout;
    LstCqls = new QListWidget(mSingleControls);
    LstCqls->addItems({ QStringLiteral("长期"), QStringLiteral("临时") });
    LstCqls->setToolTip(QStringLiteral("长期课表还是临时课表"));
    LstCqls->setFixedSize(QFontMetrics(font()).horizontalAdvance(QStringLiteral("长期长期")),
        2 * QFontMetrics(font()).height() + 8);
    ChkCsxs = new QCheckBox(QStringLiteral("全彩显示"), mSingleControls);
    ChkCsxs->setChecked(true);
    CmdGb = new QPushButton(QStringLiteral("关 闭"), mSingleControls);
    right->addWidget(LstCqls);
    right->addWidget(ChkCsxs);
    right->addWidget(CmdGb);
    right->addStretch(1);
    single->addLayout(right);
    // The item list above the grid, the notes on unified lessons under it, the export at the bottom.
    mMain->addWidget(mSingleControls);
    mMain->addWidget(FraJdkb, 1);

    LblSm = new QLabel(this);
    LblSm->setWordWrap(true);
    LblSm->hide();
    mMain->addWidget(LblSm);

    mBottomBar = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("在“查看打印导出表格”窗体导出的效果更好"), this);
    CmdDc = new QPushButton(QStringLiteral("导出到Excel（按下稍候至表格稳定喇叭发声）"), this);
    mBottomBar->addWidget(CmdDc);
    mBottomBar->addWidget(Label1);
    mBottomBar->addStretch(1);
    mMain->addLayout(mBottomBar);

    guard.onClick(List1, [this] { List1_Click(); });
    guard.connect(List1->model(), &QAbstractItemModel::rowsInserted, [this] { sizeListColumns(); });
    guard.onClick(LstCqls, [this] { LstCqls_Click(); });
    guard.onClick(ChkCsxs, [this] { ChkCsxs_Click(); });
    guard.onClick(OptDm, [this] { OptDm_Click(); });
    guard.onClick(OptXm, [this] { OptXm_Click(); });
    guard.connect(CmdGb, &QPushButton::clicked, [this] { CmdGb_Click(); });
    guard.connect(CmdDk, &QPushButton::clicked, [this] { CmdDk_Click(); });
    guard.connect(CmdDc, &QPushButton::clicked, [this] { CmdDc_Click(); });
    guard.connect(
        MSFG, &platform::TimetableGrid::clicked, [this](int row, int col) { MSFG_Click(row, col); });
}

void FrmJdkb::setMasterLayout(bool master)
{
    // The master tables carry the export at the top, under their options; the single week below the list.
    if (master) {
        mExportBar->insertWidget(0, Label1);
        mExportBar->insertWidget(0, CmdDc);
    } else {
        mBottomBar->insertWidget(0, Label1);
        mBottomBar->insertWidget(0, CmdDc);
    }
    mSingleControls->setVisible(!master);
    mMasterLaidOut = master;
}

check::FloatingView FrmJdkb::currentView() const
{
    check::FloatingView v;
    v.mode = modeWord;
    v.currentGridIndex = gCurrentGridIndex;
    v.checkItemIndex = gCheckItemIndex;
    v.listFrameCaption = Frame1->title();
    v.layer = gTimetableLayer;
    v.swapModeText = swapState;
    v.rowsArePeriods = masterTableVertical;
    v.fullColour = ChkCsxs->isChecked();
    return v;
}

int FrmJdkb::colourOption() const
{
    for (int i = 0; i < 4; ++i)
        if (OptYsbs[size_t(i)]->isChecked())
            return i;
    return -1;
}

// ---- Load, unload, close
// -------------------------------------------------------------------------------------

void FrmJdkb::Form_Load()
{
    modeWord = gOperationMode;
    savedModeWord = gSavedOperationMode;
    for (int i = 1; i <= 9; ++i)
        cellTextColours[size_t(i)] = check::kCellTextColours[size_t(i)];
    {
        // The layer list shows the layer in force.
        const QSignalBlocker quiet(LstCqls);
        LstCqls->setCurrentRow(gTimetableLayer == 2 ? 1 : 0);
    }
    const bool master = platform::Mid(modeWord, 4, 2) == u"总表";
    gPrintHintFlag = master ? 1 : 0;
    setMasterLayout(master);
    if (master) {
        const bool classes = platform::Mid(modeWord, 2, 2) == u"班级";
        OptYsbs[0]->setVisible(classes);
        OptYsbs[1]->setVisible(classes);
        OptYsbs[2]->setVisible(true);
        OptYsbs[3]->setVisible(true);
        // Selecting an option runs its click handler.
        OptYsbs[classes ? 0 : 2]->setChecked(true);
        Ckzb();
        const check::FloatingWindowHost& host = check::floatingWindowHost();
        CmdDk->setEnabled(host.timetableStore && host.timetableStore() != nullptr);
        return;
    }
    fillClassItems();
    setUpSingleWeek();
}

void FrmJdkb::followCaller()
{
    // A master table's grid has no place for a week: a week asked for over it (a grid title's click in
    // the scheduling window, a finding of the checking window) gets the week's layout first.
    if (mMasterLaidOut && !check::isMasterTableMode(gOperationMode)) {
        Form_Load();
        return;
    }
    modeWord = gOperationMode;
    savedModeWord = gSavedOperationMode;
    // The list the caller fills now holds what its mode word lists (a class grid's title after a teacher's
    // one: classes instead of teachers).
    if (!mMasterLaidOut)
        showOrderOptions();
}

void FrmJdkb::Form_Unload()
{
    const QString left = gOperationMode;
    const bool givenBack = left == u"查室" || left == u"查师" || left == u"查班" || left == u"不排"
        || check::isMasterTableMode(left);
    if (givenBack)
        gOperationMode = gSavedOperationMode;
    const check::FloatingWindowHost& host = check::floatingWindowHost();
    if (host.enableGridTitles)
        host.enableGridTitles();
    // A lesson chosen here is not left half chosen for the scheduling window's swaps.
    if (swapState == u"调课" && swapClassLine != 0) {
        if (schedule::TimetableStore* store = host.timetableStore ? host.timetableStore() : nullptr) {
            store->session().mSwapDay1 = 0;
            store->session().mSwapPeriod1 = 0;
        }
    }
    swapState.clear();
    gPrintHintFlag = 1;
    // The layer list of this window is its own view: the scheduling window goes on with the layer its
    // own list shows.
    if (host.layerShown) {
        const int layer = host.layerShown();
        if (layer == 1 || layer == 2)
            gTimetableLayer = layer;
    }
    // The scheduling window shows the state it is in again.
    if (givenBack && host.modeGivenBack)
        host.modeGivenBack(left);
}

void FrmJdkb::closeEvent(QCloseEvent* event)
{
    // Every way of closing comes here: the close button, the close box and an unload by another window.
    if (!mUnloaded) {
        mUnloaded = true;
        windows::runHandler(kJdkbWindowName, [this] { Form_Unload(); });
    }
    event->accept();
}

void FrmJdkb::CmdGb_Click()
{
    platform::Forms::unload<FrmJdkb>();
}

// ---- Registration
// -----------------------------------------------------------------------------------------------

namespace check {

void registerFloatingWindow()
{
    FloatingWindowCalls& calls = floatingWindow();
    calls.isLoaded = [] { return platform::Forms::isLoaded<FrmJdkb>(); };
    calls.close = [] { platform::Forms::unload<FrmJdkb>(); };
    calls.openMasterTable = [](const QString& word) {
        platform::Forms::unload<FrmJdkb>();
        gSavedOperationMode = gOperationMode;
        gOperationMode = word;
        if (floatingWindowHost().layerShown) {
            const int layer = floatingWindowHost().layerShown();
            if (layer == 1 || layer == 2)
                gTimetableLayer = layer;
        }
        FrmJdkb& w = platform::Forms::show<FrmJdkb>();
        // A master table has no item list, colour choice or layer choice of its own; the close box closes it.
        w.Frame1->hide();
        w.ChkCsxs->hide();
        w.CmdGb->hide();
        w.LstCqls->hide();
    };
    calls.show = [] {
        const bool open = platform::Forms::isLoaded<FrmJdkb>();
        FrmJdkb& w = platform::Forms::show<FrmJdkb>();
        // A window loaded just now has taken the mode words in its load.
        if (open)
            windows::runHandler(kJdkbWindowName, [&w] { w.followCaller(); });
    };
    calls.setListCaption = [](const QString& caption) {
        if (FrmJdkb* w = platform::Forms::find<FrmJdkb>()) {
            windows::runHandler(kJdkbWindowName, [w] { w->followCaller(); });
            w->Frame1->setTitle(caption);
        }
    };
    calls.listItems = [] {
        QStringList items;
        if (const FrmJdkb* w = platform::Forms::find<FrmJdkb>())
            for (int i = 0; i < w->List1->count(); ++i)
                items << w->List1->item(i)->text();
        return items;
    };
    calls.setListItems = [](const QStringList& items) {
        if (FrmJdkb* w = platform::Forms::find<FrmJdkb>()) {
            windows::runHandler(kJdkbWindowName, [w] { w->followCaller(); });
            const QSignalBlocker quiet(w->List1);
            w->List1->clear();
            w->List1->addItems(items);
        }
    };
    calls.chooseListItem = [](int index) {
        FrmJdkb* w = platform::Forms::find<FrmJdkb>();
        if (!w)
            return;
        windows::runHandler(kJdkbWindowName, [w] { w->followCaller(); });
        if (index < 0 || index >= w->List1->count())
            return;
        // Choosing the item already current shows it again, as a click on it does.
        if (w->List1->currentRow() == index)
            windows::runHandler(kJdkbWindowName, [w] { w->List1_Click(); });
        else
            w->List1->setCurrentRow(index);
    };
    calls.chooseLayer = [](int row) {
        FrmJdkb* w = platform::Forms::find<FrmJdkb>();
        if (!w)
            return;
        windows::runHandler(kJdkbWindowName, [w] { w->followCaller(); });
        if (row >= 0 && row < w->LstCqls->count())
            w->LstCqls->setCurrentRow(row);
    };
    calls.growAndPlace = [](int growTwips, int bottomTwips) {
        if (FrmJdkb* w = platform::Forms::find<FrmJdkb>()) {
            const int height = w->height() + platform::twipsToPixels(growTwips);
            w->resize(w->width(), height);
            w->move(w->x(), std::max(0, platform::twipsToPixels(bottomTwips) - height));
            windows::keepOnScreen(*w);
        }
    };
}

} // namespace check
