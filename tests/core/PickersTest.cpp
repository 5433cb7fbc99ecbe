// The pickers' logic without widgets: refused quick-find texts, the matches of the teacher and course
// quick finds, and the sorts by code and by name with the none items.
#include "support/TestEnv.h"

#include "core/Model.h"
#include "core/Pickers.h"

using namespace Module1;

namespace {

// Tests here fill the global teacher and course tables directly instead of loading a school, so a
// count and its array must be set together.
class PickersTest : public testkit::ModelTest {
protected:
    // Replaces the teacher list: names[0] becomes teacher 1, and index 0 stays unwritten because
    // teacher codes start at 1.
    static void teachers(const QStringList& names)
    {
        gTeacherCount = int(names.size());
        // The bounds are inclusive, so the count has to be set first for the last teacher to have
        // a slot.
        gTeacherNames.redim({ { 0, 3 }, { 0, gTeacherCount } });
        for (int t = 1; t <= gTeacherCount; ++t)
            gTeacherNames(0, t) = names[t - 1];
        gTeacherNameWidth = 3;
    }
};

TEST_F(PickersTest, HalfWidthLettersAndLoneBlanksAreRefused)
{
    // The letter check behaves as a string range: "yes" sorts before "z" and is refused, while
    // "zz" sorts after it and passes. Both rule sets must agree on every row, including the
    // full-width blank.
    const std::pair<const char16_t*, bool> cases[] = { { u"a", true }, { u"B", true }, { u"yes", true },
        { u"z", true }, { u"Z", true }, { u"zz", false }, { u" ", true }, { u"　", true }, { u"12", false },
        { u"张", false }, { u"", false } };
    for (const auto& c : cases)
        for (const QuickFindRules& rules : { kConditionsFindRules, kConditionsCourseFindRules })
            EXPECT_EQ(QuickFindRefused(QString::fromUtf16(c.first), rules.refusal), c.second)
                << QString::fromUtf16(c.first).toStdString();
    // Two trailing half-width blanks become a single full-width one.
    EXPECT_EQ(
        QuickFindSearchText(QStringLiteral("王  "), kConditionsFindRules.blanks), QStringLiteral("王　"));
    EXPECT_EQ(
        QuickFindSearchText(QStringLiteral("王 五"), kConditionsFindRules.blanks), QStringLiteral("王　五"));
    // The course rules leave an inner blank alone and convert only a trailing one, unlike the
    // teacher rules above.
    EXPECT_EQ(QuickFindSearchText(QStringLiteral("王 五"), kConditionsCourseFindRules.blanks),
        QStringLiteral("王 五"));
    EXPECT_EQ(QuickFindSearchText(QStringLiteral("王 五 "), kConditionsCourseFindRules.blanks),
        QStringLiteral("王 五　"));
}

TEST_F(PickersTest, QuickFindListsNamesHoldingTheTextAndStopsAtTheTeacherOfTheNumber)
{
    // The generated names contain neither digits nor 张, so only the two names planted below can
    // match by text.
    QStringList names;
    for (int t = 1; t <= 14; ++t)
        names << QStringLiteral("教师") + QChar(0x4E00 + t);
    names[4] = QStringLiteral("张12"); // teacher 5 holds the digits
    names[13] = QStringLiteral("张　三"); // teacher 14
    teachers(names);
    // Teacher 5 matches by name and teacher 12 by number; results come in code order.
    EXPECT_EQ(TeacherQuickFind(QStringLiteral("12")),
        (QStringList { QStringLiteral("005张12"), QStringLiteral("012") + names[11] }));
    EXPECT_EQ(TeacherQuickFind(QStringLiteral("3")), QStringList { QStringLiteral("003") + names[2] });
    EXPECT_EQ(TeacherQuickFind(QStringLiteral("张")),
        (QStringList { QStringLiteral("005张12"), QStringLiteral("014张　三") }));
    // The typed blank turns full-width before the search, so it matches teacher 14 but not 张12.
    EXPECT_EQ(TeacherQuickFind(QStringLiteral("张 ")), QStringList { QStringLiteral("014张　三") });
    EXPECT_TRUE(TeacherQuickFind(QStringLiteral("0")).isEmpty());

    // The count includes course 0, so 4 means codes 0 to 3, and index 4 is a filled slot outside
    // the list.
    gCourseCount = 4;
    gCourseNames.redim({ { 0, 5 } });
    gCourseNames[0] = QStringLiteral("空课");
    gCourseNames[1] = QStringLiteral("语文");
    gCourseNames[2] = QStringLiteral("课外活动");
    gCourseNames[3] = QStringLiteral("班会");
    gCourseNames[4] = QStringLiteral("课后"); // past the count
    // Courses 0, 2 and 4 all contain 课, yet only 2 is a real lesson within the count.
    EXPECT_EQ(CourseQuickFind(QStringLiteral("课")), QStringList { QStringLiteral("002课外活动") });
    EXPECT_TRUE(CourseQuickFind(QStringLiteral("0")).isEmpty());
    EXPECT_TRUE(CourseQuickFind(QStringLiteral("4")).isEmpty());
}

TEST_F(PickersTest, NameSortKeepsExactlyItsItemsAndTheNoneItemOnlyWhenPresent)
{
    // By code point 张 would come before 李 and 王, so the expected order below fails unless names
    // are compared by pinyin.
    teachers(
        { QStringLiteral("王五"), QStringLiteral("李四"), QStringLiteral("王五"), QStringLiteral("张三") });
    const QStringList sorted = SortItemsByName(TeacherItems(true), 3);
    EXPECT_EQ(sorted,
        (QStringList { QStringLiteral("000无"), QStringLiteral("002李四　"), QStringLiteral("001王五　"),
            QStringLiteral("003王五　"), QStringLiteral("004张三　") }));
    // A list narrowed by quick find: the same two items, no none item added.
    const QStringList narrowed { QStringLiteral("004张三"), QStringLiteral("002李四") };
    // With width 2 these two-character names gain no padding, unlike the width of 3 used above.
    EXPECT_EQ(
        SortItemsByName(narrowed, 2), (QStringList { QStringLiteral("002李四"), QStringLiteral("004张三") }));
    // Back to code order, padding kept as it is.
    EXPECT_EQ(SortItemsByCode(sorted).first(), QStringLiteral("000无"));
    EXPECT_EQ(SortItemsByCode(sorted).last(), QStringLiteral("004张三　"));
    EXPECT_EQ(SortItemsByCode(sorted).size(), 5);
}

} // namespace
