// The invigilation file without the window: exam names that may choose a file, a round trip of everything
// the file holds, the empty table of an unconfirmed save, commas in values, and files of older versions.
#include "exams/InvigilationFile.h"
#include "exams/InvigilationCounts.h"
#include "exams/InvigilationLists.h"
#include "platform/Gbk.h"

#include "SchoolFiles.h"
#include "SchoolGenerator.h"
#include "core/Model.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFileInfo>

using namespace exams;
using namespace Module1;

namespace {

// Turns a u"" literal into a QString, so the table rows in fill() can be written as lists of
// cells. The size counts UTF-16 units, which is the length QString uses.
QString operator""_s(const char16_t* text, std::size_t size)
{
    return QString::fromUtf16(text, qsizetype(size));
}

// Tests change the state, turn it into lines with invigilationFileLines(), read them into a second
// state from fresh(), and compare the two. No file on disk is needed for this except in the
// encoding test.
class InvigilationFileTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        schoolgen::SchoolParams p;
        p.schoolType = 4;
        p.grades = 2;
        p.classesPerGrade = 3;
        p.teachers = 12;
        ASSERT_TRUE(schoolgen::BuildSchool(p).isEmpty());
        // The folder has to exist before a test writes into it. The last part of the base path set
        // below, 考试学校, is the beginning of the file's name and not a folder.
        QDir().mkpath(path(QStringLiteral("school")));
        schoolgen::SetFilePaths(path(QStringLiteral("school/考试学校")));
        // Well above the newest of the older versions tried below, 17.40, so lines written here
        // are read by the current rules.
        gVersionText = QStringLiteral("29.95");
        loadInvigilationState(s);
    }
    // A state with something in every part of the file.
    void fill()
    {
        // The comma is deliberate: it also separates the fields of a line, so values containing it
        // must be quoted to come back in one piece. The room and the postscript below have one for
        // the same reason.
        s.examName = QStringLiteral("期中,考试");
        s.candidateSource = 2;
        s.Cmb[2].items << QStringLiteral("007实验楼,东");
        // Locked before the counts are confirmed, so that the confirmation already takes the 3
        // into account.
        s.MSFGJs[3].needed = QStringLiteral("*3");
        s.TxtZcs = QStringLiteral("2");
        s.TxtZcc = QStringLiteral("12");
        Zccqd(s, true);
        s.postscript = QStringLiteral("请带笔,勿迟到");
        s.ChkGzrybjk = 0;
        s.choiceDigits = QStringLiteral("01000100");
        s.mNoPriorityPrompt = 0;
        s.examNumberAllocation = 2;
        // The numbers are deliberately not in ascending order, so a reader that sorted them or
        // rebuilt them from a first and last number would be noticed.
        s.mRoomExamNumbers[1] = { 101, 105, 103 };
        s.TxtRs = QStringLiteral("3");
        // Index 0 is unused, so the entries of sequences 1 and 2 stand at their own numbers.
        s.mSequenceAvoidGrades = { QString(), QStringLiteral("107"), QStringLiteral("0") };
        s.mSequenceAvoidSubjects = { QString(), QStringLiteral("002"), QStringLiteral("000") };
        s.gStaffRowCount = 1;
        s.mStaffCells.assign(2, {});
        s.mStaffCells[0] = s.mStaffColumnTitles;
        s.mStaffCells[1][0] = s.MSFGJs[1].name;
        s.mStaffCells[1][10] = QStringLiteral("1~3");
        s.mTableRowCount = 3;
        // Row 0 takes the headings, and the three rows after it match mTableRowCount.
        s.mInvigilationCells.assign(4, {});
        s.mInvigilationCells[0] = s.MSFG[0];
        const QString a = s.MSFGJs[1].name, b = s.MSFGJs[2].name;
        s.mInvigilationCells[1] = { u"1"_s, u"1"_s, u"26/12/21"_s, u"8:00"_s, u"9:40"_s, u"初一１班"_s,
            u"3"_s, u"001一楼"_s, u"101"_s, u"103"_s, u"001语文"_s, a, b };
        // The second invigilator is not in the teacher list. This row tests how a name without a
        // teacher number is stored and counted.
        s.mInvigilationCells[2] = { u"1"_s, u"2"_s, u"26/12/21"_s, u"8:00"_s, u"9:40"_s, u"初一２班"_s,
            u"3"_s, u"002一楼"_s, u"104"_s, u"106"_s, u"001语文"_s, b, u"外聘张"_s };
        s.mInvigilationCells[3] = { u"2"_s, u"1"_s, u"26/12/22"_s, u"8:00"_s, u"9:40"_s, u"初一１班"_s,
            u"3"_s, u"001一楼"_s, u"101"_s, u"103"_s, u"002数学"_s, a, QString() };
    }
    InvigilationState fresh() const
    {
        // Loaded from the same global school as the fixture's state but sharing nothing else with
        // it, so a value found here after reading can only have come from the file or the school.
        InvigilationState t;
        loadInvigilationState(t);
        return t;
    }

    InvigilationState s;
};

} // namespace

