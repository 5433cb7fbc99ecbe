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
#include "setup/ConditionsClasses.h"
#include "setup/ConditionsDefaults.h"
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
#include "windows/gui/RunLater.h"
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

    mSchool->fillPage1();
    fillLaterPages();
    tbsOptions->setCurrentIndex(0);
    Pages->setCurrentIndex(0);
    st.mCurrentPage = 1;
    mLevel.layOutAtCurrentLevel();
}

void FrmQxsz::setVisible(bool visible)
{
    if (visible && mLoadFailed) {
        windows::runLater(
            this, QStringLiteral("全校条件模块"), [this] { platform::Forms::unloadWidget(this); });
        return;
    }
    QWidget::setVisible(visible);
}

void FrmQxsz::openingSteps()
{
    resize(platform::twipsToPixels(14070), platform::twipsToPixels(10410));
    setWindowTitle(caption(gInterfaceLevel != 0));
    if (gOperationMode != QStringLiteral("升级")) {
        // An open scheduling window's state (a swap with its first lesson chosen, a placing state) is its
        // own again when the user goes back to it.
        if (const auto& keep = setup::conditionsWindowLinks().keepSchedulingWindowState)
            keep();
        gOperationMode = QStringLiteral("全校设置");
    }
    // The scheduling window's close reads the conditions file again unless this window holds changes not
    // yet saved.
    setup::conditionsWindowLinks().unsavedChanges = [] {
        const FrmQxsz* w = platform::Forms::find<FrmQxsz>();
        return w && w->hasUnsavedChanges();
    };
    Text1->setText(gVersionText + QStringLiteral("版全校排课条件模块，共7页"));
    mSchool->showTermStart();

    // Teacher pickers: pages ① and ⑦ start with the none item.
    mTeachers->fillTeacherPicker();
    mSchool->fillTeacherPicker();
    mBlocks->fillTeacherPicker();
    mUnified->fillTeacherPicker();
    mSchool->selectFirstTeacher();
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
    mSchool->applyNewConditionsDefaults();
    gCourseRuleTypeCount = 8;
    mCourses->Qxsz2mrsz();
    mRules->applyNewConditionsDefaults();
    mRooms->applyNewConditionsDefaults();
    mTeachers->applyNewConditionsDefaults();
    mBlocks->applyNewConditionsDefaults();
    mUnified->applyNewConditionsDefaults();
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
