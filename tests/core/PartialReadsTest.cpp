// Files read only in part: what the readers note, and the one rule for writing a school file afterwards
// (refused when unasked, asked with the loss named and backed up first when the user asks).
#include "support/TestEnv.h"

#include "SchoolFiles.h"
#include "core/Backups.h"
#include "core/ClassDataReader.h"
#include "core/ClassDataWriter.h"
#include "core/ConditionsReader.h"
#include "core/ConditionsWriter.h"
#include "core/Model.h"
#include "core/PartialReads.h"
#include "core/TeacherNamesFile.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>

using namespace Module1;

namespace {

// What the conditions read that stops at grade 8 (C.3: more than 92 classes) leaves out.
const QString kConditionsLoss
    = QStringLiteral("其后的年级和班级、教师指定位置不排、统一课、教师特殊要求和作息时间表没有读入");

class PartialReadsTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        gUsagePasswordState = 2;
        const QString from = QStringLiteral(KELVORA_DEMO_DIR);
        QDir().mkpath(path(QStringLiteral("demo")));
        for (const QString& name : QDir(from).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(from + '/' + name, path(QStringLiteral("demo/")) + name));
        schoolgen::SetFilePaths(path(QStringLiteral("demo/demo")));
    }
    // The demonstration school's conditions with grade 8 claiming 93 classes: the read stops there.
    void damageConditions()
    {
        QStringList lines;
        ASSERT_TRUE(platform::readGbkLines(gConditionsPath, lines));
        const qsizetype at = lines.indexOf(QStringLiteral("'08年级的班级数"));
        ASSERT_GT(at, 0);
        lines[at + 1] = QStringLiteral(" 93 ");
        writeGbkFile(QStringLiteral("demo/demo_Qxsz.txt"), lines);
    }
    void readNamesAndConditions()
    {
        LoadTeacherNames();
        try {
            LoadSchoolConditions();
        } catch (...) {
            ADD_FAILURE() << dialogs->texts().join('\n').toStdString();
            throw;
        }
    }
    QByteArray bytes(const QString& p) const
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList backups() const { return QDir(BackupFolderForToday()).entryList(QDir::Files); }
};

TEST_F(PartialReadsTest, ConditionsThatStopEarlyAreNotedWithWhatTheyLack)
{
    damageConditions();
    readNamesAndConditions();
    ASSERT_TRUE(dialogs->saw(QStringLiteral("请减少8年级的班级数")));
    EXPECT_EQ(gConditionsFullyRead, 0);
    ASSERT_TRUE(IsReadInPart(SchoolFile::Conditions));
    EXPECT_TRUE(PartialReadText(SchoolFile::Conditions).contains(kConditionsLoss))
        << PartialReadText(SchoolFile::Conditions).toStdString();
    EXPECT_FALSE(IsReadInPart(SchoolFile::TeacherNames));
    // The files made from the conditions carry the partial read; the teacher names do not.
    EXPECT_FALSE(HasPartialReadBehind(SchoolFile::TeacherNames));
    for (SchoolFile f :
        { SchoolFile::Conditions, SchoolFile::ClassData, SchoolFile::Timetable, SchoolFile::Derived })
        EXPECT_TRUE(HasPartialReadBehind(f)) << int(f);

    // The file read again to its end: nothing is lacking any more.
    const QString from = QStringLiteral(KELVORA_DEMO_DIR "/demo_Qxsz.txt");
    QFile::remove(gConditionsPath);
    ASSERT_TRUE(QFile::copy(from, gConditionsPath));
    ResetModel();
    schoolgen::SetFilePaths(path(QStringLiteral("demo/demo")));
    damageConditions();
    readNamesAndConditions();
    QFile::remove(gConditionsPath);
    ASSERT_TRUE(QFile::copy(from, gConditionsPath));
    LoadSchoolConditions();
    EXPECT_EQ(gConditionsFullyRead, 1);
    EXPECT_FALSE(HasPartialReadBehind(SchoolFile::Derived));
}

TEST_F(PartialReadsTest, UnaskedSavesWriteNothingAndSayWhyOnce)
{
    damageConditions();
    readNamesAndConditions();
    LoadClassData();
    dialogs->prompts.clear();
    const QByteArray conditions = bytes(gConditionsPath);
    const QByteArray classData = bytes(gClassDataPath);

    EXPECT_FALSE(MaySaveSchoolFile(SchoolFile::Conditions, SaveRequest::Unasked));
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->prompts[0].text.contains(kConditionsLoss)) << dialogs->prompts[0].text.toStdString();
    EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("请按“保存”按钮")));
    // Told once for the same partial read, whichever file was to be written.
    EXPECT_FALSE(MaySaveSchoolFile(SchoolFile::ClassData, SaveRequest::Unasked));
    EXPECT_FALSE(MaySaveSchoolFile(SchoolFile::Timetable, SaveRequest::Unasked));
    EXPECT_EQ(dialogs->prompts.size(), 1u);
    // The teacher names lack nothing: they are saved as always.
    EXPECT_TRUE(MaySaveSchoolFile(SchoolFile::TeacherNames, SaveRequest::Unasked));
    EXPECT_EQ(bytes(gConditionsPath), conditions);
    EXPECT_EQ(bytes(gClassDataPath), classData);
    EXPECT_TRUE(backups().isEmpty());
}

