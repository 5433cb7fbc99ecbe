#pragma once
// A window's print on the platform printer: the user chooses the printer, the window writes its lines, the
// job is delivered and a failing printer is reported. The hooks let tests point the printer at a file and
// read the finished job before it is delivered.
#include "platform/gui/Printer.h"

#include <QString>
#include <functional>

namespace windows {

// Called with the printer the user chose, and with the finished job before it is delivered; empty in
// the program.
struct PrinterHooks {
    std::function<void(platform::Printer&)> onPrinterChosen;
    std::function<void(const platform::Printer&)> onPrinted;
};
PrinterHooks& printerHooks();

// The printer dialog; false when the user closed it without a choice (nothing is printed then).
bool choosePrinter(platform::Printer& printer);
// Delivers a job whose documents have ended; false when the printer failed (its errorText() says why).
bool deliverPrint(platform::Printer& printer);

// One print of a window: the printer chosen (nothing happens without a choice), write(printer) prints
// the lines, the document ends and the job is delivered. A failure is shown as an error: failureHeading
// (the program, the window's command and gErrorReportSuffix), a line end and the printer's text. False
// when nothing was delivered.
bool printJob(const QString& failureHeading, const std::function<void(platform::Printer&)>& write);

} // namespace windows
