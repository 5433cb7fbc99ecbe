// The scheduling window's load event, the layout of its grids, the class box and the class view.
#include "adjust/gui/FrmKb.h"
#include "adjust/gui/KbPixels.h"

#include "adjust/KbCells.h"
#include "adjust/KbHints.h"
#include "adjust/KbLoad.h"
#include "adjust/KbLoadRules.h"
#include "adjust/gui/FrmRl.h"
#include "core/ClassDataReader.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/TimetableFile.h"
#include "core/WizardTips.h"
#include "platform/Errors.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/ChecksSupport.h"
#include "schedule/ClassFinished.h"
#include "schedule/CourseOrder.h"
#include "schedule/WeekRange.h"
#include "windows/ClassDataWindow.h"
#include "windows/OptionsString.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolBar>

using namespace Module1;
using kbgui::px;

namespace {

void hideDrops(QMenu* menu, std::initializer_list<int> entries, bool visible = false)
{
    if (!menu)
        return;
    const QList<QAction*> actions = menu->actions();
    for (int n : entries)
        if (n >= 1 && n <= actions.size())
            actions[n - 1]->setVisible(visible);
}

// The class-code question of a grade with more than nine classes.
const QString kThreeDigitQuestion
    = QStringLiteral("　　现在“排课调课”模块的教师课表每格内显示２位（前１位表示第几个年级，后１位表示年级内"
                     "第几个班，例：32表示第3"
                     "个年级的第2个班），因为有的年级的班级数大于９，所以，建议改为显示３位（前１位表示年级，"
                     "后２位表示班级，例：312"
                     "表示3年级12班），这样能更直观地表示教师任课的班级，但由于教师课表占用了较大的屏幕面积，"
                     "所以班级课表可能需要用"
                     "较小的或较少的字。如果改后在“排课调课”模块不能全部显示某班级的全部教师课表，就在“系统设"
                     "置”模块第3页把“排课调课"
                     "模块的教师课表每格内显示”改回“２位”。\r\n"
                     "　　把“排课调课”模块的教师课表每格内显示２位改为显示３位吗？");

} // namespace

void FrmKb::setCaption()
{
    setWindowTitle(QStringLiteral("Kelvora") + gVersionText
        + (gInterfaceLevel != 0 ? QStringLiteral("版 排课调课模块 高级界面 ")
                                : QStringLiteral("版 排课调课模块 初级界面 "))
        + platform::TrimRight(gSchoolShortName) + QStringLiteral(" 文件名：") + gTimetablePath);
}

