#pragma once
// The in-place editor of a grid: a borderless text box laid over the current cell. A typed character
// (from the keyboard or an input method) opens it with that character; space, Enter or a double click
// open it with the cell's text and the caret at the end. Enter moves down (up on the last row), the
// arrow keys up and down move, Esc drops the edit. Whenever the current cell changes while the editor is
// open (by the mouse, the keys or code) the edit is handed to the owner to commit.
#include <QObject>
#include <QString>
#include <functional>
#include <map>

class QLineEdit;

namespace platform {
class TimetableGrid;

class GridCellEditor : public QObject {
    Q_OBJECT
public:
    explicit GridCellEditor(platform::TimetableGrid* grid);

    // Which cells may be edited (default: every cell below and right of the headings).
    std::function<bool(int row, int col)> canEdit;
    // Called with the cell and the edited text when the edit is to be committed; the editor is hidden
    // already. The owner writes the cell (or refuses and leaves it).
    std::function<void(int row, int col, const QString& text)> onCommit;
    // Called after a text that was too long for its column has been cut to the column's maximum.
    std::function<void(int col)> onTooLong;
    // Called for Enter, Esc, Up and Down after the editor has acted on them.
    std::function<void(int key)> onKey;
    // The column an edit begun in a column really edits (a code column hands the edit to the name
    // beside it); unset: the column itself.
    std::function<int(int col)> editColumn;
    // The text a double click loads from a cell; unset: the cell's text.
    std::function<QString(int row, int col, const QString& cellText)> doubleClickText;
    // Enter's move: unset, one row down (up on the last row); set, the owner moves the current cell
    // (which commits) and the editor does nothing more.
    std::function<void(int row, int col)> enterMove;
    // Whether Up and Down in the open editor move the current cell (else they do nothing).
    bool arrowKeysMove = true;

    // The most characters a column takes (0: no limit).
    void setMaxLength(int col, int length) { m_maxLength[col] = length; }

    // Opens the editor over the current cell: with typed as its text, or with the cell's text when typed
    // is empty. Nothing happens when the cell may not be edited.
    void open(const QString& typed = {});
    // Opens the editor as a double click does.
    void openByDoubleClick();
    bool isOpen() const;
    QLineEdit* lineEdit() const { return m_edit; }
    // Commits an open edit now (for code that is about to change the grid).
    void commit();
    // Drops an open edit; the cell keeps its text.
    void cancel();
    // Moves the current cell from code, committing an open edit first.
    void moveTo(int row, int col);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onGridKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    void onEditorKey(int key);
    void cutToMaximum();
    void place();

    platform::TimetableGrid* m_grid;
    QLineEdit* m_edit;
    QObject* m_viewport = nullptr; // compared only: it may be on its way out when an event comes
    std::map<int, int> m_maxLength;
    int m_row = -1;
    int m_col = -1;
    bool m_commitQueued = false;
};

} // namespace platform
