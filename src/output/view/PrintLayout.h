#pragma once
// What the toolbar's "打印", "保存", "打开" and "导出" do with a finished view, without widgets: the
// printed documents (pieces of text in the title or body font, a document a copy or a page), the number
// of copies, the name proposed for saving the preview, the warning for a data file opened into it, and the
// page set-up of an exported worksheet.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"

#include <QString>
#include <vector>

namespace platform {
class Worksheet;
}

namespace output {

// A piece of printed text in the title font (FrmDykb::Btzt) or the body font (FrmDykb::Zwzt), with or
// without a line end after it.
struct PrintPiece {
    bool titleFont = false;
    QString text;
    bool lineEnd = false;
    bool operator==(const PrintPiece&) const = default;
};
// What goes to the printer between two ends of a document.
using PrintDocument = std::vector<PrintPiece>;

// The copies typed in "打印份数" (full-width digits read as digits), rounded (halves to even); below 1
// nothing is printed.
int printCopies(const QString& typed);

// True when the preview holds timetables laid out in rows of tables (item 0 with kinds 0, 1, 2 and 7),
// printed a page a document; every other table prints a copy a document.
bool printsByPages(const PrintWindowState& s);

// The documents that print `copies` copies of the preview text `text`: a report a document per copy, its
// title in the title font; timetables a page a document, each page the top margin and mRowsPerPage rows of
// tables as the view wrote them (mRowTextStarts; else of mFirstRowTextLength characters), the title line
// of each row in the title font. With the printer's page height (points) a long table whose view marked its
// headings (mPagedSections) prints a page a document, the heading on every page and no block split when
// it fits on a page.
std::vector<PrintDocument> printDocuments(PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const QString& text, int copies, double pageHeight = 0);

// The pages the preview text `text` prints on (one copy), on pages `pageHeight` points high, as the
// printer breaks them; 0 for no text.
int printedPageCount(
    PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& text, double pageHeight);

// Where the printed pages of a timetable view after the first begin in the preview's text (the first row of
// tables of each page); none for other tables.
std::vector<int> timetablePageStarts(const PrintWindowState& s, const PrintViewState& v);

// The refusal to print tables wider than the paper: by how many characters, how many tables would not
// print whole, and what to change.
QString tooWideRefusal(const PrintViewState& v);

// The file name proposed for saving the preview (without extension): the scheduling file's base name and
// the automatic title; timetables "（有表格线）" and no leading "　", the teaching progress table the last
// nine characters of its title; a merged timetable names both files. Characters a file name cannot hold
// become "_". gFileBasePath never changes.
QString proposedSaveName(const PrintWindowState& s, PrintViewState& v);

// The words in a path that mark one of the program's data files ("_Kb", "_Qxsz", ...).
bool looksLikeDataFile(const QString& path);
// The warning shown after such a file has been opened into the preview.
QString dataFileWarning();

// The page set-up of an exported worksheet: gridlines for reports, and unless every table has a workbook
// of its own, the paper code of CmbZx ("A4" 9, "A3" 8, "A5" 11, "B4" 12, "B5" 13), no header or footer
// margin, and the margins and centring of "水平自动居中" and "竖直自动居中".
void setUpExportPage(const PrintWindowState& s, platform::Worksheet& sheet);

} // namespace output
