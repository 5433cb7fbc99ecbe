// The checking window driven offscreen on the demonstration school: opened as the scheduling window
// opens it, every check item clicked, the period, teacher, class and course choices worked through their
// controls, the picker clicked, and the mode word given back at closing.
#include "check/gui/FrmJc.h"
#include "check/CheckDef.h"
#include "check/CheckingSetup.h"
#include "check/CheckingWindowLink.h"
#include "check/gui/JcPartAccess.h"

#include "SchoolFiles.h"
#include "core/ClassIndexes.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "support/CheckItems.h"
#include "support/ShellWindowTest.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <iterator>

using namespace Module1;
using check::CheckId;
using jctest::jcResults;
using jctest::jcSelection;
using testkit::checkItem;

namespace {

class FrmJcTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        const schoolgen::LoadOutcome loaded
            = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        // The class indexes as the scheduling window builds them when it opens.
        gClassCourseTeacherIndex.redim({ { gFirstGrade, gLastGrade }, { 0, 92 }, { 0, gCourseCount } });
        gClassTeacherCourseIndex.redim({ { gFirstGrade, gLastGrade }, { 0, 92 } });
        gGradeCourseTeachers.redim({ { gFirstGrade, gLastGrade }, { 0, gCourseCount } });
        RebuildClassIndexes();
        check::registerCheckingWindow();
    }
    void TearDown() override
    {
        ShellWindowTest::TearDown();
        check::checkingWindow() = {};
    }
    // Opens the window as the scheduling window's "检查课表..." does.
    FrmJc& openFromSchedulingWindow()
    {
        gOperationMode = QStringLiteral("查班");
        check::checkingWindow().open();
        FrmJc* w = platform::Forms::find<FrmJc>();
        EXPECT_NE(w, nullptr);
        QCoreApplication::processEvents();
        return *w;
    }
    static QStringList lines(const QListWidget* l)
    {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
    static int selectedCount(const QListWidget* l) { return int(l->selectedItems().size()); }
    // A click on a line as the user makes it, with the keyboard modifiers given.
    static void clickLine(QListWidget* l, int row, Qt::KeyboardModifiers mods = Qt::ControlModifier)
    {
        QCoreApplication::processEvents(); // pending layout after frames were shown or hidden
        l->scrollToItem(l->item(row));
        const QRect r = l->visualItemRect(l->item(row));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, mods, r.center());
    }
    static void clickCell(platform::TimetableGrid* g, int row, int col)
    {
        QCoreApplication::processEvents();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(row, col).center());
    }
    static bool shown(const QWidget* w, const FrmJc& f) { return w->isVisibleTo(&f); }
};

} // namespace

