/*
 * Writes the timetable to a GBK text file, reads it back, and checks the bytes, the cells, the
 * flags, the hints and the dialogs that result. The tests share global model state, which the
 * fixture sets to one small school before each test. A typical test fills the week, plants special
 * cells, saves and empties memory, then changes the conditions or the file on disk and loads. The
 * order matters: what is changed before the save goes into the file, what is changed after it is
 * seen only by the load. Further tests cover damaged files, refused saves, backups and the modes
 * that treat a differing file in their own way.
 */
#include "core/TimetableFile.h"
#include "core/Backups.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "core/PartialReads.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace Module1;

namespace {

// A cell is ten digits: three for the course, three for the teacher, three for the room and one
// for the kind of lesson, so 001 001 000 0 here. With kind 6 the middle three digits are a unified
// lesson number instead of a teacher. Stars may follow the digits.
const QString kLesson = QStringLiteral("0010010000"); // 语文, teacher 1, no room: matches the class data

} // namespace

// A school of grade 7 (初一, two classes) and grade 8 (初二, one class), 5 days of 8 periods, courses
// 空课 and four more, six teachers, one room and one unified lesson. Class 初一1班 takes 语文 from
// teachers 1 and 3 (two rows) and 数学 from teacher 2.
class TimetableFileTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        // The base class sets up first, because the lines below use its temporary folder and
        // overwrite some of the globals.
        ModelTest::SetUp();
        // State 2 lets saves go through; with state 1 SaveTimetableFile answers NoPermission.
        gUsagePasswordState = 2;
        gFileFolder = tempDir.path() + QLatin1Char('/');
        gFileBasePath = path(QStringLiteral("校"));
        gTimetablePath = path(QStringLiteral("校_Kb.txt"));
        // Saving and loading use separate path variables. Both point to the same file here, so
        // that load() reads what save() wrote.
        gTimetableWritePath = gTimetablePath;
        gOperationMode = QStringLiteral("打开");
        BuildWeekdayNames();

        // The count includes 空课 at index 0, so the highest valid course code is 4. That is why a
        // cell with course 005 is reported as above 4.
        gCourseCount = 5;
        gCourseNames.redim({ { 0, 5 } });
        // Each name gets a trailing full-width space below, yet the hints expected from a load
        // show 语文 without it.
        const char16_t* courses[] = { u"空课", u"语文", u"数学", u"英语", u"体育" };
        for (int k = 0; k < 5; ++k)
            gCourseNames[k] = QString::fromUtf16(courses[k]) + QStringLiteral("　");
        // Teacher codes run from 1 to 6; 007 is the first one that a load rejects.
        gTeacherCount = gTeacherArrayBound = 6;
        gTeacherNames.redim({ { 0, 3 }, { 0, 6 } });
        for (int t = 1; t <= 6; ++t)
            gTeacherNames(0, t) = QStringLiteral("教师") + QString::number(t);
        gRoomCount = 1;
        gUnifiedLessonCount = 1;
        school(2, 1);
    }

    // Sets the number of classes of both grades and sizes the tables to match. Tests call it again
    // between save and load to make the file and the conditions disagree. It also resets the class
    // names to their defaults, so a renamed class has to be renamed again afterwards.
    void school(int classes7, int classes8)
    {
        gFirstGrade = 7;
        gLastGrade = 8;
        gClassesPerGrade[7] = classes7;
        gClassesPerGrade[8] = classes8;
        // The tables are rectangular, so the larger grade sets their width. With 2 and 1 classes
        // there is a slot for a second class in grade 8 that does not exist; loops over real
        // classes must stop at gClassesPerGrade.
        gMaxClassesPerGrade = std::max(classes7, classes8);
        gTotalClassCount = classes7 + classes8;
        gGradeNames[7] = QStringLiteral("初一");
        gGradeNames[8] = QStringLiteral("初二");
        const int m = gMaxClassesPerGrade;
        gClassNames.redim({ { 7, 8 }, { 1, m } });
        for (int g = 7; g <= 8; ++g)
            for (int c = 1; c <= m; ++c)
                gClassNames(g, c) = gGradeNames[g] + QString::number(c) + QStringLiteral("班");
        gClassDataFinished.redim({ { 7, 8 }, { 1, m } });
        // Every class counts as having complete class data. A class without it is not read from
        // the file in the normal mode.
        gClassDataFinished.fill(1);
        // Two layers, days up to 15 and periods up to 20. The space beyond the 5 by 8 week lets
        // tests use a sixth day or a ninth period, and a file that asks for day 16 or period 21 is
        // damaged.
        gClassTimetable.redim({ { 1, 2 }, { 0, 15 }, { 0, 20 }, { 7, 8 }, { 0, m } });
        gClassScheduled.redim({ { 7, 8 }, { 1, m } });
        gClassCourseCount.redim({ { 7, 8 }, { 1, m } });
        gClassCourseData.redim({ { 1, 40 }, { 1, 5 }, { 7, 8 }, { 1, m } });
        // Course and teacher of each row. 语文 stands in rows 1 and 3, so teachers 1 and 3 are both
        // right for it; a cell with teacher 4 is set back to teacher 1, the first match.
        const int rows[][2] = { { 1, 1 }, { 2, 2 }, { 1, 3 } };
        for (int r = 1; r <= 3; ++r) {
            gClassCourseData(r, 1, 7, 1) = rows[r - 1][0];
            gClassCourseData(r, 2, 7, 1) = rows[r - 1][1];
        }
        // Only 初一1班 is given rows here. Tests that need a teacher left as planted or renumbered
        // use another class, where there is nothing to compare with.
        gClassCourseCount(7, 1) = 3;
    }

    // Every cell of the class's week holds the lesson; the class is marked finished.
    void fillClass(int g, int c, const QString& lesson = kLesson)
    {
        // The loops follow the current week, so a test that wants a file with more or fewer days
        // or periods must change those globals before it fills the school.
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p)
                gClassTimetable(1, d, p, g, c) = lesson;
        gClassScheduled(g, c) = 1;
    }
    void fillSchool()
    {
        for (int g = 7; g <= 8; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                fillClass(g, c);
    }
    // Returns a reference, so that tests can assign to a cell or edit it in place. The arguments
    // go class first, then day and period, unlike the order of the array's own indexes.
    QString& cell(int g, int c, int d, int p, int layer = 1) { return gClassTimetable(layer, d, p, g, c); }

    QByteArray fileBytes(const QString& file = QStringLiteral("校_Kb.txt")) const
    {
        QFile f(path(file));
        // A file that cannot be opened gives an empty array, the same as an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList fileLines() const
    {
        QStringList lines;
        platform::readGbkLines(gTimetablePath, lines);
        return lines;
    }
    // A fatal assertion returns only from the function it stands in, so a failed save marks the
    // test as failed but the caller still runs on.
    void save() { ASSERT_EQ(SaveTimetableFile().status, TimetableSaveStatus::Saved); }
    // Saves the timetable in memory, then empties it, so that a load starts from nothing.
    void saveAndForget()
    {
        save();
        // Empties both layers. Without this a load that read nothing would still seem to succeed,
        // as the old cells would be there.
        gClassTimetable.fill(QString());
        gClassScheduled.fill(0);
    }
    TimetableLoadResult load() { return LoadTimetableFile(gTimetablePath); }
    // Line number (1-based) of the cell of class block `block` (0-based in file order) at day d, period p.
    static int cellLine(int block, int d, int p) { return 6 + block * 47 + 3 + (d - 1) * 9 + p; }
};

TEST_F(TimetableFileTest, WriteReadWriteGivesIdenticalBytes)
{
    fillSchool();
    // The planted cells cover the forms a file can hold: trailing stars, kind digits 0, 1 and 6, a
    // room and an empty cell.
    cell(7, 1, 1, 1) = QStringLiteral("0020020000**");
    cell(7, 1, 1, 2) = QStringLiteral("0020020001*");
    cell(7, 1, 3, 4) = QStringLiteral("0010010006"); // unified lesson 1
    cell(7, 2, 5, 8).clear();
    // Flag 0 goes with the emptied cell, since a class with a free period is not finished. It also
    // puts both flag values in the file.
    gClassScheduled(7, 2) = 0;
    cell(8, 1, 2, 2) = QStringLiteral("0030040010");
    // Copies the 120 cells of the three classes before memory is emptied. The comparison after the
    // load walks grades, classes, days and periods in the same order, so a plain running index is
    // enough to pair them.
    const auto layer1 = [&] {
        QStringList all;
        for (int g = 7; g <= 8; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                for (int d = 1; d <= 5; ++d)
                    for (int p = 1; p <= 8; ++p)
                        all << cell(g, c, d, p);
        return all;
    }();
    saveAndForget();
    const QByteArray first = fileBytes();

    const QStringList lines = fileLines();
    // Stops here if the file is short, because the lines below index into the list directly.
    ASSERT_EQ(lines.size(), 6 + 3 * 47);
    EXPECT_EQ(lines[0],
        QStringLiteral("'Kelvora29.95版课表文件（用户不能修改、删除、隐藏、改名！否则可能运行出错！）"));
    EXPECT_EQ(lines.mid(1, 4),
        QStringList({ QStringLiteral("'每周天数："), QStringLiteral(" 5 "), QStringLiteral("'每天节数："),
            QStringLiteral(" 8 ") }));
    EXPECT_EQ(lines[5], QStringLiteral("'各年级名称下面的 1 表示该班级课表已排， 0 表示该班级课表未排。"));
    EXPECT_EQ(lines[6], QStringLiteral("07年级01班,初一1班"));
    EXPECT_EQ(lines[7], QStringLiteral(" 1 "));
    EXPECT_EQ(lines[8], QStringLiteral("星期 1 "));
    EXPECT_EQ(lines[6 + 47], QStringLiteral("07年级02班,初一2班"));
    EXPECT_EQ(lines[6 + 47 + 1], QStringLiteral(" 0 "));
    EXPECT_TRUE(first.contains("\r\n\r\n")) << "a free cell is an empty line";

    const TimetableLoadResult r = load();
    ASSERT_TRUE(r.ok()) << r.problem.toStdString();
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_EQ(gLoadWarnings, QString());
    // The 29.95 in the first line comes back as the whole number 2995.
    EXPECT_EQ(gFileVersion, 2995);
    EXPECT_EQ(gTimetableFileDays, 5);
    EXPECT_EQ(gTimetableFilePeriods, 8);
    // Counts the classes with flag 1: 初一1班 and 初二1班.
    EXPECT_EQ(gScheduledClassCount, 2);
    EXPECT_EQ(gClassScheduled(7, 1), 1);
    EXPECT_EQ(gClassScheduled(7, 2), 0);
    EXPECT_EQ(gClassScheduled(8, 1), 1);
    int k = 0;
    for (int g = 7; g <= 8; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            for (int d = 1; d <= 5; ++d)
                for (int p = 1; p <= 8; ++p, ++k) {
                    EXPECT_EQ(cell(g, c, d, p), layer1[k]) << g << "/" << c << " " << d << "-" << p;
                    // The load fills layer 2 with the same lessons as layer 1.
                    EXPECT_EQ(cell(g, c, d, p, 2), layer1[k]);
                }
    // Saving what was just loaded must give the same bytes, so neither direction loses or rewrites
    // anything.
    save();
    EXPECT_EQ(fileBytes(), first);
}

// Saves one after the other, each after another kind of change: every save holds the timetable as the model
// has it then, the classes that did not change as much as those that did.
TEST_F(TimetableFileTest, EachSaveHoldsEveryChangeSinceTheLastSave)
{
    fillSchool(); // every cell shares one text
    // Compares each block with the model as it is at the time of the call. Blocks are counted over
    // both grades, so 初二1班 is block 2 while 初一 has two classes and block 3 once it has three.
    const auto expectFileHoldsModel = [&](const std::string& step) {
        const QStringList lines = fileLines();
        int block = 0;
        for (int g = 7; g <= 8; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c, ++block) {
                const int name = cellLine(block, 1, 1) - 4; // the block's first line, 0-based
                ASSERT_GE(lines.size(), cellLine(block, 5, 8)) << step;
                EXPECT_EQ(lines[name],
                    QStringLiteral("%1年级%2班,")
                            .arg(g, 2, 10, QLatin1Char('0'))
                            .arg(c, 2, 10, QLatin1Char('0'))
                        + gClassNames(g, c))
                    << step;
                EXPECT_EQ(lines[name + 1].trimmed().toInt(), gClassScheduled(g, c)) << step;
                for (int d = 1; d <= 5; ++d)
                    for (int p = 1; p <= 8; ++p)
                        EXPECT_EQ(lines[cellLine(block, d, p) - 1], cell(g, c, d, p))
                            << step << " " << g << "/" << c << " " << d << "-" << p;
            }
    };
    save();
    expectFileHoldsModel("first save");
    // The changes build on each other; none is undone unless a step does so itself. Each works on
    // the model only, and the loop below saves and compares after every one.
    const std::vector<std::pair<std::string, std::function<void()>>> steps {
        { "a cell changed in place", [&] { cell(7, 1, 2, 3).replace(0, 3, QStringLiteral("003")); } },
        { "a kind digit changed in place", [&] { cell(8, 1, 5, 8)[9] = u'1'; } },
        { "equal text assigned anew", [&] { cell(7, 2, 1, 1) = QString(kLesson); } },
        { "another text assigned", [&] { cell(7, 2, 4, 4) = QStringLiteral("0040050000*"); } },
        { "a cell emptied", [&] { cell(8, 1, 1, 1).clear(); } },
        { "a cell that GBK writes with two bytes a character",
            [&] { cell(7, 1, 3, 3) = QStringLiteral("语文"); } },
        { "a class renamed", [&] { gClassNames(7, 2) = QStringLiteral("实验班"); } },
        { "a class marked unscheduled", [&] { gClassScheduled(8, 1) = 0; } },
        { "nothing changed", [] {} },
        { "two classes changed, one of them back",
            [&] {
                // Puts back the text that the first step changed to 0030010000, while a cell of
                // another class changes in the same save.
                cell(7, 1, 2, 3) = kLesson;
                cell(8, 1, 4, 2) = QStringLiteral("0020020000");
            } },
        { "the school reshaped",
            [&] {
                // Resizing also drops the new name and the flag left by earlier steps, so the
                // school is filled again before the save.
                school(3, 1);
                fillSchool();
                cell(7, 3, 5, 8) = QStringLiteral("0030040000");
            } },
    };
    for (const auto& [step, change] : steps) {
        change();
        save();
        expectFileHoldsModel(step);
    }
}

TEST_F(TimetableFileTest, SavingNeedsTheRightToSave)
{
    // Overrides the state 2 that SetUp gave. The file must not even be created.
    gUsagePasswordState = 1;
    EXPECT_EQ(SaveTimetableFile().status, TimetableSaveStatus::NoPermission);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("没有保存文件的权限，不能保存课表文件！")));
    EXPECT_FALSE(QFile::exists(gTimetablePath));
}

TEST_F(TimetableFileTest, FailedWriteKeepsTheOldFileAndSaysSo)
{
    fillSchool();
    save();
    const QByteArray before = fileBytes();
    // Memory now differs from the file, so equal bytes at the end show that the old file survived;
    // without this change a successful write would look the same.
    cell(7, 1, 1, 1).clear();
    platform::setWriteFaultForTests([] { return true; });
    const TimetableSaveResult r = SaveTimetableFile();
    // The fault is removed before anything is checked, so that it cannot reach a later save.
    platform::setWriteFaultForTests({});
    EXPECT_EQ(r.status, TimetableSaveStatus::Failed);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("课表文件没有保存！")));
    EXPECT_EQ(fileBytes(), before);
}

