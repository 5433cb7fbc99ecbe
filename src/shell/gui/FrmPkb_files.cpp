// The main window's file commands: new scheduling files (regular and automatic), save as, import and
// the new school year, which prepare the work and open the scheduling-file dialog in their mode (the
// dialog carries it out); restoring the data files from backups and copying them to the transfer folder,
// done here in full; and the head of the conditions file for the calendar tables.
#include "shell/gui/FrmPkb.h"

#include "core/Backups.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/VbString.h"
#include "platform/gui/CommonDialogs.h"
#include "platform/gui/Forms.h"
#include "shell/DesktopPrograms.h"
#include "shell/MainWindowFiles.h"
#include "shell/MainWindowStart.h"
#include "shell/SchedulingFiles.h"
#include "shell/gui/FileLists.h"
#include "shell/gui/FileWindows.h"
#include "shell/gui/FrmXjdkwj.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/FrmXd.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

using namespace Module1;

namespace {

// Shows the file dialog for gOperationMode; the dialog, or null while none is registered.
FrmXjdkwj* showFileDialog()
{
    // An empty callable means that no dialog was registered, so callers must be ready for null.
    const auto& show = windows::mainMenuWindows().showFileDialog;
    if (!show)
        return nullptr;
    // The empty argument stands where MnuDk_Click passes its hint text. The dialog is looked up
    // after the call, and the callers then set its title, folder and hints on the instance found.
    show({});
    return platform::Forms::find<FrmXjdkwj>();
}

// Title for both automatic commands, built at call time from the current version and school name.
// The name is trimmed at the right so that trailing blanks leave no gap before the mode text.
QString autoCaption()
{
    return QStringLiteral("Kelvora") + gVersionText + QStringLiteral("版 ")
        + platform::TrimRight(gSchoolShortName) + QStringLiteral(" 自动新建排课文件");
}

const QString kAutoHint
    = QStringLiteral("　　如果有其他硬盘或分区，就不要把排课文件放在系统盘，以免重装系统时丢失数据。");

} // namespace

// One scheduling file per run: a new one cannot be started once a file is open.
bool FrmPkb::refuseNewFile()
{
    // An empty path means that no file is open in this run. True tells the caller to stop, and the
    // message has then been shown.
    if (gOpenedFileBasePath.isEmpty())
        return false;
    ShowInfo(QStringLiteral("　　已打开排课文件") + gOpenedFileBasePath
        + QStringLiteral("，如果需要新建其他排课文件，请先退出系统，重新运行。"));
    return true;
}

// Teacher names are the first data to enter in a new file, so this entry opens ahead of the
// conditions and class data. The edit menu's own action must be on as well, since a disabled
// submenu cannot be reached.
void FrmPkb::enableTeacherNamesEntry()
{
    setEntryOn(mButtons[12], true);
    setEntryOn(MnuSz->menuAction(), true);
    setEntryOn(MnuXmsz, true);
}

void FrmPkb::MnuCgxj_Click()
{
    if (refuseNewFile())
        return;
    platform::Forms::unload<FrmXd>();
    // Mode and flag are set before the dialog is shown, because the call itself passes neither of
    // them.
    gOperationMode = QStringLiteral("常规新建");
    gOpenExistingFile = false;
    FrmXjdkwj* dialog = showFileDialog();
    if (!dialog)
        return;
    // The dialog starts on the data folders' volume.
    if (!gDataDriveRoot.isEmpty() && QFileInfo(gDataDriveRoot).isDir()) {
        dialog->Drive1->setDrive(gDataDriveRoot);
        dialog->DirMl->setPath(gDataDriveRoot);
    }
    dialog->setWindowTitle(QStringLiteral("Kelvora") + gVersionText + QStringLiteral("版 ")
        + platform::TrimRight(gSchoolShortName) + QStringLiteral(" 常规新建排课文件"));
    dialog->Label3->setText(QStringLiteral("　　建议排课文件不放在系统盘，以免重装系统时丢失数据。"));
    // Reached only when the dialog was found. The early return above leaves the entries as they
    // were.
    enableTeacherNamesEntry();
}

