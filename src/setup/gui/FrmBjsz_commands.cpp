// The class-data window's commands: the commit of a class's rows, the row commands (delete, move, copy,
// paste, clear), the save with its capacity warnings, the steps to the neighbouring windows, the unload
// and the class-number exchange.
#include "setup/gui/FrmBjsz.h"
#include "setup/gui/FrmBjszMenus.h"

#include "core/Backups.h"
#include "core/CapacityWarnings.h"
#include "core/ClassDataWriter.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/ModelShape.h"
#include "core/PartialReads.h"
#include "output/state/PrintWindowLink.h"
#include "platform/VbString.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsWindow.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/Manual.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;
using setup::CourseRows;

namespace {

// What a refused commit puts back: the loads and joint-teaching records that the command changed.
struct LoadSnapshot {
    // The initialisers take the global values at the moment the object is made, so it has to be
    // constructed before the command touches a load or a joint-teaching record.
    IntArray1 teachers = gTeacherLessonCount;
    IntArray1 rooms = gRoomLessonCount;
    IntArray2 joint = gJointTeaching;
    int jointCount = gJointTeachingCount;
    void restore() const
    {
        // Only the loads and the joint records are put back here. The course rows on the screen
        // are not part of the snapshot; runRowCommand brings them back through MSFGBj_Click.
        gTeacherLessonCount = teachers;
        gRoomLessonCount = rooms;
        gJointTeaching = joint;
        gJointTeachingCount = jointCount;
    }
};

QString exchangeBackupLabel()
{
    return QStringLiteral("交换班号前自动");
}

} // namespace

// ---- The commit -------------------------------------------------------------------------------------------

setup::CommitHooks FrmBjsz::hooksWithTip()
{
    setup::CommitHooks hooks = commitHooks();
    // A tip hook already present in commitHooks() is kept; the window's own tip only fills the
    // gap.
    if (!hooks.showScheduledClassTip)
        hooks.showScheduledClassTip = [this](const QString& text) {
            // The position is worked out when the tip is shown, so it follows a window moved
            // since. It is the centre of the frame: a left edge of 100 and a width of 800 pixels
            // give 500, then converted to twips.
            const QRect g = frameGeometry();
            windows::showTip(19, text, windows::pixelsToTwips(g.left() + g.width() / 2),
                windows::pixelsToTwips(g.top() + g.height() / 2), 0, 0, this);
        };
    return hooks;
}

// Commits the rows that courseRows() returns for the current class, saves them and moves the
// selection on. Callers must already have shown the new rows and changed the loads, and must have
// set mEditOperation, which decides where the selection goes.
void FrmBjsz::Aqdan()
{
    int grade = 0, cls = 0;
    if (currentClass(grade, cls)) {
        mClassGridRow = MSFGBj->row();
        setup::CommitRequest request;
        request.grade = grade;
        request.cls = cls;
        request.rows = courseRows();
        request.changedCourseCodes = mChangedCourseCodes;
        request.orderChangedByToolbar = mOrderChangedByToolbar != 0;
        // The second option means order 2; anything else, including no option checked, means 1.
        // OptPksx_Click uses the same two values.
        request.scheduleOrder = OptPksx[1]->isChecked() ? 2 : 1;
        request.weekPeriods = mWeekPeriods;
        const setup::CommitResult r = setup::CommitClassRows(request, hooksWithTip());
        if (!r.committed()) {
            // The method returns nothing, so this flag is how a refusal is handed on. The early
            // return also skips the save and the step to another row.
            mLastCommitRefused = true;
            enableCommands();
            return;
        }
        mLastCommitRefused = false;
        colorClassRow(mClassGridRow, r.complete);
        // The remembered class row is made current again after the colouring, so that the grid
        // still stands on the class just committed.
        MSFGBj->setRow(mClassGridRow);
        mDataChanged = 1;
        Jsxsjs();
        commands->MnuFz->setEnabled(true);
        commands->MnuQc->setEnabled(true);
        // A successful commit is written to the file at once, as a save the user did not ask for.
        saveFromCommand(SaveRequest::Unasked);
        const int n = int(request.rows.size());
        if (mEditOperation == QStringLiteral("修改")) {
            // After a modification the next row is chosen, wrapping at the end: in a grid of 6
            // rows, numbered 0 to 5, row 3 leads to 4 and row 5 back to 1. The edited column
            // stays, so one column can be worked through downwards.
            MSFGBjsz->setRow(MSFGBjsz->row() < MSFGBjsz->rows() - 1 ? mSelectedCourseRow + 1 : 1);
            MSFGBjsz->setCol(mEditColumn);
        } else {
            // Other commands step on only from a row above the last course, except an addition,
            // which always takes this step. A target beyond the grid becomes row 1.
            if (MSFGBjsz->row() < n || mEditOperation == QStringLiteral("添加")) {
                const int next = mSelectedCourseRow + 1;
                MSFGBjsz->setRow(
                    MSFGBjsz->row() < MSFGBjsz->rows() - 1 && next < MSFGBjsz->rows() ? next : 1);
            }
            MSFGBjsz->setCol(1);
        }
        mSelectedCourseRow = MSFGBjsz->row();
        // The codes have gone out with the request; without clearing them the next commit would
        // report the same courses as changed again.
        mChangedCourseCodes.clear();
        // The rows changed: the controls hold no row's values until a row is chosen again.
        mLoadedRow = 0;
    }
    if (mEditOperation == QStringLiteral("添加"))
        MSFGBjsz->setCol(0);
    followCourseRow();
    followLoadTips();
    enableCommands();
}

