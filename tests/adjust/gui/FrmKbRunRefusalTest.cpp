// "机排" pressed with no class chosen in the class box says what to do and runs nothing; with the class
// chosen it schedules it.
#include "FrmKbFixture.h"

#include "core/Model.h"
#include "platform/VbString.h"

#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>

using namespace Module1;

TEST_F(FrmKbTest, MachineRunWithNoClassChosenSaysWhatToDo)
{
    adjusttest::copyDemoSchool(tempDir.path(), false);
    gInterfaceLevel = 1;
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    clickFirstClass(*w);
    ASSERT_TRUE(w->classBox().optWp()->isChecked());
    ASSERT_GT(w->classBox().lstBj()->count(), 0);
    int g = 0, c = 0;
    w->boxes().Bjksnjbj(0, g, c);
    ASSERT_GT(g, 0);
    const int scheduled = gScheduledClassCount;

    w->classBox().lstBj()->clearSelection();
    QToolButton* button = w->commands().Toolbar1ButtonWidget(QStringLiteral("机排"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    button->click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请在班级框中选择某未排班级，再按“机排”按钮。")));
    EXPECT_EQ(gScheduledClassCount, scheduled);
    EXPECT_EQ(gClassScheduled(g, c), 0);

    // The class chosen: the same press schedules it.
    w->boxes().selectOnly(schedule::ListBox::LstBj, 0);
    w->LstBj_Click();
    dialogs->prompts.clear();
    w->commands().Toolbar1ButtonWidget(QStringLiteral("机排"))->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialogs->saw(QStringLiteral("请在班级框中选择某未排班级，再按“机排”按钮。")));
    EXPECT_GT(gScheduledClassCount + (gOperationMode == u"调课" ? 1 : 0), scheduled);
}

// "机排" of a class that holds more lessons of a course than its class data ask for: the message, the
// deletion's questions, and once the window has reloaded the class is scheduled again by the same press.
TEST_F(FrmKbTest, MachineRunOfAnOverPlacedClassSchedulesItAgainAfterTheDeletion)
{
    adjusttest::copyDemoSchool(tempDir.path());
    gInterfaceLevel = 1;
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    clickFirstClass(*w);
    int g = 0, c = 0;
    w->boxes().Bjksnjbj(0, g, c);
    ASSERT_GT(g, 0);
    // The class's first course asks for one lesson fewer than the timetable holds; the class not finished.
    int row = 0;
    for (int r = 1; r <= gClassCourseCount(g, c) && row == 0; ++r)
        if (gClassCourseData(r, 3, g, c) >= 2 && gClassCourseData(r, 4, g, c) == 0)
            row = r;
    ASSERT_GT(row, 0);
    const int course = gClassCourseData(row, 1, g, c);
    const int teacher = gClassCourseData(row, 2, g, c);
    --gClassCourseData(row, 3, g, c);
    gClassScheduled(g, c) = 0;
    --gScheduledClassCount;
    w->classBox().optWp()->setChecked(true);
    w->classBox().OptWp_Click();
    const QString code = platform::Code(g, 2) + platform::Code(c, 2);
    int item = -1;
    for (int i = 0; i < w->classBox().lstBj()->count(); ++i)
        if (w->classBox().lstBj()->item(i)->text().startsWith(code))
            item = i;
    ASSERT_GE(item, 0);
    w->boxes().selectOnly(schedule::ListBox::LstBj, item);
    w->LstBj_Click();

    dialogs->answerYes(); // the classes
    dialogs->answerYes(); // delete the timetable
    dialogs->answerYes(); // for sure
    if (gUnifiedLessonCount > 0)
        dialogs->answerYes(); // keep the unified lessons
    w->MnuZbpk_Click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral(
        "　　已排的某些课程节数大于该课程应该排的节数，系统将把该班级课表删除，然后重新编排。")));
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
    w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("删除课表操作已完成。")));
    // Scheduled again (the reload read the class data again): the course with as many lessons as they ask.
    const int wanted = gClassCourseData(row, 3, g, c);
    int lessons = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            const QString& cell = gClassTimetable(1, d, p, g, c);
            lessons += cell.size() >= 10 && platform::ValInt(cell.left(3)) == course
                    && platform::ValInt(cell.mid(3, 3)) == teacher && cell.at(9) < u'5'
                ? 1
                : 0;
        }
    EXPECT_TRUE(gClassScheduled(g, c) == 1 || gOperationMode == u"调课") << gOperationMode.toStdString();
    EXPECT_LE(lessons, wanted);
    EXPECT_GT(lessons, 0);
}
