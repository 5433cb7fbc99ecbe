// The frame "底色" of the print-and-export window's page ③格式: its two lists, their handlers and the steps
// that show the frame and set its choices.
#include "output/gui/FrmDykb_fillcolour.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "output/gui/DykbHost.h"
#include "output/gui/FrmDykb_kit.h"
#include "output/state/LayoutOptions.h"
#include "output/state/PrintFormatCheck.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/PrintWindowState.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPalette>

using namespace Module1;
using namespace dykbkit;

// The three control pointers stay null until build has run, so build comes before any other method
// of the part. The part holds only a reference to its host, which must outlive it.
DykbFillColourPart::DykbFillColourPart(DykbHost& frame)
    : w(frame)
{
}

QGroupBox* DykbFillColourPart::build(QWidget* page)
{
    FraDise = frame(page, "FraDise", u"底色");
    CmbDswz = combo(FraDise, "CmbDswz",
        { u16(u"整个课表"), u16(u"隔行"), u16(u"隔列"), u16(u"首行首列"), u16(u"非首行列"), u16(u"正课"),
            u16(u"补课") });
    CmbDise = combo(FraDise, "CmbDise",
        { u16(u"白"), u16(u"黄"), u16(u"绿"), u16(u"橙"), u16(u"红"), u16(u"蓝"), u16(u"紫"), u16(u"灰") });
    auto* h = new QHBoxLayout(FraDise);
    h->setContentsMargins(3, 1, 3, 1);
    h->addWidget(CmbDswz);
    h->addWidget(CmbDise);
    return FraDise;
}

// Kept apart from build, so that filling the lists there cannot run a handler.
void DykbFillColourPart::connectHandlers()
{
    const windows::Guard& g = w.guard();
    g.onClick(CmbDswz, [this] { CmbDswz_Click(); });
    g.onClick(CmbDise, [this] { CmbDise_Click(); });
}

// ---- Handlers ---------------------------------------------------------------------------------------------

namespace {

// The box's back colour, given as the stored colour number (red in the low byte).
void paintFillCombo(QComboBox* box, int colour)
{
    // The colour is set for both palette roles, since the closed box may be drawn with either one,
    // depending on the widget style. For example 0x00FFFF gives red 255, green 255, blue 0, which
    // is yellow.
    QPalette p = box->palette();
    const QColor c(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    box->setPalette(p);
}

} // namespace

void DykbFillColourPart::CmbDswz_Click()
{
    output::printSetting(w.HXmkb(), 55) = NumberText(CmbDswz->currentIndex());
    w.toolbarButton(2)->setEnabled(false);
    // No choice at all (index -1) counts as the whole table, like entry 0.
    const bool wholeTable = CmbDswz->currentIndex() <= 0;
    bool changed = false;
    // The list's length tells whether "白" is in it: eight entries with it, seven without. A
    // repeated choice of the same sort therefore neither adds it twice nor removes a real colour.
    if (wholeTable && CmbDise->count() == 7) {
        CmbDise->insertItem(0, QStringLiteral("白"));
        changed = true;
    } else if (!wholeTable && CmbDise->count() == 8) {
        CmbDise->removeItem(0);
        changed = true;
    }
    // Adding or removing the head entry shifts the meaning of the indexes (entry 1 is "黄" among
    // eight, "绿" among seven), so the first colour is chosen anew. The handler is called directly
    // because setCurrentIndex signals nothing when entry 0 is already current.
    if (changed) {
        CmbDise->setCurrentIndex(0);
        CmbDise_Click();
    }
}

void DykbFillColourPart::CmbDise_Click()
{
    output::printSetting(w.HXmkb(), 56) = NumberText(CmbDise->currentIndex());
    // The index alone does not name a colour: 0 is "白" in the long list and "黄" in the short one.
    // The count goes along to tell them apart.
    const auto colour
        = output::fillBackColour(output::fillColourPlace(CmbDise->currentIndex(), CmbDise->count()));
    // Without a colour for this place the box keeps the back colour it had.
    if (colour)
        paintFillCombo(CmbDise, *colour);
}

// ---- What the window's steps ask of the part --------------------------------------------------------------

void DykbFillColourPart::limitsForFormatCheck(output::PrintFormatCheckContext& c) const
{
    // Read from the lists as they stand, so the limits follow the entries that prepareForSchool
    // and CmbDswz_Click took out.
    c.lastDswz = lastEntryOf(CmbDswz);
    c.lastDise = lastEntryOf(CmbDise);
}

void DykbFillColourPart::showStored(int k)
{
    CmbDswz->setCurrentIndex(entryInField(output::printSetting(k, 55), lastEntryOf(CmbDswz)));
    CmbDise->setCurrentIndex(entryInField(output::printSetting(k, 56), lastEntryOf(CmbDise)));
}

void DykbFillColourPart::prepareForSchool()
{
    // The higher entry goes first; removing entry 5 first would move "补课" down to 5 and leave it
    // in the list.
    if (gDaysPerWeek < 6 && gEveningPeriods == 0) {
        CmbDswz->removeItem(6);
        CmbDswz->removeItem(5);
    }
    CmbDswz->setCurrentIndex(0);
    CmbDise->setCurrentIndex(0);
}

void DykbFillColourPart::arrangeForOutputMethod()
{
    // In export outside the timetables or below the advanced level neither branch applies, and the
    // frame stays as earlier steps left it.
    if (gOutputToExcel != 1)
        FraDise->hide();
    else if (gInterfaceLevel == 1 && w.item() == output::PrintItem::Timetables)
        FraDise->show();
}

void DykbFillColourPart::showFrame(bool shown)
{
    FraDise->setVisible(shown);
}

void DykbFillColourPart::hideWithWhiteTable()
{
    FraDise->hide();
    // The place goes before the colour: its handler can put "白" back at the head of the colour
    // list, so that entry 0 chosen next is "白" and not "黄".
    CmbDswz->setCurrentIndex(0);
    CmbDise->setCurrentIndex(0);
}

void DykbFillColourPart::readInto(output::PrintWindowState& s) const
{
    snapshotCombo(s.CmbDise, CmbDise);
    snapshotCombo(s.CmbDswz, CmbDswz);
}
