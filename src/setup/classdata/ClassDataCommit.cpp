/*
 * Stores the course rows of one class and brings the timetable, joint-teaching records and
 * completeness flags into line with them. CommitClassRows runs the steps in a fixed order:
 * statistics, refusing checks, advice on course pairs, removal of changed lessons from the
 * timetable file, then the rows themselves. The checks and the saving of an open scheduling window
 * come before the rows are stored, since either can end the commit. The steps share the global
 * model tables, which are indexed by grade and class, so their bounds are tested or widened before
 * use.
 */
#include "setup/classdata/ClassDataCommit.h"

#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/PartialReads.h"
#include "core/TimetableFile.h"
#include "platform/VbString.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"

#include <QFileInfo>

namespace setup {

using namespace Module1;

namespace {

QString className(int g, int l)
{
    return gClassNames(g, l);
}

// Step 5b: two courses that should not share a day, whose periods together exceed the days of the week.
void informAboutPairRule(const CourseRows& rows)
{
    // A rule table without row 8 counts as having no pairs.
    const int pairs = gCourseRuleTable.ubound(1) >= 8 ? platform::ValInt(gCourseRuleTable(8, 0)) : 0;
    if (pairs <= 0)
        return;
    const auto periodsOf = [&rows](int course) {
        for (const CourseRowTexts& r : rows)
            if (CellCode(r.course) == course)
                return CellWhole(r.total);
        return 0;
    };
    // The stored pair count is text from another table, so the loop is also held to the size of
    // the pair array.
    for (int i = 1; i <= pairs && i <= gCourseRulePairs.ubound(3); ++i) {
        const int first = gCourseRulePairs(8, 1, i);
        const int second = gCourseRulePairs(8, 2, i);
        int sum = periodsOf(first);
        if (sum == 0)
            continue;
        sum += periodsOf(second);
        // With 5 days a week, 3 + 2 periods can still fall on different days, but 3 + 3 = 6
        // cannot. The user is only informed; the commit goes on.
        if (sum <= gDaysPerWeek)
            continue;
        const QString name1 = platform::Trim(gCourseNames[first]);
        const QString name2 = platform::Trim(gCourseNames[second]);
        QString text = QStringLiteral("　　“班级排课数据”模块的“课程”页的“两科尽量不排同天”");
        if (pairs > 1)
            text += QStringLiteral("的第") + NumberText(i) + QStringLiteral("组数据");
        text += QStringLiteral("要求") + name1 + QStringLiteral("和") + name2
            + QStringLiteral("尽量不排在同一天，但是，本班安排的") + name1 + QStringLiteral("和") + name2
            + QStringLiteral("的每周节数之和为") + NumberText(sum) + QStringLiteral("，大于每周天数")
            + NumberText(gDaysPerWeek) + QStringLiteral("，所以，无法满足该要求！");
        ShowInfo(text);
    }
}

bool cellHoldsLesson(const QString& cell)
{
    // Unified lessons do not count, so a class whose timetable has nothing else is treated as
    // having no lessons.
    const ClassCell c = ParseClassCell(cell);
    return !c.isFree() && !c.isUnified();
}

// Step 6 for a class with lessons: the lessons of the changed courses leave the timetables.
int removeChangedLessons(int g, int l, const QString& changedCodes)
{
    int removed = 0;
    int lockedAnswer = -1; // asked once per commit: 1 remove, 0 keep
    // The packed codes are read three characters at a time: "007012" gives course 7, then course
    // 12. An incomplete group at the end is ignored.
    for (int k = 0; k + 3 <= changedCodes.size(); k += 3) {
        const int code = platform::ValInt(changedCodes.mid(k, 3));
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d) {
            for (int p = 1; p <= gPeriodsPerDay; ++p) {
                const ClassCell c = ParseClassCell(gClassTimetable(1, d, p, g, l));
                if (c.isFree() || c.isUnified() || c.course != code)
                    continue;
                if (c.isLocked()) {
                    // The question comes up at the first locked lesson, and its answer holds for
                    // the remaining days, periods and courses of this call. After a no, unlocked
                    // lessons of the changed courses are still removed.
                    if (lockedAnswer < 0) {
                        lockedAnswer
                            = AskYesNo(QStringLiteral("　　系统需要在该班课表里删除这次改动所涉及到的课程，如"
                                                      "果这次改动所涉及到的课程是被锁定的，"
                                                      "仍然删除吗？"))
                            ? 1
                            : 0;
                    }
                    if (lockedAnswer == 0)
                        continue;
                }
                RemoveClassLesson(d, p, g, l);
                ++removed;
            }
        }
    }
    return removed;
}

} // namespace