TEST_F(FrmJcTest, OpensFromTheSchedulingWindowAndGivesTheModeBack)
{
    FrmJc& w = openFromSchedulingWindow();
    EXPECT_TRUE(check::checkingWindow().isLoaded());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(gSavedOperationMode, QStringLiteral("查班"));
    EXPECT_EQ(gOperationMode, QStringLiteral("检查教师")); // the first check is chosen at load
    EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("版 检查课表窗体 ")));
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral(" 课表文件名：") + gTimetablePath));
    EXPECT_EQ(jcSelection(w).LstJcxm->count(), check::checkCount());
    EXPECT_EQ(jcSelection(w).LstJcxm->currentRow(), 0);

    // The toolbar: five keyed buttons; printing and export wait for a run with findings.
    const struct {
        const char16_t* key;
        const char16_t* caption;
        const char16_t* tip;
    } buttons[] = {
        { u"检查", u" 检  查 ", u"检查课表" },
        { u"打印", u" 打　印 ", u"打印检查结果" },
        { u"导出", u"导出", u"把检查结果导出到Excel" },
        { u"帮助", u" 帮  助 ", u"使用说明" },
        { u"关闭", u" 关  闭 ", u"关闭" },
    };
    for (int i = 1; i <= 5; ++i) {
        QAction* a = w.toolbarButton(i);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->data().toString(), QString::fromUtf16(buttons[i - 1].key));
        EXPECT_EQ(a->text(), QString::fromUtf16(buttons[i - 1].caption));
        EXPECT_EQ(a->toolTip(), QString::fromUtf16(buttons[i - 1].tip));
        EXPECT_EQ(a->isEnabled(), i != 2 && i != 3);
    }

    // Load-time sets and lists: every teacher, every room, every grade with classes.
    EXPECT_EQ(w.selectedTeacherCount, gTeacherCount);
    EXPECT_EQ(w.selectedTeacherCodes.size(), 3 * gTeacherCount);
    EXPECT_EQ(w.selectedRoomCount, gRoomCount);
    EXPECT_EQ(w.selectedGradeCount, gGradeCount);
    EXPECT_EQ(jcSelection(w).LstJs->count(), gTeacherCount);
    EXPECT_EQ(jcSelection(w).LstKc->count(), gCourseCount);
    EXPECT_EQ(jcSelection(w).LstKc->item(0)->text().left(3), QStringLiteral("000"));
    EXPECT_EQ(jcSelection(w).LstJc->count(), gPeriodsPerDay);
    EXPECT_EQ(jcSelection(w).LstXq->count(), gLastWeekday - gFirstWeekday + 1);
    EXPECT_EQ(jcSelection(w).LstKc1->count() + jcSelection(w).LstKc2->count(), gCourseCount - 1);
    EXPECT_EQ(jcSelection(w).LstJs->toolTip(), QStringLiteral("淡黄色框可多选"));

    // A second "检查课表..." while the window is open keeps the mode to go back to.
    check::checkingWindow().open();
    EXPECT_EQ(gSavedOperationMode, QStringLiteral("查班"));

    // Closing by the close box gives the scheduling window's mode back.
    w.close();
    finishDeletions();
    EXPECT_FALSE(check::checkingWindow().isLoaded());
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
}

// The checks whose set-up is kept as a screenshot.
constexpr CheckId kScreenshotChecks[] = { CheckId::WeeklyPeriodExcess, CheckId::LessonsInChosenPeriods,
    CheckId::BusyInMarkedPeriods, CheckId::CommonBusyRooms, CheckId::CourseAvoidances };

