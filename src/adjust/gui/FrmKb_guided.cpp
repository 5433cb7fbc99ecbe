// Guided placing by class ("人班") in the scheduling window.
#include "adjust/gui/FrmKb_guided.h"

#include "adjust/KbCells.h"
#include "adjust/gui/FrmKb_band.h"
#include "adjust/gui/FrmKb_classbox.h"
#include "adjust/gui/FrmKb_click.h"
#include "adjust/gui/FrmKb_coursebox.h"
#include "adjust/gui/FrmKb_grids.h"
#include "adjust/gui/FrmKb_layerbox.h"
#include "adjust/gui/FrmKb_menu.h"
#include "adjust/gui/FrmKb_substitution.h"
#include "adjust/gui/FrmKb_teacherbox.h"
#include "adjust/gui/KbHost.h"
#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/BoxItemCounts.h"
#include "schedule/CellFields.h"
#include "schedule/LessonRemoval.h"
#include "schedule/ParkingPlaces.h"
#include "schedule/RulePredicates.h"
#include "schedule/SwapEngine.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace Module1;
using adjust::GuidedVerdict;
using schedule::CellMark;
using schedule::boxitems::itemCount;
using schedule::boxitems::kCountAt;
using schedule::boxitems::kMakeUpCountAt;

namespace {

// Text colour that markPlaced gives to a lesson whose kind character is 1 or 3. Lessons of other
// kinds are drawn with colour 0.
constexpr int kLockedText = 192; // dark red

// Takes grade, class, day and period, while the table is indexed layer, day, period, grade, class,
// so the order is turned round in one place. The result is a reference into layer 1 and no bounds
// are checked, so test the position with inWeek first. Copy the text if it is still needed after
// the store has changed the cell.
QString& classCell(int g, int c, int d, int p)
{
    return gClassTimetable(1, d, p, g, c);
}

// Bounds test to make before classCell is used. It probes layer 2, the higher of the two layers
// that a lesson is written to in putLessonBack.
bool inWeek(int g, int c, int d, int p)
{
    return gClassTimetable.inBounds({ 2, d, p, g, c });
}

// A class cell a lesson may be written into: empty, or an empty lesson without course, teacher or room.
bool holdsNoLesson(const QString& cell)
{
    // The tenth character of a cell is its kind, so a value below 10 means that the nine
    // characters before it are zeros or missing. "0000000001" gives 1 and holds no lesson,
    // "0120050000" gives 120050000 and does. An empty text gives 0 and passes too.
    return platform::Val(cell.left(10)) < 10;
}

// A period of a make-up lesson: after the last regular weekday or period.
bool makeUpPeriod(int d, int p)
{
    // Either condition is enough. With a last regular weekday of 5 and a last regular period of 7,
    // day 6 period 1 and day 2 period 8 both count as make-up periods.
    return d > gRegularLastWeekday || p > gRegularLastPeriod;
}

// Shared test for the two marks that keep a block from spreading into a cell. Discouraged is
// included because markPlaced gives that mark to a period that has just been filled.
bool refusedOrDiscouraged(CellMark mark)
{
    return mark == CellMark::Refused || mark == CellMark::Discouraged;
}

} // namespace

// Looks for a cell with no text at all, which is stricter than holdsNoLesson: a cell holding just
// zeros and a kind counts as filled here. Positions outside the table are skipped, so they cannot
// keep a week from being full.
bool KbGuidedPlacing::weekFull(int grade, int cls) const
{
    for (int d = gFirstWeekday; d <= lastWeekday(); ++d)
        for (int p = 1; p <= lastPeriod(); ++p)
            if (inWeek(grade, cls, d, p) && classCell(grade, cls, d, p).isEmpty())
                return false;
    return true;
}

KbGuidedPlacing::KbGuidedPlacing(KbHost& frame)
    : w(frame)
    , m_session(frame.session())
{
}

void KbGuidedPlacing::connectEntries()
{
    // The stored callbacks capture this object by pointer, so it has to live as long as the
    // command set and the click routes can call them.
    w.commands().setCommand(QStringLiteral("MnuRpbb"), [this] { MnuRpbb_Click(); });
    w.commands().setCommand(QStringLiteral("MnuRprb"), [this] { MnuRprb_Click(); });
    w.commands().setCommand(QStringLiteral("MnuRpsb"), [this] { MnuRpsb_Click(); });
    w.click().routes.guidedByClass = [this] { classGridClick(); };
    w.click().routes.guidedByTeacherOrRoom = [this] { teacherOrRoomGridClick(); };
}

// ---- The guided course list -------------------------------------------------------------------------------

int KbGuidedPlacing::currentCourse() const
{
    // The first three characters of a list item are the course code. Without a current item the
    // result is -1, which callers test with "less than 0", so it stays distinct from a code that
    // reads as 0.
    const QString item = w.boxes().currentItemText(schedule::ListBox::LstRbkc);
    return item.isEmpty() ? -1 : platform::ValInt(item.left(3));
}

// Reads one of the two counts in the current list item, chosen by its position. No current item
// gives 0, so callers can treat "nothing chosen" and "nothing left" alike.
int KbGuidedPlacing::currentCount(int at) const
{
    const QString item = w.boxes().currentItemText(schedule::ListBox::LstRbkc);
    if (item.isEmpty())
        return 0;
    // The opening bracket shows that the item carries a make-up count. Without this test the
    // characters at that position would be read as a number even if they belong to something else.
    if (at == kMakeUpCountAt && item.mid(kMakeUpCountAt - 2, 1) != u"(")
        return 0;
    return itemCount(item, at);
}

// Tells clickOneClass whether the class still has lessons to place. A single item with a non-zero
// total is enough; an empty list gives false, which leads to finishClass.
bool KbGuidedPlacing::someCourseLeft() const
{
    const KbBoxesBand& boxes = w.boxes();
    for (int i = 0; i < boxes.listCount(schedule::ListBox::LstRbkc); ++i)
        if (itemCount(boxes.listItem(schedule::ListBox::LstRbkc, i), kCountAt) != 0)
            return true;
    return false;
}

// A snapshot of the lessons left, keyed by course code, which the judging of periods receives in
// its subject. It does not follow later changes of the list, so it has to be taken again after a
// lesson was removed.
QHash<int, int> KbGuidedPlacing::listCounts() const
{
    QHash<int, int> counts;
    const KbBoxesBand& boxes = w.boxes();
    for (int i = 0; i < boxes.listCount(schedule::ListBox::LstRbkc); ++i) {
        const QString item = boxes.listItem(schedule::ListBox::LstRbkc, i);
        counts.insert(platform::ValInt(item.left(3)), itemCount(item, kCountAt));
    }
    return counts;
}

// The session's whole-week value wins when it is set; 0 or less means unset and falls back to the
// general number of periods. lastWeekday works the same way, so the two must be used together when
// a whole week is walked.
int KbGuidedPlacing::lastPeriod() const
{
    return m_session.mWholeWeekPeriods > 0 ? m_session.mWholeWeekPeriods : gPeriodsPerDay;
}

int KbGuidedPlacing::lastWeekday() const
{
    return m_session.mWholeWeekLastWeekday > 0 ? m_session.mWholeWeekLastWeekday : gLastWeekday;
}

// Finds the teacher by walking the class's course rows, in which item 1 is the course and item 2
// the teacher; the first matching row decides and no match gives 0. With the last argument true, a
// meeting course gets the head teacher instead, without looking at the rows, provided the class
// lies within that table.
int KbGuidedPlacing::courseTeacher(int grade, int cls, int course, bool headTeacherForMeetings)
{
    if (headTeacherForMeetings && schedule::isMeetingCourse(course) && gHeadTeacher.inBounds({ grade, cls }))
        return gHeadTeacher(grade, cls);
    for (int r = 1; r <= gClassCourseCount(grade, cls); ++r)
        if (gClassCourseData(r, 1, grade, cls) == course)
            return gClassCourseData(r, 2, grade, cls);
    return 0;
}

// ---- Entering -------------------------------------------------------------------------------------------

