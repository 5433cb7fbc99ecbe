// Page ③ of the invigilation window edited by hand: the sequence selector, the table commands of the menu
// and of Toolbar5, the clicks on the invigilation table and the teacher table, and the final confirmation.
#include "exams/Index.h"
#include "exams/gui/FrmJkb.h"
#include "exams/gui/FrmJkbLists.h"
#include "exams/gui/FrmJkbMenus.h"
#include "exams/gui/FrmJkbNumbers.h"
#include "exams/gui/FrmJkbSettings.h"
#include "exams/gui/FrmJkbStaff.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "exams/InvigilationArrangement.h"
#include "exams/InvigilationRows.h"
#include "exams/InvigilationTable.h"
#include "exams/InvigilatorChoice.h"
#include "exams/InvigilatorRatings.h"
#include "platform/Random.h"
#include "platform/gui/TimetableGrid.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolBar>

using namespace Module1;

namespace {

const QString kWindowNameTable = QStringLiteral("监考表模块");
constexpr int kYellowTable = 65535;
// The text colour of a cell outside a pending swap, and the background of a candidate cell during one.
constexpr int kBlack = 0x000000;
constexpr int kWindowText = 0x010101;

using exams::at;

} // namespace

void FrmJkb::connectTableHandlers()
{
    const windows::Guard guard(this, kWindowNameTable);
    for (QAction* a : Toolbar5->actions()) {
        const QString key = a->data().toString();
        // Actions without a key, such as separators, stay unconnected. The key is captured by
        // value because the handler runs long after this loop has ended.
        if (!key.isEmpty())
            guard.connect(a, &QAction::triggered, [this, key] { Toolbar5_ButtonClick(key); });
    }
    guard.connect(HScrollCxh, &QScrollBar::valueChanged, [this] { HScrollCxh_Change(); });
    guard.connect(CmdQd, &QPushButton::clicked, [this] { CmdQd_Click(); });
    guard.connect(CmdZdbp, &QPushButton::clicked, [this] { CmdZdbp_Click(); });
    guard.connect(
        MSFG, &platform::TimetableGrid::clicked, [this](int row, int col) { MSFG_Click(row, col); });
    guard.connect(MSFGJs, &platform::TimetableGrid::clicked, [this] { MSFGJs_Click(); });
}

// ---- The state into the controls and back ---------------------------------------------------------------

void FrmJkb::takeConditions()
{
    // First half of the round trip made by the handlers below: controls into st, an exams function
    // on st, then showTable back into the controls. A value not copied here would be worked on in
    // its old state.
    mSettings->takeConditions(st);
    mLists->takeConditions(st);
    st.TxtRs = TxtRs->text();
    st.TxtQshm = TxtQshm->text();
    st.TxtZzhm = TxtZzhm->text();
    st.TxtKssj = TxtKssj->text();
    st.TxtJssj = TxtJssj->text();
    st.DTPicker1 = DTPicker1->date().toString(QStringLiteral("yyyy/MM/dd"));
    st.mTeacherCurrentRow = MSFGJs->row();
    st.mTeacherCurrentColumn = MSFGJs->col();
}

void FrmJkb::showSequenceConditions(const exams::SequenceConditions& c)
{
    mLists->showSequenceAvoidance(c);
}

