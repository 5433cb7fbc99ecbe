// The checking window's output of the last run's findings: printing them, exporting them to a
// worksheet saved beside the scheduling file, and copying the text findings to the clipboard.
#include "check/gui/FrmJcRun.h"

#include "check/CheckResultsOutput.h"
#include "core/ExcelHelpers.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/gui/Printer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QTextEdit>

using namespace Module1;

namespace check {

std::function<void(platform::Printer&)> JcRunPart::onPrinterChosen;
std::function<void(const platform::Printer&)> JcRunPart::onPrinted;

void JcRunPart::printResults()
{
    if (!AskYesNo(QStringLiteral("请准备好打印机。打印吗？")))
        return;
    platform::Printer printer;
    // Cancelling the printer dialog prints nothing; page range and copies are not applied.
    if (!printer.choosePrinter())
        return;
    if (onPrinterChosen)
        onPrinterChosen(printer);
    QStringList lines;
    if (copiesText(gCheckItemIndex)) {
        lines = resultPrintLines(Label7->text(), RichTextBox1->toPlainText());
    } else {
        QStringList findings;
        for (int i = 0; i < LstJcjg->count(); ++i)
            findings << LstJcjg->item(i)->text();
        lines = resultPrintLines(Label7->text(), findings);
    }
    printer.setFont(QStringLiteral("宋体"), 12);
    for (const QString& line : lines)
        printer.print(line);
    printer.endDoc();
    if (onPrinted)
        onPrinted(printer);
    if (!printer.finish())
        ShowError(resultOutputErrorText() + QStringLiteral("\r\n") + printer.errorText());
}

void JcRunPart::exportResults()
{
    if (copiesText(gCheckItemIndex)) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        clipboard->setText(RichTextBox1->toPlainText());
        CompletionBeep();
        ShowInfo(copiedResultsText());
        return;
    }
    // The findings with their parts; lines that did not come from the last run go whole into column C.
    std::vector<Finding> findings = mLastFindings;
    if (int(findings.size()) != LstJcjg->count()) {
        findings.clear();
        for (int i = 0; i < LstJcjg->count(); ++i)
            findings.push_back({ QString(), QString(), LstJcjg->item(i)->text() });
    }
    const bool listShown = LstJcjg->isVisibleTo(mWindow);
    LstJcjg->hide();
    check::exportResults(gCheckItemIndex, Label7->text(), findings);
    LstJcjg->setVisible(listShown);
}

} // namespace check
