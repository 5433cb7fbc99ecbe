/*
 * Pins down the texts in which timetable cells are stored, both parsed into fields and written
 * back from them. A class cell holds course, teacher and room in three digits each, then one kind
 * character and possibly asterisks for joined periods. Teacher and room cells have grade and class
 * in the middle and end with the room or the teacher. A unified lesson puts its own number where a
 * teacher or a grade and class would stand, so the form has to be known before those digits are
 * read.
 */
#include "core/CellCoding.h"
#include "core/Model.h"
#include "platform/Errors.h"
#include "support/TestEnv.h"

using namespace Module1;

namespace {

// The start values occur in no expected result, so an output that DecodeClassCell leaves unwritten
// fails the comparison instead of passing as 0.
struct Decoded {
    int course = -1, teacher = -1, room = -1;
    QString kind = QStringLiteral("?");
};

} // namespace

// One grade (7) of three classes, both layers.
class CellCodingTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // The dimensions are layer, day, period, grade and class. The class bound of 3 is the one
        // the error test steps over.
        gClassTimetable.redim({ { 1, 2 }, { 0, 15 }, { 0, 20 }, { 7, 7 }, { 0, 3 } });
    }
    static Decoded decode(int day, int period, int cls = 1)
    {
        Decoded d;
        DecodeClassCell(7, cls, day, period, d.course, d.teacher, d.room, d.kind);
        return d;
    }
};

TEST_F(CellCodingTest, DecodeClassCellTable)
{
    struct Case {
        const char* cell;
        int course, teacher, room;
        const char* kind;
    };
    // The text 0030170028** splits into 003, 017, 002 and 8. Kind 8 makes 017 a unified lesson
    // number, so the teacher comes out as 0 while room 2 is still read.
    const Case cases[] = {
        { "", 0, 0, 0, "" }, // free
        { "0120050030", 12, 5, 3, "0" }, // ordinary lesson
        { "0120050030*", 12, 5, 3, "0" }, // first of a joined pair
        { "0120050030**", 12, 5, 3, "0" }, // first of three joined periods
        { "0120050031", 12, 5, 3, "1" }, // locked
        { "0120050033*", 12, 5, 3, "3" }, // teacher busy, locked: still a teacher
        { "0030170006", 3, 0, 0, "6" }, // unified lesson 17: no teacher
        { "0030170028**", 3, 0, 2, "8" }, // unified lesson with a room and marks
        { "0000000000", 0, 0, 0, "0" }, // a scheduled empty lesson
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        gClassTimetable(1, 2, 3, 7, 1) = QString::fromUtf8(c.cell);
        const Decoded d = decode(2, 3);
        EXPECT_EQ(d.course, c.course);
        EXPECT_EQ(d.teacher, c.teacher);
        EXPECT_EQ(d.room, c.room);
        EXPECT_EQ(d.kind, QString::fromUtf8(c.kind));
        EXPECT_EQ(gClassTimetable(1, 2, 3, 7, 1), QString::fromUtf8(c.cell)) << "the cell is not changed";
    }
}

TEST_F(CellCodingTest, DecodeClassCellReadsTheCurrentLayer)
{
    gClassTimetable(1, 1, 1, 7, 2) = QStringLiteral("0010010010");
    gClassTimetable(2, 1, 1, 7, 2) = QStringLiteral("0020020020");
    EXPECT_EQ(decode(1, 1, 2).course, 1);
    // The layer is no argument of DecodeClassCell; it comes from this global, so the same class,
    // day and period now give the other text.
    gTimetableLayer = 2;
    const Decoded d = decode(1, 1, 2);
    EXPECT_EQ(d.course, 2);
    EXPECT_EQ(d.teacher, 2);
    EXPECT_EQ(d.room, 2);
}

TEST_F(CellCodingTest, DecodeClassCellOutsideTheTimetableIsError9)
{
    // Class 4 is above the bound of 3. The call must raise the subscript error, not pass the cell
    // off as free.
    try {
        decode(1, 1, 4);
        FAIL() << "no error";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.code, platform::kSubscriptRange);
    }
}

TEST_F(CellCodingTest, TypedClassCell)
{
    // Kind 3 counts as locked, kind 2 further down does not. The marks are kept apart in
    // joinMarks, and text() returns the ten characters without them.
    ClassCell c = ParseClassCell(QStringLiteral("0120050033**"));
    EXPECT_FALSE(c.isFree());
    EXPECT_TRUE(c.isLocked());
    EXPECT_FALSE(c.isUnified());
    EXPECT_EQ(c.joinMarks, 2);
    EXPECT_EQ(c.text(), "0120050033");

    c = ParseClassCell(QStringLiteral("0030170006"));
    EXPECT_TRUE(c.isUnified());
    EXPECT_EQ(c.teacher, 0);
    EXPECT_EQ(c.unifiedLesson, 17);
    EXPECT_EQ(c.text(), "0030170006") << "the lesson number goes back where it came from";

    EXPECT_TRUE(ParseClassCell(QString()).isFree());
    EXPECT_EQ(ParseClassCell(QString()).text(), "");
    EXPECT_FALSE(ParseClassCell(QStringLiteral("0000000000")).isFree()) << "空课 is a lesson";
    EXPECT_FALSE(ParseClassCell(QStringLiteral("0120050032")).isLocked());

    EXPECT_EQ(ClassCellText(12, 5, 3, kKindOrdinary), "0120050030");
    // For a unified kind the lesson number, here 17, is passed in the teacher's place.
    EXPECT_EQ(ClassCellText(3, 17, 0, u'6'), "0030170006");
    EXPECT_EQ(StripJoinMarks(QStringLiteral("0120050030***")), "0120050030");
    EXPECT_EQ(StripJoinMarks(QStringLiteral("0120050030")), "0120050030");
    EXPECT_EQ(JoinMarkCount(QStringLiteral("0120050030***")), 3);
    EXPECT_EQ(JoinMarkCount(QString()), 0);
}

