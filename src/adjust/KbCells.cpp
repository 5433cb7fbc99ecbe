/*
 * Turns timetable cells and the settings of the week into grid positions, colours, texts and day
 * marks, and leaves the drawing to its callers. Cells come from the long-term layer (layer 1) of
 * the global timetables, except where the caller hands over the cell text. The tenth character of
 * a class cell is the lesson's kind; together with the course's position among the class's entries
 * it decides the colours of the several-classes view.
 */
#include "adjust/KbCells.h"

#include "core/Model.h"
#include "platform/VbString.h"

#include <algorithm>

namespace adjust {

using namespace Module1;

namespace {

// A cell of fewer than ten characters has no kind and gives a null QChar, which the colour
// functions treat like an ordinary lesson.
QChar kindOf(const QString& cell)
{
    return cell.size() >= 10 ? cell[9] : QChar();
}

const QString& longTermCell(int nj, int bj, int xq, int jc)
{
    return gClassTimetable(1, xq, jc, nj, bj);
}

bool isMeeting(int kch)
{
    if (kch < 0 || !gCourseNames.inBounds({ kch }))
        return false;
    const QString& name = gCourseNames[kch];
    return name.startsWith(u"班会") || name.startsWith(u"校会") || name.startsWith(u"晨会")
        || name.startsWith(u"校班会");
}

// Position of the course among the class's entries, the entry count + 1 when it has none.
int coursePosition(int nj, int bj, int kch)
{
    const int n = gClassCourseCount(nj, bj);
    for (int r = 1; r <= n; ++r)
        if (gClassCourseData(r, 1, nj, bj) == kch)
            return r;
    // One past the end still yields a colour: in a class with 5 entries an unlisted course is
    // coloured as position 6.
    return n + 1;
}

const int kPositionColours[7] = { 0xFF0000, 0x0040C0, 0x00C000, 0x00C0C0, 0x800080, 0x800000, 0x0000FF };

int positionBack(int p)
{
    return p >= 1 && p <= 7 ? kPositionColours[p - 1] : colour::White;
}

// Positions 1 to 7 are white text on their own background. Positions 8 to 14 reuse the seven
// colours as text on white, so position 9 is written in the colour of position 2; beyond 14 the
// text is dark red.
int positionFore(int p)
{
    if (p >= 1 && p <= 7)
        return colour::White;
    if (p >= 8 && p <= 14)
        return kPositionColours[p - 8];
    return colour::DarkRed;
}

int numericValue(const QString& cell)
{
    return platform::ValInt(cell);
}

} // namespace

CellAddress CellOf(int xq, int jc)
{
    // With gFirstWeekday 1, weekday 3 and period 2 give w = 3: row 3, column 2 when weekdays are
    // rows, otherwise row 2, column 3.
    const int w = std::max(0, xq - gFirstWeekday + 1);
    return gTimetableOrientation == 1 ? CellAddress { w, jc } : CellAddress { jc, w };
}

bool DayPeriodOf(int row, int col, DayPeriod& out)
{
    // On a header cell `out` keeps its old value, so the result must be tested before `out` is
    // used.
    if (row < 1 || col < 1)
        return false;
    if (gTimetableOrientation == 1)
        out = { row + gFirstWeekday - 1, col };
    else
        out = { col + gFirstWeekday - 1, row };
    return true;
}

std::vector<int> PeriodHeaderColours(int periods)
{
    // The extra element lets a period number index the vector directly. A negative count is raised
    // to 0 and still gives one element.
    std::vector<int> out(size_t(std::max(0, periods)) + 1, 0);
    // Clips each range to 1..periods, so that settings reaching past the requested periods cannot
    // write outside the vector.
    auto paint = [&](int from, int to, int c) {
        for (int p = std::max(1, from); p <= std::min(to, periods); ++p)
            out[size_t(p)] = c;
    };
    if (gAfternoonPeriods == 0 && gEveningPeriods == 0 && gAfternoonAsMorning == 1) {
        paint(1, gMorningPeriods, colour::Afternoon);
        return out;
    }
    if (gEveningPeriods == 0 && gEveningAsMorning == 1) {
        paint(1, gMorningPeriods, colour::Evening);
        return out;
    }
    if (gMorningPeriods > 0 && gAfternoonAsMorning != 1 && gEveningAsMorning != 1)
        paint(1, gMorningPeriods, colour::Morning);
    if (gAfternoonAsMorning == 1)
        paint(1, gMorningPeriods, colour::Afternoon);
    // With 4 morning, 3 afternoon and 2 evening periods, this paints 5 to 7 and the evening step
    // paints 8 to 9.
    paint(gMorningPeriods + 1, gMorningPeriods + gAfternoonPeriods, colour::Afternoon);
    if (gEveningPeriods > 0)
        paint(gMorningPeriods + gAfternoonPeriods + 1, gPeriodsPerDay, colour::Evening);
    return out;
}

int ClassCellForeColour(int nj, int bj, int xq, int jc)
{
    const QChar k = kindOf(longTermCell(nj, bj, xq, jc));
    if (!k.isNull() && k > u'4')
        return colour::DarkGreen;
    if (k == u'1' || k == u'3')
        return colour::DarkRed;
    return 0;
}

int SeveralClassesBackColour(int nj, int bj, int xq, int jc, int kch)
{
    if (isMeeting(kch))
        return colour::White;
    const QChar k = kindOf(longTermCell(nj, bj, xq, jc));
    // Kinds 2 and 4 keep the background of their course's position here, although
    // SeveralClassesForeColour writes them in grey.
    const bool ordinary = k.isNull() || k == u'0' || k == u'2' || k == u'4';
    return kch > 0 && ordinary ? positionBack(coursePosition(nj, bj, kch)) : colour::White;
}

int SeveralClassesForeColour(int nj, int bj, int xq, int jc, int kch)
{
    if (isMeeting(kch))
        return colour::Grey;
    const QChar k = kindOf(longTermCell(nj, bj, xq, jc));
    if (k.isNull() || k == u'0')
        return kch <= 0 ? 0 : positionFore(coursePosition(nj, bj, kch));
    return colour::Grey;
}

int CourseCharsOfStyle(QString& style)
{
    // The default is written into the caller's string, so the key itself changes from empty to
    // "1".
    if (style.isEmpty())
        style = QStringLiteral("1");
    return style.size() > 2 ? platform::ValInt(style.mid(2)) : 0;
}

QString ClassCellCourseText(const QString& cell, int n)
{
    const QString blank = QStringLiteral("　");
    if (cell.isEmpty())
        return blank.repeated(std::max(0, n));
    const int course = platform::ValInt(cell.left(3));
    if (cell.left(3) == u"000")
        return n <= 1 ? QStringLiteral("╳") : QStringLiteral("╳") + blank.repeated(n - 1);
    // The short name is used for one character, or for two when short names are two long and full
    // names are wider; with n = 2 and full names of width 2 the full name fits as it is.
    const bool shortName = n == 1 || (n == 2 && gCourseShortNameLength == 2 && gCourseNameWidth > 2);
    QString text;
    if (course >= 0 && gCourseNames.inBounds({ course }))
        text = shortName ? gCourseShortNames[course] : gCourseNames[course];
    text = platform::TrimRight(text);
    return text.size() > n ? text.left(n) : text;
}

std::vector<int> ClassDayMarks(int nj, int bj, int periods)
{
    std::vector<int> out;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d) {
        bool repeated = false;
        // Each pass looks at the courses of one watch mark, 1 or 2, which is also the number of
        // times they may occur in a day. A course with mark 1 at periods 2 and 5 counts 2 > 1 and
        // turns the day red; with mark 2 it takes a third lesson.
        for (int a = 1; a <= 2 && !repeated; ++a) {
            int m = 0;
            for (int p = 1; p <= periods - 1; ++p) {
                const QString& cell = longTermCell(nj, bj, d, p);
                const int k = platform::ValInt(cell.left(3));
                if (k <= 0)
                    continue;
                int c = 1;
                // Nine characters are compared, leaving out the kind, so a locked and an unlocked
                // lesson count as the same one. A lesson that is not watched keeps c = 1, which
                // can never exceed the mark.
                if (numericValue(cell) > 9 && gCourseWatchMark.inBounds({ k }) && gCourseWatchMark[k] == a)
                    for (int q = p + 1; q <= periods; ++q)
                        if (longTermCell(nj, bj, d, q).left(9) == cell.left(9))
                            ++c;
                m = std::max(m, c);
            }
            repeated = m > a;
        }
        out.push_back(repeated ? colour::DarkRed : colour::LightGreen);
    }
    return out;
}

