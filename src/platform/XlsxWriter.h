#pragma once
// Saves an in-memory workbook as an .xlsx file (libxlsxwriter). The file is built aside and written in
// one step: a failed save leaves no half-written file, and an existing file stays whole.
#include "platform/TextFile.h"

#include <QString>

namespace platform {

class Workbook;

// Saves the workbook to path. With replaceExisting false an existing file is never touched: the save
// fails and says so. errorText of the result names the file and the cause in the program's words.
SaveResult saveXlsx(const Workbook& book, const QString& path, bool replaceExisting = true);

} // namespace platform
