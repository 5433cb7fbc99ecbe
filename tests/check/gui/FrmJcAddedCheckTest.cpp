// A check added to the table after the built-in ones, driven offscreen on the demonstration school: it
// stands last in the check list, choosing it sets the window up for teachers, its run lists what its
// runner found under its heading with the teachers' hint, and a click on a finding opens that teacher.
#include "check/CheckDef.h"
#include "check/CheckingSetup.h"
#include "check/CheckingWindowLink.h"
#include "check/FloatingWindowLink.h"
#include "check/gui/FrmJc.h"
#include "check/gui/FrmJdkb.h"
#include "check/gui/JcPartAccess.h"

#include "SchoolFiles.h"
#include "core/ClassIndexes.h"
#include "core/Model.h"
#include "platform/gui/Forms.h"
#include "support/ShellWindowTest.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

using namespace Module1;
using jctest::jcResults;
using jctest::jcSelection;

namespace {

class FrmJcAddedCheckTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        const schoolgen::LoadOutcome loaded
            = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        gClassCourseTeacherIndex.redim({ { gFirstGrade, gLastGrade }, { 0, 92 }, { 0, gCourseCount } });
        gClassTeacherCourseIndex.redim({ { gFirstGrade, gLastGrade }, { 0, 92 } });
        gGradeCourseTeachers.redim({ { gFirstGrade, gLastGrade }, { 0, gCourseCount } });
        RebuildClassIndexes();
        check::registerCheckingWindow();
        check::registerFloatingWindow();
        check::floatingWindowHost().layerShown = [] { return 1; };
        check::floatingWindowHost().enableGridTitles = [] {};
        gTimetableLayer = 1;
    }
    void TearDown() override
    {
        ShellWindowTest::TearDown();
        check::checkingWindow() = {};
        check::floatingWindow() = {};
        check::floatingWindowHost() = {};
    }
    // A teacher check whose runner finds the second teacher it is given.
    check::CheckDef teacherCheck()
    {
        check::CheckDef def = check::checkOn(check::CheckObjects::Teachers);
        def.caption = QStringLiteral("新增的教师检查");
        def.run = [this](const check::CheckInput& in) {
            givenTeachers = in.sets.teacherCodes;
            check::CheckRun run;
            run.built = true;
            run.findings.push_back(
                { in.sets.teacherCodes.mid(3, 3), gTeacherNames(0, 2), QStringLiteral("　有新问题") });
            run.summary = QStringLiteral("　　有新问题的教师。");
            return run;
        };
        return def;
    }
    FrmJc& open()
    {
        gOperationMode = QStringLiteral("查班");
        check::checkingWindow().open();
        FrmJc* w = platform::Forms::find<FrmJc>();
        EXPECT_NE(w, nullptr);
        QCoreApplication::processEvents();
        return *w;
    }
    static void clickLine(QListWidget* l, int row)
    {
        QCoreApplication::processEvents();
        l->scrollToItem(l->item(row));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
    }
    QString givenTeachers;
};

} // namespace

TEST_F(FrmJcAddedCheckTest, StandsInTheListRunsAndOpensItsTeacher)
{
    const check::ScopedCheck added(teacherCheck());
    FrmJc& w = open();
    QListWidget* list = jcSelection(w).LstJcxm;
    ASSERT_EQ(list->count(), check::checkCount());
    // The last line: its number after the last check's, and its caption.
    const QString line = QStringLiteral("(%1)新增的教师检查").arg(added.item() + 1, 2);
    EXPECT_EQ(list->item(added.item())->text(), line);
    EXPECT_EQ(added.item(), list->count() - 1);

    // Chosen after a whole-school check: the teachers' frame again, "年级" and "班级" free again.
    clickLine(list, check::checkItem(check::CheckId::WeeklyCounts));
    clickLine(list, added.item());
    EXPECT_EQ(jcResults(w).Label7->text(), line);
    EXPECT_EQ(gOperationMode, QStringLiteral("检查教师"));
    EXPECT_TRUE(jcSelection(w).FraJs->isVisibleTo(&w));
    EXPECT_TRUE(jcSelection(w).OptNj->isEnabled());

    // The run: every teacher given, the finding listed under the heading with the teachers' hint.
    w.toolbarButton(1)->trigger();
    EXPECT_EQ(gCheckItemIndex, added.item());
    EXPECT_EQ(givenTeachers.size(), 3 * gTeacherCount);
    EXPECT_EQ(jcResults(w).Label7->text(), line);
    ASSERT_EQ(jcResults(w).LstJcjg->count(), 1);
    EXPECT_EQ(jcResults(w).LstJcjg->item(0)->text(),
        QStringLiteral("002") + gTeacherNames(0, 2) + QStringLiteral("　有新问题"));
    EXPECT_EQ(jcResults(w).LblTs->text(), QStringLiteral("　　有新问题的教师。"));
    EXPECT_EQ(jcResults(w).Label4->text(), QStringLiteral("选择上框中某教师则显示该教师课表"));
    EXPECT_TRUE(jcResults(w).Label4->isVisibleTo(&w));
    EXPECT_TRUE(w.toolbarButton(2)->isEnabled());
    EXPECT_TRUE(w.toolbarButton(3)->isEnabled());

    // A click on the finding opens that teacher's week in the floating window.
    clickLine(jcResults(w).LstJcjg, 0);
    FrmJdkb* f = platform::Forms::find<FrmJdkb>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->List1->count(), gTeacherCount);
    EXPECT_EQ(f->List1->currentRow(), 1);
    EXPECT_EQ(gOperationMode, QStringLiteral("检查教师"));
}
