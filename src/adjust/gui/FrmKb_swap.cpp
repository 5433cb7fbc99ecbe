// The swap state's clicks on the class grid: choosing the lesson to move, judging the week for it, and the
// exchange with the cell clicked next.
#include "adjust/gui/FrmKb_swap.h"

#include "adjust/KbCells.h"
#include "adjust/KbRecords.h"
#include "adjust/KbSwapExchange.h"
#include "adjust/KbSwapJudgement.h"
#include "adjust/gui/FrmKb_band.h"
#include "adjust/gui/FrmKb_classbox.h"
#include "adjust/gui/FrmKb_click.h"
#include "adjust/gui/FrmKb_grids.h"
#include "adjust/gui/FrmKb_menu.h"
#include "adjust/gui/FrmRl.h"
#include "adjust/gui/KbHost.h"
#include "changes/ChangeNotices.h"
#include "changes/RecordFiles.h"
#include "core/Backups.h"
#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/ChecksSupport.h"
#include "schedule/ParkingPlaces.h"
#include "schedule/RecordReplay.h"
#include "schedule/SwapEngine.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/RunLater.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTimer>

using namespace Module1;

namespace {

// Colours of the swap state (0x00BBGGRR).
constexpr int kCandidateBack = 0xFF8080;
// The hint set in firstClick explains these to the user: level 0 red cannot be swapped, 1 yellow
// can, 2 green is preferred, 3 orange can but is better left. As the byte order is blue, green,
// red, 0x00FFFF is yellow and not cyan.
constexpr int kLevelColours[4] = { 0x0040C0, 0x00FFFF, 0x00FF00, 0x80C0FF }; // by level 0..3
constexpr int kCourseTitle = 0xFF80FF;
constexpr int kSecondTeacherTitle = 0x0080FF;
constexpr int kAvoidedText = 0x0080FF;
constexpr int kSwappedText = 0xC000C0;
constexpr int kWithdrawnText = 0xC00000;

// It continues a sentence: firstClick puts the cell's day and period in front of it, secondClick
// the words for "this lesson", so the text has to make sense after either beginning.
const QString kChangedQuestion = QStringLiteral(
    "已临时调课。如果是多节循环调课（例如，某天的前3节课是“语数地”，现在需要改成“地语数”)，请"
    "按“是”；如果不是多节循环调课，为避免混乱，最好不再调该节课，请按“否”。");

// A cell outside the array reads as an empty string. Callers compare prefixes or test for
// emptiness, so such a cell simply looks like one without a lesson.
QString classCellSwap(int layer, int d, int p, int grade, int cls)
{
    return gClassTimetable.inBounds({ layer, d, p, grade, cls }) ? gClassTimetable(layer, d, p, grade, cls)
                                                                 : QString();
}

// Empty for a course outside the array, such as a cell without a lesson. Callers must test for
// that, because a title "contains" an empty name and all the teacher grids would be marked.
QString shortName(int course)
{
    return gCourseShortNames.inBounds({ course }) ? platform::TrimRight(gCourseShortNames[course])
                                                  : QString();
}

} // namespace

KbSwapMode::KbSwapMode(KbHost& frame)
    : w(frame)
    , m_session(frame.session())
{
}

void KbSwapMode::connectRoute()
{
    // The route keeps a pointer to this object, so the object has to live as long as clicks can be
    // dispatched.
    w.click().routes.swap = [this] { classGridClick(); };
}

QString KbSwapMode::reasonAt(int day, int period) const
{
    // The slot is bounded just as judgeWeek bounds it when storing, so both use the same entry. A
    // cell outside the array gives an empty reason, which secondClick takes as level 1.
    const int slot = std::max(0, m_session.mParkingSlot);
    return m_session.mSwapReasons.inBounds({ day, period, slot }) ? m_session.mSwapReasons(day, period, slot)
                                                                  : QString();
}

// ---- Every click of the state -----------------------------------------------------------------------------

