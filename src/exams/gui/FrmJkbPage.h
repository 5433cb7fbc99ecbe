#pragma once
// What the pages of the invigilation window share: the window that holds them (FrmJkb, or a test's
// stand-in), reached through JkbHost only, and the builders of their controls.
#include <QString>
#include <QStringList>
#include <QVBoxLayout>
#include <initializer_list>
#include <vector>

class QAction;
class QBoxLayout;
class QHBoxLayout;
class QLayout;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolBar;
class QWidget;

namespace exams {

struct ChoiceBoxes;
struct InvigilationState;

// The window that holds an invigilation page: its state, the lists below the pages and the invigilation
// table, which every page reads or follows.
class JkbHost {
public:
    virtual ~JkbHost() = default;
    virtual InvigilationState& state() = 0;
    // Every control's conditions and inputs into the state before a command.
    virtual void takeConditions() = 0;

    // ---- The teacher table below the pages
    // Its current cell into the state; shown from the state; its buttons off; its sort boxes
    // cleared without a click.
    virtual void takeTeacherCell() = 0;
    virtual void showTeacherGrid() = 0;
    virtual void Jzhan() = 0; // the teacher table's buttons off
    virtual void clearTeacherSort() = 0;

    // ---- The room list: the chosen room's code (its text's first three characters), a room chosen
    virtual QString chosenRoomCode() const = 0;
    virtual void chooseRoom(int index) = 0;
    // The progress bar beside the lists.
    virtual void setProgress(int value) = 0;

    // ---- Page ②: its menu entries "删除" and "清工作人员表" switched on
    virtual void staffCommandsOn() = 0;

    // ---- Page ①'s conditions followed by the rest of the window
    // Whether "本年级的教师回避" (beside the class list) is ticked.
    virtual bool gradeTeachersAvoid() const = 0;
    // The avoidance lists beside the class and subject lists shown for the boxes of page ①.
    virtual void showAvoidance(const ChoiceBoxes& boxes) = 0;
    // The candidates' source chosen (0 one class, 1 one grade, 2 two grades): the class or grade list,
    // the table's heading.
    virtual void candidateSourceChosen(int index) = 0;
    // The invigilators per room changed: the needed counts shared out again.
    virtual void invigilatorsPerRoomChosen() = 0;
    // "考场和参考班级完全相同": the room list's buttons off.
    virtual void roomListLocked() = 0;
    // "每人监考有限场次" ticked or not: step 2 of page ③ and the caption of its step 3.
    virtual void dutyLimitChanged(bool limited) = 0;
};

// Builders of the pages' controls.
namespace jkb {

struct ButtonSpec {
    const char16_t* key;
    const char16_t* caption;
    const char16_t* tip;
};
// A text-only toolbar whose buttons hold their keys in their data; an empty key is a separator.
QToolBar* makeToolbar(QWidget* parent, std::initializer_list<ButtonSpec> specs);
// A toolbar button by its key ("添加", "删除", ...).
QAction* button(QToolBar* bar, const QString& key);
QLabel* label(const char16_t* text, QWidget* parent, bool wrap = false);
QCheckBox* check(const char16_t* text, QWidget* parent, bool checked, const char16_t* tip = nullptr);
// Green boxes are where the user types the exam's own texts.
void makeGreen(QWidget* w);
QLineEdit* box(const QString& text, QWidget* parent, int widthChars);
// A list refilled with the items, quietly.
void fillList(QListWidget* list, const QStringList& items);

// The layout of a column of controls that is one part of a FlowRows: at any width as tall as it needs at
// least. (Texts that wrap take fewer lines in a wider column, but the least height of the column's frames
// counts them at their narrowest; a row never gives the column less than that.)
class FlowColumnLayout : public QVBoxLayout {
public:
    using QVBoxLayout::QVBoxLayout;
    int heightForWidth(int width) const override;
};

// Parts laid out in rows inside a column: as many on a row as fit the width given, the others wrapping
// onto the next rows in their order, so that a narrow screen gets the parts one below the other instead of
// a window wider than the screen. A hidden part takes no room.
class FlowRows {
public:
    // The rows go into `column` (a vertical box), one box per part at most.
    explicit FlowRows(QBoxLayout* column);
    // A part at the end, a control or a layout: its stretch along its row; a row holding a tall part takes
    // the height left over.
    void add(QWidget* part, int stretch = 0, bool tall = false);
    void add(QLayout* part, int stretch = 0, bool tall = false);
    // The parts placed again for rows at most `width` wide (a part wider than that alone on its row).
    void wrapTo(int width);

private:
    struct Part {
        QWidget* widget; // the part, a control
        QLayout* layout; // or a layout
        int stretch;
        bool tall;
        int row;
    };
    void append(Part part);
    void place(const std::vector<int>& rows);
    QBoxLayout* mColumn;
    std::vector<QHBoxLayout*> mRows;
    std::vector<Part> mParts;
};

} // namespace jkb

} // namespace exams
