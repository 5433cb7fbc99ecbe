/*
 * Builds the results of the requirement checks: a blocked-lessons report shown as text, and lists
 * of classes whose long-term cells go against a wish about periods or course pairs.
 * runRequirementCheck picks the check from the item. The class checks first turn the packed codes
 * into classes that exist in the model, then read cells through a bounds-checked getter and
 * compare course codes. Their findings go through classFinding, which relies on that earlier
 * filtering. A class check without findings returns a fresh run that carries just the text for the
 * empty result.
 */
#include "check/RequirementChecks.h"

#include "check/BlockedLessons.h"
#include "check/CheckDef.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/ModelValues.h"
#include "platform/VbString.h"

using Module1::ModelValues;
using Module1::NumberBlankPadded;
using Module1::NumberText;
using Module1::NumberZeroPadded;

namespace check {

namespace {

struct ClassRef {
    int grade;
    int cls;
};

// The classes of a packed set of 4-digit codes that exist in the model, in order.
std::vector<ClassRef> classesOf(const ModelValues& m, const QString& codes)
{
    std::vector<ClassRef> classes;
    // Stepping by 4 while a full code remains drops an incomplete tail; "01030212" gives grade 1
    // class 3 and grade 2 class 12. Repeated codes stay repeated, and so would their findings.
    for (int i = 0; i + 4 <= codes.size(); i += 4) {
        const int g = codes.mid(i, 2).toInt();
        const int c = codes.mid(i + 2, 2).toInt();
        // This test is what lets classFinding read gClassNames without a check of its own.
        if (m.gClassNames.inBounds({ g, c }))
            classes.push_back({ g, c });
    }
    return classes;
}

// The long-term cell of a class; positions outside the arrays read as free.
QString requiredClassCell(const ModelValues& m, int day, int period, const ClassRef& k)
{
    // First index 1 is the long-term layer. The empty string returned outside the arrays becomes
    // course 0 in cellCourse.
    return m.gClassTimetable.inBounds({ 1, day, period, k.grade, k.cls })
        ? m.gClassTimetable(1, day, period, k.grade, k.cls)
        : QString();
}

QString dayLabel(const ModelValues& m, int day)
{
    return m.gDayLabels.inBounds({ 2, day }) ? m.gDayLabels(2, day) : QString();
}

QString courseName(const ModelValues& m, int course)
{
    return m.gCourseNames.inBounds({ course }) ? m.gCourseNames(course) : QString();
}

CheckRun nothingFound(const QString& text)
{
    CheckRun run;
    // Marked as built like a run with findings, so that an empty result differs from the default
    // run returned for an item not handled here.
    run.built = true;
    run.nothingFound = true;
    run.nothingFoundText = text;
    return run;
}

} // namespace

CheckRun blockedLessonsCheck(const QString& report)
{
    CheckRun run;
    run.built = true;
    run.headingSet = true;
    run.heading = checkListLine(CheckId::TeacherRequests);
    // The report text is handed over even when empty; the emptiness then decides between the
    // nothing-found text and the summary. No findings list is filled for this check.
    run.richTextSet = true;
    run.richText = report;
    if (run.richText.isEmpty()) {
        run.nothingFound = true;
        run.nothingFoundText = QStringLiteral("教师在指定位置要求不排的节次排了课的教师。");
    } else {
        run.summary = QStringLiteral("　　有教师在指定位置要求不排的节次排了课的教师。"
                                     "如果希望清除这现象，请在“排课调课”模块对有关班级进行调课。");
    }
    return run;
}

namespace {

CheckRun avoidedPeriods(const ModelValues& m, const std::vector<ClassRef>& classes)
{
    CheckRun run;
    run.built = true;
    // Period numbers are padded to the width of the largest one, so that the findings line up.
    const int width = int(NumberText(m.gPeriodsPerDay).size());
    for (int c = 0; c < m.gCourseCount; ++c) {
        const QString mask = m.gCoursePeriodMask.inBounds({ c }) ? m.gCoursePeriodMask(c) : QString();
        // A course without any "0" in its mask has no period to avoid, so the walk over all
        // classes and cells is spared.
        if (!mask.contains(u'0'))
            continue;
        const QString name = platform::Trim(courseName(m, c));
        for (const ClassRef& k : classes)
            for (int d = m.gFirstWeekday; d <= m.gLastWeekday; ++d)
                for (int p = 1; p <= m.gPeriodsPerDay; ++p) {
                    // Character p-1 of the mask stands for period p, and "0" means avoid: "1101"
                    // marks period 3 alone. The length test must come first because a mask may be
                    // shorter than the day; periods beyond its end count as unrestricted.
                    if (p > mask.size() || mask[p - 1] != u'0'
                        || cellCourse(requiredClassCell(m, d, p, k)) != c)
                        continue;
                    run.findings.push_back(classFinding(m, k.grade, k.cls,
                        QStringLiteral(" ") + dayLabel(m, d) + QStringLiteral("第")
                            + NumberBlankPadded(width, p) + QStringLiteral("节 ") + name
                            + QStringLiteral("(该课程要求该节尽量不排)")));
                }
    }
    if (run.findings.empty())
        return nothingFound(QStringLiteral("课程在指定位置尽量不排的节次排了课的班级。"));
    run.summary = QStringLiteral("　　有课程在尽量不排的节次排了课的班级。"
                                 "如果希望清除这现象，请在“排课调课”模块对有关班级进行调课。");
    return run;
}

// The trace of a pair over the periods of days first..last: "1" for a cell of the first course, "2" for
// one of the second, repeated characters removed.
QString pairTrace(const ModelValues& m, const ClassRef& k, int first, int last, int course1, int course2)
{
    QString trace;
    for (int d = first; d <= last; ++d)
        for (int p = 1; p <= m.gPeriodsPerDay; ++p) {
            const int course = cellCourse(requiredClassCell(m, d, p, k));
            if (course == course1)
                trace += u'1';
            // Not an else branch: a pair naming the same course twice gets both characters from
            // one cell.
            if (course == course2)
                trace += u'2';
        }
    // After this the trace is empty or holds one or two characters, so callers can go by its size:
    // "1121" shrinks to two characters, meaning that both courses occur.
    if (trace.size() >= 2)
        Module1::RemoveDuplicatePackedCodes(trace, 1);
    return trace;
}

// Checks 21 (rule type 7, days with one course of a pair) and 22 (type 8, days with both).
CheckRun pairRule(const ModelValues& m, const std::vector<ClassRef>& classes, int type)
{
    const bool sameDay = type == 7;
    const QString rule = sameDay ? QStringLiteral("两科尽量排在同天") : QStringLiteral("两科尽量不排同天");
    int pairs
        = m.gCourseRuleTable.inBounds({ type, 0 }) ? int(platform::Val(m.gCourseRuleTable(type, 0))) : 0;
    // A stored count beyond the pair array is cut to the array's upper bound, or to 0 when not
    // even pair 1 exists. The loop below reads the pairs unchecked and depends on this.
    if (pairs > 0 && !m.gCourseRulePairs.inBounds({ type, 2, pairs }))
        pairs = m.gCourseRulePairs.inBounds({ type, 2, 1 }) ? m.gCourseRulePairs.ubound(3) : 0;
    // No pairs set up gets a different text from pairs that every class satisfies.
    if (pairs <= 0)
        return nothingFound(QStringLiteral("在“全校条件”模块设置“") + rule + QStringLiteral("”的要求。"));

    CheckRun run;
    run.built = true;
    for (const ClassRef& k : classes)
        for (int pair = 1; pair <= pairs; ++pair) {
            const int course1 = m.gCourseRulePairs(type, 1, pair);
            const int course2 = m.gCourseRulePairs(type, 2, pair);
            // Both courses must occur somewhere in the class's week; otherwise a class that has
            // just one of them would be reported under type 7 on each day it is taught.
            if (pairTrace(m, k, m.gFirstWeekday, m.gLastWeekday, course1, course2).size() != 2)
                continue;
            for (int d = m.gFirstWeekday; d <= m.gLastWeekday; ++d) {
                const QString day = pairTrace(m, k, d, d, course1, course2);
                QString result;
                // Type 7 reports a day with exactly one of the two courses; a day with neither has
                // an empty trace and passes. A day trace of "1" names the first course as present
                // and the second as missing, "2" the reverse.
                if (sameDay && day.size() == 1) {
                    const bool firstPresent = day == u"1";
                    result = QStringLiteral("有") + courseName(m, firstPresent ? course1 : course2)
                        + QStringLiteral("无") + courseName(m, firstPresent ? course2 : course1);
                } else if (!sameDay && day.size() == 2) {
                    result = QStringLiteral("有") + courseName(m, course1) + QStringLiteral("和")
                        + courseName(m, course2);
                } else {
                    continue;
                }
                run.findings.push_back(classFinding(m, k.grade, k.cls, dayLabel(m, d) + result));
            }
        }
    if (run.findings.empty())
        return nothingFound(QStringLiteral("不符合“") + rule + QStringLiteral("”要求的班级。"));
    run.summary = QStringLiteral("　　有不符合“") + rule
        + QStringLiteral("”要求的班级。如果希望清除这现象，请在“排课调课”模块对有关班级进行调课。");
    return run;
}

} // namespace

Finding classFinding(const ModelValues& m, int grade, int cls, const QString& result)
{
    // Grade and class must lie within gClassNames, as the name is read without a check.
    return { NumberZeroPadded(2, grade) + NumberZeroPadded(2, cls), m.gClassNames(grade, cls), result };
}

int cellCourse(const QString& cell)
{
    // Val yields 0 for an empty cell, so free and out-of-range cells match no course with a
    // positive code.
    return int(platform::Val(cell.left(3)));
}

CheckRun runRequirementCheck(
    int item, const QString& classCodes, const ModelValues& model, const CheckWeek& week)
{
    // Items count from 0 and so are one below the check numbers. The blocked-lessons check ignores
    // classCodes, and any other item returns a default run that is not marked as built.
    switch (checkIdAt(item)) {
    case CheckId::TeacherRequests:
        return blockedLessonsCheck(blockedLessonsReport(week.lastWeekdayIn(model), week.periodsIn(model)));
    case CheckId::CourseAvoidances:
        return avoidedPeriods(model, classesOf(model, classCodes));
    case CheckId::SameDayPairs:
        return pairRule(model, classesOf(model, classCodes), 7);
    case CheckId::ApartDayPairs:
        return pairRule(model, classesOf(model, classCodes), 8);
    default:
        return {};
    }
}

} // namespace check
