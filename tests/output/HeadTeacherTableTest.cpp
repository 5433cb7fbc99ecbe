// The class teachers and head counts table: head-count totals and widths, the title with and without
// counts, both text layouts (golden lines), teacher codes, the width message, the empty grade choice, and
// the worksheet in both layouts.
#include "output/reports/HeadTeacherTable.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "output/SavedPageSetup.h"
#include "output/TimetableSheetFixture.h"
#include "output/layout/PageGeometry.h"
#include "platform/Workbook.h"
#include "support/GoldenText.h"

using namespace output;
using namespace Module1;
using platform::BorderIndex;
using platform::BorderWeight;
using platform::CellRange;
using platform::LineStyle;

namespace {

// Runs Ckbzr on a small school of two grades with two classes each and compares the table it
// leaves behind: text lines in v.mOutputText, or cells in gExcelSheet when gOutputToExcel is 1.
// s.Pl picks the layout, 0 with the grades side by side and 1 with one band of lines per grade.
// SetUp supplies head counts, class-name width and school year; a test then changes globals, s or
// v before the call, because Ckbzr reads them as it runs. Several tests call it repeatedly on the
// same state, so a setting made for one run stays in force for the next.
class HeadTeacherTableTest : public testkit::TimetableSheetTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, so that the values below are the ones that stand when a
        // test starts.
        TimetableSheetTest::SetUp();
        // The title takes its school year from this date: 2023/09/01 becomes ２３～２４学年度 in the
        // expected titles.
        gSchoolYearStartDate = QStringLiteral("2023/09/01");
        s.Xiangmu = 4;
        // Class names fill a column of four characters, so 一１班 is followed by one full-width blank
        // in the golden lines.
        gPrintClassNameWidth = 4;
        // The 0 for the last class is deliberate input: its head-count cell stays blank instead of
        // showing ０, while the grade total remains 50.
        setCounts({ 45, 46, 50, 0 });
    }

    // Head counts of 初一 1, 2 and 初二 1, 2.
    static void setCounts(std::initializer_list<int> counts)
    {
        // Grades run from 7 to 8 and classes from 0 to 2. Slot 0 is left unset here, as class
        // numbers start at 1.
        gClassStudentCount.redim({ { 7, 8 }, { 0, 2 } });
        // Four values are read without a check of the list's length, so a caller has to pass
        // exactly one per class, in the order 初一 1, 2 and 初二 1, 2.
        const auto* c = counts.begin();
        gClassStudentCount(7, 1) = c[0];
        gClassStudentCount(7, 2) = c[1];
        gClassStudentCount(8, 1) = c[2];
        gClassStudentCount(8, 2) = c[3];
    }

    // Ends the last line with a line break too, matching what lines() builds, so that the two
    // strings can be compared whole.
    QString table() const { return boxTableLines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }

    static QString lines(std::initializer_list<const char16_t*> l)
    {
        QString text;
        for (const char16_t* line : l)
            text += QString::fromUtf16(line) + QStringLiteral("\r\n");
        return text;
    }

    // Takes zero-based places in the grade list, not grade numbers: 1 selects 初二, which is grade
    // 8. An empty list leaves grade selection switched on with nothing chosen.
    void chooseGrades(std::initializer_list<int> selected)
    {
        s.OptQx = 0;
        s.OptNj = 1;
        s.LstNj.items = QStringList { QStringLiteral("07初一"), QStringLiteral("08初二") };
        // Sizes the flags to the two items and drops an earlier choice, so a second call in the
        // same test replaces the selection instead of adding to it.
        s.LstNj.selected.assign(2, false);
        for (int i : selected)
            s.LstNj.setSelected(i, true);
    }
};

