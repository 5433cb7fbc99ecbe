// The swap state's clicks on the class grid: choosing the lesson to move, judging the week for it, and the
// exchange with the cell clicked next.
#include "adjust/gui/FrmKb_swap.h"

#include "adjust/KbCells.h"
#include "adjust/KbRecords.h"
#include "adjust/KbSwapJudgement.h"
#include "adjust/gui/FrmKb_band.h"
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
constexpr int kLevelColours[4] = { 0x0040C0, 0x00FFFF, 0x00FF00, 0x80C0FF }; // by level 0..3
constexpr int kCourseTitle = 0xFF80FF;
constexpr int kSecondTeacherTitle = 0x0080FF;
constexpr int kAvoidedText = 0x0080FF;
constexpr int kSwappedText = 0xC000C0;
constexpr int kWithdrawnText = 0xC00000;

const QString kChangedQuestion = QStringLiteral(
    "已临时调课。如果是多节循环调课（例如，某天的前3节课是“语数地”，现在需要改成“地语数”)，请"
    "按“是”；如果不是多节循环调课，为避免混乱，最好不再调该节课，请按“否”。");

QString classCellSwap(int layer, int d, int p, int grade, int cls)
{
    return gClassTimetable.inBounds({ layer, d, p, grade, cls }) ? gClassTimetable(layer, d, p, grade, cls)
                                                                 : QString();
}

// The lesson of a class cell on the layer shown.
struct Lesson {
    int course = 0, teacher = 0, room = 0;
    QString kind;
};

Lesson lessonAt(int grade, int cls, int d, int p)
{
    Lesson l;
    if (gClassTimetable.inBounds({ gTimetableLayer, d, p, grade, cls }))
        DecodeClassCell(grade, cls, d, p, l.course, l.teacher, l.room, l.kind);
    return l;
}

QString trimmedCourseName(int course)
{
    return gCourseNames.inBounds({ course }) ? platform::Trim(gCourseNames[course]) : QString();
}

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
    w.click().routes.swap = [this] { classGridClick(); };
}

QString KbSwapMode::reasonAt(int day, int period) const
{
    const int slot = std::max(0, m_session.mParkingSlot);
    return m_session.mSwapReasons.inBounds({ day, period, slot }) ? m_session.mSwapReasons(day, period, slot)
                                                                  : QString();
}

// ---- Every click of the state -----------------------------------------------------------------------------

