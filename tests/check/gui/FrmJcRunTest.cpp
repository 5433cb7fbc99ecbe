// The check runner driven offscreen on the demonstration school: the refusals of every toolbar key, a run
// of each of checks 1 to 8 with its heading, findings, summary and hint, the print and export buttons
// after later runs, and a click on a finding that opens the floating window on that teacher.
#include "check/CheckDef.h"
#include "check/CheckRunner.h"
#include "check/CheckingSetup.h"
#include "check/FloatingWindowLink.h"
#include "check/gui/FrmJc.h"
#include "check/gui/FrmJdkb.h"
#include "check/gui/JcPartAccess.h"

#include "SchoolFiles.h"
#include "check/CheckingWindowLink.h"
#include "core/ClassIndexes.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/ChecksSupport.h"
#include "schedule/CommonPeriods.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "support/CheckItems.h"
#include "support/ShellWindowTest.h"
#include "windows/gui/FrmSysm.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <algorithm>

using namespace Module1;
using check::CheckId;
using jctest::jcResults;
using jctest::jcSelection;
using testkit::checkItem;

namespace {

class FrmJcRunTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        const schoolgen::LoadOutcome loaded
            = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        ASSERT_TRUE(loaded.timetableRead);
        gClassCourseTeacherIndex.redim({ { gFirstGrade, gLastGrade }, { 0, 92 }, { 0, gCourseCount } });
        gClassTeacherCourseIndex.redim({ { gFirstGrade, gLastGrade }, { 0, 92 } });
        gGradeCourseTeachers.redim({ { gFirstGrade, gLastGrade }, { 0, gCourseCount } });
        RebuildClassIndexes();
        schedule::SchedulingSession session;
        schedule::NullTimetableView view;
        schedule::TimetableStore store(session, view);
        schedule::checks::RebuildTeacherAndRoomTimetables(store);
        check::registerCheckingWindow();
        check::registerFloatingWindow();
        check::floatingWindowHost().layerShown = [] { return 1; };
        check::floatingWindowHost().enableGridTitles = [] {};
        gTimetableLayer = 1;
    }
    void TearDown() override
    {
        ShellWindowTest::TearDown();
        check::checkingWindow() = {};
        check::floatingWindow() = {};
        check::floatingWindowHost() = {};
    }
    FrmJc& open()
    {
        gOperationMode = QStringLiteral("查班");
        check::checkingWindow().open();
        FrmJc* w = platform::Forms::find<FrmJc>();
        EXPECT_NE(w, nullptr);
        QCoreApplication::processEvents();
        return *w;
    }
    static void clickLine(QListWidget* l, int row, Qt::KeyboardModifiers mods = {})
    {
        QCoreApplication::processEvents();
        l->scrollToItem(l->item(row));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, mods, l->visualItemRect(l->item(row)).center());
    }
    static void clickCell(platform::TimetableGrid* g, int row, int col)
    {
        QCoreApplication::processEvents();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(row, col).center());
    }
    static void press(FrmJc& w, int button) { w.toolbarButton(button)->trigger(); }
    static bool shown(const QWidget* c, const FrmJc& w) { return c->isVisibleTo(&w); }
};

