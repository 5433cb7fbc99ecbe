// What the floating timetable window asks of the scheduling window, on the demonstration school: the
// teacher chosen first, the grids' titles, where the window stands and its timetables; a title click opens
// a teacher's week with its caption, and the class master table can swap.
#include "FrmKbFixture.h"

#include "check/FloatingWindowLink.h"
#include "check/gui/FrmJdkb.h"
#include "platform/VbString.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

using namespace Module1;

namespace {

// The floating window registered, as the program runs.
class FrmKbFloatingHostTest : public FrmKbTest {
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
};

} // namespace

TEST_F(FrmKbFloatingHostTest, TheHostAnswersFromTheSchedulingWindow)
{
    adjusttest::copyDemoSchool(tempDir.path());
    gInterfaceLevel = 1;
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    clickFirstClass(*w);
    const check::FloatingWindowHost& host = check::floatingWindowHost();
    ASSERT_TRUE(host.firstChosenTeacher && host.gridTitle && host.frameGeometry && host.timetableStore);
    EXPECT_EQ(host.timetableStore(), &w->store());
    EXPECT_EQ(host.frameGeometry(), w->frameGeometry());
    w->teacherBox().lstJs()->clearSelection();
    w->teacherBox().lstJs()->item(2)->setSelected(true);
    EXPECT_EQ(host.firstChosenTeacher(), w->boxes().HJsh());
    EXPECT_GT(host.firstChosenTeacher(), 0);

    // A teacher grid's title: the window at the lower right, the teacher's week with code, name, summary
    // and counts in its caption.
    const QString title = w->grids().title(1)->text();
    const int teacher = platform::ValInt(title.left(3));
    ASSERT_GT(teacher, 0);
    EXPECT_EQ(host.gridTitle(1), title);
    EXPECT_EQ(host.gridTitle(-1), QString());
    gOperationMode = QStringLiteral("查班");
    w->lbl_Click(1);
    FrmJdkb* f = platform::Forms::find<FrmJdkb>();
    ASSERT_NE(f, nullptr);
    const QString caption = f->FraJdkb->title();
    EXPECT_TRUE(caption.startsWith(
        title.left(3) + platform::TrimRight(gTeacherNames(0, teacher)) + QStringLiteral(" ")))
        << caption.toStdString();
    EXPECT_TRUE(caption.contains(QStringLiteral(" 共")) && caption.endsWith(QStringLiteral("节")))
        << caption.toStdString();
    saveScreenshot(*f, QStringLiteral("FrmJdkb_teacher_from_title.png"));

    // The class master table's swap button works on the scheduling window's timetables.
    check::floatingWindow().openMasterTable(QStringLiteral("查班级总表1H"));
    f = platform::Forms::find<FrmJdkb>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->CmdDk->isEnabled());
    f->CmdDk->click();
    EXPECT_EQ(f->CmdDk->text(), QStringLiteral("退调"));
}

// The floating window shows the scheduling window's timetables beside it: closing the scheduling window
// closes it, the master table and the teacher's week alike, and leaves the mode of the closed window.
TEST_F(FrmKbFloatingHostTest, ClosingTheSchedulingWindowClosesTheFloatingWindow)
{
    adjusttest::copyDemoSchool(tempDir.path());
    gInterfaceLevel = 1;
    for (const bool master : { true, false }) {
        SCOPED_TRACE(master);
        ASSERT_TRUE(EnterSchedulingWindow());
        FrmKb* w = platform::Forms::find<FrmKb>();
        ASSERT_NE(w, nullptr);
        clickFirstClass(*w);
        if (master)
            w->commands().menuEntry(QStringLiteral("MnuJshizbkcqcH"))->trigger();
        else
            w->lbl_Click(1);
        ASSERT_TRUE(platform::Forms::isLoaded<FrmJdkb>());
        ASSERT_TRUE(w->closeByProgram());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(platform::Forms::isLoaded<FrmKb>());
        EXPECT_FALSE(platform::Forms::isLoaded<FrmJdkb>());
        EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    }
}
