/*
 * Applies one course edit to a list of classes. For each class EditCourseInRows builds a new row
 * list and, where placed lessons no longer fit, the code of the course; a class whose list stays
 * equal is passed over. The new rows are tested without a message, then weekly loads and
 * joint-teaching records are moved, and CommitClassRows stores the rows. If that commit does not
 * go through, loads and joint records are put back and the loop ends, while classes committed
 * earlier stay changed.
 */
#include "setup/classdata/ClassCourseEdit.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"

namespace setup {

using namespace Module1;

namespace {

// Edits one row; true when the class's lessons of the course no longer match it.
bool editRow(CourseRowTexts& r, const CourseEditRequest& q)
{
    bool changed = false;
    if (q.editTeacher) {
        // The old code is compared before the next line overwrites the cell; the other way round
        // no change would be seen.
        changed = changed || CellCode(r.teacher) != q.teacher;
        r.teacher = TeacherCellText(q.teacher);
    }
    if (q.editPeriods) {
        // Without separately kept make-up periods the edit falls on the weekly total, even when
        // the make-up count was asked for.
        const bool makeUp = q.makeUpPeriods && gMakeUpSeparate == 1;
        const int old = CellWhole(makeUp ? r.makeUp : r.total);
        int item = old;
        switch (q.operation) {
        case CourseEditRequest::Operation::SetTo:
            item = q.value;
            break;
        case CourseEditRequest::Operation::Raise:
            item = old + q.value;
            break;
        case CourseEditRequest::Operation::Lower:
            item = std::max(old - q.value, 0);
            break;
        }
        if (makeUp) {
            // A positive make-up count that changes either way marks the course; going from 0 to 2
            // does not.
            changed = changed || (old > 0 && item != old);
            r.makeUp = item > 0 ? NumberText(item) : QString();
        } else {
            // Raising the total from 4 to 5 leaves the placed lessons valid, while lowering it
            // from 5 to 4 means one too many may be placed, so just a decrease counts.
            changed = changed || item < old;
            r.total = item > 0 ? NumberText(item) : QString();
        }
    }
    if (q.editRoom && gRoomCount > 0) {
        changed = changed || CellCode(r.room) != q.room;
        r.room = RoomCellText(q.room);
    }
    return changed;
}

} // namespace

CourseRows EditCourseInRows(const CourseRows& rows, const CourseEditRequest& request, QString& changedCodes)
{
    CourseRows edited;
    bool found = false;
    bool changed = false;
    for (CourseRowTexts r : rows) {
        if (CellCode(r.course) == request.course) {
            found = true;
            // editRow stands first in the condition so that it also runs for a second row of the
            // course, when changed is already true.
            changed = editRow(r, request) || changed;
            if (CellWhole(r.total) <= 0) {
                changed = true; // the row leaves the class, as a deleted row does
                continue;
            }
        }
        edited.push_back(r);
    }
    if (!found) {
        // The result of editRow is dropped here: a course the class did not take has no lessons to
        // remove.
        CourseRowTexts added;
        added.course = CourseCellText(request.course);
        editRow(added, request);
        if (CellWhole(added.total) > 0)
            edited.push_back(added);
    }
    if (changed)
        changedCodes += NumberZeroPadded(3, request.course);
    return edited;
}

CourseEditOutcome ApplyCourseEdit(
    const CourseEditRequest& request, const PeriodTriple& weekPeriods, const CommitHooks& hooks)
{
    CourseEditOutcome outcome;
    // The lower limit of 1 keeps course 0, the empty lesson, editable when there are no courses.
    if (request.course < 0 || request.course >= std::max(gCourseCount, 1)) {
        ShowInfo(QStringLiteral("　　请先在“课程”框选择需要编辑的课程！"));
        outcome.refused = true;
        return outcome;
    }
    if (request.course == 0 && request.editTeacher && request.teacher >= 1) {
        ShowInfo(QStringLiteral("“空课”就是没有课，不能安排教师！"));
        outcome.refused = true;
        return outcome;
    }
    if (request.classes.empty()) {
        ShowInfo(QStringLiteral("　　没有选择班级，没有修改任何数据。"));
        outcome.refused = true;
        return outcome;
    }

    for (const auto& [g, l] : request.classes) {
        const CourseRows before = RowsOfClass(g, l);
        CommitRequest commit;
        commit.grade = g;
        commit.cls = l;
        commit.rows = EditCourseInRows(before, request, commit.changedCourseCodes);
        if (commit.rows == before)
            continue;
        commit.scheduleOrder = gClassScheduleOrder(g, l) == 2 ? 2 : 1;
        commit.weekPeriods = weekPeriods;
        bool makeUpAboveTotal = false;
        for (const CourseRowTexts& r : commit.rows)
            makeUpAboveTotal
                = makeUpAboveTotal || (gMakeUpSeparate == 1 && CellWhole(r.makeUp) > CellWhole(r.total));
        // RefusalOfRows shows nothing, so a failing class is just noted by name and the loop goes
        // on; CommitClassRows would open a message box for each.
        if (makeUpAboveTotal
            || RefusalOfRows(commit, ComputePeriodStatistics(g, l, commit.rows, weekPeriods)).refused()) {
            outcome.classesKept << platform::Trim(gClassNames(g, l));
            continue;
        }
        // The loads move with the rows: the class's rows before leave them, its rows after give them.
        for (const CourseRowTexts& r : before)
            ChargeRowLoads(r, -1);
        for (const CourseRowTexts& r : commit.rows)
            ChargeRowLoads(r, +1);
        // Both copies must be taken before DeleteJointRecordsOf, because a stopped commit restores
        // them.
        const int recordsBefore = gJointTeachingCount;
        const IntArray2 jointBefore = gJointTeaching;
        // A removed row takes its joint-teaching record with it.
        bool stillTaken = false;
        for (const CourseRowTexts& r : commit.rows)
            stillTaken = stillTaken || CellCode(r.course) == request.course;
        if (!stillTaken)
            DeleteJointRecordsOf(g, l, request.course);
        if (!CommitClassRows(commit, hooks).committed()) {
            for (const CourseRowTexts& r : commit.rows)
                ChargeRowLoads(r, -1);
            for (const CourseRowTexts& r : before)
                ChargeRowLoads(r, +1);
            gJointTeachingCount = recordsBefore;
            gJointTeaching = jointBefore;
            outcome.stopped = true;
            return outcome;
        }
        ++outcome.classesChanged;
    }
    return outcome;
}

} // namespace setup
