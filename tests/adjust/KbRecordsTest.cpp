// The record list of the scheduling window's deletion state: its lines, what a deletion keeps, the
// messages and the backup names.
#include "adjust/KbRecords.h"
#include "core/Backups.h"
#include "core/Model.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <gtest/gtest.h>

using namespace Module1;
using changes::RecordFileKind;

namespace {

// Opens every record the helpers build, and so marks where one record ends and the next begins in
// a joined file.
const QString kHeader = QStringLiteral("'Kelvora/x/demo_Kb.txt临时调课记录（不能随便修改，不能删除空格）");

// Builds the ten fixed lines of a record. The count is at index 9 and the lesson lines start at
// index 10; tests below change lines by these indexes.
QStringList recordHead(const QString& cls, const QString& start, const QString& end, const QString& count)
{
    return { kHeader, cls, QStringLiteral("安排日期："), QStringLiteral("2026/08/30"),
        QStringLiteral("改课开始日期："), start, QStringLiteral("改课结束日期："), end,
        QStringLiteral("改课节数："), count };
}

// A forced change of period `period` on Monday: 张三's 数学 becomes 李四's 英语 in room 007.
QStringList forcedChange(const QString& cls, int period, const QString& count = QStringLiteral(" 1 "))
{
    // Twelve lines in all: the head and one pair of lesson lines, the old lesson and then its
    // replacement. The period is padded to two digits, so 4 is written as 第04节.
    return recordHead(cls, QStringLiteral("2026/09/01"), QStringLiteral("2026/09/05"), count)
        << QStringLiteral("星期01第%1节(005)张三　老师的(002)数学　临时改为：")
               .arg(period, 2, 10, QLatin1Char('0'))
        << QStringLiteral("(012)李四　老师的(003)英语　在(007)实验室");
}

// Fourteen lines with two pairs, the second being the first reversed: each teacher takes the
// other's lesson. The listing reports such a record as one 对调 line instead of two changes.
QStringList swap(const QString& cls)
{
    return recordHead(cls, QStringLiteral("2026/10/12"), QStringLiteral("2026/10/16"), QStringLiteral(" 2 "))
        << QStringLiteral("星期01第02节(005)张三　老师的(002)数学　临时改为：")
        << QStringLiteral("(012)李四　老师的(003)英语　")
        << QStringLiteral("星期03第05节(012)李四　老师的(003)英语　临时改为：")
        << QStringLiteral("(005)张三　老师的(002)数学　");
}

class KbRecordsTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // Only Monday and Wednesday get labels, the two weekdays the sample records use; the
        // listing turns 星期01 into 星期一 through them.
        gDayLabels(2, 1) = QStringLiteral("星期一");
        gDayLabels(2, 3) = QStringLiteral("星期三");
    }
    // Goes through a real GBK file, so the records are parsed as in use. Each call writes the same
    // file name again.
    changes::RecordFile read(const QStringList& lines) const
    {
        return changes::ReadRecordFile(
            writeGbkFile(QStringLiteral("demo_Dk.txt"), lines), RecordFileKind::TemporaryChanges);
    }
};

