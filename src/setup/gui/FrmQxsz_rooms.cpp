// Page ④ of the conditions window, left half: the special rooms. Rooms are typed one at a time or
// generated for a whole teaching building, modified, inserted and deleted with the toolbar (inserting,
// deleting and clearing only while no later data refer to room codes), and exported to a worksheet.
// The room grid is the working copy; the commands copy it into the room tables.
#include "setup/gui/FrmQxsz.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/WizardTips.h"
#include "platform/Errors.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsRooms.h"
#include "setup/ConditionsWindow.h"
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
using setup::conditionsWindowState;

namespace {

const QString kRoomsWindowName = QStringLiteral("全校条件模块");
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
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(characters, QChar(0x56FD))) + 14);
}

void fillRoomPageNumbers(QComboBox* c, int from, int to)
{
    const QSignalBlocker quiet(c);
    c->clear();
    for (int i = from; i <= to; ++i)
        c->addItem(NumberText(i));
    c->setCurrentIndex(0);
}

} // namespace

// ---- Controls ------------------------------------------------------------------------------------------------

void FrmQxsz::buildRoomControls(QWidget* page)
{
    FraSrjshi = new QGroupBox(QStringLiteral("待选专用教学楼或教室"), page);
    OptJxl = new QRadioButton(QStringLiteral("教学楼（以教学楼为单位输入全楼教室，教学楼名后自动加层号与室号）"), FraSrjshi);
    OptJshi = new QRadioButton(QStringLiteral("教室（以教室为单位逐个输入教室，教室名后不自动加层号与室号）"), FraSrjshi);
    OptJxl->setChecked(true);
    const QString green = QStringLiteral("QLineEdit { background: #C0FFC0; }");
    TxtJxlm = new QLineEdit(FraSrjshi);
    TxtJxljc = new QLineEdit(FraSrjshi);
    TxtJshirl = new QLineEdit(FraSrjshi);
    for (QLineEdit* box : { TxtJxlm, TxtJxljc, TxtJshirl })
        box->setStyleSheet(green);
    TxtJxlm->setMaxLength(2);
    TxtJxljc->setMaxLength(1);
    setRoomBoxWidth(TxtJxlm, 2);
    setRoomBoxWidth(TxtJxljc, 1);
    setRoomBoxWidth(TxtJshirl, 3);
    LblMc = roomPageLabel(QStringLiteral("教学楼名称"), FraSrjshi);
    LblJc = roomPageLabel(QStringLiteral("教学楼简称"), FraSrjshi);
    LblMczs = roomPageLabel(QStringLiteral("2个字"), FraSrjshi);
    LblJczs = roomPageLabel(QStringLiteral("1个字"), FraSrjshi);
    CmbJshijczs = new QComboBox(FraSrjshi);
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
    // Floors and rooms side by side, so that the frame needs only two lines of the page's height.
    auto* floorBox = new QVBoxLayout(FraJxlcs);
    auto* pickers = new QHBoxLayout;
    pickers->addLayout(floors);
    pickers->addSpacing(12);
    pickers->addLayout(roomsPerFloor);
    floorBox->addLayout(pickers);
    floorBox->addWidget(roomPageLabel(QStringLiteral("不用的教室可以添加后在右表中删除"), FraJxlcs));

    ToolbarJshi = new QToolBar(FraSrjshi);
    ToolbarJshi->setToolButtonStyle(Qt::ToolButtonTextOnly);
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
    CmdQc = new QPushButton(QStringLiteral("清除所有专用教室"), FraSrjshi);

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
    capacity->addWidget(roomPageLabel(QStringLiteral("若不需比较教室容量和班级人数的大小就不必输入。"), FraSrjshi, true), 1);
    input->addLayout(capacity);
    auto* length = new QHBoxLayout;
    length->addWidget(LblJshijczs);
    length->addWidget(CmbJshijczs);
    length->addStretch();
    input->addLayout(length);
    input->addWidget(FraJxlcs);
    auto* commands = new QHBoxLayout;
    commands->addWidget(ToolbarJshi);
    commands->addStretch();
    commands->addWidget(CmdQc);
    input->addLayout(commands);
    // The input frame always gets the height its controls need; the texts below it share what is left.
    FraSrjshi->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    Label31 = roomPageLabel(QStringLiteral("　　专用教室是专门用来给指定班级上指定课程的场地，例如实验室、电脑室、音乐室、舞蹈房、美术室、体育馆、操场等。"
                                           "一般中小学不用设置，因为中小学不需要指定哪个班级一定要在哪个专用教室上某课。"
                                           "如果需要在课表上注明各班的固定教室，可以把固定教室当作专用教室设置。"),
        page, true);
    Label39 = roomPageLabel(QStringLiteral("　　如果在没有设置教室的情况下已进行班级排课设置，现在又回过头来设置了教室，就需要退出系统重新运行。"), page, true);
    Label2 = roomPageLabel(QStringLiteral("　　信息、音乐、体育等课程的教室冲突问题，最好用“③课程特殊要求”中的“全年级最多n班同时上”和“全校最多n班同时上”解决，"
                                          "作用相同，而且更灵活。"),
        page, true);
    auto* left = new QVBoxLayout;
    left->addWidget(FraSrjshi);
    left->addWidget(Label31);
    left->addWidget(Label39);
    left->addStretch();

    FraQxjshi = new QGroupBox(QStringLiteral("全校专用教室及其简称"), page);
    MSFGJshi = new platform::TimetableGrid(FraQxjshi);
    MSFGJshi->setFormatString(kRoomGridHeader);
    MSFGJshi->setRows(2);
    MSFGJshi->setFixedRows(1);
    MSFGJshi->setFixedCols(1);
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
    gridBox->addLayout(count);

    auto* l = static_cast<QBoxLayout*>(page->layout());
    // The advice on room clashes stands under the room grid, which has height to spare, so that the input
    // frame keeps the height its floor and room pickers need.
    auto* middle = new QVBoxLayout;
    middle->addWidget(FraQxjshi, 1);
    middle->addWidget(Label2);
    l->addLayout(left, 5);
    l->addLayout(middle, 4);
}

