// The scheduling window beside the windows opened while it stays open: a swap begun in it goes on after
// the conditions window was opened, saved and closed in between (the window keeps its state word); its
// close keeps the conditions window's unsaved changes and leaves the calendar of the whole week.
#include "QxszPageAccess.h"
#include "WindowLinks.h"

#include "SchoolFiles.h"
#include "adjust/KbCells.h"
#include "adjust/KbLoad.h"
#include "adjust/gui/FrmKb.h"
#include "adjust/gui/FrmKb_band.h"
#include "adjust/gui/FrmKb_grids.h"
#include "core/CellCoding.h"
#include "core/ClassDataReader.h"
#include "core/ClassDataWriter.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "exams/gui/JkbWindowTest.h"
#include "output/state/PrintWindowLink.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/FrmBjsz.h"
#include "setup/gui/FrmQxsz.h"
#include "setup/gui/FrmQxszSchool.h"
#include "shell/FileCommit.h"
#include "shell/gui/FrmPkb.h"
#include "shell/gui/FrmXjdkwj.h"
#include "shell/gui/StartHooks.h"
#include "support/ShellWindowTest.h"
#include "windows/ClassDataWindow.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>

using namespace Module1;
using platform::Forms;

namespace {

struct StateWordCell {
    int day = 0, period = 0;
};

class SchedulingStateWordTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        app::installWindowLinks();
        adjust::kbSession() = {};
        setup::conditionsWindowState() = {};
    }
    void TearDown() override
    {
        unloadAllWindows();
        windows::mainMenuWindows() = {};
        FrmBjsz::commitHooks() = {};
        output::printWindowLink() = {};
        shell::fileDialogHooks() = {};
        shell::setSchoolDataResetHook({});
        adjust::kbSession() = {};
        setup::conditionsWindowState() = {};
        setup::conditionsWindowLinks() = {};
        windows::classDataWindowLinks() = {};
        windows::resetProgramEndRequest();
        ShellWindowTest::TearDown();
    }

    // A copy of the demonstration school opened in the main window, as the file dialog leaves it.
    FrmPkb& openDemoSchool()
    {
        const QString dir = path(QStringLiteral("school"));
        QDir().mkpath(dir);
        for (const QString& s : { QStringLiteral(".dat"), QStringLiteral("_Rm.txt"),
                 QStringLiteral("_Qxsz.txt"), QStringLiteral("_Bjsz.txt"), QStringLiteral("_Kb.txt") }) {
            const QString target = dir + QStringLiteral("/demo") + s;
            EXPECT_TRUE(QFile::copy(QStringLiteral(KELVORA_DEMO_DIR "/demo") + s, target));
            QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        schoolgen::SetFilePaths(dir + QStringLiteral("/demo"));
        gScreenWidth = 21600;
        gScreenHeight = 12600;
        gSchoolFullName = QStringLiteral("青石市城东实验学校");
        gSchoolShortName = QStringLiteral("城东实验学校");
        gInterfaceLevel = 1;
        gShowAllWizardTips = 0;
        gWizardTipFlags = QString(30, QLatin1Char('0'));
        gUsagePasswordState = 2;
        FrmPkb& main = Forms::show<FrmPkb>();
        main.Ancdyx(gFileFolder, gFileBaseName);
        main.refreshEntries();
        return main;
    }
    // A click of the user on the class grid's cell of (day, period).
    static void clickCell(FrmKb& w, StateWordCell c)
    {
        const adjust::CellAddress a = adjust::CellOf(c.day, c.period);
        platform::TimetableGrid* g = w.grids().grid(0);
        g->setRow(a.row);
        g->setCol(a.col);
        emit g->clicked(a.row, a.col);
    }
    bool ordinaryLesson(StateWordCell c) const
    {
        int course = 0, teacher = 0, room = 0;
        QString kind;
        DecodeClassCell(grade, cls, c.day, c.period, course, teacher, room, kind);
        const QString cell = gClassTimetable(1, c.day, c.period, grade, cls);
        return teacher > 0 && teacher <= gTeacherCount
            && FindUnifiedLessonAt(grade, cls, c.day, c.period) == 0 && cell.mid(9, 1) != u"1"
            && cell.mid(9, 1) != u"3";
    }
    // The first click of a swap on a lesson that some ordinary lesson of the week can change places with
    // (green text); that lesson and the cell.
    std::pair<StateWordCell, StateWordCell> beginSwap(FrmKb& w)
    {
        std::vector<StateWordCell> week;
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p)
                week.push_back({ d, p });
        for (const StateWordCell a : week) {
            if (!ordinaryLesson(a))
                continue;
            clickCell(w, a);
            for (const StateWordCell b : week) {
                const adjust::CellAddress at = adjust::CellOf(b.day, b.period);
                if (ordinaryLesson(b) && (b.day != a.day || b.period != a.period)
                    && w.grids().grid(0)->cellForeColor(at.row, at.col) == 0x00FF00)
                    return { a, b };
            }
            clickCell(w, a); // withdrawn
        }
        ADD_FAILURE() << "no lesson of the class has a cell to go to";
        return {};
    }

    int grade = 0, cls = 0;
};

} // namespace