// The school-year variant proposes a folder, and the user types the file name. Saying no, leaving
// an existing folder or failing to create one ends the command before the dialog opens.
void FrmPkb::MnuZdxjxn_Click()
{
    if (refuseNewFile())
        return;
    platform::Forms::unload<FrmXd>();
    gOperationMode = QStringLiteral("自动新建学年排课文件");
    gOpenExistingFile = false;
    const QString data = shell::defaultDataFolder();
    // mkpath also succeeds when the folder is already there, so repeated runs need no test.
    QDir().mkpath(data);
    // Term 0 asks for the school-year folder, where Csxqkbwjm passes 1 or 2. The proposed file
    // name is not taken over, since Zdxjh leaves the name blank.
    gAutoNewFolder = shell::autoNewFile(data, platform::today(), 0).folder;
    if (!AskYesNo(QStringLiteral("　　是否自动创建新排课文件夹“") + gAutoNewFolder
            + QStringLiteral("”并在里面新建排课文件？如果是，请输入排课文件名；如果不要创建这文件夹或要创建其"
                             "他名称的文件夹，"
                             "请按“否”。")))
        return;
    // An existing folder is no error: answering no to the leave question falls through to Zdxjh,
    // which opens the dialog in that folder.
    if (QFileInfo(gAutoNewFolder).isDir()) {
        if (askLeaveExistingFolder())
            return;
    } else if (!QDir().mkpath(gAutoNewFolder)) {
        ShowError(QStringLiteral("　　不能建立文件夹“") + gAutoNewFolder + QStringLiteral("”。"));
        return;
    }
    Zdxjh();
}

// True means leave. False means go on in the existing folder under another file name.
bool FrmPkb::askLeaveExistingFolder()
{
    return AskYesNo(QStringLiteral("　　已有排课文件夹“") + gAutoNewFolder
        + QStringLiteral(
            "”。退出新建吗？如果按“是”，将退出本新建操作，可以按“打开”按钮，打开该文件夹里的排课文件，也"
            "可以按“常规新建”按钮，在其他位置创建其他文件夹和文件；如果按“否”，将进入该文件夹，新建其他文件"
            "名的排课文件。"));
}

// Opens the dialog in gAutoNewFolder with a blank name. Callers must have set that folder and made
// sure that it exists. It serves the school-year command and the term commands whose folder was
// already there.
void FrmPkb::Zdxjh()
{
    FrmXjdkwj* dialog = showFileDialog();
    if (!dialog)
        return;
    dialog->DirMl->setPath(gAutoNewFolder);
    dialog->Drive1->setDrive(gAutoNewFolder);
    // Clears the name so that the user has to type one. Csxqkbwjm fills in its proposal at this
    // point instead.
    dialog->setName({});
    dialog->setWindowTitle(autoCaption());
    dialog->Label3->setText(kAutoHint);
    dialog->Label6[0]->hide();
    dialog->Label6[2]->hide();
    dialog->Label2->hide();
    enableTeacherNamesEntry();
}

void FrmPkb::MnuZdxjxq1_Click()
{
    // refuseNewFile returns false when the run has no open file, and only then does the term
    // command start.
    if (!refuseNewFile())
        Csxqkbwjm(1);
}

void FrmPkb::MnuZdxjxq2_Click()
{
    if (!refuseNewFile())
        Csxqkbwjm(2);
}

// Term variant, with term 1 or 2. A folder created here opens the dialog with the proposed file
// name filled in, while an existing folder goes through Zdxjh with a blank name. A refusal or a
// failed mkpath opens nothing.
void FrmPkb::Csxqkbwjm(int term)
{
    platform::Forms::unload<FrmXd>();
    gOpenExistingFile = false;
    gOperationMode = QStringLiteral("自动新建学期排课文件");
    const QString data = shell::defaultDataFolder();
    QDir().mkpath(data);
    const shell::AutoNewFile file = shell::autoNewFile(data, platform::today(), term);
    // Kept in the shared variable because askLeaveExistingFolder and Zdxjh read the folder from
    // there.
    gAutoNewFolder = file.folder;
    if (!AskYesNo(QStringLiteral("　　是否自动创建新排课文件“") + gAutoNewFolder + file.fileName
            + QStringLiteral("”？如果不要创建这文件或要创建其他名称的文件，请按“否”。")))
        return;
    if (QFileInfo(gAutoNewFolder).isDir()) {
        if (!askLeaveExistingFolder())
            Zdxjh();
        // Ends here on both answers: after a no, Zdxjh has already opened the dialog, and going on
        // would show it again and put the proposed name into it.
        return;
    }
    if (!QDir().mkpath(gAutoNewFolder)) {
        ShowError(QStringLiteral("　　不能建立文件夹“") + gAutoNewFolder + QStringLiteral("”。"));
        return;
    }
    FrmXjdkwj* dialog = showFileDialog();
    if (!dialog)
        return;
    dialog->DirMl->setPath(gAutoNewFolder);
    dialog->Drive1->setDrive(gAutoNewFolder);
    dialog->setName(file.fileName);
    dialog->setWindowTitle(autoCaption());
    dialog->Label3->setText(kAutoHint);
    enableTeacherNamesEntry();
}