namespace {

// The steps of Form_Load, in its order: the room commands shown or hidden by whether the school has rooms;
// the window sized and placed; the make-up lesson commands; the teacher box; the class data and the
// timetable read with the whole day's periods (the program ends after a class-number exchange); the hint
// page or the first class shown.

void showRoomCommands(FrmKb& w)
{
    if (gRoomCount < 1) {
        w.commands().setButtonVisible(13, false);
        hideDrops(w.commands().Toolbar1ButtonMenu(26), { 5, 6, 7 });
        hideDrops(w.commands().Toolbar1ButtonMenu(27), { 9, 10, 11, 12 });
        for (const char* name : { "MnuRpsb", "MnuCshi", "MnuDshi", "MnuDstsyk", "MnuDstswk", "MnuSdjshikb",
                 "MnuJsjshikb", "MnuJshizb" })
            w.commands().setEntryVisible(QString::fromLatin1(name), false);
        hideDrops(w.commands().Toolbar1ButtonMenu(23), { 5 });
        hideDrops(w.commands().Toolbar1ButtonMenu(24), { 5 });
        w.boxes().showRoomBox(false);
    } else {
        w.boxes().showRoomBox(true);
        for (const char* name :
            { "MnuCshi", "MnuDshi", "MnuDstsyk", "MnuDstswk", "MnuScbjkbjshi", "MnuQcqxkbjshi" })
            w.commands().setEntryVisible(QString::fromLatin1(name), true);
        hideDrops(w.commands().Toolbar1ButtonMenu(26), { 5, 6, 7 }, true);
        hideDrops(w.commands().Toolbar1ButtonMenu(21), { 5 }, true);
        hideDrops(w.commands().Toolbar1ButtonMenu(22), { 4 }, true);
    }
}

adjust::WindowPlace placeOnScreen(FrmKb& w)
{
    if (gScreenWidth <= 0 || gScreenHeight <= 0) {
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        gScreenWidth = int(platform::pixelsToTwips(avail.width()));
        gScreenHeight = int(platform::pixelsToTwips(avail.height()));
    }
    const adjust::WindowPlace place = adjust::PlaceWindow(gScreenWidth, gScreenHeight, 9600);
    w.setGeometry(px(place.left), px(place.top), px(place.width), px(place.height));
    return place;
}

void showMakeUpCommands(FrmKb& w)
{
    const bool makeUp = gMakeUpSeparate >= 1;
    w.boxes().setCourseFrameTitle(
        makeUp ? QStringLiteral("课程全周(补课)节数") : QStringLiteral("课程及每周节数"));
    const QString deleteText = makeUp ? QStringLiteral("删除被选班级课表、正课课表、补课课表")
                                      : QStringLiteral("删除被选班级课表");
    const QString clearText
        = makeUp ? QStringLiteral("清除全校课表、正课课表、补课课表") : QStringLiteral("清除全校课表");
    w.commands().Toolbar1ButtonMenu(21)->actions()[0]->setText(deleteText);
    w.commands().menuEntry(QStringLiteral("MnuScbjkb"))->setText(deleteText);
    w.commands().Toolbar1ButtonMenu(22)->actions()[0]->setText(clearText);
    w.commands().menuEntry(QStringLiteral("MnuQcqxkb"))->setText(clearText);
    hideDrops(w.commands().Toolbar1ButtonMenu(23), { 6, 7 }, makeUp);
    hideDrops(w.commands().Toolbar1ButtonMenu(24), { 6, 7 }, makeUp);
    for (const char* name : { "MnuSdbbzk", "MnuSdbbbk", "MnuJsbbzk", "MnuJsbbbk" })
        w.commands().setEntryVisible(QString::fromLatin1(name), makeUp);
}

void readTimetablesForWindow(FrmKb& w)
{
    schedule::SchedulingSession& s = w.session();
    const int periods = gPeriodsPerDay;
    gPeriodsPerDay = s.mWholeWeekPeriods;
    // Read already on the way in, or the open class-data window holds changes the file does not.
    if (!TakeClassDataReadForWindow() && !windows::classDataWindowHoldsUnsavedChanges())
        LoadClassData();
    adjust::Jszdkch(s);
    if (QFileInfo::exists(gTimetablePath)) {
        LoadTimetableFile(gTimetablePath);
    } else {
        // No timetable on disk (a new school): its days and periods are the school's own, with nothing
        // written in fewer of them to widen, whatever an earlier school or a change of the conditions left.
        gTimetableFileDays = s.mWholeWeekDays > 0 ? s.mWholeWeekDays : gDaysPerWeek;
        gTimetableFilePeriods = gPeriodsPerDay;
    }
    const adjust::ExchangeOutcome exchange = adjust::ExchangeClassNumbers(s);
    gPeriodsPerDay = periods;
    if (exchange == adjust::ExchangeOutcome::Done)
        throw platform::ProgramEndRequested();
}

void showFirstView(FrmKb& w)
{
    // The opening shows a class as a click in the class box does: the next-batch question is asked once.
    w.session().mTeacherGridsPaged = 0;
    if (w.grids().hasHintPage()) {
        w.boxes().clearClassSelection();
        // The page covers the grid area below the band.
        if (QLayout* l = w.layout())
            l->activate();
        w.grids().showHintPage();
    } else {
        w.grids().hideHintPage();
        w.grids().Qbkbxs();
        w.teacherBox().clearQuickFind();
        bool shown = false;
        if (gScheduledClassCount < gTotalClassCount) {
            w.classBox().chooseScheduled(false);
            w.classBox().Xgypwp();
            shown = w.boxes().selectFirstCompleteClass();
        }
        if (!shown) {
            w.classBox().chooseScheduled(true);
            w.classBox().Xzsb();
        }
        w.startClassSelection();
        w.MnuCb_Click();
        w.Anzj();
        w.commands().enableScheduling(shown && w.boxes().layerBoxIndex() == 0);
    }
}

} // namespace