TEST_F(KbRecordsTest, ListLinesNameRangeLessonsAndChange)
{
    struct Case {
        // With 1, the first period is early study and the others move down by one: period 4 is
        // listed as 第3节 and period 1 as 早自习. With 0, the file's two digits stay, as in 第04节.
        int early;
        QStringList record;
        QString expected;
    };
    // The class name gets 班 added, except when it already ends in it, as 高一１班 does. For that case
    // mid(7) cuts off the seven characters 高一(1)班在 and the row supplies its own beginning.
    const QString range = QStringLiteral("高一(1)班在2026年09月01日至2026年09月05日的范围内");
    const QString change = QStringLiteral("张三　的数学　改李四　英语　在(007)实验室");
    const Case cases[] = {
        { 0, forcedChange(QStringLiteral("高一(1)"), 4), range + QStringLiteral("星期一第04节") + change },
        { 1, forcedChange(QStringLiteral("高一(1)"), 4), range + QStringLiteral("星期一第3节") + change },
        { 1, forcedChange(QStringLiteral("高一(1)"), 1), range + QStringLiteral("星期一早自习") + change },
        { 0, forcedChange(QStringLiteral("高一(1)"), 1), range + QStringLiteral("星期一第01节") + change },
        { 0, forcedChange(QStringLiteral("高一１班"), 4),
            QStringLiteral("高一１班在") + range.mid(7) + QStringLiteral("星期一第04节") + change },
        { 0, swap(QStringLiteral("初二(3)")),
            QStringLiteral("初二(3)"
                           "班在2026年10月12日至2026年10月16日的范围内星期一第02节张三　的数学　和星期三第05"
                           "节李四　的英语　对调") },
    };
    // These values occur in none of the records, so a listing that left its own dates or class in
    // the globals would show up in the checks after the loop.
    gRangeStartDate = QStringLiteral("2026/12/01");
    gRangeEndDate = QStringLiteral("2026/12/02");
    gRecordClassName = QStringLiteral("高三(9)");
    for (const Case& c : cases) {
        gEarlyStudyFirstPeriod = c.early;
        const changes::RecordFile file = read(c.record);
        const adjust::RecordListing listing = adjust::ListRecords(file);
        // Stops the test before the first line of an empty list is read.
        ASSERT_EQ(listing.lines.size(), 1) << c.expected.toStdString();
        EXPECT_EQ(listing.lines[0], c.expected);
    }
    // The listing keeps its dates and class to itself.
    EXPECT_EQ(gRangeStartDate, QStringLiteral("2026/12/01"));
    EXPECT_EQ(gRangeEndDate, QStringLiteral("2026/12/02"));
    EXPECT_EQ(gRecordClassName, QStringLiteral("高三(9)"));
}

TEST_F(KbRecordsTest, EmptyLineBeforeAHeaderListsTheSame)
{
    const QStringList tight = forcedChange(QStringLiteral("高一(1)"), 2) + swap(QStringLiteral("高一(2)"));
    const QStringList loose = QStringList { QString() } + forcedChange(QStringLiteral("高一(1)"), 2)
        + QStringList { QString() } + swap(QStringLiteral("高一(2)"));
    EXPECT_EQ(adjust::ListRecords(read(tight)).lines, adjust::ListRecords(read(loose)).lines);
    // Without this, two empty listings would pass the comparison above.
    EXPECT_EQ(adjust::ListRecords(read(tight)).lines.size(), 2);
}

TEST_F(KbRecordsTest, DeletingKeepsTheOtherRecordsLineForLine)
{
    // Count lines written without blanks come back as " n ".
    const QStringList first = forcedChange(QStringLiteral("高一(1)"), 2, QStringLiteral("1"));
    const QStringList second = swap(QStringLiteral("高一(2)"));
    const QStringList third = forcedChange(QStringLiteral("高一(3)"), 3);
    const changes::RecordFile file = read(first + second + third);
    const adjust::RecordListing listing = adjust::ListRecords(file);
    ASSERT_EQ(listing.lines.size(), 3);

    // The chosen numbers are zero-based positions in the listing, so 1 removes the swap between
    // the two forced changes.
    std::vector<changes::ChangeRecord> kept = adjust::RecordsKept(file, listing, { 1 });
    ASSERT_EQ(kept.size(), 2u);
    QStringList expectedFirst = first;
    // The count line is the one line that may differ from the file; all others must come back
    // unchanged.
    expectedFirst[9] = QStringLiteral(" 1 ");
    EXPECT_EQ(kept[0].lines, expectedFirst);
    EXPECT_EQ(kept[1].lines, third);

    EXPECT_TRUE(adjust::RecordsKept(file, listing, { 0, 1, 2 }).empty());
    // With nothing chosen every record is kept, which guards against an empty choice being taken
    // for all.
    EXPECT_EQ(adjust::RecordsKept(file, listing, {}).size(), 3u);
}

