// Guided placing by teacher ("人师") and by room ("人室") on the demonstration school in the advanced
// interface, driven through toolbar buttons 12 and 13, the course and class boxes and clicks on grid 0:
// the entry refusals, placing on white periods until the count is 0, the orange period's deletion (a unified
// lesson refused), "撤排" taking back a placement or putting a deleted lesson back, and the way out. After
// every step the teacher and room timetables equal their rebuild.
#include "FrmKbFixture.h"

#include "SchoolGenerator.h"

#include "adjust/KbCells.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/TimetableRebuild.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <map>
#include <tuple>
#include <utility>

using namespace Module1;
using schedule::CellMark;

namespace {

// Drives the window as a user would: each helper sets a selection or a current cell, then calls
// the handler or emits the signal that follows such an input, so its effect can be checked as soon
// as the call returns. openWithClassDeleted has to run before chooseCourseAndClass, whitePeriod,
// lessonsOf and shownClassGrid, because these work on the class it leaves in grade and cls.
// Expected values come from the global school data, not from numbers written into the tests.
class FrmKbGuidedTeacherTest : public FrmKbTest {
protected:
    // The window on a copy of the demonstration school, 初二１班's timetable deleted.
    FrmKb* openWithClassDeleted()
    {
        adjusttest::copyDemoSchool(tempDir.path());
        gUsagePasswordState = 2;
        gInterfaceLevel = 1;
        if (!EnterSchedulingWindow())
            return nullptr;
        FrmKb* w = platform::Forms::find<FrmKb>();
        if (!w)
            return nullptr;
        clickFirstClass(*w);
        // The class is looked up by its trimmed name, so the tests do not depend on its position
        // in the school. Grade and cls stay 0 when no name matches.
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                if (platform::Trim(gClassNames(g, c)) == u"初二１班") {
                    grade = g;
                    cls = c;
                }
        const QString code = platform::Code(grade, 2) + platform::Code(cls, 2);
        // The class still has its timetable here, so it is looked for under this option and not
        // under "未排". The option is switched before the row is looked up, because a row number
        // holds only for the list as it stands at that moment.
        w->classBox().optYp()->setChecked(true);
        w->classBox().OptYp_Click();
        w->boxes().selectOnly(schedule::ListBox::LstBj, row(w->classBox().lstBj(), code));
        // The answers are given ahead because the questions come up inside the menu call below.
        // There must be one for each question, in the order asked: three, or four when the school
        // has unified lessons.
        dialogs->answerYes(); // the class
        dialogs->answerYes(); // delete its timetable
        dialogs->answerYes(); // for sure
        if (gUnifiedLessonCount > 0)
            dialogs->answerYes(); // keep the unified lessons
        w->commands().Toolbar1_ButtonMenuClick(QStringLiteral("删除被选班级课表"));
        // The command reloads the window through the event loop. The old pointer is therefore not
        // used again, and callers get the window looked up afresh, or null.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return platform::Forms::find<FrmKb>();
    }
    static int row(const QListWidget* box, const QString& start)
    {
        // Finds the first item whose text begins with the code, or gives -1. The code has to be
        // padded to its full width: "005" cannot match an item of course 15, while a bare "5" or
        // "1" could miss or match wrongly.
        for (int i = 0; i < box->count(); ++i)
            if (box->item(i)->text().startsWith(start))
                return i;
        return -1;
    }
    static int courseCode(const QString& name)
    {
        // The result is the index in gCourseNames, which is also the course code used in the
        // cells. Since 0 is a valid code, a name that is not found gives -1.
        for (int k = 0; k < gCourseCount; ++k)
            if (platform::Trim(gCourseNames[k]) == name)
                return k;
        return -1;
    }
    // The teachers (or rooms) chosen in their box as a press chooses them.
    static void choose(FrmKb& w, bool teachers, const QList<int>& codes)
    {
        // An empty list of codes leaves nothing selected but still runs the press handler; the
        // refusal tests use this to stand for "no teacher" and "no room". Items are matched by the
        // number in their first three characters.
        QListWidget* box = teachers ? w.teacherBox().lstJs() : w.teacherBox().lstJshi();
        box->clearSelection();
        for (int i = 0; i < box->count(); ++i)
            if (codes.contains(platform::ValInt(box->item(i)->text().left(3)))) {
                // Setting the current item can replace the selection in Qt, so it is done only for
                // the first match, before any other item is added to the selection.
                if (box->selectedItems().isEmpty())
                    box->setCurrentItem(box->item(i));
                box->item(i)->setSelected(true);
            }
        // Selecting items from code sends no mouse press, so the handler that a real press would
        // reach is called here.
        if (teachers)
            w.teacherBox().LstJs_MouseDown(Qt::LeftButton);
        else
            w.teacherBox().LstJshi_MouseDown(Qt::LeftButton);
    }
    // The course, then the class chosen in their boxes.
    void chooseCourseAndClass(FrmKb& w, int course)
    {
        // The course comes first because the class box then lists the classes of that course, and
        // the class's row is valid only in that list. A failed assertion returns from this helper
        // alone, not from the calling test.
        w.courseBox().lstKc()->setCurrentRow(row(w.courseBox().lstKc(), platform::Code(course, 3)));
        const int r = row(w.classBox().lstBj(), platform::Code(grade, 2) + platform::Code(cls, 2));
        ASSERT_GE(r, 0);
        w.boxes().selectOnly(schedule::ListBox::LstBj, r);
        w.LstBj_Click();
    }
    static void click(FrmKb& w, int day, int period)
    {
        // Emitting the signal does not move the grid's current cell, so row and column are set
        // first, as a real click leaves them. CellOf turns the day and period into the grid's own
        // coordinates.
        const adjust::CellAddress a = adjust::CellOf(day, period);
        platform::TimetableGrid* g = w.grids().grid(0);
        g->setRow(a.row);
        g->setCol(a.col);
        emit g->clicked(a.row, a.col);
    }
    bool whitePeriod(const FrmKb& w, int& day, int& period) const
    {
        // Takes the first match, day by day and then period by period. Both conditions are needed:
        // the mark belongs to the week in grid 0, the teacher's or the room's, while the cell
        // tested for emptiness belongs to the class. When nothing is found, day and period keep
        // their former values.
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p)
                if (w.session().cellMark(0, d, p) == CellMark::Allowed
                    && gClassTimetable(1, d, p, grade, cls).isEmpty()) {
                    day = d;
                    period = p;
                    return true;
                }
        return false;
    }
    int classBoxCount(const FrmKb& w) const
    {
        // An item holds a 4-character code, the name in gClassNameWidth characters, then the count
        // in two characters; with a name width of 10 the count is read from positions 14 and 15.
        // With no class selected the result is -1, which keeps that case apart from a count of 0.
        const QListWidgetItem* item = w.classBox().lstBj()->selectedItems().value(0);
        return item ? item->text().mid(gClassNameWidth + 4, 2).trimmed().toInt() : -1;
    }
    int lessonsOf(int course) const
    {
        int n = 0;
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p) {
                // A lesson cell holds the course in characters 0 to 2, the teacher in 3 to 5, the
                // room in 6 to 8 and a digit at 9: "0120340051" is course 12, teacher 34, room 5,
                // digit 1. Cells with a digit of 5 or more are not counted. The length is tested
                // first, because at(9) must not be reached on an empty or short cell.
                const QString& cell = gClassTimetable(1, d, p, grade, cls);
                n += cell.size() >= 10 && platform::ValInt(cell.left(3)) == course && cell.at(9) < u'5' ? 1
                                                                                                        : 0;
            }
        return n;
    }
    // The class's grid among grids 1 and up, shown with its title; 0 when none shows it.
    int shownClassGrid(const FrmKb& w) const
    {
        // Grid 0 holds the teacher's or room's own week, which is why 0 is free to mean "none".
        // isHidden looks at the widget's own state, so the search also works while the window
        // itself is not on screen. Names are compared without the padding that fills them to
        // gClassNameWidth.
        const QString name = platform::TrimRight(gClassNames(grade, cls));
        for (int k = 1; k < KbGridArea::kGrids && k < w.session().mGridCount; ++k)
            if (!w.grids().grid(k)->isHidden() && !w.grids().title(k)->isHidden()
                && platform::TrimRight(w.grids().title(k)->text().left(gClassNameWidth)) == name)
                return k;
        return 0;
    }
    // The class box lists the classes of the "未排" option again, as after the window's load, and the first
    // of them is shown as a click shows it: the course box counts the lessons still to place ("需排").
    static void expectUnscheduledClassBox(const FrmKb& w)
    {
        // Any state other than 1 counts as unscheduled, so the expected number comes from the
        // school data and not from the box under test.
        int unscheduled = 0;
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                unscheduled += gClassScheduled(g, c) == 1 ? 0 : 1;
        EXPECT_TRUE(w.classBox().optWp()->isChecked());
        EXPECT_EQ(w.classBox().lstBj()->count(), unscheduled);
        // The two characters go in before the last two of the plain caption: a caption of six
        // characters gets them at index 4 and becomes eight long.
        QString caption = KbBoxesBand::courseFrameCaption();
        EXPECT_EQ(w.courseBox().fraKc()->title(), caption.insert(caption.size() - 2, QStringLiteral("需排")));
    }
    void expectTimetablesFollow(FrmKb& w)
    {
        // An empty result means that the stored timetables equal their rebuild. Comparing text and
        // not a flag makes a failure print the first-hand description of what differs.
        EXPECT_EQ(schedule::DifferenceFromRebuild(w.store()), QString());
    }
    int grade = 0, cls = 0;
};

