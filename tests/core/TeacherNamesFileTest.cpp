/*
 * Checks how the teacher-name file is read into the global name arrays, repaired on the way and
 * written back. Most tests put a GBK file into a temporary folder, call LoadTeacherNames or
 * SaveTeacherNamesFile, and then look at the returned status, the globals, the recorded dialogs
 * and the files on disk. The globals for paths, saving right and operation mode steer both
 * functions, so they must be set before the call, as must the answers to any question. Teachers
 * have codes from 1, while index 0 holds a blank entry.
 */
#include "core/TeacherNamesFile.h"
#include "core/Backups.h"
#include "core/Model.h"
#include "platform/TextFile.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>

using namespace Module1;

namespace {

// Version 16.20 is the oldest that is still read. One step below it, 16.10, is refused in a test
// further down.
const QString kHeader = QStringLiteral(
    "'Kelvora16.20版教师姓名文件（用户不能修改、删除、隐藏、改名、改路径！否则可能运行出错！）");
// The header that saving writes, whatever version was read. A byte-for-byte round trip therefore
// has to start from this one and not from kHeader.
const QString kOwnHeader = QStringLiteral(
    "'Kelvora29.95版教师姓名文件（用户不能修改、删除、隐藏、改名、改路径！否则可能运行出错！）");

} // namespace

class TeacherNamesFileTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // State 2 carries the right to save. States 0 and 1 are refused, each with its own
        // message, and tests that need them set them after this.
        gUsagePasswordState = 2;
        gFileFolder = tempDir.path() + QLatin1Char('/');
        // The base path has no suffix; the names file and the marker file are this path with their
        // endings. All of them lie in the temporary folder, where bytes() and backups() look.
        gFileBasePath = path(QStringLiteral("校"));
        gTeacherNamesPath = path(QStringLiteral("校_Rm.txt"));
        gMarkerFilePath = path(QStringLiteral("校.dat"));
    }

    // Writes the teacher-name file with the header and these lines, and reads it.
    TeacherNamesLoadResult load(const QStringList& body, const QString& header = kHeader)
    {
        writeGbkFile(QStringLiteral("校_Rm.txt"), QStringList { header } + body);
        return LoadTeacherNames();
    }
    // Gives an empty result for a missing file, so a check that a file is unchanged means
    // something only if the file had content before.
    QByteArray bytes(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The fields are the name, the one-character abbreviation, the two-character abbreviation and
    // the name cut to three characters. The last one is derived: 欧阳小明明明 gives 欧阳小.
    QStringList teacher(int k) const
    {
        return { gTeacherNames(0, k), gTeacherNames(1, k), gTeacherNames(2, k), gTeacherNames(3, k) };
    }
    // Collects bare file names from every folder whose name contains 备份文件, because the folder's
    // full name depends on the day. Without such a folder the list is empty.
    QStringList backups() const
    {
        QStringList all;
        for (const QString& dir :
            QDir(tempDir.path()).entryList({ QStringLiteral("*备份文件*") }, QDir::Dirs))
            for (const QString& f : QDir(path(dir)).entryList(QDir::Files))
                all << f;
        return all;
    }
};

