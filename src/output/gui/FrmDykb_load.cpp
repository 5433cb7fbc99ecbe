// The print-and-export window's load: the controls filled from the school's data in a fixed order, the
// level layout, size and place, the record files shown for "查调"/"查代", the print formats read and
// applied; the captions; the item and kind lists; the date range of the calendars.
#include "output/gui/FrmDykb.h"
#include "output/gui/FrmDykb_kit.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "output/layout/NameHelpers.h"
#include "output/layout/PageGeometry.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/PrintOptions.h"
#include "output/state/PrintWindowLink.h"
#include "output/state/SelectionSets.h"
#include "platform/Clock.h"
#include "platform/VbString.h"
#include "platform/gui/PreviewBox.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <vector>

using namespace Module1;

using dykbkit::u16;

namespace {

QDate dateOf(const QString& text)
{
    const QString slashed = text.trimmed().isEmpty() ? QString() : DateTextSlashed(text);
    return slashed.isEmpty() ? platform::today() : QDate::fromString(slashed, QStringLiteral("yyyy/MM/dd"));
}

bool isOneOf(const QString& s, std::initializer_list<const char16_t*> words)
{
    for (const char16_t* w : words)
        if (s == QStringView(w))
            return true;
    return false;
}

} // namespace

// The first part of every caption: the product, the version and the level.
QString FrmDykb::levelCaptionStart(bool advanced, bool forLayout) const
{
    QString start = QStringLiteral("Kelvora") + gVersionText + QStringLiteral("版 ")
        + (advanced ? QStringLiteral("高级界面 ") : QStringLiteral("初级界面 "));
    if (forLayout)
        start += QStringLiteral("打印导出表格模块　");
    return start;
}

QString FrmDykb::HDyzt(int field) const
{
    return output::HDyzt(*mState, field);
}

