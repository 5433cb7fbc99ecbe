// The scheduling window's teacher, room, course and class boxes driven offscreen on the demonstration school:
// the quick find and the orders, a teacher or room chosen in the class view and in the placing modes, the
// substitute candidates, a course clicked, presses on the class box with modifier keys, the swap state and
// the undo of a swap and of a deletion.
#include "FrmKbFixture.h"
#include "KbCommandSight.h"

#include "adjust/KbCells.h"
#include "adjust/KbHighlights.h"
#include "adjust/KbPlacingOptions.h"
#include "core/CellCoding.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/SwapEngine.h"
#include "schedule/TimetableRebuild.h"
#include "schedule/TimetableStore.h"

#include <QAction>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>
#include <vector>

using namespace Module1;

namespace {

// Exercises one live FrmKb per test: open() brings it up with the first class shown, the test then
// sets Module1 globals or session fields by hand, triggers a handler, and reads the outcome from
// box items, cell colours, globals and the recorded prompts. choose() selects with the box's
// signals blocked, so the matching MouseDown handler has to be called after it, whereas press()
// sends a mouse click through the widget. The globals belong to the program and not to the window,
// so tests that assign gOperationMode end with it at "查班". Where expected colours come from an
// adjust:: function, the test shows that the window paints what that function returns, not that
// the function is right.
class FrmKbBoxesTest : public FrmKbTest {
protected:
    // Returns null when the window did not come up, so callers assert on the result before using
    // it. EXPECT is used here because gtest's ASSERT macros cannot stand in a function that
    // returns a value.
    FrmKb* open()
    {
        adjusttest::copyDemoSchool(tempDir.path(), true);
        EXPECT_TRUE(EnterSchedulingWindow());
        FrmKb* w = platform::Forms::find<FrmKb>();
        if (w)
            clickFirstClass(*w);
        return w;
    }
    // Reads the code from the first three characters of each item, "010…" giving 10, and keeps the
    // box's order, so comparing with a list checks the order as well as the contents.
    static QList<int> codes(const QListWidget* box, bool selectedOnly = false)
    {
        QList<int> list;
        for (int i = 0; i < box->count(); ++i)
            if (!selectedOnly || box->item(i)->isSelected())
                list << platform::ValInt(box->item(i)->text().left(3));
        return list;
    }
    // Makes the item with the code the only selected and current one, as a plain press leaves it.
    static void choose(QListWidget* box, int code)
    {
        // With the signals blocked, changing the current row runs none of the slots connected to
        // the box. A code that is not in the box leaves nothing selected, while the former current
        // row stays.
        const QSignalBlocker quiet(box);
        box->clearSelection();
        for (int i = 0; i < box->count(); ++i)
            if (platform::ValInt(box->item(i)->text().left(3)) == code) {
                // Whether setCurrentRow also selects the row depends on the box's selection mode,
                // so the selection is set explicitly afterwards.
                box->setCurrentRow(i);
                box->item(i)->setSelected(true);
            }
    }
    // The background of a period's cell in grid 0, the one that shows the class here. CellOf
    // translates weekday and period into the grid's row and column.
    static int back(const FrmKb& w, int day, int period)
    {
        const adjust::CellAddress a = adjust::CellOf(day, period);
        return w.grids().grid(0)->cellBackColor(a.row, a.col);
    }
    static void press(QListWidget* box, int row, Qt::MouseButton button, Qt::KeyboardModifiers keys = {})
    {
        // visualItemRect is in viewport coordinates, and item views take their mouse events on the
        // viewport, so the click goes there and not to the box. The row must be scrolled into
        // view; the tests press rows 0 to 3.
        const QRect r = box->visualItemRect(box->item(row));
        QTest::mouseClick(box->viewport(), button, keys, r.center());
    }
};

TEST_F(FrmKbBoxesTest, QuickFindNarrowsTheTeacherBoxAndTheOrdersFollowTheOptions)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->teacherBox().lstJs()->count(), 45);
    // The names are planted after the box was filled, so the quick find has to look in
    // gTeacherNames and not in the old item texts. Codes 4 and 9 share one name for the tie in the
    // name order further down.
    gTeacherNames(0, 3) = QStringLiteral("王小明");
    gTeacherNames(0, 7) = QStringLiteral("李小明华");
    gTeacherNames(0, 20) = QStringLiteral("赵小明");
    gTeacherNames(0, 5) = QStringLiteral("张小　");
    gTeacherNames(0, 4) = QStringLiteral("陈一");
    gTeacherNames(0, 9) = QStringLiteral("陈一");
    gPromptOnQuickFindError = 1;
    struct Case {
        const char* typed;
        // An empty list here does not mean an empty box: it stands for a search that is dropped,
        // after which all 45 teachers are listed again and the search field is blank.
        QList<int> listed;
        int selected; // the one teacher selected, 0 none
        bool message;
    };
    const Case cases[] = {
        { "小明", { 3, 7, 20 }, 0, false }, // from the middle of names, in code order
        { "12", { 12 }, 12, false }, // a code: that teacher only, selected
        { "小 ", { 5 }, 5, false }, // a trailing half-width blank searches as "　"
        { "无人叫这个", {}, 0, false }, // nobody: the full list again
        { "0", {}, 0, false }, { "a", {}, 0, true }, // a half-width letter is refused
    };
    for (const Case& c : cases) {
        dialogs->prompts.clear();
        // setText emits textChanged, so the search has run by the time it returns. Setting the
        // text already present would emit nothing, which is why neighbouring cases must differ.
        w->teacherBox().txtJskz()->setText(QString::fromUtf8(c.typed));
        if (c.listed.isEmpty()) {
            EXPECT_EQ(w->teacherBox().lstJs()->count(), 45) << c.typed;
            EXPECT_TRUE(w->teacherBox().txtJskz()->text().isEmpty()) << c.typed;
        } else {
            EXPECT_EQ(codes(w->teacherBox().lstJs()), c.listed) << c.typed;
        }
        EXPECT_EQ(
            codes(w->teacherBox().lstJs(), true), c.selected ? QList<int> { c.selected } : QList<int> {})
            << c.typed;
        if (c.selected) {
            EXPECT_TRUE(w->commands().entryOn(w->commands().Toolbar1Button(12))) << c.typed;
        }
        EXPECT_EQ(dialogs->saw(QStringLiteral("不能输入半角英文字符")), c.message) << c.typed;
    }
    // With the setting at 0 the refused letter is dropped without a message; the list must still
    // come back in full.
    gPromptOnQuickFindError = 0;
    dialogs->prompts.clear();
    w->teacherBox().txtJskz()->setText(QStringLiteral("b"));
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_EQ(w->teacherBox().lstJs()->count(), 45);

    // Name order: pinyin (陈 before 李 before 赵), equal names by code; emptying the quick find returns to
    // code order with "代码排序" chosen.
    w->teacherBox().optXm()->setChecked(true);
    const QList<int> byName = codes(w->teacherBox().lstJs());
    ASSERT_EQ(byName.size(), 45);
    // Only relative places are checked, since the other names come from the school. 4 and 9 are
    // both 陈一, so 9 must follow 4 directly; 7 is 李小明华 and 20 is 赵小明.
    EXPECT_EQ(byName.indexOf(9), byName.indexOf(4) + 1);
    EXPECT_LT(byName.indexOf(4), byName.indexOf(7));
    EXPECT_LT(byName.indexOf(7), byName.indexOf(20));
    // The field is blank at this point, and clearing a blank field emits no textChanged. Something
    // has to be typed first for clear() to trigger the return to code order.
    w->teacherBox().txtJskz()->setText(QStringLiteral("陈"));
    w->teacherBox().txtJskz()->clear();
    EXPECT_TRUE(w->teacherBox().optDm()->isChecked());
    QList<int> inOrder;
    for (int t = 1; t <= 45; ++t)
        inOrder << t;
    EXPECT_EQ(codes(w->teacherBox().lstJs()), inOrder);
}

