// One course edited in many classes, and the class range codes, on the demonstration school.
#include "DemoSchool.h"

#include "core/CellCoding.h"
#include "core/ClassDataReader.h"
#include "core/ClassDataWriter.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "setup/classdata/ClassCourseEdit.h"
#include "setup/classdata/ClassRange.h"

using namespace Module1;
using namespace setup;

namespace {

// Runs the edits on a freshly loaded demonstration school. SetUp does not load it, so a test must
// call load() before it uses a or b. The model is a set of globals, and the blocks of one test
// build on what the earlier blocks left there.
class ClassCourseEditTest : public setuptest::DemoSchoolTest {
protected:
    void SetUp() override { DemoSchoolTest::SetUp(); }
    // A timetable is loaded only when asked for. The tests on rows and loads do without it; the
    // one that counts placed lessons passes true.
    void load(bool withTimetable = false)
    {
        loadDemo(withTimetable);
        a = setuptest::DemoClass(0);
        b = setuptest::DemoClass(1);
    }
    // Loads in memory against those the reader gives for the saved file.
    static void expectLoadsAsRead()
    {
        // Both counts are kept before the reload, because LoadClassData sets the same globals
        // again. An edit that adjusted a load wrongly in memory then differs from the count
        // derived from the saved rows.
        const IntArray1 teachers = gTeacherLessonCount;
        const IntArray1 rooms = gRoomLessonCount;
        // A failed save ends only this helper and not the calling test, since an ASSERT returns
        // from the function it stands in.
        ASSERT_TRUE(SaveClassDataFile());
        LoadClassData();
        for (int t = 1; t <= gTeacherCount; ++t)
            EXPECT_EQ(teachers[t], gTeacherLessonCount[t]) << "teacher " << t;
        for (int r = 1; r <= gRoomCount; ++r)
            EXPECT_EQ(rooms[r], gRoomLessonCount[r]) << "room " << r;
    }
    // Gives the first matching row, counted from 1, or 0 when the class lacks the course. A second
    // row of the same course is not seen.
    static int rowOf(int g, int l, int course)
    {
        for (int i = 1; i <= gClassCourseCount(g, l); ++i)
            if (gClassCourseData(i, 1, g, l) == course)
                return i;
        return 0;
    }
    // Looks for the lowest course code without a row in the class. The search starts at 1 because
    // 0 is the empty lesson, and it stops before the last course; 0 means none was found.
    static int courseNotIn(int g, int l)
    {
        for (int c = 1; c < gCourseCount; ++c)
            if (rowOf(g, l, c) == 0)
                return c;
        return 0;
    }
    // Sets only the course and the classes. A test must switch on editTeacher, editPeriods or
    // editRoom itself for the values it wants applied.
    CourseEditRequest request(int course, std::vector<std::array<int, 2>> classes) const
    {
        CourseEditRequest q;
        q.course = course;
        q.classes = std::move(classes);
        return q;
    }
    setuptest::ClassRef a, b;
};

TEST_F(ClassCourseEditTest, EachKindOfEditOnTheRowsAndTheLoads)
{
    load();
    // The second index of the row data selects the column: 1 course, 2 teacher, 3 total periods, 4
    // make-up periods, 5 room.
    const int course = gClassCourseData(1, 1, a.grade, a.cls);
    const int teacher = gClassCourseData(1, 2, a.grade, a.cls);
    const int total = gClassCourseData(1, 3, a.grade, a.cls);
    // Must differ from the present teacher, or the edit would change nothing: teacher 1 gives 2,
    // and anyone else gives 1.
    const int other = teacher == 1 ? 2 : 1;

    // A new teacher for the course: the periods move to him.
    {
        const int before = gTeacherLessonCount[other];
        auto q = request(course, { { a.grade, a.cls } });
        q.editTeacher = true;
        q.teacher = other;
        const CourseEditOutcome o = ApplyCourseEdit(q, WeekPeriods());
        EXPECT_EQ(o.classesChanged, 1);
        EXPECT_EQ(gClassCourseData(1, 2, a.grade, a.cls), other);
        EXPECT_EQ(gTeacherLessonCount[other], before + total);
        expectLoadsAsRead();
    }
    // The same edit again changes nothing.
    {
        auto q = request(course, { { a.grade, a.cls } });
        q.editTeacher = true;
        q.teacher = other;
        EXPECT_EQ(ApplyCourseEdit(q, WeekPeriods()).classesChanged, 0);
    }
    // "000" takes the teacher away.
    {
        auto q = request(course, { { a.grade, a.cls } });
        q.editTeacher = true;
        q.teacher = 0;
        ApplyCourseEdit(q, WeekPeriods());
        EXPECT_EQ(gClassCourseData(1, 2, a.grade, a.cls), 0);
        expectLoadsAsRead();
    }
    // Lowering 3 periods by 5 removes the row; the teacher loses 3.
    {
        gClassCourseData(2, 3, a.grade, a.cls) = 3;
        const int lowered = gClassCourseData(2, 1, a.grade, a.cls);
        const int t = gClassCourseData(2, 2, a.grade, a.cls);
        // The 3 periods were written straight into the row, past the load counts. Saving and
        // reading back brings the counts in line before the teacher's load is noted.
        ASSERT_TRUE(SaveClassDataFile());
        LoadClassData();
        const int rows = gClassCourseCount(a.grade, a.cls);
        const int before = gTeacherLessonCount[t];
        auto q = request(lowered, { { a.grade, a.cls } });
        q.editPeriods = true;
        q.operation = CourseEditRequest::Operation::Lower;
        // 3 lowered by 5 would be below zero, so the row goes. The load falls by the 3 periods
        // that existed, not by the 5 asked for.
        q.value = 5;
        ApplyCourseEdit(q, WeekPeriods());
        EXPECT_EQ(gClassCourseCount(a.grade, a.cls), rows - 1);
        EXPECT_EQ(rowOf(a.grade, a.cls, lowered), 0);
        EXPECT_EQ(gTeacherLessonCount[t], before - 3);
        EXPECT_EQ(gClassDataFinished(a.grade, a.cls), 0) << "the class lacks 3 periods now";
        expectLoadsAsRead();
    }
    // A class lacking the course gets it as its last row only with periods.
    {
        const int fresh = courseNotIn(b.grade, b.cls);
        const int rows = gClassCourseCount(b.grade, b.cls);
        auto q = request(fresh, { { b.grade, b.cls } });
        q.editTeacher = true;
        q.teacher = other;
        EXPECT_EQ(ApplyCourseEdit(q, WeekPeriods()).classesChanged, 0) << "a teacher alone adds nothing";
        // The request still carries the teacher from the attempt above, so the new row adds its 2
        // periods to both the teacher's and the room's load.
        q.editPeriods = true;
        q.value = 2;
        q.editRoom = true;
        q.room = 1;
        const int before = gTeacherLessonCount[other];
        const int roomBefore = gRoomLessonCount[1];
        gInterfaceLevel = 1; // more periods than the week holds are allowed in the advanced interface
        EXPECT_EQ(ApplyCourseEdit(q, WeekPeriods()).classesChanged, 1);
        // An ASSERT, because the checks below read row rows + 1, which exists only if the row was
        // added.
        ASSERT_EQ(gClassCourseCount(b.grade, b.cls), rows + 1);
        EXPECT_EQ(gClassCourseData(rows + 1, 1, b.grade, b.cls), fresh);
        EXPECT_EQ(gClassCourseData(rows + 1, 3, b.grade, b.cls), 2);
        EXPECT_EQ(gClassCourseData(rows + 1, 5, b.grade, b.cls), 1);
        EXPECT_EQ(gTeacherLessonCount[other], before + 2);
        EXPECT_EQ(gRoomLessonCount[1], roomBefore + 2);
        expectLoadsAsRead();
    }
}

TEST_F(ClassCourseEditTest, TwoRowsOfTheCourseMakeUpPeriodsAndKeptClasses)
{
    load();
    // Row 2 is renamed to the course of row 1, so the edit has to reach both rows and not stop at
    // the first match.
    const int course = gClassCourseData(1, 1, a.grade, a.cls);
    // A second row of the course in class a.
    gClassCourseData(2, 1, a.grade, a.cls) = course;
    auto q = request(course, { { a.grade, a.cls } });
    q.editTeacher = true;
    q.teacher = 3;
    ApplyCourseEdit(q, WeekPeriods());
    EXPECT_EQ(gClassCourseData(1, 2, a.grade, a.cls), 3);
    EXPECT_EQ(gClassCourseData(2, 2, a.grade, a.cls), 3);

    // Make-up periods apart: the make-up count changes, no load does.
    gMakeUpSeparate = 1;
    // Noted after the teacher edit, so that only the make-up edit can cause a difference.
    const IntArray1 loads = gTeacherLessonCount;
    auto m = request(course, { { a.grade, a.cls } });
    m.editPeriods = true;
    m.makeUpPeriods = true;
    m.value = 1;
    ApplyCourseEdit(m, WeekPeriods());
    EXPECT_EQ(gClassCourseData(1, 4, a.grade, a.cls), 1);
    for (int t = 1; t <= gTeacherCount; ++t)
        EXPECT_EQ(gTeacherLessonCount[t], loads[t]) << t;
    // More make-up periods than the total: the class is kept and named, the other class changed.
    int bRow = rowOf(b.grade, b.cls, course);
    // Class b needs a row of the course to take part; if it has none, its first row is turned into
    // one.
    if (bRow == 0) {
        bRow = 1;
        gClassCourseData(1, 1, b.grade, b.cls) = course;
    }
    m.classes = { { a.grade, a.cls }, { b.grade, b.cls } };
    // The value sits on the limit: with 5 periods in b's row, 5 make-up periods are asked for,
    // which b may have. Row 1 of class a gets 4, one too few.
    m.value = gClassCourseData(bRow, 3, b.grade, b.cls);
    gClassCourseData(1, 3, a.grade, a.cls) = m.value - 1;
    const CourseEditOutcome o = ApplyCourseEdit(m, WeekPeriods());
    EXPECT_EQ(o.classesKept, QStringList { platform::Trim(gClassNames(a.grade, a.cls)) });
    EXPECT_EQ(o.classesChanged, 1);
    EXPECT_EQ(gClassCourseData(bRow, 4, b.grade, b.cls), m.value);
    // Still the 1 from the earlier edit: a class that is kept does not take the new value.
    EXPECT_EQ(gClassCourseData(1, 4, a.grade, a.cls), 1);
}

TEST_F(ClassCourseEditTest, RefusalsChangeNothing)
{
    load();
    const QByteArray saved = bytesOf(gClassDataPath);
    // Course -1 stands for nothing chosen and 0 for the empty lesson. The flags say whether the
    // request edits the teacher and whether it names a class.
    const struct {
        const char* what;
        int course;
        bool teacher;
        bool classes;
        const char16_t* message;
    } cases[] = {
        { "no course", -1, true, true, u"请先在“课程”框选择需要编辑的课程！" },
        { "a teacher for the empty lesson", 0, true, true, u"“空课”就是没有课，不能安排教师！" },
        { "no class", 1, true, false, u"没有选择班级" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that a message from the case before cannot satisfy the check.
        dialogs->prompts.clear();
        auto q = request(c.course, {});
        if (c.classes)
            q.classes = { { a.grade, a.cls } };
        q.editTeacher = c.teacher;
        q.teacher = 4;
        const CourseEditOutcome o = ApplyCourseEdit(q, WeekPeriods());
        EXPECT_TRUE(o.refused);
        EXPECT_TRUE(dialogs->saw(QString::fromUtf16(c.message))) << dialogs->texts().join('\n').toStdString();
        // Saving writes the model out again, so the byte comparison also catches a change that a
        // refused edit made only in memory.
        ASSERT_TRUE(SaveClassDataFile());
        EXPECT_EQ(bytesOf(gClassDataPath), saved);
    }
}

TEST_F(ClassCourseEditTest, AScheduledClassLosesTheEditedCoursesLessons)
{
    load(true);
    const int course = gClassCourseData(1, 1, a.grade, a.cls);
    // Counts the class's own lessons of the course on one layer, 1 long-term or 2 temporary.
    // Unified lessons are left out, so one of the same course would not disturb the expected zero.
    const auto lessonsOf = [&](int layer) {
        int n = 0;
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p) {
                const ClassCell c = ParseClassCell(gClassTimetable(layer, d, p, a.grade, a.cls));
                n += !c.isFree() && !c.isUnified() && c.course == course;
            }
        return n;
    };
    // Without lessons at the start, the zero counts after the edit would prove nothing.
    ASSERT_GT(lessonsOf(1), 0);
    const int otherCourse = gClassCourseData(2, 1, a.grade, a.cls);
    int otherBefore = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            otherBefore += ParseClassCell(gClassTimetable(1, d, p, a.grade, a.cls)).course == otherCourse;
    int closed = 0;
    CommitHooks hooks;
    // The hook captures the counter by reference; the count of 1 below shows that the edit calls
    // it exactly once.
    hooks.closeSchedulingWindow = [&closed] { ++closed; };
    auto q = request(course, { { a.grade, a.cls } });
    q.editTeacher = true;
    q.teacher = gClassCourseData(1, 2, a.grade, a.cls) == 1 ? 2 : 1;
    EXPECT_EQ(ApplyCourseEdit(q, WeekPeriods(), hooks).classesChanged, 1);
    EXPECT_EQ(lessonsOf(1), 0);
    EXPECT_EQ(lessonsOf(2), 0);
    EXPECT_EQ(gClassScheduled(a.grade, a.cls), 0);
    EXPECT_EQ(closed, 1);
    int otherAfter = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            otherAfter += ParseClassCell(gClassTimetable(1, d, p, a.grade, a.cls)).course == otherCourse;
    EXPECT_EQ(otherAfter, otherBefore) << "the other courses' lessons stay";
    // Its periods still fill the week: saved as complete.
    ASSERT_TRUE(SaveClassDataFile());
    LoadClassData();
    EXPECT_EQ(gClassDataFinished(a.grade, a.cls), 1);
}

TEST_F(ClassCourseEditTest, ClassCodesOfTheRange)
{
    load();
    int count = 0;
    // Each grade takes two digits in the string, so half its length is the number of grades.
    const QString all = GradeCodesWithClasses(gFirstGrade, gLastGrade, count);
    EXPECT_EQ(count, int(all.size() / 2));
    QString expected;
    // A class code is four digits, grade then class: grade 7 class 1 gives "0701".
    for (const auto& [g, l] : ClassesInOrder())
        expected += NumberZeroPadded(2, g) + NumberZeroPadded(2, l);
    EXPECT_EQ(ClassCodesOfGrades(all), expected);
    // A grade without classes is skipped; nothing chosen gives nothing.
    const int empty = gLastGrade + 1 <= 20 ? gLastGrade + 1 : 1;
    EXPECT_EQ(GradeCodesWithClasses(
                  QStringList { NumberZeroPadded(2, empty), NumberZeroPadded(2, a.grade) }, count),
        NumberZeroPadded(2, a.grade));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(GradeCodesWithClasses(QStringList {}, count), QString());
    EXPECT_EQ(ClassCodesOfGrades(QString()), QString());
}

} // namespace
