#pragma once
// Lays the formats of one block of worksheet rows of a saved .xlsx file onto other blocks of the same
// height: the style of every cell, the height of every row and the rows' own formats, cell by cell by
// relative position. Values, column widths, merged areas and everything else in the file stay as they are.
// The file is edited where it lies (the worksheet parts inside the zip package), so that whatever the
// user's spreadsheet program saved in it is kept.
#include <QByteArray>
#include <QString>
#include <vector>

namespace platform {

// A block of rows: the worksheet (1 = the first worksheet in the workbook's order, chart sheets not
// counted) and the row the block starts at.
struct RowBlock {
    int sheet = 1;
    int firstRow = 1;
};

// What to copy: the rows source.firstRow to source.firstRow + height - 1 onto the same number of rows from
// each target's first row. A target may be the source itself (it is left as it is).
struct RowFormatCopy {
    RowBlock source;
    int height = 0;
    std::vector<RowBlock> targets;
};

struct FormatCopyResult {
    bool ok = false;
    QString errorText; // why nothing was changed, in the program's words
    QString backupPath; // the file as it was before the copy
    explicit operator bool() const { return ok; }
};

// Copies the formats in the file at path. The file is read once, whole: its bytes are checked as readXlsx
// checks a workbook (within its limits), then kept and edited; a missing, damaged or too large file, or a
// worksheet the copy names that the workbook does not have, is refused with errorText and nothing is
// written. The edited workbook must read again as one. Then the file as it was is kept beside it as
// "<name>_复制格式前.xlsx" (with "(2)", "(3)", ... when that name is taken: no file is replaced), and the
// new content replaces the file in one step (saveBytesAtomically): the file is always whole, old or new.
FormatCopyResult copyRowFormats(const QString& path, const RowFormatCopy& copy);

// The worksheet part's XML with the copy made inside it: source and targets are all on this worksheet
// (their sheet numbers are not looked at). Empty with errorText when the XML cannot be read. This is the
// rewrite copyRowFormats makes in every worksheet part it edits, on its own: the many ways other programs
// write a sheet's XML are tried on it part by part, without a workbook around each.
QByteArray copyRowFormatsInSheetXml(
    const QByteArray& sheetXml, const RowFormatCopy& copy, QString* errorText);

// True when a spreadsheet program has the file open now: the lock file it keeps beside the file exists
// (".~lock.<name>#" of LibreOffice and WPS on Linux, "~$<name>" of Excel).
bool workbookOpenElsewhere(const QString& path);

} // namespace platform
