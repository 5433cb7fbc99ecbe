// Page ① driven through the print window's own controls on the demonstration school: weekdays and periods,
// the teacher and course quick finds and orders, the "全部" boxes, the long-term and temporary timetables
// and "含无课的课表", checked in the controls, the collected view values and the stored print formats.
#include "DykbWindowTest.h"

#include "changes/CalendarWindowLink.h"
#include "core/QuickFind.h"
#include "output/state/PrintFormatSettings.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QTabBar>

using namespace Module1;
using output::printSetting;

namespace {

using dykbtest::itemsOf;
using dykbtest::selectedCount;

class FrmDykbSelectionTest : public dykbtest::DykbWindowTest {
protected:
    DykbContentsPage& contentsPage(FrmDykb& w)
    {
        w.TabDykb->setCurrentIndex(0);
        w.TabDykb_Click();
        return w.contents();
    }
    // Teacher timetables with teachers chosen by code or name, "全部" cleared.
    DykbContentsPage& teacherList(FrmDykb& w)
    {
        choose(w, 0, 1, 0, 1);
        DykbContentsPage& c = contentsPage(w);
        c.optXzjsfs()[0]->click();
        c.chkQbjs()->click();
        EXPECT_FALSE(c.chkQbjs()->isChecked());
        return c;
    }
};

TEST_F(FrmDykbSelectionTest, WeekdaysAndPeriods)
{
    FrmDykb& w = open();
    DykbContentsPage& c = contentsPage(w);
    c.chkQz()->click();
    EXPECT_TRUE(c.lstXq()->isEnabled());
    EXPECT_EQ(w.view().mSelectedWeekdayCount, 1);
    c.chkQz()->click();
    EXPECT_EQ(w.view().mSelectedWeekdayCount, gDaysPerWeek);
    EXPECT_FALSE(c.lstXq()->isEnabled());

    // A half-day box clears "全天" and leaves the period list to the boxes.
    c.chkWb()[0]->setChecked(true);
    EXPECT_FALSE(c.chkQt()->isChecked());
    EXPECT_FALSE(c.lstJc()->isEnabled());
    EXPECT_EQ(w.view().mMorningCount, gMorningPeriods);
    EXPECT_EQ(w.view().mAfternoonCount, 0);
    c.chkWb()[0]->setChecked(false);
    EXPECT_TRUE(c.lstJc()->isEnabled());

    // Every period chosen one by one is the whole day again.
    for (int p = 0; p < gPeriodsPerDay; ++p) {
        c.lstJc()->item(p)->setSelected(true);
        c.LstJc_Click();
    }
    EXPECT_TRUE(c.chkQt()->isChecked());
    EXPECT_EQ(selectedCount(c.lstJc()), 0);
    EXPECT_EQ(w.view().mSelectedPeriodCount, gPeriodsPerDay);
}

TEST_F(FrmDykbSelectionTest, TeacherQuickFind)
{
    FrmDykb& w = open();
    DykbContentsPage& c = teacherList(w);
    ASSERT_TRUE(c.txtJskz()->isEnabled());
    c.txtJskz()->setText(QStringLiteral("12"));
    ASSERT_EQ(c.lstJs()->count(), 1);
    EXPECT_TRUE(c.lstJs()->item(0)->text().startsWith(QStringLiteral("012")));
    EXPECT_TRUE(c.lstJs()->item(0)->isSelected());

    c.txtJskz()->setText(QStringLiteral("王"));
    int wang = 0;
    for (int t = 1; t <= gTeacherCount; ++t)
        wang += gTeacherNames(0, t).contains(QStringLiteral("王")) ? 1 : 0;
    ASSERT_GE(wang, 1);
    EXPECT_EQ(c.lstJs()->count(), wang);
    for (const QString& item : itemsOf(c.lstJs()))
        EXPECT_TRUE(item.contains(QStringLiteral("王")));

    // Half-width letters and a lone blank are refused; the message only when asked for.
    for (const char16_t* refused : { u"ab", u"　" }) {
        gPromptOnQuickFindError = 0;
        c.txtJskz()->setText(QString::fromUtf16(refused));
        EXPECT_TRUE(c.txtJskz()->text().isEmpty());
        EXPECT_EQ(c.lstJs()->count(), gTeacherCount);
        EXPECT_TRUE(dialogs->prompts.empty());
    }
    gPromptOnQuickFindError = 1;
    c.txtJskz()->setText(QStringLiteral("ab"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("不能输入半角英文字符！请输入教师序号")));
    EXPECT_TRUE(c.lstJs()->item(0)->text().startsWith(QStringLiteral("001")));
}

TEST_F(FrmDykbSelectionTest, TeacherOrdersAndHeadTeachers)
{
    FrmDykb& w = open();
    DykbContentsPage& c = teacherList(w);
    c.chkBzr()->click();
    EXPECT_TRUE(c.chkBzr()->isChecked());
    EXPECT_GT(selectedCount(c.lstJs()), 0);
    EXPECT_FALSE(c.chkQbjs()->isChecked());

    const QStringList byCode = itemsOf(c.lstJs());
    c.optXmjs()->click();
    EXPECT_EQ(itemsOf(c.lstJs()), SortItemsByName(byCode, gTeacherNameWidth));
    EXPECT_EQ(selectedCount(c.lstJs()), 0);
    EXPECT_FALSE(c.chkBzr()->isChecked());
    c.optDmjs()->click();
    const QStringList back = itemsOf(c.lstJs());
    EXPECT_EQ(back, SortItemsByCode(back));
    EXPECT_EQ(back.size(), byCode.size());
    for (const QString& item : back) // the names keep their padding
        EXPECT_GE(item.size(), 3 + gTeacherNameWidth);

    // The teachers of the chosen classes and courses moved into the teacher list.
    c.optXzjsfs()[1]->click();
    EXPECT_TRUE(c.fraJs()->isHidden());
    EXPECT_FALSE(c.cmdYdjsk()->isHidden());
    c.cmdYdjsk()->click();
    EXPECT_TRUE(c.optXzjsfs()[0]->isChecked());
    EXPECT_FALSE(c.fraJs()->isHidden());
    EXPECT_TRUE(c.fraNjbj()->isHidden());
    EXPECT_EQ(selectedCount(c.lstJs()), w.view().mMovedTeacherCodes.size() / 3);
}

TEST_F(FrmDykbSelectionTest, CourseQuickFindAndAllCourses)
{
    FrmDykb& w = open();
    choose(w, 0, 3, 0, 1);
    DykbContentsPage& c = contentsPage(w);
    ASSERT_FALSE(c.chkQbkc()->isChecked()); // the subject overview starts on one course
    EXPECT_TRUE(c.lstKc()->item(1)->isSelected());
    const int all = c.lstKc()->count();
    c.txtKckz()->setText(QStringLiteral("3"));
    ASSERT_GE(c.lstKc()->count(), 1);
    EXPECT_TRUE(itemsOf(c.lstKc()).last().startsWith(QStringLiteral("003")));
    c.txtKckz()->setText(QStringLiteral("0"));
    EXPECT_TRUE(c.txtKckz()->text().isEmpty());
    EXPECT_EQ(c.lstKc()->count(), all);
    EXPECT_TRUE(c.lstKc()->item(0)->text().startsWith(QStringLiteral("000")));

    // Every course of the whole school on class timetables means every teacher.
    choose(w, 0, 0, 0, 1);
    c.optQx()->setChecked(true);
    c.chkQbkc()->setChecked(false);
    c.chkQbkc()->setChecked(true);
    EXPECT_TRUE(c.chkQbkc()->isChecked());
    EXPECT_TRUE(c.optXzjsfs()[0]->isChecked());
    EXPECT_TRUE(c.chkQbjs()->isChecked());
    EXPECT_EQ(w.view().mAllCoursesCount, gCourseCount);
}

TEST_F(FrmDykbSelectionTest, TemporaryTimetableAndTablesWithoutLessons)
{
    int dateWindows = 0;
    const auto calendarBefore = changes::calendarWindow().show;
    changes::calendarWindow().show = [&dateWindows] { ++dateWindows; };
    const auto restoreCalendar = qScopeGuard([&] { changes::calendarWindow().show = calendarBefore; });
    FrmDykb& w = open();
    DykbContentsPage& c = contentsPage(w);
    c.optls()->click();
    EXPECT_EQ(gTimetableLayer, 2);
    EXPECT_EQ(dateWindows, 1);
    EXPECT_EQ(c.chkddkbj()->text(), QStringLiteral("临时调代课班级"));
    c.optCq()->click();
    EXPECT_EQ(gTimetableLayer, 1);
    EXPECT_EQ(c.chkddkjs()->text(), QStringLiteral("长期调课的教师"));

    choose(w, 0, 0, 0, 1);
    c.chkHwkkb()->setChecked(false);
    w.toolbarButton(2)->setEnabled(true);
    c.chkHwkkb()->click();
    EXPECT_EQ(printSetting(0, 66), QStringLiteral("1"));
    EXPECT_FALSE(w.toolbarButton(2)->isEnabled());
    EXPECT_EQ(c.lblBxkbzs()[0]->text(), QStringLiteral("被选的课表数"));
    EXPECT_FALSE(c.lblBxkbzs()[1]->text().isEmpty());
}

} // namespace
