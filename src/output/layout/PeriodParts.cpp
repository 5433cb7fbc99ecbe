/*
 * Cuts a day's chosen periods into parts of limited length and makes the print view work on one
 * part at a time. The cutting returns strings of 2-digit codes and leaves the view untouched. Each
 * such string can be given to a scoped object that copies the view's period fields, overwrites
 * them with the part's values and puts the copy back in its destructor. Whatever reads the view in
 * between sees the part as if it were the whole day's choice.
 */
#include "output/layout/PeriodParts.h"

#include "core/Formatting.h"
#include "core/Labels.h"

#include <algorithm>

using namespace Module1;

namespace output {

QStringList cutPeriodsIntoParts(const PrintViewState& v, int most)
{
    QStringList parts;
    if (most < 1)
        return parts;
    const QStringList codes = PackedItems(v.mSelectedPeriods, 2);
    // The half-days as the choice lists them: the morning's count first, then the afternoon's and the
    // evening's; periods past the three counts (none when the counts are kept) go with the last.
    QList<QStringList> halves;
    // Position of the next unassigned code. The half-day counts are consumed in order, so with 4,
    // 3 and 2 the afternoon takes positions 4 to 6.
    int at = 0;
    for (const int count : { v.mMorningCount, v.mAfternoonCount, v.mEveningCount }) {
        if (count <= 0 || at >= codes.size())
            continue;
        halves << codes.mid(at, count);
        at += count;
    }
    if (at < codes.size()) {
        // With all three counts at 0 there is no last half-day to extend, so the codes form one
        // group of their own.
        if (halves.isEmpty())
            halves << QStringList();
        halves.back() << codes.mid(at);
    }
    QStringList current;
    for (const QStringList& half : halves) {
        // With half-days of 4, 3 and 2 and at most 5, the afternoon does not fit beside the
        // morning, but the evening fits beside the afternoon: the parts hold 4 and 5 periods.
        if (current.size() + half.size() <= most) {
            current << half;
            continue;
        }
        if (!current.isEmpty())
            parts << current.join(QString());
        current.clear();
        if (half.size() <= most) {
            current = half;
            continue;
        }
        // A half-day longer than a part: even pieces, the longer ones first.
        const int pieces = (static_cast<int>(half.size()) + most - 1) / most;
        int from = 0;
        for (int k = 0; k < pieces; ++k) {
            // The remaining periods divided by the remaining pieces, rounded up: 7 periods with at
            // most 3 give sizes 3, 2 and 2.
            const int size = (static_cast<int>(half.size()) - from) / (pieces - k)
                + ((static_cast<int>(half.size()) - from) % (pieces - k) > 0 ? 1 : 0);
            const QStringList piece = half.mid(from, size);
            from += size;
            // The last piece stays open, so that the next half-day can still join it when both
            // fit.
            if (k + 1 < pieces)
                parts << piece.join(QString());
            else
                current = piece;
        }
    }
    if (!current.isEmpty())
        parts << current.join(QString());
    return parts;
}

PeriodPartInView::Chosen PeriodPartInView::chosenOf(const PrintViewState& v)
{
    Chosen c;
    c.periods = v.mSelectedPeriods;
    c.countsText = v.mHalfDayCountsText;
    c.count = v.mSelectedPeriodCount;
    c.last = v.mLastSelectedPeriod;
    c.total = v.mHalfDayPeriodTotal;
    c.morningFirst = v.mMorningFirst;
    c.morningLast = v.mMorningLast;
    c.afternoonFirst = v.mAfternoonFirst;
    c.afternoonLast = v.mAfternoonLast;
    c.eveningFirst = v.mEveningFirst;
    c.eveningLast = v.mEveningLast;
    c.morning = v.mMorningCount;
    c.afternoon = v.mAfternoonCount;
    c.evening = v.mEveningCount;
    return c;
}

// Must write exactly the fields that chosenOf reads: a field missing from either one would keep
// the part's value after the part is gone.
void PeriodPartInView::setChosen(PrintViewState& v, const Chosen& c)
{
    v.mSelectedPeriods = c.periods;
    v.mHalfDayCountsText = c.countsText;
    v.mSelectedPeriodCount = c.count;
    v.mLastSelectedPeriod = c.last;
    v.mHalfDayPeriodTotal = c.total;
    v.mMorningFirst = c.morningFirst;
    v.mMorningLast = c.morningLast;
    v.mAfternoonFirst = c.afternoonFirst;
    v.mAfternoonLast = c.afternoonLast;
    v.mEveningFirst = c.eveningFirst;
    v.mEveningLast = c.eveningLast;
    v.mMorningCount = c.morning;
    v.mAfternoonCount = c.afternoon;
    v.mEveningCount = c.evening;
}

// The copy is taken in the initializer list, before the body overwrites the view. The view is held
// by reference and must outlive this object.
PeriodPartInView::PeriodPartInView(PrintViewState& v, const QString& part)
    : m_view(v)
    , m_saved(chosenOf(v))
{
    const QStringList codes = PackedItems(m_saved.periods, 2);
    const QStringList mine = PackedItems(part, 2);
    // Each period of the part keeps the half-day it has in the whole day's choice.
    const auto halfOf = [&](const QString& code) {
        // The position in the whole day decides: with 4 morning and 3 afternoon periods, position
        // 5 is afternoon and position 7 or later evening.
        const int i = static_cast<int>(codes.indexOf(code));
        return i < m_saved.morning ? 0 : i < m_saved.morning + m_saved.afternoon ? 1 : 2;
    };
    Chosen c;
    c.periods = part;
    c.count = static_cast<int>(mine.size());
    QString halves[3];
    for (const QString& code : mine)
        halves[halfOf(code)] += code;
    // A half-day without periods in this part gets 0 as its first and last period.
    const auto first = [](const QString& list) { return list.isEmpty() ? 0 : list.left(2).toInt(); };
    const auto last = [](const QString& list) { return list.isEmpty() ? 0 : list.right(2).toInt(); };
    c.morning = static_cast<int>(halves[0].size()) / 2;
    c.afternoon = static_cast<int>(halves[1].size()) / 2;
    c.evening = static_cast<int>(halves[2].size()) / 2;
    c.morningFirst = first(halves[0]);
    c.morningLast = last(halves[0]);
    c.afternoonFirst = first(halves[1]);
    c.afternoonLast = last(halves[1]);
    c.eveningFirst = first(halves[2]);
    c.eveningLast = last(halves[2]);
    c.last = last(part);
    c.total = c.morning + c.afternoon + c.evening;
    c.countsText = NumberText(c.morning) + NumberText(c.afternoon) + NumberText(c.evening);
    setChosen(v, c);
}

PeriodPartInView::~PeriodPartInView()
{
    // Writes back every copied field, so changes made to them during the object's life are
    // dropped. Nested objects must end in reverse order of their creation.
    setChosen(m_view, m_saved);
}

int periodPartCount(const PrintViewState& v)
{
    return std::max(static_cast<int>(v.mPeriodParts.size()), 1);
}

} // namespace output
