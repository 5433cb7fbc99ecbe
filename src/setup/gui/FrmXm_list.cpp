// The teacher list window: the list commands (add, delete, move, swap), in-place editing, the sorted
// views, the equal-name check, the removal of repeated names and the enabling of the commands.
#include "setup/gui/FrmXm.h"

#include "core/Backups.h"
#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/ModelShape.h"
#include "platform/Gbk.h"
#include "platform/gui/Colors.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>

using namespace Module1;
using setup::teacherListState;

namespace {

// Colours here are numbers in blue-green-red order, so 255 fills the lowest byte, which is red.
constexpr int kRed = 255;

} // namespace

// ---- Toolbar 2 ------------------------------------------------------------------------------------------

void FrmXm::Toolbar2_ButtonClick(const QString& key)
{
    // The order of the keys is the order of the buttons: position plus 1 is the number that
    // Toolbar2Button(int) takes, from 1 for add to 5 for swap. An unknown key gives -1 + 1 = 0 and
    // is ignored.
    const QStringList keys { QStringLiteral("添加"), QStringLiteral("删除"), QStringLiteral("上移"),
        QStringLiteral("下移"), QStringLiteral("交换") };
    const int number = int(keys.indexOf(key)) + 1;
    if (number == 0)
        return;
    setup::TeacherListState& s = teacherListState();
    // Switching from one list command to another saves what the last one did.
    if (s.mLastListCommand > 0 && s.mLastListCommand != number)
        MnuBc_Click();
    s.mLastListCommand = number;
    switch (number) {
    case 1:
        MnuTj_Click();
        break;
    case 2:
        MnuSc_Click();
        break;
    case 3:
        MnuSy_Click();
        break;
    case 4:
        MnuXy_Click();
        break;
    default:
        MnuJh_Click();
        break;
    }
}

// ---- Add ------------------------------------------------------------------------------------------------

