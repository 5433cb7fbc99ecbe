// The scheduling-file dialog's drive, folder, file and name boxes, and its history list.
#include "shell/gui/FrmXjdkwj.h"

#include "core/Messages.h"
#include "core/Model.h"
#include "platform/gui/Forms.h"
#include "shell/FileCommit.h"
#include "shell/FileHistory.h"
#include "shell/SchedulingFiles.h"
#include "shell/gui/FileLists.h"
#include "shell/gui/FrmPkb.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace Module1;

namespace {

// Handlers that keep the dialog's boxes in step: a new drive moves the folder list, a new folder
// refills the file list and clears the name, and a click on a file puts its name in the name box.
// The name box in turn switches the toolbar buttons, so a handler that sets a name must judge
// single buttons afterwards. gOperationMode decides what each choice allows. The history list
// feeds the same boxes through mLastFolder and mLastFileName, then lets Xsscpkwj show the file.
const QString kFilesShownTextBoxes = QStringLiteral("下框显示的是左边被选文件夹里已有的排课文件");

bool isNew()
{
    return shell::isNewMode(gOperationMode);
}

} // namespace

void FrmXjdkwj::setName(const QString& text)
{
    TxtWjm->setText(text);
}

// Hands the folder and name as they now stand in the boxes to the main window; when that window is
// not loaded, nothing happens.
void FrmXjdkwj::Ancdyx()
{
    if (FrmPkb* main = platform::Forms::find<FrmPkb>())
        main->Ancdyx(chosenFolder(), TxtWjm->text());
}

// ---- Drive1 ----------------------------------------------------------------------------------------------

void FrmXjdkwj::Drive1_Change()
{
    // The automatic new-file modes keep the folder list on the folder made for them.
    if (gOperationMode.startsWith(QStringLiteral("自动新建")))
        return;
    const shell::Volume chosen = Drive1->chosenVolume();
    if (chosen.root.isEmpty())
        return;
    if (!QFileInfo(chosen.root).isReadable()) {
        ShowInfo(gVersionEditionText + QStringLiteral("检查") + chosen.root
            + QStringLiteral("是不是光盘。不能选择光盘！"));
        // The drive box goes back to the volume of the folder list, which has not moved yet. With
        // its signals blocked, that step cannot start this handler again.
        const QSignalBlocker quiet(Drive1);
        Drive1->setDrive(DirMl->path());
        return;
    }
    // 1. The folder list goes to the volume unless it is on it already.
    if (shell::volumeOf(Drive1->volumes(), DirMl->path()).root != chosen.root)
        DirMl->setPath(chosen.root);
    // 2. The system volume is refused while the data folders lie on another one.
    const QString systemRoot = shell::volumeOf(Drive1->volumes(), QStringLiteral("/")).root;
    // An unset gDataDriveRoot counts as the system volume, so the refusal below cannot apply. With
    // the system on "/" and data on "/media/d", choosing "/" is refused; with no data root, "/" is
    // accepted.
    const QString dataRoot
        = gDataDriveRoot.isEmpty() ? systemRoot : shell::volumeOf(Drive1->volumes(), gDataDriveRoot).root;
    if (chosen.root == systemRoot && dataRoot != systemRoot) {
        ShowInfo(QStringLiteral(
            "　　不要把排课数据文件保存在系统盘，以免重装系统后排课数据丢失！请在左边最上面的框重新"
            "选择盘。"));
        // Step 1 has already moved the folder list to the refused volume. Signals stay unblocked
        // here, unlike in the unreadable case, so a change signal from the drive box can still
        // move the list on.
        Drive1->setDrive(gDataDriveRoot);
        return;
    }
    // 3. A new file may be named on any other volume.
    if (isNew()) {
        setNameBoxColour(0xC0FFC0);
        TxtWjm->setEnabled(true);
    }
    // 4. A removable volume is warned about; the choice stands.
    if (!mRemovableDrive.isEmpty() && chosen.root == mRemovableDrive)
        ShowInfo(QStringLiteral(
            "请把排课数据文件保存在硬盘，不要保存在移动存储设备上，以免没有正常保存而造成排课数据"
            "丢失！"));
}

// ---- DirMl -----------------------------------------------------------------------------------------------

