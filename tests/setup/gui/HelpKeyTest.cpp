// F1 in every window that has a page of the manual opens that page: the key pressed as the user presses
// it, in the window in front. The window kit gives every window its F1; a menu entry that names F1 (the
// class-data window's 使用说明) must not claim the key a second time, or the two claims cancel each other.
#include "XmWindowTest.h"

#include "adjust/gui/FrmKb.h"
#include "adjust/gui/FrmRl.h"
#include "check/gui/FrmJc.h"
#include "check/gui/FrmJdkb.h"
#include "core/ClassDataReader.h"
#include "core/ConditionsReader.h"
#include "core/Model.h"
#include "core/TeacherNamesFile.h"
#include "core/TimetableFile.h"
#include "exams/gui/FrmJkb.h"
#include "output/gui/FrmDykb.h"
#include "platform/Dialogs.h"
#include "platform/gui/Forms.h"
#include "setup/gui/FrmBjsz.h"
#include "setup/gui/FrmBjszMenus.h"
#include "setup/gui/FrmQxsz.h"
#include "setup/gui/FrmXm.h"
#include "shell/gui/FrmGykvra.h"
#include "shell/gui/FrmMm.h"
#include "shell/gui/FrmPkb.h"
#include "shell/gui/FrmXjdkwj.h"
#include "shell/gui/FrmXtsz.h"
#include "students/gui/FrmFb.h"
#include "students/gui/FrmJf.h"
#include "windows/gui/FrmSysm.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/Manual.h"
#include "workload/gui/FrmGzl.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <functional>
#include <memory>

using namespace Module1;

namespace setuptest {
namespace {

// Every question gets its default answer: the test is about the key, not about what the windows ask on
// their way in.
class DefaultAnswers final : public platform::Dialogs {
public:
    void message(Icon, const QString&, const QString&) override { }
    bool question(const QString&, const QString&, bool defaultYes) override { return defaultYes; }
    QString input(const QString&, const QString&, const QString& defaultText) override { return defaultText; }
};

class HelpKeyTest : public XmWindowTest {
protected:
    void TearDown() override
    {
        unloadAll();
        XmWindowTest::TearDown();
    }
};

TEST_F(HelpKeyTest, F1InEachWindowOpensItsPage)
{
    openDemo();
    LoadTeacherNames();
    LoadSchoolConditions();
    gConditionsLoaded = 1;
    LoadClassData();
    LoadTimetableFile(gTimetablePath);
    std::unique_ptr<platform::Dialogs> scripted
        = platform::installDialogs(std::make_unique<DefaultAnswers>());

    const std::pair<const char*, std::function<QWidget*()>> windows[] = {
        { "FrmMm", [] { return &platform::Forms::show<FrmMm>(); } },
        { "FrmPkb", [] { return &platform::Forms::show<FrmPkb>(); } },
        { "FrmXjdkwj", [] { return &platform::Forms::show<FrmXjdkwj>(); } },
        { "FrmXtsz", [] { return &platform::Forms::show<FrmXtsz>(); } },
        { "FrmGykvra", [] { return &platform::Forms::show<FrmGykvra>(); } },
        { "FrmXm", [] { return &platform::Forms::show<FrmXm>(); } },
        { "FrmQxsz", [] { return &platform::Forms::show<FrmQxsz>(); } },
        { "FrmBjsz", [] { return &platform::Forms::show<FrmBjsz>(); } },
        { "FrmKb", [] { return &platform::Forms::show<FrmKb>(); } },
        { "FrmRl", [] { return &platform::Forms::show<FrmRl>(); } },
        { "FrmJc", [] { return &platform::Forms::show<FrmJc>(); } },
        { "FrmJdkb", [] { return &platform::Forms::show<FrmJdkb>(); } },
        { "FrmDykb", [] { return &platform::Forms::show<FrmDykb>(); } },
        { "FrmGzl", [] { return &platform::Forms::show<FrmGzl>(); } },
        { "FrmJkb",
            [] {
                gOperationMode = QStringLiteral("监考表");
                return &platform::Forms::show<FrmJkb>();
            } },
        { "FrmJf", [] { return &platform::Forms::show<FrmJf>(); } },
        { "FrmFb", [] { return &platform::Forms::show<FrmFb>(); } },
        { "FrmXd", [] { return &platform::Forms::show<FrmXd>(); } },
    };
    for (const auto& [name, open] : windows) {
        SCOPED_TRACE(name);
        QWidget* window = open();
        ASSERT_NE(window, nullptr);
        const QString page = QString::fromLatin1(name) + QStringLiteral(".html");
        ASSERT_EQ(windows::manualPageOf(window), page);
        // No entry of the window claims F1 beside the window's own key.
        for (const QAction* a : window->findChildren<QAction*>()) {
            if (windows::isHelpKey(a->shortcut())) {
                EXPECT_EQ(a->shortcutContext(), Qt::WidgetShortcut) << a->text().toStdString();
            }
        }
        if (FrmSysm* help = platform::Forms::find<FrmSysm>())
            help->hide();
        window->show();
        window->raise();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_F1);
        FrmSysm* help = platform::Forms::find<FrmSysm>();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->TxtNr->source().fileName(), page);
        help->hide();
        window->hide();
    }

    // The class-data window's menu still names the key, and its 帮助 button opens the same page.
    FrmBjsz* classData = platform::Forms::find<FrmBjsz>();
    ASSERT_NE(classData, nullptr);
    EXPECT_EQ(classData->commands->MnuSysm->shortcut(), QKeySequence(QKeySequence::HelpContents));
    classData->commands->Toolbar1Button(QStringLiteral("帮助"))->trigger();
    EXPECT_EQ(platform::Forms::get<FrmSysm>().TxtNr->source().fileName(), QStringLiteral("FrmBjsz.html"));
    platform::installDialogs(std::move(scripted));
}

} // namespace
} // namespace setuptest