void FrmXm::MnuTj_Click()
{
    // Adds the typed name, or fills in virtual names when the flag asks for that. A typed name
    // passes the checks one after another, and just the last branch changes the table, so a
    // refused name leaves the list as it was. The lines after the branches run in both cases: the
    // box is emptied and the commands are set again.
    EditorJs->commit();
    setup::TeacherListState& s = teacherListState();
    // An empty name box passes this check, since nothing would be added. Virtual names pass too,
    // because TxtRs_Enter has asked the same question before.
    if (s.mVirtualNamesPending != 1 && !TxtRm->text().isEmpty() && refuseNewTeachersWhileScheduling())
        return;
    if (s.mVirtualNamesPending == 1) {
        addVirtualNames();
        afterAdd(true);
        return;
    }
    bool added = false;
    QString n = TxtRm->text();
    // A line break inside a name would split it in the teacher-name file, which holds one teacher
    // per line.
    n.remove(QLatin1Char('\n'));
    n.remove(QLatin1Char('\r'));
    if (!setup::HXm(n).isEmpty()) {
        TxtRm->setFocus();
        // The full list is tested first, because no correction of the name could help then.
        if (gTeacherCount >= 998) {
            ShowError(QStringLiteral("教师人数已有998人，不能再添加教师！"));
        } else if (const QString refusal = platform::gbk::refusalOfText(QStringLiteral("输入的教师姓名"), n);
                   !refusal.isEmpty()) {
            ShowError(QStringLiteral("　　") + refusal);
        } else if (setup::Jcjsmsfxt(n, gridRows()) >= 0) {
            // already in the list: its information was shown
        } else if (n.size() == 1) {
            ShowError(QStringLiteral("教师姓名不能只有1个字！允许字数是2～6。"));
        } else {
            // The table follows the grid (in code order) before the new teacher joins it.
            setup::TeacherRows rows = gridRows();
            // The grid may be sorted by another column, and a table filled in that order would not
            // match the codes.
            setup::SortByCode(rows);
            setup::TableFromRows(rows);
            gTeacherNameWidth = std::max(gTeacherNameWidth, int(n.size()));
            // With 12 teachers the new one gets code 13, which is also the new count and the last
            // column of the table.
            const int code = gTeacherCount + 1;
            gTeacherArrayBound = code;
            gTeacherNames.redimPreserve({ { 0, 3 }, { 0, gTeacherArrayBound } });
            gTeacherNames(0, code) = n;
            gTeacherNames(1, code).clear();
            gTeacherNames(2, code).clear();
            // Row 3 of the table holds the first three characters of the name. Each place that
            // changes a name has to renew it, as swapClick and commitCell do.
            gTeacherNames(3, code) = n.left(3);
            gTeacherCount = code;
            // Runs after the count has been raised, since it shapes the model by the counts.
            ShapeModelToCounts();
            // One row more than the teachers, because row 0 is the heading. The new teacher takes
            // the last row even in a sorted view, until the grid is sorted again.
            MSFGJs->setRows(gTeacherCount + 1);
            MSFGJs->setTextMatrix(code, 0, NumberZeroPadded(3, code));
            MSFGJs->setTextMatrix(code, 1, n);
            TxtRs->setText(NumberText(gTeacherCount));
            // In surname mode the abbreviations depend on the new name alone. Otherwise the pass
            // may change those of other teachers, so the whole grid is refreshed.
            if (surnameMode()) {
                setup::SurnameAbbreviations(n, gTeacherNames(1, code), gTeacherNames(2, code));
                MSFGJs->setTextMatrix(code, 2, gTeacherNames(1, code));
                MSFGJs->setTextMatrix(code, 3, gTeacherNames(2, code));
            } else {
                setup::Csxmjc1();
                // Every row shows the abbreviations the pass made.
                for (int r = 1; r <= gTeacherCount; ++r) {
                    // The row number cannot serve as the code, because the grid may be sorted: a
                    // first row with code 007 takes its abbreviations from column 7.
                    const int k = MSFGJs->textMatrix(r, 0).toInt();
                    MSFGJs->setTextMatrix(r, 2, gTeacherNames(1, k));
                    MSFGJs->setTextMatrix(r, 3, gTeacherNames(2, k));
                }
            }
            added = true;
        }
    }
    MSFGJs->setCol(1);
    {
        // The signal is held back and the handler called directly below, so it runs once, even
        // when the box was already empty.
        const QSignalBlocker quiet(TxtRm);
        TxtRm->clear();
    }
    TxtRm_Change();
    TxtRm->setFocus();
    MnuTj->setEnabled(false);
    Toolbar2Button(1)->setEnabled(false);
    if (gTeacherCount > 1) {
        MnuSy->setEnabled(true);
        Toolbar2Button(3)->setEnabled(true);
    }
    // Also called after a refusal, to set the commands again; with false it does not mark the list
    // as changed.
    afterAdd(added);
}

void FrmXm::addVirtualNames()
{
    setup::TeacherListState& s = teacherListState();
    setup::TeacherRows rows = gridRows();
    for (int k = 0; k < int(rows.size()); ++k) {
        // Teachers who already have a name keep it. In a list of 40 extended to 60, the last 20
        // are filled.
        if (!rows[size_t(k)].name.isEmpty())
            continue;
        // The code is the position counted from 1, so index 0 becomes 001.
        rows[size_t(k)].code = NumberZeroPadded(3, k + 1);
        // VirtualName receives the whole list, in which the names given earlier in this loop
        // already stand.
        rows[size_t(k)].name = setup::VirtualName(rows, k);
    }
    setup::TableFromRows(rows);
    for (const setup::TeacherRow& r : rows)
        gTeacherNameWidth = std::max(gTeacherNameWidth, int(r.name.size()));
    // The names must be in the table before the abbreviations are made, and the grid is filled
    // last so that it shows both.
    MakeTeacherAbbreviations(surnameMode());
    fillGridFromTable();
    // No row to choose when the list holds no names (a count of 0 was refused).
    if (MSFGJs->rows() > 1)
        MSFGJs->setRow(1);
    MSFGJs->setCol(1);
    if (gTeacherCount > 1) {
        MnuXy->setEnabled(true);
        Toolbar2Button(4)->setEnabled(true);
    }
    Label7->show();
    TxtRm->show();
    TxtRm->setFocus();
    // The request is used up, so the next add command takes a typed name again.
    s.mVirtualNamesPending = 0;
    mDirty = true;
}

