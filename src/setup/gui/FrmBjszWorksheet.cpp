// The class-data window's worksheet panel: the template variant, its instructions, the template command
// and the import: the refusals, the questions and the backup, the reading of the whole workbook into a
// staging table; the window then commits each chosen class through its own commit step.
#include "setup/gui/FrmBjszWorksheet.h"

#include "core/Backups.h"
#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/gui/CommonDialogs.h"
#include "setup/classdata/ClassDataImport.h"
#include "setup/classdata/ClassTemplate.h"
#include "setup/gui/FrmBjsz.h"
#include "setup/gui/FrmBjszRange.h"
#include "windows/gui/WindowKit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Module1;
using platform::kCrLf;
using setup::TemplateVariant;

namespace {

// The workbook read for an import is closed once it has been read: nothing stays open.
void closeImportedWorkbook()
{
    // The sheet goes first, then its workbook, then the application, so nothing is let go while an
    // object inside it is still held. CmdDr_Click comes here after a failed reading as well as a
    // good one.
    gExcelSheet.reset();
    gExcelWorkbook.reset();
    gExcelApp.reset();
}

} // namespace

namespace setup {

// The frame and its controls hang on the window through Qt's parent links, so nothing is deleted
// by hand. No template button is checked and no instruction text is set here; until one is
// checked, Xssm and CmdScyb_Click both take the one-sheet form.
WorksheetPart::WorksheetPart(FrmBjsz& window)
    : QObject(&window)
    , mWindow(window)
{
    FraDr = new QGroupBox(QStringLiteral("从Excel表格导入"), &window);
    auto* dr = new QVBoxLayout(FraDr);
    OptYbsy[0]
        = new QRadioButton(QStringLiteral("各班各科任课教师和节数在同一Excel表格（课程最多126种）"), FraDr);
    OptYbsy[1]
        = new QRadioButton(QStringLiteral("各班各科任课教师和节数在两张Excel表格（课程最多253种）"), FraDr);
    dr->addWidget(OptYbsy[0]);
    dr->addWidget(OptYbsy[1]);
    CmdScyb = new QPushButton(QStringLiteral("输出Excel样表"), FraDr);
    CmdDr = new QPushButton(
        QStringLiteral("在右边班级框中选择后再按本按钮\n从Excel导入各班课程、任课教师、节数"), FraDr);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CmdScyb);
    buttons->addWidget(CmdDr);
    dr->addLayout(buttons);
    ProgressBar1 = new QProgressBar(FraDr);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    dr->addWidget(ProgressBar1);
    LblSm = new QLabel(FraDr);
    LblSm->setWordWrap(true);
    LblSm->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    dr->addWidget(LblSm, 1);

    const windows::Guard guard = windows::Guard::forControl(this);
    // The index is captured by value because the loop variable is gone by the time a button is
    // clicked.
    for (int i = 0; i < 2; ++i)
        guard.onClick(OptYbsy[size_t(i)], [this, i] { OptYbsy_Click(i); });
    guard.connect(CmdScyb, &QPushButton::clicked, &WorksheetPart::CmdScyb_Click);
    guard.connect(CmdDr, &QPushButton::clicked, &WorksheetPart::CmdDr_Click);
}

void WorksheetPart::OptYbsy_Click(int)
{
    // The index is not needed: Xssm reads the buttons themselves, so it can also be called without
    // a click.
    Xssm();
}

void WorksheetPart::Xssm()
{
    // Two sheets are described only when the second button alone is checked; with neither checked
    // the text is the one-sheet one, matching the variant that CmdScyb_Click picks.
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
        + QStringLiteral(
            "\n　　填好后把文件保存为Excel工作簿（.xlsx或.xls格式），再按“从Excel表格导入”导入。");
    LblSm->setText(text);
}