void FrmPkb::MnuLc_Click()
{
    // Save as works on the file that is open, so without one the user is sent to the open command
    // first.
    if (gOpenedFileBasePath.isEmpty()) {
        ShowInfo(QStringLiteral("　　需要先按“打开”按钮，打开一个排课文件，再按“主菜单”，再按“另存”。"));
        return;
    }
    gOperationMode = QStringLiteral("另存");
    // The result is not needed: the dialog takes its work from gOperationMode, and nothing in it
    // is preset here.
    showFileDialog();
}

// There is no test for an open file here. The entry starts off in the menu table, and Ancdyx
// switches it on once the teacher names file is found.
void FrmPkb::MnuDr_Click()
{
    if (!AskYesNo(QStringLiteral(
            "　　“导入”功能可以导入已有的排课数据文件，自动产生新的排课数据文件，即教师姓名文件_Rm."
            "txt、全校条件文件_Qxsz."
            "txt和班级数据文件_Bjsz."
            "txt，用户可以在此基础上作必要的修改。注意：1、本功能适合导入本学期的数据，不适用于根据上"
            "学年的数据文件产生本学年的数据文件，那种情况应该用“升级”功能，请看《用户手册》“主菜单”一页的“用"
            "上学期或上学年的数据”一节；2"
            "、本功能只能产生"
            "每周天数和每天节数和原来相同的排课文件，如果每周天数或每天节数改变了，就不要使用本功能，应该“新"
            "建”排课文件；3、"
            "电脑水平较低、应用软件使用经验不足的人慎用此功能。使用“导入”功能吗？")))
        return;
    // Both globals are set after the user has agreed, so a refusal leaves the previous mode in
    // place.
    gNamesSourceMode = 1;
    gOperationMode = QStringLiteral("导入");
    showFileDialog();
}

// Upgrading comes in a fixed order: agreement, safety copy, then the dialog. The mode changes
// last, so every way out before it leaves gOperationMode alone.
void FrmPkb::MnuSj_Click()
{
    if (!AskYesNo(QStringLiteral("　　本功能不是本软件版本的升级，而是在原有排课数据文件的基础上产生一个教师"
                                 "跟班升级的新学年（不是同一学年的第2学"
                                 "期）的排课数据文件，这个数据文件和原有的文件比较，对于中小学，只是年级的名"
                                 "称变化，例如，初一变成了初二，初二变成了"
                                 "初三，初三变成了初一；对于大中专职校，年级的名称不变，例如，０５级的年级名"
                                 "仍然叫０５级。对于所有类型学校，年级的班"
                                 "级数、班主任、各年级的课程等设置不变，使用时可以根据新学年的情况进行必要的"
                                 "修改。使用本功能吗？")))
        return;
    ShowInfo(QStringLiteral("为了防止升级操作失误，升级前将自动把现在的排课文件保存备份。"));
    // The text labels this copy as the one made before an upgrade; the restore command passes its
    // own label.
    const shell::SafetyCopy copy = shell::makeSafetyCopy(QStringLiteral("升级前另存"));
    if (copy.noTeacherNames) {
        ShowInfo(QStringLiteral("没有") + gFileBasePath
            + QStringLiteral("这个排课文件，无法另存，也就无法升级！"));
        return;
    }
    // A failed copy does not end the command by itself. Its error text is wrapped in a failed
    // BackupResult, and the user's answer in ConfirmAfterBackup decides whether to go on.
    if (!copy.ok && !ConfirmAfterBackup(BackupResult { false, {}, copy.errorText }))
        return;
    gOperationMode = QStringLiteral("升级");
    showFileDialog();
}

