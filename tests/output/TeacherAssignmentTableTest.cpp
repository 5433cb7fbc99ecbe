// The teacher assignment table: the text table with its totals and note lines, the header, the course
// rows wrapping in the class column, the weekly totals, the "自动" width and the messages that stop it.
#include "output/reports/TeacherAssignmentTable.h"

#include "core/Model.h"
#include "output/SavedPageSetup.h"
#include "output/layout/TableHeading.h"
#include "platform/Workbook.h"
#include "support/PrintSchool.h"
#include "support/RecordingPrintWindow.h"

#include <functional>

using namespace Module1;
using namespace output;
using platform::CellRange;

namespace {

class TeacherAssignmentTableTest : public testkit::PrintSchoolTest {
protected:
    void SetUp() override
    {
        PrintSchoolTest::SetUp();
        gClassCourseData.redim({ { 1, 40 }, { 1, 5 }, { 7, 8 }, { 0, 2 } });
        gClassCourseCount.redim({ { 7, 8 }, { 0, 2 } });
        // (course, teacher, weekly periods) of each class; teacher 2 also teaches 英语 of 初一１ jointly.
        entry(7, 1, 1, 1, 5);
        entry(7, 1, 2, 2, 5);
        entry(7, 1, 3, 3, 4);
        entry(7, 2, 1, 1, 5);
        entry(7, 2, 3, 3, 4);
        entry(8, 1, 1, 1, 6);
        entry(8, 2, 1, 1, 6);
        entry(8, 1, 2, 2, 3);
        entry(8, 2, 4, 4, 0); // planned without periods
        // Lesson 1 (英语 of 初一 by teacher 3) and the head teachers' 班会 come with the school.
        prepare();
    }

    // The window as the view dispatcher leaves it for this report: all teachers, the class meeting
    // counted, a class column of 14, one table per row and no margin; no message and no progress yet.
    void prepare()
    {
        s = PrintWindowState {};
        v = PrintViewState {};
        w.preview.clear();
        w.progress = 0;
        dialogs->prompts.clear();
        gPrintTeacherNameWidth = 3;
        gPrintClassNameWidth = 4;
        gPrintCourseNameWidth = 2;
        gHeadTeacherPresence[0] = 1;
        gTableColumnBars[0] = QStringLiteral("│");
        gTableColumnBars[1] = QStringLiteral("┃");
        s.Xiangmu = 6;
        s.ChkZdjz[0].value = 0;
        s.TxtZbj = QStringLiteral("0");
        s.OptQdbtnrfs = 2; // a typed title
        s.TxtBtnr = QStringLiteral("任课");
        v.mPaperWidthChars = 60;
        v.mBodyToTitleRatio = 1;
        v.mCourseNameStyle = 1;
        v.mWidthMsgHead = QStringLiteral("　　表格宽度比纸的宽度多");
        v.mWidthMsgAdvice
            = QStringLiteral("个字，无法正常地显示和打印。请在“格式”页"
                             "减小表格宽度（例如减小字号，用“简称”），或减小左边距，或选择宽度较大的纸型。");
        s.CmbMlzs.items = QStringList { QStringLiteral("自动") };
        for (int i = 1; i <= 30; ++i)
            s.CmbMlzs.items << QString::number(i * 7);
        chooseWidth(QStringLiteral("14"));

        s.LstJs.items = QStringList { QStringLiteral("001张　三"), QStringLiteral("002李小明"),
            QStringLiteral("003王大力"), QStringLiteral("004赵晓燕"), QStringLiteral("005欧阳明") };
        s.ChkQbjs.value = 1;
        s.ChkBwfjs.value = 1;
    }

    static void entry(int g, int c, int course, int teacher, int periods)
    {
        const int r = ++gClassCourseCount(g, c);
        gClassCourseData(r, 1, g, c) = course;
        gClassCourseData(r, 2, g, c) = teacher;
        gClassCourseData(r, 3, g, c) = periods;
    }

    void chooseWidth(const QString& text)
    {
        s.CmbMlzs.choose(static_cast<int>(s.CmbMlzs.items.indexOf(text)));
    }

