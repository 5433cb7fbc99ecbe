// The scheduling window's commands that are built: saving, closing, leaving and the unload, 机排 and 快排
// through the scheduler, the interface level; the checks after loading and after the last class; and the
// entry to the window.
#include "adjust/gui/FrmKb.h"

#include "adjust/KbHints.h"
#include "adjust/KbLoad.h"
#include "adjust/SchedulingEntry.h"
#include "adjust/gui/FrmRl.h"
#include "check/FloatingWindowLink.h"
#include "check/SchedulingCheckLink.h"
#include "core/Backups.h"
#include "core/ClassDataReader.h"
#include "core/ConditionsReader.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/PartialReads.h"
#include "platform/Random.h"
#include "platform/TextFile.h"
#include "platform/gui/Forms.h"
#include "schedule/CheckReport.h"
#include "schedule/Checks.h"
#include "schedule/ClassFinished.h"
#include "schedule/ParkingPlaces.h"
#include "schedule/RecordReplay.h"
#include "schedule/Scheduler.h"
#include "schedule/SwapEngine.h"
#include "schedule/WeekRange.h"
#include "setup/ConditionsWindow.h"
#include "shell/gui/FrmPkb.h"
#include "windows/ClassDataWindow.h"
#include "windows/InterfaceLevel.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/Manual.h"
#include "windows/gui/RunLater.h"
#include "windows/gui/WindowKit.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

using namespace Module1;

namespace {

const QString kParkedText = QStringLiteral("　　关闭前一定要把所有“暂时存放”位置里的课程调回班级课表中！请选"
                                           "择一个有课的“暂时存放”位置，再在班级课表中"
                                           "选择一个绿色或黄色或橙色的空节次。");

// The last step of a class-number exchange: the program ends.
const QString kExchangeEndedText
    = QStringLiteral("已完成交换班号的操作。按“确定”按钮后将退出《Kelvora》，然后重新运行《Kelvora》。");

const QString kBlocksNotKeptText
    = QStringLiteral("　　用“不排”指定或取消的教师不排节次不入排课数据，关闭“排课调课”模块后不再保留。需要"
                     "一直不排的节次，请在“全校排课条件”的“⑥教师指定位置不排”页设置。");

// What the timetable checks ask of the windows, forwarded to the scheduling window (no checking window
// is open while they run from here, so its lists take nothing).
class KbCheckReport final : public schedule::CheckReport {
public:
    explicit KbCheckReport(FrmKb* window)
        : m_window(window)
    {
    }
    void addResult(const QString&) override { m_results += m_counting ? 1 : 0; }
    // What the checks found: the items listed (the course pairs' day preferences aside), and a difference
    // between the timetables that was asked about.
    int findings() const { return m_results + (m_classesShown ? 1 : 0); }
    void countResults(bool on) { m_counting = on; }
    void selectWeeklyCountsCheck() override { }
    void showScheduledClasses() override
    {
        // The consistency check shows the scheduled classes just before it asks whether to delete.
        m_classesShown = true;
        if (m_window)
            m_window->classBox().chooseScheduled(true);
    }
    // True once the consistency check has asked its deletion question through this report.
    bool deletionAsked() const { return m_classesShown; }
    void classTimetableDeleted(int, int) override
    {
        if (m_window) {
            m_window->classBox().Xgypwp();
            m_window->boxes().Xsywpbjs();
        }
    }
    void leaveForClassData() override
    {
        platform::Forms::unload<FrmKb>();
        if (const auto& show = windows::mainMenuWindows().showClassDataWindow)
            show();
    }
    void closeSchedulingWindow() override
    {
        if (m_window)
            m_window->MnuGb_Click();
    }
    void closeCheckingWindow() override { }

private:
    QPointer<FrmKb> m_window;
    bool m_classesShown = false;
    int m_results = 0;
    bool m_counting = true;
};

// The checks of the whole timetable in their order; a check that deletes classes ends the run. The
// same-period rules and the day pairs are left out where the caller's step does not run them.
// With askConsistency false the class and teacher timetables are not compared (the user has been asked
// in this opening of the window already).
// Returns false when a check ended the run.
bool RunTimetableChecks(schedule::TimetableStore& store, KbCheckReport& report, bool samePeriodRules,
    bool dayPairs, bool askConsistency = true)
{
    if (schedule::CheckUnifiedLessons(store, report))
        return false;
    if (askConsistency) {
        const bool deleted = schedule::CheckTimetableConsistency(store, report);
        if (report.deletionAsked())
            store.session().mConsistencyAsked = 1;
        if (deleted)
            return false;
    }
    schedule::CheckMakeUpLessonCounts(store.session());
    if (samePeriodRules)
        schedule::CheckSamePeriodRules(store.session(), report);
    if (dayPairs) {
        // Preferences, not faults.
        report.countResults(false);
        schedule::CheckSameDayPairs(report);
        schedule::CheckSeparateDayPairs(report);
        report.countResults(true);
    }
    schedule::CheckWeeklyLessonCounts(report);
    return true;
}

// The seven checks once the last class is finished; the number of things they found.
int RunConsistencyChecks(schedule::SchedulingSession& session, schedule::TimetableView& view)
{
    schedule::TimetableStore store(session, view);
    KbCheckReport report(platform::Forms::find<FrmKb>());
    const bool ran = RunTimetableChecks(store, report, true, true, session.mConsistencyAsked == 0);
    return report.findings() + (ran ? 0 : 1);
}

// A class whose timetable a refused 机排 had deleted: chosen in the class box and scheduled by 机排.
void scheduleDeletedClassAgain(FrmKb& w, int grade, int cls)
{
    const int i = w.boxes().classRow(grade, cls);
    if (i < 0)
        return;
    w.boxes().selectOnly(schedule::ListBox::LstBj, i);
    w.LstBj_Click();
    w.MnuZbpk_Click();
}
} // namespace