void KbGuidedPlacing::MnuRpbb_Click()
{
    // The checks run before gOperationMode is changed, so a refused entry leaves the former mode
    // in force. The pending undo, however, has already been dropped by then.
    KbBoxesBand& boxes = w.boxes();
    KbCommandSet& commands = w.commands();
    commands.Cxdkjz();
    m_session.mDeletionUndoOffered = 0; // the undo of this state is its own
    // Refusals end with the same Lscfwzyc call as a completed entry does at the bottom of this
    // method.
    const auto refuse = [this](const QString& message) {
        ShowError(message);
        schedule::SwapEngine engine(w.store());
        schedule::ParkingPlaces(engine).Lscfwzyc();
    };
    if (!w.classBox().unscheduledChosen()) {
        refuse(QStringLiteral("请选未排单选钮，再选班级。"));
        return;
    }
    // Emptied before the number of classes is looked at, so that codes from an earlier run with
    // several classes cannot be picked up when one class is chosen now.
    mSelectedClassCodes.clear();
    if (boxes.listSelectedCount(schedule::ListBox::LstBj) > 1) {
        if (!AskYesNo(QStringLiteral(
                "　　被选班级数大于1，这样的“人班”方式排课可以同时在这些班级课表中的相同位置排相同的课程，但"
                "必须满足以下条件：1、“班级排课数据”模块中这些班级都有这课程；2、各班该课程任课教师都不相同；"
                "3、各班的班级课表的被选节次都空（系统不自动提示）。用这种方式进行“人班”排课吗？")))
            return;
        // Four characters per class, two for the grade and two for the class: "01020103" stands
        // for grade 1 class 2 and grade 1 class 3. The loops over this text step by four and
        // ignore an incomplete tail.
        mSelectedClassCodes = boxes.HBxbjdmjh();
        // The flag is saved and put back instead of simply being set to true, so a caller that has
        // already switched user events off keeps them off. Meanwhile clearing the course and
        // teacher choice does not run as if the user had clicked.
        const bool events = gUserEventsEnabled;
        gUserEventsEnabled = false;
        boxes.selectOnly(schedule::ListBox::LstKc, -1);
        boxes.clearTeacherChoice();
        gUserEventsEnabled = events;
    }
    if (boxes.listCount(schedule::ListBox::LstBj) == 0) {
        refuse(QStringLiteral("没有未排班级，不能使用本功能！"));
        return;
    }
    if (boxes.listSelectedCount(schedule::ListBox::LstBj) == 0) {
        refuse(QStringLiteral("请在班级框中选择某未排班级，再按“人班”按钮。"));
        return;
    }
    if (boxes.currentItemText(schedule::ListBox::LstBj).endsWith(u"未")) {
        refuse(QStringLiteral("该班级还没有输入排课数据，不能排课！"));
        return;
    }

    m_session.mQuickScheduling = 0; // finishing a class here does not continue a continuous run
    // Has to be set before the first course is chosen below, because LstRbkc_Click returns at once
    // in any other mode.
    gOperationMode = QStringLiteral("人班");
    commands.setStateLabels(gOperationMode, QStringLiteral("人排班级课表"));
    Rpbbyb();
    boxes.Xsts(QStringLiteral("　　在课程框选择需排的某课程,教师框显示该课程的任课教师。") + platform::kCrLf
        + QStringLiteral("　　在主菜单按“设置”，可以选择“人排”的课都默认锁定。"));
    boxes.showExitButton(QStringLiteral("退出人排班级课表"), KbBoxesBand::ExitPlace::OverTerm);
    // The day and period ranges in effect stay as they were on entry.
    boxes.showTermFrame(false);
    w.layers().enableRange(false);
    w.grids().grid(0)->setTextMatrix(0, 0, QStringLiteral("长"));
    // With an empty list the state is still entered, but no course is judged and the grid gets no
    // verdict colours.
    if (boxes.listCount(schedule::ListBox::LstRbkc) > 0) {
        boxes.setListIndex(schedule::ListBox::LstRbkc, 0);
        LstRbkc_Click();
    }
    schedule::SwapEngine engine(w.store());
    schedule::ParkingPlaces(engine).Lscfwzyc();
}

// Prepares list and grid for the classes selected at this moment. One class gets a list that
// starts at its lessons left and its own week in the grid; any other number gets a list of every
// course, which has no counts. Entering uses it, and so does finishFilledClasses when a single
// class remains.
void KbGuidedPlacing::Rpbbyb()
{
    KbBoxesBand& boxes = w.boxes();
    w.grids().Qbkbyc();
    w.courseBox().showEmptyGuidedList();
    w.grids().grid(0)->setEnabled(true);
    if (w.boxes().listSelectedCount(schedule::ListBox::LstBj) == 1) {
        boxes.Xskc(boxes.HNj(), boxes.HBj());
        w.courseBox().startGuidedListAtLessonsLeft();
        w.Ckbb();
        w.grids().Qbkbxs();
    } else {
        // Classes chosen together in the class box while the state lasts are the ones the clicks place in.
        if (w.boxes().listSelectedCount(schedule::ListBox::LstBj) > 1) {
            // The codes are taken afresh because the selection may have changed since entry. The
            // stored refusal was worked out for the former classes and must not block clicks for
            // the new ones, so it is cleared along with them.
            mSelectedClassCodes = boxes.HBxbjdmjh();
            mSeveralCourseRefusal.clear();
        }
        w.courseBox().fillGuidedListWithEveryCourse();
        w.grids().grid(0)->show();
    }
}

// ---- Choosing a course ----------------------------------------------------------------------------------

void KbGuidedPlacing::LstRbkc_Click()
{
    // Also keeps the judging from running while code, rather than the user, moves the selection
    // with user events switched off.
    if (!gUserEventsEnabled || gOperationMode != u"人班")
        return;
    if (w.boxes().listSelectedCount(schedule::ListBox::LstBj) == 1)
        courseClickOneClass();
    else
        courseClickSeveralClasses();
}

