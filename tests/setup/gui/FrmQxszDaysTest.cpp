// Page ① of the conditions window: the days of the cycle, the periods of the day and their split, the
// make-up flag and the term start, on new conditions and on the demonstration school with its classes.
#include "QxszWindowTest.h"

#include "core/ConditionsReader.h"
#include "core/Model.h"
#include "platform/gui/Forms.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/FrmXd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Module1;

namespace setuptest {
namespace {

class FrmQxszDaysTest : public QxszWindowTest {
protected:
    // What must hold after every handler.
    static void expectInvariants(const FrmQxsz& w, int line)
    {
        EXPECT_EQ(gDaysPerWeek, gLastWeekday - gFirstWeekday + 1) << "line " << line;
        EXPECT_EQ(gEveningPeriods, gPeriodsPerDay - gMorningPeriods - gAfternoonPeriods) << "line " << line;
        EXPECT_EQ(page1(w).ChkYbk->isChecked(), gMakeUpSeparate == 1) << "line " << line;
        EXPECT_EQ(page1(w).LblMzts->text(), QString::number(gDaysPerWeek)) << "line " << line;
        EXPECT_EQ(page1(w).LblWjjs->text(), QString::number(gEveningPeriods)) << "line " << line;
    }
};

TEST_F(FrmQxszDaysTest, WeekdaysSetTheCycleAndItsDayNames)
{
    FrmQxsz& w = openNewConditions();
    gShowAllWizardTips = 1;
    const struct {
        int first, lastPosition; // lastPosition -1: the first weekday alone is chosen
        int last, days;
        bool makeUp;
    } cases[] = { { 1, -1, 5, 5, false }, { 6, -1, 7, 2, true }, { 2, -1, 5, 4, false }, { 1, 5, 6, 6, true },
        { 1, 7, 8, 8, false } };
    for (const auto& c : cases) {
        page1(w).CmbXq[0]->setCurrentIndex(c.first);
        if (c.lastPosition >= 0)
            page1(w).CmbXq[1]->setCurrentIndex(c.lastPosition);
        EXPECT_EQ(gFirstWeekday, c.first);
        EXPECT_EQ(gLastWeekday, c.last) << c.first << "," << c.lastPosition;
        EXPECT_EQ(gDaysPerWeek, c.days);
        EXPECT_EQ(page1(w).CmbXq[1]->currentIndex(), c.last - c.first);
        EXPECT_EQ(gMakeUpSeparate == 1, c.makeUp) << c.first << "," << c.lastPosition;
        expectInvariants(w, __LINE__);
    }
    // ㈠ after 一: eight days named by week, and tip 18 while there are no classes.
    EXPECT_EQ(page1(w).CmbXq[1]->currentText(), QStringLiteral("㈠"));
    EXPECT_EQ(gDayLabels(2, 1), QStringLiteral("单周一"));
    EXPECT_EQ(gDayLabels(2, 8), QStringLiteral("双周一"));
    FrmXd* tip = platform::Forms::find<FrmXd>();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->LblTs->text().contains(QStringLiteral("天数是8，")));
    EXPECT_TRUE(dialogs->prompts.empty()) << "no class, no question";
}

TEST_F(FrmQxszDaysTest, FewerDaysOrPeriodsAreAskedBeforeAnythingChanges)
{
    readDemo();
    FrmQxsz& w = showConditions();
    ASSERT_EQ(gPeriodsPerDay, 8);
    // A longer cycle and day need no question.
    page1(w).CmbXq[1]->setCurrentIndex(6);
    ASSERT_EQ(gLastWeekday, 7);
    EXPECT_TRUE(dialogs->prompts.empty());
    gBellSchedule(1, 7) = QStringLiteral("15:00");
    gBellSchedule(1, 8) = QStringLiteral("16:00");

    struct Snapshot {
        int last, days, regular, periods, filePeriods, morning, afternoon, evening, makeUp, bellBound;
        QString bell7, bell8;
        int lastPosition, periodsPosition;
        bool operator==(const Snapshot&) const = default;
    };
    auto snapshot = [&w] {
        return Snapshot { gLastWeekday, gDaysPerWeek, gRegularLastWeekday, gPeriodsPerDay,
            gTimetableFilePeriods, gMorningPeriods, gAfternoonPeriods, gEveningPeriods, gMakeUpSeparate,
            gBellSchedule.ubound(2), gBellSchedule(1, 7), gBellSchedule(1, 8),
            page1(w).CmbXq[1]->currentIndex(), page1(w).CmbMtjs->currentIndex() };
    };
    const struct {
        QComboBox* combo;
        int position;
        const char16_t* asked;
    } cases[] = {
        { page1(w).CmbXq[1], 4, u"需要删除本窗体第⑥⑦页的跟星期六到星期日有关的所有项目" },
        { page1(w).CmbXq[1], 5, u"需要删除本窗体第⑥⑦页的跟星期日有关的所有项目" },
        { page1(w).CmbMtjs, 6, u"需要删除本窗体第③⑥⑦页的跟第8节有关的所有项目" },
        { page1(w).CmbMtjs, 5, u"需要删除本窗体第③⑥⑦页的跟第7节到第8节有关的所有项目" },
    };
    for (const auto& c : cases) {
        const Snapshot before = snapshot();
        dialogs->prompts.clear();
        dialogs->answerNo();
        c.combo->setCurrentIndex(c.position);
        ASSERT_EQ(dialogs->prompts.size(), 1u);
        EXPECT_TRUE(dialogs->prompts[0].text.contains(QString::fromUtf16(c.asked)))
            << dialogs->prompts[0].text.toStdString();
        EXPECT_TRUE(snapshot() == before) << "否 changes nothing";
        expectInvariants(w, __LINE__);
    }
    // "是" to six periods: the timetable keeps the old day length to adapt from, bells of 1..6 stay.
    dialogs->answerYes();
    page1(w).CmbMtjs->setCurrentIndex(5);
    EXPECT_EQ(gPeriodsPerDay, 6);
    EXPECT_EQ(gTimetableFilePeriods, 8);
    EXPECT_EQ(gBellSchedule.ubound(2), 6);
    EXPECT_EQ(gMorningPeriods, 4);
    EXPECT_EQ(gAfternoonPeriods, 2);
    EXPECT_EQ(page1(w).CmbXwjs->count(), 3);
    EXPECT_EQ(gRegularLastPeriod, 6);
    expectInvariants(w, __LINE__);
    // Back to nine: the day may grow in the daytime or in the evening, the advice says.
    dialogs->prompts.clear();
    page1(w).CmbMtjs->setCurrentIndex(8);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->prompts[0].text.startsWith(QStringLiteral("　　增加的节次可以全部在白天")));
    EXPECT_EQ(gTimetableFilePeriods, 6);
    EXPECT_EQ(gEveningPeriods, 3);
    expectInvariants(w, __LINE__);
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

TEST_F(FrmQxszDaysTest, DaySplitMakeUpLessonsAndTheTermStart)
{
    FrmQxsz& w = openNewConditions();
    // Eight periods, 4 in the morning: the afternoon offers 0..4; a fresh combo offering more is refused.
    EXPECT_EQ(page1(w).CmbXwjs->count(), 9) << "as the opening filled it";
    page1(w).CmbXwjs->setCurrentIndex(6);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].text, QStringLiteral("上午节数与下午节数之和不能大于全天节数！"));
    EXPECT_EQ(gAfternoonPeriods, 4);
    EXPECT_EQ(page1(w).CmbXwjs->currentIndex(), 4);
    expectInvariants(w, __LINE__);
    // No morning: early self-study is dropped and hidden.
    page1(w).ChkZzx->click();
    EXPECT_EQ(gEarlyStudyFirstPeriod, 1);
    EXPECT_FALSE(page5(w).LblNjbhzzx->isHidden());
    page1(w).CmbSwjs->setCurrentIndex(0);
    EXPECT_EQ(gMorningPeriods, 0);
    EXPECT_EQ(gEarlyStudyFirstPeriod, 0);
    EXPECT_TRUE(page1(w).ChkZzx->isHidden());
    EXPECT_EQ(page1(w).CmbXwjs->count(), 9);
    EXPECT_EQ(gAfternoonPeriods, 4);
    EXPECT_EQ(gEveningPeriods, 4);
    EXPECT_FALSE(page1(w).ChkYbk->isChecked()) << "the regular range still covers the day";
    expectInvariants(w, __LINE__);
    // Make-up lessons: the regular day ends with the afternoon; unticked with evening periods, the advice
    // names the evening.
    dialogs->prompts.clear();
    page1(w).ChkYbk->click();
    EXPECT_EQ(gMakeUpSeparate, 1);
    EXPECT_EQ(gRegularLastPeriod, 4);
    EXPECT_TRUE(dialogs->prompts.empty());
    expectInvariants(w, __LINE__);
    page1(w).ChkYbk->click();
    EXPECT_EQ(gMakeUpSeparate, 0);
    EXPECT_EQ(gRegularLastPeriod, 8);
    EXPECT_EQ(gRegularLastWeekday, 5);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->prompts[0].text.startsWith(QStringLiteral("　　一般地说，晚上的课有特殊要求")));
    expectInvariants(w, __LINE__);
    // The regular range chosen short of the day brings the make-up lessons back.
    page1(w).CmbZkzdjc->setCurrentIndex(5);
    EXPECT_EQ(gRegularLastPeriod, 6);
    EXPECT_EQ(gMakeUpSeparate, 1);
    expectInvariants(w, __LINE__);

    page1(w).DTPicker1->setDate(QDate(2023, 2, 6));
    EXPECT_EQ(gTermStartDate, QStringLiteral("2023/ 2/ 6"));
    EXPECT_EQ(setup::conditionsWindowState().mConditionsEdited, 1);
    saveScreenshot(w, QStringLiteral("FrmQxsz_days.png"));
}

