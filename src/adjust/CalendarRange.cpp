// The calendar window's rules: the proposed range, the day count, the date and leave-reason changes and
// the confirmation's rebuild of the temporary layer.
#include "adjust/CalendarRange.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "schedule/RecordReplay.h"

namespace adjust {

using namespace Module1;

namespace {

// ProposeRangeAtLoad drops both stored ends in any mode but these two, so a range chosen earlier
// doesn't carry over.
bool calendarKeepsEarlierRange()
{
    return gOperationMode == u"代课" || gOperationMode == u"调课";
}

} // namespace

QString TodayDateText()
{
    return DateTextSlashed(platform::today());
}

void ProposeRangeAtLoad(const QString& today)
{
    const bool keep = calendarKeepsEarlierRange();
    // A kept text that is no date counts as no range chosen.
    const QDate keptStart = RangeDateOf(gRangeStartDate);
    // The start must be settled before the end, because a freshly proposed end is reckoned from
    // it. A kept start with no readable end therefore gets an end counted from that start, not
    // from today.
    gRangeStartDate = keep && keptStart.isValid() ? DateTextSlashed(keptStart) : today;
    const QDate keptEnd = RangeDateOf(gRangeEndDate);
    if (keep && keptEnd.isValid())
        gRangeEndDate = DateTextSlashed(keptEnd);
    else
        gRangeEndDate = DateTextSlashed(ComingWeekEnd(RangeDateOf(gRangeStartDate), gDaysPerWeek));
}

int CountRangeDays()
{
    gDateRangeDays = HBxts(gRangeStartDate, gRangeEndDate);
    return gDateRangeDays;
}

void StartDatePicked(const QDate& picked, const QString& today)
{
    const QString previous = gRangeStartDate;
    // Stored provisionally: the checks below either leave it, raise it to the earliest date or put
    // the previous text back.
    gRangeStartDate = DateTextSlashed(picked);
    // Compared as dates: a year of fewer than four digits would sort after 2000 as a text.
    if (!picked.isValid() || picked < RangeDateOf(kEarliestRangeStart)) {
        gRangeStartDate = kEarliestRangeStart;
        ShowInfo(QStringLiteral("请不要输入2000年1月2日以前的日期。"));
    } else if (gOperationMode == u"调课" && gRangeStartDate < today) {
        ShowError(QStringLiteral("开始日期不可在当前日期之前！"));
        gRangeStartDate = previous;
    }
    // Runs on every path, so the day count also matches a start that was corrected or refused.
    CountRangeDays();
}

bool EndDatePicked(const QDate& picked, const QString& today)
{
    const QString previous = gRangeEndDate;
    const QString end = DateTextSlashed(picked);
    // An empty refusal means the date is taken. An end equal to the start passes, which allows a
    // range of a single day.
    QString refusal;
    if (gOperationMode == u"调课" && end < today)
        refusal = QStringLiteral("结束日期不可在当前日期之前！");
    else if (end < gRangeStartDate)
        refusal = QStringLiteral("结束日期不可在开始日期之前！");
    if (!refusal.isEmpty()) {
        ShowError(refusal);
        gRangeEndDate = previous;
        return false;
    }
    gRangeEndDate = end;
    CountRangeDays();
    return true;
}

QString LeaveReasonTyped(const QString& text)
{
    if (text.size() < 3)
        return text;
    ShowInfo(QStringLiteral("请假原因不能多于2个字！"));
    return text.left(2);
}

QString LeaveReasonOf(const QString& text)
{
    // Blank is tested first; otherwise a single space would be padded below and recorded as a
    // reason.
    if (text.trimmed().isEmpty())
        return {};
    if (text.size() == 1)
        return text + QStringLiteral("　");
    return text;
}

QString SubstitutionRangeHint(const QString& teacherItem)
{
    // Skips the 3-digit code, so only the name appears in the sentence.
    return QStringLiteral("　　在教师框选择代课教师或在请假教师") + teacherItem.mid(3)
        + QStringLiteral("的课表中选择某节课后系统自动显示适合代课的教师的课表。");
}

bool ConfirmRange(schedule::TimetableStore& store)
{
    // StartDatePicked doesn't compare the start with the end, so a start moved past the end is
    // caught here, before the layer is touched.
    if (gRangeStartDate > gRangeEndDate) {
        ShowError(QStringLiteral("开始日期不可在结束日期之后！"));
        return false;
    }
    schedule::RebuildTemporaryLayer(store);
    return true;
}

} // namespace adjust
