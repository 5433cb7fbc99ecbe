// The print-and-export window's load: the controls filled from the school's data in a fixed order, the
// level layout, size and place, the record files shown for "查调"/"查代", the print formats read and
// applied; the captions; the item and kind lists; the date range of the calendars.
#include "output/gui/FrmDykb.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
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

using namespace Module1;

namespace {

QString u16(const char16_t* s)
{
    return QString::fromUtf16(s);
}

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

QString FrmDykb::HDyctbt(const QString& start) const
{
    QString caption = start + platform::TrimRight(gSchoolShortName) + QStringLiteral("  ");
    switch (gPrintRequest) {
    case 1:
        return caption + u16(u"临时调课表 数据文件：") + gTempChangeRecordsPath;
    case 2:
        return caption + u16(u"临时代课表 数据文件：") + gSubstitutionRecordsPath;
    case 3:
        return caption + u16(u"全校条件 数据文件：") + gConditionsPath;
    case 4:
        return caption + u16(u"各班班主任 数据文件名：") + gConditionsPath;
    case 5:
        return caption + u16(u"各班的各科任课教师 数据文件名：") + gClassDataPath;
    case 6:
        return caption + u16(u"各教师的任课情况 数据文件名：") + gClassDataPath;
    case 7:
        return caption + u16(u"各教室的上课情况 数据文件名：") + gClassDataPath;
    case 8:
        return caption + u16(u"各学科教师 数据文件名：") + gClassDataPath;
    case 9:
        return caption + u16(u"各年级教师 数据文件名：") + gClassDataPath;
    case 10:
        return caption + u16(u"统一课 数据文件名：") + gConditionsPath;
    default:
        return caption;
    }
}

QString FrmDykb::HDyzt(int field) const
{
    return output::HDyzt(*mState, field);
}

void FrmDykb::Form_Load()
{
    loadStoppedAfter = 0;
    const QString mode = gOperationMode;
    // 1. The substitution table's per-teacher counters.
    substituteCounts.assign(static_cast<std::size_t>(std::max(0, gTeacherCount) + 1), 0);
    substitutedCounts.assign(static_cast<std::size_t>(std::max(0, gTeacherCount) + 1), 0);
    // 2. The year calendar.
    if (mode == u"年历") {
        constexpr int yearCalendar = static_cast<int>(output::PrintItem::YearCalendar);
        Xiangmu = yearCalendar;
        CmbXiangmu->setCurrentIndex(yearCalendar);
        Xiangmu = yearCalendar;
        Ksjsrq();
    }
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
    Text1->setText(platform::Left(gVersionEditionText, 5) + QStringLiteral("版打印导出模块，共4页"));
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
    mWidthTwips = g.width;
    mHeightTwips = g.height;
    mLeftTwips = g.left;
    mTopTwips = g.top;
    if (g.width > 0 && g.height > 0) {
        setGeometry(windows::twipsToPixels(g.left), windows::twipsToPixels(g.top),
            windows::twipsToPixels(g.width), windows::twipsToPixels(g.height));
        if (g.height > 3795)
            mPreviewHeight = g.height - 3795;
    }
    // 7. Output method.
    gOutputToExcel = gDefaultPrintMode == 1 ? 1 : 0;
    OptDyfs[static_cast<std::size_t>(gOutputToExcel)]->setChecked(true);
    gPrintHintFlag = 1;
    // 8. The guide for own printing.
    ownPrintingGuide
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
    LblSm[0]->setText(ownPrintingGuide);
    // 9.
    LstWjzl->setCurrentRow(0);
    // 10. Head teachers.
    if (gHeadTeacherPresence(0) == 1)
        ChkFjsjshidm->show();
    else {
        ChkFjsjshidm->setChecked(false);
        ChkFjsjshidm->hide();
    }
    // 11. Starting values.
    gUserEventsEnabled = true;
    Pl = gTimetableOrientation;
    CmbKkbzs->setCurrentIndex(9);
    Bnfkc = 1;
    Jsm = 0;
    gPrintTeacherNameWidth = gTeacherNameWidth;
    Bjm = 1;
    gPrintClassNameWidth = gClassNameWidth;
    OptKcm[0]->setText(NumberText(gCourseShortNameLength) + QStringLiteral("字简称"));
    Kcm = 1;
    gPrintCourseNameWidth = gCourseNameWidth;
    Jshim = 1;
    gPrintRoomNameWidth = gRoomNameWidth;
    Th = 0;
    borderStyleA = 9;
    borderStyleB = 3;
    Myps = 2;
    // 12. The number lists, quietly.
    gUserEventsEnabled = false;
    CmbMpzs->clear();
    CmbMpzs->addItems(output::tablesPerRowEntries());
    CmbMyps->clear();
    CmbMyps->addItems(output::rowsPerPageEntries());
    CmbMyps->setCurrentIndex(0);
    Mpzs = 1;
    CmbMpzs->setCurrentIndex(CmbMpzs->count() >= 2 ? 1 : 0);
    gUserEventsEnabled = true;
    // 13.
    const QDate termStart = dateOf(gTermStartDate);
    DTPicker1->setDate(termStart);
    DTPicker2->setDate(termStart);
    CmbDqfs[0]->setCurrentIndex(1);
    CmbDqfs[1]->setCurrentIndex(0);
    // 14. Fill colour places: "正课" and "补课" only where a week has more than five days or evenings.
    if (gDaysPerWeek < 6 && gEveningPeriods == 0) {
        CmbDswz->removeItem(6);
        CmbDswz->removeItem(5);
    }
    CmbDswz->setCurrentIndex(0);
    CmbDise->setCurrentIndex(0);
    // 15. Weekdays and periods.
    LstXq->clear();
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        LstXq->addItem(gDayLabels.inBounds({ 0, d }) ? gDayLabels(0, d) : QString());
    LstJc->clear();
    if (gEarlyStudyFirstPeriod == 1)
        LstJc->addItem(QStringLiteral("早"));
    for (int p = 1; p <= gPeriodsPerDay - gEarlyStudyFirstPeriod; ++p)
        LstJc->addItem(NumberText(p));
    // 16.
    CmbZjkkjs->clear();
    for (int i = 0; i <= 9 - gAfternoonPeriods; ++i)
        CmbZjkkjs->addItem(NumberText(i));
    CmbZjkkjs->setCurrentIndex(0);
    CmbZjkkjs->setEnabled(gPeriodsPerDay < 20);
    // 17. The name lists run down in columns as wide as their longest name and code.
    const int lineHeight = LstKc->fontMetrics().height() + 2;
    LstKc->setGridSize(QSize(windows::twipsToPixels((gCourseNameWidth + 2) * 200), lineHeight));
    LstJs->setGridSize(QSize(windows::twipsToPixels((gTeacherNameWidth + 2) * 200), lineHeight));
    LstJshi->setGridSize(QSize(windows::twipsToPixels((gRoomNameWidth + 2) * 200), lineHeight));
    // 18.
    if (gEveningPeriods == 0 && gEveningAsMorning == 0)
        ChkWb[2]->setEnabled(false);
    // 19. Long-term changes.
    if (gTempChangedClassList.isEmpty() && gChangedClassList.isEmpty()) {
        Chkddkbj->setEnabled(false);
        Chkddkjs->setEnabled(false);
        Chkddkjshi->setEnabled(false);
    } else
        RemoveDuplicatePackedCodes(gTempChangedClassList, 4);
    // 20. The paper sizes are in the view state.
    LstYrgs->setCurrentRow(0);
    // 21. Print-format defaults and the after-period rows.
    output::fillPrintSettingDefaults(output::HLkmrz(options(), view()));
    TxtZwhg->setText(output::printSetting(30, 51));
    for (std::size_t i = 0; i < 3; ++i) {
        CmbJhjjc[i]->clear();
        for (int p = 0; p <= gPeriodsPerDay; ++p)
            CmbJhjjc[i]->addItem(NumberText(p));
        CmbJhjjc[i]->setCurrentIndex(0);
        CmbJhjnr[i]->setCurrentIndex(0);
    }
    // 22. Arrangement and rooms.
    OptPl[Pl == 1 ? 1 : 0]->setChecked(true);
    if (gRoomCount < 1) {
        ChkBnfjshi->setChecked(false);
        ChkBwfjshi->setChecked(false);
        OptXzjlfs[5]->setEnabled(false);
        OptXzjlfs[8]->setEnabled(false);
    } else {
        ChkBnfjshi->setChecked(output::printSetting(HXmkb(), 3) == u"1");
        ChkBwfjshi->setChecked(output::printSetting(HXmkb(), 4) == u"1");
    }
    Bnfjshi = ChkBnfjshi->isChecked() ? 1 : 0;
    Bwfjshi = ChkBwfjshi->isChecked() ? 1 : 0;
    // 23. The record lists keep their item, so that the locked item list names what the preview shows.
    if (item() != output::PrintItem::YearCalendar && !records)
        Xiangmu = static_cast<int>(output::PrintItem::Timetables);
    Kbzl = 0;
    periodsPerDay = gPeriodsPerDay;
    morningPeriods = gMorningPeriods;
    afternoonPeriods = gAfternoonPeriods;
    eveningPeriods = gEveningPeriods;
    // 24. Bell schedule.
    if (gHasBellSchedule == 1)
        ChkFzxsj->show();
    else {
        gAppendBellSchedule = 0;
        ChkFzxsj->setChecked(false);
        ChkFzxsj->hide();
    }
    if (gAppendBellSchedule == 1)
        ChkFzxsj->setChecked(true);
    // 25. Notices of a change or substitution.
    if (isOneOf(mode, { u"代课", u"调课", u"修改" })) {
        CmbXiangmu->addItem(QStringLiteral("临时") + mode + QStringLiteral("通知"));
        Xiangmu = static_cast<int>(output::PrintItem::Notices);
        CmbXiangmu->setCurrentIndex(Xiangmu);
        Xiangmu = static_cast<int>(output::PrintItem::Notices);
        OptDyfs[0]->setChecked(true);
        toolbarButton(1)->setEnabled(true);
        CmbXiangmu->setEnabled(false);
    } else if (item() != output::PrintItem::YearCalendar && !records)
        selectQuietly(CmbXiangmu, 0);
    Zjkhlb.clear();
    ChkLpkhb->setChecked(gSchoolType < 2);
    Spjgjjxsyc();
    Szjgjjxsyc();
    DTPicker1->setDate(termStart);
    DTPicker2->setDate(termStart);
    if (isOneOf(mode, { u"行事历", u"校历", u"进度表", u"年历", u"调课" })) {
        // The caller sets the caption, reads the print formats and chooses the item.
        loadStoppedAfter = 25;
        return;
    }
    // 26. Start date of the timetable.
    if (DateTextSlashed(platform::today()) < DateTextSlashed(termStart))
        OptQyrq[0]->setChecked(true);
    else
        OptQyrq[1]->setChecked(true);
    FraQyrq->show();
    FraSzbqj->hide();
    Xczcqsxq();
    // 27.
    CmbZjmgkd->clear();
    for (int i = 0; i <= 9; ++i)
        CmbZjmgkd->addItem(NumberText(i));
    CmbZjmgkd->setCurrentIndex(0);
    if (gSchoolType == 9 || gSchoolType == 10)
        Bjjcbxyc();
    // 28. Caption and preview by the mode.
    if (records) {
        loadRecordFile();
        loadStoppedAfter = 28;
        return;
    }
    if (mode == u"班级设置" || mode == u"全校设置") {
        if (gPrintRequest < 0)
            gPrintRequest = 0;
        CmbXiangmu->setCurrentIndex(std::min(gPrintRequest, CmbXiangmu->count() - 1));
        setWindowTitle(HDyctbt(levelCaptionStart(gInterfaceLevel == 1, false)));
    } else {
        setWindowTitle(levelCaptionStart(gInterfaceLevel == 1, true) + platform::TrimRight(gSchoolShortName)
            + QStringLiteral("　课表文件名：") + gTimetablePath);
        FraSzbqj->show();
    }
    // 29. School types.
    schoolTypeNames.assign(14, QString());
    for (int i = 0; i < CmbXxlx->count() && i < 13; ++i)
        schoolTypeNames[static_cast<std::size_t>(i + 1)] = CmbXxlx->itemText(i);
    // 30 to 33. Grades, classes, scope options, courses, teachers and rooms.
    fillSelectionLists();
    // 34.
    DTPickerQyrq->setDate(OptQyrq[1]->isChecked() ? platform::today() : termStart);
    CmbZjkkjs->setEnabled(gPeriodsPerDay < 20);
    if (mode == u"班级设置" || mode == u"全校设置")
        OptQx->setChecked(true);
    // 35. Font buttons of the current kind.
    const int kind = HXmkb();
    CmdZt[0]->setText(QStringLiteral("选择标题字体，现为") + HDyzt(35) + output::printSetting(kind, 36)
        + QStringLiteral("号"));
    CmdZt[1]->setText(QStringLiteral("选择正文字体，现为") + HDyzt(39) + output::printSetting(kind, 40)
        + QStringLiteral("号"));
    CmdZt[2]->setText(QStringLiteral("选择附加内容字体，现为") + HDyzt(38) + output::printSetting(kind, 42)
        + QStringLiteral("号"));
    // 36. The print-format file.
    output::migrateOlderPrintSettingsFile();
    Dkdydcgs();
    // 37. Half-day boxes.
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
    if (gEveningPeriods > 0 || gEveningAsMorning == 1)
        LblZjkk->setText(QStringLiteral("晚上增加空课节数"));
    else if (gAfternoonPeriods > 0 || gAfternoonAsMorning == 1)
        LblZjkk->setText(QStringLiteral("下午增加空课节数"));
    else
        LblZjkk->setText(QStringLiteral("上午增加空课节数"));
    // 38. Kind 0's stored choices.
    ChkLpkhb->setChecked(output::printSetting(0, 45) == u"1");
    OptXzjsfs[output::printSetting(0, 46) == u"1" ? 1 : 0]->setChecked(true);
    gUserEventsEnabled = false;
    ChkZdjz[0]->setChecked(output::printSetting(0, 47) == u"1");
    ChkZdjz[1]->setChecked(output::printSetting(0, 48) == u"1");
    Bt(0);
    OptZwhg[output::printSetting(0, 50) == u"1" ? 1 : 0]->setChecked(true);
    if (output::printSetting(0, 50) == u"1")
        TxtZwhg->setText(output::printSetting(0, 51));
    ChkBwftyk->setChecked(output::printSetting(0, 52) == u"1");
    Bwftyk = ChkBwftyk->isChecked() ? 1 : 0;
    gUserEventsEnabled = true;
    // 39.
    if (!isOneOf(mode, { u"班级设置", u"全校设置", u"查班" }))
        OptXzjsfs[1]->setEnabled(true);
    else
        Xiangmu = gPrintRequest;
    // 40. The chosen weekdays and periods.
    Bxxq();
    Bxjc();
    // 41.
    OptZwlk[output::printSetting(0, 59) == u"1" ? 1 : 0]->setChecked(true);
    TxtZwlk->setText(output::printSetting(0, 60));
    Jhjxsycyxjz();
    // 42.
    if (mWidthTwips > 0 && mWidthTwips < output::kNarrowWindowTwips)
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
        CmbKbzl->setCurrentIndex(0);
        return;
    }
    setWindowTitle(levelCaptionStart(gInterfaceLevel == 1, false) + QStringLiteral("　")
        + platform::TrimRight(gSchoolShortName) + QStringLiteral("　临时") + word
        + QStringLiteral("纪录 文件名：") + path);
    LblSm[0]->hide();
    RichTextBoxZb->show();
    const int scrollHeight = windows::pixelsToTwips(HScroll1->sizeHint().height());
    if (mHeightTwips - scrollHeight - 540 > 0)
        mPreviewHeight = mHeightTwips - scrollHeight - 540;
    placeControls();
    if (mWidthTwips - 180 > 0)
        RichTextBoxZb->resize(windows::twipsToPixels(mWidthTwips - 180), RichTextBoxZb->height());
    RichTextBoxZb->selectAll();
    RichTextBoxZb->setFontPointSize(9);
    RichTextBoxZb->moveCursor(QTextCursor::Start);
}