void FrmKb::Form_Load()
{
    schedule::SchedulingSession& s = m_session;
    installConsistencyChecks();
    // The user opening the window starts afresh; the window's own reloads keep what this opening set up.
    if (s.mOwnReload == 0) {
        s.mConsistencyAsked = 0;
        s.mBlockedPeriodEdits.clear();
        // The whole week is the conditions' as they stand now: the days or the periods may have changed
        // since an earlier opening in this run (the closing put the calendar back to the conditions).
        s.mWholeWeekLastWeekday = s.mWholeWeekDays = s.mWholeWeekPeriods = 0;
    }
    // The conflicts of an earlier run belong to that run: the timetables are read and entered anew.
    schedule::ForgetConflicts(s);
    s.mConflictRecords.clear();
    s.mSwapContext = 0;
    // 1-2: whole week and tables.
    adjust::TakeWholeWeek(s);
    adjust::DimensionLoadTables(s);
    // 3: the layout of the interface level.
    if (gInterfaceLevel != 0)
        commands().Gjjm();
    else
        commands().Cjjm();
    // 4: rooms.
    showRoomCommands(*this);
    placeBand();
    // 5: no unified lessons.
    if (gUnifiedLessonCount == 0) {
        commands().setButtonVisible(28, false);
        commands().setEntryVisible(QStringLiteral("MnuCt"), false);
        commands().setEntryVisible(QStringLiteral("Mnu45"), false);
    }
    // 7: size and place on the screen.
    const adjust::WindowPlace place = placeOnScreen(*this);
    placeBand();
    // 8: caption; 9: a day without morning periods.
    setCaption();
    adjust::CountFirstPartAsMorning();
    // 10: make-up lessons.
    showMakeUpCommands(*this);
    // 11: early self-study.
    if (gEarlyStudyFirstPeriod == 1) {
        hideDrops(commands().Toolbar1ButtonMenu(23), { 8 }, true);
        hideDrops(commands().Toolbar1ButtonMenu(24), { 8 }, true);
        commands().setEntryVisible(QStringLiteral("MnuSdbbzxx"), true);
        commands().setEntryVisible(QStringLiteral("MnuJsbbzxx"), true);
    }
    // 12: layer and range.
    const bool regularIsWhole = gRegularLastWeekday == gDaysPerWeek && gRegularLastPeriod == gPeriodsPerDay;
    layers().startOnLongTermWholeWeek(!regularIsWhole);
    gTimetableLayer = 1;
    s.mWeekView = 1;
    // 13: the swap state's hint.
    s.mSwapStateHint = QStringLiteral("　　在“期限”框选择“长期”或“临时”，")
        + (regularIsWhole ? QString() : QStringLiteral("“全周”或“正课”，"))
        + QStringLiteral("然后在班级课表上选择需调的课。\r\n"
                         "　　可按“退调”按钮或在班级框单击某班级，退出调课状态，或者选择未排班级进行排课。");
    // 14-16: changed lists, rule codes, mode.
    adjust::PrepareLoadState();
    // 17: teacher box.
    boxes().fillTeacherBox();
    // 18: unified lessons present.
    if (gUnifiedLessonCount > 0) {
        commands().setCommandOn(QStringLiteral("MnuCt"), true);
    }
    // 19: class code digits in teacher cells.
    if (gMaxClassesPerGrade > 9 && gClassCodeDigits == 2) {
        if (AskYesNo(kThreeDigitQuestion)) {
            gClassCodeDigits = 3;
            SaveOptionsString();
        }
    } else if (gMaxClassesPerGrade <= 9 && gClassCodeDigits == 3) {
        gClassCodeDigits = 2;
        SaveOptionsString();
    }
    // 20: grids.
    grids().sizeGrids();
    // 21-23: reading, with the whole day's periods.
    readTimetablesForWindow(*this);
    // 24: saving allowed.
    if (gUsagePasswordState == 2) {
        commands().setEntryOn(commands().menu(QStringLiteral("MnuQc"))->menuAction(), true);
        commands().setButtonOn(22, true);
    }
    // 25-30: the teacher and room timetables, the rule marks on the grids on screen, the scoped blocks, the
    // unified lessons, hints 1-4, the indexes.
    adjust::EnterTimetables(m_store, [this] { markTeacherRuleBlocks(); });
    adjust::PutBackBlockedPeriods(s);
    // 31: scheduled classes.
    if (adjust::CountScheduledClasses(s)) {
        classBox().chooseScheduled(true);
        commands().Jprpjz();
    }
    // 32: research blocks kept by main course.
    adjust::KeepResearchBlocksByMainCourse(s);
    // 33: boxes and hint.
    if (gOperationMode != u"人室" && gOperationMode != u"人师") {
        classBox().Xsbj();
        boxes().Xsts(QStringLiteral("　　在班级框选择班级，在课程框显示该班课程。"));
        boxes().Xsywpbjs();
        teacherBox().clearTeacherSelection();
    }
    // 34: grids hidden.
    grids().Qbkbyc();
    // 35: checks of the timetables read.
    if (gScheduledClassCount > 0 && gClassSwapMode == 0)
        runLoadChecks();
    s.mReloadAfterDeletion = 0;
    // 36: teachers still to be removed.
    if (gDeletedTeacherCode > 0)
        for (int i = 1; i <= kButtons; ++i)
            commands().setButtonOn(i, false); // every face, with the commands the buttons run
    // 37: many periods with make-up lessons.
    gLoadWarnings += adjust::ManyPeriodsHint();
    // 38-39: head teachers' lessons, watched courses.
    adjust::PlaceHeadTeacherEdgeLessons(m_store);
    adjust::SetCourseWatchMarks();
    // 40: the hint page.
    grids().setHintPage(adjust::HintPage());
    // 41: narrow screen.
    if (place.width < 16155 && !gNarrowScreenHint.isEmpty())
        ShowInfo(gNarrowScreenHint);
    // 42: final view.
    showFirstView(*this);
    gSchedulingWindowHidden = 0;
}

