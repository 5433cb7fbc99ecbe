// Page ① of the conditions window: the term start, the days of the cycle, the periods of the day and
// their split, early self-study, make-up lessons and the regular range. A change that drops days or
// periods once classes exist is asked about before anything changes; "否" leaves every value as it was.
#include "setup/gui/FrmQxszSchool.h"

#include "core/ConditionsReader.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/ModelShape.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "setup/ConditionsDefaults.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/FrmQxszPage.h"
#include "setup/gui/FrmQxszTeachers.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/WindowKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

using namespace Module1;

namespace {

const QString kCrLfDays = QStringLiteral("\r\n");
const QString kDaysBackupAdvice
    = QStringLiteral("　　修改“每周天数”前需要把现有的排课文件另存一个备份文件，如果您以后希望恢复原来的每周"
                     "天数，就可以使用此备份文件。按“确定”后再按出现的“保存”按钮。");

// Refills a combo quietly with the numbers from..to.
void refillNumbers(QComboBox* c, int from, int to)
{
    // Signals are blocked because clear() and the first addItem() both move the current index,
    // which would otherwise run the list's click handler with a half-built list. Afterwards the
    // first entry is selected, so callers follow up with showPosition. If from is greater than to,
    // the list stays empty.
    const QSignalBlocker quiet(c);
    c->clear();
    for (int i = from; i <= to; ++i)
        c->addItem(NumberText(i));
}

// Shows a list position quietly, when the list has it.
void showPosition(QComboBox* c, int position)
{
    // A position outside the list, such as -1 for a count of 0, is ignored and the present
    // selection stays. Since no signal goes out, a caller that needs the consequences of the new
    // selection has to run them itself.
    const QSignalBlocker quiet(c);
    if (position >= 0 && position < c->count())
        c->setCurrentIndex(position);
}

} // namespace

