// Page ⑥ of the conditions window at work: the small weekday × period grids of pages ⑥ and ⑦, the
// do-not-schedule entry shown, changed and confirmed, and the connections of pages ⑤ to ⑦.
#include "setup/gui/FrmQxsz.h"

#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/FrmQxszTeachers.h"
#include "setup/gui/Picker.h"

#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolBar>

using namespace Module1;

namespace {

constexpr int kPeriodGridWhite = 0xFFFFFF;
constexpr int kPeriodGridMorning = 0xFFFF80; // RGB 128, 255, 255
constexpr int kPeriodGridAfternoon = 0xC0E0FF; // RGB 255, 224, 192
constexpr int kPeriodGridEvening = 0xFFC0FF; // RGB 255, 192, 255
const QString kPeriodMark = QStringLiteral("√");

int periodHeaderColour(int p)
{
    if (p <= gMorningPeriods)
        return kPeriodGridMorning;
    return p <= gMorningPeriods + gAfternoonPeriods ? kPeriodGridAfternoon : kPeriodGridEvening;
}

QString periodHeader(int p)
{
    if (gEarlyStudyFirstPeriod == 1)
        return p == 1 ? QStringLiteral("早") : NumberText(p - 1);
    return NumberText(p);
}

int codeOfItem(const QListWidgetItem* item)
{
    return platform::ValInt(item->text().left(3));
}

} // namespace

// ---- The weekday × period grids ---------------------------------------------------------------------------

setup::DayPeriod FrmQxsz::dayPeriodOfCell(int row, int col) const
{
    if (gTimetableOrientation == 1)
        return { gFirstWeekday + row - 1, col };
    return { gFirstWeekday + col - 1, row };
}

std::pair<int, int> FrmQxsz::cellOfDayPeriod(const setup::DayPeriod& dp) const
{
    if (gTimetableOrientation == 1)
        return { dp.day - gFirstWeekday + 1, dp.period };
    return { dp.period, dp.day - gFirstWeekday + 1 };
}

void FrmQxsz::Kbgsbjs(int index)
{
    platform::TimetableGrid* grid = MSFG[size_t(index)];
    const int days = std::max(gDaysPerWeek, 0);
    const int periods = std::max(gPeriodsPerDay, 0);
    const bool dayRows = gTimetableOrientation == 1;
    const int keepRow = grid->row();
    const int keepCol = grid->col();
    grid->clear();
    grid->setRows((dayRows ? days : periods) + 1);
    grid->setCols((dayRows ? periods : days) + 1);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    for (int d = 0; d < days; ++d) {
        const QString label = gDayLabels(1, std::min(gFirstWeekday + d, 14));
        if (dayRows)
            grid->setTextMatrix(d + 1, 0, label);
        else
            grid->setTextMatrix(0, d + 1, label);
    }
    for (int p = 1; p <= periods; ++p) {
        const int row = dayRows ? 0 : p;
        const int col = dayRows ? p : 0;
        grid->setTextMatrix(row, col, periodHeader(p));
        grid->setCellBackColor(row, col, periodHeaderColour(p));
    }
    const int width = grid->fontMetrics().horizontalAdvance(QStringLiteral("周三")) + 12;
    for (int c = 0; c < grid->cols(); ++c) {
        grid->setColumnWidth(c, width);
        grid->setColumnAlignment(c, Qt::AlignCenter);
    }
    // The whole week in view without scrolling, as far as the page allows.
    const QSize content = grid->contentSize();
    grid->setMinimumSize(std::min(content.width() + 6, 520), std::min(content.height() + 6, 470));
    grid->setRow(std::clamp(keepRow, 1, std::max(grid->rows() - 1, 1)));
    grid->setCol(std::clamp(keepCol, 1, std::max(grid->cols() - 1, 1)));
}

// ---- Page ⑥
// ------------------------------------------------------------------------------------------------

