// The commit of a class's course rows on the demonstration school: what a refusal leaves alone, what a
// commit takes out of a scheduled class's timetable, the finished flags and the joint-teaching records.
#include "DemoSchool.h"

#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "core/TimetableFile.h"
#include "schedule/TimetableRebuild.h"
#include "setup/classdata/ClassDataCommit.h"

using namespace Module1;
using namespace setup;

namespace {

// The fixture works on one class, c, of the demonstration school. A test takes that class's rows,
// alters them, wraps them with request() and passes them with hooks to CommitClassRows; then it
// compares the global tables, the timetable file and the hook counters with what they were before.
// The globals are shared by all of this, so values needed for comparison are copied before the
// commit.
class ClassDataCommitTest : public setuptest::DemoSchoolTest {
protected:
    void SetUp() override
    {
        DemoSchoolTest::SetUp();
        loadDemo(true);
        c = setuptest::DemoClass(0);
        // The teacher and room timetables as the scheduling window builds them from the class timetable.
        gTimetableLayer = 1;
        // gTimetableLayer has to be set before this loop. The store is filled class by class here,
        // so that DifferenceFromRebuild(store) can start from an empty difference.
        for (const auto& [g, l] : ClassesInOrder())
            store.Bjkbsjjjskb(g, l);
        // The hooks take the place of a scheduling window: they count their calls, and the saving
        // one returns saveAnswer. Both capture this, so a test can still change saveAnswer after
        // SetUp.
        hooks.closeSchedulingWindow = [this] { ++closed; };
        hooks.saveSchedulingWindow = [this] {
            ++saves;
            return saveAnswer;
        };
    }

    // changed holds course codes of three digits, so course 7 is passed as "007". Left empty, the
    // request names no course as changed.
    CommitRequest request(const CourseRows& rows, const QString& changed = {})
    {
        CommitRequest r;
        r.grade = c.grade;
        r.cls = c.cls;
        r.rows = rows;
        r.changedCourseCodes = changed;
        r.weekPeriods = WeekPeriods();
        return r;
    }

    // Cells of the class holding the course (not unified), on the layer.
    int cellsOf(int course, int layer = 1) const
    {
        int n = 0;
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p) {
                // Free and unified cells are ruled out before the course numbers are compared, so
                // a unified lesson is not counted as one of the class's own lessons.
                const ClassCell cell = ParseClassCell(gClassTimetable(layer, d, p, c.grade, c.cls));
                if (!cell.isFree() && !cell.isUnified() && cell.course == course)
                    ++n;
            }
        return n;
    }

    // A row of the class whose course has a teacher and a room when one exists, else one with a teacher.
    int pickRow(const CourseRows& rows) const
    {
        // The first row with both teacher and room is returned at once; withTeacher remembers the
        // first row that has just a teacher. The result is -1 when no row qualifies, which is why
        // callers assert the index before using it.
        int withTeacher = -1;
        for (int i = 0; i < int(rows.size()); ++i) {
            // Two lessons are the minimum because the test of locked lessons locks two of them.
            if (rows[size_t(i)].teacher.isEmpty() || cellsOf(CellCode(rows[size_t(i)].course)) < 2)
                continue;
            if (!rows[size_t(i)].room.isEmpty())
                return i;
            if (withTeacher < 0)
                withTeacher = i;
        }
        return withTeacher;
    }

    schedule::SchedulingSession session;
    schedule::NullTimetableView view;
    // Members are initialised in the order of their declaration, and store is built from session
    // and view, so it has to stay below them.
    schedule::TimetableStore store { session, view };
    CommitHooks hooks;
    setuptest::ClassRef c;
    int closed = 0;
    int saves = 0;
    bool saveAnswer = true;
};