void KbSwapMode::classGridClick()
{
    schedule::SchedulingSession& s = m_session;
    int grade = 0, cls = 0;
    w.grids().gridClass(0, grade, cls);
    if (grade <= 0 || cls <= 0)
        return;
    const platform::TimetableGrid* grid = w.grids().grid(0);
    adjust::DayPeriod at;
    if (!adjust::DayPeriodOf(grid->row(), grid->col(), at)
        || !gClassTimetable.inBounds({ 1, at.day, at.period, grade, cls }))
        return;
    // The lessons a run left belong to their class: a click on another class waits for that class.
    if (!s.mConflictCells.isEmpty() && s.mConflictGrade > 0
        && (s.mConflictGrade != grade || s.mConflictClass != cls))
        return;
    // While must-move lessons stand, a click on another class has already returned above without a
    // message and without touching the swap cells.
    const int d = at.day, p = at.period;
    w.click().enableParkingPlacesOfClass();
    // Zero in both fields means nothing is chosen. dropChoice restores that state, which makes the
    // next click a first click again.
    const bool chosen = s.mSwapDay1 != 0 || s.mSwapPeriod1 != 0;
    // This comes before the unified and locked checks, so the lesson already chosen can be clicked
    // again to withdraw it whatever those checks would say.
    if (chosen && d == s.mSwapDay1 && p == s.mSwapPeriod1) {
        clickOnChosen(grade, cls, d, p);
        return;
    }
    schedule::SwapEngine engine(w.store());
    if (gInterfaceLevel == 1)
        schedule::ParkingPlaces(engine).Lscfwzxs();
    const adjust::ShownLesson clicked = adjust::ShownLessonAt(grade, cls, d, p);
    s.mCellKind = clicked.kind;
    s.mUnifiedLessonNo = FindUnifiedLessonAt(grade, cls, d, p);
    if (s.mUnifiedLessonNo >= 1) {
        ShowInfo(DayPeriodText(d, p) + schedule::checks::courseName(clicked.course)
            + QStringLiteral("是统一课，不能调本节课！"));
        return;
    }
    // The lock mark is the tenth character of the long-term cell, "1" or "3" refusing the swap.
    // Layer 1 is read even when the temporary layer is shown; the nine characters before the mark
    // are what the change tests in firstClick and secondClick compare.
    const QString longTerm = classCellSwap(1, d, p, grade, cls);
    if (longTerm.mid(9, 1) == u"1" || longTerm.mid(9, 1) == u"3") {
        ShowInfo(QStringLiteral("　　") + DayPeriodText(d, p) + schedule::checks::courseName(clicked.course)
            + QStringLiteral(
                "是锁定课，不能调本节课！可以把本节课解锁后再调，如果另一被调课也是锁定课则也需要解"
                "锁。"));
        return;
    }
    // Titles are marked once the lesson has passed the refusals, so a refused click leaves the
    // marks of the previous one standing.
    markCourseTeacherGrids(clicked.course, d, p);
    s.mJointTeacher1 = s.mJointTeacher2 = 0;
    if (!chosen)
        firstClick(grade, cls, d, p);
    else
        secondClick(grade, cls, d, p);
}

void KbSwapMode::markCourseTeacherGrids(int course, int day, int period)
{
    const QString name = shortName(course);
    // Grid 0 is the class grid and is left out. Titles that do not match go back to white, which
    // removes the mark of an earlier click; cells coloured by that click are not reset here.
    for (int i = 1; i < m_session.mGridCount && i < KbGridArea::kGrids; ++i) {
        const bool teaches = !name.isEmpty() && w.grids().title(i)->text().contains(name);
        w.grids().setTitleColour(i, teaches ? kCourseTitle : adjust::colour::White);
        if (teaches)
            w.grids().Gsxs(i, day, period, adjust::colour::Yellow, 0x0000FF);
    }
}

// ---- The first click --------------------------------------------------------------------------------------

