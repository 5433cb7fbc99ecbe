/*
 * Runs the invigilation window's lookups, headings and row-filling steps against an
 * InvigilationState, without a window. The fixture loads six teachers and short class, room and
 * course lists, and each test then sets the boxes it needs. The main path has two halves: Xsq11
 * writes the boxes into a table row and records the room's exam numbers, and Qxyg then advances
 * the boxes to the next room. Both work on the same state, so a test that calls them repeatedly
 * depends on the sequence, row and list positions left by the calls before.
 */
#include "exams/InvigilationLookups.h"
#include "exams/InvigilationRows.h"
#include "exams/InvigilationState.h"

#include "core/Model.h"
#include "platform/Random.h"
#include "support/TestEnv.h"

#include <set>

using namespace exams;
using namespace Module1;

namespace {

// Each test gets its own state, but the name widths are globals and must be set before the
// headings are built at the end of SetUp.
class InvigilationTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        gClassNameWidth = 5;
        gCourseNameWidth = 2;
        gTeacherNameWidth = 3;
        const QStringList names
            = { QStringLiteral("张　三"), QStringLiteral("李小明"), QStringLiteral("王大力"),
                  QStringLiteral("赵晓燕"), QStringLiteral("欧阳明华"), QStringLiteral("孙　七") };
        for (int i = 0; i < names.size(); ++i)
            state.MSFGJs.push_back({ i + 1, names[i], QStringLiteral("2"), QStringLiteral("0") });
        state.Cmb[0].items = QStringList { QStringLiteral("001语文"), QStringLiteral("002数学") };
        state.Cmb[0].choose(1);
        state.Cmb[1].items = QStringList { QStringLiteral("0701初一１班"), QStringLiteral("0702初一２班"),
            QStringLiteral("0801初二１班") };
        state.Cmb[1].choose(0);
        // Rooms 001 and 004 carry the same class name on purpose: RoomDataOfARow uses the pair to
        // show that the last match wins.
        state.Cmb[2].items = QStringList { QStringLiteral("001初一１班"), QStringLiteral("002初一２班"),
            QStringLiteral("003初二１班"), QStringLiteral("004初一１班") };
        state.Cmb[2].choose(0);
        state.DTPicker1 = QStringLiteral("2026/12/21");
        setInvigilationHeadings(state);
    }

    void typeFirstNumber(const QString& first, const QString& last)
    {
        state.TxtQshm = first;
        state.TxtZzhm = last;
        // The room's first number is kept apart from the text box, so both are set together; a
        // test that changed just the box would leave the two disagreeing.
        state.mRoomFirstNumber = first;
    }

    InvigilationState state;
};

} // namespace

TEST_F(InvigilationTest, NormalFormOfNames)
{
    // A two-character name is spread to three with one full-width space, whichever width of space
    // was typed, and leading spaces are dropped. Names of three or more characters come back
    // unchanged.
    struct {
        const char16_t* typed;
        const char16_t* normal;
    } cases[] = { { u"张 三", u"张　三" }, { u"张小三", u"张小三" }, { u"　　张三", u"张　三" },
        { u"欧阳明华", u"欧阳明华" }, { u"爱新觉罗玄烨", u"爱新觉罗玄烨" } };
    for (const auto& c : cases)
        EXPECT_EQ(HXm(QString::fromUtf16(c.typed)), QString::fromUtf16(c.normal));
    EXPECT_TRUE(dialogs->prompts.empty());

    // A single character is refused with the length message, while empty and all-blank input get
    // the message asking for a name. All three return an empty string, and the prompts are
    // compared in call order.
    EXPECT_EQ(HXm(QStringLiteral("张")), QString());
    EXPECT_EQ(HXm(QString()), QString());
    EXPECT_EQ(HXm(QStringLiteral("  ")), QString());
    EXPECT_EQ(dialogs->texts(),
        (QStringList { QStringLiteral("人名必须是2或3个汉字！重输！"),
            QStringLiteral("请在框内输入姓名后再按本按钮"),
            QStringLiteral("请在框内输入姓名后再按本按钮") }));
}

