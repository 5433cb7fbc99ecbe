// The scheduling window when a run cannot place every lesson by the rules: the class with its conflicts
// handed over in front in the swap state, the conflict state living as long as the window's run (closing
// and reopening, deleting that class), the class box after a stop and from the keyboard, and the tips that
// close with their window. The school is a small generated one whose first class cannot have one of its
// teachers at any period, so that every run stops at that class.
#include "FrmKbFixture.h"

#include "SchoolGenerator.h"

#include "adjust/KbCells.h"
#include "core/Model.h"
#include "core/WizardTips.h"
#include "platform/Random.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/ClassFinished.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableRebuild.h"
#include "windows/gui/FrmXd.h"

#include <QAction>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

using namespace Module1;

namespace {

class FrmKbConflictsTest : public FrmKbTest {
protected:
    void TearDown() override
    {
        schedule::setConsistencyChecks(nullptr);
        FrmKbTest::TearDown();
    }
    // A junior school of two grades with three classes each, opened in the advanced interface.
    FrmKb* openSmallSchool()
    {
        if (!QFile::exists(path(QStringLiteral("小校.dat")))) {
            schoolgen::SchoolParams params;
            params.schoolType = 4;
            params.grades = 2;
            params.classesPerGrade = 3;
            params.seed = 1;
            const QString base = path(QStringLiteral("小校"));
            EXPECT_TRUE(schoolgen::GenerateSchool(params, base));
            adjusttest::setFilePaths(base);
        }
        gInterfaceLevel = 1;
        gShowAllWizardTips = 1;
        if (!EnterSchedulingWindow())
            return nullptr;
        return platform::Forms::find<FrmKb>();
    }
    // The first class of the class box can never have the teacher of its first course: every period of
    // that teacher's week holds a request not to teach.
    void blockFirstClassTeacher(FrmKb& w)
    {
        ASSERT_GT(w.classBox().lstBj()->count(), 0);
        const QString item = w.classBox().lstBj()->item(0)->text();
        grade = platform::ValInt(item.left(2));
        cls = platform::ValInt(item.mid(2, 2));
        teacher = gClassCourseData(1, 2, grade, cls);
        ASSERT_GT(teacher, 0);
        blockTeacherEverywhere(teacher);
    }
    // "快排" from the toolbar, asked once.
    void quickRun(FrmKb& w, bool asked = true)
    {
        if (asked)
            dialogs->answerYes(); // "您用本方式排课吗？"
        platform::seedRandom(1);
        w.commands().Toolbar1ButtonWidget(QStringLiteral("快排"))->click();
    }
    static adjust::CellAddress cellOfEntry(const QString& list, int i)
    {
        return adjust::CellOf(platform::ValInt(list.mid(4 * i, 2)), platform::ValInt(list.mid(4 * i + 2, 2)));
    }
    // Closes the window as its close command does, answering the question about unfinished classes.
    void closeWindow(FrmKb& w)
    {
        dialogs->answerYes(); // "还有 …个班的课表未排，现在退回主菜单吗？"
        w.MnuGb_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    int grade = 0, cls = 0, teacher = 0;
};

TEST_F(FrmKbConflictsTest, QuickRunStopsWithTheClassAndItsConflictsInFrontInTheSwapState)
{
    FrmKb* w = openSmallSchool();
    ASSERT_NE(w, nullptr);
    blockFirstClassTeacher(*w);
    quickRun(*w);

    schedule::SchedulingSession& s = w->session();
    ASSERT_FALSE(s.mConflictCells.isEmpty());
    EXPECT_EQ(s.mConflictGrade, grade);
    EXPECT_EQ(s.mConflictClass, cls);
    EXPECT_EQ(gClassScheduled(grade, cls), 0);
    // The class is in front with its teachers, the hint page gone, in the state "调课".
    EXPECT_FALSE(w->grids().lblPqts()->isVisible());
    EXPECT_TRUE(w->grids().grid(0)->isVisible());
    EXPECT_TRUE(w->grids().title(0)->text().startsWith(platform::TrimRight(gClassNames(grade, cls))));
    EXPECT_TRUE(w->grids().grid(1)->isVisible());
    EXPECT_FALSE(w->grids().title(1)->text().isEmpty());
    EXPECT_EQ(gOperationMode, QStringLiteral("调课"));
    EXPECT_EQ(w->commands().lblZt()->text(), QStringLiteral("调课"));
    EXPECT_EQ(w->commands().lblZt1()->text(), QStringLiteral("调整班级课表"));
    EXPECT_EQ(w->commands().Toolbar1ButtonWidget(14)->text(), QStringLiteral("退调"));
    EXPECT_EQ(s.mCurrentGrade, grade);
    EXPECT_EQ(s.mCurrentClass, cls);
    // Every lesson to move is marked, black on the forced colour; the first is the current cell.
    for (int i = 0; i < s.mConflictCells.size() / 4; ++i) {
        const adjust::CellAddress a = cellOfEntry(s.mConflictCells, i);
        EXPECT_EQ(w->grids().grid(0)->cellBackColor(a.row, a.col), adjust::colour::Forced) << i;
        EXPECT_EQ(w->grids().grid(0)->cellForeColor(a.row, a.col), 0) << i;
        EXPECT_FALSE(w->grids().grid(0)->textMatrix(a.row, a.col).trimmed().isEmpty()) << i;
    }
    const adjust::CellAddress first = cellOfEntry(s.mConflictCells, 0);
    EXPECT_EQ(w->grids().grid(0)->row(), first.row);
    EXPECT_EQ(w->grids().grid(0)->col(), first.col);
    // Tip 14 stands at the screen's right edge, level with the class grid.
    EXPECT_TRUE(w->boxes().mLastWizardTip.startsWith(QStringLiteral("　　该班课表暂时有")));
    FrmXd* tip = platform::Forms::find<FrmXd>();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->windowTitle(), QStringLiteral("操作向导14"));
    // It stands clear of the class grid and of the teachers' grids (the stuck lesson's teacher among them);
    // FrmKbRegridTest follows its place at several window sizes.
    for (int g = 0; g < s.mGridCount; ++g)
        if (w->grids().grid(g)->isVisible()) {
            const QRect grid(w->grids().grid(g)->mapToGlobal(QPoint(0, 0)), w->grids().grid(g)->size());
            EXPECT_FALSE(grid.intersects(tip->frameGeometry())) << g;
        }
    EXPECT_EQ(tip->owner(), w);
    EXPECT_EQ(schedule::DifferenceFromRebuild(w->store()), QString());
    saveScreenshot(*w, QStringLiteral("FrmKb_conflicts.png"));
    // On a real screen the tip beside the window is in the picture too.
    if (QGuiApplication::platformName() != u"offscreen") {
        EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(
            QCoreApplication::applicationDirPath() + QStringLiteral("/FrmKb_conflicts_screen.png")));
    }