TEST_F(SchedulingStateWordTest, ASwapBegunGoesOnAfterTheConditionsWindowWasOpenedSavedAndClosed)
{
    FrmPkb& main = openDemoSchool();
    main.MnuPk->trigger();
    finishDeletions();
    FrmKb* kb = Forms::find<FrmKb>();
    ASSERT_NE(kb, nullptr);
    QListWidget* classes = kb->classBox().lstBj();
    ASSERT_GT(classes->count(), 0);
    grade = classes->item(0)->text().left(2).toInt();
    cls = classes->item(0)->text().mid(2, 2).toInt();
    kb->boxes().selectOnly(schedule::ListBox::LstBj, 0);
    kb->LstBj_Click();
    kb->MnuTk_Click();
    ASSERT_EQ(gOperationMode, QStringLiteral("调课"));
    const auto [a, b] = beginSwap(*kb);
    ASSERT_GT(a.day, 0);
    ASSERT_EQ(kb->session().mSwapDay1, a.day);
    const QString lessonA = gClassTimetable(1, a.day, a.period, grade, cls).left(9);
    const QString lessonB = gClassTimetable(1, b.day, b.period, grade, cls).left(9);

    // The conditions window takes the word for itself; a change of a class's students is saved.
    main.MnuQxsz->trigger();
    finishDeletions();
    FrmQxsz* conditions = Forms::find<FrmQxsz>();
    ASSERT_NE(conditions, nullptr);
    EXPECT_EQ(gOperationMode, QStringLiteral("全校设置"));
    setup::QxszSchoolControls& page = setuptest::QxszPageAccess::controls(conditions->school());
    const int students = page.MSFGBjmbzr->textMatrix(1, 4).toInt();
    page.MSFGBjmbzr->setTextMatrix(1, 4, NumberText(students + 1));
    setup::conditionsWindowState().mClassesUnconfirmed = 1;
    dialogs->prompts.clear();
    page.ToolbarBjmbzr->actions()[2]->trigger();
    conditions->MnuBc_Click(true);
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        finishDeletions();
    }
    // The swap under way is no viewing state to build anew: the window stays as it is and says so.
    EXPECT_EQ(Forms::find<FrmKb>(), kb);
    EXPECT_TRUE(dialogs->saw(
        QStringLiteral("请先完成当前的操作，然后关闭“排课调课”窗体（按“关闭”按钮），再打开该窗体。")));
    EXPECT_EQ(kb->session().mSwapDay1, a.day);

    conditions->close();
    finishDeletions();
    ASSERT_FALSE(Forms::isLoaded<FrmQxsz>());
    ASSERT_EQ(Forms::find<FrmKb>(), kb);

    // The user goes back to the scheduling window: its swap state is its own again, and the second click
    // completes the swap.
    kb->activateWindow();
    QApplication::setActiveWindow(kb);
    QCoreApplication::processEvents();
    EXPECT_EQ(gOperationMode, QStringLiteral("调课"));
    clickCell(*kb, b);
    EXPECT_EQ(gClassTimetable(1, a.day, a.period, grade, cls).left(9), lessonB);
    EXPECT_EQ(gClassTimetable(1, b.day, b.period, grade, cls).left(9), lessonA);
    EXPECT_EQ(kb->session().mSwapDay1, 0);
    EXPECT_EQ(gOperationMode, QStringLiteral("调课"));
    EXPECT_FALSE(windows::programEndRequested());
}

