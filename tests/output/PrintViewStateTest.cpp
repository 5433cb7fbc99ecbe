/*
 * Checks the values a print view works with: which of them a reset clears, how the options in the
 * window's controls reach the state and the view, and how the text comparison used for expected
 * output reports a difference. The option tests drive a recording window bound to a state and a
 * view, then look at both and at the logged calls. The last test checks the sample school itself,
 * whose class, teacher and room timetables must agree with each other.
 */
#include "output/state/PrintViewState.h"
#include "output/state/PrintOptions.h"

#include "core/Model.h"
#include "output/state/PrintFormatSettings.h"
#include "schedule/TimetableRebuild.h"
#include "support/GoldenText.h"
#include "support/PrintSchool.h"
#include "support/RecordingPrintWindow.h"
#include "support/TestEnv.h"

using namespace output;

namespace {

// Every member that the reset must leave as it was, set to a value other than its start value.
void setEverythingElse(PrintViewState& v)
{
    // The checks after the reset repeat these numbers, so a value changed here has to be changed
    // there too. A member left at its start value would prove nothing, as clearing it would go
    // unnoticed.
    v.mLineEnd = QStringLiteral("x");
    v.mViewOperationMode = QStringLiteral("打印");
    v.mViewCancelled = 1;
    v.mTitleIndent = 3;
    v.mTitleRowText = QStringLiteral("行");
    v.mBodyFontSize = 12;
    v.mPaperWidthChars = 40;
    v.mPaperHeightLines = 66;
    v.mTablesPerRow = 2;
    v.mRowsPerPage = 3;
    v.mRowsOfTables = 4;
    v.mTableHeightLines = 20;
    v.mColumnWidthChars = 3;
    v.mCellLines = 2;
    v.mTableRowCount = 17;
    v.mExcelColumn = 5;
    v.mSelectedTeacherRoomCount = 6;
    v.mLeftMargin = 7;
    v.mSelectedClasses = QStringLiteral("0701");
    v.mSelectedPeriods = QStringLiteral("0102");
    v.mSelectedPeriodCount = 2;
    v.mSelectedCourseCount = 3;
    v.mFootnoteLineCount = 2;
    // Raises mMergeCount to 1, which the reset must not take back.
    v.addMergeCell(1, 2, 3);
    v.mFindText = QStringLiteral("数学");
}

} // namespace

TEST(PrintViewState, ResetForViewTouchesOnlyThePerViewValues)
{
    PrintViewState v;
    setEverythingElse(v);
    // Old results of an earlier view. All are set to something other than empty or 0, so the
    // checks after the reset can fail if one is forgotten.
    v.mOutputText = QStringLiteral("旧表");
    v.mAutoTitle = QStringLiteral("旧标题");
    v.mSelectedGradeCount = 2;
    v.mClassTableCount = 4;
    v.mFindStepCount = v.mFindMatchCount = v.mReplaceCount = 5;
    v.mTablesDone = 3;
    v.mTableWidthChars = 30;
    v.mDragonBoatMarked = v.mMidAutumnMarked = v.mCalendarYearTurned = 1;
    v.mUnifiedLessonRows = 2;

    v.ResetForView();

    EXPECT_TRUE(v.mOutputText.isEmpty());
    EXPECT_TRUE(v.mAutoTitle.isEmpty());
    for (int value : { v.mSelectedGradeCount, v.mClassTableCount, v.mFindStepCount, v.mFindMatchCount,
             v.mReplaceCount, v.mTablesDone, v.mTableWidthChars, v.mDragonBoatMarked, v.mMidAutumnMarked,
             v.mCalendarYearTurned, v.mUnifiedLessonRows })
        EXPECT_EQ(value, 0);

    // A second object filled the same way but not reset supplies the expected strings; the numbers
    // are compared directly.
    PrintViewState untouched;
    setEverythingElse(untouched);
    EXPECT_EQ(v.mLineEnd, untouched.mLineEnd);
    EXPECT_EQ(v.mViewOperationMode, untouched.mViewOperationMode);
    EXPECT_EQ(v.mViewCancelled, 1) << "the toolbar clears it, not the reset";
    EXPECT_EQ(v.mTitleIndent, 3);
    EXPECT_EQ(v.mTitleRowText, untouched.mTitleRowText);
    EXPECT_EQ(v.mBodyFontSize, 12);
    EXPECT_EQ(v.mPaperWidthChars, 40);
    EXPECT_EQ(v.mPaperHeightLines, 66);
    EXPECT_EQ(v.mTablesPerRow, 2);
    EXPECT_EQ(v.mRowsPerPage, 3);
    EXPECT_EQ(v.mRowsOfTables, 4);
    EXPECT_EQ(v.mTableHeightLines, 20);
    EXPECT_EQ(v.mColumnWidthChars, 3);
    EXPECT_EQ(v.mCellLines, 2);
    EXPECT_EQ(v.mTableRowCount, 17);
    EXPECT_EQ(v.mExcelColumn, 5);
    EXPECT_EQ(v.mSelectedTeacherRoomCount, 6);
    EXPECT_EQ(v.mLeftMargin, 7);
    EXPECT_EQ(v.mSelectedClasses, untouched.mSelectedClasses);
    EXPECT_EQ(v.mSelectedPeriods, untouched.mSelectedPeriods);
    EXPECT_EQ(v.mSelectedPeriodCount, 2);
    EXPECT_EQ(v.mSelectedCourseCount, 3);
    EXPECT_EQ(v.mFootnoteLineCount, 2);
    EXPECT_EQ(v.mMergeCount, 1);
    EXPECT_EQ(v.mFindText, untouched.mFindText);
}