void WorksheetPart::CmdScyb_Click()
{
    const TemplateVariant variant
        = OptYbsy[1]->isChecked() ? TemplateVariant::TwoSheets : TemplateVariant::OneSheet;
    const int limit = setup::TemplateCourseLimit(variant);
    // The question comes before Excel is started, so a "no" leaves nothing to close. Its wording
    // depends on the variant, because only the one-sheet form sends the user to class-by-class
    // input for the remaining courses.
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
    // Must succeed before the writing below, which dereferences gExcelWorkbook.
    if (!StartExcel())
        return;
    ProgressBar1->setValue(0);
    // The writer gets the course count less one, capped at the variant's limit: a count of 40
    // gives 39, and with the limit of 126 named in the question a count of 200 gives 126.
    const int courses = std::min(gCourseCount - 1, limit);
    try {
        setup::WriteClassTemplate(*gExcelWorkbook, variant, courses, platform::today(),
            [this](int value) { ProgressBar1->setValue(value); });
    } catch (const platform::RuntimeError&) {
        // The exception skips everything after the writing, ShowExcelWorkbook included, so the
        // busy mark is cleared here.
        gExcelBusy = 0;
        ShowInfo(gVersionEditionText
            + QStringLiteral("班级数据模块的输出Excel样表出错！样表没有写成，没有保存任何文件。"));
        return;
    }
    ProgressBar1->setValue(100);
    CompletionBeep();
    // The saved file's place is the completion message.
    const QString title = platform::TrimRight(gSchoolShortName)
        + (variant == TemplateVariant::OneSheet ? setup::ClassTemplateLayout::oneSheetName()
                                                : QStringLiteral("各班各科任课教师和节数表"));
    ShowExcelWorkbook(title);
}

void WorksheetPart::CmdDr_Click()
{
    // State 2 is the one that permits saving. It is tested first because the import ends in a
    // commit that writes the class data file.
    if (gUsagePasswordState != 2) {
        ShowInfo(QStringLiteral(
            "因用户自定的使用密码输入错误，没有保存文件的权限，不能导入各班级的课程教师节数！"));
        return;
    }
    // The import is refused when the class data and the timetable both exist. The same flag later
    // decides between the long question with a backup and the short one without.
    const bool dataFileExists = QFileInfo::exists(gClassDataPath);
    if (dataFileExists && QFileInfo::exists(gTimetablePath)) {
        ShowInfo(QStringLiteral(
            "　　已经排课，如果本表格做了修改再重新导入就会出错！只能在“班级排课数据”里的表格里修改数据。"));
        return;
    }
    // The choice is read once, and this one string goes to the reader, so the questions and the
    // file dialog that follow cannot change which classes are imported.
    const QString chosen = mWindow.range->HBxbjjh();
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
        // The backup is made before the file dialog, thus before any imported row can reach the
        // class data file. If ConfirmAfterBackup returns false the import ends here.
        if (!ConfirmAfterBackup(BackupDataFile(gClassDataPath, QStringLiteral("导入前"))))
            return;
    } else {
        if (!AskYesNo(QStringLiteral("　　将从Excel表格导入各班级的课程教师节数（Excel表格里可以只有部分班级"
                                     "的数据）。如果某班级的某课程的每周"
                                     "节数为0，该课程将在该班级的排课数据中被删除。现在导入吗？")))
            return;
    }

    const QString path = platform::commonDialogs().openFile(QStringLiteral("选择要导入的Excel文件"),
        gFileFolder, QStringLiteral("Excel文件(*.xls；*.xlsx)|*.xls;*.xlsx"), 1);
    // An empty path means that no file was chosen; the import ends without a message.
    if (path.isEmpty())
        return;
    if (!OpenExcelWorkbook(path))
        return;
    // Set before the reading, so it names these classes even when the reading fails or turns out
    // incomplete.
    mImportClassCodes = chosen;
    ProgressBar1->setValue(0);
    // The reading fills only this local table, and the window sees it in the last statement. Every
    // earlier return therefore drops it without a commit.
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
    // Closed before the result is looked at, so an incomplete reading does not leave the workbook
    // held either.
    closeImportedWorkbook();
    if (!staged.complete)
        return;
    mWindow.commitImportedClasses(staged);
}

} // namespace setup