TEST_F(InvigilationFileTest, ExamNamesThatCannotNameAFileAreRefused)
{
    // A slash or ".." would lead to another folder, a colon is not allowed in Windows file names,
    // and Windows drops a dot at the end. The leading space and the empty name are refused as
    // well.
    for (const char16_t* name : { u"../a", u"a/b", u"期中:1", u".", u"期中.", u" 期中", u"" }) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        EXPECT_FALSE(invigilationFilePath(QString::fromUtf16(name)).has_value());
    }
    // The limit is 40 characters, counted as characters and not as bytes: 41 are refused and 40
    // are accepted.
    EXPECT_FALSE(invigilationFilePath(QString(41, QChar(0x8003))).has_value());
    EXPECT_TRUE(invigilationFilePath(QString(40, QChar(0x8003))).has_value());
    const std::optional<QString> p = invigilationFilePath(QStringLiteral("期中考试"));
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(QFileInfo(*p).fileName(), QStringLiteral("考试学校_Jkb_期中考试.txt"));
    EXPECT_EQ(QFileInfo(*p).absolutePath(), QFileInfo(gFileBasePath).absolutePath());
}

TEST_F(InvigilationFileTest, EverythingReadsBackAsItWasWritten)
{
    fill();
    const QStringList lines = invigilationFileLines(s);
    // The quotes are expected round the whole value, on a line of its own.
    EXPECT_TRUE(lines.contains(QStringLiteral("\"请带笔,勿迟到\"")));
    InvigilationState t = fresh();
    ASSERT_TRUE(readInvigilationFile(t, lines));
    EXPECT_EQ(t.examName, s.examName);
    EXPECT_EQ(t.candidateSource, 2);
    EXPECT_EQ(t.Cmb[0].items, s.Cmb[0].items);
    EXPECT_EQ(t.LstKm, s.Cmb[0].items);
    EXPECT_EQ(t.Cmb[2].items, s.Cmb[2].items);
    ASSERT_EQ(t.MSFGJs.size(), s.MSFGJs.size());
    for (std::size_t r = 1; r < s.MSFGJs.size(); ++r) {
        EXPECT_EQ(t.MSFGJs[r].name, s.MSFGJs[r].name);
        EXPECT_EQ(t.MSFGJs[r].needed, s.MSFGJs[r].needed);
        EXPECT_EQ(t.MSFGJs[r].actual, s.MSFGJs[r].actual);
    }
    // The star only marks the lock; the number kept beside the text is a plain 3.
    EXPECT_EQ(t.mNeededCounts[3], 3.0F);
    EXPECT_EQ(t.TxtZcs, QStringLiteral("2"));
    EXPECT_EQ(t.TxtZcc, QStringLiteral("12"));
    EXPECT_EQ(t.mSequenceCount, 2);
    EXPECT_EQ(t.mTotalRoomExams, 12);
    EXPECT_EQ(t.postscript, s.postscript);
    EXPECT_EQ(t.ChkGzrybjk, 0);
    EXPECT_EQ(t.choiceDigits, s.choiceDigits);
    EXPECT_EQ(t.mNoPriorityPrompt, 0);
    EXPECT_EQ(t.examNumberAllocation, 2);
    EXPECT_EQ(t.mRoomExamNumbers[1], (std::vector<long long> { 101, 105, 103 }));
    EXPECT_EQ(t.mSequenceAvoidGrades[1], QStringLiteral("107"));
    EXPECT_EQ(t.mSequenceAvoidSubjects[2], QStringLiteral("000"));
    EXPECT_EQ(t.gStaffRowCount, 1);
    EXPECT_EQ(t.mStaffCells[1][10], QStringLiteral("1~3"));
    EXPECT_EQ(t.MSFG1[1][0], s.MSFGJs[1].name);
    EXPECT_EQ(t.mTableRowCount, 3);
    EXPECT_EQ(t.MSFG[2][12], QStringLiteral("外聘张"));
    // The table's last row belongs to sequence 2, so the reader goes on from there. Sequence 1 has
    // two of the three rows, as the next check expects.
    EXPECT_EQ(t.mCurrentSequence, 2);
    EXPECT_EQ(t.mRoomExamsPerSequence[1], 2);
    // Every sequence's first room is found at room exam 1; the unknown invigilator counts for teacher 0.
    EXPECT_EQ(t.sequenceInvigilatorAt(1, 1, 1), s.MSFGJs[1].name);
    EXPECT_EQ(t.sequenceInvigilatorAt(2, 1, 1), s.MSFGJs[1].name);
    EXPECT_EQ(t.sequenceInvigilatorAt(1, 2, 2), QStringLiteral("外聘张"));
    // The marks are worked out again from the table. Teacher 1 is in sequences 1 and 2, giving
    // "11"; teacher 2 only in the first, giving "10". The duty rows below come from the same rows,
    // 1 and 3.
    EXPECT_EQ(t.mTeacherSequenceMarks[1], QStringLiteral("11"));
    EXPECT_EQ(t.mTeacherSequenceMarks[2], QStringLiteral("10"));
    EXPECT_EQ(t.mTeacherSequenceMarks[0], QStringLiteral("10"));
    EXPECT_EQ(t.mTeacherDutyRows[1], QStringLiteral("00010003"));
    // Writing the state again must give the same lines, which also covers the values not compared
    // one by one above.
    EXPECT_EQ(invigilationFileLines(t), lines);
}