void KbSwapMode::firstClick(int grade, int cls, int d, int p)
{
    schedule::SchedulingSession& s = m_session;
    // A difference in the first nine characters means the temporary week already departs from the
    // long-term one at this cell. Answering no returns before mSwapDay1 is set, so no choice is
    // left half made.
    if (classCellSwap(2, d, p, grade, cls).left(9) != classCellSwap(1, d, p, grade, cls).left(9)
        && !AskYesNo(QStringLiteral("　　") + DayPeriodText(d, p) + kChangedQuestion))
        return;
    schedule::SwapEngine engine(w.store());
    schedule::ParkingPlaces places(engine);
    if (gInterfaceLevel == 1 && gTimetableLayer == 1 && gFirstWeekday == 1)
        places.Lscfwzxs();
    engine.Bpyyql();
    // The choice has to be recorded before judgeWeek, which takes the lesson to judge from these
    // two fields and not from its arguments.
    s.mSwapDay1 = d;
    s.mSwapPeriod1 = p;
    w.grids().Gsxs(0, d, p, adjust::colour::White, 0);
    const adjust::ShownLesson chosen = adjust::ShownLessonAt(grade, cls, d, p);
    s.mSwapTeacher1 = chosen.teacher;
    s.mSwapRoom1 = chosen.room;

    // Without must-move lessons, a week that offers no place gives no message here: the red cells
    // show it and the choice stands until it is clicked again. With such a list the user is told
    // that the run cannot go on.
    const bool placeable = judgeWeek(grade, cls);
    if (placeable) {
        w.boxes().Xsts(
            QStringLiteral("　　白底黑字为需调课。绿字为优先可调课，黄字为可调课，橙字为可调但最好不调课，红"
                           "字为不可调课，在橙子或红字单击则显示原因。请选择可调课。")
            + (s.mConflictCells.isEmpty() ? QStringLiteral("如果在白底需调课上单击就撤消调课要求。")
                                          : QString()));
    } else if (!s.mConflictCells.isEmpty()) {
        reportNoPlace(grade, cls, d, p, chosen.course);
    }
}

bool KbSwapMode::judgeWeek(int grade, int cls)
{
    schedule::SchedulingSession& s = m_session;
    const int d = s.mSwapDay1, p = s.mSwapPeriod1;
    schedule::SwapEngine engine(w.store());
    const adjust::ShownLesson chosen = adjust::ShownLessonAt(grade, cls, d, p);
    // The week is judged with the class grid hidden, so that its cells are not drawn one by one.
    platform::TimetableGrid* grid = w.grids().grid(0);
    // The grid is shown again further down, so a return added in between would leave the class
    // grid hidden.
    grid->hide();
    const int slot = std::max(0, s.mParkingSlot);
    // The whole-week limits win when they are set; at zero the ordinary last weekday and number of
    // periods apply.
    const int lastDay = s.mWholeWeekLastWeekday > 0 ? s.mWholeWeekLastWeekday : gLastWeekday;
    const int periods = s.mWholeWeekPeriods > 0 ? s.mWholeWeekPeriods : gPeriodsPerDay;
    bool placeable = false;
    for (int d2 = gFirstWeekday; d2 <= lastDay; ++d2)
        for (int p2 = 1; p2 <= periods; ++p2) {
            // The chosen cell is not a candidate for itself, so it gets no reason and keeps the
            // white back it was given before.
            if (d2 == d && p2 == p)
                continue;
            if (!gClassTimetable.inBounds({ gTimetableLayer, d2, p2, grade, cls }))
                continue;
            const adjust::ShownLesson candidate = adjust::ShownLessonAt(grade, cls, d2, p2);
            adjust::SwapCandidate c;
            c.grade = grade;
            c.cls = cls;
            c.layer = gTimetableLayer;
            c.chosen = { d, p, chosen.course, chosen.teacher, chosen.room };
            c.candidate = { d2, p2, candidate.course, candidate.teacher, candidate.room };
            // The judgement is given the lessons still to be moved as well, so it can take into
            // account that they are not settled yet.
            c.mustMoveList = s.mConflictCells;
            const adjust::SwapJudgement j = adjust::JudgeSwapCandidate(engine, c);
            // One suitable cell is enough, but the loop goes on because the remaining cells still
            // need their reasons and colours.
            placeable = placeable || j.placeable;
            const int level = std::clamp(j.level, 0, 3);
            // secondClick reads the first character as the level and the rest as the text to show.
            // Levels 1 and 2 therefore store just their digit, while the reason for 0 or 3 has to
            // bring its own digit: "3" followed by a text is read as level 3 with that text.
            if (s.mSwapReasons.inBounds({ d2, p2, slot }))
                s.mSwapReasons(d2, p2, slot) = level == 1 ? QStringLiteral("1")
                    : level == 2                          ? QStringLiteral("2")
                                                          : j.reason;
            w.grids().Gsxs(0, d2, p2, kCandidateBack, kLevelColours[level]);
        }
    // The judgement used the swap cells for each candidate: the chosen lesson is the first cell again.
    s.mSwapDay1 = d;
    s.mSwapPeriod1 = p;
    s.mSwapTeacher1 = chosen.teacher;
    s.mSwapRoom1 = chosen.room;
    // No second cell is picked yet, so what the last candidate left in these fields must not reach
    // an exchange.
    s.mSwapDay2 = s.mSwapPeriod2 = 0;
    w.grids().title(0)->show();
    grid->show();
    const adjust::CellAddress a = adjust::CellOf(d, p);
    // The cursor returns to the chosen lesson's cell, which has to be converted because days and
    // periods are not the grid's rows and columns.
    w.grids().setClassGridCurrentCell(a.row, a.col);
    // The lessons a run left to be moved stay black on their own colour, the chosen one among them.
    if (!s.mConflictCells.isEmpty())
        w.markConflictCells();
    return placeable;
}

