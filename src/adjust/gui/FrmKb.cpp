// The scheduling window's frame: its layout, its parts built into it, the window's own dialogs and the box
// readers' helpers.
#include "adjust/gui/FrmKb.h"
#include "adjust/gui/KbPixels.h"
#include "check/FloatingWindowLink.h"

#include "adjust/CalendarRange.h"
#include "adjust/KbBoxes.h"
#include "adjust/KbLoad.h"
#include "adjust/gui/FrmRl.h"
#include "changes/ChangeNotices.h"
#include "core/ConditionsWriter.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "output/state/PrintWindowLink.h"
#include "platform/Errors.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/ParkingPlaces.h"
#include "schedule/SwapEngine.h"
#include "setup/ConditionsWindow.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/RunLater.h"
#include "windows/gui/WindowKit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolTip>
#include <QVBoxLayout>

using namespace Module1;
using kbgui::px;

namespace {

const QString kWindowName = QStringLiteral("排课调课窗体");

const QString kConditionsNotFollowedText = QStringLiteral(
    "　　“全校排课条件”已经修改并保存，“排课调课”窗体现在不能按修改后的条件重新显示课表。请先"
    "完成当前的操作，然后关闭“排课调课”窗体（按“关闭”按钮），再打开该窗体。");

// The conditions in memory as the conditions file holds them; empty when the model cannot be written as
// that file (the conditions window's save reports why), so that the next save is followed.
QString conditionsAsSaved()
{
    try {
        return ConditionsFileText();
    } catch (const platform::RuntimeError&) {
        return {};
    }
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

// Shows the whole text of a label or of a list item where its box cuts it, as a tooltip; a label's own tip
// (what a click on it does) follows the text.
class CutTextTips final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        if (auto* label = qobject_cast<QLabel*>(watched)) {
            const QString text = label->text();
            if (text.isEmpty()
                || label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width())
                return false;
            const QString own = label->toolTip();
            QToolTip::showText(
                help->globalPos(), own.isEmpty() ? text : text + QLatin1Char('\n') + own, label);
            return true;
        }
        if (auto* list = qobject_cast<QListWidget*>(watched->parent())) {
            const QListWidgetItem* item = list->itemAt(help->pos());
            if (!item)
                return false;
            const QRect shown = list->visualItemRect(item).intersected(list->viewport()->rect());
            const int need = list->fontMetrics().horizontalAdvance(item->text()) + 2 * list->spacing() + 6;
            if (need <= shown.width())
                return false;
            QToolTip::showText(help->globalPos(), item->text(), list);
            return true;
        }
        return false;
    }
};

// Runs a step after every resize of the watched widget.
class OnResize final : public QObject {
public:
    OnResize(QObject* parent, std::function<void()> step)
        : QObject(parent)
        , m_step(std::move(step))
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            m_step();
        return false;
    }

private:
    std::function<void()> m_step;
};

// This window's side of the floating timetable window: the teacher chosen, a grid's title, the mode given
// back.
void connectFloatingWindowHost()
{
    check::FloatingWindowHost& host = check::floatingWindowHost();
    // The floating window blocks the periods of the teacher chosen first in the teacher box.
    host.firstChosenTeacher = [] {
        const FrmKb* kb = platform::Forms::find<FrmKb>();
        return kb ? kb->boxes().HJsh() : 0;
    };
    // It reads the title of the grid it was opened from.
    host.gridTitle = [](int index) {
        const FrmKb* kb = platform::Forms::find<FrmKb>();
        return kb && index >= 0 && index < FrmKb::kGrids ? kb->grids().title(index)->text() : QString();
    };
    // It gives the mode "不排" back when it closes.
    if (check::floatingWindow().show)
        host.modeGivenBack = [](const QString& left) {
            if (FrmKb* kb = platform::Forms::find<FrmKb>())
                kb->blocked().floatingWindowClosed(left);
        };
}

} // namespace