TEST_F(InvigilationFileTest, AnUnconfirmedSaveKeepsAnEmptyTable)
{
    fill();
    // The state still has three arranged rows, but while this is set they must not be written. The
    // file then ends with the row count 0 and one row of 13 empty cells, which is 12 commas.
    s.mUnconfirmed = 1;
    const QStringList lines = invigilationFileLines(s);
    EXPECT_EQ(lines.last(), QString(12, QLatin1Char(',')));
    EXPECT_EQ(lines.at(lines.size() - 2), QStringLiteral("0"));
    InvigilationState t = fresh();
    ASSERT_TRUE(readInvigilationFile(t, lines));
    EXPECT_EQ(t.mTableRowCount, 0);
    // Without table rows there is no sequence to continue, so the arrangement starts again at 1
    // although the exam has two sequences.
    EXPECT_EQ(t.mCurrentSequence, 1);
    EXPECT_TRUE(t.MSFG[1][0].isEmpty());
}

TEST_F(InvigilationFileTest, ALongerTeacherListStaysTheWindowsOwn)
{
    for (int i = 0; i < 3; ++i) {
        // The last character changes with i, so three different names are added and none of them
        // is a duplicate.
        s.TxtJs = QStringLiteral("外聘") + QChar(0x7532 + i);
        ASSERT_TRUE(Tjjs(s));
    }
    const QStringList lines = invigilationFileLines(s);
    InvigilationState t = fresh();
    ASSERT_EQ(static_cast<int>(t.MSFGJs.size()), 13);
    ASSERT_TRUE(readInvigilationFile(t, lines));
    // Twelve teachers and the row at index 0 make 13, and the three from the file bring it to 16.
    // The global teacher count has to stay 12, since the added names belong to this exam only.
    EXPECT_EQ(static_cast<int>(t.MSFGJs.size()), 16);
    EXPECT_EQ(t.MSFGJs[15].name, s.MSFGJs[15].name);
    EXPECT_EQ(t.mGridTeacherCount, 15);
    EXPECT_EQ(gTeacherCount, 12);
}