void KbSwapMode::showChoiceAfterHandOver()
{
    int grade = 0, cls = 0;
    w.grids().gridClass(0, grade, cls);
    if (grade <= 0 || cls <= 0)
        return;
    if (m_session.mSwapDay1 <= 0 || m_session.mSwapPeriod1 <= 0) {
        // The run handed the lessons over before their class was drawn: the first of them (the grid's
        // current cell) is chosen now.
        w.click().MSFG_Click(0);
        return;
    }
    // The chosen cell is painted here because judgeWeek skips it. Going to judgeWeek directly, not
    // through firstClick, is what keeps the questions and messages away.
    w.grids().Gsxs(0, m_session.mSwapDay1, m_session.mSwapPeriod1, adjust::colour::White, 0);
    judgeWeek(grade, cls);
}

void KbSwapMode::reportNoPlace(int grade, int cls, int d, int p, int course)
{
    // The lesson stays where the run forced it, listed with the others; the run has stopped at this class
    // and no command schedules another class while the list stands. The program goes on.
    w.commands().Jprpjz();
    ShowInfo(QStringLiteral("　　") + platform::Trim(gClassNames(grade, cls)) + QStringLiteral("的")
        + DayPeriodText(d, p) + schedule::checks::courseName(course)
        + QStringLiteral(
            "一定要调走，但没有任何位置可以放该课程，所以无法排课！该课暂时留在冲突的位置，自动排课已"
            "停止，前几个已排班级的课表已经保存。最好用“人班”（人工编排班级课表方式）或“人师”（人工编"
            "排教师课表方式）或“人室”（人工编排教室课表方式）或修改不合理的排课数据后再排课。"));
}

// ---- The second click -------------------------------------------------------------------------------------

void KbSwapMode::clickOnChosen(int grade, int cls, int d, int p)
{
    schedule::SchedulingSession& s = m_session;
    // With no must-move lessons the second click on the same cell is a plain withdrawal. With them
    // the choice cannot be dropped, and the branch below decides whether the lesson may stay.
    if (s.mConflictCells.isEmpty()) {
        dropChoice(grade, cls);
        const adjust::ShownLesson clicked = adjust::ShownLessonAt(grade, cls, d, p);
        // The lesson is read again after dropChoice, and its course is matched with the text in
        // the corner cell of each teacher grid. That is an exact comparison, unlike the title
        // search of markCourseTeacherGrids.
        const QString name = shortName(clicked.course);
        for (int i = 1; i < s.mGridCount && i < KbGridArea::kGrids; ++i)
            if (!name.isEmpty() && platform::TrimRight(w.grids().grid(i)->textMatrix(0, 0)) == name) {
                w.grids().setTitleColour(i, adjust::colour::White);
                w.grids().Gsxs(i, d, p, adjust::colour::Yellow, kWithdrawnText);
            }
        schedule::SwapEngine engine(w.store());
        schedule::ParkingPlaces(engine).Lscfwzyc();
        w.boxes().Xsts(s.mSwapStateHint);
        return;
    }
    const adjust::ShownLesson chosen = adjust::ShownLessonAt(grade, cls, d, p);
    s.mSwapTeacher1 = chosen.teacher;
    // A lesson with a teacher must leave this cell, so the click is answered with a message and
    // the choice stays as it was, waiting for a click on another cell.
    if (chosen.teacher != 0) {
        ShowError(QStringLiteral(
            "　　教师课表不可排本课程，一定要调开，现在自动进入调课状态，不可以单击需调的本节课，应该"
            "单击可调的课（绿色、黄色或橙色）。"));
        return;
    }
    // A lesson without teacher clashes with nobody: it stays where it is and counts as moved.
    s.mSwapDay2 = d;
    s.mSwapPeriod2 = p;
    s.mSwapTeacher2 = chosen.teacher;
    s.mSwapRoom1 = s.mSwapRoom2 = chosen.room;
    // First and second cell are now the same, so the request names one place twice: a lesson on
    // day 2, period 3 is exchanged with day 2, period 3. The usual follow-up then runs as for a
    // real swap.
    exchange(grade, cls);
}

