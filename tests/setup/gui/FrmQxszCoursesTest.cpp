// Page ② of the conditions window: the course table of new conditions, adding, inserting and deleting
// courses with the rule lists that name them, period marks, renaming in the grid, the defaults, the
// buttons for all short names and the export.
#include "QxszWindowTest.h"

#include "core/ExcelHelpers.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsWindow.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>

using namespace Module1;

namespace setuptest {
namespace {

class FrmQxszCoursesTest : public QxszWindowTest {
protected:
    static void toolbar(FrmQxsz& w, const QString& key)
    {
        for (QAction* a : page2(w).ToolbarZkc->actions())
            if (a->data().toString() == key)
                a->trigger();
    }
    static void clickCourse(FrmQxsz& w, int row, int col)
    {
        page2(w).MSFGQxkc->setRow(row);
        page2(w).MSFGQxkc->setCol(col);
        w.courses().MSFGQxkc_Click(col);
    }
    // Opens the course editor on a cell with the text and presses Enter.
    static void typeInCourseGrid(FrmQxsz& w, int row, int col, const QString& text)
    {
        page2(w).MSFGQxkc->setRow(row);
        page2(w).MSFGQxkc->setCol(col);
        page2(w).TxtEditkc->open(text);
        QTest::keyClick(page2(w).TxtEditkc->lineEdit(), Qt::Key_Return);
    }
    static void writeEmptyConditionsFile()
    {
        QFile f(gConditionsPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
};

TEST_F(FrmQxszCoursesTest, NewConditionsShowTheDefaultCourses)
{
    FrmQxsz& w = openNewConditions();
    platform::TimetableGrid* g = page2(w).MSFGQxkc;
    EXPECT_EQ(page2(w).LblQxkcs->text(), QStringLiteral("27"));
    EXPECT_EQ(g->textMatrix(1, 0), QStringLiteral("000"));
    EXPECT_EQ(g->textMatrix(27, 0), QStringLiteral("026"));
    EXPECT_EQ(g->textMatrix(1, 1), QStringLiteral("空课"));
    EXPECT_EQ(g->textMatrix(1, 2), QStringLiteral("╳　"));
    EXPECT_EQ(g->textMatrix(2, 3), QStringLiteral("主科"));
    EXPECT_EQ(g->textMatrix(5, 3), QString()) << "物理 is ordinary";
    EXPECT_EQ(g->textMatrix(12, 3), QStringLiteral("副科"));
    for (int r = 1; r <= 27; ++r)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            ASSERT_TRUE(g->textMatrix(r, p + 3).isEmpty()) << r << "," << p;
}

TEST_F(FrmQxszCoursesTest, AddInsertDeleteKeepKindsMarksAndRuleItems)
{
    FrmQxsz& w = openNewConditions();
    platform::TimetableGrid* g = page2(w).MSFGQxkc;
    // A name typed proposes its short name; Enter adds it at the end with the chosen kind.
    page2(w).TxtKcm->setText(QStringLiteral("思想品德"));
    EXPECT_EQ(page2(w).TxtKcjc->text(), QStringLiteral("思品"));
    page2(w).OptZkczf[2]->setChecked(true);
    QTest::keyClick(page2(w).TxtKcm, Qt::Key_Return);
    EXPECT_EQ(gCourseCount, 28);
    EXPECT_EQ(g->textMatrix(28, 0), QStringLiteral("027"));
    EXPECT_EQ(g->textMatrix(28, 1), QStringLiteral("思想品德"));
    EXPECT_EQ(g->textMatrix(28, 3), QStringLiteral("副科"));
    EXPECT_TRUE(page2(w).TxtKcm->text().isEmpty());
    // The same name again is refused and nothing is added.
    dialogs->prompts.clear();
    page2(w).TxtKcm->setText(QStringLiteral("思想品德"));
    QTest::keyClick(page2(w).TxtKcm, Qt::Key_Return);
    ASSERT_FALSE(dialogs->prompts.empty());
    EXPECT_EQ(dialogs->prompts[0].text, QStringLiteral("该课程名已用，请重新输入！"));
    EXPECT_EQ(gCourseCount, 28);

    // Row 5 (物理) gets a mark and a main kind; page ③ names it and pairs 化学 (005) with 体育 (011).
    clickCourse(w, 5, 4 + 2);
    page2(w).OptZkczf[0]->setChecked(true);
    clickCourse(w, 5, 3);
    EXPECT_EQ(g->textMatrix(5, 6), QStringLiteral("△"));
    page3(w).LstKcyq[1]->addItem(setup::ruleListItem(QStringLiteral("物理"), 3));
    page3(w).LstKcyq[1]->addItem(setup::ruleListItem(QStringLiteral("化学"), 3));
    page3(w).LstKcyq[7]->addItem(QStringLiteral("005化学&011体育"));
    page3(w).LstKcyq[8]->addItem(QStringLiteral("004物理&011体育"));

    // Inserted before row 5: 物理 moves to row 6 with its kind and mark, the pairs follow their courses.
    clickCourse(w, 5, 0);
    page2(w).OptZkczf[1]->setChecked(true);
    page2(w).TxtKcm->setText(QStringLiteral("天文"));
    dialogs->prompts.clear();
    toolbar(w, QStringLiteral("插入"));
    EXPECT_EQ(gCourseCount, 29);
    EXPECT_EQ(g->textMatrix(5, 0), QStringLiteral("004"));
    EXPECT_EQ(g->textMatrix(5, 1), QStringLiteral("天文"));
    EXPECT_TRUE(g->textMatrix(5, 6).isEmpty());
    EXPECT_EQ(g->textMatrix(6, 1), QStringLiteral("物理"));
    EXPECT_EQ(g->textMatrix(6, 0), QStringLiteral("005"));
    EXPECT_EQ(g->textMatrix(6, 3), QStringLiteral("主科"));
    EXPECT_EQ(g->textMatrix(6, 6), QStringLiteral("△"));
    EXPECT_EQ(setup::conditionsWindowState().mGridRow, 6) << "still on 物理";
    EXPECT_EQ(page3(w).LstKcyq[7]->item(0)->text(), QStringLiteral("006化学&012体育"));
    EXPECT_EQ(gCourseRulePairs(7, 1, 1), 6);
    EXPECT_EQ(gCourseRulePairs(7, 2, 1), 12);
    // No insertion before 空课.
    clickCourse(w, 1, 0);
    page2(w).TxtKcm->setText(QStringLiteral("天象"));
    dialogs->prompts.clear();
    toolbar(w, QStringLiteral("插入"));
    EXPECT_EQ(dialogs->texts().constLast(), QStringLiteral("不能在“空课”前面插入！"));
    EXPECT_EQ(gCourseCount, 29);

    // 物理 deleted: its list-1 entry and its pair go, 化学's pair moves back.
    clickCourse(w, 6, 0);
    toolbar(w, QStringLiteral("删除"));
    EXPECT_EQ(gCourseCount, 28);
    EXPECT_EQ(g->textMatrix(6, 1), QStringLiteral("化学"));
    EXPECT_EQ(g->textMatrix(6, 0), QStringLiteral("005"));
    ASSERT_EQ(page3(w).LstKcyq[1]->count(), 1);
    EXPECT_TRUE(page3(w).LstKcyq[1]->item(0)->text().startsWith(QStringLiteral("化学")));
    EXPECT_EQ(page3(w).LstKcyq[7]->item(0)->text(), QStringLiteral("005化学&011体育"));
    EXPECT_EQ(page3(w).LstKcyq[8]->count(), 0);
    clickCourse(w, 1, 0);
    dialogs->prompts.clear();
    toolbar(w, QStringLiteral("删除"));
    EXPECT_TRUE(dialogs->texts().constLast().contains(QStringLiteral("不允许删除“空课”")));

    // A class-data file alone refuses both.
    QFile data(gClassDataPath);
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    data.close();
    for (const QString& key : { QStringLiteral("插入"), QStringLiteral("删除") }) {
        clickCourse(w, 6, 0);
        page2(w).TxtKcm->setText(QStringLiteral("天象"));
        dialogs->prompts.clear();
        toolbar(w, key);
        ASSERT_EQ(dialogs->prompts.size(), 1u);
        EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("您已经进行了后面的工作")))
            << key.toStdString();
        EXPECT_EQ(gCourseCount, 28);
    }

