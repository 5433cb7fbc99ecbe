// The class course table on the print fixture school: the questions and what a yes sets through the window,
// the title suffixes, the exchange layout A (codes, names, placeholders, totals, merges, borders, panes),
// the weekly totals without count cells, a class with two rows of one course, layouts B to D, the
// footnote of whole-school unified lessons, and a failing write.
#include "output/reports/ClassCourseTable.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "output/SavedPageSetup.h"
#include "output/reports/ClassCourseRows.h"
#include "output/view/TimetableViews.h"
#include "platform/Workbook.h"
#include "support/PrintSchool.h"
#include "support/RecordingPrintWindow.h"

using namespace output;
using namespace Module1;
using platform::BorderIndex;
using platform::BorderWeight;
using platform::CellRange;
using platform::CellValue;
using platform::LineStyle;

namespace {

class ClassCourseTableTest : public testkit::PrintSchoolTest {
protected:
    void SetUp() override
    {
        PrintSchoolTest::SetUp();
        // Course codes 0 to 6: 空课 and six courses.
        gCourseCount = kCourses + 1;
        gClassCourseData.redim({ { 1, 20 }, { 1, 5 }, { 7, 8 }, { 0, 2 } });
        gClassCourseCount.redim({ { 7, 8 }, { 0, 2 } });
        gMaxClassCourseCount = 10;
        gPrintTeacherNameWidth = 3;
        gPrintCourseNameWidth = 2;
        gPrintClassNameWidth = 4;
        gOutputToExcel = 1;
        gSchoolYearStartDate = QStringLiteral("2023/09/01");
        s.Xiangmu = static_cast<int>(PrintItem::ClassCourses);
        s.OptDyfs = 1;
        s.ChkBwzfbfjs.value = 1;
        // Every class: 语文 5 (teacher 1), 数学 4 (2), 英语 3 (3); 0702 also 体育 2 (5) in room 2.
        for (int g = 7; g <= 8; ++g)
            for (int c = 1; c <= 2; ++c) {
                entry(g, c, 1, 1, 5);
                entry(g, c, 2, 2, 4);
                entry(g, c, 3, 3, 3);
            }
        entry(7, 2, 5, 5, 2, 0, 2);
    }

    static void entry(int g, int c, int course, int teacher, int weekly, int makeUp = 0, int room = 0)
    {
        const int r = ++gClassCourseCount(g, c);
        gClassCourseData(r, 1, g, c) = course;
        gClassCourseData(r, 2, g, c) = teacher;
        gClassCourseData(r, 3, g, c) = weekly;
        gClassCourseData(r, 4, g, c) = makeUp;
        gClassCourseData(r, 5, g, c) = room;
    }

    // Builds with answers: the first question, (on yes) the second, the unified-lesson question.
    void build(bool forImport, bool unified = false)
    {
        if (forImport) {
            dialogs->answerYes();
            dialogs->answerYes();
        } else {
            dialogs->answerNo();
        }
        if (gUnifiedLessonCount > 0)
            unified ? dialogs->answerYes() : dialogs->answerNo();
        Ckbjkc(output::programTableSource(), s, v, window);
        EXPECT_TRUE(dialogs->allAnswersUsed());
    }

    const platform::Worksheet& sheet() const { return *gExcelSheet; }

