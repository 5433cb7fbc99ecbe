// The print-and-export window's choice of an item: what the item forces, shows, captions and restores, in
// the order the window needs it (later steps read what earlier ones set), ending with the item's stored
// print format applied and the rules that read it.
#include "output/gui/FrmDykb_itemchoice.h"

#include "changes/CalendarWindowLink.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "output/gui/DykbHost.h"
#include "output/gui/FrmDykb_attachments.h"
#include "output/gui/FrmDykb_contents.h"
#include "output/gui/FrmDykb_dayperiods.h"
#include "output/gui/FrmDykb_fillcolour.h"
#include "output/gui/FrmDykb_format.h"
#include "output/gui/FrmDykb_itemlists.h"
#include "output/gui/FrmDykb_kit.h"
#include "output/gui/FrmDykb_objects.h"
#include "output/gui/FrmDykb_paper.h"
#include "output/gui/FrmDykb_recordfilters.h"
#include "output/gui/FrmDykb_records.h"
#include "output/gui/FrmDykb_replace.h"
#include "output/gui/FrmDykb_sizes.h"
#include "output/gui/FrmDykb_titles.h"
#include "output/gui/FrmDykb_toolbar.h"
#include "output/layout/PageGeometry.h"
#include "output/reports/Calendars.h"
#include "output/state/LayoutOptions.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/PrintOptions.h"
#include "output/state/TableRegistration.h"
#include "platform/gui/Controls.h"
#include "windows/gui/RunLater.h"
#include "windows/gui/WindowKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

using namespace Module1;
using dykbkit::storedIndex;
using Item = output::PrintItem;
using Kind = output::TimetableKind;

namespace {

// The mode word of a calendar item (one that stands while its item is chosen).
bool calendarModeWord(const QString& mode)
{
    for (const output::ViewRegistration& r : output::listedItems())
        if (r.modeWord && mode == QString::fromUtf16(r.modeWord))
            return true;
    return false;
}

} // namespace

DykbItemChoice::DykbItemChoice(DykbHost& frame)
    : w(frame)
{
    LblSm2 = new QLabel(QStringLiteral("　　本表不是根据课表而是根据“班级排课数据”统计的结果"), &w.widget());
    LblSm2->setObjectName(QStringLiteral("LblSm(2)"));
    LblSm2->setWordWrap(true);
    LblSm2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette p = LblSm2->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 192));
    LblSm2->setPalette(p);
    LblSm2->hide();
    w.widget().installEventFilter(this);
}

