/*
 * Compares the lessons placed in each class's long-term timetable with the numbers its class data
 * ask for, and reports the differences as findings. The make-up check takes its classes from a
 * packed code string and counts only cells outside the regular range; the weekly check walks every
 * grade and counts the whole week. Both skip classes whose week has an empty cell, and both share
 * the same counting helpers.
 */
#include "check/CountChecks.h"

#include "check/RequirementChecks.h"
#include "core/Formatting.h"
#include "core/ModelValues.h"

#include <algorithm>
#include <tuple>

using Module1::ModelValues;
using Module1::NumberText;

namespace check {

namespace {

// True for a cell outside the regular range of the week: a day after the last regular weekday, or a
// period before the first or after the last regular period.
bool isMakeUpPosition(const ModelValues& m, int day, int period)
{
    return day > m.gRegularLastWeekday || period < m.gRegularFirstPeriod || period > m.gRegularLastPeriod;
}

// The lessons of a course in a class's long-term week (only those at make-up positions when asked);
// unified lessons (kind 5 and above) do not count.
int courseLessons(
    const ModelValues& m, int grade, int cls, int course, const CheckWeek& week, bool makeUpOnly)
{
    int count = 0;
    for (int d = m.gFirstWeekday; d <= week.lastWeekdayIn(m); ++d)
        for (int p = 1; p <= week.periodsIn(m); ++p) {
            // The bounds test must stay ahead of the cell read below; positions the arrays do not
            // hold count as no lesson.
            if ((makeUpOnly && !isMakeUpPosition(m, d, p))
                || !m.gClassTimetable.inBounds({ 1, d, p, grade, cls }))
                continue;
            const QString& cell = m.gClassTimetable(1, d, p, grade, cls);
            // The kind is the tenth character; a shorter cell has kind 0 and still counts if its
            // course matches.
            const int kind = cell.size() >= 10 ? cell[9].digitValue() : 0;
            if (cellCourse(cell) == course && kind < 5)
                ++count;
        }
    return count;
}

// The course entries of a class that the class data hold.
int entriesOfClass(const ModelValues& m, int grade, int cls)
{
    if (!m.gClassCourseCount.inBounds({ grade, cls }) || m.gClassCourseData.empty())
        return 0;
    // The stored count is capped by the rows the data array has, so callers can loop from 1
    // without a bounds test.
    return std::min(m.gClassCourseCount(grade, cls), m.gClassCourseData.ubound(1));
}

} // namespace

bool hasFullWeek(const ModelValues& m, int grade, int cls, const CheckWeek& week)
{
    // Tested before the loops because a week without days or periods would skip them and pass as
    // full.
    if (!m.gClassTimetable.inBounds({ 1, m.gFirstWeekday, 1, grade, cls }))
        return false;
    for (int d = m.gFirstWeekday; d <= week.lastWeekdayIn(m); ++d)
        for (int p = 1; p <= week.periodsIn(m); ++p)
            if (!m.gClassTimetable.inBounds({ 1, d, p, grade, cls })
                || m.gClassTimetable(1, d, p, grade, cls).isEmpty())
                return false;
    return true;
}

CheckRun runMakeUpCountCheck(const QString& classCodes, const ModelValues& m, const CheckWeek& week)
{
    CheckRun run;
    run.built = true;
    run.nothingFound = true;
    // Without separate make-up lessons there is nothing to compare, so the run ends as built with
    // nothing found.
    if (m.gMakeUpSeparate < 1) {
        run.nothingFoundText = QStringLiteral("补课。");
        return run;
    }
    // Each class takes four digits, so "0203" is grade 2, class 3; an incomplete group at the end
    // is ignored.
    for (int i = 0; i + 4 <= classCodes.size(); i += 4) {
        const int g = classCodes.mid(i, 2).toInt();
        const int c = classCodes.mid(i + 2, 2).toInt();
        if (!hasFullWeek(m, g, c, week))
            continue;
        bool firstOfClass = true;
        for (int r = 1; r <= entriesOfClass(m, g, c); ++r) {
            const int course = m.gClassCourseData(r, 1, g, c);
            const int wanted = m.gClassCourseData(r, 4, g, c);
            const int placed = courseLessons(m, g, c, course, week, true);
            // A wanted number below 1 means none: -1 with 0 placed passes, 0 with 2 placed is
            // reported, and so is 2 with 1 placed.
            if (wanted < 1 ? placed < 1 : placed == wanted)
                continue;
            const QString name = m.gCourseNames.inBounds({ course }) ? m.gCourseNames(course) : QString();
            const QString result = name + QStringLiteral("  需要") + QString::number(std::max(wanted, 0))
                + QStringLiteral("节，排了") + QString::number(placed) + QStringLiteral("节");
            if (firstOfClass) {
                Finding f = classFinding(m, g, c, result);
                if (c < 10)
                    f.name += QChar(0x3000);
                run.findings.push_back(f);
                firstOfClass = false;
            } else {
                // Later findings of a class carry no code and only blanks for the name, so they
                // must stay directly behind the class's first finding to be readable.
                run.findings.push_back({ {}, QString(m.gClassNameWidth + 3, QChar(0x3000)), result });
            }
        }
    }
    if (run.findings.empty())
        run.nothingFoundText = QStringLiteral("某课程补课节数不合要求的班级。");
    else
        run.nothingFound = false;
    return run;
}

CheckRun runWeeklyCountCheck(const ModelValues& m, const CheckWeek& week)
{
    CheckRun run;
    run.built = true;
    // Rows of one course with the same wanted number give one finding; with different numbers each
    // is compared with the full placed count and reported separately.
    std::vector<std::tuple<int, int, int, int, int>> seen; // grade, class, course, wanted, placed
    for (int g = m.gFirstGrade; g <= m.gLastGrade; ++g) {
        const int classes = m.gClassesPerGrade.inBounds({ g }) ? m.gClassesPerGrade(g) : 0;
        for (int c = 1; c <= classes; ++c) {
            if (!hasFullWeek(m, g, c, week))
                continue;
            for (int r = 1; r <= entriesOfClass(m, g, c); ++r) {
                const int course = m.gClassCourseData(r, 1, g, c);
                // Column 3 holds the weekly number, where the make-up check reads column 4. The
                // count beside it includes make-up positions.
                const int wanted = m.gClassCourseData(r, 3, g, c);
                const int placed = courseLessons(m, g, c, course, week, false);
                const auto key = std::make_tuple(g, c, course, wanted, placed);
                if (placed == wanted || std::find(seen.begin(), seen.end(), key) != seen.end())
                    continue;
                seen.push_back(key);
                const QString name
                    = m.gCourseNames.inBounds({ course }) ? m.gCourseNames(course).trimmed() : QString();
                Finding f = classFinding(m, g, c,
                    name + QStringLiteral("需排") + NumberText(wanted) + QStringLiteral("节，实排")
                        + NumberText(placed) + QStringLiteral("节"));
                run.findings.push_back(f);
            }
        }
    }
    // The texts are set only for an empty result; otherwise nothingFound keeps its default false.
    if (run.findings.empty()) {
        run.nothingFound = true;
        run.nothingFoundText = QStringLiteral("课表中各科节数和班级数据的设置不一致的班级。");
    }
    return run;
}

} // namespace check