// Builds a subject from class, course, teacher, room and lessons left, then judges the periods for
// it. Verdict marks and reasons are kept in the session and the subject in mSubject. clickOneClass
// later relies on these stored marks instead of judging before it places, so they have to be
// renewed whenever course or class changes.
void KbGuidedPlacing::courseClickOneClass()
{
    KbBoxesBand& boxes = w.boxes();
    w.closeFloatingWindow();
    // Reset before the early return below, so that teachers and room of the course chosen before
    // do not stay in force when there is no valid choice now.
    m_session.mManualPlacingTeachers = {};
    m_session.mManualPlacingRoom = 0;
    const int g = boxes.HNj(), c = boxes.HBj();
    const int course = currentCourse();
    if (g < 1 || c < 1 || course < 0)
        return;
    m_session.mCurrentCourse = course;
    KbTeacherBox& teachers = w.teacherBox();
    boxes.clearTeacherChoice();

    adjust::GuidedSubject x;
    x.grade = g;
    x.cls = c;
    x.course = course;
    for (int r = 1; r <= gClassCourseCount(g, c); ++r) {
        if (gClassCourseData(r, 1, g, c) != course)
            continue;
        const int t = gClassCourseData(r, 2, g, c);
        x.teacher = t;
        // The course's teacher and its joint teacher selected.
        const std::vector<int> chosen = teachers.selectTeachersWhere([&](int code) {
            bool joint = false;
            // Items 1 to 4 of a joint-teaching row are grade, class, course and the joint
            // teacher's code. The search ends at the first match and does not start for the
            // course's own teacher, who is accepted anyway.
            for (int k = 1; k <= gJointTeachingCount && code != t && !joint; ++k)
                joint = gJointTeaching(1, k) == g && gJointTeaching(2, k) == c
                    && gJointTeaching(3, k) == course && gJointTeaching(4, k) == code;
            return code == t || joint;
        });
        // Entry 0 is for the course's own teacher and entry 1 for a joint teacher. If several
        // joint teachers were selected, entry 1 keeps the last of them.
        for (const int code : chosen)
            m_session.mManualPlacingTeachers[code == t ? 0 : 1] = code;
        const bool any = !chosen.empty();
        w.commands().setButtonOn(14, any);
        w.commands().setCommandOn(QStringLiteral("MnuBp"), any);
        // The titles of the course's teachers pink, the others white.
        if (!w.grids().title(0)->text().isEmpty())
            for (int j = 1; j <= m_session.mGridCount - 1 && j < KbGridArea::kGrids; ++j) {
                const int shown = w.grids().gridCode(j);
                // The test for a code above 0 is needed because unused teacher entries hold 0.
                // Without it a grid that shows nobody would match them and turn pink.
                const bool ofCourse = shown > 0
                    && (shown == m_session.mManualPlacingTeachers[0]
                        || shown == m_session.mManualPlacingTeachers[1]);
                w.grids().setTitleColour(j, ofCourse ? adjust::colour::Pink : adjust::colour::White);
            }
        // The room comes from item 5 of the course row with the same course and teacher. A row
        // that names no room gives 0, and this 0 is passed on to the room box and the subject as
        // well.
        if (gRoomCount >= 1) {
            int room = 0;
            for (int k = 1; k <= gClassCourseCount(g, c); ++k)
                if (gClassCourseData(k, 1, g, c) == course && gClassCourseData(k, 2, g, c) == t)
                    room = gClassCourseData(k, 5, g, c);
            boxes.selectRoomByCode(room);
            m_session.mManualPlacingRoom = room;
            x.room = room;
        }
    }
    // Taken after the teacher and room are known and before the judging, so the verdicts rest on
    // the counts the list shows now.
    x.lessonsLeft = listCounts();
    mSubject = x;
    boxes.Xsts(
        QStringLiteral("　　在班级课表上选需排的各节次。蓝色一定要选，黄色可选，橙色可选但最好不选，红色不"
                       "可选。"));

    platform::TimetableGrid* grid = w.grids().grid(0);
    // Hidden while the week is drawn and coloured cell by cell. The class's lessons are drawn
    // first, so that the verdict colours set in the loop end up on top.
    grid->hide();
    w.grids().Xsbb(g, c, 0);
    schedule::SwapEngine(w.store()).Bpyyql();
    m_session.clearCellMarks(0);
    // A negative parking slot is mapped to slot 0. The click methods do the same when they read
    // the reasons, so writer and reader have to keep to this rule together.
    const int slot = std::max(0, m_session.mParkingSlot);
    int freePlaces = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            const adjust::CellAddress a = adjust::CellOf(d, p);
            const adjust::GuidedJudgement j = adjust::JudgeGuidedPeriod(m_session, x, d, p);
            // The reason is kept for the click, which puts it in front of "，不能排！" or of the
            // question whether to place anyway. An empty reason is not written and leaves the
            // stored text alone.
            if (!j.reason.isEmpty() && m_session.mSwapReasons.inBounds({ d, p, slot }))
                m_session.mSwapReasons(d, p, slot) = j.reason;
            m_session.setCellMark(0, d, p, adjust::GuidedVerdictMark(j.verdict));
            // The session mark is set even if the grid has no such row or column; just the
            // colouring is skipped. A click is decided by the mark, not by the colour.
            if (a.row < grid->rows() && a.col < grid->cols())
                grid->setCellBackColor(a.row, a.col, adjust::GuidedVerdictColour(j.verdict));
            freePlaces += adjust::IsFreePlace(j, g, c, d, p) ? 1 : 0;
            // The message appears in the middle of the loop, so the grid is shown first to let the
            // user see the period it speaks of. From then on the remaining periods are coloured in
            // the visible grid.
            if (j.verdict == GuidedVerdict::Blue) {
                grid->show();
                ShowInfo(adjust::BluePeriodMessage(course, x.teacher > 0, d, p));
            }
        }
    grid->show();
    // Compares the lessons still needed with the places counted in the loop. With 5 needed and 3
    // free the advice appears; with 3 needed and 3 free it does not.
    if (const int needed = currentCount(kCountAt); needed > freePlaces)
        ShowInfo(QStringLiteral("　　") + platform::Trim(gClassNames(g, c))
            + QStringLiteral("的班级课表内可排")
            + platform::Trim(gCourseNames.inBounds({ course }) ? gCourseNames[course] : QString())
            + QStringLiteral("的节数为") + NumberText(freePlaces) + QStringLiteral("，小于该课程需排的节数")
            + NumberText(needed)
            + QStringLiteral(
                "。解决方法：一、在可排该课程但现已有课的位置单击，删除原有课，排本课程，然后再重新排"
                "被删课程；二、选择橙色节次排该课程，注意看提示。"));
    if (x.teacher == 0)
        teachers.selectFirstTeacherItem();
}

// Does not judge periods. It just finds out whether the course can be placed in all chosen classes
// at once: each must have the course, and no two may share its teacher code. The outcome is kept
// in mSeveralCourseRefusal, which later clicks check.
void KbGuidedPlacing::courseClickSeveralClasses()
{
    w.closeFloatingWindow();
    // Marks of a class judged alone before would otherwise still influence the placing of blocks
    // in the classes chosen together.
    m_session.clearCellMarks(0);
    const int course = currentCourse();
    if (course < 0)
        return;
    QStringList lacking;
    QString teacherCodes;
    for (qsizetype i = 0; i + 4 <= mSelectedClassCodes.size(); i += 4) {
        const int g = platform::ValInt(mSelectedClassCodes.mid(i, 2));
        const int c = platform::ValInt(mSelectedClassCodes.mid(i + 2, 2));
        if (!gClassCourseCount.inBounds({ g, c }))
            continue;
        int row = 0;
        // The search stops at the first row with the course. Rows count from 1, so 0 remains free
        // to mean that the class lacks it.
        for (int r = 1; r <= gClassCourseCount(g, c) && row == 0; ++r)
            row = gClassCourseData(r, 1, g, c) == course ? r : 0;
        if (row == 0)
            lacking << platform::Trim(gClassNames(g, c));
        else
            teacherCodes += NumberZeroPadded(3, gClassCourseData(row, 2, g, c));
    }
    const QString name
        = platform::TrimRight(gCourseNames.inBounds({ course }) ? gCourseNames[course] : QString());
    // An empty text means that the course may be placed. It is cleared before the checks, since a
    // refusal of the course chosen before must not last.
    mSeveralCourseRefusal.clear();
    if (!lacking.isEmpty()) {
        mSeveralCourseRefusal = lacking.join(QStringLiteral("、")) + QStringLiteral("没有课程") + name
            + QStringLiteral("，不能选择该课程！");
    } else {
        QStringList seen;
        // Teacher codes stand in groups of three characters. For "005012005" the third group has
        // been seen already, so the course is refused and the loop ends.
        for (qsizetype i = 0; i + 3 <= teacherCodes.size() && mSeveralCourseRefusal.isEmpty(); i += 3) {
            if (seen.contains(teacherCodes.mid(i, 3)))
                mSeveralCourseRefusal = QStringLiteral("有部分班级的该课程任课教师相同，不能选择该课程！");
            seen << teacherCodes.mid(i, 3);
        }
    }
    if (!mSeveralCourseRefusal.isEmpty())
        ShowInfo(mSeveralCourseRefusal);
}

// ---- Placing and removing by click ----------------------------------------------------------------------

void KbGuidedPlacing::classGridClick()
{
    w.commands().setStateDescription(QStringLiteral("人排班级课表"));
    if (w.boxes().currentItemText(schedule::ListBox::LstRbkc).isEmpty()) {
        ShowError(QStringLiteral("请在课程框中选择一个课程！"));
        return;
    }
    const int d = w.selectedWeekday(), p = w.selectedPeriod();
    // Values below 1 do not name a period of the week.
    if (d < 1 || p < 1)
        return;
    if (w.boxes().listSelectedCount(schedule::ListBox::LstBj) != 1) {
        clickSeveralClasses(d, p);
        return;
    }
    int g = 0, c = 0;
    // The class is taken from the grid that was clicked, not from the class box. Both values stay
    // 0 if the grid shows no class, and the click is then ignored.
    w.grids().gridClass(0, g, c);
    if (g > 0 && c > 0 && inWeek(g, c, d, p))
        clickOneClass(g, c, d, p);
}

// Has to run after the lesson was written, because the text colour depends on the kind now in the
// cell. The Discouraged mark keeps a block from spreading into the period afterwards.
int KbGuidedPlacing::markPlaced(int grade, int cls, int day, int period)
{
    const QChar kind = schedule::cells::classKind(classCell(grade, cls, day, period));
    const int fore = kind == u'1' || kind == u'3' ? kLockedText : 0;
    w.grids().Gsxs(0, day, period, adjust::guided::Orange, fore);
    m_session.setCellMark(0, day, period, CellMark::Discouraged);
    return fore;
}