void FrmXm::afterAdd(bool added)
{
    // Deleting needs the view in code order and a second teacher, as MnuSc_Click refuses to remove
    // the last one.
    const bool deleting = OptJspx[0]->isChecked() && gTeacherCount > 1;
    MnuSc->setEnabled(deleting);
    Toolbar2Button(2)->setEnabled(deleting);
    if (gTeacherCount > 0)
        enableFileCommands(true);
    if (added) {
        teacherListState().mNamesChanged = 1;
        mDirty = true;
    }
    if (gTeacherCount >= 2) {
        if (gInterfaceLevel != 0) {
            MnuJh->setEnabled(true);
            Toolbar2Button(5)->setEnabled(true);
            Label1->show();
        }
        FraJspx->show();
    }
}

// ---- Delete, move, swap ---------------------------------------------------------------------------------

void FrmXm::MnuSc_Click()
{
    EditorJs->commit();
    // Deleting would shift the codes of the teachers below, and the conditions refer to teachers
    // by code.
    if (conditionsExist()) {
        ShowInfo(QStringLiteral("　　因为已经编辑全校条件，所以不能删除教师！多余的教师不碍事。"));
        return;
    }
    // Row 0 is the heading and must not be removed.
    const int r = MSFGJs->row();
    if (r < 1 || r >= MSFGJs->rows())
        return;
    const int code = MSFGJs->textMatrix(r, 0).toInt();
    gDeletedTeacherName = MSFGJs->textMatrix(r, 1);
    if (code <= 0)
        return;
    // Fewer than three rows means the heading and one teacher.
    if (MSFGJs->rows() < 3) {
        ShowInfo(QStringLiteral("只有1名教师，不能删除！"));
        return;
    }
    // The copy is made before the row goes, and its label carries the name of the deleted teacher,
    // so the right copy can be found later.
    BackupDataFile(
        gTeacherNamesPath, QStringLiteral("删除教师") + gDeletedTeacherName + QStringLiteral("前自动"));
    // Just the grid and the count change here. The table gTeacherNames follows when it is next
    // built from the grid, as MnuTj_Click does before it adds a name.
    MSFGJs->removeItem(r);
    // The table is the list being edited: the count follows it, also when a file read while the window was
    // open left the model's count apart from it.
    gTeacherCount = MSFGJs->rows() - 1;
    TxtRs->setText(NumberText(gTeacherCount));
    setup::TeacherRows rows = gridRows();
    // Cxbh works on the list of rows, so its codes have to be written back into column 0 of the
    // grid.
    setup::Cxbh(rows);
    for (size_t i = 0; i < rows.size(); ++i)
        MSFGJs->setTextMatrix(int(i) + 1, 0, rows[i].code);
    // The teacher who moved up into the gap becomes the current one. After deleting the last of 5,
    // row 5 no longer exists and row 4 is chosen.
    MSFGJs->setRow(std::min(r, MSFGJs->rows() - 1));
    const bool keep = gTeacherCount > 1 && OptJspx[0]->isChecked();
    if (!keep) {
        MnuJh->setEnabled(false);
        Toolbar2Button(5)->setEnabled(false);
    }
    MnuSc->setEnabled(keep);
    Toolbar2Button(2)->setEnabled(keep);
    gDeletedTeacherCode = 0;
    mDirty = true;
}