TEST_F(FrmJcTest, EveryCheckItemSetsUpTheWindow)
{
    FrmJc& w = openFromSchedulingWindow();
    for (int item = 0; item < check::checkCount(); ++item) {
        SCOPED_TRACE(item);
        clickLine(jcSelection(w).LstJcxm, item, {});
        ASSERT_EQ(w.checkItem(), item);
        const check::CheckItemSetup s = check::checkItemSetup(item);
        EXPECT_EQ(gOperationMode, s.modeWord);
        EXPECT_EQ(jcResults(w).Label7->text(), s.heading);
        EXPECT_EQ(shown(jcSelection(w).FraXzjshi, w), s.objects == check::CheckObjects::Rooms);
        EXPECT_EQ(shown(jcSelection(w).FraXzjsfs, w), s.objects != check::CheckObjects::Rooms);
        EXPECT_EQ(shown(jcSelection(w).FraJs, w), s.objects == check::CheckObjects::Teachers);
        EXPECT_EQ(shown(jcSelection(w).FraNjbj, w),
            s.objects == check::CheckObjects::Classes || s.objects == check::CheckObjects::WholeSchool);
        EXPECT_EQ(shown(jcSelection(w).LstNz, w), s.nShown);
        if (s.nShown) {
            EXPECT_EQ(jcSelection(w).LstNz->currentRow(), s.nChosen);
        }
        EXPECT_EQ(shown(jcSelection(w).FraXq, w), s.weekdaysShown);
        EXPECT_EQ(shown(jcSelection(w).FraJc, w), s.periodsShown);
        EXPECT_EQ(shown(jcSelection(w).FraYksjfw, w), s.lessonRangeShown);
        EXPECT_EQ(shown(jcSelection(w).ChkHhyhd, w), s.meetingsShown);
        EXPECT_EQ(jcSelection(w).ChkHhyhd->isChecked(), s.meetingsTicked);
        EXPECT_EQ(shown(jcSelection(w).ChkTkcbj, w), s.sameCourseShown);
        EXPECT_EQ(shown(jcSelection(w).Frame1, w), s.courseGroupsShown);
        EXPECT_EQ(shown(jcSelection(w).MSFG, w), s.pickerShown);
        EXPECT_EQ(shown(jcSelection(w).OptQbbf[0], w), s.markOptionsShown);
        const bool report = check::isCheck(item, CheckId::TeacherRequests);
        EXPECT_EQ(shown(jcResults(w).RichTextBox1, w), report);
        EXPECT_EQ(shown(jcResults(w).LstJcjg, w), !report);
        EXPECT_EQ(w.toolbarButton(3)->text(), report ? QStringLiteral("复制") : QStringLiteral("导出"));
        EXPECT_FALSE(w.toolbarButton(2)->isEnabled());
        if (std::any_of(std::begin(kScreenshotChecks), std::end(kScreenshotChecks),
                [item](CheckId id) { return check::isCheck(item, id); }))
            saveScreenshot(w, QStringLiteral("jc-check-%1.png").arg(item + 1));
    }
    // Checks 1 and 2 write their thresholds into the labels and the bars.
    clickLine(jcSelection(w).LstJcxm, checkItem(CheckId::WeeklyPeriodExcess), {});
    EXPECT_EQ(jcSelection(w).LblGdbz1->text(),
        QString::number(check::checkItemSetup(checkItem(CheckId::WeeklyPeriodExcess)).threshold1));
    EXPECT_EQ(jcSelection(w).HScroll2->value(),
        check::checkItemSetup(checkItem(CheckId::WeeklyPeriodExcess)).threshold2);
    EXPECT_EQ(jcSelection(w).HScroll1->maximum(), gDaysPerWeek);
    EXPECT_EQ(jcSelection(w).LblTianjie1->text(), QStringLiteral("天"));
    jcSelection(w).HScroll1->setValue(1);
    EXPECT_EQ(jcSelection(w).LblGdbz1->text(), QStringLiteral("1"));

    // A grade choice, then check 23 forces "全校" and all courses; check 20 keeps "全校" but frees the
    // others.
    clickLine(jcSelection(w).LstJcxm, checkItem(CheckId::CourseAvoidances), {});
    jcSelection(w).OptNj->setChecked(true);
    EXPECT_TRUE(jcSelection(w).LstNj->isEnabled());
    EXPECT_EQ(selectedCount(jcSelection(w).LstNj), 1);
    clickLine(jcSelection(w).LstJcxm, checkItem(CheckId::MakeUpCounts), {});
    EXPECT_TRUE(jcSelection(w).OptQx->isChecked());
    EXPECT_FALSE(jcSelection(w).OptNj->isEnabled());
    EXPECT_TRUE(jcSelection(w).ChkQbkc->isChecked());
    EXPECT_FALSE(jcSelection(w).ChkQbkc->isEnabled());
    EXPECT_EQ(selectedCount(jcSelection(w).LstNj), 0);
    EXPECT_TRUE(shown(jcSelection(w).FraNjbj, w)); // the class frame stays for the class check
    clickLine(jcSelection(w).LstJcxm, checkItem(CheckId::CourseAvoidances), {});
    EXPECT_TRUE(jcSelection(w).OptQx->isChecked());
    EXPECT_TRUE(jcSelection(w).OptNj->isEnabled());
    EXPECT_TRUE(jcSelection(w).OptBj->isEnabled());

    // Check 14: ticking "含会议和活动" clears "同课程同班级".
    clickLine(jcSelection(w).LstJcxm, checkItem(CheckId::HalfDayRun), {});
    jcSelection(w).ChkTkcbj->setChecked(true);
    jcSelection(w).ChkHhyhd->setChecked(true);
    EXPECT_FALSE(jcSelection(w).ChkTkcbj->isChecked());
}

