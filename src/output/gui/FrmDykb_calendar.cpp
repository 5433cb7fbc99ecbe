#include "output/gui/FrmDykb_calendar.h"

#include "output/gui/FrmDykb.h"
#include "output/gui/FrmDykb_view.h"
#include "platform/gui/Forms.h"
#include "windows/MainMenuWindows.h"

#include <QComboBox>

namespace output {

void registerCalendarTables()
{
    windows::mainMenuWindows().showCalendarTable = [](const QString& caption, int item) {
        FrmDykb& w = platform::Forms::show<FrmDykb>();
        w.setWindowTitle(caption);
        if (w.loadStoppedAfter != 0)
            w.Dkdydcgs();
        QComboBox* items = w.contents().cmbXiangmu();
        if (items->currentIndex() != item)
            items->setCurrentIndex(item);
        items->setEnabled(false);
        // "附农历" stays offered for any range: the lunar days are known for every year.
        w.viewPart().Toolbar_View();
    };
}

} // namespace output
