// The conditions window as a user meets it: opening from the main menu on the demonstration school with
// every page filled from its conditions file, the new-conditions defaults, the timetable lock, the repair
// of an impossible regular-lesson range, a pending teacher deletion and a second file after the reset.
#include "QxszWindowTest.h"

#include "core/ConditionsReader.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/Clock.h"
#include "platform/gui/Forms.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/FrmQxsz.h"
#include "shell/gui/FrmPkb.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/FrmXd.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

using namespace Module1;

namespace setuptest {
namespace {

using FrmQxszTest = QxszWindowTest;

// Nothing selects a tab before the checks of pages ② to ⑦, so those pages have to be filled when
// the window opens. The loop at the end then turns through the tabs.
TEST_F(FrmQxszTest, DemonstrationSchoolOpensFromTheMainMenuWithEveryPageFilled)
{
    FrmPkb& main = openDemoInMainWindow();
    // The handler below is called directly and skips the action's own enabled check, so the
    // enabled state is asserted first.
    ASSERT_TRUE(main.MnuQxsz->isEnabled());
    ASSERT_TRUE(main.Toolbar1Button(QStringLiteral("全校"))->isEnabled());
    main.MnuQxsz_Click();
    FrmQxsz* w = platform::Forms::find<FrmQxsz>();
    ASSERT_NE(w, nullptr);

    // Page ①.
    EXPECT_EQ(w->Pages->currentIndex(), 0);
    EXPECT_EQ(w->tbsOptions->count(), 7);
    EXPECT_EQ(w->tbsOptions->tabText(6), QStringLiteral("⑦统一课"));
    EXPECT_EQ(gTotalClassCount, 18);
    EXPECT_EQ(page1(*w).LblQxbjs->text(), QStringLiteral("18"));
    // The combo box counts from 0 and gSchoolType from 1: type 4 is index 3.
    EXPECT_EQ(page1(*w).CmbXxlx->currentIndex(), gSchoolType - 1);
    EXPECT_FALSE(page1(*w).CmbXxlx->isEnabled());
    EXPECT_EQ(page1(*w).FraNj->title(), QStringLiteral("年级"));
    EXPECT_EQ(page1(*w).MSFGXz->textMatrix(1, 1), QStringLiteral("6年"));
    EXPECT_EQ(setup::conditionsWindowState().mClassRowCount, 18);
    EXPECT_EQ(page1(*w).MSFGBjmbzr->textMatrix(1, 1), gGradeNames[gFirstGrade]);
    // Only one filled cell in column 3 is asked for, so the test does not depend on which of the
    // 18 classes has a head teacher.
    int headTeachers = 0;
    for (int r = 1; r <= 18; ++r)
        if (!page1(*w).MSFGBjmbzr->textMatrix(r, 3).isEmpty())
            ++headTeachers;
    EXPECT_GT(headTeachers, 0);
    EXPECT_EQ(gHeadTeacherPresence[0], 1);
    // The entry for "none" takes row 0, so the list is one row longer than the staff, and the
    // current row 1 is the first entry after it.
    EXPECT_EQ(page1(*w).LstJs[0]->item(0)->text(), QStringLiteral("000无"));
    EXPECT_EQ(page1(*w).LstJs[0]->count(), gTeacherCount + 1);
    EXPECT_EQ(page1(*w).LstJs[0]->currentRow(), 1);
    EXPECT_EQ(page1(*w).CmbMtjs->currentText().trimmed(), QString::number(gPeriodsPerDay));
    // The demonstration school has a timetable: days and periods are locked.
    EXPECT_FALSE(page1(*w).CmbXq[0]->isEnabled());
    EXPECT_FALSE(page1(*w).CmbXq[1]->isEnabled());
    EXPECT_FALSE(page1(*w).CmbMtjs->isEnabled());
    EXPECT_TRUE(page1(*w).CmdJhbh->isEnabled()) << "two classes or more can exchange their numbers";
    EXPECT_TRUE(w->MnuBc->isEnabled());
    EXPECT_TRUE(w->Toolbar1Button(QStringLiteral("保存"))->isEnabled());
    saveScreenshot(*w, QStringLiteral("FrmQxsz_page1.png"));

    // Page ②: the course table.
    EXPECT_EQ(page2(*w).LblQxkcs->text(), QString::number(gCourseCount));
    EXPECT_EQ(page2(*w).MSFGQxkc->textMatrix(2, 0), QStringLiteral("001"));
    EXPECT_EQ(page2(*w).MSFGQxkc->textMatrix(2, 1), gCourseNames[1]);
    // Course k stands in grid row k + 1 and period p in column p + 3, while the mask counts its
    // characters from 0. For k = 1 and p = 3 that is row 2, column 6 and mask character 2.
    // Comparing the two conditions checks both directions: "△" where the mask has "0", and no "△"
    // where it has anything else.
    for (int k = 0; k < gCourseCount; ++k)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            EXPECT_EQ(page2(*w).MSFGQxkc->textMatrix(k + 1, p + 3) == QStringLiteral("△"),
                gCoursePeriodMask[k].mid(p - 1, 1) == QStringLiteral("0"))
                << k << ' ' << p;
    // Page ③: every list as the rule table holds it, parsed back to name and n.
    for (int i = 1; i <= 6; ++i) {
        // Column 0 of a rule row holds the number of its rules as text, and the rules follow from
        // column 1. An empty cell converts to 0, which expects an empty list.
        const int n = gCourseRuleTable(i, 0).trimmed().toInt();
        // This must stop the test on a mismatch: item() returns null past the end of a list, and
        // the loop below dereferences it.
        ASSERT_EQ(page3(*w).LstKcyq[size_t(i)]->count(), n) << i;
        for (int j = 1; j <= n; ++j) {
            const setup::RuleListItem it
                = setup::parseRuleListItem(page3(*w).LstKcyq[size_t(i)]->item(j - 1)->text());
            // The rule table's name is padded before the comparison because the name parsed from
            // the list text keeps its padding.
            EXPECT_EQ(it.name, PadToNineChars(gCourseRuleTable(i, j)));
            EXPECT_EQ(it.n, gCourseRuleN(i, j));
        }
        // The button is enabled exactly when its list has at least one rule.
        EXPECT_EQ(page3(*w).CmdKclxsc[size_t(i)]->isEnabled(), n > 0) << i;
    }
    // Page ⑤: counts unchanged, whole staff where the count reaches it.
    for (int m = 1; m <= 4; ++m) {
        // The count is limited at both ends. With 40 teachers, 12 gives 12 rows, 99 gives 40 and
        // -1 gives none.
        const int c = gTeacherRuleCounts[m];
        EXPECT_EQ(
            page5(*w).LstBpRhrm[size_t(m)]->count(), c >= gTeacherCount ? gTeacherCount : std::max(c, 0))
            << m;
    }
    EXPECT_EQ(page5(*w).CmbMtjszdz->currentIndex(), gTeacherDailyLessonLimit - 1);
    EXPECT_EQ(page6(*w).LstBpxh->count(), gTeacherBlockCount);
    EXPECT_EQ(page7(*w).LstTykxh->count(), gUnifiedLessonCount);

    // Page ① was checked and its picture saved above, so the loop starts at 2. A tab change has to
    // move the stacked page, counted from 0, and the window state's mCurrentPage, counted from 1.
    for (int page = 2; page <= 7; ++page) {
        w->tbsOptions->setCurrentIndex(page - 1);
        EXPECT_EQ(w->Pages->currentIndex(), page - 1);
        EXPECT_EQ(setup::conditionsWindowState().mCurrentPage, page);
        saveScreenshot(*w, QStringLiteral("FrmQxsz_page%1.png").arg(page));
    }
    // Checked last, so it covers the opening and every page change: none of them may have asked or
    // reported anything. On failure the recorded texts are printed.
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join('\n').toStdString();
}

// The staff and the stage lengths are put in memory by hand before the window opens, since the
// opening works out its defaults from them. The second half opens the window again with days and
// periods already set.
TEST_F(FrmQxszTest, NewConditionsStartFromTheDefaults)
{
    makeFile(QStringLiteral("n"), { QStringLiteral("甲乙,甲,甲乙"), QStringLiteral("丙丁,丙,丙丁") });
    gTeacherCount = 2;
    // The second dimension has to reach the teacher count, here 2; row 0 holds the names.
    gTeacherNames.redim({ { 0, 3 }, { 0, 2 } });
    gTeacherNames(0, 1) = QStringLiteral("甲乙");
    gTeacherNames(0, 2) = QStringLiteral("丙丁");
    gSchoolSystemYears[0] = 6;
    gSchoolSystemYears[1] = 3;
    gSchoolSystemYears[2] = 3;
    // Zero days and periods stand for "not set yet"; the opening replaces them with weekdays 1 to
    // 5 and 8 periods.
    gDaysPerWeek = 0;
    gPeriodsPerDay = 0;
    FrmQxsz& w = showConditions();
    EXPECT_EQ(page1(w).CmbXxlx->currentIndex(), 3);
    // With stages of 6, 3 and 3 years the junior grades follow the six primary ones: the first is
    // 6 + 1 = 7, the last 6 + 3 = 9. The senior stage ends at 9 + 3 = 12, the index checked for
    // "高三" below.
    EXPECT_EQ(gFirstGrade, 7);
    EXPECT_EQ(gLastGrade, 9);
    EXPECT_EQ(gGradeNames[7], QStringLiteral("初一"));
    EXPECT_EQ(gGradeNames[9], QStringLiteral("初三"));
    EXPECT_EQ(gGradeNames[12], QStringLiteral("高三"));
    EXPECT_EQ(gGradeNames[13], QStringLiteral("２６")); // entry years from the start date in 2026
    // Four places after index 13 the entry year is four years earlier: 26 - 4 = 22.
    EXPECT_EQ(gGradeNames[17], QStringLiteral("２２"));
    EXPECT_EQ(page1(w).MSFGNj->textMatrix(1, 1), QStringLiteral("初一"));
    EXPECT_EQ(page1(w).MSFGNj->textMatrix(3, 2), QStringLiteral("0"));
    EXPECT_EQ(page1(w).FraNj->title(), QStringLiteral("输入各年级的班数"));
    EXPECT_EQ(gFirstWeekday, 1);
    EXPECT_EQ(gLastWeekday, 5);
    EXPECT_EQ(gPeriodsPerDay, 8);
    EXPECT_EQ(page1(w).CmbSwjs->currentIndex(), 4);
    EXPECT_EQ(page1(w).CmbXwjs->currentIndex(), 4);
    EXPECT_EQ(gTeacherDailyLessonLimit, 5);
    EXPECT_EQ(page5(w).CmbMtjszdz->currentText(), QStringLiteral("5"));
    EXPECT_FALSE(page1(w).ChkYbk->isChecked());
    EXPECT_EQ(page5(w).LstBpRhrm[3]->count(), 2); // the whole staff
    EXPECT_TRUE(page1(w).CmbXq[0]->isEnabled()); // no timetable file
    EXPECT_FALSE(w.MnuBc->isEnabled()); // nothing to save before there are classes
    // The expected date is taken from the program's own clock, not from the system date.
    const QDate start = platform::today();
    EXPECT_EQ(gTermStartDate, blankPaddedDate(start.year(), start.month(), start.day()));
    // The default course list on page ② and in the course lists, without periods to avoid.
    EXPECT_EQ(gCourseCount, 27);
    // Codes start at 000 in grid row 1, so the 27 courses end with 026 in row 27.
    EXPECT_EQ(page2(w).LblQxkcs->text(), QStringLiteral("27"));
    EXPECT_EQ(page2(w).MSFGQxkc->textMatrix(1, 0), QStringLiteral("000"));
    EXPECT_EQ(page2(w).MSFGQxkc->textMatrix(1, 2), QStringLiteral("╳　"));
    EXPECT_EQ(page2(w).MSFGQxkc->textMatrix(27, 0), QStringLiteral("026"));
    EXPECT_EQ(page2(w).MSFGQxkc->textMatrix(27, 1), QStringLiteral("艺术"));
    EXPECT_EQ(page2(w).MSFGQxkc->textMatrix(2, 3), QStringLiteral("主科"));
    EXPECT_EQ(page2(w).MSFGQxkc->textMatrix(12, 3), QStringLiteral("副科"));
    for (int r = 1; r <= 27; ++r)
        for (int p = 1; p <= 8; ++p)
            EXPECT_TRUE(page2(w).MSFGQxkc->textMatrix(r, p + 3).isEmpty()) << r << ' ' << p;
    // Lists on three different pages are filled from the same courses. Item 0 is code 000, which
    // puts 001 at item 1.
    for (QListWidget* l : { page3(w).LstKc[2], page6(w).LstKc[5], page7(w).LstKc[6] }) {
        ASSERT_EQ(l->count(), 27);
        EXPECT_EQ(l->item(1)->text(), QStringLiteral("001语文"));
    }
    // Page ③'s base set-up.
    EXPECT_TRUE(page3(w).ChkYw1clp->isChecked());
    // The controls and the globals behind them are checked together, so a default set on only one
    // side fails.
    EXPECT_EQ(gChineseDoubleLesson, 1);
    EXPECT_TRUE(page3(w).OptBksflp[0]->isChecked());
    EXPECT_EQ(gMakeUpConsecutive, 0);
    EXPECT_EQ(page3(w).CmbBlpnj->currentText(), QStringLiteral("无"));
    EXPECT_EQ(gNoConsecutiveGrade, 0);
    EXPECT_EQ(gEveningPeriods, 0);
    EXPECT_EQ(page1(w).LblWjjs->text(), QStringLiteral("0"));
    EXPECT_FALSE(page5(w).FraBpRhrm[2]->isEnabled());
    EXPECT_EQ(page4(w).CmbCs1->count(), 50);
    EXPECT_EQ(page4(w).CmbMcjs2->count(), 99);
    EXPECT_EQ(page4(w).LblMczs->text(), QStringLiteral("2个字"));
    saveScreenshot(w, QStringLiteral("FrmQxsz_new_page1.png"));
    w.tbsOptions->setCurrentIndex(1);
    saveScreenshot(w, QStringLiteral("FrmQxsz_new_page2.png"));
    closeConditions();

    // Days and periods already in memory are kept.
    setup::resetConditionsForNewFile();
    // Set after the reset, so the opening meets these values whatever the reset does to them. 6
    // and 11 differ from the defaults 5 and 8, so a default written over them would show.
    gDaysPerWeek = 6;
    gPeriodsPerDay = 11;
    FrmQxsz& again = showConditions();
    EXPECT_EQ(gPeriodsPerDay, 11);
    EXPECT_EQ(gDaysPerWeek, 6);
    EXPECT_EQ(gTeacherDailyLessonLimit, 6);
    EXPECT_EQ(page1(again).CmbMtjs->currentIndex(), 10);
}

// An error raised during the opening has to end in one message, no window left behind and user
// events switched on again.
TEST_F(FrmQxszTest, FailedOpeningNamesTheCauseAndTheWindowStaysClosed)
{
    readDemo();
    // Raised only after the demonstration school is read, because the limit passed here is that of
    // the loaded name table.
    gTeacherCount = gTeacherNames.ubound(2) + 5; // a teacher past the table
    platform::Forms::show<FrmQxsz>();
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].text, gVersionText + QStringLiteral("错误代码：9"));
    // The first call delivers the ordinary queued events; the second asks for deferred deletions
    // by type, because a plain call can leave those waiting. Without it the lookup below could
    // still find a window that is only due to be deleted.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(platform::Forms::find<FrmQxsz>(), nullptr);
    EXPECT_TRUE(gUserEventsEnabled); // events on again
}