TEST_F(FrmJcRunTest, NoTeacherChosenRefusesEveryKey)
{
    FrmJc& w = open();
    clickLine(jcSelection(w).LstJcxm, checkItem(CheckId::LessonsInChosenPeriods));
    jcSelection(w).ChkQbjs->click(); // "全部" cleared, nothing selected
    jcSelection(w).LstJs->clearSelection();
    // Print and export stay disabled until a run finds something; 检查, 帮助 and 关闭 are refused.
    EXPECT_FALSE(w.toolbarButton(2)->isEnabled());
    for (int button : { 1, 4, 5 }) {
        const size_t before = dialogs->prompts.size();
        press(w, button);
        EXPECT_EQ(dialogs->prompts.size(), before + 1) << button;
        EXPECT_TRUE(dialogs->saw(QStringLiteral("请在教师框选择一个或若干个教师！")));
    }
    EXPECT_TRUE(platform::Forms::isLoaded<FrmJc>()) << "the window stays after 关闭";
    EXPECT_EQ(w.selectedTeacherCount, 0);
    EXPECT_EQ(gCheckItemIndex, checkItem(CheckId::LessonsInChosenPeriods));

    // A room check with no room chosen is refused; with teachers again, 帮助 shows its note.
    clickLine(jcSelection(w).LstJcxm, checkItem(CheckId::CommonBusyRooms));
    if (jcSelection(w).ChkQbjshi->isChecked())
        jcSelection(w).ChkQbjshi->click();
    jcSelection(w).LstJshi->clearSelection();
    press(w, 1);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请在教室框选择一个或若干个教室！")));
    EXPECT_EQ(w.selectedRoomCount, 0);
    clickLine(jcSelection(w).LstJcxm, checkItem(CheckId::WeeklyPeriodExcess));
    jcSelection(w).ChkQbjs->click();
    size_t prompts = dialogs->prompts.size();
    press(w, 4);
    EXPECT_EQ(dialogs->prompts.size(), prompts);
    ASSERT_NE(platform::Forms::find<FrmSysm>(), nullptr);
    EXPECT_EQ(platform::Forms::find<FrmSysm>()->TxtNr->source().fileName(), QStringLiteral("FrmJc.html"));
    platform::Forms::unload<FrmSysm>();

    // A class check with no class chosen passes.
    clickLine(jcSelection(w).LstJcxm, checkItem(CheckId::CourseAvoidances));
    jcSelection(w).OptBj->click();
    jcSelection(w).LstBj->clearSelection();
    prompts = dialogs->prompts.size();
    press(w, 1);
    EXPECT_EQ(dialogs->prompts.size(), prompts);
    EXPECT_EQ(w.selectedClassCount, 0);
}

