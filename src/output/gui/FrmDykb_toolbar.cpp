/*
 * Carries out the toolbar's commands on the window's shared options and view state. Printing and
 * saving take the text already standing in the preview, so a view or an opened file has to come
 * first, while the export runs a view of its own and finishes the worksheet it leaves behind.
 * Opening a file fills the preview and marks it as coming from a file, which makes printing skip
 * the checks and paper settings that belong to a laid-out table. Printing disables its own button
 * until the next view or opened file.
 */
#include "output/gui/FrmDykb_toolbar.h"

#include "core/ExcelHelpers.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/SaveGuard.h"
#include "output/gui/DykbHost.h"
#include "output/gui/FrmDykb_attachments.h"
#include "output/gui/FrmDykb_paper.h"
#include "output/gui/FrmDykb_replace.h"
#include "output/gui/FrmDykb_surface.h"
#include "output/gui/FrmDykb_view.h"
#include "output/layout/TableHeading.h"
#include "output/sheets/SheetCellWriters.h"
#include "output/state/PrintFormatSettings.h"
#include "output/view/PrintLayout.h"
#include "output/view/TimetableFormatCopy.h"
#include "output/view/TimetableViews.h"
#include "output/view/ViewChoices.h"
#include "output/view/ViewDispatcher.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/gui/CommonDialogs.h"
#include "platform/gui/Forms.h"
#include "platform/gui/PreviewBox.h"
#include "platform/gui/Printer.h"
#include "windows/gui/Manual.h"
#include "windows/gui/PrintJob.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSizeF>
#include <algorithm>

using Kind = output::TimetableKind;
using namespace Module1;

DykbToolbarPart::DykbToolbarPart(DykbHost& frame)
    : w(frame)
{
}

void DykbToolbarPart::print()
{
    if (w.richTextBoxZb()->isEmpty()) {
        ShowInfo(QStringLiteral("先按“查看”按钮，再按本按钮打印。"));
        return;
    }
    output::PrintWindowState& s = w.options();
    // The helper returns the message to show; an empty one means the paper size can be used.
    if (const QString problem = output::paperSizeProblem(s); !problem.isEmpty()) {
        ShowError(problem);
        return;
    }
    w.lastAction = QStringLiteral("打印");
    output::PrintViewState& v = w.view();
    // Tables wider than the paper would lose their right side: refused before anything is printed.
    if (!v.mPreviewFromFile && v.mTablesTooWide > 0) {
        ShowInfo(output::tooWideRefusal(v));
        return;
    }
    // The text is checked before printCopies turns it into a number below.
    if (const QString problem = output::copiesProblem(w.paper().copiesText()); !problem.isEmpty()) {
        ShowError(problem);
        return;
    }
    const int copies = output::printCopies(w.paper().copiesText());
    platform::Printer printer;
    // Closing the printer dialog prints nothing.
    if (!windows::choosePrinter(printer))
        return;
    // The pages are the paper the tables were laid out on ("④页面"), turned when it is wider than high.
    const double paperWidth = platform::Val(s.TxtZk), paperHeight = platform::Val(s.TxtZg);
    // The sizes are in centimetres and become millimetres, shorter side first, with the
    // orientation telling which way the page lies: 29.7 wide and 21 high gives 210 × 297,
    // landscape. An empty or zero size leaves the printer's own paper.
    if (paperWidth > 0 && paperHeight > 0 && !v.mPreviewFromFile) {
        printer.setPaperSize(
            QSizeF(std::min(paperWidth, paperHeight) * 10, std::max(paperWidth, paperHeight) * 10));
        printer.setOrientation(paperWidth > paperHeight ? platform::Printer::Orientation::Landscape
                                                        : platform::Printer::Orientation::Portrait);
    }
    // Asked only when a view is printed page by page; answering no leaves the button enabled, so
    // printing can be started again.
    if (output::printsByPages(s) && !v.mPreviewFromFile
        && !AskYesNo(
            QStringLiteral("　　如果一次打印的课表张数较多，主机向打印机传输数据的时间可能较长，打印结束前，"
                           "不要按“查看”、“打印”按钮！现在开始打印吗？")))
        return;
    // Stands after the last question but before the test for zero copies, so a run without copies
    // also waits for a new view.
    w.toolbarButton(2)->setEnabled(false);
    // No copy asked for: nothing at all goes to the printer.
    if (copies < 1)
        return;
    // The page starts go into the view state before printDocuments receives it.
    v.mFilePageStarts = w.richTextBoxZb()->pageStarts();
    printer.setPlainLines(w.richTextBoxZb()->plainLines());
    // Called after the paper and its orientation are set, because the printable height handed over
    // depends on both.
    const std::vector<output::PrintDocument> docs = output::printDocuments(
        s, v, w.surface(), w.richTextBoxZb()->text(), copies, printer.printableSize().height());
    for (const output::PrintDocument& doc : docs) {
        // Each piece brings its own choice of font, so the font is set again before every piece;
        // endDoc then closes the document, and the next one starts separately.
        for (const output::PrintPiece& piece : doc) {
            if (piece.titleFont)
                printer.setFont(v.mTitleFontName, v.mTitleFontSize, v.mTitleFontBold); // Btzt
            else
                printer.setFont(v.mBodyFontName, v.mBodyFontSize, v.mBodyFontBold); // Zwzt
            printer.print(piece.text, piece.lineEnd);
        }
        printer.endDoc();
    }
    // Errors are reported once, after all documents have been written to the printer object.
    if (!windows::deliverPrint(printer))
        ShowError(gVersionEditionText + QStringLiteral("打印时出错：") + printer.errorText());
}

