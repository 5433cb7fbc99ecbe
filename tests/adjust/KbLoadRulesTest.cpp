// What the scheduling window's load derives: main courses, the do-not-schedule entries scoped by grade and
// course, the research blocks kept by main course and the head teachers' lessons at the edges of the week,
// on the demonstration school read without its timetable (no class scheduled yet).
#include "DemoSchool.h"

#include "adjust/KbLoad.h"
#include "adjust/KbLoadRules.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/CellFields.h"
#include "schedule/TimetableRebuild.h"
#include "support/TestEnv.h"

#include <utility>

using namespace Module1;

namespace {

class KbLoadRulesTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        adjusttest::copyDemoSchool(tempDir.path(), false);
        adjusttest::readSchool();
    }
    // The load up to the teacher timetables (scoped entries included), without steps 32 and 38.
    void enterTimetables()
    {
        adjust::TakeWholeWeek(session);
        adjust::DimensionLoadTables(session);
        adjust::PrepareLoadState();
        adjust::Jszdkch(session);
        adjust::EnterTimetables(store);
    }
    // A do-not-schedule entry appended to the conditions.
    static void addBlock(const QString& positions, const QString& reason, const QString& scope)
    {
        ++gTeacherBlockCount;
        gTeacherBlocks.redimPreserve({ { 1, 4 }, { 1, gTeacherBlockCount } });
        gTeacherBlocks(1, gTeacherBlockCount) = positions;
        gTeacherBlocks(2, gTeacherBlockCount) = reason;
        gTeacherBlocks(3, gTeacherBlockCount) = QStringLiteral("非全体");
        gTeacherBlocks(4, gTeacherBlockCount) = scope;
    }
    static QString teacherCell(int layer, int day, int period, int teacher)
    {
        return gTeacherTimetable(layer, day, period, teacher);
    }
    // Teachers 30..32 are in no do-not-schedule entry of the school: they teach what the test says.
    static constexpr int kBoth = 30; // courses 2 and 1 in grade 7
    static constexpr int kOther = 31; // course 1 in grade 9 only
    static constexpr int kAll = 32; // course 2 in every grade (grade code 18)

    schedule::SchedulingSession session;
    schedule::NullTimetableView view;
    schedule::TimetableStore store { session, view };
};

TEST_F(KbLoadRulesTest, MainCourseTakesTheMostPeriodsAndTheSmallerCodeOnATie)
{
    struct Case {
        const char* groups;
        int kept;
        int main;
    };
    const Case cases[] = {
        { "0010500305", 0, 1 }, // equal counts: the smaller code
        { "0030500105", 0, 1 }, // the same, the larger code first
        { "0030400105", 0, 1 }, // a larger count wins
        { "0010400305", 0, 3 }, { "", 7, 7 }, // no group: the value stays
    };
    for (const Case& c : cases)
        EXPECT_EQ(adjust::MainCourseOfGroups(QString::fromLatin1(c.groups), c.kept), c.main) << c.groups;
}

TEST_F(KbLoadRulesTest, JointTeachingCountsTowardsTheMainCourse)
{
    // A teacher's own entries, then a joint-teaching row for a course of more periods in another class.
    const int t = gClassCourseData(1, 2, 7, 1);
    const int own = gClassCourseData(1, 1, 7, 1);
    ASSERT_GT(t, 0);
    int bigRow = 0;
    for (int r = 1; r <= gClassCourseCount(7, 2); ++r)
        if (gClassCourseData(r, 3, 7, 2) > gClassCourseData(1, 3, 7, 1)
            && (bigRow == 0 || gClassCourseData(r, 3, 7, 2) > gClassCourseData(bigRow, 3, 7, 2)))
            bigRow = r;
    ASSERT_GT(bigRow, 0) << "a course of more periods than the first entry of 初一1班";
    session.mTeacherMainCourse.redim({ { 0, gTeacherCount } });
    adjust::Jszdkch(session);
    const int before = session.mTeacherMainCourse[t];
    EXPECT_TRUE(adjust::TeachingGroupsOf(t).contains(platform::Code(own, 3)));

    gJointTeachingCount = 1;
    gJointTeaching.redim({ { 1, 4 }, { 1, 1 } });
    gJointTeaching(1, 1) = 7;
    gJointTeaching(2, 1) = 2;
    gJointTeaching(3, 1) = gClassCourseData(bigRow, 1, 7, 2);
    gJointTeaching(4, 1) = t;
    adjust::Jszdkch(session);
    const QString groups = adjust::TeachingGroupsOf(t);
    EXPECT_TRUE(groups.contains(platform::Code(gClassCourseData(bigRow, 1, 7, 2), 3)
        + platform::Code(gClassCourseData(bigRow, 3, 7, 2), 2)));
    EXPECT_EQ(session.mTeacherMainCourse[t], adjust::MainCourseOfGroups(groups, before));
}