// Rewrites the grid, labels, scroll bar and number fields from st. Handlers call it after a
// refused command too, so that the controls agree with the state again.
void FrmJkb::showTable()
{
    MSFG->setRedraw(false);
    // Row 0 is the heading, so 30 table rows need 31 grid rows. The grid only grows here; after a
    // deletion the surplus rows stay and are overwritten from st or with empty text.
    MSFG->setRows(std::max({ 2, MSFG->rows(), st.mTableRowCount + 1 }));
    for (int r = 1; r < MSFG->rows(); ++r) {
        const bool stored = r < static_cast<int>(st.MSFG.size());
        for (int c = 0; c < exams::kInvigilationColumns; ++c)
            MSFG->setTextMatrix(r, c, stored ? st.MSFG[at(r)][at(c)] : QString());
        for (int k = 1; k <= 2; ++k) {
            const int c = st.mInvigilatorColumns.at(at(k));
            // -1 stands for no swap colour and also covers rows beyond the end of
            // mSwapTextColours, which sends the cell to its normal colours below.
            const int text
                = r < static_cast<int>(st.mSwapTextColours.size()) ? st.mSwapTextColours[at(r)][at(k)] : -1;
            if (st.mSwapPending && text >= 0) {
                MSFG->setCellBackColor(r, c, kWindowText);
                MSFG->setCellForeColor(r, c, text);
            } else {
                MSFG->setCellBackColor(r, c, st.invigilatorCellColourAt(r, k));
                MSFG->setCellForeColor(r, c, kBlack);
            }
        }
    }
    for (int c = 0; c <= 10; ++c)
        MSFG->setCellBackColor(0, c, kYellowTable);
    // A current row of 0, left by a click on a heading, does not move the grid's selection.
    if (st.mCurrentRow >= 1 && st.mCurrentRow < MSFG->rows())
        MSFG->setRow(st.mCurrentRow);
    MSFG->setCol(std::clamp(st.mCurrentColumn, 0, exams::kInvigilationColumns - 1));
    MSFG->setRedraw(true);

    LblYpcc->setText(NumberText(st.mTableRowCount));
    LblCcch->setText(NumberText(st.LblCcch));
    LblZsjcc->setText(st.LblZsjcc);
    {
        // Without the block, setValue would run HScrollCxh_Change, which chooses a sequence and
        // calls showTable again.
        const QSignalBlocker block(HScrollCxh);
        HScrollCxh->setValue(std::max(1, st.mCurrentSequence));
    }
    LblCxh->setText(QString::number(std::max(1, st.mCurrentSequence)));
    for (QLineEdit* e : { TxtRs, TxtQshm, TxtZzhm }) {
        const QString text = e == TxtRs ? st.TxtRs : e == TxtQshm ? st.TxtQshm : st.TxtZzhm;
        // Setting a QLineEdit's text moves its cursor and drops its undo history, so a field that
        // already agrees with st is left alone.
        if (e->text() != text) {
            const QSignalBlocker block(e);
            e->setText(text);
        }
    }
    mAcceptedRoomSize = st.TxtRs;
    mLists->showChosenClassAndRoom();
    mNumbers->offerExamNumbers(st.CmbZkh);
    showTeacherGrid();
}

// ---- Enabling
// -----------------------------------------------------------------------------------------------

void FrmJkb::Jkbqcdyx()
{
    // Run after a successful arrangement or addition, when the table has something to clear, look
    // up or view.
    exams::jkb::button(Toolbar5, QStringLiteral("清监考教师表"))->setEnabled(true);
    mNumbers->enableLookups();
    mMenus->MnuQcjkb->setEnabled(true);
    mMenus->MnuCk->setEnabled(true);
}

// Switches off the whole teacher toolbar after a change to the tables. MSFGJs_Click enables 修改
// again once TxtJs holds text.
void FrmJkb::Jzhan()
{
    for (QAction* a : ToolbarJs->actions())
        a->setEnabled(false);
}

// Toolbar button and menu item of the same command are switched together so that they cannot
// disagree.
void FrmJkb::enableAddAndInsert(bool on)
{
    exams::jkb::button(Toolbar5, QStringLiteral("添加"))->setEnabled(on);
    exams::jkb::button(Toolbar5, QStringLiteral("插入"))->setEnabled(on);
    mMenus->MnuJkbtj->setEnabled(on);
    mMenus->MnuJkbcr->setEnabled(on);
}

// ---- Sequence and confirmation ----------------------------------------------------------------------------

