#include "windows/gui/PrintJob.h"

#include "core/Messages.h"
#include "core/SaveGuard.h"
#include "platform/SaveNames.h"
#include "platform/gui/CommonDialogs.h"

namespace windows {

PrinterHooks& printerHooks()
{
    static PrinterHooks hooks;
    return hooks;
}

bool choosePrinter(platform::Printer& printer)
{
    // A file named in the dialog is refused there, before the dialog asks whether to replace it.
    platform::printFileCheck() = [](const QString& typed) {
        const QString refusal = Module1::SaveTargetRefusal(typed);
        return refusal.isEmpty() ? Module1::SaveTargetRefusal(
                   platform::withChosenExtension(typed, QStringLiteral("PDF文件(*.pdf)|*.pdf"), 1))
                                 : refusal;
    };
    const bool chosen = printer.choosePrinter();
    platform::printFileCheck() = {};
    if (!chosen)
        return false;
    // Printing into a PDF file: the file is checked as every save the user names is.
    if (const QString file = printer.pdfFile(); !file.isEmpty()) {
        const QString pdf = platform::withChosenExtension(file, QStringLiteral("PDF文件(*.pdf)|*.pdf"), 1);
        // The dialog has asked about the name typed; not about the one the extension makes.
        if (!Module1::ConfirmSaveTarget(pdf, pdf == file, file))
            return false;
        printer.setPdfFile(pdf);
    }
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