// Clrpyjk writes the lesson and markPlaced then reads it back, so the order is fixed. The day
// count it reports through newDays is not needed here.
void KbGuidedPlacing::placeOne(int grade, int cls, int day, int period, int course, int teacher, int room)
{
    int newDays = 0;
    w.store().Clrpyjk(grade, cls, day, period, course, teacher, room, 0, newDays);
    markPlaced(grade, cls, day, period);
}

// Places the clicked lesson first and then, for a course with a block rule, the neighbouring ones.
// The clicked period comes first in the result, so the list need not be ascending. blockLength
// receives the block size of the rule even when the neighbours could not be filled; the result
// tells which periods were really written.
std::vector<int> KbGuidedPlacing::placeWithBlock(int grade, int cls, int day, int period, int course,
    int teacher, int room, bool oneClass, int& blockLength)
{
    placeOne(grade, cls, day, period, course, teacher, room);
    std::vector<int> placed { period };
    blockLength = 0;
    const QString name = platform::Trim(gCourseNames.inBounds({ course }) ? gCourseNames[course] : QString());
    // The rule items name their courses by text, so the comparison uses trimmed names and not
    // codes.
    for (int i = 1; i <= schedule::ruleItemCount(4); ++i) {
        if (!gCourseRuleTable.inBounds({ 4, i }) || platform::Trim(gCourseRuleTable(4, i)) != name)
            continue;
        const int n = schedule::HLxkcNz(course, 4);
        blockLength = n;
        // The first lesson has already come off the list, so n - 1 more must be left: with n = 3
        // and 2 lessons before the click, 1 remains and no block is built. For one class the
        // current course is compared too, because the list moves on when a course runs out and the
        // count would then belong to another course.
        if (n < 2 || (oneClass && currentCourse() != course) || currentCount(kCountAt) < n - 1)
            continue;
        // A block cell takes the lesson when its verdict allows it and the class has no lesson there.
        const auto takes = [&](int q) {
            return !refusedOrDiscouraged(m_session.cellMark(0, day, q))
                && holdsNoLesson(classCell(grade, cls, day, q));
        };
        int forward = 0;
        // Going forward is tried when the whole block fits into the day, and it stops at the first
        // cell that does not take the lesson. With n = 3 and a last period of 7, a click on period
        // 4 fills 5 and 6; from period 6 the end would be 8, so nothing is placed forward.
        if (period + n - 1 <= lastPeriod())
            for (int q = period + 1; q <= period + n - 1 && takes(q); ++q, ++forward) {
                placeOne(grade, cls, day, q, course, teacher, room);
                placed.push_back(q);
            }
        // Backwards only the lessons still missing, so that the block keeps its n lessons.
        const int missing = n - 1 - forward;
        // Looks at as many earlier periods as lessons are missing. With n = 3, a click on 4 and
        // period 6 blocked, 5 was filled, 1 is missing and period 3 is tried. A click on 6 with 7
        // periods leaves 2 missing and tries 5 and 4. If that would reach before period 1, nothing
        // is placed backwards.
        if (missing > 0 && period - missing >= 1)
            for (int q = period - 1; q >= period - missing; --q)
                if (takes(q)) {
                    placeOne(grade, cls, day, q, course, teacher, room);
                    placed.push_back(q);
                }
    }
    return placed;
}

// One click either places the chosen course or removes the lesson already there. Both ways fill
// the same change record, offer the undo, and then decide whether the class is finished. Bounds
// were tested by classGridClick.
void KbGuidedPlacing::clickOneClass(int g, int c, int d, int p)
{
    // A copy on purpose: the removal below empties the cell, while course, teacher, room and kind
    // are still needed from the former text.
    const QString cell = classCell(g, c, d, p);
    const CellMark mark = m_session.cellMark(0, d, p);
    const int slot = std::max(0, m_session.mParkingSlot);
    const QString reason
        = m_session.mSwapReasons.inBounds({ d, p, slot }) ? m_session.mSwapReasons(d, p, slot) : QString();
    // A cell whose kind character is above 4 is treated as free although it may hold text, so a
    // click there places the course and does not ask about deleting.
    const bool free = holdsNoLesson(cell) || (cell.size() >= 10 && cell.at(9) > u'4');
    adjust::GuidedChange change;
    change.grade = g;
    change.cls = c;
    change.day = d;
    if (free) {
        const int left = currentCount(kCountAt), makeUp = currentCount(kMakeUpCountAt);
        if (left == 0 && makeUp == 0) {
            ShowError(QStringLiteral("该科未排的节数已为0，不可选！"));
            return;
        }
        // The first count is the total and includes the make-up lessons, so regular ones are the
        // difference. With 5 left of which 2 are make-up, 3 are regular; with 2 and 2 none is, and
        // a regular period is refused. The next check is the counterpart for make-up periods.
        if (gMakeUpSeparate == 1 && left - makeUp <= 0 && !makeUpPeriod(d, p)) {
            ShowError(QStringLiteral("该科正课未排的节数为0，不可选正课节次，只能选补课节次！"));
            return;
        }
        if (gMakeUpSeparate == 1 && makeUp <= 0 && makeUpPeriod(d, p)) {
            ShowError(QStringLiteral("该科补课未排的节数为0，不可选补课节次，只能选正课节次！"));
            return;
        }
        const int course = currentCourse();
        const int room = w.boxes().HJshih();
        int teacher = courseTeacher(g, c, course, false);
        // The grid index is set from the teacher in the course row, before a meeting course
        // switches to the head teacher below.
        if (teacher > 0 && m_session.mTeacherGrid.inBounds({ teacher }))
            gCurrentGridIndex = m_session.mTeacherGrid[teacher];
        if (mark == CellMark::Refused) {
            ShowInfo(reason + QStringLiteral("，不能排！"));
            return;
        }
        // "No" is the default answer, so confirming by habit does not place a lesson in a period
        // that was advised against.
        if (mark == CellMark::Discouraged && !AskYesNoDefaultNo(reason + QStringLiteral("，一定要排吗？")))
            return;
        // A meeting is written under the class's head teacher, while the periods were judged with
        // the teacher of the course row. If the class has no entry in the head-teacher table, the
        // teacher of the row remains.
        if (schedule::isMeetingCourse(course))
            teacher = courseTeacher(g, c, course, true);
        // All periods that were written go into the record, so that one undo takes back the whole
        // block.
        change.periods = placeWithBlock(g, c, d, p, course, teacher, room, true, change.blockLength);
        change.course = course;
        change.teacher = teacher;
        change.room = room;
        if (currentCount(kCountAt) == 0)
            w.boxes().Xsts(QStringLiteral("　　在课程框再选某课程。"));
    } else {
        // A refused period cannot be emptied by a click either; the refusal comes before the
        // question about deleting.
        if (mark == CellMark::Refused) {
            ShowInfo(reason + QStringLiteral("，不能排！"));
            return;
        }
        if (!AskYesNo(QStringLiteral("本节有课,是否删除？")))
            return;
        change.course = schedule::cells::classCourse(cell);
        change.teacher = schedule::cells::classTeacher(cell);
        change.room = schedule::cells::classRoom(cell);
        // The kind is kept so that an undo can bring the lesson back locked or unlocked as it was.
        // A text shorter than ten characters has no kind and counts as 0.
        change.kind = cell.size() >= 10 ? cell.at(9) : QChar(u'0');
        change.removal = true;
        change.periods = { p };
        m_session.mCurrentCourse = change.course;
        schedule::Scrbnjk(w.store(), g, c, d, p, change.course, change.teacher, change.room, 1);
        // The emptied period is judged again for the course chosen.
        if (mSubject.grade == g && mSubject.cls == c && mSubject.course == currentCourse()) {
            mSubject.lessonsLeft = listCounts();
            const adjust::GuidedJudgement j = adjust::JudgeGuidedPeriod(m_session, mSubject, d, p);
            if (!j.reason.isEmpty() && m_session.mSwapReasons.inBounds({ d, p, slot }))
                m_session.mSwapReasons(d, p, slot) = j.reason;
            m_session.setCellMark(0, d, p, adjust::GuidedVerdictMark(j.verdict));
            w.grids().Gsxs(0, d, p, adjust::GuidedVerdictColour(j.verdict), 0);
        }
    }
    const adjust::CellAddress a = adjust::CellOf(d, p);
    // Read after the change, so the record holds the text colour that the cell shows now.
    change.colour = w.grids().grid(0)->cellForeColor(a.row, a.col);
    offerUndo(change);
    w.teacherBox().enableTeacherFrame(true);
    // Tested after the undo was offered, because finishClass withdraws that undo again. The other
    // way round an undo would remain for a class already finished.
    if (!someCourseLeft()) {
        finishClass(g, c);
        return;
    }
    // The store made another course current when this one had no lesson left: its periods are judged.
    if (!change.removal && currentCourse() != change.course)
        LstRbkc_Click();
}

