// The lesson-count checks: the make-up lessons and the lessons of the week that each scheduled class
// timetable holds per course, against the class data.
#include "schedule/Checks.h"
#include "schedule/ChecksSupport.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"

#include <algorithm>
#include <array>

namespace schedule {

using namespace Module1;

namespace {

constexpr int kCourseCodes = 1000; // a cell's course has 3 digits

using CourseCounts = std::array<int, kCourseCodes>;

// A class outside the bounds of gClassScheduled counts as unscheduled, so both checks pass over it
// instead of reading past the array.
bool isScheduled(int grade, int cls)
{
    return gClassScheduled.inBounds({ grade, cls }) && gClassScheduled(grade, cls) == 1;
}

// There is no lower weekday test because countCourses starts at gFirstWeekday. With a last regular
// weekday of 5 and regular periods 1 to 7, day 6 period 2 and day 3 period 8 both lie outside.
bool insideRegularRange(int day, int period)
{
    return day <= gRegularLastWeekday && period >= gRegularFirstPeriod && period <= gRegularLastPeriod;
}

// Lessons per course of the class's long-term cells, days gFirstWeekday..lastWeekday and periods
// 1..periods (only those outside the regular range for the make-up lessons). A free cell counts for
// course 0; unified lessons never count.
CourseCounts countCourses(int grade, int cls, int lastWeekday, int periods, bool makeUpOnly)
{
    // The braces set every count to zero, so a course without a lesson in the week reads as 0.
    CourseCounts counts {};
    for (int day = gFirstWeekday; day <= lastWeekday; ++day) {
        for (int period = 1; period <= periods; ++period) {
            const QString& cell = checks::longTermCell(grade, cls, day, period);
            // Kinds from 5 up are unified lessons. A free cell has kind 0 and therefore passes
            // this test.
            if ((!makeUpOnly || !insideRegularRange(day, period)) && checks::cellKind(cell) < 5)
                ++counts[std::size_t(checks::cellCourse(cell))];
        }
    }
    return counts;
}

// The course code comes from the class data, not from a cell, so it may lie outside the array;
// such a code counts as 0 lessons.
int countOf(const CourseCounts& counts, int course)
{
    return course >= 0 && course < kCourseCodes ? counts[std::size_t(course)] : 0;
}

// The result bounds k in both checks: it never exceeds the first dimension of gClassCourseData,
// and 0 makes the loop skip the class.
int entriesOf(int grade, int cls)
{
    if (!gClassCourseCount.inBounds({ grade, cls }) || gClassCourseData.empty())
        return 0;
    return std::min(gClassCourseCount(grade, cls), gClassCourseData.ubound(1));
}

struct Finding {
    int grade = 0;
    int cls = 0;
    int course = 0;
    int required = 0;
    int counted = 0;
    // Compares all five fields, which is how CheckWeeklyLessonCounts recognises a repeated
    // finding.
    friend bool operator==(const Finding&, const Finding&) = default;
};

} // namespace

void CheckMakeUpLessonCounts(const SchedulingSession& session)
{
    if (gMakeUpSeparate < 1)
        return;
    // The whole week, whatever the window narrowed gLastWeekday and gPeriodsPerDay to; they stay as they are.
    const int lastWeekday = checks::wholeWeekLastWeekday(session);
    const int periods = checks::wholeDayPeriods(session);
    bool wrong = false;
    for (const int grade : checks::gradesWithClasses()) {
        // One wrong class is enough for the single message, so no further class is examined once
        // the flag is set.
        for (int cls = 1; cls <= checks::classesOf(grade) && !wrong; ++cls) {
            if (!isScheduled(grade, cls))
                continue;
            const CourseCounts counts = countCourses(grade, cls, lastWeekday, periods, true);
            for (int k = 1; k <= entriesOf(grade, cls); ++k) {
                const int makeUp = gClassCourseData(k, 4, grade, cls);
                const int counted = countOf(counts, gClassCourseData(k, 1, grade, cls));
                // Without make-up lessons set, one counted lesson is already wrong; otherwise the
                // number must match exactly, so 2 set with 1 or 3 counted is wrong.
                if ((makeUp < 1 && counted > 0) || (makeUp >= 1 && counted != makeUp))
                    wrong = true;
            }
        }
    }
    if (wrong)
        ShowInfo(QStringLiteral("　　有些班级的某课程补课节数不合要求，请在“排课调课”界面按“检查”按钮，“检查"
                                "项目”框选择“(23)某课程补课节数"
                                "不合要求的班级”，按“检查”按钮，然后在“排课调课”界面把这些班级课表删除，重排"
                                "，再检查，如果还有，再重排，"
                                "直至符合要求。"));
}

void CheckWeeklyLessonCounts(CheckReport& report)
{
    // Unlike the make-up check, this one follows the current gLastWeekday and gPeriodsPerDay, so a
    // narrowed week is counted as narrowed.
    const int lastWeekday = checks::boundedLastWeekday(gLastWeekday);
    const int periods = checks::boundedPeriods(gPeriodsPerDay);
    std::vector<Finding> findings;
    for (const int grade : checks::gradesWithClasses()) {
        for (int cls = 1; cls <= checks::classesOf(grade); ++cls) {
            if (!isScheduled(grade, cls))
                continue;
            const CourseCounts counts = countCourses(grade, cls, lastWeekday, periods, false);
            for (int k = 1; k <= entriesOf(grade, cls); ++k) {
                const int course = gClassCourseData(k, 1, grade, cls);
                const Finding f { grade, cls, course, gClassCourseData(k, 3, grade, cls),
                    countOf(counts, course) };
                // Two equal entries of a course, say 5 required and 4 counted, give one finding;
                // entries that require different numbers are each kept.
                if (f.counted != f.required
                    && std::find(findings.begin(), findings.end(), f) == findings.end())
                    findings.push_back(f);
            }
        }
    }

    QStringList summary;
    for (const Finding& f : findings) {
        // The result line uses the stored, padded class name, while the summary takes the trimmed
        // one.
        report.addResult(checks::classCode(f.grade, f.cls) + checks::storedClassName(f.grade, f.cls)
            + checks::courseName(f.course) + QStringLiteral("需排") + NumberText(f.required)
            + QStringLiteral("节，实排") + NumberText(f.counted) + QStringLiteral("节"));
        summary << checks::className(f.grade, f.cls) + checks::courseName(f.course);
    }
    // The report already has its results here; only the message and the selection depend on the
    // operation mode.
    if (findings.empty() || (gOperationMode != u"检查教师" && gOperationMode != u"查班"))
        return;
    report.selectWeeklyCountsCheck();
    ShowInfo(QStringLiteral("　　以下班级课表的课程每周节数和“班级排课数据”中的设置不一致：")
        + checks::kLineEnd + QStringLiteral("　　") + summary.join(QStringLiteral("、"))
        + QStringLiteral("。") + checks::kLineEnd
        + QStringLiteral(
            "　　请在“排课调课”界面按“检查”按钮，选择“(26)课表中各科节数和班级数据的设置不一致的班级”，按"
            "“检查”按钮，然后在“排课调课”界面把这些班级课表删除，重排，再检查，如果还有，再重排，直至符合"
            "要求。"));
}

} // namespace schedule
