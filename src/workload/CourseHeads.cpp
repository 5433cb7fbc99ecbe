/*
 * Counts a teacher's lessons by reducing each visited timetable slot to one integer, course × 100
 * + grade, then sorting the integers and counting equal ones. CountTeacher runs the whole path:
 * LessonItems picks the slots by weekdays, dates or span, LessonItem codes each slot, and
 * TallyCourseHeads drops the zeros and counts the rest. The remaining functions produce the texts
 * of the workload table. Timetable, names and term start are read from Module1 and not changed
 * here.
 */
#include "workload/CourseHeads.h"

#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"

#include <algorithm>

using namespace Module1;

namespace workload {
namespace {

int unifiedLessonGrade(int teacher, int lesson)
{
    if (!gUnifiedLessons.inBounds({ 5, lesson }))
        return 0;
    const QString classes = gUnifiedLessons(2, lesson);
    if (gUnifiedLessons(5, lesson) == u"班主任") {
        const QString own = HeadTeacherClassCode(teacher);
        // A head-teacher lesson of a teacher who heads no class counts for its first class's grade.
        return platform::ValInt((own.isEmpty() ? classes : own).left(2));
    }
    // This compares text, not numbers: an empty entry, or one starting with a digit below 7,
    // counts for the last grade.
    if (gUnifiedLessons(1, lesson) < QStringLiteral("7"))
        return gLastGrade;
    // The last class listed decides the grade: 07010803 gives 0803, then 08, so grade 8. Text
    // shorter than one class code gives 0.
    return classes.size() >= 4 ? platform::ValInt(classes.right(4).left(2)) : 0;
}

QString padded(const QString& text)
{
    return text.size() == 1 ? text + platform::kFullBlank : text;
}

void addDay(std::vector<int>& items, int teacher, int day, const CountChoices& c)
{
    for (const QString& p : PackedItems(c.periods, 2))
        items.push_back(LessonItem(teacher, day, p.toInt(), c.countClassMeeting));
}

} // namespace

int LessonItem(int teacher, int day, int period, bool countClassMeeting)
{
    if (!gTeacherTimetable.inBounds({ 1, day, period, teacher }))
        return 0;
    const QString& cell = gTeacherTimetable(1, day, period, teacher);
    if (platform::Val(cell.left(10)) < 10000)
        return 0;
    const TeacherCell t = ParseTeacherCell(cell);
    // A class meeting is recognised by its course name, not by a fixed code.
    if (!countClassMeeting && gCourseNames.inBounds({ t.course }) && gCourseNames[t.course] == u"班会")
        return 0;
    const int grade
        = t.form == TeacherCell::Form::Unified ? unifiedLessonGrade(teacher, t.unifiedLesson) : t.grade;
    // Course 12 in grade 8 gives 1208. TallyCourseHeads takes this apart with / 100 and % 100, so
    // a grade must stay below 100.
    return t.course * 100 + grade;
}

int CycleDayOfDate(const QDate& date)
{
    const int weekday = date.dayOfWeek();
    if (gDaysPerWeek <= 7)
        return weekday;
    QDate term;
    try {
        term = DateFromText(gTermStartDate);
    } catch (...) {
        // Without a readable term start the two weeks cannot be told apart, so the date counts as
        // in the first week.
        return weekday;
    }
    // Both dates go back to their Monday, so the distance is a whole number of weeks. With a term
    // starting on Wednesday, the next Monday is only five days later but already one week on, and
    // gives day 8.
    const QDate weekStart = date.addDays(1 - weekday);
    const QDate termWeekStart = term.addDays(1 - term.dayOfWeek());
    const qint64 weeks = termWeekStart.daysTo(weekStart) / 7;
    // Before the term starts weeks can be negative, and -1 % 2 is -1 in C++, so the test is
    // against 0 rather than for 1.
    return weeks % 2 != 0 ? weekday + 7 : weekday;
}

std::vector<int> LessonItems(int teacher, const CountChoices& c)
{
    std::vector<int> items;
    switch (c.way) {
    case CountChoices::Way::Weekdays:
        for (const QString& d : PackedItems(c.weekdays, 2))
            addDay(items, teacher, d.toInt(), c);
        break;
    case CountChoices::Way::Dates:
        // A missing date or a start after the end gives no items.
        if (c.rangeStart.isValid() && c.rangeEnd.isValid())
            for (QDate d = c.rangeStart; d <= c.rangeEnd; d = d.addDays(1))
                addDay(items, teacher, CycleDayOfDate(d), c);
        break;
    case CountChoices::Way::Span: {
        const int sd = c.spanStartDay, sp = c.spanStartPeriod, ed = c.spanEndDay, ep = c.spanEndPeriod;
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p) {
                // The cases are whole days in between, the start day from its period, the end day
                // up to its period, and a span within one day. From day 2 period 3 to day 4 period
                // 2 takes day 2 from period 3, all of day 3, and periods 1 and 2 of day 4.
                const bool inSpan = (sd < d && d < ed) || (d == sd && sd != ed && p >= sp)
                    || (d == ed && sd != ed && p <= ep) || (d == sd && sd == ed && sp <= p && p <= ep);
                if (inSpan)
                    items.push_back(LessonItem(teacher, d, p, c.countClassMeeting));
            }
        break;
    }
    }
    return items;
}

