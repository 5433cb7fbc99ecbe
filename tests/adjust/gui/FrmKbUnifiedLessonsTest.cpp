// The scheduling window's "统一课..." and its toolbar button "查统": enabled when the print-and-export
// window makes the unified-lesson table; a press switches undo off and shows the table at once under the
// mode word "查统", the caller's word kept to be given back.
#include "FrmKbFixture.h"

#include "adjust/gui/FrmKb.h"
#include "core/Model.h"
#include "output/state/PrintWindowLink.h"
#include "platform/gui/Forms.h"

#include <QAction>
#include <QCoreApplication>

using namespace Module1;

namespace {

class FrmKbUnifiedLessonsTest : public FrmKbTest {
protected:
    void TearDown() override
    {
        output::printWindowLink() = {};
        FrmKbTest::TearDown();
    }
};

TEST_F(FrmKbUnifiedLessonsTest, ShowsTheUnifiedLessonsAtOnce)
{
    adjusttest::copyDemoSchool(tempDir.path(), true);
    gInterfaceLevel = 1;
    adjusttest::readSchool();
    ASSERT_GT(gUnifiedLessonCount, 0);
    QStringList shown;
    output::printWindowLink().viewItemAtOnce
        = [&shown](int item) { shown << QStringLiteral("%1 %2").arg(item).arg(gOperationMode); };
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    QAction* entry = w->commands().menuEntry(QStringLiteral("MnuCt"));
    ASSERT_TRUE(entry->isEnabled());
    const QString before = gOperationMode;
    w->commands().menuEntry(QStringLiteral("MnuCx"))->setEnabled(true);
    entry->trigger();
    EXPECT_EQ(shown, QStringList { QStringLiteral("10 查统") });
    EXPECT_EQ(gSavedOperationMode, before);
    EXPECT_FALSE(w->commands().menuEntry(QStringLiteral("MnuCx"))->isEnabled());
}

} // namespace
