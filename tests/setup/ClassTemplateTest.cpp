// The class-data worksheet template, written to a file and read back with the workbook reader: sheets,
// titles, notes, codes and names, merges, widths, fills, lock flags and frozen panes of both variants.
#include "DemoSchool.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/XlsxWriter.h"
#include "setup/classdata/ClassDataRows.h"
#include "setup/classdata/ClassTemplate.h"

using namespace Module1;
using namespace setup;
using platform::CellRange;
using L = ClassTemplateLayout;

namespace {

// Each test sets the global options, has the template written into a workbook, saves that to an
// .xlsx file and checks what the reader returns, so writer and reader are exercised together with
// the layout. Rows 1 and 2 hold the title and note, rows 3 and 4 the course codes and names, and
// class rows start at row 5; courses start at column 4. The number of columns per course depends
// on gMakeUpSeparate, called m in the tests, which therefore has to be set before writing. Most
// column numbers are computed from m.
class ClassTemplateTest : public setuptest::DemoSchoolTest {
protected:
    void SetUp() override
    {
        DemoSchoolTest::SetUp();
        loadDemo(false);
    }

    // Writes the template, saves it and reads the file back.
    std::shared_ptr<platform::Workbook> writeAndRead(
        TemplateVariant v, int courses, QDate day = QDate(2026, 9, 1))
    {
        platform::Workbook book;
        WriteClassTemplate(book, v, courses, day);
        // The counter gives each call its own file name, so two templates written in one test do
        // not overwrite each other.
        const QString file = path(QStringLiteral("template%1.xlsx").arg(++written));
        // Assertions that end a test cannot be used in a function that returns a value, so
        // failures are only recorded here and a failed read hands a null pointer to the caller.
        EXPECT_TRUE(platform::saveXlsx(book, file, false).ok);
        QString error;
        auto back = platform::readXlsx(file, &error);
        EXPECT_TRUE(back) << error.toStdString();
        return back;
    }

    static bool hasMerge(const platform::Worksheet& s, const CellRange& r) { return s.merges().contains(r); }

