// The scheduling window's views of several timetables, driven offscreen on the demonstration school through
// the menu and the "多表" drop-down with scripted answers: the screenfuls with the paging question, the
// boxes as before afterwards, and the common periods of two teachers coloured in their grids.
#include "FrmKbFixture.h"

#include "adjust/KbCells.h"
#include "adjust/KbMulti.h"
#include "check/FloatingWindowLink.h"
#include "check/gui/FrmJdkb.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

using namespace Module1;

namespace {

// Drives the views that spread several teachers, classes or rooms over the small grids, and the
// clicks on grid titles that open the floating timetable window. Each test starts with open(),
// which copies the school, enters the scheduling window and clicks the first class, then selects
// list rows, queues any dialog answers and calls the handler. Results are read back from the
// grids, the titles and the global mode words. The title-click fixture adds the registration of
// the floating window, which shares gOperationMode and gSavedOperationMode with the scheduling
// window and changes them when it closes.
class FrmKbMultiTest : public FrmKbTest {
protected:
    FrmKb* open()
    {
        adjusttest::copyDemoSchool(tempDir.path());
        gInterfaceLevel = 1;
        EXPECT_TRUE(EnterSchedulingWindow());
        FrmKb* w = platform::Forms::find<FrmKb>();
        if (w)
            clickFirstClass(*w);
        return w;
    }
    // Marks a selected row with a trailing "*", so one list comparison catches a change of text,
    // order or selection.
    static QStringList items(const QListWidget* box)
    {
        QStringList list;
        for (int i = 0; i < box->count(); ++i)
            list << box->item(i)->text() + (box->item(i)->isSelected() ? QStringLiteral("*") : QString());
        return list;
    }
    // Drops the old selection first; if n exceeds the row count, every row is selected and nothing
    // fails.
    static void selectFirst(QListWidget* box, int n)
    {
        box->clearSelection();
        for (int i = 0; i < n && i < box->count(); ++i)
            box->item(i)->setSelected(true);
    }
    // Grid 0 is the class grid and is left out. isVisibleTo asks whether a grid would show if the
    // window did, so the count depends on the grids' own hidden state and not on the window being
    // on screen.
    static int shownSmallGrids(const FrmKb& w)
    {
        int n = 0;
        for (int g = 1; g < w.session().mGridCount; ++g)
            n += w.grids().grid(size_t(g))->isVisibleTo(&w) ? 1 : 0;
        return n;
    }
    // Reads the width ratio and grid style at the time of the call, so a test that changes
    // gClassToTeacherWidthRatio must do it before asking.
    static int capacity(const FrmKb& w)
    {
        return adjust::MultiGridCapacity(w.grids().gridRows(), w.grids().gridColumns(),
            gClassToTeacherWidthRatio, w.session().mClassGridStyle);
    }
};

TEST_F(FrmKbMultiTest, SeveralTeachersPageScreenfulByScreenful)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    // A wide class grid leaves about ten small grids to a screenful.
    const int k = w->session().mClassGridStyle.startsWith(u'D') ? 2 : 1;
    // With 5 rows and 8 columns, 40 - 10 leaves 30 places for the class grid: the ratio becomes
    // 30, or 15 when the style starts with 'D' and k is 2.
    gClassToTeacherWidthRatio = (w->grids().gridRows() * w->grids().gridColumns() - 10) / k;
    const int c = capacity(*w);
    ASSERT_GT(c, 0);
    // Guarantees the c + 2 teachers used below: a full first screenful and exactly two teachers
    // for the second.
    ASSERT_GT(w->teacherBox().lstJs()->count(), c + 1);
    // One teacher is not enough.
    selectFirst(w->teacherBox().lstJs(), 1);
    w->commands().Toolbar1_ButtonMenuClick(QStringLiteral("查看多张教师课表"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请按下SHIFT或CTRL并在教师框中单击选择多个教师！")));
    EXPECT_NE(gOperationMode, QStringLiteral("多师"));

    // More teachers than a screenful: "n" leaves the first screenful.
    selectFirst(w->teacherBox().lstJs(), c + 2);
    // The answer is queued before the click because the question comes up inside the handler.
    dialogs->answerNo();
    w->commands().Toolbar1_ButtonMenuClick(QStringLiteral("查看多张教师课表"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("继续显示其余教师课表吗？")));
    EXPECT_EQ(gOperationMode, QStringLiteral("多师"));
    EXPECT_EQ(shownSmallGrids(*w), c);
    EXPECT_TRUE(w->grids().title(1)->text().startsWith(w->teacherBox().lstJs()->item(0)->text().left(3)));
    saveScreenshot(*w, QStringLiteral("FrmKb_several_teachers.png"));
    // "y": the rest from grid 1 on, the other grids blanked and hidden.
    dialogs->answerYes();
    // The selection is untouched since the last run, so this run starts again with the same
    // teachers and this time goes on past the question.
    w->MnuDs_Click();
    EXPECT_EQ(shownSmallGrids(*w), 2);
    // List rows count from 0, so row c is the first teacher that did not fit on the first
    // screenful. With c = 10, teachers 11 and 12 of the list are left and take grids 1 and 2.
    EXPECT_TRUE(w->grids().title(1)->text().startsWith(w->teacherBox().lstJs()->item(c)->text().left(3)));
    EXPECT_TRUE(w->grids().title(3)->text().isEmpty());
    // An answer left over would mean that the paging question was asked less often than expected.
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

TEST_F(FrmKbMultiTest, SeveralClassesAndRoomsLeaveTheBoxesAsTheWindowKeepsThem)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    w->classBox().lstBj()->clearSelection();
    for (int i : { 1, 3, 4 })
        w->classBox().lstBj()->item(i)->setSelected(true);
    {
        // The current class need not be one of the selected ones.
        const QSignalBlocker quiet(w->classBox().lstBj());
        // NoUpdate moves the current row without touching the selection, so row 2 is current while
        // rows 1, 3 and 4 stay selected. The blocker keeps the list's handlers from running on
        // this move.
        w->classBox().lstBj()->setCurrentRow(2, QItemSelectionModel::NoUpdate);
    }
    const QStringList before = items(w->classBox().lstBj());
    w->commands().Toolbar1_ButtonMenuClick(QStringLiteral("查看多张班级课表"));
    // The view has to hand the box back with the same selection marks and the same current row,
    // although that row was not among the classes shown.
    EXPECT_EQ(items(w->classBox().lstBj()), before);
    EXPECT_EQ(w->classBox().lstBj()->currentRow(), 2);
    EXPECT_EQ(gOperationMode, QStringLiteral("多班"));
    EXPECT_EQ(shownSmallGrids(*w), 3);
    saveScreenshot(*w, QStringLiteral("FrmKb_several_classes.png"));

    ASSERT_GE(gRoomCount, 2);
    selectFirst(w->teacherBox().lstJshi(), 2);
    // Leaves the first and the last room selected, so the choice has a gap when there are more
    // than two: of 5 rooms, 1 and 5. With just two rooms, row 1 is cleared here and selected again
    // by the next line.
    w->teacherBox().lstJshi()->item(1)->setSelected(false);
    w->teacherBox().lstJshi()->item(gRoomCount - 1)->setSelected(true);
    w->commands().Toolbar1_ButtonMenuClick(QStringLiteral("查看多张教室课表"));
    EXPECT_EQ(gOperationMode, QStringLiteral("多室"));
    saveScreenshot(*w, QStringLiteral("FrmKb_several_rooms.png"));
    ASSERT_EQ(w->teacherBox().lstJshi()->count(), gRoomCount);
    // Room r must stand in row r - 1 with its number padded to three digits, as "001" for room 1.
    // Unlike the class box, the room box ends with nothing selected.
    for (int r = 1; r <= gRoomCount; ++r)
        EXPECT_TRUE(w->teacherBox().lstJshi()->item(r - 1)->text().startsWith(
            QStringLiteral("%1").arg(r, 3, 10, QLatin1Char('0'))));
    EXPECT_TRUE(w->teacherBox().lstJshi()->selectedItems().isEmpty());
}

TEST_F(FrmKbMultiTest, CommonBusyPeriodsOfTwoTeachersColourTheirGrids)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    selectFirst(w->teacherBox().lstJs(), 2);
    // The list text begins with the three-digit teacher code, which is the last index of
    // gTeacherTimetable.
    const int t1 = w->teacherBox().lstJs()->item(0)->text().left(3).toInt(),
              t2 = w->teacherBox().lstJs()->item(1)->text().left(3).toInt();
    w->commands().Toolbar1_ButtonMenuClick(QStringLiteral("红色显示多人同时有课的节次"));
    EXPECT_EQ(gOperationMode, QStringLiteral("多人同时有课"));
    EXPECT_EQ(w->commands().lblZt()->text(), QStringLiteral("有课"));
    const platform::TimetableGrid* grid = w->grids().grid(1);
    int red = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            // A period counts as common only if both teachers' cells on layer 1 hold more than one
            // character.
            const bool busy
                = gTeacherTimetable(1, d, p, t1).size() > 1 && gTeacherTimetable(1, d, p, t2).size() > 1;
            const adjust::CellAddress a = adjust::CellOf(d, p);
            const int back = grid->cellBackColor(a.row, a.col);
            if (busy) {
                EXPECT_EQ(back, adjust::kCommonRed) << d << p;
            } else if (gTeacherTimetable(1, d, p, t1).isEmpty() || gTeacherTimetable(1, d, p, t2).isEmpty()) {
                // White is expected where at least one teacher's cell is empty. A cell of a single
                // character meets neither condition, so its colour is not compared, though a red
                // one still counts below.
                EXPECT_EQ(back, adjust::kCommonWhite) << d << p;
            }
            red += back == adjust::kCommonRed ? 1 : 0;
        }
    // The message and the red cells exclude each other: it must appear when no cell is red and
    // stay away when one is.
    EXPECT_EQ(dialogs->saw(QStringLiteral("被选的这些教师没有同时有课的节次！")), red == 0);
    saveScreenshot(*w, QStringLiteral("FrmKb_common_periods.png"));
}