// ---- The class box
// ---------------------------------------------------------------------------------------------

void KbBoxesBand::showClassCounts()
{
    mClassControls.OptYp->setText(QStringLiteral("已排") + NumberBlankPadded(2, gScheduledClassCount));
    mClassControls.OptWp->setText(
        QStringLiteral("未排") + NumberBlankPadded(2, gTotalClassCount - gScheduledClassCount));
}

void KbBoxesBand::Xsywpbjs()
{
    showClassCounts();
    // An empty box turns to the other kind of classes (its click handler runs and fills the box).
    if (mClassControls.LstBj->count() == 0) {
        if (mClassControls.OptWp->isChecked())
            mClassControls.OptYp->setChecked(true);
        else
            mClassControls.OptWp->setChecked(true);
    }
}

void FrmKb::showClassTeachers(int g, int c)
{
    // The class's teachers selected in the teacher box, numbered and drawn into the small grids.
    // By code: the box may list the teachers by name or only those a quick find found.
    teacherBox().selectTeachersWhere([g, c](int code) {
        for (int r = 1; r <= gClassCourseCount(g, c) && code >= 1; ++r)
            if (gClassCourseData(r, 2, g, c) == code)
                return true;
        return false;
    });
    for (int t = m_session.mTeacherGrid.lbound(); t <= m_session.mTeacherGrid.ubound(); ++t)
        m_session.mTeacherGrid[t] = 0;
    grids().Qdjsbh(g, c);
    grids().Xsqbrb(g, c);
}

