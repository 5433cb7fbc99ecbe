// The scheduling window's class box and class view, driven offscreen on the demonstration school: the
// "未排"/"已排" lists, the class view with its refusals, the layer mark and the class commands.
#include "FrmKbFixture.h"

#include "HeadlessScheduling.h"

#include "adjust/gui/FrmKb.h"
#include "check/CheckingWindowLink.h"
#include "check/FloatingWindowLink.h"
#include "check/gui/FrmJc.h"
#include "check/gui/FrmJdkb.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "windows/gui/FrmXd.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTest>

using namespace Module1;

namespace {

class FrmKbClassViewTest : public FrmKbTest {
protected:
    FrmKb* open(bool withTimetable)
    {
        adjusttest::copyDemoSchool(tempDir.path(), withTimetable);
        EXPECT_TRUE(EnterSchedulingWindow());
        return platform::Forms::find<FrmKb>();
    }
    static QStringList items(const QListWidget* box)
    {
        QStringList list;
        for (int i = 0; i < box->count(); ++i)
            list << box->item(i)->text();
        return list;
    }
};

TEST_F(FrmKbClassViewTest, ClassBoxListsTheClassesOfTheChosenKind)
{
    FrmKb* w = open(false);
    ASSERT_NE(w, nullptr);
    // No class scheduled: "未排" lists every class, as the headless class box does.
    w->classBox().optWp()->setChecked(true);
    schoolgen::ClassBoxView headless;
    headless.refill();
    QStringList expected;
    for (int i = 0; i < headless.listCount(schedule::ListBox::LstBj); ++i)
        expected << headless.listItem(schedule::ListBox::LstBj, i);
    EXPECT_EQ(items(w->classBox().lstBj()), expected);
    EXPECT_EQ(w->classBox().lstBj()->count(), 18);
    EXPECT_EQ(w->classBox().optWp()->text(), QStringLiteral("未排18"));
    EXPECT_EQ(w->classBox().optYp()->text(), QStringLiteral("已排 0"));

    // A rebuild keeps the position, not the class.
    w->boxes().selectOnly(schedule::ListBox::LstBj, 2);
    const QString third = w->classBox().lstBj()->item(3)->text();
    gClassScheduled(7, 1) = 1;
    w->classBox().Xgypwp();
    EXPECT_EQ(w->classBox().lstBj()->count(), 17);
    ASSERT_EQ(w->classBox().lstBj()->selectedItems().size(), 1);
    EXPECT_EQ(w->classBox().lstBj()->selectedItems()[0]->text(), third);
    // The list grew shorter than the position: nothing selected.
    w->boxes().selectOnly(schedule::ListBox::LstBj, 16);
    gClassScheduled(7, 2) = 1;
    w->classBox().Xgypwp();
    EXPECT_EQ(w->classBox().lstBj()->selectedItems().size(), 0);
    // In "人班" nothing is selected.
    w->boxes().selectOnly(schedule::ListBox::LstBj, 0);
    gOperationMode = QStringLiteral("人班");
    w->classBox().Xgypwp();
    EXPECT_EQ(w->classBox().lstBj()->selectedItems().size(), 0);
    gOperationMode = QStringLiteral("查班");

    // A class with incomplete data ends in "未"; with no class selected the course box lists every course.
    gClassDataFinished(8, 1) = 0;
    w->classBox().Xgypwp();
    EXPECT_TRUE(items(w->classBox().lstBj())
                    .contains(QStringLiteral("0801") + gClassNames(8, 1) + QStringLiteral("未")));
    // In "人班" the refresh selects no class: the course box of that state lists "000空课" and every course.
    gOperationMode = QStringLiteral("人班");
    w->classBox().Xsbj();
    ASSERT_EQ(w->courseBox().lstRbkc()->count(), gCourseCount);
    EXPECT_EQ(w->courseBox().lstRbkc()->item(0)->text(), QStringLiteral("000空课"));
    EXPECT_EQ(w->courseBox().lstRbkc()->item(gCourseCount - 1)->text(),
        platform::Code(gCourseCount - 1, 3) + gCourseNames[gCourseCount - 1]);
    gOperationMode = QStringLiteral("查班");
}

TEST_F(FrmKbClassViewTest, EmptyBoxTurnsToTheOtherKindOnce)
{
    FrmKb* w = open(true); // every class scheduled
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->classBox().optYp()->isChecked());
    w->classBox().optWp()->setChecked(true);
    EXPECT_EQ(w->classBox().lstBj()->count(), 0);
    EXPECT_EQ(w->boxes().txtTs()->toPlainText(), QStringLiteral("　　没有未排班级。"));
    EXPECT_EQ(w->classBox().optWp()->text(), QStringLiteral("未排 0"));
    w->boxes().Xsywpbjs();
    EXPECT_TRUE(w->classBox().optYp()->isChecked());
    EXPECT_EQ(w->classBox().lstBj()->count(), 18);
    EXPECT_EQ(w->classBox().lstBj()->selectedItems().size(), 0); // "已排" clears the selection
    // Both kinds empty: one switch, then the box stays empty.
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            gClassScheduled(g, c) = 2;
    w->classBox().Xgypwp();
    w->boxes().Xsywpbjs();
    EXPECT_TRUE(w->classBox().optWp()->isChecked());
    EXPECT_EQ(w->classBox().lstBj()->count(), 0);
}