bool ClassHasLessons(int grade, int cls)
{
    // The timetable array may not reach this class; then there is nothing to find, and reading the
    // cells would go out of bounds.
    if (!gClassTimetable.inBounds({ 1, 0, 0, grade, cls }))
        return false;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            if (cellHoldsLesson(gClassTimetable(1, d, p, grade, cls)))
                return true;
    return false;
}

void RemoveClassLesson(int day, int period, int grade, int cls)
{
    gTimetableLayer = 1;
    int course = 0, teacher = 0, room = 0;
    QString kind;
    // Course, teacher and room are decoded before the cells are cleared, because the store needs
    // them to find the lesson in the other timetables.
    DecodeClassCell(grade, cls, day, period, course, teacher, room, kind);
    if (!kind.isEmpty()) {
        // The store takes the lesson out of the teacher, joint-teacher and room timetables of layer 1 and
        // repeats it on layer 2, deriving the blocks there again.
        schedule::SchedulingSession session;
        schedule::NullTimetableView view;
        schedule::TimetableStore store(session, view);
        gClassTimetable(1, day, period, grade, cls).clear();
        gClassTimetable(2, day, period, grade, cls).clear();
        store.Qrbjshibyjk(teacher, day, period, course, room, grade, cls, 1);
    }
    // Cleared once more after the store has worked on both layers, so the period ends up empty
    // whatever was derived there. This also covers a cell that decoded to an empty kind and
    // skipped the store.
    gClassTimetable(1, day, period, grade, cls).clear();
    gClassTimetable(2, day, period, grade, cls).clear();
    if (gClassScheduled.inBounds({ grade, cls }))
        gClassScheduled(grade, cls) = 0;
}

void RecountClassesWithData()
{
    // Counted from zero instead of adjusted by one, so committing the same class twice does not
    // count it twice.
    gClassesWithDataCount = 0;
    for (const auto& [g, l] : ClassesInOrder())
        if (gClassDataFinished.inBounds({ g, l }) && gClassDataFinished(g, l) == 1)
            ++gClassesWithDataCount;
    UpdateNoClassDataComplete();
}

// Tests the rows without showing or changing anything, which lets ApplyCourseEdit try them
// quietly. The checks run in a fixed order and the first one that fails supplies the text, so
// later problems appear after the earlier ones are corrected.
RowsRefusal RefusalOfRows(const CommitRequest& request, const PeriodStatistics& statistics)
{
    const CourseRows& rows = request.rows;
    // The empty lesson means the students have left: it has no teacher.
    for (const CourseRowTexts& r : rows) {
        // The course cell starts with a three-digit code, so mid(3) leaves the name: "000空课"
        // becomes "空课".
        if (platform::Trim(r.course.mid(3)) == QStringLiteral("空课") && !r.teacher.isEmpty()) {
            QString name = className(request.grade, request.cls);
            const int pad = gPrintClassNameWidth - int(name.size());
            return { QStringLiteral("　　空课是没有课，学生离校，")
                    + platform::Repeat(platform::kFullBlank, pad) + name
                    + QStringLiteral("的空课有教师，必须修改！一般把空课设置为统一课。"),
                false };
        }
    }
    // Rows without a teacher are passed over, since two empty cells would otherwise compare as
    // equal.
    for (const CourseRowTexts& r : rows)
        if (!r.teacher.isEmpty() && r.joint == r.teacher)
            return { r.course + QStringLiteral("的合教教师和任课教师相同，都是") + r.teacher
                    + QStringLiteral("！请修改。"),
                true };
    for (const CourseRowTexts& r : rows)
        if (CellValue(r.total) == 0)
            return { QStringLiteral("请删除节数为0的课程！"), false };
    // Below zero means the rows hold more periods than the class needs, for example 41 for 40
    // gives -1. Too few periods are not refused here.
    if (gInterfaceLevel == 0 && statistics.unassigned[0] < 0)
        return { QStringLiteral("　　下方的“节数统计表”中的“未安排节数”为负数了，这表示您设置的该班级的所有课"
                                "程的总节数超过了所需要设置的"
                                "节数。必须减少，使“未安排节数”为0。"),
            false };
    return {};
}

