// Page ⑤ of the conditions window at work: the four teacher lists and the two pair lists filled from the
// teacher picker, the daily maximum and the head teachers' first and last lessons.
#include "setup/gui/FrmQxszTeachers.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/Pickers.h"
#include "platform/VbString.h"
#include "setup/ConditionsDefaults.h"
#include "setup/ConditionsFrame.h"
#include "setup/ConditionsTeacherRules.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/FrmQxszPage.h"
#include "setup/gui/Picker.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Module1;

namespace {

// Walks the rows by index, so the texts come back in list order whatever order they were clicked
// in. With nothing selected the result is empty.
QStringList selectedTexts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            out << list->item(i)->text();
    return out;
}

// Clearing the list also drops its selection, which is why the button handlers switch the remove
// button off after calling this.
void refillList(QListWidget* list, const QStringList& items)
{
    list->clear();
    list->addItems(items);
}

// The teachers chosen in page ⑤'s picker, as list items; every teacher while "全体教师" is ticked.
QStringList chosenTeacherItems(const QListWidget* picker, bool everyone)
{
    QStringList out;
    // With the box ticked the picker's selection is not looked at, so the result runs in code
    // order from teacher 1 to gTeacherCount.
    if (everyone) {
        for (int t = 1; t <= gTeacherCount; ++t)
            out << setup::teacherItem(t);
        return out;
    }
    for (const QString& item : selectedTexts(picker)) {
        // The first three characters of a picker line hold the teacher's code, so a line starting
        // "007" gives 7. The item is rebuilt from the code, and a code outside 1 to gTeacherCount
        // is dropped.
        const int t = platform::ValInt(item.left(3));
        if (t >= 1 && t <= gTeacherCount)
            out << setup::teacherItem(t);
    }
    return out;
}

} // namespace