void DykbToolbarPart::save()
{
    output::PrintWindowState& s = w.options();
    output::PrintViewState& v = w.view();
    w.progressBar1()->show();
    // This one flag decides the extension, the dialog's filter and the writer, so the three always
    // agree.
    const bool rtf = w.savesRichText();
    v.mSaveFileName = output::proposedSaveName(s, v);
    const QString filter
        = rtf ? QStringLiteral("rtf文件(*.rtf)|*.rtf") : QStringLiteral("txt文件(*.txt)|*.txt");
    const QString file = ChooseSavePath(QStringLiteral("保存"),
        v.mSaveFileName + (rtf ? QStringLiteral(".rtf") : QStringLiteral(".txt")), filter);
    if (file.isEmpty())
        return;
    const platform::SaveResult saved
        = rtf ? w.richTextBoxZb()->saveRtf(file) : w.richTextBoxZb()->saveText(file);
    if (!saved) {
        ShowError(QStringLiteral("　　没能保存文件：") + saved.errorText);
        return;
    }
    if (rtf)
        ShowInfo(
            QStringLiteral("　　已成功保存rtf文本文件，可以用文字处理软件、写字板、记事本或本软件打开。"));
    else
        ShowInfo(
            QStringLiteral("　　已成功保存txt纯文本文件，可以用文字处理软件、写字板、记事本或本软件打开。\r\n"
                           "　　打开时选择文件类型为“文本文件”。如果竖线是虚线，就把段落的行距设为固定值，"
                           "磅数等于字号。"));
}

