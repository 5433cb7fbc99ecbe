// Every repair a reader makes to what it loads (a lesson deleted, a code set to none, a name cut or
// lengthened, a record dropped) leaves memory holding what the file does not: the read counts as one in
// part, named with what was repaired, so that nothing is written over the file unasked and the user's own
// save asks first and backs the file up.
#include "support/TestEnv.h"

#include "ConditionsTestSupport.h"
#include "SchoolFiles.h"
#include "core/Backups.h"
#include "core/ClassDataReader.h"
#include "core/ConditionsReader.h"
#include "core/Model.h"
#include "core/PartialReads.h"
#include "core/TeacherNamesFile.h"
#include "core/TimetableFile.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <functional>

using namespace Module1;

namespace {

class ReaderRepairsTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        gUsagePasswordState = 2;
        copyDemo();
    }
    void copyDemo()
    {
        const QString from = QStringLiteral(KELVORA_DEMO_DIR);
        QDir(path(QStringLiteral("demo"))).removeRecursively();
        QDir().mkpath(path(QStringLiteral("demo")));
        for (const QString& name : QDir(from).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(from + '/' + name, path(QStringLiteral("demo/")) + name));
        schoolgen::SetFilePaths(path(QStringLiteral("demo/demo")));
    }
    // Reads the school's files in their order; the hooks change the model between two reads as a school
    // changed since its files were written would have it.
    void readSchool(const std::function<void()>& afterConditions, const std::function<void()>& afterClassData)
    {
        LoadTeacherNames();
        LoadSchoolConditions();
        gConditionsLoaded = 1;
        if (afterConditions)
            afterConditions();
        LoadClassData();
        if (afterClassData)
            afterClassData();
        LoadTimetableFile(gTimetablePath);
    }
    static QString filePath(SchoolFile kind)
    {
        switch (kind) {
        case SchoolFile::TeacherNames:
            return gTeacherNamesPath;
        case SchoolFile::Conditions:
            return gConditionsPath;
        case SchoolFile::ClassData:
            return gClassDataPath;
        case SchoolFile::Timetable:
            return gTimetablePath;
        case SchoolFile::Derived:
            break;
        }
        return {};
    }
    static QByteArray bytes(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QStringList backups() { return QDir(BackupFolderForToday()).entryList(QDir::Files); }
};

// Lines of the demonstration school's files (0-based): 初一1班's first two cells of Monday in the
// timetable (course 3 with teacher 16, course 1 with teacher 1, no room), its first unified lesson (course
// 14, unified lesson 1), the first teacher's record, the course 语文.
constexpr int kFirstCell = 9, kSecondCell = 10, kUnifiedCell = 52, kFirstTeacher = 1;

void replaceLine(QStringList& lines, int at, const QString& expected, const QString& with)
{
    ASSERT_EQ(lines.value(at), expected);
    lines[at] = with;
}

