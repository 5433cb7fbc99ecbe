// The class-data window: the checks on a course row, and the add and modify commands.
#include "setup/gui/FrmBjsz.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/TimetableGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

using namespace Module1;
using setup::CellCode;
using setup::CellWhole;
using setup::CourseRows;

namespace {

const QString kAdd = QStringLiteral("添加");
const QString kModify = QStringLiteral("修改");

QString zeroPeriodsText()
{
    return QStringLiteral("被选课程的每周节数不能为0！请重新选择每周节数。如果本班不排该课程，可以把本班排课"
                          "数据中的该课程删除。");
}

QString tooManyPeriodsText()
{
    return QStringLiteral(
        "被选课程的每周节数不能大于99！请重新选择每周节数。可以把每周节数大于99的课程分拆成2个课程。。");
}

QString noTeacherForEmptyLessonText()
{
    return QStringLiteral("“空课”就是没有课，不能安排教师！");
}

} // namespace

int FrmBjsz::chosenTeacher() const
{
    return MSFGJs->row() >= 1 ? CellCode(MSFGJs->textMatrix(MSFGJs->row(), 0)) : 0;
}

int FrmBjsz::chosenRoom() const
{
    if (gRoomCount <= 0 || MSFGJshi->row() < 1)
        return 0;
    return CellCode(MSFGJshi->textMatrix(MSFGJshi->row(), 0));
}

int FrmBjsz::chosenCourse() const
{
    // A list that takes the focus without a current item makes its first item ("000空课") current without
    // selecting it: only a selected item is a chosen course.
    const QListWidgetItem* item = LstKc->currentItem();
    return item && item->isSelected() ? CellCode(item->text()) : -1;
}

namespace {

using setup::CourseRowValues;

CourseRowValues storedRowOf(const platform::TimetableGrid* grid, int row)
{
    CourseRowValues v;
    if (row < 1 || row >= grid->rows())
        return v;
    v.course = CellCode(grid->textMatrix(row, setup::ColCourse));
    v.total = CellWhole(grid->textMatrix(row, setup::ColTotal));
    v.makeUp = CellWhole(grid->textMatrix(row, setup::ColMakeUp));
    v.teacher = CellCode(grid->textMatrix(row, setup::ColTeacher));
    v.joint = CellCode(grid->textMatrix(row, setup::ColJoint));
    if (grid->cols() > setup::ColRoom)
        v.room = CellCode(grid->textMatrix(row, setup::ColRoom));
    return v;
}

// True when the teacher grid's current row names a teacher or "无" (not an empty row of a quick find).
bool rowNamesTeacher(const platform::TimetableGrid* grid)
{
    return grid->row() >= 1 && grid->row() < grid->rows() && !grid->textMatrix(grid->row(), 0).isEmpty();
}

// The course is a unified lesson of the class: said (the course grid shown first), and true.
bool refuseUnifiedCourse(platform::TimetableGrid* courseGrid, int grade, int cls, int course)
{
    int lesson = 0;
    setup::UnifiedLessonOfCourse(grade, cls, course, lesson);
    if (lesson <= 0)
        return false;
    courseGrid->setRedraw(true);
    ShowInfo(setup::CourseCellText(course)
        + QStringLiteral(
            "是统一课，不能放入班级数据表中！统一课在“全校条件”第⑦页“统一课”里设置，各班不再输入。"));
    return true;
}

// The periods box stands for the make-up periods while the make-up column is the one clicked.
bool boxHoldsMakeUp(int column)
{
    return column == setup::ColMakeUp && gMakeUpSeparate != 0;
}

void showPeriods(QComboBox* box, int periods)
{
    const QString text = NumberText(periods);
    const int at = box->findText(text);
    if (at >= 0)
        box->setCurrentIndex(at);
    else
        box->setEditText(text);
}

} // namespace

CourseRowValues FrmBjsz::pendingRow(int row) const
{
    CourseRowValues v = storedRowOf(MSFGBjsz, row);
    if (const int course = chosenCourse(); course >= 0)
        v.course = course;
    (boxHoldsMakeUp(mEditColumn) ? v.makeUp : v.total) = CellWhole(CmbMzjs->currentText());
    if (rowNamesTeacher(MSFGJs))
        (mEditColumn == setup::ColJoint ? v.joint : v.teacher) = chosenTeacher();
    if (gRoomCount > 0 && MSFGJshi->row() >= 1 && !MSFGJshi->textMatrix(MSFGJshi->row(), 0).isEmpty())
        v.room = chosenRoom();
    return v;
}