TEST_F(TeacherNamesFileTest, WriteReadWriteGivesIdenticalBytes)
{
    // These names are already in the form that the reader would give them, with two-character
    // names widened by a full-width blank. That is why no repair can alter the bytes.
    const QStringList body = { QStringLiteral("甲　乙,乙,甲乙"), QStringLiteral("王小明,明,小明"),
        QStringLiteral("欧阳大海,海,阳海"), QStringLiteral("Ａ　Ｂ,Ｂ,AB"), QStringLiteral("#") };
    writeGbkFile(QStringLiteral("校_Rm.txt"), QStringList { kOwnHeader } + body);
    const QByteArray written = bytes(QStringLiteral("校_Rm.txt"));

    const TeacherNamesLoadResult r = LoadTeacherNames();
    EXPECT_EQ(r.status, TeacherNamesLoadStatus::Loaded);
    EXPECT_TRUE(dialogs->prompts.empty()) << "a file in full form needs no repair";
    EXPECT_EQ(gTeacherCount, 4);
    EXPECT_EQ(gTeacherArrayBound, 4);
    // The version is kept as a whole number, a hundred times the one in the header: 29.95 becomes
    // 2995.
    EXPECT_EQ(gFileVersion, 2995);
    EXPECT_EQ(teacher(1),
        QStringList({ QStringLiteral("甲　乙"), QStringLiteral("乙"), QStringLiteral("甲乙"),
            QStringLiteral("甲　乙") }));
    // The blank entry at index 0 is made of full-width blanks, as wide as each field: three, one,
    // two and three.
    EXPECT_EQ(teacher(0),
        QStringList({ QStringLiteral("　　　"), QStringLiteral("　"), QStringLiteral("　　"),
            QStringLiteral("　　　") }));
    // The longest name, 欧阳大海, has four characters and sets both widths.
    EXPECT_EQ(gTeacherNameWidth, 4);
    EXPECT_EQ(gPrintTeacherNameWidth, 4);
    // This array reaches two places past the last teacher, 4+2 here. The damaged list further
    // down, with three teachers, gives 5.
    EXPECT_EQ(gTeacherTimetable.ubound(4), 6);
    EXPECT_EQ(gTeacherUnifiedLessonCount.ubound(), 4);
    EXPECT_EQ(gTeacherCourseGrades.ubound(), 4);

    ASSERT_TRUE(SaveTeacherNamesFile().ok());
    EXPECT_EQ(bytes(QStringLiteral("校_Rm.txt")), written);
    // Saving the names also writes the marker file, which this test had not created.
    EXPECT_EQ(readGbkFile(QStringLiteral("校.dat")), QStringLiteral("自动产生的说明文件\r\n"));
}

TEST_F(TeacherNamesFileTest, NamesAndAbbreviationsAreCleanedAndRepaired)
{
    // Each line is one teacher, in code order; the expected four fields follow.
    struct Case {
        const char16_t* line;
        const char16_t* name;
        const char16_t* abbr1;
        const char16_t* abbr2;
    };
    const Case cases[] = {
        { u"张三,三,张三", u"张　三", u"三", u"张三" },
        { u"A B,,", u"Ａ　Ｂ", u"Ｂ", u"ＡＢ" },
        { u"李,,", u"李　Ｘ", u"Ｘ", u"李Ｘ" },
        { u"王小明,,王", u"王小明", u"明", u"王４" }, // code 4: its last digit, full-width
        { u"王小明,王明,", u"王小明", u"", u"小明" }, // a two-character first abbreviation is dropped
        { u"欧阳小明明明明,,", u"欧阳小明明明", u"", u"阳小明明明" },
        { u"赵 小 刚,赵,赵小　刚 ", u"赵小刚", u"赵", u"赵小刚" }, // blanks go, the abbreviation is not cut
        { u"钱小红,,钱　　", u"钱小红", u"钱",
            u"小红" }, // a shrunk abbreviation: the next record is untouched
        { u"孙立,\"立\",孙立", u"孙　立", u"立", u"孙立" },
    };
    QStringList body;
    for (const Case& c : cases)
        body << QString::fromUtf16(c.line);
    body << QStringLiteral("#");
    ASSERT_EQ(load(body).status, TeacherNamesLoadStatus::Loaded);
    // Must hold before the loop, which uses the teacher code to index cases. A dropped record
    // would also shift every later teacher against its row.
    ASSERT_EQ(gTeacherCount, int(std::size(cases)));
    for (int k = 1; k <= gTeacherCount; ++k) {
        const Case& c = cases[k - 1];
        const QString name = QString::fromUtf16(c.name);
        EXPECT_EQ(teacher(k),
            QStringList({ name, QString::fromUtf16(c.abbr1), QString::fromUtf16(c.abbr2), name.left(3) }))
            << "teacher " << k;
    }
    // The stored name has only six characters, so a width of 7 shows that the field is measured
    // before it is cut.
    EXPECT_GE(gTeacherNameWidth, 7) << "the raw seven-character field counts";
    // Only the names that are too short or too long, in rows 3 and 6, bring up a box. The other
    // repairs are made silently.
    ASSERT_EQ(dialogs->prompts.size(), 2u);
    EXPECT_EQ(dialogs->prompts[0].text,
        QStringLiteral("　　第3个教师姓名李1个字，姓名必须2～6个字，1字简称1个字，2字简称2个字。将自动把该教"
                       "师姓名改为李“Ｘ”。"));
    EXPECT_EQ(dialogs->prompts[1].text,
        QStringLiteral("　　第6个教师姓名欧阳小明明明明7个字，姓名必须2～6个字，1字简称1个字，2字简称2个字。"
                       "已自动把该教师姓名改为前6字。"));
}

