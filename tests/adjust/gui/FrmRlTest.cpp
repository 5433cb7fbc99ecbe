// The calendar window beside the scheduling window: "临时" opens it and holds the class box, its close and
// its confirmation give the class box back, the confirmation shows the temporary timetable of the range,
// and the substitution state shows its own controls. The test clock's today is 2026/09/01.
#include "FrmKbFixture.h"

#include "adjust/gui/FrmKb.h"
#include "adjust/gui/FrmRl.h"
#include "changes/CalendarWindowLink.h"
#include "core/Model.h"
#include "platform/Settings.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/CellFields.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

using namespace Module1;

namespace {

class FrmRlTest : public FrmKbTest {
protected:
    // The scheduling window on the demonstration school, its first class (0701) shown, with a forced change
    // of 0701 recorded for 2026/08/31..09/06.
    FrmKb* openWithRecordedChange()
    {
        adjusttest::copyDemoSchool(tempDir.path(), true);
        if (!EnterSchedulingWindow())
            return nullptr;
        FrmKb* w = platform::Forms::find<FrmKb>();
        if (!w)
            return nullptr;
        gSubstitutionRecordsPath = tempDir.path() + QStringLiteral("/demo_Daik.txt");
        change = adjusttest::recordForcedChangeOf0701(
            tempDir.path(), QStringLiteral("2026/08/31"), QStringLiteral("2026/09/06"));
        clickFirstClass(*w);
        return w;
    }
    static QStringList classGridTexts(const FrmKb& w)
    {
        QStringList texts;
        for (int r = 1; r < w.grids().grid(0)->rows(); ++r)
            for (int c = 1; c < w.grids().grid(0)->cols(); ++c)
                texts << w.grids().grid(0)->textMatrix(r, c);
        return texts;
    }
    static void unloadCalendar() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    changes::CurrentChange change;
};

TEST_F(FrmRlTest, TemporaryLayerInClassViewHoldsTheClassBoxUntilTheCalendarCloses)
{
    FrmKb* w = openWithRecordedChange();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(gOperationMode, QStringLiteral("查班"));
    gRangeStartDate = QStringLiteral("2026/08/01"); // a range of an earlier opening gives way to today's week
    gRangeEndDate = QStringLiteral("2026/08/02");
    w->layers().lstCqls()->setCurrentRow(1);
    EXPECT_EQ(gTimetableLayer, 2);
    EXPECT_FALSE(w->classBox().lstBj()->isEnabled());
    EXPECT_TRUE(w->grids().grid(0)->isHidden());
    EXPECT_TRUE(w->boxes().txtTs()->toPlainText().startsWith(QStringLiteral("　　查看临时课表的方法：")));
    FrmRl* rl = platform::Forms::find<FrmRl>();
    ASSERT_NE(rl, nullptr);
    EXPECT_TRUE(rl->isVisible());
    EXPECT_FALSE(rl->isModal());
    EXPECT_EQ(rl->windowTitle(), QStringLiteral("日历"));
    EXPECT_EQ(rl->DTPicker1->date(), QDate(2026, 9, 1));
    EXPECT_EQ(rl->DTPicker2->date(), QDate(2026, 9, 7));
    EXPECT_EQ(rl->LblBxts->text(), QStringLiteral("7"));
    EXPECT_EQ(gDateRangeDays, 7);
    for (QWidget* substitutionOnly : { static_cast<QWidget*>(rl->LblQjyy), static_cast<QWidget*>(rl->CmbQjyy),
             static_cast<QWidget*>(rl->FrmYxdk), static_cast<QWidget*>(rl->FraDkkc) })
        EXPECT_TRUE(substitutionOnly->isHidden());
    EXPECT_EQ(rl->LstKkjs->currentText(), QStringLiteral("10"));

    // Closing without confirming: the class box back, the grids still hidden, the calendar gone.
    rl->CmdGb->click();
    unloadCalendar();
    EXPECT_FALSE(platform::Forms::isLoaded<FrmRl>());
    EXPECT_TRUE(w->classBox().lstBj()->isEnabled());
    EXPECT_TRUE(w->grids().grid(0)->isHidden());

    // The close box does the same.
    w->layers().lstCqls()->setCurrentRow(0);
    w->layers().lstCqls()->setCurrentRow(1);
    ASSERT_TRUE(platform::Forms::isLoaded<FrmRl>());
    EXPECT_FALSE(w->classBox().lstBj()->isEnabled());
    platform::Forms::find<FrmRl>()->close();
    EXPECT_TRUE(w->classBox().lstBj()->isEnabled());
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join('\n').toStdString();
}

TEST_F(FrmRlTest, ConfirmationShowsTheTemporaryTimetableOfTheRange)
{
    FrmKb* w = openWithRecordedChange();
    ASSERT_NE(w, nullptr);
    const QStringList longTerm = classGridTexts(*w);
    w->layers().lstCqls()->setCurrentRow(1);
    FrmRl* rl = platform::Forms::find<FrmRl>();
    ASSERT_NE(rl, nullptr);

    // 2026/09/01..09/07 touches the record: the changed lesson shows on the class grid.
    rl->CmdQd->click();
    EXPECT_TRUE(w->classBox().lstBj()->isEnabled());
    EXPECT_FALSE(w->grids().grid(0)->isHidden());
    EXPECT_FALSE(w->grids().title(0)->isHidden());
    EXPECT_EQ(w->grids().grid(0)->textMatrix(0, 0), QStringLiteral("临"));
    EXPECT_EQ(schedule::cells::classCourse(gClassTimetable(2, gFirstWeekday, 1, 7, 1)), change.changeCourse2);
    const QStringList inRange = classGridTexts(*w);
    EXPECT_NE(inRange, longTerm);
    EXPECT_TRUE(platform::Forms::isLoaded<FrmRl>()); // it stays open for another range

    // A later week, picked in the window: the end first, then the start; the record does not touch it.
    rl->DTPicker2->setDate(QDate(2026, 9, 13));
    rl->DTPicker1->setDate(QDate(2026, 9, 7));
    EXPECT_EQ(gRangeStartDate, QStringLiteral("2026/09/07"));
    EXPECT_EQ(gRangeEndDate, QStringLiteral("2026/09/13"));
    EXPECT_EQ(rl->LblBxts->text(), QStringLiteral("7"));
    rl->CmdQd->click();
    EXPECT_EQ(classGridTexts(*w), longTerm);

    // An end before the start is refused in the window and the picker shows the end in force again.
    rl->DTPicker2->setDate(QDate(2026, 9, 6));
    EXPECT_EQ(rl->DTPicker2->date(), QDate(2026, 9, 13));
    EXPECT_EQ(gRangeEndDate, QStringLiteral("2026/09/13"));
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].text, QStringLiteral("结束日期不可在开始日期之前！"));

    // A start after the end: the confirmation refuses it and the grid keeps the range before.
    rl->DTPicker1->setDate(QDate(2026, 9, 20));
    EXPECT_EQ(rl->LblBxts->text(), QStringLiteral("0"));
    rl->CmdQd->click();
    ASSERT_EQ(dialogs->prompts.size(), 2u);
    EXPECT_EQ(dialogs->prompts[1].text, QStringLiteral("开始日期不可在结束日期之后！"));
    EXPECT_EQ(classGridTexts(*w), longTerm);

    // The scheduling window's unload takes the calendar with it.
    platform::Forms::unload<FrmKb>();
    unloadCalendar();
    EXPECT_FALSE(platform::Forms::isLoaded<FrmRl>());
}

