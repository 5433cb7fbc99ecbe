// The item and timetable-kind lists of page ①: choosing a table, the long-term or temporary timetable, the
// lesson statistics of the teacher overview, the count of chosen tables and the title they make.
#include "output/gui/FrmDykb_itemlists.h"

#include "changes/CalendarWindowLink.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "output/gui/DykbHost.h"
#include "output/gui/FrmDykb_attachments.h"
#include "output/gui/FrmDykb_kit.h"
#include "output/gui/FrmDykb_objects.h"
#include "output/gui/FrmDykb_paper.h"
#include "output/gui/FrmDykb_surface.h"
#include "output/layout/Titles.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/PrintWindowState.h"
#include "output/state/SelectionSets.h"
#include "output/view/ViewRegistry.h"
#include "windows/gui/WindowKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QVariant>

using namespace Module1;
using namespace dykbkit;
using Item = output::PrintItem;
using Kind = output::TimetableKind;

// Stores the frame and nothing else. Every control pointer is null until build() runs, so build()
// has to come first, then connectHandlers(), and the other methods after that.
DykbItemLists::DykbItemLists(DykbHost& frame)
    : w(frame)
{
}

void DykbItemLists::build(QWidget* page)
{
    FraXiangmu = frame(page, "FraXiangmu", u"项目种类");
    // Both lists come from the table registrations: each entry keeps the number of its item or kind.
    CmbXiangmu = combo(FraXiangmu, "CmbXiangmu");
    for (const output::ViewRegistration& r : output::listedItems())
        CmbXiangmu->addItem(QString::fromUtf16(r.caption), static_cast<int>(r.item));
    CmbXiangmu->setMaxVisibleItems(CmbXiangmu->count() + 1); // the notices may come after the listed items
    CmbXiangmu->setToolTip(u16(u"选择要打印或导出的项目"));
    vbox(FraXiangmu)->addWidget(CmbXiangmu);
    FraKb = frame(page, "FraKb", u"课表种类");
    CmbKbzl = combo(FraKb, "CmbKbzl");
    for (const output::ViewRegistration& r : output::listedKinds())
        CmbKbzl->addItem(QString::fromUtf16(r.caption), r.kind);
    CmbKbzl->setMaxVisibleItems(CmbKbzl->count());
    CmbKbzl->setToolTip(u16(u"选择课表的种类"));
    vbox(FraKb)->addWidget(CmbKbzl);
    FraKkbzs = frame(page, "FraKkbzs", u"张数");
    CmbKkbzs = combo(FraKkbzs, "CmbKkbzs", numbers(1, 30));
    vbox(FraKkbzs)->addWidget(CmbKkbzs);
    FraKkbzs->hide();
    FraQx = frame(page, "FraQx", u"期限");
    OptCq = opt(FraQx, "OptCq", u"长期");
    OptCq->setToolTip(u16(u"长期课表"));
    FraQx->setToolTip(u16(u"长期课表还是临时课表"));
    Optls = opt(FraQx, "Optls", u"临时");
    Optls->setToolTip(u16(u"临时课表"));
    // Ticked while no handler is connected yet, so OptCq_Click does not run here and
    // gTimetableLayer keeps the value it had.
    OptCq->setChecked(true);
    {
        // The layout belongs to FraQx and makes both radio buttons its children. Qt keeps radio
        // buttons with the same parent exclusive, so choosing one clears the other without any
        // code here.
        auto* h = new QHBoxLayout(FraQx);
        h->setContentsMargins(3, 1, 3, 1);
        h->addWidget(OptCq);
        h->addWidget(Optls);
    }
    FraYktj = frame(page, "FraYktj", u"教师总表有课统计");
    ChkGtykjstj = chk(FraYktj, "ChkGtykjstj", u"各天有课节数统计");
    ChkGjyktstj = chk(FraYktj, "ChkGjyktstj", u"各节有课天数统计");
    {
        QVBoxLayout* v = vbox(FraYktj);
        v->addWidget(ChkGtykjstj);
        v->addWidget(ChkGjyktstj);
    }
    // The frame starts hidden and disabled; Yktjxsycyxjz() later sets the two states separately
    // from the chosen item and kind.
    FraYktj->hide();
    FraYktj->setEnabled(false);
    LblBxkbzs[0] = label(page, "LblBxkbzs(0)", u"被选的课表数");
    LblBxkbzs[1] = label(page, "LblBxkbzs(1)", u"");
    ChkHwkkb = chk(page, "ChkHwkkb", u"含无课的课表");
    ChkHwkkb->setChecked(true);
    FraKszc = frame(page, "FraKszc", u"考试周次");
    CmbKszc = combo(FraKszc, "CmbKszc", numbers(1, 30));
    vbox(FraKszc)->addWidget(CmbKszc);
    CountRow = row(page, { LblBxkbzs[0], LblBxkbzs[1] });
    CountRow->setSizePolicy(
        QSizePolicy::Maximum, QSizePolicy::Preferred); // the count does not widen its column
}