void KbSwapMode::secondClick(int grade, int cls, int d, int p)
{
    schedule::SchedulingSession& s = m_session;
    // This marks a swap made by hand. exchange offers the undo command when the mark is 1, so
    // swaps that work off a run's list do not set it here.
    if (s.mConflictCells.isEmpty())
        s.mManualSwapMode = 1;
    const QString r = reasonAt(d, p);
    // The level is the leading digit of the stored reason: "2" gives 2, and "0" followed by a text
    // gives 0 with that text as the explanation. No stored reason counts as level 1.
    const int level = r.isEmpty() ? 1 : platform::ValInt(r.left(1));
    if (level == 0) {
        const QString why = r.mid(1);
        // The reason and the closing words form one sentence, so a comma joins them unless the
        // reason already ends with an exclamation mark.
        ShowInfo(why + (why.endsWith(u"！") ? QString() : QStringLiteral("，")) + QStringLiteral("不能调！"));
        return;
    }
    if (r.isEmpty()
        && classCellSwap(1, d, p, grade, cls).left(9) != classCellSwap(2, d, p, grade, cls).left(9)
        && !AskYesNo(QStringLiteral("　　该节") + kChangedQuestion))
        return;
    if (level == 3) {
        platform::TimetableGrid* grid = w.grids().grid(0);
        const adjust::CellAddress a = adjust::CellOf(d, p);
        // The colours are read before the cell is repainted, so that answering no can put back
        // exactly what judgeWeek had drawn.
        const int back = grid->cellBackColor(a.row, a.col), fore = grid->cellForeColor(a.row, a.col);
        w.grids().Gsxs(0, d, p, adjust::colour::White, kAvoidedText);
        // When the prompt is switched off, a level 3 cell is exchanged at once without a question.
        if (gPromptOnAvoidSwap == 1) {
            if (!AskYesNoDefaultNo(r.mid(1) + QStringLiteral("，这两节对调吗？"))) {
                grid->setCellBackColor(a.row, a.col, back);
                grid->setCellForeColor(a.row, a.col, fore);
                return;
            }
            const int slot = std::max(0, s.mParkingSlot);
            // Agreement is remembered by emptying the reason, which reads as level 1 from then on,
            // until judgeWeek stores a new one.
            if (s.mSwapReasons.inBounds({ d, p, slot }))
                s.mSwapReasons(d, p, slot).clear();
        }
    }
    s.mSwapDay2 = d;
    s.mSwapPeriod2 = p;
    if (s.mParkingLog.isEmpty() && (s.mSwapDay1 < 0 || s.mSwapDay2 == 0)) {
        ShowInfo(QStringLiteral("请在班表（淡灰色）上选择需调课"));
        return;
    }
    // Both lessons are read from the layer shown just before the exchange, so the teachers and
    // rooms in the session belong to the two cells now picked.
    const adjust::ShownLesson first = adjust::ShownLessonAt(grade, cls, s.mSwapDay1, s.mSwapPeriod1);
    const adjust::ShownLesson second = adjust::ShownLessonAt(grade, cls, d, p);
    s.mSwapTeacher1 = first.teacher;
    s.mSwapRoom1 = first.room;
    s.mSwapTeacher2 = second.teacher;
    s.mSwapRoom2 = second.room;
    exchange(grade, cls);
}

