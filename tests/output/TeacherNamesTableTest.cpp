// The table of teacher names and abbreviations: the text table with several teachers to a line (codes,
// name widths, blank groups completing the last line), its title and width, the message without teachers,
// the notice for a table wider than the paper, and the worksheet of one teacher a row.
#include "output/reports/TeacherNamesTable.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "output/SavedPageSetup.h"
#include "output/TimetableSheetFixture.h"
#include "output/layout/PageGeometry.h"
#include "platform/Workbook.h"

using namespace output;
using namespace Module1;

namespace {

// Runs the teacher names report through Ckjsjjc and checks what it leaves in the view state, the
// recording window, the dialogs and the worksheet. SetUp gives five listed teachers, a code column
// and two teachers to a line; each test changes a few settings and calls the report again. The
// text tests read the finished table back as lines, while the worksheet test reads cells and
// formats. State carries over between calls within a test, so texts and prompts are cleared where
// a later check depends on them.
class TeacherNamesTableTest : public testkit::TimetableSheetTest {
protected:
    void SetUp() override
    {
        TimetableSheetTest::SetUp();
        gSchoolYearStartDate = QStringLiteral("2023/09/01");
        gOperationMode = QStringLiteral("打印");
        s.Xiangmu = 15;
        s.ChkHwkkb.value = 1;
        // Body size over title size. The title indent uses it to turn the paper width, counted in
        // body characters, into title characters.
        v.mBodyToTitleRatio = 10.5f / 16;
        v.mAppendHeadOrCode = 1;
        v.mTablesPerRow = 2;
        s.LstJs.items = QStringList { QStringLiteral("001张　三"), QStringLiteral("002李小明"),
            QStringLiteral("003王大力"), QStringLiteral("004赵晓燕"), QStringLiteral("005欧阳明") };
    }

