/*
 * Checks how LoadClassData turns a saved class data file into the global tables for classes,
 * teachers, rooms and joint teaching, and what it asks or reports on the way. A test sets the
 * school's conditions in globals, writes a file, queues the dialog answers, runs the read and
 * compares tables and recorded prompts. Answers must be queued before the read, in the order the
 * questions will come. Because the model is global, tests that read more than once call ResetModel
 * and then SetUp again in between. Two derived fixtures add a timetable to back up and a move of
 * classes to the next year.
 */
#include "ClassDataTestSchool.h"

#include "core/ClassDataReader.h"
#include "core/Model.h"
#include "core/ModelShape.h"
#include "platform/Errors.h"

#include <QDir>
#include <QFile>

using namespace Module1;
using testkit::Prompt;

namespace {

// Holds just the start of the damage report, so tests look for it with startsWith or saw and not
// by equality.
const QString kDamaged = QStringLiteral("　　班级数据文件没有内容或内容有错！");

class ClassDataReaderTest : public testkit::ClassDataSchool {
protected:
    // The two classes of grade 7 from the full school, then the given lines for 初二１班.
    static QStringList withSecondGrade(const QStringList& block)
    {
        // The first 13 lines are the two grade 7 blocks: 7 lines for 初一１班 (heading, five rows,
        // closing number) and 6 for 初一２班 with its four rows. The caller's block has to bring its
        // own closing number, since just the heading is added here.
        QStringList l = fullSchool().mid(0, 13);
        l << head(8, 1, QStringLiteral("初二１班")) << block;
        return l;
    }
    int warnings() const
    {
        // Counts warnings alone, so that questions recorded during the same read don't change the
        // result.
        int n = 0;
        for (const Prompt& p : dialogs->prompts)
            n += p.kind == Prompt::Warning ? 1 : 0;
        return n;
    }
};

TEST_F(ClassDataReaderTest, ReadsAWholeSchoolWithItsCountsAndTotals)
{
    writeClassData({}, fullSchool());
    gTeacherLessonCount[3] = 99; // left from an earlier read: counted afresh
    LoadClassData();

    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_EQ(gFileVersion, 2995);
    EXPECT_EQ(gClassCourseData.ubound(1), 40) << "at least 40 row places";
    EXPECT_EQ(gClassCourseCount(7, 1), 5);
    EXPECT_EQ(gClassCourseCount(7, 2), 4);
    EXPECT_EQ(gClassCourseCount(8, 1), 2);
    // classRow gives course, teacher, weekly lessons, make-up lessons and room, in that order:
    // here course 5 with teacher 4, 8 lessons, no make-up lessons and room 1.
    EXPECT_EQ(classRow(7, 1, 4), (std::vector<int> { 5, 4, 8, 0, 1 }));
    EXPECT_EQ(classRow(7, 2, 4), (std::vector<int> { 5, 4, 10, 0, 2 }));
    EXPECT_EQ(classRow(8, 1, 2), (std::vector<int> { 2, 8, 20, 0, 0 }));
    EXPECT_EQ(gClassScheduleOrder(7, 1), 1);
    EXPECT_EQ(gClassScheduleOrder(8, 1), 2);
    for (auto [g, l] : { std::pair { 7, 1 }, { 7, 2 }, { 8, 1 } })
        EXPECT_EQ(gClassDataFinished(g, l), 1);
    EXPECT_EQ(gClassesWithDataCount, 3);
    EXPECT_EQ(gNoClassDataComplete, 0);
    EXPECT_EQ(gMakeUpSeparate, 0) << "no make-up lessons and the whole week regular";

    // Index 0 is a filler, as the loop starts at teacher 1. Teacher 4, for instance, has 8 lessons
    // in 初一１班 and 10 in 初一２班, so 18. The eight counts add up to 120, which is 3 classes × 40
    // lessons.
    const int lessons[] = { 0, 18, 8, 18, 18, 8, 10, 20, 20 };
    for (int t = 1; t <= 8; ++t)
        EXPECT_EQ(gTeacherLessonCount[t], lessons[t]) << "teacher " << t;
    EXPECT_EQ(gRoomLessonCount[1], 8);
    EXPECT_EQ(gRoomLessonCount[2], 10);
    // An item is a three-digit course code followed by a two-digit grade, so “00107” is course 1
    // in grade 7.
    EXPECT_EQ(gTeacherCourseGrades[1], QStringLiteral("00107")) << "repeated items removed";
    EXPECT_EQ(gTeacherCourseGrades[8], QStringLiteral("00208"));
    ASSERT_EQ(gUsedCourseCount, 5);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(gUsedCourses[i], i);
    EXPECT_EQ(gMaxClassCourseCount, 5);
    EXPECT_EQ(gMaxClassTeacherEntries, 5);
    EXPECT_EQ(gMaxClassRoomEntries, 1);
    EXPECT_EQ(gMaxCourseWeeklyLessons, 20);
    EXPECT_EQ(gJointTeachingCount, 0);
}

// Without a file the read still sizes the tables but stops before the counts are cleared, so
// teacher 1 keeps the 7 from before.
TEST_F(ClassDataReaderTest, MissingFileIsPassedOverWithoutAWord)
{
    gTeacherLessonCount[1] = 7;
    LoadClassData();
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_EQ(gTeacherLessonCount[1], 7);
    EXPECT_EQ(gClassCourseData.ubound(1), 40) << "the tables are sized all the same";
}

TEST_F(ClassDataReaderTest, DamageBeforeTheClassBlocksIsReported)
{
    struct Case {
        const char* what;
        QStringList lines;
    };
    const QString header = QStringLiteral("'Kelvora29.95版班级数据文件");
    // The files go wrong before the first class block. Two of the counts are valid numbers that
    // cannot be met: 2147483647 is the largest 32-bit int, and 90000 records are announced where
    // one follows. Both must end in the damage report, not in an overflow or a huge table.
    const Case cases[] = {
        { "empty file", {} },
        { "count that is no number",
            { header, QStringLiteral("'注意"), QStringLiteral("'合教数："), QStringLiteral("两") } },
        { "ends inside the records",
            { header, QStringLiteral("'注意"), QStringLiteral("'合教数："), num(2), QStringLiteral("'列"),
                QStringLiteral("(1), 7 , 1 ,003,006"), QStringLiteral("(2), 7 , 2 ") } },
        { "joint-teaching count no table can take",
            { header, QStringLiteral("'注意"), QStringLiteral("'合教数："), num(2147483647),
                QStringLiteral("'列"), QStringLiteral("(1), 7 , 1 ,003,006"),
                QStringLiteral("'各班排课数据") } },
        { "joint-teaching count beyond the file",
            { header, QStringLiteral("'注意"), QStringLiteral("'合教数："), num(90000), QStringLiteral("'列"),
                QStringLiteral("(1), 7 , 1 ,003,006"), QStringLiteral("'各班排课数据") } },
        { "joint teacher that spells no number",
            { header, QStringLiteral("'注意"), QStringLiteral("'合教数："), num(2), QStringLiteral("'列"),
                QStringLiteral("(1), 7 , 1 ,003,006"), QStringLiteral("(2), 7 , 2 ,001,x6"),
                QStringLiteral("'各班排课数据") } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The check below expects exactly one prompt, so each case has to start with a fresh model
        // and no prompts left from the case before.
        ResetModel();
        SetUp();
        writeGbkFile(QStringLiteral("校_Bjsz.txt"), c.lines);
        LoadClassData();
        ASSERT_EQ(dialogs->prompts.size(), 1u);
        EXPECT_TRUE(dialogs->prompts[0].text.startsWith(kDamaged));
        EXPECT_LE(gJointTeachingCount, 1) << "only records kept so far are counted";
        // Either 0 or 1 kept records will do, but a kept one must be the complete first record and
        // not a half-read second one.
        if (gJointTeachingCount == 1) {
            EXPECT_EQ(jointRecord(1), (std::vector<int> { 7, 1, 3, 6 }));
        }
    }
}

TEST_F(ClassDataReaderTest, BadJointTeachingRecordIsDroppedWithItsMessage)
{
    struct Case {
        QString record;
        QString message;
    };
    // A record holds its number, grade, class, course and teacher. The cases go through the grade
    // code, a grade without classes, the class number, the course code and the teacher code. Each
    // is expected to bring a single warning, and the valid second record must survive it.
    const Case cases[] = {
        { QStringLiteral("(1), 12 , 1 ,003,006"),
            QStringLiteral("　　在班级数据文件中，第1个合教的年级代码12不在7和9间。已自动删除这个合教！") },
        { QStringLiteral("(1), 9 , 1 ,003,006"),
            QStringLiteral("　　在班级数据文件中，第1个合教是初三年级，但是在“全校条件”模块中已设置该年级的班"
                           "级数为0。已自动删除这个合教！") },
        { QStringLiteral("(1), 7 , 3 ,003,006"),
            QStringLiteral("　　在班级数据文件中，第1个合教是初一年级3班，其中的班级代码是3，大于该年级的班级"
                           "数2。已自动删除这个合教！") },
        { QStringLiteral("(1), 7 , 1 ,006,006"),
            QStringLiteral("　　在班级数据文件中，第1个合教是初一年级1班，其中的课程代码是006，大于允许的最大"
                           "课程代码5。已自动删除这个合教！") },
        { QStringLiteral("(1), 7 , 1 ,003,009"),
            QStringLiteral("　　在“班级排课数据”模块中，第1个合教是初一年级1班的“英语”，其中的合教教师代码009"
                           "大于全校教师数8。已自动删除这个合教！") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.toStdString());
        ResetModel();
        SetUp();
        // A third grade without classes.
        gLastGrade = 9;
        gGradeNames[9] = QStringLiteral("初三");
        gClassNames.redimPreserve({ { 7, 9 }, { 1, 2 } });
        writeClassData({ c.record, QStringLiteral("(2), 7 , 2 ,001,006") }, fullSchool());
        LoadClassData();

        ASSERT_EQ(dialogs->prompts.size(), 1u);
        EXPECT_EQ(dialogs->prompts[0].kind, Prompt::Warning);
        EXPECT_EQ(dialogs->prompts[0].text, c.message);
        ASSERT_EQ(gJointTeachingCount, 1) << "the next record takes the dropped one's place";
        EXPECT_EQ(jointRecord(1), (std::vector<int> { 7, 2, 1, 6 }));
        EXPECT_EQ(gClassesWithDataCount, 3) << "the rest of the record was read past";
        // 10 lessons from the teacher's own row plus the 10 of 初一２班's 语文 make 20.
        EXPECT_EQ(gTeacherLessonCount[6], 20) << "own row and the joint class's 语文";
    }
}

// Exact repeats are dropped, so the three copies of the first record leave one. Records 4 and 5
// differ in the teacher and therefore both stay; afterwards both carry the later teacher, 7. They
// look alike in the end but are still two records, which is why 初一２班's 10 lessons are added twice
// for teacher 7.
TEST_F(ClassDataReaderTest, RepeatedJointRecordsGoAndTheLastTeacherOfAClassCourseWins)
{
    const QString same = QStringLiteral("(1), 7 , 1 ,003,006");
    writeClassData(
        { same, same, same, QStringLiteral("(4), 7 , 2 ,001,006"), QStringLiteral("(5), 7 , 2 ,001,007") },
        fullSchool());
    LoadClassData();
    EXPECT_TRUE(dialogs->prompts.empty());
    ASSERT_EQ(gJointTeachingCount, 3);
    EXPECT_EQ(jointRecord(1), (std::vector<int> { 7, 1, 3, 6 }));
    EXPECT_EQ(jointRecord(2), (std::vector<int> { 7, 2, 1, 7 }));
    EXPECT_EQ(jointRecord(3), (std::vector<int> { 7, 2, 1, 7 }));
    EXPECT_EQ(gTeacherLessonCount[6], 10 + 8) << "own row and 初一１班英语 once";
    EXPECT_EQ(gTeacherLessonCount[7], 20 + 10 + 10) << "each remaining record adds its class's row";
}

// Three records are announced and two follow. The heading of the class section must end the record
// loop without being consumed as a field of the third record, or the blocks after it would be read
// out of step. The teachers are not evened out on this path, so teacher 6 stays on the first
// record, unlike in the test above.
TEST_F(ClassDataReaderTest, ClassSectionBeforeTheAnnouncedRecordsEndsThem)
{
    writeClassData(
        { QStringLiteral("(1), 7 , 2 ,001,006"), QStringLiteral("(2), 7 , 2 ,001,007") }, fullSchool(), 3);
    LoadClassData();
    EXPECT_TRUE(dialogs->prompts.empty());
    ASSERT_EQ(gJointTeachingCount, 2);
    EXPECT_EQ(jointRecord(1), (std::vector<int> { 7, 2, 1, 6 })) << "the duplicate step does not run";
    EXPECT_EQ(jointRecord(2), (std::vector<int> { 7, 2, 1, 7 }));
    EXPECT_EQ(gClassesWithDataCount, 3) << "no field lost";
}

TEST_F(ClassDataReaderTest, BlockOfAClassBeyondItsGradeIsPassedOver)
{
    // Grade 7 has two classes, so class numbers 3 and 0 fall outside it. Their blocks still have
    // to be read up to the closing -2 or -1 to reach the next heading, but the values in them are
    // not checked: teacher 12 is above the count of 8 and brings no question.
    QStringList lines { head(7, 3, QStringLiteral("初一３班")), row(1, 1, 20), row(3, 12, 0), row(2, 2, 20),
        num(-2), head(7, 0, QStringLiteral("初一０班未")), num(-1) };
    lines << fullSchool();
    writeClassData({}, lines);
    LoadClassData();
    EXPECT_TRUE(dialogs->prompts.empty()) << "not even for the teacher code above the count";
    EXPECT_EQ(gClassesWithDataCount, 3);
    EXPECT_EQ(gClassCourseCount(7, 1), 5);
    EXPECT_EQ(gClassCourseCount(8, 1), 2);
}

TEST_F(ClassDataReaderTest, UnfinishedMarkAfterOrBeforeTheName)
{
    struct Case {
        const char* field;
        const char* className;
        bool unfinished;
    };
    // The mark 未 counts when it stands outside the class's own name. “未来班” starts with it and
    // “高三未” ends with it as part of the name, so a second 未 is needed there. A full-width space
    // between name and mark, or at the end of the stored name, makes no difference.
    const Case cases[] = {
        { "初一１班未", "初一１班　", true },
        { "初一１班　未", "初一１班　", true },
        { "未初一１班", "初一１班　", true },
        { "初一１班", "初一１班　", false },
        { "未来班", "未来班", false },
        { "未来班未", "未来班", true },
        { "高三未", "高三未", false },
        { "高三未未", "高三未", true },
        { "未", "", true },
        { "", "", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameFieldMarksUnfinished(QString::fromUtf8(c.field), QString::fromUtf8(c.className)),
            c.unfinished)
            << c.field << " / " << c.className;
}

TEST_F(ClassDataReaderTest, UnfinishedBlockWithoutRowsKeepsWhatTheClassHeld)
{
    // The tables need their bounds before the test can store values in them.
    ShapeModelToCounts();
    gClassCourseCount(7, 2) = 1;
    // The second index is the column: 1 holds the course and 3 the weekly lessons. The class thus
    // holds one row, course 3 with 40 lessons.
    gClassCourseData(1, 1, 7, 2) = 3;
    gClassCourseData(1, 3, 7, 2) = 40;
    // The block written below closes with -1, while a closing -2 stands for order 2, as the data
    // of UpgradeReadTest show. Finding 2 after the read therefore means that the empty block left
    // the order alone.
    gClassScheduleOrder(7, 2) = 2;
    QStringList lines = fullSchool();
    lines.erase(lines.begin() + 7, lines.begin() + 13);
    lines.insert(7, head(7, 2, QStringLiteral("初一２班未")));
    lines.insert(8, num(-1));
    writeClassData({}, lines);
    LoadClassData();
    EXPECT_EQ(gClassCourseCount(7, 2), 1);
    EXPECT_EQ(classRow(7, 2, 1), (std::vector<int> { 3, 0, 40, 0, 0 }));
    EXPECT_EQ(gClassScheduleOrder(7, 2), 2);
    EXPECT_EQ(gClassesWithDataCount, 2);
    EXPECT_EQ(gClassDataFinished(7, 2), 0) << "no lessons of its own were read in this block";
}

TEST_F(ClassDataReaderTest, RowWithNoLessonsIsDroppedButItsCourseCountsAsUsed)
{
    // The third class has a row for course 4 with 0 lessons, so two rows remain for it. The text
    // “abc” in that row's room field does not stop the read. Courses 1, 2 and 4 occur in the file
    // and the list of used courses has no gaps, so its third entry is 4.
    writeClassData({},
        { head(7, 1, QStringLiteral("初一１班")), row(1, 1, 20), row(2, 2, 20), num(-1),
            head(7, 2, QStringLiteral("初一２班")), row(1, 3, 20), row(2, 4, 20), num(-1),
            head(8, 1, QStringLiteral("初二１班")), row(1, 7, 20), QStringLiteral(" 4 , 12 , 0 ,abc,"),
            row(2, 8, 20), num(-1) });
    dialogs->answerInput(QStringLiteral("0"));
    LoadClassData();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("　　初二１班的自习的任课教师序号12大于教师数8")))
        << "its teacher is still checked";
    EXPECT_EQ(gClassCourseCount(8, 1), 2);
    EXPECT_EQ(classRow(8, 1, 2), (std::vector<int> { 2, 8, 20, 0, 0 }));
    EXPECT_EQ(gClassDataFinished(8, 1), 1);
    ASSERT_EQ(gUsedCourseCount, 3);
    EXPECT_EQ(gUsedCourses[3], 4);
}

TEST_F(ClassDataReaderTest, WithoutRoomsEveryRoomBecomesNone)
{
    // With no rooms in the school, codes 1 and 2 become 0 without a question. When the school has
    // rooms, a code above their number is asked for, as the next test shows.
    gRoomCount = 0;
    writeClassData({}, fullSchool());
    LoadClassData();
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_EQ(classRow(7, 1, 4)[4], 0);
    EXPECT_EQ(classRow(7, 2, 4)[4], 0);
    EXPECT_EQ(gMaxClassRoomEntries, 0);
    EXPECT_EQ(gRoomLessonCount.ubound(), 0);
}

// The limits come from the conditions: 5 × 8 = 40 lessons a week, 2 rooms, 5 courses. A question
// is repeated until the answer is in range, and the new value then goes into the row. The first
// course code differs from later ones: its prompt does not offer “e”, and “E” is taken as 0, the
// empty course.
TEST_F(ClassDataReaderTest, OutOfRangeValuesAreAskedFor)
{
    struct Case {
        const char* what;
        QStringList block;
        QStringList answers;
        QString prompt;
        std::vector<int> row; // the row it concerns, once read
        int rowNumber;
    };
    // The helper row takes the room before the make-up lessons, while classRow gives the make-up
    // lessons before the room. So row(2, 8, 20, 3) asks about room 3, and the answer 1 appears in
    // the last place of the expected row.
    const Case cases[] = {
        { "weekly lessons", { row(1, 7, 50), row(2, 8, 20), num(-1) }, { QStringLiteral("20") },
            QStringLiteral("　　初二１班　的第1科语文的每周节数50大于全周总节数5×8="
                           "40，需修改！请用半角数字输入第1科新的每周节数（1～40）"
                           " ，如果输入“e”或“E”则关闭“Kelvora”。"),
            { 1, 7, 20, 0, 0 }, 1 },
        { "room", { row(1, 7, 20), row(2, 8, 20, 3), num(-1) }, { QStringLiteral("1") },
            QStringLiteral("　　初二１班　的第2科数学的教室代码3大于教室数2，需修改！请用半角数字输入第2科新"
                           "的教室代码（0～2，0表示无教室），"
                           "如果输入“e”或“E”则关闭“Kelvora”。"),
            { 2, 8, 20, 0, 1 }, 2 },
        { "first course code, which cannot end the program", { row(9, 7, 20), row(2, 8, 20), num(-1) },
            { QStringLiteral("E") },
            QStringLiteral("　　初二１班　的第1科的课程代码9大于允许的最大课程代码5，需修改！请用半角数字输入"
                           "第1科新的课程代码（0～5，0表示"
                           "“空课”）:"),
            { 0, 7, 20, 0, 0 }, 1 },
        { "a later course code", { row(1, 7, 20), row(9, 8, 20), num(-1) }, { QStringLiteral("2") },
            QStringLiteral("　　初二１班　的第2科的课程代码9大于允许的最大课程代码5，需修改！请用半角数字输入"
                           "第2科新的课程代码（0～5，0表示"
                           "“空课”），如果输入“e”或“E”则关闭“Kelvora”。"),
            { 2, 8, 20, 0, 0 }, 2 },
        { "make-up lessons above the week", { row(1, 7, 20, 0, 50), row(2, 8, 20), num(-1) },
            { QStringLiteral("4") },
            QStringLiteral("　　初二１班　的第1科语文的补课节数50大于全周总节数5×8="
                           "40，需修改！请用半角数字输入第1科新的补课节数（0～40，"
                           "0表示该科无补课节数），如果输入“e”或“E”则关闭“Kelvora”。"),
            { 1, 7, 20, 4, 0 }, 1 },
        { "an answer outside the range is asked again", { row(1, 7, 20), row(2, 8, 20, 3), num(-1) },
            { QStringLiteral("7"), QStringLiteral("2") },
            QStringLiteral("　　初二１班　的第2科数学的教室代码3大于教室数2，需修改！请用半角数字输入第2科新"
                           "的教室代码（0～2，0表示无教室），"
                           "如果输入“e”或“E”则关闭“Kelvora”。"),
            { 2, 8, 20, 0, 2 }, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetModel();
        SetUp();
        // Make-up lessons have to be enabled, so that the case with 50 tests the limit and not the
        // question whether there are any at all.
        gMakeUpSeparate = 1;
        writeClassData({}, withSecondGrade(c.block));
        for (const QString& a : c.answers)
            dialogs->answerInput(a);
        LoadClassData();
        ASSERT_FALSE(dialogs->prompts.empty());
        EXPECT_EQ(dialogs->prompts[0].kind, Prompt::Input);
        EXPECT_EQ(dialogs->prompts[0].text, c.prompt);
        EXPECT_TRUE(dialogs->allAnswersUsed());
        EXPECT_EQ(classRow(8, 1, c.rowNumber), c.row);
        // Two queued answers mean that the first was refused: 7 lies outside 0 to 2.
        if (c.answers.size() > 1) {
            EXPECT_TRUE(dialogs->saw(QStringLiteral("输入的数值超出允许的范围，输入作废！请重新输入。")));
        }
    }
}

// A cancel holds for the rest of the read. Rooms 3 and 4 both exceed the count of 2, yet one
// prompt is recorded and both rows end with room 0. Cancelling differs from answering “e”, which
// ends the program.
TEST_F(ClassDataReaderTest, AfterACancelLaterRepairsTakeZeroWithoutAsking)
{
    gMakeUpSeparate = 1;
    // Two rooms above the room count: the first question is cancelled (no room), the second is not asked.
    writeClassData({}, withSecondGrade({ row(1, 7, 20, 3), row(2, 8, 20, 4), num(-1) }));
    dialogs->answerInput(QString());
    LoadClassData();
    EXPECT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(classRow(8, 1, 1), (std::vector<int> { 1, 7, 20, 0, 0 }));
    EXPECT_EQ(classRow(8, 1, 2), (std::vector<int> { 2, 8, 20, 0, 0 }));
}

// 99999999999 does not fit a 32-bit int. In a typed answer this counts as out of range and brings
// the question back, whereas an unreadable number in the file leads to the damage report; the two
// failures must stay apart.
TEST_F(ClassDataReaderTest, AHugeTypedAnswerIsAskedAgainNotTakenForDamage)
{
    gMakeUpSeparate = 1;
    writeClassData({}, withSecondGrade({ row(1, 7, 20), row(2, 8, 20, 3), num(-1) }));
    dialogs->answerInput(QStringLiteral("99999999999"));
    dialogs->answerInput(QStringLiteral("1"));
    LoadClassData();
    EXPECT_TRUE(dialogs->allAnswersUsed());
    EXPECT_FALSE(dialogs->saw(kDamaged));
    EXPECT_EQ(classRow(8, 1, 2), (std::vector<int> { 2, 8, 20, 0, 1 }));
}

TEST_F(ClassDataReaderTest, EndAnswersEndTheProgram)
{
    struct Case {
        const char* what;
        QStringList block;
        QString answer;
    };
    // gMakeUpSeparate is not set here, so the 2 make-up lessons of the last case bring the
    // question whether there are any. “Y” ends the program there, while “y” in
    // MakeUpLessonsWhereTheConditionsHaveNone lets the read go on. Ending is signalled by an
    // exception that leaves LoadClassData, so it can be tested without stopping the test run.
    const Case cases[] = {
        { "weekly lessons", { row(1, 7, 50), num(-1) }, QStringLiteral("E") },
        { "room", { row(1, 7, 20, 3), num(-1) }, QStringLiteral("e") },
        { "later course code", { row(1, 7, 20), row(9, 8, 20), num(-1) }, QStringLiteral("e") },
        { "teacher code", { row(1, 12, 20), num(-1) }, QStringLiteral("e") },
        { "make-up without make-up lessons", { row(1, 7, 20, 0, 2), num(-1) }, QStringLiteral("Y") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetModel();
        SetUp();
        writeClassData({}, withSecondGrade(c.block));
        dialogs->answerInput(c.answer);
        EXPECT_THROW(LoadClassData(), platform::ProgramEndRequested);
    }
}

// Five days with at most 2 lessons allow 10 a week: 12 lessons bring the question, exactly 10 do
// not. 自习 (course 4) and the empty course (0) are exempt even with 12.
TEST_F(ClassDataReaderTest, LessonsPerDayQuestion)
{
    struct Case {
        int course;
        int lessons;
        bool asks;
    };
    // Five days a week and at most 2 lessons a day.
    const Case cases[] = { { 1, 12, true }, { 1, 10, false }, { 4, 12, false }, { 0, 12, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "course " << c.course << ", " << c.lessons << " lessons");
        ResetModel();
        SetUp();
        gTeacherDailyLessonLimit = 2;
        writeClassData({}, withSecondGrade({ row(c.course, 7, c.lessons), num(-1) }));
        // The first “no” means not to stop the program, the second not to silence the question, so
        // gDailyLimitWarningOff stays 0.
        if (c.asks) {
            dialogs->answerNo();
            dialogs->answerNo();
        }
        LoadClassData();
        EXPECT_EQ(dialogs->prompts.size(), c.asks ? 2u : 0u);
        if (c.asks) {
            EXPECT_EQ(dialogs->prompts[0].text,
                QStringLiteral("　　每周上课5天，初二１班　语文每周节数为12，而“全校条件”的“教师特殊要求”里设"
                               "置了“教师每天排课节数”不超过"
                               "2，这个条件无法满足，需要加大教师每天排课节数的允许最大值。现在是否停止运行本"
                               "软件以便在“全校条件”模块修改"
                               "该设置？"));
            EXPECT_EQ(dialogs->prompts[1].text, QStringLiteral("下面再出现这情况是否不让本提示出现？"));
            EXPECT_EQ(gDailyLimitWarningOff, 0);
            EXPECT_EQ(classRow(8, 1, 1)[2], 12) << "the row is kept";
        }
    }
}

// Both rows exceed the 10 lessons possible in a week, with 12 and 15. Once the first row's
// question is silenced, the second row passes without a prompt.
TEST_F(ClassDataReaderTest, LessonsPerDayQuestionCanBeSilencedOrEndTheProgram)
{
    gTeacherDailyLessonLimit = 2;
    writeClassData({}, withSecondGrade({ row(1, 7, 12), row(2, 8, 15), num(-1) }));
    dialogs->answerNo();
    dialogs->answerYes();
    LoadClassData();
    EXPECT_EQ(dialogs->prompts.size(), 2u) << "the second row asks nothing";
    EXPECT_EQ(gDailyLimitWarningOff, 1);

    ResetModel();
    SetUp();
    gTeacherDailyLessonLimit = 2;
    writeClassData({}, withSecondGrade({ row(1, 7, 12), num(-1) }));
    // One “yes” to the first question ends the program; the question about silencing is not
    // reached.
    dialogs->answerYes();
    EXPECT_THROW(LoadClassData(), platform::ProgramEndRequested);
}

TEST_F(ClassDataReaderTest, MakeUpLessonsWhereTheConditionsHaveNone)
{
    // Two rows carry make-up lessons, 2 and 3, though the conditions have none, and one answer
    // settles both. With “y” the condition itself changes to 1 and both values stay, so the
    // maximum is 3. With “n” the condition stays 0 and both values become 0.
    const QStringList block { row(1, 7, 20, 0, 2), QStringLiteral(" 2 , 8 , 20 , 0 , 3 "), row(3, 6, 0),
        num(-1) };

    writeClassData({}, withSecondGrade(block));
    dialogs->answerInput(QStringLiteral("y"));
    LoadClassData();
    EXPECT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->prompts[0].text.startsWith(
        QStringLiteral("　　初二１班　的第1科语文的补课节数为2，但是在“全校条件”模块中设定"
                       "“无补课”，二者矛盾！请回答：有补课吗？\r\n")));
    EXPECT_EQ(gMakeUpSeparate, 1);
    EXPECT_EQ(classRow(8, 1, 1)[3], 2);
    EXPECT_EQ(classRow(8, 1, 2)[3], 3);
    EXPECT_EQ(gMaxCourseMakeUpLessons, 3);

    ResetModel();
    SetUp();
    writeClassData({}, withSecondGrade(block));
    dialogs->answerInput(QStringLiteral("n"));
    LoadClassData();
    EXPECT_EQ(dialogs->prompts.size(), 1u) << "the answer holds for the rest of the read";
    EXPECT_EQ(gMakeUpSeparate, 0);
    EXPECT_EQ(classRow(8, 1, 1)[3], 0);
    EXPECT_EQ(classRow(8, 1, 2)[3], 0);
}

// A comma with nothing behind it still ends a field. The missing value must read as 0 without
// taking a field from the next row, which is why both rows are compared.
TEST_F(ClassDataReaderTest, EmptyMakeUpFieldReadsAsNone)
{
    gMakeUpSeparate = 1;
    writeClassData({},
        withSecondGrade(
            { QStringLiteral(" 1 , 7 , 20 , 0 ,"), QStringLiteral(" 2 , 8 , 20 , 0 , 0 "), num(-1) }));
    LoadClassData();
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_EQ(classRow(8, 1, 1), (std::vector<int> { 1, 7, 20, 0, 0 }));
    EXPECT_EQ(classRow(8, 1, 2), (std::vector<int> { 2, 8, 20, 0, 0 }));
}

// Adds a timetable file to the school, because accepting the first teacher replacement makes a
// backup copy of it during the read. The base SetUp runs first, so the paths and tables are in
// place.
class TeacherReplacementTest : public ClassDataReaderTest {
protected:
    void SetUp() override
    {
        ClassDataReaderTest::SetUp();
        // A dot in the folder name must not cut the name of the copy.
        QDir().mkpath(path(QStringLiteral("a.b")));
        gTimetablePath = path(QStringLiteral("a.b/高一_Kb.txt"));
        writeGbkFile(QStringLiteral("a.b/高一_Kb.txt"), { QStringLiteral("'Kelvora29.95版课表文件") });
    }
    // The copy keeps the timetable's base name and adds the time and a fixed text. The expected
    // time is a constant, so the clock the read sees has to stand still at it, and two copies made
    // in one test would get the same name.
    QString copyPath() const
    {
        return path(QStringLiteral("a.b/高一_Kb_2026年9月1日8时30分15秒课程更换教师前备份.txt"));
    }
    // Gives 初二１班 the first teacher for 语文 and the second for 数学. Codes above 8 are asked about in
    // that order.
    void readWithTeachers(int first, int second)
    {
        writeClassData({}, withSecondGrade({ row(1, first, 20), row(2, second, 20), num(-1) }));
        LoadClassData();
    }
};

TEST_F(TeacherReplacementTest, FirstReplacementAsksAndCopiesTheTimetable)
{
    // These answers lead to five prompts: the question for teacher 12, the refusal of 20, the
    // question again, the offer to change the timetable, and the question for teacher 15.
    dialogs->answerInput(QStringLiteral("20"));
    dialogs->answerInput(QStringLiteral("3"));
    dialogs->answerYes();
    dialogs->answerInput(QString()); // cancelled: no teacher
    readWithTeachers(12, 15);

    const QStringList t = dialogs->texts();
    ASSERT_EQ(t.size(), 5);
    EXPECT_EQ(t[0],
        QStringLiteral(
            "　　初二１班的语文的任课教师序号12大于教师数8，需修改！请用半角数字输入语文新的任课教师代码（0～"
            "8，0表示无"
            "教师），或者输入“e”,关闭“Kelvora”,再重新运行“Kelvora”，在“编辑教师姓名”模块添加全校教师数。"));
    EXPECT_EQ(t[1], QStringLiteral("输入的教师序号大于教师数，输入作废！请重新输入。"));
    EXPECT_EQ(t[3],
        QStringLiteral("　　是否需要系统自动把已排好的课表里原12号老师任的课全部换成3号张三老师？如果需要，就"
                       "不要退出《Kelvora》，不要"
                       "关机，一定要进入“排课调课”模块，然后按“关闭”按钮正常退出，系统将自动修改排课数据文件"
                       "中的有关数据。"));
    EXPECT_TRUE(QFile::exists(copyPath()));
    // A replacement takes six digits, the old code and then the new one: 012 becomes 003 and 015
    // becomes 000.
    EXPECT_EQ(gTeacherReplacementList, QStringLiteral("012003015000"))
        << "later replacements, 0 included, go in silently";
    EXPECT_EQ(classRow(8, 1, 1)[1], 3);
    EXPECT_EQ(classRow(8, 1, 2)[1], 0);
}

// In the first half 12 → 3 is refused, so the list holds just 15 → 4. In the second half both
// teachers are replaced by 0. As long as no replacement has been accepted, such a one is neither
// offered for the timetable nor recorded, unlike the 015000 in the test above.
TEST_F(TeacherReplacementTest, RefusedOrTeacherlessFirstReplacementRecordsNothing)
{
    dialogs->answerInput(QStringLiteral("3"));
    dialogs->answerNo();
    dialogs->answerInput(QStringLiteral("4"));
    dialogs->answerYes();
    readWithTeachers(12, 15);
    EXPECT_EQ(gTeacherReplacementList, QStringLiteral("015004")) << "the next replacement asks again";

    ResetModel();
    SetUp();
    // The first half left a copy under the same fixed name. It has to go, or the last check would
    // find it.
    QFile::remove(copyPath());
    dialogs->answerInput(QStringLiteral("0"));
    dialogs->answerInput(QStringLiteral("E")); // only a lower-case "e" ends here; "E" is no number: teacher 0
    readWithTeachers(12, 15);
    EXPECT_EQ(dialogs->prompts.size(), 2u) << "no question for a replacement by no teacher";
    EXPECT_TRUE(gTeacherReplacementList.isEmpty());
    EXPECT_FALSE(QFile::exists(copyPath()));
}

TEST_F(TeacherReplacementTest, FailedCopyIsReportedAndTheTimetableLeftAlone)
{
    // A file with the copy's name already exists, which makes the backup fail. Without a backup
    // the replacement is not recorded for the timetable, but the class row still takes teacher 3.
    writeGbkFile(QStringLiteral("a.b/高一_Kb_2026年9月1日8时30分15秒课程更换教师前备份.txt"),
        { QStringLiteral("旧") });
    dialogs->answerInput(QStringLiteral("3"));
    dialogs->answerYes();
    readWithTeachers(12, 8);
    ASSERT_EQ(warnings(), 1);
    EXPECT_TRUE(dialogs->texts().last().startsWith(QStringLiteral("　　课表文件“") + gTimetablePath));
    EXPECT_TRUE(dialogs->texts().last().endsWith(QStringLiteral("已排好的课表里的教师不会自动更换。")));
    EXPECT_TRUE(gTeacherReplacementList.isEmpty());
    EXPECT_EQ(classRow(8, 1, 1)[1], 3);
    EXPECT_EQ(gClassesWithDataCount, 3) << "the read goes on";
}

TEST_F(ClassDataReaderTest, FileEndingBeforeTheLastClassStopsTheBlocksThere)
{
    struct Case {
        const char* what;
        bool classAdded; // 初二２班 added in the conditions after the class data were saved
        int lines; // of the full school
        bool reported;
    };
    // 17 lines are the whole school, so the file ends between two blocks while the conditions
    // expect a fourth class; that is no damage. 15 lines stop after the heading and first row of
    // 初二１班 (13 + 2), which is reported.
    const Case cases[] = {
        { "a class was added in the conditions", true, 17, false },
        { "the file ends inside a block", false, 15, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetModel();
        SetUp();
        if (c.classAdded) {
            gClassesPerGrade[8] = 2;
            gTotalClassCount = 4;
            gClassNames(8, 2) = QStringLiteral("初二２班　");
        }
        // The two blank lines at the end hold no data and have to count as the end of the file,
        // not as one more block.
        writeClassData({ QStringLiteral("(1), 7 , 1 ,004,006"), QStringLiteral("(2), 7 , 2 ,004,006"),
                           QStringLiteral("(3), 8 , 1 ,003,006") },
            fullSchool().mid(0, c.lines) << QString() << QString());
        LoadClassData();
        EXPECT_EQ(dialogs->prompts.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_TRUE(dialogs->texts().value(0).startsWith(kDamaged));
        }
        EXPECT_EQ(gClassCourseCount(7, 2), 4);
        EXPECT_EQ(gUsedCourseCount, 0) << "the steps after the last block did not run";
        // Only the grade test of the closing steps removed a record: 初二 takes no 英语 at all.
        ASSERT_EQ(gJointTeachingCount, 2);
        EXPECT_EQ(jointRecord(1), (std::vector<int> { 7, 1, 4, 6 }));
        EXPECT_EQ(jointRecord(2), (std::vector<int> { 7, 2, 4, 6 })) << "its grade takes 自习 in 初一１班";
    }
}

TEST_F(ClassDataReaderTest, GradeCodeOutsideTheSchoolEndsTheBlocksWithItsMessage)
{
    QStringList lines = withSecondGrade({ row(1, 7, 20), row(2, 8, 20), num(-1) });
    // Index 13 is the heading of the third block, right after the 13 lines of grade 7. A class
    // number too high is skipped with its block, but a grade outside 7 to 8 stops the read; the
    // two classes before it are kept.
    lines[13] = head(12, 1, QStringLiteral("高三１班"));
    writeClassData({}, lines);
    LoadClassData();
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].text,
        QStringLiteral("在班级数据模块中，第3个班级的级代码“12”不在“7”和“8”间，需修改！"));
    EXPECT_EQ(gClassesWithDataCount, 2);
}

TEST_F(ClassDataReaderTest, MergingAnotherFileKeepsTheClassesItLeavesUnfinished)
{
    ShapeModelToCounts();
    gJointTeaching.redim({ { 1, 4 }, { 1, 1 } });
    gJointTeachingCount = 1;
    // The first index is the field: 1 grade, 2 class, 3 course, 4 teacher. The second is the
    // record's number.
    gJointTeaching(1, 1) = 7;
    gJointTeaching(2, 1) = 1;
    gJointTeaching(3, 1) = 3;
    gJointTeaching(4, 1) = 6;
    gClassCourseCount(7, 1) = 2;
    gClassCourseData(1, 1, 7, 1) = 3;
    gClassCourseData(1, 3, 7, 1) = 20;
    gClassCourseData(2, 1, 7, 1) = 1;
    gClassCourseData(2, 3, 7, 1) = 20;

    // In this mode the read takes gMergeGradesSourcePath instead of gClassDataPath. The last check
    // confirms that no file appears at the school's own path.
    gOperationMode = QStringLiteral("合并其他年级课表");
    gMergeGradesSourcePath
        = writeClassData({ QStringLiteral("(1), 7 , 1 ,003,006"), QStringLiteral("(2), 8 , 1 ,002,005") },
            { head(7, 1, QStringLiteral("初一１班未")), num(-1), head(7, 2, QStringLiteral("初一２班未")),
                num(-1), head(8, 1, QStringLiteral("初二１班")), row(1, 7, 20), row(2, 8, 20), num(-2) },
            -1, QStringLiteral("他_Bjsz.txt"));
    LoadClassData();

    EXPECT_TRUE(dialogs->prompts.empty());
    // The other file repeats the record already held for 初一１班 and adds one for 初二１班, so two remain
    // and not three.
    ASSERT_EQ(gJointTeachingCount, 2);
    EXPECT_EQ(jointRecord(1), (std::vector<int> { 7, 1, 3, 6 }));
    EXPECT_EQ(jointRecord(2), (std::vector<int> { 8, 1, 2, 5 }));
    EXPECT_EQ(gClassCourseCount(7, 1), 2);
    EXPECT_EQ(classRow(7, 1, 1)[0], 3);
    EXPECT_EQ(gClassCourseCount(8, 1), 2);
    EXPECT_EQ(gTeacherLessonCount[5], 20) << "the merged joint teacher of 初二１班数学";
    EXPECT_EQ(gTeacherLessonCount[6], 20) << "the kept joint teacher of 初一１班英语";
    EXPECT_FALSE(QFile::exists(gClassDataPath));
}

// Gives both grades two classes, so that each class finds a place in the other grade when the year
// moves on.
class UpgradeReadTest : public ClassDataReaderTest {
protected:
    void SetUp() override
    {
        ClassDataReaderTest::SetUp();
        gUpgradeInProgress = 1;
        gOperationMode = QStringLiteral("升级");
        gClassesPerGrade[8] = 2;
        gTotalClassCount = 4;
        gClassNames(8, 2) = QStringLiteral("初二２班　");
    }
    // 初一 moves to 初二 and 初二 wraps to 初一.
    void read()
    {
        // 初一１班 is the one block that closes with -2, which stands for schedule order 2, so its
        // order can be followed to the new place. Courses and teachers differ between the two
        // grades' first classes, which shows where a value came from.
        writeClassData({},
            { head(7, 1, QStringLiteral("初一１班")), row(1, 1, 10), row(2, 2, 10), row(3, 3, 10),
                row(4, 4, 10), num(-2), head(7, 2, QStringLiteral("初一２班")), row(1, 1, 20), row(2, 2, 20),
                num(-1), head(8, 1, QStringLiteral("初二１班")), row(3, 5, 20), row(1, 6, 20), num(-1),
                head(8, 2, QStringLiteral("初二２班未")), row(1, 7, 20), row(2, 8, 20), num(-1) });
        LoadClassData();
    }
};

TEST_F(UpgradeReadTest, CoursesStayWithTheGradeAndTeachersMoveWithTheClass)
{
    gSchoolType = 4;
    gSchoolSystemYears[0] = 6;
    gSchoolSystemYears[1] = 2;
    read();
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join(u'\n').toStdString();
    // 初一１班's courses stay under 初一; its teachers and order go to the class's next-year place 初二１班.
    EXPECT_EQ(gClassCourseCount(7, 1), 4);
    EXPECT_EQ(gClassScheduleOrder(8, 1), 2);
    // The row mixes two sources: course 3 and its 20 lessons are 初二１班's own, while teacher 1 comes
    // from the first row of 初一１班.
    EXPECT_EQ(classRow(8, 1, 1), (std::vector<int> { 3, 1, 20, 0, 0 }));
    // 初一１班 of the new year: 初二１班's teachers on its first two rows, then rows 3 and 4 filled from the
    // pairs of that class by course (英语 was taught by 5; nobody taught 自习).
    EXPECT_EQ(classRow(7, 1, 1)[1], 5);
    EXPECT_EQ(classRow(7, 1, 2)[1], 6);
    EXPECT_EQ(classRow(7, 1, 3)[1], 5);
    EXPECT_EQ(classRow(7, 1, 4)[1], 0);
    EXPECT_EQ(gTeacherCourseGrades[5], QStringLiteral("00307")) << "the grade the class moves to";
    // 初二２班 moves to this place. Its rows add up to 20 + 20 = 40 lessons, yet the 未 in its heading
    // decides.
    EXPECT_EQ(gClassDataFinished(7, 2), 0) << "a class read as unfinished stays so during an upgrade";
}

// Whole rows travel with the class here, so the row counts change places too: 4 go to 初二１班 and 2
// to 初一１班. In the test above the 4 stayed under 初一.
TEST_F(UpgradeReadTest, CollegeMovesEverythingWithTheClass)
{
    gSchoolType = 1;
    gSchoolSystemYears[0] = 0;
    gSchoolSystemYears[1] = 0;
    gSchoolSystemYears[2] = 6;
    read();
    EXPECT_EQ(gClassCourseCount(8, 1), 4);
    EXPECT_EQ(classRow(8, 1, 4), (std::vector<int> { 4, 4, 10, 0, 0 }));
    EXPECT_EQ(gClassCourseCount(7, 1), 2);
    EXPECT_EQ(classRow(7, 1, 1), (std::vector<int> { 3, 5, 20, 0, 0 }));
}

} // namespace
