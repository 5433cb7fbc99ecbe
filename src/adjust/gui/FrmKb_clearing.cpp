// The scheduling window's commands that delete lessons of the selected classes, clear lessons of the whole
// school, and lock and unlock lessons; the redraws after an erasure and the undo of a deletion.
#include "adjust/gui/FrmKb_clearing.h"
#include "adjust/gui/FrmKb_band.h"
#include "adjust/gui/FrmKb_classbox.h"
#include "adjust/gui/FrmKb_coursebox.h"
#include "adjust/gui/FrmKb_grids.h"
#include "adjust/gui/FrmKb_menu.h"
#include "adjust/gui/FrmKb_teacherbox.h"
#include "adjust/gui/KbHost.h"

#include "adjust/KbCells.h"
#include "adjust/KbClearing.h"
#include "adjust/KbLoad.h"
#include "core/Backups.h"
#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/ChecksSupport.h"
#include "schedule/ClassFinished.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

using namespace Module1;

namespace {

// Carries out the menu commands that erase, lock and unlock timetable cells, and keeps the grids
// on screen in step. A deletion for selected classes copies the class selection into members, asks
// its questions, takes the undo copy, writes a backup file and erases inside allOrNothing;
// finishDeletion then saves, reloads the window and offers the undo. Whole-school clearings take
// no undo copy: they rely on the backup file and refresh the window in place, except that clearing
// the full week removes the timetable file and ends the program. The answers on unified and locked
// lessons travel through the session, so they must be reset before each command that uses them.
// Locking changes one cell at a time and recolours it if its class is on display.
const QString kClearingLineEnd = QStringLiteral("\r\n");
// The paragraph on restoring the timetable file that the clearing questions end with.
const QString kRestoreParagraph = QStringLiteral("　　如果需要恢复原课表文件，请按“恢复”按钮再按提示操作，或"
                                                 "者退出《Kelvora》，在文件管理器中用“重命名”方法把备份"
                                                 "文件名中的“_”以及后面的日期和时间删掉。");

// A question whose Yes deletes lessons: No is the default, so that Enter deletes nothing.
bool askedYes(const QString& question)
{
    return AskYesNoDefaultNo(question);
}

// The part of the week a digit box chose: 0 ends silently, 1..3 a part, anything else -1 after the message.
int partFromDigitBox(const QString& prompt, const QString& title, const QString& preset)
{
    const int part = platform::ValInt(InputBox(prompt, title, preset));
    if (part == 0)
        return 0;
    // Callers give up on any result of 0 or less, so 0 and -1 differ only in whether the user has
    // seen a message: typing 4 shows it and returns -1, typing 0 returns without a word.
    if (part < 1 || part > 3) {
        ShowInfo(QStringLiteral("请输入符合要求的数字！"));
        return -1;
    }
    return part;
}

// Turns list box entries into numeric codes by reading the first three characters of each, so an
// entry starting "012" gives 12. The result has one code per entry in the order of the list.
std::vector<int> codesOfEntries(const QStringList& entries)
{
    std::vector<int> codes;
    for (const QString& e : entries)
        codes.push_back(platform::ValInt(e.left(3)));
    return codes;
}

// Every class of the school, grade by grade.
std::vector<schedule::checks::ClassRef> everyClassOfSchool()
{
    // Grades outside the bounds of gClassesPerGrade, or with no classes, add nothing. With two
    // classes in grade 1 and one in grade 2 the result is (1,1), (1,2), (2,1). The callers erase
    // while walking this finished list, so changes to the timetables cannot disturb the walk.
    std::vector<schedule::checks::ClassRef> out;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        if (gClassesPerGrade.inBounds({ g }) && gClassesPerGrade[g] > 0)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                out.push_back({ g, c });
    return out;
}

// Reads the label from row 2 of gDayLabels. A day outside the table gives an empty string, so the
// questions built from it lose the name but still appear.
QString dayLongName(int day)
{
    return gDayLabels.inBounds({ 2, day }) ? gDayLabels(2, day) : QString();
}

// The periods of a whole day and the last weekday of the cycle, whatever range the window shows.
int wholeDayPeriodsForDeletion()
{
    // With 5 morning, 4 afternoon and 2 evening periods this gives 11. Commands limited to regular
    // lessons use gRegularLastPeriod instead.
    return gMorningPeriods + gAfternoonPeriods + gEveningPeriods;
}

} // namespace

// ---- Dispatch
// -------------------------------------------------------------------------------------------------

void KbClearingCommands::connectClearingEntries()
{
    w.commands().setCommand(QStringLiteral("MnuScbjkb"), [this] { MnuScbjkb_Click(); });
    w.commands().setCommand(QStringLiteral("MnuScbjMtkb"), [this] { DeleteDayOfSelectedClasses(); });
    w.commands().setCommand(QStringLiteral("MnuScbjkbkc"), [this] { MnuScbjkbkc_Click(); });
    // The teacher entry and the room entry run the same handler, which tells them apart by
    // mDeleteScope in the session and not by the entry that was clicked. The scope must therefore
    // be set before the handler runs. The whole-school pair further down works the same way.
    w.commands().setCommand(QStringLiteral("MnuScbjkbjs"), [this] { DeleteTeacherOrRoomLessons(); });
    w.commands().setCommand(QStringLiteral("MnuScbjkbjshi"), [this] { DeleteTeacherOrRoomLessons(); });
    w.commands().setCommand(QStringLiteral("MnuScbjkbyjk"), [this] { MnuScbjkbyjk_Click(); });
    w.commands().setCommand(QStringLiteral("MnuScbjkbsywsdk"), [this] { MnuScbjkbsywsdk_Click(); });
    w.commands().setCommand(QStringLiteral("MnuQcqxkb"), [this] { MnuQcqxkb_Click(); });
    w.commands().setCommand(QStringLiteral("MnuQcqxkbkc"), [this] { MnuQcqxkbkc_Click(); });
    w.commands().setCommand(QStringLiteral("MnuQcqxkbjs"), [this] { MnuQcqxkbjs_Click(); });
    w.commands().setCommand(QStringLiteral("MnuQcqxkbjshi"), [this] { MnuQcqxkbjs_Click(); });
    w.commands().setCommand(QStringLiteral("MnuQcqxkbsywsdk"), [this] { MnuQcqxkbsywsdk_Click(); });
    for (const char* name : { "MnuSdbbbxk", "MnuSdbjkb", "MnuSdkckb", "MnuSdjskb", "MnuSdjshikb", "MnuSdbbzk",
             "MnuSdbbbk", "MnuSdbbzxx", "MnuJsbbbxk", "MnuJsbjkb", "MnuJskckb", "MnuJsjskb", "MnuJsjshikb",
             "MnuJsbbzk", "MnuJsbbbk", "MnuJsbbzxx" }) {
        // Each callback keeps its own copy of the entry name, because runLockCommand takes both
        // direction and scope from it: "MnuSdbjkb" splits into "MnuSd", which locks, and the scope
        // "bjkb". A new entry must keep this five-character prefix.
        const QString entry = QString::fromLatin1(name);
        w.commands().setCommand(entry, [this, entry] { runLockCommand(entry); });
    }
}

// ---- Undo
// ----------------------------------------------------------------------------------------------------------

namespace {

// The undo of a deletion offered on the reloaded window: mode "删除", "撤消删除" and button 17 "撤删".
void offerDeletionUndo(KbHost& w)
{
    w.session().mDeletionUndoOffered = 1;
    gOperationMode = QStringLiteral("删除");
    QAction* undo = w.commands().menuEntry(QStringLiteral("MnuCx"));
    // undoDeletion compares the entry's text with this very string before it restores anything, so
    // the two literals have to be changed together.
    undo->setText(QStringLiteral("撤消删除"));
    undo->setIconText(QStringLiteral("撤删"));
    undo->setToolTip(QStringLiteral("撤消删除操作"));
    w.commands().setEntryOn(undo, true);
    w.commands().hideSwapUndoEntries();
}

// Ends a deletion: saves, reloads the window from the saved file, offers the undo and shows the message.
void finishDeletion(KbHost& w, const QString& closingMessage, std::function<void(KbHost&)> afterReload = {})
{
    // The save must come before the reload, or the window would come back with the lessons that
    // were just erased.
    w.MnuBc_Click();
    w.session().mChangedWhileOpen = 1;
    // The callback owns the message and the follow-up step and works on the host it is handed, so
    // it does not depend on this function's locals still being alive when it runs.
    w.reloadThen([closingMessage, afterReload = std::move(afterReload)](KbHost& again) {
        // The undo is set up before the message appears, and the caller's own step runs last,
        // after the message box has been closed.
        offerDeletionUndo(again);
        if (!closingMessage.isEmpty())
            ShowInfo(closingMessage);
        if (afterReload)
            afterReload(again);
    });
}

} // namespace

