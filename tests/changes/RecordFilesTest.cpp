/*
 * Takes record files through writing, reading and rewriting, and compares the results with exact
 * expected texts and with records damaged in known ways. A CurrentChange becomes text lines
 * through the line builders or the append functions, and ReadRecordFile turns the file back into
 * records whose codes, names and problems are checked. The worked examples use a hand-made model
 * with few names, the remaining tests the school of RecordTest. Both work through the model's
 * global variables (paths, name widths, date range, leave reason, password state), so a test must
 * set those before it calls a writer, and some change them midway to reach a refusal or a failure.
 */
#include "RecordFixture.h"

#include "changes/RecordFiles.h"
#include "core/Model.h"
#include "platform/Gbk.h"
#include "platform/TextFile.h"

#include <QFile>
#include <tuple>

using namespace Module1;
using namespace changes;
using testkit::RecordTest;

namespace {

// These names must stay equal to what RecordTest::SetUp builds from the base name: the writers use
// the global paths, while readGbkFile, writeGbkFile and fileLines take the bare name.
const QString kDk = QStringLiteral("school_Dk.txt");
const QString kDaik = QStringLiteral("school_Daik.txt");

// The head of a record written today (2026/09/01) for the range of the fixture.
QStringList head(const QString& title, const QString& classLine, int n)
{
    // Ten lines, index 0 to 9, with the dates at 3, 5 and 7 and the count of lesson pairs at 9.
    // The damaged-record cases further down edit lines by these same indexes.
    return { QStringLiteral("'Kelvora") + gTimetablePath + title, classLine, QStringLiteral("安排日期："),
        QStringLiteral("2026/09/01"), QStringLiteral("改课开始日期："), gRangeStartDate,
        QStringLiteral("改课结束日期："), gRangeEndDate, QStringLiteral("改课节数："),
        QStringLiteral(" %1 ").arg(n) };
}

// The title follows the timetable path in the first line with no separator, so the two together
// form the record's header.
const QString kDkTitle = QStringLiteral("临时调课记录（不能随便修改，不能删除空格）");
const QString kDaikTitle = QStringLiteral("临时代课记录");

} // namespace

// ---- The worked lines: teacher 5 张三, course 2 数学, room 7 实验室, with w = 3 and c = 2 ---------------

class WorkedExampleTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        gTeacherCount = 12;
        // Bounds are inclusive, so 12 is a valid teacher code. Only the names that the expected
        // texts need are filled in.
        gTeacherNames.redim({ { 0, 3 }, { 0, 12 } });
        gTeacherNames(0, 5) = QStringLiteral("张三");
        gTeacherNames(0, 12) = QStringLiteral("李四");
        gTeacherNameWidth = 3;
        gCourseCount = 4;
        gCourseNames.redim({ { 0, 4 } });
        gCourseNames[2] = QStringLiteral("数学");
        gCourseNames[3] = QStringLiteral("英语");
        gCourseNameWidth = 2;
        gRoomCount = 7;
        gRoomNames.redim({ { 0, 7 } });
        gRoomNames[7] = QStringLiteral("实验室");
        gFirstGrade = gLastGrade = 7;
        gClassNames.redim({ { 7, 7 }, { 1, 1 } });
        // The stored name has a blank on each side and the expected class line 初一1班 has none, so
        // the tests also cover their removal.
        gClassNames(7, 1) = QStringLiteral(" 初一1班 ");
        // This path is only quoted in the header and no file is opened there. The records
        // themselves go to the temporary folder through the two paths below.
        gTimetablePath = QStringLiteral("/学校/排课/2026_Kb.txt");
        gTempChangeRecordsPath = path(QStringLiteral("2026_Dk.txt"));
        gSubstitutionRecordsPath = path(QStringLiteral("2026_Daik.txt"));
        // Saving succeeds with state 2. The tests further down get NoPermission with 1 and with 0.
        gUsagePasswordState = 2;
        gRangeStartDate = QStringLiteral("2026/09/07");
        gRangeEndDate = QStringLiteral("2026/09/07");
        // Both slots are the same, which makes this a change of one lesson: weekday 1, period 2.
        c.changeDay1 = c.changeDay2 = 1;
        c.changePeriod1 = c.changePeriod2 = 2;
        c.changeTeacher1 = 5;
        c.changeCourse1 = 2;
        c.changeRoom1 = 7;
        c.changeTeacher2 = 12;
        c.changeCourse2 = 3;
        c.changeRoom2 = 7;
    }
    // GoogleTest builds a new fixture object for each test, so a test may alter this change
    // without affecting the next one.
    CurrentChange c;
};

