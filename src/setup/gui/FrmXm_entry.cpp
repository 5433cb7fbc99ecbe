// The teacher list window: the five ways of entering names (typed, pasted, from a teacher-name file,
// from an exported worksheet, virtual names), the restore of a conditions backup, print and export.
#include "setup/gui/FrmXm.h"

#include "core/Backups.h"
#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/ModelShape.h"
#include "core/TeacherNamesFile.h"
#include "platform/Gbk.h"
#include "platform/TextFile.h"
#include "platform/VbString.h"
#include "platform/gui/CommonDialogs.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/Printer.h"
#include "platform/gui/TimetableGrid.h"
#include "windows/gui/PrintJob.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <cmath>

using namespace Module1;
using setup::teacherListState;

namespace {

// Selecting the typed entry puts this caption back into Label7, because the virtual-names way
// writes its own prompt for a head count into the same label.
const QString kTypedCaption = QStringLiteral(
    "  输入教师姓名   （２～６个汉字或字符），输入后回车，自动产生代码、１字简称、２字简称。");
const QString kNoRights
    = QStringLiteral("因用户自定的使用密码输入错误，没有保存文件的权限，不能保存教师姓名文件！");
// Shared by both imports and by a smaller virtual head count, since each of them could take away
// teachers that the written conditions refer to.
const QString kDeleteRefusal
    = QStringLiteral("　　因为已经编辑全校条件，所以不能删除教师！多余的教师不碍事。");
// 998 teachers are still accepted: the paste and the file import compare with "> 998", so the
// refusal starts at 999.
const QString kLimit = QStringLiteral("教师人数已有998人，不能再添加教师！");

// The leading number of a text, as a typed count is read; 0 when it does not start with one.
double leadingNumber(const QString& text)
{
    // Reads an optional sign and the run of digits and points after it, and converts just that
    // part: "12人" gives 12 and "-3x" gives -3. A lone sign, an empty text or "1.2.3" fails the
    // conversion and gives 0, which the callers treat as no usable number.
    const QString t = text.trimmed();
    qsizetype end = 0;
    if (end < t.size() && (t[end] == QLatin1Char('-') || t[end] == QLatin1Char('+')))
        ++end;
    while (end < t.size() && (t[end].isDigit() || t[end] == QLatin1Char('.')))
        ++end;
    bool ok = false;
    const double v = t.left(end).toDouble(&ok);
    return ok ? v : 0;
}

// The teacher table as it is, to put back when a read is refused.
struct TableSnapshot {
    // The initialisers read the globals at the moment the object is created, so a snapshot has to
    // be declared before the load that may overwrite them.
    decltype(gTeacherNames) names = gTeacherNames;
    int count = gTeacherCount;
    int bound = gTeacherArrayBound;
    int width = gTeacherNameWidth;
    void restore() const
    {
        // Puts back the table and its three sizes together, since they describe one another. The
        // grid is not touched: both callers restore before they have shown any of the refused
        // names.
        gTeacherNames = names;
        gTeacherCount = count;
        gTeacherArrayBound = bound;
        gTeacherNameWidth = width;
    }
};

} // namespace

// ---- Choosing a way -------------------------------------------------------------------------------------

void FrmXm::selectWay(int index)
{
    // Selecting from code runs the option's handler as a click does.
    if (OptSrfs[size_t(index)]->isChecked())
        OptSrfs_Click(index);
    else
        OptSrfs[size_t(index)]->setChecked(true);
}

