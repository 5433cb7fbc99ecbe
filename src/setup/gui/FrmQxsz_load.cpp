// The conditions window's load: placing and titling the window, the teacher pickers, the new-conditions
// defaults and the reading of the conditions file, the timetable probe, and every page filled from the
// model.
#include "setup/gui/FrmQxsz.h"

#include "core/ConditionsReader.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/WizardTips.h"
#include "platform/Errors.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsDefaults.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/FrmQxszBlocks.h"
#include "setup/gui/FrmQxszCourses.h"
#include "setup/gui/FrmQxszRooms.h"
#include "setup/gui/FrmQxszRules.h"
#include "setup/gui/FrmQxszTeachers.h"
#include "setup/gui/FrmQxszUnified.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>

using namespace Module1;
using setup::conditionsWindowState;

namespace {

constexpr int kYellow = 65535;

// The item of a combo at a position, when the combo has it.
void selectPosition(QComboBox* c, int position)
{
    if (position >= 0 && position < c->count())
        c->setCurrentIndex(position);
}

} // namespace

using setup::fillNumbers;

void FrmQxsz::Form_Load()
{
    Qddr();
}

QString FrmQxsz::caption(bool advanced) const
{
    return QStringLiteral("Kelvora") + gVersionText + QStringLiteral("版 全校排课条件模块 ")
        + (advanced ? QStringLiteral("高级界面 ") : QStringLiteral("初级界面 "))
        + platform::TrimRight(gSchoolShortName) + QStringLiteral(" 文件名：") + gConditionsPath;
}

void FrmQxsz::Qddr()
{
    setup::ConditionsWindowState& st = conditionsWindowState();
    // A failure while the window is placed, the pickers filled and the defaults applied names its cause;
    // the window then does not open and the program goes on.
    try {
        openingSteps();
    } catch (const platform::RuntimeError& e) {
        gUserEventsEnabled = -1;
        mLoadFailed = true;
        ShowInfo(setup::openingFailureText(e.code));
        return;
    }

    // A timetable on disk locks the cycle's days and the periods per day.
    if (QFile(gTimetablePath).open(QIODevice::ReadOnly))
        st.mTimetableFileExists = 1;

    fillPage1();
    fillLaterPages();
    tbsOptions->setCurrentIndex(0);
    Pages->setCurrentIndex(0);
    st.mCurrentPage = 1;
    if (gInterfaceLevel != 0)
        Gjjm();
    else
        Cjjm();
}

void FrmQxsz::setVisible(bool visible)
{
    if (visible && mLoadFailed) {
        QMetaObject::invokeMethod(
            this, [this] { platform::Forms::unloadWidget(this); }, Qt::QueuedConnection);
        return;
    }
    QWidget::setVisible(visible);
}

void FrmQxsz::openingSteps()
{
    resize(platform::twipsToPixels(14070), platform::twipsToPixels(10410));
    setWindowTitle(caption(gInterfaceLevel != 0));
    if (gOperationMode != QStringLiteral("升级"))
        gOperationMode = QStringLiteral("全校设置");
    Text1->setText(gVersionText + QStringLiteral("版全校排课条件模块，共7页"));
    if (!gTermStartDate.isEmpty())
        DTPicker1->setDate(DateFromText(gTermStartDate));

    // Teacher pickers: pages ① and ⑦ start with the none item.
    mTeachers->fillTeacherPicker();
    {
        QListWidget* l = LstJs[0];
        l->clear();
        l->addItem(QStringLiteral("000无"));
        for (int t = 1; t <= gTeacherCount; ++t)
            l->addItem(setup::teacherItem(t));
    }
    mBlocks->fillTeacherPicker();
    mUnified->fillTeacherPicker();
    LstJs[0]->setCurrentRow(gTeacherCount > 0 ? 1 : 0);
    mTeachers->selectFirstTeacher();
    mBlocks->selectFirstTeacher();

    gUserEventsEnabled = 0;
    if (gUpgradeInProgress == 0 && gHeadTeacherPresence[1] == 0) {
        applyNewConditionsDefaults();
        LoadSchoolConditions();
    }
    mUnified->chooseFirstTeacher();
}