TEST_F(FrmQxszDaysTest, SchoolSystemAndSchoolTypeRefusalsChangeNothing)
{
    FrmQxsz& w = openNewConditions();
    const auto enterStage = [&w](int col, const QString& digit) {
        page1(w).MSFGXz->setRow(1);
        page1(w).MSFGXz->setCol(col);
        QTest::keyClicks(page1(w).MSFGXz, digit);
        QTest::keyClick(page1(w).TxtEditXz->lineEdit(), Qt::Key_Return);
    };
    // 6 + 3 + 3 + 7 passes the highest grade: refused, the cell shows the stored length again.
    enterStage(4, QStringLiteral("7"));
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].text, QStringLiteral("年级总数不能超过18！必需减小某学段的学制！"));
    EXPECT_EQ(gSchoolSystemYears[3], 5);
    EXPECT_EQ(page1(w).MSFGXz->textMatrix(1, 4), QStringLiteral("5年"));
    // A negative stage (its sum well below the highest grade) is refused too: it would put the first grade
    // below code 1.
    // The grid's typing takes one character a cell; the editor's box holds what was pasted into it.
    dialogs->prompts.clear();
    page1(w).MSFGXz->setRow(1);
    page1(w).MSFGXz->setCol(1);
    QTest::keyClicks(page1(w).MSFGXz, QStringLiteral("1"));
    page1(w).TxtEditXz->lineEdit()->setText(QStringLiteral("-3"));
    QTest::keyClick(page1(w).TxtEditXz->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].text, QStringLiteral("学制年数不能是负数！请输入0～18的整数。"));
    EXPECT_EQ(gSchoolSystemYears[0], 6);
    EXPECT_EQ(page1(w).MSFGXz->textMatrix(1, 1), QStringLiteral("6年"));
    EXPECT_GE(gFirstGrade, 1);
    enterStage(4, QStringLiteral("5"));
    EXPECT_EQ(page1(w).CmbXxlx->itemText(7), QStringLiteral("九年制学校"));
    EXPECT_EQ(page1(w).CmbXxlx->itemText(8), QStringLiteral("十二年制学校"));
    EXPECT_EQ(page1(w).CmbXxlx->itemText(9), QStringLiteral("十七年制学校"));
    EXPECT_EQ(page1(w).MSFGXz->col(), 1);
    // The school of all four stages: grades 1 to 17, the last five named by year.
    page1(w).CmbXxlx->setCurrentIndex(9);
    EXPECT_EQ(gFirstGrade, 1);
    EXPECT_EQ(gLastGrade, 17);
    EXPECT_EQ(page1(w).MSFGNj->rows(), 18);
    // Types 5 and 6 ask first; "否" keeps the type.
    dialogs->answerNo();
    page1(w).CmbXxlx->setCurrentIndex(4);
    EXPECT_EQ(gSchoolType, 10);
    EXPECT_EQ(page1(w).CmbXxlx->currentIndex(), 9);
    EXPECT_EQ(gLastGrade, 17);
    // 完全中学: grades 7 to 12 in the grid, 预备班和初级中学: 5 + 4 years, 预备 first.
    page1(w).CmbXxlx->setCurrentIndex(1);
    EXPECT_EQ(page1(w).MSFGNj->textMatrix(6, 1), QStringLiteral("高三"));
    EXPECT_EQ(page1(w).MSFGNj->textMatrix(6, 0), QStringLiteral("12"));
    page1(w).CmbXxlx->setCurrentIndex(11);
    EXPECT_EQ(gFirstGrade, 6);
    EXPECT_EQ(page1(w).MSFGXz->textMatrix(1, 1), QStringLiteral("5年"));
    EXPECT_EQ(page1(w).MSFGNj->textMatrix(1, 1), QStringLiteral("预备"));
    EXPECT_EQ(gTeacherRuleCounts[4], gTeacherCount);
    // Naming by entry year from the term start.
    page1(w).CmbXxlx->setCurrentIndex(3);
    page1(w).DTPicker1->setDate(QDate(2024, 3, 1));
    page1(w).CmbJmms->setCurrentIndex(2);
    EXPECT_EQ(page1(w).MSFGNj->textMatrix(1, 1), QStringLiteral("２３"));
    EXPECT_EQ(gGradeNames[7], QStringLiteral("初一")) << "names reach the model at the confirmation";
    dialogs->prompts.clear();
    page1(w).CmbJmms->setCurrentIndex(4);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_FALSE(page1(w).CmdNjqd->isEnabled());
    page1(w).CmbJmms->setCurrentIndex(0);
    EXPECT_EQ(page1(w).MSFGNj->textMatrix(1, 1), QStringLiteral("初一"));
}