// Each planted cell of class 初一1班 at 星期一第1节, read back: the cell as stored, the hint and whether the
// otherwise full class stays finished.
struct CellCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    // The text is written to the file as it stands; only the load judges it.
    const char16_t* planted;
    int rooms;
    int unifiedLessons;
    const char16_t* stored;
    const char16_t* hint; // "" none
    // An emptied cell does not always end the finished state: bad unified lessons are emptied and
    // the class keeps its flag, while a bad course, teacher or room number clears it.
    bool stillFinished;
};

class TimetableCellRepairTest : public TimetableFileTest, public ::testing::WithParamInterface<CellCase> { };

TEST_P(TimetableCellRepairTest, CellIsRepairedOrEmptiedWithItsHint)
{
    const CellCase& k = GetParam();
    fillSchool();
    cell(7, 1, 1, 1) = QString::fromUtf16(k.planted);
    saveAndForget();
    // The counts change after the save, so one and the same kind of file is read under different
    // conditions.
    gRoomCount = k.rooms;
    gUnifiedLessonCount = k.unifiedLessons;

    ASSERT_TRUE(load().ok());
    EXPECT_EQ(cell(7, 1, 1, 1), QString::fromUtf16(k.stored));
    EXPECT_EQ(cell(7, 1, 1, 1, 2), QString::fromUtf16(k.stored));
    // Repairs are reported through this text and not through a dialog, which is why the prompts
    // must stay empty below.
    EXPECT_EQ(gLoadWarnings, QString::fromUtf16(k.hint));
    EXPECT_EQ(gClassScheduled(7, 1), k.stillFinished ? 1 : 0);
    EXPECT_EQ(gClassScheduled(7, 2), 1) << "other classes are not touched";
    EXPECT_TRUE(dialogs->prompts.empty());
}

