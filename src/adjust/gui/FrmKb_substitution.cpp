// The substitution state of the scheduling window and the exit button of its special states.
#include "adjust/gui/FrmKb_substitution.h"

#include "adjust/CalendarRange.h"
#include "adjust/KbCells.h"
#include "adjust/KbSubstitution.h"
#include "adjust/SubstituteCandidates.h"
#include "adjust/gui/FrmKb_band.h"
#include "adjust/gui/FrmKb_classbox.h"
#include "adjust/gui/FrmKb_click.h"
#include "adjust/gui/FrmKb_coursebox.h"
#include "adjust/gui/FrmKb_grids.h"
#include "adjust/gui/FrmKb_layerbox.h"
#include "adjust/gui/FrmKb_menu.h"
#include "adjust/gui/FrmKb_teacherbox.h"
#include "adjust/gui/FrmRl.h"
#include "adjust/gui/KbHost.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/WizardTips.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/ChecksSupport.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/WindowKit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;

namespace {

const QString kWindowNameSubstitution = QStringLiteral("排课调课窗体");
// The absent teacher's title: light blue (red C0, green C0, blue FF).
const QString kAbsentTitleStyle = QStringLiteral("background:#c0c0ff;");
const QString kGridTip = QStringLiteral("在此单击显示详细的教师课表");

} // namespace

KbSubstitution::KbSubstitution(KbHost& frame)
    : w(frame)
    , m_session(frame.session())
{
}

// The handlers keep a pointer to this object, so it must live as long as the buttons, the command
// and the grid routes can call them. The exit button goes through the host's CmdTC_Click rather
// than straight to the one here.
void KbSubstitution::connectEntries()
{
    const windows::Guard guard(&w.frameWidget(), kWindowNameSubstitution);
    w.commands().setCommand(QStringLiteral("MnuDaike"), [this] { MnuDaike_Click(); });
    w.boxes().connectSubstitutionButtons(
        guard, [this] { CmdDkqd_Click(); }, [this] { CmdDkdy_Click(); }, [this] { w.CmdTC_Click(); });
    w.click().routes.absentTeacherGrid = [this] { absentTeacherGridClick(); };
    w.click().routes.candidateGrids = [this](int k) { candidateGridClick(k); };
}

// The shown button is also a state: CmdTC_Click asks whether it is visible to decide if
// unconfirmed entries need a warning. It therefore belongs after the choice of a period to give.
void KbSubstitution::showConfirmButton()
{
    w.boxes().placeExitButton(true);
    w.boxes().showSubstitutionButton(KbBoxesBand::SubstitutionButton::Confirm);
}

// ---- Entering
// ----------------------------------------------------------------------------------------------

