/*
 * Builds the school overview, either as a text table in mOutputText or on a worksheet. Xsxxzb is
 * the way in: it sets the lines per cell, then hands over to the worksheet steps or to one of two
 * text layouts, one with a column per class and one with a row per class and the periods of the
 * days across. Both take their classes from schoolOverviewClasses, and for each cell they run
 * Bjbkcjsjshi before the cell's text is read or its sheet cell written. The layouts share state in
 * PrintViewState, such as widths, line counts and the current strip, so those fields must be set
 * before the row and rule helpers run. Rules, headings and cells are measured in characters, and
 * their columns line up only while all of them use the same widths and class order.
 */
#include "output/reports/SchoolOverview.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "output/layout/CellFitting.h"
#include "output/layout/FirstColumns.h"
#include "output/layout/NameHelpers.h"
#include "output/layout/PageGeometry.h"
#include "output/layout/PeriodParts.h"
#include "output/reports/ClassTimetableSheets.h"
#include "output/reports/ReportSteps.h"
#include "output/sheets/HeaderCells.h"
#include "output/sheets/OverviewHeader.h"
#include "output/sheets/SheetCellWriters.h"
#include "platform/VbNumbers.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

#include <algorithm>
#include <optional>

using namespace Module1;
using platform::kFullBlank;

