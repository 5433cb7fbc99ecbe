// The workload window as the user meets it: opened from the scheduling window's "工作量(&L)" on schools of
// several shapes, on a screen of 1000 x 700 and on a large one, and taken through its steps (the teachers'
// assignments shown, their points and their allowances computed, each way of sorting the teachers). The
// window lies inside the screen with no control squeezed or covering another after each step, with no
// internal-error message.
#include "check/gui/ScreenShapes.h"

#include "adjust/gui/FrmKb.h"
#include "adjust/gui/FrmKb_menu.h"
#include "core/Model.h"
#include "output/state/PrintWindowLink.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "support/ShellWindowTest.h"
#include "windows/MainMenuWindows.h"
#include "workload/gui/FrmGzl.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;
using screenshapes::kScreens;
using screenshapes::kShapes;

namespace {

class FrmGzlScreenTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        auto owned = std::make_unique<screenshapes::DefaultAnswers>();
        answers = owned.get();
        platform::installDialogs(std::move(owned));
        dialogs = nullptr;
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

// The cells of the grid whose text is wider than their column: "row,col text".
QStringList cutCells(const platform::TimetableGrid& g)
{
    QStringList cut;
    for (int r = g.fixedRows(); r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c) {
            const QString text = g.textMatrix(r, c).trimmed();
            if (!text.isEmpty() && g.textWidth(text) + 2 > g.columnWidth(c))
                cut << QStringLiteral("%1,%2 %3").arg(r).arg(c).arg(text);
        }
    return cut;
}

// The scheduling window's entry opens the workload window as the program's start links them.
FrmKb* enterWithWorkload(const screenshapes::SchoolShape& shape, const screenshapes::Screen& screen,
    const QString& folder, const screenshapes::DefaultAnswers& answers)
{
    windows::mainMenuWindows() = {};
    workload::registerWorkloadWindow();
    FrmKb* kb = screenshapes::enterSchedulingWindow(shape, screen, folder, answers);
    if (kb)
        kb->commands().refreshEntries();
    return kb;
}

TEST_F(FrmGzlScreenTest, EveryStepKeepsTheWindowOnTheScreenOnEveryShape)
{
    for (const screenshapes::SchoolShape& shape : kShapes)
        for (const screenshapes::Screen& screen : kScreens) {
            SCOPED_TRACE(screenshapes::caseName(shape, screen));
            const QString folder = path(QString::fromLatin1(shape.name) + QString::number(screen.width));
            FrmKb* kb = enterWithWorkload(shape, screen, folder, *answers);
            ASSERT_NE(kb, nullptr);
            const QString base = folder + QLatin1Char('/') + QString::fromLatin1(shape.name);
            gCourseScoresPath = base + QStringLiteral("_Kcfz.txt");
            gAllowanceResultsPath = base + QStringLiteral("_Gzljt.txt");
            gWorkloadPath = base + QStringLiteral("_Gzl.txt");
            QAction* entry = kb->commands().menuEntry(QStringLiteral("MnuGzl"));
            ASSERT_TRUE(entry && entry->isEnabled());
            entry->trigger();
            screenshapes::settle();
            FrmGzl* w = platform::Forms::find<FrmGzl>();
            ASSERT_NE(w, nullptr) << answers->prompts.join('\n').toStdString();
            ASSERT_TRUE(w->isVisible());
            {
                SCOPED_TRACE("opened");
                screenshapes::expectFits(*w);
            }
            const auto small = [&](const char* step) {
                if (screen.width == 1000 && shape.type != 0)
                    screenshapes::screenshot(
                        *w, QStringLiteral("FrmGzl_%1_%2_1000x700.png").arg(shape.name, step));
            };
            small("opened");
            struct Step {
                const char* name;
                QPushButton* FrmGzl::*button;
            };
            for (const Step step : { Step { "assignments", &FrmGzl::CmdXsjsrk },
                     Step { "points", &FrmGzl::CmdTjgzlf }, Step { "allowances", &FrmGzl::CmdTjjt } }) {
                SCOPED_TRACE(step.name);
                QPushButton* button = w->*step.button;
                if (!button->isVisible() || !button->isEnabled())
                    continue;
                button->click();
                screenshapes::expectFits(*w);
                small(step.name);
            }
            EXPECT_GT(w->MSFGGzl->rows(), 1) << answers->prompts.join('\n').toStdString();
            // Every teacher's line reads whole: the class names of the head teachers (a tenth class's
            // among them), the course heads and the points.
            EXPECT_EQ(cutCells(*w->MSFGGzl).join(u'\n').toStdString(), "");
            for (QRadioButton* order : w->OptJspx) {
                SCOPED_TRACE(order->text().toStdString());
                order->click();
                screenshapes::expectFits(*w);
            }
            platform::Forms::unloadAll();
            finishDeletions();
        }
}

} // namespace