    // A new run is refused, naming the class whose conflicts wait.
    dialogs->prompts.clear();
    w->MnuZbpk_Click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("　　") + platform::Trim(gClassNames(grade, cls))
        + QStringLiteral("课表的编排还没有完成")));

    // "退调" leaves the swap state for the class view; the forced lessons stay marked.
    w->commands().Toolbar1_ButtonClick(QStringLiteral("不排"));
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_EQ(w->commands().lblZt()->text(), QStringLiteral("查班"));
    EXPECT_EQ(w->commands().Toolbar1ButtonWidget(14)->text(), QStringLiteral("不排"));
    EXPECT_TRUE(w->grids().grid(0)->isVisible());
    EXPECT_EQ(w->grids().grid(0)->cellBackColor(first.row, first.col), adjust::colour::Forced);

    // The tip goes with its window.
    closeWindow(*w);
    EXPECT_EQ(platform::Forms::find<FrmKb>(), nullptr);
    EXPECT_EQ(platform::Forms::find<FrmXd>(), nullptr);
}

// The hint box says the state the window is in after a run stops at lessons it could not place, by "机排"
// and by "快排": the swap state's hint while the state is "调课", the class view's once "退调" has left it.
TEST_F(FrmKbConflictsTest, HintSaysTheStateAfterAStoppedRun)
{
    for (const bool quick : { false, true }) {
        SCOPED_TRACE(quick ? "快排" : "机排");
        platform::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        adjust::kbSession() = {};
        FrmKb* w = openSmallSchool();
        ASSERT_NE(w, nullptr);
        blockFirstClassTeacher(*w);
        w->boxes().selectOnly(schedule::ListBox::LstBj, 0);
        w->LstBj_Click();
        if (quick) {
            quickRun(*w);
        } else {
            platform::seedRandom(1);
            w->commands().Toolbar1ButtonWidget(QStringLiteral("机排"))->click();
        }
        QCoreApplication::processEvents();
        const schedule::SchedulingSession& s = w->session();
        ASSERT_FALSE(s.mConflictCells.isEmpty());
        const auto expectSwapState = [&](const char* when) {
            SCOPED_TRACE(when);
            const QString hint = w->boxes().txtTs()->toPlainText();
            EXPECT_EQ(gOperationMode, QStringLiteral("调课"));
            EXPECT_EQ(w->commands().lblZt()->text(), QStringLiteral("调课"));
            EXPECT_EQ(hint, QString(s.mSwapStateHint).replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
                << hint.toStdString();
            EXPECT_FALSE(hint.contains(QStringLiteral("“查班”状态"))) << hint.toStdString();
        };
        expectSwapState("stopped");

        w->commands().Toolbar1_ButtonClick(QStringLiteral("不排")); // "退调"
        EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
        EXPECT_EQ(w->commands().lblZt()->text(), QStringLiteral("查班"));
        EXPECT_EQ(w->boxes().txtTs()->toPlainText(), QStringLiteral("已经退出“调课”状态，回到“查班”状态。"));

        // "机排" of the class again takes up the lessons its run forced in and stops at them once more.
        w->classBox().optWp()->setChecked(true);
        w->classBox().OptWp_Click();
        w->boxes().selectOnly(schedule::ListBox::LstBj, 0);
        w->LstBj_Click();
        platform::seedRandom(1);
        dialogs->answerDefault();
        w->commands().Toolbar1ButtonWidget(QStringLiteral("机排"))->click();
        QCoreApplication::processEvents();
        ASSERT_FALSE(s.mConflictCells.isEmpty());
        expectSwapState("机排 again");
        closeWindow(*w);
    }
}

// "退调" after a hand-over gives the class view back whole: the class box answers, the deletion finds the
// class chosen, "机排" of another class runs, and "机排" of the class itself goes on from the lessons the run
// forced in (they are handed over again) instead of being refused in the automatic swap state.
TEST_F(FrmKbConflictsTest, LeavingTheSwapStateAfterAHandOverGivesTheClassViewBackWhole)
{
    FrmKb* w = openSmallSchool();
    ASSERT_NE(w, nullptr);
    blockFirstClassTeacher(*w);
    quickRun(*w);
    schedule::SchedulingSession& s = w->session();
    ASSERT_FALSE(s.mConflictCells.isEmpty());
    ASSERT_FALSE(w->classBox().lstBj()->isEnabled());
    const qsizetype forced = s.mConflictCells.size();
    const QString code = platform::Code(grade, 2) + platform::Code(cls, 2);
    const auto refusedAsSwapping = [this] {
        for (const testkit::Prompt& p : dialogs->prompts)
            if (p.title == u"错误" && p.text.contains(QStringLiteral("自动调课状态")))
                return true;
        return false;
    };

    w->commands().Toolbar1_ButtonClick(QStringLiteral("不排")); // "退调"
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_TRUE(w->classBox().lstBj()->isEnabled());
    EXPECT_TRUE(s.mConflictCells.isEmpty());
    EXPECT_EQ(s.mResolvingConflicts, 0);
    EXPECT_TRUE(w->commands().menuEntry(QStringLiteral("MnuZbpk"))->isEnabled());
    EXPECT_TRUE(w->commands().menuEntry(QStringLiteral("MnuLxpk"))->isEnabled());
    // The lessons stay in the class, marked as forced; the tip that asked to move them is gone.
    EXPECT_EQ(schedule::ForcedLessonCells(grade, cls).size(), forced);
    const FrmXd* tip = platform::Forms::find<FrmXd>();
    EXPECT_TRUE(tip == nullptr || !tip->isVisible());

    // The deletion of the class chosen asks its question (declined here).
    ASSERT_TRUE(w->classBox().lstBj()->item(0)->text().startsWith(code));
    ASSERT_TRUE(w->classBox().lstBj()->item(0)->isSelected());
    dialogs->prompts.clear();
    dialogs->answerNo(); // "要删除被选班级的课表吗？"
    w->clearing().MnuScbjkb_Click();
    EXPECT_FALSE(dialogs->saw(QStringLiteral("请在班级框中选择一个或多个班级")));
    EXPECT_TRUE(dialogs->allAnswersUsed());

    // Another class chosen in the box is shown, and "机排" schedules it (one that the blocked teacher does
    // not teach, so that its run finishes).
    int other = -1, og = 0, oc = 0;
    for (int i = 0; i < w->classBox().lstBj()->count() && other < 0; ++i) {
        const QString item = w->classBox().lstBj()->item(i)->text();
        const int g = platform::ValInt(item.left(2)), c = platform::ValInt(item.mid(2, 2));
        bool taught = false;
        for (int r = 1; r <= gClassCourseCount(g, c); ++r)
            taught = taught || gClassCourseData(r, 2, g, c) == teacher;
        if (!item.startsWith(code) && !item.endsWith(u"未") && !taught) {
            other = i;
            og = g;
            oc = c;
        }
    }
    ASSERT_GE(other, 0);
    w->boxes().selectOnly(schedule::ListBox::LstBj, other);
    dialogs->prompts.clear();
    w->LstBj_Click();
    EXPECT_FALSE(dialogs->saw(QStringLiteral("请在班级框中选择一个班级")));
    EXPECT_TRUE(w->grids().title(0)->text().startsWith(platform::TrimRight(gClassNames(og, oc))));
    // The finished class's check finds the forced lessons missing from their teacher's week and asks once
    // whether to delete that class's timetable; Enter keeps it.
    dialogs->answerDefault();
    platform::seedRandom(1);
    w->MnuZbpk_Click();
    EXPECT_FALSE(refusedAsSwapping());
    EXPECT_EQ(gClassScheduled(og, oc), 1);
    EXPECT_EQ(schedule::ForcedLessonCells(grade, cls).size(), forced);

    // "机排" of the class with the forced lessons takes them up again: the run hands them over.
    w->classBox().optWp()->setChecked(true);
    w->classBox().OptWp_Click();
    int own = -1;
    for (int i = 0; i < w->classBox().lstBj()->count() && own < 0; ++i)
        if (w->classBox().lstBj()->item(i)->text().startsWith(code))
            own = i;
    ASSERT_GE(own, 0);
    w->boxes().selectOnly(schedule::ListBox::LstBj, own);
    w->LstBj_Click();
    dialogs->prompts.clear();
    platform::seedRandom(1);
    w->MnuZbpk_Click();
    EXPECT_FALSE(refusedAsSwapping());
    EXPECT_FALSE(s.mConflictCells.isEmpty());
    EXPECT_EQ(s.mConflictGrade, grade);
    EXPECT_EQ(s.mConflictClass, cls);
    EXPECT_EQ(gOperationMode, QStringLiteral("调课"));
    EXPECT_EQ(gClassScheduled(grade, cls), 0);
    EXPECT_EQ(schedule::DifferenceFromRebuild(w->store()), QString());
    closeWindow(*w);
}

TEST_F(FrmKbConflictsTest, ReopenedWindowForgetsTheConflictsAndItsClassBoxAnswersClicksAndKeys)
{
    FrmKb* w = openSmallSchool();
    ASSERT_NE(w, nullptr);
    blockFirstClassTeacher(*w);
    quickRun(*w);
    ASSERT_FALSE(w->session().mConflictCells.isEmpty());
    closeWindow(*w);

    // Reopened, the window starts without the conflicts of the last run; continuous scheduling is still
    // on, and the class box answers a click all the same.
    w = openSmallSchool();
    ASSERT_NE(w, nullptr);
    schedule::SchedulingSession& s = w->session();
    EXPECT_TRUE(s.mConflictCells.isEmpty());
    EXPECT_EQ(s.mConflictGrade, 0);
    EXPECT_EQ(s.mResolvingConflicts, 0);
    EXPECT_EQ(s.mConflictSwapCount, 0);
    EXPECT_EQ(s.mQuickScheduling, 1);
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    ASSERT_TRUE(w->classBox().optWp()->isChecked());
    ASSERT_GE(w->classBox().lstBj()->count(), 3);
    int other = -1;
    for (int i = 0; i < w->classBox().lstBj()->count() && other < 0; ++i)
        if (!w->classBox().lstBj()->item(i)->text().startsWith(
                platform::Code(grade, 2) + platform::Code(cls, 2)))
            other = i;
    ASSERT_GE(other, 0);
    const QString otherItem = w->classBox().lstBj()->item(other)->text();
    const int og = platform::ValInt(otherItem.left(2)), oc = platform::ValInt(otherItem.mid(2, 2));
    w->show();
    QCoreApplication::processEvents();
    const QRect itemRect = w->classBox().lstBj()->visualItemRect(w->classBox().lstBj()->item(other));
    QTest::mouseClick(w->classBox().lstBj()->viewport(), Qt::LeftButton, {}, itemRect.center());
    EXPECT_TRUE(w->grids().title(0)->text().startsWith(platform::TrimRight(gClassNames(og, oc))));
    EXPECT_TRUE(w->grids().grid(0)->isVisible());

    // The keyboard moves the selection and the class follows.
    const int next = other + 1 < w->classBox().lstBj()->count() ? other + 1 : other - 1;
    w->classBox().lstBj()->setFocus();
    QTest::keyClick(w->classBox().lstBj(), next > other ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_TRUE(w->classBox().lstBj()->item(next)->isSelected());
    const QString nextItem = w->classBox().lstBj()->item(next)->text();
    EXPECT_TRUE(w->grids().title(0)->text().startsWith(platform::TrimRight(
        gClassNames(platform::ValInt(nextItem.left(2)), platform::ValInt(nextItem.mid(2, 2))))));

    // "机排" runs on the other class: nothing refuses it.
    QTest::mouseClick(w->classBox().lstBj()->viewport(), Qt::LeftButton, {}, itemRect.center());
    dialogs->prompts.clear();
    platform::seedRandom(1);
    w->MnuZbpk_Click();
    EXPECT_FALSE(dialogs->saw(QStringLiteral("课表的编排还没有完成")));
    int placed = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            placed += gClassTimetable(1, d, p, og, oc).isEmpty() ? 0 : 1;
    EXPECT_GT(placed, 0);
    EXPECT_EQ(schedule::DifferenceFromRebuild(w->store()), QString());
}

TEST_F(FrmKbConflictsTest, DeletingTheClassWithTheConflictsLetsQuickSchedulingGoOn)
{
    FrmKb* w = openSmallSchool();
    ASSERT_NE(w, nullptr);
    blockFirstClassTeacher(*w);
    quickRun(*w);
    ASSERT_FALSE(w->session().mConflictCells.isEmpty());
    ASSERT_TRUE(w->classBox().lstBj()->item(0)->isSelected()); // the class with the conflicts

    // Its timetable deleted: both questions default to No, so Enter would have kept it.
    dialogs->prompts.clear();
    dialogs->answerYes(); // "要删除被选班级的课表吗？"
    dialogs->answerYes(); // "…一定要删除被选班级的课表吗?"
    dialogs->answerYes(); // "保留被选班级课表的统一课吗?"
    dialogs->answerYes(); // no timetable file was saved yet: the backup fails, go on
    w->clearing().MnuScbjkb_Click();
    int deletionQuestions = 0;
    for (const testkit::Prompt& p : dialogs->prompts)
        if (p.kind == testkit::Prompt::Question && p.text.contains(QStringLiteral("删除"))) {
            ++deletionQuestions;
            EXPECT_FALSE(p.defaultYes) << p.text.toStdString();
        }
    EXPECT_EQ(deletionQuestions, 2);
    QCoreApplication::processEvents(); // the window is entered again
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->session().mConflictCells.isEmpty());
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            EXPECT_FALSE(gClassTimetable(1, d, p, grade, cls).size() >= 10
                && gClassTimetable(1, d, p, grade, cls)[9] < u'5');

    // "快排" goes on from the first class (continuous scheduling is still on: no question).
    const int before = gScheduledClassCount;
    dialogs->prompts.clear();
    w->classBox().optWp()->setChecked(true);
    quickRun(*w, false);
    EXPECT_FALSE(dialogs->saw(QStringLiteral("课表的编排还没有完成")));
    EXPECT_GT(gScheduledClassCount, before);
    EXPECT_EQ(schedule::DifferenceFromRebuild(w->store()), QString());
}

// The demonstration school with two lessons of 初一２班 exchanged so that a teacher of both classes has both
// at once: the load finds the two timetables differ and asks once, with No as the default; a deletion of
// another class that the user confirms reloads the window without asking again; a new opening asks again.
TEST_F(FrmKbConflictsTest, TheConsistencyQuestionDefaultsToNoAndIsNotRepeatedAfterADeletion)
{
    adjusttest::copyDemoSchool(tempDir.path());
    ASSERT_TRUE(adjusttest::makeDemoTeacherClash());
    gInterfaceLevel = 1;
    gUsagePasswordState = 2;
    const auto consistencyQuestions = [this] {
        std::vector<testkit::Prompt> found;
        for (const testkit::Prompt& p : dialogs->prompts)
            if (p.kind == testkit::Prompt::Question
                && p.text.contains(QStringLiteral("班级课表和教师课表不一致")))
                found.push_back(p);
        return found;
    };
    dialogs->answerDefault(); // Enter: the timetables are kept
    ASSERT_TRUE(EnterSchedulingWindow());
    ASSERT_EQ(consistencyQuestions().size(), 1u);
    EXPECT_FALSE(consistencyQuestions()[0].defaultYes);
    EXPECT_TRUE(consistencyQuestions()[0].text.contains(QStringLiteral("初一")));
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(gClassTimetable(1, 1, 1, 7, 1).isEmpty());

    // Another class deleted: the reload does not ask about 初一１班 again.
    clickFirstClass(*w);
    w->classBox().optYp()->setChecked(true);
    w->classBox().OptYp_Click();
    for (int i = 0; i < w->classBox().lstBj()->count(); ++i)
        if (w->classBox().lstBj()->item(i)->text().startsWith(u"0803"))
            w->boxes().selectOnly(schedule::ListBox::LstBj, i);
    dialogs->prompts.clear();
    dialogs->answerYes(); // delete the timetable
    dialogs->answerYes(); // for sure
    if (gUnifiedLessonCount > 0)
        dialogs->answerYes(); // keep the unified lessons
    w->clearing().MnuScbjkb_Click();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("删除课表操作已完成。")));
    EXPECT_TRUE(consistencyQuestions().empty());
    EXPECT_EQ(w->session().mReloadAfterDeletion, 0);

    // A new opening of the window asks again.
    dialogs->prompts.clear();
    dialogs->answerYes(); // "还有 …个班的课表未排，现在退回主菜单吗？"
    w->MnuGb_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialogs->answerDefault();
    ASSERT_TRUE(EnterSchedulingWindow());
    EXPECT_EQ(consistencyQuestions().size(), 1u);
}

} // namespace

