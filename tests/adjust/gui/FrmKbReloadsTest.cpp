// What one opening of the scheduling window keeps across the reloads its own commands make (a declined
// school-wide exchange, leaving "代课", a deletion of a class's timetable): the question about classes whose
// timetables differ from their teachers' is asked once, and teacher periods blocked with "不排" stay blocked
// until the user closes the window, which says that they are not kept. Driven offscreen on the
// demonstration school with the floating window registered as the program registers it.
#include "FrmKbFixture.h"

#include "check/FloatingClicks.h"
#include "check/FloatingWindowLink.h"
#include "check/gui/FrmJdkb.h"
#include "core/Model.h"
#include "platform/Random.h"
#include "platform/VbString.h"
#include "schedule/TimetableRebuild.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <vector>

using namespace Module1;

namespace {

class FrmKbReloadsTest : public FrmKbTest {
protected:
    void SetUp() override
    {
        FrmKbTest::SetUp();
        check::registerFloatingWindow();
    }
    void TearDown() override
    {
        FrmKbTest::TearDown();
        check::floatingWindow() = {};
        check::floatingWindowHost() = {};
    }
    FrmKb* open()
    {
        gInterfaceLevel = 1;
        gUsagePasswordState = 2;
        if (!EnterSchedulingWindow())
            return nullptr;
        FrmKb* w = platform::Forms::find<FrmKb>();
        if (w)
            clickFirstClass(*w);
        return w;
    }
    static FrmKb* afterReload()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return platform::Forms::find<FrmKb>();
    }
    // The exchange of periods 1 and 2 in every class, declined at its last question: the window enters
    // itself anew with nothing changed.
    void declinedExchange(FrmKb& w)
    {
        dialogs->answerYes();
        dialogs->answerYes();
        dialogs->answerInput(QStringLiteral("1"));
        dialogs->answerInput(QStringLiteral("2"));
        dialogs->answerNo();
        for (QAction* entry : w.commands().Toolbar1ButtonMenu(19)->actions())
            if (entry->text() == u"强行交换全校所有班级每天第A节和第B节的课表")
                entry->trigger();
    }
    // "代课" entered for the teacher and left at once ("退出代课"), which loads the window again.
    void substitutionLeft(FrmKb& w, int teacher)
    {
        chooseTeacher(w, teacher);
        w.commands().Toolbar1_ButtonClick(QStringLiteral("代课"));
        ASSERT_EQ(gOperationMode, QStringLiteral("代课"));
        if (!w.boxes().cmdDkqd()->isHidden())
            dialogs->answerNo(); // leave without confirming
        w.boxes().cmdTC()->click();
        QCoreApplication::processEvents();
    }
    // The timetable of class 0803 deleted (its unified lessons kept): the window enters itself anew.
    void classDeleted(FrmKb& w)
    {
        w.classBox().optYp()->setChecked(true);
        w.classBox().OptYp_Click();
        for (int i = 0; i < w.classBox().lstBj()->count(); ++i)
            if (w.classBox().lstBj()->item(i)->text().startsWith(u"0803"))
                w.boxes().selectOnly(schedule::ListBox::LstBj, i);
        dialogs->answerYes(); // delete the timetable
        dialogs->answerYes(); // for sure
        if (gUnifiedLessonCount > 0)
            dialogs->answerYes(); // keep the unified lessons
        w.clearing().MnuScbjkb_Click();
    }
    static void chooseTeacher(FrmKb& w, int teacher)
    {
        QListWidget* box = w.teacherBox().lstJs();
        box->clearSelection();
        for (int i = 0; i < box->count(); ++i)
            if (platform::ValInt(box->item(i)->text().left(3)) == teacher) {
                box->setCurrentItem(box->item(i));
                box->item(i)->setSelected(true);
            }
        w.teacherBox().LstJs_MouseDown(Qt::LeftButton);
    }
    // Closes the window with its close command, answering the question about unscheduled classes.
    void closeWindow(FrmKb& w)
    {
        if (gScheduledClassCount < gTotalClassCount)
            dialogs->answerYes(); // "还有 …个班的课表未排，现在退回主菜单吗？"
        w.MnuGb_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    int consistencyQuestions() const
    {
        int n = 0;
        for (const testkit::Prompt& p : dialogs->prompts)
            n += p.kind == testkit::Prompt::Question
                    && p.text.contains(QStringLiteral("班级课表和教师课表不一致"))
                ? 1
                : 0;
        return n;
    }
};

// The demonstration school with a lesson of 初一２班 moved onto a period its teacher teaches 初一１班: the
// load asks once (No kept the timetables); the window's own reloads and the check after the last class
// that "机排" finishes do not ask again.
TEST_F(FrmKbReloadsTest, TheConsistencyQuestionIsAskedOncePerOpening)
{
    adjusttest::copyDemoSchool(tempDir.path());
    ASSERT_TRUE(adjusttest::makeDemoTeacherClash());
    dialogs->answerDefault(); // Enter: the timetables are kept
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(consistencyQuestions(), 1);
    EXPECT_EQ(w->session().mConsistencyAsked, 1);

    const std::vector<std::pair<const char*, std::function<void(FrmKb&)>>> reloads {
        { "declined exchange", [this](FrmKb& kb) { declinedExchange(kb); } },
        { "substitution left", [this](FrmKb& kb) { substitutionLeft(kb, 1); } },
        { "class deleted", [this](FrmKb& kb) { classDeleted(kb); } },
    };
    for (const auto& [what, reload] : reloads) {
        SCOPED_TRACE(what);
        reload(*w);
        w = afterReload();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(consistencyQuestions(), 1);
        EXPECT_EQ(w->session().mConsistencyAsked, 1);
        EXPECT_TRUE(dialogs->allAnswersUsed());
    }

    // "机排" of the class deleted finishes the last class: the checks of the whole timetable run without the
    // question.
    ASSERT_EQ(gScheduledClassCount, gTotalClassCount - 1);
    w->classBox().optWp()->setChecked(true);
    w->classBox().OptWp_Click();
    ASSERT_GE(w->classBox().lstBj()->count(), 1);
    w->boxes().selectOnly(schedule::ListBox::LstBj, 0);
    w->LstBj_Click();
    platform::seedRandom(1);
    w->MnuZbpk_Click();
    if (gScheduledClassCount == gTotalClassCount)
        EXPECT_EQ(consistencyQuestions(), 1);
    else
        ADD_FAILURE() << "机排 left the class unfinished; the last-class checks did not run";

    // A new opening asks again.
    closeWindow(*w);
    dialogs->answerDefault();
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(consistencyQuestions(), 2);
}

// A period blocked with "不排" through the floating window stays blocked (both layers) across every reload
// of the window; closing the window says that the blocks are not kept, and the next opening has none.
TEST_F(FrmKbReloadsTest, BlockedPeriodsLastUntilTheWindowIsClosed)
{
    adjusttest::copyDemoSchool(tempDir.path());
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    // A teacher with a free period on the long-term layer.
    int teacher = 0, day = 0, period = 0;
    for (int t = 1; t <= gTeacherCount && teacher == 0; ++t)
        for (int d = gFirstWeekday; d <= gLastWeekday && teacher == 0; ++d)
            for (int p = 1; p <= gPeriodsPerDay && teacher == 0; ++p)
                if (gTeacherTimetable(1, d, p, t).isEmpty()) {
                    teacher = t;
                    day = d;
                    period = p;
                }
    ASSERT_GT(teacher, 0);
    chooseTeacher(*w, teacher);
    w->commands().Toolbar1_ButtonClick(QStringLiteral("不排"));
    ASSERT_EQ(gOperationMode, QStringLiteral("不排"));
    FrmJdkb* floating = platform::Forms::find<FrmJdkb>();
    ASSERT_NE(floating, nullptr);
    int row = -1, col = -1;
    for (int r = 1; r < floating->MSFG->rows() && row < 0; ++r)
        for (int c = 1; c < floating->MSFG->cols() && row < 0; ++c) {
            const check::DayPeriod at = check::singleWeekCellAt(r, c);
            if (at.day == day && at.period == period) {
                row = r;
                col = c;
            }
        }
    ASSERT_GE(row, 0);
    floating->MSFG_Click(row, col); // "教师要求不排●" is chosen when the window opens
    ASSERT_EQ(gTeacherTimetable(1, day, period, teacher), QStringLiteral("2"));
    check::floatingWindow().close();
    ASSERT_NE(gOperationMode, QStringLiteral("不排"));

    const std::vector<std::pair<const char*, std::function<void(FrmKb&)>>> reloads {
        { "declined exchange", [this](FrmKb& kb) { declinedExchange(kb); } },
        { "substitution left", [this, teacher](FrmKb& kb) { substitutionLeft(kb, teacher); } },
        { "class deleted", [this](FrmKb& kb) { classDeleted(kb); } },
    };
    for (const auto& [what, reload] : reloads) {
        SCOPED_TRACE(what);
        dialogs->prompts.clear();
        reload(*w);
        w = afterReload();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(gTeacherTimetable(1, day, period, teacher), QStringLiteral("2"));
        EXPECT_EQ(gTeacherTimetable(2, day, period, teacher), QStringLiteral("2"));
        EXPECT_FALSE(dialogs->saw(QStringLiteral("不入排课数据")));
        EXPECT_EQ(schedule::DifferenceFromRebuild(w->store()), QString());
    }

    dialogs->prompts.clear();
    closeWindow(*w);
    EXPECT_EQ(platform::Forms::find<FrmKb>(), nullptr);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("关闭“排课调课”模块后不再保留")));

    dialogs->prompts.clear();
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(gTeacherTimetable(1, day, period, teacher).isEmpty());
    closeWindow(*w);
    EXPECT_FALSE(dialogs->saw(QStringLiteral("不入排课数据")));
}

} // namespace
