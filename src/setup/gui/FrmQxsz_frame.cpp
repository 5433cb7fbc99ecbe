// The conditions window's frame commands: save, closing, the previous and next steps, the main menu and
// leaving the program, the class-data restore, questions and answers, help, the interface levels, the
// print commands and the toolbar.
#include "setup/gui/FrmQxsz.h"

#include "core/Backups.h"
#include "core/ConditionsWriter.h"
#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/ModelShape.h"
#include "core/PartialReads.h"
#include "output/state/PrintWindowLink.h"
#include "platform/TextFile.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/gui/CommonDialogs.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsClasses.h"
#include "setup/ConditionsDefaults.h"
#include "setup/ConditionsFrame.h"
#include "setup/ConditionsRooms.h"
#include "setup/ConditionsUnified.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/FrmQxszBlocks.h"
#include "setup/gui/FrmQxszCourses.h"
#include "setup/gui/FrmQxszRooms.h"
#include "setup/gui/FrmQxszRules.h"
#include "setup/gui/FrmQxszSchool.h"
#include "setup/gui/FrmQxszTeachers.h"
#include "shell/gui/FrmPkb.h"
#include "windows/InterfaceLevel.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/Manual.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>

using namespace Module1;
using setup::conditionsWindowState;

namespace {

const QString kWindowNameFrame = QStringLiteral("全校条件模块");

} // namespace

// ---- Lists into the model ---------------------------------------------------------------------------------

// ---- Save and closing -------------------------------------------------------------------------------------

bool FrmQxsz::MnuBc_Click(bool explicitSave)
{
    setup::ConditionsWindowState& st = conditionsWindowState();
    // Bell times and room names typed on page ④ are part of the conditions whether or not "确定作息时间" was
    // pressed or the cell left.
    mRooms->takeEditedBells();
    mRooms->takeEditedRoomCell();
    // Saves that come with a page switch or a confirmation stay quiet without the right to save; an
    // explicit save says why nothing was written.
    if (gUsagePasswordState != 2 && !explicitSave)
        return false;
    // After a partial read the quiet saves write nothing; the explicit one asks before it writes.
    if (!explicitSave && !MaySaveSchoolFile(SchoolFile::Conditions, SaveRequest::Unasked))
        return false;
    if (gTotalClassCount == 0) {
        ShowError(QStringLiteral(
            "　　未输入各年级的班级数或未输入班级名和班主任或未按确定按钮，不能保存全校排课条件！"));
        return false;
    }
    if (st.mClassesUnconfirmed == 1) {
        ShowError(QStringLiteral("班级或班主任有了变动但未按确定按钮，不能保存全校排课条件！"));
        return false;
    }
    mCourses->Qxkcqd();
    mRules->mirrorRuleLists();
    // After unified lessons changed, the timetable file is rewritten with the conditions file.
    if (!setup::saveConditionsAndTimetable())
        return false;
    mDirty = false;
    // An open scheduling window follows the conditions saved.
    if (const auto& saved = setup::conditionsWindowLinks().conditionsSaved)
        saved();
    return true;
}

void FrmQxsz::closeEvent(QCloseEvent* event)
{
    if (!mClosing && !mLoadFailed) {
        mClosing = true;
        windows::runHandler(kWindowNameFrame, [this] { Form_Unload(); });
    }
    event->accept();
}

void FrmQxsz::Form_Unload()
{
    setup::ConditionsWindowState& st = conditionsWindowState();
    // An exchange state without an accepted pair ends with the window: no later window takes it up.
    if (gClassSwapMode == 1 && st.mSwapListsExchanged == 0) {
        gClassSwapMode = 0;
        for (int i = 0; i < 2; ++i) {
            gClassSwapGrades[i] = 0;
            gClassSwapClasses[i] = 0;
            st.mSwapRows[i] = 0;
        }
    }
    if (gOperationMode != QStringLiteral("升级")) {
        const QString warning = setup::avoidPeriodWarning();
        if (!warning.isEmpty())
            ShowInfo(warning);
    }
    if (st.mCourseGridEdited == 1)
        mCourses->Qxkcqd();
    if (!mDiscarded) {
        if (gUsagePasswordState == 2) {
            // Closing is no save the user chose: after a partial read it writes nothing.
            if (MaySaveSchoolFile(SchoolFile::Conditions, SaveRequest::Unasked)) {
                if (st.mConditionsEdited == 1)
                    BackupDataFile(gConditionsPath, QStringLiteral("关闭“全校条件”模块前自动"));
                MnuBc_Click(true);
            }
        } else {
            ShowInfo(QStringLiteral("因为您没有正确输入使用密码，所以不能保存数据。"));
        }
    }
    gConditionsLoaded = gTotalClassCount != 0 ? 1 : 0;
    ShapeModelToCounts();
    mBlocks->Scjybkhd();
    platform::Forms::unload<FrmXd>();
    if (FrmPkb* main = platform::Forms::find<FrmPkb>()) {
        // Conditions with classes open the class data, as when they are read from their file.
        if (gConditionsLoaded == 1)
            main->setEntryOn(main->MnuBjsz, true);
        main->refreshEntries();
    }
}