TEST_F(FrmJcRunTest, ChecksOneToEightRunAndAFindingOpensTheTeacher)
{
    FrmJc& w = open();
    // Check 3 with n = 0 over the whole week and day: teachers without a lesson.
    clickLine(jcSelection(w).LstJcxm, checkItem(CheckId::LessonsInChosenPeriods));
    jcSelection(w).LstNz->setCurrentRow(0);
    ASSERT_EQ(jcSelection(w).LstNz->currentItem()->text(), QStringLiteral("0"));
    press(w, 1);
    EXPECT_EQ(jcResults(w).Label7->text(), QStringLiteral("某几天的某几节内共有0节课的教师"));
    const int threshold = check::busyThresholdFor(jcSelection(w).ChkHhyhd->isChecked());
    QStringList idle;
    for (int t = 1; t <= gTeacherCount; ++t) {
        bool busy = false;
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p)
                busy = busy || check::isBusyCell(gTeacherTimetable(1, d, p, t), threshold);
        if (!busy)
            idle << NumberZeroPadded(3, t);
    }
    QStringList listed;
    for (int i = 0; i < jcResults(w).LstJcjg->count(); ++i)
        listed << jcResults(w).LstJcjg->item(i)->text().left(3);
    EXPECT_EQ(listed, idle);
    if (!idle.isEmpty()) {
        EXPECT_TRUE(shown(jcResults(w).LstJcjg, w));
        EXPECT_EQ(jcResults(w).Label4->text(), QStringLiteral("选择上框中某教师则显示该教师课表"));
        EXPECT_TRUE(w.toolbarButton(2)->isEnabled());
        EXPECT_TRUE(w.toolbarButton(3)->isEnabled());
    }

    // Check 3 with n = teacher 1's lessons finds him; a later run with n at the top finds nothing and
    // leaves printing and export enabled.
    int lessons = 0; // lessons and, with 含会议和活动, meetings
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            lessons += check::isBusyCell(gTeacherTimetable(1, d, p, 1), threshold) ? 1 : 0;
    jcSelection(w).LstNz->setCurrentRow(lessons);
    press(w, 1);
    ASSERT_GT(jcResults(w).LstJcjg->count(), 0);
    EXPECT_EQ(jcResults(w).LstJcjg->item(0)->text().left(3), QStringLiteral("001"));
    EXPECT_TRUE(w.toolbarButton(2)->isEnabled());
    jcSelection(w).LstNz->setCurrentRow(jcSelection(w).LstNz->count() - 1);
    press(w, 1);
    ASSERT_EQ(jcResults(w).LstJcjg->count(), 0);
    EXPECT_FALSE(shown(jcResults(w).LstJcjg, w));
    EXPECT_FALSE(shown(jcResults(w).Label7, w));
    EXPECT_EQ(jcResults(w).LblTs->text(),
        QStringLiteral("在被选的教师中没有在这几天这几节内有") + jcSelection(w).LstNz->currentItem()->text()
            + QStringLiteral("节课的教师。"));
    EXPECT_TRUE(w.toolbarButton(2)->isEnabled());
    EXPECT_TRUE(w.toolbarButton(3)->isEnabled());

    // Check 1 at period 1 with the standards the window offers: the heading names the period.
    clickLine(jcSelection(w).LstJcxm, checkItem(CheckId::WeeklyPeriodExcess));
    EXPECT_FALSE(w.toolbarButton(2)->isEnabled()) << "an item click disables printing";
    jcSelection(w).LstNz->setCurrentRow(0);
    press(w, 1);
    EXPECT_EQ(jcResults(w).Label7->text(), QStringLiteral("( 1)一周内第1节过多的教师"));
    ASSERT_GT(jcResults(w).LstJcjg->count(), 0);
    EXPECT_TRUE(jcResults(w).LstJcjg->item(0)->text().endsWith(QStringLiteral("标准节")));
    const QString first = jcResults(w).LstJcjg->item(0)->text();

    // A click on a finding opens that teacher on the long-term layer, even after "临时" was shown.
    clickLine(jcResults(w).LstJcjg, 0);
    FrmJdkb* f = platform::Forms::find<FrmJdkb>();
    ASSERT_NE(f, nullptr);
    f->LstCqls->setCurrentRow(1);
    clickLine(jcResults(w).LstJcjg, 0);
    EXPECT_EQ(f->LstCqls->currentRow(), 0);
    EXPECT_EQ(f->List1->count(), gTeacherCount);
    EXPECT_EQ(f->List1->currentRow(), first.left(3).toInt() - 1);
    EXPECT_TRUE(f->isVisible());
    saveScreenshot(*f, QStringLiteral("jc-finding-floating.png"));

    // Checks 2, 4, 5, 6 run and show either findings with the hint or the summary of nothing found.
    for (CheckId id : { CheckId::DailyLessonExcess, CheckId::MorningAfternoonJoin,
             CheckId::AfternoonEveningJoin, CheckId::HalfOrWholeDays }) {
        const int item = checkItem(id);
        clickLine(jcSelection(w).LstJcxm, item);
        jcSelection(w).ChkHhyhd->setChecked(true);
        press(w, 1);
        if (jcResults(w).LstJcjg->count() > 0) {
            EXPECT_EQ(jcResults(w).Label4->text(), QStringLiteral("选择上框中某教师则显示该教师课表"))
                << item;
            // The result box counts the teachers found.
            EXPECT_TRUE(jcResults(w).LblTs->text().startsWith(
                QStringLiteral("　　在被选的教师中有%1个").arg(jcResults(w).LstJcjg->count())))
                << item << " " << jcResults(w).LblTs->text().toStdString();
        } else
            EXPECT_TRUE(jcResults(w).LblTs->text().startsWith(QStringLiteral("在被选的教师中没有"))) << item;
        EXPECT_EQ(gCheckItemIndex, item);
    }

    // Checks 7 and 8: no mark gives the message, a mark runs.
    clickLine(jcSelection(w).LstJcxm, checkItem(CheckId::FreeInMarkedPeriods));
    size_t before = dialogs->prompts.size();
    press(w, 1);
    EXPECT_EQ(dialogs->prompts.size(), before + 1);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请在小课表内选择无课的节次！")));
    clickCell(jcSelection(w).MSFG, 1, 1);
    jcSelection(w).OptQbbf[0]->setChecked(true);
    press(w, 1);
    EXPECT_GT(jcResults(w).LstJcjg->count(), 0);
    EXPECT_TRUE(jcResults(w).Label7->text().startsWith(
        jcSelection(w).OptQbbf[0]->text() + QStringLiteral("的教师（")));
    EXPECT_EQ(w.selectedPeriodCodes, QStringLiteral("0101"));
    EXPECT_EQ(jcResults(w).LblTs->text(),
        QStringLiteral("　　在被选的教师中有%1个被选节次无课的教师。").arg(jcResults(w).LstJcjg->count()));
    saveScreenshot(w, QStringLiteral("jc-check8.png"));

    // 关闭 gives the mode back.
    press(w, 5);
    QCoreApplication::processEvents();
    EXPECT_FALSE(platform::Forms::isLoaded<FrmJc>());
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
}

