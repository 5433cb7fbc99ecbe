// The placement and score windows as the user meets them: opened from the main menu's "分班" and "计分" on
// schools of several shapes, on a screen of 1000 x 700 and on a large one. Each lies inside the screen with
// no control squeezed or covering another, in every way of placing and every way of treating a score of 0
// (which show and hide parts of the windows), with no internal-error message.
#include "check/gui/ScreenShapes.h"

#include "core/Model.h"
#include "platform/gui/Forms.h"
#include "shell/gui/FrmPkb.h"
#include "students/gui/FrmFb.h"
#include "students/gui/FrmJf.h"
#include "students/gui/StudentWindows.h"
#include "support/ShellWindowTest.h"
#include "windows/MainMenuWindows.h"

#include <QAction>
#include <QRadioButton>
#include <functional>

using namespace Module1;
using screenshapes::kScreens;
using screenshapes::kShapes;

namespace {

class StudentWindowsScreenTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        auto owned = std::make_unique<screenshapes::DefaultAnswers>();
        answers = owned.get();
        platform::installDialogs(std::move(owned));
        dialogs = nullptr;
        windows::mainMenuWindows() = {};
        students::registerStudentWindows();
    }
    void TearDown() override
    {
        ShellWindowTest::TearDown();
        windows::mainMenuWindows() = {};
    }

    // The shape's school opened, the screen set, and the main window shown in the advanced interface (where
    // the other modules' entries are).
    FrmPkb& openSchool(const screenshapes::SchoolShape& shape, const screenshapes::Screen& screen)
    {
        unloadAllWindows();
        const QString folder = path(QString::fromLatin1(shape.name) + QString::number(screen.width));
        QDir().mkpath(folder);
        EXPECT_FALSE(screenshapes::makeSchool(shape, folder).isEmpty());
        screenshapes::setScreen(screen);
        gSideFileRoot = folder + QLatin1Char('/');
        gInterfaceLevel = 1;
        FrmPkb& main = platform::Forms::show<FrmPkb>();
        QCoreApplication::processEvents();
        return main;
    }

    screenshapes::DefaultAnswers* answers = nullptr;
};

// A window of the main menu: its entry, and the choices that show and hide its parts.
struct StudentWindow {
    const char* name;
    QAction* FrmPkb::*entry;
    std::function<QWidget*()> find;
    std::function<std::vector<QRadioButton*>(QWidget&)> choices;
};

TEST_F(StudentWindowsScreenTest, EachWindowFitsInEveryModeOnEveryShape)
{
    const StudentWindow windows[] = {
        { "FrmFb", &FrmPkb::MnuFb, [] { return static_cast<QWidget*>(platform::Forms::find<FrmFb>()); },
            [](QWidget& w) {
                auto& fb = static_cast<FrmFb&>(w);
                std::vector<QRadioButton*> all(fb.OptFbfs.begin(), fb.OptFbfs.end());
                all.insert(all.end(), fb.OptJfzdzxcz.begin(), fb.OptJfzdzxcz.end());
                all.push_back(fb.OptFbfs[0]);
                return all;
            } },
        { "FrmJf", &FrmPkb::MnuJf, [] { return static_cast<QWidget*>(platform::Forms::find<FrmJf>()); },
            [](QWidget& w) {
                std::vector<QRadioButton*> all;
                for (QRadioButton* o : static_cast<FrmJf&>(w).OptCl0f)
                    if (o)
                        all.push_back(o);
                return all;
            } },
    };
    for (const StudentWindow& window : windows)
        for (const screenshapes::SchoolShape& shape : kShapes)
            for (const screenshapes::Screen& screen : kScreens) {
                SCOPED_TRACE(window.name + std::string(" ") + screenshapes::caseName(shape, screen));
                FrmPkb& main = openSchool(shape, screen);
                QAction* entry = main.*window.entry;
                ASSERT_TRUE(entry->isEnabled());
                entry->trigger();
                screenshapes::settle();
                QWidget* w = window.find();
                ASSERT_NE(w, nullptr) << answers->prompts.join('\n').toStdString();
                ASSERT_TRUE(w->isVisible());
                {
                    SCOPED_TRACE("opened");
                    screenshapes::expectFits(*w);
                }
                if (screen.width == 1000 && shape.type != 0)
                    screenshapes::screenshot(
                        *w, QStringLiteral("%1_%2_1000x700.png").arg(window.name, shape.name));
                int n = 0;
                for (QRadioButton* choice : window.choices(*w)) {
                    SCOPED_TRACE(choice->text().toStdString());
                    choice->click();
                    screenshapes::expectFits(*w);
                    if (screen.width == 1000 && shape.type == 3)
                        screenshapes::screenshot(*w,
                            QStringLiteral("%1_%2_choice%3_1000x700.png")
                                .arg(window.name, shape.name)
                                .arg(++n));
                }
            }
}

} // namespace