TEST_F(KbLoadRulesTest, ReasonGivesTheBlockCode)
{
    const std::pair<const char*, const char*> cases[] = {
        { "班主任会议", "6" },
        { "参加社会", "2" }, // "会" only in the closing "社会"
        { "社会实践会", "6" },
        { "教研活动", "7" },
        { "集体备课", "8" },
        { "教师要求不排", "2" },
    };
    for (const auto& [reason, code] : cases)
        EXPECT_EQ(adjust::ScopedBlockCode(QString::fromUtf8(reason)), QString::fromLatin1(code)) << reason;
}

TEST_F(KbLoadRulesTest, ScopedResearchEntryBlocksTheTeachersOfItsCoursesAndGrades)
{
    gTeacherCourseGrades[kBoth] = QStringLiteral("0020700107");
    gTeacherCourseGrades[kOther] = QStringLiteral("00109");
    gTeacherCourseGrades[kAll] = QStringLiteral("00218");
    // Monday periods 5 and 6, research for grades 7 and 8, courses 2 then 1.
    addBlock(QStringLiteral("01050106"), QStringLiteral("教研活动"), QStringLiteral("年级0708课程002001"));
    // Tuesday period 5 for the whole school, a reason ending in "社会": a teacher's own block "2".
    addBlock(QStringLiteral("0205"), QStringLiteral("参加社会"), QStringLiteral("年级全校课程001"));
    enterTimetables();

    for (int layer = 1; layer <= 2; ++layer) {
        // The first course of the scope that the teacher teaches in a scoped grade.
        EXPECT_EQ(teacherCell(layer, 1, 5, kBoth), QStringLiteral("7002"));
        EXPECT_EQ(teacherCell(layer, 1, 6, kBoth), QStringLiteral("7002"));
        // Grade 18 stands for every grade.
        EXPECT_EQ(teacherCell(layer, 1, 5, kAll), QStringLiteral("7002"));
        // Course 1 in grade 9 is outside the scope's grades.
        EXPECT_EQ(teacherCell(layer, 1, 5, kOther), QString());
        // The whole school's entry reaches every grade of course 1, but not course 2 only.
        EXPECT_EQ(teacherCell(layer, 2, 5, kOther), QStringLiteral("2"));
        EXPECT_EQ(teacherCell(layer, 2, 5, kBoth), QStringLiteral("2"));
        EXPECT_EQ(teacherCell(layer, 2, 5, kAll), QString());
    }
    // The research time of each scoped course in the stage slot of the whole school.
    for (const int c : { 1, 2 }) {
        EXPECT_EQ(gCourseBlockPeriods(0, 1, c), 1) << c;
        EXPECT_EQ(gCourseBlockPeriods(0, 2, c), 5) << c;
        EXPECT_EQ(gCourseBlockCount(0, c), 2) << c;
    }
}

