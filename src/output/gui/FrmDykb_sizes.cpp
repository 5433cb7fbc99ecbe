// The frames "正文行高" and "正文列宽(字数)" of the print-and-export window's page ③格式: their controls,
// their handlers and the steps that show the computed or the stored sizes.
#include "output/gui/FrmDykb_sizes.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "output/gui/DykbHost.h"
#include "output/gui/FrmDykb_format.h"
#include "output/gui/FrmDykb_kit.h"
#include "output/layout/PageGeometry.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/PrintWindowState.h"
#include "platform/VbString.h"
#include "windows/gui/WindowKit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

using namespace Module1;
using namespace dykbkit;
using Item = output::PrintItem;

// Keeps two body sizes, row height and column width, in step between their controls and the print
// format of a timetable kind. Each size has a choice field (50 for height, 59 for width) and a
// text field (51 and 60). A click computes a value, shows it in the box and stores both fields,
// while a change of the box stores the text alone. The show and restore methods go the other way,
// from the stored fields or the computed sizes to the controls. The controls exist only after
// build, so it must run before connectHandlers and every other method.
DykbTextSizesPart::DykbTextSizesPart(DykbHost& frame)
    : w(frame)
{
}

DykbTextSizesPart::Frames DykbTextSizesPart::build(QWidget* page)
{
    // Each frame: the default above, the own value with its box below, so that the page's columns fit a
    // narrow window.
    auto sizeFrame
        = [page](QGroupBox*& frameBox, std::array<QRadioButton*, 2>& options, QLineEdit*& box,
              const char* name, const char16_t* caption, const char* optionName, const char* boxName) {
              // The parameters are references to the member pointers, so these assignments fill
              // the part's own fields.
              frameBox = frame(page, name, caption);
              // The joined name, such as "OptZwhg(0)", is a temporary that lives until the call
              // ends, so its pointer must not be kept beyond it.
              options[0] = opt(frameBox, (QByteArray(optionName) + "(0)").constData(), u"取默认值");
              options[1] = opt(frameBox, (QByteArray(optionName) + "(1)").constData(), u"自定义值");
              options[0]->setChecked(true);
              box = txt(frameBox, boxName, 5);
              QGridLayout* g = grid(frameBox);
              g->addWidget(options[0], 0, 0);
              g->addWidget(options[1], 1, 0);
              g->addWidget(box, 1, 1);
          };
    sizeFrame(FraZwhg, OptZwhg, TxtZwhg, "FraZwhg", u"正文行高", "OptZwhg", "TxtZwhg");
    sizeFrame(FraZwlk, OptZwlk, TxtZwlk, "FraZwlk", u"正文列宽(字数)", "OptZwlk", "TxtZwlk");
    return { FraZwhg, FraZwlk };
}

void DykbTextSizesPart::connectHandlers()
{
    const windows::Guard& g = w.guard();
    // The index is captured by value, so each button keeps its own number after the loop has moved
    // on.
    for (std::size_t i = 0; i < OptZwhg.size(); ++i)
        g.onClick(OptZwhg[i], [this, i] { OptZwhg_Click(static_cast<int>(i)); });
    for (std::size_t i = 0; i < OptZwlk.size(); ++i)
        g.onClick(OptZwlk[i], [this, i] { OptZwlk_Click(static_cast<int>(i)); });
    g.onChange(TxtZwhg, [this] { TxtZwhg_Change(); });
    g.onChange(TxtZwlk, [this] { TxtZwlk_Change(); });
}

// ---- Handlers ---------------------------------------------------------------------------------------------

void DykbTextSizesPart::OptZwhg_Click(int i)
{
    if (!gUserEventsEnabled)
        return;
    const int kind = w.HXmkb();
    if (i == 1) {
        // A typed height starts from the computed one rounded to a whole number, so 23.6 would be
        // offered as 24.
        TxtZwhg->setText(NumberText(std::lround(output::HHg(w.options(), w.view()))));
        TxtZwhg->setEnabled(true);
    } else {
        // The default is twice field 40, so a stored "12" gives 24, and the box is locked against
        // typing.
        TxtZwhg->setText(NumberText(2 * platform::Val(output::printSetting(kind, 40))));
        TxtZwhg->setEnabled(false);
    }
    output::printSetting(kind, 50) = NumberText(i);
    output::printSetting(kind, 51) = TxtZwhg->text();
}

void DykbTextSizesPart::OptZwlk_Click(int i)
{
    if (!gUserEventsEnabled)
        return;
    // HLk gives the starting width for a typed value, HLkmrz the default width.
    const int width = i == 1 ? output::HLk(w.options(), w.view()) : output::HLkmrz(w.options(), w.view());
    TxtZwlk->setText(NumberText(width));
    TxtZwlk->setEnabled(i == 1);
    const int kind = w.HXmkb();
    output::printSetting(kind, 59) = NumberText(i);
    output::printSetting(kind, 60) = TxtZwlk->text();
}