    // The confirmation writes 20-character masks: a mark in period 3 only.
    clickCourse(w, 3, 3 + 3);
    w.courses().Qxkcqd();
    EXPECT_EQ(gCoursePeriodMask[2], QStringLiteral("11011111000000000000"));
    EXPECT_EQ(gCourseKind[26], 3);
    EXPECT_EQ(gCourseNames[27], QStringLiteral("思想品德"));
    w.Pages->setCurrentIndex(1);
    saveScreenshot(w, QStringLiteral("FrmQxsz_courses.png"));
}

TEST_F(FrmQxszCoursesTest, RenamingInTheGridReachesModelAndRuleLists)
{
    FrmQxsz& w = openNewConditions();
    platform::TimetableGrid* g = page2(w).MSFGQxkc;
    page3(w).LstKcyq[2]->addItem(setup::ruleListItem(QStringLiteral("历史"), 2));
    page3(w).LstKcyq[7]->addItem(QStringLiteral("008历史&009地理"));
    ASSERT_EQ(g->textMatrix(9, 1), QStringLiteral("历史"));
    typeInCourseGrid(w, 9, 1, QStringLiteral("历史学"));
    EXPECT_EQ(gCourseNames[8], QStringLiteral("历史学"));
    EXPECT_EQ(g->textMatrix(9, 1), QStringLiteral("历史学"));
    EXPECT_EQ(g->textMatrix(9, 2), QStringLiteral("历史"));
    EXPECT_EQ(page3(w).LstKcyq[2]->item(0)->text(), setup::ruleListItem(QStringLiteral("历史学"), 2));
    EXPECT_EQ(page3(w).LstKcyq[7]->item(0)->text(), QStringLiteral("008历史学&009地理"));
    EXPECT_EQ(gCourseRuleTable(7, 1), QStringLiteral("008历史学&009地理"));
    const QStringList said = dialogs->texts();
    ASSERT_EQ(said.size(), 2);
    EXPECT_EQ(said[0], QStringLiteral("已经自动把该课程的简称修改为“历史”，如果不合适请自行修改。"));
    EXPECT_EQ(said[1], QStringLiteral("已经自动修改了下一页“③课程特殊要求”各框内相应的课程名。"));

    // Refused: another course's name, the name unchanged, an empty name; the cell keeps its text.
    const struct {
        const char16_t *typed, *said;
    } refusals[] = { { u"地理", u"代码009的课程已用该课程名，不能修改！" },
        { u"历史学", u"代码008的课程已用该课程名，不能修改！" }, { u"  ", u"课程名不能为空白！" } };
    for (const auto& r : refusals) {
        dialogs->prompts.clear();
        typeInCourseGrid(w, 9, 1, QString::fromUtf16(r.typed));
        ASSERT_EQ(dialogs->prompts.size(), 1u);
        EXPECT_EQ(dialogs->prompts[0].text, QString::fromUtf16(r.said));
        EXPECT_EQ(g->textMatrix(9, 1), QStringLiteral("历史学"));
    }
    // A one-character short name is filled to the length in use.
    dialogs->prompts.clear();
    typeInCourseGrid(w, 9, 2, QStringLiteral("史"));
    EXPECT_EQ(g->textMatrix(9, 2), QStringLiteral("史　"));
    // The code column, 空课 and the spare rows do not open.
    for (const auto& [row, col] : { std::pair { 9, 0 }, std::pair { 1, 1 }, std::pair { 40, 1 } }) {
        g->setRow(row);
        g->setCol(col);
        page2(w).TxtEditkc->open(QStringLiteral("数学"));
        EXPECT_FALSE(page2(w).TxtEditkc->isOpen()) << row << "," << col;
    }
}

TEST_F(FrmQxszCoursesTest, DefaultsAndTheShortNameButtons)
{
    FrmQxsz& w = openNewConditions();
    platform::TimetableGrid* g = page2(w).MSFGQxkc;
    writeEmptyConditionsFile();
    // A mark of the old table does not survive the defaults.
    clickCourse(w, 2, 4);
    dialogs->answerYes();
    page2(w).CmdCymrz[0]->click();
    EXPECT_TRUE(g->textMatrix(2, 4).isEmpty());
    EXPECT_EQ(g->textMatrix(12, 4), QStringLiteral("△")) << "体育";
    EXPECT_EQ(g->textMatrix(12, 5), QStringLiteral("△"));
    EXPECT_TRUE(g->textMatrix(12, 6).isEmpty());
    EXPECT_EQ(g->textMatrix(22, 8), QStringLiteral("△")) << "自习, first afternoon period";
    EXPECT_EQ(gCoursePeriodMask[11], QStringLiteral("00111111000000000000"));
    EXPECT_FALSE(page2(w).Label57->text().contains(QStringLiteral("紫")));
    EXPECT_EQ(setup::conditionsWindowState().mRuleDefaultsRequested, 1);
    EXPECT_EQ(backups().size(), 1);
    // Refused while a unified lesson exists: nothing asked, nothing changed.
    gUnifiedLessonCount = 1;
    dialogs->prompts.clear();
    page2(w).CmdCymrz[0]->click();
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("您已经进行了后面的工作")));
    gUnifiedLessonCount = 0;