TEST_F(HeadTeacherTableTest, GradeColumnLayoutGolden)
{
    Ckbzr(output::programTableSource(), s, v, window);
    // A grade block is 4 + 3 + 3 characters plus two inner bars, 12 in all; two blocks and three
    // heavy bars give the width of 27 checked below. The last row holds the totals, 45 + 46 = 91
    // and 50 + 0 = 50.
    const QString expected = lines({
        u"┏━━━━━━━━━━━━┳━━━━━━━━━━━━┓",
        u"┃　　　　初一年级　　　　┃　　　　初二年级　　　　┃",
        u"┣━━━━┯━━━┯━━━╋━━━━┯━━━┯━━━┫",
        u"┃班　　级│班主任│人　数┃班　　级│班主任│人　数┃",
        u"┣━━━━┿━━━┿━━━╋━━━━┿━━━┿━━━┫",
        u"┃一１班　│张　三│　４５┃二１班　│王大力│　５０┃",
        u"┠────┼───┼───╂────┼───┼───┨",
        u"┃一２班　│李小明│　４６┃二２班　│赵晓燕│　　　┃",
        u"┣━━━━┿━━━┿━━━╋━━━━┿━━━┿━━━┫",
        u"┃初一　　│　　　│　９１┃初二　　│　　　│　５０┃",
        u"┗━━━━┷━━━┷━━━┻━━━━┷━━━┷━━━┛",
    });
    EXPECT_EQ(testkit::goldenTextDifference(expected, table()), QString());
    EXPECT_EQ(v.mTableWidthChars, 27);
    EXPECT_EQ(boxTableLines()[0].size(), v.mTableWidthChars);
    // The title box keeps the short wording without 和人数表 although head counts are shown; the
    // worksheet title in GradeColumnWorksheet has the long one.
    EXPECT_EQ(s.TxtBtnr, QStringLiteral("第一中学２３～２４学年度全校班主任"));
    EXPECT_EQ(window.progress, 100);
    EXPECT_EQ(window.preview, v.mOutputText);
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(HeadTeacherTableTest, GradeRowLayoutGolden)
{
    s.Pl = 1;
    Ckbzr(output::programTableSource(), s, v, window);
    // A grade takes three lines: class, head teacher and head count. Its name stands on the first
    // and its total on the third. The width is 3 + 3 + 4 + 4 characters plus five bars, 19.
    const QString expected = lines({
        u"┏━━━┳━━━┳━━━━┯━━━━┓",
        u"┃初一　┃班　级┃一１班　│一２班　┃",
        u"┃　　　┃班主任┃张　三　│李小明　┃",
        u"┃　９１┃人　数┃　　４５│　　４６┃",
        u"┣━━━╋━━━╋━━━━┿━━━━┫",
        u"┃初二　┃班　级┃二１班　│二２班　┃",
        u"┃　　　┃班主任┃王大力　│赵晓燕　┃",
        u"┃　５０┃人　数┃　　５０│　　　　┃",
        u"┗━━━┻━━━┻━━━━┷━━━━┛",
    });
    EXPECT_EQ(testkit::goldenTextDifference(expected, table()), QString());
    EXPECT_EQ(v.mTableWidthChars, 19);
    EXPECT_EQ(boxTableLines()[0].size(), v.mTableWidthChars);
}

TEST_F(HeadTeacherTableTest, TotalsCoverEverySlotAndWidenTheCountColumn)
{
    // A slot without a name but with a head count counts in its grade's total; a total of 1000 makes
    // the head-count column 4 wide for the whole table.
    gClassNames(8, 2) = QString();
    // 初二 adds up to 500 + 500 = 1000, although its second class has just lost its name.
    setCounts({ 45, 46, 500, 500 });
    // Called directly as well, so that the sums and the width are checked apart from the drawing
    // that uses them.
    HeadTeacherGrades g = headTeacherGrades(Module1::gModel, s, v);
    EXPECT_EQ(g.grades, QList<int>({ 7, 8 }));
    EXPECT_EQ(g.totals.at(7), 91);
    EXPECT_EQ(g.totals.at(8), 1000);
    EXPECT_EQ(g.total, 1091);
    // 1000 needs four digits. With totals of 91 and 50 the column is 3 wide, as in the golden
    // tables.
    EXPECT_EQ(g.countWidth, 4);

    Ckbzr(output::programTableSource(), s, v, window);
    const QStringList t = boxTableLines();
    EXPECT_EQ(t[3], QStringLiteral("┃班　　级│班主任│人　数　┃班　　级│班主任│人　数　┃"));
    // The nameless slot is blank in all three cells: its 500 appears only through the total two
    // lines further down. 初一, whose own total has two digits, still gets the wider column.
    EXPECT_EQ(t[7], QStringLiteral("┃一２班　│李小明│　　４６┃　　　　│　　　│　　　　┃"));
    EXPECT_EQ(t[9], QStringLiteral("┃初一　　│　　　│　　９１┃初二　　│　　　│１０００┃"));
    for (const QString& line : t)
        EXPECT_EQ(line.size(), v.mTableWidthChars) << line.toStdString();

    // No head count anywhere: no head-count column or row, no totals row, no "和人数".
    setCounts({ 0, 0, 0, 0 });
    Ckbzr(output::programTableSource(), s, v, window);
    // The second slot of 初二 is still nameless from the first half of the test, so its row is blank
    // but keeps its place beside 一２班.
    const QString expected = lines({
        u"┏━━━━━━━━┳━━━━━━━━┓",
        u"┃　　初一年级　　┃　　初二年级　　┃",
        u"┣━━━━┯━━━╋━━━━┯━━━┫",
        u"┃班　　级│班主任┃班　　级│班主任┃",
        u"┣━━━━┿━━━╋━━━━┿━━━┫",
        u"┃一１班　│张　三┃二１班　│王大力┃",
        u"┠────┼───╂────┼───┨",
        u"┃一２班　│李小明┃　　　　│　　　┃",
        u"┗━━━━┷━━━┻━━━━┷━━━┛",
    });
    EXPECT_EQ(testkit::goldenTextDifference(expected, table()), QString());
    s.Pl = 1;
    Ckbzr(output::programTableSource(), s, v, window);
    // Two lines per grade are left, class and head teacher: 2 × 2 plus the top, middle and bottom
    // rules makes 7.
    EXPECT_EQ(boxTableLines().size(), 7);
    EXPECT_FALSE(v.mOutputText.contains(QStringLiteral("人　数")));
}

TEST_F(HeadTeacherTableTest, TitleWithAndWithoutHeadCounts)
{
    // mode goes into OptQdbtnrfs: 0 builds the title, 1 keeps the one in the box, 2 takes a typed
    // one. Without head counts, a kept or typed title loses everything from 和人数 on and gets 表 in
    // its place, so （初稿） disappears as well. With counts, the typed title stays as it is.
    struct Case {
        const char* what;
        int mode;
        QString typed;
        bool counts;
        QString title;
    } cases[] = {
        { "automatic with counts", 0, {}, true, QStringLiteral("第一中学２３～２４学年度全校班主任") },
        { "automatic without counts", 0, {}, false, QStringLiteral("第一中学２３～２４学年度全校班主任") },
        { "typed without counts", 2, QStringLiteral("本校班主任和人数表（初稿）"), false,
            QStringLiteral("本校班主任表") },
        { "kept without counts", 1, QStringLiteral("本校班主任和人数"), false,
            QStringLiteral("本校班主任表") },
        { "typed with counts", 2, QStringLiteral("本校班主任和人数表（初稿）"), true,
            QStringLiteral("本校班主任和人数表（初稿）") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.counts)
            setCounts({ 45, 46, 50, 0 });
        else
            setCounts({ 0, 0, 0, 0 });
        // Mode and box text are set anew for each case, since Ckbzr writes the resulting title
        // back into TxtBtnr.
        s.OptQdbtnrfs = c.mode;
        s.TxtBtnr = c.typed;
        Ckbzr(output::programTableSource(), s, v, window);
        EXPECT_EQ(s.TxtBtnr, c.title);
        EXPECT_TRUE(v.mOutputText.contains(c.title + QStringLiteral("\r\n")));
        // The wording with 和人数表 is looked for in mAutoTitle, which depends on the head counts
        // alone and not on the title mode.
        EXPECT_EQ(v.mAutoTitle.endsWith(QStringLiteral("班主任和人数表")), c.counts);
    }
}

TEST_F(HeadTeacherTableTest, OneGradeTeacherCodesAndMissingHeadTeachers)
{
    chooseGrades({ 1 });
    // 0 means that the class has no head teacher. Its cell then shows the code 0 with a blank
    // name, not an empty cell.
    gHeadTeacher(8, 2) = 0;
    // Puts the teacher's code in front of the name. The column grows by the number of code digits:
    // 3 + 1 = 4 here, and 3 + 3 = 6 once there are 120 teachers.
    v.mAppendHeadOrCode = 1;
    Ckbzr(output::programTableSource(), s, v, window);
    const QStringList t = boxTableLines();
    ASSERT_EQ(t.size(), 11);
    // The one block closes the top, heading, class and bottom rules.
    const std::pair<int, QString> ends[] = { { 0, "┓" }, { 2, "┫" }, { 6, "┨" }, { 10, "┛" } };
    for (const auto& [line, end] : ends)
        EXPECT_TRUE(t[line].endsWith(end)) << t[line].toStdString();
    EXPECT_EQ(t[1], QStringLiteral("┃　　　　初二年级　　　　　┃"));
    EXPECT_EQ(t[3], QStringLiteral("┃班　　级│班主任　│人　数┃"));
    EXPECT_EQ(t[5], QStringLiteral("┃二１班　│３王大力│　５０┃"));
    EXPECT_EQ(t[7], QStringLiteral("┃二２班　│０　　　│　　　┃"));
    // With a single grade chosen, the title names that grade instead of 全校.
    EXPECT_EQ(s.TxtBtnr, QStringLiteral("第一中学２３～２４学年度初二年级班主任"));

    // 120 teachers: three-digit codes, the head-teacher column 3 wider than the names.
    gTeacherCount = 120;
    Ckbzr(output::programTableSource(), s, v, window);
    EXPECT_EQ(boxTableLines()[5], QStringLiteral("┃二１班　│００３王大力│　５０┃"));
    EXPECT_EQ(boxTableLines()[7], QStringLiteral("┃二２班　│０００　　　│　　　┃"));
    s.Pl = 1;
    Ckbzr(output::programTableSource(), s, v, window);
    EXPECT_EQ(boxTableLines()[2], QStringLiteral("┃　　　┃班主任┃００３王大力│０００　　　┃"));
}

TEST_F(HeadTeacherTableTest, GradeLabelsOfTheGradeRowLayout)
{
    s.Pl = 1;
    // For school type 7 the leading 小 is left out of the grade label, so 小一 shows as 一 and 小二年 as
    // 二年. Type 4 further down keeps the full name.
    gSchoolType = 7;
    gGradeNames[7] = QStringLiteral("小一");
    gGradeNames[8] = QStringLiteral("小二年");
    Ckbzr(output::programTableSource(), s, v, window);
    const QStringList t = boxTableLines();
    EXPECT_TRUE(t[1].startsWith(QStringLiteral("┃一　　┃班　级┃"))) << t[1].toStdString();
    EXPECT_TRUE(t[5].startsWith(QStringLiteral("┃二年　　┃班　级┃"))) << t[5].toStdString();

    gSchoolType = 4;
    Ckbzr(output::programTableSource(), s, v, window);
    EXPECT_TRUE(boxTableLines()[5].startsWith(QStringLiteral("┃小二年　┃班　级┃")));
}

TEST_F(HeadTeacherTableTest, TableWiderThanThePaper)
{
    // In the smallest font the window chooses by itself, so that no smaller one is asked for.
    v.mPaperWidthChars = 20;
    v.mBodyFontSize = static_cast<float>(output::kSmallestFittingFontSize);
    Ckbzr(output::programTableSource(), s, v, window);
    EXPECT_EQ(boxTableLines().size(), 11);
    // The excess is the table width less the paper width, 27 - 20 = 7. The message is only a
    // warning here: the 11 lines have been written all the same.
    EXPECT_EQ(dialogs->texts(),
        QStringList({ QStringLiteral(
            "　　表格宽度比纸的宽度多7个字，无法正常地显示和打印。请在“内容”页减少被选班级数或在“格式”页"
            "减小表格宽度（例如减小字号，用“简称”），或减小左边距，或选择宽度较大的纸型。"
            "还可以改变表格排列方式试一试，或者选择“打印方式”为“导出Excel”，按“导出”按钮。") }));

    s.Pl = 1;
    // The layout by grade rows is 19 wide, so 15 leaves an excess of 4. This layout's hint starts
    // with the 格式 page and does not first suggest choosing fewer classes.
    v.mPaperWidthChars = 15;
    dialogs->prompts.clear();
    Ckbzr(output::programTableSource(), s, v, window);
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].startsWith(
        QStringLiteral("　　表格宽度比纸的宽度多4个字，无法正常地显示和打印。请在“格式”页减小表格宽度")));

    // Centred: the table does not fit, nothing is written.
    s.ChkZdjz[0].value = 1;
    dialogs->prompts.clear();
    // Emptied first, because the earlier runs left a table here and the last check would otherwise
    // find that one.
    v.mOutputText.clear();
    Ckbzr(output::programTableSource(), s, v, window);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("表格太大纸太小")));
    EXPECT_TRUE(v.mOutputText.isEmpty());
}