void FrmQxsz::connectRoomHandlers()
{
    const windows::Guard guard(this, kRoomsWindowName);
    guard.onClick(OptJshi, [this] { OptJshi_Click(); });
    guard.onClick(OptJxl, [this] { OptJxl_Click(); });
    guard.onClick(CmbJshijczs, [this] { CmbJshijczs_Click(); });
    guard.onClick(CmbCs1, [this] { CmbCs1_Click(); });
    guard.onClick(CmbMcjs1, [this] { CmbMcjs1_Click(); });
    guard.onChange(TxtJxlm, [this] { TxtJxlm_Change(); });
    guard.onChange(TxtJxljc, [this] { TxtJxljc_Change(); });
    for (QAction* a : ToolbarJshi->actions()) {
        const QString key = a->data().toString();
        guard.connect(a, &QAction::triggered, [this, key] { ToolbarJshi_ButtonClick(key); });
    }
    guard.connect(
        MSFGJshi, &platform::TimetableGrid::clicked, [this](int row, int col) { MSFGJshi_Click(row, col); });
    guard.connect(CmdQc, &QPushButton::clicked, [this] { CmdQc_Click(); });
}

void FrmQxsz::enableRoomButtons(bool insertAndDelete, bool modify)
{
    const QList<QAction*> a = ToolbarJshi->actions();
    a[1]->setEnabled(insertAndDelete);
    a[2]->setEnabled(modify);
    a[3]->setEnabled(insertAndDelete);
}

// ---- Input modes and typing ------------------------------------------------------------------------------