bool CheckRowsBeforeCommit(const CommitRequest& request, const PeriodStatistics& statistics)
{
    const RowsRefusal refusal = RefusalOfRows(request, statistics);
    if (!refusal.refused())
        return true;
    if (refusal.error)
        ShowError(refusal.text);
    else
        ShowInfo(refusal.text);
    return false;
}

CommitResult CommitClassRows(const CommitRequest& request, const CommitHooks& hooks)
{
    CommitResult result;
    const int g = request.grade;
    const int l = request.cls;
    const CourseRows& rows = request.rows;
    result.statistics = ComputePeriodStatistics(g, l, rows, request.weekPeriods);

    // Widens the flags to cover the current grades and classes while keeping their values, because
    // the writes to gClassScheduled(g, l) further down do not test bounds. At least one class per
    // grade keeps the range valid.
    gClassScheduled.redimPreserve({ { gFirstGrade, gLastGrade }, { 1, std::max(gMaxClassesPerGrade, 1) } });

    // The result still has its initial status Refused, and the statistics are already filled in
    // for the caller.
    if (!CheckRowsBeforeCommit(request, result.statistics))
        return result;
    informAboutPairRule(rows);

    // The timetable step.
    const bool skipTimetable
        = !gGrownGradeList.isEmpty() || gUpgradeInProgress != 0 || request.orderChangedByToolbar;
    // The step is also passed over when there is no timetable file, as there are then no stored
    // lessons to take out.
    if (!skipTimetable && QFileInfo::exists(gTimetablePath)) {
        // An open scheduling window may hold changes the file has not seen yet.
        if (hooks.saveSchedulingWindow && !hooks.saveSchedulingWindow())
            return result;
        // Loaded after the window has saved; loading earlier would miss its latest changes, and
        // the write below would then overwrite them.
        LoadTimetableFile(gTimetablePath);
        if (ClassHasLessons(g, l)) {
            if (hooks.showScheduledClassTip)
                hooks.showScheduledClassTip(QStringLiteral("　　") + platform::TrimRight(gClassNames(g, l))
                    + QStringLiteral("班的课表已排好或已排了一部分，现在您对该班的排课数据进行了改动，系统自"
                                     "动在该班课表里删除这次改动所"
                                     "涉及到的课程，该班级课表变成“未排”。您需要按“下步”，进入“排课调课”，在“"
                                     "班级”框选择该班级，按"
                                     "“机排”，继续编排该班课表，排满因删除而出现的空位。注意：为了安全起见，"
                                     "每次只修改一个班的排课数据，"
                                     "重排这个班课表后，再修改下一个班的数据。"));
            result.lessonsRemoved = removeChangedLessons(g, l, request.changedCourseCodes);
            gClassScheduled(g, l) = 0;
            gTimetableWritePath = gTimetablePath;
            // A commit is no save the user chose: after a partial read the timetable file is not written.
            if (MaySaveSchoolFile(SchoolFile::Timetable, SaveRequest::Unasked)) {
                SaveTimetableFile();
                result.timetableRewritten = true;
            }
            // Closed after the write, so that the window finds the new timetable when it next
            // opens. It is closed even when the file was not written.
            if (hooks.closeSchedulingWindow)
                hooks.closeSchedulingWindow();
        }
    }
    // Whatever path the step took, the edited class is no longer taken as scheduled, so its rows are stored.
    gClassScheduled(g, l) = 0;

    // Storing the rows.
    const int n = int(rows.size());
    // Only the row dimension grows; the grade and class bounds are passed on as they are. A
    // shorter list leaves old rows behind n, and gClassCourseCount marks where the valid ones end.
    if (n > gClassCourseData.ubound(1))
        gClassCourseData.redimPreserve(
            { { 1, n }, { 1, 5 }, { gClassCourseData.lbound(3), gClassCourseData.ubound(3) },
                { gClassCourseData.lbound(4), gClassCourseData.ubound(4) } });
    gClassCourseCount(g, l) = n;
    // This maximum and the two for weekly and make-up lessons below only rise here; a smaller
    // value does not lower them.
    gMaxClassCourseCount = std::max(gMaxClassCourseCount, n);
    for (int i = 1; i <= n; ++i) {
        const CourseRowTexts& r = rows[std::size_t(i - 1)];
        const int course = CellCode(r.course);
        const int teacher = CellCode(r.teacher);
        const int weekly = CellWhole(r.total);
        gClassCourseData(i, 1, g, l) = course;
        gClassCourseData(i, 3, g, l) = weekly;
        gMaxCourseWeeklyLessons = std::max(gMaxCourseWeeklyLessons, weekly);
        gClassCourseData(i, 2, g, l) = teacher;
        // Each entry has five digits, the course and then the grade: course 7 in grade 12 adds
        // "00712".
        if (teacher >= 0 && teacher <= gTeacherCourseGrades.ubound())
            gTeacherCourseGrades[teacher] += NumberZeroPadded(3, course) + NumberZeroPadded(2, g);

        // Looked up afresh for each row, because adding or deleting a record for an earlier row
        // may change the numbering. 0 means the course has no record yet.
        const int record = JointRecordOf(g, l, course);
        if (!r.joint.isEmpty()) {
            int at = record;
            if (at == 0) {
                // The count is raised first, so that the array grows by exactly the column the new
                // record is written to.
                at = ++gJointTeachingCount;
                gJointTeaching.redimPreserve({ { 1, 4 }, { 1, gJointTeachingCount } });
            }
            const int joint = CellCode(r.joint);
            gJointTeaching(1, at) = g;
            gJointTeaching(2, at) = l;
            gJointTeaching(3, at) = course;
            gJointTeaching(4, at) = joint;
            if (joint >= 1 && joint <= gTeacherCourseGrades.ubound())
                gTeacherCourseGrades[joint] += NumberZeroPadded(3, course) + NumberZeroPadded(2, g);
        } else if (record > 0) {
            // An emptied joint-teacher cell ends the joint teaching, so its record goes too.
            DeleteJointRecord(record);
        }

        int makeUp = 0;
        if (gMakeUpSeparate > 0 && !r.makeUp.isEmpty()) {
            makeUp = CellWhole(r.makeUp);
            gMaxCourseMakeUpLessons = std::max(gMaxCourseMakeUpLessons, makeUp);
        }
        // Stored as 0 when make-up periods are not kept apart or the cell is empty, which
        // overwrites a value left by an earlier commit.
        gClassCourseData(i, 4, g, l) = makeUp;
        gClassCourseData(i, 5, g, l) = gRoomCount > 0 && !r.room.isEmpty() ? CellCode(r.room) : 0;
    }

    result.complete = result.statistics.complete();
    gClassDataFinished(g, l) = result.complete ? 1 : 0;
    // An incomplete class is stored as well, but its scheduling order stays as it was until the
    // rows are complete.
    if (result.complete)
        gClassScheduleOrder(g, l) = request.scheduleOrder == 2 ? 2 : 1;
    // Must follow the setting of gClassDataFinished, which the recount reads.
    RecountClassesWithData();
    // Set last, so every earlier return reports Refused, including the one after a failed save of
    // the scheduling window.
    result.status = CommitStatus::Committed;
    return result;
}

} // namespace setup