TEST_F(FrmKbBoxesTest, ChosenTeacherAndRoomMarkTheirLessonsInTheClassView)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    // Grade and class number of the class shown; together they index the class arrays used below.
    const int g = w->boxes().HNj(), c = w->boxes().HBj();
    ASSERT_GT(g, 0);
    // The head teacher: his own lessons pink-violet, the class meeting he gives light pink.
    const int head = gHeadTeacher(g, c);
    ASSERT_GT(head, 0);
    choose(w->teacherBox().lstJs(), head);
    w->teacherBox().LstJs_MouseDown(Qt::LeftButton);
    EXPECT_EQ(gSelectedTeacherOrRoomCode, head);
    const std::vector<adjust::MarkedCell> marked = adjust::TeacherLessonCells(g, c, 1, head);
    ASSERT_FALSE(marked.empty());
    bool meeting = false;
    for (const adjust::MarkedCell& m : marked) {
        EXPECT_EQ(back(*w, m.day, m.period), m.colour);
        meeting = meeting || m.colour == adjust::highlight::Unified;
    }
    EXPECT_TRUE(meeting);
    saveScreenshot(*w, QStringLiteral("FrmKb_teacher.png"));
    // An independent count from the timetable itself. In a class cell characters 0 to 2 are the
    // course and 3 to 5 the teacher, so "001012…" belongs to teacher 12. The digit at index 9 is
    // read only once the teacher has matched, so an empty cell is not indexed.
    int lessons = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            lessons += platform::ValInt(gClassTimetable(1, d, p, g, c).mid(3, 3)) == head
                && gClassTimetable(1, d, p, g, c).at(9) < u'5';
    // One cell is taken off for the class meeting: 6 marked cells with a meeting leave 5, enough
    // for 5 counted lessons. More marks than counted lessons are accepted, fewer are not.
    EXPECT_EQ(int(marked.size()) - (meeting ? 1 : 0) >= lessons, true);
    EXPECT_TRUE(w->commands().menuEntry(QStringLiteral("MnuRprb"))->isEnabled()
        || !adjusttest::entryShown(w->commands(), QStringLiteral("MnuRprb")));

    // A room of the class's lessons: its lessons and their teachers' titles.
    ASSERT_GT(gRoomCount, 0);
    // In a gClassCourseData row field 1 is the course, 2 the teacher and 5 the room, with 0 for
    // none. If no row of the class names a room, the block below is passed over without a failure.
    int room = 0;
    for (int r = 1; r <= gClassCourseCount(g, c) && room == 0; ++r)
        room = gClassCourseData(r, 5, g, c);
    if (room > 0) {
        choose(w->teacherBox().lstJshi(), room);
        w->teacherBox().LstJshi_MouseDown(Qt::LeftButton);
        const adjust::RoomLessons held = adjust::RoomLessonCells(g, c, 1, room);
        for (const adjust::MarkedCell& m : held.cells)
            EXPECT_EQ(back(*w, m.day, m.period), adjust::highlight::Lesson);
        for (int h = 1; h < w->session().mGridCount; ++h) {
            // The title begins with the code of the teacher shown. A grid is checked only if it
            // lies within mClassCourseRows and its teacher is among those found for the room; the
            // other titles are not looked at.
            const int code = platform::ValInt(w->grids().title(size_t(h))->text().left(3));
            if (h <= w->grids().mClassCourseRows
                && std::find(held.teachers.begin(), held.teachers.end(), code) != held.teachers.end()) {
                EXPECT_TRUE(w->grids().title(size_t(h))->styleSheet().contains(QStringLiteral("#ff80ff")))
                    << h;
            }
        }
    }
    // A Ctrl+click that leaves no room selected redraws nothing.
    w->grids().Hfbbxs(g, c);
    // The class was redrawn just before this, because the room's marks from the block above would
    // otherwise still be there and fail the loop at the end.
    w->teacherBox().lstJshi()->clearSelection();
    w->teacherBox().LstJshi_MouseDown(Qt::LeftButton);
    EXPECT_EQ(gSelectedTeacherOrRoomCode, 0);
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            EXPECT_NE(back(*w, d, p), adjust::highlight::Lesson);
}

