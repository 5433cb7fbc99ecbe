// Page ① of the conditions window: the class grid's clicks, its toolbar (delete a class, confirm the
// classes) and the class confirmation, which checks every row before it stores anything.
#include "setup/gui/FrmQxszSchool.h"

#include "core/Backups.h"
#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsClasses.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/FrmQxszPage.h"
#include "setup/gui/FrmQxszRules.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolBar>

using namespace Module1;

namespace {

// The colour values hold red in the lowest byte and blue in the highest, so 0x0000FF is the red of
// an exchange pick and not blue. A value written in the usual web order would come out with red
// and blue swapped.
constexpr int kGreen = 0x00FF00;
constexpr int kExchangeRed = 0x0000FF;

} // namespace

namespace setup {

// The toolbar's actions are addressed by position: 0 deletes, 2 confirms and 4 exports. The other
// methods of the page enable and disable buttons by the same positions, so an action added in
// between moves them all. What reaches ToolbarBjmbzr_ButtonClick is a key text, not the position.
void QxszSchoolPage::connectClassHandlers()
{
    const windows::Guard& guard = mHost.guard();
    guard.connect(MSFGBjmbzr, &platform::TimetableGrid::clicked, [this] { MSFGBjmbzr_Click(); });
    const auto buttons = ToolbarBjmbzr->actions();
    guard.connect(
        buttons[0], &QAction::triggered, [this] { ToolbarBjmbzr_ButtonClick(QStringLiteral("删除")); });
    guard.connect(
        buttons[2], &QAction::triggered, [this] { ToolbarBjmbzr_ButtonClick(QStringLiteral("确定")); });
    guard.connect(
        buttons[4], &QAction::triggered, [this] { ToolbarBjmbzr_ButtonClick(QStringLiteral("导出Excel")); });
    guard.connect(CmdJhbh, &QPushButton::clicked, [this] { CmdJhbh_Click(); });
    // The three boxes use clicked, which Qt emits for the user's click but not for setChecked, so
    // a box changed from code does not rewrite the class names.
    guard.connect(ChkBmjkh, &QCheckBox::clicked, [this] { decorateClassNames(0); });
    guard.connect(ChkBmjbz, &QCheckBox::clicked, [this] { decorateClassNames(1); });
    guard.connect(ChkBm1wg2w, &QCheckBox::clicked, [this] { decorateClassNames(2); });
}

// Rewrites the name column for one of the three boxes: 0 brackets, 1 the character 班, 2 two-digit
// numbers. The names are read into a list, changed there as a whole, and written back once the
// outcome is settled, so the grid never shows a half-changed column.
void QxszSchoolPage::decorateClassNames(int box)
{
    if (!gUserEventsEnabled)
        return;
    QCheckBox* check = box == 0 ? ChkBmjkh : box == 1 ? ChkBmjbz : ChkBm1wg2w;
    QStringList names;
    for (int r = 1; r <= gTotalClassCount && r < MSFGBjmbzr->rows(); ++r)
        names << MSFGBjmbzr->textMatrix(r, 2);
    const bool on = check->isChecked();
    DecoratedNames done = box == 0 ? bracketClassNames(names, on)
        : box == 1                 ? banClassNames(names, on)
                                   : twoDigitClassNames(names, on);
    if (done.noted) {
        if (box == 0)
            ShowInfo(QStringLiteral("班名超过2个字就不能加括号！请检查班名里是否有空格。"));
        else if (box == 1)
            ShowInfo(QStringLiteral("班名超过3个字就不能加“班”字！请检查班名里是否有空格。"));
        else
            ShowInfo(QStringLiteral("班名超过2字就不能由1位数改为2位数！请检查班名里是否有空格。"));
        // A noted problem undoes boxes 0 and 1 for the whole column. Box 2 keeps its tick and
        // whatever twoDigitClassNames returned.
        if (box != 2) {
            // The box lets go, and every name loses the decoration.
            {
                const QSignalBlocker quiet(check);
                check->setChecked(false);
            }
            // The undo starts from the names as read from the grid, not from the partly decorated
            // result, which is dropped here.
            done = box == 0 ? bracketClassNames(names, false) : banClassNames(names, false);
        }
    }
    // List entry 0 belongs to grid row 1, because row 0 is the heading.
    for (int r = 1; r <= done.names.size(); ++r)
        MSFGBjmbzr->setTextMatrix(r, 2, done.names[r - 1]);
    if (box == 2)
        MSFGBjmbzr->setRow(1);
}

// Copies grid rows 1 to last into ClassRow values in column order: code, grade, name, head
// teacher, students. Element i is grid row i + 1. The result is shorter than last when the grid
// ends earlier, and empty when last is 0, so callers compare with its size before indexing.
std::vector<ClassRow> QxszSchoolPage::classRows(int last) const
{
    std::vector<ClassRow> rows;
    for (int r = 1; r <= last && r < MSFGBjmbzr->rows(); ++r)
        rows.push_back({ MSFGBjmbzr->textMatrix(r, 0), MSFGBjmbzr->textMatrix(r, 1),
            MSFGBjmbzr->textMatrix(r, 2), MSFGBjmbzr->textMatrix(r, 3), MSFGBjmbzr->textMatrix(r, 4) });
    return rows;
}

// Takes the background off the five class columns in the rows below the heading. Both the green
// mark of a click and the red of an exchange pick go, so it must not run between the first and the
// second pick.
void QxszSchoolPage::Bjbgbbs()
{
    for (int r = 1; r < MSFGBjmbzr->rows(); ++r)
        for (int c = 0; c <= 4; ++c)
            MSFGBjmbzr->setCellBackColor(r, c, 0);
}

// In the exchange state a click is a pick and leaves before the colours are reset, which keeps the
// red rows visible. Otherwise the old mark goes and the current cell turns green.
void QxszSchoolPage::MSFGBjmbzr_Click()
{
    ToolbarBjmbzr->actions()[0]->setEnabled(true);
    if (gClassSwapMode == 1) {
        pickClassToExchange();
        return;
    }
    Bjbgbbs();
    MSFGBjmbzr->setCellBackColor(kGreen);
}

// ---- The class-number exchange ------------------------------------------------------------------------

void QxszSchoolPage::CmdJhbh_Click()
{
    // The button works as a switch: pressed again in the exchange state, it cancels through Cxjhbh
    // and asks nothing.
    if (gClassSwapMode == 1) {
        Cxjhbh();
        return;
    }
    // The scheduling window exchanges the two timetables when it opens in the exchange state; one that is
    // open already would keep them as they are and write them back unexchanged.
    if (setup::schedulingWindowLoaded()) {
        ShowInfo(QStringLiteral("　　“排课调课”窗体已经打开，不能交换班号！请先关闭“排课调课”窗体，再按"
                                "“交换班号”按钮。"));
        return;
    }
    const QString crlf = QStringLiteral("\r\n");
    if (!AskYesNo(QStringLiteral("　　本功能是交换同年级的2个班级的班号，这两个班级的班主任、统一课、排课数据"
                                 "、课表都不变。注意：一次只能交换一对（两个）班级的班号！如果需要交换多对，"
                                 "必须在完成交换，退出Kelvora后，重新运行，再交换另一对。")
            + crlf
            + QStringLiteral("　　按本按钮后在班级表格里选择第1个班级，再选择第2个班级，然后按提示操作。进入"
                             "交换班号状态后再按本按钮则取消交换班号状态。")
            + crlf + QStringLiteral("　　谨慎使用本功能！使用前保存全部排课数据文件的备份文件。") + crlf
            + QStringLiteral("　　使用本功能吗？")))
        return;
    gClassSwapMode = 1;
    // A new exchange: no window has taken its share yet.
    ConditionsWindowState& st = conditionsWindowState();
    st.mSwapListsExchanged = st.mSwapClassDataExchanged = st.mSwapSchedulingOpened = 0;
    CmdJhbh->setText(QStringLiteral("退出交换"));
}

// Leaves the exchange state and forgets both picks. It serves the second press of the button as
// well as a refused question, classes of different grades and a backup that was not accepted.
void QxszSchoolPage::Cxjhbh()
{
    ConditionsWindowState& st = conditionsWindowState();
    // The colours go before the picks are zeroed below, since mSwapRows is what says which rows
    // are red. An entry of 0 means no pick and is skipped, so the heading keeps its colours.
    for (const int r : st.mSwapRows)
        if (r > 0 && r < MSFGBjmbzr->rows())
            for (int c = 0; c <= 4; ++c)
                MSFGBjmbzr->setCellBackColor(r, c, 0);
    MSFGBjmbzr->setCol(2);
    for (int i = 0; i < 2; ++i) {
        gClassSwapGrades[i] = 0;
        gClassSwapClasses[i] = 0;
        st.mSwapRows[i] = 0;
    }
    gClassSwapMode = 0;
    CmdJhbh->setText(QStringLiteral("交换班号"));
    ShowInfo(QStringLiteral("已退出交换班号状态。如果希望交换班号，请重新按“交换班号”按钮。"));
}

void QxszSchoolPage::pickClassToExchange()
{
    ConditionsWindowState& st = conditionsWindowState();
    const int r = MSFGBjmbzr->row();
    const QString code = MSFGBjmbzr->textMatrix(r, 0);
    // Only a row holding a class can be picked.
    if (r < 1 || code.size() != 4)
        return;
    // The first free place decides which pick this is. After a refused second pick, mSwapRows[1]
    // is 0 again while the first stays, so the next click replaces the second.
    const int pick = st.mSwapRows[0] == 0 ? 0 : 1;
    if (pick == 0)
        Bjbgbbs();
    st.mSwapRows[pick] = r;
    MSFGBjmbzr->setCol(0);
    // A code is two digits of grade and two of class: "0312" gives grade 3 and class 12.
    gClassSwapGrades[pick] = platform::ValInt(code.left(2));
    gClassSwapClasses[pick] = platform::ValInt(code.mid(2, 2));
    for (int c = 0; c <= 4; ++c) {
        // The row's texts are kept at the moment of the pick; exchangePickedClasses swaps these
        // copies and writes them back.
        mSwapRowTexts[size_t(pick)][size_t(c)] = MSFGBjmbzr->textMatrix(r, c);
        MSFGBjmbzr->setCellBackColor(r, c, kExchangeRed);
    }
    if (pick == 1)
        exchangePickedClasses();
}

// Runs as soon as the second class is picked. The question, the grade check, the same-class check
// and the backup all come before the first change to the grid, so a refusal at any of them has
// nothing to restore but the picks and their colours.
void QxszSchoolPage::exchangePickedClasses()
{
    ConditionsWindowState& st = conditionsWindowState();
    if (!AskYesNo(QStringLiteral("　　是否要交换") + gClassNames(gClassSwapGrades[0], gClassSwapClasses[0])
            + QStringLiteral("和") + gClassNames(gClassSwapGrades[1], gClassSwapClasses[1])
            + QStringLiteral("这两个班级的班号（两个班级的统一课数据、排课数据都将不变）？"))) {
        Cxjhbh();
        return;
    }
    if (gClassSwapGrades[0] != gClassSwapGrades[1]) {
        ShowError(QStringLiteral("不同年级的班级不能交换！"));
        Cxjhbh();
        return;
    }
    if (gClassSwapClasses[0] == gClassSwapClasses[1]) {
        // The first pick stays; the next click is a new second pick.
        ShowError(QStringLiteral("同一班级不能交换！"));
        st.mSwapRows[1] = 0;
        gClassSwapGrades[1] = 0;
        gClassSwapClasses[1] = 0;
        return;
    }
    if (!ConfirmAfterBackup(BackupDataFile(gConditionsPath, QStringLiteral("交换班号前自动")))) {
        Cxjhbh();
        return;
    }
    // Head teacher and students follow their class to its new number; codes and names stay in their rows.
    for (const int c : { 3, 4 }) {
        // The kept copies are swapped first and then written. With head teacher A in the first row
        // and B in the second, the first copy becomes B and goes to the first row, and A goes to
        // the second.
        SwapValues(mSwapRowTexts[0][size_t(c)], mSwapRowTexts[1][size_t(c)]);
        MSFGBjmbzr->setTextMatrix(st.mSwapRows[0], c, mSwapRowTexts[0][size_t(c)]);
        MSFGBjmbzr->setTextMatrix(st.mSwapRows[1], c, mSwapRowTexts[1][size_t(c)]);
    }
    // The exchanged rows are confirmed at once. Because gClassSwapMode is still 1, a confirmation
    // that passes the row check also runs exchangeStepOfConfirmation.
    Bjsjqd();
    for (QAction* a : ToolbarBjmbzr->actions())
        a->setEnabled(false);
    if (onOnlyNextStep)
        onOnlyNextStep(true);
    const QString crlf = QStringLiteral("\r\n");
    ShowInfo(QStringLiteral("　　系统将自动保存交换班号前的排课文件的的备份文件。") + crlf
        + QStringLiteral("　　已将该表格里的两个班级交换，下面一定要这样操作：按本表下方的“确定”按钮，再按页"
                         "面顶端的“下步”按钮，进入“班级排课数据”，再按“下步”按钮，完成交换班号。"));
    // Enabled last, after the loop above has switched the whole toolbar off. Confirming is the one
    // toolbar step left, and the locked grid keeps the exchanged rows from being edited or picked
    // again.
    ToolbarBjmbzr->actions()[2]->setEnabled(true);
    MSFGBjmbzr->setEnabled(false);
}

// The exchange's part of a confirmation, run after the classes are stored. With two classes picked
// it moves the unified lessons and leaves the user just the way forward. Otherwise it reports the
// failure and clears the picks, while the exchange state stays on, so the next click in the grid
// is a first pick.
void QxszSchoolPage::exchangeStepOfConfirmation()
{
    ConditionsWindowState& st = conditionsWindowState();
    if (gClassSwapClasses[0] != 0 && gClassSwapClasses[1] != 0) {
        // The confirmation runs once inside exchangePickedClasses and again when the user presses
        // the button as told. A second swap of the same two classes would undo the first, so the
        // flag lets it happen once per exchange.
        if (st.mSwapListsExchanged == 0) {
            exchangeUnifiedLessonClasses(gClassSwapGrades[0], gClassSwapClasses[0], gClassSwapClasses[1]);
            st.mSwapListsExchanged = 1;
        }
        for (QAction* a : ToolbarBjmbzr->actions())
            a->setEnabled(false);
        CmdJhbh->setEnabled(false);
        if (onOnlyNextStep)
            onOnlyNextStep(false);
        return;
    }
    ShowError(QStringLiteral("没有选择两个交换的班级！交换失败！"));
    for (const int r : st.mSwapRows)
        if (r > 0 && r < MSFGBjmbzr->rows())
            for (int c = 0; c <= 4; ++c)
                MSFGBjmbzr->setCellBackColor(r, c, 0);
    for (int i = 0; i < 2; ++i) {
        gClassSwapGrades[i] = 0;
        gClassSwapClasses[i] = 0;
        st.mSwapRows[i] = 0;
    }
}

void QxszSchoolPage::ToolbarBjmbzr_ButtonClick(const QString& key)
{
    ConditionsWindowState& st = conditionsWindowState();
    if (key == QStringLiteral("删除"))
        deleteClass();
    else if (key == QStringLiteral("确定"))
        Bjsjqd();
    else if (key == QStringLiteral("导出Excel") && !exportClasses())
        return;
    // Deleting and confirming both refresh mClassRowCount, and the label follows it. An export
    // that did not take place returns before this line.
    LblQxbjs->setText(NumberText(st.mClassRowCount));
}

// Removes the current row's class, moves the rows below it up and renumbers the later classes of
// its grade. As this changes class codes, it is refused once unified lessons or a class data file
// exist.
void QxszSchoolPage::deleteClass()
{
    ConditionsWindowState& st = conditionsWindowState();
    // Text still open in the cell editor is written back before the rows move; committed later, it
    // could land in another class's row.
    TxtEditBj->commit();
    MSFGBjmbzr->setCol(0);
    const QString keep = QStringLiteral("就不能删除班级。如果不需要这些班级，可以不输入这些班级的排课数据，不"
                                        "排课，不打印导出，放在那里不碍事。");
    if (gUnifiedLessonCount >= 1) {
        ShowInfo(QStringLiteral("　　因为已输入统一课，") + keep);
        return;
    }
    if (!gClassDataPath.isEmpty() && QFile::exists(gClassDataPath)) {
        ShowInfo(QStringLiteral("　　因为已输入班级数据，") + keep);
        return;
    }
    const int r = MSFGBjmbzr->row();
    const QString code = MSFGBjmbzr->textMatrix(r, 0);
    if (code.isEmpty())
        return;
    st.mClassRowCount = HBnbjs();
    // The grade loses a class.
    for (int j = 1; j <= gGradeCount && j < MSFGNj->rows(); ++j) {
        if (MSFGNj->textMatrix(j, 0) != code.left(2))
            continue;
        // The grade table's column 2 and gClassesPerGrade hold the same count and go down
        // together. Deleting "0203" with 5 classes in grade 02 leaves 4 in the table and lowers
        // gClassesPerGrade[2]. A count of 0 stays at 0.
        const int count = platform::ValInt(MSFGNj->textMatrix(j, 2));
        if (count > 0) {
            MSFGNj->setTextMatrix(j, 2, NumberText(count - 1));
            const int g = platform::ValInt(code.left(2));
            if (g >= 0 && g <= gClassesPerGrade.ubound() && gClassesPerGrade[g] > 0)
                --gClassesPerGrade[g];
        }
        break;
    }
    // The later rows move up; the later classes of the grade take the numbers that follow on.
    std::vector<ClassRow> rows = classRows(st.mClassRowCount);
    if (r - 1 < int(rows.size()))
        rows.erase(rows.begin() + (r - 1));
    // Grid row r is element r - 1. With row 3 deleted, element 2 is erased and the former row 4
    // takes its place, so the renumbering starts at that element.
    renumberAfterDeletion(rows, r - 1, code);
    // The flag is saved and put back rather than simply switched on, so a caller that had already
    // turned events off finds them still off.
    const bool events = gUserEventsEnabled;
    gUserEventsEnabled = false;
    // The loop runs to the old count, which is why the count goes down after it. With 10 classes
    // and row 4 deleted, rows 4 to 9 take the former rows 5 to 10, and row 10 gets an empty
    // ClassRow.
    for (int i = r; i <= st.mClassRowCount; ++i) {
        const bool filled = i - 1 < int(rows.size());
        const ClassRow row = filled ? rows[size_t(i - 1)] : ClassRow {};
        MSFGBjmbzr->setTextMatrix(i, 0, row.code);
        MSFGBjmbzr->setTextMatrix(i, 1, row.grade);
        MSFGBjmbzr->setTextMatrix(i, 2, row.name);
        MSFGBjmbzr->setTextMatrix(i, 3, row.headTeacher);
        MSFGBjmbzr->setTextMatrix(i, 4, row.students);
    }
    gUserEventsEnabled = events;
    --st.mClassRowCount;
    gTotalClassCount = std::max(gTotalClassCount - 1, 0);
    if (st.mClassRowCount + 1 < MSFGBjmbzr->rows())
        MSFGBjmbzr->setRow(r);
    MSFGBjmbzr->setCol(0);
    if (st.mClassRowCount == 0)
        ToolbarBjmbzr->actions()[0]->setEnabled(false);
    ToolbarBjmbzr->actions()[2]->setEnabled(true);
    st.mClassesUnconfirmed = 1;
}

// Confirms the class grid into the model. Repeated class names and shared head teachers are
// reported but do not stop it; an error in a row does, before storeClasses, so the model keeps its
// earlier classes.
void QxszSchoolPage::Bjsjqd()
{
    ConditionsWindowState& st = conditionsWindowState();
    TxtEditBj->commit();
    const std::vector<ClassRow> rows = classRows(gTotalClassCount);
    // Reports that do not stop the confirmation.
    for (const QString& message : duplicateClassNameMessages(rows))
        ShowError(message);
    const QString shared = sharedHeadTeacherList(rows);
    if (!shared.isEmpty())
        ShowInfo(QStringLiteral("　　以下代码的班级的班主任相同，如果需要修改，修改后请按界面上的“确定”按纽。"
                                "班主任相同的班级代码：")
            + shared);
    // A failing row stops it before anything is stored.
    const QString error = classRowsError(rows);
    if (!error.isEmpty()) {
        ShowError(error);
        return;
    }
    storeClasses(rows);
    MSFGBjmbzr->setCol(0);

    // The n of "全年级最多n班同时上" for 物理 and 化学 where they stand in the list.
    if (gSchoolType != 7 && gSchoolType != 11) {
        mRules->limitPhysicsAndChemistry(
            sameTimeClassLimit(gMaxClassesPerGrade, gPeriodsPerDay, gDaysPerWeek));
    }
    mRules->refillNoConsecutiveGrades();

    const StartDates dates = startDates(DTPicker1->date());
    gTermStartDate = dates.term;
    gSchoolYearStartDate = dates.schoolYear;

    if (onSaveOffered)
        onSaveOffered();
    ToolbarBjmbzr->actions()[4]->setEnabled(true);
    CmbXxlx->setEnabled(false);
    MSFGXz->setEnabled(false);
    st.mClassesUnconfirmed = 0;
    st.mClassRowCount = HBnbjs();
    CmdJhbh->setEnabled(gTotalClassCount > 1);
    // Comes after the line that enables the exchange button, because a completed exchange switches
    // that button off again.
    if (gClassSwapMode == 1)
        exchangeStepOfConfirmation();
    Bmxs();
    LblBmzdzs->setText(NumberText(gClassNameWidth - 2));
    mHost.markEdited();
    mHost.MnuBc_Click(false);
    if (gHeadTeacherPresence[0] == 0)
        ShowInfo(QStringLiteral(
            "　　没有输入班主任，如果需要班主任，请输入（输入方法看红字），然后再按本按钮“确定”。"));
}

// Writes the class table to a worksheet: the title in row 1, the headings in row 2, the classes
// from row 3. Returns false, with nothing written, when Excel could not be started.
bool QxszSchoolPage::exportClasses()
{
    const QString crlf = QStringLiteral("\r\n");
    ShowInfo(QStringLiteral("　　系统将把班级及班主任表格导出到Excel。") + crlf
        + QStringLiteral("　　请注意：") + crlf
        + QStringLiteral(
            "　　1、如果需要更换班主任，不能只在导出的Excel表格里修改，而要在本窗体的班级表格里修改；")
        + crlf
        + QStringLiteral("　　2、如果需要把班主任更换成另一个原来没有的新教师，不能只在导出的Excel表格里更换"
                         "，一定先要在“教师姓名”模块里进行相应的“添加”或“修改”的操作。"));
    if (!StartExcel() || gExcelBusy == 0)
        return false;
    platform::Worksheet& sheet = *gExcelSheet;
    // Codes keep their leading zeros.
    sheet.setNumberFormat(platform::CellRange::columns(1, 6), QStringLiteral("@"));
    // Grid row i goes to sheet row i + 2. Starting at 0 copies the grid's headings too, and the
    // last class lands in row gTotalClassCount + 2, where the column borders end.
    for (int i = 0; i <= gTotalClassCount && i < MSFGBjmbzr->rows(); ++i) {
        const QString head = MSFGBjmbzr->textMatrix(i, 3);
        sheet.setText(i + 2, 1, MSFGBjmbzr->textMatrix(i, 0));
        sheet.setText(i + 2, 2, MSFGBjmbzr->textMatrix(i, 1));
        sheet.setText(i + 2, 3, MSFGBjmbzr->textMatrix(i, 2));
        // The head teacher cell holds a three-character code directly followed by the name, so
        // "012李明" is split into "012" and "李明".
        sheet.setText(i + 2, 4, head.left(3));
        sheet.setText(i + 2, 5, head.mid(3));
        sheet.setText(i + 2, 6, MSFGBjmbzr->textMatrix(i, 4));
    }
    // The split above also cut the heading of the head teacher column in two, so the headings of
    // columns 3 to 6 are written over it after the loop.
    sheet.setText(2, 3, QStringLiteral("班名"));
    sheet.setText(2, 4, QStringLiteral("班主任代码"));
    sheet.setText(2, 5, QStringLiteral("班主任姓名"));
    sheet.setText(2, 6, QStringLiteral("班级人数"));
    sheet.setText(1, 1, platform::TrimRight(gSchoolShortName) + QStringLiteral("班级和班主任表"));
    sheet.merge(platform::CellRange(1, 1, 1, 6));
    ExcelAutoFitColumns();
    ExcelRowBorders(2, 1, 6, 3, 9);
    ExcelRowBorders(2, 1, 6, 4, 2);
    ExcelColumnRightBorders(2, gTotalClassCount + 2, 3, 2);
    Dcbgjw();
    return true;
}

} // namespace setup