TEST_F(WorkedExampleTest, ForcedChangeRecordIsWrittenByteForByte)
{
    ASSERT_TRUE(AppendTempChangeRecord(c, 7, 1, TempChangeKind::ForcedChange).ok());
    const QString expected
        = QStringLiteral("'Kelvora/学校/排课/2026_Kb.txt临时调课记录（不能随便修改，不能删除空格）\r\n"
                         "初一1班\r\n安排日期：\r\n2026/09/01\r\n改课开始日期：\r\n2026/09/07\r\n"
                         "改课结束日期：\r\n2026/09/07\r\n改课节数：\r\n 1 \r\n"
                         "星期01第02节(005)张三　老师的(002)数学在(007)实验室临时改为：\r\n"
                         "(012)李四　老师的(003)英语在(007)实验室\r\n");
    // Compares decoded text, including the blanks around the count and the CR LF after the last
    // line. The encoding itself is checked on the raw bytes below.
    EXPECT_EQ(readGbkFile(QStringLiteral("2026_Dk.txt")), expected);
    QFile f(gTempChangeRecordsPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A hex escape swallows any hex digits that follow it, so the character after each one here
    // must be a backslash or the slash.
    EXPECT_TRUE(f.readAll().startsWith(QByteArray("'Kelvora/\xd1\xa7\xd0\xa3/"))) << "GBK bytes of 学校";
}

TEST_F(WorkedExampleTest, SubstitutionLinesCarryTheReasonAndUnifiedLessonsTheirNumber)
{
    struct Case {
        const char* what;
        const char16_t* reason;
        // With grade 0 the class argument is a unified lesson number: (0, 3) gives the class line
        // 统一课序号003 instead of a class name.
        int grade;
        int cls;
        const char16_t* classLine;
        const char16_t* lessonLine;
    };
    const Case cases[] = {
        { "no reason", u"", 7, 1, u"初一1班",
            u"星期01第02节(005)张三　老师的(002)数学在(007)实验室临时改为：" },
        { "one character", u"病", 7, 1, u"初一1班",
            u"星期01第02节(005)张三　老师的(002)数学因　病在(007)实验室临时改为：" },
        { "two characters", u"探亲", 7, 1, u"初一1班",
            u"星期01第02节(005)张三　老师的(002)数学因探亲在(007)实验室临时改为：" },
        { "blank reason", u"　", 7, 1, u"初一1班",
            u"星期01第02节(005)张三　老师的(002)数学在(007)实验室临时改为：" },
        { "unified lesson 3", u"公　", 0, 3, u"统一课序号003",
            u"星期01第02节(005)张三　老师的(002)数学因公　在(007)实验室临时改为：" },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The reason is not an argument: SubstitutionRecordLines takes it from this global, so it
        // must be set before the call.
        gLeaveReason = QString::fromUtf16(k.reason);
        const QStringList lines = SubstitutionRecordLines(c, k.grade, k.cls);
        // Ten head lines and one pair of lesson lines. The test must stop here on another size,
        // because the indexes below would run past the list.
        ASSERT_EQ(lines.size(), 12);
        EXPECT_EQ(lines[0], QStringLiteral("'Kelvora/学校/排课/2026_Kb.txt临时代课记录"));
        EXPECT_EQ(lines[1], QString::fromUtf16(k.classLine));
        EXPECT_EQ(lines[9], QStringLiteral(" 1 "));
        EXPECT_EQ(lines[10], QString::fromUtf16(k.lessonLine));
        EXPECT_EQ(lines[11], QStringLiteral("(012)李四　老师的(003)英语在(007)实验室"));
    }
}

TEST_F(WorkedExampleTest, RoomPartsOnlyForLessonsWithARoomAndEmptyDatesWithoutARange)
{
    // Room code 0 drops the 在(...) part from that lesson only. Teacher code 0 is still written, as
    // (000) with three ideographic spaces, the teacher name width, in place of a name.
    c.changeRoom2 = 0;
    c.changeTeacher1 = 0;
    gRangeStartDate.clear();
    gRangeEndDate.clear();
    QStringList lines = TempChangeRecordLines(c, 7, 1, TempChangeKind::ForcedChange);
    // A missing date leaves an empty line rather than no line, so the lines after it keep their
    // indexes.
    EXPECT_EQ(lines[5], QString());
    EXPECT_EQ(lines[7], QString());
    EXPECT_EQ(lines[10], QStringLiteral("星期01第02节(000)　　　老师的(002)数学在(007)实验室临时改为："));
    EXPECT_EQ(lines[11], QStringLiteral("(012)李四　老师的(003)英语"));

    gRoomCount = 0; // rooms not in use: no room part whatever the code
    lines = TempChangeRecordLines(c, 7, 1, TempChangeKind::ForcedChange);
    EXPECT_EQ(lines[10], QStringLiteral("星期01第02节(000)　　　老师的(002)数学临时改为："));
}

// ---- Appending
// ----------------------------------------------------------------------------------------------

TEST_F(RecordTest, SwapRecordsAreAppendedOneAfterTheOtherWithoutEmptyLines)
{
    EXPECT_FALSE(QFile::exists(gTempChangeRecordsPath));
    // Slot (1, 2) goes from teacher 1 to teacher 2 and slot (3, 4) from teacher 2 to teacher 1.
    // That makes two lesson pairs, so the count in the head is 2.
    const CurrentChange swap = change(1, 2, 1, kMaths, 1, 2, kChinese, 0, 3, 4);
    ASSERT_TRUE(AppendTempChangeRecord(swap, 7, 1, TempChangeKind::Swap).ok());
    ASSERT_TRUE(AppendTempChangeRecord(
        change(2, 1, 3, kComputing, 2, 4, kMaths, 2), 8, 2, TempChangeKind::ForcedChange)
                    .ok());

    QStringList expected = head(kDkTitle, QStringLiteral("初一１班　"), 2);
    expected << QStringLiteral("星期01第02节(001)张　三老师的(002)数学　　在(001)实验室临时改为：")
             << QStringLiteral("(002)李　四老师的(001)语文　　")
             << QStringLiteral("星期03第04节(002)李　四老师的(001)语文　　临时改为：")
             << QStringLiteral("(001)张　三老师的(002)数学　　在(001)实验室");
    // The second header directly follows the last lesson line of the first record. An empty line
    // between them would show up as an extra element in the comparison.
    expected << head(kDkTitle, QStringLiteral("初二２班　"), 1);
    expected << QStringLiteral("星期02第01节(003)王　五老师的(003)信息技术在(002)机房临时改为：")
             << QStringLiteral("(004)赵　六老师的(002)数学　　在(002)机房");
    EXPECT_EQ(fileLines(kDk), expected);
}

TEST_F(RecordTest, AppendingRefusesWithoutThePasswordAndReportsFailuresLeavingTheFileWhole)
{
    ASSERT_TRUE(
        AppendTempChangeRecord(change(1, 1, 1, kMaths, 0, 2, kMaths, 0), 7, 1, TempChangeKind::ForcedChange)
            .ok());
    // Kept to prove later that neither the refused append nor the failed one changed a character
    // of the file.
    const QString before = readGbkFile(kDk);

    gUsagePasswordState = 1;
    EXPECT_EQ(
        AppendTempChangeRecord(change(1, 2, 1, kMaths, 0, 2, kMaths, 0), 7, 1, TempChangeKind::ForcedChange)
            .status,
        RecordWriteStatus::NoPermission);
    EXPECT_EQ(AppendSubstitutionRecord(change(1, 2, 1, kMaths, 0, 2, kMaths, 0), 7, 1).status,
        RecordWriteStatus::NoPermission);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("没有保存文件的权限，不能保存临时调课记录")));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("没有保存文件的权限，不能保存临时代课记录")));
    // A refusal must come before the file is opened for writing, or an empty file would be left
    // behind.
    EXPECT_FALSE(QFile::exists(gSubstitutionRecordsPath));

    gUsagePasswordState = 2;
    // Makes the write itself fail although the permission is there, so the result must be Failed
    // and not NoPermission.
    platform::setWriteFaultForTests([] { return true; });
    const RecordWriteResult failed = AppendTempChangeRecord(
        change(1, 3, 1, kMaths, 0, 2, kMaths, 0), 7, 1, TempChangeKind::ForcedChange);
    // The hook is global and would stay in force. It is removed before the next case, whose
    // failure has to come from the missing folder.
    platform::setWriteFaultForTests({});
    EXPECT_EQ(failed.status, RecordWriteStatus::Failed);
    EXPECT_FALSE(failed.errorText.isEmpty());
    EXPECT_TRUE(dialogs->saw(QStringLiteral("临时调课记录没有保存！")));
    EXPECT_EQ(readGbkFile(kDk), before);

    gSubstitutionRecordsPath = path(QStringLiteral("no such folder/school_Daik.txt"));
    EXPECT_EQ(AppendSubstitutionRecord(change(1, 2, 1, kMaths, 0, 2, kMaths, 0), 7, 1).status,
        RecordWriteStatus::Failed);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("临时代课记录没有保存！")));
}