TEST_F(FrmKbBoxesTest, PlacingModesRefuseOtherTeachersAndRooms)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    schedule::SchedulingSession& s = w->session();
    struct Case {
        const char* mode;
        int chosen;
        QList<int> after;
        const char* message;
    };
    s.mManualPlacingTeachers = { 5, 6 };
    // Teachers 5 and 6 are the ones being placed. In "人班" a press on 7 is refused and both are
    // selected again, while a press on 6 narrows the selection to 6 without any prompt. In "人室"
    // the refusal selects just the first of them, 5.
    const Case cases[] = {
        { "人班", 7, { 5, 6 }, "“人班”状态下不能选择其他教师" },
        { "人班", 6, { 6 }, nullptr },
        { "人室", 7, { 5 }, "“人室”状态下不能选择其他教师" },
    };
    for (const Case& c : cases) {
        gOperationMode = QString::fromUtf8(c.mode);
        dialogs->prompts.clear();
        choose(w->teacherBox().lstJs(), c.chosen);
        w->teacherBox().LstJs_MouseDown(Qt::LeftButton);
        EXPECT_EQ(codes(w->teacherBox().lstJs(), true), c.after) << c.mode << c.chosen;
        EXPECT_EQ(c.message ? dialogs->saw(QString::fromUtf8(c.message)) : dialogs->prompts.empty(), true)
            << c.mode;
    }
    // "人班": a course without a room leaves no room selected.
    gOperationMode = QStringLiteral("人班");
    s.mManualPlacingRoom = 0;
    choose(w->teacherBox().lstJshi(), 1);
    w->teacherBox().LstJshi_MouseDown(Qt::LeftButton);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("“人班”状态下不能选择其他教室！")));
    EXPECT_TRUE(w->teacherBox().lstJshi()->selectedItems().isEmpty());
    // A right click in "人师" shows the message and opens nothing.
    gOperationMode = QStringLiteral("人师");
    dialogs->prompts.clear();
    w->teacherBox().LstJs_MouseDown(Qt::RightButton);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("状态下不能在此查看教师或教室详细课表")));
    EXPECT_TRUE(w->teacherBox().lstJs()->toolTip().isEmpty());
    gOperationMode = QStringLiteral("查班");
}

TEST_F(FrmKbBoxesTest, SubstituteCandidatesGoToTheNextFreeGrid)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    schedule::SchedulingSession& s = w->session();
    ASSERT_GE(s.mGridCount, 4);
    gOperationMode = QStringLiteral("代课");
    gAbsentTeacherCount = 1;
    // One absent teacher, index 1, with no candidate yet. The first press must move the cursor
    // from 0 to 1 and store the teacher in mSubstituteCandidates[1]. As grid 1 holds the absent
    // teacher, candidate n is shown in grid n + 1.
    gSubstituteCursor.redim({ { 0, 1 } });
    // With the titles blank, the absent teacher's grid is the single one taken after the next
    // call, so teacher 10 has to land in grid 2.
    for (int h = 1; h < s.mGridCount; ++h)
        w->grids().title(size_t(h))->clear();
    w->grids().Xsrbyzk(1, 1, 0, 0, 0); // the absent teacher in grid 1
    choose(w->teacherBox().lstJs(), 10);
    w->teacherBox().LstJs_MouseDown(Qt::LeftButton);
    EXPECT_EQ(gSubstituteCursor[1], 1);
    EXPECT_EQ(s.mSubstituteCandidates[1], 10);
    EXPECT_TRUE(w->grids().title(2)->text().startsWith(u"010"));
    // isVisibleTo asks whether the button would show if the window did, so the check does not
    // depend on the window being on screen.
    EXPECT_TRUE(w->boxes().cmdTC()->isVisibleTo(w));
    // A teacher already shown adds nothing.
    for (int t : { 10, 1 }) {
        choose(w->teacherBox().lstJs(), t);
        w->teacherBox().LstJs_MouseDown(Qt::LeftButton);
        EXPECT_EQ(gSubstituteCursor[1], 1) << t;
    }
    // No candidate place left: only the exit button.
    gSubstituteCursor[1] = 30;
    // The first press already made the button visible. Hiding it makes sure that the check below
    // sees the effect of this press.
    w->boxes().cmdTC()->hide();
    choose(w->teacherBox().lstJs(), 11);
    w->teacherBox().LstJs_MouseDown(Qt::LeftButton);
    EXPECT_EQ(gSubstituteCursor[1], 30);
    EXPECT_TRUE(w->boxes().cmdTC()->isVisibleTo(w));
    gOperationMode = QStringLiteral("查班");
}

