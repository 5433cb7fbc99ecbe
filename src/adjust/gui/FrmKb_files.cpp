// The scheduling window's commands on whole timetable files: restoring the timetable file from a backup,
// merging another grade's timetable file, comparing with another timetable file, and importing the
// whole-school timetable from a worksheet.
#include "adjust/gui/FrmKb.h"

#include "adjust/KbImport.h"
#include "core/Backups.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/TimetableFile.h"
#include "platform/TextFile.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/gui/CommonDialogs.h"
#include "platform/gui/Forms.h"
#include "schedule/ClassFinished.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/WindowKit.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QRadioButton>

using namespace Module1;

namespace {

const QString kKeepBackupText = QStringLiteral("　　为安全起见，把现有课表文件自动保存一个备份，文件名为“");

// Backs the timetable file up under the label and tells the user the name of the copy made, followed by
// next; false when the backup failed and the user would not go on. Without a timetable file there is
// nothing to back up and nothing is said.
bool backUpBefore(const QString& label, const QString& next = {})
{
    if (!QFileInfo::exists(gTimetablePath))
        return true;
    const BackupResult backup = BackupDataFile(gTimetablePath, label);
    if (!backup)
        return ConfirmAfterBackup(backup);
    ShowInfo(kKeepBackupText + QDir::toNativeSeparators(backup.backupPath) + QStringLiteral("”。") + next);
    return true;
}

// Replaces the file at target by the file at source whole; the message names what failed.
bool replaceFile(const QString& source, const QString& target, QString& error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("　　不能读取文件“") + source + QStringLiteral("”！");
        return false;
    }
    const QByteArray bytes = in.readAll();
    if (const platform::SaveResult r = platform::saveBytesAtomically(target, bytes); !r) {
        error = QStringLiteral("　　不能写入课表文件“") + target + QStringLiteral("”，课表文件没有改变！")
            + r.errorText;
        return false;
    }
    return true;
}

// Why a chosen file cannot be restored from ("" when it can).
QString restoreRefusal(const QString& path)
{
    // Only the file's own name tells what it holds; the folders above it may be named anything.
    const QString name = QFileInfo(path).fileName();
    if (name.contains(u"Rm"))
        return QStringLiteral("只能选择课表文件（_Kb.txt），不允许选择教师姓名文件（_Rm.txt）！");
    if (name.contains(u"Qxsz"))
        return QStringLiteral("只能选择课表文件（_Kb.txt），不允许选择全校条件文件（_Qxsz.txt）！");
    if (name.contains(u"Bjsz"))
        return QStringLiteral("只能选择课表文件（_Kb.txt），不允许选择班级数据文件（_Bjsz.txt）！");
    const QString wanted = gFileBaseName + QStringLiteral("_kb_");
    if (!name.startsWith(wanted, Qt::CaseInsensitive)
        || !name.endsWith(QStringLiteral("备份.txt"), Qt::CaseInsensitive))
        return QStringLiteral("只能选择课表文件（") + gFileBaseName
            + QStringLiteral("_Kb_…备份.txt）的备份文件！");
    return {};
}

} // namespace

// ---- Restore
// -------------------------------------------------------------------------------------------------

void FrmKb::MnuHybfkb_Click()
{
    if (!AskYesNo(QStringLiteral(
            "　　系统将用保存在硬盘里的备份课表文件内容替换现有的课表文件内容。\r\n"
            "　　注意：只能还原课表文件（_Kb.txt），不能还原其他排课数据文件！如果需要还原其他数据文件，"
            "请在主菜单按“还原”按钮。\r\n"
            "　　确认要还原备份课表文件吗？"))) {
        gOperationMode = QStringLiteral("查班");
        return;
    }
    // Restoring writes the timetable file, which the usage password must allow as for a save.
    if (gUsagePasswordState != 2) {
        ShowInfo(QStringLiteral("因为您没有正确输入使用密码，所以不能保存数据。"));
        gOperationMode = QStringLiteral("查班");
        return;
    }
    if (!backUpBefore(QStringLiteral("还原前"))) {
        gOperationMode = QStringLiteral("查班");
        return;
    }
    ShowInfo(QStringLiteral(
        "　　请回忆哪一天的课表文件是正常的，在该日期文件夹上双击（是“文件夹”，不是“文件”！），打开该"
        "文件夹后，再根据课表文件名中的日期时间选择需要还原的备份课表文件。注意：只能选择课表文件"
        "（_Kb.txt），不能选择其他排课数据文件！"));
    const QString pattern = gFileBaseName + QStringLiteral("_Kb_*备份.txt");
    QString path;
    for (;;) {
        path = platform::commonDialogs().openFile(QStringLiteral("还原备份课表文件"), gFileFolder,
            QStringLiteral("备份课表文件(") + pattern + QStringLiteral(")|") + pattern + QStringLiteral("|"));
        if (path.isEmpty()) {
            gOperationMode = QStringLiteral("查班");
            return;
        }
        const QString refusal = restoreRefusal(path);
        if (refusal.isEmpty())
            break;
        ShowError(refusal);
    }
    if (!AskYesNo(QStringLiteral("　　现有课表文件的内容将被硬盘里的备份课表文件“") + path
            + QStringLiteral("”的内容取代，确认要用被选的备份课表文件“") + path
            + QStringLiteral("”的内容取代现有课表文件内容吗？"))) {
        gOperationMode = QStringLiteral("查班");
        return;
    }
    QString error;
    if (!replaceFile(path, gTimetablePath, error)) {
        ShowError(error);
        gOperationMode = QStringLiteral("查班");
        return;
    }
    ShowInfo(QStringLiteral("还原备份文件成功！将退出《Kelvora》，然后请您重新运行。"));
    // The program ends without saving the timetable in memory over the restored file.
    gOperationMode = QStringLiteral("还原");
    m_session.mUnsavedChange.clear();
    mClosedByProgram = true;
    platform::Forms::unload<FrmKb>();
    windows::endProgramNow();
}