// The invigilation window opened from the main menu while the scheduling window stands takes the word
// for itself: the scheduling window's swap begun goes on when the user goes back to it. The scheduling
// window closed while the invigilation window's word stands leaves that word and keeps no timetables for
// it (it reads the class data and conditions, which the close reads again); it arranges an exam after.
TEST_F(SchedulingStateWordTest, TheInvigilationWindowBesideTheSchedulingWindowKeepsEachWindowsWord)
{
    FrmPkb& main = openDemoSchool();
    const auto teacherWeek = [] {
        QStringList cells;
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p)
                for (int t = 1; t <= gTeacherCount; ++t)
                    cells << gTeacherTimetable(1, d, p, t);
        return cells;
    };
    // What a close in the viewing state leaves of the teacher timetables: the blocks of the conditions.
    main.MnuPk->trigger();
    finishDeletions();
    ASSERT_TRUE(Forms::isLoaded<FrmKb>());
    Forms::find<FrmKb>()->MnuGb_Click();
    finishDeletions();
    const QStringList closedWeek = teacherWeek();

    main.MnuPk->trigger();
    finishDeletions();
    FrmKb* kb = Forms::find<FrmKb>();
    ASSERT_NE(kb, nullptr);
    QListWidget* classes = kb->classBox().lstBj();
    ASSERT_GT(classes->count(), 0);
    grade = classes->item(0)->text().left(2).toInt();
    cls = classes->item(0)->text().mid(2, 2).toInt();
    kb->boxes().selectOnly(schedule::ListBox::LstBj, 0);
    kb->LstBj_Click();
    kb->MnuTk_Click();
    ASSERT_EQ(gOperationMode, QStringLiteral("调课"));
    const auto [a, b] = beginSwap(*kb);
    ASSERT_GT(a.day, 0);
    const QString lessonA = gClassTimetable(1, a.day, a.period, grade, cls).left(9);
    const QString lessonB = gClassTimetable(1, b.day, b.period, grade, cls).left(9);

    // To the main window, and its 监考表 entry.
    main.activateWindow();
    QApplication::setActiveWindow(&main);
    QCoreApplication::processEvents();
    main.MnuJkb->trigger();
    finishDeletions();
    FrmJkb* jkb = Forms::find<FrmJkb>();
    ASSERT_NE(jkb, nullptr);
    EXPECT_EQ(gOperationMode, QStringLiteral("监考表"));

    // Back to the scheduling window: the second click completes the swap.
    kb->activateWindow();
    QApplication::setActiveWindow(kb);
    QCoreApplication::processEvents();
    EXPECT_EQ(gOperationMode, QStringLiteral("调课"));
    clickCell(*kb, b);
    EXPECT_EQ(gClassTimetable(1, a.day, a.period, grade, cls).left(9), lessonB);
    EXPECT_EQ(gClassTimetable(1, b.day, b.period, grade, cls).left(9), lessonA);
    EXPECT_EQ(kb->session().mSwapDay1, 0);

    // The invigilation window takes the word again (its entry once more brings it to the front), and the
    // scheduling window is closed without being gone back to.
    jkb->activateWindow();
    QApplication::setActiveWindow(jkb);
    QCoreApplication::processEvents();
    main.MnuJkb->trigger();
    finishDeletions();
    ASSERT_EQ(Forms::find<FrmJkb>(), jkb);
    ASSERT_EQ(gOperationMode, QStringLiteral("监考表"));
    kb->MnuGb_Click();
    finishDeletions();
    ASSERT_FALSE(Forms::isLoaded<FrmKb>());
    EXPECT_EQ(gOperationMode, QStringLiteral("监考表"));
    EXPECT_TRUE(teacherWeek() == closedWeek) << "the teacher timetables go with the window";
    EXPECT_EQ(gClassesWithDataCount, gTotalClassCount);

    // One sequence of an exam, a room a class, arranged with one click.
    jkb->tbsOptions->setCurrentIndex(2);
    jkb->TxtZcs->setText(QStringLiteral("1"));
    jkb->CmdQdkszcc->click();
    jkb->TxtQshm->setText(QStringLiteral("240001"));
    examstest::JkbPageAccess::controls(jkb->lists()).LstMbkcs->setCurrentRow(0);
    ASSERT_EQ(jkb->st.mRoomsPerClass, 1);
    ASSERT_TRUE(jkb->CmdZdbp->isEnabled());
    dialogs->prompts.clear();
    dialogs->answerYes();
    jkb->CmdZdbp->click();
    EXPECT_TRUE(dialogs->allAnswersUsed());
    EXPECT_EQ(jkb->LblYpcc->text(), QStringLiteral("18")) << dialogs->texts().join('\n').toStdString();
    EXPECT_FALSE(windows::programEndRequested());
}