TEST_F(FrmJcRunTest, FindingClicksOnRoomsClassesAndLinesWithoutCodes)
{
    FrmJc& w = open();
    ASSERT_GT(gRoomCount, 1);
    // A room line of check 17 opens that room on the long-term layer, also after "临时" was chosen.
    clickLine(jcSelection(w).LstJcxm, checkItem(CheckId::CommonBusyRooms));
    press(w, 1);
    EXPECT_EQ(gCheckItemIndex, checkItem(CheckId::CommonBusyRooms));
    jcResults(w).LstJcjg->clear();
    jcResults(w).LstJcjg->addItem(NumberZeroPadded(3, 2) + gRoomNames(2));
    check::floatingWindow().show();
    FrmJdkb* f = platform::Forms::find<FrmJdkb>();
    ASSERT_NE(f, nullptr);
    f->LstCqls->setCurrentRow(1);
    clickLine(jcResults(w).LstJcjg, 0);
    EXPECT_EQ(f->LstCqls->currentRow(), 0);
    EXPECT_EQ(f->List1->count(), gRoomCount);
    EXPECT_EQ(f->List1->currentRow(), 1);

    // A line without leading digits shows the window with nothing chosen.
    clickLine(jcSelection(w).LstJcxm, checkItem(CheckId::WeeklyPeriodExcess));
    gCheckItemIndex = checkItem(CheckId::WeeklyPeriodExcess);
    jcResults(w).LstJcjg->clear();
    jcResults(w).LstJcjg->show();
    jcResults(w).LstJcjg->addItem(QStringLiteral("无代码"));
    clickLine(jcResults(w).LstJcjg, 0);
    EXPECT_EQ(f->List1->count(), gTeacherCount);
    EXPECT_EQ(f->List1->currentRow(), -1);
    EXPECT_TRUE(f->isVisible());

    // A class line that matches no class does nothing more than fill the list.
    gCheckItemIndex = checkItem(CheckId::SameDayPairs);
    jcResults(w).LstJcjg->clear();
    jcResults(w).LstJcjg->addItem(QStringLiteral("9999没有的班级"));
    clickLine(jcResults(w).LstJcjg, 0);
    EXPECT_EQ(f->List1->currentRow(), -1);
    EXPECT_EQ(gOperationMode, QStringLiteral("检查班级"));
}