// Puts back the timetables that Bfbjkb copied, then saves and reloads. It returns false and
// changes nothing unless the flag, the enabled menu entry, its text and a non-empty copy all agree
// that a deletion can be undone; the result thus tells the caller whether the click has been dealt
// with.
bool KbClearingCommands::undoDeletion()
{
    // Offered from a deletion's reload until another command switched the undo off.
    const QAction* undoEntry = w.commands().menuEntry(QStringLiteral("MnuCx"));
    if (m_session.mDeletionUndoOffered != 1 || !w.commands().entryOn(undoEntry)
        || undoEntry->text() != u"撤消删除" || m_session.mUndoClassTimetable.empty())
        return false;
    // Cleared before the restore, so that one deletion can be undone only once: a further call
    // fails the first test above.
    m_session.mDeletionUndoOffered = 0;
    adjust::PutBackUndoCopy(m_session);
    m_session.mConflictRecords.clear();
    // The restored timetable has to be saved before the reload, for the same reason as in
    // finishDeletion.
    w.MnuBc_Click();
    m_session.mChangedWhileOpen = 1;
    w.reloadThen([](KbHost&) { ShowInfo(QStringLiteral("已撤消删除操作。")); });
    return true;
}

// ---- The selected classes and the undo copy
// ---------------------------------------------------------------------

void KbClearingCommands::Csbxbjjh()
{
    // The selection arrives as one string with four digits per class, two for the grade and two
    // for the class. "01020312" has 8 characters and so holds 2 classes: grade 1 class 2 and grade
    // 3 class 12. The three members filled here feed the questions and forEachSelectedClass, so
    // this must run before either.
    mSelectedClassCodes = w.boxes().HBxbjdmjh();
    mSelectedClassCount = int(mSelectedClassCodes.size() / 4);
    QStringList names;
    for (int i = 0; i < mSelectedClassCount; ++i) {
        const int g = platform::ValInt(mSelectedClassCodes.mid(4 * i, 2));
        const int c = platform::ValInt(mSelectedClassCodes.mid(4 * i + 2, 2));
        // A class outside the name table adds an empty name, so the list still has one place for
        // each selected class.
        names << (gClassNames.inBounds({ g, c }) ? platform::TrimRight(gClassNames(g, c)) : QString());
    }
    mSelectedClassNames = names.join(QStringLiteral("、"));
}

// Takes the copy that undoDeletion puts back. It has to run before the first erasing call of a
// command, or the undo would restore a timetable that already has gaps.
void KbClearingCommands::Bfbjkb()
{
    adjust::TakeUndoCopy(m_session);
}

// ---- Redraws
// ------------------------------------------------------------------------------------------------------

namespace {

// True only when the class grid shows a class at all and it is this one. gridClass fills in grade
// and class, which count only if it returns true. The redraw methods use this test because erasing
// covers many classes while grid 0 holds one.
bool isClassShown(const KbHost& w, int nj, int bj)
{
    int grade = 0, cls = 0;
    return w.grids().gridClass(0, grade, cls) && grade == nj && cls == bj;
}

// Every grid's current cell back to the corner, the corners repainted with their present texts.
void repaintCorners(KbHost& w)
{
    for (int g = 0; g < w.session().mGridCount && g < KbGridArea::kGrids; ++g) {
        platform::TimetableGrid* grid = w.grids().grid(size_t(g));
        // A grid without rows or columns has no corner cell to select or read.
        if (grid->rows() < 1 || grid->cols() < 1)
            continue;
        grid->setRow(0);
        grid->setCol(0);
        const QString corner = grid->textMatrix(0, 0);
        if (g == 0)
            w.grids().Xsk00(0, adjust::colour::LightGreen, adjust::colour::White, corner);
        else
            w.grids().Xsk00(g, 0, adjust::colour::White, corner);
    }
    // After painting grids 0 to 2 of three the index is left at 3, so it does not name one of the
    // grids just painted.
    gCurrentGridIndex = w.session().mGridCount;
}

} // namespace

// Erases periods jc1 to jc2 of part x on the days up to xq2, first in the stored timetables and
// then on screen. The stored data changes for any class; only the redraw depends on the class
// being shown. The callers pass the session's answers as scktyk and scsdk, where 1 means that
// unified or locked lessons go too and 0 that they stay.
void KbClearingCommands::Scbjkb(int nj, int bj, int xq2, int jc1, int jc2, int x, int scktyk, int scsdk)
{
    adjust::Qkbsz(w.store(), nj, bj, xq2, jc1, jc2, x, scktyk, scsdk);
    if (!isClassShown(w, nj, bj))
        return;
    // During quick scheduling the cells and corners are left alone, but the title's tooltip is
    // still cleared below.
    if (m_session.mQuickScheduling == 0) {
        // The erased range may reach past the days the window shows, so the redraw stops at the
        // window's last weekday: with xq2 at 7 and gLastWeekday at 5, only days up to 5 are
        // blanked.
        for (int d = gFirstWeekday; d <= std::min(xq2, gLastWeekday); ++d)
            adjust::BlankFreedCells(w.timetableView(), m_session, nj, bj, d, jc1, jc2, x);
        repaintCorners(w);
    }
    w.grids().title(0)->setToolTip(QString());
}

// The one-day form of Scbjkb: xq is the single day to erase, not the end of a range, so the redraw
// needs neither a loop nor a limit.
void KbClearingCommands::Scbjmtkb(int nj, int bj, int xq, int jc1, int jc2, int x, int scktyk, int scsdk)
{
    adjust::Qmtkbsz(w.store(), nj, bj, xq, jc1, jc2, x, scktyk, scsdk);
    if (!isClassShown(w, nj, bj))
        return;
    if (m_session.mQuickScheduling == 0) {
        adjust::BlankFreedCells(w.timetableView(), m_session, nj, bj, xq, jc1, jc2, x);
        repaintCorners(w);
    }
    w.grids().title(0)->setToolTip(QString());
}

// Only redraws; the course must already have been erased from the store. The course argument is
// unused, because the whole visible week is gone through and the course may have stood anywhere in
// it.
void KbClearingCommands::Scbjkbkcxs(int nj, int bj, int)
{
    // While the whole school is being cleared, a class that is not on display also gets past this
    // test, but the next condition then keeps its cells out of the grid and only the tooltip is
    // cleared.
    if (!isClassShown(w, nj, bj) && gOperationMode != u"清除")
        return;
    if (m_session.mQuickScheduling == 0 && isClassShown(w, nj, bj)) {
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            adjust::BlankFreedCells(w.timetableView(), m_session, nj, bj, d, 1, gPeriodsPerDay);
        repaintCorners(w);
    }
    w.grids().title(0)->setToolTip(QString());
}

// The redraw that follows the erasing of a teacher's or room's lessons. Neither the code nor the
// scope is used: those lessons can lie in any period, so each visible day is checked from period 1
// to the last.
void KbClearingCommands::Scbjkbjsxs(int nj, int bj, int, const QString&)
{
    if (!isClassShown(w, nj, bj))
        return;
    if (m_session.mQuickScheduling == 0) {
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            adjust::BlankFreedCells(w.timetableView(), m_session, nj, bj, d, 1, gPeriodsPerDay);
        repaintCorners(w);
    }
    w.grids().title(0)->setToolTip(QString());
}

