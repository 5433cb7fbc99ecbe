// The class-data window: choosing a class, the orders and quick finds of the course list and the teacher
// grid, and the two toolbars.
#include "setup/gui/FrmBjsz.h"
#include "setup/gui/FrmBjszMenus.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/QuickFind.h"
#include "platform/VbString.h"
#include "platform/gui/TimetableGrid.h"
#include "windows/gui/Menus.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

using namespace Module1;

// Runs the toolbar's row commands, loads the class picked in the class grid, and narrows or
// reorders the course list and the teacher grid. MSFGBj_Click does the loading: it rebuilds the
// course grid, fills it from the stored rows, and only then computes statistics and loads, which
// are read from that grid. In the whole teacher grid teacher t stands in row t + 1, but a quick
// find lists its matches from row 1. The toolbar therefore reads the chosen teacher before it
// clears the find box, and sets the row afterwards.
void FrmBjsz::Toolbar4_ButtonClick(const QString& key)
{
    // A teacher picked from a list narrowed by the quick find stays chosen in the whole list. With none
    // picked (the empty row after several matches), 修改 keeps the row's own teacher.
    if (!TxtJskz->text().isEmpty()) {
        // The empty row has no code in column 0, which tells it from a real match.
        const bool picked = MSFGJs->row() >= 1 && !MSFGJs->textMatrix(MSFGJs->row(), 0).isEmpty();
        int teacher = chosenTeacher();
        // mLoadedRow is 0 until a course row of this class has been loaded, so the fallback needs
        // a row from 1 up.
        if (!picked && key == QStringLiteral("修改") && mLoadedRow >= 1)
            teacher = setup::CellCode(MSFGBjsz->textMatrix(
                mLoadedRow, mEditColumn == setup::ColJoint ? setup::ColJoint : setup::ColTeacher));
        TxtJskz->clear();
        // Teacher 12 goes to row 13, and code 0 to row 1, the row for no teacher. A code beyond
        // the grid leaves the row as it is.
        if (teacher + 1 < MSFGJs->rows())
            MSFGJs->setRow(teacher + 1);
    }
    mOrderChangedByToolbar = 0;
    const std::pair<const char16_t*, void (FrmBjsz::*)()> commands[]
        = { { u"添加", &FrmBjsz::MnuTj_Click }, { u"修改", &FrmBjsz::MnuXg_Click },
              { u"删除", &FrmBjsz::Mnusc_Click }, { u"上移", &FrmBjsz::MnuSy_Click },
              { u"下移", &FrmBjsz::MnuXy_Click }, { u"复制", &FrmBjsz::MnuFz_Click },
              { u"粘贴", &FrmBjsz::MnuZt_Click }, { u"清除", &FrmBjsz::MnuQc_Click } };
    // A key that is not in the table runs no command, but the steps after the loop are still
    // carried out.
    for (const auto& [k, command] : commands)
        if (key == QString::fromUtf16(k))
            (this->*command)();
    // The flag is raised after the command has returned, so the command itself runs with 0.
    if (key == QStringLiteral("上移") || key == QStringLiteral("下移") || key == QStringLiteral("复制"))
        mOrderChangedByToolbar = 1;
    TxtJskz->clear();
    mClassGridRow = MSFGBj->row();
    if (key == QStringLiteral("清除") || key == QStringLiteral("粘贴")) {
        MSFGBjsz->setRow(1);
        MSFGBjsz->setCol(0);
    }
}

// ---- Choosing a class
// ----------------------------------------------------------------------------------------

