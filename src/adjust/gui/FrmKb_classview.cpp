// The scheduling window's class view ("查班"): one class with its teachers' grids and its courses, and the
// commands that act on one class enabled.
#include "adjust/gui/FrmKb.h"

#include "adjust/KbCells.h"
#include "adjust/KbTeacherCells.h"
#include "check/CheckingWindowLink.h"
#include "check/FloatingWindowLink.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "output/state/PrintWindowLink.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/ClassCodeLegend.h"
#include "schedule/ClassFinished.h"
#include "schedule/CourseOrder.h"
#include "schedule/ParkingPlaces.h"
#include "schedule/RecordReplay.h"
#include "schedule/SwapEngine.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <algorithm>
#include <initializer_list>

using namespace Module1;

namespace {

const QString kUnscheduledHint
    = QStringLiteral("　　本班课表未排。可逐班自动排课（机排，推荐）或人排班级课表（人班），也可从该班开始“快"
                     "排”，高级界面还可人排教师课表（人师）");

} // namespace

void FrmKb::startClassSelection()
{
    for (int t = m_session.mTeacherGrid.lbound(); t <= m_session.mTeacherGrid.ubound(); ++t)
        m_session.mTeacherGrid[t] = 0;
}

void FrmKb::MnuCb_Click()
{
    if (gOperationMode == u"人室" || gOperationMode == u"人师")
        return;
    classBox().showOptions(true);
    boxes().showTermFrame(true);
    if (boxes().listCount(schedule::ListBox::LstBj) == 0) {
        if (classBox().scheduledChosen())
            classBox().chooseScheduled(false);
        else
            classBox().chooseScheduled(true);
    }
    grids().Qbkbyc();
    if (const QString current = boxes().currentItemText(schedule::ListBox::LstBj); current.endsWith(u"未")) {
        ShowInfo(QStringLiteral("　　") + current.chopped(1)
            + QStringLiteral("没有完全输入排课数据，不能排课！请按“上步”按钮，进入“班级排课数据”模块，编辑完"
                             "成该班级的排课数据。"));
        return;
    }
    if (boxes().listSelectedCount(schedule::ListBox::LstBj) == 0) {
        grids().Qbkbxs();
        ShowInfo(QStringLiteral("请在班级框中选择一个班级！"));
        return;
    }
    gOperationMode = gSavedOperationMode = QStringLiteral("查班");
    commands().setStateLabels(QStringLiteral("查班"), QStringLiteral("查看班级课表"));
    teacherBox().showTeacherBoxTip(true);
    // The temporary layer follows the records of temporary changes and substitutions.
    schedule::ApplyTemporaryChangeRecords(m_store);
    schedule::ApplySubstitutionRecords(m_store);
    Ckbb();
    if (boxes().layerBoxIndex() <= 0)
        grids().Xsk00(0, adjust::colour::White, 0, QStringLiteral("长"));
    else
        grids().Xsk00(0, adjust::colour::White, 0, QStringLiteral("临"));
    boxes().Xsts(classBox().scheduledChosen()
            ? schedule::ClassCodeLegend()
            : kUnscheduledHint + (gRoomCount >= 1 ? QStringLiteral("或人排教室课表（人室）") : QString())
                + QStringLiteral("。"));
    int g = boxes().HNj(), c = boxes().HBj();
    if (g > 0 && c > 0) {
        boxes().Cbxskc(g, c);
        boxes().pointCourseBoxAtFirst();
    }
    boxes().setCourseFrameTitle(KbBoxesBand::courseFrameCaption());
    grids().Qbrbbtdsbb();
    commands().setCommandOn(QStringLiteral("MnuQxtk"), true);
    commands().Dkyx();
    grids().Qbkbxs();
    commands().setCommandOn(QStringLiteral("MnuCb"), true);
    if (courseBox().courseChosen())
        for (const int teacher : boxes().selectedTeachers())
            for (int h = 1; h <= m_session.mGridCount - 1 && h < kGrids; ++h)
                if (grids().gridCode(h) == teacher)
                    platform::setStyleSheetIfChanged(
                        grids().title(size_t(h)), QStringLiteral("background:#ff80ff;"));
}

void FrmKb::Ckbb()
{
    const int g = boxes().HNj(), c = boxes().HBj();
    if (g <= 0 || c <= 0)
        return;
    m_session.mCurrentGrade = g;
    m_session.mCurrentClass = c;
    grids().Xsbb(g, c, 0);
    grids().Qdjsbh(g, c);
    grids().Xsqbrb(g, c);
    // Layout tip 09: how to enlarge the class grid or turn it upright.
    const bool small = m_session.mClassGridStyle.startsWith(u"Xz");
    if (gOperationMode != u"查班" || platform::pixelsToTwips(grids().grid(0)->width()) > gScreenWidth
        || !(small || gTimetableOrientation == 1))
        return;
    QString tip;
    if (small)
        tip = QStringLiteral("　　如果希望班级课表用大字显示，或者星期节次没有全部显示，就按“关闭”按钮，回到"
                             "主菜单（有教学楼照片的），"
                             "按“设置”按钮，选择第③页“排课调课”，按“恢复默认值”按钮，再按“确定”按钮。\r\n");
    if (gTimetableOrientation == 1)
        tip += QStringLiteral("　　如果希望班级课表竖排，就按“关闭”按钮，回到主菜单（有教学楼照片的），按“设"
                              "置”按钮，在“课表横竖”框选择"
                              "“课表竖排”，再按“确定”按钮。");
    boxes().showTip(9, tip, gScreenWidth - 5310, int(platform::pixelsToTwips(y())), 4530, 2890);
}