void FrmJkb::HScrollCxh_Change()
{
    takeConditions();
    st.mTotalRoomExams = TxtZcc->text().toInt();
    // If the choice is refused, the commands keep their state, but showTable still runs and sets
    // the scroll bar to the sequence held in st.
    if (exams::chooseSequence(st, HScrollCxh->value())) {
        enableAddAndInsert(true);
        for (const char* key : { "修改", "删除" })
            exams::jkb::button(Toolbar5, QString::fromUtf8(key))->setEnabled(true);
        mMenus->MnuJkbxg->setEnabled(true);
        mMenus->MnuJkbsc->setEnabled(true);
        DTPicker1->setEnabled(true);
        CmdZdbp->setEnabled(true);
        CmdZdbp->setText(exams::autoArrangeCaption(st.mCurrentSequence));
        ProgressBar1->setValue(0);
    }
    showTable();
}

void FrmJkb::CmdQd_Click()
{
    takeConditions();
    mStaff->takeTable();
    ProgressBar1->setValue(0);
    // A refused confirmation leaves the progress bar at 0 and the table as drawn.
    if (!exams::confirmTables(st))
        return;
    mMenus->Bcdcdyyx();
    mStaff->showConfirmed();
    // Selects the last filled row; with an empty table this is row 1, the first below the heading.
    st.mCurrentRow = std::max(1, st.mTableRowCount);
    st.mCurrentColumn = 0;
    ProgressBar1->setValue(100);
    showTable();
}

// ---- Automatic arrangement
// ---------------------------------------------------------------------------------

void FrmJkb::CmdZdbp_Click()
{
    takeConditions();
    {
        const QSignalBlocker blockSx(ChkSx), blockJx(ChkJx);
        ChkSx->setChecked(false);
        ChkJx->setChecked(false);
    }
    ProgressBar1->setValue(0);
    const exams::ArrangeOutcome out = exams::arrangeSequence(st, platform::randomGenerator());
    // Tested apart from out.ran: when the run did not go through, CmdQd stays disabled after the
    // return below, whereas a completed run enables it again further down.
    if (out.stoppedAfterStart)
        CmdQd->setEnabled(false);
    if (!out.ran) {
        showTable();
        return;
    }
    Jzhan();
    Jkbqcdyx();
    // The sequence is now arranged, so arranging and adding are closed. Choosing a sequence in
    // HScrollCxh_Change opens both again; deleting a row opens only adding and inserting.
    CmdZdbp->setEnabled(false);
    enableAddAndInsert(false);
    DTPicker1->setEnabled(false);
    exams::jkb::button(Toolbar5, QStringLiteral("查找"))->setEnabled(true);
    mMenus->MnuJkbcz->setEnabled(true);
    mLists->showArrangedAvoidance();
    CmdQd->setEnabled(true);
    ProgressBar1->setValue(100);
    showTable();
    // The sequence just arranged stands at the top of the table, not the empty rows after it.
    const QString sequence = NumberText(st.mCurrentSequence);
    for (int r = 1; r < MSFG->rows(); ++r)
        if (MSFG->textMatrix(r, 0) == sequence) {
            // Going to the last row first makes the next call scroll upwards, so that row r comes
            // to rest at the top edge instead of the bottom one.
            MSFG->showCell(MSFG->rows() - 1, 0);
            MSFG->showCell(r, 0);
            break;
        }
}

// ---- Table commands ---------------------------------------------------------------------------------------

void FrmJkb::Toolbar5_ButtonClick(const QString& key)
{
    // Common entry of the Toolbar5 buttons: the state is taken and the pending edit checked once,
    // then the key selects the menu handler that does the work.
    takeConditions();
    exams::Jsdmsxpl(st);
    {
        const QSignalBlocker blockSx(ChkSx), blockJx(ChkJx);
        ChkSx->setChecked(false);
        ChkJx->setChecked(false);
    }
    // MSFGJs_Click sets this flag. While it is 1 the button's command does not run, and CmdQd
    // below is not enabled.
    if (st.mNeedEditPending == 1) {
        ShowError(QStringLiteral("修改了教师的需监场次，但未按“需监确定”按钮，不能按本按钮。"));
        return;
    }
    mLists->takeAvoidedGrades(st);
    if (key == QStringLiteral("添加"))
        MnuJkbtj_Click();
    else if (key == QStringLiteral("插入"))
        MnuJkbcr_Click();
    else if (key == QStringLiteral("修改"))
        MnuJkbxg_Click();
    else if (key == QStringLiteral("对调"))
        MnuJkbdd_Click();
    else if (key == QStringLiteral("查找"))
        MnuJkbcz_Click();
    else if (key == QStringLiteral("删除"))
        MnuJkbsc_Click();
    else if (key == QStringLiteral("清监考教师表"))
        MnuQcjkb_Click();
    // Reached for each key once the check above has passed, even when the command itself changed
    // nothing.
    CmdQd->setEnabled(true);
}

