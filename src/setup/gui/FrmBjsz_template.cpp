// The class-data window's worksheet panel: the template variant, its instructions and the template
// command.
#include "setup/gui/FrmBjsz.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "setup/classdata/ClassTemplate.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>

using namespace Module1;
using setup::TemplateVariant;

// Keeps the worksheet panel's instructions in step with the chosen template variant and writes
// that template to a workbook. The option buttons only rebuild the text; the command reads them
// again when it runs, so nothing about the choice is stored between the two.
void FrmBjsz::OptYbsy_Click(int)
{
    Xssm();
}

// Builds the whole text anew from the option buttons and gMakeUpSeparate, so a later change of
// either shows only after another call.
void FrmBjsz::Xssm()
{
    // With neither button checked this still gives the one-sheet text, matching the command, which
    // takes two sheets only when the second button is checked.
    const bool one = OptYbsy[0]->isChecked() || !OptYbsy[1]->isChecked();
    const bool makeUp = gMakeUpSeparate == 1;
    QString text = QStringLiteral(
        "　　按“输出Excel样表”产生样表，样表保存在排课文件所在的文件夹，并用电子表格程序打开。");
    if (one) {
        text += QStringLiteral("在样表的白色区域填写：各科第1列填任课教师的姓名或代码，第2列填每周")
            + (makeUp ? QStringLiteral("总节数，第3列填其中补课节数（没有补课就不填）。")
                      : QStringLiteral("节数。"));
    } else {
        text += QStringLiteral("在“各班各科任课教师表”的白色区域填各科任课教师的姓名或代码，在“各班各科节数表"
                               "”的白色区域填各科每周")
            + (makeUp ? QStringLiteral("总节数和其中补课节数（没有补课就不填）。")
                      : QStringLiteral("节数。"));
    }
    text += QStringLiteral(
                "\n　　灰色区域不要修改，不要增加或删除行和列。统一课和合教教师不填入样表，节数必须是整数。")
        + QStringLiteral("\n　　填好后把文件保存为Excel工作簿（.xlsx）格式，再按“从Excel表格导入”导入。");
    LblSm->setText(text);
}

void FrmBjsz::CmdScyb_Click()
{
    const TemplateVariant variant
        = OptYbsy[1]->isChecked() ? TemplateVariant::TwoSheets : TemplateVariant::OneSheet;
    const int limit = setup::TemplateCourseLimit(variant);
    // Asked before Excel is started, so a refusal leaves nothing to undo.
    if (gCourseCount > limit) {
        if (!AskYesNo(QStringLiteral("　　贵校的课程数为") + NumberText(gCourseCount)
                + QStringLiteral("。由于Excel最大列数的限制，导入的样表中最多只能有")
                + (variant == TemplateVariant::OneSheet
                        ? QStringLiteral("126种课程。可以先导入前126种课程，再在“班级排课数据”模块用“逐班输入"
                                         "逐班查看”方式输入没有导入"
                                         "的课程及其节数。输出这种样表吗？")
                        : QStringLiteral("253种课程。输出这种样表吗？"))))
            return;
    }
    if (!StartExcel())
        return;
    ProgressBar1->setValue(0);
    // One less than gCourseCount, capped at the limit: a gCourseCount of 30 passes 29 if the limit
    // allows it.
    const int courses = std::min(gCourseCount - 1, limit);
    try {
        setup::WriteClassTemplate(*gExcelWorkbook, variant, courses, platform::today(),
            [this](int value) { ProgressBar1->setValue(value); });
    } catch (const platform::RuntimeError&) {
        // The return below skips ShowExcelWorkbook, so the busy flag has to be cleared here.
        gExcelBusy = 0;
        ShowInfo(gVersionEditionText
            + QStringLiteral("班级数据模块的输出Excel样表出错！样表没有写成，没有保存任何文件。"));
        return;
    }
    // Fills the bar whatever value the writer reported last.
    ProgressBar1->setValue(100);
    CompletionBeep();
    // The saved file's place is the completion message.
    const QString title = platform::TrimRight(gSchoolShortName)
        + (variant == TemplateVariant::OneSheet ? setup::ClassTemplateLayout::oneSheetName()
                                                : QStringLiteral("各班各科任课教师和节数表"));
    ShowExcelWorkbook(title);
}
