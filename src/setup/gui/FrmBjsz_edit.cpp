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
#include <QListWidget>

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
    const QListWidgetItem* item = LstKc->currentItem();
    return item ? CellCode(item->text()) : -1;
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
    int course = 0;
    QString courseName;
    if (adding || MSFGBjsz->col() == setup::ColCourse) {
        const QString item = LstKc->currentItem() ? LstKc->currentItem()->text() : QString();
        course = CellCode(item);
        courseName = item.mid(3);
    } else {
        const QString cell = MSFGBjsz->textMatrix(row, setup::ColCourse);
        course = CellCode(cell);
        courseName = cell.mid(3);
    }
    const int periods
        = CellWhole(adding ? CmbMzjs->currentText() : MSFGBjsz->textMatrix(row, setup::ColTotal));
    MSFGBjsz->setCol(mEditColumn);
    MSFGBjsz->setRedraw(true);

    const bool teacherChosen = chosenTeacher() >= 1;
    if (course == 0 && teacherChosen) {
        ShowInfo(noTeacherForEmptyLessonText());
        return 0;
    }
    if (course == 0 && periods >= 1) {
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
    if ((name == QStringLiteral("自修") || name == QStringLiteral("自习")) && periods >= 2) {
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
    if (gRoomCount > 0) {
        MSFGJshi->setCol(2);
        const int capacity = CellWhole(MSFGJshi->textMatrix(MSFGJshi->row(), 2));
        const int students = CellWhole(LblBjrs->text());
        if (capacity > 0 && students > capacity) {
            if (!AskYesNo(QStringLiteral("该教室的容量小于该班级人数！使用该教室吗？")))
                return 0;
        }
    }
    if (periods == 0) {
        ShowError(zeroPeriodsText());
        return 0;
    }
    if (periods > 99) {
        ShowError(tooManyPeriodsText());
        return 0;
    }
    if (adding || (!mEditOperation.isEmpty() && mEditColumn == setup::ColCourse)) {
        // Compared by code: the list's names may carry the blanks of a name sort.
        const int n = Hbzbjks();
        const int chosen = chosenCourse();
        for (int r = 1; r <= n; ++r) {
            const QString cell = MSFGBjsz->textMatrix(r, setup::ColCourse);
            if (!cell.isEmpty() && CellCode(cell) == chosen) {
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
    const int row = MSFGBjsz->row();
    if (row < 1 || row > Hbzbjks() || MSFGBjsz->textMatrix(row, setup::ColCourse).isEmpty()) {
        ShowInfo(QStringLiteral("请选择需要修改的课程！"));
        return;
    }
    mEditOperation = kModify;
    mEditColumn = MSFGBjsz->col();
    mEditRow = row;
    mSelectedCourseRow = row;
    mClassGridRow = MSFGBj->row();
    modifyCell(grade, cls, row);
    if (lastCommitRefused() || mInputMode != 1)
        return;
    // Class by class: on to the next class, unless on the last two rows.
    const int next = MSFGBj->row() + 1;
    if (next < MSFGBj->rows() - 1) {
        MSFGBj->setRow(next);
        MSFGBj->setCol(0);
        MSFGBj_Click();
    }
}

void FrmBjsz::modifyCell(int grade, int cls, int row)
{
    CourseRows rows = courseRows();
    setup::CourseRowTexts& r = rows[size_t(row - 1)];
    const int course = CellCode(r.course);
    const int total = CellWhole(r.total);
    const int makeUp = CellWhole(r.makeUp);
    const QString courseCode = NumberZeroPadded(3, course);
    // Each branch checks the new value, moves the loads, and records the course when the timetable's
    // lessons of the row no longer match it.
    std::function<void()> change;
    switch (mEditColumn) {
    case setup::ColCourse: {
        const int chosen = chosenCourse();
        if (chosen < 0) {
            ShowInfo(QStringLiteral("请先在“课程”框选择课程！"));
            return;
        }
        if (HSctg() != 1)
            return;
        change = [&, chosen] {
            setup::DeleteJointRecordsOf(grade, cls, course);
            r.course = setup::CourseCellText(chosen);
            mChangedCourseCodes += courseCode;
        };
        break;
    }
    case setup::ColTotal: {
        const int chosen = CellWhole(CmbMzjs->currentText());
        if (chosen == 0) {
            ShowError(zeroPeriodsText());
            return;
        }
        if (chosen > 99) {
            ShowError(tooManyPeriodsText());
            return;
        }
        if (gMakeUpSeparate != 0 && chosen < makeUp) {
            ShowInfo(QStringLiteral(
                "　　因为“其中补课节数”是“总节数”的一部分，所以选择的总节数不能小于其中补课节数！"));
            return;
        }
        if (HSctg() != 1)
            return;
        change = [&, chosen] {
            Xgjsbgjs(CellCode(r.teacher), total, chosen);
            Xgjsbgjs(CellCode(r.joint), total, chosen);
            Xgjshibgjs(CellCode(r.room), total, chosen);
            if (chosen < total)
                mChangedCourseCodes += courseCode;
            r.total = NumberText(chosen);
        };
        break;
    }
    case setup::ColMakeUp: {
        if (gMakeUpSeparate == 0)
            return;
        const int chosen = CellWhole(CmbMzjs->currentText());
        if (chosen > total) {
            ShowInfo(QStringLiteral(
                "　　因为“其中补课节数”是“总节数”的一部分，所以选择的其中补课节数不能大于总节数！"));
            return;
        }
        if (HSctg() != 1)
            return;
        change = [&, chosen] {
            if (makeUp > 0 && chosen != makeUp)
                mChangedCourseCodes += courseCode;
            r.makeUp = chosen > 0 ? NumberText(chosen) : QString();
        };
        break;
    }
    case setup::ColTeacher:
    case setup::ColJoint: {
        const int chosen = chosenTeacher();
        if (course == 0 && chosen >= 1) {
            ShowInfo(noTeacherForEmptyLessonText());
            return;
        }
        if (HSctg() != 1)
            return;
        const int column = mEditColumn;
        change = [&, chosen, column] {
            QString& cell = r.cell(column);
            const int before = CellCode(cell);
            if (before == chosen)
                return;
            Xgjsbgjs(before, total, 0);
            Xgjsbgjs(chosen, 0, total);
            cell = setup::TeacherCellText(chosen);
            mChangedCourseCodes += courseCode;
        };
        break;
    }
    case setup::ColRoom: {
        if (gRoomCount <= 0)
            return;
        const int chosen = chosenRoom();
        if (HSctg() != 1)
            return;
        change = [&, chosen] {
            const int before = CellCode(r.room);
            if (before == chosen)
                return;
            Xgjshibgjs(before, total, 0);
            Xgjshibgjs(chosen, 0, total);
            r.room = setup::RoomCellText(chosen);
            mChangedCourseCodes += courseCode;
        };
        break;
    }
    default:
        return;
    }
    runRowCommand([&] {
        change();
        showCourseRows(rows);
        MSFGBjsz->setRow(row);
        MSFGBjsz->setCol(mEditColumn);
        Jsxsjs();
        Aqdan();
    });
}
