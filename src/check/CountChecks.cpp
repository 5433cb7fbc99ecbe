#include "check/CountChecks.h"

#include "check/RequirementChecks.h"
#include "core/ModelValues.h"

using Module1::ModelValues;

namespace check {

namespace {

// True for a cell outside the regular range of the week: a day after the last regular weekday, or a
// period before the first or after the last regular period.
bool isMakeUpPosition(const ModelValues& m, int day, int period)
{
    return day > m.gRegularLastWeekday || period < m.gRegularFirstPeriod || period > m.gRegularLastPeriod;
}

// The make-up lessons of a course in a class's long-term week; unified lessons (kind 5 and above) do not
// count.
int makeUpLessons(const ModelValues& m, int grade, int cls, int course)
{
    int count = 0;
    for (int d = m.gFirstWeekday; d <= m.gLastWeekday; ++d)
        for (int p = 1; p <= m.gPeriodsPerDay; ++p) {
            if (!isMakeUpPosition(m, d, p) || !m.gClassTimetable.inBounds({ 1, d, p, grade, cls }))
                continue;
            const QString& cell = m.gClassTimetable(1, d, p, grade, cls);
            const int kind = cell.size() >= 10 ? cell[9].digitValue() : 0;
            if (cellCourse(cell) == course && kind < 5)
                ++count;
        }
    return count;
}

} // namespace

CheckRun runMakeUpCountCheck(const QString& classCodes, const ModelValues& m)
{
    CheckRun run;
    run.built = true;
    run.nothingFound = true;
    if (m.gMakeUpSeparate < 1) {
        run.nothingFoundText = QStringLiteral("补课。");
        return run;
    }
    for (int i = 0; i + 4 <= classCodes.size(); i += 4) {
        const int g = classCodes.mid(i, 2).toInt();
        const int c = classCodes.mid(i + 2, 2).toInt();
        if (!m.gClassScheduled.inBounds({ g, c }) || m.gClassScheduled(g, c) != 1
            || !m.gClassCourseCount.inBounds({ g, c }))
            continue;
        bool firstOfClass = true;
        for (int r = 1; r <= m.gClassCourseCount(g, c); ++r) {
            if (!m.gClassCourseData.inBounds({ r, 4, g, c }))
                break;
            const int course = m.gClassCourseData(r, 1, g, c);
            const int wanted = m.gClassCourseData(r, 4, g, c);
            const int placed = makeUpLessons(m, g, c, course);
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

} // namespace check