TEST_F(ClassDataCommitTest, DeletingACourseOfAScheduledClassTakesOutOnlyItsLessons)
{
    // The store must agree with a rebuild before the commit, or the same check afterwards would
    // prove nothing about the commit.
    ASSERT_EQ(schedule::DifferenceFromRebuild(store), QString());
    ASSERT_TRUE(ClassHasLessons(c.grade, c.cls));
    CourseRows rows = RowsOfClass(c.grade, c.cls);
    const int index = pickRow(rows);
    ASSERT_GE(index, 0);
    const int course = CellCode(rows[size_t(index)].course);
    // Counted now because the commit takes these cells out. The number is then expected both as
    // lessonsRemoved and as the count of changed cells.
    const int lessons = cellsOf(course);
    const auto before = gClassTimetable;
    const QByteArray file = bytesOf(gTimetablePath);

    // This must come before the erase: afterwards the same index names the following row, or lies
    // past the end.
    ChargeRowLoads(rows[size_t(index)], -1);
    rows.erase(rows.begin() + index);
    // The deleted course is no longer in the rows, so its code is handed over separately as
    // changed.
    const CommitResult r = CommitClassRows(request(rows, NumberZeroPadded(3, course)), hooks);

    ASSERT_TRUE(r.committed());
    EXPECT_TRUE(r.timetableRewritten);
    EXPECT_EQ(r.lessonsRemoved, lessons);
    EXPECT_EQ(cellsOf(course, 1), 0);
    EXPECT_EQ(cellsOf(course, 2), 0);
    // Every other cell of the school stays.
    int changedCells = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            for (const auto& [g, l] : ClassesInOrder())
                if (gClassTimetable(1, d, p, g, l) != before(1, d, p, g, l))
                    ++changedCells;
    // The course's own cells on layer 1 went from lessons to 0, which already makes that many
    // changes. An equal total for the whole school leaves no room for a change in another course
    // or class.
    EXPECT_EQ(changedCells, lessons);
    EXPECT_EQ(schedule::DifferenceFromRebuild(store), QString());
    EXPECT_EQ(gClassScheduled(c.grade, c.cls), 0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(saves, 1);
    EXPECT_NE(bytesOf(gTimetablePath), file);
    EXPECT_EQ(gClassCourseCount(c.grade, c.cls), int(rows.size()));
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(gClassDataFinished(c.grade, c.cls), 0);

    // The file holds what memory holds.
    LoadTimetableFile(gTimetablePath);
    // cellsOf reads gClassTimetable, which has just been loaded again, so this counts the lessons
    // in the file and not those left from the commit.
    EXPECT_EQ(cellsOf(course), 0);
}

TEST_F(ClassDataCommitTest, LockedLessonsAskOnceAndNoKeepsThem)
{
    CourseRows rows = RowsOfClass(c.grade, c.cls);
    const int index = pickRow(rows);
    ASSERT_GE(index, 0);
    const int course = CellCode(rows[size_t(index)].course);
    const int lessons = cellsOf(course);
    ASSERT_GE(lessons, 2);
    // Two of its lessons locked, in the file too.
    int locked = 0;
    // Both loop conditions test locked, so the search ends in the middle of a day as soon as the
    // second lesson is locked.
    for (int d = gFirstWeekday; d <= gLastWeekday && locked < 2; ++d)
        for (int p = 1; p <= gPeriodsPerDay && locked < 2; ++p) {
            QString& cell = gClassTimetable(1, d, p, c.grade, c.cls);
            const ClassCell parsed = ParseClassCell(cell);
            if (!parsed.isFree() && !parsed.isUnified() && parsed.course == course) {
                // cell is a reference into the timetable, so this assignment changes the stored
                // lesson. Course, teacher and room are written back as parsed and just the kind
                // becomes locked; the next line gives layer 2 the same text.
                cell = ClassCellText(parsed.course, parsed.teacher, parsed.room, kKindLocked);
                gClassTimetable(2, d, p, c.grade, c.cls) = cell;
                ++locked;
            }
        }
    gTimetableWritePath = gTimetablePath;
    ASSERT_TRUE(SaveTimetableFile().ok());

    dialogs->answerNo();
    // The rows go back unaltered; it is the course code listed as changed that makes the commit
    // take lessons out. With 5 lessons of which 2 are locked, the answer no removes 3 and leaves
    // 2, and the class still loses its scheduled flag.
    const CommitResult r = CommitClassRows(request(rows, NumberZeroPadded(3, course)), hooks);
    ASSERT_TRUE(r.committed());
    EXPECT_EQ(int(dialogs->prompts.size()), 1);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("仍然删除吗")));
    EXPECT_EQ(r.lessonsRemoved, lessons - 2);
    EXPECT_EQ(cellsOf(course), 2);
    EXPECT_EQ(gClassScheduled(c.grade, c.cls), 0);
}