TEST_F(KbLoadRulesTest, AStageWordScopesTheGradesOfThatStage)
{
    // A school of junior and senior grades (stage lengths 6, 3, 3): "初中" is grades 7-9, "高中" 10-12.
    gSchoolType = 2;
    gSchoolSystemYears[0] = 6;
    gSchoolSystemYears[1] = 3;
    gSchoolSystemYears[2] = 3;
    gTeacherCourseGrades[kBoth] = QStringLiteral("0020700107");
    gTeacherCourseGrades[kOther] = QStringLiteral("00109");
    addBlock(QStringLiteral("0105"), QStringLiteral("教研活动"), QStringLiteral("年级初中课程002"));
    addBlock(QStringLiteral("0205"), QStringLiteral("教研活动"), QStringLiteral("年级高中课程001"));
    enterTimetables();
    for (int layer = 1; layer <= 2; ++layer) {
        EXPECT_EQ(teacherCell(layer, 1, 5, kBoth), QStringLiteral("7002"));
        // No senior grade in the school: nobody is blocked.
        EXPECT_EQ(teacherCell(layer, 2, 5, kOther), QString());
        EXPECT_EQ(teacherCell(layer, 2, 5, kBoth), QString());
    }
    // The junior stage keeps its research time in its own slot.
    EXPECT_EQ(gCourseBlockPeriods(1, 1, 2), 1);
    EXPECT_EQ(gCourseBlockPeriods(1, 2, 2), 5);
    EXPECT_EQ(gCourseBlockCount(1, 2), 1);
}

TEST_F(KbLoadRulesTest, ResearchBlocksStayForTheMainCourseOrWithoutOneSubjectResearch)
{
    gTeacherCourseGrades[kBoth] = QStringLiteral("0020700107");
    addBlock(QStringLiteral("0105"), QStringLiteral("教研活动"), QStringLiteral("年级07课程002"));
    addBlock(QStringLiteral("0106"), QStringLiteral("集体备课"), QStringLiteral("年级07课程002"));
    struct Case {
        int oneSubject;
        int mainCourse;
        const char* research;
        const char* preparation;
    };
    const Case cases[] = {
        { 1, 2, "7", "8" }, // the main course's blocks stay
        { 1, 1, "", "" }, // another course's blocks go
        { 0, 1, "7", "8" }, // every subject's research kept
    };
    for (const Case& c : cases) {
        gOneSubjectResearch = c.oneSubject;
        for (int layer = 1; layer <= 2; ++layer)
            for (const int p : { 5, 6 })
                gTeacherTimetable(layer, 1, p, kBoth).clear();
        enterTimetables();
        ASSERT_EQ(teacherCell(1, 1, 5, kBoth), QStringLiteral("7002"));
        ASSERT_EQ(teacherCell(1, 1, 6, kBoth), QStringLiteral("8002"));
        session.mTeacherMainCourse[kBoth] = c.mainCourse;
        adjust::KeepResearchBlocksByMainCourse(session);
        for (int layer = 1; layer <= 2; ++layer) {
            EXPECT_EQ(teacherCell(layer, 1, 5, kBoth), QString::fromLatin1(c.research))
                << c.oneSubject << c.mainCourse;
            EXPECT_EQ(teacherCell(layer, 1, 6, kBoth), QString::fromLatin1(c.preparation));
        }
    }
}

TEST_F(KbLoadRulesTest, StageSlotOfTheResearchTime)
{
    struct Case {
        int schoolType;
        const char* grades;
        int slot;
    };
    const Case cases[] = {
        { 2, "070809", 1 },
        { 2, "101112", 2 },
        { 2, "0708", 0 },
        { 8, "010203040506", 1 },
        { 8, "0708", 2 },
        { 4, "070809", 0 },
    };
    for (const Case& c : cases) {
        gSchoolType = c.schoolType;
        EXPECT_EQ(adjust::ResearchStageSlot(QString::fromLatin1(c.grades)), c.slot)
            << c.schoolType << c.grades;
    }
}

// ---- Head teachers' lessons ------------------------------------------------------------------------------

class HeadTeacherLessonsTest : public KbLoadRulesTest {
protected:
    // The class's first entry taught by its head teacher, 0 when none.
    static int headEntry(int g, int c)
    {
        for (int r = 1; r <= gClassCourseCount(g, c); ++r)
            if (gClassCourseData(r, 2, g, c) == gHeadTeacher(g, c))
                return r;
        return 0;
    }
    static bool holdsHeadLesson(int g, int c, int day, int period)
    {
        const int r = headEntry(g, c);
        const QString& cell = gClassTimetable(1, day, period, g, c);
        return r > 0 && schedule::cells::classCourse(cell) == gClassCourseData(r, 1, g, c)
            && schedule::cells::classTeacher(cell) == gHeadTeacher(g, c)
            && gClassTimetable(2, day, period, g, c) == cell;
    }
};

