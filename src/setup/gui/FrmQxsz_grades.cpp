// Page ① of the conditions window: the school type, the school system, the grade names by naming mode,
// the grade grid's Enter steps and the grade confirmation that lays out the class grid. A refused stage
// sum, grade range or grade row leaves every value of the model as it was.
#include "setup/gui/FrmQxszSchool.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/ModelShape.h"
#include "core/Pickers.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsGrades.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/FrmQxszPage.h"
#include "setup/gui/FrmQxszRules.h"
#include "setup/gui/FrmQxszTeachers.h"
#include "windows/gui/GuardedCallback.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <algorithm>

using namespace Module1;

namespace {

// Derives the grade range and default grade names from the school type and the years of each
// stage, shows them in the grade grid, and turns the confirmed grid into class counts and the rows
// of the class grid. A change of type or years goes through Qdxsnjhnjm, which refuses a range that
// is too long before it changes anything, so its callers can put their old values back. The naming
// modes other than 0 change only the grid, and the confirmation stores what the grid shows.
// Throughout, grade g stands in row g - gFirstGrade + 1.
const QString kCrLfGrades = QStringLiteral("\r\n");

// Returns a copy of the four values, so it also serves as the snapshot from which a refused change
// is undone.
setup::StageYears stageYears()
{
    return { gSchoolSystemYears[0], gSchoolSystemYears[1], gSchoolSystemYears[2], gSchoolSystemYears[3] };
}

// Indexed by grade code, from 0 to 20; codes the model's array does not hold stay empty.
std::array<QString, 21> currentGradeNames()
{
    std::array<QString, 21> names;
    for (int g = std::max(gGradeNames.lbound(), 0); g <= 20 && g <= gGradeNames.ubound(); ++g)
        names[size_t(g)] = gGradeNames[g];
    return names;
}

} // namespace

