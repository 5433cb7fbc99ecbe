// The scheduling window's swap state and undo: entering the swap state ("调课"), leaving it, and taking back
// the last change by the state it was made in (a recorded swap, a forced change, a deletion of class
// timetables, a lesson placed by hand).
#include "adjust/gui/FrmKb.h"
#include "adjust/gui/FrmKb_swap.h"
#include "adjust/gui/FrmRl.h"

#include "adjust/KbCells.h"
#include "core/CellCoding.h"
#include "core/Labels.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/ChecksSupport.h"
#include "schedule/ForcedChange.h"
#include "schedule/ParkingPlaces.h"
#include "schedule/SwapEngine.h"
#include "schedule/TimetableRebuild.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace Module1;

namespace {

// The undo record of a single-lesson change: grade, class, weekday, period (2 digits each), course, teacher,
// room (3 digits each), one character, and the class-grid cell's text colour.
struct KbUndoRecord {
    int grade = 0, cls = 0, day = 0, period = 0, course = 0, teacher = 0, room = 0, colour = 0;
    bool valid = false;
};

KbUndoRecord readKbUndoRecord(const QString& r)
{
    KbUndoRecord u;
    if (r.size() < 17)
        return u;
    u.grade = platform::ValInt(r.mid(0, 2));
    u.cls = platform::ValInt(r.mid(2, 2));
    u.day = platform::ValInt(r.mid(4, 2));
    u.period = platform::ValInt(r.mid(6, 2));
    u.course = platform::ValInt(r.mid(8, 3));
    u.teacher = platform::ValInt(r.mid(11, 3));
    u.room = platform::ValInt(r.mid(14, 3));
    u.colour = platform::ValInt(r.mid(18));
    u.valid = u.grade > 0 && u.cls > 0 && u.day > 0 && u.period > 0;
    return u;
}

// ---- The steps of the undo, one for each state a change was made in --------------------------------------

// The state "查班" again after an undo, with the undo entry back to its plain face.
void undoBackToClassView(FrmKb& w)
{
    gOperationMode = QStringLiteral("查班");
    w.commands().setStateLabels(gOperationMode, QStringLiteral("查看班级课表"));
    w.commands().Cxdkjz();
    QAction* undo = w.commands().menuEntry(QStringLiteral("MnuCx"));
    undo->setText(QStringLiteral("撤消"));
    undo->setIconText(QStringLiteral("撤消"));
    undo->setToolTip(QStringLiteral("撤消调课、强行改课、强行调课或删除操作"));
}

// In "调课": the swap at the undo position (the newest after a swap, or the one chosen in the list) swapped
// back, or the user told why it can no longer be.
void undoRecordedSwap(FrmKb& w)
{
    schedule::SchedulingSession& s = w.session();
    const int i = s.mSwapUndoPosition;
    if (i < 1 || i > 10 || s.mSwapRecords[size_t(i)].day1 <= 0)
        return;
    int g = 0, c = 0;
    w.grids().gridClass(0, g, c);
    if (g <= 0 || c <= 0)
        return;
    // On the temporary layer the swap lives in its record, from which the temporary week is built: it is
    // taken back by taking the record away.
    if (gTimetableLayer == 2) {
        w.swapMode().undoTemporarySwap(g, c);
        return;
    }
    const schedule::SchedulingSession::SwapRecord& r = s.mSwapRecords[size_t(i)];
    if (!gClassTimetable.inBounds({ gTimetableLayer, r.day1, r.period1, g, c })
        || !gClassTimetable.inBounds({ gTimetableLayer, r.day2, r.period2, g, c }))
        return;
    s.mSwapDay1 = r.day1;
    s.mSwapPeriod1 = r.period1;
    s.mSwapDay2 = r.day2;
    s.mSwapPeriod2 = r.period2;
    int k1 = 0, k2 = 0;
    QString kind;
    DecodeClassCell(g, c, r.day1, r.period1, k1, s.mSwapTeacher1, s.mSwapRoom1, kind);
    DecodeClassCell(g, c, r.day2, r.period2, k2, s.mSwapTeacher2, s.mSwapRoom2, kind);
    s.mCellKind = kind;
    schedule::SwapEngine engine(w.store());
    if (engine.Jcnftk(k1, k2, g, c)) {
        engine.Dk(g, c, r.day1, r.period1, r.day2, r.period2, s.mJointTeacher1, s.mJointTeacher2);
        w.grids().Jcljklsk(g, c, 0);
        w.grids().Jcbjkbtttkjs(g, c, 0);
        w.MnuBc_Click();
        s.mUnsavedChange = QStringLiteral("1");
        w.boxes().Xsts(QStringLiteral("　　已撤消刚才的调课，可以按“撤调”按钮恢复刚才的调课，如果还有调课可"
                                      "以撤消，也可以继续撤消调课。"));
    } else {
        const QString reason = s.mSwapReasons.inBounds({ r.day2, r.period2, std::max(0, s.mParkingSlot) })
            ? s.mSwapReasons(r.day2, r.period2, std::max(0, s.mParkingSlot))
            : QString();
        ShowInfo(QStringLiteral("　　") + reason.mid(1) + QStringLiteral("，由于多次调课，现在的")
            + DayPeriodText(r.day1, r.period1) + QStringLiteral("与") + DayPeriodText(r.day2, r.period2)
            + QStringLiteral("已经不能调！") + platform::kCrLf
            + QStringLiteral("　　建议在单击“撤调”按钮右边的下拉箭头得到的列表中，由上向下逐一撤消，即先"
                             "撤消后调的课，再撤消先调的课。"));
    }
    s.mSwapDay1 = s.mSwapPeriod1 = s.mSwapDay2 = s.mSwapPeriod2 = 0;
}

// In "强行改课" and "强行全校被选2节对调": the forced change of record u taken back. Without a record of a
// forced change (none written, or already taken back or saved) the user is told, nothing changes and the
// answer is false.
bool undoForcedChange(FrmKb& w, const KbUndoRecord& u)
{
    if (!u.valid || !gClassTimetable.inBounds({ 1, u.day, u.period, u.grade, u.cls })) {
        ShowInfo(QStringLiteral("　　没有可以撤消的强行改课。"));
        return false;
    }
    if (schedule::Xg(w.store(), u.grade, u.cls, u.day, u.period, u.course, u.teacher, u.room))
        w.grids().Gsxs(0, u.day, u.period, adjust::colour::LightGrey, u.colour);
    undoBackToClassView(w);
    w.boxes().Xskc(u.grade, u.cls);
    return true;
}

// The class timetables and scheduled flags kept before a deletion written back into both layers; true when
// there were any to write back.
bool restoreDeletedClasses(const schedule::SchedulingSession& s)
{
    if (s.mUndoClassTimetable.empty())
        return false;
    for (int grade = s.mUndoClassScheduled.lbound(1); grade <= s.mUndoClassScheduled.ubound(1); ++grade)
        for (int cls = std::max(1, s.mUndoClassScheduled.lbound(2)); cls <= s.mUndoClassScheduled.ubound(2);
             ++cls) {
            if (!gClassScheduled.inBounds({ grade, cls }))
                continue;
            gClassScheduled(grade, cls) = s.mUndoClassScheduled(grade, cls);
            for (int d = s.mUndoClassTimetable.lbound(1); d <= s.mUndoClassTimetable.ubound(1); ++d)
                for (int p = s.mUndoClassTimetable.lbound(2); p <= s.mUndoClassTimetable.ubound(2); ++p) {
                    if (!gClassTimetable.inBounds({ 2, d, p, grade, cls }))
                        continue;
                    gClassTimetable(1, d, p, grade, cls) = s.mUndoClassTimetable(d, p, grade, cls);
                    gClassTimetable(2, d, p, grade, cls) = s.mUndoClassTimetable(d, p, grade, cls);
                }
        }
    return true;
}

// The teacher and room timetables rebuilt from the restored classes (every one, not only the class shown),
// the scheduled classes counted again, and the findings of the rebuild's checks told.
void rebuildAfterRestoredClasses(FrmKb& w, bool restored)
{
    gScheduledClassCount = 0;
    for (int grade = gClassScheduled.lbound(1); grade <= gClassScheduled.ubound(1); ++grade)
        for (int cls = gClassScheduled.lbound(2); cls <= gClassScheduled.ubound(2); ++cls)
            gScheduledClassCount += gClassScheduled(grade, cls) == 1 ? 1 : 0;
    gClassTeacherCheckText.clear();
    gTeacherBlockCheckText.clear();
    if (restored)
        schedule::RebuildWithForcedLessons(w.store());
    if (!gClassTeacherCheckText.isEmpty())
        ShowInfo(gClassTeacherCheckText
            + QStringLiteral("您可以在本窗体的“班级”框选中该班，按“删除”按钮，删除该班的课表再重新编排或"
                             "者修改“全校排课条件”中的“统一课”或者维持不变。"));
    if (!gTeacherBlockCheckText.isEmpty())
        ShowInfo(gTeacherBlockCheckText
            + QStringLiteral("您可以在本窗体的“班级”框选中该班，按“删除”按钮，删除该班的课表再重新编排或"
                             "者修改“全校排课条件”中的“教师课表指定位置不排”或者维持不变。"));
}

// In "删除": the deleted class timetables restored, then the class shown before chosen again in the class
// box under "未排" or "已排" as its flag now says, and its timetable shown.
void undoClassDeletion(FrmKb& w)
{
    int g = 0, c = 0;
    w.grids().gridClass(0, g, c);
    w.grids().grid(0)->show();
    rebuildAfterRestoredClasses(w, restoreDeletedClasses(w.session()));
    if (g > 0 && c > 0 && gClassScheduled.inBounds({ g, c }) && gClassScheduled(g, c) == 1)
        w.Pkwc(g, c);
    undoBackToClassView(w);
    if (g <= 0 || c <= 0)
        return;
    w.classBox().chooseScheduled(gClassScheduled(g, c) != 0);
    w.boxes().selectClassByCode(g, c);
    w.MnuCb_Click();
}

} // namespace