namespace {

// The steps of Form_Load, in its order (its numbered comments name them).

void chooseYearCalendar(FrmDykb& w, const QString& mode)
{
    if (mode == u"年历") {
        constexpr int yearCalendar = static_cast<int>(output::PrintItem::YearCalendar);
        w.Xiangmu = yearCalendar;
        w.itemLists().chooseItem(output::PrintItem::YearCalendar);
        w.Xiangmu = yearCalendar;
        w.recordFilters().Ksjsrq();
    }
}

// The guide for own printing, which the window shows in the preview's place.
void composeOwnPrintingGuide(FrmDykb& w)
{
    w.ownPrintingGuide
        = u16(u"　　用自带的打印功能打印：选择“①内容”、“②附加”、“③格式”、“④页面”各选项后按“查看”按钮，"
              u"再按“打印”或“保存”按钮。按“查看”按钮后在大框里显示的表格有左边距和水平间距，没有上边距和竖直"
              u"间距，"
              u"打印时有左边距、上边距、水平间距、竖直间距。按“查看”按钮后在大框里显示的表格的竖线有可能是虚"
              u"线，"
              u"打印时是实线。")
        + QStringLiteral("\r\n")
        + u16(u"　　在“④页面”按“选择正文字体”按钮，改变正文字号的大小，就可以改变表格的大小。")
        + QStringLiteral("\r\n")
        + u16(u"　　预览打印效果：先按“查看”按钮，再按“打印”按钮，在“打印”对话框的“选择打印机”框里，"
              u"如果选择打印到文件（PDF）的打印机，再按“打印”-“保存”，就可以预览打印效果；如果选择电脑外接的"
              u"打印机，再按“打印”，就可以打印。")
        + QStringLiteral("\r\n");
}

// The names of the 13 school types, 1-based as gSchoolType counts them.
std::vector<QString> schoolTypeNamesOf(const QComboBox* types)
{
    std::vector<QString> names(14);
    for (int i = 0; i < types->count() && i < 13; ++i)
        names[static_cast<std::size_t>(i + 1)] = types->itemText(i);
    return names;
}

void setStartingValues(FrmDykb& w)
{
    // 11. Starting values.
    gUserEventsEnabled = true;
    w.Pl = gTimetableOrientation;
    w.itemLists().startBlankCount();
    w.Bnfkc = 1;
    w.Jsm = 0;
    gPrintTeacherNameWidth = gTeacherNameWidth;
    w.Bjm = 1;
    gPrintClassNameWidth = gClassNameWidth;
    w.Kcm = 1;
    gPrintCourseNameWidth = gCourseNameWidth;
    w.Jshim = 1;
    gPrintRoomNameWidth = gRoomNameWidth;
    w.Th = 0;
    w.borderStyleA = 9;
    w.borderStyleB = 3;
    w.Myps = 2;
    // 12. The number lists, quietly.
    gUserEventsEnabled = false;
    w.paper().fillTablesPerRowLists();
    gUserEventsEnabled = true;
}

void fillChoiceLists(FrmDykb& w)
{
    // 14. Fill colour places: "正课" and "补课" only where a week has more than five days or evenings; with
    // them the short course names' caption (11) and the first month-day format (20).
    w.format().prepareForSchool();
    // 15, 18. Weekdays and periods.
    w.dayPeriods().fillDaysAndPeriods();
    // 16.
    w.attachments().fillBlankPeriodCounts();
    // 17. The name lists run down in columns as wide as their longest name and code.
    w.objectSelection().namesInColumns();
}

void setChangesFormatsAndRooms(FrmDykb& w)
{
    // 19. Long-term changes.
    if (gTempChangedClassList.isEmpty() && gChangedClassList.isEmpty()) {
        w.objectSelection().enableChangedBoxes(false);
    } else
        RemoveDuplicatePackedCodes(gTempChangedClassList, 4);
    // 20. The paper sizes are in the view state.
    // 21. Print-format defaults and the after-period rows.
    output::fillPrintSettingDefaults(output::HLkmrz(w.options(), w.view()));
    w.attachments().fillAfterPeriodRows();
    // 22. The opening row height, the arrangement and rooms.
    w.textSizes().showRowHeight(output::openingRowHeightSetting());
    w.format().chooseArrangement(w.Pl == 1 ? 1 : 0);
    w.attachments().showStoredRoomBoxes(w.HXmkb());
    if (gRoomCount < 1) {
        w.recordFilters().withoutRooms();
    }
}

void showRangeDates(FrmDykb& w, const QString& mode, const QDate& termStart)
{
    if (mode == u"年历") {
        // The year calendar keeps the year its range was set to in step 2: the boxes show the table's dates.
        const bool was = gUserEventsEnabled;
        gUserEventsEnabled = false;
        w.recordFilters().showDates(QDate::fromString(gRangeStartDate, QStringLiteral("yyyy/MM/dd")),
            QDate::fromString(gRangeEndDate, QStringLiteral("yyyy/MM/dd")));
        gUserEventsEnabled = was;
    } else {
        w.recordFilters().showDates(termStart, termStart);
    }
}

void showStartDateChoice(FrmDykb& w, const QDate& termStart)
{
    // With 27, the wider cells' counts.
    w.attachments().fillStartDateAndWidths(termStart);
    w.format().showDigitChoice(false);
    w.Xczcqsxq();
    if (gSchoolType == 9 || gSchoolType == 10)
        w.format().Bjjcbxyc();
}

void fillSelections(FrmDykb& w, const QString& mode, const QDate& termStart)
{
    // 30 to 33. Grades, classes, scope options, courses, teachers and rooms.
    w.objectSelection().fillSelectionLists();
    w.itemLists().enableBuiltEntries();
    // 34.
    w.attachments().showStartDate(termStart);
    if (mode == u"班级设置" || mode == u"全校设置")
        w.objectSelection().chooseWholeSchool();
}

void showFontButtons(FrmDykb& w)
{
    w.paper().showFontCaptions(w.HXmkb());
}

void showHalfDayBoxes(FrmDykb& w)
{
    w.dayPeriods().fitHalfDaysToSchool();
    w.attachments().showBlankPeriodsCaption();
}

void restoreKindZeroChoices(FrmDykb& w)
{
    w.objectSelection().chooseTeachersBy(output::printSetting(0, 46) == u"1");
    gUserEventsEnabled = false;
    w.paper().restoreCentring(0);
    w.Bt(0);
    w.textSizes().restoreRowHeightChoice(0);
    // Merged lessons (45) and unified lessons (52).
    w.attachments().showKindZeroBoxes();
    gUserEventsEnabled = true;
}

void showChosenDaysAndWidths(FrmDykb& w, const QString& mode)
{
    if (!isOneOf(mode, { u"班级设置", u"全校设置", u"查班" }))
        w.objectSelection().offerTeachersByClass();
    else
        w.Xiangmu = gPrintRequest;
    // 40. The chosen weekdays and periods.
    w.dayPeriods().Bxxq();
    w.dayPeriods().Bxjc();
    // The count of the chosen tables shows from the start, not only after the first change of a choice.
    if (w.itemLists().countShown())
        w.itemLists().refreshCount();
    // 41.
    w.textSizes().restoreColumnWidthChoice(0);
    w.attachments().Jhjxsycyxjz();
}

} // namespace

