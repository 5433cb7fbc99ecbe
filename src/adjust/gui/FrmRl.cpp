// The calendar window: its controls, the load, the date and leave-reason changes, the confirmation that
// hands the rebuilt temporary layer to the scheduling window, and closing.
#include "adjust/gui/FrmRl.h"

#include "adjust/CalendarRange.h"
#include "adjust/KbLayout.h"
#include "adjust/KbLoad.h"
#include "adjust/gui/FrmKb.h"
#include "adjust/gui/FrmKb_forced.h"
#include "changes/CalendarWindowLink.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "windows/OptionsString.h"
#include "windows/gui/ScreenFit.h"
#include "windows/gui/WindowKit.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <vector>

using namespace Module1;

namespace {

const QString kFrmRlName = QStringLiteral("日历窗体");

// Window positions and heights of the design screen, in twips.
constexpr int kFrmRlTop = 3150;
// Used unless the window opens for substitution with the scheduling window loaded; then it stands
// beside the class grid.
constexpr int kFrmRlLeft = 8895;
// Both heights are lower limits: placeWindow takes more when the layout needs it.
constexpr int kFrmRlHeight = 2370;
constexpr int kFrmRlSubstitutionHeight = 6720;
constexpr int kFrmRlGapRightOfClassGrid = 60;
// The width of the window with the substitution controls; the explanation wraps within it.
constexpr int kFrmRlSubstitutionWidth = 4800;

QDateEdit* calendarDatePicker(QWidget* parent)
{
    auto* picker = new QDateEdit(parent);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    picker->setToolTip(QStringLiteral("单击下拉箭头显示月历"));
    // A date typed digit by digit counts once it is finished, not at every digit.
    picker->setKeyboardTracking(false);
    // The whole date and the drop-down arrow beside it.
    picker->setMinimumWidth(picker->fontMetrics().horizontalAdvance(QStringLiteral("8888/88/88")) + 44);
    return picker;
}

// The load, the control handlers and the work on closing go through this one wrapper, so they are
// all run in the same way under the window's name.
template <class F> void frmRlHandler(F&& handler)
{
    windows::runHandler(kFrmRlName, std::forward<F>(handler));
}

} // namespace

FrmRl::FrmRl()
{
    setWindowTitle(QStringLiteral("日历"));
    setWindowFlag(Qt::Tool);
    // Set before the controls are built, because the pickers and the course list take their sizes
    // from font metrics.
    setFont(windows::windowFont(QStringLiteral("宋体"), 9));
    // The controls must exist before Form_Load, which fills, hides and measures them.
    buildControls();
    frmRlHandler([this] { Form_Load(); });
}

FrmRl::~FrmRl() = default;

