// The calendar as the user meets it: opened from the scheduling window on schools of several shapes, on a
// screen of 1000 x 700 and on a large one, for the range of the temporary timetable ("调课") and for a
// substitution ("代课", with its reason, the teachers proposed first and the courses taken over). It lies
// inside the screen with no control squeezed or covering another, with no internal-error message.
#include "check/gui/ScreenShapes.h"

#include "adjust/gui/FrmKb.h"
#include "adjust/gui/FrmKb_band.h"
#include "adjust/gui/FrmKb_menu.h"
#include "adjust/gui/FrmKb_teacherbox.h"
#include "adjust/gui/FrmRl.h"
#include "core/Model.h"
#include "output/state/PrintWindowLink.h"
#include "platform/gui/Forms.h"
#include "support/ShellWindowTest.h"
#include "windows/MainMenuWindows.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;
using screenshapes::kScreens;
using screenshapes::kShapes;

namespace {

class FrmRlScreenTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        auto owned = std::make_unique<screenshapes::DefaultAnswers>();
        answers = owned.get();
        platform::installDialogs(std::move(owned));
        dialogs = nullptr;
        windows::mainMenuWindows() = {};
        output::printWindowLink().open = [] {};
    }
    void TearDown() override
    {
        ShellWindowTest::TearDown();
        output::printWindowLink() = {};
        windows::mainMenuWindows() = {};
        adjust::kbSession() = {};
    }
    screenshapes::DefaultAnswers* answers = nullptr;
};

// A teacher with a lesson of a class (not a unified lesson) in the week, or 0.
int teacherWithALesson()
{
    for (int t = 1; t <= gTeacherCount; ++t)
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p)
                if (gTeacherTimetable(1, d, p, t).size() >= 10 && gTeacherTimetable(1, d, p, t).at(3) != u'9')
                    return t;
    return 0;
}

TEST_F(FrmRlScreenTest, TheCalendarFitsForARangeAndASubstitutionOnEveryShape)
{
    for (const screenshapes::SchoolShape& shape : kShapes)
        for (const screenshapes::Screen& screen : kScreens) {
            SCOPED_TRACE(screenshapes::caseName(shape, screen));
            FrmKb* kb = screenshapes::enterSchedulingWindow(shape, screen,
                path(QString::fromLatin1(shape.name) + QString::number(screen.width)), *answers);
            ASSERT_NE(kb, nullptr);

            // "调课": the temporary timetable's range chosen in the calendar.
            gOperationMode = QStringLiteral("查班");
            kb->layers().lstCqls()->setCurrentRow(1);
            QCoreApplication::processEvents();
            FrmRl* range = platform::Forms::find<FrmRl>();
            ASSERT_NE(range, nullptr);
            ASSERT_TRUE(range->isVisible());
            {
                SCOPED_TRACE("range");
                screenshapes::expectFits(*range);
            }
            if (screen.width == 1000)
                screenshapes::screenshot(
                    *range, QStringLiteral("FrmRl_%1_range_1000x700.png").arg(shape.name));
            range->CmdGb->click();
            finishDeletions();
            kb = platform::Forms::find<FrmKb>();
            ASSERT_NE(kb, nullptr);
            kb->layers().lstCqls()->setCurrentRow(0);
            QCoreApplication::processEvents();

            // "代课" of a teacher with a lesson: the calendar with the substitution's parts, each of its
            // choices of courses shown.
            const int absent = teacherWithALesson();
            ASSERT_GT(absent, 0);
            QListWidget* teachers = kb->teacherBox().lstJs();
            teachers->clearSelection();
            for (int i = 0; i < teachers->count(); ++i)
                if (teachers->item(i)->text().left(3).toInt() == absent) {
                    teachers->setCurrentRow(i);
                    teachers->item(i)->setSelected(true);
                }
            kb->teacherBox().LstJs_MouseDown(Qt::LeftButton);
            kb->commands().Toolbar1_ButtonClick(QStringLiteral("代课"));
            ASSERT_EQ(gOperationMode, u"代课") << answers->prompts.join('\n').toStdString();
            FrmRl* w = platform::Forms::find<FrmRl>();
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(w->isVisible());
            for (QRadioButton* choice : w->OptDkkc) {
                SCOPED_TRACE(choice->text().toStdString());
                choice->click();
                screenshapes::expectFits(*w);
            }
            if (screen.width == 1000)
                screenshapes::screenshot(
                    *w, QStringLiteral("FrmRl_%1_substitution_1000x700.png").arg(shape.name));
            platform::Forms::unloadAll();
            finishDeletions();
        }
}

} // namespace
