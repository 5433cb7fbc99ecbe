// The layer box and the range box of the term frame: their clicks, their start at load and their enabling.
#include "adjust/gui/FrmKb_layerbox.h"
#include "adjust/gui/FrmKb_band.h"
#include "adjust/gui/KbHost.h"
#include "windows/gui/WindowKit.h"

#include <QListWidget>

KbLayerBox::KbLayerBox(KbHost& host)
    : w(host)
    , ctl(host.boxes().layerBoxControls())
{
}

void KbLayerBox::connectHandlers()
{
    const windows::Guard guard(&w.frameWidget(), QStringLiteral("排课调课窗体"));
    guard.onClick(ctl.LstCqls, [this] { w.LstCqls_Click(); });
    guard.onClick(ctl.LstQzzk, [this] { w.LstQzzk_Click(); });
}

void KbLayerBox::startOnLongTermWholeWeek(bool rangeShown)
{
    // Row 0 is "长期" and "全周"; the range box gets its choice even when it is then hidden, so
    // regularLessonsChosen still has a row to read.
    ctl.LstCqls->setCurrentRow(0);
    ctl.LstQzzk->setCurrentRow(0);
    ctl.LstQzzk->setVisible(rangeShown);
}

bool KbLayerBox::regularLessonsChosen() const
{
    // Row 1 is "正课"; with no row chosen the answer is false.
    return ctl.LstQzzk->currentRow() == 1;
}

void KbLayerBox::enableRange(bool on)
{
    ctl.LstQzzk->setEnabled(on);
}

void KbLayerBox::enableLayers(bool rangeToo)
{
    if (rangeToo)
        ctl.LstQzzk->setEnabled(true);
    ctl.LstCqls->setEnabled(true);
}

void KbLayerBox::fixOnWholeWeek()
{
    // The row is set only when it differs, so a box already on "全周" does not run its handler
    // again. An empty list is just disabled.
    if (ctl.LstQzzk->currentRow() != 0 && ctl.LstQzzk->count() > 0)
        ctl.LstQzzk->setCurrentRow(0);
    ctl.LstQzzk->setEnabled(false);
}