// ---- The exchange -----------------------------------------------------------------------------------------

void KbSwapMode::exchange(int grade, int cls)
{
    schedule::SchedulingSession& s = m_session;
    adjust::SwapRequest request;
    request.grade = grade;
    request.cls = cls;
    request.first = { s.mSwapDay1, s.mSwapPeriod1 };
    request.second = { s.mSwapDay2, s.mSwapPeriod2 };
    request.temporaryLayer = w.boxes().HCqls() != 1;
    const int grids = std::min(s.mGridCount, int(KbGridArea::kGrids));
    // The index is the grid number, so entry 0, the class grid, stays 0. The vector has at least
    // one entry even when no grid is in use, and the loop below then does nothing.
    request.gridTeachers.assign(size_t(std::max(grids, 1)), 0);
    for (int i = 1; i < grids; ++i)
        request.gridTeachers[size_t(i)] = w.grids().gridTeacher(i);
    const adjust::SwapOutcome out = adjust::ExchangeLessons(w.store(), s, request);
    // This is called for a failed exchange too, because the hint and a dropped choice still have
    // to be shown; the return comes after it.
    showExchange(grade, cls, out);
    if (!out.made)
        return;
    // If must-move lessons remain, this clicks the next one and so runs the first-click path
    // inside this call. The swap cells in the session may then already describe the next lesson.
    nextLessonToMove(grade, cls);

    // Records are numbered from 1, the newest first, so index 1 is the swap just kept when there
    // is one. The test below guards against an empty record.
    const schedule::SchedulingSession::SwapRecord& newest = s.mSwapRecords[1];
    if (newest.period1 > 0 && newest.day1 > 0 && s.mManualSwapMode == 1) {
        QAction* undo = w.commands().menuEntry(QStringLiteral("MnuCx"));
        undo->setText(QStringLiteral("撤消调课"));
        undo->setIconText(QStringLiteral("撤调"));
        undo->setToolTip(QStringLiteral("撤消调课操作"));
        w.commands().enableUndo();
    }
    // A swap in the middle of a run's list is not saved and not entered in the changed lists; that
    // waits until the last of those lessons has been moved.
    const bool listDone = s.mConflictCells.isEmpty();
    if (listDone)
        w.MnuBc_Click();
    s.mUnsavedChange = QStringLiteral("1");
    if (listDone) {
        // The lists are strings of fixed-width codes without separators. Grade 3 class 12 adds
        // "0312", and teachers 7 and 45 add "007045", so the widths must stay 2 and 3 for the
        // lists to be cut up again.
        gChangedClassList += NumberZeroPadded(2, grade) + NumberZeroPadded(2, cls);
        gChangedTeacherList += NumberZeroPadded(3, out.teacher1) + NumberZeroPadded(3, out.teacher2);
        if (gRoomCount > 0)
            gChangedRoomList += NumberZeroPadded(3, s.mSwapRoom1) + NumberZeroPadded(3, s.mSwapRoom2);
        // The conflicts of the run are settled with this swap, so the flag is cleared before the
        // user is invited to choose another class. nextLessonToMove above still needed it set.
        if (s.mResolvingConflicts == 1) {
            s.mResolvingConflicts = 0;
            w.boxes().Xsts(QStringLiteral("　　调课成功。可以在班级框选择另一未排班级进行排课。"));
        }
    }
    enableSchedulingAfterSwap();
    schedule::SwapEngine engine(w.store());
    schedule::ParkingPlaces(engine).Lscfwzyc();
    if (w.boxes().HCqls() == 1)
        s.mChangedWhileOpen = 1;
}

