// The class-data window's input modes, class range and the edit of one course in many classes.
#include "BjszWindowTest.h"

#include "core/ClassDataReader.h"
#include "core/Formatting.h"
#include "platform/VbString.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <map>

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

// Ticking and clearing the edit items in any order moves none of the window's controls: what an item
// shows appears in a place kept for it, so a click aimed at "每周节数" never lands on "编辑确定".
TEST_F(FrmBjszModesTest, TickingAnEditItemMovesNoControl)
{
    loadDemo(false);
    FrmBjsz& w = openFromMainMenu();
    w.show();
    w.OptSrfs[3]->click();
    ASSERT_TRUE(w.edit->FraXgxm->isVisible());
    ASSERT_GE(gRoomCount, 1) << "the room item is shown";
    QCheckBox* const items[] = { w.edit->ChkXgjs, w.edit->ChkXgjshi, w.edit->ChkXgjshu };
    const std::pair<const char*, QWidget*> watched[] = { { "任课教师", w.edit->ChkXgjs },
        { "专用教室", w.edit->ChkXgjshi }, { "每周节数", w.edit->ChkXgjshu },
        { "全周总节数", w.edit->OptXgjs[0] }, { "其中补课节数", w.edit->OptXgjs[1] },
        { "询问", w.edit->ChkXgqr }, { "编辑确定", w.edit->CmdDbbj }, { "课程", w.FraKc },
        { "课程表", w.LstKc }, { "班级", w.range->FraNjbj }, { "教师", w.FraJs }, { "教室", w.FraJshi },
        { "节数", w.FraMzjs }, { "编辑的项目", w.edit->FraXgxm } };
    std::map<QWidget*, QRect> placed;
    // Every state of the three boxes, each reached from the last by one click (a Gray code), and back.
    const int states[] = { 0, 1, 3, 2, 6, 7, 5, 4, 0 };
    int ticked = 0;
    for (int state : states) {
        for (int i = 0; i < 3; ++i)
            if (((state ^ ticked) >> i) & 1)
                items[i]->click();
        ticked = state;
        QCoreApplication::processEvents();
        w.layout()->activate();
        for (const auto& [name, control] : watched) {
            if (!control->isVisible())
                continue;
            const QRect at(control->mapTo(&w, QPoint(0, 0)), control->size());
            const auto [it, first] = placed.emplace(control, at);
            EXPECT_TRUE(first || it->second == at) << name << " moved in state " << state;
        }
    }
    EXPECT_TRUE(placed.count(w.edit->CmdDbbj)) << "the button was shown";
    // The place where 每周节数 stands is never the button's.
    EXPECT_FALSE(placed[w.edit->ChkXgjshu].intersects(placed[w.edit->CmdDbbj]));
    // The class-by-class modes give the kept places back: the window looks as before.
    w.OptSrfs[0]->click();
    for (QWidget* kept :
        std::initializer_list<QWidget*> { w.edit->CmdDbbj, w.edit->ChkXgqr, w.FraJs, w.FraMzjs })
        EXPECT_FALSE(kept->sizePolicy().retainSizeWhenHidden());
}

// The course list stands on a course only when the user chose it: not on "000空课" when it takes the
// focus after its quick find was emptied, nor after an edit; without a course chosen "编辑确定" says so
// and asks and changes nothing.
TEST_F(FrmBjszModesTest, TheCourseListStandsOnlyOnACourseChosen)
{
    loadDemo(false);
    FrmBjsz& w = openFromMainMenu();
    w.show();
    w.OptSrfs[3]->click();
    const auto chosen = [&w]() -> QString {
        const QListWidgetItem* item = w.LstKc->currentItem();
        return item && item->isSelected() ? item->text() : QString();
    };
    const auto focusByTab = [&w] {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w.LstKc, &in);
    };
    focusByTab();
    EXPECT_EQ(chosen(), QString());
    EXPECT_EQ(w.LstKc->currentItem(), nullptr) << "no item current, not even unselected";

    // A course found, then the quick find emptied: the whole list, nothing chosen.
    const auto first = setuptest::DemoClass(0);
    const int course = gClassCourseData(1, 1, first.grade, first.cls);
    const QString name = platform::Trim(gCourseNames[course]);
    w.TxtKckz->setText(name);
    ASSERT_GE(w.LstKc->count(), 1);
    for (int i = 0; i < w.LstKc->count(); ++i)
        if (setup::CellCode(w.LstKc->item(i)->text()) == course)
            w.LstKc->setCurrentRow(i);
    ASSERT_EQ(setup::CellCode(chosen()), course);
    w.TxtKckz->clear();
    focusByTab();
    EXPECT_EQ(chosen(), QString());
    EXPECT_EQ(w.LstKc->currentItem(), nullptr);

    // No course chosen: 编辑确定 refuses before its question.
    std::vector<int> teachers;
    for (const auto& [g, l] : setup::ClassesInOrder())
        for (int i = 1; i <= gClassCourseCount(g, l); ++i)
            teachers.push_back(gClassCourseData(i, 2, g, l));
    w.edit->ChkXgjs->click();
    w.MSFGJs->setRow(2);
    w.edit->CmdDbbj->click();
    ASSERT_EQ(int(dialogs->prompts.size()), 1) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(dialogs->prompts.back().text, QStringLiteral("　　请先在“课程”框选择需要编辑的课程！"));
    std::vector<int> after;
    for (const auto& [g, l] : setup::ClassesInOrder())
        for (int i = 1; i <= gClassCourseCount(g, l); ++i)
            after.push_back(gClassCourseData(i, 2, g, l));
    EXPECT_EQ(after, teachers);

    // A course chosen from the quick find's list stays chosen after the edit.
    w.TxtKckz->setText(name);
    for (int i = 0; i < w.LstKc->count(); ++i)
        if (setup::CellCode(w.LstKc->item(i)->text()) == course)
            w.LstKc->setCurrentRow(i);
    w.edit->ChkXgjs->click();
    if (!w.edit->ChkXgjs->isChecked())
        w.edit->ChkXgjs->click();
    w.MSFGJs->setRow(2);
    dialogs->prompts.clear();
    dialogs->answerYes();
    w.edit->CmdDbbj->click();
    EXPECT_TRUE(dialogs->allAnswersUsed());
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已经完成修改！"))) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(setup::CellCode(chosen()), course);
}

} // namespace
