// The exam-number tools without the window: a room's numbers and a number's room, the printed listings,
// and pasted numbers shuffled or drawn by lot into a worksheet read back from its file.
#include "exams/ExamNumberTools.h"
#include "exams/InvigilationLists.h"

#include "SmallSchool.h"
#include "core/Model.h"
#include "platform/FileOpener.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "support/TestEnv.h"

#include <set>

using namespace exams;
using namespace Module1;

namespace {

// Keeps the exam state, the paths of workbooks handed to the opener, and a generator with a fixed
// seed so that draws repeat from run to run.
class ExamNumberToolsTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        examstest::buildSmallSchool(s, 2, 8);
        // Four rooms of 30 from 1001 on, in order.
        s.TxtRs = QStringLiteral("30");
        s.TxtQshm = s.mSchoolFirstNumber = QStringLiteral("1001");
        // Room k gets the 30 numbers from 1001 + 30 * (k - 1): room 2 starts at 1031 and room 4
        // ends at 1120.
        for (int k = 1; k <= 4; ++k)
            for (int j = 0; j < 30; ++j)
                s.mRoomExamNumbers[k].push_back(1001 + 30 * (k - 1) + j);
        gFileFolder = tempDir.path();
        // Recording the path instead of opening the file is how columnA() later finds the workbook
        // that was written.
        platform::setFileOpener([this](const QString& path) {
            opened << path;
            return true;
        });
    }
    void TearDown() override
    {
        // The installed opener captures this fixture, so it has to be cleared before the fixture
        // goes away.
        platform::setFileOpener({});
        ModelTest::TearDown();
    }
    // The texts of column A of the workbook last opened, down to the last written cell.
    QStringList columnA()
    {
        if (opened.isEmpty())
            return {};
        QString error;
        const auto book = platform::readXlsx(opened.back(), &error);
        // A non-fatal check is needed because the function returns a value, which the ASSERT
        // macros do not allow.
        EXPECT_TRUE(book) << error.toStdString();
        QStringList out;
        if (!book)
            return out;
        const platform::Worksheet& sheet = book->sheet(1);
        for (int row = 1; row <= 20; ++row)
            out << sheet.text(row, 1);
        // Only rows 1 to 20 were read. Blank cells at the end are dropped, while a gap between
        // numbers would remain and show up in a comparison.
        while (!out.isEmpty() && out.back().isEmpty())
            out.removeLast();
        return out;
    }
    // Queues the digit width and the yes that a successful draw asks for. Without a count, all
    // numbers are shuffled.
    std::optional<QStringList> draw(
        const QString& text, std::optional<long long> count, const char* width = "4")
    {
        dialogs->answerInput(QString::fromLatin1(width));
        dialogs->answerYes();
        return drawExamNumbers(text, count, generator);
    }

    InvigilationState s;
    QStringList opened;
    platform::RandomGenerator generator { 4 };
};

} // namespace

TEST_F(ExamNumberToolsTest, RoomsAndNumbersLookEachOtherUp)
{
    const QStringList two = roomExamNumbers(s, 2);
    ASSERT_EQ(two.size(), 30);
    EXPECT_EQ(two.front(), QStringLiteral("1031"));
    EXPECT_EQ(two.back(), QStringLiteral("1060"));
    // Room 3 covers 1061 to 1090; the result 2 is the zero-based position in the room list, whose
    // entry there begins with 003.
    EXPECT_EQ(roomOfExamNumber(s, QStringLiteral("1075")), std::optional<int>(2));
    EXPECT_TRUE(s.Cmb[2].items[2].startsWith(QStringLiteral("003")));
    EXPECT_EQ(roomOfExamNumber(s, QStringLiteral("2000")), std::nullopt);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("此考号在任一考场中都没有。")));
    // An empty first number yields no list, although the numbers stored for the rooms are still
    // there.
    s.TxtQshm.clear();
    EXPECT_TRUE(roomExamNumbers(s, 2).isEmpty());
}