TEST_F(InvigilationFileTest, OlderVersionsReadByTheirRules)
{
    fill();
    s.examNumberAllocation = 0;
    s.mTableRowCount = 0;
    const QStringList current = invigilationFileLines(s);
    // The file of an older version: the current lines with every change up to that version.
    auto older = [&](int version) {
        // Each call starts from a copy of the current lines and takes back one change after
        // another. The conditions add up, so 1440 goes through all of them while 1740 loses only
        // the first part.
        QStringList l = current;
        // The first line carries the version, so 1740 is written as 17.40. The remainder is padded
        // to two digits.
        l[0] = QStringLiteral(
            "'Kelvora%1.%2版监考表文件（用户不能修改、删除、隐藏、改名、改路径！否则可能运行出错！）")
                   .arg(version / 100)
                   .arg(version % 100, 2, 10, QLatin1Char('0'));
        // Removes a label and the value below it. The same index is used twice because the value
        // moves up once the label is gone.
        auto drop = [&l](const char16_t* label) {
            const int i = l.indexOf(QString::fromUtf16(label));
            l.removeAt(i);
            l.removeAt(i);
        };
        if (version < 1750)
            drop(u"'全校总考场数：");
        if (version < 1740) {
            const int staff = l.indexOf(QStringLiteral("'工作人员表行数：")) + 2;
            // Cuts the heading row and the one staff row to their first nine fields. The entry in
            // column 10 is lost, which is why it is expected to be empty for versions before 1740.
            for (int r = staff; r <= staff + 1; ++r)
                l[r] = l[r].section(QLatin1Char(','), 0, 8);
        }
        if (version < 1690)
            for (int r = l.indexOf(QStringLiteral("'人员或教师及需要监考、实际监考场次：")) + 1;
                 l[r] != QLatin1String("0"); ++r) {
                // The older form has no separate fields: a three-character code, the name padded
                // with full-width spaces to gTeacherNameWidth, and then the actual count. The 2
                // written here must come back as the actual count, with nothing needed.
                const QStringList v = l[r].split(QLatin1Char(','));
                l[r] = v[0].left(3) + v[0].mid(3).leftJustified(gTeacherNameWidth, QChar(0x3000))
                    + QStringLiteral("2");
            }
        if (version < 1600) {
            const int from = l.indexOf(QStringLiteral("本班班主任回避："));
            // Everything from the first label up to this one is removed. The loop below runs
            // backwards so that the positions still to be removed do not shift.
            const int to = l.indexOf(QStringLiteral("'工作人员表行数："));
            for (int i = to - 1; i >= from; --i)
                l.removeAt(i);
            const int rooms = l.indexOf(QStringLiteral("'本次考场(不用的删除)："));
            // All three lines go in at the same position, so they are inserted in reverse: the
            // label ends up first, then the name, then the 0 that closes the list.
            l.insert(rooms, QStringLiteral("0"));
            l.insert(rooms, QStringLiteral("外聘"));
            l.insert(rooms, QStringLiteral("'外聘监考："));
            const int after = l.indexOf(QStringLiteral("'每个考场的监考教师数："));
            l.insert(after, QStringLiteral("1"));
            l.insert(after, QStringLiteral("'旧项目："));
        }
        if (version < 1450) {
            drop(u"'同考场的考生来源：");
            drop(u"'每班考场数：");
            drop(u"'自动计算考场人数（0－否，1－是）：");
        }
        return l;
    };
    // Each version lies just below one of the limits 1750, 1740, 1690, 1600 and 1450, so every
    // step of the conversion is the newest difference once.
    for (int version : { 1740, 1730, 1680, 1590, 1440 }) {
        SCOPED_TRACE(version);
        InvigilationState t = fresh();
        t.mInvigilatorsPerRoom = 1;
        ASSERT_TRUE(readInvigilationFile(t, older(version)));
        EXPECT_EQ(t.Cmb[2].items, s.Cmb[2].items);
        EXPECT_EQ(t.TxtZcs, QStringLiteral("2"));
        EXPECT_EQ(t.TxtZcc, QStringLiteral("12"));
        EXPECT_EQ(t.MSFGJs[1].name, s.MSFGJs[1].name);
        EXPECT_EQ(t.mStaffCells[1][0], s.MSFGJs[1].name);
        EXPECT_EQ(t.mStaffCells[1][10].isEmpty(), version < 1740);
        EXPECT_EQ(t.MSFGJs[3].needed, version < 1690 ? QString() : QStringLiteral("*3"));
        EXPECT_EQ(t.MSFGJs[3].actual, version < 1690 ? QStringLiteral("2") : QStringLiteral("0"));
        // Before 1600 the file has no choices, and the default is box 0 alone. In the same way the
        // candidate source falls back to 0 before 1450.
        EXPECT_EQ(t.choiceDigits, version < 1600 ? QStringLiteral("10000000") : s.choiceDigits);
        EXPECT_EQ(t.candidateSource, version < 1450 ? 0 : 2);
        EXPECT_EQ(t.postscript, s.postscript);
    }
    // Checked once after the loop, as the prompts are kept and cover all five versions. It has to
    // come before the damaged file below, which does cause this message.
    EXPECT_FALSE(dialogs->saw(QStringLiteral("监考表文件没有内容或内容有错！")));

    InvigilationState damaged = fresh();
    EXPECT_FALSE(readInvigilationFile(damaged, current.mid(0, 20)));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("监考表文件没有内容或内容有错！")));
}

