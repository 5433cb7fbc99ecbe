#pragma once
// What a click on the floating window's grid does, without widgets: the periods of a teacher blocked or
// freed with a reason, the course key and the data cells of the yellow marks of a master table, and the
// explanation of a temporary change in a teacher's week.
#include <QString>
#include <QStringList>

namespace check {

struct MasterKind;

// The weekday and period of a cell of the single-week grid (the reverse of singleWeekPlace).
struct DayPeriod {
    int day = 0;
    int period = 0;
};
DayPeriod singleWeekCellAt(int row, int col);

// ---- Blocking a teacher's periods ("不排") ----------------------------------------------------------------

// The reasons of the list in order: "删除不排", "学校规定╳", "教师要求不排●", "会议", "教研活动", "备课活动".
const QStringList& blockReasonTexts();
// The code a reason writes: 0, 1, 2, 6, 7, 8; -1 for an index out of the list.
int blockReasonCode(int reasonIndex);

enum class BlockClick {
    NoReason, // no reason chosen: "请在不排课原因框中选择不排原因"
    OutOfRange, // not a period of the week: "所选的星期或节次不在允许范围内！"
    Block, // a free period takes the reason's code in both layers
    Lift, // a block of code 1, 2 or 6-9 is lifted in both layers, whatever the reason
    Unchanged, // a lesson, a block 3 or 4 made by the rules, "删除不排" or a value of 9 or more shown free
};
struct BlockDecision {
    BlockClick outcome = BlockClick::Unchanged;
    int code = 0; // the code written for Block
};
// The decision of a click on weekday `day`, period `period` whose cell shows `shownText`, the teacher's
// long-term cell holding `longTermCell`, with reason `reasonIndex` chosen (-1 none).
BlockDecision blockClick(
    int reasonIndex, int day, int period, const QString& shownText, const QString& longTermCell);
// Writes the decision into both layers of the teacher's cell (Block and Lift; the rest writes nothing).
void applyBlockClick(const BlockDecision& decision, int teacher, int day, int period);
// The message of a refusal; "" for the other outcomes.
QString blockClickMessage(BlockClick outcome);

// ---- Master tables: the yellow marks of a course ----------------------------------------------------------

// The first data row and column of a master table: rows from 3 (by rows) or 2 (by columns); columns from
// the first period column (by rows: 3 for classes, 2 for teachers and rooms) or the first line column (by
// columns: 4).
struct DataArea {
    int firstRow = 0;
    int firstCol = 0;
};
DataArea masterDataArea(const MasterKind& kind);
// Whether a cell's text marks the course of the clicked text: their first gCourseNameWidth characters agree.
bool sameCourseText(const QString& cellText, const QString& clickedText);

// ---- A teacher's week: a temporary change explained -------------------------------------------------------

// Why teacher `teacher`'s temporary cell at (day, period) differs from the long-term one: changed to another
// course, given to a substitute, or swapped with another teacher; "" when the layers agree or no teacher
// explains it.
QString temporaryChangeExplanation(int teacher, int day, int period);

} // namespace check
