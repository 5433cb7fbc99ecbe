// The automatic arrangement of exam sequences without the window: the checks before a run in their
// order, the rows one run fills, and what holds for whole arranged exams over several seeds.
#include "exams/InvigilationArrangement.h"
#include "exams/InvigilationCounts.h"
#include "exams/InvigilationLists.h"
#include "exams/InvigilationTable.h"
#include "exams/InvigilatorChoice.h"
#include "exams/InvigilatorRatings.h"

#include "SmallSchool.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "support/TestEnv.h"

#include <set>

using namespace exams;
using namespace Module1;

namespace {

// Holds one arrangement state and the unmet places gathered over its runs. build() gives one room
// per class, and arrangeAll() then works through the confirmed sequences. Tests that try variants
// of a setting work on copies of s, which stays the common starting point.
class InvigilationArrangementTest : public testkit::ModelTest {
protected:
    // A school of grades 07 and 08 with two classes each (4 rooms, a class a room) and the teachers, with
    // the sequences confirmed, two invigilators a room.
    void build(int teachers, int sequences, int classesPerGrade = 2)
    {
        examstest::buildSmallSchool(s, classesPerGrade, teachers);
        examstest::confirmSequences(s, sequences);
        // The index is the chosen number less one, so these two settings must be kept in step:
        // index 0 goes with one room per class.
        s.LstMbkcsIndex = 0;
        s.mRoomsPerClass = 1;
        // Seats for the largest class of the school in its one room.
        s.TxtRs = QStringLiteral("60");
    }
    // Arranges every sequence in turn; the unmet places of each run are collected.
    void arrangeAll(platform::RandomGenerator& g)
    {
        // Sequence 1 is used as it stands after confirmation; the later ones have to be chosen
        // first. Each sequence also takes its own subject, since repeating the previous one brings
        // up a question. An ASSERT failing here returns only from this helper, so callers look at
        // HasFailure() before going on.
        for (int sequence = 1; sequence <= s.mSequenceCount; ++sequence) {
            if (sequence > 1) {
                ASSERT_TRUE(chooseSequence(s, sequence));
                s.Cmb[0].choose(sequence - 1);
            }
            const ArrangeOutcome out = arrangeSequence(s, g);
            ASSERT_TRUE(out.ran) << sequence;
            // The items of each run are appended, so a caller that arranges a second exam has to
            // clear the string first.
            unmet += s.mUnmetConditionList;
        }
    }
    // Arranged rows start at 1. Column 0 holds the sequence, 5 the class or grade, 11 and 12 the
    // two invigilators.
    QString cell(int row, int column) const
    {
        return s.MSFG[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }

    InvigilationState s;
    QString unmet;
};

} // namespace

TEST_F(InvigilationArrangementTest, ChecksComeInOrderAndTheFirstOnesChangeNothing)
{
    build(12, 3);
    // Some cases break two conditions at once, and the expected message then proves the order: the
    // first one also removes the subjects but must be stopped by the unconfirmed edit.
    struct Case {
        const char* what;
        std::function<void(InvigilationState&)> set;
        const char16_t* message;
    } cases[] = {
        { "needed counts edited",
            [](InvigilationState& x) {
                x.mNeedEditPending = 1;
                x.Cmb[0].items.clear();
            },
            u"修改了教师的需监场次，但未按“需监确定”按钮，不能按本按钮。" },
        { "no subjects",
            [](InvigilationState& x) {
                // Clearing the classes too shows that missing subjects are reported first.
                x.Cmb[0].items.clear();
                x.Cmb[1].items.clear();
            },
            u"“本次考试科目”框里必须有考试科目！" },
        { "no classes", [](InvigilationState& x) { x.Cmb[1].items.clear(); },
            u"“本次考试班级”框里必须有考试班级！" },
        { "no grades",
            [](InvigilationState& x) {
                x.candidateSource = 1;
                // The only entry reads "none", a placeholder that does not count as a grade.
                x.LstKsnj = { QStringLiteral("无") };
            },
            u"“本次考试年级”框里必须有考试年级！" },
        { "spread over more rooms",
            [](InvigilationState& x) {
                x.LstMbkcs << QStringLiteral("9");
                x.LstMbkcsIndex = x.LstMbkcs.size() - 1;
            },
            u"“本次考场”框里至少要有9个考场！" },
        { "more rooms than the school's", [](InvigilationState& x) { x.TxtQxzkcs = QStringLiteral("3"); },
            u"必需把考场框里的本次考试不用的考场全部删除！" },
        { "no subject chosen", [](InvigilationState& x) { x.Cmb[0].choose(-1); },
            u"请在“考试科目”框选择考试科目！" },
        { "no teacher picked", [](InvigilationState& x) { x.ChkJs = 0; }, u"请在“教师”框选择两位监考教师！" },
        { "subject preferred and avoided",
            [](InvigilationState& x) {
                // The second and fifth digits are on together. With only the fifth on and no
                // subject picked, the next case gets a different message.
                x.choiceDigits = QStringLiteral("01001000");
                x.LstHbxkSelected.assign(static_cast<std::size_t>(x.LstHbxk.size()), false);
                x.LstHbxkSelected[1] = true;
            },
            u"就不能再选择" },
        { "avoided subjects not chosen",
            [](InvigilationState& x) {
                x.choiceDigits = QStringLiteral("00001000");
                // Only entry 0 is selected, and that does not count as a chosen subject; the case
                // above selects entry 1.
                x.LstHbxkSelected = { true };
            },
            u"请在“下框学科教师回避”框选择需要回避的学科。" },
        { "rooms do not follow", [](InvigilationState& x) { x.ChkKc = 0; },
            u"没有选择“确定第1考场后自动确定后面各考场”" },
        { "classes do not follow", [](InvigilationState& x) { x.ChkBj = 0; },
            u"没有选择“确定第1班级后自动确定后面各班级”" },
    };
    platform::RandomGenerator g(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InvigilationState x = s;
        c.set(x);
        const int rows = x.mTableRowCount;
        const ArrangeOutcome out = arrangeSequence(x, g);
        EXPECT_FALSE(out.ran);
        EXPECT_TRUE(dialogs->saw(QString::fromUtf16(c.message)));
        EXPECT_EQ(x.mTableRowCount, rows);
    }
}

TEST_F(InvigilationArrangementTest, TheSameSubjectIsQuestionedFromTheSecondSequenceOn)
{
    build(12, 3);
    platform::RandomGenerator g(5);
    ASSERT_TRUE(arrangeSequence(s, g).ran);
    // The subject is left as it was, which is what raises the question for sequence 2. Answering
    // no returns after the run has started, yet the table keeps its 4 rows.
    ASSERT_TRUE(chooseSequence(s, 2));
    dialogs->answerNo();
    const ArrangeOutcome out = arrangeSequence(s, g);
    EXPECT_FALSE(out.ran);
    EXPECT_TRUE(out.stoppedAfterStart);
    EXPECT_TRUE(dialogs->saw(
        QStringLiteral("上次的考试科目是") + s.Cmb[0].text.trimmed() + QStringLiteral("，这次还是")));
    EXPECT_EQ(s.mTableRowCount, 4);
    dialogs->answerYes();
    EXPECT_TRUE(arrangeSequence(s, g).ran);
    EXPECT_EQ(s.mTableRowCount, 8);
    EXPECT_EQ(cell(5, 0), QStringLiteral("2"));
}

TEST_F(InvigilationArrangementTest, OneRunFillsARowPerRoomAndStopsAtTheTotal)
{
    build(12, 2);
    struct {
        int rooms, allocation, rows;
    } cases[] = { { 5, 1, 4 }, { 6, 1, 6 }, { 1, 1, 1 }, { 5, 0, 5 }, { 1, 0, 1 } };
    // With allocation 1 an odd room is left over, so 5 rooms give 4 rows and 6 give 6, while a
    // single room still gives 1. With allocation 0 the rows equal the rooms.
    for (const auto& c : cases) {
        InvigilationState x = s;
        x.examNumberAllocation = c.allocation;
        x.Cmb[2].items.clear();
        for (int i = 1; i <= c.rooms; ++i)
            x.Cmb[2].items << QString::number(100 + i).right(3) + QStringLiteral("教室");
        EXPECT_EQ(rowsPerRun(x), c.rows) << c.rooms << " " << c.allocation;
    }

    // The total reached inside a run ends it; the class it leaves without a room is named before.
    s.mTotalRoomExams = 3;
    // Four classes need four rooms but the total allows only 3, so the fourth class is asked about
    // first, and the yes lets the run fill three rows.
    platform::RandomGenerator g(1);
    dialogs->answerYes();
    const ArrangeOutcome out = arrangeSequence(s, g);
    // The call mid(4) cuts the two-digit grade and two-digit class from the list entry and leaves
    // the name.
    EXPECT_TRUE(dialogs->saw(
        QStringLiteral("本次只能排3个考场。以下1个班级没有考场：") + s.Cmb[1].items.last().mid(4)));
    EXPECT_TRUE(out.ran);
    EXPECT_EQ(out.rowsFilled, 3);
    EXPECT_EQ(s.mTableRowCount, 3);
}

TEST_F(InvigilationArrangementTest, WholeExamsKeepTheirRulesOverSeveralSeeds)
{
    for (std::uint32_t seed : { 1U, 2U, 3U, 4U, 5U }) {
        SCOPED_TRACE(seed);
        // Four rooms with two places each take all 8 teachers in every sequence, so the ban on
        // consecutive duty cannot hold if every place is filled. That forces placements against
        // the conditions, which the checks below follow up.
        build(8, 3);
        s.mNoConsecutiveDuty = 1;
        unmet.clear();
        platform::RandomGenerator g(seed);
        arrangeAll(g);
        if (HasFailure())
            return;
        EXPECT_TRUE(dialogs->saw(QStringLiteral("监考表编排完毕！")));
        ASSERT_EQ(s.mTableRowCount, 12);
        std::map<int, std::set<QString>> bySequence;
        for (int row = 1; row <= 12; ++row) {
            const int sequence = cell(row, 0).toInt();
            for (int k = 1; k <= 2; ++k) {
                const QString name = cell(row, 10 + k);
                if (name.isEmpty())
                    continue;
                EXPECT_TRUE(bySequence[sequence].insert(name).second) << "twice in sequence " << sequence;
                const int code = teacherCodeByName(s, name);
                const int colour = s.invigilatorCellColourAt(row, k);
                // Sequence 2, place 1 and teacher 5 pack into 0021005, the seven-character form
                // the unmet list uses.
                const QString item
                    = NumberZeroPadded(3, sequence) + QString::number(k) + NumberZeroPadded(3, code);
                // Cells placed against the conditions are exactly those reported, and only they may sit
                // next to the same teacher's sequence.
                const bool reported = PackedListContains(unmet, item, 7);
                EXPECT_EQ(reported, colour == kOrange || colour == kRed) << item.toStdString();
                const bool neighbour
                    = (sequence > 1 && sequenceMark(s, code, sequence - 1) == QLatin1Char('1'))
                    || (sequence < 3 && sequenceMark(s, code, sequence + 1) == QLatin1Char('1'));
                if (neighbour && !reported) {
                    // The neighbouring placement must be the reported one.
                    bool other = false;
                    // Of two adjacent duties the one placed second breaks the rule, so an
                    // unreported cell needs a reported item in the sequence before or after it. A
                    // step to sequence 0 or 4 builds an item that matches nothing, as only 1 to 3
                    // are arranged.
                    for (int d : { -1, 1 })
                        for (int kk = 1; kk <= 2; ++kk)
                            other = other
                                || PackedListContains(unmet,
                                    NumberZeroPadded(3, sequence + d) + QString::number(kk)
                                        + NumberZeroPadded(3, code),
                                    7);
                    EXPECT_TRUE(other) << item.toStdString();
                }
            }
        }
        // Entry 0 of the teacher list is skipped.
        for (std::size_t r = 1; r < s.MSFGJs.size(); ++r) {
            int n = 0;
            for (int row = 1; row <= 12; ++row)
                for (int k = 1; k <= 2; ++k)
                    n += cell(row, 10 + k) == s.MSFGJs[r].name ? 1 : 0;
            // The counts are indexed by teacher code, not by position in the teacher list, so the
            // code has to be taken from the entry.
            EXPECT_EQ(s.mActualCounts[static_cast<std::size_t>(s.MSFGJs[r].code)], n);
        }
    }
}

TEST_F(InvigilationArrangementTest, TheLastSequenceFillsEmptyPlacesWithASuitableTeacher)
{
    // The round with teachers left comes first: the loop itself does not clear the recorded
    // dialogs, so a message about the unfilled place from the other round would spoil its check.
    for (bool anyoneLeft : { true, false }) {
        SCOPED_TRACE(anyoneLeft);
        build(20, 2);
        platform::RandomGenerator g(9);
        ASSERT_TRUE(arrangeSequence(s, g).ran);
        // Invigilator 2 of the first room taken away by hand.
        s.mTeacherCurrentRow = 0;
        // The edit works on the current cell, row 1 and column 12, and with teacher row 0 it
        // empties the place after a yes.
        s.mCurrentRow = 1;
        s.mCurrentColumn = 12;
        dialogs->answerYes();
        ASSERT_TRUE(modifyCell(s));
        ASSERT_TRUE(cell(1, 12).isEmpty());
        // A needed count of 0 for every teacher leaves no one suitable for the gap.
        if (!anyoneLeft)
            for (std::size_t r = 1; r < s.MSFGJs.size(); ++r)
                s.MSFGJs[r].needed = QStringLiteral("0");
        ASSERT_TRUE(chooseSequence(s, 2));
        s.Cmb[0].choose(1);
        const ArrangeOutcome out = arrangeSequence(s, g);
        // Completion is reported in both rounds; a place nobody can take is named in a message
        // instead of holding up the end.
        EXPECT_TRUE(out.completed);
        EXPECT_EQ(cell(1, 12).isEmpty(), !anyoneLeft);
        EXPECT_EQ(dialogs->saw(QStringLiteral("第1次考试第1场的监考教师2")), !anyoneLeft);
        if (anyoneLeft) {
            const int t = teacherCodeByName(s, cell(1, 12));
            // Filling the gap has to update the teacher's duty mark and the per-sequence list
            // along with the table cell, or the three would disagree.
            EXPECT_EQ(sequenceMark(s, t, 1), QLatin1Char('1'));
            EXPECT_EQ(s.sequenceInvigilatorAt(1, 1, 2), cell(1, 12));
        }
        EXPECT_TRUE(dialogs->saw(QStringLiteral("监考表编排完毕！")));
    }
}

TEST_F(InvigilationArrangementTest, TheForecastNamesClassesWithoutARoomOrWithoutEnoughSeats)
{
    // Four classes (07 01, 07 02, 08 01, 08 02) of 40 to 50, four rooms, a room a class.
    build(20, 2);
    const std::array<int, 4> sizes { 40, 50, 45, 41 };
    for (int i = 0; i < 4; ++i) {
        const QString& item = s.Cmb[1].items.at(i);
        // List entries start with two digits each for grade and class, which index the class
        // sizes. These are global, so the state copies made per case all share them.
        gClassStudentCount(item.left(2).toInt(), item.mid(2, 2).toInt()) = sizes[static_cast<std::size_t>(i)];
    }
    auto name = [this](int i) { return s.Cmb[1].items.at(i).mid(4); };
    struct Case {
        const char* what;
        std::function<void(InvigilationState&)> set;
        QStringList unseated, crowded;
    } cases[] = {
        { "every class in its room", [](InvigilationState&) {}, {}, {} },
        { "rooms of 45 leave out five of the second class",
            [](InvigilationState& x) { x.TxtRs = QStringLiteral("45"); }, {},
            { name(1) + QStringLiteral("50人只有1个考场") } },
        { "rooms sized by the classes hold every class",
            [](InvigilationState& x) {
                // The 30 seats entered would be too few for every class, but the automatic room
                // size makes the forecast disregard them.
                x.TxtRs = QStringLiteral("30");
                x.mAutoRoomSize = 1;
            },
            {}, {} },
        { "three rooms leave the last class out", [](InvigilationState& x) { x.Cmb[2].items.removeLast(); },
            { name(3) }, {} },
        { "two rooms a class reach the first two classes",
            [](InvigilationState& x) {
                // Index 1 stands for two rooms a class, so four rooms serve only the first two
                // classes.
                x.LstMbkcsIndex = 1;
                x.mRoomsPerClass = 2;
            },
            { name(2), name(3) }, {} },
        { "starting at the second class the first has no room and the last takes two",
            [](InvigilationState& x) { x.Cmb[1].choose(1); }, { name(0) }, {} },
        { "the total room exams end the run after two rooms",
            [](InvigilationState& x) { x.mTotalRoomExams = 2; }, { name(2), name(3) }, {} },
        { "candidates from grades are not forecast",
            [](InvigilationState& x) {
                // Ten seats would be too few for any of these classes, so an empty forecast shows
                // that the sizes are not compared.
                x.candidateSource = 1;
                x.TxtRs = QStringLiteral("10");
            },
            {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InvigilationState x = s;
        c.set(x);
        // In the case that starts at the second class, rooms 1 to 3 go to classes 2 to 4 and the
        // fourth room goes to class 4 again; the run does not go back to class 1.
        const RoomForecast f = forecastRooms(x);
        EXPECT_EQ(f.unseated, c.unseated);
        EXPECT_EQ(f.crowded, c.crowded);
        EXPECT_EQ(f.isShort(), !c.unseated.isEmpty() || !c.crowded.isEmpty());
        EXPECT_EQ(roomForecastQuestion(x, f).isEmpty(), !f.isShort());
    }
    // Both kinds in one question, which ends by asking.
    InvigilationState x = s;
    x.Cmb[2].items.removeLast();
    // At 45 seats the class of exactly 45 still fits, so only the class of 50 is named as crowded.
    x.TxtRs = QStringLiteral("45");
    const QString q = roomForecastQuestion(x, forecastRooms(x));
    EXPECT_TRUE(q.startsWith(
        QStringLiteral("　　第1次考试的考场不够：4个班级，每个班级的考生分布在1个考场，共需4个考场，"
                       "本次只能排3个考场。以下1个班级没有考场：")
        + name(3)))
        << q.toStdString();
    EXPECT_TRUE(q.contains(QStringLiteral("另外，每考场考生数为45，以下班级的考生坐不下：") + name(1)
        + QStringLiteral("50人只有1个考场。")));
    EXPECT_TRUE(q.endsWith(QStringLiteral("仍然按现在的考场编排吗？")));
}

TEST_F(InvigilationArrangementTest, ClassesWithoutARoomAreNamedAndNothingIsClaimedComplete)
{
    // Three grades of six classes, a room a class (18 rooms), each class over 2 rooms, 3 sequences.
    schoolgen::SchoolParams p;
    p.schoolType = 4;
    p.grades = 3;
    p.classesPerGrade = 6;
    p.teachers = 60;
    ASSERT_TRUE(schoolgen::BuildSchool(p).isEmpty());
    for (const int rooms : { 18, 36 }) {
        SCOPED_TRACE(rooms);
        s = InvigilationState {};
        loadInvigilationState(s);
        ASSERT_EQ(s.Cmb[1].items.size(), 18);
        ASSERT_EQ(s.mRoomsPerClass, 2);
        for (int i = static_cast<int>(s.Cmb[2].items.size()) + 1; i <= rooms; ++i)
            s.Cmb[2].items << NumberZeroPadded(3, i) + QStringLiteral("备用") + QString::number(i);
        // The room total must follow the list, since a list longer than this figure is refused
        // before a run.
        s.TxtQxzkcs = QString::number(rooms);
        examstest::confirmSequences(s, 3);
        dialogs->prompts.clear();
        unmet.clear();
        platform::RandomGenerator g(7);
        QStringList lastNine;
        // At two rooms per class, 18 rooms serve 9 classes, so entries 9 to 17 stay without a
        // room.
        for (int i = 9; i < 18; ++i)
            lastNine << s.Cmb[1].items.at(i).mid(4);
        const QString named = QStringLiteral("以下9个班级没有考场：") + lastNine.join(QStringLiteral("、"));
        if (rooms == 18) {
            // Before any row is filled the run names the nine classes its rooms do not reach and why;
            // 否 leaves the table as it was.
            const RoomForecast forecast = forecastRooms(s);
            EXPECT_EQ(forecast.rooms, 18);
            EXPECT_EQ(forecast.roomsNeeded, 36);
            EXPECT_EQ(forecast.unseated, lastNine);
            EXPECT_TRUE(forecast.crowded.isEmpty());
            // The mode is kept to show that a no at this point leaves it alone too. Unlike the no
            // to a repeated subject, this one comes before the run counts as started.
            const QString mode = gOperationMode;
            dialogs->answerNo();
            const ArrangeOutcome out = arrangeSequence(s, g);
            EXPECT_FALSE(out.ran);
            EXPECT_FALSE(out.stoppedAfterStart);
            EXPECT_EQ(s.mTableRowCount, 0);
            EXPECT_TRUE(cell(1, 0).isEmpty());
            EXPECT_EQ(gOperationMode, mode);
            ASSERT_EQ(dialogs->prompts.size(), 1U);
            EXPECT_EQ(dialogs->prompts[0].kind, testkit::Prompt::Question);
            EXPECT_FALSE(dialogs->prompts[0].defaultYes);
            EXPECT_TRUE(
                dialogs->saw(QStringLiteral("　　第1次考试的考场不够：18个班级，每个班级的考生分布在2个考场，"
                                            "共需36个考场，本次只能排18个考场。")
                    + named));
            dialogs->prompts.clear();
            // The question comes back in each of the three sequences, so three answers are queued.
            for (int i = 0; i < 3; ++i)
                dialogs->answerYes();
        }
        arrangeAll(g);
        if (HasFailure())
            return;
        // An answer left over would mean that one of the runs did not ask.
        EXPECT_TRUE(dialogs->allAnswersUsed());
        const QStringList missing = unseatedCandidates(s, 1);
        if (rooms == 18) {
            // Only the first nine classes have rooms, as the question said (once a run, not again after).
            EXPECT_EQ(missing, lastNine);
            EXPECT_EQ(dialogs->texts().filter(named).size(), 3);
            EXPECT_FALSE(dialogs->saw(QStringLiteral("还缺18个考场")));
            EXPECT_TRUE(dialogs->saw(QStringLiteral("监考表没有编排完：第1次考试的")));
            EXPECT_FALSE(dialogs->saw(QStringLiteral("监考表编排完毕！")));
        } else {
            // Enough rooms: every class sits each sequence in two rooms.
            for (int sequence = 1; sequence <= 3; ++sequence)
                EXPECT_TRUE(unseatedCandidates(s, sequence).isEmpty()) << sequence;
            std::map<QString, int> roomsOfClass;
            // Counting is limited to sequence 1, where 18 classes with two rooms each make 36
            // rows.
            for (int row = 1; row <= s.mTableRowCount; ++row)
                if (cell(row, 0) == QStringLiteral("1"))
                    ++roomsOfClass[cell(row, 5)];
            EXPECT_EQ(roomsOfClass.size(), 18U);
            for (const auto& [name, n] : roomsOfClass)
                EXPECT_EQ(n, 2) << name.toStdString();
            EXPECT_FALSE(dialogs->saw(QStringLiteral("考场不够")));
            EXPECT_TRUE(dialogs->saw(QStringLiteral("监考表编排完毕！")));
        }
    }
}

TEST_F(InvigilationArrangementTest, CandidatesByGradeSpreadOverTheRoomsTheOptionCounts)
{
    // Grades 07 and 08 with three classes each: six rooms, candidates from one grade.
    build(20, 1, 3);
    // Two grades make three entries because entry 0 is not a grade; mid(2) then drops the code in
    // front of each name.
    ASSERT_EQ(s.LstKsnj.size(), 3);
    const QString first = s.LstKsnj[1].mid(2);
    const QString second = s.LstKsnj[2].mid(2);
    struct Case {
        const char* what;
        int option; // OptKsfbkcs
        int chosen; // the number chosen in LstMbkcs ("右框指定值")
        int roomsOfFirst, roomsOfSecond;
    } cases[] = {
        { "the grade's class count", 0, 1, 3, 3 },
        { "twice the grade's class count", 1, 1, 6, 0 },
        { "the number on the right", 2, 2, 2, 2 },
        { "one room a grade", 2, 1, 1, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InvigilationState x = s;
        x.candidateSource = 1;
        x.LstKsnjSelected.assign(static_cast<std::size_t>(x.LstKsnj.size()), false);
        x.LstKsnjSelected[1] = true; // the first grade, as choosing the source selects it
        x.OptKsfbkcs = c.option;
        x.LstMbkcsIndex = c.chosen - 1;
        x.mRoomsPerClass = c.chosen;
        platform::RandomGenerator g(7);
        const ArrangeOutcome out = arrangeSequence(x, g);
        ASSERT_TRUE(out.ran) << dialogs->texts().join('\n').toStdString();
        // All six rooms get a row whatever the option. With one room a grade, four of the six rows
        // name neither grade.
        ASSERT_EQ(out.rowsFilled, 6);
        // The class column names the grade whose candidates sit in the room, grade by grade.
        QStringList grades;
        for (int row = 1; row <= out.rowsFilled; ++row)
            grades << x.MSFG[static_cast<std::size_t>(row)][5];
        const QStringList expected
            = QStringList(c.roomsOfFirst, first) + QStringList(c.roomsOfSecond, second);
        // The run goes on to the second grade by itself, although only the first is selected.
        // Option 0 gives each grade three rooms, while option 1 gives twice three to the first and
        // leaves none for the second.
        EXPECT_EQ(grades.mid(0, expected.size()), expected) << grades.join(',').toStdString();
        // The counts rule out a grade reappearing after its block.
        EXPECT_EQ(grades.count(first), c.roomsOfFirst);
        EXPECT_EQ(grades.count(second), c.roomsOfSecond);
    }
}