TEST_F(TeacherNamesFileTest, NamelessRecordsAreDroppedOrAcceptedOnRequest)
{
    // The first record has no name and is dropped, so 一一 to 五五 get codes 1 to 5. The second
    // nameless record would then be code 6, the number its question shows.
    const QStringList before
        = { QStringLiteral(",甲,甲甲"), QStringLiteral("一一,一,一一"), QStringLiteral("二二,二,二二"),
              QStringLiteral("三三,三,三三"), QStringLiteral("四四,四,四四"), QStringLiteral("五五,五,五五"),
              QStringLiteral(",王,小王"), QStringLiteral("六六,六,六六"), QStringLiteral("#") };

    dialogs->answerYes();
    ASSERT_EQ(load(before).status, TeacherNamesLoadStatus::Loaded);
    ASSERT_EQ(dialogs->prompts.size(), 1u) << "a nameless record at the start goes without a question";
    EXPECT_EQ(dialogs->prompts[0].text,
        QStringLiteral(
            "　　代码为6的教师没有姓名，但有1字简称“王”和2字简称“小王”，将把姓名定为和2字简称相同。"
            "如果按“是”，就确认此操作，如果按“否”，就删除该教师。"));
    EXPECT_EQ(gTeacherCount, 7);
    EXPECT_EQ(teacher(6),
        QStringList({ QStringLiteral("小　王"), QStringLiteral("王"), QStringLiteral("小王"),
            QStringLiteral("小　王") }));
    EXPECT_EQ(gTeacherNames(0, 7), QStringLiteral("六　六"));

    dialogs->answerNo();
    ASSERT_EQ(load(before).status, TeacherNamesLoadStatus::Loaded);
    // Refused, the record disappears and 六六 moves up to code 6, so codes stay without gaps.
    EXPECT_EQ(gTeacherCount, 6);
    EXPECT_EQ(gTeacherNames(0, 6), QStringLiteral("六　六"));

    // A nameless record whose next field is "#" ends the list there.
    dialogs->prompts.clear();
    // The empty field before the comma is the nameless record, and the "#" after it ends the list
    // instead of becoming an abbreviation.
    ASSERT_EQ(load({ QStringLiteral("一一,一,一一"), QStringLiteral(",#") }).status,
        TeacherNamesLoadStatus::Loaded);
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_EQ(gTeacherCount, 1);
    EXPECT_EQ(gTeacherNames(2, 0), QStringLiteral("　　"));
}

TEST_F(TeacherNamesFileTest, VersionBelow1620IsRefusedAndLeavesTheListAlone)
{
    // A good list is loaded first, so that the checks at the end can tell a list left alone from
    // one that was emptied.
    ASSERT_EQ(
        load({ QStringLiteral("甲乙,乙,甲乙"), QStringLiteral("#") }).status, TeacherNamesLoadStatus::Loaded);
    const TeacherNamesLoadResult old = load({ QStringLiteral("丙丁,丁,丙丁"), QStringLiteral("#") },
        QStringLiteral(
            "'Kelvora16.10版教师姓名文件（用户不能修改、删除、隐藏、改名、改路径！否则可能运行出错！）"));
    EXPECT_EQ(old.status, TeacherNamesLoadStatus::VersionTooOld);
    // The version of the refused file is still stored, so after a refusal gFileVersion no longer
    // belongs to the teachers in memory.
    EXPECT_EQ(gFileVersion, 1610);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].title, QStringLiteral("错误"));
    EXPECT_TRUE(dialogs->prompts[0].text.startsWith(
        QStringLiteral("　　抱歉！本版本不能读取低于16.20以前版本的数据！用户把《Kelvora》在文件夹")
        + gFileBasePath));
    EXPECT_TRUE(dialogs->prompts[0].text.endsWith(
        gSupportContact + QStringLiteral("，我们可以代为转换成新版本格式。")));
    EXPECT_EQ(gTeacherCount, 1);
    EXPECT_EQ(gTeacherNames(0, 1), QStringLiteral("甲　乙"));
}

