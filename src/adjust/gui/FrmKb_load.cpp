// The scheduling window's load event, the layout of its grids, the class box and the class view.
#include "adjust/gui/FrmKb.h"

#include "adjust/KbCells.h"
#include "adjust/KbLoad.h"
#include "core/ClassDataReader.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/TimetableFile.h"
#include "platform/Errors.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/ChecksSupport.h"
#include "schedule/ClassFinished.h"
#include "schedule/CourseOrder.h"
#include "shell/OptionsString.h"
#include "shell/gui/WindowSupport.h"

#include <QAction>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolBar>

using namespace Module1;

namespace {

int px(double twips)
{
    return platform::twipsToPixels(twips);
}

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
const QString kThreeDigitQuestion = QStringLiteral(
    "　　现在“排课调课”模块的教师课表每格内显示２位（前１位表示第几个年级，后１位表示年级内第几个班，例：32表示第3"
    "个年级的第2个班），因为有的年级的班级数大于９，所以，建议改为显示３位（前１位表示年级，后２位表示班级，例：312"
    "表示3年级12班），这样能更直观地表示教师任课的班级，但由于教师课表占用了较大的屏幕面积，所以班级课表可能需要用"
    "较小的或较少的字。如果改后在“排课调课”模块不能全部显示某班级的全部教师课表，就在“系统设置”模块第3页把“排课调课"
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

void FrmKb::Form_Load()
{
    schedule::SchedulingSession& s = m_session;
    // 1-2: whole week and tables.
    adjust::TakeWholeWeek(s);
    adjust::DimensionLoadTables(s);
    // 3: the layout of the interface level.
    if (gInterfaceLevel != 0)
        Gjjm();
    else
        Cjjm();
    // 4: rooms.
    if (gRoomCount < 1) {
        mButtons[13]->setVisible(false);
        hideDrops(mButtonMenus[26], { 5, 6, 7 });
        hideDrops(mButtonMenus[27], { 9, 10, 11, 12 });
        for (const char* name : { "MnuRpsb", "MnuCshi", "MnuDshi", "MnuDstsyk", "MnuDstswk", "MnuSdjshikb",
                 "MnuJsjshikb" })
            menuEntry(QString::fromLatin1(name))->setVisible(false);
        menu(QStringLiteral("MnuJshizb"))->menuAction()->setVisible(false);
        hideDrops(mButtonMenus[23], { 5 });
        hideDrops(mButtonMenus[24], { 5 });
        FraJshi->hide();
    } else {
        const QSignalBlocker quiet(LstJshi);
        LstJshi->clear();
        for (int r = 1; r <= gRoomCount; ++r)
            LstJshi->addItem(platform::Code(r, 3) + platform::TrimRight(gRoomNames[r]));
        LstJshi->setCurrentRow(0);
        FraJshi->show();
        for (const char* name : { "MnuCshi", "MnuDshi", "MnuDstsyk", "MnuDstswk", "MnuScbjkbjshi", "MnuQcqxkbjshi" })
            menuEntry(QString::fromLatin1(name))->setVisible(true);
        hideDrops(mButtonMenus[26], { 5, 6, 7 }, true);
        hideDrops(mButtonMenus[21], { 5 }, true);
        hideDrops(mButtonMenus[22], { 4 }, true);
    }
    placeBand();
    // 5: no unified lessons.
    if (gUnifiedLessonCount == 0) {
        mButtons[28]->setVisible(false);
        menuEntry(QStringLiteral("MnuCt"))->setVisible(false);
        menuEntry(QStringLiteral("Mnu45"))->setVisible(false);
    }
    // 7: size and place on the screen.
    if (gScreenWidth <= 0 || gScreenHeight <= 0) {
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        gScreenWidth = int(platform::pixelsToTwips(avail.width()));
        gScreenHeight = int(platform::pixelsToTwips(avail.height()));
    }
    const adjust::WindowPlace place = adjust::PlaceWindow(gScreenWidth, gScreenHeight, 9600);
    setGeometry(px(place.left), px(place.top), px(place.width), px(place.height));
    // 8: caption; 9: a day without morning periods.
    setCaption();
    adjust::CountFirstPartAsMorning();
    // 10: make-up lessons.
    const bool makeUp = gMakeUpSeparate >= 1;
    FraKc->setTitle(makeUp ? QStringLiteral("课程全周(补课)节数") : QStringLiteral("课程及每周节数"));
    const QString deleteText = makeUp ? QStringLiteral("删除被选班级课表、正课课表、补课课表") : QStringLiteral("删除被选班级课表");
    const QString clearText = makeUp ? QStringLiteral("清除全校课表、正课课表、补课课表") : QStringLiteral("清除全校课表");
    mButtonMenus[21]->actions()[0]->setText(deleteText);
    menuEntry(QStringLiteral("MnuScbjkb"))->setText(deleteText);
    mButtonMenus[22]->actions()[0]->setText(clearText);
    menuEntry(QStringLiteral("MnuQcqxkb"))->setText(clearText);
    hideDrops(mButtonMenus[23], { 6, 7 }, makeUp);
    hideDrops(mButtonMenus[24], { 6, 7 }, makeUp);
    for (const char* name : { "MnuSdbbzk", "MnuSdbbbk", "MnuJsbbzk", "MnuJsbbbk" })
        menuEntry(QString::fromLatin1(name))->setVisible(makeUp);
    // 11: early self-study.
    if (gEarlyStudyFirstPeriod == 1) {
        hideDrops(mButtonMenus[23], { 8 }, true);
        hideDrops(mButtonMenus[24], { 8 }, true);
        menuEntry(QStringLiteral("MnuSdbbzxx"))->setVisible(true);
        menuEntry(QStringLiteral("MnuJsbbzxx"))->setVisible(true);
    }
    // 12: layer and range.
    LstCqls->setCurrentRow(0);
    LstQzzk->setCurrentRow(0);
    gTimetableLayer = 1;
    s.mWeekView = 1;
    const bool regularIsWhole = gRegularLastWeekday == gDaysPerWeek && gRegularLastPeriod == gPeriodsPerDay;
    LstQzzk->setVisible(!regularIsWhole);
    // 13: the swap state's hint.
    s.mSwapStateHint = QStringLiteral("　　在“期限”框选择“长期”或“临时”，")
        + (regularIsWhole ? QString() : QStringLiteral("“全周”或“正课”，"))
        + QStringLiteral("然后在班级课表上选择需调的课。\r\n"
                         "　　可按“退调”按钮或在班级框单击某班级，退出调课状态，或者选择未排班级进行排课。");
    // 14-16: changed lists, rule codes, mode.
    adjust::PrepareLoadState();
    // 17: teacher box.
    {
        const QSignalBlocker quiet(LstJs);
        LstJs->clear();
        for (int t = 1; t <= gTeacherCount; ++t)
            LstJs->addItem(platform::Code(t, 3) + platform::TrimRight(gTeacherNames(0, t)));
        // Columns as wide as the longest item.
        const QFontMetrics fm(LstJs->font());
        int widest = 0;
        for (int i = 0; i < LstJs->count(); ++i)
            widest = std::max(widest, fm.horizontalAdvance(LstJs->item(i)->text()));
        LstJs->setGridSize(QSize(widest + fm.horizontalAdvance(QStringLiteral("　")), fm.height() + 2));
    }
    // 18: unified lessons present.
    if (gUnifiedLessonCount > 0) {
        setButtonOn(28, true);
        setEntryOn(menuEntry(QStringLiteral("MnuCt")), true);
    }
    // 19: class code digits in teacher cells.
    if (gMaxClassesPerGrade > 9 && gClassCodeDigits == 2) {
        AskYesNo(kThreeDigitQuestion);
        if (gLastAnswer == u"y") {
            gClassCodeDigits = 3;
            SaveOptionsString();
        }
    } else if (gMaxClassesPerGrade <= 9 && gClassCodeDigits == 3) {
        gClassCodeDigits = 2;
        SaveOptionsString();
    }
    // 20: grids.
    sizeGrids();
    // 21-23: reading, with the whole day's periods.
    const int periods = gPeriodsPerDay;
    gPeriodsPerDay = s.mWholeWeekPeriods;
    LoadClassData();
    if (QFileInfo::exists(gTimetablePath))
        LoadTimetableFile(gTimetablePath);
    const adjust::ExchangeOutcome exchange = adjust::ExchangeClassNumbers(s);
    gPeriodsPerDay = periods;
    if (exchange == adjust::ExchangeOutcome::Done)
        throw platform::ProgramEndRequested();
    // 24: saving allowed.
    if (gUsagePasswordState == 2) {
        setEntryOn(menu(QStringLiteral("MnuQc"))->menuAction(), true);
        setButtonOn(22, true);
    }
    // 25, 27, 28, 30: the teacher and room timetables, the scoped blocks, the unified lessons, the indexes.
    adjust::EnterTimetables(m_store);
    // 31: scheduled classes.
    if (adjust::CountScheduledClasses()) {
        OptYp->setChecked(true);
        Jprpjz();
    }
    // 32: research blocks kept by main course.
    adjust::KeepResearchBlocksByMainCourse(s);
    // 33: boxes and hint.
    if (gOperationMode != u"人室" && gOperationMode != u"人师") {
        Xsbj();
        Xsts(QStringLiteral("　　在班级框选择班级，在课程框显示该课程。"));
        Xsywpbjs();
        LstJs->clearSelection();
    }
    // 34: grids hidden.
    Qbkbyc();
    // 35: checks of the timetables read.
    if (gScheduledClassCount > 0 && gClassSwapMode == 0)
        runLoadChecks();
    // 36: teachers still to be removed.
    if (gDeletedTeacherCode > 0)
        for (int i = 1; i <= kButtons; ++i)
            setButtonOn(i, false);
    // 38-39: head teachers' lessons, watched courses.
    adjust::PlaceHeadTeacherEdgeLessons(m_store);
    adjust::SetCourseWatchMarks();
    // 40: the hint page (none yet).
    LblPqts->setText(QString());
    // 41: narrow screen.
    if (place.width < 16155 && !gNarrowScreenHint.isEmpty())
        ShowInfo(gNarrowScreenHint);
    // 42: final view.
    if (!LblPqts->text().isEmpty()) {
        LstBj->clearSelection();
        LblPqts->setGeometry(mGridArea->rect());
        LblPqts->show();
        LblPqts->raise();
    } else {
        LblPqts->hide();
        Qbkbxs();
        TxtJskz->clear();
        bool shown = false;
        if (gScheduledClassCount < gTotalClassCount) {
            OptWp->setChecked(true);
            Xgypwp();
            for (int i = 0; i < LstBj->count() && !shown; ++i)
                if (!LstBj->item(i)->text().endsWith(u"未")) {
                    selectOnly(schedule::ListBox::LstBj, i);
                    shown = true;
                }
        }
        if (!shown) {
            OptYp->setChecked(true);
            Xzsb();
        }
        MnuCb_Click();
        Anzj();
        enableScheduling(shown && layerBoxIndex() == 0);
    }
    gSchedulingWindowHidden = 0;
}

// ---- Grid sizes and the layout ----------------------------------------------------------------------------

void FrmKb::sizeGrids()
{
    const adjust::GridSizing g = adjust::SizeGrids(platform::pixelsToTwips(width()), platform::pixelsToTwips(height()));
    m_session.mGridCount = std::max(1, g.gridCount);
    for (int i = 0; i < kGrids; ++i) {
        platform::TimetableGrid* grid = MSFG[size_t(i)];
        grid->setRows(g.rows);
        grid->setCols(g.cols);
        grid->setFixedRows(1);
        grid->setFixedCols(1);
        grid->setFont(shell::windowFont(QStringLiteral("宋体"),
            i == 0 ? double(gClassTimetableFontSize) : double(gTeacherTimetableFontSize)));
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d) {
            const adjust::CellAddress a = adjust::CellOf(d, 0);
            const QString day = gDayLabels(1, d).isEmpty() ? gDayLabels(0, d) : gDayLabels(1, d);
            grid->setTextMatrix(a.row, a.col, day);
        }
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            const adjust::CellAddress a = adjust::CellOf(gFirstWeekday - 1, p);
            grid->setTextMatrix(a.row, a.col, PeriodHeading(p));
        }
        if (i > 0) {
            grid->resize(px(g.width), px(g.height));
            lbl[size_t(i)]->resize(px(g.width), px(240));
        }
    }
    Pdbbz();
    for (int i = 0; i < m_session.mGridCount; ++i)
        Bthbjs(i);
    Xsk00(0, adjust::colour::White, 0, gTimetableLayer == 2 ? QStringLiteral("临") : QStringLiteral("长"));
}

