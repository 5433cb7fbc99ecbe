#pragma once
// The table of checks: one row per check of the checking window, in list order (row k is item k and
// check number k + 1); a built-in check's row carries its `CheckId`, which code compares, never the place.
// The window's list, the set-up of a chosen check, the runner's preamble, hint and nothing-found text, a
// click on a finding and the output of the findings all read a check's row.
//
// Adding a check: a runner (a file of its own beside the other checks), a row at the end of the table in
// CheckDef.cpp, and a test of the runner and of the row's use in the window.
#include "check/CheckKinds.h"
#include "check/CheckRunner.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace Module1 {
struct ModelValues;
} // namespace Module1

namespace check {

// What a runner is given: the chosen item, the selection sets, the occupancy threshold, the model and the
// parameters read from the window's controls.
struct CheckInput {
    int item = 0;
    const CheckSets& sets;
    int busyThreshold = 9;
    const Module1::ModelValues& model;
    const CheckParameters& parameters;
};

using CheckRunnerFn = std::function<CheckRun(const CheckInput&)>;

struct CheckDef {
    CheckId id = CheckId::None; // the built-in check this row is; None for a check added later
    int number = 0; // the number in the list, item + 1
    QString caption; // the list's text after the number
    CheckObjects objects = CheckObjects::Teachers;
    // Runs the check; empty for a check that runs on the scheduling window's timetable store.
    CheckRunnerFn run;
    // The heading above the findings while the check is chosen; empty: the list line. A check with a
    // heading of its own keeps it through every toolbar action.
    QString heading;
    QString hint; // under the findings once there are some; empty: none
    FindingObject finding = FindingObject::Teacher;
    ExportStyle exportStyle = ExportStyle::Teachers;
    bool needsSchedulingWindow = false;
    CheckGroup group = CheckGroup::TimePatterns;
    // The start of the summary when nothing was found: "在被选的" or "在全校的" and the kind of objects.
    QString nothingFoundIn;
    bool meetingsOption = false; // offers "含会议和活动" (ticked when chosen)
    // The period picker: the mark a click puts into a cell (checks that read marked periods), and the
    // label above it.
    QString pickerMark;
    QString pickerLabel;
};

// Every check, in list order.
const std::vector<CheckDef>& checkDefs();
int checkCount();
// The row of item `item`, or nullptr when there is no such check.
const CheckDef* checkDef(int item);
const CheckDef& checkDef(CheckId id);
// The item (list place) of a built-in check.
int checkItem(CheckId id);

// The list line of a check: "(" & its number right-justified in 2 & ")" & its caption.
QString checkListLine(const CheckDef& def);
QString checkListLine(CheckId id);

// The objects, the finding object and the group of an item (an item without a row: teachers, none, the
// time patterns).
CheckObjects checkObjectsOf(int item);
CheckGroup checkGroupOf(int item);
// True when the check finds classes (its objects are classes or the whole school).
bool findsClasses(int item);

// The row's defaults by its objects, for a row that names only what differs: the finding object, the
// export style, the nothing-found start and the hint.
CheckDef checkOn(CheckObjects objects);

// Tests: while it lives, its check stands in the table. Only one at a time.
class ScopedCheck {
public:
    // The check is added at the end, or inserted at item `at` (the later rows move down one place and are
    // numbered again; their ids stay theirs).
    explicit ScopedCheck(CheckDef def, int at = -1);
    ~ScopedCheck();
    ScopedCheck(const ScopedCheck&) = delete;
    ScopedCheck& operator=(const ScopedCheck&) = delete;
    // The item of the added check.
    int item() const { return mItem; }

private:
    int mItem = -1;
};

} // namespace check