// Sets up the window for one way of entry. Way 0 is the resting state: a way refused because of
// scheduling, a declined paste and a finished import return to it through selectWay(0), which runs
// this handler again. Ways 2 and 3 do their work inside this call, while ways 1 and 4 just prepare
// a box and leave the rest to TxtJs_Change and TxtRs_Enter.
void FrmXm::OptSrfs_Click(int index)
{
    // Finish an edit still open in the grid first, since the ways below may hide the grid or
    // replace its rows.
    EditorJs->commit();
    // Every way but the typed entry brings teachers in at once: none while the scheduling window is open.
    if (index > 0 && refuseNewTeachersWhileScheduling()) {
        // The nested call comes in with index 0, which skips both checks on index > 0, so it
        // cannot loop.
        selectWay(0);
        return;
    }
    // The two imports replace the list, while paste and virtual names extend it, and the question
    // has to say which. With 40 teachers, way 1 asks whether to add more and way 2 whether the 40
    // may be replaced. An empty list is not asked about.
    const bool replaces = index == 2 || index == 3;
    if (index > 0 && gTeacherCount > 0) {
        if (!AskYesNo(replaces ? QStringLiteral("已经有") + NumberText(gTeacherCount)
                        + QStringLiteral("人，导入的教师姓名将取代现有的全部教师姓名，您还要导入吗？")
                               : QStringLiteral("已经有") + NumberText(gTeacherCount)
                        + QStringLiteral("人，您还要再增加教师吗？")))
            return;
    }
    switch (index) {
    case 0: {
        TxtJs->hide();
        MSFGJs->show();
        Label3->show();
        TxtRs->show();
        Label7->show();
        TxtRm->show();
        setBackColor(TxtRs, 0xFFFF80);
        // Here the count is a result of the list and not an input, so the box is locked. Way 4
        // unlocks the same box to read a head count from it.
        TxtRs->setReadOnly(true);
        TxtRm->setFocus();
        // With the flag left at 1, the next MnuTj_Click would fill in virtual names instead of
        // adding the name typed in TxtRm.
        teacherListState().mVirtualNamesPending = 0;
        Label7->setText(kTypedCaption);
        // Swapping and sorting need at least two teachers, so with none or one their controls go
        // away.
        if (gTeacherCount < 2) {
            MnuJh->setEnabled(false);
            Toolbar2Button(5)->setEnabled(false);
            Label1->hide();
            FraJspx->hide();
        } else {
            // At level 0 the swap command and its label are left as they are. The sort box below
            // comes back at either level.
            if (gInterfaceLevel != 0) {
                MnuJh->setEnabled(true);
                Toolbar2Button(5)->setEnabled(true);
                Label1->show();
            }
            FraJspx->show();
        }
        // Back from a way that greyed the file commands (a paste declined): a list of teachers can be
        // saved, exported and printed again.
        if (gTeacherCount > 0)
            enableFileCommands(true);
        // Comes after the file commands have been enabled, because the button copies the state of
        // MnuXb. Without a teacher it stays off whatever that state is.
        if (QAction* next = Toolbar1Button(QStringLiteral("下步")))
            next->setEnabled(gTeacherCount > 0 && MnuXb->isEnabled());
        break;
    }
    case 1: {
        Yckj();
        Label3->hide();
        TxtRs->hide();
        MSFGJs->hide();
        // Each paste starts in an empty box: nothing an earlier paste left there is imported with it.
        {
            // Keeps the clearing from raising the box's change signal, which would be taken for
            // user input.
            const QSignalBlocker quiet(TxtJs);
            TxtJs->clear();
        }
        TxtJs->show();
        TxtJs->setFocus();
        // The bound is cut back to the teachers really present. The table still keeps column 1
        // when the list is empty: a count of 0 gives columns 0 to 1, and a count of 40 gives 0 to
        // 40.
        gTeacherArrayBound = gTeacherCount;
        gTeacherNames.redimPreserve({ { 0, 3 }, { 0, std::max(gTeacherCount, 1) } });
        TxtRs->setText(NumberText(gTeacherCount));
        // Answering yes does nothing more here: the box is open and the import starts when its
        // text changes. Answering no goes to way 0, which hides the box and shows the grid again.
        if (!AskYesNo(QStringLiteral(
                "　　请在其他软件（例如：Excel，文字处理软件，文本文件等）中选中全校教师姓名（必须每行一名教"
                "师，不含代码、"
                "简称），单击右键，选择“复制”，然后在本窗口右边淡绿色框单击鼠标右键，选择“粘贴”。系统自动"
                "产生代码、1字简称、2字简称。如果原来表格里已有教师姓名，新的姓名将添加在原有姓名后面。使用本"
                "方式输入教师吗？")))
            selectWay(0);
        break;
    }
    case 2:
        // After a false result the paste way is already selected, and going to way 0 would close
        // its box again.
        if (importFromFile())
            selectWay(0);
        break;
    case 3:
        // The result is not needed: whether the sheet was read, declined or refused, the typed
        // entry comes back.
        importFromSheet();
        selectWay(0);
        break;
    default: {
        TxtJs->hide();
        // Must run before Label7 is given its prompt and shown, because Yckj hides that label
        // together with the name box.
        Yckj();
        MSFGJs->show();
        Label3->show();
        TxtRs->show();
        Label7->setText(QStringLiteral("用虚拟教师姓名。请输入全校教师人数，输入后回车。"));
        Label7->show();
        setBackColor(TxtRs, 0xC0FFC0);
        TxtRs->setReadOnly(false);
        // A shown 0 is removed so that the number is typed into an empty box. An existing count
        // such as 40 stays as a starting value.
        if (TxtRs->text() == QStringLiteral("0"))
            TxtRs->clear();
        TxtRs->setFocus();
        Crscjz();
        // Tells MnuTj_Click to fill nameless rows. TxtRs_Enter calls it once the head count has
        // been read and the rows exist.
        teacherListState().mVirtualNamesPending = 1;
        break;
    }
    }
}

