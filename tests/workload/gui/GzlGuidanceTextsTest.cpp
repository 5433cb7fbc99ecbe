// The tool tips of the workload window's points commands, read from the window's own controls.
#include "../WorkloadFixture.h"

#include "core/Model.h"
#include "platform/gui/FontNames.h"
#include "platform/gui/Forms.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/WindowKit.h"
#include "workload/gui/FrmGzl.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>

namespace {

// Wraps each test in the base fixture: its SetUp runs first and its TearDown last, so the window
// lives wholly inside the base fixture's set-up state.
class GzlGuidanceTextsTest : public workloadtest::WorkloadModelTest {
protected:
    void SetUp() override
    {
        WorkloadModelTest::SetUp();
        platform::installFontSubstitutions();
        platform::Forms::setModalBlocking(false);
        windows::resetProgramEndRequest();
        windows::mainMenuWindows() = {};
        workload::registerWorkloadWindow();
        Module1::gScreenWidth = 21600;
        Module1::gScreenHeight = 12600;
        // Column 0 takes the character at index 14, a second Monday "一"; columns 1 to 14 take
        // index d - 1, so 7 gives "日" and 8 starts the next week with "一".
        for (int d = 0; d <= 14; ++d)
            Module1::gDayLabels(0, d)
                = QStringLiteral("一二三四五六日一二三四五六日一").mid(d > 0 ? d - 1 : 14, 1);
        Module1::gUsagePasswordState = 2;
    }
    void TearDown() override
    {
        platform::Forms::unloadAll();
        // No event loop runs here, so objects queued with deleteLater are destroyed by hand,
        // before the base fixture is torn down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        windows::mainMenuWindows() = {};
        windows::resetProgramEndRequest();
        WorkloadModelTest::TearDown();
    }
};

} // namespace

TEST_F(GzlGuidanceTextsTest, PointsCommandsExplainThemselves)
{
    FrmGzl& w = platform::Forms::show<FrmGzl>();
    struct Tip {
        const char* control;
        QString shown;
        const char16_t* text;
    };
    const Tip tips[] = {
        { "CmbZjfxk", w.CmbZjfxk->toolTip(), u"一个年级的一种课程叫做一个课头" },
        { "CmdTjgzlf", w.CmdTjgzlf->toolTip(), u"输入津贴标准后按本键统计工作量分" },
        { "CmdFzqtf", w.CmdFzqtf->toolTip(), u"把其他文件中的其他分复制到表格" },
    };
    // EXPECT_EQ lets the loop go on after a mismatch, and the streamed control name tells which
    // tip differed.
    for (const Tip& t : tips)
        EXPECT_EQ(t.shown, QString::fromUtf16(t.text)) << t.control;
    w.discardUnsavedChanges();
}
