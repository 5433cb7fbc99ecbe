/*
 * Computes what a timetable grid shows without touching a widget: heading format, cell places,
 * texts and colours, all read from global settings and timetables. singleWeekHeading and
 * singleWeekPlace follow the same orientation setting, so headings and cells fit together.
 * teacherOrRoomWeek and classWeek list the cells of one week, each with its own day and period. In
 * full colour the caller's CellColourTable gives equal texts one background, so the order of
 * asking decides which colour a text gets.
 */
#include "check/FloatingGrid.h"

#include "check/CheckDef.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "core/QuickFind.h"
#include "platform/VbString.h"

using namespace Module1;
using platform::kFullBlank;
using platform::Left;
using platform::Mid;
using platform::Repeat;
using platform::Val;

namespace check {

namespace {

// The index is used unchecked. An empty timetable cell arrives here as course 0, so entry 0 must
// be readable.
bool isClassMeetingCourse(int course)
{
    const QString& name = gCourseNames[course];
    return name.startsWith(u"班会") || name.startsWith(u"校会") || name.startsWith(u"晨会")
        || name.startsWith(u"校班会");
}

// The label indexes of the periods: 0..P-1 with early self-study (index 0 that period), else 1..P.
int firstPeriodLabel()
{
    return gEarlyStudyFirstPeriod == 1 ? 0 : 1;
}

} // namespace

HalfDay halfDayOfPeriod(int k)
{
    const int M = gMorningPeriods, A = gAfternoonPeriods;
    // The evening setting wins over the afternoon one and covers every period. With neither set, 4
    // morning and 3 afternoon periods make 1 to 4 morning, 5 to 7 afternoon and 8 evening.
    if (gEveningAsMorning == 1)
        return HalfDay::Evening;
    if (gAfternoonAsMorning == 1)
        return k <= M ? HalfDay::Afternoon : HalfDay::Evening;
    if (k <= M)
        return HalfDay::Morning;
    return k <= M + A ? HalfDay::Afternoon : HalfDay::Evening;
}

int halfDayColour(HalfDay h)
{
    switch (h) {
    case HalfDay::Morning:
        return 12640511;
    case HalfDay::Afternoon:
        return 16777152;
    case HalfDay::Evening:
        break;
    }
    // Reached for the evening, whose case breaks out of the switch, and for a value outside the
    // enumeration.
    return 16761087;
}

int weekdayColour(int d)
{
    static constexpr std::array<int, 7> colours { 255, 33023, 65535, 65280, 16776960, 16711935, 16711680 };
    if (d < 1 || d > 14)
        return 0;
    // Days 8 to 14 repeat the colours of 1 to 7, so day 8 looks like day 1.
    return colours[static_cast<std::size_t>((d - 1) % 7)];
}

SingleWeekHeading singleWeekHeading(int width)
{
    const int w = width, P = gPeriodsPerDay;
    const int first = firstPeriodLabel();
    SingleWeekHeading h;
    h.periodsInRow0 = gTimetableOrientation == 1;
    // Each heading ends in a bar; what follows the semicolon labels the rows instead of the
    // columns.
    QString f = QStringLiteral("  |");
    if (h.periodsInRow0) {
        for (int i = first; i < first + P; ++i) {
            // The period label has 4 characters, and the spare width is split around it with the
            // odd blank behind: width 7 gives 1 before and 2 after. Below 4 the label itself is
            // shortened instead.
            const int before = w > 4 ? (w - 4) / 2 : 0;
            f += Repeat(kFullBlank, before);
            if (w > 3) {
                f += i == 0 ? QStringLiteral("　早自习")
                            : QStringLiteral("第") + FullWidthNumberBlankPadded(2, i) + QStringLiteral("节");
                if (w - before > 4)
                    f += Repeat(kFullBlank, w - 4 - before);
            } else if (w == 3) {
                f += i == 0 ? QStringLiteral("早自习") : FullWidthNumberBlankPadded(2, i) + kFullBlank;
            } else {
                f += i == 0 ? QStringLiteral("　早") : FullWidthNumberBlankPadded(2, i);
            }
            f += u'|';
        }
        f += QStringLiteral(";  |");
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            f += gDayLabels(0, d) + QStringLiteral("|");
        h.rows = gDaysPerWeek + 1;
        h.cols = P + 1;
    } else {
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d) {
            // Same centring for weekday labels of 3 characters: width 6 gives 1 blank before and 2
            // after. Narrower columns take the shorter label.
            const int before = w > 3 ? (w - 3) / 2 : 0;
            f += Repeat(kFullBlank, before);
            f += w >= 3 ? gDayLabels(2, d) : gDayLabels(1, d);
            if (w > 3 && w - before > 3)
                f += Repeat(kFullBlank, w - 3 - before);
            f += u'|';
        }
        f += QStringLiteral(";  |");
        const int digits = P < 10 ? 1 : 2;
        for (int i = first; i < first + P; ++i)
            f += (i == 0 ? QStringLiteral("早") : FullWidthNumberBlankPadded(digits, i))
                + QStringLiteral("|");
        h.rows = P + 1;
        h.cols = gDaysPerWeek + 1;
    }
    h.format = f;
    // One entry more than there are periods, so that period numbers index it directly; entry 0
    // belongs to no period and stays 0.
    h.periodColours.assign(static_cast<std::size_t>(P + 1), 0);
    for (int k = 1; k <= P; ++k)
        h.periodColours[static_cast<std::size_t>(k)] = periodHalfDayColour(k);
    return h;
}

