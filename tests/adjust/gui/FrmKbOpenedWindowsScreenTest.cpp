// The windows the scheduling window opens, on a screen of 1000 x 700 with the display options of a first
// start: the checking window (its toolbar, its check list, parameters, choice of teachers or classes and
// its result area side by side inside the window, with no scrolling that could take the toolbar away, for
// every check; the summary of a run whole in its box), the floating timetable and the calendar, each
// inside the screen with its commands in view. The screenshots are kept beside the test program.
#include "FrmKbFixture.h"

#include "adjust/KbCells.h"
#include "adjust/gui/FrmRl.h"
#include "check/CheckDef.h"
#include "check/CheckingWindowLink.h"
#include "check/FloatingWindowLink.h"
#include "check/gui/FrmJc.h"
#include "check/gui/FrmJdkb.h"
#include "check/gui/JcPartAccess.h"
#include "setup/gui/FrmBjsz.h"
#include "setup/gui/FrmQxsz.h"
#include "support/CheckItems.h"
#include "support/WindowGeometry.h"
#include "windows/OptionsString.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/ScreenFit.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>

using namespace Module1;
using check::CheckId;
using jctest::jcResults;
using jctest::jcSelection;
using testkit::checkItem;

namespace {

// Drives the windows opened from the scheduling window through their real handlers and then
// measures them. Each test calls open() first and stops if it returns null. The helpers below
// compare geometry only, so a hidden control can pass them, and the tests ask for visibility
// separately where it matters.
class FrmKbOpenedWindowsScreenTest : public FrmKbTest {
protected:
    void SetUp() override
    {
        // The fixture is prepared first, then the two windows are registered, so that a command of
        // the scheduling window can find them when it asks for one.
        FrmKbTest::SetUp();
        check::registerCheckingWindow();
        check::registerFloatingWindow();
    }
    void TearDown() override
    {
        FrmKbTest::TearDown();
        // The links are reached through functions that return shared objects, which outlive the
        // test. Emptying them keeps a later test from calling into windows registered by this one.
        check::checkingWindow() = {};
        check::floatingWindow() = {};
        check::floatingWindowHost() = {};
    }
    FrmKb* open()
    {
        // The screen is given in units of 15 to the pixel: 1000 x 700 becomes 15000 x 10500.
        // Screen, options and school files are all set before the window is entered, because it is
        // built from them.
        adjusttest::setScreen(1000 * 15, 700 * 15);
        windows::DecodeOptionsString(windows::kDefaultOptionsString);
        adjusttest::copyDemoSchool(tempDir.path());
        gUsagePasswordState = 2;
        gInterfaceLevel = 1;
        // Null is returned both when entering is refused and when no window is found afterwards,
        // so a caller has to check the pointer before using it.
        if (!EnterSchedulingWindow())
            return nullptr;
        FrmKb* w = platform::Forms::find<FrmKb>();
        if (w) {
            w->show();
            // Showing only queues part of the layout work. The events are run here so that the
            // click on the first class meets controls that already have their places.
            QCoreApplication::processEvents();
            clickFirstClass(*w);
        }
        return w;
    }
    // The part of a control the window shows: its rectangle cut by every parent's, in the window.
    static QRect shownPart(const QWidget& window, const QWidget* c)
    {
        // Everything is measured in the window's coordinates, so rectangles of parents at
        // different depths can be cut with each other. The control must be a descendant of the
        // window, as mapTo requires.
        QRect at(c->mapTo(&window, QPoint(0, 0)), c->size());
        for (const QWidget* p = c->parentWidget(); p && p != &window; p = p->parentWidget())
            at &= QRect(p->mapTo(&window, QPoint(0, 0)), p->size());
        return at & window.rect();
    }
    static void expectWhole(const QWidget& window, const QWidget* c, const char* what)
    {
        // Cutting can only shrink a rectangle, so an equal size means nothing was lost. A button
        // 60 wide at x = 960 in a window 1000 wide keeps 40, and 40 against 60 fails.
        EXPECT_EQ(shownPart(window, c).size(), c->size())
            << what << " at " << c->mapTo(&window, QPoint(0, 0)).x() << "+" << c->width() << " in "
            << window.width();
    }
    static void expectOnScreen(const QWidget& window)
    {
        EXPECT_EQ(testkit::offScreen(window).toStdString(), "");
        // The frame geometry counts the title bar and borders too. A window whose inner area alone
        // is 700 high would therefore be too tall.
        EXPECT_LE(window.frameGeometry().width(), 1000);
        EXPECT_LE(window.frameGeometry().height(), 700);
    }
};

TEST_F(FrmKbOpenedWindowsScreenTest, TheCheckingWindowShowsItsColumnsAndToolbarWholeForEveryCheck)
{
    FrmKb* kb = open();
    ASSERT_NE(kb, nullptr);
    QAction* entry = kb->commands().menuEntry(QStringLiteral("MnuJc"));
    ASSERT_TRUE(entry && entry->isEnabled());
    entry->trigger();
    FrmJc* w = platform::Forms::find<FrmJc>();
    ASSERT_NE(w, nullptr);
    QCoreApplication::processEvents();
    for (int item = 0; item < jcSelection(*w).LstJcxm->count(); ++item) {
        // The trace counts from 1 while rows count from 0, so a failure in row 24 is reported as
        // 25, the numbering the screenshot names use as well.
        SCOPED_TRACE(item + 1);
        jcSelection(*w).LstJcxm->setCurrentRow(item);
        // Setting the current row in code is not a mouse click, so the handler is called directly
        // to make the window rearrange itself for this check.
        w->LstJcxm_Click();
        QCoreApplication::processEvents();
        expectOnScreen(*w);
        // Nothing scrolls the toolbar away: the controls stand in the window itself.
        EXPECT_EQ(windows::scrollingBody(*w), nullptr);
        for (int b = 1; b <= 5; ++b) {
            QAction* action = w->toolbarButton(b);
            ASSERT_NE(action, nullptr);
            // An action has no place of its own; the widget the toolbar made for it is what can be
            // measured. A toolbar too narrow for its actions hides the widgets that do not fit,
            // which the visibility test below catches.
            const QWidget* button = jcResults(*w).Toolbar1->widgetForAction(action);
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->isVisible()) << action->text().toStdString();
            expectWhole(*w, button, "toolbar button");
        }
        expectWhole(*w, jcSelection(*w).LstJcxm, "check list");
        // Which choice frames appear depends on the check, so only those shown are measured. The
        // casts give the list one element type.
        for (QWidget* frame : { static_cast<QWidget*>(jcSelection(*w).FraXzjsfs),
                 static_cast<QWidget*>(jcSelection(*w).FraXzjshi) })
            if (frame->isVisible())
                expectWhole(*w, frame, "choice of teachers, classes or rooms");
        expectWhole(*w, jcResults(*w).LblTs, "summary");
        if (jcResults(*w).LstJcjg->isVisible())
            expectWhole(*w, jcResults(*w).LstJcjg, "findings");
        EXPECT_EQ(testkit::overlappingControls(*w).join(u'\n').toStdString(), "");
        // Only the first check and the teachers' requests are photographed inside the loop,
        // although every check is measured.
        if (item == 0 || item == checkItem(CheckId::TeacherRequests))
            saveScreenshot(*w, QStringLiteral("FrmJc_check%1_1000x700.png").arg(item + 1));
    }
    saveScreenshot(*w, QStringLiteral("FrmJc_1000x700.png"));

