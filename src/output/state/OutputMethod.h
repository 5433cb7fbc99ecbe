#pragma once
// The texts of the print window that follow the output method: the worksheet guide shown in the preview's
// place, and the tool tips of the save-file kind list and of the "保存" and "查看" buttons.
#include <QString>

namespace output {

// The guide for worksheet output, paragraphs joined by CR LF; the page-break paragraph only where the
// tables are paged (class, teacher and room timetables).
QString worksheetGuide(bool pageBreaks);
// Tool tip of the save-file kind list for entry 0 ("txt纯文本") or 1 ("rtf带格式").
QString saveKindTip(int entry, const QString& entryText);
// Tool tip of the "保存" button in own printing.
QString saveButtonTip(int entry, const QString& entryText);
// Tool tip of the "查看" button in own printing.
QString viewButtonTip(const QString& entryText);

} // namespace output
