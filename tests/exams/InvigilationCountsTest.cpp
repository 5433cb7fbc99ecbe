// The exam's totals and the needed counts without the window: the sequence count's checks, the confirmed
// totals sizing the table, each teacher's share with locked counts kept, the batch change and the room
// inputs that give the last exam number.
#include "exams/InvigilationCounts.h"
#include "exams/InvigilationLists.h"

#include "SchoolGenerator.h"
#include "core/Model.h"
#include "support/TestEnv.h"

using namespace exams;
using namespace Module1;

namespace {

// Tests call build() first and confirm() after it, then read the results from the shared state.
// GoogleTest makes a new fixture for each test, so nothing carries over between tests, but loops
// inside one test do share the state.
class InvigilationCountsTest : public testkit::ModelTest {
protected:
    // A school of 2 grades × 3 classes (6 rooms) with the teachers, loaded into the state.
    void build(int teachers)
    {
        schoolgen::SchoolParams p;
        p.schoolType = 4;
        p.grades = 2;
        p.classesPerGrade = 3;
        p.teachers = teachers;
        ASSERT_TRUE(schoolgen::BuildSchool(p).isEmpty());
        // The state is loaded from the global school data, so the school has to exist by now. A
        // failed ASSERT above leaves only this helper, not the test that called it.
        loadInvigilationState(s);
    }
    // Confirms sequences × rooms with the room exams given (the proposal when 0).
    void confirm(int sequences, int roomExams, int perRoom)
    {
        s.mInvigilatorsPerRoom = perRoom;
        s.TxtZcs = QString::number(sequences);
        // This call overwrites TxtZcc with its proposal, sequences × rooms, so a room exam count
        // of the test's own can only be set afterwards. With 3 sequences and 6 rooms the proposal
        // is 18.
        ASSERT_TRUE(TxtZcs_Change(s));
        if (roomExams > 0)
            s.TxtZcc = QString::number(roomExams);
        Zccqd(s, true);
    }
    QStringList needed() const
    {
        QStringList out;
        // Teachers start at row 1, so the result has one entry per teacher and row 0 is skipped.
        for (std::size_t r = 1; r < s.MSFGJs.size(); ++r)
            out << s.MSFGJs[r].needed;
        return out;
    }

    InvigilationState s;
};

} // namespace

TEST_F(InvigilationCountsTest, SequenceCountIsCheckedAndProposesTheRoomExams)
{
    build(20);
    // The 7 is a marker: a refused sequence count must leave the room exams as they were, while an
    // accepted one replaces them.
    s.TxtZcc = QStringLiteral("7");
    struct {
        const char* typed;
        const char16_t* message;
    } refused[]
        = { { "0", u"总次数不能为0！" }, { "", u"总次数不能为0！" }, { "201", u"总次数不能大于200！" } };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.typed);
        s.TxtZcs = QString::fromLatin1(r.typed);
        EXPECT_FALSE(TxtZcs_Change(s));
        EXPECT_TRUE(dialogs->saw(QString::fromUtf16(r.message)));
        EXPECT_EQ(s.TxtZcc, QStringLiteral("7"));
    }
    // 200 is the largest count accepted, and 200 × 6 rooms gives 1200.
    s.TxtZcs = QStringLiteral("200");
    EXPECT_TRUE(TxtZcs_Change(s));
    EXPECT_EQ(s.TxtZcc, QStringLiteral("1200"));
    s.TxtZcs = QStringLiteral("5");
    EXPECT_TRUE(TxtZcs_Change(s));
    EXPECT_EQ(s.TxtZcc, QStringLiteral("30"));
    // The value typed here takes the place of the six rooms as the factor: 5 sequences × 4 gives
    // 20 instead of 30.
    s.TxtQxzkcs = QStringLiteral("4");
    TxtQxzkcs_Change(s);
    EXPECT_EQ(s.TxtZcc, QStringLiteral("20"));
}

