// Page ④ of the conditions window, left half: the special rooms. Rooms are typed one at a time or
// generated for a whole teaching building, modified, inserted and deleted with the toolbar (inserting,
// deleting and clearing only while no later data refer to room codes), and exported to a worksheet.
// The room grid is the working copy; the commands copy it into the room tables.
#include "setup/gui/FrmQxszRooms.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/ModelShape.h"
#include "core/WizardTips.h"
#include "platform/Errors.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/gui/Controls.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"
#include "platform/gui/TypedText.h"
#include "setup/ConditionsPaste.h"
#include "setup/ConditionsRooms.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/FrmQxszPage.h"
#include "setup/gui/TypedLimit.h"
#include "windows/gui/GuardedCallback.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolBar>

using namespace Module1;

namespace {

// Turns typed, generated or pasted room names into a numbered room list, keeping the rows of
// MSFGJshi, the room tables and gRoomCount in step. A command from the toolbar takes the texts of
// the input boxes through the name checks, changes the grid, then hands its rows to the tables
// through Jsmjcjsz; a change to a single room writes grid and table side by side. The paste and
// the opening go the other way and fill the grid from the tables. A room's code is its row number,
// so whatever moves rows has to number them again. Commands find their row in mRoomGridRow, which
// may point below the last room and is checked before use.
const QString kRoomGridHeader = QStringLiteral("代码|　教室名称　|教室简称　|容量");

QLabel* roomPageLabel(const QString& text, QWidget* parent, bool wrap = false)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(wrap);
    return l;
}

// A text box wide enough for the given number of Chinese characters.
void setRoomBoxWidth(QLineEdit* box, int characters)
{
    // The width is measured on a run of one Chinese character in the box's own font, so it follows
    // font changes. For 3 characters it is the advance of three of them plus 14 pixels.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(characters, QChar(0x56FD))) + 14);
}

// Fills the list with from to to and selects the first entry. Signals are blocked because
// refilling a list such as CmbCs1 would otherwise run its handler, which refills a second list.
void fillRoomPageNumbers(QComboBox* c, int from, int to)
{
    const QSignalBlocker quiet(c);
    c->clear();
    for (int i = from; i <= to; ++i)
        c->addItem(NumberText(i));
    c->setCurrentIndex(0);
}

} // namespace

namespace setup {

// ---- Controls
// ------------------------------------------------------------------------------------------------

QxszRoomsPage::QxszRoomsPage(QxszHost& host, QWidget* parent)
    : QWidget(parent)
    , mHost(host)
{
    // Special rooms on the left, the bell schedule on the right.
    new QHBoxLayout(this);
    // The layout has to exist before this call: buildRoomControls ends by fetching page->layout()
    // and adding its two columns to it, and those stand left of whatever is added later.
    buildRoomControls();
    buildBellControls();
}

// Builds the input column and the grid column in the state of building mode. No handler is
// connected yet, so nothing here can lean on OptJxl_Click: the captions, limits and box widths of
// that mode are set by hand and have to agree with that method.
void QxszRoomsPage::buildRoomControls()
{
    QWidget* page = this;
    // The paste option stands above the room input.
    FraSrjshifs = pasteModeFrame(QStringLiteral("输入教室方式"), page,
        { QStringLiteral("输入"),
            QStringLiteral("从剪贴板批量粘贴教室名称（每行一个教室，不含代码、简称）") },
        OptSrjshifs.data());
    FraSrjshi = new QGroupBox(QStringLiteral("待选专用教学楼或教室"), page);
    // The long option texts wrap in a narrow column.
    OptJxl = wrappingOption(
        QStringLiteral("教学楼（以教学楼为单位输入全楼教室，教学楼名后自动加层号与室号）"), FraSrjshi);
    OptJshi = wrappingOption(
        QStringLiteral("教室（以教室为单位逐个输入教室，教室名后不自动加层号与室号）"), FraSrjshi);
    OptJxl->setChecked(true);
    const QString green = QStringLiteral("QLineEdit { background: #C0FFC0; }");
    TxtJxlm = new QLineEdit(FraSrjshi);
    TxtJxljc = new QLineEdit(FraSrjshi);
    TxtJshirl = new QLineEdit(FraSrjshi);
    for (QLineEdit* box : { TxtJxlm, TxtJxljc, TxtJshirl })
        box->setStyleSheet(green);
    limitTypedText(mHost.guard(), TxtJxlm, 2, QStringLiteral("教学楼名称"));
    limitTypedText(mHost.guard(), TxtJxljc, 1, QStringLiteral("教学楼简称"));
    setRoomBoxWidth(TxtJxlm, 2);
    setRoomBoxWidth(TxtJxljc, 1);
    setRoomBoxWidth(TxtJshirl, 3);
    LblMc = roomPageLabel(QStringLiteral("教学楼名称"), FraSrjshi);
    LblJc = roomPageLabel(QStringLiteral("教学楼简称"), FraSrjshi);
    LblMczs = roomPageLabel(QStringLiteral("2个字"), FraSrjshi);
    LblJczs = roomPageLabel(QStringLiteral("1个字"), FraSrjshi);
    CmbJshijczs = new QComboBox(FraSrjshi);
    // The numbers 1 to 5 sit at indexes 0 to 4, which is why the page reads the chosen short-name
    // length as currentIndex() + 1.
    for (int i = 1; i <= 5; ++i)
        CmbJshijczs->addItem(NumberText(i));
    LblJshijczs = roomPageLabel(QStringLiteral("所有教室简称的字数都是"), FraSrjshi);
    CmbJshijczs->hide();
    LblJshijczs->hide();
    FraJxlcs = new QGroupBox(QStringLiteral("教学楼的层和室"), FraSrjshi);
    CmbCs1 = new QComboBox(FraJxlcs);
    CmbCs2 = new QComboBox(FraJxlcs);
    CmbMcjs1 = new QComboBox(FraJxlcs);
    CmbMcjs2 = new QComboBox(FraJxlcs);
    fillRoomPageNumbers(CmbCs1, 1, 50);
    fillRoomPageNumbers(CmbCs2, 1, 50);
    fillRoomPageNumbers(CmbMcjs1, 1, 99);
    fillRoomPageNumbers(CmbMcjs2, 1, 99);
    auto* floors = new QHBoxLayout;
    floors->addWidget(roomPageLabel(QStringLiteral("第"), FraJxlcs));
    floors->addWidget(CmbCs1);
    floors->addWidget(roomPageLabel(QStringLiteral("层至第"), FraJxlcs));
    floors->addWidget(CmbCs2);
    floors->addWidget(roomPageLabel(QStringLiteral("层"), FraJxlcs));
    floors->addStretch();
    auto* roomsPerFloor = new QHBoxLayout;
    roomsPerFloor->addWidget(roomPageLabel(QStringLiteral("每层：第"), FraJxlcs));
    roomsPerFloor->addWidget(CmbMcjs1);
    roomsPerFloor->addWidget(roomPageLabel(QStringLiteral("室至第"), FraJxlcs));
    roomsPerFloor->addWidget(CmbMcjs2);
    roomsPerFloor->addWidget(roomPageLabel(QStringLiteral("室"), FraJxlcs));
    roomsPerFloor->addStretch();
    // Floors over rooms, so that the frame fits a narrow column.
    auto* floorBox = new QVBoxLayout(FraJxlcs);
    floorBox->addLayout(floors);
    floorBox->addLayout(roomsPerFloor);
    floorBox->addWidget(roomPageLabel(QStringLiteral("不用的教室可以添加后在右表中删除"), FraJxlcs));

    ToolbarJshi = new QToolBar(FraSrjshi);
    ToolbarJshi->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The order of this table matters. enableRoomButtons reaches insert, modify and delete as
    // actions 1, 2 and 3, and applyLayout takes the last action for the export. The key goes into
    // the action's data and is what ToolbarJshi_ButtonClick compares, so a caption can change
    // without touching the commands, but a key can't.
    const struct {
        const char16_t *caption, *key, *tip;
    } buttons[] = {
        { u"添 加", u"添加", u"输入教室名及其简称，再按本按钮" },
        { u"插 入", u"插入", u"输入教室名及其简称，在表中选择某教室，再按本按钮" },
        { u"修 改", u"修改", u"输入教室名或简称，在表中选择教室或简称，按本按钮" },
        { u"删 除", u"删除", u"选择表中某教室，再按本按钮删除被选教室" },
        { u"导 出", u"导出Excel", u"导出全校教室表到EXCEL" },
    };
    for (const auto& b : buttons) {
        QAction* a = ToolbarJshi->addAction(QString::fromUtf16(b.caption));
        a->setData(QString::fromUtf16(b.key));
        a->setToolTip(QString::fromUtf16(b.tip));
    }
    enableRoomButtons(false, false);
    CmdQc = new QPushButton(QStringLiteral("清除所有专用教室"), page);

    auto* input = new QVBoxLayout(FraSrjshi);
    input->addWidget(OptJxl);
    input->addWidget(OptJshi);
    auto* names = new QHBoxLayout;
    names->addWidget(LblMc);
    names->addWidget(TxtJxlm);
    names->addWidget(LblMczs);
    names->addSpacing(12);
    names->addWidget(LblJc);
    names->addWidget(TxtJxljc);
    names->addWidget(LblJczs);
    names->addStretch();
    input->addLayout(names);
    auto* capacity = new QHBoxLayout;
    capacity->addWidget(roomPageLabel(QStringLiteral("教室容量"), FraSrjshi));
    capacity->addWidget(TxtJshirl);
    capacity->addWidget(roomPageLabel(QStringLiteral("人"), FraSrjshi));
    capacity->addWidget(
        roomPageLabel(QStringLiteral("若不需比较教室容量和班级人数的大小就不必输入。"), FraSrjshi, true), 1);
    input->addLayout(capacity);
    auto* length = new QHBoxLayout;
    length->addWidget(LblJshijczs);
    length->addWidget(CmbJshijczs);
    length->addStretch();
    input->addLayout(length);
    input->addWidget(FraJxlcs);
    // The room toolbar has its row to itself, so that its five buttons show in a narrow column.
    auto* commands = new QHBoxLayout;
    commands->addWidget(ToolbarJshi);
    commands->addStretch();
    input->addLayout(commands);
    // The input frame always gets the height its controls need at its width (its options wrap); the texts
    // below it share what is left.
    FraSrjshi->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);