TEST_F(RecordTest, AnAppendAfterALastLineWithoutLineEndStartsOnItsOwnLine)
{
    QStringList lines
        = TempChangeRecordLines(change(1, 1, 1, kMaths, 0, 2, kMaths, 0), 7, 1, TempChangeKind::ForcedChange);
    QFile f(gTempChangeRecordsPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // join puts CR LF between the lines only, so the file ends directly after the last lesson
    // line.
    f.write(platform::gbk::encode(lines.join(QStringLiteral("\r\n")))); // no final line end
    f.close();

    ASSERT_TRUE(
        AppendTempChangeRecord(change(1, 2, 1, kMaths, 0, 2, kMaths, 0), 7, 1, TempChangeKind::ForcedChange)
            .ok());
    const RecordFile file = ReadRecordFile(gTempChangeRecordsPath, RecordFileKind::TemporaryChanges);
    // Were the new header glued to that unfinished line, the reader would not find a second
    // record.
    ASSERT_EQ(file.records.size(), 2u);
    EXPECT_TRUE(file.records[0].readable) << file.records[0].problem.toStdString();
    EXPECT_TRUE(file.records[1].readable) << file.records[1].problem.toStdString();
}

// ---- Reading
// ------------------------------------------------------------------------------------------------

TEST_F(RecordTest, WrittenRecordsReadBackAlsoAfterLongerNamesWereAdded)
{
    ASSERT_TRUE(
        AppendTempChangeRecord(change(1, 2, 1, kMaths, 1, 2, kChinese, 0, 3, 4), 7, 1, TempChangeKind::Swap)
            .ok());
    gLeaveReason = QStringLiteral("病　");
    ASSERT_TRUE(AppendSubstitutionRecord(change(4, 6, 5, kComputing, 2, 6, kComputing, 2), 8, 1).ok());

    // A teacher and a course with longer names arrive: today's widths no longer fit the records.
    for (int widening = 0; widening <= 1; ++widening) {
        SCOPED_TRACE(widening);
        // The files are written once and read twice. The second pass has widths 4 and 6 where the
        // records were written with 3 and 4, so a reader that cuts names by today's widths would
        // fail on it.
        if (widening) {
            gTeacherNames(0, 6) = QStringLiteral("欧阳小明");
            gTeacherNameWidth = 4;
            gCourseNames[kChinese] = QStringLiteral("语文阅读写作");
            gCourseNameWidth = 6;
        }
        const RecordFile dk = ReadRecordFile(gTempChangeRecordsPath, RecordFileKind::TemporaryChanges);
        ASSERT_TRUE(dk.found);
        ASSERT_EQ(dk.records.size(), 1u);
        const ChangeRecord& swap = dk.records[0];
        ASSERT_TRUE(swap.readable) << swap.problem.toStdString();
        EXPECT_EQ(swap.classLine, QStringLiteral("初一１班　"));
        EXPECT_EQ(swap.writtenDate, QStringLiteral("2026/09/01"));
        EXPECT_EQ(swap.startDate, QStringLiteral("2026/08/31"));
        EXPECT_EQ(swap.endDate, QStringLiteral("2026/09/06"));
        ASSERT_EQ(swap.lessons.size(), 2u);
        const RecordedLesson& a = swap.lessons[0];
        EXPECT_EQ(std::tuple(a.weekday, a.period, a.oldTeacher, a.oldCourse, a.oldRoom),
            std::tuple(1, 2, 1, kMaths, 1));
        EXPECT_EQ(std::tuple(a.newTeacher, a.newCourse, a.newRoom), std::tuple(2, kChinese, 0));
        EXPECT_EQ(a.oldTeacherName, QStringLiteral("张　三"));
        // Names come back as written, with the filling of the width in force at that time: 数学 has
        // two ideographic spaces for a width of 4.
        EXPECT_EQ(a.oldCourseName, QStringLiteral("数学　　"));
        EXPECT_EQ(a.oldRoomName, QStringLiteral("实验室"));
        // The second half of the swap mirrors the first: old and new change places and the slot is
        // (3, 4). Room 0 means that the line has no room part.
        const RecordedLesson& b = swap.lessons[1];
        EXPECT_EQ(std::tuple(b.weekday, b.period, b.oldTeacher, b.oldCourse, b.oldRoom),
            std::tuple(3, 4, 2, kChinese, 0));
        EXPECT_EQ(std::tuple(b.newTeacher, b.newCourse, b.newRoom), std::tuple(1, kMaths, 1));

        const RecordFile daik = ReadRecordFile(gSubstitutionRecordsPath, RecordFileKind::Substitutions);
        ASSERT_EQ(daik.records.size(), 1u);
        ASSERT_TRUE(daik.records[0].readable) << daik.records[0].problem.toStdString();
        const RecordedLesson& s = daik.records[0].lessons.at(0);
        EXPECT_EQ(std::tuple(s.weekday, s.period, s.oldTeacher, s.oldCourse, s.oldRoom),
            std::tuple(4, 6, 5, kComputing, 2));
        EXPECT_EQ(std::tuple(s.newTeacher, s.newCourse, s.newRoom), std::tuple(6, kComputing, 2));
        EXPECT_EQ(s.leaveReason, QStringLiteral("病　"));
        EXPECT_EQ(s.oldCourseName, QStringLiteral("信息技术"));
    }
}

TEST_F(RecordTest, TheLeaveReasonIsToldFromACourseNameThatEndsLikeOne)
{
    struct Case {
        const char16_t* course;
        const char16_t* reason;
    };
    const Case cases[] = { { u"数学", u"" }, { u"数学", u"事　" }, { u"基因工程", u"" },
        { u"基因工程", u"生产" }, { u"生物基因学", u"" }, { u"生物基因学", u"探亲" } };
    for (const Case& k : cases) {
        const QString course = QString::fromUtf16(k.course);
        SCOPED_TRACE(course.toStdString() + "/" + QString::fromUtf16(k.reason).toStdString());
        gCourseNames[kComputing] = course;
        // At least one filling space follows each name: 数学 gets width 4, 基因工程 5 and 生物基因学 6.
        gCourseNameWidth = std::max(4, int(course.size()) + 1);
        gLeaveReason = QString::fromUtf16(k.reason);
        // Appending would otherwise add to the file of the previous case, and the checks on the
        // first record would look at that old one.
        QFile::remove(gSubstitutionRecordsPath);
        ASSERT_TRUE(AppendSubstitutionRecord(change(1, 1, 1, kComputing, 0, 2, kComputing, 0), 7, 1).ok());
        const RecordFile file = ReadRecordFile(gSubstitutionRecordsPath, RecordFileKind::Substitutions);
        ASSERT_TRUE(file.records.at(0).readable);
        const RecordedLesson& l = file.records[0].lessons.at(0);
        EXPECT_EQ(l.leaveReason, QString::fromUtf16(k.reason));
        // Only the beginning is compared because the name read back still has its filling spaces.
        EXPECT_TRUE(l.oldCourseName.startsWith(course)) << l.oldCourseName.toStdString();
        EXPECT_EQ(l.newTeacher, 2);
    }
}

TEST_F(RecordTest, ADamagedRecordIsReportedAndTheRecordsAfterItStillRead)
{
    const QStringList good
        = TempChangeRecordLines(change(1, 1, 1, kMaths, 0, 2, kMaths, 0), 7, 1, TempChangeKind::ForcedChange);
    // Fourteen lines, as the second slot (2, 2) adds another lesson pair. The plain record above
    // has twelve.
    const QStringList swap
        = TempChangeRecordLines(change(1, 1, 1, kMaths, 0, 2, kMaths, 0, 2, 2), 7, 1, TempChangeKind::Swap);
    struct Case {
        const char* what;
        QStringList damaged;
        // A part of the message that must occur in the problem text, not the complete text.
        const char16_t* problem;
    };
    // The list is passed by value, so each case damages its own copy and the good record stays
    // intact for the others.
    const auto edited = [](QStringList lines, int index, const QString& text) {
        lines[index] = text;
        return lines;
    };
    const Case cases[] = {
        { "count says 2, one pair follows", edited(good, 9, QStringLiteral(" 2 ")), u"改课节数是2" },
        { "count not a number", edited(good, 9, QStringLiteral("两")), u"改课节数" },
        { "second pair missing", swap.mid(0, 12), u"改课节数是2" },
        { "label changed", edited(good, 4, QStringLiteral("开始：")), u"第5行应当是“改课开始日期：”" },
        { "date garbled", edited(good, 5, QStringLiteral("2026/13/45")), u"不是日期" },
        { "no period", edited(good, 9, QStringLiteral(" 0 ")), u"改课节数“ 0 ”不对" },
        { "end a day before the start",
            edited(edited(good, 5, QStringLiteral("2026/09/10")), 7, QStringLiteral("2026/09/09")),
            u"结束日期“2026/09/09”在开始日期“2026/09/10”以前" },
        { "end a year before the start",
            edited(edited(good, 5, QStringLiteral("2026/01/05")), 7, QStringLiteral("2025/12/31")),
            u"结束日期“2025/12/31”在开始日期“2026/01/05”以前" },
        { "lesson line garbled", edited(good, 10, QStringLiteral("星期一第一节")), u"不是原来的课的格式" },
        { "teacher code not digits", edited(good, 11, QStringLiteral("(0a2)李　四老师的(002)数学　　")),
            u"不是改后的课的格式" },
        { "class line empty", edited(good, 1, QString()), u"班级名称" },
        { "unified lesson number beyond any code", edited(good, 1, QStringLiteral("统一课序号1e30")),
            u"“统一课序号1e30”中的统一课序号不是" },
        { "unified lesson number one past the largest",
            edited(good, 1, QStringLiteral("统一课序号2147483648")), u"中的统一课序号不是" },
        { "unified lesson number negative", edited(good, 1, QStringLiteral("统一课序号-3")),
            u"中的统一课序号不是" },
        { "head only", good.mid(0, 1), u"记录不完整" },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // An empty line before the first record and between records is passed over.
        writeGbkFile(kDk, QStringList { QString() } + good + QStringList { QString() } + k.damaged + swap);
        const RecordFile file = ReadRecordFile(gTempChangeRecordsPath, RecordFileKind::TemporaryChanges);
        // The damaged record has between one and twelve lines, yet it must count as one record and
        // must not take in the lines of the swap behind it.
        ASSERT_EQ(file.records.size(), 3u);
        EXPECT_TRUE(file.records[0].readable) << file.records[0].problem.toStdString();
        EXPECT_FALSE(file.records[1].readable);
        EXPECT_TRUE(file.records[1].problem.contains(QString::fromUtf16(k.problem)))
            << file.records[1].problem.toStdString();
        EXPECT_EQ(file.records[1].number, 2);
        EXPECT_EQ(file.records[1].firstLine, 2 + good.size() + 1);
        EXPECT_TRUE(file.records[2].readable) << file.records[2].problem.toStdString();
        EXPECT_EQ(file.records[2].lessons.size(), 2u);
    }

    // Text before the first header, and a file that ends inside a record.
    writeGbkFile(kDk, QStringList { QStringLiteral("随便写的字") } + good + swap.mid(0, 11));
    const RecordFile file = ReadRecordFile(gTempChangeRecordsPath, RecordFileKind::TemporaryChanges);
    // The stray text is kept as an unreadable record of its own instead of being dropped. The last
    // record has 11 of its 14 lines and ends between the two lines of its first pair.
    ASSERT_EQ(file.records.size(), 3u);
    EXPECT_FALSE(file.records[0].readable);
    EXPECT_TRUE(file.records[1].readable);
    EXPECT_FALSE(file.records[2].readable);
}

TEST_F(RecordTest, RecordFilesReadAlikeWithEachKindOfLineEnd)
{
    const QStringList good
        = TempChangeRecordLines(change(1, 1, 1, kMaths, 0, 2, kMaths, 0), 7, 1, TempChangeKind::ForcedChange);
    const QStringList swap
        = TempChangeRecordLines(change(1, 1, 1, kMaths, 0, 2, kMaths, 0, 2, 2), 7, 1, TempChangeKind::Swap);
    const struct {
        const char* what;
        // CR LF must count as one line end. Taken as two, it would put empty lines inside the
        // records and shift the line numbers.
        const char* lineEnd;
    } ends[] = { { "CR LF", "\r\n" }, { "LF", "\n" }, { "lone CR", "\r" } };
    for (const auto& e : ends) {
        SCOPED_TRACE(e.what);
        QFile f(gTempChangeRecordsPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The last line has a line end too, which must not add an empty line to the second record.
        f.write(
            platform::gbk::encode((good + swap).join(QLatin1String(e.lineEnd)) + QLatin1String(e.lineEnd)));
        f.close();
        const RecordFile file = ReadRecordFile(gTempChangeRecordsPath, RecordFileKind::TemporaryChanges);
        ASSERT_EQ(file.records.size(), 2u);
        for (const ChangeRecord& r : file.records)
            EXPECT_TRUE(r.readable) << r.problem.toStdString();
        EXPECT_EQ(file.records[0].lines, good);
        EXPECT_EQ(file.records[1].lines, swap);
        EXPECT_EQ(file.records[1].firstLine, good.size() + 1);
    }
}

TEST_F(RecordTest, AMissingFileIsNoRecordsAndRewritingKeepsEveryRecordAsWritten)
{
    const RecordFile none = ReadRecordFile(gTempChangeRecordsPath, RecordFileKind::TemporaryChanges);
    // A missing file is told apart by found being false, not by a problem or an unreadable record.
    EXPECT_FALSE(none.found);
    EXPECT_TRUE(none.records.empty());

    const QStringList good
        = TempChangeRecordLines(change(1, 1, 1, kMaths, 0, 2, kMaths, 0), 7, 1, TempChangeKind::ForcedChange);
    QStringList damaged = good;
    // The head now announces three pairs while one follows, so the middle record cannot be read.
    damaged[9] = QStringLiteral(" 3 ");
    writeGbkFile(kDk, good + damaged + good);
    RecordFile file = ReadRecordFile(gTempChangeRecordsPath, RecordFileKind::TemporaryChanges);
    ASSERT_EQ(file.records.size(), 3u);

    file.records.erase(file.records.begin()); // deleting the first record keeps the others as they were
    const QString copy = path(QStringLiteral("copy_Dk.txt"));
    ASSERT_TRUE(SaveRecordFile(copy, RecordFileKind::TemporaryChanges, file.records).ok());
    // The damaged record comes out with its wrong count of 3, so saving must write the lines kept
    // from reading and not rebuild them from the lessons.
    EXPECT_EQ(fileLines(QStringLiteral("copy_Dk.txt")), damaged + good);

    gUsagePasswordState = 0;
    // An empty list would leave no records in the copy, so the unchanged lines below show that the
    // refusal came before any writing.
    EXPECT_EQ(
        SaveRecordFile(copy, RecordFileKind::TemporaryChanges, {}).status, RecordWriteStatus::NoPermission);
    EXPECT_EQ(fileLines(QStringLiteral("copy_Dk.txt")), damaged + good);
}