// Exchanges the current teacher with a neighbour, -1 for the one above and 1 for the one below.
// Names and abbreviations change places while the codes in column 0 stay, so both teachers get a
// new code. That is why it is refused once conditions exist.
void FrmXm::moveTeacher(int delta)
{
    EditorJs->commit();
    if (conditionsExist()) {
        ShowInfo(delta < 0 ? QStringLiteral("　　因为已经编辑全校条件，现在上移教师会使教师代码出现混乱，软件"
                                            "不能正常工作，所以现在不允许上移教师。")
                           : QStringLiteral("　　已经编辑全校条件，现在下移教师会使教师代码出现混乱，软件不能"
                                            "正常工作，所以现在不允许下移教师。"));
        return;
    }
    const int r = MSFGJs->row(), c = MSFGJs->col();
    // The first teacher cannot go up into the heading, and the last cannot go down.
    if ((delta < 0 && r < 2) || (delta > 0 && r >= MSFGJs->rows() - 1))
        return;
    const int other = r + delta;
    for (int col = 1; col <= 3; ++col) {
        const QString t = MSFGJs->textMatrix(r, col);
        MSFGJs->setTextMatrix(r, col, MSFGJs->textMatrix(other, col));
        MSFGJs->setTextMatrix(other, col, t);
    }
    // The selection goes along with the moved teacher, so repeated presses carry the same one
    // further.
    MSFGJs->setRow(other);
    MSFGJs->setCol(c);
    // After a move the way back is open, so the opposite command is enabled. The one just used
    // goes off at the end of the list: moving from row 2 to row 1 disables up.
    if (delta < 0) {
        MnuXy->setEnabled(true);
        Toolbar2Button(4)->setEnabled(true);
        if (other == 1) {
            MnuSy->setEnabled(false);
            Toolbar2Button(3)->setEnabled(false);
        }
    } else {
        MnuSy->setEnabled(true);
        Toolbar2Button(3)->setEnabled(true);
        if (other == MSFGJs->rows() - 1) {
            MnuXy->setEnabled(false);
            Toolbar2Button(4)->setEnabled(false);
        }
    }
    teacherListState().mOrderChanged = 1;
    mDirty = true;
}

void FrmXm::MnuSy_Click()
{
    moveTeacher(-1);
}
void FrmXm::MnuXy_Click()
{
    moveTeacher(1);
}

// Prepares the swap but exchanges nothing. The next two clicks in the grid reach swapClick through
// MSFGJs_Click while mSwapPending is 1.
void FrmXm::MnuJh_Click()
{
    EditorJs->commit();
    setup::TeacherListState& s = teacherListState();
    MSFGJs->setRedraw(false);
    // Takes away the red marks of an earlier swap, so that the two rows chosen now are the ones
    // marked.
    for (int r = 1; r <= gTeacherCount && r < MSFGJs->rows(); ++r)
        for (int c = 0; c <= 3; ++c)
            MSFGJs->setCellBackColor(r, c, 0);
    if (gTeacherCount > 0) {
        MSFGJs->setRow(1);
        MSFGJs->setCol(1);
    }
    MSFGJs->setRedraw(true);
    s.mSwapPending = AskYesNo(QStringLiteral("　　本功能是交换两个教师的序号，这两个教师的任课分工、课表都将"
                                             "自动交换。按本按钮后在教师表格里选择第1个"
                                             "教师，再选择第2个教师，然后按提示操作。使用本功能吗？"))
        ? 1
        : 0;
    // 0 means that no first teacher has been chosen. It also drops a half-finished choice from an
    // earlier start.
    s.mSwapFirstCode = 0;
}