void KbSubstitution::MnuDaike_Click()
{
    // Exactly one absent teacher (the item "000无" is no teacher).
    const std::vector<int> teachers = w.boxes().selectedTeachers();
    // Both refusals come before the first change to the window, so a failed start leaves the
    // earlier state untouched.
    const size_t selected = teachers.size();
    if (selected == 0) {
        ShowInfo(QStringLiteral("请在教师框选择1人作为请假教师！"));
        return;
    }
    if (selected > 1) {
        ShowInfo(QStringLiteral("在教师框选择为请假教师的人数不能多于1！"));
        return;
    }
    const int absent = teachers.back();

    KbCommandSet& commands = w.commands();
    // Button 18 is left out because it goes with the command MnuDaike: candidateGridClick switches
    // both off once a period is given. Until then another absent teacher can still be started.
    for (int i = 9; i <= 27; ++i)
        if (i != 18)
            commands.setButtonOn(i, false);
    for (const char* name : { "MnuPk", "MnuBj", "MnuCz" })
        commands.setCommandOn(QString::fromLatin1(name), false);

    // The mode first: the calendar shows its substitution controls by it.
    gOperationMode = QStringLiteral("代课");
    commands.setStateLabels(QStringLiteral("代课"), QStringLiteral("安排代课"));
    commands.Cxdkjz();
    w.teacherBox().enableTeacherFrame(true);

    w.boxes().showExitButton(QStringLiteral("退出代课"), KbBoxesBand::ExitPlace::OverTerm);
    w.boxes().showSubstitutionButton(KbBoxesBand::SubstitutionButton::None);
    // The exit button has just been put over the term frame's place, so the frame has to go.
    w.boxes().showTermFrame(false);
    // The main window goes out of the way of the timetables and the calendar.
    if (const auto& minimise = windows::mainMenuWindows().minimiseMainWindow)
        minimise();

    adjust::BeginSubstitutions(m_session, absent);
    // An entry of 0 means no candidate for that grid. CmdDkqd_Click redraws the entries above 0,
    // so those of an earlier absent teacher must not remain.
    m_session.mSubstituteCandidates.fill(0);

    KbGridArea& grids = w.grids();
    // Grid 1 belongs to the absent teacher throughout this state. The click handlers read his code
    // back from it with gridTeacher(1), so no other teacher may be drawn there.
    grids.Xsrbyzk(absent, 1, 0, 0, 0);
    platform::setStyleSheetIfChanged(grids.title(1), kAbsentTitleStyle);
    grids.title(1)->setToolTip(kGridTip);
    grids.grid(1)->setTextMatrix(0, 0, QStringLiteral("假"));
    // While grid 1 is disabled absentTeacherGridClick returns at once, so no lesson can be picked
    // before the choices in the calendar.
    grids.grid(1)->setEnabled(false);
    // Grids from 2 on are kept for candidates and may still hold other timetables, so they are
    // emptied and hidden. Both limits apply: the session's grid count, and the number of grids
    // that exist.
    for (int g = 2; g <= m_session.mGridCount - 1 && g < KbGridArea::kGrids; ++g) {
        grids.clearGridTitle(g);
        grids.Qyzbxs(g);
        grids.grid(size_t(g))->hide();
        grids.title(size_t(g))->hide();
        grids.title(size_t(g))->setToolTip(QString());
    }
    grids.grid(1)->show();
    grids.title(1)->show();

    // A calendar open for another purpose opens anew with the substitution's controls.
    platform::Forms::unload<FrmRl>();
    platform::Forms::show<FrmRl>();
    // Grid 0 takes no clicks for as long as the state lasts; CmdTC_Click enables it again.
    grids.grid(0)->setEnabled(false);
    w.boxes().Xsts(QStringLiteral(
        "　　在“日历”模块选择日期范围、哪类教师优先代课和代课教师任教的课程，再按“确定”按钮。"));
}

// ---- Confirming and printing
// -------------------------------------------------------------------------------

void KbSubstitution::CmdDkqd_Click()
{
    // The pending entries are confirmed before any grid is redrawn, as the redraws below have to
    // show the result.
    adjust::ConfirmSubstitutions(w.store(), m_session, w.boxes().HNj(), w.boxes().HBj());

    // The grids show the temporary layer as the records give it now.
    KbGridArea& grids = w.grids();
    grids.Xsrbyzk(m_session.mAbsentTeacher, 1, 0, 0, 0);
    // The corner mark is set after the redraw of grid 1, in the same order as when the state was
    // entered.
    grids.grid(1)->setTextMatrix(0, 0, QStringLiteral("假"));
    for (int g = 2; g <= m_session.mGridCount - 1 && g < KbGridArea::kGrids; ++g) {
        // Grid g shows candidate g - 1, as showCandidates placed them: candidate 1 is in grid 2.
        // An index beyond the array counts as 0, no candidate, and hidden grids are not redrawn.
        const int candidate = size_t(g - 1) < m_session.mSubstituteCandidates.size()
            ? m_session.mSubstituteCandidates[size_t(g - 1)]
            : 0;
        if (candidate > 0 && !grids.grid(size_t(g))->isHidden())
            grids.Xsrbyzk(candidate, g, 0, 0, 0);
        grids.grid(size_t(g))->setEnabled(true);
    }
    // candidateGridClick switched grid 1 off at the first period given. With the entries
    // confirmed, the next lesson of the absent teacher can be chosen.
    grids.grid(1)->setEnabled(true);

    w.boxes().placeExitButton(true);
    w.boxes().showSubstitutionButton(KbBoxesBand::SubstitutionButton::Print);
    // CmdTC_Click reads this and then leaves without the warning about unsaved substitutions.
    m_session.mSubstitutionsConfirmed = 1;
    w.boxes().Xsts(QStringLiteral(
        "　　请在以下三种操作中选择一种：1、在请假教师课表上选择其他需代课的课，出现新的一批符合条件的可代课"
        "教师的课表。2、按“打印代课通知”按钮。3、若所有请教教师的代课都已安排好，就按“打印代课通知”或“退出代"
        "课”按钮。"));
    // With the calendar closed, freePeriodsCount falls back to 10 and candidateGridClick gives the
    // substitute the absent teacher's own course.
    platform::Forms::unload<FrmRl>();
}