void FrmQxsz::OptJshi_Click()
{
    if (!OptJshi->isChecked())
        return;
    const int n = CmbJshijczs->currentIndex() + 1;
    CmbJshijczs->show();
    LblJshijczs->show();
    LblMc->setText(QStringLiteral("教室名称"));
    LblJc->setText(QStringLiteral("教室简称"));
    LblMczs->setText(NumberText(n) + QStringLiteral("~6个字"));
    LblJczs->setText(NumberText(n) + QStringLiteral("个字"));
    TxtJxlm->clear();
    TxtJxljc->clear();
    TxtJxlm->setMaxLength(6);
    setRoomBoxWidth(TxtJxlm, 6);
    TxtJxljc->setMaxLength(n);
    setRoomBoxWidth(TxtJxljc, n);
    FraJxlcs->hide();
}

void FrmQxsz::OptJxl_Click()
{
    if (!OptJxl->isChecked())
        return;
    CmbJshijczs->hide();
    LblJshijczs->hide();
    LblMc->setText(QStringLiteral("教学楼名称"));
    LblJc->setText(QStringLiteral("教学楼简称"));
    LblMczs->setText(QStringLiteral("2个字"));
    LblJczs->setText(QStringLiteral("1个字"));
    TxtJxlm->clear();
    TxtJxljc->clear();
    TxtJxlm->setMaxLength(2);
    setRoomBoxWidth(TxtJxlm, 2);
    TxtJxljc->setMaxLength(1);
    setRoomBoxWidth(TxtJxljc, 1);
    FraJxlcs->show();
}

void FrmQxsz::CmbJshijczs_Click()
{
    if (!OptJshi->isChecked())
        return;
    const int n = CmbJshijczs->currentIndex() + 1;
    LblMczs->setText(NumberText(n) + QStringLiteral("~6个字"));
    LblJczs->setText(NumberText(n) + QStringLiteral("个字"));
    setRoomBoxWidth(TxtJxljc, n);
    TxtJxljc->setMaxLength(n);
}

void FrmQxsz::CmbCs1_Click()
{
    fillRoomPageNumbers(CmbCs2, std::max(platform::ValInt(CmbCs1->currentText()), 1), 50);
}

void FrmQxsz::CmbMcjs1_Click()
{
    fillRoomPageNumbers(CmbMcjs2, std::max(platform::ValInt(CmbMcjs1->currentText()), 1), 99);
}

void FrmQxsz::TxtJxlm_Change()
{
    if (!OptJxl->isChecked())
        return;
    const QString name = TxtJxlm->text();
    if (name.size() > 2) {
        ShowError(QStringLiteral("教学楼名称必须是2个字。请重新输入！"));
        TxtJxlm->setFocus();
        return;
    }
    if (name.size() == 2) {
        TxtJxljc->setText(setup::proposedBuildingShortName(ToFullWidth(name), roomCells(1), TxtJxljc->text()));
        TxtJxljc->setFocus();
    }
}

void FrmQxsz::TxtJxljc_Change()
{
    const qsizetype length = TxtJxljc->text().size();
    if (OptJxl->isChecked() && length > 1) {
        ShowError(QStringLiteral("教学楼简称必须是1个字。请重新输入！"));
        TxtJxljc->setFocus();
    } else if (OptJshi->isChecked() && length > CmbJshijczs->currentIndex() + 1) {
        ShowError(QStringLiteral("教室简称必须是") + NumberText(CmbJshijczs->currentIndex() + 1) + QStringLiteral("个字。请重新输入！"));
        TxtJxljc->setFocus();
    }
}

// ---- Checks and the grid ---------------------------------------------------------------------------------