TEST_F(FrmRlTest, SwapStateKeepsItsRangeAndTheClassBox)
{
    FrmKb* w = openWithRecordedChange();
    ASSERT_NE(w, nullptr);
    schedule::SchedulingSession& s = adjust::kbSession();
    gOperationMode = QStringLiteral("调课");
    s.mCurrentGrade = 7;
    s.mCurrentClass = 1;
    s.mSwapDay1 = 2;
    s.mSwapPeriod1 = 3;
    gCurrentGridIndex = 0;
    gRangeStartDate = QStringLiteral("2026/09/02");
    gRangeEndDate = QStringLiteral("2026/09/04");
    w->layers().lstCqls()->setCurrentRow(1);
    EXPECT_EQ(s.mSwapDay1, 0);
    EXPECT_TRUE(w->classBox().lstBj()->isEnabled());
    EXPECT_TRUE(w->grids().grid(0)->isHidden());
    FrmRl* rl = platform::Forms::find<FrmRl>();
    ASSERT_NE(rl, nullptr);
    EXPECT_EQ(rl->DTPicker1->date(), QDate(2026, 9, 2));
    EXPECT_EQ(rl->DTPicker2->date(), QDate(2026, 9, 4));
    EXPECT_EQ(rl->LblBxts->text(), QStringLiteral("3"));

    // A start before today is refused in the swap state and the picker shows the start in force again.
    rl->DTPicker1->setDate(QDate(2026, 8, 31));
    EXPECT_EQ(rl->DTPicker1->date(), QDate(2026, 9, 2));
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].text, QStringLiteral("开始日期不可在当前日期之前！"));

    rl->CmdQd->click();
    EXPECT_FALSE(w->grids().grid(0)->isHidden());
    EXPECT_EQ(schedule::cells::classCourse(gClassTimetable(2, gFirstWeekday, 1, 7, 1)), change.changeCourse2);
}