void registerSchedulingCheckHost()
{
    // Each call finds the window anew, so that a closed window is never reached.
    auto report = [] { return KbCheckReport(platform::Forms::find<FrmKb>()); };
    check::SchedulingCheckHost& host = check::schedulingCheckHost();
    host.store = [] {
        FrmKb* kb = platform::Forms::find<FrmKb>();
        return kb ? &kb->store() : nullptr;
    };
    host.showScheduledClasses = [report] { report().showScheduledClasses(); };
    host.classTimetableDeleted = [report](int grade, int cls) { report().classTimetableDeleted(grade, cls); };
    host.leaveForClassData = [report] { report().leaveForClassData(); };
    host.closeSchedulingWindow = [report] { report().closeSchedulingWindow(); };
}

// ---- Saving, closing, leaving ----------------------------------------------------------------------------

void FrmKb::MnuBc_Click()
{
    schedule::saveTimetableWholeWeek(m_session);
}

void FrmKb::MnuBcbfkb_Click()
{
    const QString copy = gTimetablePath.left(gTimetablePath.size() - 4) + QStringLiteral("_") + NowText()
        + QStringLiteral("按“排课调课”模块的“备份”按钮后备份.txt");
    if (const platform::SaveResult r = platform::copyFileAtomically(gTimetablePath, copy); !r) {
        ShowError(QStringLiteral("　　没有能保存课表文件“") + gTimetablePath + QStringLiteral("”的备份文件“")
            + copy + QStringLiteral("”！") + r.errorText);
        return;
    }
    ShowInfo(QStringLiteral("　　已保存课表文件“") + gTimetablePath + QStringLiteral("”的备份文件“") + copy
        + QStringLiteral("”"));
}

void FrmKb::MnuSb_Click()
{
    MnuBc_Click();
    mClosedByProgram = true;
    if (!platform::Forms::unload<FrmKb>())
        return;
    if (const auto& show = windows::mainMenuWindows().showClassDataWindow)
        show();
}

void FrmKb::MnuFzpqts_Click()
{
    if (gLoadWarnings.isEmpty()) {
        ShowInfo(QStringLiteral("没有排前提示内容。"));
        return;
    }
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(grids().hintPageText());
    ShowInfo(QStringLiteral("已经把排前提示内容复制到剪贴板，可以在粘贴到文本编辑器供查看。"));
}

void FrmKb::MnuBz_Click()
{
    windows::showManualFor(this);
}