// Redraws a single cell after its lesson has been erased, which is why jc is passed as both the
// first and the last period.
void KbClearingCommands::Scbjkbyjkxs(int nj, int bj, int xq, int jc)
{
    // Only the class shown is in the class grid; the teacher grids show every class.
    if (isClassShown(w, nj, bj))
        adjust::BlankFreedCells(w.timetableView(), m_session, nj, bj, xq, jc, jc);
}

void KbClearingCommands::Scbjkbmtxs(int nj, int bj, int xq)
{
    if (isClassShown(w, nj, bj))
        adjust::BlankFreedCells(w.timetableView(), m_session, nj, bj, xq, 1, gPeriodsPerDay);
}

// Redraws a class over the visible week by calling the one-day redraw for each weekday. The second
// loop runs whether or not the class is on display, and makes each grid that has a title visible
// again.
void KbClearingCommands::Scbjkbxs(int nj, int bj)
{
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        Scbjkbmtxs(nj, bj, d);
    for (int g = 0; g < m_session.mGridCount && g < KbGridArea::kGrids; ++g)
        if (!w.grids().title(size_t(g))->text().isEmpty())
            w.grids().grid(size_t(g))->setVisible(true);
}

// ---- Deleting lessons of the selected classes
// --------------------------------------------------------------------

namespace {

// The start shared by the deletion commands: the undo off, both choices at keep, the long-term layer only.
bool startDeletionCommand(KbHost& w)
{
    // The earlier undo is given up at once, even if this command is then refused or abandoned,
    // because undoDeletion needs the flag that is cleared here.
    w.commands().Cxdkjz();
    w.session().mDeletionUndoOffered = 0;
    // 0 means keep and 1 means delete as well. Without this reset, an answer given in an earlier
    // command would carry over into one that does not ask the question.
    w.session().mDeleteUnifiedToo = 0;
    w.session().mDeleteLockedToo = 0;
    if (w.boxes().layerBoxIndex() > 0) {
        ShowError(QStringLiteral("只能删除长期课表！"));
        return false;
    }
    return true;
}

// Must come before Csbxbjjh is relied on: with an empty selection the class count is 0, the
// class-list question is skipped and the erasing loop would do nothing, yet the command would
// report success.
bool classesSelectedOrRefuse(KbHost& w)
{
    if (!w.boxes().HBxbjdmjh().isEmpty())
        return true;
    ShowError(QStringLiteral("请在班级框中选择一个或多个班级！"));
    return false;
}

// The class-list question of the whole and one-day commands (several classes only).
bool classListAccepted(const KbClearingCommands& c)
{
    if (c.mSelectedClassCount <= 1)
        return true;
    return askedYes(QStringLiteral("　　需要选择以下") + NumberText(c.mSelectedClassCount)
        + QStringLiteral("个班级的课表吗？") + kClearingLineEnd + QStringLiteral("　　被选班级是：")
        + c.mSelectedClassNames);
}

// Calls f with the grade and class of each selected class, in the order of the selection. It reads
// the codes stored by Csbxbjjh, not the list box, so the classes erased are the ones named in the
// questions. For the second class, i is 1 and the digits come from positions 4 to 5 and 6 to 7.
template <class F> void forEachSelectedClass(const KbClearingCommands& c, F f)
{
    for (int i = 0; i < c.mSelectedClassCount; ++i)
        f(platform::ValInt(c.mSelectedClassCodes.mid(4 * i, 2)),
            platform::ValInt(c.mSelectedClassCodes.mid(4 * i + 2, 2)));
}

// True when a selected class holds a locked lesson of part x on the long-term layer in the days and periods.
bool lockedLessonAmongSelected(const KbClearingCommands& c, int firstDay, int lastDay, int lastPeriod, int x)
{
    // The flag is part of both loop conditions, so the search stops at the first locked lesson and
    // no later cell can set it back to false; for the remaining classes the loops end before their
    // first step.
    bool found = false;
    forEachSelectedClass(c, [&](int g, int cls) {
        for (int d = firstDay; d <= lastDay && !found; ++d)
            for (int p = 1; p <= lastPeriod && !found; ++p) {
                // The part test matters because the ranges for make-up lessons cover the whole
                // week, regular periods included.
                if (!adjust::InWeekPart(d, p, x) || !gClassTimetable.inBounds({ 1, d, p, g, cls }))
                    continue;
                const ClassCell cell = ParseClassCell(gClassTimetable(1, d, p, g, cls));
                found = cell.isLocked();
            }
    });
    return found;
}

// The questions ask whether to keep the lessons, so it is No that sets a flag to 1. That is why
// AskYesNo is used here: askedYes would make No, the answer that deletes more, the default. An
// empty question or a false askLocked skips its step and leaves the flag at keep.
void askUnifiedAndLocked(KbHost& w, const QString& unifiedQuestion, bool askLocked)
{
    if (!unifiedQuestion.isEmpty()) {
        if (!AskYesNo(unifiedQuestion))
            w.session().mDeleteUnifiedToo = 1;
    }
    if (askLocked) {
        if (!AskYesNo(QStringLiteral("保留被选班的锁定课吗?")))
            w.session().mDeleteLockedToo = 1;
    }
}

// The dated backup before a deletion; false when it failed and the user would not go on.
bool backedUpBeforeDeletion(const QString& label)
{
    return ConfirmAfterBackup(BackupDataFile(gTimetablePath, label));
}

// Runs the erasing step; a failure half-way puts the timetables back as they stood and is passed on.
template <class F> void allOrNothing(schedule::SchedulingSession& s, F erase)
{
    const adjust::TimetableSnapshot before(s);
    try {
        erase();
    } catch (...) {
        before.restore(s);
        // Passing the failure on also skips the caller's save and success message, so a
        // half-finished erasure is not written to the file.
        throw;
    }
}

} // namespace

// Deletes the timetable of the selected classes, either whole or only its regular or make-up part.
// afterReload lets a caller continue on the reloaded window; it runs only if the deletion went
// through.
void KbClearingCommands::MnuScbjkb_Click(std::function<void(KbHost&)> afterReload)
{
    if (!startDeletionCommand(w) || !classesSelectedOrRefuse(w))
        return;
    // From here on each early return has to go through abandon, or the class grid would stay
    // disabled.
    w.grids().grid(0)->setEnabled(false);
    const auto abandon = [this] { w.grids().grid(0)->setEnabled(true); };
    Csbxbjjh();
    if (!classListAccepted(*this))
        return abandon();
    // The parts are 1 for the whole week, 2 for regular lessons and 3 for make-up lessons. If
    // make-up lessons are not kept apart there is nothing to choose, so the part stays 1 and a
    // plain question takes the place of the digit box.
    int part = 1;
    if (gMakeUpSeparate != 0) {
        part = partFromDigitBox(QStringLiteral("　　如果要删除被选班级的全周课表，请输入数字1；")
                + kClearingLineEnd + QStringLiteral("　　如果要删除被选班级的正课课表，请输入数字2；")
                + kClearingLineEnd + QStringLiteral("　　如果要删除被选班级的补课课表，请输入数字3。"),
            QStringLiteral("请回答"), QStringLiteral("1"));
        if (part <= 0)
            return abandon();
    } else if (!askedYes(QStringLiteral("要删除被选班级的课表吗？"))) {
        return abandon();
    }
    const QString word = adjust::WeekPartWord(part);
    if (!askedYes(QStringLiteral("被选班级的") + word + QStringLiteral("课表将被删除，一定要删除被选班级的")
            + word + QStringLiteral("课表吗?")))
        return abandon();
    gOperationMode = QStringLiteral("删除");
    Bfbjkb();
    // Regular lessons have their own last day and period. The whole week and the make-up part both
    // use the full range, and the part number passed along then selects the cells. If regular
    // lessons end on day 5, part 2 stops there while part 3 goes on to the last weekday of the
    // cycle.
    const int lastDay = part == adjust::kPartRegular ? gRegularLastWeekday
                                                     : schedule::checks::wholeWeekLastWeekday(m_session);
    const int lastPeriod = part == adjust::kPartRegular ? gRegularLastPeriod : wholeDayPeriodsForDeletion();
    // Each question appears only when it can matter: the first if there are unified lessons at
    // all, the second if a locked lesson lies within the days, periods and part about to be
    // erased.
    askUnifiedAndLocked(w,
        gUnifiedLessonCount > 0 ? QStringLiteral("保留被选班级课表的统一课吗?") : QString(),
        lockedLessonAmongSelected(*this, gFirstWeekday, lastDay, lastPeriod, part));
    if (!backedUpBeforeDeletion(QStringLiteral("删除被选班级课表前自动")))
        return abandon();
    allOrNothing(m_session, [&] {
        forEachSelectedClass(*this, [&](int g, int c) {
            // The store is changed first, since the redraw after it blanks the cells that have
            // become free. UnscheduleClass is called for each class, also when the user chose to
            // keep unified or locked lessons.
            Scbjkb(
                g, c, lastDay, 1, lastPeriod, part, m_session.mDeleteUnifiedToo, m_session.mDeleteLockedToo);
            Scbjkbxs(g, c);
            adjust::UnscheduleClass(g, c);
        });
    });
    finishDeletion(w, QStringLiteral("删除课表操作已完成。"), std::move(afterReload));
}