void FrmXm::TxtRm_Change()
{
    // The add command exists twice, as a menu entry and as a toolbar button, and both follow
    // whether the name box holds text.
    const bool text = !TxtRm->text().isEmpty();
    MnuTj->setEnabled(text);
    Toolbar2Button(1)->setEnabled(text);
    // CmdJcxgxtxmjc_Click goes on to the abbreviations just when this value is 0, so a result from
    // before the change must not stay.
    teacherListState().mCheckResult = 0;
}

// Brings the list view back around an import and after a paste. It works in steps by the count:
// with none the basic controls, from one teacher sorting and the file commands, from two also
// delete, move down and swap. It switches nothing off, so commands disabled earlier for a short
// list stay as they were. The imports call it before the file dialog with the old list and again
// with the new one.
void FrmXm::showListControls()
{
    MSFGJs->show();
    Label7->show();
    TxtRm->show();
    Label3->show();
    TxtRs->show();
    if (gTeacherCount > 0) {
        FraJspx->show();
        enableFileCommands(true);
    }
    if (gTeacherCount > 1) {
        for (QAction* a : { MnuSc, MnuXy, Toolbar2Button(2), Toolbar2Button(4) })
            a->setEnabled(true);
        if (gInterfaceLevel != 0) {
            MnuJh->setEnabled(true);
            Toolbar2Button(5)->setEnabled(true);
            Label1->show();
        }
    }
    TxtRs->setText(NumberText(gTeacherCount));
    // An empty list has no row 1 to select, as row 0 is the heading.
    if (gTeacherCount > 0) {
        MSFGJs->setRow(1);
        MSFGJs->setCol(1);
    }
}

// ---- Paste ----------------------------------------------------------------------------------------------