TEST_F(FrmKbMultiTest, ClosingTheFloatingWindowEnablesEveryTitleInUse)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    // Raises the count of grids in use to 40, so enableGridTitles has to reach titles 0 to 39 and
    // not just those the opened window was using.
    w->session().mGridCount = 40;
    for (int g = 0; g < 40; ++g)
        w->grids().title(size_t(g))->setEnabled(false);
    w->enableGridTitles();
    for (int g = 0; g < 40; ++g)
        EXPECT_TRUE(w->grids().title(size_t(g))->isEnabled()) << g;
}

// Grid title clicks with the floating timetable window registered, as the program runs.
class FrmKbTitleClickTest : public FrmKbMultiTest {
protected:
    void SetUp() override
    {
        FrmKbMultiTest::SetUp();
        check::registerFloatingWindow();
    }
    // The registration is global, so it is emptied here or it would still be in force in the tests
    // that follow.
    void TearDown() override
    {
        FrmKbMultiTest::TearDown();
        check::floatingWindow() = {};
    }
    // Unloading alone may leave the deletion queued; sending it here makes sure the next lookup
    // cannot meet the old window.
    static void closeFloatingWindow()
    {
        platform::Forms::unload<FrmJdkb>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Gives an empty string both when no window is loaded and when its list has no current row, so
    // a comparison with a real name fails without a crash.
    static QString floatingCurrent()
    {
        const FrmJdkb* f = platform::Forms::find<FrmJdkb>();
        return f && f->List1->currentItem() ? f->List1->currentItem()->text() : QString();
    }
    static int classBack(const FrmKb& w, int day, int period)
    {
        const adjust::CellAddress a = adjust::CellOf(day, period);
        return w.grids().grid(0)->cellBackColor(a.row, a.col);
    }
};

TEST_F(FrmKbTitleClickTest, StateSwitchAndWhatEachTitleOpens)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_GE(gRoomCount, 2);
    const QString classTitle = w->grids().title(0)->text();
    // The name fills a field of gClassNameWidth characters at the start of the title; the padding
    // is trimmed to compare it with the list text.
    const QString className = platform::TrimRight(classTitle.left(gClassNameWidth));
    const QString teacherTitle = w->grids().title(1)->text();
    const int teacher = platform::ValInt(teacherTitle.left(3));
    ASSERT_GT(teacher, 0);
    const QString roomTitle = NumberZeroPadded(3, 2) + gRoomNames[2];
    // What each title names: the class and teacher shown at the open, and room 2.
    using GridTitle = KbGridArea::GridTitle;
    // Taken before the loop, because the cases overwrite titles 0 and 1 with other kinds of
    // content.
    const GridTitle classNamed = w->grids().gridTitleOf(0);
    const GridTitle teacherNamed = w->grids().gridTitleOf(1);
    const GridTitle roomNamed = GridTitle::room(2);
    enum What { Class, Teacher, Room };
    struct Case {
        const char* state;
        int index;
        What opens;
        const char* after;
        const char* saved;
    };
    // "after" is the mode word expected once the title is clicked, "saved" the word then in
    // gSavedOperationMode. From "人班" a teacher title gives "查师" and saves "人班"; "调课" turns into
    // "查班" but saves nothing, so "先前" stays; "多师" leaves both words alone.
    const Case cases[] = {
        { "调课", 0, Class, "查班", "先前" },
        { "机排", 1, Teacher, "查师", "先前" },
        { "查班", 0, Class, "查班", "查班" },
        { "人班", 1, Teacher, "查师", "人班" },
        { "多人同时有课", 1, Teacher, "查师", "多人同时有课" },
        { "多师", 1, Teacher, "多师", "先前" },
        { "多班", 1, Class, "多班", "先前" },
        { "多室同时有课", 1, Room, "多室同时有课", "先前" },
        { "人室", 0, Room, "人室", "先前" },
        { "人师", 0, Teacher, "人师", "先前" },
        { "人师", 1, Class, "人师", "先前" },
    };
    for (const Case& c : cases) {
        // Must come before the state is set: closing the window puts a mode word back and would
        // overwrite the one under test.
        closeFloatingWindow();
        gOperationMode = QString::fromUtf8(c.state);
        // A marker that is no real state, so an untouched saved word can be told from one written
        // by the click.
        gSavedOperationMode = QStringLiteral("先前");
        w->grids().setGridTitle(c.index,
            c.opens == Class         ? classNamed
                : c.opens == Teacher ? teacherNamed
                                     : roomNamed);
        ASSERT_EQ(w->grids().title(c.index)->text(),
            c.opens == Class         ? classTitle
                : c.opens == Teacher ? teacherTitle
                                     : roomTitle)
            << c.state;
        w->lbl_Click(c.index);
        EXPECT_EQ(gOperationMode, QString::fromUtf8(c.after)) << c.state;
        EXPECT_EQ(gSavedOperationMode, QString::fromUtf8(c.saved)) << c.state;
        EXPECT_EQ(gCurrentGridIndex, c.index) << c.state;
        const FrmJdkb* f = platform::Forms::find<FrmJdkb>();
        ASSERT_NE(f, nullptr) << c.state;
        EXPECT_TRUE(f->isVisible()) << c.state;
        // While a teacher is placed by hand the floating window's list does not draw the item chosen.
        const bool drawn = QString::fromUtf8(c.after) != u"人师";
        switch (c.opens) {
        case Class:
            // The class name starts after the first four characters of the list row.
            EXPECT_EQ(platform::TrimRight(floatingCurrent().mid(4)), className) << c.state;
            if (drawn) {
                EXPECT_TRUE(f->FraJdkb->title().startsWith(className)) << c.state;
            }
            break;
        case Teacher:
            // The list holds all teachers, with the one named by the title as its current row.
            EXPECT_EQ(f->List1->count(), gTeacherCount) << c.state;
            EXPECT_EQ(platform::ValInt(floatingCurrent().left(3)), teacher) << c.state;
            if (drawn) {
                EXPECT_TRUE(f->FraJdkb->title().startsWith(teacherTitle.left(3))) << c.state;
            }
            break;
        case Room:
            EXPECT_EQ(f->List1->count(), gRoomCount) << c.state;
            EXPECT_EQ(floatingCurrent(), roomTitle) << c.state;
            EXPECT_EQ(gSelectedTeacherOrRoomCode, 2) << c.state;
            break;
        }
        if (QString::fromUtf8(c.state) == u"调课") {
            EXPECT_EQ(w->commands().lblZt()->text(), QStringLiteral("查班"));
            EXPECT_EQ(w->commands().lblZt1()->text(), QStringLiteral("查看班级课表"));
        }
    }
    // In "人室" the class grid's title refills the list with every room each time.
    gOperationMode = QStringLiteral("人室");
    // The loop last left a teacher on title 0, so the room is named again before the click.
    w->grids().setGridTitle(0, roomNamed);
    w->lbl_Click(0);
    const FrmJdkb* f = platform::Forms::find<FrmJdkb>();
    ASSERT_NE(f, nullptr);
    // Spoils the first row on purpose: only a real refill on the second click can bring room 1's
    // text back.
    const_cast<FrmJdkb*>(f)->List1->item(0)->setText(QStringLiteral("改过"));
    w->lbl_Click(0);
    EXPECT_EQ(f->List1->item(0)->text(), NumberZeroPadded(3, 1) + gRoomNames[1]);
    saveScreenshot(*const_cast<FrmJdkb*>(f), QStringLiteral("FrmJdkb_room_from_title.png"));
}

