// Pages ⑤ to ⑦ of the conditions window without widgets: teacher lists and pairs, do-not-schedule entries
// and unified lessons through the writer and the reader, their confirmation rules, the period states of
// page ⑦, and the timetable file rewritten after unified lessons changed.
#include "DemoSchool.h"

#include "core/CellCoding.h"
#include "core/ConditionsReader.h"
#include "core/ConditionsWriter.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "core/TimetableFile.h"
#include "platform/TextFile.h"
#include "schedule/TimetableRebuild.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "setup/ConditionsBlocks.h"
#include "setup/ConditionsFrame.h"
#include "setup/ConditionsTeacherRules.h"
#include "setup/ConditionsUnified.h"
#include "setup/ConditionsWindow.h"

#include <QFile>

namespace {

using namespace Module1;
using setuptest::DemoClass;

// Fixture for tests that change the global model through the setup functions and then look at its
// tables or at the files. A test starts with loadDemo, makes its choices, and usually goes through
// saveAndReadBack, so that what it checks afterwards came from the reader and not from the memory
// it had just filled.
class ConditionsRequirementsTest : public setuptest::DemoSchoolTest {
protected:
    void TearDown() override
    {
        // The flag and the write fault are set outside the fixture object, so they would still be
        // in force for the next test. The fault callback also refers to a local variable of the
        // test that installs it, and must not be called once that test has ended.
        setup::forgetUnifiedLessonsChanged();
        platform::setWriteFaultForTests({});
        DemoSchoolTest::TearDown();
    }
    // Writes the conditions file and reads it back into the model.
    void saveAndReadBack()
    {
        // ASSERT_TRUE returns from this helper only. After a failed save the reader is skipped and
        // the calling test goes on with the tables as they stood in memory.
        ASSERT_TRUE(SaveConditionsFile());
        LoadSchoolConditions();
    }
};

// Runs each list through the item helpers, the mirror into the tables, the written text and the
// reader. Rule 3 gets all the teachers and rule 4 just two, because the file writes the full list
// as 全体教师 and the reader must turn that word back into gTeacherCount members.
TEST_F(ConditionsRequirementsTest, TeacherListsAndPairsSurviveTheFile)
{
    loadDemo(false);
    QStringList everyone;
    for (int t = 1; t <= gTeacherCount; ++t)
        everyone << setup::teacherItem(t);
    setup::mirrorTeacherList(3, setup::teacherListWithAdded({}, everyone));
    // Added twice and out of order: each teacher once, in code order; then one taken out again.
    QStringList four = setup::teacherListWithAdded(
        { setup::teacherItem(9) }, { setup::teacherItem(2), setup::teacherItem(9), setup::teacherItem(5) });
    // Teacher 9 was there already, and 2, 9 and 5 are added: the second 9 is dropped and the rest
    // sorted, which gives 2, 5, 9. Taking 9 out again leaves 2 and 5, the members expected after
    // reading.
    EXPECT_EQ(four, (QStringList { setup::teacherItem(2), setup::teacherItem(5), setup::teacherItem(9) }));
    four = setup::teacherListWithout(four, { setup::teacherItem(9) });
    setup::mirrorTeacherList(4, four);

    QStringList pairs = setup::teacherPairsWithAdded({}, 3, 7);
    EXPECT_EQ(setup::teacherPairsWithAdded(pairs, 7, 3), pairs); // the same pair the other way round
    EXPECT_EQ(setup::teacherPairsWithAdded(pairs, 4, 4), pairs); // one teacher twice
    // Teacher 0 stands for no teacher, so no pair is made and the list comes back unchanged, as it
    // does for a reversed pair or a teacher paired with himself.
    EXPECT_EQ(setup::teacherPairsWithAdded(pairs, 0, 4), pairs);
    pairs = setup::teacherPairsWithAdded(pairs, 8, 9);
    ASSERT_EQ(pairs.size(), 2);
    EXPECT_EQ(setup::parseTeacherPairItem(pairs[1]).second, 9);
    // Table 0 is the "not in the same period" one. The count of the "not morning last" pairs is
    // checked at the end to show that filling one table leaves the other alone.
    setup::mirrorTeacherPairs(0, pairs);

    EXPECT_TRUE(ConditionsFileText().contains(QStringLiteral("'半天内尽量连续排课的人数：\r\n全体教师\r\n")));
    saveAndReadBack();
    EXPECT_EQ(gTeacherRuleCounts[3], gTeacherCount);
    ASSERT_EQ(gTeacherRuleCounts[4], 2);
    EXPECT_EQ(gTeacherRuleMembers(4, 1), 2);
    EXPECT_EQ(gTeacherRuleMembers(4, 2), 5);
    ASSERT_EQ(gTeacherPairsNotSamePeriod, 2);
    // The first index picks the side of the pair and the second its number: pair 1 is 3 and 7,
    // pair 2 is 8 and 9.
    EXPECT_EQ(gTeacherPairsSamePeriodTable(1, 1), 3);
    EXPECT_EQ(gTeacherPairsSamePeriodTable(2, 1), 7);
    EXPECT_EQ(gTeacherPairsSamePeriodTable(1, 2), 8);
    EXPECT_EQ(gTeacherPairsSamePeriodTable(2, 2), 9);
    EXPECT_EQ(gTeacherPairsNotMorningLast, 1); // the demonstration school's own pair stays
}

// Adds one entry of each sort: listed teachers, all head teachers, and grades with courses. It
// checks the stored text and the timetable marks first in memory, then after the file has been
// read, and last after the middle entry is deleted. Numbers are counted from the entries the
// demonstration school already has.
TEST_F(ConditionsRequirementsTest, DoNotScheduleEntriesSurviveTheFileAndCloseUpWhenOneIsDeleted)
{
    loadDemo(false);
    gSchoolType = 2; // a complete secondary school: junior and senior research times are kept apart
    const int before = gTeacherBlockCount;
    setup::BlockEntryChoice meeting;
    // Periods and teachers are given out of order on purpose. The stored text is sorted: two
    // digits each for day and period make 01070108, and three digits for each teacher make
    // 001002003.
    meeting.periods = { { 1, 8 }, { 1, 7 } };
    meeting.reason = QStringLiteral("会议");
    meeting.teachers = { 3, 1, 2 };
    setup::BlockEntryChoice heads;
    heads.periods = { { 5, 7 } };
    heads.reason = QStringLiteral("班主任会议");
    heads.allHeadTeachers = true;
    setup::BlockEntryChoice research;
    research.periods = { { 3, 5 }, { 3, 6 } };
    research.reason = QStringLiteral("教研活动");
    research.byGradeAndCourse = true;
    research.grades = QStringLiteral("初中");
    research.courses = { 2 };
    for (const auto& c : { meeting, heads, research })
        setup::addBlockEntry(setup::blockEntryOf(c));
    EXPECT_EQ(gTeacherBlocks(1, before + 1), QStringLiteral("01070108"));
    EXPECT_EQ(gTeacherBlocks(4, before + 1), QStringLiteral("001002003"));
    EXPECT_EQ(gTeacherBlocks(4, before + 3), QStringLiteral("年级初中课程002"));
    // The indexes are layer, day, period and teacher. Adding an entry marks the teacher timetable
    // straight away, so a page can rely on it without saving and reading first.
    EXPECT_EQ(gTeacherTimetable(1, 1, 7, 3), QStringLiteral("6")); // marked before any reading

    saveAndReadBack();
    ASSERT_EQ(gTeacherBlockCount, before + 3);
    EXPECT_EQ(gTeacherBlocks(2, before + 1), QStringLiteral("会议"));
    EXPECT_EQ(gTeacherBlocks(3, before + 2), QStringLiteral("全体班主任"));
    // An entry for all head teachers holds its scope as words in row 3 and just "0" in row 4, so
    // it lists no teacher numbers that would go stale when a class gets another head teacher.
    EXPECT_EQ(gTeacherBlocks(4, before + 2), QStringLiteral("0"));
    EXPECT_EQ(gTeacherBlocks(4, before + 3), QStringLiteral("年级初中课程002"));
    // The reader's marks: a meeting is block 6 for its teachers and for every head teacher.
    EXPECT_EQ(gTeacherTimetable(1, 1, 8, 2), QStringLiteral("6"));
    const setuptest::ClassRef k = DemoClass(0);
    EXPECT_EQ(gTeacherTimetable(2, 5, 7, gHeadTeacher(k.grade, k.cls)), QStringLiteral("6"));
    // The junior-stage research time of course 2 is kept in stage slot 1.
    EXPECT_EQ(gCourseBlockCount(1, 2), 2);
    // Day 3 and period 5 belong to the first of the two research periods, 3/5 and 3/6, which the
    // count above gives as 2.
    EXPECT_EQ(gCourseBlockPeriods(1, 1, 2), 3);
    EXPECT_EQ(gCourseBlockPeriods(1, 2, 2), 5);
    // Turns the stored entry back into the page's choice, the reverse of blockEntryOf. The grade
    // and course text 年级初中课程002 must come apart again into the stage 初中 and course 2.
    const setup::BlockEntryChoice shown = setup::blockEntryChoiceOf(before + 3);
    EXPECT_TRUE(shown.byGradeAndCourse);
    EXPECT_EQ(shown.grades, QStringLiteral("初中"));
    EXPECT_EQ(shown.courses, QList<int> { 2 });

    // In memory the teacher timetable follows at once: the head teachers' meeting goes with its entry.
    const int head = gHeadTeacher(k.grade, k.cls);
    // Deleting entry before + 2 moves the research entry from before + 3 into its place and
    // empties the last slot. The marks on both timetable layers go with the entry, while those of
    // the first meeting must stay because that entry still exists.
    setup::removeBlockEntry(before + 2);
    EXPECT_TRUE(gTeacherTimetable(1, 5, 7, head).isEmpty());
    EXPECT_TRUE(gTeacherTimetable(2, 5, 7, head).isEmpty());
    EXPECT_EQ(gTeacherTimetable(1, 1, 8, 2), QStringLiteral("6")); // the other meeting stays
    ASSERT_EQ(gTeacherBlockCount, before + 2);
    EXPECT_EQ(gTeacherBlocks(2, before + 2), QStringLiteral("教研活动"));
    EXPECT_EQ(
        setup::blockEntryListItem(before + 2), NumberBlankPadded(3, before + 2) + QStringLiteral("教研活动"));
    EXPECT_TRUE(gTeacherBlocks(2, before + 3).isEmpty());
}

// The reasons offered for a new entry are fewer than the codes that can be shown: code 1 reads
// 学校要求, which is not in the offered list. Cleaning a typed reason trims blanks and line breaks at
// the ends and turns an ASCII comma into a full-width one, so the text stays one field in the
// file.
TEST_F(ConditionsRequirementsTest, ReasonsComeFromTheOneTableAndCommasCannotSplitTheField)
{
    EXPECT_EQ(TeacherBlockEntryReasons(),
        (QStringList { QStringLiteral("教师要求不排"), QStringLiteral("会议"), QStringLiteral("教研活动"),
            QStringLiteral("备课活动"), QStringLiteral("其他原因") }));
    EXPECT_EQ(TeacherBlockReason(QStringLiteral("7")), QStringLiteral("教研活动"));
    EXPECT_EQ(TeacherBlockReason(QStringLiteral("1")), QStringLiteral("学校要求"));
    EXPECT_EQ(setup::cleanBlockReason(QStringLiteral(" 外出,学习\r\n")), QStringLiteral("外出，学习"));
}

// One row of the confirm table. The flags and numbers are plain values that the test body turns
// into a BlockEntryChoice, where false or 0 leaves the matching list empty. The texts are UTF-16
// literals, converted with QString::fromUtf16.
struct ConfirmCase {
    const char* name;
    const char16_t* mode;
    bool period;
    const char16_t* reason;
    int teacher; // 0 none listed
    bool all;
    bool heads;
    bool byGrade;
    int course; // 0 none
    bool allCourses;
    bool expected;
};

class BlockEntryConfirmTest : public ::testing::TestWithParam<ConfirmCase> { };

TEST_P(BlockEntryConfirmTest, ConfirmButtonFollowsTheEntry)
{
    const ConfirmCase& k = GetParam();
    setup::BlockEntryChoice c;
    if (k.period)
        c.periods = { { 1, 1 } };
    c.reason = QString::fromUtf16(k.reason);
    if (k.teacher)
        c.teachers = { k.teacher };
    c.allTeachers = k.all;
    c.allHeadTeachers = k.heads;
    c.byGradeAndCourse = k.byGrade;
    // Grades are filled in for every row, so the outcome of the by-grade rows depends on the
    // courses alone.
    c.grades = QStringLiteral("全校");
    if (k.course)
        c.courses = { k.course };
    c.allCourses = k.allCourses;
    EXPECT_EQ(setup::blockEntryConfirmable(QString::fromUtf16(k.mode), c), k.expected);
}

// Adding and modifying need a period, a reason that is more than blanks, and somebody the entry
// applies to. In by-grade mode the courses decide: GradesWithoutCourses is refused although
// teacher 4 is listed. Deleting is allowed with an empty page, and querying is refused with a full
// one. The last argument uses each row's name as the test name, so names must be unique and hold
// no blanks.
INSTANTIATE_TEST_SUITE_P(Cases, BlockEntryConfirmTest,
    ::testing::Values(ConfirmCase { "AddWithListedTeacher", u"添加", true, u"会议", 4, false, false, false, 0,
                          false, true },
        ConfirmCase { "AddWithoutPeriod", u"添加", false, u"会议", 4, false, false, false, 0, false, false },
        ConfirmCase { "AddWithoutReason", u"添加", true, u"  ", 4, false, false, false, 0, false, false },
        ConfirmCase { "AddWithoutTeachers", u"添加", true, u"会议", 0, false, false, false, 0, false, false },
        ConfirmCase { "ModifyForAllTeachers", u"修改", true, u"会议", 0, true, false, false, 0, false, true },
        ConfirmCase {
            "ModifyForHeadTeachers", u"修改", true, u"会议", 0, false, true, false, 0, false, true },
        ConfirmCase {
            "GradesWithoutCourses", u"添加", true, u"教研活动", 4, false, false, true, 0, false, false },
        ConfirmCase {
            "GradesWithACourse", u"添加", true, u"教研活动", 0, false, false, true, 3, false, true },
        ConfirmCase {
            "GradesWithAllCourses", u"添加", true, u"教研活动", 0, false, false, true, 0, true, true },
        ConfirmCase { "DeleteAlways", u"删除", false, u"", 0, false, false, false, 0, false, true },
        ConfirmCase { "QueryNever", u"查询", true, u"会议", 4, true, false, false, 0, false, false }),
    [](const auto& info) { return std::string(info.param.name); });

// One row of the confirm table for unified lessons. Each flag tells whether that part of the
// lesson is filled in, so a row with a single false shows that this part is required.
struct UnifiedConfirmCase {
    const char* name;
    const char16_t* mode;
    bool scope;
    bool teacher;
    bool heads;
    bool course;
    bool period;
    bool expected;
};

class UnifiedConfirmTest : public ::testing::TestWithParam<UnifiedConfirmCase> { };

TEST_P(UnifiedConfirmTest, ConfirmButtonFollowsTheLesson)
{
    const UnifiedConfirmCase& k = GetParam();
    setup::UnifiedLessonChoice c;
    c.wholeSchool = k.scope;
    if (k.teacher)
        c.teachers = { 0 }; // "000无" is a choice too
    c.headTeachers = k.heads;
    // No course is -1 and not 0, because 0 is a course choice of its own, just as teacher 0 is a
    // teacher choice.
    c.course = k.course ? 3 : -1;
    if (k.period)
        c.periods = { { 2, 3 } };
    EXPECT_EQ(setup::unifiedLessonConfirmable(QString::fromUtf16(k.mode), c), k.expected);
}

// Adding and modifying need a scope, a teacher or the head teachers, a course and a period. A room
// is not needed: no row sets one, and the complete ones still pass. Delete and query ignore what
// is filled in.
INSTANTIATE_TEST_SUITE_P(Cases, UnifiedConfirmTest,
    ::testing::Values(UnifiedConfirmCase { "Complete", u"添加", true, true, false, true, true, true },
        UnifiedConfirmCase { "HeadTeachersInsteadOfATeacher", u"修改", true, false, true, true, true, true },
        UnifiedConfirmCase { "NoScope", u"添加", false, true, false, true, true, false },
        UnifiedConfirmCase { "NoTeacher", u"添加", true, false, false, true, true, false },
        UnifiedConfirmCase { "NoCourse", u"添加", true, true, false, false, true, false },
        UnifiedConfirmCase { "NoPeriod", u"添加", true, true, false, true, false, false },
        UnifiedConfirmCase { "DeleteAlways", u"删除", false, false, false, false, false, true },
        UnifiedConfirmCase { "QueryNever", u"查询", true, true, false, true, true, false }),
    [](const auto& info) { return std::string(info.param.name); });

// Makes one lesson of each kind, keeps the text form of each in written, and compares it field by
// field with what the reader brings back. The four lessons lie in different periods.
TEST_F(ConditionsRequirementsTest, UnifiedLessonsOfEveryKindSurviveTheFile)
{
    loadDemo(false);
    const int g = DemoClass(0).grade;
    setup::UnifiedLessonChoice headTeachers;
    headTeachers.wholeSchool = true;
    headTeachers.headTeachers = true;
    headTeachers.course = 14;
    headTeachers.periods = { { 1, 8 } };
    // Starts as a copy, so whole school and course 14 carry over. The head teacher flag has to be
    // switched off, since it is what separates kind 5 from kind 6.
    setup::UnifiedLessonChoice school = headTeachers;
    school.headTeachers = false;
    school.teachers = { 4 };
    school.rooms = { 2 };
    school.periods = { { 2, 8 } };
    setup::UnifiedLessonChoice grade;
    grade.grades = { g };
    grade.teachers = { 6, 5 };
    grade.course = 3;
    grade.periods = { { 3, 8 }, { 3, 7 } };
    setup::UnifiedLessonChoice classes;
    classes.classes = { { g, 2 }, { g, 1 } };
    classes.teachers = { 0 };
    classes.course = 0;
    classes.periods = { { 4, 8 } };
    const int before = gUnifiedLessonCount;
    std::vector<setup::UnifiedLesson> written;
    for (const auto& c : { headTeachers, school, grade, classes }) {
        written.push_back(setup::unifiedLessonOf(c));
        setup::addUnifiedLesson(written.back());
    }
    // The kind follows from the scope and the teachers: 5 is the whole school with its head
    // teachers, 6 the whole school with listed teachers, 7 whole grades and 8 single classes.
    EXPECT_EQ(written[0].kind, QStringLiteral("5"));
    EXPECT_EQ(written[0].teachers, QStringLiteral("班主任"));
    EXPECT_EQ(written[1].kind, QStringLiteral("6"));
    EXPECT_EQ(written[2].kind, QStringLiteral("7"));
    // A grade is written as its two digits followed by 00 in the place of the class, while a class
    // lesson writes grade and class with two digits each. Teachers 6 and 5 come out as 005006, and
    // classes 2 and 1 are sorted in the same way.
    EXPECT_EQ(written[2].scope, NumberZeroPadded(2, g) + QStringLiteral("00"));
    EXPECT_EQ(written[2].teachers, QStringLiteral("005006"));
    EXPECT_EQ(written[3].kind, QStringLiteral("8"));
    EXPECT_EQ(written[3].classes,
        NumberZeroPadded(2, g) + QStringLiteral("01") + NumberZeroPadded(2, g) + QStringLiteral("02"));
    EXPECT_EQ(written[3].teachers, QStringLiteral("000"));

    saveAndReadBack();
    ASSERT_EQ(gUnifiedLessonCount, before + 4);
    for (int i = 0; i < 4; ++i) {
        // New lessons go to the end of the table, so the four stand behind the demonstration
        // school's own in the order they were added.
        const int n = before + 1 + i;
        const setup::UnifiedLesson& w = written[std::size_t(i)];
        EXPECT_EQ(gUnifiedLessons(1, n), w.kind) << i;
        EXPECT_EQ(gUnifiedLessons(2, n), w.classes) << i;
        EXPECT_EQ(gUnifiedLessons(3, n), w.periods) << i;
        EXPECT_EQ(gUnifiedLessons(4, n), w.course) << i;
        EXPECT_EQ(gUnifiedLessons(5, n), w.teachers) << i;
        EXPECT_EQ(gUnifiedLessons(6, n), w.room) << i;
        EXPECT_EQ(gUnifiedLessonScopes[n], w.scope) << i;
    }
    // Shown again on the page, a grade lesson is its grade, a class lesson its classes.
    EXPECT_EQ(setup::unifiedLessonChoiceOf(before + 3).grades, QList<int> { g });
    EXPECT_EQ(setup::unifiedLessonChoiceOf(before + 4).classes.size(), 2u);
}

// Adds the same lesson three times, then replaces and removes the middle one, and follows the
// counts of teacher 7 and room 1. The counts go by period, while the course and grade item goes by
// lesson: two periods still add a single 00518.
TEST_F(ConditionsRequirementsTest, TalliesFollowEveryChangeAndTheCourseGradeItemsStayOnce)
{
    loadDemo(false);
    const QString demoItems = gTeacherCourseGrades[7];
    setup::UnifiedLessonChoice c;
    c.wholeSchool = true;
    c.teachers = { 7 };
    c.course = 5;
    c.rooms = { 1 };
    c.periods = { { 1, 1 }, { 1, 2 } };
    for (int i = 0; i < 3; ++i)
        setup::addUnifiedLesson(setup::unifiedLessonOf(c));
    // Three lessons of two periods each make 6, for the teacher and for the room.
    EXPECT_EQ(gTeacherUnifiedLessonCount[7], 6);
    EXPECT_EQ(gRoomUnifiedLessonCount[1], 6);
    EXPECT_EQ(gTeacherCourseGrades[7], demoItems + QStringLiteral("00518").repeated(3));
    const int second = gUnifiedLessonCount - 1;
    c.periods = { { 2, 1 } };
    c.rooms = {};
    // The old lesson must be taken off before the new one is counted. The teacher goes from 6 to 6
    // - 2 + 1 = 5, and the room from 6 to 4 because the new version has no room. Removing the
    // lesson afterwards takes off just the one period left, which gives 4.
    setup::replaceUnifiedLesson(second, setup::unifiedLessonOf(c));
    EXPECT_EQ(gTeacherUnifiedLessonCount[7], 5);
    EXPECT_EQ(gRoomUnifiedLessonCount[1], 4);
    setup::removeUnifiedLesson(second);
    EXPECT_EQ(gTeacherUnifiedLessonCount[7], 4);
    EXPECT_EQ(gTeacherCourseGrades[7], demoItems + QStringLiteral("00518").repeated(2));
    EXPECT_EQ(gUnifiedLessons(3, second), QStringLiteral("01010102")); // the last lesson moved up
    EXPECT_TRUE(setup::unifiedLessonsChanged());
}

TEST_F(ConditionsRequirementsTest, AModelResetForgetsUnsavedUnifiedLessonChanges)
{
    // A change left unsaved in one school must not make the next school's window rewrite its timetable.
    loadDemo(false);
    setup::markUnifiedLessonsChanged();
    ASSERT_TRUE(setup::unifiedLessonsChanged());
    ResetModel();
    EXPECT_FALSE(setup::unifiedLessonsChanged());
}

// The second argument of unifiedCellState is the number of the lesson being modified, or 0 for a
// new one. That lesson's own periods must not count as taken, or it could not keep its place.
TEST_F(ConditionsRequirementsTest, PeriodsTakenElsewhereOrAvoidedAreTold)
{
    loadDemo(false);
    // The demonstration school: every class's head teacher has the class meeting at day 5, period 8;
    // teacher 26 asked for day 4, periods 1 to 4; 全体班主任 have a meeting at day 1, period 8.
    setup::UnifiedLessonChoice c;
    c.classes = { { DemoClass(0).grade, DemoClass(0).cls } };
    c.teachers = { 25 };
    c.course = 3;
    // Taken because the class itself has its class meeting then. Teacher 25 plays no part in it:
    // with lesson 1, that meeting, left out of the search, the same cell is free.
    EXPECT_EQ(setup::unifiedCellState(c, 0, 5, 8), setup::UnifiedCellState::Taken);
    EXPECT_EQ(
        setup::unifiedCellState(c, 1, 5, 8), setup::UnifiedCellState::Free); // the lesson being modified
    EXPECT_EQ(setup::unifiedCellState(c, 0, 4, 1), setup::UnifiedCellState::Free);
    c.teachers = { 26 };
    // Only the teacher differs from the check before, so it is teacher 26's own request that takes
    // the period.
    EXPECT_EQ(setup::unifiedCellState(c, 0, 4, 1), setup::UnifiedCellState::Taken);
    c.teachers = { 0 };
    c.headTeachers = true;
    EXPECT_EQ(setup::unifiedCellState(c, 0, 1, 8), setup::UnifiedCellState::Taken);
    // The third character is 0 and the fourth 1, so course 3 avoids period 3 and may have period
    // 4. Avoided is a state of its own, apart from Taken: the course would rather not be there,
    // but nothing occupies the period.
    gCoursePeriodMask[3] = QStringLiteral("11011111111111111111");
    c.headTeachers = false;
    EXPECT_EQ(setup::unifiedCellState(c, 0, 2, 3), setup::UnifiedCellState::Avoided);
    EXPECT_EQ(setup::unifiedCellState(c, 0, 2, 4), setup::UnifiedCellState::Free);
}

// ---- The timetable after unified lessons changed ----------------------------------------------------------

class UnifiedTimetableTest : public ConditionsRequirementsTest {
protected:
    // A period of the first class that SetUp has emptied. The teacher is the one whose lesson was
    // taken out, so a unified lesson given to that teacher there does not clash with a lesson in
    // the file.
    struct Place {
        int day = 0;
        int period = 0;
        int teacher = 0;
    };
    // The demonstration school with its timetable; two periods of its first class left free in the
    // timetable file, each with the teacher whose lesson stood there.
    void SetUp() override
    {
        ConditionsRequirementsTest::SetUp();
        loadDemo(true);
        k = DemoClass(0);
        for (int d = 1; d <= 3 && places.size() < 2; ++d)
            for (int p = 1; p <= 4 && places.size() < 2; ++p) {
                const ClassCell cell = ParseClassCell(gClassTimetable(1, d, p, k.grade, k.cls));
                // Skips cells of unified lessons and cells without a teacher, and takes the second
                // place from another day than the first, so the two lessons never share a day.
                if (cell.isUnified() || cell.teacher == 0 || (places.size() == 1 && places[0].day == d))
                    continue;
                places.push_back({ d, p, cell.teacher });
                // Both layers are emptied, since a lesson left on one of them would still occupy
                // the period.
                gClassTimetable(1, d, p, k.grade, k.cls).clear();
                gClassTimetable(2, d, p, k.grade, k.cls).clear();
            }
        ASSERT_EQ(places.size(), 2u);
        // Saving goes to the same file the tests load from. The copy in prepared is taken after
        // the two cells were emptied and therefore matches what the file holds.
        gTimetableWritePath = gTimetablePath;
        ASSERT_TRUE(SaveTimetableFile().ok());
        prepared = gClassTimetable;
    }
    int addClassLesson(const Place& at, int course, int teacher, int room)
    {
        setup::UnifiedLessonChoice c;
        c.classes = { { k.grade, k.cls } };
        c.teachers = { teacher };
        c.course = course;
        if (room > 0)
            c.rooms = { room };
        c.periods = { { at.day, at.period } };
        setup::addUnifiedLesson(setup::unifiedLessonOf(c));
        // A new lesson is appended, so the count is its number. The number is only good until an
        // earlier lesson is removed, when the later ones move up.
        return gUnifiedLessonCount;
    }
    QString classCellInFile(int day, int period)
    {
        // Loads the file into the model first, so the answer comes from the disk and the class
        // timetable in memory is replaced on the way. EXPECT is used because ASSERT cannot stand
        // in a function that returns a value.
        EXPECT_TRUE(LoadTimetableFile(gTimetablePath).ok());
        return gClassTimetable(1, day, period, k.grade, k.cls);
    }