// Deletes one weekday for the selected classes. It follows the same steps as the whole-timetable
// deletion, with the day asked for first and then, if make-up lessons are kept apart, the part of
// that day.
void KbClearingCommands::DeleteDayOfSelectedClasses()
{
    if (!startDeletionCommand(w) || !classesSelectedOrRefuse(w))
        return;
    w.grids().grid(0)->setEnabled(false);
    const auto abandon = [this] { w.grids().grid(0)->setEnabled(true); };
    Csbxbjjh();
    if (!classListAccepted(*this))
        return abandon();
    QString prompt = QStringLiteral("　　要删除被选班级的星期几（1~") + NumberText(gLastWeekday)
        + QStringLiteral("）的课？");
    // In a seven-day week 7 stands for Sunday. In a longer cycle 7 is the Sunday of the odd week,
    // so the prompt also spells out the label and number of the cycle's last day, for example 14.
    if (gDaysPerWeek == 7)
        prompt += QStringLiteral("如果是星期日请输入7，");
    else if (gDaysPerWeek > 7)
        prompt += QStringLiteral("如果是单周日请输入7，") + dayLongName(gLastWeekday)
            + QStringLiteral("请输入") + NumberText(gLastWeekday) + QStringLiteral("。");
    int day = 0;
    for (;;) {
        day = platform::ValInt(InputBox(prompt, QStringLiteral("请回答"), QStringLiteral("1")));
        // Tested before the range, so that 0 leaves the command instead of counting as a wrong
        // day. Other numbers out of range bring the box back: with a last weekday of 5, entering 6
        // shows the error and asks again.
        if (day == 0)
            return abandon();
        if (day >= gFirstWeekday && day <= gLastWeekday)
            break;
        ShowError(QStringLiteral("输入的星期不在允许的星期范围内，请重新输入。"));
    }
    const QString dayName = dayLongName(day);
    int part = 1;
    if (gMakeUpSeparate != 0) {
        part = partFromDigitBox(QStringLiteral("　　如果要删除被选班级的") + dayName
                + QStringLiteral("的全天的课，请输入数字1；") + kClearingLineEnd
                + QStringLiteral("　　如果要删除被选班级的") + dayName
                + QStringLiteral("的正课课表，请输入数字2；") + kClearingLineEnd
                + QStringLiteral("　　如果要删除被选班级的") + dayName
                + QStringLiteral("的补课课表，请输入数字3。"),
            QStringLiteral("请回答"), QStringLiteral("1"));
        if (part <= 0)
            return abandon();
    } else if (!askedYes(QStringLiteral("要删除被选班级的") + dayName + QStringLiteral("的课吗？"))) {
        return abandon();
    }
    const QString word = adjust::WeekPartWord(part);
    if (!askedYes(QStringLiteral("　　被选班级的") + dayName + word
            + QStringLiteral("课表将被删除，一定要删除被选班级的") + dayName + word
            + QStringLiteral("课表吗?")))
        return abandon();
    gOperationMode = QStringLiteral("删除");
    Bfbjkb();
    const int lastPeriod = part == adjust::kPartRegular ? gRegularLastPeriod : wholeDayPeriodsForDeletion();
    // The search for locked lessons gets the chosen day as both first and last day, so a locked
    // lesson on another day does not bring up the question.
    askUnifiedAndLocked(w,
        gUnifiedLessonCount > 0
            ? QStringLiteral("保留被选班级课表的") + dayName + QStringLiteral("的统一课吗?")
            : QString(),
        lockedLessonAmongSelected(*this, day, day, lastPeriod, part));
    if (!backedUpBeforeDeletion(QStringLiteral("删除被选班级课表前自动")))
        return abandon();
    allOrNothing(m_session, [&] {
        forEachSelectedClass(*this, [&](int g, int c) {
            Scbjmtkb(g, c, day, 1, lastPeriod, part, m_session.mDeleteUnifiedToo, m_session.mDeleteLockedToo);
            Scbjkbmtxs(g, c, day);
            adjust::UnscheduleClass(g, c);
        });
    });
    finishDeletion(w, QStringLiteral("　　删除课表操作已完成。"));
}

// Deletes one course from the whole week of the selected classes. It asks nothing about unified or
// locked lessons, so both flags keep the 0 set at the start, and it does not call UnscheduleClass,
// because the other courses of the class remain.
void KbClearingCommands::MnuScbjkbkc_Click()
{
    if (!startDeletionCommand(w) || !classesSelectedOrRefuse(w))
        return;
    const int course = w.courseBox().HKch();
    // Whether a course is chosen is decided by the text of the current item, not by the code read
    // above.
    if (w.boxes().currentItemText(schedule::ListBox::LstKc).isEmpty()) {
        ShowError(QStringLiteral("请在课程框中选择一个课程！"));
        return;
    }
    w.grids().grid(0)->setEnabled(false);
    const auto abandon = [this] { w.grids().grid(0)->setEnabled(true); };
    Csbxbjjh();
    const QString name
        = gCourseNames.inBounds({ course }) ? platform::TrimRight(gCourseNames[course]) : QString();
    if (!askedYes(QStringLiteral("要删除被选班级的全周课表中的") + name + QStringLiteral("吗？"))
        || !askedYes(QStringLiteral("　　被选班级全周课表中的") + name
            + QStringLiteral("将被删除，一定要删除被选班级课表中的") + name + QStringLiteral("吗?")))
        return abandon();
    gOperationMode = QStringLiteral("删除");
    Bfbjkb();
    if (!backedUpBeforeDeletion(QStringLiteral("删除班级课表被选班级的全周课表前自动")))
        return abandon();
    allOrNothing(m_session, [&] {
        forEachSelectedClass(*this, [&](int g, int c) {
            adjust::Qkbszkc(w.store(), g, c, course);
            Scbjkbkcxs(g, c, course);
        });
    });
    // Set before finishDeletion, whose first step is the save.
    m_session.mUnsavedChange = QStringLiteral("1");
    finishDeletion(w, QString());
}