void DykbTextSizesPart::TxtZwhg_Change()
{
    output::printSetting(w.HXmkb(), 51) = TxtZwhg->text();
}

void DykbTextSizesPart::TxtZwlk_Change()
{
    output::printSetting(w.HXmkb(), 60) = TxtZwlk->text();
}

// ---- Rules ------------------------------------------------------------------------------------------------

void DykbTextSizesPart::Zwhgkxsyc()
{
    // A day calendar shows the frame whatever the arrangement. Week timetables with dates in the
    // first column show it only while Pl is 0. With gOutputToExcel other than 1 it stays hidden in
    // both cases.
    const bool consecutiveDates = w.format().datesInFirstColumn();
    const bool shown = gOutputToExcel == 1
        && ((w.weekTimetables() && (!consecutiveDates || w.Pl == 0)) || w.table().isDayCalendar());
    FraZwhg->setVisible(shown);
    if (shown)
        showComputedRowHeight();
}

void DykbTextSizesPart::Zwlkkxsyc()
{
    const bool shown = w.item() == Item::Timetables;
    FraZwlk->setVisible(shown);
    if (shown)
        TxtZwlk->setText(NumberText(output::HLkmrz(w.options(), w.view())));
}

// ---- What the window's steps ask of the part --------------------------------------------------------------

void DykbTextSizesPart::showComputedRowHeight()
{
    TxtZwhg->setText(NumberText(std::lround(output::HHg(w.options(), w.view()))));
}

void DykbTextSizesPart::showComputedSizes()
{
    showComputedRowHeight();
    TxtZwlk->setText(NumberText(output::HLk(w.options(), w.view())));
}

void DykbTextSizesPart::showStoredRowHeight(int k)
{
    chooseOptionInField(OptZwhg, output::printSetting(k, 50));
    // Every stored value but "0" counts as typed here, whereas restoreRowHeightChoice takes only
    // "1" as typed.
    const bool customHeight = output::printSetting(k, 50) != u"0";
    TxtZwhg->setEnabled(customHeight);
    TxtZwhg->setText(customHeight ? output::printSetting(k, 51)
                                  : NumberText(std::lround(output::HHg(w.options(), w.view()))));
}

// The box's change handler writes to the kind that HXmkb returns, which need not be k, so the
// shown width is also written to k's own field at the end.
void DykbTextSizesPart::showStoredColumnWidth(int k)
{
    chooseOptionInField(OptZwlk, output::printSetting(k, 59));
    const bool customWidth = output::printSetting(k, 59) != u"0";
    TxtZwlk->setEnabled(customWidth);
    TxtZwlk->setText(
        customWidth ? output::printSetting(k, 60) : NumberText(output::HLkmrz(w.options(), w.view())));
    // The box's change stores its text as field 60, also when the code set it.
    output::printSetting(k, 60) = TxtZwlk->text();
}

void DykbTextSizesPart::chooseStoredAgain(int k)
{
    // Clamping keeps the index inside the two buttons: a stored 3 selects button 1, and -1 selects
    // button 0.
    OptZwhg[static_cast<std::size_t>(std::clamp(leadingNumber(output::printSetting(k, 50)), 0, 1))]
        ->setChecked(true);
    showComputedRowHeight();
    OptZwlk[static_cast<std::size_t>(std::clamp(leadingNumber(output::printSetting(k, 59)), 0, 1))]
        ->setChecked(true);
    // Read after the choice, whose handler may have stored a new width.
    TxtZwlk->setText(output::printSetting(k, 60));
}

void DykbTextSizesPart::restoreRowHeightChoice(int kind)
{
    // With the default chosen, the box keeps the text it already has; only a typed height is put
    // back from field 51.
    OptZwhg[output::printSetting(kind, 50) == u"1" ? 1 : 0]->setChecked(true);
    if (output::printSetting(kind, 50) == u"1")
        TxtZwhg->setText(output::printSetting(kind, 51));
}

void DykbTextSizesPart::restoreColumnWidthChoice(int kind)
{
    OptZwlk[output::printSetting(kind, 59) == u"1" ? 1 : 0]->setChecked(true);
    TxtZwlk->setText(output::printSetting(kind, 60));
}

void DykbTextSizesPart::showRowHeight(const QString& text)
{
    TxtZwhg->setText(text);
}

void DykbTextSizesPart::showSizeBoxes(bool typedHeight, const QString& columnWidth)
{
    // The height box is only ever enabled here; false leaves its state as it was.
    if (typedHeight)
        TxtZwhg->setEnabled(true);
    TxtZwlk->setText(columnWidth);
}

void DykbTextSizesPart::readInto(output::PrintWindowState& s) const
{
    // The snapshot takes the texts as they stand in the boxes, not the stored fields.
    s.OptZwhg = chosenOption(OptZwhg);
    s.OptZwlk = chosenOption(OptZwlk);
    s.TxtZwhg = TxtZwhg->text();
    s.TxtZwlk = TxtZwlk->text();
}
