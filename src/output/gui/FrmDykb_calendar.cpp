#include "output/gui/FrmDykb_calendar.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "output/gui/FrmDykb.h"
#include "output/gui/FrmDykb_view.h"
#include "platform/gui/Forms.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/WindowKit.h"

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
        const int row = w.contents().itemRow(static_cast<PrintItem>(item));
        if (items->currentIndex() != row)
            items->setCurrentIndex(row);
        items->setEnabled(false);
        // "附农历" stays offered for any range: the lunar days are known for every year.
        w.viewPart().Toolbar_View(false);
    };
}

void connectWeekBlankLines(FrmDykb& w)
{
    QComboBox* lines = w.attachments().cmbZjkkjs();
    w.mGuard->connect(lines, &QComboBox::activated, [&w, lines] {
        const PrintItem item = w.item();
        if ((item != PrintItem::ActivityCalendar && item != PrintItem::TeachingProgress)
            || Module1::gOutputToExcel != 0)
            return;
        const int week = w.format().cmbXslzc()->currentText().toInt();
        const int count = lines->currentText().toInt();
        if (week < 1 || week > 99 || count < 0 || count > 99)
            return;
        w.view().mWeekBlankLines += Module1::NumberZeroPadded(2, week) + Module1::NumberZeroPadded(2, count);
    });
}

} // namespace output
