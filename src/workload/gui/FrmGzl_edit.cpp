// The workload window's in-place editing of its three grids: the course-score grid, the teacher-score grid
// (which also sorts under "升序" and "降序") and the other-points column of the workload table.
#include "workload/gui/FrmGzl.h"

#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"
#include "windows/gui/GuardedCallback.h"
#include "windows/gui/WindowKit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QToolBar>

using namespace Module1;

namespace {

const QString kWorkloadEditWindowName = QStringLiteral("工作量及津贴模块");

// A key that opens a grid's editor: a blank, Enter or a typed character.
bool workloadKeyOpensEditor(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
        return true;
    return !text.isEmpty() && (key == 0 || text.at(0).isPrint());
}

} // namespace

// ---- The editors ---------------------------------------------------------------------------------------

void FrmGzl::buildEditors()
{
    const windows::Guard guard(this, kWorkloadEditWindowName);

    // Course scores: the grade columns (the three fixed columns are not selectable).
    TxtEditKcfz = new platform::GridCellEditor(MSFGKcfz);
    TxtEditKcfz->onCommit = windows::guardedCallback(guard, [this](int row, int col, const QString& text) {
        MSFGKcfz->setTextMatrix(row, col, text);
        takeScoreGrids();
    });
    TxtEditKcfz->enterMove = windows::guardedCallback(guard, [this](int row, int col) {
        scoreEditEntered(MSFGKcfz, TxtEditKcfz, row, col, ChkNjxt->isChecked(), ChkXyh[0]->isChecked());
    });

    // Teacher scores: every column, only while "修改" is chosen.
    TxtEditJsfz = new platform::GridCellEditor(MSFGJsfz);
    TxtEditJsfz->canEdit = [this](int row, int col) {
        return OptJspx[0]->isChecked() && row >= 1 && row < MSFGJsfz->rows() && col >= 0
            && col < MSFGJsfz->cols();
    };
    TxtEditJsfz->onCommit = windows::guardedCallback(guard, [this](int row, int col, const QString& text) {
        MSFGJsfz->setTextMatrix(row, col, text);
        takeScoreGrids();
    });
    TxtEditJsfz->enterMove = windows::guardedCallback(guard, [this](int row, int col) {
        scoreEditEntered(MSFGJsfz, TxtEditJsfz, row, col, ChkNjxt->isChecked(), ChkXyh[1]->isChecked());
    });
    guard.connect(MSFGJsfz, &platform::TimetableGrid::clicked, [this](int, int col) { MSFGJsfz_Click(col); });

    // The workload table: only the other-points cell of a data row. A key or a double click elsewhere in
    // a data row makes that row's other-points cell current and opens nothing.
    TxtEditGzl = new platform::GridCellEditor(MSFGGzl);
    TxtEditGzl->canEdit = [this](int row, int col) { return otherPointsCell(row, col); };
    TxtEditGzl->onCommit = windows::guardedCallback(
        guard, [this](int row, int col, const QString& text) { MSFGGzl->setTextMatrix(row, col, text); });
    auto toOtherPoints = [this] {
        const int row = MSFGGzl->row(), other = st.mMaxCourseHeads + 3;
        if (TxtEditGzl->isOpen() || row < 1 || row > st.mTeacherRowCount || other >= MSFGGzl->cols())
            return;
        if (MSFGGzl->col() != other)
            MSFGGzl->setCol(other);
    };
    guard.connect(MSFGGzl, &platform::TimetableGrid::keyPressed,
        [toOtherPoints](int key, Qt::KeyboardModifiers modifiers, const QString& text) {
            if (workloadKeyOpensEditor(key, modifiers, text))
                toOtherPoints();
        });
    guard.connect(
        MSFGGzl, &platform::TimetableGrid::doubleClicked, [toOtherPoints](int, int) { toOtherPoints(); });
}

bool FrmGzl::otherPointsCell(int row, int col) const
{
    return row >= 1 && row <= st.mTeacherRowCount && row < MSFGGzl->rows() && col == st.mMaxCourseHeads + 3;
}

void FrmGzl::scoreEditEntered(platform::TimetableGrid* grid, platform::GridCellEditor* editor, int row,
    int col, bool copyRight, bool copyDown)
{
    // Enter moves to the next row, or up from the last one; the move commits the edit.
    const int lastRow = grid->rows() - 1;
    if (lastRow > 1)
        editor->moveTo(row < lastRow ? row + 1 : row - 1, col);
    else
        editor->commit();
    const QString text = grid->textMatrix(row, col);
    if (copyRight) {
        for (int c = col + 1; c < grid->cols(); ++c)
            grid->setTextMatrix(row, c, text);
        grid->setRow(row);
        grid->setCol(col);
    }
    if (copyDown)
        for (int r = row + 1; r <= lastRow; ++r)
            grid->setTextMatrix(r, col, text);
    takeScoreGrids();
}

void FrmGzl::takeScoreGrids()
{
    auto take = [](const platform::TimetableGrid* grid, std::vector<QStringList>& rows) {
        for (int r = 1; r < grid->rows() && r < int(rows.size()); ++r) {
            QStringList& cells = rows[size_t(r)];
            while (cells.size() < grid->cols())
                cells << QString();
            for (int c = 0; c < grid->cols(); ++c)
                cells[c] = grid->textMatrix(r, c);
        }
    };
    take(MSFGKcfz, st.scores.course);
    take(MSFGJsfz, st.scores.teacher);
}

void FrmGzl::commitScoreEdits()
{
    for (platform::GridCellEditor* e : { TxtEditKcfz, TxtEditJsfz })
        if (e)
            e->commit();
}

void FrmGzl::MSFGJsfz_Click(int col)
{
    if (OptJspx[0]->isChecked() || col < 0 || col >= MSFGJsfz->cols())
        return;
    MSFGJsfz->sortRows(col, OptJspx[1]->isChecked());
    takeScoreGrids();
}
