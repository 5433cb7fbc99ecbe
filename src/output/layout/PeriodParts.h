#pragma once
// The periods of a day in parts: an overview with the days across (teachers, rooms or classes in rows)
// whose one day is wider than the paper prints each day's periods in parts, one under another, each under
// the day's heading. A part keeps whole half-days together where they fit.
#include "output/state/PrintViewState.h"

#include <QString>
#include <QStringList>

namespace output {

// The chosen periods (mSelectedPeriods, morning first by mMorningCount, mAfternoonCount, mEveningCount)
// cut into parts of at most `most` periods: whole half-days gathered while they fit, a half-day longer
// than `most` cut into even pieces. Each part is its 2-digit period codes; empty when `most` < 1 or no
// period is chosen.
QStringList cutPeriodsIntoParts(const PrintViewState& v, int most);

// While it lives the view's chosen periods are those of one part (a subset of them, in their order): the
// codes, the count, the half-day counts, firsts and lasts and their texts; the day's own choice comes back
// when it goes.
class PeriodPartInView {
public:
    PeriodPartInView(PrintViewState& v, const QString& part);
    ~PeriodPartInView();
    PeriodPartInView(const PeriodPartInView&) = delete;
    PeriodPartInView& operator=(const PeriodPartInView&) = delete;

private:
    struct Chosen {
        QString periods, countsText;
        int count = 0, last = 0, total = 0;
        int morningFirst = 0, morningLast = 0, afternoonFirst = 0, afternoonLast = 0;
        int eveningFirst = 0, eveningLast = 0;
        int morning = 0, afternoon = 0, evening = 0;
    };
    static Chosen chosenOf(const PrintViewState& v);
    static void setChosen(PrintViewState& v, const Chosen& c);
    PrintViewState& m_view;
    Chosen m_saved;
};

// The number of blocks each block of days of an overview prints in: the parts of a day, or 1.
int periodPartCount(const PrintViewState& v);

} // namespace output