TEST_F(TeacherNamesFileTest, MissingEndOrDamagedRecordKeepsTheTeachersBefore)
{
    // No "#": the list ends at the end of the file, with a warning, and the program goes on.
    TeacherNamesLoadResult r
        = load({ QStringLiteral("甲乙,乙,甲乙"), QStringLiteral("丙丁,丁,丙丁"), QStringLiteral("王小明") });
    // The last line has a name and nothing after it, so reading runs out while looking for the
    // abbreviations. The teacher is kept all the same, with 明 and 小明 made from the name, and only
    // the status and the warning tell that the end is missing.
    EXPECT_EQ(r.status, TeacherNamesLoadStatus::Incomplete);
    EXPECT_EQ(gTeacherCount, 3);
    EXPECT_EQ(gTeacherArrayBound, 3);
    EXPECT_EQ(teacher(3),
        QStringList({ QStringLiteral("王小明"), QStringLiteral("明"), QStringLiteral("小明"),
            QStringLiteral("王小明") }));
    EXPECT_EQ(gTeacherTimetable.ubound(4), 5);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("“教师姓名”数据文件“") + gTeacherNamesPath
        + QStringLiteral("”出现输入超出文件尾的错误！文件的最后一行应当是“#”。已读入文件中的3个教师。")));

    // A header, an empty line and "#": the empty name takes "#" as its abbreviation and reads past the end.
    dialogs->prompts.clear();
    // No teacher remains, since the only record had no name, but the box about the missing end
    // still appears.
    r = load({ QString(), QStringLiteral("#") });
    EXPECT_EQ(r.status, TeacherNamesLoadStatus::Incomplete);
    EXPECT_EQ(gTeacherCount, 0);
    EXPECT_EQ(dialogs->prompts.size(), 1u);

    // A quoted name that is nothing but a tab is reported with its line; the teachers before it stay.
    dialogs->prompts.clear();
    r = load({ QStringLiteral("甲乙,乙,甲乙"), QStringLiteral("\"\t\",乙,乙乙"),
        QStringLiteral("丙丁,丁,丙丁"), QStringLiteral("#") });
    EXPECT_EQ(r.status, TeacherNamesLoadStatus::Incomplete);
    EXPECT_EQ(gTeacherCount, 1);
    // The array bound follows the teachers really kept, not the number of lines in the file.
    EXPECT_EQ(gTeacherArrayBound, 1);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].title, QStringLiteral("错误"));
    EXPECT_TRUE(dialogs->saw(
        QStringLiteral("”第3行的第2个教师姓名“\t”去掉空格后什么也没有，文件已损坏！已读入前1个教师")));
}

TEST_F(TeacherNamesFileTest, MoreTeachersThanCodesIsDamageAfterTheLastCode)
{
    QStringList body;
    for (int t = 1; t <= kMaxTeachers + 2; ++t)
        body << QStringLiteral("教师%1,教,师%1").arg(t, 4, 10, QLatin1Char('0'));
    body << QStringLiteral("#");
    const TeacherNamesLoadResult r = load(body);
    EXPECT_EQ(r.status, TeacherNamesLoadStatus::Incomplete);
    EXPECT_EQ(gTeacherCount, kMaxTeachers);
    EXPECT_EQ(gTeacherArrayBound, kMaxTeachers);
    // One box only: reading ends at the first teacher too many and does not report the next one
    // again.
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("”第1000行的教师超过了998个，文件已损坏！已读入前998个教师")))
        << dialogs->prompts[0].text.toStdString();
}