    // A run's summary stands whole in its box.
    jcSelection(*w).LstJcxm->setCurrentRow(checkItem(CheckId::TimetableConsistency));
    w->LstJcxm_Click();
    w->toolbarButton(1)->trigger();
    QCoreApplication::processEvents();
    const QLabel* summary = jcResults(*w).LblTs;
    ASSERT_FALSE(summary->text().isEmpty());
    // The height the text needs when wrapped at the label's present width must not exceed the
    // height it has. Text needing 60 in a box 48 high would lose its last line, though the label
    // itself stood whole in the window.
    EXPECT_LE(summary->heightForWidth(summary->width()), summary->height()) << summary->text().toStdString();
    expectWhole(*w, summary, "summary of check 25");
    saveScreenshot(*w, QStringLiteral("FrmJc_check25_1000x700.png"));
}

TEST_F(FrmKbOpenedWindowsScreenTest, TheFloatingTimetableAndTheCalendarStandOnTheScreen)
{
    FrmKb* kb = open();
    ASSERT_NE(kb, nullptr);
    kb->lbl_Click(1);
    QCoreApplication::processEvents();
    FrmJdkb* floating = platform::Forms::find<FrmJdkb>();
    ASSERT_NE(floating, nullptr);
    ASSERT_TRUE(floating->isVisible());
    expectOnScreen(*floating);
    for (const QToolBar* bar : floating->findChildren<QToolBar*>())
        for (QAction* a : bar->actions())
            if (const QWidget* button = bar->widgetForAction(a); button && a->isVisible())
                expectWhole(*floating, button, "floating toolbar button");
    saveScreenshot(*floating, QStringLiteral("FrmJdkb_1000x700.png"));
    // The floating window is closed and its events run before the calendar is opened, so the
    // calendar is measured without it.
    floating->close();
    QCoreApplication::processEvents();

    gOperationMode = QStringLiteral("查班");
    // No handler is called here: the change of the current row is what brings up the calendar, so
    // this row must not be the current one already.
    kb->layers().lstCqls()->setCurrentRow(1);
    QCoreApplication::processEvents();
    FrmRl* calendar = platform::Forms::find<FrmRl>();
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(calendar->isVisible());
    expectOnScreen(*calendar);
    expectWhole(*calendar, calendar->CmdQd, "确定");
    expectWhole(*calendar, calendar->CmdGb, "关闭");
    saveScreenshot(*calendar, QStringLiteral("FrmRl_1000x700.png"));
}