void FrmXm::swapClick(int row)
{
    setup::TeacherListState& s = teacherListState();
    if (row < 1 || row > gTeacherCount)
        return;
    // The first click remembers the row and its three texts and waits. What is stored is the grid
    // row and not the code from column 0; 0 is free to mean "none", because the heading is refused
    // above.
    if (s.mSwapFirstCode == 0) {
        s.mSwapFirstCode = row;
        s.mSwapFirstEntry
            = { MSFGJs->textMatrix(row, 1), MSFGJs->textMatrix(row, 2), MSFGJs->textMatrix(row, 3) };
        for (int c = 0; c <= 3; ++c)
            MSFGJs->setCellBackColor(row, c, kRed);
        return;
    }
    // The second click overwrites the first row, so its old texts come from mSwapFirstEntry, where
    // columns 1 to 3 stand at 0 to 2. Choosing the same row twice writes its own texts back and
    // ends the swap.
    const int first = s.mSwapFirstCode;
    for (int c = 1; c <= 3; ++c) {
        MSFGJs->setTextMatrix(first, c, MSFGJs->textMatrix(row, c));
        MSFGJs->setTextMatrix(row, c, s.mSwapFirstEntry.value(c - 1));
    }
    // The table is brought in line for these two teachers, found by the code in column 0. Grid
    // columns 1 to 3 are table rows 0 to 2, and a code outside the table is passed over.
    for (int r : { first, row }) {
        const int k = MSFGJs->textMatrix(r, 0).toInt();
        if (k >= 1 && k <= gTeacherNames.ubound(2)) {
            for (int c = 1; c <= 3; ++c)
                gTeacherNames(c - 1, k) = MSFGJs->textMatrix(r, c);
            gTeacherNames(3, k) = gTeacherNames(0, k).left(3);
        }
    }
    for (int c = 0; c <= 3; ++c)
        MSFGJs->setCellBackColor(row, c, kRed);
    MSFGJs->setRow(row);
    MSFGJs->setCol(1);
    // From here on a click selects or sorts again. Both rows stay red as a sign of what was
    // exchanged.
    s.mSwapPending = 0;
    mDirty = true;
    Sxyyxjz();
}

// ---- Grid clicks and views ------------------------------------------------------------------------------

void FrmXm::MSFGJs_Click(int row, int col)
{
    setup::TeacherListState& s = teacherListState();
    // A pending swap takes the click first; otherwise a sorted view would reorder the rows between
    // the two choices.
    if (s.mSwapPending == 1) {
        swapClick(row);
        return;
    }
    if (gTeacherCount <= 0)
        return;
    // In the code view a click selects a teacher and sets the row commands. In the other two views
    // it sorts by the clicked column.
    if (OptJspx[0]->isChecked()) {
        Yxjz(MSFGJs->row());
        return;
    }
    // Finish the edit before sorting, because afterwards another teacher may stand in the edited
    // row.
    EditorJs->commit();
    MSFGJs->setRedraw(false);
    MSFGJs->setRows(gTeacherCount + 1);
    // View 1 sorts upwards, view 2 downwards.
    MSFGJs->sortRows(col, OptJspx[1]->isChecked());
    MSFGJs->setRedraw(true);
}

void FrmXm::OptJspx_Click(int index)
{
    EditorJs->commit();
    // In these views a teacher's row says nothing about the code, so the commands that work by
    // position are switched off. Adding and editing stay possible, because they find the teacher
    // by code.
    if (index > 0) {
        Crscjz();
        for (QAction* a : { MnuSy, MnuXy, MnuJh, Toolbar2Button(3), Toolbar2Button(4), Toolbar2Button(5) })
            a->setEnabled(false);
        LblJssm->setText(QStringLiteral("　　选中左表任意列时左表对该列") + OptJspx[size_t(index)]->text()
            + QStringLiteral("。可添加或直接在表中修改，不能删除、上移、下移、交换。"));
        return;
    }
    Crscyx();
    LblJssm->setText(QStringLiteral(
        "　　对“代码”列升序排列。选中某教师时不重新排序，可删除、上移、下移、交换或直接在表中修改。"));
    if (gTeacherCount > 0) {
        // Back to code order, with the rows cut to the count. Yxjz comes last because it sets the
        // commands by the row selected just before.
        MSFGJs->setRows(gTeacherCount + 1);
        MSFGJs->sortRows(0, true);
        MSFGJs->setRow(1);
        MSFGJs->setCol(1);
        Yxjz(1);
    }
}

// ---- In-place editing -----------------------------------------------------------------------------------

