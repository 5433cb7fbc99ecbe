// The pickers' quick find under each window's rules, and the code and name orders of their lists.
#include "support/TestEnv.h"

#include "core/Model.h"
#include "core/QuickFind.h"

using namespace Module1;

namespace {

// Each test starts from the same small school, whose names are chosen so that a search can match
// by code, by text or by both.
class QuickFindTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so that whatever it does to the model cannot undo the tables
        // filled below.
        ModelTest::SetUp();
        // Teacher 1 has a full-width blank inside the name, teachers 3 and 13 hold the digits 12
        // while another teacher has that code, and teacher 4 repeats one character.
        const QStringList teachers { QStringLiteral("张　三"), QStringLiteral("李四"), QStringLiteral("王12"),
            QStringLiteral("五五五"), QStringLiteral("赵六"), QStringLiteral("钱七"), QStringLiteral("孙八"),
            QStringLiteral("周九"), QStringLiteral("吴十"), QStringLiteral("郑一"), QStringLiteral("冯二"),
            QStringLiteral("陈三"), QStringLiteral("12号") };
        gTeacherCount = int(teachers.size());
        gTeacherNameWidth = 3;
        gTeacherNames.redim({ { 0, 3 }, { 0, gTeacherCount } });
        for (int t = 1; t <= gTeacherCount; ++t)
            gTeacherNames(0, t) = teachers[t - 1];
        const QStringList courses { QStringLiteral("空课"), QStringLiteral("语文"), QStringLiteral("数学"),
            QStringLiteral("英语"), QStringLiteral("早自习"), QStringLiteral("自习") };
        // The list starts with course 0, the empty lesson, so a count of 6 covers codes 0 to 5.
        gCourseCount = int(courses.size());
        gCourseNameWidth = 3;
        // One slot more than the courses need, to hold the decoy name written after the loop.
        gCourseNames.redim({ { 0, gCourseCount + 1 } });
        for (int c = 0; c < gCourseCount; ++c)
            gCourseNames[c] = courses[c];
        gCourseNames[gCourseCount] = QStringLiteral("自习室"); // beyond the courses: never found
    }
};

