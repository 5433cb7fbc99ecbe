// The class confirmation's work without widgets: equal names, shared head teachers, the rows that stop
// it, the class model it writes, the rule default and the dates it derives, and the renumbering after a
// deleted class.
#include "support/TestEnv.h"

#include "core/Model.h"
#include "setup/ConditionsClasses.h"

using namespace Module1;
using namespace Qt::StringLiterals;
using setup::ClassRow;

namespace {

using ConditionsClassesTest = testkit::ModelTest;

// Names are compared by grade and class together, after padding and a final 班 are set aside. That
// makes the three 初一 rows equal, while the 初二 row with the same １ stays apart. Three equal rows
// are reported as pairs, hence three messages and not one.
TEST_F(ConditionsClassesTest, EqualNamesAndSharedHeadTeachersAreReported)
{
    const std::vector<ClassRow> rows { { u"0701"_s, u"初一"_s, u"１"_s, u"003张三"_s, {} },
        { u"0702"_s, u"初一"_s, u"１班"_s, u"003张三"_s, {} }, { u"0703"_s, u"初一"_s, u"１　"_s, {}, {} },
        { u"0801"_s, u"初二"_s, u"１"_s, {}, {} } };
    const QStringList messages = setup::duplicateClassNameMessages(rows);
    ASSERT_EQ(messages.size(), 3); // 0701/0702, 0701/0703, 0702/0703
    EXPECT_EQ(messages[0],
        u"　　代码为0701和0702的班级名相同，都是“初一１班”，请在表格里直接修改（输入新值后要回车）！修改后按“确定”按纽。"_s);
    // The list ends with a full-width space after its group, which the expected text has to
    // include.
    EXPECT_EQ(setup::sharedHeadTeacherList(rows), u"0701和0702　"_s);
    EXPECT_TRUE(setup::sharedHeadTeacherList({ rows[2], rows[3] }).isEmpty())
        << "no head teacher is never shared";
}

// A row's code is two digits of grade and two of class. The second case starts grade 07 at 02; the
// third has a correct grade 07 but starts grade 08 at 02, so the check must be made for each grade
// and not just for the first row. An empty text means the rows may be confirmed.
TEST_F(ConditionsClassesTest, RowsThatStopTheConfirmation)
{
    const struct {
        std::vector<ClassRow> rows;
        const char16_t* error;
    } cases[] = {
        { { { u"0701"_s, u"初一"_s, u"１"_s, {}, {} }, { u"0801"_s, u"初二"_s, u"１"_s, {}, {} } }, u"" },
        { { { u"0702"_s, u"初一"_s, u"２"_s, {}, {} } },
            u"每个年级的第1个班级的班代码必须是“01”，请检查修改设置！" },
        { { { u"0701"_s, u"初一"_s, u"１"_s, {}, {} }, { u"0802"_s, u"初二"_s, u"２"_s, {}, {} } },
            u"每个年级的第1个班级的班代码必须是“01”，请检查修改设置！" },
        { { { u"0701"_s, u"初一"_s, {}, {}, {} } }, u"班名不能空白！" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(setup::classRowsError(c.rows), QString::fromUtf16(c.error));
}

// The counts come from the rows alone: the 5 set beforehand for grade 7 must become 2, not stay as
// a minimum. A head teacher cell begins with a three-digit code, so 012 is stored as 12 and an
// empty cell as 0. A student count that is no number, such as x, is stored as 0.
TEST_F(ConditionsClassesTest, StoredClassesFollowTheRows)
{
    gFirstGrade = 7;
    gLastGrade = 8;
    gClassesPerGrade[7] = 5;
    setup::storeClasses({ { u"0701"_s, u"初一"_s, u"１班"_s, u"012王五"_s, u"45"_s },
        { u"0702"_s, u"初一"_s, u"２班"_s, {}, {} }, { u"0801"_s, u"初二"_s, u"１"_s, {}, u"x"_s } });
    EXPECT_EQ(gClassesPerGrade[7], 2);
    EXPECT_EQ(gClassesPerGrade[8], 1);
    EXPECT_EQ(gMaxClassesPerGrade, 2);
    EXPECT_EQ(gHighestClassGrade, 8);
    EXPECT_EQ(gClassNames(7, 1), u"初一１班"_s);
    // The width is that of the longest full name, grade and class together: 初一１班 has four
    // characters.
    EXPECT_EQ(gClassNameWidth, 4);
    EXPECT_EQ(gHeadTeacher(7, 1), 12);
    EXPECT_EQ(gHeadTeacher(7, 2), 0);
    EXPECT_EQ(gClassStudentCount(7, 1), 45);
    EXPECT_EQ(gClassStudentCount(8, 1), 0);
    EXPECT_EQ(gHeadTeacherPresence[0], 1);
}

TEST_F(ConditionsClassesTest, RuleLimitDatesAndRenumbering)
{
    // With the other two arguments held at 8 and 5, the limit stays at 1 up to 12, then gives 2
    // for 20 and 3 for 30. It does not fall to 0 for the smallest value.
    const std::pair<int, int> limits[] = { { 1, 1 }, { 12, 1 }, { 20, 2 }, { 30, 3 } };
    for (const auto& l : limits)
        EXPECT_EQ(setup::sameTimeClassLimit(l.first, 8, 5), l.second) << l.first;
    EXPECT_EQ(setup::sameTimeClassLimit(30, 1, 5), 1);

    // Months and days are padded with a space to two places. Before August the school year is
    // taken to have begun in September of the year before, on the same day of the month: 2024/
    // 7/15 gives 2023/ 9/15. From 1 August the school year starts on the date itself.
    const struct {
        QDate date;
        const char16_t *term, *year;
    } dates[] = { { QDate(2024, 2, 6), u"2024/ 2/ 6", u"2023/ 9/ 6" },
        { QDate(2024, 7, 15), u"2024/ 7/15", u"2023/ 9/15" },
        { QDate(2024, 8, 1), u"2024/ 8/ 1", u"2024/ 8/ 1" } };
    for (const auto& d : dates) {
        EXPECT_EQ(setup::startDates(d.date).term, QString::fromUtf16(d.term));
        EXPECT_EQ(setup::startDates(d.date).schoolYear, QString::fromUtf16(d.year));
    }

    // 0702 of three deleted: 0703 becomes 0702; the next grade keeps its numbers.
    std::vector<ClassRow> rows { { u"0701"_s, {}, {}, {}, {} }, { u"0703"_s, {}, {}, {}, {} },
        { u"0801"_s, {}, {}, {}, {} } };
    // The deleted row has already left the list when this is called: 1 is the index it had, where
    // 0703 now stands, and 0702 is the code that became free.
    setup::renumberAfterDeletion(rows, 1, u"0702"_s);
    EXPECT_EQ(rows[1].code, u"0702"_s);
    EXPECT_EQ(rows[2].code, u"0801"_s);
}

// Each decoration is switched on and then off again, and must give back the plain names. The noted
// flag tells that a name could not take the decoration: １０班 would need five characters with
// brackets, and １班 already ends in 班.
TEST_F(ConditionsClassesTest, DecorationsOnAndOff)
{
    const QStringList plain { u"１"_s, u"２"_s };
    const auto brackets = setup::bracketClassNames(plain, true);
    EXPECT_EQ(brackets.names, (QStringList { u"（１）"_s, u"（２）"_s }));
    EXPECT_FALSE(brackets.noted);
    EXPECT_EQ(setup::bracketClassNames(brackets.names, false).names, plain);
    EXPECT_TRUE(setup::bracketClassNames({ u"１"_s, u"１０班"_s }, true).noted) << "too long for brackets";
    EXPECT_EQ(setup::banClassNames(plain, true).names, (QStringList { u"１班"_s, u"２班"_s }));
    EXPECT_TRUE(setup::banClassNames({ u"１班"_s }, true).noted);
    EXPECT_EQ(setup::banClassNames({ u"１班"_s }, false).names, QStringList { u"１"_s });

    const struct {
        const char16_t *name, *twoDigits;
    } digits[] = { { u"５", u"０５" }, { u"（５）", u"（０５）" }, { u"１２", u"１２" }, { u"ａ", u"ａ" } };
    for (const auto& d : digits) {
        const QString name = QString::fromUtf16(d.name);
        const auto on = setup::twoDigitClassNames({ name }, true);
        EXPECT_EQ(on.names, QStringList { QString::fromUtf16(d.twoDigits) });
        // Switching off removes only a leading zero, also inside brackets, so １２ and ａ pass
        // through both ways unchanged.
        EXPECT_EQ(setup::twoDigitClassNames(on.names, false).names, QStringList { name }) << "and back";
    }
    EXPECT_TRUE(setup::twoDigitClassNames({ u"１２３"_s }, true).noted);
}

// A class list is a run of four-digit codes, grade then class. Both numbers must be exchanged in
// one pass: replacing 0701 by 0702 and then 0702 by 0701 would turn 07010702 into 07010701. The
// codes keep their places and are not sorted again, so the result is 07020701.
TEST_F(ConditionsClassesTest, ExchangedClassesInTheUnifiedLessonLists)
{
    const struct {
        const char16_t *kind, *before, *after;
    } lessons[] = {
        { u"8", u"07010703", u"07020703" }, { u"8", u"07010702", u"07020701" },
        { u"8", u"08010802", u"08010802" }, // another grade's classes of the same numbers
        { u"7", u"0701", u"0701" }, // grades, not classes
    };
    gUnifiedLessonCount = int(std::size(lessons));
    // Both dimensions of the model array start at 1, so lesson k is read from entry k - 1 of the
    // table.
    gUnifiedLessons.redim({ { 1, 7 }, { 1, gUnifiedLessonCount } });
    for (int k = 1; k <= gUnifiedLessonCount; ++k) {
        gUnifiedLessons(1, k) = QString::fromUtf16(lessons[k - 1].kind);
        gUnifiedLessons(2, k) = QString::fromUtf16(lessons[k - 1].before);
    }
    setup::exchangeUnifiedLessonClasses(7, 1, 2);
    for (int k = 1; k <= gUnifiedLessonCount; ++k)
        EXPECT_EQ(gUnifiedLessons(2, k), QString::fromUtf16(lessons[k - 1].after)) << "lesson " << k;
    EXPECT_EQ(setup::exchangedClassList(u"12101201"_s, 12, 1, 10), u"12011210"_s)
        << "two-digit class numbers";
}

} // namespace

// A new school's term starts with the school year its file names, the file's own name before its folder's;
// a path that names none takes the school year of the day.
TEST(DefaultTermStartTest, TheSchoolYearTheFileNamesElseTheOneOfTheDay)
{
    // Both days lie in the school year that began in September 2026, but in different calendar
    // years, so the start cannot be built from the year of the day alone. The last case fixes the
    // boundary: 31 July 2026 still belongs to the year begun in 2025. In the third case the
    // folder's name would give 2025, so the file's own name must be looked at first.
    const QDate spring(2027, 3, 10), autumn(2026, 10, 1);
    const struct {
        const char16_t* path;
        QDate today;
        QDate start;
    } cases[] = {
        { u"/d/Kelvora数据/2026～2027学年课表/城东中学", spring, QDate(2026, 9, 1) },
        { u"/d/Kelvora数据/2026～2027学年第2学期课表/城东中学", autumn, QDate(2026, 9, 1) },
        { u"/d/2025～2026学年/城东中学2026～2027", spring, QDate(2026, 9, 1) },
        { u"/d/2026～2028/城东中学", spring, QDate(2026, 9, 1) }, // not one school year
        { u"/d/学校/城东中学", spring, QDate(2026, 9, 1) },
        { u"/d/学校/城东中学", autumn, QDate(2026, 9, 1) },
        { u"/d/学校/城东中学", QDate(2026, 7, 31), QDate(2025, 9, 1) },
    };
    for (const auto& c : cases)
        EXPECT_EQ(setup::defaultTermStart(QString::fromUtf16(c.path), c.today), c.start)
            << QString::fromUtf16(c.path).toStdString();
}
