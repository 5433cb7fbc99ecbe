/*
 * Clears the per-view results, and records positions while builders append to the output text. The
 * section marks store the text's current length, so they must be called in step with the writing:
 * heading start, heading end, block starts, section end. Each later mark changes the section
 * opened last.
 */
#include "output/state/PrintViewState.h"

#include "core/Model.h"

namespace output {

// The merge list and its count are not touched here, nor are paper, fonts and selections.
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
    mRowTextStarts.clear();
    mTablesTooWide = 0;
    mTooWideChars = 0;
    mFittingBodyFontSize = 0;
    mTooBig = false;
    mFitNotes.clear();
    mPagedSections.clear();
    mPeriodParts.clear();
    mGradesPerStack = 0;
}

void PrintViewState::markHeadingStart()
{
    if (Module1::gOutputToExcel == 1)
        return;
    PagedSection section;
    // All three offsets start equal, so a section is empty until a later mark moves its end.
    section.headStart = section.headEnd = section.end = static_cast<int>(mOutputText.size());
    mPagedSections.push_back(section);
}

void PrintViewState::markHeadingEnd()
{
    // The end moves too: a heading from 120 to 200 leaves end at 200 until the section is closed.
    if (!mPagedSections.empty() && Module1::gOutputToExcel != 1)
        mPagedSections.back().headEnd = mPagedSections.back().end = static_cast<int>(mOutputText.size());
}

void PrintViewState::markBlockStart()
{
    if (!mPagedSections.empty() && Module1::gOutputToExcel != 1)
        mPagedSections.back().blockStarts.push_back(static_cast<int>(mOutputText.size()));
}

void PrintViewState::markSectionEnd()
{
    if (!mPagedSections.empty() && Module1::gOutputToExcel != 1)
        mPagedSections.back().end = static_cast<int>(mOutputText.size());
}

void PrintViewState::addMergeCell(int column, int row, int extraCells)
{
    // Slots below the vector's size are overwritten; it grows by one only when mMergeCount has
    // reached that size.
    if (mMergeCount >= static_cast<int>(mMergeCells.size()))
        mMergeCells.resize(static_cast<std::size_t>(mMergeCount) + 1);
    mMergeCells[static_cast<std::size_t>(mMergeCount)] = { column, row, extraCells };
    ++mMergeCount;
}

} // namespace output