// The close reads the conditions file again (the window's own changes to what the conditions hold go), but
// not over the changes the open conditions window holds and has not saved.
TEST_F(SchedulingStateWordTest, TheCloseKeepsTheConditionsWindowsUnsavedChanges)
{
    FrmPkb& main = openDemoSchool();
    for (const bool unsaved : { false, true }) {
        SCOPED_TRACE(unsaved ? "unsaved changes" : "no unsaved changes");
        main.MnuPk->trigger();
        finishDeletions();
        FrmKb* kb = Forms::find<FrmKb>();
        ASSERT_NE(kb, nullptr);
        main.MnuQxsz->trigger();
        finishDeletions();
        FrmQxsz* conditions = Forms::find<FrmQxsz>();
        ASSERT_NE(conditions, nullptr);
        const int g = gFirstGrade;
        const int before = gClassStudentCount(g, 1);
        // A change the conditions window has taken into memory.
        gClassStudentCount(g, 1) = before + 7;
        if (unsaved)
            conditions->markEdited();
        EXPECT_EQ(conditions->hasUnsavedChanges(), unsaved);
        kb->MnuGb_Click();
        finishDeletions();
        ASSERT_FALSE(Forms::isLoaded<FrmKb>());
        EXPECT_EQ(gClassStudentCount(g, 1), unsaved ? before + 7 : before);
        EXPECT_EQ(conditions->hasUnsavedChanges(), unsaved);
        gClassStudentCount(g, 1) = before;
        conditions->discardUnsavedChanges();
        conditions->close();
        finishDeletions();
        ASSERT_FALSE(Forms::isLoaded<FrmQxsz>());
    }
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

// The scheduling window reads the class-data file at its opening and close, but not over what the open
// class-data window holds and its file does not: the order a user chose for a class stays, in memory, on
// the window's buttons and, once the class-data window closes, in the file. Data the window does not hold
// (another class's order set in memory) go back to the file's whenever the window holds nothing unsaved.
TEST_F(SchedulingStateWordTest, TheSchedulingWindowKeepsTheClassDataWindowsUnsavedChanges)
{
    struct Case {
        const char* name;
        bool permission; // the saving permission
        bool savedFirst; // 保存 clicked after the choice
        bool heldUnsaved;
    };
    const Case cases[] = {
        { "an order chosen, not saved yet", true, false, true },
        { "an order chosen without the saving permission", false, false, true },
        { "an order chosen and saved", true, true, false },
    };
    FrmPkb& main = openDemoSchool();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gUsagePasswordState = c.permission ? 2 : 0;
        main.MnuBjsz->trigger();
        finishDeletions();
        FrmBjsz* data = Forms::find<FrmBjsz>();
        ASSERT_NE(data, nullptr);
        data->MSFGBj->setRow(1);
        emit data->MSFGBj->clicked(1, 0);
        // The first row is the first grade's first class.
        const int g = gFirstGrade, k = 1;
        const int fileOrder = gClassScheduleOrder(g, k);
        ASSERT_TRUE(data->OptPksx[size_t(fileOrder - 1)]->isChecked());
        const int chosen = fileOrder == 1 ? 2 : 1;
        data->OptPksx[size_t(chosen - 1)]->click();
        ASSERT_EQ(gClassScheduleOrder(g, k), chosen);
        if (c.savedFirst)
            data->MnuBc_Click();
        EXPECT_EQ(windows::classDataWindowHoldsUnsavedChanges(), c.heldUnsaved);
        // A value no window holds: the file's comes back with every read.
        const int otherOrder = gClassScheduleOrder(g, k + 1);
        gClassScheduleOrder(g, k + 1) = otherOrder == 1 ? 2 : 1;

        main.MnuPk->trigger();
        finishDeletions();
        FrmKb* kb = Forms::find<FrmKb>();
        ASSERT_NE(kb, nullptr);
        EXPECT_EQ(gClassScheduleOrder(g, k), chosen) << "at the opening";
        kb->MnuGb_Click();
        finishDeletions();
        ASSERT_FALSE(Forms::isLoaded<FrmKb>());
        EXPECT_EQ(gClassScheduleOrder(g, k), chosen) << "at the close";
        EXPECT_EQ(gClassScheduleOrder(g, k + 1) == otherOrder, !c.heldUnsaved);
        gClassScheduleOrder(g, k + 1) = otherOrder;
        EXPECT_TRUE(data->OptPksx[size_t(chosen - 1)]->isChecked());
        EXPECT_EQ(windows::classDataWindowHoldsUnsavedChanges(), c.heldUnsaved);

        data->close();
        finishDeletions();
        ASSERT_FALSE(Forms::isLoaded<FrmBjsz>());
        EXPECT_FALSE(windows::classDataWindowHoldsUnsavedChanges());
        LoadClassData();
        EXPECT_EQ(gClassScheduleOrder(g, k), c.permission ? chosen : fileOrder) << "in the file";
        // The next case starts from the file as the demonstration school has it.
        if (gClassScheduleOrder(g, k) != fileOrder) {
            gClassScheduleOrder(g, k) = fileOrder;
            ASSERT_TRUE(SaveClassDataFile());
        }
    }
}

