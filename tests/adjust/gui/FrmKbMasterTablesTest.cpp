// The scheduling window's master-table entries on the demonstration school: each opens the floating
// timetable window on its table, and closing it gives the scheduling window its mode word back.
#include "FrmKbFixture.h"

#include "check/FloatingWindowLink.h"
#include "check/gui/FrmJdkb.h"
#include "platform/gui/TimetableGrid.h"

#include <QAction>
#include <QCoreApplication>
#include <QListWidget>

using namespace Module1;

// Walks the master-table menu entries and follows gOperationMode while the floating window lives:
// an entry puts its own mode word there, the window fills its MSFG grid, and closing it brings the
// earlier word back. The first test makes that round trip for each entry in the list. The second
// triggers two entries without closing in between, so the state saved by the first must survive
// the second. Both register the floating window before entering the scheduling window and reset
// that global link at the end.
TEST_F(FrmKbTest, MasterTableEntriesOpenTheFloatingWindow)
{
    adjusttest::copyDemoSchool(tempDir.path());
    gInterfaceLevel = 1;
    check::registerFloatingWindow();
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    check::floatingWindowHost().layerShown = [w] { return w->boxes().HCqls(); };
    // The position here is also the index into masterTableWords(), so the names must keep that
    // order.
    const char* entries[] = { "MnuBjzbkcjcH", "MnuBjzbkcqcH", "MnuBjzbkcjcS", "MnuBjzbkcqcS", "MnuJszbkcjcH",
        "MnuJszbkcqcH", "MnuJszbkcjcS", "MnuJszbkcqcS", "MnuJshizbkcjcH", "MnuJshizbkcqcH", "MnuJshizbkcjcS",
        "MnuJshizbkcqcS" };
    for (int i = 0; i < 12; ++i) {
        const QString before = gOperationMode;
        QAction* entry = w->commands().menuEntry(QString::fromLatin1(entries[i]));
        ASSERT_TRUE(entry->isEnabled()) << entries[i];
        entry->trigger();
        FrmJdkb* f = platform::Forms::find<FrmJdkb>();
        ASSERT_NE(f, nullptr) << entries[i];
        EXPECT_EQ(gOperationMode, check::masterTableWords()[i]);
        EXPECT_GT(f->MSFG->rows(), 3);
        f->close();
        // Delivers the queued deletion now, before the mode word is compared and the next entry
        // looks up its window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(gOperationMode, before) << entries[i];
    }
    check::floatingWindow() = {};
    // The layerShown lambda captured w, so it must not outlive this window.
    check::floatingWindowHost() = {};
}

TEST_F(FrmKbTest, MasterTableEntrySavesTheStateAndUsesTheWindowsLayer)
{
    adjusttest::copyDemoSchool(tempDir.path());
    gInterfaceLevel = 1;
    check::registerFloatingWindow();
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    clickFirstClass(*w);
    ASSERT_EQ(gOperationMode, QStringLiteral("查班"));
    w->layers().lstCqls()->setCurrentRow(1);
    // Row 1 of the list stands for layer 2.
    ASSERT_EQ(w->boxes().HCqls(), 2);
    w->commands().menuEntry(QStringLiteral("MnuJszbkcjcH"))->trigger();
    EXPECT_EQ(gOperationMode, QStringLiteral("查教师总表1H"));
    EXPECT_EQ(gSavedOperationMode, QStringLiteral("查班"));
    EXPECT_EQ(gTimetableLayer, 2);
    // A second entry while the window is open: the table of the new word, the first state still saved.
    w->commands().menuEntry(QStringLiteral("MnuBjzbkcqcS"))->trigger();
    EXPECT_EQ(gOperationMode, QStringLiteral("查班级总表2S"));
    EXPECT_EQ(gSavedOperationMode, QStringLiteral("查班"));
    FrmJdkb* f = platform::Forms::find<FrmJdkb>();
    ASSERT_NE(f, nullptr);
    EXPECT_GT(f->MSFG->rows(), 3);
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    check::floatingWindow() = {};
}
