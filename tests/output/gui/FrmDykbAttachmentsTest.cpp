// Page ② driven through the print window's own controls on the demonstration school: what the cells and
// the space below the tables carry, blank lines, the widths, the footnote, the title and the rows after
// periods, checked in the controls, the window's values and the stored print formats.
#include "DykbWindowTest.h"

#include "output/state/PrintFormatSettings.h"
#include "support/ScriptedDialogs.h"
#include "windows/gui/FrmXd.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

using namespace Module1;
using output::printSetting;

namespace {

class FrmDykbAttachmentsTest : public dykbtest::DykbWindowTest {
protected:
    static DykbAttachmentsPage& attachmentsPage(FrmDykb& w)
    {
        w.tabDykb()->setCurrentIndex(1);
        w.TabDykb_Click();
        return w.attachments();
    }
};

TEST_F(FrmDykbAttachmentsTest, TheCourseInTheCells)
{
    gWizardTipFlags = QString(30, QLatin1Char('1'));
    FrmDykb& w = open();
    choose(w, 0, 1, 0, 1);
    DykbAttachmentsPage& a = attachmentsPage(w);
    a.chkBnfkc()->setChecked(true);
    a.chkBnfbj()->setChecked(false);
    a.chkBnfkc()->click();
    EXPECT_EQ(w.Bnfkc, 0);
    EXPECT_TRUE(a.chkBnfbj()->isChecked());
    EXPECT_EQ(w.Bnfbj, 1);
    EXPECT_EQ(printSetting(1, 57), QStringLiteral("0"));
    FrmXd* tip = platform::Forms::find<FrmXd>();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->windowTitle().endsWith(QStringLiteral("27")));

    // Class timetables always show the course.
    choose(w, 0, 0, 0, 1);
    a.chkBnfkc()->setChecked(true);
    a.chkBnfkc()->click();
    EXPECT_EQ(w.Bnfkc, 1);
    EXPECT_EQ(printSetting(0, 57), QStringLiteral("1"));
}

TEST_F(FrmDykbAttachmentsTest, TheTeacherInTheCellsOnlyForTimetablesChosenByTheUser)
{
    FrmDykb& w = open();
    choose(w, 0, 0, 0, 1);
    DykbAttachmentsPage& a = attachmentsPage(w);
    printSetting(0, 1) = QStringLiteral("0");
    gUserEventsEnabled = false;
    a.chkBnfjs()->setChecked(!a.chkBnfjs()->isChecked());
    gUserEventsEnabled = true;
    EXPECT_EQ(printSetting(0, 1), QStringLiteral("0"));
    a.chkBnfjs()->setChecked(true);
    a.chkBnfjs()->click();
    a.chkBnfjs()->click();
    EXPECT_EQ(printSetting(0, 1), QStringLiteral("1"));
    EXPECT_EQ(w.Bnfjs, 1);
    EXPECT_TRUE(w.format().optKcm()[1]->isChecked());

    choose(w, 5, 0, 0, 1);
    const QString before = printSetting(w.HXmkb(), 1);
    a.chkBnfjs()->setChecked(!a.chkBnfjs()->isChecked());
    EXPECT_EQ(printSetting(w.HXmkb(), 1), before);
}

