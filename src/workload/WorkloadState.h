#pragma once
// The workload window's own values: the chosen sets, each teacher's course heads, the table's counts,
// points and allowances, and the two score tables. The window owns one and fills it from its controls.
#include "workload/CourseHeads.h"
#include "workload/ScoreTables.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace workload {

struct WorkloadState {
    QString mClassCourseTeachers;
    QString mFilterTeacherCodes;
    QString mSelectedPeriods;
    QString mSelectedTeachers;
    int mSelectedTeacherCount = 0;
    QString mSelectedClasses;
    QString mSelectedGrades;
    int mSelectedGradeCount = 0;
    QString mSelectedCourses;
    int mAllCoursesCount = 0;
    int mListedTeacherCount = 0;
    QString mSelectedWeekdays;
    std::vector<int> mHeadTeacherClassCount; // by teacher code
    int mTeacherRowCount = 0;
    int mCourseHeadTeacherBound = 0;
    int mCurrentTeacher = 0;
    std::vector<int> mTeacherRow; // by teacher code
    std::vector<float> mTeacherAllowance; // by teacher code
    int mMaxCourseHeads = 0;
    std::vector<float> mPastedOtherPoints;
    int mAllowanceDecimals = 2;
    std::vector<std::vector<CourseHead>> mCourseHeads; // by teacher code
    int mAllowanceEntered = 0;
    float mTeacherPoints = 0;
    QString mPointsFormula;
    QString mAllowanceFormula;
    float mSchoolTotalPoints = 0;
    float mOutputFontSize = 9;
    // The score-file and results-file lines of the window at its last load, open or save: what the close
    // compares with to ask about changes.
    QStringList mSavedScoreLines;
    QStringList mSavedResultsLines;

    ScoreTables scores;
};

// The state as the window's load sets it for the open school: every teacher chosen, every grade with
// classes, the arrays sized for the teachers, the score tables laid out with their defaults, today's
// date beside them.
void InitialiseWorkloadState(WorkloadState& st, const QString& today);
// Counts teacher t under the choices into mCourseHeads and widens the table to his course-head count.
void CountTeacherInto(WorkloadState& st, int teacher, const CountChoices& choices);

} // namespace workload