// The "正课" view narrows the calendar to the regular lessons; a close that reads no conditions again
// ("取消", the file dialog's cancel) leaves the whole week, and the next opening takes the whole week.
TEST_F(SchedulingStateWordTest, AClosedRegularLessonsViewLeavesTheWholeWeek)
{
    FrmPkb& main = openDemoSchool();
    main.MnuPk->trigger();
    finishDeletions();
    FrmKb* kb = Forms::find<FrmKb>();
    ASSERT_NE(kb, nullptr);
    const int lastWeekday = gLastWeekday, days = gDaysPerWeek, periods = gPeriodsPerDay;
    // The regular lessons end a day before the week, as they do in a school with make-up lessons on its
    // last day.
    gRegularLastWeekday = lastWeekday - 1;
    kb->layers().lstQzzk()->setCurrentRow(1);
    kb->LstQzzk_Click();
    ASSERT_EQ(gLastWeekday, lastWeekday - 1);

    gOperationMode = QStringLiteral("取消");
    kb->MnuGb_Click();
    finishDeletions();
    ASSERT_FALSE(Forms::isLoaded<FrmKb>());
    EXPECT_EQ(gLastWeekday, lastWeekday);
    EXPECT_EQ(gDaysPerWeek, days);
    EXPECT_EQ(gPeriodsPerDay, periods);

    main.MnuPk->trigger();
    finishDeletions();
    kb = Forms::find<FrmKb>();
    ASSERT_NE(kb, nullptr);
    EXPECT_EQ(kb->session().mWholeWeekLastWeekday, lastWeekday);
    EXPECT_EQ(kb->session().mWholeWeekPeriods, periods);
    EXPECT_EQ(gPeriodsPerDay, periods);
}
