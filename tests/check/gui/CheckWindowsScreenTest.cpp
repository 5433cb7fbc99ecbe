// The checking window and the floating timetable as the user meets them: opened from the scheduling
// window's menu entries on schools of several shapes, on a screen of 1000 x 700 and on a large one. Each lies
// inside the screen with no control squeezed or covering another, for every check of the list, for a
// teacher's week and for each of the twelve master tables, with no internal-error message. The screenshots
// of the small screen are kept beside the test program.
#include "check/gui/ScreenShapes.h"

#include "adjust/gui/FrmKb.h"
#include "adjust/gui/FrmKb_menu.h"
#include "check/CheckingWindowLink.h"
#include "check/FloatingWindowLink.h"
#include "check/SchedulingCheckLink.h"
#include "check/gui/FrmJc.h"
#include "check/gui/FrmJdkb.h"
#include "check/gui/JcPartAccess.h"
#include "core/Model.h"
#include "output/state/PrintWindowLink.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "support/ShellWindowTest.h"
#include "windows/MainMenuWindows.h"

#include <QAction>
#include <QListWidget>
#include <QScrollArea>

using namespace Module1;
using jctest::jcSelection;
using screenshapes::kScreens;
using screenshapes::kShapes;

namespace {

class CheckWindowsScreenTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        auto owned = std::make_unique<screenshapes::DefaultAnswers>();
        answers = owned.get();
        platform::installDialogs(std::move(owned));
        dialogs = nullptr;
        adjust::kbSession() = {};
        windows::mainMenuWindows() = {};
        check::registerCheckingWindow();
        check::registerFloatingWindow();
        output::printWindowLink().open = [] {};
    }
    void TearDown() override
    {
        ShellWindowTest::TearDown();
        output::printWindowLink() = {};
        check::checkingWindow() = {};
        check::floatingWindow() = {};
        check::floatingWindowHost() = {};
        check::schedulingCheckHost() = {};
        windows::mainMenuWindows() = {};
        adjust::kbSession() = {};
    }

    FrmKb* enter(const screenshapes::SchoolShape& shape, const screenshapes::Screen& screen)
    {
        return screenshapes::enterSchedulingWindow(
            shape, screen, path(QString::fromLatin1(shape.name) + QString::number(screen.width)), *answers);
    }

    screenshapes::DefaultAnswers* answers = nullptr;
};

// Every check of the list chosen in turn: the window stays on the screen with its controls apart, as it
// opened and at the whole screen's size.
TEST_F(CheckWindowsScreenTest, TheCheckingWindowFitsForEveryCheckOnEveryShape)
{
    for (const screenshapes::SchoolShape& shape : kShapes)
        for (const screenshapes::Screen& screen : kScreens) {
            SCOPED_TRACE(screenshapes::caseName(shape, screen));
            FrmKb* kb = enter(shape, screen);
            ASSERT_NE(kb, nullptr);
            QAction* entry = kb->commands().menuEntry(QStringLiteral("MnuJc"));
            ASSERT_TRUE(entry && entry->isEnabled());
            entry->trigger();
            screenshapes::settle();
            FrmJc* w = platform::Forms::find<FrmJc>();
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(w->isVisible());
            QListWidget* items = jcSelection(*w).LstJcxm;
            ASSERT_GT(items->count(), 0);
            for (int item = 0; item < items->count(); ++item) {
                SCOPED_TRACE(items->item(item)->text().toStdString());
                items->setCurrentRow(item);
                w->LstJcxm_Click();
                screenshapes::expectFits(*w);
                // The period picker (checks of chosen periods) stands whole in the parameters' column as it
                // opens, every day and period of the week in view.
                const platform::TimetableGrid* picker = jcSelection(*w).MSFG;
                if (picker->isVisible()) {
                    const QScrollArea* column = nullptr;
                    for (QWidget* p = picker->parentWidget(); p && !column; p = p->parentWidget())
                        column = qobject_cast<const QScrollArea*>(p);
                    ASSERT_NE(column, nullptr);
                    const QPoint at = picker->mapTo(column->viewport(), QPoint(0, 0));
                    EXPECT_LE(at.y() + picker->height(), column->viewport()->height())
                        << picker->rows() - 1 << " periods";
                }
                if (screen.width == 1000 && shape.type != 0 && item % 6 == 0)
                    screenshapes::screenshot(
                        *w, QStringLiteral("FrmJc_%1_check%2_1000x700.png").arg(shape.name).arg(item + 1));
            }
            platform::Forms::unload<FrmJc>();
            finishDeletions();
        }
}

// The floating timetable opened on the first teacher's week ("一张教师课表...") and on each master table of
// the menu: on the screen with its controls apart.
TEST_F(CheckWindowsScreenTest, TheFloatingTimetableFitsForAWeekAndEveryMasterTableOnEveryShape)
{
    static const char* const kEntries[] = { "MnuCs", "MnuBjzbkcjcH", "MnuBjzbkcqcH", "MnuBjzbkcjcS",
        "MnuBjzbkcqcS", "MnuJszbkcjcH", "MnuJszbkcqcH", "MnuJszbkcjcS", "MnuJszbkcqcS", "MnuJshizbkcjcH",
        "MnuJshizbkcqcH", "MnuJshizbkcjcS", "MnuJshizbkcqcS" };
    for (const screenshapes::SchoolShape& shape : kShapes)
        for (const screenshapes::Screen& screen : kScreens) {
            SCOPED_TRACE(screenshapes::caseName(shape, screen));
            FrmKb* kb = enter(shape, screen);
            ASSERT_NE(kb, nullptr);
            QListWidget* teachers = kb->teacherBox().lstJs();
            ASSERT_GT(teachers->count(), 0);
            for (const char* name : kEntries) {
                SCOPED_TRACE(name);
                if (QString::fromLatin1(name) == u"MnuCs") {
                    teachers->clearSelection();
                    teachers->setCurrentRow(0, QItemSelectionModel::Select);
                    QCoreApplication::processEvents();
                }
                QAction* entry = kb->commands().menuEntry(QString::fromLatin1(name));
                ASSERT_NE(entry, nullptr);
                if (!entry->isEnabled())
                    continue; // a school without rooms has no room master tables
                entry->trigger();
                screenshapes::settle();
                FrmJdkb* w = platform::Forms::find<FrmJdkb>();
                ASSERT_NE(w, nullptr);
                ASSERT_TRUE(w->isVisible());
                EXPECT_GT(w->MSFG->rows(), 1);
                screenshapes::expectFits(*w);
                if (screen.width == 1000 && shape.type != 0)
                    screenshapes::screenshot(
                        *w, QStringLiteral("FrmJdkb_%1_%2_1000x700.png").arg(shape.name).arg(name));
                platform::Forms::unload<FrmJdkb>();
                finishDeletions();
            }
        }
}

} // namespace