// Some cases turn on a single digit. 0010020006 is a unified lesson with number 2 while the school
// has 1, so the cell is emptied. 0010040001 is an ordinary lesson of teacher 4, so only the
// teacher becomes 001 and the final 1 stays.
INSTANTIATE_TEST_SUITE_P(Cells, TimetableCellRepairTest,
    ::testing::Values(
        CellCase { "SevenCharactersWidenedWithoutRooms", u"0010010", 0, 1, u"0010010000", u"", true },
        CellCase { "SevenCharactersKeptWithRooms", u"0010010", 1, 1, u"0010010", u"", true },
        CellCase { "FirstCharacterNotADigitIsFree", u"x010010000", 1, 1, u"", u"", false },
        CellCase { "UnifiedWithoutUnifiedLessons", u"0010010006", 1, 0, u"",
            u"初一1班星期一第1节语文是统一课但全校无统一课，已自动改正。\r\n", true },
        CellCase { "UnifiedNumberAboveTheCount", u"0010020006", 1, 1, u"",
            u"　　初一1班星期一第1节语文是统一课但该节的统一课号大于全校统一课次数，已自动改正。\r\n", true },
        CellCase { "UnifiedCourseAboveTheCount", u"0090010006", 1, 1, u"",
            u"　　初一1班星期一第1节的课程号009大于全校课程数4，已自动改正。\r\n", true },
        CellCase { "CourseAboveTheCount", u"0050010000", 1, 1, u"",
            u"　　初一1班星期一第1节的课程号005大于全校课程数4，已把该节删除。\r\n", false },
        CellCase { "TeacherAboveTheBound", u"0010070000", 1, 1, u"",
            u"　　初一1班星期一第1节语文的教师号007大于全校教师数6！已把该节删除。\r\n", false },
        CellCase { "RoomAboveTheCount", u"0010010020", 1, 1, u"",
            u"　　初一1班星期一第1节的教室号002大于全校教室数1，已把该节删除。\r\n", false },
        CellCase { "RoomWithoutRoomsIsCleared", u"0010010010**", 0, 1, u"0010010000**",
            u"　　初一1班星期一第1节语文有教室001但全校教室数为0，已改为该节无教室。\r\n", true },
        CellCase { "TeacherDifferentFromTheClassData", u"0010040001", 1, 1, u"0010010001",
            u"初一1班星期一第1节语文的教师004教师4和班级数据中的教师不同，已自动改正为班级数据中的教师。\r\n",
            true },
        CellCase { "SecondRowOfTheCourseKeepsItsTeacher", u"0010030000", 1, 1, u"0010030000", u"", true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimetableFileTest, HintsAreGroupedByCategoryInReadingOrder)
{
    fillSchool();
    cell(8, 1, 1, 1) = QStringLiteral("0010010006"); // category 0, read last
    cell(7, 1, 2, 1) = QStringLiteral("0050010000"); // category 3
    cell(7, 2, 1, 1) = QStringLiteral("0050010000"); // category 3, after the first
    saveAndForget();
    // With no unified lessons left, the cell of 初二1班 falls into category 0. Its hint comes first
    // although its block is the last in the file; the two hints of category 3 keep their file
    // order.
    gUnifiedLessonCount = 0;
    ASSERT_TRUE(load().ok());
    const QStringList hints = gLoadWarnings.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(hints.size(), 3);
    EXPECT_TRUE(hints[0].startsWith(QStringLiteral("初二1班星期一第1节")));
    EXPECT_TRUE(hints[1].startsWith(QStringLiteral("　　初一1班星期二第1节")));
    EXPECT_TRUE(hints[2].startsWith(QStringLiteral("　　初一2班星期一第1节")));
}

TEST_F(TimetableFileTest, ReplacementListIsAppliedOnceAndNotToUnifiedLessons)
{
    fillSchool();
    cell(7, 2, 1, 1) = QStringLiteral("0040010000"); // 体育 of teacher 1: no class-data row to compare with
    cell(7, 2, 1, 2) = QStringLiteral("0040010006"); // unified lesson 1
    cell(7, 2, 1, 3) = QStringLiteral("0040050000"); // teacher 5 is not replaced by 1 -> 5 again
    saveAndForget();
    // Pairs of three-digit codes, old then new: 001 becomes 005 and 005 becomes 006. Each cell is
    // changed once, so 0040010000 ends as 0040050000 and not as 0040060000.
    gTeacherReplacementList = QStringLiteral("001005005006");
    ASSERT_TRUE(load().ok());
    EXPECT_EQ(cell(7, 2, 1, 1), QStringLiteral("0040050000"));
    EXPECT_EQ(cell(7, 2, 1, 2), QStringLiteral("0040010006"));
    EXPECT_EQ(cell(7, 2, 1, 3), QStringLiteral("0040060000"));
    // The list is used up by the load; if it stayed, the next load would replace the teachers
    // again.
    EXPECT_EQ(gTeacherReplacementList, QString());
}

TEST_F(TimetableFileTest, TeacherDeletionRenumbersOnlyOnce)
{
    fillSchool();
    cell(7, 2, 1, 1) = QStringLiteral("0040050000");
    cell(7, 2, 1, 2) = QStringLiteral("0040060000*");
    cell(7, 2, 1, 3) = QStringLiteral("0040010006");
    saveAndForget();
    // Teacher 5 is gone, so 005 becomes 000 and the higher code 006 moves down to 005. Stars after
    // the digits are kept.
    gDeletedTeacherCode = 5;
    ASSERT_TRUE(load().ok());
    EXPECT_EQ(cell(7, 2, 1, 1), QStringLiteral("0040000000"));
    EXPECT_EQ(cell(7, 2, 1, 2), QStringLiteral("0040050000*"));
    EXPECT_EQ(cell(7, 2, 1, 2, 2), QStringLiteral("0040050000*"));
    EXPECT_EQ(cell(7, 2, 1, 3), QStringLiteral("0040010006"));
    EXPECT_EQ(gTimetableAdjustedOnLoad, 1);

    // No save came between, so the file still has 006. The deletion must not be applied a second
    // time, and the cell is read unchanged.
    ASSERT_TRUE(load().ok());
    EXPECT_EQ(cell(7, 2, 1, 2), QStringLiteral("0040060000*")) << "the file itself still holds the old codes";
}

TEST_F(TimetableFileTest, UnfinishedClassIsReadEmptyNamedAndBackedUpBeforeTheNextSave)
{
    fillSchool();
    saveAndForget();
    const QByteArray saved = fileBytes();
    // Set after the save, so the file does hold lessons for this class. The load skips 5 x 8 = 40
    // of them and says so.
    gClassDataFinished(7, 2) = 0;

    ASSERT_TRUE(load().ok());
    EXPECT_EQ(cell(7, 2, 1, 1), QString());
    EXPECT_EQ(cell(7, 1, 1, 1), kLesson);
    EXPECT_EQ(gClassScheduled(7, 2), 0);
    EXPECT_EQ(gScheduledClassCount, 2);
    EXPECT_EQ(gLoadWarnings,
        QStringLiteral("初一2班的班级排课数据没有完成，课表文件中该班的40节课没有读入，保存课表前将自动备份课"
                       "表文件。\r\n"));

    // This save writes the class empty, and the lessons that were not read would be gone from the
    // file. The backup keeps the bytes from before.
    const TimetableSaveResult first = SaveTimetableFile();
    ASSERT_TRUE(first.ok());
    ASSERT_FALSE(first.backupPath.isEmpty());
    QFile copy(first.backupPath);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), saved);
    EXPECT_TRUE(SaveTimetableFile().backupPath.isEmpty()) << "only the first save after such a load";

    // While upgrading, the lessons of such a class are kept.
    QFile f(gTimetablePath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The saves above replaced the file, so the first bytes are put back before the next load.
    f.write(saved);
    f.close();
    gOperationMode = QStringLiteral("升级");
    ASSERT_TRUE(load().ok());
    EXPECT_EQ(cell(7, 2, 1, 1), kLesson);
}

TEST_F(TimetableFileTest, NoClassCompleteFlagFollowsTheClasses)
{
    gClassDataFinished.fill(0);
    UpdateNoClassDataComplete();
    EXPECT_EQ(gNoClassDataComplete, 1);
    // One class with complete data is enough to turn the flag off.
    gClassDataFinished(8, 1) = 1;
    UpdateNoClassDataComplete();
    EXPECT_EQ(gNoClassDataComplete, 0);
}

TEST_F(TimetableFileTest, AnotherKindOfDataFileIsRefused)
{
    // A well-formed file of another kind under the timetable's name. It is told apart by its first
    // line, before any cell in memory is touched.
    writeGbkFile(QStringLiteral("校_Kb.txt"),
        { QStringLiteral(
              "'Kelvora29.95版教师姓名文件（用户不能修改、删除、隐藏、改名、改路径！否则可能运行出错！）"),
            QStringLiteral("张　三,三,张三"), QStringLiteral("#") });
    fillSchool();
    const TimetableLoadResult r = load();
    EXPECT_EQ(r.status, TimetableLoadStatus::WrongKind);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("里面装的是教师姓名文件内容，错误！")));
    EXPECT_EQ(cell(7, 1, 1, 1), kLesson) << "nothing is read";
}