// Once the window lets a table be cut (no layout holds it whole), grades wider than the paper stand in
// stacks one under another, each with its grade and column headings, which head every printed page of the
// stack; the hint says so and nothing is refused.
TEST_F(HeadTeacherTableTest, GradeColumnsWiderThanThePaperStandInStacks)
{
    // One grade with its outer bars takes 12 + 2 = 14 characters and fits in 20, while two take
    // 27. That gives one grade per stack and two stacks.
    v.mPaperWidthChars = 20;
    v.mBodyFontSize = static_cast<float>(output::kSmallestFittingFontSize);
    v.mMayCutTables = true;
    Ckbzr(output::programTableSource(), s, v, window);
    // No prompt comes up for the same widths that TableWiderThanThePaper is warned about; the
    // notice goes into mFitNotes instead.
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_FALSE(v.mTooBig);
    EXPECT_EQ(v.mGradesPerStack, 1);
    EXPECT_EQ(v.mFitNotes, QStringList { QStringLiteral("各年级已自动分成2排，上下排列") });
    const QString expected = lines({
        u"┏━━━━━━━━━━━━┓",
        u"┃　　　　初一年级　　　　┃",
        u"┣━━━━┯━━━┯━━━┫",
        u"┃班　　级│班主任│人　数┃",
        u"┣━━━━┿━━━┿━━━┫",
        u"┃一１班　│张　三│　４５┃",
        u"┠────┼───┼───┨",
        u"┃一２班　│李小明│　４６┃",
        u"┣━━━━┿━━━┿━━━┫",
        u"┃初一　　│　　　│　９１┃",
        u"┗━━━━┷━━━┷━━━┛",
        u"",
        u"┏━━━━━━━━━━━━┓",
        u"┃　　　　初二年级　　　　┃",
        u"┣━━━━┯━━━┯━━━┫",
        u"┃班　　级│班主任│人　数┃",
        u"┣━━━━┿━━━┿━━━┫",
        u"┃二１班　│王大力│　５０┃",
        u"┠────┼───┼───┨",
        u"┃二２班　│赵晓燕│　　　┃",
        u"┣━━━━┿━━━┿━━━┫",
        u"┃初二　　│　　　│　５０┃",
        u"┗━━━━┷━━━┷━━━┛",
    });
    EXPECT_EQ(testkit::goldenTextDifference(expected, table()), QString());
    // Each stack a section whose five heading lines head its pages, a class row a block.
    ASSERT_EQ(v.mPagedSections.size(), 2U);
    for (const PagedSection& sec : v.mPagedSections) {
        // headStart and headEnd are offsets into mOutputText. The five line breaks between them
        // belong to the top rule, the grade, a rule, the column names and the rule under them.
        EXPECT_EQ(
            v.mOutputText.mid(sec.headStart, sec.headEnd - sec.headStart).count(QStringLiteral("\r\n")), 5);
        EXPECT_EQ(sec.blockStarts.size(), static_cast<std::size_t>(gMaxClassesPerGrade));
    }
    // Without the window's leave the table is refused as too wide.
    v.mMayCutTables = false;
    Ckbzr(output::programTableSource(), s, v, window);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("表格宽度比纸的宽度多7个字")));
}