void FrmBjsz::commitRows(const CourseRows& rows)
{
    // The rows are shown first because Aqdan is not handed any: it fetches them itself through
    // courseRows().
    showCourseRows(rows);
    Jsxsjs();
    Aqdan();
}

void FrmBjsz::runRowCommand(const std::function<void()>& command)
{
    // A refused commit puts back the loads and records the command changed, and shows the class again as
    // it is stored.
    const LoadSnapshot before;
    // Showing the class again can change which row counts as loaded, so the number is kept and put
    // back; the controls still hold the user's values for that row.
    const int loaded = mLoadedRow;
    command();
    if (lastCommitRefused()) {
        before.restore();
        MSFGBj_Click();
        mLoadedRow = loaded;
    }
}

void FrmBjsz::Mnusc_Click()
{
    int grade = 0, cls = 0;
    const int row = MSFGBjsz->row();
    if (!currentClass(grade, cls) || row < 1 || row >= MSFGBjsz->rows()
        || MSFGBjsz->textMatrix(row, 0).isEmpty()) {
        ShowInfo(QStringLiteral("请选择需要删除的课程！"));
        return;
    }
    // Everything that changes loads or joint records stands inside the function passed on, since
    // the snapshot is taken just before it runs.
    runRowCommand([&] {
        mEditOperation = QStringLiteral("删除");
        CourseRows rows = courseRows();
        // Grid rows count from 1 and the list from 0. A grid row past the end is brought back to
        // the last course: row 4 with 3 courses gives index 2.
        const int index = std::min(row, int(rows.size())) - 1;
        // Taken as a value, not a reference, because the erase below moves the following rows into
        // this place.
        const setup::CourseRowTexts removed = rows[size_t(index)];
        const int course = setup::CellCode(removed.course);
        setup::ChargeRowLoads(removed, -1);
        setup::DeleteJointRecordsOf(grade, cls, course);
        // Codes are packed with three digits each and no separator, so courses 7 and 12 become
        // "007012".
        mChangedCourseCodes += NumberZeroPadded(3, course);
        rows.erase(rows.begin() + index);
        // Aqdan steps to the stored row plus one. Deleting row 3 stores 2, so that step lands on
        // 3, where the former row 4 now stands.
        mSelectedCourseRow = std::max(row - 1, 0);
        commitRows(rows);
        Tjxsjsjs();
        Tjxsjshijs();
    });
}

void FrmBjsz::moveRow(int step, const QString& noRowMessage)
{
    const int row = MSFGBjsz->row();
    // A heading, an empty row or a row past the last course gets the message. Moving the first
    // course up or the last one down is merely ignored below.
    const int n = Hbzbjks();
    if (row < 1 || row > n || MSFGBjsz->textMatrix(row, 0).isEmpty()) {
        ShowInfo(noRowMessage);
        return;
    }
    const int target = row + step;
    if (target < 1 || target > n)
        return;
    // Read before the command runs, because a successful commit in Aqdan sets mLoadedRow to 0.
    const int loaded = mLoadedRow;
    runRowCommand([&] {
        mEditOperation = step < 0 ? QStringLiteral("上移") : QStringLiteral("下移");
        CourseRows rows = courseRows();
        // Moving row 3 up has target 2 and swaps indexes 2 and 1. Loads and changed codes are left
        // alone, since the class keeps the same courses with the same values.
        std::swap(rows[size_t(row - 1)], rows[size_t(target - 1)]);
        showCourseRows(rows);
        mSelectedCourseRow = target - 1;
        Aqdan();
        // The moved row stays chosen, and so do the values the controls were given for it.
        MSFGBjsz->setRow(target);
        mSelectedCourseRow = target;
        // The loaded row follows only when it is the one moved; any other is dropped, as the
        // neighbour has changed places too. After a refusal nothing is set here, because
        // runRowCommand puts the old number back.
        if (!lastCommitRefused())
            mLoadedRow = loaded == row ? target : 0;
    });
}