TEST_F(InvigilationCountsTest, ConfirmingSizesTheTableAndKeepsWhatIsArranged)
{
    // The expected sizes equal 1.5 × room exams + 1, with a half going to the even number: 1 gives
    // 2.5 and so 2, 3 gives 5.5 and so 6, and 30 gives 46.
    const std::pair<int, int> rows[] = { { 1, 2 }, { 3, 6 }, { 4, 7 }, { 20, 31 }, { 30, 46 } };
    for (const auto& [roomExams, tableRows] : rows)
        EXPECT_EQ(tableRowsFor(roomExams), tableRows) << roomExams;

    build(20);
    confirm(3, 0, 2);
    EXPECT_EQ(s.mSequenceCount, 3);
    EXPECT_EQ(s.mTotalRoomExams, 18);
    EXPECT_EQ(s.mCurrentSequence, 1);
    // The marks hold one character per sequence. Going from 3 to 5 sequences must append zeros,
    // "101" becoming "10100". Going down to 2 later leaves the longer text whole, so only
    // mSequenceCount tells how many characters count.
    s.mTeacherSequenceMarks[4] = QStringLiteral("101");
    confirm(5, 30, 2);
    EXPECT_EQ(s.MSFG.size(), std::size_t(6 * 9 + 1)); // the load's rows are more than 46
    EXPECT_EQ(s.mTeacherSequenceMarks[4], QStringLiteral("10100"));
    EXPECT_EQ(s.mTeacherSequenceMarks[1], QStringLiteral("00000"));
    confirm(2, 6, 2);
    EXPECT_EQ(s.mTeacherSequenceMarks[4], QStringLiteral("10100"));
    EXPECT_EQ(s.mSequenceCount, 2);

    // The loaded table was already larger than needed, so growth could not be seen. Cutting it to
    // one row and clearing the total makes the same confirmation size it to the 46 rows for 30
    // room exams.
    s.MSFG.resize(1);
    s.mTotalRoomExams = 0;
    confirm(5, 30, 2);
    EXPECT_EQ(s.MSFG.size(), std::size_t(46));
}

