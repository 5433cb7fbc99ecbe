#include "schedule/CourseOrder.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "schedule/CellFields.h"
#include "schedule/RulePredicates.h"
#include "schedule/TimetableStore.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <tuple>
#include <vector>

namespace schedule {

using namespace Module1;

namespace {

CourseItem rowItem(int Nj, int Bj, int r)
{
    CourseItem item;
    item.row = r;
    if (gClassCourseData.inBounds({ r, 1, Nj, Bj }) && gClassCourseData.inBounds({ r, 5, Nj, Bj })) {
        // The row's five items lie at equal distances in the storage: read from the first one.
        const auto& b = gClassCourseData.bounds();
        const std::ptrdiff_t stride = std::ptrdiff_t(b[2].size()) * b[3].size();
        const int* first = &gClassCourseData(r, 1, Nj, Bj);
        item.course = first[0];
        item.teacher = first[stride];
        item.lessons = first[2 * stride];
        item.makeUp = first[3 * stride];
        item.room = first[4 * stride];
        return item;
    }
    item.course = gClassCourseData(r, 1, Nj, Bj);
    item.teacher = gClassCourseData(r, 2, Nj, Bj);
    item.lessons = gClassCourseData(r, 3, Nj, Bj);
    item.makeUp = gClassCourseData(r, 4, Nj, Bj);
    item.room = gClassCourseData(r, 5, Nj, Bj);
    return item;
}

QString hint(int course, int teacher, int day, int period)
{
    return NumberZeroPadded(3, course) + NumberZeroPadded(3, teacher) + NumberZeroPadded(2, day)
        + NumberZeroPadded(2, period);
}

// The cells of periods 1..P of one day of layer 1, read through the cell of period 1: the periods lie at
// equal distances in the storage. Null when the day's first or last period lies outside the timetable.
struct DayOf {
    const QString& at(int period) const { return first[std::ptrdiff_t(period - 1) * stride]; }
    const QString* first = nullptr;
    std::ptrdiff_t stride = 0;
};

// The long-term cells of periods 1..P of a teacher or room timetable ([layer][day][period][code]), located
// once for a scan: the cell of code k at day d and period p lies at
// origin + (d - first day) * dayStride + (p - 1) * periodStride + (k - first code).
struct WeekOf {
    WeekOf(const platform::VbArray<QString, 4>& timetable, int P)
    {
        const auto& b = timetable.bounds();
        if (P < 1 || timetable.empty() || !b[0].contains(1) || !b[2].contains(1) || !b[2].contains(P))
            return;
        days = b[1];
        codes = b[3];
        periodStride = codes.size();
        dayStride = std::ptrdiff_t(b[2].size()) * periodStride;
        origin = &timetable(1, days.lo, 1, codes.lo);
    }
    // The day of code k; null when the day or the code lies outside the timetable.
    DayOf day(int d, int k) const
    {
        if (!origin || !days.contains(d) || !codes.contains(k))
            return {};
        return { origin + (d - days.lo) * dayStride + (k - codes.lo), periodStride };
    }
    const QString* origin = nullptr;
    platform::Bounds days, codes;
    std::ptrdiff_t dayStride = 0;
    std::ptrdiff_t periodStride = 0;
};

DayOf classDayOf(int d, int Nj, int Bj, int P)
{
    if (!gClassTimetable.inBounds({ 1, d, 1, Nj, Bj }) || !gClassTimetable.inBounds({ 1, d, P, Nj, Bj }))
        return {};
    const auto& b = gClassTimetable.bounds();
    return { &gClassTimetable(1, d, 1, Nj, Bj), std::ptrdiff_t(b[3].size()) * b[4].size() };
}

bool samePeriodFull(const SchedulingSession& s, int type, int Nj, int d, int p, int c)
{
    const auto& byCourse = type == 5 ? s.gradeRuleItemsOfCourse : s.schoolRuleItemsOfCourse;
    if (c < 0 || c >= int(byCourse.size()))
        return false;
    const int n = HLxkcNz(c, type);
    for (const int i : byCourse[std::size_t(c)]) {
        const int count
            = type == 5 ? s.mGradeSamePeriodClasses(i, Nj, d, p) : s.mSchoolSamePeriodClasses(i, d, p);
        if (count >= n)
            return true;
    }
    return false;
}

} // namespace

namespace {

// Writes the number filled to the width in front with the fill character, the sign kept in front (the
// form of NumberZeroPadded and NumberBlankPadded), without building strings on the way.
void writePadded(char16_t*& out, int n, int width, char16_t fill)
{
    if (n >= 0 && n < 1000) { // the usual codes and counts: their digits directly
        const int length = n >= 100 ? 3 : n >= 10 ? 2 : 1;
        for (int k = length; k < width; ++k)
            *out++ = fill;
        if (length == 3)
            *out++ = char16_t(u'0' + n / 100);
        if (length >= 2)
            *out++ = char16_t(u'0' + n / 10 % 10);
        *out++ = char16_t(u'0' + n % 10);
        return;
    }
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    const char* first = digits;
    int length = int(end - digits);
    if (n < 0) {
        *out++ = u'-';
        ++first;
        --length;
        --width;
    }
    for (int k = length; k < width; ++k)
        *out++ = fill;
    for (const char* c = first; c != end; ++c)
        *out++ = char16_t(*c);
}

// Whether the item's text has its code in 3 zero-filled digits and its counts in 2 blank-filled ones,
// so that comparing the texts of two such items compares their code, lessons and make-up lessons.
bool fixedWidthText(const CourseItem& item)
{
    return item.course >= 0 && item.course <= 999 && item.lessons >= 0 && item.lessons <= 99
        && (gMakeUpSeparate <= 0 || (item.makeUp >= 0 && item.makeUp <= 99));
}

} // namespace

QString CourseItem::text() const
{
    static const QString none;
    const QString& name = gCourseNames.inBounds({ course }) ? gCourseNames[course] : none;
    // At most 11 characters a number, 9 of the name and the brackets.
    char16_t text[64];
    char16_t* out = text;
    writePadded(out, course, 3, u'0');
    // The name cut or filled with "　" to 9 characters.
    const QStringView shown = QStringView(name).left(9);
    out = std::copy(shown.utf16(), shown.utf16() + shown.size(), out);
    for (qsizetype k = name.size(); k < 9; ++k)
        *out++ = u'　';
    writePadded(out, lessons, 2, u' ');
    if (gMakeUpSeparate > 0) {
        *out++ = u'(';
        writePadded(out, makeUp, 2, u' ');
        *out++ = u')';
    }
    return QString(reinterpret_cast<const QChar*>(text), out - text);
}

std::vector<CourseItem> Cbxskc(int Nj, int Bj)
{
    std::vector<CourseItem> items;
    items.reserve(std::size_t(std::max(gClassCourseCount(Nj, Bj), 0)));
    for (int r = 1; r <= gClassCourseCount(Nj, Bj); ++r)
        items.push_back(rowItem(Nj, Bj, r));
    std::stable_sort(items.begin(), items.end(),
        [](const CourseItem& a, const CourseItem& b) { return a.course < b.course; });
    return items;
}

namespace {

// The texts of the course box's items, kept by course code: class after class the box shows the same
// courses with the same counts, and each text is built once. An entry serves an item only while every
// input of its text (the counts, the course's name and whether make-up lessons are shown) is the same.
class CourseBoxTexts {
public:
    // The item's text, or null when its code is out of the kept range.
    const QString* find(const CourseItem& item)
    {
        if (item.course < 0 || item.course >= kMaxCodes)
            return nullptr;
        if (std::size_t(item.course) >= m_byCourse.size())
            m_byCourse.resize(std::size_t(item.course) + 1);
        static const QString none;
        const QString& name = gCourseNames.inBounds({ item.course }) ? gCourseNames[item.course] : none;
        const bool makeUpShown = gMakeUpSeparate > 0;
        std::vector<Entry>& entries = m_byCourse[std::size_t(item.course)];
        for (const Entry& e : entries)
            if (e.lessons == item.lessons && e.makeUpShown == makeUpShown
                && (!makeUpShown || e.makeUp == item.makeUp) && e.name == name)
                return &e.text;
        if (entries.size() >= kMaxEntries)
            entries.clear();
        entries.push_back({ item.lessons, item.makeUp, makeUpShown, name, item.text() });
        return &entries.back().text;
    }

private:
    static constexpr int kMaxCodes = 4096;
    static constexpr std::size_t kMaxEntries = 16;
    struct Entry {
        int lessons;
        int makeUp;
        bool makeUpShown;
        QString name;
        QString text;
    };
    std::vector<std::vector<Entry>> m_byCourse;
};

} // namespace

void showCourseBox(BoxesView& boxes, const std::vector<CourseItem>& items)
{
    static CourseBoxTexts texts;
    boxes.clearList(ListBox::LstKc);
    for (const CourseItem& item : items) {
        if (const QString* text = texts.find(item))
            boxes.addListItem(ListBox::LstKc, *text);
        else
            boxes.addListItem(ListBox::LstKc, item.text());
    }
}

namespace {

// The slot scan of the course order: cells at which few of the class's teachers are free make their
// course urgent (scores 99, 90 and 85 into `score`, by row) and are remembered in the session's critical
// cells.
void scoreScarceCells(
    SchedulingSession& s, int Nj, int Bj, int lastDay, int dayPeriods, std::vector<double>& score)
{
    const int rows = gClassCourseCount(Nj, Bj);
    int k = rows + 1;
    for (int r = 1; r <= rows; ++r)
        if (gClassCourseData(r, 2, Nj, Bj) == 0) {
            k = r;
            break;
        }
    // The teacher of each row, read once for the scan of every cell.
    std::vector<int> rowTeacher(std::size_t(rows + 1), 0);
    for (int r = 1; r <= rows; ++r)
        rowTeacher[std::size_t(r)] = gClassCourseData(r, 2, Nj, Bj);
    std::vector<DayOf> rowDay(std::size_t(rows + 1));
    const WeekOf teacherWeek(gTeacherTimetable, dayPeriods);
    // By period of the day: the rows whose teacher is free then, and the last of them.
    std::vector<int> freeRows(std::size_t(std::max(dayPeriods, 0) + 1));
    std::vector<int> lastFreeRow(freeRows.size());
    // Without the course order by scores only the critical cells are kept, and they ask only whether a
    // period has no, one, two, three or more free teachers (and the last of up to three): a period's
    // count stops at four.
    const bool scoresKept = gClassScheduleOrder(Nj, Bj) == 1;
    for (int d = gFirstWeekday; d <= lastDay; ++d) {
        // Each row's teacher's cells of the day, read through the located first period.
        bool located = true;
        for (int r = 1; r <= rows; ++r) {
            const int t = rowTeacher[std::size_t(r)];
            rowDay[std::size_t(r)] = t > 0 ? teacherWeek.day(d, t) : DayOf {};
            located = located && (t <= 0 || rowDay[std::size_t(r)].first);
        }
        const DayOf classDay = dayPeriods >= 1 ? classDayOf(d, Nj, Bj, dayPeriods) : DayOf {};
        located = located && classDay.first;
        if (located && scoresKept) {
            // Row by row over the day's located cells; the counts are those of the scan by period.
            std::fill(freeRows.begin(), freeRows.end(), 0);
            for (int r = 1; r <= rows; ++r) {
                if (rowTeacher[std::size_t(r)] <= 0)
                    continue;
                const DayOf& day = rowDay[std::size_t(r)];
                const QString* cell = day.first;
                for (int e = 1; e <= dayPeriods; ++e, cell += day.stride)
                    if (cell->isEmpty()) {
                        ++freeRows[std::size_t(e)];
                        lastFreeRow[std::size_t(e)] = r;
                    }
            }
        }
        for (int e = 1; e <= dayPeriods; ++e) {
            int j = 0;
            int last = 0;
            if (located && scoresKept) {
                j = freeRows[std::size_t(e)];
                last = j > 0 ? lastFreeRow[std::size_t(e)] : 0;
            } else if (located) {
                for (int r = 1; r <= rows && j < 4; ++r)
                    if (rowTeacher[std::size_t(r)] > 0 && rowDay[std::size_t(r)].at(e).isEmpty()) {
                        ++j;
                        last = r;
                    }
            } else {
                for (int r = 1; r <= rows; ++r) {
                    const int t = rowTeacher[std::size_t(r)];
                    const DayOf& day = rowDay[std::size_t(r)];
                    if (t > 0 && (day.first ? day.at(e) : gTeacherTimetable(1, d, e, t)).isEmpty()) {
                        ++j;
                        last = r;
                    }
                }
            }
            if ((located ? classDay.at(e) : gClassTimetable(1, d, e, Nj, Bj)).isEmpty() && j == 0) {
                score[std::size_t(k)] = 99;
                const int course = k <= rows ? gClassCourseData(k, 1, Nj, Bj) : 0;
                s.mCriticalCells[0] = hint(course, 0, d, e);
            }
            if (j >= 1 && j <= 3) {
                score[std::size_t(last)] = j == 1 ? 90 : j == 2 ? 85 : 0;
                s.mCriticalCells[std::size_t(j)]
                    = hint(gClassCourseData(last, 1, Nj, Bj), gClassCourseData(last, 2, Nj, Bj), d, e);
            } else if (j >= 4) {
                score[std::size_t(last)] = 0;
            }
        }
    }
}

// Takes the lessons already in the class's timetable off the items to place. A course with two rows (two
// teachers) is taken off the row of the lesson's teacher, so that each row keeps its own lessons to place;
// a lesson no row has room for marks the order over-placed.
void subtractPlacedLessons(int Nj, int Bj, int lastDay, int dayPeriods, CourseOrder& order)
{
    for (int d = gFirstWeekday; d <= lastDay; ++d) {
        for (int p = 1; p <= dayPeriods; ++p) {
            const QString& cell = gClassTimetable(1, d, p, Nj, Bj);
            if (cell.isEmpty() || !cells::isClassLesson(cell))
                continue;
            const int course = cells::classCourse(cell);
            const int teacher = cells::classTeacher(cell);
            CourseItem* target = nullptr;
            CourseItem* first = nullptr;
            for (CourseItem& item : order.items) {
                if (item.course != course)
                    continue;
                if (!first)
                    first = &item;
                if (item.teacher == teacher && item.lessons > 0 && !target)
                    target = &item;
            }
            if (!target)
                for (CourseItem& item : order.items)
                    if (item.course == course && item.lessons > 0) {
                        target = &item;
                        break;
                    }
            if (!first)
                continue;
            if (!target) {
                order.overPlaced = true;
                continue;
            }
            --target->lessons;
            if (gMakeUpSeparate == 1 && (d > gRegularLastWeekday || p > gRegularLastPeriod))
                target->makeUp = std::max(0, target->makeUp - 1);
        }
    }
    // The make-up lessons still to place are part of all lessons still to place: when regular lessons
    // beyond the regular count took the place of make-up ones, no more are placed in the make-up periods.
    for (CourseItem& item : order.items)
        item.makeUp = std::min(item.makeUp, std::max(0, item.lessons));
}

// The located cells that the scores of a class's rows read: the class's days and the teacher and room
// timetables of the long-term layer over periods 1 … gPeriodsPerDay.
struct ScoredWeek {
    ScoredWeek(int Nj, int Bj, int P)
        : teachers(gTeacherTimetable, P)
        , roomCells(gRoomTimetable, P)
        , periods(P)
    {
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            classDays.push_back(P >= 1 ? classDayOf(d, Nj, Bj, P) : DayOf {});
        avoided.assign(std::size_t(std::max(P, 0) + 1), false);
    }
    WeekOf teachers;
    WeekOf roomCells;
    int periods;
    std::vector<DayOf> classDays; // from gFirstWeekday
    std::vector<bool> avoided; // by period, of the row in hand
};

// Counts into the row's score `sc` every cell of the week that the row's course cannot use: `blocked`
// counts those its period mask keeps it out of (half a cell for a row without a teacher), those its
// teacher, the class, its joint teacher or its room has taken; `full` those where the course's
// same-period limit of rule 5 (or else rule 6) is reached.
void scoreRowCells(const SchedulingSession& s, ScoredWeek& week, int Nj, int Bj, const CourseItem& item,
    double& sc, double& blocked, int& full)
{
    const int c = item.course, t = item.teacher, r = item.room;
    const int P = week.periods;
    const int joint = TimetableStore::jointTeacher(Nj, Bj, c);
    const bool jointCells = gJointTeachingCount > 0 && joint > 0;
    const bool roomCells = gRoomCount > 0;
    const bool rule5 = hasRule(c, 5), rule6 = hasRule(c, 6);
    for (int p = 1; p <= P; ++p)
        week.avoided[std::size_t(p)] = maskAt(c, p) == u'0';
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d) {
        const DayOf teacherDay = week.teachers.day(d, t);
        const DayOf& classDay = week.classDays[std::size_t(d - gFirstWeekday)];
        const DayOf jointDay = jointCells ? week.teachers.day(d, joint) : DayOf {};
        const DayOf roomDay = roomCells && r >= 1 ? week.roomCells.day(d, r) : DayOf {};
        for (int p = 1; p <= P; ++p) {
            if (week.avoided[std::size_t(p)]) {
                blocked += t > 0 ? 1 : 0.5;
                sc += 1;
            } else if (!(teacherDay.first ? teacherDay.at(p) : gTeacherTimetable(1, d, p, t)).isEmpty()
                || !(classDay.first ? classDay.at(p) : gClassTimetable(1, d, p, Nj, Bj)).isEmpty()) {
                blocked += 1;
                sc += 1;
            } else if (jointCells
                && !(jointDay.first ? jointDay.at(p) : gTeacherTimetable(1, d, p, joint)).isEmpty()) {
                blocked += 1;
                sc += 1;
            } else if (roomCells && (roomDay.first ? !roomDay.at(p).isEmpty() : HJshik(d, p, r) == 1)) {
                blocked += 1;
                sc += 1;
            } else if (rule5 && p <= gRegularLastPeriod) {
                if (!s.mGradeSamePeriodClasses.empty() && samePeriodFull(s, 5, Nj, d, p, c)) {
                    ++full;
                    sc += 1;
                }
            } else if (rule6 && p <= gRegularLastPeriod) {
                if (!s.mSchoolSamePeriodClasses.empty() && samePeriodFull(s, 6, Nj, d, p, c)) {
                    ++full;
                    sc += 1;
                }
            }
        }
    }
}

} // namespace