// The stages build on each other and cannot be reordered. With 5 weekly lessons the class box goes
// from 5 down to 0, back to 1 after "撤排", to 2 after the orange period's deletion and to 1 after
// its undo, so 4 lessons are left when the state ends.
TEST_F(FrmKbGuidedTeacherTest, ATeachersLessonsArePlacedTakenBackAndLeft)
{
    FrmKb* w = openWithClassDeleted();
    ASSERT_NE(w, nullptr);
    const int maths = courseCode(QStringLiteral("数学"));
    ASSERT_GE(maths, 0);
    int teacher = 0, weekly = 0;
    // Rows of the class data count from 1; field 1 is the course, 2 its teacher and 3 its lessons
    // a week.
    for (int r = 1; r <= gClassCourseCount(grade, cls); ++r)
        if (gClassCourseData(r, 1, grade, cls) == maths) {
            teacher = gClassCourseData(r, 2, grade, cls);
            weekly = gClassCourseData(r, 3, grade, cls);
        }
    ASSERT_GT(teacher, 0);
    // Two lessons are the least that will do: one is taken back by "撤排", and another must still
    // stand to be deleted from an orange period.
    ASSERT_GE(weekly, 2);

    // Refusals: no teacher, several teachers, a joint-teaching teacher.
    choose(*w, true, {});
    w->guided().MnuRprb_Click();
    EXPECT_EQ(dialogs->texts().back(), QStringLiteral("“人师”方式排课必须在教师框选择某一位教师！"));
    // The second code is chosen to differ from the teacher's own, so two items really are
    // selected.
    choose(*w, true, { teacher, teacher == 1 ? 2 : 1 });
    w->guided().MnuRprb_Click();
    EXPECT_EQ(dialogs->texts().back(),
        QStringLiteral("“人师”方式排课不能选择多位教师，只能在教师框选择某一位教师！"));
    EXPECT_NE(gOperationMode, QStringLiteral("人师"));

    // A teacher without courses leaves the state at once.
    int idle = 0;
    // Looks for the first teacher whom no class data row names. If every teacher has a course,
    // idle stays 0 and this part is passed over.
    for (int t = 1; t <= gTeacherCount && idle == 0; ++t) {
        bool teaches = false;
        for (int g = gFirstGrade; g <= gLastGrade && !teaches; ++g)
            for (int c = 1; c <= gClassesPerGrade[g] && !teaches; ++c)
                for (int r = 1; r <= gClassCourseCount(g, c) && !teaches; ++r)
                    teaches = gClassCourseData(r, 2, g, c) == t;
        idle = teaches ? 0 : t;
    }
    if (idle > 0) {
        choose(*w, true, { idle });
        w->guided().MnuRprb_Click();
        EXPECT_TRUE(dialogs->saw(QStringLiteral("该教师没有安排非统一课的课程！请在教师框选择其他教师。")));
        // Leaving the state can replace the window, so it is looked up again before anything else
        // is read from it.
        w = platform::Forms::find<FrmKb>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    }

    // Placed lessons locked; the teacher box locked while the state lasts.
    gLockManualPlacements = 1;
    gLockBoxesInManualMode = 1;
    choose(*w, true, { teacher });
    QToolButton* button12 = w->commands().Toolbar1ButtonWidget(12);
    EXPECT_EQ(button12->text(), QStringLiteral("人师"));
    ASSERT_TRUE(button12->isEnabled());
    w->commands().Toolbar1_ButtonClick(QStringLiteral("人师"));
    ASSERT_EQ(gOperationMode, QStringLiteral("人师"));
    EXPECT_EQ(w->courseBox().fraKc()->title(), QStringLiteral("该教师任教的课程"));
    EXPECT_EQ(w->classBox().fraBj()->title(), QStringLiteral("任教的班级及节数"));
    // The button's caption is broken over several lines, so the line breaks are taken out before
    // comparing.
    EXPECT_EQ(w->boxes().cmdTC()->text().remove('\n'), QStringLiteral("退出人排教师课表"));
    EXPECT_TRUE(w->grids().title(0)->text().startsWith(platform::Code(teacher, 3)));
    ASSERT_GE(row(w->courseBox().lstKc(), platform::Code(maths, 3)), 0);
    // The classes of the teacher's course are shown beside the teacher's week, before and after a class is
    // chosen.
    EXPECT_GT(shownClassGrid(*w), 0);
    chooseCourseAndClass(*w, maths);
    EXPECT_GT(shownClassGrid(*w), 0);
    EXPECT_EQ(classBoxCount(*w), weekly);
    EXPECT_FALSE(w->teacherBox().lstJs()->isEnabled());
    saveScreenshot(*w, QStringLiteral("FrmKb_guided_by_teacher.png"));

    // Placed on white periods until the class box says 0.
    int day = 0, period = 0;
    // A white period is searched for again in every round, since each placing fills a cell. After
    // the loop day and period still name the last placement, which the "撤排" step relies on.
    for (int placed = 0; placed < weekly; ++placed) {
        ASSERT_TRUE(whitePeriod(*w, day, period)) << placed;
        click(*w, day, period);
        const QString& cell = gClassTimetable(1, day, period, grade, cls);
        EXPECT_EQ(platform::ValInt(cell.left(3)), maths);
        EXPECT_EQ(platform::ValInt(cell.mid(3, 3)), teacher);
        // The first index chooses one of two layers of the timetable; a placing has to write the
        // same cell into both.
        EXPECT_EQ(gClassTimetable(2, day, period, grade, cls), cell);
        EXPECT_EQ(cell.mid(9, 1), QStringLiteral("1"));
        EXPECT_EQ(platform::ValInt(gTeacherTimetable(1, day, period, teacher).left(3)), maths);
        EXPECT_EQ(classBoxCount(*w), weekly - placed - 1);
        const int k = shownClassGrid(*w);
        ASSERT_GT(k, 0);
        const adjust::CellAddress at = adjust::CellOf(day, period);
        EXPECT_FALSE(w->grids().grid(k)->textMatrix(at.row, at.col).isEmpty()) << "the placing is shown";
        expectTimetablesFollow(*w);
    }
    EXPECT_EQ(lessonsOf(maths), weekly);
    // Separate variables keep day and period on the last placement. They stay 0 when no white
    // period is left, and the unified lesson step then falls back to day 1.
    int spareDay = 0, sparePeriod = 0;
    if (whitePeriod(*w, spareDay, sparePeriod)) {
        click(*w, spareDay, sparePeriod);
        EXPECT_EQ(dialogs->texts().back(), QStringLiteral("该班的该课程未排的节数为0，不能再排！"));
    }

    // "撤排" takes the last placement back; the count comes back once.
    QToolButton* button17 = w->commands().Toolbar1ButtonWidget(17);
    EXPECT_EQ(button17->text(), QStringLiteral("撤排"));
    EXPECT_EQ(button17->toolTip(), QStringLiteral("撤消人师操作"));
    button17->click();
    EXPECT_EQ(lessonsOf(maths), weekly - 1);
    EXPECT_TRUE(gClassTimetable(1, day, period, grade, cls).isEmpty());
    EXPECT_EQ(classBoxCount(*w), 1);
    expectTimetablesFollow(*w);

    // An orange period holding one of the class's lessons: deleted after the question, put back by the undo.
    int orangeDay = 0, orangePeriod = 0;
    // After the undo at least one maths lesson still stands; the first one in the week serves as
    // the orange period.
    for (int d = gFirstWeekday; d <= gLastWeekday && orangeDay == 0; ++d)
        for (int p = 1; p <= gPeriodsPerDay && orangeDay == 0; ++p)
            if (platform::ValInt(gClassTimetable(1, d, p, grade, cls).left(3)) == maths) {
                orangeDay = d;
                orangePeriod = p;
            }
    ASSERT_GT(orangeDay, 0);
    EXPECT_EQ(w->session().cellMark(0, orangeDay, orangePeriod), CellMark::Discouraged);
    dialogs->answerYes();
    click(*w, orangeDay, orangePeriod);
    EXPECT_TRUE(dialogs->texts().back().endsWith(QStringLiteral("，删除已有的课吗？")))
        << dialogs->texts().back().toStdString();
    EXPECT_TRUE(gClassTimetable(1, orangeDay, orangePeriod, grade, cls).isEmpty());
    EXPECT_TRUE(gTeacherTimetable(1, orangeDay, orangePeriod, teacher).isEmpty());
    EXPECT_EQ(classBoxCount(*w), 2);
    expectTimetablesFollow(*w);
    w->MnuCx_Click();
    EXPECT_EQ(platform::ValInt(gClassTimetable(1, orangeDay, orangePeriod, grade, cls).left(3)), maths);
    EXPECT_EQ(classBoxCount(*w), 1);
    expectTimetablesFollow(*w);

    // A unified lesson in the teacher's week is refused: nothing is deleted.
    gTeacherTimetable(1, spareDay > 0 ? spareDay : 1, 1, teacher) = QStringLiteral("0019001000");
    const QString unified = gTeacherTimetable(1, spareDay > 0 ? spareDay : 1, 1, teacher);
    w->session().setCellMark(0, spareDay > 0 ? spareDay : 1, 1, CellMark::Discouraged);
    click(*w, spareDay > 0 ? spareDay : 1, 1);
    EXPECT_EQ(dialogs->texts().back(),
        QStringLiteral("该节是统一课，最好先在“全校排课条件”的“统一课”页修改统一课。"));
    EXPECT_EQ(gTeacherTimetable(1, spareDay > 0 ? spareDay : 1, 1, teacher), unified);
    gTeacherTimetable(1, spareDay > 0 ? spareDay : 1, 1, teacher).clear();
    gTeacherTimetable(2, spareDay > 0 ? spareDay : 1, 1, teacher).clear();

    // A meeting block cleared after the question: the cell is empty in both layers, and the undo, which
    // cannot name such a change, is off.
    int blockDay = 0, blockPeriod = 0;
    // The block is a single character, not a full lesson cell, and is written into both layers of
    // a period that was white. As the direct write judges nothing, the mark and the reasons for
    // the period are set by hand.
    ASSERT_TRUE(whitePeriod(*w, blockDay, blockPeriod));
    gTeacherTimetable(1, blockDay, blockPeriod, teacher) = QStringLiteral("6");
    gTeacherTimetable(2, blockDay, blockPeriod, teacher) = QStringLiteral("6");
    w->session().setCellMark(0, blockDay, blockPeriod, CellMark::Discouraged);
    w->session().mSwapReasons(blockDay, blockPeriod, 0).clear();
    dialogs->answerYes();
    click(*w, blockDay, blockPeriod);
    EXPECT_TRUE(dialogs->texts().back().endsWith(QStringLiteral("不空，删除已有的课吗？")));
    EXPECT_TRUE(gTeacherTimetable(1, blockDay, blockPeriod, teacher).isEmpty());
    EXPECT_TRUE(gTeacherTimetable(2, blockDay, blockPeriod, teacher).isEmpty());
    // The two checks belong together: the change cannot be taken back, yet it still has to count
    // as unsaved.
    EXPECT_FALSE(w->commands().menuEntry(QStringLiteral("MnuCx"))->isEnabled());
    EXPECT_TRUE(w->hasUnsavedChanges());

    // Chosen again, the class shows its class data less the lessons in the teacher's week.
    chooseCourseAndClass(*w, maths);
    // Now weekly - 1 lessons stand, so the box has to say 1; the cleared block was no lesson of
    // the course and does not count.
    EXPECT_EQ(classBoxCount(*w), weekly - lessonsOf(maths));

    // Leaving: the class view again, the timetables as their rebuild.
    w->boxes().cmdTC()->click();
    w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_TRUE(w->teacherBox().lstJs()->isEnabled());
    expectUnscheduledClassBox(*w);
    EXPECT_EQ(lessonsOf(maths), weekly - 1);
    saveScreenshot(*w, QStringLiteral("FrmKb_guided_by_teacher_left.png"));
    expectTimetablesFollow(*w);
}