TEST_F(InvigilationTest, TeachersByName)
{
    // Row 2 differs from the row of the teacher searched for, so a lookup that moved the current
    // row on success would show.
    state.mTeacherCurrentRow = 2;
    EXPECT_EQ(Hjsxh(state, QStringLiteral("欧阳明华")), 5);
    EXPECT_EQ(state.mTeacherCurrentRow, 2) << "the current row is kept";
    EXPECT_EQ(Hjsxh(state, QStringLiteral("无名")), std::nullopt);
    // A failed search leaves the current row on the last teacher, 6, rather than restoring 2.
    EXPECT_EQ(state.mTeacherCurrentRow, 6);

    state.TxtJs = QStringLiteral("王大力");
    EXPECT_TRUE(HSfyygjs(state));
    // Unlike Hjsxh, a successful HSfyygjs does move the current row to the teacher it found.
    EXPECT_EQ(state.mTeacherCurrentRow, 3);
    // The start of a name is no match: 王大 must not find 王大力.
    state.TxtJs = QStringLiteral("王大");
    EXPECT_FALSE(HSfyygjs(state));

    Jkjsjsz(state);
    EXPECT_EQ(state.mTeacherNameCount, 6);
    // The copied names are indexed by teacher code from 1, so entry 5 is the fifth teacher.
    EXPECT_EQ(state.mTeacherNames[5], QStringLiteral("欧阳明华"));
}

TEST_F(InvigilationTest, ListsFindNamesTypedInEitherWidth)
{
    // The list holds a full-width Ａ and the box a half-width one; the comparison has to bring both
    // to one width. The typed text also lacks the code 005, so the code takes no part in the
    // match.
    state.Cmb[2].items << QStringLiteral("005实验室Ａ");
    state.Cmb[2].text = QStringLiteral("实验室A");
    EXPECT_TRUE(HSfyygxm(state, 2)) << "a room typed half-width";
    state.Cmb[1].text = QStringLiteral("初一２班");
    EXPECT_TRUE(HSfyygxm(state, 1));
    state.Cmb[0].text = QStringLiteral("数学");
    EXPECT_TRUE(HSfyygxm(state, 0));
    state.Cmb[0].text = QStringLiteral("物理");
    EXPECT_FALSE(HSfyygxm(state, 0));
}

TEST_F(InvigilationTest, HeadingsAndPrintForms)
{
    // The class heading is spread to five characters, the value SetUp gives gClassNameWidth.
    EXPECT_EQ(state.mTableColumnTitles[5], QStringLiteral("班　　　级"));

    // For length 8, each of the four heading characters is followed by one full-width space, which
    // makes eight in all.
    setNumberColumnTitles(state, 8);
    EXPECT_EQ(state.mTableColumnTitles[8], QStringLiteral("起　始　考　号　"));
    EXPECT_EQ(state.mTableColumnTitles[9], QStringLiteral("终　止　考　号　"));
    // Lengths that four characters don't divide evenly must still give the exact length, and the
    // one 终 shows that the text is padded rather than repeated.
    for (int length = 5; length <= 12; ++length) {
        setNumberColumnTitles(state, length);
        EXPECT_EQ(state.mColumnTitleLengths[8], length);
        EXPECT_EQ(state.mColumnTitleLengths[9], length);
        EXPECT_EQ(state.mTableColumnTitles[9].count(QStringLiteral("终")), 1);
    }
    // A length below the heading's own four characters neither cuts nor pads it.
    setNumberColumnTitles(state, 3);
    EXPECT_EQ(state.mTableColumnTitles[8], QStringLiteral("起始考号"));
}

