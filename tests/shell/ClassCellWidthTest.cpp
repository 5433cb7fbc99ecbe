#include "support/TestEnv.h"

#include "core/Model.h"
#include "platform/Errors.h"
#include "shell/ClassCellWidth.h"

using namespace Module1;

namespace {

class ClassCellWidthTest : public testkit::ModelTest { };

struct WidthCase {
    const char* name;
    int courseChars;
    int teacherDisplay;
    int nameWidth;
    int classFont;
    float teacherFont;
    int codeDigits;
    double expected;
};

} // namespace

TEST_F(ClassCellWidthTest, MultipleOfTheTeacherTimetableWidth)
{
    const WidthCase cases[] = {
        // 18 x 2 / 30 + 1 = 2.2
        { "two course characters", 2, 0, 3, 18, 10, 3, 3 },
        // 8 / 20 + 1 = 1.4
        { "one course character", 1, 0, 3, 8, 10, 2, 2 },
        // 24 x 13 / 16 + 1 + 1 + 1 = 22.5: eight course characters and a five-character name
        { "full names", 8, 4, 5, 24, 8, 2, 23 },
        // a class font not yet set counts as 18
        { "class font unset", 2, 0, 3, 0, 10, 3, 3 },
        // three teacher characters: 18 x 5 / 20 + 1 = 5.5
        { "three teacher characters", 2, 3, 3, 18, 10, 2, 6 },
        // whole on paper: 17 x 6 / 20.4 + 1 + 1 = 7, although 10.2 is stored a little below 10.2
        { "whole multiple", 6, 0, 3, 17, 10.2f, 2, 7 },
    };
    for (const WidthCase& c : cases) {
        gClassTimetableCourseChars = c.courseChars;
        gClassTimetableTeacherDisplay = c.teacherDisplay;
        gTeacherNameWidth = c.nameWidth;
        gClassTimetableFontSize = c.classFont;
        gTeacherTimetableFontSize = c.teacherFont;
        gClassCodeDigits = c.codeDigits;
        EXPECT_EQ(ClassCellWidthMultiple(), c.expected) << c.name;
    }
}

TEST_F(ClassCellWidthTest, RepairsItsInputs)
{
    gClassTimetableCourseChars = 0;
    gClassTimetableTeacherDisplay = 7;
    gTeacherNameWidth = 0;
    gClassTimetableFontSize = 18;
    gTeacherTimetableFontSize = 10;
    gClassCodeDigits = 3;
    EXPECT_EQ(ClassCellWidthMultiple(), 3);
    EXPECT_EQ(gClassTimetableCourseChars, 2);
    EXPECT_EQ(gClassTimetableTeacherDisplay, 0);
    EXPECT_EQ(gTeacherNameWidth, 3);
    // The font is only read as 18, not stored.
    gClassTimetableFontSize = 0;
    ClassCellWidthMultiple();
    EXPECT_EQ(gClassTimetableFontSize, 0);

    // The whole name with an unknown name width counts three characters: 18 x 5 / 30 + 1 = 4.
    gTeacherNameWidth = 0;
    gClassTimetableTeacherDisplay = 4;
    gClassTimetableFontSize = 18;
    EXPECT_EQ(ClassCellWidthMultiple(), 4);
}

TEST_F(ClassCellWidthTest, NoTeacherFontIsADivisionByZero)
{
    gTeacherTimetableFontSize = 0;
    try {
        ClassCellWidthMultiple();
        FAIL() << "no error";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.code, 11);
    }
}