TEST_F(FrmKbGuidedTeacherTest, ARoomsLessonIsPlacedAndTakenBack)
{
    FrmKb* w = openWithClassDeleted();
    ASSERT_NE(w, nullptr);
    int lab = 0;
    for (int r = 1; r <= gRoomCount; ++r)
        if (platform::Trim(gRoomNames[r]) == u"微机室")
            lab = r;
    ASSERT_GT(lab, 0);
    int course = -1;
    // Field 5 of a class data row is the room. The search starts from -1 because 0 is a valid
    // course code; if several rows use the room, the last one is taken.
    for (int r = 1; r <= gClassCourseCount(grade, cls); ++r)
        if (gClassCourseData(r, 5, grade, cls) == lab)
            course = gClassCourseData(r, 1, grade, cls);
    ASSERT_GE(course, 0);

    choose(*w, false, {});
    w->guided().MnuRpsb_Click();
    EXPECT_EQ(dialogs->texts().back(), QStringLiteral("“人室”方式排课必须在教室框选择某一个教室！"));
    choose(*w, false, { lab, lab == 1 ? 2 : 1 });
    w->guided().MnuRpsb_Click();
    EXPECT_EQ(dialogs->texts().back(),
        QStringLiteral("“人室”方式排课不能选择多个教室，只能在教室框选择某一个教室！"));
    EXPECT_NE(gOperationMode, QStringLiteral("人室"));

    choose(*w, false, { lab });
    QToolButton* button13 = w->commands().Toolbar1ButtonWidget(13);
    EXPECT_EQ(button13->text(), QStringLiteral("人室"));
    ASSERT_TRUE(button13->isEnabled());
    w->commands().Toolbar1_ButtonClick(QStringLiteral("人室"));
    ASSERT_EQ(gOperationMode, QStringLiteral("人室"));
    EXPECT_EQ(w->courseBox().fraKc()->title(), QStringLiteral("在该教室上的课程"));
    EXPECT_GT(shownClassGrid(*w), 0);
    chooseCourseAndClass(*w, course);
    EXPECT_GT(shownClassGrid(*w), 0) << "the class grids stay once a class is chosen";
    saveScreenshot(*w, QStringLiteral("FrmKb_guided_by_room.png"));
    // The starting count is read from the box, so the checks below follow its change: one less
    // after the placing, the same again after "撤排".
    const int left = classBoxCount(*w);
    ASSERT_GT(left, 0);
    int day = 0, period = 0;
    ASSERT_TRUE(whitePeriod(*w, day, period));
    click(*w, day, period);
    EXPECT_EQ(platform::ValInt(gClassTimetable(1, day, period, grade, cls).mid(6, 3)), lab);
    EXPECT_FALSE(gRoomTimetable(1, day, period, lab).isEmpty());
    EXPECT_EQ(classBoxCount(*w), left - 1);
    expectTimetablesFollow(*w);
    EXPECT_EQ(w->commands().Toolbar1ButtonWidget(17)->toolTip(), QStringLiteral("撤消人室操作"));
    w->commands().Toolbar1ButtonWidget(17)->click();
    EXPECT_TRUE(gClassTimetable(1, day, period, grade, cls).isEmpty());
    EXPECT_TRUE(gRoomTimetable(1, day, period, lab).isEmpty());
    EXPECT_EQ(classBoxCount(*w), left);
    expectTimetablesFollow(*w);
    w->boxes().cmdTC()->click();
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    expectUnscheduledClassBox(*w);
}

