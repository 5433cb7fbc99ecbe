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
    f.Zwhgkxsyc();
    a.Lpkhbxsyc();
    p.Fjztxsyc();
    a.Bwftykxsyc();
    a.Zdsxbtzhxsyc();
    a.Btydxsyc();
    f.Slkxsyc();
    f.Spdqfsxsyc();
    f.Szdqfsxsyc();
    a.Fjsdmxsyc();
    f.Bfthxsyc();
    f.Fzgsxsyc();
    f.Bwjslszj();
    a.Bwfjshixsyc();
    a.Bhjmxsyc();
    f.Czthycxs();
    f.Thxsyc();
    f.Sclzxmkgxsyc();
    if (k > Kind::Class)
        quietly([&a] {
            for (QComboBox* row : a.cmbJhjnr())
                row->setCurrentIndex(0);
        });
    f.lblTh()[2]->setVisible(k == Kind::Teacher);
    gPrintHintFlag = k == Kind::Class ? 1 : (k == Kind::Teacher ? 2 : 3);
    f.fraSzbqj()->hide();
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
    if (k == Kind::Class) {
        a.chkBhjm()->setText(QStringLiteral("班主任附“老师”"));
    } else if (k == Kind::Teacher || k == Kind::Room || k == Kind::TeacherOverview
        || k == Kind::RoomOverview) {
        a.chkBhjm()->show();
        a.chkBhjm()->setText(QStringLiteral("包含级名"));
    } else if (k == Kind::SchoolOverview)
        a.chkBhjm()->hide();
    a.chkBnfbj()->setVisible(k != Kind::Class && k != Kind::SchoolOverview && k != Kind::Blank);
    a.chkBnfkc()->setVisible(k != Kind::Class && k != Kind::SubjectOverview && k != Kind::Blank);
    // The timetables of teachers and rooms and the subject overview name the class of every lesson: without
    // it a teacher's sheet cannot tell where to go. The user may untick it for the kind chosen.
    if (k >= Kind::Teacher && k <= Kind::RoomOverview && !a.chkBnfbj()->isChecked()) {
        a.chkBnfbj()->setChecked(true);
        a.ChkBnfbj_Click();
    }
    if (k <= Kind::SchoolOverview)
        p.lblDcsd()->setText(attachmentNote(k, w.Bnfjshi == 1));
    w.dayPeriods().Wbxs();
    p.cmdZt()[0]->setText(output::fontButtonCaption(w.options(), output::FontButton::Title));
    p.cmdZt()[1]->setText(output::fontButtonCaption(w.options(), output::FontButton::Body));
}