void FrmXm::TxtJs_Change()
{
    // The flag works once: code that clears the box sets it to false, and the change this raises
    // is swallowed here and the flag set again. Set it to false just before a change that really
    // happens, or the user's next paste would be the one that is ignored.
    if (!gUserEventsEnabled) {
        gUserEventsEnabled = true;
        return;
    }
    if (TxtJs->toPlainText().isEmpty())
        return;
    // Choosing the way already checked this, but the scheduling window may have been opened
    // between that choice and the paste.
    if (refuseNewTeachersWhileScheduling()) {
        {
            const QSignalBlocker quiet(TxtJs);
            TxtJs->clear();
        }
        selectWay(0);
        return;
    }
    if (!AskYesNo(QStringLiteral("　　您确认绿色框中放的是全校教师姓名而且每行一名教师（不含代码、简称）而且"
                                 "教师的姓名2~6个字而且没有相"
                                 "同的姓名吗？"))) {
        // Yes empties the box for a new paste. No keeps the lines for correction, and the next
        // change in the box starts again with the first question.
        if (AskYesNo(QStringLiteral(
                "　　按“是”，绿色框的内容将被清除。请重新把其他软件上的全校教师姓名复制到剪贴板上，然后粘贴到"
                "绿色框"
                "中。按“否”，绿色框的内容不被清除，请在框内修改教师姓名，使所有姓名都符合要求。"))) {
            // The box holds text at this point, so clearing it raises the change that uses up the
            // flag.
            gUserEventsEnabled = false;
            TxtJs->clear();
        }
        return;
    }
    // Saving rights first: without them nothing is read and nothing is written.
    if (gUsagePasswordState != 2) {
        ShowInfo(kNoRights);
        return;
    }
    // The names-only form, in memory: the header, the names of the list in code order, the pasted lines.
    QString pasted = TxtJs->toPlainText();
    // Unify the line ends, then drop one closing "#" and after it one closing line break. The
    // order matters: "A\nB\n#" becomes "A\nB\n" and then "A\nB", which splits into two names
    // without an empty third.
    pasted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (pasted.endsWith(QLatin1Char('#')))
        pasted.chop(1);
    if (pasted.endsWith(QLatin1Char('\n')))
        pasted.chop(1);
    setup::TeacherRows rows = gridRows();
    // The grid may still be sorted by a name or abbreviation column. The lines built below carry
    // names without codes, so their order is all that is left to tell who has which code.
    setup::SortByCode(rows);
    QStringList lines { TeacherNamesFileLines().value(0) };
    for (const setup::TeacherRow& r : rows)
        lines << r.name;
    const QStringList names = pasted.split(QLatin1Char('\n'));
    int added = 0;
    for (const QString& n : names) {
        // A blank line or a lone "#" ends the counting and the character check: the lines A, B,
        // blank give a count of 2.
        if (n.trimmed().isEmpty() || n.trimmed() == QStringLiteral("#"))
            break;
        ++added;
        // A character the teacher-name file cannot hold would be saved as "?": nothing is taken.
        if (const QString refusal = platform::gbk::refusalOfText(
                QStringLiteral("粘贴的第") + NumberText(added) + QStringLiteral("行的教师姓名"), n.trimmed());
            !refusal.isEmpty()) {
            ShowError(QStringLiteral("　　") + refusal + QStringLiteral("请在绿色框内修改后再粘贴。"));
            return;
        }
    }
    // Counts the present teachers too, before the table is touched: 990 and 8 make 998 and pass,
    // 990 and 9 are refused.
    if (int(rows.size()) + added > 998) {
        ShowError(kLimit);
        return;
    }
    lines << names << QStringLiteral("#");
    const TableSnapshot before;
    gNamesSourceMode = 0;
    // Set for this one call and reset before the result is examined, so no way out of the handler
    // leaves it set.
    gNamesJustPasted = 1;
    const TeacherNamesLoadResult result = LoadTeacherNamesFromLines(lines, gTeacherNamesPath, surnameMode());
    gNamesJustPasted = 0;
    // The pasted text stays in the box, so the user can correct it and try again.
    if (result.status != TeacherNamesLoadStatus::Loaded) {
        before.restore();
        return;
    }
    gTeacherNames.redimPreserve({ { 0, 3 }, { 0, std::max(gTeacherArrayBound, 1) } });
    if (gTeacherCount > 0) {
        // The passes for the 1-character and then the 2-character abbreviations work on a list of
        // rows, and the grid is filled once, after both.
        setup::TeacherRows fresh = setup::RowsFromTable();
        setup::Xgxmjc(1, surnameMode(), fresh);
        setup::Xgxmjc(2, surnameMode(), fresh);
        showRows(fresh);
        {
            const QSignalBlocker quiet(TxtJs);
            TxtJs->clear();
        }
        TxtJs->hide();
        TxtRm->setFocus();
    } else {
        ShowInfo(QStringLiteral("没有教师！"));
    }
    showListControls();
    // Marked before the save below is tried, so that a list which is not saved here still counts
    // as changed.
    mDirty = true;
    ShowInfo(QStringLiteral(
        "　　已完成全校教师姓名的复制，您可以在此基础上做添加、修改、删除、上移、下移、交换等编辑工作。粘贴的"
        "教师姓名和自动产生的1字简称、2字简称可能有相同的，可以按“自动检查逐人修改相同的教师姓名和简称”"
        "按钮进行检查修改。"));
    // The paste's own save showed any refusal already; the list is saved again only after a good one.
    if (result.rewriteAttempted && result.rewrite.ok())
        MnuBc_Click();
    selectWay(0);
}