// Stores the change as text in mUnsavedChange, from which undoLast reads it back. The same field
// also serves as a plain "something changed" flag with the value "1", so this has to be the last
// write to it after a change.
void KbGuidedPlacing::offerUndo(const adjust::GuidedChange& change)
{
    m_session.mUnsavedChange = adjust::GuidedChangeRecord(change);
    QAction* undo = w.commands().menuEntry(QStringLiteral("MnuCx"));
    undo->setText(QStringLiteral("撤消"));
    undo->setIconText(QStringLiteral("撤排"));
    undo->setToolTip(QStringLiteral("撤消") + gOperationMode + QStringLiteral("操作"));
    w.commands().enableUndo();
}

// Greys the whole week and clears its marks before Pkwc runs, since that step may already put the
// next class into the grid and the list. For the same reason the class selected afterwards is
// compared with the finished one, and courses are judged just when it differs.
void KbGuidedPlacing::finishClass(int grade, int cls)
{
    for (int d = gFirstWeekday; d <= lastWeekday(); ++d)
        for (int p = 1; p <= lastPeriod(); ++p) {
            w.grids().Gsxs(0, d, p, adjust::colour::LightGrey, 0);
            m_session.setCellMark(0, d, p, CellMark::None);
        }
    w.Pkwc(grade, cls);
    w.boxes().showClassCounts();
    // The class is saved: nothing is left to take back.
    w.commands().Cxdkjz();
    if (w.boxes().listCount(schedule::ListBox::LstRbkc) == 0)
        return;
    w.boxes().setListIndex(schedule::ListBox::LstRbkc, 0);
    // The next unscheduled class, prepared by the class-finished step, shows its first course.
    if (w.boxes().HNj() != grade || w.boxes().HBj() != cls)
        LstRbkc_Click();
}

// Gives the chosen classes the same course in the same period, each with its own teacher. It goes
// through them in the order of mSelectedClassCodes and collects those whose week became full,
// leaving that text unchanged while the loop still reads it.
void KbGuidedPlacing::clickSeveralClasses(int d, int p)
{
    if (!mSeveralCourseRefusal.isEmpty()) {
        ShowInfo(mSeveralCourseRefusal);
        return;
    }
    const int course = currentCourse();
    // The list of several classes holds no counts: a class is finished once its week has no empty period.
    QString filled;
    for (qsizetype i = 0; i + 4 <= mSelectedClassCodes.size(); i += 4) {
        const int g = platform::ValInt(mSelectedClassCodes.mid(i, 2));
        const int c = platform::ValInt(mSelectedClassCodes.mid(i + 2, 2));
        if (!inWeek(g, c, d, p))
            continue;
        // Stricter than holdsNoLesson: "0000000001" has the value 1 and counts as occupied here,
        // although holdsNoLesson would accept it.
        if (platform::Val(classCell(g, c, d, p).left(10)) > 0) {
            ShowInfo(platform::Trim(gClassNames(g, c)) + QStringLiteral("该节不空！"));
            break; // the classes before it keep their new lesson
        }
        // The teacher is looked up per class, with the head teacher for meetings, whereas the room
        // is the one chosen in the room box for all of them.
        const int teacher = courseTeacher(g, c, course, true);
        if (teacher > 0 && m_session.mTeacherGrid.inBounds({ teacher }))
            gCurrentGridIndex = m_session.mTeacherGrid[teacher];
        int blockLength = 0;
        placeWithBlock(g, c, d, p, course, teacher, w.boxes().HJshih(), false, blockLength);
        if (currentCount(kCountAt) == 0)
            w.boxes().Xsts(QStringLiteral("　　在课程框再选某课程。"));
        w.teacherBox().enableTeacherFrame(true);
        if (weekFull(g, c))
            filled += mSelectedClassCodes.mid(i, 4);
    }
    if (!filled.isEmpty())
        finishFilledClasses(filled);
}

void KbGuidedPlacing::finishFilledClasses(const QString& filled)
{
    // Finished only once every class of the click has its lesson: finishing saves the timetable and may
    // bring the next unscheduled class up alone, whose list would otherwise take the lessons still to come
    // off its own counts.
    for (qsizetype i = 0; i + 4 <= filled.size(); i += 4) {
        const QString code = filled.mid(i, 4);
        // Compares whole groups of four instead of searching the text. In "01020301", grade 1
        // class 2 and grade 3 class 1, a plain search for "0203" would hit the middle and cut both
        // codes apart.
        for (qsizetype j = 0; j + 4 <= mSelectedClassCodes.size(); j += 4)
            if (mSelectedClassCodes.mid(j, 4) == code) {
                mSelectedClassCodes.remove(j, 4);
                break;
            }
    }
    for (qsizetype i = 0; i + 4 <= filled.size(); i += 4) {
        for (int day = gFirstWeekday; day <= lastWeekday(); ++day)
            for (int q = 1; q <= lastPeriod(); ++q)
                w.grids().Gsxs(0, day, q, adjust::colour::LightGrey, 0);
        // Called after the full classes have left mSelectedClassCodes, so the selection restored
        // below no longer contains them.
        w.Pkwc(platform::ValInt(filled.mid(i, 2)), platform::ValInt(filled.mid(i + 2, 2)));
    }
    if (w.boxes().listSelectedCount(schedule::ListBox::LstBj) != 1) {
        // No class came up by itself: the classes still chosen stay chosen, a single one is prepared alone.
        w.classBox().selectClassesByCodes(mSelectedClassCodes);
        // With several classes still selected the user goes on with the list as it is. A single
        // remaining class needs the list with counts and its own grid, which Rpbbyb builds.
        if (w.boxes().listSelectedCount(schedule::ListBox::LstBj) != 1)
            return;
        Rpbbyb();
    }
    if (w.boxes().listCount(schedule::ListBox::LstRbkc) == 0)
        return;
    w.boxes().setListIndex(schedule::ListBox::LstRbkc, 0);
    LstRbkc_Click();
}

// ---- Undo -----------------------------------------------------------------------------------------------