TEST_F(TimetableFileTest, MissingFileChangesNothingAndSaysNothing)
{
    fillSchool();
    // A value that does not fit the school, to show that even a load without a file sets it back
    // to the 5 days of the conditions.
    gTimetableFileDays = 3;
    EXPECT_EQ(load().status, TimetableLoadStatus::Missing);
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_EQ(cell(7, 1, 1, 1), kLesson);
    EXPECT_EQ(gTimetableFileDays, 5);
}

TEST_F(TimetableFileTest, DamagedFileIsReportedWithLineAndNotSavedOverUnasked)
{
    fillSchool();
    saveAndForget();
    QStringList lines = fileLines();
    const int flagLine = 6 + 47 + 2; // the flag of 初一2班
    lines[flagLine - 1] = QStringLiteral("x");
    writeGbkFile(QStringLiteral("校_Kb.txt"), lines);
    const QByteArray damaged = fileBytes();

    const TimetableLoadResult r = load();
    EXPECT_EQ(r.status, TimetableLoadStatus::Damaged);
    EXPECT_EQ(r.line, flagLine);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].title, QStringLiteral("错误"));
    EXPECT_TRUE(dialogs->saw(gTimetablePath + QStringLiteral("”第55行“x”应当是数字")));
    EXPECT_EQ(cell(7, 1, 1, 1), kLesson) << "what came before the damage is kept";
    // 初二1班 comes after the damaged line and is not read.
    EXPECT_EQ(cell(8, 1, 1, 1), QString());

    // The default answer is no, so a user who merely confirms the question does not overwrite the
    // damaged file.
    dialogs->answerDefault();
    EXPECT_EQ(SaveTimetableFile().status, TimetableSaveStatus::Declined);
    EXPECT_EQ(fileBytes(), damaged);
    EXPECT_FALSE(dialogs->prompts.back().defaultYes);

    dialogs->answerYes();
    const TimetableSaveResult saved = SaveTimetableFile();
    ASSERT_TRUE(saved.ok());
    // Agreeing still keeps a copy: the damaged bytes go to the backup before the new file is
    // written.
    QFile copy(saved.backupPath);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), damaged);
    EXPECT_TRUE(SaveTimetableFile().ok()) << "once agreed, saves go on without asking";
}