TEST_F(ClassDataCommitTest, ARefusedCommitChangesNothing)
{
    const CourseRows stored = RowsOfClass(c.grade, c.cls);
    const int index = pickRow(stored);
    ASSERT_GE(index, 0);
    const QString changed = NumberZeroPadded(3, CellCode(stored[size_t(index)].course));
    const QByteArray file = bytesOf(gTimetablePath);
    const auto timetable = gClassTimetable;
    const auto data = gClassCourseData;
    // Position of the stored row with course 0, or -1 without one. The first case appends such a
    // row itself, so the stored one is taken out beforehand and the list does not hold two.
    int emptyLesson = -1;
    for (int i = 0; i < int(stored.size()); ++i)
        if (CellCode(stored[size_t(i)].course) == 0)
            emptyLesson = i;

    // Each case gives the change to the rows, the interface level it runs under and a part of the
    // expected message. The level matters for the last one: a total of 20 is refused at level 0,
    // while the end of the test commits the same total at level 1.
    const struct {
        const char* what;
        std::function<void(CourseRows&)> change;
        int interfaceLevel;
        const char16_t* message;
    } cases[] = {
        { "空课 with a teacher",
            [](CourseRows& rows) {
                rows.push_back({ CourseCellText(0), QStringLiteral("1"), {}, TeacherCellText(1), {}, {} });
            },
            1, u"的空课有教师" },
        { "joint teacher equal to the teacher",
            [index](CourseRows& rows) { rows[size_t(index)].joint = rows[size_t(index)].teacher; }, 1,
            u"的合教教师和任课教师相同" },
        { "a row of 0 periods",
            [index](CourseRows& rows) { rows[size_t(index)].total = QStringLiteral("0"); }, 1,
            u"请删除节数为0的课程！" },
        { "negative unassigned periods in the basic interface",
            [index](CourseRows& rows) { rows[size_t(index)].total = QStringLiteral("20"); }, 0,
            u"“未安排节数”为负数了" },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // A new copy of the stored rows for each case keeps index valid. The erase below may shift
        // later rows, but the case it serves appends a row and does not use index.
        CourseRows rows = stored;
        if (emptyLesson >= 0 && std::string(k.what) == "空课 with a teacher")
            rows.erase(rows.begin() + emptyLesson);
        k.change(rows);
        gInterfaceLevel = k.interfaceLevel;
        dialogs->prompts.clear();
        const CommitResult r = CommitClassRows(request(rows, changed), hooks);
        EXPECT_FALSE(r.committed());
        ASSERT_EQ(int(dialogs->prompts.size()), 1);
        EXPECT_TRUE(dialogs->prompts[0].text.contains(QString::fromUtf16(k.message)))
            << dialogs->prompts[0].text.toStdString();
        EXPECT_EQ(bytesOf(gTimetablePath), file);
        EXPECT_TRUE(gClassTimetable == timetable);
        EXPECT_TRUE(gClassCourseData == data);
        // The counters are not reset between cases, so 0 here means that no refusal so far has
        // reached either hook.
        EXPECT_EQ(saves, 0);
        EXPECT_EQ(closed, 0);
    }

    // In the advanced interface a negative count is committed, and the class is incomplete.
    gInterfaceLevel = 1;
    CourseRows more = stored;
    more[size_t(index)].total = QStringLiteral("20");
    dialogs->prompts.clear();
    const CommitResult r = CommitClassRows(request(more), hooks);
    EXPECT_TRUE(r.committed());
    EXPECT_LT(r.statistics.unassigned[0], 0);
    EXPECT_EQ(gClassDataFinished(c.grade, c.cls), 0);
}

TEST_F(ClassDataCommitTest, ASchedulingWindowThatWillNotSaveStopsTheCommit)
{
    // With the answer false the commit has to stop before it writes the class data or calls the
    // closing hook, although the rows themselves were shortened by one.
    saveAnswer = false;
    const auto data = gClassCourseData;
    CourseRows rows = RowsOfClass(c.grade, c.cls);
    rows.pop_back();
    EXPECT_FALSE(CommitClassRows(request(rows, QStringLiteral("001")), hooks).committed());
    EXPECT_TRUE(gClassCourseData == data);
    EXPECT_EQ(closed, 0);
}

TEST_F(ClassDataCommitTest, TheGrownGradesBranchKeepsTheOtherClassesFlags)
{
    // The list holds grade codes of two digits. Naming the grade of c makes the commit leave the
    // timetable and its file as they are, yet the class's own scheduled flag still drops from 1 to
    // 0.
    gGrownGradeList = NumberZeroPadded(2, c.grade);
    const QByteArray file = bytesOf(gTimetablePath);
    const auto flags = gClassScheduled;
    ASSERT_EQ(gClassScheduled(c.grade, c.cls), 1);
    const CommitResult r
        = CommitClassRows(request(RowsOfClass(c.grade, c.cls), QStringLiteral("001")), hooks);
    ASSERT_TRUE(r.committed());
    EXPECT_FALSE(r.timetableRewritten);
    EXPECT_EQ(bytesOf(gTimetablePath), file);
    EXPECT_EQ(gClassScheduled(c.grade, c.cls), 0);
    for (const auto& [g, l] : ClassesInOrder()) {
        if (g != c.grade || l != c.cls) {
            EXPECT_EQ(gClassScheduled(g, l), flags(g, l)) << g << "/" << l;
        }
    }
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(gClassDataFinished(c.grade, c.cls), 1);
}

TEST_F(ClassDataCommitTest, JointTeachingIsAddedChangedAndCleared)
{
    gGrownGradeList = QStringLiteral("99"); // no timetable step here
    CourseRows rows = RowsOfClass(c.grade, c.cls);
    const int course = CellCode(rows[0].course);
    rows[0].joint = TeacherCellText(44);
    ASSERT_TRUE(CommitClassRows(request(rows), hooks).committed());
    // A record is one column of gJointTeaching, with the course at index 3 and the joint teacher
    // at index 4. Going from teacher 44 to 43 must overwrite that column, so the count stays 1,
    // and clearing the cell brings it to 0.
    ASSERT_EQ(gJointTeachingCount, 1);
    EXPECT_EQ(gJointTeaching(3, 1), course);
    EXPECT_EQ(gJointTeaching(4, 1), 44);

    rows[0].joint = TeacherCellText(43);
    ASSERT_TRUE(CommitClassRows(request(rows), hooks).committed());
    ASSERT_EQ(gJointTeachingCount, 1);
    EXPECT_EQ(gJointTeaching(4, 1), 43);

    rows[0].joint.clear();
    ASSERT_TRUE(CommitClassRows(request(rows), hooks).committed());
    EXPECT_EQ(gJointTeachingCount, 0);
}

} // namespace
