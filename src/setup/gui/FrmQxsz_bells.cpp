// Page ④ of the conditions window, right half: the bell schedule. Times are typed into the grid through
// its in-place editor and checked whichever way the edit ends; end times follow from the lesson length;
// afternoon and evening hours show in the 12- or 24-hour clock; the confirmation stores the grid into
// the bell schedule of the model, and the grid can be exported to a worksheet.
#include "setup/gui/FrmQxszRooms.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Errors.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/gui/Controls.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsBells.h"
#include "setup/ConditionsFrame.h"
#include "setup/gui/FrmQxszPage.h"
#include "windows/gui/GuardedCallback.h"
#include "windows/gui/WindowKit.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;

namespace {

void showBellRefusal(const setup::BellEntry& entry)
{
    if (entry.warning)
        ShowError(entry.refusal);
    else
        ShowInfo(entry.refusal);
}

} // namespace

namespace setup {

void QxszRoomsPage::buildBellControls()
{
    QWidget* page = this;
    FraZxsjb = new QGroupBox(QStringLiteral("作息时间"), page);
    MSFGZxsjb = new platform::TimetableGrid(FraZxsjb);
    MSFGZxsjb->setFormatString(QStringLiteral("节次|开始时间|结束时间"));
    MSFGZxsjb->setRows(39);
    MSFGZxsjb->setFixedRows(1);
    MSFGZxsjb->setFixedCols(1);
    Label26 = new QLabel(
        QStringLiteral("    "
                       "如果不附作息时间就不在此操作。在表格输入或修改开始时间，用半角字符输入，格式：整点：*"
                       "或**，例如：8或11；"
                       "非整点：*:**或**:**，例如“8:15”或“11:30”。节次的开始时间输完后按“确定结束时间”按钮。"
                       "如果需要修改结束时间就在表格中修改。最后按“确定作息时间”按钮。"),
        FraZxsjb);
    Label26->setWordWrap(true);
    TxtMjksj = new QLineEdit(FraZxsjb);
    TxtMjksj->setFixedWidth(TxtMjksj->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 14);
    OptXsz[0] = new QRadioButton(QStringLiteral("12小时制"), FraZxsjb);
    OptXsz[1] = new QRadioButton(QStringLiteral("24小时制"), FraZxsjb);
    OptXsz[0]->setChecked(true);
    CmdQdjssj = new QPushButton(QStringLiteral("确定结束时间"), FraZxsjb);
    CmdQdzxsjb = new QPushButton(QStringLiteral("确定作息时间"), FraZxsjb);
    CmdDczxsjb = new QPushButton(QStringLiteral("导出作息时间"), FraZxsjb);
    auto* box = new QVBoxLayout(FraZxsjb);
    box->addWidget(MSFGZxsjb, 1);
    auto* length = new QHBoxLayout;
    length->addWidget(new QLabel(QStringLiteral("每节课的时间"), FraZxsjb));
    length->addWidget(TxtMjksj);
    length->addWidget(new QLabel(QStringLiteral("分钟"), FraZxsjb));
    length->addStretch();
    box->addLayout(length);
    auto* clock = new QHBoxLayout;
    clock->addWidget(OptXsz[0]);
    clock->addWidget(OptXsz[1]);
    clock->addStretch();
    box->addLayout(clock);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CmdQdjssj);
    buttons->addWidget(CmdQdzxsjb);
    buttons->addWidget(CmdDczxsjb);
    buttons->addStretch();
    box->addLayout(buttons);
    box->addWidget(Label26);
    static_cast<QBoxLayout*>(page->layout())->addWidget(FraZxsjb, 4);

    // Bell times: start and end of every period; an edit begun on the period number edits the start.
    TxtEditzxsj = new platform::GridCellEditor(MSFGZxsjb);
    TxtEditzxsj->canEdit
        = [this](int row, int col) { return row >= 1 && row < MSFGZxsjb->rows() && (col == 1 || col == 2); };
    TxtEditzxsj->editColumn = [](int col) { return col == 0 ? 1 : col; };
    TxtEditzxsj->onCommit = windows::guardedCallback(
        mHost.guard(), [this](int row, int col, const QString& text) { commitBellCell(row, col, text); });
}

