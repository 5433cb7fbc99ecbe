/*
 * Builds the school and year calendars and the two weekly plan tables, each as a text table or a
 * worksheet. Ckxlnl and Ckxsljdb take the range from the window, work out the week layout, create
 * a fresh view and options, and branch on src.toSheet. The day calendars call HGnnr cell by cell,
 * so a week's remark is complete only after its seven cells. The plan tables show no day cells;
 * Sbznr runs through the days beforehand just to collect remarks. The text builders set the table
 * width before the title block and stop if the view is cancelled there.
 */
#include "output/reports/Calendars.h"

#include "core/DateRange.h"
#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/ModelValues.h"
#include "output/layout/PageGeometry.h"
#include "output/layout/ReportRuleLines.h"
#include "output/layout/TableHeading.h"
#include "output/reports/ReportSteps.h"
#include "output/sheets/SheetColumns.h"
#include "output/sheets/WorksheetTitleRows.h"
#include "platform/VbNumbers.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

#include <QDate>
#include <cmath>

using namespace Module1;
using platform::CellRange;
using platform::kCrLf;
using platform::kFullBlank;

namespace output {

namespace {

// The line style of a calendar table's header row top edge on the worksheet: the tables' top line.
constexpr int kTableTopLineStyle = 9;
// Smallest upper index of the remarks array. calendarView raises it for longer ranges, because
// HGnnr indexes the remarks by week number.
constexpr int kSmallestCalendarRemarkWeeks = 60;

bool isSchoolCalendar(const PrintWindowState& s)
{
    return s.item() == PrintItem::SchoolCalendar;
}

// The month-day format of the calendars: 0 "×月×日", 1 "×月×", 2 "最简"; nothing chosen counts as 0.
int calendarMonthDayFormat(const PrintWindowState& s)
{
    return s.LstYrgs.current < 0 ? 0 : s.LstYrgs.current;
}

int comboNumber(const ComboSnapshot& c)
{
    // Reads the leading number of the text and rounds it, halves going to the even neighbour. A
    // text without a number gives 0, which for the remarks width means no such column.
    return static_cast<int>(std::nearbyint(platform::Val(c.text)));
}

// The options the day cells read, from the window's choices.
CalendarDayOptions dayOptions(const PrintWindowState& s)
{
    CalendarDayOptions o;
    // The missing choice has already become 0 here, so the day cells never see a negative format
    // and their own fallback to 1 does not apply.
    o.Yrgs = calendarMonthDayFormat(s);
    o.Szbqj = s.OptSzbqj;
    o.Bwzfbfjs = s.ChkBwzfbfjs.value;
    o.mLastColumnWidth = comboNumber(s.CmbMlzs);
    o.mReportItem = s.Xiangmu;
    return o;
}

// The one-character name of weekday d (0 Sunday … 6 Saturday).
QString weekdayName(const ModelValues& m, int d)
{
    // Sunday takes its name from the fixed list below, as do days whose label is out of bounds or
    // empty.
    if (d != 0 && m.gDayLabels.inBounds({ 0, d }) && !m.gDayLabels(0, d).isEmpty())
        return m.gDayLabels(0, d);
    static const QString names = QStringLiteral("日一二三四五六");
    return names.mid(d, 1);
}

// The week layout of the range: days, blank cells before the start in week 1 and the number of weeks.
struct WeekLayout {
    // Kept as text because the day cells parse the range from text themselves.
    QString start, end; // the range, "YYYY/MM/DD"
    int days = 0;
    int weekStart = 0;
    int firstBlanks = 0;
    int weeks = 0;
};

// The days of week 1 before the start of the range.
int firstWeekBlanks(const QString& start, int weekStart)
{
    // Qt numbers the days 1 Monday to 7 Sunday; the remainder turns Sunday into 0.
    const int startDay = DateFromText(start).dayOfWeek() % 7; // 0 Sunday
    // The second remainder keeps the result from 0 to 6: a Sunday start in weeks from Monday gives
    // (0 − 1) % 7 + 7 = 6, not −1.
    return ((startDay - weekStart) % 7 + 7) % 7;
}

WeekLayout weekLayout(const PrintWindowState& s, const QString& start, const QString& end)
{
    WeekLayout l;
    l.start = start;
    l.end = end;
    l.days = HBxts(start, end);
    // No choice (a negative index) falls back to 0, weeks from Sunday.
    l.weekStart = std::max(s.CmbMzksxq.index, 0) % 7;
    l.firstBlanks = firstWeekBlanks(start, l.weekStart);
    // Rounds up to whole weeks. 1 September 2007 is a Saturday, so in weeks from Sunday it has 6
    // blanks; with 142 days that makes (6 + 142 + 6) / 7 = 22.
    l.weeks = (l.firstBlanks + l.days + 6) / 7;
    return l;
}

// A fresh calendar view with room for the remarks of every week of the range.
CalendarView calendarView(const WeekLayout& l, const QString& word)
{
    CalendarView view;
    // Sized before the first cell is made, since HGnnr writes to the remark of its week without
    // checking the bound.
    view.mWeekRemarks.redim({ { 0, std::max(l.weeks, kSmallestCalendarRemarkWeeks) } });
    view.mRangeStart = l.start;
    view.mRangeEnd = l.end;
    view.mFirstWeekBlankDays = l.firstBlanks;
    view.mTitleText = word;
    return view;
}

// Reads the range from the date pickers into start and end and refuses an end before the start. The
// program's range takes it too: the calendar's title (calendarTableTitle, through Bgkt) reads it there.
bool takeRange(const PrintWindowState& s, QString& start, QString& end)
{
    start = DateTextSlashed(s.DTPicker1);
    end = DateTextSlashed(s.DTPicker2);
    // The program's range is set before the check, so a refused range stays in it.
    Module1::gRangeStartDate = start;
    Module1::gRangeEndDate = end;
    // Comparing text is enough because year, month and day have fixed widths in that order. Equal
    // dates pass and give a one-day calendar.
    if (end < start) {
        ShowError(QStringLiteral("结束日期不能在开始日期之前！"));
        return false;
    }
    return true;
}

// A number written with full-width digits and no padding.
QString fullWidthNumber(int n)
{
    return ToFullWidth(NumberText(n));
}

// The date-range line of the text tables, always with full-width digits:
// "２００７年９月１日～２００８年１月２０日，共１４２天。".
QString textRangeLine(const WeekLayout& l)
{
    const int days = l.days;
    const QDate a = DateFromText(l.start);
    const QDate b = DateFromText(l.end);
    auto date = [](const QDate& d) {
        return fullWidthNumber(d.year()) + QStringLiteral("年") + fullWidthNumber(d.month())
            + QStringLiteral("月") + fullWidthNumber(d.day()) + QStringLiteral("日");
    };
    // The day count is padded to three characters, so the line's length, which the centring uses,
    // does not change between 5 and 142 days.
    return date(a) + QStringLiteral("～") + date(b) + QStringLiteral("，共")
        + FullWidthNumberBlankPadded(3, days) + QStringLiteral("天。");
}

// The date-range line of a worksheet, with the digits chosen.
QString sheetRangeLine(const PrintWindowState& s, const WeekLayout& l)
{
    const int days = l.days;
    const QDate a = DateFromText(l.start);
    const QDate b = DateFromText(l.end);
    const bool full = s.OptSzbqj == 1;
    // Unlike the text line, nothing is padded here in either digit form.
    auto date = [full](const QDate& d) {
        if (!full)
            return NumberText(d.year()) + QStringLiteral("年") + NumberText(d.month()) + QStringLiteral("月")
                + NumberText(d.day()) + QStringLiteral("日");
        return fullWidthNumber(d.year()) + QStringLiteral("年") + fullWidthNumber(d.month())
            + QStringLiteral("月") + fullWidthNumber(d.day()) + QStringLiteral("日");
    };
    return date(a) + QStringLiteral("～") + date(b) + QStringLiteral("，共")
        + (full ? fullWidthNumber(days) : NumberText(days)) + QStringLiteral("天。");
}

// The week label of a worksheet: "第 1周", "第12周", or with full-width digits "第　１周".
QString sheetWeekLabel(const TableSource& src, const PrintWindowState& s, const CalendarDayOptions& o, int k)
{
    QString n = HSzbqj(src, o, 2, k);
    // HSzbqj returns bare digits for a half-width worksheet, so weeks 1 to 9 get a blank here to
    // line up with the two-digit ones. Full-width numbers come already padded.
    if (s.OptSzbqj != 1 && k < 10)
        n = QStringLiteral(" ") + n;
    return QStringLiteral("第") + n + QStringLiteral("周");
}

// Xlxsljdbbt: the scroll range, the title block of Bgkt and the date-range line. False when the view
// was cancelled.
bool calendarTitleBlock(
    const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, const WeekLayout& l)
{
    // Reads the table width, so the caller must have it settled before this call.
    const int scroll = v.mTableWidthChars * 100;
    if (scroll > 0)
        w.setHScroll(scroll, static_cast<int>(std::lround(scroll / 3.0)));
    const QString automatic = calendarTableTitle(src, s);
    const QString title = automatic.isEmpty() ? s.TxtBtnr : automatic;
    // Title characters differ in size from body characters, so the paper width is first converted
    // by the ratio: 80 × 0.5 − 10 leaves 30, halved and rounded to an indent of 15. A title wider
    // than the paper gets 0.
    const double free
        = (v.mPaperWidthChars * v.mBodyToTitleRatio - static_cast<double>(title.size())) / 2 + 0.5;
    v.mTitleIndent = std::max(static_cast<int>(platform::Int(free)), 0);
    Bgkt(src, s, v, w);
    // Tested straight after the call, so a cancelled view gets no date line, and the builders
    // return without drawing a table.
    if (v.mViewCancelled == 1)
        return false;
    const QString line = textRangeLine(l);
    const int T = v.mTableWidthChars;
    QString& out = v.mOutputText;
    // The plan tables start the line at mLeftMargin, which planText sets beforehand. The calendars
    // centre it over the table instead. A line as wide as the table gets no extra blanks in either
    // case.
    if (s.item() == PrintItem::ActivityCalendar || s.item() == PrintItem::TeachingProgress) {
        if (line.size() < T)
            out += platform::FullBlanks(v.mLeftMargin);
    } else {
        out += HZbjkg(s, v, w);
        if (line.size() < T)
            out += platform::FullBlanks(static_cast<int>(std::nearbyint((T - line.size()) / 2.0)));
    }
    out += line + kCrLf;
    ++v.mTableRowCount;
    return true;
}

// ---- School and year calendar ----------------------------------------------------------------------------

// The width of a day cell of the text table.
int textCellWidth(const PrintWindowState& s)
{
    // Format 0 needs two characters each for month and day plus "月" and "日", 6 in all; format 1
    // drops "日", and the shortest needs 3. Lunar names take 2 more. The day cells pad to the same
    // widths, so a change here must be made there too.
    const int format = calendarMonthDayFormat(s);
    const int w = format == 0 ? 6 : (format == 1 ? 5 : 3);
    return w + (s.ChkBwzfbfjs.value == 1 ? 2 : 0);
}

// Xlbx: one rule line of the school or year calendar.
void Xlbx(PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& a1, const QString& a2,
    const QString& a3, const QString& a4, const QString& a5, int Mlzs)
{
    // a1 and a4 are the left and right ends, a2 the junction with a thick bar, a3 that with a thin
    // bar, and a5 the stroke. The four strokes for the week column match "第１２周".
    const int cell = textCellWidth(s);
    QString line = HZbjkg(s, v, w) + a1;
    if (isSchoolCalendar(s))
        line += a5.repeated(4) + a2;
    // Between the days stands a3. After the seventh day a2 follows only if a remarks column comes
    // next; otherwise a4 closes the line.
    for (int c = 0; c < 7; ++c) {
        line += a5.repeated(cell);
        if (c < 6)
            line += a3;
        else if (Mlzs > 0)
            line += a2;
    }
    if (Mlzs > 0)
        line += a5.repeated(Mlzs);
    v.mOutputText += line + a4 + kCrLf;
}

// Jkhx: one blank line of the school or year calendar.
void Jkhx(const ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w, int Mlzs)
{
    // Must mirror the columns of Xlbx, with bars in place of junctions, or the blank lines would
    // break the vertical rules.
    const QString& thin = m.gTableColumnBars[0];
    const QString& thick = m.gTableColumnBars[1];
    const int cell = textCellWidth(s);
    QString line = HZbjkg(s, v, w) + thick;
    if (isSchoolCalendar(s))
        line += platform::FullBlanks(4) + thick;
    for (int c = 0; c < 7; ++c) {
        line += platform::FullBlanks(cell);
        if (c < 6)
            line += thin;
        else if (Mlzs > 0)
            line += thick;
    }
    if (Mlzs > 0)
        line += platform::FullBlanks(Mlzs);
    v.mOutputText += line + thick + kCrLf;
}

// The first r characters of a remark, filled up with blanks to r.
QString remarkCell(const QString& remark, int r)
{
    // The cut matters because fitRemark can leave a remark longer than the column.
    const QString cut = remark.left(r);
    return cut + platform::FullBlanks(r - static_cast<int>(cut.size()));
}

void calendarText(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const WeekLayout& l, CalendarView& view, const CalendarDayOptions& o)
{
    const ModelValues& m = src.model;
    const bool school = isSchoolCalendar(s);
    const int r = o.mLastColumnWidth;
    const int cell = textCellWidth(s);
    // For a school calendar with 6-character cells and 6 for remarks this is 6 + 42 + 6 + 1 + 7 =
    // 62: 4 for the week label, 42 for the days, 6 for the remarks and 10 bars.
    const int T = (school ? 6 : 0) + 7 * cell + r + (r > 0 ? 1 : 0) + 7;
    if (!fitReportTable(s, v, w, T))
        return;
    if (!calendarTitleBlock(src, s, v, w, l))
        return;
    const QString& thin = m.gTableColumnBars[0];
    const QString& thick = m.gTableColumnBars[1];
    QString& out = v.mOutputText;

    Xlbx(s, v, w, QStringLiteral("┏"), QStringLiteral("┳"), QStringLiteral("┯"), QStringLiteral("┓"),
        QStringLiteral("━"), r);
    QString header = HZbjkg(s, v, w) + thick;
    if (school)
        header += QStringLiteral("周　　次") + thick;
    for (int c = 0; c < 7; ++c) {
        // "星期一" takes 3 characters; an odd rest goes behind it, so a cell of 6 gets 1 blank before
        // and 2 after.
        const int before = (cell - 3) / 2;
        header += platform::FullBlanks(before) + QStringLiteral("星期")
            + weekdayName(m, (l.weekStart + c) % 7) + platform::FullBlanks(cell - 3 - before);
        if (c < 6)
            header += thin;
        else if (r > 0)
            header += thick;
    }
    // Jbz supplies the closing bar as well, even when there is no remarks column.
    out += header + Jbz(r) + kCrLf;
    Xlbx(s, v, w, QStringLiteral("┣"), QStringLiteral("╋"), QStringLiteral("┿"), QStringLiteral("┫"),
        QStringLiteral("━"), r);
    // The top rule, the header and the rule below it.
    v.mTableRowCount += 3;

    int t = 0;
    // HGnnr advances t, and the loop ends when all days are made. At most 6 cells of week 1 are
    // blank, so each row uses at least one day and the loop cannot stall.
    for (int k = 1; t < l.days; ++k) {
        if (s.ChkJkhfs[1].value == 1) {
            Jkhx(m, s, v, w, r);
            ++v.mTableRowCount;
        }
        QString line = HZbjkg(s, v, w) + thick;
        if (school)
            line += QStringLiteral("第") + FullWidthNumberBlankPadded(2, k) + QStringLiteral("周") + thick;
        for (int c = 0; c < 7; ++c) {
            // The bar after the seventh cell is thick: it closes the row when there are no remarks
            // and separates them otherwise.
            line += HGnnr(src, view, o, k, c, t, 1) + (c < 6 ? thin : thick);
            w.setProgress(t * 100 / l.days);
        }
        // Must come after the seven cells, because they are what writes this week's remark.
        if (r > 0)
            line += remarkCell(view.mWeekRemarks[k], r) + thick;
        out += line + kCrLf;
        ++v.mTableRowCount;
        if (s.ChkJkhfs[2].value == 1) {
            Jkhx(m, s, v, w, r);
            ++v.mTableRowCount;
        }
        // A thin rule is drawn only while days remain; after the last week the bottom rule takes
        // its place.
        if (t < l.days) {
            Xlbx(s, v, w, QStringLiteral("┠"), QStringLiteral("╂"), QStringLiteral("┼"), QStringLiteral("┨"),
                QStringLiteral("─"), r);
            ++v.mTableRowCount;
        }
    }
    Xlbx(s, v, w, QStringLiteral("┗"), QStringLiteral("┻"), QStringLiteral("┷"), QStringLiteral("┛"),
        QStringLiteral("━"), r);
    ++v.mTableRowCount;
    Bgjw(s, v, w);
    // The finished table stays in the output; the excess width is only reported, with the hint
    // that a shorter format helps.
    if (v.mPaperWidthChars < T)
        reportTooBig(v,
            tableWiderThanPaperMessage(T - v.mPaperWidthChars)
                + QStringLiteral("也可以改用较短的“月日格式”。"));
}

void calendarSheet(const TableSource& src, const PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const WeekLayout& l, CalendarView& view, const CalendarDayOptions& o)
{
    platform::Worksheet& sheet = *src.sheet;
    const bool school = isSchoolCalendar(s);
    const bool remarks = o.mLastColumnWidth > 0;
    // The school calendar has its week label in column 1, which moves the days to 2 to 8 and the
    // remarks to 9. The year calendar uses 1 to 7 and 8.
    const int first = school ? 2 : 1; // the first day column
    // The last used column, up to which titles are merged and borders drawn: 9 for a school
    // calendar with remarks, 7 for a year calendar without.
    const int m = 7 + (school ? 1 : 0) + (remarks ? 1 : 0);
    const int remarkColumn = first + 7;
    const int format = calendarMonthDayFormat(s);
    // Counted apart from the text table's width: full dates with lunar names and full-width digits
    // give 2 + 2 + 1 + 2 + 1 = 8.
    int cellChars = 2 + (format != 2 ? 2 : 0) + (format == 0 ? 1 : 0) + (s.ChkBwzfbfjs.value == 1 ? 2 : 0)
        + (s.OptSzbqj == 1 ? 1 : 0);

    // Set before anything is written, so that Excel keeps short dates such as "10.1" as text and
    // does not turn them into numbers.
    sheet.setNumberFormat(CellRange::columns(1, 8), QStringLiteral("@"));
    sheet.setText(1, 1, s.TxtBtnr);
    sheet.setText(2, 1, sheetRangeLine(s, l));
    if (school)
        sheet.setText(3, 1, QStringLiteral("周次"));
    for (int c = 0; c < 7; ++c) {
        sheet.setText(3, first + c, QStringLiteral("星期") + weekdayName(src.model, (l.weekStart + c) % 7));
        w.setProgress((c + 1) * 80 / 7);
    }
    if (remarks)
        sheet.setText(3, remarkColumn, QStringLiteral("备注"));

    // Rows 1 to 3 hold title, range and header, so week k lands in row 3 + k.
    int row = 3;
    int t = 0;
    for (int k = 1; t < l.days; ++k) {
        ++row;
        if (school)
            sheet.setText(row, 1, sheetWeekLabel(src, s, o, k));
        for (int c = 0; c < 7; ++c)
            sheet.setText(row, first + c, HGnnr(src, view, o, k, c, t, 1));
        // Written after the day cells of the row, which have just completed it.
        if (remarks)
            sheet.setText(row, remarkColumn, view.mWeekRemarks[k]);
    }
    const int lastWeekRow = row;
    if (!s.TxtFz.isEmpty()) {
        // The footer goes in the row right below the last week.
        ExcelRowBorders(lastWeekRow, 1, 9, 4, kTableTopLineStyle);
        sheet.setText(lastWeekRow + 1, 1, s.TxtFz + kCrLf);
    }
    // Three heading rows, the weeks and one footer row. The row is counted even without a footer,
    // and the formatting below reaches down to it.
    v.mTableRowCount = l.weeks + 4;
    w.setProgress(90);

    // The whole columns come first and the single cells after them, because a later call overrides
    // an earlier one. In the year calendar column 8 is the remarks column, so the second call must
    // follow the first.
    sheet.setHorizontalAlignment(CellRange::columns(1, 8), platform::hAlignFromExcel(Hdqzsp(s)));
    sheet.setHorizontalAlignment(
        CellRange::columns(remarkColumn, remarkColumn), platform::hAlignFromExcel(1));
    sheet.setHorizontalAlignment(CellRange::cell(1, 1), platform::hAlignFromExcel(3));
    sheet.setHorizontalAlignment(CellRange::cell(2, 1), platform::hAlignFromExcel(1));
    sheet.setHorizontalAlignment(CellRange(3, 1, 3, 9), platform::hAlignFromExcel(3));
    sheet.setVerticalAlignment(CellRange(4, 1, v.mTableRowCount, 9), platform::vAlignFromExcel(Hdqzsz(s)));
    sheet.merge(CellRange(1, 1, 1, m));
    sheet.merge(CellRange(2, 1, 2, m));
    if (school) {
        // The week label needs less room with half-width digits, 3 instead of 4.
        sheet.setColumnWidth(1, 1, HXzlk(v, s.OptSzbqj == 1 ? 4 : 3));
        sheet.setColumnWidth(2, 8, HXzlk(v, cellChars));
    } else {
        sheet.setColumnWidth(1, 7, HXzlk(v, cellChars));
    }
    // The widest remark is known only now, after all the weeks have gone through HGnnr.
    if (remarks)
        sheet.setColumnWidth(remarkColumn, remarkColumn, HXzlk(v, view.mWidestRemark));
    ExcelRowBorders(3, 1, m, 3, kTableTopLineStyle);
    ExcelRowBorders(3, 1, m, 4, 3);
    if (school) {
        // Sets the week label and the last day column apart from their neighbours.
        ExcelColumnRightBorders(3, lastWeekRow, 1, 2);
        ExcelColumnRightBorders(3, lastWeekRow, 8, 2);
    }
    A1ztzhyhzd(v);
    sheet.setFont(CellRange(2, 1, v.mTableRowCount, 9),
        { .name = v.mBodyFontName, .size = static_cast<double>(v.mBodyFontSize) });
    sheet.setRowHeight(1, 1, 30.75);
    sheet.setRowHeight(3, 3, static_cast<double>(v.mBodyFontSize) * 2.5);
    const double bodyHeight = platform::Val(s.TxtZwhg);
    // An empty or zero height leaves the row heights as they are.
    if (bodyHeight > 0)
        sheet.setRowHeight(4, v.mTableRowCount, bodyHeight);
    sheet.setFillColor(CellRange(1, 1, 2, 5), 0xFFFFFF);
    sheet.select(CellRange::cell(3, 1));
    platform::PageSetup& page = sheet.pageSetup();
    // Title, range and weekday header repeat on each printed page. One page wide with 0 for the
    // height scales the width alone and lets the table run over as many pages as it needs.
    page.printTitleFirstRow = 1;
    page.printTitleLastRow = 3;
    page.fitToPagesWide = 1;
    page.fitToPagesTall = 0;
    w.setProgress(100);
}

// ---- Activity calendar and teaching-progress table
// ---------------------------------------------------------

struct PlanColumns {
    int date = 6; // D
    int content = 26; // C
    int fourth = 4; // K
    QString contentHeading;
    QString fourthHeading;
};

PlanColumns planColumns(const PrintWindowState& s)
{
    const bool activities = s.item() == PrintItem::ActivityCalendar;
    PlanColumns c;
    // The two shorter formats share the width 5, which cuts off the "日" that HYr writes.
    c.date = s.LstYrgs.current > 0 ? 5 : 6;
    // The number chosen is added to the base width and may be negative: −10 in the activity
    // calendar leaves 16. Ckxsljdb refuses results below 4 for the text table.
    c.content = static_cast<int>(std::nearbyint(platform::Val(s.CmbZjmgkd.text) + (activities ? 26 : 32)));
    // Equal to the length of the heading, four characters for "负责部门" and two for "课时", so the
    // heading fills its column without padding.
    c.fourth = activities ? 4 : 2;
    c.contentHeading = activities ? QStringLiteral("工作安排") : QStringLiteral("教学内容");
    c.fourthHeading = activities ? QStringLiteral("负责部门") : QStringLiteral("课时");
    return c;
}

// Sbznr: the remarks of every week from the day cells; tells the user when the remarks column of the text
// table is narrower than the widest remark.
void Sbznr(const TableSource& src, const WeekLayout& l, CalendarView& view, const CalendarDayOptions& o)
{
    // The cell texts are thrown away; the calls are made for the notes they leave in the view. The
    // blank days of week 1 are skipped, and HGnnr counts t up for the rest.
    int t = 0;
    for (int k = 1; t < l.days; ++k)
        for (int p = 0; p < 7 && t < l.days; ++p)
            if (!(k == 1 && p < l.firstBlanks))
                HGnnr(src, view, o, k, p, t, 0);
    // Measured again without the padding that fitRemark added; otherwise any remark would seem at
    // least as wide as the column. This replaces the width HGnnr kept.
    int widest = 0;
    for (int k = 1; k <= view.mWeekRemarks.ubound(); ++k)
        widest = std::max(widest, static_cast<int>(view.mWeekRemarks[k].trimmed().size()));
    view.mWidestRemark = src.toSheet ? std::max(widest - 1, 0) : widest;
    const int r = o.mLastColumnWidth;
    // A width of 0 means that no remarks column is wanted, so nothing is reported then. The
    // message does not stop the table, which is still built with cut remarks.
    if (!src.toSheet && r > 0 && r < view.mWidestRemark) {
        const QString n = NumberText(view.mWidestRemark);
        ShowInfo(QStringLiteral("　　表格的备注有") + n
            + QStringLiteral("个字，需要在“格式”页把“末列字数”增加为“") + n
            + QStringLiteral("”，然后重新按“查看”按钮。"));
    }
}

// Sxsljdbrq: the first and last date text of every week, cut to the date column.
struct WeekDates {
    QString first, last;
};

std::vector<WeekDates> Sxsljdbrq(const PrintWindowState& s, const WeekLayout& l, int D)
{
    std::vector<WeekDates> weeks;
    const QDate start = DateFromText(l.start);
    int t = 0;
    while (t < l.days) {
        WeekDates week;
        // Only the first week starts late. With 5 blank days it covers two days, and the second
        // week starts again at position 0.
        const int firstPosition = weeks.empty() ? l.firstBlanks : 0;
        for (int p = firstPosition; p < 7 && t < l.days; ++p, ++t) {
            const QString text = HYr(s, DateTextSlashed(start.addDays(t))).left(D);
            if (week.first.isEmpty())
                week.first = text;
            // Overwritten day by day, so the last day of the week or of the range remains. A
            // one-day week has the same text twice.
            week.last = text;
        }
        weeks.push_back(week);
    }
    return weeks;
}

// The note line under the title: which weekday begins and ends the full weeks.
QString weekNote(const ModelValues& m, const WeekLayout& l)
{
    // The last day of a week is six days after its first: weeks from Monday (1) end on (1 + 6) % 7
    // = 0, Sunday.
    return QStringLiteral("除第１周和最后１周外的其余各周都是星期") + weekdayName(m, l.weekStart)
        + QStringLiteral("开始，星期") + weekdayName(m, (l.weekStart + 6) % 7) + QStringLiteral("结束。");
}

// Fills the week box of the window with the weeks of the range.
void refillWeekBox(PrintWindowState& s, int weeks)
{
    // Without weeks the box keeps its old entries; otherwise they are replaced and the first week
    // is chosen.
    if (weeks <= 0)
        return;
    s.CmbXslzc.items.clear();
    for (int k = 1; k <= weeks; ++k)
        s.CmbXslzc.items.append(QString::number(k));
    s.CmbXslzc.choose(0);
}

void planText(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const WeekLayout& l, CalendarView& view, const CalendarDayOptions& o)
{
    const ModelValues& m = src.model;
    const PlanColumns c = planColumns(s);
    const int r = o.mLastColumnWidth;
    v.mLastColumnWidth = r;
    // Week label, date, content, fourth column and 5 bars, plus the remarks with their own bar. An
    // activity calendar with full dates and 6 for remarks has 4 + 6 + 26 + 4 + 5 + 7 = 52.
    const int T = 4 + c.date + c.content + c.fourth + 5 + (r > 0 ? r + 1 : 0);
    v.mTableWidthChars = T;
    // The margin: the common left margin, moved right to centre a table wider than 27 characters.
    auto margin = [&]() {
        // A table of 52 characters gets 12 more blanks, because 25 / 2 = 12.5 rounds to the even
        // 12.
        QString lead = HZbjkg(s, v, w);
        if (T > 27)
            lead += platform::FullBlanks(static_cast<int>(std::nearbyint((T - 27) / 2.0)));
        return lead;
    };
    // This margin and the table width above must be set before the title block, which reads both
    // to place the range line.
    v.mLeftMargin = static_cast<int>(margin().size());
    if (!calendarTitleBlock(src, s, v, w, l))
        return;
    const QString& thin = m.gTableColumnBars[0];
    const QString& thick = m.gTableColumnBars[1];
    QString& out = v.mOutputText;
    out += margin() + weekNote(m, l) + kCrLf;
    // Assigned, not added, so it replaces what the title block counted.
    v.mTableRowCount = 4;
    if (s.item() == PrintItem::TeachingProgress) {
        // The gaps between the four entries grow with the table but stop at 10: a width of 56
        // gives 46 / 4 = 11, cut to 10.
        const QString b = platform::FullBlanks(std::min((T - 10) / 4, 10));
        out += kCrLf;
        out += HZbjkg(s, v, w) + kFullBlank + QStringLiteral("年级") + b + QStringLiteral("班级") + b
            + QStringLiteral("科目") + b + QStringLiteral("教师") + kCrLf;
        v.mTableRowCount += 2;
    }
    auto rule = [&](const char16_t* a1, const char16_t* a2, const char16_t* a3, const char16_t* a4,
                    const char16_t* a5) {
        // Draws one line across the table and counts it. It serves for rules and, with bars and a
        // blank stroke, for empty lines too, so its callers must not count the row again.
        Xsljsbbx(m, s, v, w, out, QString::fromUtf16(a1), QString::fromUtf16(a2), QString::fromUtf16(a3),
            QString::fromUtf16(a4), QString::fromUtf16(a5), r);
        ++v.mTableRowCount;
    };
    // Xsljsbbx takes its own left margin; the week lines follow it.
    const QString lm = HZbjkg(s, v, w);
    rule(u"┏", u"┳", u"┯", u"┓", u"━");
    // Centres the four-character heading: a width of 26 leaves 11 on both sides, and an odd rest
    // goes behind. At the smallest width, 4, there is no padding.
    const int before = c.content > 4 ? (c.content - 4) / 2 : 0;
    const int after = c.content > 4 ? c.content - 4 - before : 0;
    out += lm + thick + QStringLiteral("周　　次") + thick + QStringLiteral("　日")
        + platform::FullBlanks(c.date == 5 ? 1 : 2) + QStringLiteral("期　") + thick
        + platform::FullBlanks(before) + c.contentHeading + platform::FullBlanks(after) + thin
        + c.fourthHeading + (r > 0 ? thin : QString()) + Jbz(r) + kCrLf;
    ++v.mTableRowCount;
    rule(u"┣", u"╋", u"┿", u"┫", u"━");

    const std::vector<WeekDates> weeks = Sxsljdbrq(s, l, c.date);
    const int n = static_cast<int>(weeks.size());
    refillWeekBox(s, n);
    const QString contentBlanks = platform::FullBlanks(c.content) + thin + platform::FullBlanks(c.fourth);
    for (int k = 1; k <= n; ++k) {
        // The extra empty lines asked for a week are split above and below its two lines.
        const auto [above, below] = weekBlankLines(v.mWeekBlankLines, k);
        for (int i = 0; i < above; ++i)
            rule(u"┃", u"┃", u"│", u"┃", u"　");
        // A week takes two lines. The first has its number and first date, the second its last
        // date and the remark; content and fourth column stay blank to be filled in by hand.
        out += lm + thick + QStringLiteral("第") + FullWidthNumberBlankPadded(2, k) + QStringLiteral("周")
            + thick + weeks[k - 1].first + thick + contentBlanks
            + (r > 0 ? thin + platform::FullBlanks(r) : QString()) + thick + kCrLf;
        out += lm + thick + platform::FullBlanks(4) + thick + weeks[k - 1].last + thick + contentBlanks
            + (r > 0 ? thin + remarkCell(view.mWeekRemarks[k], r) : QString()) + thick + kCrLf;
        v.mTableRowCount += 2;
        for (int i = 0; i < below; ++i)
            rule(u"┃", u"┃", u"│", u"┃", u"　");
        // The last week is closed by the bottom rule instead of a thin one.
        if (k < n)
            rule(u"┠", u"╂", u"┼", u"┨", u"─");
        else
            rule(u"┗", u"┻", u"┷", u"┛", u"━");
        w.setProgress(k * 100 / n);
    }
    Bgjw(s, v, w);
    if (v.mPaperWidthChars < T)
        reportTooBig(v, tableWiderThanPaperMessage(T - v.mPaperWidthChars));
}

void planSheet(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const WeekLayout& l, CalendarView& view, const CalendarDayOptions& o)
{
    platform::Worksheet& sheet = *src.sheet;
    const bool activities = s.item() == PrintItem::ActivityCalendar;
    const PlanColumns c = planColumns(s);
    // The header row. The progress table has its line for grade, class, subject and teacher in row
    // 4, so its header moves down to 5.
    const int h = activities ? 4 : 5;
    sheet.setNumberFormat(CellRange::columns(1, 9), QStringLiteral("@"));
    sheet.setText(1, 1, s.TxtBtnr);
    sheet.setText(2, 1, sheetRangeLine(s, l));
    sheet.setText(3, 1, weekNote(src.model, l));
    // Unwrapped, the long note runs on over the empty cells to its right and does not make its row
    // taller.
    sheet.setWrapText(CellRange::cell(3, 1), false);
    if (!activities) {
        const QString b = platform::FullBlanks(8);
        sheet.setText(4, 1,
            QStringLiteral("年级") + b + QStringLiteral("班级") + b + QStringLiteral("科目") + b
                + QStringLiteral("教师"));
    }
    sheet.setText(h, 1, QStringLiteral("周次"));
    sheet.setText(h, 2, QStringLiteral("日期"));
    sheet.setText(h, 3, c.contentHeading);
    sheet.setText(h, 4, c.fourthHeading);
    sheet.setText(h, 5, QStringLiteral("备注"));

    const std::vector<WeekDates> weeks = Sxsljdbrq(s, l, c.date);
    const int n = static_cast<int>(weeks.size());
    refillWeekBox(s, n);
    for (int k = 1; k <= n; ++k) {
        sheet.setText(h + k, 1, sheetWeekLabel(src, s, o, k));
        // Both dates share one cell on two lines, which is why the rows below are set to wrap.
        sheet.setText(h + k, 2, weeks[k - 1].first + kCrLf + weeks[k - 1].last);
        if (!view.mWeekRemarks[k].isEmpty())
            sheet.setText(h + k, 5, view.mWeekRemarks[k]);
        w.setProgress(k * 80 / n);
    }
    // The test keeps the range from ending above its first row.
    if (h + n >= 5)
        sheet.setWrapText(CellRange(5, 1, h + n, 9), true);
    sheet.setHorizontalAlignment(CellRange::rows(1, 1), platform::hAlignFromExcel(3));
    sheet.setHorizontalAlignment(CellRange::rows(activities ? 2 : 3, h + n), platform::hAlignFromExcel(1));
    // Row h lies inside the range aligned just before, so the header must be set after it.
    sheet.setHorizontalAlignment(CellRange::rows(h, h), platform::hAlignFromExcel(3));
    // The last used row; a footer moves it down by one, and heights, fonts and the row count
    // follow it.
    int L = h + n;
    if (!s.TxtFz.isEmpty()) {
        ExcelRowBorders(h + n, 1, 5, 4, kTableTopLineStyle);
        sheet.setText(h + n + 1, 1, s.TxtFz + kCrLf);
        L = h + n + 1;
    }
    sheet.merge(CellRange(1, 1, 1, 5));
    const int full = s.OptSzbqj == 1 ? 2 : 0;
    sheet.setColumnWidth(1, 1, HXzlk(v, 4));
    sheet.setColumnWidth(2, 2, HXzlk(v, (c.date == 5 ? 3 : 4) + full));
    sheet.setColumnWidth(3, 3, HXzlk(v, activities ? 25 : 30));
    sheet.setColumnWidth(4, 4, HXzlk(v, activities ? 5 : 2));
    sheet.setColumnWidth(5, 5, HXzlk(v, 7));
    sheet.setRowHeight(1, 1, 30.75);
    // Row 4 is the header of the activity calendar but the line for grade and teacher in the
    // progress table, which gives its header in row 5 the same height below. The week rows
    // therefore start at 5 or 6.
    sheet.setRowHeight(4, 4, 30.75);
    if (activities) {
        if (L >= 5)
            sheet.setRowHeight(5, L, 42.75);
    } else {
        sheet.setRowHeight(5, 5, 30.75);
        if (L >= 6)
            sheet.setRowHeight(6, L, 42.75);
    }
    w.setProgress(90);
    ExcelRowBorders(h, 1, 5, 3, kTableTopLineStyle);
    ExcelRowBorders(h, 1, 5, 4, 3);
    // Runs from the header to the last week and leaves a footer row without column lines.
    for (int col = 2; col <= 4; ++col)
        ExcelColumnRightBorders(h, h + n, col, 2);
    A1ztzhyhzd(v);
    sheet.setFont(
        CellRange(2, 1, L, 9), { .name = v.mBodyFontName, .size = static_cast<double>(v.mBodyFontSize) });
    platform::PageSetup& page = sheet.pageSetup();
    page.printTitleFirstRow = 1;
    // All rows down to the header repeat on each printed page.
    page.printTitleLastRow = h;
    page.fitToPagesWide = 1;
    page.fitToPagesTall = 0;
    v.mTableRowCount = L;
    w.setProgress(100);
}

} // namespace

QString Jbz(int Mlzs)
{
    // The text is Mlzs characters wide plus the closing bar. A width of 5 puts 1 blank before "备注"
    // and 2 after; 0 leaves the bar alone, so a header line can always end with this call.
    QString text;
    if (Mlzs == 1) {
        text = QStringLiteral("注");
    } else if (Mlzs == 2) {
        text = QStringLiteral("备注");
    } else if (Mlzs >= 3) {
        const int before = (Mlzs - 2) / 2;
        text
            = platform::FullBlanks(before) + QStringLiteral("备注") + platform::FullBlanks(Mlzs - 2 - before);
    }
    return text + QStringLiteral("┃");
}

int rangeWeekCount(const QString& start, const QString& end, int weekStart)
{
    const int days = HBxts(start, end);
    // Returned before the start date is looked at for its weekday.
    if (days <= 0)
        return 0;
    // The same rounding as in weekLayout, but any weekStart is accepted: −1 is brought to 6.
    return (firstWeekBlanks(start, ((weekStart % 7) + 7) % 7) + days + 6) / 7;
}

QString HYr(const PrintWindowState& s, const QString& date)
{
    // Takes month and day by position from "YYYY/MM/DD". Both results are 6 characters long
    // whatever the digits, and Sxsljdbrq relies on that when it cuts them.
    const int m = date.mid(5, 2).toInt();
    const int d = date.right(2).toInt();
    if (s.OptSzbqj == 1)
        return FullWidthNumberBlankPadded(2, m) + QStringLiteral("月") + FullWidthNumberBlankPadded(2, d)
            + QStringLiteral("日");
    return NumberBlankPadded(2, m) + QStringLiteral("月") + NumberBlankPadded(2, d) + QStringLiteral("日");
}

std::pair<int, int> weekBlankLines(const QString& groups, int week)
{
    int above = 0, below = 0;
    // Each group is four digits, two for the week and two for the number of lines. "0305" gives
    // week 3 two lines above and three below, the odd one going below. Groups for the same week
    // add up, and an incomplete group at the end is ignored.
    for (int i = 0; i + 4 <= groups.size(); i += 4) {
        if (groups.mid(i, 2).toInt() != week)
            continue;
        const int c = groups.mid(i + 2, 2).toInt();
        above += c / 2;
        below += c - c / 2;
    }
    return { above, below };
}

void Ckxlnl(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    QString start, end;
    // The refusal has already been shown to the user, so the function just returns without
    // touching the output.
    if (!takeRange(s, start, end))
        return;
    const bool year = s.item() == PrintItem::YearCalendar;
    // Checked before any view or sheet is made. 366 lets a full leap year pass.
    if (year && HBxts(start, end) > 366) {
        ShowError(QStringLiteral("年历的选择天数不能大于366！"));
        return;
    }
    const WeekLayout l = weekLayout(s, start, end);
    const QString word = year ? QStringLiteral("年历") : QStringLiteral("校历");
    // The year calendar's automatic title names the school and the year of the range.
    if (year && s.OptQdbtnrfs == 0)
        w.setTxtBtnr(calendarTableTitle(src, s));
    // Made anew on each call, so remarks and festival marks of an earlier calendar cannot leak
    // into this one.
    CalendarView view = calendarView(l, word);
    const CalendarDayOptions o = dayOptions(s);
    w.setLabel(PrintLabel::LblBxts, NumberText(l.days));
    if (src.toSheet) {
        writeReportSheet(word, [&] { calendarSheet(src, s, v, w, l, view, o); });
        return;
    }
    calendarText(src, s, v, w, l, view, o);
}

void Ckxsljdb(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    QString start, end;
    if (!takeRange(s, start, end))
        return;
    const bool activities = s.item() == PrintItem::ActivityCalendar;
    // Applies to the text table alone, because planSheet uses fixed column widths. The limit named
    // in the message is the one at which the content column is exactly 4 wide: 4 − 26 = −22, or 4
    // − 32 = −28.
    if (!src.toSheet && planColumns(s).content < 4) {
        const int base = activities ? 26 : 32;
        ShowError(QStringLiteral("“")
            + (activities ? QStringLiteral("增加工作安排宽度") : QStringLiteral("增加教学内容宽度"))
            + QStringLiteral("”不能小于") + NumberText(4 - base) + QStringLiteral("，请重新选择！"));
        return;
    }
    const WeekLayout l = weekLayout(s, start, end);
    const QString word = activities ? QStringLiteral("行事历") : QStringLiteral("进度表");
    CalendarView view = calendarView(l, word);
    const CalendarDayOptions o = dayOptions(s);
    w.setLabel(PrintLabel::LblBxts, NumberText(l.days));
    // Must run before either builder: both only read the remarks from the view and never call
    // HGnnr themselves.
    Sbznr(src, l, view, o);
    if (src.toSheet) {
        writeReportSheet(activities ? QStringLiteral("行事历") : QStringLiteral("教学进度表"),
            [&] { planSheet(src, s, v, w, l, view, o); });
        return;
    }
    planText(src, s, v, w, l, view, o);
}

} // namespace output