namespace setup {

// The combo boxes, the button and both cell editors must exist before this runs.
void QxszSchoolPage::connectGradeHandlers()
{
    const windows::Guard& guard = mHost.guard();
    guard.onClick(CmbXxlx, [this] { CmbXxlx_Click(); });
    guard.onClick(CmbJmms, [this] { CmbJmms_Click(); });
    guard.connect(CmdNjqd, &QPushButton::clicked, [this] { CmdNjqd_Click(); });
    TxtEditXz->enterMove
        = windows::guardedCallback(guard, [this](int, int col) { schoolSystemEntered(col); });
    TxtEditNj->enterMove
        = windows::guardedCallback(guard, [this](int row, int col) { gradeEntered(row, col); });
}

void QxszSchoolPage::CmbXxlx_Click()
{
    if (!gUserEventsEnabled || CmbXxlx->currentIndex() < 0)
        return;
    // List positions count from 0 and school types from 1, so position 4 is type 5.
    const int position = CmbXxlx->currentIndex();
    if (position == 4 || position == 5) {
        if (!AskYesNo(QStringLiteral(
                "　　如果职业班年级不止一个，在后一模块中设置课程连排会有困难，最好把中学和职业班分开排课，新"
                "建两个不同的排课文件。如果有些教师既教中学又教职业班，就先排好职业班课表，把既教中学又教职业"
                "班的教师课表打印出来，再排中学课表，先用“人师”方式排好既教中学又教职业班的教师课表，再“机排”"
                "各班课表。确定要选择这个学校类型吗？"))) {
            // The old choice is put back with signals blocked, or it would be handled as a new
            // choice of type.
            const QSignalBlocker quiet(CmbXxlx);
            CmbXxlx->setCurrentIndex(gSchoolType - 1);
            return;
        }
    }
    const int oldType = gSchoolType;
    const StageYears oldYears = stageYears();
    gSchoolType = position + 1;
    const bool preparatory = gSchoolType == 12 || gSchoolType == 13;
    // Types 12 and 13 split the first nine years 5 + 4, the others 6 + 3. The third and fourth
    // stages keep their years.
    gSchoolSystemYears[0] = preparatory ? 5 : 6;
    gSchoolSystemYears[1] = preparatory ? 4 : 3;
    // Qdxsnjhnjm reads the type and years from the model, so they are stored before it is called.
    // A refusal comes before it writes anything, so the type and two stages are all there is to
    // restore.
    if (!Qdxsnjhnjm()) {
        // The grades would pass the highest code: the school stays as it was.
        gSchoolType = oldType;
        gSchoolSystemYears[0] = oldYears[0];
        gSchoolSystemYears[1] = oldYears[1];
        const QSignalBlocker quiet(CmbXxlx);
        CmbXxlx->setCurrentIndex(oldType - 1);
        return;
    }
    MSFGXz->setTextMatrix(1, 1, NumberText(gSchoolSystemYears[0]) + QStringLiteral("年"));
    MSFGXz->setTextMatrix(1, 2, NumberText(gSchoolSystemYears[1]) + QStringLiteral("年"));
    SQxbjs();
    mRules->showNoConsecutiveGrade();
    {
        // Qdxsnjhnjm has just written the default names, which belong to mode 0. The box is set
        // quietly because its handler would derive the grades a second time.
        const QSignalBlocker quiet(CmbJmms);
        CmbJmms->setCurrentIndex(0);
        gGradeNamingMode = 0;
    }
    if (gSchoolType > 1) {
        mTeachers->fillWithAllTeachers(4);
    } else {
        gTeacherRuleCounts[4] = 0;
    }
    mHost.markEdited();
}

void QxszSchoolPage::schoolSystemEntered(int col)
{
    // The text still in the editor must reach its cell first, since the years are read from the
    // grid.
    TxtEditXz->commit();
    // Every stage is read first: a sum above the highest grade changes nothing.
    StageYears years {};
    int sum = 0;
    for (int c = 1; c <= 4; ++c) {
        years[size_t(c - 1)] = platform::ValInt(MSFGXz->textMatrix(1, c));
        sum += years[size_t(c - 1)];
    }
    // A stage of fewer than no years would put the first grade below code 1.
    const bool negative = std::any_of(years.begin(), years.end(), [](int y) { return y < 0; });
    // All four stages count, even one the school type may not use: 6, 3, 3 and 7 make 19, which is
    // over the limit of 18 named in the message.
    if (negative || sum > kMaxGrade) {
        ShowError(negative ? QStringLiteral("学制年数不能是负数！请输入0～18的整数。")
                           : QStringLiteral("年级总数不能超过18！必需减小某学段的学制！"));
        // The commit above has already changed the cell, so the grid is written back from the
        // untouched model.
        for (int c = 1; c <= 4; ++c)
            MSFGXz->setTextMatrix(1, c, NumberText(gSchoolSystemYears[c - 1]) + QStringLiteral("年"));
        return;
    }
    const StageYears old = stageYears();
    for (int i = 0; i < 4; ++i)
        gSchoolSystemYears[i] = years[size_t(i)];
    // Qdxsnjhnjm shows its own message when it refuses; here only the years in the model and the
    // grid go back.
    if (!Qdxsnjhnjm()) {
        for (int i = 0; i < 4; ++i)
            gSchoolSystemYears[i] = old[size_t(i)];
        for (int c = 1; c <= 4; ++c)
            MSFGXz->setTextMatrix(1, c, NumberText(gSchoolSystemYears[c - 1]) + QStringLiteral("年"));
        return;
    }
    TxtEditXz->moveTo(1, col < 4 ? col + 1 : 1);
    // The entries at positions 7 to 9 carry the running totals of two, three and four stages:
    // years of 6, 3, 3 and 2 give 9, 12 and 14.
    const int pj = years[0] + years[1];
    CmbXxlx->setItemText(7, yearsSchoolText(pj));
    CmbXxlx->setItemText(8, yearsSchoolText(pj + years[2]));
    CmbXxlx->setItemText(9, yearsSchoolText(pj + years[2] + years[3]));
    mHost.markEdited();
}

// Works out the grade range from the stored type and years, then refills the names, the counts and
// the grade grid. False means that nothing was changed and the user has been told; the caller then
// restores the type or years it set beforehand.
bool QxszSchoolPage::Qdxsnjhnjm()
{
    const GradeRange range = schoolTypeGradeRange(gSchoolType, stageYears());
    if (range.last > kMaxGrade) {
        ShowInfo(QStringLiteral("年级总数不能超过18！可以先减小某学段的学制，再增大某学段的学制。"));
        return false;
    }
    const auto names = defaultGradeNames(gSchoolType, stageYears(), DTPicker1->date().year());
    // An empty default leaves the name already stored for that grade.
    for (int g = 1; g <= 20 && g <= gGradeNames.ubound(); ++g)
        if (!names[size_t(g)].isEmpty())
            gGradeNames[g] = names[size_t(g)];
    gFirstGrade = range.first;
    gLastGrade = range.last;
    gGradeCount = gLastGrade - gFirstGrade + 1;
    // The range and grade count must be set before this, and the loop below reads the class counts
    // after it.
    ShapeModelToCounts();
    Qnjbg();
    // One row below the heading stays even without any grade, because row 1 is made current at the
    // end.
    MSFGNj->setRows(std::max(gGradeCount, 1) + 1);
    // Only grades inside the new range are added up: after a change from grades 1 to 9 to grades 7
    // to 9, the classes of the first six no longer count.
    gTotalClassCount = 0;
    for (int g = gFirstGrade; g <= gLastGrade; ++g) {
        const int row = g - gFirstGrade + 1;
        MSFGNj->setTextMatrix(row, 0, NumberZeroPadded(2, g));
        MSFGNj->setTextMatrix(row, 1, gGradeNames[g]);
        MSFGNj->setTextMatrix(row, 2, NumberText(gClassesPerGrade[g]));
        gTotalClassCount += gClassesPerGrade[g];
    }
    MSFGNj->setRow(1);
    return true;
}

// Adds up the stored counts of the current grade range; figures typed into the grid but not
// confirmed are not included.
void QxszSchoolPage::SQxbjs()
{
    gTotalClassCount = 0;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        gTotalClassCount += gClassesPerGrade[g];
}

void QxszSchoolPage::CmbJmms_Click()
{
    if (!gUserEventsEnabled || CmbJmms->currentIndex() < 0)
        return;
    gGradeNamingMode = CmbJmms->currentIndex();
    MSFGNj->setRow(1);
    MSFGNj->setCol(1);
    if (gTotalClassCount > 0)
        CmdNjqd->setEnabled(true);
    // Mode 0 goes back to the default names, written into both the model and the grid.
    if (gGradeNamingMode == 0) {
        Qdxsnjhnjm();
        return;
    }
    // These names go only into the grid; the model keeps the old ones until CmdNjqd_Click stores
    // them.
    const QStringList names = namingModeGradeNames(gGradeNamingMode, gSchoolType, stageYears(),
        DTPicker1->date(), gFirstGrade, gGradeCount, currentGradeNames());
    // An empty list means that the mode does not fit the school type. The names in the grid stay,
    // and the confirm button is switched off.
    if (names.isEmpty()) {
        ShowInfo(QStringLiteral(
            "　　只有学校类型是“完全中学”或“十二年制学校”才可以选择本模式。请重新选择“级名模式”。"));
        CmdNjqd->setEnabled(false);
        return;
    }
    for (int r = 1; r <= names.size() && r < MSFGNj->rows(); ++r)
        MSFGNj->setTextMatrix(r, 1, names[r - 1]);
}

void QxszSchoolPage::gradeEntered(int row, int col)
{
    if (col == 2) {
        // The number is taken from the editor, not the cell, so one that is too large is thrown
        // away without reaching the grid.
        const int count = platform::ValInt(TxtEditNj->lineEdit()->text());
        if (count > kMaxClassesPerGrade) {
            ShowInfo(QStringLiteral("每年级的班级数不能大于") + NumberText(kMaxClassesPerGrade)
                + QStringLiteral("！"));
            TxtEditNj->lineEdit()->clear();
            TxtEditNj->lineEdit()->setFocus();
            return;
        }
        const int grade = platform::ValInt(MSFGNj->textMatrix(row, 0));
        const int had = grade >= 0 && grade <= gClassesPerGrade.ubound() ? gClassesPerGrade[grade] : 0;
        if (count < had) {
            // The commit comes first so that the old count overwrites it: with 6 classes stored
            // and 4 typed, the cell shows 6 again. In the other order the 4 would be left in the
            // cell.
            TxtEditNj->commit();
            ShowInfo(QStringLiteral(
                "　　不能在此减少班级数，应该在“班级”框的表格里选择需删除的班级，按“删除”按钮。"));
            MSFGNj->setTextMatrix(row, 2, NumberText(had));
            return;
        }
    }
    MSFGNj->setFocus();
    TxtEditNj->moveTo(row < MSFGNj->rows() - 1 ? row + 1 : row - 1, col);
    // In a school without classes, typing only a grade name does not enable the confirm button;
    // entering a class count does.
    if (gTotalClassCount > 0 || col == 2)
        CmdNjqd->setEnabled(true);
}

// Works in two passes: the first reads and checks the whole grid, the second stores names and
// counts. Only then does the user see the summary, because its text is built from the stored
// values. Answering yes lays out the class grid; answering no leaves the names and counts stored
// but sets the class total to 0.
void QxszSchoolPage::CmdNjqd_Click()
{
    ConditionsWindowState& st = conditionsWindowState();
    TxtEditNj->commit();
    MSFGNj->setRow(1);
    // Every row is checked before anything is stored: equal names, too many classes, no class at all.
    struct Row {
        int grade;
        QString name;
        int count;
    };
    std::vector<Row> rows;
    int total = 0;
    for (int j = 1; j <= gGradeCount && j < MSFGNj->rows(); ++j) {
        const Row r { platform::ValInt(MSFGNj->textMatrix(j, 0)), MSFGNj->textMatrix(j, 1),
            platform::ValInt(MSFGNj->textMatrix(j, 2)) };
        for (int k = 1; k < j; ++k) {
            // Each earlier row has been appended by now, so rows[k - 1] is grid row k.
            if (rows[size_t(k - 1)].name == r.name) {
                ShowError(QStringLiteral("第") + NumberText(k) + QStringLiteral("个年级名与第")
                    + NumberText(j) + QStringLiteral("个年级名相同，请修改！"));
                return;
            }
        }
        if (r.count > kMaxClassesPerGrade) {
            ShowInfo(QStringLiteral("每年级的班级数不能大于") + NumberText(kMaxClassesPerGrade)
                + QStringLiteral("！"));
            return;
        }
        rows.push_back(r);
        // A negative count is taken as 0, here and again when it is stored.
        total += std::max(r.count, 0);
    }
    if (total == 0) {
        ShowError(QStringLiteral("表内班级总数不能为0！输入某年级的班级数后必须回车！"));
        CmdNjqd->setEnabled(false);
        return;
    }
    gGrownGradeList.clear();
    st.mClassRowCount = 0;
    for (const Row& r : rows) {
        if (r.grade < 0 || r.grade > gClassesPerGrade.ubound())
            continue;
        gGradeNames[r.grade] = r.name;
        // The entry holds the grade and its count before the change, so it must be written before
        // the new count is stored: grade 7 going from 4 to 6 classes adds "0704".
        if (r.count > gClassesPerGrade[r.grade])
            gGrownGradeList += NumberZeroPadded(2, r.grade) + NumberZeroPadded(2, gClassesPerGrade[r.grade]);
        gClassesPerGrade[r.grade] = std::max(r.count, 0);
        // The maximum only rises here; a smaller count does not lower it.
        gMaxClassesPerGrade = std::max(gMaxClassesPerGrade, gClassesPerGrade[r.grade]);
        st.mClassRowCount += gClassesPerGrade[r.grade];
    }
    ShapeModelToCounts();
    // The class total still dates from before this confirmation; the new one is assigned further
    // down. Answering no empties the list as well.
    if (!gGrownGradeList.isEmpty() && gTotalClassCount > 0) {
        if (!AskYesNo(QStringLiteral(
                "　　您增加了某年级的班级数，如果已经排好全部或部分班级的课表又回过头来增加了班级数，请按“是”"
                "，本窗体的操作结束后，不要退出《Kelvora》，不要关机，必须按“下步”按钮，进入“班级排课数据”模"
                "块，输入增加的班级的排课数据，操作结束后再按“下步”，进入“排课调课”模块继续排课，最后正常地关"
                "闭。如果您还没有排课，请按“否”。")))
            gGrownGradeList.clear();
    } else {
        // Without classes before there is no timetable to fit to added classes: later readings of the
        // timetable file must not ask whether the counts were raised from 0.
        gGrownGradeList.clear();
    }
    gTotalClassCount = st.mClassRowCount;
    LblQxbjs->setText(NumberText(gTotalClassCount));
    // One row more than there are classes, for the heading. The grid is only ever enlarged here.
    if (MSFGBjmbzr->rows() < gTotalClassCount + 1)
        MSFGBjmbzr->setRows(gTotalClassCount + 1);
    if (gFirstWeekday == 6 && gLastWeekday == 7)
        gRegularLastWeekday = 7;
    if (!confirmSchoolSummary()) {
        // With a total of 0, MnuBc_Click and MnuXb_Click refuse to save or to go on, so the grades
        // have to be confirmed again.
        gTotalClassCount = 0;
        return;
    }
    layOutClassGrid();
    // Blocks saving and the next step until the class box is confirmed too.
    st.mClassesUnconfirmed = 1;
    mHost.markEdited();
    MSFGNj->setRow(1);
    ChkBmjkh->setEnabled(true);
    // The buttons are addressed by their position in the toolbar, so adding or moving an action
    // there shifts which ones are enabled.
    ToolbarBjmbzr->actions()[2]->setEnabled(true);
    ToolbarBjmbzr->actions()[4]->setEnabled(true);
    FraBj->show();
    Bjsjqd();
}

// Changes nothing: it builds the text from the model and returns the user's answer. The counts,
// the total and the last regular day must be stored before the call.
bool QxszSchoolPage::confirmSchoolSummary()
{
    // A week that begins with day 0 still shows its regular lessons as starting on day 1.
    const int firstShown = gFirstWeekday == 0 ? 1 : gFirstWeekday;
    // A grade of the school type without classes is no grade of this school.
    int gradesWithClasses = 0;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        if (gClassesPerGrade[g] > 0)
            ++gradesWithClasses;
    QString text = QStringLiteral("　　开学日期是") + DateTextFullWidthWeekday(DateFromText(gTermStartDate))
        + QStringLiteral("。") + kCrLfGrades + QStringLiteral("学校的类型是“") + CmbXxlx->currentText()
        + QStringLiteral("”。全校有") + NumberText(gradesWithClasses) + QStringLiteral("个年级，一共")
        + NumberText(gTotalClassCount) + QStringLiteral("个班级。") + kCrLfGrades
        + QStringLiteral("　　每周排课") + NumberText(gDaysPerWeek) + QStringLiteral("天（")
        + gDayLabels(2, gFirstWeekday) + QStringLiteral("至") + gDayLabels(2, gLastWeekday)
        + QStringLiteral("）。每天") + NumberText(gPeriodsPerDay) + QStringLiteral("节（上午")
        + NumberText(gMorningPeriods) + QStringLiteral("节，下午") + NumberText(gAfternoonPeriods)
        + QStringLiteral("节，晚上") + NumberText(gEveningPeriods) + QStringLiteral("节）。");
    if (gMakeUpSeparate == 1) {
        text += QStringLiteral("有补课。正课范围是") + gDayLabels(2, firstShown) + QStringLiteral("至")
            + gDayLabels(2, gRegularLastWeekday) + QStringLiteral("的第1节至第")
            + NumberText(gRegularLastPeriod) + QStringLiteral("节，其他为补课。");
    } else {
        text += QStringLiteral("无补课。");
        // Without make-up lessons every period is a regular one already: the note says so.
        if (gEveningPeriods > 0)
            text += QStringLiteral(
                "注意：如果晚上上课有特殊要求，应该选中“有补课”，否则不作为补课，晚上的课都是正课！");
        // A week from day 1 to day 6 gets the note for Saturday alone; one from day 0 to day 6
        // gets the note for both weekend days.
        if (gDaysPerWeek > 5) {
            // A week that ends on Saturday has no weekend of two days.
            const QString days = gLastWeekday == 6 && gFirstWeekday != 0 ? QStringLiteral("星期六")
                                                                         : QStringLiteral("双休日");
            text += QStringLiteral("注意：如果") + days
                + QStringLiteral("上课有特殊要求，应该选中“有补课”，否则不作为补课，") + days
                + QStringLiteral("的课都是正课！");
        }
    }
    text += kCrLfGrades
        + QStringLiteral("　　如果确认以上设置（注意：确认后就不能修改了！），请按“是”；如果有误，请按“否”，"
                         "并修改以上设置。");
    return AskYesNo(text);
}

void QxszSchoolPage::layOutClassGrid()
{
    ShapeModelToCounts();
    // Two characters for the grade plus the digits of the largest class count: 12 classes in a
    // grade give a width of 4. A width that is already larger is kept.
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        gClassNameWidth = std::max(gClassNameWidth, int(QString::number(gClassesPerGrade[g]).size()) + 2);
    // With events off, commitClassCell ignores whatever the refill sets off. The earlier value is
    // restored at the end rather than 1, so a caller that had them off keeps them off.
    const int events = gUserEventsEnabled;
    gUserEventsEnabled = 0;
    Qbjbg();
    MSFGBjmbzr->setRows(std::max(MSFGBjmbzr->rows(), gTotalClassCount + 1));
    int row = 0;
    for (int g = gFirstGrade; g <= gLastGrade; ++g) {
        for (int c = 1; c <= gClassesPerGrade[g]; ++c) {
            ++row;
            // Grade 7, class 3 becomes "0703".
            MSFGBjmbzr->setTextMatrix(row, 0, NumberZeroPadded(2, g) + NumberZeroPadded(2, c));
            MSFGBjmbzr->setTextMatrix(row, 1, gGradeNames[g]);
            // The class part of the name, filled to the widest name (whose first two characters are the
            // grade's); a new class shows its number.
            const QString stored = gClassNames(g, c);
            const QString part = stored.isEmpty() ? FullWidthNumberZeroPadded(1, c) : stored.mid(2);
            // With a width of 4 the class part takes two characters, so a single full-width digit
            // gets one full-width space. A longer part is left as it is.
            MSFGBjmbzr->setTextMatrix(
                row, 2, part + QString(std::max(0, gClassNameWidth - 2 - int(part.size())), QChar(0x3000)));
            const int t = gHeadTeacher(g, c);
            // A code of 0 or one above the number of teachers leaves the cell blank.
            MSFGBjmbzr->setTextMatrix(row, 3, t > 0 && t <= gTeacherCount ? teacherItem(t) : QString());
            const int students = gClassStudentCount(g, c);
            MSFGBjmbzr->setTextMatrix(row, 4, students > 0 ? NumberText(students) : QString());
        }
    }
    // The class editor opens only rows up to this count, so spare rows further down stay closed.
    conditionsWindowState().mClassRowCount = row;
    gUserEventsEnabled = events;
}

} // namespace setup