    // The lines of the table: from the totals line to the bottom rule.
    QStringList tableLines()
    {
        v.mOutputText.clear();
        v.mTableRowCount = 0;
        Ckjsrk(output::programTableSource(), s, v, w);
        const QStringList all = v.mOutputText.split(QStringLiteral("\r\n"));
        QStringList lines;
        bool in = false;
        for (const QString& line : all) {
            in = in || line.startsWith(QStringLiteral("　共有"));
            if (in)
                lines << line;
            if (in && line.startsWith(QStringLiteral("┗")))
                break;
        }
        return lines;
    }

    PrintWindowState s;
    PrintViewState v;
    testkit::RecordingPrintWindow w { s, v };
};

} // namespace

TEST_F(TeacherAssignmentTableTest, TableOfEveryTeacherWithTotalsWrappingAndUnifiedLessons)
{
    const QStringList lines = tableLines();
    // Teacher 1 (head teacher of 初一１): 22 periods and the class meeting; three class texts and their
    // two "；" fill the 14 characters exactly, the fourth goes on. Teacher 2 adds his joint-teaching
    // 英语; teacher 3's grade lesson for two classes counts once. Teacher 4 has only an entry without
    // periods and teacher 5 nothing: neither is listed, and the bottom rule follows teacher 3.
    const QStringList expected = {
        QStringLiteral("　共有５人，班主任加1节班会，全周共４０节"),
        QStringLiteral(
            "　统一课：“高三１／４”表示高三１和高三４两个班，“高三１～３”表示高三１、２、３共３个班"),
        QStringLiteral("┏━━━┳━━━━┯━━┳━━┯━━━━━━━━━━━━━━┓"),
        QStringLiteral("┃姓　名┃班主任　│节数┃课程│　　　任课班级及其节数　　　┃"),
        QStringLiteral("┣━━━╋━━━━┿━━╋━━┿━━━━━━━━━━━━━━┫"),
        QStringLiteral("┃张　三┃一１班　│２３┃语文│一１班节；一２班节；二１班节┃"),
        QStringLiteral("┃　　　┃　　　　│　　┃　　│二２班节　　　　　　　　　　┃"),
        QStringLiteral("┠───╂────┼──╂──┼──────────────┨"),
        QStringLiteral("┃李小明┃一２班　│１３┃数学│一１班节；二１班节　　　　　┃"),
        QStringLiteral("┃　　　┃　　　　│　　┃英语│一１班节　　　　　　　　　　┃"),
        QStringLiteral("┠───╂────┼──╂──┼──────────────┨"),
        QStringLiteral("┃王大力┃二１班　│１０┃英语│一１班节；一２班节　　　　　┃"),
        QStringLiteral("┃　　　┃　　　　│　　┃　　│初一１班节　　　　　　　　　┃"),
        QStringLiteral("┗━━━┻━━━━┷━━┻━━┷━━━━━━━━━━━━━━┛"),
    };
    EXPECT_EQ(lines.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    // Every line of the table counts, as the heading and the footer count theirs.
    const int tableRows = v.mTableRowCount;
    const qsizetype tableLineEnds = v.mOutputText.count(QStringLiteral("\r\n"));
    PrintViewState plain = v;
    plain.mOutputText.clear();
    plain.mTableRowCount = 0;
    testkit::RecordingPrintWindow other { s, plain };
    Bgkt(s, plain, other);
    Bgjw(s, plain, other);
    EXPECT_EQ(
        tableRows - plain.mTableRowCount, tableLineEnds - plain.mOutputText.count(QStringLiteral("\r\n")));
    EXPECT_EQ(tableRows - plain.mTableRowCount, expected.size());
    EXPECT_FALSE(w.previewText().isEmpty());
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(TeacherAssignmentTableTest, OptionsOfOneTeacher)
{
    struct Case {
        const char* what;
        std::function<void(PrintWindowState&, PrintViewState&)> set;
        QStringList lines; // after the totals and note lines
    };
    const QString top = QStringLiteral("┏━━━┳━━━━┯━━┳━━┯━━━━━━━━━━━━━━┓");
    const QString header = QStringLiteral("┃姓　名┃班主任　│节数┃课程│　　　任课班级及其节数　　　┃");
    const QString thick = QStringLiteral("┣━━━╋━━━━┿━━╋━━┿━━━━━━━━━━━━━━┫");
    const QString thin = QStringLiteral("┠───╂────┼──╂──┼──────────────┨");
    const QString bottom = QStringLiteral("┗━━━┻━━━━┷━━┻━━┷━━━━━━━━━━━━━━┛");
    const QString blank = QStringLiteral("┃　　　┃　　　　│　　┃　　│　　　　　　　　　　　　　　┃");
    const QString first = QStringLiteral("┃李小明┃一２班　│１３┃数学│一１班节；二１班节　　　　　┃");
    const QString second = QStringLiteral("┃　　　┃　　　　│　　┃英语│一１班节　　　　　　　　　　┃");
    const Case cases[] = {
        { "plain", [](PrintWindowState&, PrintViewState&) {}, { top, header, thick, first, second, bottom } },
        { "no class meeting",
            []([[maybe_unused]] PrintWindowState& ws, [[maybe_unused]] PrintViewState& vs) {
                ws.ChkBwfjs.value = 0;
            },
            { top, header, thick, QStringLiteral("┃李小明┃一２班　│１２┃数学│一１班节；二１班节　　　　　┃"),
                second, bottom } },
        { "weekly periods of each class",
            []([[maybe_unused]] PrintWindowState& ws, [[maybe_unused]] PrintViewState& vs) {
                ws.ChkBhjm.value = 1;
            },
            { top, header, thick, QStringLiteral("┃李小明┃一２班　│１３┃数学│一１班　５节；二１班　３节　┃"),
                QStringLiteral("┃　　　┃　　　　│　　┃英语│一１班　４节　　　　　　　　┃"), bottom } },
        { "a header before every teacher",
            []([[maybe_unused]] PrintWindowState& ws, [[maybe_unused]] PrintViewState& vs) {
                ws.ChkBwfjshi.value = 1;
            },
            { top, header, thin, first, second, bottom } },
        { "blank rows above and below",
            []([[maybe_unused]] PrintWindowState& ws, [[maybe_unused]] PrintViewState& vs) {
                ws.ChkJkhfs[1].value = ws.ChkJkhfs[2].value = 1;
            },
            { top, header, thick, blank, first, second, blank, bottom } },
        // The second course follows the first on its line; what does not fit runs over the column.
        { "one row per teacher",
            []([[maybe_unused]] PrintWindowState& ws, [[maybe_unused]] PrintViewState& vs) {
                ws.ChkTh.value = 1;
            },
            { top, header, thick,
                QStringLiteral("┃李小明┃一２班　│１３┃数学│一１班节；二１班节┃英语│一１班节┃"), bottom } },
        { "code column and two-character names",
            []([[maybe_unused]] PrintWindowState& ws, [[maybe_unused]] PrintViewState& vs) {
                vs.mAppendHeadOrCode = 1;
                vs.mTeacherNameStyle = 2;
            },
            { QStringLiteral("┏━┯━━┳━━━━┯━━┳━━┯━━━━━━━━━━━━━━┓"),
                QStringLiteral("┃号│姓名┃班主任　│节数┃课程│　　　任课班级及其节数　　　┃"),
                QStringLiteral("┣━┿━━╋━━━━┿━━╋━━┿━━━━━━━━━━━━━━┫"),
                QStringLiteral("┃２│李明┃一２班　│１３┃数学│一１班节；二１班节　　　　　┃"),
                QStringLiteral("┃　│　　┃　　　　│　　┃英语│一１班节　　　　　　　　　　┃"),
                QStringLiteral("┗━┷━━┻━━━━┷━━┻━━┷━━━━━━━━━━━━━━┛") } },
        { "no head teachers",
            []([[maybe_unused]] PrintWindowState& ws, [[maybe_unused]] PrintViewState& vs) {
                gHeadTeacherPresence[0] = 0;
            },
            { QStringLiteral("┏━━━┳━━┳━━┯━━━━━━━━━━━━━━┓"),
                QStringLiteral("┃姓　名┃节数┃课程│　　　任课班级及其节数　　　┃"),
                QStringLiteral("┣━━━╋━━╋━━┿━━━━━━━━━━━━━━┫"),
                QStringLiteral("┃李小明┃１２┃数学│一１班节；二１班节　　　　　┃"),
                QStringLiteral("┃　　　┃　　┃英语│一１班节　　　　　　　　　　┃"),
                QStringLiteral("┗━━━┻━━┻━━┷━━━━━━━━━━━━━━┛") } },
    };
    for (const Case& c : cases) {
        prepare();
        s.ChkQbjs.value = 0;
        s.LstJs.setSelected(1, true);
        c.set(s, v);
        QStringList lines = tableLines();
        ASSERT_GE(lines.size(), 2) << c.what;
        EXPECT_EQ(lines[0], QStringLiteral("　共有１人，全周共４０节"))
            << c.what << ": one teacher, no remark";
        EXPECT_EQ(lines.mid(2).join(u'\n').toStdString(), c.lines.join(u'\n').toStdString()) << c.what;
    }
}

TEST_F(TeacherAssignmentTableTest, TeachersWithoutCourses)
{
    // Teacher 4 is head teacher of 初二２ and has only an entry without periods; teacher 5 has nothing.
    s.ChkHwkkb.value = 1;
    s.ChkQbjs.value = 0;
    s.LstJs.setSelected(3, true);
    s.LstJs.setSelected(4, true);
    const QStringList lines = tableLines();
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[5], QStringLiteral("┃赵晓燕┃二２班　│　１┃　　│　　　　　　　　　　　　　　┃"));
    EXPECT_EQ(lines[6], QStringLiteral("┠───╂────┼──╂──┼──────────────┨"));
    EXPECT_EQ(lines[7], QStringLiteral("┃欧阳明┃　　　　│　０┃　　│　　　　　　　　　　　　　　┃"));
}

TEST_F(TeacherAssignmentTableTest, TotalsLine)
{
    struct Case {
        int choice; // OptXzjsfs
        bool all; // the report covers every teacher
        int meeting; // ChkBwfjs
        int excel;
        const char16_t* expected;
    };
    const Case cases[] = {
        { 0, true, 1, 0, u"　共有１２０人，班主任加1节班会，全周共４０节" },
        { 0, true, 0, 0, u"　共有１２０人，不含班会，全周共４０节" },
        { 0, false, 1, 0, u"　共有１２０人，全周共４０节" },
        { 0, true, 1, 1, u"　共有120人，班主任加1节班会，全周共40节" },
        { 1, false, 0, 1, u"　共有１２０人，全周共40节" }, // by class and course: the count stays full-width
    };
    for (const Case& c : cases) {
        s.OptXzjsfs = c.choice;
        s.ChkBwfjs.value = c.meeting;
        gOutputToExcel = c.excel;
        EXPECT_EQ(teacherAssignmentTotalsLine(output::programTableSource(), s, 120, c.all),
            QString::fromUtf16(c.expected));
    }
    gOutputToExcel = 0;
}

TEST_F(TeacherAssignmentTableTest, AutomaticClassColumnWidth)
{
    // Class names 4 wide, no code column, name 3, head teacher 5, course 2: a line of 87 characters leaves
    // 60 for the class list in the text table; entries of 8, and 60 \ 7 > 1, give index 6: 42 characters.
    EXPECT_EQ(teacherAssignmentAutoIndex(gModel, v, 87, 0), 6);
    EXPECT_EQ(teacherAssignmentWidthOfIndex(gModel, 6), 42);
    EXPECT_EQ(teacherAssignmentAutoIndex(gModel, v, 70, 1), 9)
        << "worksheets: 60 left, entries of 6 (6.5 to even)";
    EXPECT_EQ(teacherAssignmentAutoIndex(gModel, v, 20, 0), 1) << "a line too narrow still gets one entry";
    EXPECT_EQ(teacherAssignmentAutoIndex(gModel, v, 2000, 0), 30) << "the list ends at 30 entries";

    // "自动" in the builder, and no choice at all, take the same width.
    s.CmbMlzs.index = -1;
    v.mPaperWidthChars = 87;
    tableLines();
    EXPECT_EQ(s.CmbMlzs.index, 0);
    EXPECT_EQ(v.mLastColumnWidth, 42);
}

TEST_F(TeacherAssignmentTableTest, MessagesThatStopTheReport)
{
    // No teacher chosen.
    s.ChkQbjs.value = 0;
    tableLines();
    EXPECT_EQ(dialogs->texts(), QStringList { QStringLiteral("没有符合要求的教师！") });
    EXPECT_TRUE(v.mOutputText.isEmpty());

    // Wider than the paper: 3 + 5 + 2 + 14 + 7 = 31 characters on 25.
    prepare();
    v.mPaperWidthChars = 25;
    tableLines();
    EXPECT_EQ(dialogs->texts(),
        QStringList { QStringLiteral(
            "　　表格宽度比纸的宽度多6个字，无法正常地显示和打印。请在“格式”页减小表格宽度（例如减小"
            "字号，用“简称”），或减小左边距，或选择宽度较大的纸型。也可以减少“末列字数”（现在的"
            "“末列字数”为14），如果使用现在选择的字号和打印纸，“末列字数”最好选择“自动”。1·") });
    EXPECT_TRUE(v.mOutputText.isEmpty());

    // "自动" on a line too narrow for even one class entry: the width it took is named.
    prepare();
    chooseWidth(QStringLiteral("自动"));
    v.mPaperWidthChars = 20;
    tableLines();
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].startsWith(QStringLiteral("　　表格宽度比纸的宽度多4个字")));
    EXPECT_TRUE(dialogs->texts()[0].endsWith(QStringLiteral(
        "（现在的“末列字数”为7），如果使用现在选择的字号和打印纸，“末列字数”最好选择“自动”。1·")));

    // A full class name that cannot fit the class column: the message, progress 0, nothing shown.
    prepare();
    s.OptBjm = 1;
    v.mClassNameStyle = 1;
    s.ChkBhjm.value = 1;
    s.CmbMlzs.index = 1;
    s.CmbMlzs.text = QStringLiteral("6"); // "初一１班　５节" takes 7
    tableLines();
    EXPECT_EQ(dialogs->texts(),
        QStringList { QStringLiteral(
            "　　打印纸的宽度不够，请把“班级名”改用“简称”试一试，还可以改用宽度更大的打印纸。") });
    EXPECT_EQ(w.progress, 0);
    EXPECT_TRUE(w.previewText().isEmpty());

    // The same with short names goes on, the text running over the column.
    prepare();
    s.ChkBhjm.value = 1;
    s.CmbMlzs.index = 1;
    s.CmbMlzs.text = QStringLiteral("5");
    const QStringList lines = tableLines();
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_TRUE(lines.contains(QStringLiteral("┃李小明┃一２班　│１３┃数学│一１班　５节┃")));
}

