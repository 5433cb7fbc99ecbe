// Checks 9 to 14 on a small school of four teachers: the course and grade labels of checks 9 and 10,
// every course-and-grade item tried by check 11, and the half-day shapes of checks 12 to 14 with the
// occupancy threshold, the "=" and ">=" options, the half-day boxes and "同课程同班级".
#include "check/SubjectGradeChecks.h"
#include "check/CheckRunner.h"

#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "schedule/Checks.h"
#include "support/CheckItems.h"
#include "support/TestEnv.h"

using namespace Module1;
using check::CheckId;
using check::CheckParameters;
using check::CheckRun;
using testkit::checkItem;

namespace {

constexpr int kStaff = 4;
constexpr int kMaths = 2;
constexpr int kPhysics = 3;
const QString kStaffCodes = QStringLiteral("001002003004");

class SubjectGradeChecksTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        dayShape(4, 3, 1);
        gTeacherCount = kStaff;
        gTeacherTimetable.redim({ { 1, 2 }, { 0, 15 }, { 0, 20 }, { 0, kStaff + 2 } });
        gTeacherNames.redim({ { 0, 3 }, { 0, kStaff } });
        const char16_t* names[] = { u"", u"张三", u"李四", u"王五", u"欧阳小明" };
        for (int t = 1; t <= kStaff; ++t)
            gTeacherNames(0, t) = QString::fromUtf16(names[t]);
        gPrintTeacherNameWidth = 3;
        gCourseCount = 3;
        gCourseNames.redim({ { 0, 3 } });
        gCourseNames(1) = QStringLiteral("语文");
        gCourseNames(kMaths) = QStringLiteral("数学");
        gCourseNames(kPhysics) = QStringLiteral("物理");
        gGradeNames(7) = QStringLiteral("初一");
        gGradeNames(8) = QStringLiteral("初二");
        gTeacherCourseGrades.redim({ { 0, kStaff } });
        gClassTimetable.redim({ { 1, 2 }, { 0, 15 }, { 0, 20 }, { 7, 8 }, { 0, 2 } }); // the days of the week
        const char16_t* marks[] = { u"日", u"一", u"二", u"三", u"四", u"五", u"六", u"日" };
        for (int d = 0; d <= 7; ++d) {
            gDayLabels(0, d) = QString::fromUtf16(marks[d]);
            gDayLabels(2, d) = QStringLiteral("星期") + QString::fromUtf16(marks[d]);
        }
    }
    static void dayShape(int morning, int afternoon, int evening)
    {
        gMorningPeriods = morning;
        gAfternoonPeriods = afternoon;
        gEveningPeriods = evening;
        gPeriodsPerDay = morning + afternoon + evening;
        gFirstWeekday = 1;
        gLastWeekday = 5;
        gDaysPerWeek = 5;
    }
    static void lesson(int teacher, int day, int period, int cls = 1, int course = kMaths, int grade = 7)
    {
        gTeacherTimetable(1, day, period, teacher) = TeacherLessonCellText(course, grade, cls, 0);
    }
    static void lessons(int teacher, int day, std::initializer_list<int> periods)
    {
        for (int j : periods)
            lesson(teacher, day, j);
    }
    // Lessons in time order, two a day in periods first and first + 1 from Monday on.
    static void place(int teacher, int course, int grade, int first, std::initializer_list<int> classes)
    {
        int i = 0;
        for (int cls : classes) {
            lesson(teacher, 1 + i / 2, first + i % 2, cls, course, grade);
            ++i;
        }
    }
    CheckRun run(int item, const QString& teachers = kStaffCodes, int threshold = 9) const
    {
        check::CheckSets sets;
        sets.teacherCodes = teachers;
        return check::runCheck(item, sets, threshold, gModel, params);
    }
    static QStringList lines(const CheckRun& r)
    {
        QStringList out;
        for (const check::Finding& f : r.findings)
            out << f.line();
        return out;
    }
    static QString item(int course, int grade)
    {
        return NumberZeroPadded(3, course) + NumberZeroPadded(2, grade);
    }
    CheckParameters params;
};

} // namespace