// ---- Box events
// ------------------------------------------------------------------------------------------------

void FrmKb::LstCqls_Click()
{
    if (gOperationMode == u"打开")
        gOperationMode = QStringLiteral("查班");
    gTimetableLayer = boxes().layerBoxIndex() == 1 ? 2 : 1;
    const bool swapState = gOperationMode == u"调课";
    // A lesson clicked for a swap that is not made yet is dropped with the layer change.
    const bool halfSwap = swapState && m_session.mSwapDay1 != 0 && gCurrentGridIndex == 0;
    if (gTimetableLayer == 2) {
        commands().Lsjz(gOperationMode == u"查班" && boxes().HJsh() > 0);
        // The class box waits for the calendar: its confirmation or closing makes it usable again.
        const bool forcedChange = gOperationMode == u"强行改课";
        if (gOperationMode == u"查班" || forcedChange)
            boxes().enableClassBox(false);
        if (halfSwap) {
            grids().Hfbbxs(m_session.mCurrentGrade, m_session.mCurrentClass);
            boxes().clearHint();
            m_session.mSwapDay1 = m_session.mSwapPeriod1 = 0;
        }
        platform::Forms::show<FrmRl>();
        // The grids stay hidden until the calendar's confirmation shows them for the range chosen.
        // The forced change goes on there: its hint says how, and the calendar's confirmation shows the
        // class.
        boxes().Xsts(forcedChange ? KbForcedCommands::temporaryHint(false)
                                  : QStringLiteral("　　查看临时课表的方法：在日历上选择开始日期和结束日期，"
                                                   "按“确定”按钮，再在班级框选择班级，"
                                                   "则显示在被选日期范围内的临时课表。")
                    + (swapState ? QStringLiteral("再在班级课表上选择需调课。") : QString()));
        grids().Qbkbyc();
        return;
    }
    commands().Cqyx();
    if (gOperationMode == u"查班") {
        boxes().enableClassBox(true);
        int g = 0, c = 0;
        if (classBox().scheduledChosen()) {
            boxes().Xsts(QStringLiteral("　　班级课表中绿字为统一课，深红字为锁定课。教师课表左上角的课程简称"
                                        "若为红底色则表示同级同科的"
                                        "各班进度不一致，建议调整。"));
        } else if (classBox().selectedClass(g, c)) {
            boxes().Xsts(QStringLiteral("　　本班课表未排。可逐班自动排课（机排，推荐）或人排班级课表（人班）"
                                        "，也可从该班开始“快排”，"
                                        "高级界面还可人排教师课表（人师）")
                + (gRoomCount > 0 ? QStringLiteral("或人排教室课表（人室）") : QString())
                + QStringLiteral("。"));
        } else {
            boxes().Xsts(QStringLiteral("　　请在班级框选择某班级。"));
        }
        if (classBox().selectedClass(g, c)) {
            MnuCb_Click();
            Anzj();
        }
    } else if (halfSwap) {
        grids().Hfbbxs(m_session.mCurrentGrade, m_session.mCurrentClass);
        m_session.mSwapDay1 = m_session.mSwapPeriod1 = 0;
    }
    grids().setClassGridCurrentCell(0, 0);
    grids().Xsk00(0, adjust::colour::White, 0, QStringLiteral("长"));
}

void FrmKb::LstQzzk_Click()
{
    schedule::SchedulingSession& s = m_session;
    s.mWeekView = layers().regularLessonsChosen() ? 2 : 1;
    if (s.mWeekView == 1)
        schedule::WidenToWholeWeek(s);
    else
        schedule::NarrowToRegularLessons();
}

