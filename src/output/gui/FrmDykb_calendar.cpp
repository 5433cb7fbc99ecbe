/*
 * Turns a blank-line count picked in the attachments page's drop-down into a week-specific entry
 * in the view state, so the choice is tied to the week shown on the format page.
 */
#include "output/gui/FrmDykb_calendar.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "output/gui/DykbHost.h"
#include "output/gui/FrmDykb_attachments.h"
#include "output/gui/FrmDykb_format.h"
#include "windows/gui/WindowKit.h"

#include <QComboBox>

namespace output {

void connectWeekBlankLines(DykbHost& w)
{
    QComboBox* lines = w.attachments().cmbZjkkjs();
    w.guard().connect(lines, &QComboBox::activated, [&w, lines] {
        if (w.table().calendar != CalendarKind::Plan || Module1::gOutputToExcel != 0)
            return;
        const int week = w.format().weekNumber();
        const int count = lines->currentText().toInt();
        if (week < 1 || week > 99 || count < 0 || count > 99)
            return;
        // The range checks above keep both numbers to two digits, so an entry is four characters:
        // week 7 with 3 lines appends "0703".
        w.view().mWeekBlankLines += Module1::NumberZeroPadded(2, week) + Module1::NumberZeroPadded(2, count);
    });
}

} // namespace output
