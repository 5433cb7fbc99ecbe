// The list of unified lessons: the text sections with their numbering, teachers, rooms and codes, the
// names by the options, the worksheet rows, the message without unified lessons and the message box of
// the scheduling window's "查统" for short lists.
#include "output/reports/UnifiedLessonTable.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "output/SavedPageSetup.h"
#include "output/TimetableSheetFixture.h"
#include "platform/Workbook.h"

using namespace output;
using namespace Module1;

namespace {

// Holds one lesson in the model's packed string form. The members stand in the order of rows 1 to
// 6 of gUnifiedLessons, which setLessons fills, so a brace list in a test reads like one column of
// that table. A swapped pair of members would still compile, as they share one type.
struct LessonRow {
    const char16_t* kind;
    const char16_t* scope;
    // Four digits a lesson time, two for the weekday and two for the period, run together without
    // a separator: "03080501" comes out as 周三第８ and 周五第１节.
    const char16_t* times;
    const char16_t* course;
    // Three digits a teacher, run together, or a plain word such as 班主任 that is printed as it
    // stands. "000" stands for no teacher, which the text shows as 无教师 and the worksheet as an
    // empty cell.
    const char16_t* teachers;
    const char16_t* rooms;
};

class UnifiedLessonTableTest : public testkit::TimetableSheetTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, so that the assignments below have the last word over
        // whatever it puts into the model and into s and v.
        TimetableSheetTest::SetUp();
        gSchoolYearStartDate = QStringLiteral("2023/09/01");
        gOperationMode = QStringLiteral("打印");
        s.Xiangmu = 10;
        // Body size over title size. The worksheet test finds the same two sizes again, 16 in the
        // title cell and 10.5 in a body cell, and the title's indent in the text report is worked
        // out with this ratio.
        v.mBodyToTitleRatio = 10.5f / 16;
        v.mCourseNameStyle = 1;
        v.mTeacherNameStyle = 0;
        // Twelve lessons: ten of the whole school, one of a grade, one of two classes.
        setLessons({
            { u"5", u"0000", u"0101", u"006", u"班主任", u"000" },
            { u"6", u"0000", u"0201", u"005", u"全体教师", u"002" },
            { u"6", u"0000", u"0202", u"001", u"000", u"000" },
            { u"6", u"0000", u"0203", u"002", u"001002003004005", u"000" },
            { u"6", u"0000", u"0204", u"003", u"001002003", u"001002" },
            { u"6", u"0000", u"0205", u"004", u"001002003004", u"000" },
            { u"6", u"0000", u"0301", u"001", u"001", u"000" },
            { u"6", u"0000", u"0302", u"001", u"002", u"000" },
            { u"6", u"0000", u"0303", u"001", u"003", u"000" },
            { u"6", u"0000", u"0304", u"001", u"004", u"000" },
            { u"7", u"0700", u"03080501", u"003", u"003", u"000" },
            { u"8", u"07010702", u"0401", u"004", u"004", u"001" },
        });
    }

    // Replaces the whole list in the model, so a test can call it again after SetUp without
    // remains of the twelve lessons. The count, the table and the scopes have to change together,
    // because the report reads them as one list.
    static void setLessons(std::initializer_list<LessonRow> rows)
    {
        const int n = static_cast<int>(rows.size());
        gUnifiedLessonCount = n;
        // The upper bound is kept at 1 or more, so an empty list still gives arrays with valid
        // bounds; gUnifiedLessonCount alone then says that there are no lessons.
        gUnifiedLessons.redim({ { 1, 7 }, { 1, std::max(n, 1) } });
        gUnifiedLessonScopes.redim({ { 0, std::max(n, 1) } });
        int i = 0;
        for (const LessonRow& r : rows) {
            // Counts up before the first write because the lessons are numbered from 1. Element 0
            // of gUnifiedLessonScopes exists but stays unfilled.
            ++i;
            gUnifiedLessons(1, i) = QString::fromUtf16(r.kind);
            gUnifiedLessons(2, i) = QString::fromUtf16(r.scope);
            gUnifiedLessons(3, i) = QString::fromUtf16(r.times);
            gUnifiedLessons(4, i) = QString::fromUtf16(r.course);
            gUnifiedLessons(5, i) = QString::fromUtf16(r.teachers);
            gUnifiedLessons(6, i) = QString::fromUtf16(r.rooms);
            gUnifiedLessonScopes[i] = QString::fromUtf16(r.scope);
        }
    }

    // Splitting at the line breaks leaves one piece behind the last break, and that piece is
    // dropped. A text that ends in a blank line therefore still gives an empty last entry, as the
    // first test expects. Even an empty text splits into one piece, so removeLast has something to
    // remove.
    QStringList textLines() const
    {
        QStringList lines = unifiedLessonText(v).split(QStringLiteral("\r\n"));
        lines.removeLast();
        return lines;
    }
};