TEST_F(FrmQxszDaysTest, GradeConfirmationChecksEveryRowThenLaysOutTheClasses)
{
    FrmQxsz& w = openNewConditions();
    platform::TimetableGrid* g = page1(w).MSFGNj;
    // Opens the editor on a cell as a typed first character does, with the whole text, and presses Enter.
    const auto type = [&](int row, int col, const QString& text) {
        g->setRow(row);
        g->setCol(col);
        page1(w).TxtEditNj->open(text);
        QTest::keyClick(page1(w).TxtEditNj->lineEdit(), Qt::Key_Return);
    };
    g->setRow(1);
    g->setCol(2);
    QTest::keyClicks(g, QStringLiteral("9"));
    QTest::keyClicks(page1(w).TxtEditNj->lineEdit(), QStringLiteral("3"));
    QTest::keyClick(page1(w).TxtEditNj->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].text, QStringLiteral("每年级的班级数不能大于92！"));
    EXPECT_TRUE(page1(w).TxtEditNj->isOpen());
    EXPECT_TRUE(page1(w).TxtEditNj->lineEdit()->text().isEmpty());
    QTest::keyClick(page1(w).TxtEditNj->lineEdit(), Qt::Key_Escape);
    for (int r = 1; r <= 3; ++r)
        type(r, 2, QStringLiteral("3"));
    type(2, 1, QStringLiteral("初一"));
    dialogs->prompts.clear();
    page1(w).CmdNjqd->click();
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].text, QStringLiteral("第1个年级名与第2个年级名相同，请修改！"));
    EXPECT_EQ(gGradeNames[8], QStringLiteral("初二"));
    EXPECT_EQ(gClassesPerGrade[7], 0) << "nothing stored";

    type(2, 1, QStringLiteral("初二"));
    dialogs->prompts.clear();
    dialogs->answerNo();
    page1(w).CmdNjqd->click();
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("全校有3个年级，一共9个班级。")));
    EXPECT_EQ(gTotalClassCount, 0);
    EXPECT_EQ(gClassesPerGrade[8], 3);

    // "是": the class grid is laid out and its classes confirmed at once.
    dialogs->prompts.clear();
    dialogs->answerYes();
    page1(w).CmdNjqd->click();
    EXPECT_EQ(gTotalClassCount, 9);
    EXPECT_EQ(page1(w).MSFGBjmbzr->textMatrix(1, 0), QStringLiteral("0701"));
    EXPECT_EQ(page1(w).MSFGBjmbzr->textMatrix(9, 0), QStringLiteral("0903"));
    EXPECT_EQ(page1(w).MSFGBjmbzr->textMatrix(9, 1), QStringLiteral("初三"));
    EXPECT_EQ(setup::conditionsWindowState().mClassRowCount, 9);
    EXPECT_EQ(setup::conditionsWindowState().mClassesUnconfirmed, 0);
    EXPECT_EQ(gClassesPerGrade[9], 3);
    EXPECT_EQ(gClassNames(9, 3), QStringLiteral("初三３"));
    ASSERT_EQ(dialogs->prompts.size(), 2u);
    EXPECT_TRUE(dialogs->prompts[1].text.startsWith(QStringLiteral("　　没有输入班主任")));

    // Fewer classes only through the class grid; more ask whether a timetable is to grow.
    dialogs->prompts.clear();
    type(1, 2, QStringLiteral("2"));
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("不能在此减少班级数")));
    EXPECT_EQ(g->textMatrix(1, 2), QStringLiteral("3"));
    type(1, 2, QStringLiteral("4"));
    dialogs->answerYes();
    dialogs->answerYes();
    page1(w).CmdNjqd->click();
    EXPECT_EQ(gGrownGradeList, QStringLiteral("0703"));
    EXPECT_EQ(gTotalClassCount, 10);
    EXPECT_EQ(page1(w).MSFGBjmbzr->textMatrix(4, 0), QStringLiteral("0704"));
    EXPECT_TRUE(dialogs->allAnswersUsed());
    saveScreenshot(w, QStringLiteral("FrmQxsz_grades.png"));
}