void FrmXjdkwj::DirMl_Change()
{
    const QString folder = DirMl->path();
    // The drive list shows the volume the folder lies on.
    if (shell::volumeOf(Drive1->volumes(), folder).root != Drive1->drive()) {
        // The drive box only follows the folder here. Unblocked, it could run Drive1_Change, which
        // may refuse the system volume and jump away from the folder just chosen.
        const QSignalBlocker quiet(Drive1);
        Drive1->setDrive(folder);
    }
    File1->setPath(folder);
    // A name belongs to the folder it was picked in, so it is cleared on each change. Only the
    // single-file case and "另存" below fill it again, which is why they must come later.
    setName({});
    setHintColour(Label6[1], 0xE0E0E0);
    Label1->show();
    TxtWjm->show();
    File1->show();

    if (folder.contains(QStringLiteral("备份"))) {
        // Hidden and system files count as content, subfolders do not; the rmdir in
        // CmdSckbfwjj_Click still refuses a folder that holds one. For a folder without "备份" in
        // its path the button keeps its state.
        const bool empty = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty();
        CmdSckbfwjj->setEnabled(empty);
    }

    const QString& mode = gOperationMode;
    if (isNew()) {
        Label6[1]->setText(kFilesShownTextBoxes);
    } else if (mode == u"打开") {
        if (File1->ListCount() == 0) {
            setHintColour(Label6[1], 0x8080FF);
            Label6[1]->setText(
                QStringLiteral("　　在左框选择的文件夹中没有排课文件，请在左框另选盘和文件夹。如果不知排课数"
                               "据文件位置，可用文件管理器的搜索功能搜索“_Rm.txt”。"));
        } else if (File1->ListCount() == 1) {
            // A lone file needs no choice, so it is selected at once. The last four characters,
            // the extension, are cut off: "abc.dat" gives "abc".
            File1->setListIndex(0);
            setName(File1->List(0).chopped(4));
            Label6[1]->setText(kFilesShownTextBoxes);
        } else {
            Label6[1]->setText(
                QStringLiteral("　　下框显示的是左边被选文件夹里已有的排课文件，请选择其中的一个，用鼠标左键"
                               "单击，使它进入上框。"));
        }
    }

    if (shell::folderCommaWarning(folder))
        ShowInfo(shell::folderCommaWarningText(folder));

    // Puts back the proposed name that was cleared above, so that changing folders while saving
    // under another name does not lose it.
    if (mode == u"另存")
        setName(mSaveAsName);
}

// ---- File1 -----------------------------------------------------------------------------------------------

void FrmXjdkwj::File1_Click()
{
    // In the new-file modes the list is there only to show which names are taken; a click must not
    // replace the name being typed.
    if (isNew() || File1->ListIndex() < 0)
        return;
    const QString name = File1->List(File1->ListIndex()).chopped(4);
    // The name goes in before the buttons are judged: TxtWjm_Change switches buttons 2 and 3 on,
    // and the checks below switch them off again where the class data or timetable file is
    // missing. In the other order they would end up on.
    setName(name);
    const QString base = shell::joinPath(File1->path(), name);
    const QString& mode = gOperationMode;
    if (mode == u"打开") {
        if (!QFile::exists(base + shell::kClassDataSuffix))
            setButtonOn(2, false);
        if (!QFile::exists(base + shell::kTimetableSuffix))
            setButtonOn(3, false);
    }
    // A merge still needs the choice between days and periods, so only the frame appears;
    // OptHbxm_Click switches button 1 on.
    if (mode == u"合并正课补课课表")
        FraHbxm->show();
    else if (mode == u"比较课表")
        setButtonOn(1, true);

    if (QFile::exists(base + shell::kTeacherNamesSuffix)) {
        // Even with a teacher-names file present, button 4 stays off while gUpgradeInProgress is
        // 1.
        setButtonOn(4, gUpgradeInProgress != 1);
        Ancdyx();
    } else {
        setButtonOn(4, false);
        if (FrmPkb* main = platform::Forms::find<FrmPkb>()) {
            main->setEntryOn(main->Toolbar1Button(12), true);
            main->setEntryOn(main->MnuXmsz, true);
            main->setEntryOn(main->MnuSz->menuAction(), true);
        }
    }
}

// Takes the file as a single click does, then closes the dialog on it if choiceProblem finds
// nothing to object to. The click must run first, because the check reads the name from the name
// box.
void FrmXjdkwj::File1_DblClick()
{
    File1_Click();
    if (isNew() || gNamesSourceMode != 0)
        return;
    if (const QString problem
        = shell::choiceProblem({ gOperationMode, DirMl->path(), TxtWjm->text(), {}, false });
        !problem.isEmpty()) {
        ShowInfo(problem);
        return;
    }
    unloadDialog();
}

// ---- TxtWjm ----------------------------------------------------------------------------------------------