TEST_F(FrmKbClassViewTest, ClassViewRefusalsLayerMarkAndCommands)
{
    FrmKb* w = open(true);
    ASSERT_NE(w, nullptr);
    // Nothing selected: the message, the state unchanged.
    w->classBox().lstBj()->clearSelection();
    gOperationMode = QStringLiteral("等待");
    w->MnuCb_Click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请在班级框中选择一个班级！")));
    EXPECT_EQ(gOperationMode, QStringLiteral("等待"));
    // "人师": nothing at all.
    const size_t prompts = dialogs->prompts.size();
    gOperationMode = QStringLiteral("人师");
    w->MnuCb_Click();
    EXPECT_EQ(dialogs->prompts.size(), prompts);
    EXPECT_EQ(gOperationMode, QStringLiteral("人师"));

    // A class with incomplete data as the current item: its message, the grids stay hidden.
    gOperationMode = QStringLiteral("等待");
    gClassDataFinished(7, 2) = 0;
    w->classBox().Xgypwp();
    ASSERT_TRUE(w->classBox().lstBj()->item(1)->text().endsWith(u"未"));
    w->boxes().selectOnly(schedule::ListBox::LstBj, 1);
    w->MnuCb_Click();
    EXPECT_TRUE(dialogs->saw(
        QStringLiteral("　　0702") + gClassNames(7, 2) + QStringLiteral("没有完全输入排课数据，不能排课！")));
    EXPECT_FALSE(w->grids().grid(0)->isVisible());
    EXPECT_EQ(gOperationMode, QStringLiteral("等待"));

    // A class shown on the temporary layer: "临" in the corner, "查班" and the class's courses.
    w->boxes().selectOnly(schedule::ListBox::LstBj, 0);
    w->layers().lstCqls()->setCurrentRow(1);
    w->MnuCb_Click();
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_EQ(w->grids().grid(0)->textMatrix(0, 0), QStringLiteral("临"));
    EXPECT_TRUE(w->grids().grid(0)->isVisible());
    EXPECT_GT(w->courseBox().lstKc()->count(), 3);
    w->layers().lstCqls()->setCurrentRow(0);
    w->MnuCb_Click();
    EXPECT_EQ(w->grids().grid(0)->textMatrix(0, 0), QStringLiteral("长"));

    // The class-box click: "需排" in the caption only while the unscheduled classes are listed.
    w->Cbqh();
    EXPECT_EQ(w->courseBox().fraKc()->title(), QStringLiteral("课程及每周节数"));
    EXPECT_TRUE(w->commands().Toolbar1ButtonWidget(21)->isEnabled());
    gClassScheduled(7, 1) = 0;
    gScheduledClassCount = 17;
    w->classBox().optWp()->setChecked(true);
    w->boxes().selectOnly(schedule::ListBox::LstBj, 0);
    w->Cbqh();
    EXPECT_EQ(w->courseBox().fraKc()->title(), QStringLiteral("课程及每周需排节数"));
    saveScreenshot(*w, QStringLiteral("FrmKb_class_view.png"));
}