// A generated senior school (完全中学, six grades) and the teacher with the most classes of one course:
// "人师" shows the teacher's week in grid 0 and the week of each class of the course chosen in grids 1 and
// up, in the order of the class box, at the smallest window and at a large one; each placing shows at once in
// the teacher's week and in the class's.
TEST_F(FrmKbGuidedTeacherTest, SeniorSchoolTeacherShowsTheWeeksOfHisClassesBesideHisOwn)
{
    for (const QSize size : { QSize(1000, 700), QSize(1600, 1000) }) {
        SCOPED_TRACE(size.width());
        // Each pass needs a fresh window and session. Qt holds back deferred deletions until
        // control returns to the event loop, so they are sent explicitly; the old window is then
        // gone before the session it worked on is reset.
        platform::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        adjust::kbSession() = {};
        // The screen size is given in twips, 15 to a pixel: 1000 pixels become 15000.
        adjusttest::setScreen(size.width() * 15, size.height() * 15);
        schoolgen::SchoolParams params;
        params.schoolType = 2;
        params.classesPerGrade = 4;
        params.seed = 3;
        const QString base = path(QStringLiteral("完中"));
        ASSERT_TRUE(schoolgen::GenerateSchool(params, base));
        adjusttest::setFilePaths(base);
        gInterfaceLevel = 1;
        ASSERT_TRUE(EnterSchedulingWindow());
        FrmKb* w = platform::Forms::find<FrmKb>();
        ASSERT_NE(w, nullptr);
        w->show();
        QCoreApplication::processEvents();
        // The teacher and course with the most classes.
        std::map<std::pair<int, int>, int> classes;
        // Counts the classes for each pair of teacher and course. Rows without a teacher, code 0,
        // are left out.
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                for (int r = 1; r <= gClassCourseCount(g, c); ++r)
                    if (gClassCourseData(r, 2, g, c) > 0)
                        ++classes[{ gClassCourseData(r, 2, g, c), gClassCourseData(r, 1, g, c) }];
        int teacher = 0, course = 0, most = 0;
        // Only a larger count replaces the choice, so on a tie the pair first in map order wins,
        // the one with the lowest teacher code and then the lowest course code.
        for (const auto& [key, n] : classes)
            if (n > most) {
                std::tie(teacher, course) = key;
                most = n;
            }
        ASSERT_GE(most, 3);
        choose(*w, true, { teacher });
        w->commands().Toolbar1_ButtonClick(QStringLiteral("人师"));
        ASSERT_EQ(gOperationMode, QStringLiteral("人师"));
        w->courseBox().lstKc()->setCurrentRow(row(w->courseBox().lstKc(), platform::Code(course, 3)));
        w->LstKc_Click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(w->grids().grid(0)->isVisible());
        EXPECT_TRUE(w->grids().title(0)->text().startsWith(platform::Code(teacher, 3)));
        const int listed = w->classBox().lstBj()->count();
        ASSERT_EQ(listed, most);
        // Row j - 1 of the class box belongs to grid j, since grid 0 is taken by the teacher's
        // week. When more classes are listed than there are grids, only those with a grid are
        // checked.
        const auto expectClassGrids = [&](const char* when) {
            SCOPED_TRACE(when);
            for (int j = 1; j <= listed && j < w->session().mGridCount; ++j) {
                int g = 0, c = 0;
                w->boxes().Bjksnjbj(j - 1, g, c);
                EXPECT_TRUE(w->grids().grid(j)->isVisible()) << j;
                EXPECT_TRUE(w->grids().title(j)->isVisible()) << j;
                EXPECT_EQ(platform::TrimRight(w->grids().title(j)->text().left(gClassNameWidth)),
                    platform::TrimRight(gClassNames(g, c)))
                    << j;
            }
        };
        expectClassGrids("course chosen");
        // Without this the loop above could pass after checking few grids or none.
        EXPECT_GE(std::min(listed, w->session().mGridCount - 1), 3);
        // A class chosen and a lesson placed on a white period.
        w->boxes().selectOnly(schedule::ListBox::LstBj, 1);
        w->LstBj_Click();
        QCoreApplication::processEvents();
        expectClassGrids("class chosen");
        int g = 0, c = 0;
        w->boxes().Bjksnjbj(1, g, c);
        // The search is written out here because whitePeriod reads the fixture's grade and cls,
        // which this test never sets.
        int day = 0, period = 0;
        for (int d = gFirstWeekday; d <= gLastWeekday && day == 0; ++d)
            for (int p = 1; p <= gPeriodsPerDay && day == 0; ++p)
                if (w->session().cellMark(0, d, p) == CellMark::Allowed
                    && gClassTimetable(1, d, p, g, c).isEmpty()) {
                    day = d;
                    period = p;
                }
        ASSERT_GT(day, 0);
        click(*w, day, period);
        EXPECT_EQ(platform::ValInt(gClassTimetable(1, day, period, g, c).left(3)), course);
        const adjust::CellAddress at = adjust::CellOf(day, period);
        EXPECT_FALSE(w->grids().grid(0)->textMatrix(at.row, at.col).trimmed().isEmpty());
        // Row 1 of the class box was chosen, so the class's own week stands in grid 2.
        EXPECT_FALSE(w->grids().grid(2)->textMatrix(at.row, at.col).trimmed().isEmpty());
        expectClassGrids("lesson placed");
        expectTimetablesFollow(*w);
        saveScreenshot(*w, QStringLiteral("FrmKb_guided_senior_%1.png").arg(size.width()));
    }
}