// Deletes the lessons of the chosen teachers or rooms from the selected classes only. A scope
// other than "教室" counts as teachers, so an unset scope does too.
void KbClearingCommands::DeleteTeacherOrRoomLessons()
{
    if (!startDeletionCommand(w) || !classesSelectedOrRefuse(w))
        return;
    const QString scope = m_session.mDeleteScope == u"教室" ? QStringLiteral("教室") : QStringLiteral("教师");
    const QStringList entries = w.teacherBox().selectedEntries(scope == u"教室");
    if (entries.isEmpty()) {
        ShowError(QStringLiteral("请在") + scope + QStringLiteral("框中选择一个或多个") + scope
            + QStringLiteral("！"));
        return;
    }
    w.grids().grid(0)->setEnabled(false);
    const auto abandon = [this] { w.grids().grid(0)->setEnabled(true); };
    Csbxbjjh();
    const std::vector<int> codes = codesOfEntries(entries);
    mSelectedTargetCodes.clear();
    QStringList labels;
    for (const QString& e : entries) {
        // The codes are joined without a separator, three characters each: "012" and "045" become
        // "012045". The label for the question takes seven characters, which is the code and up to
        // four characters of the name.
        mSelectedTargetCodes += e.left(3);
        labels << e.left(7);
    }
    mSelectedTargetLabels = labels.join(QStringLiteral("、"));
    mSelectedTargetCount = int(entries.size());
    if (!askedYes(QStringLiteral("　　需要选择以下") + NumberText(mSelectedClassCount)
            + QStringLiteral("个班级的") + NumberText(mSelectedTargetCount) + QStringLiteral("个") + scope
            + QStringLiteral("的课表吗？") + kClearingLineEnd + QStringLiteral("　　被选班级是：")
            + mSelectedClassNames + kClearingLineEnd + QStringLiteral("　　被选") + scope
            + QStringLiteral("是：") + mSelectedTargetLabels)
        || !askedYes(QStringLiteral("　　被选班级的被选") + scope
            + QStringLiteral("的课将被删除，一定要删除这些课吗?")))
        return abandon();
    gOperationMode = QStringLiteral("删除");
    Bfbjkb();
    // The unified question is asked here whatever gUnifiedLessonCount says. Locked lessons are not
    // asked about, so their flag stays at keep.
    askUnifiedAndLocked(w, QStringLiteral("保留被选班级的统一课吗?"), false);
    // Every selected teacher is checked before anything is deleted.
    if (scope == u"教师") {
        // One refusal stops the whole command, including the teachers who could have been deleted.
        // Rooms skip this check.
        const QString refusal = adjust::JointTeachingRefusal(codes);
        if (!refusal.isEmpty()) {
            ShowInfo(refusal);
            return abandon();
        }
    }
    if (!backedUpBeforeDeletion(QStringLiteral("删除班级课表中某教师（教室）的课前自动")))
        return abandon();
    allOrNothing(m_session, [&] {
        forEachSelectedClass(*this, [&](int g, int c) {
            for (const int code : codes) {
                adjust::Qkbszjs(w.store(), g, c, code, scope);
                Scbjkbjsxs(g, c, code, scope);
            }
        });
    });
    m_session.mUnsavedChange = QStringLiteral("1");
    finishDeletion(w, QString());
}

// Deletes the lesson at the class grid's current cell. The cell only supplies the day and period:
// the same slot is erased in each selected class, whether the grid shows that class or not. The
// grid is not disabled here, so the early returns need no cleanup.
void KbClearingCommands::MnuScbjkbyjk_Click()
{
    if (!startDeletionCommand(w))
        return;
    if (w.boxes().HBxbjdmjh().isEmpty()) {
        ShowInfo(QStringLiteral("请在班级框中选择一个班级！"));
        return;
    }
    const platform::TimetableGrid* grid = w.grids().grid(0);
    const int row = grid->row(), col = grid->col();
    // With orientation 1 the days run down the rows and the periods along the columns; otherwise
    // it is the other way round. Row or column 1 stands for gFirstWeekday, so with a first weekday
    // of 1, row 3 is day 3.
    const int day = (gTimetableOrientation == 1 ? row : col) + gFirstWeekday - 1;
    const int period = gTimetableOrientation == 1 ? col : row;
    // Row 0 and column 0 hold the headings, so a current cell there means that no lesson has been
    // chosen.
    if (row < 1 || col < 1 || day > gLastWeekday || period > gPeriodsPerDay) {
        ShowInfo(QStringLiteral("要先在班级课表上选择一节课，再按“删除”按钮。"));
        return;
    }
    Csbxbjjh();
    QString periodName = QStringLiteral("第") + NumberText(period) + QStringLiteral("节");
    // When the first period is early study, the numbered lessons start one period later: period 1
    // is named "早自习" and period 3 is named "第2节". Only the wording changes; the erasing below uses
    // the real period.
    if (gEarlyStudyFirstPeriod == 1)
        periodName = period == 1 ? QStringLiteral("早自习")
                                 : QStringLiteral("第") + NumberText(period - 1) + QStringLiteral("节");
    if (!askedYes(QStringLiteral("要删除被选班级课表中的") + dayLongName(day) + periodName
            + QStringLiteral("的课吗？")))
        return;
    gOperationMode = QStringLiteral("删除");
    Bfbjkb();
    if (!backedUpBeforeDeletion(QStringLiteral("删除班级课表的某一节课前自动")))
        return;
    allOrNothing(m_session, [&] {
        forEachSelectedClass(*this, [&](int g, int c) {
            adjust::Qkbszyjk(w.store(), g, c, day, period);
            Scbjkbyjkxs(g, c, day, period);
        });
    });
    m_session.mUnsavedChange = QStringLiteral("1");
    finishDeletion(w, QString());
}

// Deletes the unlocked lessons of the selected classes in the chosen part of the week. Qkbszwsdk
// receives the part itself, so no last day or period is worked out here as in the other commands.
void KbClearingCommands::MnuScbjkbsywsdk_Click()
{
    if (!startDeletionCommand(w) || !classesSelectedOrRefuse(w))
        return;
    w.grids().grid(0)->setEnabled(false);
    const auto abandon = [this] { w.grids().grid(0)->setEnabled(true); };
    Csbxbjjh();
    int part = 1;
    if (gMakeUpSeparate != 0) {
        part = partFromDigitBox(QStringLiteral("　　如果要删除被选班级全周课表中所有未锁定课，请输入数字1；")
                + kClearingLineEnd
                + QStringLiteral("　　如果要删除被选班级正课课表中所有未锁定课，请输入数字2；")
                + kClearingLineEnd
                + QStringLiteral("　　如果要删除被选班级补课课表中所有未锁定课，请输入数字3。"),
            QString(), QString());
        if (part <= 0)
            return abandon();
    } else if (!askedYes(
                   QStringLiteral("　　在课表中锁定课用红色字表示。要删除被选班级课表中所有未锁定课吗？"))) {
        return abandon();
    }
    const QString word = adjust::WeekPartWord(part);
    if (!askedYes(QStringLiteral("　　被选班级") + word
            + QStringLiteral("课表中所有未锁定课将被删除，一定要删除被选班级级") + word
            + QStringLiteral("课表中所有未锁定课吗?")))
        return abandon();
    gOperationMode = QStringLiteral("删除");
    Bfbjkb();
    // Only unified lessons are asked about, since leaving the locked ones in place is the point of
    // this command.
    askUnifiedAndLocked(
        w, gUnifiedLessonCount > 0 ? QStringLiteral("保留被选班级的统一课吗?") : QString(), false);
    if (!backedUpBeforeDeletion(QStringLiteral("删除班级课表所有未锁定课前自动")))
        return abandon();
    allOrNothing(m_session, [&] {
        forEachSelectedClass(*this, [&](int g, int c) {
            adjust::Qkbszwsdk(w.store(), g, c, part);
            Scbjkbxs(g, c);
            adjust::UnscheduleClass(g, c);
        });
    });
    finishDeletion(w, QString());
}

// ---- Clearing the whole school
// --------------------------------------------------------------------------------

