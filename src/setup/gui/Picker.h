#pragma once
// A teacher or course picker of the conditions window: its list, the quick-find box with its "快找："
// label and hint, and the two sort options. One class serves every picker; the window adds the controls
// to its layouts and reacts to the list's clicks itself.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QWidget;

namespace setup {

class Picker : public QObject {
    Q_OBJECT
public:
    enum class Kind { Teachers, Courses };
    // list exists already; the other controls are made as children of its parent. withNone: the teacher
    // list starts with "000无". hint: the hint label's text.
    Picker(QListWidget* list, Kind kind, bool withNone, const QString& hint);

    QListWidget* list;
    QLineEdit* findBox;
    QLabel* findLabel;
    QLabel* hintLabel;
    QRadioButton* byCode;
    QRadioButton* byName;

    // A refused quick-find text: the window's own reaction (unset: the message when the program's option
    // asks for one).
    std::function<void()> onRefused;
    // An accepted quick-find text, before the list shows what it found: the window's own reaction.
    std::function<void()> onFound;
    // After a sort by code: the item that becomes current, set quietly (unset: none).
    std::function<void()> afterCodeSort;
    // A course picker whose current item stays current through a sort while this says so (unset: the
    // sort leaves no current item).
    std::function<bool()> keepCurrentThroughSort;
    // Before a course quick find fills the list (a page's "all courses" box lets go).
    std::function<void()> beforeFind;
    // After an emptied box brought the whole list back.
    std::function<void()> afterEmptied;
    // Whether an emptied box also selects the sort by code (it always sorts the whole list by code).
    bool codeOptionWhenEmptied = true;

    // The whole list in code order.
    void fillAll();
    // Handlers.
    void findBox_Change();
    void byCode_Click();
    void byName_Click();

private:
    QStringList items() const;
    void refill(const QStringList& sorted);

    Kind m_kind;
    bool m_withNone;
};

} // namespace setup