namespace {

// The words other windows set for themselves while this window may stay open behind them; none of them is
// a state of this window.
bool isOtherWindowsWord(const QString& word)
{
    static const QStringList words { QStringLiteral("全校设置"), QStringLiteral("校历"),
        QStringLiteral("行事历"), QStringLiteral("进度表"), QStringLiteral("年历"), QStringLiteral("计分"),
        QStringLiteral("分班"), QStringLiteral("常规新建"), QStringLiteral("自动新建学年排课文件"),
        QStringLiteral("自动新建学期排课文件"), QStringLiteral("打开"), QStringLiteral("另存"),
        QStringLiteral("导入"), QStringLiteral("升级"), QStringLiteral("合并正课补课课表"),
        QStringLiteral("比较课表"), QStringLiteral("取消"), QStringLiteral("监考表") };
    return words.contains(word);
}

const QString kStateWordKeeperName = QStringLiteral("kbStateWordKeeper");

// Other windows set gOperationMode for themselves while the scheduling window stays open (the conditions
// window's "全校设置", the calendar tables, "计分", the file dialog's modes). The keeper holds the
// window's own state word (a placing, swap or viewing state): it keeps it when another window is about to
// take the word or when the window stops being the active one, and gives it back when the window is active
// again, so that a click means what the window's state says.
class KbStateWordKeeper final : public QObject {
public:
    explicit KbStateWordKeeper(QWidget* window)
        : QObject(window)
        , mWindow(window)
    {
        setObjectName(kStateWordKeeperName);
        window->installEventFilter(this);
    }
    static KbStateWordKeeper* of(const QWidget* window)
    {
        return static_cast<KbStateWordKeeper*>(
            window->findChild<QObject*>(kStateWordKeeperName, Qt::FindDirectChildrenOnly));
    }
    void keep()
    {
        if (!isOtherWindowsWord(gOperationMode))
            mWord = gOperationMode;
    }
    void giveBack()
    {
        if (!mWord.isEmpty() && isOtherWindowsWord(gOperationMode))
            gOperationMode = mWord;
    }
    // The state the window is in: gOperationMode, or the word kept while another window's word stands.
    QString own() const
    {
        return isOtherWindowsWord(gOperationMode) && !mWord.isEmpty() ? mWord : gOperationMode;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == mWindow && event->type() == QEvent::ActivationChange) {
            if (mWindow->isActiveWindow())
                giveBack();
            else
                keep();
        }
        return false;
    }

private:
    QWidget* mWindow;
    QString mWord; // "" none kept yet
};

} // namespace

FrmKb::FrmKb()
    : m_session(adjust::kbSession())
    , m_store(m_session, *this)
{
    setWindowTitle(QStringLiteral("排课调课"));
    setFont(windows::windowFont(QStringLiteral("宋体"), 9));
    buildControls();
    // The conditions window tells this window of its saves, and refuses the class-number exchange while
    // this window is loaded.
    setup::ConditionsWindowLinks& links = setup::conditionsWindowLinks();
    links.schedulingWindowLoaded = [] { return platform::Forms::isLoaded<FrmKb>(); };
    links.saveSchedulingWindow = [] {
        FrmKb* kb = platform::Forms::find<FrmKb>();
        return !kb || kb->saveUnsavedChanges();
    };
    links.keepSchedulingWindowState = [] {
        if (FrmKb* kb = platform::Forms::find<FrmKb>())
            if (KbStateWordKeeper* keeper = KbStateWordKeeper::of(kb))
                keeper->keep();
    };
    links.conditionsSaved = [] {
        // After the conditions window's handler: the unload of a rebuild reads the conditions file again.
        windows::runLater(qApp, kWindowName, [] {
            if (FrmKb* kb = platform::Forms::find<FrmKb>())
                kb->followSavedConditions();
        });
    };
    windows::runHandler(kWindowName, [this] { Form_Load(); });
    mConditionsBuiltOn = conditionsAsSaved();
    (new KbStateWordKeeper(this))->keep();
}

FrmKb::~FrmKb() = default;

