// Pages ⑤ to ⑦ of the conditions window driven as the user does on the demonstration school: a teacher
// list and a pair on page ⑤, a do-not-schedule entry on page ⑥, a unified lesson on page ⑦, and the files
// the next page switch writes.
#include "QxszWindowTest.h"

#include "setup/gui/FrmQxszPage.h"

#include "adjust/KbCells.h"
#include "core/CellCoding.h"
#include "core/ClassDataReader.h"
#include "core/ConditionsReader.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "core/TimetableFile.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsBlocks.h"
#include "setup/ConditionsUnified.h"
#include "setup/gui/Picker.h"
#include "windows/gui/FrmXd.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

namespace {

using namespace Module1;
using setuptest::page5;
using setuptest::page6;
using setuptest::page7;

class FrmQxszRequirementsTest : public setuptest::QxszWindowTest {
protected:
    void TearDown() override
    {
        setup::forgetUnifiedLessonsChanged();
        QxszWindowTest::TearDown();
    }
    // Selects the items of a list whose codes (first three characters) are given; the others not.
    static void chooseCodes(QListWidget* list, const QList<int>& codes)
    {
        list->clearSelection();
        for (int i = 0; i < list->count(); ++i)
            if (codes.contains(list->item(i)->text().left(3).toInt())) {
                list->setCurrentRow(i, QItemSelectionModel::Select);
                list->item(i)->setSelected(true);
            }
    }
    // A click on the cell of a day and period of a page's small grid.
    static void clickPeriod(FrmQxsz& w, int grid, int day, int period)
    {
        const auto [row, col] = setup::cellOfDayPeriod({ day, period });
        platform::TimetableGrid* g = grid == 5 ? page6(w).MSFG[5] : page7(w).MSFG[6];
        g->setRow(row);
        g->setCol(col);
        emit g->clicked(row, col);
    }
};

TEST_F(FrmQxszRequirementsTest, PagesFiveToSevenTakeAListAPairAnEntryAndALessonIntoBothFiles)
{
    readDemo();
    // The first grade's classes leave day 3, period 4 free in the timetable file, for a grade lesson.
    LoadClassData();
    ASSERT_TRUE(LoadTimetableFile(gTimetablePath).ok());
    const int grade = gFirstGrade;
    const int day = 3;
    const int period = 4;
    for (int c = 1; c <= gClassesPerGrade[grade]; ++c)
        for (int layer = 1; layer <= 2; ++layer)
            gClassTimetable(layer, day, period, grade, c).clear();
    gTimetableWritePath = gTimetablePath;
    ASSERT_TRUE(SaveTimetableFile().ok());

    FrmQxsz& w = showConditions();
    dialogs->prompts.clear();

    // Page ⑤: teachers 2 and 3 into "半天内尽量连续排课", and as a pair never at one period.
    w.tbsOptions->setCurrentIndex(4);
    chooseCodes(page5(w).LstJs[4], { 2, 3 });
    QAction* addToList3 = page5(w).ToolbarBplxp[3]->actions()[0];
    ASSERT_TRUE(addToList3->isEnabled());
    addToList3->trigger();
    EXPECT_EQ(items(page5(w).LstBpRhrm[3]), (QStringList { setup::teacherItem(2), setup::teacherItem(3) }));
    page5(w).ToolbarBts0->actions()[0]->trigger();
    EXPECT_EQ(page5(w).LstBts0rhrm->count(), 2);
    page5(w).ToolbarBts0->actions()[0]->trigger(); // the same pair again is refused
    EXPECT_EQ(page5(w).LstBts0rhrm->count(), 2);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已经在框中成对了")));

    // Page ⑥: a meeting of teachers 5 and 6 at day 2, periods 5 and 6.
    w.tbsOptions->setCurrentIndex(5);
    const int entries = gTeacherBlockCount;
    EXPECT_EQ(page6(w).mBlockEntryMode, QStringLiteral("查询"));
    EXPECT_FALSE(page6(w).MSFG[5]->isEnabled());
    page6(w).OptBpzt[1]->setChecked(true);
    EXPECT_EQ(page6(w).CmdBpqd->text(), QStringLiteral("添加确定"));
    EXPECT_TRUE(page6(w).MSFG[5]->isEnabled());
    clickPeriod(w, 5, 2, 5);
    clickPeriod(w, 5, 2, 6);
    clickPeriod(w, 5, 2, 7);
    clickPeriod(w, 5, 2, 7); // marked and unmarked again
    // The grey confirm button says what it waits for.
    EXPECT_FALSE(page6(w).CmdBpqd->isEnabled());
    EXPECT_TRUE(page6(w).CmdBpqd->toolTip().contains(QStringLiteral("请先选择“不排原因”")))
        << page6(w).CmdBpqd->toolTip().toStdString();
    page6(w).CmbBpyy->setCurrentText(QStringLiteral("会议"));
    EXPECT_FALSE(page6(w).CmdBpqd->isEnabled()); // nobody named yet
    EXPECT_TRUE(page6(w).CmdBpqd->toolTip().contains(QStringLiteral("不排的教师")));
    chooseCodes(page6(w).LstJs[5], { 5, 6 });
    ASSERT_TRUE(page6(w).CmdBpjstj->isEnabled());
    page6(w).CmdBpjstj->click();
    EXPECT_EQ(page6(w).LstBpbxjs->count(), 2);
    ASSERT_TRUE(page6(w).CmdBpqd->isEnabled());
    EXPECT_TRUE(page6(w).CmdBpqd->toolTip().isEmpty());
    page6(w).CmdBpqd->click();
    ASSERT_EQ(gTeacherBlockCount, entries + 1);
    EXPECT_EQ(gTeacherBlocks(1, entries + 1), QStringLiteral("02050206"));
    EXPECT_EQ(gTeacherBlocks(4, entries + 1), QStringLiteral("005006"));
    EXPECT_EQ(page6(w).LstBpxh->count(), entries + 1);
    EXPECT_EQ(page6(w).mBlockEntryMode, QStringLiteral("查询"));
    EXPECT_EQ(page6(w).Label14->text(),
        QStringLiteral("本次序号为“") + QString::number(entries + 1) + QStringLiteral("”的节次"));
    saveScreenshot(w, QStringLiteral("FrmQxsz_page6.png"));

    // Page ⑦: a grade lesson of the first grade, course 3, taught by teacher 7, at day 3, period 4.
    w.tbsOptions->setCurrentIndex(6);
    const int lessons = gUnifiedLessonCount;
    EXPECT_EQ(page7(w).mUnifiedLessonMode, QStringLiteral("查询"));
    page7(w).OptTykzt[1]->setChecked(true);
    EXPECT_EQ(page7(w).CmdTykqd->text(), QStringLiteral("添加确定"));
    page7(w).LstTyknj->item(0)->setSelected(true);
    page7(w).LstKc[6]->setCurrentRow(3);
    chooseCodes(page7(w).LstJs[6], { 7 });
    EXPECT_TRUE(page7(w).FraQdjcfs->isEnabled());
    EXPECT_FALSE(page7(w).MSFG[6]->isEnabled());
    page7(w).OptQdjcfs[0]->setChecked(true);
    EXPECT_TRUE(page7(w).MSFG[6]->isEnabled());
    // The class meeting of every class stands at day 5, period 8: red, and a click does not mark it.
    const auto [takenRow, takenCol] = setup::cellOfDayPeriod({ 5, 8 });
    EXPECT_EQ(page7(w).MSFG[6]->cellBackColor(takenRow, takenCol), 0x0000FF);
    clickPeriod(w, 6, 5, 8);
    EXPECT_TRUE(page7(w).MSFG[6]->textMatrix(takenRow, takenCol).isEmpty());
    EXPECT_FALSE(page7(w).CmdTykqd->isEnabled());
    clickPeriod(w, 6, day, period);
    ASSERT_TRUE(page7(w).CmdTykqd->isEnabled());
    saveScreenshot(w, QStringLiteral("FrmQxsz_page7.png"));
    page7(w).CmdTykqd->click();
    ASSERT_EQ(gUnifiedLessonCount, lessons + 1);
    EXPECT_EQ(gUnifiedLessons(1, lessons + 1), QStringLiteral("7"));
    EXPECT_EQ(gUnifiedLessons(5, lessons + 1), QStringLiteral("007"));
    EXPECT_EQ(page7(w).LstTykxh->count(), lessons + 1);
    EXPECT_EQ(setup::conditionsWindowState().mConditionsEdited, 0);
    EXPECT_EQ(page7(w).mUnifiedLessonMode, QStringLiteral("查询"));

    // The next page switch saves both files.
    w.tbsOptions->setCurrentIndex(4);
    EXPECT_FALSE(setup::unifiedLessonsChanged());
    gTeacherBlockCount = 0;
    gUnifiedLessonCount = 0;
    LoadSchoolConditions();
    EXPECT_EQ(gTeacherBlockCount, entries + 1);
    EXPECT_EQ(gTeacherBlocks(2, entries + 1), QStringLiteral("会议"));
    ASSERT_EQ(gUnifiedLessonCount, lessons + 1);
    EXPECT_EQ(gUnifiedLessons(3, lessons + 1), QStringLiteral("0304"));
    EXPECT_EQ(gTeacherRuleCounts[3], 2);
    EXPECT_EQ(gTeacherPairsNotSamePeriod, 2);
    ASSERT_TRUE(LoadTimetableFile(gTimetablePath).ok());
    for (int c = 1; c <= gClassesPerGrade[grade]; ++c)
        EXPECT_EQ(
            gClassTimetable(1, day, period, grade, c), ClassCellText(3, lessons + 1, 0, QLatin1Char('7')))
            << c;
}

TEST_F(FrmQxszRequirementsTest, DeletingAnEntryAndALessonClosesUpTheirLists)
{
    readDemo();
    FrmQxsz& w = showConditions();
    w.tbsOptions->setCurrentIndex(5);
    const int entries = gTeacherBlockCount;
    const QString third = gTeacherBlocks(2, 3);
    page6(w).LstBpxh->setCurrentRow(1);
    page6(w).OptBpzt[3]->setChecked(true);
    EXPECT_EQ(page6(w).CmdBpqd->text(), QStringLiteral("删除确定"));
    ASSERT_TRUE(page6(w).CmdBpqd->isEnabled());
    page6(w).CmdBpqd->click();
    ASSERT_EQ(gTeacherBlockCount, entries - 1);
    EXPECT_EQ(gTeacherBlocks(2, 2), third);
    EXPECT_EQ(page6(w).LstBpxh->item(1)->text(), NumberBlankPadded(3, 2) + third.left(4));

    // The only unified lesson deleted: page ⑦ can only add again.
    w.tbsOptions->setCurrentIndex(6);
    page7(w).OptTykzt[3]->setChecked(true);
    page7(w).CmdTykqd->click();
    EXPECT_EQ(gUnifiedLessonCount, 0);
    EXPECT_EQ(page7(w).LstTykxh->count(), 0);
    EXPECT_TRUE(page7(w).OptTykzt[1]->isChecked());
    EXPECT_FALSE(page7(w).OptTykzt[0]->isEnabled());
}

// Each grid of the window that shows one row or column per period colours it by its part of the day as the
// scheduling window colours its period headers, and as page ②'s legend names them (blue morning, orange
// afternoon, purple evening): a period looks the same in both windows.
TEST_F(FrmQxszRequirementsTest, PeriodsTakeTheSchedulingWindowsColoursOnEveryPage)
{
    readDemo();
    for (const int evening : { 0, 2 }) {
        SCOPED_TRACE(evening);
        gMorningPeriods = 4;
        gAfternoonPeriods = 4 - evening;
        gEveningPeriods = evening;
        FrmQxsz& w = showConditions();
        const std::vector<int> scheduling = adjust::PeriodHeaderColours(gPeriodsPerDay);
        ASSERT_EQ(gPeriodsPerDay, 8);
        w.tbsOptions->setCurrentIndex(1);
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            EXPECT_EQ(setuptest::page2(w).MSFGQxkc->cellBackColor(0, 3 + p), scheduling[size_t(p)])
                << "page 2, " << p;
        EXPECT_TRUE(
            setuptest::page2(w).Label57->text().startsWith(QStringLiteral("　　蓝-上午节次 橙-下午节次")));
        EXPECT_EQ(setuptest::page2(w).Label57->text().contains(QStringLiteral("紫-晚上节次")), evening > 0);
        w.tbsOptions->setCurrentIndex(3);
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            EXPECT_EQ(setuptest::page4(w).MSFGZxsjb->cellBackColor(p, 0), scheduling[size_t(p)])
                << "page 4, " << p;
        EXPECT_EQ(scheduling[1], 0xFFFF80); // RGB 128, 255, 255
        EXPECT_EQ(scheduling[5], 0xC0E0FF); // RGB 255, 224, 192
        EXPECT_EQ(scheduling[8], evening > 0 ? 0xFFC0FF : 0xC0E0FF); // RGB 255, 192, 255
        closeConditions();
    }
}

TEST_F(FrmQxszRequirementsTest, PeriodGridsFollowTheOrientationAndCrowdedResearchGivesTipFour)
{
    readDemo();
    FrmQxsz& w = showConditions();
    gEarlyStudyFirstPeriod = 1;
    for (int orientation : { 0, 1 }) {
        gTimetableOrientation = orientation;
        setup::Kbgsbjs(page6(w).MSFG[5]);
        platform::TimetableGrid* grid = page6(w).MSFG[5];
        const bool dayRows = orientation == 1;
        EXPECT_EQ(grid->rows(), (dayRows ? gDaysPerWeek : gPeriodsPerDay) + 1) << orientation;
        EXPECT_EQ(grid->cols(), (dayRows ? gPeriodsPerDay : gDaysPerWeek) + 1) << orientation;
        EXPECT_EQ(dayRows ? grid->textMatrix(1, 0) : grid->textMatrix(0, 1), gDayLabels(1, gFirstWeekday));
        // Period headers: the early self-study first, then the lessons counted from 1, coloured by part of
        // day.
        const auto header = [&](int p) { return dayRows ? std::pair { 0, p } : std::pair { p, 0 }; };
        EXPECT_EQ(grid->textMatrix(header(1).first, header(1).second), QStringLiteral("早"));
        EXPECT_EQ(grid->textMatrix(header(2).first, header(2).second), QStringLiteral("1"));
        EXPECT_EQ(grid->cellBackColor(header(1).first, header(1).second), 0xFFFF80);
        EXPECT_EQ(grid->cellBackColor(header(gPeriodsPerDay).first, header(gPeriodsPerDay).second), 0xC0E0FF);
        const std::vector<int> scheduling = adjust::PeriodHeaderColours(gPeriodsPerDay);
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            EXPECT_EQ(grid->cellBackColor(header(p).first, header(p).second), scheduling[size_t(p)]) << p;
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p) {
                const auto [row, col] = setup::cellOfDayPeriod({ d, p });
                EXPECT_EQ(setup::dayPeriodOfCell(row, col), (setup::DayPeriod { d, p }));
            }
    }
    gTimetableOrientation = 0;
    gEarlyStudyFirstPeriod = 0;

