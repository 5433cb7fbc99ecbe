// The checking window without widgets: what choosing each check sets up, the thresholds of the
// course groups, the chosen periods for each kind of school day, the period picker's shape, and the
// teachers of chosen classes and courses.
#include "check/CheckingSetup.h"
#include "check/CheckDef.h"

#include "core/Model.h"
#include "support/CheckItems.h"
#include "support/TestEnv.h"

using namespace Module1;
using check::CheckId;
using check::CheckingChoices;
using check::CheckObjects;
using testkit::checkItem;

namespace {

// The code under test reads the school day from global variables, so each test sets the day's
// shape first and then asks for the set-up, the codes or the picker.
class CheckingSetupTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // The usual day has 4 + 3 + 1 = 8 periods in a week of five days. Tests that need another
        // shape call dayShape again.
        dayShape(8, 5, 4, 3, 1);
    }
    // A school day of morning, afternoon and evening periods, days 1..days.
    static void dayShape(int periods, int days, int morning, int afternoon, int evening)
    {
        gPeriodsPerDay = periods;
        gDaysPerWeek = days;
        gFirstWeekday = 1;
        gLastWeekday = days;
        gMorningPeriods = morning;
        gAfternoonPeriods = afternoon;
        gEveningPeriods = evening;
    }
    // Takes the id's own number as the item index, which holds only while the ids are numbered in
    // table order and no row has been inserted before them. checkItem() looks the place up
    // instead.
    static check::CheckItemSetup setupOf(CheckId id) { return check::checkItemSetup(int(id)); }
    // The numbers from first to last as list lines, both ends included: range(2, 2) is the single
    // line "2", and a first above last gives an empty list.
    static QStringList range(int first, int last)
    {
        QStringList l;
        for (int i = first; i <= last; ++i)
            l << QString::number(i);
        return l;
    }
};

} // namespace