// Connects the buttons and boxes. The item and kind lists are not connected here: their handlers
// are passed in through connectItemChoice() and connectKindChoice().
void DykbItemLists::connectHandlers()
{
    const windows::Guard& g = w.guard();
    g.onClick(OptCq, [this] { OptCq_Click(); });
    g.onClick(Optls, [this] { Optls_Click(); });
    g.onClick(ChkGtykjstj, [this] { ChkGtykjstj_Click(); });
    g.onClick(ChkGjyktstj, [this] { ChkGjyktstj_Click(); });
    g.onClick(ChkHwkkb, [this] { ChkHwkkb_Click(); });
}

void DykbItemLists::Yktjxsycyxjz()
{
    if (gInterfaceLevel != 1 || w.item() != Item::Timetables) {
        FraYktj->hide();
        return;
    }
    // Visibility compares kinds by their number while enabling asks for one exact kind. A kind
    // from SubjectOverview upward other than the teacher overview therefore shows the frame greyed
    // out. Renumbering the kinds would change which of them show it.
    FraYktj->setVisible(w.kind() >= Kind::SubjectOverview);
    FraYktj->setEnabled(w.kind() == Kind::TeacherOverview);
}

void DykbItemLists::Bxsxsyc()
{
    const output::ViewRegistration& table = w.table();
    const bool timetables = w.item() == Item::Timetables;
    // Timetables show the labels for every kind but the blank one. Another item shows them when
    // its registration names something to count, so countNoun is not null wherever it is read
    // below.
    const bool labels = timetables ? w.kind() != Kind::Blank : table.countNoun != nullptr;
    LblBxkbzs[0]->setVisible(labels);
    LblBxkbzs[1]->setVisible(labels);
    ChkHwkkb->setVisible((timetables && w.kind() <= Kind::SchoolOverview) || table.withoutLessonsBox);
    if (!labels)
        return;
    // The label text is a prefix and a noun. With "含无课的课表" cleared, a timetable kind counts as
    // "被选的有课": the teacher overview, for example, reads "被选的有课教师数". Other items keep "被选的"
    // whatever the box says.
    const QString prefix = w.item() != Item::Timetables || ChkHwkkb->isChecked()
        ? QStringLiteral("被选的")
        : QStringLiteral("被选的有课");
    QString noun;
    if (!timetables)
        noun = QString::fromUtf16(table.countNoun);
    else if (w.weekTimetables())
        noun = QStringLiteral("课表数");
    else if (w.kind() == Kind::SubjectOverview)
        noun = QStringLiteral("课程数");
    else if (w.kind() == Kind::TeacherOverview)
        noun = QStringLiteral("教师数");
    else if (w.kind() == Kind::RoomOverview)
        noun = QStringLiteral("教室数");
    else if (w.kind() == Kind::SchoolOverview)
        noun = QStringLiteral("班级数");
    // A timetable kind that matches none of the cases leaves the noun empty, and the label then
    // keeps its earlier text.
    if (!noun.isEmpty())
        LblBxkbzs[0]->setText(prefix + noun);
}

void DykbItemLists::refreshTitle()
{
    output::Xsbtnr(w.options(), w.view(), w.surface());
}

void DykbItemLists::refreshCount()
{
    LblBxkbzs[1]->setText(NumberText(output::HBxkbzs(w.options(), w.view())));
}

void DykbItemLists::OptCq_Click()
{
    // The layer is switched before the calls below, so whatever they read from it is already the
    // new one. 1 stands for the long-term timetable, 2 for the temporary one.
    gTimetableLayer = 1;
    refreshTitle();
    w.Dydcjz();
    w.objectSelection().captionChangedBoxes(false);
}

void DykbItemLists::Optls_Click()
{
    gTimetableLayer = 2;
    // The date window opens after the layer is set and before the title is made again.
    changes::ShowCalendarWindow();
    refreshTitle();
    w.Dydcjz();
    w.objectSelection().captionChangedBoxes(true);
}