void FrmKb::followSavedConditions()
{
    const QString saved = conditionsAsSaved();
    if (mUnloading || windows::programEndRequested() || saved == mConditionsBuiltOn)
        return;
    // Told or followed once for each change.
    mConditionsBuiltOn = saved;
    // A placing, swap, substitution or forced-change state, a run and a parked lesson hold work of this
    // opening that a new opening would not take up; in the class-number exchange closing the window ends
    // the program. Then the user is told.
    static const QStringList working { QStringLiteral("人班"), QStringLiteral("人师"), QStringLiteral("人室"),
        QStringLiteral("调课"), QStringLiteral("代课"), QStringLiteral("强行改课"), QStringLiteral("不排"),
        QStringLiteral("删除") };
    schedule::SwapEngine engine(m_store);
    const bool parked = schedule::ParkingPlaces(engine).anyLessonParked();
    // The conditions window's own word stands while it saves: this window's state is the one it kept.
    const KbStateWordKeeper* keeper = KbStateWordKeeper::of(this);
    const QString state = keeper ? keeper->own() : gOperationMode;
    if (gClassSwapMode != 0 || working.contains(state) || parked || commands().runUnderWay()) {
        ShowInfo(kConditionsNotFollowedText);
        return;
    }
    // The mode word another window set (the conditions window's "全校设置", which its print window goes
    // back by) is its own again once this window is built anew.
    static const QStringList viewing { QStringLiteral("查班"), QStringLiteral("查师"),
        QStringLiteral("查室") };
    const QString mode = gOperationMode;
    reloadLater();
    if (!viewing.contains(mode))
        windows::runLater(qApp, kWindowName, [mode] {
            if (platform::Forms::isLoaded<FrmKb>())
                gOperationMode = mode;
        });
}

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
    // The grids lie in a scrolled area: they follow the window's size and scroll where they cannot fit.
    mGridScroll = new QScrollArea(this);
    mGridScroll->setFrameShape(QFrame::NoFrame);
    mGridScroll->setWidgetResizable(false);
    mGridScroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mGridArea = new QWidget;
    mGridScroll->setWidget(mGridArea);
    setBack(this, 0xC0C0C0);
    setBack(mGridScroll->viewport(), 0xC0C0C0);
    setBack(mGridArea, 0xC0C0C0);
    m_commands = std::make_unique<KbCommandSet>(*this, m_session);
    KbCommandSet::WindowHooks& commandHooks = m_commands->hooks;
    commandHooks.leaveSwapState = [this] {
        m_grids->Hfbbxs(m_session.mCurrentGrade, m_session.mCurrentClass);
        Tctk();
    };
    commandHooks.showHint = [this](const QString& hint) { m_boxes->Xsts(hint); };
    commandHooks.closeFloatingWindow = [this] { closeFloatingWindow(); };
    commandHooks.setCaption = [this] { setCaption(); };
    // The record list shows for a deletion entry while its deletion state holds (a refused entry leaves
    // none).
    commandHooks.showChangeRecords
        = [this](bool shown) { m_boxes->showChangeRecordBox(shown && KbRecords::deleting()); };
    commandHooks.leaveDeletionBand = [this] {
        if (KbRecords::deleting())
            m_records->leaveDeletion();
    };
    layout->setMenuBar(m_commands->menuBar());
    m_commands->placeToolbarIn(layout);
    layout->addWidget(mBand);
    layout->addWidget(mGridScroll, 1);
    m_commands->buildStateFrame(mBand);
    m_boxes = std::make_unique<KbBoxesBand>(*this, m_session);
    m_boxes->build(mBand);
    m_grids = std::make_unique<KbGridArea>(*this, m_session, *m_boxes);
    m_grids->hooks.placeBand = [this] { placeBand(); };
    m_grids->hooks.parkingChanged = [this] { updateLessonParked(); };
    m_grids->build(mGridArea, mGridScroll);
    m_boxes->setTipAnchor(m_grids->grid(0), m_grids->title(0));
    m_clearing = std::make_unique<KbClearingCommands>(*this);
    m_click = std::make_unique<KbClickDispatch>(*this);
    m_swap = std::make_unique<KbSwapMode>(*this);
    m_swap->connectRoute();
    m_boxes->deleteClassTimetable = [this] { m_clearing->MnuScbjkb_Click(); };
    m_grids->setClickHandler([this](int index) { m_click->MSFG_Click(index); });
    m_records = std::make_unique<KbRecords>(*this);

    m_classBox = std::make_unique<KbClassBox>(*this);
    m_classBox->connectOptions();
    m_teacherBox = std::make_unique<KbTeacherBox>(*this);
    m_courseBox = std::make_unique<KbCourseBox>(*this);
    m_layers = std::make_unique<KbLayerBox>(*this);
    m_layers->connectHandlers();
    connectBoxes();
    placeBand();
    installFitting();
    m_commands->buildMenus();
    m_commands->buildToolbar();
    connectCommands();
    m_records->connectEntries();
    m_commands->connectEntries();
    m_substitution = std::make_unique<KbSubstitution>(*this);
    m_substitution->connectEntries();
    (m_blocked = std::make_unique<KbBlockedPeriods>(*this))->connectEntries();
    m_guided = std::make_unique<KbGuidedPlacing>(*this);
    m_guided->connectEntries();
    m_forced = std::make_unique<KbForcedCommands>(*this);
    m_forced->connectEntries();
    connectFloatingWindowHost();
}