TEST_F(FrmQxszDaysTest, GuardBoxUnlocksDaysAndPeriodsAndOffersABackupCopy)
{
    readDemo();
    QStringList dialogModes;
    windows::mainMenuWindows().showFileDialog
        = [&dialogModes](const QString&) { dialogModes << gOperationMode; };
    gInterfaceLevel = 1;
    FrmQxsz& w = showConditions();
    ASSERT_EQ(setup::conditionsWindowState().mTimetableFileExists, 1);
    EXPECT_FALSE(page1(w).ChkXgtsjs->isHidden()) << "advanced layout, conditions file present";
    EXPECT_FALSE(page1(w).CmbXq[1]->isEnabled());
    EXPECT_FALSE(page1(w).CmbMtjs->isEnabled());
    // "否": no backup yet, the box unticks and everything stays locked.
    dialogs->answerNo();
    page1(w).ChkXgtsjs->click();
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("保存了备份吗？")));
    EXPECT_FALSE(page1(w).ChkXgtsjs->isChecked());
    EXPECT_FALSE(page1(w).CmbMtjs->isEnabled());
    // "是": last weekday, periods and the grades' confirmation open; a change offers the backup copy.
    dialogs->prompts.clear();
    dialogs->answerYes();
    page1(w).ChkXgtsjs->click();
    EXPECT_TRUE(page1(w).ChkXgtsjs->isChecked());
    EXPECT_TRUE(page1(w).CmbXq[1]->isEnabled());
    EXPECT_TRUE(page1(w).CmbMtjs->isEnabled());
    EXPECT_TRUE(page1(w).CmdNjqd->isEnabled());
    EXPECT_FALSE(page1(w).CmbXq[0]->isEnabled()) << "the first weekday has no unlocking of its own";
    dialogs->prompts.clear();
    page1(w).CmbMtjs->setCurrentIndex(8);
    ASSERT_EQ(dialogs->prompts.size(), 2u) << "the advice on more periods, then the backup advice";
    EXPECT_TRUE(dialogs->prompts[1].text.contains(
        QStringLiteral("修改“每天节数”前需要把现有的排课文件另存一个备份文件")));
    dialogs->prompts.clear();
    page1(w).CmbXq[1]->setCurrentIndex(5);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("修改“每周天数”前")));
    EXPECT_EQ(dialogModes, QStringList({ QStringLiteral("另存"), QStringLiteral("另存") }));
    saveScreenshot(w, QStringLiteral("FrmQxsz_guard.png"));
    // Unticking locks again; so does a change of page, which unticks the box.
    page1(w).ChkXgtsjs->click();
    EXPECT_FALSE(page1(w).CmbXq[1]->isEnabled());
    EXPECT_FALSE(page1(w).CmbMtjs->isEnabled());
    dialogs->answerYes();
    page1(w).ChkXgtsjs->click();
    w.tbsOptions->setCurrentIndex(1);
    w.tbsOptions->setCurrentIndex(0);
    EXPECT_FALSE(page1(w).ChkXgtsjs->isChecked());
    EXPECT_FALSE(page1(w).CmbMtjs->isEnabled());
    // The basic layout hides the box.
    w.MnuJm_Click();
    EXPECT_TRUE(page1(w).ChkXgtsjs->isHidden());
}

} // namespace
} // namespace setuptest
