// The class-data worksheet import without its window: filled templates of both variants read back into
// the staging table, the class course table of the print-and-export window, the checks that stop the
// reading (nothing staged) and the warnings that let it go on.
#include "ClassWorkbookFill.h"
#include "DemoSchool.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/XlsxWriter.h"
#include "setup/classdata/ClassDataImport.h"
#include "setup/classdata/ClassDataRows.h"

#include <algorithm>

using namespace Module1;
using namespace setup;
using setuptest::CellsOf;
using setuptest::FilledClassWorkbook;
using setuptest::TeacherCells;

namespace {

// The fixture's tests go round in one pattern: FilledClassWorkbook writes the school's class data
// into a workbook, the test alters some cells, and ReadClassWorkbook reads it back for a string of
// chosen classes. The result is compared with the same global class data, or the recorded prompts
// are compared with the expected message. Changes a test makes to the globals therefore affect
// both the workbook and the expectation.
class ClassDataImportTest : public setuptest::DemoSchoolTest {
protected:
    void SetUp() override
    {
        DemoSchoolTest::SetUp();
        loadDemo(false);
    }

    static QString allClasses()
    {
        // Four digits stand for one class, two for the grade and two for the class, so class 3 of
        // grade 7 adds "0703".
        QString codes;
        for (const auto& c : ClassesInOrder())
            codes += NumberZeroPadded(2, c[0]) + NumberZeroPadded(2, c[1]);
        return codes;
    }

    // The stored rows of a class as the import gives them back, in course order.
    static std::vector<ImportedRow> storedRows(int g, int c)
    {
        // The indices 1 to 4 of gClassCourseData are read as course, teacher, periods and make-up
        // periods. Make-up periods are expected as 0 unless gMakeUpSeparate is 1, whatever the
        // table holds. The import's rows are compared without being sorted, so they have to arrive
        // in course order themselves.
        std::vector<ImportedRow> rows;
        for (int n = 1; n <= gClassCourseCount(g, c); ++n)
            rows.push_back({ gClassCourseData(n, 1, g, c), gClassCourseData(n, 2, g, c),
                gClassCourseData(n, 3, g, c), gMakeUpSeparate == 1 ? gClassCourseData(n, 4, g, c) : 0 });
        std::sort(rows.begin(), rows.end(),
            [](const ImportedRow& a, const ImportedRow& b) { return a.course < b.course; });
        return rows;
    }

    // Some make-up periods in the class data, so that the round trip carries them.
    static void giveMakeUpPeriods()
    {
        // The first row of a class gets 1 make-up period if it has more than one period; a first
        // row with a single period stays as it is. The change is made in the global data and is
        // not taken back here.
        gMakeUpSeparate = 1;
        for (const auto& c : ClassesInOrder())
            if (gClassCourseData(1, 3, c[0], c[1]) > 1)
                gClassCourseData(1, 4, c[0], c[1]) = 1;
    }

