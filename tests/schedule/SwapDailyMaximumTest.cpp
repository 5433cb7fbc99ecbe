// The swap state never offers (yellow or green) an exchange that gives a teacher more lessons on a day than
// the school's daily maximum: teacher 3 teaches five lessons on Monday and five on Tuesday (the maximum is
// five); class 7/1 has a lesson of his to move, an ordinary one on Wednesday or one a run forced in on
// Monday over another class's lesson of his (which his timetable does not show).
#include "SwapFixture.h"

#include "adjust/KbSwapJudgement.h"
#include "core/CellCoding.h"
#include "core/Model.h"
#include "schedule/CellFields.h"
#include "schedule/RulePredicates.h"

using namespace Module1;

namespace {

class SwapDailyMaximumTest : public testkit::SwapTest {
protected:
    static constexpr int kTeacher = 3;
    static constexpr int kLimit = 5;

    void SetUp() override
    {
        SwapTest::SetUp();
        gTeacherDailyLessonLimit = kLimit;
        // Monday and Tuesday periods 1 to 5 in the other classes.
        const std::pair<int, int> classes[] = { { 7, 2 }, { 7, 3 }, { 8, 1 }, { 8, 2 }, { 7, 2 } };
        for (int d = 1; d <= 2; ++d)
            for (int p = 1; p <= 5; ++p)
                place(classes[p - 1].first, classes[p - 1].second, d, p, kComputing, kTeacher, 0);
        // Class 7/1: Chinese of teacher 2 and maths of teacher 1 in a few more cells; the rest is free.
        for (int d = 1; d <= 5; ++d) {
            place(7, 1, d, 7, kChinese, 2, 0);
            place(7, 1, d, 8, kMaths, 1, 0);
        }
    }

    adjust::SwapCandidate candidate(int d1, int p1, int d2, int p2) const
    {
        adjust::SwapCandidate c;
        c.grade = 7;
        c.cls = 1;
        QString kind;
        c.chosen = { d1, p1 };
        DecodeClassCell(7, 1, d1, p1, c.chosen.course, c.chosen.teacher, c.chosen.room, kind);
        c.candidate = { d2, p2 };
        DecodeClassCell(7, 1, d2, p2, c.candidate.course, c.candidate.teacher, c.candidate.room, kind);
        c.mustMoveList = session.mConflictCells;
        return c;
    }

    // The teacher's lessons on the day counted from the class timetables, forced lessons included.
    static int taughtOn(int day, int teacher)
    {
        int n = 0;
        for (int g = 7; g <= 8; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                for (int p = 1; p <= gPeriodsPerDay; ++p) {
                    const QString& cell = gClassTimetable(1, day, p, g, c);
                    n += schedule::cells::isClassLesson(cell)
                        && schedule::cells::classTeacher(cell) == teacher;
                }
        return n;
    }

    // Judges every cell of class 7/1's week as the candidate for the lesson at (d1, p1): an exchange that
    // leaves the teacher over the maximum on the day his lesson lands on is never yellow or green, and is
    // shown with the maximum as its reason when nothing else refuses it. Returns the cells offered.
    int judgeWeek(int d1, int p1)
    {
        int offered = 0;
        for (int d = 1; d <= 5; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p) {
                if (d == d1 && p == p1)
                    continue;
                SCOPED_TRACE(testing::Message() << "candidate " << d << "/" << p);
                const int after = taughtOn(d, kTeacher) + (d == d1 ? 0 : 1);
                const adjust::SwapJudgement j = adjust::JudgeSwapCandidate(engine, candidate(d1, p1, d, p));
                const bool shownAllowed = j.level == adjust::Possible || j.level == adjust::Preferred;
                offered += shownAllowed ? 1 : 0;
                if (after <= kLimit)
                    continue;
                EXPECT_FALSE(shownAllowed) << after << " lessons";
                if (j.level == adjust::BetterNot && j.reason.contains(QStringLiteral("最大值"))) {
                    EXPECT_TRUE(j.reason.endsWith(QString::number(kLimit))) << j.reason.toStdString();
                }
            }
        return offered;
    }
};

TEST_F(SwapDailyMaximumTest, AnOrdinaryLessonIsNotOfferedADayWhereItsTeacherIsAtTheMaximum)
{
    place(7, 1, 3, 1, kComputing, kTeacher, 0);
    // Wednesday, Thursday and Friday cells stay open to it.
    EXPECT_GT(judgeWeek(3, 1), 0);
    // A Tuesday cell where he is free: orange, with the maximum as its reason.
    const adjust::SwapJudgement j = adjust::JudgeSwapCandidate(engine, candidate(3, 1, 2, 6));
    EXPECT_EQ(j.level, adjust::BetterNot);
    EXPECT_TRUE(j.reason.contains(QStringLiteral("星期二已有5节课"))) << j.reason.toStdString();
}

TEST_F(SwapDailyMaximumTest, AForcedLessonIsNotOfferedAnotherCellOfItsOverfullDay)
{
    // Forced onto Monday period 5 over his lesson in class 7/2: Monday holds six of his lessons, his
    // timetable five.
    force(7, 1, 1, 5, kComputing, kTeacher, 0);
    session.mConflictCells = QStringLiteral("0105");
    session.mConflictGrade = 7;
    session.mConflictClass = 1;
    ASSERT_EQ(taughtOn(1, kTeacher), 6);
    ASSERT_EQ(schedule::HDtrbykjs(1, kTeacher), 5);
    EXPECT_GT(judgeWeek(1, 5), 0);
    // A free Monday cell would keep the sixth lesson on Monday.
    const adjust::SwapJudgement j = adjust::JudgeSwapCandidate(engine, candidate(1, 5, 1, 6));
    EXPECT_NE(j.level, adjust::Possible);
    EXPECT_NE(j.level, adjust::Preferred);
}

} // namespace
