// The class-data window's look at a class's unified lessons, the export of its teacher and room tables to
// a worksheet, the merge of another grade's class-data file, and the renaming of a damaged timetable.
#include "setup/gui/FrmBjsz.h"

#include "core/Backups.h"
#include "core/ClassDataReader.h"
#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Errors.h"
#include "platform/gui/CommonDialogs.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/classdata/ClassUnifiedLessons.h"
#include "setup/classdata/LoadTableExport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Module1;

namespace {

const QString kCrLfTables = QStringLiteral("\r\n");

// The texts of grid rows 0..count + 1 as the grid shows them; rows the grid does not have are empty.
std::vector<QStringList> gridTexts(const platform::TimetableGrid& grid, int count)
{
    std::vector<QStringList> rows;
    for (int i = 0; i <= count + 1; ++i) {
        QStringList cells;
        if (i < grid.rows())
            for (int j = 0; j < grid.cols(); ++j)
                cells << grid.textMatrix(i, j);
        rows.push_back(cells);
    }
    return rows;
}

// Writes one load table into a new workbook, saves it beside the scheduling file and opens it. Every
// failure is reported with the procedure's words.
void exportLoadTable(
    setup::LoadTable table, const platform::TimetableGrid& grid, int count, const QString& procedure)
{
    if (!StartExcel())
        return;
    try {
        setup::WriteLoadTableSheet(table, gridTexts(grid, count), grid.cols(), count);
    } catch (const platform::RuntimeError&) {
        EndFailedExcelExport();
        ShowError(gVersionEditionText + procedure + gErrorReportSuffix);
        return;
    }
    CompletionBeep();
    if (ShowExcelWorkbook(setup::LoadTableTitle(table)).isEmpty())
        gExcelBusy = 0;
}

} // namespace

void FrmBjsz::CmdTyk_Click()
{
    int grade = 0, cls = 0;
    if (gUnifiedLessonCount >= 1 && !currentClass(grade, cls))
        return;
    const setup::ClassUnifiedLessons list = setup::UnifiedLessonsOfClass(grade, cls);
    ShowMessageTitled(list.text, list.title);
}

void FrmBjsz::CmdDcjsjs_Click()
{
    if (!AskYesNo(QStringLiteral("　　这里导出的是下表内容，不包括统一课。如果希望导出完整的教师任课情况，请"
                                 "在“打印导出”模块的“项目”框选择“教师任课"
                                 "情况”。现在导出下表吗？")))
        return;
    exportLoadTable(setup::LoadTable::Teachers, *MSFGJs, gTeacherCount,
        QStringLiteral("班级数据模块的MCmdDcjsjs_Click'按导出教师节数按钮"));
}

void FrmBjsz::CmdDcjshijs_Click()
{
    exportLoadTable(setup::LoadTable::Rooms, *MSFGJshi, gRoomCount,
        QStringLiteral("班级数据模块的CmdDcjshijs_Click'按导出教室节数按钮"));
}

void FrmBjsz::MnuHbnj_Click()
{
    if (!AskYesNo(QStringLiteral("　　将把另一个排课文件里其他年级的班级排课数据合并到本排课文件的班级数据中"
                                 "，同年级的班级数据将被替换。合并前将"
                                 "自动备份本排课文件的班级数据文件。")
            + kCrLfTables
            + QStringLiteral("　　现在选择要合并的班级数据文件（文件名以“_Bjsz.txt”结尾）吗？")))
        return;
    const QString source = platform::commonDialogs().openFile(QStringLiteral("选择要合并的班级数据文件"),
        gFileFolder, QStringLiteral("班级数据文件(*_Bjsz.txt)|*_Bjsz.txt"), 1);
    if (source.isEmpty())
        return;
    const QFileInfo chosen(source);
    if (!source.endsWith(QStringLiteral("_Bjsz.txt"), Qt::CaseInsensitive) || !chosen.isFile()) {
        ShowInfo(QStringLiteral("　　请选择另一个排课文件的班级数据文件（文件名以“_Bjsz.txt”结尾）。"));
        return;
    }
    if (chosen.canonicalFilePath() == QFileInfo(gClassDataPath).canonicalFilePath()) {
        ShowInfo(QStringLiteral("　　所选的是本排课文件自己的班级数据文件，不能与自己合并。请选择另一个排课文"
                                "件的班级数据文件。"));
        return;
    }
    if (QFileInfo::exists(gClassDataPath)
        && !ConfirmAfterBackup(BackupDataFile(gClassDataPath, QStringLiteral("合并前"))))
        return;

    gMergeGradesSourcePath = source;
    gOperationMode = QStringLiteral("合并其他年级课表");
    try {
        LoadClassData();
    } catch (...) {
        gOperationMode = QStringLiteral("班级设置");
        throw;
    }
    gOperationMode = QStringLiteral("班级设置");
    mDataChanged = 1;
    saveFromCommand(SaveRequest::Unasked);
    // The loads and counts of the whole school come from the saved file.
    if (!mSaveFailed)
        LoadClassData();
    Xsdkdrsj();
}

void FrmBjsz::MnuQckbwj_Click()
{
    if (!QFileInfo::exists(gTimetablePath)) {
        ShowInfo(QStringLiteral("　　没有课表文件“") + QDir::toNativeSeparators(gTimetablePath)
            + QStringLiteral("”，不需要清除。"));
        return;
    }
    if (!AskYesNo(QStringLiteral("　　课表文件“") + QDir::toNativeSeparators(gTimetablePath)
            + QStringLiteral("”将被改名，留在原来的文件夹里（不删除），然后可以重新排课。只有课表文件已损坏而"
                             "且无法用“还原”恢复时才这样做。")
            + kCrLfTables + QStringLiteral("　　现在把课表文件改名吗？")))
        return;
    // The scheduling window is closed through its own close path first; a refused close stops here.
    for (QWidget* w : platform::Forms::loaded()) {
        if (QLatin1String(w->metaObject()->className()) == QLatin1String("FrmKb")
            && !platform::Forms::unloadWidget(w))
            return;
    }
    const QFileInfo file(gTimetablePath);
    const QString stem = file.absolutePath() + QLatin1Char('/') + file.completeBaseName()
        + QStringLiteral("_已损坏") + NowTextShortYear();
    QString target = stem + QStringLiteral(".txt");
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = stem + QStringLiteral("_") + QString::number(n) + QStringLiteral(".txt");
    if (!QFile::rename(gTimetablePath, target)) {
        ShowError(QStringLiteral("　　课表文件“") + QDir::toNativeSeparators(gTimetablePath)
            + QStringLiteral("”不能改名，可能正被其他程序使用或文件夹不能写入。课表文件没有改动。"));
        return;
    }
    ShowInfo(QStringLiteral("　　已把课表文件改名为“") + QDir::toNativeSeparators(target)
        + QStringLiteral("”，原来的课表文件已不存在。现在可以按“下步”进入“排课调课”重新排课。"));
}