TEST_F(FrmKbTitleClickTest, EmptyTitlesAndTheTeacherMarksInTheClassGrid)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(gOperationMode, QStringLiteral("查班"));
    const QString classTitle = w->grids().title(0)->text();
    const KbGridArea::GridTitle classNamed = w->grids().gridTitleOf(0);
    // An empty title: the message; the switched state stays.
    w->grids().clearGridTitle(0);
    gSavedOperationMode = QStringLiteral("先前");
    w->lbl_Click(0);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("框内有内容，单击才有效！")));
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    // "查班" saves itself before the title is looked at, so the marker is replaced even though no
    // window opens.
    EXPECT_EQ(gSavedOperationMode, QStringLiteral("查班"));
    EXPECT_FALSE(platform::Forms::isLoaded<FrmJdkb>());
    w->grids().setGridTitle(0, classNamed);
    EXPECT_EQ(w->grids().title(0)->text(), classTitle);

    // A unified lesson of the class that teacher 1's title will name among its teachers.
    const int nj = w->boxes().HNj(), bj = w->boxes().HBj();
    ASSERT_GT(nj, 0);
    // The loop further down clicks titles 1 and 2, so the class needs at least two teacher rows.
    ASSERT_GE(w->grids().mClassCourseRows, 2);
    const int first = platform::ValInt(w->grids().title(1)->text().left(3));
    int unifiedDay = 0, unifiedPeriod = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday && !unifiedDay; ++d)
        for (int p = 1; p <= gPeriodsPerDay && !unifiedDay; ++p) {
            const QString cell = gClassTimetable(1, d, p, nj, bj);
            // A character of '5' or above at position 9 marks a unified lesson; the length test
            // keeps at(9) in range. Characters 3 to 5 then hold the number of the unified lesson,
            // where an ordinary cell has the teacher code. For "007" and teacher 12, entry (5, 7)
            // becomes "998012", which puts him among its teachers.
            if (cell.size() >= 10 && cell.at(9) >= u'5') {
                const int n = platform::ValInt(cell.mid(3, 3));
                gUnifiedLessons(5, n) = QStringLiteral("998") + NumberZeroPadded(3, first);
                // A day other than 0 ends both loops, so only the first unified lesson found is
                // changed.
                unifiedDay = d;
                unifiedPeriod = p;
            }
        }
    ASSERT_GT(unifiedDay, 0) << "the class has no unified lesson";

    // Each teacher title in turn: its title and its lessons light magenta, the unified lesson light pink.
    for (int i : { 1, 2 }) {
        const int t = platform::ValInt(w->grids().title(size_t(i))->text().left(3));
        ASSERT_GT(t, 0);
        gOperationMode = QStringLiteral("查班");
        w->lbl_Click(i);
        EXPECT_EQ(gOperationMode, QStringLiteral("查师"));
        // Only the clicked title may carry the colour, so the click on title 2 also has to clear
        // the mark left on title 1.
        for (int j = 1; j <= w->grids().mClassCourseRows; ++j)
            EXPECT_EQ(w->grids().title(size_t(j))->styleSheet().contains(QStringLiteral("ff80ff")), j == i)
                << i << j;
        int marked = 0;
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p) {
                const QString cell = gClassTimetable(1, d, p, nj, bj);
                const bool unified = cell.size() >= 10 && cell.at(9) >= u'5';
                // Unified cells are ruled out first, since the same three characters hold a lesson
                // number there and could match a teacher code by chance.
                const bool his = !unified && !cell.isEmpty() && platform::ValInt(cell.mid(3, 3)) == t;
                if (his)
                    ++marked;
                // The prepared lesson must be pink for the first teacher and not for the second.
                // Any other unified lesson has "his" false, so it just must not be magenta.
                if (d == unifiedDay && p == unifiedPeriod)
                    EXPECT_EQ(classBack(*w, d, p) == 0xFFC0FF, t == first) << i;
                else
                    EXPECT_EQ(classBack(*w, d, p) == 0xFF80FF, his) << i << " " << d << " " << p;
            }
        // Without at least one marked lesson the colour checks above could pass on a grid that was
        // never coloured.
        EXPECT_GT(marked, 0) << i;
        EXPECT_EQ(platform::ValInt(floatingCurrent().left(3)), t);
        closeFloatingWindow();
        EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    }

    // A title that names no teacher: its message, and no window.
    w->grids().setGridTitle(3, KbGridArea::GridTitle::text(QStringLiteral("000无")));
    w->lbl_Click(3);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请在教师框内选择教师！")));
    EXPECT_FALSE(platform::Forms::isLoaded<FrmJdkb>());
}

