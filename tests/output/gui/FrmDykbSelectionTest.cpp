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

// Drives page ① by clicks and typed text with signals live, so the window's own handlers do the
// work. A test opens the window, picks a timetable with choose, brings the page to the front
// through contentsPage or teacherList, acts on a control, then compares the controls with the view
// values the handlers collected. Expected numbers come from the loaded school's globals, such as
// gTeacherCount, rather than from fixed figures.
class FrmDykbSelectionTest : public dykbtest::DykbWindowTest {
protected:
    // Page ① in front; its parts hold the controls.
    FrmDykb& contentsPage(FrmDykb& w)
    {
        w.tabDykb()->setCurrentIndex(0);
        // Setting the index signals nothing when page ① is already in front, so the handler is
        // called directly to run in either case.
        w.TabDykb_Click();
        return w;
    }
    // Teacher timetables with teachers chosen by code or name, "全部" cleared.
    FrmDykb& teacherList(FrmDykb& w)
    {
        choose(w, 0, 1, 0, 1);
        FrmDykb& c = contentsPage(w);
        c.objectSelection().optXzjsfs()[0]->click();
        // A click toggles, so this clears "全部" only if it was ticked; the check below catches the
        // other case. It has to be an EXPECT, since ASSERT cannot be used in a function that
        // returns a value.
        c.objectSelection().chkQbjs()->click();
        EXPECT_FALSE(c.objectSelection().chkQbjs()->isChecked());
        return c;
    }
};

TEST_F(FrmDykbSelectionTest, WeekdaysAndPeriods)
{
    FrmDykb& w = open();
    FrmDykb& c = contentsPage(w);
    c.dayPeriods().chkQz()->click();
    EXPECT_TRUE(c.dayPeriods().lstXq()->isEnabled());
    // Clearing the whole-week box does not empty the choice: one weekday stays chosen.
    EXPECT_EQ(w.view().mSelectedWeekdayCount, 1);
    c.dayPeriods().chkQz()->click();
    EXPECT_EQ(w.view().mSelectedWeekdayCount, gDaysPerWeek);
    EXPECT_FALSE(c.dayPeriods().lstXq()->isEnabled());

    // A half-day box clears "全天" and leaves the period list to the boxes.
    c.dayPeriods().chkWb()[0]->setChecked(true);
    EXPECT_FALSE(c.dayPeriods().chkQt()->isChecked());
    EXPECT_FALSE(c.dayPeriods().lstJc()->isEnabled());
    // The first half-day box stands for the morning, so the morning count is full and the
    // afternoon count stays 0.
    EXPECT_EQ(w.view().mMorningCount, gMorningPeriods);
    EXPECT_EQ(w.view().mAfternoonCount, 0);
    c.dayPeriods().chkWb()[0]->setChecked(false);
    EXPECT_TRUE(c.dayPeriods().lstJc()->isEnabled());

    // Every period chosen one by one is the whole day again.
    for (int p = 0; p < gPeriodsPerDay; ++p) {
        c.dayPeriods().lstJc()->item(p)->setSelected(true);
        // The handler runs after each single period, so it meets the partial choices before the
        // complete one.
        c.dayPeriods().LstJc_Click();
    }
    EXPECT_TRUE(c.dayPeriods().chkQt()->isChecked());
    // The whole day is held by the "全天" tick and not by selected rows: the list is emptied while
    // the view still counts the full day.
    EXPECT_EQ(selectedCount(c.dayPeriods().lstJc()), 0);
    EXPECT_EQ(w.view().mSelectedPeriodCount, gPeriodsPerDay);
}