    PrintWindowState s;
    PrintViewState v;
    testkit::RecordingPrintWindow window { s, v };
};

TEST_F(ClassCourseTableTest, QuestionsAndWhatAYesSets)
{
    // 物理 is in neither the class data nor a unified lesson: the first question names "包括全校所有课程".
    s.ChkBwzfbfjs.value = 0;
    s.Pl = 0;
    dialogs->answerYes();
    dialogs->answerNo();
    Ckbjkc(output::programTableSource(), s, v, window);
    ASSERT_EQ(dialogs->prompts.size(), 2u);
    EXPECT_TRUE(dialogs->texts()[0].contains(QStringLiteral("选中“包括全校所有课程”和“附各科每周节数”")));
    EXPECT_TRUE(dialogs->texts()[1].endsWith(QStringLiteral("继续吗？")));
    // The options stay set although nothing is built.
    EXPECT_EQ(window.calls, QStringList({ "ChkBwzfbfjs on", "ChkBhjm on", "OptPl 1" }));
    EXPECT_EQ(s.ChkBwzfbfjs.value, 1);
    EXPECT_EQ(s.ChkBhjm.value, 1);
    EXPECT_EQ(s.Pl, 1);
    EXPECT_FALSE(gExcelSheet);

    // Every course used: the words are left out; the unified-lesson question defaults to No.
    entry(8, 1, 4, 4, 2);
    dialogs->prompts.clear();
    build(false);
    EXPECT_FALSE(dialogs->texts()[0].contains(QStringLiteral("包括全校所有课程")));
    EXPECT_TRUE(dialogs->texts()[1].startsWith(QStringLiteral("　　统一课教师和节数是否填入表内？")));
    EXPECT_FALSE(dialogs->prompts[1].defaultYes);
    EXPECT_TRUE(s.TxtBtnr.endsWith(QStringLiteral("各班级课程情况表（统一课教师和节数不填入表内）")));
    // The workbook is saved when it is shown: the note does not say it is not.
    EXPECT_TRUE(dialogs->saw(QStringLiteral("按“确定”后就可以看到产生的表格。")));
    EXPECT_FALSE(dialogs->saw(QStringLiteral("没有自动保存")));

    // A yes with grade lessons of the chosen classes: the other suffix.
    dialogs->prompts.clear();
    build(false, true);
    EXPECT_TRUE(
        s.TxtBtnr.endsWith(QStringLiteral("各班级课程情况表（年级统一课和班级统一课教师和节数填入表内）")));
}

TEST_F(ClassCourseTableTest, ExchangeLayoutA)
{
    build(true);
    const platform::Worksheet& t = sheet();
    // W = 2 (no make-up apart): course j at column 2 (j − 1) + 4, six courses, last column 15.
    EXPECT_EQ(t.text(1, 1), s.TxtBtnr);
    EXPECT_TRUE(t.text(2, 1).startsWith(QStringLiteral("20")));
    EXPECT_EQ(t.text(3, 1), QStringLiteral("代码"));
    EXPECT_EQ(t.text(3, 4), QStringLiteral("001"));
    EXPECT_EQ(t.value(3, 4).type, CellValue::Type::Text);
    EXPECT_EQ(t.text(3, 14), QStringLiteral("006"));
    EXPECT_EQ(t.text(4, 4), QStringLiteral("语"));
    EXPECT_EQ(t.text(5, 1), QStringLiteral("0701"));
    EXPECT_EQ(t.format(5, 1).numberFormat, QStringLiteral("@"));
    EXPECT_EQ(t.text(5, 4).trimmed(), QStringLiteral("张　三"));
    EXPECT_EQ(t.text(5, 5).trimmed(), QStringLiteral("5"));
    // 物理 in no class: placeholders.
    EXPECT_EQ(t.text(5, 10), QString(3, u'　'));
    EXPECT_EQ(t.text(5, 11), QStringLiteral(" "));
    EXPECT_EQ(t.text(6, 13).trimmed(), QStringLiteral("2")); // 0702 体育
    // Totals over the school: 语文 20, 数学 16, 英语 12, 体育 2; grand total 50.
    EXPECT_EQ(t.text(9, 1), QStringLiteral("合计"));
    EXPECT_EQ(t.value(9, 5), CellValue::ofNumber(20));
    EXPECT_EQ(t.value(9, 11), CellValue::ofNumber(0));
    EXPECT_EQ(t.value(9, 2), CellValue::ofNumber(50));
    EXPECT_EQ(t.mergeArea(1, 1), CellRange(1, 1, 1, 15));
    EXPECT_EQ(t.mergeArea(4, 1), CellRange(3, 1, 4, 1));
    EXPECT_EQ(t.mergeArea(3, 5), CellRange(3, 4, 3, 5));
    EXPECT_EQ(
        t.format(6, 7).border(BorderIndex::Bottom).weight, BorderWeight::Medium); // under 初一's last class
    EXPECT_EQ(t.format(5, 3).border(BorderIndex::Right).weight, BorderWeight::Medium);
    EXPECT_EQ(t.format(5, 5).border(BorderIndex::Right).weight, BorderWeight::Thin);
    EXPECT_EQ(t.format(5, 15).border(BorderIndex::Right).style, LineStyle::None);
    EXPECT_EQ(t.frozenRows(), 4);
    EXPECT_EQ(t.frozenColumns(), 3);
    EXPECT_EQ(window.progress, 100);
    // The course codes and names on every printed page.
    EXPECT_EQ(testkit::headingRows(testkit::savedPageSetup(tempDir.path())), "3-4");

    // Classes chosen one by one: no grade lines.
    s.OptQx = 0;
    s.OptBj = 1;
    s.LstBj.items = QStringList { QStringLiteral("0701"), QStringLiteral("0702"), QStringLiteral("0801") };
    s.LstBj.selected = { true, true, true };
    build(true);
    EXPECT_EQ(sheet().format(6, 7).border(BorderIndex::Bottom).style, LineStyle::None);
    EXPECT_EQ(sheet().text(8, 1), QStringLiteral("合计"));
}

TEST_F(ClassCourseTableTest, WeeklyTotalsWithoutCountCellsAndMakeUpApart)
{
    gMakeUpSeparate = 1;
    gClassCourseData(1, 4, 7, 1) = 1;
    s.Pl = 1;
    build(false);
    const platform::Worksheet& t = sheet();
    // One column a course: the weekly total stays there; the make-up total is summed in column 3.
    EXPECT_EQ(t.value(9, 4), CellValue::ofNumber(20));
    EXPECT_EQ(t.value(9, 2), CellValue::ofNumber(50));
    EXPECT_EQ(t.value(9, 3), CellValue::ofNumber(1));
}

TEST_F(ClassCourseTableTest, TwoRowsOfOneCourseAreNamedBeforeTheImport)
{
    entry(8, 2, 1, 4, 1);
    build(true);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("初二２班语文")));
    // The first row is in the table.
    EXPECT_TRUE(sheet().text(8, 4).contains(QStringLiteral("张　三")));
    EXPECT_EQ(sheet().text(8, 5).trimmed(), QStringLiteral("5"));

    // Not meant for import: no message.
    dialogs->prompts.clear();
    build(false);
    EXPECT_FALSE(dialogs->saw(QStringLiteral("同一课程有两行")));
}