TEST_F(PartialReadsTest, AskedSaveNamesTheLossDefaultsToNoAndBacksUpFirst)
{
    damageConditions();
    readNamesAndConditions();
    LoadClassData();
    dialogs->prompts.clear();
    const QByteArray conditions = bytes(gConditionsPath);

    // No (the default): nothing written, nothing copied.
    dialogs->answerDefault();
    EXPECT_FALSE(SaveConditionsFile());
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    const testkit::Prompt& q = dialogs->prompts[0];
    EXPECT_EQ(q.kind, testkit::Prompt::Question);
    EXPECT_FALSE(q.defaultYes);
    EXPECT_TRUE(q.text.contains(kConditionsLoss)) << q.text.toStdString();
    EXPECT_TRUE(q.text.contains(gConditionsPath));
    EXPECT_EQ(bytes(gConditionsPath), conditions);
    EXPECT_TRUE(backups().isEmpty());

    // Yes: the file is copied to today's backups before it is replaced.
    dialogs->answerYes();
    ASSERT_TRUE(SaveConditionsFile());
    const QStringList copies = backups();
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(copies[0].startsWith(QStringLiteral("demo_Qxsz_"))) << copies[0].toStdString();
    EXPECT_TRUE(copies[0].endsWith(QStringLiteral("读入不完整后保存前自动备份.txt")));
    EXPECT_EQ(bytes(BackupFolderForToday() + '/' + copies[0]), conditions);
    EXPECT_NE(bytes(gConditionsPath), conditions);

    // The conditions file now holds what memory holds: it is saved quietly; the class data made from the
    // partial read still ask, naming the conditions file's loss.
    dialogs->prompts.clear();
    EXPECT_TRUE(MaySaveSchoolFile(SchoolFile::Conditions, SaveRequest::Unasked));
    dialogs->answerNo();
    EXPECT_FALSE(SaveClassDataFile());
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("班级数据文件中的数据是按它读入的")));
    EXPECT_TRUE(dialogs->prompts[0].text.contains(gClassDataPath));
}

TEST_F(PartialReadsTest, DamagedClassDataAndTeacherNamesAreNoted)
{
    LoadTeacherNames();
    LoadSchoolConditions();
    ASSERT_EQ(gConditionsFullyRead, 1);
    QStringList lines;
    ASSERT_TRUE(platform::readGbkLines(gClassDataPath, lines));
    // A class block's course row broken in the middle of the file.
    const qsizetype at = lines.indexOf(QStringLiteral(" 8 , 1 ,初二１班"));
    ASSERT_GT(at, 0) << lines.mid(0, 12).join('\n').toStdString();
    lines[at + 1] = QStringLiteral("x, 1 , 5 , 0 , 0 ");
    writeGbkFile(QStringLiteral("demo/demo_Bjsz.txt"), lines);
    LoadClassData();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("班级数据文件没有内容或内容有错")));
    ASSERT_TRUE(IsReadInPart(SchoolFile::ClassData));
    EXPECT_TRUE(PartialReadText(SchoolFile::ClassData)
                    .contains(QStringLiteral("其后的合教记录和各班排课数据没有读入")));
    EXPECT_FALSE(HasPartialReadBehind(SchoolFile::Conditions));
    EXPECT_TRUE(HasPartialReadBehind(SchoolFile::Timetable));

    // A teacher-name file with a damaged record keeps the teachers before it.
    ASSERT_TRUE(platform::readGbkLines(gTeacherNamesPath, lines));
    lines.removeLast(); // no closing "#"
    lines.removeLast();
    writeGbkFile(QStringLiteral("demo/demo_Rm.txt"), lines);
    LoadTeacherNames();
    ASSERT_TRUE(IsReadInPart(SchoolFile::TeacherNames));
    EXPECT_TRUE(PartialReadText(SchoolFile::TeacherNames).contains(QStringLiteral("其后的记录没有读入")));
    EXPECT_TRUE(HasPartialReadBehind(SchoolFile::Conditions));
}

// The closing mark of a class block is its scheduling order negated, and the legend in the file says so
// as the class-data window and the scheduler read it: 1 by difficulty, 2 in the listed order.
TEST_F(PartialReadsTest, ClassOrderMarkAndItsLegendAgree)
{
    LoadTeacherNames();
    LoadSchoolConditions();
    LoadClassData();
    gClassScheduleOrder(7, 1) = 1;
    gClassScheduleOrder(7, 2) = 2;
    gClassScheduleOrder(7, 3) = 0; // never chosen: shown and scheduled in the listed order
    platform::GbkTextWriter out;
    ASSERT_TRUE(WriteClassData(out));
    const QStringList lines = out.text().split(QStringLiteral("\r\n"));
    QString legend;
    for (const QString& line : lines)
        if (line.startsWith(QStringLiteral("'各班排课数据")))
            legend = line;
    EXPECT_TRUE(legend.contains(
        QStringLiteral("末行为－1（根据各课程排课难易自动确定排课顺序）或－2（按所列各课程先后顺序排课）")))
        << legend.toStdString();
    const auto markOf = [&](const QString& head) {
        qsizetype i = lines.indexOf(head);
        while (i >= 0 && i + 1 < lines.size() && !lines[i].startsWith(QLatin1Char('-')))
            ++i;
        return i >= 0 ? lines[i] : QString();
    };
    EXPECT_EQ(markOf(QStringLiteral(" 7 , 1 ,初一１班")), QStringLiteral("-1 "));
    EXPECT_EQ(markOf(QStringLiteral(" 7 , 2 ,初一２班")), QStringLiteral("-2 "));
    EXPECT_EQ(markOf(QStringLiteral(" 7 , 3 ,初一３班")), QStringLiteral("-2 "));
}

} // namespace
