// The print-and-export window's choice of a timetable kind: the kind's stored format applied, then the
// window set for the kind (rules, captions, how teachers are chosen, the font buttons, the page position,
// the toolbar); the merged timetable leads to the file dialog in its merge mode.
#include "output/gui/FrmDykb.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "output/layout/PageGeometry.h"
#include "output/state/PaperAndFonts.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/PrintOptions.h"
#include "output/state/SelectionSets.h"
#include "platform/VbString.h"
#include "platform/gui/PreviewBox.h"
#include "windows/MainMenuWindows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>

using namespace Module1;
using Item = output::PrintItem;
using Kind = output::TimetableKind;

namespace {

void quietly(const std::function<void()>& change)
{
    const bool was = gUserEventsEnabled;
    gUserEventsEnabled = false;
    change();
    gUserEventsEnabled = was;
}

// The explanation beside the attachment font button by kind; nothing for kinds 7 and 8.
QString attachmentNote(Kind kind, bool roomsInCells)
{
    const QString overview = QStringLiteral(
        "　　课表导出所需时间比较：无附加内容或附加内容和正文的字体字号都相同的时间最短；字体不同但字号同的时"
        "间稍短；"
        "字体同但字号不同稍长；字体和字号都不同最长。建议选择正文和附加内容的字体不同但字号同。");
    QString p, q;
    switch (kind) {
    case Kind::Class:
    case Kind::SchoolOverview:
        p = QStringLiteral("教师和教室。");
        q = overview;
        break;
    case Kind::Teacher:
    case Kind::TeacherOverview:
        p = QStringLiteral("班级和教室。");
        q = QStringLiteral("　　为了减少导出时间，建议教师课表及总表附加内容的字体字号和正文相同。");
        break;
    case Kind::Room:
    case Kind::RoomOverview:
        p = QStringLiteral("班级和教师。");
        q = QStringLiteral("　　为了减少导出时间，建议教室课表及总表附加内容的字体字号和正文相同。");
        break;
    case Kind::SubjectOverview:
        p = roomsInCells ? QStringLiteral("教室。") : QString();
        q = roomsInCells ? overview : QString();
        break;
    default:
        return QString();
    }
    return QStringLiteral("　　附加内容就是表内附的") + p + QStringLiteral("\r\n") + q;
}

} // namespace