void FrmRl::buildControls()
{
    const windows::Guard guard(this, kFrmRlName);
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(8, 6, 8, 6);
    top->setSpacing(4);
    auto* dates = new QGridLayout;
    dates->setVerticalSpacing(4);
    Label1 = new QLabel(QStringLiteral("选择开始日期"), this);
    DTPicker1 = calendarDatePicker(this);
    Label2 = new QLabel(QStringLiteral("选择结束日期"), this);
    DTPicker2 = calendarDatePicker(this);
    Label3 = new QLabel(QStringLiteral("被选天数"), this);
    LblBxts = new QLabel(this);
    LblBxts->setAlignment(Qt::AlignCenter);
    LblBxts->setAutoFillBackground(true);
    LblBxts->setStyleSheet(QStringLiteral("background:#ffffc0;"));
    LblQjyy = new QLabel(QStringLiteral("请假原因（1~2字）"), this);
    CmbQjyy = new QComboBox(this);
    CmbQjyy->setEditable(true);
    // The first entry is empty, so no reason is preset.
    CmbQjyy->addItems({ QString(), QStringLiteral("病"), QStringLiteral("事"), QStringLiteral("公"),
        QStringLiteral("生产"), QStringLiteral("探亲") });
    // A typed reason stays in the edit field and is not added to the list.
    CmbQjyy->setInsertPolicy(QComboBox::NoInsert);
    dates->addWidget(Label1, 0, 0);
    dates->addWidget(DTPicker1, 0, 1);
    dates->addWidget(Label2, 1, 0);
    dates->addWidget(DTPicker2, 1, 1);
    dates->addWidget(Label3, 2, 0);
    dates->addWidget(LblBxts, 2, 1);
    dates->addWidget(LblQjyy, 3, 0);
    dates->addWidget(CmbQjyy, 3, 1);
    top->addLayout(dates);

    auto* buttons = new QHBoxLayout;
    CmdQd = new QPushButton(QStringLiteral("确 定"), this);
    CmdGb = new QPushButton(QStringLiteral("关 闭"), this);
    buttons->addWidget(CmdQd);
    buttons->addWidget(CmdGb);
    top->addLayout(buttons);

    FrmYxdk = new QGroupBox(QStringLiteral("优先代课的教师"), this);
    auto* preference = new QVBoxLayout(FrmYxdk);
    preference->setSpacing(2);
    // The fourth caption is the start of a sentence that goes on with the number box and Label4 in
    // the same row.
    const QStringList preferenceCaptions { QStringLiteral("同学科教师优先"), QStringLiteral("同年级教师优先"),
        QStringLiteral("同班级教师优先"), QStringLiteral("当天的空白节数前") };
    for (size_t i = 0; i < OptYxdaik.size(); ++i)
        OptYxdaik[i] = new QRadioButton(preferenceCaptions[qsizetype(i)], FrmYxdk);
    // A default until Form_Load checks the option that was last chosen. Here and below, defaults
    // are set before the handlers are connected, so building the window runs none of them.
    OptYxdaik[0]->setChecked(true);
    for (size_t i = 0; i < 3; ++i)
        preference->addWidget(OptYxdaik[i]);
    auto* freePeriods = new QHBoxLayout;
    LstKkjs = new QComboBox(FrmYxdk);
    LstKkjs->addItems(
        { QStringLiteral(" 5"), QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("20") });
    Label4 = new QLabel(QStringLiteral("名的教师优先"), FrmYxdk);
    freePeriods->addWidget(OptYxdaik[3]);
    freePeriods->addWidget(LstKkjs);
    freePeriods->addWidget(Label4);
    freePeriods->addStretch();
    preference->addLayout(freePeriods);
    Label5 = new QLabel(
        QStringLiteral("　　按确定按钮后，在请假教师课表中选择需代课的节次，再在代课教师课表中选择节次。"
                       "除以上四类教师外，还可以在教师框选中某教师，把该教师加入待选代课教师中。"),
        FrmYxdk);
    Label5->setWordWrap(true);
    preference->addWidget(Label5);
    top->addWidget(FrmYxdk);

    FraDkkc = new QGroupBox(QStringLiteral("代课教师代上的课程"), this);
    auto* courses = new QHBoxLayout(FraDkkc);
    auto* courseOptions = new QVBoxLayout;
    OptDkkc[0] = new QRadioButton(QStringLiteral("和请假教师任教的课程相同"), FraDkkc);
    OptDkkc[0]->setToolTip(QStringLiteral("对课程按序号排序"));
    OptDkkc[1] = new QRadioButton(QStringLiteral("右框中被选的课程"), FraDkkc);
    OptDkkc[1]->setToolTip(QStringLiteral("对课程按拼音排序"));
    OptDkkc[0]->setChecked(true);
    courseOptions->addWidget(OptDkkc[0]);
    courseOptions->addWidget(OptDkkc[1]);
    courseOptions->addStretch();
    courses->addLayout(courseOptions);
    LstDkkc = new QListWidget(FraDkkc);
    LstDkkc->setSelectionMode(QAbstractItemView::MultiSelection);
    // Matches the first option being checked; OptDkkc_Click opens the list when the second is
    // chosen.
    LstDkkc->setEnabled(false);
    LstDkkc->setFixedHeight(LstDkkc->fontMetrics().height() * 7);
    courses->addWidget(LstDkkc);
    top->addWidget(FraDkkc);
    // Takes up the spare height when the window is taller than its controls need.
    top->addStretch(1);

    // The handlers run on every change, by the user or by code; code that sets a value quietly blocks them.
    guard.onChange(DTPicker1, [this] { frmRlHandler([this] { DTPicker1_Change(); }); });
    guard.onChange(DTPicker2, [this] { frmRlHandler([this] { DTPicker2_Change(); }); });
    guard.onChange(CmbQjyy, [this] { frmRlHandler([this] { CmbQjyy_Change(); }); });
    guard.connect(CmdQd, &QPushButton::clicked, [this] { frmRlHandler([this] { CmdQd_Click(); }); });
    guard.connect(CmdGb, &QPushButton::clicked, [this] { frmRlHandler([this] { CmdGb_Click(); }); });
    // Both options share one handler, which looks only at the second one's state.
    for (QRadioButton* option : OptDkkc)
        guard.onClick(option, [this] { frmRlHandler([this] { OptDkkc_Click(); }); });
    // The index is captured by value, since the loop variable is gone by the time the handler
    // runs.
    for (size_t i = 0; i < OptYxdaik.size(); ++i)
        guard.onClick(OptYxdaik[i], [this, i] { frmRlHandler([this, i] { OptYxdaik_Click(int(i)); }); });
}