TEST_F(KbRecordsTest, MalformedRecordIsNamedListedAroundAndKept)
{
    QStringList broken = swap(QStringLiteral("高一(2)"));
    // Index 12 is the first line of the swap's second pair, so the record has a sound head and
    // first pair and fails only further in.
    broken[12] = QStringLiteral("星期03第05节李四的英语"); // no codes: not a lesson line
    const QStringList first = forcedChange(QStringLiteral("高一(1)"), 2);
    const QStringList third = forcedChange(QStringLiteral("高一(3)"), 3);
    gFileBasePath = tempDir.path() + QStringLiteral("/demo");
    const changes::RecordFile file = read(first + broken + third);
    const adjust::RecordListing listing = adjust::ListRecords(file);
    ASSERT_EQ(listing.lines.size(), 2);
    EXPECT_TRUE(listing.lines[0].startsWith(QStringLiteral("高一(1)班")));
    EXPECT_TRUE(listing.lines[1].startsWith(QStringLiteral("高一(3)班")));
    // Holds the zero-based position in the file, not in the listing.
    ASSERT_EQ(listing.unreadable, std::vector<int> { 1 });

    const QString message = adjust::RecordFormatErrorText(file, listing, RecordFileKind::TemporaryChanges);
    EXPECT_TRUE(message.contains(QStringLiteral("第2个临时调课记录（从第13行开始）格式错误")));
    EXPECT_TRUE(message.contains(QStringLiteral("原样留在文件中")));
    EXPECT_TRUE(message.contains(QStringLiteral("demo_Dk.txt、demo_Daik.txt")));
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(tempDir.path())));

    // Deleting the first listed record keeps the malformed one as it stands, then the third.
    const std::vector<changes::ChangeRecord> kept = adjust::RecordsKept(file, listing, { 0 });
    ASSERT_EQ(kept.size(), 2u);
    // A record that could not be read must survive a deletion elsewhere, its bad line included,
    // and keep its place in the file order.
    EXPECT_EQ(kept[0].lines, broken);
    EXPECT_EQ(kept[1].lines, third);
}

// The backup is named with its full path, while the name to restore is the bare file name, since
// the user is told to rename the copy in a file manager. The record kind chooses the 代课 wording.
TEST_F(KbRecordsTest, QuestionNamesTheBackupAndTheFileToRestore)
{
    const QString q = adjust::RecordDeletionQuestion(RecordFileKind::Substitutions,
        QStringLiteral("/s/demo_Daik.txt"), QStringLiteral("/s/b/demo_Daik_x删除代课记录前备份.txt"), 2);
    EXPECT_TRUE(q.contains(QStringLiteral("备份为“/s/b/demo_Daik_x删除代课记录前备份.txt”")));
    EXPECT_TRUE(q.contains(QStringLiteral("删除被选的2个临时代课记录")));
    EXPECT_TRUE(q.contains(QStringLiteral("文件管理器")));
    EXPECT_TRUE(q.contains(QStringLiteral("改为“demo_Daik.txt”")));
    EXPECT_FALSE(q.contains(QStringLiteral("我的电脑")));
    EXPECT_TRUE(q.endsWith(QStringLiteral("现在删除被选的临时代课记录吗？")));
}

TEST_F(KbRecordsTest, BackupLabelNeverRepeatsWithinASecond)
{
    gFileFolder = tempDir.path() + QLatin1Char('/');
    const QString path
        = writeGbkFile(QStringLiteral("demo_Daik.txt"), forcedChange(QStringLiteral("高一(1)"), 2));
    QStringList made;
    for (int i = 0; i < 3; ++i) {
        // The label is asked for anew in each round, after the previous backup has been written,
        // so that it can avoid the names already taken.
        const BackupResult b
            = BackupDataFile(path, adjust::FreshDeletionBackupLabel(path, RecordFileKind::Substitutions));
        ASSERT_TRUE(b.ok) << b.errorText.toStdString();
        made << b.backupPath;
    }
    // Equal paths would collapse in the set, so a size of 3 proves that no backup replaced
    // another.
    EXPECT_EQ(QSet<QString>(made.begin(), made.end()).size(), 3);
    EXPECT_TRUE(made[0].endsWith(QStringLiteral("删除代课记录前备份.txt")));
    // The first label carries no number; the next one puts （2） before 备份, so the ending stays the
    // same.
    EXPECT_TRUE(made[1].endsWith(QStringLiteral("删除代课记录前（2）备份.txt")));
}

} // namespace
