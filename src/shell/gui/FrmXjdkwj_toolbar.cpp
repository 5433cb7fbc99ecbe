// The scheduling-file dialog's toolbar (carrying out the chosen operation) and the last used folder and
// file it opens on.
#include "shell/gui/FrmXjdkwj.h"

#include "core/Backups.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Settings.h"
#include "platform/VbString.h"
#include "platform/gui/CommonDialogs.h"
#include "platform/gui/Forms.h"
#include "shell/FileCommit.h"
#include "shell/FileHistory.h"
#include "shell/MainWindowFiles.h"
#include "shell/MainWindowStart.h"
#include "shell/SchedulingFiles.h"
#include "shell/TimetableCompare.h"
#include "shell/TimetableMerge.h"
#include "shell/gui/FileLists.h"
#include "shell/gui/FileWindows.h"
#include "shell/gui/FrmPkb.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/Manual.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;

namespace {

using platform::kCrLf;
// Carries out what was chosen in the boxes. A toolbar key either acts directly or goes to
// nextStep, which branches on gOperationMode to create, open, import, upgrade, merge or compare.
// These paths mostly pass the choice on with Ancdyx and end with unloadDialog, whose false result
// means the dialog stayed open and nothing further should be opened. The rest restores a
// teacher-names backup, removes empty backup folders, and finds the last used file: Dscdkdwjjwj
// fills mLastFolder and mLastFileName, and Xsscpkwj puts them in the boxes.
const QString kNoNameText
    = QStringLiteral("　　绿色框内没有排课文件名，您必须在淡黄色框内选择某排课文件名使它进入绿色框！");

} // namespace

// ---- Toolbar ----------------------------------------------------------------------------------------------

void FrmXjdkwj::Toolbar1_ButtonClick(const QString& key)
{
    takeOwnMode();
    if (FrmXd* tip = platform::Forms::find<FrmXd>())
        tip->hide();
    // The drive warning comes first and never stops the click.
    const QString systemRoot = shell::volumeOf(Drive1->volumes(), QStringLiteral("/")).root;
    // No warning is due when no data root is set or when the data root itself lies on the system
    // volume, since there is then no better volume to point to.
    if (!gDataDriveRoot.isEmpty() && Drive1->drive() == systemRoot
        && shell::volumeOf(Drive1->volumes(), gDataDriveRoot).root != systemRoot)
        ShowInfo(QStringLiteral("排课数据文件不要放在系统盘，以免重装系统后排课数据丢失！"));

    const shell::FileDialogHooks& hooks = shell::fileDialogHooks();
    if (key == u"下步") {
        nextStep();
    } else if (key == u"排课调课") {
        if (TxtWjm->text().isEmpty()) {
            ShowInfo(kNoNameText);
            return;
        }
        // The dialog has to close before the main window comes forward; if closing is refused,
        // neither the main window nor the scheduling window is opened.
        if (!unloadDialog())
            return;
        showMainWindow();
        if (hooks.enterSchedulingWindow)
            hooks.enterSchedulingWindow();
    } else if (key == u"打印导出") {
        if (TxtWjm->text().isEmpty()) {
            ShowInfo(kNoNameText);
            return;
        }
        gSchedulingWindowHidden = 1;
        Ancdyx();
        if (!unloadDialog())
            return;
        showMainWindow();
        // The print window follows only when the scheduling window really opened.
        if (hooks.enterSchedulingWindow && hooks.enterSchedulingWindow() && hooks.showPrintWindow)
            hooks.showPrintWindow();
    } else if (key == u"主菜单") {
        Ancdyx();
        if (FrmPkb* main = platform::Forms::find<FrmPkb>()) {
            main->setEntryOn(main->Toolbar1Button(QStringLiteral("还原")), true);
            main->setEntryOn(main->MnuHy, true);
        }
        if (unloadDialog())
            showMainWindow();
    } else if (key == u"帮助") {
        windows::showManualFor(this);
    } else if (key == u"取消") {
        // The mode changes before the dialog closes, so that whatever runs during the unload
        // already reads "取消" and not the operation that was given up.
        gOperationMode = QStringLiteral("取消");
        unloadDialog();
    } else if (key == u"退出") {
        // A dialog that refuses to close also stops the exit. With a main window loaded the exit
        // goes through its own menu command; without one the program ends directly.
        if (!unloadDialog())
            return;
        if (FrmPkb* main = platform::Forms::find<FrmPkb>())
            main->MnuTc_Click();
        else
            windows::endProgramNow();
    }
}