TEST_F(QuickFindTest, RefusedTextsUnderEachRule)
{
    using R = QuickFindRefusal;
    // LetterRange compares the whole text, so "Yz" falls inside the range and "Za" outside it.
    // LeadingLetter looks at the start only, which refuses "Za" but lets "张a" through. A lone
    // blank is refused only by the rule that names it.
    const struct {
        const char16_t* typed;
        R rule;
        bool refused;
    } cases[] = {
        { u"a", R::LetterRange, true },
        { u"L", R::LetterRange, true },
        { u"Yz", R::LetterRange, true },
        { u"Z", R::LetterRange, true },
        { u"z", R::LetterRange, true },
        { u"Za", R::LetterRange, false }, // past "Z" as a string
        { u"张a", R::LetterRange, false },
        { u"5", R::LetterRange, false },
        { u" ", R::LetterRange, false },
        { u"", R::LetterRange, false },
        { u" ", R::LetterRangeOrBlank, true },
        { u"　", R::LetterRangeOrBlank, true },
        { u"b", R::LetterRangeOrBlank, true },
        { u"张", R::LetterRangeOrBlank, false },
        { u"Za", R::LeadingLetter, true },
        { u"张a", R::LeadingLetter, false },
        { u"a", R::None, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuickFindRefused(QString::fromUtf16(c.typed), c.rule), c.refused)
            << QString::fromUtf16(c.typed).toStdString() << " rule " << int(c.rule);
}

TEST_F(QuickFindTest, HalfWidthBlanksSearchAsFullWidthOnes)
{
    using B = QuickFindBlanks;
    // EachToFullWidth keeps the number of blanks, so two stay two. TrailingAndSecond reduces two
    // trailing blanks to one and otherwise converts a blank only as the second character: in "张三四
    // 五" it is the fourth and stays half-width.
    const struct {
        const char16_t* typed;
        B rule;
        const char16_t* searched;
    } cases[] = {
        { u"张 三", B::EachToFullWidth, u"张　三" },
        { u"张  ", B::EachToFullWidth, u"张　　" },
        { u"张  ", B::TrailingAndSecond, u"张　" },
        { u"张 三", B::TrailingAndSecond, u"张　三" },
        { u"张三 ", B::TrailingAndSecond, u"张三　" },
        { u"张三四 五", B::TrailingAndSecond, u"张三四 五" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuickFindSearchText(QString::fromUtf16(c.typed), c.rule), QString::fromUtf16(c.searched))
            << QString::fromUtf16(c.typed).toStdString();
}

TEST_F(QuickFindTest, TeachersFoundByCodeOrPartOfTheName)
{
    // The two rule sets differ on "12": the class data rules carry on past teacher 12 and reach
    // 12号 as teacher 13, while the conditions rules stop at the teacher whose code was typed. An
    // empty text finds nobody, although every name contains it.
    const struct {
        const char16_t* typed;
        QuickFindRules rules;
        std::vector<int> found;
    } cases[] = {
        { u"5", kClassDataFindRules, { 5 } },
        { u"张 三", kClassDataFindRules, { 1 } },
        { u"五", kClassDataFindRules, { 4 } }, // a name holding the text three times is listed once
        { u"三", kClassDataFindRules, { 1, 12 } },
        { u"12", kClassDataFindRules, { 3, 12, 13 } }, // names holding "12" and teacher 12
        { u"12", kConditionsFindRules, { 3, 12 } }, // teacher 12 ends the search
        { u"a", kClassDataFindRules, {} }, // refused
        { u"刘", kClassDataFindRules, {} },
        { u"", kClassDataFindRules, {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuickFindTeachers(QString::fromUtf16(c.typed), c.rules), c.found)
            << QString::fromUtf16(c.typed).toStdString();
}

TEST_F(QuickFindTest, CoursesNeverFindTheEmptyLessonOrCodesBeyondTheCourses)
{
    // Courses 4 and 5 contain the text; so does the decoy at index 6, which must stay out.
    EXPECT_EQ(
        QuickFindCourses(QStringLiteral("自习"), kClassDataCourseFindRules), (std::vector<int> { 4, 5 }));
    // Only course 0 has 课 in its name, so the result is empty, and typing its code does not reach
    // it either.
    EXPECT_EQ(QuickFindCourses(QStringLiteral("课"), kClassDataCourseFindRules), std::vector<int> {});
    EXPECT_EQ(QuickFindCourses(QStringLiteral("0"), kClassDataCourseFindRules), std::vector<int> {});
    EXPECT_EQ(QuickFindCourses(QStringLiteral("3"), kClassDataCourseFindRules), std::vector<int> { 3 });
}

TEST_F(QuickFindTest, NameOrderIsPinyinWithEqualNamesByCodeAndTheNoneItemOnTop)
{
    // Teacher 004 is placed before 003 although their names are equal, so a sort that merely kept
    // the input order for ties would fail.
    const QStringList items { QStringLiteral("000无"), QStringLiteral("004张　三"), QStringLiteral("001王五"),
        QStringLiteral("002李四"), QStringLiteral("003张　三") };
    const QStringList byName = SortItemsByName(items, 3);
    EXPECT_EQ(byName,
        (QStringList { QStringLiteral("000无"), QStringLiteral("002李四　"), QStringLiteral("001王五　"),
            QStringLiteral("003张　三"), QStringLiteral("004张　三") }));
    // A list narrowed by a quick find gets no "none" item and loses none of its own.
    EXPECT_EQ(SortItemsByName(items.mid(1, 2), 3),
        (QStringList { QStringLiteral("001王五　"), QStringLiteral("004张　三") }));
    // Back to code order; the names keep the blanks they gained.
    EXPECT_EQ(SortItemsByCode(byName),
        (QStringList { QStringLiteral("000无"), QStringLiteral("001王五　"), QStringLiteral("002李四　"),
            QStringLiteral("003张　三"), QStringLiteral("004张　三") }));
    // By code point both pairs would come out the other way round (安 is U+5B89, 北 is U+5317), so
    // these checks tell pinyin order from a plain string comparison.
    EXPECT_TRUE(NameOrderLess(QStringLiteral("安"), QStringLiteral("北")));
    EXPECT_TRUE(NameOrderLess(QStringLiteral("李"), QStringLiteral("张")));
}

} // namespace