// Shared end of adding and inserting. A refusal only redraws. A full sequence closes adding,
// inserting and automatic arrangement; a complete table closes adding and inserting.
void FrmJkb::afterAdding(const exams::AddOutcome& out)
{
    if (out.refused) {
        showTable();
        return;
    }
    Jzhan();
    Jkbqcdyx();
    CmdQd->setEnabled(true);
    if (out.sequenceFull) {
        enableAddAndInsert(false);
        CmdZdbp->setEnabled(false);
    }
    if (out.tableComplete)
        enableAddAndInsert(false);
    showTable();
}

void FrmJkb::MnuJkbtj_Click()
{
    takeConditions();
    const exams::AddOutcome out = exams::addRoomExam(st, platform::randomGenerator());
    // A row added for this sequence fixes its date; the field opens again when a sequence is
    // chosen in HScrollCxh_Change.
    if (!out.refused)
        DTPicker1->setEnabled(false);
    afterAdding(out);
}

void FrmJkb::MnuJkbcr_Click()
{
    takeConditions();
    afterAdding(exams::insertRoomExam(st, platform::randomGenerator()));
}

void FrmJkb::MnuJkbsc_Click()
{
    takeConditions();
    if (!exams::deleteRoomExam(st))
        return;
    Jzhan();
    // The deleted row leaves a place free, so adding and inserting return even if a full sequence
    // had closed them.
    enableAddAndInsert(true);
    showTable();
}

void FrmJkb::MnuJkbxg_Click()
{
    takeConditions();
    // Before the first click on the table the current row may come from another command, such as
    // CmdQd_Click. It is set to 0, the value a heading click also leaves, so that this row is not
    // taken for the user's choice.
    if (!mTableClicked)
        st.mCurrentRow = 0;
    if (exams::modifyCell(st))
        Jzhan();
    showTable();
}

void FrmJkb::MnuJkbdd_Click()
{
    takeConditions();
    exams::startSwap(st);
    showTable();
}

void FrmJkb::MnuJkbcz_Click()
{
    takeConditions();
    exams::findTeacher(st);
    showTable();
}

void FrmJkb::MnuQcjkb_Click()
{
    // When clearing is refused, the table, buttons and caption all stay as they are.
    if (!exams::clearTable(st))
        return;
    Xsjsbt();
    exams::jkb::button(Toolbar5, QStringLiteral("添加"))->setEnabled(true);
    mMenus->MnuJkbtj->setEnabled(true);
    CmdZdbp->setEnabled(true);
    // An emptied table starts over, so the caption names sequence 1 whatever sequence was current
    // before.
    CmdZdbp->setText(exams::autoArrangeCaption(1));
    showTable();
}

// ---- Grid clicks ------------------------------------------------------------------------------------------

