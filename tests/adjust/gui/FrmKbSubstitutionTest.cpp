// The substitution state of the scheduling window on the demonstration school, driven through its menu
// entry, the calendar and its buttons: entering for one absent teacher, confirming picked lessons into the
// substitution records and layer 2, printing's question, and the exit button of the special states. The
// picking clicks on the grids fill the pending lessons; here the tests fill them directly.
#include "FrmKbFixture.h"

#include "adjust/KbSubstitution.h"
#include "adjust/gui/FrmKb.h"
#include "adjust/gui/FrmRl.h"
#include "changes/RecordFiles.h"
#include "core/CellCoding.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/CellFields.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

using namespace Module1;
using adjust::PendingSubstitution;

namespace {

class FrmKbSubstitutionTest : public FrmKbTest {
protected:
    // The scheduling window on a copy of the demonstration school in the advanced interface.
    FrmKb* open()
    {
        adjusttest::copyDemoSchool(tempDir.path(), true);
        gTempChangeRecordsPath = tempDir.path() + QStringLiteral("/demo_Dk.txt");
        gSubstitutionRecordsPath = tempDir.path() + QStringLiteral("/demo_Daik.txt");
        gInterfaceLevel = 1;
        if (!EnterSchedulingWindow())
            return nullptr;
        FrmKb* w = platform::Forms::find<FrmKb>();
        if (w)
            clickFirstClass(*w);
        return w;
    }
    // The teachers chosen in the teacher box as a click chooses them.
    static void chooseTeachers(FrmKb& w, const QList<int>& codes)
    {
        QListWidget* box = w.teacherBox().lstJs();
        box->clearSelection();
        for (int i = 0; i < box->count(); ++i)
            if (codes.contains(platform::ValInt(box->item(i)->text().left(3)))) {
                if (!box->item(i)->isSelected() && box->selectedItems().isEmpty())
                    box->setCurrentItem(box->item(i));
                box->item(i)->setSelected(true);
            }
        w.teacherBox().LstJs_MouseDown(Qt::LeftButton);
    }
    // The absent teacher chosen and "代课" pressed on the toolbar (or chosen in the menu, F11).
    FrmRl* enter(FrmKb& w, int absent, bool byMenu = false)
    {
        chooseTeachers(w, { absent });
        QAction* entry = w.commands().menuEntry(QStringLiteral("MnuDaike"));
        EXPECT_TRUE(entry->isEnabled());
        if (byMenu)
            entry->trigger();
        else
            w.commands().Toolbar1_ButtonClick(QStringLiteral("代课"));
        return platform::Forms::find<FrmRl>();
    }
    // Class lessons of the teacher on the long-term layer, and a teacher free at the lesson's time.
    static std::vector<PendingSubstitution> lessonsOf(int t)
    {
        std::vector<PendingSubstitution> out;
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p) {
                const TeacherCell cell = ParseTeacherCell(gTeacherTimetable(1, d, p, t));
                if (cell.form != TeacherCell::Form::Lesson)
                    continue;
                PendingSubstitution e;
                e.absentTeacher = t;
                e.grade = cell.grade;
                e.cls = cell.classNo;
                e.weekday = d;
                e.period = p;
                e.absentCourse = e.course = cell.course;
                out.push_back(e);
            }
        return out;
    }
    static int freeTeacher(int d, int p, const QList<int>& notTeachers)
    {
        for (int t = 1; t <= gTeacherCount; ++t)
            if (!notTeachers.contains(t) && gTeacherTimetable(2, d, p, t).isEmpty())
                return t;
        return 0;
    }
    // Two lessons of the absent teacher, each for another substitute.
    static std::vector<PendingSubstitution> twoPicks(int absent)
    {
        std::vector<PendingSubstitution> picks = lessonsOf(absent);
        picks.resize(2);
        picks[0].substitute = freeTeacher(picks[0].weekday, picks[0].period, { absent });
        picks[1].substitute = freeTeacher(picks[1].weekday, picks[1].period, { absent, picks[0].substitute });
        return picks;
    }
    // The picks of a substitute still waiting for "代课确定" (the first absent teacher's table).
    static QString pendingOf(const schedule::SchedulingSession& s, int substitute)
    {
        return s.mPendingSubstitutions.inBounds({ 1, substitute }) ? s.mPendingSubstitutions(1, substitute)
                                                                   : QString();
    }
    static void pick(FrmKb& w, const std::vector<PendingSubstitution>& picks)
    {
        for (const PendingSubstitution& e : picks)
            adjust::AddPendingSubstitution(w.session(), e);
        w.substitution().showConfirmButton();
    }
    static size_t recordCount()
    {
        return changes::ReadRecordFile(gSubstitutionRecordsPath, changes::RecordFileKind::Substitutions)
            .records.size();
    }
    static QString caption(const QPushButton* b) { return b->text().remove(u'\n'); }
    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // The absent teacher of the tests: the first teacher with lessons.
    static int someTeacher()
    {
        for (int t = 1; t <= gTeacherCount; ++t)
            if (lessonsOf(t).size() >= 2)
                return t;
        return 0;
    }
};

