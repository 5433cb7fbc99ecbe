// Page ③ of the invigilation window, step 1 and 2: the exam's totals, the teachers' needed counts (shared
// out, changed in a batch or typed into the teacher table), the room inputs of the exam numbers, and the
// in-place editors of the teacher table and the invigilation table.
#include "exams/gui/FrmJkb.h"

#include "exams/gui/FrmJkbMenus.h"
#include "exams/gui/FrmJkbNumbers.h"
#include "exams/gui/FrmJkbSettings.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "exams/InvigilationCounts.h"
#include "exams/InvigilationLists.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"
#include "windows/gui/GuardedCallback.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolBar>

using namespace Module1;

namespace {

// Widgets and the state st are kept in step by hand here. A handler copies the boxes it needs into
// st, lets an exams:: function work on st, and writes the results back to the window from st.
// Zccqd is the turning point: once the totals are accepted it opens the inputs of the next step
// and sets mEditorsEnabled, without which neither in-place editor opens. Edits in the two grids go
// through a may-edit test first and a commit function afterwards, which stores the text in st and
// in the grid.
const QString kWindowNameCounts = QStringLiteral("监考表模块");

// Sets the text with the box's signals blocked, so a value written back by the program does not
// start the change handler of that box again.
void setQuietly(QLineEdit* e, const QString& text)
{
    const QSignalBlocker block(e);
    e->setText(text);
}

} // namespace

// Needs the widgets of page ③ and the teacher table to exist already, since it connects to them
// and hands both grids to the cell editors.
void FrmJkb::connectCountHandlers()
{
    const windows::Guard guard(this, kWindowNameCounts);
    guard.onChange(TxtZcs, [this] { TxtZcs_Change(); });
    guard.onChange(TxtQxzkcs, [this] { TxtQxzkcs_Change(); });
    guard.connect(CmdQdkszcc, &QPushButton::clicked, [this] { CmdQdkszcc_Click(); });
    guard.onChange(TxtXcc, [this] { TxtXcc_Change(); });
    guard.connect(CmdQdplxgxjcc, &QPushButton::clicked, [this] { CmdQdplxgxjcc_Click(); });
    guard.connect(CmdXjqd, &QPushButton::clicked, [this] { CmdXjqd_Click(); });
    guard.onClick(OptKm, [this] { OptKm_Click(); });
    guard.onClick(OptNj, [this] { OptNj_Click(); });
    guard.onChange(TxtRs, [this] { TxtRs_Change(); });
    guard.onChange(TxtQshm, [this] { TxtQshm_Change(); });
    buildCellEditors();
}

// ---- Step 1 ---------------------------------------------------------------------------------------------

void FrmJkb::TxtZcs_Change()
{
    st.TxtZcs = TxtZcs->text();
    st.TxtQxzkcs = TxtQxzkcs->text();
    // On a refusal the total and its button stay as they were. Both start disabled in
    // buildPageTable, so the first accepted number of exams is what opens them.
    if (!exams::TxtZcs_Change(st))
        return;
    setQuietly(TxtZcc, st.TxtZcc);
    TxtZcc->setEnabled(true);
    CmdQdkszcc->setEnabled(true);
}

// Recalculates the total as TxtZcs_Change does, but leaves the enabled state of the box and its
// button alone.
void FrmJkb::TxtQxzkcs_Change()
{
    st.TxtZcs = TxtZcs->text();
    st.TxtQxzkcs = TxtQxzkcs->text();
    exams::TxtQxzkcs_Change(st);
    setQuietly(TxtZcc, st.TxtZcc);
}

void FrmJkb::CmdQdkszcc_Click()
{
    Zccqd();
}

// Runs from the confirm button and also from MnuDk_Click after a file is read, so it works from
// what the boxes hold and not from what was typed last.
void FrmJkb::Zccqd()
{
    st.TxtZcs = TxtZcs->text();
    st.TxtQxzkcs = TxtQxzkcs->text();
    st.TxtZcc = TxtZcc->text();
    st.TxtQshm = TxtQshm->text();
    st.TxtRs = TxtRs->text();
    // A refusal ends here, before any control is opened or any label is changed.
    if (!exams::Zccqd(st, gUserEventsEnabled))
        return;
    MSFGJs->setRedraw(false);
    // Step 2 makes sense only with a duty limit and with data for every class. dutyLimitChanged
    // shows or hides the same frame when the setting changes later.
    FraZjcc->setVisible(gClassesWithDataCount == gTotalClassCount && mSettings->limitedDuty());
    // With a single sequence there is nothing to choose, so the selector stays shut.
    HScrollCxh->setEnabled(st.mSequenceCount > 1);
    exams::jkb::button(Toolbar5, QStringLiteral("添加"))->setEnabled(true);
    for (QWidget* w :
        std::initializer_list<QWidget*> { CmdZdbp, TxtRs, TxtQshm, TxtKssj, TxtJssj, DTPicker1 })
        w->setEnabled(true);
    // From here on mayEditNeeded and mayEditTable can say yes.
    mEditorsEnabled = true;
    Xsjsbt();
    if (gUserEventsEnabled) {
        LblMrxjcc->setText(st.LblMrxjcc);
        LblJszxjcc->setText(st.LblJszxjcc);
        LblZxjcc->setText(st.LblZxjcc);
        if (st.mSequenceCount > 0)
            mMenus->MnuJkbtj->setEnabled(true);
    }
    showTeacherGrid();
    MSFGJs->setRedraw(true);
    // The frames now shown need their room.
    growToContents();
}