void FrmKb::classFinished(int Nj, int Bj)
{
    commands().showRunProgress(gScheduledClassCount, gTotalClassCount);
    // Inside a continuous "快排" run that goes on with another class, the class box keeps its items (the run
    // passes over the classes it has finished) and the timetables are checked once the run ends (the
    // school's own checks when the last class is done): runScheduler catches both up.
    const bool runGoesOn = m_session.mQuickScheduling == 1 && gScheduledClassCount < gTotalClassCount;
    commands().leftToRunEnd.classBox = commands().leftToRunEnd.classBox || runGoesOn;
    commands().leftToRunEnd.check = commands().leftToRunEnd.check || runGoesOn;
    // The class box from the flags, the class grid with its marks, the captions of the options.
    if (!runGoesOn) {
        classBox().Xgypwp();
        commands().leftToRunEnd.classBox = false;
    }
    grids().grid(0)->setVisible(true);
    grids().grid(0)->setBackColor(adjust::colour::LightGrey);
    grids().Jcljklsk(Nj, Bj, 0);
    grids().Jcbjkbtttkjs(Nj, Bj, 0);
    const bool swapState = gOperationMode == u"调课";
    if (!swapState)
        boxes().Xsywpbjs();
    // The commands a finished class offers again.
    for (int i : { 22, 29 })
        commands().setButtonOn(i, true);
    commands().setButtonOn(21, false);
    commands().setButtonOn(26, !swapState);
    for (const char* name : { "MnuBc", "MnuBcbfkb", "MnuHybfkb", "MnuDrkb", "MnuHbkb", "MnuSb", "MnuXb",
             "MnuTk", "MnuJc", "MnuGzl", "MnuQc", "MnuCl" })
        commands().setCommandOn(QString::fromLatin1(name), true);
    if (!swapState)
        commands().setCommandOn(QStringLiteral("MnuCz"), true);
    for (const char* name : { "MnuSc", "MnuCb", "MnuDb" })
        commands().setCommandOn(QString::fromLatin1(name), false);
    // The class timetables against the teacher timetables and the class data.
    if (!runGoesOn) {
        runClassCheck();
        commands().leftToRunEnd.check = false;
    }
    const bool quick = m_session.mQuickScheduling == 1;
    if (gOperationMode != u"人班" && !swapState && !quick) {
        commands().setStateLabels(QStringLiteral("等待"), QStringLiteral("等待用户操作"));
        boxes().clearClassSelection();
    }
    if (gScheduledClassCount == gTotalClassCount && !(gScheduledClassCount == 1 && !quick)) {
        // Every class done: this class chosen among the scheduled ones, its view when 快排 ran.
        classBox().chooseScheduled(true);
        classBox().Xgypwp();
        classBox().selectOnlyClass(Nj, Bj);
        commands().Jprpjz();
        if (quick) {
            MnuCb_Click();
            grids().Xsyc();
        }
        // With the tip on the whole school's timetable, the selected class may be deleted again.
        if (WizardTipOn(12) && boxes().listSelectedCount(schedule::ListBox::LstBj) > 0)
            commands().setButtonOn(21, true);
    }
    // Placing by class goes on with the next unscheduled class that has its class data.
    if (gOperationMode == u"人班" && boxes().listCount(schedule::ListBox::LstBj) >= 1
        && classBox().unscheduledChosen() && !boxes().listItem(schedule::ListBox::LstBj, 0).endsWith(u"未")) {
        boxes().selectOnly(schedule::ListBox::LstBj, 0);
        for (int g = 0; g <= m_session.mGridCount - 1 && g < kGrids; ++g)
            grids().Qyzbxs(g);
        guided().Rpbbyb();
    }
}

void FrmKb::CmdTC_Click()
{
    m_substitution->CmdTC_Click();
}