TEST_F(FrmJcTest, WholeDayHalfDaysAndPeriodsOneByOne)
{
    FrmJc& w = openFromSchedulingWindow();
    clickLine(jcSelection(w).LstJcxm, checkItem(CheckId::LessonsInChosenPeriods),
        {}); // check 3 shows the day and period frames
    QString all;
    for (int p = 1; p <= gPeriodsPerDay; ++p)
        all += NumberZeroPadded(2, p);
    EXPECT_TRUE(jcSelection(w).ChkQt->isChecked());
    EXPECT_FALSE(jcSelection(w).LstJc->isEnabled());
    EXPECT_EQ(w.HBxjcjh(), all);

    // A half-day clears "全天"; "全天" clears the half-days.
    jcSelection(w).ChkWb[0]->click();
    EXPECT_FALSE(jcSelection(w).ChkQt->isChecked());
    EXPECT_FALSE(jcSelection(w).LstJc->isEnabled());
    QString morning;
    for (int p = 1; p <= gMorningPeriods; ++p)
        morning += NumberZeroPadded(2, p);
    EXPECT_EQ(w.HBxjcjh(), morning);
    jcSelection(w).ChkWb[1]->click();
    jcSelection(w).ChkQt->click();
    EXPECT_FALSE(jcSelection(w).ChkWb[0]->isChecked());
    EXPECT_FALSE(jcSelection(w).ChkWb[1]->isChecked());
    EXPECT_EQ(w.HBxjcjh(), all);

    // Nothing ticked: the periods are chosen in the list, one by one; the last one makes the whole day.
    jcSelection(w).ChkQt->click();
    EXPECT_TRUE(jcSelection(w).LstJc->isEnabled());
    EXPECT_EQ(w.HBxjcjh(), QString());
    clickLine(jcSelection(w).LstJc, 2, {});
    EXPECT_EQ(w.HBxjcjh(), QStringLiteral("03"));
    clickLine(jcSelection(w).LstJc, 0);
    EXPECT_EQ(w.HBxjcjh(), QStringLiteral("0103"));
    for (int i = 1; i < gPeriodsPerDay; ++i)
        if (i != 2)
            clickLine(jcSelection(w).LstJc, i);
    EXPECT_TRUE(jcSelection(w).ChkQt->isChecked());
    EXPECT_EQ(selectedCount(jcSelection(w).LstJc), 0);
    EXPECT_FALSE(jcSelection(w).LstJc->isEnabled());
    EXPECT_EQ(w.HBxjcjh(), all);

    // "全周" cleared: the weekday list opens on its first line.
    jcSelection(w).ChkQz->click();
    EXPECT_TRUE(jcSelection(w).LstXq->isEnabled());
    EXPECT_EQ(selectedCount(jcSelection(w).LstXq), 1);
    EXPECT_TRUE(jcSelection(w).LstXq->item(0)->isSelected());
    jcSelection(w).ChkQz->click();
    EXPECT_EQ(selectedCount(jcSelection(w).LstXq), 0);
    EXPECT_FALSE(jcSelection(w).LstXq->isEnabled());
}