TEST_F(TimetableFileTest, AnEmptyFileSaysNoLineWasRead)
{
    fillSchool();
    saveAndForget();
    // Files with nothing but blanks or line ends count as empty and get their own message. A
    // single x already counts as a line that was read and found wrong.
    const struct {
        const char* what;
        QByteArray bytes;
        bool empty;
    } cases[] = {
        { "no byte", "", true },
        { "line ends only", "\r\n\r\n", true },
        { "one lone CR", "\r", true },
        { "blanks", "  \n\n", true },
        { "a first line of another kind", "x\r\n", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile f(gTimetablePath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        // Cleared for each case, so that the count of one prompt below refers to this load alone.
        dialogs->prompts.clear();
        const TimetableLoadResult r = load();
        EXPECT_EQ(r.status, TimetableLoadStatus::Damaged);
        ASSERT_EQ(dialogs->prompts.size(), 1u);
        const QString text = dialogs->prompts[0].text;
        EXPECT_EQ(text.contains(gTimetablePath + QStringLiteral("”是空的，没有读入任何课表。")), c.empty)
            << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("已读入该行以前的课表")), !c.empty) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("保存课表时将先询问"))) << text.toStdString();
        // The save question names the loss as it is.
        EXPECT_TRUE(PartialReadText(SchoolFile::Timetable)
                        .contains(c.empty ? QStringLiteral("只读入了一部分：没有读入任何课表")
                                          : QStringLiteral("读到第1行时发现已损坏")))
            << PartialReadText(SchoolFile::Timetable).toStdString();
    }
}

