#pragma once
// The table of teacher names and abbreviations ("教师及其简称表"): every chosen teacher with the code, the
// full name and the one- and two-character abbreviations that the timetables print. In the text several
// teachers stand side by side on one line (mTablesPerRow, "每行人数"); on a worksheet one teacher a row.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"

#include <QString>

namespace Module1 {
struct ModelValues;
} // namespace Module1

namespace output {

// The width in characters of the text table: per teacher group the code column and its bar (with
// "附教师代码"), the name column and the two abbreviation columns with their bars; one bar at the left.
int teacherNamesTableWidth(const Module1::ModelValues& m, const PrintViewState& v);

// Builds the table as the output path says: no teacher chosen → "没有符合要求的教师！" and nothing else;
// otherwise the text table into the preview (title box by the title mode, common heading and footer) or
// the worksheet. mTableRowCount counts the lines of the text.
void Ckjsjjc(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

} // namespace output