TEST_F(FrmKbConflictsTest, TheHandOverReentersTheClickOnTheFirstLessonToMoveAsASwapClick)
{
    FrmKb* w = openSmallSchool();
    ASSERT_NE(w, nullptr);
    blockFirstClassTeacher(*w);
    std::vector<std::pair<int, int>> swapClicks;
    w->click().routes.swap = [&] { swapClicks.push_back({ w->mSelectedWeekday, w->mSelectedPeriod }); };
    quickRun(*w);

    const schedule::SchedulingSession& s = w->session();
    ASSERT_FALSE(s.mConflictCells.isEmpty());
    // The run hands the class over and the window shows it in front: each re-enters the click on the
    // first lesson to move.
    ASSERT_GE(swapClicks.size(), 1u);
    EXPECT_EQ(swapClicks[0].first, platform::ValInt(s.mConflictCells.mid(0, 2)));
    EXPECT_EQ(swapClicks[0].second, platform::ValInt(s.mConflictCells.mid(2, 2)));
    closeWindow(*w);
}

// The run leaves the class with a teacher who can take no period at all: the first click on the first
// lesson to move finds no cell and says so once; the program goes on and the lessons stay listed. Once
// the teacher is free again, the user chooses the lesson anew and works the list off by clicks: each swap
// chooses the next lesson itself, the last one finishes the class, and "快排" goes on after the click.
TEST_F(FrmKbConflictsTest, HandedOverLessonsWithoutAPlaceStayListedAndAreWorkedOffOnceThereIsOne)
{
    FrmKb* w = openSmallSchool();
    ASSERT_NE(w, nullptr);
    blockFirstClassTeacher(*w);
    dialogs->prompts.clear();
    quickRun(*w);
    schedule::SchedulingSession& s = w->session();
    ASSERT_FALSE(s.mConflictCells.isEmpty());
    const QStringList noPlace
        = dialogs->texts().filter(QStringLiteral("一定要调走，但没有任何位置可以放该课程"));
    ASSERT_EQ(noPlace.size(), 1);
    EXPECT_FALSE(noPlace[0].contains(QStringLiteral("退出本系统")));
    EXPECT_FALSE(windows::programEndRequested());
    EXPECT_EQ(gOperationMode, QStringLiteral("调课"));
    EXPECT_EQ(gClassScheduled(grade, cls), 0);
    saveScreenshot(*w, QStringLiteral("FrmKb_swap_no_place.png"));
    const int entries = int(s.mConflictCells.size() / 4);
    ASSERT_GE(entries, 1);

    // The teacher's requests are withdrawn; the user leaves the swap state and enters it again.
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            for (int layer = 1; layer <= 2; ++layer)
                if (gTeacherTimetable(layer, d, p, teacher) == u"2")
                    gTeacherTimetable(layer, d, p, teacher).clear();
    gPromptOnAvoidSwap = 0;
    w->commands().Toolbar1_ButtonClick(QStringLiteral("不排"));
    w->commands().Toolbar1ButtonWidget(QStringLiteral("调课"))->click();
    ASSERT_EQ(gOperationMode, QStringLiteral("调课"));
    const int scheduledBefore = gScheduledClassCount;
    const auto clickAt = [&](int d, int p) {
        const adjust::CellAddress a = adjust::CellOf(d, p);
        w->grids().grid(0)->setRow(a.row);
        w->grids().grid(0)->setCol(a.col);
        emit w->grids().grid(0)->clicked(a.row, a.col);
    };
    clickAt(platform::ValInt(s.mConflictCells.mid(0, 2)), platform::ValInt(s.mConflictCells.mid(2, 2)));
    for (int i = 0; i < entries; ++i) {
        ASSERT_EQ(s.mSwapDay1 * 100 + s.mSwapPeriod1, platform::ValInt(s.mConflictCells.left(4))) << i;
        int target = 0;
        for (int d = gFirstWeekday; d <= gLastWeekday && !target; ++d)
            for (int p = 1; p <= gPeriodsPerDay && !target; ++p) {
                const QString r = s.mSwapReasons(d, p, 0);
                if ((r.isEmpty() || !r.startsWith(u'0')) && !(d == s.mSwapDay1 && p == s.mSwapPeriod1))
                    target = d * 100 + p;
            }
        ASSERT_GT(target, 0) << i;
        clickAt(target / 100, target % 100);
        EXPECT_EQ(s.mConflictCells.size(), 4 * (entries - i - 1)) << i;
    }
    EXPECT_EQ(gClassScheduled(grade, cls), 1);
    EXPECT_EQ(s.mResolvingConflicts, 0);
    EXPECT_EQ(s.mSwapUndoCount, 0);
    // Continuous scheduling goes on once the click has returned.
    EXPECT_EQ(gScheduledClassCount, scheduledBefore + 1);
    QCoreApplication::processEvents();
    EXPECT_GT(gScheduledClassCount, scheduledBefore + 1);
    EXPECT_EQ(schedule::DifferenceFromRebuild(w->store()), QString());
    closeWindow(*w);
}
