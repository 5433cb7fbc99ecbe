// Page ① of the print-and-export window: its four parts laid out in columns, and the rule that spans them.
#include "output/gui/FrmDykb_contents.h"

#include "output/gui/DykbHost.h"
#include "output/gui/FrmDykb_attachments.h"
#include "output/gui/FrmDykb_dayperiods.h"
#include "output/gui/FrmDykb_format.h"
#include "output/gui/FrmDykb_itemlists.h"
#include "output/gui/FrmDykb_kit.h"
#include "output/gui/FrmDykb_objects.h"
#include "output/gui/FrmDykb_recordfilters.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>
#include <array>

using namespace dykbkit;

DykbContentsPage::DykbContentsPage(DykbHost& frame)
    : w(frame)
{
}

void DykbContentsPage::build(QWidget* page)
{
    DykbItemLists& l = w.itemLists();
    DykbRecordFilters& r = w.recordFilters();
    DykbDayPeriods& d = w.dayPeriods();
    DykbObjectSelection& o = w.objectSelection();
    l.build(page);
    r.build(page);
    d.build(page);
    o.build(page);
    QHBoxLayout* cols = pageColumns(page);
    // The item and kind lists, "期限" over the way teachers are chosen and "含无课的课表", the lesson
    // statistics.
    const std::array<QVBoxLayout*, 3> lists { column(cols, {}), column(cols, {}), column(cols, {}) };
    l.placeInContents(lists);
    o.placeSelectionWay(lists[1]);
    l.placeWithoutLessonsBox(lists[1]);
    // The record filters of the change and substitution lists.
    r.placeInContents(cols);
    // Weekdays and periods.
    d.placeInContents(cols);
    // Grades and classes, courses, teachers, rooms.
    o.placeListsInContents(cols);
    // With every list frame hidden (the calendars) the free room stays empty at the right.
    cols->addStretch();
}

void DykbContentsPage::connectHandlers()
{
    w.itemLists().connectHandlers();
    w.dayPeriods().connectHandlers();
    w.objectSelection().connectHandlers();
}

void DykbContentsPage::Ckyc()
{
    w.itemLists().hideTimetableFrames();
    w.objectSelection().hideTeacherAndRoomFrames();
    w.dayPeriods().showWeekdayFrame(false);
    w.attachments().showBoxesForPlainTable();
    w.format().showFramesForPlainTable(w.table().teacherNamesAlways);
}