TEST_F(FrmKbSubstitutionTest, EnteringNeedsExactlyOneTeacherAndSetsTheStateUp)
{
    int mainWindowMinimised = 0;
    windows::mainMenuWindows().minimiseMainWindow = [&mainWindowMinimised] { ++mainWindowMinimised; };
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->commands().Toolbar1ButtonVisible(18));
    EXPECT_EQ(
        w->commands().menuEntry(QStringLiteral("MnuDaike"))->shortcut(), QKeySequence(QStringLiteral("F11")));
    // Without a teacher, and with two, the state is refused.
    w->teacherBox().lstJs()->clearSelection();
    w->substitution().MnuDaike_Click();
    chooseTeachers(*w, { 1, 2 });
    w->substitution().MnuDaike_Click();
    ASSERT_EQ(dialogs->prompts.size(), 2u);
    EXPECT_EQ(dialogs->prompts[0].text, QStringLiteral("请在教师框选择1人作为请假教师！"));
    EXPECT_EQ(dialogs->prompts[1].text, QStringLiteral("在教师框选择为请假教师的人数不能多于1！"));
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_EQ(platform::Forms::find<FrmRl>(), nullptr);
    EXPECT_EQ(mainWindowMinimised, 0);

    const int absent = someTeacher();
    FrmRl* rl = enter(*w, absent);
    EXPECT_EQ(gOperationMode, QStringLiteral("代课"));
    // The main window is put out of the way once, when the state is entered.
    EXPECT_EQ(mainWindowMinimised, 1);
    EXPECT_EQ(w->commands().lblZt()->text(), QStringLiteral("代课"));
    EXPECT_EQ(w->commands().lblZt1()->text(), QStringLiteral("安排代课"));
    EXPECT_EQ(gAbsentTeacherCount, 1);
    EXPECT_EQ(w->session().mAbsentTeacher, absent);
    // The other commands are off: scheduling, the edit menu, undo; "代课" stays.
    for (int i : { 9, 10, 16, 17, 21, 26, 27 })
        EXPECT_FALSE(w->commands().Toolbar1Button(i)->isEnabled()) << i;
    EXPECT_TRUE(w->commands().Toolbar1Button(18)->isEnabled());
    for (const char* menu : { "MnuPk", "MnuBj" })
        EXPECT_FALSE(w->commands().menu(QString::fromLatin1(menu))->menuAction()->isEnabled()) << menu;
    // Grid 1: the absent teacher, "假", the light blue title, waiting for the calendar; the rest blank.
    EXPECT_TRUE(w->grids().title(1)->text().startsWith(platform::Code(absent, 3)));
    EXPECT_EQ(w->grids().grid(1)->textMatrix(0, 0), QStringLiteral("假"));
    EXPECT_TRUE(w->grids().title(1)->styleSheet().contains(QStringLiteral("#c0c0ff")));
    EXPECT_EQ(w->grids().title(1)->toolTip(), QStringLiteral("在此单击显示详细的教师课表"));
    EXPECT_FALSE(w->grids().grid(1)->isEnabled());
    EXPECT_FALSE(w->grids().grid(1)->isHidden());
    EXPECT_TRUE(w->grids().grid(2)->isHidden());
    EXPECT_EQ(w->grids().title(2)->text(), QString());
    EXPECT_FALSE(w->grids().grid(0)->isEnabled());
    EXPECT_TRUE(w->boxes().fraQx()->isHidden());
    EXPECT_FALSE(w->boxes().cmdTC()->isHidden());
    EXPECT_EQ(caption(w->boxes().cmdTC()), QStringLiteral("退出代课"));
    EXPECT_TRUE(w->boxes().txtTs()->toPlainText().startsWith(QStringLiteral("　　在“日历”模块选择日期范围")));
    // The calendar with its substitution controls; its confirmation makes grid 1 usable.
    ASSERT_NE(rl, nullptr);
    EXPECT_TRUE(rl->isVisible());
    for (QWidget* c : { static_cast<QWidget*>(rl->CmbQjyy), static_cast<QWidget*>(rl->FrmYxdk) })
        EXPECT_FALSE(c->isHidden());
    // The calendar beside the window (run under a display server to look at it).
    QCoreApplication::processEvents();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        screen->grabWindow(0).save(
            QCoreApplication::applicationDirPath() + QStringLiteral("/FrmKb_substitution_entered.png"));
    rl->CmdQd->click();
    EXPECT_TRUE(w->grids().grid(1)->isEnabled());
    EXPECT_EQ(dialogs->prompts.size(), 2u) << dialogs->texts().join(u'\n').toStdString();
}