bool KbGuidedPlacing::undoLast()
{
    // The record has to be read before Cxdkjz, which withdraws the pending undo. A text that names
    // no change gives no value, and the method then reports false.
    const std::optional<adjust::GuidedChange> change = adjust::ReadGuidedChange(m_session.mUnsavedChange);
    w.commands().Cxdkjz();
    if (!change || !gClassTimetable.inBounds({ 1, change->day, 1, change->grade, change->cls }))
        return false;
    const adjust::GuidedChange& u = *change;
    const bool byClass = gOperationMode == u"人班";
    if (!u.removal) {
        // A period is skipped if it no longer holds the recorded course, so a lesson written there
        // in the meantime is not deleted. The other periods of a block are still taken back.
        for (const int p : u.periods) {
            const QString& cell = classCell(u.grade, u.cls, u.day, p);
            if (!inWeek(u.grade, u.cls, u.day, p) || holdsNoLesson(cell)
                || schedule::cells::classCourse(cell) != u.course)
                continue;
            if (byClass) {
                schedule::Scrbnjk(w.store(), u.grade, u.cls, u.day, p, u.course, u.teacher, u.room, 1);
            } else {
                // Outside the by-class state another removal routine is used, and the cell in grid
                // 0 is turned white here.
                schedule::Scrs1jk(w.store(), u.grade, u.cls, u.day, p, u.course, u.teacher, u.room);
                w.grids().Gsxs(0, u.day, p, adjust::colour::White, 0);
            }
        }
    } else if (byClass) {
        // A removal record is made with a single period, so the first entry is the whole change.
        // If that period holds a lesson again, nothing is restored and the result is false.
        const int p = u.periods.front();
        if (!inWeek(u.grade, u.cls, u.day, p) || !holdsNoLesson(classCell(u.grade, u.cls, u.day, p)))
            return false;
        if (u.teacher > 0 && m_session.mTeacherGrid.inBounds({ u.teacher }))
            gCurrentGridIndex = m_session.mTeacherGrid[u.teacher];
        int newDays = 0;
        w.store().Clrpyjk(u.grade, u.cls, u.day, p, u.course, u.teacher, u.room, 0, newDays);
        // The lesson comes back as it was, locked or not (a lesson whose teacher is busy keeps that mark).
        const QChar written = schedule::cells::classKind(classCell(u.grade, u.cls, u.day, p));
        // Clrpyjk chooses the kind itself. If it wrote 0 and the removed lesson had 1, the text is
        // written again with 1, in both layers so that they stay equal. Other kinds on either side
        // are left as written.
        if ((written == u'0' || written == u'1') && (u.kind == u'0' || u.kind == u'1'))
            for (const int layer : { 1, 2 })
                gClassTimetable(layer, u.day, p, u.grade, u.cls)
                    = ClassCellText(u.course, u.teacher, u.room, u.kind);
    } else {
        const int p = u.periods.front();
        if (!inWeek(u.grade, u.cls, u.day, p) || !holdsNoLesson(classCell(u.grade, u.cls, u.day, p)))
            return false;
        // The class's grid and item in the class box, when the box shows the class.
        const int k = w.boxes().classRow(u.grade, u.cls) + 1;
        putLessonBack(u.grade, u.cls, u.day, p, u.course, u.teacher, u.room, u.kind, k);
        const QString course = w.boxes().currentItemText(schedule::ListBox::LstKc);
        // The class item shows counts for the course selected in the course box. It is lowered
        // just when that is the restored course; otherwise the count of a different course would
        // change.
        if (k > 0 && !course.isEmpty() && platform::ValInt(course.left(3)) == u.course) {
            QString text = w.boxes().listItem(schedule::ListBox::LstBj, k - 1);
            // The total stands five positions after the class name width and the make-up count
            // three further: a width of 10 gives 15 and 18. A restored make-up lesson lowers both
            // counts, and neither goes below 0.
            const int countAt = gClassNameWidth + 5;
            schedule::boxitems::setItemCount(text, countAt, std::max(0, itemCount(text, countAt) - 1));
            if (gMakeUpSeparate == 1 && makeUpPeriod(u.day, p))
                schedule::boxitems::setItemCount(
                    text, countAt + 3, std::max(0, itemCount(text, countAt + 3) - 1));
            w.boxes().setListItem(schedule::ListBox::LstBj, k - 1, text);
        }
    }
    // The periods are judged again for the course (and class) chosen.
    if (byClass && w.boxes().listSelectedCount(schedule::ListBox::LstBj) == 1)
        LstRbkc_Click();
    else if (!byClass)
        w.showPlacingOptions();
    return true;
}

// ---- Guided placing by teacher ("人师") and by room ("人室")
// ------------------------------------------------

namespace {

// The code of the teacher (room) chosen in the teacher box (room box).
int chosenCode(const KbTeacherBox& box, bool byTeacher)
{
    return byTeacher ? box.chosenTeacherCode() : box.chosenRoomCode();
}

} // namespace

void KbGuidedPlacing::MnuRprb_Click()
{
    enterByTeacherOrRoom(true);
}

void KbGuidedPlacing::MnuRpsb_Click()
{
    enterByTeacherOrRoom(false);
}

// Common entry for both states. One teacher or room must be selected, a joint teacher is turned
// away, and then Rprbsbyb fills course list and table before the boxes are re-arranged.
void KbGuidedPlacing::enterByTeacherOrRoom(bool byTeacher)
{
    KbBoxesBand& boxes = w.boxes();
    KbCommandSet& commands = w.commands();
    commands.Cxdkjz();
    m_session.mDeletionUndoOffered = 0;
    const QString state = byTeacher ? QStringLiteral("人师") : QStringLiteral("人室");
    // Choosing the state that is already active changes nothing further, but the pending undo has
    // been dropped by the line above.
    if (gOperationMode == state)
        return;
    KbTeacherBox& box = w.teacherBox();
    const int chosen = byTeacher ? box.selectedTeacherCount() : box.selectedRoomCount();
    if (chosen == 0) {
        ShowInfo(byTeacher ? QStringLiteral("“人师”方式排课必须在教师框选择某一位教师！")
                           : QStringLiteral("“人室”方式排课必须在教室框选择某一个教室！"));
        return;
    }
    if (chosen > 1) {
        ShowInfo(byTeacher ? QStringLiteral("“人师”方式排课不能选择多位教师，只能在教师框选择某一位教师！")
                           : QStringLiteral("“人室”方式排课不能选择多个教室，只能在教室框选择某一个教室！"));
        return;
    }
    if (byTeacher) {
        const int t = box.chosenTeacherCode();
        // Item 4 of a joint-teaching row is the joint teacher's code. The first row with the
        // chosen teacher is enough to refuse, and its class and course are named in the message.
        for (int r = 1; r <= gJointTeachingCount; ++r)
            if (gJointTeaching(4, r) == t) {
                const int g = gJointTeaching(1, r), c = gJointTeaching(2, r), k = gJointTeaching(3, r);
                ShowInfo(box.chosenTeacherText() + QStringLiteral("是")
                    + (gClassNames.inBounds({ g, c }) ? platform::Trim(gClassNames(g, c)) : QString())
                    + QStringLiteral("的") + schedule::courseName(k)
                    + QStringLiteral("的合教教师，不允许用“人师”方式排合教教师的课。"));
                return;
            }
    }
    // Set before Rprbsbyb, which reads the mode to decide whether it collects by teacher or by
    // room.
    gOperationMode = state;
    commands.setStateLabels(
        state, byTeacher ? QStringLiteral("人排教师课表") : QStringLiteral("人排教室课表"));
    if (byTeacher)
        box.showTeacherBoxTip(false);
    // The mode and its labels are already in place when it turns out that there is no course, so
    // the way out goes through CmdTC_Click and not through a bare return.
    if (Rprbsbyb() == 0) {
        ShowInfo(byTeacher ? QStringLiteral("该教师没有安排非统一课的课程！请在教师框选择其他教师。")
                           : QStringLiteral("该教室没有安排非统一课的课程！请在教室框选择其他教室。"));
        if (byTeacher)
            w.teacherBox().clearQuickFind();
        w.CmdTC_Click();
        return;
    }
    box.beginPlacing(byTeacher, gLockBoxesInManualMode == 1);
    boxes.Xsts((byTeacher ? QStringLiteral("　　在课程框选择任教的课程，在班级框选择任教的班级。")
                          : QStringLiteral("　　在课程框选择上课的课程，在班级框选择上课的班级。"))
        + platform::kCrLf + QStringLiteral("　　在主菜单按“设置”，可以选择“人排”的课都默认锁定。"));
    w.classBox().showOptions(false);
    boxes.showTermFrame(false);
    boxes.setCourseFrameTitle(
        byTeacher ? QStringLiteral("该教师任教的课程") : QStringLiteral("在该教室上的课程"));
    w.classBox().setFrameTitle(
        byTeacher ? QStringLiteral("任教的班级及节数") : QStringLiteral("上课的班级及节数"));
    // The band re-arranged: the course and class frames side by side, the exit button, the teacher frame.
    boxes.arrangeForGuidedPlacing(byTeacher ? adjust::GuidedBand::ByTeacher : adjust::GuidedBand::ByRoom);
    boxes.showExitButton(byTeacher ? QStringLiteral("退出人排教师课表") : QStringLiteral("退出人排教室课表"),
        KbBoxesBand::ExitPlace::AsArranged);
    commands.Rpsancdjzh();
    if (byTeacher)
        w.teacherBox().enableRoomFrame(false);
    w.layers().fixOnWholeWeek();
    // For a teacher the first class is selected at once, so a click in the grid finds its one
    // class. For a room the user makes that choice.
    if (byTeacher && w.boxes().listCount(schedule::ListBox::LstBj) > 0) {
        boxes.selectOnly(schedule::ListBox::LstBj, 0);
        w.Anzj();
    }
}

