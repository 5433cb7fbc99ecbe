// The conditions window and the scheduling window on one school, driven with the links app/main.cpp
// installs: the class-number exchange from the conditions window through the class data to the scheduling
// window and the end of the program, an exchange state left without a pair, and the scheduling window
// following conditions saved while it is open (a head teacher changed on page ①).
#include "QxszPageAccess.h"
#include "WindowLinks.h"

#include "SchoolFiles.h"
#include "SchoolGenerator.h"
#include "adjust/KbLoad.h"
#include "adjust/gui/FrmKb.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "output/state/PrintWindowLink.h"
#include "platform/Random.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsUnified.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/FrmBjsz.h"
#include "setup/gui/FrmBjszMenus.h"
#include "setup/gui/FrmQxsz.h"
#include "setup/gui/FrmQxszSchool.h"
#include "setup/gui/FrmXm.h"
#include "shell/FileCommit.h"
#include "shell/gui/FrmPkb.h"
#include "shell/gui/FrmXjdkwj.h"
#include "shell/gui/StartHooks.h"
#include "support/ShellWindowTest.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

using namespace Module1;
using platform::Forms;

namespace {

setup::QxszSchoolControls& schoolPage(FrmQxsz& w)
{
    return setuptest::QxszPageAccess::controls(w.school());
}

const QString kExchangeEnded = QStringLiteral("已完成交换班号的操作。按“确定”按钮后将退出《Kelvora》");

QByteArray fileBytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The long-term cells of one class, day by day and period by period.
QStringList classWeek(int grade, int cls)
{
    QStringList cells;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            cells << gClassTimetable(1, d, p, grade, cls).left(9);
    return cells;
}

// The course rows of one class's data: course, teacher, periods, make-up periods and room.
QStringList courseRows(int grade, int cls)
{
    QStringList rows;
    for (int r = 1; r <= gClassCourseCount(grade, cls); ++r) {
        QStringList items;
        for (int item = 1; item <= 5; ++item)
            items << QString::number(gClassCourseData(r, item, grade, cls));
        rows << items.join(u',');
    }
    return rows;
}

class ConditionsAndSchedulingTest : public shelltest::ShellWindowTest {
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
        windows::resetProgramEndRequest();
        ShellWindowTest::TearDown();
    }

