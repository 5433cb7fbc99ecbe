// The class-data window's class choice, course and teacher lists, row checks, toolbars, and the add and
// modify commands, on the demonstration school.
#include "BjszWindowTest.h"

#include "core/ClassDataWriter.h"
#include "core/Formatting.h"
#include "platform/VbString.h"
#include "platform/gui/Colors.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QToolBar>
#include <functional>

using namespace Module1;

namespace {

class FrmBjszRowEditTest : public setuptest::BjszWindowTest {
protected:
    // A course that the class does not take and may take (none of its unified lessons), from `from` on.
    static int courseNotIn(int grade, int cls, int from = 1)
    {
        for (int c = from; c < gCourseCount; ++c) {
            bool taken = false;
            for (int i = 1; i <= gClassCourseCount(grade, cls); ++i)
                taken = taken || gClassCourseData(i, 1, grade, cls) == c;
            int unified = 0;
            setup::UnifiedLessonOfCourse(grade, cls, c, unified);
            if (!taken && unified == 0)
                return c;
        }
        return 0;
    }
    static void pickCourse(FrmBjsz& w, int course)
    {
        for (int i = 0; i < w.LstKc->count(); ++i)
            if (setup::CellCode(w.LstKc->item(i)->text()) == course)
                w.LstKc->setCurrentRow(i);
    }
    static void pickPeriods(FrmBjsz& w, const QString& periods) { w.CmbMzjs->setCurrentText(periods); }
};

TEST_F(FrmBjszRowEditTest, RowChecksBeforeAddingOrModifying)
{
    loadDemo(false);
    // Without the school's unified lesson its course (班会) is free to be a class course here; a unified
    // lesson's course is refused (FrmBjszModifyRowTest).
    gUnifiedLessonCount = 0;
    const auto first = setuptest::DemoClass(0);
    const int ziXi = courseNotIn(first.grade, first.cls);
    const int zaoZiXi = courseNotIn(first.grade, first.cls, ziXi + 1);
    const int fresh = courseNotIn(first.grade, first.cls, zaoZiXi + 1);
    ASSERT_GT(fresh, 0);
    gCourseNames[ziXi] = QStringLiteral("自习");
    gCourseNames[zaoZiXi] = QStringLiteral("早自习");
    FrmBjsz& w = openFromMainMenu();
    chooseClass(w, 1);
    ASSERT_GT(gRoomCount, 0);
    const int taken = gClassCourseData(2, 1, first.grade, first.cls);

    struct Case {
        const char* what;
        const char16_t* operation;
        int column; // the cell modified (row 1); the course column for an addition
        int course;
        const char16_t* periods;
        int teacherRow; // row of the teacher grid: 1 "无"
        const char16_t* capacity; // of room 1, with 50 students
        std::vector<bool> answers;
        int result;
        const char16_t* prompt; // a piece of the last prompt, nullptr when none is shown
    };
    const Case cases[] = {
        { "empty lesson with a teacher", u"添加", 0, 0, u"2", 2, u"", {}, 0,
            u"“空课”就是没有课，不能安排教师！" },
        { "empty lesson, No", u"添加", 0, 0, u"2", 1, u"", { false }, 0, u"现在选择“空课”吗？" },
        { "empty lesson, Yes then No", u"添加", 0, 0, u"2", 1, u"", { true, false }, 0, u"　　再次提醒：" },
        { "empty lesson, Yes and Yes", u"添加", 0, 0, u"2", 1, u"", { true, true }, 1, u"　　再次提醒：" },
        { "self-study once a week", u"添加", 0, ziXi, u"1", 2, u"", {}, 1, nullptr },
        { "self-study twice, No", u"添加", 0, ziXi, u"2", 2, u"", { false }, 0,
            u"确实需要这么多节“自习吗？" },
        { "early self-study is not asked about", u"添加", 0, zaoZiXi, u"2", 2, u"", {}, 1, nullptr },
        { "room too small, No", u"添加", 0, fresh, u"2", 2, u"45", { false }, 0,
            u"该教室的容量小于该班级人数" },
        { "room just large enough", u"添加", 0, fresh, u"2", 2, u"50", {}, 1, nullptr },
        { "room without capacity", u"添加", 0, fresh, u"2", 2, u"", {}, 1, nullptr },
        { "no periods", u"添加", 0, fresh, u"0", 2, u"", {}, 0, u"每周节数不能为0" },
        { "99 periods", u"添加", 0, fresh, u"99", 2, u"", {}, 1, nullptr },
        { "100 periods", u"添加", 0, fresh, u"100", 2, u"", {}, 0, u"不能大于99" },
        { "a course the class has", u"添加", 0, taken, u"2", 2, u"", {}, 0, u"不能有相同的课程“" },
        // A modification sets the row to what the controls hold: the row's own course is no duplicate,
        // another row's course is.
        { "modifying the course to its own", u"修改", 0, gClassCourseData(1, 1, first.grade, first.cls), u"2",
            2, u"", {}, 1, nullptr },
        { "modifying the teacher keeps the row's own course", u"修改", 3,
            gClassCourseData(1, 1, first.grade, first.cls), u"2", 2, u"", {}, 1, nullptr },
        { "modifying row 1 into the course of row 2", u"修改", 3, taken, u"2", 2, u"", {}, 0,
            u"不能有相同的课程“" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->prompts.clear();
        for (bool yes : c.answers)
            yes ? dialogs->answerYes() : dialogs->answerNo();
        w.MSFGBjsz->setRow(1);
        w.MSFGBjsz->setCol(c.column);
        w.mEditOperation = QString::fromUtf16(c.operation);
        w.mEditColumn = c.column;
        pickCourse(w, c.course);
        pickPeriods(w, QString::fromUtf16(c.periods));
        w.MSFGJs->setRow(c.teacherRow);
        w.MSFGJshi->setRow(2);
        w.MSFGJshi->setTextMatrix(2, 2, QString::fromUtf16(c.capacity));
        w.LblBjrs->setText(QStringLiteral("50"));
        EXPECT_EQ(w.HSctg(), c.result);
        EXPECT_TRUE(dialogs->allAnswersUsed());
        if (c.prompt) {
            ASSERT_FALSE(dialogs->prompts.empty());
            EXPECT_TRUE(dialogs->prompts.back().text.contains(QString::fromUtf16(c.prompt)))
                << dialogs->prompts.back().text.toStdString();
        } else {
            EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join('\n').toStdString();
        }
    }
    // The duplicate is left current.
    dialogs->prompts.clear();
    w.mEditOperation = QStringLiteral("添加");
    w.MSFGBjsz->setRow(5);
    pickCourse(w, taken);
    pickPeriods(w, QStringLiteral("2"));
    EXPECT_EQ(w.HSctg(), 0);
    EXPECT_EQ(w.MSFGBjsz->row(), 2);
}

TEST_F(FrmBjszRowEditTest, ChoosingAClassShowsItsRowsHeadTeacherAndStudents)
{
    loadDemo(false);
    FrmBjsz& w = openFromMainMenu();
    const auto a = setuptest::DemoClass(0);
    const auto b = setuptest::DemoClass(1);
    // Class a: a deleted teacher in two rows, its first course in two rows with one joint teacher, a head
    // teacher and 48 students; class b: neither head teacher nor student count.
    gClassCourseData(1, 2, a.grade, a.cls) = gTeacherCount + 3;
    gClassCourseData(2, 2, a.grade, a.cls) = gTeacherCount + 4;
    gClassCourseData(3, 1, a.grade, a.cls) = gClassCourseData(1, 1, a.grade, a.cls);
    gJointTeachingCount = 1;
    gJointTeaching.redim({ { 1, 4 }, { 1, 1 } });
    gJointTeaching(1, 1) = a.grade;
    gJointTeaching(2, 1) = a.cls;
    gJointTeaching(3, 1) = gClassCourseData(1, 1, a.grade, a.cls);
    gJointTeaching(4, 1) = 7;
    gHeadTeacher(a.grade, a.cls) = 5;
    gClassStudentCount(a.grade, a.cls) = 48;
    gHeadTeacher(b.grade, b.cls) = 0;
    gClassStudentCount(b.grade, b.cls) = 0;
    dialogs->prompts.clear();
    chooseClass(w, 1);
    // One message per deleted teacher.
    ASSERT_EQ(int(dialogs->prompts.size()), 2) << dialogs->texts().join('\n').toStdString();
    EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("的教师号") + NumberText(gTeacherCount + 3)
        + QStringLiteral("不能大于教师人数") + NumberText(gTeacherCount)));
    EXPECT_EQ(w.MSFGBjsz->textMatrix(1, 3), QString());
    EXPECT_FALSE(w.MSFGBjsz->textMatrix(1, 1).isEmpty()) << "the rest of the row is shown";
    EXPECT_EQ(w.MSFGBjsz->textMatrix(1, 4), setup::TeacherCellText(7));
    EXPECT_EQ(w.MSFGBjsz->textMatrix(3, 4), setup::TeacherCellText(7)) << "every row of the course";
    EXPECT_EQ(w.LblBzr->text(), setup::TeacherCellText(5));
    EXPECT_EQ(w.LblBjrs->text(), QStringLiteral("48"));
    EXPECT_FALSE(w.Label3->isHidden());
    EXPECT_TRUE(w.FraBjsz->title().startsWith(NumberZeroPadded(2, a.grade) + NumberZeroPadded(2, a.cls)));

