// The course box and its twin of "人班": their clicks, the course current read back and a course chosen.
#include "adjust/gui/FrmKb_coursebox.h"
#include "adjust/KbCourseBox.h"
#include "adjust/gui/FrmKb_band.h"
#include "adjust/gui/FrmKb_guided.h"
#include "adjust/gui/KbHost.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/BoxItemCounts.h"
#include "windows/gui/WindowKit.h"

#include <QGroupBox>
#include <QListWidget>
#include <QSignalBlocker>

using namespace Module1;

// The controls are taken from the band once, here, so the band must have built its boxes before
// this part is constructed.
KbCourseBox::KbCourseBox(KbHost& host)
    : w(host)
    , ctl(host.boxes().courseBoxControls())
{
}

void KbCourseBox::connectHandlers()
{
    const windows::Guard guard(&w.frameWidget(), QStringLiteral("排课调课窗体"));
    guard.onClick(ctl.LstKc, [this] { w.LstKc_Click(); });
    guard.onClick(ctl.LstRbkc, [this] { w.guided().LstRbkc_Click(); });
}

int KbCourseBox::HKch() const
{
    const QListWidgetItem* item = ctl.LstKc->currentItem();
    return item ? adjust::itemCourse(item->text()) : 0;
}

bool KbCourseBox::courseChosen() const
{
    return ctl.LstKc->currentRow() >= 0;
}

int KbCourseBox::currentOrFirstCourse() const
{
    // QListWidget::item(0) is null on an empty list, which gives the 0 below. An item's first
    // three characters are its code, so "012" reads as 12; an item "000" also gives 0.
    const QListWidgetItem* item = ctl.LstKc->currentItem() ? ctl.LstKc->currentItem() : ctl.LstKc->item(0);
    return item ? platform::ValInt(item->text().left(3)) : 0;
}

QStringList KbCourseBox::selectedCourseItems() const
{
    QStringList items;
    for (int i = 0; i < ctl.LstKc->count(); ++i)
        if (ctl.LstKc->item(i)->isSelected())
            items << ctl.LstKc->item(i)->text();
    return items;
}

void KbCourseBox::selectCourse(int code)
{
    // Without the blocker setCurrentRow would emit the box's selection signals.
    const QSignalBlocker quiet(ctl.LstKc);
    // The loop does not stop at a match: should two items carry the code, the later one ends up
    // current.
    for (int i = 0; i < ctl.LstKc->count(); ++i)
        if (platform::ValInt(ctl.LstKc->item(i)->text().left(3)) == code)
            ctl.LstKc->setCurrentRow(i);
}

void KbCourseBox::markLessonsToPlaceInTitle(bool toPlace)
{
    // "课程及每周节数" splits after 5 characters, "课程全周(补课)节数" after 8. Text between the head and the
    // last two characters is dropped, so a repeated call does not double "需排".
    const QString caption = ctl.FraKc->title();
    ctl.FraKc->setTitle(caption.left(gMakeUpSeparate != 0 ? 8 : 5)
        + (toPlace ? QStringLiteral("需排") : QString()) + caption.right(2));
}

void KbCourseBox::showEmptyGuidedList()
{
    ctl.LstKc->hide();
    ctl.FraKc->setTitle(QStringLiteral("人班课程及每周未排节数"));
    ctl.LstRbkc->show();
    const QSignalBlocker quiet(ctl.LstRbkc);
    ctl.LstRbkc->clear();
}

void KbCourseBox::startGuidedListAtLessonsLeft()
{
    QListWidget* list = ctl.LstRbkc;
    const QSignalBlocker quiet(list);
    // Counts 0, 0, 3 become 3, 0, 0 after two moves. The limit on moves ends the loop when no
    // course has lessons left, and keeps item(0) from being read in an empty list.
    for (int moves = 0; moves < list->count()
         && schedule::boxitems::itemCount(list->item(0)->text(), schedule::boxitems::kCountAt) == 0;
         ++moves)
        list->addItem(list->takeItem(0));
}

void KbCourseBox::fillGuidedListWithEveryCourse()
{
    // Items are appended without clearing, so the caller empties the list first.
    const QSignalBlocker quiet(ctl.LstRbkc);
    for (int k = 0; k < gCourseCount; ++k)
        ctl.LstRbkc->addItem(
            NumberZeroPadded(3, k) + (gCourseNames.inBounds({ k }) ? gCourseNames[k] : QString()));
}

void KbCourseBox::watchCutTexts(QObject* tips)
{
    // A list widget receives its mouse and tooltip events on the viewport, so the filter goes
    // there.
    for (QListWidget* box : { ctl.LstKc, ctl.LstRbkc })
        box->viewport()->installEventFilter(tips);
}

void KbCourseBox::showFrame(bool on)
{
    ctl.FraKc->setVisible(on);
}
