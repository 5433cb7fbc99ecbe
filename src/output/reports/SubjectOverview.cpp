/*
 * Builds one timetable that shows, for each weekday and period, which classes have the chosen
 * courses, and writes it either as preview text or as a worksheet. Xsxkzb drives it:
 * gatherSubjectOverview first fills a grid of weekday, period and entry number through Ytsjjsz,
 * and the row writers then read the grid back. Entries are stored as fixed-width parts without
 * separators, so the code that cuts them relies on the same widths and settings as the code that
 * built them. Gathering also leaves the height of each table row in v.mRowLineCounts, so it has to
 * run before any output. The worksheet code shares a cell cursor, v.mTableRowCount and
 * v.mExcelColumn, with the helpers it calls.
 */
#include "output/reports/SubjectOverview.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "output/layout/FirstColumns.h"
#include "output/layout/NameHelpers.h"
#include "output/layout/PageGeometry.h"
#include "output/layout/TableHeading.h"
#include "output/layout/TimetableFrame.h"
#include "output/layout/Titles.h"
#include "output/reports/ReportSteps.h"
#include "output/sheets/HeaderCells.h"
#include "output/sheets/SheetColumns.h"
#include "output/sheets/SheetFormatting.h"
#include "output/sheets/WorksheetTitleRows.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/SelectionSets.h"
#include "platform/PageFit.h"
#include "platform/VbNumbers.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

using namespace Module1;
using platform::CellRange;
using platform::kCrLf;
using platform::kFullBlank;

