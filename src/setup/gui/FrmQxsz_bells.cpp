// Page ④ of the conditions window, right half: the bell schedule. Times are typed into the grid through
// its in-place editor and checked whichever way the edit ends; end times follow from the lesson length;
// afternoon and evening hours show in the 12- or 24-hour clock; the confirmation stores the grid into
// the bell schedule of the model, and the grid can be exported to a worksheet.
#include "setup/gui/FrmQxsz.h"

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

const QString kBellsWindowName = QStringLiteral("全校条件模块");

void showBellRefusal(const setup::BellEntry& entry)
{
    if (entry.warning)
        ShowError(entry.refusal);
    else
        ShowInfo(entry.refusal);
}

} // namespace

void FrmQxsz::buildBellControls(QWidget* page)
{
    FraZxsjb = new QGroupBox(QStringLiteral("作息时间"), page);
    MSFGZxsjb = new platform::TimetableGrid(FraZxsjb);
    MSFGZxsjb->setFormatString(QStringLiteral("节次|开始时间|结束时间"));
    MSFGZxsjb->setRows(39);
    MSFGZxsjb->setFixedRows(1);
    MSFGZxsjb->setFixedCols(1);
    Label26 = new QLabel(QStringLiteral("    如果不附作息时间就不在此操作。在表格输入或修改开始时间，用半角字符输入，格式：整点：*或**，例如：8或11；"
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
}

void FrmQxsz::connectBellHandlers()
{
    const windows::Guard guard(this, kBellsWindowName);
    // Enter checks the time first: a refused one stays in the editor, emptied; an accepted one moves on.
    TxtEditzxsj->enterMove = windows::guardedCallback(guard, [this](int row, int) { bellEntered(row); });
    guard.connect(CmdQdjssj, &QPushButton::clicked, [this] { CmdQdjssj_Click(); });
    guard.connect(CmdQdzxsjb, &QPushButton::clicked, [this] { CmdQdzxsjb_Click(); });
    guard.connect(CmdDczxsjb, &QPushButton::clicked, [this] { CmdDczxsjb_Click(); });
    for (int i = 0; i < 2; ++i)
        guard.onClick(OptXsz[size_t(i)], [this, i] { OptXsz_Click(i); });
}

void FrmQxsz::bellEntered(int row)
{
    QLineEdit* edit = TxtEditzxsj->lineEdit();
    const setup::BellEntry entry = setup::checkedBellTime(edit->text(), OptXsz[1]->isChecked(), row <= gMorningPeriods);
    if (!entry.refusal.isEmpty()) {
        showBellRefusal(entry);
        edit->clear();
        edit->setFocus();
        return;
    }
    edit->setText(entry.time);
    TxtEditzxsj->moveTo(row < MSFGZxsjb->rows() - 1 ? row + 1 : row - 1, 1);
}

void FrmQxsz::commitBellCell(int row, int col, const QString& text)
{
    // However the edit ends, a time is written only when it passes the checks of Enter; an emptied
    // editor erases the time.
    if (platform::Trim(text).isEmpty()) {
        MSFGZxsjb->setTextMatrix(row, col, QString());
        markEdited();
        return;
    }
    const setup::BellEntry entry = setup::checkedBellTime(text, OptXsz[1]->isChecked(), row <= gMorningPeriods);
    if (!entry.refusal.isEmpty()) {
        showBellRefusal(entry);
        return;
    }
    MSFGZxsjb->setTextMatrix(row, col, entry.time);
    markEdited();
}

void FrmQxsz::CmdQdjssj_Click()
{
    const int minutes = std::clamp(platform::ValInt(TxtMjksj->text()), 0, 24 * 60);
    for (int p = 1; p <= gPeriodsPerDay && p < MSFGZxsjb->rows(); ++p) {
        const QString start = MSFGZxsjb->textMatrix(p, 1);
        if (!start.isEmpty())
            MSFGZxsjb->setTextMatrix(p, 2, setup::bellEndTime(start, minutes));
    }
}

void FrmQxsz::OptXsz_Click(int index)
{
    if (!OptXsz[size_t(index)]->isChecked())
        return;
    for (int p = gMorningPeriods + 1; p < MSFGZxsjb->rows(); ++p)
        for (int c = 1; c <= 2; ++c) {
            const QString time = MSFGZxsjb->textMatrix(p, c);
            if (!time.isEmpty())
                MSFGZxsjb->setTextMatrix(p, c, setup::bellTimeInClock(time, index == 1));
        }
}

void FrmQxsz::CmdQdzxsjb_Click()
{
    gBellSchedule.redimPreserve({ { 1, 2 }, { 0, gPeriodsPerDay } });
    for (int p = 1; p <= gPeriodsPerDay; ++p) {
        const bool inGrid = p < MSFGZxsjb->rows();
        gBellSchedule(1, p) = inGrid ? MSFGZxsjb->textMatrix(p, 1) : QString();
        gBellSchedule(2, p) = inGrid ? MSFGZxsjb->textMatrix(p, 2) : QString();
    }
    gHasBellSchedule = 1;
    MSFGZxsjb->setRow(1);
    MSFGZxsjb->setCol(1);
    markEdited();
}

void FrmQxsz::CmdDczxsjb_Click()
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
        ShowError(gVersionText + QStringLiteral("全校条件模块的CmdDczxsjb_Click'导出作息时间表") + gErrorReportSuffix);
    }
}

void FrmQxsz::Dcjw()
{
    gExcelSheet->merge(platform::CellRange(1, 1, 1, 3));
    ExcelAutoFitColumns();
    ExcelRowBorders(2, 1, 3, 3, 9);
    ExcelRowBorders(3, 1, 3, 3, 3);
    Dcbgjw();
}
