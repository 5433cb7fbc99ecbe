// The print-and-export window's choice of an item: the output method some items force, the captions and
// frames of the item, the lists that change with it, the options restored from its print format, its
// date range, and at the end its stored format applied. The calendar items put their mode word in place of
// the caller's until another item is chosen.
#include "output/gui/FrmDykb.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "output/layout/PageGeometry.h"
#include "output/layout/Titles.h"
#include "output/state/LayoutOptions.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/PrintOptions.h"
#include "platform/VbString.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

using namespace Module1;
using Item = output::PrintItem;
using Kind = output::TimetableKind;

namespace {

bool isCalendarWord(const QString& mode)
{
    return mode == u"校历" || mode == u"行事历" || mode == u"进度表" || mode == u"年历";
}

} // namespace

void FrmDykb::CmbXiangmu_Click()
{
    if (!gUserEventsEnabled)
        return;
    Xiangmu = contents().cmbXiangmu()->currentIndex();
    // A calendar item's mode word stands only while a calendar is chosen; the caller's word comes back.
    const bool calendar = itemIn(
        { Item::SchoolCalendar, Item::ActivityCalendar, Item::TeachingProgress, Item::YearCalendar });
    if (!calendar && !mModeBeforeCalendar.isEmpty()) {
        gOperationMode = mModeBeforeCalendar;
        mModeBeforeCalendar.clear();
    }
    forceOutputMethod();
    runItemRules();
    itemLists();
    restoreItemOptions();
    Xsdysz();
    runRulesAfterFormat();
    Dydcjz();
}

void FrmDykb::itemLists()
{
    DykbContentsPage& c = contents();
    DykbFormatPage& f = format();
    switch (item()) {
    case Item::TeacherAssignments:
    case Item::RoomUsage:
        f.cmbMlzs()->clear();
        f.cmbMlzs()->addItems(output::lastColumnEntries(gPrintClassNameWidth));
        f.cmbMlzs()->setCurrentIndex(0);
        break;
    case Item::SchoolCalendar:
    case Item::ActivityCalendar:
    case Item::TeachingProgress:
    case Item::YearCalendar: {
        if (!isCalendarWord(gOperationMode))
            mModeBeforeCalendar = gOperationMode;
        const Item it = item();
        gOperationMode = it == Item::SchoolCalendar ? QStringLiteral("校历")
            : it == Item::ActivityCalendar          ? QStringLiteral("行事历")
            : it == Item::TeachingProgress          ? QStringLiteral("进度表")
                                                    : QStringLiteral("年历");
        // The day format of the school calendar serves the year calendar as well.
        if (it == Item::SchoolCalendar || it == Item::YearCalendar)
            f.lstYrgs()->setCurrentRow(std::clamp(
                platform::ValInt(output::printSetting(21, 53)), 0, std::max(0, f.lstYrgs()->count() - 1)));
        c.Ksjsrq();
        break;
    }
    case Item::LessonChanges:
    case Item::Substitutions:
    case Item::Notices:
        c.Ksjsrq();
        break;
    case Item::ClassCourses:
        output::printSetting(HXmkb(), 8) = QStringLiteral("1");
        output::printSetting(HXmkb(), 7) = QStringLiteral("1");
        break;
    default:
        break;
    }
}

void FrmDykb::forceOutputMethod()
{
    if (item() == Item::SchoolConditions) {
        OptDyfs[0]->setEnabled(true);
        OptDyfs[0]->setChecked(true);
        OptDyfs[1]->setEnabled(false);
        gOutputToExcel = 0;
    } else if (item() == Item::ClassCourses) {
        OptDyfs[0]->setEnabled(false);
        OptDyfs[1]->setEnabled(true);
        OptDyfs[1]->setChecked(true);
        gOutputToExcel = 1;
    } else {
        OptDyfs[0]->setEnabled(true);
        OptDyfs[1]->setEnabled(true);
    }
}

void FrmDykb::restoreItemOptions()
{
    DykbAttachmentsPage& a = attachments();
    const int k = HXmkb();
    auto number = [k](int field) { return platform::ValInt(output::printSetting(k, field)); };
    Bnfjs = number(1) != 0 ? 1 : 0;
    a.chkBnfjs()->setChecked(Bnfjs == 1);
    Bwfjs = number(2) != 0 ? 1 : 0;
    a.chkBwfjs()->setChecked(Bwfjs == 1);
    Bnfjshi = gRoomCount < 1 ? 0 : (number(3) != 0 ? 1 : 0);
    Bwfjshi = gRoomCount < 1 ? 0 : (number(4) != 0 ? 1 : 0);
    a.chkBnfjshi()->setChecked(Bnfjshi == 1);
    a.chkBwfjshi()->setChecked(Bwfjshi == 1);
    const int blank = number(5);
    if (blank >= 0 && blank <= 3) {
        a.chkJkhfs()[1]->setChecked((blank & 1) != 0);
        a.chkJkhfs()[2]->setChecked((blank & 2) != 0);
    }
}