TEST_F(UnifiedLessonTableTest, TextListsTheThreeSectionsWithNumbersTeachersRoomsAndCodes)
{
    const QStringList lines = textLines();
    // The number in brackets starts again at １ in each section, while the code is the lesson's
    // place in the whole list: the grade lesson is （１） with code １１. Twelve lessons make the codes
    // two digits wide. The lesson of two classes carries its code in front, as 多班１２.
    const QStringList expected = {
        QStringLiteral(
            "　统一课班级示例：“高三１／３”表示高三１和高三３两个班，“高三１～３”表示高三１、２、３共３个班"),
        QStringLiteral("　　　　（一）全校统一课："),
        QStringLiteral("　　（１）班会　周一第１节　班主任　统一课代码：０１"),
        QStringLiteral("　　（２）体育　周二第１节　全体教师 体育馆　统一课代码：０２"),
        QStringLiteral("　　（３）语文　周二第２节　无教师　统一课代码：０３"),
        QStringLiteral("　　（４）数学　周二第３节　全部教师　统一课代码：０４"),
        // Three teachers stay on the line; four or more begin a line of their own.
        QStringLiteral(
            "　　（５）英语　周二第４节　001张　三 002李小明 003王大力  实验室 体育馆　统一课代码：０５"),
        QStringLiteral("　　（６）物理　周二第５节　"),
        QStringLiteral("　　　　001张　三 002李小明 003王大力 004赵晓燕 　统一课代码：０６"),
        QStringLiteral("　　（７）语文　周三第１节　001张　三 　统一课代码：０７"),
        QStringLiteral("　　（８）语文　周三第２节　002李小明 　统一课代码：０８"),
        QStringLiteral("　　（９）语文　周三第３节　003王大力 　统一课代码：０９"),
        QStringLiteral("　　（１０）语文　周三第４节　004赵晓燕 　统一课代码：１０"),
        QStringLiteral("　　　　（二）年级统一课："),
        QStringLiteral("　　（１）初一"),
        QStringLiteral("　　　　　英语　周三第８周五第１节　003王大力 　统一课代码：１１"),
        QStringLiteral("　　　　（三）班级统一课："),
        QStringLiteral("　　（１）初一１班／２班"),
        QStringLiteral("　　　　　在教师课表的代码：多班１２　物理　周四第１节　004赵晓燕  实验室"),
        QString(),
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(UnifiedLessonTableTest, EmptySectionsSayNoneAndTenTeachersFillALine)
{
    // Twelve teachers for a lesson that takes eleven, so the lesson is listed by name and is not
    // one for the whole staff. The name array is made anew to give the additional numbers a place.
    gTeacherCount = 12;
    gTeacherArrayBound = 12;
    gTeacherNames.redim({ { 0, 3 }, { 0, 12 } });
    QString eleven;
    for (int t = 1; t <= 12; ++t) {
        gTeacherNames(0, t) = QStringLiteral("师") + FullWidthNumberZeroPadded(2, t);
        if (t <= 11)
            eleven += NumberZeroPadded(3, t);
    }
    setLessons({ { u"6", u"0000", u"0101", u"001", u"001002003004005006007008009010011", u"000" } });
    const QStringList lines = textLines();
    // The ten lines are the example, the first heading, three lines for the lesson, then heading
    // and 无 for the two empty sections, and the blank line at the end. The indexes below depend on
    // this layout, hence the ASSERT.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[2], QStringLiteral("　　（１）语文　周一第１节　"));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("　　　　001师０１ ")));
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("010师１０ ")));
    // The eleventh teacher spills onto a second line, and the code follows the last name. With a
    // single lesson in the list the code is one digit, １, where twelve lessons gave ０１.
    EXPECT_EQ(lines[4], QStringLiteral("　　　　011师１１ 　统一课代码：１"));
    EXPECT_EQ(lines[6], QStringLiteral("　　无"));
    EXPECT_EQ(lines[8], QStringLiteral("　　无"));
}