namespace output {

namespace {

const QString kOverviewThin = QStringLiteral("│");
const QString kOverviewThick = QStringLiteral("┃");

// Only the first character of ch is repeated. A count of zero or less gives an empty string, so a
// computed width may go below zero without harm to the line.
QString overviewRepeated(const QString& ch, int n)
{
    return n > 0 ? ch.left(1).repeated(n) : QString();
}

// Negative counts become 0, which lets callers subtract a text's length from a width without
// checking first whether the text fits.
QString blanks(int n)
{
    return platform::FullBlanks(std::max(n, 0));
}

// The text with "　" after it up to the width; a longer text whole.
QString paddedTo(const QString& text, int width)
{
    return text.size() < width ? text + blanks(width - static_cast<int>(text.size())) : text;
}

// Leading and trailing blanks of both kinds removed.
QString trimmedBlanks(const QString& text)
{
    // The two ends close in on each other and stop when they meet, so a text of nothing but blanks
    // comes back empty. Blanks between characters stay.
    qsizetype first = 0;
    qsizetype last = text.size();
    const auto blank = [](QChar c) { return c == u' ' || c == kFullBlank; };
    while (first < last && blank(text[first]))
        ++first;
    while (last > first && blank(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

// The four option tests below compare with exactly 1; any other value counts as off.
bool courseShown(const PrintViewState& v)
{
    return v.mCellShowsCourse == 1;
}
bool teacherShown(const PrintViewState& v)
{
    return v.mCellShowsTeacher == 1;
}
bool roomShown(const PrintViewState& v)
{
    return v.mCellShowsRoom == 1;
}
bool sameLine(const PrintViewState& v)
{
    return v.mCourseTeacherSameLine == 1;
}

// In class scope the classes come from a list of single classes, otherwise from whole grades. The
// rule lines and bars follow this too: only grade scopes set the grades apart with thick lines.
bool classScope(const PrintWindowState& s)
{
    return s.OptBj != 0;
}

// A grade outside the array counts as having no classes, which makes schoolOverviewClasses drop it
// instead of reading out of bounds.
int classesOf(const TableSource& src, int grade)
{
    const ModelValues& m = src.model;
    return m.gClassesPerGrade.inBounds({ grade }) ? m.gClassesPerGrade[grade] : 0;
}

// The head teacher's name of a class by the teacher-name option; "" without a head teacher.
QString overviewHeadTeacherName(const TableSource& src, const PrintViewState& v, int grade, int cls)
{
    // The bounds test must come before the read, since a listed class number may lie outside the
    // head-teacher array. A stored value of 0 or less means no head teacher.
    const ModelValues& m = src.model;
    if (!m.gHeadTeacher.inBounds({ grade, cls }))
        return {};
    const int teacher = m.gHeadTeacher(grade, cls);
    return teacher > 0 ? HJsm(m, v, teacher) : QString();
}

// The chosen periods per day, and period number of position j (from 1): entry j of the chosen periods,
// or one of the periods added after the day.
int periodsPerDay(const PrintWindowState& s, const PrintViewState& v)
{
    // The longer half-day total is used only with ChkQt set and only when it exceeds the chosen
    // count, so a day never gets fewer rows than there are chosen periods.
    return s.ChkQt && v.mHalfDayPeriodTotal > v.mSelectedPeriodCount ? v.mHalfDayPeriodTotal
                                                                     : v.mSelectedPeriodCount;
}

// Positions past the chosen list are moved on by the number of added periods. With 6 chosen
// periods and n = 8, position 7 gives 7 + 2 = 9 and position 8 gives 10. Xxzbnrs leaves a text
// cell blank when this number is above gPeriodsPerDay.
int overviewPeriodAt(const PrintViewState& v, const QStringList& periods, int j, int n)
{
    return j <= periods.size() ? periods[j - 1].toInt() : j + (n - v.mSelectedPeriodCount);
}

// ---- The class-column layout ----------------------------------------------------------------------------

struct ClassColumnFrame {
    int dayWidth = 1; // the day column
    int periodWidth = 1; // the period column
    int timeWidth = 0; // the time column, 0 without bell times
};

// These widths are worked out once and shared by the heading and every rule of the layout. A
// weekday name takes its style number plus 1 characters, so style 2 gives a column of 3. The time
// column is 11 wide when a cell has a single line and 5 when it has more, which is why mCellLines
// must be set beforehand.
ClassColumnFrame classColumnFrame(const TableSource& src, const PrintViewState& v)
{
    const ModelValues& m = src.model;
    ClassColumnFrame f;
    f.dayWidth = v.mConsecutiveDates == 1 ? v.mDateTextWidth : v.mWeekdayNameStyle + 1;
    f.periodWidth = periodColumnWidth(v);
    if (m.gAppendBellSchedule == 1)
        f.timeWidth = v.mCellLines <= 1 ? 11 : 5;
    return f;
}

// The first columns of a rule line of the class-column layout after its first character and the day
// column part: the half-day, period and time parts drawn with `fill` and the given joints.
QString ruleFirstColumns(const ClassColumnFrame& f, const QString& dayJoint, const QString& halfDay,
    const QString& periodJoint, const QString& fill, const QString& columnJoint)
{
    // The parts follow the order of the heading row: half-day, period, then time if there is one.
    // The half-day part is passed in whole because it is one character wide and can differ from
    // the fill, as in a rule inside a half-day, where it stays blank.
    QString text = dayJoint + halfDay + periodJoint + overviewRepeated(fill, f.periodWidth) + columnJoint;
    if (f.timeWidth > 0)
        text += overviewRepeated(fill, f.timeWidth) + columnJoint;
    return text;
}

// The heading of a column of width w in header row `row` of `rows`: the one-row text, or the character of
// the two-row form with `before` blanks in front.
QString twoRowHeading(const QString& first, const QString& second, int row, int before, int width)
{
    // The result is always `width` characters as long as before + 1 does not exceed it. Width 5
    // with 2 before gives two blanks, the character and two blanks.
    const QString ch = row == 1 ? first : second;
    return blanks(before) + ch + blanks(width - before - 1);
}

// The heading must fill exactly dayWidth characters, or every bar to its right shifts against the
// rules. Dates have their own word; weekday names go by width, where a column of 1 has room for
// the first character only and wider ones spread the two characters apart.
QString dayHeading(const PrintViewState& v, const ClassColumnFrame& f, int row, int rows)
{
    if (v.mConsecutiveDates == 1) {
        if (rows == 1)
            return QStringLiteral("日") + blanks(f.dayWidth - 2) + QStringLiteral("期");
        return twoRowHeading(QStringLiteral("日"), QStringLiteral("期"), row, 2, f.dayWidth);
    }
    if (rows == 1) {
        switch (f.dayWidth) {
        case 1:
            return QStringLiteral("星");
        case 2:
            return QStringLiteral("星期");
        default:
            return QStringLiteral("星") + blanks(f.dayWidth - 2) + QStringLiteral("期");
        }
    }
    return twoRowHeading(
        QStringLiteral("星"), QStringLiteral("期"), row, f.dayWidth >= 3 ? 1 : 0, f.dayWidth);
}

QString timeHeading(const ClassColumnFrame& f, int row, int rows)
{
    if (rows == 1) {
        // An odd remainder goes to the right: width 11 gives 4 blanks, the two characters and 5
        // blanks.
        const int before = (f.timeWidth - 2) / 2;
        return blanks(before) + QStringLiteral("时间") + blanks(f.timeWidth - before - 2);
    }
    return twoRowHeading(QStringLiteral("时"), QStringLiteral("间"), row, (f.timeWidth - 1) / 2, f.timeWidth);
}

// The header rows of the class-column layout with the heading cells of the classes.
void classColumnHeader(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const ClassColumnFrame& f, const std::vector<std::pair<int, int>>& classes)
{
    // The second header row exists to carry the head teachers' names, so it appears only when
    // teachers are shown. The fixed headings then split their two characters over the rows.
    const int rows = teacherShown(v) ? 2 : 1;
    for (int row = 1; row <= rows; ++row) {
        QString line = HZbjkg(s, v, w) + kOverviewThick + dayHeading(v, f, row, rows) + kOverviewThick;
        line += rows == 1 ? QStringLiteral("午") : row == 1 ? QStringLiteral("午") : QStringLiteral("别");
        line += kOverviewThin;
        if (f.periodWidth == 1)
            line += row == 1 ? QStringLiteral("节") : QStringLiteral("次");
        else
            line += rows == 1 ? QStringLiteral("节次")
                              : blanks(1) + (row == 1 ? QStringLiteral("节") : QStringLiteral("次"));
        line += kOverviewThick;
        if (f.timeWidth > 0)
            line += timeHeading(f, row, rows) + kOverviewThick;
        // The left part must be in the output before the loop, because Xxzbbjh appends each class
        // heading directly to mOutputText.
        v.mOutputText += line;
        for (std::size_t i = 0; i < classes.size(); ++i)
            Xxzbbjh(src, v, classes[i].first, classes[i].second, row, i + 1 == classes.size());
        v.mOutputText += v.mLineEnd;
    }
}

// The first column of a period or half-day rule after position j: the day's name where it belongs.
QString ruleDayPart(const TableSource& src, const PrintViewState& v, const ClassColumnFrame& f, int day,
    int j, bool halfDayRule, int n)
{
    const ModelValues& m = src.model;
    // With dates the rule's day part stays blank. With weekday names, the middle of the day can
    // fall on a rule line instead of a text line, and then the name has to be written into the
    // rule itself.
    if (v.mConsecutiveDates != 1) {
        const int ruleLine = j * (v.mCellLines + 1);
        bool named = false;
        if (halfDayRule)
            named = ruleLine == v.mDayBlockLines / 2
                || (v.mEveningCount == 0 && v.mMorningCount == v.mAfternoonCount);
        else
            named = n % 2 == 0 && j == n / 2;
        if (named)
            return m.gDayLabels(v.mWeekdayNameStyle, day);
    }
    return blanks(f.dayWidth);
}

// The bar after class column i: within a grade (grade scopes) or between columns (class scope) "│",
// after a grade's last class in grade scopes and after the last column "┃".
QString columnBar(const PrintWindowState& s, const std::vector<std::pair<int, int>>& classes, std::size_t i)
{
    // The last column is tested first, which also keeps the look at classes[i + 1] below within
    // the list. The choice matches the joints HZkbS puts at the same places in the rules.
    if (i + 1 == classes.size())
        return kOverviewThick;
    if (classScope(s))
        return kOverviewThin;
    return classes[i + 1].first == classes[i].first ? kOverviewThin : kOverviewThick;
}

void classColumnLayout(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const std::vector<std::pair<int, int>> classes = schoolOverviewClasses(src, s, v);
    const ClassColumnFrame f = classColumnFrame(src, v);
    const QStringList days = PackedItems(v.mSelectedWeekdays, 2);
    const QStringList periods = PackedItems(v.mSelectedPeriods, 2);
    const SelectedHalfDays h = selectedHalfDays(v);
    const int n = periodsPerDay(s, v);
    // ruleDayPart compares against this to find the middle of the day, so it has to be set before
    // the first rule inside a day is drawn.
    v.mDayBlockLines = (v.mCellLines + 1) * v.mSelectedPeriodCount;

    // The three left parts below differ only in their joints: top, between days, and bottom. Rules
    // inside a day are built in the loop, since their day part depends on the day and position.
    const QString heavyDay = overviewRepeated(QStringLiteral("━"), f.dayWidth);
    const QString topLeft = QStringLiteral("┏") + heavyDay
        + ruleFirstColumns(f, QStringLiteral("┳"), QStringLiteral("━"), QStringLiteral("┯"),
            QStringLiteral("━"), QStringLiteral("┳"));
    const QString dayLeft = QStringLiteral("┣") + heavyDay
        + ruleFirstColumns(f, QStringLiteral("╋"), QStringLiteral("━"), QStringLiteral("┿"),
            QStringLiteral("━"), QStringLiteral("╋"));
    const QString bottomLeft = QStringLiteral("┗") + heavyDay
        + ruleFirstColumns(f, QStringLiteral("┻"), QStringLiteral("━"), QStringLiteral("┷"),
            QStringLiteral("━"), QStringLiteral("┻"));

    // The class heading is printed again on every page; a page breaks between days.
    v.markHeadingStart();
    v.mOutputText += HZkbS(src, s, v, w, topLeft, QStringLiteral("━"), QStringLiteral("┯"),
        QStringLiteral("┳"), QStringLiteral("┓"));
    classColumnHeader(src, s, v, w, f, classes);
    v.mOutputText += HZkbS(src, s, v, w, dayLeft, QStringLiteral("━"), QStringLiteral("┿"),
        QStringLiteral("╋"), QStringLiteral("┫"));
    v.markHeadingEnd();

    const int total = static_cast<int>(days.size()) * n;
    int progress = 0;
    for (int di = 0; di < days.size(); ++di) {
        const int d = days[di].toInt();
        v.markBlockStart();
        for (int j = 1; j <= n; ++j) {
            ++progress;
            // p is the period number and j the position in the day. Half-day ends are compared
            // with p, while line numbers and the middle of the day are counted with j.
            const int p = overviewPeriodAt(v, periods, j, n);
            for (int k = 1; k <= v.mCellLines; ++k) {
                // t numbers the text lines of the day without the rules, while lineNo counts the
                // rules too unless dates are shown. With 2 lines per cell, the first line of
                // position 3 is t = 5 but lineNo = 7 for weekday names.
                const int t = (j - 1) * v.mCellLines + k;
                if (v.mConsecutiveDates == 1)
                    Xqsrq(src, v, d, t);
                const int lineNo = v.mConsecutiveDates == 1 ? t : (j - 1) * (v.mCellLines + 1) + k;
                Zbspq7l(s, v, w, lineNo, k, d, p);
                for (std::size_t i = 0; i < classes.size(); ++i) {
                    // A row of text runs across all classes, so each cell is worked out afresh for
                    // each of its lines k and gives only that line.
                    Xxzbnrs(src, s, v, k, classes[i].first, classes[i].second, d, p);
                    v.mOutputText += columnBar(s, classes, i);
                }
                v.mOutputText += v.mLineEnd;
            }
            // The end of the day is tested before the half-day ends, because a day without an
            // afternoon or evening can finish on the last morning or afternoon period and must
            // still close with a full-width rule.
            const bool lastOfDay = j == n;
            if (lastOfDay && di + 1 == days.size()) {
                v.mOutputText += HZkbS(src, s, v, w, bottomLeft, QStringLiteral("━"), QStringLiteral("┷"),
                    QStringLiteral("┻"), QStringLiteral("┛"));
            } else if (lastOfDay) {
                // A half-day end gets a heavy rule only if another half-day follows it. It starts
                // at the half-day column, leaving the day column open so that the day reads as one
                // block.
                v.mOutputText += HZkbS(src, s, v, w, dayLeft, QStringLiteral("━"), QStringLiteral("┿"),
                    QStringLiteral("╋"), QStringLiteral("┫"));
            } else if ((p == h.lastMorning && v.mAfternoonCount > 0)
                || (p == h.lastAfternoon && v.mEveningCount > 0)) {
                const QString left = kOverviewThick
                    + ruleDayPart(src, v, f, d, j, true, v.mSelectedPeriodCount)
                    + ruleFirstColumns(f, QStringLiteral("┣"), QStringLiteral("━"), QStringLiteral("┿"),
                        QStringLiteral("━"), QStringLiteral("╋"));
                v.mOutputText += HZkbS(src, s, v, w, left, QStringLiteral("━"), QStringLiteral("┿"),
                    QStringLiteral("╋"), QStringLiteral("┫"));
            } else {
                // Inside a half-day both the day and the half-day columns stay open, and the thin
                // rule begins at the period column.
                const QString left = kOverviewThick
                    + ruleDayPart(src, v, f, d, j, false, v.mSelectedPeriodCount)
                    + ruleFirstColumns(f, QStringLiteral("┃"), QString(kFullBlank), QStringLiteral("├"),
                        QStringLiteral("─"), QStringLiteral("╂"));
                v.mOutputText += HZkbS(src, s, v, w, left, QStringLiteral("─"), QStringLiteral("┼"),
                    QStringLiteral("╂"), QStringLiteral("┨"));
            }
            if (total > 0 && progress <= total)
                w.setProgress(progress * 100 / total);
        }
    }
    v.markSectionEnd();
}

// ---- The day-column layout ------------------------------------------------------------------------------

void dayColumnLayout(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    const std::vector<std::pair<int, int>> classes = schoolOverviewClasses(src, s, v);
    const int perStrip = std::max(v.mTablesPerRow, 1);
    const int dayCount = v.mSelectedWeekdayCount;
    // Rounds up, so a started strip counts: 5 days at 2 per strip give (5 + 1) / 2 = 3 strips. No
    // chosen day gives 0 strips, and nothing is drawn.
    const int strips = (dayCount + perStrip - 1) / perStrip;

    // The last strip is filled up with the day numbers after the last chosen day; they are labelled in the
    // header, and their cells stay blank.
    QString stripList = v.mSelectedWeekdays;
    // Each day takes two digits. Days 01 to 05 at 2 per strip need 3 × 2 = 6 entries, so 06 is
    // added. Xxzbnrh finds that it is not among the chosen days and leaves its cells blank.
    int next = stripList.isEmpty() ? m.gFirstWeekday : stripList.right(2).toInt() + 1;
    while (stripList.size() / 2 < strips * perStrip)
        stripList += NumberZeroPadded(2, next++);

    // Set before any rule or class row is made: the rules below and Xxzbnrh both take the width of
    // the first column from here.
    v.mFirstColumnWidth = schoolOverviewFirstColumnWidth(src, v);
    const QString firstHeavy = overviewRepeated(QStringLiteral("━"), v.mFirstColumnWidth);
    // The rules are functions rather than stored strings because HZkbH reads the view state, which
    // may hold a different period part in each block.
    const auto top = [&] {
        return HZkbH(s, v, w, QStringLiteral("┏") + firstHeavy + QStringLiteral("┳"), QStringLiteral("━"),
            QStringLiteral("━"), QStringLiteral("━"), QStringLiteral("┳"), QStringLiteral("┓"), perStrip);
    };
    const auto thick = [&] {
        return HZkbH(s, v, w, QStringLiteral("┣") + firstHeavy + QStringLiteral("╋"), QStringLiteral("━"),
            QStringLiteral("┿"), QStringLiteral("╋"), QStringLiteral("╋"), QStringLiteral("┫"), perStrip);
    };
    const auto thin = [&] {
        return HZkbH(s, v, w,
            QStringLiteral("┠") + overviewRepeated(QStringLiteral("─"), v.mFirstColumnWidth)
                + QStringLiteral("╂"),
            QStringLiteral("─"), QStringLiteral("┼"), QStringLiteral("╂"), QStringLiteral("╂"),
            QStringLiteral("┨"), perStrip);
    };
    const auto bottom = [&] {
        return HZkbH(s, v, w, QStringLiteral("┗") + firstHeavy + QStringLiteral("┻"), QStringLiteral("━"),
            QStringLiteral("┷"), QStringLiteral("┻"), QStringLiteral("┻"), QStringLiteral("┛"), perStrip);
    };

    // A day wider than the paper prints its periods in parts, a strip each, under the day's heading.
    const QStringList parts = v.mPeriodParts;
    const int partCount = periodPartCount(v);
    // Blocks run through all parts of one strip before the next strip starts. With 2 strips of 3
    // parts, b = 4 is strip 4 / 3 + 1 = 2 and part index 4 % 3 = 1. partCount must be at least 1,
    // as it is a divisor.
    const int blocks = strips * partCount;
    v.mRowsOfTables = blocks;
    const int labelWidth = v.mConsecutiveDates == 1 ? v.mDateTextWidth : v.mWeekdayNameStyle + 1;

    const int total = static_cast<int>(classes.size()) * blocks;
    int progress = 0;
    for (int b = 0; b < blocks; ++b) {
        const int strip = b / partCount + 1;
        // Declared inside the loop so that it lasts for exactly one block. It has to exist before
        // the block width is computed and any heading or cell is written, since those read the
        // selected periods from v.
        std::optional<PeriodPartInView> part;
        if (!parts.isEmpty())
            part.emplace(v, parts[b % partCount]);
        // The day label centred over its block.
        const int blockWidth = v.mSelectedPeriodCount * (v.mColumnWidthChars + 1) - 1;
        // Each period takes its cell plus one divider, except that the last divider is not
        // counted. 8 periods of width 2 give 8 × 3 − 1 = 23; a label of 2 then has 10 blanks
        // before and 11 after. Both counts stop at 0 when the label is wider than the block.
        const int before = std::max((blockWidth - labelWidth) / 2, 0);
        const int after = std::max(blockWidth - before - labelWidth, 0);
        // The day, period and time heading of each strip is printed again on every page; a page breaks
        // between classes.
        v.markHeadingStart();
        v.mOutputText += top();
        v.mBlockWeekdays = stripList.mid((strip - 1) * perStrip * 2, perStrip * 2);
        Jsxxzbhp27h(s, v, w, v.mBlockWeekdays, before, after);
        if (m.gAppendBellSchedule == 1) {
            Sjh(s, v, w, QStringLiteral("时"), 1);
            Sjh(s, v, w, QStringLiteral("间"), 2);
            v.mOutputText += thick();
        }
        v.markHeadingEnd();
        for (std::size_t i = 0; i < classes.size(); ++i) {
            const auto [grade, cls] = classes[i];
            v.markBlockStart();
            Xxzbnrh(src, s, v, w, grade, cls, v.mBlockWeekdays);
            ++progress;
            // A rule is drawn only between two classes, thin inside a grade or in class scope and
            // thick where the grade changes. The last class gets none because the bottom rule
            // follows it.
            if (i + 1 < classes.size())
                v.mOutputText += classes[i + 1].first == grade || classScope(s) ? thin() : thick();
            if (total > 0 && progress <= total)
                w.setProgress(progress * 100 / total);
        }
        v.mOutputText += bottom();
        if (b + 1 < blocks)
            v.mOutputText += HSzjjkh(v);
        v.markSectionEnd();
    }
}

} // namespace

// A date range brings its own start text. Otherwise the date from HKbqyrq is used, and an invalid
// one gives 11 full-width blanks, so a line for filling in by hand remains.
QString schoolOverviewStartText(const PrintWindowState& s, const PrintViewState& v)
{
    if (v.mConsecutiveDates == 1)
        return v.mRangeStartText;
    const QDate date = HKbqyrq(s);
    return date.isValid() ? DateTextFullWidthPadded(date) : blanks(11);
}

// Sharing a line needs room for both names side by side, so the widths add up: 4 and 3 give 7. On
// separate lines the wider one decides, giving 4. Without teachers and rooms only the class name
// counts.
int schoolOverviewFirstColumnWidth(const TableSource& src, const PrintViewState& v)
{
    const ModelValues& m = src.model;
    if (!teacherShown(v) && !roomShown(v))
        return m.gPrintClassNameWidth;
    if (sameLine(v))
        return m.gPrintTeacherNameWidth + m.gPrintClassNameWidth;
    return std::max(m.gPrintTeacherNameWidth, m.gPrintClassNameWidth);
}

// Course and teacher on one line count once, and the room always adds its own line. All three give
// 3 lines when separate and 2 when course and teacher share. The numbering must agree with the
// choice of text in schoolOverviewCellLine.
int schoolOverviewCellLines(const PrintViewState& v)
{
    const int lines = sameLine(v) ? 1 : (courseShown(v) ? 1 : 0) + (teacherShown(v) ? 1 : 0);
    return lines + (roomShown(v) ? 1 : 0);
}

// The order of the result is the column or row order everywhere. In class scope "0302" is grade 3,
// class 2; only the grade is checked, not the class number. In grade scopes each listed grade is
// expanded from class 1 to its class count. An empty selection gives an empty list.
std::vector<std::pair<int, int>> schoolOverviewClasses(
    const TableSource& src, const PrintWindowState& s, const PrintViewState& v)
{
    std::vector<std::pair<int, int>> classes;
    if (classScope(s)) {
        for (const QString& code : PackedItems(v.mOverviewClasses, 4)) {
            const int grade = code.left(2).toInt();
            if (classesOf(src, grade) > 0)
                classes.emplace_back(grade, code.mid(2, 2).toInt());
        }
        return classes;
    }
    for (const QString& code : PackedItems(v.mOverviewGrades, 2)) {
        const int grade = code.toInt();
        for (int cls = 1; cls <= classesOf(src, grade); ++cls)
            classes.emplace_back(grade, cls);
    }
    return classes;
}

QString schoolOverviewCellLine(const TableSource& src, const PrintWindowState& s, PrintViewState& v, int line)
{
    const ModelValues& m = src.model;
    QString text;
    if (line == 1) {
        if (!courseShown(v)) {
            text = teacherShown(v) ? v.mCellTeacherText : roomShown(v) ? v.mCellRoomText : QString();
        } else if (sameLine(v)) {
            // The course and, while the course leaves room in the cell, the teacher.
            text = trimmedBlanks(v.mCellCourseText)
                + blanks(m.gPrintCourseNameWidth - static_cast<int>(v.mCellCourseText.size()));
            if (teacherShown(v) && text.size() < v.mColumnWidthChars)
                text += v.mCellTeacherText
                    + blanks(m.gPrintTeacherNameWidth - static_cast<int>(v.mCellTeacherText.size()));
        } else {
            text = v.mCellCourseText.isEmpty() ? blanks(v.mColumnWidthChars) : v.mCellCourseText;
        }
        // A first line that already fills the column is returned uncut, without going through
        // HDqsp. Other lines end there.
        if (text.size() >= v.mColumnWidthChars)
            return text;
    } else if (line == 2 && teacherShown(v) && !sameLine(v)) {
        text = courseShown(v) ? v.mCellTeacherText : v.mCellRoomText;
    } else if (roomShown(v)) {
        text = v.mCellRoomText;
    }
    return HDqsp(s, v, text);
}

// For the text table only. The caller must have run Bjbkcjsjshi for this cell just before, as the
// texts are taken from the view and would otherwise belong to the previous cell.
void XxzbyjkIh(const TableSource& src, const PrintWindowState& s, PrintViewState& v, int line)
{
    if (src.toSheet)
        return;
    v.mOutputText += schoolOverviewCellLine(src, s, v, line);
}

void Xxzbnrs(const TableSource& src, const PrintWindowState& s, PrintViewState& v, int line, int grade,
    int cls, int day, int period)
{
    const ModelValues& m = src.model;
    // On a worksheet the whole cell is written at once, so `line` plays no part there.
    if (src.toSheet) {
        Bjbkcjsjshi(src, s, v, grade, cls, day, period, v.mTableInRow);
        Bjbjkjbg(s, v, grade, cls, day, period);
        return;
    }
    // A period added beyond the school day has no lessons to look up. The blanks still fill the
    // column, so the bars after it stay in place.
    if (period > m.gPeriodsPerDay) {
        v.mOutputText += blanks(v.mColumnWidthChars);
        return;
    }
    Bjbkcjsjshi(src, s, v, grade, cls, day, period, v.mTableInRow);
    XxzbyjkIh(src, s, v, line);
}

// Writes one class row for the days of a strip. On a sheet this is a single row of cells; in the
// text table it is mCellLines lines, each going through all days and periods again.
void Xxzbnrh(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, int grade,
    int cls, const QString& stripDays)
{
    const ModelValues& m = src.model;
    const QStringList days = PackedItems(stripDays, 2);
    const QStringList periods = PackedItems(v.mSelectedPeriods, 2);
    const QStringList chosen = PackedItems(v.mSelectedWeekdays, 2);
    // Days that are shown with lessons: chosen and within the cycle.
    const auto lessonDay = [&](const QString& day) {
        const int d = day.toInt();
        // Days are compared as two-digit strings, so stripDays must be zero-padded like the chosen
        // days.
        return chosen.contains(day) && d >= m.gFirstWeekday && d <= m.gLastWeekday;
    };
    const QString className = HBjm(m, v, grade, cls);
    const QString head = overviewHeadTeacherName(src, v, grade, cls);

    if (src.toSheet) {
        platform::Worksheet& sheet = *src.sheet;
        v.mExcelColumn = 1;
        QString text = className;
        if (courseShown(v) && teacherShown(v)) {
            QString name = head;
            if (s.ChkSclzxmkg)
                name.remove(kFullBlank);
            // The head teacher goes on a line of its own only where the row is tall enough or the
            // cells hold a single shared line. With a shared line plus a room line the name
            // follows the class name directly.
            const bool ownLine = (!sameLine(v) && v.mCellLines > 1) || (sameLine(v) && v.mCellLines == 1);
            text += (ownLine ? QStringLiteral("\r\n") : QString()) + name;
        }
        sheet.setText(v.mTableRowCount, 1, text);
        v.mExcelColumn = 2;
        for (const QString& day : days) {
            for (const QString& period : periods) {
                if (lessonDay(day) && period.toInt() > 0) {
                    Bjbkcjsjshi(src, s, v, grade, cls, day.toInt(), period.toInt(), v.mTableInRow);
                    Bjbjkjbg(s, v, grade, cls, day.toInt(), period.toInt());
                }
                // The column moves on for blank cells too; otherwise the lessons after an unchosen
                // day would land under the wrong heading.
                ++v.mExcelColumn;
            }
        }
        ++v.mTableRowCount;
        return;
    }

    const int width = v.mFirstColumnWidth;
    QString firstLine = className;
    // With one line per cell there is no second line to carry the head teacher, so the name joins
    // the class name here.
    if (v.mCellLines == 1 && teacherShown(v) && courseShown(v))
        firstLine += head;
    firstLine = paddedTo(firstLine, width);
    const QString secondLine = teacherShown(v) ? paddedTo(head, width) : blanks(width);
    // Measured from the line above rather than from the column width, because paddedTo leaves a
    // name that is too long whole, and the later lines then keep the same width.
    const QString laterLine = blanks(static_cast<int>((teacherShown(v) ? secondLine : firstLine).size()));
    for (int i = 1; i <= v.mCellLines; ++i) {
        v.mOutputText += HZbjkg(s, v, w) + kOverviewThick;
        v.mOutputText += i == 1 ? firstLine : i == 2 ? secondLine : laterLine;
        v.mOutputText += kOverviewThick;
        for (const QString& day : days) {
            // A period item of 0 stands for no period and gives a blank cell, just like a day
            // without lessons.
            for (const QString& period : periods) {
                const int p = period.toInt();
                if (lessonDay(day) && p > 0) {
                    Bjbkcjsjshi(src, s, v, grade, cls, day.toInt(), p, v.mTableInRow);
                    XxzbyjkIh(src, s, v, i);
                } else {
                    v.mOutputText += blanks(v.mColumnWidthChars);
                }
                Jjfgx(src.model, v, p, v.mOutputText);
            }
        }
        v.mOutputText += v.mLineEnd;
    }
}

void Xxzbbjh(const TableSource& src, PrintViewState& v, int grade, int cls, int line, bool lastColumn)
{
    const ModelValues& m = src.model;
    QString text;
    if (line == 1)
        text = HBjm(m, v, grade, cls);
    else if (teacherShown(v) && m.gHeadTeacher.inBounds({ grade, cls }) && m.gHeadTeacher(grade, cls) > 0) {
        const int teacher = m.gHeadTeacher(grade, cls);
        // Name field 0 is used when the column has room for the full teacher-name width, otherwise
        // field 2.
        const int field = v.mColumnWidthChars >= m.gTeacherNameWidth ? 0 : 2;
        text = m.gTeacherNames.inBounds({ field, teacher }) ? m.gTeacherNames(field, teacher) : QString();
    }
    const int width = v.mColumnWidthChars;
    if (text.size() < width) {
        // Centred with the odd blank on the right: a text of 2 in a column of 5 gets 1 blank
        // before and 2 after. A longer text is not cut.
        const int before = (width - static_cast<int>(text.size())) / 2;
        text = paddedTo(blanks(before) + text, width);
    }
    v.mOutputText += text + (lastColumn || cls >= classesOf(src, grade) ? kOverviewThick : kOverviewThin);
}

// Draws one rule across all class columns, after the caller's ready-made left part. The class list
// is taken anew from the same state the layout used, so the joints fall under the bars. Without
// classes the line is just the left part, with no end character.
QString HZkbS(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const QString& left, const QString& fill, const QString& innerJoint, const QString& gradeJoint,
    const QString& end)
{
    const std::vector<std::pair<int, int>> classes = schoolOverviewClasses(src, s, v);
    QString line = HZbjkg(s, v, w) + left;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        line += overviewRepeated(fill, v.mColumnWidthChars);
        if (i + 1 == classes.size())
            line += end;
        else if (!classScope(s) && classes[i + 1].first != classes[i].first)
            line += gradeJoint;
        else
            line += innerJoint;
    }
    return line + v.mLineEnd;
}

void Xsxxzb(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    // The cell steps read the room-name width from the program's model.
    if (roomShown(v))
        Module1::gPrintRoomNameWidth = v.mRoomNameStyle == 1 ? m.gRoomNameWidth : m.gRoomShortNameWidth;
    // Must come before the layouts: column widths, line numbers and the middle of the day are all
    // derived from it.
    v.mCellLines = schoolOverviewCellLines(v);
    if (src.toSheet) {
        // A sheet already being filled by an export is continued at the current row. Only without
        // one is a report sheet started here.
        if (src.exportBusy == 1 && src.sheet) {
            Dcxtxxzb(src, s, v, w, v.mSelectedWeekdayCount);
            return;
        }
        // No workbook started by the view yet: start one with the title and start-date rows.
        writeReportSheet(QStringLiteral("学校总表"), [&] {
            src.sheet->setText(1, 1, s.TxtBtnr);
            src.sheet->setText(2, 1, schoolOverviewStartText(s, v) + QStringLiteral("起使用"));
            // Rows 1 and 2 hold the title and the start date, so the table begins at row 3.
            v.mTableRowCount = 3;
            Dcxtxxzb(src, s, v, w, v.mSelectedWeekdayCount);
        });
        return;
    }
    if (s.Pl == 0)
        classColumnLayout(src, s, v, w);
    else
        dayColumnLayout(src, s, v, w);
    // Reached only by the text layouts, as both worksheet branches return before it.
    ++v.mTablesDone;
}

} // namespace output
