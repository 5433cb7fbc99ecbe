#pragma once
// The runner's side of the checks without widgets: what a check reads (the selection sets, the
// occupancy threshold, the model and the parameters of the window's controls) and what it gives back
// (findings split into their parts, the heading, the summary, the nothing-found text and the hint).
// FrmJc fills CheckParameters from its controls and shows a CheckRun.
#include "check/CheckKinds.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace Module1 {
struct ModelValues;
} // namespace Module1

namespace check {

// The parameters a check reads from the controls of the checking window.
struct CheckParameters {
    int nIndex = 0; // LstNz: the chosen line's index
    QString nText; // LstNz: the chosen line's text
    bool greaterEqual = false; // OptDydy(1) ">=" rather than "="
    bool sameCourseClass = false; // ChkTkcbj "同课程同班级"
    bool halfDays[4] = {}; // ChkQt "全天", ChkWb(0..2) "上午", "下午", "晚上"
    // OptQbbf: the first selected option (0 all marked cells, 1 all or some) and the captions.
    int markOption = 0;
    QString markCaptions[2];
    // FraYksjfw: -1 for OptQt, else the first selected of OptWb(0..3); the caption of that option.
    int rangeOption = -1;
    QString rangeCaption;
    // The days: "全周", or the selected lines of LstXq (line i is day gFirstWeekday + i).
    bool wholeWeek = true;
    std::vector<bool> weekdaySelected;
    // The period choice as 2-digit period numbers.
    QString periodCodes;
    // The course groups: the lines of LstKc1 and LstKc2, the thresholds shown in LblGdbz1 and LblGdbz2.
    QStringList group1Lines;
    QStringList group2Lines;
    int standard1 = 0;
    int standard2 = 1;
    // The texts of the period picker's cells: pickerCells[row - 1][col - 1], headings left out.
    std::vector<QStringList> pickerCells;
    // ChkHhyhd: ticked, and its caption.
    bool meetingsTicked = false;
    QString meetingsCaption = QStringLiteral("含会议和活动");
    // ChkQbjs "全部": every teacher of the teacher list.
    bool allTeachers = false;
};

// The week the checks that look at the whole timetable walk: the scheduling window's whole week, whatever
// days and periods it shows (it narrows the model's values to the regular lessons). 0 takes the model's
// own value.
struct CheckWeek {
    int lastWeekday = 0;
    int days = 0;
    int periods = 0;
    int lastWeekdayIn(const Module1::ModelValues& m) const;
    int daysIn(const Module1::ModelValues& m) const;
    int periodsIn(const Module1::ModelValues& m) const;
};

// The packed code sets of the window (3-digit teachers and rooms, 2-digit grades, 4-digit classes).
struct CheckSets {
    QString teacherCodes;
    QString roomCodes;
    QString gradeCodes;
    QString classCodes;
    QString courseCodes;
    QString classCourseTeacherCodes;
    CheckWeek week;
};

// One finding: its code (3 digits for a teacher or room, 4 for a class), the name field as the check
// fills it, and the rest of the line. The list shows line(); the export uses the parts.
struct Finding {
    QString code;
    QString name;
    QString result;
    QString line() const { return code + name + result; }
};

// What a check gives back.
struct CheckRun {
    bool built = false; // false: the check does not exist yet and ran nothing
    std::vector<Finding> findings;
    bool headingSet = false; // Label7 becomes heading
    QString heading;
    QString summary; // LblTs when there are findings
    bool nothingFound = false; // the summary is nothingFoundSummary(item, nothingFoundText)
    QString nothingFoundText;
    QString info; // a message for the user ("提示"), when the check could not run
    bool periodCodesSet = false; // the check overwrote the window's selectedPeriodCodes
    QString periodCodes;
    bool richTextSet = false; // the check fills RichTextBox1 instead of the list (check 19)
    QString richText;
    QString hint; // Label4, made visible, when not empty
    // Checks 15 to 18: the back colour of every picker cell ([row - 1][col - 1] after the headings), the
    // number of common periods, and the scan's two period lists for gPeriodsNotCommonList and
    // gPeriodsBlockedList.
    struct CommonPeriods {
        std::vector<std::vector<int>> cellColours;
        int count = 0;
        QString notCommon;
        QString blocked;
    };
    std::optional<CommonPeriods> common;
};

// The occupancy threshold of a run: 5 (lessons, meetings, research, preparation, other) when
// "含会议和活动" is ticked, else 9 (lessons only).
int busyThresholdFor(bool meetingsTicked);
// True when a timetable cell counts as occupied under the threshold.
bool isBusyCell(const QString& cell, int busyThreshold);

// The heading the preamble sets for an item: check 6 names the chosen half-day option, a check with a
// heading of its own keeps it (an empty text is returned), the others show their list line.
QString preambleHeading(int item, const CheckParameters& p);
// The message that refuses every toolbar key when a check of teachers has no teacher or a check of rooms
// no room; empty when the item may go on.
QString preambleRefusal(int item, int teacherCount, int roomCount);
// The word a run of the common-period checks of teachers gives before it goes on when "全部" is ticked:
// every teacher busy (or free) in one period is hardly ever what the user meant; empty otherwise.
QString allTeachersWarning(int item, bool allTeachers);
// LblTs when nothing was found: the check's "在被选的"/"在全校的" & "教师"/"教室"/"班级", "中没有" & text.
QString nothingFoundSummary(int item, const QString& text);
// The hint under the findings (Label4), or empty for the checks that show none or set their own.
QString findingsHint(int item);
// Whether a finding of the item names a teacher, a room or a class.
FindingObject findingObjectOf(int item);

// The lines the floating window's list gets for a click on a finding: every teacher or room (3-digit code
// and the name filled with "　" to its print width), or every class (grade and class as 2 digits each
// and the name).
QStringList floatingListLines(FindingObject object);
// The row of those lines that a finding names: for teachers and rooms the number of its first three
// characters less one (-1 when they are not digits); for classes the first line whose first four
// characters match, or -1.
int floatingListRow(FindingObject object, const QStringList& lines, const QString& finding);

// Runs the check of an item through its row of the check table (CheckDef.h); checks 15 to 18 read layer
// gTimetableLayer, the others layer 1. Checks 19, 23 and 26 walk sets.week; checks 15 to 18 walk the
// model's week, which the checking window widens to the whole week for them. The checks that run on the
// scheduling window's timetable store (checks 24 and 25), through the checking window, and items without
// a row run nothing here (built stays false).
CheckRun runCheck(int item, const CheckSets& sets, int busyThreshold, const Module1::ModelValues& model,
    const CheckParameters& p);

} // namespace check
