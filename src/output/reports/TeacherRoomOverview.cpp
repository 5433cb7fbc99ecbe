/*
 * Turns the choice in the print window into one table of teachers or rooms, as text here or
 * through the worksheet writer. Xsjsjshizb is the entry: it stores the selection in the view
 * state, and the text path then fixes cell lines, name width, column width and table width before
 * anything is drawn, because the later measures and the drawing read the earlier ones. The layout
 * splits on s.Pl: writeAcross draws a table per block of weekdays, writeDown a single table with a
 * band of rows per day. Both append to mOutputText, and the legend and closing lines follow. A
 * cancelled view ends the work early.
 */
#include "output/reports/TeacherRoomOverview.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "output/layout/CellFitting.h"
#include "output/layout/FirstColumns.h"
#include "output/layout/NameHelpers.h"
#include "output/layout/PageGeometry.h"
#include "output/layout/PeriodParts.h"
#include "output/layout/TableHeading.h"
#include "output/layout/TimetableFrame.h"
#include "output/layout/Titles.h"
#include "output/reports/TeacherRoomTimetableSheets.h"
#include "output/reports/TeacherStatistics.h"
#include "output/sheets/HeaderCells.h"
#include "output/sheets/OverviewHeader.h"
#include "output/state/SelectionSets.h"
#include "platform/VbNumbers.h"
#include "platform/VbString.h"

#include <optional>

using namespace Module1;
using platform::FullBlanks;
using platform::kFullBlank;