TEST_F(HeadTeacherTableTest, EmptyGradeChoiceIsRefused)
{
    chooseGrades({});
    // A marker text: finding it unchanged afterwards shows that the refusal comes before output is
    // cleared or written.
    v.mOutputText = QStringLiteral("kept");
    // Both targets are tried, as the refusal must also come before a worksheet is opened or the
    // window is called.
    for (int excel : { 0, 1 }) {
        gOutputToExcel = excel;
        dialogs->prompts.clear();
        Ckbzr(output::programTableSource(), s, v, window);
        EXPECT_EQ(dialogs->texts(), QStringList({ QStringLiteral("请在年级框里选择年级！") }));
        EXPECT_EQ(v.mOutputText, QStringLiteral("kept"));
        EXPECT_FALSE(gExcelSheet);
        EXPECT_TRUE(window.calls.isEmpty());
    }
}

TEST_F(HeadTeacherTableTest, GradeColumnWorksheet)
{
    gOutputToExcel = 1;
    Ckbzr(output::programTableSource(), s, v, window);
    ASSERT_TRUE(gExcelSheet);
    const platform::Worksheet& sheet = *gExcelSheet;
    EXPECT_EQ(sheet.text(1, 1), QStringLiteral("第一中学２３～２４学年度全校班主任和人数表"));
    // The worksheet has no totals row; the grade's total stands in its heading instead. The rows
    // are therefore title, grades, column names and two classes, which is the 5 expected in
    // mTableRowCount.
    EXPECT_EQ(sheet.text(2, 1), QStringLiteral("初一年级 91人"));
    EXPECT_EQ(sheet.text(2, 4), QStringLiteral("初二年级 50人"));
    const QStringList heads = { "班级", "班主任", "人数", "班级", "班主任", "人数" };
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(sheet.text(3, c), heads[c - 1]);
    EXPECT_EQ(sheet.text(4, 1), QStringLiteral("一１班　"));
    EXPECT_EQ(sheet.text(4, 2), QStringLiteral("张　三"));
    // Head counts are stored as numbers, so the sheet can calculate with them, while class names
    // get the text format "@".
    EXPECT_EQ(sheet.value(4, 3), platform::CellValue::ofNumber(45));
    EXPECT_EQ(sheet.value(5, 6).type, platform::CellValue::Type::Empty); // 0 students
    EXPECT_EQ(sheet.format(4, 1).numberFormat, QStringLiteral("@"));
    EXPECT_EQ(v.mTableRowCount, 5);
    EXPECT_EQ(sheet.mergeArea(1, 1), CellRange(1, 1, 1, 6));
    EXPECT_EQ(sheet.mergeArea(2, 2), CellRange(2, 1, 2, 3));
    EXPECT_EQ(sheet.mergeArea(2, 5), CellRange(2, 4, 2, 6));
    EXPECT_NE(sheet.format(2, 6).border(BorderIndex::Top).style, LineStyle::None);
    // Thin lines part the class rows, and a medium line after column 3 parts the two grades, which
    // take three columns each.
    EXPECT_EQ(sheet.format(4, 6).border(BorderIndex::Bottom).weight, BorderWeight::Thin);
    EXPECT_EQ(sheet.format(5, 3).border(BorderIndex::Right).weight, BorderWeight::Medium);
    // Nothing right of the last column, under the last row or left of column A.
    EXPECT_EQ(sheet.format(5, 6).border(BorderIndex::Right).style, LineStyle::None);
    EXPECT_EQ(sheet.format(5, 6).border(BorderIndex::Bottom).style, LineStyle::None);
    EXPECT_EQ(sheet.format(4, 1).border(BorderIndex::Left).style, LineStyle::None);
    EXPECT_EQ(sheet.format(1, 1).font.size, 16);
    EXPECT_EQ(sheet.format(5, 6).font.size, 10.5);
    EXPECT_DOUBLE_EQ(sheet.rowHeight(1), 30.75);
    EXPECT_EQ(sheet.selection(), CellRange::cell(2, 1));
    EXPECT_EQ(window.progress, 100);
    // The grades and the column names on every printed page.
    EXPECT_EQ(testkit::headingRows(testkit::savedPageSetup(tempDir.path())), "2-3");

    // No counts: two columns a grade, headings without counts.
    setCounts({ 0, 0, 0, 0 });
    // The run is checked through gExcelSheet again, not through the reference taken above, which
    // belongs to the first run's sheet.
    Ckbzr(output::programTableSource(), s, v, window);
    EXPECT_EQ(gExcelSheet->text(1, 1), QStringLiteral("第一中学２３～２４学年度全校班主任"));
    EXPECT_EQ(gExcelSheet->text(2, 3), QStringLiteral("初二年级"));
    EXPECT_EQ(gExcelSheet->mergeArea(1, 1), CellRange(1, 1, 1, 4));
    EXPECT_EQ(gExcelSheet->format(5, 2).border(BorderIndex::Right).weight, BorderWeight::Medium);
}