TEST_F(FrmKbClassViewTest, ClassCommandsFollowTheBoxesAndTheLayoutTipItsConditions)
{
    FrmKb* w = open(true);
    ASSERT_NE(w, nullptr);
    clickFirstClass(*w);
    // Teacher- and room-dependent commands follow the boxes' selections when the class view is entered.
    struct Case {
        bool teacher;
        bool room;
    };
    for (const Case c : { Case { true, false }, Case { false, true }, Case { false, false } }) {
        w->teacherBox().lstJs()->clearSelection();
        w->teacherBox().lstJshi()->clearSelection();
        if (c.teacher)
            w->teacherBox().lstJs()->item(3)->setSelected(true);
        if (c.room)
            w->teacherBox().lstJshi()->item(0)->setSelected(true);
        // Cbqh's own class view selects the first course's teachers and room: read the boxes as it saw them.
        w->Cbqh();
        const bool teachers = !w->teacherBox().lstJs()->selectedItems().isEmpty();
        EXPECT_EQ(w->commands().entryOn(w->commands().Toolbar1Button(12)), teachers);
        EXPECT_EQ(w->commands().entryOn(w->commands().menuEntry(QStringLiteral("MnuCs"))), teachers);
        const bool rooms = !w->teacherBox().lstJshi()->selectedItems().isEmpty();
        EXPECT_EQ(w->commands().entryOn(w->commands().Toolbar1Button(13)), rooms);
        EXPECT_EQ(w->commands().entryOn(w->commands().menuEntry(QStringLiteral("MnuCshi"))), rooms);
    }
    // "全周"/"正课" only when the regular lessons are a part of the week.
    const int regularLast = gRegularLastPeriod;
    w->layers().lstQzzk()->setEnabled(false);
    gRegularLastPeriod = gPeriodsPerDay;
    gRegularLastWeekday = gDaysPerWeek;
    w->Cbqh();
    EXPECT_FALSE(w->layers().lstQzzk()->isEnabled());
    gRegularLastPeriod = gPeriodsPerDay - 2;
    w->Cbqh();
    EXPECT_TRUE(w->layers().lstQzzk()->isEnabled());
    gRegularLastPeriod = regularLast;

    // Layout tip 09: in "查班" only, with rows per weekday or the small layout (the layout chooses it from
    // the screen); each text for its own reason.
    gShowAllWizardTips = 1;
    struct TipCase {
        const char* mode;
        int orientation;
    };
    for (const TipCase c : { TipCase { "查班", 1 }, TipCase { "人班", 1 }, TipCase { "查班", 0 } }) {
        platform::Forms::unload<FrmXd>();
        gOperationMode = QString::fromUtf8(c.mode);
        gTimetableOrientation = c.orientation;
        w->Ckbb();
        const bool small = w->session().mClassGridStyle.startsWith(u"Xz");
        const bool shown = gOperationMode == u"查班" && (small || c.orientation == 1);
        FrmXd* tip = platform::Forms::find<FrmXd>();
        EXPECT_EQ(tip != nullptr && tip->windowTitle() == QStringLiteral("操作向导09"), shown)
            << c.mode << c.orientation;
        if (shown && tip) {
            EXPECT_EQ(tip->LblTs->text().contains(QStringLiteral("课表竖排")), c.orientation == 1);
            EXPECT_EQ(tip->LblTs->text().contains(QStringLiteral("大字显示")), small);
        }
    }
    platform::Forms::unload<FrmXd>();
    gOperationMode = QStringLiteral("查班");
}