bool DykbItemChoice::eventFilter(QObject* watched, QEvent* event)
{
    // The frame places its boxes when it is resized; the note goes under the footnote box afterwards.
    if (watched == &w.widget() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        windows::runLater(this, QStringLiteral("打印导出窗体"), [this] { placeNote(); });
    return QObject::eventFilter(watched, event);
}

void DykbItemChoice::placeNote()
{
    const QRect box = w.footnotePlace();
    const int top = box.bottom() + windows::twipsToPixels(120);
    const int bottom = windows::twipsToPixels(3180) - 2;
    LblSm2->setGeometry(box.left(), top, std::max(box.width(), windows::twipsToPixels(1500)),
        std::max(bottom - top, LblSm2->fontMetrics().height() * 3));
}

// ---- The choice -------------------------------------------------------------------------------------------

void DykbItemChoice::CmbXiangmu_Click()
{
    // 1, 2.
    if (!gUserEventsEnabled)
        return;
    w.Xiangmu = static_cast<int>(w.itemLists().chosenItem());
    w.toolbarPart().endReplacement();
    // A calendar item's mode word stands only while a calendar is chosen; the caller's word comes back, so
    // that the date range, the titles and closing the window follow the chosen item.
    const output::ViewRegistration* chosen = output::describedItem(w.item());
    if (!(chosen && chosen->modeWord) && !mModeBeforeCalendar.isEmpty()) {
        gOperationMode = mModeBeforeCalendar;
        mModeBeforeCalendar.clear();
    }
    forceOutputMethod(); // 3
    arrangementAndStartDate(); // 4
    runItemRules(); // 5
    levelLayout(); // 6
    w.paper().Btxsyc(); // 7
    enableByItem(); // 8 to 10
    placeSelectionFrames(); // 11
    // 12.
    DykbAttachmentsPage& a = w.attachments();
    a.Bwzfbfjsxsyc();
    a.Bwfbfjskmc();
    w.objectSelection().Njbjxsyc();
    w.objectSelection().Kcxsyc();
    // 13.
    const output::ViewRegistration* table = output::describedItem(w.item());
    LblSm2->setVisible(table && table->fromClassData);
    attachmentCaptions(); // 14
    singleItemOptions(); // 15 to 18
    widthsAndLastColumn(); // 19, 20
    dateRangeAndWidthLists(); // 21 to 26
    itemFrames(); // 27
    // 28.
    w.itemLists().showBlankCount(w.timetablesOf({ Kind::Blank }));
    calendarFrames(); // 29
    w.attachments().restoreItemCellBoxes(); // 30
    // 31.
    if (w.item() == Item::TeacherAssignments)
        w.itemLists().showCount(NumberText(gTeacherArrayBound));
    // 32.
    w.itemLists().refreshTitle();
    w.Dydcjz();
    // 33.
    if (w.timetablesOf({ Kind::Teacher }) && gOutputToExcel == 1)
        w.textSizes().showRowHeight(NumberText(std::lround(output::HHg(w.options(), w.view()))));
    // 34.
    if (w.item() != Item::Timetables)
        w.titles().setOn(true);
    // 35, and the rules that read what the applied format set.
    w.Xsdysz();
    runRulesAfterFormat();
    // The record tables show the selection frames of their query, whatever the rules above showed.
    if (w.table().isRecordTable())
        if (const int query = w.recordFilters().chosenQuery(); query >= 0)
            w.records().Xzjlfs(query);
}

void DykbItemChoice::forceOutputMethod()
{
    if (w.table().ownPrintingOnly()) {
        w.offerPrintModes(true, false);
        w.choosePrintMode(0);
        gOutputToExcel = 0;
    } else if (w.table().worksheetOnly()) {
        w.offerPrintModes(false, true);
        w.choosePrintMode(1);
        gOutputToExcel = 1;
    } else {
        w.offerPrintModes(true, true);
    }
}

void DykbItemChoice::arrangementAndStartDate()
{
    const bool timetables = w.item() == Item::Timetables;
    w.format().showArrangementCaptions(timetables);
    w.attachments().showStartDateAndBells(timetables);
}

void DykbItemChoice::levelLayout()
{
    DykbFormatPage& f = w.format();
    DykbAttachmentsPage& a = w.attachments();
    if (w.item() != Item::Timetables || gInterfaceLevel != 1) {
        a.showBlankPeriods(false, false);
        f.showArrangementOfWholeTable(true);
        w.dayPeriods().showPeriodFrame(false);
        w.titles().lock(true);
        w.fillColour().showFrame(false);
        return;
    }
    f.showArrangementOfWholeTable(false);
    a.showBlankPeriods(true, false);
    w.dayPeriods().showWeekdayFrame(true);
    w.dayPeriods().showPeriodFrame(true);
    w.titles().lock(false, true);
    w.fillColour().showFrame(gOutputToExcel == 1);
}

void DykbItemChoice::enableByItem()
{
    // 8. The notices and the conditions are saved as plain text.
    if (w.table().plainText)
        w.choosePlainTextFile();
    // 9, 10.
    w.objectSelection().enableClassChoice(
        w.table().chooses(output::kClasses), !gTempChangedClassList.isEmpty());
}

void DykbItemChoice::placeSelectionFrames()
{
    DykbFormatPage& f = w.format();
    const output::ViewRegistration& table = w.table();
    const bool records = table.isRecordTable();
    w.recordFilters().showQueryFrames(records);
    w.objectSelection().fitForItem(records, table.chooses(output::kTeachers), table.chooses(output::kRooms));
    if (records) {
        f.showNamesAsDates(std::max(0, storedIndex(w.HXmkb(), 53)));
        w.objectSelection().clickWholeSchool();
        recordQueryFrames(QString::fromUtf16(table.recordWord));
        return;
    }
    f.showTeacherNameChoice();
    w.objectSelection().clickWholeSchool();
}

void DykbItemChoice::recordQueryFrames(const QString& x)
{
    w.recordFilters().captionRecords(x);
    w.attachments().nameRecordBoxes(x);
    // The query stored for the table chosen, then applied.
    const int query = std::max(0, storedIndex(w.HXmkb(), 6));
    if (w.recordFilters().chooseQuery(query))
        w.records().Xzjlfs(query);
}

void DykbItemChoice::attachmentCaptions()
{
    w.attachments().showBelowBoxForTable();
}

void DykbItemChoice::singleItemOptions()
{
    DykbAttachmentsPage& a = w.attachments();
    DykbFormatPage& f = w.format();
    const output::ViewRegistration& table = w.table();
    // 15. A table made in one output method only chooses it.
    if (table.ownPrintingOnly()) {
        w.choosePrintMode(0);
        gOutputToExcel = 0;
    }
    a.presetBoxesForTable();
    if (table.worksheetOnly()) {
        w.choosePrintMode(1);
        gOutputToExcel = 1;
    }
    // 16. How teachers are chosen: the mode frame for a table that keeps its mode; the tables of whole
    // rooms take the teachers by code or name.
    w.objectSelection().offerTeacherChoice(
        table.chooses(output::kTeachers) && table.teacherChoice == output::TeacherChoice::ModeByNameFirst,
        table.chooses(output::kRooms));
    // 17, 18. The same-line box, merged lessons and the codes, captioned as the table names them.
    f.showSameLineCaptionOf(table);
    a.captionBoxesForTable();
}

void DykbItemChoice::widthsAndLastColumn()
{
    DykbAttachmentsPage& a = w.attachments();
    DykbFormatPage& f = w.format();
    const bool ownPrinting = gOutputToExcel == 0;
    const output::ViewRegistration& table = w.table();
    const bool plans = table.calendar == output::CalendarKind::Plan;
    // 19.
    a.captionWidthsForTable(plans && ownPrinting);
    if (plans && ownPrinting)
        f.chooseFirstWeekNumber();
    // 20.
    const bool calendars = table.isCalendar();
    f.showLastColumn(table.lastColumnBox || (calendars && ownPrinting));
    if (table.lastColumnBox)
        f.offerLastColumnEntries(output::lastColumnEntries(gPrintClassNameWidth), 0);
    if (calendars)
        w.itemLists().showExamWeek(table.isTermCalendar());
}

void DykbItemChoice::dateRangeAndWidthLists()
{
    DykbAttachmentsPage& a = w.attachments();
    DykbFormatPage& f = w.format();
    const output::ViewRegistration& table = w.table();
    const bool calendars = table.isCalendar();
    const bool plans = table.calendar == output::CalendarKind::Plan;
    // 21, 22.
    w.recordFilters().offerDateRange(calendars, table.isRecordTable());
    if (calendars) {
        f.offerLastColumnEntries(dykbkit::numbers(0, 30), plans ? 7 : 6);
        f.showStoredWeekStart(w.HXmkb());
        f.showDigitChoice(true);
    } else {
        w.Xczcqsxq();
        f.showDigitChoice(false);
    }
    // 23, 26. Term calendars may narrow their cells; the other tables only widen them. The stored width.
    a.fillWidthLists();
    // 24.
    if (plans && gOutputToExcel == 0)
        showWeekBox();
    else
        f.showWeekNumber(false);
    // 25.
    DykbPaperPage& p = w.paper();
    if (table.withoutLessonsCaption) {
        w.itemLists().captionWithoutLessons(table.withoutLessonsCaption);
        if (table.perRowCaption)
            p.showPerRowCaption(QString::fromUtf16(table.perRowCaption));
    } else {
        w.itemLists().captionWithoutLessons(nullptr);
        p.showPerRowCaption(QStringLiteral("每横排含课表张数"));
    }
    // 26.
    f.Fzgsxsyc();
    // A table of teachers chosen by code or name starts with every teacher, whatever the teacher box kept
    // from the table before it.
    if (table.chooses(output::kTeachers) && table.teacherChoice != output::TeacherChoice::ModeByNameFirst) {
        w.objectSelection().startWithEveryTeacher();
        w.itemLists().refreshCount();
    }
}

void DykbItemChoice::showWeekBox()
{
    DykbFormatPage& f = w.format();
    const int weeks
        = output::rangeWeekCount(gRangeStartDate, gRangeEndDate, std::max(0, f.chosenFirstWeekday()) % 7);
    f.offerWeekNumbers(weeks);
    f.showWeekNumber(true);
}

// ---- Frames of each item ----------------------------------------------------------------------------------

void DykbItemChoice::itemFrames()
{
    if (w.item() == Item::Timetables) {
        timetableFrames();
        return;
    }
    switch (w.table().calendar) {
    case output::CalendarKind::None:
        reportFrames();
        break;
    case output::CalendarKind::Term:
        w.format().Bwjslszj();
        takeCalendarModeWord();
        dayFormatOfSchoolCalendar();
        break;
    case output::CalendarKind::Plan:
        takeCalendarModeWord();
        break;
    case output::CalendarKind::Year:
        w.format().Bwjslszj();
        w.contents().Ckyc();
        w.recordFilters().Ksjsrq();
        takeCalendarModeWord();
        w.format().showStoredWeekStart(w.HXmkb());
        // The year calendar writes its days as the school calendar does.
        dayFormatOfSchoolCalendar();
        break;
    }
}

void DykbItemChoice::dayFormatOfSchoolCalendar()
{
    w.format().showStoredDayFormat(output::formatKind(Item::SchoolCalendar));
}

void DykbItemChoice::takeCalendarModeWord()
{
    if (!calendarModeWord(gOperationMode))
        mModeBeforeCalendar = gOperationMode;
    if (const output::ViewRegistration* table = output::describedItem(w.item()); table && table->modeWord)
        gOperationMode = QString::fromUtf16(table->modeWord);
}

void DykbItemChoice::timetableFrames()
{
    DykbAttachmentsPage& a = w.attachments();
    DykbFormatPage& f = w.format();
    const bool advanced = gInterfaceLevel == 1;
    w.Xczcqsxq();
    w.itemLists().showTimetableFrames(w.kind() != Kind::Blank);
    w.objectSelection().startTimetables();
    // Shown only: no box changes its tick, so no handler runs between these.
    a.showTimetableCellBoxes();
    f.showArrangement();
    if (advanced)
        f.showTimetableNameFrames();
    w.objectSelection().clickWholeSchool();
    if (gOutputToExcel == 0 && advanced)
        a.showBlankPeriods(true, false);
    a.offerBlankPeriodsAfterLastHalfDay();
    w.itemLists().clickLongTerm();
    // Back to class timetables; their rules run as the kind's own choice.
    w.Kbzl = static_cast<int>(Kind::Class);
    if (!w.itemLists().chooseKind(Kind::Class))
        w.CmbKbzl_Click();
    w.objectSelection().withoutCourses();
    // The date window goes with the holiday timetables' consecutive dates.
    if (f.datesInFirstColumn())
        changes::ShowCalendarWindow();
    else
        changes::UnloadCalendarWindow();
}

void DykbItemChoice::reportFrames()
{
    const output::ViewRegistration& table = w.table();
    DykbObjectSelection& o = w.objectSelection();
    w.contents().Ckyc();
    if (table.datesChosen)
        w.recordFilters().Ksjsrq();
    if (table.isRecordTable()) {
        o.startRecordTable();
        const QString query = output::printSetting(w.HXmkb(), 6);
        if (!query.isEmpty())
            w.records().Xzjlfs(std::clamp(storedIndex(w.HXmkb(), 6), 0, 8));
    } else if (table.chooses(output::kGrades)) {
        // The tables of the school's classes or courses by grade start with the whole school.
        o.startGradeTable(table.chooses(output::kCourses));
    }
    teacherFrames(table);
    if (table.chooses(output::kRooms))
        o.offerAllRooms();
    if (table.across && table.down)
        w.format().showArrangementOfTable(QString::fromUtf16(table.across), QString::fromUtf16(table.down));
    // The name frames the table shows at the advanced level; the rooms' only when there are rooms.
    if (table.describes() && gInterfaceLevel == 1)
        w.format().showTableNameFrames(table.nameFrames);
}

void DykbItemChoice::teacherFrames(const output::ViewRegistration& table)
{
    if (!table.chooses(output::kTeachers))
        return;
    DykbObjectSelection& o = w.objectSelection();
    if (table.teacherChoice == output::TeacherChoice::ModeByNameFirst) {
        // By class and course the courses of the chosen classes stand for the teachers.
        o.showTeachersByMode();
        return;
    }
    // By code or name, every teacher at first; the periods do not apply to whole teachers.
    w.dayPeriods().showPeriodFrame(false);
    o.showEveryTeacher(table.teacherChoice == output::TeacherChoice::ModeStored);
    // A table of names by rows keeps its rows per page and names per row with its print format.
    if (table.perRowCaption) {
        w.paper().restoreRowsAndTablesPerRow(w.HXmkb());
    }
}

void DykbItemChoice::calendarFrames()
{
    if (!w.table().isTermCalendar())
        return;
    DykbFormatPage& f = w.format();
    w.contents().Ckyc();
    // The week's first day is an advanced option; the basic level keeps Sunday.
    f.showFirstWeekdayChoice(gInterfaceLevel == 1);
    w.recordFilters().Ksjsrq();
    f.showStoredWeekStart(w.HXmkb());
    if (f.weekNumberShown())
        showWeekBox();
}

// ---- The rules --------------------------------------------------------------------------------------------

void DykbItemChoice::runItemRules()
{
    DykbAttachmentsPage& a = w.attachments();
    DykbFormatPage& f = w.format();
    DykbPaperPage& p = w.paper();
    a.Bwfbfjskmc();
    a.Gnjkhxsyc();
    f.Kbfbfsxsyc();
    a.Zhlsdktzxsyc();
    w.itemLists().Yktjxsycyxjz();
    a.Jhjxsycyxjz();
    a.Bwftykxsyc();
    output::Jsmyps(w.options(), w.view());
    output::Jsmpzs(w.options(), w.view());
    p.Mypsmpzsxsyc();
    p.Spjgjjxsyc();
    p.Szjgjjxsyc();
    w.itemLists().Bxsxsyc();
    p.Hskxsyc();
    w.textSizes().Zwhgkxsyc();
    w.textSizes().Zwlkkxsyc();
    a.Zdsxbtzhxsyc();
    a.Lpkhbxsyc();
    p.Fjztxsyc();
    a.Btydxsyc();
    w.findReplace().Czthycxs();
    f.Slkxsyc();
    f.Spdqfsxsyc();
    f.Szdqfsxsyc();
    p.Gbbgwzsmxsyc();
    w.findReplace().Bfthxsyc();
    f.Bwjslszj();
    a.Bwfjshixsyc();
    a.Bhjmxsyc();
    f.Thxsyc();
    f.Sclzxmkgxsyc();
    a.Bwzfbfjsxsyc();
}

void DykbItemChoice::runRulesAfterFormat()
{
    // These read options the applied format sets; a box they hide keeps no tick.
    DykbAttachmentsPage& a = w.attachments();
    a.Bwfjshixsyc();
    a.Bhjmxsyc();
    w.format().Thxsyc();
    a.Bwzfbfjsxsyc();
    a.Bwfbfjskmc();
    w.paper().Btxsyc();
    w.objectSelection().Njbjxsyc();
    w.objectSelection().Kcxsyc();
    a.Fjsdmxsyc();
    a.Bhjmxsyc();
    w.paper().Fjztxsyc();
}
