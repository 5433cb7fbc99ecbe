// The weekday and period choice of page ①: the whole week or some days, the whole day, half-days or some
// periods.
#include "output/gui/FrmDykb_dayperiods.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "output/gui/DykbHost.h"
#include "output/gui/FrmDykb_itemlists.h"
#include "output/gui/FrmDykb_kit.h"
#include "output/state/PrintWindowState.h"
#include "output/state/SelectionPage.h"
#include "output/view/TimetableViews.h"
#include "windows/gui/WindowKit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

using namespace Module1;
using namespace dykbkit;
using Item = output::PrintItem;
using Kind = output::TimetableKind;

DykbDayPeriods::DykbDayPeriods(DykbHost& frame)
    : w(frame)
{
}

// Creates the controls that the other methods use unchecked: their pointers are null until this
// has run, so it must come before connecting, filling or placing.
void DykbDayPeriods::build(QWidget* page)
{
    FraXq = frame(page, "FraXq", u"星期");
    FraXq->setToolTip(u16(u"全周课表还是某几天课表"));
    ChkQz = chk(FraXq, "ChkQz", u"全周");
    ChkQz->setChecked(true);
    LstXq = multiList(FraXq, "LstXq");
    // Matches the ticked "全周": the weekday list only becomes usable once that box is unticked.
    LstXq->setEnabled(false);
    // Measured from the window's font, so the column stays narrow yet still fits its text when the
    // font changes.
    LstXq->setFixedWidth(QFontMetrics(w.widget().font()).horizontalAdvance(u16(u"一一")) + 28);
    {
        QVBoxLayout* v = vbox(FraXq);
        v->addWidget(ChkQz);
        v->addWidget(LstXq, 1);
    }
    FraJc = frame(page, "FraJc", u"节次");
    FraJc->setToolTip(u16(u"全天课表还是部分节次课表"));
    ChkQt = chk(FraJc, "ChkQt", u"全天");
    ChkQt->setChecked(true);
    ChkWb[0] = chk(FraJc, "ChkWb(0)", u"上午");
    ChkWb[1] = chk(FraJc, "ChkWb(1)", u"下午");
    ChkWb[2] = chk(FraJc, "ChkWb(2)", u"晚上");
    LstJc = multiList(FraJc, "LstJc", true);
    LstJc->setEnabled(false);
    LstJc->setFixedWidth(QFontMetrics(w.widget().font()).horizontalAdvance(u16(u"上午下午晚上")) + 12);
    // Hidden at first because the school's periods decide which half-days exist; Wbxs shows the
    // ones that apply.
    for (QCheckBox* b : ChkWb)
        b->hide();
    {
        QGridLayout* g = grid(FraJc);
        g->addWidget(ChkQt, 0, 0);
        g->addWidget(ChkWb[0], 0, 1);
        g->addWidget(ChkWb[1], 1, 0);
        g->addWidget(ChkWb[2], 1, 1);
        g->addWidget(LstJc, 2, 0, 1, 2);
        g->setRowStretch(2, 1);
    }
}

void DykbDayPeriods::connectHandlers()
{
    const windows::Guard& g = w.guard();
    g.onClick(LstXq, [this] { LstXq_Click(); });
    g.onClick(ChkQz, [this] { ChkQz_Click(); });
    g.onClick(ChkQt, [this] { ChkQt_Click(); });
    // The index is captured by value, so each box reports its own number after the loop has ended.
    for (int i = 0; i < 3; ++i)
        g.onClick(ChkWb[static_cast<std::size_t>(i)], [this, i] { ChkWb_Click(i); });
    g.onClick(LstJc, [this] { LstJc_Click(); });
}

void DykbDayPeriods::Bxxq(const QString&)
{
    // The output:: qualifier is needed: a plain Bxxq would find this method again. The argument is
    // ignored.
    output::Bxxq(w.options(), w.view());
}

void DykbDayPeriods::Bxjc()
{
    output::collectPeriods(w.options(), w.view());
}

// Only shows half-day boxes and hides none; hiding is left to fitHalfDaysToSchool. With
// gAfternoonAsMorning at 1 the morning box is not shown here, while the afternoon box is, even
// with no afternoon periods.
void DykbDayPeriods::Wbxs()
{
    ChkQt->setEnabled(true);
    if (gMorningPeriods > 0 && gAfternoonAsMorning != 1 && gEveningAsMorning != 1)
        ChkWb[0]->show();
    if (gAfternoonPeriods > 0 || gAfternoonAsMorning == 1)
        ChkWb[1]->show();
    if (gEveningPeriods > 0 || gEveningAsMorning == 1)
        ChkWb[2]->show();
    // Single periods can be picked only while neither the whole day nor a half-day is ticked, so
    // the two ways of choosing don't mix.
    LstJc->setEnabled(
        !ChkQt->isChecked() && !ChkWb[0]->isChecked() && !ChkWb[1]->isChecked() && !ChkWb[2]->isChecked());
}

void DykbDayPeriods::arrangeForOutputMethod()
{
    // Does nothing when gOutputToExcel is 1 or the interface level is not 1.
    if (gOutputToExcel == 1 || gInterfaceLevel != 1)
        return;
    ChkWb[2]->setVisible(gEveningPeriods >= 1);
    if (!ChkQt->isChecked() && !ChkWb[0]->isChecked() && !ChkWb[1]->isChecked() && !ChkWb[2]->isChecked())
        LstJc->setEnabled(true);
}

void DykbDayPeriods::LstXq_Click()
{
    w.itemLists().refreshTitle();
    w.Dydcjz();
    Bxxq();
}