TEST_F(FrmKbBoxesTest, CourseClickChoosesTheCoursesTeachersOrListsItsClassesToPlace)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    schedule::SchedulingSession& s = w->session();
    const int g = w->boxes().HNj(), c = w->boxes().HBj();
    // The same course entered twice: the later entry's teacher wins.
    const int k = gClassCourseData(1, 1, g, c);
    const int n = gClassCourseCount(g, c);
    // Appends a copy of row 1 behind the class's last row and then changes its teacher to 44. The
    // count has to be raised too, or the window would not reach the new row. With row 1 still
    // naming the original teacher, the test can tell which of the two rows decides.
    for (int f = 1; f <= 5; ++f)
        gClassCourseData(n + 1, f, g, c) = gClassCourseData(1, f, g, c);
    gClassCourseData(n + 1, 2, g, c) = 44;
    gClassCourseCount(g, c) = n + 1;
    // currentRowChanged is emitted only on a change, so the row is first set to -1. Otherwise
    // choosing a course that is already current would run nothing.
    w->courseBox().lstKc()->setCurrentRow(-1);
    for (int i = 0; i < w->courseBox().lstKc()->count(); ++i)
        if (platform::ValInt(w->courseBox().lstKc()->item(i)->text().left(3)) == k)
            w->courseBox().lstKc()->setCurrentRow(i);
    EXPECT_EQ(s.mCurrentCourse, k);
    EXPECT_EQ(codes(w->teacherBox().lstJs(), true), QList<int> { 44 });
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            if (gClassTimetable(1, d, p, g, c).startsWith(platform::Code(k, 3))) {
                EXPECT_EQ(back(*w, d, p), adjust::highlight::Lesson);
            }
    // No teacher: nothing selected, the first item current, button 14 off.
    gClassCourseData(n + 1, 2, g, c) = 0;
    w->courseBox().lstKc()->setCurrentRow(-1);
    for (int i = 0; i < w->courseBox().lstKc()->count(); ++i)
        if (platform::ValInt(w->courseBox().lstKc()->item(i)->text().left(3)) == k)
            w->courseBox().lstKc()->setCurrentRow(i);
    // Row 1 still names a teacher, but the later row, now with teacher 0, decides again, so no
    // teacher is selected.
    EXPECT_TRUE(w->teacherBox().lstJs()->selectedItems().isEmpty());
    EXPECT_EQ(w->teacherBox().lstJs()->currentRow(), 0);
    EXPECT_FALSE(w->commands().entryOn(w->commands().Toolbar1Button(14)));
    // Lowering the count is enough to drop the extra row; its data stays behind the count, where
    // loops over the class's courses do not reach it.
    gClassCourseCount(g, c) = n;

    // "人师": the classes of the course with the lessons still to place; every grid beyond them hidden and
    // blank, however many grids are in use.
    const int t = gClassCourseData(1, 2, g, c);
    gOperationMode = QStringLiteral("人师");
    choose(w->teacherBox().lstJs(), t);
    // Row 0 of the table holds the course code and its classes packed by four digits:
    // "070107020703" is 7/1, 7/2 and 7/3. Rows 1 to 3 then hold one class each, with two numbers
    // of two characters.
    s.mManualPlacingTable.redim({ { 1, 1 }, { 0, 3 }, { 1, 3 } });
    s.mManualPlacingTable(1, 0, 1) = platform::Code(k, 3);
    s.mManualPlacingTable(1, 0, 2) = QStringLiteral("070107020703");
    int placed = 0; // lessons of k with t already in 7/1
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            // A teacher cell is laid out differently from a class cell: the class follows the
            // course directly, so "0010701…" is course 001 in 7/1 and mid(3, 4) gives "0701".
            const QString& cell = gTeacherTimetable(1, d, p, t);
            placed += cell.startsWith(platform::Code(k, 3)) && cell.mid(3, 4) == u"0701";
        }
    for (int j = 1; j <= 3; ++j) {
        s.mManualPlacingTable(1, j, 1) = QStringLiteral("07%1").arg(j, 2, 10, QLatin1Char('0'));
        s.mManualPlacingTable(1, j, 2) = QStringLiteral(" 1"); // fewer than are placed: never below 0
        s.mManualPlacingTable(1, j, 3) = QStringLiteral(" 0");
    }
    // Pretends that 40 grids are in use, so the hiding has to run on to grid 39 although three
    // classes need three grids.
    s.mGridCount = 40;
    {
        // The blocker lives to the end of this block, so filling the box triggers nothing. The
        // setCurrentRow(0) after it is the click under test and must emit its signal.
        const QSignalBlocker quiet(w->courseBox().lstKc());
        w->courseBox().lstKc()->clear();
        w->courseBox().lstKc()->addItem(platform::Code(k, 3) + gCourseNames[k]);
    }
    w->courseBox().lstKc()->setCurrentRow(0);
    ASSERT_EQ(w->classBox().lstBj()->count(), 3);
    const QString first = w->classBox().lstBj()->item(0)->text();
    EXPECT_EQ(first.left(4), QStringLiteral("0701"));
    // The item is the four class digits, the name padded to gClassNameWidth, then the lessons
    // left. The table gives 7/1 one lesson: with none placed 1 is left, and with three placed 1 -
    // 3 = -2 is shown as 0.
    EXPECT_EQ(platform::ValInt(first.mid(gClassNameWidth + 4, 2)), placed > 0 ? 0 : 1);
    for (int j = 1; j <= 3; ++j)
        EXPECT_TRUE(w->grids().grid(size_t(j))->isVisibleTo(w)) << j;
    for (int j = 4; j <= 39; ++j) {
        EXPECT_FALSE(w->grids().grid(size_t(j))->isVisibleTo(w)) << j;
        EXPECT_TRUE(w->grids().title(size_t(j))->text().isEmpty()) << j;
    }
    EXPECT_EQ(w->commands().lblZt1()->text(), QStringLiteral("人排教师课表"));
    gOperationMode = QStringLiteral("查班");
}