// Carries out "下步" for the current mode. A missing or unsuitable name ends the step with the
// dialog still open, so that the user can correct it; a mode that matches no branch does nothing.
void FrmXjdkwj::nextStep()
{
    // This is a reference to the shared mode, not a copy: a change made while windows are being
    // closed is seen by the later comparisons. The name on the next line is a copy and outlives
    // clearing the box.
    const QString& mode = gOperationMode;
    const QString name = TxtWjm->text();
    if (shell::isNewMode(mode)) {
        CmdHybf->hide();
        Ancdyx();
        if (name.isEmpty()) {
            ShowInfo(QStringLiteral("需要在绿色框内输入排课文件名！"));
            return;
        }
        if (const QString problem = shell::fileNameProblem(name); !problem.isEmpty()) {
            ShowInfo(problem);
            return;
        }
        // The list holds names with the extension, so "abc" is compared as "abc.dat". The check
        // must come before the marker is written, or an existing scheduling file's marker would be
        // written over.
        for (int i = 0; i < File1->ListCount(); ++i)
            if (File1->List(i) == name + shell::kMarkerSuffix) {
                ShowInfo(QStringLiteral("　　淡黄色框内已经有排课文件“") + name
                    + QStringLiteral(
                        ".dat”，您如果需要打开这个排课文件，就按“取消”，进入主菜单，选择“打开”，如果您不要"
                        "“打开”这文件，而要“新建”一个新的排课文件，就在绿色框里输入新的文件名！"));
                setName({});
                TxtWjm->setFocus();
                return;
            }
        // The windows open until now (a calendar table, the score windows) belong to no file or to the
        // last one: they go before the new file is made.
        if (!shell::closeWindowsOfOpenFile())
            return;
        const QString marker = shell::joinPath(DirMl->path(), name + shell::kMarkerSuffix);
        // The write also shows whether the folder accepts files. On failure the dialog stays open
        // for another folder, and the assignment to gFileBaseName below is not reached.
        if (const QString error = shell::writeMarkerFile(marker); !error.isEmpty()) {
            ShowError(QStringLiteral("　　不能建立排课文件“") + marker + QStringLiteral("”：") + error
                + QStringLiteral("。请另选文件夹。"));
            return;
        }
        gFileBaseName = name;
        // Opened while the dialog is still there, so the new window is already in mShownForTheFile
        // when the dialog unloads.
        showTeacherNamesWindow();
        unloadDialog();
    } else if (mode == u"打开") {
        if (File1->ListCount() == 0) {
            ShowError(QStringLiteral(
                "　　淡黄色框里没有排课文件！请在左框双击（不是单击！）含有排课文件的文件夹。如果不知排"
                "课数据文件位置，可用文件管理器的搜索功能搜索“_Rm.txt”。如果还没有建立排课文件，请按"
                "“取消”按钮，再在主菜单按“新建”按钮。"));
            return;
        }
        CmdHybf->show();
        Ancdyx();
        if (name.isEmpty()) {
            ShowInfo(kNoNameText);
            return;
        }
        // The box may hold typed text, so the name must match a row of the list: "abc" is looked
        // up as "abc.dat". A negative row means no such file, and the name is cleared.
        if (File1->rowOf(name + shell::kMarkerSuffix) >= 0) {
            // Here closing comes first: if the dialog refuses to close, no teacher-names window is
            // opened.
            if (unloadDialog())
                showTeacherNamesWindow();
            return;
        }
        ShowInfo(QStringLiteral("　　淡黄色框内没有排课文件“") + name + QStringLiteral(".dat”")
            + QStringLiteral("，您必须在淡黄色框内选择某排课文件使它进入绿色框！"));
        setName({});
    } else if (mode == u"升级" || mode == u"导入") {
        CmdHybf->hide();
        Ancdyx();
        // Both the name box and the shared base name must be filled. If either is empty the step
        // ends without a message and the dialog stays open.
        if (name.isEmpty() || gFileBaseName.isEmpty())
            return;
        if (const QString problem = shell::choiceProblem({ mode, DirMl->path(), name, {}, false });
            !problem.isEmpty()) {
            ShowInfo(problem);
            return;
        }
        // The open file's windows go before the teacher-names window opens for the new file.
        if (!shell::closeWindowsOfOpenFile())
            return;
        // Only an import goes on to the teacher names; an upgrade just closes the dialog.
        if (mode == u"导入")
            showTeacherNamesWindow();
        unloadDialog();
    } else if (mode == u"合并正课补课课表") {
        CmdHybf->hide();
        Ancdyx();
        mergeWithChosenFile();
    } else if (mode == u"比较课表") {
        CmdHybf->hide();
        Ancdyx();
        compareWithChosenFile();
    }
}