TEST_F(TeacherAssignmentTableTest, MoreThanTwentyCoursesStopsTheReport)
{
    gClassCourseData.redim({ { 1, 40 }, { 1, 5 }, { 7, 8 }, { 0, 2 } });
    gClassCourseCount.redim({ { 7, 8 }, { 0, 2 } });
    for (int course = 1; course <= 21; ++course)
        entry(7, 1, course, 4, 1);
    tableLines();
    EXPECT_EQ(dialogs->texts(),
        QStringList { QStringLiteral("004号教师赵晓燕任课的课程数大于20，怎么可能这么多？请检查！") });
    EXPECT_TRUE(w.previewText().isEmpty());
}

TEST_F(TeacherAssignmentTableTest, PrimarySchoolClassTextsLoseTheirXiao)
{
    // Full class names; 初一１ is "小一" (after its leading blank), 初二１ "小二１". Without "小" a
    // one-character grade keeps the periods apart by a second blank.
    gSchoolType = 7;
    gClassNames(7, 1) = QStringLiteral("　小一");
    gClassNames(8, 1) = QStringLiteral("　小二１");
    v.mClassNameStyle = 1;
    s.ChkBhjm.value = 1;
    s.ChkQbjs.value = 0;
    s.LstJs.setSelected(1, true);
    const QStringList lines = tableLines();
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[5].toStdString(),
        QStringLiteral("┃李小明┃初一２班│１３┃数学│一　　５节；二１　３节　　　┃").toStdString());
    EXPECT_EQ(lines[6].toStdString(),
        QStringLiteral("┃　　　┃　　　　│　　┃英语│一　　４节　　　　　　　　　┃").toStdString());
}

