#pragma once
// How well a teacher suits an invigilator place: the rating against the conditions of page ① (preferences
// for the exam's subject, class or grade; avoidance of head teachers, listed subjects, the class, listed or
// own grades, the grade and subject together), the quota check, whether a teacher already invigilates in
// an exam sequence or next to it, and the conditions recorded per exam sequence.
//
// A rating is 0 (meets every condition), 1 (misses a preference, or has his quota), 2 (misses an
// avoidance), 3 (both) or 4 (already invigilates in the sequence, or would do so twice in a row while
// "教师隔次监考" is on). The ratings write their reason text for the teacher and the row.
#include "exams/InvigilationState.h"

#include <vector>

namespace exams {

// Cell colours (0x00BBGGRR) of the rating scale.
inline constexpr int kLightGreen = 0xC0FFC0;
inline constexpr int kGreen = 0xFF00;
inline constexpr int kOrange = 0x80C0FF;
inline constexpr int kRed = 0xFF;
inline constexpr int kMagenta = 0xFF00FF;

// FrmJkb::HYs: the colour of a rating: 0 light green, 1 green, 2 and 3 orange, 4 and above red.
int HYs(int rating);

// The teacher's mark for an exam sequence: '1' when he invigilates in it, '0' when not (or unknown).
QChar sequenceMark(const InvigilationState& state, int code, int sequence);
void setSequenceMark(InvigilationState& state, int code, int sequence, QChar mark);

// The reason text of a teacher for a table row, as the last rating wrote it.
QString& mismatchReason(InvigilationState& state, int code, int row);
QString mismatchReasonAt(const InvigilationState& state, int code, int row);

// The rating kept for the row being filled (mTeacherRating).
int& teacherRating(InvigilationState& state, int code);

// FrmJkb::HBckj: 1 when the teacher is free in the exam sequences next to mCurrentSequence, else 0.
int HBckj(const InvigilationState& state, int code);

// FrmJkb::Jktj: the automatic rating of teacher `code` for invigilator position p (1 or 2) of table row
// `row`. The exam context comes from the subject, class and grade boxes during an arrangement, from the
// row itself in the modes "对调" and "修改".
int Jktj(InvigilationState& state, int p, int code, int row);
// FrmJkb::Jktj1: the rating for a place chosen by hand: the row's exam sequence becomes the current one,
// the context comes from the row, and any one preference that holds is enough.
int Jktj1(InvigilationState& state, int p, int code, int row);
// FrmJkb::Jcjsjkcs: 1 when the teacher has his quota for the selected row (mCurrentRow), with the reason
// text written; quotas are no longer enforced once the nearly-full count reaches the teacher rows.
int Jcjsjkcs(InvigilationState& state, int code);
// FrmJkb::Jcywjs: whether the teacher of that name invigilates a room exam of the sequence.
bool Jcywjs(const InvigilationState& state, int sequence, const QString& name);

// The grade and subject settings of one exam sequence as the controls hold them.
struct SequenceConditions {
    bool gradeTeachersAvoid = false; // ChkBnjjshb
    std::vector<bool> avoidedGrades; // LstHbnj selection
    int subjectIndex = -1; // Cmb(0): the item of the recorded subject, else the item already chosen
    std::vector<bool> avoidedSubjects; // LstHbxk selection
};

// FrmJkb::Jlyxhb: records the settings now in force as those of the sequence.
void Jlyxhb(InvigilationState& state, int sequence);
// FrmJkb::Xsyxhb: puts the recorded settings of the sequence back into the state and returns them for the
// controls.
SequenceConditions Xsyxhb(InvigilationState& state, int sequence);

} // namespace exams