// Merges the picked timetable and hands the result to the showTimetableResult hook. Without that
// hook nothing is done at all, because the result could not be shown. A failed merge closes the
// dialog just as a successful one does.
void FrmXjdkwj::mergeWithChosenFile()
{
    const auto& show = shell::fileDialogHooks().showTimetableResult;
    QString name = TxtWjm->text();
    if (!show)
        return;
    if (name.isEmpty()) {
        ShowInfo(kNoNameText);
        return;
    }
    // Cuts off any three-letter extension, not only ".dat": in "abc.dat" the character at 7 - 4 =
    // 3 is the dot, leaving "abc". The size test keeps the index from going negative for shorter
    // names.
    if (name.size() >= 4 && name.at(name.size() - 4) == QLatin1Char('.'))
        name.chop(4);
    // The other file is the one the user picked in the file list's folder.
    const QString base = shell::joinPath(DirMl->path(), name);
    // The hook names the windows that are to stay open during the merge; without it the list is
    // empty and no window is excepted.
    const auto& keep = shell::fileDialogHooks().windowsOfTheMerge;
    if (!shell::closeWindowsOfOpenFile(keep ? keep() : QList<const QWidget*> {}))
        return;
    // Anything but the first option counts as periods, even when neither is checked. That is why
    // button 1 waits for OptHbxm_Click in this mode.
    const shell::MergeItem item
        = OptHbxm[0]->isChecked() ? shell::MergeItem::Days : shell::MergeItem::Periods;
    // The merge gets InputBox as a callback, so it can put questions to the user without knowing
    // about the dialog.
    const shell::MergeResult result = shell::mergeTimetable(base + shell::kConditionsSuffix,
        base + shell::kTimetableSuffix, item, [](const QString& prompt) { return InputBox(prompt); });
    if (!result.ok) {
        ShowError(QStringLiteral("课表文件没有内容或内容有错或合并项目选择错误！"));
        unloadDialog();
        // Nothing was merged: the print window works on as before the merge was asked for.
        if (const auto& refused = shell::fileDialogHooks().mergeRefused)
            refused();
        return;
    }
    show({ platform::TrimRight(gSchoolShortName) + QStringLiteral("  查看打印导出合并后的课表文件"), {},
        true });
    ShowInfo(QStringLiteral("　　合并课表成功！合并后的课表") + result.resultText + kCrLf
        + QStringLiteral(
            "　　请选择“打印方式”为“用自带的打印功能”，按“查看”、“打印”按钮或选择“打印方式”为“导出Excel”，"
            "按“导出”按钮。"));
    unloadDialog();
}