void KbSubstitution::CmdDkdy_Click()
{
    // The print window is opened with a title as its sole argument. The request and the modes are
    // globals, so they have to be set before that call.
    gPrintRequest = 17;
    gSavedOperationMode = gOperationMode;
    gOperationMode = QStringLiteral("代课");
    if (!AskYesNo(
            QStringLiteral("　　所有教师的代课都安排好后再打按本按钮打印！请看左上角“提示”。\r\n"
                           "　　可以用自带的打印功能打印，如果希望预览和自动分页，请导出到Excel再打印。\r\n"
                           "　　现在打印吗？")))
        return;
    w.windowCalls().showPrintExportWindow(
        platform::TrimRight(gSchoolShortName) + QStringLiteral("  打印临时代课通知"));
}

// ---- Candidates for a lesson of the absent teacher
// ---------------------------------------------------------------------

namespace {

// In this state the grids show the temporary layer, which the calendar's confirmation built for the date
// range: whether a teacher is free then is read there.
constexpr int kShownLayer = 2;

// Layer 1 is the long-term timetable and 2 the temporary one. An index out of bounds gives an
// empty text, which reads as 0 and so counts as no lesson in the callers' tests.
QString teacherCellSubstitution(int layer, int d, int p, int t)
{
    return gTeacherTimetable.inBounds({ layer, d, p, t }) ? gTeacherTimetable(layer, d, p, t) : QString();
}

// The weekday and period of a grid cell; a heading row or column gives period 0 or the day before the
// first weekday.
adjust::DayPeriod dayPeriodAt(int row, int col)
{
    // With orientation 1 the days run down the rows. For a first weekday of 1, row 1 and column 3
    // then mean day 1, period 3; in the other orientation the same cell is day 3, period 1.
    if (gTimetableOrientation == 1)
        return { row + gFirstWeekday - 1, col };
    return { col + gFirstWeekday - 1, row };
}

// "012张三星期二第3节": a teacher's code and name, the day's label and the period, as the questions name
// them.
QString teacherAt(int t, int d, int p)
{
    return NumberZeroPadded(3, t) + schedule::checks::teacherName(t) + schedule::checks::dayName(d)
        + QStringLiteral("第") + NumberText(p) + QStringLiteral("节");
}

// The calendar's count list of preference 3; a calendar closed by a confirmation opens anew with "10".
int freePeriodsCount()
{
    const FrmRl* rl = platform::Forms::find<FrmRl>();
    return rl && rl->LstKkjs ? platform::ValInt(rl->LstKkjs->currentText()) : 10;
}

const QString kRangeError = QStringLiteral("所选星期或节次不在允许范围之内，请重新选择！");

} // namespace