void FrmJkb::MSFG_Click(int row, int column)
{
    // With no rows in the table a click has no effect, and mTableClicked is not set either.
    if (st.mTableRowCount < 1)
        return;
    mTableClicked = true;
    if (row < 1) {
        // A heading: nothing to change there.
        st.mCurrentRow = 0;
        st.mCurrentColumn = column;
        return;
    }
    takeConditions();
    exams::Jsdmsxpl(st);
    {
        const QSignalBlocker blockSx(ChkSx), blockJx(ChkJx);
        ChkSx->setChecked(false);
        ChkJx->setChecked(false);
    }
    for (const char* key : { "插入", "修改", "删除" })
        exams::jkb::button(Toolbar5, QString::fromUtf8(key))->setEnabled(true);
    for (QAction* a : { mMenus->MnuJkbcr, mMenus->MnuJkbxg, mMenus->MnuJkbsc })
        a->setEnabled(true);
    // Read from the grid before showTable rewrites it; the empty text of an unused row gives 0,
    // which the swap branch below checks for.
    const int sequence = MSFG->textMatrix(row, 0).toInt();
    // Columns from 11 on are the invigilator places. During a swap, a click in column 12 completes
    // it, while one in column 3 only moves the current row and shows conditions.
    if (st.mSwapPending && column >= 11) {
        exams::completeSwap(st, row, column);
    } else if (st.mSwapPending) {
        // Another cell during a swap shows its sequence's conditions; the swap stays pending.
        st.mCurrentRow = row;
        if (sequence > 0)
            showSequenceConditions(exams::Xsyxhb(st, sequence));
    } else if (exams::tableCellClicked(st, row, column) > 0) {
        showSequenceConditions(exams::Xsyxhb(st, sequence));
    }
    // The teacher table now shows the ratings for an invigilator place: the legend of its colours stays.
    if (!st.mSwapPending && (column == 11 || column == 12))
        Label34->show();
    // The hint of the invigilator of the clicked cell, or of the first cell of a swap.
    const QString name = MSFG->textMatrix(row, column);
    // An empty cell or a column before 11 names no invigilator, so the grid gets its general hint
    // and 对调 is not enabled.
    if (name.isEmpty() || column < 11) {
        MSFG->setToolTip(QStringLiteral("监考教师表"));
    } else {
        const QString first = st.mSwapPending ? st.mFirstCellName : name;
        if (const int t = exams::teacherCodeByName(st, first); t > 0)
            MSFG->setToolTip(exams::teachingHint(t));
        exams::jkb::button(Toolbar5, QStringLiteral("对调"))->setEnabled(true);
        mMenus->MnuJkbdd->setEnabled(true);
    }
    showTable();
    if (st.mSwapPending) {
        // Must follow showTable, which puts the selection on the current cell; while a swap is
        // pending the selection goes back to its first cell.
        MSFG->setRow(st.mFirstCellRow);
        MSFG->setCol(st.mFirstCellColumn);
    }
}

void FrmJkb::MSFGJs_Click()
{
    const int row = MSFGJs->row(), column = MSFGJs->col();
    takeConditions();
    st.ChkSx = ChkSx->isChecked() ? 1 : 0;
    st.ChkJx = ChkJx->isChecked() ? 1 : 0;
    st.TxtJs = TxtJs->text();
    exams::teacherCellClicked(st, row, column, ChkQhsdjs->isChecked());
    // In this mode a click in column 1 begins an edit that has to be confirmed: CmdXjqd becomes
    // available, and the flag holds back the Toolbar5 commands.
    if (!st.ChkSx && !st.ChkJx && ChkQhsdjs->isChecked() && column == 1) {
        CmdXjqd->setEnabled(true);
        st.mNeedEditPending = 1;
    }
    if (!st.ChkSx && !st.ChkJx && !ChkQhsdjs->isChecked() && column <= 1) {
        // The grid row is translated to an index into st.MSFGJs, not used directly. A code outside
        // 1 to gTeacherCount leaves the previous hint in place.
        const int t = st.MSFGJs[at(st.teacherIndexAt(row))].code;
        if (t >= 1 && t <= gTeacherCount)
            MSFGJs->setToolTip(exams::teachingHint(t));
    }
    if (!TxtJs->text().isEmpty())
        exams::jkb::button(ToolbarJs, QStringLiteral("修改"))->setEnabled(true);
    if (st.mTableRowCount > 0) {
        exams::jkb::button(Toolbar5, QStringLiteral("查找"))->setEnabled(true);
        mMenus->MnuJkbcz->setEnabled(true);
    }
    // Text already in the box is kept. Only an empty box takes the text that teacherCellClicked
    // has put into st, with signals blocked so that no edit handler runs.
    if (TxtJs->text().isEmpty() && !st.TxtJs.isEmpty()) {
        const QSignalBlocker block(TxtJs);
        TxtJs->setText(st.TxtJs);
    }
    showTeacherGrid();
}