std::vector<int> TeacherDayMarks(int teacher, int periods)
{
    std::vector<int> out;
    // Leaves out short numeric entries, four-character cells and cells with "9" as fourth
    // character, the form of a unified lesson.
    auto counts = [](const QString& cell) {
        return numericValue(cell) > 9 && cell.size() != 4 && (cell.size() < 4 || cell[3] != u'9');
    };
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d) {
        bool repeated = false;
        for (int a = 1; a <= 2 && !repeated; ++a) {
            int m = 0;
            for (int p = 1; p <= periods - 1; ++p) {
                const QString& cell = gTeacherTimetable(1, d, p, teacher);
                if (!counts(cell))
                    continue;
                int c = 1;
                const int k = platform::ValInt(cell.left(3));
                if (k > 0 && gCourseWatchMark.inBounds({ k }) && gCourseWatchMark[k] == a) {
                    for (int q = p + 1; q <= periods; ++q) {
                        const QString& other = gTeacherTimetable(1, d, q, teacher);
                        // Lessons are the same when their first seven characters agree; what
                        // follows may differ.
                        if (counts(other) && other.left(7) == cell.left(7))
                            ++c;
                    }
                    m = std::max(m, c);
                }
            }
            repeated = m > a;
        }
        out.push_back(repeated ? colour::DarkRed : colour::LightGreen);
    }
    return out;
}

} // namespace adjust
