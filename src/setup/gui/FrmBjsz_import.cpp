// The class-data window's commit of a worksheet import: each chosen class through the window's own commit
// step.
#include "setup/gui/FrmBjsz.h"
#include "setup/gui/FrmBjszWorksheet.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/classdata/ClassDataImport.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

using namespace Module1;
using platform::kCrLf;

// Replaces the course rows of each staged class that has a row in the class grid. A class is first
// selected through MSFGBj_Click, which loads its stored rows into the course grid. The command run
// for it then reads those rows back as the old state, moves the loads from the old rows to the new
// ones and hands the full new list to commitRows. At the end the first class is selected again.
void FrmBjsz::commitImportedClasses(const setup::ClassImport& staged)
{
    for (QWidget* frame : { static_cast<QWidget*>(FraBj), static_cast<QWidget*>(FraKc),
             static_cast<QWidget*>(FraJs), static_cast<QWidget*>(FraMzjs) })
        frame->setVisible(true);
    FraJshi->setVisible(gRoomCount >= 1);
    Xsdkdrsj();
    OptSrfs[0]->setChecked(true);
    MSFGBjsz->setVisible(true);
    ShowInfo(QStringLiteral(
        "　　系统将检查各班的“未安排节数”是否为0。按“确定”按钮后请稍候，不要做任何操作，直到出现新的提示……"));

    // The classes are committed in the order of the class grid; the course grid is not redrawn meanwhile.
    MSFGBjsz->setVisible(false);
    mEditOperation = QStringLiteral("导入");
    for (int row = 1; row < MSFGBj->rows(); ++row) {
        const QString code = MSFGBj->textMatrix(row, 0);
        const auto found = std::find_if(
            staged.classes.begin(), staged.classes.end(), [&code](const setup::ImportedClass& c) {
                // Grade 1, class 3 gives "0103", the form of the code in column 0 of the class
                // grid.
                return NumberZeroPadded(2, c.grade) + NumberZeroPadded(2, c.cls) == code;
            });
        // A class without staged data keeps its rows.
        if (found == staged.classes.end())
            continue;
        // The row has to be set first, since MSFGBj_Click takes the class from the current row.
        MSFGBj->setRow(row);
        MSFGBj->setCol(0);
        MSFGBj_Click();
        runRowCommand([this, found] {
            const setup::CourseRows before = courseRows();
            const setup::CourseRows rows = setup::ImportedCourseRows(*found, before);
            for (const setup::CourseRowTexts& old : before) {
                // Every old row is charged off, even one that stays: an unchanged row is charged
                // on again below and cancels out.
                setup::ChargeRowLoads(old, -1);
                const int course = setup::CellCode(old.course);
                // Rows are matched by course code alone, so a course with a new teacher or period
                // count still counts as kept.
                const bool kept = std::any_of(rows.begin(), rows.end(),
                    [course](const setup::CourseRowTexts& r) { return setup::CellCode(r.course) == course; });
                if (!kept)
                    setup::DeleteJointRecordsOf(found->grade, found->cls, course);
            }
            for (const setup::CourseRowTexts& r : rows)
                setup::ChargeRowLoads(r, +1);
            mChangedCourseCodes.clear();
            // The codes come from the old rows, three characters each with no separator, so two
            // rows give six characters.
            for (const setup::CourseRowTexts& r : before)
                mChangedCourseCodes += r.course.left(3);
            commitRows(rows);
        });
    }
    mEditOperation.clear();
    MSFGBj->setRow(1);
    MSFGBj->setCol(0);
    MSFGBj_Click();
    MSFGBjsz->setVisible(true);
    CompletionBeep();
    ShowInfo(QStringLiteral("　　已成功地从Excel表格导入班级数据数据。请仔细检查各班的排课数据是否有误，还要"
                            "检查界面下部的统计表里的“未安排节数”是否为0。"
                            "如果不为0，就需要修改增减课程或节数，使“未安排节数”（包括“总节数”和“其中补课”）"
                            "为0。如果需要的话，再用“修改”功能输入各班各科的合教教师")
        + (gRoomCount > 0 ? QStringLiteral("、教室") : QString())
        + (gMakeUpSeparate == 1 ? QStringLiteral("和补课的节数") : QString()) + QStringLiteral("。") + kCrLf
        + QStringLiteral("　　开始排课后，如果要修改班级排课数据，就不能再导入修改后的本表格，那样会出错，只"
                         "能在“班级排课数据”模块的表格里修改班级排课数据。"));
    worksheet->CmdDr->setEnabled(false);
}