// "人室" at 1000 x 700: the weeks of the classes beside the room's hold every lesson whole in their cells.
TEST_F(FrmKbGuidedTeacherTest, ClassWeeksBesideTheRoomHoldTheirLessonsWholeAtTheSmallestWindow)
{
    adjusttest::setScreen(1000 * 15, 700 * 15);
    adjusttest::copyDemoSchool(tempDir.path());
    gUsagePasswordState = 2;
    gInterfaceLevel = 1;
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    w->show();
    clickFirstClass(*w);
    choose(*w, false, { 1 });
    w->commands().Toolbar1_ButtonClick(QStringLiteral("人室"));
    ASSERT_EQ(gOperationMode, QStringLiteral("人室"));
    QCoreApplication::processEvents();
    int shown = 0;
    // Grid 0, the room's week, is left out. The inner loops begin at 1 to pass over the heading
    // row and column, and the count of shown grids makes sure that the width check has had
    // something to measure.
    for (int g = 1; g < w->session().mGridCount; ++g) {
        const platform::TimetableGrid* grid = w->grids().grid(g);
        if (!grid->isVisible())
            continue;
        ++shown;
        for (int r = 1; r < grid->rows(); ++r)
            for (int c = 1; c < grid->cols(); ++c)
                EXPECT_LE(grid->textWidth(grid->textMatrix(r, c)), grid->columnWidth(c))
                    << g << " " << r << "," << c << " " << grid->textMatrix(r, c).toStdString();
    }
    EXPECT_GE(shown, 2);
    saveScreenshot(*w, QStringLiteral("FrmKb_guided_by_room_1000x700.png"));
}