void FrmKb::Pdbbz()
{
    // The class grid takes the top left of the grid area; the teacher and room grids follow in rows
    // to its right and below it.
    const int n = gClassTimetableCourseChars;
    m_session.mClassGridStyle
        = (gTeacherTimetableFontSize < gClassTimetableFontSize ? QStringLiteral("Dz") : QStringLiteral("Xz"))
        + QString::number(n);
    const int titleHeight = px(240);
    lbl[0]->move(0, 0);
    MSFG[0]->move(0, titleHeight);
    const QSize classSize = MSFG[0]->contentSize();
    MSFG[0]->resize(classSize);
    lbl[0]->resize(std::max(classSize.width(), px(2400)), titleHeight);
    const int areaWidth = std::max(mGridArea->width(), width());
    const int gap = px(40);
    const int classBottom = classSize.height() + titleHeight;
    int x = classSize.width() + px(60), y = 0;
    for (int i = 1; i < m_session.mGridCount; ++i) {
        const QSize s = MSFG[size_t(i)]->size();
        if (x + s.width() > areaWidth) {
            y += s.height() + titleHeight + gap;
            x = y < classBottom ? classSize.width() + px(60) : 0;
        }
        lbl[size_t(i)]->move(x, y);
        MSFG[size_t(i)]->move(x, y + titleHeight);
        x += s.width() + gap;
    }
}