TEST_F(TeacherAssignmentTableTest, TeachersChosenByClassAndCourse)
{
    // 初二 and 数学 only: teacher 2. The choice decides who is listed; he is listed with all his 数学 classes
    // and his joint 英语 of 初一１, which counts whatever the courses.
    gClassCourseTeacherIndex.redim({ { 7, 8 }, { 0, 2 }, { 0, kCourses } });
    gClassCourseTeacherIndex(7, 1, 2) = QStringLiteral("002");
    gClassCourseTeacherIndex(8, 1, 2) = QStringLiteral("002");
    gClassCourseTeacherIndex(8, 1, 1) = QStringLiteral("001");
    s.ChkHwkkb.value = 1; // every class counts, timetabled or not
    s.OptXzjsfs = 1;
    s.OptQx = 0;
    s.OptNj = 1;
    s.ChkQbkc.value = 0;
    s.LstNj.items = QStringList { QStringLiteral("07初一"), QStringLiteral("08初二") };
    s.LstNj.setSelected(1, true);
    s.LstKc.items = QStringList { QStringLiteral("001语文"), QStringLiteral("002数学") };
    s.LstKc.setSelected(1, true);
    const QStringList lines = tableLines();
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], QStringLiteral("　共有１人，全周共４０节"));
    EXPECT_EQ(lines[5], QStringLiteral("┃李小明┃一２班　│１３┃数学│一１班节；二１班节　　　　　┃"));
    EXPECT_EQ(lines[6], QStringLiteral("┃　　　┃　　　　│　　┃英语│一１班节　　　　　　　　　　┃"));
}

