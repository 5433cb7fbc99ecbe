#pragma once
// What the grouped teacher tables (teachers by subject, teachers by grade) share: the marks of a teacher
// listed in several groups ("●" in the group where he is kept, "○" in the others, which can then be
// taken out), whether a course is taught in a grade, the start of their text tables, and the legend row
// and last touches of their worksheets. Teachers are told apart by their
// codes, never by the shown texts: two teachers may show the same name (no codes, one-character
// abbreviations) and are still two teachers.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace Module1 {
struct ModelValues;
} // namespace Module1

namespace platform {
class Worksheet;
} // namespace platform

namespace output {

// The mark of a teacher's kept place when other groups list him too.
inline const QString kTeacherKeptMark = QStringLiteral("●");
// The mark of a place that another group keeps.
inline const QString kTeacherRepeatMark = QStringLiteral("○");

// The teachers of one group: the cell texts as shown and, beside each, the teacher's code.
struct TeacherGroupCells {
    QStringList cells;
    std::vector<int> teachers;

    void add(int teacher, const QString& cell)
    {
        teachers.push_back(teacher);
        cells << cell;
    }
};

// Whether a cell ends with one of the two marks.
inline bool endsWithTeacherMark(const QString& cell)
{
    return cell.endsWith(kTeacherKeptMark) || cell.endsWith(kTeacherRepeatMark);
}

// Which of a teacher's groups keeps him: the first (earliest) or the last (latest) of them.
enum class KeptGroup { First, Last };

// Appends "○" to every cell whose teacher a group on the kept side lists too (an earlier group when
// First is kept, a later one when Last is), and "●" to every other cell whose teacher another group
// lists. Unless keepRepeats, the "○" cells are then taken out of their groups (a group may end empty).
void markTeachersInSeveralGroups(
    const std::vector<TeacherGroupCells*>& groups, KeptGroup kept, bool keepRepeats);

// Orders a group's cells by teacher code, smallest first (used when the codes are shown).
void orderByTeacherCode(TeacherGroupCells& group);

// The group list as the helpers above take it.
template <typename Group> std::vector<TeacherGroupCells*> teacherGroupCells(std::vector<Group>& groups)
{
    std::vector<TeacherGroupCells*> out;
    out.reserve(groups.size());
    for (Group& g : groups)
        out.push_back(&g);
    return out;
}

// Whether a course is taught in a grade: a class of the grade has it in its class data, or a unified
// lesson of it covers the whole school ("0000") or a class of the grade.
bool courseTaughtInGrade(const Module1::ModelValues& m, int course, int grade);

// Text table, its width mTableWidthChars set: the left margin, the top margin and the title centred over
// the paper. False when the table is not to be drawn (it cannot fit, or the view was given up); the user
// has been told.
bool beginTeacherGroupText(PrintWindowState& s, PrintViewState& v, PrintWindow& w);

// Worksheet: when the marks are shown, the legend in column A of `row`, merged across columns 1 to
// lastColumn; nothing without the marks.
void writeTeacherGroupLegendRow(
    platform::Worksheet& sheet, const PrintWindowState& s, int row, int lastColumn, const QString& legend);

// Worksheet: the title font on A1, row 1 30.75 points high and centred, A2 selected, progress 100.
void finishTeacherGroupSheet(platform::Worksheet& sheet, const PrintViewState& v, PrintWindow& w);

} // namespace output