namespace setup {

QxszTeachersPage::QxszTeachersPage(QxszHost& host, QWidget* parent)
    : QWidget(parent)
    , mHost(host)
{
    QWidget* page = this;
    LstJs[4] = new QListWidget(page);
    LstJs[4]->setFixedWidth(180);
    const QStringList titles { QStringLiteral("同一天上午末节和下午首节不都排"),
        QStringLiteral("同一天下午末节和晚上首节不都排"), QStringLiteral("半天内尽量连续排课"),
        QStringLiteral("连排课尽量排在同一天") };
    // The four lists two by two, the two pair lists under them: the page fits a narrow screen.
    auto* grid = new QGridLayout;
    // The lists are numbered from 1 while titles is counted from 0. Two go in a row: m = 3 lands
    // in row (3 - 1) / 2 = 1, column (3 - 1) % 2 = 0.
    for (int m = 1; m <= 4; ++m) {
        FraBpRhrm[size_t(m)] = listFrame(titles[m - 1], LstBpRhrm[size_t(m)], page);
        ToolbarBplxp[size_t(m)] = addRemoveBar(FraBpRhrm[size_t(m)]);
        FraBpRhrm[size_t(m)]->layout()->addWidget(ToolbarBplxp[size_t(m)]);
        grid->addWidget(FraBpRhrm[size_t(m)], (m - 1) / 2, (m - 1) % 2);
    }
    // This frame is kept as a member because setUpPage5 and dropMorningLists hide or disable it
    // later. The frame of the other pair list stays local, as no method here changes it after
    // construction.
    FraBts4rhrm = listFrame(QStringLiteral("两人不同时排在同一天的上午末节"), LstBts4rhrm, page);
    ToolbarBts4 = addRemoveBar(FraBts4rhrm);
    FraBts4rhrm->layout()->addWidget(ToolbarBts4);
    grid->addWidget(FraBts4rhrm, 2, 0);
    QGroupBox* anyPeriod = listFrame(QStringLiteral("两人不同时排在同一天的任意节"), LstBts0rhrm, page);
    ToolbarBts0 = addRemoveBar(anyPeriod);
    anyPeriod->layout()->addWidget(ToolbarBts0);
    grid->addWidget(anyPeriod, 2, 1);
    CmbMtjszdz = numberCombo(page);
    ChkPbzrk[0] = new QCheckBox(QStringLiteral("首日首节(非早自习)排班主任的课"), page);
    ChkPbzrk[1] = new QCheckBox(QStringLiteral("末日(非双休日)白天末节排班主任的课"), page);
    // The daily limit and the head-teacher options on one line, or two in a narrow page.
    QBoxLayout* row = turningRow();
    auto* limit = new QHBoxLayout;
    limit->addWidget(new QLabel(QStringLiteral("教师每天最多上课节数"), page));
    limit->addWidget(CmbMtjszdz);
    limit->addWidget(ChkPbzrk[0]);
    limit->addStretch();
    row->addLayout(limit);
    row->addWidget(ChkPbzrk[1]);
    LblNjbhzzx = new QLabel(QStringLiteral("下面四框中的“n节”不含早自习。"), page);
    // The note stays hidden until showEarlyStudy is told to show it.
    LblNjbhzzx->hide();
    auto* right = new QVBoxLayout;
    right->addWidget(LblNjbhzzx);
    right->addLayout(grid, 1);
    right->addLayout(row);
    auto* l = new QHBoxLayout(page);
    // The column's box must exist before the tick box for all teachers, which takes that box as
    // its parent and goes into its layout.
    const PickerColumn column = pickerColumn(LstJs[4], 4, true);
    JsPickers[4] = column.picker;
    QWidget* teachers = column.box;
    ChkQtjs = new QCheckBox(QStringLiteral("全体教师"), teachers);
    teachers->layout()->addWidget(ChkQtjs);
    l->addWidget(teachers);
    l->addLayout(right, 1);
}

// Fits the page to the number of days and periods. A teacher list that has no meaning in this
// timetable is emptied through clearTeacherList, which also hands on an empty list, so its members
// do not linger behind a hidden frame.
void QxszTeachersPage::setUpPage5()
{
    const bool advanced = gInterfaceLevel != 0;
    setTeacherColumns();
    // In a one-day week there is no choice of day for double lessons, so list 4 is emptied
    // whatever the interface level is.
    if (gDaysPerWeek == 1) {
        clearTeacherList(4);
        FraBpRhrm[4]->hide();
    } else {
        FraBpRhrm[4]->setVisible(advanced);
    }
    if (gMorningPeriods != 0) {
        FraBts4rhrm->show();
    } else {
        LstBts4rhrm->clear();
        FraBts4rhrm->hide();
    }
    // The last daytime lesson exists when there is a morning or an afternoon. With neither, the
    // option is unticked as well as hidden.
    if (gMorningPeriods == 0 && gAfternoonPeriods == 0) {
        ChkPbzrk[1]->setChecked(false);
        ChkPbzrk[1]->hide();
    } else if (advanced) {
        ChkPbzrk[1]->show();
    }
    // List 1 compares the last morning lesson with the first afternoon lesson and so needs both
    // halves of the day: 4 morning and 0 afternoon periods hide and empty it. List 2 needs
    // afternoon and evening in the same way.
    const bool first = gMorningPeriods > 0 && gAfternoonPeriods > 0;
    FraBpRhrm[1]->setVisible(first);
    if (!first)
        clearTeacherList(1);
    const bool second = gAfternoonPeriods > 0 && gEveningPeriods > 0;
    FraBpRhrm[2]->setVisible(second);
    if (!second)
        clearTeacherList(2);
    // A day shorter than four periods replaces the limit by the full day: with 3 periods the combo
    // offers 1, 2 and 3, selects 3, and the stored limit becomes 3. From four periods on, combo
    // and limit stay as they were.
    if (gPeriodsPerDay < 4) {
        CmbMtjszdz->clear();
        for (int n = 1; n <= gPeriodsPerDay; ++n)
            CmbMtjszdz->addItem(NumberText(n));
        CmbMtjszdz->setCurrentIndex(CmbMtjszdz->count() - 1);
        gTeacherDailyLessonLimit = gPeriodsPerDay;
    }
    // With a single period a day no lessons can follow one another. This step comes after list 4
    // may have been shown above, so that the hiding wins.
    if (gPeriodsPerDay == 1) {
        for (int m : { 3, 4 }) {
            clearTeacherList(m);
            FraBpRhrm[size_t(m)]->hide();
        }
    }
}

// Reads the widget, so the list must already hold its new items when this is called. The namespace
// qualifier is needed because the member of the same name would otherwise be found first, and it
// takes one argument.
void QxszTeachersPage::mirrorTeacherList(int m)
{
    setup::mirrorTeacherList(m, itemTexts(LstBpRhrm[size_t(m)]));
}

// Empties the widget and passes on an empty list in one step, so the two do not drift apart. It
// does not mark the conditions as edited; that is left to the caller.
void QxszTeachersPage::clearTeacherList(int m)
{
    LstBpRhrm[size_t(m)]->clear();
    setup::mirrorTeacherList(m, {});
}

// Switches on the add buttons that the timetable allows. In the toolbars action 0 adds and action
// 1 removes, as connectHandlers wires them. While the box for all teachers is ticked the buttons
// keep the state they had.
void QxszTeachersPage::LstJs4_Click()
{
    if (ChkQtjs->isChecked())
        return;
    // A pair needs two teachers. More than two also enable the buttons here;
    // ToolbarBts_ButtonClick then insists on exactly two.
    if (LstJs[4]->selectedItems().size() >= 2) {
        ToolbarBts4->actions()[0]->setEnabled(gMorningPeriods > 0);
        ToolbarBts0->actions()[0]->setEnabled(gMorningPeriods > 0);
    }
    ToolbarBplxp[1]->actions()[0]->setEnabled(gAfternoonPeriods > 0 && gMorningPeriods > 0);
    ToolbarBplxp[2]->actions()[0]->setEnabled(gEveningPeriods > 0 && gAfternoonPeriods > 0);
    ToolbarBplxp[3]->actions()[0]->setEnabled(true);
    ToolbarBplxp[4]->actions()[0]->setEnabled(true);
}

void QxszTeachersPage::setTeacherColumns()
{
    // As many columns as names of the longest length fit side by side.
    QListWidget* list = LstJs[4];
    // The division rounds down: a list 2700 twips wide with a name width of 3 gives 2700 / ((3 +
    // 2) * 200) = 2 columns.
    const int columns = int(platform::pixelsToTwips(list->width())) / ((gTeacherNameWidth + 2) * 200);
    list->setFlow(QListView::TopToBottom);
    list->setResizeMode(QListView::Adjust);
    if (columns > 1) {
        list->setWrapping(true);
        // Two pixels are held back before the division, so the cells together stay narrower than
        // the viewport and the last column is not pushed out. A viewport of 176 pixels and 2
        // columns give cells of 87, or 174 in all.
        const int width = (list->viewport()->width() - 2) / columns;
        list->setGridSize(QSize(width, list->fontMetrics().height() + 4));
    } else {
        list->setWrapping(false);
        // An empty size turns the grid off again, in case an earlier call had set one for several
        // columns.
        list->setGridSize(QSize());
    }
}

void QxszTeachersPage::connectHandlers()
{
    const windows::Guard& guard = mHost.guard();
    // The whole teacher list back: nothing can be added until a teacher is chosen again.
    JsPickers[4]->afterEmptied = [this] { disableAdds(); };
    guard.onClick(LstJs[4], [this] { LstJs4_Click(); });
    // The selection signal also covers changes made without a click, such as with the keyboard.
    // Running the handler twice does no harm, because it merely sets button states.
    guard.connect(LstJs[4], &QListWidget::itemSelectionChanged, [this] { LstJs4_Click(); });
    for (int m = 1; m <= 4; ++m) {
        QListWidget* list = LstBpRhrm[size_t(m)];
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        const auto buttons = ToolbarBplxp[size_t(m)]->actions();
        // The number m is captured by value, since the loop variable is gone by the time a button
        // is pressed. Button 1 means add and 2 means remove.
        guard.connect(buttons[0], &QAction::triggered, [this, m] { ToolbarBplxp_ButtonClick(m, 1); });
        guard.connect(buttons[1], &QAction::triggered, [this, m] { ToolbarBplxp_ButtonClick(m, 2); });
        guard.connect(list, &QListWidget::itemSelectionChanged,
            [list, b = buttons[1]] { b->setEnabled(!list->selectedItems().isEmpty()); });
    }
    // The kind, 4 or 0, picks the list and toolbar here and in ToolbarBts_ButtonClick, and is
    // passed on to mirrorTeacherPairs, so the three must agree on it.
    for (int kind : { 4, 0 }) {
        QListWidget* list = kind == 4 ? LstBts4rhrm : LstBts0rhrm;
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        const auto buttons = (kind == 4 ? ToolbarBts4 : ToolbarBts0)->actions();
        guard.connect(buttons[0], &QAction::triggered, [this, kind] { ToolbarBts_ButtonClick(kind, 1); });
        guard.connect(buttons[1], &QAction::triggered, [this, kind] { ToolbarBts_ButtonClick(kind, 2); });
        guard.connect(list, &QListWidget::itemSelectionChanged,
            [list, b = buttons[1]] { b->setEnabled(!list->selectedItems().isEmpty()); });
    }
    guard.onClick(ChkQtjs, [this] { ChkQtjs_Click(); });
    for (int i = 0; i < 2; ++i)
        guard.onClick(ChkPbzrk[size_t(i)], [this, i] { ChkPbzrk_Click(i); });
    // Only the user's choice: the opening refills the combo from the stored limit.
    guard.connect(CmbMtjszdz, &QComboBox::activated, [this] { CmbMtjszdz_Click(); });
}

void QxszTeachersPage::afterCodeSort(std::function<void()> then)
{
    JsPickers[4]->afterCodeSort = std::move(then);
}

// Touches the add actions alone. The remove actions depend on the selection in their own lists,
// not on the picker.
void QxszTeachersPage::disableAdds()
{
    for (QToolBar* bar :
        { ToolbarBplxp[1], ToolbarBplxp[2], ToolbarBplxp[3], ToolbarBplxp[4], ToolbarBts0, ToolbarBts4 })
        bar->actions()[0]->setEnabled(false);
}

// applyNewConditionsDefaults and fillFromModel copy these lines when a list holds every teacher,
// so the picker has to be filled before they run.
void QxszTeachersPage::fillTeacherPicker()
{
    QListWidget* l = LstJs[4];
    l->clear();
    for (int t = 1; t <= gTeacherCount; ++t)
        l->addItem(teacherItem(t));
}

void QxszTeachersPage::selectFirstTeacher()
{
    LstJs[4]->setCurrentRow(0);
}

void QxszTeachersPage::applyNewConditionsDefaults()
{
    // The upper bound is held at 1 or more, so the table keeps a valid range even when there are
    // no teachers.
    gTeacherRuleMembers.redimPreserve({ { 0, 4 }, { 1, std::max(gTeacherArrayBound, 1) } });
    gTeacherRuleCounts[1] = 0;
    gTeacherRuleCounts[2] = 0;
    // A count equal to the number of teachers stands for all of them: fillFromModel then copies
    // the picker and does not read the member table, so no members are written for list 3 here.
    gTeacherRuleCounts[3] = gTeacherCount;
    for (int m : { 3, 4 }) {
        LstBpRhrm[size_t(m)]->clear();
        for (int i = 0; i < LstJs[4]->count(); ++i)
            LstBpRhrm[size_t(m)]->addItem(LstJs[4]->item(i)->text());
    }
    fillNumbers(CmbMtjszdz, 1, gPeriodsPerDay);
    gTeacherDailyLessonLimit = defaultDailyLessonLimit(gPeriodsPerDay);
    // The combo starts at 1, so the row is one less than the limit: a limit of 6 is row 5.
    CmbMtjszdz->setCurrentIndex(gTeacherDailyLessonLimit - 1);
    gHeadTeacherEdgeLessons[0] = 0;
    gHeadTeacherEdgeLessons[1] = 0;
}

void QxszTeachersPage::fillFromModel()
{
    // The counts stay as they are.
    for (int m = 1; m <= 4; ++m) {
        QListWidget* list = LstBpRhrm[size_t(m)];
        list->clear();
        const int c = gTeacherRuleCounts[m];
        // With 40 teachers, a count of 40 or more copies the whole picker, while a count of 12
        // reads twelve codes from row m of the member table.
        if (c >= gTeacherCount) {
            for (int i = 0; i < LstJs[4]->count(); ++i)
                list->addItem(LstJs[4]->item(i)->text());
        } else {
            for (int p = 1; p <= c; ++p)
                list->addItem(teacherItem(gTeacherRuleMembers(m, p)));
        }
    }
    // A pair is one line made of two teacher items joined together, taken from rows 1 and 2 of the
    // same table column. Lines are appended without clearing, so the pair lists are expected to be
    // empty at this point.
    for (int p = 1; p <= gTeacherPairsNotMorningLast; ++p)
        LstBts4rhrm->addItem(teacherItem(gTeacherPairsMorningLastTable(1, p))
            + teacherItem(gTeacherPairsMorningLastTable(2, p)));
    for (int p = 1; p <= gTeacherPairsNotSamePeriod; ++p)
        LstBts0rhrm->addItem(teacherItem(gTeacherPairsSamePeriodTable(1, p))
            + teacherItem(gTeacherPairsSamePeriodTable(2, p)));
    fillNumbers(CmbMtjszdz, 1, gPeriodsPerDay);
    // A stored limit above the length of the day is cut back: 8 with 6 periods becomes 6. This
    // must precede the choice of the combo row.
    if (gPeriodsPerDay < gTeacherDailyLessonLimit)
        gTeacherDailyLessonLimit = gPeriodsPerDay;
    // A limit of 0 would give row -1, so the combo's own selection is then left alone.
    if (gTeacherDailyLessonLimit - 1 >= 0 && gTeacherDailyLessonLimit - 1 < CmbMtjszdz->count())
        CmbMtjszdz->setCurrentIndex(gTeacherDailyLessonLimit - 1);
    // Ticking the boxes from stored values must not pass for an edit by the user; ChkPbzrk_Click
    // returns while this switch is 0.
    gUserEventsEnabled = 0;
    ChkPbzrk[0]->setChecked(gHeadTeacherEdgeLessons[0] != 0);
    ChkPbzrk[1]->setChecked(gHeadTeacherEdgeLessons[1] != 0);
    gUserEventsEnabled = -1;
}

// Repeats the day and period conditions of setUpPage5, so that a change to the advanced level does
// not bring back list 4 in a one-day week or the last-lesson option in a timetable without daytime
// periods.
void QxszTeachersPage::applyLayout(bool advanced)
{
    FraBpRhrm[3]->setVisible(advanced);
    FraBpRhrm[4]->setVisible(advanced && gDaysPerWeek > 1);
    ChkPbzrk[0]->setVisible(advanced);
    ChkPbzrk[1]->setVisible(advanced && (gMorningPeriods > 0 || gAfternoonPeriods > 0));
}

QString QxszTeachersPage::dailyLimitText() const
{
    return CmbMtjszdz->currentText();
}

// Takes its items from the model and not from the picker. The list is filled first because
// mirrorTeacherList reads it back.
void QxszTeachersPage::fillWithAllTeachers(int m)
{
    LstBpRhrm[size_t(m)]->clear();
    LstBpRhrm[size_t(m)]->addItems(TeacherItems(false));
    mirrorTeacherList(m);
}

void QxszTeachersPage::showEarlyStudy(bool earlyStudy, bool noteShown)
{
    LblNjbhzzx->setVisible(noteShown);
    ChkPbzrk[0]->setText(earlyStudy ? QStringLiteral("首日首节（不含早自习）排班主任的课")
                                    : QStringLiteral("首日首节排班主任的课"));
}

void QxszTeachersPage::enableMorningAfternoonList(bool enabled)
{
    FraBpRhrm[1]->setEnabled(enabled);
}

void QxszTeachersPage::dropMorningLists()
{
    clearTeacherList(1);
    LstBts4rhrm->clear();
    FraBpRhrm[1]->setEnabled(false);
    FraBts4rhrm->setEnabled(false);
}

// Both lists involve an afternoon lesson, so both are emptied. The frame of list 2 is left to
// enableAfternoonEveningList.
void QxszTeachersPage::dropAfternoonLists()
{
    clearTeacherList(1);
    clearTeacherList(2);
    FraBpRhrm[1]->setEnabled(false);
}

void QxszTeachersPage::dropHalfDayLists()
{
    clearTeacherList(1);
    clearTeacherList(2);
    FraBpRhrm[1]->hide();
}

void QxszTeachersPage::enableAfternoonEveningList(bool enabled)
{
    FraBpRhrm[2]->setEnabled(enabled);
}

// Works on the list itself, whereas enableAfternoonEveningList works on the frame around it;
// either one can grey the list, so both must allow it before it can be used.
void QxszTeachersPage::eveningListFollows(bool periodsAfterAfternoon)
{
    if (!periodsAfterAfternoon)
        clearTeacherList(2);
    LstBpRhrm[2]->setEnabled(periodsAfterAfternoon);
}

void QxszTeachersPage::ToolbarBplxp_ButtonClick(int m, int button)
{
    QListWidget* list = LstBpRhrm[size_t(m)];
    // The new contents are worked out in full before anything is touched. If they equal the old
    // ones, as when the chosen teachers are already listed, nothing is rewritten and no edit is
    // marked.
    const QStringList before = itemTexts(list);
    const QStringList after = button == 1
        ? teacherListWithAdded(before, chosenTeacherItems(LstJs[4], ChkQtjs->isChecked()))
        : teacherListWithout(before, selectedTexts(list));
    if (after == before)
        return;
    // The order matters: mirrorTeacherList reads the widget, so it has to be refilled first.
    refillList(list, after);
    mirrorTeacherList(m);
    ToolbarBplxp[size_t(m)]->actions()[1]->setEnabled(false);
    mHost.markEdited();
}

void QxszTeachersPage::ToolbarBts_ButtonClick(int kind, int button)
{
    QListWidget* list = kind == 4 ? LstBts4rhrm : LstBts0rhrm;
    QToolBar* bar = kind == 4 ? ToolbarBts4 : ToolbarBts0;
    const QStringList before = itemTexts(list);
    QStringList after;
    if (button == 1) {
        // The box for all teachers is deliberately passed as false: a pair comes from the two
        // picked lines even while it is ticked.
        const QStringList chosen = chosenTeacherItems(LstJs[4], false);
        if (chosen.size() != 2) {
            ShowInfo(QStringLiteral("　　请在教师框中按<Ctrl>键选择２位教师后按“添加”。"));
            return;
        }
        // The two codes arrive in picker order, so lines starting "005" and "012" give 5 and 12.
        after = teacherPairsWithAdded(
            before, platform::ValInt(chosen[0].left(3)), platform::ValInt(chosen[1].left(3)));
        // An unchanged result after an add means that the pair is already listed, and the user is
        // told so. A removal that changes nothing ends silently.
        if (after == before) {
            ShowInfo(QStringLiteral("　　这两位教师已经在框中成对了！"));
            return;
        }
    } else {
        after = teacherListWithout(before, selectedTexts(list));
        if (after == before)
            return;
    }
    refillList(list, after);
    // The pair mirror is given the new lines directly and does not read the widget back.
    mirrorTeacherPairs(kind, after);
    bar->actions()[1]->setEnabled(false);
    mHost.markEdited();
}

void QxszTeachersPage::ChkQtjs_Click()
{
    // While "全体教师" is ticked a choice in the picker enables nothing, and the add buttons that are on add
    // every teacher; unticked, the choice counts again.
    if (!ChkQtjs->isChecked())
        LstJs4_Click();
}

void QxszTeachersPage::ChkPbzrk_Click(int i)
{
    if (gUserEventsEnabled == 0)
        return;
    const int value = ChkPbzrk[size_t(i)]->isChecked() ? 1 : 0;
    // The stored value is 1 or 0. Comparing first keeps a repeated signal with the same state from
    // marking an edit.
    if (gHeadTeacherEdgeLessons[i] == value)
        return;
    gHeadTeacherEdgeLessons[i] = value;
    mHost.markEdited();
}

void QxszTeachersPage::CmbMtjszdz_Click()
{
    const int limit = platform::ValInt(CmbMtjszdz->currentText());
    // An empty combo text gives 0 and is ignored, and choosing the current limit again does not
    // count as an edit.
    if (limit < 1 || limit == gTeacherDailyLessonLimit)
        return;
    gTeacherDailyLessonLimit = limit;
    mHost.markEdited();
}

} // namespace setup
