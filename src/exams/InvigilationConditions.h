#pragma once
// The eight ways of choosing the school's invigilators (random, three priorities, four avoidances) kept
// consistent as boxes are ticked, the candidates' source that resets them, and the check that every class
// has a head count before room sizes follow the classes.
#include <QString>
#include <array>

namespace exams {

// The choice boxes ChkBxjsqdfs(0) to (7) with ChkBnjjshb ("本年级的教师回避").
struct ChoiceBoxes {
    std::array<bool, 8> checked { true, false, false, false, false, false, false, false };
    std::array<bool, 8> enabled { true, true, true, true, true, true, true, true };
    bool gradeTeachersAvoid = false; // ChkBnjjshb
    // Where the candidates come from: 0 one class, 1 one grade, 2 two grades.
    int source = 0;
    // Without every class's course assignments boxes 1 to 7 stay disabled.
    bool teachingDataComplete = true;
};

// Box i was ticked or cleared (its new state set): the other boxes follow. Box 0 clears the rest, clearing
// the last other box ticks box 0; box 7 excludes 0 to 6; boxes 3 and 5 exclude 2, box 2 excludes 5; box 3
// clears ChkBnjjshb, box 6 sets it unless box 3 is ticked.
void choiceBoxClicked(ChoiceBoxes& boxes, int index);
// The candidates' source changed: box 0 alone, boxes 2 to 7 available as the source allows.
void candidateSourceChosen(ChoiceBoxes& boxes, int source);

// The heading of the invigilation table's class column for a source: the class name's width for one class,
// "年　　　　级" for grades.
QString classColumnHeading(int source);
// The whole heading of the invigilation table for a source.
QString invigilationHeadingFor(int source);

// True when every class of the school has a head count (room sizes may follow the classes); else the
// message is shown and false.
bool everyClassHasHeadCount();

} // namespace exams