void FrmRl::Form_Load()
{
    // Kept in the window because each later change of a date is judged against the same day.
    mToday = adjust::TodayDateText();
    // The range lives in shared variables, not in the pickers, so it is proposed first and then
    // shown and counted.
    adjust::ProposeRangeAtLoad(mToday);
    showRangeInPickers();
    Jsxsbxts();
    const bool substitution = gOperationMode == u"代课";
    if (!substitution) {
        LblQjyy->hide();
        CmbQjyy->hide();
        FrmYxdk->hide();
        FraDkkc->hide();
    } else {
        {
            // An out-of-range preference is brought to the nearest option, so 7 checks the last
            // and -1 the first. Signals are blocked because the click handler would write the
            // options again.
            const QSignalBlocker quiet(OptYxdaik[size_t(std::clamp(gSubstitutePreference, 0, 3))]);
            OptYxdaik[size_t(std::clamp(gSubstitutePreference, 0, 3))]->setChecked(true);
        }
        LblQjyy->show();
        CmbQjyy->show();
        FrmYxdk->show();
        // Row c of the list holds course number c, counted from 0, so a row can be matched with
        // its course.
        LstDkkc->clear();
        for (int c = 0; c < gCourseCount; ++c)
            LstDkkc->addItem(platform::Code(c, 3) + gCourseNames[c]);
        FraDkkc->show();
    }
    // Entry 1 is "10".
    LstKkjs->setCurrentIndex(1);
    // Comes last, since the controls shown or hidden above decide how much room the layout needs.
    placeWindow(substitution);
}

void FrmRl::placeWindow(bool substitution)
{
    // Makes the layout take account of the controls just hidden or shown before it is measured.
    layout()->activate();
    const QSize least = layout()->totalMinimumSize();
    // At 96 dots per inch 4800 twips are 320 pixels; if the layout needs 350, the window gets 350.
    const int newWidth = std::max(least.width(),
        substitution ? platform::twipsToPixels(kFrmRlSubstitutionWidth) : layout()->totalSizeHint().width());
    // The wrapped explanation grows taller as the window gets narrower, so the height can be asked
    // for only once the width is fixed.
    const int leastHeight
        = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(newWidth) : least.height();
    resize(newWidth,
        std::max(
            leastHeight, platform::twipsToPixels(substitution ? kFrmRlSubstitutionHeight : kFrmRlHeight)));
    int left = platform::twipsToPixels(kFrmRlLeft);
    if (substitution) {
        if (const FrmKb* kb = platform::Forms::find<FrmKb>()) {
            const QWidget* grid = kb->grids().grid(0);
            // The right edge of the class grid in screen coordinates plus a narrow gap, 4 pixels
            // at 96 dots per inch.
            left = grid->mapToGlobal(QPoint(grid->width(), 0)).x()
                + platform::twipsToPixels(kFrmRlGapRightOfClassGrid);
        }
    }
    move(left, platform::twipsToPixels(kFrmRlTop));
    keepOnScreen();
}

