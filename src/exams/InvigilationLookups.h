#pragma once
// Lookups and text forms of the invigilation window without its widgets: teachers by name, subjects,
// classes and rooms already listed, the normal form of a name, the headings and print titles of the
// invigilation table, rule lines, full-width print texts and how often a teacher invigilates.
#include "exams/InvigilationState.h"

#include <optional>

namespace exams {

// The heading text of the invigilation table (its 13 column titles joined by "|").
QString invigilationTableHeading();
// Puts the headings into row 0 of the table and the print titles (and their widths) of every column.
void setInvigilationHeadings(InvigilationState& state);

// FrmJkb::HSfyygjs: whether the teacher table holds the name typed in TxtJs. The current row is left on
// the found row, or on the last row.
bool HSfyygjs(InvigilationState& state);
// FrmJkb::Hjsxh: the code of the teacher of that name, or nothing. A found name keeps the current row;
// without a match the current cell is column 1 of the last row.
std::optional<int> Hjsxh(InvigilationState& state, const QString& name);
// FrmJkb::Jkjsjsz: the names by code refilled from the teacher table.
void Jkjsjsz(InvigilationState& state);
// FrmJkb::HSfyygxm: whether list i (0 subjects, 1 classes, 2 rooms) already holds the name typed in its
// box; class and room names are compared in full-width form.
bool HSfyygxm(const InvigilationState& state, int list);
// FrmJkb::HXm: the normal form of a teacher name; an empty, one-character or over-long name is refused
// with a message and gives "".
QString HXm(const QString& name);
// The print titles of the first- and last-number columns for first numbers of `length` characters, and
// their widths.
void setNumberColumnTitles(InvigilationState& state, int length);

} // namespace exams