TEST_F(TimetableFileTest, TruncationInsideABlockIsDamageButFewerBlocksAreNot)
{
    fillSchool();
    saveAndForget();
    const QStringList lines = fileLines();

    // Keeps 76 lines, which ends the file at the second period of the third day of 初一2班, in the
    // middle of a block.
    writeGbkFile(QStringLiteral("校_Kb.txt"), lines.mid(0, cellLine(1, 3, 2)));
    EXPECT_EQ(load().status, TimetableLoadStatus::Damaged);
    EXPECT_EQ(gTimetableFileDays, gDaysPerWeek);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("以后文件意外结束")));

    dialogs->prompts.clear();
    // Keeps 100 lines, two whole blocks, and adds an empty line at the end. 初二1班 is missing, but
    // the cut falls between blocks, so the load succeeds without a prompt.
    writeGbkFile(QStringLiteral("校_Kb.txt"), lines.mid(0, 6 + 2 * 47) << QString());
    const TimetableLoadResult r = load();
    EXPECT_TRUE(r.ok()) << r.problem.toStdString();
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_EQ(gTimetableDamagedPath, QString());
    EXPECT_EQ(cell(7, 2, 1, 1), kLesson);
}

TEST_F(TimetableFileTest, MisalignedBlockIsDamage)
{
    fillSchool();
    saveAndForget();
    QStringList lines = fileLines();
    lines.removeAt(cellLine(0, 2, 4) - 1); // one cell line of 初一1班 lost
    writeGbkFile(QStringLiteral("校_Kb.txt"), lines);
    const TimetableLoadResult r = load();
    EXPECT_EQ(r.status, TimetableLoadStatus::Damaged);
    EXPECT_EQ(r.line, cellLine(0, 3, 0));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("应当是星期行")));
}

