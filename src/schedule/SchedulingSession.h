#pragma once
// The scheduling window's own state that the timetable store, the scheduler and the window's views share:
// a plain struct that the window owns and hands to them. Each value keeps the window's name.
#include "changes/RecordFiles.h"
#include "platform/VbArray.h"

#include <QString>
#include <array>
#include <map>
#include <utility>
#include <vector>

namespace schedule {

// A lesson that the automatic scheduler forced into a class cell whose teacher (or joint teacher, or
// room) already had a lesson there. The teacher and room timetables keep the lesson they held: the
// forced lesson lives in the class cell and in this record, so that the two never overwrite each other.
struct ConflictRecord {
    int grade = 0;
    int cls = 0;
    int day = 0;
    int period = 0;
    int course = 0;
    int teacher = 0; // the forced lesson's teacher (the head teacher for a meeting course)
    int jointTeacher = 0;
    int room = 0;
    QString displacedTeacherCell; // what the teacher's cell held, kept there
    QString displacedJointCell;
    QString displacedRoomCell;
};

// What a click left on a grid cell. The grid paints it; handlers read the mark, never the cell's colour.
enum class CellMark : unsigned char {
    None,
    Highlighted, // a cell of the lesson clicked in the class grid (pink)
    Chosen, // a cell chosen in a manual state (yellow)
    Assigned, // a further grid's cell with the lesson clicked there (light pink)
    Clicked, // the class-grid cell clicked last (light orange)
    Outside, // a further grid's cell outside the timetable it shows (grey): never highlighted
    Substituted, // "代课": a candidate's period given to him, not confirmed yet (light grey)
    // The verdicts of guided placing ("人班", "人师", "人室") on grid 0 for the chosen course: may not
    // (red), may but better not (orange; also a lesson placed in the state), may (yellow or white), must
    // (light blue).
    Refused,
    Discouraged,
    Allowed,
    Required,
};

struct SchedulingSession {
    // ---- Same-period class counts of course rules 5 and 6 -----------------------------------------------
    // How many classes of the grade (rule 5, "同级同节最多N班") or of the school (rule 6, "全校同节最多N班")
    // have a lesson of the rule item's course at that weekday and period on the long-term layer. Empty
    // while the rule type has no items. Periods run to 20 so that no make-up period falls outside,
    // whatever the window narrows the day to.
    // [type-5 item 1..n][grade][weekday 0..15][period 0..20]
    platform::VbArray<int, 4> mGradeSamePeriodClasses;
    // [type-6 item 1..n][weekday 0..15][period 0..20]
    platform::VbArray<int, 3> mSchoolSamePeriodClasses;
    // Per course code, the type-5 and type-6 items whose name is the course's name (found once, with the
    // counts, so that placing a lesson compares no names).
    std::vector<std::vector<int>> gradeRuleItemsOfCourse;
    std::vector<std::vector<int>> schoolRuleItemsOfCourse;

    // ---- The automatic scheduler's counters and run state -------------------------------------------------
    platform::VbArray<int, 1> mLessonsLeft; // [course 0..gCourseCount]: lessons still to place
    int mPlacedCount = 0; // lessons placed since the scheduler last reset it
    int mQuickScheduling = 0; // 1 while continuous automatic scheduling ("快排") runs
    int mSchedulingPhase = 0; // 1 regular lessons, 2 make-up lessons, 0 idle
    int mAutoSwapState = 0; // state of the swapper that resolves the scheduler's conflicts (0..3)
    QString mAutoSwappedClasses; // packed 4-digit codes of the classes the swapper changed

    // ---- Placing one lesson -------------------------------------------------------------------------------
    QString mLessonKind = QStringLiteral("0"); // kind digit being written: "0", or "1" locked
    int mLastPlacedTeacher = 0; // teacher of the last lesson placed outside quick scheduling
    int mQuietPlacing = 0; // 1 while the window's load places lessons without drawing them

