/*
 * Copies the window's cell, name-style and list options into the view state, which the dispatcher
 * and builders read instead of the controls.
 */
#include "output/view/ViewChoices.h"

namespace output {

void readCellChoices(const PrintWindowState& s, PrintViewState& v)
{
    v.mCellShowsClass = s.ChkBnfbj.value;
    v.mCellShowsCourse = s.ChkBnfkc.value;
    v.mCellShowsTeacher = s.ChkBnfjs.value;
    // Also used as a number: prepareTimetables adds it to the lines per cell.
    v.mCellShowsRoom = s.ChkBnfjshi.value;
    v.mCourseTeacherSameLine = s.ChkTh.value;
    v.mClassNameStyle = s.OptBjm;
    v.mCourseNameStyle = s.OptKcm;
    v.mTeacherNameStyle = s.OptJsm;
    v.mRoomNameStyle = s.OptJshim;
    v.mWeekdayNameStyle = s.OptXqm;
    v.mAppendTeacherList = s.ChkBwfjs.value;
    v.mAppendRoomList = s.ChkBwfjshi.value;
    v.mUnifiedLessonsOutside = s.ChkBwftyk.value;
    v.mAppendHeadOrCode = s.ChkFjsjshidm.value;
    // Any option but 1 gives 0, so a 2 leaves the date range unused.
    v.mConsecutiveDates = s.OptXqrq == 1 ? 1 : 0;
}

} // namespace output