GridPlace singleWeekPlace(int d, int k)
{
    // Row and column 0 are headings, so the first weekday of the week gets index 1 whatever its
    // number is.
    if (gTimetableOrientation == 1)
        return { d - gFirstWeekday + 1, k };
    return { k, d - gFirstWeekday + 1 };
}

void CellColourTable::clear()
{
    count = 0;
    texts.clear();
    colours.clear();
}

int CellColourTable::colourOf(const QString& text)
{
    // The search covers the whole list, including entries kept from before count was set back, so
    // a known text keeps its colour.
    const qsizetype found = texts.indexOf(text);
    if (found >= 0)
        return colours[static_cast<std::size_t>(found)];
    ++count;
    const int colour = Jsbbjsqjs(count);
    // If count was set back while the lists were kept, old slots are overwritten from the front
    // before the lists grow again. Both lists change together and stay equally long.
    if (count > texts.size()) {
        texts.append(text);
        colours.push_back(colour);
    } else {
        texts[count - 1] = text;
        colours[static_cast<std::size_t>(count - 1)] = colour;
    }
    return colour;
}

std::vector<WeekCell> teacherOrRoomWeek(const FloatingView& view, int width, int code, CellColourTable& table)
{
    const bool rooms = isRoomView(view.mode);
    // The explicit return type makes this a reference into the timetable instead of a copy. No
    // bounds are checked here, so code must be a valid teacher or room.
    const auto source = [rooms, code](int layer, int d, int p) -> const QString& {
        return rooms ? gRoomTimetable(layer, d, p, code) : gTeacherTimetable(layer, d, p, code);
    };
    std::vector<WeekCell> out;
    // Full colour: the lessons by course-and-grade group, the first nine groups in the order met.
    QStringList groupKeys;
    std::array<std::vector<WeekCell>, 10> groups; // 1..9
    std::vector<WeekCell> others;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            const QString& base = source(1, d, p);
            const double v = Val(base);
            WeekCell c { d, p, HSbyjknr(view, width, d, p, code), 0, 0 };
            if (view.fullColour) {
                // Free and blocked periods get fixed colours and go straight out, ahead of every
                // lesson; they use up no table colour.
                if (v <= 10) {
                    c.back = 16777215;
                    c.fore = 255;
                    out.push_back(c);
                    continue;
                }
                // Lessons sharing the first 5 characters form a group with one text colour. From
                // the tenth distinct key on they go to others and keep text colour 0.
                const QString key = Left(base, 5);
                qsizetype g = groupKeys.indexOf(key);
                if (g < 0 && groupKeys.size() < 9) {
                    groupKeys.append(key);
                    g = groupKeys.size() - 1;
                }
                if (g >= 0) {
                    c.fore = kCellTextColours[static_cast<std::size_t>(g + 1)];
                    groups[static_cast<std::size_t>(g + 1)].push_back(c);
                } else {
                    others.push_back(c);
                }
                continue;
            }
            // The background marks a period whose temporary cell differs from the long-term one;
            // the text colour below depends on the long-term cell alone.
            c.back = source(2, d, p) != base ? 16777152 : 16777215;
            // The first match wins, so a block number is never looked up as a course.
            if (v > 0 && v < 10)
                c.fore = 255;
            else if (isClassMeetingCourse(static_cast<int>(Val(Left(base, 3)))))
                c.fore = 16576;
            else if (Mid(base, 4, 1) == u"9")
                c.fore = 32768;
            else
                c.fore = 0;
            out.push_back(c);
        }
    if (!view.fullColour)
        return out;
    // Numbering restarts but the stored texts stay. Colours are asked for group by group, which
    // puts related lessons on neighbouring numbers; the result is therefore not in day order.
    table.count = 0;
    for (int g = 1; g <= 9; ++g)
        for (WeekCell& c : groups[static_cast<std::size_t>(g)]) {
            c.back = table.colourOf(c.text);
            out.push_back(c);
        }
    for (WeekCell& c : others) {
        c.back = table.colourOf(c.text);
        out.push_back(c);
    }
    return out;
}