    // ---- The window ---------------------------------------------------------------------------------------
    int mGridCount = 1; // timetable grids in use, the class grid (0) included; at most 51
    platform::VbArray<int, 1> mTeacherGrid; // [teacher 0..bound]: the grid that shows the teacher
    QString mClassGridStyle; // "Xz"/"Dz" + course-name characters shown in class cells ("1", "2", "4", "6")
    int mWholeWeekLastWeekday = 0; // the whole week, kept while the calendar is narrowed to regular lessons
    int mWholeWeekPeriods = 0;
    QString mUnsavedChange; // "1" after a change of the timetable, "" once saved
    // The classes (grade, class) whose long-term cells the store wrote since the last save, and whether
    // that list holds every change since then: true only between the saves of one continuous run, where
    // nothing but the scheduler writes (the first save of a run looks at the whole school).
    std::vector<std::pair<int, int>> mClassesWrittenSinceSave;
    bool mWritesTrackedSinceSave = false;
    // True only while "快排"'s loop over the classes goes on: a class finished outside it (by an exchange,
    // an undo or placing by hand while the continuous mode stays on) follows writes the store never saw,
    // so its save and the next look at the whole school.
    bool mInQuickRun = false;
    // Notes a write of the class's long-term cells.
    void noteClassWritten(int grade, int cls)
    {
        if (!mClassesWrittenSinceSave.empty() && mClassesWrittenSinceSave.back() == std::pair(grade, cls))
            return;
        for (const auto& written : mClassesWrittenSinceSave)
            if (written == std::pair(grade, cls))
                return;
        mClassesWrittenSinceSave.emplace_back(grade, cls);
    }
    int mChangedWhileOpen = 0;
    int mDeleteUnifiedToo = 0; // the window's two deletion choices
    int mDeleteLockedToo = 0;

    // ---- Automatic scheduling of one class ("机排", "快排")
    // ------------------------------------------------ mQuickScheduling is the continuous mode,
    // mSchedulingPhase the phase (1 regular lessons while make-up lessons are scheduled apart, 2 make-up
    // lessons, 0 after a make-up phase ended) and mPlacedCount the lessons of the current course in place.
    int mCourse = 0; // course, teacher and room of the course being scheduled
    int mCourseTeacher = 0;
    int mCourseRoom = 0;
    int mCourseBlocksPlaced = 0; // blocks of consecutive lessons placed for the current course
    int mClassRowCount = 0; // course rows of the class
    std::array<int, 16> mDayFilledCount {}; // [day 0..15]: filled regular cells of the class per day
    int mSpacing = 0; // days between two lessons of the current course
    int mSecondRound = 0; // 1 after the second round of a main course was allowed
    int mBlockMarkerDay = 0; // the day a double period was last moved to by the block start, 0 none
    QString mConflictCells; // 4-digit day-and-period codes of the lessons forced into the class
    int mConflictGrade = 0; // the class whose lessons mConflictCells lists, 0 none
    int mConflictClass = 0;
    std::vector<ConflictRecord> mConflictRecords; // every forced lesson not yet moved away
    int mConflictSwapCount = 0;
    int mResolvingConflicts = 0;
    int mConflictTotal = 0;
    std::array<QString, 4> mCriticalCells; // remembered cells: course(3) teacher(3) day(2) period(2)
    std::array<int, 21> mSameDayPairTurn {}; // [type-7 item 0..20]: flipped when a course of it is done
    int mWholeWeekDays = 0; // days per cycle of the whole week, kept while the calendar is narrowed
    int mWeekView = 1; // 1 the window shows the whole week ("全周"), 2 regular lessons only ("正课")
    int mManualSwapMode = 0;
    int mCourseBoxRefreshCount = 0;
    int mTeacherGridsPaged = 0;
    // [weekday 0..15][period 0..20]: one class's week with a planned swap applied (the swap grading)
    std::array<std::array<QString, 21>, 16> mSwapPreviewWeek;