// The band while "人师" or "人室" lasts, on the windows of several screens.
struct BandCase {
    // Also serves as the suffix of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    int screenWidth, screenHeight; // twips
    bool byTeacher;
};

// GoogleTest finds this by its name and prints the case's name in place of the bytes of the
// struct.
void PrintTo(const BandCase& c, std::ostream* os)
{
    *os << c.name;
}

class FrmKbGuidedBandTest : public FrmKbGuidedTeacherTest, public testing::WithParamInterface<BandCase> {
protected:
    static std::vector<QWidget*> bandControls(const FrmKb& w)
    {
        // The order is fixed: geometries are compared by index before and after the state, and the
        // test below takes entry 11 to be the room frame. A new control belongs at the end, or
        // that index has to change as well.
        const KbBoxesBand& b = w.boxes();
        return { b.fraTs(), w.classBox().fraBj(), w.classBox().lstBj(), w.courseBox().fraKc(),
            w.courseBox().lstKc(), w.teacherBox().fraJs(), w.teacherBox().lstJs(), w.teacherBox().optDm(),
            w.teacherBox().optXm(), w.teacherBox().lblJskz(), w.teacherBox().txtJskz(),
            w.teacherBox().fraJshi(), w.teacherBox().lstJshi() };
    }
    // Every control of an arranged frame inside it, the teacher box beside the sort options and the quick
    // find; the frames and the exit button side by side, as high as the hint frame, inside the window.
    static void expectArranged(const FrmKb& w, const char* when)
    {
        SCOPED_TRACE(when);
        const KbBoxesBand& b = w.boxes();
        std::vector<QWidget*> arranged { w.courseBox().fraKc(), w.classBox().fraBj(), b.cmdTC(),
            w.teacherBox().fraJs() };
        // The room frame has to be shown at full height only when the school has rooms.
        if (gRoomCount > 0)
            arranged.push_back(w.teacherBox().fraJshi());
        for (QWidget* frame : arranged) {
            EXPECT_FALSE(frame->isHidden());
            EXPECT_EQ(frame->height(), b.fraTs()->height());
        }
        expectSideBySide(w,
            { b.fraTs(), w.courseBox().fraKc(), w.classBox().fraBj(), b.cmdTC(), w.teacherBox().fraJs(),
                w.teacherBox().fraJshi() });
        expectTeacherBoxBesideItsOptions(w.teacherBox());
    }
};

