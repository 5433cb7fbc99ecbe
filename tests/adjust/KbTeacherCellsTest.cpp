// The cells of the teacher and room grids without widgets, on the demonstration school (a junior secondary
// school: grade 7 is "1", at most 9 classes a grade): texts, colours, backgrounds and the teaching summary.
#include "DemoSchool.h"

#include "adjust/KbCells.h"
#include "adjust/KbTeacherCells.h"
#include "core/CellCoding.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "core/TeachingSummary.h"
#include "platform/VbString.h"
#include "support/TestEnv.h"

using namespace Module1;

namespace {

class KbTeacherCellsTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        adjusttest::copyDemoSchool(tempDir.path(), false);
        adjusttest::readSchool();
        gOperationMode = QStringLiteral("查班");
    }
    adjust::CellLook look(const QString& cell, const QString& other, int kch = 0, int grade = 0, int cls = 0)
    {
        return adjust::TeacherCellLook(cell, other, owner, kch, grade, cls, colourSlots);
    }
    adjust::CellLook look(const QString& cell) { return look(cell, cell); }
    // Unified lesson n of that kind, teachers and classes.
    static void setUnified(int n, const QString& kind, const QString& teachers, const QString& classes)
    {
        gUnifiedLessonCount = std::max(gUnifiedLessonCount, n);
        gUnifiedLessons.redimPreserve({ { 1, 7 }, { 1, gUnifiedLessonCount } });
        gUnifiedLessonScopes.redimPreserve({ { 0, gUnifiedLessonCount } });
        gUnifiedLessons(1, n) = kind;
        gUnifiedLessons(2, n) = classes;
        gUnifiedLessons(5, n) = teachers;
        gUnifiedLessonScopes[n] = classes;
    }
    int owner = 1;
    adjust::CourseSlots colourSlots {};
};

TEST_F(KbTeacherCellsTest, BlocksFreeCellsLessonsAndUnifiedLessons)
{
    // A lesson of 初一3班 (grade 7 is the first of the junior stage).
    const QString lesson = TeacherLessonCellText(2, 7, 3, 0);
    struct Case {
        QString cell;
        QString text;
        int fore;
    };
    // The head teacher of 初二2班 gives the whole school's class meeting.
    owner = gHeadTeacher(8, 2);
    ASSERT_GT(owner, 0);
    ASSERT_EQ(HeadTeacherClassCode(owner), QStringLiteral("0802"));
    setUnified(1, QStringLiteral("5"), QStringLiteral("班主任"), QStringLiteral("0000"));
    setUnified(2, QStringLiteral("6"), QStringLiteral("001"), QStringLiteral("0000"));
    setUnified(3, QStringLiteral("8"), QStringLiteral("001"), QStringLiteral("0901"));
    setUnified(4, QStringLiteral("8"), QStringLiteral("001"), QStringLiteral("09010902"));
    setUnified(5, QStringLiteral("7"), QStringLiteral("001"), QStringLiteral("0800"));
    setUnified(6, QStringLiteral("7"), QStringLiteral("001"), QStringLiteral("08000900"));
    const Case cases[] = {
        { QString(), QStringLiteral("　"), adjust::colour::Blue },
        { QStringLiteral("3"), QStringLiteral("■"), adjust::colour::Grey },
        { QStringLiteral("2"), QStringLiteral("●"), adjust::colour::Grey },
        { QStringLiteral("6"), QStringLiteral("会"), adjust::colour::Grey },
        { QStringLiteral("7"), QStringLiteral("教"), adjust::colour::Grey },
        { lesson, QStringLiteral("13"), adjust::SlotColour(1) },
        { TeacherUnifiedCellText(2, 1, 0), QStringLiteral("22"), adjust::SlotColour(1) },
        { TeacherUnifiedCellText(2, 2, 0), QStringLiteral("校"), adjust::SlotColour(1) },
        { TeacherUnifiedCellText(2, 3, 0), QStringLiteral("31"), adjust::SlotColour(1) },
        { TeacherUnifiedCellText(2, 4, 0), QStringLiteral("统"), adjust::SlotColour(1) },
        { TeacherUnifiedCellText(2, 5, 0), platform::TrimRight(gGradeNames[8]).right(1),
            adjust::SlotColour(1) },
        { TeacherUnifiedCellText(2, 6, 0), QStringLiteral("级"), adjust::SlotColour(1) },
    };
    for (const Case& c : cases) {
        const adjust::CellLook l = look(c.cell);
        EXPECT_EQ(l.text, c.text) << c.cell.toStdString();
        EXPECT_EQ(l.fore, c.fore) << c.cell.toStdString();
        EXPECT_EQ(l.back, adjust::colour::White) << c.cell.toStdString();
    }
    // A meeting course shows "班" in grey.
    gCourseNames[4] = QStringLiteral("班会　");
    const adjust::CellLook meeting = look(TeacherLessonCellText(4, 7, 3, 0));
    EXPECT_EQ(meeting.text, QStringLiteral("班"));
    EXPECT_EQ(meeting.fore, adjust::colour::Grey);
    // Placing by teacher with teachers shown in the class grid: the short name, then the class's name.
    gOperationMode = QStringLiteral("人师");
    gClassTimetableTeacherDisplay = 1;
    EXPECT_EQ(look(lesson).text, platform::TrimRight(gCourseShortNames[2]) + gClassNames(7, 3));
}