// What the cells carry decides the names and sizes the format page offers: ticking the teachers again
// chooses the kind's stored row height and column width choices again (the typed width as stored), and
// ticking the rooms chooses full course, class and room names.
TEST_F(FrmDykbAttachmentsTest, TeachersOrRoomsInTheCellsChooseNamesAndSizesAgain)
{
    FrmDykb& w = open();
    choose(w, 0, 0, 0, 1);
    DykbAttachmentsPage& a = attachmentsPage(w);
    DykbTextSizesPart& sizes = w.textSizes();
    ASSERT_TRUE(sizes.optZwlk()[0]->isChecked());
    printSetting(0, 50) = QStringLiteral("0");
    printSetting(0, 59) = QStringLiteral("1");
    a.chkBnfjs()->setChecked(true);
    a.chkBnfjs()->click();
    EXPECT_EQ(w.Bnfjs, 0);
    EXPECT_TRUE(sizes.optZwhg()[0]->isChecked());
    EXPECT_TRUE(sizes.optZwlk()[1]->isChecked());
    EXPECT_TRUE(sizes.txtZwlk()->isEnabledTo(w.picDykb()[2]));
    EXPECT_FALSE(sizes.txtZwlk()->text().isEmpty());
    EXPECT_EQ(sizes.txtZwlk()->text(), printSetting(0, 60));

    ASSERT_GT(gRoomCount, 0); // the demonstration school has special rooms
    DykbFormatPage& f = w.format();
    f.optBjm()[0]->setChecked(true);
    f.optKcm()[0]->setChecked(true);
    f.optJshim()[0]->setChecked(true);
    a.chkBnfjshi()->setChecked(false);
    a.chkBnfjshi()->setChecked(true);
    EXPECT_EQ(w.Bnfjshi, 1);
    EXPECT_TRUE(f.optBjm()[1]->isChecked());
    EXPECT_TRUE(f.optKcm()[1]->isChecked());
    EXPECT_TRUE(f.optJshim()[1]->isChecked());
    EXPECT_TRUE(f.fraJshim()->isEnabledTo(w.picDykb()[2]));
    EXPECT_EQ(w.Jshim, 1);
}

TEST_F(FrmDykbAttachmentsTest, BlankLinesWeekNumberAndWidths)
{
    FrmDykb& w = open();
    choose(w, 0, 0, 0, 1);
    DykbAttachmentsPage& a = attachmentsPage(w);
    a.chkJkhfs()[1]->setChecked(true);
    a.chkJkhfs()[2]->setChecked(true);
    EXPECT_EQ(printSetting(0, 5), QStringLiteral("3"));
    a.chkJkhfs()[1]->setChecked(false);
    EXPECT_EQ(printSetting(0, 5), QStringLiteral("2"));
    a.chkJkhfs()[2]->setChecked(false);
    EXPECT_EQ(printSetting(0, 5), QString());

    // The week number belongs to the activity calendar and the teaching progress only.
    printSetting(0, 6) = QStringLiteral("x");
    w.format().cmbXslzc()->setCurrentIndex(3);
    EXPECT_EQ(printSetting(0, 6), QStringLiteral("x"));
    choose(w, 12, 0, 0, 1);
    w.format().cmbXslzc()->setCurrentIndex(4);
    EXPECT_EQ(printSetting(22, 6), QStringLiteral("4"));

    // A typed width below the least the item allows is reported.
    choose(w, 11, 0, 0, 1);
    a.cmbZjmgkd()->setEditText(QStringLiteral("-2"));
    a.CmbZjmgkd_Change();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("“增加每格宽度字数”的值不能小于-1！")));
    dialogs->prompts.clear();
    choose(w, 12, 0, 0, 1);
    a.cmbZjmgkd()->setEditText(QStringLiteral("-2"));
    a.CmbZjmgkd_Change();
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(FrmDykbAttachmentsTest, FootnotesWithLineBreaksNeverWidenTheirLines)
{
    FrmDykb& w = open();
    choose(w, 0, 0, 0, 1);
    DykbAttachmentsPage& a = attachmentsPage(w);
    w.view().mTableWidthChars = 20;
    w.txtFz()->setText(QStringLiteral("这是一条很长很长的附注，比表格还要宽得多得多"));
    EXPECT_EQ(printSetting(0, 61), w.txtFz()->text());
    EXPECT_FALSE(a.cmbfzmhzszj()->isHidden());
    w.txtFz()->setText(QStringLiteral("这是一条很长很长的附注&比表格还要宽得多得多得多"));
    EXPECT_TRUE(a.cmbfzmhzszj()->isHidden());
    EXPECT_TRUE(a.lblFzmhzs()->isHidden());
}