TEST_F(FrmKbBoxesTest, ClassBoxShowsTheClassPressedWithModifierKeysAndRightClickSwaps)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    w->classBox().optYp()->setChecked(true);
    ASSERT_GE(w->classBox().lstBj()->count(), 4);
    // The name in the title is padded to a fixed width. trimmed() also removes the ideographic
    // blank U+3000, so the result can be compared with the bare class name.
    const auto shownClass = [w] { return w->grids().title(0)->text().left(gClassNameWidth).trimmed(); };
    const auto nameOf = [w](int row) {
        int g = 0, c = 0;
        w->boxes().Bjksnjbj(row, g, c);
        return platform::TrimRight(gClassNames(g, c));
    };
    press(w->classBox().lstBj(), 0, Qt::LeftButton);
    EXPECT_EQ(shownClass(), nameOf(0));
    // Two rows are now selected, so this separates the class pressed from the first one selected:
    // the grid has to follow the press. The Shift press below checks the same for a range.
    press(w->classBox().lstBj(), 3, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(w->classBox().lstBj()->selectedItems().size(), 2);
    EXPECT_EQ(shownClass(), nameOf(3));
    press(w->classBox().lstBj(), 1, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(shownClass(), nameOf(1));
    // The closing steps leave undo off.
    EXPECT_FALSE(w->commands().Toolbar1ButtonWidget(17)->isEnabled());
    EXPECT_EQ(w->commands().Toolbar1ButtonWidget(17)->text(), QStringLiteral("撤消"));

    // A right click shows the class and enters the swap state, except in the placing modes.
    press(w->classBox().lstBj(), 2, Qt::RightButton);
    EXPECT_EQ(gOperationMode, QStringLiteral("调课"));
    EXPECT_EQ(w->commands().Toolbar1ButtonWidget(14)->text(), QStringLiteral("退调"));
    EXPECT_FALSE(w->commands().Toolbar1ButtonWidget(9)->isEnabled());
    EXPECT_TRUE(w->commands().Toolbar1ButtonWidget(16)->isEnabled());
    press(w->classBox().lstBj(), 0, Qt::LeftButton); // a left press leaves the swap state
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_EQ(w->commands().Toolbar1ButtonWidget(14)->text(), QStringLiteral("不排"));
    EXPECT_TRUE(w->commands().menu(QStringLiteral("MnuPk"))->menuAction()->isEnabled());
    EXPECT_TRUE(w->commands().entryOn(w->commands().Toolbar1Button(23)));
    gOperationMode = QStringLiteral("人班");
    press(w->classBox().lstBj(), 2, Qt::RightButton);
    EXPECT_EQ(gOperationMode, QStringLiteral("人班"));
    gOperationMode = QStringLiteral("查班");

    // Xzsb on a box whose classes all lack their data selects nothing.
    {
        // Changing the texts would otherwise emit itemChanged for each row. The flags emptied
        // below must agree with the "未" added here, so that Xzsb finds no class with finished data
        // by either sign.
        const QSignalBlocker quiet(w->classBox().lstBj());
        for (int i = 0; i < w->classBox().lstBj()->count(); ++i)
            w->classBox().lstBj()->item(i)->setText(
                w->classBox().lstBj()->item(i)->text() + QStringLiteral("未"));
    }
    w->classBox().optYp()->blockSignals(true);
    gClassDataFinished.redim({ { gFirstGrade, gLastGrade }, { 0, gMaxClassesPerGrade } });
    w->classBox().optYp()->blockSignals(false);
    w->classBox().Xzsb();
    EXPECT_TRUE(w->classBox().lstBj()->selectedItems().isEmpty());
}

TEST_F(FrmKbBoxesTest, SwapStateAndTheUndoOfASwapAndOfADeletion)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    schedule::SchedulingSession& s = w->session();
    // No class on the grid: the swap command refuses and button 14 keeps "不排".
    const QString title = w->grids().title(0)->text();
    w->grids().title(0)->clear();
    w->commands().Toolbar1_ButtonClick(QStringLiteral("调课"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("调出班表，然后再按本按钮调课。")));
    EXPECT_NE(gOperationMode, QStringLiteral("调课"));
    EXPECT_EQ(w->commands().Toolbar1ButtonWidget(14)->text(), QStringLiteral("不排"));
    w->grids().title(0)->setText(title);
    w->commands().Toolbar1_ButtonClick(QStringLiteral("调课"));
    ASSERT_EQ(gOperationMode, QStringLiteral("调课"));
    EXPECT_EQ(w->commands().lblZt1()->text(), QStringLiteral("调整班级课表"));
    EXPECT_FALSE(w->commands().menu(QStringLiteral("MnuPk"))->menuAction()->isEnabled());

    // A swap that the rules allow, recorded, then taken back from the undo list.
    const int g = w->boxes().HNj(), c = w->boxes().HBj();
    schedule::SwapEngine engine(w->store());
    int d1 = 0, p1 = 0, d2 = 0, p2 = 0;
    // Looks for two neighbouring periods of one day, so p stops one short of the last period. Both
    // loop conditions test d1, which ends the whole search at the first pair the engine accepts.
    for (int d = gFirstWeekday; d <= gLastWeekday && d1 == 0; ++d)
        for (int p = 1; p < gPeriodsPerDay && d1 == 0; ++p) {
            const QString a = gClassTimetable(1, d, p, g, c), b = gClassTimetable(1, d, p + 1, g, c);
            // Passes over pairs with the same course, whose exchange could not be told from the
            // course codes, and cells whose digit at index 9 is not 0.
            if (a.left(3) == b.left(3) || a.at(9) != u'0' || b.at(9) != u'0')
                continue;
            int k1 = 0, k2 = 0;
            QString kind;
            // Jcnftk is handed just the two courses and the class. The two places are therefore
            // written to the session before the call, and DecodeClassCell adds the teachers and
            // rooms.
            s.mSwapDay1 = d;
            s.mSwapPeriod1 = p;
            s.mSwapDay2 = d;
            s.mSwapPeriod2 = p + 1;
            DecodeClassCell(g, c, d, p, k1, s.mSwapTeacher1, s.mSwapRoom1, kind);
            DecodeClassCell(g, c, d, p + 1, k2, s.mSwapTeacher2, s.mSwapRoom2, kind);
            if (engine.Jcnftk(k1, k2, g, c)) {
                d1 = d2 = d;
                p1 = p;
                p2 = p + 1;
            }
        }
    ASSERT_GT(d1, 0);
    // Copies by value, because Dk overwrites both cells.
    const QString before1 = gClassTimetable(1, d1, p1, g, c), before2 = gClassTimetable(1, d2, p2, g, c);
    engine.Dk(g, c, d1, p1, d2, p2, s.mJointTeacher1, s.mJointTeacher2);
    // Shows that the swap really took place; without it the undo check below would also pass if
    // nothing had moved. Nine characters are compared, so the digit at index 9 and what follows
    // are left out.
    ASSERT_EQ(gClassTimetable(1, d1, p1, g, c).left(9), before2.left(9));
    // Records are numbered from 1, and the count must cover the record. The undo is then called
    // with the record's menu text, as a choice from the list would do.
    s.mSwapRecords[1] = { d1, p1, d2, p2 };
    s.mSwapUndoCount = 1;
    w->commands().Toolbar1_ButtonMenuClick(w->commands().swapRecordText(1));
    EXPECT_EQ(gClassTimetable(1, d1, p1, g, c).left(9), before1.left(9));
    EXPECT_EQ(gClassTimetable(1, d2, p2, g, c).left(9), before2.left(9));
    EXPECT_EQ(gOperationMode, QStringLiteral("调课"));
    // 0 means that no first period is held: the swap state goes on, but the next swap starts
    // afresh.
    EXPECT_EQ(s.mSwapDay1, 0);
    // An empty difference means that the stored timetables agree with those rebuilt, so the undo
    // did not change the class's cells alone.
    EXPECT_TRUE(schedule::DifferenceFromRebuild(w->store()).isEmpty());
    // Leaving: the commands back, undo off.
    w->commands().Toolbar1_ButtonClick(QStringLiteral("不排"));
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_EQ(w->commands().lblZt1()->text(), QStringLiteral("等待用户操作"));
    EXPECT_TRUE(w->commands().menu(QStringLiteral("MnuPk"))->menuAction()->isEnabled());
    EXPECT_FALSE(w->commands().Toolbar1ButtonWidget(17)->isEnabled());

    // The undo of a deletion puts every class's week back, and the teacher and room timetables with it.
    s.mUndoClassTimetable.redim(
        { { 0, kMaxDayIndex }, { 1, 20 }, { gFirstGrade, gLastGrade }, { 1, gMaxClassesPerGrade } });
    s.mUndoClassScheduled.redim({ { gFirstGrade, gLastGrade }, { 1, gMaxClassesPerGrade } });
    // Saves the whole school and not just class 8/2, because the undo writes back each class. One
    // left out of the copy would come back empty.
    for (int gr = gFirstGrade; gr <= gLastGrade; ++gr)
        for (int cl = 1; cl <= gMaxClassesPerGrade; ++cl) {
            s.mUndoClassScheduled(gr, cl) = gClassScheduled(gr, cl);
            for (int d = 0; d <= kMaxDayIndex; ++d)
                for (int p = 1; p <= 20; ++p)
                    s.mUndoClassTimetable(d, p, gr, cl) = gClassTimetable(1, d, p, gr, cl);
        }
    const QString kept = gClassTimetable(1, 1, 1, 8, 2);
    // Empties 8/2 in both layers of the class timetable and leaves the teacher and room timetables
    // alone, so they disagree until the undo has run.
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            gClassTimetable(1, d, p, 8, 2) = gClassTimetable(2, d, p, 8, 2) = QString();
    // The mode tells MnuCx_Click which kind of change to take back. The undo sets it to "查班",
    // which is why the second call below finds nothing to undo.
    gOperationMode = QStringLiteral("删除");
    w->MnuCx_Click();
    EXPECT_EQ(gClassTimetable(1, 1, 1, 8, 2), kept);
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_TRUE(schedule::DifferenceFromRebuild(w->store()).isEmpty());
    // In a state without a change to take back only the changed mark is set.
    s.mChangedWhileOpen = 0;
    w->MnuCx_Click();
    EXPECT_EQ(s.mChangedWhileOpen, 1);
}