bool FrmQxsz::hasUnsavedChanges() const
{
    return !mDiscarded && (mDirty || conditionsWindowState().mCourseGridEdited == 1);
}

bool FrmQxsz::saveUnsavedChanges()
{
    return MnuBc_Click(true);
}

void FrmQxsz::discardUnsavedChanges()
{
    mDiscarded = true;
    mDirty = false;
}

// ---- Steps and leaving ------------------------------------------------------------------------------------

void FrmQxsz::MnuXb_Click()
{
    setup::ConditionsWindowState& st = conditionsWindowState();
    // The other windows finish an exchange only for an accepted pair; a state left without one is left
    // here, so that they never exchange a class with a class not picked.
    if (gClassSwapMode == 1 && st.mSwapListsExchanged == 0)
        mSchool->Cxjhbh();
    if (gClassSwapMode != 1) {
        if (!QFile::exists(gClassDataPath)) {
            if (!AskYesNo(QStringLiteral(
                    "　　本模块共有7页（①学校和班级；②课程及指定位置尽量不排；③课程特殊要求；④专用教室和作息"
                    "时间；"
                    "⑤教师特殊要求；⑥教师指定位置不排；⑦统一课），如果还有内容需要输入，现在不要进入“下步”，"
                    "以免以后再回过头来输入本模块内容时出现困难。现在进入“下步”吗？")))
                return;
        }
        if (gTotalClassCount == 0) {
            gConditionsLoaded = 0;
            ShowError(QStringLiteral("请输入各年级的班数，再按年级框的“确定”按钮！"));
            return;
        }
        if (st.mClassesUnconfirmed == 1) {
            gConditionsLoaded = 0;
            ShowError(
                QStringLiteral("　　全校条件未完成编辑，可能是未按“班级”框的“确定”按钮，不可编辑班级数据！"));
            return;
        }
        if (QFile::exists(gClassDataPath) && gDeletedTeacherCode > 0)
            BackupDataFile(
                gClassDataPath, QStringLiteral("删除教师") + gDeletedTeacherName + QStringLiteral("前自动"));
        // The next windows work on the school in memory, not read again from its file: it must be shaped
        // as the file would shape it.
        ShapeModelToCounts();
        gConditionsLoaded = 1;
    }
    const auto showNext = windows::mainMenuWindows().showClassDataWindow;
    if (platform::Forms::unloadWidget(this) && showNext)
        showNext();
}

void FrmQxsz::MnuSb_Click()
{
    const auto showPrevious = windows::mainMenuWindows().showTeacherNamesWindow;
    if (platform::Forms::unloadWidget(this) && showPrevious)
        showPrevious();
}

void FrmQxsz::MnuZcd_Click()
{
    platform::Forms::unloadWidget(this);
}

void FrmQxsz::MnuTc_Click()
{
    if (!platform::Forms::unloadWidget(this))
        return;
    if (FrmPkb* main = platform::Forms::find<FrmPkb>())
        main->MnuTc_Click();
    else
        windows::endProgramNow();
}

