#pragma once
// What the whole-school conditions window needs without widgets: its run-long values (the window is
// destroyed when it unloads, these outlive it), the reset for a newly opened scheduling file, the one
// builder and parser of course-rule list items, and the texts the opening shows.
#include <QString>
#include <functional>

namespace setup {

struct ConditionsWindowState {
    int mConditionsEdited = 0; // 1 once a condition was edited (closing then makes a dated backup)
    int mClassesUnconfirmed = 0; // 1 while class or head-teacher changes await the confirmation
    int mCourseGridEdited = 0; // 1 while the course grid holds edits not in the course model
    int mCurrentPage = 0; // the page shown last, 1..7
    int mGridRow = 0; // row cursor of the class and course grids
    int mRoomGridRow = 0; // selected row of the room grid
    int mClassRowCount = 0; // filled rows of the class grid
    int mTimetableFileExists = 0; // 1 once an opening found the timetable file
    int mRuleDefaultsRequested = 0; // 1 once the page-③ defaults were asked for
    int mRuleDefaultsApplied = 0; // 1 once the page-③ defaults were applied
    int mLaterPagesVisited = 0; // 1 once a page after ① was entered
    // The class-number exchange: grid rows of the first and second picked class (0 = not picked), and 1
    // once the unified lessons' class lists were exchanged (once per exchange).
    int mSwapRows[2] = { 0, 0 };
    int mSwapListsExchanged = 0;
    // 1 once the class-data window exchanged the two classes' data.
    int mSwapClassDataExchanged = 0;
    // 1 once the scheduling window was opened in the exchange state (it exchanges the timetables then).
    int mSwapSchedulingOpened = 0;
};

ConditionsWindowState& conditionsWindowState();

// What the conditions window and the scheduling window know of each other while both are loaded. Each
// window fills in its own half when it is built and empties it when it goes.
struct ConditionsWindowLinks {
    // The conditions window: leaves the class-number exchange state (restores its grid and says so).
    std::function<void()> leaveClassExchange;
    // The scheduling window: true while it is loaded.
    std::function<bool()> schedulingWindowLoaded;
    // The scheduling window keeps its state word: the conditions window is about to set its own.
    std::function<void()> keepSchedulingWindowState;
    // The conditions window: true while it holds changes not yet saved in the conditions file.
    std::function<bool()> unsavedChanges;
    // The scheduling window writes its timetable (a save of the conditions is about to read the timetable
    // file and rewrite it); false when it could not.
    std::function<bool()> saveSchedulingWindow;
    // The scheduling window: the conditions window has saved its file; the scheduling window follows
    // conditions other than those it was built on, or says that it must be opened again.
    std::function<void()> conditionsSaved;
};
ConditionsWindowLinks& conditionsWindowLinks();

// True while the scheduling window is loaded (as far as it has said so).
bool schedulingWindowLoaded();
// True while the conditions window is loaded with changes not yet saved (as far as it has said so).
bool conditionsWindowHoldsUnsavedChanges();

// An exchange state in which no pair was accepted is no exchange for another window to finish: it is
// left, by the conditions window when it is loaded (which says so), else cleared here. False when there
// was no such state.
bool endUnconfirmedClassExchange();

// A scheduling file was opened or created: the next opening of the window applies that file's own
// defaults and reads its conditions, not what an earlier file left in memory.
void resetConditionsForNewFile();

// A course-rule list item: the course name padded to nine characters with "　", then n right-aligned in
// two places ("语文" + "　"×7 + " 3").
QString ruleListItem(const QString& courseName, int n);
struct RuleListItem {
    QString name; // as the rule table stores it: padded to nine characters
    int n = 0;
};
// The inverse: n from the last two characters, the name from the rest.
RuleListItem parseRuleListItem(const QString& item);

// The teacher daily-lesson limit new conditions start with for the given periods per day.
int defaultDailyLessonLimit(int periodsPerDay);

// How the class grid shows a stored class name of class number classNo in the grade named gradeName:
// the part after the grade's two characters; the class number in full-width digits when that part is
// blank; the whole name when there is no such part.
QString classNameShown(const QString& stored, int classNo, int maxClassesPerGrade);

// A picker item: the teacher code zero-padded to three digits followed by the name.
QString teacherItem(int code);

} // namespace setup