void FrmKb::MnuTk_Click()
{
    if (grids().title(0)->text().isEmpty()) {
        ShowInfo(QStringLiteral("请在“班级”框的某班级上单击，调出班表，然后再按本按钮调课。"));
        return;
    }
    for (int b : { 19, 20, 21, 22, 26, 27 })
        commands().setButtonOn(b, false);
    for (const char* name : { "MnuLxpk", "MnuZbpk", "MnuRpbb", "MnuRprb", "MnuRpsb", "MnuBp", "MnuCx",
             "MnuDaike", "MnuSdbbbxk", "MnuJsbbbxk", "MnuPk", "MnuBj", "MnuCz" })
        commands().setCommandOn(QString::fromLatin1(name), false);
    gOperationMode = QStringLiteral("调课");
    commands().setStateLabels(gOperationMode, QStringLiteral("调整班级课表"));
    boxes().tipGivesWayToGrids();
    m_session.mManualSwapMode = 1;
    commands().Cxdkjz();
    grids().grid(0)->setEnabled(true);
    m_session.mSwapDay1 = m_session.mSwapPeriod1 = 0;
    // On the temporary layer the grids wait for the date range chosen in the calendar window.
    if (boxes().layerBoxIndex() == 1) {
        grids().Qbkbyc();
        platform::Forms::show<FrmRl>();
    }
    boxes().Xsts(m_session.mSwapStateHint);
    // Lessons a run forced into the class and left unmoved are the first to move, as after the run.
    takeUpForcedLessons();
}