void FrmKb::Cbqh()
{
    grids().grid(0)->setEnabled(true);
    MnuCb_Click();
    const auto commandsOn = [this](std::initializer_list<const char*> names, bool on) {
        for (const char* name : names)
            commands().setCommandOn(QString::fromLatin1(name), on);
    };
    commands().setButtonOn(21, true);
    commandsOn({ "MnuRpbb", "MnuQxgk", "MnuSc" }, true);
    if (courseBox().courseChosen())
        commandsOn({ "MnuScbjkbkc" }, true);
    if (teacherBox().selectedTeacherCount() > 0)
        commandsOn({ "MnuScbjkbjs" }, true);
    if (teacherBox().selectedRoomCount() > 0)
        commandsOn({ "MnuScbjkbjshi" }, true);
    commandsOn({ "MnuSd", "MnuSdbbbxk", "MnuSdbjkb", "MnuJs", "MnuJsbbbxk", "MnuJsbjkb" }, true);
    // "需排" before the closing "节数" while the unscheduled classes are listed.
    courseBox().markLessonsToPlaceInTitle(classBox().unscheduledChosen());
    if (boxes().currentItemText(schedule::ListBox::LstBj).endsWith(u"未"))
        return;
    if (boxes().HNj() == 0 || boxes().HBj() == 0)
        return;
    int g = 0, c = 0;
    grids().gridClass(0, g, c);
    if (m_session.mSchedulingPhase != 1 && g > 0 && c > 0) {
        if (gOperationMode != u"调课" && gOperationMode != u"查班" && !classBox().scheduledChosen())
            boxes().Xskc(g, c);
        else
            boxes().Cbxskc(g, c);
    }
    gUserEventsEnabled = false;
    boxes().pointCourseBoxAtFirst();
    gUserEventsEnabled = true;
    commandsOn({ "MnuRprb", "MnuDs", "MnuDrtsyk", "MnuDrtswk", "MnuCs", "MnuDaike" },
        teacherBox().selectedTeacherCount() > 0);
    commandsOn(
        { "MnuCshi", "MnuRpsb", "MnuDshi", "MnuDstsyk", "MnuDstswk" }, teacherBox().selectedRoomCount() > 0);
    commands().setButtonOn(26, true);
    commandsOn({ "MnuLxpk", "MnuZbpk", "MnuRpbb", "MnuBj", "MnuCk", "MnuCb", "MnuDb" }, true);
    layers().enableLayers(gRegularLastWeekday != gDaysPerWeek || gRegularLastPeriod != gPeriodsPerDay);
}

// ---- One teacher, one room, checking: views in other windows ----------------------------------------------

void FrmKb::connectSingleViewEntries()
{
    // The floating timetable window shows one teacher or room; without it the entries stay disabled.
    if (check::floatingWindow().show) {
        commands().setCommand(QStringLiteral("MnuCs"), [this] { teacherBox().MnuCs_Click(); });
        commands().setCommand(QStringLiteral("MnuCshi"), [this] { teacherBox().MnuCshi_Click(); });
    }
    // "检查课表..." opens the checking window when it is part of the program; the unified-lesson table waits
    // for the print window in the same way.
    if (check::checkingWindow().open)
        commands().setCommand(QStringLiteral("MnuJc"), [this] { MnuJc_Click(); });
    // "下步（打印导出表格）..." (and the toolbar's "下步") once the print-and-export window is part of it.
    if (output::printWindowLink().open)
        commands().setCommand(QStringLiteral("MnuXb"), [this] { MnuXb_Click(); });
}

void FrmKb::MnuJc_Click()
{
    commands().Cxdkjz();
    // The views go back to the long-term layer (the layer list's click does that) before checking.
    boxes().chooseLongTermLayer();
    openCheckingWindow();
}

void FrmKb::MnuXb_Click()
{
    MnuBc_Click();
    schedule::SwapEngine engine(m_store);
    if (schedule::ParkingPlaces(engine).anyLessonParked()) {
        ShowInfo(QStringLiteral("关闭前一定要把所有“暂时存放”位置里的课程调回班级课表中！"));
        return;
    }
    if (gClassSwapMode == 1) {
        ShowInfo(QStringLiteral("请改按“关闭”按钮。"));
        return;
    }
    commands().Cxdkjz();
    gOperationMode = QStringLiteral("查班");
    if (gTotalClassCount > 0 && gScheduledClassCount == gTotalClassCount) {
        // A finished school is checked and backed up before it is printed, as after its last class.
        installConsistencyChecks();
        schedule::checkFinishedSchool(m_session, m_store.view());
        // A check that deleted class timetables is closing the window: nothing is printed.
        if (gScheduledClassCount != gTotalClassCount)
            return;
    }
    // The print-and-export window opens on the class timetables and gives this word back when it closes;
    // the scheduling window stays loaded behind it.
    output::openPrintWindowForTimetables();
}

void FrmKb::openCheckingWindow()
{
    // The checking window saves the state word and sets "检查" as it opens, and gives the word back when
    // it closes; one already open is brought to the front with its words as they are.
    if (const auto& open = check::checkingWindow().open)
        open();
}