bool FrmKb::closeRequested()
{
    if (gOperationMode == u"人班" || gOperationMode == u"人师" || gOperationMode == u"人室") {
        const QString word = gOperationMode == u"人班" ? QStringLiteral("班级")
            : gOperationMode == u"人师"                ? QStringLiteral("教师")
                                                       : QStringLiteral("教室");
        ShowInfo(QStringLiteral("请先按“退出人排") + word + QStringLiteral("课表”按钮，再关闭本窗口。"));
        return false;
    }
    windows::layOutMainWindow(gInterfaceLevel != 0);
    schedule::SwapEngine engine(m_store);
    if (schedule::ParkingPlaces(engine).anyLessonParked()) {
        ShowInfo(kParkedText);
        return false;
    }
    commands().Cxdkjz();
    if (gOperationMode != u"还原" && gOperationMode != u"升级" && gOperationMode != u"退出"
        && gScheduledClassCount < gTotalClassCount && gDeletedTeacherCode == 0) {
        if (gTimetableAdjustedOnLoad == 0 && m_session.mDeleteLockedToo == 0)
            AskYesNo(QStringLiteral("还有 ") + QString::number(gTotalClassCount - gScheduledClassCount)
                + QStringLiteral("个班的课表未排，现在退回主菜单吗？"));
        if (gLastAnswer != u"y" && gLastAnswer != u"Y" && gTimetableAdjustedOnLoad != 1
            && m_session.mDeleteUnifiedToo != 1 && m_session.mDeleteLockedToo != 1)
            return false;
    }
    return true;
}

void FrmKb::MnuGb_Click()
{
    if (!closeRequested())
        return;
    mClosedByProgram = true;
    platform::Forms::unload<FrmKb>();
}

void FrmKb::MnuTc_Click()
{
    if (gOperationMode == u"人班" || gOperationMode == u"人师" || gOperationMode == u"人室") {
        closeRequested();
        return;
    }
    const bool asked = m_session.mChangedWhileOpen == 1;
    if (asked
        && !AskYesNo(QStringLiteral(
            "　　强烈建议用U盘保存排课文件备份！方法：在主菜单按“复制”，把框里的文件复制到U盘里。"
            "用U盘保存了备份吗？")))
        return;
    // Set only once the user has confirmed; the main window's close takes this window through its own
    // close and ends the program.
    gOperationMode = QStringLiteral("退出");
    if (FrmPkb* main = platform::Forms::find<FrmPkb>()) {
        main->MnuTc_Click();
        return;
    }
    mClosedByProgram = true;
    platform::Forms::unload<FrmKb>();
    windows::endProgramNow();
}

void FrmKb::closeEvent(QCloseEvent* event)
{
    bool accept = true;
    windows::runHandler(QStringLiteral("排课调课窗体"), [&] {
        if (!mClosedByProgram && gOperationMode != u"退出") {
            // The close box: the close command's refusals hold, a parked lesson included.
            accept = closeRequested();
        } else {
            schedule::SwapEngine engine(m_store);
            accept = !schedule::ParkingPlaces(engine).anyLessonParked() || gOperationMode == u"退出";
            if (!accept)
                ShowInfo(kParkedText);
        }
        if (accept && !mUnloading) {
            mUnloading = true;
            unloadEvent();
        }
    });
    mClosedByProgram = false;
    if (accept)
        event->accept();
    else
        event->ignore();
}