TEST_P(FrmKbGuidedBandTest, FramesHoldTheirControlsWhileTheStateLastsAndGiveThemBackAfter)
{
    const BandCase& k = GetParam();
    adjusttest::setScreen(k.screenWidth, k.screenHeight);
    adjusttest::copyDemoSchool(tempDir.path());
    gUsagePasswordState = 2;
    gInterfaceLevel = 1;
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    clickFirstClass(*w);
    // Rectangles are stored and not widgets, because the window may be another one after the state
    // is left.
    std::vector<QRect> before;
    for (const QWidget* control : bandControls(*w))
        before.push_back(control->geometry());
    if (k.byTeacher) {
        // The teacher of the first class's first course row is taken, so the choice has a course
        // to show; a teacher without one would leave the state at once.
        choose(*w, true, { gClassCourseData(1, 2, gFirstGrade, 1) });
        w->commands().Toolbar1_ButtonClick(QStringLiteral("人师"));
        ASSERT_EQ(gOperationMode, QStringLiteral("人师"));
    } else {
        choose(*w, false, { 1 });
        w->commands().Toolbar1_ButtonClick(QStringLiteral("人室"));
        ASSERT_EQ(gOperationMode, QStringLiteral("人室"));
    }
    QCoreApplication::processEvents();
    expectArranged(*w, "entered");
    const QRect rooms = w->teacherBox().fraJshi()->geometry();
    // Only a room frame that already fitted into the window can be expected to keep its place.
    if (!k.byTeacher && before[11].right() <= w->width()) {
        EXPECT_EQ(rooms, before[11]); // the room frame stays where it is
    }
    saveScreenshot(*w, QStringLiteral("FrmKb_guided_band_%1.png").arg(QString::fromLatin1(k.name)));
    // The window resized while the state lasts: the arrangement follows it.
    const QSize size = w->size();
    // The original size is restored before leaving, since the geometries recorded at the start
    // hold only for that size.
    w->resize(size.width() - 120, size.height() - 40);
    QCoreApplication::processEvents();
    expectArranged(*w, "narrower");
    w->resize(size);
    QCoreApplication::processEvents();

    w->boxes().cmdTC()->click();
    w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    QCoreApplication::processEvents();
    const std::vector<QWidget*> controls = bandControls(*w);
    for (size_t i = 0; i < controls.size(); ++i)
        EXPECT_EQ(controls[i]->geometry(), before[i]) << i << " " << where(controls[i]);
    // The casts give the three different widget types one common type, which the braced list
    // needs.
    for (QWidget* option : { static_cast<QWidget*>(w->classBox().optWp()),
             static_cast<QWidget*>(w->classBox().optYp()), static_cast<QWidget*>(w->boxes().fraQx()) })
        EXPECT_FALSE(option->isHidden());
    EXPECT_TRUE(w->boxes().cmdTC()->isHidden());
}

// Each of the two states runs on three screens. At 15 twips to a pixel they measure 1024 x 768,
// 1440 x 840 and 1600 x 1000.
INSTANTIATE_TEST_SUITE_P(Screens, FrmKbGuidedBandTest,
    testing::Values(BandCase { "ByTeacherSmallest", 15360, 11520, true },
        BandCase { "ByTeacherDesign", 21600, 12600, true }, BandCase { "ByTeacherLarge", 24000, 15000, true },
        BandCase { "ByRoomSmallest", 15360, 11520, false }, BandCase { "ByRoomDesign", 21600, 12600, false },
        BandCase { "ByRoomLarge", 24000, 15000, false }),
    [](const testing::TestParamInfo<BandCase>& info) { return std::string(info.param.name); });

} // namespace