// Takes the clicked cell as the lesson to be covered, refuses it where it cannot be given away,
// then searches for candidates and shows them. Nothing is recorded for the lesson itself yet; that
// happens when a candidate's grid is clicked.
void KbSubstitution::absentTeacherGridClick()
{
    KbGridArea& grids = w.grids();
    const platform::TimetableGrid* absentGrid = grids.grid(1);
    if (!absentGrid->isEnabled())
        return;
    const adjust::DayPeriod at = dayPeriodAt(absentGrid->row(), absentGrid->col());

    // A range of one day allows that day's weekday only.
    if (gRangeStartDate == gRangeEndDate) {
        // Qt counts Monday as 1, the numbering the grid's days are compared in. If the range is
        // one Wednesday, 3, a click on day 4 is refused. A date that cannot be read skips the
        // check.
        const QDate date = adjust::RangeDateOf(gRangeStartDate);
        if (date.isValid() && date.dayOfWeek() != at.day) {
            ShowError(
                QStringLiteral("在请假教师课表中选择的星期和日历中选择的星期不一致！日历中结束日期和开始日期"
                               "至少要相差一个循环的天数，即")
                + NumberText(gDaysPerWeek) + QStringLiteral("天。"));
            return;
        }
    }
    const int absent = grids.gridTeacher(1);
    // The two layers are compared as whole texts, so any temporary change of this period refuses
    // it. This stands before the test for a lesson, so a period that has a lesson in the temporary
    // layer alone is reported as changed, not as empty.
    const QString longTerm = teacherCellSubstitution(1, at.day, at.period, absent);
    if (teacherCellSubstitution(2, at.day, at.period, absent) != longTerm) {
        ShowInfo(
            QStringLiteral("　　因调课或请假代课，该教师的该节课已被临时改动，不能在此节再安排请假代课。"));
        return;
    }
    // Lesson texts start with a number above 9. An empty cell reads as 0, and a text without a
    // leading number does too, so both are refused here.
    if (platform::Val(longTerm) <= 9) {
        ShowInfo(QStringLiteral("请选择有课的节次！"));
        return;
    }

    const adjust::AbsentLesson lesson = adjust::AbsentLessonOf(absent, at.day, at.period, longTerm);
    // Whether a teacher is free is asked of the temporary layer, so lessons already moved or
    // covered in the date range are taken into account.
    const adjust::CandidateList found
        = adjust::SubstituteCandidates(lesson, gSubstitutePreference, freePeriodsCount(), kShownLayer);
    // The two failed outcomes return before the candidate list and the grids are touched, so a
    // batch already on show stays as it is.
    if (found.outcome == adjust::CandidateSearch::GradeUnknown) {
        ShowInfo(QStringLiteral("因为不能确定是哪个年级，所以不能选择“同年级教师优先代课”！"));
        return;
    }
    if (found.outcome == adjust::CandidateSearch::ClassUnknown) {
        ShowInfo(QStringLiteral("因为不能确定是哪个班级，所以不能选择“同班级教师优先代课”！"));
        return;
    }
    // The cursor starts at 0 and showCandidates raises it with each candidate drawn. Its value
    // further down thus tells whether this search showed anyone.
    if (gSubstituteCursor.inBounds({ gAbsentTeacherCount }))
        gSubstituteCursor[gAbsentTeacherCount] = 0;
    // The result is one text of three-character codes, which showCandidates cuts up again. The
    // absent teacher and the number of grids beside his are passed along as limits of the choice.
    mSubstituteCandidates = adjust::CandidatesToShow(found.codes, m_session.mGridCount - 1, absent);
    if (!mSubstituteCandidates.isEmpty())
        showCandidates(lesson.grade, lesson.cls, lesson.course);

    // The lesson's course chosen in the course box, where a substitute's other course would be chosen.
    w.courseBox().selectCourse(lesson.course);
    const QString course = schedule::checks::courseName(lesson.course);
    // 0 means that no candidate was drawn, and the user is then asked to pick a substitute in the
    // teacher box.
    const int shown
        = gSubstituteCursor.inBounds({ gAbsentTeacherCount }) ? gSubstituteCursor[gAbsentTeacherCount] : 0;
    if (shown != 0)
        w.boxes().Xsts(QStringLiteral("　　请在代课教师课表中选择“") + course
            + QStringLiteral(
                "”课的代课节次。若代课教师改上其他课程，请先在课程框选中新课程，再在代课教师课表中选择"
                "代课节次。"));
    else
        ShowInfo(QStringLiteral("　　系统不能自动找出适合代“") + course
            + QStringLiteral("”课的教师，请您自己在教师框中选择代课教师。"));
}

// Draws the candidates in list order from grid 2 on and hides what an earlier batch left behind
// them. The grade, class and course of the lesson are handed on to each drawing.
void KbSubstitution::showCandidates(int grade, int cls, int course)
{
    KbGridArea& grids = w.grids();
    // The capacity is measured for the first batch and kept, so later batches are planned with the
    // same limit.
    if (mCandidateGridLimit < 1)
        mCandidateGridLimit = grids.teacherGridCapacity();
    const QStringList codes = PackedItems(mSubstituteCandidates, 3);
    const adjust::CandidateGrids plan
        = adjust::PlanCandidateGrids(int(codes.size()), mCandidateGridLimit, m_session.mGridCount);
    // Cleared first because a shorter batch would otherwise leave teachers of the longer one
    // before it at the end, and CmdDkqd_Click would take them for candidates.
    m_session.mSubstituteCandidates.fill(0);
    for (int c = 1; c <= plan.shown; ++c) {
        // The code list counts from 0, the session's candidates from 1 and their grids from 2.
        // With codes "007012", teacher 7 becomes candidate 1 in grid 2 and teacher 12 candidate 2
        // in grid 3.
        const int teacher = platform::ValInt(codes[c - 1]);
        if (gSubstituteCursor.inBounds({ gAbsentTeacherCount }))
            gSubstituteCursor[gAbsentTeacherCount] = c;
        m_session.mSubstituteCandidates[size_t(c)] = teacher;
        const int g = c + 1;
        grids.setTitleColour(g, -1);
        grids.Xsrbyzk(teacher, g, grade, cls, course);
        grids.grid(g)->show();
        grids.grid(g)->setEnabled(true);
        grids.title(g)->show();
        grids.title(g)->setToolTip(QStringLiteral("在此单击显示教师详细课表"));
    }
    // Grids of an earlier batch beyond this one's candidates are blanked, so that none of them offers a
    // teacher who is not a candidate now.
    for (int g = plan.shown + 2; g <= plan.lastGrid; ++g) {
        // The candidates fill the grids up to plan.shown + 1, so blanking begins one further: with
        // three shown, at grid 5.
        grids.Qyzbxs(g);
        grids.grid(g)->hide();
        grids.title(g)->hide();
    }
    // The calendar, still open for its choice of the course given, stands clear of the candidates.
    if (FrmRl* calendar = platform::Forms::find<FrmRl>())
        calendar->standClearOfTeacherGrids();
}