// ---- Needed counts ---------------------------------------------------------------------------------------

void FrmJkb::TxtXcc_Change()
{
    // The list must belong to the checked option: a selection left behind in the hidden list does
    // not count.
    const bool chosen = (OptNj->isChecked() && !LstNj->selectedItems().isEmpty())
        || (OptKm->isChecked() && !LstKm->selectedItems().isEmpty());
    // This handler can switch the button on but not off; LstKm_Click works out both directions
    // when a list entry is clicked.
    if (!TxtXcc->text().isEmpty() && chosen)
        CmdQdplxgxjcc->setEnabled(true);
}

void FrmJkb::CmdQdplxgxjcc_Click()
{
    const bool byGrade = OptNj->isChecked();
    QStringList codes;
    // Entries begin with their code, two characters for a grade and three for a subject, so a
    // subject entry "012ABC" gives "012".
    for (const QListWidgetItem* item : (byGrade ? LstNj : LstKm)->selectedItems())
        codes << item->text().left(byGrade ? 2 : 3);
    {
        // The sort choice goes into st before the boxes are cleared, so batchChangeNeeded still
        // sees the old choice. With the signals blocked no handler can overwrite it in between.
        const QSignalBlocker blockSx(ChkSx), blockJx(ChkJx);
        st.ChkSx = ChkSx->isChecked() ? 1 : 0;
        st.ChkJx = ChkJx->isChecked() ? 1 : 0;
        ChkSx->setChecked(false);
        ChkJx->setChecked(false);
    }
    exams::batchChangeNeeded(st, byGrade, codes, TxtXcc->text());
    LblZxjcc->setText(st.LblZxjcc);
    // One batch a time the window is open; single counts stay editable in the table.
    FraZjcc->setEnabled(false);
    showTeacherGrid();
}

void FrmJkb::CmdXjqd_Click()
{
    // Text still in an open editor has to reach st before the edits are confirmed. Its commit runs
    // commitNeeded, which enables this button again, so the button is switched off at the end and
    // not here.
    if (EditorJsxjcc->isOpen())
        EditorJsxjcc->commit();
    {
        const QSignalBlocker blockSx(ChkSx), blockJx(ChkJx);
        ChkSx->setChecked(false);
        ChkJx->setChecked(false);
    }
    exams::confirmNeededEdits(st);
    LblZxjcc->setText(st.LblZxjcc);
    showTeacherGrid();
    CmdXjqd->setEnabled(false);
    // Lifts the lock that mayEditNeeded put on the totals.
    Frame3->setEnabled(true);
}

// Swaps the visible list without clearing the other one's selection, which is why the batch
// handlers look at the option as well as at the list.
void FrmJkb::OptKm_Click()
{
    LstKm->show();
    LstNj->hide();
    TxtXcc->setToolTip(QStringLiteral("被选科目教师的需监场次"));
}

void FrmJkb::OptNj_Click()
{
    LstNj->show();
    LstKm->hide();
    TxtXcc->setToolTip(QStringLiteral("被选年级教师的需监场次"));
}

// ---- Room inputs ------------------------------------------------------------------------------------------

void FrmJkb::TxtRs_Change()
{
    st.TxtRs = TxtRs->text();
    st.TxtQshm = TxtQshm->text();
    // A refused room size is replaced by the last accepted one in both st and the box: after an
    // accepted 30, a refused entry turns back into 30. showSettings sets the same fallback when a
    // file is read.
    if (!exams::TxtRs_Change(st)) {
        st.TxtRs = mAcceptedRoomSize;
        setQuietly(TxtRs, mAcceptedRoomSize);
        return;
    }
    mAcceptedRoomSize = st.TxtRs;
    setQuietly(TxtZzhm, st.TxtZzhm);
}