void KbSwapMode::showExchange(int grade, int cls, const adjust::SwapOutcome& out)
{
    if (!out.recordHint.isEmpty())
        w.boxes().Xsts(out.recordHint);
    // Nothing was exchanged. The grid is redrawn without level colours if the choice was dropped
    // as well; otherwise the colours still fit the choice and stay.
    if (!out.made) {
        if (out.choiceDropped)
            w.grids().Hfbbxs(grade, cls);
        return;
    }
    if (out.closeCalendar)
        platform::Forms::unload<FrmRl>();
    else
        w.grids().grid(0)->show();
    if (out.printNotices)
        w.windowCalls().showPrintExportWindow(out.noticesCaption);
    w.boxes().Xsts(out.doneHint);
    // Marks are indexed by grid number and start at 1, as the class grid has no teacher title. A
    // grid without a mark is set to white, which also clears the colours of
    // markCourseTeacherGrids.
    for (std::size_t i = 1; i < out.titleMarks.size(); ++i)
        w.grids().setTitleColour(int(i),
            out.titleMarks[i] == adjust::SwapTitleMark::FirstTeacher        ? kCourseTitle
                : out.titleMarks[i] == adjust::SwapTitleMark::SecondTeacher ? kSecondTeacherTitle
                                                                            : adjust::colour::White);
    // The two cells are coloured and the menu refreshed when the exchange really added an undo
    // record; a swap that added none leaves the menu alone.
    if (out.undoEntryAdded) {
        w.grids().Gsxs(0, out.undoEntry.day1, out.undoEntry.period1, 0, kSwappedText);
        w.grids().Gsxs(0, out.undoEntry.day2, out.undoEntry.period2, 0, kSwappedText);
        showUndoEntries();
    }
}

void KbSwapMode::dropChoice(int grade, int cls)
{
    // All four fields are cleared before the redraw, so that classGridClick sees no choice and
    // treats the next click as a first one.
    m_session.mSwapDay1 = m_session.mSwapPeriod1 = 0;
    m_session.mSwapDay2 = m_session.mSwapPeriod2 = 0;
    w.grids().Hfbbxs(grade, cls);
}

// ---- Undo entries -----------------------------------------------------------------------------------------

void KbSwapMode::dropUndoEntry(int i)
{
    schedule::SchedulingSession& s = m_session;
    if (i < 1 || i > s.mSwapUndoCount)
        return;
    // Records above i move down by one index. With three records and i = 2, record 3 becomes
    // record 2, slot 3 is emptied and the count falls to 2.
    for (int e = i; e < s.mSwapUndoCount; ++e)
        s.mSwapRecords[size_t(e)] = s.mSwapRecords[size_t(e + 1)];
    s.mSwapRecords[size_t(s.mSwapUndoCount)] = {};
    --s.mSwapUndoCount;
    // The undo takes the newest swap left next.
    s.mSwapUndoPosition = s.mSwapUndoCount > 0 ? 1 : 0;
    showUndoEntries();
}

void KbSwapMode::undoTemporarySwap(int grade, int cls)
{
    using changes::RecordFileKind;
    schedule::SchedulingSession& s = m_session;
    const int i = s.mSwapUndoPosition;
    if (i < 1 || i > s.mSwapUndoCount)
        return;
    const schedule::SchedulingSession::SwapRecord r = s.mSwapRecords[size_t(i)];
    const QString path = gTempChangeRecordsPath;
    const changes::RecordFile file = changes::ReadRecordFile(path, RecordFileKind::TemporaryChanges);
    // The position of this swap's record in the file, looked up by class and both cells. A
    // negative result means no such record, for instance after it was deleted by other means.
    const int at = adjust::NewestSwapRecordOf(file, grade, cls, r.day1, r.period1, r.day2, r.period2);
    const QString pair
        = DayPeriodText(r.day1, r.period1) + QStringLiteral("与") + DayPeriodText(r.day2, r.period2);
    if (!file.readError.isEmpty() || at < 0) {
        ShowInfo(QStringLiteral("　　临时调课记录文件里没有") + pair
            + QStringLiteral(
                "的这次临时调课的记录，所以没有撤消。如果需要删除临时调课记录，请按“删临”按钮。"));
        return;
    }
    if (gMergedTimetable || gUsagePasswordState != 2) {
        // The writer refuses with its message and writes nothing.
        changes::SaveRecordFile(path, RecordFileKind::TemporaryChanges, file.records);
        return;
    }
    // The backup comes before the first write. If it fails, the undo stops here with the file, the
    // layer and the undo list unchanged.
    const BackupResult backup
        = BackupDataFile(path, adjust::FreshDeletionBackupLabel(path, RecordFileKind::TemporaryChanges));
    if (!backup) {
        ShowError(QStringLiteral("　　没有能建立临时调课记录文件的备份文件，所以没有撤消临时调课。")
            + platform::kCrLf + backup.errorText);
        return;
    }
    const adjust::RecordListing listing = adjust::ListRecords(file);
    QSet<int> selected;
    for (std::size_t line = 0; line < listing.recordIndex.size(); ++line)
        if (listing.recordIndex[line] == at)
            selected.insert(int(line));
    if (!changes::SaveRecordFile(
            path, RecordFileKind::TemporaryChanges, adjust::RecordsKept(file, listing, selected))
             .ok())
        return; // the writer has said why; the file is as it was
    // The temporary week without the swap: the long-term week and the records that remain.
    schedule::RebuildTemporaryLayer(w.store());
    // The entry leaves the list after the file is rewritten and the layer rebuilt. Dropped
    // earlier, a failed save would lose the chance to undo a swap that is still recorded.
    dropUndoEntry(i);
    w.Ckbb();
    w.grids().Qbkbxs();
    w.boxes().Xsts(QStringLiteral("　　已撤消") + pair
        + QStringLiteral("的临时调课，并从临时调课记录文件里删除了它的记录（删除前已备份为“")
        + QDir::toNativeSeparators(backup.backupPath) + QStringLiteral("”）。"));
}