void FrmQxsz::applyNewConditionsDefaults()
{
    gGradeNamingMode = 0;
    for (int c = 1; c <= 4; ++c)
        MSFGXz->setCellBackColor(0, c, kYellow);
    const int y0 = gSchoolSystemYears[0];
    const int y1 = gSchoolSystemYears[1];
    const int y2 = gSchoolSystemYears[2];
    int code = 0;
    auto name = [&](const QString& prefix, int count) {
        for (int k = 1; k <= count && code < kMaxGradeCode; ++k)
            gGradeNames[++code] = prefix + gDayNumerals[k];
    };
    name(QStringLiteral("小"), y0);
    name(QStringLiteral("初"), y1);
    name(QStringLiteral("高"), y2);
    const int year = DTPicker1->date().year();
    for (int i = 1; i <= 5 && code < kMaxGradeCode; ++i) {
        const int yy = (year - i + 1) % 100;
        gGradeNames[++code] = gFullWidthDigits[yy / 10] + gFullWidthDigits[yy % 10];
    }
    gFirstGrade = 7;
    gLastGrade = 9;
    gGradeCount = 3;
    gClassesPerGrade.fill(0);
    gSchoolType = 4;
    gFirstWeekday = 1;
    gLastWeekday = 5;
    if (gDaysPerWeek == 0)
        gDaysPerWeek = 5;
    LblMzts->setText(NumberText(gDaysPerWeek));
    BuildWeekdayNames();
    if (gPeriodsPerDay == 0)
        gPeriodsPerDay = 8;
    gRegularLastWeekday = gDaysPerWeek;
    gRegularFirstPeriod = 1;
    gRegularLastPeriod = gPeriodsPerDay;
    gMorningPeriods = 4;
    gAfternoonPeriods = 4;
    gEveningPeriods = 0;
    gMakeUpSeparate = 0;
    const QDate start = DTPicker1->date();
    gTermStartDate = blankPaddedDate(start.year(), start.month(), start.day());
    Qbjbg();
    gCourseRuleTypeCount = 8;
    mCourses->Qxsz2mrsz();
    mRules->applyNewConditionsDefaults();
    mRooms->applyNewConditionsDefaults();
    mTeachers->applyNewConditionsDefaults();
    mBlocks->applyNewConditionsDefaults();
    mUnified->applyNewConditionsDefaults();
}

void FrmQxsz::Qdwjjs()
{
    gEveningPeriods = gPeriodsPerDay - gMorningPeriods - gAfternoonPeriods;
    LblWjjs->setText(NumberText(gEveningPeriods));
    if (gEveningPeriods > 0 && gAfternoonPeriods > 0)
        mTeachers->enableAfternoonEveningList(true);
    else if (gEveningPeriods <= 0)
        mTeachers->enableAfternoonEveningList(false);
    Ywbp();
}

void FrmQxsz::Ywbp()
{
    const bool makeUp = !setup::regularRangeCoversCycle();
    ChkYbk->setChecked(makeUp);
    gMakeUpSeparate = makeUp ? 1 : 0;
}

void FrmQxsz::Bmxs()
{
    decorationBoxes(gInterfaceLevel == 1);
}

void FrmQxsz::decorationBoxes(bool advanced)
{
    MSFGBjmbzr->setCol(2);
    bool shortNames = true;
    for (int r = 1; r <= gTotalClassCount && r < MSFGBjmbzr->rows(); ++r)
        if (MSFGBjmbzr->textMatrix(r, 2).size() > 2)
            shortNames = false;
    if (shortNames)
        ChkBmjkh->setVisible(advanced);
    MSFGBjmbzr->setRow(1);
    if (gTotalClassCount == 0)
        return;
    int firstGradeWithClasses = gFirstGrade;
    while (firstGradeWithClasses < gLastGrade && gClassesPerGrade[firstGradeWithClasses] == 0)
        ++firstGradeWithClasses;
    const QString name = gClassNames(firstGradeWithClasses, 1);
    const QString x = name.mid(2, 1);
    const QString y = name.mid(3, 1);
    auto fullWidthDigit
        = [](const QString& c) { return c.size() == 1 && c[0] >= QChar(0xFF10) && c[0] <= QChar(0xFF19); };
    const bool show = (fullWidthDigit(x) && gMaxClassesPerGrade > 9 && advanced)
        || (x == QStringLiteral("（") && fullWidthDigit(y));
    ChkBm1wg2w->setVisible(show);
    if (!show)
        return;
    gUserEventsEnabled = 0;
    ChkBm1wg2w->setChecked(
        x == QStringLiteral("０") || (x == QStringLiteral("（") && y == QStringLiteral("０")));
    gUserEventsEnabled = -1;
}

