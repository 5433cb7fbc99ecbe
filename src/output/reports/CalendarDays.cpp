/*
 * Makes the text of calendar day cells and, as a side effect, the remarks of the week each cell
 * belongs to. The caller walks weeks and columns in order and passes the same running count Tt to
 * HGnnr, which turns it into a date, so skipping or repeating a cell shifts all that follow. HGnnr
 * builds the month-day text, adds lunar names and festivals, and appends notes to the week's
 * remark in the view. The festival marks and the widest remark also live in the view, which
 * therefore has to be fresh for each calendar.
 */
#include "output/reports/CalendarDays.h"

#include "core/Formatting.h"
#include "core/ModelValues.h"
#include "platform/VbString.h"

#include <algorithm>

namespace output {
namespace {

using platform::kFullBlank;

const QString kMonth = QStringLiteral("月");
const QString kDay = QStringLiteral("日");
// HGnnr assigns this note whole and fitRemark compares it whole, so both must keep using the same
// constant.
const QString kNationalDayMidAutumn = QStringLiteral("１日国庆中秋");

// The month-day format; anything but 0 and 2 (no selection) acts as 1 "×月×".
int monthDayFormat(const CalendarDayOptions& options)
{
    return options.Yrgs == 0 || options.Yrgs == 2 ? options.Yrgs : 1;
}

bool isCalendarTitle(const QString& title)
{
    return title == QStringLiteral("进度表") || title == QStringLiteral("行事历")
        || title == QStringLiteral("年历") || title == QStringLiteral("校历");
}

// Removes half-width blanks (U+0020) at both ends; full-width blanks stay, they are the padding.
QString trimSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

// "0" means that no exam week is set and is ruled out before the number is compared.
bool isExamWeek(const QString& weekText, int Zs)
{
    return platform::Trim(weekText) != QStringLiteral("0") && platform::ValInt(weekText) == Zs;
}

// The remark fitted to r characters: the month in front when there is room, cut back to the part after
// the month and without "节" when it is too long, padded with "　" when shorter.
void fitRemark(QString& remark, int r, int month)
{
    if (r - remark.size() >= 1 && !remark.isEmpty() && !remark.contains(kMonth)
        && !remark.endsWith(QStringLiteral("考试"))) {
        // The combined note has 6 characters and "１０月" adds 3, hence the 9. In a narrower column
        // it stays without its month.
        if (remark != kNationalDayMidAutumn)
            remark = Module1::FullWidthNumberBlankPadded(2, month) + kMonth + remark;
        else if (r >= 9)
            remark = QStringLiteral("１０月") + kNationalDayMidAutumn;
    }
    remark = trimSpaces(remark);
    if (remark.size() > r && remark.contains(kMonth))
        remark = remark.mid(remark.indexOf(kMonth) + 1);
    // Drops "节" as a last resort: "１日劳动节" fits 4 characters as "１日劳动". The text can still be
    // longer than r afterwards; remarkCell in the text tables cuts it.
    if (remark.size() > r)
        remark.remove(QStringLiteral("节"));
    if (remark.size() < r && !remark.isEmpty())
        remark += platform::Repeat(kFullBlank, r - static_cast<int>(remark.size()));
}

} // namespace

QString HSzbqj(const TableSource& src, const CalendarDayOptions& options, int Z, int X)
{
    // Z has no effect in this branch; a caller that wants aligned numbers pads them itself, as
    // sheetWeekLabel does.
    if (src.toSheet && options.Szbqj != 1)
        return Module1::NumberText(X);
    return Module1::FullWidthNumberBlankPadded(Z, X);
}

QString lunarDayName(const Module1::ModelValues& m, const LunarDate& date)
{
    const auto& numerals = m.gDayNumerals;
    const int day = date.day;
    if (day == 1) {
        const QString month = date.month == 1 ? QStringLiteral("正")
            : date.month == 11                ? QStringLiteral("冬")
            : date.month == 12                ? QStringLiteral("腊")
                                              : numerals[date.month];
        // The leap test comes before "春节", so the first day of a leap month is never taken for the
        // new year.
        if (date.leap)
            return QStringLiteral("闰") + month;
        return date.month == 1 ? QStringLiteral("春节") : month + kMonth;
    }
    const int units = day % 10;
    if (day < 10)
        return QStringLiteral("初") + numerals[units];
    // Day 10 needs its own case because its units digit is 0. The numerals are indexed by value:
    // 15 is numerals[10] + numerals[5], 20 is numerals[2] + numerals[10], and 21 is numerals[2] +
    // numerals[1] without the ten.
    if (day == 10)
        return QStringLiteral("初十");
    if (day < 20)
        return numerals[10] + numerals[units];
    if (units == 0)
        return numerals[day / 10] + numerals[10];
    return numerals[day / 10] + numerals[units];
}

QString HGnnr(const TableSource& src, CalendarView& view, const CalendarDayOptions& options, int Zs, int Xqxh,
    int& Tt, int Z)
{
    const QDate start = Module1::DateFromText(view.mRangeStart);
    const QDate end = Module1::DateFromText(view.mRangeEnd);
    const int format = monthDayFormat(options);
    const bool fullWidth = options.Szbqj == 1;
    // The blanks must be as wide as a filled cell or the column bars shift. With Z = 1 that is 6,
    // 5 or 3 characters for formats 0, 1 and 2, plus 2 for lunar names, the same widths as
    // textCellWidth in the calendar tables.
    const bool lunarTicked = options.Bwzfbfjs == 1;

    // A cell before the start date in week 1 or after the end date.
    if (start.addDays(Tt) > end || (Zs == 1 && Xqxh < view.mFirstWeekBlankDays)) {
        if (src.toSheet)
            return {};
        int blanks = Z + 2;
        if (format != 2)
            blanks += format == 0 ? 3 : 2;
        if (lunarTicked)
            blanks += 2;
        return platform::Repeat(kFullBlank, blanks);
    }

    // Counted after the early return above, so empty cells do not use up a day.
    ++Tt;
    // Every day is taken from its own full date, so a range may pass any number of 1 Januaries.
    const QDate date = start.addDays(Tt - 1);
    const int m = date.month();
    const int d = date.day();
    // Tt > 1 leaves out a range that itself begins on 1 January.
    if (Tt > 1 && m == 1 && d == 1 && isCalendarTitle(view.mTitleText))
        view.mYearOffset = 1;
    const std::optional<LunarDate> lunar = lunarDate(date);
    const int ld = lunar ? lunar->day : 0;

    auto monthNumber = [&](int width) {
        return fullWidth ? Module1::FullWidthNumberBlankPadded(width, m)
                         : Module1::NumberBlankPadded(width, m);
    };
    QString t = fullWidth ? Module1::FullWidthNumberBlankPadded(d < 10 ? 2 : Z + 1, d)
                          : Module1::NumberBlankPadded(2, d);
    QString C;
    if (format != 2) {
        C = monthNumber(Z + 1) + kMonth + t;
        if (format == 0)
            C += kDay;
    } else {
        if (Tt == 1 && t.startsWith(kFullBlank))
            t = t.mid(1) + kDay;
        if (d == 1)
            C = monthNumber(Z + 1) + (fullWidth ? kMonth : QStringLiteral(".1"));
        else
            C = Z == 1 ? kFullBlank + t : t;
    }

    // A reference into the view, so what earlier cells of the week noted is still there. Zs must
    // lie within the array's bounds.
    QString& remark = view.mWeekRemarks[Zs];
    // The day as a festival note names it, taken from the cell before a festival name is added. In the
    // shortest format the first of a month shows only the month, so its note says "１日".
    auto noteDay = [&]() {
        QString day = C;
        day.remove(kFullBlank);
        if (day.contains(kDay))
            return day;
        if (format == 2 && d == 1)
            return (fullWidth ? Module1::FullWidthNumberBlankPadded(1, 1) : QStringLiteral("1")) + kDay;
        return day + kDay;
    };

    if (m == 4 && qingmingDate(date.year()) == date) {
        remark += noteDay() + QStringLiteral("清明");
        // On the first day of a lunar month the cell keeps room for the month's name, which the
        // last branch below adds instead.
        if (lunarTicked && ld > 1)
            C += QStringLiteral("清明");
    }

    bool midAutumnOnNationalDay = false;
    if (lunar) {
        // A leap fifth or eighth month repeats the day numbers, so its days do not count as the
        // festivals.
        const bool plainMonth = !lunar->leap;
        if (isLunarNewYearsEve(date)) {
            remark += noteDay() + QStringLiteral("除夕");
            if (lunarTicked)
                C += QStringLiteral("除夕");
        } else if (plainMonth && lunar->month == 5 && ld == 5 && view.mDragonBoatNoted != lunar->year) {
            // Each note is taken before C gets the festival name, because noteDay reads C. The
            // lunar year kept in the view stops a second note in the same view.
            remark += noteDay() + QStringLiteral("端午");
            if (lunarTicked)
                C += QStringLiteral("端午");
            view.mDragonBoatNoted = lunar->year;
        } else if (plainMonth && lunar->month == 8 && ld == 15 && view.mMidAutumnNoted != lunar->year) {
            if (m == 10 && d == 1) {
                // Both festivals fall on one day, as in 2020. The note replaces the week's remark,
                // and the flag keeps the National Day step below from adding "国庆" again.
                remark = kNationalDayMidAutumn;
                midAutumnOnNationalDay = true;
            } else {
                remark += noteDay() + QStringLiteral("中秋");
            }
            if (lunarTicked)
                C += QStringLiteral("中秋");
            view.mMidAutumnNoted = lunar->year;
        } else if (lunarTicked && !(ld != 1 && C.endsWith(QStringLiteral("清明")))) {
            C += lunarDayName(src.model, *lunar);
        }
    }

    remark = trimSpaces(remark);

    if (m == 1 && d == 1)
        remark += fullWidth ? QStringLiteral("１日元旦") : QStringLiteral("1日元旦");
    if (m == 5 && d == 1)
        remark += fullWidth ? QStringLiteral("１日劳动节") : QStringLiteral("1日劳动节");
    if (m == 10 && d == 1 && !midAutumnOnNationalDay) {
        if (fullWidth) {
            if (!remark.contains(QStringLiteral("国庆")))
                remark += QStringLiteral("１日国庆");
        } else if (!remark.contains(QStringLiteral("1日国庆"))) {
            remark += QStringLiteral("1日国庆");
        }
    }

    // Tied to column 1 so that the note is added once a week and not for all seven cells.
    if (options.mReportItem == 11 && Xqxh == 1) {
        if (isExamWeek(options.Zc[0], Zs))
            remark += QStringLiteral("期中考试");
        else if (isExamWeek(options.Zc[1], Zs))
            remark += QStringLiteral("期末考试");
    }

    // Every week is measured, so that a long school calendar's later remarks count too.
    int widest = 0;
    // Measured before fitRemark runs on this week, so the current remark counts at its unfitted
    // length.
    for (int week = 1; week <= view.mWeekRemarks.ubound(); ++week)
        widest = std::max(widest, static_cast<int>(view.mWeekRemarks[week].size()));
    view.mWidestRemark = fullWidth ? widest : std::max(0, widest - 1);

    fitRemark(remark, options.mLastColumnWidth, m);
    return C;
}

} // namespace output
