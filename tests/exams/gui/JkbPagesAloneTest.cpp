// Pages of the invigilation window built alone against the model, each in a stand-in window: page ①'s
// condition boxes, page ②'s staff table filled from the teacher table, and page ④'s shuffled exam
// numbers.
#include "JkbPageHost.h"
#include "JkbWindowTest.h"

#include "../SmallSchool.h"
#include "core/Model.h"
#include "exams/gui/FrmJkbNumbers.h"
#include "exams/gui/FrmJkbSettings.h"
#include "exams/gui/FrmJkbStaff.h"
#include "platform/FileOpener.h"
#include "platform/XlsxReader.h"
#include "platform/gui/TimetableGrid.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

using namespace Module1;

namespace {

class JkbPagesAloneTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // The school the window tests open: a junior school of two grades, five classes each, 40 teachers.
        examstest::buildSmallSchool(host.st, 5, 40);
        platform::setFileOpener([this](const QString& file) {
            opened << file;
            return true;
        });
    }
    void TearDown() override
    {
        platform::setFileOpener({});
        ModelTest::TearDown();
    }
    examstest::JkbPageHost host;
    QStringList opened; // the files handed to the desktop
};

} // namespace

TEST_F(JkbPagesAloneTest, ConditionBoxesKeepTheirRulesOnPageOne)
{
    exams::JkbSettingsPage page(host, &host);
    page.connectHandlers();
    exams::JkbSettingsControls& c = examstest::JkbPageAccess::controls(page);
    c.ChkBxjsqdfs[3]->click();
    EXPECT_FALSE(c.ChkBxjsqdfs[0]->isChecked());
    EXPECT_FALSE(c.ChkBxjsqdfs[2]->isEnabled());
    c.ChkBxjsqdfs[7]->click();
    for (int i = 0; i <= 6; ++i)
        EXPECT_FALSE(c.ChkBxjsqdfs[static_cast<std::size_t>(i)]->isEnabled()) << i;
    c.ChkBxjsqdfs[7]->click();
    EXPECT_TRUE(c.ChkBxjsqdfs[0]->isChecked());
    // Way 6 asks the window to show the grades whose teachers avoid, their own grade's included.
    c.ChkBxjsqdfs[6]->click();
    ASSERT_TRUE(host.avoidance);
    EXPECT_TRUE(host.avoidance->checked[6]);
    EXPECT_TRUE(host.avoidance->gradeTeachersAvoid);

    c.OptTkcksly[1]->click();
    EXPECT_TRUE(c.ChkBxjsqdfs[0]->isChecked());
    EXPECT_FALSE(c.ChkBxjsqdfs[6]->isChecked());
    EXPECT_FALSE(c.ChkKcbj->isEnabled());
    EXPECT_EQ(host.source, 1);
    EXPECT_EQ(host.st.candidateSource, 1);

    gClassStudentCount(gFirstGrade, 1) = 0;
    c.ChkZdjskcrs->click();
    EXPECT_FALSE(c.ChkZdjskcrs->isChecked());
    EXPECT_EQ(host.st.mAutoRoomSize, 0);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("各个班级都有人数本选项才有效。")));
}

TEST_F(JkbPagesAloneTest, StaffEntriesComeFromTheTeacherTableAndSwitchTheCommandsOn)
{
    exams::JkbStaffPage page(host, &host);
    page.connectHandlers();
    page.showOpening();
    exams::JkbStaffControls& c = examstest::JkbPageAccess::controls(page);
    EXPECT_FALSE(exams::jkb::button(c.Toolbar3, QStringLiteral("删除"))->isEnabled());
    EXPECT_EQ(c.MSFG1->textMatrix(0, 5), QStringLiteral("安　　全"));

    // The teacher of row 3 placed in the first staff cell by the page's "修改".
    host.st.mTeacherCurrentRow = 3;
    c.MSFG1->setRow(1);
    c.MSFG1->setCol(0);
    exams::jkb::button(c.Toolbar3, QStringLiteral("修改"))->trigger();
    EXPECT_EQ(c.MSFG1->textMatrix(1, 0), host.st.MSFGJs[3].name);
    EXPECT_EQ(host.teacherCellsTaken, 1);
    EXPECT_EQ(host.teacherButtonsOff, 1);
    EXPECT_EQ(host.teacherGridsShown, 1);
    EXPECT_TRUE(exams::jkb::button(c.Toolbar3, QStringLiteral("删除"))->isEnabled());
    EXPECT_TRUE(exams::jkb::button(c.Toolbar3, QStringLiteral("清工作人员表"))->isEnabled());
    EXPECT_EQ(host.staffCommandsSwitchedOn, 1);

    // Deleting it clears the teacher table's sort boxes in the window.
    c.MSFG1->setRow(1);
    exams::jkb::button(c.Toolbar3, QStringLiteral("删除"))->trigger();
    EXPECT_TRUE(c.MSFG1->textMatrix(1, 0).isEmpty());
    EXPECT_EQ(host.sortsCleared, 1);
}

TEST_F(JkbPagesAloneTest, PastedNumbersAreShuffledIntoAWorksheet)
{
    gFileFolder = path(QStringLiteral("exports")) + QLatin1Char('/');
    QDir().mkpath(gFileFolder);
    exams::JkbNumbersPage page(host, &host);
    page.connectHandlers();
    exams::JkbNumbersControls& c = examstest::JkbPageAccess::controls(page);

    // Shuffled numbers in a worksheet.
    c.TxtKh->setPlainText(QStringLiteral("0001\n0002\n0003\n0004"));
    dialogs->answerInput(QStringLiteral("4"));
    dialogs->answerYes();
    c.CmdDlkh[0]->click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已经将考号框内考号打乱并放入Excel表格！")));
    ASSERT_EQ(opened.size(), 1);
    const auto book = platform::readXlsx(opened.back());
    ASSERT_TRUE(book);
    QStringList cells;
    for (int row = 1; row <= 4; ++row)
        cells << book->sheet(1).text(row, 1);
    cells.sort();
    EXPECT_EQ(cells,
        (QStringList { QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003"),
            QStringLiteral("0004") }));
    EXPECT_EQ(host.progress, (std::vector<int> { 10, 100 }));
}