TEST_F(InvigilationTest, RoomDataOfARow)
{
    platform::RandomGenerator generator(7);
    state.LblCcch = 1;
    typeFirstNumber(QStringLiteral("101"), QStringLiteral("130"));
    ASSERT_TRUE(Xsq11(state, generator));
    const auto& row = state.MSFG[1];
    // The cells differ from the boxes in places: the year loses its century, the class loses its
    // code 0701, and the room and course keep theirs. The 30 candidates agree with 101 to 130,
    // both ends included.
    const QStringList expected = { QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("26/12/21"),
        QStringLiteral("8:00"), QStringLiteral("9:40"), QStringLiteral("初一１班"), QStringLiteral("30"),
        QStringLiteral("001初一１班"), QStringLiteral("101"), QStringLiteral("130"),
        QStringLiteral("002数学") };
    for (int c = 0; c <= 10; ++c)
        EXPECT_EQ(row[static_cast<std::size_t>(c)], expected[c]) << c;
    EXPECT_EQ(state.mRoomExamNumbers[1].front(), 101);
    EXPECT_EQ(state.mRoomExamNumbers[1].back(), 130);

    // The rooms are the classes: the last room named after the class, its code in full width.
    state.ChkKcbj = 1;
    ASSERT_TRUE(Xsq11(state, generator));
    EXPECT_EQ(state.MSFG[1][7], QStringLiteral("００４初一１班"));
    // Class 0801 is chosen and its room 003初二１班 is removed, so no room matches the class. The
    // marker text 旧 then shows whether the cell was written.
    state.Cmb[1].choose(2);
    state.Cmb[2].items.removeAt(2);
    state.MSFG[1][7] = QStringLiteral("旧");
    ASSERT_TRUE(Xsq11(state, generator));
    EXPECT_EQ(state.MSFG[1][7], QStringLiteral("旧")) << "no room of that name leaves the cell";

    // Candidates from two grades.
    state.candidateSource = 2;
    state.LstKsnj = QStringList { QStringLiteral("无"), QStringLiteral("07初一"), QStringLiteral("08初二") };
    ASSERT_TRUE(Xsq11(state, generator));
    // Both grade names appear without their codes, joined by one blank, and the 无 entry is left
    // out.
    EXPECT_EQ(state.MSFG[1][5], QStringLiteral("初一 初二"));

    // Without a first number columns 8 and 9 keep what they hold.
    state.TxtQshm.clear();
    state.MSFG[1][8] = QStringLiteral("旧号");
    ASSERT_TRUE(Xsq11(state, generator));
    EXPECT_EQ(state.MSFG[1][8], QStringLiteral("旧号"));
}

TEST_F(InvigilationTest, SequentialAndOddEvenRanges)
{
    typeFirstNumber(QStringLiteral("101"), QStringLiteral("130"));
    // The next range starts one past the last number and keeps the size: 130 + 1 = 131, and 131 +
    // 29 = 160.
    Qxyg(state);
    EXPECT_EQ(state.TxtQshm, QStringLiteral("131"));
    EXPECT_EQ(state.TxtZzhm, QStringLiteral("160"));

    // Odd and even rooms: 001 with 101…159, then 002 with 102…160, then 003 with 161…219.
    state.examNumberAllocation = 1;
    // The Qxyg call above already moved the room list on, so it goes back to room 001 before the
    // odd and even pair starts.
    state.Cmb[2].choose(0);
    typeFirstNumber(QStringLiteral("101"), QStringLiteral("159"));
    platform::RandomGenerator generator(1);
    ASSERT_TRUE(Xsq11(state, generator));
    // The step is 2 here, so thirty numbers run 101, 103 and so on up to 101 + 2 × 29 = 159.
    EXPECT_EQ(state.mRoomExamNumbers[1][1], 103);
    EXPECT_EQ(state.mRoomExamNumbers[1].back(), 159);
    Qxyg(state);
    EXPECT_EQ(state.Cmb[2].index, 1);
    // The second room of a pair takes the numbers between the first room's, 101 + 1 = 102 to 160.
    // The third room opens a new pair after 160, at 161, and ends at 161 + 58 = 219.
    EXPECT_EQ(state.TxtQshm, QStringLiteral("102"));
    EXPECT_EQ(state.TxtZzhm, QStringLiteral("160"));
    Qxyg(state);
    EXPECT_EQ(state.TxtQshm, QStringLiteral("161"));
    EXPECT_EQ(state.TxtZzhm, QStringLiteral("219"));

    // "001" with 30 candidates: the next room starts at 31.
    state.examNumberAllocation = 0;
    typeFirstNumber(QStringLiteral("001"), QStringLiteral("30"));
    Qxyg(state);
    // The leading zeros of 001 are not carried over to the next number.
    EXPECT_EQ(state.TxtQshm, QStringLiteral("31"));

    // Twelve digits.
    typeFirstNumber(QStringLiteral("202612010001"), QStringLiteral("202612010030"));
    state.mCurrentSequence = 1;
    ASSERT_TRUE(Xsq11(state, generator));
    Qxyg(state);
    EXPECT_EQ(state.TxtQshm, QStringLiteral("202612010031"));
    EXPECT_EQ(state.TxtZzhm, QStringLiteral("202612010060"));
}