TEST_F(ExamNumberToolsTest, ListingsBreakAfterEveryFifthEntry)
{
    // With 7 per room, the first room lists only 7 of its 30 stored numbers, as one line of five
    // and one of two.
    s.TxtRs = QStringLiteral("7");
    const std::vector<PrintLine> rooms = roomListing(s);
    ASSERT_GE(rooms.size(), 5U);
    EXPECT_TRUE(rooms[1].heading);
    EXPECT_EQ(rooms[1].text, QStringLiteral("各考场的考号："));
    EXPECT_EQ(rooms[2].text, QStringLiteral("001考场："));
    EXPECT_EQ(rooms[3].text, QStringLiteral("(01)1001  (02)1002  (03)1003  (04)1004  (05)1005  "));
    EXPECT_EQ(rooms[4].text, QStringLiteral("(06)1006  (07)1007  "));
    EXPECT_EQ(rooms[5].text, QStringLiteral("002考场："));

    const std::vector<PrintLine> numbers = numberListing(s);
    EXPECT_EQ(numbers[1].text, QStringLiteral("全部考生所在考场："));
    EXPECT_EQ(numbers[2].text,
        QStringLiteral("1001：第1考场  1002：第1考场  1003：第1考场  1004：第1考场  1005：第1考场  "));
}

TEST_F(ExamNumberToolsTest, ShuffleAndLotteryWriteTextCells)
{
    QStringList ten;
    for (int i = 1; i <= 10; ++i)
        ten << QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
    const QString pasted = ten.join(QStringLiteral("\r\n"));

    const std::optional<QStringList> shuffled = draw(pasted, std::nullopt);
    ASSERT_TRUE(shuffled);
    ASSERT_TRUE(writeExamNumbersWorkbook(*shuffled, QStringLiteral("打乱的考号")));
    QStringList cells = columnA();
    EXPECT_EQ(cells.size(), 10);
    // Stored as a number, 0001 would come back without its zeros.
    EXPECT_TRUE(cells.contains(QStringLiteral("0001")));
    // A shuffle has no fixed order to compare with; sorting as text works because the numbers all
    // have four digits.
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(cells, ten);

    const std::optional<QStringList> three = draw(pasted, 3);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->size(), 3);
    // A set of size 3 shows that the draw takes no number twice; asking for 12 out of 10 below
    // returns just ten.
    EXPECT_EQ(std::set<QString>(three->begin(), three->end()).size(), 3U);
    const std::optional<QStringList> twelve = draw(pasted, 12);
    ASSERT_TRUE(twelve);
    EXPECT_EQ(twelve->size(), 10);

    // With a width of 4 the last piece, 123, is too short and is dropped.
    EXPECT_EQ(draw(QStringLiteral("1234\r\n123"), std::nullopt),
        std::optional<QStringList>(QStringList { QStringLiteral("1234") }));
    EXPECT_EQ(examNumberPieces(QStringLiteral("1234\n5678\n"), 4),
        (QStringList { QStringLiteral("1234"), QStringLiteral("5678") }));
}

TEST_F(ExamNumberToolsTest, RefusalsEndTheCommandWithNothingWritten)
{
    // No answers are queued for these three calls. The count is bounded at both ends: 0 is
    // refused, and 1000000 is one above the highest count the message allows.
    EXPECT_FALSE(drawExamNumbers(QString(), std::nullopt, generator));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请在“考号”框粘贴需要打乱的学生考号！")));
    EXPECT_FALSE(drawExamNumbers(QStringLiteral("1234"), 0, generator));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("抽签数必须大于0！")));
    EXPECT_FALSE(drawExamNumbers(QStringLiteral("1234"), 1000000, generator));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("抽签数不能大于999999！")));
    for (const char* width : { "", "x", "0", "-3" }) {
        dialogs->answerInput(QString::fromLatin1(width));
        EXPECT_FALSE(drawExamNumbers(QStringLiteral("1234"), std::nullopt, generator)) << width;
    }
    EXPECT_EQ(dialogs->texts().filter(QStringLiteral("考号位数必须是正整数！")).size(), 4);
    dialogs->answerInput(QStringLiteral("4"));
    dialogs->answerNo();
    EXPECT_FALSE(drawExamNumbers(QStringLiteral("1234"), std::nullopt, generator));
    // At a width of 1, a million digits make 1000000 numbers, one too many.
    EXPECT_FALSE(draw(QString(1000000, QLatin1Char('7')), std::nullopt, "1"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("考号数不能大于999999！")));
    EXPECT_TRUE(opened.isEmpty());
}
