// The invigilation window's teacher table below the pages and the lists of page ③'s step 2, shown from
// the window's state; and what the pages ask of the window (exams::JkbHost), passed on to its parts.
#include "exams/gui/FrmJkb.h"

#include "exams/InvigilationConditions.h"
#include "exams/InvigilationCounts.h"
#include "exams/gui/FrmJkbLists.h"
#include "exams/gui/FrmJkbMenus.h"
#include "exams/gui/FrmJkbSettings.h"
#include "exams/gui/FrmJkbStaff.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "exams/InvigilationLists.h"
#include "exams/InvigilationRows.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

using namespace Module1;

namespace {

// The teacher table flows one way, from st to the grid: handlers change st, mostly through exams::
// functions, and then showTeacherGrid draws it anew. The current cell is remembered in st as well,
// so that a redraw can put the cursor back. The functions at the end answer requests from the
// pages; many pass them straight on to mLists or mMenus, while others also recalculate st or
// adjust the window's own controls.
const QString kWindowNameLists = QStringLiteral("监考表模块");

} // namespace

void FrmJkb::connectListHandlers()
{
    const windows::Guard guard(this, kWindowNameLists);
    guard.connect(LstKm, &QListWidget::itemClicked, [this] { LstKm_Click(); });
    // The grade list shares the subject list's handler, which looks at both options itself.
    guard.connect(LstNj, &QListWidget::itemClicked, [this] { LstKm_Click(); });
    guard.onChange(TxtJs, [this] { TxtJs_Change(); });
    guard.connect(TxtJs, &QLineEdit::returnPressed, [this] { TxtJs_KeyEnter(); });
    for (QAction* a : ToolbarJs->actions()) {
        // The key comes from the data that makeToolbar stored in the action. It is captured by
        // value because it lives for one turn of the loop.
        const QString key = a->data().toString();
        guard.connect(a, &QAction::triggered, [this, key] { ToolbarJs_ButtonClick(key); });
    }
    guard.onClick(ChkSx, [this] { ChkSx_Click(); });
    guard.onClick(ChkJx, [this] { ChkJx_Click(); });
    // The clicked cell is kept in st, from where showTeacherGrid restores it.
    guard.connect(MSFGJs, &platform::TimetableGrid::clicked, [this](int row, int col) {
        st.mTeacherCurrentRow = row;
        st.mTeacherCurrentColumn = col;
    });
}

// ---- Showing the state ------------------------------------------------------------------------------------

void FrmJkb::showLists()
{
    mLists->showLists();
    exams::jkb::fillList(LstKm, st.LstKm);
    exams::jkb::fillList(LstNj, st.LstNj);
    TxtQxzkcs->setText(st.TxtQxzkcs);
    // The room-number lists of the staff page follow the room count.
    mStaff->offerRooms(exams::roomCount(st));
    showTeacherGrid();
}