void FrmPkb::MnuHy_Click()
{
    if (gFileBaseName.isEmpty()) {
        ShowInfo(QStringLiteral("　　需要先按“打开”按钮，打开一个排课文件，再按“主菜单”，再按“还原”。"));
        return;
    }
    if (!AskYesNo(QStringLiteral("　　本功能是用已有的文件名带有日期时间的备份文件还原缺损的排课文件（包括教"
                                 "师姓名文件_Rm.txt、全"
                                 "校条件文件_Qxsz.txt、班级数据文件_Bjsz.txt、课表文件_Kb.txt）。")
            + QStringLiteral("\r\n") + QStringLiteral("　　现在做还原工作吗？")))
        return;
    // The windows of the open file hold its tables as they were read: once a file is restored under them,
    // a save of theirs would write the old tables over it. They close first, asking about their changes,
    // so that what they save is in the safety copy too; a window the user keeps open ends the restore.
    if (!shell::closeWindowsOfOpenFile())
        return;
    ShowInfo(QStringLiteral("为了防止还原操作失误，还原前将自动把现在的排课文件保存备份。"));
    const shell::SafetyCopy copy = shell::makeSafetyCopy(QStringLiteral("还原前另存"));
    if (copy.noTeacherNames) {
        ShowInfo(QStringLiteral("没有") + gFileBasePath
            + QStringLiteral("这个排课文件，无法另存，也就无法还原！"));
        return;
    }
    if (!copy.ok && !ConfirmAfterBackup(BackupResult { false, {}, copy.errorText }))
        return;

    // Remembers whether at least one file was replaced, which decides between ending the program
    // and removing the safety copy.
    bool restored = false;
    // Each step restores one file. A no, or a folder without backups, skips to the next step,
    // while a cancelled chooser or a failed copy leaves the loop. If the first file is restored
    // and the second chooser is cancelled, restored is true and the program still ends.
    for (const shell::RestoreStep& step : shell::restoreSteps(copy.base)) {
        if (!AskYesNo(step.question))
            continue;
        if (!shell::folderHoldsBackups(gFileFolder)) {
            ShowInfo(QStringLiteral("没有Kelvora备份数据文件！将跳过此步。"));
            continue;
        }
        // The chooser's title is the filter text before its first parenthesis: "X(*.txt)" gives
        // "X".
        const QString chosen = platform::commonDialogs().openFile(
            step.filter.section(QLatin1Char('('), 0, 0), gFileFolder, step.filter, 1);
        // A cancelled chooser ends the whole restore.
        if (chosen.isEmpty())
            break;
        if (!AskYesNo(step.confirmation(chosen)))
            continue;
        // The chosen backup is the source and the step's target is the file it replaces.
        const shell::FileSetCopy done = shell::copyFiles({ { chosen, step.target } });
        if (!done.ok) {
            ShowError(QStringLiteral("　　还原文件“") + done.failedFile + QStringLiteral("”失败：")
                + done.cause + QStringLiteral("。还原工作停止。"));
            // Leaves the loop but not the method, because an earlier step may have restored a file
            // and the program must then still end below.
            break;
        }
        ShowInfo(step.success);
        restored = true;
    }
    // The model still holds the files as they were before the restore; a later save would write them
    // back over the restored ones, so the program ends once any file was restored.
    if (restored) {
        const QString closing = QStringLiteral("　　还原工作全部结束。将退出《Kelvora》，然后请您重新运行《Ke"
                                               "lvora》。如果还不正常，就说明你选择的备份文件不"
                                               "是正常时的备份文件，需要重新还原。");
        ShowInfo(closing);
        // The throw skips the removal below, so after a restore the safety copy stays on disk.
        throw platform::ProgramEndRequested(closing);
    }
    // Nothing was restored: the files are as the copy holds them, and a copy left behind would be listed
    // by the file dialog as another school.
    if (const QString kept = shell::removeSafetyCopy(copy); !kept.isEmpty())
        ShowError(QStringLiteral("　　不能删除文件“") + kept + QStringLiteral("”。"));
}