// ---- Merge
// ---------------------------------------------------------------------------------------------------

void FrmKb::MnuHbkb_Click()
{
    if (!AskYesNo(QStringLiteral(
            "　　系统将把保存在硬盘里的另一个年级的课表文件内容和现有的课表文件内容合并。\r\n"
            "　　注意：只能合并课表文件（_Kb.txt），不能合并其他排课数据文件！每次只能合并一个年级！\r\n"
            "　　确认要合并其他年级的课表文件吗？")))
        return;
    gOperationMode = QStringLiteral("合并其他年级课表");
    // One message for the backup, naming the copy made.
    if (!backUpBefore(QStringLiteral("合并前"), QStringLiteral("下面请选择需要合并的其他年级的课表文件。"))) {
        gOperationMode = QStringLiteral("查班");
        return;
    }
    const QString path = platform::commonDialogs().openFile(QStringLiteral("合并其他年级的课表文件"),
        gFileFolder, QStringLiteral("课表文件(*_Kb.txt)|*_Kb.txt|"));
    // Whatever stops the merge, the window goes on in the class view with its usual reading of files.
    if (path.isEmpty()) {
        gOperationMode = QStringLiteral("查班");
        return;
    }
    const int periods = gPeriodsPerDay;
    gPeriodsPerDay = m_session.mWholeWeekPeriods > 0 ? m_session.mWholeWeekPeriods : periods;
    const TimetableLoadResult read = LoadTimetableFile(path);
    gPeriodsPerDay = periods;
    if (!read.ok()) {
        gOperationMode = QStringLiteral("查班");
        return;
    }
    m_session.mUnsavedChange = QStringLiteral("1");
    m_session.mChangedWhileOpen = 1;
    if (!schedule::saveTimetableWholeWeek(m_session)) {
        gOperationMode = QStringLiteral("查班");
        return;
    }
    ShowInfo(QStringLiteral(
        "　　已合并其他年级课表文件并保存。将退回“班级排课数据”模块，然后请用户按“下步”按钮，重新进入"
        "“排课调课”模块，按“检查”按钮，在“检查项目”框选择“(25)班级课表和教师、教室课表不一致的班级“，"
        "按”检查“按钮。"));
    // The unload reads the class data of this school again, not another file's.
    gOperationMode = QStringLiteral("查班");
    mClosedByProgram = true;
    if (!platform::Forms::unload<FrmKb>())
        return;
    if (const auto& show = windows::mainMenuWindows().showClassDataWindow)
        show();
}

// ---- Compare
// -------------------------------------------------------------------------------------------------

void FrmKb::MnuBij_Click()
{
    if (!AskYesNo(QStringLiteral(
            "　　本功能用来比较已打开的课表文件和另一课表文件（可以是备份课表文件）有哪些不同。如果使用本功能"
            "，"
            "请按“是”，然后选择供比较的另一课表文件，再按“比较课表”按钮；如果不使用，请按“否”。注意，只能"
            "比较两个课表文件（_Kb.txt），不能比较教师姓名文件、全校条件文件、班级数据文件。")))
        return;
    gOperationMode = QStringLiteral("比较课表");
    gOpenExistingFile = true;
    // The scheduling-file dialog sets itself up for the comparison from the mode.
    if (const auto& show = windows::mainMenuWindows().showFileDialog)
        show(QString());
}

// ---- Import
// --------------------------------------------------------------------------------------------------