    // ---- The swap state: two cells of the class shown, and who asks for their exchange -----------------
    int mCurrentGrade = 0; // the class shown in the class grid
    int mCurrentClass = 0;
    int mSwapDay1 = 0; // the lesson to move (weekday 0: the lesson parked in place mSwapPeriod1)
    int mSwapPeriod1 = 0;
    int mSwapDay2 = 0; // the candidate cell
    int mSwapPeriod2 = 0;
    int mSwapTeacher1 = 0; // teachers and rooms of the two lessons; a teacher above 998 stands for the
    int mSwapTeacher2 = 0; // several teachers of a unified lesson
    int mSwapRoom1 = 0;
    int mSwapRoom2 = 0;
    int mJointTeacher1 = 0; // joint-teaching teachers of the two lessons' courses
    int mJointTeacher2 = 0;
    int mUnifiedLessonNo = 0; // unified lesson found at the candidate cell
    QString mCellKind; // kind digit of the cell decoded last
    // 0 ordinary exchange (manual swap, undo), 1 automatic conflict resolution, 2 the user moving what the
    // automatic resolution left, 3 a parking place takes part
    int mSwapContext = 0;
    int mNextMustMoveDay = 0; // weekday of the must-move lesson the user selected, 0 none
    int mParkingSlot = 0; // the parking place taking part, 0 none
    // [weekday 0..15][period 1..20][parking place 0..gParkingCellCount]: a level digit ("0" impossible,
    // "1" possible, "2" preferred, "3" possible but better not) followed by the reason shown to the user
    platform::VbArray<QString, 3> mSwapReasons;
    // [grid 0..50][weekday 0..15][period 0..20]: the marks of the grids' cells (CellMark)
    std::array<std::array<std::array<CellMark, 21>, 16>, 51> mCellMarks {};
    CellMark cellMark(int grid, int day, int period) const
    {
        return grid >= 0 && grid < 51 && day >= 0 && day < 16 && period >= 0 && period < 21
            ? mCellMarks[size_t(grid)][size_t(day)][size_t(period)]
            : CellMark::None;
    }
    void setCellMark(int grid, int day, int period, CellMark mark)
    {
        if (grid >= 0 && grid < 51 && day >= 0 && day < 16 && period >= 0 && period < 21)
            mCellMarks[size_t(grid)][size_t(day)][size_t(period)] = mark;
    }
    void clearCellMarks(int grid)
    {
        if (grid >= 0 && grid < 51)
            mCellMarks[size_t(grid)] = {};
    }
    QString mParkingLog; // 8 digits per parking: weekday, period, grade, class of the cell left
    int mCellTextColour = 0; // BGR text colour of graded cells
    QString mSwapStateHint; // the swap state's standing hint

    // ---- Undo, parking and the deletion commands of the window --------------------------------------------
    struct SwapRecord {
        int day1 = 0, period1 = 0, day2 = 0, period2 = 0;
    };
    std::array<SwapRecord, 11> mSwapRecords {}; // [1..10]: the swaps of the swap state, 1 the newest
    int mSwapUndoCount = 0; // swaps recorded for undo (0..10)
    int mSwapUndoPosition
        = 0; // the record the undo takes back: 1 after a swap, or the entry chosen in the list
    int mLessonParked = 0; // non-zero while a lesson sits in a parking place
    QString mDeleteScope; // "教师" or "教室": which box the teacher or room deletion reads
    platform::VbArray<int, 1> mTeacherMainCourse; // [teacher 0..]: each teacher's main course code
    // Undo copies of the long-term class timetable and the scheduled flags taken before a deletion:
    // [weekday 0..15][period 1..20][grade][class 1..] and [grade][class 1..].
    platform::VbArray<QString, 4> mUndoClassTimetable;
    platform::VbArray<int, 2> mUndoClassScheduled;
    // ---- The deletion commands' undo across the window's reload -------------------------------------------
    int mDeletionUndoOffered = 0; // 1 from a deletion's reload until another command runs
    // 1 while the window loads again after a deletion the user made (or took back): the load does not ask
    // again whether to delete the classes whose timetables differ from their teachers'.
    int mReloadAfterDeletion = 0;
    // ---- What one opening of the window keeps across the window's own reloads -----------------------------
    // (a deletion and its undo, leaving "人班", "人师", "人室" or "代课", a school-wide exchange): the user
    // opening the window anew starts without them.
    int mOwnReload = 0; // 1 while one of the window's own commands loads it again
    // 1 once this opening asked whether to delete the classes whose timetables differ from their teachers'.
    int mConsistencyAsked = 0;
    // Teacher periods blocked (or freed) with "不排" in this opening, which live in the teacher timetables
    // only: per teacher, weekday and period the one-character cell written ("" for a block taken away).
    std::map<std::array<int, 3>, QString> mBlockedPeriodEdits;