void FrmKb::installFitting()
{
    auto* tips = new CutTextTips(this);
    for (int i = 0; i < kGrids; ++i)
        if (QLabel* l = grids().title(i))

            l->installEventFilter(tips);
    classBox().watchCutTexts(tips);
    courseBox().watchCutTexts(tips);
    teacherBox().watchCutTexts(tips);
    boxes().watchCutTexts(tips);
    installEventFilter(new OnResize(this, [this] { placeBand(); }));
    // While the size changes the grids stretch or shrink with it; once it has settled they are sized and
    // counted for it anew, and the tip moves clear of them. Not while a run or a dialog is under way.
    grids().hooks.mayRegrid
        = [this] { return !mUnloading && !commands().runUnderWay() && !QApplication::activeModalWidget(); };
    grids().hooks.regridded = [this] { boxes().placeTipClear(); };
    mGridScroll->installEventFilter(new OnResize(this, [this] {
        grids().refit();
        grids().settleLater();
    }));
}

void FrmKb::closeFloatingWindow()
{
    if (check::floatingWindow().close)
        check::floatingWindow().close();
}
bool FrmKb::chooseChangeDates()
{
    // A temporary change takes the range of the calendar shown beside the window; without the calendar the
    // range chosen before holds.
    if (const FrmRl* calendar = platform::Forms::find<FrmRl>()) {
        gRangeStartDate = DateTextSlashed(calendar->DTPicker1->date());
        gRangeEndDate = DateTextSlashed(calendar->DTPicker2->date());
    }
    if (adjust::RangeDateOf(gRangeStartDate) > adjust::RangeDateOf(gRangeEndDate)) {
        ShowError(QStringLiteral("开始日期不可在结束日期之后！"));
        return false;
    }
    return true;
}
void FrmKb::Lsxgtzjsz()
{
    // The notices of the forced change just recorded; the print window shows them as item 17 in the mode
    // "修改" and gives the mode back when it closes.
    changes::Lsxgtzjsz(m_session.mCurrentChange, m_session.mCurrentGrade, m_session.mCurrentClass);
    // Without a print window nothing would give the mode back.
    if (!output::printWindowLink().openWithCaption)
        return;
    gPrintRequest = 17;
    gSavedOperationMode = gOperationMode;
    gOperationMode = QStringLiteral("修改");
}
void FrmKb::showPrintExportWindow(const QString& caption)
{
    // The notices of a change: the print-and-export window with this caption.
    if (const auto& open = output::printWindowLink().openWithCaption)
        open(caption);
}

void FrmKb::placeBand()
{
    m_commands->placeStateFrame(m_boxes->placeBand());
    // An exit button shown at the term frame's place (above the substitution buttons) stays there.
    if (m_boxes->exitButtonShown() && m_boxes->guidedArrangement() == adjust::GuidedBand::None)
        m_boxes->placeExitButton(m_boxes->substitutionButtonShown());
    // The deletion state's hint frame stays widened over the boxes.
    if (m_records && KbRecords::deleting())
        m_records->placeWidened();
}
