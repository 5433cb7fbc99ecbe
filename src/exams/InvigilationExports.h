#pragma once
// The four worksheets of an exam: the staff table, the invigilation table, one invigilation notice per
// teacher and the table of needed and actual invigilations. Each is built on a sheet from the window's
// state, then saved beside the scheduling file and opened; a failure on the way is reported and leaves no
// file.
#include "exams/InvigilationState.h"

#include <QDate>
#include <QString>
#include <functional>

namespace exams {

// Moves the window's progress bar (0 to 100).
using ExportProgress = std::function<void(int)>;

// The school's short name without trailing blanks, the exam name and the table's word.
QString exportTitle(const InvigilationState& state, const QString& word);

// The sheets, written on the export's sheet (gExcelSheet, after StartExcel). The staff table runs to the
// last row with an entry; the notices are signed with the given date.
void writeStaffSheet(const InvigilationState& state, const ExportProgress& progress);
void writeInvigilationSheet(const InvigilationState& state, const ExportProgress& progress);
void writeNoticesSheet(const InvigilationState& state, const QDate& today, const ExportProgress& progress);
void writeCountSheet(const InvigilationState& state, const ExportProgress& progress);

// A cell text of the invigilation sheet: a 3-digit code in front of a name dropped; a text of digits only
// (an exam number, a count) stays whole.
QString withoutCode(const QString& text);

enum class ExportKind { Staff, Invigilation, Notices, Counts };
// The whole export: a new workbook, its sheet, the file saved and opened, the completion beep. The saved
// file's path, or an empty text when it could not start, failed (reported with its own words) or could not
// be saved.
QString exportSheet(ExportKind kind, const InvigilationState& state, const ExportProgress& progress = {});

} // namespace exams