// Entering the swap state on the temporary layer hides the grids until a range is confirmed; on the
// long-term layer the calendar stays away and the class stays on screen.
TEST_F(FrmRlTest, SwapStateOnTheTemporaryLayerWaitsForTheCalendar)
{
    FrmKb* w = openWithRecordedChange();
    ASSERT_NE(w, nullptr);
    w->MnuTk_Click();
    EXPECT_EQ(gOperationMode, QStringLiteral("调课"));
    EXPECT_EQ(platform::Forms::find<FrmRl>(), nullptr);
    EXPECT_FALSE(w->grids().grid(0)->isHidden());
    w->Tctk();

    w->layers().lstCqls()->setCurrentRow(1);
    FrmRl* rl = platform::Forms::find<FrmRl>();
    ASSERT_NE(rl, nullptr);
    rl->CmdGb->click();
    unloadCalendar();
    ASSERT_EQ(platform::Forms::find<FrmRl>(), nullptr);
    w->MnuTk_Click();
    EXPECT_EQ(gOperationMode, QStringLiteral("调课"));
    EXPECT_TRUE(w->grids().grid(0)->isHidden());
    rl = platform::Forms::find<FrmRl>();
    ASSERT_NE(rl, nullptr);
    EXPECT_TRUE(rl->isVisible());
    EXPECT_TRUE(w->boxes().txtTs()->toPlainText().contains(QStringLiteral("然后在班级课表上选择需调的课。")));
    rl->DTPicker1->setDate(QDate(2026, 9, 1));
    rl->CmdQd->click();
    EXPECT_FALSE(w->grids().grid(0)->isHidden());
    EXPECT_EQ(schedule::cells::classCourse(gClassTimetable(2, gFirstWeekday, 1, 7, 1)), change.changeCourse2);
}