void FrmPkb::MnuFz_Click()
{
    if (gOpenedFileBasePath.isEmpty()) {
        ShowInfo(QStringLiteral("需要先按“打开”按钮，打开一个排课文件。"));
        return;
    }
    // The folder is named in the questions before it is known to exist; it is created further
    // down, after the user has agreed.
    const QString folder = shell::transferFolder();
    const QString crLf = QStringLiteral("\r\n");
    if (!AskYesNo(QStringLiteral("　　本功能复制现在正在打开的“") + gOpenedFileBasePath
            + QStringLiteral("”的几个基本数据文件到您将看到的“") + folder
            + QStringLiteral(
                "”文件夹里。复制出来的文件可以发送给技术支持人员检查错误，也可以保存到U盘作为备份，还可以复制"
                "到另一台装有《Kelvora》的电脑上继续工作。最好复制排课文件的全部文件，这里复制的只是不可缺少"
                "的"
                "几个文件。")
            + crLf + QStringLiteral("　　用纸记下打开的文件夹名和文件名：“") + gOpenedFileBasePath
            + QStringLiteral("”！") + crLf + QStringLiteral("　　使用本功能吗？")))
        return;
    if (QFileInfo(folder).isDir()) {
        // An empty folder needs no question. Answering no keeps the old files, and the copies are
        // placed beside them.
        if (shell::folderHasFiles(folder)) {
            if (AskYesNo(QStringLiteral("　　是否在复制前先清空您将看到的“") + folder
                    + QStringLiteral(
                        "”？清空就不至于在众多的文件中选错文件，但清空后就不可恢复。建议水平低的人清空。")))
                if (const QString kept = shell::deleteFilesIn(folder); !kept.isEmpty()) {
                    // The returned name is a file that could not be deleted. Copying stops, so new
                    // files are not mixed with leftovers the user wanted gone.
                    ShowError(
                        QStringLiteral("　　不能删除文件“") + kept + QStringLiteral("”，复制没有进行。"));
                    return;
                }
        }
    } else if (!QDir().mkpath(folder)) {
        ShowError(QStringLiteral("　　不能建立文件夹“") + folder + QStringLiteral("”，复制没有进行。"));
        return;
    }
    // The base path is rebuilt from folder and name before the copy lists are made, since
    // transferCopies is given only the destination and a flag.
    gFileBasePath = shell::joinPath(gFileFolder, gFileBaseName);
    // Reports the first failure itself and returns false, so the callers below only have to stop.
    auto copy = [](const QList<std::pair<QString, QString>>& files) {
        const shell::FileSetCopy done = shell::copyFiles(files);
        if (!done.ok)
            ShowError(QStringLiteral("　　复制文件“") + done.failedFile + QStringLiteral("”失败：")
                + done.cause + QStringLiteral("。"));
        return done.ok;
    };
    // False asks for the basic files. The later call passes true for the temporary change and
    // substitution records.
    if (!copy(shell::transferCopies(folder, false)))
        return;
    // The second question appears when at least one of the two record files exists. Answering no
    // skips that copy and still goes on to open the folder; only a failed copy returns.
    if (QFile::exists(gTempChangeRecordsPath) || QFile::exists(gSubstitutionRecordsPath)) {
        if (AskYesNo(QStringLiteral("　　已复制“") + gOpenedFileBasePath
                + QStringLiteral("”的几个基本数据文件到您将看到的“") + folder + QStringLiteral("”。") + crLf
                + QStringLiteral("　　还要复制临时调课记录文件“_Dk.txt”、临时代课记录文件“_Daik.txt”吗？"))
            && !copy(shell::transferCopies(folder, true)))
            return;
    }
    // Opening the folder is an extra. With no file manager, or one that does not start, the
    // message names the folder and the copies are already complete.
    const std::optional<shell::DesktopProgram> manager = shell::fileManagerProgram(folder);
    if (!manager || !shell::startDesktopProgram(*manager))
        ShowInfo(
            QStringLiteral("　　文件已复制到文件夹“") + folder + QStringLiteral("”，请用文件管理器打开它。"));
}

// Runs before a calendar table opens. A true result means that the recorded term start lies in
// last year, so the user learns before seeing the table that its heading will carry the old year.
void FrmPkb::Dksrqhxm()
{
    if (shell::readConditionsHead(gConditionsPath, platform::today()))
        ShowInfo(QStringLiteral("　　现在系统记录的开学日期是去年的，本表格的标题里面的年份将是去年的，如果希"
                                "望显示正确，请进入“打印导出”模块，"
                                "在“项目种类”框选择“校历”。正确一次后系统记录了开学日期，再用就不会错了。"));
}