void FrmKb::Tctk()
{
    QAction* swap = commands().menuEntry(QStringLiteral("MnuTk"));
    swap->setIconText(QStringLiteral("调课"));
    swap->setToolTip(QStringLiteral("按本按钮再在班级课表选需调的课"));
    for (int b : { 19, 20, 21, 22, 26, 27 })
        commands().setButtonOn(b, true);
    for (const char* name : { "MnuLxpk", "MnuZbpk", "MnuRpbb", "MnuRprb", "MnuBp", "MnuTk", "MnuDaike",
             "MnuSdbbbxk", "MnuJsbbbxk" })
        commands().setCommandOn(QString::fromLatin1(name), true);
    commands().setCommandOn(QStringLiteral("MnuRpsb"), gRoomCount > 0);
    commands().setEntryOn(commands().leaveSwapAction(), false);
    commands().hideSwapUndoEntries();
    m_session.mSwapUndoCount = m_session.mSwapUndoPosition = 0;
    commands().resetUndo();
    schedule::SwapEngine engine(m_store);
    schedule::ParkingPlaces(engine).Lscfwzyc();
    gOperationMode = QStringLiteral("查班");
    commands().setStateLabels(gOperationMode, QStringLiteral("等待用户操作"));
    boxes().Xsts(QStringLiteral("已经退出“调课”状态，回到“查班”状态。"));
    for (const char* name : { "MnuPk", "MnuBj", "MnuCz" })
        commands().setCommandOn(QString::fromLatin1(name), true);
    commands().setButton14Face(false);
    setHandedOverLessonsAside();
}

void FrmKb::MnuCx_Click()
{
    // A deletion offered for undo on the reloaded window is taken back first.
    if (clearing().undoDeletion())
        return;
    const QString state = gOperationMode;
    schedule::SchedulingSession& s = m_session;
    if (state == u"调课") {
        undoRecordedSwap(*this);
        return;
    }
    if (state == u"强行改课" || state == u"强行全校被选2节对调") {
        if (!undoForcedChange(*this, readKbUndoRecord(s.mUnsavedChange)))
            return;
    } else if (state == u"删除") {
        undoClassDeletion(*this);
    } else if (state == u"人班" || state == u"人师" || state == u"人室") {
        // The last guided change taken back whole (a block as one, a removal by putting the lesson back); a
        // record naming no such change takes nothing back. Either way the record is emptied.
        guided().undoLast();
    } else {
        s.mChangedWhileOpen = 1;
        return;
    }
    // The record is taken back once: a second undo finds nothing to undo, while the timetable still counts
    // as changed and unsaved.
    s.mUnsavedChange = QStringLiteral("1");
    s.mChangedWhileOpen = 1;
}