void FrmKb::unloadEvent()
{
    // The calendar belongs to this window's temporary layer.
    platform::Forms::unload<FrmRl>();
    // Blocks set with "不排" live in the teacher timetables of this opening only; the window's own reloads
    // put them back, a close drops them.
    if (m_session.mOwnReload == 0 && !m_session.mBlockedPeriodEdits.empty()) {
        if (gOperationMode != u"还原")
            ShowInfo(kBlocksNotKeptText);
        m_session.mBlockedPeriodEdits.clear();
    }
    schedule::SwapEngine engine(m_store);
    const bool parked = schedule::ParkingPlaces(engine).anyLessonParked();
    if (parked) {
        ShowInfo(
            QStringLiteral("　　关闭前一定要把所有“暂时存放”位置里的课程调回班级课表中！因为您没有做到这点，"
                           "“暂时存放”位置里还有课程，所以关闭前没有保存调课后的课表！"));
    } else {
        if (gOperationMode != u"还原") {
            if (gUsagePasswordState == 2) {
                // After a partial read behind the timetable a close writes nothing of itself (the user is
                // told why once); changes made in the window are written only after the save's question,
                // asked once in this close, and a backup.
                const OneSaveQuestionPerRun closing;
                if (hasUnsavedChanges() || MaySaveSchoolFile(SchoolFile::Timetable, SaveRequest::Unasked)) {
                    const bool declined = !schedule::saveTimetableWholeWeek(m_session)
                        && HasPartialReadBehind(SchoolFile::Timetable);
                    if (!declined && m_session.mChangedWhileOpen == 1) {
                        const BackupResult backup
                            = BackupDataFile(gTimetablePath, QStringLiteral("关闭课表文件时自动"));
                        if (!backup.ok && !backup.errorText.isEmpty())
                            ShowError(backup.errorText);
                        // Leaving the program asked about a copy already.
                        if (gOperationMode != u"退出")
                            ShowInfo(adjust::ClosingBackupAdvice(gMarkerFilePath));
                    }
                }
            } else {
                ShowInfo(QStringLiteral("因为您没有正确输入使用密码，所以不能保存数据。"));
            }
        }
        // The "正课" view narrowed the calendar globals to the regular lessons; the next opening takes the
        // calendar as it finds it for the whole week, and the closes that read no conditions again would
        // leave it narrowed. The teacher and room timetables are cleared over the whole week below too.
        if (m_session.mWeekView == 2) {
            schedule::WidenToWholeWeek(m_session);
            m_session.mWeekView = 1;
        }
        // A placing state keeps them for its own reload; the invigilation window reads none of them.
        static const QStringList keepTimetables { QStringLiteral("人师"), QStringLiteral("人室") };
        if (!keepTimetables.contains(gOperationMode)) {
            for (int layer = 1; layer <= 2; ++layer)
                for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                    for (int p = 1; p <= gPeriodsPerDay; ++p) {
                        for (int t = 1; t <= gTeacherCount; ++t)
                            gTeacherTimetable(layer, d, p, t).clear();
                        for (int r = 1; r <= gRoomCount; ++r)
                            gRoomTimetable(layer, d, p, r).clear();
                    }
        }
        static const QStringList noReread { QStringLiteral("取消"), QStringLiteral("还原"),
            QStringLiteral("还原课表"), QStringLiteral("退出") };
        if (!noReread.contains(gOperationMode)) {
            // The open conditions or class-data window holds changes of its own not yet saved: reading
            // the file would replace them with what the file holds. They are the data from now on.
            if (!gSchoolFullName.isEmpty() && !setup::conditionsWindowHoldsUnsavedChanges())
                LoadSchoolConditions();
            if (gClassesWithDataCount > 0 && !windows::classDataWindowHoldsUnsavedChanges())
                LoadClassData();
        }
    }
    // The floating timetable window shows this window's timetables beside it: it goes with it (its unload
    // gives its mode word back before the mode of the closed window is set).
    closeFloatingWindow();
    // The open invigilation window's word stands when this window is closed from outside it.
    if (gOperationMode != u"退出" && gOperationMode != u"监考表")
        gOperationMode = QStringLiteral("查班");
    m_session.mChangedWhileOpen = 0;
    // A class-number exchange ends with the program: this window is its last step, whether it exchanged
    // the timetables when it opened or there was no timetable file to exchange. Going on would leave the
    // exchange pending, and the next opening would exchange the timetables made since. A state without an
    // accepted pair is only left.
    if (!parked && !setup::endUnconfirmedClassExchange() && gClassSwapMode == 1) {
        closeFloatingWindow();
        platform::Forms::unload<FrmXd>();
        EndProgram(kExchangeEndedText);
    }
}

bool FrmKb::closeByProgram()
{
    mClosedByProgram = true;
    return platform::Forms::unload<FrmKb>();
}

void FrmKb::reloadLater()
{
    mClosedByProgram = true;
    m_session.mOwnReload = 1;
    platform::Forms::unload<FrmKb>();
    windows::runLater(qApp, QStringLiteral("排课调课窗体"), [] {
        // The unload may have ended the program (the class-number exchange).
        if (!windows::programEndRequested())
            EnterSchedulingWindow();
        adjust::kbSession().mOwnReload = 0;
    });
}