void FrmQxsz::MnuHybf_Click()
{
    // The restore replaces a data file: it needs the right to save.
    if (gUsagePasswordState != 2) {
        ShowInfo(QStringLiteral("因为您没有正确输入使用密码，所以不能保存数据。"));
        return;
    }
    ShowInfo(QStringLiteral("如果已知班级数据文件（_Bjsz.txt）已经损坏，现在可以打开它的备份文件。"));
    if (!AskYesNo(QStringLiteral("系统将用保存在硬盘里的备份班级数据文件内容替换现有的班级数据文件内容。\r\n"
                                 "注意：只能还原班级数据文件（_"
                                 "Bjsz），不能还原其他排课数据文件！\r\n确认要还原备份班级数据文件吗？")))
        return;
    ShowInfo(QStringLiteral(
        "　　请回忆哪一天的班级数据文件是正常的，在该日期文件夹上双击，再根据班级数据文件名中的日期时间选择需"
        "要还原"
        "的备份班级数据文件。注意：只能选择班级数据文件（_Bjsz.txt），不能选择其他排课数据文件！"));
    const QString failure = gVersionText
        + QStringLiteral("全校条件模块的MnuHybf_Click'还原班级数据的备份文件") + gErrorReportSuffix;
    const QString pattern = gFileBaseName + QStringLiteral("_Bjsz_*备份.txt");
    const QString source = platform::commonDialogs().openFile(QString(), gFileFolder,
        QStringLiteral("备份班级数据文件(") + pattern + QStringLiteral(")|") + pattern + QStringLiteral("|"),
        1);
    // A cancelled choice is the user's: nothing is restored and nothing reported.
    if (source.isEmpty())
        return;
    if (!AskYesNo(QStringLiteral("　　现有班级数据文件的内容将被硬盘里的备份班级数据文件“") + source
            + QStringLiteral("”的内容取代，确认要用被选的备份班级数据文件“") + source
            + QStringLiteral("”的内容取代现有班级数据文件内容吗？")))
        return;
    if (QFile::exists(gClassDataPath)) {
        const BackupResult backup = BackupDataFile(gClassDataPath, QStringLiteral("还原前"));
        if (!ConfirmAfterBackup(backup))
            return;
        if (backup)
            ShowInfo(QStringLiteral("　　为安全起见，把现有班级数据文件自动保存一个备份，文件名为“")
                + backup.backupPath + QStringLiteral("”"));
    }
    if (const platform::SaveResult r = platform::copyFileAtomically(source, gClassDataPath); !r) {
        ShowError(QStringLiteral("　　班级数据文件没有还原！") + r.errorText + failure);
        return;
    }
    ShowInfo(QStringLiteral("还原班级数据备份文件成功！可以按“下步”进入“班级排课数据”模块。"));
}

// ---- Help, questions and answers, interface levels -------------------------------------------------------

void FrmQxsz::MnuCjwtjd_Click()
{
    FrmXd& xd = platform::Forms::get<FrmXd>();
    xd.setWindowTitle(QStringLiteral("常见问题解答"));
    xd.LblTs->setText(setup::questionsAndAnswersText());
    const QRect g = frameGeometry();
    ShowWizard(
        windows::pixelsToTwips(g.left() + g.width()) - 900, windows::pixelsToTwips(g.top()), 6150, 9990);
    // Answers, not a tip: nothing to switch off; the text starts at the top.
    xd.ChkTsbxs->hide();
    xd.LblTs->move(xd.LblTs->x(), 0);
}

void FrmQxsz::MnuBz_Click()
{
    windows::showManualFor(this);
}

void FrmQxsz::applyLayout(bool advanced)
{
    setWindowTitle(caption(advanced));
    mSchool->applyLayout(advanced);
    mCourses->applyLayout(advanced);
    mRules->applyLayout(advanced);
    mRooms->applyLayout(advanced);
    mTeachers->applyLayout(advanced);
    mBlocks->applyLayout(advanced);
}

void FrmQxsz::Cjjm()
{
    mLevel.layOut(false);
}

void FrmQxsz::Gjjm()
{
    mLevel.layOut(true);
}

void FrmQxsz::MnuJm_Click()
{
    mLevel.toggle();
}

// ---- Print commands and the toolbar ----------------------------------------------------------------------

void FrmQxsz::showPrintRequest(int request)
{
    // The print-and-export window opens on the report and shows it at once; the mode word is given back
    // when it closes.
    output::runPrintRequest(request);
}

void FrmQxsz::MnuDyqxsz_Click()
{
    showPrintRequest(3);
}

void FrmQxsz::MnuDybzr_Click()
{
    showPrintRequest(4);
}

void FrmQxsz::MnuDytyk_Click()
{
    if (gUnifiedLessonCount <= 0) {
        ShowInfo(QStringLiteral("没有设置统一课！"));
        return;
    }
    showPrintRequest(10);
}

void FrmQxsz::Toolbar1_ButtonClick(const QString& key)
{
    if (key == QStringLiteral("保存"))
        MnuBc_Click(true);
    else if (key == QStringLiteral("上步"))
        MnuSb_Click();
    else if (key == QStringLiteral("下步"))
        MnuXb_Click();
    else if (key == QStringLiteral("主菜单"))
        MnuZcd_Click();
    else if (key == QStringLiteral("打印"))
        ShowInfo(QStringLiteral("请单击右边的下拉箭头。"));
    else if (key == QStringLiteral("帮助"))
        MnuBz_Click();
}

void FrmQxsz::Toolbar1_ButtonMenuClick(const QString& text)
{
    if (text == QStringLiteral("全校排课条件"))
        MnuDyqxsz_Click();
    else if (text == QStringLiteral("各班班主任"))
        MnuDybzr_Click();
    else if (text == QStringLiteral("统一课"))
        MnuDytyk_Click();
}
