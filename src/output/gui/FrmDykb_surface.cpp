// The print-and-export window as code without widgets meets it: each option set here changes its control
// (so that the control's handler runs) and the window's option snapshot at once.
#include "output/gui/FrmDykb_surface.h"

#include "output/gui/DykbHost.h"
#include "output/gui/FrmDykb_contents.h"
#include "output/gui/FrmDykb_dayperiods.h"
#include "output/gui/FrmDykb_format.h"
#include "output/gui/FrmDykb_itemlists.h"
#include "output/gui/FrmDykb_paper.h"
#include "output/gui/FrmDykb_recordfilters.h"
#include "output/gui/FrmDykb_sizes.h"
#include "output/gui/FrmDykb_titles.h"
#include "output/state/PrintOptions.h"
#include "platform/gui/Forms.h"
#include "platform/gui/PreviewBox.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>

DykbPrintSurface::DykbPrintSurface(DykbHost& frame)
    : w(frame)
{
}

void DykbPrintSurface::setChkQt(bool ticked)
{
    w.dayPeriods().tickWholeDay(ticked);
    w.storedOptions().ChkQt.value = ticked ? 1 : 0;
}

void DykbPrintSurface::setChkQz(bool ticked)
{
    w.dayPeriods().tickWholeWeek(ticked);
    w.storedOptions().ChkQz.value = ticked ? 1 : 0;
}

void DykbPrintSurface::setOptPl(int index)
{
    if (index >= 0 && index < 2)
        w.format().chooseArrangement(index);
    if (index >= 0 && index < 2)
        w.storedOptions().Pl = w.Pl = index;
}

void DykbPrintSurface::setCmbMpzs(int index)
{
    w.storedOptions().CmbMpzs.choose(w.paper().chooseTablesPerRow(index));
}

void DykbPrintSurface::setCmbMyps(int index)
{
    w.storedOptions().CmbMyps.choose(w.paper().chooseRowsPerPage(index));
}

void DykbPrintSurface::setTxtZbj(const QString& text)
{
    w.paper().showText(PaperText::LeftMargin, text);
    w.storedOptions().TxtZbj = text;
}

void DykbPrintSurface::setTxtSbj(const QString& text)
{
    w.paper().showText(PaperText::TopMargin, text);
    w.storedOptions().TxtSbj = text;
}

void DykbPrintSurface::setTxtSpjj(const QString& text)
{
    w.paper().showText(PaperText::AcrossGap, text);
    w.storedOptions().TxtSpjj = text;
}

void DykbPrintSurface::setTxtSzjj(const QString& text)
{
    w.paper().showText(PaperText::DownGap, text);
    w.storedOptions().TxtSzjj = text;
}

void DykbPrintSurface::setTxtZwhg(const QString& text)
{
    w.textSizes().showRowHeight(text);
    w.storedOptions().TxtZwhg = text;
}

void DykbPrintSurface::setTxtBtnr(const QString& text)
{
    w.titles().showText(text);
    w.storedOptions().TxtBtnr = text;
}

void DykbPrintSurface::setBodyFontSize(double pointSize)
{
    platform::FontChoice body = w.storedOptions().CMDialog1[1];
    body.pointSize = pointSize;
    w.paper().applyFont(1, body);
}

void DykbPrintSurface::setPaperSize(const QString& widthCm, const QString& heightCm)
{
    w.paper().showText(PaperText::Width, widthCm);
    w.paper().showText(PaperText::Height, heightCm);
    w.storedOptions().TxtZk = widthCm;
    w.storedOptions().TxtZg = heightCm;
}

bool DykbPrintSurface::arrangementOffered() const
{
    return w.format().arrangementOffered();
}

void DykbPrintSurface::setCheck(const QString& control, bool ticked)
{
    if (QCheckBox* b = w.checkByName(control))
        b->setChecked(ticked);
    // The options snapshot follows at once: code without widgets reads it within the same view.
    if (output::CheckSnapshot* c = output::checkBox(w.storedOptions(), control))
        c->value = ticked ? 1 : 0;
}

void DykbPrintSurface::setProgress(int value)
{
    // Views report their progress per row or cell; painting the bar again for a value it already shows
    // would cost more than the view itself.
    // The bar is painted at once (the view holds the event loop) but not more than about 30 times a second,
    // and always at its ends.
    const int shown = std::clamp(value, 0, 100);
    if (shown == w.progressBar1()->value())
        return;
    w.progressBar1()->setValue(shown);
    if (shown == 0 || shown == 100 || !mProgressPainted.isValid() || mProgressPainted.elapsed() >= 33) {
        w.progressBar1()->repaint();
        mProgressPainted.start();
    }
}

void DykbPrintSurface::setPreviewText(const QString& text)
{
    // The preview shows the text in the view's body font, as it prints.
    const output::PrintViewState& v = w.view();
    w.richTextBoxZb()->setBoxFont(v.mBodyFontName, v.mBodyFontSize, v.mBodyFontBold);
    w.richTextBoxZb()->setText(text);
}

QString DykbPrintSurface::previewText() const
{
    return w.richTextBoxZb()->text();
}

void DykbPrintSurface::showPreview(bool visible)
{
    w.richTextBoxZb()->setVisible(visible);
}

void DykbPrintSurface::setPreviewWidth(int twips)
{
    w.richTextBoxZb()->resize(windows::twipsToPixels(twips), w.richTextBoxZb()->height());
}

int DykbPrintSurface::previewWidth() const
{
    return windows::pixelsToTwips(w.richTextBoxZb()->width());
}

void DykbPrintSurface::setPreviewFont(int start, int length, const QString& name, float size, bool bold)
{
    w.richTextBoxZb()->select(start, length);
    w.richTextBoxZb()->setSelFont(name, size, bold);
}

void DykbPrintSurface::setHScroll(int maximum, int largeChange)
{
    w.hScroll1()->setMaximum(std::max(0, maximum));
    w.hScroll1()->setPageStep(std::max(1, largeChange));
}

void DykbPrintSurface::setLabel(output::PrintLabel label, const QString& text)
{
    switch (label) {
    case output::PrintLabel::LblZzhs:
        w.paper().showText(PaperText::PaperLines, text);
        break;
    case output::PrintLabel::LblBghs:
        w.paper().showText(PaperText::TableLines, text);
        break;
    case output::PrintLabel::LblBxkbzs1:
        w.itemLists().showCount(text);
        break;
    case output::PrintLabel::LblBxts:
        w.recordFilters().showDayCount(text);
        break;
    }
}

void DykbPrintSurface::enableToolbarButton(int index, bool enabled)
{
    if (QAction* a = w.toolbarButton(index))
        a->setEnabled(enabled);
}

void DykbPrintSurface::showTip(int number, const QString& text, int left, int top, int width, int height)
{
    windows::showTip(number, text, left, top, width, height, &w.widget());
}

void DykbPrintSurface::showWindow()
{
    w.widget().show();
    w.widget().raise();
}

void DykbPrintSurface::unload()
{
    w.unloadWindow();
}

QString DykbPrintSurface::examName() const
{
    // The exam chosen in the invigilation window, while that window is open.
    const auto& name = windows::mainMenuWindows().invigilationExamName;
    return name ? name() : QString();
}
