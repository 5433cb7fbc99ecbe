/*
 * Resets the window's state from the open school's globals, then takes in one teacher's count at a
 * time.
 */
#include "workload/WorkloadState.h"

#include "core/Model.h"
#include "platform/VbString.h"

#include <algorithm>

using namespace Module1;

namespace workload {

void InitialiseWorkloadState(WorkloadState& st, const QString& today)
{
    st = WorkloadState {};
    // Teacher codes index these arrays directly: with bound 50 and count 40 they get 52 entries,
    // codes 0 to 51.
    const size_t teachers = size_t(std::max(gTeacherArrayBound, gTeacherCount) + 2);
    st.mTeacherRow.assign(teachers, 0);
    st.mHeadTeacherClassCount.assign(teachers, 0);
    st.mTeacherAllowance.assign(teachers, 0.0f);
    st.mCourseHeads.assign(teachers, {});
    st.mCourseHeadTeacherBound = gTeacherCount;
    // A first grade below 1 ends the loop at once, before it can index the class counts.
    for (int g = gFirstGrade; g <= gLastGrade && g >= 1; ++g)
        if (gClassesPerGrade[g] > 0)
            st.mSelectedGrades += platform::Code(g, 2);
    for (int t = 1; t <= gTeacherCount; ++t)
        st.mSelectedTeachers += platform::Code(t, 3);
    st.mSelectedTeacherCount = gTeacherCount;
    st.mSelectedGradeCount = gGradeCount;
    LayOutScoreTables(st.scores);
    st.scores.date = today;
}

void CountTeacherInto(WorkloadState& st, int teacher, const CountChoices& choices)
{
    if (teacher < 0)
        return;
    // Grow before taking the reference below, since a resize can move the elements.
    if (size_t(teacher) >= st.mCourseHeads.size())
        st.mCourseHeads.resize(size_t(teacher) + 1);
    st.mCurrentTeacher = teacher;
    auto& heads = st.mCourseHeads[size_t(teacher)];
    heads = CountTeacher(teacher, choices);
    // The maximum only grows: a recount from 5 heads to 3 leaves it at 5.
    st.mMaxCourseHeads = std::max(st.mMaxCourseHeads, int(heads.size()));
}

} // namespace workload
