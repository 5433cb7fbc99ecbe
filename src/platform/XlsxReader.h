#pragma once
// Opens an .xlsx file into the in-memory workbook (libzip + QXmlStreamReader): sheet names and order,
// values and the stored results of formulas, shared and rich texts, merges, formats, sizes, page set-up.
#include <QString>
#include <memory>

namespace platform {

class Workbook;

// The workbook in the file, or null with errorText saying why in the program's words: the file is
// missing, is an old .xls (to be saved as .xlsx first), is damaged or holds no worksheet. Chart sheets
// are left out. Line breaks inside cells arrive as LF.
std::shared_ptr<Workbook> readXlsx(const QString& path, QString* errorText = nullptr);

} // namespace platform