TEST_F(FrmKbTitleClickTest, ClosingTheFloatingWindowEnablesTitlesBeyondThirty)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    // Without a floating window a title click does nothing at all.
    {
        // Keeps the registered calls so that they can be put back for the rest of the test.
        const check::FloatingWindowCalls calls = check::floatingWindow();
        check::floatingWindow() = {};
        gOperationMode = QStringLiteral("调课");
        // With the window registered, this click would turn "调课" into "查班"; the unchanged word
        // shows that the handler left before the state switch.
        w->lbl_Click(0);
        EXPECT_EQ(gOperationMode, QStringLiteral("调课"));
        check::floatingWindow() = calls;
    }
    gOperationMode = QStringLiteral("查班");
    w->session().mGridCount = 40;
    for (int g = 0; g < 40; ++g)
        w->grids().title(size_t(g))->setEnabled(false);
    // The handler is called directly, so it runs although title 1 has just been disabled.
    w->lbl_Click(1);
    ASSERT_TRUE(platform::Forms::isLoaded<FrmJdkb>());
    // Closes through the window's own button, so the titles are enabled again by its closing and
    // not by a call from the test.
    platform::Forms::find<FrmJdkb>()->CmdGb->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(platform::Forms::isLoaded<FrmJdkb>());
    for (int g = 0; g < 40; ++g)
        EXPECT_TRUE(w->grids().title(size_t(g))->isEnabled()) << g;
}

} // namespace