TEST_F(FrmQxszTest, TwoDigitClassNumberBoxFollowsTheFirstClassName)
{
    readDemo();
    struct Case {
        const char16_t* classPart;
        int level;
        int maxClasses;
        bool shown;
        bool ticked;
    };
    // A bare "１" shows the box only in the case with level 1 and 12 classes; 9 classes or level 0
    // hides it. A number in brackets shows it even at level 0 with 9 classes. The tick follows the
    // leading zero: "（０１）" and "０１" are ticked, "１" and "（１）" are not.
    const Case cases[] = { { u"１", 1, 12, true, false }, { u"１", 1, 9, false, false },
        { u"１", 0, 12, false, false }, { u"（１）", 0, 9, true, false }, { u"（０１）", 1, 9, true, true },
        { u"０１", 1, 12, true, true } };
    // The cases overwrite this global name, so it is kept here and put back after the loop.
    const QString saved = gClassNames(gFirstGrade, 1);
    for (const Case& c : cases) {
        gClassNames(gFirstGrade, 1) = gGradeNames[gFirstGrade] + QString::fromUtf16(c.classPart);
        gInterfaceLevel = c.level;
        gMaxClassesPerGrade = c.maxClasses;
        // The window is opened afresh for each case and closed at its end, so the box is judged
        // from the values just set.
        FrmQxsz& w = showConditions();
        EXPECT_EQ(page1(w).ChkBm1wg2w->isVisibleTo(&w), c.shown)
            << QString::fromUtf16(c.classPart).toStdString();
        EXPECT_EQ(page1(w).ChkBm1wg2w->isChecked(), c.ticked)
            << QString::fromUtf16(c.classPart).toStdString();
        closeConditions();
    }
    gClassNames(gFirstGrade, 1) = saved;
}

