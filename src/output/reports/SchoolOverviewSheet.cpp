// The school overview on a worksheet: the exchange sheet that the scheduling window imports back.
#include "output/reports/SchoolOverview.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "output/layout/FirstColumns.h"
#include "output/layout/NameHelpers.h"
#include "output/layout/PageGeometry.h"
#include "output/layout/TableHeading.h"
#include "output/sheets/HeaderCells.h"
#include "output/sheets/OverviewHeader.h"
#include "output/sheets/SheetColumns.h"
#include "output/sheets/SheetFormatting.h"
#include "output/sheets/WorksheetTitleRows.h"
#include "platform/PageFit.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

#include <algorithm>
#include <optional>

using namespace Module1;
using platform::CellRange;
using platform::FontChange;
using platform::kFullBlank;

namespace output {

namespace {

// The measurements both layouts work from. Dcxtxxzb fills in the classes, periods and strips, the
// writer adds Cmax and lastRow, and the formatter takes the result as const, so a writer has to
// run before its formatter.
struct SheetShape {
    std::vector<std::pair<int, int>> classes; // the rows (across) or columns (down) written
    int n = 0; // their number
    int g = 0; // 1 with bell times: a time row (across) or column (down)
    int P = 0; // periods of a day block
    int m = 0, a = 0, e = 0; // its morning, afternoon and evening periods
    int T = 1; // days per strip
    int S = 1; // strips
    int Cmax = 1; // the last column of the table
    int lastRow = 3; // the last row of the table
};

bool teachersOrRooms(const PrintViewState& v)
{
    return v.mCellShowsTeacher == 1 || v.mCellShowsRoom == 1;
}

// With equal fonts a days-across strip can take one font for all its rows; otherwise headings and
// class rows are set apart.
bool fontsEqual(const PrintViewState& v)
{
    return v.mExtraFontName == v.mBodyFontName && v.mExtraFontSize == v.mBodyFontSize;
}

FontChange overviewBodyFont(const PrintViewState& v)
{
    return FontChange { .name = v.mBodyFontName, .size = static_cast<double>(v.mBodyFontSize) };
}

// A size of 0 or less is left out of the change, so that only the font name is set.
FontChange attachedFont(const PrintViewState& v)
{
    FontChange change { .name = v.mExtraFontName };
    if (v.mExtraFontSize > 0)
        change.size = static_cast<double>(v.mExtraFontSize);
    return change;
}

// The fill colour of "底色" as a colour index; none for a typed colour. White fills nothing and draws no
// thin borders.
std::optional<int> fillColour(const PrintWindowState& s)
{
    return HDise(s);
}

bool coloured(const PrintWindowState& s)
{
    // A typed colour has no index and counts as not coloured, just as white (2) does; the thin
    // lines depend on this test.
    const std::optional<int> c = fillColour(s);
    return c && *c != 2;
}

// Takes a palette index, not an RGB value; callers have already ruled out the typed colour.
void fill(const TableSource& src, const CellRange& range, int colourIndex)
{
    src.sheet->setFillColor(range, platform::excelPaletteColor(colourIndex));
}

// Classes of a grade in the list, in order, for the separators between grades.
std::vector<int> classesPerGradeRun(const std::vector<std::pair<int, int>>& classes)
{
    // Counts runs of neighbours with the same grade: (7,1), (7,2), (8,1) gives 2, 1. A grade that
    // came back later in the list would open a new run, so the sums always follow the written
    // order.
    std::vector<int> runs;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        if (i == 0 || classes[i].first != classes[i - 1].first)
            runs.push_back(0);
        ++runs.back();
    }
    return runs;
}

bool gradeScope(const PrintWindowState& s)
{
    // Only the grade scopes get separator lines between grades; a list of chosen classes gets
    // none.
    return s.OptBj == 0;
}

// A range of one cell is left alone, for instance a half day with a single period.
void mergeIfWide(const TableSource& src, int row1, int column1, int row2, int column2)
{
    if (row1 < row2 || column1 < column2)
        src.sheet->merge(CellRange(row1, column1, row2, column2));
}

// ---- Days across ----------------------------------------------------------------------------------------

// Strip s's first row and first class row (rows from 1).
int stripRow(const SheetShape& k, int strip)
{
    // A strip takes three heading rows, the time row if there is one, and a row per class, with no
    // gap before the next. With 20 classes and a time row that is 24 rows, so strips begin at rows
    // 3, 27 and 51.
    return 3 + (strip - 1) * (k.n + k.g + 3);
}

// Writes strip after strip: fonts, heading rows, then a row per class. Borders, merges and fills
// are left to formatDaysAcross, which needs the Cmax and lastRow set here.
void writeDaysAcross(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    SheetShape& k, const QString& stripList)
{
    platform::Worksheet& sheet = *src.sheet;
    // Kept in the view because the column width and the footnote's table width are worked out from
    // it later.
    v.mFirstColumnWidth = schoolOverviewFirstColumnWidth(src, v);
    k.Cmax = 1 + k.T * k.P;
    int progress = 0;
    for (int strip = 1; strip <= k.S; ++strip) {
        const int R = stripRow(k, strip);
        // F is the first class row and L the last. With R = 3, a time row and 20 classes, F is 7
        // and L is 26; without classes L falls to F - 1, hence the checks on k.n.
        const int F = R + k.g + 3;
        const int L = F + k.n - 1;
        if (!teachersOrRooms(v) || fontsEqual(v)) {
            sheet.setFont(CellRange::rows(R, std::max(L, R)), overviewBodyFont(v));
        } else {
            // The class rows take the attached font as a whole; formatDaysAcross later gives the
            // class name at the start of column A the body font again.
            sheet.setFont(CellRange::rows(R, F - 1), overviewBodyFont(v));
            if (k.n > 0)
                sheet.setFont(CellRange::rows(F, L), attachedFont(v));
        }
        // Day numbers are packed two digits each, so with three days per strip the second strip
        // takes 6 characters from position 6, its fourth to sixth day.
        v.mBlockWeekdays = stripList.mid((strip - 1) * k.T * 2, k.T * 2);
        v.mTableRowCount = R;
        Jsxxzbhp27h(s, v, w, v.mBlockWeekdays, 0, 0);
        // Column A of the time row lies inside the corner and stays empty: the import reads an empty cell
        // there above a class name as the mark of a time row.
        if (k.g == 1)
            sheet.clearContents(CellRange::cell(R + 3, 1));
        // The row is set afresh for the first class; after that Xxzbnrh moves it on by one per
        // class.
        v.mTableRowCount = F;
        for (const auto& [grade, cls] : k.classes) {
            Xxzbnrh(src, s, v, w, grade, cls, v.mBlockWeekdays);
            ++progress;
            // Writing takes the bar from 5 to 45: with two strips of 20 classes, the tenth row
            // gives 10 * 40 / 40 + 5 = 15.
            w.setProgress(progress * 40 / std::max(k.S * k.n, 1) + 5);
        }
    }
    // Equals L of the last strip: two strips of 20 classes with a time row end at 27 + 1 + 2 + 20
    // = 50.
    k.lastRow = stripRow(k, k.S) + k.g + 2 + k.n;
    v.mTableRowCount = k.lastRow;
    v.mExcelColumn = k.Cmax;
    Erbzbbt(src, s, v);
    w.setProgress(47);
}

void fillDaysAcross(
    const TableSource& src, const PrintWindowState& s, const SheetShape& k, int R, int F, int L)
{
    // White paints nothing over the whole table but does paint at the other listed positions. R, F
    // and L are those of the first strip; later strips get their fill when its formats are copied.
    const std::optional<int> c = fillColour(s);
    const int position = s.CmbDswz.index;
    if (!c || (position <= 0 && *c == 2))
        return;
    const int Cmax = k.Cmax;
    switch (position) {
    case 0:
        fill(src, CellRange(3, 1, k.lastRow, Cmax), *c);
        break;
    case 1:
        // Starts with the first class row, so the first, third, fifth and so on are filled and the
        // headings stay plain.
        for (int row = F; row <= L; row += 2)
            fill(src, CellRange(row, 1, row, Cmax), *c);
        break;
    case 2:
        // Starts at the period row, because the day and half-day headings above it are merged
        // across several columns.
        for (int column = 2; column <= Cmax; column += 2)
            fill(src, CellRange(R + 2, column, L, column), *c);
        break;
    case 3:
        fill(src, CellRange(R, 1, F - 1, Cmax), *c);
        fill(src, CellRange(F, 1, k.lastRow, 1), *c);
        break;
    case 4:
        if (Cmax >= 2)
            fill(src, CellRange(F, 2, L, Cmax), *c);
        break;
    case 5:
        // Morning and afternoon of each day. With 9 periods split 4, 3 and 2, the second day's
        // range is columns 11 to 17.
        for (int day = 1; day <= k.T && k.m + k.a > 0; ++day)
            fill(src, CellRange(R + 2, (day - 1) * k.P + 2, L, (day - 1) * k.P + 1 + k.m + k.a), *c);
        break;
    case 6:
        // The evening columns follow directly: in the same split, columns 18 and 19 for the second
        // day.
        for (int day = 1; day <= k.T && k.e > 0; ++day)
            fill(src, CellRange(R + 2, (day - 1) * k.P + k.m + k.a + 2, L, day * k.P + 1), *c);
        break;
    default:
        break; // a typed position colours nothing
    }
}

// Formats the first strip, then copies its formats to the others. Anything the copy should carry
// has to be done before it; page breaks, row heights and column widths are set for the sheet or
// strip by strip.
void formatDaysAcross(
    const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, const SheetShape& k)
{
    const ModelValues& m = src.model;
    platform::Worksheet& sheet = *src.sheet;
    const int R = 3;
    const int F = R + k.g + 3;
    const int L = F + k.n - 1;
    const int Cmax = k.Cmax;
    const int P = std::max(k.P, 1);
    sheet.setWrapText(CellRange::rows(3, std::max(L, F)), true);
    // The thin lines go first, so that the separators drawn afterwards on the same rows have the
    // last word.
    if (coloured(s) && L >= 4)
        ExcelRowsBottomBorders(4, L, Cmax, 1);
    w.setProgress(50);
    ExcelRowBorders(3, 1, Cmax, 3, 9);
    ExcelRowBorders(3, 1, Cmax, 4, 2);
    ExcelRowBorders(F - 1, 1, Cmax, 4, 3);
    w.setProgress(52);
    if (gradeScope(s)) {
        // Starting from the last heading row, each count leads to the last row of a grade: with F
        // = 7 and grades of 6 and 5 classes, rows 12 and 17.
        int row = F - 1;
        for (int count : classesPerGradeRun(k.classes)) {
            row += count;
            ExcelRowBorders(row, 1, Cmax, 4, 2);
        }
    }
    w.setProgress(54);
    if (coloured(s) && L >= R + 2)
        for (int column = 2; column <= Cmax; ++column)
            ExcelColumnRightBorders(R + 2, L, column, 1);
    w.setProgress(57);
    // Without classes the vertical lines still run through the heading rows.
    const int bottom = std::max(L, F - 1);
    // The line right of each day's last morning period: with 4 morning periods of 9, columns 5,
    // 14, 23 and so on. It is drawn only when an afternoon follows.
    if (k.m > 0 && k.a > 0)
        for (int column = k.m + 1; column <= Cmax; column += P)
            ExcelColumnRightBorders(R + 1, bottom, column, 2);
    w.setProgress(60);
    if (k.e > 0 && k.m + k.a > 0)
        for (int column = k.m + k.a + 1; column <= Cmax; column += P)
            ExcelColumnRightBorders(R + 1, bottom, column, 2);
    w.setProgress(63);
    ExcelColumnRightBorders(3, bottom, 1, 3);
    // Day ends, columns 10, 19 and so on with 9 periods. The table's last column is left out, as
    // no day follows it.
    for (int column = P + 1; column < Cmax; column += P)
        ExcelColumnRightBorders(3, bottom, column, 3);
    w.setProgress(65);
    // Merges each day's heading over its periods and the half-day headings below it. With 4, 3 and
    // 2 periods the first day spans columns 2 to 10, its half days 2 to 5, 6 to 8 and 9 to 10.
    for (int column = 2; column <= Cmax; column += P) {
        mergeIfWide(src, R, column, R, column + P - 1);
        if (k.m > 0)
            mergeIfWide(src, R + 1, column, R + 1, column + k.m - 1);
        if (k.a > 0)
            mergeIfWide(src, R + 1, column + k.m, R + 1, column + k.m + k.a - 1);
        if (k.e > 0)
            mergeIfWide(src, R + 1, column + k.m + k.a, R + 1, column + k.m + k.a + k.e - 1);
    }
    w.setProgress(67);
    fillDaysAcross(src, s, k, R, F, L);
    w.setProgress(70);
    // Only the leading characters, as many as the class name width, go back to the body font; what
    // follows in the cell keeps the font of its row.
    if (teachersOrRooms(v) && k.n > 0)
        sheet.setCharactersFont(CellRange(F, 1, L, 1), 1, m.gPrintClassNameWidth, overviewBodyFont(v));
    w.setProgress(72);
    sheet.setHorizontalAlignment(CellRange::rows(3, F - 1), platform::HAlign::Center);
    if (k.n > 0) {
        sheet.setHorizontalAlignment(CellRange::rows(F, L), platform::hAlignFromExcel(Hdqzsp(s)));
        sheet.setVerticalAlignment(CellRange::rows(F, L), platform::vAlignFromExcel(Hdqzsz(s)));
    }
    // Has to follow the centring of the heading rows, which covers the corner too and would
    // otherwise undo this.
    const CellRange corner(R + 1, 1, F - 1, 1);
    sheet.setHorizontalAlignment(corner, platform::HAlign::General);
    sheet.setVerticalAlignment(corner, platform::VAlign::Justify);
    mergeIfWide(src, 1, 1, 1, Cmax);
    mergeIfWide(src, 2, 1, 2, Cmax);
    // The title and the strip's heading rows on every printed page; strips after the first bring their own
    // weekdays, so a sheet of several strips repeats the title only.
    platform::repeatHeadingRows(sheet, 1, k.S == 1 ? F - 1 : 2);
    // Each later strip starts a printed page of its own, under its own weekday heading.
    for (int strip = 2; strip <= k.S; ++strip)
        sheet.addPageBreak(stripRow(k, strip));
    w.setProgress(75);
    if (k.S > 1) {
        // With 20 classes and a time row the height is 24, so rows 3 to 26 are the pattern for
        // rows 27 to 50.
        const int height = k.n + k.g + 3;
        sheet.copyFormats(CellRange(3, 1, 2 + height, Cmax), CellRange(3 + height, 1, k.lastRow, Cmax));
        sheet.select(CellRange::cell(1, 1));
    }
    w.setProgress(80);
    const double size = static_cast<double>(v.mBodyFontSize);
    // Text lines of a lesson cell: the course, the teacher if on a line of its own, and the room.
    // All three at font size 10 give a row height of 3.6 * 10 = 36.
    const int lines = 1 + (v.mCellShowsTeacher == 1 && v.mCourseTeacherSameLine == 0 ? 1 : 0)
        + (v.mCellShowsRoom == 1 ? 1 : 0);
    for (int strip = 1; strip <= k.S; ++strip) {
        const int r = stripRow(k, strip);
        sheet.setRowHeight(r, r + 2, 2 * size);
        if (k.g == 1)
            sheet.setRowHeight(r + 3, r + 3, 2.5 * size);
        if (k.n > 0)
            sheet.setRowHeight(r + k.g + 3, r + k.g + 2 + k.n, (lines + 0.6) * size);
    }
    w.setProgress((k.S + 1) * 4 / k.S + 80);
    sheet.setColumnWidth(1, 1, HXzlk(v, v.mFirstColumnWidth));
    if (Cmax >= 2)
        sheet.setColumnWidth(2, Cmax, HXzlk(v, v.mColumnWidthChars));
    w.setProgress(90);
}

// ---- Classes across, days down ------------------------------------------------------------------------

void writeClassesAcross(
    const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, SheetShape& k)
{
    const ModelValues& m = src.model;
    platform::Worksheet& sheet = *src.sheet;
    // The corner labels come first, then the class headings, then one row per period under each
    // day. Columns 1 to 3 hold day, half day and period, column 4 the time if shown, and the
    // classes follow.
    sheet.setText(3, 1, v.mConsecutiveDates == 1 ? QStringLiteral("日期") : QStringLiteral("星期"));
    if (s.ChkBwftyk) {
        v.mTableRowCount = 3;
        v.mExcelColumn = 2;
        Btxx(s, v);
    } else {
        sheet.setText(3, 2, QStringLiteral("午别"));
        sheet.setText(3, 3, QStringLiteral("节次"));
    }
    // Written after the corner's merge: the import looks for it here.
    if (k.g == 1)
        sheet.setText(3, 4, QStringLiteral("时间"));

    // The headings are padded to the body column the lesson cells are fitted to.
    const int cellWidth = HLk(s, v);
    v.mTableRowCount = 3;
    v.mExcelColumn = k.g + 4;
    for (const auto& [grade, cls] : k.classes)
        Xxzbbjh1(src, s, v, grade, cls, cellWidth);
    // Xxzbbjh1 leaves the column one past the last heading: 20 classes from column 4 on end at 24,
    // so Cmax is 23. Without classes Cmax is the last label column.
    k.Cmax = v.mExcelColumn - 1;

    const int firstClassColumn = k.g + 4;
    // Fonts go by column here, since the labels and the classes stand side by side rather than one
    // above the other.
    if (teachersOrRooms(v)) {
        sheet.setFont(CellRange::columns(1, k.g + 3), overviewBodyFont(v));
        if (k.Cmax >= firstClassColumn)
            sheet.setFont(CellRange::columns(firstClassColumn, k.Cmax), attachedFont(v));
    } else {
        sheet.setFont(CellRange::columns(1, std::max(k.Cmax, k.g + 3)), overviewBodyFont(v));
    }

    const QStringList days = PackedItems(v.mSelectedWeekdays, 2);
    const QStringList periods = PackedItems(v.mSelectedPeriods, 2);
    const int total = std::max(static_cast<int>(days.size()) * k.P, 1);
    int progress = 0;
    // The row is raised before each period is written, so it starts on the heading row and the
    // first period lands in row 4.
    v.mTableRowCount = 3;
    for (const QString& dayCode : days) {
        const int d = dayCode.toInt();
        v.mExcelColumn = 1;
        // The day label goes one row ahead, into the first period row of the day, which becomes
        // the top cell of the merged day column.
        sheet.setText(v.mTableRowCount + 1, 1,
            v.mConsecutiveDates == 1 ? HExceJnrqjh(src, v, d) : m.gDayLabels(v.mWeekdayNameStyle, d));
        for (const QString& periodCode : periods) {
            const int p = periodCode.toInt();
            ++v.mTableRowCount;
            v.mExcelColumn = 2;
            Spwbjc(src, s, v, p);
            // Stands on the last label column, because the loop moves on before writing, unlike
            // the heading loop, where Xxzbbjh1 moves on afterwards.
            v.mExcelColumn = 3 + k.g;
            for (const auto& [grade, cls] : k.classes) {
                ++v.mExcelColumn;
                Xxzbnrs(src, s, v, 1, grade, cls, d, p);
            }
            ++progress;
            w.setProgress(progress * 50 / total);
        }
    }
    k.lastRow = std::max(v.mTableRowCount, 3);
    v.mExcelColumn = k.Cmax;
    Erbzbbt(src, s, v);

    // The head teacher's name behind each heading's line break in the attached font.
    if (teachersOrRooms(v) && v.mCellShowsTeacher == 1)
        for (int column = firstClassColumn; column <= k.Cmax; ++column) {
            // The break is found from 0 but characters count from 1, so the name starts at the
            // break's index + 2: with the break at index 4 it is the fifth character and the name
            // begins at the sixth.
            const QString text = sheet.text(3, column);
            const qsizetype lineBreak = text.indexOf(u'\n');
            if (lineBreak >= 0)
                sheet.setCharactersFont(CellRange::cell(3, column), static_cast<int>(lineBreak) + 2,
                    m.gPrintTeacherNameWidth, attachedFont(v));
        }
    // Keeps the corner label from growing beyond size 24 with a larger body font.
    if (v.mBodyFontSize > 24)
        sheet.setFont(CellRange::cell(3, 2), FontChange { .size = 24.0 });
}

void formatClassesAcross(
    const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, const SheetShape& k)
{
    const ModelValues& m = src.model;
    platform::Worksheet& sheet = *src.sheet;
    const int Cmax = k.Cmax;
    // At least 1, because the loops below step by P: without periods the last row is 3, and a loop
    // from row 3 in steps of 0 would never end.
    const int P = std::max(k.P, 1);
    const int last = k.lastRow;
    const int firstClassColumn = k.g + 4;
    w.setProgress(52);
    sheet.setWrapText(CellRange::rows(3, last), true);
    ExcelRowBorders(3, 1, Cmax, 3, 9);
    ExcelRowBorders(3, 1, Cmax, 4, 3);
    w.setProgress(55);
    // The closing line of every day: with 9 periods, rows 12, 21, 30 and so on.
    for (int row = P + 3; row <= last; row += P)
        ExcelRowBorders(row, 1, Cmax, 4, 3);
    w.setProgress(60);
    // The half-day lines are optional, and are drawn for the first day only; the format copy below
    // takes them to the other days.
    if (s.ChkQt) {
        if (k.a > 0 && k.m > 0)
            ExcelRowBorders(k.m + 3, 1, Cmax, 4, 2);
        if (k.e > 0 && k.m + k.a > 0)
            ExcelRowBorders(k.m + k.a + 3, 1, Cmax, 4, 2);
    }
    w.setProgress(65);
    ExcelColumnRightBorders(3, P + 3, 1, 2);
    ExcelColumnRightBorders(3, P + 3, 2, 1);
    ExcelColumnRightBorders(3, P + 3, k.g + 3, 3);
    w.setProgress(67);
    if (gradeScope(s)) {
        // From the last label column each count leads to the last column of a grade: without a
        // time column, grades of 6 and 5 classes end at columns 9 and 14.
        int column = k.g + 3;
        for (int count : classesPerGradeRun(k.classes)) {
            column += count;
            ExcelColumnRightBorders(3, P + 3, column, 2);
        }
    }
    w.setProgress(70);
    sheet.setHorizontalAlignment(CellRange::rows(3, 3), platform::HAlign::Center);
    if (Cmax >= firstClassColumn) {
        const CellRange lessons(4, firstClassColumn, P + 3, Cmax);
        sheet.setHorizontalAlignment(lessons, platform::hAlignFromExcel(Hdqzsp(s)));
        sheet.setVerticalAlignment(lessons, platform::vAlignFromExcel(Hdqzsz(s)));
    }
    sheet.setHorizontalAlignment(CellRange::columns(1, k.g + 3), platform::HAlign::Center);
    // Set after the label columns are centred, as that covers the corner as well.
    const CellRange corner(3, 2, 3, 3 + k.g);
    sheet.setHorizontalAlignment(corner, platform::HAlign::General);
    sheet.setVerticalAlignment(corner, platform::VAlign::Justify);
    w.setProgress(72);
    v.mExcelColumn = Cmax;
    // Positions 5 and 6 take the school's regular periods; "非首行列" runs over every day.
    Zbspds(src, s,
        DaysDownFill { .lastColumn = Cmax,
            .periods = P,
            .regularPeriods = m.gMorningPeriods + m.gAfternoonPeriods,
            .bodyLastRow = std::max(v.mSelectedWeekdayCount, 1) * P + 3 });
    w.setProgress(75);
    for (int row = 4; row <= last; row += P)
        mergeIfWide(src, row, 1, row + P - 1, 1);
    mergeIfWide(src, 1, 1, 1, Cmax);
    mergeIfWide(src, 2, 1, 2, Cmax);
    // The half-day labels are merged in the first day block alone, before its formats are copied
    // on.
    if (k.m > 0)
        mergeIfWide(src, 4, 2, k.m + 3, 2);
    w.setProgress(80);
    if (k.a > 0)
        mergeIfWide(src, k.m + 4, 2, k.m + k.a + 3, 2);
    if (k.e > 0)
        mergeIfWide(src, k.m + k.a + 4, 2, k.m + k.a + k.e + 3, 2);
    if (v.mSelectedWeekdayCount > 1 && last > P + 3) {
        // With 9 periods and five days, rows 4 to 12 are the pattern for rows 13 to 48. The
        // heading row is not part of it.
        sheet.copyFormats(CellRange(4, 1, P + 3, Cmax), CellRange(P + 4, 1, last, Cmax));
        sheet.select(CellRange::cell(1, 1));
    }
    sheet.autoFitRows(CellRange::rows(2, last));
    // Replaces the automatic height, which the line above has just given to the heading row too.
    sheet.setRowHeight(3, 3, 2.5 * static_cast<double>(v.mBodyFontSize));
    platform::repeatHeadingRows(sheet, 1, 3); // the title and the class headings on every printed page
    sheet.setColumnWidth(1, 1, HXzlk(v, v.mConsecutiveDates == 1 ? 4 : 1));
    sheet.setColumnWidth(2, 3, HXzlk(v, 1.6));
    // The time column gets the greater width when lesson cells show no teacher or keep the teacher
    // on the course's line, and half of it when the teacher has a separate line.
    if (k.g == 1)
        sheet.setColumnWidth(
            4, 4, HXzlk(v, v.mCellShowsTeacher != 1 || v.mCourseTeacherSameLine == 1 ? 6 : 3));
    // The same HLk width the headings were padded to, so padding and column agree.
    if (Cmax >= firstClassColumn)
        sheet.setColumnWidth(firstClassColumn, Cmax, HXzlk(v, HLk(s, v)));
    w.setProgress(90);
}

} // namespace