CourseOrder Xskc(SchedulingSession& s, int Nj, int Bj, bool subtractPlaced)
{
    CourseOrder order;
    const int rows = gClassCourseCount(Nj, Bj);
    const int lastDay = s.mWholeWeekLastWeekday > 0 ? s.mWholeWeekLastWeekday : gLastWeekday;
    const int dayPeriods = s.mWholeWeekPeriods > 0 ? s.mWholeWeekPeriods : gPeriodsPerDay;
    std::vector<double> score(std::size_t(rows + 2), 0.0);

    scoreScarceCells(s, Nj, Bj, lastDay, dayPeriods, score);

    const int P = gPeriodsPerDay;
    const int D = gDaysPerWeek;
    // Each row's item, read once for the scores and the order.
    std::vector<CourseItem> rowItems(std::size_t(std::max(rows, 0)));
    ScoredWeek week(Nj, Bj, P);
    for (int i = 1; i <= rows; ++i) {
        const CourseItem& item = rowItems[std::size_t(i - 1)] = rowItem(Nj, Bj, i);
        const int c = item.course, t = item.teacher, w = item.lessons, m = item.makeUp;
        double& sc = score[std::size_t(i)];
        if (gClassScheduleOrder(Nj, Bj) != 1) {
            sc = 5;
            continue;
        }
        if (sc != 99) {
            if (c == 0) {
                sc = w > D ? 0 : 95;
            } else if (w == 1 && t == 0) {
                sc = 0;
            } else {
                double blocked = 0;
                int full = 0;
                scoreRowCells(s, week, Nj, Bj, item, sc, blocked, full);
                if (hasRule(c, 1))
                    sc += (P - HLxkcNz(c, 1)) * D / 1.5;
                sc += w - m;
                if (hasRule(c, 2))
                    sc += 2;
                if (hasRule(c, 3) && Nj == gHighestClassGrade)
                    sc *= 2;
                if (hasRule(c, 4)) {
                    sc *= HLxkcNz(c, 4) > 2 ? 2.5 : 2;
                } else {
                    for (int type = 7; type <= 8; ++type)
                        for (int p = 1; p <= ruleItemCount(type); ++p)
                            if (gCourseRulePairs.inBounds({ type, 2, p })
                                && (gCourseRulePairs(type, 1, p) == c || gCourseRulePairs(type, 2, p) == c))
                                sc += type == 7 ? 40 : 20;
                }
                const double cellsOfWeek = double(P) * D;
                const double slack = std::nearbyint(cellsOfWeek - blocked - (w - m));
                if (slack == 1)
                    sc = 99;
                else if (blocked + full == cellsOfWeek)
                    sc = 98;
                else if (slack == 2)
                    sc = 95;
                else if (cellsOfWeek - blocked > 4 && w == 1)
                    sc /= 2;
            }
        }
        if (m > 0)
            sc += m;
    }

    // The box sorts by the key 900 - round(score), then by the item text (the course code first). The key
    // stays within 000..900: a score above 899 sorts first, one below 0 last.
    struct Keyed {
        int key;
        QString text;
        CourseItem item;
    };
    // Only items that share their key with another are ordered by their text.
    std::vector<Keyed> keyed;
    keyed.reserve(std::size_t(std::max(rows, 0)));
    for (int i = 1; i <= rows; ++i) {
        CourseItem item = rowItems[std::size_t(i - 1)];
        item.key = std::clamp(900 - int(std::floor(score[std::size_t(i)] + 0.5)), 0, 900);
        keyed.push_back({ item.key, QString(), item });
    }
    // Items whose code and counts are written at their fixed widths compare as their texts do by those
    // numbers (the code first, the name following from it); the others build their text.
    const bool byNumbers
        = std::all_of(keyed.begin(), keyed.end(), [](const Keyed& k) { return fixedWidthText(k.item); });
    if (!byNumbers) {
        std::array<int, 901> sharing {};
        for (const Keyed& k : keyed)
            ++sharing[std::size_t(k.key)];
        for (Keyed& k : keyed)
            if (sharing[std::size_t(k.key)] > 1)
                k.text = k.item.text();
    }
    std::stable_sort(keyed.begin(), keyed.end(), [byNumbers](const Keyed& a, const Keyed& b) {
        if (a.key != b.key)
            return a.key < b.key;
        if (byNumbers)
            return std::tie(a.item.course, a.item.lessons, a.item.makeUp)
                < std::tie(b.item.course, b.item.lessons, b.item.makeUp);
        return a.text < b.text;
    });
    order.items.reserve(keyed.size());
    for (const Keyed& k2 : keyed)
        order.items.push_back(k2.item);

    if (subtractPlaced)
        subtractPlacedLessons(Nj, Bj, lastDay, dayPeriods, order);
    return order;
}

} // namespace schedule
