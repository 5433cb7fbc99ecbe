// The teacher window beside the windows and files that hold the school's teachers: while the scheduling
// window is open the list does not grow (its teacher box and timetables were laid out for the teachers it
// found), the file dialog opened and cancelled meanwhile leaves the names counted, and once conditions are
// written the number of virtual names drops no teacher.
#include "XmWindowTest.h"

#include "adjust/gui/FrmKb.h"
#include "adjust/gui/FrmKb_band.h"
#include "core/ConditionsReader.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/TeacherNamesFile.h"
#include "platform/gui/Forms.h"
#include "setup/gui/FrmQxsz.h"
#include "setup/gui/FrmXm.h"
#include "shell/gui/FrmXjdkwj.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace Module1;

namespace setuptest {
namespace {

class FrmXmSchedulingTest : public XmWindowTest {
protected:
    void SetUp() override
    {
        XmWindowTest::SetUp();
        openDemo();
        LoadTeacherNames();
        LoadSchoolConditions();
        gConditionsLoaded = 1;
        ASSERT_EQ(gTeacherCount, 45);
    }
    // The paste way chosen and a paste of two names taken, the questions answered yes.
    static void pasteTwoNames(FrmXm& xm, testkit::ScriptedDialogs& d)
    {
        d.answerYes(); // there are teachers already: add more
        d.answerYes(); // use this way
        xm.OptSrfs[1]->click();
        ASSERT_TRUE(xm.OptSrfs[1]->isChecked());
        d.answerYes(); // the box holds the names
        xm.TxtJs->setPlainText(QStringLiteral("欧阳明远\n司马青云"));
    }
    int teacherLinesInFile() const
    {
        int n = 0;
        for (const QString& l : fileLines(gTeacherNamesPath))
            n += l.startsWith(QLatin1Char('\'')) || l == QStringLiteral("#") ? 0 : 1;
        return n;
    }
};

// The walk's fault: the names pasted while the scheduling window stayed open, then a click in its class box
// read a head teacher's name past the table the paste had cut.
TEST_F(FrmXmSchedulingTest, TheListGrowsOnlyWhileTheSchedulingWindowIsClosed)
{
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* kb = platform::Forms::find<FrmKb>();
    ASSERT_NE(kb, nullptr);
    FrmXm& xm = showWindow();
    const QString refusal = QStringLiteral("　　请先关闭“") + kb->windowTitle().trimmed()
        + QStringLiteral("”窗口，再增加教师。");

    // Each way that adds teachers: the paste, the virtual names and a typed name.
    for (int way : { 1, 4 }) {
        SCOPED_TRACE(way);
        dialogs->prompts.clear();
        xm.OptSrfs[size_t(way)]->click();
        EXPECT_TRUE(dialogs->saw(refusal)) << dialogs->texts().join('\n').toStdString();
        EXPECT_EQ(dialogs->prompts.size(), 1U) << "no question before the refusal";
        EXPECT_TRUE(xm.OptSrfs[0]->isChecked());
        EXPECT_TRUE(xm.TxtJs->isHidden());
    }
    dialogs->prompts.clear();
    xm.TxtRm->setText(QStringLiteral("欧阳明远"));
    xm.MnuTj_Click();
    EXPECT_TRUE(dialogs->saw(refusal));
    EXPECT_EQ(gTeacherCount, 45);
    EXPECT_GE(gTeacherNames.ubound(2), 45);
    EXPECT_EQ(teacherLinesInFile(), 45);

    // The class box still shows every class with its head teacher.
    QListWidget* box = kb->classBox().lstBj();
    ASSERT_GT(box->count(), 0);
    kb->boxes().selectOnly(schedule::ListBox::LstBj, box->count() - 1);
    kb->LstBj_MouseDown(Qt::LeftButton);
    QCoreApplication::processEvents();

    // With the scheduling window closed the paste adds its names after the school's teachers.
    platform::Forms::unload<FrmKb>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(platform::Forms::find<FrmKb>(), nullptr);
    dialogs->prompts.clear();
    pasteTwoNames(xm, *dialogs);
    EXPECT_EQ(gTeacherCount, 47);
    EXPECT_EQ(gTeacherNames(0, 46), QStringLiteral("欧阳明远"));
    EXPECT_EQ(teacherLinesInFile(), 47);
}

// The import dialog opened and cancelled with the teacher window open: the window goes on with the
// school's 45 teachers, and a paste adds to them instead of replacing them.
TEST_F(FrmXmSchedulingTest, TheNamesStayCountedWhileTheFileDialogIsOpenAndAfterItsCancel)
{
    FrmXm& xm = showWindow();
    for (const char* mode : { "导入", "升级" }) {
        SCOPED_TRACE(mode);
        gOperationMode = QString::fromUtf8(mode);
        FrmXjdkwj& d = platform::Forms::show<FrmXjdkwj>();
        EXPECT_EQ(gTeacherCount, 45);
        d.Toolbar1_ButtonClick(QStringLiteral("取消"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(platform::Forms::find<FrmXjdkwj>(), nullptr);
        EXPECT_EQ(gTeacherCount, 45);
        gUpgradeInProgress = 0;
    }
    pasteTwoNames(xm, *dialogs);
    EXPECT_EQ(gTeacherCount, 47);
    EXPECT_EQ(gTeacherNames(0, 1), QStringLiteral("廖凯洁"));
    EXPECT_EQ(teacherLinesInFile(), 47);
}

// The walk's fault: a number of virtual names below the school's 45 teachers cut the list, and the
// conditions window then read a head teacher past it.
TEST_F(FrmXmSchedulingTest, TheNumberOfVirtualNamesDropsNoTeacherOnceConditionsAreWritten)
{
    FrmXm& xm = showWindow();
    dialogs->answerYes(); // there are teachers already: add more
    xm.OptSrfs[4]->click();
    ASSERT_TRUE(xm.OptSrfs[4]->isChecked());
    const struct {
        const char* typed;
        int count;
        bool refused;
    } cases[] = { { "12", 45, true }, { "44.6", 45, false }, { "48", 48, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs->prompts.clear();
        xm.TxtRs->setText(QString::fromUtf8(c.typed));
        xm.TxtRs_Enter();
        EXPECT_EQ(dialogs->saw(QStringLiteral("因为已经编辑全校条件，所以不能删除教师！")), c.refused);
        EXPECT_EQ(gTeacherCount, c.count);
        EXPECT_EQ(xm.TxtRs->text(), QString::number(c.count));
        EXPECT_EQ(gTeacherNames(0, 45), QStringLiteral("龙楠颖"));
    }
    EXPECT_FALSE(gTeacherNames(0, 48).isEmpty());
    platform::Forms::show<FrmQxsz>();
}

} // namespace
} // namespace setuptest