void FrmBjsz::MnuSy_Click()
{
    moveRow(-1, QStringLiteral("请选择需要向上移动的课程！"));
}

void FrmBjsz::MnuXy_Click()
{
    moveRow(+1, QStringLiteral("请选择需要向下移动的课程！"));
}

void FrmBjsz::MnuFz_Click()
{
    Jlpksz();
    mCopied = true;
    // Pasting is offered only outside the class exchange.
    commands->MnuZt->setEnabled(gClassSwapMode == 0);
}

namespace {

// Takes the class's present rows away: their loads, their joint-teaching records, and their courses into
// the changed codes (so that their lessons leave a scheduled class's timetable).
void takeAwayRows(int grade, int cls, const CourseRows& rows, QString& changedCodes)
{
    // Runs while the old rows are still at hand, before the caller commits their replacement. It
    // changes global loads and records, so it belongs inside runRowCommand, which can undo that.
    for (const setup::CourseRowTexts& r : rows) {
        const int course = setup::CellCode(r.course);
        setup::ChargeRowLoads(r, -1);
        setup::DeleteJointRecordsOf(grade, cls, course);
        changedCodes += NumberZeroPadded(3, course);
    }
}

} // namespace

void FrmBjsz::MnuZt_Click()
{
    int grade = 0, cls = 0;
    if (!mCopied || !currentClass(grade, cls))
        return;
    runRowCommand([&] {
        mEditOperation = QStringLiteral("粘贴");
        // The present rows are discharged before the pasted ones are charged, so a course found in
        // both is not counted twice: 5 periods go down by 5 and up by 5.
        takeAwayRows(grade, cls, courseRows(), mChangedCourseCodes);
        CourseRows pasted;
        // Buffer rows without a course are left out, so they neither charge a load nor become rows
        // of the class.
        for (const setup::CourseRowTexts& r : mCopyBuffer)
            if (!r.course.isEmpty())
                pasted.push_back(r);
        for (const setup::CourseRowTexts& r : pasted)
            setup::ChargeRowLoads(r, +1);
        setup::GiveMeetingRowsToHeadTeacher(grade, cls, pasted);
        // With 0 stored and grid row 1 chosen, Aqdan's step to the following row ends on the first
        // course again.
        mSelectedCourseRow = 0;
        MSFGBjsz->setRow(1);
        commitRows(pasted);
        Tjxsjsjs();
        Tjxsjshijs();
    });
}

void FrmBjsz::MnuQc_Click()
{
    int grade = 0, cls = 0;
    if (!currentClass(grade, cls))
        return;
    if (!AskYesNo(QStringLiteral("要清除") + platform::Trim(gClassNames(grade, cls))
            + QStringLiteral("班的排课数据吗？")))
        return;
    runRowCommand([&] {
        mEditOperation = QStringLiteral("清除");
        takeAwayRows(grade, cls, courseRows(), mChangedCourseCodes);
        mSelectedCourseRow = 0;
        MSFGBjsz->setRow(1);
        // An empty list goes through the same commit as any other change, so a refusal brings the
        // old rows and loads back.
        commitRows({});
        Tjxsjsjs();
        Tjxsjshijs();
    });
}

// ---- Saving ---------------------------------------------------------------------------------------------

bool FrmBjsz::saveClassData(bool quiet, SaveRequest request)
{
    // Returns without touching mSaveFailed; saveFromCommand and holdsClassDataNotInFile deal with
    // the lack of permission themselves.
    if (gUsagePasswordState != 2)
        return false;
    if (!MaySaveSchoolFile(SchoolFile::ClassData, request, { gClassDataPath })) {
        mSaveFailed = true; // leaving the program still offers the save
        return false;
    }
    const bool ok = SaveClassDataFile();
    mSaveFailed = !ok;
    if (!ok)
        return false;
    // Cleared only once the file is written, so after a failed save a changed order still counts
    // as not in the file.
    mOrderNotSaved = false;
    const QString warnings = Module1::CapacityWarnings();
    // A warning is shown when its text differs from the one of the previous save. For saves that
    // are not quiet, the texts A, A, none, A show the warning at the first and the fourth.
    if (!quiet && !warnings.isEmpty() && warnings != lastCapacityWarnings())
        ShowInfo(warnings);
    lastCapacityWarnings() = warnings;
    return true;
}

