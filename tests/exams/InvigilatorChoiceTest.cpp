// Rating teachers for an invigilator place and filling one row without the window: the conditions and
// their reason texts, the sequence records, the quota check, the main and random passes, the fallbacks
// with their orange picks, picks by hand, and room sizes from the classes' head counts.
#include "exams/InvigilatorChoice.h"
#include "exams/InvigilationLists.h"
#include "exams/InvigilatorRatings.h"

#include "SmallSchool.h"
#include "core/Model.h"
#include "support/TestEnv.h"

#include <cmath>
#include <map>

using namespace exams;
using namespace Module1;

namespace {

// The fixture starts from a neutral school in which no condition can fail by accident, so each
// test switches on just the condition it is about. Xsjkbnr is the main entry: it fills the row
// that mTableRowCount names, which is why tests raise that count before calling it.
class InvigilatorChoiceTest : public testkit::ModelTest {
protected:
    // A school of grades 07 and 08 with two classes each and eight teachers, every teacher without
    // course items and the exam of class 0701 in subject 001 as the boxes show it.
    void SetUp() override
    {
        ModelTest::SetUp();
        examstest::buildSmallSchool(s, 2, 8);
        // Grade codes 07 and 08 are written out in the course items and head teacher calls below,
        // so the school must start at grade 7.
        ASSERT_EQ(gFirstGrade, 7);
        ASSERT_EQ(gClassesWithDataCount, gTotalClassCount);
        for (int t = 0; t <= gTeacherCount; ++t)
            gTeacherCourseGrades[t].clear();
        for (int g = 7; g <= 8; ++g)
            for (int c = 1; c <= 2; ++c)
                gHeadTeacher(g, c) = 0;
        s.Cmb[0].choose(0);
        s.Cmb[1].choose(0);
        // A 1 in the first place means random choice, with no preference and no avoidance. In the
        // cases below, places 2 and 4 ask for subject and grade preference, and places from 5 on
        // are avoidances.
        s.choiceDigits = QStringLiteral("10000000");
        s.ChkBbbzrhb = 0;
        s.mNoPriorityPrompt = 0;
        prepare(3, 1);
    }