BellEntry QxszRoomsPage::checkedBellEntry(const QString& text, int row)
{
    const bool morning = row <= gMorningPeriods;
    const BellEntry entry = checkedBellTime(text, OptXsz[1]->isChecked(), morning);
    if (entry.refusal.isEmpty() || OptXsz[1]->isChecked() || morning)
        return entry;
    // An afternoon or evening time typed in the 24-hour clock ("14:00") is taken as typed: the page turns
    // to the 24-hour clock, which turns the other afternoon and evening times with it.
    const BellEntry dayClock = checkedBellTime(text, true, false);
    if (!dayClock.refusal.isEmpty())
        return entry;
    OptXsz[1]->setChecked(true);
    return dayClock;
}

void QxszRoomsPage::bellEntered(int row)
{
    QLineEdit* edit = TxtEditzxsj->lineEdit();
    const BellEntry entry = checkedBellEntry(edit->text(), row);
    if (!entry.refusal.isEmpty()) {
        showBellRefusal(entry);
        edit->clear();
        edit->setFocus();
        return;
    }
    edit->setText(entry.time);
    TxtEditzxsj->moveTo(row < MSFGZxsjb->rows() - 1 ? row + 1 : row - 1, 1);
}

void QxszRoomsPage::commitBellCell(int row, int col, const QString& text)
{
    // However the edit ends, a time is written only when it passes the checks of Enter; an emptied
    // editor erases the time.
    if (platform::Trim(text).isEmpty()) {
        MSFGZxsjb->setTextMatrix(row, col, QString());
        bellsEdited();
        return;
    }
    const BellEntry entry = checkedBellEntry(text, row);
    if (!entry.refusal.isEmpty()) {
        showBellRefusal(entry);
        return;
    }
    MSFGZxsjb->setTextMatrix(row, col, entry.time);
    bellsEdited();
}

void QxszRoomsPage::bellsEdited()
{
    mBellsEdited = true;
    mHost.markEdited();
}

void QxszRoomsPage::takeEditedBells()
{
    // A time still in the editor is the user's last entry: it is committed (checked) first.
    TxtEditzxsj->commit();
    if (!mBellsEdited)
        return;
    storeBellGrid();
    // Times typed and then all erased leave no bell schedule.
    bool anyTime = false;
    for (int p = 1; p <= gPeriodsPerDay && !anyTime; ++p)
        anyTime = !gBellSchedule(1, p).isEmpty() || !gBellSchedule(2, p).isEmpty();
    gHasBellSchedule = anyTime ? 1 : 0;
}

void QxszRoomsPage::storeBellGrid()
{
    gBellSchedule.redimPreserve({ { 1, 2 }, { 0, gPeriodsPerDay } });
    for (int p = 1; p <= gPeriodsPerDay; ++p) {
        const bool inGrid = p < MSFGZxsjb->rows();
        gBellSchedule(1, p) = inGrid ? MSFGZxsjb->textMatrix(p, 1) : QString();
        gBellSchedule(2, p) = inGrid ? MSFGZxsjb->textMatrix(p, 2) : QString();
    }
    mBellsEdited = false;
}

void QxszRoomsPage::CmdQdjssj_Click()
{
    const int minutes = std::clamp(platform::ValInt(TxtMjksj->text()), 0, 24 * 60);
    for (int p = 1; p <= gPeriodsPerDay && p < MSFGZxsjb->rows(); ++p) {
        const QString start = MSFGZxsjb->textMatrix(p, 1);
        if (!start.isEmpty()) {
            MSFGZxsjb->setTextMatrix(p, 2, bellEndTime(start, minutes));
            bellsEdited();
        }
    }
}