namespace output {

namespace {

// Heavy bars frame the table and close its first columns; light bars part neighbouring teacher or
// room columns, and the half-day column from the period column, in layout "竖".
const QString kOvHeavyBar = QStringLiteral("┃");
const QString kOvLightBar = QStringLiteral("│");

// A day code past every cycle: the cells of a position that only fills the last block read it as empty.
const QString kFillingDay = QStringLiteral("99");

// A count of zero or less gives an empty string, so callers may pass a computed width without
// checking it first.
QString ovRepeated(const QString& ch, int n)
{
    return n > 0 ? ch.repeated(n) : QString();
}

// The choice is two-way: any kind other than TeacherOverview is handled as the room overview by
// every caller here.
bool ovTeacherKind(const PrintWindowState& s)
{
    return s.kind() == TimetableKind::TeacherOverview;
}

// Measures the printed form of the number, so a count of 120 gives 3. Callers pass the highest
// count rather than the code itself, which pads all codes of a table to one width.
int ovDigitCount(int number)
{
    return static_cast<int>(NumberText(number).size());
}

// A name or code centred in the body column; a longer text is written whole.
QString ovCentred(const PrintViewState& v, const QString& text)
{
    const int w = v.mColumnWidthChars;
    const int size = static_cast<int>(text.size());
    // A text that fills the column or exceeds it gets no blanks. A longer one pushes the bars
    // behind it to the right, so callers that need a whole frame must cut the text first.
    if (size >= w)
        return text;
    // An odd blank goes behind the text: width 5 and a text of 2 give 1 blank before and 2 after,
    // which adds up to 5 again.
    const int before = (w - size) / 2;
    return FullBlanks(before) + text + FullBlanks(w - size - before);
}

// The lines of a teacher or room cell: the room (teacher) line, and the class and course on lines of
// their own unless they share one.
int overviewCellLines(const PrintWindowState& s, const PrintViewState& v)
{
    // The flag is used as a number: 1 adds a line for the other party of the lesson (the room for
    // a teacher, the teacher for a room), 0 adds none.
    const int r = ovTeacherKind(s) ? v.mCellShowsRoom : v.mCellShowsTeacher;
    int lines = 0;
    // One shared line is enough when just one of class and course is shown, or when the same-line
    // option is on. With class, course and room all shown this gives 2 lines with the option and 3
    // without it.
    if ((v.mCellShowsClass == 1) != (v.mCellShowsCourse == 1) || v.mCourseTeacherSameLine == 1)
        lines = r + 1;
    else
        lines = v.mCellShowsClass + v.mCellShowsCourse + r;
    // A cell that shows nothing still takes one line, so that every row keeps its place in the frame.
    return std::max(lines, 1);
}

// Keeps the two statistics boxes unticked while the room overview is built (the frame and the widths
// read them), and gives them back afterwards.
class StatisticsBoxesCleared {
public:
    // The old values are copied in the initialiser list, before the body sets the boxes to 0;
    // clearing first would lose what the destructor has to give back.
    explicit StatisticsBoxesCleared(PrintWindowState& s)
        : m_state(s)
        , m_perDay(s.ChkGtykjstj.value)
        , m_perPeriod(s.ChkGjyktstj.value)
    {
        s.ChkGtykjstj.value = 0;
        s.ChkGjyktstj.value = 0;
    }
    // Runs on every way out of the scope, so an early return after a refused selection or a
    // cancelled view also gives the boxes back.
    ~StatisticsBoxesCleared()
    {
        m_state.ChkGtykjstj.value = m_perDay;
        m_state.ChkGjyktstj.value = m_perPeriod;
    }
    // A copy would write the saved values back a second time when it is destroyed, possibly while
    // the original still needs the boxes at 0, so copying is ruled out.
    StatisticsBoxesCleared(const StatisticsBoxesCleared&) = delete;
    StatisticsBoxesCleared& operator=(const StatisticsBoxesCleared&) = delete;

private:
    // Held by reference: the window state must outlive this object, because the destructor writes
    // to it.
    PrintWindowState& m_state;
    int m_perDay;
    int m_perPeriod;
};

// ---- Layout "横" -----------------------------------------------------------------------------------------

// An empty row of a block: the bars of a row of lessons around blank cells.
void acrossEmptyRow(
    const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, int perBlock)
{
    QString line = HZbjkg(s, v, w) + kOvHeavyBar + FullBlanks(v.mFirstColumnWidth) + kOvHeavyBar;
    // Period codes are packed two characters each. The row walks them once per weekday of the
    // block, in the same order as the lessons, so that its bars stand under those of the
    // neighbouring rows.
    const QStringList periods = PackedItems(v.mSelectedPeriods, 2);
    for (int i = 0; i < perBlock; ++i)
        for (const QString& period : periods) {
            line += FullBlanks(v.mColumnWidthChars);
            Jjfgx(src.model, v, period.toInt(), line);
        }
    // The head-teacher column exists in the teacher overview only; its blank cell takes the width
    // from the same function as the heading, or the right edge would be ragged.
    if (ovTeacherKind(s) && v.mAppendTeacherList == 1)
        line += FullBlanks(headTeacherColumnWidth(src.model, s)) + kOvHeavyBar;
    v.mOutputText += line + v.mLineEnd;
}

QString acrossRule(PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& start,
    const QString& fill, const QString& periodJoint, const QString& halfDayJoint, const QString& dayJoint,
    const QString& end, int perBlock)
{
    // The lead-in covers the left edge and the name column and ends with the day joint, since the
    // first weekday begins right behind it. The rest of the rule, across perBlock weekdays, is
    // left to HZkbH.
    return HZkbH(s, v, w, start + ovRepeated(fill, v.mFirstColumnWidth) + dayJoint, fill, periodJoint,
        halfDayJoint, dayJoint, end, perBlock);
}

// The blocks of layout "横"; false when the view was cancelled on the way.
bool writeAcross(
    const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, int perBlock, int blocks)
{
    const ModelValues& m = src.model;
    const QStringList codes = PackedItems(v.mSelectedTeacherRoomCodes, 3);
    const int n = static_cast<int>(codes.size());
    // The width of the day label, taken from the date width or from the weekday style: style 1
    // gives a label of 2 characters.
    const int label = v.mConsecutiveDates == 1 ? v.mDateTextWidth : v.mWeekdayNameStyle + 1;
    // A day wider than the paper prints its periods in parts, a block each, under the day's heading.
    const QStringList parts = v.mPeriodParts;
    const int partCount = periodPartCount(v);
    // Each block of weekdays is printed once per period part. With 3 blocks and 2 parts, b runs
    // from 0 to 5; b = 2 and b = 3 both belong to weekday block 2 and take parts 0 and 1.
    const int total = blocks * partCount;
    int done = 0;
    for (int b = 0; b < total; ++b) {
        const int j = b / partCount + 1;
        // The part lives until the end of this pass of the loop. It is set up before the column
        // count is taken, so that the heading, the rules and the cells of the pass all work on the
        // same periods.
        std::optional<PeriodPartInView> part;
        if (!parts.isEmpty())
            part.emplace(v, parts[b % partCount]);
        // The width of one day without its closing bar: a column of 4 and 6 periods give 5 × 6 - 1
        // = 29. A label of 2 then gets 13 blanks before and 14 after; a label wider than the day
        // gets none on either side.
        const int columns = (v.mColumnWidthChars + 1) * v.mSelectedPeriodCount - 1;
        const int before = label < columns ? (columns - label) / 2 : 0;
        const int after = std::max(columns - before - label, 0);
        // The day, period and time heading is printed again on every page; a page breaks between rows.
        v.markHeadingStart();
        v.mOutputText += acrossRule(s, v, w, QStringLiteral("┏"), QStringLiteral("━"), QStringLiteral("━"),
            QStringLiteral("━"), QStringLiteral("┳"), QStringLiteral("┓"), perBlock);
        // Checked once per block, right after the top rule. The false result makes the caller stop
        // without legend or closing lines.
        if (v.mViewCancelled == 1)
            return false;
        // The two weekday lists differ only in a last block that is not full: the cells get a day
        // that matches nothing and stay empty, while the heading still names the day that follows.
        v.mBlockWeekdays = overviewBlockWeekdays(v, j, perBlock, true);
        Jsxxzbhp27h(s, v, w, overviewBlockWeekdays(v, j, perBlock, false), before, after);
        // The bell times take two heading rows, one for each half of the word, and a rule of their
        // own under them. All of it must come before markHeadingEnd to be repeated with the
        // heading.
        if (m.gAppendBellSchedule == 1) {
            Sjh(s, v, w, QStringLiteral("时"), 1);
            Sjh(s, v, w, QStringLiteral("间"), 2);
            v.mOutputText += acrossRule(s, v, w, QStringLiteral("┣"), QStringLiteral("━"),
                QStringLiteral("┿"), QStringLiteral("╋"), QStringLiteral("╋"), QStringLiteral("┫"), perBlock);
        }
        v.markHeadingEnd();
        for (int k = 0; k < n; ++k) {
            const int code = codes[k].toInt();
            ++done;
            v.markBlockStart();
            // The two options add a blank row before and after the lines of a teacher or room.
            // Both lie inside the marked block, so a page break cannot part them from the lessons.
            if (s.ChkJkhfs[1])
                acrossEmptyRow(src, s, v, w, perBlock);
            for (int line = 1; line <= v.mCellLines; ++line)
                Xsjsjshirbzb(src, s, v, w, code, line);
            if (s.ChkJkhfs[2])
                acrossEmptyRow(src, s, v, w, perBlock);
            // The rule under the last row closes the table, the others only part rows. The text
            // between two tables is added only if another one follows, so nothing trails the last
            // table.
            if (k + 1 < n) {
                v.mOutputText
                    += acrossRule(s, v, w, QStringLiteral("┠"), QStringLiteral("─"), QStringLiteral("┼"),
                        QStringLiteral("╂"), QStringLiteral("╂"), QStringLiteral("┨"), perBlock);
            } else {
                v.mOutputText
                    += acrossRule(s, v, w, QStringLiteral("┗"), QStringLiteral("━"), QStringLiteral("┷"),
                        QStringLiteral("┻"), QStringLiteral("┻"), QStringLiteral("┛"), perBlock);
                if (b + 1 < total)
                    v.mOutputText += HSzjjkh(v);
            }
            // Rows are counted over all blocks: 2 blocks of 5 rows stand at 30 after the third
            // row. The divisor cannot be 0 here, because this line is reached only with at least
            // one row and one block.
            w.setProgress(done * 100 / (total * n));
        }
        v.markSectionEnd();
    }
    return true;
}

// ---- Layout "竖" -----------------------------------------------------------------------------------------

struct DownFrame {
    int W = 1; // the weekday or date column
    int H = 5; // the bell-time column
    bool twoWide = false; // the period column is two characters wide
};

// A rule line of layout "竖": the lead-in `start`, then the time column and the teacher or room columns.
QString downRule(PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& start,
    const QString& fill, const QString& joint, const QString& timeJoint, const QString& end)
{
    return Hjsszkbs(s, v, w, start, fill, joint, timeJoint, end);
}

// The lead-in of a frame rule across the whole first columns: start + W × fill + the joints over the
// half-day and period columns.
QString downFrameStart(const DownFrame& f, const QString& start, const QString& fill, const QString& dayJoint,
    const QString& halfDayJoint, const QString& periodJoint)
{
    // With W = 2 and a narrow period column the top rule begins "┏━━┳━┯━┳": 8 characters, the same
    // W + 5 + 1 that the table width reckons for these columns.
    return start + ovRepeated(fill, f.W) + dayJoint + fill + halfDayJoint
        + ovRepeated(fill, f.twoWide ? 2 : 1) + periodJoint;
}

// The end of a header row: the teacher or room columns with their texts centred.
QString downColumns(const PrintViewState& v, const QStringList& texts)
{
    QString line;
    // The last column closes with the heavy frame bar, the others with a light one. An empty text
    // still gives a full blank column, so the list must hold one entry for each code.
    for (int i = 0; i < texts.size(); ++i)
        line += ovCentred(v, texts[i]) + (i + 1 < texts.size() ? kOvLightBar : kOvHeavyBar);
    return line;
}

QString downName(const TableSource& src, const PrintWindowState& s, const PrintViewState& v, int code)
{
    const ModelValues& m = src.model;
    // Teacher names go through HJsm, which works out the form from the view; room names are picked
    // here by the same style that set their print width.
    if (ovTeacherKind(s))
        return HJsm(m, v, code);
    return v.mRoomNameStyle == 1 ? m.gRoomNames[code] : m.gRoomShortNames[code];
}

void writeDownHeader(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const DownFrame& f, const QStringList& codes)
{
    const ModelValues& m = src.model;
    const bool dates = v.mConsecutiveDates == 1;
    const bool bells = m.gAppendBellSchedule == 1;
    const int W = f.W, H = f.H;
    v.mOutputText += downRule(s, v, w,
        downFrameStart(f, QStringLiteral("┏"), QStringLiteral("━"), QStringLiteral("┳"), QStringLiteral("┯"),
            QStringLiteral("┳")),
        QStringLiteral("━"), QStringLiteral("┯"), QStringLiteral("┳"), QStringLiteral("┓"));

    // With the code row the heading takes two lines and each word is split over them, "星" above
    // "期" and "节" above "次"; without it the words stand whole on a single line.
    const bool codeRow = v.mAppendHeadOrCode == 1;
    if (codeRow) {
        // The date labels are fixed texts of 6 characters and must agree with mDateTextWidth. The
        // weekday label is centred by reckoning: W = 3 gives one blank on each side, W = 2 one
        // before and none after.
        const QString a1 = dates ? QStringLiteral("　　　日　　")
                                 : FullBlanks(W / 2) + QStringLiteral("星") + FullBlanks(W - W / 2 - 1);
        QString line = HZbjkg(s, v, w) + kOvHeavyBar + a1 + kOvHeavyBar + QStringLiteral("午") + kOvLightBar
            + (f.twoWide ? QStringLiteral("　节") : QStringLiteral("节")) + kOvHeavyBar;
        // The time column must come out at exactly H characters: H = 5 gives 2 + 1 + 2, H = 11
        // gives 5 + 1 + 5.
        if (bells)
            line += FullBlanks((H - 1) / 2) + QStringLiteral("时") + FullBlanks(H - (H - 1) / 2 - 1)
                + kOvHeavyBar;
        // The codes take the digits of the teacher count in both overviews.
        QStringList texts;
        for (const QString& code : codes)
            texts << FullWidthNumberZeroPadded(ovDigitCount(m.gTeacherCount), code.toInt());
        v.mOutputText += line + downColumns(v, texts) + v.mLineEnd;
    }

    QString a2, m2, b2, c2;
    if (codeRow) {
        a2 = dates ? QStringLiteral("　　　期　　")
                   : FullBlanks(W / 2) + QStringLiteral("期") + FullBlanks(W - W / 2 - 1);
        m2 = QStringLiteral("别");
        b2 = f.twoWide ? QStringLiteral("　次") : QStringLiteral("次");
        c2 = FullBlanks((H - 1) / 2) + QStringLiteral("间") + FullBlanks(H - 1 - (H - 1) / 2);
    } else {
        // Widths 1 and 2 have texts of their own; any other width takes the three-character text,
        // which fits W = 3.
        a2 = dates   ? QStringLiteral("　日　　期　")
            : W == 1 ? QStringLiteral("星")
            : W == 2 ? QStringLiteral("星期")
                     : QStringLiteral("星　期");
        m2 = QStringLiteral("午");
        b2 = f.twoWide ? QStringLiteral("节次") : QStringLiteral("节");
        // Three characters are already taken by the words, so only H - 3 blanks are shared out: 1
        // and 1 for H = 5, 4 and 4 for H = 11.
        c2 = FullBlanks((H - 3) / 2) + QStringLiteral("时　间") + FullBlanks(H - 3 - (H - 3) / 2);
    }
    QString line = HZbjkg(s, v, w) + kOvHeavyBar + a2 + kOvHeavyBar + m2 + kOvLightBar + b2 + kOvHeavyBar;
    if (bells)
        line += c2 + kOvHeavyBar;
    QStringList names;
    for (const QString& code : codes)
        names << downName(src, s, v, code.toInt());
    v.mOutputText += line + downColumns(v, names) + v.mLineEnd;

    if (ovTeacherKind(s) && v.mAppendTeacherList == 1) {
        // The joints point upwards only, because the weekday, half-day and period columns end here
        // and merge into one cell. The rule under the head-teacher row opens them again with
        // joints that point down.
        v.mOutputText += downRule(s, v, w,
            downFrameStart(f, QStringLiteral("┣"), QStringLiteral("━"), QStringLiteral("┻"),
                QStringLiteral("┷"), QStringLiteral("╋")),
            QStringLiteral("━"), QStringLiteral("┿"), QStringLiteral("╋"), QStringLiteral("┫"));
        // The label spans the weekday, half-day and period columns.
        QString row = HZbjkg(s, v, w) + kOvHeavyBar
            + (dates ? QStringLiteral("　　班　主　任　　　")
                     : QStringLiteral("班　主　任") + FullBlanks(W - 1))
            + (f.twoWide ? QString(kFullBlank) : QString()) + kOvHeavyBar;
        if (bells)
            row += FullBlanks(H) + kOvHeavyBar;
        // The class by the class-name option, cut to the column so that the frame stays whole.
        QStringList classes;
        for (const QString& code : codes) {
            const QString head = HeadTeacherClassCode(m, code.toInt());
            // A teacher without a class keeps an empty entry; leaving it out would move the
            // classes behind it one column to the left.
            if (head.isEmpty()) {
                classes << QString();
                continue;
            }
            // The class code holds the grade in its first two characters and the class in its last
            // two.
            const int grade = head.left(2).toInt(), cls = head.right(2).toInt();
            QString name = s.OptBjm == 0 ? HBjjc(m, grade, cls) : m.gClassNames(grade, cls);
            // Trailing blanks, full or half width, are dropped before the cut and the centring;
            // otherwise they would count as text and push the name to the left.
            while (name.endsWith(kFullBlank) || name.endsWith(u' '))
                name.chop(1);
            classes << name.left(v.mColumnWidthChars);
        }
        v.mOutputText += row + downColumns(v, classes) + v.mLineEnd;
        v.mOutputText += downRule(s, v, w,
            downFrameStart(f, QStringLiteral("┣"), QStringLiteral("━"), QStringLiteral("┳"),
                QStringLiteral("┯"), QStringLiteral("╋")),
            QStringLiteral("━"), QStringLiteral("┿"), QStringLiteral("╋"), QStringLiteral("┫"));
    } else {
        v.mOutputText += downRule(s, v, w,
            downFrameStart(f, QStringLiteral("┣"), QStringLiteral("━"), QStringLiteral("╋"),
                QStringLiteral("┿"), QStringLiteral("╋")),
            QStringLiteral("━"), QStringLiteral("┿"), QStringLiteral("╋"), QStringLiteral("┫"));
    }
}

void writeDown(
    const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, const DownFrame& f)
{
    const ModelValues& m = src.model;
    const QStringList codes = PackedItems(v.mSelectedTeacherRoomCodes, 3);
    // The list of weekdays may already be extended with filling days to complete the last block.
    // This layout has no blocks, so only the chosen days are kept.
    const QStringList days = PackedItems(v.mSelectedWeekdays, 2).mid(0, v.mSelectedWeekdayCount);
    const QStringList periods = PackedItems(v.mSelectedPeriods, 2);
    const SelectedHalfDays h = selectedHalfDays(v);
    const int P = static_cast<int>(periods.size());
    const int D = static_cast<int>(days.size());
    const bool dates = v.mConsecutiveDates == 1;
    // Without evening periods and with as many morning as afternoon periods, the rule between the
    // half-days is the middle of the day, and the weekday label goes there.
    const bool noonInTheMiddle = v.mEveningCount == 0 && v.mMorningCount == v.mAfternoonCount;
    const int last = periods.isEmpty() ? 0 : periods.back().toInt();
    const QString twoWide = f.twoWide ? QStringLiteral("━━") : QStringLiteral("━");

    // The heading of names is printed again on every page; a page breaks between days.
    v.markHeadingStart();
    writeDownHeader(src, s, v, w, f, codes);
    v.markHeadingEnd();
    for (int i = 1; i <= D; ++i) {
        const int xq = days[i - 1].toInt();
        // Counts the lines of the day's band, rules included, starting again at 0 for each day.
        // The rule that ends the day is not added, as nothing reads r after it.
        int r = 0;
        v.markBlockStart();
        for (int q = 1; q <= P; ++q) {
            const int jc = periods[q - 1].toInt();
            for (int line = 1; line <= v.mCellLines; ++line) {
                ++r;
                v.mLineIndex = line;
                // Takes off the rules already written and leaves the running number of the cell
                // line: with 2 lines per cell, the first line of the second period is r = 4, so
                // week = 3. Dates are placed by this number, weekday labels by r.
                const int week = r - (q - 1);
                if (dates)
                    Xqsrq(src, v, xq, week);
                Zbspq7l(s, v, w, dates ? week : r, line, xq, jc);
                for (int k = 0; k < codes.size(); ++k) {
                    // A period beyond those of the timetable's day has no lessons to look up and
                    // gets a blank cell of full width.
                    const QString text = jc > m.gPeriodsPerDay
                        ? FullBlanks(v.mColumnWidthChars)
                        : HXsytyjjsjshib(src, s, v, codes[k].toInt(), line, xq, jc);
                    v.mOutputText += text + (k + 1 < codes.size() ? kOvLightBar : kOvHeavyBar);
                }
                v.mOutputText += v.mLineEnd;
            }
            // The weekday's label on a rule line in the middle of its block.
            const auto label = [&](bool halfDay) {
                const bool middle = (r + 1 == v.mDayBlockLines / 2) || (halfDay && noonInTheMiddle);
                return !dates && middle ? m.gDayLabels(v.mWeekdayNameStyle, xq) : FullBlanks(f.W);
            };
            // The end of the day is tested before the end of a half-day, because the last period
            // of the day may be both and must then close the weekday column as well.
            if (jc == last && i == D) {
                v.mOutputText += downRule(s, v, w,
                    QStringLiteral("┗") + ovRepeated(QStringLiteral("━"), f.W) + QStringLiteral("┻━┷")
                        + twoWide + QStringLiteral("┻"),
                    QStringLiteral("━"), QStringLiteral("┷"), QStringLiteral("┻"), QStringLiteral("┛"));
            } else if (jc == last) {
                v.mOutputText += downRule(s, v, w,
                    QStringLiteral("┣") + ovRepeated(QStringLiteral("━"), f.W) + QStringLiteral("╋━┿")
                        + twoWide + QStringLiteral("╋"),
                    QStringLiteral("━"), QStringLiteral("┿"), QStringLiteral("╋"), QStringLiteral("┫"));
            } else if ((v.mAfternoonCount > 0 && jc == h.lastMorning)
                || (v.mEveningCount > 0 && jc == h.lastAfternoon)) {
                // A half-day rule starts behind the weekday column, which stays open so that the
                // day reads as one cell; a rule between two periods leaves the half-day column
                // open too.
                v.mOutputText += downRule(s, v, w,
                    kOvHeavyBar + label(true) + QStringLiteral("┣━┿") + twoWide + QStringLiteral("╋"),
                    QStringLiteral("━"), QStringLiteral("┿"), QStringLiteral("╋"), QStringLiteral("┫"));
                ++r;
            } else {
                v.mOutputText += downRule(s, v, w,
                    kOvHeavyBar + label(false) + QStringLiteral("┃　├")
                        + (f.twoWide ? QStringLiteral("──") : QStringLiteral("─")) + QStringLiteral("╂"),
                    QStringLiteral("─"), QStringLiteral("┼"), QStringLiteral("╂"), QStringLiteral("┨"));
                ++r;
            }
        }
        w.setProgress(i * 100 / D);
    }
    v.markSectionEnd();
}

// The legend of the unified lessons over several classes under the table.
void writeLegend(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    // Nothing is written unless the view puts unified lessons outside the table.
    if (m.gUnifiedLessonCount <= 0 || v.mUnifiedLessonsOutside != 1)
        return;
    for (int n = 1; n <= m.gUnifiedLessonCount; ++n) {
        // Lessons that are not listed give an empty text and no line. The others keep their own
        // number, so the numbers in the legend may have gaps.
        const QString text = overviewLegendText(src, s, n);
        if (!text.isEmpty())
            v.mOutputText += HZbjkg(s, v, w) + kFullBlank + text + v.mLineEnd;
    }
}

} // namespace

QString overviewWord(const PrintWindowState& s)
{
    return ovTeacherKind(s) ? QStringLiteral("教师") : QStringLiteral("教室");
}

bool chooseOverviewTables(const TableSource& src, const PrintWindowState& s, PrintViewState& v)
{
    const ModelValues& m = src.model;
    QString codes;
    if (ovTeacherKind(s)) {
        // The list box matters only when teachers are chosen through it (OptXzjsfs is 0); the
        // other ways of choosing leave the check to the empty result below. Both early returns
        // leave the view's selection as it was.
        if (s.OptXzjsfs == 0 && !s.ChkQbjs && s.LstJs.selectedCount() == 0) {
            ShowInfo(QStringLiteral("请选择“全部”或在教师框里选择教师！"));
            return false;
        }
        codes = HBxjsjh(m, s, v);
    } else {
        if (!s.ChkQbjshi && s.LstJshi.selectedCount() == 0) {
            ShowInfo(QStringLiteral("请选择“全部”或在教室框里选择教室！"));
            return false;
        }
        codes = HBxjshijh(m, s);
    }
    v.mSelectedTeacherRoomCodes = codes;
    // Each code takes three characters, so the length gives the count: "001005012" is 3 teachers
    // or rooms. The later steps rely on a count of at least 1.
    v.mSelectedTeacherRoomCount = static_cast<int>(codes.size() / 3);
    if (v.mSelectedTeacherRoomCount == 0) {
        const QString word = overviewWord(s);
        ShowInfo(QStringLiteral("没有符合要求的") + word + QStringLiteral("或被选的") + word
            + QStringLiteral("无课！"));
        return false;
    }
    return true;
}

void composeOverviewTitle(
    const TableSource& src, const PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    // Xsbt has to run first, because the words here are appended to mAutoTitle.
    Xsbt(src, s, v);
    v.mAutoTitle += QStringLiteral("课表");
    if (HCqls(s) == 2)
        v.mAutoTitle += QStringLiteral("（临时）");
    // With any other title option the text in the title box is left alone; only mAutoTitle
    // changes.
    if (s.OptQdbtnrfs == 0)
        w.setTxtBtnr(HXxm(m, s) + v.mAutoTitle);
}

QString overviewStartText(const PrintWindowState& s, const PrintViewState& v)
{
    if (v.mConsecutiveDates == 1)
        return v.mRangeStartText;
    const QDate date = HKbqyrq(s);
    // Without a valid start date the line is still printed, with 11 blanks in place of the date.
    return date.isValid() ? DateTextFullWidthPadded(date) : FullBlanks(11);
}

void setOverviewRoomNameWidth(const TableSource& src, const PrintWindowState& s, const PrintViewState& v)
{
    const ModelValues& m = src.model;
    // The room overview names its rows (columns) by room whatever the cells show. The cell and heading
    // steps read the width from the program's model.
    if (v.mCellShowsRoom == 1 || !ovTeacherKind(s))
        Module1::gPrintRoomNameWidth = v.mRoomNameStyle == 1 ? m.gRoomNameWidth : m.gRoomShortNameWidth;
}

int cutOverviewIntoBlocks(const TableSource& src, PrintViewState& v, int perBlock)
{
    const ModelValues& m = src.model;
    const int days = v.mSelectedWeekdayCount;
    // Rounds up: 5 days at 2 per block give 3 blocks. A block size below 1 gives 0 blocks, which
    // avoids the division by zero and also skips the loop.
    const int blocks = perBlock < 1 ? 0 : (days + perBlock - 1) / perBlock;
    v.mTableRowCount = blocks;
    // Two characters per day: 3 blocks of 2 need 6 codes, so "0102030405" gets "06" added.
    // mSelectedWeekdayCount stays at 5, since it alone tells chosen days from filling ones. A
    // second call with the same block size adds nothing.
    while (v.mSelectedWeekdays.size() / 2 < blocks * perBlock) {
        const int lastDay
            = v.mSelectedWeekdays.isEmpty() ? m.gFirstWeekday - 1 : v.mSelectedWeekdays.right(2).toInt();
        v.mSelectedWeekdays += NumberZeroPadded(2, lastDay + 1);
    }
    return blocks;
}

QString overviewBlockWeekdays(const PrintViewState& v, int block, int perBlock, bool forCells)
{
    QString days;
    // Blocks count from 1, positions from 0. Block 3 of 2 days covers positions 4 and 5; with 5
    // chosen days its codes are "0506" for the heading and "0599" for the cells. The list must
    // already be cut into blocks, or the last positions have no code.
    for (int i = (block - 1) * perBlock; i < block * perBlock; ++i) {
        const QString code = v.mSelectedWeekdays.mid(i * 2, 2);
        days += forCells && i >= v.mSelectedWeekdayCount ? kFillingDay : code;
    }
    return days;
}

QString overviewLegendText(const TableSource& src, const PrintWindowState& s, int n)
{
    const ModelValues& m = src.model;
    // The array may be shorter than the lesson count the caller loops over, so the number is
    // checked against its bound.
    if (n < 1 || n > m.gUnifiedLessons.ubound(2))
        return {};
    const QString kind = m.gUnifiedLessons(1, n);
    // The fields are texts, so they are read as numbers here: a teacher field that is empty or all
    // zeros gives 0 and the lesson is passed over.
    if ((kind != QStringLiteral("7") && kind != QStringLiteral("8"))
        || platform::Val(m.gUnifiedLessons(5, n)) <= 0)
        return {};
    const int course = static_cast<int>(platform::Val(m.gUnifiedLessons(4, n)));
    // The number is padded to the digits of the lesson count, so that the legend lines up: with 12
    // lessons, lesson 3 takes two digits.
    QString text = QStringLiteral("多班") + FullWidthNumberZeroPadded(ovDigitCount(m.gUnifiedLessonCount), n)
        + QStringLiteral("：") + platform::Trim(m.gCourseNames[course]) + kFullBlank
        + (src.toSheet ? UnifiedLessonClassListText(m, n, src.toSheet)
                       : ClassListText(m, m.gUnifiedLessons(2, n), src.toSheet));
    if (ovTeacherKind(s)) {
        // The room field may be unset, and its zeros would otherwise be taken as a room code. The
        // teacher field needs no such check below, as lessons without a teacher have already
        // returned.
        if (platform::Val(m.gUnifiedLessons(6, n)) != 0)
            for (const QString& room : PackedItems(m.gUnifiedLessons(6, n), 3))
                text += kFullBlank + m.gRoomNames[room.toInt()];
    } else {
        for (const QString& teacher : PackedItems(m.gUnifiedLessons(5, n), 3))
            text += kFullBlank + m.gTeacherNames(0, teacher.toInt());
    }
    return text;
}

QString overviewTooWideMessage(const PrintWindowState& s, int width, int paper)
{
    const QString head = QStringLiteral("　　表格宽度是") + NumberText(width)
        + QStringLiteral("个字，纸宽度只有") + NumberText(paper) + QStringLiteral("个字（不含左边距），");
    // The advice follows what makes the table wide: in layout "横" the weekdays per row, in layout
    // "竖" the number of teachers or rooms.
    if (s.Pl == 1)
        return head + QStringLiteral("请减小字号或减少被选的每排天数或减小左边距或选用更宽的纸。");
    return head + QStringLiteral("请减少被选的") + overviewWord(s)
        + QStringLiteral("数或减小字号或减小左边距或选用更宽的纸。");
}

void writeTeacherRoomOverviewText(
    const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    composeOverviewTitle(src, s, v, w);
    const QString startText = overviewStartText(s, v);
    v.mCellLines = overviewCellLines(s, v);
    // The room names' width first: the body column and the name column are taken from it.
    setOverviewRoomNameWidth(src, s, v);
    v.mColumnWidthChars = HLk(s, v) + platform::ValInt(s.CmbZjmgkd.text);
    const int L = v.mCellLines;
    const int P = v.mSelectedPeriodCount;
    const int N = v.mSelectedTeacherRoomCount;
    const int g = m.gAppendBellSchedule;
    DownFrame frame;
    // Both branches must leave mFirstColumnWidth and mTableWidthChars set, for the margin and the
    // frame that follow.
    if (s.Pl == 1) {
        const bool teachers = ovTeacherKind(s);
        int W = teachers ? m.gPrintTeacherNameWidth : m.gPrintRoomNameWidth;
        if (v.mAppendHeadOrCode == 1) {
            // One line: the code beside the name; more: the code on the second line, with the digits of
            // the teacher count the rows write there.
            if (L == 1)
                W += ovDigitCount(teachers ? m.gTeacherCount : m.gRoomCount);
            else
                W = std::max(W, ovDigitCount(m.gTeacherCount));
        }
        v.mFirstColumnWidth = W;
        // Each lesson column counts with the bar behind it; the 2 are the left edge and the bar
        // behind the names. A column of 4, 6 periods, 5 weekdays and W = 3 give 5 × 6 × 5 + 3 + 2
        // = 155.
        v.mTableWidthChars = (v.mColumnWidthChars + 1) * P * std::max(v.mTablesPerRow, 1) + W + 2;
    } else {
        frame.W = v.mConsecutiveDates == 1 ? v.mDateTextWidth : v.mWeekdayNameStyle + 1;
        frame.H = L == 1 ? 11 : 5;
        frame.twoWide = periodColumnWidth(v) == 2;
        v.mFirstColumnWidth = frame.W;
        // The frame, the weekday (date) column, the half-day and period columns with their bars, the
        // bell-time column and the teacher or room columns.
        v.mTableWidthChars = (v.mColumnWidthChars + 1) * N + frame.W + 5 + (frame.twoWide ? 2 : 1)
            + (g == 1 ? frame.H + 1 : 0);
        // The lines of one day's band, with a rule after each period: 2 lines per cell and 6
        // periods give 18. writeDown finds the middle of the day from it.
        v.mDayBlockLines = (L + 1) * P;
    }

    v.mLeftMargin = Hzbj(s, v, w);
    // A negative margin means that no table can be laid out; the method ends before it adds the
    // title or the table.
    if (v.mLeftMargin < 0 || v.mViewCancelled == 1)
        return;
    w.setPreviewWidth(static_cast<int>(HZkd(s)));
    Hgdt(w, v.mCellShowsRoom == 1 ? 1.4 : 2);
    // Half the space left beside the title, rounded to the nearest whole: with 30 title characters
    // to the line, a title of 11 gives 9.5 + 0.5 = 10. The correction is added after rounding, and
    // a title wider than the line starts at 0.
    const double indent
        = (v.mPaperWidthChars * static_cast<double>(v.mBodyToTitleRatio) - s.TxtBtnr.size()) / 2 + 0.5;
    v.mTitleIndent = std::max(static_cast<int>(platform::Int(indent)) + v.mTitleIndentCorrection, 0);

    Bgkt(src, s, v, w);
    if (v.mViewCancelled == 1)
        return;
    v.mOutputText += HZbjkg(s, v, w);
    Btqkjsrb(v, 14, 1);
    v.mOutputText += startText + QStringLiteral("起使用") + v.mLineEnd + v.mLineEnd;

    const int perBlock = v.mTablesPerRow;
    if (perBlock < 1)
        return;
    // Needed by layout "横" for its blocks; layout "竖" runs it too and drops the filling days
    // again.
    const int blocks = cutOverviewIntoBlocks(src, v, perBlock);
    if (s.Pl == 1) {
        if (!writeAcross(src, s, v, w, perBlock, blocks))
            return;
    } else {
        writeDown(src, s, v, w, frame);
    }
    writeLegend(src, s, v, w);
    Bgjw(s, v, w);
    // Tested after the table is complete, so the text is there even when it is too wide. A table
    // exactly as wide as the paper passes.
    if (v.mPaperWidthChars < v.mTableWidthChars)
        reportTooBig(v, overviewTooWideMessage(s, v.mTableWidthChars, v.mPaperWidthChars));
}

void Xsjsjshizb(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    // The lesson statistics take the teacher overview's place; the room overview has none and is built
    // as it is whatever the two boxes hold.
    if (ovTeacherKind(s) && s.ChkGtykjstj) {
        Xsgtykjstj(src, s, v, w);
        return;
    }
    if (ovTeacherKind(s) && s.ChkGjyktstj) {
        Xsgjyktstj(src, s, v, w);
        return;
    }
    // Must be a named object: a temporary would give the boxes back at the end of this line,
    // before the table is built.
    const StatisticsBoxesCleared cleared(s);
    // The selection is shared by both outputs, and its messages have already been shown when it
    // fails.
    if (!chooseOverviewTables(src, s, v))
        return;
    if (src.toSheet)
        writeTeacherRoomOverviewSheet(src, s, v, w);
    else
        writeTeacherRoomOverviewText(src, s, v, w);
}

} // namespace output