    chooseClass(w, 2);
    EXPECT_EQ(w.LblBzr->text(), QString());
    EXPECT_EQ(w.LblBjrs->text(), QString());
    EXPECT_TRUE(w.Label3->isHidden());
    // Classes hold data: the teacher column is current and the row commands are on.
    EXPECT_EQ(w.MSFGBjsz->col(), 3);
    EXPECT_TRUE(w.commands->MnuXg->isEnabled());
    EXPECT_TRUE(w.commands->Toolbar4Button(QStringLiteral("修改"))->isEnabled());
}

TEST_F(FrmBjszRowEditTest, TeacherQuickFindAndTheListOrders)
{
    loadDemo(false);
    gPromptOnQuickFindError = 1;
    FrmBjsz& w = openFromMainMenu();
    w.show();
    // A teacher code.
    w.TxtJskz->setText(QStringLiteral("5"));
    EXPECT_EQ(w.MSFGJs->textMatrix(1, 0), QStringLiteral("005"));
    EXPECT_EQ(w.MSFGJs->row(), 1) << "a single match is chosen";
    // A two-character name typed with a half-width blank.
    int spaced = 0;
    for (int t = 1; t <= gTeacherCount && spaced == 0; ++t)
        if (gTeacherNames(0, t).size() == 3 && gTeacherNames(0, t).at(1) == QChar(0x3000))
            spaced = t;
    ASSERT_GT(spaced, 0);
    const QString name = gTeacherNames(0, spaced);
    w.TxtJskz->setText(name.left(1) + QLatin1Char(' ') + name.right(1));
    EXPECT_EQ(w.MSFGJs->textMatrix(1, 0), NumberZeroPadded(3, spaced));
    // Nothing found: row 1 is current and empty.
    w.TxtJskz->setText(QStringLiteral("鑫鑫鑫"));
    EXPECT_EQ(w.MSFGJs->row(), 1);
    EXPECT_EQ(w.MSFGJs->textMatrix(1, 0), QString());
    // A half-width letter first: refused with the message, the box emptied, the full list back.
    dialogs->prompts.clear();
    w.TxtJskz->setText(QStringLiteral("a"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("不能输入半角英文字符！")));
    EXPECT_EQ(w.TxtJskz->text(), QString());
    EXPECT_FALSE(w.Label2[1]->isHidden());
    EXPECT_EQ(w.MSFGJs->textMatrix(1, 1), QStringLiteral("无"));
    EXPECT_EQ(w.MSFGJs->textMatrix(gTeacherCount + 1, 0), NumberZeroPadded(3, gTeacherCount));
    // The order options' hint.
    w.OptJspx[2]->setChecked(true);
    EXPECT_EQ(w.LblJssm->text(), QStringLiteral("选中某列时下表对该列降序排列"));

    // Course list: by name, then by code, gives code order; the selected course stays selected.
    w.LstKc->setCurrentRow(3);
    const QString third = w.LstKc->item(3)->text();
    w.OptMckc->setChecked(true);
    EXPECT_EQ(w.LstKc->item(0)->text(), QStringLiteral("000空课"));
    EXPECT_EQ(w.LstKc->count(), gCourseCount);
    w.OptDmkc->setChecked(true);
    for (int i = 0; i < w.LstKc->count(); ++i)
        EXPECT_TRUE(w.LstKc->item(i)->text().startsWith(NumberZeroPadded(3, i)));
    EXPECT_EQ(w.LstKc->item(3)->text().left(3), third.left(3));
}