TEST(PrintViewState, MergeCellsGrowAsNeeded)
{
    PrintViewState v;
    // The second argument is the row, so the last cell added has row 10050 and stands at index
    // 10049, counted from 0.
    for (int i = 1; i <= 10050; ++i)
        v.addMergeCell(i % 7 + 1, i, 1);
    EXPECT_EQ(v.mMergeCount, 10050) << "more than the 10000 a fixed table would hold";
    EXPECT_EQ(v.mMergeCells[10049].row, 10050);
}

TEST(GoldenText, NamesTheFirstDifferingLineAndItsWidths)
{
    // Line ends are not compared: CRLF and LF give the empty result that means no difference.
    EXPECT_EQ(testkit::goldenTextDifference(QStringLiteral("a\r\nb"), QStringLiteral("a\nb")), QString());
    // Widths are counted in print columns, with box characters, Chinese characters and the
    // full-width blank as 2 each. The expected line has 2 + 2 + 4 + 2 + 2 = 12 columns; without
    // the blank it has 10.
    EXPECT_EQ(testkit::goldenTextDifference(
                  QStringLiteral("┏━┓\r\n┃　数学│ab\r\n┗━┛"), QStringLiteral("┏━┓\r\n┃数学│ab\r\n┗━┛")),
        QStringLiteral("line 2: expected ┃　数学│ab (12 columns), got ┃数学│ab (10 columns)"));
    EXPECT_EQ(testkit::goldenTextDifference(QStringLiteral("a\nb"), QStringLiteral("a")),
        QStringLiteral("line 2: expected b (1 columns), got no line"));
}

// The window is built from state and view, so both must be declared before it: members are
// initialised in the order of declaration.
class PrintOptionsTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        fillPrintSettingDefaults(2);
    }
    PrintWindowState state;
    PrintViewState view;
    testkit::RecordingPrintWindow window { state, view };
};

TEST_F(PrintOptionsTest, AChangeOfRowsPerPageReachesTheSnapshotAndTheView)
{
    Module1::gOutputToExcel = 1;
    state.Kbzl = 1;
    // Index 2 is the entry "3", so the view gets 3 rows a page, while field 24 of kind 1 stores
    // the index "2". The log shows the handler switching a toolbar button off after the change.
    window.setCmbMyps(2);
    EXPECT_EQ(window.calls, (QStringList { QStringLiteral("CmbMyps 2"), QStringLiteral("toolbar 2 off") }));
    EXPECT_EQ(state.CmbMyps.index, 2);
    EXPECT_EQ(state.CmbMyps.text, QStringLiteral("3"));
    EXPECT_EQ(view.mRowsPerPage, 3);
    EXPECT_EQ(printSetting(1, 24), QStringLiteral("2"));
    EXPECT_TRUE(state.ChkZdjz[1]);
    EXPECT_EQ(state.ChkZdjz[1].caption, QStringLiteral("竖直自动间距"));

    Module1::gOutputToExcel = 0;
    window.setCmbMyps(0);
    EXPECT_EQ(view.mRowsPerPage, 1);
    EXPECT_EQ(state.ChkZdjz[1].caption, QStringLiteral("竖直自动居中"));

    // With events disabled the control still takes index 4, but the view keeps the 1 from the call
    // before. The flag is global and is therefore switched on again at the end.
    Module1::gUserEventsEnabled = false;
    window.setCmbMyps(4);
    EXPECT_EQ(view.mRowsPerPage, 1) << "the handler is idle while code fills the controls";
    EXPECT_EQ(state.CmbMyps.index, 4);
    Module1::gUserEventsEnabled = true;
}