// ---- The class box ---------------------------------------------------------------------------------------------

void FrmKb::Xgypwp()
{
    const int position = std::max(0, LstBj->currentRow());
    const bool scheduled = OptYp->isChecked();
    const QSignalBlocker quiet(LstBj);
    LstBj->clear();
    for (const int g : schedule::checks::gradesWithClasses())
        for (int c = 1; c <= schedule::checks::classesOf(g); ++c) {
            const bool done = gClassScheduled.inBounds({ g, c }) && gClassScheduled(g, c) == 1;
            if (done != scheduled)
                continue;
            const bool incomplete = gClassDataFinished.inBounds({ g, c }) && gClassDataFinished(g, c) == 0;
            LstBj->addItem(platform::Code(g, 2) + platform::Code(c, 2) + platform::TrimRight(gClassNames(g, c))
                + (incomplete ? QStringLiteral("未") : QString()));
        }
    if (position < LstBj->count() && !LstBj->item(position)->text().endsWith(u"未"))
        selectOnly(schedule::ListBox::LstBj, position);
}

void FrmKb::Xsywpbjs()
{
    OptYp->setText(QStringLiteral("已排") + QString::number(gScheduledClassCount));
    OptWp->setText(QStringLiteral("未排") + QString::number(std::max(0, gTotalClassCount - gScheduledClassCount)));
}

