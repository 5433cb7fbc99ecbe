// The checking window's selections: what choosing a check sets up, the handlers that keep the choices
// consistent, the quick find and the orders of the teacher list, and the period picker.
#include "check/gui/FrmJcSelection.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/QuickFind.h"
#include "platform/VbString.h"
#include "platform/gui/TimetableGrid.h"
#include "windows/gui/WindowKit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

using namespace Module1;

namespace check {

namespace {

// Selects exactly one line of a list (none for -1), making it the current one.
void selectOnlyLineForChecking(QListWidget* l, int row)
{
    // Clearing comes first because a list that allows several selected lines could otherwise keep
    // the earlier ones. A row outside the list leaves nothing selected, and the current row stays
    // where it was.
    l->clearSelection();
    if (row >= 0 && row < l->count()) {
        l->setCurrentRow(row);
        l->item(row)->setSelected(true);
    }
}

// The lines come back in the order shown, so re-sorting them works on whatever the list holds now,
// including a quick-find result.
QStringList listLinesForChecking(const QListWidget* l)
{
    QStringList lines;
    for (int i = 0; i < l->count(); ++i)
        lines << l->item(i)->text();
    return lines;
}

} // namespace

int JcSelectionPart::checkItem() const
{
    // The row number itself is the check item, so the order of the list's lines must match the
    // numbers checkItemSetup and the other lookups expect.
    return LstJcxm->currentRow();
}

void JcSelectionPart::chooseCheckItem(int item)
{
    // Qt reports no row change when the item is already current, so choosing the same check again
    // does not set it up anew.
    LstJcxm->setCurrentRow(item);
}

// ---- Choosing a check
// -------------------------------------------------------------------------------------------

void JcSelectionPart::LstJcxm_Click()
{
    const int item = checkItem();
    if (item < 0)
        return;
    applyItemSetup(checkItemSetup(item));
}

void JcSelectionPart::applyItemSetup(const CheckItemSetup& s)
{
    mHost.checkChosen(s);

    // The objects of the check.
    gOperationMode = s.modeWord;
    // Teachers have two ways of choosing: button 0 shows the teacher list, button 1 the grades,
    // classes and courses. The frames therefore follow the button already checked, and a change of
    // check keeps the user's way of choosing.
    switch (s.objects) {
    case CheckObjects::Teachers:
        FraXzjshi->hide();
        FraXzjsfs->setTitle(s.objectFrameCaption);
        FraXzjsfs->show();
        FraNjbj->hide();
        OptXzjsfs[0]->show();
        OptXzjsfs[1]->show();
        ChkHwrkjs->setVisible(OptXzjsfs[0]->isChecked());
        FraKc->setVisible(OptXzjsfs[1]->isChecked());
        if (OptXzjsfs[0]->isChecked()) {
            FraJs->show();
        } else {
            FraJs->hide();
            FraNjbj->show();
        }
        break;
    case CheckObjects::Rooms:
        FraXzjsfs->hide();
        FraJs->hide();
        // Refilling drops any earlier room selection, and the count then stands for every room.
        // With no rooms, both the list and the count stay as they were.
        if (gRoomCount > 0) {
            LstJshi->clear();
            LstJshi->addItems(roomLines());
            mHost.sets().selectedRoomCount = gRoomCount;
        }
        FraXzjshi->show();
        break;
    case CheckObjects::Classes:
    case CheckObjects::WholeSchool:
        FraXzjshi->hide();
        FraXzjsfs->setTitle(s.objectFrameCaption);
        FraXzjsfs->show();
        FraNjbj->show();
        OptXzjsfs[0]->hide();
        OptXzjsfs[1]->hide();
        // The teachers' own option has no meaning for classes.
        ChkHwrkjs->hide();
        FraJs->hide();
        break;
    }
    // The forced choices are set and their alternatives disabled. The other branch just enables
    // the buttons again, so the whole school stays chosen until the user picks something else.
    if (s.wholeSchoolForced) {
        OptQx->setChecked(true);
        OptNj->setEnabled(false);
        OptBj->setEnabled(false);
        ChkQbkc->setChecked(true);
        ChkQbkc->setEnabled(false);
    } else {
        OptNj->setEnabled(true);
        OptBj->setEnabled(true);
        ChkQbkc->setEnabled(true);
    }

    // Without a refill the list keeps its lines and the line chosen in it; a negative nChosen
    // after a refill leaves no current line.
    if (s.refillN) {
        LstNz->clear();
        LstNz->addItems(s.nLines);
        if (s.nChosen >= 0)
            LstNz->setCurrentRow(s.nChosen);
        else
            LstNz->setCurrentRow(-1);
    }
    LblN->setVisible(s.nShown);
    LstNz->setVisible(s.nShown);
    OptDydy[0]->setVisible(s.relationShown);
    OptDydy[1]->setVisible(s.relationShown);
    if (s.relationGreaterEqual)
        OptDydy[1]->setChecked(true);

    FraXq->setVisible(s.weekdaysShown);
    FraJc->setVisible(s.periodsShown);
    FraYksjfw->setVisible(s.lessonRangeShown);
    ChkHhyhd->setVisible(s.meetingsShown);
    ChkHhyhd->setChecked(s.meetingsTicked);
    for (QWidget* w : std::initializer_list<QWidget*> { Frame1, Frame2, CmdZuo, CmdYou, Label8, LblSm })
        w->setVisible(s.courseGroupsShown);

    // The period picker; a run of checks 15 to 18 laid it out for the whole week, the others mark the
    // week the scheduling window shows.
    const PeriodPickerShape shape = periodPickerShape();
    // The grid counts its heading row and column, hence the + 1: a shape of 8 by 7 needs 9 rows
    // and 8 columns. When the size already fits, the layout and the marks in it are kept.
    if (MSFG->rows() != shape.rows + 1 || MSFG->cols() != shape.cols + 1)
        Xkbgs();
    MSFG->setRedraw(false);
    for (int r = MSFG->fixedRows(); r < MSFG->rows(); ++r)
        for (int c = MSFG->fixedCols(); c < MSFG->cols(); ++c) {
            // Colours and marks are reset independently, so a check can remove the painted
            // background and still keep the marks the user set.
            if (s.pickerWhitened)
                MSFG->setCellBackColor(r, c, 0xFFFFFF);
            if (s.pickerEmptied)
                MSFG->setTextMatrix(r, c, QString());
        }
    MSFG->setRedraw(true);
    if (!s.pickerLabel.isEmpty())
        Label9->setText(s.pickerLabel);
    MSFG->setVisible(s.pickerShown);
    Label9->setVisible(s.pickerShown);
    if (s.pickerShown)
        fitPicker();
    OptQbbf[0]->setVisible(s.markOptionsShown);
    OptQbbf[1]->setVisible(s.markOptionsShown);
    if (s.markOptionsShown) {
        OptQbbf[0]->setText(s.markCaption0);
        OptQbbf[1]->setText(s.markCaption1);
    }

    // Suppose a bar stands at 30, the new maximum is 12 and the threshold is 5. Narrowing moves
    // the bar to 12 and writes "12", then the label gets "5". In the reverse order the "12" would
    // overwrite the threshold.
    if (s.setThresholds) {
        // The ranges first: narrowing a range moves a bar's value, which writes its label.
        HScroll1->setMaximum(s.barMaximum);
        HScroll2->setMaximum(s.barMaximum);
        LblGdbz1->setText(QString::number(s.threshold1));
        LblGdbz2->setText(QString::number(s.threshold2));
        LblTianjie1->setText(s.unit);
        LblTianjie2->setText(s.unit);
    }
    ChkTkcbj->setVisible(s.sameCourseShown);
    // The bars take their value from the labels, also when no thresholds were set above. A number
    // beyond the bar's range is held to the nearest end, and the change handler writes that value
    // back to the label.
    HScroll1->setValue(int(platform::Val(LblGdbz1->text())));
    HScroll2->setValue(int(platform::Val(LblGdbz2->text())));
}

// ---- Parameters
// -----------------------------------------------------------------------------------------------

void JcSelectionPart::ChkHhyhd_Click()
{
    // For this check, ticking the meetings box clears ChkTkcbj. Other checks leave both boxes as
    // they are.
    if (ChkHhyhd->isChecked() && isCheck(checkItem(), CheckId::HalfDayRun))
        ChkTkcbj->setChecked(false);
}

void JcSelectionPart::HScroll1_Change()
{
    LblGdbz1->setText(NumberText(HScroll1->value()));
}

void JcSelectionPart::HScroll2_Change()
{
    LblGdbz2->setText(NumberText(HScroll2->value()));
}

void JcSelectionPart::LstKc1_Click()
{
    CmdYou->setEnabled(true);
}

void JcSelectionPart::LstKc2_Click()
{
    CmdZuo->setEnabled(true);
}

void JcSelectionPart::CmdYou_Click()
{
    moveSelectedCourses(LstKc1, LstKc2, CmdYou);
}

void JcSelectionPart::CmdZuo_Click()
{
    moveSelectedCourses(LstKc2, LstKc1, CmdZuo);
}

void JcSelectionPart::moveSelectedCourses(QListWidget* from, QListWidget* to, QPushButton* button)
{
    // The loop runs backwards because taking an item moves the later ones up. With rows 1 and 2
    // selected, a forward loop would take row 1, find the old row 2 now at row 1, and skip it.
    // takeItem hands over ownership and addItem passes it to the other list, so nothing needs
    // deleting.
    for (int i = from->count() - 1; i >= 0; --i)
        if (from->item(i)->isSelected())
            to->addItem(from->takeItem(i)); // the sorted list puts it in code order
    // The selected lines have left the source list, so the button waits for the next click there
    // to be enabled again.
    button->setEnabled(false);
}

void JcSelectionPart::ChkQz_Click()
{
    // The whole week and single weekdays exclude each other. Unticking selects the first weekday,
    // so the choice does not start out empty.
    if (ChkQz->isChecked()) {
        LstXq->clearSelection();
        LstXq->setEnabled(false);
    } else {
        LstXq->setEnabled(true);
        selectOnlyLineForChecking(LstXq, 0);
    }
}

void JcSelectionPart::ChkQt_Click()
{
    // Unticking a half-day may run ChkWb_Click, which for an unticked box goes straight to Qtwb
    // and does not touch the whole-day box, so the two handlers cannot chase each other.
    if (ChkQt->isChecked())
        for (QCheckBox* b : ChkWb)
            b->setChecked(false);
    Qtwb();
}

void JcSelectionPart::ChkWb_Click(int index)
{
    // A half-day replaces the whole day but leaves the other half-days alone, so morning and
    // evening can be ticked together.
    if (ChkWb[size_t(index)]->isChecked())
        ChkQt->setChecked(false);
    Qtwb();
}

void JcSelectionPart::Qtwb()
{
    // Single periods can be picked only while the whole day and all three half-days are unticked.
    // Otherwise the list is emptied as well as disabled, so no hidden selection remains.
    bool any = ChkQt->isChecked();
    for (const QCheckBox* b : ChkWb)
        any = any || b->isChecked();
    if (any) {
        LstJc->clearSelection();
        LstJc->setEnabled(false);
    } else {
        LstJc->setEnabled(true);
    }
}

void JcSelectionPart::LstJc_Click()
{
    // With 8 periods a day, selecting the eighth line clears the list and ticks the whole-day box,
    // whose handler then disables the list. The count test keeps an empty list from matching a day
    // of 0 periods.
    if (LstJc->count() > 0 && int(LstJc->selectedItems().size()) == gPeriodsPerDay) {
        // Every period chosen one by one is the whole day.
        LstJc->clearSelection();
        ChkQt->setChecked(true);
    }
}

void JcSelectionPart::MSFG_Click()
{
    // Clicks on the headings are ignored. A filled cell is emptied whatever its mark; an empty one
    // gets the mark of the current check, or stays empty if that check has none.
    const int r = MSFG->row(), c = MSFG->col();
    if (r < MSFG->fixedRows() || c < MSFG->fixedCols())
        return;
    if (!MSFG->textMatrix(r, c).isEmpty()) {
        MSFG->setTextMatrix(r, c, QString());
        return;
    }
    const QString mark = pickerMarkOf(checkItem());
    if (!mark.isEmpty())
        MSFG->setTextMatrix(r, c, mark);
}

void JcSelectionPart::Xkbgs()
{
    // The fixed counts drop to 0 while the size changes and return to 1 afterwards, which leaves
    // one heading row and one heading column around the shape's cells.
    const PeriodPickerShape shape = periodPickerShape();
    MSFG->setRedraw(false);
    MSFG->setFixedRows(0);
    MSFG->setFixedCols(0);
    MSFG->setRows(shape.rows + 1);
    MSFG->setCols(shape.cols + 1);
    MSFG->setFixedRows(1);
    MSFG->setFixedCols(1);
    MSFG->setFormatString(shape.formatString);
    // Each cell at least as wide as a mark and a heading; the grid as large as its cells.
    const int least = std::max(windows::twipsToPixels(282) - 1,
        QFontMetrics(MSFG->font()).horizontalAdvance(QStringLiteral("早早")) + 6);
    for (int c = 0; c < MSFG->cols(); ++c) {
        // The width already set is a lower bound too: with a least width of 30, a column of 40
        // stays at 40 and one of 20 grows to 30.
        MSFG->setColumnWidth(c, std::max(MSFG->columnWidth(c), least));
        MSFG->setColumnAlignment(c, Qt::AlignCenter);
    }
    // Rows of a school with many periods a day (evening study) lie closer, so that the whole picker stands
    // in the parameters' column of a small screen.
    const int rowHeight = std::max(
        windows::twipsToPixels(234) - 1, QFontMetrics(MSFG->font()).height() + (shape.rows > 10 ? 1 : 4));
    // With a font 16 pixels high, 10 rows give a height of 20 and 11 rows give 17, unless the
    // minimum converted from twips is larger.
    MSFG->setRowHeightMin(rowHeight);
    for (int r = 0; r < MSFG->rows(); ++r)
        MSFG->setRowHeight(r, rowHeight);
    MSFG->setRedraw(true);
    fitPicker();
}

void JcSelectionPart::fitPicker()
{
    // The picker shows every cell: no scrolling.
    MSFG->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFG->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The size is taken from the cells, so this must run after the row heights and column widths
    // are set, and again after any change to them.
    MSFG->setFixedSize(MSFG->contentSize());
}

// ---- Objects
// ----------------------------------------------------------------------------------------------------

void JcSelectionPart::OptXzjsfs_Click(int index)
{
    // The frames follow the choice while teachers are checked; for rooms and classes the check's own
    // object frame stays as choosing the check set it.
    const bool teachers = checkObjectsOf(checkItem()) == CheckObjects::Teachers;
    if (index == 1) {
        ChkHwrkjs->hide();
        if (teachers) {
            FraNjbj->show();
            FraKc->show();
            FraJs->hide();
        }
        // "全校" with every course, set quietly: through their own handlers they would give the choice back
        // to the teacher list.
        {
            const QSignalBlocker quiet(OptQx);
            OptQx->setChecked(true);
        }
        // The blocked button does not run its handler, so the list work is done directly here, as
        // allCoursesList does below for the course box.
        wholeSchoolLists();
        {
            const QSignalBlocker quiet(ChkQbkc);
            ChkQbkc->setChecked(true);
        }
        allCoursesList();
        return;
    }
    if (teachers) {
        ChkHwrkjs->show();
        FraNjbj->hide();
        FraKc->hide();
        FraJs->show();
    }
    // The teacher way of choosing starts with all teachers; the box's own handler then clears and
    // disables the list and the quick find.
    ChkQbjs->setChecked(true);
}

void JcSelectionPart::ChkQbjs_Click()
{
    // While user events are switched off, a tick set by code leaves the list, the find box and the
    // focus untouched.
    if (!gUserEventsEnabled)
        return;
    if (ChkQbjs->isChecked()) {
        LstJs->clearSelection();
        LstJs->setEnabled(false);
        TxtJskz->setEnabled(false);
    } else {
        LstJs->setEnabled(true);
        TxtJskz->setEnabled(true);
        TxtJskz->setFocus();
    }
}

void JcSelectionPart::ChkQbjshi_Click()
{
    if (!gUserEventsEnabled)
        return;
    if (ChkQbjshi->isChecked()) {
        LstJshi->clearSelection();
        LstJshi->setEnabled(false);
    } else {
        LstJshi->setEnabled(true);
    }
}

void JcSelectionPart::allCoursesList()
{
    LstKc->clearSelection();
    LstKc->setEnabled(false);
}

void JcSelectionPart::ChkQbkc_Click()
{
    if (!ChkQbkc->isChecked()) {
        LstKc->setEnabled(true);
        selectOnlyLineForChecking(LstKc, 1);
        return;
    }
    allCoursesList();
    // Every course of the whole school narrows nothing, so the choice returns to all teachers.
    // OptQx_Click makes the same test from its side, so the order in which the two are chosen does
    // not matter.
    if (OptQx->isChecked()) {
        ChkQbjs->setChecked(true);
        OptXzjsfs[0]->setChecked(true);
    }
}

void JcSelectionPart::wholeSchoolLists()
{
    // The stored grade codes are emptied together with the lists, so a grade set built earlier
    // does not outlive the switch to the whole school.
    mHost.sets().selectedGradeCodes.clear();
    LstNj->clearSelection();
    LstBj->clearSelection();
    LstNj->setEnabled(false);
    LstBj->setEnabled(false);
}

void JcSelectionPart::OptQx_Click()
{
    wholeSchoolLists();
    if (ChkQbkc->isChecked()) {
        ChkQbjs->setChecked(true);
        OptXzjsfs[0]->setChecked(true);
    }
}

void JcSelectionPart::OptNj_Click()
{
    // Grades and classes exclude each other: the class list is emptied before the grade list opens
    // with its first line selected. OptBj_Click does the reverse.
    LstBj->clearSelection();
    LstBj->setEnabled(false);
    LstNj->setEnabled(true);
    selectOnlyLineForChecking(LstNj, 0);
}

void JcSelectionPart::OptBj_Click()
{
    LstNj->clearSelection();
    LstNj->setEnabled(false);
    LstBj->setEnabled(true);
    selectOnlyLineForChecking(LstBj, 0);
}

// ---- The teacher list: orders and the quick find
// ------------------------------------------------------------

void JcSelectionPart::fillTeacherList(const QStringList& lines)
{
    // Signals are blocked so that no handler reacts to the half-replaced list. Any selection is
    // lost with the old lines.
    const QSignalBlocker quiet(LstJs);
    LstJs->clear();
    LstJs->addItems(lines);
}

void JcSelectionPart::OptDmjs_Click()
{
    fillTeacherList(SortItemsByCode(listLinesForChecking(LstJs)));
}

void JcSelectionPart::OptXmjs_Click()
{
    fillTeacherList(SortItemsByName(listLinesForChecking(LstJs), gTeacherNameWidth));
}

void JcSelectionPart::TxtJskz_Change()
{
    const QString typed = TxtJskz->text();
    if (QuickFindRefused(typed, kCheckingFindRules.refusal)) {
        if (gPromptOnQuickFindError == 1)
            ShowInfo(QStringLiteral("不能输入半角英文字符！请输入教师序号或姓名中的若干个汉字或全角字符！"));
        // Clearing the text runs this handler again with an empty text, which refills the list, so
        // the outer call has nothing left to do but return.
        TxtJskz->clear(); // the whole list again
        TxtJskz->setFocus();
        return;
    }
    if (typed.isEmpty()) {
        {
            // Blocked because OptDmjs_Click would sort the old, narrowed lines just before the
            // full list replaces them.
            const QSignalBlocker quiet(OptDmjs);
            OptDmjs->setChecked(true);
        }
        fillTeacherList(teacherLines());
        return;
    }
    QStringList found;
    // Each line is the three-digit code followed directly by the name, so teacher 7 begins with
    // "007".
    for (const int t : QuickFindTeachers(typed, kCheckingFindRules))
        found << NumberZeroPadded(3, t) + gTeacherNames(0, t);
    fillTeacherList(found);
    // While the text is shorter than a full name, the focus stays in the box so that typing can go
    // on.
    if (typed.size() < gTeacherNameWidth)
        TxtJskz->setFocus();
    // When nothing is found, clearing the text brings the full list back through this same
    // handler. A single match is selected at once.
    if (found.isEmpty())
        TxtJskz->clear();
    else if (found.size() == 1)
        selectOnlyLineForChecking(LstJs, 0);
}

} // namespace check