void FrmDykb::fillSelectionLists()
{
    // 30. Grades with classes; the highest, and the last grade of the lower stage.
    LstNj->clear();
    highestGrade = 0;
    lowerStageLastGrade = 0;
    const int primary = gSchoolSystemYears.inBounds({ 0 }) ? gSchoolSystemYears(0) : 0;
    const int junior = gSchoolSystemYears.inBounds({ 1 }) ? gSchoolSystemYears(1) : 0;
    for (int g = gFirstGrade; g <= gLastGrade; ++g) {
        if (!gClassesPerGrade.inBounds({ g }) || gClassesPerGrade(g) <= 0)
            continue;
        LstNj->addItem(NumberZeroPadded(2, g) + gGradeNames(g));
        highestGrade = g;
        const int t = gSchoolType;
        if (((t >= 2 && t <= 6) || t == 12 || t == 13) && g > primary && g <= primary + junior)
            lowerStageLastGrade = g;
        if (t >= 8 && t <= 10 && g <= primary)
            lowerStageLastGrade = g;
    }
    // 31. Classes, sorted.
    QStringList classes;
    for (int g = gFirstGrade; g <= gLastGrade; ++g) {
        if (!gClassesPerGrade.inBounds({ g }) || gClassesPerGrade(g) <= 0)
            continue;
        for (int c = 1; c <= gClassesPerGrade(g); ++c) {
            const QString name = gClassNames.inBounds({ g, c }) ? gClassNames(g, c) : QString();
            if (!name.isEmpty())
                classes << NumberZeroPadded(2, g) + NumberZeroPadded(2, c) + name;
        }
    }
    classes.sort();
    LstBj->clear();
    LstBj->addItems(classes);
    // 32. Scope options by school type.
    const int t = gSchoolType;
    if (t == 2 || t == 5 || t == 13) {
        OptFw2->setEnabled(true);
        OptFw3->setEnabled(true);
    } else if (t == 8 || t == 9) {
        OptFw2->setEnabled(true);
        OptFw3->setEnabled(true);
        OptFw2->setText(QStringLiteral("小学"));
        OptFw3->setText(QStringLiteral("中学"));
    } else {
        OptFw2->hide();
        OptFw3->hide();
    }
    // 33. Courses (空课 first), teachers, rooms.
    LstKc->clear();
    for (int c = 0; c <= gCourseCount - 1; ++c) {
        QString name = gCourseNames.inBounds({ c }) ? gCourseNames(c) : QString();
        while (name.size() < gCourseNameWidth)
            name += QStringLiteral("　");
        LstKc->addItem(NumberZeroPadded(3, c) + name);
    }
    LstJs->clear();
    for (int i = 1; i <= gTeacherCount; ++i)
        LstJs->addItem(NumberZeroPadded(3, i) + gTeacherNames(0, i));
    if (gRoomCount > 0) {
        LstJshi->clear();
        for (int r = 1; r <= gRoomCount; ++r)
            LstJshi->addItem(NumberZeroPadded(3, r) + gRoomNames(r));
    }
}