void FrmKb::Xsbj()
{
    Xgypwp();
    int g = 0, c = 0;
    if (!selectedClass(g, c)) {
        const QSignalBlocker quiet(LstKc);
        LstKc->clear();
        return;
    }
    if (gClassScheduled(g, c) == 1)
        schedule::showCourseBox(*this, schedule::Cbxskc(g, c));
    else
        schedule::showCourseBox(*this, schedule::Xskc(m_session, g, c, true).items);
}

void FrmKb::Xzsb()
{
    Xgypwp();
    for (int i = 0; i < LstBj->count(); ++i)
        if (!LstBj->item(i)->text().endsWith(u"未")) {
            selectOnly(schedule::ListBox::LstBj, i);
            return;
        }
}

void FrmKb::Anzj()
{
    // The class's teachers: selected in the teacher box and drawn into the small grids in class-data order.
    int g = 0, c = 0;
    if (!selectedClass(g, c))
        return;
    const QSignalBlocker quiet(LstJs);
    LstJs->clearSelection();
    for (int i = 1; i < m_session.mGridCount; ++i)
        lbl[size_t(i)]->clear();
    QList<int> teachers;
    for (int r = 1; r <= gClassCourseCount(g, c); ++r) {
        const int t = gClassCourseData(r, 2, g, c);
        if (t >= 1 && t <= gTeacherCount && !teachers.contains(t))
            teachers << t;
    }
    for (int i = 0; i < teachers.size(); ++i) {
        if (teachers[i] <= LstJs->count())
            LstJs->item(teachers[i] - 1)->setSelected(true);
        drawTeacherGrid(i + 1, teachers[i]);
    }
    Pdbbz();
    Qbkbxs();
}