// Moves the window off the teacher grids. It collects the occupied rectangles and looks for a free
// place at the present size, then with a reduced layout at growing widths, and falls back on the
// class grid. Nothing happens while either window is missing or this one is hidden.
void FrmRl::standClearOfTeacherGrids()
{
    const FrmKb* kb = platform::Forms::find<FrmKb>();
    if (!kb || !isVisible())
        return;
    // The widgets have different parents, so they are compared in screen coordinates.
    const auto onScreen = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    std::vector<QRect> taken;
    // The menus, the toolbar and the band above the grids, across the window.
    const QPoint windowTop = kb->mapToGlobal(QPoint(0, 0));
    const int gridsTop = kb->grids().title(0)->mapToGlobal(QPoint(0, 0)).y();
    // The corners of this rectangle are inclusive, hence the subtractions: with the window's top
    // at 100 and the titles at 220, the band covers rows 100 to 219.
    taken.emplace_back(
        windowTop, QPoint(windowTop.x() + kb->width() - 1, std::max(windowTop.y(), gridsTop - 1)));
    // Starts at 1, so the class grid does not count as occupied. Hidden grids and titles do not
    // count either.
    for (int g = 1; g < KbGridArea::kGrids; ++g)
        for (const QWidget* shown : { static_cast<const QWidget*>(kb->grids().grid(size_t(g))),
                 static_cast<const QWidget*>(kb->grids().title(size_t(g))) })
            if (shown->isVisible())
                taken.push_back(onScreen(shown));
    const QRect area = windows::availableArea(*this);
    // The search works with the outer frame but resize takes the inner size, so the difference is
    // added back for the trial sizes below.
    const QSize border = frameGeometry().size() - size();
    std::optional<QPoint> spot
        = adjust::FreeSpot(area, frameGeometry().size(), taken, frameGeometry().topLeft(), 4);
    if (!spot) {
        // The range is chosen: the window keeps what the picks still read (the teachers preferred, the
        // course given) and its buttons, wider and lower where that finds a place.
        for (QWidget* done : { static_cast<QWidget*>(Label1), static_cast<QWidget*>(DTPicker1),
                 static_cast<QWidget*>(Label2), static_cast<QWidget*>(DTPicker2),
                 static_cast<QWidget*>(Label3), static_cast<QWidget*>(LblBxts),
                 static_cast<QWidget*>(LblQjyy), static_cast<QWidget*>(CmbQjyy) })
            done->hide();
        // Four lines instead of seven, to save height.
        LstDkkc->setFixedHeight(LstDkkc->fontMetrics().height() * 4 + 4);
        // The two frames side by side.
        if (auto* top = qobject_cast<QVBoxLayout*>(layout()); top && top->indexOf(FrmYxdk) >= 0) {
            // The place is noted before the frames are taken out, so the new row lands where they
            // stood. On a repeated call FrmYxdk is no longer directly in this layout, the index is
            // -1 and the step is skipped.
            const int at = top->indexOf(FrmYxdk);
            top->removeWidget(FrmYxdk);
            top->removeWidget(FraDkkc);
            auto* frames = new QHBoxLayout;
            frames->addWidget(FrmYxdk, 1);
            frames->addWidget(FraDkkc, 1);
            top->insertLayout(at, frames);
        }
        layout()->invalidate();
        layout()->activate();
        // Tries 100, 150, 200 and 250 percent of the present width and keeps the first that fits:
        // 320 gives 320, 480, 640 and 800. The width does not change between trials, since
        // resizing happens only on success.
        for (const int tenths : { 10, 15, 20, 25 }) {
            const int w = std::max(layout()->totalMinimumSize().width(), width() * tenths / 10);
            // Measured anew for each width, because wider text wraps into fewer lines.
            const int h = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(w)
                                                        : layout()->totalMinimumSize().height();
            spot = adjust::FreeSpot(area, QSize(w, h) + border, taken, frameGeometry().topLeft(), 4);
            if (spot) {
                resize(w, h);
                break;
            }
        }
    }
    // Nowhere clear of them: over the class grid, which the state does not use.
    const QPoint to = spot.value_or(kb->grids().grid(0)->mapToGlobal(QPoint(0, 0)));
    // The spot is meant for the corner of the frame, so the window is shifted by the difference
    // between that corner and the wanted one.
    move(pos() + to - frameGeometry().topLeft());
    keepOnScreen();
}

// Shifts the window by the smallest distance that brings its frame inside the usable area of the
// primary screen.
void FrmRl::keepOnScreen()
{
    // Whatever the screen, the whole window stays on it.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = frameGeometry();
    // Since right() is the last pixel inside, 1 is added: on an area from 0 to 1919, a frame 400
    // wide may start at 1520 at most. For a frame wider than the area the inner max keeps the
    // upper limit from falling below the lower one, and the window lines up on the left.
    const int left
        = std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width()));
    const int top
        = std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()));
    if (left != frame.left() || top != frame.top())
        move(pos() + QPoint(left - frame.left(), top - frame.top()));
}

void FrmRl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Repeated on showing, since the size of the title bar and borders is not known before the
    // window is on screen.
    keepOnScreen();
}

// Copies the shared range into both pickers. Without the blockers each setDate would run the
// change handlers, which call this method again.
void FrmRl::showRangeInPickers()
{
    const QSignalBlocker quietStart(DTPicker1);
    const QSignalBlocker quietEnd(DTPicker2);
    DTPicker1->setDate(adjust::RangeDateOf(gRangeStartDate));
    DTPicker2->setDate(adjust::RangeDateOf(gRangeEndDate));
}

void FrmRl::Jsxsbxts()
{
    LblBxts->setText(QString::number(adjust::CountRangeDays()));
}