// The course clicked chooses its teacher's room in the room box instead of the room chosen before, and a
// course whose rows give no room leaves no room chosen.
TEST_F(FrmKbBoxesTest, CourseClickChoosesItsRoomOrNone)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    const int g = w->boxes().HNj(), c = w->boxes().HBj();
    // Rooms 1 and 2 are both used below, so the school needs at least two.
    ASSERT_GT(gRoomCount, 1);
    const int k = gClassCourseData(1, 1, g, c);
    const auto clickCourse = [&] {
        w->courseBox().lstKc()->setCurrentRow(-1);
        for (int i = 0; i < w->courseBox().lstKc()->count(); ++i)
            if (platform::ValInt(w->courseBox().lstKc()->item(i)->text().left(3)) == k)
                w->courseBox().lstKc()->setCurrentRow(i);
    };
    std::vector<int> kept;
    for (int r = 1; r <= gClassCourseCount(g, c); ++r)
        kept.push_back(gClassCourseData(r, 5, g, c));
    // Each row of the course gets the room, since a course can be entered more than once. Room 1
    // is chosen beforehand and differs from both values, so a selection left over from before
    // would be noticed.
    for (const int room : { 2, 0 }) {
        SCOPED_TRACE(room);
        for (int r = 1; r <= gClassCourseCount(g, c); ++r)
            if (gClassCourseData(r, 1, g, c) == k)
                gClassCourseData(r, 5, g, c) = room;
        choose(w->teacherBox().lstJshi(), 1);
        clickCourse();
        EXPECT_EQ(codes(w->teacherBox().lstJshi(), true), room > 0 ? QList<int> { room } : QList<int> {});
    }
    // Rows count from 1 and the vector from 0, hence r - 1.
    for (int r = 1; r <= gClassCourseCount(g, c); ++r)
        gClassCourseData(r, 5, g, c) = kept[size_t(r - 1)];
}