    void expectEveryClassAsStored(const ClassImport& result)
    {
        // A failed ASSERT leaves this helper but not the test that called it. The size is asserted
        // too before the loop, because the loop indexes result.classes by the position in
        // ClassesInOrder.
        ASSERT_TRUE(result.complete) << dialogs->texts().join('\n').toStdString();
        const auto classes = ClassesInOrder();
        ASSERT_EQ(result.classes.size(), classes.size());
        for (size_t i = 0; i < classes.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(result.classes[i].grade, classes[i][0]);
            EXPECT_EQ(result.classes[i].cls, classes[i][1]);
            EXPECT_EQ(result.classes[i].rows, storedRows(classes[i][0], classes[i][1]));
        }
    }
};

TEST_F(ClassDataImportTest, FilledTemplatesOfBothVariantsGiveBackTheClassData)
{
    // The value 0 has to come first, since giveMakeUpPeriods changes the global data for the rest
    // of the test. Two values, two variants and two kinds of teacher cells make 8 round trips.
    for (int m : { 0, 1 }) {
        if (m == 1)
            giveMakeUpPeriods();
        for (TemplateVariant v : { TemplateVariant::OneSheet, TemplateVariant::TwoSheets }) {
            for (TeacherCells t : { TeacherCells::Names, TeacherCells::Codes }) {
                SCOPED_TRACE(QStringLiteral("m=%1 variant=%2 teachers=%3")
                                 .arg(m)
                                 .arg(int(v))
                                 .arg(int(t))
                                 .toStdString());
                // Cleared in each round, so that the check for no prompts below speaks of this
                // workbook alone.
                dialogs->prompts.clear();
                // Through a saved file, as the user's spreadsheet program leaves it.
                const QString file = path(QStringLiteral("filled%1%2%3.xlsx").arg(m).arg(int(v)).arg(int(t)));
                ASSERT_TRUE(platform::saveXlsx(*FilledClassWorkbook(v, t), file, false).ok);
                const auto book = platform::readXlsx(file);
                ASSERT_TRUE(book);
                expectEveryClassAsStored(ReadClassWorkbook(*book, allClasses()));
                EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join('\n').toStdString();
            }
        }
    }
}

TEST_F(ClassDataImportTest, TheClassCourseTableWithItsDateIsReadLikeTheTemplate)
{
    auto book = FilledClassWorkbook(TemplateVariant::OneSheet);
    // The cell in row 2, column 1 may hold a date: the reading still completes without loss.
    // Another text in the same cell, as in the case "E3 note row", stops it.
    book->sheet(1).setText(2, 1, QStringLiteral("2026年9月1日"));
    expectEveryClassAsStored(ReadClassWorkbook(*book, allClasses()));
}

TEST_F(ClassDataImportTest, OnlyTheChosenClassesAreStaged)
{
    const auto classes = ClassesInOrder();
    // The class at position 4 is named before the one at position 1, so the result can show that
    // the order of the string does not decide the order of the staged classes.
    const QString chosen = NumberZeroPadded(2, classes[4][0]) + NumberZeroPadded(2, classes[4][1])
        + NumberZeroPadded(2, classes[1][0]) + NumberZeroPadded(2, classes[1][1]);
    const ClassImport r = ReadClassWorkbook(*FilledClassWorkbook(TemplateVariant::OneSheet), chosen);
    ASSERT_TRUE(r.complete);
    ASSERT_EQ(r.classes.size(), 2u);
    EXPECT_EQ(r.classes[0].cls, classes[1][1]) << "in the workbook's row order";
    EXPECT_EQ(r.classes[1].cls, classes[4][1]);
    // An empty string chooses no class, and nothing is staged; it does not stand for all classes.
    EXPECT_TRUE(ReadClassWorkbook(*FilledClassWorkbook(TemplateVariant::OneSheet), {}).classes.empty());
}

TEST_F(ClassDataImportTest, TeacherCellsAndEmptyPeriodCells)
{
    // A two-character name matches whether it is typed with a half-width blank, with none or as stored.
    int twoCharacter = 0;
    // Looks for a stored name of three characters with a full-width blank in the middle, which is
    // a two-character name spread out. The loop ends at the first one, and 0 means that there is
    // none.
    for (int t = 1; t <= gTeacherCount && !twoCharacter; ++t)
        if (platform::Trim(gTeacherNames(0, t)).size() == 3
            && platform::Trim(gTeacherNames(0, t))[1] == platform::kFullBlank)
            twoCharacter = t;
    ASSERT_GT(twoCharacter, 0);
    const QString stored = platform::Trim(gTeacherNames(0, twoCharacter));
    // The same name with a half-width blank in place of the full-width one, so it differs from the
    // stored text in just that character.
    const QString typed = stored.left(1) + ' ' + stored.right(1);
    const int g = ClassesInOrder()[0][0];
    const int c = ClassesInOrder()[0][1];
    const QString chosen = NumberZeroPadded(2, g) + NumberZeroPadded(2, c);
    const int first = gClassCourseData(1, 1, g, c);
    const int second = gClassCourseData(2, 1, g, c);
    for (TemplateVariant v : { TemplateVariant::OneSheet, TemplateVariant::TwoSheets }) {
        SCOPED_TRACE(int(v));
        auto book = FilledClassWorkbook(v);
        const auto a = CellsOf(v, 0, first);
        const auto b = CellsOf(v, 0, second);
        // The first course gets the typed name as its teacher. The second keeps its teacher cell
        // and loses its periods, so the two rules can be checked in a single reading.
        book->sheet(a.teacherSheet).setText(a.row, a.teacherColumn, typed);
        // A teacher with no periods gives no row.
        book->sheet(b.periodSheet).setText(b.row, b.periodColumn, QString());
        const ClassImport r = ReadClassWorkbook(*book, chosen);
        ASSERT_TRUE(r.complete);
        ASSERT_EQ(r.classes.size(), 1u);
        const auto& rows = r.classes[0].rows;
        // One row fewer than stored, because the course without periods is left out instead of
        // being staged with 0 periods.
        EXPECT_EQ(int(rows.size()), gClassCourseCount(g, c) - 1);
        EXPECT_TRUE(std::none_of(
            rows.begin(), rows.end(), [second](const ImportedRow& x) { return x.course == second; }));
        const auto it = std::find_if(
            rows.begin(), rows.end(), [first](const ImportedRow& x) { return x.course == first; });
        // This has to be an ASSERT, since the next line dereferences the iterator.
        ASSERT_NE(it, rows.end());
        // The staged row carries the teacher's number, so the typed name must have been resolved
        // to the entry it was made from.
        EXPECT_EQ(it->teacher, twoCharacter);
    }
}

// The checks, each in the forms it applies to: the message, whether the reading stopped.
TEST_F(ClassDataImportTest, ChecksStopTheReadingWithTheirMessage)
{
    const auto classes = ClassesInOrder();
    const int g0 = classes[0][0];
    const int c0 = classes[0][1];
    const int course1 = gClassCourseData(1, 1, g0, c0);
    const QString class0 = platform::TrimRight(gClassNames(g0, c0));
    const QString courseName1 = platform::Trim(gCourseNames[course1]);
    // The number of periods in a week is the limit for one course. With 8 periods on 5 days it is
    // 40, and the case "E12 too many" then writes 45.
    const int week = gPeriodsPerDay * gDaysPerWeek;
    // A course that is a unified lesson of the first class.
    int unified = 0;
    // Course numbers run from 1 to gCourseCount - 1 here. UnifiedLessonOfCourse reports through
    // found, and the first course with found above 0 for the first class is kept.
    for (int k = 1; k < gCourseCount && !unified; ++k) {
        int found = 0;
        UnifiedLessonOfCourse(g0, c0, k, found);
        if (found > 0)
            unified = k;
    }
    ASSERT_GT(unified, 0) << "the school's class meeting is a unified lesson";

    using Edit = std::function<void(platform::Workbook&, TemplateVariant)>;
    const auto cell = [](platform::Workbook& b, int sheet, int row, int column, const QString& text) {
        b.sheet(sheet).setText(row, column, text);
    };
    // Returns an edit to be run later, because the cell's place depends on the variant and that is
    // known only when the case runs. The inner [=] copies the class index, course and text, which
    // would otherwise be gone once this call returns.
    const auto periodsOf = [&cell](int classIndex, int k, const QString& text) -> Edit {
        return [=](platform::Workbook& b, TemplateVariant v) {
            const auto p = CellsOf(v, classIndex, k);
            cell(b, p.periodSheet, p.row, p.periodColumn, text);
        };
    };
    const auto teacherOf = [&cell](int classIndex, int k, const QString& text) -> Edit {
        return [=](platform::Workbook& b, TemplateVariant v) {
            const auto p = CellsOf(v, classIndex, k);
            cell(b, p.teacherSheet, p.row, p.teacherColumn, text);
        };
    };
    const auto classCode = [&cell](int classIndex, const QString& text) -> Edit {
        // The class codes stand in column 1 of the first sheet from row 5 on, so class index 0 is
        // in row 5 and index 1 in row 6.
        return [=](platform::Workbook& b, TemplateVariant) { cell(b, 1, 5 + classIndex, 1, text); };
    };
    // One past the last grade, and below it one past the last class of the first class's grade:
    // the smallest codes above the valid ranges. With a last grade of 9 the code is "10".
    const QString lastGrade = NumberZeroPadded(2, gLastGrade + 1);
    const QString beyondClass = NumberZeroPadded(2, gClassesPerGrade[g0] + 1);
    // Both are true and serve to make the table readable: a false in their place marks the form to
    // which a check does not apply.
    const bool one = true, two = true;
    // stops tells the two kinds of check apart. When it is true the reading ends incomplete; when
    // it is false the message is a warning and the reading goes on to stage the classes.
    const struct {
        const char* name;
        bool oneSheet, twoSheets;
        Edit edit;
        QString message;
        bool stops;
    } cases[] = {
        { "E3 note row", one, false,
            [&cell](platform::Workbook& b, TemplateVariant) { cell(b, 1, 2, 1, QStringLiteral("说明")); },
            QStringLiteral("工作表从左数起的第1张表格必须是“班级数据表”！"), true },
        { "E5 codes differ", false, two,
            [&cell](platform::Workbook& b, TemplateVariant) { cell(b, 2, 3, 4, QStringLiteral("009")); },
            QStringLiteral("里面的第1个课程的代码不同"), true },
        { "E6 names differ", false, two,
            [&cell](platform::Workbook& b, TemplateVariant) { cell(b, 2, 4, 4, QStringLiteral("别的课")); },
            QStringLiteral("里面的第1个课程的名称不同"), true },
        { "E7 empty class code", one, two, classCode(1, QString()),
            QStringLiteral("　　没有从Excel表格导入各班级的课程教师节数！"), true },
        { "E8 grade", one, two, classCode(0, lastGrade + QStringLiteral("01")),
            QStringLiteral("第1个班级的级代码“") + lastGrade + QStringLiteral("”不在“")
                + QString::number(gFirstGrade) + QStringLiteral("”和“") + QString::number(gLastGrade)
                + QStringLiteral("”间，需修改！"),
            true },
        { "E9 class", one, two, classCode(0, NumberZeroPadded(2, g0) + beyondClass),
            platform::TrimRight(gGradeNames[g0]) + QStringLiteral("年级的的班代码") + beyondClass
                + QStringLiteral("不在1和") + QString::number(gClassesPerGrade[g0])
                + QStringLiteral("间，需修改！"),
            true },
        { "E10 fraction", one, two, periodsOf(0, course1, QStringLiteral("2.5")),
            QStringLiteral("　　节数不能有小数！"), true },
        { "E12 too many", one, two, periodsOf(0, course1, QString::number(week + 5)),
            QStringLiteral("　　有1个课程的每周节数大于") + QString::number(week)
                + QStringLiteral("，需修改！暂不改，导入完成后再改：") + class0 + QStringLiteral("班")
                + courseName1 + QStringLiteral("的每周节数") + QString::number(week + 5)
                + QStringLiteral("。"),
            false },
        { "E13 unified", one, two, periodsOf(0, unified, QStringLiteral("1")),
            NumberZeroPadded(3, unified) + platform::Trim(gCourseNames[unified]) + QStringLiteral("是统一课"),
            true },
        { "E14 nobody", one, two, teacherOf(0, course1, QStringLiteral("无此人")),
            QStringLiteral("　　") + class0 + QStringLiteral("班") + courseName1
                + QStringLiteral("的教师无此人在“教师姓名”模块中没有"),
            false },
        { "E14 zero", one, two, teacherOf(0, course1, QStringLiteral("0")),
            QStringLiteral("的教师0在“教师姓名”模块中没有"), false },
        { "E15 beyond", one, two, teacherOf(0, course1, QString::number(gTeacherCount + 1)),
            QStringLiteral("的教师号") + QString::number(gTeacherCount + 1)
                + QStringLiteral("不能大于教师人数") + QString::number(gTeacherCount),
            true },
    };
    for (const auto& k : cases) {
        for (TemplateVariant v : { TemplateVariant::OneSheet, TemplateVariant::TwoSheets }) {
            if (!(v == TemplateVariant::OneSheet ? k.oneSheet : k.twoSheets))
                continue;
            SCOPED_TRACE(
                std::string(k.name) + (v == TemplateVariant::OneSheet ? " one sheet" : " two sheets"));
            // A new workbook for each run, since an edit stays in the book and would set off its
            // message again in the next case.
            auto book = FilledClassWorkbook(v);
            k.edit(*book, v);
            dialogs->prompts.clear();
            const ClassImport r = ReadClassWorkbook(*book, allClasses());
            // Exactly one prompt is expected, so a faulty cell must not set off a second check
            // after the first has spoken.
            ASSERT_EQ(int(dialogs->prompts.size()), 1) << dialogs->texts().join('\n').toStdString();
            EXPECT_TRUE(dialogs->prompts[0].text.contains(k.message))
                << dialogs->prompts[0].text.toStdString();
            EXPECT_EQ(r.complete, !k.stops);
            if (!k.stops) {
                // After a warning the result still has an entry for each class, including the one
                // with the questionable cell.
                EXPECT_EQ(r.classes.size(), classes.size());
            }
        }
    }
}

TEST_F(ClassDataImportTest, EqualCodesNameTheirColumnsAndCodesOutsideTheCourses)
{
    // The columns show how wide a course is in the one-sheet form. Without make-up periods the
    // first course starts at D (4) and the third at H (8), so a course takes 2 columns; with them
    // the second starts at G (7), so it takes 3.
    const struct {
        int m;
        int second;
        QString columns;
    } cases[] = { { 0, 3, QStringLiteral("第D列和第H列") }, { 1, 2, QStringLiteral("第D列和第G列") } };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.m);
        gMakeUpSeparate = k.m;
        auto book = FilledClassWorkbook(TemplateVariant::OneSheet);
        // Row 3 holds the course codes. Writing "001" over a later course repeats the code of the
        // first one, and the message must name both columns.
        book->sheet(1).setText(
            3, ClassTemplateLayout::oneSheetFirstColumn(k.second, k.m), QStringLiteral("001"));
        dialogs->prompts.clear();
        EXPECT_FALSE(ReadClassWorkbook(*book, allClasses()).complete);
        ASSERT_EQ(int(dialogs->prompts.size()), 1);
        EXPECT_EQ(dialogs->prompts[0].text,
            QStringLiteral("被导入的Excel表格的") + k.columns
                + QStringLiteral("的课程代码相同，都是“001”。请在Excel表格中修改！"));
    }
    // A course code beyond the school's courses, in both forms (the two-sheet form without the indent).
    gMakeUpSeparate = 0;
    const auto classes = ClassesInOrder();
    const int course1 = gClassCourseData(1, 1, classes[0][0], classes[0][1]);
    for (TemplateVariant v : { TemplateVariant::OneSheet, TemplateVariant::TwoSheets }) {
        auto book = FilledClassWorkbook(v);
        const auto p = CellsOf(v, 0, course1);
        // In the one-sheet form the code stands above the course's teacher column, in the
        // two-sheet form above the period column of the period sheet.
        const int codeColumn = v == TemplateVariant::OneSheet ? p.teacherColumn : p.periodColumn;
        book->sheet(p.periodSheet).setText(3, codeColumn, QStringLiteral("999"));
        // The two sheets must carry the same code, or the check that compares their codes would
        // stop the reading before this one is reached.
        if (v == TemplateVariant::TwoSheets)
            book->sheet(1).setText(3, p.teacherColumn, QStringLiteral("999"));
        dialogs->prompts.clear();
        EXPECT_FALSE(ReadClassWorkbook(*book, allClasses()).complete);
        ASSERT_EQ(int(dialogs->prompts.size()), 1);
        // The highest valid code is gCourseCount - 1, so with a count of 20 the message names 0
        // and 19 as the limits.
        EXPECT_EQ(dialogs->prompts[0].text,
            (v == TemplateVariant::OneSheet ? QStringLiteral("　　") : QString())
                + platform::TrimRight(gClassNames(classes[0][0], classes[0][1]))
                + QStringLiteral("班的课程号999不在0和") + QString::number(gCourseCount - 1)
                + QStringLiteral("之间，需修改！"));
    }
}