// ---- Periods given to candidates
// -----------------------------------------------------------------------------------

void KbSubstitution::candidateGridClick(int k)
{
    // A click in grid k either takes back a period already given there or, once the refusals and
    // questions are passed, adds a pending entry for it. The entry stays pending until
    // CmdDkqd_Click confirms it.
    KbGridArea& grids = w.grids();
    platform::TimetableGrid* grid = grids.grid(k);
    platform::TimetableGrid* absentGrid = grids.grid(1);
    const int row = grid->row(), col = grid->col();
    // Heading cells are turned away before the cell mark is asked, since they would give period 0
    // or a day before the first weekday.
    if (row < 1 || col < 1) {
        ShowError(kRangeError);
        return;
    }
    const adjust::DayPeriod at = dayPeriodAt(row, col);
    const int absent = grids.gridTeacher(1);
    const int substitute = grids.gridTeacher(k);
    // The mark makes a second click on the same period undo the first. It has to be tested before
    // the other checks, which would treat the click as a new substitution.
    if (m_session.cellMark(k, at.day, at.period) == schedule::CellMark::Substituted) {
        takeBack(k, row, col, substitute, at.day, at.period);
        return;
    }
    // The grids share one layout, so the same row and column are the same period in grid 1. Its
    // current cell follows the click to show which lesson is being given away.
    absentGrid->setRow(row);
    absentGrid->setCol(col);
    const QString shownText = absentGrid->textMatrix(row, col);
    // The lower end of the period was settled by the heading test; this catches days outside the
    // week in use and periods beyond the last one.
    if (at.day < gFirstWeekday || at.day > gLastWeekday || at.period > gPeriodsPerDay) {
        ShowError(kRangeError);
        return;
    }
    // What grid 1 shows: the absent teacher's cell of the temporary layer.
    const QString absentCell = teacherCellSubstitution(kShownLayer, at.day, at.period, absent);
    if (platform::Val(absentCell) <= 9) {
        ShowError(QStringLiteral("请假教师该节无课！"));
        return;
    }
    // The substitute's own cell decides in two steps: a number above 10 is a lesson and refuses
    // him outright, while another text that is not empty just leads to a question.
    const QString own = teacherCellSubstitution(kShownLayer, at.day, at.period, substitute);
    if (!own.isEmpty() && platform::Val(own) > 10) {
        ShowError(
            QStringLiteral("教师") + teacherAt(substitute, at.day, at.period) + QStringLiteral("有课！"));
        return;
    }
    // The two questions exclude each other, so a click asks at most one. The absent teacher's
    // temporary change is asked about when the substitute's cell is empty, by comparing the
    // leading numbers of the two layers.
    if (!own.isEmpty()) {
        if (!AskYesNo(QStringLiteral("　　教师") + teacherAt(substitute, at.day, at.period)
                + QStringLiteral("有活动或会议，最好不安排该教师代课，以免产生混乱。一定需要该教师代课吗？")))
            return;
    } else if (platform::Val(teacherCellSubstitution(2, at.day, at.period, absent))
        != platform::Val(teacherCellSubstitution(1, at.day, at.period, absent))) {
        if (!AskYesNo(QStringLiteral("　　请假教师") + teacherAt(absent, at.day, at.period)
                + QStringLiteral(
                    "已有临时调课或代课，最好不安排该节再让其他教师代课，以免产生混乱。一定要安排该节"
                    "再让其他教师代课吗？")))
            return;
    }
    showConfirmButton();

    // The course the substitute gives: the absent teacher's, or the one chosen in the calendar's list.
    const adjust::AbsentLesson lesson = adjust::AbsentLessonOf(absent, at.day, at.period, absentCell);
    int course = lesson.course;
    // The list counts just when the calendar is open and its second option is checked. The first
    // three characters of the chosen item are the code; without a selected item it is 0 and no
    // entry is made.
    if (const FrmRl* rl = platform::Forms::find<FrmRl>(); rl && rl->OptDkkc[1]->isChecked()) {
        const QListWidgetItem* chosen = rl->LstDkkc->currentItem();
        course = chosen && chosen->isSelected() ? platform::ValInt(chosen->text().left(3)) : 0;
        if (course == 0) {
            ShowInfo(QStringLiteral("　　请在“代课教师代上的课程”框里选择一个课程。"));
            return;
        }
    }
    adjust::PendingSubstitution entry;
    entry.absentTeacher = absent;
    entry.substitute = substitute;
    entry.grade = lesson.grade;
    entry.cls = lesson.cls;
    entry.unifiedLesson = lesson.unifiedLesson;
    // A unified lesson is identified by its own number, so the entry carries no grade or class.
    if (lesson.unifiedLesson > 0)
        entry.grade = entry.cls = 0;
    entry.weekday = at.day;
    entry.period = at.period;
    entry.absentCourse = lesson.course;
    entry.course = course;
    adjust::AddPendingSubstitution(m_session, entry);

    // The marks: the absent teacher's period light red, the candidate's light grey with the lesson in blue.
    absentGrid->setCellBackColor(row, col, 0xC0C0FF);
    grid->setCellBackColor(row, col, adjust::colour::LightGrey);
    grid->setCellForeColor(row, col, adjust::colour::Blue);
    // The candidate's cell takes the text read from grid 1 earlier. This is display alone: the
    // substitution itself is the pending entry.
    grid->setTextMatrix(row, col, shownText);
    // This mark is what the next click on the period looks for to take the substitution back.
    m_session.setCellMark(k, at.day, at.period, schedule::CellMark::Substituted);
    grid->setTextMatrix(0, 0, QStringLiteral("代"));
    grids.setTitleColour(k, adjust::colour::LightPink);

    // No new batch of candidates before the confirmation.
    absentGrid->setEnabled(false);
    // The command and button 18 go off together, so no other absent teacher is started over
    // pending entries. enableAfterLeaving switches both on again.
    w.commands().setCommandOn(QStringLiteral("MnuDaike"), false);
    w.commands().setButtonOn(18, false);

    if (WizardTipOn(25)) {
        w.boxes().Xsts(
            QStringLiteral("　　在代课教师课表选择其他代课节次。如果需要更换另一批待选代课教师或已为该请假"
                           "教师安排好全部代课就按“代课确定”按钮。"));
        w.boxes().showTip(25,
            QStringLiteral(
                "　　请按照屏幕左上角“提示”内容操作！不要每安排一节代课就按一次“代课确定”按钮，应该在"
                "完成该教师的所有代课后再按“代课确定”按钮，否则打印出的“临时代课通知”会有重复内容！"),
            gScreenWidth - 5310, int(platform::pixelsToTwips(w.frameWidget().y())), 4530, 2890);
    }
}

