#include "output/gui/FrmDykb_view.h"

#include "core/Messages.h"
#include "core/Model.h"
#include "output/gui/DykbHost.h"
#include "output/gui/FrmDykb_attachments.h"
#include "output/gui/FrmDykb_contents.h"
#include "output/gui/FrmDykb_format.h"
#include "output/gui/FrmDykb_itemlists.h"
#include "output/gui/FrmDykb_paper.h"
#include "output/gui/FrmDykb_replace.h"
#include "output/gui/FrmDykb_sizes.h"
#include "output/gui/FrmDykb_surface.h"
#include "output/gui/FrmDykb_titles.h"
#include "output/layout/PageGeometry.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/PrintWindowLink.h"
#include "output/view/PrintLayout.h"
#include "output/view/TimetableViews.h"
#include "output/view/ViewChoices.h"
#include "output/view/ViewRegistry.h"
#include "platform/VbString.h"
#include "platform/gui/Forms.h"
#include "platform/gui/PreviewBox.h"
#include "windows/gui/FrmXd.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>

using namespace Module1;

DykbViewPart::DykbViewPart(DykbHost& frame)
    : w(frame)
{
}

void DykbViewPart::Fzsm()
{
    const QString note = w.footnote();
    if (note.isEmpty())
        return;
    const bool yes = AskYesNo(QStringLiteral("　　“附加”页的“附注”框有内容：“") + note
        + QStringLiteral("”。\r\n") + QStringLiteral("　　自动分行，也可插入换行符&进行人工分行。\r\n")
        + QStringLiteral("　　打印“附注”框内的内容吗?"));
    w.view().mPrintFootnote = yes ? 1 : 0;
}

void DykbViewPart::runView(output::ViewStart start)
{
    output::PrintWindowState& s = w.options();
    output::PrintViewState& v = w.view();
    output::Bxxq(s, v);
    output::collectPeriods(s, v);
    output::readCellChoices(s, v);
    // The tip of the last view goes with it, and so does the replacement made in its preview.
    platform::Forms::unload<FrmXd>();
    if (gOutputToExcel == 0)
        w.findReplace().endReplacement();
    // The bar stands while the view runs (not over a preview that fills the folded window) and goes when
    // it ends: a full bar left over the finished pages would read as work still going on.
    QProgressBar* bar = w.progressBar1();
    bar->setValue(0);
    bar->setVisible(!w.pagesFolded());
    output::Ck(s, v, w.surface(), start);
    if (w.isOpen()) {
        bar->setValue(0);
        bar->hide();
        w.pushOptions();
        w.richTextBoxZb()->select(0, 0); // the fonts are set, nothing stays marked
        showPages();
    }
}

// The blank lines the printed pages put between the rows of timetables the view wrote and the preview
// shows without them: the gap between two rows on one page, the top margin before the first row of each
// later page (printDocuments).
std::vector<std::pair<int, int>> DykbViewPart::printedLinesBetweenRows(
    output::PrintWindowState& s, output::PrintViewState& v)
{
    std::vector<std::pair<int, int>> lines;
    const std::vector<int>& starts = v.mRowTextStarts;
    if (!output::printsByPages(s) || starts.empty()
        || w.richTextBoxZb()->text().size() != v.mOutputText.size())
        return lines;
    const auto perPage = static_cast<std::size_t>(std::max(v.mRowsPerPage, 1));
    const int top = static_cast<int>(output::HSbjkh(s, v, w.surface()).count(QStringLiteral("\r\n")));
    const int gap = static_cast<int>(output::HSzjjkh(v).count(QStringLiteral("\r\n")));
    for (std::size_t r = 1; r < starts.size(); ++r) {
        // A row printed on the page goes on with the gap and then ends its line: a row whose text ends with
        // a line end leaves one blank line more on paper than between two lines of the preview.
        const bool endsItsLine = starts[r] >= 2 && v.mOutputText.mid(starts[r] - 2, 2) == u"\r\n";
        lines.emplace_back(starts[r], r % perPage == 0 ? top : gap + (endsItsLine ? 1 : 0));
    }
    return lines;
}

void DykbViewPart::showPages()
{
    output::PrintWindowState& s = w.options();
    output::PrintViewState& v = w.view();
    const bool shown = gOutputToExcel == 0 && v.mViewCancelled == 0 && !w.richTextBoxZb()->isEmpty();
    // A saved preview keeps its pages.
    if (shown && !v.mPreviewFromFile) {
        w.richTextBoxZb()->setPageStarts(output::timetablePageStarts(s, v));
        w.richTextBoxZb()->setLinesBefore(printedLinesBetweenRows(s, v));
    }
    // The pages of the paper chosen on "④页面", in points.
    const double pageHeight = platform::Val(s.TxtZg) / 2.54 * 72;
    w.showPrintedPages(
        shown ? output::printedPageCount(s, v, w.surface(), w.richTextBoxZb()->text(), pageHeight) : 0);
}

void DykbViewPart::Toolbar_View(bool asked)
{
    output::PrintViewState& v = w.view();
    v.mViewCancelled = 0;
    // A custom body column width of 0 becomes 3 before a timetable view.
    const output::PrintWindowState& s = w.options();
    const bool sheetOverview = s.kind() > output::TimetableKind::Room && gOutputToExcel == 1;
    if (s.OptZwlk == 1 && s.TxtZwlk.trimmed().toDouble() == 0 && s.item() == output::PrintItem::Timetables
        && !sheetOverview)
        w.textSizes().showSizeBoxes(false, QStringLiteral("3"));
    Fzsm();
    w.paper().enableCentring(
        w.kind() != output::TimetableKind::SchoolOverview || w.item() != output::PrintItem::Timetables);
    w.surface().showPreview(true);
    w.hideGuides();
    if (w.item() != output::PrintItem::Timetables)
        w.titles().setOn(true);
    if (gOperationMode != u"代课" && gOperationMode != u"调课")
        w.lastAction = QStringLiteral("查看");
    v.mUnaskedView = !asked;
    runView(output::ViewStart::AtOnce);
    if (!w.isOpen())
        return; // the view closed the window (a short table shown in a message box)
    v.mUnaskedView = false;
    if (v.mViewCancelled == 1) {
        v.mViewCancelled = 0;
        return;
    }
    w.paper().enableFontButtons();
    w.toolbarButton(3)->setEnabled(gOutputToExcel == 0 && gInterfaceLevel == 1);
    const output::PrintWindowState& after = w.options();
    output::savePrintFormats(after, after.ChkJbt.value != 0, after.TxtBtnr);
}

void DykbViewPart::viewItemAtOnce(int item)
{
    w.itemLists().lockItem(static_cast<output::PrintItem>(item));
    const int method = output::itemRow(static_cast<output::PrintItem>(item)).worksheetOnly() ? 1 : 0;
    w.choosePrintMode(method);
    w.choosePlainTextFile();
    w.toolbarButton(3)->setEnabled(false);
    w.view().mViewCancelled = 0;
    runView(output::ViewStart::AtOnce);
    if (w.isOpen())
        w.view().mViewCancelled = 0;
}