TEST_F(InvigilationFileTest, CountsBeyondTheWindowsTablesAreDamageThatChangesNothing)
{
    fill();
    const QStringList good = invigilationFileLines(s);
    // The value after a label, or field 1 (the room exam) of the first table row.
    const auto changed = [&good](const QString& label, const QString& value) {
        QStringList lines = good;
        const qsizetype at = lines.indexOf(label);
        if (label == QStringLiteral("'监考表行数：")) {
            QStringList cells = lines[at + 3].split(QLatin1Char(','));
            cells[1] = value;
            lines[at + 3] = cells.join(QLatin1Char(','));
        } else {
            lines[at + 1] = value;
        }
        return lines;
    };
    struct {
        // The total's bound 200400 is 200 sequences × 1002 room exams. The value with spaces round
        // it shows that they are ignored when the number is read and left out of the message.
        const char16_t* label;
        const char* value;
        const char16_t* message;
    } cases[] = {
        { u"'全校总场次：", "100000000", u"“全校总场次”为100000000，不在0到200400之间。" },
        { u"'每考场考生数：", "1000000", u"“每考场考生数”为1000000，一个考场最多200人。" },
        { u"'每班考场数：", " 10000000 ", u"“每班考场数”为10000000，不在0到999之间。" },
        { u"'全校次数：", "201", u"“全校次数”为201，不在0到200之间。" },
        { u"'监考表行数：", "100000000", u"监考表第1行的场次号为100000000，一次考试最多1002场。" },
    };
    InvigilationState t = fresh();
    // A good file is read first, so the state differs from a freshly loaded one. If a refused file
    // reset or partly overwrote it, the comparison with before would show it.
    ASSERT_TRUE(readInvigilationFile(t, good));
    const QStringList before = invigilationFileLines(t);
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.message).toStdString());
        dialogs->prompts.clear();
        EXPECT_FALSE(
            readInvigilationFile(t, changed(QString::fromUtf16(c.label), QString::fromLatin1(c.value))));
        EXPECT_TRUE(dialogs->saw(QStringLiteral("监考表文件没有内容或内容有错！")));
        EXPECT_TRUE(dialogs->saw(QString::fromUtf16(c.message)));
        EXPECT_EQ(invigilationFileLines(t), before);
        EXPECT_EQ(t.mTotalRoomExams, 12);
    }
    // Room codes have three digits: a thousandth room is damage.
    QStringList rooms = good;
    const qsizetype roomList = rooms.indexOf(QStringLiteral("'本次考场(不用的删除)："));
    // The list already has rooms in it, so a thousand more are certain to exceed 999, the most
    // that three digits can number from 001.
    for (int r = 1; r <= 1000; ++r)
        rooms.insert(roomList + 1, QStringLiteral("考场"));
    dialogs->prompts.clear();
    EXPECT_FALSE(readInvigilationFile(t, rooms));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("“本次考场”超过了999个。")));
    EXPECT_EQ(invigilationFileLines(t), before);

    // A file that ends early changes nothing either.
    InvigilationState u = fresh();
    const QStringList untouched = invigilationFileLines(u);
    // The cut comes after the exam name and the counts. Those lines can be read without error, so
    // a reader that stored values as it went would leave them behind in the state.
    EXPECT_FALSE(readInvigilationFile(u, good.mid(0, good.indexOf(QStringLiteral("'工作人员表行数：")))));
    EXPECT_EQ(invigilationFileLines(u), untouched);
    EXPECT_EQ(u.examName, fresh().examName);
}

TEST_F(InvigilationFileTest, AUtf8FileIsToldAndNotReadAsGarbledText)
{
    fill();
    const QStringList lines = invigilationFileLines(s);
    const QString file = path(QStringLiteral("school/考试学校_Jkb_期中考试.txt"));
    // Truncating lets the second text replace the first completely. The file object ends with the
    // lambda, which closes it, so the bytes are on disk before the file is opened for reading.
    const auto write = [&file](const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    InvigilationState t = fresh();
    const QStringList before = invigilationFileLines(t);
    // Nothing has been written yet: a file that is not there is reported differently from one that
    // cannot be used.
    EXPECT_EQ(openInvigilationFile(t, file), InvigilationFileRead::Missing);
    write(lines.join(QStringLiteral("\r\n")).toUtf8());
    EXPECT_EQ(openInvigilationFile(t, file), InvigilationFileRead::Damaged);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("监考表文件“考试学校_Jkb_期中考试.txt”是UTF-8编码的文本")));
    EXPECT_EQ(invigilationFileLines(t), before);
    // The same lines in GBK are accepted, so the encoding alone was the reason for the refusal
    // above.
    write(platform::gbk::encode(lines.join(QStringLiteral("\r\n"))));
    EXPECT_EQ(openInvigilationFile(t, file), InvigilationFileRead::Read);
    EXPECT_EQ(t.examName, s.examName);
}