// The single-timetable commands with the floating timetable window registered, as the program runs.
class FrmKbSingleViewTest : public FrmKbClassViewTest {
protected:
    void SetUp() override
    {
        FrmKbClassViewTest::SetUp();
        check::registerFloatingWindow();
    }
    void TearDown() override
    {
        FrmKbClassViewTest::TearDown();
        check::floatingWindow() = {};
    }
    static QStringList floatingItems()
    {
        const FrmJdkb* f = platform::Forms::find<FrmJdkb>();
        return f ? items(f->List1) : QStringList();
    }
    static int floatingCurrentCode()
    {
        const FrmJdkb* f = platform::Forms::find<FrmJdkb>();
        return f && f->List1->currentItem() ? platform::ValInt(f->List1->currentItem()->text().left(3)) : -1;
    }
    static void closeFloatingWindow()
    {
        platform::Forms::unload<FrmJdkb>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void chooseQuietly(QListWidget* box, int row)
    {
        const QSignalBlocker quiet(box);
        box->clearSelection();
        box->setCurrentRow(row);
        box->item(row)->setSelected(true);
    }
};

TEST_F(FrmKbSingleViewTest, OneTeacherTimetableInTheFloatingWindow)
{
    FrmKb* w = open(true);
    ASSERT_NE(w, nullptr);
    clickFirstClass(*w);
    ASSERT_EQ(gOperationMode, QStringLiteral("查班"));
    gSavedOperationMode = QStringLiteral("旧");
    // No teacher selected: the message, the state kept, no window.
    w->teacherBox().lstJs()->clearSelection();
    w->teacherBox().MnuCs_Click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请在教师框内选择教师！")));
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_EQ(gSavedOperationMode, QStringLiteral("旧"));
    EXPECT_FALSE(platform::Forms::isLoaded<FrmJdkb>());

    // Two teachers selected, from the menu on the temporary layer: the first one (lowest position) shown.
    w->teacherBox().lstJs()->item(4)->setSelected(true);
    w->teacherBox().lstJs()->item(2)->setSelected(true);
    const int teacher = platform::ValInt(w->teacherBox().lstJs()->item(2)->text().left(3));
    w->layers().lstCqls()->setCurrentRow(1);
    QAction* entry = w->commands().menuEntry(QStringLiteral("MnuCs"));
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    EXPECT_EQ(gOperationMode, QStringLiteral("查师"));
    EXPECT_EQ(gSavedOperationMode, QStringLiteral("查班"));
    FrmJdkb* f = platform::Forms::find<FrmJdkb>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    ASSERT_EQ(floatingItems().size(), gTeacherCount);
    for (int t = 1; t <= gTeacherCount; ++t)
        EXPECT_EQ(floatingItems()[t - 1], NumberZeroPadded(3, t) + gTeacherNames(0, t));
    EXPECT_EQ(floatingCurrentCode(), teacher);
    EXPECT_EQ(gSelectedTeacherOrRoomCode, teacher);
    EXPECT_EQ(f->LstCqls->currentRow(), 1);
    EXPECT_EQ(gTimetableLayer, 2);
    EXPECT_TRUE(f->FraJdkb->title().startsWith(
        NumberZeroPadded(3, teacher) + platform::TrimRight(gTeacherNames(0, teacher))))
        << f->FraJdkb->title().toStdString();
    int filled = 0;
    for (int r = 1; r < f->MSFG->rows(); ++r)
        for (int c = 1; c < f->MSFG->cols(); ++c)
            filled += platform::Trim(f->MSFG->textMatrix(r, c)).isEmpty() ? 0 : 1;
    EXPECT_GT(filled, 0);
    saveScreenshot(*f, QStringLiteral("FrmJdkb_one_teacher.png"));
    // Closing gives the state word back.
    closeFloatingWindow();
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    // A right click in the teacher box opens the teacher as well.
    chooseQuietly(w->teacherBox().lstJs(), 5);
    w->teacherBox().LstJs_MouseDown(Qt::RightButton);
    EXPECT_EQ(gOperationMode, QStringLiteral("查师"));
    EXPECT_EQ(floatingCurrentCode(), platform::ValInt(w->teacherBox().lstJs()->item(5)->text().left(3)));
}

TEST_F(FrmKbSingleViewTest, OneRoomTimetableTakesTheRoomLastChosen)
{
    FrmKb* w = open(true);
    ASSERT_NE(w, nullptr);
    clickFirstClass(*w);
    ASSERT_GE(gRoomCount, 3);
    // No room selected: the message only.
    w->teacherBox().lstJshi()->clearSelection();
    w->teacherBox().MnuCshi_Click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请在教室框内选择教室！")));
    EXPECT_FALSE(platform::Forms::isLoaded<FrmJdkb>());
    // A room selected but none chosen with a click yet: the window opens with the rooms, and the message.
    chooseQuietly(w->teacherBox().lstJshi(), 1);
    w->teacherBox().MnuCshi_Click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请在教室框内选择一个教室。")));
    EXPECT_EQ(gOperationMode, QStringLiteral("查室"));
    EXPECT_EQ(gSavedOperationMode, QStringLiteral("查班"));
    EXPECT_EQ(floatingItems().size(), gRoomCount);
    EXPECT_EQ(floatingCurrentCode(), -1);
    closeFloatingWindow();

    // Room 3 chosen with a click, room 2 selected since: room 3 is shown.
    chooseQuietly(w->teacherBox().lstJshi(), 2);
    w->teacherBox().LstJshi_MouseDown(Qt::LeftButton);
    chooseQuietly(w->teacherBox().lstJshi(), 1);
    // A teacher chosen since does not take the room's place.
    chooseQuietly(w->teacherBox().lstJs(), 0);
    w->teacherBox().LstJs_MouseDown(Qt::LeftButton);
    w->commands().menuEntry(QStringLiteral("MnuCshi"))->trigger();
    EXPECT_EQ(floatingCurrentCode(), 3);
    EXPECT_EQ(gSelectedTeacherOrRoomCode, 3);
    for (int r = 1; r <= gRoomCount; ++r)
        EXPECT_EQ(floatingItems()[r - 1], NumberZeroPadded(3, r) + gRoomNames[r]);
    saveScreenshot(*platform::Forms::find<FrmJdkb>(), QStringLiteral("FrmJdkb_one_room.png"));

    // One teacher after the room in the same window: the list holds the teachers again.
    chooseQuietly(w->teacherBox().lstJs(), 1);
    w->teacherBox().MnuCs_Click();
    EXPECT_EQ(floatingItems().size(), gTeacherCount);
    EXPECT_EQ(floatingCurrentCode(), platform::ValInt(w->teacherBox().lstJs()->item(1)->text().left(3)));
    // Teachers in name order stay as they are; the teacher is found by his code.
    FrmJdkb* f = platform::Forms::find<FrmJdkb>();
    f->OptXm->setChecked(true);
    const QStringList byName = floatingItems();
    chooseQuietly(w->teacherBox().lstJs(), 3);
    w->teacherBox().MnuCs_Click();
    EXPECT_EQ(floatingItems(), byName);
    EXPECT_EQ(floatingCurrentCode(), platform::ValInt(w->teacherBox().lstJs()->item(3)->text().left(3)));
}

// Mouse presses on the teacher and room boxes as the user makes them: the box takes the press into its
// selection first, then the handler works on the item pressed (a left press chooses it, a right press shows
// it in the floating window); a right press on the room box shows the room a left press chose last.
TEST_F(FrmKbSingleViewTest, MousePressesOnTheBoxesWorkOnTheItemPressed)
{
    FrmKb* w = open(true);
    ASSERT_NE(w, nullptr);
    clickFirstClass(*w);
    ASSERT_GE(gRoomCount, 3);
    QListWidget* teachers = w->teacherBox().lstJs();
    QListWidget* rooms = w->teacherBox().lstJshi();
    const auto press = [](QListWidget* box, int row, Qt::MouseButton button) {
        box->scrollToItem(box->item(row));
        QTest::mouseClick(box->viewport(), button, {}, box->visualItemRect(box->item(row)).center());
    };
    const auto code
        = [](const QListWidget* box, int row) { return platform::ValInt(box->item(row)->text().left(3)); };

    press(teachers, 4, Qt::LeftButton);
    EXPECT_EQ(teachers->currentRow(), 4);
    ASSERT_EQ(teachers->selectedItems().size(), 1);
    EXPECT_EQ(gSelectedTeacherOrRoomCode, code(teachers, 4));
    EXPECT_TRUE(w->boxes().hintText().startsWith(QStringLiteral("　　在教师")))
        << w->boxes().hintText().toStdString();
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_FALSE(platform::Forms::isLoaded<FrmJdkb>());

    press(teachers, 2, Qt::RightButton);
    EXPECT_EQ(gOperationMode, QStringLiteral("查师"));
    EXPECT_EQ(floatingCurrentCode(), code(teachers, 2));
    closeFloatingWindow();
    ASSERT_EQ(gOperationMode, QStringLiteral("查班"));

    press(rooms, 2, Qt::LeftButton);
    EXPECT_EQ(gSelectedTeacherOrRoomCode, code(rooms, 2));
    press(rooms, 0, Qt::RightButton);
    EXPECT_EQ(rooms->currentRow(), 0);
    EXPECT_EQ(gOperationMode, QStringLiteral("查室"));
    EXPECT_EQ(floatingCurrentCode(), code(rooms, 2));
}

TEST_F(FrmKbSingleViewTest, CheckingGoesToTheLongTermLayerFirstAndWindowlessCommandsStayOff)
{
    FrmKb* w = open(true);
    ASSERT_NE(w, nullptr);
    clickFirstClass(*w);
    w->layers().lstCqls()->setCurrentRow(1);
    ASSERT_EQ(gTimetableLayer, 2);
    // A checking window registered after the window was built: the command runs, its entry stays off.
    int layerAtOpen = 0;
    check::checkingWindow().open = [&layerAtOpen] { layerAtOpen = gTimetableLayer; };
    w->MnuJc_Click();
    check::checkingWindow() = {};
    EXPECT_EQ(layerAtOpen, 1);
    EXPECT_EQ(w->layers().lstCqls()->currentRow(), 0);
    EXPECT_EQ(gTimetableLayer, 1);
    // No checking window and no print window: their entries and buttons stay disabled.
    for (const char* name : { "MnuJc", "MnuCt" })
        EXPECT_FALSE(w->commands().menuEntry(QString::fromLatin1(name))->isEnabled()) << name;
    for (const char* key : { "检查", "查统" })
        EXPECT_FALSE(w->commands().Toolbar1ButtonWidget(QString::fromUtf8(key))->isEnabled()) << key;
}

TEST_F(FrmKbSingleViewTest, CheckingOpensTheCheckingWindowWhichGivesTheStateWordBack)
{
    check::registerCheckingWindow();
    FrmKb* w = open(true);
    ASSERT_NE(w, nullptr);
    w->commands().Gjjm(); // the toolbar button shows in the advanced layout
    clickFirstClass(*w);
    ASSERT_TRUE(w->commands().menuEntry(QStringLiteral("MnuJc"))->isEnabled());
    ASSERT_TRUE(w->commands().Toolbar1ButtonWidget(QStringLiteral("检查"))->isEnabled());
    w->layers().lstCqls()->setCurrentRow(1); // the temporary layer: checking goes back to the long-term one
    ASSERT_TRUE(w->commands().menuEntry(QStringLiteral("MnuJc"))->isEnabled());
    w->commands().menuEntry(QStringLiteral("MnuJc"))->trigger();
    EXPECT_TRUE(platform::Forms::isLoaded<FrmJc>());
    EXPECT_EQ(gTimetableLayer, 1);
    EXPECT_EQ(gSavedOperationMode, QStringLiteral("查班"));
    EXPECT_TRUE(gOperationMode.startsWith(u"检查")) << qPrintable(gOperationMode); // the chosen check's word
    // A second press brings the open window forward and keeps the word to go back to.
    w->commands().menuEntry(QStringLiteral("MnuJc"))->trigger();
    EXPECT_EQ(gSavedOperationMode, QStringLiteral("查班"));
    platform::Forms::unload<FrmJc>();
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    check::checkingWindow() = {};
}

} // namespace
