// "快排" through the scheduling window over a generated school of 60 classes: one press takes the run from
// class to class in a loop (a finished class never starts the next one itself) until every class is
// finished or a class is handed to the user in the swap state; each finished class is counted once and the
// teacher and room timetables follow the class timetable.
#include "FrmKbFixture.h"

#include "SchoolGenerator.h"

#include "core/Backups.h"
#include "core/Model.h"
#include "core/WizardTips.h"
#include "platform/Random.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/ClassFinished.h"
#include "schedule/Scheduler.h"
#include "schedule/TimetableRebuild.h"
#include "windows/MainMenuWindows.h"

#include <QAction>
#include <QDirIterator>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace Module1;

namespace {

class FrmKbQuickRunTest : public FrmKbTest {
protected:
    void TearDown() override
    {
        schedule::setConsistencyChecks(nullptr);
        FrmKbTest::TearDown();
    }
    // A junior school of two grades with three classes each, which "快排" finishes without a conflict.
    void generateSmallSchool()
    {
        schoolgen::SchoolParams params;
        params.schoolType = 4;
        params.grades = 2;
        params.classesPerGrade = 3;
        params.seed = 1;
        const QString base = path(QStringLiteral("小校"));
        ASSERT_TRUE(schoolgen::GenerateSchool(params, base));
        adjusttest::setFilePaths(base);
        gInterfaceLevel = 1;
    }
    int backupsAfterLastClass() const
    {
        return int(
            QDir(BackupFolderForToday()).entryList({ QStringLiteral("*排完课表后自动备份.txt") }).size());
    }
    // The captions of "已排" and "未排" count the classes of their lists (the list shown is the one of the
    // option chosen); the hint speaks of an unscheduled class only while one is chosen.
    static void expectCountsFollowTheLists(FrmKb& w)
    {
        const int shown = w.classBox().lstBj()->count();
        const int scheduled = w.classBox().optYp()->isChecked() ? shown : gTotalClassCount - shown;
        EXPECT_EQ(w.classBox().optYp()->text(), QStringLiteral("已排%1").arg(scheduled, 2));
        EXPECT_EQ(
            w.classBox().optWp()->text(), QStringLiteral("未排%1").arg(gTotalClassCount - scheduled, 2));
        EXPECT_EQ(scheduled, gScheduledClassCount);
        if (w.classBox().optYp()->isChecked()) {
            EXPECT_FALSE(w.boxes().txtTs()->toPlainText().startsWith(QStringLiteral("　　本班课表未排")))
                << w.boxes().txtTs()->toPlainText().toStdString();
        }
    }
    void expectEveryClassFinished(FrmKb& w)
    {
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                EXPECT_EQ(gClassScheduled(g, c), 1) << g << c;
        EXPECT_EQ(gScheduledClassCount, gTotalClassCount);
        EXPECT_EQ(adjust::kbSession().mQuickScheduling, 0);
        EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
        EXPECT_TRUE(dialogs->saw(QStringLiteral("按“确定”按钮后请稍候...")));
        EXPECT_EQ(backupsAfterLastClass(), 1);
        EXPECT_EQ(schedule::DifferenceFromRebuild(w.store()), QString());
        // The last class is chosen among the scheduled ones and shown; scheduling is off.
        EXPECT_TRUE(w.classBox().optYp()->isChecked());
        expectCountsFollowTheLists(w);
        EXPECT_TRUE(w.grids().grid(0)->isVisible());
        EXPECT_FALSE(w.commands().entryOn(w.commands().Toolbar1Button(QStringLiteral("快排"))));
        EXPECT_FALSE(w.commands().entryOn(w.commands().menuEntry(QStringLiteral("MnuZbpk"))));
        // With the tip on the whole timetable the selected class may be deleted again.
        EXPECT_EQ(w.commands().entryOn(w.commands().Toolbar1Button(21)), WizardTipOn(12));
    }
};

// The checks installed by the window, counted on their way.
int g_windowChecksRun = 0;
schedule::ConsistencyChecks g_windowChecks = nullptr;
int countWindowChecks(schedule::SchedulingSession& session, schedule::TimetableView& view)
{
    ++g_windowChecksRun;
    return g_windowChecks(session, view);
}

TEST_F(FrmKbQuickRunTest, SchedulerOverTheWindowFinishesEveryClassThenChecksOnceAndBacksUp)
{
    generateSmallSchool();
    // Entered as the main window enters it.
    windows::mainMenuWindows().enterSchedulingWindow = [] { EnterSchedulingWindow(); };
    windows::mainMenuWindows().enterSchedulingWindow();
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(gTotalClassCount, 6);
    ASSERT_EQ(gScheduledClassCount, 0);
    g_windowChecks = schedule::consistencyChecks();
    ASSERT_NE(g_windowChecks, nullptr);
    g_windowChecksRun = 0;
    schedule::setConsistencyChecks(&countWindowChecks);

    dialogs->answerYes(); // "您用本方式排课吗？"
    platform::seedRandom(1);
    schedule::GeneratorDraws draws(platform::randomGenerator());
    schedule::Scheduler scheduler(w->store(), draws);
    EXPECT_EQ(scheduler.MnuLxpk_Click(), schedule::RunStatus::Finished);
    expectEveryClassFinished(*w);
    EXPECT_EQ(g_windowChecksRun, 1);
}

TEST_F(FrmKbQuickRunTest, QuickButtonFinishesTheSchoolAndTheFileHoldsEveryClass)
{
    generateSmallSchool();
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    dialogs->answerYes(); // "您用本方式排课吗？"
    platform::seedRandom(1);
    w->commands().Toolbar1ButtonWidget(QStringLiteral("快排"))->click();
    expectEveryClassFinished(*w);
    EXPECT_EQ(int(fileBytes(gTimetablePath).split('\n').count(QByteArray(" 1 \r"))), gTotalClassCount);
    saveScreenshot(*w, QStringLiteral("FrmKb_quick_finished.png"));
}

TEST_F(FrmKbQuickRunTest, OnePressSchedulesClassAfterClass)
{
    const QString base = path(QStringLiteral("校"));
    ASSERT_TRUE(schoolgen::GenerateSchool(schoolgen::BenchmarkSchool(60), base));
    adjusttest::setFilePaths(base);
    gInterfaceLevel = 1;
    dialogs->answerNo(); // the load offers three-digit class codes in the teacher grids (10 classes a grade)
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(gTotalClassCount, 60);
    ASSERT_EQ(gScheduledClassCount, 0);
    dialogs->answerYes(); // "您用本方式排课吗？"
    platform::seedRandom(2026);
    w->commands().Toolbar1ButtonWidget(QStringLiteral("快排"))->click();

    int finished = 0;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            finished += gClassScheduled(g, c);
    EXPECT_EQ(finished, gScheduledClassCount);
    EXPECT_GE(gScheduledClassCount, 10); // many classes from one press
    EXPECT_EQ(schedule::DifferenceFromRebuild(w->store()), QString());
    EXPECT_TRUE(w->classBox().optYp()->text().endsWith(QString::number(gScheduledClassCount)));
    expectCountsFollowTheLists(*w);
    if (gScheduledClassCount == gTotalClassCount) {
        bool backup = false;
        for (QDirIterator it(tempDir.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            backup = backup || it.next().contains(QStringLiteral("排完课表后自动"));
        EXPECT_TRUE(backup);
    } else {
        // The class the run could not finish is the user's now, in the swap state with its tip.
        EXPECT_EQ(gOperationMode, QStringLiteral("调课"));
        EXPECT_TRUE(w->boxes().mLastWizardTip.startsWith(QStringLiteral("　　该班课表暂时有")))
            << w->boxes().mLastWizardTip.toStdString();
    }
}

} // namespace
