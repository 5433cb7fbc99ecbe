// The check runner of the checking window: the preamble of every toolbar key (heading, selection sets,
// the chosen item, the refusals), a run of the chosen check and its finish, help and close, and the
// click on a finding that opens the floating timetable window.
#include "check/gui/FrmJc.h"

#include "check/FloatingWindowLink.h"
#include "check/SchedulingCheckLink.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/ChecksSupport.h"
#include "schedule/TimetableStore.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTextEdit>
#include <optional>

using namespace Module1;

// Reads the controls afresh at each call. The toolbar handler uses it for the heading, and
// runChosenCheck calls it again for the check itself.
check::CheckParameters FrmJc::checkParameters() const
{
    check::CheckParameters p;
    p.nIndex = LstNz->currentRow();
    p.nText = LstNz->currentItem() ? LstNz->currentItem()->text() : QString();
    p.greaterEqual = OptDydy[1]->isChecked();
    p.sameCourseClass = ChkTkcbj->isChecked();
    p.halfDays[0] = ChkQt->isChecked();
    for (int i = 0; i < 3; ++i)
        p.halfDays[i + 1] = ChkWb[size_t(i)]->isChecked();
    p.markOption = OptQbbf[0]->isChecked() ? 0 : 1;
    p.markCaptions[0] = OptQbbf[0]->text();
    p.markCaptions[1] = OptQbbf[1]->text();
    if (OptQt->isChecked()) {
        // -1 stands for OptQt and 0 to 2 for the first checked OptWb button; 3 is the fallback
        // when none of those is checked.
        p.rangeOption = -1;
        p.rangeCaption = OptQt->text();
    } else {
        p.rangeOption = 3;
        for (int i = 0; i < 3; ++i)
            if (OptWb[size_t(i)]->isChecked()) {
                p.rangeOption = i;
                break;
            }
        p.rangeCaption = OptWb[size_t(p.rangeOption)]->text();
    }
    p.wholeWeek = ChkQz->isChecked();
    for (int i = 0; i < LstXq->count(); ++i)
        p.weekdaySelected.push_back(LstXq->item(i)->isSelected());
    p.periodCodes = HBxjcjh();
    for (int i = 0; i < LstKc1->count(); ++i)
        p.group1Lines << LstKc1->item(i)->text();
    for (int i = 0; i < LstKc2->count(); ++i)
        p.group2Lines << LstKc2->item(i)->text();
    p.standard1 = int(platform::Val(LblGdbz1->text()));
    p.standard2 = int(platform::Val(LblGdbz2->text()));
    // Copies the body of the picker without its headers, so row and column 0 of the copy are the
    // first cells after the fixed ones.
    for (int r = MSFG->fixedRows(); r < MSFG->rows(); ++r) {
        QStringList row;
        for (int c = MSFG->fixedCols(); c < MSFG->cols(); ++c)
            row << MSFG->textMatrix(r, c);
        p.pickerCells.push_back(row);
    }
    p.meetingsTicked = ChkHhyhd->isChecked();
    p.meetingsCaption = ChkHhyhd->text();
    return p;
}

void FrmJc::rebuildSelectionSets(int item)
{
    // The two room checks need only the room codes, so the other sets keep what an earlier action
    // left in them.
    if (item == 16 || item == 17) {
        selectedRoomCodes.clear();
        for (int i = 0; i < LstJshi->count(); ++i)
            if (ChkQbjshi->isChecked() || LstJshi->item(i)->isSelected())
                selectedRoomCodes
                    += NumberZeroPadded(3, int(platform::Val(LstJshi->item(i)->text().left(3))));
        selectedRoomCount = int(selectedRoomCodes.size()) / 3;
        return;
    }
    selectedGradeCodes.clear();
    selectedClassCodes.clear();
    if (!OptBj->isChecked()) {
        const QString grades = HBxnjjh();
        for (int i = 0; i + 2 <= grades.size(); i += 2) {
            const int g = grades.mid(i, 2).toInt();
            // Drops a grade outside the model before its class count is looked up, and a grade
            // that has no classes.
            if (g < gFirstGrade || g > gLastGrade || gClassesPerGrade(g) < 1)
                continue;
            selectedGradeCodes += grades.mid(i, 2);
            for (int c = 1; c <= gClassesPerGrade(g); ++c)
                selectedClassCodes += grades.mid(i, 2) + NumberZeroPadded(2, c);
        }
    } else {
        for (int i = 0; i < LstBj->count(); ++i)
            if (LstBj->item(i)->isSelected())
                selectedClassCodes += LstBj->item(i)->text().left(4);
    }
    selectedClassCount = int(selectedClassCodes.size()) / 4;
    // Comes after the class codes are complete. The counts divide by the code width: 4 characters
    // for a class, 3 for a teacher, so nine characters of teacher codes mean 3 teachers.
    selectedTeacherCodes = HBxykjsjh();
    selectedTeacherCount = int(selectedTeacherCodes.size()) / 3;
}