void FrmQxsz::fillPage1()
{
    setup::ConditionsWindowState& st = conditionsWindowState();
    if (gTotalClassCount != 0) {
        FraNj->setTitle(QStringLiteral("年级"));
        FraBj->show();
    } else {
        FraNj->setTitle(QStringLiteral("输入各年级的班数"));
    }
    if (!gTermStartDate.isEmpty())
        DTPicker1->setDate(DateFromText(gTermStartDate));
    if (gSchoolType == 12 || gSchoolType == 13) {
        gSchoolSystemYears[0] = 5;
        gSchoolSystemYears[1] = 4;
    }
    for (int c = 1; c <= 4; ++c)
        MSFGXz->setTextMatrix(1, c, NumberText(gSchoolSystemYears[c - 1]) + QStringLiteral("年"));
    if (gSchoolSystemYears[3] == 5)
        CmbXxlx->setItemText(9, QStringLiteral("十七年制学校"));
    gUserEventsEnabled = 0;
    CmbXxlx->setCurrentIndex(gSchoolType > 0 ? gSchoolType - 1 : 0);
    selectPosition(CmbJmms, gGradeNamingMode);
    gUserEventsEnabled = -1;

    // Grades.
    Qnjbg();
    MSFGNj->setRows(gGradeCount + 1);
    gTotalClassCount = 0;
    for (int g = gFirstGrade; g <= gLastGrade && g > 0; ++g) {
        const int row = g - gFirstGrade + 1;
        if (row >= MSFGNj->rows())
            MSFGNj->setRows(row + 1);
        MSFGNj->setTextMatrix(row, 0, NumberZeroPadded(2, g));
        MSFGNj->setTextMatrix(row, 1, gGradeNames[g]);
        MSFGNj->setTextMatrix(row, 2, NumberText(gClassesPerGrade[g]));
        gTotalClassCount += gClassesPerGrade[g];
    }
    MSFGNj->setRow(1);
    MSFGNj->setCol(1);
    if (gTotalClassCount > 0) {
        FraNj->setTitle(QStringLiteral("年级"));
        CmbXxlx->setEnabled(false);
        MSFGXz->setEnabled(false);
    } else {
        FraNj->setTitle(QStringLiteral("输入各年级的班数"));
    }

    // Classes and head teachers.
    Qbjbg();
    if (gTotalClassCount >= 1) {
        const auto buttons = ToolbarBjmbzr->actions();
        buttons[0]->setEnabled(true);
        buttons[4]->setEnabled(true);
        if (MSFGBjmbzr->rows() < gTotalClassCount + 1)
            MSFGBjmbzr->setRows(gTotalClassCount + 101);
        st.mGridRow = 0;
        gHeadTeacherPresence[0] = 0;
        for (int g = gFirstGrade; g <= gLastGrade; ++g) {
            for (int c = 1; c <= gClassesPerGrade[g]; ++c) {
                const int row = ++st.mGridRow;
                MSFGBjmbzr->setTextMatrix(row, 0, NumberZeroPadded(2, g) + NumberZeroPadded(2, c));
                MSFGBjmbzr->setTextMatrix(row, 1, gGradeNames[g]);
                const QString shown = setup::classNameShown(gClassNames(g, c), c, gMaxClassesPerGrade);
                MSFGBjmbzr->setTextMatrix(row, 2, shown);
                if (shown != gClassNames(g, c) && !platform::Trim(gClassNames(g, c).mid(2)).isEmpty()) {
                    gUserEventsEnabled = 0;
                    if (shown.contains(QStringLiteral("（")))
                        ChkBmjkh->setChecked(true);
                    if (shown.contains(QStringLiteral("班")))
                        ChkBmjbz->setChecked(true);
                    gUserEventsEnabled = -1;
                }
                const int t = gHeadTeacher(g, c);
                if (t > 0) {
                    MSFGBjmbzr->setTextMatrix(row, 3, setup::teacherItem(t));
                    gHeadTeacherPresence[0] = 1;
                }
                if (gClassStudentCount(g, c) > 0)
                    MSFGBjmbzr->setTextMatrix(row, 4, NumberText(gClassStudentCount(g, c)));
            }
        }
        ChkBm1wg2w->setVisible(gMaxClassesPerGrade > 9 && gInterfaceLevel == 1);
        ChkBmjkh->setEnabled(true);
        LblBmzdzs->setText(NumberText(gClassNameWidth - 2));
    }
    st.mClassRowCount = HBnbjs();
    MSFGBjmbzr->setRow(1);
    MSFGBjmbzr->setCol(1);

    // Days and periods.
    gUserEventsEnabled = 0;
    selectPosition(CmbXq[0], gFirstWeekday);
    // The last weekday is offered from the first one on: its position is the days after the first.
    CmbXq[1]->clear();
    CmbXq[1]->addItems(setup::lastWeekdayItems(gFirstWeekday));
    selectPosition(CmbXq[1], gLastWeekday - gFirstWeekday);
    LblMzts->setText(NumberText(gDaysPerWeek));
    BuildWeekdayNames();
    selectPosition(CmbMtjs, gPeriodsPerDay - 1);
    gBellSchedule.redimPreserve({ { 1, 2 }, { 0, gPeriodsPerDay } });
    ChkZzx->setChecked(gEarlyStudyFirstPeriod != 0);
    fillNumbers(CmbSwjs, 0, gPeriodsPerDay);
    fillNumbers(CmbXwjs, 0, gPeriodsPerDay);
    selectPosition(CmbSwjs, gMorningPeriods);
    if (gMorningPeriods == 0) {
        ChkZzx->setChecked(false);
        ChkZzx->hide();
    }
    selectPosition(CmbXwjs, gAfternoonPeriods);
    fillRegularRange();
    ChkYbk->setChecked(gMakeUpSeparate == 1);
    gUserEventsEnabled = -1;
    Qdwjjs();

    if (gTotalClassCount > 0 && gUpgradeInProgress == 0) {
        MnuDy->setEnabled(true);
        Toolbar1Button(QStringLiteral("打印"))->setEnabled(true);
        const auto buttons = ToolbarBjmbzr->actions();
        buttons[0]->setEnabled(true);
        buttons[2]->setEnabled(true);
    }
    LblQxbjs->setText(NumberText(gTotalClassCount));
    if (st.mTimetableFileExists == 1) {
        CmbXq[0]->setEnabled(false);
        CmbXq[1]->setEnabled(false);
        CmbMtjs->setEnabled(false);
    }
    CmdJhbh->setEnabled(gTotalClassCount > 1 && gClassSwapMode == 0);
    Bmxs();
}