void FrmBjsz::MSFGBj_Click()
{
    if (MSFGBj->row() < 1)
        return;
    MSFGBj->setRedraw(false);
    MSFGJs->setRedraw(false);
    mUnifiedPeriods[0] = 0;
    Qjsjshjtj();
    // Qjsjshjtj ends by turning redraw on again, so it has to be turned off after that call and
    // not before it.
    MSFGBjsz->setRedraw(false);
    TxtJskz->clear();

    int grade = 0, cls = 0;
    // The course grid has already been emptied here, so without a valid class it stays empty.
    // Redraw must be given back to all three grids on this path too.
    if (!currentClass(grade, cls)) {
        MSFGBj->setRedraw(true);
        MSFGJs->setRedraw(true);
        MSFGBjsz->setRedraw(true);
        return;
    }
    mClassGridRow = MSFGBj->row();
    // With no operation pending, Jsxsjs below does not touch the period box, which it adjusts only
    // during 添加.
    mEditOperation.clear();
    // Codes of a command left pending by a refused commit belong to the class that was shown.
    mChangedCourseCodes.clear();
    mSelectedCourseRow = 0;
    mLoadedRow = 0;

    QString name = platform::Trim(gClassNames(grade, cls));
    if (name.size() == 3)
        name += QLatin1Char(' ');
    QString caption
        = NumberZeroPadded(2, grade) + NumberZeroPadded(2, cls) + name + QStringLiteral("班的排课数据");
    if (gUnifiedLessonCount > 0)
        caption += QStringLiteral("（已设置成统一课的课程不再输入）");
    FraBjsz->setTitle(caption);

    // A class outside the array's bounds counts as having no head teacher, and the label is left
    // empty.
    const int head = gHeadTeacher.inBounds({ grade, cls }) ? gHeadTeacher(grade, cls) : 0;
    LblBzr->setText(head >= 1 ? setup::TeacherCellText(head) : QString());
    const int students = gClassStudentCount.inBounds({ grade, cls }) ? gClassStudentCount(grade, cls) : 0;
    Label3->setVisible(students >= 1);
    LblBjrs->setText(students >= 1 ? NumberText(students) : QString());
    MSFGBj->setCol(2);

    // The stored rows; a teacher code beyond the teachers is reported and shown as no teacher.
    const setup::CourseRows rows = setup::RowsOfClass(grade, cls);
    // Row 0 is the heading, so 35 stored rows need 36 grid rows. The grid is only ever enlarged
    // here, as Qjsjshjtj has already given it at least 31.
    if (int(rows.size()) + 1 > MSFGBjsz->rows())
        MSFGBjsz->setRows(int(rows.size()) + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = int(i) + 1;
        // The room column exists only when there are rooms, so the loop is bounded by the grid's
        // columns as well as by the last cell of a row.
        for (int c = 0; c < MSFGBjsz->cols() && c <= setup::ColRoom; ++c)
            MSFGBjsz->setTextMatrix(r, c, rows[i].cell(c));
        // The raw code is looked up by grid row, which relies on RowsOfClass returning the rows in
        // stored order with none skipped.
        const int teacher = gClassCourseData(r, 2, grade, cls);
        if (teacher > gTeacherCount) {
            // Redraw is turned on so that the rows filled so far can be seen behind the message.
            MSFGBjsz->setRedraw(true);
            const int course = gClassCourseData(r, 1, grade, cls);
            ShowInfo(platform::Trim(
                         course <= gCourseNames.ubound() ? gCourseNames[std::max(course, 0)] : QString())
                + QStringLiteral("的教师号") + NumberText(teacher) + QStringLiteral("不能大于教师人数")
                + NumberText(gTeacherCount)
                + QStringLiteral("，已删除，按本提示的“确定”按钮后，请用“修改”的方法重新输入！"));
        }
    }

    {
        // Both buttons are blocked because checking one unchecks the other, and showing the stored
        // order must not pass for a change of order by the user.
        const QSignalBlocker b0(OptPksx[0]), b1(OptPksx[1]);
        OptPksx[gClassScheduleOrder(grade, cls) == 1 ? 0 : 1]->setChecked(true);
    }
    commands->MnuQc->setEnabled(gClassSwapMode == 0);
    // The statistics are computed from the texts in the course grid, so this must follow the
    // filling loop.
    Jsxsjs();
    OptJspx[0]->setChecked(true);
    Tjxsjsjs();
    Tjxsjshijs();
    if (gRoomCount >= 1)
        MSFGJshi->setCol(1);
    FraJs->setEnabled(true);
    LstKc->setEnabled(true);
    CmbMzjs->setEnabled(true);
    MSFGBjsz->setRow(1);

    if (gClassSwapMode == 0) {
        if (gClassesWithDataCount != 0) {
            MSFGBjsz->setCol(setup::ColTeacher);
            mEditColumn = setup::ColTeacher;
            // Moving rows comes with modifying them: nothing else would give those commands back.
            for (QAction* a : { commands->MnuXg, commands->Mnusc, commands->MnuSy, commands->MnuXy })
                a->setEnabled(true);
        } else {
            // While no class has any data, entry starts at the course column with adding enabled.
            // The row commands go off here, and followCourseRow turns them on again if the current
            // row holds a course.
            MSFGBjsz->setCol(setup::ColCourse);
            mEditColumn = setup::ColCourse;
            commands->MnuTj->setEnabled(true);
            for (QAction* a : { commands->MnuXg, commands->Mnusc, commands->MnuSy, commands->MnuXy })
                a->setEnabled(false);
        }
    }
    // showStatistics writes no figures into the make-up column in this case, so the column is
    // greyed from heading to last row.
    if (gMakeUpSeparate == 0)
        for (int r = 0; r <= 5; ++r)
            MSFGTjjs->setCellBackColor(r, 2, kNoMakeUpGrey);

    MSFGBj->setCol(2);
    MSFGBj->setRedraw(true);
    MSFGTjjs->setRow(1);
    MSFGTjjs->setCol(1);

    // The teacher grid back in code order; the same row number (not the same teacher) stays current.
    const int keep = MSFGJs->row();
    OptJspx[0]->setChecked(true);
    MSFGJs->sortRows(0, true);
    MSFGJs->setCol(1);
    if (keep >= 1 && keep < MSFGJs->rows())
        MSFGJs->setRow(keep);
    MSFGJs->setRedraw(true);

    // Copying and clearing need at least one course row. This narrows the earlier setting of
    // MnuQc, which looked at the swap mode alone.
    const bool hasRows = Hbzbjks() >= 1;
    commands->MnuFz->setEnabled(hasRows && gClassSwapMode == 0);
    commands->MnuQc->setEnabled(hasRows && gClassSwapMode == 0);
    MSFGBjsz->setRow(1);
    MSFGBjsz->setCol(mEditColumn);
    MSFGBjsz->setRedraw(true);
    MSFGBj->setRow(mClassGridRow);
    // This comes last because it reads the current row of the course grid: the room box takes the
    // room of row 1, or none if that row is empty.
    followCourseRow();
}

