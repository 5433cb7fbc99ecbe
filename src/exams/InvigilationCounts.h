#pragma once
// The exam's totals and the teachers' needed counts without widgets: the number of exam sequences and
// room exams proposed and confirmed, each teacher's share of the school's invigilations (locked counts
// kept), the batch change by grade or subject, and the room inputs from which the exam numbers follow.
#include "exams/InvigilationState.h"

#include <QStringList>

namespace exams {

// Room exams of the table sized for t room exams: the nearest whole number to t × 1.5 + 1 (halves to even).
int tableRowsFor(int roomExams);

// The Change handler of TxtZcs: 0 (or empty) and above 200 give their messages and change nothing; an
// accepted count proposes TxtZcc = sequences × rooms of the school. True when accepted.
bool TxtZcs_Change(InvigilationState& state);
// The Change handler of TxtQxzkcs: proposes TxtZcc when sequences × rooms is above 0.
void TxtQxzkcs_Change(InvigilationState& state);

// FrmJkb::Zccqd: applies TxtZcs, TxtQxzkcs and TxtZcc. With userEvents false (a file being read) it stops
// after sizing the tables; otherwise it also sets the total and average, shares out the needed counts and
// warns when the rooms × sequences exceed the room exams. Sequences outside 0..200 or room exams outside
// 0..200400 (what the table holds) are refused with a message that says the bound; nothing changes then.
bool Zccqd(InvigilationState& state, bool userEvents);
// The message refusing a sequence or room-exam count beyond the table; empty when both fit.
QString countsBeyondTable(int sequences, int roomExams);

// FrmJkb::HMrcc: the average number of invigilations per teacher, raised to one decimal; "" without teachers.
QString HMrcc(const InvigilationState& state);
// FrmJkb::Ysdzccwsdrs: the sum of the locked needed counts and the number of the other teachers.
void Ysdzccwsdrs(InvigilationState& state);
// FrmJkb::Jsxsxyjkcc: shares what the locked counts leave of the total equally among the unlocked teachers
// (raised to one decimal), sets every quota and LblZxjcc, and reports a total below the school's.
void Jsxsxyjkcc(InvigilationState& state);

// The batch change of needed counts: every teacher with an item of a chosen grade (byGrade; a whole-school
// item "18" matches any) or of a chosen subject gets "*" + value unless his count is locked already. codes
// are the leading codes of the selected items. The counts are shared out again afterwards.
void batchChangeNeeded(
    InvigilationState& state, bool byGrade, const QStringList& codes, const QString& value);
// CmdXjqd: the typed needed counts confirmed: the table in code order, the counts shared out again.
void confirmNeededEdits(InvigilationState& state);

// The Change handler of TxtRs: more than 200 candidates per room is refused with a message (false); else
// the last number follows in order and the pool of the exam's numbers is refilled.
bool TxtRs_Change(InvigilationState& state);
// The Change handler of TxtQshm: more than 12 characters is refused with a message and both number boxes
// emptied (false); else the room's last number follows the allocation option, the school's first number is
// kept while nothing is arranged, and the print titles of the number columns follow its length.
bool TxtQshm_Change(InvigilationState& state);
// Refills the pool with the first number + i − 1 for i = 1 to candidates × rooms; candidates outside
// 0..200 (what the box accepts) give an empty pool.
void refillNumberPool(InvigilationState& state);

} // namespace exams