void FrmKb::reloadThen(std::function<void(KbHost&)> then)
{
    mClosedByProgram = true;
    m_session.mReloadAfterDeletion = 1;
    m_session.mOwnReload = 1;
    platform::Forms::unload<FrmKb>();
    windows::runLater(qApp, QStringLiteral("排课调课窗体"), [then = std::move(then)] {
        const bool opened = !windows::programEndRequested() && EnterSchedulingWindow();
        // Only that one load skips the question, whether it opened the window or not.
        adjust::kbSession().mReloadAfterDeletion = 0;
        adjust::kbSession().mOwnReload = 0;
        if (!opened)
            return;
        if (FrmKb* w = platform::Forms::find<FrmKb>())
            then(*w);
    });
}

// ---- windows::UnsavedChanges
// ---------------------------------------------------------------------------------

bool FrmKb::hasUnsavedChanges() const
{
    // "1", or the undo record of the last change made by hand; a save empties it.
    return !m_session.mUnsavedChange.isEmpty();
}

bool FrmKb::saveUnsavedChanges()
{
    return schedule::saveTimetableWholeWeek(m_session);
}

void FrmKb::discardUnsavedChanges()
{
    m_session.mUnsavedChange.clear();
}

// ---- Scheduling
// ----------------------------------------------------------------------------------------------

void FrmKb::installConsistencyChecks()
{
    schedule::setConsistencyChecks(&RunConsistencyChecks);
}

void FrmKb::runScheduler(bool quick)
{
    // The run is one command: the save question after a partial read is asked once in it, however many
    // classes it schedules.
    const OneSaveQuestionPerRun oneSaveQuestion;
    installConsistencyChecks();
    schedule::GeneratorDraws draws(platform::randomGenerator());
    schedule::Scheduler scheduler(m_store, draws);
    int runGrade = 0, runClass = 0;
    const bool oneClass = !quick && classBox().selectedClass(runGrade, runClass);
    commands().startRunProgress();
    schedule::RunStatus status = schedule::RunStatus::Refused;
    {
        // The hints the run writes class after class: the last one is shown when it ends, however it ends.
        struct HeldHints {
            KbBoxesBand& band;
            explicit HeldHints(KbBoxesBand& b)
                : band(b)
            {
                band.holdHints(true);
            }
            ~HeldHints() { band.holdHints(false); }
            HeldHints(const HeldHints&) = delete;
            HeldHints& operator=(const HeldHints&) = delete;
        } held(boxes());
        status = quick ? scheduler.MnuLxpk_Click() : scheduler.MnuZbpk_Click();
    }
    commands().endRunProgress();
    // What the finished classes of a continuous run left to its end.
    if (commands().leftToRunEnd.classBox) {
        classBox().Xgypwp();
        commands().leftToRunEnd.classBox = false;
    }
    if (commands().leftToRunEnd.check) {
        commands().leftToRunEnd.check = false;
        if (gScheduledClassCount < gTotalClassCount)
            runClassCheck();
    }
    boxes().Xsywpbjs();
    if (gOperationMode == u"调课") {
        // The run left the window in the swap state (it handed lessons over): the labels and the hint say
        // so, whatever the hints the run wrote before said.
        commands().setStateLabels(gOperationMode, QStringLiteral("调整班级课表"));
        boxes().Xsts(m_session.mSwapStateHint);
    }
    if (!m_session.mConflictCells.isEmpty() && gOperationMode == u"调课") {
        // The run stopped at lessons it could not place by the rules: they are the user's now.
        showConflictsToMove();
        return;
    }
    if (status == schedule::RunStatus::OverPlaced) {
        // The run stopped at a class holding more lessons of a course than its row asks for, and touched
        // nothing. Its timetable is offered for deletion now the run is over; the deletion asks its own
        // questions on the class box's selection, so the user can still decline. Deleted, the class is
        // scheduled again by 机排, as the message before the deletion says.
        if (!oneClass) {
            clearing().MnuScbjkb_Click();
            return;
        }
        clearing().MnuScbjkb_Click([runGrade, runClass](KbHost&) {
            FrmKb* again = platform::Forms::find<FrmKb>();
            if (!again || !gClassScheduled.inBounds({ runGrade, runClass })
                || gClassScheduled(runGrade, runClass) != 0)
                return;
            scheduleDeletedClassAgain(*again, runGrade, runClass);
        });
        return;
    }
    int g = 0, c = 0;
    if (classBox().selectedClass(g, c)) {
        grids().Xsbb(g, c, 0);
        grids().Pdbbz();
        showClassTeachers(g, c);
    } else if (oneClass && gClassScheduled(runGrade, runClass) == 1) {
        // The finished class leaves the box's selection: its teachers' grids show the lessons placed.
        showClassTeachers(runGrade, runClass);
    }
    // A tip the run showed stands clear of the grids the run left on the screen.
    boxes().placeTipClear();
}