void DykbItemLists::statisticsChosen(QCheckBox* box, QCheckBox* other)
{
    const bool ticked = box->isChecked();
    // At most one statistic is ticked, but both may be off: clearing a box leaves the other alone
    // and brings the cell boxes back. The other box is cleared before the calls below because
    // countsLessons() and countsDaysPerPeriod() read the boxes directly.
    if (ticked)
        other->setChecked(false);
    w.attachments().showCellBoxesBesideStatistics(!ticked);
    w.paper().Fjztxsyc();
}

void DykbItemLists::ChkGtykjstj_Click()
{
    statisticsChosen(ChkGtykjstj, ChkGjyktstj);
}

void DykbItemLists::ChkGjyktstj_Click()
{
    statisticsChosen(ChkGjyktstj, ChkGtykjstj);
}

void DykbItemLists::ChkHwkkb_Click()
{
    // The label's prefix depends on this box, so the caption is made again along with the number.
    Bxsxsyc();
    refreshCount();
    // The choice is kept as text, "1" for ticked and "0" for cleared, in the settings that HXmkb()
    // gives.
    output::printSetting(w.HXmkb(), 66) = ChkHwkkb->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    w.toolbarButton(2)->setEnabled(false);
    refreshCount();
}

void DykbItemLists::refreshSelection()
{
    refreshTitle();
    w.Dydcjz();
    refreshCount();
}

void DykbItemLists::enableBuiltEntries()
{
    // A disabled entry stays in the list and keeps its row, so row numbers do not shift. The user
    // cannot pick it, though setCurrentIndex() from code still can. A list whose model is not a
    // QStandardItemModel is left as it is.
    auto enable = [](QComboBox* list, int entry, bool on) {
        if (auto* model = qobject_cast<QStandardItemModel*>(list->model()))
            if (QStandardItem* item = model->item(entry))
                item->setEnabled(on);
    };
    // Covers the entries present at the time of the call; one added later by addNoticesEntry()
    // starts enabled.
    for (int i = 0; i < CmbXiangmu->count(); ++i)
        enable(CmbXiangmu, i, output::itemHasBuilder(listedItem(i)));
    for (int k = 0; k < CmbKbzl->count(); ++k)
        enable(CmbKbzl, k, output::timetableKindHasBuilder(listedKind(k)));
}

output::PrintItem DykbItemLists::listedItem(int row) const
{
    const QVariant item = CmbXiangmu->itemData(row);
    // A row outside the list, such as the -1 of a list with nothing chosen, has no data and counts
    // as Timetables. Callers thus get a valid item in every case.
    return item.isValid() ? static_cast<output::PrintItem>(item.toInt()) : output::PrintItem::Timetables;
}

int DykbItemLists::itemRow(output::PrintItem item) const
{
    return CmbXiangmu->findData(static_cast<int>(item));
}

output::TimetableKind DykbItemLists::listedKind(int row) const
{
    const QVariant kind = CmbKbzl->itemData(row);
    // The same fallback as for items: a row without data counts as the class timetable.
    return kind.isValid() ? static_cast<output::TimetableKind>(kind.toInt()) : output::TimetableKind::Class;
}

int DykbItemLists::kindRow(output::TimetableKind kind) const
{
    return CmbKbzl->findData(static_cast<int>(kind));
}

void DykbItemLists::addNoticesEntry(const QString& caption)
{
    // The entry carries the number of Notices like any registered item, so itemRow() and
    // listedItem() work for it once it is added.
    CmbXiangmu->addItem(caption, static_cast<int>(output::PrintItem::Notices));
}

output::PrintItem DykbItemLists::chosenItem() const
{
    return listedItem(CmbXiangmu->currentIndex());
}

output::TimetableKind DykbItemLists::chosenKind() const
{
    return listedKind(CmbKbzl->currentIndex());
}

void DykbItemLists::chooseItem(output::PrintItem item)
{
    const int row = itemRow(item);
    // When itemRow() gives -1 the last row is taken: in a list of 12 entries that is row 11.
    CmbXiangmu->setCurrentIndex(row >= 0 ? row : CmbXiangmu->count() - 1);
}

void DykbItemLists::chooseItemQuietly(output::PrintItem item)
{
    // The earlier value is put back rather than simply true, so a caller that had already turned
    // user events off still has them off afterwards.
    const bool was = gUserEventsEnabled;
    gUserEventsEnabled = false;
    // There is no fallback to the last entry as in chooseItem(): an unlisted item sets row -1,
    // nothing is chosen, and chosenItem() then answers Timetables.
    CmbXiangmu->setCurrentIndex(itemRow(item));
    gUserEventsEnabled = was;
}