TEST_F(ClassCourseTableTest, LayoutsBCAndD)
{
    s.ChkBhjm.value = 1;
    s.Pl = 0;
    build(false);
    {
        const platform::Worksheet& t = sheet();
        // Groups of 2 columns from column 2; the 合计 group at 10.
        EXPECT_EQ(t.text(3, 2), QStringLiteral("一１班"));
        EXPECT_EQ(t.text(5, 1), QStringLiteral("语"));
        EXPECT_EQ(t.text(5, 3).trimmed(), QStringLiteral("5"));
        EXPECT_EQ(t.text(3, 10), QStringLiteral("合计"));
        EXPECT_EQ(t.mergeArea(3, 10), CellRange(3, 10, 4, 10));
        EXPECT_EQ(t.value(5, 10), CellValue::ofNumber(20));
        EXPECT_TRUE(t.value(8, 2).isEmpty()); // 物理 taken by no class
        EXPECT_EQ(t.frozenRows(), 4);
        EXPECT_EQ(t.frozenColumns(), 1);
        EXPECT_EQ(testkit::headingRows(testkit::savedPageSetup(tempDir.path())), "3-4");
    }
    s.ChkBwzfbfjs.value = 0;
    s.Pl = 1;
    build(false);
    {
        // Blocks of 3 rows (the school has rooms), the class name merged over two.
        const platform::Worksheet& t = sheet();
        EXPECT_EQ(t.text(6, 1), QStringLiteral("一２班"));
        EXPECT_EQ(t.mergeArea(6, 1), CellRange(6, 1, 7, 1));
        EXPECT_EQ(t.text(6, 2), QStringLiteral("班主任"));
        EXPECT_EQ(t.text(7, 2), QStringLiteral("李小明"));
        EXPECT_EQ(t.format(1, 1).fill, 0xFFFFFF);
        // Each block names its class: no heading row.
        EXPECT_EQ(testkit::headingRows(testkit::savedPageSetup(tempDir.path())), "");
    }
    s.Pl = 0;
    build(false);
    {
        const platform::Worksheet& t = sheet();
        EXPECT_EQ(t.text(3, 2), QStringLiteral("一２班"));
        EXPECT_EQ(t.text(4, 2), QStringLiteral("李小明"));
        EXPECT_EQ(t.format(7, 1).border(BorderIndex::Bottom).weight, BorderWeight::Thin);
        // The class names and head teachers on every printed page.
        EXPECT_EQ(testkit::headingRows(testkit::savedPageSetup(tempDir.path())), "3-4");
    }
}