    setuptest::ClassRef k;
    std::vector<Place> places;
    decltype(gModel.gClassTimetable) prepared;
};

// Cells of unified lessons carry the lesson's number, so removing a lesson means rewriting the
// cells of all later ones. Two lessons are saved, the first is removed, and the file and the
// timetables in memory are checked for the new number and for leftovers of the old one.
TEST_F(UnifiedTimetableTest, DeletedLessonLeavesNoCellAndLaterLessonsTakeTheirNewNumbers)
{
    const int first = addClassLesson(places[0], 3, places[0].teacher, 0);
    const int second = addClassLesson(places[1], 4, places[1].teacher, 1);
    ASSERT_TRUE(setup::saveConditionsAndTimetable());
    EXPECT_FALSE(setup::unifiedLessonsChanged());
    EXPECT_EQ(classCellInFile(places[0].day, places[0].period), ClassCellText(3, first, 0, QLatin1Char('8')));
    EXPECT_EQ(
        classCellInFile(places[1].day, places[1].period), ClassCellText(4, second, 1, QLatin1Char('8')));

    setup::removeUnifiedLesson(first);
    ASSERT_TRUE(setup::saveConditionsAndTimetable());
    EXPECT_TRUE(classCellInFile(places[0].day, places[0].period).isEmpty());
    // Course 4 and room 1 are unchanged, but the cell now carries the number first, which the
    // removed lesson had.
    EXPECT_EQ(classCellInFile(places[1].day, places[1].period), ClassCellText(4, first, 1, QLatin1Char('8')));
    // Every other cell of every class as the file held it before.
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                for (int p = 1; p <= gPeriodsPerDay; ++p)
                    if (!(g == k.grade && c == k.cls && d == places[1].day && p == places[1].period)) {
                        // The cell of the remaining lesson is left out because prepared is empty
                        // there. The cell of the removed lesson is compared too and must be empty
                        // again. The values are those loaded from the file by the call above.
                        EXPECT_EQ(gClassTimetable(1, d, p, g, c), prepared(1, d, p, g, c))
                            << g << c << d << p;
                    }
    // The teacher and room timetables in memory follow: the lesson moved up to its new number, nothing
    // of the deleted one or of the old number is left.
    EXPECT_EQ(gTeacherTimetable(1, places[1].day, places[1].period, places[1].teacher),
        TeacherUnifiedCellText(4, first, 1));
    EXPECT_TRUE(gTeacherTimetable(1, places[0].day, places[0].period, places[0].teacher).isEmpty());
    for (int layer = 1; layer <= 2; ++layer)
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p) {
                // After the removal no lesson has the number second any more, so a cell still
                // carrying it would point past the end of the table.
                for (int t = 1; t <= gTeacherCount; ++t)
                    EXPECT_NE(ParseTeacherCell(gTeacherTimetable(layer, d, p, t)).unifiedLesson, second) << t;
                for (int r = 1; r <= gRoomCount; ++r)
                    EXPECT_NE(ParseRoomCell(gRoomTimetable(layer, d, p, r)).unifiedLesson, second) << r;
            }
    schedule::SchedulingSession session;
    schedule::NullTimetableView view;
    schedule::TimetableStore store(session, view);
    // Compares the tables with a timetable rebuilt from scratch, and an empty text means no
    // difference. This also covers tables the loops above do not look at.
    EXPECT_EQ(schedule::DifferenceFromRebuild(store), QString());
}