TEST_F(CheckingSetupTest, EveryItemSetsUpItsObjectsAndParameters)
{
    // P = 8, D = 5, M = 4.
    struct Row {
        // Counted from 0, so item 12 is the check numbered (13).
        int item;
        CheckObjects objects;
        const char16_t* mode;
        // The flags stand in the order of the expectations below, and the rows fill them by
        // position, so a new flag has to go into the same place in every row.
        bool n, weekdays, periods, lessonRange, meetingsShown, meetingsTicked, sameCourse, groups, picker;
    };
    // Item 13 is the one row where the meetings box is shown but not ticked. The lesson range
    // belongs to item 5 alone, and the course groups to items 0 and 1.
    const Row rows[] = {
        { 0, CheckObjects::Teachers, u"检查教师", true, false, false, false, false, false, false, true,
            false },
        { 1, CheckObjects::Teachers, u"检查教师", false, false, false, false, false, false, false, true,
            false },
        { 2, CheckObjects::Teachers, u"检查教师", true, true, true, false, true, true, false, false, false },
        { 3, CheckObjects::Teachers, u"检查教师", false, false, false, false, true, true, false, false,
            false },
        { 4, CheckObjects::Teachers, u"检查教师", false, false, false, false, true, true, true, false,
            false },
        { 5, CheckObjects::Teachers, u"检查教师", false, false, false, true, true, true, false, false,
            false },
        { 6, CheckObjects::Teachers, u"检查教师", false, false, false, false, true, true, false, false,
            true },
        { 7, CheckObjects::Teachers, u"检查教师", false, false, false, false, true, true, false, false,
            true },
        { 8, CheckObjects::Teachers, u"检查教师", false, false, false, false, false, false, false, false,
            false },
        { 10, CheckObjects::Teachers, u"检查教师", false, false, false, false, false, false, false, false,
            false },
        { 11, CheckObjects::Teachers, u"检查教师", false, false, false, false, true, true, false, false,
            false },
        { 12, CheckObjects::Teachers, u"检查教师", true, false, false, false, true, true, false, false,
            false },
        { 13, CheckObjects::Teachers, u"检查教师", true, false, true, false, true, false, true, false,
            false },
        { 14, CheckObjects::Teachers, u"检查教师", false, false, false, false, false, false, false, false,
            false },
        { 16, CheckObjects::Rooms, u"检查教室", false, false, false, false, false, false, false, false,
            false },
        { 17, CheckObjects::Rooms, u"检查教室", false, false, false, false, false, false, false, false,
            false },
        { 18, CheckObjects::Classes, u"检查班级", false, false, false, false, false, false, false, false,
            false },
        { 21, CheckObjects::Classes, u"检查班级", false, false, false, false, false, false, false, false,
            false },
        { 22, CheckObjects::WholeSchool, u"检查班级", false, false, false, false, false, false, false, false,
            false },
        { 25, CheckObjects::WholeSchool, u"检查班级", false, false, false, false, false, false, false, false,
            false },
    };
    for (const Row& r : rows) {
        const check::CheckItemSetup s = check::checkItemSetup(r.item);
        SCOPED_TRACE(r.item);
        EXPECT_EQ(s.objects, r.objects);
        EXPECT_EQ(s.modeWord, QString::fromUtf16(r.mode));
        EXPECT_EQ(s.nShown, r.n);
        EXPECT_EQ(s.weekdaysShown, r.weekdays);
        EXPECT_EQ(s.periodsShown, r.periods);
        EXPECT_EQ(s.lessonRangeShown, r.lessonRange);
        EXPECT_EQ(s.meetingsShown, r.meetingsShown);
        EXPECT_EQ(s.meetingsTicked, r.meetingsTicked);
        EXPECT_EQ(s.sameCourseShown, r.sameCourse);
        EXPECT_EQ(s.courseGroupsShown, r.groups);
        EXPECT_EQ(s.pickerShown, r.picker);
        // Forcing the whole school follows from the kind of objects: of these rows, only items 22
        // and 25 have it.
        EXPECT_EQ(s.wholeSchoolForced, r.objects == CheckObjects::WholeSchool);
        EXPECT_EQ(s.refillRooms, r.objects == CheckObjects::Rooms);
        // The choice of relation goes with the check on half-day counts alone.
        EXPECT_EQ(s.relationShown, check::isCheck(r.item, CheckId::HalfDayCount));
        EXPECT_EQ(s.textFindings, check::isCheck(r.item, CheckId::TeacherRequests));
        // The check of teachers' requests gives its findings as text, so its button reads 复制
        // (copy) where the others read 导出 (export).
        EXPECT_EQ(s.exportCaption,
            check::isCheck(r.item, CheckId::TeacherRequests) ? QStringLiteral("复制")
                                                             : QStringLiteral("导出"));
    }
    // Every item has its own text, and the headings of checks 15 to 18 name what the grid shows.
    EXPECT_EQ(check::checkItemTexts().size(), check::checkCount());
    // The number is padded to two places, hence the blank in "( 1)".
    EXPECT_EQ(setupOf(CheckId::WeeklyPeriodExcess).heading, QStringLiteral("( 1)一周内第n节过多的教师"));
    EXPECT_EQ(setupOf(CheckId::WeeklyCounts).heading,
        QStringLiteral("(26)课表中各科节数和班级数据的设置不一致的班级"));
    // The list line of this check ends in 的教师和节次; its heading drops the number and the periods and
    // keeps only the teachers.
    EXPECT_EQ(setupOf(CheckId::CommonBusyTeachers).heading, QStringLiteral("同时有课的教师"));
    EXPECT_EQ(setupOf(CheckId::CommonFreeRooms).heading, QStringLiteral("同时无课的教室"));
    EXPECT_EQ(setupOf(CheckId::CommonFreeTeachers).pickerLabel, QStringLiteral("同时无课的节次"));
    EXPECT_EQ(setupOf(CheckId::FreeInMarkedPeriods).markCaption1, QStringLiteral("被选节次全部或者部分无课"));
    EXPECT_EQ(setupOf(CheckId::CourseAvoidances).objectFrameCaption, QStringLiteral("选择班级"));
}