setup::RoomInput FrmQxsz::roomInput() const
{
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

QStringList FrmQxsz::roomCells(int col) const
{
    QStringList cells;
    for (int r = 1; r <= gRoomCount && r < MSFGJshi->rows(); ++r)
        cells << MSFGJshi->textMatrix(r, col);
    return cells;
}

bool FrmQxsz::Jxlmchg(const QString& name)
{
    const QString refusal = setup::roomNameRefusal(name, roomInput(), roomCells(1));
    if (refusal.isEmpty())
        return false;
    ShowError(refusal);
    TxtJxlm->setFocus();
    MSFGJshi->setCol(1);
    return true;
}

bool FrmQxsz::Jxljchg(const QString& shortName)
{
    const QString refusal = setup::roomShortNameRefusal(shortName, roomInput(), roomCells(1), roomCells(2));
    MSFGJshi->setCol(2);
    if (refusal.isEmpty())
        return false;
    ShowError(refusal);
    TxtJxljc->setFocus();
    return true;
}

void FrmQxsz::Qxjshibg()
{
    MSFGJshi->setFormatString(kRoomGridHeader);
    MSFGJshi->setRow(0);
}

void FrmQxsz::Jsmjcjsz()
{
    std::vector<setup::RoomRow> rows;
    for (int r = 1; r <= gRoomCount; ++r) {
        if (r >= MSFGJshi->rows()) {
            rows.emplace_back();
            continue;
        }
        rows.push_back({ MSFGJshi->textMatrix(r, 1), MSFGJshi->textMatrix(r, 2), MSFGJshi->textMatrix(r, 3) });
    }
    setup::roomRowsIntoTables(rows);
}

void FrmQxsz::MSFGJshi_Click(int row, int col)
{
    conditionsWindowState().mRoomGridRow = row;
    if (col == 1 || col == 2)
        TxtJxlm->setFocus();
    enableRoomButtons(true, true);
}

// ---- The toolbar ---------------------------------------------------------------------------------------------

void FrmQxsz::ToolbarJshi_ButtonClick(const QString& key)
{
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
            EndFailedExcelExport();
            ShowError(gVersionText + QStringLiteral("全校条件模块的ToolbarJshi_ButtonClick'工具条教室") + gErrorReportSuffix);
        }
}

bool FrmQxsz::roomCodesMayChange(const QString& refusal, const QString& question)
{
    // Later work names rooms by their codes, which inserting, deleting and clearing would shift.
    if (setup::roomLaterWorkExists()) {
        ShowInfo(refusal);
        return false;
    }
    return AskYesNoDefaultNo(question);
}

std::vector<setup::NewRoom> FrmQxsz::checkedNewRooms()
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
        ShowError(setup::kRoomCountLimitMessage);
        return {};
    }
    return rooms;
}

void FrmQxsz::saveRoomsAtOnce(int tip)
{
    if (!gClassDataPath.isEmpty() && QFile::exists(gClassDataPath) && WizardTipOn(tip))
        MnuBc_Click(false);
}

void FrmQxsz::addRooms()
{
    setup::ConditionsWindowState& st = conditionsWindowState();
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
    for (const setup::NewRoom& room : rooms) {
        ++gRoomCount;
        setup::resizeRoomTables(gRoomCount);
        st.mRoomGridRow = gRoomCount + 1;
        MSFGJshi->setRows(gRoomCount + 1);
        MSFGJshi->setTextMatrix(gRoomCount, 0, NumberZeroPadded(3, gRoomCount));
        MSFGJshi->setTextMatrix(gRoomCount, 1, room.name);
        MSFGJshi->setTextMatrix(gRoomCount, 2, room.shortName);
        MSFGJshi->setTextMatrix(gRoomCount, 3, capacity);
    }
    Jsmjcjsz();
    LblQxjshis->setText(NumberText(gRoomCount));
    MSFGJshi->setRow(gRoomCount);
    MSFGJshi->setCol(1);
    MSFGJshi->setRedraw(true);
    TxtJxlm->setFocus();
    enableRoomButtons(true, OptJshi->isChecked());
    saveRoomsAtOnce(5);
    markEdited();
}

void FrmQxsz::insertRooms()
{
    setup::ConditionsWindowState& st = conditionsWindowState();
    if (!roomCodesMayChange(setup::kRoomInsertRefusal,
            QStringLiteral("如果已经做了后面的工作，插入教室后会使教室代码混乱，就不能插入教室。插入教室吗？")))
        return;
    const std::vector<setup::NewRoom> rooms = checkedNewRooms();
    const int d = int(rooms.size());
    if (d == 0)
        return;
    // A row below the rooms (after an add, or a spare row) appends.
    const int at = std::clamp(st.mRoomGridRow, 1, gRoomCount + 1);
    MSFGJshi->setRedraw(false);
    MSFGJshi->setRows(gRoomCount + d + 1);
    for (int r = gRoomCount; r >= at; --r)
        for (int c = 1; c <= 3; ++c)
            MSFGJshi->setTextMatrix(r + d, c, MSFGJshi->textMatrix(r, c));
    gRoomCount += d;
    LblQxjshis->setText(NumberText(gRoomCount));
    setup::resizeRoomTables(gRoomCount);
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
    markEdited();
}

