#pragma once
// The end of a placement: the grade sheet with the statistics table beside the students, one sheet per
// class, the result message, and the result workbook saved beside the opened table. Also the second road:
// a result workbook whose classes the user changed by hand, recomputed and written anew.
#include "students/Placement.h"

#include <QString>

namespace students {

// K1, the headings of row 4 by the mode and the labels of the grade, key and ordinary rows.
void writeStatisticsHeadings(platform::Worksheet& sheet, int mode, int classCount, const QString& gradeName);
// The statistics rows of the classes, the grade and (mode 4) the key and ordinary classes, each cell a
// formula over the rows its class holds, with the value computed here; their number formats.
void writeStatistics(platform::Worksheet& sheet, const Placement& placement);
// The student rows, the statistics table with its headings and the formats of both tables.
void writeGradeSheet(platform::Worksheet& sheet, const Placement& placement, const QString& gradeName);
// The sheet of one class: title, head count, boys, girls and average, the headings and its students.
void writeClassSheet(platform::Worksheet& sheet, const Placement& placement, int classNumber);
// The workbook's sheets "1班" ... "c班" before the grade sheet "年级" (column N hidden), each filled.
void writeClassSheets(platform::Workbook& book, int gradeSheet, const Placement& placement);
// The message that ends a placement (spread of the class averages reached, and what to do next).
QString resultMessage(const Placement& placement);

// A fresh placement after the students have their classes: renumbering, balancing, numbering within
// the classes, the result workbook saved beside the opened table and opened. Returns the saved path,
// empty when the save failed (said).
QString finishPlacement(Placement& placement, OpenedGradeTable& table);
// A result workbook opened again (B3 of its first sheet empty): its grade sheet "年级" read with the
// classes as they now stand, recomputed and written anew beside it. Returns the saved path; empty after
// a message when the workbook is no placement result or the save failed.
QString recomputeResult(Placement& placement, OpenedGradeTable& table);

} // namespace students