TEST_F(TimetableFileTest, DaysAndPeriodsNoTableCanHoldAreDamageInEveryMode)
{
    fillSchool();
    saveAndForget();
    const QStringList savedLines = fileLines();
    const struct {
        int line; // 1-based
        const char* value;
    } cases[] = { { 3, " 2147483647 " }, { 3, " 16 " }, { 3, " 0 " }, { 5, " 21 " }, { 5, " -3 " } };
    // The second mode is the one that widens the week to fit the file, so here the range check has
    // to come before that: the school's 5 and 8 stay as they are.
    for (const char* mode : { "打开", "合并正课补课课表" })
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(mode) + " " + c.value);
            gOperationMode = QString::fromUtf8(mode);
            dialogs->prompts.clear();
            QStringList lines = savedLines;
            lines[c.line - 1] = QString::fromUtf8(c.value);
            writeGbkFile(QStringLiteral("校_Kb.txt"), lines);
            const TimetableLoadResult r = load();
            EXPECT_EQ(r.status, TimetableLoadStatus::Damaged);
            EXPECT_EQ(r.line, c.line);
            EXPECT_TRUE(dialogs->saw(QStringLiteral("超出了允许的范围")))
                << dialogs->texts().join(u'|').toStdString();
            EXPECT_EQ(gDaysPerWeek, 5);
            EXPECT_EQ(gPeriodsPerDay, 8);
        }
}

TEST_F(TimetableFileTest, GradeOutsideTheSchoolEndsTheProgram)
{
    fillSchool();
    saveAndForget();
    QStringList lines = fileLines();
    // Replaces the title of the first block. The grade code is taken from its first two digits,
    // and 9 lies outside 7 to 8.
    lines[6] = QStringLiteral("09年级01班,初三1班");
    writeGbkFile(QStringLiteral("校_Kb.txt"), lines);
    // In the tests the end of the program arrives as an exception, which can be caught here.
    EXPECT_THROW(load(), platform::ProgramEndRequested);
    EXPECT_TRUE(dialogs->saw(
        QStringLiteral("中09年级01班的年级代码9超出了全校条件模块设定的年级代码范围（7～8）！")));
}

TEST_F(TimetableFileTest, CompareAcceptsFewerPeriodsAndRefusesMore)
{
    fillSchool();
    // Set before filling, so the file is written with seven periods a day; the school then goes
    // back to eight.
    gPeriodsPerDay = 7;
    saveAndForget();
    gPeriodsPerDay = 8;
    gOperationMode = QStringLiteral("比较课表");
    ASSERT_TRUE(load().ok());
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_EQ(gTimetableFilePeriods, 7);
    EXPECT_EQ(gClassScheduled(7, 1), 0) << "a file with fewer periods leaves the classes unfinished";
    EXPECT_EQ(cell(7, 1, 1, 7), kLesson);
    EXPECT_EQ(cell(7, 1, 1, 8), QString());

    // Now the file has 7 periods and the school 6, which is one too many to compare.
    gPeriodsPerDay = 6;
    EXPECT_EQ(load().status, TimetableLoadStatus::Refused);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("两课表文件的每天节数不同，不能比较！")));
    // The periods agree again, so that the refusal can come only from the days: 5 in the file
    // against 6.
    gPeriodsPerDay = 7;
    gDaysPerWeek = 6;
    EXPECT_EQ(load().status, TimetableLoadStatus::Refused);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("两课表文件的每周天数不同，不能比较！")));
}

