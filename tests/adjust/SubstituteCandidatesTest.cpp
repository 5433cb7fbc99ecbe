// The candidates proposed for an absent teacher's lesson, on a small school of ten teachers whose cells at
// the lesson's time are free, blocked or busy and who teach the lesson's course, its grade, both or
// neither: the order of each preference, the lists the grids show and the grids a batch fills.
#include "adjust/SubstituteCandidates.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "support/TestEnv.h"

using namespace Module1;
using adjust::AbsentLesson;
using adjust::CandidateSearch;

namespace {

constexpr int kDay = 2;
constexpr int kPeriod = 3;

class SubstituteCandidatesTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        gTeacherCount = 10;
        gTeacherArrayBound = 11; // teacher 11 was removed: his cells and items remain
        gFirstWeekday = 1;
        gLastWeekday = 5;
        gPeriodsPerDay = 8;
        gTeacherTimetable.redim({ { 1, 2 }, { 0, 15 }, { 0, 20 }, { 0, 13 } });
        gTeacherCourseGrades.redim({ { 0, 13 } });
        // Course 001 in grade 07: who teaches it, the grade, both or neither.
        const char* items[] = { "", "00107", "00107", "00108", "00207", "00207", "00107", "00307", "00107",
            "", "00109", "00107" };
        for (int t = 1; t <= 11; ++t)
            gTeacherCourseGrades[t] = QString::fromLatin1(items[t]);
        // At the lesson's time: 1 the absent lesson, 3 and 7 blocks, 5 and 6 lessons, the others free.
        set(1, kPeriod, "0010701000");
        set(3, kPeriod, "2");
        set(5, kPeriod, "0020702000");
        set(5, 1, "0020702000");
        set(6, kPeriod, "0010702000");
        set(7, kPeriod, "6");
        // Unified lessons of course 001: 1 for two classes of grade 07 (teachers 3 and 1), 2 for grades 07
        // and 08 (teacher 1).
        gUnifiedLessonCount = 2;
        gUnifiedLessons.redim({ { 1, 7 }, { 1, 2 } });
        unified(1, "7", "07010702", "003001");
        unified(2, "7", "07010801", "001");
        // Class 07/01: its teachers by data row (row 4 without one).
        gClassCourseData.redim({ { 1, 6 }, { 1, 5 }, { 0, 9 }, { 1, 3 } });
        gClassCourseCount.redim({ { 0, 9 }, { 1, 3 } });
        gClassCourseCount(7, 1) = 5;
        const int classTeachers[] = { 1, 4, 7, 0, 6 };
        for (int r = 1; r <= 5; ++r)
            gClassCourseData(r, 2, 7, 1) = classTeachers[r - 1];
    }
    static void set(int t, int p, const char* cell)
    {
        gTeacherTimetable(1, kDay, p, t) = gTeacherTimetable(2, kDay, p, t) = QString::fromLatin1(cell);
    }
    static void unified(int k, const char* kind, const char* classes, const char* teachers)
    {
        gUnifiedLessons(1, k) = QString::fromLatin1(kind);
        gUnifiedLessons(2, k) = QString::fromLatin1(classes);
        gUnifiedLessons(4, k) = QStringLiteral("001");
        gUnifiedLessons(5, k) = QString::fromLatin1(teachers);
    }
    static AbsentLesson ordinaryLesson()
    {
        return adjust::AbsentLessonOf(1, kDay, kPeriod, gTeacherTimetable(1, kDay, kPeriod, 1));
    }
    static QList<int> codes(const QString& list)
    {
        QList<int> out;
        for (const QString& c : PackedItems(list, 3))
            out << platform::ValInt(c);
        return out;
    }
    static QList<int> found(const AbsentLesson& lesson, int preference, int count = 10)
    {
        const adjust::CandidateList l = adjust::SubstituteCandidates(lesson, preference, count, 2);
        EXPECT_EQ(l.outcome, CandidateSearch::Found);
        return codes(l.codes);
    }
};

TEST_F(SubstituteCandidatesTest, TheLessonIsReadFromTheCell)
{
    const AbsentLesson ordinary = ordinaryLesson();
    EXPECT_EQ(ordinary.course, 1);
    EXPECT_EQ(ordinary.grade, 7);
    EXPECT_EQ(ordinary.cls, 1);
    EXPECT_EQ(ordinary.unifiedLesson, 0);
    // A unified lesson: its number, the grade its classes share, no class; several grades give grade 0.
    const AbsentLesson one = adjust::AbsentLessonOf(1, kDay, kPeriod, QStringLiteral("0019001000"));
    EXPECT_EQ(one.unifiedLesson, 1);
    EXPECT_EQ(one.grade, 7);
    EXPECT_EQ(one.cls, 0);
    EXPECT_EQ(adjust::AbsentLessonOf(1, kDay, kPeriod, QStringLiteral("0019002000")).grade, 0);
}

// Preferences 1 and 2: the free first (the course's teachers before the others), then the course's
// teachers who are not free (a block before a lesson), the others with a block, last the others with a
// lesson. Preference 0: the teachers of the grade (free, blocked, busy), then the other free teachers, the
// others with a block, the others with a lesson.
TEST_F(SubstituteCandidatesTest, PreferencesZeroToTwoOrderByCourseGradeAndWhatTheCellHolds)
{
    const AbsentLesson lesson = ordinaryLesson();
    // Same grade: the teachers of grade 07 and those of the course's unified lessons (the absent teacher
    // among them twice, left out when shown); teacher 11 is no teacher any more.
    EXPECT_EQ(found(lesson, 1), (QList<int> { 2, 8, 4, 3, 1, 1, 6, 7, 5 }));
    // Same class: the teachers of class 07/01's data rows.
    EXPECT_EQ(found(lesson, 2), (QList<int> { 4, 6, 7 }));
    // Same subject: teacher 3 teaches the course and a unified lesson of it, so he stands twice.
    EXPECT_EQ(found(lesson, 0), (QList<int> { 2, 8, 6, 10, 3, 3 }));
    EXPECT_EQ(codes(adjust::CandidatesToShow(
                  adjust::SubstituteCandidates(lesson, 0, 10, 2).codes, 50, lesson.teacher)),
        (QList<int> { 2, 8, 6, 10, 3 }));
    // A preference outside the four finds nobody.
    EXPECT_TRUE(adjust::SubstituteCandidates(lesson, 4, 10, 2).codes.isEmpty());
}