TEST_F(PrintOptionsTest, TablesPerRowAndRowsPerPageOfAView)
{
    state.CmbMpzs.items = tablesPerRowEntries();
    state.CmbMyps.items = rowsPerPageEntries();
    // Entry 2 stands for 3 tables a row and entry 1 for 2 rows a page. These are the values a case
    // shows when nothing forces them down to 1.
    state.CmbMpzs.choose(2);
    state.CmbMyps.choose(1);
    struct {
        int item, kind, arrangement, excel, distribution, perRow, perPage;
    } cases[] = {
        { 0, 0, 0, 0, 0, 3, 2 },
        { 0, 7, 0, 0, 0, 3, 2 },
        { 0, 1, 0, 1, 1, 1, 1 },
        { 0, 1, 0, 1, 0, 3, 2 },
        { 0, 4, 1, 0, 0, 3, 1 },
        { 0, 4, 0, 0, 0, 1, 1 },
        { 0, 3, 1, 0, 0, 1, 1 },
        { 15, 0, 0, 0, 0, 3, 1 },
        { 6, 0, 0, 0, 0, 1, 1 },
    };
    // Every input is set again for each case, so nothing carries over from the one before. The
    // third and fourth cases differ just in the distribution: 1 gives one table a page, 0 lets the
    // chosen 3 and 2 through.
    for (const auto& c : cases) {
        state.Xiangmu = c.item;
        state.Kbzl = c.kind;
        state.Pl = c.arrangement;
        state.CmbKbfbfs = c.distribution;
        Module1::gOutputToExcel = c.excel;
        Jsmpzs(state, view);
        Jsmyps(state, view);
        EXPECT_EQ(view.mTablesPerRow, c.perRow) << c.item << "/" << c.kind;
        EXPECT_EQ(view.mRowsPerPage, c.perPage) << c.item << "/" << c.kind;
    }
}

TEST_F(PrintOptionsTest, ChecksAreFoundByTheirControlNames)
{
    // The number in brackets picks the array element, so "ChkWb(1)" is ChkWb[1]. An unknown name
    // gives a null pointer, which a caller has to check for.
    window.setCheck(QStringLiteral("ChkWb(1)"), true);
    window.setCheck(QStringLiteral("ChkBwzfbfjs"), true);
    EXPECT_TRUE(state.ChkWb[1]);
    EXPECT_TRUE(state.ChkBwzfbfjs);
    EXPECT_EQ(checkBox(state, QStringLiteral("ChkNone")), nullptr);
}

using PrintSchool = testkit::PrintSchoolTest;

TEST_F(PrintSchool, TeacherAndRoomTimetablesFollowTheClassTimetable)
{
    using Module1::gClassTimetable;
    // An empty string means that the stored timetables equal those rebuilt from the class
    // timetable.
    EXPECT_EQ(schedule::DifferenceFromRebuild(*store), QString());
    for (int g = 7; g <= 8; ++g)
        for (int c = 1; c <= 2; ++c)
            for (int day = 1; day <= 5; ++day)
                for (int period = 1; period <= 8; ++period)
                    EXPECT_EQ(gClassTimetable(1, day, period, g, c).size(), 10) << "a full week";
    // The tenth character, index 9, is '5' for the school lesson and '7' for the grade lesson of
    // grade 7. At that same day and period grade 8 has '0', so the grade lesson stays within its
    // grade.
    EXPECT_EQ(gClassTimetable(1, kSchoolLessonDay, kSchoolLessonPeriod, 8, 2).at(9), QLatin1Char('5'));
    EXPECT_EQ(gClassTimetable(1, kGradeLessonDay, kGradeLessonPeriod, 7, 2).at(9), QLatin1Char('7'));
    EXPECT_EQ(gClassTimetable(1, kGradeLessonDay, kGradeLessonPeriod, 8, 1).at(9), QLatin1Char('0'));
    // The joint-teaching teacher is booked with the lesson's own teacher.
    int jointLessons = 0;
    for (int day = 1; day <= 5; ++day)
        for (int period = 1; period <= 8; ++period)
            if (gClassTimetable(1, day, period, 7, 1).startsWith(QStringLiteral("003003"))) {
                ++jointLessons;
                EXPECT_EQ(
                    Module1::gTeacherTimetable(1, day, period, kJointTeacher).left(3), QStringLiteral("003"));
            }
    // Without this, a school with no joint lesson would pass, because the check inside the loop
    // would never run.
    EXPECT_GT(jointLessons, 0);
}