// The timetable and the conditions file must change together, because cells in the one refer to
// lesson numbers in the other. Each of the two writes is made to fail in turn, and afterwards both
// files and the class timetable in memory must be as before.
TEST_F(UnifiedTimetableTest, AFailedWriteOfEitherFileLeavesBothOldFiles)
{
    addClassLesson(places[0], 3, places[0].teacher, 0);
    const QByteArray oldTimetable = bytesOf(gTimetablePath);
    const QByteArray oldConditions = bytesOf(gConditionsPath);
    const QString cellBefore = gClassTimetable(1, places[0].day, places[0].period, k.grade, k.cls);
    // Save 1 is the dated copy of the timetable made first; 2 the timetable, 3 the conditions file.
    for (int failing : { 2, 3 }) {
        int saves = 0;
        // Called once for each save and answers true for the one that is to fail. With failing at
        // 3 the timetable has already been written, so it must be put back to its old bytes.
        platform::setWriteFaultForTests([&saves, failing] { return ++saves == failing; });
        EXPECT_FALSE(setup::saveConditionsAndTimetable()) << failing;
        platform::setWriteFaultForTests({});
        EXPECT_EQ(bytesOf(gTimetablePath), oldTimetable) << failing;
        EXPECT_EQ(bytesOf(gConditionsPath), oldConditions) << failing;
        EXPECT_EQ(gClassTimetable(1, places[0].day, places[0].period, k.grade, k.cls), cellBefore) << failing;
        // The flag has to survive a failed save. Without it the next save would not know that the
        // timetable still needs rewriting.
        EXPECT_TRUE(setup::unifiedLessonsChanged());
    }
    // Once the disk takes them, both files are written.
    ASSERT_TRUE(setup::saveConditionsAndTimetable());
    EXPECT_NE(bytesOf(gTimetablePath), oldTimetable);
}

} // namespace