TEST_F(TeacherNamesFileTest, MissingFileGivesNoTeachers)
{
    // Starts from values other than 0, so that the zeros below prove a reset.
    gTeacherCount = gTeacherArrayBound = 5;
    EXPECT_EQ(LoadTeacherNames().status, TeacherNamesLoadStatus::Missing);
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_EQ(gTeacherCount, 0);
    EXPECT_EQ(gTeacherArrayBound, 0);
    EXPECT_EQ(gTeacherNames(0, 0), QStringLiteral("　　　"));
    // After a successful load this field holds a full-width blank; without a file it stays empty.
    EXPECT_EQ(gTeacherNames(1, 0), QString());
}

TEST_F(TeacherNamesFileTest, TabAfterTheAbbreviationsRemakesThemAll)
{
    // The tab stands only on the first line, yet the abbreviations of 李四 are replaced too. Remade
    // ones take the first character of the name and its last two, 王 and 小明, whereas the repair of
    // an empty first abbreviation above took the last character.
    ASSERT_EQ(
        load({ QStringLiteral("王小明,甲,乙丙\t"), QStringLiteral("李四,丁,戊己"), QStringLiteral("#") })
            .status,
        TeacherNamesLoadStatus::Loaded);
    EXPECT_EQ(teacher(1).mid(1, 2), QStringList({ QStringLiteral("王"), QStringLiteral("小明") }));
    EXPECT_EQ(teacher(2).mid(1, 2), QStringList({ QStringLiteral("李"), QStringLiteral("李四") }));
}

TEST_F(TeacherNamesFileTest, PastedNamesAreSavedInFullFormOnlyWithTheRightToSave)
{
    const QStringList pasted = { kHeader, QStringLiteral("甲乙"), QStringLiteral("王小明"),
        QStringLiteral("欧阳大海"), QStringLiteral("#") };

    // Without the right to save the names stay in memory and the file is not touched.
    gUsagePasswordState = 0;
    writeGbkFile(QStringLiteral("校_Rm.txt"), pasted);
    const QByteArray namesOnly = bytes(QStringLiteral("校_Rm.txt"));
    // The flag says that the file holds bare names without abbreviations. Loading clears it, which
    // is why the later steps set it again.
    gNamesJustPasted = 1;
    TeacherNamesLoadResult r = LoadTeacherNames();
    EXPECT_EQ(r.status, TeacherNamesLoadStatus::Loaded);
    // The load itself succeeds even though the names could not be saved. The outcome of the save
    // is reported apart, in rewrite.
    EXPECT_TRUE(r.rewriteAttempted);
    EXPECT_EQ(r.rewrite.status, TeacherNamesSaveStatus::NoPermission);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("没有保存文件的权限，不能保存教师姓名文件！")));
    EXPECT_EQ(gNamesJustPasted, 0);
    EXPECT_EQ(gTeacherCount, 3);
    EXPECT_EQ(teacher(2).mid(1, 2), QStringList({ QStringLiteral("王"), QStringLiteral("小明") }));
    EXPECT_EQ(bytes(QStringLiteral("校_Rm.txt")), namesOnly);

    // With it, the file is backed up first and written in full form; the next read is in full mode.
    gUsagePasswordState = 2;
    gNamesJustPasted = 1;
    r = LoadTeacherNames();
    ASSERT_TRUE(r.rewrite.ok());
    // The copy is made before the rewrite replaces the file, because the pasted form is gone
    // afterwards.
    EXPECT_EQ(backups().size(), 1);
    EXPECT_TRUE(backups().value(0).contains(QStringLiteral("粘贴教师姓名前自动")));
    EXPECT_EQ(readGbkFile(QStringLiteral("校_Rm.txt")),
        kOwnHeader + QStringLiteral("\r\n甲　乙,甲,甲乙\r\n王小明,王,小明\r\n欧阳大海,欧,大海\r\n#\r\n"));
    // The flag is off now, so the commas separate fields again. Read as bare names, the new lines
    // would not give 大海 as an abbreviation.
    ASSERT_EQ(LoadTeacherNames().status, TeacherNamesLoadStatus::Loaded);
    EXPECT_EQ(gTeacherCount, 3);
    EXPECT_EQ(gTeacherNames(2, 3), QStringLiteral("大海"));

    // Names imported from another file are never written back.
    gNamesSourceMode = 2;
    gImportNamesPath = writeGbkFile(QStringLiteral("其他_Rm.txt"), pasted);
    const QByteArray own = bytes(QStringLiteral("校_Rm.txt"));
    gNamesJustPasted = 1;
    r = LoadTeacherNames();
    EXPECT_FALSE(r.rewriteAttempted);
    EXPECT_EQ(bytes(QStringLiteral("校_Rm.txt")), own);
}

