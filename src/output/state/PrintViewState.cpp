#include "output/state/PrintViewState.h"

namespace output {

void PrintViewState::ResetForView()
{
    mOutputText.clear();
    mAutoTitle.clear();
    mPreviewFromFile = false;
    mSelectedGradeCount = 0;
    mClassTableCount = 0;
    mFindStepCount = 0;
    mFindMatchCount = 0;
    mReplaceCount = 0;
    mTablesDone = 0;
    mTableWidthChars = 0;
    mDragonBoatMarked = 0;
    mMidAutumnMarked = 0;
    mCalendarYearTurned = 0;
    mUnifiedLessonRows = 0;
}

void PrintViewState::addMergeCell(int column, int row, int extraCells)
{
    if (mMergeCount >= static_cast<int>(mMergeCells.size()))
        mMergeCells.resize(static_cast<std::size_t>(mMergeCount) + 1);
    mMergeCells[static_cast<std::size_t>(mMergeCount)] = { column, row, extraCells };
    ++mMergeCount;
}

} // namespace output