// ---- The worksheet
// -------------------------------------------------------------------------------------------

struct AssignmentSheetCell {
    int row;
    int column;
    const char16_t* text;
};

static void expectAssignmentSheetCells(std::initializer_list<AssignmentSheetCell> cells)
{
    for (const AssignmentSheetCell& c : cells)
        EXPECT_EQ(gExcelSheet->text(c.row, c.column).toStdString(), QString::fromUtf16(c.text).toStdString())
            << "row " << c.row << " column " << c.column;
}

TEST_F(TeacherAssignmentTableTest, WorksheetOfEveryTeacher)
{
    // A class column of 14 with class names 5 wide: 28 \ 9 + 4 = 7, made even: class pairs in columns 5 to 8.
    gOutputToExcel = 1;
    tableLines();
    ASSERT_TRUE(gExcelSheet);
    expectAssignmentSheetCells({
        { 1, 1, u"任课" },
        { 2, 1, u"　共有5人，班主任加1节班会，全周共40节" },
        { 3, 1, u"　统一课：“高三１/４”表示高三１和高三４两个班，“高三１～３”表示高三１、２、３共３个班" },
        { 4, 1, u"姓名" },
        { 4, 2, u"班主任" },
        { 4, 3, u"节数" },
        { 4, 4, u"课程" },
        { 4, 5, u"班级及节数" },
        // Teacher 1: four classes of 语文 take two rows.
        { 5, 1, u"张　三" },
        { 5, 2, u"一１班" },
        { 5, 3, u"23" },
        { 5, 4, u"语文" },
        { 5, 5, u"一１班" },
        { 5, 6, u"5" },
        { 5, 7, u"一２班" },
        { 5, 8, u"5" },
        { 6, 4, u"" },
        { 6, 5, u"二１班" },
        { 6, 6, u"6" },
        { 6, 7, u"二２班" },
        { 6, 8, u"6" },
        // Teacher 2: each course on its own row.
        { 7, 1, u"李小明" },
        { 7, 3, u"13" },
        { 7, 4, u"数学" },
        { 7, 5, u"一１班" },
        { 7, 7, u"二１班" },
        { 7, 8, u"3" },
        { 8, 4, u"英语" },
        { 8, 5, u"一１班" },
        { 8, 6, u"4" },
        // Teacher 3: the grade lesson's classes in one cell with its one period.
        { 9, 1, u"王大力" },
        { 9, 3, u"10" },
        { 10, 5, u"初一１班" },
        { 10, 6, u"1" },
        { 11, 1, u"" },
    });
    EXPECT_EQ(v.mTableRowCount, 11);
    const platform::Worksheet& sheet = *gExcelSheet;
    for (int col = 1; col <= 4; ++col)
        EXPECT_EQ(sheet.mergeArea(5, col), CellRange(5, col, 6, col)) << "teacher 1, column " << col;
    EXPECT_EQ(sheet.mergeArea(7, 3), CellRange(7, 3, 8, 3));
    EXPECT_FALSE(sheet.isMerged(7, 4)) << "a course of one row";
    EXPECT_EQ(
        sheet.format(10, 8).border(platform::BorderIndex::Bottom).style, platform::LineStyle::Continuous);
    // Without "附各班每周节数" the periods columns are hidden, yet filled.
    EXPECT_EQ(sheet.columnWidth(6), 0);
    EXPECT_EQ(sheet.columnWidth(8), 0);
    EXPECT_GT(sheet.columnWidth(7), 0);
    // The one header row over the table on every printed page.
    EXPECT_EQ(testkit::headingRows(testkit::savedPageSetup(tempDir.path())), "4-4");
    gOutputToExcel = 0;
}

