#pragma once
// The teachers-by-grade table ("年级教师表"): for every chosen grade the teachers who teach one of the
// chosen courses in it, as one group per grade (a column of teachers in arrangement 竖, a row in 横),
// with the grade's teacher count. A teacher listed under several grades can be marked ("○" where a
// higher grade lists him too, "●" in his highest grade) and can be kept only under his highest grade.
#include "output/reports/TeacherGroups.h"
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace Module1 {
struct ModelValues;
} // namespace Module1

namespace output {

// One grade of the table: its heading name and its teacher cells (code, name and mark), each with its
// teacher's code.
struct TeachersByGradeGroup : TeacherGroupCells {
    int grade = 0;
    QString name;
};

// The grades of the table with their marked, de-duplicated and ordered teacher cells. Narrows
// mSelectedGradeCodes to the grades that stay (with "全部" unticked, those where a chosen course is
// taught). forSheet: codes in half-width digits instead of full-width ones. Teachers are told apart by
// code, also where two of them show the same name.
std::vector<TeachersByGradeGroup> teachersByGradeGroups(
    const Module1::ModelValues& model, const PrintWindowState& s, PrintViewState& v, bool forSheet);

// Builds the table into the preview text (own printing). No teacher for the chosen courses and grades
// gives "没有符合要求的教师！" and writes nothing.
void Cknjjs(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

} // namespace output