TEST_F(CheckingSetupTest, NListsAndTheirChosenValues)
{
    struct Row {
        int periods, morning, item;
        QStringList lines;
        // An index into the lines, not the value itself: in range(1, 8) index 3 is the value 4,
        // while in range(0, 40) it is the value 3.
        int chosen; // -1 none
    };
    // The upper end 40 is 8 periods times 5 days. In the last two rows the usual choice lies past
    // the end: index 3 in a list of three lines becomes 2, and index 1 in a list of one line
    // becomes 0. Item 10 gets its list filled although the table above expects its n not to be
    // shown.
    const Row rows[] = {
        { 8, 4, 0, range(1, 8), 3 }, // check 1: value 4
        { 8, 4, 2, range(0, 40), 3 }, // check 3 with M = 4: value 3, 0 … P × D
        { 8, 4, 10, range(1, 8), -1 }, // check 11: nothing chosen
        { 8, 4, 12, range(1, 8), 2 }, // check 13: value 3
        { 8, 4, 13, range(2, 8), 1 }, // check 14: 2 … P, value 3
        { 3, 1, 0, range(1, 3), 2 }, // a shorter list takes its last line
        { 2, 1, 13, range(2, 2), 0 },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        // The periods after the morning all count as afternoon, so the parts add up without an
        // evening.
        dayShape(r.periods, 5, r.morning, r.periods - r.morning, 0);
        const check::CheckItemSetup s = check::checkItemSetup(r.item);
        EXPECT_TRUE(s.refillN);
        EXPECT_EQ(s.nLines, r.lines);
        EXPECT_EQ(s.nChosen, r.chosen);
    }
    EXPECT_TRUE(setupOf(CheckId::HalfDayCount).relationGreaterEqual);
    // A check without an n asks for no refill of the list.
    EXPECT_FALSE(setupOf(CheckId::HalfOrWholeDays).refillN);
}

TEST_F(CheckingSetupTest, CourseGroupThresholds)
{
    struct Row {
        CheckId item;
        // t1 and t2 are the two groups' starting thresholds, and maximum is the upper end of the
        // bar.
        int periods, days, t1, t2, maximum;
        const char16_t* unit;
    };
    // The weekly check counts days, so its maximum is the length of the week: five days give 3 and
    // 4, two give 2 and 1, and with one day both stay at 1 instead of falling to 0. The daily
    // check counts periods: 8 give 4 and 5 with a maximum of 8, 6 give 3 and 4 with a maximum of
    // 6.
    const Row rows[] = {
        { CheckId::WeeklyPeriodExcess, 8, 5, 3, 4, 5, u"天" },
        { CheckId::WeeklyPeriodExcess, 8, 2, 2, 1, 2, u"天" },
        { CheckId::WeeklyPeriodExcess, 8, 1, 1, 1, 1, u"天" },
        { CheckId::DailyLessonExcess, 8, 5, 4, 5, 8, u"节" },
        { CheckId::DailyLessonExcess, 6, 5, 3, 4, 6, u"节" },
    };
    for (const Row& r : rows) {
        // Packs item, periods and days into one number for the failure message: item 1 with 6
        // periods and 5 days shows as 165.
        SCOPED_TRACE(checkItem(r.item) * 100 + r.periods * 10 + r.days);
        dayShape(r.periods, r.days, 4, r.periods - 4, 0);
        const check::CheckItemSetup s = check::checkItemSetup(checkItem(r.item));
        EXPECT_TRUE(s.setThresholds);
        EXPECT_EQ(s.threshold1, r.t1);
        EXPECT_EQ(s.threshold2, r.t2);
        EXPECT_EQ(s.barMaximum, r.maximum);
        EXPECT_EQ(s.unit, QString::fromUtf16(r.unit));
    }
    EXPECT_FALSE(setupOf(CheckId::LessonsInChosenPeriods).setThresholds);
}