// The periods cells of every class that hold a count, with the cells that show them.
struct PeriodCell {
    int sheet, row, column;
};
std::vector<PeriodCell> filledPeriodCells(const platform::Workbook& book, TemplateVariant v)
{
    // The cells are gathered class by class and, within a class, by course number; an empty cell
    // is passed over. The places depend on the variant alone, so a list taken from one filled
    // workbook also fits another of the same variant.
    std::vector<PeriodCell> cells;
    const auto classes = ClassesInOrder();
    for (int i = 0; i < int(classes.size()); ++i)
        for (int k = 1; k < gCourseCount; ++k) {
            const auto p = CellsOf(v, i, k);
            if (!book.sheet(p.periodSheet).text(p.row, p.periodColumn).isEmpty())
                cells.push_back({ p.periodSheet, p.row, p.periodColumn });
        }
    return cells;
}

TEST_F(ClassDataImportTest, PeriodsCellsThatHoldNoCountAreReportedWithTheirPlaceAndChangeNothing)
{
    const auto classes = ClassesInOrder();
    const int course1 = gClassCourseData(1, 1, classes[0][0], classes[0][1]);
    // The first two values share one description, as an error and a text are both reported as not
    // being a number. The negative and the huge number have their own, and all four stop the
    // reading.
    const struct {
        const char* name;
        platform::CellValue value;
        const char* says;
    } cases[] = {
        { "an error value", platform::CellValue::ofError(QStringLiteral("#REF!")),
            "不是数（是错误值或文字）" },
        { "a text", platform::CellValue::ofText(QStringLiteral("三节")), "不是数（是错误值或文字）" },
        { "a negative number", platform::CellValue::ofNumber(-2), "是负数" },
        { "a huge number", platform::CellValue::ofNumber(1e300), "大于999" },
    };
    for (const auto& k : cases) {
        for (TemplateVariant v : { TemplateVariant::OneSheet, TemplateVariant::TwoSheets }) {
            SCOPED_TRACE(
                std::string(k.name) + (v == TemplateVariant::OneSheet ? " one sheet" : " two sheets"));
            auto book = FilledClassWorkbook(v);
            const auto p = CellsOf(v, 0, course1);
            platform::Worksheet& sheet = book->sheet(p.periodSheet);
            // setValue keeps the kind of the value, so the import meets a real error or number in
            // the cell and not a text that looks like one.
            sheet.setValue(p.row, p.periodColumn, k.value);
            dialogs->prompts.clear();
            EXPECT_FALSE(ReadClassWorkbook(*book, allClasses()).complete);
            ASSERT_EQ(int(dialogs->prompts.size()), 1) << dialogs->texts().join('\n').toStdString();
            // A place is the sheet name in quotes, the column letters with the row, and the cell's
            // text in brackets: an error in column 5, row 6 of a sheet ends in E6（#REF!）.
            const QString place = QStringLiteral("“") + sheet.name() + QStringLiteral("”")
                + ExcelColumnLetters(p.periodColumn) + QString::number(p.row) + QStringLiteral("（")
                + sheet.text(p.row, p.periodColumn) + QStringLiteral("）");
            EXPECT_EQ(dialogs->prompts[0].text,
                QStringLiteral("　　Excel表格中有1个节数单元格") + QString::fromUtf8(k.says)
                    + QStringLiteral(
                        "，没有导入任何数据。请修改这些单元格（不上的课程节数填0或空着）后重新导入：")
                    + place + QStringLiteral("。"));
        }
    }
}