// ---- Imports --------------------------------------------------------------------------------------------

bool FrmXm::importFromFile()
{
    if (!AskYesNo(QStringLiteral(
            "　　请检查准备导入的教师姓名文件的格式是否正确。正确的格式是：每行一个教师，每行的内容是：教师姓"
            "名,1字简"
            "称,2字简称。注意：“,”是半角逗号，不能用全角。导入的教师姓名将取代现有的全部教师姓名。如果该文件"
            "的格式是每行只有一个教师姓名，没有1字简称和2字简称，那就不能使用本方式，而应该使用另一方式：“从"
            "剪"
            "贴板粘贴姓名”<每行一个姓名，不含代码、简称>，使用本方式输入教师吗？")))
        return true;
    // Replacing the list could give a code to another teacher, and written conditions refer to
    // teachers by code. The check comes before the file dialog, so nothing is chosen in vain.
    if (conditionsExist()) {
        ShowInfo(kDeleteRefusal);
        return true;
    }
    TxtJs->hide();
    showListControls();
    const QString path = platform::commonDialogs().openFile(
        QString(), gFileFolder, QStringLiteral("文本文件(*.txt)|*.txt|"), 1);
    if (path.isEmpty())
        return true;
    const TableSnapshot before;
    // LoadTeacherNames is given no path, so the chosen file and the kind of source reach it
    // through these globals. The mode goes back to 0 straight after the call, before any of the
    // returns below.
    gImportNamesPath = path;
    gNamesSourceMode = 2;
    const TeacherNamesLoadResult r = LoadTeacherNames(surnameMode());
    gNamesSourceMode = 0;
    if (r.status == TeacherNamesLoadStatus::VersionTooOld) {
        ShowError(
            QStringLiteral("　　不能用本方式从16."
                           "20以前的版本的教师姓名文件导入教师姓名！应该改用第二种方式“从剪贴板粘贴姓名<每"
                           "行一个姓名，不含代码、简称>”"));
        selectWay(1);
        return false;
    }
    // A file with 999 names is found too long after it has been read, so the former table has to
    // be put back. Just this case is reported here.
    if (r.status == TeacherNamesLoadStatus::Missing || gTeacherCount > 998) {
        if (gTeacherCount > 998)
            ShowError(kLimit);
        before.restore();
        return true;
    }
    setup::TeacherRows rows = setup::RowsFromTable();
    // The first teacher's 1-character abbreviation decides for the whole file. When it is empty,
    // abbreviations are made and then made distinct; when it is filled, those from the file are
    // shown as they are. The rows are read again because MakeTeacherAbbreviations works on the
    // table and not on this list.
    if (gTeacherCount > 0 && gTeacherNames(1, 1).isEmpty()) {
        MakeTeacherAbbreviations(surnameMode());
        rows = setup::RowsFromTable();
        setup::Xgxmjc(1, surnameMode(), rows);
        setup::Xgxmjc(2, surnameMode(), rows);
    }
    showRows(rows);
    showListControls();
    teacherListState().mCheckResult = 0;
    mDirty = true;
    return true;
}

