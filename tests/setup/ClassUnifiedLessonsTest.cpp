// The list of unified lessons that take periods of one class: its three sections in their fixed order
// with their counts, the lesson lines (teachers, head teachers, rooms, numbers) and the total.
#include "DemoSchool.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "setup/classdata/ClassUnifiedLessons.h"

using namespace Module1;

namespace {

// The tests describe unified lessons as rows of text, copy them into the global lesson tables and
// compare the text built for a class, or for a single lesson, with the expected wording. Lessons
// are numbered from 1 in the order they are given, and that number is the code printed at the end
// of a line. Names come from the loaded demonstration school, while the fixed wording, punctuation
// and blanks are spelled out, so a change in any of them shows up.
struct Lesson {
    QString kind, classes, periods, course, teachers, rooms, scope;
};

class ClassUnifiedLessonsTest : public setuptest::DemoSchoolTest {
protected:
    void SetUp() override
    {
        DemoSchoolTest::SetUp();
        loadDemo(false);
    }
    static void setLessons(const std::vector<Lesson>& lessons)
    {
        gUnifiedLessonCount = int(lessons.size());
        gUnifiedLessons.redim({ { 1, 7 }, { 1, std::max(gUnifiedLessonCount, 1) } });
        // The scopes are kept in a table of their own beside the lesson table. Both must cover the
        // same lesson numbers, and both keep room for one lesson when the list is empty.
        gUnifiedLessonScopes.redim({ { 0, std::max(gUnifiedLessonCount, 1) } });
        for (int n = 1; n <= gUnifiedLessonCount; ++n) {
            const Lesson& l = lessons[size_t(n - 1)];
            gUnifiedLessons(1, n) = l.kind;
            gUnifiedLessons(2, n) = l.classes;
            gUnifiedLessons(3, n) = l.periods;
            gUnifiedLessons(4, n) = l.course;
            gUnifiedLessons(5, n) = l.teachers;
            gUnifiedLessons(6, n) = l.rooms;
            gUnifiedLessonScopes[n] = l.scope;
        }
    }
    // Course names may contain full-width blanks, which the lesson lines leave out, so they are
    // removed here before comparing.
    static QString name(int course)
    {
        QString n = gCourseNames[course];
        return n.remove(platform::kFullBlank);
    }
};

TEST_F(ClassUnifiedLessonsTest, ThreeSectionsInTheirOrderWithCountsAndTheTotal)
{
    const QString grade = platform::Trim(gGradeNames[7]);
    const QString cls = platform::TrimRight(gClassNames(7, 2));
    ASSERT_TRUE(cls.endsWith(QStringLiteral("班")));
    // A class lesson first, then a grade lesson, then a whole-school one: the sections keep their order.
    setLessons({
        { "8", "070107020703", "0101", "002", "003", "000", "" },
        { "7", "070107020703070407050706", "0201", "003", "004005", "001", "0700" },
        { "7", "080108020803", "0202", "003", "006", "000", "0800" },
        { "5", "0000", "05040505", "001", "班主任", "000", "0000" },
        { "8", "08010802", "0301", "002", "003", "000", "" },
    });
    const setup::ClassUnifiedLessons list = setup::UnifiedLessonsOfClass(7, 2);
    EXPECT_EQ(list.title, cls + QStringLiteral("的统一课"));
    const QString room1 = platform::Trim(gRoomNames[1]);
    // Each line keeps the number from the full list, so the sections show 4, 2 and 1 in that
    // order. Lesson 4 has two positions of four digits and counts as 2 periods, giving a total of
    // 2 + 1 + 1 = 4. A room field of 000 adds no room part to the line.
    const QString expected = QStringLiteral("（一）全校统一课：\r\n") + QStringLiteral("　　　") + name(1)
        + QStringLiteral("，") + DayPeriodListText(QStringLiteral("05040505"))
        + QStringLiteral("，班主任，统一课代码：４\r\n") + QStringLiteral("　　　全校统一课共2节\r\n")
        + QStringLiteral("（二）") + grade + QStringLiteral("年级统一课：\r\n") + QStringLiteral("　　　")
        + grade + QStringLiteral("，") + name(3) + QStringLiteral("，")
        + DayPeriodListText(QStringLiteral("0201")) + QStringLiteral("，００４")
        + platform::Trim(gTeacherNames(0, 4)) + QStringLiteral("００５") + platform::Trim(gTeacherNames(0, 5))
        + QStringLiteral("， 001") + room1 + QStringLiteral("，统一课代码：２\r\n") + QStringLiteral("　　　")
        + grade + QStringLiteral("年级统一课共1节\r\n") + QStringLiteral("（三）") + cls
        + QStringLiteral("和其他班的统一课：\r\n") + QStringLiteral("　　　")
        + ClassListText(QStringLiteral("070107020703")) + QStringLiteral("，") + name(2)
        + QStringLiteral("，") + DayPeriodListText(QStringLiteral("0101")) + QStringLiteral("，００３")
        + platform::Trim(gTeacherNames(0, 3)) + QStringLiteral("，统一课代码：１\r\n")
        + QStringLiteral("　　　班级统一课共1节\r\n") + cls + QStringLiteral("的统一课总节数为4节");
    EXPECT_EQ(list.text, expected);
}

TEST_F(ClassUnifiedLessonsTest, NothingConcerningTheClassAndNoLessonsAtAll)
{
    setLessons({ { "8", "08010802", "0301", "002", "003", "000", "" },
        { "7", "0801", "0202", "003", "006", "000", "0800" } });
    const setup::ClassUnifiedLessons list = setup::UnifiedLessonsOfClass(7, 1);
    // Lessons exist but none concern this class: the three headings stay, each with 无 below it,
    // and the total is left out.
    EXPECT_EQ(list.text.count(QStringLiteral("　　　无")), 3);
    EXPECT_FALSE(list.text.contains(QStringLiteral("总节数")));
    EXPECT_TRUE(list.text.contains(
        QStringLiteral("（二）") + platform::Trim(gGradeNames[7]) + QStringLiteral("年级统一课")));

    // With no lessons at all the headings disappear too, and the title no longer names the class.
    setLessons({});
    const setup::ClassUnifiedLessons none = setup::UnifiedLessonsOfClass(7, 1);
    EXPECT_EQ(none.text, QStringLiteral("无"));
    EXPECT_EQ(none.title, QStringLiteral("统一课"));
}

TEST_F(ClassUnifiedLessonsTest, LessonLinesBreakAfterTheSixthTeacherAndPadTheirNumbers)
{
    // Twelve lessons make the lesson numbers two digits wide; the first lesson gets eight
    // teachers, enough to pass the break after the sixth.
    std::vector<Lesson> lessons(12, Lesson { "6", "0000", "0101", "001", "000", "000", "0000" });
    lessons[0].teachers = QStringLiteral("001002003004005006007008");
    setLessons(lessons);
    const QString line = setup::UnifiedLessonLine(1);
    // The continuation line is indented by full-width blanks, and their number follows the width
    // set for course names.
    const QString indent = QStringLiteral("\r\n") + QString(gCourseNameWidth + 10, platform::kFullBlank);
    const int cut = int(line.indexOf(indent));
    ASSERT_GT(cut, 0);
    EXPECT_TRUE(line.left(cut).endsWith(QStringLiteral("００６") + platform::Trim(gTeacherNames(0, 6))));
    EXPECT_TRUE(line.mid(cut + int(indent.size())).startsWith(QStringLiteral("００７")));
    EXPECT_EQ(line.count(QStringLiteral("\r\n")), 2) << "one break among the teachers, one at the end";
    // The number is padded to the width of the lesson count: lesson 1 of 12 is written as ０１. With
    // nine lessons, below, one digit is enough.
    EXPECT_TRUE(setup::UnifiedLessonLine(1).endsWith(QStringLiteral("统一课代码：０１\r\n")));
    EXPECT_TRUE(setup::UnifiedLessonLine(12).endsWith(QStringLiteral("统一课代码：１２\r\n")));
    EXPECT_TRUE(setup::UnifiedLessonLine(2).contains(QStringLiteral("，无教师，")));

    lessons.resize(9);
    setLessons(lessons);
    EXPECT_TRUE(setup::UnifiedLessonLine(9).endsWith(QStringLiteral("统一课代码：９\r\n")));
    // Without special rooms the room part is left out.
    gRoomCount = 0;
    lessons[0].rooms = QStringLiteral("001");
    setLessons(lessons);
    // Teacher codes are written in full-width digits, so an ordinary blank followed by 001 could
    // come only from the room part.
    EXPECT_FALSE(setup::UnifiedLessonLine(1).contains(QStringLiteral(" 001")));
}

} // namespace