TEST_F(UnifiedLessonTableTest, NameOptionsChooseShortOrFullCourseTeacherAndSchoolNames)
{
    // A single grade lesson puts its entry at index 5: the example, the heading and 无 of the
    // whole-school section, the grade heading and the grade's name come before it.
    setLessons({ { u"7", u"0700", u"0101", u"006", u"001", u"000" } });
    struct {
        int course, teacher, school;
        QString entry, title;
    } cases[] = {
        { 1, 0, 1, QStringLiteral("　　　　　班会　周一第１节　001张　三 　统一课代码：１"),
            QStringLiteral("明德市第一中学２３～２４学年度统一课") },
        { 0, 2, 0, QStringLiteral("　　　　　班　周一第１节　001张三 　统一课代码：１"),
            QStringLiteral("第一中学２３～２４学年度统一课") },
    };
    for (const auto& c : cases) {
        // The entry is built straight from the styles in v, but the title only appears in
        // s.TxtBtnr after Cktyk has run. The first pass leaves its title there, so the second pass
        // also shows that a generated title is replaced when the school name option changes.
        v.mCourseNameStyle = c.course;
        v.mTeacherNameStyle = c.teacher;
        s.OptXxm = c.school;
        EXPECT_EQ(textLines().value(5), c.entry);
        Cktyk(output::programTableSource(), s, v, window);
        EXPECT_EQ(s.TxtBtnr, c.title);
    }
    // A stored or typed title stays.
    s.OptQdbtnrfs = 2;
    s.TxtBtnr = QStringLiteral("自拟标题");
    Cktyk(output::programTableSource(), s, v, window);
    EXPECT_EQ(s.TxtBtnr, QStringLiteral("自拟标题"));
}

TEST_F(UnifiedLessonTableTest, TextReportGoesToThePreviewAndCountsItsLines)
{
    s.ChkZdjz[0].value = 0;
    Cktyk(output::programTableSource(), s, v, window);
    // Built again with the v that Cktyk has just used, so name styles and numbering are the same
    // and the list must be found unchanged inside the full report.
    const QString body = unifiedLessonText(v);
    EXPECT_TRUE(v.mOutputText.contains(body));
    EXPECT_TRUE(v.mOutputText.startsWith(QStringLiteral("　")));
    EXPECT_EQ(window.preview, v.mOutputText);
    EXPECT_TRUE(window.previewVisible);
    EXPECT_EQ(window.progress, 100);
    // Every line written: the heading's, the list's and the footer's (the link line on a line of its own).
    EXPECT_EQ(v.mTableRowCount, 4 + static_cast<int>(body.count(QStringLiteral("\r\n"))) + 2);
    // (30 × 10.5 / 16 − 15) / 2 + 0.5 rounded down, for the 15 characters of the short-name title
    EXPECT_EQ(v.mTitleIndent, 2);
    EXPECT_FALSE(window.unloaded);
}