// Ticking clears and locks the weekday list. Unticking unlocks it and selects the first weekday,
// so a non-empty list doesn't start without a choice.
void DykbDayPeriods::ChkQz_Click()
{
    if (ChkQz->isChecked()) {
        deselectAll(LstXq, LstXq->count());
        LstXq->setEnabled(false);
    } else {
        LstXq->setEnabled(true);
        if (LstXq->count() > 0)
            LstXq->item(0)->setSelected(true);
    }
    w.itemLists().refreshTitle();
    w.Dydcjz();
    Bxxq();
}

// Ticking unticks the half-days, and ChkWb_Click unticks "全天" only for a box that is ticked, so
// the two handlers don't undo each other. The periods are collected last, from the settled boxes.
void DykbDayPeriods::ChkQt_Click()
{
    if (ChkQt->isChecked()) {
        for (QCheckBox* b : ChkWb)
            b->setChecked(false);
    } else {
        // The title is recomposed without the half-days before the periods are collected again.
        output::PrintViewState& v = w.view();
        v.mMorningCount = v.mAfternoonCount = v.mEveningCount = 0;
        v.mMorningFirst = v.mAfternoonFirst = v.mEveningFirst = 0;
    }
    Qtwb();
    w.itemLists().refreshTitle();
    w.Dydcjz();
    Bxjc();
}

// Unticking a half-day leaves "全天" as it is; with no box ticked, Qtwb then opens the period list
// through Wbxs.
void DykbDayPeriods::ChkWb_Click(int index)
{
    if (ChkWb[static_cast<std::size_t>(index)]->isChecked())
        ChkQt->setChecked(false);
    Qtwb();
    w.itemLists().refreshTitle();
    w.Dydcjz();
    Bxjc();
}

void DykbDayPeriods::LstJc_Click()
{
    // The count is stored even when it is 0; in that case the title and the built table are left
    // alone, but the periods are still collected.
    const int selected = selectedAmong(LstJc, gPeriodsPerDay);
    w.view().mSelectedPeriodCount = selected;
    if (selected >= 1) {
        // Every period chosen one by one is the whole day.
        if (selected == gPeriodsPerDay) {
            deselectAll(LstJc, gPeriodsPerDay);
            ChkQt->setChecked(true);
        }
        w.itemLists().refreshTitle();
        w.Dydcjz();
    }
    Bxjc();
}

// Wbxs comes first because it reads the ticks to decide whether the period list is enabled; the
// list's old selection is then dropped, so periods picked earlier don't linger beside a new
// half-day choice.
void DykbDayPeriods::Qtwb()
{
    Wbxs();
    deselectAll(LstJc, LstJc->count());
    w.itemLists().refreshTitle();
    w.Dydcjz();
}

void DykbDayPeriods::fillDaysAndPeriods()
{
    LstXq->clear();
    // Row 0 is gFirstWeekday. A day without a label still gets an empty row, so row numbers keep
    // matching the weekdays.
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        LstXq->addItem(gDayLabels.inBounds({ 0, d }) ? gDayLabels(0, d) : QString());
    LstJc->clear();
    if (gEarlyStudyFirstPeriod == 1)
        LstJc->addItem(QStringLiteral("早"));
    // Early study takes one of the day's periods: with 9 periods and gEarlyStudyFirstPeriod at 1
    // the rows are "早" and 1 to 8, without it 1 to 9. Either way there are gPeriodsPerDay rows,
    // the number LstJc_Click compares with.
    for (int p = 1; p <= gPeriodsPerDay - gEarlyStudyFirstPeriod; ++p)
        LstJc->addItem(NumberText(p));
    if (gEveningPeriods == 0 && gEveningAsMorning == 0)
        ChkWb[2]->setEnabled(false);
}

// The hiding counterpart of Wbxs. When the afternoon counts as the morning, the morning box
// disappears and the afternoon box is disabled rather than hidden by this rule.
void DykbDayPeriods::fitHalfDaysToSchool()
{
    if (gAfternoonAsMorning == 1 || gEveningAsMorning == 1)
        ChkWb[0]->hide();
    if (gAfternoonPeriods == 0 && gAfternoonAsMorning == 0)
        ChkWb[1]->hide();
    if (gEveningPeriods == 0 && gEveningAsMorning == 0)
        ChkWb[2]->hide();
    if (gAfternoonAsMorning == 1)
        ChkWb[1]->setEnabled(false);
    if (gEveningAsMorning == 1)
        ChkWb[2]->setEnabled(false);
}

void DykbDayPeriods::chooseWholeWeek()
{
    ChkQz->setChecked(true);
    ChkQz->setEnabled(true);
    // Row -1 means no current row in a Qt list.
    LstXq->setCurrentRow(-1);
}

void DykbDayPeriods::placeInContents(QHBoxLayout* columns)
{
    columns->addWidget(FraXq);
    columns->addWidget(FraJc);
}

void DykbDayPeriods::showWeekdayFrame(bool shown)
{
    FraXq->setVisible(shown);
}

void DykbDayPeriods::showPeriodFrame(bool shown)
{
    FraJc->setVisible(shown);
}

void DykbDayPeriods::tickWholeDay(bool ticked)
{
    ChkQt->setChecked(ticked);
}

void DykbDayPeriods::tickWholeWeek(bool ticked)
{
    ChkQz->setChecked(ticked);
}

// The half-day boxes keep their index in the snapshot: 0 morning, 1 afternoon, 2 evening.
void DykbDayPeriods::readInto(output::PrintWindowState& s) const
{
    snapshotCheck(s.ChkQt, ChkQt);
    for (std::size_t i = 0; i < ChkWb.size(); ++i)
        snapshotCheck(s.ChkWb[i], ChkWb[i]);
    snapshotList(s.LstJc, LstJc);
    snapshotCheck(s.ChkQz, ChkQz);
    snapshotList(s.LstXq, LstXq);
}