TEST_F(FrmBjszRowEditTest, CourseToolbar)
{
    loadDemo(false);
    const auto first = setuptest::DemoClass(0);
    FrmBjsz& w = openFromMainMenu();
    chooseClass(w, 1);
    const auto toolbar4
        = [&w](const char16_t* key) { w.commands->Toolbar4Button(QString::fromUtf16(key))->trigger(); };

    // Delete a row, then add it back with a teacher found by the quick find.
    const int course = gClassCourseData(1, 1, first.grade, first.cls);
    const int periods = gClassCourseData(1, 3, first.grade, first.cls);
    const int teacher = gClassCourseData(1, 2, first.grade, first.cls);
    ASSERT_GT(teacher, 0);
    w.MSFGBjsz->setRow(1);
    const int rows = gClassCourseCount(first.grade, first.cls);
    toolbar4(u"删除");
    ASSERT_EQ(gClassCourseCount(first.grade, first.cls), rows - 1);
    const int before = gTeacherLessonCount[teacher];
    w.LstKc->setCurrentRow(course);
    w.CmbMzjs->setCurrentText(NumberText(periods));
    w.TxtJskz->setText(platform::Trim(gTeacherNames(0, teacher)).left(2));
    for (int r = 1; r < w.MSFGJs->rows(); ++r)
        if (setup::CellCode(w.MSFGJs->textMatrix(r, 0)) == teacher)
            w.MSFGJs->setRow(r);
    toolbar4(u"添加");
    EXPECT_EQ(w.TxtJskz->text(), QString());
    EXPECT_EQ(w.MSFGJs->row(), teacher + 1) << "the teacher stays chosen in the whole list";
    const int n = gClassCourseCount(first.grade, first.cls);
    ASSERT_EQ(n, rows);
    EXPECT_EQ(gClassCourseData(n, 1, first.grade, first.cls), course);
    EXPECT_EQ(gClassCourseData(n, 2, first.grade, first.cls), teacher);
    EXPECT_EQ(gTeacherLessonCount[teacher], before + periods);
    EXPECT_EQ(w.MSFGBj->cellBackColor(1, 2), platform::kSysWindow);

    // Moves and copies set the mark; the next toolbar command clears it before it runs.
    w.MSFGBjsz->setRow(2);
    toolbar4(u"下移");
    EXPECT_EQ(w.mOrderChangedByToolbar, 1);
    toolbar4(u"复制");
    EXPECT_EQ(w.mOrderChangedByToolbar, 1);
    chooseClass(w, 2);
    toolbar4(u"粘贴");
    EXPECT_EQ(w.mOrderChangedByToolbar, 0);
    EXPECT_EQ(w.MSFGBjsz->row(), 1);
    EXPECT_EQ(w.MSFGBjsz->col(), 0);
    dialogs->answerYes();
    toolbar4(u"清除");
    EXPECT_EQ(gClassCourseCount(setuptest::DemoClass(1).grade, setuptest::DemoClass(1).cls), 0);
    EXPECT_EQ(w.MSFGBjsz->row(), 1);
    EXPECT_EQ(w.MSFGBjsz->col(), 0);
    EXPECT_EQ(loadsInMemory(), loadsReadBack());

    // The main toolbar: the face of "打印导出" only hints; a drop-down item runs its report's command.
    dialogs->prompts.clear();
    w.commands->Toolbar1_ButtonClick(QStringLiteral("打印"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请单击右边的下拉箭头。")));
    gUnifiedLessonCount = 0;
    w.commands->Toolbar1_ButtonMenuClick(QStringLiteral("统一课"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("没有设置统一课！")));
    QAction* roomUse = nullptr;
    for (QAction* a : w.commands->Toolbar1Menu->actions())
        if (a->text() == QStringLiteral("教室上课情况"))
            roomUse = a;
    ASSERT_NE(roomUse, nullptr);
    EXPECT_EQ(roomUse->isEnabled(), w.commands->MnuDysk->isEnabled() && gRoomCount > 0);
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

TEST_F(FrmBjszRowEditTest, ModifyingMovesTheLoadsAndChecksTheNewValue)
{
    loadDemo(false);
    const auto first = setuptest::DemoClass(0);
    FrmBjsz& w = openFromMainMenu();
    chooseClass(w, 1);
    const int teacher = gClassCourseData(1, 2, first.grade, first.cls);
    const int total = gClassCourseData(1, 3, first.grade, first.cls);
    int other = 1;
    while (other == teacher)
        ++other;
    const int teacherBefore = gTeacherLessonCount[teacher];
    const int otherBefore = gTeacherLessonCount[other];
    // The row clicked, the new value chosen, then 修改.
    const auto modify = [&w](int row, int col, const std::function<void()>& choose) {
        w.MSFGBjsz->setRow(row);
        w.MSFGBjsz->setCol(col);
        w.MSFGBjsz_Click();
        choose();
        w.commands->MnuXg->trigger();
    };

    // The teacher: the row's periods move to the new teacher.
    modify(1, 3, [&] { w.MSFGJs->setRow(other + 1); });
    EXPECT_EQ(gClassCourseData(1, 2, first.grade, first.cls), other);
    EXPECT_EQ(gTeacherLessonCount[teacher], teacherBefore - total);
    EXPECT_EQ(gTeacherLessonCount[other], otherBefore + total);
    EXPECT_EQ(w.MSFGJs->textMatrix(other + 1, 2), NumberText(otherBefore + total));

    // The total: refused at 0 and above 99; one less moves one period and leaves the class incomplete.
    for (const char* refused : { "0", "100" }) {
        dialogs->prompts.clear();
        modify(1, 1, [&] { w.CmbMzjs->setCurrentText(QString::fromLatin1(refused)); });
        EXPECT_EQ(gClassCourseData(1, 3, first.grade, first.cls), total) << refused;
        EXPECT_EQ(int(dialogs->prompts.size()), 1) << refused;
    }
    modify(1, 1, [&] { w.CmbMzjs->setCurrentText(NumberText(total - 1)); });
    EXPECT_EQ(gClassCourseData(1, 3, first.grade, first.cls), total - 1);
    EXPECT_EQ(gTeacherLessonCount[other], otherBefore + total - 1);
    EXPECT_EQ(w.MSFGBj->cellBackColor(1, 2), kIncompleteClassColor);

    // The room of row 2 (the row chosen first: the room box then shows its room, and the new room is
    // picked), then the joint teacher of row 2.
    w.MSFGBjsz->setRow(2);
    w.MSFGBjsz->setCol(5);
    w.MSFGBjsz_Click();
    w.MSFGJshi->setRow(3);
    w.commands->MnuXg->trigger();
    EXPECT_EQ(gClassCourseData(2, 5, first.grade, first.cls), 2);
    modify(2, 4, [&] {
        w.MSFGJs->setRow(other + 1);
        if (gClassCourseData(2, 2, first.grade, first.cls) == other)
            w.MSFGJs->setRow(other + 2);
    });
    EXPECT_EQ(setup::JointRecordOf(first.grade, first.cls, gClassCourseData(2, 1, first.grade, first.cls)),
        gJointTeachingCount);
    EXPECT_EQ(loadsInMemory(), loadsReadBack());
}

TEST_F(FrmBjszRowEditTest, AClassEnteredRowByRowTurnsCompleteAndIsSaved)
{
    loadDemo(false);
    // A school whose classes have no rows yet.
    for (const auto& [g, l] : setup::ClassesInOrder()) {
        gClassCourseCount(g, l) = 0;
        gClassDataFinished(g, l) = 0;
    }
    gJointTeachingCount = 0;
    ASSERT_TRUE(SaveClassDataFile());
    LoadClassData();
    ASSERT_EQ(gClassesWithDataCount, 0);
    FrmBjsz& w = openFromMainMenu();
    w.show();
    const auto first = setuptest::DemoClass(0);
    chooseClass(w, 1);
    EXPECT_EQ(w.MSFGBj->cellBackColor(1, 2), kIncompleteClassColor);
    EXPECT_EQ(w.MSFGBjsz->col(), 0) << "no class holds data: the course column is current";
    EXPECT_FALSE(w.commands->MnuXg->isEnabled());
    EXPECT_TRUE(w.commands->Toolbar4Button(QStringLiteral("添加"))->isEnabled());

    // Courses 1.. with 6 periods each (the last one what is left), each with the teacher of the same
    // code, found by the quick find.
    int course = 0;
    while (w.MSFGTjjs->textMatrix(5, 1) != QStringLiteral("0") && course < 14) {
        ++course;
        w.LstKc->setCurrentRow(course);
        w.CmbMzjs->setCurrentText(QStringLiteral("6"));
        w.TxtJskz->setText(platform::Trim(gTeacherNames(0, course)).left(1));
        for (int r = 1; r < w.MSFGJs->rows(); ++r)
            if (setup::CellCode(w.MSFGJs->textMatrix(r, 0)) == course)
                w.MSFGJs->setRow(r);
        w.commands->Toolbar4Button(QStringLiteral("添加"))->trigger();
        ASSERT_FALSE(w.lastCommitRefused()) << dialogs->texts().join('\n').toStdString();
        EXPECT_EQ(w.Hbzbjks(), course);
        EXPECT_EQ(gTeacherLessonCount[course], gClassCourseData(course, 3, first.grade, first.cls));
    }
    EXPECT_EQ(w.MSFGTjjs->textMatrix(5, 1), QStringLiteral("0"));
    EXPECT_EQ(w.MSFGBj->cellBackColor(1, 2), platform::kSysWindow);
    EXPECT_EQ(gClassDataFinished(first.grade, first.cls), 1);
    EXPECT_EQ(loadsInMemory(), loadsReadBack());
    saveScreenshot(w, QStringLiteral("FrmBjsz_added.png"));
    LoadClassData();
    EXPECT_EQ(gClassDataFinished(first.grade, first.cls), 1) << "saved as complete";
    EXPECT_EQ(gClassCourseCount(first.grade, first.cls), course);
}

} // namespace

namespace {

// The room box shows the room of the course row chosen, so that a room chosen for one course is never
// given to the next course added; any row that holds a course can be modified and deleted, also in a
// school where no class is complete yet.
TEST_F(FrmBjszRowEditTest, TheRoomBoxAndTheRowCommandsFollowTheChosenRow)
{
    loadDemo(false);
    ASSERT_GE(gRoomCount, 1);
    const auto first = setuptest::DemoClass(0);
    // The first class starts empty, and no class is complete: a new school's first class.
    gClassCourseCount(first.grade, first.cls) = 0;
    gClassDataFinished(first.grade, first.cls) = 0;
    ASSERT_TRUE(SaveClassDataFile());
    const int physics = courseNotIn(first.grade, first.cls);
    const int chinese = courseNotIn(first.grade, first.cls, physics + 1);
    ASSERT_GT(chinese, 0);
    FrmBjsz& w = openFromMainMenu();
    gClassesWithDataCount = 0;
    chooseClass(w, 1);
    EXPECT_FALSE(w.commands->MnuXg->isEnabled());

    const auto add = [&](int course, int roomRow) {
        pickCourse(w, course);
        pickPeriods(w, QStringLiteral("2"));
        w.MSFGJs->setRow(2);
        if (roomRow > 0)
            w.MSFGJshi->setRow(roomRow);
        w.MnuTj_Click();
    };
    add(physics, 2); // room 001
    ASSERT_EQ(gClassCourseCount(first.grade, first.cls), 1);
    EXPECT_EQ(gClassCourseData(1, 5, first.grade, first.cls), 1);
    EXPECT_EQ(w.MSFGJshi->row(), 1) << "the room box is back on 无 for the next course";
    add(chinese, 0);
    ASSERT_EQ(gClassCourseCount(first.grade, first.cls), 2);
    EXPECT_EQ(gClassCourseData(2, 5, first.grade, first.cls), 0) << "no room carried over";

    // A click on the first row shows its room and offers 修改 and 删除; on the second, no room.
    for (const auto& [row, roomRow] : { std::pair { 1, 2 }, std::pair { 2, 1 } }) {
        w.MSFGBjsz->setRow(row);
        w.MSFGBjsz->setCol(setup::ColTeacher);
        w.MSFGBjsz_Click();
        EXPECT_EQ(w.MSFGJshi->row(), roomRow) << row;
        EXPECT_TRUE(w.commands->MnuXg->isEnabled()) << row;
        EXPECT_TRUE(w.commands->Mnusc->isEnabled()) << row;
    }
    // Deleting the second row works from that click.
    w.Mnusc_Click();
    EXPECT_EQ(gClassCourseCount(first.grade, first.cls), 1);
}

} // namespace