TEST_F(FrmRlTest, SubstitutionStateShowsItsControls)
{
    FrmKb* w = openWithRecordedChange();
    ASSERT_NE(w, nullptr);
    gOperationMode = QStringLiteral("代课");
    gSubstitutePreference = 1;
    FrmRl& rl = platform::Forms::show<FrmRl>();
    for (QWidget* substitutionOnly : { static_cast<QWidget*>(rl.LblQjyy), static_cast<QWidget*>(rl.CmbQjyy),
             static_cast<QWidget*>(rl.FrmYxdk), static_cast<QWidget*>(rl.FraDkkc) })
        EXPECT_FALSE(substitutionOnly->isHidden());
    EXPECT_TRUE(rl.OptYxdaik[1]->isChecked());
    ASSERT_EQ(rl.LstDkkc->count(), gCourseCount);
    EXPECT_EQ(rl.LstDkkc->item(0)->text(), QStringLiteral("000") + gCourseNames[0]);
    EXPECT_EQ(rl.LstDkkc->item(gCourseCount - 1)->text(),
        platform::Code(gCourseCount - 1, 3) + gCourseNames[gCourseCount - 1]);
    EXPECT_TRUE(rl.OptDkkc[0]->isChecked());
    EXPECT_FALSE(rl.LstDkkc->isEnabled());
    rl.OptDkkc[1]->click();
    EXPECT_TRUE(rl.LstDkkc->isEnabled());
    rl.OptDkkc[0]->click();
    EXPECT_FALSE(rl.LstDkkc->isEnabled());

    // The preference is kept in position 13 of the options string.
    rl.OptYxdaik[2]->click();
    EXPECT_EQ(gSubstitutePreference, 2);
    EXPECT_EQ(platform::getSetting(QStringLiteral("i")).mid(12, 1), QStringLiteral("2"));

    // A reason typed too long is cut with a message; a one-letter reason is recorded padded.
    rl.CmbQjyy->setEditText(QStringLiteral("病假条"));
    EXPECT_EQ(rl.CmbQjyy->currentText(), QStringLiteral("病假"));
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].text, QStringLiteral("请假原因不能多于2个字！"));
    rl.CmbQjyy->setCurrentIndex(1);
    EXPECT_EQ(rl.CmbQjyy->currentText(), QStringLiteral("病"));
    w->teacherBox().lstJs()->setCurrentRow(0);
    const QString teacher = w->teacherBox().lstJs()->currentItem()->text();
    w->grids().grid(1)->setEnabled(false);
    rl.CmdQd->click();
    EXPECT_EQ(gLeaveReason, QStringLiteral("病　"));
    EXPECT_TRUE(w->grids().grid(1)->isEnabled());
    EXPECT_EQ(w->boxes().txtTs()->toPlainText(),
        QStringLiteral("　　在教师框选择代课教师或在请假教师") + teacher.mid(3)
            + QStringLiteral("的课表中选择某节课后系统自动显示适合代课的教师的课表。"));
    EXPECT_EQ(dialogs->prompts.size(), 1u);
}

// Pictures of the calendar in both sizes beside the scheduling window (run under a real display server
// to look at them; offscreen they are drawn all the same).
TEST_F(FrmRlTest, Screenshots)
{
    FrmKb* w = openWithRecordedChange();
    ASSERT_NE(w, nullptr);
    w->layers().lstCqls()->setCurrentRow(1);
    FrmRl* rl = platform::Forms::find<FrmRl>();
    ASSERT_NE(rl, nullptr);
    rl->CmdQd->click();
    saveScreenshot(*rl, QStringLiteral("FrmRl_normal.png"));
    QCoreApplication::processEvents();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        screen->grabWindow(0).save(
            QCoreApplication::applicationDirPath() + QStringLiteral("/FrmRl_beside_FrmKb.png"));
    rl->CmdGb->click();
    unloadCalendar();

    gOperationMode = QStringLiteral("代课");
    FrmRl& big = platform::Forms::show<FrmRl>();
    saveScreenshot(big, QStringLiteral("FrmRl_substitution.png"));
    QCoreApplication::processEvents();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        screen->grabWindow(0).save(
            QCoreApplication::applicationDirPath() + QStringLiteral("/FrmRl_substitution_beside_FrmKb.png"));
    // The whole window stays on the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        EXPECT_TRUE(screen->availableGeometry().contains(big.frameGeometry()))
            << big.frameGeometry().x() << "," << big.frameGeometry().y() << " " << big.frameGeometry().width()
            << "x" << big.frameGeometry().height() << " in " << screen->availableGeometry().width() << "x"
            << screen->availableGeometry().height();
    }
}

} // namespace

TEST_F(FrmRlTest, TheLinkShowsAndUnloadsTheRegisteredWindow)
{
    // Before the window registers, the link does nothing.
    changes::calendarWindow() = {};
    changes::ShowCalendarWindow();
    EXPECT_FALSE(platform::Forms::isLoaded<FrmRl>());

    adjust::registerCalendarWindow();
    gOperationMode = QStringLiteral("打印");
    changes::ShowCalendarWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(platform::Forms::isLoaded<FrmRl>());
    EXPECT_EQ(gRangeStartDate, QStringLiteral("2026/09/01"));
    EXPECT_EQ(gRangeEndDate, QStringLiteral("2026/09/07"));
    changes::UnloadCalendarWindow();
    QCoreApplication::processEvents();
    EXPECT_FALSE(platform::Forms::isLoaded<FrmRl>());
    changes::calendarWindow() = {};
}