// Both pickers are refreshed, not only the one changed, so they show the range as it stands after
// the pick was judged.
void FrmRl::DTPicker1_Change()
{
    adjust::StartDatePicked(DTPicker1->date(), mToday);
    Jsxsbxts();
    showRangeInPickers();
}

void FrmRl::DTPicker2_Change()
{
    // An accepted end date needs just a new count; a refused one is replaced in the pickers by the
    // range still in force.
    if (adjust::EndDatePicked(DTPicker2->date(), mToday))
        Jsxsbxts();
    else
        showRangeInPickers();
}

void FrmRl::CmbQjyy_Change()
{
    const QString text = CmbQjyy->currentText();
    const QString kept = adjust::LeaveReasonTyped(text);
    // Written back only when the text was cut or altered, because setting it moves the cursor to
    // the end. The blocker keeps the correction from running this handler again.
    if (kept != text) {
        const QSignalBlocker quiet(CmbQjyy);
        CmbQjyy->setEditText(kept);
    }
}

// Confirms the range and then lets the scheduling window continue in its own mode. The calendar is
// not closed here.
void FrmRl::CmdQd_Click()
{
    FrmKb* kb = platform::Forms::find<FrmKb>();
    bool rebuilt = false;
    if (kb) {
        rebuilt = adjust::ConfirmRange(kb->store());
    } else {
        // Without the scheduling window the range is still confirmed, on the same session but with
        // a view that shows nothing.
        schedule::NullTimetableView nothing;
        schedule::TimetableStore store(adjust::kbSession(), nothing);
        rebuilt = adjust::ConfirmRange(store);
    }
    // A refused range leaves the leave reason, the grids and the class box as they were.
    if (!rebuilt)
        return;
    // Stored only once the range has been accepted, and only in the mode that shows the reason
    // field.
    if (gOperationMode == u"代课")
        gLeaveReason = adjust::LeaveReasonOf(CmbQjyy->currentText());
    if (!kb)
        return;
    // Viewing classes redraws only if at least one is selected; otherwise just the class box is
    // enabled below.
    if ((gOperationMode == u"查班" && kb->boxes().listSelectedCount(schedule::ListBox::LstBj) >= 1)
        || gOperationMode == u"调课") {
        kb->Ckbb();
        kb->grids().Qbkbxs();
    } else if (gOperationMode == u"强行改课") {
        // The class of the forced change, on the range chosen: the state goes on there.
        kb->forced().showTemporaryClass();
    } else if (gOperationMode == u"代课") {
        // Grid 1 has to take clicks now, as the next step is to choose the lessons to be
        // substituted.
        kb->grids().grid(1)->setEnabled(true);
        kb->boxes().Xsts(adjust::SubstitutionRangeHint(kb->teacherBox().currentTeacherText()));
    }
    kb->boxes().enableClassBox(true);
}

void FrmRl::CmdGb_Click()
{
    if (FrmKb* kb = platform::Forms::find<FrmKb>())
        kb->boxes().enableClassBox(true);
    // Comes last, because the window should not be used after it has been unloaded.
    platform::Forms::unload<FrmRl>();
}

void FrmRl::closeEvent(QCloseEvent* event)
{
    // Closed by its close box as well as by "关 闭": the class box of the scheduling window is usable again.
    frmRlHandler([] {
        if (FrmKb* kb = platform::Forms::find<FrmKb>())
            kb->boxes().enableClassBox(true);
    });
    // The event is accepted after the handler, so closing goes ahead whether or not the scheduling
    // window was found.
    event->accept();
}

void FrmRl::OptDkkc_Click()
{
    LstDkkc->setEnabled(OptDkkc[1]->isChecked());
}

void FrmRl::OptYxdaik_Click(int index)
{
    // The option may report a change while unchecked, so only a checked one sets the preference.
    // It is saved at once, and the next load starts from it.
    if (OptYxdaik[size_t(index)]->isChecked())
        gSubstitutePreference = index;
    Module1::SaveOptionsString();
}

// ---- Registration -----------------------------------------------------------------------------------------

namespace adjust {

// Fills the shared call table through which the calendar can be shown, unloaded and queried
// without knowing its class. It has to run before the first of these calls is used.
void registerCalendarWindow()
{
    changes::CalendarWindowCalls& calls = changes::calendarWindow();
    calls.show = [] { platform::Forms::show<FrmRl>(); };
    calls.unload = [] { platform::Forms::unload<FrmRl>(); };
    calls.isLoaded = [] { return platform::Forms::isLoaded<FrmRl>(); };
}

} // namespace adjust