    // An exam of the sequences with the invigilators per room, arranging sequence 1, row 1 counted; every
    // teacher owes 3.
    void prepare(int sequences, int perRoom)
    {
        s.mSequenceCount = sequences;
        // Each teacher has one character per sequence, with sequence 1 at index 0, so the strings
        // must be rebuilt when the number of sequences changes.
        for (QString& marks : s.mTeacherSequenceMarks)
            marks = QString(sequences, QLatin1Char('0'));
        // Counted from sequence 1, hence the extra entry.
        s.mRoomExamsPerSequence.assign(static_cast<std::size_t>(sequences) + 1, 0);
        s.mInvigilatorsPerRoom = perRoom;
        s.mCurrentSequence = 1;
        s.mTableRowCount = 1;
        s.mTotalRoomExams = 12;
        s.LblMrxjcc = QStringLiteral("3");
        gOperationMode = QStringLiteral("添加");
        // This resets every teacher's counts, so a test that wants its own must call setTeacher
        // after prepare.
        for (int t = 1; t <= 8; ++t)
            setTeacher(t, 3.0F, 0);
    }
    // Keeps the numbers and the texts in the teacher grid in step, since the code under test
    // updates both. The quota is the owed count rounded up: 2.5 owed gives a quota of 3.
    void setTeacher(int t, float owed, int actual)
    {
        s.mNeededCounts[static_cast<std::size_t>(t)] = owed;
        s.mNeededQuota[static_cast<std::size_t>(t)] = static_cast<int>(std::ceil(owed));
        s.mActualCounts[static_cast<std::size_t>(t)] = actual;
        s.MSFGJs[static_cast<std::size_t>(t)].needed = QString::number(owed);
        s.MSFGJs[static_cast<std::size_t>(t)].actual = QString::number(actual);
    }
    // Sets the sequence mark alone; the teacher's count and the room records stay as they were, so
    // the teacher is busy without having used any of his quota.
    void mark(int t, int sequence) { setSequenceMark(s, t, sequence, QLatin1Char('1')); }
    QString cell(int row, int column) const
    {
        return s.MSFG[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    QString name(int t) const { return s.mTeacherNames[static_cast<std::size_t>(t)]; }

    InvigilationState s;
    // The fixed seed makes the draws repeatable from run to run.
    platform::RandomGenerator generator { 7 };
};

} // namespace

TEST_F(InvigilatorChoiceTest, RatingFollowsTheConditionsInTheirOrder)
{
    // A missed preference counts 1 and a broken avoidance 2, and they add up. For example, items
    // 00207 with subject 001 asked for, held by the head teacher of class 0701, give 1 + 2 = 3 and
    // both reason texts.
    struct Case {
        const char* what;
        const char* digits;
        int headAvoid, noPrompt;
        // Each item is five digits, three for the subject and two for the grade, so 00107 is
        // subject 001 in grade 07. Literals written one after the other join into a list of
        // several items.
        const char* items; // teacher 1's course items
        bool headTeacher; // teacher 1 heads class 0701
        int subject; // the exam subject's code
        int rating;
        const char16_t* reason;
    } cases[] = {
        { "random: a head teacher passes", "10000000", 1, 0, "00107", true, 1, 0, u"" },
        { "no items, random", "10000000", 0, 0, "", false, 1, 0, u"" },
        { "no items, an avoidance", "00001000", 0, 0, "", false, 1, 0, u"" },
        { "no items, an avoidance", "00000001", 0, 0, "", false, 1, 0, u"" },
        { "no items, a preference", "01000000", 0, 0, "", false, 1, 1, u"不符合优先要求，" },
        { "no items, no text wanted", "01000000", 0, 1, "", false, 1, 1, u"" },
        { "subject preference holds", "01000000", 0, 0,
            "00207"
            "00107",
            false, 1, 0, u"" },
        { "subject and grade: only the subject counts", "01010000", 0, 0, "00207", false, 1, 1,
            u"不符合本学科教师优先要求，" },
        { "preference and head teacher", "01000000", 1, 0, "00207", true, 1, 3,
            u"不符合本学科教师优先要求，不符合本班班主任回避的要求，" },
        { "preference text left out", "01000000", 1, 1, "00207", true, 1, 3,
            u"不符合本班班主任回避的要求，" },
        { "head teacher of another class", "01000000", 1, 0, "00107", false, 1, 0, u"" },
        { "grade and subject: first grade entry decides", "00000001", 0, 0,
            "00107"
            "00307",
            false, 3, 0, u"" },
        { "grade and subject avoided", "00000001", 0, 0,
            "00307"
            "00107",
            false, 3, 2, u"不符合既是本年级又是本学科的教师回避的要求，" },
        { "grade and subject: other grade", "00000001", 0, 0, "00308", false, 3, 0, u"" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.choiceDigits = QString::fromLatin1(c.digits);
        s.ChkBbbzrhb = c.headAvoid;
        s.mNoPriorityPrompt = c.noPrompt;
        // Order matters for the combined avoidance: with subject 003 asked for, 00107 before 00307
        // passes because the first entry for grade 07 is another subject, while the reverse order
        // rates 2.
        gTeacherCourseGrades[1] = QString::fromLatin1(c.items);
        // When teacher 1 is not to be the head of class 0701, teacher 2 is, so the class still has
        // one.
        gHeadTeacher(7, 1) = c.headTeacher ? 1 : 2;
        // Subject codes count from 1 and list positions from 0.
        s.Cmb[0].choose(c.subject - 1);
        EXPECT_EQ(Jktj(s, 1, 1, 1), c.rating);
        EXPECT_EQ(mismatchReasonAt(s, 1, 1), QString::fromUtf16(c.reason));
        EXPECT_EQ(teacherRating(s, 1), 0) << "only the rating-4 paths store the rating";
    }
}

TEST_F(InvigilatorChoiceTest, PlacedTeachersAndTeachersTwiceInARowRateFour)
{
    mark(2, 1);
    // A teacher already marked in the current sequence gets 4, apart from the sum of 1 and 2, and
    // this time the rating is stored too.
    EXPECT_EQ(Jktj(s, 1, 2, 1), 4);
    EXPECT_EQ(mismatchReasonAt(s, 2, 1), QStringLiteral("被选教师在本次已排，"));
    EXPECT_EQ(teacherRating(s, 2), 4);
    // When a row is being modified or swapped, being placed in the sequence is no obstacle, and
    // the same teacher rates 0.
    for (const char* mode : { "修改", "对调" }) {
        gOperationMode = QString::fromUtf8(mode);
        s.mSwapPending = gOperationMode == QStringLiteral("对调") ? 1 : 0;
        EXPECT_EQ(Jktj(s, 1, 2, 1), 0) << mode;
    }
    gOperationMode = QStringLiteral("添加");
    s.mSwapPending = 0;

    // Not twice in a row: a teacher in sequence 2 is refused for 1 and 3 while the option is on.
    mark(3, 2);
    s.mNoConsecutiveDuty = 1;
    // Sequence 2 has a neighbour on either side, so the rule must look both back and ahead.
    for (int sequence : { 1, 3 }) {
        s.mCurrentSequence = sequence;
        EXPECT_EQ(Jktj(s, 1, 3, 1), 4) << sequence;
        EXPECT_EQ(mismatchReasonAt(s, 3, 1), QStringLiteral("不符合教师隔次监考要求。"));
    }
    s.mNoConsecutiveDuty = 0;
    // The current sequence is still 3 from the loop, so the option alone makes the difference.
    EXPECT_EQ(Jktj(s, 1, 3, 1), 0);
}

TEST_F(InvigilatorChoiceTest, FreeInTheNeighbouringSequences)
{
    // Teacher 4 invigilates in sequence 2 of 3; teacher 5 in sequence 3; one sequence only: always free.
    mark(4, 2);
    mark(5, 3);
    // Just the sequences directly before and after count. Teacher 5, in sequence 3, is free for 1,
    // and a mark in the current sequence itself does not make a teacher unfree, as teacher 4 in
    // sequence 2 shows. In the last case the mark in sequence 2 lies beyond a count of one and is
    // ignored.
    struct {
        int sequences, current, teacher, free;
    } cases[] = { { 3, 1, 4, 0 }, { 3, 1, 5, 1 }, { 3, 2, 5, 0 }, { 3, 3, 4, 0 }, { 3, 3, 5, 1 },
        { 3, 2, 4, 1 }, { 1, 1, 4, 1 } };
    for (const auto& c : cases) {
        s.mSequenceCount = c.sequences;
        s.mCurrentSequence = c.current;
        EXPECT_EQ(HBckj(s, c.teacher), c.free) << c.sequences << " " << c.current << " " << c.teacher;
    }
}

TEST_F(InvigilatorChoiceTest, ManualRatingReadsTheRowAndAcceptsAnyPreference)
{
    // Jktj1 takes the sequence, class and subject from the cells of the row, where Jktj uses the
    // boxes.
    s.MSFG[2][0] = QStringLiteral("2");
    // The first four characters are the class code; the cell holds the name alone.
    s.MSFG[2][5] = s.Cmb[1].items[0].mid(4); // class 0701 by name
    s.MSFG[2][10] = s.Cmb[0].items[0]; // subject 001
    s.choiceDigits = QStringLiteral("01010000");
    // The grade fits and the subject does not. By hand one fulfilled preference is enough, so the
    // rating is 0, while Jktj gives 1 for the same teacher.
    gTeacherCourseGrades[1] = QStringLiteral("00207");
    EXPECT_EQ(Jktj1(s, 1, 1, 2), 0) << "the grade preference holds";
    // Rating by hand also moves the current sequence to the one in the row, which later calls then
    // use.
    EXPECT_EQ(s.mCurrentSequence, 2);
    EXPECT_EQ(Jktj(s, 1, 1, 2), 1) << "the automatic rating tests only the subject";
    gTeacherCourseGrades[1] = QStringLiteral("00208");
    // Missing both preferences still counts 1, not 2, though the reason names both.
    EXPECT_EQ(Jktj1(s, 1, 1, 2), 1);
    EXPECT_EQ(
        mismatchReasonAt(s, 1, 2), QStringLiteral("不符合本学科教师优先要求，不符合本年级教师优先要求，"));

    // A row filled from two grades names both: their head teachers avoid, and no class test fails.
    s.candidateSource = 2;
    s.choiceDigits = QStringLiteral("00000100");
    s.ChkBbbzrhb = 1;
    s.MSFG[2][5] = gGradeNames[7] + QLatin1Char(' ') + gGradeNames[8];
    // Teacher 1 heads a class in the second of the two grades, so a check of the first grade alone
    // would miss him.
    gHeadTeacher(8, 2) = 1;
    EXPECT_EQ(Jktj1(s, 1, 1, 2), 2);
    gHeadTeacher(8, 2) = 0;
    EXPECT_EQ(Jktj1(s, 1, 1, 2), 0);
    // A row without a class is not rated.
    s.MSFG[2][5].clear();
    // Teacher 1 heads a class again, so the 0 comes from the empty class cell and not from a lack
    // of conflict.
    gHeadTeacher(7, 1) = 1;
    EXPECT_EQ(Jktj1(s, 1, 1, 2), 0);
}

TEST_F(InvigilatorChoiceTest, QuotaCheckStopsOnceEveryTeacherIsNearlyFull)
{
    setTeacher(3, 2.0F, 2);
    // The reason text is filed under the current row, hence row 4 when it is read back.
    s.mCurrentRow = 4;
    EXPECT_EQ(Jcjsjkcs(s, 3), 1);
    EXPECT_EQ(mismatchReasonAt(s, 3, 4),
        QStringLiteral("已安排") + name(3) + QStringLiteral("监考2场次，该教师的监考场次已满"));
    EXPECT_EQ(teacherRating(s, 3), 1);
    // With 2.5 owed the quota is 3, so two duties leave room for one more.
    setTeacher(4, 2.5F, 2);
    EXPECT_EQ(Jcjsjkcs(s, 4), 0);
    // Once all eight teachers count as full, the check lets even teacher 3 pass, who is at 2 of 2.
    s.mTeachersAtQuota = 8;
    EXPECT_EQ(Jcjsjkcs(s, 3), 0);
}

TEST_F(InvigilatorChoiceTest, SequenceConditionsAreRecordedAndRestored)
{
    s.ChkBnjjshb = 1;
    // Entry 0 stands for no grade; entries 1 and 2 are grades 07 and 08. The record is the
    // option's flag followed by two digits for each grade, which gives 10708.
    s.LstHbnjSelected = { false, true, true };
    s.choiceDigits = QStringLiteral("01000000");
    s.Cmb[0].choose(2);
    s.LstHbxkSelected.assign(static_cast<std::size_t>(s.LstHbxk.size()), false);
    s.LstHbxkSelected[4] = s.LstHbxkSelected[6] = true;
    Jlyxhb(s, 2);
    EXPECT_EQ(s.mSequenceAvoidGrades[2], QStringLiteral("10708"));
    // The first three digits are the preferred subject, here 003 from list position 2, and each
    // following three are an avoided subject, 004 and 006.
    EXPECT_EQ(s.mSequenceAvoidSubjects[2], QStringLiteral("003004006"));

    s.ChkBnjjshb = 0;
    s.LstHbnjSelected = { true, false, false };
    s.choiceDigits = QStringLiteral("10000000");
    s.LstHbxkSelected.assign(static_cast<std::size_t>(s.LstHbxk.size()), false);
    Jlyxhb(s, 3);
    EXPECT_EQ(s.mSequenceAvoidGrades[3], QStringLiteral("0"));
    // Without a subject preference the leading code is 000, although the box still shows a
    // subject.
    EXPECT_EQ(s.mSequenceAvoidSubjects[3], QStringLiteral("000"));

    // Reading sequence 2 back must undo the changes made for sequence 3, including the subject
    // box.
    const SequenceConditions two = Xsyxhb(s, 2);
    EXPECT_TRUE(two.gradeTeachersAvoid);
    EXPECT_EQ(two.avoidedGrades, (std::vector<bool> { false, true, true }));
    EXPECT_EQ(two.subjectIndex, 2);
    EXPECT_EQ(s.Cmb[0].text, s.Cmb[0].items[2]);
    EXPECT_TRUE(two.avoidedSubjects[4] && two.avoidedSubjects[6] && !two.avoidedSubjects[0]);
    // A sequence recorded without a subject leaves the subject box as it is.
    s.Cmb[0].choose(1);
    const SequenceConditions three = Xsyxhb(s, 3);
    EXPECT_FALSE(three.gradeTeachersAvoid);
    EXPECT_EQ(three.avoidedGrades, (std::vector<bool> { true, false, false }));
    EXPECT_EQ(three.subjectIndex, 1);
    EXPECT_EQ(s.Cmb[0].text, s.Cmb[0].items[1]);
    EXPECT_TRUE(three.avoidedSubjects[0]);
    // The recorded subject is found by its code, wherever the exam's list has it.
    s.Cmb[0].items.removeAt(0);
    // With the first entry gone, subject 003 sits at position 1 instead of 2, so a stored position
    // would have pointed to the wrong subject.
    EXPECT_EQ(Xsyxhb(s, 2).subjectIndex, 1);
    EXPECT_TRUE(s.Cmb[0].text.startsWith(QStringLiteral("003")));
}

TEST_F(InvigilatorChoiceTest, MainPassDrawsEvenlyAmongTheLeastUsedTeachersWhoOweMore)
{
    // Least actual count 1: teacher 2 is busy in the sequence, teacher 3 owes no more than he has.
    for (int t = 1; t <= 8; ++t)
        setTeacher(t, 3.0F, t <= 4 ? 1 : 2);
    setTeacher(3, 1.0F, 1);
    mark(2, 1);
    std::map<int, int> drawn;
    // Each draw works on a copy so that the counts stay equal, while the generator is shared so
    // that the draws differ.
    for (int i = 0; i < 800; ++i) {
        InvigilationState copy = s;
        ASSERT_TRUE(Xsjkbnr(copy, generator));
        ++drawn[copy.mSlotTeacherCodes[1]];
    }
    // Checked before the lines below, because reading a missing key from the map would add an
    // entry and change its size.
    ASSERT_EQ(drawn.size(), 2U);
    // With 800 even draws the standard deviation is about 14, so a margin of 80 leaves chance
    // little room and still catches a bias.
    EXPECT_NEAR(drawn[1], 400, 80);
    EXPECT_NEAR(drawn[4], 400, 80);
}

TEST_F(InvigilatorChoiceTest, OwedHalvesGoToTheRandomPassAndZeroOwedIsNeverChosen)
{
    for (int t = 1; t <= 8; ++t)
        setTeacher(t, 0.0F, 0);
    // Just half a duty is still owed, 2.5 against 2, so the main pass leaves teacher 6 to the
    // random pass, and the light green cell shows it.
    setTeacher(6, 2.5F, 2);
    ASSERT_TRUE(Xsjkbnr(s, generator));
    EXPECT_EQ(s.mSlotTeacherCodes[1], 6);
    EXPECT_EQ(cell(1, 11), name(6));
    EXPECT_EQ(s.invigilatorCellColourAt(1, 1), kLightGreen);
    EXPECT_EQ(s.MSFGJs[6].actual, QStringLiteral("3"));
    EXPECT_EQ(s.mTeacherSequenceMarks[6], QStringLiteral("100"));
    // The duty list holds the row number as four digits.
    EXPECT_EQ(s.mTeacherDutyRows[6], QStringLiteral("0001"));
    EXPECT_EQ(s.sequenceInvigilatorAt(1, 1, 1), name(6));
    // The third duty brings teacher 6 to his quota of 3. The others owe nothing and are not
    // counted here.
    EXPECT_EQ(s.mTeachersAtQuota, 1);
    EXPECT_EQ(s.LblZsjcc, QStringLiteral("3"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("1"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("1"));

    // In sequence 2 nobody owes more: the fallback has no rated candidate and says so; the row keeps its
    // room data.
    s.mCurrentSequence = 2;
    s.mTableRowCount = 2;
    // An empty place is not a failure: the call reports it in a prompt and still returns true, and
    // the row stays.
    ASSERT_TRUE(Xsjkbnr(s, generator));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("监考教师1框内已无教师可选！")));
    EXPECT_TRUE(cell(2, 11).isEmpty());
    EXPECT_EQ(cell(2, 0), QStringLiteral("2"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("1"));
    EXPECT_TRUE(s.mUnmetConditionList.isEmpty());
    for (int t = 1; t <= 5; ++t)
        EXPECT_EQ(s.mActualCounts[static_cast<std::size_t>(t)], 0);
}

TEST_F(InvigilatorChoiceTest, FallbackScansRunForwardInOddSequencesAndBackwardInEvenOnes)
{
    // Everybody misses the subject preference, so the passes find nobody and the rated list decides.
    s.choiceDigits = QStringLiteral("01000000");
    // Suppresses the text for missed preferences; at the end the list of unmet conditions must be
    // empty even though both picks miss one.
    s.mNoPriorityPrompt = 1;
    // This resets the counts to 3, so the owed counts of 2 must be set after it.
    prepare(2, 1);
    s.LblMrxjcc = QStringLiteral("2");
    for (int t = 1; t <= 8; ++t)
        setTeacher(t, 2.0F, 0);
    ASSERT_TRUE(Xsjkbnr(s, generator));
    EXPECT_EQ(s.mSlotTeacherCodes[1], 1);
    EXPECT_EQ(s.invigilatorCellColourAt(1, 1), kGreen);
    // The rated candidates are kept as three-digit codes in teacher order. Sequence 1 takes the
    // first fit from the front, 001, and sequence 2 the first from the back, 008.
    EXPECT_EQ(s.LstLs, QStringLiteral("001002003004005006007008"));
    s.mCurrentSequence = 2;
    s.mTableRowCount = 2;
    ASSERT_TRUE(Xsjkbnr(s, generator));
    EXPECT_EQ(s.mSlotTeacherCodes[1], 8);
    EXPECT_TRUE(s.mUnmetConditionList.isEmpty());
}

TEST_F(InvigilatorChoiceTest, LastFallbackTakesTeachersWithOneToSixAndRecordsOrangePicksOnce)
{
    // Every teacher of grade 07 avoids it: rating 2 for all, so only the last fallback places anyone.
    s.choiceDigits = QStringLiteral("00000010");
    s.ChkBnjjshb = 1;
    for (int t = 1; t <= 8; ++t)
        gTeacherCourseGrades[t] = QStringLiteral("00107");
    prepare(2, 2);
    // Teachers 5 and 6 are the two who already have a duty, and the last fallback takes nobody
    // with none; the other six must be passed over.
    setTeacher(5, 3.0F, 1);
    setTeacher(6, 3.0F, 2);
    ASSERT_TRUE(Xsjkbnr(s, generator));
    EXPECT_EQ(cell(1, 11), name(5));
    EXPECT_EQ(cell(1, 12), name(6));
    EXPECT_EQ(s.invigilatorCellColourAt(1, 1), kOrange);
    // Each entry is three digits for the sequence, one for the place and three for the teacher, so
    // 0011005 is sequence 1, place 1, teacher 5. An empty place is entered as teacher 000.
    EXPECT_EQ(s.mUnmetConditionList, QStringLiteral("0011005") + QStringLiteral("0012006"));
    EXPECT_EQ(s.mActualCounts[5], 2);
    EXPECT_EQ(s.mActualCounts[6], 3);

    // The next row: teacher 5 (2 of 3) again is refused, he is busy; nobody with 1 to 6 is left free,
    // the teachers with none are never taken, and the empty places are recorded for the report.
    s.mTableRowCount = 2;
    ASSERT_TRUE(Xsjkbnr(s, generator));
    EXPECT_TRUE(cell(2, 11).isEmpty());
    EXPECT_TRUE(cell(2, 12).isEmpty());
    EXPECT_EQ(s.mUnmetConditionList,
        QStringLiteral("0011005") + QStringLiteral("0012006") + QStringLiteral("0011000")
            + QStringLiteral("0012000"));
    // These empty places go into the list and not into a prompt, unlike the case where no teacher
    // was rated at all.
    EXPECT_FALSE(dialogs->saw(QStringLiteral("框内已无教师可选")));
}

TEST_F(InvigilatorChoiceTest, PicksByHand)
{
    // Automatic choice is off, so the row takes the picked teacher. With one invigilator per room
    // the second pick is the one used, and it fills column 11.
    s.ChkJs = 0;
    s.mTeacherCurrentRow = 3;
    s.mPickedInvigilator2 = 3;
    s.mPickedInvigilator2Name = name(3);
    ASSERT_TRUE(Xsjkbnr(s, generator));
    EXPECT_EQ(cell(1, 11), name(3));
    EXPECT_EQ(s.MSFGJs[3].actual, QStringLiteral("1"));
    EXPECT_EQ(s.sequenceInvigilatorAt(1, 1, 1), name(3));

    // Already placed in the sequence: the added row is taken back ...
    s.mTableRowCount = 2;
    // The same pick is tried again in the same sequence. The refusal lowers the row count from 2
    // to 1, so a caller must not go on using row 2.
    EXPECT_FALSE(Xsjkbnr(s, generator));
    EXPECT_TRUE(dialogs->saw(name(3) + QStringLiteral("老师在本次考试已排监考！")));
    EXPECT_EQ(s.mTableRowCount, 1);
    EXPECT_EQ(cell(1, 11), name(3));
    EXPECT_EQ(s.mActualCounts[3], 1);
    // ... an inserted row is kept.
    gOperationMode = QStringLiteral("插入");
    s.mInsertRow = 2;
    // The same teacher again brings the message but returns true here, and his name is in the row.
    EXPECT_TRUE(Xsjkbnr(s, generator));
    EXPECT_EQ(cell(2, 11), name(3));

    // A full teacher refused: the row is given up and nothing of it stays.
    gOperationMode = QStringLiteral("添加");
    // One duty owed and one done: the teacher is full, so the choice depends on the answer to the
    // question.
    setTeacher(4, 1.0F, 1);
    s.mPickedInvigilator2 = 4;
    s.mPickedInvigilator2Name = name(4);
    s.mTableRowCount = 3;
    dialogs->answerNo();
    EXPECT_FALSE(Xsjkbnr(s, generator));
    EXPECT_TRUE(dialogs->saw(name(4) + QStringLiteral("老师的监考次数已满，选择该教师吗？")));
    EXPECT_EQ(s.mTableRowCount, 2);
    // Taking back the count alone would leave old text in the row, so the cells must be cleared
    // too.
    EXPECT_TRUE(cell(3, 0).isEmpty());
    EXPECT_EQ(s.mActualCounts[4], 1);
    dialogs->answerYes();
    s.mTableRowCount = 3;
    EXPECT_TRUE(Xsjkbnr(s, generator));
    // Answering yes lets the teacher go past his quota, to 2 with 1 owed.
    EXPECT_EQ(s.mActualCounts[4], 2);
}

TEST_F(InvigilatorChoiceTest, TwoPicksByHandFillBothPlacesAndOneIsEnough)
{
    prepare(3, 2);
    s.ChkJs = 0;
    s.mPickedInvigilator1 = 1;
    s.mPickedInvigilator1Name = name(1);
    s.mPickedInvigilator2 = 2;
    s.mPickedInvigilator2Name = name(2);
    ASSERT_TRUE(Xsjkbnr(s, generator));
    EXPECT_EQ(cell(1, 11), name(1));
    EXPECT_EQ(cell(1, 12), name(2));
    // The first pick is reset after use. The next row is therefore filled from the second pick
    // alone, which keeps its own place, column 12, and leaves column 11 empty.
    EXPECT_EQ(s.mPickedInvigilator1, 0);
    s.mTableRowCount = 2;
    s.mPickedInvigilator2 = 5;
    s.mPickedInvigilator2Name = name(5);
    ASSERT_TRUE(Xsjkbnr(s, generator));
    EXPECT_TRUE(cell(2, 11).isEmpty());
    EXPECT_EQ(cell(2, 12), name(5));
    // This is the second room exam of sequence 1, and the same number is the middle index of the
    // record below.
    EXPECT_EQ(cell(2, 1), QStringLiteral("2"));
    EXPECT_EQ(s.sequenceInvigilatorAt(1, 2, 2), name(5));
}

TEST_F(InvigilatorChoiceTest, RoomSizesShareTheClassHeadCount)
{
    gClassStudentCount(7, 1) = 40;
    s.mAutoRoomSize = 1;
    s.mRoomsPerClass = 3;
    QStringList sizes;
    for (int room = 0; room < 3; ++room) {
        // The room's place within its class counts from 0, so 2 is the last of three.
        s.mRoomOfClass = room;
        s.mTableRowCount = room + 1;
        ASSERT_TRUE(Xsjkbnr(s, generator));
        sizes << cell(room + 1, 6);
    }
    // 40 shared by 3 gives 13, and the last room takes the remainder, 40 − 2 × 13 = 14, so that
    // the sizes add up to the class.
    EXPECT_EQ(sizes, (QStringList { QStringLiteral("13"), QStringLiteral("13"), QStringLiteral("14") }));
}

TEST_F(InvigilatorChoiceTest, DeletingARowGivesBackItsInvigilatorsInItsOwnSequenceOnly)
{
    prepare(3, 2);
    for (int row = 1; row <= 2; ++row) {
        // Row 1 goes to sequence 2 and row 2 to sequence 3, so the deletion has another sequence
        // it must leave alone.
        s.mCurrentSequence = row + 1;
        s.mTableRowCount = row;
        ASSERT_TRUE(Xsjkbnr(s, generator));
    }
    // The names are read before the deletion, because row 1 will then hold what was in row 2.
    const int a = teacherCodeByName(s, cell(1, 11)), b = teacherCodeByName(s, cell(1, 12));
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    // Everything after the mark for sequence 2, which is at index 1. The draw may have given this
    // teacher sequence 3 as well, and that mark must survive.
    const QString restA = s.mTeacherSequenceMarks[static_cast<std::size_t>(a)].mid(2);
    s.mCurrentRow = 1;
    Jkbscyh(s);
    EXPECT_EQ(s.mTableRowCount, 1);
    for (int t : { a, b }) {
        // The number and the grid text must be lowered together.
        EXPECT_EQ(s.mActualCounts[static_cast<std::size_t>(t)],
            s.MSFGJs[static_cast<std::size_t>(t)].actual.toInt());
        EXPECT_EQ(s.mTeacherSequenceMarks[static_cast<std::size_t>(t)][1], QLatin1Char('0'));
    }
    EXPECT_EQ(s.mTeacherSequenceMarks[static_cast<std::size_t>(a)].mid(2), restA);
    // The row of sequence 3 has moved up into row 1; its record by sequence and room exam number
    // keeps its keys.
    EXPECT_EQ(cell(1, 0), QStringLiteral("3"));
    EXPECT_EQ(s.mRoomExamsPerSequence[2], 0);
    EXPECT_EQ(s.mRoomExamsPerSequence[3], 1);
    EXPECT_TRUE(s.sequenceInvigilatorAt(2, 1, 1).isEmpty());
    EXPECT_EQ(s.sequenceInvigilatorAt(3, 1, 1), cell(1, 11));
    // The total shown must match a fresh sum over the teachers after the deletion.
    EXPECT_EQ(s.LblZsjcc, QString::number(actualTotal(s)));
}
