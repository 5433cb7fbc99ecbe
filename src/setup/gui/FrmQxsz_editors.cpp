// The in-place editors of the conditions window's class, course and bell grids: which cells open, how
// long a text may be typed, how Enter and the arrow keys move, and what a commit writes into the cell.
#include "setup/gui/FrmQxsz.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsWindow.h"
#include "windows/gui/GuardedCallback.h"

using namespace Module1;

void FrmQxsz::buildEditors()
{
    const windows::Guard guard(this, QStringLiteral("全校条件模块"));
    // Classes: the class name (at most 4 characters) and the students (at most 3) of the class rows.
    TxtEditBj = new platform::GridCellEditor(MSFGBjmbzr);
    TxtEditBj->canEdit = [](int row, int col) {
        return row >= 1 && row <= setup::conditionsWindowState().mClassRowCount && (col == 2 || col == 4);
    };
    TxtEditBj->setMaxLength(2, 4);
    TxtEditBj->setMaxLength(4, 3);
    TxtEditBj->onCommit = windows::guardedCallback(
        guard, [this](int row, int col, const QString& text) { commitClassCell(row, col, text); });
}

void FrmQxsz::commitClassCell(int row, int col, const QString& text)
{
    // Code that walks the grid with its events off commits nothing.
    if (!gUserEventsEnabled)
        return;
    if (col == 4)
        MSFGBjmbzr->setTextMatrix(row, col, platform::Val(text) > 0 ? text : QString());
    else
        MSFGBjmbzr->setTextMatrix(row, col, ToFullWidth(platform::Trim(text)));
    setup::conditionsWindowState().mClassesUnconfirmed = 1;
}
