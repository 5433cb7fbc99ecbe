#include "windows/gui/PrintJob.h"

#include "core/Messages.h"

namespace windows {

PrinterHooks& printerHooks()
{
    static PrinterHooks hooks;
    return hooks;
}

bool choosePrinter(platform::Printer& printer)
{
    if (!printer.choosePrinter())
        return false;
    if (printerHooks().onPrinterChosen)
        printerHooks().onPrinterChosen(printer);
    return true;
}

bool deliverPrint(platform::Printer& printer)
{
    if (printerHooks().onPrinted)
        printerHooks().onPrinted(printer);
    return printer.finish();
}

bool printJob(const QString& failureHeading, const std::function<void(platform::Printer&)>& write)
{
    platform::Printer printer;
    if (!choosePrinter(printer))
        return false;
    write(printer);
    printer.endDoc();
    if (deliverPrint(printer))
        return true;
    Module1::ShowError(failureHeading + QStringLiteral("\r\n") + printer.errorText());
    return false;
}

} // namespace windows