TEST_F(TeacherAssignmentTableTest, WorksheetInOneRowWithHeadersAndCodes)
{
    gOutputToExcel = 1;
    v.mAppendHeadOrCode = 1;
    s.ChkTh.value = 1;
    s.ChkBwfjshi.value = 1;
    s.ChkBhjm.value = 1;
    s.ChkHwkkb.value = 1;
    s.ChkQbjs.value = 0;
    s.LstJs.setSelected(1, true);
    s.LstJs.setSelected(4, true);
    tableLines();
    ASSERT_TRUE(gExcelSheet);
    expectAssignmentSheetCells({
        { 2, 1, u"　共有2人，全周共40节" },
        { 4, 1, u"序号" },
        { 4, 2, u"姓名" },
        { 4, 5, u"课程、班级及节数" },
        { 5, 1, u"2" },
        { 5, 2, u"李小明" },
        { 5, 3, u"一２班" },
        { 5, 4, u"13" },
        { 5, 5, u"数学" },
        { 5, 6, u"一１班" },
        { 5, 7, u"5" },
        { 5, 8, u"二１班" },
        { 5, 9, u"3" },
        { 5, 10, u"英语" },
        { 5, 11, u"一１班" },
        { 5, 12, u"4" },
        // Teacher 5 without courses under his own header: the periods read "0".
        { 6, 2, u"姓名" },
        { 7, 1, u"5" },
        { 7, 2, u"欧阳明" },
        { 7, 4, u"0" },
        { 7, 5, u"" },
    });
    const platform::Worksheet& sheet = *gExcelSheet;
    EXPECT_EQ(
        sheet.format(4, 1).border(platform::BorderIndex::Bottom).style, platform::LineStyle::Continuous);
    EXPECT_EQ(sheet.format(5, 1).border(platform::BorderIndex::Bottom).style, platform::LineStyle::Double);
    EXPECT_GT(sheet.columnWidth(7), 0) << "the periods stay visible with \"附各班每周节数\"";
    // A header over each teacher: none repeats on the pages.
    EXPECT_EQ(testkit::headingRows(testkit::savedPageSetup(tempDir.path())), "");
    gOutputToExcel = 0;
}