namespace {

// The start of a clearing: the dated backup, the long-term layer shown, the class grid off, mode "清除".
// The backup's result decides whether the report may speak of it.
bool startClearing(KbHost& w, const QString& label, bool& backedUp)
{
    const BackupResult backup = BackupDataFile(gTimetablePath, label);
    backedUp = backup.ok;
    // The user may choose to go on after a failed backup, so this function can return true with
    // backedUp false. The closing report depends on that difference.
    if (!ConfirmAfterBackup(backup))
        return false;
    // The list box handler is called explicitly after the choice is changed, so that the window
    // works on the long-term layer before anything is erased.
    if (w.boxes().layerBoxIndex() == 1) {
        w.boxes().chooseLongTermLayer();
        w.LstCqls_Click();
    }
    // The grid stays disabled until refreshAfterClearing turns it on again, so a successful start
    // has to be followed by that call.
    w.grids().grid(0)->setEnabled(false);
    gOperationMode = QStringLiteral("清除");
    return true;
}

// The refresh after a clearing, then the report (the backup named only when backup and save worked).
void refreshAfterClearing(KbHost& w, bool backedUp, const QString& report)
{
    w.classBox().chooseScheduled(false);
    w.classBox().OptWp_Click();
    w.classBox().Xzsb();
    w.MnuCb_Click();
    // Shows the class chosen in the list again with its remaining lessons. The item begins with
    // two digits for the grade and two for the class: "0203" gives grade 2, class 3. With no
    // current item the step is skipped.
    if (const QString item = w.boxes().currentItemText(schedule::ListBox::LstBj); !item.isEmpty()) {
        int g = platform::ValInt(item.left(2)), c = platform::ValInt(item.mid(2, 2));
        w.boxes().Cbxskc(g, c);
    }
    w.teacherBox().clearCurrentTeacher();
    w.grids().Qbrbbtdsbb();
    const bool saved = schedule::saveTimetableWholeWeek(w.session());
    w.grids().grid(0)->setEnabled(true);
    // Moves the current cell onto the heading of the day axis. Commands that act on the current
    // lesson refuse row 0 and column 0, so the user has to pick a cell afresh after a clearing.
    if (gTimetableOrientation == 1)
        w.grids().grid(0)->setRow(0);
    else
        w.grids().grid(0)->setCol(0);
    w.boxes().Xsywpbjs();
    w.commands().Jprpyx();
    w.session().mChangedWhileOpen = 1;
    ShowInfo(backedUp && saved ? report + QStringLiteral("，同时保存了课表文件的备份文件。")
                               : report + QStringLiteral("。"));
}

// True when the copy exists and has the file's size.
bool backupChecked(const BackupResult& backup, const QString& source)
{
    // Only existence and size are compared, not the contents. The check comes before the timetable
    // file is removed, when the copy is about to become the only one left.
    if (!backup.ok || backup.backupPath.isEmpty())
        return false;
    const QFileInfo copy(backup.backupPath), timetableFile(source);
    return copy.exists() && copy.size() == timetableFile.size();
}

} // namespace

void KbClearingCommands::MnuQcqxkb_Click()
{
    // Works in two quite different ways. For the whole week it deletes the timetable file and ends
    // the program; for the regular or make-up part alone it erases cells class by class and the
    // window stays open.
    if (!askedYes(QStringLiteral("　　本功能不是删除某一班级的课表，而是彻底删除课表文件（不是进“回收站”！）"
                                 "，清除全校所有班级的课表！"
                                 "确实要清除所有班级的课表吗？")))
        return;
    int mode = 1;
    if (gMakeUpSeparate != 0) {
        mode = platform::ValInt(InputBox(QStringLiteral("如果要清除所有班级的全周课表，请输入数字1；")
                + kClearingLineEnd + QStringLiteral("如果要清除所有班级的正课课表，请输入数字2；")
                + kClearingLineEnd + QStringLiteral("如果要清除所有班级的补课课表，请输入数字3。")
                + kClearingLineEnd + QStringLiteral("如果要取消本操作，请输入数字0。"),
            QStringLiteral("请回答"), QStringLiteral("1")));
        if (mode == 0)
            return;
        gOperationMode = QStringLiteral("清除");
        if (mode < 1 || mode > 3) {
            ShowInfo(QStringLiteral("请输入符合要求的数字！"));
            return;
        }
    } else if (!askedYes(QStringLiteral("再问一次：要清除所有班级的课表吗？"))) {
        return;
    }
    // Needed only for parts 2 and 3, because the whole-week branch returns before the word is
    // used.
    const QString word = gMakeUpSeparate != 0 ? adjust::WeekPartWord(mode) : QString();
    // Each whole-school command decides on locked and unified lessons itself: both are kept here.
    m_session.mDeleteUnifiedToo = 0;
    m_session.mDeleteLockedToo = 0;
    if (mode == 1) {
        if (!askedYes(QStringLiteral("　　系统将建立课表文件的备份文件，然后删除课表文件“") + gTimetablePath
                + QStringLiteral("”，所有班级的全周课表将被清除，同时结束“Kelvora”的运行。")
                + kClearingLineEnd
                + QStringLiteral("　　如果需要恢复原课表文件，请按“恢复”按钮再按提示操作，或者在文件管理器中"
                                 "用“重命名”方法把备份文件名中的"
                                 "“_”以及后面的日期和时间删掉。")
                + kClearingLineEnd + QStringLiteral("　　确定要清除全校课表吗？")))
            return;
        // This check comes after the last confirmation but before anything is saved, copied or
        // removed, so a refusal leaves the file as it was.
        if (gUsagePasswordState != 2) {
            ShowInfo(QStringLiteral("因为您没有正确输入使用密码，所以不能清除课表文件。"));
            return;
        }
        // Runs ahead of the backup, so that anything it writes to the timetable file is also in
        // the copy.
        schedule::forceUnforcedSave(m_session);
        // If there is no timetable file, there is nothing to copy or remove and the program simply
        // ends.
        if (QFile::exists(gTimetablePath)) {
            const BackupResult backup
                = BackupDataFile(gTimetablePath, QStringLiteral("清除所有全周课表前自动"));
            // Stricter than in the other commands: the user cannot choose to go on without a
            // backup, because the next step removes the file itself.
            if (!backupChecked(backup, gTimetablePath)) {
                ShowError(QStringLiteral("　　没有能建立课表文件“") + gTimetablePath
                    + QStringLiteral("”的备份文件，所以没有清除课表。")
                    + (backup.errorText.isEmpty() ? QString() : kClearingLineEnd + backup.errorText));
                return;
            }
            if (!QFile::remove(gTimetablePath)) {
                ShowError(QStringLiteral("　　不能删除课表文件“") + gTimetablePath
                    + QStringLiteral("”，所以没有清除课表。"));
                return;
            }
        }
        // The program ends without writing the timetable back: the unload must not save it again.
        gOperationMode = QStringLiteral("还原");
        windows::endProgramNow();
        return;
    }
    const int lastPeriod
        = mode == adjust::kPartRegular ? gRegularLastPeriod : schedule::checks::wholeDayPeriods(m_session);
    const int lastDay = mode == adjust::kPartRegular ? gRegularLastWeekday
                                                     : schedule::checks::wholeWeekLastWeekday(m_session);
    const QString label = QStringLiteral("清除所有班级的正课或补课表课前自动");
    // An example name for the question only, with a placeholder where the date and time will
    // stand. For a timetable file "a.txt" it begins with "a_".
    const QString backupName = QFileInfo(gTimetablePath).completeBaseName()
        + QStringLiteral("_（日期和时间）") + label + QStringLiteral("备份.txt");
    if (!askedYes(QStringLiteral("　　系统将建立课表文件“") + gTimetablePath + QStringLiteral("”的备份文件“")
            + backupName + QStringLiteral("”，然后所有班级的") + word
            + QStringLiteral("课表将被删除，统一课保留，一定要删除所有班级的") + word
            + QStringLiteral("课表吗?"))) {
        w.MnuBc_Click();
        return;
    }
    const BackupResult backup = BackupDataFile(gTimetablePath, label);
    if (!ConfirmAfterBackup(backup))
        return;
    allOrNothing(m_session, [&] {
        for (const auto& [g, c] : everyClassOfSchool()) {
            // Unified lessons are kept by the fixed 0 and locked ones by the flag reset above.
            // Each class then loses its scheduled mark, even if such lessons remain in it.
            Scbjkb(g, c, lastDay, 1, lastPeriod, mode, 0, m_session.mDeleteLockedToo);
            if (gClassScheduled.inBounds({ g, c }))
                gClassScheduled(g, c) = 0;
        }
    });
    // Reset after the loop, so a failure that allOrNothing passes on leaves the count unchanged;
    // after a success it agrees with the marks that were all set to 0.
    gScheduledClassCount = 0;
    w.grids().Qbkbyc();
    w.classBox().Xgypwp();
    const bool saved = schedule::saveTimetableWholeWeek(m_session);
    m_session.mChangedWhileOpen = 1;
    w.boxes().Xsywpbjs();
    // The backup is mentioned only when both the copy and the save worked; otherwise the report
    // speaks of the clearing alone.
    ShowInfo(QStringLiteral("已清除了所有班级的") + word
        + (backup.ok && saved ? QStringLiteral("课表，同时保存了课表文件的备份文件。")
                              : QStringLiteral("课表。")));
}