TEST_F(TimetableFileTest, DifferentDaysAskAndNoEndsTheProgram)
{
    // Both are changed together: one is the count, the other the bound that fillClass uses.
    gDaysPerWeek = gLastWeekday = 6;
    fillSchool();
    // Day 6 gets a lesson of its own, so that it cannot be mistaken for one of the other days.
    for (int p = 1; p <= 8; ++p)
        cell(7, 1, 6, p) = QStringLiteral("0020020000");
    saveAndForget();
    gDaysPerWeek = gLastWeekday = 5;

    dialogs->answerYes();
    ASSERT_TRUE(load().ok());
    EXPECT_TRUE(dialogs->saw(QStringLiteral(
        "　　全校排课条件文件的每周天数是5，而课表文件的每周天数是6，二者矛盾！可能是因为您在开始排课后")));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("（每周5天，每天8节）继续排课，请按“是”")));
    EXPECT_EQ(cell(7, 1, 6, 8), QStringLiteral("0020020000")) << "the sixth day is kept at day 6";
    EXPECT_EQ(gClassScheduled(7, 1), 1) << "only fewer days or periods clear the flags";

    dialogs->answerNo();
    EXPECT_THROW(load(), platform::ProgramEndRequested);
}

TEST_F(TimetableFileTest, MergeModeWidensTheWeek)
{
    gPeriodsPerDay = 9;
    fillSchool();
    saveAndForget();
    gPeriodsPerDay = 8;
    gOperationMode = QStringLiteral("合并正课补课课表");
    ASSERT_TRUE(load().ok());
    EXPECT_TRUE(dialogs->prompts.empty());
    // The school takes over the nine periods of the file, without a question.
    EXPECT_EQ(gPeriodsPerDay, 9);
    EXPECT_EQ(cell(7, 1, 5, 9), kLesson);
}

TEST_F(TimetableFileTest, GrownGradeIsAskedAboutAndTheRestStillFits)
{
    // The file was written while 初一 had one class; the conditions now give it two.
    school(1, 1);
    fillSchool();
    cell(8, 1, 1, 1) = QStringLiteral("0030040000");
    saveAndForget();
    school(2, 1);
    // Either answer must give the same cells: the added class stays empty and 初二1班 keeps its own
    // lesson.
    for (const bool yes : { true, false }) {
        // Grade 07 had 01 class before. The load empties the list, so it is set again for the
        // second answer.
        gGrownGradeList = QStringLiteral("0701");
        // Removes the cells of the first pass, which would otherwise satisfy the checks of the
        // second.
        gClassTimetable.fill(QString());
        yes ? dialogs->answerYes() : dialogs->answerNo();
        ASSERT_TRUE(load().ok());
        EXPECT_TRUE(dialogs->saw(QStringLiteral("您是否把初一年级的班级数由1改成了2？")));
        EXPECT_EQ(cell(7, 1, 1, 1), kLesson);
        EXPECT_EQ(cell(7, 2, 1, 1), QString());
        EXPECT_EQ(cell(8, 1, 1, 1), QStringLiteral("0030040000")) << (yes ? "yes" : "no");
        EXPECT_EQ(gGrownGradeList, QString());
    }
}

TEST_F(TimetableFileTest, SurplusClassesAreDroppedAndSkippedGradesCleared)
{
    // The file has three classes of 初一; the conditions only two.
    school(3, 1);
    fillSchool();
    // Different lessons in the third class and in 初二1班 show that the surplus block is passed over
    // and the one after it still goes to the right class.
    cell(7, 3, 1, 1) = QStringLiteral("0030030000");
    cell(8, 1, 1, 1) = QStringLiteral("0030040000");
    saveAndForget();
    school(2, 1);
    ASSERT_TRUE(load().ok());
    EXPECT_EQ(cell(7, 2, 1, 1), kLesson);
    EXPECT_EQ(cell(8, 1, 1, 1), QStringLiteral("0030040000"));
    EXPECT_EQ(gScheduledClassCount, 3);

    // A grade left out of the new school year is emptied in both layers.
    gSkippedGradeCodes = QStringLiteral("08");
    cell(8, 1, 2, 2, 2) = kLesson;
    ASSERT_TRUE(load().ok());
    EXPECT_EQ(cell(8, 1, 1, 1), QString());
    EXPECT_EQ(cell(8, 1, 2, 2, 2), QString());
    EXPECT_EQ(gClassScheduled(8, 1), 0);
    EXPECT_EQ(IsGradeInUpgradeSkipList(8), 1);
    EXPECT_EQ(IsGradeInUpgradeSkipList(7), 0);
}

TEST_F(TimetableFileTest, UpgradeMovesEveryClassToItsNextGrade)
{
    school(2, 2);
    fillSchool();
    // Each of the two lessons stands in one class only, so where it turns up after the load shows
    // where that class went. The class number stays the same: 2 of grade 8 becomes 2 of grade 7.
    cell(7, 1, 1, 1) = QStringLiteral("0020020000");
    cell(8, 2, 1, 1) = QStringLiteral("0030030000");
    saveAndForget();
    gSchoolType = 4; // junior secondary school of two grades: 初一 -> 初二, 初二 -> 初一
    gSchoolSystemYears[0] = 6;
    gSchoolSystemYears[1] = 2;
    gUpgradeInProgress = 1;
    gOperationMode = QStringLiteral("升级");
    ASSERT_TRUE(load().ok());
    EXPECT_EQ(cell(8, 1, 1, 1), QStringLiteral("0020020000"));
    EXPECT_EQ(cell(7, 2, 1, 1), QStringLiteral("0030030000"));
}