void FrmXm::commitCell(int row, int col, const QString& text)
{
    // The heading and the code column are not edited.
    if (row < 1 || row >= MSFGJs->rows() || col < 1 || col > 3)
        return;
    // The code gives the table column, since the row may be a sorted one. A code outside the table
    // is passed on as 0, and then just the grid is changed.
    const int k = MSFGJs->textMatrix(row, 0).toInt();
    const bool inTable = k >= 1 && k <= gTeacherNames.ubound(2);
    const setup::CellEditResult r
        = setup::CommitTeacherCell(col, text, conditionsExist(), surnameMode(), inTable ? k : 0);
    if (r.refused)
        return;
    // The accepted text is used from here on instead of the typed one, since the check may return
    // a different text.
    MSFGJs->setTextMatrix(row, col, r.cell);
    setup::TeacherListState& s = teacherListState();
    s.mNamesChanged = 1;
    mDirty = true;
    if (inTable) {
        // Grid columns start with the code, so column 1, the name, is row 0 of the table.
        gTeacherNames(col - 1, k) = r.cell;
        if (col == 1)
            gTeacherNames(3, k) = r.cell.left(3);
    }
    // A new name brings both abbreviations with it and replaces any that were typed by hand.
    // Editing column 2 or 3 changes that one cell.
    if (col == 1) {
        MSFGJs->setTextMatrix(row, 2, r.abbr1);
        MSFGJs->setTextMatrix(row, 3, r.abbr2);
        if (inTable) {
            gTeacherNames(1, k) = r.abbr1;
            gTeacherNames(2, k) = r.abbr2;
        }
        gTeacherNameWidth = std::max(gTeacherNameWidth, int(r.cell.size()));
    }
}

// ---- Checks and repeated names --------------------------------------------------------------------------

void FrmXm::CmdJcxgxtxmjc_Click()
{
    EditorJs->commit();
    // An empty list has no names to compare (and the grid no row to show).
    if (gTeacherCount <= 0)
        return;
    setup::TeacherListState& s = teacherListState();
    ProgressBar1->show();
    setup::TeacherRows rows = gridRows();
    const int last = setup::Jcjsmsfxt1(rows, [this](int p) { ProgressBar1->setValue(p); });
    ProgressBar1->hide(); // the check is over
    // The check returns a code, while the grid needs a row: RowOfCode gives the index counted from
    // 0, so 1 is added for the heading.
    if (last > 0) {
        const int r = setup::RowOfCode(rows, last);
        if (r >= 0)
            MSFGJs->setRow(r + 1);
    }
    // Ends here while the name check has left a result other than 0, so abbreviations are made
    // distinct after the names have passed.
    if (s.mCheckResult != 0)
        return;
    // The table follows the grid before its abbreviations are made distinct.
    setup::TeacherRows ordered = rows;
    setup::SortByCode(ordered);
    setup::TableFromRows(ordered);
    ShowInfo(QStringLiteral("　　教师姓名检查完毕，没有相同的教师姓名！将继续检查是否有相同的1字教师简称！"));
    // First the 1-character, then the 2-character abbreviations. Both passes change the same list,
    // and the grid shows it after the second.
    setup::Xgxmjc(1, surnameMode(), rows);
    ShowInfo(QStringLiteral(
        "　　1字教师简称检查修改完毕，现在已经没有相同的1字教师简称！将继续检查是否有相同的2字教师简称！"));
    setup::Xgxmjc(2, surnameMode(), rows);
    showRows(rows);
    MSFGJs->setRow(1);
    ShowInfo(QStringLiteral("　　2字教师简称检查修改完毕，现在已经没有相同的2字教师简称！"));
    s.mEqualNamePairs.clear();
    mDirty = true;
}