// ---- Item and kind lists ----------------------------------------------------------------------------------

void FrmDykb::CmbXiangmu_Click()
{
    if (!gUserEventsEnabled)
        return;
    Xiangmu = CmbXiangmu->currentIndex();
    runItemRules();
    Xsdysz();
    runRulesAfterFormat();
    Dydcjz();
}

void FrmDykb::CmbKbzl_Click()
{
    if (!gUserEventsEnabled)
        return;
    Kbzl = std::max(0, CmbKbzl->currentIndex());
    Xsdysz();
    runKindRules();
    Dydcjz();
}

void FrmDykb::Dkdydcgs()
{
    output::readPrintSettingsFile();
    Xsdysz();
}

void FrmDykb::Ksjsrq()
{
    if (gOperationMode == u"年历" || item() == output::PrintItem::YearCalendar) {
        const int year = platform::today().year();
        const QDate first(year, 1, 1);
        const QDate last(year, 12, 31);
        gRangeStartDate = DateTextSlashed(first);
        gRangeEndDate = DateTextSlashed(last);
        DTPicker1->setDate(first);
        DTPicker2->setDate(last);
    }
}

void FrmDykb::Xczcqsxq()
{
    FraKszc->hide();
    FraMzksxq->hide();
}

void FrmDykb::Bjjcbxyc()
{
    OptBjm[1]->setChecked(true);
    FraBjm->hide();
}

void FrmDykb::Bxxq(const QString&)
{
    output::PrintViewState& v = view();
    v.mSelectedWeekdays.clear();
    v.mSelectedWeekdayCount = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d) {
        const int p = d - gFirstWeekday;
        if (ChkQz->isChecked() || (p < LstXq->count() && LstXq->item(p)->isSelected())) {
            v.mSelectedWeekdays += NumberZeroPadded(2, d);
            ++v.mSelectedWeekdayCount;
        }
    }
}

void FrmDykb::Bxjc()
{
    // Collecting the chosen periods comes with the selection page's handlers.
}
