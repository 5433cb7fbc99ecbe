#pragma once
// Filling one row of the invigilation table with its room data and its invigilators: chosen automatically
// under the conditions of page ① (a main pass over the least-used teachers, a random pass, and fallbacks
// that still place someone where the conditions leave nobody), or taken from the teachers picked by hand.
// Every per-teacher counter and mark is kept current for the next row and sequence.
#include "exams/InvigilationState.h"
#include "platform/Random.h"

namespace exams {

// FrmJkb::Xsjkbnr: fills row mInsertRow while gOperationMode is "插入", else row mTableRowCount. False when
// a pick by hand ended it early: the teacher already invigilates in the sequence (the added row is taken
// back, an inserted row kept) or the user refused a teacher whose count is full (the row is given up).
// A position left empty without a message is recorded with the orange picks under teacher code 000.
bool Xsjkbnr(InvigilationState& state, platform::RandomGenerator& generator);

// FrmJkb::HWxjss: the teachers of the teacher table still free in the current sequence.
int HWxjss(const InvigilationState& state);
// FrmJkb::Ccsj1: writes the actual count of the teacher chosen for position p into the teacher table.
void Ccsj1(InvigilationState& state, int p);

// FrmJkb::Jkbscyh: removes row mCurrentRow with its invigilators: their marks for the row's own sequence
// go back to "0" and their actual counts down by one. The row count falls when countedRow (the row was
// counted: every command but an insert that has not counted its row yet).
void Jkbscyh(InvigilationState& state, bool countedRow = true);

// The per-sequence counts of room exams and the stored invigilator names derived again from the table.
void rederiveSequenceRecords(InvigilationState& state);

// The rooms the candidates of one class (or of one grade) of `grade` spread over, by OptKsfbkcs: the grade's
// class count, twice that, or the number chosen in LstMbkcs (mRoomsPerClass when none is chosen).
int roomsPerClassBy(const InvigilationState& state, int grade);

// The sum of the actual counts (LblZsjcc).
int actualTotal(const InvigilationState& state);

// The table row of a teacher code in the teacher table; 0 when none.
int teacherTableRow(const InvigilationState& state, int code);
// The teacher code of a name in the teacher table; 0 when none.
int teacherCodeByName(const InvigilationState& state, const QString& name);

} // namespace exams