TEST_F(UnifiedLessonTableTest, NoUnifiedLessonsOnlyTellsTheUser)
{
    gUnifiedLessonCount = 0;
    // A mark in place of an earlier report. It has to survive, and the window must receive no call
    // at all: the missing lessons are noticed before any output begins.
    v.mOutputText = QStringLiteral("kept");
    Cktyk(output::programTableSource(), s, v, window);
    EXPECT_EQ(dialogs->texts(), QStringList({ QStringLiteral("没有在“全校排课条件”模块中设置统一课！") }));
    EXPECT_EQ(v.mOutputText, QStringLiteral("kept"));
    EXPECT_TRUE(window.calls.isEmpty());
}

TEST_F(UnifiedLessonTableTest, CheckFromTheSchedulingWindowUsesAMessageBoxUpTo516Characters)
{
    setLessons({ { u"6", u"0000", u"0101", u"006", u"班主任", u"000" } });
    // The length with the two-character course name. The course appears once in this text, so each
    // character added to its name makes the text one longer, and length - base fillers reach the
    // wanted size exactly. The check below keeps that number positive.
    const int base = static_cast<int>(unifiedLessonText(v).size());
    ASSERT_LT(base, 516);
    // 516 is the last length for the message box and 517 the first for the window. The order
    // matters: nothing in the loop empties window.preview, which the 517 pass fills and the 516
    // pass expects to be empty.
    for (int length : { 516, 517 }) {
        SCOPED_TRACE(length);
        gCourseNames[6] = QStringLiteral("班会") + QString(length - base, QChar(0x3007));
        // The message box branch sets the mode back to the saved one and closes the window, so
        // mode, prompts and flags are put back before each pass.
        gOperationMode = QStringLiteral("查统");
        gSavedOperationMode = QStringLiteral("排课");
        dialogs->prompts.clear();
        window.calls.clear();
        window.unloaded = window.windowShown = false;
        v.mOutputText.clear();
        v.mViewCancelled = 0; // as every press of the toolbar begins
        ASSERT_EQ(unifiedLessonText(v).size(), length);
        Cktyk(output::programTableSource(), s, v, window);
        if (length == 516) {
            ASSERT_EQ(dialogs->prompts.size(), 1u);
            EXPECT_EQ(dialogs->prompts[0].title, QStringLiteral("统一课"));
            EXPECT_EQ(dialogs->prompts[0].kind, testkit::Prompt::Info);
            EXPECT_EQ(dialogs->prompts[0].text, unifiedLessonText(v));
            EXPECT_EQ(gOperationMode, QStringLiteral("排课"));
            EXPECT_TRUE(window.unloaded);
            EXPECT_TRUE(window.preview.isEmpty());
            EXPECT_EQ(v.mViewCancelled, 1); // the view ends with the message box
        } else {
            EXPECT_TRUE(dialogs->prompts.empty());
            EXPECT_EQ(gOperationMode, QStringLiteral("查统"));
            EXPECT_FALSE(window.unloaded);
            EXPECT_TRUE(window.windowShown);
            EXPECT_TRUE(window.preview.contains(unifiedLessonText(v)));
        }
    }
}