// Every command a window shows stands whole in it: its toolbar buttons and push buttons.
void expectCommandsInView(const QWidget& window, const char* name)
{
    SCOPED_TRACE(name);
    // This cuts a control in the same way as shownPart, which is a protected member of the test
    // class and out of reach of a free function.
    const auto whole = [&window](const QWidget* c) {
        QRect at(c->mapTo(&window, QPoint(0, 0)), c->size());
        for (const QWidget* p = c->parentWidget(); p && p != &window; p = p->parentWidget())
            at &= QRect(p->mapTo(&window, QPoint(0, 0)), p->size());
        return (at & window.rect()).size() == c->size();
    };
    for (const QToolBar* bar : window.findChildren<QToolBar*>()) {
        if (!bar->isVisible())
            continue;
        for (QAction* a : bar->actions())
            if (const QWidget* button = bar->widgetForAction(a); button && button->isVisible()) {
                EXPECT_TRUE(whole(button)) << a->text().toStdString();
            }
    }
    // Toolbar buttons made for actions are tool buttons, not push buttons, so this search does not
    // measure them a second time.
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        if (button->isVisible()) {
            EXPECT_TRUE(whole(button)) << button->text().toStdString();
        }
}

TEST_F(FrmKbOpenedWindowsScreenTest, TheAnswersStayOnTheScreenWhenAskedForAgain)
{
    FrmKb* kb = open();
    ASSERT_NE(kb, nullptr);
    QAction* entry = kb->commands().menuEntry(QStringLiteral("MnuCjwtjd"));
    ASSERT_NE(entry, nullptr);
    // In the class view, and in "人室" for the music room, whose classes' weeks fill the window.
    for (const bool byRoom : { false, true }) {
        SCOPED_TRACE(byRoom ? "人室" : "查班");
        if (byRoom) {
            QListWidget* rooms = kb->teacherBox().lstJshi();
            rooms->clearSelection();
            rooms->setCurrentRow(1);
            rooms->item(1)->setSelected(true);
            kb->teacherBox().LstJshi_MouseDown(Qt::LeftButton);
            kb->commands().Toolbar1_ButtonClick(QStringLiteral("人室"));
            ASSERT_EQ(gOperationMode, u"人室");
            QCoreApplication::processEvents();
        }
        // The same entry is pressed three times without closing the answers, so a window that
        // shifts or grows on being asked for again is caught on a later press.
        for (int press = 1; press <= 3; ++press) {
            SCOPED_TRACE(press);
            entry->trigger();
            QCoreApplication::processEvents();
            FrmXd* answers = platform::Forms::find<FrmXd>();
            ASSERT_NE(answers, nullptr);
            ASSERT_TRUE(answers->isVisible());
            expectOnScreen(*answers);
            expectCommandsInView(*answers, "常见问题解答");
        }
    }
    saveScreenshot(*platform::Forms::find<FrmXd>(), QStringLiteral("FrmXd_answers_1000x700.png"));
}