void FrmXjdkwj::TxtWjm_Change()
{
    const QString& mode = gOperationMode;
    if (mode == u"合并正课补课课表") {
        FraHbxm->show();
    } else if (mode == u"导入" || mode == u"升级") {
        // Import and upgrade can only go on by button 1, whatever the name is.
        setButtonOn(1, true);
        setButtonOn(2, false);
        setButtonOn(3, false);
    } else if (mode == u"比较课表") {
    } else {
        setButtonOn(1, true);
        setButtonOn(5, true);
        if (!isNew()) {
            setButtonOn(2, true);
            setButtonOn(3, true);
        }
    }
    const QString text = TxtWjm->text();
    if (text.endsWith(QLatin1String(".dat"))) {
        ShowInfo(QStringLiteral(
            "用户输入的排课文件名不要含扩展名“.dat”，系统自动在用户输入的排课文件名后面加扩展名“."
            "dat”。"));
        // The text is replaced with signals blocked, so this handler does not run a second time
        // for the shortened name: "abc.dat" becomes "abc".
        const QSignalBlocker quiet(TxtWjm);
        TxtWjm->setText(text.chopped(4));
    }
}

// Index 0 explains merging by days, any other index merging by periods. This click is what enables
// button 1 in the merge mode, so a merge cannot start before a choice is made.
void FrmXjdkwj::OptHbxm_Click(int index)
{
    if (gOperationMode != u"合并正课补课课表")
        return;
    setButtonOn(1, true);
    Label3->setText(index == 0
            ? QStringLiteral(
                "　　合并星期，需要合并的两张课表，其中一张为星期一至星期五的课表，另一张为星期六至星期日的双"
                "休日课表，二者的每天节数相同，有无补课也相同，如果有补课，正课范围也必需相同。")
            : QStringLiteral(
                "　　合并节次，需要合并的两张课表，其中一张为全周的白天课表，另一张为全周的晚上课表，二者的每"
                "周天数必需相同。"));
}

// ---- History ---------------------------------------------------------------------------------------------

void FrmXjdkwj::LstLsjl_DblClick()
{
    const QListWidgetItem* chosen = LstLsjl->currentItem();
    if (!chosen)
        return;
    const QString path = shell::historyEntryPath(chosen->text());
    if (path.isEmpty())
        return;
    // The cut lies just after the last slash, so the folder keeps it: "/data/a/x" has its last
    // slash at 7, the cut is 8, and the parts are "/data/a/" and "x".
    const qsizetype cut = path.lastIndexOf(QLatin1Char('/')) + 1;
    mLastFolder = path.left(cut);
    mLastFileName = path.mid(cut);
    if (QFileInfo(mLastFolder).isDir()) {
        Drive1->setDrive(mLastFolder);
        DirMl->setPath(mLastFolder);
    } else {
        ShowInfo(QStringLiteral("　　历史记录中被选的文件夹“") + mLastFolder
            + QStringLiteral("”已经不存在，请另选文件夹！"));
    }
    // Also reached when the folder is gone; Xsscpkwj then returns at its first check and the name
    // box is left alone.
    Xsscpkwj();
}

void FrmXjdkwj::CmdSclsjl_Click()
{
    LstLsjl->hide();
    // Running from the end keeps the remaining indexes valid while rows are removed. takeItem
    // hands the row over to the caller, hence the delete.
    for (int i = LstLsjl->count() - 1; i >= 0; --i)
        if (LstLsjl->item(i)->isSelected())
            delete LstLsjl->takeItem(i);
    QStringList oldestFirst;
    // The list shows the newest entry on top while rewriteHistory takes the oldest first, so the
    // rows are read from the bottom up.
    for (int i = LstLsjl->count() - 1; i >= 0; --i)
        oldestFirst << shell::historyEntryLine(LstLsjl->item(i)->text());
    const QString error = shell::rewriteHistory(oldestFirst);
    LstLsjl->show();
    if (!error.isEmpty())
        ShowError(QStringLiteral("　　不能写入历史记录文件“") + shell::historyFilePath()
            + QStringLiteral("”：") + error);
}

void FrmXjdkwj::CmdQklsjl_Click()
{
    if (!AskYesNo(
            QStringLiteral("　　本功能不是删除排课文件，只是删除操作记录文件，清空操作记录框。需要删除“")
            + shell::historyFilePath() + QStringLiteral("”吗？清空后不可恢复！")))
        return;
    shell::deleteHistoryFile();
    LstLsjl->clear();
}

void FrmXjdkwj::ChkBjl_Click()
{
    gHistorySkipRepeat = ChkBjl->isChecked() ? 1 : 0;
}