TEST_F(CellCodingTest, TeacherCells)
{
    TeacherCell t = ParseTeacherCell(QStringLiteral("0120703003"));
    EXPECT_EQ(t.form, TeacherCell::Form::Lesson);
    EXPECT_EQ(t.course, 12);
    EXPECT_EQ(t.grade, 7);
    EXPECT_EQ(t.classNo, 3);
    EXPECT_EQ(t.room, 3);

    // Between course 002 and room 004 stands 9017 where a lesson has grade and class, such as
    // 0703. The leading 9 tells the two forms apart.
    t = ParseTeacherCell(QStringLiteral("0029017004"));
    EXPECT_EQ(t.form, TeacherCell::Form::Unified);
    EXPECT_EQ(t.course, 2);
    EXPECT_EQ(t.unifiedLesson, 17);
    EXPECT_EQ(t.room, 4);

    // A block is a single digit. The text 0000701000 below has course 0 but is ten digits long, so
    // it stays a lesson.
    t = ParseTeacherCell(QStringLiteral("7"));
    EXPECT_EQ(t.form, TeacherCell::Form::Block);
    EXPECT_EQ(t.block, kBlockResearch);
    EXPECT_EQ(ParseTeacherCell(QString()).form, TeacherCell::Form::Free);

    EXPECT_TRUE(IsTeacherBlock(QStringLiteral("3")));
    EXPECT_FALSE(IsTeacherBlock(QString()));
    EXPECT_FALSE(IsTeacherBlock(QStringLiteral("0000701000"))) << "an empty lesson of grade 7 is a lesson";

    EXPECT_EQ(TeacherLessonCellText(12, 7, 3, 3), "0120703003");
    EXPECT_EQ(TeacherUnifiedCellText(2, 17, 4), "0029017004");
}

TEST_F(CellCodingTest, TeacherBlockReasonsAndGlyphs)
{
    // Codes 1 and 5 share one reason; a lesson and a free cell have none and give an empty string.
    const std::pair<const char*, const char*> reasons[] = {
        { "2", "教师要求" },
        { "3", "下午首节和上午末节不都排" },
        { "4", "两人不同时排某节" },
        { "6", "会议" },
        { "7", "教研活动" },
        { "8", "备课活动" },
        { "9", "其他原因" },
        { "5", "学校要求" },
        { "1", "学校要求" },
        { "0120703003", "" },
        { "", "" },
    };
    for (const auto& [cell, reason] : reasons)
        EXPECT_EQ(TeacherBlockReason(QString::fromUtf8(cell)), QString::fromUtf8(reason)) << cell;
    EXPECT_EQ(TeacherBlockGlyph(QStringLiteral("3")), "■");
    EXPECT_EQ(TeacherBlockGlyph(QStringLiteral("4")), "◆");
    // A block code without a symbol is shown as its own digit.
    EXPECT_EQ(TeacherBlockGlyph(QStringLiteral("2")), "2");
}

TEST_F(CellCodingTest, RoomCells)
{
    // The layout is that of a teacher's cell, but the last three digits are the teacher: 012, 07,
    // 03, 005.
    RoomCell r = ParseRoomCell(QStringLiteral("0120703005"));
    EXPECT_EQ(r.form, RoomCell::Form::Lesson);
    EXPECT_EQ(r.course, 12);
    EXPECT_EQ(r.grade, 7);
    EXPECT_EQ(r.classNo, 3);
    EXPECT_EQ(r.teacher, 5);

    r = ParseRoomCell(QStringLiteral("0039017999"));
    EXPECT_EQ(r.form, RoomCell::Form::Unified);
    EXPECT_EQ(r.unifiedLesson, 17);
    // The 999 in the teacher's digits stands for more than one teacher and comes back as
    // kSeveralTeachers.
    EXPECT_EQ(r.teacher, kSeveralTeachers);
    EXPECT_EQ(ParseRoomCell(QString()).form, RoomCell::Form::Free);

    EXPECT_EQ(RoomLessonCellText(12, 7, 3, 0), "0120703000");
    EXPECT_EQ(RoomUnifiedCellText(3, 17, kSeveralTeachers), "0039017999");
}