TEST_F(HeadTeacherLessonsTest, FirstAndLastLessonsOfTheWeekGoToTheHeadTeacher)
{
    gHeadTeacherEdgeLessons[0] = 1;
    gHeadTeacherEdgeLessons[1] = 1;
    gEarlyStudyFirstPeriod = 1; // period 1 is early self-study: rule 0 takes period 2
    adjust::LoadWithoutWindow(store);
    int placed = 0;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c) {
            if (headEntry(g, c) == 0)
                continue;
            // Friday's last period is the class meeting of the head teachers: the period before it.
            for (const auto& [day, period] : { std::pair { 1, 2 }, std::pair { 5, 7 } }) {
                if (holdsHeadLesson(g, c, day, period)) {
                    ++placed;
                    continue;
                }
                // Not placed only where the head teacher was busy; the class cell stays free.
                EXPECT_EQ(gClassTimetable(1, day, period, g, c), QString()) << g << c << day;
                EXPECT_NE(gTeacherTimetable(1, day, period, gHeadTeacher(g, c)), QString()) << g << c << day;
            }
            EXPECT_EQ(gClassTimetable(1, 1, 1, g, c), QString()) << g << c;
        }
    EXPECT_GT(placed, 20);
    EXPECT_EQ(schedule::DifferenceFromRebuild(store), QString());
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(HeadTeacherLessonsTest, BusyHeadTeacherWithoutAnEarlierRegularPeriodGivesOneMessagePerClass)
{
    gHeadTeacherEdgeLessons[1] = 1;
    gRegularLastWeekday = 4;
    gRegularLastPeriod = 1;
    adjust::TakeWholeWeek(session);
    adjust::DimensionLoadTables(session);
    adjust::PrepareLoadState();
    adjust::EnterTimetables(store);
    // Only grade 7 takes part; its head teachers are busy on Thursday's first period.
    for (int g = 8; g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            gClassScheduled(g, c) = 1;
    int busy = 0;
    for (int c = 1; c <= gClassesPerGrade[7]; ++c)
        if (headEntry(7, c) > 0) {
            gTeacherTimetable(1, 4, 1, gHeadTeacher(7, c)) = QStringLiteral("2");
            ++busy;
        }
    ASSERT_GT(busy, 0);
    adjust::PlaceHeadTeacherEdgeLessons(store);
    int messages = 0;
    for (const testkit::Prompt& p : dialogs->prompts)
        messages += p.text == u"该班主任的末日(非双休日)白天末节不空，无法排课!";
    EXPECT_EQ(messages, busy);
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            EXPECT_EQ(gClassTimetable(1, 4, 1, g, c), QString()) << g << c;
}

TEST_F(HeadTeacherLessonsTest, NothingIsPlacedOnceAClassIsScheduledOrWhereTheClassIsTaken)
{
    gHeadTeacherEdgeLessons[0] = 1;
    gHeadTeacherEdgeLessons[1] = 1;
    adjust::TakeWholeWeek(session);
    adjust::DimensionLoadTables(session);
    adjust::PrepareLoadState();
    adjust::EnterTimetables(store);
    gScheduledClassCount = 1;
    adjust::PlaceHeadTeacherEdgeLessons(store);
    for (int c = 1; c <= gClassesPerGrade[7]; ++c)
        EXPECT_EQ(gClassTimetable(1, 1, 1, 7, c), QString()) << c;

    // The first period of 初一1班 taken already: only the last lesson is placed there.
    gScheduledClassCount = 0;
    gClassTimetable(1, 1, 1, 7, 1) = gClassTimetable(2, 1, 1, 7, 1) = QStringLiteral("0000000000");
    adjust::PlaceHeadTeacherEdgeLessons(store);
    EXPECT_EQ(gClassTimetable(1, 1, 1, 7, 1), QStringLiteral("0000000000"));
    ASSERT_GT(headEntry(7, 1), 0);
    EXPECT_TRUE(holdsHeadLesson(7, 1, 5, 7));
}

} // namespace