void DykbItemLists::showLockedItem(output::PrintItem item)
{
    FraXiangmu->show();
    chooseItemQuietly(item);
    CmbXiangmu->setEnabled(false);
}

void DykbItemLists::connectItemChoice(const std::function<void()>& chosen)
{
    w.guard().onClick(CmbXiangmu, [chosen] { chosen(); });
}

void DykbItemLists::connectKindChoice(const std::function<void()>& chosen)
{
    w.guard().onClick(CmbKbzl, [chosen] { chosen(); });
}

bool DykbItemLists::chooseKind(output::TimetableKind kind)
{
    // Qt signals no change when the current row is set again, so the handler would not run. False
    // tells the caller that.
    if (CmbKbzl->currentIndex() == kindRow(kind))
        return false;
    CmbKbzl->setCurrentIndex(kindRow(kind));
    return true;
}

void DykbItemLists::startBlankCount()
{
    // Rows count from 0 and the list begins at 1, so row 9 is the entry 10.
    CmbKkbzs->setCurrentIndex(9);
}

void DykbItemLists::showCount(const QString& count)
{
    LblBxkbzs[1]->setText(count);
}

bool DykbItemLists::countShown() const
{
    // isHidden() tells whether the label itself was hidden. isVisible() would also be false
    // whenever the page around it is not on screen.
    return !LblBxkbzs[1]->isHidden();
}

bool DykbItemLists::isItemOrKindList(const QWidget* control) const
{
    return control == CmbXiangmu || control == CmbKbzl;
}

void DykbItemLists::showCountOrTerm(bool blank)
{
    FraQx->setVisible(!blank);
    FraKkbzs->setVisible(blank);
}

void DykbItemLists::showBlankCount(bool shown)
{
    FraKkbzs->setVisible(shown);
}

void DykbItemLists::placeInContents(const std::array<QVBoxLayout*, 3>& columns)
{
    addToColumn(columns[0], FraXiangmu);
    addToColumn(columns[0], FraKb);
    addToColumn(columns[0], CountRow);
    addToColumn(columns[1], FraQx);
    addToColumn(columns[2], FraYktj);
    addToColumn(columns[2], FraKkbzs);
    addToColumn(columns[2], FraKszc);
}

void DykbItemLists::placeWithoutLessonsBox(QVBoxLayout* column)
{
    addToColumn(column, ChkHwkkb);
}

void DykbItemLists::hideTimetableFrames()
{
    FraKb->hide();
    FraQx->hide();
}

void DykbItemLists::showTimetableFrames(bool withTerm)
{
    FraKb->show();
    FraQx->setVisible(withTerm);
}

void DykbItemLists::showExamWeek(bool shown)
{
    FraKszc->setVisible(shown);
}

bool DykbItemLists::longTerm() const
{
    return OptCq->isChecked();
}

bool DykbItemLists::countsDaysPerPeriod() const
{
    return ChkGjyktstj->isChecked();
}

bool DykbItemLists::countsLessons() const
{
    return ChkGtykjstj->isChecked() || ChkGjyktstj->isChecked();
}

void DykbItemLists::captionWithoutLessons(const char16_t* caption)
{
    ChkHwkkb->setText(caption ? QString::fromUtf16(caption) : QStringLiteral("含无课的课表"));
}

void DykbItemLists::hideWithoutLessons()
{
    ChkHwkkb->hide();
}

void DykbItemLists::tickWithoutLessons(bool ticked)
{
    ChkHwkkb->setChecked(ticked);
}

void DykbItemLists::readInto(output::PrintWindowState& s) const
{
    snapshotCheck(s.ChkHwkkb, ChkHwkkb);
    // One number holds the pair: 1 for long-term, 0 for temporary, since one of the two buttons is
    // always chosen.
    s.OptCq = OptCq->isChecked() ? 1 : 0;
    snapshotCheck(s.ChkGtykjstj, ChkGtykjstj);
    snapshotCheck(s.ChkGjyktstj, ChkGjyktstj);
    snapshotCombo(s.CmbKkbzs, CmbKkbzs);
}

void DykbItemLists::clickLongTerm()
{
    clickOption(OptCq);
}

void DykbItemLists::lockItem(output::PrintItem item)
{
    const int row = itemRow(item);
    // User events stay as they are, unlike in showLockedItem(), so a change of row can run the
    // item's handler. The list is locked afterwards; locking stops the user, while code can still
    // change the row.
    if (CmbXiangmu->currentIndex() != row)
        CmbXiangmu->setCurrentIndex(row);
    CmbXiangmu->setEnabled(false);
}