void FrmBjsz::loadRowIntoControls(int row)
{
    if (row < 1 || row > Hbzbjks() || MSFGBjsz->textMatrix(row, setup::ColCourse).isEmpty()) {
        mLoadedRow = 0;
        return;
    }
    const CourseRowValues v = storedRowOf(MSFGBjsz, row);
    const auto courseAt = [this](int course) {
        for (int i = 0; i < LstKc->count(); ++i)
            if (CellCode(LstKc->item(i)->text()) == course)
                return i;
        return -1;
    };
    // A course the quick find left out of the list brings the whole list back.
    int at = courseAt(v.course);
    if (at < 0 && !TxtKckz->text().isEmpty()) {
        TxtKckz->clear();
        at = courseAt(v.course);
    }
    if (at >= 0)
        LstKc->setCurrentRow(at);
    showPeriods(CmbMzjs, boxHoldsMakeUp(mEditColumn) ? v.makeUp : v.total);
    // Person by person the teacher chosen stays: it is the one given to the rows of class after class.
    if (mInputMode != 1) {
        const int teacher = mEditColumn == setup::ColJoint ? v.joint : v.teacher;
        if (!TxtJskz->text().isEmpty())
            TxtJskz->clear();
        for (int r = 1; r < MSFGJs->rows(); ++r)
            if (!MSFGJs->textMatrix(r, 0).isEmpty() && CellCode(MSFGJs->textMatrix(r, 0)) == teacher) {
                MSFGJs->setRow(r);
                break;
            }
    }
    if (gRoomCount > 0)
        if (const int r = Hjshibh(v.room); r >= 1)
            MSFGJshi->setRow(r);
    mLoadedRow = row;
}

// ---- Course row checks
// -----------------------------------------------------------------------------------------

int FrmBjsz::HSctg()
{
    const bool adding = mEditOperation == kAdd;
    const int row = MSFGBjsz->row();
    MSFGJs->setCol(0);
    if (gRoomCount > 0)
        MSFGJshi->setCol(0);
    // The row as it stands and as it is about to be: for an addition a new row from the controls, for a
    // modification the row with the controls applied.
    CourseRowValues before;
    CourseRowValues after;
    if (adding) {
        after.course = std::max(chosenCourse(), 0);
        after.total = CellWhole(CmbMzjs->currentText());
        after.teacher = chosenTeacher();
        after.room = chosenRoom();
    } else {
        before = storedRowOf(MSFGBjsz, row);
        after = pendingRow(row);
    }
    const QString courseName = setup::CourseCellText(after.course).mid(3);
    MSFGBjsz->setCol(mEditColumn);
    MSFGBjsz->setRedraw(true);
    // A question is asked only when its premise is new: the row becomes that course, or its periods rise.
    const bool courseChanged = adding || after.course != before.course;
    const bool periodsRaised = adding || after.total > before.total;

    if (after.course == 0 && (after.teacher >= 1 || after.joint >= 1)) {
        ShowInfo(noTeacherForEmptyLessonText());
        return 0;
    }
    int grade = 0, cls = 0;
    if (courseChanged && currentClass(grade, cls) && refuseUnifiedCourse(MSFGBjsz, grade, cls, after.course))
        return 0;
    if (after.course == 0 && after.total >= 1 && (courseChanged || periodsRaised)) {
        const QString question
            = QStringLiteral("“空课”就是没有课，学生离校，和“自习（自修）”不同。一般地说，不应该在这里选择“空"
                             "课”，而应该在“全校条件”的“统一课”页里把"
                             "“空课”设置为统一课，这样才能保证各班的“空课”时间统一。现在选择“空课”吗？");
        if (!AskYesNo(QStringLiteral("　　") + question))
            return 0;
        if (!AskYesNo(QStringLiteral("　　再次提醒：") + question))
            return 0;
    }
    const QString name = platform::Trim(courseName);
    if ((name == QStringLiteral("自修") || name == QStringLiteral("自习")) && after.total >= 2
        && (courseChanged || periodsRaised)) {
        if (!AskYesNo(QStringLiteral("　　请注意“") + name + QStringLiteral("”和“空课”的区别。“") + name
                + QStringLiteral("”需要学生到校进教室，“空课”不需要学生到校。“空课”常常是若干个班级或年级或全"
                                 "校在统一的时间，应该设置成统一课。"
                                 "如果这里不应该添加“")
                + name
                + QStringLiteral("”，而应该设置成统一课“空课”，就在“全校条件”把“空课”设置成统一课，然后再编辑"
                                 "“班级排课数据”。确实需要这么多节“")
                + name + QStringLiteral("吗？")))
            return 0;
    }
    if (gRoomCount > 0 && (adding || after.room != before.room)) {
        MSFGJshi->setCol(2);
        const int capacity = CellWhole(MSFGJshi->textMatrix(MSFGJshi->row(), 2));
        const int students = CellWhole(LblBjrs->text());
        if (capacity > 0 && students > capacity) {
            if (!AskYesNo(QStringLiteral("该教室的容量小于该班级人数！使用该教室吗？")))
                return 0;
        }
    }
    if (after.total == 0) {
        ShowError(zeroPeriodsText());
        return 0;
    }
    if (after.total > 99) {
        ShowError(tooManyPeriodsText());
        return 0;
    }
    if (courseChanged && (adding || !mEditOperation.isEmpty())) {
        // Another row with the course; the row being modified is not another. Compared by code: the
        // list's names may carry the blanks of a name sort.
        const int n = Hbzbjks();
        for (int r = 1; r <= n; ++r) {
            const QString cell = MSFGBjsz->textMatrix(r, setup::ColCourse);
            if ((adding || r != row) && !cell.isEmpty() && CellCode(cell) == after.course) {
                QString shown = cell;
                shown.remove(QChar(0x3000));
                ShowError(
                    QStringLiteral("不能有相同的课程“") + shown + QStringLiteral("”！请重新选择课程。"));
                MSFGBjsz->setRow(r);
                return 0;
            }
        }
        MSFGBjsz->setRow(row);
    }
    return 1;
}