    int written = 0;
};

TEST_F(ClassTemplateTest, SheetsTitlesAndNotesOfBothVariants)
{
    for (int m : { 0, 1 }) {
        SCOPED_TRACE(m);
        gMakeUpSeparate = m;
        // The course count includes the empty lesson, which gets no columns in the template.
        const int n = gCourseCount - 1;
        auto one = writeAndRead(TemplateVariant::OneSheet, n);
        ASSERT_TRUE(one);
        EXPECT_EQ(one->sheet(1).name(), QStringLiteral("班级数据表"));
        const QString shortName = platform::TrimRight(gSchoolShortName);
        EXPECT_EQ(one->sheet(1).text(1, 1), shortName + QStringLiteral("班级数据表    2026年9月1日星期二"));
        EXPECT_EQ(one->sheet(1).text(2, 1), OneSheetNote(m));
        EXPECT_TRUE(one->sheet(1).text(2, 1).startsWith(QStringLiteral("灰色区域")));
        EXPECT_EQ(one->sheet(1).text(2, 1).mid(1, 3), QStringLiteral("色区域"));
        // The third column of a group exists only when make-up periods are kept apart, so the note
        // may mention it only then.
        EXPECT_EQ(one->sheet(1).text(2, 1).contains(QStringLiteral("第3列填其中补课节数")), m == 1);

        // This date falls on a Sunday, which checks that the title ends in 日 and not in a weekday
        // number.
        auto two = writeAndRead(TemplateVariant::TwoSheets, n, QDate(2026, 9, 6));
        ASSERT_TRUE(two);
        ASSERT_GE(two->sheetCount(), 2);
        EXPECT_EQ(two->sheet(1).name(), QStringLiteral("各班各科任课教师表"));
        EXPECT_EQ(two->sheet(2).name(), QStringLiteral("各班各科节数表"));
        EXPECT_EQ(two->activeSheet(), 1);
        EXPECT_TRUE(
            two->sheet(1).text(1, 1).endsWith(QStringLiteral("各班各科任课教师表    2026年9月6日星期日")));
        EXPECT_EQ(two->sheet(1).text(2, 1), TeacherSheetNote());
        EXPECT_EQ(two->sheet(2).text(2, 1),
            m == 1 ? QStringLiteral("灰色区域不可以编辑，白色区域可以编辑。各科第1列填每周总节数，第2列填其中"
                                    "补课节数（如果没有补课就不填）。")
                   : QStringLiteral("灰色区域不可以编辑，白色区域可以编辑。各科填每周节数"));
    }
}

TEST_F(ClassTemplateTest, CodesNamesAndClassRowsAtTheirColumns)
{
    for (int m : { 0, 1 }) {
        SCOPED_TRACE(m);
        gMakeUpSeparate = m;
        const int n = gCourseCount - 1;
        auto one = writeAndRead(TemplateVariant::OneSheet, n);
        auto two = writeAndRead(TemplateVariant::TwoSheets, n);
        ASSERT_TRUE(one && two);
        const platform::Worksheet& s = one->sheet(1);
        EXPECT_EQ(s.text(3, 1), QStringLiteral("代码"));
        EXPECT_EQ(s.text(3, 2), QStringLiteral("班级"));
        EXPECT_EQ(s.text(3, 3), QStringLiteral("班主任"));
        for (int k = 1; k <= n; ++k) {
            // A group in the single sheet is m + 2 columns wide, so course 2 starts at column 6
            // without separate make-up and at column 7 with it. The teacher sheet has one column
            // per course, and the period sheet has m + 1.
            EXPECT_EQ(s.text(3, 4 + (k - 1) * (m + 2)), NumberZeroPadded(3, k));
            EXPECT_EQ(s.text(4, 4 + (k - 1) * (m + 2)), platform::TrimRight(gCourseNames[k]));
            EXPECT_EQ(two->sheet(1).text(3, 3 + k), NumberZeroPadded(3, k));
            EXPECT_EQ(two->sheet(2).text(4, 4 + (k - 1) * (m + 1)), platform::TrimRight(gCourseNames[k]));
        }
        EXPECT_TRUE(s.text(3, 4 + n * (m + 2)).isEmpty()) << "no group after the last course";
        int row = 5;
        for (const auto& [g, l] : ClassesInOrder()) {
            // The class code is two digits of grade and two of class, so class 1 of grade 7 is
            // 0701.
            EXPECT_EQ(s.text(row, 1), NumberZeroPadded(2, g) + NumberZeroPadded(2, l));
            EXPECT_EQ(s.text(row, 2), platform::TrimRight(gClassNames(g, l)));
            ++row;
        }
        // The row after the last class must be empty, which shows that no class is written beyond
        // the list.
        EXPECT_TRUE(s.text(row, 1).isEmpty());
    }
}

TEST_F(ClassTemplateTest, HeadTeacherCodesHaveTheDigitsOfTheTeacherCount)
{
    const auto c = setuptest::DemoClass(0);
    const int head = gHeadTeacher(c.grade, c.cls);
    ASSERT_GE(head, 1);
    const QString name = platform::TrimRight(gTeacherNames(0, head));
    // The code is as wide as the largest teacher number: a head teacher 4 would be written as 4
    // among 9 teachers, as 04 among 45 and as 004 among 150.
    const struct {
        int teachers;
        int digits;
    } cases[] = { { 9, 1 }, { 45, 2 }, { 150, 3 } };
    for (const auto& k : cases) {
        // A head teacher numbered above the reduced count would not be a valid teacher in that
        // case.
        if (head > k.teachers)
            continue;
        const int keep = gTeacherCount;
        gTeacherCount = k.teachers;
        // The name table must reach as far as the raised count; growing it with its contents
        // preserved keeps the head teacher's name.
        if (gTeacherNames.ubound(2) < k.teachers)
            gTeacherNames.redimPreserve({ { 0, 3 }, { 0, k.teachers } });
        auto book = writeAndRead(TemplateVariant::OneSheet, 3);
        // The count is put back before the assertion, so the real number returns even if the test
        // stops there.
        gTeacherCount = keep;
        ASSERT_TRUE(book);
        EXPECT_EQ(book->sheet(1).text(5, 3), NumberZeroPadded(k.digits, head) + name) << k.teachers;
    }
    // A class without a head teacher, and a grade without classes.
    gHeadTeacher(c.grade, c.cls) = 0;
    // The number of classes in the first grade serves as the index of the first class of the next
    // grade, so it has to be read before it is set to 0.
    const int second = setuptest::DemoClass(gClassesPerGrade[c.grade]).grade;
    gClassesPerGrade[c.grade] = 0;
    auto book = writeAndRead(TemplateVariant::OneSheet, 3);
    // The grade without classes leaves no gap: row 5 now holds class 01 of the next grade.
    EXPECT_EQ(book->sheet(1).text(5, 1), NumberZeroPadded(2, second) + QStringLiteral("01"));
}

TEST_F(ClassTemplateTest, MergesWidthsFillsLocksAndPanes)
{
    // Two different widths show which setting a column follows: 2 x 3 = 6 for the single sheet's
    // teacher column, 2 x 4 = 8 for the columns of the other two sheets.
    gPrintTeacherNameWidth = 3;
    gCourseNameWidth = 4;
    const int classes = gTotalClassCount;
    // Four heading rows come before the class rows, so this is the last row of the table.
    const int R = 4 + classes;
    for (int m : { 0, 1 }) {
        SCOPED_TRACE(m);
        gMakeUpSeparate = m;
        const int n = 5;
        auto one = writeAndRead(TemplateVariant::OneSheet, n);
        auto two = writeAndRead(TemplateVariant::TwoSheets, n);
        ASSERT_TRUE(one && two);
        const platform::Worksheet& s = one->sheet(1);
        // The last column for five courses: 3 + 5 x 2 = 13 without separate make-up, 3 + 5 x 3 =
        // 18 with it.
        const int L1 = 3 + n * (m + 2);
        EXPECT_TRUE(hasMerge(s, CellRange(1, 1, 1, L1)));
        EXPECT_TRUE(hasMerge(s, CellRange(2, 1, 2, L1)));
        EXPECT_TRUE(hasMerge(s, CellRange(3, 1, 4, 1)));
        EXPECT_TRUE(hasMerge(s, CellRange(3, 3, 4, 3)));
        // The code in row 3 and the name in row 4 each span their whole group: columns 4 to 5 when
        // m is 0, columns 4 to 6 when it is 1. The next line checks the second group.
        EXPECT_TRUE(hasMerge(s, CellRange(3, 4, 3, 4 + m + 1)));
        EXPECT_TRUE(hasMerge(s, CellRange(4, 4 + (m + 2), 4, 4 + (m + 2) + m + 1)));
        EXPECT_DOUBLE_EQ(s.columnWidth(4), 2.0 * 3);
        EXPECT_NEAR(s.columnWidth(5), 2.13, 0.03); // the file keeps widths to the pixel
        EXPECT_EQ(s.format(3, L1).fill, 0xC0C0C0);
        EXPECT_EQ(s.format(R, 3).fill, 0xC0C0C0);
        // Grey marks the headings and the three left columns; the first data cell must not have
        // it.
        EXPECT_NE(s.format(5, 4).fill, 0xC0C0C0);
        EXPECT_FALSE(s.format(1, 1).locked);
        EXPECT_FALSE(s.format(R, L1).locked);
        EXPECT_EQ(s.frozenRows(), 4);
        EXPECT_EQ(s.frozenColumns(), 3);
        EXPECT_DOUBLE_EQ(s.rowHeight(1), 30.75);
        EXPECT_EQ(
            s.format(4, 2).border(platform::BorderIndex::Bottom).weight, platform::BorderWeight::Medium);
        EXPECT_EQ(s.format(5, 3).border(platform::BorderIndex::Right).weight, platform::BorderWeight::Medium);

        const platform::Worksheet& t = two->sheet(1);
        EXPECT_TRUE(hasMerge(t, CellRange(1, 1, 1, 3 + n)));
        EXPECT_FALSE(hasMerge(t, CellRange(2, 1, 2, 3 + n))) << "the teacher sheet's note stands alone";
        EXPECT_NEAR(t.columnWidth(1), 4.88, 0.03);
        EXPECT_DOUBLE_EQ(t.columnWidth(4), 2.0 * 4);
        EXPECT_EQ(t.frozenRows(), 4);

        const platform::Worksheet& p = two->sheet(2);
        const int L2 = 3 + n * (m + 1);
        EXPECT_TRUE(hasMerge(p, CellRange(2, 1, 2, L2)));
        // Without separate make-up a course has a single column here, so there is nothing to
        // merge.
        EXPECT_EQ(hasMerge(p, CellRange(3, 4, 3, 5)), m == 1);
        EXPECT_DOUBLE_EQ(p.columnWidth(4), 2.0 * 4);
        // The first and last data cells are open to editing, while a course name and a head
        // teacher's cell stay locked.
        EXPECT_FALSE(p.format(5, 4).locked);
        EXPECT_FALSE(p.format(R, L2).locked);
        EXPECT_TRUE(p.format(4, 4).locked);
        EXPECT_TRUE(p.format(5, 3).locked);
        EXPECT_EQ(p.frozenColumns(), 3);
    }
}

TEST_F(ClassTemplateTest, CourseLimitsOfTheVariants)
{
    // 20 courses with the empty lesson give 19 groups.
    gCourseCount = 20;
    // The names are extended to the 300 courses used further down, keeping those already loaded
    // below 16.
    gCourseNames.redimPreserve({ { 0, 300 } });
    for (int c = 16; c <= 300; ++c)
        gCourseNames[c] = QStringLiteral("课程") + QString::number(c);
    auto book = writeAndRead(TemplateVariant::OneSheet, 19);
    // With two columns per group, course 19 starts at column 4 + 18 x 2 = 40, and column 42 must
    // stay empty.
    EXPECT_EQ(book->sheet(1).text(3, 4 + 18 * 2), QStringLiteral("019"));
    EXPECT_TRUE(book->sheet(1).text(3, 4 + 19 * 2).isEmpty());

    gCourseCount = 300;
    gMakeUpSeparate = 0;
    // Both the 400 courses asked for and the 299 that exist exceed what the sheet takes. One
    // column per course after the three left ones ends at column 256 with course 253.
    book = writeAndRead(TemplateVariant::TwoSheets, 400);
    EXPECT_EQ(book->sheet(1).text(3, 256), QStringLiteral("253"));
    EXPECT_TRUE(book->sheet(1).text(3, 257).isEmpty());
    book = writeAndRead(TemplateVariant::OneSheet, 400);
    // Groups are two columns wide here, so 126 of them end at column 3 + 252 = 255. Another group
    // would need columns 256 and 257, and it is left out whole.
    EXPECT_EQ(book->sheet(1).text(3, 254), QStringLiteral("126"));
    EXPECT_EQ(book->sheet(1).usedRange().lastColumn, 255);
}

} // namespace
