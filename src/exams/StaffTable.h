#pragma once
// The staff table of an exam edited without widgets: a teacher placed into a name cell (kept from
// invigilating while "工作人员不监考" is on), a room range into the last column, entries deleted, the table
// cleared, a role title renamed, and the rows in use counted.
#include "exams/InvigilationState.h"

namespace exams {

// "修改": the staff table's current cell gets the teacher of the teacher table's current row, or the room
// range of CmbQskch and CmbZzkch when it is the room-range cell. staffOffDuty is ChkGzrybjk. False, with the
// message, when no teacher is chosen. The current cell moves down for the next entry.
bool placeStaffEntry(InvigilationState& state, bool staffOffDuty);
// "删除": the current cell emptied.
void deleteStaffEntry(InvigilationState& state);
// "清工作人员表": asks, then empties every cell and puts the titles back. True when cleared.
bool clearStaffTable(InvigilationState& state);
// TxtRybxmm: the title of the current column.
void renameStaffTitle(InvigilationState& state, const QString& title);
// The rows 1 to 20 with at least one entry.
int countStaffRows(const InvigilationState& state);

} // namespace exams