TEST_F(SubstituteCandidatesTest, TheCellsAreReadOnTheLayerAsked)
{
    // Teacher 2 is free on the long-term layer but took over a lesson on the temporary one.
    gTeacherTimetable(2, kDay, kPeriod, 2) = QStringLiteral("0010701000");
    const AbsentLesson lesson = ordinaryLesson();
    EXPECT_EQ(codes(adjust::SubstituteCandidates(lesson, 1, 10, 1).codes),
        (QList<int> { 2, 8, 4, 3, 1, 1, 6, 7, 5 }));
    EXPECT_EQ(codes(adjust::SubstituteCandidates(lesson, 1, 10, 2).codes),
        (QList<int> { 8, 4, 3, 1, 1, 2, 6, 7, 5 }));
}

TEST_F(SubstituteCandidatesTest, PreferenceThreeTakesTheFirstNByBusyPeriodsThenCode)
{
    const AbsentLesson lesson = ordinaryLesson();
    // Busy periods that day: 3, 6 and 7 one each, 5 two, the rest none; teacher 11 is not searched.
    EXPECT_EQ(found(lesson, 3, 5), (QList<int> { 2, 4, 8, 9, 10 }));
    EXPECT_EQ(found(lesson, 3, 20), (QList<int> { 2, 4, 8, 9, 10, 3, 6, 7, 5 }));
}

TEST_F(SubstituteCandidatesTest, UndeterminedGradeOrClassRefusesTheSearch)
{
    const AbsentLesson severalGrades = adjust::AbsentLessonOf(1, kDay, kPeriod, QStringLiteral("0019002000"));
    const AbsentLesson oneGrade = adjust::AbsentLessonOf(1, kDay, kPeriod, QStringLiteral("0019001000"));
    EXPECT_EQ(adjust::SubstituteCandidates(severalGrades, 1, 10, 2).outcome, CandidateSearch::GradeUnknown);
    EXPECT_EQ(adjust::SubstituteCandidates(oneGrade, 1, 10, 2).outcome, CandidateSearch::Found);
    EXPECT_EQ(adjust::SubstituteCandidates(oneGrade, 2, 10, 2).outcome, CandidateSearch::ClassUnknown);
    EXPECT_EQ(adjust::SubstituteCandidates(severalGrades, 2, 10, 2).outcome, CandidateSearch::ClassUnknown);
}

TEST_F(SubstituteCandidatesTest, TheAbsentTeacherIsNeverShownAlsoThroughAnotherUnifiedLesson)
{
    // Lesson 1 of the absent teacher: lesson 2 of the same course names him too.
    const AbsentLesson lesson = adjust::AbsentLessonOf(1, kDay, kPeriod, QStringLiteral("0019001000"));
    for (int preference : { 0, 1, 3 }) {
        const QString shown
            = adjust::CandidatesToShow(adjust::SubstituteCandidates(lesson, preference, 20, 2).codes, 50, 1);
        EXPECT_FALSE(codes(shown).contains(1)) << preference;
        EXPECT_FALSE(shown.isEmpty()) << preference;
    }
}

TEST_F(SubstituteCandidatesTest, ShownListsAndGrids)
{
    EXPECT_EQ(
        adjust::CandidatesToShow(QStringLiteral("003001003002001004"), 50, 1), QStringLiteral("003002004"));
    // The list is cut to the grids before the absent teacher leaves it.
    EXPECT_EQ(adjust::CandidatesToShow(QStringLiteral("001002003004"), 2, 1), QStringLiteral("002"));
    QString list = QStringLiteral("001002003");
    adjust::MoveCandidateToEnd(list, 0);
    EXPECT_EQ(list, QStringLiteral("002003001"));
    adjust::MoveCandidateToEnd(list, 1);
    EXPECT_EQ(list, QStringLiteral("002001003"));
    adjust::MoveCandidateToEnd(list, 3);
    EXPECT_EQ(list, QStringLiteral("002001003"));

    const struct {
        int candidates, limit, gridCount, shown, lastGrid;
    } cases[] = {
        { 40, 45, 51, 30, 45 }, // 40 candidates: grids 2 to 31; 32 to 45 blanked
        { 40, 60, 51, 30, 50 }, // a limit past the grids laid out stops at the last of them
        { 5, 45, 51, 5, 45 },
        { 10, 6, 51, 5, 6 }, // the class grid leaves grids 2 to 6
        { 3, 0, 51, 0, 1 }, // no room at all
        { 0, 45, 51, 0, 45 },
    };
    for (const auto& c : cases) {
        const adjust::CandidateGrids plan = adjust::PlanCandidateGrids(c.candidates, c.limit, c.gridCount);
        EXPECT_EQ(plan.shown, c.shown) << c.candidates << " " << c.limit;
        EXPECT_EQ(plan.lastGrid, c.lastGrid) << c.candidates << " " << c.limit;
    }
}

} // namespace
