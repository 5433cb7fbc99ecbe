#pragma once
// Page ④ of the conditions window ("④专用教室和作息时间"): the special rooms on the left (typed one by
// one or generated for a whole teaching building, with the paste of room names), the room grid in the
// middle and the bell schedule on the right. The page owns its controls; the window reaches it through
// the procedures below.
#include "setup/ConditionsBells.h"
#include "setup/ConditionsRooms.h"

#include <QWidget>
#include <array>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolBar;

namespace platform {
class GridCellEditor;
class TimetableGrid;
} // namespace platform
namespace setuptest {
struct QxszPageAccess;
}

namespace setup {

class QxszHost;

// The controls of page ④.
struct QxszRoomsControls {
    // The paste option ("输入教室方式"): typed, or pasted into the window's paste box.
    QGroupBox* FraSrjshifs = nullptr;
    std::array<QRadioButton*, 2> OptSrjshifs {};
    // The room input ("待选专用教学楼或教室"): a whole building or one room, name, short name, capacity,
    // the building's floors and rooms, the toolbar and "清除所有专用教室".
    QGroupBox* FraSrjshi = nullptr;
    QRadioButton* OptJxl = nullptr;
    QRadioButton* OptJshi = nullptr;
    QLineEdit* TxtJxlm = nullptr;
    QLineEdit* TxtJxljc = nullptr;
    QLineEdit* TxtJshirl = nullptr;
    QLabel* LblMc = nullptr;
    QLabel* LblJc = nullptr;
    QLabel* LblMczs = nullptr;
    QLabel* LblJczs = nullptr;
    QComboBox* CmbJshijczs = nullptr;
    QLabel* LblJshijczs = nullptr;
    QGroupBox* FraJxlcs = nullptr;
    QComboBox* CmbCs1 = nullptr;
    QComboBox* CmbCs2 = nullptr;
    QComboBox* CmbMcjs1 = nullptr;
    QComboBox* CmbMcjs2 = nullptr;
    // "添 加", "插 入", "修 改", "删 除", "导 出" (keys "添加", "插入", "修改", "删除", "导出Excel").
    QToolBar* ToolbarJshi = nullptr;
    QPushButton* CmdQc = nullptr;
    QLabel* Label31 = nullptr;
    QLabel* Label39 = nullptr;
    QLabel* Label2 = nullptr;
    // The room grid's frame, the grid, its in-place editor of names and short names, and the room count.
    QGroupBox* FraQxjshi = nullptr;
    platform::TimetableGrid* MSFGJshi = nullptr;
    platform::GridCellEditor* TxtEditJshi = nullptr;
    QLabel* LblQxjshis = nullptr;
    // The bell schedule's frame, grid and editor, the lesson length, the clock, the instructions and buttons.
    QGroupBox* FraZxsjb = nullptr;
    platform::TimetableGrid* MSFGZxsjb = nullptr;
    platform::GridCellEditor* TxtEditzxsj = nullptr;
    QLineEdit* TxtMjksj = nullptr; // lesson length in minutes
    std::array<QRadioButton*, 2> OptXsz {}; // "12小时制", "24小时制"
    QLabel* Label26 = nullptr;
    QPushButton* CmdQdjssj = nullptr; // "确定结束时间"
    QPushButton* CmdQdzxsjb = nullptr; // "确定作息时间"
    QPushButton* CmdDczxsjb = nullptr; // "导出作息时间"
};

class QxszRoomsPage : public QWidget, private QxszRoomsControls {
public:
    // Builds the page's controls in their designed state; nothing is connected yet.
    QxszRoomsPage(QxszHost& host, QWidget* parent = nullptr);

    // The handlers, connected once the window has loaded.
    void connectHandlers();
    // The opening: new conditions' defaults, the rooms from the model, the layout of an interface level.
    void applyNewConditionsDefaults();
    void fillFromModel();
    void applyLayout(bool advanced);
    // The page entered: the bell schedule from the model.
    void setUpPage4();

    // The paste of room names: the input-mode option, whether pasting is chosen, the pasted text.
    void OptSrjshifs_Click(int index);
    bool pasteChosen() const;
    void pastedText(const QString& text);
    void Dkjshim(const QStringList& items); // reads pasted room names into the room grid

    // Rooms: the input modes, the checks while typing, the toolbar by key, the grid click, clearing all
    // rooms; the room grid into the room tables; the name and short-name checks (true when refused; the
    // message is shown).
    void OptJshi_Click();
    void OptJxl_Click();
    void CmbJshijczs_Click();
    void CmbCs1_Click();
    void CmbMcjs1_Click();
    void TxtJxlm_Change();
    void TxtJxljc_Change();
    void ToolbarJshi_ButtonClick(const QString& key);
    void MSFGJshi_Click(int row, int col);
    void CmdQc_Click();
    void Qxjshibg(); // clears the room grid to its header
    void Jsmjcjsz(); // the room grid into the room tables
    bool Jxlmchg(const QString& name); // true, with the message shown, when the room name is refused
    bool Jxljchg(const QString& shortName); // true, with the message shown, when the short name is refused
    // The bell schedule: end times, the 12/24-hour clock, the confirmation, the export.
    void CmdQdjssj_Click();
    void OptXsz_Click(int index);
    void CmdQdzxsjb_Click();
    void CmdDczxsjb_Click();
    void Dcjw(); // the bell-schedule worksheet's title merged, columns fitted, borders drawn
    // Times typed, erased or worked out since the page was laid out go into the model's bell schedule
    // (as the confirmation does), so that a save keeps them; nothing happens when none was.
    void takeEditedBells();
    // A room name or short name still in the grid's editor is committed (checked) now.
    void takeEditedRoomCell();

private:
    void buildRoomControls();
    void buildBellControls();
    // The titles of the columns edited in place (名称, 简称) in yellow.
    void markEditableRoomColumns();
    void enableRoomButtons(bool insertAndDelete, bool modify);
    setup::RoomInput roomInput() const;
    QStringList roomCells(int col) const;
    // Refused while later work names room codes, else the question's answer; true to go on.
    bool roomCodesMayChange(const QString& refusal, const QString& question);
    // The rooms the input controls describe, after the name checks and the limit of 999 (empty: refused).
    std::vector<setup::NewRoom> checkedNewRooms();
    // Saving at once after an add or insert when a class-data file exists and tip `tip` is on.
    void saveRoomsAtOnce(int tip);
    void addRooms();
    void insertRooms();
    void modifyRoom();
    void deleteRoom();
    bool exportRooms();
    // A name (column 1) or short name (column 2) typed in the room grid: checked as typed names are, then
    // written into the grid and the room tables; a refused one leaves the cell as it was.
    void commitRoomCell(int row, int col, const QString& text);
    // Enter in the bell editor: the completed time moves on, a refused one empties the editor.
    void bellEntered(int row);
    void commitBellCell(int row, int col, const QString& text);
    // A typed time checked for its row; an afternoon or evening time in the 24-hour clock turns the
    // page to the 24-hour clock and is taken.
    setup::BellEntry checkedBellEntry(const QString& text, int row);
    void bellsEdited();
    void storeBellGrid(); // the grid's times into the model's bell schedule

    QxszHost& mHost;
    bool mBellsEdited = false; // the bell grid differs from the model's bell schedule
    friend struct setuptest::QxszPageAccess;
};

} // namespace setup