namespace output {

namespace {

const QString kSubjectOverviewBar = QStringLiteral("┃");

// The text padded with "　" on the right to the width, or cut to it.
QString subjectOverviewFixedPart(const QString& text, int width)
{
    // QString::left returns the whole text for a negative count, so a zero or negative width has
    // to be answered here.
    if (width <= 0)
        return {};
    if (text.size() >= width)
        return text.left(width);
    return text + platform::FullBlanks(width - static_cast<int>(text.size()));
}

// The text padded with "　" to the width; a longer text stays whole.
QString subjectOverviewPadded(const QString& text, int width)
{
    return text.size() < width ? text + platform::FullBlanks(width - static_cast<int>(text.size())) : text;
}

// Entries carry the course's short name when several courses are chosen and the cells show the course.
bool subjectOverviewEntriesHaveCourse(const PrintWindowState& s, const PrintViewState& v)
{
    // Asked both when an entry is built and when it is cut apart. The answer has to be the same
    // both times, or every later part of the entry would be read from the wrong offset.
    return v.mSelectedCourseCount > 1 && s.ChkBnfkc;
}

bool subjectOverviewGridHas(const TextArray3& grid, int xq, int jc, int k)
{
    return grid.inBounds({ xq, jc, k });
}

// A place outside the grid reads as an empty entry, so callers may ask for weekdays, periods or
// line numbers the grid does not hold.
QString subjectOverviewEntry(const TextArray3& grid, int xq, int jc, int k)
{
    return subjectOverviewGridHas(grid, xq, jc, k) ? grid(xq, jc, k) : QString();
}

// Whether course `course` of the course list is among the chosen courses.
bool subjectOverviewCourseChosen(const PrintWindowState& s, int course)
{
    // The first three characters of a list item are its course number, and the first item with
    // that number decides. ChkQbkc makes every listed course count as chosen, but a course that is
    // not in the list stays out even then.
    for (int i = 0; i < s.LstKc.items.size(); ++i)
        if (platform::ValInt(s.LstKc.items[i].left(3)) == course)
            return s.LstKc.isSelected(i) || s.ChkQbkc;
    return false;
}

// The stage label of research-block slot 1 or 2 by the school type; "" for a one-stage school.
QString researchStageLabel(const TableSource& src, int slot)
{
    // Any slot other than 1 gets the second label. Slot 0 has to be kept away by the caller, as
    // researchMarkerAt does.
    const ModelValues& m = src.model;
    if (m.gSchoolType == 2)
        return slot == 1 ? QStringLiteral("初中") : QStringLiteral("高中");
    if (m.gSchoolType == 8)
        return slot == 1 ? QStringLiteral("小学") : QStringLiteral("初中");
    return {};
}

// The marker of the research block of course b that holds weekday xq, period jc; "" when none does.
// The stage slots are tried 1, 2, then 0 (the whole school).
QString researchMarkerAt(const TableSource& src, int b, int xq, int jc)
{
    const ModelValues& m = src.model;
    // The labelled slots come before slot 0, so a block found under a stage wins over a
    // whole-school block at the same time.
    for (int slot : { 1, 2, 0 }) {
        if (!m.gCourseBlockCount.inBounds({ slot, b }) || !m.gCourseBlockPeriods.inBounds({ slot, 2, b }))
            continue;
        // Index 1 of the block holds its weekday and index 2 its first period. With first 3 and
        // count 2 the block covers periods 3 and 4, as 3 + 2 - 1 = 4; a count of 0 covers nothing.
        const int first = m.gCourseBlockPeriods(slot, 2, b);
        const int count = m.gCourseBlockCount(slot, b);
        if (m.gCourseBlockPeriods(slot, 1, b) == xq && count > 0 && jc >= first && jc <= first + count - 1)
            return (slot == 0 ? QString() : researchStageLabel(src, slot)) + QStringLiteral("教研");
    }
    return {};
}

// The date the table is used from, as the start-date line writes it.
QString subjectOverviewStartText(const PrintWindowState& s, const PrintViewState& v)
{
    if (v.mConsecutiveDates == 1)
        return v.mRangeStartText;
    // Without a valid date, eleven full-width blanks stand where the date would be, so the line
    // still reads as a start-date line.
    const QDate date = HKbqyrq(s);
    return date.isValid() ? DateTextFullWidthPadded(date) : platform::FullBlanks(11);
}

// Gathers the entries of every weekday of the cycle and every period of the day (period 0 never) for the
// chosen classes, and the lines of each table row.
void gatherSubjectOverview(
    const TableSource& src, TextArray3& grid, const PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    // Weeks are rounded up: a range of 10 days with 7 days per week gives (10 + 6) / 7 = 2. Zero
    // days per week gives 0 instead of a division by zero.
    const int weeks = m.gDaysPerWeek > 0 ? (m.gDateRangeDays + m.gDaysPerWeek - 1) / m.gDaysPerWeek : 0;
    // One place per class, one for the marker after the last class; with consecutive dates at least the
    // weeks of the range.
    const int places = std::max({ m.gTotalClassCount, weeks, 1 }) + 1;
    // With 12 classes and a 2-week range there are 13 places, so a cell with a lesson of every
    // class still has place 13 for the marker. The third index starts at 1, as entry numbers do.
    grid.redim({ { 0, 15 }, { 0, 20 }, { 1, places } });
    v.mRowLineCounts.fill(0);
    if (s.Pl == 0)
        v.mRowLineCounts[0] = 1; // the early row of period 0 always has one line

    // Each packed item has four characters: the first two are passed on as nj, the next two as bj.
    const QStringList classes = PackedItems(HBxbjjh(m, s, v), 4);
    const int days = m.gLastWeekday - m.gFirstWeekday + 1;
    for (int xq = m.gFirstWeekday; xq <= m.gLastWeekday; ++xq) {
        for (int jc = 1; jc <= m.gPeriodsPerDay; ++jc) {
            // The count restarts for each cell, and Ytsjjsz raises it by reference. Each call adds
            // at most one entry, so the classes fill the places from 1 upwards without gaps.
            int counter = 0;
            for (const QString& code : classes)
                Ytsjjsz(src, grid, s, v, xq, jc, platform::ValInt(code.left(2)),
                    platform::ValInt(code.mid(2, 2)), counter);
            // Rows are weekdays when s.Pl is 1 and periods otherwise, so many cells share one row
            // count.
            const int row = s.Pl == 1 ? xq : jc;
            if (row < 0 || row >= static_cast<int>(v.mRowLineCounts.size()))
                continue;
            int& lines = v.mRowLineCounts[static_cast<std::size_t>(row)];
            // The fullest cell sets the height of its row: cells with 2, 5 and 3 entries give 5
            // lines. The research marker is not part of this count.
            lines = std::max(lines, counter);
            if (s.Pl == 0 && lines == 0)
                lines = 1;
        }
        // Gathering takes the progress from 0 to 20, and the writers go on from there. On the
        // third of five days this gives 3 * 20 / 5 = 12.
        if (days > 0)
            w.setProgress((xq - m.gFirstWeekday + 1) * 20 / days);
    }
}

// A row outside the counts, or one without entries, still takes one line, so the writers' loops
// run at least once for each row.
int subjectOverviewRowLines(const PrintViewState& v, int row)
{
    if (row < 0 || row >= static_cast<int>(v.mRowLineCounts.size()))
        return 1;
    return std::max(v.mRowLineCounts[static_cast<std::size_t>(row)], 1);
}

// The weekday rows of the horizontal layout.
void subjectOverviewWeekdayRows(
    const TableSource& src, const TextArray3& grid, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    const int c = v.mColumnWidthChars;
    const QStringList weekdays = PackedItems(v.mSelectedWeekdays, 2);
    const QStringList periods = PackedItems(v.mSelectedPeriods, 2);
    const int weeks = m.gDaysPerWeek > 0 ? (m.gDateRangeDays + m.gDaysPerWeek - 1) / m.gDaysPerWeek : 0;
    for (int i = 0; i < weekdays.size(); ++i) {
        const int d = weekdays[i].toInt();
        v.markBlockStart();
        int rows = subjectOverviewRowLines(v, d);
        // With consecutive dates the first column is written line by line for week k, so the row
        // needs at least as many lines as the range has weeks, even if it has fewer entries.
        if (v.mConsecutiveDates == 1)
            rows = std::max(rows, weeks);
        for (int k = 1; k <= rows; ++k) {
            // The line number goes into v before the helpers run, because HZbjkg receives v but
            // not k.
            v.mLineIndex = k;
            v.mOutputText += HZbjkg(s, v, w) + kSubjectOverviewBar;
            if (v.mConsecutiveDates == 1) {
                Xqsrq(src, v, d, k);
                Xsxqrq(src, s, v, d, k);
            } else {
                v.mOutputText += k == (rows + 1) / 2
                    ? centredLabel(m.gDayLabels(v.mWeekdayNameStyle, d), v.mFirstColumnWidth)
                    : platform::FullBlanks(v.mFirstColumnWidth);
            }
            v.mOutputText += kSubjectOverviewBar;
            for (const QString& period : periods) {
                const int p = period.toInt();
                v.mOutputText += subjectOverviewPadded(subjectOverviewEntryLine(src, grid, s, v, d, p, k), c);
                // Jjfgx works on the string passed last. That is the output text here and the
                // separate room line below, so both lines go through the same step after each
                // period.
                Jjfgx(src.model, v, p, v.mOutputText);
            }
            v.mOutputText += v.mLineEnd;
            // Each entry line is followed by its own room line, so a row of 3 entries takes 6
            // printed lines. The first column stays blank on room lines.
            if (v.mCellShowsRoom == 1) {
                QString line = HZbjkg(s, v, w) + kSubjectOverviewBar
                    + platform::FullBlanks(v.mFirstColumnWidth) + kSubjectOverviewBar;
                for (const QString& period : periods) {
                    const int p = period.toInt();
                    line += subjectOverviewPadded(subjectOverviewRoomLine(grid, d, p, k), c);
                    Jjfgx(src.model, v, p, line);
                }
                v.mOutputText += line + v.mLineEnd;
            }
        }
        // Bzxxqh runs between two weekdays and Bdx once, after the last one.
        if (i + 1 < weekdays.size())
            Bzxxqh(s, v, w);
        else
            Bdx(s, v, w);
        w.setProgress((i + 1) * 80 / static_cast<int>(weekdays.size()) + 20);
    }
}

// The period rows of the vertical layout. Every period row shows its entries' room lines; period 0 and
// periods beyond the day have no entries and so blank room lines.
void subjectOverviewPeriodRows(
    const TableSource& src, const TextArray3& grid, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    const int c = v.mColumnWidthChars;
    const QStringList weekdays = PackedItems(v.mSelectedWeekdays, 2);
    const QStringList periods = PackedItems(v.mSelectedPeriods, 2);
    // On room lines this blank lead takes the place of the Xsq5l call made on entry lines. It has
    // to follow the column layout there, including the extra 11 characters and bar when bell times
    // are shown; otherwise the room names would shift against their entries.
    const QString roomLead = kSubjectOverviewBar + QString(kFullBlank) + QStringLiteral("│")
        + platform::FullBlanks(periodColumnWidth(v)) + kSubjectOverviewBar
        + (m.gAppendBellSchedule == 1 ? platform::FullBlanks(11) + kSubjectOverviewBar : QString());
    for (int i = 0; i < periods.size(); ++i) {
        const int p = periods[i].toInt();
        v.markBlockStart();
        const int rows = subjectOverviewRowLines(v, p);
        for (int k = 1; k <= rows; ++k) {
            v.mLineIndex = k;
            v.mOutputText += HZbjkg(s, v, w);
            // The height of the row is handed over through v, as Xsq5l gets only the current line
            // k as an argument.
            v.mCellLines = rows;
            Xsq5l(s, v, p, k);
            for (const QString& day : weekdays)
                v.mOutputText
                    += subjectOverviewPadded(subjectOverviewEntryLine(src, grid, s, v, day.toInt(), p, k), c)
                    + kSubjectOverviewBar;
            v.mOutputText += v.mLineEnd;
            if (v.mCellShowsRoom == 1) {
                QString line = HZbjkg(s, v, w) + roomLead;
                for (const QString& day : weekdays)
                    line += subjectOverviewPadded(subjectOverviewRoomLine(grid, day.toInt(), p, k), c)
                        + kSubjectOverviewBar;
                v.mOutputText += line + v.mLineEnd;
            }
        }
        // The last row is recognised by its period number and not by its position in the list, so
        // v.mLastSelectedPeriod has to agree with v.mSelectedPeriods.
        if (p < v.mLastSelectedPeriod)
            Bzxxql(s, v, w, p);
        else
            Bdxxql(s, v, w);
        w.setProgress((i + 1) * 80 / static_cast<int>(periods.size()) + 20);
    }
}

// ---- The worksheet ------------------------------------------------------------------------------------

void fillSubjectOverview(const TableSource& src, const CellRange& range, int colourIndex)
{
    src.sheet->setFillColor(range, platform::excelPaletteColor(colourIndex));
}

// The fill of "底色" where "位置" puts it; the body ends one row below the last weekday across.
void subjectOverviewFills(
    const TableSource& src, const PrintWindowState& s, const PrintViewState& v, int Q, int L)
{
    const ModelValues& m = src.model;
    const std::optional<int> c = HDise(s);
    const int position = s.CmbDswz.index;
    // No colour means no fill. Index 2 is skipped for the first position but still applied for the
    // later ones.
    if (!c || (*c == 2 && position <= 0))
        return;
    // g is 1 when bell times are shown. They take one more heading row across, or one more leading
    // column down, and the offsets below shift by it.
    const int g = m.gAppendBellSchedule == 1 ? 1 : 0;
    const int mo = v.mMorningCount, af = v.mAfternoonCount;
    const bool across = s.Pl == 1;
    const int bodyEnd = across ? L + 1 : L;
    switch (position) {
    case 0:
        fillSubjectOverview(src, CellRange(3, 1, bodyEnd, Q), *c);
        break;
    case 1:
        // Every second row is filled. With the periods down, the stripes begin at column 2 and
        // leave out the first column, which holds the names of the parts of the day.
        for (int r = across ? 5 : 4; r <= bodyEnd; r += 2)
            fillSubjectOverview(src, CellRange(r, across ? 1 : 2, r, Q), *c);
        break;
    case 2:
        if (across)
            for (int col = 2; col <= Q; col += 2)
                fillSubjectOverview(src, CellRange(4, col, bodyEnd, col), *c);
        else
            for (int col = g + 3; col <= Q; ++col)
                if ((col + g) % 2 == 1)
                    fillSubjectOverview(src, CellRange(3, col, L, col), *c);
        break;
    case 3:
        if (across) {
            fillSubjectOverview(src, CellRange(3, 1, 4, Q), *c);
            fillSubjectOverview(src, CellRange(5, 1, bodyEnd, 1), *c);
        } else {
            fillSubjectOverview(src, CellRange(3, 1, 3, Q), *c);
            fillSubjectOverview(src, CellRange(4, 1, L, g + 2), *c);
        }
        break;
    case 4:
        // The column checks keep a table without body columns from producing a range whose end
        // lies before its start.
        if (across && Q >= 2)
            fillSubjectOverview(src, CellRange(5, 2, bodyEnd, Q), *c);
        else if (!across && Q >= g + 3)
            fillSubjectOverview(src, CellRange(4, g + 3, L, Q), *c);
        break;
    case 5:
        // The regular lessons of Monday to Friday of a full sheet without bell times.
        if (across)
            fillSubjectOverview(src, CellRange(4, 1, m.gDaysPerWeek + 4, std::max(mo + af + 1, 1)), *c);
        else
            fillSubjectOverview(src, CellRange(3, 2, mo + af + 3, 7), *c);
        break;
    case 6:
        // The evening begins after the morning and afternoon periods. With 4 and 3 of them it
        // starts at column 9 across, where periods begin at column 2, or at row 11 down, where
        // they begin at row 4.
        if (m.gEveningPeriods > 0) {
            if (across && mo + af + 2 <= Q)
                fillSubjectOverview(src, CellRange(4, mo + af + 2, bodyEnd, Q), *c);
            else if (!across && mo + af + 4 <= L)
                fillSubjectOverview(src, CellRange(mo + af + 4, 2, L, Q), *c);
        }
        // The fixed starts fit a full week without bell times: with the first weekday in row 5 the
        // sixth is in row 10, and with the first in column 3 the sixth is in column 8.
        if (m.gDaysPerWeek > 5) {
            if (across)
                fillSubjectOverview(
                    src, CellRange(10, 1, m.gDaysPerWeek + 4, std::max(v.mSelectedPeriodCount + 1, 1)), *c);
            else
                fillSubjectOverview(src, CellRange(3, 8, mo + af + 4, std::max(m.gDaysPerWeek + 2, 8)), *c);
        }
        break;
    default:
        break; // a typed position colours nothing
    }
}

// When this is true, the sheet with weekdays down the rows gets a border to the right of every
// period column, not just between the parts of the day.
bool subjectOverviewColoured(const PrintWindowState& s)
{
    const std::optional<int> c = HDise(s);
    return c && *c != 2;
}

// The weekdays across the rows, periods across the columns.
void subjectOverviewSheetAcross(
    const TableSource& src, const TextArray3& grid, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    platform::Worksheet& sheet = *src.sheet;
    const int g = m.gAppendBellSchedule == 1 ? 1 : 0;
    const int W = v.mSelectedWeekdayCount;
    const int P = v.mSelectedPeriodCount;
    const int Q = P + 1;
    // L is the row of the last weekday. Five weekdays without bell times fill rows 5 to 9; with
    // bell times the headings take one more row and the weekdays fill rows 6 to 10.
    const int L = W + g + 4;
    const int mo = v.mMorningCount, af = v.mAfternoonCount, ev = v.mEveningCount;
    const QStringList weekdays = PackedItems(v.mSelectedWeekdays, 2);
    const QStringList periods = PackedItems(v.mSelectedPeriods, 2);
    const int weeks = m.gDaysPerWeek > 0 ? (m.gDateRangeDays + m.gDaysPerWeek - 1) / m.gDaysPerWeek : 0;

    // Btxx and Hpwbjcsj get no cell of their own, so the row and column in v have to be set before
    // each call.
    v.mTableRowCount = 3;
    v.mExcelColumn = 1;
    Btxx(s, v);
    for (const QString& period : periods) {
        ++v.mExcelColumn;
        Hpwbjcsj(s, v, period.toInt());
    }
    v.mTableRowCount = 4 + g;
    for (int i = 0; i < weekdays.size(); ++i) {
        const int d = weekdays[i].toInt();
        v.markBlockStart();
        int rows = subjectOverviewRowLines(v, d);
        if (v.mConsecutiveDates == 1)
            rows = std::max(rows, weeks);
        ++v.mTableRowCount;
        v.mExcelColumn = 1;
        sheet.setText(v.mTableRowCount, 1, HExceJnrqjh(src, v, d));
        for (const QString& period : periods) {
            ++v.mExcelColumn;
            const QString text = HXkbgnnr(src, grid, s, v, d, period.toInt(), rows);
            sheet.setText(v.mTableRowCount, v.mExcelColumn, text);
            // The cell is taken from the cursor in v, so this has to run before the column moves
            // on, and after the text whose characters it formats is in place.
            Xkzbsyfjztzh(src, v, text);
        }
        w.setProgress(i * 50 / std::max(W, 1) + 20);
    }
    // The cursor moves to the row below the last weekday before Erbzbbt and, later, Bgjw receive
    // v.
    v.mTableRowCount = L + 1;

    // The day-part headings span their periods, assuming the columns run morning, afternoon,
    // evening. With 4, 3 and 2 periods they cover columns 2 to 5, 6 to 8 and 9 to 10. A part with
    // a single period needs no merge.
    if (mo > 1)
        sheet.merge(CellRange(3, 2, 3, mo + 1));
    if (af > 1)
        sheet.merge(CellRange(3, mo + 2, 3, mo + af + 1));
    if (ev > 1)
        sheet.merge(CellRange(3, mo + af + 2, 3, mo + af + ev + 1));
    sheet.merge(CellRange(1, 1, 1, Q));
    sheet.merge(CellRange(2, 1, 2, Q));
    w.setProgress(75);
    fillSubjectOverview(src, CellRange(1, 1, 2, Q), 2);
    subjectOverviewFills(src, s, v, Q, L);
    Erbzbbt(src, s, v);
    // Excel shows the line breaks inside a cell only when its text wraps, and the row fitting
    // further down depends on that too.
    sheet.setWrapText(CellRange::rows(5, L), true);
    // The whole sheet is centred first, then the corner and the body get their own alignment. In
    // the opposite order the general setting would overwrite them.
    sheet.setHorizontalAlignment(CellRange::all(), platform::HAlign::Center);
    sheet.setHorizontalAlignment(CellRange(3, 1, 4, 1), platform::HAlign::General);
    const CellRange body(g + 5, 2, L + 1, Q);
    sheet.setHorizontalAlignment(body, platform::hAlignFromExcel(Hdqzsp(s)));
    sheet.setVerticalAlignment(CellRange::all(), platform::VAlign::Center);
    sheet.setVerticalAlignment(body, platform::vAlignFromExcel(Hdqzsz(s)));
    w.setProgress(80);
    ExcelRowBorders(3, 1, Q, 3, 9);
    ExcelRowBorders(4, 1, Q, 3, 2);
    ExcelRowBorders(g + 4, 1, Q, 4, 3);
    w.setProgress(85);
    // Holds only when there is at least one weekday row.
    if (L >= g + 5)
        ExcelRowsBottomBorders(g + 5, L, Q, 2);
    ExcelColumnRightBorders(3, L, 1, 3);
    w.setProgress(90);
    if (subjectOverviewColoured(s))
        for (int col = 2; col <= Q; ++col)
            ExcelColumnRightBorders(4, L, col, 2);
    // A line follows the morning, and below the afternoon, only if another part of the day comes
    // after it; otherwise that column is the last of the table.
    if (mo > 0 && (af > 0 || ev > 0))
        ExcelColumnRightBorders(3, L, mo + 1, 2);
    if (af > 0 && ev > 0)
        ExcelColumnRightBorders(3, L, mo + af + 1, 2);
    w.setProgress(95);
    Jsslkd(s, v);
    sheet.setColumnWidth(1, 1, s.ChkBwftyk ? HXzlk(v, 4) : Hxqrqjclk(s, v));
    if (Q >= 2)
        sheet.setColumnWidth(2, Q, HXzlk(v, v.mColumnWidthChars));
    // Row heights depend on font, wrapping and column widths, so they are fitted after all of
    // these. Row 4 is then set by hand to twice the body size, for example 20 for size 10.
    sheet.autoFitRows(CellRange::rows(1, L));
    sheet.setRowHeight(4, 4, static_cast<double>(v.mBodyFontSize) * 2);
    platform::repeatHeadingRows(sheet, 1, 4 + g); // the title and the period headings on every page
    sheet.select(CellRange::cell(1, 1));
    w.setProgress(100);
}

// The period label of the days-down sheet: "早" for early self-study (or period 0 as an early row), else
// the number, one lower after early self-study.
QString subjectOverviewPeriodLabel(const TableSource& src, const PrintWindowState& s, int p)
{
    const ModelValues& m = src.model;
    // With early self-study as period 1, period 1 reads "早" and period 2 reads "1". Period 0 gets
    // "早" only when item 12 of the print settings is 1.
    const bool early = (m.gEarlyStudyFirstPeriod == 1 && p == 1)
        || (p == 0 && platform::ValInt(printSetting(s.HXmkb(), 12)) == 1);
    if (early)
        return QStringLiteral("早");
    return NumberText(m.gEarlyStudyFirstPeriod == 1 ? p - 1 : p);
}

// The periods down the rows, weekdays across the columns.
void subjectOverviewSheetDown(
    const TableSource& src, const TextArray3& grid, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    platform::Worksheet& sheet = *src.sheet;
    const int g = m.gAppendBellSchedule == 1 ? 1 : 0;
    const int W = v.mSelectedWeekdayCount;
    const int P = v.mSelectedPeriodCount;
    // Q is the last weekday column and L the last period row. Five weekdays and 8 periods with
    // bell times give Q = 8, with weekdays in columns 4 to 8, and L = 11, with periods in rows 4
    // to 11.
    const int Q = W + g + 2;
    const int L = P + 3;
    const int mo = v.mMorningCount, af = v.mAfternoonCount, ev = v.mEveningCount;
    const QStringList weekdays = PackedItems(v.mSelectedWeekdays, 2);
    const QStringList periods = PackedItems(v.mSelectedPeriods, 2);

    v.mTableRowCount = 3;
    v.mExcelColumn = 1;
    Btxx(s, v);
    for (int i = 0; i < weekdays.size(); ++i)
        sheet.setText(3, g + 3 + i, HExceJnrqjh(src, v, weekdays[i].toInt()));
    // r is the first row of the next part of the day: with 4 morning and 3 afternoon periods the
    // names go to rows 4, 8 and 11. If the afternoon is treated as morning, "上午" is left out and r
    // stays at 4, so "下午" heads the first block. Each name stands in the top cell of its block,
    // the one whose text Excel keeps when merging.
    int r = 4;
    if (mo > 0 && m.gAfternoonAsMorning != 1 && m.gEveningAsMorning != 1) {
        sheet.setText(4, 1, QStringLiteral("上午"));
        r = 4 + mo;
    }
    if (af > 0 || m.gAfternoonAsMorning == 1) {
        sheet.setText(r, 1, QStringLiteral("下午"));
        r += af;
    }
    if (ev > 0 || m.gEveningAsMorning == 1)
        sheet.setText(r, 1, QStringLiteral("晚上"));

    v.mTableRowCount = 3;
    for (int i = 1; i <= periods.size(); ++i) {
        const int p = periods[i - 1].toInt();
        const int rows = subjectOverviewRowLines(v, p);
        ++v.mTableRowCount;
        // The column is left on the last leading column, 2 or with bell times 3, because the
        // weekday loop steps forward before it writes.
        v.mExcelColumn = 2;
        sheet.setText(v.mTableRowCount, 2, subjectOverviewPeriodLabel(src, s, p));
        if (g == 1) {
            v.mExcelColumn = 3;
            // A period the bell schedule does not cover gives two empty times, and its cell is
            // then left empty instead of showing a lone dash.
            const bool times = m.gBellSchedule.inBounds({ 2, p });
            const QString from = times ? m.gBellSchedule(1, p) : QString();
            const QString to = times ? m.gBellSchedule(2, p) : QString();
            if (!from.isEmpty() || !to.isEmpty())
                sheet.setText(v.mTableRowCount, 3, from + QStringLiteral("-") + to);
        }
        for (const QString& day : weekdays) {
            ++v.mExcelColumn;
            const QString text = HXkbgnnr(src, grid, s, v, day.toInt(), p, rows);
            sheet.setText(v.mTableRowCount, v.mExcelColumn, text);
            Xkzbsyfjztzh(src, v, text);
        }
        w.setProgress(i * 60 / std::max(P, 1) + 20);
    }
    Erbzbbt(src, s, v);
    sheet.merge(CellRange(1, 1, 1, Q));
    sheet.merge(CellRange(2, 1, 2, Q));
    if (mo > 1)
        sheet.merge(CellRange(4, 1, mo + 3, 1));
    if (af > 1)
        sheet.merge(CellRange(mo + 4, 1, mo + af + 3, 1));
    // The evening block runs to the last row and is merged only if it has at least two rows. With
    // 4 and 3 periods before it, it starts at row 11, so L has to be 12 or more.
    if (ev > 0 && L > mo + af + 4)
        sheet.merge(CellRange(mo + af + 4, 1, L, 1));
    w.setProgress(85);
    fillSubjectOverview(src, CellRange(1, 1, 2, Q), 2);
    subjectOverviewFills(src, s, v, Q, L);
    sheet.setWrapText(CellRange::rows(4, L), true);
    sheet.setHorizontalAlignment(CellRange::all(), platform::HAlign::Center);
    sheet.setHorizontalAlignment(CellRange(3, 1, 3, 2), platform::HAlign::General);
    const CellRange body(4, g + 3, L, Q);
    sheet.setHorizontalAlignment(body, platform::hAlignFromExcel(Hdqzsp(s)));
    sheet.setVerticalAlignment(CellRange::all(), platform::VAlign::Center);
    sheet.setVerticalAlignment(body, platform::vAlignFromExcel(Hdqzsz(s)));
    w.setProgress(90);
    // The thin lines come first. The lines under the headings, the morning and the afternoon are
    // drawn after them, as some fall on the same edges and have to replace the thin ones.
    for (int row = 4; row <= L - 1; ++row)
        ExcelRowBorders(row, 2, Q, 4, 1);
    ExcelRowBorders(3, 1, Q, 3, 9);
    ExcelRowBorders(3, 1, Q, 4, 3);
    ExcelRowBorders(L, 1, Q, 4, 3);
    if (af > 0)
        ExcelRowBorders(mo + 3, 1, Q, 4, 2);
    if (ev > 0)
        ExcelRowBorders(mo + af + 3, 1, Q, 4, 2);
    // The line after the leading columns, at g + 2, is drawn after this loop for the same reason.
    for (int col = 2; col <= Q - 1; ++col)
        ExcelColumnRightBorders(3, L, col, 1);
    ExcelColumnRightBorders(3, L, 1, 2);
    ExcelColumnRightBorders(3, L, g + 2, 3);
    w.setProgress(95);
    sheet.setColumnWidth(1, 1, HXzlk(v, s.ChkBwftyk ? 2 : 1));
    sheet.setColumnWidth(2, 2, s.ChkBwftyk ? HXzlk(v, 2) : Hxqrqjclk(s, v));
    if (Q >= 3)
        sheet.setColumnWidth(3, Q, HXzlk(v, v.mColumnWidthChars));
    sheet.autoFitRows(CellRange::rows(1, L));
    // With consecutive dates the fitted height of the heading row stays; otherwise it is fixed at
    // 2.6 times the body size, for example 26 for size 10.
    if (v.mConsecutiveDates != 1)
        sheet.setRowHeight(3, 3, static_cast<double>(v.mBodyFontSize) * 2.6);
    platform::repeatHeadingRows(sheet, 1, 3); // the title and the weekday headings on every page
    sheet.select(CellRange::cell(1, 1));
    w.setProgress(100);
    // Bgjw runs next and receives the cursor on the first row below the table.
    v.mTableRowCount = L + 1;
}

// The worksheet of the subject overview from the prepared entries, then the footnote and the stamp.
void subjectOverviewSheet(const TableSource& src, const TextArray3& grid, PrintWindowState& s,
    PrintViewState& v, PrintWindow& w, const QString& startLine)
{
    platform::Worksheet& sheet = *src.sheet;
    ExcelAutoFitColumns();
    // The text format has to be set before any cell is filled, or Excel could turn period numbers
    // and time ranges into numbers or dates.
    sheet.setNumberFormat(CellRange::all(), QStringLiteral("@"));
    sheet.setText(1, 1, s.TxtBtnr);
    sheet.setText(2, 1, startLine);
    v.mTableRowCount = 2;
    // The body font goes onto all cells before any text is written. Set later, it would undo the
    // separate font that Xkzbsyfjztzh gives to room names.
    sheet.setFont(
        CellRange::all(), { .name = v.mBodyFontName, .size = static_cast<double>(v.mBodyFontSize) });
    if (s.Pl == 1)
        subjectOverviewSheetAcross(src, grid, s, v, w);
    else
        subjectOverviewSheetDown(src, grid, s, v, w);
    Bgjw(s, v, w);
}

} // namespace

// Adds the lesson of class nj, bj at weekday xq and period jc to the grid, if its course is
// chosen, and raises ykb to the number of the new entry. It then puts the research marker one
// place after the last entry without counting it. The next class's entry overwrites that place, so
// a cell ends up with at most one marker, behind its lessons.
void Ytsjjsz(const TableSource& src, TextArray3& grid, const PrintWindowState& s, const PrintViewState& v,
    int xq, int jc, int nj, int bj, int& ykb)
{
    const ModelValues& m = src.model;
    const QString cell = m.gClassTimetable.inBounds({ m.gTimetableLayer, xq, jc, nj, bj })
        ? m.gClassTimetable(m.gTimetableLayer, xq, jc, nj, bj)
        : QString();
    // A cell counts when its first three characters are not "000", or when its first six are all
    // zeros. So "012" at the start counts as course 12, while "000005" and an empty cell do not
    // count.
    const bool counts = cell.left(6) == QStringLiteral("000000")
        || (!cell.isEmpty() && cell.left(3) != QStringLiteral("000"));
    if (counts) {
        const int course = platform::ValInt(cell.left(3));
        // The next place is checked before ykb is raised, so an entry that does not fit is left
        // out and the count still matches what the grid holds.
        if (subjectOverviewCourseChosen(s, course) && subjectOverviewGridHas(grid, xq, jc, ykb + 1)) {
            ++ykb;
            QString entry;
            if (subjectOverviewEntriesHaveCourse(s, v)) {
                QString name
                    = m.gCourseShortNames.inBounds({ course }) ? m.gCourseShortNames[course] : QString();
                if (m.gCourseShortNameLength == 1)
                    name = platform::TrimHalfWidthRight(name);
                entry += subjectOverviewFixedPart(name, m.gCourseShortNameLength);
            }
            QString className = HBjm(m, v, nj, bj);
            if (m.gMaxClassesPerGrade <= 9)
                className.remove(kFullBlank);
            // Class and teacher are stored even when the cells do not show them. This keeps the
            // offsets fixed, and subjectOverviewEntryLine decides what is visible.
            entry += subjectOverviewFixedPart(className, m.gPrintClassNameWidth);
            const QString teacherText = HRkjsmc(src, s, v, nj, bj, xq, jc);
            // HRkjsmc can return two lines: the first is used as the teacher, the second as the
            // room. Without a line break the room part is filled with blanks.
            const qsizetype lineBreak = teacherText.indexOf(kCrLf);
            entry += subjectOverviewFixedPart(
                lineBreak < 0 ? teacherText : teacherText.left(lineBreak), m.gPrintTeacherNameWidth);
            // The line break is stored only when rooms are shown, and subjectOverviewRoomLine
            // finds the room by it.
            if (v.mCellShowsRoom == 1)
                entry += kCrLf
                    + subjectOverviewFixedPart(
                        lineBreak < 0 ? QString() : teacherText.mid(lineBreak + 2), m.gPrintRoomNameWidth);
            grid(xq, jc, ykb) = entry;
        }
    }

    // The marker of the course under the list's cursor; none without a current item.
    const int current = s.LstKc.current;
    if (current < 0 || current >= s.LstKc.items.size())
        return;
    const QString marker = researchMarkerAt(src, HKch(s), xq, jc);
    if (!marker.isEmpty() && subjectOverviewGridHas(grid, xq, jc, ykb + 1))
        grid(xq, jc, ykb + 1) = marker;
}

// Cuts the visible parts out of a stored entry by the widths Ytsjjsz used. With widths 2, 4 and 3
// the course is at offset 0, the class at 2 and the teacher at 6. The research marker goes through
// the same cuts and comes out whole when all parts are shown and together are wide enough for it.
QString subjectOverviewEntryLine(const TableSource& src, const TextArray3& grid, const PrintWindowState& s,
    const PrintViewState& v, int xq, int jc, int k)
{
    const ModelValues& m = src.model;
    const QString entry = subjectOverviewEntry(grid, xq, jc, k);
    if (entry.isEmpty())
        return {};
    const qsizetype lineBreak = entry.indexOf(kCrLf);
    const QString main = lineBreak < 0 ? entry : entry.left(lineBreak);
    QString line;
    qsizetype at = 0;
    if (subjectOverviewEntriesHaveCourse(s, v)) {
        line += main.mid(at, m.gCourseShortNameLength);
        at += m.gCourseShortNameLength;
    }
    if (v.mCellShowsClass == 1)
        line += main.mid(at, m.gPrintClassNameWidth);
    // The offset moves on even when the class is hidden; otherwise the teacher would be read from
    // the class part.
    at += m.gPrintClassNameWidth;
    if (v.mCellShowsTeacher == 1)
        line += main.mid(at, m.gPrintTeacherNameWidth);
    return line;
}

QString subjectOverviewRoomLine(const TextArray3& grid, int xq, int jc, int k)
{
    const QString entry = subjectOverviewEntry(grid, xq, jc, k);
    const qsizetype lineBreak = entry.indexOf(kCrLf);
    // The break is two characters long, so the room starts at lineBreak + 2. An empty place or a
    // research marker has no break and gives an empty room line.
    return lineBreak < 0 ? QString() : entry.mid(lineBreak + 2);
}

// Joins the entries of one cell into a single worksheet text, skipping empty places. With rooms
// shown, two entries give four lines: entry, room, entry, room.
QString HXkbgnnr(const TableSource& src, const TextArray3& grid, const PrintWindowState& s,
    const PrintViewState& v, int xq, int jc, int rowLines)
{
    QString text;
    for (int k = 1; k <= rowLines; ++k) {
        if (subjectOverviewEntry(grid, xq, jc, k).isEmpty())
            continue;
        text += subjectOverviewEntryLine(src, grid, s, v, xq, jc, k);
        // The break is added even when the room line is empty, since Xkzbsyfjztzh tells room lines
        // from entry lines by counting breaks.
        if (v.mCellShowsRoom == 1)
            text += kCrLf + subjectOverviewRoomLine(grid, xq, jc, k);
        // A break follows only if another entry comes within the row, so the cell text does not
        // end in an empty line.
        if (k < rowLines && !subjectOverviewEntry(grid, xq, jc, k + 1).isEmpty())
            text += kCrLf;
    }
    return text;
}

// Gives the room names inside the cell at the cursor the extra font. The text passed in has to be
// the one HXkbgnnr built for that cell, because the positions are worked out from it.
void Xkzbsyfjztzh(const TableSource& src, const PrintViewState& v, const QString& a)
{
    const ModelValues& m = src.model;
    if (v.mCellShowsRoom != 1)
        return;
    platform::FontChange change;
    // Only the properties that differ from the body font are set; if neither differs, the cell is
    // left alone.
    if (v.mExtraFontName != v.mBodyFontName)
        change.name = v.mExtraFontName;
    if (v.mExtraFontSize != v.mBodyFontSize)
        change.size = static_cast<double>(v.mExtraFontSize);
    if (!change.name && !change.size)
        return;
    // Line breaks alternate: the first after an entry's line begins its room line, the next one begins
    // the following entry.
    bool roomLine = true;
    for (qsizetype at = a.indexOf(u'\n'); at >= 0; at = a.indexOf(u'\n', at + 1)) {
        // at counts from 0 and the character positions from 1, so the character after the break is
        // at + 2. In "ABC", CR, LF, "R1" the LF has index 4 and the room starts at position 6.
        if (roomLine)
            src.sheet->setCharactersFont(platform::CellRange::cell(v.mTableRowCount, v.mExcelColumn),
                static_cast<int>(at) + 2, m.gPrintRoomNameWidth + 1, change);
        roomLine = !roomLine;
    }
}

QString subjectOverviewTooWideMessage(int excess)
{
    return QStringLiteral("　　表格宽度比纸的宽度多") + NumberText(excess)
        + QStringLiteral("个字，无法正常地显示和打印。请在“格式”页减小表格宽度（例如减小字号，用“简称”），"
                         "或减小左边距，或选择宽度较大的纸型。还可以改变表格排列方式试一试，"
                         "或者选择“打印方式”为“导出Excel”，按“导出”按钮。");
}

// Runs the whole report: gather the entries, work out title and widths, then branch into the
// worksheet or the preview text. The selected weekdays, periods, their counts and the column width
// in v are taken as they stand.
void Xsxkzb(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    // The entries of every cell, gathered before the table is written.
    TextArray3 grid;
    // One table for the whole choice.
    v.mTablesPerRow = 1;
    gatherSubjectOverview(src, grid, s, v, w);

    v.mBodyColumnCount = s.Pl == 1 ? v.mSelectedPeriodCount : v.mSelectedWeekdayCount;
    // The first column as the frame draws it (the drawn time column and its bar included).
    Jsslkd(s, v);

    // The title is set up by Xsbt before the endings are appended to it. It reaches the title box
    // only when OptQdbtnrfs is 0; otherwise the text already there stays.
    Xsbt(src, s, v);
    v.mAutoTitle += QStringLiteral("课表");
    if (HCqls(s) == 2)
        v.mAutoTitle += QStringLiteral("（临时）");
    if (s.OptQdbtnrfs == 0)
        w.setTxtBtnr(HXxm(m, s) + v.mAutoTitle);
    const QString startLine = subjectOverviewStartText(s, v) + QStringLiteral("起使用");

    // Each body column takes its width plus one for its separator, and the frame adds two more.
    // Five columns of 6 with a first column of 4 give 7 * 5 + 4 + 2 = 41.
    v.mTableWidthChars = (v.mColumnWidthChars + 1) * v.mBodyColumnCount + v.mFirstColumnWidth + 2;
    v.mLeftMargin = Hzbj(s, v, w);
    // A negative left margin stops the preview but not the worksheet, while a cancelled view stops
    // both.
    if ((v.mLeftMargin < 0 && !src.toSheet) || v.mViewCancelled == 1) {
        w.setProgress(0);
        return;
    }
    if (src.toSheet) {
        writeReportSheet(
            QStringLiteral("学科总表"), [&] { subjectOverviewSheet(src, grid, s, v, w, startLine); });
        return;
    }

    w.setPreviewWidth(static_cast<int>(HZkd(s)));
    const int scroll = v.mTableWidthChars * 100;
    w.setHScroll(scroll, scroll / 3);
    // Centres the title in title-sized characters; the ratio converts the paper width from body
    // characters. A paper width of 80, a ratio of 0.5 and a 10-character title give (40 - 10) / 2
    // + 0.5 = 15.5, so 15. After the correction the indent is kept from going below 0.
    const double indent
        = (v.mPaperWidthChars * static_cast<double>(v.mBodyToTitleRatio) - s.TxtBtnr.size()) / 2 + 0.5;
    v.mTitleIndent = std::max(static_cast<int>(platform::Int(indent)) + v.mTitleIndentCorrection, 0);

    Bgkt(src, s, v, w);
    // The flag is tested again because Bgkt receives v and can end the view after the first test.
    if (v.mViewCancelled == 1) {
        w.setProgress(0);
        return;
    }
    BtqkXkzb(v, 14, 1);
    v.mOutputText += startLine + v.mLineEnd;
    // The day, period and time heading is printed again on every page; a page breaks between rows.
    v.markHeadingStart();
    writeTimetableHeader(s, v, w);
    v.markHeadingEnd();
    if (s.Pl == 1)
        subjectOverviewWeekdayRows(src, grid, s, v, w);
    else
        subjectOverviewPeriodRows(src, grid, s, v, w);
    v.markSectionEnd();
    Bgjw(s, v, w);

    // One character of the paper width is kept free, so a table of 80 on a paper of 80 is reported
    // as 1 too wide and a table of 83 as 4. The report comes after the text is written and does
    // not hold it back.
    if (v.mPaperWidthChars - 1 < v.mTableWidthChars)
        reportTooBig(v, subjectOverviewTooWideMessage(v.mTableWidthChars - v.mPaperWidthChars + 1));
}

} // namespace output