// ---- Course list
// ---------------------------------------------------------------------------------------------

namespace {

QStringList itemsOf(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Refills the list in the given order and selects the item that was selected (none when it is gone);
// selecting runs the list's Click handler as a user's click would.
void refill(QListWidget* list, const QStringList& items)
{
    // The text is copied before clear() deletes the items.
    const QString selected = list->currentItem() ? list->currentItem()->text() : QString();
    {
        const QSignalBlocker block(list);
        list->clear();
        list->addItems(items);
        // No item is current: the list taking the focus then makes none current.
        list->setCurrentIndex(QModelIndex());
    }
    const qsizetype i = selected.isEmpty() ? -1 : items.indexOf(selected);
    // The blocker's scope has ended, so this selection does send its signal.
    if (i >= 0)
        list->setCurrentRow(int(i));
}

} // namespace

void FrmBjsz::OptDmkc_Click()
{
    // The items are taken from the list itself, so a list narrowed by a quick find is reordered
    // without growing back.
    refill(LstKc, SortItemsByCode(itemsOf(LstKc)));
}

void FrmBjsz::OptMckc_Click()
{
    refill(LstKc, SortItemsByName(itemsOf(LstKc), gCourseNameWidth));
}

void FrmBjsz::TxtKckz_Change()
{
    const QString text = TxtKckz->text();
    if (text.isEmpty()) {
        fillCourseList();
        // Checking a button that is already checked sends no signal, so the sort has to be called
        // directly in that case.
        if (OptDmkc->isChecked())
            OptDmkc_Click();
        else
            OptDmkc->setChecked(true);
        return;
    }
    {
        // No course is selected after a find, not even a single match, unlike in the teacher grid.
        const QSignalBlocker block(LstKc);
        LstKc->clear();
        for (int c : QuickFindCourses(text, kClassDataCourseFindRules))
            LstKc->addItem(setup::CourseCellText(c));
        LstKc->setCurrentIndex(QModelIndex());
    }
    OptDmkc->setVisible(true);
    OptMckc->setVisible(true);
}

// ---- Teacher grid
// ----------------------------------------------------------------------------------------------

void FrmBjsz::OptJspx_Click(int index)
{
    // Button 0 leaves the order alone. The other two make MSFGJs_Click sort by the clicked column,
    // so the label quotes the button's own text.
    LblJssm->setText(index == 0 ? QStringLiteral("选中某教师时下表不重新排序")
                                : QStringLiteral("选中某列时下表对该列") + OptJspx[size_t(index)]->text()
                + QStringLiteral("排列"));
}

void FrmBjsz::TxtJskz_Change()
{
    const QString typed = TxtJskz->text();
    // Refused input is dropped before the grid is touched. Label2[1] takes the place of Label2[0]
    // until a find is accepted.
    if (QuickFindRefused(typed, kClassDataFindRules.refusal)) {
        Label2[0]->setVisible(false);
        Label2[1]->setVisible(true);
        if (gPromptOnQuickFindError == 1)
            ShowInfo(
                QStringLiteral("　　不能输入半角英文字符！请输入教师序号或姓名中的若干个汉字或全角字符！"));
        TxtJskz->clear();
        TxtJskz->setFocus();
        return;
    }
    OptJspx[0]->setChecked(true);
    MSFGJs->setRedraw(false);
    fillTeacherGrid();
    int listed = 0;
    if (!typed.isEmpty()) {
        OptJspx[1]->setVisible(false);
        OptJspx[2]->setVisible(false);
        LblJssm->setText(QStringLiteral("清除下框则表格显示全部教师"));
        // The rows are blanked and not removed, so the grid keeps its size and the first row after
        // the matches is empty.
        for (int r = 1; r < MSFGJs->rows(); ++r)
            for (int c = 0; c < MSFGJs->cols(); ++c)
                MSFGJs->setTextMatrix(r, c, QString());
        for (int t : QuickFindTeachers(typed, kClassDataFindRules)) {
            ++listed;
            MSFGJs->setTextMatrix(listed, 0, NumberZeroPadded(3, t));
            MSFGJs->setTextMatrix(listed, 1, platform::Trim(gTeacherNames(0, t)));
            // A teacher without lessons, or outside the count array, gets an empty cell and not a
            // 0.
            const int n = gTeacherLessonCount.inBounds({ t }) ? gTeacherLessonCount[t] : 0;
            MSFGJs->setTextMatrix(listed, 2, n >= 1 ? NumberText(n) : QString());
        }
        Label2[0]->setVisible(true);
        Label2[1]->setVisible(false);
        if (listed < gTeacherCount)
            TxtJskz->setFocus();
    } else {
        OptJspx[1]->setVisible(true);
        OptJspx[2]->setVisible(true);
        LblJssm->setText(QStringLiteral("选中某教师时下表不重新排序"));
        // Row 1 is left out, as it belongs to no teacher. The bound on the rows guards against a
        // grid shorter than the teacher count.
        for (int t = 1; t <= gTeacherCount && t + 1 < MSFGJs->rows(); ++t) {
            const int n = gTeacherLessonCount.inBounds({ t }) ? gTeacherLessonCount[t] : 0;
            MSFGJs->setTextMatrix(t + 1, 2, n >= 1 ? NumberText(n) : QString());
        }
    }
    // Three matches fill rows 1 to 3, so row 4 becomes current. In the whole list nothing was
    // counted, which gives row 1, again the row for no teacher.
    MSFGJs->setCol(1);
    // One match is chosen at once; with several the empty row after them is current (no teacher chosen).
    MSFGJs->setRow(MSFGJs->rows() > 2 && !MSFGJs->textMatrix(2, 1).isEmpty()
            ? std::min(listed + 1, MSFGJs->rows() - 1)
            : 1);
    MSFGJs->setRedraw(true);
}