    // ---- The boxes of the window and guided placing by hand
    // --------------------------------------------------
    int mCurrentCourse = 0; // the course last clicked in the course box for the class shown
    int mGridsFilled = 0; // grids the several-timetables views filled; every teacher or room choice resets it
    // "人班"/"人室": the class data's teacher and joint teacher of the class and course being placed, and its
    // room ("人班"); 0 none.
    std::array<int, 2> mManualPlacingTeachers {};
    int mManualPlacingRoom = 0;
    // "人师"/"人室": per course slot i (1..), field [i][0][1] the course code (3 digits), [i][0][2] the
    // packed 4-digit codes of its classes; per class slot j (1..) [i][j][1] the class code, [i][j][2] its
    // weekly lessons (2 digits), [i][j][3] its weekly make-up lessons (2 digits).
    platform::VbArray<QString, 3> mManualPlacingTable;
    std::array<int, 31> mSubstituteCandidates {}; // "代课": [k] the teacher shown in grid k + 1
    // ---- The substitution state ("代课") ----------------------------------------------------------------
    // [absent-teacher index 1..60][substitute 1..gTeacherCount]: the lessons picked for the substitute and
    // not confirmed yet, 20 characters each: absent teacher (3), substitute (3), grade (2) and class (2) or
    // "9" and the unified lesson's number (3), weekday (2), period (2), the absent teacher's course (3), the
    // course the substitute gives (3).
    platform::VbArray<QString, 2> mPendingSubstitutions;
    int mAbsentTeacher = 0; // the absent teacher's code
    int mSubstitutionsConfirmed = 0; // 1 after the first confirmation in the state

    // ---- The forced change of one lesson ------------------------------------------------------------------
    // The change last made, which the temporary-change record and the notices name: slot 1 and 2 are the
    // changed cell, lesson 1 the lesson that was there, lesson 2 the lesson forced in.
    changes::CurrentChange mCurrentChange;

    // ---- The exchange of two chosen periods in every class ("强行全校被选2节对调") ---------------
    int mExchangeWeekday = 0; // the first chosen cell, 0 while none is chosen
    int mExchangePeriod = 0;
    QString mExchangeMarks; // per chosen cell in the order chosen: "0" shown grey, "1" orange, "" other
};

// Drops the conflict record of class grade/cls at that weekday and period (its lesson left the cell or
// was entered anew), or every record of the class.
void DropConflictRecord(SchedulingSession& session, int grade, int cls, int day, int period);
void DropConflictRecords(SchedulingSession& session, int grade, int cls);

// Forgets the conflicts a run left to the user: the list with its class, the swaps counted for them and
// the resolving flag (a new load of the window, the deletion of that class's timetable).
void ForgetConflicts(SchedulingSession& session);
// True when the lesson of class grade/cls at that weekday and period was forced onto a cell that its
// teacher or its rules refused: a lesson of kind "2" (or "3", such a lesson locked) on the long-term
// layer, or a cell of the conflict list while the list is that class's. The class grid marks them.
bool IsForcedLesson(const SchedulingSession& session, int grade, int cls, int day, int period);
// True when some lesson of the class is forced (IsForcedLesson).
bool HoldsForcedLesson(const SchedulingSession& session, int grade, int cls);
// The 4-digit weekday-and-period codes, weekday by weekday, of the lessons of class grade/cls that a run
// forced in and that are still where it put them (kind "2" on the long-term layer): what the user left
// unmoved when leaving the swap state. A forced lesson that was locked (kind "3") cannot be moved by a
// swap and is not listed.
QString ForcedLessonCells(int grade, int cls);
// Gives the lessons of the conflict list that the run leaves to the user the kind of a forced lesson
// ("0" becomes "2", "1" becomes "3") on both layers, so that the saved timetable keeps them as forced.
void MarkForcedLessons(const SchedulingSession& session);

// Dimensions the session's tables from the model when the window loads: the same-period counts (all 0)
// with the rule items of each course, the lessons left per course and the teacher grids. Needs the course
// names and course rule tables of the conditions.
void DimensionSessionTables(SchedulingSession& session);

} // namespace schedule