void KbSwapMode::showUndoEntries()
{
    QMenu* list = w.commands().Toolbar1ButtonMenu(17);
    if (!list)
        return;
    const QList<QAction*> entries = list->actions();
    for (int i = 1; i <= 10 && i <= entries.size(); ++i) {
        QAction* entry = entries[i - 1];
        // Menu entry i - 1 stands for record i. With three records, the first three entries are
        // shown and the others up to the tenth hidden; an entry whose record has no day is hidden
        // too.
        const bool shown = i <= m_session.mSwapUndoCount && m_session.mSwapRecords[size_t(i)].day1 > 0;
        if (shown)
            entry->setText(w.commands().swapRecordText(i));
        entry->setVisible(shown);
    }
}

// ---- After the exchange -----------------------------------------------------------------------------------

void KbSwapMode::nextLessonToMove(int grade, int cls)
{
    schedule::SchedulingSession& s = m_session;
    if (!s.mConflictCells.isEmpty()) {
        // The list begins with two digits for the day and two for the period: "0304" is day 3,
        // period 4. Its first lesson is the next one to be moved.
        s.mNextMustMoveDay = platform::ValInt(s.mConflictCells.left(2));
        const int period = platform::ValInt(s.mConflictCells.mid(2, 2));
        const adjust::CellAddress a = adjust::CellOf(s.mNextMustMoveDay, period);
        // The current cell must be set before the simulated click, because that click acts on the
        // grid's current cell.
        w.grids().setClassGridCurrentCell(a.row, a.col);
        w.click().MSFG_Click(0);
        return;
    }
    // The list is empty from here on. The loop below looks for a free cell in the long-term week,
    // and a single one means the class is not completely scheduled, so Pkwc is not called.
    s.mSwapContext = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            if (classCellSwap(1, d, p, grade, cls).isEmpty())
                return;
    // In the plain swap state a full week is nothing new, so the class is finished there just when
    // the swap settled a run's conflicts.
    if (gOperationMode != u"调课" || s.mResolvingConflicts == 1)
        w.Pkwc(grade, cls);
}

void KbSwapMode::enableSchedulingAfterSwap()
{
    schedule::SchedulingSession& s = m_session;
    // The commands stay off while lessons wait to be moved, since another class scheduled now
    // would build on a clash, and also when no class is left to schedule.
    if (!s.mConflictCells.isEmpty() || gScheduledClassCount >= gTotalClassCount) {
        w.commands().Jprpjz();
        return;
    }
    w.commands().Jprpyx();
    if (s.mQuickScheduling != 1)
        return;
    w.classBox().Xzsb();
    platform::Forms::unload<FrmXd>();
    w.boxes().enableClassBox(true);
    // Continuous scheduling goes on with the next class once this click has returned.
    windows::runLater(&w.frameWidget(), QStringLiteral("排课调课窗体"), [&host = w] {
        // The flag is tested again because continuous scheduling may have been switched off
        // between this click and the delayed call.
        if (host.session().mQuickScheduling == 1)
            host.MnuLxpk_Click();
    });
}