TEST_F(FrmDykbAttachmentsTest, TheTitleNamesTheSchoolWhereItMust)
{
    gSchoolFullName = QStringLiteral("城东实验学校");
    gSchoolShortName = QStringLiteral("城东实验  ");
    FrmDykb& w = open();
    DykbAttachmentsPage& a = attachmentsPage(w);
    const QString full = gSchoolFullName;
    const QString shortName = gSchoolShortName.trimmed();
    ASSERT_FALSE(full.isEmpty());
    ASSERT_FALSE(shortName.isEmpty());
    ASSERT_NE(full, shortName);

    // Teacher overviews: a title without the school name is replaced by the automatic one.
    choose(w, 0, 4, 0, 1);
    a.titles().chkJbt()->setChecked(true);
    a.titles().optXxm()[0]->setChecked(true);
    w.view().mAutoTitle = QStringLiteral("教师总表");
    a.titles().txtBtnr()->setText(QStringLiteral("教师总表"));
    EXPECT_EQ(a.titles().txtBtnr()->text(), shortName + QStringLiteral("教师总表"));
    EXPECT_TRUE(a.titles().chkJbt()->isChecked());
    EXPECT_EQ(printSetting(4, 14), a.titles().txtBtnr()->text());

    // Short and full names swap their first occurrence.
    a.titles().txtBtnr()->setText(shortName + QStringLiteral("教师总表") + shortName);
    a.titles().optXxm()[1]->click();
    EXPECT_EQ(a.titles().txtBtnr()->text(), full + QStringLiteral("教师总表") + shortName);
    EXPECT_EQ(printSetting(4, 22), QStringLiteral("1"));
    a.titles().optXxm()[0]->click();
    EXPECT_EQ(a.titles().txtBtnr()->text(), shortName + QStringLiteral("教师总表") + shortName);

    // Class timetables accept any title.
    choose(w, 0, 0, 0, 1);
    a.titles().txtBtnr()->setText(QStringLiteral("课表"));
    EXPECT_EQ(a.titles().txtBtnr()->text(), QStringLiteral("课表"));
    EXPECT_EQ(printSetting(0, 14), QStringLiteral("课表"));

    // A title and a temporary replacement cannot be combined on class timetables.
    QCheckBox* replace = w.findReplace().chkTsth();
    a.titles().chkJbt()->setChecked(false);
    EXPECT_TRUE(replace->isEnabledTo(w.picDykb()[2]));
    EXPECT_TRUE(a.titles().txtBtnr()->isHidden());
    replace->setChecked(true);
    a.titles().chkJbt()->setChecked(true);
    EXPECT_FALSE(replace->isChecked());
    EXPECT_FALSE(replace->isEnabledTo(w.picDykb()[2]));
    EXPECT_EQ(printSetting(0, 49), QStringLiteral("1"));
}

TEST_F(FrmDykbAttachmentsTest, NoticesAcceptAnyTitle)
{
    FrmDykb& w = open(QStringLiteral("调课"));
    DykbAttachmentsPage& a = attachmentsPage(w);
    a.titles().chkJbt()->setChecked(true);
    a.titles().txtBtnr()->setText(QStringLiteral("通知"));
    EXPECT_EQ(a.titles().txtBtnr()->text(), QStringLiteral("通知"));
}

TEST_F(FrmDykbAttachmentsTest, RowsAfterPeriods)
{
    gPeriodsPerDay = 8;
    printSetting(0, 63) = QStringLiteral("12加午休");
    FrmDykb& w = open();
    printSetting(0, 63) = QStringLiteral("12加午休");
    DykbAttachmentsPage& a = attachmentsPage(w);
    choose(w, 0, 0, 1, 1);
    w.format().optPl()[0]->setChecked(true);
    w.Pl = 0;
    const QString stored = printSetting(0, 63);
    a.Jhjxsycyxjz();
    EXPECT_FALSE(a.fraJhj()->isHidden());
    EXPECT_TRUE(a.fraJhj()->isEnabled());
    EXPECT_EQ(a.cmbJhjjc()[0]->currentText(), QStringLiteral("8"));
    EXPECT_EQ(a.cmbJhjnr()[0]->currentText(), QStringLiteral("加午休"));
    EXPECT_EQ(printSetting(0, 63), stored); // loading writes nothing

    choose(w, 0, 1, 1, 1);
    EXPECT_FALSE(a.fraJhj()->isEnabled());
    choose(w, 0, 0, 0, 1);
    EXPECT_TRUE(a.fraJhj()->isHidden());
    choose(w, 5, 0, 1, 1);
    EXPECT_TRUE(a.fraJhj()->isHidden());
}

} // namespace