void FrmQxsz::modifyRoom()
{
    setup::ConditionsWindowState& st = conditionsWindowState();
    OptJshi->setChecked(true);
    const int row = st.mRoomGridRow;
    // A row that holds no room (after an add, or a spare row below the rooms) has nothing to modify.
    if (row < 1 || row > gRoomCount || row >= MSFGJshi->rows())
        return;
    const QString name = ToFullWidth(platform::Trim(TxtJxlm->text()));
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
    if (platform::Val(capacity) > 0) {
        MSFGJshi->setTextMatrix(row, 3, capacity);
        gRoomCapacity[row] = setup::roomCapacityValue(capacity);
    }
    if (row < MSFGJshi->rows() - 1) {
        st.mRoomGridRow = row + 1;
        MSFGJshi->setRow(row + 1);
    }
    MSFGJshi->setCol(1);
    markEdited();
}

void FrmQxsz::deleteRoom()
{
    setup::ConditionsWindowState& st = conditionsWindowState();
    if (!roomCodesMayChange(setup::kRoomDeleteRefusal,
            QStringLiteral("　　如果已经做了后面的工作，删除教室后会使教室代码混乱，就不能删除教室。删除教室吗？")))
        return;
    if (gRoomCount <= 0) {
        MSFGJshi->setRow(1);
        return;
    }
    const int at = st.mRoomGridRow;
    // A row that holds no room has nothing to delete.
    if (at < 1 || at > gRoomCount || at >= MSFGJshi->rows())
        return;
    if (MSFGJshi->rows() == 2) {
        for (int c = 0; c <= 3; ++c)
            MSFGJshi->setTextMatrix(1, c, QString());
    } else {
        MSFGJshi->removeItem(at);
    }
    --gRoomCount;
    st.mRoomGridRow = std::clamp(at, 1, std::max(gRoomCount, 1));
    LblQxjshis->setText(NumberText(gRoomCount));
    Jsmjcjsz();
    setup::resizeRoomTables(gRoomCount);
    for (int r = 1; r <= gRoomCount; ++r)
        MSFGJshi->setTextMatrix(r, 0, NumberZeroPadded(3, r));
    if (gRoomCount == 0) {
        enableRoomButtons(false, false);
        MSFGJshi->setRow(1);
    } else {
        MSFGJshi->setRow(st.mRoomGridRow);
    }
    markEdited();
}

void FrmQxsz::CmdQc_Click()
{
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
    gRoomCount = 0;
    setup::resizeRoomTables(0);
    enableRoomButtons(false, false);
    // Closing makes its dated backup, so the rooms can be taken back.
    markEdited();
}

bool FrmQxsz::exportRooms()
{
    if (!StartExcel() || gExcelBusy == 0)
        return false;
    platform::Worksheet& sheet = *gExcelSheet;
    sheet.setNumberFormat(platform::CellRange::all(), QStringLiteral("@"));
    for (int i = 0; i <= gRoomCount && i < MSFGJshi->rows(); ++i)
        for (int c = 0; c <= 3; ++c)
            sheet.setText(i + 2, c + 1, MSFGJshi->textMatrix(i, c));
    ExcelAutoFitColumns();
    sheet.setText(1, 1, platform::TrimRight(gSchoolShortName) + QStringLiteral("教室设置表"));
    sheet.merge(platform::CellRange(1, 1, 1, 4));
    ExcelAutoFitColumns();
    ExcelRowBorders(2, 1, 4, 3, 9);
    ExcelRowBorders(3, 1, 4, 3, 2);
    ExcelColumnRightBorders(2, gRoomCount + 2, 1, 2);
    Dcbgjw();
    return true;
}