TEST_F(FrmJcTest, QuickFindAndNameOrder)
{
    ASSERT_GE(gTeacherCount, 12);
    gTeacherNames(0, 4) = QStringLiteral("张　三");
    gTeacherNames(0, 5) = QStringLiteral("张三丰");
    gPromptOnQuickFindError = 1;
    FrmJc& w = openFromSchedulingWindow();
    const QStringList everyone = check::teacherLines();
    EXPECT_FALSE(jcSelection(w).TxtJskz->isEnabled());
    jcSelection(w).ChkQbjs->click();
    EXPECT_TRUE(jcSelection(w).LstJs->isEnabled());
    EXPECT_TRUE(jcSelection(w).TxtJskz->isEnabled());

    // A teacher's number lists him alone, selected.
    QTest::keyClicks(jcSelection(w).TxtJskz, QStringLiteral("12"));
    ASSERT_EQ(jcSelection(w).LstJs->count(), 1);
    EXPECT_EQ(jcSelection(w).LstJs->item(0)->text(), NumberZeroPadded(3, 12) + gTeacherNames(0, 12));
    EXPECT_TRUE(jcSelection(w).LstJs->item(0)->isSelected());
    EXPECT_EQ(w.HBxykjsjh(), QStringLiteral("012"));

    // "张" and a half-width blank searches "张　".
    // Typed character by character (an input method hands over the Chinese character whole).
    jcSelection(w).TxtJskz->clear();
    jcSelection(w).TxtJskz->setText(QStringLiteral("张"));
    jcSelection(w).TxtJskz->setText(QStringLiteral("张 "));
    EXPECT_TRUE(lines(jcSelection(w).LstJs).contains(QStringLiteral("004张　三")));
    EXPECT_FALSE(lines(jcSelection(w).LstJs).contains(QStringLiteral("005张三丰")));

    // A leading half-width letter is refused with the message, and the whole list comes back.
    jcSelection(w).TxtJskz->setText(QStringLiteral("a"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("不能输入半角英文字符！")));
    EXPECT_EQ(jcSelection(w).TxtJskz->text(), QString());
    EXPECT_EQ(lines(jcSelection(w).LstJs), everyone);
    // Refused silently when the prompt is switched off.
    gPromptOnQuickFindError = 0;
    const size_t prompts = dialogs->prompts.size();
    jcSelection(w).TxtJskz->setText(QStringLiteral("Zhang"));
    EXPECT_EQ(dialogs->prompts.size(), prompts);
    EXPECT_EQ(jcSelection(w).TxtJskz->text(), QString());
    // Nothing found: the box is emptied and the whole list restored.
    jcSelection(w).TxtJskz->setText(QStringLiteral("龘"));
    EXPECT_EQ(jcSelection(w).TxtJskz->text(), QString());
    EXPECT_EQ(lines(jcSelection(w).LstJs), everyone);

    // By name the names are filled to the name width; back by code, in code order with the filled names.
    jcSelection(w).OptXmjs->click();
    ASSERT_EQ(jcSelection(w).LstJs->count(), gTeacherCount);
    for (const QString& l : lines(jcSelection(w).LstJs))
        EXPECT_EQ(l.size(), 3 + gTeacherNameWidth) << l.toStdString();
    jcSelection(w).OptDmjs->click();
    for (int i = 0; i < jcSelection(w).LstJs->count(); ++i) {
        EXPECT_EQ(jcSelection(w).LstJs->item(i)->text().left(3), NumberZeroPadded(3, i + 1));
        EXPECT_EQ(jcSelection(w).LstJs->item(i)->text().size(), 3 + gTeacherNameWidth);
    }
    // The selected lines in list order.
    clickLine(jcSelection(w).LstJs, 2, {});
    clickLine(jcSelection(w).LstJs, 0);
    EXPECT_EQ(w.HBxykjsjh(), QStringLiteral("001003"));
}

