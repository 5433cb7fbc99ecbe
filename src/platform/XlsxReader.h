#pragma once
// Opens an .xlsx file into the in-memory workbook (libzip + QXmlStreamReader): sheet names and order,
// values and the stored results of formulas, shared and rich texts, merges, formats, sizes, page set-up.
#include <QString>
#include <memory>

namespace platform {

class Workbook;

// The workbook in the file, or null with errorText saying why in the program's words: the file is
// missing, is damaged, is larger than the limits below or holds no worksheet. An old .xls (a compound
// document, whatever its name) is read by readXls (platform/XlsReader.h), values only. Chart sheets are left
// out. Line breaks inside cells arrive as LF.
std::shared_ptr<Workbook> readXlsx(const QString& path, QString* errorText = nullptr);

// What readXlsx reads at most, so that a small file that unpacks into a huge one is refused in about the
// time its limits allow, not read for minutes. A school's largest workbook is far below every one.
struct XlsxLimits {
    qint64 fileBytes = 100LL << 20; // the file itself
    qint64 partBytes = 32LL << 20; // one part, unpacked
    qint64 totalBytes = 96LL << 20; // every part read, unpacked
    qint64 rows = 1'048'576; // row elements of all sheets (a sheet's rows, however often repeated)
    qint64 cells = 500'000; // cells of all sheets, those that row and column formats fill included
    qint64 strings = 1'000'000; // shared texts
    // Steps of laying formats and merged areas over the cells read: each counts the cells it visits.
    qint64 formatSteps = 50'000'000;
    // Characters of texts read with fonts of their own (rich texts), over all the cells that show them.
    qint64 characterFonts = 1'000'000;
};
// The limits in force; tests lower them to see each refusal without building a huge file.
XlsxLimits& xlsxLimits();

} // namespace platform