// Compares the open file with the picked one and shows the result text. The two kinds of failure
// end differently: a refusal leaves the dialog open for another choice, while damage in the data
// closes it.
void FrmXjdkwj::compareWithChosenFile()
{
    const auto& show = shell::fileDialogHooks().showTimetableResult;
    const QString name = TxtWjm->text();
    if (!show)
        return;
    if (name.isEmpty()) {
        ShowInfo(kNoNameText);
        return;
    }
    // The open file's data stay as they are: the other timetable is read into a table of its own.
    const shell::TimetableComparison result = shell::compareTimetables(
        gFileBaseName, name, shell::joinPath(DirMl->path(), name) + shell::kTimetableSuffix);
    if (!result.refusal.isEmpty()) {
        ShowInfo(result.refusal);
        return;
    }
    if (!result.damage.isEmpty()) {
        ShowError(result.damage);
        unloadDialog();
        return;
    }
    // The mode stays "比较课表" while the print window shows the result; closing it gives the scheduling
    // window its viewing state back.
    gSavedOperationMode = QStringLiteral("查班");
    mComparisonShown = true;
    show(
        { platform::TrimRight(gSchoolShortName) + QStringLiteral("  比较两个课表文件"), result.text, false });
    unloadDialog();
}

// The dialog registered with Forms is unloaded through it; any other instance is closed as a plain
// widget. False means that closing was refused, and callers must then not open what should follow.
bool FrmXjdkwj::unloadDialog()
{
    if (platform::Forms::find<FrmXjdkwj>() == this)
        return platform::Forms::unload<FrmXjdkwj>();
    return close();
}

// Opens the teacher-names window and records which windows that brought up, by comparing the
// loaded windows before and after. With A and B loaded before and A, B and C after, only C is
// added; a window that was already loaded is not.
void FrmXjdkwj::showTeacherNamesWindow()
{
    // Until the teacher-names window exists, the main window stands in for it.
    const auto& show = windows::mainMenuWindows().showTeacherNamesWindow;
    if (!show) {
        showMainWindow();
        return;
    }
    const QList<QWidget*> before = platform::Forms::loaded();
    show();
    for (QWidget* w : platform::Forms::loaded())
        if (!before.contains(w))
            mShownForTheFile << w;
}

QList<const QWidget*> FrmXjdkwj::windowsShownForTheFile() const
{
    // The stored pointers turn null when their window is destroyed, so windows closed in the
    // meantime drop out of the result.
    QList<const QWidget*> shown;
    for (const QPointer<QWidget>& w : mShownForTheFile)
        if (w)
            shown << w.data();
    return shown;
}

void FrmXjdkwj::showMainWindow()
{
    if (FrmPkb* main = platform::Forms::find<FrmPkb>()) {
        main->show();
        main->raise();
    }
}

// ---- Last used folder and file ----------------------------------------------------------------------------

void FrmXjdkwj::CmdHdscwjj_Click()
{
    Hdscdkdwjjwj();
}

// Replaces the teacher-names file of the file in the name box with a backup the user picks.
// Nothing is written over it until copyFiles near the end, so a "no", a cancelled file choice or a
// missing name leaves it as it was.
void FrmXjdkwj::CmdHybf_Click()
{
    if (!AskYesNo(QStringLiteral("系统将用保存在硬盘里的备份教师姓名文件内容替换现有的教师姓名文件内容。")
            + kCrLf + QStringLiteral("注意：只能还原教师姓名文件（_Rm），不能还原其他排课数据文件！") + kCrLf
            + QStringLiteral("确认要还原备份教师姓名文件吗？")))
        return;
    // The file is the one in the lists and the name box; the shared paths are set only when the dialog
    // commits, so that a restore followed by "取消" leaves no file half-chosen.
    const QString folder = chosenFolder();
    const QString name = TxtWjm->text();
    if (name.isEmpty()) {
        ShowInfo(kNoNameText);
        return;
    }
    // The name is appended directly, so this relies on chosenFolder() ending in a slash.
    const QString target = folder + name + shell::kTeacherNamesSuffix;
    ShowInfo(QStringLiteral(
        "　　请回忆哪一天的教师姓名文件是正常的，在该日期文件夹上双击，再根据教师姓名备份文件名中的日期时"
        "间选择需要还原的备份教师姓名文件。注意：只能选择教师姓名文件（_Rm.txt），不能选择其他排课数据"
        "文件！"));
    const QString filter
        = shell::backupFilter(QStringLiteral("备份教师姓名文件"), name, QStringLiteral("_Rm"));
    const QString source
        = platform::commonDialogs().openFile(QStringLiteral("备份教师姓名文件"), folder, filter, 1);
    if (source.isEmpty())
        return;
    if (!AskYesNo(QStringLiteral("　　现有教师姓名文件的内容将被硬盘里的备份教师姓名文件") + source
            + QStringLiteral("的内容取代，确认要用被选的备份教师姓名文件") + source
            + QStringLiteral("的内容取代现有教师姓名文件内容吗？")))
        return;
    if (QFile::exists(target)) {
        // The day's backup folder hangs on gFileFolder: the chosen file's folder while the backup is made.
        const QString savedFolder = gFileFolder;
        gFileFolder = folder;
        const BackupResult backup = BackupDataFile(target, QStringLiteral("还原前"));
        // Put back at once, before any message or return, so that no way out of this method leaves
        // the shared folder pointing at the chosen one.
        gFileFolder = savedFolder;
        if (backup)
            ShowInfo(QStringLiteral("　　为安全起见，把现有教师姓名文件自动保存一个备份，文件名为“")
                + backup.backupPath + QStringLiteral("”"));
        else if (!ConfirmAfterBackup(backup))
            return;
    }
    const shell::FileSetCopy done = shell::copyFiles({ { source, target } });
    if (!done.ok) {
        ShowError(QStringLiteral("　　还原文件“") + done.failedFile + QStringLiteral("”失败：") + done.cause
            + QStringLiteral("。现有的教师姓名文件没有改变。"));
        return;
    }
    ShowInfo(QStringLiteral("还原备份文件成功！可以按“下步”进入“编辑教师姓名”模块。"));
}

