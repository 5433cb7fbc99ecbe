#include "schedule/ClassFinished.h"

#include "core/Backups.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/TimetableFile.h"
#include "core/WizardTips.h"
#include "platform/TextFile.h"
#include "platform/VbString.h"
#include "schedule/ClassCodeLegend.h"
#include "schedule/ClassFinishedTips.h"
#include "schedule/WeekRange.h"

#include <chrono>

namespace schedule {

using namespace Module1;

namespace {
ConsistencyChecks g_checks = nullptr;

// The timetable file last saved without waiting for the disk; "" when the last save was forced.
QString& unforcedSavePath()
{
    static QString path;
    return path;
}

double g_saveSeconds = 0;

// Adds the time from its making to its end to the time of the saves.
class SaveClock {
public:
    SaveClock()
        : m_start(std::chrono::steady_clock::now())
    {
    }
    ~SaveClock()
    {
        g_saveSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    }
    SaveClock(const SaveClock&) = delete;
    SaveClock& operator=(const SaveClock&) = delete;

private:
    std::chrono::steady_clock::time_point m_start;
};
} // namespace

double timetableSaveSeconds()
{
    return g_saveSeconds;
}

void setConsistencyChecks(ConsistencyChecks checks)
{
    g_checks = checks;
}

ConsistencyChecks consistencyChecks()
{
    return g_checks;
}

bool saveTimetableWholeWeek(SchedulingSession& s, TimetableSaveForce force)
{
    const SaveClock clock;
    // The whole week is written; the calendar in effect (narrowed to the regular lessons or not) comes back.
    const int lastDay = gLastWeekday, days = gDaysPerWeek, periods = gPeriodsPerDay;
    WidenToWholeWeek(s);
    gTimetableWritePath = gTimetablePath;
    // Between two saves of one continuous run only the scheduler writes, through the store, which notes
    // the classes it writes: the save then looks at those classes alone.
    const bool tracked = force == TimetableSaveForce::Unforced && s.mWritesTrackedSinceSave && s.mInQuickRun;
    const TimetableSaveResult result
        = SaveTimetableFile(force, tracked ? &s.mClassesWrittenSinceSave : nullptr);
    gLastWeekday = lastDay;
    gDaysPerWeek = days;
    gPeriodsPerDay = periods;
    s.mWritesTrackedSinceSave
        = result.ok() && force == TimetableSaveForce::Unforced && s.mQuickScheduling == 1 && s.mInQuickRun;
    if (result.ok()) {
        s.mUnsavedChange.clear();
        s.mClassesWrittenSinceSave.clear();
        unforcedSavePath() = force == TimetableSaveForce::Unforced ? gTimetableWritePath : QString();
    }
    return result.ok();
}

void forceUnforcedSave(SchedulingSession& s)
{
    s.mWritesTrackedSinceSave = false; // the run is over: others may write before the next save
    if (unforcedSavePath().isEmpty())
        return;
    const SaveClock clock;
    // The writes are done (they ran beside the scheduler); putting the last one on the disk is left to the
    // writer, so that the user does not wait for the disk.
    if (FinishTimetableSaves())
        platform::forceToDiskInBackground(unforcedSavePath());
    else
        s.mUnsavedChange = QStringLiteral("1"); // the message has said so; the timetable is not saved
    unforcedSavePath().clear();
}

void checkFinishedSchool(SchedulingSession& s, TimetableView& view, bool justSaved)
{
    const int found = g_checks ? g_checks(s, view) : 0;
    // A timetable the checks found fault with is not backed up as a finished one.
    const QString label
        = found > 0 ? QStringLiteral("排完课表检查发现问题后自动") : QStringLiteral("排完课表后自动");
    // The copy is of the file as the last class left it. Right after that class's save, it is written from
    // the save's own bytes while the writer thread puts them into the file (a save of the run still being
    // written is waited for next, and handed to the writer thread for the disk); otherwise the file is
    // copied once its saves are written. The copy only records the finished state, so the writer thread
    // puts it on the disk too.
    const QList<QByteArray> saved
        = justSaved ? TimetableBytesOfLastSave(gTimetablePath) : QList<QByteArray>();
    BackupResult backup;
    if (!saved.isEmpty())
        backup = BackupDataBytes(gTimetablePath, saved, label);
    forceUnforcedSave(s);
    if (saved.isEmpty())
        backup = BackupDataFile(gTimetablePath, label, BackupDurability::Later);
    if (!backup.ok && !backup.errorText.isEmpty())
        ShowError(backup.errorText);
}

ClassFinishedResult Pkwc(SchedulingSession& s, TimetableView& view, int Nj, int Bj)
{
    ClassFinishedResult r;
    if (gOperationMode != u"人班" && gOperationMode != u"调课")
        gOperationMode = QStringLiteral("查班");
    s.mAutoSwapState = 0;
    s.mSwapContext = 0; // the exchanges of a finished class are ordinary ones again

    const int lastDay = s.mWholeWeekLastWeekday > 0 ? s.mWholeWeekLastWeekday : gLastWeekday;
    const int periods = s.mWholeWeekPeriods > 0 ? s.mWholeWeekPeriods : gPeriodsPerDay;
    r.complete = true;
    for (int d = gFirstWeekday; d <= lastDay && r.complete; ++d)
        for (int p = 1; p <= periods && r.complete; ++p)
            r.complete = !gClassTimetable(1, d, p, Nj, Bj).isEmpty();
    gClassScheduled(Nj, Bj) = r.complete ? 1 : 0;
    int scheduled = 0;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            scheduled += gClassScheduled(g, c) == 1 ? 1 : 0;
    gScheduledClassCount = scheduled;

    if (gSchoolType == 9 || gSchoolType == 10 || gMaxClassesPerGrade > 9)
        view.hints().Xsts(ClassCodeLegend());
    else if (gOperationMode == u"人班")
        view.hints().Xsts(QStringLiteral("　　") + platform::Trim(gClassNames(Nj, Bj))
            + QStringLiteral("班已完成排课。请在班级框选择另一班级继续排课。"));
    else if (gOperationMode == u"调课")
        view.hints().Xsts(
            QStringLiteral("　　调课成功。可以再选择需调课继续调课或在班级框选择另一未排班级进行排课，"
                           "也可按“退调”按钮或在班级框单击某班级，进入查班状态。"));
    else if (Bj % 2 == 1)
        view.hints().Xsts(
            QStringLiteral("　　班级课表中绿字为统一课，深红字为锁定课。教师课表左上角的课程简称若为红"
                           "底色则表示同级同科的各班进度不一致，建议调整。"));
    else
        view.hints().Xsts(
            QStringLiteral("　　在班级课表上选择某节课，在课程框显示该课名称，在教师框显示该课程的教师")
            + (gRoomCount >= 1 ? QStringLiteral("，在教室框显示该课程的教室") : QString())
            + QStringLiteral("。"));

    // Inside a continuous run the save only replaces the file whole; when the run ends (its last class
    // done, or stopped) the writer thread puts the last save on the disk (forceUnforcedSave), and the program
    // waits for that before it ends.
    const bool inRun = s.mQuickScheduling == 1 && (gMakeUpSeparate == 0 || s.mSchedulingPhase == 2);
    s.noteClassWritten(Nj, Bj); // its scheduled flag
    r.saved = saveTimetableWholeWeek(s, inRun ? TimetableSaveForce::Unforced : TimetableSaveForce::Forced);
    view.windowCalls().classFinished(Nj, Bj);

    if (gScheduledClassCount == 1 && s.mQuickScheduling != 1) {
        // The first finished class: its tip, nothing more (a school of one class is checked by 快排 only).
        r.allClassesDone = gScheduledClassCount == gTotalClassCount;
        if (gOperationMode != u"调课" && WizardTipOn(11))
            view.hints().showWizardTip(FirstClassTip(gPeriodsPerDay == periods), WizardCaption(11));
    } else if (gScheduledClassCount == gTotalClassCount) {
        r.allClassesDone = true;
        view.status().enableScheduling(false);
        if (s.mQuickScheduling == 1) {
            ShowInfo(QStringLiteral("按“确定”按钮后请稍候..."));
            s.mQuickScheduling = 0;
        }
        checkFinishedSchool(s, view, r.saved);
        const QString tip = WizardTipOn(12) ? AllClassesTip(gInterfaceLevel == 1) : QString();
        const bool swapped = !s.mAutoSwappedClasses.isEmpty() && gScheduledClassCount == gTotalClassCount;
        if (swapped)
            view.hints().showWizardTip(tip + AutoSwappedNote(s.mAutoSwappedClasses), WizardCaption(12));
        else if (!tip.isEmpty())
            view.hints().showWizardTip(tip, WizardCaption(12));
    } else if (s.mQuickScheduling == 1 && (gMakeUpSeparate == 0 || s.mSchedulingPhase == 2)) {
        r.continueQuick = true;
    }
    view.boxes().enableClassBox(true);
    view.grids().setClassGridCurrentCell(0, 0);
    // A swap on the temporary layer lives in the record files, not in the long-term timetable.
    if (!(gOperationMode == u"调课" && view.boxes().layerBoxIndex() != 0))
        s.mChangedWhileOpen = 1;
    return r;
}

} // namespace schedule
