/*
 * Counts timetable lessons for the selected teachers and lays the counts out as one table, either
 * lessons per weekday with a total or days with a lesson per period. Both public builders run the
 * same sequence: a preparation step checks the selection, adjusts options and fills the count
 * array, and then a text or a worksheet writer takes over. The steps share their results through
 * PrintViewState, so the preparation has to come before either writer. The text writer appends to
 * mOutputText, while the worksheet writers use mTableRowCount as a row cursor. One call to
 * Xsjsjshirbzb per teacher writes the body rows in both forms.
 */
#include "output/reports/TeacherStatistics.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "output/layout/FirstColumns.h"
#include "output/layout/NameHelpers.h"
#include "output/layout/PageGeometry.h"
#include "output/layout/TableHeading.h"
#include "output/layout/Titles.h"
#include "output/reports/ReportSteps.h"
#include "output/reports/TeacherRoomOverview.h"
#include "output/reports/TeacherRoomTimetableSheets.h"
#include "output/sheets/FootnoteRows.h"
#include "output/sheets/OverviewHeader.h"
#include "output/sheets/SheetColumns.h"
#include "output/sheets/SheetFormatting.h"
#include "output/sheets/WorksheetTitleRows.h"
#include "output/state/SelectionSets.h"
#include "platform/PageFit.h"
#include "platform/VbNumbers.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

using namespace Module1;
using platform::CellRange;