namespace {

// The steps of a kind change (CmbKbzl_Click), in its order: the pages' controls shown for the kind; how
// teachers, rooms and classes are chosen; the page position and the frames of the level; the captions that
// name the kind's objects; the attachment choices kept and the output enabled for the mode.

void showControlsOfKind(FrmDykb& w, Kind k)
{
    DykbAttachmentsPage& a = w.attachments();
    DykbFormatPage& f = w.format();
    DykbPaperPage& p = w.paper();
    a.Gnjkhxsyc();
    f.Kbfbfsxsyc();
    output::Jsmyps(w.options(), w.view());
    output::Jsmpzs(w.options(), w.view());
    a.Jhjxsycyxjz();
    w.itemLists().Yktjxsycyxjz();
    p.Mypsmpzsxsyc();
    p.Spjgjjxsyc();
    p.Szjgjjxsyc();
    p.Gbbgwzsmxsyc();
    w.itemLists().Bxsxsyc();
    w.textSizes().Zwhgkxsyc();
    a.Lpkhbxsyc();
    p.Fjztxsyc();
    a.Bwftykxsyc();
    a.Zdsxbtzhxsyc();
    a.Btydxsyc();
    f.Slkxsyc();
    f.Spdqfsxsyc();
    f.Szdqfsxsyc();
    a.Fjsdmxsyc();
    w.findReplace().Bfthxsyc();
    f.Fzgsxsyc();
    f.Bwjslszj();
    a.Bwfjshixsyc();
    a.Bhjmxsyc();
    w.findReplace().Czthycxs();
    f.Thxsyc();
    f.Sclzxmkgxsyc();
    if (k > Kind::Class)
        quietly([&a] { a.clearAfterPeriodRows(); });
    w.findReplace().showTitleNote(k == Kind::Teacher);
    gPrintHintFlag = k == Kind::Class ? 1 : (k == Kind::Teacher ? 2 : 3);
    f.showDigitChoice(false);
    w.objectSelection().Njbjxsyc();
    w.objectSelection().Kcxsyc();
    a.Bwzfbfjsxsyc();
    a.Bwfbfjskmc();
}

void showObjectChoiceOfKind(FrmDykb& w, Kind k, bool advanced)
{
    DykbAttachmentsPage& a = w.attachments();
    DykbPaperPage& p = w.paper();
    // How teachers are chosen.
    w.objectSelection().showForKind(k, advanced);
    a.showCellBoxesForKind(k);
    if (k <= Kind::SchoolOverview)
        p.showAttachmentNote(attachmentNote(k, w.Bnfjshi == 1));
    w.dayPeriods().Wbxs();
    p.showFontButtonCaptions();
}

void showPagePositionOfKind(FrmDykb& w, Kind k, bool advanced)
{
    DykbAttachmentsPage& a = w.attachments();
    DykbFormatPage& f = w.format();
    DykbPaperPage& p = w.paper();
    // The page position.
    if (k <= Kind::Room || k == Kind::Blank) {
        w.titles().setOn(platform::ValInt(output::printSetting(output::formatKind(k), 49)) != 0);
        w.titles().lock(false);
    } else
        w.titles().lock(true);
    p.showPositionForKind(k <= Kind::Room || k == Kind::Blank);
    if (k == Kind::Teacher && gOutputToExcel == 1)
        w.textSizes().showRowHeight(NumberText(std::lround(output::HHg(w.options(), w.view()))));
    if (!advanced)
        w.dayPeriods().showWeekdayFrame(false);
    a.showBlankPeriods(advanced, !advanced);
    if (k == Kind::Blank) {
        f.hideClassNames();
        w.itemLists().showCountOrTerm(true);
    } else {
        w.itemLists().showCountOrTerm(false);
    }
}

void showCaptionsOfKind(FrmDykb& w, Kind k)
{
    DykbAttachmentsPage& a = w.attachments();
    DykbFormatPage& f = w.format();
    DykbPaperPage& p = w.paper();
    // Field 44 is the kind's own option; the head-teacher fact of the school stays as it is.
    w.view().mAppendHeadOrCode
        = platform::ValInt(output::printSetting(output::formatKind(k), 44)) != 0 ? 1 : 0;
    // Captions only: no box changes its tick here, so no handler runs between these steps.
    a.showCaptionsForKind(k);
    f.showCaptionsForKind(k);
    w.dayPeriods().chooseWholeWeek();
    p.showPerRowCaption(k >= Kind::TeacherOverview && k <= Kind::SchoolOverview
            ? QStringLiteral("　　每横排天数")
            : QStringLiteral("每横排含课表张数"));
}

void keepAttachmentChoicesAndEnableOutput(FrmDykb& w)
{
    DykbAttachmentsPage& a = w.attachments();
    a.keepCellChoices();
    const bool comparing = gOperationMode == u"比较课表" || gOperationMode == u"合并正课补课课表";
    if (!comparing) {
        w.toolbarButton(gOutputToExcel == 1 ? 3 : 1)->setEnabled(true);
        if (gPeriodsPerDay < 20)
            a.enableBlankPeriods(true);
    } else {
        if (gTimetableFileDays == gDaysPerWeek && gTimetableFilePeriods == gPeriodsPerDay)
            w.toolbarButton(1)->setEnabled(false);
        if (gPeriodsPerDay < 20)
            a.enableBlankPeriods(false);
    }
}

} // namespace

