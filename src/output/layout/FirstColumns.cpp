/*
 * Builds the leading cells of timetable rows, either appended to mOutputText with bars or written
 * to a worksheet at mTableRowCount and mExcelColumn. The vertical rows take their half-day limits
 * from selectedHalfDays, which unpacks the view's selection afresh on each call. Horizontal text
 * rows read mFirstColumnWidth, set by Jsslkd, or the labels in mDateLabels, stored by Xqsrq, so
 * those must run first. prepareFindAndReplace fills the search texts that HTh later applies to a
 * cell's text.
 */
#include "output/layout/FirstColumns.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "output/layout/BellTimes.h"
#include "output/layout/CellFitting.h"
#include "output/state/PrintFormatSettings.h"
#include "platform/VbString.h"

using namespace Module1;
using platform::kFullBlank;

namespace output {

namespace {

using platform::kCrLf;

// The period number at a 1-based position of the selection; -1 outside it.
int periodAt(const QList<int>& periods, int position)
{
    // The result -1 equals the default of the SelectedHalfDays fields, so a position outside the
    // selection and an absent half-day look the same to the callers.
    return position >= 1 && position <= periods.size() ? periods[position - 1] : -1;
}

// Print setting 12 of the current table kind: 1 when a row of period 0 is an early row ("早").
bool periodZeroIsEarly(const PrintWindowState& s)
{
    return platform::ValInt(printSetting(s.HXmkb(), 12)) == 1;
}

// Two kinds of row count as early: period 1 while early self-study takes the first period, and
// period 0 when the print setting says so.
bool earlyRow(const PrintWindowState& s, int jc)
{
    return (jc == 1 && gEarlyStudyFirstPeriod == 1) || (jc == 0 && periodZeroIsEarly(s));
}

// The number a period is labelled with: one less than its own after early self-study.
int periodNumber(int jc)
{
    // When early self-study is period 1, period 2 is labelled 1, period 3 is labelled 2 and so on.
    return gEarlyStudyFirstPeriod == 1 ? jc - 1 : jc;
}

// The half-day character of line p of period row jc; o lines, middle line e, second-label line f.
QString halfDayCharacter(const SelectedHalfDays& h, int jc, int p, int o, int e, int f)
{
    // With either flag set the table has a single half-day label, whose two characters stand in
    // the first and the last row. For the afternoon the last row is found by position from the
    // counts, for the evening it is the last selected period.
    if (gAfternoonAsMorning == 1 || gEveningAsMorning == 1) {
        const bool afternoon = gAfternoonAsMorning == 1;
        const int last = afternoon ? periodAt(h.periods, h.morning + h.afternoon) : h.last;
        if (jc == h.first && p == e)
            return afternoon ? QStringLiteral("下") : QStringLiteral("晚");
        if (jc == last && p == f)
            return afternoon ? QStringLiteral("午") : QStringLiteral("上");
        return platform::FullBlanks(1);
    }
    const auto firstLine = [e](int count) { return count == 1 ? 1 : e; };
    if (jc == 0 && p == e)
        return QStringLiteral("上");
    if (jc == h.firstMorning && p == firstLine(h.morning))
        return QStringLiteral("上");
    if (jc == h.firstAfternoon && p == firstLine(h.afternoon))
        return QStringLiteral("下");
    if (jc == h.firstEvening && p == firstLine(h.evening))
        return QStringLiteral("晚");
    if (((h.morning == 1 && jc == h.firstMorning) || (h.afternoon == 1 && jc == h.firstAfternoon)) && p == o)
        return QStringLiteral("午");
    if (((h.morning > 1 && jc == h.lastMorning) || (h.afternoon > 1 && jc == h.lastAfternoon)) && p == f)
        return QStringLiteral("午");
    if (h.evening == 1 && jc == h.firstEvening && p == o)
        return QStringLiteral("上");
    if (h.evening > 1 && jc == h.lastEvening && p == f)
        return QStringLiteral("上");
    return platform::FullBlanks(1);
}

// The worksheet half-day cell of period row jc.
QString halfDayCell(const SelectedHalfDays& h, int jc)
{
    // A worksheet row has one cell for the label, so the first character wins when a half-day has
    // a single period; the second is written only if the half-day has a later row.
    if (gAfternoonAsMorning == 1)
        return jc == h.first                                     ? QStringLiteral("下")
            : jc == periodAt(h.periods, h.morning + h.afternoon) ? QStringLiteral("午")
                                                                 : platform::FullBlanks(1);
    if (gEveningAsMorning == 1)
        return jc == h.first ? QStringLiteral("晚")
            : jc == h.last   ? QStringLiteral("上")
                             : platform::FullBlanks(1);
    if (jc == 0 || jc == h.firstMorning)
        return QStringLiteral("上");
    if (jc == h.firstAfternoon)
        return QStringLiteral("下");
    if (jc == h.firstEvening)
        return QStringLiteral("晚");
    if ((h.morning > 1 && jc == h.lastMorning) || (h.afternoon > 1 && jc == h.lastAfternoon))
        return QStringLiteral("午");
    if (h.evening > 1 && jc == h.lastEvening)
        return QStringLiteral("上");
    return platform::FullBlanks(1);
}

// The time cell of line p of a text row: T characters, the start and end time of the period.
QString timeCell(const PrintWindowState& s, const PrintViewState& v, int jc, int p)
{
    const int lines = std::max(v.mCellLines, 1);
    // Start, "～" and end on one line take 5 + 1 + 5 = 11 characters; stacked on separate lines
    // each takes 5. Jsslkd reserves these widths plus one for the bar, so both must change
    // together.
    const int width = lines == 1 || s.kind() == TimetableKind::SubjectOverview ? 11 : 5;
    const QString start = HSj24g12qj(1, jc);
    const QString end = HSj24g12qj(2, jc);
    if (start.isEmpty() && end.isEmpty())
        return platform::FullBlanks(width); // no times for this period (an added period beyond the day)
    // A single missing time is filled with five blanks, which keeps the other time and the bar
    // behind it in place.
    const QString startText = start.isEmpty() ? platform::FullBlanks(5) : start;
    const QString endText = end.isEmpty() ? platform::FullBlanks(5) : end;
    if (s.kind() == TimetableKind::SubjectOverview)
        return p == (v.mCellLines + 1) / 2 ? startText + QStringLiteral("～") + endText
                                           : platform::FullBlanks(11);
    if (p == 1)
        return lines == 1 ? startText + QStringLiteral("～") + endText : startText;
    if (p == 2 && lines >= 3)
        return QStringLiteral("　　～　　");
    if ((p == 2 && lines == 2) || (p == 3 && lines >= 3))
        return endText;
    return platform::FullBlanks(5);
}

// Text of a worksheet cell of the first columns: teacher timetables take the temporary replacement.
QString sheetText(const PrintWindowState& s, const PrintViewState& v, const QString& text)
{
    return s.kind() == TimetableKind::Teacher ? HTh(s, v, text) : text;
}

} // namespace

SelectedHalfDays selectedHalfDays(const PrintViewState& v)
{
    SelectedHalfDays h;
    // Each period is stored as two digits, so "010203" gives periods 1, 2 and 3.
    for (const QString& code : PackedItems(v.mSelectedPeriods, 2))
        h.periods << code.toInt();
    h.morning = v.mMorningCount;
    h.afternoon = v.mAfternoonCount;
    h.evening = v.mEveningCount;
    // The half-days are cut from the list by counts alone, so the list must be in order with the
    // morning first. With counts 4, 3 and 2 the morning is positions 1 to 4, the afternoon 5 to 7,
    // and the evening starts at 8 and runs to the end of the list. A count of 0 leaves both limits
    // at -1.
    if (h.morning > 0) {
        h.firstMorning = periodAt(h.periods, 1);
        h.lastMorning = periodAt(h.periods, h.morning);
    }
    if (h.afternoon > 0) {
        h.firstAfternoon = periodAt(h.periods, h.morning + 1);
        h.lastAfternoon = periodAt(h.periods, h.morning + h.afternoon);
    }
    if (h.evening > 0) {
        h.firstEvening = periodAt(h.periods, h.morning + h.afternoon + 1);
        h.lastEvening = h.periods.isEmpty() ? -1 : h.periods.back();
    }
    if (!h.periods.isEmpty()) {
        h.first = h.periods.front();
        h.last = h.periods.back();
    }
    return h;
}

int periodColumnWidth(const PrintViewState& v)
{
    return selectedHalfDays(v).last >= 10 ? 2 : 1;
}

QString centredLabel(const QString& label, int width)
{
    const int size = static_cast<int>(label.size());
    // Cutting from the left keeps the telling end of a name: "星期一" in width 1 becomes "一".
    if (size - width >= 2)
        return label.right(width);
    if (size >= width)
        return label;
    // An odd surplus puts the extra blank behind: 2 characters in width 5 get 1 blank in front and
    // 2 behind.
    const int before = (width - size) / 2;
    return platform::FullBlanks(before) + label + platform::FullBlanks(width - size - before);
}

void Jsslkd(const PrintWindowState& s, PrintViewState& v)
{
    const bool bells = gAppendBellSchedule == 1;
    if (gOutputToExcel == 1) {
        v.mFirstColumnWidth = s.Pl == 1 ? (v.mConsecutiveDates == 1 ? 4 : 3) : (bells ? 6 : 3);
        return;
    }
    if (s.Pl == 1) {
        v.mFirstColumnWidth = v.mConsecutiveDates == 1 ? v.mDateTextWidth : v.mWeekdayNameStyle + 1;
        return;
    }
    // 3 is the half-day character, the bar and a one-digit period; a two-digit period column makes
    // it 4. The numbers must match what Xsq5l draws, or the heading and the body drift apart.
    v.mFirstColumnWidth = periodColumnWidth(v) == 2 ? 4 : 3;
    if (bells)
        v.mFirstColumnWidth += v.mCellLines <= 1 || s.kind() == TimetableKind::SubjectOverview ? 12 : 6;
}

void Xsq5l(const PrintWindowState& s, PrintViewState& v, int jc, int p)
{
    const SelectedHalfDays h = selectedHalfDays(v);
    // Rows of the subject overview can differ in height, so their line count is looked up by
    // period; a period outside that list falls back to the common cell height.
    int o = s.kind() == TimetableKind::SubjectOverview && jc >= 0
            && jc < static_cast<int>(v.mRowLineCounts.size())
        ? v.mRowLineCounts[static_cast<std::size_t>(jc)]
        : v.mCellLines;
    // At least one line is needed, since e would otherwise be 0 and no line counted from 1 would
    // show the period.
    if (o <= 0)
        o = 1;
    // The middle line is rounded up for odd heights: 3 lines give 2, and 4 lines also give 2. In
    // the subject overview the second character of the half-day shares this middle line.
    const int e = (o + 1) / 2;
    const int f = s.kind() == TimetableKind::SubjectOverview ? e : o;
    const int w = h.last >= 10 ? 2 : 1;

    QString line = QStringLiteral("┃") + halfDayCharacter(h, jc, p, o, e, f) + QStringLiteral("│");
    // Both branches add exactly w characters on every line, so the next bar stands in the same
    // column throughout the table.
    if (earlyRow(s, jc))
        line += platform::FullBlanks(w - 1) + (p == e ? QStringLiteral("早") : platform::FullBlanks(1));
    else
        line += p == e ? FullWidthNumberBlankPadded(w, periodNumber(jc)) : platform::FullBlanks(w);
    line += QStringLiteral("┃");
    if (gAppendBellSchedule == 1)
        line += timeCell(s, v, jc, p) + QStringLiteral("┃");
    v.mOutputText += line;
}

void Xsq5lE(const PrintWindowState& s, PrintViewState& v, int jc)
{
    // The sheet pointer is used without a test, so gExcelSheet must be set before this is called.
    platform::Worksheet& sheet = *gExcelSheet;
    const int row = v.mTableRowCount;
    sheet.setText(row, v.mExcelColumn, sheetText(s, v, halfDayCell(selectedHalfDays(v), jc)));
    ++v.mExcelColumn;
    sheet.setText(row, v.mExcelColumn,
        sheetText(s, v, earlyRow(s, jc) ? QStringLiteral("早") : NumberText(periodNumber(jc))));
    if (gAppendBellSchedule == 1) {
        // The column moves on even when the period has no stored times, so the caller finds
        // mExcelColumn on the time column in every row.
        ++v.mExcelColumn;
        if (jc <= gPeriodsPerDay && gBellSchedule.inBounds({ 2, jc })) {
            // The two times share a line when course and teacher do; otherwise the end time goes
            // below the start inside the cell.
            const QString joint = v.mCourseTeacherSameLine == 1 ? QStringLiteral("～") : kCrLf;
            sheet.setText(
                row, v.mExcelColumn, sheetText(s, v, gBellSchedule(1, jc) + joint + gBellSchedule(2, jc)));
        }
    }
}

void Jjfgx(const ModelValues& m, const PrintViewState& v, int jc, QString& line)
{
    const SelectedHalfDays h = selectedHalfDays(v);
    // The limit of an absent half-day is -1, which matches no period row, so it draws no heavier
    // bar.
    const bool halfDayEnd = jc == h.lastMorning || jc == h.lastAfternoon || jc == h.lastEvening;
    line += m.gTableColumnBars[halfDayEnd ? 1 : 0];
}

void Jjfgx(const PrintViewState& v, int jc, QString& line)
{
    Jjfgx(gModel, v, jc, line);
}

void Xsxqrq(const TableSource& src, const PrintWindowState& s, PrintViewState& v, int xq, int line)
{
    const ModelValues& m = src.model;
    if (src.toSheet) {
        const QString text
            = v.mConsecutiveDates == 1 ? HExceJnrqjh(src, v, xq) : m.gDayLabels(v.mWeekdayNameStyle, xq);
        src.sheet->setText(v.mTableRowCount, v.mExcelColumn, sheetText(s, v, text));
        return;
    }
    if (v.mConsecutiveDates == 1) {
        v.mOutputText += v.mDateLabels[{ xq, line }];
        return;
    }
    const int lines = std::max(v.mCellLines, 1);
    const bool nameLine = (lines <= 2 && line == 1) || (lines == 3 && line == 2);
    v.mOutputText += nameLine ? centredLabel(m.gDayLabels(v.mWeekdayNameStyle, xq), v.mFirstColumnWidth)
                              : platform::FullBlanks(v.mFirstColumnWidth);
}

void Xqsrq(const TableSource& src, PrintViewState& v, int xq, int week)
{
    const ModelValues& m = src.model;
    if (m.gRangeStartDate.trimmed().isEmpty())
        return;
    // The start date is taken to fall on weekday gFirstWeekday. With 7 days a week, a first
    // weekday of 1 and a start on 1 September, weekday 3 of week 2 is 7 + 2 = 9 days later, 10
    // September.
    const QDate date
        = DateFromText(m.gRangeStartDate).addDays((week - 1) * m.gDaysPerWeek + (xq - m.gFirstWeekday));
    QString& label = v.mDateLabels[{ xq, week }];
    // The end date itself still gets a label. Later days get blanks, which keep the column's width
    // in text and are what HExceJnrqjh recognises and leaves out.
    if (!m.gRangeEndDate.trimmed().isEmpty() && date > DateFromText(m.gRangeEndDate)) {
        label = platform::FullBlanks(v.mDateTextWidth);
        return;
    }
    if (src.toSheet)
        label = NumberBlankPadded(2, date.month()) + QStringLiteral("月") + NumberBlankPadded(2, date.day())
            + QStringLiteral("日");
    else
        label = FullWidthNumberBlankPadded(2, date.month()) + QStringLiteral("月")
            + FullWidthNumberBlankPadded(2, date.day()) + QStringLiteral("日");
}

void Xqsrq(PrintViewState& v, int xq, int week)
{
    Xqsrq(programTableSource(), v, xq, week);
}

QString HExceJnrqjh(const TableSource& src, PrintViewState& v, int xq)
{
    if (v.mConsecutiveDates == 0)
        return src.model.gDayLabels(v.mWeekdayNameStyle, xq);
    QString text;
    for (int week = 1; week <= v.mDateRangeWeeks; ++week) {
        // The label is computed again for each week, so the text does not depend on an earlier
        // Xqsrq call, and the entries in mDateLabels are overwritten on the way.
        Xqsrq(src, v, xq, week);
        const QString& label = v.mDateLabels[{ xq, week }];
        // remove() changes the string it is called on, so a copy is tested and the stored label
        // stays whole.
        if (QString(label).remove(kFullBlank).isEmpty())
            continue;
        text += (week > 1 ? kCrLf : QString()) + label;
    }
    return text;
}

QString HExceJnrqjh(PrintViewState& v, int xq)
{
    return HExceJnrqjh(programTableSource(), v, xq);
}

bool prepareFindAndReplace(const PrintWindowState& s, PrintViewState& v)
{
    const QString courseOne = gCourseCount >= 1 ? gCourseNames[1] : QString();
    // The text is taken by value because HDqsp trims its argument in place. HDqsp also sets
    // mColumnWidthChars, so this preparation can change the view's column width.
    const auto paddedLikeACell = [&](QString text) {
        if (!courseOne.isEmpty() && text == courseOne)
            return HDqsp(s, v, text);
        return text;
    };
    QString find = s.TxtCz[0];
    find.remove(kFullBlank);
    v.mFindText = paddedLikeACell(ToFullWidth(find));
    // The length counts the padding too: a course name of 2 characters padded to 4 allows a
    // replacement of up to 4.
    v.mFindLength = static_cast<int>(v.mFindText.size());

    QString replacement = platform::Trim(s.TxtCz[1]);
    replacement.replace(u' ', kFullBlank);
    replacement = paddedLikeACell(replacement);
    if (replacement.isEmpty() && gOutputToExcel == 0)
        replacement = platform::FullBlanks(v.mFindLength);
    // A longer replacement would push the bars of the table out of line, so it is refused instead
    // of being cut.
    if (replacement.size() > v.mFindLength) {
        ShowInfo(QStringLiteral("　　查找的内容“") + v.mFindText + QStringLiteral("”是")
            + NumberText(v.mFindLength) + QStringLiteral("个字，替换的内容“") + replacement
            + QStringLiteral("”是") + NumberText(static_cast<int>(replacement.size()))
            + QStringLiteral(
                "个字，替换的内容多于查找的内容，不能替换！请注意查找和替换的内容不能添加或遗漏空格！"));
        // An empty mFindText makes HTh return its text unchanged, which is how the refusal takes
        // effect.
        v.mFindText.clear(); // nothing is replaced
        v.mFindLength = 0;
        v.mReplaceText.clear();
        return false;
    }
    // The difference cannot be negative after the test above; a replacement of 2 characters for a
    // sought text of 4 gets 2 blanks.
    v.mReplaceText = replacement + platform::FullBlanks(v.mFindLength - static_cast<int>(replacement.size()));
    return true;
}

QString HTh(const PrintWindowState& s, const PrintViewState& v, const QString& text)
{
    // The empty search text must be turned away here: with length 0 the loop below would match at
    // the same place for ever.
    if (v.mFindText.isEmpty() || !s.ChkTsth)
        return text;
    const int length = static_cast<int>(v.mFindText.size());
    // Filled and then cut to exactly the sought length, so the text cannot change its length
    // whatever mReplaceText holds.
    const QString replacement = (v.mReplaceText + platform::FullBlanks(length)).left(length);
    QString out = text;
    for (int i = 0; i + length <= out.size();) {
        if (QStringView(out).mid(i, length) == v.mFindText) {
            out.replace(i, length, replacement);
            // Going on behind the replacement keeps it from being searched again, even when it
            // contains the sought text.
            i += length;
        } else {
            ++i;
        }
    }
    return out;
}

} // namespace output
