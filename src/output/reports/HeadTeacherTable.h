#pragma once
// The class teachers and head counts table ("班主任和人数表"): every class of the chosen grades with its
// name, head teacher and number of students, and each grade's head count. As text in two layouts: the
// grades as blocks of columns with the classes down the rows (OptPl 0), or the grades as bands of rows
// with the class slots across (OptPl 1); on a worksheet in the same two layouts.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"

#include <QList>
#include <QString>
#include <map>

namespace Module1 {
struct ModelValues;
} // namespace Module1

namespace output {

// The chosen grades and their head counts, as both outputs share them.
struct HeadTeacherGrades {
    QList<int> grades; // grade codes in the order of the choice
    std::map<int, int> totals; // head count of each chosen grade, over every class slot
    int total = 0; // over the chosen grades; 0: no head-count column, row or title part
    int countWidth = 3; // characters of the head-count column: 4 when a grade has more than 999
};

HeadTeacherGrades headTeacherGrades(
    const Module1::ModelValues& model, const PrintWindowState& s, PrintViewState& v);

// The width of the text table as drawn, in characters, for the layout s.Pl.
int headTeacherTableWidth(const Module1::ModelValues& model, const PrintWindowState& s,
    const PrintViewState& v, const HeadTeacherGrades& g);

// The builder of item 4: an empty grade choice is refused with a message and nothing built; otherwise
// the title (…班主任, and 和人数表 with head counts) and the text table into the preview or the worksheet.
void Ckbzr(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

} // namespace output