TEST_F(ClassCourseTableTest, FootnoteOfWholeSchoolLessons)
{
    EXPECT_EQ(classCourseFootnote(programTableSource(), v), QStringLiteral("全校统一课：班会 1节 班主任　"));
    gUnifiedLessonCount = 3;
    gUnifiedLessons.redimPreserve({ { 1, 7 }, { 1, 3 } });
    const QStringList third = { "6", "0000", "01080208", "005", "001002003004005", "002" };
    for (int col = 1; col <= 6; ++col)
        gUnifiedLessons(col, 3) = third[col - 1];
    EXPECT_EQ(classCourseFootnote(programTableSource(), v),
        QStringLiteral("全校统一课：班会 1节 班主任；　体育 2节 全部教师 002体育馆　"));
    gUnifiedLessons(5, 3) = QStringLiteral("000");
    EXPECT_TRUE(classCourseFootnote(programTableSource(), v).contains(QStringLiteral("体育 2节 无教师")));
    // Kinds 7 and 8 only: no footnote.
    gUnifiedLessons(1, 2) = QStringLiteral("7");
    gUnifiedLessons(1, 3) = QStringLiteral("8");
    EXPECT_EQ(classCourseFootnote(programTableSource(), v), QString());
}

TEST_F(ClassCourseTableTest, TheTableIsTheSameAfterAClassTimetableView)
{
    // The cells of the table's first rows and columns, a row a line.
    const auto cells = [this] {
        QStringList rows;
        for (int r = 1; r <= 12; ++r) {
            QStringList row;
            for (int c = 1; c <= 24; ++c)
                row << sheet().text(r, c);
            rows << row.join(u'|');
        }
        return rows;
    };
    const PrintViewState prepared = v;
    build(true, true);
    const QStringList alone = cells();

    // The class timetables of Monday's first period with their teacher list: one course a class there.
    PrintWindowState timetables;
    PrintViewState view;
    view.mSelectedClasses = QStringLiteral("0701070208010802");
    view.mSelectedWeekdays = QStringLiteral("01");
    view.mSelectedPeriods = QStringLiteral("01");
    view.mAppendTeacherList = 1;
    sizeTeacherList(programTableSource(), timetables, view);
    // The view counted fewer courses a class than the class data's three or four.
    EXPECT_LT(view.mMostClassCourses, 3);

    v = prepared;
    dialogs->prompts.clear();
    build(true, true);
    EXPECT_EQ(cells(), alone);
}

TEST_F(ClassCourseTableTest, AFailingWriteIsReported)
{
    gUnifiedLessons(4, 2) = QStringLiteral("099"); // no such course: the footnote fails
    build(true);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("写班级课程情况表的工作表时出错，导出没有完成。")));
    EXPECT_FALSE(dialogs->saw(QStringLiteral("按“确定”后")));
    EXPECT_EQ(window.progress, 0);
    EXPECT_FALSE(gExcelWorkbook);
}

} // namespace