// ---- Add
// -------------------------------------------------------------------------------------------------------

void FrmBjsz::MnuTj_Click()
{
    int grade = 0, cls = 0;
    if (!currentClass(grade, cls))
        return;
    mEditOperation = kAdd;
    mClassGridRow = MSFGBj->row();
    Jsxsjs();
    const int course = chosenCourse();
    if (course < 0) {
        ShowInfo(QStringLiteral("请先在“课程”框选择课程！"));
        return;
    }
    if (HSctg() != 1)
        return;
    const int periods = CellWhole(CmbMzjs->currentText());
    const int teacher = chosenTeacher();
    const int room = chosenRoom();
    runRowCommand([&] {
        CourseRows rows = courseRows();
        setup::CourseRowTexts added;
        added.course = setup::CourseCellText(course);
        added.total = NumberText(periods);
        added.teacher = setup::TeacherCellText(teacher);
        if (gRoomCount > 0)
            added.room = setup::RoomCellText(room);
        rows.push_back(added);
        Xgjsbgjs(teacher, 0, periods);
        Xgjshibgjs(room, 0, periods);
        showCourseRows(rows);
        MSFGBjsz->setRow(int(rows.size()));
        mSelectedCourseRow = int(rows.size());
        Jsxsjs();
        Aqdan();
    });
    if (lastCommitRefused() || mInputMode != 0)
        return;
    if (ChkZdxzxykc->isChecked() && LstKc->currentRow() + 1 < LstKc->count())
        LstKc->setCurrentRow(LstKc->currentRow() + 1);
    if (ChkZdxzxyjs->isChecked() && MSFGJs->row() + 1 < MSFGJs->rows())
        MSFGJs->setRow(MSFGJs->row() + 1);
}

// ---- Modify
// ----------------------------------------------------------------------------------------------------