TEST_F(FrmKbBoxesTest, PlacingOptionsColourGridZeroAndKeepTheReasons)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    schedule::SchedulingSession& s = w->session();
    const int g = w->boxes().HNj(), c = w->boxes().HBj();
    // Keeps the last row that has both a room and a teacher. If there is none it stays at row 1,
    // whose room may be 0, so the room checks below depend on room > 0.
    int row = 1; // a course with a room, when the class has one
    for (int r = 1; r <= gClassCourseCount(g, c); ++r)
        if (gClassCourseData(r, 5, g, c) > 0 && gClassCourseData(r, 2, g, c) > 0)
            row = r;
    const int k = gClassCourseData(row, 1, g, c), t = gClassCourseData(row, 2, g, c);
    const int room = gClassCourseData(row, 5, g, c);
    // Reduces the course box and the class box to one selected item each, the class with 2 lessons
    // left to place, in the text form the window itself uses. It is run before each Anzj so that
    // both modes start from the same boxes.
    const auto setBoxes = [&] {
        {
            const QSignalBlocker quiet(w->courseBox().lstKc());
            w->courseBox().lstKc()->clear();
            w->courseBox().lstKc()->addItem(platform::Code(k, 3) + gCourseNames[k]);
            w->courseBox().lstKc()->setCurrentRow(0);
        }
        {
            const QSignalBlocker quiet(w->classBox().lstBj());
            w->classBox().lstBj()->clear();
            w->classBox().lstBj()->addItem(platform::Code(g, 2) + platform::Code(c, 2)
                + gClassNames(g, c).leftJustified(gClassNameWidth, QChar(0x3000)) + QStringLiteral(" 2"));
        }
        w->boxes().selectOnly(schedule::ListBox::LstBj, 0);
    };
    // Describes the lesson to be placed for the adjust functions, which give the expected colour
    // and reason of a period. It has to match what the window derives from its boxes and its mode.
    adjust::PlacingSubject x;
    x.grade = g;
    x.cls = c;
    x.course = k;
    x.joint = gJointTeachingCount > 0 ? schedule::TimetableStore::jointTeacher(g, c, k) : 0;

    // "人师": grid 0 shows the teacher being placed.
    gOperationMode = QStringLiteral("人师");
    // Puts teacher t in grid 0, the second argument being the grid. The title check after it makes
    // sure that the colours compared belong to his week.
    w->grids().Xsrbyzk(t, 0, 0, 0, 0);
    ASSERT_EQ(platform::ValInt(w->grids().title(0)->text().left(3)), t);
    setBoxes();
    w->Anzj();
    x.teacher = t;
    x.room = gRoomCount > 0 ? room : 0;
    int coloured = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            const adjust::PlacingOption o = adjust::TeacherPlacingOption(s, x, d, p);
            EXPECT_EQ(back(*w, d, p), o.colour) << d << " " << p;
            if (!o.reason.isEmpty()) {
                // Reasons are kept by day, period and grid, the last index 0 being grid 0. The
                // counter guards against a week without a single reason, for which this check
                // would pass without having compared anything.
                EXPECT_EQ(s.mSwapReasons(d, p, 0), o.reason) << d << " " << p;
                ++coloured;
            }
        }
    EXPECT_GT(coloured, 0);
    EXPECT_TRUE(w->boxes().txtTs()->toPlainText().contains(QStringLiteral("在白色教师课表中选择节次")));
    if (room > 0) {
        EXPECT_EQ(codes(w->teacherBox().lstJshi(), true), QList<int> { room });
    }

    // "人室": the class's teachers of the course listed in the teacher box and in the scratch list.
    if (room > 0) {
        gOperationMode = QStringLiteral("人室");
        choose(w->teacherBox().lstJshi(), room);
        setBoxes();
        w->Anzj();
        EXPECT_TRUE(codes(w->teacherBox().lstJs(), true).contains(t));
        EXPECT_TRUE(gCodeListScratch.contains(platform::Code(t, 3)));
        EXPECT_EQ(s.mManualPlacingTeachers[0], t);
        // In this mode the room is fixed and the teachers come from the box. The subject therefore
        // has teacher 0 and lists the codes that Anzj selected, which must be read after that
        // call.
        x.teacher = 0;
        x.room = room;
        for (const int code : codes(w->teacherBox().lstJs(), true))
            x.listedTeachers.push_back(code);
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p) {
                const adjust::PlacingOption o = adjust::RoomPlacingOption(s, x, d, p);
                EXPECT_EQ(back(*w, d, p), o.colour) << d << " " << p;
            }
    }
    // Nothing selected in the class box: no colour changes, no hint.
    gOperationMode = QStringLiteral("人师");
    w->boxes().txtTs()->clear();
    w->classBox().lstBj()->clearSelection();
    EXPECT_FALSE(w->showPlacingOptions());
    gOperationMode = QStringLiteral("查班");
}