void Xxzbbjh1(
    const TableSource& src, const PrintWindowState& s, PrintViewState& v, int grade, int cls, int cellWidth)
{
    const ModelValues& m = src.model;
    QString text = HBjm(m, v, grade, cls);
    // A name of 4 characters in a width of 6 gets two full-width blanks; a longer name is neither
    // padded nor cut.
    if (text.size() < cellWidth)
        text += platform::FullBlanks(cellWidth - static_cast<int>(text.size()));
    if (v.mCellShowsTeacher == 1 && m.gHeadTeacher.inBounds({ grade, cls })) {
        const int teacher = m.gHeadTeacher(grade, cls);
        const int field = s.OptJsm == 0 ? 0 : 2;
        // A class without a head teacher, or with a number outside the name table, gets an empty
        // name. The line break is still added, so the heading keeps its two lines.
        QString name = teacher > 0 && m.gTeacherNames.inBounds({ field, teacher })
            ? m.gTeacherNames(field, teacher)
            : QString();
        if (s.ChkSclzxmkg)
            name.remove(kFullBlank);
        text += platform::kCrLf + name;
    }
    src.sheet->setText(v.mTableRowCount, v.mExcelColumn, text);
    ++v.mExcelColumn;
}

// Paints the heading row and the first day block; apart from "非首行列", which runs to bodyLastRow,
// the other days depend on the caller copying the block's formats afterwards.
void Zbspds(const TableSource& src, const PrintWindowState& s, const DaysDownFill& block)
{
    const ModelValues& m = src.model;
    const std::optional<int> c = fillColour(s);
    const int position = s.CmbDswz.index;
    if (!c || (position <= 0 && *c == 2))
        return;
    // Ranges that come out empty (no regular periods, no column after the labels) fill nothing.
    const auto paint = [&](int row1, int column1, int row2, int column2) {
        if (row1 >= 1 && column1 >= 1 && row1 <= row2 && column1 <= column2)
            fill(src, CellRange(row1, column1, row2, column2), *c);
    };
    const int Cmax = block.lastColumn;
    const int g = m.gAppendBellSchedule == 1 ? 1 : 0;
    // The labels end at row 3, so a day of 9 periods ends at row 12.
    const int dayEnd = block.periods + 3;
    const int regular = block.regularPeriods;
    switch (position) {
    case 0:
        paint(3, 1, dayEnd, Cmax);
        break;
    case 1:
        // Begins at the period column, as the day and half-day cells to its left are merged over
        // several rows.
        for (int row = 4; row <= dayEnd; row += 2)
            paint(row, 3, row, Cmax);
        break;
    case 2:
        // Begins at the first class column, after the time column if there is one, and includes
        // the heading.
        for (int column = 4 + g; column <= Cmax; column += 2)
            paint(3, column, dayEnd, column);
        break;
    case 3:
        paint(3, 1, 3, Cmax);
        paint(4, 1, dayEnd, 3 + g);
        break;
    case 4:
        paint(4, 4 + g, block.bodyLastRow, Cmax);
        break;
    case 5:
        // With 7 regular periods of 9 this fills rows 4 to 10, and "补课" rows 11 and 12. If no rows
        // are left for "补课", paint skips the empty range.
        paint(4, 3, regular + 3, Cmax);
        break;
    case 6:
        paint(regular + 4, 3, dayEnd, Cmax);
        break;
    default:
        break; // a typed position colours nothing
    }
}

