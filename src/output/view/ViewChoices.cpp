#include "output/view/ViewChoices.h"

#include "core/Formatting.h"
#include "core/Model.h"

#include <set>

using namespace Module1;

namespace output {

void collectPeriods(const PrintWindowState& s, PrintViewState& v)
{
    const int morning = gMorningPeriods;
    const int afternoon = gMorningPeriods + gAfternoonPeriods;
    std::set<int> chosen;
    for (int p = 1; p <= gPeriodsPerDay; ++p) {
        const int half = p <= morning ? 0 : p <= afternoon ? 1 : 2;
        if (s.ChkQt || s.ChkWb[static_cast<std::size_t>(half)] || s.LstJc.isSelected(p - 1))
            chosen.insert(p);
    }
    v.mSelectedPeriods.clear();
    v.mMorningFirst = v.mMorningLast = v.mAfternoonFirst = v.mAfternoonLast = 0;
    v.mEveningFirst = v.mEveningLast = 0;
    v.mMorningCount = v.mAfternoonCount = v.mEveningCount = 0;
    for (int p : chosen) {
        v.mSelectedPeriods += NumberZeroPadded(2, p);
        int& first = p <= morning ? v.mMorningFirst : p <= afternoon ? v.mAfternoonFirst : v.mEveningFirst;
        int& last = p <= morning ? v.mMorningLast : p <= afternoon ? v.mAfternoonLast : v.mEveningLast;
        int& count = p <= morning ? v.mMorningCount : p <= afternoon ? v.mAfternoonCount : v.mEveningCount;
        if (first == 0)
            first = p;
        last = p;
        ++count;
    }
    v.mSelectedPeriodCount = static_cast<int>(chosen.size());
    v.mLastSelectedPeriod = chosen.empty() ? 0 : *chosen.rbegin();
    v.mHalfDayPeriodTotal = v.mMorningCount + v.mAfternoonCount + v.mEveningCount;
    v.mHalfDayCountsText
        = NumberText(v.mMorningCount) + NumberText(v.mAfternoonCount) + NumberText(v.mEveningCount);
}

void readCellChoices(const PrintWindowState& s, PrintViewState& v)
{
    v.mCellShowsClass = s.ChkBnfbj.value;
    v.mCellShowsCourse = s.ChkBnfkc.value;
    v.mCellShowsTeacher = s.ChkBnfjs.value;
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
    v.mConsecutiveDates = s.OptXqrq == 1 ? 1 : 0;
}

} // namespace output