void FrmKb::MnuLxpk_Click()
{
    runScheduler(true);
}

void FrmKb::MnuZbpk_Click()
{
    // With no class chosen the run has nothing to schedule: it says so instead of doing nothing.
    if (boxes().listSelectedCount(schedule::ListBox::LstBj) == 0) {
        ShowInfo(QStringLiteral("请在班级框中选择某未排班级，再按“机排”按钮。"));
        return;
    }
    runScheduler(false);
}

void FrmKb::Pkwc(int Nj, int Bj)
{
    installConsistencyChecks();
    schedule::Pkwc(m_session, *this, Nj, Bj);
}

void FrmKb::runImportChecks()
{
    KbCheckReport report(this);
    RunTimetableChecks(m_store, report, true, false);
}

void FrmKb::runClassCheck()
{
    // Asked once per opening of the window: a finished class does not ask again.
    if (m_session.mConsistencyAsked == 1)
        return;
    KbCheckReport report(this);
    schedule::CheckTimetableConsistency(m_store, report);
    if (report.deletionAsked())
        m_session.mConsistencyAsked = 1;
}

void FrmKb::runLoadChecks()
{
    KbCheckReport report(this);
    RunTimetableChecks(m_store, report, false, false,
        m_session.mReloadAfterDeletion == 0 && m_session.mConsistencyAsked == 0);
}

// ---- Interface level
// -----------------------------------------------------------------------------------------

void FrmKb::MnuJm_Click()
{
    windows::switchInterfaceLevel([this](bool) { commands().Gbjm(); });
    setCaption();
}

// ---- The entry
// ---------------------------------------------------------------------------------------------------

namespace Module1 {

bool EnterSchedulingWindow()
{
    const bool hidden = gSchedulingWindowHidden == 1;
    bool opened = false;
    // The conditions window's exchange state without an accepted pair is no exchange to finish here.
    setup::endUnconfirmedClassExchange();
    // The timetables of an exchange are exchanged by the first opening of this window in the exchange
    // state, which ends the program with its close; any later opening would exchange timetables made
    // after the exchange.
    setup::ConditionsWindowState& exchange = setup::conditionsWindowState();
    if (gClassSwapMode == 1 && exchange.mSwapSchedulingOpened == 1)
        EndProgram(kExchangeEndedText);
    // The timetables follow the class data: before the class-data window has exchanged them, exchanging
    // the timetables would give each class the other's lessons against its own course data.
    if (gClassSwapMode == 1 && exchange.mSwapClassDataExchanged == 0 && QFileInfo::exists(gClassDataPath)) {
        ShowInfo(QStringLiteral(
            "　　交换班号还没有完成，不能进入“排课调课”！请进入“班级排课数据”，再按“下步”按钮，"
            "完成交换班号。"));
        return false;
    }
    try {
        switch (adjust::CheckSchedulingEntry()) {
        case adjust::EntryChoice::Refused:
            break;
        case adjust::EntryChoice::ClassDataWindow: {
            if (const auto& show = windows::mainMenuWindows().showClassDataWindow)
                show();
            schedule::NullTimetableView nothing;
            schedule::TimetableStore store(adjust::kbSession(), nothing);
            schedule::ApplyTemporaryChangeRecords(store);
            schedule::ApplySubstitutionRecords(store);
            break;
        }
        case adjust::EntryChoice::SchedulingWindow: {
            if (gClassSwapMode == 1)
                exchange.mSwapSchedulingOpened = 1;
            FrmKb& w = hidden ? platform::Forms::get<FrmKb>() : platform::Forms::show<FrmKb>();
            if (!hidden) {
                if (gInterfaceLevel == 1)
                    w.commands().Gjjm();
                else
                    w.commands().Cjjm();
            }
            schedule::ApplyTemporaryChangeRecords(w.store());
            schedule::ApplySubstitutionRecords(w.store());
            opened = platform::Forms::isLoaded<FrmKb>();
            break;
        }
        }
    } catch (...) {
        gSchedulingWindowHidden = 0;
        TakeClassDataReadForWindow();
        throw;
    }
    gSchedulingWindowHidden = 0;
    TakeClassDataReadForWindow(); // a read no window took is not taken later
    return opened;
}

} // namespace Module1