void KbClearingCommands::MnuQcqxkbkc_Click()
{
    if (w.boxes().currentItemText(schedule::ListBox::LstKc).isEmpty()) {
        ShowError(QStringLiteral("请在课程框中选择一个课程！"));
        return;
    }
    const int course = w.courseBox().HKch();
    const QString name
        = gCourseNames.inBounds({ course }) ? platform::TrimRight(gCourseNames[course]) : QString();
    // The three questions are chained, so the first No ends the command before the backup is made
    // or any state is changed.
    if (!askedYes(QStringLiteral("　　本功能不是删除某一班级课表中的") + name
            + QStringLiteral("，而是清除全校所有班级课表中的") + name
            + QStringLiteral("！确实要清除所有班级课表中的") + name + QStringLiteral("吗？"))
        || !askedYes(QStringLiteral("再问一次：要清除所有班级课表中的") + name + QStringLiteral("吗？"))
        || !askedYes(QStringLiteral("　　清除需要较长的时间，请稍候，完成清除时会出现已清除的提示。")
            + kClearingLineEnd + QStringLiteral("　　系统将建立课表文件的备份文件，然后删除所有班级课表中的")
            + name + QStringLiteral("。") + kClearingLineEnd + kRestoreParagraph + kClearingLineEnd
            + QStringLiteral("　　确定要清除全校课表中的") + name + QStringLiteral("吗？")))
        return;
    bool backedUp = false;
    if (!startClearing(w, QStringLiteral("清除全校课表中的某课程前自动"), backedUp))
        return;
    // Goes through the classes of all grades and ignores the selection in the class box. The
    // redraw after each class touches the grid only for the class on display.
    allOrNothing(m_session, [&] {
        for (const auto& [g, c] : everyClassOfSchool()) {
            adjust::Qkbszkc(w.store(), g, c, course);
            Scbjkbkcxs(g, c, course);
        }
    });
    refreshAfterClearing(w, backedUp, QStringLiteral("　　已清除了所有班级的课表中的") + name);
}

void KbClearingCommands::MnuQcqxkbjs_Click()
{
    const QString scope = m_session.mDeleteScope == u"教室" ? QStringLiteral("教室") : QStringLiteral("教师");
    const QStringList entries = w.teacherBox().selectedEntries(scope == u"教室");
    if (entries.isEmpty()) {
        ShowError(QStringLiteral("请在") + scope + QStringLiteral("框中选择一个或多个") + scope
            + QStringLiteral("！"));
        return;
    }
    const std::vector<int> codes = codesOfEntries(entries);
    QStringList names;
    // The name is what follows the three-character code. The questions use names only, while the
    // erasing uses the codes.
    for (const QString& e : entries)
        names << e.mid(3);
    const QString who = names.join(QStringLiteral("、"));
    if (!askedYes(QStringLiteral("　　本功能不是删除某一班级课表中") + scope + who
            + QStringLiteral("的课，而是清除全校所有班级课表中") + scope + who
            + QStringLiteral("的课！确实要清除所有班级课表中") + scope + QStringLiteral("为") + who
            + QStringLiteral("的课吗？"))
        || !askedYes(
            QStringLiteral("再问一次：要清除所有班级课表中") + scope + who + QStringLiteral("的课吗？"))
        || !askedYes(QStringLiteral("　　清除需要较长的时间，请稍候，完成清除时会出现已清除的提示。")
            + kClearingLineEnd + QStringLiteral("　　系统将建立课表文件的备份文件，然后删除所有班级课表中")
            + scope + QStringLiteral("为") + who + QStringLiteral("的课。") + kClearingLineEnd
            + kRestoreParagraph + kClearingLineEnd
            + QStringLiteral("　　清除后可以用“机排”、“快排”或“人排”功能重新编排。") + kClearingLineEnd
            + QStringLiteral("　　确定要清除全校课表中") + scope + QStringLiteral("为") + who
            + QStringLiteral("的课吗？")))
        return;
    // Locked and unified lessons of the teachers stay: this command does not ask about them.
    m_session.mDeleteUnifiedToo = 0;
    m_session.mDeleteLockedToo = 0;
    bool backedUp = false;
    if (!startClearing(w,
            QStringLiteral("清除所有班级课表中") + scope + QStringLiteral("为") + who
                + QStringLiteral("的课表前自动"),
            backedUp))
        return;
    allOrNothing(m_session, [&] {
        // For teachers the erasing is finished for all classes and codes before the first redraw,
        // so the grid is drawn from the final state.
        if (scope == u"教师") {
            for (const auto& [g, c] : everyClassOfSchool())
                for (const int code : codes)
                    adjust::Qkbszjs(w.store(), g, c, code, scope);
            for (const auto& [g, c] : everyClassOfSchool())
                for (const int code : codes)
                    Scbjkbjsxs(g, c, code, scope);
        } else {
            // A room's lessons are found through its teachers: for each teacher of the room,
            // Qkbszjsjshi gets both the teacher and the room, so that the erasing can be limited
            // to that pair. A room without teachers is passed over.
            for (const int room : codes)
                for (const int teacher : adjust::TeachersOfRoom(room))
                    for (const auto& [g, c] : everyClassOfSchool()) {
                        adjust::Qkbszjsjshi(w.store(), g, c, teacher, room);
                        Scbjkbjsxs(g, c, teacher, scope);
                    }
        }
    });
    refreshAfterClearing(
        w, backedUp, QStringLiteral("已清除了所有班级课表中") + scope + who + QStringLiteral("的课"));
}

void KbClearingCommands::MnuQcqxkbsywsdk_Click()
{
    if (!askedYes(QStringLiteral("　　本功能不是删除某一班级课表中的未锁定课，而是清除全校所有班级课表中的未"
                                 "锁定课！确实要清除所有班级课表中的"
                                 "未锁定课吗？"))
        || !askedYes(
            QStringLiteral("在课表中锁定课用红色字表示。再问一次：要清除所有班级课表中的未锁定课吗？"))
        || !askedYes(QStringLiteral("　　清除需要较长的时间，请稍候，完成清除时会出现已清除的提示。")
            + kClearingLineEnd
            + QStringLiteral("　　系统将建立课表文件的备份文件，然后删除所有班级课表中的未锁定课。")
            + kClearingLineEnd + kRestoreParagraph + kClearingLineEnd
            + QStringLiteral("　　确定要清除全校课表中的未锁定课吗？")))
        return;
    // Unified lessons stay: this command does not ask about them.
    m_session.mDeleteUnifiedToo = 0;
    m_session.mDeleteLockedToo = 0;
    bool backedUp = false;
    if (!startClearing(w, QStringLiteral("清除全校课表中的未锁定课前自动"), backedUp))
        return;
    // No part is passed to Qkbszwsdk here, unlike in the command for selected classes, so its
    // default applies.
    allOrNothing(m_session, [&] {
        for (const auto& [g, c] : everyClassOfSchool()) {
            adjust::Qkbszwsdk(w.store(), g, c);
            Scbjkbxs(g, c);
        }
    });
    refreshAfterClearing(w, backedUp, QStringLiteral("已清除了全校课表中所有未锁定课"));
}

// ---- Locking and unlocking
// ----------------------------------------------------------------------------------------

namespace {

// Records the change and repaints the cell. Both marks are set before the class is checked,
// because the timetable has changed even when the class is not on display.
void recolourLockedCell(KbHost& w, int xq, int jc, int nj, int bj, bool locked)
{
    w.session().mUnsavedChange = QStringLiteral("1");
    w.session().mChangedWhileOpen = 1;
    // Only the class the grid shows has its cell there.
    if (!isClassShown(w, nj, bj))
        return;
    const adjust::CellAddress a = adjust::CellOf(xq, jc);
    const platform::TimetableGrid* grid = w.grids().grid(0);
    // The window may show fewer days or periods than the timetable has, and a cell outside the
    // grid, or on its headings, must not be painted.
    if (a.row < 1 || a.col < 1 || a.row >= grid->rows() || a.col >= grid->cols())
        return;
    // The background is read back and passed on unchanged, so only the text colour shows the lock:
    // dark red for locked, 0 for unlocked.
    w.grids().Gsxs(0, xq, jc, grid->cellBackColor(a.row, a.col), locked ? adjust::colour::DarkRed : 0);
}

} // namespace

