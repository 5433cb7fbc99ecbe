/*
 * Carries out the rules behind the record queries, the two date pickers and the deletion of
 * expired records. connectHandlers ties them to controls owned by the window's record filters,
 * which must be built first. A chosen query is stored for record tables, then decides which frames
 * show and which presets apply. A picked date goes with the other picker's date to the output
 * rules, whose corrected result returns to the pickers and the day count. Those corrections are
 * written with signals blocked, so they do not start the handlers again.
 */
#include "output/gui/FrmDykb_records.h"

#include "changes/ExpiredRecords.h"
#include "core/DateRange.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "output/gui/DykbHost.h"
#include "output/gui/FrmDykb_attachments.h"
#include "output/gui/FrmDykb_contents.h"
#include "output/gui/FrmDykb_kit.h"
#include "output/gui/FrmDykb_objects.h"
#include "output/gui/FrmDykb_recordfilters.h"
#include "output/reports/RecordQueryOptions.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/TableKinds.h"
#include "platform/Clock.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace Module1;
using Item = output::PrintItem;

namespace {

QString todayText()
{
    return DateTextSlashed(platform::today());
}

} // namespace

DykbRecordsPart::DykbRecordsPart(DykbHost& frame)
    : w(frame)
{
}

void DykbRecordsPart::connectHandlers()
{
    DykbRecordFilters& r = w.recordFilters();
    r.connectQueryOptions([this](int i) {
        if (gUserEventsEnabled)
            OptXzjlfs_Click(i);
    });
    // The picker rules run for the dates the user picks, not for those code puts into the pickers.
    r.connectPicks([this] { DTPicker1_Change(); }, [this] { DTPicker2_Change(); });
    r.connectDeleteExpired([this] { CmdScgqjl_Click(); });
}

void DykbRecordsPart::OptXzjlfs_Click(int index)
{
    Xzjlfs(index);
    // Query 0 is the one by class. This stands outside Xzjlfs, so code that calls Xzjlfs directly
    // does not get this step.
    w.objectSelection().showClassFrame(index == 0);
}

void DykbRecordsPart::Xzjlfs(int index)
{
    const int kind = w.HXmkb();
    if (w.table().isRecordTable()) {
        // Stored only if the option is really checked, so a call with another number changes the
        // frames but not the setting.
        if (w.recordFilters().queryChosen(index))
            output::printSetting(kind, 6) = QString::number(index);
        if (QAction* print = w.toolbarButton(2))
            print->setEnabled(false);
    }
    w.objectSelection().Kcxsyc();
    const output::RecordQueryFrames f = output::recordQueryFrames(index);
    w.objectSelection().showForQuery(f);
    w.recordFilters().showDateRange(f.dates);
    if (f.dates) {
        // The order matters: the pickers are filled from the range texts, so the preset comes
        // before them, and countDays reads the pickers, so it comes last.
        w.attachments().startToday();
        output::presetRecordRange(Module1::gModel, todayText());
        setPickerQuietly(true, gRangeStartDate);
        setPickerQuietly(false, gRangeEndDate);
        w.recordFilters().countDays();
    }
    w.objectSelection().presetForQuery(f);
}

void DykbRecordsPart::setPickerQuietly(bool start, const QString& date)
{
    const QDate d = RangeDateOf(date);
    // A text that gives no valid date leaves the picker at its present date.
    if (d.isValid())
        w.recordFilters().setDateQuietly(start, d);
}

void DykbRecordsPart::DTPicker1_Change()
{
    const output::StartPick pick = output::recordStartPicked(
        Module1::gModel, w.recordFilters().startText(), gOperationMode, w.recordFilters().endText());
    // The picker is corrected before the message, so the accepted date already stands behind it.
    if (pick.clamped) {
        setPickerQuietly(true, pick.start);
        ShowInfo(QStringLiteral("请不要输入1941年1月1日以前的日期。"));
    }
    w.recordFilters().showDayCount(QString::number(pick.dayCount));
    // Written back after each pick of a start, since the rule may return another end than the one
    // shown.
    setPickerQuietly(false, pick.end);
    if (gOperationMode == u"年历" || gOperationMode == u"校历") {
        // Only the years count: an end of "2020/12/31" still passes, "2021/01/01" does not. Both
        // ends must pass.
        const bool old = gRangeStartDate.left(4).toInt() <= 2020 && gRangeEndDate.left(4).toInt() <= 2020;
        w.attachments().offerLunarDates(old);
    } else if (gOperationMode == u"进度表" || gOperationMode == u"行事历") {
        w.attachments().offerLunarDates(false);
    }
}

void DykbRecordsPart::DTPicker2_Change()
{
    const output::EndPick pick = output::recordEndPicked(
        Module1::gModel, w.recordFilters().startText(), w.recordFilters().endText(), w.Xiangmu);
    // Here the message comes first, and then the picker takes the end date that the rule returned
    // in place of the refused one.
    if (pick.refused) {
        ShowError(QStringLiteral("结束日期不可在开始日期之前！"));
        setPickerQuietly(false, pick.end);
    }
    w.recordFilters().showDayCount(QString::number(pick.dayCount));
    if (w.table().isDayCalendar()) {
        const QString limit = QStringLiteral("2021/01/01");
        w.attachments().offerLunarDates(gRangeStartDate < limit && gRangeEndDate < limit);
    }
}

void DykbRecordsPart::CmdScgqjl_Click()
{
    const changes::ExpiredDeletionResult r = changes::DeleteExpiredTempChanges(todayText());
    // Any other status ends without a message from here. The sentence on the backup appears only
    // when there is a backup path.
    if (r.status == changes::ExpiredDeletionStatus::Deleted)
        ShowInfo(QStringLiteral("　　已删除") + NumberText(r.dropped)
            + QStringLiteral("个过期的临时调课记录，保留") + NumberText(r.kept) + QStringLiteral("个记录。")
            + (r.backupPath.isEmpty()
                    ? QString()
                    : QStringLiteral("原来的记录文件已备份为“") + r.backupPath + QStringLiteral("”。")));
}