TEST_F(SubjectGradeChecksTest, SubjectsAndGradesOfATeacher)
{
    struct Case {
        QString items;
        QString subjects; // check 9's text after the line head, empty for no finding
        QString grades; // check 10's
    } cases[] = {
        { item(kMaths, 7) + item(kMaths, 8), {}, QStringLiteral("初一　初二") },
        { item(kMaths, 7) + item(kPhysics, 7), QStringLiteral("数学　物理"), {} },
        { item(kMaths, 7) + item(kPhysics, 7) + item(kMaths, 7) + item(1, 7),
            QStringLiteral("数学　物理　语文"), {} },
        { item(kMaths, 18) + item(kMaths, 19) + item(kMaths, 20), {}, QStringLiteral("全校　多级　多班") },
        { item(kMaths, 8) + item(kPhysics, 7) + item(1, 8), QStringLiteral("数学　物理　语文"),
            QStringLiteral("初二　初一") },
        { {}, {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items.toStdString());
        gTeacherCourseGrades(2) = c.items;
        const QString head = QStringLiteral("002李四　　");
        for (const auto& [it, text] : { std::pair { checkItem(CheckId::CrossSubject), c.subjects },
                 std::pair { checkItem(CheckId::CrossGrade), c.grades } }) {
            const CheckRun r = run(it);
            ASSERT_TRUE(r.built);
            EXPECT_EQ(lines(r), text.isEmpty() ? QStringList() : QStringList { head + text }) << it;
            EXPECT_EQ(r.nothingFound, text.isEmpty());
        }
    }
    EXPECT_EQ(run(checkItem(CheckId::CrossSubject)).nothingFoundText, u"跨学科任课的教师。");
    EXPECT_EQ(run(checkItem(CheckId::CrossGrade)).nothingFoundText, u"跨年级任课的教师。");
    // The name field is filled to the print width; a longer name stays whole. Lines follow the selection.
    gTeacherCourseGrades(4) = item(kMaths, 7) + item(kPhysics, 8);
    gTeacherCourseGrades(1) = item(kMaths, 7) + item(kPhysics, 8);
    const CheckRun r = run(checkItem(CheckId::CrossGrade), QStringLiteral("004001"));
    EXPECT_EQ(lines(r),
        (QStringList { QStringLiteral("004欧阳小明　初一　初二"), QStringLiteral("001张三　　初一　初二") }));
    EXPECT_EQ(r.findings[0].name, u"欧阳小明");
    EXPECT_EQ(r.findings[0].result, u"　初一　初二");
}

TEST_F(SubjectGradeChecksTest, ProgressIsTestedForEveryCourseAndGrade)
{
    // Teacher 1: maths in grade 7 even, in grade 8 uneven.
    gTeacherCourseGrades(1) = item(kMaths, 7) + item(kMaths, 8);
    place(1, kMaths, 7, 1, { 1, 2, 1, 2 });
    place(1, kMaths, 8, 3, { 1, 1, 2, 1, 2, 2 });
    ASSERT_TRUE(schedule::CheckTeachingProgress(1, kMaths, 7).isEmpty());
    ASSERT_FALSE(schedule::CheckTeachingProgress(1, kMaths, 8).isEmpty());
    // Teacher 2: even in both courses; teacher 3: uneven in both items, one line for the first.
    gTeacherCourseGrades(2) = item(kMaths, 7) + item(kPhysics, 7);
    place(2, kMaths, 7, 1, { 1, 2, 2, 1 });
    gTeacherCourseGrades(3) = item(kPhysics, 7) + item(kMaths, 8);
    place(3, kPhysics, 7, 1, { 1, 1, 2, 1, 2, 2 });
    place(3, kMaths, 8, 3, { 1, 1, 2, 1, 2, 2 });
    const CheckRun r = run(checkItem(CheckId::UnevenProgress));
    ASSERT_TRUE(r.built);
    EXPECT_EQ(lines(r),
        (QStringList { QStringLiteral("001张三　　初二　数学"), QStringLiteral("003王五　　初一　物理") }));
    EXPECT_TRUE(run(checkItem(CheckId::UnevenProgress), QStringLiteral("002004")).nothingFound);
    EXPECT_EQ(run(checkItem(CheckId::UnevenProgress), QStringLiteral("002")).nothingFoundText,
        u"同年级同课程的各班级进度不同的教师。");
}

TEST_F(SubjectGradeChecksTest, GapsInsideAHalfDay)
{
    // A 4-period morning, a 3-period afternoon and a 2-period evening (periods 8 and 9).
    dayShape(4, 3, 2);
    lessons(1, 1, { 1, 3 }); // found
    lessons(2, 1, { 1, 4 }); // two free periods between: no finding
    lessons(3, 2, { 8 }); // the evening has 2 periods and is never examined; nor a run across half-days
    lessons(3, 2, { 4, 6 });
    lesson(4, 3, 1);
    lesson(4, 3, 3);
    lessons(4, 3, { 5, 7 }); // a second gap the same day: the day is recorded once
    lessons(4, 5, { 5, 7 });
    CheckRun r = run(checkItem(CheckId::BrokenHalfDays));
    EXPECT_EQ(lines(r),
        (QStringList { QStringLiteral("001张三　星期一"), QStringLiteral("004欧阳小明　星期三五") }));
    // A meeting in period 2 closes teacher 1's gap when meetings count.
    gTeacherTimetable(1, 1, 2, 1) = QStringLiteral("6");
    EXPECT_EQ(run(checkItem(CheckId::BrokenHalfDays), QStringLiteral("001"), 9).findings.size(), 1u);
    EXPECT_TRUE(run(checkItem(CheckId::BrokenHalfDays), QStringLiteral("001"), 5).nothingFound);
    // A request block (2) never counts as busy.
    gTeacherTimetable(1, 1, 2, 1) = QStringLiteral("2");
    EXPECT_EQ(run(checkItem(CheckId::BrokenHalfDays), QStringLiteral("001"), 5).findings.size(), 1u);
    EXPECT_EQ(run(checkItem(CheckId::BrokenHalfDays), QStringLiteral("002")).nothingFoundText,
        u"半天内的不连续课的教师。");
    // The long-term layer is read whatever layer the window shows.
    gTimetableLayer = 2;
    EXPECT_EQ(run(checkItem(CheckId::BrokenHalfDays), QStringLiteral("001")).findings.size(), 1u);
}

TEST_F(SubjectGradeChecksTest, BusyPeriodsInAHalfDay)
{
    dayShape(4, 4, 4);
    lessons(1, 1, { 1, 2, 3, 5, 6, 7, 8 }); // 3 in the morning, 4 in the afternoon
    lessons(2, 1, { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }); // 4, 4, 4
    lessons(3, 2, { 1 });
    lessons(3, 4, { 9, 10, 11 });
    struct Case {
        int n;
        bool greaterEqual;
        QStringList lines;
        QString heading;
    } cases[] = {
        { 3, false, { QStringLiteral("001张三　星期一"), QStringLiteral("003王五　星期四") },
            QStringLiteral("(13)半天内节数3的教师") },
        { 3, true,
            { QStringLiteral("001张三　星期一"), QStringLiteral("002李四　星期一"),
                QStringLiteral("003王五　星期四") },
            QStringLiteral("(13)半天内节数等于或大于3的教师") },
        { 1, true,
            { QStringLiteral("001张三　星期一"), QStringLiteral("002李四　星期一"),
                QStringLiteral("003王五　星期二四") },
            QStringLiteral("(13)半天内节数等于或大于1的教师") },
        { 4, false, { QStringLiteral("001张三　星期一"), QStringLiteral("002李四　星期一") },
            QStringLiteral("(13)半天内节数4的教师") },
        { 5, true, {}, QStringLiteral("(13)半天内节数等于或大于5的教师") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        params.nText = QString::number(c.n);
        params.greaterEqual = c.greaterEqual;
        const CheckRun r = run(checkItem(CheckId::HalfDayCount));
        EXPECT_EQ(lines(r), c.lines) << c.greaterEqual;
        EXPECT_TRUE(r.headingSet);
        EXPECT_EQ(r.heading, c.heading);
        if (c.lines.isEmpty()) {
            EXPECT_EQ(r.nothingFoundText, u"半天内有5节课的教师。");
        }
    }
}

TEST_F(SubjectGradeChecksTest, RunsOfNInsideAHalfDay)
{
    dayShape(4, 4, 2);
    lessons(1, 2, { 1, 2, 3 }); // Tuesday morning, three in a row
    lessons(1, 4, { 6, 7 }); // Thursday afternoon
    // Teacher 2: a run of 3 whose middle lesson is another class.
    lesson(2, 1, 1, 1);
    lesson(2, 1, 2, 2);
    lesson(2, 1, 3, 1);
    // Teacher 3: a run that crosses from the morning into the afternoon.
    lessons(3, 3, { 4, 5 });
    struct Case {
        int n;
        bool halfDays[4];
        bool sameCourseClass;
        QStringList lines;
    } cases[] = {
        { 2, { true, false, false, false }, false,
            { QStringLiteral("001张三　星期二上午星期四下午"), QStringLiteral("002李四　星期一上午") } },
        { 3, { true, false, false, false }, false,
            { QStringLiteral("001张三　星期二上午"), QStringLiteral("002李四　星期一上午") } },
        { 3, { true, false, false, false }, true, { QStringLiteral("001张三　星期二上午") } },
        { 2, { false, false, true, false }, true, { QStringLiteral("001张三　星期四下午") } },
        { 2, { true, false, false, false }, true, { QStringLiteral("001张三　星期二上午星期四下午") } },
        { 2, { false, false, false, false }, false, {} },
        { 5, { true, false, false, false }, false, {} }, // longer than every half-day
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        params.nText = QString::number(c.n);
        std::copy(std::begin(c.halfDays), std::end(c.halfDays), std::begin(params.halfDays));
        params.sameCourseClass = c.sameCourseClass;
        const CheckRun r = run(checkItem(CheckId::HalfDayRun));
        EXPECT_EQ(lines(r), c.lines) << c.sameCourseClass;
        EXPECT_EQ(r.nothingFound, c.lines.isEmpty());
        EXPECT_FALSE(r.headingSet);
    }
    EXPECT_EQ(run(checkItem(CheckId::HalfDayRun), QStringLiteral("004")).nothingFoundText,
        u"半天内连续上n节课的教师。");

    // n above the morning's length skips the morning; the afternoon is still examined.
    dayShape(2, 4, 0);
    gTeacherTimetable.fill(QString());
    lessons(1, 1, { 1, 2 });
    lessons(1, 2, { 3, 4, 5 });
    params.nText = QStringLiteral("3");
    params.sameCourseClass = false;
    std::fill(std::begin(params.halfDays), std::end(params.halfDays), false);
    params.halfDays[0] = true;
    EXPECT_EQ(
        lines(run(checkItem(CheckId::HalfDayRun))), QStringList { QStringLiteral("001张三　星期二下午") });
    // A meeting inside the run counts when meetings count; the long-term layer whatever layer is shown.
    lessons(1, 4, { 3, 5 });
    gTeacherTimetable(1, 4, 4, 1) = QStringLiteral("6");
    gTimetableLayer = 2;
    EXPECT_EQ(lines(run(checkItem(CheckId::HalfDayRun), QStringLiteral("001"), 5)),
        QStringList { QStringLiteral("001张三　星期二下午星期四下午") });
}
