// The checking window's frame: its two parts laid out, its loading and unloading, the hosts through which
// the parts reach each other, and its registration for the scheduling window.
#include "check/gui/FrmJc.h"

#include "check/CheckingWindowLink.h"
#include "check/gui/FrmJcRun.h"
#include "check/gui/FrmJcSelection.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Forms.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

using namespace Module1;

namespace {

const QString kJcWindowName = QStringLiteral("检查课表窗体");

} // namespace

FrmJc::FrmJc()
    : mGuard(this, kJcWindowName)
{
    setFont(windows::windowFont(QStringLiteral("宋体"), 9));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(4, 4, 4, 4);
    main->setSpacing(4);
    mRun = std::make_unique<check::JcRunPart>(static_cast<check::JcRunHost&>(*this), this);
    mRun->placeToolbarIn(main);
    auto* body = new QGridLayout;
    body->setSpacing(6);
    main->addLayout(body, 1);
    mSelection = std::make_unique<check::JcSelectionPart>(static_cast<check::JcSelectionHost&>(*this), this);
    mSelection->placeIn(body);
    mRun->placeIn(body);
    body->setRowStretch(0, 3);
    body->setRowStretch(1, 2);
    body->setColumnStretch(3, 1);

    mRun->connectHandlers();
    mSelection->connectHandlers();
    windows::runHandler(kJcWindowName, [this] { Form_Load(); });
}

FrmJc::~FrmJc() = default;

// ---- The parts' procedures for the window's callers
// ----------------------------------------------------------------

QString FrmJc::HBxjcjh() const
{
    return mSelection->HBxjcjh();
}

QString FrmJc::HBxnjjh()
{
    return mSelection->HBxnjjh();
}

QString FrmJc::HBxykjsjh()
{
    return mSelection->HBxykjsjh();
}

int FrmJc::checkItem() const
{
    return mSelection->checkItem();
}

QAction* FrmJc::toolbarButton(int index) const
{
    return mRun->toolbarButton(index);
}

void FrmJc::LstJcxm_Click()
{
    mSelection->LstJcxm_Click();
}

void FrmJc::MSFG_Click()
{
    mSelection->MSFG_Click();
}

// ---- Hosts of the parts
// -----------------------------------------------------------------------------------------------

void FrmJc::checkChosen(const check::CheckItemSetup& setup)
{
    mRun->checkChosen(setup);
}

void FrmJc::chooseCheckItem(int item)
{
    mSelection->chooseCheckItem(item);
}

check::CheckParameters FrmJc::checkParameters() const
{
    return mSelection->checkParameters();
}

void FrmJc::rebuildSelectionSets(int item)
{
    mSelection->rebuildSelectionSets(item);
}

void FrmJc::layOutPicker()
{
    mSelection->Xkbgs();
}

void FrmJc::showCommonPeriods(const check::CheckRun::CommonPeriods& common)
{
    mSelection->showCommonPeriods(common);
}

void FrmJc::unloadWindow()
{
    platform::Forms::unload<FrmJc>();
}

// ---- Load, unload, close
// ---------------------------------------------------------------------------------------

void FrmJc::Form_Load()
{
    if (gOperationMode != u"调课")
        gOperationMode = QStringLiteral("检查");
    setWindowTitle(QStringLiteral("Kelvora") + gVersionText + QStringLiteral("版 检查课表窗体 ")
        + platform::TrimRight(gSchoolShortNamePadded) + QStringLiteral(" 课表文件名：") + gTimetablePath);
    mSelection->load();
    mRun->loaded();

    // Centred on the screen at its designed size, at least as large as the controls need.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    const QSize least = minimumSizeHint();
    resize(std::max(least.width(), std::min(windows::twipsToPixels(19200), area.width())),
        std::max(least.height(), std::min(windows::twipsToPixels(11700), area.height())));
    const int screenWidth = gScreenWidth > 0 ? windows::twipsToPixels(gScreenWidth) : area.width();
    const int screenHeight = gScreenHeight > 0 ? windows::twipsToPixels(gScreenHeight) : area.height();
    move(std::max(0, (screenWidth - width()) / 2), std::max(0, (screenHeight - height()) / 2));
}

void FrmJc::Form_Unload()
{
    gOperationMode = gSavedOperationMode;
}

void FrmJc::closeEvent(QCloseEvent* event)
{
    // Every way of closing comes here: the close box and an unload by another window.
    if (!mUnloaded) {
        mUnloaded = true;
        windows::runHandler(kJcWindowName, [this] { Form_Unload(); });
    }
    event->accept();
}

// ---- Registration
// ------------------------------------------------------------------------------------------------

namespace check {

void registerCheckingWindow()
{
    CheckingWindowCalls& calls = checkingWindow();
    calls.isLoaded = [] { return platform::Forms::isLoaded<FrmJc>(); };
    calls.open = [] {
        // A window already open keeps its modes: saving the mode again would lose the one to go back to.
        if (FrmJc* w = platform::Forms::find<FrmJc>()) {
            w->show();
            w->raise();
            w->activateWindow();
            return;
        }
        gSavedOperationMode = gOperationMode;
        gOperationMode = QStringLiteral("检查");
        platform::Forms::show<FrmJc>();
    };
}

} // namespace check