void DykbToolbarPart::exportSheet()
{
    output::PrintViewState& v = w.view();
    w.progressBar1()->show();
    // The footnote question is asked here because runView does not ask it; the answer must be in
    // the view state before the sheet is built.
    w.viewPart().Fzsm();
    w.paper().enableCentring(true);
    // The runs of equal consecutive lessons go into run maps the sheet builders read; the timetables stay
    // as they are.
    v.mMergeCells.clear();
    v.mMergeCount = 0;
    v.mLessonRuns.clear();
    // A stop left over from an earlier view would otherwise be taken for a failure of this export
    // further down.
    v.mViewCancelled = 0;
    {
        const output::PrintWindowState& s = w.options();
        if (gOperationMode != u"年历" && s.ChkLpkhb && s.item() == output::PrintItem::Timetables) {
            // Weekdays, periods and cell choices have to be read before the runs are looked for.
            // runView reads them again, but only after this block.
            output::Bxxq(s, v);
            output::collectPeriods(s, v);
            output::readCellChoices(s, v);
            const Kind k = s.kind();
            // Overviews share the run finder of their single tables, and merged timetables use the
            // one for classes. A kind in none of the three groups gets no runs.
            if (k == Kind::Class || k == Kind::SchoolOverview || k == Kind::Merged)
                output::Xgbjlpkdm(s, v);
            else if (k == Kind::Teacher || k == Kind::TeacherOverview)
                output::Xgjslpkdm(s, v);
            else if (k == Kind::Room || k == Kind::RoomOverview)
                output::Xgjshilpkdm(s, v);
        }
    }
    w.viewPart().runView(output::ViewStart::Export);
    // The runs serve this export only; cleared even when the window closed during the view.
    v.mLessonRuns.clear();
    if (!w.isOpen())
        return;
    const output::PrintWindowState& s = w.options();
    const Kind kind = s.kind();
    const bool teachersOrRooms = s.item() == output::PrintItem::Timetables
        && (kind == Kind::Teacher || kind == Kind::Room || kind == Kind::TeacherOverview
            || kind == Kind::RoomOverview);
    // Nothing usable came out: the view was stopped, there is no sheet, or a teacher or room table
    // has nobody selected or a negative gap. The steps below use the sheet without testing it
    // again first.
    if (v.mViewCancelled == 1 || !gExcelSheet
        || (teachersOrRooms
            && (v.mSelectedTeacherRoomCount == 0 || v.mTableGapChars < 0 || v.mTableGapLines < 0))) {
        // The stop is used up here, and a workbook already begun is ended so that it does not
        // linger into the next export.
        v.mViewCancelled = 0;
        if (gExcelBusy == 1 || gExcelWorkbook)
            EndFailedExcelExport();
        return;
    }
    // The temporary replacement served this export.
    w.findReplace().untickReplacement();
    output::setUpExportPage(s, *gExcelSheet);
    // Reached only after a successful export, so a stopped one does not change the saved formats.
    output::savePrintFormats(s, s.ChkJbt.value != 0, s.TxtBtnr);
    // A title of blanks counts as none: the automatic title stands in, and "表格" if that is blank
    // too.
    const QString title = s.TxtBtnr.trimmed().isEmpty() ? v.mAutoTitle : s.TxtBtnr;
    const QString named = title.trimmed().isEmpty() ? QStringLiteral("表格") : title.trimmed();
    // A sheet still named as a new workbook names it ("Sheet1") takes the table's title.
    if (gExcelWorkbook && gExcelSheet
        && QRegularExpression(QStringLiteral("^Sheet\\d+$")).match(gExcelSheet->name()).hasMatch()) {
        const int at = gExcelWorkbook->sheetIndex(gExcelSheet->name());
        if (at > 0)
            gExcelWorkbook->renameSheet(at, named);
    }
    // The workbook is shown first, as its result is the argument to be recorded; the busy mark is
    // taken back only afterwards.
    output::recordSavedExport(s, v, ShowExcelWorkbook(named));
    gExcelBusy = 0;
    w.progressBar1()->setValue(100);
}

void DykbToolbarPart::open()
{
    // The mode is switched to own printing before the file is chosen, so the earlier value is kept
    // to be put back when the dialog is cancelled or the file cannot be read.
    const int before = gOutputToExcel;
    w.choosePrintMode(0);
    const QString path = platform::commonDialogs().openFile(QStringLiteral("打开"), QString(),
        QStringLiteral("所有文件(*.*)|*.*|txt文件(*.txt)|*.txt|rtf文件(*.rtf)|*.rtf"), 1);
    if (path.isEmpty()) {
        gOutputToExcel = before;
        return;
    }
    QString error;
    if (!w.richTextBoxZb()->openFile(path, &error)) {
        gOutputToExcel = before;
        ShowError(QStringLiteral("　　没能打开文件：") + error);
        return;
    }
    w.surface().showPreview(true);
    // The opened text stands in the preview like a table just viewed: the guide over the preview goes, and
    // it can be printed and saved again.
    w.hideGuides();
    // Set before showPages, which then keeps the page starts the file brought along instead of
    // working them out from the last view.
    w.view().mPreviewFromFile = true;
    w.viewPart().showPages();
    w.toolbarButton(2)->setEnabled(true);
    // The same condition as after a view: saving belongs to the advanced interface.
    w.toolbarButton(3)->setEnabled(gInterfaceLevel == 1);
    // Only a warning, given after the fact: the text stays in the preview.
    if (output::looksLikeDataFile(path))
        ShowInfo(output::dataFileWarning());
}

void DykbToolbarPart::help()
{
    windows::showManualFor(&w.widget());
}

// ---- Find and temporary replace ---------------------------------------------------------------------------

void DykbToolbarPart::endReplacement()
{
    w.findReplace().endReplacement();
}
