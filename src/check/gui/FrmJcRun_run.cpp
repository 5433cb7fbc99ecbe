// The checking window's runner: the preamble of every toolbar key (heading, selection sets, the chosen
// item, the refusals), a run of the chosen check through its row of the check table and its finish, help
// and close, and the click on a finding that opens the floating timetable window.
#include "check/gui/FrmJcRun.h"

#include "check/CheckDef.h"
#include "check/CheckingSetup.h"

#include "check/FloatingWindowLink.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "windows/gui/Manual.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QTextEdit>
#include <optional>

using namespace Module1;

namespace check {

void JcRunPart::Toolbar1_ButtonClick(const QString& key)
{
    const int item = mHost.checkItem();
    if (item < 0)
        return;
    const QString heading = preambleHeading(item, mHost.checkParameters());
    if (!heading.isEmpty())
        Label7->setText(heading);
    mHost.rebuildSelectionSets(item);
    gCheckItemIndex = item;
    const JcSelectionSets& chosen = mHost.sets();
    const QString refusal = preambleRefusal(item, chosen.selectedTeacherCount, chosen.selectedRoomCount);
    if (!refusal.isEmpty()) {
        ShowInfo(refusal);
        return;
    }

    if (key == u"检查") {
        runChosenCheck(item);
    } else if (key == u"帮助") {
        windows::showManualFor(mHost.hostWidget());
    } else if (key == u"关闭") {
        gOperationMode = gSavedOperationMode;
        mHost.closeWindow();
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
    explicit WholeWeekScope(const CheckWeek& week)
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
    WholeWeekScope(const WholeWeekScope&) = delete;
    WholeWeekScope& operator=(const WholeWeekScope&) = delete;

private:
    int m_lastWeekday = gLastWeekday;
    int m_days = gDaysPerWeek;
    int m_periods = gPeriodsPerDay;
};

} // namespace

void JcRunPart::runChosenCheck(int item)
{
    LstJcjg->clear();
    mLastFindings.clear();
    LblTs->setText(QStringLiteral("请稍候……"));
    const CheckParameters parameters = mHost.checkParameters();
    const QString warning = allTeachersWarning(item, parameters.allTeachers);
    if (!warning.isEmpty())
        ShowInfo(warning);
    const int threshold = busyThresholdFor(parameters.meetingsTicked);
    LblTs->clear();
    const CheckDef* def = checkDef(item);
    if (!def)
        return;
    if (def->needsSchedulingWindow) {
        if (runSchedulingCheck(item))
            finishRun(item);
        return;
    }

    JcSelectionSets& chosen = mHost.sets();
    CheckSets sets;
    sets.teacherCodes = chosen.selectedTeacherCodes;
    sets.roomCodes = chosen.selectedRoomCodes;
    sets.gradeCodes = chosen.selectedGradeCodes;
    sets.classCodes = chosen.selectedClassCodes;
    sets.courseCodes = chosen.selectedCourseCodes;
    sets.classCourseTeacherCodes = chosen.classCourseTeacherCodes;
    sets.week = schedulingWeek();
    std::optional<WholeWeekScope> wholeWeek;
    if (def->group == CheckGroup::CommonPeriods) {
        // The common periods of the whole week, on a picker of the whole week.
        wholeWeek.emplace(sets.week);
        mHost.layOutPicker();
    }
    const CheckRun run = runCheck(item, sets, threshold, gModel, mHost.checkParameters());
    if (!run.built)
        return;
    if (run.periodCodesSet)
        chosen.selectedPeriodCodes = run.periodCodes;
    if (run.headingSet)
        Label7->setText(run.heading);
    for (const Finding& f : run.findings)
        LstJcjg->addItem(f.line());
    mLastFindings = run.findings;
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
    if (run.common)
        showCommonPeriods(run);
    if (isCheck(item, CheckId::WeeklyCounts) && !run.findings.empty())
        weeklyCountsFound();
    finishRun(item);
}

// Finish: the hint under the findings, and printing and export once there is something to give.
void JcRunPart::finishRun(int item)
{
    const QString hint = findingsHint(item);
    // A check with no summary of its own says how many lines it found.
    if (LstJcjg->count() > 0 && LblTs->text().isEmpty())
        LblTs->setText(
            QStringLiteral("　　共查出") + QString::number(LstJcjg->count()) + QStringLiteral("条。"));
    if (LstJcjg->count() > 0 && !hint.isEmpty()) {
        Label4->setText(hint);
        Label4->show();
    }
    if (RichTextBox1->toPlainText().isEmpty() && LstJcjg->count() == 0)
        return;
    toolbarButton(2)->setEnabled(true);
    toolbarButton(3)->setEnabled(true);
}

void JcRunPart::showCommonPeriods(const CheckRun& run)
{
    mHost.showCommonPeriods(*run.common);
    if (run.findings.empty()) {
        // Without a common period the summary replaces the nothing-found text and there is no hint.
        LblTs->setText(run.summary);
        Label4->hide();
    } else if (!run.hint.isEmpty()) {
        Label4->setText(run.hint);
        Label4->show();
    }
}

void JcRunPart::LstJcjg_Click()
{
    const QListWidgetItem* chosen = LstJcjg->currentItem();
    if (!chosen)
        return;
    const FindingObject object = findingObjectOf(gCheckItemIndex);
    if (object == FindingObject::None)
        return;
    FloatingWindowCalls& floating = floatingWindow();
    if (!floating.show || !floating.setListItems || !floating.chooseLayer || !floating.chooseListItem)
        return;
    // The floating window shows the finding by the mode word of the check that found it: other windows
    // (the main window's calendar entries) set words of their own while this one stays open.
    gOperationMode = checkItemSetup(gCheckItemIndex).modeWord;
    // The floating window loads on first use; its list is emptied and the long-term layer chosen.
    if (!floating.isLoaded || !floating.isLoaded())
        floating.show();
    floating.setListItems({});
    floating.chooseLayer(0);
    const QStringList lines = floatingListLines(object);
    if (object == FindingObject::Class)
        gOperationMode = QStringLiteral("检查班级");
    floating.setListItems(lines);
    const int row = floatingListRow(object, lines, chosen->text());
    if (object == FindingObject::Class && row < 0)
        return;
    floating.chooseListItem(row);
    floating.show();
}

} // namespace check