// Locks one lesson. If LockCell returns false, nothing is marked as changed and nothing is
// repainted.
void KbClearingCommands::Sdxgbbmw(int xq, int jc, int nj, int bj)
{
    if (adjust::LockCell(xq, jc, nj, bj))
        recolourLockedCell(w, xq, jc, nj, bj, true);
}

// The counterpart of Sdxgbbmw, with the same rule: no marks and no repainting unless UnlockCell
// returns true.
void KbClearingCommands::Jsxgbbmw(int xq, int jc, int nj, int bj)
{
    if (adjust::UnlockCell(xq, jc, nj, bj))
        recolourLockedCell(w, xq, jc, nj, bj, false);
}

// Runs all lock and unlock entries. The name gives the direction and the scope, the scope decides
// which cells are visited, and each cell goes through the same change function. The scopes for a
// single lesson, courses, teachers and rooms return early; the rest need selected classes.
void KbClearingCommands::runLockCommand(const QString& entryName)
{
    const bool lock = entryName.startsWith(u"MnuSd");
    const QString scope = entryName.mid(5);
    const auto change = [&](int xq, int jc, int nj, int bj) {
        if (lock)
            Sdxgbbmw(xq, jc, nj, bj);
        else
            Jsxgbbmw(xq, jc, nj, bj);
    };
    const QString word = lock ? QStringLiteral("未锁定") : QStringLiteral("已锁定");
    const QString classes = w.boxes().HBxbjdmjh();
    const auto forSelectedClasses = [&](const std::vector<adjust::DayPeriod>& cells) {
        // Reads the same four-digit groups as Csbxbjjh, straight from the class box. An incomplete
        // group at the end is ignored, as is a grade or class of 0, and an empty selection changes
        // nothing.
        for (int i = 0; i + 4 <= classes.size(); i += 4) {
            const int g = platform::ValInt(classes.mid(i, 2)), c = platform::ValInt(classes.mid(i + 2, 2));
            if (g > 0 && c > 0)
                for (const adjust::DayPeriod& dp : cells)
                    change(dp.day, dp.period, g, c);
        }
    };
    if (scope == u"bbbxk") {
        // The chosen lesson is the class grid's current cell.
        const platform::TimetableGrid* grid = w.grids().grid(0);
        const int row = grid->row(), col = grid->col();
        const int day = (gTimetableOrientation == 1 ? row : col) + gFirstWeekday - 1;
        const int period = gTimetableOrientation == 1 ? col : row;
        if (row < 1 || col < 1 || day > gLastWeekday || period > gPeriodsPerDay) {
            ShowInfo(lock ? QStringLiteral("请在班级课表中选择某节未锁定的一节课再按本按钮或单击本菜单！")
                          : QStringLiteral("请在班级课表中选择某节已锁定的课再按本按钮或单击本菜单！"));
            return;
        }
        // The day and period come from the current cell, but the change applies to each selected
        // class.
        forSelectedClasses({ { day, period } });
        m_session.mUnsavedChange = QStringLiteral("1");
        // Moves on to the next lesson so that repeated use walks through the week. With 8 periods
        // a day, day 2 period 8 leads to day 3 period 1, and after the last period of the last
        // weekday it starts again at the first weekday.
        int nextDay = day, nextPeriod = period + 1;
        if (nextPeriod > gPeriodsPerDay) {
            nextPeriod = 1;
            ++nextDay;
        }
        if (nextDay > gLastWeekday)
            nextDay = gFirstWeekday;
        // CellOf turns the day and period back into a row and column, the reverse of the
        // calculation above.
        const adjust::CellAddress a = adjust::CellOf(nextDay, nextPeriod);
        w.grids().grid(0)->setRow(a.row);
        w.grids().grid(0)->setCol(a.col);
        return;
    }
    if (scope == u"kckb") {
        const QStringList courses = w.courseBox().selectedCourseItems();
        if (courses.isEmpty()) {
            ShowInfo(lock ? QStringLiteral("请在课程框选择一个或多个未锁定的课程，再按本按钮或单击本菜单！")
                          : QStringLiteral("请在课程框选择一个或多个未解锁的课程，再按本按钮或单击本菜单！"));
            return;
        }
        const std::vector<int> codes = codesOfEntries(courses);
        for (int i = 0; i + 4 <= classes.size(); i += 4) {
            const int g = platform::ValInt(classes.mid(i, 2)), c = platform::ValInt(classes.mid(i + 2, 2));
            // Looks at the long-term layer of each selected class and changes the cells whose
            // first three characters are the course code: a cell starting "012" matches code 12.
            // The bounds test comes first, so a class outside the table is skipped.
            for (const int code : codes)
                for (const adjust::DayPeriod& dp : adjust::CellsInEffect())
                    if (gClassTimetable.inBounds({ 1, dp.day, dp.period, g, c })
                        && !gClassTimetable(1, dp.day, dp.period, g, c).isEmpty()
                        && platform::ValInt(gClassTimetable(1, dp.day, dp.period, g, c).left(3)) == code)
                        change(dp.day, dp.period, g, c);
        }
        return;
    }
    if (scope == u"jskb" || scope == u"jshikb") {
        const bool rooms = scope == u"jshikb";
        const QStringList entries = w.teacherBox().selectedEntries(rooms);
        if (entries.isEmpty()) {
            if (rooms)
                ShowInfo(lock
                        ? QStringLiteral("请在教室框选择一个或多个未锁定的教室，再按本按钮或单击本菜单！")
                        : QStringLiteral("请在教室框选择一个或多个已锁定的教室，再按本按钮或单击本菜单！"));
            else
                ShowInfo(lock
                        ? QStringLiteral("请在教师框选择一名或多名未锁定的教师，再按本按钮或单击本菜单！")
                        : QStringLiteral("请在教师框选择一名或多名已锁定的教师，再按本按钮或单击本菜单！"));
            return;
        }
        // Here the cells are found through the teacher or room table, and the class box plays no
        // part: all lessons of the chosen teacher or room are changed, whichever class they belong
        // to.
        for (const int code : codesOfEntries(entries))
            for (const adjust::DayPeriod& dp : adjust::CellsInEffect()) {
                const auto& table = rooms ? gRoomTimetable : gTeacherTimetable;
                if (!table.inBounds({ 1, dp.day, dp.period, code }))
                    continue;
                const QString& cell = table(1, dp.day, dp.period, code);
                // Skips entries that cannot be read as a class lesson: those with a leading number
                // of 9 or less, those shorter than 7 characters and those with "9" as the fourth
                // character.
                if (platform::Val(cell) <= 9 || cell.size() < 7 || cell.at(3) == u'9')
                    continue;
                // The grade is in the fourth and fifth characters and the class in the sixth and
                // seventh, so "0120305" stands for grade 3, class 5.
                change(dp.day, dp.period, platform::ValInt(cell.mid(3, 2)), platform::ValInt(cell.mid(5, 2)));
            }
        return;
    }
    // The four scopes below differ only in their list of cells, and all of them apply it to the
    // selected classes, so an empty selection is refused here once for all four.
    if (classes.isEmpty()) {
        ShowInfo(QStringLiteral("请在班级框选择一个或多个") + word
            + QStringLiteral("的班级，再按本按钮或单击本菜单！"));
        return;
    }
    if (scope == u"bjkb")
        forSelectedClasses(adjust::CellsInEffect());
    else if (scope == u"bbzk")
        forSelectedClasses(adjust::RegularLessonCells(m_session));
    else if (scope == u"bbbk")
        forSelectedClasses(adjust::MakeUpLessonCells(m_session));
    else if (scope == u"bbzxx")
        forSelectedClasses(adjust::EarlyStudyCells(m_session));
}

// The session is reached both through the host and through m_session, and the two must be the same
// object: the helper functions store the user's answers through the host, and the commands read
// them through the member.
KbClearingCommands::KbClearingCommands(KbHost& frame)
    : w(frame)
    , m_session(frame.session())
{
}