void QxszRoomsPage::OptXsz_Click(int index)
{
    if (!OptXsz[size_t(index)]->isChecked())
        return;
    for (int p = gMorningPeriods + 1; p < MSFGZxsjb->rows(); ++p)
        for (int c = 1; c <= 2; ++c) {
            const QString time = MSFGZxsjb->textMatrix(p, c);
            if (!time.isEmpty() && time != bellTimeInClock(time, index == 1)) {
                MSFGZxsjb->setTextMatrix(p, c, bellTimeInClock(time, index == 1));
                mBellsEdited = true;
            }
        }
}

void QxszRoomsPage::CmdQdzxsjb_Click()
{
    storeBellGrid();
    gHasBellSchedule = 1;
    MSFGZxsjb->setRow(1);
    MSFGZxsjb->setCol(1);
    mHost.markEdited();
}

void QxszRoomsPage::CmdDczxsjb_Click()
{
    try {
        if (!StartExcel() || gExcelBusy == 0)
            return;
        platform::Worksheet& sheet = *gExcelSheet;
        sheet.setNumberFormat(platform::CellRange::columns(1, 3), QStringLiteral("@"));
        for (int r = 0; r < MSFGZxsjb->rows(); ++r)
            for (int c = 0; c <= 2; ++c)
                sheet.setText(r + 2, c + 1, MSFGZxsjb->textMatrix(r, c));
        sheet.setText(1, 1, platform::TrimRight(gSchoolShortName) + QStringLiteral("作息时间表"));
        ExcelColumnRightBorders(2, gPeriodsPerDay + 2, 1, 2);
        Dcjw();
    } catch (const platform::RuntimeError&) {
        EndFailedExcelExport();
        ShowError(gVersionText + QStringLiteral("全校条件模块的CmdDczxsjb_Click'导出作息时间表")
            + gErrorReportSuffix);
    }
}

void QxszRoomsPage::Dcjw()
{
    gExcelSheet->merge(platform::CellRange(1, 1, 1, 3));
    ExcelAutoFitColumns();
    ExcelRowBorders(2, 1, 3, 3, 9);
    ExcelRowBorders(3, 1, 3, 3, 3);
    Dcbgjw();
}

void QxszRoomsPage::setUpPage4()
{
    TxtMjksj->setText(defaultLessonLength(gSchoolType));
    MSFGZxsjb->clear();
    MSFGZxsjb->setFormatString(QStringLiteral("节次|开始时间|结束时间"));
    // The periods, and empty rows below them for notes the export carries.
    MSFGZxsjb->setRows(39);
    MSFGZxsjb->setFixedRows(1);
    MSFGZxsjb->setFixedCols(1);
    MSFGZxsjb->setCellBackColor(0, 1, kQxszYellow);
    MSFGZxsjb->setCellBackColor(0, 2, kQxszYellow);
    for (int p = 1; p <= gPeriodsPerDay; ++p) {
        const int colour = p <= gMorningPeriods        ? kQxszMorning
            : p <= gMorningPeriods + gAfternoonPeriods ? kQxszAfternoon
                                                       : kQxszEvening;
        MSFGZxsjb->setCellBackColor(p, 0, colour);
        MSFGZxsjb->setTextMatrix(p, 0, NumberText(p));
    }
    if (gHasBellSchedule == 1) {
        bool dayClock = false;
        for (int p = 1; p <= gPeriodsPerDay && gBellSchedule.inBounds({ 2, p }); ++p) {
            const BellTime start = normalisedBellTime(gBellSchedule(1, p));
            if (start.text.isEmpty())
                continue;
            const BellTime end = normalisedBellTime(gBellSchedule(2, p));
            gBellSchedule(1, p) = start.text;
            MSFGZxsjb->setTextMatrix(p, 1, start.text);
            MSFGZxsjb->setTextMatrix(p, 2, end.text);
            dayClock = dayClock || start.hour > 12 || end.hour > 12;
        }
        OptXsz[dayClock ? 1 : 0]->setChecked(true);
    }
    MSFGZxsjb->setRow(1);
    MSFGZxsjb->setCol(1);
    mBellsEdited = false;
}

} // namespace setup