    // Teachers 1 to n with names of `width` characters (teacher t: "名" t − 1 times after "甲").
    static void nameTeachers(int n, int width)
    {
        // The school's count, not the length of the list, decides the width of the code column:
        // 120 teachers give ００１ even when two are listed.
        gTeacherCount = n;
        gTeacherNames.redim({ { 0, 3 }, { 0, n } });
        for (int t = 1; t <= n; ++t) {
            // The length stops at width: with width 3, teacher 1 is 甲, teacher 2 is 甲名, and
            // teachers 3 and up are all 甲名名.
            gTeacherNames(0, t) = QStringLiteral("甲") + QString(std::min(t, width) - 1, u'名');
            gTeacherNames(1, t) = QStringLiteral("甲");
            gTeacherNames(2, t) = QStringLiteral("甲名");
        }
        // The name column takes its width from this value, so it must change together with the
        // names.
        gTeacherNameWidth = width;
    }
};

TEST_F(TeacherNamesTableTest, TwoTeachersToALineWithCodesAndABlankGroupAtTheEnd)
{
    Ckjsjjc(output::programTableSource(), s, v, window);
    const QStringList expected = {
        QStringLiteral("┏━━┯━━━┯━━┯━━┳━━┯━━━┯━━┯━━┓"),
        QStringLiteral("┃代码│姓　名│１字│２字┃代码│姓　名│１字│２字┃"),
        QStringLiteral("┣━━┿━━━┿━━┿━━╋━━┿━━━┿━━┿━━┫"),
        QStringLiteral("┃０１│张　三│张　│张三┃０２│李小明│李　│李明┃"),
        QStringLiteral("┠──┼───┼──┼──╂──┼───┼──┼──┨"),
        QStringLiteral("┃０３│王大力│王　│王力┃０４│赵晓燕│赵　│赵燕┃"),
        QStringLiteral("┠──┼───┼──┼──╂──┼───┼──┼──┨"),
        QStringLiteral("┃０５│欧阳明│欧　│欧阳┃　　│　　　│　　│　　┃"),
        QStringLiteral("┗━━┷━━━┷━━┷━━┻━━┷━━━┷━━┷━━┛"),
    };
    EXPECT_EQ(boxTableLines(), expected);
    // One group holds 2 + 3 + 2 + 2 characters and three inner rules, 12 in all; two groups with
    // three heavy rules make 2 × 12 + 3 = 27.
    EXPECT_EQ(v.mTableWidthChars, 27);
    EXPECT_EQ(v.mTableWidthChars, expected[0].size());
    EXPECT_EQ(window.preview, v.mOutputText);
    EXPECT_TRUE(window.previewVisible);
    EXPECT_EQ(window.progress, 100);
    // Every line written counts, the table's nine among them; the count runs, as the common heading's
    // does, to the row below the last line.
    EXPECT_EQ(v.mTableRowCount, outputLines().size() + 1);
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(TeacherNamesTableTest, CodesNameWidthsAndTeachersPerLineShapeEveryLine)
{
    struct Case {
        const char* what;
        int showCode;
        int perLine;
        int teachers; // in the school; the list holds teachers 1 and 2
        int nameWidth;
        // 姓 and 名 stand at the two ends of the name column, so width 6 puts four blanks between
        // them and width 2 none.
        QString header;
        QString firstTeacher;
        // Three lines for the top rule, the headings and the rule below them, then two for each
        // line of teachers: its text and the rule under it. Two teachers with three places to a
        // line fill one such line, giving 5.
        int lines; // of the whole table
    } cases[] = {
        { "no code column, one to a line", 0, 1, 5, 3, QStringLiteral("┃姓　名│１字│２字┃"),
            QStringLiteral("┃甲　　│甲　│甲名┃"), 3 + 2 * 2 },
        { "a hundred teachers: three-digit codes", 1, 1, 120, 3, QStringLiteral("┃代　码│姓　名│１字│２字┃"),
            QStringLiteral("┃００１│甲　　│甲　│甲名┃"), 3 + 2 * 2 },
        { "two-character names", 1, 1, 5, 2, QStringLiteral("┃代码│姓名│１字│２字┃"),
            QStringLiteral("┃０１│甲　│甲　│甲名┃"), 3 + 2 * 2 },
        { "six-character names", 0, 1, 5, 6, QStringLiteral("┃姓　　　　名│１字│２字┃"),
            QStringLiteral("┃甲　　　　　│甲　│甲名┃"), 3 + 2 * 2 },
        { "more places on a line than teachers", 0, 3, 5, 3,
            QStringLiteral("┃姓　名│１字│２字┃姓　名│１字│２字┃姓　名│１字│２字┃"),
            QStringLiteral("┃甲　　│甲　│甲名┃甲名　│甲　│甲名┃　　　│　　│　　┃"), 3 + 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nameTeachers(c.teachers, c.nameWidth);
        // Only two teachers are listed whatever the school's count, which separates the effect of
        // the list on the lines from that of the count on the codes.
        s.LstJs.items = QStringList { QStringLiteral("001甲"), QStringLiteral("002甲名") };
        v.mAppendHeadOrCode = c.showCode;
        v.mTablesPerRow = c.perLine;
        Ckjsjjc(output::programTableSource(), s, v, window);
        const QStringList lines = boxTableLines();
        // Stops the test here on a wrong count, since the lines are indexed next.
        ASSERT_EQ(lines.size(), c.lines);
        EXPECT_EQ(lines[1], c.header);
        EXPECT_EQ(lines[3], c.firstTeacher);
        for (const QString& line : lines)
            EXPECT_EQ(line.size(), v.mTableWidthChars) << line.toStdString();
    }
}

TEST_F(TeacherNamesTableTest, AutomaticTitleAndItsIndentOverTheWidestNames)
{
    v.mPaperWidthChars = 60;
    Ckjsjjc(output::programTableSource(), s, v, window);
    // The report writes its automatic title back into the text box; the school year comes from the
    // start date, 2023 giving ２３～２４.
    EXPECT_EQ(s.TxtBtnr, QStringLiteral("第一中学２３～２４学年度教师姓名及其简称表"));
    // (60 × 10.5 / 16 − 21) / 2 + 0.5 rounded down
    EXPECT_EQ(v.mTitleIndent, 9);
    EXPECT_TRUE(v.mOutputText.contains(QString(9, u'　') + s.TxtBtnr + QStringLiteral("\r\n")));

    nameTeachers(5, 6);
    Ckjsjjc(output::programTableSource(), s, v, window);
    // Paper and title settings are as before, so the step from 9 to 8 comes from the wider names.
    EXPECT_EQ(v.mTitleIndent, 8);

    s.OptXxm = 1;
    Ckjsjjc(output::programTableSource(), s, v, window);
    EXPECT_TRUE(s.TxtBtnr.startsWith(QStringLiteral("明德市第一中学２３～２４学年度")));

    // With this choice the user's own title is kept instead of being overwritten by the automatic
    // one.
    s.OptQdbtnrfs = 2;
    s.TxtBtnr = QStringLiteral("自拟标题");
    Ckjsjjc(output::programTableSource(), s, v, window);
    EXPECT_EQ(s.TxtBtnr, QStringLiteral("自拟标题"));
}

TEST_F(TeacherNamesTableTest, NoTeacherChosenOnlyTellsTheUser)
{
    s.ChkQbjs.value = 0; // nobody selected in the list
    // A marker text: finding it afterwards proves that the refused report did not touch the
    // earlier output.
    v.mOutputText = QStringLiteral("kept");
    for (int excel : { 0, 1 }) {
        gOutputToExcel = excel;
        // The recorded prompts add up over calls, so without this the second pass would find two
        // messages.
        dialogs->prompts.clear();
        Ckjsjjc(output::programTableSource(), s, v, window);
        EXPECT_EQ(dialogs->texts(), QStringList({ QStringLiteral("没有符合要求的教师！") }));
        EXPECT_EQ(v.mOutputText, QStringLiteral("kept"));
        EXPECT_FALSE(gExcelSheet);
        // Not even a progress or preview call may reach the window before the report gives up.
        EXPECT_TRUE(window.calls.isEmpty());
    }
}

TEST_F(TeacherNamesTableTest, CentredOverThePaperAsOneTableWhateverTheTeachersPerLine)
{
    s.ChkZdjz[0].value = 1;
    v.mPaperWidthChars = 40;
    v.mTablesPerRow = 2;
    Ckjsjjc(output::programTableSource(), s, v, window);
    EXPECT_TRUE(dialogs->texts().isEmpty()); // 27 characters fit 40: no advice, no question
    // (40 − 27) / 2 + 0.5 rounded down
    EXPECT_EQ(v.mLeftMargin, 7);
    // The margin stands before every line, rules included; the five left-edge characters cover the
    // top, text, heading, inner and bottom lines.
    for (const QString& line : boxTableLines())
        EXPECT_TRUE(line.startsWith(QString(7, u'　') + QStringLiteral("┏"))
            || line.startsWith(QString(7, u'　') + QStringLiteral("┃"))
            || line.startsWith(QString(7, u'　') + QStringLiteral("┣"))
            || line.startsWith(QString(7, u'　') + QStringLiteral("┠"))
            || line.startsWith(QString(7, u'　') + QStringLiteral("┗")))
            << line.toStdString();

    // Too wide to centre, in the smallest font the window chooses by itself: the advice, and nothing
    // written.
    v.mPaperWidthChars = 20;
    // Dialog and view state are both set to the smallest size, leaving the report no smaller font
    // to propose.
    s.CMDialog1[1].pointSize = output::kSmallestFittingFontSize;
    v.mBodyFontSize = static_cast<float>(output::kSmallestFittingFontSize);
    // The centred table of the first call is still in the output, so it has to go before emptiness
    // can prove anything.
    v.mOutputText.clear();
    Ckjsjjc(output::programTableSource(), s, v, window);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("表格太大纸太小")));
    EXPECT_TRUE(v.mOutputText.isEmpty());
}

TEST_F(TeacherNamesTableTest, TableWiderThanThePaperWithAFixedMarginIsShownAndNoted)
{
    // In the smallest font the window chooses by itself, so that no smaller one is asked for.
    v.mPaperWidthChars = 20;
    v.mBodyFontSize = static_cast<float>(output::kSmallestFittingFontSize);
    Ckjsjjc(output::programTableSource(), s, v, window);
    EXPECT_EQ(boxTableLines().size(), 9);
    // The excess named in the message is the table's 27 characters less the paper's 20. Unlike the
    // centred case, the table is written all the same.
    EXPECT_EQ(dialogs->texts(),
        QStringList({ QStringLiteral(
            "　　表格宽度比纸的宽度多7个字，无法正常地显示和打印。请在“格式”页减小表格宽度（例如减小字号，"
            "用“简称”），或减小左边距，或选择宽度较大的纸型。") }));
}

TEST_F(TeacherNamesTableTest, WorksheetHasOneTeacherARowWhateverTheTeachersPerLine)
{
    gOutputToExcel = 1;
    v.mTablesPerRow = 3;
    Ckjsjjc(output::programTableSource(), s, v, window);
    ASSERT_TRUE(gExcelSheet);
    const platform::Worksheet& sheet = *gExcelSheet;
    EXPECT_EQ(sheet.text(1, 1), QStringLiteral("第一中学教师姓名及简称"));
    const QStringList rows[] = {
        { "代码", "姓名", "１字", "２字" },
        { "１", "张　三", "张", "张三" },
        { "２", "李小明", "李", "李明" },
        { "５", "欧阳明", "欧", "欧阳" },
    };
    // Title and headings take rows 1 and 2, so teacher t stands in row t + 2: teacher 5 in row 7.
    const int rowNumbers[] = { 2, 3, 4, 7 };
    for (int i = 0; i < 4; ++i)
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(sheet.text(rowNumbers[i], c), rows[i][c - 1])
                << "row " << rowNumbers[i] << " column " << c;
    EXPECT_TRUE(sheet.text(8, 1).isEmpty());
    EXPECT_TRUE(sheet.text(3, 5).isEmpty());
    // The title, the headings and five teachers; here the count ends at the last filled row, not
    // one below it as in the text table.
    EXPECT_EQ(v.mTableRowCount, 7);
    EXPECT_EQ(sheet.mergeArea(1, 1), platform::CellRange(1, 1, 1, 4));
    // The text format keeps a code from being treated as a number.
    EXPECT_EQ(sheet.format(5, 1).numberFormat, QStringLiteral("@"));
    EXPECT_EQ(sheet.format(2, 4).border(platform::BorderIndex::Bottom).weight, platform::BorderWeight::Thick);
    EXPECT_NE(sheet.format(2, 4).border(platform::BorderIndex::Top).style, platform::LineStyle::None);
    EXPECT_EQ(sheet.format(7, 2).border(platform::BorderIndex::Right).weight, platform::BorderWeight::Medium);
    EXPECT_EQ(sheet.format(1, 1).font.size, 16);
    EXPECT_EQ(sheet.format(6, 3).font.size, 10.5);
    EXPECT_DOUBLE_EQ(sheet.rowHeight(1), 30.75);
    EXPECT_DOUBLE_EQ(sheet.rowHeight(2), 25);
    EXPECT_EQ(sheet.selection(), platform::CellRange::cell(3, 1));
    EXPECT_EQ(window.progress, 100);
    EXPECT_TRUE(window.preview.isEmpty());
    // Row 2, the column headings, is saved as the row to repeat.
    EXPECT_EQ(testkit::headingRows(testkit::savedPageSetup(tempDir.path())), "2-2"); // on every page

    // Without codes the table covers A to C; the title still spans A to D.
    v.mAppendHeadOrCode = 0;
    Ckjsjjc(output::programTableSource(), s, v, window);
    // Taken again after the second run, so that the checks do not depend on the first sheet still
    // being the current one.
    const platform::Worksheet& plain = *gExcelSheet;
    EXPECT_EQ(plain.text(2, 1), QStringLiteral("姓名"));
    EXPECT_EQ(plain.text(3, 3), QStringLiteral("张三"));
    EXPECT_TRUE(plain.text(2, 4).isEmpty());
    EXPECT_EQ(plain.mergeArea(1, 1), platform::CellRange(1, 1, 1, 4));
    EXPECT_EQ(plain.format(2, 3).border(platform::BorderIndex::Bottom).weight, platform::BorderWeight::Thick);
    EXPECT_EQ(plain.format(2, 4).border(platform::BorderIndex::Bottom).style, platform::LineStyle::None);
    // Without codes column B holds １字 instead of the name, and its right edge is thin where it was
    // medium before.
    EXPECT_EQ(plain.format(5, 2).border(platform::BorderIndex::Right).weight, platform::BorderWeight::Thin);
}

} // namespace