void FrmXjdkwj::CmdSckbfwjj_Click()
{
    // The explanation appears once per dialog object, and the same click then goes on to the
    // deletion.
    if (!mBackupHelpShown) {
        ShowInfo(QStringLiteral(
            "　　本功能用来删除空的备份文件夹，方法：在左边白色框双击（不是单击！）一个备份文件夹，如果该"
            "文件夹是空的则本按钮允许按，就再按本按钮，文件夹被删除；如果该文件夹不是空的则本按钮是灰色"
            "的，不能按。"));
        mBackupHelpShown = true;
    }
    const QString folder = DirMl->path();
    // The whole path is tested, so "/data/备份/0301" passes although its last part lacks the word.
    if (!folder.contains(QStringLiteral("备份"))) {
        ShowInfo(QStringLiteral("被选文件夹不是备份文件夹，请另行选择。"));
        return;
    }
    // Only an empty folder goes (never its contents).
    const QString parent = QFileInfo(folder).path();
    // rmdir removes only an empty folder, so one that has been filled since the button was enabled
    // is kept and reported.
    if (!QDir().rmdir(folder)) {
        ShowInfo(gVersionEditionText + QStringLiteral("被选文件夹不是空的，不能删除，请另行选择。"));
        return;
    }
    ShowInfo(QStringLiteral("被选文件夹已被删除。"));
    // Moves the folder list off the folder that no longer exists.
    DirMl->setPath(parent);
}

// The order matters: the first call moves the lists, and a change of folder clears the name box;
// the second call then fills in the name. Swapped, the name would be lost again.
void FrmXjdkwj::Hdscdkdwjjwj()
{
    Dscdkdwjjwj();
    Xsscpkwj();
}