QString FrmQxsz::Hsmknr() const
{
    const QListWidgetItem* item = LstBpxh->currentItem();
    if (!item)
        return {};
    return QStringLiteral("本次序号为“") + item->text().left(3).trimmed() + QStringLiteral("”的节次");
}

setup::BlockEntryChoice FrmQxsz::blockEntryShown() const
{
    setup::BlockEntryChoice c;
    const platform::TimetableGrid* grid = MSFG[5];
    for (int r = 1; r < grid->rows(); ++r)
        for (int col = 1; col < grid->cols(); ++col)
            if (grid->textMatrix(r, col) == kPeriodMark)
                c.periods.push_back(dayPeriodOfCell(r, col));
    c.reason = CmbBpyy->currentText();
    c.allTeachers = ChkBpqt[0]->isChecked();
    c.allHeadTeachers = ChkBpqt[1]->isChecked();
    for (int i = 0; i < LstBpbxjs->count(); ++i)
        c.teachers << codeOfItem(LstBpbxjs->item(i));
    c.byGradeAndCourse = FraBpnj->isChecked();
    if (OptBpqx->isChecked())
        c.grades = QStringLiteral("全校");
    else if (OptBpfw1->isChecked())
        c.grades = QStringLiteral("小学");
    else if (OptBpfw2->isChecked())
        c.grades = QStringLiteral("初中");
    else if (OptBpfw3->isChecked())
        c.grades = QStringLiteral("高中");
    else
        for (int i = 0; i < LstBpnj->count(); ++i)
            if (LstBpnj->item(i)->isSelected())
                c.grades += LstBpnj->item(i)->text().left(2);
    c.allCourses = ChkQbkc[5]->isChecked();
    for (int i = 0; i < LstKc[5]->count(); ++i)
        if (LstKc[5]->item(i)->isSelected())
            c.courses << codeOfItem(LstKc[5]->item(i));
    return c;
}

void FrmQxsz::clearBlockEntry()
{
    Kbgsbjs(5);
    const QSignalBlocker q1(CmbBpyy), q2(ChkBpqt[0]), q3(ChkBpqt[1]), q4(FraBpnj), q5(LstBpnj), q6(LstKc[5]),
        q7(ChkQbkc[5]);
    CmbBpyy->setCurrentIndex(-1);
    CmbBpyy->setEditText(QString());
    ChkBpqt[0]->setChecked(false);
    ChkBpqt[1]->setChecked(false);
    LstBpbxjs->clear();
    FraBpnj->setChecked(false);
    OptBpqx->setChecked(true);
    LstBpnj->clearSelection();
    LstKc[5]->clearSelection();
    ChkQbkc[5]->setChecked(false);
    LstKc[5]->setEnabled(true);
}

void FrmQxsz::showBlockEntry(int e)
{
    clearBlockEntry();
    if (e < 1 || e > gTeacherBlockCount)
        return;
    const setup::BlockEntryChoice c = setup::blockEntryChoiceOf(e);
    for (const setup::DayPeriod& dp : c.periods) {
        const auto [row, col] = cellOfDayPeriod(dp);
        if (row >= 1 && row < MSFG[5]->rows() && col >= 1 && col < MSFG[5]->cols())
            MSFG[5]->setTextMatrix(row, col, kPeriodMark);
    }
    const QSignalBlocker q1(CmbBpyy), q2(ChkBpqt[0]), q3(ChkBpqt[1]), q4(FraBpnj), q5(LstBpnj), q6(LstKc[5]),
        q7(ChkQbkc[5]);
    CmbBpyy->setEditText(c.reason);
    ChkBpqt[0]->setChecked(c.allTeachers);
    ChkBpqt[1]->setChecked(c.allHeadTeachers);
    for (int t : c.teachers)
        if (t >= 1 && t <= gTeacherCount)
            LstBpbxjs->addItem(setup::teacherItem(t));
    FraBpnj->setChecked(c.byGradeAndCourse);
    if (c.byGradeAndCourse) {
        QRadioButton* stage = c.grades == QStringLiteral("全校") ? OptBpqx
            : c.grades == QStringLiteral("小学")                 ? OptBpfw1
            : c.grades == QStringLiteral("初中")                 ? OptBpfw2
            : c.grades == QStringLiteral("高中")                 ? OptBpfw3
                                                                 : OptBpnj;
        stage->setChecked(true);
        LstBpnj->setEnabled(stage == OptBpnj);
        if (stage == OptBpnj)
            for (int i = 0; i < LstBpnj->count(); ++i)
                LstBpnj->item(i)->setSelected(
                    PackedListContains(c.grades, LstBpnj->item(i)->text().left(2), 2));
        ChkQbkc[5]->setChecked(c.allCourses);
        if (c.allCourses) {
            LstKc[5]->setEnabled(false);
        } else {
            for (int i = 0; i < LstKc[5]->count(); ++i)
                LstKc[5]->item(i)->setSelected(c.courses.contains(codeOfItem(LstKc[5]->item(i))));
        }
    }
}