    // One-character short names; "否" puts the two-character ones back.
    dialogs->answerNo();
    page2(w).CmdKcjc1z->click();
    EXPECT_EQ(g->textMatrix(2, 2), QStringLiteral("语文"));
    EXPECT_EQ(gCourseShortNameLength, 2);
    dialogs->answerYes();
    page2(w).CmdKcjc1z->click();
    EXPECT_EQ(gCourseShortNames[1], QStringLiteral("语"));
    EXPECT_EQ(gCourseShortNames[2], QStringLiteral("数"));
    EXPECT_EQ(gCourseShortNames[3], QStringLiteral("英"));
    EXPECT_EQ(gCourseShortNameLength, 1);
    dialogs->answerYes();
    page2(w).CmdKcjc2z->click();
    EXPECT_EQ(gCourseShortNames[1], QStringLiteral("语文"));
    EXPECT_EQ(gCourseShortNameLength, 2);
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

TEST_F(FrmQxszCoursesTest, ExportKeepsCodesAsText)
{
    FrmQxsz& w = openNewConditions();
    toolbar(w, QStringLiteral("导出Excel"));
    const QStringList sheets = QDir(folder).entryList({ QStringLiteral("*.xlsx") });
    ASSERT_EQ(sheets.size(), 1);
    ASSERT_TRUE(OpenExcelWorkbook(folder + sheets[0]));
    platform::Worksheet& sheet = *gExcelSheet;
    EXPECT_EQ(sheet.text(1, 1), platform::TrimRight(gSchoolShortName) + QStringLiteral("课程设置表"));
    EXPECT_EQ(sheet.text(3, 1), QStringLiteral("000"));
    EXPECT_EQ(sheet.text(4, 2), QStringLiteral("语文"));
    EXPECT_EQ(sheet.text(29, 1), QStringLiteral("026"));
}

} // namespace
} // namespace setuptest