void FrmBjsz::MnuBc_Click()
{
    saveFromCommand(SaveRequest::Asked);
}

void FrmBjsz::saveFromCommand(SaveRequest request)
{
    // Without the saving permission the save says nothing: the writer's refusal is for other callers.
    if (gUsagePasswordState != 2) {
        // A change that cannot be written is recorded as a failed save, so hasUnsavedChanges()
        // still reports it.
        mSaveFailed = mDataChanged == 1;
        return;
    }
    saveClassData(false, request);
}

void FrmBjsz::OptPksx_Click(int index)
{
    int grade = 0, cls = 0;
    if (!currentClass(grade, cls))
        return;
    const int order = index == 1 ? 2 : 1;
    // Choosing the order the class already has marks nothing as changed.
    if (gClassScheduleOrder(grade, cls) == order)
        return;
    // The order is the class's data like its course rows: taken now, written by the next save.
    gClassScheduleOrder(grade, cls) = order;
    mDataChanged = 1;
    mOrderNotSaved = true;
}

bool FrmBjsz::unloadBackupAndSave()
{
    // True here means there is nothing to write, not that something was written: after a cancelled
    // exchange, after discardUnsavedChanges() or without permission.
    if (mExchangeAborted || gUsagePasswordState != 2)
        return true;
    // Closing is no save the user chose: after a partial read it writes nothing.
    if (!MaySaveSchoolFile(SchoolFile::ClassData, SaveRequest::Unasked))
        return false;
    QString hint;
    // The backup must come before the save, or it would hold the new data. In the exchange state
    // it is left out; exchangeClassData makes its own.
    if (mDataChanged == 1 && gClassSwapMode == 0 && QFileInfo::exists(gClassDataPath)) {
        const BackupResult b = BackupDataFile(gClassDataPath, QStringLiteral("关闭“班级排课数据”模块前自动"));
        // A failed backup does not stop the save. The text waits until the result is known, so
        // that it says the data were saved only when they were.
        if (!b)
            hint = QStringLiteral("　　关闭前没能备份班级数据文件：") + b.errorText;
    }
    const bool saved = saveClassData(false);
    if (!hint.isEmpty())
        ShowInfo(hint + (saved ? QStringLiteral("班级数据已保存。") : QString()));
    return saved;
}

void FrmBjsz::closeEvent(QCloseEvent* e)
{
    // The flag is set before the handler runs, so a second close event does not back up and save
    // again. The event is accepted whatever the handler did; a failed save remains visible through
    // mSaveFailed.
    if (!mUnloading) {
        mUnloading = true;
        windows::runHandler(QStringLiteral("班级数据窗体"), [this] { unloadBackupAndSave(); });
    }
    e->accept();
}

bool FrmBjsz::hasUnsavedChanges() const
{
    return mSaveFailed;
}

// Wider than hasUnsavedChanges(): it also counts an order chosen but not yet written, and changes
// made without the saving permission.
bool FrmBjsz::holdsClassDataNotInFile() const
{
    // Without the saving permission nothing this window changed reaches the file.
    return mSaveFailed || mOrderNotSaved || (mDataChanged == 1 && gUsagePasswordState != 2);
}

bool FrmBjsz::saveUnsavedChanges()
{
    // Quiet suppresses only the capacity warnings; the save itself counts as asked for by the
    // user.
    return saveClassData(true, SaveRequest::Asked);
}

void FrmBjsz::discardUnsavedChanges()
{
    mSaveFailed = false;
    mOrderNotSaved = false;
    mDataChanged = 0;
    mExchangeAborted = true; // closing saves nothing more
}

// ---- Steps to the neighbouring windows ------------------------------------------------------------------

void FrmBjsz::MnuSb_Click()
{
    saveFromCommand(SaveRequest::Unasked);
    // The next step is held in a local variable and called after the unload, so nothing of this
    // window is used once it has gone.
    const auto show = windows::mainMenuWindows().showConditionsWindow;
    platform::Forms::unload<FrmBjsz>();
    if (show)
        show();
}