TEST_F(HeadTeacherTableTest, GradeRowWorksheetOfChosenGrades)
{
    gOutputToExcel = 1;
    s.Pl = 1;
    Ckbzr(output::programTableSource(), s, v, window);
    ASSERT_TRUE(gExcelSheet);
    const platform::Worksheet& sheet = *gExcelSheet;
    EXPECT_EQ(sheet.text(2, 1), QStringLiteral("年级"));
    EXPECT_EQ(sheet.text(2, 2), QStringLiteral("　１"));
    EXPECT_EQ(sheet.text(2, 3), QStringLiteral("　２"));
    EXPECT_EQ(sheet.text(3, 1), QStringLiteral("初一"));
    // A grade has three rows. Its name is merged over the first two, and its total stands as a
    // number in the third, so 初一 fills rows 3 to 5 and 初二 rows 6 to 8.
    EXPECT_EQ(sheet.value(5, 1), platform::CellValue::ofNumber(91));
    EXPECT_EQ(sheet.text(6, 3), QStringLiteral("二２班　"));
    EXPECT_EQ(sheet.text(7, 3), QStringLiteral("赵晓燕"));
    EXPECT_EQ(sheet.value(8, 2), platform::CellValue::ofNumber(50));
    EXPECT_TRUE(sheet.value(8, 3).isEmpty());
    EXPECT_EQ(v.mTableRowCount, 8);
    EXPECT_EQ(sheet.mergeArea(1, 1), CellRange(1, 1, 1, 3));
    EXPECT_EQ(sheet.mergeArea(4, 1), CellRange(3, 1, 4, 1));
    EXPECT_EQ(sheet.mergeArea(7, 1), CellRange(6, 1, 7, 1));
    // Medium lines close the heading row and the first grade's last row, and also part the grade
    // column from the classes; between classes the line is thin.
    EXPECT_EQ(sheet.format(2, 3).border(BorderIndex::Bottom).weight, BorderWeight::Medium);
    EXPECT_EQ(sheet.format(5, 3).border(BorderIndex::Bottom).weight, BorderWeight::Medium);
    EXPECT_EQ(sheet.format(8, 1).border(BorderIndex::Right).weight, BorderWeight::Medium);
    EXPECT_EQ(sheet.format(8, 2).border(BorderIndex::Right).weight, BorderWeight::Thin);
    EXPECT_EQ(sheet.format(8, 3).border(BorderIndex::Right).style, LineStyle::None);
    // The class numbers on every printed page.
    EXPECT_EQ(testkit::headingRows(testkit::savedPageSetup(tempDir.path())), "2-2");
    EXPECT_EQ(sheet.format(8, 3).border(BorderIndex::Bottom).style, LineStyle::None);

    // Only 初二: merges, borders and the body font cover its rows only.
    chooseGrades({ 1 });
    // One grade leaves 2 + 3 = 5 rows, so row 6, where 初二 began in the first run, has to be empty
    // and unmerged.
    Ckbzr(output::programTableSource(), s, v, window);
    const platform::Worksheet& one = *gExcelSheet;
    EXPECT_EQ(one.text(3, 1), QStringLiteral("初二"));
    EXPECT_EQ(v.mTableRowCount, 5);
    EXPECT_TRUE(one.value(6, 1).isEmpty());
    EXPECT_FALSE(one.isMerged(6, 1));
    EXPECT_EQ(one.format(5, 3).border(BorderIndex::Bottom).style, LineStyle::None);
    EXPECT_EQ(one.format(5, 2).font.size, 10.5);
}

} // namespace