TEST_F(KbTeacherCellsTest, BackgroundsMarkTemporaryChangesAndTheClassInQuestion)
{
    const QString lesson = TeacherLessonCellText(2, 7, 3, 0);
    EXPECT_EQ(look(QStringLiteral("3"), QString()).back, adjust::colour::LightCyan);
    EXPECT_EQ(look(QStringLiteral("3"), QString()).fore, adjust::colour::Grey);
    EXPECT_EQ(look(lesson, QString(), 2, 7, 3).back, adjust::colour::LightCyan); // cyan over orange
    EXPECT_EQ(look(lesson, lesson, 2, 7, 3).back, adjust::colour::LightOrange);
    EXPECT_EQ(look(lesson, lesson, 2, 7, 2).back, adjust::colour::White); // another class
    EXPECT_EQ(look(lesson, lesson, 1, 7, 3).back, adjust::colour::White); // another course
    EXPECT_EQ(look(QString(), QString(), 0, 0, 0).back, adjust::colour::White);
    gOperationMode = QStringLiteral("代课");
    EXPECT_EQ(look(lesson, lesson, 2, 7, 3).back, adjust::colour::White);
}

TEST_F(KbTeacherCellsTest, CoursesTakeTheSixColoursInTheOrderMet)
{
    std::vector<int> colours;
    for (int course = 1; course <= 7; ++course)
        colours.push_back(look(TeacherLessonCellText(course, 7, 1, 0)).fore);
    const std::vector<int> expected { 0xFF0000, 0x0040C0, 0x00C000, 0x00C0C0, 0x800080, 0x800000, 0x800000 };
    EXPECT_EQ(colours, expected);
    // The seventh course owns slot 6 now; the first keeps its colour.
    EXPECT_EQ(colourSlots[6], 7);
    EXPECT_EQ(look(TeacherLessonCellText(1, 8, 1, 0)).fore, 0xFF0000);

    // A room grid: slot 4 gives the standard colour; drawn again, the courses keep their colours.
    adjust::CourseSlots room {};
    std::vector<int> first, again;
    for (int pass = 0; pass < 2; ++pass)
        for (int course = 1; course <= 4; ++course) {
            const QString cell = TeacherLessonCellText(course, 7, 1, 0);
            (pass == 0 ? first : again).push_back(adjust::RoomCellLook(cell, room, 0).fore);
        }
    EXPECT_EQ(first, (std::vector<int> { 0xFF0000, 0x0040C0, 0x00C000, 0 }));
    EXPECT_EQ(again, first);
    // A free room cell keeps the colour of the cell before; unified kinds give "班", "校", "统".
    EXPECT_EQ(adjust::RoomCellLook(QString(), room, 0x123456).fore, 0x123456);
    setUnified(1, QStringLiteral("5"), QStringLiteral("班主任"), QStringLiteral("0000"));
    setUnified(2, QStringLiteral("6"), QStringLiteral("001"), QStringLiteral("0000"));
    setUnified(3, QStringLiteral("7"), QStringLiteral("001"), QStringLiteral("0800"));
    const QStringList texts { QStringLiteral("班"), QStringLiteral("校"), QStringLiteral("统") };
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(adjust::RoomCellLook(TeacherUnifiedCellText(1, n, 0), room, 0).text, texts[n - 1]);
    gClassTimetableTeacherDisplay = 2;
    EXPECT_EQ(adjust::RoomCellLook(TeacherLessonCellText(1, 8, 3, 0), room, 0).text, gClassNames(8, 3));
}

TEST_F(KbTeacherCellsTest, TeachingSummaryNamesEachCourseOnce)
{
    struct Case {
        int shortLength;
        int schoolType;
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        { 2, 4, "语文初一语文初二数学初一", "语文初一初二数学初一" },
        { 2, 4, "语文初一数学初一语文初二", "语文初一数学初一初二" }, { 2, 4, "语文初一", "语文初一" },
        { 2, 7, "语文小一语文小二", "语文一二" }, // a primary school loses "小"
        { 1, 4, "语初一数初一语初二", "语初一数初一初二" }, // one-character short names: groups of three
        { 2, 4, "语文一　语文二　", "语文一二" }, // one-character grade names lose their filling
    };
    for (const Case& c : cases) {
        gCourseShortNameLength = c.shortLength;
        gSchoolType = c.schoolType;
        QString a = QString::fromUtf8(c.in);
        Clrkqk(a, false);
        EXPECT_EQ(a, QString::fromUtf8(c.out)) << c.in;
    }
    // The full-name form blanks repeated names on its own groups.
    gSchoolType = 4;
    gCourseShortNameLength = 2;
    gCourseCount = 3;
    gCourseNames[1] = QStringLiteral("语文　　");
    gCourseShortNames[1] = QStringLiteral("语文");
    gCourseNames[2] = QStringLiteral("信息技术");
    gCourseShortNames[2] = QStringLiteral("信息");
    QString a = QStringLiteral("信息初一语文初一信息初二");
    Clrkqk(a, true);
    EXPECT_EQ(a, QStringLiteral("信息技术初一语文初一初二"));
}

} // namespace