// The main window's calendar entries set words of their own while the checking window stays open: a
// finding still opens its room, teacher or class by the word of the check that found it.
TEST_F(FrmJcRunTest, AFindingOpensItsObjectWhateverWordOtherWindowsSet)
{
    FrmJc& w = open();
    ASSERT_GT(gRoomCount, 1);
    clickLine(jcSelection(w).LstJcxm, checkItem(CheckId::CommonBusyRooms));
    press(w, 1);
    jcResults(w).LstJcjg->clear();
    jcResults(w).LstJcjg->show();
    jcResults(w).LstJcjg->addItem(NumberZeroPadded(3, 2) + gRoomNames(2));
    gCurrentGridIndex = 0;
    for (const QString& other : { QStringLiteral("进度表"), QStringLiteral("计分"), QString() }) {
        SCOPED_TRACE(other.toStdString());
        gOperationMode = other;
        gSelectedTeacherOrRoomCode = 0;
        jcResults(w).LstJcjg->setCurrentRow(-1);
        clickLine(jcResults(w).LstJcjg, 0);
        FrmJdkb* f = platform::Forms::find<FrmJdkb>();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->List1->count(), gRoomCount);
        EXPECT_EQ(f->List1->currentRow(), 1);
        EXPECT_EQ(gSelectedTeacherOrRoomCode, 2);
        EXPECT_EQ(f->modeWord, QStringLiteral("检查教室"));
    }
}