    // The school at base opened in the main window, as the file dialog leaves it.
    FrmPkb& openSchool(const QString& basePath)
    {
        schoolgen::SetFilePaths(basePath);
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
    // A copy of the demonstration school in a folder of the test's; its base path.
    QString copyDemo()
    {
        const QString dir = path(QStringLiteral("school"));
        QDir().mkpath(dir);
        for (const QString& s : { QStringLiteral(".dat"), QStringLiteral("_Rm.txt"),
                 QStringLiteral("_Qxsz.txt"), QStringLiteral("_Bjsz.txt"), QStringLiteral("_Kb.txt") }) {
            const QString target = dir + QStringLiteral("/demo") + s;
            EXPECT_TRUE(QFile::copy(QStringLiteral(KELVORA_DEMO_DIR "/demo") + s, target));
            QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        return dir + QStringLiteral("/demo");
    }
    // A junior school of two grades with three classes each and no timetable yet.
    QString generateSmallSchool()
    {
        schoolgen::SchoolParams params;
        params.schoolType = 4;
        params.grades = 2;
        params.classesPerGrade = 3;
        params.seed = 1;
        const QString base = path(QStringLiteral("小校"));
        EXPECT_TRUE(schoolgen::GenerateSchool(params, base));
        return base;
    }
    FrmQxsz& openConditions(FrmPkb& main)
    {
        main.MnuQxsz->trigger();
        finishDeletions();
        FrmQxsz* w = Forms::find<FrmQxsz>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    FrmKb* enterScheduling(FrmPkb& main)
    {
        main.MnuPk->trigger();
        finishDeletions();
        return Forms::find<FrmKb>();
    }
    // A click on a row of the class grid of page ①.
    static void clickClassRow(FrmQxsz& w, int row)
    {
        schoolPage(w).MSFGBjmbzr->setRow(row);
        schoolPage(w).MSFGBjmbzr->setCol(2);
        w.school().MSFGBjmbzr_Click();
    }
    static void confirmClasses(FrmQxsz& w) { schoolPage(w).ToolbarBjmbzr->actions()[2]->trigger(); }
    // The grade and class of a row of the class grid.
    static std::pair<int, int> classOfRow(FrmQxsz& w, int row)
    {
        const QString code = schoolPage(w).MSFGBjmbzr->textMatrix(row, 0);
        return { code.left(2).toInt(), code.mid(2, 2).toInt() };
    }
};

// The road: classes 1 and 2 exchanged in the conditions window of a school without a timetable,
// the class data exchanged, the scheduling window opened (nothing to exchange there), the school scheduled
// and the window closed. The close ends the program; the timetables saved are those made, each class with
// its own lessons, and an opening that would come after exchanges nothing again.
TEST_F(ConditionsAndSchedulingTest, TheExchangeEndsWithTheSchedulingWindowThatFollowsIt)
{
    const QString base = generateSmallSchool();
    FrmPkb& main = openSchool(base);
    ASSERT_FALSE(QFile::exists(gTimetablePath));
    FrmQxsz& conditions = openConditions(main);
    const auto [grade, first] = classOfRow(conditions, 1);
    ASSERT_EQ(classOfRow(conditions, 2), std::make_pair(grade, first + 1));
    const int head1 = gHeadTeacher(grade, first), head2 = gHeadTeacher(grade, first + 1);

    dialogs->answerYes(); // "使用本功能吗？"
    schoolPage(conditions).CmdJhbh->click();
    ASSERT_EQ(gClassSwapMode, 1);
    clickClassRow(conditions, 1);
    dialogs->answerYes(); // "是否要交换……这两个班级的班号"
    clickClassRow(conditions, 2);
    ASSERT_TRUE(dialogs->saw(QStringLiteral("已将该表格里的两个班级交换")));
    EXPECT_EQ(gHeadTeacher(grade, first), head2);
    EXPECT_EQ(gHeadTeacher(grade, first + 1), head1);
    confirmClasses(conditions);
    conditions.MnuXb_Click();
    finishDeletions();
    FrmBjsz* classData = Forms::find<FrmBjsz>();
    ASSERT_NE(classData, nullptr);
    classData->commands->MnuXb->trigger();
    finishDeletions();
    FrmKb* kb = Forms::find<FrmKb>();
    ASSERT_NE(kb, nullptr);
    EXPECT_FALSE(windows::programEndRequested()) << "no timetable file: nothing to exchange yet";
    EXPECT_EQ(gClassSwapMode, 1);

    // "快排": every class scheduled and saved.
    dialogs->answerYes(); // "您用本方式排课吗？"
    platform::seedRandom(1);
    kb->commands().Toolbar1ButtonWidget(QStringLiteral("快排"))->click();
    ASSERT_TRUE(QFile::exists(gTimetablePath));
    const QStringList made1 = classWeek(grade, first), made2 = classWeek(grade, first + 1);
    ASSERT_NE(made1, made2);

    // "关闭": saved, then the message, and the program ends.
    if (gScheduledClassCount < gTotalClassCount)
        dialogs->answerYes(); // "还有……个班的课表未排，现在退回主菜单吗？"
    kb->MnuGb_Click();
    finishDeletions();
    EXPECT_FALSE(Forms::isLoaded<FrmKb>());
    EXPECT_TRUE(dialogs->saw(kExchangeEnded));
    EXPECT_TRUE(windows::programEndRequested());
    const QByteArray saved = fileBytesOf(gTimetablePath);

    // Were the program to go on, the next "排课" would not exchange the timetables made after the
    // exchange: it ends the program again and the file stays as saved.
    windows::resetProgramEndRequest();
    EXPECT_EQ(enterScheduling(main), nullptr);
    EXPECT_TRUE(windows::programEndRequested());
    EXPECT_EQ(fileBytesOf(gTimetablePath), saved);

    // The program run again: each class has the timetable made for it.
    const schoolgen::LoadOutcome again = schoolgen::LoadSchoolFiles(base);
    ASSERT_TRUE(again.ok && again.timetableRead) << again.error.toStdString();
    EXPECT_EQ(classWeek(grade, first), made1);
    EXPECT_EQ(classWeek(grade, first + 1), made2);
    EXPECT_EQ(gHeadTeacher(grade, first), head2);
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

// "交换班号" pressed and one class picked, then the scheduling window opened from the main menu: the
// conditions window leaves the state and says so, the timetables are not exchanged and the close of the
// scheduling window does not end the program.
TEST_F(ConditionsAndSchedulingTest, TheSchedulingWindowOpenedBeforeAPairIsConfirmedExchangesNothing)
{
    const QString base = copyDemo();
    ASSERT_TRUE(schoolgen::LoadSchoolFiles(base).timetableRead);
    FrmPkb& main = openSchool(base);
    const QByteArray timetable = fileBytesOf(gTimetablePath);
    FrmQxsz& conditions = openConditions(main);
    for (const int picks : { 0, 1 }) {
        SCOPED_TRACE(picks);
        dialogs->answerYes(); // "使用本功能吗？"
        schoolPage(conditions).CmdJhbh->click();
        ASSERT_EQ(gClassSwapMode, 1);
        if (picks == 1)
            clickClassRow(conditions, 1);
        dialogs->prompts.clear();
        FrmKb* kb = enterScheduling(main);
        ASSERT_NE(kb, nullptr);
        EXPECT_EQ(gClassSwapMode, 0);
        EXPECT_EQ(gClassSwapClasses[0], 0);
        EXPECT_TRUE(dialogs->saw(QStringLiteral("已退出交换班号状态。")));
        EXPECT_EQ(schoolPage(conditions).CmdJhbh->text(), QStringLiteral("交换班号"));
        EXPECT_FALSE(dialogs->saw(QStringLiteral("已完成交换班号操作")));
        EXPECT_EQ(fileBytesOf(gTimetablePath), timetable);
        kb->MnuGb_Click();
        finishDeletions();
        EXPECT_FALSE(Forms::isLoaded<FrmKb>());
        EXPECT_FALSE(windows::programEndRequested());
        EXPECT_FALSE(dialogs->saw(kExchangeEnded));
    }
    const schoolgen::LoadOutcome again = schoolgen::LoadSchoolFiles(base);
    ASSERT_TRUE(again.timetableRead);
    EXPECT_EQ(fileBytesOf(gTimetablePath), timetable);
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

// A head teacher changed on page ① (确定, which saves) while the scheduling window is open: the window is
// built again on the saved conditions, so that the new head teacher's timetable holds the class meeting
// and the head teachers' blocked period, and the old one's holds neither.
TEST_F(ConditionsAndSchedulingTest, AHeadTeacherChangedInTheConditionsReachesTheOpenSchedulingWindow)
{
    FrmPkb& main = openSchool(copyDemo());
    FrmKb* kb = enterScheduling(main);
    ASSERT_NE(kb, nullptr);
    // The class meeting taught by every head teacher, and the head teachers' blocked period.
    int meeting = 0;
    for (int n = 1; n <= gUnifiedLessonCount && meeting == 0; ++n)
        if (gUnifiedLessons(5, n) == QStringLiteral("班主任"))
            meeting = n;
    ASSERT_GT(meeting, 0);
    const int day = gUnifiedLessons(3, meeting).left(2).toInt(),
              period = gUnifiedLessons(3, meeting).mid(2, 2).toInt();
    FrmQxsz& conditions = openConditions(main);
    const auto [grade, cls] = classOfRow(conditions, 1);
    const int old = gHeadTeacher(grade, cls);
    ASSERT_GT(old, 0);
    const QString meetingCell = gTeacherTimetable(1, day, period, old);
    ASSERT_FALSE(meetingCell.isEmpty());
    int blockDay = 0, blockPeriod = 0;
    for (int e = 1; e <= gTeacherBlockCount && blockDay == 0; ++e)
        for (int col = 2; col <= 4; ++col)
            if (gTeacherBlocks(col, e) == QStringLiteral("全体班主任")) {
                blockDay = gTeacherBlocks(1, e).left(2).toInt();
                blockPeriod = gTeacherBlocks(1, e).mid(2, 2).toInt();
            }
    ASSERT_GT(blockDay, 0);
    ASSERT_FALSE(gTeacherTimetable(1, blockDay, blockPeriod, old).isEmpty());
    // A teacher who heads no class and is free at the meeting and the block.
    int chosen = 0;
    for (int t = 1; t <= gTeacherCount && chosen == 0; ++t) {
        bool heads = false;
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                heads = heads || gHeadTeacher(g, c) == t;
        if (!heads && gTeacherTimetable(1, day, period, t).isEmpty()
            && gTeacherTimetable(1, blockDay, blockPeriod, t).isEmpty())
            chosen = t;
    }
    ASSERT_GT(chosen, 0);

    schoolPage(conditions).MSFGBjmbzr->setTextMatrix(1, 3, setup::teacherItem(chosen));
    setup::conditionsWindowState().mClassesUnconfirmed = 1;
    confirmClasses(conditions);
    EXPECT_EQ(gHeadTeacher(grade, cls), chosen);
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        finishDeletions();
    }
    FrmKb* rebuilt = Forms::find<FrmKb>();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_FALSE(windows::programEndRequested());
    EXPECT_EQ(gHeadTeacher(grade, cls), chosen);
    for (int layer = 1; layer <= 2; ++layer) {
        EXPECT_EQ(gTeacherTimetable(layer, day, period, chosen), meetingCell) << layer;
        EXPECT_TRUE(gTeacherTimetable(layer, day, period, old).isEmpty()) << layer;
    }
    EXPECT_FALSE(gTeacherTimetable(1, blockDay, blockPeriod, chosen).isEmpty());
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

// While the scheduling window is in a state a new opening would not take up (the swap state), a change
// saved in the conditions window is not followed: the user is told to close and open it again, once.
// The class-number exchange is refused while the scheduling window is open.
TEST_F(ConditionsAndSchedulingTest, ConditionsSavedWhileTheSchedulingWindowCannotFollowAreExplained)
{
    FrmPkb& main = openSchool(copyDemo());
    FrmKb* kb = enterScheduling(main);
    ASSERT_NE(kb, nullptr);
    FrmQxsz& conditions = openConditions(main);

    dialogs->prompts.clear();
    schoolPage(conditions).CmdJhbh->click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("“排课调课”窗体已经打开，不能交换班号！")));
    EXPECT_EQ(gClassSwapMode, 0);

    // Saved without a change: nothing to follow.
    conditions.MnuBc_Click(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(Forms::find<FrmKb>(), kb);

    kb->MnuTk_Click();
    ASSERT_EQ(gOperationMode, QStringLiteral("调课"));
    const int students
        = gClassStudentCount(classOfRow(conditions, 1).first, classOfRow(conditions, 1).second);
    schoolPage(conditions).MSFGBjmbzr->setTextMatrix(1, 4, NumberText(students + 1));
    setup::conditionsWindowState().mClassesUnconfirmed = 1;
    dialogs->prompts.clear();
    confirmClasses(conditions);
    QCoreApplication::processEvents();
    finishDeletions();
    EXPECT_EQ(Forms::find<FrmKb>(), kb);
    EXPECT_EQ(gOperationMode, QStringLiteral("调课"));
    EXPECT_TRUE(dialogs->saw(
        QStringLiteral("请先完成当前的操作，然后关闭“排课调课”窗体（按“关闭”按钮），再打开该窗体。")));
    dialogs->prompts.clear();
    conditions.MnuBc_Click(true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialogs->saw(QStringLiteral("排课调课”窗体现在不能"))) << "told once for the change";
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

// A save of the conditions after unified lessons changed rewrites the timetable file from the file: the
// open scheduling window writes its unsaved lessons there first, so that the rewrite keeps them.
TEST_F(ConditionsAndSchedulingTest, AUnifiedLessonRewriteKeepsTheSchedulingWindowsUnsavedLessons)
{
    const QString base = copyDemo();
    FrmPkb& main = openSchool(base);
    FrmKb* kb = enterScheduling(main);
    ASSERT_NE(kb, nullptr);
    int g = gFirstGrade;
    while (gClassesPerGrade[g] == 0)
        ++g;
    const QString first = gClassTimetable(1, gFirstWeekday, 1, g, 1);
    const QString second = gClassTimetable(1, gFirstWeekday, 2, g, 1);
    ASSERT_NE(first.left(9), second.left(9));
    for (int layer = 1; layer <= 2; ++layer) {
        gClassTimetable(layer, gFirstWeekday, 1, g, 1) = second;
        gClassTimetable(layer, gFirstWeekday, 2, g, 1) = first;
    }
    kb->session().mUnsavedChange = QStringLiteral("1");

    FrmQxsz& conditions = openConditions(main);
    setup::markUnifiedLessonsChanged();
    ASSERT_TRUE(conditions.MnuBc_Click(true)) << dialogs->texts().join('\n').toStdString();
    QCoreApplication::processEvents();
    finishDeletions();
    EXPECT_TRUE(kb->session().mUnsavedChange.isEmpty());
    EXPECT_EQ(gClassTimetable(1, gFirstWeekday, 1, g, 1).left(9), second.left(9));
    const schoolgen::LoadOutcome saved = schoolgen::LoadSchoolFiles(base);
    ASSERT_TRUE(saved.ok && saved.timetableRead) << saved.error.toStdString();
    EXPECT_EQ(gClassTimetable(1, gFirstWeekday, 1, g, 1).left(9), second.left(9));
    EXPECT_EQ(gClassTimetable(1, gFirstWeekday, 2, g, 1).left(9), first.left(9));
}

// The exchange taken step by step from the main menu: the scheduling window is refused until the class data
// are exchanged, the class data are exchanged once however often their window opens, and the scheduling
// window then exchanges the timetables and ends the program. Run again, each class has its head teacher,
// its course data and its timetable under its new number.
TEST_F(ConditionsAndSchedulingTest, TheTimetablesAreExchangedOnceAndOnlyAfterTheClassData)
{
    const QString base = copyDemo();
    ASSERT_TRUE(schoolgen::LoadSchoolFiles(base).timetableRead);
    // The first two classes of the first grade with classes: the first two rows of page ①.
    int grade = gFirstGrade;
    while (gClassesPerGrade[grade] == 0)
        ++grade;
    ASSERT_GE(gClassesPerGrade[grade], 2);
    // The first class and the next one with other course data.
    const int first = 1;
    int second = 2;
    while (second < gClassesPerGrade[grade] && courseRows(grade, second) == courseRows(grade, first))
        ++second;
    const int head1 = gHeadTeacher(grade, first), head2 = gHeadTeacher(grade, second);
    const QStringList rows1 = courseRows(grade, first), rows2 = courseRows(grade, second);
    ASSERT_NE(rows1, rows2);
    const QStringList week1 = classWeek(grade, first), week2 = classWeek(grade, second);
    ASSERT_NE(week1, week2);
    FrmPkb& main = openSchool(base);
    FrmQxsz& conditions = openConditions(main);
    ASSERT_EQ(classOfRow(conditions, 1), std::make_pair(grade, first));
    const QByteArray timetable = fileBytesOf(gTimetablePath);

    dialogs->answerYes(); // "使用本功能吗？"
    schoolPage(conditions).CmdJhbh->click();
    clickClassRow(conditions, 1);
    dialogs->answerYes(); // "是否要交换……这两个班级的班号"
    clickClassRow(conditions, second);
    confirmClasses(conditions);
    conditions.close();
    finishDeletions();
    ASSERT_EQ(gClassSwapMode, 1);

    // "排课" before the class data: refused, nothing exchanged.
    dialogs->prompts.clear();
    EXPECT_EQ(enterScheduling(main), nullptr);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("交换班号还没有完成，不能进入“排课调课”！")));
    EXPECT_EQ(fileBytesOf(gTimetablePath), timetable);
    EXPECT_FALSE(windows::programEndRequested());

    // The class data: exchanged at the first opening, left so at the second.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        main.MnuBjsz->trigger();
        finishDeletions();
        FrmBjsz* classData = Forms::find<FrmBjsz>();
        ASSERT_NE(classData, nullptr);
        EXPECT_EQ(courseRows(grade, first), rows2);
        EXPECT_EQ(courseRows(grade, second), rows1);
        if (opening == 1) {
            classData->close();
            finishDeletions();
        } else {
            classData->commands->MnuXb->trigger();
            finishDeletions();
        }
    }
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已完成交换班号操作")));
    EXPECT_TRUE(windows::programEndRequested());

    const schoolgen::LoadOutcome run = schoolgen::LoadSchoolFiles(base);
    ASSERT_TRUE(run.ok && run.timetableRead) << run.error.toStdString();
    EXPECT_EQ(gHeadTeacher(grade, first), head2);
    EXPECT_EQ(gHeadTeacher(grade, second), head1);
    EXPECT_EQ(courseRows(grade, first), rows2);
    EXPECT_EQ(courseRows(grade, second), rows1);
    EXPECT_EQ(classWeek(grade, first), week2);
    EXPECT_EQ(classWeek(grade, second), week1);
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

// A teacher's name changed and saved in the teacher-names window while the scheduling window is open: the
// user is told that the scheduling window still has the teachers it was built on. A save that changes no
// name says nothing.
TEST_F(ConditionsAndSchedulingTest, TeacherNamesSavedWhileTheSchedulingWindowIsOpenAreExplained)
{
    FrmPkb& main = openSchool(copyDemo());
    ASSERT_NE(enterScheduling(main), nullptr);
    main.MnuXmsz->trigger();
    finishDeletions();
    FrmXm* names = Forms::find<FrmXm>();
    ASSERT_NE(names, nullptr);
    const QString told = QStringLiteral("“排课调课”窗体中还是修改前的教师。");
    dialogs->prompts.clear();
    ASSERT_TRUE(names->MnuBc_Click());
    EXPECT_FALSE(dialogs->saw(told));
    names->MSFGJs->setTextMatrix(1, 1, QStringLiteral("改过的"));
    ASSERT_TRUE(names->MnuBc_Click());
    EXPECT_TRUE(dialogs->saw(told));
    EXPECT_EQ(gTeacherNames(0, 1).trimmed(), QStringLiteral("改过的"));
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

} // namespace
