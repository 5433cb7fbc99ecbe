#pragma once
// Steps that the builders of the single-table reports share: the worksheet run with its error report, the
// fit of the text table to the paper, and the automatic title over the paper.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"

#include <QString>
#include <functional>

namespace output {

// Starts the spreadsheet and runs `write`; a failure while writing ends the export without a half-made
// workbook and tells the user which report ("写<reportName>的工作表时出错，导出没有完成。").
void writeReportSheet(const QString& reportName, const std::function<void()>& write);

// Sets the table width, takes the left margin (Hzbj, which advises when the table does not fit) and the
// preview's scroll range (100 per character, a third of it per page). False when the build must stop: a
// negative margin or a view the user cancelled.
bool fitReportTable(PrintWindowState& s, PrintViewState& v, PrintWindow& w, int width);

// Composes the automatic title afresh with the report's word appended; with "自动确定标题内容" the title box
// gets the school's short or full name (OptXxm) of the source's model and that title, else it keeps its text.
// Returns the blanks that centre the title box over the paper in title characters (negative when it is
// wider).
int reportTitleIndent(const TableSource& src, const PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const QString& word);
// The same with the school's names of the program's model.
int reportTitleIndent(const PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& word);

} // namespace output