// Every key passes the same preamble: item, heading, selection sets, refusal. Without a chosen
// item nothing happens at all, and a refusal returns before the key is compared.
void FrmJc::Toolbar1_ButtonClick(const QString& key)
{
    const int item = checkItem();
    if (item < 0)
        return;
    const QString heading = check::preambleHeading(item, checkParameters());
    if (!heading.isEmpty())
        Label7->setText(heading);
    rebuildSelectionSets(item);
    // Remembered for later events: Ycjgk and a click on a finding go by this index, not by the row
    // then current in the item list.
    gCheckItemIndex = item;
    const QString refusal = check::preambleRefusal(item, selectedTeacherCount, selectedRoomCount);
    if (!refusal.isEmpty()) {
        ShowInfo(refusal);
        return;
    }

    if (key == u"检查") {
        runChosenCheck(item);
    } else if (key == u"帮助") {
        ShowInfo(
            QStringLiteral("　　在左边选择一项检查，在右边选择要检查的教师、教室或班级和这项检查的条件，"
                           "再按“检查”。检查结果列在下框中，选择其中一行则显示该教师、教室或班级的课表。"));
    } else if (key == u"关闭") {
        // The saved mode word goes back before the window closes.
        gOperationMode = gSavedOperationMode;
        close();
    } else if (key == u"打印") {
        printResults();
    } else if (key == u"导出") {
        exportResults();
    }
}

namespace {

// The model's week widened to the whole week for as long as a check looks at it, then put back as the
// scheduling window had it.
class WholeWeekScope {
public:
    // The member initializers have already saved the old week when this body runs, so the globals
    // can be overwritten here.
    explicit WholeWeekScope(const check::CheckWeek& week)
    {
        gLastWeekday = week.lastWeekdayIn(gModel);
        gDaysPerWeek = week.daysIn(gModel);
        gPeriodsPerDay = week.periodsIn(gModel);
    }
    ~WholeWeekScope()
    {
        gLastWeekday = m_lastWeekday;
        gDaysPerWeek = m_days;
        gPeriodsPerDay = m_periods;
    }
    // A copy would put the saved week back a second time when it is destroyed, so copying is ruled
    // out.
    WholeWeekScope(const WholeWeekScope&) = delete;
    WholeWeekScope& operator=(const WholeWeekScope&) = delete;

private:
    int m_lastWeekday = gLastWeekday;
    int m_days = gDaysPerWeek;
    int m_periods = gPeriodsPerDay;
};

} // namespace

check::CheckWeek FrmJc::schedulingWeek() const
{
    // The scheduling window keeps its whole week while it shows the regular lessons only.
    check::CheckWeek week;
    const auto& storeOf = check::schedulingCheckHost().store;
    // Without a host function or an open store the week keeps the defaults of CheckWeek.
    if (const schedule::TimetableStore* store = storeOf ? storeOf() : nullptr) {
        const schedule::SchedulingSession& s = store->session();
        week.lastWeekday = schedule::checks::wholeWeekLastWeekday(s);
        week.periods = schedule::checks::wholeDayPeriods(s);
        // If no day count is stored, it is derived from the weekdays, both ends included: first
        // weekday 1 and last weekday 5 give 5 days.
        week.days = s.mWholeWeekDays > 0 ? s.mWholeWeekDays : week.lastWeekday - gFirstWeekday + 1;
    }
    return week;
}

void FrmJc::runChosenCheck(int item)
{
    // The list and mLastFindings are emptied together, since both are filled from the same
    // findings.
    LstJcjg->clear();
    mLastFindings.clear();
    LblTs->setText(QStringLiteral("请稍候……"));
    const int threshold = check::busyThresholdFor(ChkHhyhd->isChecked());
    LblTs->clear();
    // These two checks work on the scheduling window's store and fill the list and mLastFindings
    // themselves. A false result means the check broke off, so there is no finish.
    if (item == 23 || item == 24) {
        if (runSchedulingCheck(item))
            finishRun(item);
        return;
    }

    check::CheckSets sets;
    sets.teacherCodes = selectedTeacherCodes;
    sets.roomCodes = selectedRoomCodes;
    sets.gradeCodes = selectedGradeCodes;
    sets.classCodes = selectedClassCodes;
    sets.courseCodes = selectedCourseCodes;
    sets.classCourseTeacherCodes = classCourseTeacherCodes;
    // Read before the globals are widened below.
    sets.week = schedulingWeek();
    const bool commonPeriods = item >= 14 && item <= 17;
    // Declared at function level so that the widened week lasts through the check and the painting
    // of the picker. Its destructor restores the globals on every return from here on, and for
    // other checks it stays empty.
    std::optional<WholeWeekScope> wholeWeek;
    if (commonPeriods) {
        // The common periods of the whole week, on a picker of the whole week.
        wholeWeek.emplace(sets.week);
        Xkbgs();
    }
    const check::CheckRun run = check::runCheck(item, sets, threshold, gModel, checkParameters());
    if (!run.built)
        return;
    // A check may set its own period codes; they then replace those from the controls.
    if (run.periodCodesSet)
        selectedPeriodCodes = run.periodCodes;
    if (run.headingSet)
        Label7->setText(run.heading);
    for (const check::Finding& f : run.findings)
        LstJcjg->addItem(f.line());
    mLastFindings = run.findings;
    // One outcome is shown at most: a message from the check comes first, then the findings with
    // their summary, then the nothing-found text. With a message, neither Xsjgk nor Ycjgk runs.
    if (!run.info.isEmpty()) {
        ShowInfo(run.info);
    } else if (!run.findings.empty()) {
        Xsjgk();
        LblTs->setText(run.summary);
    } else if (run.nothingFound) {
        Ycjgk(run.nothingFoundText);
    }
    if (run.richTextSet) {
        // Check 19 shows its report in the text box, the list stays empty.
        RichTextBox1->setPlainText(run.richText);
        RichTextBox1->setVisible(!run.richText.isEmpty());
        if (!run.richText.isEmpty())
            LblTs->setText(run.summary);
    }
    // Runs after the outcome above because it may replace the summary and the hint set there.
    if (run.common)
        showCommonPeriods(run);
    if (item == 25 && !run.findings.empty())
        weeklyCountsFound();
    finishRun(item);
}