void FrmBjsz::MnuXb_Click()
{
    saveFromCommand(SaveRequest::Unasked);
    // In the exchange state neither the check for class data nor the timetable backup applies.
    if (gClassSwapMode == 0) {
        if (gClassesWithDataCount <= 0) {
            ShowInfo(QStringLiteral("班级排课数据文件未打开或未输入完成，不能进行这一步操作！"));
            return;
        }
        // The timetable is backed up only if a teacher was deleted and a timetable exists. If
        // ConfirmAfterBackup returns false the window stays open, though the class data have
        // already been saved above.
        if (gDeletedTeacherCode >= 1 && QFileInfo::exists(gTimetablePath)) {
            const BackupResult b = BackupDataFile(
                gTimetablePath, QStringLiteral("删除教师") + gDeletedTeacherName + QStringLiteral("前自动"));
            if (!ConfirmAfterBackup(b))
                return;
        }
    }
    // The scheduling window takes the school in memory as it stands: every table follows its counts.
    ShapeModelToCounts();
    const auto enter = windows::mainMenuWindows().enterSchedulingWindow;
    platform::Forms::unload<FrmBjsz>();
    if (enter)
        enter();
}

void FrmBjsz::MnuZcd_Click()
{
    platform::Forms::unload<FrmBjsz>();
}

void FrmBjsz::MnuSysm_Click()
{
    windows::showManualFor(this);
}

void FrmBjsz::printMenu_Click(int request)
{
    // Only request 10 depends on unified lessons being set; the others go straight to printing.
    if (request == 10 && gUnifiedLessonCount <= 0) {
        ShowInfo(QStringLiteral("没有设置统一课！"));
        return;
    }
    output::runPrintRequest(request);
}

// ---- The class-number exchange ----------------------------------------------------------------------------

void FrmBjsz::startClassExchange()
{
    if (!QFileInfo::exists(gClassDataPath))
        return;
    // The class data are exchanged once: a later opening in the exchange state reads them exchanged.
    setup::ConditionsWindowState& exchange = setup::conditionsWindowState();
    // This mark lives outside the window and so survives its closing. Swapping a second time would
    // put the classes back where they were.
    if (exchange.mSwapClassDataExchanged == 0)
        exchangeClassData();
    if (mExchangeAborted)
        return;
    // The exchanged data are only looked at in this state: the edit commands and the input mode
    // are switched off.
    for (QAction* act : commands->MnuBj->actions())
        act->setEnabled(false);
    CmdTyk->setEnabled(false);
    FraSrfs->setEnabled(false);
}

void FrmBjsz::exchangeClassData()
{
    // The backup precedes the first swap, so a refusal leaves the model as it was.
    // mExchangeAborted then also keeps closing from saving.
    const BackupResult b = BackupDataFile(gClassDataPath, exchangeBackupLabel());
    if (!ConfirmAfterBackup(b)) {
        // Nothing is exchanged and nothing saved; the window only lets the user leave.
        mExchangeAborted = true;
        for (QAction* a : commands->MnuWj->actions())
            a->setEnabled(a == commands->MnuZcd);
        for (QAction* a : commands->MnuBj->actions())
            a->setEnabled(false);
        FraSrfs->setEnabled(false);
        return;
    }
    const int g = gClassSwapGrades[0];
    const int a = gClassSwapClasses[0];
    const int c = gClassSwapClasses[1];
    for (int i = 1; i <= gJointTeachingCount; ++i) {
        if (gJointTeaching(1, i) != g)
            continue;
        // The two tests must exclude each other. With classes 2 and 5, a record of class 2 becomes
        // 5; a separate second test would turn it straight back to 2.
        if (gJointTeaching(2, i) == a)
            gJointTeaching(2, i) = c;
        else if (gJointTeaching(2, i) == c)
            gJointTeaching(2, i) = a;
    }
    // The longer of the two classes sets the number of rows, within the table's bound: with 12 and
    // 9 courses 12 rows are swapped, so the longer one loses none.
    const int rows
        = std::min(std::max(gClassCourseCount(g, a), gClassCourseCount(g, c)), gClassCourseData.ubound(1));
    for (int r = 1; r <= rows; ++r)
        for (int item = 1; item <= 5; ++item)
            std::swap(gClassCourseData(r, item, g, a), gClassCourseData(r, item, g, c));
    // The counts travel with the rows; otherwise the class that received 12 courses would still
    // count 9.
    std::swap(gClassCourseCount(g, a), gClassCourseCount(g, c));
    // The completeness and the order belong to the data and follow them.
    std::swap(gClassDataFinished(g, a), gClassDataFinished(g, c));
    std::swap(gClassScheduleOrder(g, a), gClassScheduleOrder(g, c));
    // Set last, when the joint records, rows, counts, completeness and order have all changed
    // sides.
    setup::conditionsWindowState().mSwapClassDataExchanged = 1;
}