void FrmJkb::TxtQshm_Change()
{
    st.TxtQshm = TxtQshm->text();
    st.TxtRs = TxtRs->text();
    // Fetched anew on each change, so the check works with the numbering choice now in force.
    st.examNumberAllocation = mSettings->numberAllocation();
    // A refused start number empties the box, while an accepted one opens the room size. The end
    // number and the room numbers are refreshed in both cases.
    const bool accepted = exams::TxtQshm_Change(st);
    if (!accepted)
        setQuietly(TxtQshm, QString());
    else
        TxtRs->setEnabled(true);
    setQuietly(TxtZzhm, st.TxtZzhm);
    mNumbers->dropRoomNumbers();
}

// ---- In-place editors
// --------------------------------------------------------------------------------------

void FrmJkb::buildCellEditors()
{
    const windows::Guard guard(this, kWindowNameCounts);
    EditorJsxjcc = new platform::GridCellEditor(MSFGJs);
    EditorJsxjcc->canEdit = [this](int row, int col) { return mayEditNeeded(row, col); };
    EditorJsxjcc->onCommit = windows::guardedCallback(
        guard, [this](int row, int col, const QString& text) { commitNeeded(row, col, text); });
    // Return marks the table as unconfirmed and puts the current cell in the needed-count column,
    // the one column this editor accepts.
    EditorJsxjcc->onKey = windows::guardedCallback(guard, [this](int key) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            st.mUnconfirmed = 1;
            MSFGJs->setCol(2);
        }
    });
    EditorJkb = new platform::GridCellEditor(MSFG);
    EditorJkb->canEdit = [this](int row, int col) { return mayEditTable(row, col); };
    EditorJkb->onCommit = windows::guardedCallback(
        guard, [this](int row, int col, const QString& text) { commitTable(row, col, text); });
}

// More than a test: asking to edit column 2 also shuts the totals frame and clears the sort
// choice, so it should not be called merely to find out whether a cell is editable.
bool FrmJkb::mayEditNeeded(int row, int col)
{
    if (col != 2)
        return false;
    // A count typed by hand needs "需监确定" before the totals can change again.
    Frame3->setEnabled(false);
    {
        const QSignalBlocker blockSx(ChkSx), blockJx(ChkJx);
        ChkSx->setChecked(false);
        ChkJx->setChecked(false);
        st.ChkSx = st.ChkJx = 0;
    }
    if (!mEditorsEnabled)
        return false;
    if (MSFGJs->textMatrix(row, col).startsWith(QLatin1Char('*'))) {
        ShowInfo(QStringLiteral("该教师的需监场次已锁定，不能修改！如果需要修改，先解锁！"));
        return false;
    }
    return true;
}

void FrmJkb::commitNeeded(int row, int col, const QString& text)
{
    // Row 0 is the heading. A row outside the table or one already locked is left unchanged.
    if (row < 1 || row >= static_cast<int>(st.MSFGJs.size())
        || st.MSFGJs[static_cast<std::size_t>(row)].needed.startsWith(QLatin1Char('*')))
        return;
    // A count typed by hand is locked.
    const QString value = text.startsWith(QLatin1Char('*')) ? text : QLatin1Char('*') + text;
    // The leading star is the lock mark: typing 5 stores "*5", and "*5" is stored as it is,
    // without a second star. mayEditNeeded then refuses the cell until the star is gone.
    st.MSFGJs[static_cast<std::size_t>(row)].needed = value;
    MSFGJs->setTextMatrix(row, col, value);
    CmdXjqd->setEnabled(true);
    st.mNeedEditPending = 1;
    st.mUnconfirmed = 1;
}

bool FrmJkb::mayEditTable(int, int col)
{
    if (!mEditorsEnabled)
        return false;
    // Columns up to 10 are free to edit. Column 11 explains where to change the teacher, and so do
    // later columns when a room has two invigilators. Otherwise, as for column 12 with one per
    // room, the cursor just moves back to column 10.
    if (col > 10) {
        if (col == 11 || st.mInvigilatorsPerRoom == 2)
            ShowInfo(QStringLiteral(
                "　　监考教师不能在表格中直接修改！请在教师框中选择新的监考教师，再按“修改”按钮。"));
        else
            MSFG->setCol(10);
        return false;
    }
    return true;
}

void FrmJkb::commitTable(int row, int col, const QString& text)
{
    QString value = text;
    // Column 5 is widened as a whole. Columns 7 and 10 start with a three-character code that must
    // stay as typed, so "012A1" keeps "012" and only "A1" becomes full-width.
    if (col == 5)
        value = ToFullWidth(text);
    else if (col == 7 || col == 10)
        value = text.left(3) + ToFullWidth(text.mid(3));
    // The grid may have more rows than the stored table. Committing in row 7 of a table of 5 grows
    // it to 8, so that the index below exists.
    if (row >= static_cast<int>(st.MSFG.size()))
        st.MSFG.resize(static_cast<std::size_t>(row) + 1);
    st.MSFG[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = value;
    MSFG->setTextMatrix(row, col, value);
    // The confirmed copy no longer matches the table.
    st.mUnconfirmed = 1;
}