TEST_F(ReaderRepairsTest, EveryRepairIsAReadInPartNamingIt)
{
    const struct {
        const char* what;
        const char* suffix; // the file the damage is written into
        std::function<void(QStringList&)> damage;
        std::function<void()> afterConditions, afterClassData;
        SchoolFile kind;
        const char16_t* loss;
    } cases[] = {
        { "a room code past the room count", "_Kb",
            [](QStringList& l) {
                replaceLine(l, kFirstCell, QStringLiteral("0030160000"), QStringLiteral("0030160090"));
            },
            {}, {}, SchoolFile::Timetable, u"有1节课的教室号大于全校教室数，已在内存中删除" },
        { "a teacher code past the teacher count", "_Kb",
            [](QStringList& l) {
                replaceLine(l, kFirstCell, QStringLiteral("0030160000"), QStringLiteral("0039990000"));
            },
            {}, {}, SchoolFile::Timetable, u"有1节课的教师号大于全校教师数，已在内存中删除" },
        { "a course code past the course count", "_Kb",
            [](QStringList& l) {
                replaceLine(l, kFirstCell, QStringLiteral("0030160000"), QStringLiteral("0990160000"));
            },
            {}, {}, SchoolFile::Timetable, u"有1节课的课程号大于全校课程数，已在内存中删除" },
        { "a unified-lesson number past the count", "_Kb",
            [](QStringList& l) {
                replaceLine(l, kUnifiedCell, QStringLiteral("0140010005"), QStringLiteral("0140020005"));
            },
            {}, {}, SchoolFile::Timetable, u"有1节统一课的统一课号大于全校统一课次数，已在内存中删除" },
        { "a unified lesson in a school without unified lessons", "_Kb", {}, {},
            [] { gUnifiedLessonCount = 0; }, SchoolFile::Timetable,
            u"节统一课在全校无统一课时已在内存中删除" },
        { "a room in a school without rooms", "_Kb",
            [](QStringList& l) {
                replaceLine(l, kFirstCell, QStringLiteral("0030160000"), QStringLiteral("0030160010"));
            },
            {}, [] { gRoomCount = 0; }, SchoolFile::Timetable,
            u"节课有教室但全校教室数为0，已在内存中改为无教室" },
        { "a teacher other than the class data's", "_Kb",
            [](QStringList& l) {
                replaceLine(l, kSecondCell, QStringLiteral("0010010000"), QStringLiteral("0010020000"));
            },
            {}, {}, SchoolFile::Timetable,
            u"有1节课的教师和班级数据中的不同，已在内存中改为班级数据中的教师" },
        { "a course row's room in a school without rooms", "_Bjsz", {}, [] { gRoomCount = 0; }, {},
            SchoolFile::ClassData, u"个课程行有教室但全校教室数为0，已在内存中改为无教室" },
        { "a joint-teaching record of a class that is not", "_Bjsz",
            [](QStringList& l) {
                const qsizetype at = l.indexOf(QStringLiteral("'合教数："));
                ASSERT_GT(at, 0);
                l[at + 1] = QStringLiteral(" 1 ");
                l.insert(at + 2, QStringLiteral("'合教序号，年级代码，班级代码，课程代码，合教教师代码："));
                l.insert(at + 3, QStringLiteral("(1), 7 , 91 ,001,002"));
            },
            {}, {}, SchoolFile::ClassData,
            u"有1个合教记录的年级、班级、课程或教师不存在，已在内存中自动删除" },
        { "a teacher's name of one character", "_Rm",
            [](QStringList& l) {
                replaceLine(l, kFirstTeacher, QStringLiteral("廖凯洁,廖,凯洁"), QStringLiteral("廖,廖,凯洁"));
            },
            {}, {}, SchoolFile::TeacherNames, u"有1个教师姓名不足2个字，已在内存中补上“Ｘ”" },
        { "a teacher's name of seven characters", "_Rm",
            [](QStringList& l) {
                replaceLine(l, kFirstTeacher, QStringLiteral("廖凯洁,廖,凯洁"),
                    QStringLiteral("廖凯洁廖凯洁廖,廖,凯洁"));
            },
            {}, {}, SchoolFile::TeacherNames, u"有1个教师姓名超过6个字，已在内存中截为前6字" },
        { "a nameless record at the start of the teacher list", "_Rm",
            [](QStringList& l) { l.insert(kFirstTeacher, QStringLiteral(",甲,甲乙")); }, {}, {},
            SchoolFile::TeacherNames, u"开头有1个没有姓名的记录，已在内存中删除" },
        { "a course name of ten characters", "_Qxsz",
            [](QStringList& l) {
                const qsizetype at = l.indexOf(QStringLiteral("语文,语,1,11111111000000000000,"));
                ASSERT_GT(at, 0);
                l[at] = QStringLiteral("语文语文语文语文语文,语,1,11111111000000000000,");
            },
            {}, {}, SchoolFile::Conditions, u"有1个课程名称超过9个字，已在内存中截为前9个字" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetModel();
        gUsagePasswordState = 2;
        copyDemo();
        QDir(BackupFolderForToday()).removeRecursively();
        const QString name = QStringLiteral("demo") + QString::fromUtf8(c.suffix) + QStringLiteral(".txt");
        if (c.damage) {
            QStringList lines;
            ASSERT_TRUE(platform::readGbkLines(path(QStringLiteral("demo/")) + name, lines));
            c.damage(lines);
            if (::testing::Test::HasFatalFailure())
                return;
            writeGbkFile(QStringLiteral("demo/") + name, lines);
        }
        readSchool(c.afterConditions, c.afterClassData);
        const QString loss = QString::fromUtf16(c.loss);
        ASSERT_TRUE(IsReadInPart(c.kind)) << dialogs->texts().join('\n').toStdString();
        EXPECT_TRUE(PartialReadText(c.kind).contains(loss)) << PartialReadText(c.kind).toStdString();
        // The files read before it were read whole.
        for (SchoolFile f : { SchoolFile::TeacherNames, SchoolFile::Conditions, SchoolFile::ClassData }) {
            if (f < c.kind) {
                EXPECT_FALSE(IsReadInPart(f)) << int(f) << " " << PartialReadText(f).toStdString();
            }
        }

        // Unasked, nothing is written; asked, the question names the repair and defaults to No.
        const QString target = filePath(c.kind);
        const QByteArray before = bytes(target);
        dialogs->prompts.clear();
        EXPECT_FALSE(MaySaveSchoolFile(c.kind, SaveRequest::Unasked));
        dialogs->answerNo();
        EXPECT_FALSE(MaySaveSchoolFile(c.kind, SaveRequest::Asked, { target }));
        ASSERT_EQ(dialogs->prompts.size(), 2u) << dialogs->texts().join('\n').toStdString();
        const testkit::Prompt& q = dialogs->prompts[1];
        EXPECT_EQ(q.kind, testkit::Prompt::Question);
        EXPECT_FALSE(q.defaultYes);
        EXPECT_TRUE(q.text.contains(loss)) << q.text.toStdString();
        EXPECT_TRUE(q.text.contains(QStringLiteral("仍要保存吗？"))) << q.text.toStdString();
        EXPECT_TRUE(backups().isEmpty());
        // Yes: a dated copy of the file as it is, before anything is written.
        dialogs->answerYes();
        EXPECT_TRUE(MaySaveSchoolFile(c.kind, SaveRequest::Asked, { target }));
        const QStringList copies = backups();
        ASSERT_EQ(copies.size(), 1) << copies.join(' ').toStdString();
        EXPECT_TRUE(bytes(BackupFolderForToday() + '/' + copies[0]) == before);
        EXPECT_TRUE(bytes(target) == before);
    }
}

// The demonstration school's files hold nothing to repair: every read is whole.
TEST_F(ReaderRepairsTest, AWholeSchoolIsReadWhole)
{
    readSchool({}, {});
    for (SchoolFile f :
        { SchoolFile::TeacherNames, SchoolFile::Conditions, SchoolFile::ClassData, SchoolFile::Timetable })
        EXPECT_FALSE(IsReadInPart(f)) << int(f) << " " << PartialReadText(f).toStdString();
}

// The kinds of repair of one timetable are named each with its number of lessons.
TEST_F(ReaderRepairsTest, ATimetableOfSeveralRepairsNamesEachKind)
{
    QStringList lines;
    ASSERT_TRUE(platform::readGbkLines(gTimetablePath, lines));
    replaceLine(lines, kFirstCell, QStringLiteral("0030160000"), QStringLiteral("0030160090"));
    replaceLine(lines, kSecondCell, QStringLiteral("0010010000"), QStringLiteral("0010010090"));
    replaceLine(lines, kUnifiedCell, QStringLiteral("0140010005"), QStringLiteral("0140020005"));
    writeGbkFile(QStringLiteral("demo/demo_Kb.txt"), lines);
    readSchool({}, {});
    EXPECT_TRUE(PartialReadText(SchoolFile::Timetable)
                    .contains(QStringLiteral("有1节统一课的统一课号大于全校统一课次数，已在内存中删除；"
                                             "有2节课的教室号大于全校教室数，已在内存中删除")))
        << PartialReadText(SchoolFile::Timetable).toStdString();
    // The hints of the read still say it lesson by lesson.
    EXPECT_TRUE(gLoadWarnings.contains(QStringLiteral("的教室号009大于全校教室数3，已把该节删除。")))
        << gLoadWarnings.toStdString();
}

// Without teachers a code of a do-not-schedule entry has no value to ask for: it is recorded as 0, and
// the read names it.
class VoidedConditionsValueTest : public conditionstest::ConditionsTest { };

TEST_F(VoidedConditionsValueTest, AValueWithNothingToAskForIsNamedAsARepair)
{
    setTeachers(0);
    gSchoolType = 4;
    gFirstWeekday = 1, gLastWeekday = 5, gPeriodsPerDay = 8;
    gCourseCount = 6;
    gCourseBlockPeriods.redim({ { 0, 2 }, { 1, 2 }, { 0, 6 } });
    gCourseBlockCount.redim({ { 0, 2 }, { 0, 6 } });
    ConditionsReader& r = reader({ QStringLiteral(" 1 "),
        QStringLiteral("'各次不排的星期节次集合，不排原因，教师是否是全体教师或全体班主任，除班主任外的"
                       "人号集合（或年级课程）："),
        QStringLiteral("0101,外出,非全体,001"), QStringLiteral("'统一课次数：") });
    EXPECT_TRUE(r.repairText().isEmpty());
    EXPECT_EQ(r.readTeacherBlocks(), ConditionsReader::Next::Continue);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("此项作废，记为0")));
    EXPECT_EQ(r.repairText(), QStringLiteral("有1个数值超出范围而没有可以输入的值，已在内存中记为0"));
}

} // namespace