TEST_F(TeacherNamesFileTest, SaveRefusesWithoutRightTeachersOrConsent)
{
    gTeacherCount = gTeacherArrayBound = 1;
    // The model is filled by hand here, so the array must first get its four fields and the codes
    // 0 and 1.
    gTeacherNames.redim({ { 0, 3 }, { 0, 1 } });
    gTeacherNames(0, 1) = QStringLiteral("甲　乙");
    // Half-width on purpose: saving turns this abbreviation into the full-width Ａ, both in the
    // file and in memory, while the two-character AB stays as it is.
    gTeacherNames(1, 1) = QStringLiteral("A");
    gTeacherNames(2, 1) = QStringLiteral("AB");

    gUsagePasswordState = 1;
    EXPECT_EQ(SaveTeacherNamesFile().status, TeacherNamesSaveStatus::NoPermission);
    EXPECT_TRUE(dialogs->saw(
        QStringLiteral("因用户自定的使用密码输入错误，没有保存文件的权限，不能保存教师姓名文件！")));
    gUsagePasswordState = 2;

    // The question's default is no, so merely confirming the box must count as a refusal.
    dialogs->answerDefault();
    // The argument true makes saving ask first. After a refusal neither the list nor the marker
    // may exist, so the question has to come before the first write.
    EXPECT_EQ(SaveTeacherNamesFile(true).status, TeacherNamesSaveStatus::Declined);
    EXPECT_FALSE(dialogs->prompts.back().defaultYes);
    EXPECT_TRUE(dialogs->prompts.back().text.endsWith(
        QStringLiteral("模块，并保存数据。\r\n　　现在保存教师姓名吗？")));
    EXPECT_FALSE(QFile::exists(gTeacherNamesPath));
    EXPECT_FALSE(QFile::exists(gMarkerFilePath));

    dialogs->answerYes();
    ASSERT_TRUE(SaveTeacherNamesFile(true).ok());
    EXPECT_EQ(
        readGbkFile(QStringLiteral("校_Rm.txt")), kOwnHeader + QStringLiteral("\r\n甲　乙,Ａ,AB\r\n#\r\n"));
    EXPECT_EQ(gTeacherNames(1, 1), QStringLiteral("Ａ"));
    EXPECT_TRUE(backups().isEmpty()) << "an opened file gets no dated copy";

    // With no teachers there is nothing to save, and the status differs from Declined so that a
    // caller can tell the two apart.
    gTeacherCount = 0;
    dialogs->answerNo();
    EXPECT_EQ(SaveTeacherNamesFile(true).status, TeacherNamesSaveStatus::NoTeachers);
    EXPECT_EQ(dialogs->prompts.back().text, QStringLiteral("没有输入姓名，不能保存！新建排课文件作废！"));
}

TEST_F(TeacherNamesFileTest, NewFileGetsADatedCopyAndTheMarkerComesBack)
{
    gTeacherCount = gTeacherArrayBound = 1;
    gTeacherNames.redim({ { 0, 3 }, { 0, 1 } });
    gTeacherNames(0, 1) = QStringLiteral("甲　乙");
    // This mode marks a school that has just been created, and it is what brings the dated copy.
    // Saves in the tests above leave the mode alone and get none.
    gOperationMode = QStringLiteral("常规新建");
    ASSERT_TRUE(SaveTeacherNamesFile().ok());
    ASSERT_EQ(backups().size(), 1);
    EXPECT_TRUE(backups()[0].startsWith(QStringLiteral("校_Rm_")));
    EXPECT_TRUE(backups()[0].endsWith(QStringLiteral("新建排课文件时备份.txt")));
    EXPECT_EQ(readGbkFile(QStringLiteral("校.dat")), QStringLiteral("自动产生的说明文件\r\n"));

    // The marker is removed to show that an ordinary save, in another mode, writes it again and
    // not only the first save of a new school.
    QFile::remove(gMarkerFilePath);
    gOperationMode = QStringLiteral("姓名");
    ASSERT_TRUE(SaveTeacherNamesFile().ok());
    EXPECT_TRUE(QFile::exists(gMarkerFilePath));
}