// Reads the sheet into a local list first and fills the table after a good read, so a cancelled or
// failed import leaves the names alone without a snapshot. The return value tells whether names
// were taken.
bool FrmXm::importFromSheet()
{
    if (!AskYesNo(QStringLiteral("　　将要打开的Excel表格必须满足以下要求：") + QStringLiteral("\r\n")
            + QStringLiteral("1、格式和按左上角的“导出”按钮导出的Excel表格完全相同；")
            + QStringLiteral("\r\n")
            + QStringLiteral("2、每个教师名（不含代码）的字数不大于6，1字简称的字数为1，2字简称的字数为2。")
            + QStringLiteral("\r\n") + QStringLiteral("3、导入的教师姓名将取代现有的全部教师姓名。")
            + QStringLiteral("\r\n") + QStringLiteral("　　能满足以上要求吗？")))
        return false;
    if (conditionsExist()) {
        ShowInfo(kDeleteRefusal);
        return false;
    }
    TxtJs->hide();
    showListControls();
    const QString path = platform::commonDialogs().openFile(
        QString(), gFileFolder, QStringLiteral("Excel文件(*.xls；*.xlsx)|*.xls;*.xlsx|"), 1);
    // The order of the two tests keeps a cancelled dialog from trying to open a workbook.
    if (path.isEmpty() || !OpenExcelWorkbook(path))
        return false;
    setup::TeacherRows rows;
    if (!setup::ReadTeacherSheet(rows))
        return false;
    gTeacherArrayBound = int(rows.size());
    setup::TableFromRows(rows);
    // The width can grow here but not shrink: at 3, a name of 4 characters makes it 4, while a
    // sheet of shorter names leaves it at 3.
    for (const setup::TeacherRow& r : rows)
        gTeacherNameWidth = std::max(gTeacherNameWidth, int(r.name.size()));
    showRows(rows);
    showListControls();
    mDirty = true;
    return true;
}

// ---- Virtual names --------------------------------------------------------------------------------------

void FrmXm::TxtRs_Enter()
{
    // Enter in the count box has a meaning in the virtual-names way alone, where the box is
    // writable.
    if (!OptSrfs[4]->isChecked() || refuseNewTeachersWhileScheduling())
        return;
    const double value = leadingNumber(TxtRs->text());
    if (value > 0 && value <= 998) {
        setup::TeacherListState& s = teacherListState();
        s.mVirtualNamesPending = 1;
        // The range was tested on the number as typed, then it is rounded: 30.6 gives 31, and 0.3
        // would round to 0 but is raised to 1.
        const int n = std::max(1, int(std::lround(value)));
        // A smaller number drops the teachers beyond it, which the written conditions still name by code.
        if (n < gTeacherCount && conditionsExist()) {
            ShowInfo(kDeleteRefusal);
            TxtRs->setText(NumberText(gTeacherCount));
            TxtRs->setFocus();
            return;
        }
        // The list is cut or filled up with nameless rows. With 50 teachers and 60 entered, rows
        // 51 to 60 are empty, and addVirtualNames finds them by their missing names.
        setup::TeacherRows rows = gridRows();
        rows.resize(size_t(n));
        // Count, bound and table must agree before ShapeModelToCounts and showRows use them.
        gTeacherCount = n;
        gTeacherArrayBound = n;
        gTeacherNames.redimPreserve({ { 0, 3 }, { 0, n } });
        ShapeModelToCounts();
        showRows(rows);
        Label7->setText(QStringLiteral("  输入教师姓名     （２～６字） 自动产生代码、１字简称、２字简称"));
        TxtRm->show();
        // With the flag at 1 this goes to addVirtualNames and needs no text in the name box.
        MnuTj_Click();
        // Replaces what was typed by the real count, so that "30人" becomes 30.
        TxtRs->setText(NumberText(gTeacherCount));
        return;
    }
    // A negative number or a text without a leading number gets the message for 0 as well.
    ShowError(value > 998 ? QStringLiteral("教师人数不能大于998！") : QStringLiteral("教师人数不能等于0！"));
    TxtRs->clear();
    TxtRs->setFocus();
}

// ---- Restore, print, export -----------------------------------------------------------------------------

