#pragma once
// Opens an old binary Excel workbook (.xls, BIFF5 to BIFF8) into the in-memory workbook, values only: the
// sheet names and order and each cell's text or number (a date or time as the spreadsheet's day number).
// The imports read the values of a worksheet, never its formats, so an .xls gives them what its .xlsx twin
// would.
#include <QString>
#include <memory>

namespace platform {

class Workbook;

// The workbook in the file, or null with errorText saying why in the program's words: the file is
// missing, protected by a password, damaged, larger than the limits of the .xlsx reader (xlsxLimits())
// or holds no worksheet.
std::shared_ptr<Workbook> readXls(const QString& path, QString* errorText = nullptr);

// True when the bytes start as a compound document, the container of an .xls workbook (and of a workbook
// saved with a password).
bool isCompoundDocument(const QByteArray& bytes);

} // namespace platform