// The frame's commands connected to their menu entries by name; the parts connect their own.
void FrmKb::connectCommands()
{
    clearing().connectClearingEntries();
    connectMultiEntries();
    connectSingleViewEntries();
    connectGridTitles();
    commands().setCommand(QStringLiteral("MnuBc"), [this] { MnuBc_Click(); });
    commands().setCommand(QStringLiteral("MnuGb"), [this] { MnuGb_Click(); });
    commands().setCommand(QStringLiteral("MnuBcbfkb"), [this] { MnuBcbfkb_Click(); });
    commands().setCommand(QStringLiteral("MnuSb"), [this] { MnuSb_Click(); });
    commands().setCommand(QStringLiteral("MnuFzpqts"), [this] { MnuFzpqts_Click(); });
    commands().setCommand(QStringLiteral("MnuBz"), [this] { MnuBz_Click(); });
    // "常见问题解答": the answers in the tip window, at the right of the scheduling window.
    commands().setCommand(QStringLiteral("MnuCjwtjd"),
        [this] { boxes().showAnswers(QStringLiteral("常见问题解答"), adjust::SchedulingFaqText()); });
    commands().setCommand(QStringLiteral("MnuTc"), [this] { MnuTc_Click(); });
    commands().setCommand(QStringLiteral("MnuLxpk"), [this] { MnuLxpk_Click(); });
    commands().setCommand(QStringLiteral("MnuZbpk"), [this] { MnuZbpk_Click(); });
    commands().setCommand(QStringLiteral("MnuCb"), [this] { MnuCb_Click(); });
    commands().setCommand(QStringLiteral("MnuJm"), [this] { MnuJm_Click(); });
    commands().setCommand(QStringLiteral("MnuHybfkb"), [this] { MnuHybfkb_Click(); });
    commands().setCommand(QStringLiteral("MnuHbkb"), [this] { MnuHbkb_Click(); });
    commands().setCommand(QStringLiteral("MnuBij"), [this] { MnuBij_Click(); });
    commands().setCommand(QStringLiteral("MnuDrkb"), [this] { MnuDrkb_Click(); });
    commands().setCommand(QStringLiteral("MnuGzl"), [] { windows::mainMenuWindows().showWorkloadWindow(); });
    // The twelve master tables open in the floating timetable window, in the order of its mode words.
    static const char* const kMasterEntries[] = { "MnuBjzbkcjcH", "MnuBjzbkcqcH", "MnuBjzbkcjcS",
        "MnuBjzbkcqcS", "MnuJszbkcjcH", "MnuJszbkcqcH", "MnuJszbkcjcS", "MnuJszbkcqcS", "MnuJshizbkcjcH",
        "MnuJshizbkcqcH", "MnuJshizbkcjcS", "MnuJshizbkcqcS" };
    for (int i = 0; i < 12; ++i) {
        const QString word = check::masterTableWords()[i];
        commands().setCommand(QString::fromLatin1(kMasterEntries[i]), [this, word] {
            commands().Cxdkjz();
            check::floatingWindow().openMasterTable(word);
        });
    }
    commands().setCommand(QStringLiteral("MnuTk"), [this] { MnuTk_Click(); });
    commands().setCommand(QStringLiteral("MnuCx"), [this] { MnuCx_Click(); });
}