void Dcxtxxzb(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, int days)
{
    const ModelValues& m = src.model;
    platform::Worksheet& sheet = *src.sheet;
    SheetShape k;
    k.classes = schoolOverviewClasses(src, s, v);
    k.n = static_cast<int>(k.classes.size());
    k.g = m.gAppendBellSchedule == 1 ? 1 : 0;
    k.P = v.mSelectedPeriodCount;
    const SelectedHalfDays h = selectedHalfDays(v);
    k.m = h.morning;
    k.a = h.afternoon;
    k.e = h.evening;
    // At least one day and at most the chosen number, so a large setting cannot produce a strip
    // wider than the days there are.
    k.T = s.Pl == 1 ? std::clamp(v.mTablesPerRow, 1, std::max(days, 1)) : 1;
    // Rounds up: 7 days at 3 per strip make 3 strips. No days still give one strip.
    k.S = std::max((days + k.T - 1) / k.T, 1);

    // The last strip is filled up with the day numbers after the last chosen day: labelled, no lessons.
    QString stripList = v.mSelectedWeekdays;
    // Continues from the last chosen day: 01 to 07 in three strips of three is filled up with 08
    // and 09. Without chosen days it begins at the first weekday.
    int next = stripList.isEmpty() ? m.gFirstWeekday : stripList.right(2).toInt() + 1;
    while (stripList.size() / 2 < k.S * k.T)
        stripList += NumberZeroPadded(2, next++);

    w.setProgress(2);
    sheet.setFont(CellRange::rows(2, 2), overviewBodyFont(v));
    w.setProgress(3);
    // Text format has to be in place before any cell is written, or entries that look like numbers
    // or dates could be converted.
    sheet.setNumberFormat(CellRange::all(), QStringLiteral("@"));
    v.mCellLines = schoolOverviewCellLines(v);
    // The view's own setting is kept here, since it is overwritten for the strips and again for
    // the footnote, and is put back after Bgjw.
    const int tablesPerRow = v.mTablesPerRow;
    if (s.Pl == 1) {
        v.mTablesPerRow = k.T;
        v.mRowsOfTables = k.S;
        writeDaysAcross(src, s, v, w, k, stripList);
        formatDaysAcross(src, s, v, w, k);
    } else {
        writeClassesAcross(src, s, v, w, k);
        formatClassesAcross(src, s, v, w, k);
    }

    // The footnote under the one table, then the stamp row.
    v.mTableRowCount = k.lastRow + 1;
    v.mExcelColumn = k.Cmax;
    // Each column counts its characters plus one for its line: 10 columns, the first 6 wide and
    // the others 4, give 9 * 5 + 6 + 1 = 52.
    v.mTableWidthChars = (k.Cmax - 1) * (v.mColumnWidthChars + 1) + v.mFirstColumnWidth + 1;
    // The footnote runs under a single table, however many strips it was cut into.
    v.mTablesPerRow = 1;
    Bgjw(s, v, w);
    v.mTablesPerRow = tablesPerRow;
    if (v.mExtraFontSize > 0)
        sheet.setFont(CellRange::cell(v.mTableRowCount, 1),
            FontChange { .size = static_cast<double>(v.mExtraFontSize) });
    ++v.mTablesDone;
}

} // namespace output
