/*
 * Checks how schedule::HRkjsm turns a class cell into its teacher text and how schedule::Bjkbnfjs
 * adds that text to a course name. The fixture fills the global name table, head teachers and
 * unified lessons. Each test sets the display option, also a global, before it calls the function,
 * because the option is not among the arguments.
 */
#include "SwapFixture.h"

#include "core/CellCoding.h"
#include "core/Model.h"

using namespace Module1;
using testkit::SwapTest;

namespace {

class CellTeacherTextTest : public SwapTest {
protected:
    void SetUp() override
    {
        SwapTest::SetUp();
        const QStringList fields[] = {
            { QStringLiteral("　　　"), QStringLiteral("　"), QStringLiteral("　　"),
                QStringLiteral("　　　") },
            { QStringLiteral("欧阳小明"), QStringLiteral("欧"), QStringLiteral("欧阳"),
                QStringLiteral("欧阳小") },
            { QStringLiteral("李　四"), QStringLiteral("李"), QStringLiteral("李四"),
                QStringLiteral("李　四") },
        };
        // The table takes the form first and the teacher second, the reverse of fields:
        // fields[1][2], 欧阳, goes to gTeacherNames(2, 1).
        for (int t = 0; t <= 2; ++t)
            for (int f = 0; f <= 3; ++f)
                gTeacherNames(f, t) = fields[t][f];
        gHeadTeacher.redim({ { 7, 8 }, { 1, 3 } });
        gHeadTeacher(7, 1) = 2;

        // Unified lessons 1..7 by their teachers, each in 7/1 on Wednesday at the period of its number.
        const QStringList teachers
            = { QStringLiteral("班主任"), QStringLiteral("000"), QStringLiteral("001002003004005006"),
                  QStringLiteral("001002003004"), QStringLiteral("001002003004005006007008009010011012"),
                  QStringLiteral("002"), QStringLiteral("001002") };
        gUnifiedLessonCount = int(teachers.size());
        gUnifiedLessons.redim({ { 1, 7 }, { 1, gUnifiedLessonCount } });
        for (int u = 1; u <= gUnifiedLessonCount; ++u) {
            // Teachers are three-digit numbers run together, so lesson 4's twelve digits name four
            // teachers and give ４人. 班主任 in lesson 1 leads to 7/1's head teacher, teacher 2.
            gUnifiedLessons(5, u) = teachers[u - 1];
            // The second argument is the unified lesson's number here, where an ordinary lesson
            // passes its teacher.
            setClassCell(3, u, ClassCellText(kComputing, u, 0, u'5'));
        }
    }
};

} // namespace

TEST_F(CellTeacherTextTest, TeacherTextByDisplayOption)
{
    struct Case {
        const char* what;
        int day;
        int period;
        int display;
        int printWidth; // teacher-name width of the print window
        bool joint; // 数学 of 7/1 is taught jointly with teacher 2
        const char* expected;
    };
    // Display 1 to 3 pick a short form and 4 the full name. For a joint lesson 1 gives the number
    // of teachers instead, and the print width matters only at 4: width 6 joins the first three
    // characters of both names.
    const Case cases[] = {
        { "one character", 1, 1, 1, 0, false, "欧" },
        { "two characters", 1, 1, 2, 0, false, "欧阳" },
        { "first three characters", 1, 1, 3, 0, false, "欧阳小" },
        { "full name", 1, 1, 4, 0, false, "欧阳小明" },
        { "no option", 1, 1, 0, 0, false, "欧阳小明" },
        { "a free cell shows teacher 0's blanks", 4, 4, 1, 0, false, "　" },
        { "unified: head teachers, one character", 3, 1, 1, 0, false, "李四" },
        { "unified: head teachers, full name", 3, 1, 4, 0, false, "李四" },
        { "unified: no teacher", 3, 2, 2, 0, false, "　　" },
        { "unified: every teacher", 3, 3, 1, 0, false, "全体" },
        { "unified: four teachers", 3, 4, 1, 0, false, "４人" },
        { "unified: twelve teachers", 3, 5, 2, 0, false, "１２人" },
        { "unified: one teacher, one character", 3, 6, 1, 0, false, "李" },
        { "unified: one teacher, two characters", 3, 6, 2, 0, false, "李四" },
        { "unified: one teacher, first three characters", 3, 6, 3, 0, false, "李　四" },
        { "unified: one teacher, full name", 3, 6, 4, 0, false, "李　四" },
        { "unified: two teachers", 3, 7, 3, 0, false, "欧李" },
        { "joint: one character", 1, 1, 1, 0, true, "２" },
        { "joint: two characters", 1, 1, 2, 0, true, "欧李" },
        { "joint: first three characters", 1, 1, 3, 0, true, "欧＆李" },
        { "joint: full names, print width 3", 1, 1, 4, 3, true, "欧＆李" },
        { "joint: full names, print width 4", 1, 1, 4, 4, true, "欧阳李四" },
        { "joint: full names, print width 6", 1, 1, 4, 6, true, "欧阳小李　四" },
        { "joint: full names, any other width", 1, 1, 4, 8, true, "欧阳＆李四" },
        { "joint teaching of another course", 2, 2, 2, 0, true, "李四" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row sets all its options, joint teaching included, so that nothing carries over
        // from the row before.
        gClassTimetableTeacherDisplay = c.display;
        gPrintTeacherNameWidth = c.printWidth;
        if (c.joint)
            setJointTeaching({ { 7, 1, kMaths, 2 } });
        else
            setJointTeaching({});
        EXPECT_EQ(schedule::HRkjsm(7, 1, c.day, c.period), QString::fromUtf8(c.expected));
    }
}

TEST_F(CellTeacherTextTest, ReadsTheLayerShownAndCellsWithJoinMarks)
{
    gClassTimetableTeacherDisplay = 2;
    // Only layer 2 gets teacher 2 here, so 李四 can come only from the layer chosen below.
    classCell(2, 1, 1, 7, 1) = ClassCellText(kMaths, 2, 0, u'0');
    gTimetableLayer = 2;
    EXPECT_EQ(schedule::HRkjsm(7, 1, 1, 1), u"李四");
    // A unified lesson joined to the next period keeps its teachers.
    classCell(2, 3, 6, 7, 1) += QStringLiteral("*");
    EXPECT_EQ(schedule::HRkjsm(7, 1, 3, 6), u"李四");
}

TEST_F(CellTeacherTextTest, CellTextFitsTheCourseTextToTheGridAndAddsTheTeacher)
{
    struct Case {
        int display;
        const char* style;
        int shortLength;
        int nameWidth;
        const char* course;
        const char* expected;
    };
    const Case cases[] = {
        { 0, "Dz1", 1, 4, "数　", "数　" },
        { 1, "Dz1", 1, 4, "数　", "数欧" },
        { 1, "Dz1", 2, 4, "数学　", "数学　欧" },
        { 2, "Dz6", 1, 5, "信息技术课", "信息技术课　欧阳" },
        { 2, "Xz4", 1, 3, "数学课", "数学课　欧阳" },
        { 2, "Dz4", 1, 4, "数学", "数学欧阳" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.course);
        gClassTimetableTeacherDisplay = c.display;
        session.mClassGridStyle = QString::fromUtf8(c.style);
        gCourseShortNameLength = c.shortLength;
        gCourseNameWidth = c.nameWidth;
        QString text = QString::fromUtf8(c.course);
        // The text is changed in place. Grade and class come last here, but first in HRkjsm.
        schedule::Bjkbnfjs(session, text, 1, 1, 7, 1);
        EXPECT_EQ(text, QString::fromUtf8(c.expected));
    }
}