void showPagePositionOfKind(FrmDykb& w, Kind k, bool advanced)
{
    DykbAttachmentsPage& a = w.attachments();
    DykbFormatPage& f = w.format();
    DykbPaperPage& p = w.paper();
    // The page position.
    if (k <= Kind::Room || k == Kind::Blank) {
        a.chkJbt()->setChecked(platform::ValInt(output::printSetting(output::formatKind(k), 49)) != 0);
        a.chkJbt()->setEnabled(true);
    } else {
        a.chkJbt()->setChecked(true);
        a.chkJbt()->setEnabled(false);
    }
    p.showPositionForKind(k <= Kind::Room || k == Kind::Blank);
    if (k == Kind::Teacher && gOutputToExcel == 1)
        f.txtZwhg()->setText(NumberText(std::lround(output::HHg(w.options(), w.view()))));
    if (advanced) {
        a.cmbZjkkjs()->show();
        a.lblZjkk()->show();
    } else {
        w.dayPeriods().showWeekdayFrame(false);
        a.cmbZjkkjs()->setCurrentIndex(0);
        a.cmbZjkkjs()->hide();
        a.lblZjkk()->hide();
    }
    if (k == Kind::Blank) {
        f.fraBjm()->hide();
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
    if (k == Kind::Teacher || k == Kind::TeacherOverview)
        a.chkFjsjshidm()->setText(QStringLiteral("附教师代码"));
    else if (k == Kind::Room || k == Kind::RoomOverview)
        a.chkFjsjshidm()->setText(QStringLiteral("附教室代码"));
    // Field 44 is the kind's own option; the head-teacher fact of the school stays as it is.
    w.view().mAppendHeadOrCode
        = platform::ValInt(output::printSetting(output::formatKind(k), 44)) != 0 ? 1 : 0;
    a.chkBwfjs()->setVisible(k == Kind::Class || k == Kind::Teacher || k == Kind::TeacherOverview);
    if (k == Kind::Class || k == Kind::Room)
        a.chkBwfjs()->setText(QStringLiteral("课表外附教师"));
    else if (k == Kind::Teacher)
        a.chkBwfjs()->setText(QStringLiteral("姓名后附任课"));
    else if (k == Kind::TeacherOverview)
        a.chkBwfjs()->setText(QStringLiteral("附班主任"));
    f.chkTh()->setText(k == Kind::Class || k == Kind::SchoolOverview || k == Kind::Blank
            ? QStringLiteral("格内课程教师同行")
            : QStringLiteral("格内课程班级同行"));
    if (k == Kind::Merged)
        a.chkFzxsj()->hide();
    else if (gHasBellSchedule == 1)
        a.chkFzxsj()->show();
    w.dayPeriods().chooseWholeWeek();
    p.lblMpzs()->setText(k >= Kind::TeacherOverview && k <= Kind::SchoolOverview
            ? QStringLiteral("　　每横排天数")
            : QStringLiteral("每横排含课表张数"));
    if (k >= Kind::TeacherOverview && k <= Kind::SchoolOverview) {
        const QString what = k == Kind::TeacherOverview
            ? QStringLiteral("教师")
            : (k == Kind::RoomOverview ? QStringLiteral("教室") : QStringLiteral("班级"));
        f.optPl()[1]->setText(QStringLiteral("横（行") + what + QStringLiteral("列节次）"));
        f.optPl()[0]->setText(QStringLiteral("竖（行节次列") + what + QStringLiteral("）"));
    } else {
        f.optPl()[1]->setText(QStringLiteral("横（行星期列节次）"));
        f.optPl()[0]->setText(QStringLiteral("竖（行节次列星期）"));
    }
}

void keepAttachmentChoicesAndEnableOutput(FrmDykb& w)
{
    DykbAttachmentsPage& a = w.attachments();
    w.Bnfbj = a.chkBnfbj()->isChecked() ? 1 : 0;
    w.Bnfkc = a.chkBnfkc()->isChecked() ? 1 : 0;
    w.Bnfjs = a.chkBnfjs()->isChecked() ? 1 : 0;
    w.Bwfjs = a.chkBwfjs()->isChecked() ? 1 : 0;
    w.Bnfjshi = a.chkBnfjshi()->isChecked() ? 1 : 0;
    w.Bwfjshi = a.chkBwfjshi()->isChecked() ? 1 : 0;
    const bool comparing = gOperationMode == u"比较课表" || gOperationMode == u"合并正课补课课表";
    if (!comparing) {
        w.toolbarButton(gOutputToExcel == 1 ? 3 : 1)->setEnabled(true);
        if (gPeriodsPerDay < 20)
            a.cmbZjkkjs()->setEnabled(true);
    } else {
        if (gTimetableFileDays == gDaysPerWeek && gTimetableFilePeriods == gPeriodsPerDay)
            w.toolbarButton(1)->setEnabled(false);
        if (gPeriodsPerDay < 20) {
            a.cmbZjkkjs()->setCurrentIndex(0);
            a.cmbZjkkjs()->setEnabled(false);
        }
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
        f.fraPlfs()->show();
        objectSelection().clearChanged(Kind::Class);
        objectSelection().chooseWholeSchool();
        if (objectSelection().severalChosen(Kind::Class))
            a.chkJbt()->setChecked(false);
        break;
    case Kind::Teacher:
        Jsjshizkb();
        f.fraPlfs()->show();
        a.Ywjshi();
        f.fraBjm()->setEnabled(!fullNamesOnly);
        if (advanced)
            f.fraKcm()->show();
        a.cmbZjmgkd()->setCurrentIndex(0);
        objectSelection().clearChanged(Kind::Teacher);
        RichTextBoxZb->clear();
        if (objectSelection().severalChosen(Kind::Teacher))
            a.chkJbt()->setChecked(false);
        objectSelection().startWithFirstTeacher();
        break;
    case Kind::Room:
        Jsjshizkb();
        f.fraPlfs()->show();
        objectSelection().clearChanged(Kind::Room);
        if (advanced)
            f.fraJshim()->show();
        a.chkBnfjshi()->setChecked(false);
        a.chkBnfjshi()->hide();
        if (advanced)
            f.fraKcm()->show();
        f.fraBjm()->setEnabled(!fullNamesOnly);
        if (objectSelection().severalChosen(Kind::Room))
            a.chkJbt()->setChecked(false);
        break;
    case Kind::SubjectOverview:
        objectSelection().startSubjectOverview();
        f.fraPlfs()->show();
        a.chkBnfjs()->show();
        if (gRoomCount > 0)
            a.chkBnfjshi()->show();
        f.fraBjm()->setEnabled(!fullNamesOnly);
        f.fraKcm()->hide();
        f.fraJshim()->setVisible(a.chkBnfjshi()->isChecked());
        RichTextBoxZb->clear();
        break;
    case Kind::TeacherOverview:
        Sjshikb();
        objectSelection().clearChanged(Kind::Teacher);
        objectSelection().enableTeacherFrame();
        a.chkBnfjs()->hide();
        a.Ywjshi();
        objectSelection().chooseAllTeachers();
        f.fraPlfs()->show();
        break;
    case Kind::RoomOverview:
        Sjshikb();
        objectSelection().chooseAllRooms();
        f.fraJshim()->setEnabled(true);
        f.fraJshim()->setVisible(advanced);
        a.chkBnfjs()->setEnabled(true);
        a.chkBnfjs()->show();
        a.chkBnfjshi()->hide();
        f.fraPlfs()->show();
        break;
    case Kind::SchoolOverview:
        objectSelection().OptXxzb();
        f.fraKcm()->setEnabled(true);
        f.fraKcm()->setVisible(advanced);
        a.chkBnfkc()->setChecked(true);
        a.chkBnfjs()->setEnabled(true);
        a.Ywjshi();
        f.fraPlfs()->show();
        a.cmbZjmgkd()->setCurrentIndex(0);
        objectSelection().clearClassChoice();
        break;
    case Kind::Blank:
        Bjb();
        f.fraKcm()->setEnabled(true);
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