TEST_F(UnifiedLessonTableTest, WorksheetHasOneRowPerLessonInStoredOrder)
{
    // Sends the same Cktyk call to a worksheet, which the test then reads through gExcelSheet.
    gOutputToExcel = 1;
    Cktyk(output::programTableSource(), s, v, window);
    ASSERT_TRUE(gExcelSheet);
    const platform::Worksheet& sheet = *gExcelSheet;
    EXPECT_EQ(sheet.text(1, 1), QStringLiteral("明德市第一中学２３～２４学年度统一课"));
    const QStringList headers = { QStringLiteral("代码"), QStringLiteral("类型"), QStringLiteral("班级"),
        QStringLiteral("星期节次"), QStringLiteral("课程"), QStringLiteral("教师"), QStringLiteral("教室") };
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(sheet.text(2, c), headers[c - 1]);

    // Row 1 is the title and row 2 the headings, so lesson n stands in row n + 2: code 11 is in
    // row 13. Unlike the text, the sheet spells out all five teachers of lesson 04, drops the
    // leading zeros of their numbers, and separates two rooms by a line break within the cell.
    struct {
        int row;
        QStringList cells;
    } rows[] = {
        { 3, { "01", "全校统一课", "全校　　　", "星期一第1节", "班会", "班主任", "" } },
        { 4, { "02", "全校统一课", "全校　　　", "星期二第1节", "体育", "全体教师", "体育馆" } },
        { 5, { "03", "全校统一课", "全校　　　", "星期二第2节", "语文", "", "" } },
        { 6,
            { "04", "全校统一课", "全校　　　", "星期二第3节", "数学", "1张　三2李小明3王大力4赵晓燕5欧阳明",
                "" } },
        { 7,
            { "05", "全校统一课", "全校　　　", "星期二第4节", "英语", "1张　三2李小明3王大力",
                "实验室\r\n体育馆" } },
        { 13, { "11", "年级统一课", "初一　　　", "星期三第8节星期五第1节", "英语", "3王大力", "" } },
        { 14, { "12", "班级统一课１２", "初一１班/２班", "星期四第1节", "物理", "4赵晓燕", "实验室" } },
    };
    for (const auto& r : rows)
        for (int c = 1; c <= 7; ++c)
            EXPECT_EQ(sheet.text(r.row, c), r.cells[c - 1]) << "row " << r.row << " column " << c;

    EXPECT_EQ(v.mTableRowCount, 14);
    EXPECT_TRUE(sheet.isMerged(1, 7));
    EXPECT_EQ(sheet.format(1, 1).font.size, 16);
    EXPECT_EQ(sheet.format(5, 5).font.size, 10.5);
    // The text format keeps a code such as 01 from being turned into the number 1.
    EXPECT_EQ(sheet.format(3, 1).numberFormat, QStringLiteral("@"));
    EXPECT_EQ(sheet.format(2, 3).border(platform::BorderIndex::Bottom).weight, platform::BorderWeight::Thick);
    EXPECT_EQ(sheet.format(14, 1).border(platform::BorderIndex::Right).weight, platform::BorderWeight::Thick);
    // Wrapping is what makes the line break between two rooms show as two lines.
    EXPECT_TRUE(sheet.format(14, 7).wrap);
    EXPECT_DOUBLE_EQ(sheet.rowHeight(1), 30.75);
    EXPECT_EQ(window.progress, 100);
    EXPECT_EQ(testkit::headingRows(testkit::savedPageSetup(tempDir.path())), "2-2"); // on every page

    // Without rooms the table ends at the teachers.
    gRoomCount = 0;
    Cktyk(output::programTableSource(), s, v, window);
    // Read through gExcelSheet again, because the reference named sheet was bound to the first
    // export's worksheet.
    EXPECT_TRUE(gExcelSheet->text(2, 7).isEmpty());
    EXPECT_EQ(gExcelSheet->text(4, 7), QStringLiteral("体育馆"));
}

TEST_F(UnifiedLessonTableTest, WorksheetThatFailsIsReportedAndNotLeftHalfMade)
{
    gOutputToExcel = 1;
    setLessons({ { u"6", u"0000", u"0101", u"099", u"001", u"000" } }); // a course the school does not have
    Cktyk(output::programTableSource(), s, v, window);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("导出没有完成")));
    // The failure is reported inside Cktyk and does not reach the test as an exception. The
    // application is let go and the busy mark is back at 0, so a later export does not meet a
    // half-made one.
    EXPECT_FALSE(gExcelApp);
    EXPECT_EQ(gExcelBusy, 0);
}

} // namespace