// The Done-when path: two picks for two substitutes confirmed; the records, layer 2 and the notices; the
// print question; leaving to "查班"; the same substitutions after the window is entered again.
TEST_F(FrmKbSubstitutionTest, ConfirmedPicksBecomeRecordsAndStayAfterLeavingAndEnteringAgain)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    const int absent = someTeacher();
    FrmRl* rl = enter(*w, absent);
    ASSERT_NE(rl, nullptr);
    rl->CmbQjyy->setCurrentIndex(2); // "事"
    rl->CmdQd->click();
    const std::vector<PendingSubstitution> picks = twoPicks(absent);
    ASSERT_GT(picks[1].substitute, 0);
    pick(*w, picks);
    EXPECT_FALSE(w->boxes().cmdDkqd()->isHidden());
    EXPECT_TRUE(w->boxes().cmdDkdy()->isHidden());
    EXPECT_FALSE(w->boxes().cmdTC()->isHidden());

    w->boxes().cmdDkqd()->click();
    flush();
    EXPECT_EQ(recordCount(), 2u);
    for (const PendingSubstitution& e : picks) {
        EXPECT_EQ(gTeacherTimetable(2, e.weekday, e.period, absent), QString());
        EXPECT_EQ(gTeacherTimetable(2, e.weekday, e.period, e.substitute).left(7),
            platform::Code(e.course, 3) + platform::Code(e.grade, 2) + platform::Code(e.cls, 2));
        EXPECT_EQ(schedule::cells::classTeacher(gClassTimetable(2, e.weekday, e.period, e.grade, e.cls)),
            e.substitute);
        EXPECT_TRUE(gSubstitutionNoticeTexts(1, 2, e.substitute).contains(QStringLiteral("因事")));
    }
    EXPECT_EQ(gTeacherTimetable(1, picks[0].weekday, picks[0].period, absent).isEmpty(), false);
    EXPECT_TRUE(w->boxes().cmdDkqd()->isHidden());
    EXPECT_FALSE(w->boxes().cmdDkdy()->isHidden());
    EXPECT_EQ(w->session().mSubstitutionsConfirmed, 1);
    EXPECT_FALSE(platform::Forms::isLoaded<FrmRl>());
    EXPECT_TRUE(w->grids().grid(1)->isEnabled());
    EXPECT_TRUE(
        w->boxes().txtTs()->toPlainText().startsWith(QStringLiteral("　　请在以下三种操作中选择一种")));
    saveScreenshot(*w, QStringLiteral("FrmKb_substitution.png"));

    // Printing asks first; the notices are kept for the print window.
    dialogs->answerNo();
    w->boxes().cmdDkdy()->click();
    ASSERT_FALSE(dialogs->prompts.empty());
    EXPECT_TRUE(dialogs->prompts.back().text.endsWith(QStringLiteral("　　现在打印吗？")));
    EXPECT_EQ(gPrintRequest, 17);

    // Leaving after a confirmation asks nothing: "查班", the normal layout, the notices gone, the records
    // kept.
    const size_t asked = dialogs->prompts.size();
    w->boxes().cmdTC()->click();
    flush();
    EXPECT_EQ(dialogs->prompts.size(), asked) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_EQ(w->commands().lblZt1()->text(), QStringLiteral("查看班级课表"));
    EXPECT_TRUE(w->boxes().cmdTC()->isHidden());
    EXPECT_TRUE(w->boxes().cmdDkdy()->isHidden());
    EXPECT_FALSE(w->boxes().fraQx()->isHidden());
    EXPECT_TRUE(w->grids().grid(0)->isEnabled());
    EXPECT_FALSE(w->grids().title(1)->styleSheet().contains(QStringLiteral("#c0c0ff")));
    EXPECT_EQ(gAbsentTeacherCount, 0);
    EXPECT_EQ(gSubstitutionNoticeTexts(1, 3, picks[0].substitute), QString());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->classBox().lstBj()->selectedItems().isEmpty());
    EXPECT_TRUE(w->grids().title(0)->text().startsWith(QStringLiteral("初一")));
    EXPECT_EQ(recordCount(), 2u);
    EXPECT_TRUE(QFile::exists(gTimetablePath));

    // The window entered again: the range confirmed shows both substitutions again.
    platform::Forms::unload<FrmKb>();
    flush();
    adjust::kbSession() = {};
    ASSERT_TRUE(EnterSchedulingWindow());
    w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    clickFirstClass(*w);
    rl = enter(*w, absent);
    ASSERT_NE(rl, nullptr);
    rl->CmdQd->click();
    for (const PendingSubstitution& e : picks)
        EXPECT_EQ(gTeacherTimetable(2, e.weekday, e.period, e.substitute).left(7),
            platform::Code(e.course, 3) + platform::Code(e.grade, 2) + platform::Code(e.cls, 2));
    EXPECT_EQ(recordCount(), 2u);
}