// Undoes one click of candidateGridClick: the colours, the text, the mark and the pending entry.
// The mark must go along with the entry, or the next click would try to take it back again instead
// of giving the period anew.
void KbSubstitution::takeBack(int k, int row, int col, int substitute, int day, int period)
{
    KbGridArea& grids = w.grids();
    grids.grid(1)->setCellBackColor(row, col, adjust::colour::White);
    platform::TimetableGrid* grid = grids.grid(k);
    grid->setTextMatrix(row, col, QString());
    grid->setCellBackColor(row, col, adjust::colour::White);
    m_session.setCellMark(k, day, period, schedule::CellMark::None);
    // His entry for this period leaves his pending text; the others keep their order.
    if (!m_session.mPendingSubstitutions.inBounds({ gAbsentTeacherCount, substitute }))
        return;
    // A reference, so that the removal below changes the session's text itself and not a copy.
    QString& pending = m_session.mPendingSubstitutions(gAbsentTeacherCount, substitute);
    // Weekday and period are two digits each in the entry: day 3, period 2 gives "0302".
    const QString when = NumberZeroPadded(2, day) + NumberZeroPadded(2, period);
    constexpr int n = adjust::kPendingSubstitutionLength;
    // The walk goes by whole entries of fixed length and compares the four characters at offset
    // 10. A plain search for them could hit digits that belong to other fields. The loop ends at
    // the first match, so one entry is removed per click.
    for (qsizetype at = 0; at + n <= pending.size(); at += n)
        if (pending.mid(at + 10, 4) == when) {
            pending.remove(at, n);
            return;
        }
}