TEST_F(FrmQxszTest, CrowdedResearchPeriodShowsTipFour)
{
    readDemo();
    gShowAllWizardTips = 1;
    // One block is added to those of the demonstration school: the count goes up first, then the
    // table grows to it with its old entries preserved. The second index is the block, the first
    // its four fields.
    const int n = ++gTeacherBlockCount;
    gTeacherBlocks.redimPreserve({ { 1, 4 }, { 1, n } });
    // Two digits of weekday and two of period: "0203" is day 2, period 3, the same pair the
    // expected tip text is built from below.
    gTeacherBlocks(1, n) = QStringLiteral("0203");
    gTeacherBlocks(2, n) = QStringLiteral("教研活动");
    gTeacherBlocks(3, n) = QStringLiteral("非全体");
    gTeacherBlocks(4, n) = QStringLiteral("年级全校课程全部");
    showConditions();
    FrmXd* tip = platform::Forms::find<FrmXd>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->windowTitle(), QStringLiteral("操作向导04"));
    EXPECT_TRUE(tip->LblTs->text().startsWith(
        QStringLiteral("　　") + DayPeriodText(2, 3) + QStringLiteral("全校有")));
    closeConditions();
    // The tip is a window of its own and is unloaded here, otherwise the lookup after the second
    // opening could find this one.
    platform::Forms::unload<FrmXd>();

    // One course's research at a period is no crowding.
    gTeacherBlocks(4, n) = QStringLiteral("年级全校课程001");
    // Field 4 is the only part of the block changed since the first opening, so the missing tip is
    // owed to the single course in it.
    showConditions();
    EXPECT_EQ(platform::Forms::find<FrmXd>(), nullptr);
}