void FrmBjsz::MnuXg_Click()
{
    int grade = 0, cls = 0;
    if (!currentClass(grade, cls))
        return;
    // The row whose values the controls were given by its click.
    const int row = mLoadedRow;
    if (row < 1 || row > Hbzbjks() || MSFGBjsz->textMatrix(row, setup::ColCourse).isEmpty()) {
        ShowInfo(QStringLiteral("请选择需要修改的课程！"));
        return;
    }
    MSFGBjsz->setRow(row);
    mEditOperation = kModify;
    mEditRow = row;
    mSelectedCourseRow = row;
    mClassGridRow = MSFGBj->row();
    if (!modifyRow(grade, cls, row))
        return;
    if (mInputMode != 1) {
        // The commit went on to the next row: the controls show that row.
        loadRowIntoControls(MSFGBjsz->row());
        return;
    }
    // Class by class: on to the next class, unless on the last two rows.
    const int next = MSFGBj->row() + 1;
    if (next < MSFGBj->rows() - 1) {
        MSFGBj->setRow(next);
        MSFGBj->setCol(0);
        MSFGBj_Click();
    }
}

bool FrmBjsz::modifyRow(int grade, int cls, int row)
{
    const CourseRowValues before = storedRowOf(MSFGBjsz, row);
    const CourseRowValues after = pendingRow(row);
    // The new values the command checks itself, before the row checks.
    if (after.course == 0 && (after.teacher >= 1 || after.joint >= 1)) {
        ShowInfo(noTeacherForEmptyLessonText());
        return false;
    }
    if (after.total == 0) {
        ShowError(zeroPeriodsText());
        return false;
    }
    if (after.total > 99) {
        ShowError(tooManyPeriodsText());
        return false;
    }
    if (gMakeUpSeparate != 0 && after.makeUp > after.total) {
        ShowInfo(boxHoldsMakeUp(mEditColumn)
                ? QStringLiteral(
                    "　　因为“其中补课节数”是“总节数”的一部分，所以选择的其中补课节数不能大于总节数！")
                : QStringLiteral(
                    "　　因为“其中补课节数”是“总节数”的一部分，所以选择的总节数不能小于其中补课节数！"));
        return false;
    }
    if (HSctg() != 1)
        return false;
    mLoadedRow = 0;
    runRowCommand([&] {
        CourseRows rows = courseRows();
        setup::CourseRowTexts& r = rows[size_t(row - 1)];
        // Each change moves the loads; the course goes into the changed codes when the timetable's
        // lessons of the row no longer match the row.
        bool lessonsChanged = false;
        if (after.total != before.total) {
            Xgjsbgjs(before.teacher, before.total, after.total);
            Xgjsbgjs(before.joint, before.total, after.total);
            Xgjshibgjs(before.room, before.total, after.total);
            lessonsChanged = lessonsChanged || after.total < before.total;
            r.total = NumberText(after.total);
        }
        if (gMakeUpSeparate != 0 && after.makeUp != before.makeUp) {
            lessonsChanged = lessonsChanged || before.makeUp > 0;
            r.makeUp = after.makeUp > 0 ? NumberText(after.makeUp) : QString();
        }
        if (after.teacher != before.teacher) {
            Xgjsbgjs(before.teacher, after.total, 0);
            Xgjsbgjs(after.teacher, 0, after.total);
            r.teacher = setup::TeacherCellText(after.teacher);
            lessonsChanged = true;
        }
        if (after.joint != before.joint) {
            Xgjsbgjs(before.joint, after.total, 0);
            Xgjsbgjs(after.joint, 0, after.total);
            r.joint = setup::TeacherCellText(after.joint);
            lessonsChanged = true;
        }
        if (gRoomCount > 0 && after.room != before.room) {
            Xgjshibgjs(before.room, after.total, 0);
            Xgjshibgjs(after.room, 0, after.total);
            r.room = setup::RoomCellText(after.room);
            lessonsChanged = true;
        }
        if (after.course != before.course) {
            setup::DeleteJointRecordsOf(grade, cls, before.course);
            r.course = setup::CourseCellText(after.course);
            lessonsChanged = true;
        }
        if (lessonsChanged)
            mChangedCourseCodes += NumberZeroPadded(3, before.course);
        showCourseRows(rows);
        MSFGBjsz->setRow(row);
        MSFGBjsz->setCol(mEditColumn);
        Jsxsjs();
        Aqdan();
    });
    // A refused commit shows the stored row again: the controls still hold the user's values for it.
    if (lastCommitRefused())
        mLoadedRow = row;
    return !lastCommitRefused();
}