void FrmKb::MnuDrkb_Click()
{
    if (!AskYesNo(
            QStringLiteral("　　被导入的Excel全校总课表必须是全校所有班级课表都排好的，格式一定要和在“打印导"
                           "出”模块导出的“全校总课表”的格式"
                           "完全相同，不能出现新班级、新课程、新教师、新教室，否则会出错！本功能不修改“教师姓"
                           "名”、“全校排课条件”和“班级排课"
                           "数据”模块的各项设置，不自动检查各班课表的班级名、课程名、每周节数、任课教师是否和"
                           "前面设置的是否相同，如果不相同会"
                           "出错！不能用简称！如果把上学期导出的总课表在Excel中修改再用本功能导入作为本学期课"
                           "表，就会因为和前面的设置数据不配套"
                           "而出错（正确方法请看用户手册“主菜单”一页的“用上学期或上学年的数据”一节）！被导入"
                           "的Excel总课表是全校总课表还"
                           "是某年级总课表、横排还是竖排、如果"
                           "横排每排几天、课程名是简称还是全称、每格内是否附教师和教室对导入都没有影响。\r\n"
                           "　　如果现在有排好的课表文件存在硬盘中，从Excel全校总课表导入课表后，现有的全校课"
                           "表将自动被导入的课表代替。为防止意外，"
                           "导入前将保存现有课表文件的备份文件，然后再导入。如果需要恢复原课表文件，请按“恢复"
                           "”按钮再按提示操作。\r\n"
                           "　　现在要从Excel全校总课表导入课表吗？")))
        return;
    auto fail = [] {
        gOperationMode = QStringLiteral("查班");
        ShowInfo(QStringLiteral("　　") + gVersionEditionText
            + QStringLiteral("导入失败！可能是被导入的Excel总课表的格式错误或者按了“取消”按钮。"));
    };
    if (QFileInfo::exists(gTimetablePath)) {
        if (AskYesNo(QStringLiteral("　　再次提醒您：有排好的课表文件存在硬盘中，从Excel全校总课表导入课表后"
                                    "，现有的课表文件将自动被导入"
                                    "的课表代替。\r\n"
                                    "　　是否把现有课表文件保存为备份文件？\r\n"
                                    "　　请选择："))
            && !ConfirmAfterBackup(
                BackupDataFile(gTimetablePath, QStringLiteral("导入全校总课表文件前自动"))))
            return;
    }
    const QString kindText = InputBox(
        QStringLiteral("　　如果导入的Excel总课表中的课程名是简称，请按“1”；如果课程名是全称，请按“2”。"
                       "这个问题回答后，将请您选定需要导入的Excel总课表文件，从Excel全校总课表"
                       "导入课表。\r\n　　请选择："),
        QStringLiteral("请回答：课程名是哪种？"), QStringLiteral("2"));
    bool numeric = false;
    const int kind = platform::Trim(kindText).toInt(&numeric);
    if (!numeric || (kind != 1 && kind != 2)) {
        fail();
        return;
    }
    const QString path = platform::commonDialogs().openFile(QStringLiteral("从Excel全校总课表导入课表"),
        gFileFolder, QStringLiteral("Excel文件(*.xls；*.xlsx)|*.xls;*.xlsx|"));
    if (path.isEmpty()) {
        fail();
        return;
    }
    QString readError;
    const std::shared_ptr<platform::Workbook> book = platform::readXlsx(path, &readError);
    if (!book || book->sheetCount() < 1) {
        // One message for one refusal: the reader's own words (a damaged file, one beyond the limits) say
        // what failed; only without them the failure message.
        if (readError.isEmpty()) {
            fail();
            return;
        }
        gOperationMode = QStringLiteral("查班");
        ShowInfo(QStringLiteral("　　") + readError);
        return;
    }
    switch (adjust::ImportWholeSchoolSheet(book->sheet(1), kind, m_store)) {
    case adjust::ImportOutcome::Imported:
        break;
    case adjust::ImportOutcome::WrongPeriods:
    case adjust::ImportOutcome::WrongDays:
        return;
    case adjust::ImportOutcome::Failed:
        fail();
        return;
    }
    gScheduledClassCount = 0;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c) {
            bool full = true;
            for (int d = gFirstWeekday; d <= gLastWeekday && full; ++d)
                for (int p = 1; p <= gPeriodsPerDay && full; ++p)
                    full = !gClassTimetable(1, d, p, g, c).isEmpty();
            gClassScheduled(g, c) = full ? 1 : 0;
            gScheduledClassCount += full ? 1 : 0;
        }
    classBox().Xgypwp();
    boxes().Xsywpbjs();
    classBox().chooseScheduled(true);
    classBox().Xgypwp();
    if (boxes().listCount(schedule::ListBox::LstBj) > 0) {
        classBox().Xzsb();
        MnuCb_Click();
        commands().setButtonOn(21, true);
        commands().setCommandOn(QStringLiteral("MnuScbjkb"), true);
    }
    m_session.mUnsavedChange = QStringLiteral("1");
    if (!schedule::saveTimetableWholeWeek(m_session)) {
        ShowError(
            QStringLiteral("　　导入的课表没有能保存到课表文件“") + gTimetablePath + QStringLiteral("”！"));
        m_session.mChangedWhileOpen = 1;
        return;
    }
    ShowInfo(QStringLiteral("导入成功！已从Excel总课表导入全校课表。"));
    runImportChecks();
    m_session.mChangedWhileOpen = 1;
}