void FrmDykb::Form_Load()
{
    loadStoppedAfter = 0;
    const QString mode = gOperationMode;
    // 1. The substitution table's per-teacher counters.
    facts.substituteCounts.assign(static_cast<std::size_t>(std::max(0, gTeacherCount) + 1), 0);
    facts.substitutedCounts.assign(static_cast<std::size_t>(std::max(0, gTeacherCount) + 1), 0);
    // 2. The year calendar.
    chooseYearCalendar(*this, mode);
    // 3. The record files open with the pages folded away.
    const bool records = mode == u"查调" || mode == u"查代";
    if (records) {
        CmdYcxx_Click();
        Dksy();
        Xiangmu = static_cast<int>(
            mode == u"查调" ? output::PrintItem::LessonChanges : output::PrintItem::Substitutions);
    } else {
        PicDykb[0]->show();
        Text1->show();
    }
    // 4.
    // The pages a table prints on are shown once one is built.
    showPrintedPages(0);
    // 5. The interface level.
    if (gTeacherCount != 0) {
        if (gInterfaceLevel == 1)
            Gjjm();
        else
            Cjjm();
    } else
        CmdJm->setEnabled(false);
    // 6. Size and place.
    const output::PrintWindowGeometry g
        = output::printWindowGeometry(gScreenWidth, gScreenHeight, windows::pixelsToTwips(height()));
    mPlacement.widthTwips = g.width;
    mPlacement.heightTwips = g.height;
    mPlacement.leftTwips = g.left;
    mPlacement.topTwips = g.top;
    if (g.width > 0 && g.height > 0) {
        setGeometry(windows::twipsToPixels(g.left), windows::twipsToPixels(g.top),
            windows::twipsToPixels(g.width), windows::twipsToPixels(g.height));
        if (g.height > 3795)
            mPlacement.previewHeightTwips = g.height - 3795;
    }
    // 7. Output method.
    gOutputToExcel = gDefaultPrintMode == 1 ? 1 : 0;
    OptDyfs[static_cast<std::size_t>(gOutputToExcel)]->setChecked(true);
    gPrintHintFlag = 1;
    // 8. The guide for own printing.
    composeOwnPrintingGuide(*this);
    LblSm[0]->setText(ownPrintingGuide);
    // 9.
    LstWjzl->setCurrentRow(0);
    // 10. Head teachers.
    attachments().showHeadTeacherBox();
    // 11 and 12. Starting values and the number lists.
    setStartingValues(*this);
    // 13.
    const QDate termStart = dateOf(gTermStartDate);
    recordFilters().showDates(termStart, termStart);
    format().centreCells();
    // 14 to 18. The choice lists of the school.
    fillChoiceLists(*this);
    // 19 to 22. Changes, print formats and rooms.
    setChangesFormatsAndRooms(*this);
    // 23. The record lists keep their item, so that the locked item list names what the preview shows.
    if (item() != output::PrintItem::YearCalendar && !records)
        Xiangmu = static_cast<int>(output::PrintItem::Timetables);
    Kbzl = static_cast<int>(output::TimetableKind::Class);
    facts.periodsPerDay = gPeriodsPerDay;
    facts.morningPeriods = gMorningPeriods;
    facts.afternoonPeriods = gAfternoonPeriods;
    facts.eveningPeriods = gEveningPeriods;
    // 24. Bell schedule.
    attachments().showBellScheduleBox();
    // 25. Notices of a change or substitution.
    if (isOneOf(mode, { u"代课", u"调课", u"修改" })) {
        itemLists().addNoticesEntry(QStringLiteral("临时") + mode + QStringLiteral("通知"));
        Xiangmu = static_cast<int>(output::PrintItem::Notices);
        itemLists().chooseItem(output::PrintItem::Notices);
        Xiangmu = static_cast<int>(output::PrintItem::Notices);
        OptDyfs[0]->setChecked(true);
        toolbarButton(1)->setEnabled(true);
        itemLists().lockItem(output::PrintItem::Notices);
    } else if (item() != output::PrintItem::YearCalendar && !records)
        itemLists().chooseItemQuietly(output::PrintItem::Timetables);
    view().mWeekBlankLines.clear();
    attachments().startMergedLessons();
    paper().Spjgjjxsyc();
    paper().Szjgjjxsyc();
    showRangeDates(*this, mode, termStart);
    if (isOneOf(mode, { u"行事历", u"校历", u"进度表", u"年历", u"调课" })) {
        // The caller sets the caption, reads the print formats and chooses the item.
        loadStoppedAfter = 25;
        return;
    }
    // 26. Start date of the timetable.
    showStartDateChoice(*this, termStart);
    // 28. Caption and preview by the mode.
    if (records) {
        loadRecordFile();
        loadStoppedAfter = 28;
        return;
    }
    if (mode == u"班级设置" || mode == u"全校设置") {
        if (gPrintRequest < 0)
            gPrintRequest = 0;
        // The table the caller asks for; a number no entry has chooses the last entry.
        itemLists().chooseItem(static_cast<output::PrintItem>(gPrintRequest));
        setWindowTitle(output::HDyctbt(levelCaptionStart(gInterfaceLevel == 1, false)));
    } else {
        setWindowTitle(levelCaptionStart(gInterfaceLevel == 1, true) + platform::TrimRight(gSchoolShortName)
            + QStringLiteral("　课表文件名：") + gTimetablePath);
        format().showDigitChoice(true);
    }
    // 29. School types.
    facts.schoolTypeNames = schoolTypeNamesOf(CmbXxlx);
    fillSelections(*this, mode, termStart);
    // 35. Font buttons of the current kind.
    showFontButtons(*this);
    // 36. The print-format file.
    output::migrateOlderPrintSettingsFile();
    Dkdydcgs();
    // 37. Half-day boxes.
    showHalfDayBoxes(*this);
    // 38. Kind 0's stored choices.
    restoreKindZeroChoices(*this);
    // 39.
    showChosenDaysAndWidths(*this, mode);
    // 42.
    if (mPlacement.widthTwips > 0 && mPlacement.widthTwips < output::kNarrowWindowTwips)
        ShowInfo(gNarrowScreenHint);
    gUserEventsEnabled = true;
}
void FrmDykb::loadRecordFile()
{
    const bool changes = gOperationMode == u"查调";
    const QString path = changes ? gTempChangeRecordsPath : gSubstitutionRecordsPath;
    const QString word = changes ? QStringLiteral("调课") : QStringLiteral("代课");
    QString why;
    if (path.isEmpty() || !QFileInfo::exists(path) || !RichTextBoxZb->openFile(path, &why)) {
        ShowInfo(QStringLiteral("没有临时") + word + QStringLiteral("文件！"));
        gOperationMode = gSavedOperationMode;
        itemLists().chooseKind(output::TimetableKind::Class);
        return;
    }
    setWindowTitle(levelCaptionStart(gInterfaceLevel == 1, false) + QStringLiteral("　")
        + platform::TrimRight(gSchoolShortName) + QStringLiteral("　临时") + word
        + QStringLiteral("纪录 文件名：") + path);
    LblSm[0]->hide();
    RichTextBoxZb->show();
    const int scrollHeight = windows::pixelsToTwips(HScroll1->sizeHint().height());
    if (mPlacement.heightTwips - scrollHeight - 540 > 0)
        mPlacement.previewHeightTwips = mPlacement.heightTwips - scrollHeight - 540;
    placeControls();
    if (mPlacement.widthTwips - 180 > 0)
        RichTextBoxZb->resize(windows::twipsToPixels(mPlacement.widthTwips - 180), RichTextBoxZb->height());
    RichTextBoxZb->selectAll();
    RichTextBoxZb->setFontPointSize(9);
    RichTextBoxZb->moveCursor(QTextCursor::Start);
}

// ---- Item and kind lists ----------------------------------------------------------------------------------

void FrmDykb::Dkdydcgs()
{
    output::readPrintSettingsFile();
    Xsdysz();
}

void FrmDykb::Xczcqsxq()
{
    itemLists().showExamWeek(false);
    format().showFirstWeekdayChoice(false);
}
