/*
 * Collects the chosen periods into three strings of two-digit codes, one per half-day, and derives
 * the view state's period fields from them. Blank periods are appended before those fields are
 * set, so the counts and last periods include them.
 */
#include "output/state/SelectionPage.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"

#include <algorithm>

namespace output {

using namespace Module1;

namespace {

QString code(int n)
{
    return NumberZeroPadded(2, n);
}

void appendRange(QString& to, int from, int last)
{
    for (int p = from; p <= last; ++p)
        to += code(p);
}

int firstCode(const QString& codes)
{
    return codes.isEmpty() ? 0 : codes.left(2).toInt();
}
int lastCode(const QString& codes)
{
    return codes.isEmpty() ? 0 : codes.right(2).toInt();
}

} // namespace

void collectPeriods(const PrintWindowState& s, PrintViewState& v)
{
    const int m = gMorningPeriods, a = gAfternoonPeriods, n = gPeriodsPerDay;
    QString morning, afternoon, evening;
    bool listed = false;
    // Looks at the first n entries only, so a selection beyond the day's last period does not make
    // the list override the boxes.
    for (int p = 1; p <= n; ++p)
        listed = listed || s.LstJc.isSelected(p - 1);
    const bool wholeDay = s.ChkQt.value != 0;
    auto half = [&](int i) { return wholeDay || s.ChkWb[static_cast<std::size_t>(i)].value != 0; };
    if (listed) {
        for (int p = 1; p <= n; ++p) {
            if (!s.LstJc.isSelected(p - 1))
                continue;
            // The two flags come before the position test: with either set, the listed periods go
            // to one half-day whatever their number. Otherwise, with m = 4 and a = 3, period 4 is
            // morning, 5 to 7 afternoon and 8 evening.
            if (gAfternoonAsMorning == 1)
                afternoon += code(p);
            else if (gEveningAsMorning == 1)
                evening += code(p);
            else if (p <= m)
                morning += code(p);
            else if (p > m + a)
                evening += code(p);
            else
                afternoon += code(p);
        }
    } else if (gAfternoonAsMorning == 1) {
        appendRange(afternoon, 1, m);
        if (half(2))
            appendRange(evening, m + a + 1, n);
    } else if (gEveningAsMorning == 1) {
        if (half(1))
            appendRange(afternoon, m + 1, m + a);
        appendRange(evening, 1, m);
    } else {
        if (half(0))
            appendRange(morning, 1, m);
        if (half(1))
            appendRange(afternoon, m + 1, m + a);
        if (half(2))
            appendRange(evening, m + a + 1, n);
    }
    // The blank periods added after the day's periods, as many as the period-indexed tables hold.
    const int blanks = std::min(static_cast<int>(platform::Val(s.CmbZjkkjs.text)), kMaxPeriodIndex - n);
    // Text without a number reads as 0 and adds nothing. The target depends on the school's day,
    // not on the ticks, so an unticked evening can consist of blanks alone.
    if (blanks > 0) {
        QString& last = gEveningPeriods > 0 || gEveningAsMorning == 1 ? evening
            : gAfternoonPeriods > 0 || gAfternoonAsMorning == 1       ? afternoon
                                                                      : morning;
        appendRange(last, n + 1, n + blanks);
    }
    // A half-day left empty gets 0 for first, last and count. Periods 5 to 7, packed as "050607",
    // give first 5, last 7 and count 3; this relies on each string being in ascending order.
    v.mMorningFirst = firstCode(morning);
    v.mAfternoonFirst = firstCode(afternoon);
    v.mEveningFirst = firstCode(evening);
    v.mMorningLast = lastCode(morning);
    v.mAfternoonLast = lastCode(afternoon);
    v.mEveningLast = lastCode(evening);
    v.mMorningCount = static_cast<int>(morning.size()) / 2;
    v.mAfternoonCount = static_cast<int>(afternoon.size()) / 2;
    v.mEveningCount = static_cast<int>(evening.size()) / 2;
    v.mSelectedPeriods = morning + afternoon + evening;
    v.mSelectedPeriodCount = static_cast<int>(v.mSelectedPeriods.size()) / 2;
    v.mLastSelectedPeriod = lastCode(v.mSelectedPeriods);
    v.mHalfDayPeriodTotal = v.mMorningCount + v.mAfternoonCount + v.mEveningCount;
    v.mHalfDayCountsText
        = NumberText(v.mMorningCount) + NumberText(v.mAfternoonCount) + NumberText(v.mEveningCount);
}

} // namespace output