void KbSwapMode::classGridClick()
{
    schedule::SchedulingSession& s = m_session;
    int grade = 0, cls = 0;
    FindClassByName(platform::TrimRight(w.grids().title(0)->text().left(gClassNameWidth)), grade, cls);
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
    const int d = at.day, p = at.period;
    w.click().enableParkingPlacesOfClass();
    const bool chosen = s.mSwapDay1 != 0 || s.mSwapPeriod1 != 0;
    if (chosen && d == s.mSwapDay1 && p == s.mSwapPeriod1) {
        clickOnChosen(grade, cls, d, p);
        return;
    }
    schedule::SwapEngine engine(w.store());
    if (gInterfaceLevel == 1)
        schedule::ParkingPlaces(engine).Lscfwzxs();
    const Lesson clicked = lessonAt(grade, cls, d, p);
    s.mCellKind = clicked.kind;
    s.mUnifiedLessonNo = FindUnifiedLessonAt(grade, cls, d, p);
    if (s.mUnifiedLessonNo >= 1) {
        ShowInfo(DayPeriodText(d, p) + trimmedCourseName(clicked.course)
            + QStringLiteral("是统一课，不能调本节课！"));
        return;
    }
    const QString longTerm = classCellSwap(1, d, p, grade, cls);
    if (longTerm.mid(9, 1) == u"1" || longTerm.mid(9, 1) == u"3") {
        ShowInfo(QStringLiteral("　　") + DayPeriodText(d, p) + trimmedCourseName(clicked.course)
            + QStringLiteral(
                "是锁定课，不能调本节课！可以把本节课解锁后再调，如果另一被调课也是锁定课则也需要解"
                "锁。"));
        return;
    }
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
    if (classCellSwap(2, d, p, grade, cls).left(9) != classCellSwap(1, d, p, grade, cls).left(9)
        && !AskYesNo(QStringLiteral("　　") + DayPeriodText(d, p) + kChangedQuestion))
        return;
    schedule::SwapEngine engine(w.store());
    schedule::ParkingPlaces places(engine);
    if (gInterfaceLevel == 1 && gTimetableLayer == 1 && gFirstWeekday == 1)
        places.Lscfwzxs();
    engine.Bpyyql();
    s.mSwapDay1 = d;
    s.mSwapPeriod1 = p;
    w.grids().Gsxs(0, d, p, adjust::colour::White, 0);
    const Lesson chosen = lessonAt(grade, cls, d, p);
    s.mSwapTeacher1 = chosen.teacher;
    s.mSwapRoom1 = chosen.room;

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
    const Lesson chosen = lessonAt(grade, cls, d, p);
    // The week is judged with the class grid hidden, so that its cells are not drawn one by one.
    platform::TimetableGrid* grid = w.grids().grid(0);
    grid->hide();
    const int slot = std::max(0, s.mParkingSlot);
    const int lastDay = s.mWholeWeekLastWeekday > 0 ? s.mWholeWeekLastWeekday : gLastWeekday;
    const int periods = s.mWholeWeekPeriods > 0 ? s.mWholeWeekPeriods : gPeriodsPerDay;
    bool placeable = false;
    for (int d2 = gFirstWeekday; d2 <= lastDay; ++d2)
        for (int p2 = 1; p2 <= periods; ++p2) {
            if (d2 == d && p2 == p)
                continue;
            if (!gClassTimetable.inBounds({ gTimetableLayer, d2, p2, grade, cls }))
                continue;
            const Lesson candidate = lessonAt(grade, cls, d2, p2);
            adjust::SwapCandidate c;
            c.grade = grade;
            c.cls = cls;
            c.layer = gTimetableLayer;
            c.chosen = { d, p, chosen.course, chosen.teacher, chosen.room };
            c.candidate = { d2, p2, candidate.course, candidate.teacher, candidate.room };
            c.mustMoveList = s.mConflictCells;
            const adjust::SwapJudgement j = adjust::JudgeSwapCandidate(engine, c);
            placeable = placeable || j.placeable;
            const int level = std::clamp(j.level, 0, 3);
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
    s.mSwapDay2 = s.mSwapPeriod2 = 0;
    w.grids().title(0)->show();
    grid->show();
    const adjust::CellAddress a = adjust::CellOf(d, p);
    w.grids().setClassGridCurrentCell(a.row, a.col);
    // The lessons a run left to be moved stay black on their own colour, the chosen one among them.
    if (!s.mConflictCells.isEmpty())
        w.markConflictCells();
    return placeable;
}

void KbSwapMode::showChoiceAfterHandOver()
{
    int grade = 0, cls = 0;
    FindClassByName(platform::TrimRight(w.grids().title(0)->text().left(gClassNameWidth)), grade, cls);
    if (grade <= 0 || cls <= 0)
        return;
    if (m_session.mSwapDay1 <= 0 || m_session.mSwapPeriod1 <= 0) {
        // The run handed the lessons over before their class was drawn: the first of them (the grid's
        // current cell) is chosen now.
        w.click().MSFG_Click(0);
        return;
    }
    w.grids().Gsxs(0, m_session.mSwapDay1, m_session.mSwapPeriod1, adjust::colour::White, 0);
    judgeWeek(grade, cls);
}

void KbSwapMode::reportNoPlace(int grade, int cls, int d, int p, int course)
{
    // The lesson stays where the run forced it, listed with the others; the run has stopped at this class
    // and no command schedules another class while the list stands. The program goes on.
    w.commands().Jprpjz();
    ShowInfo(QStringLiteral("　　") + platform::Trim(gClassNames(grade, cls)) + QStringLiteral("的")
        + DayPeriodText(d, p) + trimmedCourseName(course)
        + QStringLiteral(
            "一定要调走，但没有任何位置可以放该课程，所以无法排课！该课暂时留在冲突的位置，自动排课已"
            "停止，前几个已排班级的课表已经保存。最好用“人班”（人工编排班级课表方式）或“人师”（人工编"
            "排教师课表方式）或“人室”（人工编排教室课表方式）或修改不合理的排课数据后再排课。"));
}

// ---- The second click -------------------------------------------------------------------------------------

void KbSwapMode::clickOnChosen(int grade, int cls, int d, int p)
{
    schedule::SchedulingSession& s = m_session;
    if (s.mConflictCells.isEmpty()) {
        dropChoice(grade, cls);
        const Lesson clicked = lessonAt(grade, cls, d, p);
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
    const Lesson chosen = lessonAt(grade, cls, d, p);
    s.mSwapTeacher1 = chosen.teacher;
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
    exchange(grade, cls);
}

void KbSwapMode::secondClick(int grade, int cls, int d, int p)
{
    schedule::SchedulingSession& s = m_session;
    if (s.mConflictCells.isEmpty())
        s.mManualSwapMode = 1;
    const QString r = reasonAt(d, p);
    const int level = r.isEmpty() ? 1 : platform::ValInt(r.left(1));
    if (level == 0) {
        const QString why = r.mid(1);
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
        const int back = grid->cellBackColor(a.row, a.col), fore = grid->cellForeColor(a.row, a.col);
        w.grids().Gsxs(0, d, p, adjust::colour::White, kAvoidedText);
        if (gPromptOnAvoidSwap == 1) {
            if (!AskYesNoDefaultNo(r.mid(1) + QStringLiteral("，这两节对调吗？"))) {
                grid->setCellBackColor(a.row, a.col, back);
                grid->setCellForeColor(a.row, a.col, fore);
                return;
            }
            const int slot = std::max(0, s.mParkingSlot);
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
    const Lesson first = lessonAt(grade, cls, s.mSwapDay1, s.mSwapPeriod1);
    const Lesson second = lessonAt(grade, cls, d, p);
    s.mSwapTeacher1 = first.teacher;
    s.mSwapRoom1 = first.room;
    s.mSwapTeacher2 = second.teacher;
    s.mSwapRoom2 = second.room;
    exchange(grade, cls);
}

// ---- The exchange -----------------------------------------------------------------------------------------

void KbSwapMode::offerSwapNotices(int grade, int cls)
{
    // The swap is recorded and made; its notices can be printed now or later from the record table.
    if (!AskYesNo(QStringLiteral("　　已经保存临时调课纪录。打印临时调课通知吗？如果打印，请准备好打印机。")
            + QStringLiteral("\r\n")
            + QStringLiteral("　　可以用自带的打印功能打印，如果希望预览和自动分页，请导出到Excel再打印。")
            + QStringLiteral("\r\n")
            + QStringLiteral(
                "　　如果现在不打印，请按“否”。以后打印时，请在“打印导出”模块选择“项目”为“临时调课表”。")))
        return;
    const schedule::SchedulingSession& s = m_session;
    // A refusal has told the user why; the swap stays made and the click goes on without the notices.
    if (changes::Lsdktzjsz(s.mCurrentChange, s.mSwapTeacher1, s.mSwapTeacher2, grade, cls) == 1)
        return;
    gPrintRequest = 17;
    gSavedOperationMode = gOperationMode;
    w.windowCalls().showPrintExportWindow(
        platform::TrimRight(gSchoolShortName) + QStringLiteral("  打印临时调课通知"));
}

void KbSwapMode::exchange(int grade, int cls)
{
    schedule::SchedulingSession& s = m_session;
    const int course1 = lessonAt(grade, cls, s.mSwapDay1, s.mSwapPeriod1).course;
    const int course2 = lessonAt(grade, cls, s.mSwapDay2, s.mSwapPeriod2).course;
    s.mJointTeacher1 = schedule::TimetableStore::jointTeacher(grade, cls, course1);
    s.mJointTeacher2 = schedule::TimetableStore::jointTeacher(grade, cls, course2);
    schedule::SwapEngine engine(w.store());
    if (w.boxes().HCqls() == 1) {
        engine.Dk(grade, cls, s.mSwapDay1, s.mSwapPeriod1, s.mSwapDay2, s.mSwapPeriod2, s.mJointTeacher1,
            s.mJointTeacher2);
        w.grids().grid(0)->show();
        w.boxes().Xsts(
            QStringLiteral("　　已完成本次调课。按“撤调”按钮可以撤消本次调课。可以再选需调课继续调课，或按“退"
                           "调”按钮（也可以在“班级”框单击某班级），退出调课状态。"));
    } else {
        if (!recordTemporarySwap(grade, cls))
            return;
        engine.Dk(grade, cls, s.mSwapDay1, s.mSwapPeriod1, s.mSwapDay2, s.mSwapPeriod2, s.mJointTeacher1,
            s.mJointTeacher2);
        platform::Forms::unload<FrmRl>();
        offerSwapNotices(grade, cls);
        w.boxes().Xsts(QStringLiteral(
            "　　已完成本次调课。按“撤调”按钮可以撤消本次调课。可以再选需调课，继续调课（如果需要"
            "更改日期范围，请单击“期限”框的“临时”），或按“退调”按钮（也可以在“班级”框单"
            "击某班级），退出调课状态。"));
    }
    const int t1 = s.mSwapTeacher1, t2 = s.mSwapTeacher2;
    for (int i = 1; i < s.mGridCount && i < KbGridArea::kGrids; ++i) {
        const int code = platform::ValInt(w.grids().title(i)->text().left(3));
        w.grids().setTitleColour(i,
            code == t1       ? kCourseTitle
                : code == t2 ? kSecondTeacherTitle
                             : adjust::colour::White);
    }
    if (s.mResolvingConflicts == 0)
        recordForUndo();

    s.mSwapDay1 = s.mSwapPeriod1 = 0;
    ++s.mConflictSwapCount;
    s.mConflictCells.remove(0, 4);
    nextLessonToMove(grade, cls);

    const schedule::SchedulingSession::SwapRecord& newest = s.mSwapRecords[1];
    if (newest.period1 > 0 && newest.day1 > 0 && s.mManualSwapMode == 1) {
        QAction* undo = w.commands().menuEntry(QStringLiteral("MnuCx"));
        undo->setText(QStringLiteral("撤消调课"));
        undo->setIconText(QStringLiteral("撤调"));
        undo->setToolTip(QStringLiteral("撤消调课操作"));
        w.commands().enableUndo();
    }
    const bool listDone = s.mConflictCells.isEmpty();
    if (listDone)
        w.MnuBc_Click();
    s.mUnsavedChange = QStringLiteral("1");
    if (listDone) {
        gChangedClassList += NumberZeroPadded(2, grade) + NumberZeroPadded(2, cls);
        gChangedTeacherList += NumberZeroPadded(3, t1) + NumberZeroPadded(3, t2);
        if (gRoomCount > 0)
            gChangedRoomList += NumberZeroPadded(3, s.mSwapRoom1) + NumberZeroPadded(3, s.mSwapRoom2);
        if (s.mResolvingConflicts == 1) {
            s.mResolvingConflicts = 0;
            w.boxes().Xsts(QStringLiteral("　　调课成功。可以在班级框选择另一未排班级进行排课。"));
        }
    }
    enableSchedulingAfterSwap();
    schedule::ParkingPlaces(engine).Lscfwzyc();
    if (w.boxes().HCqls() == 1)
        s.mChangedWhileOpen = 1;
}

bool KbSwapMode::recordTemporarySwap(int grade, int cls)
{
    schedule::SchedulingSession& s = m_session;
    if (gRangeStartDate > gRangeEndDate) {
        ShowError(QStringLiteral("开始日期不可在结束日期之后！"));
        return false;
    }
    if (gRangeStartDate == gRangeEndDate
        && !AskYesNo(QStringLiteral("临时调课的开始日期和结束日期已经确定了吗？")))
        return false;
    if (s.mSwapDay1 > s.mSwapDay2) {
        std::swap(s.mSwapDay1, s.mSwapDay2);
        std::swap(s.mSwapPeriod1, s.mSwapPeriod2);
        std::swap(s.mJointTeacher1, s.mJointTeacher2);
    }
    // The notices name a date for each swapped weekday: a weekday the range does not hold is refused
    // before anything is written.
    if (!changes::SwapWeekdaysInChosenRange(s.mSwapDay1, s.mSwapDay2)) {
        ShowInfo(QStringLiteral("　　所选临时调课的星期不在日历框选择的日期范围内，不能调课。"));
        dropChoice(grade, cls);
        return false;
    }
    const Lesson first = lessonAt(grade, cls, s.mSwapDay1, s.mSwapPeriod1);
    const Lesson second = lessonAt(grade, cls, s.mSwapDay2, s.mSwapPeriod2);
    s.mSwapTeacher1 = first.teacher;
    s.mSwapRoom1 = first.room;
    s.mSwapTeacher2 = second.teacher;
    s.mSwapRoom2 = second.room;
    w.boxes().Xsts(QStringLiteral("　　") + gRangeStartDate + QStringLiteral("至") + gRangeEndDate
        + DayPeriodText(s.mSwapDay1, s.mSwapPeriod1) + schedule::checks::teacherName(first.teacher)
        + QStringLiteral("(") + NumberZeroPadded(3, first.teacher) + QStringLiteral(")的")
        + trimmedCourseName(first.course) + QStringLiteral("和") + DayPeriodText(s.mSwapDay2, s.mSwapPeriod2)
        + schedule::checks::teacherName(second.teacher) + QStringLiteral("(")
        + NumberZeroPadded(3, second.teacher) + QStringLiteral(")的") + trimmedCourseName(second.course)
        + QStringLiteral("临时对调"));

    changes::CurrentChange& change = s.mCurrentChange;
    change = {};
    change.changeDay1 = s.mSwapDay1;
    change.changePeriod1 = s.mSwapPeriod1;
    change.changeDay2 = s.mSwapDay2;
    change.changePeriod2 = s.mSwapPeriod2;
    change.changeTeacher1 = first.teacher;
    change.changeCourse1 = first.course;
    change.changeRoom1 = first.room;
    change.changeTeacher2 = second.teacher;
    change.changeCourse2 = second.course;
    change.changeRoom2 = second.room;
    change.changePartner1 = s.mJointTeacher1;
    change.changePartner2 = s.mJointTeacher2;
    // The record is what the temporary layer is rebuilt from: without it the swap is not made (the writer
    // has said why).
    if (!changes::AppendTempChangeRecord(change, grade, cls, changes::TempChangeKind::Swap).ok()) {
        dropChoice(grade, cls);
        return false;
    }
    return true;
}

void KbSwapMode::dropChoice(int grade, int cls)
{
    m_session.mSwapDay1 = m_session.mSwapPeriod1 = 0;
    m_session.mSwapDay2 = m_session.mSwapPeriod2 = 0;
    w.grids().Hfbbxs(grade, cls);
}

// ---- Undo entries -----------------------------------------------------------------------------------------

void KbSwapMode::recordForUndo()
{
    schedule::SchedulingSession& s = m_session;
    s.mSwapUndoCount = std::min(10, s.mSwapUndoCount + 1);
    for (int e = s.mSwapUndoCount; e >= 2; --e)
        s.mSwapRecords[size_t(e)] = s.mSwapRecords[size_t(e - 1)];
    s.mSwapRecords[1] = { s.mSwapDay1, s.mSwapPeriod1, s.mSwapDay2, s.mSwapPeriod2 };
    // The menu's undo takes back the swap just made.
    s.mSwapUndoPosition = 1;
    w.grids().Gsxs(0, s.mSwapDay1, s.mSwapPeriod1, 0, kSwappedText);
    w.grids().Gsxs(0, s.mSwapDay2, s.mSwapPeriod2, 0, kSwappedText);
    showUndoEntries();
}

void KbSwapMode::dropUndoEntry(int i)
{
    schedule::SchedulingSession& s = m_session;
    if (i < 1 || i > s.mSwapUndoCount)
        return;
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
        s.mNextMustMoveDay = platform::ValInt(s.mConflictCells.left(2));
        const int period = platform::ValInt(s.mConflictCells.mid(2, 2));
        const adjust::CellAddress a = adjust::CellOf(s.mNextMustMoveDay, period);
        w.grids().setClassGridCurrentCell(a.row, a.col);
        w.click().MSFG_Click(0);
        return;
    }
    s.mSwapContext = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            if (classCellSwap(1, d, p, grade, cls).isEmpty())
                return;
    if (gOperationMode != u"调课" || s.mResolvingConflicts == 1)
        w.Pkwc(grade, cls);
}

void KbSwapMode::enableSchedulingAfterSwap()
{
    schedule::SchedulingSession& s = m_session;
    if (!s.mConflictCells.isEmpty() || gScheduledClassCount >= gTotalClassCount) {
        w.commands().Jprpjz();
        return;
    }
    w.commands().Jprpyx();
    if (s.mQuickScheduling != 1)
        return;
    w.Xzsb();
    platform::Forms::unload<FrmXd>();
    w.boxes().enableClassBox(true);
    // Continuous scheduling goes on with the next class once this click has returned.
    windows::runLater(&w.frameWidget(), QStringLiteral("排课调课窗体"), [&host = w] {
        if (host.session().mQuickScheduling == 1)
            host.MnuLxpk_Click();
    });
}
