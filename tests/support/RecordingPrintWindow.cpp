/*
 * Stands in for the print window by writing calls down as text and keeping the last values in
 * fields. The option setters also change the shared PrintWindowState, and three of them (OptPl,
 * CmbMpzs, CmbMyps) then run the core click handler. The line is added before the handler runs, so
 * calls the handler makes back into this window come after it in the list. Progress, preview text
 * and labels leave no line and are found just in their fields.
 */
#include "support/RecordingPrintWindow.h"

#include "output/state/PrintOptions.h"

using namespace output;

namespace testkit {

namespace {

QString onOff(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

} // namespace

void RecordingPrintWindow::setChkQt(bool ticked)
{
    calls << QStringLiteral("ChkQt ") + onOff(ticked);
    state.ChkQt.value = ticked ? 1 : 0;
}

void RecordingPrintWindow::setChkQz(bool ticked)
{
    calls << QStringLiteral("ChkQz ") + onOff(ticked);
    state.ChkQz.value = ticked ? 1 : 0;
}

void RecordingPrintWindow::setOptPl(int index)
{
    calls << QStringLiteral("OptPl %1").arg(index);
    state.Pl = index;
    OptPl_Click(state, view);
}

// The handler gets this window as well, so one choice can lead to further recorded calls.
void RecordingPrintWindow::setCmbMpzs(int index)
{
    calls << QStringLiteral("CmbMpzs %1").arg(index);
    // An empty list has no entry to choose, so it is filled first; a list already filled stays as
    // it is.
    if (state.CmbMpzs.items.isEmpty())
        state.CmbMpzs.items = tablesPerRowEntries();
    state.CmbMpzs.choose(index);
    CmbMpzs_Click(state, view, *this);
}

void RecordingPrintWindow::setCmbMyps(int index)
{
    calls << QStringLiteral("CmbMyps %1").arg(index);
    if (state.CmbMyps.items.isEmpty())
        state.CmbMyps.items = rowsPerPageEntries();
    state.CmbMyps.choose(index);
    CmbMyps_Click(state, view, *this);
}

// Like the other text setters, stores the text as given, without parsing it or running a handler.
void RecordingPrintWindow::setTxtZbj(const QString& text)
{
    calls << QStringLiteral("TxtZbj ") + text;
    state.TxtZbj = text;
}

void RecordingPrintWindow::setTxtSbj(const QString& text)
{
    calls << QStringLiteral("TxtSbj ") + text;
    state.TxtSbj = text;
}

void RecordingPrintWindow::setTxtSpjj(const QString& text)
{
    calls << QStringLiteral("TxtSpjj ") + text;
    state.TxtSpjj = text;
}

void RecordingPrintWindow::setTxtSzjj(const QString& text)
{
    calls << QStringLiteral("TxtSzjj ") + text;
    state.TxtSzjj = text;
}

void RecordingPrintWindow::setTxtZwhg(const QString& text)
{
    calls << QStringLiteral("TxtZwhg ") + text;
    state.TxtZwhg = text;
}

void RecordingPrintWindow::setTxtBtnr(const QString& text)
{
    calls << QStringLiteral("TxtBtnr ") + text;
    state.TxtBtnr = text;
}

// The size is written in its shortest form: 10.5 gives "body font 10.5" and 12.0 gives "body font
// 12".
void RecordingPrintWindow::setBodyFontSize(double pointSize)
{
    calls << QStringLiteral("body font %1").arg(pointSize);
    state.CMDialog1[1].pointSize = pointSize;
}

// A control name for which checkBox finds no snapshot is still recorded in calls and checks, but
// changes no option state.
void RecordingPrintWindow::setCheck(const QString& control, bool ticked)
{
    calls << control + QLatin1Char(' ') + onOff(ticked);
    checks[control] = ticked ? 1 : 0;
    if (CheckSnapshot* box = checkBox(state, control))
        box->value = ticked ? 1 : 0;
}

void RecordingPrintWindow::setProgress(int value)
{
    progress = value;
}

void RecordingPrintWindow::setPreviewText(const QString& text)
{
    preview = text;
}

void RecordingPrintWindow::showPreview(bool visible)
{
    calls << QStringLiteral("preview ") + onOff(visible);
    previewVisible = visible;
}

void RecordingPrintWindow::setPreviewWidth(int twips)
{
    calls << QStringLiteral("preview width %1").arg(twips);
    previewWidthTwips = twips;
}

// Bold is written as 1 or 0 here, not as on or off.
void RecordingPrintWindow::setPreviewFont(int start, int length, const QString& name, float size, bool bold)
{
    calls
        << QStringLiteral("preview font %1 %2 %3 %4 %5").arg(start).arg(length).arg(name).arg(size).arg(bold);
}

void RecordingPrintWindow::setHScroll(int maximum, int largeChange)
{
    calls << QStringLiteral("HScroll1 %1 %2").arg(maximum).arg(largeChange);
}

void RecordingPrintWindow::setLabel(PrintLabel label, const QString& text)
{
    labels[label] = text;
}

void RecordingPrintWindow::enableToolbarButton(int index, bool enabled)
{
    calls << QStringLiteral("toolbar %1 ").arg(index) + onOff(enabled);
    toolbar[index] = enabled;
}

// The text is appended after the numbers are filled in, so a percent sign in it is not taken for a
// place marker.
void RecordingPrintWindow::showTip(int number, const QString& text, int left, int top, int width, int height)
{
    calls << QStringLiteral("tip %1 %2 %3 %4 %5 ").arg(number).arg(left).arg(top).arg(width).arg(height)
            + text;
}

} // namespace testkit