// Draws the whole table from st, so any change to the teachers, their counts or the order shown
// must be followed by a call of this function to become visible.
void FrmJkb::showTeacherGrid()
{
    MSFGJs->setRedraw(false);
    // Entry 0 of the stored table stands for the heading, so the sizes match directly: 41 entries
    // give the heading and 40 teachers.
    MSFGJs->setRows(static_cast<int>(st.MSFGJs.size()));
    // Rows in the order shown (a sort changes only that order), names in their rating colours.
    for (int r = 1; r < static_cast<int>(st.MSFGJs.size()); ++r) {
        // The grid row r and the stored index differ once the table is sorted. Texts and colour
        // are read by index and written to row r.
        const int index = st.teacherIndexAt(r);
        const exams::TeacherRow& t = st.MSFGJs[static_cast<std::size_t>(index)];
        MSFGJs->setTextMatrix(r, 0, NumberZeroPadded(3, t.code));
        MSFGJs->setTextMatrix(r, 1, t.name);
        MSFGJs->setTextMatrix(r, 2, t.needed);
        MSFGJs->setTextMatrix(r, 3, t.actual);
        // A teacher beyond the end of the colour list gets 0 instead of a read past its end.
        MSFGJs->setCellBackColor(r, 1,
            index < static_cast<int>(st.mTeacherNameColours.size())
                ? st.mTeacherNameColours[static_cast<std::size_t>(index)]
                : 0);
    }
    MSFGJs->setCellBackColor(0, 2, 65535);
    // The code, the longest name and the counts fit their columns.
    const QFontMetrics m = MSFGJs->fontMetrics();
    // Widths are measured in the grid's own font, so they follow a change of font at the next
    // redraw.
    MSFGJs->setColumnWidth(0, m.horizontalAdvance(QStringLiteral("0000")));
    // One character more than the longest name, counted as at least three: a name width of 2 gives
    // 4 characters, a width of 5 gives 6. A Chinese character serves as the measure because it is
    // wider than a Latin one.
    MSFGJs->setColumnWidth(
        1, m.horizontalAdvance(QString(std::max(3, gTeacherNameWidth) + 1, QChar(0x4E2D))));
    MSFGJs->setColumnWidth(2, m.horizontalAdvance(QStringLiteral("需监0")));
    MSFGJs->setColumnWidth(3, m.horizontalAdvance(QStringLiteral("实监0")));
    // The remembered row may no longer exist when the table has become shorter; the grid then
    // keeps its own row.
    if (st.mTeacherCurrentRow >= 0 && st.mTeacherCurrentRow < MSFGJs->rows())
        MSFGJs->setRow(st.mTeacherCurrentRow);
    // The grid has the columns 0 to 3, so a remembered -1 becomes 0 and a 7 becomes 3.
    MSFGJs->setCol(std::clamp(st.mTeacherCurrentColumn, 0, 3));
    MSFGJs->setRedraw(true);
    LblJkrs->setText(NumberText(st.mGridTeacherCount));
}

// ---- Subject, class and room lists ------------------------------------------------------------------------

void FrmJkb::LstKm_Click()
{
    // Only the list of the checked option counts. The batch button needs a selection there and a
    // count above 0; an empty count box reads as 0.
    const bool byCourse = OptKm->isChecked() && !LstKm->selectedItems().isEmpty();
    const bool byGrade = OptNj->isChecked() && !LstNj->selectedItems().isEmpty();
    CmdQdplxgxjcc->setEnabled(platform::Val(TxtXcc->text()) > 0 && (byCourse || byGrade));
}

// ---- Teachers
// ----------------------------------------------------------------------------------------------

void FrmJkb::TxtJs_Change()
{
    st.TxtJs = TxtJs->text();
    // The cursor goes to the name column first, so the text tested below is the name in the
    // current row.
    MSFGJs->setCol(1);
    st.mTeacherCurrentColumn = 1;
    if (!MSFGJs->text().isEmpty())
        exams::jkb::button(ToolbarJs, QStringLiteral("添加"))->setEnabled(true);
}

// Return adds the name just as the "添加" button does. The box is then filled from st, because Tjjs
// may have changed the text there, and keeps the focus for the next name.
void FrmJkb::TxtJs_KeyEnter()
{
    st.TxtJs = TxtJs->text();
    exams::Tjjs(st);
    TxtJs->setText(st.TxtJs);
    TxtJs->setFocus();
    showTeacherGrid();
}

void FrmJkb::ToolbarJs_ButtonClick(const QString& key)
{
    // The commands act on the teacher table in code order.
    st.mTeacherCurrentRow = MSFGJs->row();
    // Row and column are taken before the redraw below, which moves the cursor to the remembered
    // cell.
    st.mTeacherCurrentColumn = MSFGJs->col();
    exams::Jsdmsxpl(st);
    st.ChkSx = st.ChkJx = 0;
    const QSignalBlocker blockSx(ChkSx), blockJx(ChkJx);
    ChkSx->setChecked(false);
    ChkJx->setChecked(false);
    // The grid is redrawn in code order before the command runs, so the rows on screen and the
    // rows the command works on agree.
    showTeacherGrid();
    st.TxtJs = TxtJs->text();
    if (key == QStringLiteral("添加"))
        exams::Tjjs(st);
    else if (key == QStringLiteral("修改"))
        exams::renameTeacher(st);
    {
        // Without the block, writing the text back would run TxtJs_Change and move the cursor to
        // the name column.
        const QSignalBlocker block(TxtJs);
        TxtJs->setText(st.TxtJs);
    }
    showTeacherGrid();
}