TEST_F(FrmDykbSelectionTest, TeacherQuickFind)
{
    FrmDykb& w = open();
    FrmDykb& c = teacherList(w);
    ASSERT_TRUE(c.objectSelection().txtJskz()->isEnabled());
    // Digits search by code: "12" leaves only the teacher whose three-digit code is 012, already
    // selected.
    c.objectSelection().txtJskz()->setText(QStringLiteral("12"));
    ASSERT_EQ(c.objectSelection().lstJs()->count(), 1);
    EXPECT_TRUE(c.objectSelection().lstJs()->item(0)->text().startsWith(QStringLiteral("012")));
    EXPECT_TRUE(c.objectSelection().lstJs()->item(0)->isSelected());

    c.objectSelection().txtJskz()->setText(QStringLiteral("王"));
    int wang = 0;
    for (int t = 1; t <= gTeacherCount; ++t)
        wang += gTeacherNames(0, t).contains(QStringLiteral("王")) ? 1 : 0;
    // Without at least one match in the school, the comparisons below would hold for an empty list
    // and prove nothing.
    ASSERT_GE(wang, 1);
    EXPECT_EQ(c.objectSelection().lstJs()->count(), wang);
    for (const QString& item : itemsOf(c.objectSelection().lstJs()))
        EXPECT_TRUE(item.contains(QStringLiteral("王")));

    // Half-width letters and a lone blank are refused; the message only when asked for.
    for (const char16_t* refused : { u"ab", u"　" }) {
        gPromptOnQuickFindError = 0;
        // Refused text is taken out of the box again and the full teacher list comes back, with no
        // prompt while the setting is 0.
        c.objectSelection().txtJskz()->setText(QString::fromUtf16(refused));
        EXPECT_TRUE(c.objectSelection().txtJskz()->text().isEmpty());
        EXPECT_EQ(c.objectSelection().lstJs()->count(), gTeacherCount);
        EXPECT_TRUE(dialogs->prompts.empty());
    }
    gPromptOnQuickFindError = 1;
    c.objectSelection().txtJskz()->setText(QStringLiteral("ab"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("不能输入半角英文字符！请输入教师序号")));
    EXPECT_TRUE(c.objectSelection().lstJs()->item(0)->text().startsWith(QStringLiteral("001")));
}

TEST_F(FrmDykbSelectionTest, TeacherOrdersAndHeadTeachers)
{
    FrmDykb& w = open();
    FrmDykb& c = teacherList(w);
    c.objectSelection().chkBzr()->click();
    EXPECT_TRUE(c.objectSelection().chkBzr()->isChecked());
    EXPECT_GT(selectedCount(c.objectSelection().lstJs()), 0);
    EXPECT_FALSE(c.objectSelection().chkQbjs()->isChecked());

    const QStringList byCode = itemsOf(c.objectSelection().lstJs());
    c.objectSelection().optXmjs()->click();
    // Both sides use the same sorting function, so this checks which order the list takes.
    // Changing the order also drops the selection and the head teacher tick.
    EXPECT_EQ(itemsOf(c.objectSelection().lstJs()), SortItemsByName(byCode, gTeacherNameWidth));
    EXPECT_EQ(selectedCount(c.objectSelection().lstJs()), 0);
    EXPECT_FALSE(c.objectSelection().chkBzr()->isChecked());
    c.objectSelection().optDmjs()->click();
    const QStringList back = itemsOf(c.objectSelection().lstJs());
    // The list is compared with its own sorted copy; the size check after it shows that no teacher
    // was lost on the way.
    EXPECT_EQ(back, SortItemsByCode(back));
    EXPECT_EQ(back.size(), byCode.size());
    for (const QString& item : back) // the names keep their padding
        EXPECT_GE(item.size(), 3 + gTeacherNameWidth);

    // The teachers of the chosen classes and courses moved into the teacher list.
    c.objectSelection().optXzjsfs()[1]->click();
    // isHidden reads the frame's own flag, whereas isVisible would also depend on its parents
    // being shown.
    EXPECT_TRUE(c.objectSelection().fraJs()->isHidden());
    EXPECT_FALSE(c.objectSelection().cmdYdjsk()->isHidden());
    c.objectSelection().cmdYdjsk()->click();
    EXPECT_TRUE(c.objectSelection().optXzjsfs()[0]->isChecked());
    EXPECT_FALSE(c.objectSelection().fraJs()->isHidden());
    EXPECT_TRUE(c.objectSelection().fraNjbj()->isHidden());
    // The moved codes are joined at three characters each, so "001012" has 6 characters and means
    // 2 selected teachers. A code listed twice would break the match.
    EXPECT_EQ(selectedCount(c.objectSelection().lstJs()), w.view().mMovedTeacherCodes.size() / 3);
}