TEST_F(CheckingSetupTest, ChosenPeriodsForEachKindOfDay)
{
    struct Row {
        const char* what;
        int periods, morning, afternoon, evening;
        bool wholeDay, am, pm, night;
        std::vector<int> selected;
        // Two digits for each period, strung together in rising order.
        const char* codes;
    };
    // The parts follow one another: with 4 + 3 + 1 the morning is 1 to 4, the afternoon 5 to 7 and
    // the evening 8. Selected periods 6 and 2 come out sorted as 0206, even with the whole day
    // ticked. With 4 + 0 + 1 the evening moves up to period 5, and a part of length 0 gives no
    // codes.
    const Row rows[] = {
        { "normal whole day", 8, 4, 3, 1, true, false, false, false, {}, "0102030405060708" },
        { "normal morning", 8, 4, 3, 1, false, true, false, false, {}, "01020304" },
        { "normal afternoon", 8, 4, 3, 1, false, false, true, false, {}, "050607" },
        { "normal evening", 8, 4, 3, 1, false, false, false, true, {}, "08" },
        { "morning and evening", 8, 4, 3, 1, false, true, false, true, {}, "0102030408" },
        { "selected periods win", 8, 4, 3, 1, true, false, false, false, { 6, 2 }, "0206" },
        { "nothing chosen", 8, 4, 3, 1, false, false, false, false, {}, "" },
        // Afternoon as morning: the morning count holds the afternoon periods.
        { "afternoon-as-morning day", 5, 4, 0, 1, true, false, false, false, {}, "0102030405" },
        { "afternoon-as-morning evening", 5, 4, 0, 1, false, false, false, true, {}, "05" },
        // Evening only: the morning count holds the evening periods.
        { "evening-only day", 3, 3, 0, 0, true, false, false, false, {}, "010203" },
        { "evening-only afternoon", 3, 3, 0, 0, false, false, true, false, {}, "" },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        dayShape(r.periods, 5, r.morning, r.afternoon, r.evening);
        CheckingChoices c;
        c.wholeDay = r.wholeDay;
        // The order is morning, afternoon, evening.
        c.halfDays = { r.am, r.pm, r.night };
        c.selectedPeriods = r.selected;
        EXPECT_EQ(check::chosenPeriodCodes(c), QString::fromLatin1(r.codes));
    }
}

TEST_F(CheckingSetupTest, PeriodPickerInBothOrientations)
{
    // Makes period 1 the early study, labelled 早. The ordinary numbers start after it, so the line
    // "1" is period 2 and the eighth period is labelled 7.
    gEarlyStudyFirstPeriod = 1;
    dayShape(8, 5, 4, 3, 1);
    EXPECT_EQ(check::periodLines(), (QStringList { "早", "1", "2", "3", "4", "5", "6", "7" }));

    // In this orientation the days run down and the periods across; with 0 below they change
    // places.
    gTimetableOrientation = 1;
    check::PeriodPickerShape s = check::periodPickerShape();
    // Each label fills two places between bars, and the blank first field is the corner above the
    // side headings.
    EXPECT_EQ(s.periodHeadings, QStringLiteral("  |早| 1| 2| 3| 4| 5| 6| 7"));
    EXPECT_EQ(s.dayHeadings, QStringLiteral("  |一|二|三|四|五"));
    // The headings across the top come before the semicolon and those down the side after it, so
    // the two parts swap with the orientation.
    EXPECT_EQ(s.formatString, s.periodHeadings + ";" + s.dayHeadings);
    EXPECT_EQ(s.rows, 5);
    EXPECT_EQ(s.cols, 8);
    // One width for each of the 8 columns plus a fixed part: 2256 + 285 = 2541.
    EXPECT_EQ(s.widthTwips, 282 * 8 + 285);
    EXPECT_EQ(s.heightTwips, 234 * 5 + 255);
    // Rows and columns count from 1 here because place 0 holds the headings. Period 1 is the
    // column labelled 早.
    EXPECT_EQ(check::pickerCellOf(gModel, 2, 1).row, 2); // day 2, period 1
    EXPECT_EQ(check::pickerCellOf(gModel, 2, 1).col, 1);

    gTimetableOrientation = 0;
    // These are set after dayShape, which would put the first weekday back to 1. The three values
    // must agree: days 3 to 4 are two days.
    gFirstWeekday = 3; // a week from Wednesday: day place 1 is day 3
    gLastWeekday = 4;
    gDaysPerWeek = 2;
    // The shape is a copy made from the globals at the time of the call, so it is asked for again
    // after they change.
    s = check::periodPickerShape();
    EXPECT_EQ(s.dayHeadings, QStringLiteral("  |三|四"));
    EXPECT_EQ(s.formatString, s.dayHeadings + ";" + s.periodHeadings);
    EXPECT_EQ(s.rows, 8);
    EXPECT_EQ(s.cols, 2);
    EXPECT_EQ(s.widthTwips, 282 * 2 + 285 + 15); // fewer than 3 columns
    // Now the period gives the row and the day the column. Day 4 is the second day of a week that
    // starts at 3, so 4 - 3 + 1 = 2.
    EXPECT_EQ(check::pickerCellOf(gModel, 4, 7).row, 7); // day 4, period 7
    EXPECT_EQ(check::pickerCellOf(gModel, 4, 7).col, 2);

    EXPECT_EQ(check::pickerMarkOf(checkItem(CheckId::BusyInMarkedPeriods)), QStringLiteral("●"));
    EXPECT_EQ(check::pickerMarkOf(checkItem(CheckId::FreeInMarkedPeriods)), QStringLiteral("×"));
    // A check that is not about marked periods has no mark.
    EXPECT_EQ(check::pickerMarkOf(checkItem(CheckId::CommonBusyTeachers)), QString());
}