TEST_F(InvigilationTest, LaterSequencesStoreNothing)
{
    platform::RandomGenerator generator(1);
    typeFirstNumber(QStringLiteral("101"), QStringLiteral("130"));
    ASSERT_TRUE(Xsq11(state, generator));
    state.mCurrentSequence = 2;
    typeFirstNumber(QStringLiteral("501"), QStringLiteral("530"));
    ASSERT_TRUE(Xsq11(state, generator));
    // The table row still takes the numbers typed for sequence 2; it is the room's stored list
    // that stays as sequence 1 left it.
    EXPECT_EQ(state.MSFG[1][8], QStringLiteral("501"));
    EXPECT_EQ(state.mRoomExamNumbers[1].front(), 101) << "a room keeps its first sequence's numbers";
}

TEST_F(InvigilationTest, RandomNumbersAreDrawnOncePerRoom)
{
    state.examNumberAllocation = 2;
    typeFirstNumber(QStringLiteral("1001"), QStringLiteral("1030"));
    // The pool holds 90 numbers, so a room of 30 leaves 60. The drawn numbers may come from the
    // whole pool, not just from the typed range 1001 to 1030.
    for (long long n = 1001; n <= 1090; ++n)
        state.mExamNumberPool.push_back(n);
    platform::RandomGenerator generator(42);

    ASSERT_TRUE(Xsq11(state, generator));
    const QStringList drawn = state.CmbKh;
    ASSERT_EQ(drawn.size(), 30);
    EXPECT_EQ(std::set<QString>(drawn.begin(), drawn.end()).size(), 30u) << "distinct";
    for (const QString& number : drawn) {
        EXPECT_GE(number.toLongLong(), 1001);
        EXPECT_LE(number.toLongLong(), 1090);
    }
    EXPECT_EQ(state.mExamNumberPool.size(), 60u);

    // The second invigilator's run of the same row draws nothing.
    ASSERT_TRUE(Xsq11(state, generator));
    EXPECT_EQ(state.CmbKh, drawn);
    EXPECT_EQ(state.mExamNumberPool.size(), 60u);

    // The same room in sequence 2 shows the same numbers.
    state.mCurrentSequence = 2;
    // Another row is used as well, so the repeated numbers must come from the room and not from
    // the row.
    state.mCurrentRow = 5;
    ASSERT_TRUE(Xsq11(state, generator));
    EXPECT_EQ(state.CmbKh, drawn);
    EXPECT_EQ(state.mExamNumberPool.size(), 60u);

    // A pool too small for the room is refused, and nothing is drawn.
    state.mCurrentSequence = 1;
    state.mCurrentRow = 2;
    // One more than the 60 left is the smallest request that has to fail, and the pool must still
    // hold 60 afterwards.
    state.TxtRs = QStringLiteral("61");
    EXPECT_FALSE(Xsq11(state, generator));
    EXPECT_EQ(state.mExamNumberPool.size(), 60u);
    EXPECT_EQ(dialogs->prompts.size(), 1u);
}

