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

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <initializer_list>

using namespace dykbkit;
using Item = output::PrintItem;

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
    column(cols, { l.fraXiangmu(), l.fraKb(), l.countRow() });
    column(cols, { l.fraQx(), o.fraXzjsfs(), l.chkHwkkb() });
    column(cols, { l.fraYktj(), l.fraKkbzs(), l.fraKszc() });
    // The record filters of the change and substitution lists.
    column(cols, { r.fraXzjlfs() });
    column(cols, { r.fraBtqxjl(), r.cmdScgqjl() });
    column(cols, { r.fraRqfw() });
    // Weekdays and periods.
    cols->addWidget(d.fraXq());
    cols->addWidget(d.fraJc());
    // Grades and classes, courses, teachers, rooms.
    cols->addWidget(o.fraNjbj(), 3);
    cols->addWidget(o.fraKc(), 2);
    cols->addWidget(o.fraJs(), 3);
    cols->addWidget(o.fraJshi(), 2);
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
    for (QWidget* c : std::initializer_list<QWidget*> { w.itemLists().fraKb(), w.objectSelection().fraJs(),
             w.objectSelection().fraJshi(), w.itemLists().fraQx(), w.dayPeriods().fraXq() })
        c->hide();
    w.attachments().showBoxesForPlainTable();
    w.format().showFramesForPlainTable(w.table().teacherNamesAlways);
}