// Finds the folder and name to start from and moves the lists there. The saved settings come
// first, then the last-opened record, then the demonstration school in "打开" mode only, and finally
// the data drive's root. If all of these give no folder, the lists stay where they are.
void FrmXjdkwj::Dscdkdwjjwj()
{
    QString folder = shell::withTrailingSlash(platform::getSetting(QStringLiteral("g")));
    const QString name = platform::getSetting(QStringLiteral("h"));
    // A folder that holds no file is no place to return to.
    if (!folder.isEmpty() && QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty())
        folder.clear();
    mLastFolder = folder;
    mLastFileName = name;
    // A saved name alone counts as remembered, even when its folder was just dropped as empty, and
    // so keeps the demonstration school from being set up.
    bool remembered = !folder.isEmpty() || !name.isEmpty();
    // If either half is missing, the record replaces both, so a folder from one source is not
    // joined with a name from the other. If the record cannot be read, the half that was found
    // stays.
    if (folder.isEmpty() || name.isEmpty()) {
        QString recordFolder;
        QString recordName;
        if (shell::readLastOpenedRecord(recordFolder, recordName)) {
            mLastFolder = recordFolder;
            mLastFileName = recordName;
            remembered = true;
        }
    }
    if (!remembered && gOperationMode == u"打开") {
        // First use: the demonstration school, copied into the data folder.
        const shell::DemoSchool demo
            = shell::prepareDemoSchool(shell::demoSchoolSource(), shell::defaultDataFolder());
        if (!demo.errorText.isEmpty())
            ShowError(demo.errorText);
        if (!demo.folder.isEmpty()) {
            mLastFolder = demo.folder;
            mLastFileName = shell::kDemoBaseName;
        } else {
            const QString data = shell::defaultDataFolder();
            mLastFolder = !data.isEmpty() && QFileInfo(data).isDir() ? data : gDataDriveRoot;
        }
    }
    if (mLastFolder.isEmpty())
        mLastFolder = gDataDriveRoot;
    if (mLastFolder.isEmpty())
        return;
    mLastFolder = shell::withTrailingSlash(mLastFolder);
    if (QFileInfo(mLastFolder).isDir()) {
        // The drive goes first because a change of volume sends the folder list to that volume's
        // root; the exact folder must be set after it.
        Drive1->setDrive(mLastFolder);
        DirMl->setPath(mLastFolder);
    } else {
        ShowInfo(QStringLiteral("　　上次使用《Kelvora》时打开的文件夹“") + mLastFolder
            + QStringLiteral("”已经不存在，请另选文件夹！"));
    }
}

// Shows the last used file in the boxes. With its marker present it is selected and named; with
// only the teacher-names file left the marker is made anew; with neither, the user is asked to
// choose again. An empty name or missing folder ends it silently.
void FrmXjdkwj::Xsscpkwj()
{
    if (!QFileInfo(mLastFolder).isDir() || mLastFileName.isEmpty())
        return;
    const QString base = shell::withTrailingSlash(mLastFolder) + mLastFileName;
    const bool namesFileThere = QFile::exists(base + shell::kTeacherNamesSuffix);
    if (File1->ListCount() == 0 && !namesFileThere) {
        ShowInfo(QStringLiteral("该排课文件已经不存在！"));
        return;
    }
    if (gOperationMode == u"另存") {
        // Saving under another name only proposes one, built from the old name and the time text
        // so that it differs from the original.
        setName(mLastFileName + QStringLiteral("_另存") + NowText());
        return;
    }
    if (QFile::exists(base + shell::kMarkerSuffix)) {
        // The row can be missing although the marker exists, for example when the list shows
        // another folder; the name is filled in all the same.
        const int row = File1->rowOf(mLastFileName + shell::kMarkerSuffix);
        if (row >= 0)
            File1->setListIndex(row);
        setName(mLastFileName);
        setNameBoxColour(0xC0FFC0);
    } else if (namesFileThere) {
        ShowInfo(QStringLiteral("　　上次使用《Kelvora》时打开的排课数据文件“") + base
            + QStringLiteral(
                "”的说明文件.dat已经不存在，但是教师姓名文件还在，为了正常使用该排课文件，现在自动重新产生"
                "一个dat文件。")
            + kCrLf + QStringLiteral("　　按“确定”后按“取消”按钮，回到主菜单，再按“打开”按钮。"));
        if (const QString error = shell::writeMarkerFile(base + shell::kMarkerSuffix); !error.isEmpty()) {
            ShowError(QStringLiteral("　　不能建立文件“") + base + shell::kMarkerSuffix
                + QStringLiteral("”：") + error);
            return;
        }
        // The path is set again after the marker was written, for the list to take in the new
        // file.
        File1->setPath(DirMl->path());
        setName({});
        setNameBoxColour(0xC0FFC0);
        // With the name gone, a later call returns at its first check and does not repeat the
        // repair; the user picks the file again by "打开".
        mLastFileName.clear();
    } else {
        ShowInfo(QStringLiteral("　　上次使用《Kelvora》时打开的排课数据文件“") + base
            + QStringLiteral("”已经不存在。按“确定”后重新选择需打开的排课文件。"));
    }
}