TEST_F(FrmQxszTest, SchoolSystemAndGradeCellsAreEditedInPlace)
{
    makeFile(QStringLiteral("n"), { QStringLiteral("甲乙,甲,甲乙") });
    gTeacherCount = 1;
    gTeacherNames.redim({ { 0, 3 }, { 0, 1 } });
    gTeacherNames(0, 1) = QStringLiteral("甲乙");
    // The school system rebuilds the grades: a junior school of three grades whatever the primary years.
    gSchoolSystemYears[0] = 6;
    gSchoolSystemYears[1] = 3;
    gSchoolSystemYears[2] = 3;
    FrmQxsz& w = showConditions();
    ASSERT_TRUE(page1(w).MSFGXz->isEnabled());
    // A stage length typed on the school system: "5" becomes "5年", Enter goes to the next stage.
    page1(w).MSFGXz->setRow(1);
    page1(w).MSFGXz->setCol(1);
    // The first key goes to the grid, which opens the editor with that character in it; later keys
    // have to go to the editor's own line edit.
    QTest::keyClick(page1(w).MSFGXz, Qt::Key_5);
    ASSERT_TRUE(page1(w).TxtEditXz->isOpen());
    QTest::keyClick(page1(w).TxtEditXz->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(page1(w).MSFGXz->textMatrix(1, 1), QStringLiteral("5年"));
    EXPECT_EQ(page1(w).MSFGXz->col(), 2);
    EXPECT_EQ(setup::conditionsWindowState().mConditionsEdited, 1);
    // Opened on "3年" and confirmed unchanged: no second "年".
    const QString before = page1(w).MSFGXz->textMatrix(1, 2);
    // No cell is selected here: the edit opens on column 2, where Enter left the grid.
    page1(w).TxtEditXz->openByDoubleClick();
    QTest::keyClick(page1(w).TxtEditXz->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(page1(w).MSFGXz->textMatrix(1, 2), before);

    // Grades: an edit begun on the code edits the name; one character gets "　" in front, full width.
    page1(w).MSFGNj->setRow(1);
    page1(w).MSFGNj->setCol(0);
    QTest::keyClick(page1(w).MSFGNj, Qt::Key_A);
    ASSERT_TRUE(page1(w).TxtEditNj->isOpen());
    // The grid's current column is still 0, so the editor's position is what shows that the edit
    // went to the name in column 1.
    EXPECT_TRUE(
        page1(w).MSFGNj->cellRect(1, 1).contains(page1(w).TxtEditNj->lineEdit()->geometry().center()));
    // Enter moves down to the next grade here, while on the school system it moved right to the
    // next stage.
    QTest::keyClick(page1(w).TxtEditNj->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(page1(w).MSFGNj->textMatrix(1, 1), QStringLiteral("　ａ"));
    EXPECT_EQ(page1(w).MSFGNj->row(), 2);
    EXPECT_TRUE(page1(w).CmdNjqd->isEnabled());
    // A double click loads the name without its leading blank; Esc then a move writes nothing.
    page1(w).MSFGNj->setRow(1);
    page1(w).MSFGNj->setCol(1);
    page1(w).TxtEditNj->openByDoubleClick();
    EXPECT_EQ(page1(w).TxtEditNj->lineEdit()->text(), QStringLiteral("ａ"));
    QTest::keyClick(page1(w).TxtEditNj->lineEdit(), Qt::Key_Escape);
    // Leaving the row is a moment when a pending edit could be written, so the name is compared
    // only after the move. The move also puts the class count typed below into row 2.
    page1(w).MSFGNj->setRow(2);
    EXPECT_EQ(page1(w).MSFGNj->textMatrix(1, 1), QStringLiteral("　ａ"));
    // A class count, as typed.
    page1(w).MSFGNj->setCol(2);
    QTest::keyClick(page1(w).MSFGNj, Qt::Key_4);
    QTest::keyClick(page1(w).TxtEditNj->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(page1(w).MSFGNj->textMatrix(2, 2), QStringLiteral("4"));
    saveScreenshot(w, QStringLiteral("FrmQxsz_editors.png"));
}

TEST_F(FrmQxszTest, ImpossibleRegularRangeIsAskedAgainUntilValid)
{
    // Once the conditions are in memory the opening reads nothing and repairs the range.
    readDemo();
    // 0 lies below the cycle 1 to 5, so the range is impossible. The answers are queued before the
    // window opens because the questions come during the opening.
    gRegularLastWeekday = 0;
    // A day past the cycle, one past every day the program knows, then a day of the cycle.
    dialogs->answerInput(QStringLiteral("9"));
    dialogs->answerInput(QStringLiteral("99"));
    dialogs->answerInput(QStringLiteral("-3"));
    dialogs->answerInput(QStringLiteral("4"));
    FrmQxsz& w = showConditions();
    EXPECT_EQ(gRegularLastWeekday, 4);
    EXPECT_EQ(page1(w).CmbZkzdxq->currentText(), gDayLabels(0, 4));
    // One question for each answer: 9, 99 and -3 are refused and 4 ends the asking. Any other
    // message during the opening would change the count.
    ASSERT_EQ(dialogs->prompts.size(), 4u);
    for (const auto& prompt : dialogs->prompts) {
        EXPECT_TRUE(prompt.text.contains(QStringLiteral("（1～5）")));
        // The text stays that of the first question, so a refused answer does not replace the day
        // being asked about.
        EXPECT_EQ(prompt.text, dialogs->prompts[0].text) << "each asks about the day found wrong";
    }
    closeConditions();
    // Cancel takes the cycle's last day.
    gRegularLastWeekday = 0;
    // The null string stands for Cancel in the queued answers.
    dialogs->answerInput(QString());
    showConditions();
    EXPECT_EQ(gRegularLastWeekday, gLastWeekday);
}

TEST_F(FrmQxszTest, PendingTeacherDeletionLeavesOnlyTheNextStep)
{
    readDemo();
    gDeletedTeacherCode = 3;
    FrmQxsz& w = showConditions();
    for (const QString& key : { QStringLiteral("保存"), QStringLiteral("上步"), QStringLiteral("主菜单"),
             QStringLiteral("打印"), QStringLiteral("帮助") })
        EXPECT_FALSE(w.Toolbar1Button(key)->isEnabled()) << key.toStdString();
    EXPECT_TRUE(w.Toolbar1Button(QStringLiteral("下步"))->isEnabled());
    // The window is closed before the globals change, so the next opening sets its buttons from
    // the new state.
    closeConditions();

    // The pending deletion is cleared, so the buttons disabled below are due to the upgrade alone.
    // Save and print have to be off both on the toolbar and in the menu.
    gDeletedTeacherCode = 0;
    gOperationMode = QStringLiteral("升级");
    gUpgradeInProgress = 1;
    FrmQxsz& up = showConditions();
    EXPECT_FALSE(up.Toolbar1Button(QStringLiteral("保存"))->isEnabled());
    EXPECT_FALSE(up.Toolbar1Button(QStringLiteral("打印"))->isEnabled());
    EXPECT_FALSE(up.MnuBc->isEnabled());
    EXPECT_FALSE(up.MnuDy->isEnabled());
}

TEST_F(FrmQxszTest, SecondFileAfterTheResetShowsItsOwnConditions)
{
    // The demonstration school is read first to leave its 18 classes and its timetable lock in
    // memory; anything the reset missed would show in the second file's window.
    readDemo();
    // A new scheduling file without conditions.
    makeFile(QStringLiteral("second"), { QStringLiteral("甲乙,甲,甲乙") });
    setup::resetConditionsForNewFile();
    FrmQxsz& w = showConditions();
    // Both the global and the label are checked, since either could keep the 18 of the first
    // school.
    EXPECT_EQ(gTotalClassCount, 0);
    EXPECT_EQ(page1(w).LblQxbjs->text(), QStringLiteral("0"));
    EXPECT_EQ(page1(w).FraNj->title(), QStringLiteral("输入各年级的班数"));
    EXPECT_TRUE(page1(w).CmbXq[0]->isEnabled());
}

} // namespace
} // namespace setuptest