    // Research by grade and course: a tip only when more than a fifth of the courses are blocked at once.
    platform::Forms::unload<FrmXd>();
    gShowAllWizardTips = 1;
    const int fifth = gCourseCount / 5;
    setup::BlockEntryChoice research;
    research.periods = { { 3, 1 } };
    research.reason = QStringLiteral("教研活动");
    research.byGradeAndCourse = true;
    research.grades = QStringLiteral("全校");
    for (int c = 1; c <= fifth; ++c)
        research.courses << c;
    ASSERT_LE(double(fifth) / gCourseCount, 0.2);
    setup::addBlockEntry(setup::blockEntryOf(research));
    w.blocks().Scjybkhd();
    EXPECT_EQ(platform::Forms::find<FrmXd>(), nullptr);
    research.courses << fifth + 1;
    setup::replaceBlockEntry(gTeacherBlockCount, setup::blockEntryOf(research));
    w.blocks().Scjybkhd();
    FrmXd* tip = platform::Forms::find<FrmXd>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->windowTitle(), QStringLiteral("操作向导04"));
    EXPECT_TRUE(tip->LblTs->text().contains(
        QStringLiteral("全校有") + QString::number(fifth + 1) + QStringLiteral("科教研活动")));
    gShowAllWizardTips = 0;
    platform::Forms::unload<FrmXd>();
}

} // namespace