TEST_F(CheckingSetupTest, TeachersOfChosenClassesAndCourses)
{
    gFirstGrade = 7;
    gLastGrade = 8;
    // The count includes 空课 at index 0, so the real courses are 1 to 3.
    gCourseCount = 4; // 空课 and courses 1..3
    gClassesPerGrade[7] = 2;
    gClassesPerGrade[8] = 1;
    // Each pair is a lower and an upper bound, for grade, class and course in that order.
    gClassCourseTeacherIndex.redim({ { 7, 8 }, { 0, 2 }, { 0, 4 } });
    gClassCourseTeacherIndex(7, 1, 1) = QStringLiteral("003");
    gClassCourseTeacherIndex(7, 2, 1) = QStringLiteral("001");
    gClassCourseTeacherIndex(8, 1, 1) = QStringLiteral("003");
    // A cell strings together three-digit teacher codes, so this one names teachers 002 and 005.
    gClassCourseTeacherIndex(7, 1, 2) = QStringLiteral("002005"); // joint teaching
    gClassCourseTeacherIndex(7, 2, 2) = QStringLiteral("001");
    // Course by course, classes in order within a course, each teacher once at his first place.
    EXPECT_EQ(check::classCourseTeacherCodes(QStringLiteral("001002"), QStringLiteral("070107020801")),
        QStringLiteral("003001002005"));
    // Both courses of this class have teacher 001, who is listed once.
    EXPECT_EQ(check::classCourseTeacherCodes(QStringLiteral("002001"), QStringLiteral("0702")),
        QStringLiteral("001"));
    // Nobody teaches course 003 in this class, so the result is empty.
    EXPECT_EQ(check::classCourseTeacherCodes(QStringLiteral("003"), QStringLiteral("0701")), QString());

    // The course list: "空课" never; every course under "全部", else the selected ones.
    CheckingChoices c;
    c.courseListLines = QStringList { "000空课", "001语文", "002数学", "003英语" };
    // One flag for each list line, in the same order. 空课 is ticked on purpose, to show that it is
    // left out even then.
    c.courseSelected = { true, false, true, false };
    // A fresh set of choices stands at all courses, so the ticks do not count yet.
    EXPECT_EQ(check::chosenCourseCodes(c), QStringLiteral("001002003"));
    c.allCourses = false;
    EXPECT_EQ(check::chosenCourseCodes(c), QStringLiteral("002"));

    // Grades: every grade with classes for "全校", else the selected lines of grades that have classes.
    gClassesPerGrade[8] = 0;
    // The scope is still the whole school, but grade 8 has just lost its classes and drops out.
    EXPECT_EQ(check::chosenGradeCodes(c), QStringLiteral("07"));
    c.scope = CheckingChoices::Scope::Grades;
    // Grade 8 is selected too, and is dropped again for having no classes.
    c.selectedGradeLines = QStringList { "08初二", "07初一" };
    EXPECT_EQ(check::chosenGradeCodes(c), QStringLiteral("07"));

    // Teachers from the list: in list order, all or the selected ones; by class and course only then
    // when the classes or courses narrow the choice.
    c.teacherListLines = QStringList { "002李四", "010王五", "001张三" };
    c.teacherSelected = { false, true, true };
    // The codes keep the order of the list and are not sorted: 010 stays before 001.
    EXPECT_EQ(check::listedTeacherCodes(c), QStringLiteral("002010001"));
    c.allTeachers = false;
    EXPECT_EQ(check::listedTeacherCodes(c), QStringLiteral("010001"));
    c.byClassAndCourse = true;
    // The scope is still grades and only some courses are chosen, so the teachers come from the
    // classes and courses and not from the list.
    EXPECT_FALSE(check::teachersFromList(c));
    c.scope = CheckingChoices::Scope::WholeSchool;
    c.allCourses = true;
    // The switch for class and course is still on, but the whole school with all courses narrows
    // nothing, so the list decides again.
    EXPECT_TRUE(check::teachersFromList(c));
}