// ---- Leaving
// -------------------------------------------------------------------------------------------------

void KbSubstitution::CmdTC_Click()
{
    // Leaves whichever special state is on: takes back its settings, reloads the window, returns
    // to 查班 and then enables the commands again. Besides 代课 it serves the guided placing states
    // and the others.
    KbBoxesBand& boxes = w.boxes();
    const bool substitution = gOperationMode == u"代课";
    // The question is put so that yes means staying to confirm and no means leaving without
    // saving. It is skipped when no confirm button is shown or the entries are confirmed already.
    if (substitution && boxes.confirmButtonShown() && m_session.mSubstitutionsConfirmed == 0
        && AskYesNo(QStringLiteral("　　未按“代课确定”按钮，代课数据不能保存！如果需要保存代课数据，请按“是”"
                                   "，取消“代课退出”，然后再按“"
                                   "代课确定”按钮；如果不需要保存代课数据，请按“否”，退出代课状态。")))
        return;
    // The state being left is kept here, before the reload, for the decision on mChangedWhileOpen
    // further down.
    const QString left = gOperationMode;
    const bool wasVisible = w.frameWidget().isVisible();
    // The window stays hidden while its lists and frames are rebuilt, and it is shown at the end
    // just if it was visible before.
    w.frameWidget().hide();
    w.MnuBc_Click();
    if (substitution) {
        w.teacherBox().clearQuickFind();
        boxes.showSubstitutionButton(KbBoxesBand::SubstitutionButton::None);
        platform::setStyleSheetIfChanged(w.grids().title(1), QString());
        w.grids().grid(0)->setEnabled(true);
        adjust::EndSubstitutions(m_session);
        platform::Forms::unload<FrmRl>();
    }
    // The flag marks this Form_Load as the window's own reload and not a first opening. It must be
    // set before the call and dropped right after it, so that a later load is not taken for one.
    m_session.mOwnReload = 1;
    w.Form_Load();
    m_session.mOwnReload = 0;
    // Read again after the reload. The restoring steps below go by this value, while left still
    // holds the state from before it.
    const QString mode = gOperationMode;
    if (mode == u"查班" || mode == u"人班") {
        boxes.setCourseFrameTitle(QStringLiteral("课程及每周节数"));
        boxes.showOrdinaryCourseBox();
    }
    // The normal layout of the band; the exit button leaves it.
    boxes.arrangeForGuidedPlacing(adjust::GuidedBand::None);
    boxes.hideExitButton();
    w.classBox().setFrameTitle(QStringLiteral("班级"));
    // The guided placing's teachers and room are cleared whatever state was left, so none is
    // carried into the next placing.
    m_session.mManualPlacingTeachers = {};
    m_session.mManualPlacingRoom = 0;
    if (mode == u"人室" || mode == u"人师") {
        boxes.clearClassSelection();
        boxes.setCourseFrameTitle(KbBoxesBand::courseFrameCaption());
        w.grids().hideHintPage();
    }
    if (mode == u"人师") {
        w.teacherBox().endPlacing(true);
    }
    if (mode == u"人室") {
        w.teacherBox().endPlacing(false);
        const QString cls = boxes.currentItemText(schedule::ListBox::LstBj);
        // The class item starts with two digits of grade and two of class: "0105" is grade 1,
        // class 5.
        const int grade = platform::ValInt(cls.left(2));
        const int classNo = platform::ValInt(cls.mid(2, 2));
        QStringList items;
        for (int i = 0; i < boxes.listCount(schedule::ListBox::LstKc); ++i)
            items << boxes.listItem(schedule::ListBox::LstKc, i);
        // The counts are made anew with the whole week's last weekday and periods as limits, then
        // written back to the course box item by item.
        adjust::RecountCourseItems(
            items, grade, classNo, m_session.mWholeWeekLastWeekday, m_session.mWholeWeekPeriods);
        for (int i = 0; i < boxes.listCount(schedule::ListBox::LstKc); ++i)
            boxes.setListItem(schedule::ListBox::LstKc, i, items[i]);
    }
    // Leaving 查班 or 代课 does not mark the timetable as changed here; leaving any other state does,
    // whether or not a lesson was moved in it.
    if (left != u"查班" && left != u"代课")
        m_session.mChangedWhileOpen = 1;
    // The state is set back before the class box is refilled, since the click handlers called
    // below should already work in 查班. The branches around it use the copy in mode and are not
    // affected.
    gOperationMode = QStringLiteral("查班");
    w.commands().setStateLabels(QStringLiteral("查班"), QStringLiteral("查看班级课表"));
    if (mode == u"人室" || mode == u"人师") {
        // The class box of the classes of one course gives way to the unscheduled (or scheduled) classes,
        // and the course box to the chosen class's courses.
        const bool unscheduled = gScheduledClassCount < gTotalClassCount;
        // The option is set first and its click handler then called directly, so the lists are
        // filled for the group of classes that is now chosen.
        w.classBox().chooseScheduledQuietly(!unscheduled);
        if (unscheduled)
            w.classBox().OptWp_Click();
        else
            w.classBox().OptYp_Click();
    }
    enableAfterLeaving();
    if (wasVisible)
        w.frameWidget().show();
}