bool FrmKb::selectedClass(int& grade, int& cls) const
{
    const int i = listIndex(schedule::ListBox::LstBj);
    if (i < 0)
        return false;
    const QString item = LstBj->item(i)->text();
    grade = platform::ValInt(item.left(2));
    cls = platform::ValInt(item.mid(2, 2));
    return grade > 0 && cls > 0 && !item.endsWith(u"未");
}

void FrmKb::MnuCb_Click()
{
    if (gOperationMode == u"人师" || gOperationMode == u"人室")
        return;
    const int i = listIndex(schedule::ListBox::LstBj);
    if (i < 0) {
        ShowInfo(QStringLiteral("请在班级框中选择一个班级！"));
        return;
    }
    if (LstBj->item(i)->text().endsWith(u"未")) {
        ShowInfo(QStringLiteral("该班级的排课数据没有完成，不能查看课表！"));
        return;
    }
    int g = 0, c = 0;
    selectedClass(g, c);
    m_session.mCurrentGrade = g;
    m_session.mCurrentClass = c;
    gOperationMode = gSavedOperationMode = QStringLiteral("查班");
    setStateLabels(QStringLiteral("查班"), QStringLiteral("查看班级课表"));
    Xsbb(g, c, 0);
    Pdbbz();
    MSFG[0]->show();
    lbl[0]->show();
    setEntryOn(menuEntry(QStringLiteral("MnuCb")), true);
}

// ---- Box events ------------------------------------------------------------------------------------------------

void FrmKb::OptWp_Click()
{
    Xsbj();
}

void FrmKb::OptYp_Click()
{
    Xsbj();
}

void FrmKb::LstBj_Click()
{
    if (m_session.mQuickScheduling == 1)
        return;
    Xsbj();
    if (listIndex(schedule::ListBox::LstBj) >= 0) {
        MnuCb_Click();
        Anzj();
        const bool unscheduled = OptWp->isChecked() && gOperationMode == u"查班" && layerBoxIndex() == 0;
        enableScheduling(unscheduled);
    }
}

void FrmKb::LstCqls_Click()
{
    gTimetableLayer = LstCqls->currentRow() == 1 ? 2 : 1;
    if (gTimetableLayer == 2)
        Lsjz();
    else
        Cqyx();
    Xsk00(0, adjust::colour::White, 0, gTimetableLayer == 2 ? QStringLiteral("临") : QStringLiteral("长"));
}

void FrmKb::LstQzzk_Click()
{
    schedule::SchedulingSession& s = m_session;
    s.mWeekView = LstQzzk->currentRow() == 1 ? 2 : 1;
    if (s.mWeekView == 1 && s.mWholeWeekLastWeekday > 0) {
        gLastWeekday = s.mWholeWeekLastWeekday;
        gDaysPerWeek = s.mWholeWeekDays;
        gPeriodsPerDay = s.mWholeWeekPeriods;
    } else if (s.mWeekView == 2) {
        gLastWeekday = gRegularLastWeekday;
        gDaysPerWeek = gRegularLastWeekday - gFirstWeekday + 1;
        gPeriodsPerDay = gRegularLastPeriod;
    }
}

void FrmKb::classFinished(int, int)
{
    Xgypwp();
    Xsywpbjs();
}

void FrmKb::CmdTC_Click()
{
    schedule::saveTimetableWholeWeek(m_session);
    Form_Load();
}
