#pragma once
// The class-data window's many-class edit (input mode 3): the edit items (teacher, room, weekly periods),
// the operation on the periods, the question before applying and "编辑确定", which applies the chosen
// course's edit to every class of the window's class range.
#include <QObject>
#include <QString>
#include <array>

class FrmBjsz;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

namespace platform {
class TimetableGrid;
}

namespace setup {

class ManyClassEditPart : public QObject {
public:
    explicit ManyClassEditPart(FrmBjsz& window);
    // The window builds the part where it places it: the operation box in the weekly-periods frame, the
    // items, the question box and the button in the worksheet column.
    QComboBox* buildOperationBox(QWidget* parent);
    void buildItems(QBoxLayout* column);

    QGroupBox* FraXgxm = nullptr; // "编辑的项目"
    QCheckBox* ChkXgjs = nullptr; // 任课教师
    QCheckBox* ChkXgjshi = nullptr; // 专用教室
    QCheckBox* ChkXgjshu = nullptr; // 每周节数
    std::array<QRadioButton*, 2> OptXgjs {}; // 全周总节数, 其中补课节数
    QComboBox* CmbGzj = nullptr; // 改为, 增加, 减少
    QCheckBox* ChkXgqr = nullptr; // ask before the many-class edit is applied
    QPushButton* CmdDbbj = nullptr; // 编辑确定

    void Tsxgjm(); // the many-class edit's layout: grade, class, course and teacher frames shown
    // While the edit is laid out, the frames and buttons that the items show and hide keep their places
    // when hidden, so that ticking an item moves nothing the user aims at; other modes give the room back.
    void keepPlaces(bool keep);
    void ChkXgjs_Click();
    void ChkXgjshi_Click();
    void ChkXgjshu_Click();
    void CmdDbbj_Click();

private:
    // What the user chose for an edit: the course row, the items, the periods, the teacher and room
    // codes; kept across "编辑确定" so that the next classes take the same edit.
    struct Choice {
        int course = -1; // the course's code: the list may be refilled in between
        bool teacher = false, room = false, periods = false, makeUp = false;
        int periodsIndex = -1;
        QString teacherCode, roomCode;
    };
    Choice currentChoice() const;
    void restoreChoice(const Choice& c);
    void markChosenRow(platform::TimetableGrid* grid); // the grid's current row shown selected

    FrmBjsz& mWindow;
    bool mGridsMarked = false; // the teacher and room grids' clicks mark their rows
};

} // namespace setup
