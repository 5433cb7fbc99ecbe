// The class-data window's worksheet import: the refusals, the questions and the backup, the reading of
// the whole workbook into a staging table, then the commit of each chosen class through the window's own
// commit step.
#include "setup/gui/FrmBjsz.h"
#include "setup/gui/FrmBjszRange.h"

#include "core/Backups.h"
#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Errors.h"
#include "platform/Workbook.h"
#include "platform/gui/CommonDialogs.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/classdata/ClassDataImport.h"

#include <QFileInfo>

#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

using namespace Module1;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The workbook read for an import is closed once it has been read: nothing stays open.
void closeImportedWorkbook()
{
    gExcelSheet.reset();
    gExcelWorkbook.reset();
    gExcelApp.reset();
}

} // namespace

void FrmBjsz::CmdDr_Click()
{
    if (gUsagePasswordState != 2) {
        ShowInfo(QStringLiteral(
            "因用户自定的使用密码输入错误，没有保存文件的权限，不能导入各班级的课程教师节数！"));
        return;
    }
    const bool dataFileExists = QFileInfo::exists(gClassDataPath);
    if (dataFileExists && QFileInfo::exists(gTimetablePath)) {
        ShowInfo(QStringLiteral(
            "　　已经排课，如果本表格做了修改再重新导入就会出错！只能在“班级排课数据”里的表格里修改数据。"));
        return;
    }
    const QString chosen = range->HBxbjjh();
    if (chosen.isEmpty()) {
        ShowInfo(QStringLiteral(
            "　　请先在右边的“班级”框中选择要导入的班级（全校、学段、年级或班级），再按本按钮导入。"));
        return;
    }
    if (dataFileExists) {
        if (!AskYesNo(QStringLiteral("　　已有班级数据文件“") + gClassDataPath + QStringLiteral("”。") + kCrLf
                + QStringLiteral("　　如果按“否”，将取消导入，还用已有的班级数据文件；如果按“是”，将用导入的"
                                 "新数据替换原来的数据，导入前"
                                 "将保存原来的班级数据文件的备份文件。")
                + kCrLf + QStringLiteral("　　如果需要取消本次导入的数据，恢复原有数据，可以按“还原”按钮。")
                + kCrLf + QStringLiteral("　　导入吗？")))
            return;
        if (!ConfirmAfterBackup(BackupDataFile(gClassDataPath, QStringLiteral("导入前"))))
            return;
    } else {
        if (!AskYesNo(QStringLiteral("　　将从Excel表格导入各班级的课程教师节数（Excel表格里可以只有部分班级"
                                     "的数据）。如果某班级的某课程的每周"
                                     "节数为0，该课程将在该班级的排课数据中被删除。现在导入吗？")))
            return;
    }

    const QString path = platform::commonDialogs().openFile(
        QStringLiteral("选择要导入的Excel文件"), gFileFolder, QStringLiteral("Excel文件(*.xlsx)|*.xlsx"), 1);
    if (path.isEmpty())
        return;
    if (!OpenExcelWorkbook(path))
        return;
    mImportClassCodes = chosen;
    ProgressBar1->setValue(0);
    setup::ClassImport staged;
    try {
        staged
            = setup::ReadClassWorkbook(*gExcelWorkbook, chosen, [this](int v) { ProgressBar1->setValue(v); });
    } catch (const platform::RuntimeError&) {
        closeImportedWorkbook();
        ShowInfo(QStringLiteral("　　") + gVersionEditionText
            + QStringLiteral("班级数据模块不能读出这个Excel工作簿，没有导入任何数据。请用本模块输出的Excel样"
                             "表（.xlsx格式）填写后再导入。"));
        return;
    }
    closeImportedWorkbook();
    if (!staged.complete)
        return;
    commitImportedClasses(staged);
}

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
                return NumberZeroPadded(2, c.grade) + NumberZeroPadded(2, c.cls) == code;
            });
        if (found == staged.classes.end())
            continue;
        MSFGBj->setRow(row);
        MSFGBj->setCol(0);
        MSFGBj_Click();
        runRowCommand([this, found] {
            const setup::CourseRows before = courseRows();
            const setup::CourseRows rows = setup::ImportedCourseRows(*found, before);
            for (const setup::CourseRowTexts& old : before) {
                setup::ChargeRowLoads(old, -1);
                const int course = setup::CellCode(old.course);
                const bool kept = std::any_of(rows.begin(), rows.end(),
                    [course](const setup::CourseRowTexts& r) { return setup::CellCode(r.course) == course; });
                if (!kept)
                    setup::DeleteJointRecordsOf(found->grade, found->cls, course);
            }
            for (const setup::CourseRowTexts& r : rows)
                setup::ChargeRowLoads(r, +1);
            mChangedCourseCodes.clear();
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
    CmdDr->setEnabled(false);
}