// The two sort boxes exclude each other, though both may be off.
void FrmJkb::ChkSx_Click()
{
    if (ChkSx->isChecked())
        ChkJx->setChecked(false);
    st.ChkSx = ChkSx->isChecked() ? 1 : 0;
}

void FrmJkb::ChkJx_Click()
{
    if (ChkJx->isChecked())
        ChkSx->setChecked(false);
    st.ChkJx = ChkJx->isChecked() ? 1 : 0;
}

// ---- What the pages ask of the window
// --------------------------------------------------------------------------

void FrmJkb::takeTeacherCell()
{
    // Hands the grid's cursor to st, where the table functions and the next redraw look for it.
    st.mTeacherCurrentRow = MSFGJs->row();
    st.mTeacherCurrentColumn = MSFGJs->col();
}

// Clears the two boxes and nothing else: the row order and the sort values in st are left for the
// caller to deal with.
void FrmJkb::clearTeacherSort()
{
    const QSignalBlocker blockSx(ChkSx), blockJx(ChkJx);
    ChkSx->setChecked(false);
    ChkJx->setChecked(false);
}

QString FrmJkb::chosenRoomCode() const
{
    return mLists->chosenRoomCode();
}

void FrmJkb::chooseRoom(int index)
{
    mLists->chooseRoom(index);
}

void FrmJkb::setProgress(int value)
{
    ProgressBar1->setValue(value);
}

void FrmJkb::staffCommandsOn()
{
    mMenus->MnuQcryb->setEnabled(true);
    mMenus->MnuRybsc->setEnabled(true);
}

bool FrmJkb::gradeTeachersAvoid() const
{
    return mLists->gradeTeachersAvoid();
}

void FrmJkb::showAvoidance(const exams::ChoiceBoxes& b)
{
    HbNjkxsyc();
    mLists->showAvoidance(b);
}

void FrmJkb::candidateSourceChosen(int index)
{
    // The heading format goes into st before Xsjsbt runs, the same order as when a file is opened.
    st.mTableFormatString = exams::invigilationHeadingFor(index);
    Xsjsbt();
    // Source 0 calls Hfyyqbbj, any other source Hfyyqbnj.
    if (index == 0)
        exams::Hfyyqbbj(st);
    else
        exams::Hfyyqbnj(st);
    st.mClassesRestoreOffered = true;
    mLists->candidateSourceChosen(index);
}

void FrmJkb::invigilatorsPerRoomChosen()
{
    // The teacher buttons are shut here; typing a name can open "添加" again through TxtJs_Change.
    for (QAction* a : ToolbarJs->actions())
        a->setEnabled(false);
    // The needed counts are recalculated only when a total exists to share out.
    if (st.mTotalRoomExams > 0) {
        exams::Jsxsxyjkcc(st);
        LblZxjcc->setText(st.LblZxjcc);
        showTeacherGrid();
    }
}

void FrmJkb::roomListLocked()
{
    mLists->lockRooms();
}

void FrmJkb::dutyLimitChanged(bool limited)
{
    FraZjcc->setVisible(limited && st.mTotalRoomExams > 0 && gClassesWithDataCount == gTotalClassCount);
    // Without a duty limit step 2 is hidden, so the step after it is renumbered from 3 to 2.
    Label10->setText(limited ? QStringLiteral("第3步选择第") : QStringLiteral("第2步选择第"));
}