TEST_F(InvigilationTest, NextClassRoomAndTeacherRow)
{
    state.mRoomsPerClass = 3;
    state.mTeacherCurrentRow = 5;
    // The class index is checked before each call, so it must read 0 for rooms 1, 2 and 3 and
    // change on the third call. The teacher row meanwhile goes from 5 to 6, the last teacher, and
    // stays there.
    for (int room = 1; room <= 3; ++room) {
        EXPECT_EQ(state.Cmb[1].index, 0) << room;
        Qxyg(state);
    }
    EXPECT_EQ(state.Cmb[1].index, 1) << "the class moves after every third room";
    EXPECT_EQ(state.Cmb[2].index, 3);
    EXPECT_EQ(state.mTeacherCurrentRow, 6);
    Qxyg(state);
    EXPECT_EQ(state.Cmb[2].index, 3) << "a list on its last entry stays";
    EXPECT_EQ(state.mTeacherCurrentRow, 6);

    // With one room per class each call would move the class on, but the list is already at its
    // last entry.
    state.Cmb[1].choose(2);
    state.mRoomsPerClass = 1;
    Qxyg(state);
    EXPECT_EQ(state.Cmb[1].index, 2);
}

TEST_F(InvigilationTest, CodeOrderRestoresTheView)
{
    // Entry 0 belongs to no teacher, so six teachers need seven entries. Row 4 of this order shows
    // teacher 1, who is in row 1 again once code order is back.
    state.mTeacherViewOrder = { 0, 4, 2, 6, 1, 3, 5 };
    state.mTeacherNameColours = { 0, 65535, 0, 255, 0, 0, 0 };
    Jsdmsxpl(state);
    EXPECT_EQ(state.mTeacherViewOrder[1], 4) << "nothing while neither sort is on";

    state.ChkJx = 1;
    state.mTeacherCurrentRow = 4;
    Jsdmsxpl(state);
    EXPECT_EQ(state.mTeacherViewOrder, (std::vector<int> { 0, 1, 2, 3, 4, 5, 6 }));
    EXPECT_EQ(state.mTeacherNameColours, std::vector<int>(7, 0));
    EXPECT_EQ(state.mTeacherCurrentRow, 1);
    // Both sort boxes are cleared, so another call would do nothing.
    EXPECT_EQ(state.ChkJx, 0);
    EXPECT_EQ(state.ChkSx, 0);
}

TEST_F(InvigilationTest, InvigilatorsByRoomExamNumber)
{
    // The arguments are sequence, room exam number and place. The writing accessor gives a
    // reference, and the reading one answers an empty string for places not recorded.
    state.sequenceInvigilator(3, 1, 2) = QStringLiteral("李小明");
    EXPECT_EQ(state.sequenceInvigilatorAt(3, 1, 2), QStringLiteral("李小明"));
    EXPECT_EQ(state.sequenceInvigilatorAt(3, 1, 1), QString());
    EXPECT_EQ(state.sequenceInvigilatorAt(3, 0, 2), QString()) << "numbered from 1, as column 1";
    EXPECT_EQ(state.sequenceInvigilatorAt(4, 1, 2), QString());

    gTeacherCount = 2;
    // The array ends at teacher 2, so asking for teacher 3 must give an empty string and not index
    // past its end.
    gTeacherCourseGrades.redim({ { 0, 2 } });
    gTeacherCourseGrades[2] = QStringLiteral("00207");
    EXPECT_EQ(teacherCourseItems(state, 2), QStringLiteral("00207"));
    EXPECT_EQ(teacherCourseItems(state, 3), QString()) << "a teacher added in the window";
}
