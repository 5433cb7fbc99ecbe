/*
 * Lists the start and end time of each period of the day, in worksheet cells or as box-drawn text
 * appended to v.mOutputText. CkZxsjb() stops when no bell schedule is stored, hands the sheet path
 * to writeDailyTimeSheet() and draws the text table itself. The model is only read; title, output
 * and row count go into the view state v. In the text path the order matters: the width is fitted
 * and the heading made before the first table line, and the footer comes after the last.
 */
#include "output/reports/DailyTimeTable.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/ModelValues.h"
#include "output/layout/BellTimes.h"
#include "output/layout/PageGeometry.h"
#include "output/layout/TableHeading.h"
#include "output/reports/ReportSteps.h"
#include "output/sheets/WorksheetTitleRows.h"
#include "platform/VbNumbers.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

using namespace Module1;
using platform::CellRange;
using platform::kFullBlank;

namespace output {

namespace {

// Five bars plus columns of 1, 2, 6 and 6 characters make 20. The rule strings in CkZxsjb() are
// drawn to the same widths, so they must change together.
constexpr int kDailyTimeTableWidth = 20;
// The line style of the header row's top and bottom edges on the worksheet: the tables' top line.
constexpr int kDailyTimeHeaderLine = 9;

// A time of the text table, five characters wide also when none is stored.
QString dailyTimeCell(const ModelValues& m, int x, int p)
{
    const QString time = HSj24g12qj(m, x, p);
    // A longer time is kept whole, since max() stops the padding at zero.
    return time + platform::FullBlanks(std::max(5 - static_cast<int>(time.size()), 0));
}

// Row 1 holds the title, row 2 the column names, and period p stands in row p + 2, so P = 8 fills
// rows 3 to 10.
void writeDailyTimeSheet(const TableSource& src, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    platform::Worksheet& sheet = *src.sheet;
    const int P = m.gPeriodsPerDay;
    const int M = m.gMorningPeriods;
    sheet.setNumberFormat(CellRange::columns(1, 4), QStringLiteral("@"));
    sheet.setText(1, 1, platform::TrimRight(m.gSchoolShortName) + QStringLiteral("作息时间表"));
    sheet.setText(2, 1, QStringLiteral("午别"));
    sheet.setText(2, 2, QStringLiteral("节次"));
    sheet.setText(2, 3, QStringLiteral("开始时间"));
    sheet.setText(2, 4, QStringLiteral("结束时间"));
    for (int p = 1; p <= P; ++p) {
        if (p == 1)
            sheet.setText(p + 2, 1, QStringLiteral("上午"));
        // Without morning periods M + 1 is 1, and this label replaces the one just written to row
        // 3.
        if (p == M + 1)
            sheet.setText(p + 2, 1, QStringLiteral("下午"));
        sheet.setText(p + 2, 2, NumberText(p));
        sheet.setText(p + 2, 3, HSj24g12bj(m, 1, p));
        sheet.setText(p + 2, 4, HSj24g12bj(m, 2, p));
    }
    v.mTableRowCount = P + 2;

    sheet.merge(CellRange(1, 1, 1, 4));
    // The half-day labels span their periods (the evening's under "下午"); a half-day without periods
    // or with one has nothing to merge.
    if (M >= 2)
        sheet.merge(CellRange(3, 1, M + 2, 1));
    // M = 4 and P = 8 merge rows 3 to 6 above and rows 7 to 10 here.
    if (P - M >= 2)
        sheet.merge(CellRange(M + 3, 1, P + 2, 1));
    ExcelAutoFitColumns();
    sheet.setRowHeight(1, 1, 30.75);
    sheet.setRowHeight(2, 2, 25);
    sheet.setHorizontalAlignment(CellRange::rows(1, 2), platform::hAlignFromExcel(3));
    w.setProgress(90);
    ExcelRowBorders(2, 1, 4, 3, kDailyTimeHeaderLine);
    ExcelRowBorders(2, 1, 4, 4, kDailyTimeHeaderLine);
    // Row M + 2 holds the last morning period, so this bottom edge parts the morning from the rest
    // of the day.
    ExcelRowBorders(M + 2, 1, 4, 4, 3);
    ExcelColumnRightBorders(2, v.mTableRowCount, 1, 1);
    ExcelColumnRightBorders(2, v.mTableRowCount, 2, 2);
    A1ztzhyhzd(v);
    sheet.setFont(CellRange(2, 1, v.mTableRowCount, 4),
        { .name = v.mBodyFontName, .size = static_cast<double>(v.mBodyFontSize) });
    sheet.select(CellRange::cell(2, 1));
    w.setProgress(100);
}

} // namespace

QString dailyTimeHalfDayChar(const ModelValues& m, int p)
{
    const int M = m.gMorningPeriods;
    const int A = m.gAfternoonPeriods;
    const int E = m.gEveningPeriods;
    const int P = m.gPeriodsPerDay;
    // The order decides for a period that is both first and last of its half-day: the test for the
    // first comes earlier and wins. With 4 morning, 3 afternoon and 2 evening periods, periods 1,
    // 4, 5, 7, 8 and 9 get a character and 2, 3 and 6 a blank.
    if (p == 1)
        return QStringLiteral("上");
    if (p == M + 1)
        return QStringLiteral("下");
    if (p == M || (p == M + A && E > 0) || (p == P && E == 0))
        return QStringLiteral("午");
    if (p == M + A + 1 && E > 0)
        return QStringLiteral("晚");
    if (p == P && E > 0)
        return QStringLiteral("上");
    return QString(kFullBlank);
}

void CkZxsjb(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    if (m.gHasBellSchedule == 0) {
        ShowInfo(QStringLiteral("在“全校排课条件”模块中没有输入作息时间！"));
        return;
    }
    const QString word = QStringLiteral("作息时间表");
    v.mAutoTitle += word;

    if (src.toSheet) {
        writeReportSheet(word, [&] { writeDailyTimeSheet(src, v, w); });
        return;
    }

    if (!fitReportTable(s, v, w, kDailyTimeTableWidth))
        return;
    v.mTitleIndent = std::max(reportTitleIndent(src, s, v, w, word), 0);
    Bgkt(s, v, w);
    // A cancel flag set by now ends the job before any table line is added.
    if (v.mViewCancelled == 1)
        return;
    v.mSelectedWeekdays = QStringLiteral("0102");

    const QString& thin = m.gTableColumnBars[0];
    const QString& thick = m.gTableColumnBars[1];
    const QString margin = HZbjkg(s, v, w);
    const QString halfDayRule = QStringLiteral("┣━┿━━╋━━━━━━┿━━━━━━┫");
    QString& out = v.mOutputText;
    out += margin + QStringLiteral("┏━┯━━┳━━━━━━┯━━━━━━┓") + platform::kCrLf;
    out += margin + thick + QStringLiteral("午") + thin + QStringLiteral("节次") + thick
        + QStringLiteral("　开始时间　") + thin + QStringLiteral("　结束时间　") + thick + platform::kCrLf;
    out += margin + halfDayRule + platform::kCrLf;
    const int P = m.gPeriodsPerDay;
    const int M = m.gMorningPeriods;
    const int A = m.gAfternoonPeriods;
    const int E = m.gEveningPeriods;
    for (int p = 1; p <= P; ++p) {
        out += margin + thick + dailyTimeHalfDayChar(m, p) + thin + ToFullWidth(NumberBlankPadded(2, p))
            + thick + dailyTimeCell(m, 1, p) + kFullBlank + thin + dailyTimeCell(m, 2, p) + kFullBlank + thick
            + platform::kCrLf;
        // The last period is tested first: when the day ends with the morning, p == M holds as
        // well and would put an open rule where the bottom edge belongs.
        if (p == P)
            out += margin + QStringLiteral("┗━┷━━┻━━━━━━┷━━━━━━┛");
        else if (p == M || (p == M + A && E > 0))
            out += margin + halfDayRule;
        else
            // The half-day column stays open; its left edge is as thick as on every other line.
            out += margin + QStringLiteral("┃　├──╂──────┼──────┨");
        out += platform::kCrLf;
    }
    // The top rule, the header, its rule and two lines per period.
    v.mTableRowCount += 3 + 2 * P;

    Bgjw(s, v, w);
    if (v.mPaperWidthChars < v.mTableWidthChars)
        reportTooBig(v, tableWiderThanPaperMessage(v.mTableWidthChars - v.mPaperWidthChars));
}

} // namespace output
