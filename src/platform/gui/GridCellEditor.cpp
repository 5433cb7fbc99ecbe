/*
 * Lays one reusable text box over the grid's current cell and hands the finished text to the
 * owner. Grid keys and double clicks lead to open(), which records the cell in m_row and m_col;
 * keys in the box pass through eventFilter to onEditorKey, which moves the current cell or
 * cancels. An edit ends in commit() or cancel(), and both reset the recorded cell to -1, the mark
 * of a closed editor. Commit is reached from moveTo, from the grid's leaveCell signal, or from a
 * repaint that finds the current cell changed.
 */
#include "platform/gui/GridCellEditor.h"

#include "platform/Characters.h"
#include "platform/Gbk.h"
#include "platform/gui/TimetableGrid.h"
#include "platform/gui/TypedText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace platform {

GridCellEditor::GridCellEditor(platform::TimetableGrid* grid)
    : QObject(grid)
    , m_grid(grid)
    , m_edit(new QLineEdit(grid))
{
    m_edit->setFrame(false);
    m_edit->setStyleSheet(QStringLiteral("QLineEdit { background: white; }"));
    m_edit->hide();
    m_edit->setEnabled(false);
    checkTypedText(m_edit);
    m_edit->installEventFilter(this);
    // A move of the current cell from code shows in the next paint of the grid.
    m_viewport = m_grid->viewport();
    m_viewport->installEventFilter(this);
    canEdit = [grid](int row, int col) { return row >= grid->fixedRows() && col >= grid->fixedCols(); };
    connect(m_grid, &platform::TimetableGrid::keyPressed, this, &GridCellEditor::onGridKey);
    connect(m_grid, &platform::TimetableGrid::doubleClicked, this, [this] { openByDoubleClick(); });
    connect(m_grid, &platform::TimetableGrid::leaveCell, this, &GridCellEditor::commit);
    connect(m_edit, &QLineEdit::textEdited, this, &GridCellEditor::cutToMaximum);
}

bool GridCellEditor::isOpen() const
{
    return m_row >= 0;
}

void GridCellEditor::openByDoubleClick()
{
    if (isOpen())
        return;
    open();
    // open() may have refused the cell, and then m_row and m_col are still -1 and name no cell to
    // pass on.
    if (isOpen() && doubleClickText) {
        m_edit->setText(doubleClickText(m_row, m_col, m_edit->text()));
        m_edit->setCursorPosition(int(m_edit->text().size()));
    }
}

void GridCellEditor::open(const QString& typed)
{
    if (isOpen())
        return;
    // The redirect comes before the cell is read, so canEdit, the loaded text and the later commit
    // all concern the new column. The current column stays moved even when that cell is then
    // refused.
    if (editColumn) {
        const int to = editColumn(m_grid->col());
        if (to != m_grid->col())
            m_grid->setCol(to);
    }
    const int row = m_grid->row(), col = m_grid->col();
    if (row < m_grid->fixedRows() || row >= m_grid->rows() || !canEdit || !canEdit(row, col))
        return;
    // A character typed from an input method that the files cannot hold opens nothing.
    if (refuseUnencodableText(typed))
        return;
    // Recorded before the calls below, since cutToMaximum reads m_col and place reads both.
    m_row = row;
    m_col = col;
    m_edit->setEnabled(true);
    m_edit->setText(typed.isEmpty() ? m_grid->textMatrix(row, col) : typed);
    // setText emits no textEdited, so the signal connected in the constructor does not cut this
    // text.
    cutToMaximum();
    m_edit->setCursorPosition(int(m_edit->text().size()));
    // Scrolled into view first, because place() takes the cell's rectangle as it stands at that
    // moment.
    m_grid->showCell(row, col);
    place();
    m_edit->show();
    m_edit->raise();
    m_edit->setFocus();
}

void GridCellEditor::place()
{
    const QRect r = m_grid->cellRect(m_row, m_col);
    // One pixel in on each side: an 80 by 20 cell gets a 78 by 18 box.
    m_edit->setGeometry(r.adjusted(1, 1, -1, -1));
}

