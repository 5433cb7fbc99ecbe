// The conditions window's page switch: the checks before a page is left, the save of every accepted
// switch, the set-up of the page entered and the tips and warnings that come with it.
#include "setup/gui/FrmQxsz.h"

#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/WizardTips.h"
#include "platform/VbString.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsBlocks.h"
#include "setup/ConditionsClasses.h"
#include "setup/ConditionsFrame.h"
#include "setup/ConditionsRooms.h"
#include "setup/ConditionsUnified.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/FrmQxszBlocks.h"
#include "setup/gui/FrmQxszCourses.h"
#include "setup/gui/FrmQxszRooms.h"
#include "setup/gui/FrmQxszRules.h"
#include "setup/gui/FrmQxszSchool.h"
#include "setup/gui/FrmQxszTeachers.h"
#include "setup/gui/FrmQxszUnified.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/WindowKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>

using namespace Module1;
using setup::conditionsWindowState;
using setup::selectFirst;

void FrmQxsz::markEdited()
{
    conditionsWindowState().mConditionsEdited = 1;
    mDirty = true;
}

void FrmQxsz::markUnsaved()
{
    mDirty = true;
}

void FrmQxsz::tbsOptions_Click()
{
    setup::ConditionsWindowState& st = conditionsWindowState();
    const int chosen = tbsOptions->currentIndex() + 1;
    // A refused switch leaves the page in view and marks its tab again, so that a second click on the
    // chosen tab is a new choice.
    auto refuse = [this, &st] {
        const QSignalBlocker quiet(tbsOptions);
        tbsOptions->setCurrentIndex(std::max(st.mCurrentPage, 1) - 1);
    };
    if (gClassSwapMode == 1) {
        refuse();
        return;
    }
    // Days and periods are locked again at every change of page.
    mSchool->lockDaysAndPeriods();
    if (chosen == 1)
        mSchool->showClassFrame();
    // The filter is ended first, so the full grid is back before it is confirmed.
    mCourses->endFilter();
    if (st.mCourseGridEdited == 1)
        mCourses->Qxkcqd();
    if (gTotalClassCount == 0 && chosen >= 2) {
        ShowError(QStringLiteral("“①学校和班级”的工作还没有完成，不能做后面的工作！"));
        refuse();
        return;
    }
    if (st.mClassesUnconfirmed == 1) {
        ShowError(QStringLiteral("未按班级框的“确定”按钮，班级及其班主任未保存！"));
        refuse();
        return;
    }
    if (st.mCurrentPage == 2 && chosen >= 3 && st.mLaterPagesVisited == 0 && !QFile::exists(gClassDataPath)
        && !QFile::exists(gTimetablePath) && gUnifiedLessonCount == 0 && gTeacherBlockCount == 0) {
        if (!AskYesNo(QStringLiteral("　　进行后面的操作后就不能再回过头来在本页面左边表格里插入或删除课程（"
                                     "可以添加），多余的无用课程不碍事。"
                                     "您确认不需要在本页表格里插入和删除课程吗？"))) {
            refuse();
            return;
        }
    }
    if (chosen >= 4)
        st.mLaterPagesVisited = 1;
    st.mGridRow = 1;
    MnuBc_Click(false);
    // A page switch puts the paste box out of view; the paste mode stays chosen.
    hidePasteBox();
    Pages->setCurrentIndex(chosen - 1);
    switch (chosen) {
    case 2:
        mCourses->setUpPage2();
        break;
    case 3:
        setUpPage3();
        break;
    case 4:
        mRooms->setUpPage4();
        break;
    case 5:
        mTeachers->setUpPage5();
        break;
    case 6:
        mBlocks->setUpPage6();
        break;
    case 7:
        mUnified->setUpPage7();
        break;
    default:
        break;
    }
    if (chosen >= 5
        && setup::dailyLimitTooSmall(platform::ValInt(mTeachers->dailyLimitText()), gPeriodsPerDay)) {
        const QRect g = frameGeometry();
        windows::showTip(20,
            QStringLiteral("　　第⑤页“教师特殊要求”中的“教师每天排课节数尽量不超过”的值为“")
                + mTeachers->dailyLimitText()
                + QStringLiteral("”，是不是太小了？该值太小，课表难排；该值太大，教师吃不消。请慎重选择。"),
            windows::pixelsToTwips(g.left() + g.width()), windows::pixelsToTwips(g.top()), 0, 0);
    }
    st.mCurrentPage = chosen;
}

// ---- Page ② -----------------------------------------------------------------------------------------------

// ---- Page ③ -----------------------------------------------------------------------------------------------

void FrmQxsz::setUpPage3()
{
    // Page ⑤'s texts and lists that follow the day's structure, then page ③ itself.
    mTeachers->showEarlyStudy(
        gEarlyStudyFirstPeriod == 1, gEarlyStudyFirstPeriod == 1 && gPeriodsPerDay != 1);
    if (gMorningPeriods == 0 || gAfternoonPeriods == 0)
        mTeachers->dropHalfDayLists();
    mRules->setUpPage3();
}

void FrmQxsz::ruleDefaultsApplied()
{
    mCourses->chooseRow(2);
    if (gAfternoonPeriods == 0)
        mTeachers->dropHalfDayLists();
}

// ---- Pages ⑤ to ⑦ ----------------------------------------------------------------------------------------
