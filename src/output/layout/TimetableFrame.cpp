/*
 * Builds the frame of a text timetable as strings of box characters, one output line at a time.
 * HBx1 draws the rules, and the procedures for top, middle and bottom rules differ mainly in the
 * lead-in and junctions they hand it; HBx2, HBx4 and HBx4a fill the label lines between. These
 * four return their line, while Btx and the rule procedures append to mOutputText, so the order of
 * calls is the order on paper. Bars meet only if lead-ins, column width and selected periods agree
 * from line to line, which is why they are taken from the same PrintViewState.
 */
#include "output/layout/TimetableFrame.h"

#include "core/Labels.h"
#include "core/Model.h"
#include "output/layout/FirstColumns.h"
#include "output/layout/PageGeometry.h"
#include "platform/VbString.h"

using namespace Module1;
using platform::kFullBlank;

namespace output {

namespace {

// A count of zero or less gives an empty text, so a column without width draws nothing.
QString repeatedChar(const QString& ch, int n)
{
    return n > 0 ? ch.repeated(n) : QString();
}

// A count of 0 still yields one table, so the loops below draw at least one.
int tableCount(const PrintViewState& v)
{
    return std::max(v.mTablesPerRow, 1);
}

bool overviewKind(const PrintWindowState& s)
{
    return isOverview(s.kind());
}

// Rule lines run along periods in the horizontal layout of the timetables and the subject overview.
bool periodColumns(const PrintWindowState& s)
{
    // Compares by enumerator order: a kind inserted before SubjectOverview would get period
    // columns as well.
    return s.Pl == 1 && (s.kind() <= TimetableKind::SubjectOverview || s.kind() == TimetableKind::Blank);
}

QStringList selectedWeekdays(const PrintViewState& v)
{
    return PackedItems(v.mSelectedWeekdays, 2);
}

// What follows table `table` (from 1) of the row: the gap, or the line end after the last.
QString tableEnd(const PrintViewState& v, int table)
{
    return table < tableCount(v) ? platform::FullBlanks(v.mTableGapChars) : v.mLineEnd;
}

// The width of the bell-time column: 11 for one-line cells and the subject overview, else 5.
int timeColumnWidth(const PrintWindowState& s, const PrintViewState& v)
{
    // The time headings in Btx are typed out with exactly 5 and 11 characters, so these widths and
    // those texts have to change together.
    return v.mCellLines <= 1 || s.kind() == TimetableKind::SubjectOverview ? 11 : 5;
}

// The width of the first column of horizontal tables.
int firstColumnWidth(const PrintViewState& v)
{
    return v.mConsecutiveDates == 1 ? v.mDateTextWidth : v.mFirstColumnWidth;
}

// The lead-in of a vertical rule: the half-day column, the period column and, with bell times, the time
// column, each closed by its junction.
QString verticalLeadIn(const PrintWindowState& s, const PrintViewState& v, const QString& start,
    const QString& halfDayFill, const QString& between, const QString& fill, const QString& junction)
{
    // The half-day column is as wide as halfDayFill, one character in the calls below. For the top
    // rule with a period column of 2 and a time column of 5 this gives "┏━┯━━┳━━━━━┳".
    QString lead = start + halfDayFill + between + repeatedChar(fill, periodColumnWidth(v)) + junction;
    if (gAppendBellSchedule == 1)
        lead += repeatedChar(fill, timeColumnWidth(s, v)) + junction;
    return lead;
}

// The horizontal lead-in of a header label line: the label centred in the first column between bars.
QString labelLeadIn(const PrintViewState& v, const QString& label)
{
    // As long as the rule lead-ins in Btx, first column plus two bars, so the bars stand under the
    // junctions.
    return QStringLiteral("┃") + centredLabel(label, firstColumnWidth(v)) + QStringLiteral("┃");
}

// The two labels of the first column's header across: the half-day label and the period label.
std::pair<QString, QString> firstColumnLabels(const PrintViewState& v)
{
    switch (v.mWeekdayNameStyle) {
    case 0:
        return { QStringLiteral("午"), QStringLiteral("节") };
    case 1:
        return { QStringLiteral("午别"), QStringLiteral("节次") };
    default:
        return { QStringLiteral("午　别"), QStringLiteral("节　次") };
    }
}

// The label of period n in columns of cd characters, and its width.
std::pair<QString, int> periodLabel(int n, int cd)
{
    // The early study takes the first place and moves the numbers down by one: period 1 shows "早"
    // and period 2 shows the digit 1. The width is reported as 1 throughout.
    if (gEarlyStudyFirstPeriod == 1)
        return { n == 1 ? QStringLiteral("早") : gFullWidthDigits[n - 1], 1 };
    // In one-character columns a period from 10 on is also read as a single entry, so
    // gFullWidthDigits needs entries beyond 9.
    if (n < 10 || cd < 2)
        return { gFullWidthDigits[n], 1 };
    // Period 12 is put together from the entries for 1 and 2 and takes two characters.
    return { gFullWidthDigits[n / 10] + gFullWidthDigits[n % 10], 2 };
}

void appendLine(PrintViewState& v, const QString& line)
{
    v.mOutputText += line;
}

} // namespace

int headTeacherColumnWidth(const ModelValues& m, const PrintWindowState& s)
{
    return s.OptBjm == 0 ? 3 : m.gPrintClassNameWidth;
}

int headTeacherColumnWidth(const PrintWindowState& s)
{
    return headTeacherColumnWidth(gModel, s);
}

QString HBx1(PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& a, const QString& b,
    const QString& c, const QString& d, const QString& e, int cd)
{
    QString line = HZbjkg(s, v, w);
    const SelectedHalfDays h = selectedHalfDays(v);
    const int weekdays = static_cast<int>(selectedWeekdays(v).size());
    for (int table = 1; table <= tableCount(v); ++table) {
        line += a;
        if (periodColumns(s)) {
            for (int n : h.periods) {
                line += repeatedChar(e, cd);
                // The last period is tested first because it can also end the morning or
                // afternoon, and the table's edge must win. With 7 periods, the morning ending at
                // 4 and cd 2, the top rule has 11 fill characters, "┳", 8 more and "┓".
                line += n == h.last ? d : (n == h.lastMorning || n == h.lastAfternoon) ? c : b;
            }
        } else {
            // Between weekdays the junction is c, so b has no effect in this layout.
            for (int i = 1; i <= weekdays; ++i)
                line += repeatedChar(e, cd) + (i < weekdays ? c : d);
        }
        line += tableEnd(v, table);
    }
    return line;
}

QString HBtbt(int cd, int z, const QString& a1, const QString& a2)
{
    // The label cell also covers the z - 1 boundaries between its columns: 4 periods of 2
    // characters span 11, the length HBx1 draws over them.
    const int span = z * cd + z - 1;
    const int d = span - 2;
    // What the two characters leave free is shared in thirds, with the remainder in the middle: a
    // span of 11 gives 3, 3 and 3 blanks, a span of 7 gives 1, 3 and 1. For a span of 1, d is -1
    // and p becomes 0, leaving a1 alone.
    const int p = d / 3;
    QString cell = platform::FullBlanks(p) + a1;
    if (z > 1 || cd > 1)
        cell += platform::FullBlanks(d - 2 * p) + a2;
    return cell + platform::FullBlanks(p) + QStringLiteral("┃");
}

QString HBx2(PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& a, int cd)
{
    const bool overview = overviewKind(s);
    QString line = overview ? QString() : HZbjkg(s, v, w);
    std::array<std::pair<QString, QString>, 3> labels { { { QStringLiteral("上"), QStringLiteral("午") },
        { QStringLiteral("下"), QStringLiteral("午") }, { QStringLiteral("晚"), QStringLiteral("上") } } };
    // When the afternoon or evening is handled as the morning, its periods stand in the first
    // slot, so that slot takes the matching label. The afternoon setting is tested first.
    if (gAfternoonAsMorning == 1)
        labels[0] = labels[1];
    else if (gEveningAsMorning == 1)
        labels[0] = labels[2];
    for (int table = 1; table <= tableCount(v); ++table) {
        line += a;
        // The chosen periods of each half-day, read from the counts: a half-day may have 10 or more.
        const int counts[3] = { v.mMorningCount, v.mAfternoonCount, v.mEveningCount };
        for (int half = 0; half < 3; ++half) {
            const int count = counts[half];
            // A half-day without chosen periods has no columns below it; a cell for it would push
            // the later bars out of line.
            if (count > 0)
                line += HBtbt(cd, count, labels[static_cast<std::size_t>(half)].first,
                    labels[static_cast<std::size_t>(half)].second);
        }
        if (s.kind() == TimetableKind::TeacherOverview && v.mAppendTeacherList == 1
            && table == tableCount(v)) {
            // Centres one character, with the odd blank on the right: width 3 gives 1 and 1
            // blanks, width 6 gives 2 before and 3 after.
            const int width = headTeacherColumnWidth(s);
            const int before = (width - 1) / 2;
            line += platform::FullBlanks(before) + QStringLiteral("主")
                + platform::FullBlanks(width - before - 1) + QStringLiteral("┃");
        }
        if (!overview)
            line += tableEnd(v, table);
    }
    return line;
}

QString HBx4(PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& a, int cd)
{
    const bool overview = overviewKind(s);
    QString line = overview ? QString() : HZbjkg(s, v, w);
    const SelectedHalfDays h = selectedHalfDays(v);
    for (int table = 1; table <= tableCount(v); ++table) {
        line += a;
        // Here Pl alone chooses between periods and weekdays, unlike HBx1, which also looks at the
        // kind.
        if (s.Pl == 1) {
            for (int n : h.periods) {
                const auto [label, width] = periodLabel(n, cd);
                // An odd blank goes to the right: a two-digit label in 3 columns gets 0 before and
                // 1 after. periodLabel returns two digits only from cd 2 on, so the filling cannot
                // turn negative for them.
                const int before = cd > width ? (cd - width) / 2 : 0;
                line += platform::FullBlanks(before) + label + platform::FullBlanks(cd - width - before);
                // The heavy bar falls on the boundaries where HBx1 places c or d, so half-days
                // stay marked through the header.
                line += n == h.last || n == h.lastMorning || n == h.lastAfternoon ? QStringLiteral("┃")
                                                                                  : QStringLiteral("│");
            }
        } else {
            for (const QString& code : selectedWeekdays(v)) {
                const QString name = gDayLabels(v.mWeekdayNameStyle, code.toInt());
                // Keeps the first and last character with a blank between, which fills the three
                // columns exactly.
                if (cd == 3 && v.mWeekdayNameStyle == 1)
                    line += name.left(1) + platform::FullBlanks(1) + name.right(1);
                else
                    line += centredLabel(name, cd);
                line += QStringLiteral("┃");
            }
        }
        if (!overview)
            line += tableEnd(v, table);
    }
    return line;
}

QString HBx4a(PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& a, int cd, int week)
{
    QString line = HZbjkg(s, v, w);
    for (int table = 1; table <= tableCount(v); ++table) {
        line += a;
        for (const QString& code : selectedWeekdays(v)) {
            const int xq = code.toInt();
            // Called ahead of the read because the label for this weekday and week is taken from
            // mDateLabels on the next line.
            Xqsrq(v, xq, week);
            line += centredLabel(v.mDateLabels[{ xq, week }], cd) + QStringLiteral("┃");
        }
        line += tableEnd(v, table);
    }
    return line;
}

void Btx(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const int cd = v.mColumnWidthChars;
    if (s.Pl == 1) {
        const int width = firstColumnWidth(v);
        const auto [halfDayLabel, periodLabelText] = firstColumnLabels(v);
        // Between periods the top rule runs on without a junction, since the half-day cells below
        // it span several periods.
        appendLine(v,
            HBx1(s, v, w,
                QStringLiteral("┏") + repeatedChar(QStringLiteral("━"), width) + QStringLiteral("┳"),
                QStringLiteral("━"), QStringLiteral("┳"), QStringLiteral("┓"), QStringLiteral("━"), cd));
        appendLine(v, HBx2(s, v, w, labelLeadIn(v, halfDayLabel), cd));
        // From here down the periods are separate columns, so "┬" starts their light bars and "╂"
        // carries on the heavy ones between half-days.
        appendLine(v,
            HBx1(s, v, w,
                QStringLiteral("┠") + repeatedChar(QStringLiteral("─"), width) + QStringLiteral("╂"),
                QStringLiteral("┬"), QStringLiteral("╂"), QStringLiteral("┨"), QStringLiteral("─"), cd));
        appendLine(v, HBx4(s, v, w, labelLeadIn(v, periodLabelText), cd));
        Bzxxqh(s, v, w);
        return;
    }

    const bool wide = periodColumnWidth(v) == 2;
    const int time = timeColumnWidth(s, v);
    appendLine(v,
        HBx1(s, v, w,
            verticalLeadIn(s, v, QStringLiteral("┏"), QStringLiteral("━"), QStringLiteral("┯"),
                QStringLiteral("━"), QStringLiteral("┳")),
            QStringLiteral("━"), QStringLiteral("┳"), QStringLiteral("┓"), QStringLiteral("━"), cd));
    if (v.mConsecutiveDates != 1) {
        // Typed out to match verticalLeadIn: with the wide period column and a time column of 5,
        // both lead-ins are 12 characters long.
        QString lead = wide ? QStringLiteral("┃午│节次┃") : QStringLiteral("┃午│节┃");
        if (gAppendBellSchedule == 1)
            lead += time == 5 ? QStringLiteral("　时　间　┃") : QStringLiteral("　　　　时间　　　　　┃");
        appendLine(v, HBx4(s, v, w, lead, cd));
    } else {
        const int weeks = v.mDateRangeWeeks;
        for (int k = 1; k <= weeks; ++k) {
            // Set before the row is built and left at the last week after the loop. With no weeks,
            // no date row is written between the two rules.
            v.mDateHeaderRow = k;
            // The headings are spread down the rows: with 3 weeks, row 1 has the first characters,
            // row 2 is blank and row 3 has the second ones. A single week counts as the first row
            // and shows the first characters alone.
            const bool lastRow = k == weeks && weeks > 1;
            QString lead = k == 1 ? QStringLiteral("┃午│节")
                : lastRow         ? QStringLiteral("┃别│次")
                                  : QStringLiteral("┃　│　");
            if (wide)
                lead += platform::FullBlanks(1);
            lead += QStringLiteral("┃");
            if (gAppendBellSchedule == 1) {
                const QString mark = k == 1 ? QStringLiteral("时")
                    : lastRow               ? QStringLiteral("间")
                                            : platform::FullBlanks(1);
                // The mark stands in the middle of the column: 2 blanks on either side at width 5,
                // 5 at width 11.
                const int before = (time - 1) / 2;
                lead += platform::FullBlanks(before) + mark + platform::FullBlanks(time - 1 - before)
                    + QStringLiteral("┃");
            }
            appendLine(v, HBx4a(s, v, w, lead, cd, k));
        }
    }
    Wjxxql(s, v, w);
}

void Bzxxqh(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    appendLine(v,
        HBx1(s, v, w,
            QStringLiteral("┣") + repeatedChar(QStringLiteral("━"), firstColumnWidth(v))
                + QStringLiteral("╋"),
            QStringLiteral("┿"), QStringLiteral("╋"), QStringLiteral("┫"), QStringLiteral("━"),
            v.mColumnWidthChars));
}

void Bdx(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    appendLine(v,
        HBx1(s, v, w,
            QStringLiteral("┗") + repeatedChar(QStringLiteral("━"), firstColumnWidth(v))
                + QStringLiteral("┻"),
            QStringLiteral("┷"), QStringLiteral("┻"), QStringLiteral("┛"), QStringLiteral("━"),
            v.mColumnWidthChars));
}

void Jjxxql(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    // The half-day column gets a blank instead of a rule, and "├" starts the line to its right, so
    // the half-day cell stays open over its period rows.
    appendLine(v,
        HBx1(s, v, w,
            verticalLeadIn(s, v, QStringLiteral("┃"), platform::FullBlanks(1), QStringLiteral("├"),
                QStringLiteral("─"), QStringLiteral("╂")),
            QStringLiteral("─"), QStringLiteral("╂"), QStringLiteral("┨"), QStringLiteral("─"),
            v.mColumnWidthChars));
}

void Wjxxql(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    // The rule starts at the outer edge and crosses the half-day column as well, which closes the
    // half-day cell.
    appendLine(v,
        HBx1(s, v, w,
            verticalLeadIn(s, v, QStringLiteral("┣"), QStringLiteral("━"), QStringLiteral("┿"),
                QStringLiteral("━"), QStringLiteral("╋")),
            QStringLiteral("━"), QStringLiteral("╋"), QStringLiteral("┫"), QStringLiteral("━"),
            v.mColumnWidthChars));
}

void Bzxxql(PrintWindowState& s, PrintViewState& v, PrintWindow& w, int jc)
{
    // The last row gets no rule here because Bdxxql draws the line under it. With 8 periods, no
    // extra ones and half-days ending at 4 and 7, rows 4 and 7 get the heavy rule, row 8 none and
    // the others the light one.
    if (jc >= gPeriodsPerDay + v.mExtraAfternoonPeriods)
        return;
    const SelectedHalfDays h = selectedHalfDays(v);
    if (jc == h.lastMorning || jc == h.lastAfternoon)
        Wjxxql(s, v, w);
    else
        Jjxxql(s, v, w);
}

void Bdxxql(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    // The junctions open upward only, so this has to be the last line of the table.
    appendLine(v,
        HBx1(s, v, w,
            verticalLeadIn(s, v, QStringLiteral("┗"), QStringLiteral("━"), QStringLiteral("┷"),
                QStringLiteral("━"), QStringLiteral("┻")),
            QStringLiteral("━"), QStringLiteral("┻"), QStringLiteral("┛"), QStringLiteral("━"),
            v.mColumnWidthChars));
}

} // namespace output
