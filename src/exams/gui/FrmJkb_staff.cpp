// Page ② of the invigilation window: the staff table filled from the teacher table, entries deleted, the
// table cleared and its role titles renamed.
#include "exams/gui/FrmJkb.h"

#include "core/Model.h"
#include "exams/StaffTable.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolBar>

using namespace Module1;

namespace {

const QString kWindowName = QStringLiteral("监考表模块");

} // namespace

// Each command can be reached from the menu and from Toolbar3, and both routes end in the same
// handler. A toolbar action is told apart by the text in its data; an action with other data gets
// no handler here.
void FrmJkb::connectStaffHandlers()
{
    const windows::Guard guard(this, kWindowName);
    auto on = [&](QAction* a, auto f) { guard.connect(a, &QAction::triggered, f); };
    on(MnuRybxg, [this] { MnuRybxg_Click(); });
    on(MnuRybsc, [this] { MnuRybsc_Click(); });
    on(MnuQcryb, [this] { MnuQcryb_Click(); });
    for (QAction* a : Toolbar3->actions()) {
        const QString key = a->data().toString();
        if (key == QStringLiteral("修改"))
            on(a, [this] { MnuRybxg_Click(); });
        else if (key == QStringLiteral("删除"))
            on(a, [this] { MnuRybsc_Click(); });
        else if (key == QStringLiteral("清工作人员表"))
            on(a, [this] { MnuQcryb_Click(); });
    }
    guard.onChange(TxtRybxmm, [this] { TxtRybxmm_Change(); });
}

// The exams functions work on st and see no widget, so the grid positions and the two room numbers
// must be copied before one of them is called.
void FrmJkb::takeStaffCell()
{
    st.mStaffRow = MSFG1->row();
    st.mStaffColumn = MSFG1->col();
    st.mTeacherCurrentRow = MSFGJs->row();
    st.mTeacherCurrentColumn = MSFGJs->col();
    st.CmbQskch = CmbQskch->currentText();
    st.CmbZzkch = CmbZzkch->currentText();
}

void FrmJkb::showStaff()
{
    Xsrybt();
    // The stored cell is forced into the table: row 0, the heading, becomes row 1, and a column
    // equal to kStaffColumns becomes the last one.
    MSFG1->setRow(std::clamp(st.mStaffRow, 1, exams::kStaffRows));
    MSFG1->setCol(std::clamp(st.mStaffColumn, 0, exams::kStaffColumns - 1));
    for (QComboBox* c : { CmbQskch, CmbZzkch }) {
        const QSignalBlocker block(c);
        c->setEditText(c == CmbQskch ? st.CmbQskch : st.CmbZzkch);
    }
    showTeacherGrid();
}

void FrmJkb::Rybancdyx()
{
    button(Toolbar3, QStringLiteral("删除"))->setEnabled(true);
    button(Toolbar3, QStringLiteral("清工作人员表"))->setEnabled(true);
    MnuQcryb->setEnabled(true);
    MnuRybsc->setEnabled(true);
}

void FrmJkb::MnuRybxg_Click()
{
    takeStaffCell();
    // Decided before the entry is placed. An entry in the last column leaves the delete commands
    // as they were while that column is titled 负责考场; under another title it enables them like the
    // other columns.
    const bool roomRange = st.mStaffColumn == exams::kStaffColumns - 1
        && st.mStaffColumnTitles[exams::kStaffColumns - 1] == QStringLiteral("负责考场");
    if (!exams::placeStaffEntry(st, ChkGzrybjk->isChecked()))
        return;
    if (!roomRange)
        Rybancdyx();
    Jzhan();
    showStaff();
}

void FrmJkb::MnuRybsc_Click()
{
    takeStaffCell();
    exams::deleteStaffEntry(st);
    {
        // Blocked so that clearing the two boxes does not run their own change handlers in the
        // middle of the deletion.
        const QSignalBlocker blockSx(ChkSx), blockJx(ChkJx);
        ChkSx->setChecked(false);
        ChkJx->setChecked(false);
    }
    Jzhan();
    showStaff();
}

void FrmJkb::MnuQcryb_Click()
{
    takeStaffCell();
    if (exams::clearStaffTable(st))
        showStaff();
}

void FrmJkb::TxtRybxmm_Change()
{
    // A title belongs to a column, so only the column is taken from the grid and the stored row
    // stays.
    st.mStaffColumn = MSFG1->col();
    exams::renameStaffTitle(st, TxtRybxmm->text());
    Xsrybt();
}