std::vector<CourseHead> TallyCourseHeads(std::vector<int> items)
{
    // Sorting brings equal items together, so comparing with the last head is enough: 1208, 0,
    // 1107, 1208 become course 11 grade 7 with one period and course 12 grade 8 with two.
    std::stable_sort(items.begin(), items.end());
    std::vector<CourseHead> heads;
    for (const int item : items) {
        if (item <= 0)
            continue;
        if (!heads.empty() && heads.back().course * 100 + heads.back().grade == item)
            ++heads.back().periods;
        else
            heads.push_back({ item / 100, item % 100, 1 });
    }
    return heads;
}

std::vector<CourseHead> CountTeacher(int teacher, const CountChoices& choices)
{
    return TallyCourseHeads(LessonItems(teacher, choices));
}

QString CourseHeadText(const CourseHead& h)
{
    QString course;
    // The item has room for two characters of course text, so wider course names give way to the
    // short ones.
    if (gCourseNames.inBounds({ h.course }))
        course = gCourseNameWidth >= 3 ? gCourseShortNames[h.course] : gCourseNames[h.course];
    const QString grade = gGradeNames.inBounds({ h.grade }) ? gGradeNames[h.grade] : QString();
    return padded(course) + padded(grade) + NumberBlankPadded(3, h.periods);
}

QStringList WorkloadHeadings(int maxHeads)
{
    // The fixed characters take three places, so a name width of 5 adds two full-width blanks.
    QStringList h { QStringLiteral("代码"),
        QStringLiteral("教　") + QString(std::max(0, gTeacherNameWidth - 3), platform::kFullBlank)
            + QStringLiteral("师") };
    // From 10 on, a second digit and a trailing space replace the full-width 的, which keeps the
    // headings equally wide where such a character takes two columns.
    for (int n = 1; n <= maxHeads; ++n)
        h << (n < 10 ? QStringLiteral("课头%1的节数").arg(n) : QStringLiteral("课头%1节数 ").arg(n));
    h << QStringLiteral("班   主   任") << QStringLiteral("其他分") << QStringLiteral("工作量分")
      << QStringLiteral("分津贴(元)") << QStringLiteral("津 贴(元)");
    return h;
}

QString HeadTeacherCell(int teacher, int& classCount)
{
    classCount = 0;
    QString name;
    // The test g >= 1 ends the loop at once when the first grade is not set, before
    // gClassesPerGrade is read.
    for (int g = gFirstGrade; g <= gLastGrade && g >= 1; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            if (gHeadTeacher.inBounds({ g, c }) && gHeadTeacher(g, c) == teacher && teacher > 0) {
                ++classCount;
                // Later matches overwrite the name, which is used only when there is exactly one.
                name = gClassNames(g, c);
            }
    if (classCount == 0)
        return {};
    return classCount == 1 ? name : FullWidthNumberBlankPadded(1, classCount) + QStringLiteral("个班");
}

} // namespace workload