void FrmQxsz::Tjyx5()
{
    CmdBpqd->setEnabled(setup::blockEntryConfirmable(mBlockEntryMode, blockEntryShown()));
}

void FrmQxsz::ChkJyyk_Click()
{
    const int value = ChkJyyk->isChecked() ? 1 : 0;
    CmdBpqx->setEnabled(true);
    if (gOneSubjectResearch == value)
        return;
    gOneSubjectResearch = value;
    markEdited();
}

void FrmQxsz::LstBpxh_Click()
{
    if (mBlockEntryMode == QStringLiteral("添加") || !LstBpxh->currentItem())
        return;
    showBlockEntry(LstBpxh->currentRow() + 1);
    Label14->setText(Hsmknr());
    Tjyx5();
}

void FrmQxsz::MSFG5_Click(int row, int col)
{
    if ((mBlockEntryMode != QStringLiteral("添加") && mBlockEntryMode != QStringLiteral("修改")) || row < 1
        || col < 1)
        return;
    MSFG[5]->setTextMatrix(row, col, MSFG[5]->textMatrix(row, col) == kPeriodMark ? QString() : kPeriodMark);
    Tjyx5();
    CmdBpqx->setEnabled(true);
}

void FrmQxsz::LstBpbxjs_DblClick()
{
    if (mBlockEntryMode != QStringLiteral("添加") && mBlockEntryMode != QStringLiteral("修改"))
        return;
    delete LstBpbxjs->takeItem(LstBpbxjs->currentRow());
    Tjyx5();
    CmdBpqx->setEnabled(true);
}

namespace {

void refillBlockEntryNumbers(QListWidget* list)
{
    const QSignalBlocker quiet(list);
    list->clear();
    for (int e = 1; e <= gTeacherBlockCount; ++e)
        list->addItem(setup::blockEntryListItem(e));
}

} // namespace

void FrmQxsz::CmdBpqd_Click()
{
    const int current = LstBpxh->currentRow() + 1;
    int shown = current;
    if (mBlockEntryMode == QStringLiteral("添加") || mBlockEntryMode == QStringLiteral("修改")) {
        const setup::BlockEntryChoice choice = blockEntryShown();
        if (!setup::blockEntryConfirmable(mBlockEntryMode, choice))
            return;
        const setup::BlockEntry entry = setup::blockEntryOf(choice);
        if (mBlockEntryMode == QStringLiteral("添加")) {
            setup::addBlockEntry(entry);
            shown = gTeacherBlockCount;
        } else if (current >= 1) {
            setup::replaceBlockEntry(current, entry);
        }
    } else if (mBlockEntryMode == QStringLiteral("删除")) {
        if (current < 1)
            return;
        setup::removeBlockEntry(current);
        shown = std::min(current, gTeacherBlockCount);
    } else {
        return;
    }
    refillBlockEntryNumbers(LstBpxh);
    markEdited();
    CmdBpqd->setEnabled(false);
    CmdBpqx->setEnabled(false);
    // The page goes back to looking at the entries; without any only adding is left.
    for (int i : { 0, 2, 3 })
        OptBpzt[size_t(i)]->setEnabled(gTeacherBlockCount > 0);
    if (gTeacherBlockCount > 0) {
        LstBpxh->setCurrentRow(shown - 1);
        if (OptBpzt[0]->isChecked())
            OptBpzt_Click(0);
        else
            OptBpzt[0]->setChecked(true);
    } else {
        if (OptBpzt[1]->isChecked())
            OptBpzt_Click(1);
        else
            OptBpzt[1]->setChecked(true);
    }
    Scjybkhd();
}