TEST_F(FrmJcTest, PickerMarksAndCourseGroups)
{
    FrmJc& w = openFromSchedulingWindow();
    const bool daysDown = gTimetableOrientation == 1;
    EXPECT_EQ(jcSelection(w).MSFG->rows(), (daysDown ? gDaysPerWeek : gPeriodsPerDay) + 1);
    EXPECT_EQ(jcSelection(w).MSFG->cols(), (daysDown ? gPeriodsPerDay : gDaysPerWeek) + 1);
    struct Row {
        CheckId id;
        const char16_t* mark;
    };
    for (const Row r :
        { Row { CheckId::BusyInMarkedPeriods, u"●" }, Row { CheckId::FreeInMarkedPeriods, u"×" } }) {
        clickLine(jcSelection(w).LstJcxm, checkItem(r.id), {});
        ASSERT_TRUE(jcSelection(w).MSFG->isVisible());
        clickCell(jcSelection(w).MSFG, 2, 3);
        EXPECT_EQ(jcSelection(w).MSFG->textMatrix(2, 3), QString::fromUtf16(r.mark));
        clickCell(jcSelection(w).MSFG, 1, 1);
        clickCell(jcSelection(w).MSFG, 1, 1);
        EXPECT_EQ(jcSelection(w).MSFG->textMatrix(1, 1), QString());
    }
    // The marks are gone when another check is chosen; a click there marks nothing.
    clickLine(jcSelection(w).LstJcxm, checkItem(CheckId::CommonBusyTeachers), {});
    EXPECT_EQ(jcSelection(w).MSFG->textMatrix(2, 3), QString());
    jcSelection(w).MSFG->setRow(2);
    jcSelection(w).MSFG->setCol(3);
    w.MSFG_Click();
    EXPECT_EQ(jcSelection(w).MSFG->textMatrix(2, 3), QString());

    // Course groups: a line clicked in group 1 enables the move, which sends it to group 2 in code order.
    clickLine(jcSelection(w).LstJcxm, checkItem(CheckId::WeeklyPeriodExcess), {});
    ASSERT_GT(jcSelection(w).LstKc1->count(), 0);
    EXPECT_FALSE(jcSelection(w).CmdYou->isEnabled());
    const QString moved = jcSelection(w).LstKc1->item(0)->text();
    clickLine(jcSelection(w).LstKc1, 0, {});
    EXPECT_TRUE(jcSelection(w).CmdYou->isEnabled());
    jcSelection(w).CmdYou->click();
    EXPECT_FALSE(jcSelection(w).CmdYou->isEnabled());
    EXPECT_FALSE(lines(jcSelection(w).LstKc1).contains(moved));
    EXPECT_EQ(jcSelection(w).LstKc2->item(0)->text(), moved);
    // A double click moves a line back.
    clickLine(jcSelection(w).LstKc2, 0, {});
    const QRect r = jcSelection(w).LstKc2->visualItemRect(jcSelection(w).LstKc2->item(0));
    QTest::mouseDClick(jcSelection(w).LstKc2->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_TRUE(lines(jcSelection(w).LstKc1).contains(moved));
}

TEST_F(FrmJcTest, TeachersByClassesAndCourses)
{
    FrmJc& w = openFromSchedulingWindow();
    jcSelection(w).OptXzjsfs[1]->click();
    EXPECT_TRUE(jcSelection(w).OptXzjsfs[1]->isChecked());
    EXPECT_TRUE(shown(jcSelection(w).FraNjbj, w));
    EXPECT_TRUE(shown(jcSelection(w).FraKc, w));
    EXPECT_FALSE(shown(jcSelection(w).FraJs, w));
    EXPECT_FALSE(shown(jcSelection(w).ChkHwrkjs, w));
    EXPECT_TRUE(jcSelection(w).OptQx->isChecked());
    EXPECT_TRUE(jcSelection(w).ChkQbkc->isChecked());
    saveScreenshot(w, QStringLiteral("jc-teachers-by-class.png"));
    // The whole school with every course: the teacher list gives every teacher.
    EXPECT_EQ(w.HBxykjsjh().size(), 3 * gTeacherCount);

    // One course in the classes of one grade.
    jcSelection(w).ChkQbkc->click();
    EXPECT_TRUE(jcSelection(w).LstKc->isEnabled());
    EXPECT_EQ(selectedCount(jcSelection(w).LstKc), 1);
    EXPECT_TRUE(jcSelection(w).LstKc->item(1)->isSelected());
    jcSelection(w).OptNj->click();
    EXPECT_TRUE(jcSelection(w).LstNj->isEnabled());
    const QString grade = jcSelection(w).LstNj->item(0)->text().left(2);
    EXPECT_EQ(w.HBxnjjh(), grade);
    EXPECT_EQ(w.selectedGradeCount, 1);
    w.selectedClassCodes.clear();
    for (int k = 1; k <= gClassesPerGrade[grade.toInt()]; ++k)
        w.selectedClassCodes += grade + NumberZeroPadded(2, k);
    const QString teachers = w.HBxykjsjh();
    EXPECT_EQ(w.selectedCourseCodes, QStringLiteral("001"));
    EXPECT_EQ(teachers, check::classCourseTeacherCodes(QStringLiteral("001"), w.selectedClassCodes));
    EXPECT_FALSE(teachers.isEmpty());
    EXPECT_LT(teachers.size(), 3 * gTeacherCount);
    // With "全天" cleared the chosen periods come along.
    clickLine(jcSelection(w).LstJcxm, checkItem(CheckId::LessonsInChosenPeriods), {});
    jcSelection(w).ChkWb[0]->click();
    w.HBxykjsjh();
    QString morning;
    for (int p = 1; p <= gMorningPeriods; ++p)
        morning += NumberZeroPadded(2, p);
    EXPECT_EQ(w.selectedPeriodCodes, morning);

    // "全校" with every course again gives the choice back to the teacher list.
    jcSelection(w).ChkQbkc->click();
    jcSelection(w).OptQx->click();
    EXPECT_TRUE(jcSelection(w).OptXzjsfs[0]->isChecked());
    EXPECT_TRUE(shown(jcSelection(w).FraJs, w));
    EXPECT_FALSE(shown(jcSelection(w).FraNjbj, w));
    EXPECT_TRUE(jcSelection(w).ChkQbjs->isChecked());

    // Rooms: all of them, or the selected ones.
    clickLine(jcSelection(w).LstJcxm, checkItem(CheckId::CommonBusyRooms), {});
    EXPECT_TRUE(shown(jcSelection(w).FraXzjshi, w));
    EXPECT_EQ(jcSelection(w).LstJshi->count(), gRoomCount);
    jcSelection(w).ChkQbjshi->click();
    EXPECT_TRUE(jcSelection(w).LstJshi->isEnabled());
    jcSelection(w).ChkQbjshi->click();
    EXPECT_FALSE(jcSelection(w).LstJshi->isEnabled());
}

TEST_F(FrmJcTest, HalfDaysTheSchoolDayLacksCannotBeChosen)
{
    struct Row {
        const char* what;
        int morning, afternoon, evening, afternoonAsMorning, eveningAsMorning;
        // Enabled: ChkWb(0..2), OptQt, OptWb(0..3).
        std::array<bool, 8> enabled;
        bool allDaySelected; // OptQt stays selected, else OptWb(0)
    };
    const Row rows[] = {
        { "whole day", 4, 3, 1, 0, 0, { true, true, true, true, true, true, true, true }, true },
        { "no evening", 4, 4, 0, 0, 0, { true, true, false, false, true, true, true, false }, false },
        { "afternoon as morning", 4, 0, 1, 1, 0, { false, true, true, false, false, false, true, true },
            true },
        { "evening only", 3, 0, 0, 0, 1, { false, false, true, false, false, false, false, true }, true },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        gMorningPeriods = r.morning;
        gAfternoonPeriods = r.afternoon;
        gEveningPeriods = r.evening;
        gAfternoonAsMorning = r.afternoonAsMorning;
        gEveningAsMorning = r.eveningAsMorning;
        FrmJc& w = openFromSchedulingWindow();
        const QWidget* boxes[] = { jcSelection(w).ChkWb[0], jcSelection(w).ChkWb[1], jcSelection(w).ChkWb[2],
            jcSelection(w).OptQt, jcSelection(w).OptWb[0], jcSelection(w).OptWb[1], jcSelection(w).OptWb[2],
            jcSelection(w).OptWb[3] };
        for (size_t i = 0; i < 8; ++i)
            EXPECT_EQ(boxes[i]->isEnabled(), r.enabled[i]) << i;
        EXPECT_EQ(jcSelection(w).OptQt->isChecked(), r.allDaySelected);
        EXPECT_EQ(jcSelection(w).OptWb[0]->isChecked(), !r.allDaySelected);
        unloadAllWindows();
    }
}

TEST_F(FrmJcTest, AllBoxesActOnlyOnTheUsersChanges)
{
    FrmJc& w = openFromSchedulingWindow();
    // While code fills the controls the "全部" boxes leave the lists as they are.
    gUserEventsEnabled = false;
    jcSelection(w).ChkQbjs->click();
    EXPECT_FALSE(jcSelection(w).LstJs->isEnabled());
    EXPECT_FALSE(jcSelection(w).TxtJskz->isEnabled());
    gUserEventsEnabled = true;
    jcSelection(w).ChkQbjs->click();
    jcSelection(w).ChkQbjs->click();
    EXPECT_TRUE(jcSelection(w).LstJs->isEnabled());
    EXPECT_TRUE(jcSelection(w).TxtJskz->isEnabled());
    clickLine(jcSelection(w).LstJs, 1, {});
    jcSelection(w).ChkQbjs->click();
    EXPECT_EQ(selectedCount(jcSelection(w).LstJs), 0);
    EXPECT_FALSE(jcSelection(w).LstJs->isEnabled());
}