TEST_F(InvigilationCountsTest, NeededCountsAreSharedRaisedToTenths)
{
    // The share is room exams × invigilators per room / teachers, raised to the next tenth. For 30
    // teachers and 40 places, 1.333… becomes 1.4, the total 30 × 1.4 = 42, and the quota is the
    // share raised to a whole number, 2.
    struct {
        int teachers, roomExams, perRoom;
        const char* share;
        int quota;
        const char* total;
        const char* average;
    } cases[] = { { 20, 30, 1, "1.5", 2, "30", "1.5" }, { 20, 30, 2, "3", 3, "60", "3" },
        { 30, 15, 1, "0.5", 1, "15", "0.5" }, { 30, 40, 1, "1.4", 2, "42", "1.4" },
        // 45 shares of 0.8 add up to 35.99998 in single precision: the total reads 36, and it is not below
        // the school's 36.
        { 45, 36, 1, "0.8", 1, "36", "0.8" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        // The loop reuses the fixture's state, so it is replaced before the next school is loaded.
        // Otherwise counts from the previous case could reach this one.
        s = InvigilationState();
        build(c.teachers);
        confirm(1, c.roomExams, c.perRoom);
        EXPECT_EQ(needed(), QStringList(c.teachers, QString::fromLatin1(c.share)));
        EXPECT_EQ(s.mNeededQuota[1], c.quota);
        EXPECT_EQ(s.LblZxjcc, QString::fromLatin1(c.total));
        EXPECT_EQ(s.LblMrxjcc, QString::fromLatin1(c.average));
        // This label shows the places to be filled, not the sum of the raised shares: 40 for the
        // case whose shares add up to 42.
        EXPECT_EQ(s.LblJszxjcc, QString::number(c.roomExams * c.perRoom));
    }
    // Checked after the loop because the prompts are not cleared between cases, so one look covers
    // all five.
    EXPECT_FALSE(dialogs->saw(QStringLiteral("总需监场次小于")));
}

TEST_F(InvigilationCountsTest, LockedCountsAreKeptAndAShortageIsReported)
{
    build(30);
    confirm(1, 40, 1);
    // The star marks a locked count. Two locked teachers take 10 of the 40 places, and 30 over the
    // other 28 is 1.071…, raised to 1.1. The quota for an unlocked teacher is then 2.
    s.MSFGJs[2].needed = QStringLiteral("*5");
    s.MSFGJs[7].needed = QStringLiteral("*5");
    confirmNeededEdits(s);
    EXPECT_EQ(s.MSFGJs[1].needed, QStringLiteral("1.1"));
    EXPECT_EQ(s.MSFGJs[2].needed, QStringLiteral("*5"));
    EXPECT_EQ(s.mNeededCounts[2], 5.0F);
    EXPECT_EQ(s.mNeededQuota[1], 2);
    EXPECT_EQ(s.mUnlockedTeacherCount, 28);
    EXPECT_FLOAT_EQ(s.mLockedNeededSum, 10.0F);
    EXPECT_FALSE(dialogs->saw(QStringLiteral("总需监场次小于")));

    // Every teacher locked: below the total the user is told, at the total not.
    for (int lockedAt : { 1, 2 }) {
        // Without this the shortage message from the first pass would still be found in the
        // second, where none is expected.
        dialogs->prompts.clear();
        for (std::size_t r = 1; r < s.MSFGJs.size(); ++r)
            s.MSFGJs[r].needed = QStringLiteral("*") + QString::number(lockedAt);
        // The total is set directly to 60. Thirty teachers locked at 1 give 30, which is below it;
        // locked at 2 they give exactly 60, which must not be reported.
        s.LblJszxjcc = QStringLiteral("60");
        Ysdzccwsdrs(s);
        Jsxsxyjkcc(s);
        EXPECT_EQ(dialogs->saw(QStringLiteral("总需监场次小于")), lockedAt == 1) << lockedAt;
    }
}

TEST_F(InvigilationCountsTest, BatchChangeLocksTheChosenTeachersOnly)
{
    build(12);
    confirm(1, 12, 2);
    // Teacher 1 teaches in grade 07, 2 in 08, 3 in the whole school, 4 in 07 but is locked, 5 has nothing.
    gTeacherCourseGrades[1] = QStringLiteral("00107");
    // In these codes the first three digits are the course and the last two the grade, so "00208"
    // is course 002 in grade 08. The ending 18 must match whichever grade is chosen.
    gTeacherCourseGrades[2] = QStringLiteral("00208");
    gTeacherCourseGrades[3] = QStringLiteral("00318");
    gTeacherCourseGrades[4] = QStringLiteral("00107");
    gTeacherCourseGrades[5].clear();
    gTeacherCourseGrades[6] = QStringLiteral("00208");
    // The generated school may have given these teachers courses of its own; clearing them keeps
    // them out of both batch changes.
    for (int t = 7; t <= 12; ++t)
        gTeacherCourseGrades[t].clear();
    s.MSFGJs[4].needed = QStringLiteral("*1");
    // With true the list holds grades, with false, as further down, course codes. A teacher who is
    // already locked keeps the old count even when the grade matches.
    batchChangeNeeded(s, true, { QStringLiteral("07") }, QStringLiteral("6"));
    EXPECT_EQ(s.MSFGJs[1].needed, QStringLiteral("*6"));
    EXPECT_EQ(s.MSFGJs[3].needed, QStringLiteral("*6"));
    EXPECT_EQ(s.MSFGJs[4].needed, QStringLiteral("*1"));
    // 24 less the locked 13 over the nine others: 1.222… raised to 1.3.
    EXPECT_EQ(s.MSFGJs[2].needed, QStringLiteral("1.3"));
    EXPECT_EQ(s.MSFGJs[5].needed, QStringLiteral("1.3"));

    // Teachers 2 and 6 were unlocked until now, so the change reaches them. The locked counts then
    // add up to 13 + 4 = 17, and the remaining 7 of 24 places over seven teachers give exactly 1.
    batchChangeNeeded(s, false, { QStringLiteral("002") }, QStringLiteral("2"));
    EXPECT_EQ(s.MSFGJs[2].needed, QStringLiteral("*2"));
    EXPECT_EQ(s.MSFGJs[6].needed, QStringLiteral("*2"));
    EXPECT_EQ(s.MSFGJs[5].needed, QStringLiteral("1"));
}

TEST_F(InvigilationCountsTest, RoomInputsGiveTheLastExamNumber)
{
    build(12);
    s.TxtRs = QStringLiteral("30");
    // With 30 candidates a room, allocation 0 ends at first + 29. Allocation 1 goes up in steps of
    // two, so 1001 + 2 × 29 = 1059. Allocation 2 spans all six rooms, 1001 + 179 = 1180. Leading
    // zeros are not kept in the last number, so "0001" ends at "30".
    struct {
        int allocation;
        const char* first;
        const char* last;
    } cases[] = { { 0, "1001", "1030" }, { 1, "1001", "1059" }, { 2, "1001", "1180" }, { 0, "0001", "30" },
        { 0, "100000000001", "100000000030" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        s.examNumberAllocation = c.allocation;
        s.TxtQshm = QString::fromLatin1(c.first);
        ASSERT_TRUE(TxtQshm_Change(s));
        EXPECT_EQ(s.TxtZzhm, QString::fromLatin1(c.last));
        EXPECT_EQ(s.mSchoolFirstNumber, s.TxtQshm);
    }
    // Drawn at random: the pool holds every number of the six rooms.
    EXPECT_EQ(s.mExamNumberPool.size(), std::size_t(180));

    // Thirteen digits are one too many. The refusal empties both number fields, so no last number
    // from an earlier input stays beside an empty first one.
    s.TxtQshm = QStringLiteral("1234567890123");
    EXPECT_FALSE(TxtQshm_Change(s));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("考号最多12位！")));
    EXPECT_TRUE(s.TxtQshm.isEmpty());
    EXPECT_TRUE(s.TxtZzhm.isEmpty());

    // Once a row is arranged the school's first number stays.
    s.mTableRowCount = 1;
    s.examNumberAllocation = 0;
    s.TxtQshm = QStringLiteral("2001");
    ASSERT_TRUE(TxtQshm_Change(s));
    EXPECT_EQ(s.mSchoolFirstNumber, QStringLiteral("100000000001"));
    EXPECT_EQ(s.mTableColumnTitles[8], QStringLiteral("起始考号"));

    // The last number follows the candidates per room, 2001 + 39 = 2040, and the examinees are 6 ×
    // 40 = 240. The refused 201 further down must leave that last number alone.
    s.TxtRs = QStringLiteral("40");
    ASSERT_TRUE(TxtRs_Change(s));
    EXPECT_EQ(s.TxtZzhm, QStringLiteral("2040"));
    EXPECT_EQ(s.mExamineeCount, 240);
    s.TxtRs = QStringLiteral("201");
    EXPECT_FALSE(TxtRs_Change(s));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("每考场考生数不能大于200！")));
    EXPECT_EQ(s.TxtZzhm, QStringLiteral("2040"));
}

