/*
 * Builds a four-class school with a full week of lessons in the Module1 globals, as input for
 * tests of timetable output. SetUp goes from calendar and sizes to names, then the joint and
 * unified lessons, then the class timetable, where the rotation fills just the cells the unified
 * lessons left empty. The teacher and room timetables come last, entered by the store from the
 * finished class cells. Name lists and the ranges of grades and classes are written out, so they
 * have to change together with kTeachers, kRooms and kCourses.
 */
#include "support/PrintSchool.h"

#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "core/UnifiedLessonPlacement.h"

using namespace Module1;

namespace testkit {

namespace {

// Numbers the classes across both grades: 7/1 is 0, 7/2 is 1, 8/1 is 2 and 8/2 is 3.
int classIndex(int grade, int cls)
{
    return (grade - 7) * 2 + (cls - 1);
}

} // namespace

// Day and period make one running slot from 0 to 39, which the class number shifts. On day 2,
// period 3 the slot is 10, so class 8/1 (number 2) gets 12 mod 5 + 1 = teacher 3. Four
// neighbouring shifts differ modulo 5, so each slot leaves exactly one teacher free.
int PrintSchoolTest::rotationTeacher(int grade, int cls, int day, int period)
{
    const int slot = (day - 1) * 8 + (period - 1);
    return (slot + classIndex(grade, cls)) % kTeachers + 1;
}

void PrintSchoolTest::SetUp()
{
    // The base SetUp resets the model, so it has to run before any global is set.
    ModelTest::SetUp();
    gSchoolType = 4; // 初级中学
    gSchoolShortName = QStringLiteral("第一中学");
    gSchoolFullName = QStringLiteral("明德市第一中学");
    gFirstWeekday = 1;
    gLastWeekday = 5;
    gDaysPerWeek = 5;
    gPeriodsPerDay = 8;
    // 4 + 3 + 1 make the 8 periods a day that rotationTeacher also counts with.
    gMorningPeriods = 4;
    gAfternoonPeriods = 3;
    gEveningPeriods = 1;
    gRegularLastWeekday = 5;
    gRegularFirstPeriod = 1;
    gRegularLastPeriod = 8;
    BuildWeekdayNames();

    gFirstGrade = 7;
    gLastGrade = 8;
    gGradeCount = 2;
    gClassesPerGrade[7] = 2;
    gClassesPerGrade[8] = 2;
    gMaxClassesPerGrade = 2;
    gTotalClassCount = 4;
    gGradeNames[7] = QStringLiteral("初一");
    gGradeNames[8] = QStringLiteral("初二");
    gClassNames.redim({ { 7, 8 }, { 1, 2 } });
    gHeadTeacher.redim({ { 7, 8 }, { 1, 2 } });
    for (int g = 7; g <= 8; ++g)
        for (int c = 1; c <= 2; ++c) {
            // U+FF10 is the full-width zero, so class 1 gets a full-width 1; with the closing wide
            // space each name has the 5 characters of gClassNameWidth.
            gClassNames(g, c) = gGradeNames[g] + QChar(0xFF10 + c) + QStringLiteral("班　");
            gHeadTeacher(g, c) = classIndex(g, c) + 1;
        }
    gClassNameWidth = 5;

    gTeacherCount = kTeachers;
    gTeacherArrayBound = kTeachers;
    gTeacherNames.redim({ { 0, 3 }, { 0, kTeachers } });
    const QStringList names = { QStringLiteral("　　　"), QStringLiteral("张　三"), QStringLiteral("李小明"),
        QStringLiteral("王大力"), QStringLiteral("赵晓燕"), QStringLiteral("欧阳明") };
    const QStringList oneChar = { QStringLiteral("　"), QStringLiteral("张"), QStringLiteral("李"),
        QStringLiteral("王"), QStringLiteral("赵"), QStringLiteral("欧") };
    const QStringList twoChars = { QStringLiteral("　　"), QStringLiteral("张三"), QStringLiteral("李明"),
        QStringLiteral("王力"), QStringLiteral("赵燕"), QStringLiteral("欧阳") };
    for (int t = 0; t <= kTeachers; ++t) {
        // Row 0 holds names of three characters, row 1 of one and row 2 of two; entry 0 is blank
        // in all three.
        gTeacherNames(0, t) = names[t];
        gTeacherNames(1, t) = oneChar[t];
        gTeacherNames(2, t) = twoChars[t];
    }
    gTeacherNameWidth = 3;
    gTeacherRuleMembers.redim({ { 0, 4 }, { 1, kTeachers } });
    gTeacherPairsMorningLastTable.redim({ { 1, 2 }, { 1, 4 } });
    gTeacherPairsSamePeriodTable.redim({ { 1, 2 }, { 1, 4 } });
    gJointTeaching.redim({ { 1, 4 }, { 1, 1 } });
    // Whenever the rotation gives class 7/1 course 3, the four classes have teachers 3, 4, 5 and
    // 1, so joint teacher 2 is the free one.
    gJointTeachingCount = 1;
    gJointTeaching(1, 1) = kJointClassGrade;
    gJointTeaching(2, 1) = kJointClass;
    gJointTeaching(3, 1) = kJointCourse;
    gJointTeaching(4, 1) = kJointTeacher;

    gRoomCount = kRooms;
    gRoomNames.redim({ { 0, kRooms } });
    gRoomShortNames.redim({ { 0, kRooms } });
    gRoomNames[0] = QStringLiteral("　　　");
    gRoomNames[1] = QStringLiteral("实验室");
    gRoomNames[2] = QStringLiteral("体育馆");
    gRoomShortNames[0] = QStringLiteral("　");
    gRoomShortNames[1] = QStringLiteral("实");
    gRoomShortNames[2] = QStringLiteral("体");
    gRoomNameWidth = 3;
    gRoomShortNameWidth = 1;

    gCourseCount = kCourses;
    gCourseNames.redim({ { 0, kCourses } });
    gCourseShortNames.redim({ { 0, kCourses } });
    const QStringList courses = { QStringLiteral("空课"), QStringLiteral("语文"), QStringLiteral("数学"),
        QStringLiteral("英语"), QStringLiteral("物理"), QStringLiteral("体育"), QStringLiteral("班会") };
    for (int c = 0; c <= kCourses; ++c) {
        gCourseNames[c] = courses[c];
        gCourseShortNames[c] = courses[c].left(1);
    }
    gCourseShortNames[0] = QStringLiteral("╳");
    gCourseNameWidth = 2;
    gCourseShortNameLength = 1;
    gCourseRuleTable.redim({ { 1, 9 }, { 0, kCourses } });
    gCourseRuleCodes.redim({ { 0, kCourses } });
    for (int c = 0; c <= kCourses; ++c)
        gCourseRuleCodes[c] = QStringLiteral("00000000");

    gUnifiedLessonCount = 2;
    gUnifiedLessons.redim({ { 1, 7 }, { 1, 2 } });
    gUnifiedLessonScopes.redim({ { 0, 2 } });
    // Classes 07/01 and 07/02, day 03 period 08, course 003, teacher 003.
    const QStringList gradeLesson = { QStringLiteral("7"), QStringLiteral("07010702"), QStringLiteral("0308"),
        QStringLiteral("003"), QStringLiteral("003"), QStringLiteral("000") };
    // Here 0000 covers the whole school, and the word for head teacher stands in place of a
    // teacher number.
    const QStringList schoolLesson = { QStringLiteral("5"), QStringLiteral("0000"), QStringLiteral("0508"),
        QStringLiteral("006"), QStringLiteral("班主任"), QStringLiteral("000") };
    for (int col = 1; col <= 6; ++col) {
        gUnifiedLessons(col, 1) = gradeLesson[col - 1];
        gUnifiedLessons(col, 2) = schoolLesson[col - 1];
    }
    gUnifiedLessonScopes[1] = QStringLiteral("0701");
    gUnifiedLessonScopes[2] = QStringLiteral("0000");

    gClassTimetable.redim({ { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex }, { 7, 8 }, { 0, 2 } });
    gTeacherTimetable.redim({ { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex }, { 0, kTeachers + 2 } });
    gRoomTimetable.redim({ { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex }, { 0, kRooms + 2 } });
    gTimetableLayer = 1;
    gOperationMode = QStringLiteral("打印");

    // The unified lessons first, then every other period of every class from the rotation.
    PlaceUnifiedLessons();
    for (int g = 7; g <= 8; ++g)
        for (int c = 1; c <= 2; ++c)
            for (int day = 1; day <= 5; ++day)
                for (int period = 1; period <= 8; ++period) {
                    // Keeps the unified lessons: two cells on day 3 and four on day 5, which
                    // leaves the rotation 154 of the 160 cells.
                    if (!gClassTimetable(1, day, period, g, c).isEmpty())
                        continue;
                    const int teacher = rotationTeacher(g, c, day, period);
                    const int course = teacher; // teacher t teaches course t
                    // The rotation gives a teacher one class per slot, so it cannot book room 1 or
                    // 2 twice either.
                    const int room = course == 4 ? 1 : course == 5 ? 2 : 0;
                    const QString cell = ClassCellText(course, teacher, room, kKindOrdinary);
                    gClassTimetable(1, day, period, g, c) = cell;
                    gClassTimetable(2, day, period, g, c) = cell;
                }
    // What each teacher teaches, as the class data reader records it: course t in both grades.
    gTeacherCourseGrades.redim({ { 0, kTeachers } });
    for (int t = 1; t <= kTeachers; ++t)
        gTeacherCourseGrades[t]
            = NumberZeroPadded(3, t) + QStringLiteral("07") + NumberZeroPadded(3, t) + QStringLiteral("08");

    // The store is built on the session and the view, so the tables are sized and the view made
    // first.
    schedule::DimensionSessionTables(session);
    view = std::make_unique<schedule::NullTimetableView>();
    store = std::make_unique<schedule::TimetableStore>(session, *view);
    for (int g = 7; g <= 8; ++g)
        for (int c = 1; c <= 2; ++c)
            store->Bjkbsjjjskb(g, c);
}

} // namespace testkit