void FrmQxsz::CmdBpqx_Click()
{
    CmdBpqx->setEnabled(false);
    if (gTeacherBlockCount > 0) {
        if (OptBpzt[0]->isChecked())
            OptBpzt_Click(0);
        else
            OptBpzt[0]->setChecked(true);
    } else {
        OptBpzt_Click(1);
    }
}

// ---- Connections of pages ⑤ to ⑦ --------------------------------------------------------------------------

void FrmQxsz::connectRequirementPages()
{
    const windows::Guard guard(this, QStringLiteral("全校条件模块"));
    // Page ⑤.
    mTeachers->connectHandlers();

    // Page ⑥.
    guard.onClick(ChkJyyk, [this] { ChkJyyk_Click(); });
    guard.onClick(LstBpxh, [this] { LstBpxh_Click(); });
    guard.connect(
        MSFG[5], &platform::TimetableGrid::clicked, [this](int row, int col) { MSFG5_Click(row, col); });
    guard.connect(CmdBpqd, &QPushButton::clicked, [this] { CmdBpqd_Click(); });
    guard.connect(CmdBpqx, &QPushButton::clicked, [this] { CmdBpqx_Click(); });
    guard.connect(LstBpbxjs, &QListWidget::itemDoubleClicked, [this] { LstBpbxjs_DblClick(); });
    auto entryChanged = [this] {
        Tjyx5();
        CmdBpqx->setEnabled(true);
    };
    guard.connect(CmbBpyy, &QComboBox::editTextChanged, entryChanged);
    for (QCheckBox* box : ChkBpqt)
        guard.connect(box, &QCheckBox::toggled, entryChanged);
    guard.connect(FraBpnj, &QGroupBox::toggled, entryChanged);
    for (QRadioButton* o : { OptBpqx, OptBpfw1, OptBpfw2, OptBpfw3, OptBpnj })
        guard.connect(o, &QRadioButton::toggled, [this, entryChanged] {
            LstBpnj->setEnabled(OptBpnj->isChecked());
            entryChanged();
        });
    guard.connect(LstBpnj, &QListWidget::itemSelectionChanged, entryChanged);
    guard.connect(LstKc[5], &QListWidget::itemSelectionChanged, [this] { Tjyx5(); });

    // Page ⑦.
    guard.onClick(LstTykxh, [this] { LstTykxh_Click(); });
    guard.onClick(OptTykqx, [this] { OptTykqx_Click(); });
    guard.onClick(OptTykbf, [this] { OptTykbf_Click(); });
    guard.connect(LstTyknj, &QListWidget::itemSelectionChanged, [this] { LstTyknj_Click(); });
    guard.connect(LstTykbj, &QListWidget::itemSelectionChanged, [this] { LstTykbj_Click(); });
    guard.onClick(ChkTykbzr, [this] { ChkTykbzr_Click(); });
    guard.onClick(OptQdjcfs[0], [this] { OptQdjcfs0_Click(); });
    guard.connect(
        MSFG[6], &platform::TimetableGrid::clicked, [this](int row, int col) { MSFG6_Click(row, col); });
    guard.connect(
        MSFGTykjshi, &platform::TimetableGrid::clicked, [this](int row, int) { MSFGTykjshi_Click(row); });
    guard.connect(CmdTykqd, &QPushButton::clicked, [this] { CmdTykqd_Click(); });
    guard.connect(CmdTykqx, &QPushButton::clicked, [this] { CmdTykqx_Click(); });
}
