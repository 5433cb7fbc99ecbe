// The class grid of the conditions window on the demonstration school: the class confirmation with its
// reports and refusals, the rule default and the grade choice it adapts, and deleting a class.
#include "QxszWindowTest.h"

#include "core/ClassDataReader.h"
#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsWindow.h"
#include "setup/classdata/ClassDataRows.h"
#include "setup/gui/FrmBjsz.h"
#include "setup/gui/FrmBjszMenus.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

using namespace Module1;

namespace setuptest {
namespace {

using FrmQxszClassesTest = QxszWindowTest;

// The index counts the toolbar's actions by position: here 0 deletes a class, 2 confirms the
// classes and 4 exports them. An action put in before these shifts the index, and a separator
// counts as an action too.
QAction* button(const FrmQxsz& w, int i)
{
    return page1(w).ToolbarBjmbzr->actions()[i];
}

QByteArray readFile(const QString& name)
{
    QFile f(name);
    // A file that cannot be opened reads as an empty array, so a missing file and an empty one
    // compare equal.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The first grade with at least three classes; its first class row in the grid.
std::pair<int, int> gradeWithThreeClasses()
{
    // Row 0 holds the headings, so the first class is in row 1 and each grade passed over adds its
    // class count. With 2, 2 and 3 classes in the first three grades, the third grade is returned
    // with row 1 + 2 + 2 = 5.
    int row = 1;
    for (int g = gFirstGrade; g <= gLastGrade; ++g) {
        if (gClassesPerGrade[g] >= 3)
            return { g, row };
        row += gClassesPerGrade[g];
    }
    // Grade 0 stands for no such grade, which is why the tests assert grade > 0 before they use
    // the row.
    return { 0, 0 };
}

TEST_F(FrmQxszClassesTest, ConfirmationReportsThenStoresOrRefusesWithNothingChanged)
{
    readDemo();
    FrmQxsz& w = showConditions();
    platform::TimetableGrid* g = page1(w).MSFGBjmbzr;
    const auto [grade, first] = gradeWithThreeClasses();
    ASSERT_GT(grade, 0);
    // Page ③'s list 5 holds 信息 and 物理; the confirmation sets only 物理's n.
    page3(w).LstKcyq[5]->clear();
    page3(w).LstKcyq[5]->addItems(
        { setup::ruleListItem(QStringLiteral("信息"), 1), setup::ruleListItem(QStringLiteral("物理"), 1) });
    // The last choice is compared by its text after the confirmation, so the check still holds if
    // the list is refilled and the entry moves.
    const int chosen = page3(w).CmbBlpnj->count() - 1;
    page3(w).CmbBlpnj->setCurrentIndex(chosen);
    const QString chosenText = page3(w).CmbBlpnj->currentText();

    // An empty class name is refused: nothing stored, nothing saved, the classes still unconfirmed.
    g->setTextMatrix(first + 1, 2, QString());
    setup::conditionsWindowState().mClassesUnconfirmed = 1;
    // The bytes serve twice: the refusal must leave the file equal to them, and the accepted
    // confirmation at the end must make it differ.
    const QByteArray file = readFile(gConditionsPath);
    const QString stored = gClassNames(grade, 2);
    button(w, 2)->trigger();
    ASSERT_FALSE(dialogs->prompts.empty());
    EXPECT_EQ(dialogs->prompts.back().text, QStringLiteral("班名不能空白！"));
    EXPECT_EQ(gClassNames(grade, 2), stored);
    EXPECT_EQ(readFile(gConditionsPath), file);
    EXPECT_EQ(setup::conditionsWindowState().mClassesUnconfirmed, 1);

    // Equal names and a shared head teacher are reported, and the confirmation goes on.
    g->setTextMatrix(first + 1, 2, g->textMatrix(first, 2));
    // Row first + 1 is class 2 and row first + 2 is class 3, so teacher 5 is later expected in the
    // model as head of class 3.
    g->setTextMatrix(first + 1, 3, setup::teacherItem(5));
    g->setTextMatrix(first + 2, 3, setup::teacherItem(5));
    dialogs->prompts.clear();
    button(w, 2)->trigger();
    // Only the first two prompts and their order are fixed, equal names before the shared teacher;
    // further reports may follow them.
    ASSERT_GE(dialogs->prompts.size(), 2u) << dialogs->texts().join('\n').toStdString();
    EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("的班级名相同")));
    EXPECT_TRUE(dialogs->prompts[1].text.contains(
        g->textMatrix(first + 1, 0) + QStringLiteral("和") + g->textMatrix(first + 2, 0)));
    EXPECT_EQ(setup::conditionsWindowState().mClassesUnconfirmed, 0);
    EXPECT_EQ(gHeadTeacher(grade, 3), 5);
    // The model stores the grade name followed by the grid's short class name, whereas column 2 of
    // the grid holds only the second part.
    EXPECT_EQ(gClassNames(grade, 2), gGradeNames[grade] + g->textMatrix(first + 1, 2));
    // The limit is computed from the model as it stands after the confirmation. 信息 keeps its 1, so
    // only 物理 may take the new n.
    const int n = setup::sameTimeClassLimit(gMaxClassesPerGrade, gPeriodsPerDay, gDaysPerWeek);
    EXPECT_EQ(page3(w).LstKcyq[5]->item(0)->text(), setup::ruleListItem(QStringLiteral("信息"), 1));
    EXPECT_EQ(page3(w).LstKcyq[5]->item(1)->text(), setup::ruleListItem(QStringLiteral("物理"), n));
    EXPECT_EQ(page3(w).CmbBlpnj->currentText(), chosenText);
    EXPECT_NE(readFile(gConditionsPath), file) << "saved";
}

// A deletion first changes the grid and marks the classes unconfirmed; the class counts and names
// of the model are checked after the confirmation that follows.
TEST_F(FrmQxszClassesTest, DeletingAClassRenumbersTheRestOfItsGrade)
{
    readDemo();
    FrmQxsz& w = showConditions();
    platform::TimetableGrid* g = page1(w).MSFGBjmbzr;
    const auto [grade, first] = gradeWithThreeClasses();
    ASSERT_GT(grade, 0);
    const int classes = gClassesPerGrade[grade];
    g->setRow(first + 1);
    g->setCol(2);
    // Refused while unified lessons or class data exist.
    const struct {
        int unified;
        bool classData;
        const char16_t* said;
    } refusals[] = { { 1, false, u"　　因为已输入统一课，" }, { 0, true, u"　　因为已输入班级数据，" } };
    const int unified = gUnifiedLessonCount;
    const QString classData = gClassDataPath;
    for (const auto& r : refusals) {
        gUnifiedLessonCount = r.unified;
        // Each case leaves one reason standing: the first has a unified lesson and a path with no
        // file behind it, the second has no unified lesson but the real class data file. The
        // assertion below makes sure of that.
        gClassDataPath = r.classData ? classData : path(QStringLiteral("none_Bjsz.txt"));
        ASSERT_EQ(QFile::exists(gClassDataPath), r.classData);
        dialogs->prompts.clear();
        g->setRow(first + 1);
        button(w, 0)->trigger();
        ASSERT_EQ(dialogs->prompts.size(), 1u);
        EXPECT_TRUE(dialogs->prompts[0].text.startsWith(QString::fromUtf16(r.said)));
        EXPECT_EQ(g->textMatrix(first + 1, 0), NumberZeroPadded(2, grade) + QStringLiteral("02"));
    }
    // The last refusal leaves the unified count at 0 but the path on the real file, so the path
    // must change before the deletion can go through.
    ASSERT_EQ(gUnifiedLessonCount, 0);
    gClassDataPath = path(QStringLiteral("none_Bjsz.txt"));
    const QString third = g->textMatrix(first + 2, 2);
    g->setRow(first + 1);
    button(w, 0)->trigger();
    // The code reads 02 before and after, because the former class 3 moves up and is renumbered.
    // The name in column 2 shows which class now sits in the row.
    EXPECT_EQ(g->textMatrix(first + 1, 0), NumberZeroPadded(2, grade) + QStringLiteral("02"));
    EXPECT_EQ(g->textMatrix(first + 1, 2), third);
    // The school starts with 18 classes, so 17 remain and grid row 18 must be blank.
    EXPECT_EQ(setup::conditionsWindowState().mClassRowCount, 17);
    EXPECT_EQ(page1(w).LblQxbjs->text(), QStringLiteral("17"));
    EXPECT_EQ(setup::conditionsWindowState().mClassesUnconfirmed, 1);
    // Row 0 of the grade grid is its heading, so the first grade is in row 1 and the one after it
    // in row 2.
    EXPECT_EQ(page1(w).MSFGNj->textMatrix(grade - gFirstGrade + 1, 2), QString::number(classes - 1));
    EXPECT_TRUE(g->textMatrix(18, 0).isEmpty());
    // Confirmed: the grade has one class less, numbered without a gap.
    button(w, 2)->trigger();
    EXPECT_EQ(gClassesPerGrade[grade], classes - 1);
    EXPECT_EQ(gTotalClassCount, 17);
    EXPECT_EQ(gClassNames(grade, 2), gGradeNames[grade] + third);
    EXPECT_EQ(setup::conditionsWindowState().mClassesUnconfirmed, 0);
    // Both values are globals that outlive the window, so they are put back for whatever runs
    // next.
    gUnifiedLessonCount = unified;
    gClassDataPath = classData;
    saveScreenshot(w, QStringLiteral("FrmQxsz_classes.png"));
}

TEST_F(FrmQxszClassesTest, ExportKeepsCodesAsTextAndSplitsTheHeadTeacher)
{
    readDemo();
    FrmQxsz& w = showConditions();
    // The teacher is set in the grid alone, with no confirmation, so the 012 found in the sheet
    // shows that the export reads the grid.
    page1(w).MSFGBjmbzr->setTextMatrix(1, 3, setup::teacherItem(12));
    button(w, 4)->trigger();
    const QStringList sheets = QDir(folder).entryList({ QStringLiteral("*.xlsx") });
    ASSERT_EQ(sheets.size(), 1);
    ASSERT_TRUE(OpenExcelWorkbook(folder + sheets[0]));
    platform::Worksheet& sheet = *gExcelSheet;
    EXPECT_EQ(sheet.text(1, 1), platform::TrimRight(gSchoolShortName) + QStringLiteral("班级和班主任表"));
    EXPECT_EQ(sheet.text(2, 4), QStringLiteral("班主任代码"));
    // The sheet has a title in row 1 and headings in row 2, so grid row 1 lands in sheet row 3.
    EXPECT_EQ(sheet.text(3, 1), page1(w).MSFGBjmbzr->textMatrix(1, 0));
    // The leading zero survives only in a text cell; a numeric cell would drop it.
    EXPECT_TRUE(sheet.text(3, 1).startsWith(QLatin1Char('0')));
    EXPECT_EQ(sheet.text(3, 4), QStringLiteral("012"));
    EXPECT_EQ(sheet.text(3, 5), gTeacherNames(0, 12));
    EXPECT_EQ(page1(w).LblQxbjs->text(), QString::number(gTotalClassCount));
}

// The exchange state entered but no pair confirmed, and the class data opened from the main menu
// meanwhile: the class-data window exchanges nothing; the conditions window leaves the state and says so.
TEST_F(FrmQxszClassesTest, TheClassDataOpenedBeforeAPairIsConfirmedExchangesNothing)
{
    readDemo();
    FrmQxsz& w = showConditions();
    // The answer is queued before the click, because the question is asked and answered while the
    // click is still being handled.
    dialogs->answerYes();
    page1(w).CmdJhbh->click();
    ASSERT_EQ(gClassSwapMode, 1);
    const int grade = gFirstGrade;
    LoadClassData();
    // The rows are taken after loading and before the window opens, so any exchange done on
    // opening would show as a difference.
    const auto before = setup::RowsOfClass(grade, 1);
    FrmBjsz& data = platform::Forms::show<FrmBjsz>();
    EXPECT_EQ(gClassSwapMode, 0);
    EXPECT_EQ(page1(w).CmdJhbh->text(), QStringLiteral("交换班号"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已退出交换班号状态。")));
    EXPECT_EQ(setup::RowsOfClass(grade, 1), before);
    EXPECT_TRUE(data.commands->MnuBc->isEnabled()) << "the ordinary window, not the exchange's";
}

// The steps build on each other through the exchange mode and the picked classes: a refused pair
// leaves the mode, a failed confirmation stays in it, and the last pair completes the exchange.
TEST_F(FrmQxszClassesTest, ClassNumberExchangePicksTwoClassesOfOneGrade)
{
    readDemo();
    const auto [grade, first] = gradeWithThreeClasses();
    ASSERT_GT(grade, 0);
    const QString gg = NumberZeroPadded(2, grade);
    // The unified lesson becomes one of listed classes: the first and the third of the grade.
    ASSERT_GE(gUnifiedLessonCount, 1);
    gUnifiedLessons(1, 1) = QStringLiteral("8");
    // Each class takes four digits, two for the grade and two for the class: for grade 7 the list
    // is 07010703.
    gUnifiedLessons(2, 1) = gg + QStringLiteral("01") + gg + QStringLiteral("03");
    gUnifiedLessons(5, 1) = QStringLiteral("000");
    gInterfaceLevel = 1;
    FrmQxsz& w = showConditions();
    platform::TimetableGrid* g = page1(w).MSFGBjmbzr;
    ASSERT_TRUE(page1(w).CmdJhbh->isEnabled());
    // The click handler takes no arguments, so the grid's current cell has to be set before it is
    // called.
    const auto pick = [&](int row) {
        g->setRow(row);
        g->setCol(2);
        w.school().MSFGBjmbzr_Click();
    };
    const auto lastSaid
        = [this] { return dialogs->prompts.empty() ? QString() : dialogs->prompts.back().text; };
    // When the chosen grade starts the grid, the row after its last class belongs to another
    // grade: with 3 classes that is row 4. Otherwise row 1 belongs to an earlier one.
    const int otherGradeRow = first == 1 ? first + gClassesPerGrade[grade] : 1;

    // "否" to entering changes nothing; "是" enters the state.
    dialogs->answerNo();
    page1(w).CmdJhbh->click();
    EXPECT_EQ(gClassSwapMode, 0);
    dialogs->answerYes();
    page1(w).CmdJhbh->click();
    EXPECT_EQ(gClassSwapMode, 1);
    EXPECT_EQ(page1(w).CmdJhbh->text(), QStringLiteral("退出交换"));

    // Another grade: refused, the state is left and the picked rows lose their red.
    pick(first);
    // The colour has red in its lowest byte. Column 3 is checked although column 2 was clicked,
    // since the marking reaches beyond the clicked cell.
    EXPECT_EQ(g->cellBackColor(first, 3), 0x0000FF);
    dialogs->prompts.clear();
    // The exchange question comes before the grade check, so an answer is needed even for a pair
    // that will be refused.
    dialogs->answerYes();
    pick(otherGradeRow);
    const QStringList said = dialogs->texts();
    ASSERT_GE(said.size(), 3);
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("　　是否要交换") + gClassNames(grade, 1)));
    EXPECT_EQ(said[1], QStringLiteral("不同年级的班级不能交换！"));
    EXPECT_TRUE(said[2].startsWith(QStringLiteral("已退出交换班号状态。")));
    EXPECT_EQ(gClassSwapMode, 0);
    EXPECT_EQ(g->cellBackColor(first, 3), 0);
    EXPECT_EQ(gClassSwapGrades[0], 0);

    // The same class twice keeps the first pick; a confirmation with one pick fails but confirms.
    dialogs->answerYes();
    page1(w).CmdJhbh->click();
    pick(first);
    dialogs->answerYes();
    pick(first);
    EXPECT_EQ(lastSaid(), QStringLiteral("同一班级不能交换！"));
    EXPECT_EQ(gClassSwapClasses[0], 1);
    // A 0 in the second slot means that no second class is picked yet.
    EXPECT_EQ(gClassSwapClasses[1], 0);
    dialogs->prompts.clear();
    button(w, 2)->trigger();
    EXPECT_TRUE(dialogs->texts().contains(QStringLiteral("没有选择两个交换的班级！交换失败！")));
    // The mode survives the failed confirmation while the picks are cleared, so the next step can
    // pick a first class without pressing the button again.
    EXPECT_EQ(gClassSwapMode, 1);
    EXPECT_EQ(gClassSwapClasses[0], 0);
    EXPECT_EQ(setup::conditionsWindowState().mClassesUnconfirmed, 0);

    // Classes 1 and 2 exchanged: head teachers and students follow, the class list is exchanged once.
    const QString head1 = g->textMatrix(first, 3), head2 = g->textMatrix(first + 1, 3);
    const int teacher1 = gHeadTeacher(grade, 1), teacher2 = gHeadTeacher(grade, 2);
    // The first pick asks nothing; the answer is queued only for the second, which completes the
    // pair.
    pick(first);
    dialogs->answerYes();
    pick(first + 1);
    EXPECT_TRUE(lastSaid().contains(QStringLiteral("已将该表格里的两个班级交换")));
    EXPECT_EQ(g->textMatrix(first, 3), head2);
    EXPECT_EQ(g->textMatrix(first + 1, 3), head1);
    EXPECT_EQ(g->textMatrix(first, 0), gg + QStringLiteral("01")) << "codes stay in their rows";
    EXPECT_EQ(gHeadTeacher(grade, 1), teacher2);
    EXPECT_EQ(gHeadTeacher(grade, 2), teacher1);
    // Class 1 in the list becomes class 2 and class 3 is untouched: for grade 7, 07010703 turns
    // into 07020703.
    EXPECT_EQ(gUnifiedLessons(2, 1), gg + QStringLiteral("02") + gg + QStringLiteral("03"));
    EXPECT_FALSE(g->isEnabled());
    EXPECT_FALSE(page1(w).CmdJhbh->isEnabled());
    EXPECT_TRUE(w.Toolbar1Button(QStringLiteral("下步"))->isEnabled());
    EXPECT_FALSE(w.Toolbar1Button(QStringLiteral("保存"))->isEnabled());
    EXPECT_FALSE(w.MnuSb->isEnabled());
    EXPECT_TRUE(button(w, 2)->isEnabled());
    button(w, 2)->trigger();
    // A second exchange would turn 02 back into 01, so an unchanged list shows that the
    // confirmation did not repeat it.
    EXPECT_EQ(gUnifiedLessons(2, 1), gg + QStringLiteral("02") + gg + QStringLiteral("03")) << "once only";
    saveScreenshot(w, QStringLiteral("FrmQxsz_exchange.png"));
    // The mode is a global that outlives this window, so it is cleared before another test opens
    // one.
    gClassSwapMode = 0;
}

} // namespace
} // namespace setuptest