namespace output {

namespace {

// Decides the wording, the count array and the columns: LessonsPerDay has one column per weekday
// plus a total, DaysPerPeriod one column per selected period.
enum class Statistics { LessonsPerDay, DaysPerPeriod };

QString statisticsTitle(Statistics kind)
{
    return kind == Statistics::LessonsPerDay ? QStringLiteral("各天有课节数统计表")
                                             : QStringLiteral("各节有课天数统计表");
}

QString statisticsWord(Statistics kind)
{
    return kind == Statistics::LessonsPerDay ? QStringLiteral("“各天有课节数统计”")
                                             : QStringLiteral("“各节有课天数统计”");
}

QString statRepeated(const QString& ch, int n)
{
    return n > 0 ? ch.repeated(n) : QString();
}

int statDigitCount(int number)
{
    return static_cast<int>(NumberText(number).size());
}

// The selection check, the teacher list and the options the table needs; false when nothing is built.
bool prepareStatistics(
    const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, Statistics kind)
{
    const ModelValues& m = src.model;
    // An empty teacher list is refused here only when the selection depends on that list; in the
    // other modes an empty outcome is caught by the count check further down.
    if (s.OptXzjsfs == 0 && !s.ChkQbjs && s.LstJs.selectedCount() == 0) {
        ShowInfo(kind == Statistics::LessonsPerDay ? QStringLiteral("请在教师框里选择“全部”或选择部分教师！")
                                                   : QStringLiteral("请选择“全部”或在教师框里选择教师！"));
        return false;
    }
    // The codes are packed three characters each without separators, so the length divided by 3 is
    // the number of teachers: "001005012" holds three.
    v.mSelectedTeacherRoomCodes = HBxjsjh(m, s, v);
    v.mSelectedTeacherRoomCount = static_cast<int>(v.mSelectedTeacherRoomCodes.size() / 3);
    if (v.mSelectedTeacherRoomCount == 0) {
        ShowInfo(QStringLiteral("没有符合要求的！"));
        return false;
    }
    const QString word = statisticsWord(kind);
    // Unsuitable options do not stop the build: the user is told, the option is switched through
    // the window, and the work goes on.
    if (!s.ChkQz) {
        ShowInfo(word
            + (kind == Statistics::LessonsPerDay ? QStringLiteral("只能在“内容”页“星期”框选择“全周”！")
                                                 : QStringLiteral("只能在“内容”页的“星期”框选择“全周”！")));
        w.setChkQz(true);
    }
    // countDayLessons goes through all periods of the day, so a table limited to part of the day
    // would not match its counts. The per-period table has no such condition, as it shows a column
    // for each selected period.
    if (kind == Statistics::LessonsPerDay && !s.ChkQt) {
        ShowInfo(word + QStringLiteral("只能在“内容”页“节次”框选择“全天”！"));
        w.setChkQt(true);
    }
    if (s.Pl != 1) {
        ShowInfo(
            QStringLiteral("　　") + word + QStringLiteral("只能在“格式”页的“课表排列方式”框选择“横”！"));
        w.setOptPl(1);
    }
    // "全周": every day of the cycle.
    QString days;
    // Taken from the model's weekday range, not from the window's selection. Two digits a day: a
    // range of 1 to 5 gives "0102030405", hence a count of 5.
    for (int d = m.gFirstWeekday; d <= m.gLastWeekday; ++d)
        days += NumberZeroPadded(2, d);
    v.mSelectedWeekdays = days;
    v.mSelectedWeekdayCount = static_cast<int>(days.size() / 2);
    // Only the array of the requested kind is refreshed, and this must happen before the rows are
    // written.
    if (kind == Statistics::LessonsPerDay)
        countDayLessons(m, v);
    else
        countPeriodDays(m, v);
    // Xsbt comes first so that the name of the statistics ends up at the end of mAutoTitle.
    Xsbt(src, s, v);
    v.mAutoTitle += statisticsTitle(kind);
    v.mCellLines = 1;
    v.mTablesPerRow = 1;
    return true;
}

// The first column: the name, with the code before it when codes are attached; at least 2 characters.
int statisticsFirstColumn(const TableSource& src, const PrintViewState& v)
{
    const ModelValues& m = src.model;
    // The teacher count stands in for the longest code. With 120 teachers and names 4 wide, the
    // column is 4 + 3 = 7 when codes are attached, otherwise the larger of 4 and 3.
    const int digits = statDigitCount(m.gTeacherCount);
    const int width = v.mAppendHeadOrCode == 1 ? m.gPrintTeacherNameWidth + digits
                                               : std::max(m.gPrintTeacherNameWidth, digits);
    return width == 1 ? 2 : width;
}

// ---- Text ------------------------------------------------------------------------------------------------

QString lessonsPerDayRule(PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& start,
    const QString& fill, const QString& firstJoint, const QString& joint, const QString& end)
{
    // The three inner joints are the same, so the weekday and total columns are divided evenly and
    // only the joint after the name column can differ.
    return HZkbH(s, v, w, start + statRepeated(fill, v.mFirstColumnWidth) + firstJoint, fill, joint, joint,
        joint, end, 1);
}

// Here the joints between periods differ from those between half-days, and the name column is
// closed with the half-day joint as well.
QString daysPerPeriodRule(PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& start,
    const QString& fill, const QString& periodJoint, const QString& halfDayJoint, const QString& end)
{
    return HZkbH(s, v, w, start + statRepeated(fill, v.mFirstColumnWidth) + halfDayJoint, fill, periodJoint,
        halfDayJoint, halfDayJoint, end, 1);
}

// Works out the widths, fits the page, then appends heading, table and footnote in reading order.
// It stops early when the page fit fails or the view is cancelled.
void writeStatisticsText(
    const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, Statistics kind)
{
    const bool perDay = kind == Statistics::LessonsPerDay;
    v.mColumnWidthChars = HLk(s, v) + platform::ValInt(s.CmbZjmgkd.text);
    v.mFirstColumnWidth = statisticsFirstColumn(src, v);
    // The extra column in the per-day table is the total.
    const int columns = perDay ? v.mSelectedWeekdayCount + 1 : v.mSelectedPeriodCount;
    // The 2 covers the left border and the bar after the names; every further column brings its
    // own bar. Names 6 wide and six columns of 4 give 6 + 2 + 5 * 6 = 38.
    v.mTableWidthChars = v.mFirstColumnWidth + 2 + (v.mColumnWidthChars + 1) * columns;
    v.mBlockWeekdays = v.mSelectedWeekdays.left(2);

    // The statistics are one table: the page fit takes one day per row, and the table keeps its own width.
    const int width = v.mTableWidthChars;
    const ComboSnapshot daysPerRow = s.CmbMpzs;
    s.CmbMpzs.text = QStringLiteral("1");
    v.mLeftMargin = Hzbj(s, v, w);
    // Put back before the check below can return, so the user's choice of days per row survives a
    // failed fit.
    s.CmbMpzs = daysPerRow;
    v.mTableWidthChars = width;
    if (v.mLeftMargin < 0 || v.mViewCancelled == 1)
        return;
    w.setPreviewWidth(static_cast<int>(HZkd(s)));
    Hgdt(w, perDay && s.ChkBnfjshi ? 1.4 : 2);
    // For 80 characters at a ratio of 1 this is (80 - 9) / 2 + 0.5 = 36. On very narrow paper the
    // value turns negative and is held at 0.
    const double indent = (v.mPaperWidthChars * static_cast<double>(v.mBodyToTitleRatio) - 9) / 2 + 0.5;
    v.mTitleIndent = std::max(static_cast<int>(platform::Int(indent)), 0);
    Bgkt(src, s, v, w);
    if (v.mViewCancelled == 1)
        return;
    v.mOutputText += HZbjkg(s, v, w);
    Btqkjsrb(v, 14, 1);
    v.mOutputText += overviewStartText(s, v) + QStringLiteral("起使用") + v.mLineEnd + v.mLineEnd;

    // In the per-period table the top rule uses a plain line as period joint, so bars start there
    // only at half-day boundaries; the rules between teachers mark single periods too.
    if (perDay)
        v.mOutputText += lessonsPerDayRule(s, v, w, QStringLiteral("┏"), QStringLiteral("━"),
            QStringLiteral("┳"), QStringLiteral("┳"), QStringLiteral("┓"));
    else
        v.mOutputText += daysPerPeriodRule(s, v, w, QStringLiteral("┏"), QStringLiteral("━"),
            QStringLiteral("━"), QStringLiteral("┳"), QStringLiteral("┓"));
    if (v.mViewCancelled == 1)
        return;
    Jsxxzbhp27h(s, v, w, v.mBlockWeekdays, 0, 0);
    if (perDay)
        v.mOutputText += lessonsPerDayRule(s, v, w, QStringLiteral("┠"), QStringLiteral("─"),
            QStringLiteral("╂"), QStringLiteral("┼"), QStringLiteral("┨"));

    const QStringList codes = PackedItems(v.mSelectedTeacherRoomCodes, 3);
    for (int k = 0; k < codes.size(); ++k) {
        Xsjsjshirbzb(src, s, v, w, codes[k].toInt(), 1);
        if (!perDay && s.ChkJkhfs[1])
            Bjjszbjkh(s, v, w);
        // Each teacher row is followed by its own rule, and the last one gets the closing border
        // instead of a thin line. A single teacher therefore goes straight to the closing border.
        const bool last = k + 1 == codes.size();
        if (perDay)
            v.mOutputText += last ? lessonsPerDayRule(s, v, w, QStringLiteral("┗"), QStringLiteral("━"),
                                 QStringLiteral("┻"), QStringLiteral("┷"), QStringLiteral("┛"))
                                  : lessonsPerDayRule(s, v, w, QStringLiteral("┠"), QStringLiteral("─"),
                                      QStringLiteral("╂"), QStringLiteral("┼"), QStringLiteral("┨"));
        else
            v.mOutputText += last ? daysPerPeriodRule(s, v, w, QStringLiteral("┗"), QStringLiteral("━"),
                                 QStringLiteral("┷"), QStringLiteral("┻"), QStringLiteral("┛"))
                                  : daysPerPeriodRule(s, v, w, QStringLiteral("┠"), QStringLiteral("─"),
                                      QStringLiteral("┼"), QStringLiteral("╂"), QStringLiteral("┨"));
        w.setProgress((k + 1) * 100 / static_cast<int>(codes.size()));
    }
    Bgjw(s, v, w);
    // The table has already been written at this point; too narrow a paper leads to a message, not
    // to a shortened table.
    if (v.mPaperWidthChars < v.mTableWidthChars)
        ShowInfo(QStringLiteral("　　表格宽度是") + NumberText(v.mTableWidthChars)
            + QStringLiteral("个字，纸宽度只有") + NumberText(v.mPaperWidthChars)
            + QStringLiteral(
                "个字（不含左边距），请减小字号或减少被选的每排天数或减小左边距或选用更宽的纸。"));
}

// ---- Worksheet -------------------------------------------------------------------------------------------

void writeStatisticsRows(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const QStringList codes = PackedItems(v.mSelectedTeacherRoomCodes, 3);
    for (int k = 0; k < codes.size(); ++k) {
        Xsjsjshirbzb(src, s, v, w, codes[k].toInt(), 1);
        // The rows take the progress up to 40 and leave the rest for formatting: three teachers
        // give 13, 26 and 40.
        w.setProgress((k + 1) * 40 / static_cast<int>(codes.size()));
    }
}

// Row 1 holds the title, row 2 the starting date and row 3 the weekday headings, with the teachers
// below.
void writeLessonsPerDaySheet(const TableSource& src, platform::Worksheet& sheet, PrintWindowState& s,
    PrintViewState& v, PrintWindow& w)
{
    v.mTableRowCount = 3;
    v.mExcelColumn = 1;
    Jsxxzbhp27h(s, v, w, v.mSelectedWeekdays, 0, 0);
    // Set again because the heading call shares this cursor; the teacher rows must continue from
    // row 3 wherever that call left it.
    v.mTableRowCount = 3;
    writeStatisticsRows(src, s, v, w);
    // After the rows the cursor stands on the last one written, which is why the footnote later
    // starts at last + 1.
    const int last = v.mTableRowCount;
    // Names, weekdays and total: five weekdays make 7 columns.
    const int totalColumn = v.mSelectedWeekdayCount + 2;
    Erbzbbt(src, s, v);
    sheet.autoFitRows(CellRange::rows(2, last));
    w.setProgress(42);
    sheet.setWrapText(CellRange::rows(3, last), true);
    sheet.setHorizontalAlignment(CellRange::rows(3, last), platform::hAlignFromExcel(3));
    ExcelRowBorders(3, 1, totalColumn, kExcelEdgeTop, kExcelLineTableTop);
    ExcelRowBorders(3, 1, totalColumn, kExcelEdgeBottom, kExcelLineMedium);
    ExcelColumnRightBorders(3, last, 1, kExcelLineThick);
    // This thick line separates the last weekday from the total.
    ExcelColumnRightBorders(3, last, totalColumn - 1, kExcelLineThick);
    sheet.merge(CellRange(1, 1, 1, totalColumn));
    sheet.merge(CellRange(2, 1, 2, totalColumn));
    platform::repeatHeadingRows(sheet, 1, 3); // the title and the weekday headings on every page
    v.mTableRowCount = last + 1;
    Bgjw(s, v, w);
    sheet.setWrapText(CellRange::rows(v.mTableRowCount, v.mTableRowCount), false);
}

// Has two levels of headings, half-days in row 3 and periods in row 4, followed by g more rows for
// the bell schedule. The headings thus end in row 4 + g, and the cursor, the borders and the
// repeated rows all depend on that sum.
void writeDaysPerPeriodSheet(const TableSource& src, platform::Worksheet& sheet, PrintWindowState& s,
    PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    const int g = m.gAppendBellSchedule;
    const int mo = v.mMorningCount, af = v.mAfternoonCount, ev = v.mEveningCount;
    const int lastColumn = 1 + v.mSelectedPeriodCount;
    v.mTableRowCount = 2;
    v.mExcelColumn = 1;
    // The period columns stand for the whole cycle, so the header is built for one weekday instead
    // of being repeated for each.
    Jsxxzbhp27h(s, v, w, v.mBlockWeekdays, 0, 0);
    v.mTableRowCount = 4 + g;
    writeStatisticsRows(src, s, v, w);
    const int last = v.mTableRowCount;
    Erbzbbt(src, s, v);
    w.setProgress(42);
    sheet.setWrapText(CellRange::rows(2, last), true);
    sheet.setHorizontalAlignment(CellRange::rows(2, last), platform::hAlignFromExcel(3));
    ExcelRowBorders(2, 1, lastColumn, kExcelEdgeBottom, kExcelLineMedium);
    ExcelRowBorders(4 + g, 1, lastColumn, kExcelEdgeBottom, kExcelLineThick);
    const std::optional<int> colour = HDise(s);
    // Without a value from HDise, or with the value 2, the thin inner grid is left out.
    if (colour && *colour != 2) {
        for (int r = 3; r <= last; ++r)
            ExcelRowBorders(r, 1, lastColumn, kExcelEdgeBottom, kExcelLineThin);
        for (int c = 2; c <= lastColumn; ++c)
            ExcelColumnRightBorders(4, last, c, kExcelLineThin);
    }
    // Half-day lines come after the thin grid so that they replace it on the shared edges. Names
    // occupy column 1, so 4 morning and 3 afternoon periods put the lines after columns 5 and 8. A
    // missing afternoon or evening draws no line.
    if (af > 0)
        ExcelColumnRightBorders(3, last, mo + 1, kExcelLineMedium);
    if (ev > 0)
        ExcelColumnRightBorders(3, last, mo + af + 1, kExcelLineMedium);
    sheet.merge(CellRange(1, 1, 1, lastColumn));
    sheet.merge(CellRange(2, 1, 2, lastColumn));
    // Half-day headings span their periods, starting at column 2. Counts of 4, 3 and 1 merge
    // columns 2 to 5 and 6 to 8 and leave column 9 as it is; a count of 0 does not move the start.
    int from = 2;
    for (int count : { mo, af, ev }) {
        if (count > 1)
            sheet.merge(CellRange(3, from, 3, from + count - 1));
        from += count;
    }
    sheet.autoFitRows(CellRange::rows(2, last));
    w.setProgress(60);
    ExcelColumnRightBorders(3, last, 1, kExcelLineThick);
    const int names = m.gPrintTeacherNameWidth;
    // With codes attached, names 4 wide give 5.5 and names under 3 give 3; without codes the width
    // is at least 2.
    const double first = v.mAppendHeadOrCode == 1 ? (names < 3 ? 3.0 : names + 1.5) : std::max(names, 2);
    sheet.setColumnWidth(1, 1, HXzlk(v, first));
    w.setProgress(80);
    // With no period selected there is no column after the names to size.
    if (lastColumn >= 2)
        sheet.setColumnWidth(2, lastColumn, HXzlk(v, v.mColumnWidthChars));
    w.setProgress(85);
    platform::repeatHeadingRows(sheet, 1, 4 + g); // the title and the period headings on every page
    sheet.select(CellRange::cell(1, 1));
    v.mTableRowCount = last + 1;
    Bgjw(s, v, w);
    sheet.setWrapText(CellRange::rows(v.mTableRowCount, v.mTableRowCount), false);
}

void writeStatisticsSheet(
    const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, Statistics kind)
{
    const ModelValues& m = src.model;
    writeReportSheet(statisticsTitle(kind), [&] {
        platform::Worksheet& sheet = *src.sheet;
        // The text format is set before anything is written, so that Excel keeps entries as typed
        // and does not turn them into numbers or dates.
        sheet.setNumberFormat(CellRange::all(), QStringLiteral("@"));
        // The title is composed only in mode 0; otherwise the text already in the title box is
        // used.
        if (s.OptQdbtnrfs == 0)
            w.setTxtBtnr(
                (s.OptXxm == 0 ? platform::TrimRight(m.gSchoolShortName) : m.gSchoolFullName) + v.mAutoTitle);
        sheet.setText(1, 1, s.TxtBtnr);
        sheet.setText(2, 1, overviewStartText(s, v) + QStringLiteral("起使用"));
        v.mColumnWidthChars = HLk(s, v);
        v.mBlockWeekdays = v.mSelectedWeekdays.left(2);
        // The font is in place before the rows are auto-fitted, since row heights depend on it.
        sheet.setFont(CellRange::all(),
            platform::FontChange { .name = v.mBodyFontName, .size = static_cast<double>(v.mBodyFontSize) });
        if (kind == Statistics::LessonsPerDay)
            writeLessonsPerDaySheet(src, sheet, s, v, w);
        else
            writeDaysPerPeriodSheet(src, sheet, s, v, w);
        w.setProgress(100);
    });
}

void buildStatistics(
    const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, Statistics kind)
{
    if (!prepareStatistics(src, s, v, w, kind))
        return;
    if (src.toSheet)
        writeStatisticsSheet(src, s, v, w, kind);
    else
        writeStatisticsText(src, s, v, w, kind);
}

} // namespace

// Val reads the leading number of the cell, and only values above 9 count as a lesson: "12" does,
// "9" does not, and an empty cell reads as 0.
bool statisticsCellIsLesson(const QString& cell)
{
    return platform::Val(cell) > 9;
}

// Slot 16 of each teacher holds the total, so days stop at 15 to keep a weekday from overwriting
// it. Daily counts of 4, 5, 0, 3 and 6 give 18 there. Teachers beyond the array's bound are
// skipped.
void countDayLessons(const ModelValues& m, PrintViewState& v)
{
    const int teachers = std::min(m.gTeacherCount, v.mDayLessonCounts.ubound(1));
    for (int t = 1; t <= teachers; ++t) {
        // Cleared first because the days are added onto it; otherwise a second run would build on
        // the old total.
        v.mDayLessonCounts(t, 16) = 0;
        for (int d = m.gFirstWeekday; d <= m.gLastWeekday && d <= 15; ++d) {
            int count = 0;
            for (int p = 1; p <= m.gPeriodsPerDay; ++p)
                if (m.gTeacherTimetable.inBounds({ m.gTimetableLayer, d, p, t })
                    && statisticsCellIsLesson(m.gTeacherTimetable(m.gTimetableLayer, d, p, t)))
                    ++count;
            v.mDayLessonCounts(t, d) = count;
            v.mDayLessonCounts(t, 16) += count;
        }
    }
}

// Counts across the weekdays for a fixed period: lessons in period 1 on three days give 3,
// whatever the other periods hold. Both dimensions are capped by the array, and periods are
// counted whether or not they are selected.
void countPeriodDays(const ModelValues& m, PrintViewState& v)
{
    const int teachers = std::min(m.gTeacherCount, v.mPeriodDayCounts.ubound(1));
    const int periods = std::min(m.gPeriodsPerDay, v.mPeriodDayCounts.ubound(2));
    for (int t = 1; t <= teachers; ++t)
        for (int p = 1; p <= periods; ++p) {
            int days = 0;
            for (int d = m.gFirstWeekday; d <= m.gLastWeekday; ++d)
                if (m.gTeacherTimetable.inBounds({ m.gTimetableLayer, d, p, t })
                    && statisticsCellIsLesson(m.gTeacherTimetable(m.gTimetableLayer, d, p, t)))
                    ++days;
            v.mPeriodDayCounts(t, p) = days;
        }
}

// Returns nothing, so a refused selection shows itself only through the message to the user.
void Xsgtykjstj(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    buildStatistics(src, s, v, w, Statistics::LessonsPerDay);
}

void Xsgjyktstj(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    buildStatistics(src, s, v, w, Statistics::DaysPerPeriod);
}

} // namespace output
