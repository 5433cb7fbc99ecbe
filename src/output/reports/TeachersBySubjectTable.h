#pragma once
// The teachers-by-subject table ("学科教师表"): for every chosen subject (course) the teachers who teach
// it in the chosen grades, one group per subject: a column of teachers under the subject's name
// (arrangement 竖, OptPl 0) or a row beside it (横, OptPl 1), with the number of teachers of the group.
// A teacher listed under several subjects can be marked ("●" where later subjects list him too, "○"
// where an earlier one does) and listed under each or only the first. Written as a box-drawn text table
// into the preview text, or (gOutputToExcel 1) on a worksheet.
#include "output/reports/TeacherGroups.h"
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"

#include <QString>
#include <vector>

namespace Module1 {
struct ModelValues;
} // namespace Module1

namespace output {

// One group of the table: the subject's name and its teacher cells, top to bottom (or left to right),
// each with its teacher's code.
struct SubjectTeacherGroup : TeacherGroupCells {
    QString title;
};

// The groups of the chosen subjects in the chosen grades (mSelectedCourseCodes and mSelectedGradeCodes
// rebuilt, the subjects narrowed to the grades unless the scope is the whole school), with marks,
// repeated teachers taken out unless "同一教师可在多组" is ticked, each group ordered by teacher code when
// codes are shown, and every cell filled to mCellWidth, which is set here. forSheet selects half-width
// code digits. A subject without teachers gets no group; one whose teachers all stand in earlier
// groups (and are taken out) keeps an empty group. Teachers are told apart by code, also where two of
// them show the same name.
std::vector<SubjectTeacherGroup> subjectTeacherGroups(
    const Module1::ModelValues& model, const PrintWindowState& s, PrintViewState& v, bool forSheet);

// Builds the whole teachers-by-subject report. No teacher for any chosen subject gives "没有符合要求的教师！"
// and shows nothing (mViewCancelled 1); a text table wider than the paper is shown, then the width message.
void Ckxkjs(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

} // namespace output