// Collects the course rows of the chosen teacher or room, groups them by course and class into
// mManualPlacingTable, fills the course list and shows the first course. The number of courses is
// returned; 0 makes the caller leave the state.
int KbGuidedPlacing::Rprbsbyb()
{
    KbBoxesBand& boxes = w.boxes();
    const bool byTeacher = gOperationMode == u"人师";
    const int key = chosenCode(w.teacherBox(), byTeacher);
    // Column of the course row to compare: 2 holds the teacher, 5 the room.
    const int item = byTeacher ? 2 : 5;
    m_session.mTeacherGridsPaged = 0;
    schedule::SwapEngine(w.store()).Bpyyql();
    // The rows of every class with the key: course (3), grade (2), class (2), weekly and make-up lessons.
    QStringList groups;
    QList<int> courses;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; gClassesPerGrade.inBounds({ g }) && c <= gClassesPerGrade[g]; ++c)
            for (int r = 1; gClassCourseCount.inBounds({ g, c }) && r <= gClassCourseCount(g, c); ++r) {
                // The test of the key matters because rows without a teacher or room hold 0 and
                // would otherwise match a missing choice.
                if (key <= 0 || gClassCourseData(r, item, g, c) != key)
                    continue;
                const int course = gClassCourseData(r, 1, g, c);
                // Fixed widths of 3, 2, 2, 2 and 2. Course 12 of grade 1 class 3 with 5 weekly and
                // 1 make-up lesson gives "01201030501"; below, mid(3, 4) reads "0103", mid(7, 2)
                // "05" and mid(9, 2) "01".
                groups << NumberZeroPadded(3, course) + NumberZeroPadded(2, g) + NumberZeroPadded(2, c)
                        + NumberZeroPadded(2, gClassCourseData(r, 3, g, c))
                        + NumberZeroPadded(2, gClassCourseData(r, 4, g, c));
                if (!courses.contains(course))
                    courses << course;
            }
    // Must come before the classes are grouped, since classesOf uses the position of a course in
    // this sorted list as its index.
    std::sort(courses.begin(), courses.end());
    // Per course its classes in collection order, each once; the counts of the last row decide.
    std::vector<QStringList> classesOf(size_t(courses.size()));
    for (const QString& group : std::as_const(groups)) {
        QStringList& list = classesOf[size_t(courses.indexOf(platform::ValInt(group.left(3))))];
        if (!list.contains(group.mid(3, 4)))
            list << group.mid(3, 4);
    }
    int widest = 0;
    for (const QStringList& list : classesOf)
        widest = std::max(widest, int(list.size()));
    auto& table = m_session.mManualPlacingTable;
    // Row i belongs to the i-th course, counted from 1. Column 0 holds its code and the joined
    // class codes; columns from 1 on hold class code, weekly lessons and make-up lessons. The
    // second size follows the course with the most classes, so shorter rows keep unused entries.
    table.redim({ { 0, int(courses.size()) }, { 0, widest }, { 0, 3 } });
    for (int i = 1; i <= int(courses.size()); ++i) {
        const QStringList& list = classesOf[size_t(i - 1)];
        table(i, 0, 1) = NumberZeroPadded(3, courses[i - 1]);
        table(i, 0, 2) = list.join(QString());
        for (int j = 1; j <= int(list.size()); ++j) {
            table(i, j, 1) = list[j - 1];
            for (const QString& group : std::as_const(groups))
                if (group.left(3) == table(i, 0, 1) && group.mid(3, 4) == list[j - 1]) {
                    table(i, j, 2) = group.mid(7, 2);
                    table(i, j, 3) = group.mid(9, 2);
                }
        }
    }
    {
        boxes.clearList(schedule::ListBox::LstKc);
        boxes.clearList(schedule::ListBox::LstBj);
        for (const int course : std::as_const(courses))
            boxes.addListItem(schedule::ListBox::LstKc,
                NumberZeroPadded(3, course)
                    + (gCourseNames.inBounds({ course }) ? gCourseNames[course] : QString()));
    }
    w.grids().Qbkbyc();
    if (byTeacher)
        w.grids().Xsrbyzk(key, 0, 0, 0, m_session.mCurrentCourse);
    else
        w.grids().Xssbyzk(key, 0);
    w.grids().grid(0)->setBackColor(adjust::colour::White);
    if (!courses.isEmpty()) {
        boxes.setListIndex(schedule::ListBox::LstKc, 0);
        w.LstKc_Click();
        w.grids().title(0)->show();
        w.grids().grid(0)->show();
    }
    return int(courses.size());
}

// Places a lesson for the one class selected, or hands an occupied period to
// clearTeacherOrRoomPeriod. All checks come before the first write, so a refused click leaves
// timetable and counts as they were.
void KbGuidedPlacing::teacherOrRoomGridClick()
{
    KbBoxesBand& boxes = w.boxes();
    const bool byTeacher = gOperationMode == u"人师";
    w.commands().setStateDescription(
        byTeacher ? QStringLiteral("人排教师课表") : QStringLiteral("人排教室课表"));
    if (w.boxes().listCount(schedule::ListBox::LstBj) == 0
        || boxes.listCount(schedule::ListBox::LstKc) == 0) {
        ShowInfo(
            byTeacher ? QStringLiteral("没有该教师任教的课程！") : QStringLiteral("没有在该教室上的课程！"));
        return;
    }
    if (w.boxes().listSelectedCount(schedule::ListBox::LstBj) != 1) {
        ShowInfo(byTeacher ? QStringLiteral("请在班级框选择该教师任教的某一个班级！")
                           : QStringLiteral("请在班级框选择在该教室上课的某一个班级！"));
        return;
    }
    const int d = w.selectedWeekday(), p = w.selectedPeriod();
    const int fixed = chosenCode(w.teacherBox(), byTeacher);
    if (d < 1 || p < 1 || fixed < 1)
        return;
    const int slot = std::max(0, m_session.mParkingSlot);
    const QString reason
        = m_session.mSwapReasons.inBounds({ d, p, slot }) ? m_session.mSwapReasons(d, p, slot) : QString();
    const CellMark mark = m_session.cellMark(0, d, p);
    if (mark == CellMark::Refused) {
        // Reasons in these states begin with a one-character marker that is cut off for display.
        // clearTeacherOrRoomPeriod builds its own reasons in the same form.
        ShowInfo(reason.mid(1) + QStringLiteral("，不能排！"));
        return;
    }
    // Lessons placed here get this mark from putLessonBack, so a second click on the same period
    // offers to delete the lesson.
    if (mark == CellMark::Discouraged) {
        clearTeacherOrRoomPeriod(byTeacher, fixed, d, p);
        return;
    }
    // The one class selected.
    const int classRow = boxes.listIndex(schedule::ListBox::LstBj);
    const QString classText = boxes.listItem(schedule::ListBox::LstBj, classRow);
    const int countAt = gClassNameWidth + 5;
    const int left = itemCount(classText, countAt);
    // Without separate make-up lessons the count is 0, and the position three further on is not
    // read.
    const int makeUp = gMakeUpSeparate == 1 ? itemCount(classText, countAt + 3) : 0;
    if (left <= 0) {
        ShowInfo(QStringLiteral("该班的该课程未排的节数为0，不能再排！"));
        return;
    }
    if (gMakeUpSeparate == 1 && left - makeUp <= 0 && !makeUpPeriod(d, p)) {
        ShowInfo(QStringLiteral("该班的该课程正课未排的节数为0，不能再排！"));
        return;
    }
    if (gMakeUpSeparate == 1 && makeUp <= 0 && makeUpPeriod(d, p)) {
        ShowInfo(QStringLiteral("该班的该课程补课未排的节数为0，不能再排！"));
        return;
    }
    const int g = boxes.HNj(), c = boxes.HBj();
    if (g <= 0 || c <= 0 || !inWeek(g, c, d, p)) {
        ShowInfo(QStringLiteral("请在班级框选择一个班级！"));
        return;
    }
    const int course = w.courseBox().currentOrFirstCourse();
    // One of teacher and room is fixed by the state. By teacher, the room comes from the room box;
    // by room, the teacher comes from the class's course rows.
    const int teacher = byTeacher ? fixed : courseTeacher(g, c, course, false);
    const int room = byTeacher ? boxes.HJshih() : fixed;
    // Grid 0 shows the teacher or room, so the class in list row 0 belongs to grid 1 and so on.
    const int k = classRow + 1;
    gCurrentGridIndex = k;
    // A lesson the class had there (an empty lesson has none) leaves the teacher and room timetables first.
    const QString before = classCell(g, c, d, p);
    // Done before the class cell is overwritten, because teacher, course and room of the former
    // lesson are known from that text alone.
    if (!holdsNoLesson(before) && schedule::cells::isClassLesson(before))
        w.store().Qrbjshibyjk(schedule::cells::classTeacher(before), d, p,
            schedule::cells::classCourse(before), schedule::cells::classRoom(before), g, c, 1);
    putLessonBack(g, c, d, p, course, teacher, room, gLockManualPlacements == 1 ? u'1' : u'0', k);
    // The class-box item: one lesson fewer to place, a make-up one on a make-up period.
    QString text = classText;
    // Uses the counts read before the placing. With 4 left of which 1 is make-up, a make-up period
    // leaves 3 and 0, a regular period 3 and 1.
    schedule::boxitems::setItemCount(text, countAt, left - 1);
    if (gMakeUpSeparate == 1 && makeUpPeriod(d, p))
        schedule::boxitems::setItemCount(text, countAt + 3, makeUp - 1);
    boxes.setListItem(schedule::ListBox::LstBj, classRow, text);
    adjust::GuidedChange change;
    change.grade = g;
    change.cls = c;
    change.day = d;
    change.periods = { p };
    change.course = course;
    change.teacher = teacher;
    change.room = room;
    const adjust::CellAddress a = adjust::CellOf(d, p);
    if (platform::TimetableGrid* grid = w.grids().grid(k); a.row < grid->rows() && a.col < grid->cols())
        change.colour = grid->cellForeColor(a.row, a.col);
    // Has to follow putLessonBack, which sets mUnsavedChange to "1"; the named record replaces
    // that value. In the reverse order the undo would have nothing to read.
    offerUndo(change);
}

