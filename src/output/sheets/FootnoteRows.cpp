/*
 * Builds the filler and closing parts that run across a whole row of timetables. Text output is
 * collected in one line that passes through the tables from left to right, with Mzbbjw closing the
 * part of each, and is then appended to mOutputText. On a worksheet the footnotes go straight into
 * cells, and mTableRowCount carries the position on. A mTablesPerRow below 1 is treated as one
 * table.
 */
#include "output/sheets/FootnoteRows.h"

#include "core/Labels.h"
#include "core/Model.h"
#include "output/layout/FirstColumns.h"
#include "output/layout/PageGeometry.h"
#include "output/layout/TimetableFrame.h"
#include "platform/VbString.h"

using namespace Module1;
using platform::kFullBlank;

namespace output {

void Bjjszbjkh(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    QString line = HZbjkg(s, v, w);
    const int tables = std::max(v.mTablesPerRow, 1);
    const int cd = v.mColumnWidthChars;
    QList<int> periods;
    for (const QString& code : PackedItems(v.mSelectedPeriods, 2))
        periods << code.toInt();
    // The codes are taken to be in ascending order, so the final one is the highest period; 0
    // stands for no chosen periods.
    const int last = periods.isEmpty() ? 0 : periods.back();
    const int m = v.mMorningCount;
    const int ma = v.mMorningCount + v.mAfternoonCount;
    if (s.item() == PrintItem::Timetables && s.kind() == TimetableKind::TeacherOverview && s.ChkGjyktstj
        && !s.ChkGtykjstj) {
        // The days-per-period statistics: one table with the teacher names first and a column per chosen
        // period, each closed by the bar a teacher row has there; the head-teacher column when it is shown.
        const SelectedHalfDays half = selectedHalfDays(v);
        line += QStringLiteral("┃") + platform::FullBlanks(v.mFirstColumnWidth) + QStringLiteral("┃");
        for (int a : half.periods) {
            const bool heavy = a == half.lastMorning || a == half.lastAfternoon || a == half.lastEvening;
            line += platform::FullBlanks(cd) + gTableColumnBars[heavy ? 1 : 0];
        }
        if (v.mAppendTeacherList == 1)
            line += platform::FullBlanks(headTeacherColumnWidth(s)) + QStringLiteral("┃");
        // The loop below is skipped on this path, so the counter is set to the value that loop
        // would leave, and the line end is added by hand.
        v.mTableInRow = tables + 1;
        v.mOutputText += line + v.mLineEnd;
        return;
    }
    for (v.mTableInRow = 1; v.mTableInRow <= tables; ++v.mTableInRow) {
        if (s.Pl == 1) {
            line += QStringLiteral("┃")
                + platform::FullBlanks(v.mConsecutiveDates == 1 ? v.mDateTextWidth : v.mWeekdayNameStyle + 1)
                + QStringLiteral("┃");
            for (int i = 0; i < periods.size(); ++i) {
                // The half-day counts are compared with period numbers, as the rows of lessons draw them.
                const int a = periods[i];
                // The final period has no successor and gets 0; its heavy bar comes from the
                // comparison with last. With periods 1 to 8, m = 4 and ma = 7, the heavy bars
                // follow 4, 7 and 8.
                const int next = i + 1 < periods.size() ? periods[i + 1] : 0;
                const bool heavy = a == last || (a <= m && next > m) || (m < a && a <= ma && next > ma);
                line += platform::FullBlanks(cd) + gTableColumnBars[heavy ? 1 : 0];
            }
        } else {
            // Two-digit period numbers need a wider label column, so a last period of 10 adds one
            // blank.
            line += QStringLiteral("┃　│　") + (last > 9 ? platform::FullBlanks(1) : QString())
                + QStringLiteral("┃");
            if (gAppendBellSchedule == 1)
                line += platform::FullBlanks(v.mCellLines <= 1 ? 11 : 5) + QStringLiteral("┃");
            for (int i = 0; i < PackedItems(v.mSelectedWeekdays, 2).size(); ++i)
                line += platform::FullBlanks(cd) + QStringLiteral("┃");
        }
        Mzbbjw(v, line, v.mTableInRow);
    }
    v.mOutputText += line;
}

void Mzbbjw(const PrintViewState& v, QString& line, int p)
{
    // Tables count from 1: with three in a row, the gap follows tables 1 and 2 and the line end
    // follows table 3.
    line += p < v.mTablesPerRow ? platform::FullBlanks(v.mTableGapChars) : v.mLineEnd;
}

void Xsfz(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const int tables = std::max(v.mTablesPerRow, 1);
    if (gOutputToExcel == 1) {
        // Distance in columns between the starts of neighbouring tables. Eight periods across give
        // 10, so tables start in columns 1, 11 and 21; five weekdays down with bell times give 9,
        // so they start in 1, 10 and 19.
        const int step
            = s.Pl == 1 ? v.mSelectedPeriodCount + 2 : v.mSelectedWeekdayCount + gAppendBellSchedule + 3;
        for (const QString& footnote : v.mFootnoteLines) {
            for (int j = 1; j <= tables; ++j)
                gExcelSheet->setText(v.mTableRowCount, step * (j - 1) + 1, footnote + QString(kFullBlank));
            ++v.mTableRowCount;
        }
        return;
    }
    for (const QString& footnote : v.mFootnoteLines) {
        QString line = HZbjkg(s, v, w) + QString(kFullBlank);
        for (int j = 1; j <= tables; ++j) {
            line += footnote + QString(kFullBlank);
            Mzbbjw(v, line, j);
        }
        v.mOutputText += line;
    }
}

} // namespace output
