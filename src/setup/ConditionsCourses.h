#pragma once
// The course table of the conditions window without widgets: the default periods to avoid, the
// automatic short name, the checks of names and short names, the duplicate report of the confirmation,
// and the rule-list items that follow a course when it is renamed, inserted or deleted.
#include <QString>
#include <QStringList>
#include <vector>

namespace setup {

// A period mask that lets the course be scheduled in every period of the day: "1" for periods
// 1..periodsPerDay, "0" after, 20 characters.
QString openPeriodMask(int periodsPerDay);

// The default periods to avoid over the course model, added to what gCoursePeriodMask already holds:
// every minor course except 选修 and 信息 avoids periods 1 and 2 and (unless it is 自修 or 自习) the
// evening; a minor 信息 avoids period 1; the first 自修 or 自习 also avoids the first afternoon period.
void applyDefaultAvoidPeriods();

// The legend of the course grid's colours and marks.
QString courseGridLegend(bool eveningPeriods);

// The automatic short name of a course name for length n. shortNameCells are the short-name cells of
// the course rows (code order); a candidate equal to one of them is taken. The name is trimmed in place;
// a name of 1 or 2 characters outside the college type takes the length in use, which n receives.
QString automaticShortName(QString& name, int& n, const QStringList& shortNameCells);

// The refusal of a name typed for adding or inserting, or empty when it may be used. nameCells are the
// name cells of the course rows; skipIndex (0-based) is the row left out.
QString courseNameRefusal(const QString& name, const QStringList& nameCells, int skipIndex);
// The same for a short name; nameGiven false: the name was refused already, nothing more is said.
QString courseShortNameRefusal(
    const QString& shortName, const QStringList& shortNameCells, int skipIndex, bool nameGiven);

// The duplicate report of the confirmation over one column ("名称" or "简称"): one message per row that
// has later rows of the same text, the text repeated once per later duplicate. lastDuplicate receives
// the 0-based index of the last duplicate row found (-1 when none).
QStringList duplicateCourseMessages(const QStringList& cells, const QString& word, int& lastDuplicate);

// A rule-list item of types 1..6 for a renamed course: the new name in place of the old at its start
// (compared over width characters, full-width blanks removed); unchanged when it names another course.
// Pair items (types 7, 8) take the new name for the first or the second course.
QString renamedRuleItem(
    const QString& item, int type, const QString& oldName, const QString& newName, int width);

// A pair item ("ccc" + name + "&" + "ccc" + name) after a course was inserted at code position (inserted)
// or the course of code position was deleted: later codes move with their courses. False when the pair
// named the deleted course and is to be dropped.
bool remapPairItem(QString& item, int position, bool inserted);

// The codes of the courses that share a full or a short name with another course, each once, in the
// order the pairs are found (for i < j: i, then j). Empty when every name and short name is unique.
std::vector<int> sameNameCourseCodes();

// True when the course grid's quick find refuses the typed text: it begins with a half-width letter.
bool courseGridFindRefused(const QString& typed);
// The codes the course grid's quick find shows for a typed text, each once, in code order: codes
// 1..gCourseCount (the spare code after the last course included, "空课" never), a code shown when the
// text's number equals it or the text (half-width blanks searched as "　") stands in its name.
// A refused or empty text finds nothing.
std::vector<int> courseGridFind(const QString& typed);

} // namespace setup