// Used for a new lesson as well as for undoing a removal. It writes the class timetable, the
// teacher and room timetables, the grids and the marks, but leaves the counts in the class box to
// the caller. k is the class's grid, or 0 when the class is not in the box.
void KbGuidedPlacing::putLessonBack(
    int g, int c, int d, int p, int course, int teacher, int room, QChar kind, int k)
{
    // Called while the cell still holds its former text, before both layers are overwritten.
    schedule::releaseTemporaryLesson(w.store(), g, c, d, p);
    const QString text = ClassCellText(course, teacher, room, kind);
    gClassTimetable(1, d, p, g, c) = text;
    gClassTimetable(2, d, p, g, c) = text;
    // The class's week in grid k shows the lesson as the grid's drawing does (KbGridArea::Xsbb).
    if (k >= 1 && k < KbGridArea::kGrids)
        w.grids().Xskmrs(k, d, p, adjust::ClassCellCourseText(text, 1));
    // The class text comes first and the teacher and room timetables follow, so the three agree
    // once this call is done.
    w.store().Sjjrbjshib(teacher, d, p, course, room, g, c, 1);
    w.grids().Xsrbhjdyz(0, d, p, g, c, course, gOperationMode == u"人师" ? teacher : room);
    w.grids().Gsxs(0, d, p, adjust::guided::Orange, 0);
    m_session.setCellMark(0, d, p, CellMark::Discouraged);
    m_session.mUnsavedChange = QStringLiteral("1");
    // The test for a value other than 1 keeps a class from being counted twice when a period of an
    // already complete week is filled again.
    if (weekFull(g, c) && gClassScheduled.inBounds({ g, c }) && gClassScheduled(g, c) != 1) {
        gClassScheduled(g, c) = 1;
        ++gScheduledClassCount;
        w.boxes().showClassCounts();
    }
}

// Deletes what occupies the period of the chosen teacher or room after asking. A lesson of a class
// is removed everywhere and can be undone; other content is just cleared from this one timetable.
void KbGuidedPlacing::clearTeacherOrRoomPeriod(bool byTeacher, int fixed, int d, int p)
{
    auto& cells = byTeacher ? gTeacherTimetable : gRoomTimetable;
    if (!cells.inBounds({ 2, d, p, fixed }))
        return;
    const QString cell = cells(1, d, p, fixed);
    // A lesson begins with its course code and has a value above 9. A single character is not a
    // lesson, and for a room it is reported as an activity.
    const bool lesson = platform::Val(cell) > 9;
    // A unified lesson names no class: it is changed on the unified-lesson page, never here.
    if (lesson && cell.mid(3, 1) == u"9") {
        ShowInfo(QStringLiteral("该节是统一课，最好先在“全校排课条件”的“统一课”页修改统一课。"));
        return;
    }
    const int slot = std::max(0, m_session.mParkingSlot);
    QString reason
        = m_session.mSwapReasons.inBounds({ d, p, slot }) ? m_session.mSwapReasons(d, p, slot) : QString();
    // The cell holds course, grade, class and a last code: "0120103005" is course 12, grade 1,
    // class 3 and code 5. That last code is the room in a teacher's timetable and the teacher in a
    // room's. Without a lesson both values stay 0.
    const int grade = lesson ? platform::ValInt(cell.mid(3, 2)) : 0,
              cls = lesson ? platform::ValInt(cell.mid(5, 2)) : 0;
    const QString className
        = gClassNames.inBounds({ grade, cls }) ? platform::Trim(gClassNames(grade, cls)) : QString();
    // A period without a stored reason gets one here, with the leading marker that the question
    // below cuts off. It is also stored, so the next click on the period finds it.
    if (reason.isEmpty()) {
        if (lesson)
            reason = QStringLiteral("1") + className + DayPeriodText(d, p) + QStringLiteral("不空");
        else if (!byTeacher && cell.size() == 1)
            reason = QStringLiteral("1该节有活动");
        else
            reason = QStringLiteral("1") + DayPeriodText(d, p) + QStringLiteral("不空");
        if (m_session.mSwapReasons.inBounds({ d, p, slot }))
            m_session.mSwapReasons(d, p, slot) = reason;
    }
    if (!AskYesNo(reason.mid(1)
            + (byTeacher ? QStringLiteral("，删除已有的课吗？") : QStringLiteral("，删除吗？"))))
        return;
    if (lesson && gClassTimetable.inBounds({ 1, d, p, grade, cls })) {
        const int course = platform::ValInt(cell.left(3));
        const int other = platform::ValInt(cell.right(3));
        const int teacher = byTeacher ? fixed : other, room = byTeacher ? other : fixed;
        // Read before the removal, which changes the class cell, because the record needs the kind
        // to restore the lesson as it was.
        const QString classText = classCell(grade, cls, d, p);
        adjust::GuidedChange change;
        change.grade = grade;
        change.cls = cls;
        change.day = d;
        change.periods = { p };
        change.course = course;
        change.teacher = teacher;
        change.room = room;
        change.removal = true;
        change.kind = classText.size() >= 10 ? classText.at(9) : QChar(u'0');
        schedule::Scrs1jk(w.store(), grade, cls, d, p, course, teacher, room);
        offerUndo(change);
    } else {
        // Both layers are emptied, so that neither keeps content the other no longer has.
        cells(1, d, p, fixed).clear();
        cells(2, d, p, fixed).clear();
        w.grids().Xskmrs(0, d, p, QStringLiteral("  "));
        // A cleared block is no change the undo can name.
        m_session.mUnsavedChange = QStringLiteral("1");
        w.commands().Cxdkjz();
    }
    // The freed period needs a new verdict, and other periods may be affected too, so the placing
    // options are shown again for either kind of content.
    w.showPlacingOptions();
}