void FrmQxsz::fillRegularRange()
{
    if (gFirstWeekday > 5) {
        LblZkxq->setText(QStringLiteral("一"));
        selectPosition(CmbZkzdxq, gRegularLastWeekday - 1);
    } else {
        LblZkxq->setText(gDayLabels(0, gFirstWeekday == 0 ? 1 : gFirstWeekday));
        CmbZkzdxq->clear();
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            CmbZkzdxq->addItem(gDayLabels(0, d));
        // An impossible range is asked again until the answer is a day of the cycle; cancel takes the
        // cycle's last day.
        bool asking = gRegularLastWeekday < gFirstWeekday;
        while (asking) {
            const QString answer = InputBox(QStringLiteral("　　正课最大星期（")
                + gDayLabels(2, std::max(gRegularLastWeekday, 0)) + QStringLiteral("）不能小于最小的星期（")
                + gDayLabels(2, gFirstWeekday)
                + QStringLiteral("）！软件无法继续运行！请输入正确的正课最大星期（")
                + NumberText(gFirstWeekday) + QStringLiteral("～") + NumberText(gLastWeekday)
                + QStringLiteral("）。"));
            if (answer.isEmpty()) {
                gRegularLastWeekday = gLastWeekday;
                break;
            }
            gRegularLastWeekday = platform::ValInt(answer);
            asking = gRegularLastWeekday < gFirstWeekday || gRegularLastWeekday > gLastWeekday;
        }
        selectPosition(CmbZkzdxq, gRegularLastWeekday - gFirstWeekday);
    }
    LblZkzxjc->setText(QStringLiteral("1"));
    fillNumbers(CmbZkzdjc, 1, gPeriodsPerDay);
    selectPosition(CmbZkzdjc, gRegularLastPeriod - 1);
}

void FrmQxsz::fillLaterPages()
{
    // Page ②: the course table with the avoided periods.
    gCourseRuleTypeCount = 8;
    mCourses->fillCourseGrid(gCourseCount + 100);

    // Page ③: the eight rule lists.
    mRules->fillFromModel();

    // Page ④: special rooms.
    mRooms->fillFromModel();

    // Page ⑤: teacher requirements.
    mTeachers->fillFromModel();

    // Page ⑥: do-not-schedule entries.
    mBlocks->fillFromModel();

    // Page ⑦: unified lessons.
    mUnified->fillFromModel();

    // Toolbar and menus.
    if (gOperationMode != QStringLiteral("升级") && gTotalClassCount > 0) {
        Toolbar1Button(QStringLiteral("保存"))->setEnabled(true);
        Toolbar1Button(QStringLiteral("打印"))->setEnabled(true);
        MnuBc->setEnabled(true);
        MnuDy->setEnabled(true);
    }
    if (gDeletedTeacherCode > 0) {
        for (QAction* a : Toolbar1->actions())
            if (!a->data().toString().isEmpty())
                a->setEnabled(a->data().toString() == QStringLiteral("下步"));
    }
}