// Finish: the hint under the findings, and printing and export once there is something to give.
void FrmJc::finishRun(int item)
{
    // Items 14, 15 and 22 keep what Label4 already holds; for the others, 16 and 17 included, the
    // general hint replaces it.
    if (LstJcjg->count() > 0 && item != 14 && item != 15 && item != 22) {
        Label4->setText(check::findingsHint(item));
        Label4->show();
    }
    // With no list lines and no report text, the two toolbar buttons stay as they are.
    if (RichTextBox1->toPlainText().isEmpty() && LstJcjg->count() == 0)
        return;
    toolbarButton(2)->setEnabled(true);
    toolbarButton(3)->setEnabled(true);
}

// The caller must have made sure that run.common holds a value, as it is dereferenced without a
// test.
void FrmJc::showCommonPeriods(const check::CheckRun& run)
{
    gPeriodsNotCommonList = run.common->notCommon;
    gPeriodsBlockedList = run.common->blocked;
    Label9->show();
    MSFG->show();
    fitPicker();
    MSFG->setRedraw(false);
    for (size_t r = 0; r < run.common->cellColours.size(); ++r)
        for (size_t c = 0; c < run.common->cellColours[r].size(); ++c) {
            // Shifts past the headers, as the colours cover body cells only; cells outside the
            // present grid are ignored.
            const int row = int(r) + MSFG->fixedRows(), col = int(c) + MSFG->fixedCols();
            if (row < MSFG->rows() && col < MSFG->cols())
                MSFG->setCellBackColor(row, col, run.common->cellColours[r][c]);
        }
    MSFG->setRedraw(true);
    if (run.findings.empty()) {
        // Without a common period the summary replaces the nothing-found text and there is no hint.
        LblTs->setText(run.summary);
        Label4->hide();
    } else if (!run.hint.isEmpty()) {
        Label4->setText(run.hint);
        Label4->show();
    }
}

// Counterpart of Xsjgk: hides the heading, list and hint that Xsjgk shows again when a later run
// has findings.
void FrmJc::Ycjgk(const QString& text)
{
    LblTs->setText(check::nothingFoundSummary(gCheckItemIndex, text));
    Label7->hide();
    LstJcjg->hide();
    Label4->hide();
}

void FrmJc::Xsjgk()
{
    Label7->show();
    LstJcjg->show();
    Label4->show();
}

void FrmJc::LstJcjg_Click()
{
    const QListWidgetItem* chosen = LstJcjg->currentItem();
    if (!chosen)
        return;
    // The kind of object follows from the check last started from the toolbar; a check whose
    // findings name no object ends here.
    const check::FindingObject object = check::findingObjectOf(gCheckItemIndex);
    if (object == check::FindingObject::None)
        return;
    check::FloatingWindowCalls& floating = check::floatingWindow();
    // All four calls are needed below, so nothing is started unless each of them is registered.
    if (!floating.show || !floating.setListItems || !floating.chooseLayer || !floating.chooseListItem)
        return;
    // The floating window loads on first use; its list is emptied and the long-term layer chosen.
    if (!floating.isLoaded || !floating.isLoaded())
        floating.show();
    floating.setListItems({});
    floating.chooseLayer(0);
    const QStringList lines = check::floatingListLines(object);
    // Set before the list is filled, because the floating window takes over gOperationMode in its
    // setListItems call.
    if (object == check::FindingObject::Class)
        gOperationMode = QStringLiteral("检查班级");
    floating.setListItems(lines);
    // A class that is not in the list ends the click here, with the list already filled. For other
    // objects a negative row goes on to chooseListItem, which selects nothing, and the window is
    // still shown.
    const int row = check::floatingListRow(object, lines, chosen->text());
    if (object == check::FindingObject::Class && row < 0)
        return;
    floating.chooseListItem(row);
    floating.show();
}