TEST_F(ClassDataImportTest, ManyFaultyCellsGiveOneMessagePerKindAndRemovingEveryCourseIsAskedFirst)
{
    const int week = gPeriodsPerDay * gDaysPerWeek;
    for (TemplateVariant v : { TemplateVariant::OneSheet, TemplateVariant::TwoSheets }) {
        SCOPED_TRACE(int(v));
        // Every periods cell broken: one message with their count and the first places, nothing staged.
        auto book = FilledClassWorkbook(v);
        const auto cells = filledPeriodCells(*book, v);
        // The message lists five places and then ends in 等, so the workbook needs clearly more
        // faulty cells than five for the shortening to show.
        ASSERT_GT(cells.size(), 10u);
        for (const PeriodCell& c : cells)
            book->sheet(c.sheet).setValue(
                c.row, c.column, platform::CellValue::ofError(QStringLiteral("#REF!")));
        dialogs->prompts.clear();
        EXPECT_FALSE(ReadClassWorkbook(*book, allClasses()).complete);
        ASSERT_EQ(int(dialogs->prompts.size()), 1);
        EXPECT_TRUE(dialogs->prompts[0].text.startsWith(QStringLiteral("　　Excel表格中有")
            + QString::number(cells.size()) + QStringLiteral("个节数单元格不是数")));
        // The text #REF! appears once for each place listed, so counting it gives the number of
        // places, while the total at the start of the message still covers all the cells.
        EXPECT_EQ(dialogs->prompts[0].text.count(QStringLiteral("#REF!")), 5);
        EXPECT_TRUE(dialogs->prompts[0].text.endsWith(QStringLiteral("等。")));

        // Every count above the week: one warning, and the rows are taken.
        book = FilledClassWorkbook(v);
        // The book is filled anew, but the places gathered from the first one are used again. One
        // period above the week is enough to pass the limit, and all these courses together still
        // give a single warning.
        for (const PeriodCell& c : cells)
            book->sheet(c.sheet).setNumber(c.row, c.column, week + 1);
        dialogs->prompts.clear();
        EXPECT_TRUE(ReadClassWorkbook(*book, allClasses()).complete);
        ASSERT_EQ(int(dialogs->prompts.size()), 1);
        EXPECT_TRUE(dialogs->prompts[0].text.startsWith(QStringLiteral("　　有")
            + QString::number(cells.size()) + QStringLiteral("个课程的每周节数大于")));

        // Every count 0: every course of every class would go. The question defaults to no.
        book = FilledClassWorkbook(v);
        // The cells hold 0 and are not empty, yet the outcome is the removal of the courses, so
        // the import asks before it goes on.
        for (const PeriodCell& c : cells)
            book->sheet(c.sheet).setNumber(c.row, c.column, 0);
        // The same workbook is read twice. The first round takes the default answer, which is no
        // and leaves the reading incomplete; the second answers yes and completes it.
        for (const bool yes : { false, true }) {
            dialogs->prompts.clear();
            yes ? dialogs->answerYes() : dialogs->answerDefault();
            const ClassImport r = ReadClassWorkbook(*book, allClasses());
            ASSERT_EQ(int(dialogs->prompts.size()), 1);
            EXPECT_EQ(dialogs->prompts[0].kind, testkit::Prompt::Question);
            EXPECT_FALSE(dialogs->prompts[0].defaultYes);
            EXPECT_TRUE(
                dialogs->prompts[0].text.contains(QStringLiteral("导入后这些班级的课程将全部被删除")));
            EXPECT_EQ(r.complete, yes);
        }
    }
}