TEST_F(FrmDykbSelectionTest, CourseQuickFindAndAllCourses)
{
    FrmDykb& w = open();
    choose(w, 0, 3, 0, 1);
    FrmDykb& c = contentsPage(w);
    ASSERT_FALSE(c.objectSelection().chkQbkc()->isChecked()); // the subject overview starts on one course
    EXPECT_TRUE(c.objectSelection().lstKc()->item(1)->isSelected());
    const int all = c.objectSelection().lstKc()->count();
    c.objectSelection().txtKckz()->setText(QStringLiteral("3"));
    ASSERT_GE(c.objectSelection().lstKc()->count(), 1);
    EXPECT_TRUE(itemsOf(c.objectSelection().lstKc()).last().startsWith(QStringLiteral("003")));
    // "0" is refused although the full list starts with an item coded 000: the box is emptied and
    // the whole list returns.
    c.objectSelection().txtKckz()->setText(QStringLiteral("0"));
    EXPECT_TRUE(c.objectSelection().txtKckz()->text().isEmpty());
    EXPECT_EQ(c.objectSelection().lstKc()->count(), all);
    EXPECT_TRUE(c.objectSelection().lstKc()->item(0)->text().startsWith(QStringLiteral("000")));

    // Every course of the whole school on class timetables means every teacher.
    choose(w, 0, 0, 0, 1);
    c.objectSelection().optQx()->setChecked(true);
    // Setting a tick that is already there signals nothing, so the box is cleared first to make
    // the next line a real change.
    c.objectSelection().chkQbkc()->setChecked(false);
    c.objectSelection().chkQbkc()->setChecked(true);
    EXPECT_TRUE(c.objectSelection().chkQbkc()->isChecked());
    EXPECT_TRUE(c.objectSelection().optXzjsfs()[0]->isChecked());
    EXPECT_TRUE(c.objectSelection().chkQbjs()->isChecked());
    EXPECT_EQ(w.view().mAllCoursesCount, gCourseCount);
}

TEST_F(FrmDykbSelectionTest, TemporaryTimetableAndTablesWithoutLessons)
{
    int dateWindows = 0;
    const auto calendarBefore = changes::calendarWindow().show;
    changes::calendarWindow().show = [&dateWindows] { ++dateWindows; };
    // The replacement captures a local counter by reference, so the former function must be back
    // before the counter dies. The guard does this even when an ASSERT leaves the test early.
    const auto restoreCalendar = qScopeGuard([&] { changes::calendarWindow().show = calendarBefore; });
    FrmDykb& w = open();
    FrmDykb& c = contentsPage(w);
    c.itemLists().optls()->click();
    EXPECT_EQ(gTimetableLayer, 2);
    EXPECT_EQ(dateWindows, 1);
    EXPECT_EQ(c.objectSelection().chkddkbj()->text(), QStringLiteral("临时调代课班级"));
    c.itemLists().optCq()->click();
    EXPECT_EQ(gTimetableLayer, 1);
    EXPECT_EQ(c.objectSelection().chkddkjs()->text(), QStringLiteral("长期调课的教师"));

    choose(w, 0, 0, 0, 1);
    c.itemLists().chkHwkkb()->setChecked(false);
    // The box starts clear and the button enabled, so the disabled button seen after the click is
    // the handler's doing.
    w.toolbarButton(2)->setEnabled(true);
    c.itemLists().chkHwkkb()->click();
    EXPECT_EQ(printSetting(0, 66), QStringLiteral("1"));
    EXPECT_FALSE(w.toolbarButton(2)->isEnabled());
    EXPECT_EQ(c.itemLists().lblBxkbzs()[0]->text(), QStringLiteral("被选的课表数"));
    EXPECT_FALSE(c.itemLists().lblBxkbzs()[1]->text().isEmpty());
}

} // namespace
