/*
 * Writes the corner, half-day, period and bell-time labels of timetables, as worksheet cells or as
 * text lines. Btxx fills the corner, Hpwbjcsj labels a period at the head of a column and Spwbjc
 * labels one at the start of a row. They take their position from mTableRowCount and, except for
 * Spwbjc with its fixed columns, mExcelColumn, so the caller has to set these first. For text,
 * writeTimetableHeader puts the heading lines together, and Sjh appends the bell times to
 * mOutputText.
 */
#include "output/sheets/HeaderCells.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "output/layout/BellTimes.h"
#include "output/layout/FirstColumns.h"
#include "output/layout/PageGeometry.h"
#include "output/layout/TimetableFrame.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/SheetKind.h"
#include "platform/VbString.h"

using namespace Module1;
using platform::CellRange;
using platform::kFullBlank;

namespace output {

namespace {

QString halfBlanks(int n)
{
    return n > 0 ? QString(n, u' ') : QString();
}

using platform::kCrLf;

// The bell times of a period joined by the separator; "" without times for it.
QString bellTimes(const ModelValues& m, int jc, const QString& separator)
{
    // Spwbjc can ask for period 0, which has no bell times and gets an empty text.
    if (jc < 1 || jc > m.gPeriodsPerDay || !m.gBellSchedule.inBounds({ 2, jc }))
        return {};
    return m.gBellSchedule(1, jc) + separator + m.gBellSchedule(2, jc);
}

// The chosen periods of half-day 1 (morning), 2 (afternoon) or 3 (evening); a half-day may have 10 or
// more.
int halfDayCount(const PrintViewState& v, int half)
{
    return half == 1 ? v.mMorningCount : half == 2 ? v.mAfternoonCount : v.mEveningCount;
}

} // namespace

// Merges the corner cell of a table, writes its two labels on separate lines and draws the
// diagonal between them. The blanks push the upper label to the right, so that the labels sit on
// opposite sides of the line.
void Btxx(const PrintWindowState& s, const PrintViewState& v)
{
    const int r = v.mTableRowCount;
    const int c = v.mExcelColumn;
    const bool bells = gAppendBellSchedule == 1;
    const int m = bells ? 2 : 1;
    const bool across = s.Pl == 1;
    const TimetableKind kind = sheetKind(s);
    const QString rowLabel = kind == TimetableKind::TeacherOverview ? QStringLiteral("姓名")
        : kind == TimetableKind::RoomOverview                       ? QStringLiteral("教室")
        : kind == TimetableKind::SchoolOverview                     ? QStringLiteral("班级")
        : v.mConsecutiveDates == 1                                  ? QStringLiteral("日期")
                                                                    : QStringLiteral("星期");
    // The rows a corner spans when periods run across: from row 3 that is rows 3 to 4, or 3 to 5
    // with bell times.
    const CellRange down(r, c, r + m, c);
    CellRange range;
    QString text;
    switch (kind) {
    case TimetableKind::SubjectOverview:
        if (across) {
            // The subject overview uses fixed addresses, as do the other overviews when periods
            // run down, so their corner stays at row 3 whatever mTableRowCount says.
            range = CellRange::parse(bells ? QStringLiteral("A3:A5") : QStringLiteral("A3:A4"));
            text = (bells ? QStringLiteral("　　节次") : QStringLiteral("　节次")) + kCrLf + rowLabel;
        } else {
            range = CellRange::parse(bells ? QStringLiteral("A3:C3") : QStringLiteral("A3:B3"));
            text = bells ? platform::FullBlanks(8) + rowLabel + kCrLf + QStringLiteral("　节次")
                         : halfBlanks(1) + rowLabel + kCrLf + QStringLiteral("节次");
        }
        break;
    case TimetableKind::TeacherOverview:
    case TimetableKind::RoomOverview:
        if (across) {
            range = down;
            const int n
                = kind == TimetableKind::TeacherOverview ? gPrintTeacherNameWidth : gPrintRoomNameWidth;
            // "节次" fills two characters itself, so a name width of 4 puts two blanks before it and
            // a width of 2 or less puts none.
            text = (n > 2 ? platform::FullBlanks(n - 2) : QString()) + QStringLiteral("节次") + kCrLf
                + rowLabel;
        } else {
            range = CellRange::parse(bells ? QStringLiteral("B3:D3") : QStringLiteral("B3:C3"));
            text = bells ? platform::FullBlanks(4) + rowLabel + kCrLf + QStringLiteral("　节次")
                         : QStringLiteral("　 ") + rowLabel + kCrLf + QStringLiteral("节次");
        }
        break;
    case TimetableKind::SchoolOverview:
        if (across) {
            range = down;
            text = platform::FullBlanks(v.mFirstColumnWidth - 2) + QStringLiteral("节次") + kCrLf
                + QStringLiteral("班级");
        } else {
            range = CellRange::parse(bells ? QStringLiteral("B3:D3") : QStringLiteral("B3:C3"));
            // The indent follows the width of the corner: 3 without bell times, 10 when the
            // teacher has a separate line and Spwbjc stacks the start and end times, 16 when they
            // share one line.
            const int k = !bells ? 3 : (v.mCellShowsTeacher == 1 && v.mCourseTeacherSameLine == 0) ? 10 : 16;
            text = halfBlanks(k) + QStringLiteral("班级") + kCrLf + halfBlanks(bells ? 1 : 0)
                + QStringLiteral("节次");
        }
        break;
    default: // class, teacher, room and blank timetables
        // The corner covers the half-day and period labels only: with the bell schedule the table writes its
        // own "时间" heading beside it, over the times, which a merged corner would hide (and the format
        // copied onto later tables would wipe).
        if (across) {
            range = CellRange(r, c, r + 1, c);
            text = (v.mConsecutiveDates == 1 ? QStringLiteral("　　节次") : QStringLiteral("　节次")) + kCrLf
                + rowLabel;
        } else {
            range = CellRange(r, c, r, c + 1);
            text = halfBlanks(3) + rowLabel + kCrLf + QStringLiteral("节次");
        }
        break;
    }
    platform::Worksheet& sheet = *gExcelSheet;
    sheet.merge(range);
    // A merged range shows the content of its top left cell, so the text goes there.
    sheet.setText(range.firstRow, range.firstColumn, text);
    sheet.setBorder(range, platform::BorderIndex::DiagonalDown, platform::LineStyle::Continuous,
        platform::BorderWeight::Thin);
}

// Fills up to three cells downwards from the current position: the half-day, the period number
// and, with the bell schedule on, the times. It writes to the global sheet and model, whereas
// Spwbjc takes both from its source.
void Hpwbjcsj(const PrintWindowState& s, const PrintViewState& v, int jc)
{
    platform::Worksheet& sheet = *gExcelSheet;
    const int r = v.mTableRowCount;
    const int c = v.mExcelColumn;
    const SelectedHalfDays h = selectedHalfDays(v);
    const bool narrow = v.mColumnWidthChars == 1;
    QString label;
    // A half-day with a single chosen period in a column one character wide has room for one
    // character only. A period that opens no half-day leaves the label empty.
    if (jc == h.firstMorning)
        label = halfDayCount(v, 1) == 1 && narrow ? QStringLiteral("上") : QStringLiteral("上午");
    else if (jc == h.firstAfternoon)
        label = halfDayCount(v, 2) == 1 && narrow ? QStringLiteral("下") : QStringLiteral("下午");
    else if (jc == h.firstEvening)
        label = halfDayCount(v, 3) == 1 && narrow ? QStringLiteral("晚") : QStringLiteral("晚上");
    const auto written
        = [&](const QString& text) { return s.kind() == TimetableKind::Teacher ? HTh(s, v, text) : text; };
    // A half-day label already in the cell is kept.
    if (sheet.isEmpty(r, c))
        sheet.setText(r, c, written(label));
    // When the first period is early study, the numbering shifts by one: period 1 shows "早" and
    // period 2 shows the number 1.
    const QString number = gEarlyStudyFirstPeriod == 1 ? (jc == 1 ? QStringLiteral("早") : NumberText(jc - 1))
                                                       : NumberText(jc);
    sheet.setText(r + 1, c, written(number));
    if (gAppendBellSchedule == 1)
        sheet.setText(
            r + 2, c, bellTimes(gModel, jc, v.mCourseTeacherSameLine != 0 ? QStringLiteral("-") : kCrLf));
}

void Spwbjc(const TableSource& src, const PrintWindowState& s, PrintViewState& v, int jc)
{
    const ModelValues& m = src.model;
    platform::Worksheet& sheet = *src.sheet;
    const int r = v.mTableRowCount;
    const SelectedHalfDays h = selectedHalfDays(v);
    // Only the morning label is withheld when its cell is filled; the other two overwrite.
    if (jc == h.firstMorning && sheet.isEmpty(r, 2))
        sheet.setText(r, 2, QStringLiteral("上午"));
    else if (jc == h.firstAfternoon)
        sheet.setText(r, 2, QStringLiteral("下午"));
    else if (jc == h.firstEvening)
        sheet.setText(r, 2, QStringLiteral("晚上"));
    // Number and times are written together and only once per row, so a repeated call for the same
    // row leaves them alone.
    if (sheet.isEmpty(r, 3)) {
        // Early study is either period 1 under the model's setting or period 0 when field 12 of
        // the current format is 1.
        const bool early = (jc == 1 && m.gEarlyStudyFirstPeriod == 1)
            || (jc == 0 && platform::ValInt(printSetting(s.HXmkb(), 12)) == 1);
        sheet.setText(r, 3,
            early                               ? QStringLiteral("早")
                : m.gEarlyStudyFirstPeriod == 1 ? NumberText(jc - 1)
                                                : NumberText(jc));
        if (m.gAppendBellSchedule == 1) {
            const bool oneLine = v.mCellShowsTeacher != 1 || v.mCourseTeacherSameLine != 0;
            sheet.setText(r, 4, bellTimes(m, jc, oneLine ? QStringLiteral("-") : kCrLf));
        }
    }
    // Column 3 is left as the current one even when the times have filled column 4.
    v.mExcelColumn = 3;
}

// Appends one text line of the bell-time heading across all tables; x selects which part of the
// time HSj24g12qj returns, and a is the label character for that line.
void Sjh(PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& a, int x)
{
    const int width = v.mFirstColumnWidth;
    // The label takes one character of the width and an odd blank goes to its right: a width of 4
    // gives one blank before and two after.
    const int before = (width - 1) / 2;
    const QString labelCell
        = platform::FullBlanks(before) + a + platform::FullBlanks(width - before - 1) + QStringLiteral("┃");
    const bool overview = isOverview(s.kind());
    const SelectedHalfDays h = selectedHalfDays(v);
    const int tables = std::max(v.mTablesPerRow, 1);
    QString line = HZbjkg(s, v, w) + QStringLiteral("┃");
    for (int table = 1; table <= tables; ++table) {
        // The tables of an overview share one label column at the far left, while other timetables
        // repeat it in each table.
        if (table == 1 || !overview)
            line += labelCell;
        for (int jc : h.periods) {
            const QString time = HSj24g12qj(x, jc);
            // Padding counts characters, so a time of 5 characters in a column of 7 gets two
            // blanks.
            line += time + platform::FullBlanks(v.mColumnWidthChars - static_cast<int>(time.size()));
            // Here the half-day ends come from the school's period counts, not from the chosen
            // ones: with 4 morning, 3 afternoon and some evening periods, heavy bars follow 4, 7
            // and the last chosen period.
            const bool heavy = jc == h.last || jc == gMorningPeriods
                || (gEveningPeriods > 0 && jc == gMorningPeriods + gAfternoonPeriods);
            line += heavy ? QStringLiteral("┃") : QStringLiteral("│");
        }
        if (table < tables) {
            // The gap is followed by the opening bar of the next table; overview tables join
            // without either.
            if (!overview)
                line += platform::FullBlanks(v.mTableGapChars) + QStringLiteral("┃");
        }
    }
    if (s.kind() == TimetableKind::TeacherOverview && v.mAppendTeacherList == 1)
        line += platform::FullBlanks(headTeacherColumnWidth(s)) + QStringLiteral("┃");
    line += v.mLineEnd;
    v.mOutputText += line;
}

void writeTimetableHeader(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    Btx(s, v, w);
    // Bell times get lines of their own only when periods run across. The two calls of Sjh must
    // stay in this order, since their labels read downwards as "时间".
    if (s.Pl == 1 && gAppendBellSchedule == 1) {
        Sjh(s, v, w, QStringLiteral("时"), 1);
        Sjh(s, v, w, QStringLiteral("间"), 2);
        Bzxxqh(s, v, w);
    }
}

} // namespace output