TEST_F(TeacherNamesFileTest, NewFileWhoseDatedCopyFailsIsSavedAndSaysSo)
{
    gTeacherCount = gTeacherArrayBound = 1;
    gTeacherNames.redim({ { 0, 3 }, { 0, 1 } });
    gTeacherNames(0, 1) = QStringLiteral("甲　乙");
    gOperationMode = QStringLiteral("常规新建");
    // A file where today's backup folder belongs: the copy cannot be made.
    QFile blocker(BackupFolderForToday());
    // Creating the file is a precondition: without it the backup folder could be made and the copy
    // would succeed.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The save counts as successful without its copy. The names are on disk, and the user learns
    // of the missing backup only through the warning.
    ASSERT_TRUE(SaveTeacherNamesFile().ok());
    EXPECT_TRUE(QFile::exists(gTeacherNamesPath));
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].kind, testkit::Prompt::Warning);
    EXPECT_TRUE(dialogs->prompts[0].text.endsWith(QStringLiteral("教师姓名文件已经保存，但是没有做备份。")))
        << dialogs->prompts[0].text.toStdString();
}

TEST_F(TeacherNamesFileTest, FailedSaveKeepsTheOldFileAndSaysSo)
{
    ASSERT_EQ(
        load({ QStringLiteral("甲乙,乙,甲乙"), QStringLiteral("#") }).status, TeacherNamesLoadStatus::Loaded);
    const QByteArray before = bytes(QStringLiteral("校_Rm.txt"));
    gTeacherNames(0, 1) = QStringLiteral("丙　丁");
    int call = 0;
    // The hook is asked at each write and fails the one for which it returns true. Saving writes
    // the marker first and the list second, so the count must reach 2; a new write before the list
    // would shift it.
    platform::setWriteFaultForTests([&] { return ++call == 2; }); // the marker goes through, the list fails
    const TeacherNamesSaveResult r = SaveTeacherNamesFile();
    // The hook refers to the local counter, so it must be taken out before the test ends. Left in
    // place, it would also act on later writes.
    platform::setWriteFaultForTests({});
    EXPECT_EQ(r.status, TeacherNamesSaveStatus::Failed);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("教师姓名文件没有保存！")));
    // The failed write must not have emptied or shortened the file that was there, although the
    // name in memory has changed.
    EXPECT_EQ(bytes(QStringLiteral("校_Rm.txt")), before);
}

TEST_F(TeacherNamesFileTest, PlainListKeepsTheGridOrderAfterAskingFirst)
{
    // The header of the plain list states the number of teachers, so the count is set to match the
    // three names passed in.
    gTeacherCount = 3;
    dialogs->answerNo();
    // The names come from the argument and not from gTeacherNames, which this test never fills.
    // Refusing returns false and leaves no file.
    EXPECT_FALSE(SavePlainTeacherList(
        { QStringLiteral("丙　丁"), QStringLiteral("甲　乙"), QStringLiteral("王小明") }));
    const QString file = QStringLiteral("校_教师姓名清单（不用于排课）.txt");
    EXPECT_FALSE(QFile::exists(path(file)));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("　　将保存文件“") + gFileBasePath
        + QStringLiteral("_教师姓名清单（不用于排课）.txt”")));

    dialogs->answerYes();
    // The order differs from the first call and must come back exactly so, unsorted.
    EXPECT_TRUE(SavePlainTeacherList(
        { QStringLiteral("王小明"), QStringLiteral("丙　丁"), QStringLiteral("甲　乙") }));
    // This list has no closing "#" and no abbreviations, and its header says that it is not for
    // scheduling.
    EXPECT_EQ(readGbkFile(file),
        QStringLiteral(
            "'Kelvora29."
            "95版教师姓名清单（共3人，没有简称，不能用于本软件的排课！）\r\n王小明\r\n丙　丁\r\n甲　乙\r\n"));
}