TEST_F(FrmJcRunTest, CommonPeriodsPaintThePickerAndHalfDayChecksRun)
{
    FrmJc& w = open();
    // Check 15 with three teachers: every picker cell by the members' long-term cells (white where one
    // is free, orange where none is and one has an activity, red otherwise), the members listed.
    clickLine(jcSelection(w).LstJcxm, checkItem(CheckId::CommonBusyTeachers));
    if (jcSelection(w).ChkQbjs->isChecked())
        jcSelection(w).ChkQbjs->click();
    jcSelection(w).LstJs->clearSelection();
    for (int row = 0; row < 3; ++row)
        jcSelection(w).LstJs->item(row)->setSelected(true);
    press(w, 1);
    ASSERT_EQ(w.selectedTeacherCount, 3);
    EXPECT_TRUE(shown(jcSelection(w).MSFG, w));
    EXPECT_EQ(jcSelection(w).Label9->text(), QStringLiteral("同时有课的节次"));
    // A picker cell for every weekday and period, and no more.
    ASSERT_EQ((jcSelection(w).MSFG->rows() - 1) * (jcSelection(w).MSFG->cols() - 1),
        (gLastWeekday - gFirstWeekday + 1) * gPeriodsPerDay);
    int red = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            const auto [r, c] = check::pickerCellOf(gModel, d, p);
            bool anyFree = false, anyActivity = false;
            for (int i = 0; i < 9; i += 3) {
                const double v
                    = platform::Val(gTeacherTimetable(1, d, p, w.selectedTeacherCodes.mid(i, 3).toInt()));
                anyFree = anyFree || v == 0;
                anyActivity = anyActivity || (v >= 1 && v <= 9);
            }
            const int expected = anyFree ? schedule::kCommonWhite
                : anyActivity            ? schedule::kCommonOrange
                                         : schedule::kCommonRed;
            EXPECT_EQ(jcSelection(w).MSFG->cellBackColor(r, c), expected) << r << " " << c;
            red += expected != schedule::kCommonWhite ? 1 : 0;
        }
    if (red > 0) {
        EXPECT_EQ(jcResults(w).LstJcjg->count(), 3);
        EXPECT_TRUE(jcResults(w).LblTs->text().startsWith(
            QStringLiteral("　　被选中的教师在左下方课表中红色的节次都有课")));
        EXPECT_EQ(jcResults(w).Label4->text(), QStringLiteral("选择上框中某教师则显示该教师课表"));
        EXPECT_TRUE(shown(jcResults(w).Label4, w));
    } else {
        EXPECT_EQ(jcResults(w).LstJcjg->count(), 0);
        EXPECT_EQ(jcResults(w).LblTs->text(), QStringLiteral("　　被选中教师没有同时有课的节次。"));
        EXPECT_FALSE(shown(jcResults(w).Label4, w));
    }
    saveScreenshot(w, QStringLiteral("jc-check15.png"));

    // Check 18 with one room: its free periods are red, the room is listed with the room hint.
    clickLine(jcSelection(w).LstJcxm, checkItem(CheckId::CommonFreeRooms));
    if (jcSelection(w).ChkQbjshi->isChecked())
        jcSelection(w).ChkQbjshi->click();
    jcSelection(w).LstJshi->clearSelection();
    jcSelection(w).LstJshi->item(0)->setSelected(true);
    press(w, 1);
    ASSERT_EQ(w.selectedRoomCount, 1);
    const int room = w.selectedRoomCodes.toInt();
    bool anyFree = false;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            const auto [r, c] = check::pickerCellOf(gModel, d, p);
            const double v = platform::Val(gRoomTimetable(1, d, p, room));
            anyFree = anyFree || v == 0;
            if (v == 0 || v > 9) {
                EXPECT_EQ(jcSelection(w).MSFG->cellBackColor(r, c),
                    v == 0 ? schedule::kCommonRed : schedule::kCommonWhite);
            }
        }
    ASSERT_TRUE(anyFree);
    ASSERT_EQ(jcResults(w).LstJcjg->count(), 1);
    EXPECT_EQ(jcResults(w).LstJcjg->item(0)->text(), NumberZeroPadded(3, room) + gRoomNames(room));
    EXPECT_EQ(jcResults(w).LblTs->text(),
        QStringLiteral("　　被选中教室在课表中红色的节次都无课,橙色的节次都无活动。"));
    EXPECT_EQ(jcResults(w).Label4->text(), QStringLiteral("选择上框中某教室则显示该教室课表"));

    // Check 12 on every teacher, then check 13 with "=": the heading names n without "等于或大于".
    clickLine(jcSelection(w).LstJcxm, checkItem(CheckId::BrokenHalfDays));
    if (!jcSelection(w).ChkQbjs->isChecked())
        jcSelection(w).ChkQbjs->click();
    press(w, 1);
    EXPECT_TRUE(jcResults(w).LstJcjg->count() > 0
        || jcResults(w).LblTs->text().endsWith(QStringLiteral("半天内的不连续课的教师。")));
    clickLine(jcSelection(w).LstJcxm, checkItem(CheckId::HalfDayCount));
    jcSelection(w).LstNz->setCurrentRow(1);
    jcSelection(w).OptDydy[0]->click();
    press(w, 1);
    EXPECT_EQ(jcResults(w).Label7->text(),
        QStringLiteral("(13)半天内节数") + jcSelection(w).LstNz->currentItem()->text()
            + QStringLiteral("的教师"));

    // Checks 9, 10, 11 and 14 on every teacher, 16 and 17 on the teachers and rooms still chosen: each
    // either lists findings or says what it did not find.
    for (CheckId id : { CheckId::CrossSubject, CheckId::CrossGrade, CheckId::UnevenProgress,
             CheckId::HalfDayRun, CheckId::CommonFreeTeachers, CheckId::CommonBusyRooms }) {
        const int item = checkItem(id);
        const bool common = check::checkGroupOf(item) == check::CheckGroup::CommonPeriods;
        SCOPED_TRACE(item);
        clickLine(jcSelection(w).LstJcxm, item);
        if (id == CheckId::CommonBusyRooms) {
            jcSelection(w).LstJshi->item(0)->setSelected(true);
            jcSelection(w).LstJshi->item(1)->setSelected(true);
        }
        press(w, 1);
        EXPECT_TRUE(jcResults(w).LstJcjg->count() > 0 || !jcResults(w).LblTs->text().isEmpty());
        EXPECT_TRUE(!common || !jcResults(w).LblTs->text().isEmpty())
            << "checks 15 to 18 always explain the picker";
        if (jcResults(w).LstJcjg->count() > 0 && !common) {
            // A check without a summary of its own counts its lines.
            EXPECT_EQ(jcResults(w).LblTs->text(),
                QStringLiteral("　　共查出") + QString::number(jcResults(w).LstJcjg->count())
                    + QStringLiteral("条。"));
            EXPECT_EQ(jcResults(w).Label7->text(), check::checkItemTexts().at(item));
            EXPECT_GE(jcResults(w).LstJcjg->item(0)->text().left(3).toInt(), 1);
        }
    }
}

