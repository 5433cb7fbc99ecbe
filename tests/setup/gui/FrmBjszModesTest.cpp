// The class-data window's input modes, class range and the edit of one course in many classes.
#include "BjszWindowTest.h"

#include "core/ClassDataReader.h"
#include "core/Formatting.h"
#include "platform/VbString.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;

namespace {

using FrmBjszModesTest = setuptest::BjszWindowTest;

TEST_F(FrmBjszModesTest, OneCourseGetsANewTeacherInEveryClassOfAGrade)
{
    loadDemo(false);
    FrmBjsz& w = openFromMainMenu();
    w.show();
    // Mode 3 without a timetable file asks nothing.
    w.OptSrfs[3]->setChecked(true);
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_TRUE(w.range->FraNjbj->isVisible());
    EXPECT_FALSE(w.FraBj->isVisible());
    EXPECT_FALSE(w.edit->CmdDbbj->isVisible());

    // The second grade, its first class's first course, a new teacher.
    w.range->OptNj->setChecked(true);
    ASSERT_GE(w.range->LstNj->count(), 2);
    w.range->LstNj->clearSelection();
    w.range->LstNj->item(1)->setSelected(true);
    const int grade = platform::ValInt(w.range->LstNj->item(1)->text().left(2));
    const int course = gClassCourseData(1, 1, grade, 1);
    w.LstKc->setCurrentRow(course);
    w.edit->ChkXgjs->setChecked(true);
    EXPECT_TRUE(w.FraJs->isVisible());
    EXPECT_TRUE(w.edit->CmdDbbj->isVisible());
    const int teacher = gClassCourseData(1, 2, grade, 1) == 1 ? 2 : 1;
    // The teacher clicked shows marked.
    w.MSFGJs->setRow(teacher + 1);
    w.MSFGJs->setCol(1);
    emit w.MSFGJs->clicked(teacher + 1, 1);
    const auto marked = [&w](int row) {
        return w.MSFGJs->row() == row && w.MSFGJs->rowSel() == row && w.MSFGJs->col() == 0
            && w.MSFGJs->colSel() == w.MSFGJs->cols() - 1;
    };
    EXPECT_TRUE(marked(teacher + 1));
    int moved = 0;
    for (int l = 1; l <= gClassesPerGrade[grade]; ++l)
        for (int i = 1; i <= gClassCourseCount(grade, l); ++i)
            if (gClassCourseData(i, 1, grade, l) == course && gClassCourseData(i, 2, grade, l) != teacher)
                moved += gClassCourseData(i, 3, grade, l);
    const int before = gTeacherLessonCount[teacher];
    saveScreenshot(w, QStringLiteral("FrmBjsz_manyclasses.png"));
    dialogs->answerYes();
    w.edit->CmdDbbj->click();
    ASSERT_TRUE(dialogs->allAnswersUsed());
    ASSERT_GE(dialogs->prompts.size(), 2u);
    EXPECT_TRUE(dialogs->prompts[0].text.startsWith(QStringLiteral("是否把本窗体设置的")
        + platform::Trim(gGradeNames[grade]) + QStringLiteral("年级各班的")
        + platform::Trim(gCourseNames[course]) + QStringLiteral("任课教师改为")
        + NumberZeroPadded(3, teacher)))
        << dialogs->prompts[0].text.toStdString();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已经完成修改！")));
    for (int l = 1; l <= gClassesPerGrade[grade]; ++l)
        for (int i = 1; i <= gClassCourseCount(grade, l); ++i) {
            if (gClassCourseData(i, 1, grade, l) == course) {
                EXPECT_EQ(gClassCourseData(i, 2, grade, l), teacher) << l;
            }
        }
    EXPECT_EQ(gTeacherLessonCount[teacher], before + moved);
    EXPECT_EQ(loadsInMemory(), loadsReadBack());
    LoadClassData();
    EXPECT_EQ(gClassCourseData(1, 2, grade, 1), teacher) << "saved";
    // The course, the items and the teacher stay chosen for the next classes.
    EXPECT_TRUE(w.edit->ChkXgjs->isChecked());
    EXPECT_TRUE(w.FraJs->isVisible());
    EXPECT_TRUE(w.edit->CmdDbbj->isVisible());
    EXPECT_EQ(w.LstKc->currentRow(), course);
    EXPECT_EQ(w.MSFGJs->textMatrix(w.MSFGJs->row(), 0), NumberZeroPadded(3, teacher));
    EXPECT_TRUE(marked(teacher + 1));
    dialogs->prompts.clear();
    dialogs->answerYes();
    w.edit->CmdDbbj->click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("所选班级的数据和要修改的内容相同，没有修改任何数据。")))
        << dialogs->texts().join('\n').toStdString();
}

TEST_F(FrmBjszModesTest, ModeQuestionsAndLayouts)
{
    loadDemo(true);
    FrmBjsz& w = openFromMainMenu();
    w.show();
    // With a timetable file mode 3 asks; No leaves the frames of mode 0.
    dialogs->answerNo();
    w.OptSrfs[3]->setChecked(true);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("被修改课程的课会从有关班级的课表里删除")));
    EXPECT_EQ(w.mInputMode, 3);
    EXPECT_TRUE(w.FraBj->isVisible());
    EXPECT_FALSE(w.range->FraNjbj->isVisible());

    // Mode 2 shows the template and the class range only.
    w.OptSrfs[2]->setChecked(true);
    EXPECT_TRUE(w.worksheet->FraDr->isVisible());
    EXPECT_TRUE(w.range->FraNjbj->isVisible());
    EXPECT_FALSE(w.FraBjsz->isVisible());

    // Mode 1 returns the course list to code order and shows the class again.
    w.OptSrfs[0]->setChecked(true);
    w.OptMckc->setChecked(true);
    w.OptSrfs[1]->setChecked(true);
    EXPECT_TRUE(w.OptDmkc->isChecked());
    for (int i = 0; i < w.LstKc->count(); ++i)
        EXPECT_TRUE(w.LstKc->item(i)->text().startsWith(NumberZeroPadded(3, i)));
    EXPECT_TRUE(w.FraBjsz->isVisible());
    saveScreenshot(w, QStringLiteral("FrmBjsz_mode1.png"));

    // The class range: a stage or the whole school empties and disables both lists.
    w.range->OptBj->setChecked(true);
    EXPECT_TRUE(w.range->LstBj->isEnabled());
    EXPECT_EQ(w.range->HBxbjjh(), w.range->LstBj->item(0)->text().left(4));
    w.range->OptQx->setChecked(true);
    EXPECT_FALSE(w.range->LstBj->isEnabled());
    EXPECT_TRUE(w.range->LstBj->selectedItems().isEmpty());
    QString all;
    for (const auto& [g, l] : setup::ClassesInOrder())
        all += NumberZeroPadded(2, g) + NumberZeroPadded(2, l);
    EXPECT_EQ(w.range->HBxbjjh(), all);
    w.range->OptNj->setChecked(true);
    w.range->LstNj->clearSelection();
    EXPECT_EQ(w.range->HBxbjjh(), QString());
}

} // namespace