void FrmXm::MnuHybf_Click()
{
    // The restore replaces a data file: it needs the right to save.
    if (gUsagePasswordState != 2) {
        ShowInfo(QStringLiteral("因用户自定的使用密码输入错误，没有保存文件的权限，不能还原全校条件文件！"));
        return;
    }
    ShowInfo(QStringLiteral("如果已知全校条件文件（_Qxsz.txt）已经损坏，现在可以打开它的备份文件。"));
    if (!AskYesNo(QStringLiteral("系统将用保存在硬盘里的备份全校条件文件内容替换现有的全校条件文件内容。")
            + QStringLiteral("\r\n")
            + QStringLiteral("注意：只能还原全校条件文件（_Qxsz），不能还原其他排课数据文件！")
            + QStringLiteral("\r\n") + QStringLiteral("确认要还原备份全校条件文件吗？")))
        return;
    ShowInfo(QStringLiteral(
        "　　请回忆哪一天的全校条件文件是正常的，在该日期文件夹上双击，再根据全校条件文件名中的日期时间选择需"
        "要还"
        "原的备份全校条件文件。注意：只能选择全校条件文件（_Qxsz.txt），不能选择其他排课数据文件！"));
    // Limits the dialog to dated copies of this school's conditions file, so that a copy of
    // another data file is not offered by the filter.
    const QString pattern = gFileBaseName + QStringLiteral("_Qxsz_*备份.txt");
    const QString source = platform::commonDialogs().openFile(QString(), gFileFolder,
        QStringLiteral("备份全校条件文件(") + pattern + QStringLiteral(")|") + pattern + QStringLiteral("|"),
        1);
    const QString failure = gVersionEditionText
        + QStringLiteral("教师姓名模块的MnuHybf_Click'还原全校条件的备份文件") + gErrorReportSuffix;
    // A cancelled choice is the user's: nothing is restored and nothing reported.
    if (source.isEmpty())
        return;
    if (!AskYesNo(QStringLiteral("　　现有全校条件文件的内容将被硬盘里的备份全校条件文件“") + source
            + QStringLiteral("”的内容取代，确认要用被选的备份全校条件文件“") + source
            + QStringLiteral("”的内容取代现有全校条件文件内容吗？")))
        return;
    // Without an existing file there is nothing to keep. Otherwise the user can still stop after
    // the backup attempt, and the name of the copy is shown just when one was made.
    if (QFile::exists(gConditionsPath)) {
        const BackupResult backup = BackupDataFile(gConditionsPath, QStringLiteral("还原前"));
        if (!ConfirmAfterBackup(backup))
            return;
        if (backup)
            ShowInfo(QStringLiteral("　　为安全起见，把现有全校条件文件自动保存一个备份，文件名为“")
                + backup.backupPath + QStringLiteral("”"));
    }
    // Replaces the file on disk and loads nothing into memory here. A failed copy is reported with
    // its reason and the place in the program.
    if (const platform::SaveResult r = platform::copyFileAtomically(source, gConditionsPath); !r) {
        ShowError(QStringLiteral("　　全校条件文件没有还原！") + r.errorText + failure);
        return;
    }
    ShowInfo(QStringLiteral("还原全校条件备份文件成功！可以按“下步”进入“全校排课条件”模块。"));
}

void FrmXm::MnuDy_Click()
{
    EditorJs->commit();
    if (!AskYesNo(QStringLiteral("　　请准备好打印机。打印吗？")))
        return;
    // A cancelled or empty input gives 0, and so does 0.4 after rounding. Nothing is printed then.
    const double perLine
        = leadingNumber(InputBox(QStringLiteral("每行打印几个教师姓名（含1字简称、2字简称）？")));
    const int n = int(std::lround(perLine));
    if (n <= 0)
        return;
    windows::printJob(
        gVersionEditionText + QStringLiteral("教师姓名模块的MnuDy_Click'单击打印菜单") + gErrorReportSuffix,
        [this, n](platform::Printer& printer) {
            printer.setFont(QStringLiteral("宋体"), 10);
            // The lines are made from the grid, so the printout follows the view on the screen,
            // including its sort order.
            for (const QString& line : setup::TeacherPrintLines(gridRows(), n))
                printer.print(line);
        });
}

void FrmXm::MnuDc_Click()
{
    // The sheet is written from the grid, so an edit still open in a cell has to be finished
    // first.
    EditorJs->commit();
    if (!StartExcel())
        return;
    // The rows are written before the workbook is shown, so the user gets to see the finished
    // table.
    setup::WriteTeacherSheet(gridRows());
    CompletionBeep();
    ShowExcelWorkbook(platform::TrimRight(gSchoolShortName) + QStringLiteral("全校教师表"));
}