void GridCellEditor::cutToMaximum()
{
    const auto it = m_maxLength.find(m_col);
    if (it == m_maxLength.end() || it->second <= 0 || CharCount(m_edit->text()) <= it->second)
        return;
    // The limit counts characters: one beyond U+FFFF is kept whole or left out whole.
    m_edit->setText(LeftChars(m_edit->text(), it->second));
    if (onTooLong)
        onTooLong(m_col);
}

void GridCellEditor::commit()
{
    if (!isOpen())
        return;
    // The cell and text are copied and the editor closed before anything else is called. A commit
    // that comes in again meanwhile, for instance through leaveCell, finds it closed and returns,
    // so an edit is handed over once at most.
    const int row = m_row, col = m_col;
    const QString text = m_edit->text();
    m_row = m_col = -1;
    m_edit->hide();
    m_edit->setEnabled(false);
    // Text the files cannot hold never reaches the cell: the cell keeps what it had.
    if (refuseUnencodableText(text))
        return;
    if (onCommit)
        onCommit(row, col, text);
}

void GridCellEditor::cancel()
{
    if (!isOpen())
        return;
    m_row = m_col = -1;
    m_edit->hide();
    m_edit->setEnabled(false);
    m_grid->setFocus();
}

void GridCellEditor::moveTo(int row, int col)
{
    // Committed before the row and column change, as they do so in two steps. A move to the edited
    // cell itself leaves the editor open.
    if (isOpen() && (row != m_row || col != m_col))
        commit();
    m_grid->setRow(row);
    m_grid->setCol(col);
}

void GridCellEditor::onGridKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    if (isOpen() || (modifiers & (Qt::ControlModifier | Qt::AltModifier)))
        return;
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        open();
        return;
    }
    // A printable character, or one from an input method (key 0), replaces the cell's text.
    if (!text.isEmpty() && (key == 0 || text.at(0).isPrint()) && text != QStringLiteral(" "))
        open(text);
}

void GridCellEditor::onEditorKey(int key)
{
    const int lastRow = m_grid->rows() - 1, firstRow = m_grid->fixedRows();
    // Copied because a commit during the move resets m_row and m_col.
    const int row = m_row, col = m_col;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_grid->setFocus();
        // With one heading row and lastRow 5, Enter goes from row 3 to 4, and from row 5 back to
        // 4.
        if (enterMove)
            enterMove(row, col);
        else if (lastRow > firstRow)
            moveTo(row < lastRow ? row + 1 : row - 1, col);
        break;
    case Qt::Key_Escape:
        cancel();
        break;
    case Qt::Key_Up:
        m_grid->setFocus();
        if (row > firstRow)
            moveTo(row - 1, col);
        break;
    case Qt::Key_Down:
        m_grid->setFocus();
        if (row < lastRow)
            moveTo(row + 1, col);
        break;
    default:
        return;
    }
    if (onKey)
        onKey(key);
}

bool GridCellEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress && isOpen()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down;
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape
            || (arrow && arrowKeysMove)) {
            onEditorKey(key);
            return true;
        }
        if (arrow)
            return true; // nothing to do in one line, and the grid must not move under the edit
    }
    if (watched == m_viewport && event->type() == QEvent::Paint && isOpen()) {
        if (m_grid->row() != m_row || m_grid->col() != m_col) {
            // Committed once the paint is over: the owner may show a message.
            if (!m_commitQueued) {
                // Further paints before the queued call runs must not queue a second one.
                m_commitQueued = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        m_commitQueued = false;
                        // Checked again, since the edit may have ended or the current cell come
                        // back in the meantime.
                        if (isOpen() && (m_grid->row() != m_row || m_grid->col() != m_col))
                            commit();
                    },
                    Qt::QueuedConnection);
            }
        } else {
            place(); // the grid may have scrolled
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
