// The main window's calendar entries on the demonstration school: each opens the print-and-export window on
// its calendar with the item list locked and shows the table of the term at once.
#include "output/gui/FrmDykb.h"

#include "SchoolFiles.h"
#include "adjust/KbLoad.h"
#include "core/Model.h"
#include "output/state/PrintWindowLink.h"
#include "platform/gui/Forms.h"
#include "platform/gui/PreviewBox.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "shell/gui/FrmPkb.h"
#include "support/ShellWindowTest.h"
#include "windows/MainMenuWindows.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>

using namespace Module1;

namespace {

class FrmDykbCalendarTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        const schoolgen::LoadOutcome loaded
            = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        adjust::LoadWithoutWindow(store);
        gSideFileRoot = tempDir.path() + QLatin1Char('/');
        gScreenWidth = 24000;
        gScreenHeight = 15000;
        gInterfaceLevel = 1;
        output::registerPrintWindow();
    }
    void TearDown() override
    {
        platform::Forms::unload<FrmDykb>();
        platform::Forms::unload<FrmPkb>();
        finishDeletions();
        ShellWindowTest::TearDown();
        output::printWindowLink() = {};
        windows::mainMenuWindows() = {};
    }

    schedule::SchedulingSession session;
    schedule::NullTimetableView nullView;
    schedule::TimetableStore store { session, nullView };
};

TEST_F(FrmDykbCalendarTest, MainWindowEntriesOpenTheLockedCalendar)
{
    fixedNow = QDateTime(QDate(2025, 10, 1), QTime(9, 0));
    FrmPkb& main = platform::Forms::show<FrmPkb>();
    const struct {
        QAction* FrmPkb::*entry;
        int item;
        const char16_t* word;
        const char16_t* range; // the start of the range line
        const char16_t* firstRow; // the first week row
    } cases[] = {
        { &FrmPkb::MnuXl, 11, u"校历", u"２０２５年９月１日～",
            u"┃第　１周┃　９月　１日│　　　　　　│　　　　　　│　　　　　　│　　　　　　│　　　　　　│　　　"
            u"　　　┃" },
        { &FrmPkb::MnuXsl, 12, u"行事历", u"２０２５年９月１日～", u"┃第　１周┃　９月　１日┃　　　　" },
        { &FrmPkb::MnuJdb, 13, u"进度表", u"２０２５年９月１日～", u"┃第　１周┃　９月　１日┃　　　　" },
        // The year calendar of this year, 2025/01/01 a Wednesday.
        { &FrmPkb::MnuNl, 14, u"年历", u"２０２５年１月１日～２０２５年１２月３１日",
            u"┃　　　　　　│　　　　　　│　１月　１日│　１月　２日│" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        dialogs->prompts.clear();
        QAction* entry = main.*(c.entry);
        entry->setEnabled(true);
        entry->trigger();
        QCoreApplication::processEvents();
        FrmDykb* w = platform::Forms::find<FrmDykb>();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral("  ") + QString::fromUtf16(c.word)));
        QComboBox* items = w->contents().cmbXiangmu();
        EXPECT_EQ(items->currentIndex(), c.item);
        EXPECT_FALSE(items->isEnabled());
        const QString preview = w->RichTextBoxZb->text();
        EXPECT_TRUE(preview.contains(QString::fromUtf16(c.range))) << preview.left(600).toStdString();
        EXPECT_TRUE(preview.contains(QString::fromUtf16(c.firstRow))) << preview.left(900).toStdString();
        EXPECT_TRUE(preview.contains(QStringLiteral("清河市第七初级中学")));
        // The year's 53 week rows are taller than an A4 page; the window says so and shows the table.
        if (c.item != 14) {
            EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join(' ').toStdString();
        }
        platform::Forms::unload<FrmDykb>();
        finishDeletions();
    }
}

} // namespace
