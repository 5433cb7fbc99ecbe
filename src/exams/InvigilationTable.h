#pragma once
// The invigilation table edited by hand without widgets: choosing the exam sequence, the final
// confirmation, adding, inserting and deleting room exams, changing a cell, swapping two invigilators,
// finding a teacher's invigilations, clearing the table, and the clicks on both grids (rating every teacher
// for a place, sorting, locking and picking teachers). The window shows the state afterwards and enables
// its commands by the outcomes.
#include "exams/InvigilationState.h"
#include "platform/Random.h"

namespace exams {

// The caption of CmdZdbp for an exam sequence.
QString autoArrangeCaption(int sequence);

// The Change handler of HScrollCxh. False, with the message, when every room exam is arranged or the last
// sequence is already shown and the value goes past it. An earlier sequence chosen again numbers its new
// room exams after the rows it already has.
bool chooseSequence(InvigilationState& state, int value);

// The Click handler of CmdQd. False when refused (needed counts edited and not confirmed) or when the user
// goes on arranging; true when the staff and invigilation tables were taken over.
bool confirmTables(InvigilationState& state);

// What an add or insert did beyond filling its row.
struct AddOutcome {
    bool added = false; // a row was filled (and kept)
    bool refused = false; // a check refused before anything changed
    bool sequenceFull = false; // the last room of a full sequence: add, insert and CmdZdbp go off
    bool tableComplete = false; // the last room exam of the table: Jkbbpwc ran
};
// MnuJkbtj: adds a room exam at the end of the table.
AddOutcome addRoomExam(InvigilationState& state, platform::RandomGenerator& generator);
// MnuJkbcr: inserts a room exam at the current row; the rows from there move down.
AddOutcome insertRoomExam(InvigilationState& state, platform::RandomGenerator& generator);
// MnuJkbsc: deletes the current row. False, with the message, on an empty table.
bool deleteRoomExam(InvigilationState& state);

// MnuJkbxg: puts the matching input into the current cell; in an invigilator column the teacher chosen in
// the teacher table (Xgjkjs). False when refused or declined.
bool modifyCell(InvigilationState& state);
// FrmJkb::Xgjkjs: the invigilator of slot 1 or 2 of the current row replaced by the chosen teacher, or
// invigilator 2 removed when no teacher is chosen.
bool Xgjkjs(InvigilationState& state, int slot);

// MnuJkbdd: the current invigilator cell becomes the first cell of a swap; every other invigilator cell is
// rated for the swap and marked (mSwapMarking).
void startSwap(InvigilationState& state);
// A click on an invigilator cell while a swap is pending: exchanges the two teachers unless refused or
// declined (the swap then stays pending). True when the swap ended.
bool completeSwap(InvigilationState& state, int row, int column);

// MnuJkbcz: highlights the invigilator cells of the teacher chosen in the teacher table in magenta. The
// number of cells found; -1 when nothing was looked for.
int findTeacher(InvigilationState& state);
// MnuQcjkb: asks, then empties the table and every actual count and mark. True when cleared.
bool clearTable(InvigilationState& state);

// FrmJkb::Jkbbpwc: the actual counts recounted from the names in the table, with the closing message;
// when some sequence leaves classes (or grades) without a room the message says so instead of "完毕".
void Jkbbpwc(InvigilationState& state);

// The classes of the exam (the grades, or pairs of grades, when the candidates come from grades) that no
// row of the sequence seats, in list order.
QStringList unseatedCandidates(const InvigilationState& state, int sequence);
// The warning for a sequence whose rooms do not seat every class: which classes have no room and how many
// rooms are missing for the rooms-per-class setting; "" when every class is seated.
QString roomShortageText(const InvigilationState& state, int sequence);

// A click on a cell of the invigilation table (no swap pending, or a click off the invigilator columns):
// the cell becomes current and, on an invigilator column, every teacher is rated for it and his name cell
// coloured. Returns the recorded conditions' sequence shown (0 none).
int tableCellClicked(InvigilationState& state, int row, int column);

// A click on the teacher table: sorting while a sort box is ticked, the lock toggle while the lock box is
// ticked (lockBox), else a pick of the row's teacher on the code or name column.
void teacherCellClicked(InvigilationState& state, int row, int column, bool lockBox);
// The teaching hint of a teacher: his courses, "班主任" and his class, or "无任课".
QString teachingHint(int teacher);

} // namespace exams
