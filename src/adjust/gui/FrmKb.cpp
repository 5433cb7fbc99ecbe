// The scheduling window's frame: its layout, its parts built into it, the window's own dialogs and the box
// readers' helpers.
#include "adjust/gui/FrmKb.h"
#include "check/FloatingWindowLink.h"

#include "adjust/KbBoxes.h"
#include "adjust/KbLoad.h"
#include "core/Model.h"
#include "output/state/PrintWindowLink.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/WindowKit.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Module1;

namespace {

const QString kWindowName = QStringLiteral("排课调课窗体");

int px(double twips)
{
    return platform::twipsToPixels(twips);
}

QColor bgr(int c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void setBack(QWidget* w, int colour)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, bgr(colour));
    w->setPalette(p);
}

} // namespace

FrmKb::FrmKb()
    : m_session(adjust::kbSession())
    , m_store(m_session, *this)
{
    setWindowTitle(QStringLiteral("排课调课"));
    setFont(windows::windowFont(QStringLiteral("宋体"), 9));
    buildControls();
    windows::runHandler(kWindowName, [this] { Form_Load(); });
}

FrmKb::~FrmKb() = default;

// The frame: menu bar, toolbar, the band and the grid area, one under the other; each part builds its own
// controls into its place.
void FrmKb::buildControls()
{
    const windows::Guard guard(this, kWindowName);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mBand = new QWidget(this);
    mBand->setFixedHeight(px(1485 + 60));
    mGridArea = new QWidget(this);
    mGridArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setBack(this, 0xC0C0C0);
    m_commands = std::make_unique<KbCommandSet>(*this);
    layout->setMenuBar(m_commands->menuBar());
    layout->addWidget(m_commands->toolbar1());
    layout->addWidget(mBand);
    layout->addWidget(mGridArea, 1);
    m_commands->buildStateFrame(mBand);
    m_boxes = std::make_unique<KbBoxesBand>(*this);
    m_boxes->build(mBand);
    m_grids = std::make_unique<KbGridArea>(*this);
    m_grids->build(mGridArea);
    m_clearing = std::make_unique<KbClearingCommands>(*this);

    guard.onClick(boxes().optWp(), [this] { OptWp_Click(); });
    guard.onClick(boxes().optYp(), [this] { OptYp_Click(); });
    guard.onClick(boxes().lstCqls(), [this] { LstCqls_Click(); });
    guard.onClick(boxes().lstQzzk(), [this] { LstQzzk_Click(); });
    connectBoxes();
    boxes().placeBand();
    installFitting();
    m_commands->buildMenus();
    m_commands->buildToolbar();
    connectCommands();
    m_commands->connectEntries();
}

void FrmKb::closeFloatingWindow()
{
    if (check::floatingWindow().close)
        check::floatingWindow().close();
}
bool FrmKb::chooseChangeDates()
{
    return true;
}
void FrmKb::Lsxgtzjsz()
{
}
void FrmKb::showPrintExportWindow(const QString& caption)
{
    // The notices of a change: the print-and-export window with this caption.
    if (const auto& open = output::printWindowLink().openWithCaption)
        open(caption);
}