std::vector<WeekCell> classWeek(const FloatingView& view, int width, int grade, int cls)
{
    std::vector<WeekCell> out;
    int back = 16777215, fore = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            // The colours must be fetched before the cell is stored. Both variables live outside
            // the loops, so a value this call left alone would carry over from the previous cell.
            classWeekColours(view, d, p, grade, cls, back, fore);
            out.push_back({ d, p, HBbyjknr(view, width, d, p, grade, cls), back, fore });
        }
    return out;
}

QStringList itemsByCode(const QStringList& items)
{
    return SortItemsByCode(items);
}

QStringList itemsByName(const QStringList& items)
{
    return SortItemsByName(items, gTeacherNameWidth);
}

int listItemWidth(const FloatingView& view)
{
    const QString& mode = view.mode;
    const int grid = view.currentGridIndex;
    const bool placing = mode == u"人师" || mode == u"人室";
    static const QStringList namedAtZero { QStringLiteral("人师"), QStringLiteral("人室"),
        QStringLiteral("查师"), QStringLiteral("查室"), QStringLiteral("不排"), QStringLiteral("检查") };
    // Decides between names and classes as list items. For example, "人师" lists teachers while the
    // grid index is 0 or less and classes from 1 on; "多班" always lists classes; and at index 0
    // only the modes in namedAtZero list names.
    const bool names = (mode != u"检查班级" || checkGroupOf(view.checkItemIndex) == CheckGroup::TimePatterns)
        && (!placing || grid <= 0) && mode != u"多班" && (namedAtZero.contains(mode) || grid != 0);
    if (!names)
        return gClassNameWidth;
    const bool rooms = mode == u"查室" || mode == u"人室" || mode == u"检查教室" || mode.startsWith(u"多室");
    return rooms ? gRoomNameWidth : gTeacherNameWidth;
}

bool isMasterTableMode(const QString& mode)
{
    // Only the beginning is compared, so a mode word with something added after the table's name
    // still counts.
    return mode.startsWith(u"查班级总表") || mode.startsWith(u"查教师总表") || mode.startsWith(u"查教室总表");
}

} // namespace check