namespace setup {

// The lists feed one another in one direction. CmbXq[0] refills CmbXq[1], and the end weekday
// refills CmbZkzdxq; CmbMtjs refills CmbSwjs and CmbZkzdjc, and CmbSwjs refills CmbXwjs. Those
// refills are quiet, so each step calls the next one directly instead of relying on the handlers
// connected here.
void QxszSchoolPage::connectDayHandlers()
{
    const windows::Guard& guard = mHost.guard();
    guard.onChange(DTPicker1, [this] { DTPicker1_Change(); });
    guard.onClick(CmbXq[0], [this] { CmbXq0_Click(); });
    guard.onClick(CmbXq[1], [this] { CmbXq1_Click(); });
    guard.onClick(CmbMtjs, [this] { CmbMtjs_Click(); });
    guard.onClick(CmbSwjs, [this] { CmbSwjs_Click(); });
    guard.onClick(CmbXwjs, [this] { CmbXwjs_Click(); });
    guard.onClick(CmbZkzdxq, [this] { CmbZkzdxq_Click(); });
    guard.onClick(CmbZkzdjc, [this] { CmbZkzdjc_Click(); });
    // The two boxes react to the user's clicks; code sets them quietly.
    guard.connect(ChkZzx, &QCheckBox::clicked, [this] { ChkZzx_Click(); });
    guard.connect(ChkYbk, &QCheckBox::clicked, [this] { ChkYbk_Click(); });
    guard.connect(ChkXgtsjs, &QCheckBox::clicked, [this] { ChkXgtsjs_Click(); });
}

void QxszSchoolPage::DTPicker1_Change()
{
    const QDate d = DTPicker1->date();
    gTermStartDate = blankPaddedDate(d.year(), d.month(), d.day());
    mHost.markEdited();
}

void QxszSchoolPage::CmbXq0_Click()
{
    // Nothing happens while gUserEventsEnabled is off, nor for index -1, which a combo reports
    // when it has no selection. The other list handlers start with the same test.
    if (!gUserEventsEnabled || CmbXq[0]->currentIndex() < 0)
        return;
    const int old = gFirstWeekday;
    const int first = CmbXq[0]->currentIndex();
    // Only a later start drops days, and it matters only once classes exist. Moving from 1 to 3
    // loses weekdays 1 and 2, so the question names gDayLabels of old up to first - 1.
    if (gTotalClassCount > 0 && first > old) {
        if (!AskYesNo(
                QStringLiteral(
                    "　　如果您已经输入了后面的排课数据，那么增大“开始星期”之前需要删除本窗体第⑥⑦页的含有")
                + gDayLabels(2, old) + QStringLiteral("到") + gDayLabels(2, first - 1)
                + QStringLiteral("的所有项目（例如，“教师指定位置不排”中的") + gDayLabels(2, old)
                + QStringLiteral("“不排”，") + gDayLabels(2, old) + QStringLiteral("的“统一课”）。")
                + kCrLfDays + QStringLiteral("　　如果您已经完成这工作，或者还未进行后面的设置，请按“是”。")
                + kCrLfDays
                + QStringLiteral("　　如果您还未完成这工作，现在就暂不要改动“开始星期”，请按“否”，这次的选择"
                                 "作废，“开始星期”仍然是原来的值。"))) {
            // Nothing has been stored yet at this point, so putting the list back is all that "否"
            // needs. The position in this list is the weekday number itself.
            showPosition(CmbXq[0], old);
            return;
        }
    }
    gFirstWeekday = first;
    {
        // Without the blocker, refilling would run CmbXq1_Click against a gLastWeekday that still
        // belongs to the former start.
        const QSignalBlocker quiet(CmbXq[1]);
        CmbXq[1]->clear();
        CmbXq[1]->addItems(lastWeekdayItems(first));
    }
    // A new start also resets the end: a start below 6 ends the cycle at 5, a later one at 7.
    // Start 1 gives 5 - 1 + 1 = 5 days, start 0 gives 6, and start 6 gives 2.
    gLastWeekday = first < 6 ? 5 : 7;
    gDaysPerWeek = gLastWeekday - gFirstWeekday + 1;
    LblMzts->setText(NumberText(gDaysPerWeek));
    BuildWeekdayNames();
    // Entry 0 of the end list stands for the first weekday, so the position is the distance from
    // it. CmbXq1_Click adds gFirstWeekday back to get the weekday.
    showPosition(CmbXq[1], gLastWeekday - gFirstWeekday);
    lastWeekdayChosen(gLastWeekday);
    LblZkxq->setText(first < 1 || first > 5 ? QStringLiteral("一") : gDayLabels(0, first));
    Ywbp();
    mHost.markEdited();
    offerBackupCopy(kDaysBackupAdvice);
}

void QxszSchoolPage::CmbXq1_Click()
{
    if (!gUserEventsEnabled || CmbXq[1]->currentIndex() < 0)
        return;
    const int old = gLastWeekday;
    const int last = CmbXq[1]->currentIndex() + gFirstWeekday;
    // An earlier end drops the days last + 1 up to old. Going from 7 to 5 names both 6 and 7,
    // while going from 7 to 6 names 7 alone, without the "到" part.
    if (gTotalClassCount > 0 && last < old) {
        if (!AskYesNo(QStringLiteral("　　减小“每周天数”之前需要删除本窗体第⑥⑦页的跟")
                + gDayLabels(2, last + 1)
                + (old - last > 1 ? QStringLiteral("到") + gDayLabels(2, old) : QString())
                + QStringLiteral("有关的所有项目（例如，“教师指定位置不排”中的") + gDayLabels(2, old)
                + QStringLiteral("“不排”，") + gDayLabels(2, old)
                + QStringLiteral("的“统一课”），如果您已经完成这工作或者还没有设置到本窗体第⑥⑦页，请按“是”；"
                                 "如果您还未完成这工作，现在就暂不要改动“结束星期”，请按“否”，这次的选择作废"
                                 "，“结束星期”仍然是原来的值。"))) {
            showPosition(CmbXq[1], old - gFirstWeekday);
            return;
        }
    }
    lastWeekdayChosen(last);
    mHost.markEdited();
    offerBackupCopy(kDaysBackupAdvice);
}

// Shared by both weekday lists: it stores the end, then brings the day count, the weekday names
// and the list of regular days into line with it. gFirstWeekday must already hold its new value,
// because the day count is derived from it.
void QxszSchoolPage::lastWeekdayChosen(int last)
{
    gLastWeekday = last;
    gDaysPerWeek = gLastWeekday - gFirstWeekday + 1;
    // Ends above 7 lie in the following week. The tip with the resulting day count appears only
    // while no classes exist.
    if (gTotalClassCount == 0 && gLastWeekday > 7) {
        const QRect g = window()->frameGeometry();
        windows::showTip(18,
            QStringLiteral(
                "　　请注意：“结束星期”中的带括号的数字是下周的星期。现在每周（即每个循环）的天数是")
                + NumberText(gDaysPerWeek) + QStringLiteral("，如果错误，请重新选择“结束星期”"),
            windows::pixelsToTwips(g.left() + g.width()), windows::pixelsToTwips(g.top()), 4500, 4000);
    }
    LblMzts->setText(NumberText(gDaysPerWeek));
    BuildWeekdayNames();
    {
        const QSignalBlocker quiet(CmbZkzdxq);
        CmbZkzdxq->clear();
        // The list starts at weekday 1 whatever the first day of the cycle is, so an entry's
        // position is its weekday minus 1. CmbZkzdxq_Click relies on this when it adds 1 to the
        // index.
        for (int d = 1; d <= gLastWeekday; ++d)
            CmbZkzdxq->addItem(gDayLabels(0, d));
    }
    // The regular days end with Friday in a cycle reaching into the weekend; the make-up flag follows
    // the range as it now stands.
    gRegularLastWeekday = gLastWeekday == 6 || gLastWeekday == 7 ? 5 : gLastWeekday;
    showPosition(CmbZkzdxq, gRegularLastWeekday - 1);
    Ywbp();
}

void QxszSchoolPage::CmbMtjs_Click()
{
    if (!gUserEventsEnabled || CmbMtjs->currentIndex() < 0)
        return;
    const int old = gPeriodsPerDay;
    const int periods = CmbMtjs->currentIndex() + 1;
    // The list starts at one period, hence index + 1. Cutting the day from 9 to 7 asks about
    // periods 8 to 9; cutting it from 9 to 8 names only period 9.
    if (gTotalClassCount > 0 && periods < old) {
        if (!AskYesNo(QStringLiteral("　　减小“每天节数”之前需要删除本窗体第③⑥⑦页的跟第")
                + NumberText(periods + 1) + QStringLiteral("节")
                + (old - periods > 1 ? QStringLiteral("到第") + NumberText(old) + QStringLiteral("节")
                                     : QString())
                + QStringLiteral(
                    "有关的所有项目，如果您已经完成这工作，请按“是”；如果您还未完成这工作，现在就暂不要改动“"
                    "每天节数”，请按“否”，这次的选择作废，“每天节数”仍然是原来的值。"))) {
            showPosition(CmbMtjs, old - 1);
            return;
        }
    }
    // Taken before the day is reshaped, because the advice below depends on whether there were
    // evening periods before the change.
    const int oldEvening = gEveningPeriods;
    // The periods of the timetable on disk, so that its classes are widened to the new day: a school without
    // a timetable file has none to widen, and its count stays unrecorded.
    if (conditionsWindowState().mTimetableFileExists == 1)
        gTimetableFilePeriods = old;
    gPeriodsPerDay = periods;
    // Must come after gPeriodsPerDay is assigned, since the model is shaped to the counts as they
    // then stand.
    ShapeModelToCounts();
    if (gTotalClassCount > 0 && periods > old)
        ShowInfo(
            (oldEvening > 0
                    ? QStringLiteral("　　增加的节次只能全部在晚上，不要改变上午和下午的节数。")
                    : QStringLiteral(
                        "　　增加的节次可以全部在白天，也可以全部在晚上，但不能一部分在白天，一部分在晚上。"))
            + QStringLiteral(
                "如果已编辑班级数据，在增加节数后需要在“班级排课数据”模块里增加课程或节数，使各课程的“未确定"
                "节数为0”，按“确定”按钮。如果已排课，还要在“排课调课”模块继续排增加的节次的课。"));
    // The morning keeps its count while the day has room for it; the afternoon follows in its handler.
    refillNumbers(CmbSwjs, 0, gPeriodsPerDay);
    // This list starts at 0, so position and count are equal. With a morning of 5 and a day cut to
    // 4, position 3 is shown; a morning of exactly 4 would stay at 4.
    showPosition(CmbSwjs, gMorningPeriods > gPeriodsPerDay ? gPeriodsPerDay - 1 : gMorningPeriods);
    // Reads the morning count back from the list, so the list has to be refilled and positioned
    // first. It runs on into afternoonChosen, which may already move gRegularLastPeriod while
    // CmbZkzdjc still holds the old day's numbers; that is why CmbZkzdjc is refilled and
    // positioned only after this call.
    morningChosen();
    refillNumbers(CmbZkzdjc, 1, gPeriodsPerDay);
    LblZkzxjc->setText(QStringLiteral("1"));
    // The regular range takes the whole day when morning and afternoon fill it, or when its old
    // end no longer exists. With 8 periods split 4 and 4 it ends at 8; split 4 and 3, an old end
    // of 9 becomes 8 but an old end of 6 stays.
    if (gMorningPeriods + gAfternoonPeriods == gPeriodsPerDay || gRegularLastPeriod > gPeriodsPerDay)
        gRegularLastPeriod = gPeriodsPerDay;
    showPosition(CmbZkzdjc, gRegularLastPeriod - 1);
    Qdwjjs();
    mHost.markEdited();
    const QString classes = LblQxbjs->text();
    if (periods != old && classes != QLatin1String("0") && !classes.isEmpty())
        offerBackupCopy(QStringLiteral("　　修改“每天节数”前需要把现有的排课文件另存一个备份文件，如果您以后"
                                       "希望恢复原来的每天节数，就可以使用此备份文件。"));
}

void QxszSchoolPage::CmbSwjs_Click()
{
    if (!gUserEventsEnabled || CmbSwjs->currentIndex() < 0)
        return;
    morningChosen();
    mHost.markEdited();
}

// Runs after a click and also after a change of the day's length. It takes the count from the
// list's text, adjusts what depends on having a morning at all, then passes on to the afternoon.
void QxszSchoolPage::morningChosen()
{
    gMorningPeriods = platform::ValInt(CmbSwjs->currentText());
    if (gMorningPeriods > 0) {
        ChkZzx->show();
        if (gAfternoonPeriods > 0)
            mTeachers->enableMorningAfternoonList(true);
    } else {
        {
            const QSignalBlocker quiet(ChkZzx);
            ChkZzx->setChecked(false);
        }
        // Called directly because the box was unticked by code, which raises no click. It resets
        // gEarlyStudyFirstPeriod to 0, so no early study remains without a morning.
        earlyStudyChosen();
        ChkZzx->hide();
        mTeachers->dropMorningLists();
    }
    // The afternoon keeps its count while it fits after the morning, else takes the most that fits.
    const int room = gPeriodsPerDay - gMorningPeriods;
    // With 8 periods, a morning of 5 leaves room for 3: the list offers 0 to 3, and a former
    // afternoon of 4 becomes 3. afternoonChosen then reads that value from the list, so the list
    // must be set first.
    refillNumbers(CmbXwjs, 0, room);
    showPosition(CmbXwjs, std::min(gAfternoonPeriods, room));
    afternoonChosen();
}

void QxszSchoolPage::CmbXwjs_Click()
{
    if (!gUserEventsEnabled || CmbXwjs->currentIndex() < 0)
        return;
    const int afternoon = platform::ValInt(CmbXwjs->currentText());
    if (gMorningPeriods + afternoon > gPeriodsPerDay) {
        // The refused choice falls back to the stored afternoon count. Should that not fit either,
        // it is first trimmed to what the morning leaves, so that the restored position is a valid
        // one.
        if (gMorningPeriods <= gPeriodsPerDay && gMorningPeriods + gAfternoonPeriods > gPeriodsPerDay)
            gAfternoonPeriods = gPeriodsPerDay - gMorningPeriods;
        showPosition(CmbXwjs, gAfternoonPeriods);
        Qdwjjs();
        ShowError(QStringLiteral("上午节数与下午节数之和不能大于全天节数！"));
        return;
    }
    afternoonChosen();
    mHost.markEdited();
}

void QxszSchoolPage::afternoonChosen()
{
    gAfternoonPeriods = platform::ValInt(CmbXwjs->currentText());
    if (gAfternoonPeriods > 0) {
        if (gMorningPeriods > 0)
            mTeachers->enableMorningAfternoonList(true);
        // An end of 0 counts as not yet set and becomes the last daytime period; any other end is
        // kept here.
        if (gRegularLastPeriod == 0)
            gRegularLastPeriod = gMorningPeriods + gAfternoonPeriods;
        showPosition(CmbZkzdjc, gRegularLastPeriod - 1);
    } else {
        mTeachers->dropAfternoonLists();
    }
    mTeachers->eveningListFollows(gMorningPeriods + gAfternoonPeriods != gPeriodsPerDay);
    // With make-up lessons ticked, the regular range ends with the daytime: a split of 4 and 3
    // sets period 7, at position 6. This replaces an end the user picked earlier in CmbZkzdjc.
    if (ChkYbk->isChecked() && gMorningPeriods + gAfternoonPeriods > 0) {
        gRegularLastPeriod = gMorningPeriods + gAfternoonPeriods;
        showPosition(CmbZkzdjc, gRegularLastPeriod - 1);
    }
    Qdwjjs();
}

void QxszSchoolPage::ChkZzx_Click()
{
    earlyStudyChosen();
}

void QxszSchoolPage::earlyStudyChosen()
{
    gEarlyStudyFirstPeriod = ChkZzx->isChecked() ? 1 : 0;
    mTeachers->showEarlyStudy(ChkZzx->isChecked(), ChkZzx->isChecked());
}

// Ticking limits the regular periods to the daytime and leaves the last regular weekday alone.
// Unticking stretches the range to the last weekday and the last period, so that nothing is left
// over as make-up.
void QxszSchoolPage::ChkYbk_Click()
{
    gRegularFirstPeriod = 1;
    if (ChkYbk->isChecked()) {
        FraZkfw->show();
        const int day = gMorningPeriods + gAfternoonPeriods;
        // With neither morning nor afternoon periods there is no daytime to end at, so the whole
        // day counts as regular.
        gRegularLastPeriod = day == 0 ? gPeriodsPerDay : day;
        showPosition(CmbZkzdjc, gRegularLastPeriod - 1);
        gMakeUpSeparate = 1;
        if (gFirstWeekday > 0 && gEveningPeriods == 0 && gLastWeekday == 5)
            ShowInfo(QStringLiteral("　　您设置了晚上的节数为0，又没有选择双休日上课，一般地说，星期一至星期"
                                    "五白天的课不能算作“补课”，建议取消选择的“有补课”。"));
    } else {
        showPosition(CmbZkzdxq, gDaysPerWeek - 1 - (gFirstWeekday == 0 ? 1 : 0));
        showPosition(CmbZkzdjc, gPeriodsPerDay - 1);
        gRegularLastWeekday = gLastWeekday;
        gRegularLastPeriod = gPeriodsPerDay;
        gMakeUpSeparate = 0;
        const bool weekend = gDaysPerWeek >= 6;
        const bool evening = gEveningPeriods > 0;
        // A week that ends on Saturday has no weekend of two days.
        const QString days
            = gLastWeekday == 6 && gFirstWeekday != 0 ? QStringLiteral("星期六") : QStringLiteral("双休日");
        const QString w = weekend ? (evening ? days + QStringLiteral("和晚上") : days)
                                  : (evening ? QStringLiteral("晚上") : QString());
        // A cycle of only 6 and 7 gets no message, even when it has evening periods.
        if ((evening || gLastWeekday > 5) && !(gFirstWeekday == 6 && gLastWeekday == 7))
            ShowInfo(QStringLiteral("　　一般地说，") + w
                + QStringLiteral("的课有特殊要求，应该作为补课，但是，您设置成无补课，这样，就不能限定") + w
                + QStringLiteral("的课程及其节数，也不能分别统计课时。建议选中“有补课”，如果这些课没有特殊要"
                                 "求，一定要设置成“无补课”，就一定要把")
                + w + QStringLiteral("放入“正课范围”！"));
    }
    mHost.markEdited();
}

void QxszSchoolPage::CmbZkzdxq_Click()
{
    if (!gUserEventsEnabled || CmbZkzdxq->currentIndex() < 0)
        return;
    gRegularLastWeekday = CmbZkzdxq->currentIndex() + 1;
    regularRangeChosen();
}

void QxszSchoolPage::CmbZkzdjc_Click()
{
    if (!gUserEventsEnabled || CmbZkzdjc->currentIndex() < 0)
        return;
    gRegularLastPeriod = CmbZkzdjc->currentIndex() + 1;
    regularRangeChosen();
}

void QxszSchoolPage::regularRangeChosen()
{
    gMakeUpSeparate = gRegularLastWeekday == gDaysPerWeek && gRegularLastPeriod == gPeriodsPerDay ? 0 : 1;
    {
        // The box follows the chosen range without passing through ChkYbk_Click, which would
        // overwrite the end just picked with its own default.
        const QSignalBlocker quiet(ChkYbk);
        ChkYbk->setChecked(gMakeUpSeparate == 1);
    }
    mHost.markEdited();
}

// Ticking unlocks the counts only after the user confirms that a backup was saved. "否" unticks the
// box again and enables nothing; unticking by hand locks the day lists at once, without a
// question.
void QxszSchoolPage::ChkXgtsjs_Click()
{
    if (ChkXgtsjs->isChecked()) {
        if (AskYesNo(
                QStringLiteral("　　已经做了后面的事，再回过头来修改每周天数、每天节数或年级的班级数，风险很"
                               "大。务必先把排课文件保存备份（在主菜单按“另存”按钮）！保存了备份吗？"))) {
            CmbXq[1]->setEnabled(true);
            CmbMtjs->setEnabled(true);
            CmdNjqd->setEnabled(true);
        } else {
            const QSignalBlocker quiet(ChkXgtsjs);
            ChkXgtsjs->setChecked(false);
        }
    } else {
        CmbXq[0]->setEnabled(false);
        CmbXq[1]->setEnabled(false);
        CmbMtjs->setEnabled(false);
    }
}

void QxszSchoolPage::offerBackupCopy(const QString& advice)
{
    const auto& showFileDialog = windows::mainMenuWindows().showFileDialog;
    // The offer is made only when a timetable file exists, the late-change box is ticked and a
    // file dialog has been supplied. Otherwise it returns without a message, and the caller's
    // change stands either way.
    if (conditionsWindowState().mTimetableFileExists != 1 || !ChkXgtsjs->isChecked() || !showFileDialog)
        return;
    ShowInfo(advice);
    // The mode is set before the dialog is opened, so it is already "另存" when showFileDialog runs.
    gOperationMode = QStringLiteral("另存");
    showFileDialog({});
}

} // namespace setup
