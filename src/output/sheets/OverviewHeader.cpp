/*
 * Builds the header and frame of the overview tables, either as box-drawing text appended to
 * mOutputText or as cells of gExcelSheet. Jsxxzbhp27h picks the form by gOutputToExcel; its text
 * form alternates label rows with rule lines from HZkbH1 and HZkbH, both of which take their day
 * blocks from dayBlocks and their margin from ruleMargin. Rows and rules line up only while they
 * read the same widths from the view state. mDateHeaderRow, mTableInRow, mTableRowCount and
 * mExcelColumn act as cursors shared with the called helpers, so they must be set before those
 * calls.
 */
#include "output/sheets/OverviewHeader.h"

#include "core/Labels.h"
#include "core/Model.h"
#include "output/layout/FirstColumns.h"
#include "output/layout/PageGeometry.h"
#include "output/layout/TimetableFrame.h"
#include "output/sheets/HeaderCells.h"
#include "platform/VbString.h"

using namespace Module1;
using platform::kFullBlank;

namespace output {

namespace {

// Only the first character of ch is repeated, and a count of zero or less gives an empty string,
// so a zero width simply drops the fill.
QString repeated(const QString& ch, int n)
{
    return n > 0 ? ch.left(1).repeated(n) : QString();
}

const QString kBar = QStringLiteral("┃");

// The day row, the period row and the rule lines share this test, so the extra column comes and
// goes in them together.
bool headTeacherColumn(const PrintWindowState& s, const PrintViewState& v)
{
    return s.kind() == TimetableKind::TeacherOverview && v.mAppendTeacherList == 1;
}

int weekRows(const PrintViewState& v)
{
    return v.mConsecutiveDates == 1 ? v.mDateRangeWeeks : 1;
}

// The head-teacher cell of a header row: the character in the middle of the column, then its bar.
QString headTeacherCell(const PrintWindowState& s, const QString& mark)
{
    // An even width puts the spare blank behind: width 4 gives 1 blank, the mark, then 2 blanks.
    // The sum is right only for a mark of one character.
    const int width = headTeacherColumnWidth(s);
    const int before = (width - 1) / 2;
    return platform::FullBlanks(before) + mark + platform::FullBlanks(width - before - 1) + kBar;
}

// A label centred in c characters, the odd blank behind.
QString centredIn(const QString& label, int c)
{
    // A 2-character label in 5 characters gets 1 blank before and 2 behind. A label longer than c
    // is kept whole, with no blank before it.
    const int size = static_cast<int>(label.size());
    const int before = std::max((c - size) / 2, 0);
    return platform::FullBlanks(before) + label + platform::FullBlanks(c - before - size);
}

// The label of a strip day in a header row: its name or date, blanks for a day the tables have no label for.
QString dayLabel(PrintViewState& v, int day, int week)
{
    // Jsxxzbhp27h passes -1 for a strip position without a day. The blanks returned then have the
    // width of a real label, so the bars after them stay in line.
    const int style = v.mWeekdayNameStyle;
    if (v.mConsecutiveDates == 1) {
        if (day < 0 || day > gLastWeekday)
            return platform::FullBlanks(v.mDateTextWidth);
        // The label is read from mDateLabels only after Xqsrq has run for the same day and week;
        // keep this order.
        Xqsrq(v, day, week);
        return v.mDateLabels[{ day, week }];
    }
    return day < 0 || day > 14 ? platform::FullBlanks(style + 1) : gDayLabels(style, day);
}

// The day blocks of a rule line, without lead-in and end.
QString dayBlocks(const PrintViewState& v, const QString& fill, const QString& periodJoint,
    const QString& halfDayJoint, const QString& dayJoint, int dayCount)
{
    // With periods 1, 2 and 5 selected and 2 the last of the morning, a block is fill, period
    // joint, fill, half-day joint, fill. The last period takes no joint of its own, because the
    // day joint or the caller's line end follows it.
    const SelectedHalfDays h = selectedHalfDays(v);
    QString line;
    for (int day = 1; day <= dayCount; ++day) {
        for (int i = 0; i < h.periods.size(); ++i) {
            line += repeated(fill, v.mColumnWidthChars);
            if (i + 1 < h.periods.size()) {
                const int n = h.periods[i];
                line += n == h.lastMorning || n == h.lastAfternoon || n == h.lastEvening ? halfDayJoint
                                                                                         : periodJoint;
            }
        }
        if (day < dayCount)
            line += dayJoint;
    }
    return line;
}

// The margin of a rule line across day blocks: the overviews always take it.
QString ruleMargin(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    // The assignment makes the test below hold for one table per row and for several, and it stays
    // in the view state after the call. For other kinds the last of several tables in a row gets
    // no margin.
    if (isOverview(s.kind()))
        v.mTableInRow = 1;
    return v.mTablesPerRow == 1 || v.mTableInRow < v.mTablesPerRow ? HZbjkg(s, v, w) : QString();
}

void worksheetHeader(PrintWindowState& s, PrintViewState& v, const QStringList& days)
{
    // r keeps the row of the day labels, while mTableRowCount moves on to tell the helpers where
    // to write.
    platform::Worksheet& sheet = *gExcelSheet;
    const int r = v.mTableRowCount;
    const int periods = v.mSelectedPeriodCount;
    v.mExcelColumn = 1;
    if (!s.ChkGjyktstj) {
        sheet.setText(r, 1, v.mConsecutiveDates == 1 ? QStringLiteral("日期") : QStringLiteral("星期"));
        v.mExcelColumn = 2;
        if (s.ChkGtykjstj) {
            const QStringList week = PackedItems(v.mSelectedWeekdays, 2);
            for (int i = 0; i < gDaysPerWeek && i < week.size(); ++i)
                sheet.setText(r, v.mExcelColumn++, HExceJnrqjh(v, week[i].toInt()));
            sheet.setText(r, v.mExcelColumn++, QStringLiteral("全周"));
        } else {
            // Each label stands over the first period column of its day: with 6 periods the days
            // start in columns 2, 8 and 14.
            for (int i = 0; i < days.size(); ++i) {
                sheet.setText(r, v.mExcelColumn, HExceJnrqjh(v, days[i].toInt()));
                if (i + 1 < days.size())
                    v.mExcelColumn += periods;
            }
        }
    }
    if (!s.ChkGtykjstj) {
        v.mExcelColumn = 1;
        // Btxx takes the corner's position from mTableRowCount and mExcelColumn, so both are set
        // before the call. Hpwbjcsj then starts from the same row, which puts half-days in r + 1,
        // periods in r + 2 and times in r + 3.
        v.mTableRowCount = r + 1;
        Btxx(s, v);
        if (gAppendBellSchedule == 1)
            sheet.setText(r + 3, 1, QStringLiteral("时间"));
        const SelectedHalfDays h = selectedHalfDays(v);
        for (v.mTableInRow = 1; v.mTableInRow <= std::max(v.mTablesPerRow, 1); ++v.mTableInRow)
            for (int i = 0; i < h.periods.size(); ++i) {
                // Column 1 holds the row labels. With 6 periods, the fourth period (i = 3) of the
                // second day goes to column 2 + 6 + 3 = 11.
                v.mExcelColumn = 2 + (v.mTableInRow - 1) * periods + i;
                Hpwbjcsj(s, v, h.periods[i]);
            }
        v.mTableRowCount = r + 2;
    }
    v.mExcelColumn = 1;
}

} // namespace

void Btsl(PrintViewState& v, int x, const QString& first, const QString& second, const QString& last)
{
    // The middle row is rounded up: 4 weeks give row 2, 5 weeks give row 3, and a single row is
    // its own middle.
    const int weeks = weekRows(v);
    const int middle = weeks / 2 + weeks % 2;
    QString open = platform::FullBlanks(1);
    QString close = platform::FullBlanks(1);
    // "星" as first marks the day label, which is held back to the middle row. Any other label is
    // written whatever mDateHeaderRow says, so a changed character here would repeat the label on
    // every date row.
    if (first != QStringLiteral("星") || v.mDateHeaderRow == middle) {
        open = v.mConsecutiveDates == 1 ? second : first;
        close = last;
    }
    // Width 1 takes only the opening character, width 2 both characters, and width 5 puts three
    // blanks between them.
    QString label = open;
    if (x > 2)
        label += platform::FullBlanks(x - 2);
    if (x > 1)
        label += close;
    v.mOutputText += label;
}

void Jsxxzbhp27h(
    PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& stripDays, int before, int after)
{
    const QStringList days = PackedItems(stripDays, 2);
    if (gOutputToExcel == 1) {
        worksheetHeader(s, v, days);
        return;
    }
    const int width = v.mFirstColumnWidth;
    const int style = v.mWeekdayNameStyle;
    const bool statistics = s.ChkGtykjstj || s.ChkGjyktstj;
    const int weeks = weekRows(v);
    const int strip = std::max(v.mTablesPerRow, 1);
    // Both statistics tables skip the day rows: the lessons-per-day table writes its own row of
    // names below, and the other starts with the half-day row.
    if (!statistics) {
        // The counter is view state because Btsl reads it to find the middle date row.
        for (v.mDateHeaderRow = 1; v.mDateHeaderRow <= weeks; ++v.mDateHeaderRow) {
            v.mOutputText += HZbjkg(s, v, w) + kBar;
            Btsl(v, width, QStringLiteral("星"), QStringLiteral("日"), QStringLiteral("期"));
            v.mOutputText += kBar;
            for (int i = 0; i < strip; ++i) {
                const int day = i < days.size() ? days[i].toInt() : -1;
                v.mOutputText += platform::FullBlanks(before) + dayLabel(v, day, v.mDateHeaderRow)
                    + platform::FullBlanks(after);
                if (i + 1 < strip)
                    v.mOutputText += kBar;
            }
            v.mOutputText += kBar;
            // The head-teacher heading is spread over several rows: "班" on the last date row, "任"
            // on the period row further down.
            if (headTeacherColumn(s, v))
                v.mOutputText += headTeacherCell(
                    s, v.mDateHeaderRow == weeks ? QStringLiteral("班") : QString(kFullBlank));
            v.mOutputText += v.mLineEnd;
        }
        // No period line comes from above, so the period joint is plain fill, while "┰" opens the
        // half-day lines downwards. The head-teacher column is filled with blanks, so its cell
        // runs on through the rule.
        v.mOutputText += HZkbH1(s, v, w,
            QStringLiteral("┠") + repeated(QStringLiteral("─"), width) + QStringLiteral("╂"),
            QStringLiteral("─"), QStringLiteral("─"), QStringLiteral("┰"), QStringLiteral("┨"), kBar,
            platform::FullBlanks(1), strip);
    }
    v.mOutputText += HZbjkg(s, v, w) + kBar;
    v.mDateHeaderRow = 1;

    if (s.ChkGtykjstj) {
        // The lessons-per-day table: the day names and the whole week.
        const int lead = width > 2 ? (width - 2) / 2 : 0;
        // The label takes 2 characters, with the odd blank behind: width 5 gives 1 blank before
        // and 2 after.
        v.mOutputText += platform::FullBlanks(lead) + QStringLiteral("星期")
            + platform::FullBlanks(width - lead - 2) + kBar;
        const QStringList week = PackedItems(v.mSelectedWeekdays, 2);
        for (int i = 0; i < gDaysPerWeek && i < week.size(); ++i) {
            // A day name has style + 1 characters. The wider column is kept in the view state, so
            // the "全周" cell below and rules drawn afterwards use it too; a rule drawn before this
            // call could come out narrower.
            if (v.mColumnWidthChars < style + 1)
                v.mColumnWidthChars = style + 1;
            QString label = gDayLabels(style, week[i].toInt());
            if (v.mColumnWidthChars == 2 && style == 0)
                label += kFullBlank;
            v.mOutputText += centredIn(label, v.mColumnWidthChars) + kBar;
        }
        // In 3 characters the two-character label could not be centred, so a blank is set between
        // its characters to fill the cell.
        v.mOutputText
            += centredIn(v.mColumnWidthChars == 3 ? QStringLiteral("全　周") : QStringLiteral("全周"),
                   v.mColumnWidthChars)
            + kBar;
        if (headTeacherColumn(s, v))
            v.mOutputText += headTeacherCell(s, QStringLiteral("班"));
        v.mOutputText += v.mLineEnd;
        // This table has one column per day and no period columns, so it ends here without the
        // half-day and period rows or a closing rule.
        return;
    }

    Btsl(v, width, QStringLiteral("午"), QStringLiteral("午"), QStringLiteral("别"));
    v.mOutputText += kBar + HBx2(s, v, w, QString(), v.mColumnWidthChars) + v.mLineEnd;
    // Period lines now begin below the half-day labels, hence "┬", and the half-day lines cross
    // the rule with "╂".
    v.mOutputText += HZkbH1(s, v, w,
        QStringLiteral("┠") + repeated(QStringLiteral("─"), width) + QStringLiteral("╂"), QStringLiteral("─"),
        QStringLiteral("┬"), QStringLiteral("╂"), QStringLiteral("┨"), kBar, platform::FullBlanks(1), strip);
    v.mOutputText += HZbjkg(s, v, w) + kBar;
    Btsl(v, width, QStringLiteral("节"), QStringLiteral("节"), QStringLiteral("次"));
    v.mOutputText += kBar + HBx4(s, v, w, QString(), v.mColumnWidthChars);
    if (headTeacherColumn(s, v))
        v.mOutputText += headTeacherCell(s, QStringLiteral("任"));
    v.mOutputText += v.mLineEnd;
    // The header closes with a heavy rule from HZkbH, which also runs through the head-teacher
    // column, unlike the light rules above.
    v.mOutputText += HZkbH(s, v, w,
        QStringLiteral("┣") + repeated(QStringLiteral("━"), width) + QStringLiteral("╋"), QStringLiteral("━"),
        QStringLiteral("┿"), QStringLiteral("╋"), QStringLiteral("╋"), QStringLiteral("┫"), strip);
}

QString HZkbH(PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& a, const QString& fill,
    const QString& periodJoint, const QString& halfDayJoint, const QString& dayJoint, const QString& end,
    int dayCount)
{
    // The columns are the weekdays from first to last plus the whole week: weekdays 1 to 5 give 5
    // - 1 + 2 = 6. The half-day joint, day joint and dayCount have no effect in this branch.
    if (s.ChkGtykjstj) {
        QString line = HZbjkg(s, v, w) + a;
        const int columns = gLastWeekday - gFirstWeekday + 2;
        for (int i = 1; i <= columns; ++i)
            line += repeated(fill, v.mColumnWidthChars) + (i < columns ? periodJoint : QString());
        if (headTeacherColumn(s, v))
            line += periodJoint + repeated(fill, headTeacherColumnWidth(s));
        return line + end + v.mLineEnd;
    }
    QString line
        = ruleMargin(s, v, w) + a + dayBlocks(v, fill, periodJoint, halfDayJoint, dayJoint, dayCount);
    if (headTeacherColumn(s, v))
        line += dayJoint + repeated(fill, headTeacherColumnWidth(s));
    return line + end + v.mLineEnd;
}

QString HZkbH1(PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& a, const QString& fill,
    const QString& periodJoint, const QString& halfDayJoint, const QString& end,
    const QString& headTeacherEnd, const QString& headTeacherFill, int dayCount)
{
    // The end piece comes before the head-teacher column, because the rule stops there; the column
    // then gets its own fill and end. There is no branch for the lessons-per-day table, and
    // Jsxxzbhp27h does not call this for it.
    QString line = ruleMargin(s, v, w) + a
        + dayBlocks(v, fill, periodJoint, halfDayJoint, QStringLiteral("╂"), dayCount) + end;
    if (headTeacherColumn(s, v))
        line += repeated(headTeacherFill, headTeacherColumnWidth(s)) + headTeacherEnd;
    return line + v.mLineEnd;
}

void Zbspq7l(
    PrintWindowState& s, PrintViewState& v, PrintWindow& w, int line, int lineInCell, int day, int jc)
{
    v.mOutputText += HZbjkg(s, v, w) + kBar;
    if (v.mConsecutiveDates == 1) {
        // Dates fill the first lines of the block, one week per line; the lines after them get
        // blanks of the same width.
        if (line <= v.mDateRangeWeeks) {
            Xqsrq(v, day, line);
            v.mOutputText += v.mDateLabels[{ day, line }];
        } else {
            v.mOutputText += platform::FullBlanks(v.mDateTextWidth);
        }
    } else {
        const bool ruleInTheMiddle = v.mMorningCount == v.mAfternoonCount && v.mEveningCount == 0;
        v.mOutputText += line == v.mDayBlockLines / 2 && !ruleInTheMiddle
            ? gDayLabels(v.mWeekdayNameStyle, day)
            : platform::FullBlanks(v.mWeekdayNameStyle + 1);
    }
    Xsq5l(s, v, jc, lineInCell);
}

QString Hjsszkbs(PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& a,
    const QString& fill, const QString& joint, const QString& timeJoint, const QString& end)
{
    // The bell-time column is 11 characters wide when a cell has at most one line and 5 when it
    // has more. The text rows between these rules need the same widths.
    QString line = HZbjkg(s, v, w) + a;
    if (gAppendBellSchedule == 1)
        line += repeated(fill, v.mCellLines <= 1 ? 11 : 5) + timeJoint;
    // The joint stands between columns and the end piece after the last one, so with no columns
    // neither is written.
    const int columns = v.mSelectedTeacherRoomCount;
    for (int i = 1; i <= columns; ++i)
        line += repeated(fill, v.mColumnWidthChars) + (i < columns ? joint : end);
    return line + v.mLineEnd;
}

} // namespace output