TEST_F(FrmJcRunTest, CommonPeriodChecksOfEveryTeacherWarnFirstAndStillRun)
{
    FrmJc& w = open();
    struct Case {
        CheckId id;
        bool all;
        const char16_t* warning; // nullptr: no word before the run
    };
    const Case cases[] = {
        { CheckId::CommonBusyTeachers, true,
            u"　　全体教师在同一节都有课，这种情况不会有吧？不选“全体”，在教师框中选择若干教师。" },
        { CheckId::CommonFreeTeachers, true,
            u"　　全体教师在同一节都无课，这种情况不会有吧？不选“全体”，在教师框中选择若干教师。" },
        { CheckId::CommonBusyTeachers, false, nullptr }, { CheckId::CommonFreeTeachers, false, nullptr },
        { CheckId::BrokenHalfDays, true,
            nullptr }, // a check of teachers outside the common periods says nothing
    };
    for (const Case& c : cases) {
        const int item = checkItem(c.id);
        SCOPED_TRACE(testing::Message() << item << (c.all ? " all" : " chosen"));
        clickLine(jcSelection(w).LstJcxm, item);
        if (jcSelection(w).ChkQbjs->isChecked() != c.all)
            jcSelection(w).ChkQbjs->click();
        if (!c.all) {
            jcSelection(w).LstJs->clearSelection();
            jcSelection(w).LstJs->item(0)->setSelected(true);
            jcSelection(w).LstJs->item(1)->setSelected(true);
        }
        const size_t before = dialogs->prompts.size();
        press(w, 1);
        const bool warned = std::any_of(dialogs->prompts.begin() + long(before), dialogs->prompts.end(),
            [](const testkit::Prompt& p) { return p.text.contains(QStringLiteral("这种情况不会有吧")); });
        if (c.warning) {
            ASSERT_GT(dialogs->prompts.size(), before);
            EXPECT_EQ(dialogs->prompts[before].text, QString::fromUtf16(c.warning));
            EXPECT_EQ(dialogs->prompts[before].kind, testkit::Prompt::Info);
        } else {
            EXPECT_FALSE(warned);
        }
        // The run goes on after the word: the picker of common periods is shown and explained.
        if (check::checkGroupOf(item) == check::CheckGroup::CommonPeriods) {
            EXPECT_TRUE(shown(jcSelection(w).MSFG, w));
            EXPECT_FALSE(jcResults(w).LblTs->text().isEmpty());
        }
    }
}

} // namespace

// Choosing a check with a period picker (checks 7 and 8) keeps the window's size and the check list where
// it is, on the smallest screen and a large one.
TEST_F(FrmJcRunTest, PeriodPickerKeepsTheWindowAndTheCheckListInPlace)
{
    for (const QSize size : { QSize(1000, 700), QSize(1600, 1000) }) {
        SCOPED_TRACE(size.width());
        platform::Forms::unloadAll();
        FrmJc& w = open();
        w.show();
        w.resize(size);
        QCoreApplication::processEvents();
        clickLine(jcSelection(w).LstJcxm, checkItem(CheckId::WeeklyPeriodExcess));
        QCoreApplication::processEvents();
        const QSize before = w.size();
        const QRect listBefore = jcSelection(w).LstJcxm->geometry();
        for (CheckId id : { CheckId::BusyInMarkedPeriods, CheckId::FreeInMarkedPeriods }) {
            const int item = checkItem(id);
            clickLine(jcSelection(w).LstJcxm, item);
            QCoreApplication::processEvents();
            EXPECT_EQ(w.size(), before) << item;
            EXPECT_EQ(jcSelection(w).LstJcxm->geometry(), listBefore) << item;
        }
        const QImage shot = w.grab().toImage();
        EXPECT_TRUE(shot.save(QCoreApplication::applicationDirPath()
            + QStringLiteral("/FrmJc_check8_%1.png").arg(size.width())));
    }
}