// Opens the commands by what the data allow: classes not yet scheduled, a chosen teacher, selected
// rooms, a filled class box. Its setButtonOn and setCommandOn calls all pass true, so a command
// whose condition fails keeps the state it had.
void KbSubstitution::enableAfterLeaving()
{
    KbBoxesBand& boxes = w.boxes();
    KbCommandSet& commands = w.commands();
    if (gScheduledClassCount < gTotalClassCount) {
        w.classBox().chooseScheduled(false);
        for (int i = 3; i <= 11; ++i)
            commands.setButtonOn(i, true);
        // The item "000无" reads as 0 and counts as no teacher. Button 12 and MnuRprb depend on
        // this test, while 18 and MnuDaike are also switched on at the end of the method.
        if (platform::ValInt(w.teacherBox().currentTeacherText().left(3)) > 0) {
            commands.setButtonOn(12, true);
            commands.setButtonOn(18, true);
            commands.setCommandOn(QStringLiteral("MnuRprb"), true);
            commands.setCommandOn(QStringLiteral("MnuDaike"), true);
        }
        if (w.teacherBox().selectedRoomCount() > 0)
            commands.setButtonOn(13, true);
        commands.setButtonOn(14, true);
        commands.setButtonOn(26, true);
        for (const char* name :
            { "MnuHybfkb", "MnuDrkb", "MnuXb", "MnuPk", "MnuLxpk", "MnuZbpk", "MnuRpbb", "MnuBj", "MnuCk" })
            commands.setCommandOn(QString::fromLatin1(name), true);
    } else {
        w.classBox().chooseScheduled(true);
    }
    w.classBox().showOptions(true);
    boxes.showTermFrame(true);
    commands.Cxdkjz();
    w.teacherBox().enableTeacherFrame(true);
    w.teacherBox().enableRoomFrame(true);
    // The range choice makes sense when the regular week differs from the whole one, for example a
    // last regular weekday of 5 in a week of 7 days.
    if (gRegularLastWeekday != gDaysPerWeek || gRegularLastPeriod != gPeriodsPerDay)
        w.layers().enableRange(true);
    if (w.boxes().listCount(schedule::ListBox::LstBj) > 0) {
        // The first class with its data shown as a click shows it (its course box counting, for a class
        // not yet scheduled, the lessons still to place); the plain class view only when there is none.
        w.classBox().Xzsb();
        if (w.boxes().listSelectedCount(schedule::ListBox::LstBj) == 0)
            w.MnuCb_Click();
        commands.setButtonOn(21, true);
        commands.setCommandOn(QStringLiteral("MnuScbjkb"), true);
    }
    // These are switched on whether or not classes are left to schedule. Buttons 17, 23 and 24 are
    // left as they stand.
    for (int i = 14; i <= 26; ++i)
        if (i != 17 && i != 23 && i != 24)
            commands.setButtonOn(i, true);
    for (const char* name : { "MnuBp", "MnuTk", "MnuDaike", "MnuQx", "MnuSl", "MnuSc", "MnuQc", "MnuDb" })
        commands.setCommandOn(QString::fromLatin1(name), true);
}