void FrmXm::CmdSccfxm_Click()
{
    EditorJs->commit();
    // The other data files hold teachers by code: with conditions written, removing teachers would give
    // their lessons to others.
    if (conditionsExist()) {
        ShowInfo(QStringLiteral("　　因为已经编辑全校条件，所以不能删除教师！多余的教师不碍事。"));
        return;
    }
    if (gTeacherCount <= 0)
        return;
    // Code order is needed because the table is filled from these rows at the end, also when the
    // user declines the removal.
    MSFGJs->setRows(gTeacherCount + 1);
    MSFGJs->sortRows(0, true);
    const bool removeAll = AskYesNo(QStringLiteral("　　是否全部删除重复的教师姓名（如果教师中有同名同姓的就"
                                                   "不能删除，改按“自动检查逐人修改相同的教师姓名和简"
                                                   "称”按钮）？"));
    setup::TeacherRows rows = gridRows();
    int removed = 0;
    if (removeAll) {
        ProgressBar1->setValue(0);
        ProgressBar1->show();
        // The copy is made before any teacher is removed.
        BackupDataFile(
            gTeacherNamesPath, gDeletedTeacherName + QStringLiteral("删除教师") + QStringLiteral("前自动"));
        removed = setup::RemoveRepeatedNames(rows, [this](int p) { ProgressBar1->setValue(p); });
        ProgressBar1->hide();
        if (removed == 0) {
            ShowInfo(QStringLiteral("教师姓名检查完毕，没有相同的教师姓名！"));
        } else {
            // The count follows the shortened list. Without a repeated name both stay as they are.
            showRows(rows);
            gTeacherCount = int(rows.size());
        }
        TxtRs->setText(NumberText(gTeacherCount));
    }
    // Runs whatever the answer was, so the table agrees with the grid from here on.
    setup::TableFromRows(rows);
    MSFGJs->setRow(1);
    if (removed > 0) {
        ShowInfo(QStringLiteral("已经删除所有重复的教师姓名！"));
        teacherListState().mDuplicateCheckDone = 1;
        mDirty = true;
    }
}

// ---- Enabling -------------------------------------------------------------------------------------------

void FrmXm::Yxjz(int hang)
{
    // The row is tested before the text of the current cell is read. An empty cell switches all
    // five commands off.
    const bool text = MSFGJs->row() >= 1 && MSFGJs->row() < MSFGJs->rows() && !MSFGJs->text().isEmpty();
    // With 5 teachers, row 1 can go down but not up, row 5 up but not down, and rows 2 to 4 both
    // ways.
    const bool up = hang > 1 && text, down = hang < gTeacherCount && text;
    MnuSy->setEnabled(up);
    Toolbar2Button(3)->setEnabled(up);
    MnuXy->setEnabled(down);
    Toolbar2Button(4)->setEnabled(down);
    for (QAction* a : { MnuSc, MnuJh, Toolbar2Button(2), Toolbar2Button(5) })
        a->setEnabled(text);
}

void FrmXm::Yckj()
{
    Label7->hide();
    Label1->hide();
    TxtRm->hide();
    FraJspx->hide();
    // With text still in the paste box the toolbar buttons below keep their state.
    if (!TxtJs->toPlainText().isEmpty())
        return;
    for (int i = 0; i < 4; ++i)
        Toolbar1Button(QStringList { QStringLiteral("保存"), QStringLiteral("导出Excel"),
                           QStringLiteral("打印"), QStringLiteral("下步") }[i])
            ->setEnabled(false);
    // Buttons 1 to 3 are add, delete and up; down and swap are left as they are.
    for (int i = 1; i <= 3; ++i)
        Toolbar2Button(i)->setEnabled(false);
}

void FrmXm::Crscjz()
{
    // The menu entry and the toolbar button are separate actions, so each change has to be made to
    // both.
    MnuSc->setEnabled(false);
    Toolbar2Button(2)->setEnabled(false);
}

void FrmXm::Crscyx()
{
    MnuSc->setEnabled(true);
    Toolbar2Button(2)->setEnabled(true);
}

void FrmXm::Sxyyxjz()
{
    // Goes by the row number alone and leaves delete and swap untouched, unlike Yxjz, which also
    // looks at the text of the cell. swapClick uses it after it has selected the second teacher.
    const int r = MSFGJs->row();
    MnuSy->setEnabled(r > 1);
    Toolbar2Button(3)->setEnabled(r > 1);
    MnuXy->setEnabled(r < gTeacherCount);
    Toolbar2Button(4)->setEnabled(r < gTeacherCount);
}