TEST_F(InvigilationCountsTest, CountsBeyondTheTableAreRefusedWithTheirBound)
{
    build(20);
    confirm(2, 0, 2);
    // The size is remembered so that a refused confirmation can be shown to leave the table alone,
    // along with both counts.
    const int rows = static_cast<int>(s.MSFG.size());
    struct {
        const char* sequences;
        const char* roomExams;
        const char16_t* bound;
    } refused[] = { { "2", "100000000", u"200400" }, { "2", "-3", u"200400" },
        { "1000000", "12", u"不在0到200之间" } };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.roomExams);
        dialogs->prompts.clear();
        // The texts are set without TxtZcs_Change, so Zccqd has to check the bounds itself. In the
        // last case the room exams are acceptable and only the sequence count is out of range.
        s.TxtZcs = QString::fromLatin1(r.sequences);
        s.TxtZcc = QString::fromLatin1(r.roomExams);
        EXPECT_FALSE(Zccqd(s, true));
        EXPECT_TRUE(dialogs->saw(QString::fromUtf16(r.bound)));
        EXPECT_EQ(s.mSequenceCount, 2);
        EXPECT_EQ(s.mTotalRoomExams, 12);
        EXPECT_EQ(static_cast<int>(s.MSFG.size()), rows);
    }
    // Random numbers are drawn only for the candidates a room can hold.
    s.examNumberAllocation = 2;
    s.TxtQshm = QStringLiteral("1001");
    // Far above the 200 candidates a room may hold, so the pool must come out empty rather than be
    // filled with millions of numbers. Exactly 200 is still accepted.
    s.TxtRs = QStringLiteral("1000000");
    refillNumberPool(s);
    EXPECT_TRUE(s.mExamNumberPool.empty());
    s.TxtRs = QStringLiteral("200");
    refillNumberPool(s);
    EXPECT_EQ(s.mExamNumberPool.size(), 200U * static_cast<std::size_t>(roomCount(s)));
}