// The class data (上步) and the conditions behind it, as they open over the scheduling window: inside the
// screen, their commands in view.
TEST_F(FrmKbOpenedWindowsScreenTest, TheDataWindowsStandOnTheScreenWithTheirCommands)
{
    FrmKb* kb = open();
    ASSERT_NE(kb, nullptr);
    FrmBjsz& classData = platform::Forms::show<FrmBjsz>();
    QCoreApplication::processEvents();
    expectOnScreen(classData);
    expectCommandsInView(classData, "FrmBjsz");
    saveScreenshot(classData, QStringLiteral("FrmBjsz_from_FrmKb_1000x700.png"));
    // The first window is unloaded before the second is opened, so each is placed over the
    // scheduling window alone. The reference classData must not be used after this.
    platform::Forms::unload<FrmBjsz>();
    QCoreApplication::processEvents();

    FrmQxsz& conditions = platform::Forms::show<FrmQxsz>();
    QCoreApplication::processEvents();
    expectOnScreen(conditions);
    expectCommandsInView(conditions, "FrmQxsz");
    saveScreenshot(conditions, QStringLiteral("FrmQxsz_from_FrmKb_1000x700.png"));
}

// In "代课" the calendar stays open for its choice of the course given while the candidates' weeks are shown:
// it stands clear of them, of the absent teacher's week and of the band with its hint and buttons.
TEST_F(FrmKbOpenedWindowsScreenTest, TheCalendarOfASubstitutionStandsClearOfTheTeachersWeeks)
{
    FrmKb* kb = open();
    ASSERT_NE(kb, nullptr);
    // A teacher with lessons, chosen as the absent one.
    int absent = 0;
    std::pair<int, int> lesson;
    // All three loops test absent, so the search ends at the first match. The length is tested
    // before the character at index 3 is read, which keeps empty periods from being indexed.
    for (int t = 1; t <= gTeacherCount && absent == 0; ++t)
        for (int d = gFirstWeekday; d <= gLastWeekday && absent == 0; ++d)
            for (int p = 1; p <= gPeriodsPerDay && absent == 0; ++p)
                if (gTeacherTimetable(1, d, p, t).size() >= 10
                    && gTeacherTimetable(1, d, p, t).at(3) != u'9') {
                    absent = t;
                    lesson = { d, p };
                }
    ASSERT_GT(absent, 0);
    QListWidget* teachers = kb->teacherBox().lstJs();
    // The row is found by the number in the first three characters of its text, so "012" matches
    // teacher 12. Row and teacher number need not agree.
    for (int i = 0; i < teachers->count(); ++i)
        if (teachers->item(i)->text().left(3).toInt() == absent) {
            teachers->setCurrentRow(i);
            teachers->item(i)->setSelected(true);
        }
    kb->teacherBox().LstJs_MouseDown(Qt::LeftButton);
    kb->commands().Toolbar1_ButtonClick(QStringLiteral("代课"));
    ASSERT_EQ(gOperationMode, u"代课");
    FrmRl* calendar = platform::Forms::find<FrmRl>();
    ASSERT_NE(calendar, nullptr);
    calendar->CmdQd->click();
    QCoreApplication::processEvents();
    const adjust::CellAddress a = adjust::CellOf(lesson.first, lesson.second);
    platform::TimetableGrid* grid1 = kb->grids().grid(1);
    // The grid's current cell is set before the signal is sent, so that a handler finds the same
    // cell in the grid as in the signal's arguments.
    grid1->setRow(a.row);
    grid1->setCol(a.col);
    emit grid1->clicked(a.row, a.col);
    QCoreApplication::processEvents();
    ASSERT_TRUE(kb->grids().grid(2)->isVisible()) << "the candidates are shown";
    // The calendar is looked up again, because the pointer from before the confirmation may no
    // longer be the window now open.
    calendar = platform::Forms::find<FrmRl>();
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(calendar->isVisible());
    expectOnScreen(*calendar);
    // The calendar is a window of its own, so the comparison is made in screen coordinates, frame
    // included. With the calendar covering x 600 to 899, a grid starting at 900 is clear of it and
    // one starting at 899 is not.
    const QRect at = calendar->frameGeometry();
    for (int g = 1; g < KbGridArea::kGrids; ++g)
        for (const QWidget* shown : { static_cast<const QWidget*>(kb->grids().grid(size_t(g))),
                 static_cast<const QWidget*>(kb->grids().title(size_t(g))) })
            if (shown->isVisible()) {
                EXPECT_FALSE(QRect(shown->mapToGlobal(QPoint(0, 0)), shown->size()).intersects(at)) << g;
            }
    for (const QWidget* command : { static_cast<const QWidget*>(kb->boxes().txtTs()),
             static_cast<const QWidget*>(kb->boxes().cmdTC()) })
        EXPECT_FALSE(QRect(command->mapToGlobal(QPoint(0, 0)), command->size()).intersects(at));
    saveScreenshot(*kb, QStringLiteral("FrmKb_substitution_1000x700.png"));
}

} // namespace