void FrmDykb::CmbKbzl_Click()
{
    if (item() != Item::Timetables)
        return;
    DykbPaperPage& p = paper();
    Kbzl = static_cast<int>(itemLists().chosenKind());
    // The merged timetable's choice runs once: a choice of it made again while it runs (by the rules it
    // sets off) is the same choice.
    if (kind() == Kind::Merged && mAskingMerge)
        return;
    const QScopedValueRollback<bool> merging(mAskingMerge, mAskingMerge || kind() == Kind::Merged);
    toolbarPart().endReplacement();
    view().mClassTableCount = 0;
    Xsdysz();
    const Kind k = kind();
    const bool advanced = gInterfaceLevel == 1;
    if (k == Kind::Teacher)
        objectSelection().chooseTeachersBy(false);

    showControlsOfKind(*this, k);
    showObjectChoiceOfKind(*this, k, advanced);
    showPagePositionOfKind(*this, k, advanced);
    showCaptionsOfKind(*this, k);
    p.Btxsyc();
    if (k == Kind::Merged) {
        if (!startMergedTimetable())
            return;
    } else
        kindRules();
    if (k == Kind::Teacher || k == Kind::TeacherOverview) {
        // Teacher timetables and the teacher overview start with every teacher chosen: "the teacher
        // timetables" are all of them until the user narrows the choice.
        objectSelection().startWithEveryTeacher();
    }
    // The subject overview counts its courses: the count of the kind before it would stay otherwise.
    if (k != Kind::Blank && k != Kind::Merged)
        itemLists().refreshCount();

    keepAttachmentChoicesAndEnableOutput(*this);
    // The rules that read what the applied format and the steps above set; a box they hide keeps no tick.
    itemChoice().runRulesAfterFormat();
    Dydcjz();
    ProgressBar1->setValue(0);
}
void FrmDykb::kindRules()
{
    DykbAttachmentsPage& a = attachments();
    DykbFormatPage& f = format();
    const bool advanced = gInterfaceLevel == 1;
    const bool fullNamesOnly = gSchoolType == 9 || gSchoolType == 10;
    switch (kind()) {
    case Kind::Class:
        Bjb();
        f.showArrangement();
        objectSelection().clearChanged(Kind::Class);
        objectSelection().chooseWholeSchool();
        if (objectSelection().severalChosen(Kind::Class))
            titles().setOn(false);
        break;
    case Kind::Teacher:
        Jsjshizkb();
        f.showArrangement();
        a.offerCellBoxesForKind(Kind::Teacher);
        f.allowShortClassNames(!fullNamesOnly);
        if (advanced)
            f.showCourseNames(true);
        objectSelection().clearChanged(Kind::Teacher);
        RichTextBoxZb->clear();
        if (objectSelection().severalChosen(Kind::Teacher))
            titles().setOn(false);
        objectSelection().startWithFirstTeacher();
        break;
    case Kind::Room:
        Jsjshizkb();
        f.showArrangement();
        objectSelection().clearChanged(Kind::Room);
        if (advanced)
            f.showRoomNames(true);
        a.offerCellBoxesForKind(Kind::Room);
        if (advanced)
            f.showCourseNames(true);
        f.allowShortClassNames(!fullNamesOnly);
        if (objectSelection().severalChosen(Kind::Room))
            titles().setOn(false);
        break;
    case Kind::SubjectOverview:
        objectSelection().startSubjectOverview();
        f.showArrangement();
        f.allowShortClassNames(!fullNamesOnly);
        f.showCourseNames(false);
        // Shows the room names' frame as the room box's tick says.
        a.offerCellBoxesForKind(Kind::SubjectOverview);
        RichTextBoxZb->clear();
        break;
    case Kind::TeacherOverview:
        Sjshikb();
        objectSelection().clearChanged(Kind::Teacher);
        objectSelection().enableTeacherFrame();
        a.offerCellBoxesForKind(Kind::TeacherOverview);
        objectSelection().chooseAllTeachers();
        f.showArrangement();
        break;
    case Kind::RoomOverview:
        Sjshikb();
        objectSelection().chooseAllRooms();
        f.offerRoomNames(true);
        a.offerCellBoxesForKind(Kind::RoomOverview);
        f.showArrangement();
        break;
    case Kind::SchoolOverview:
        objectSelection().OptXxzb();
        f.offerCourseNames();
        f.showCourseNames(advanced);
        a.offerCellBoxesForKind(Kind::SchoolOverview);
        f.showArrangement();
        objectSelection().clearClassChoice();
        break;
    case Kind::Blank:
        Bjb();
        f.offerCourseNames();
        break;
    default:
        break;
    }
}

void FrmDykb::leaveMergedTimetable()
{
    if (gOperationMode != u"合并正课补课课表")
        return;
    gOperationMode = mModeBeforeMerge.isEmpty() ? gSavedOperationMode : mModeBeforeMerge;
    // Back on the class timetables of the open file, ready to view.
    if (!itemLists().chooseKind(Kind::Class))
        CmbKbzl_Click();
    Dydcjz();
    toolbarButton(gOutputToExcel == 1 ? 3 : 1)->setEnabled(true);
    show();
    raise();
}

bool FrmDykb::startMergedTimetable()
{
    // A merge already under way is not asked about again.
    if (gOperationMode == u"合并正课补课课表")
        return true;
    const bool yes = AskYesNo(QStringLiteral(
        "　　本功能用来把正课课表和补课课表合并成一张课表。注意：所有正课课表和补课课表都必须放在同一个"
        "文件夹里。使用本功能吗？"));
    if (!yes)
        return false;
    mModeBeforeMerge = gOperationMode;
    gOperationMode = QStringLiteral("合并正课补课课表");
    gOpenExistingFile = true;
    // The scheduling-file dialog sets itself up for merging from the mode.
    if (const auto& show = windows::mainMenuWindows().showFileDialog)
        show(QString());
    return true;
}