TEST_F(FrmKbSubstitutionTest, LeavingWithUnconfirmedPicksAsksAndAfterAConfirmationDropsThem)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    const int absent = someTeacher();
    enter(*w, absent)->CmdQd->click();
    const std::vector<PendingSubstitution> picks = twoPicks(absent);
    pick(*w, picks);

    // Yes stays in the state with the picks.
    dialogs->answerYes();
    w->boxes().cmdTC()->click();
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(
        dialogs->prompts[0].text.startsWith(QStringLiteral("　　未按“代课确定”按钮，代课数据不能保存！")));
    EXPECT_EQ(gOperationMode, QStringLiteral("代课"));
    for (const PendingSubstitution& e : picks)
        EXPECT_EQ(pendingOf(w->session(), e.substitute), adjust::PendingSubstitutionText(e));
    EXPECT_FALSE(w->boxes().cmdDkqd()->isHidden());

    // No leaves and drops them: nothing recorded.
    dialogs->answerNo();
    w->boxes().cmdTC()->click();
    flush();
    EXPECT_EQ(dialogs->prompts.size(), 2u);
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    for (const PendingSubstitution& e : picks)
        EXPECT_EQ(pendingOf(w->session(), e.substitute), QString());
    EXPECT_EQ(recordCount(), 0u);

    // A confirmation, then a new pick: leaving asks nothing and drops the pick.
    enter(*w, absent, true)->CmdQd->click();
    pick(*w, { picks[0] });
    w->boxes().cmdDkqd()->click();
    pick(*w, { picks[1] });
    w->boxes().cmdTC()->click();
    flush();
    EXPECT_EQ(dialogs->prompts.size(), 2u) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_EQ(recordCount(), 1u);
}

TEST_F(FrmKbSubstitutionTest, EveryGuidedPlacingStateEndsInTheClassView)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    for (const char* mode : { "人班", "人师", "人室" }) {
        SCOPED_TRACE(mode);
        gOperationMode = QString::fromUtf8(mode);
        w->session().mChangedWhileOpen = 0;
        w->session().mManualPlacingTeachers = { 3, 4 };
        w->boxes().cmdTC()->setText(QStringLiteral("退出人排"));
        w->boxes().cmdTC()->show();
        // The boxes the guided state locked: the teacher box and quick find in "人师", the room box in
        // "人室".
        const bool byTeacher = gOperationMode == u"人师", byRoom = gOperationMode == u"人室";
        w->teacherBox().lstJs()->setEnabled(!byTeacher);
        w->teacherBox().txtJskz()->setEnabled(!byTeacher);
        w->teacherBox().lstJshi()->setEnabled(!byRoom);
        w->CmdTC_Click();
        EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
        EXPECT_EQ(w->commands().lblZt()->text(), QStringLiteral("查班"));
        EXPECT_TRUE(w->boxes().cmdTC()->isHidden());
        EXPECT_FALSE(w->boxes().fraQx()->isHidden());
        EXPECT_EQ(w->session().mChangedWhileOpen, 1);
        EXPECT_EQ(w->session().mManualPlacingTeachers[0], 0);
        EXPECT_TRUE(w->teacherBox().lstJs()->isEnabled());
        EXPECT_TRUE(w->teacherBox().txtJskz()->isEnabled());
        EXPECT_TRUE(w->teacherBox().lstJshi()->isEnabled());
        EXPECT_FALSE(w->courseBox().lstKc()->isHidden());
        EXPECT_TRUE(w->courseBox().lstRbkc()->isHidden());
        EXPECT_EQ(w->classBox().fraBj()->title(), QStringLiteral("班级"));
    }
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join(u'\n').toStdString();
}

} // namespace