    Label31 = roomPageLabel(
        QStringLiteral("　　专用教室是专门用来给指定班级上指定课程的场地，例如实验室、电脑室、音乐室、舞蹈房"
                       "、美术室、体育馆、操场等。"
                       "一般中小学不用设置，因为中小学不需要指定哪个班级一定要在哪个专用教室上某课。"
                       "如果需要在课表上注明各班的固定教室，可以把固定教室当作专用教室设置。"),
        page, true);
    Label39 = roomPageLabel(QStringLiteral("　　如果在没有设置教室的情况下已进行班级排课设置，现在又回过头来"
                                           "设置了教室，就需要退出系统重新运行。"),
        page, true);
    Label2 = roomPageLabel(QStringLiteral("　　信息、音乐、体育等课程的教室冲突问题，最好用“③课程特殊要求”中"
                                          "的“全年级最多n班同时上”和“全校最多n班同时上”解决，"
                                          "作用相同，而且更灵活。"),
        page, true);
    auto* left = new QVBoxLayout;
    left->addWidget(FraSrjshifs);
    left->addWidget(FraSrjshi);
    left->addStretch();

    FraQxjshi = new QGroupBox(QStringLiteral("全校专用教室及其简称"), page);
    MSFGJshi = new platform::TimetableGrid(FraQxjshi);
    MSFGJshi->setFormatString(kRoomGridHeader);
    MSFGJshi->setRows(2);
    MSFGJshi->setFixedRows(1);
    MSFGJshi->setFixedCols(1);
    markEditableRoomColumns();
    // Names (at most 6 characters) and short names (at most 5) of the rooms are edited in place; the code
    // column and the spare rows below the rooms never open, so a name stays under its own code.
    TxtEditJshi = new platform::GridCellEditor(MSFGJshi);
    // gRoomCount is read at the moment of the question, so the editable range follows every add,
    // delete and paste without being set again. With 20 rooms, rows 1 to 20 open in columns 1 and
    // 2; row 21 and the capacity column don't.
    TxtEditJshi->canEdit
        = [](int row, int col) { return row >= 1 && row <= gRoomCount && (col == 1 || col == 2); };
    TxtEditJshi->setMaxLength(1, 6);
    TxtEditJshi->setMaxLength(2, 5);
    TxtEditJshi->onTooLong = windows::guardedCallback(mHost.guard(), [](int col) {
        ShowInfo(col == 1 ? tooLongMessage(QStringLiteral("教室名称"), 6)
                          : tooLongMessage(QStringLiteral("教室简称"), 5));
    });
    // The editor hands the finished text to commitRoomCell, which decides whether it reaches the
    // grid and the tables.
    TxtEditJshi->onCommit = windows::guardedCallback(
        mHost.guard(), [this](int row, int col, const QString& text) { commitRoomCell(row, col, text); });
    LblQxjshis = new QLabel(FraQxjshi);
    // The whole grid shows beside its scroll bar.
    int gridWidth = 0;
    for (int c = 0; c < MSFGJshi->cols(); ++c)
        gridWidth += MSFGJshi->columnWidth(c);
    MSFGJshi->setMinimumWidth(gridWidth + MSFGJshi->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
    auto* gridBox = new QVBoxLayout(FraQxjshi);
    gridBox->addWidget(MSFGJshi, 1);
    auto* count = new QHBoxLayout;
    count->addWidget(roomPageLabel(QStringLiteral("全校专用教室数"), FraQxjshi));
    count->addWidget(LblQxjshis);
    count->addStretch();
    count->addWidget(CmdQc);
    gridBox->addLayout(count);

    // The cast holds because the constructor installed a QHBoxLayout on this page before calling
    // the build methods.
    auto* l = static_cast<QBoxLayout*>(page->layout());
    // What special rooms are for, the restart they may need and the advice on room clashes stand under the
    // room grid, which has height to spare, so that the input frame keeps the height its floor and room
    // pickers need and the page fits a low screen.
    auto* middle = new QVBoxLayout;
    middle->addWidget(FraQxjshi, 1);
    middle->addWidget(Label31);
    middle->addWidget(Label39);
    middle->addWidget(Label2);
    l->addLayout(left, 5);
    l->addLayout(middle, 4);
}

// Connects the room controls and also controls that buildRoomControls does not make, such as
// TxtEditzxsj and the OptXsz options, so it has to run after both build methods.
void QxszRoomsPage::connectHandlers()
{
    const windows::Guard& guard = mHost.guard();
    for (int i = 0; i < 2; ++i)
        guard.onClick(OptSrjshifs[size_t(i)], [this, i] { OptSrjshifs_Click(i); });
    guard.onClick(OptJshi, [this] { OptJshi_Click(); });
    guard.onClick(OptJxl, [this] { OptJxl_Click(); });
    guard.onClick(CmbJshijczs, [this] { CmbJshijczs_Click(); });
    guard.onClick(CmbCs1, [this] { CmbCs1_Click(); });
    guard.onClick(CmbMcjs1, [this] { CmbMcjs1_Click(); });
    guard.onChange(TxtJxlm, [this] { TxtJxlm_Change(); });
    guard.onChange(TxtJxljc, [this] { TxtJxljc_Change(); });
    for (QAction* a : ToolbarJshi->actions()) {
        // The key is copied into the lambda, so the handler doesn't depend on the action when it
        // runs.
        const QString key = a->data().toString();
        guard.connect(a, &QAction::triggered, [this, key] { ToolbarJshi_ButtonClick(key); });
    }
    guard.connect(
        MSFGJshi, &platform::TimetableGrid::clicked, [this](int row, int col) { MSFGJshi_Click(row, col); });
    guard.connect(CmdQc, &QPushButton::clicked, [this] { CmdQc_Click(); });
    // Enter checks the time first: a refused one stays in the editor, emptied; an accepted one moves on.
    TxtEditzxsj->enterMove = windows::guardedCallback(guard, [this](int row, int) { bellEntered(row); });
    guard.connect(CmdQdjssj, &QPushButton::clicked, [this] { CmdQdjssj_Click(); });
    guard.connect(CmdQdzxsjb, &QPushButton::clicked, [this] { CmdQdzxsjb_Click(); });
    guard.connect(CmdDczxsjb, &QPushButton::clicked, [this] { CmdDczxsjb_Click(); });
    for (int i = 0; i < 2; ++i)
        guard.onClick(OptXsz[size_t(i)], [this, i] { OptXsz_Click(i); });
}

// Switches insert and delete together and modify on its own, by position in the toolbar. Add and
// export, at positions 0 and 4, are left as they are. After a whole building is added the call is
// (true, false): inserting and deleting are open, modifying waits for a click on a row.
void QxszRoomsPage::enableRoomButtons(bool insertAndDelete, bool modify)
{
    const QList<QAction*> a = ToolbarJshi->actions();
    a[1]->setEnabled(insertAndDelete);
    a[2]->setEnabled(modify);
    a[3]->setEnabled(insertAndDelete);
}

// ---- Input modes and typing ------------------------------------------------------------------------------

void QxszRoomsPage::OptJshi_Click()
{
    // A run of this handler for the option being turned off has to do nothing, or it would
    // overwrite the captions and limits of the mode just chosen.
    if (!OptJshi->isChecked())
        return;
    // The boxes for the building's name and short name serve for a single room in this mode, with
    // new captions and limits. With a length of 3 chosen, the hints read 3~6个字 and 3个字, the name
    // box takes 6 characters and the short-name box 3.
    const int n = CmbJshijczs->currentIndex() + 1;
    CmbJshijczs->show();
    LblJshijczs->show();
    LblMc->setText(QStringLiteral("教室名称"));
    LblJc->setText(QStringLiteral("教室简称"));
    LblMczs->setText(NumberText(n) + QStringLiteral("~6个字"));
    LblJczs->setText(NumberText(n) + QStringLiteral("个字"));
    TxtJxlm->clear();
    TxtJxljc->clear();
    limitTypedText(mHost.guard(), TxtJxlm, 6, QStringLiteral("教室名称"));
    setRoomBoxWidth(TxtJxlm, 6);
    limitTypedText(mHost.guard(), TxtJxljc, n, QStringLiteral("教室简称"));
    setRoomBoxWidth(TxtJxljc, n);
    FraJxlcs->hide();
}

void QxszRoomsPage::OptJxl_Click()
{
    if (!OptJxl->isChecked())
        return;
    CmbJshijczs->hide();
    LblJshijczs->hide();
    LblMc->setText(QStringLiteral("教学楼名称"));
    LblJc->setText(QStringLiteral("教学楼简称"));
    LblMczs->setText(QStringLiteral("2个字"));
    LblJczs->setText(QStringLiteral("1个字"));
    // The boxes are emptied before their limits drop to 2 and 1 characters, since a room name of
    // up to 6 characters is no building name. The change handlers find an empty text and do
    // nothing.
    TxtJxlm->clear();
    TxtJxljc->clear();
    limitTypedText(mHost.guard(), TxtJxlm, 2, QStringLiteral("教学楼名称"));
    setRoomBoxWidth(TxtJxlm, 2);
    limitTypedText(mHost.guard(), TxtJxljc, 1, QStringLiteral("教学楼简称"));
    setRoomBoxWidth(TxtJxljc, 1);
    FraJxlcs->show();
}

void QxszRoomsPage::CmbJshijczs_Click()
{
    // In building mode the length has no effect on the labels; OptJshi_Click reads the list again
    // when the mode changes.
    if (!OptJshi->isChecked())
        return;
    const int n = CmbJshijczs->currentIndex() + 1;
    LblMczs->setText(NumberText(n) + QStringLiteral("~6个字"));
    LblJczs->setText(NumberText(n) + QStringLiteral("个字"));
    setRoomBoxWidth(TxtJxljc, n);
    limitTypedText(mHost.guard(), TxtJxljc, n, QStringLiteral("教室简称"));
}

void QxszRoomsPage::CmbCs1_Click()
{
    // The list of last floors starts at the chosen first floor, so a range can't run backwards.
    // Choosing 3 leaves 3 to 50 with 3 selected, which also drops an earlier choice of last floor.
    // The lower bound of 1 covers a text that yields no number.
    fillRoomPageNumbers(CmbCs2, std::max(platform::ValInt(CmbCs1->currentText()), 1), 50);
}

void QxszRoomsPage::CmbMcjs1_Click()
{
    // Room numbers follow the same rule as floors: a first room of 5 leaves 5 to 99 for the last
    // one, with 5 selected.
    fillRoomPageNumbers(CmbMcjs2, std::max(platform::ValInt(CmbMcjs1->currentText()), 1), 99);
}

void QxszRoomsPage::TxtJxlm_Change()
{
    // Length checks and the proposed short name belong to buildings. A single room's name has no
    // fixed length, so nothing can tell here that it is complete.
    if (!OptJxl->isChecked())
        return;
    const QString name = TxtJxlm->text();
    if (name.size() > 2) {
        ShowError(QStringLiteral("教学楼名称必须是2个字。请重新输入！"));
        TxtJxlm->setFocus();
        return;
    }
    if (name.size() == 2) {
        // The second character completes a building name, so a short name is proposed from the
        // full-width name, the names already in the grid and what the short-name box holds. The
        // focus then moves on to that box for a correction.
        TxtJxljc->setText(
            setup::proposedBuildingShortName(ToFullWidth(name), roomCells(1), TxtJxljc->text()));
        TxtJxljc->setFocus();
    }
}

void QxszRoomsPage::TxtJxljc_Change()
{
    // Too long a text is refused here and a shorter one passes, as it may still be in the middle
    // of typing. The limit is 1 character for a building and the chosen length for a single room.
    const qsizetype length = TxtJxljc->text().size();
    if (OptJxl->isChecked() && length > 1) {
        ShowError(QStringLiteral("教学楼简称必须是1个字。请重新输入！"));
        TxtJxljc->setFocus();
    } else if (OptJshi->isChecked() && length > CmbJshijczs->currentIndex() + 1) {
        ShowError(QStringLiteral("教室简称必须是") + NumberText(CmbJshijczs->currentIndex() + 1)
            + QStringLiteral("个字。请重新输入！"));
        TxtJxljc->setFocus();
    }
}

// ---- Checks and the grid ---------------------------------------------------------------------------------

setup::RoomInput QxszRoomsPage::roomInput() const
{
    // Gathers what the checks and the room generator need to know about the input. The floor and
    // room ranges are read in building mode alone; for a single room they keep the values a new
    // RoomInput has.
    setup::RoomInput in;
    in.building = OptJxl->isChecked();
    in.shortNameLength = CmbJshijczs->currentIndex() + 1;
    if (in.building) {
        in.firstFloor = platform::ValInt(CmbCs1->currentText());
        in.lastFloor = platform::ValInt(CmbCs2->currentText());
        in.firstRoom = platform::ValInt(CmbMcjs1->currentText());
        in.lastRoom = platform::ValInt(CmbMcjs2->currentText());
    }
    return in;
}

// Returns one column of the rooms with row r at index r - 1. It stops at gRoomCount, so the blank
// spare rows after a paste don't count as rooms, and at the grid's last row if that comes first.
QStringList QxszRoomsPage::roomCells(int col) const
{
    QStringList cells;
    for (int r = 1; r <= gRoomCount && r < MSFGJshi->rows(); ++r)
        cells << MSFGJshi->textMatrix(r, col);
    return cells;
}

// Returns true when the name is refused, after showing the reason and sending the user back to the
// name box; false means it may be used. Callers read it as "stop here".
bool QxszRoomsPage::Jxlmchg(const QString& name)
{
    const QString refusal = setup::roomNameRefusal(name, roomInput(), roomCells(1));
    if (refusal.isEmpty())
        return false;
    ShowError(refusal);
    TxtJxlm->setFocus();
    MSFGJshi->setCol(1);
    return true;
}

// As with Jxlmchg, true means refused. The check gets the full names as well as the short names in
// use. The grid's current column moves to the short names even when the text is accepted.
bool QxszRoomsPage::Jxljchg(const QString& shortName)
{
    const QString refusal = setup::roomShortNameRefusal(shortName, roomInput(), roomCells(1), roomCells(2));
    MSFGJshi->setCol(2);
    if (refusal.isEmpty())
        return false;
    ShowError(refusal);
    TxtJxljc->setFocus();
    return true;
}

// Puts back the header texts and their yellow marks. Both callers run it straight after clearing
// the grid.
void QxszRoomsPage::Qxjshibg()
{
    MSFGJshi->setFormatString(kRoomGridHeader);
    markEditableRoomColumns();
    MSFGJshi->setRow(0);
}

void QxszRoomsPage::markEditableRoomColumns()
{
    // Yellow marks the headers of the two columns that the in-place editor opens. The capacity has
    // no mark, as it is changed through the modify command.
    MSFGJshi->setCellBackColor(0, 1, kQxszYellow);
    MSFGJshi->setCellBackColor(0, 2, kQxszYellow);
}

// Copies rows 1 to gRoomCount from the grid into the room tables, so the count has to be right
// before the call. A room without a grid row gives an empty entry, which keeps the list at
// gRoomCount entries and each later room at its own index.
void QxszRoomsPage::Jsmjcjsz()
{
    std::vector<setup::RoomRow> rows;
    for (int r = 1; r <= gRoomCount; ++r) {
        if (r >= MSFGJshi->rows()) {
            rows.emplace_back();
            continue;
        }
        rows.push_back(
            { MSFGJshi->textMatrix(r, 1), MSFGJshi->textMatrix(r, 2), MSFGJshi->textMatrix(r, 3) });
    }
    setup::roomRowsIntoTables(rows);
}

void QxszRoomsPage::takeEditedRoomCell()
{
    TxtEditJshi->commit();
}

// Takes a finished in-place edit. A blank or clashing text is refused with a message before
// anything is written, so grid and table both keep the old value; an accepted one goes to the grid
// cell and straight to the matching table entry, without a full copy through Jsmjcjsz.
void QxszRoomsPage::commitRoomCell(int row, int col, const QString& text)
{
    if (!gUserEventsEnabled || row < 1 || row > gRoomCount || row >= MSFGJshi->rows())
        return;
    // Conversion to full width comes before the comparison, so a text that converts to what the
    // cell already holds counts as unchanged and doesn't mark the conditions as edited.
    const QString typed = ToFullWidth(platform::Trim(text));
    if (typed == MSFGJshi->textMatrix(row, col))
        return;
    const bool name = col == 1;
    if (typed.isEmpty()) {
        ShowError(name ? QStringLiteral("教室名称不能为空白！") : QStringLiteral("教室简称不能为空白！"));
        return;
    }
    // Every other room keeps its own name and short name; the room's own old one is no clash.
    QStringList others = roomCells(col);
    // Row 3 stands at index 2 of the list. The checks at the top keep the row within both
    // gRoomCount and the grid, so the index exists.
    others.removeAt(row - 1);
    if (others.contains(typed)) {
        ShowError(name ? QStringLiteral("该教室名称已用，请重新输入！")
                       : QStringLiteral("该教室简称已用，请重新输入！"));
        return;
    }
    MSFGJshi->setTextMatrix(row, col, typed);
    if (name) {
        gRoomNames[row] = typed;
        // The stored width only grows in this method: replacing a name of 6 characters by one of 3
        // leaves it at 6 or more.
        gRoomNameWidth = std::max(gRoomNameWidth, int(typed.size()));
    } else {
        gRoomShortNames[row] = typed;
        gRoomShortNameWidth = std::max(gRoomShortNameWidth, int(typed.size()));
    }
    mHost.markEdited();
}

void QxszRoomsPage::MSFGJshi_Click(int row, int col)
{
    // The clicked row is kept for the insert, modify and delete commands. It can be a spare row
    // below the rooms, so those commands limit or check it themselves.
    conditionsWindowState().mRoomGridRow = row;
    // A room's name or short name clicked stays in the grid, as in the window's other grids: what the user
    // types then overtypes the cell (the in-place editor), Enter ends it. The name box is for the
    // toolbar's commands; a click on the spare rows below the rooms, which open no edit, goes there.
    if ((col == 1 || col == 2) && !TxtEditJshi->canEdit(row, col))
        TxtJxlm->setFocus();
    enableRoomButtons(true, true);
}

// ---- The toolbar
// ---------------------------------------------------------------------------------------------

void QxszRoomsPage::ToolbarJshi_ButtonClick(const QString& key)
{
    // A name still in the grid's editor is the user's last entry: it counts before the command.
    TxtEditJshi->commit();
    // The keys are those stored in the actions' data when the toolbar was built. An unknown key
    // does nothing.
    if (key == QStringLiteral("添加"))
        addRooms();
    else if (key == QStringLiteral("插入"))
        insertRooms();
    else if (key == QStringLiteral("修改"))
        modifyRoom();
    else if (key == QStringLiteral("删除"))
        deleteRoom();
    else if (key == QStringLiteral("导出Excel"))
        try {
            exportRooms();
        } catch (const platform::RuntimeError&) {
            // The export is ended before the message appears. A plain false from exportRooms
            // raises no error and passes without a message at this point.
            EndFailedExcelExport();
            ShowError(gVersionText + QStringLiteral("全校条件模块的ToolbarJshi_ButtonClick'工具条教室")
                + gErrorReportSuffix);
        }
}

// Asked before inserting, deleting and clearing. Later work ends the matter with the refusal text
// and no question; otherwise the user has to confirm against a default of No. Adding and modifying
// don't come here, as they leave the existing codes alone.
bool QxszRoomsPage::roomCodesMayChange(const QString& refusal, const QString& question)
{
    // Later work names rooms by their codes, which inserting, deleting and clearing would shift.
    if (setup::roomLaterWorkExists()) {
        ShowInfo(refusal);
        return false;
    }
    return AskYesNoDefaultNo(question);
}

// Turns the input boxes into the list of rooms to create, one or a whole building. An empty list
// tells the caller to stop; a refusal has then already been shown. If the name is refused, the
// short name isn't checked, so the user sees one message at a time.
std::vector<setup::NewRoom> QxszRoomsPage::checkedNewRooms()
{
    const QString name = ToFullWidth(platform::Trim(TxtJxlm->text()));
    const QString shortName = ToFullWidth(platform::Trim(TxtJxljc->text()));
    if (Jxlmchg(name) || Jxljchg(shortName)) {
        conditionsWindowState().mConditionsEdited = 1;
        return {};
    }
    std::vector<setup::NewRoom> rooms = setup::roomsOfCommand(name, shortName, roomInput());
    // Room codes have three digits.
    if (gRoomCount + int(rooms.size()) > 999) {
        // The whole command is refused, not just the surplus. With 990 rooms, 9 more reach 999 and
        // pass, while 10 more would make 1000 and none is added.
        ShowError(setup::kRoomCountLimitMessage);
        return {};
    }
    return rooms;
}

// Saves straight after an add or insert, provided the class data file exists and the given tip is
// on. The path is tested first, so the tip is not looked up without a file.
void QxszRoomsPage::saveRoomsAtOnce(int tip)
{
    if (!gClassDataPath.isEmpty() && QFile::exists(gClassDataPath) && WizardTipOn(tip))
        mHost.MnuBc_Click(false);
}

void QxszRoomsPage::addRooms()
{
    setup::ConditionsWindowState& st = conditionsWindowState();
    // The advice against special rooms comes before the first room alone, for school types other
    // than 1 and 11 and while tip 4 is on. Answering No leaves before anything has changed.
    if (gRoomCount == 0 && gSchoolType != 1 && gSchoolType != 11 && WizardTipOn(4)) {
        if (!AskYesNo(QStringLiteral(
                "　　建议普通中小学不设置专用教室，设置专用教室会增加排课的难度。信息、体育、音乐、美术等的教"
                "室不冲突的问题"
                "可以用设置“全校条件”的“课程”的“全校同节最多n班”的办法解决。一定要添加专用教室吗？")))
            return;
    }
    const std::vector<setup::NewRoom> rooms = checkedNewRooms();
    if (rooms.empty())
        return;
    const QString capacity = platform::Trim(TxtJshirl->text());
    MSFGJshi->setRedraw(false);
    // The count goes up before the model is shaped and the grid sized, because the new room is
    // written at index gRoomCount. Setting the rows to the count plus the header also cuts the
    // blank rows left by a paste: with 20 pasted rooms, the first add brings the grid from 120
    // rows to 22.
    for (const setup::NewRoom& room : rooms) {
        ++gRoomCount;
        ShapeModelToCounts();
        // The remembered row is one below the new room. An insert that follows therefore appends,
        // and modify or delete find no room there until a row is clicked.
        st.mRoomGridRow = gRoomCount + 1;
        MSFGJshi->setRows(gRoomCount + 1);
        MSFGJshi->setTextMatrix(gRoomCount, 0, NumberZeroPadded(3, gRoomCount));
        MSFGJshi->setTextMatrix(gRoomCount, 1, room.name);
        MSFGJshi->setTextMatrix(gRoomCount, 2, room.shortName);
        MSFGJshi->setTextMatrix(gRoomCount, 3, capacity);
    }
    // One copy after the loop is enough, since it takes over every row of the grid, old rooms
    // included.
    Jsmjcjsz();
    LblQxjshis->setText(NumberText(gRoomCount));
    MSFGJshi->setRow(gRoomCount);
    MSFGJshi->setCol(1);
    MSFGJshi->setRedraw(true);
    TxtJxlm->setFocus();
    enableRoomButtons(true, OptJshi->isChecked());
    saveRoomsAtOnce(5);
    mHost.markEdited();
}

void QxszRoomsPage::insertRooms()
{
    setup::ConditionsWindowState& st = conditionsWindowState();
    if (!roomCodesMayChange(setup::kRoomInsertRefusal,
            QStringLiteral(
                "如果已经做了后面的工作，插入教室后会使教室代码混乱，就不能插入教室。插入教室吗？")))
        return;
    const std::vector<setup::NewRoom> rooms = checkedNewRooms();
    const int d = int(rooms.size());
    if (d == 0)
        return;
    // A row below the rooms (after an add, or a spare row) appends.
    const int at = std::clamp(st.mRoomGridRow, 1, gRoomCount + 1);
    MSFGJshi->setRedraw(false);
    // The rows have to exist before the shift below writes into them.
    MSFGJshi->setRows(gRoomCount + d + 1);
    // Rows move from the bottom up so that none is overwritten before it has been moved. With 5
    // rooms and 2 inserted at row 2, row 5 goes to 7, 4 to 6, 3 to 5 and 2 to 4, which frees rows
    // 2 and 3. Column 0 stays out, as the codes are written again further down.
    for (int r = gRoomCount; r >= at; --r)
        for (int c = 1; c <= 3; ++c)
            MSFGJshi->setTextMatrix(r + d, c, MSFGJshi->textMatrix(r, c));
    // Raised after the shift, which needs the old count, and before Jsmjcjsz, which reads up to
    // the new one.
    gRoomCount += d;
    LblQxjshis->setText(NumberText(gRoomCount));
    ShapeModelToCounts();
    const QString capacity = platform::Trim(TxtJshirl->text());
    for (int i = 0; i < d; ++i) {
        MSFGJshi->setTextMatrix(at + i, 1, rooms[size_t(i)].name);
        MSFGJshi->setTextMatrix(at + i, 2, rooms[size_t(i)].shortName);
        MSFGJshi->setTextMatrix(at + i, 3, capacity);
    }
    Jsmjcjsz();
    for (int r = 1; r <= gRoomCount; ++r)
        MSFGJshi->setTextMatrix(r, 0, NumberZeroPadded(3, r));
    MSFGJshi->setRedraw(true);
    TxtJxlm->setFocus();
    saveRoomsAtOnce(6);
    mHost.markEdited();
}

void QxszRoomsPage::modifyRoom()
{
    setup::ConditionsWindowState& st = conditionsWindowState();
    // This command works on one room, so the page goes to single-room mode before the texts are
    // read and checked; roomInput() would otherwise describe a building.
    OptJshi->setChecked(true);
    const int row = st.mRoomGridRow;
    // A row that holds no room (after an add, or a spare row below the rooms) has nothing to modify.
    if (row < 1 || row > gRoomCount || row >= MSFGJshi->rows())
        return;
    const QString name = ToFullWidth(platform::Trim(TxtJxlm->text()));
    // Name, short name and capacity are handled separately. An empty box leaves its column as it
    // is, and a refused name doesn't keep the short name or capacity from being changed.
    if (!name.isEmpty() && !Jxlmchg(name)) {
        MSFGJshi->setTextMatrix(row, 1, name);
        gRoomNames[row] = name;
        gRoomNameWidth = std::max(gRoomNameWidth, int(name.size()));
    }
    const QString shortName = ToFullWidth(platform::Trim(TxtJxljc->text()));
    if (!shortName.isEmpty() && !Jxljchg(shortName)) {
        MSFGJshi->setTextMatrix(row, 2, shortName);
        gRoomShortNames[row] = shortName;
        gRoomShortNameWidth = std::max(gRoomShortNameWidth, int(shortName.size()));
    }
    const QString capacity = platform::Trim(TxtJshirl->text());
    // A blank, 0 or text that yields no positive number leaves the room's capacity alone, so this
    // command can't take a capacity away.
    if (platform::Val(capacity) > 0) {
        MSFGJshi->setTextMatrix(row, 3, capacity);
        gRoomCapacity[row] = setup::roomCapacityValue(capacity);
    }
    // Moving on to the next row lets the user modify room after room without clicking. On the
    // grid's last row the choice stays; on a spare row after a paste, the next modify ends at the
    // check above.
    if (row < MSFGJshi->rows() - 1) {
        st.mRoomGridRow = row + 1;
        MSFGJshi->setRow(row + 1);
    }
    MSFGJshi->setCol(1);
    mHost.markEdited();
}

void QxszRoomsPage::deleteRoom()
{
    setup::ConditionsWindowState& st = conditionsWindowState();
    if (!roomCodesMayChange(setup::kRoomDeleteRefusal,
            QStringLiteral(
                "　　如果已经做了后面的工作，删除教室后会使教室代码混乱，就不能删除教室。删除教室吗？")))
        return;
    if (gRoomCount <= 0) {
        MSFGJshi->setRow(1);
        return;
    }
    const int at = st.mRoomGridRow;
    // A row that holds no room has nothing to delete.
    if (at < 1 || at > gRoomCount || at >= MSFGJshi->rows())
        return;
    // Two rows are the header and a single room. That row is blanked instead of removed, so that
    // the grid keeps a row under its header, as when it was built.
    if (MSFGJshi->rows() == 2) {
        for (int c = 0; c <= 3; ++c)
            MSFGJshi->setTextMatrix(1, c, QString());
    } else {
        MSFGJshi->removeItem(at);
    }
    --gRoomCount;
    // The choice stays at the same row, where the next room has moved up, or goes to the new last
    // room. Deleting room 2 of 5 leaves row 2 chosen, deleting room 5 leaves row 4, and deleting
    // the last one left gives row 1.
    st.mRoomGridRow = std::clamp(at, 1, std::max(gRoomCount, 1));
    LblQxjshis->setText(NumberText(gRoomCount));
    // The count shrinks here, so the rows are copied before the model is shaped; addRooms and
    // insertRooms, where it grows, shape first.
    Jsmjcjsz();
    ShapeModelToCounts();
    // Rooms below the deleted one have moved up, so their codes are written again to match their
    // rows.
    for (int r = 1; r <= gRoomCount; ++r)
        MSFGJshi->setTextMatrix(r, 0, NumberZeroPadded(3, r));
    if (gRoomCount == 0) {
        enableRoomButtons(false, false);
        MSFGJshi->setRow(1);
    } else {
        MSFGJshi->setRow(st.mRoomGridRow);
    }
    mHost.markEdited();
}

void QxszRoomsPage::CmdQc_Click()
{
    TxtEditJshi->commit();
    if (!roomCodesMayChange(setup::kRoomClearRefusal, QStringLiteral("确定要清除全校所有专用教室吗？")))
        return;
    TxtJxlm->clear();
    TxtJxljc->clear();
    TxtJshirl->clear();
    for (QComboBox* c : { CmbCs1, CmbCs2, CmbMcjs1, CmbMcjs2 })
        c->setCurrentIndex(0);
    MSFGJshi->clear();
    Qxjshibg();
    LblQxjshis->setText(QStringLiteral("0"));
    // At a count of 0 the editor opens no row and roomCells() returns nothing, whatever number of
    // blank rows the grid still has.
    gRoomCount = 0;
    ShapeModelToCounts();
    enableRoomButtons(false, false);
    // Closing makes its dated backup, so the rooms can be taken back.
    mHost.markEdited();
}

bool QxszRoomsPage::exportRooms()
{
    // The sheet is used only after this check; without a running Excel the method leaves before
    // touching gExcelSheet.
    if (!StartExcel() || gExcelBusy == 0)
        return false;
    platform::Worksheet& sheet = *gExcelSheet;
    // The text format has to be set before the cells are filled, or Excel would turn a code such
    // as 001 into the number 1.
    sheet.setNumberFormat(platform::CellRange::all(), QStringLiteral("@"));
    // Sheet row 1 is left free for the title, so the grid's header goes to row 2 and room 1 to row
    // 3. Grid column 0 becomes sheet column 1.
    for (int i = 0; i <= gRoomCount && i < MSFGJshi->rows(); ++i)
        for (int c = 0; c <= 3; ++c)
            sheet.setText(i + 2, c + 1, MSFGJshi->textMatrix(i, c));
    ExcelAutoFitColumns();
    sheet.setText(1, 1, platform::TrimRight(gSchoolShortName) + QStringLiteral("教室设置表"));
    sheet.merge(platform::CellRange(1, 1, 1, 4));
    ExcelAutoFitColumns();
    ExcelRowBorders(2, 1, 4, 3, 9);
    ExcelRowBorders(3, 1, 4, 3, 2);
    // gRoomCount + 2 is the sheet row of the last room: 20 rooms end in row 22.
    ExcelColumnRightBorders(2, gRoomCount + 2, 1, 2);
    Dcbgjw();
    return true;
}

// ---- The opening and the interface levels
// -------------------------------------------------------------------

void QxszRoomsPage::applyNewConditionsDefaults()
{
    // Index 2 stands for short names of 3 characters. The two hints are set afterwards to the
    // lengths of building mode.
    CmbJshijczs->setCurrentIndex(2);
    LblMczs->setText(QStringLiteral("2个字"));
    LblJczs->setText(QStringLiteral("1个字"));
    fillRoomPageNumbers(CmbCs1, 1, 50);
    fillRoomPageNumbers(CmbCs2, 1, 50);
    fillRoomPageNumbers(CmbMcjs1, 1, 99);
    fillRoomPageNumbers(CmbMcjs2, 1, 99);
    MSFGZxsjb->setCellBackColor(0, 1, kQxszYellow);
    MSFGZxsjb->setCellBackColor(0, 2, kQxszYellow);
}

void QxszRoomsPage::fillFromModel()
{
    // Without rooms the grid stays as it was built, with its one blank row.
    if (gRoomCount > 0) {
        MSFGJshi->setRows(gRoomCount + 1);
        for (int r = 1; r <= gRoomCount; ++r) {
            MSFGJshi->setTextMatrix(r, 0, NumberZeroPadded(3, r));
            MSFGJshi->setTextMatrix(r, 1, gRoomNames[r]);
            MSFGJshi->setTextMatrix(r, 2, gRoomShortNames[r]);
            // A capacity of 0 is shown as a blank cell.
            if (gRoomCapacity[r] > 0)
                MSFGJshi->setTextMatrix(r, 3, NumberText(gRoomCapacity[r]));
        }
        MSFGJshi->setRow(1);
        MSFGJshi->setCol(0);
        conditionsWindowState().mRoomGridRow = 1;
        // The short-name length of the first room, when the combo offers it.
        const int length = int(gRoomShortNames[1].size()) - 1;
        // A short name of 4 characters selects index 3. An empty one gives -1 and one of 6 gives
        // 5, both outside the list, and the choice then stays as it was.
        if (length >= 0 && length < CmbJshijczs->count())
            CmbJshijczs->setCurrentIndex(length);
    }
    LblQxjshis->setText(NumberText(gRoomCount));
    if (gSchoolType < 2 || gSchoolType == 5 || gSchoolType == 6 || gSchoolType == 11)
        Label31->hide();
}

void QxszRoomsPage::applyLayout(bool advanced)
{
    // The export is the last action of the toolbar and shows in the advanced interface alone. An
    // action added after it would be hidden in its place.
    ToolbarJshi->actions().constLast()->setVisible(advanced);
}

// ---- The paste of room names
// ---------------------------------------------------------------------------------

void QxszRoomsPage::OptSrjshifs_Click(int index)
{
    if (!OptSrjshifs[size_t(index)]->isChecked())
        return;
    // Going back to typing undoes what the paste mode sets below: the grid is unlocked, the paste
    // box goes and the input frame returns.
    if (index == 0) {
        FraQxjshi->setEnabled(true);
        mHost.hidePasteBox();
        FraSrjshi->show();
        return;
    }
    // A pasted list replaces every room: not while later work refers to room codes.
    if (roomLaterWorkExists()) {
        ShowInfo(kRoomPasteRefusal);
        OptSrjshifs[0]->setChecked(true);
        return;
    }
    // While a paste is awaited, the grid is locked and the input frame hidden, so rooms can't be
    // typed into a list that is about to be replaced.
    FraQxjshi->setEnabled(false);
    FraSrjshi->hide();
    mHost.showPasteBox(kPasteBoxNames);
    mHost.focusPasteBox();
    if (!AskYesNo(QStringLiteral("　　请把其他软件（例如：Excel，文字处理软件，文本文件等）中的教室名称（必须"
                                 "每行一个教室，不含代码、简称）"
                                 "复制到剪贴板上，然后在本界面最右边的绿色框按鼠标右键，选择“粘贴”。系统自动"
                                 "产生代码，用修改的方法输入简称。"
                                 "使用本方式输入教室吗？")))
        OptSrjshifs[0]->setChecked(true);
}

bool QxszRoomsPage::pasteChosen() const
{
    // FrmQxsz::pasted asks this before handing over the text, so a change in the paste box is
    // ignored while typing is chosen.
    return OptSrjshifs[1]->isChecked();
}

void QxszRoomsPage::pastedText(const QString& text)
{
    if (!AskYesNo(QStringLiteral(
            "　　您确认绿色框中放的是全校教室名称而且每行一个教室（不含代码和简称）、每个教室的字数在2到6"
            "之间吗？"
            "如果按“是”，系统将把它们导入教室表格里，请等待至出现提示“已成功导入教室！”。"))) {
        ShowInfo(QStringLiteral(
            "　　绿色框的内容将被清除。请重新复制其他软件上的全校教室名，然后粘贴到绿色框中。"));
        // Emptying blocks the box's signals, so it doesn't come back here as another paste. The
        // paste mode stays on for the next try.
        mHost.emptyPasteBox();
        mHost.focusPasteBox();
    } else {
        mHost.hidePasteBox();
        FraQxjshi->setEnabled(true);
        // Whether the import succeeds or is refused, the page returns to typing with single rooms
        // chosen.
        Dkjshim(pastedItems(text));
        OptSrjshifs[0]->setChecked(true);
        OptJshi->setChecked(true);
    }
    ShapeModelToCounts();
}

void QxszRoomsPage::Dkjshim(const QStringList& items)
{
    // Checked again although choosing the paste mode checked it already: that mode stays chosen
    // through a change of page, and later work may have been entered since.
    if (roomLaterWorkExists()) {
        ShowInfo(kRoomPasteRefusal);
        return;
    }
    // The list is read and judged as a whole before anything is replaced, so a refusal leaves the
    // present rooms untouched.
    const NamePasteResult read = readPastedRoomNames(items);
    if (!read.refusal.isEmpty()) {
        ShowError(read.refusal);
        return;
    }
    // The count and the shape of the model come first, as the loop below writes table entries 1 to
    // gRoomCount.
    gRoomCount = int(read.names.size());
    ShapeModelToCounts();
    // Pasted rooms get short names of the chosen length, as typed rooms have them.
    const QStringList shortNames = pastedRoomShortNames(read.names, CmbJshijczs->currentIndex() + 1);
    // Tables count from 1 and the two lists from 0. The capacity is set to 0 because an entry may
    // still hold that of the room it replaces.
    for (int d = 1; d <= gRoomCount; ++d) {
        gRoomNames[d] = read.names[d - 1];
        gRoomShortNames[d] = shortNames[d - 1];
        gRoomShortNameWidth = std::max(gRoomShortNameWidth, int(gRoomShortNames[d].size()));
        gRoomCapacity[d] = 0;
        gRoomNameWidth = std::max(gRoomNameWidth, int(gRoomNames[d].size()));
    }
    MSFGJshi->setRedraw(false);
    MSFGJshi->clear();
    Qxjshibg();
    // Leaves blank rows below the rooms: 20 rooms give 120 rows, of which row 0 is the header and
    // rows 21 to 119 are spare.
    MSFGJshi->setRows(gRoomCount + 100);
    for (int r = 1; r < MSFGJshi->rows(); ++r)
        for (int c = 0; c <= 3; ++c)
            MSFGJshi->setTextMatrix(r, c, QString());
    for (int d = 1; d <= gRoomCount; ++d) {
        MSFGJshi->setTextMatrix(d, 0, NumberZeroPadded(3, d));
        MSFGJshi->setTextMatrix(d, 1, gRoomNames[d]);
        MSFGJshi->setTextMatrix(d, 2, gRoomShortNames[d]);
    }
    MSFGJshi->setRedraw(true);
    LblQxjshis->setText(NumberText(gRoomCount));
    // With row 1 chosen and the buttons on, the modify command can go through the new rooms from
    // the top to correct short names and enter capacities.
    conditionsWindowState().mRoomGridRow = 1;
    enableRoomButtons(true, true);
    mHost.markEdited();
    ShowInfo(QStringLiteral(
        "已成功导入教室！已自动产生各教室的简称，如果不合适请用“修改”功能修改，还有各教室的容量"
        "（如果有此必要）。"));
    MSFGJshi->setRow(1);
    MSFGJshi->setCol(1);
}

} // namespace setup