TEST_F(ClassDataImportTest, TheTwoSheetFormIsReadBySheetNamesInEitherOrder)
{
    // The copy of the period sheet lands in front, which moves the original from place 2 to place
    // 3, where it is deleted. Sheet names in a workbook are unique, so the copy can take the
    // proper name only after that.
    auto book = FilledClassWorkbook(TemplateVariant::TwoSheets);
    // The period sheet put before the teacher sheet.
    book->copySheet(2, 1);
    book->deleteSheet(3);
    book->renameSheet(1, ClassTemplateLayout::periodSheetName());
    ASSERT_EQ(book->sheet(1).name(), ClassTemplateLayout::periodSheetName());
    // A further sheet under another name makes sure that the two sheets are found by their names
    // and not by their number or position.
    book->addSheet(1, QStringLiteral("说明"));
    expectEveryClassAsStored(ReadClassWorkbook(*book, allClasses()));
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join('\n').toStdString();

    // Without its teacher sheet the period sheet is not read as the one-sheet form.
    book->deleteSheet(book->sheetIndex(ClassTemplateLayout::teacherSheetName()));
    EXPECT_FALSE(ReadClassWorkbook(*book, allClasses()).complete);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("有“各班各科节数表”，没有“各班各科任课教师表”")));
}

TEST_F(ClassDataImportTest, OnlyTheFirstUnknownTeacherIsReportedAndATwoSheetBookNeedsItsSecondSheet)
{
    auto book = FilledClassWorkbook(TemplateVariant::TwoSheets);
    const auto classes = ClassesInOrder();
    const int a = gClassCourseData(1, 1, classes[0][0], classes[0][1]);
    const int b = gClassCourseData(2, 1, classes[3][0], classes[3][1]);
    // Two classes get a teacher name that the school does not have, at positions 0 and 3, so that
    // the second unknown name has the chance to raise a message of its own.
    for (const auto& [i, k] : { std::pair { 0, a }, std::pair { 3, b } }) {
        const auto p = CellsOf(TemplateVariant::TwoSheets, i, k);
        book->sheet(p.teacherSheet).setText(p.row, p.teacherColumn, QStringLiteral("无此人"));
    }
    const ClassImport r = ReadClassWorkbook(*book, allClasses());
    ASSERT_TRUE(r.complete);
    EXPECT_EQ(int(dialogs->prompts.size()), 1);
    // Both rows are staged with teacher 0, also the one that was not reported. The row positions 0
    // and 1 match the stored rows 1 and 2 from which the courses were taken.
    EXPECT_EQ(r.classes[0].rows[0].teacher, 0);
    EXPECT_EQ(r.classes[3].rows[1].teacher, 0);

    // Here the teacher sheet is what remains, and the book is reported as unreadable; it is not
    // taken for the one-sheet form.
    book->deleteSheet(2);
    dialogs->prompts.clear();
    EXPECT_FALSE(ReadClassWorkbook(*book, allClasses()).complete);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("不能读出这个Excel工作簿")));
}

} // namespace