// Each box of the band, the hidden ones of "人班" and of the change records included, shows the whole text
// of an item it cuts off as a tip.
TEST_F(FrmKbBoxesTest, EveryBoxShowsAnItemItCutsOffAsATip)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    const std::vector<std::pair<const char*, QListWidget*>> boxes
        = { { "LstBj", w->classBox().lstBj() }, { "LstKc", w->courseBox().lstKc() },
              { "LstRbkc", w->courseBox().lstRbkc() }, { "LstJs", w->teacherBox().lstJs() },
              { "LstJshi", w->teacherBox().lstJshi() }, { "LstLsddk", w->boxes().lstLsddk() } };
    for (const auto& [name, box] : boxes) {
        SCOPED_TRACE(name);
        // A text of its own for each box: a tip shown before stays up for a while.
        const QString text = QStringLiteral("001") + QString::fromLatin1(name) + QString(40, QChar(0x957F));
        // Without the blocker, emptying a box could run the window's handlers for a changed row
        // and disturb the boxes still to be tested.
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItem(text);
        // Some of these boxes are hidden and have no valid layout. Showing the box, making it 80
        // pixels wide so that the 40 wide characters cannot fit, and forcing the layout give
        // visualItemRect a real place to point at.
        box->show();
        box->resize(80, 60);
        box->doItemsLayout();
        const QPoint at = box->visualItemRect(box->item(0)).center();
        QToolTip::hideText();
        // The event is built and sent directly, so the test need not wait for the hover delay. It
        // carries the position in the viewport, by which the item is found, and the global one,
        // where the tip appears.
        QHelpEvent help(QEvent::ToolTip, at, box->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(box->viewport(), &help);
        EXPECT_EQ(QToolTip::text(), text);
    }
    QToolTip::hideText();
}

} // namespace
