// Margins, the fit of rows per page and tables per row, row height and column width.
#include "output/layout/PageGeometry.h"

#include "core/Model.h"
#include "output/state/PrintOptions.h"
#include "support/RecordingPrintWindow.h"
#include "support/TestEnv.h"

#include <string>
#include <utility>

using namespace Module1;
using namespace output;

namespace {

class PageGeometryTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        s.CmbMyps.items = rowsPerPageEntries();
        s.CmbMpzs.items = tablesPerRowEntries();
        s.CmbMyps.choose(0);
        s.CmbMpzs.choose(0);
        v.mPaperHeightLines = 100;
        v.mPaperWidthChars = 65;
    }

    void rowsPerPage(int n)
    {
        s.CmbMyps.choose(n - 1);
        v.mRowsPerPage = n;
    }
    void tablesPerRow(int n)
    {
        s.CmbMpzs.choose(n - 1);
        v.mTablesPerRow = n;
    }

    PrintWindowState s;
    PrintViewState v;
    testkit::RecordingPrintWindow window { s, v };
};

// Own printing: more rows of tables a page than the paper holds are lowered without a question, and the
// view keeps the word for its hint; a worksheet export still asks.
TEST_F(PageGeometryTest, TopMarginLowersTheRowsPerPageWithoutAQuestion)
{
    s.ChkZdjz[1].value = 1;
    v.mTableHeightLines = 40;
    rowsPerPage(3);
    EXPECT_EQ(HSbj(s, v, window), 4) << "two rows of 40 lines on 100: (50 - 42) / 2";
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_EQ(v.mFitNotes, QStringList({ QStringLiteral("每页课表排数已自动改为2") }));
    EXPECT_EQ(window.calls,
        QStringList({ QStringLiteral("CmbMyps 1"), QStringLiteral("toolbar 2 off"),
            QStringLiteral("TxtSbj 4"), QStringLiteral("TxtSzjj 8") }));
    EXPECT_EQ(v.mRowsPerPage, 2) << "the list's handler ran";
    EXPECT_EQ(v.mViewCancelled, 0);

    // A table taller than the paper: the advice, and the view stops; in a trial view only the mark.
    v.mTableHeightLines = 120;
    rowsPerPage(1);
    HSbj(s, v, window);
    EXPECT_TRUE(v.mTooBig);
    EXPECT_EQ(v.mViewCancelled, 1);
    ASSERT_EQ(dialogs->prompts.size(), 1U);
    EXPECT_EQ(dialogs->prompts[0].text, rowsTooTallAdvice());
    v.mTooBig = false;
    v.mViewCancelled = 0;
    v.mFitTrial = true;
    HSbj(s, v, window);
    EXPECT_TRUE(v.mTooBig);
    EXPECT_EQ(v.mViewCancelled, 1);
    EXPECT_EQ(dialogs->prompts.size(), 1U) << "a trial view says nothing";
    v.mFitTrial = false;

    // The worksheet export asks, and a no stops the view with the boxes as they were.
    v.mViewCancelled = 0;
    v.mTableHeightLines = 40;
    gOutputToExcel = 1;
    window.calls.clear();
    rowsPerPage(3);
    dialogs->answerNo();
    HSbj(s, v, window);
    EXPECT_EQ(v.mViewCancelled, 1);
    EXPECT_TRUE(window.calls.isEmpty()) << "the boxes are left as they were";
    gOutputToExcel = 0;
}

TEST_F(PageGeometryTest, TopMarginCases)
{
    s.ChkZdjz[1].value = 1;
    v.mTableHeightLines = 50;
    EXPECT_EQ(HSbj(s, v, window), 24) << "(100 - 1.05 × 50) / 2";
    EXPECT_EQ(s.TxtSbj, QStringLiteral("24"));
    EXPECT_EQ(s.TxtSzjj, QString()) << "one row per page: no gap";
    EXPECT_EQ(HSbjkh(s, v, window), QStringLiteral("\r\n").repeated(24));

    // Worksheets with two-line cells and a smaller attached font: rows of 0.70.
    gOutputToExcel = 1;
    v.mCellLines = 2;
    EXPECT_EQ(HSbj(s, v, window), 33);

    // A table taller than the page: the advice, also on worksheets, and the view stops.
    v.mCellLines = 1;
    v.mTableHeightLines = 120;
    EXPECT_EQ(HSbj(s, v, window), -13);
    EXPECT_EQ(v.mViewCancelled, 1);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("表格太大纸太小，请在“页面”选择较小的字号")));

    // Worksheets with too many rows: the export question; "y" goes on with the margins kept positive.
    v.mViewCancelled = 0;
    v.mCellLines = 1;
    v.mTableHeightLines = 40;
    rowsPerPage(3);
    window.calls.clear();
    dialogs->answerYes();
    EXPECT_EQ(HSbj(s, v, window), -4);
    EXPECT_EQ(window.calls,
        QStringList({ QStringLiteral("TxtSbj -4"), QStringLiteral("TxtSzjj -8"), QStringLiteral("TxtSbj 1"),
            QStringLiteral("TxtSzjj 2") }));
    EXPECT_EQ(dialogs->prompts.back().text, rowsTooTallExportQuestion());
    EXPECT_FALSE(rowsTooTallExportQuestion().contains(QStringLiteral("文件-页面设置")));
    gOutputToExcel = 0;

    // Not a class, teacher, room or blank timetable: no margin.
    s.Xiangmu = 4;
    window.calls.clear();
    EXPECT_EQ(HSbj(s, v, window), 0);
    EXPECT_EQ(window.calls, QStringList({ QStringLiteral("TxtSbj ") }));

    // Without centring the typed margin; a negative or non-numeric one gives no blank lines.
    s.ChkZdjz[1].value = 0;
    s.TxtSbj = QStringLiteral("3");
    EXPECT_EQ(HSbjkh(s, v, window), QStringLiteral("\r\n\r\n\r\n"));
    for (const QString& typed : { QStringLiteral("-3"), QStringLiteral("abc") }) {
        s.TxtSbj = typed;
        EXPECT_EQ(HSbjkh(s, v, window), QString()) << typed.toStdString();
    }
    v.mTableGapLines = 2;
    EXPECT_EQ(HSzjjkh(v), QStringLiteral("\r\n\r\n"));
}

TEST_F(PageGeometryTest, LeftMarginAndTablesPerRow)
{
    s.ChkZdjz[0].value = 1;
    v.mTableWidthChars = 65;
    EXPECT_EQ(Hzbj(s, v, window), 0) << "as wide as the paper";
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_EQ(window.calls, QStringList({ QStringLiteral("TxtZbj 0"), QStringLiteral("TxtSpjj ") }));

    // Three tables of 30 on 65 characters: lowered to two without a question, the rows of tables recounted.
    v.mTableWidthChars = 30;
    v.mClassTableCount = 5;
    tablesPerRow(3);
    window.calls.clear();
    EXPECT_EQ(Hzbj(s, v, window), 1);
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_EQ(v.mFitNotes, QStringList({ QStringLiteral("每排课表张数已自动改为2") }));
    EXPECT_EQ(v.mTablesPerRow, 2);
    EXPECT_EQ(v.mRowsOfTables, 3);
    EXPECT_EQ(window.calls,
        QStringList({ QStringLiteral("CmbMpzs 1"), QStringLiteral("toolbar 2 off"),
            QStringLiteral("TxtZbj 1"), QStringLiteral("TxtSpjj 2") }));
    EXPECT_EQ(v.mViewCancelled, 0);

    // On worksheets the export question; "y" goes on with three tables and composes the title again.
    v.mViewCancelled = 0;
    gOutputToExcel = 1;
    tablesPerRow(3);
    window.calls.clear();
    dialogs->prompts.clear();
    dialogs->answerYes();
    EXPECT_EQ(Hzbj(s, v, window), -4);
    ASSERT_EQ(dialogs->prompts.size(), 1U);
    EXPECT_TRUE(dialogs->prompts[0].text.endsWith(QStringLiteral("　　继续导出吗？")));
    EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("　　解决方法二：继续导出。")));
    EXPECT_TRUE(window.calls.front().startsWith(QStringLiteral("TxtBtnr ")));
    EXPECT_EQ(window.calls.mid(1),
        QStringList({ QStringLiteral("TxtZbj -4"), QStringLiteral("TxtSpjj -8"), QStringLiteral("TxtZbj 1"),
            QStringLiteral("TxtSpjj 2") }));
    EXPECT_EQ(v.mTablesPerRow, 3);
    gOutputToExcel = 0;
}

// A typed left margin inside the paper's range that would push the row of timetables, or a report's table,
// past the paper's edge is refused once, naming the widest margin that fits, and the view stops; one that
// fits is kept. Timetables keep a character to spare, as their fit of the body font does; a report fits to
// the edge, as its fit does. The year calendar, whose months stand several to a row, is not measured so.
TEST_F(PageGeometryTest, TypedLeftMarginThatCutsTheTablesIsRefused)
{
    s.ChkZdjz[0].value = 0;
    v.mTableWidthChars = 30;
    tablesPerRow(1);
    struct Case {
        PrintItem item;
        const char* typed;
        bool refused;
        const char* range;
    };
    const PrintItem timetables = PrintItem::Timetables, heads = PrintItem::HeadTeachers;
    for (const Case c : { Case { timetables, "34", false, "" }, Case { timetables, "35", true, "0到34之间" },
             Case { timetables, "60", true, "0到34之间" }, Case { heads, "35", false, "" },
             Case { heads, "36", true, "0到35之间" },
             Case { PrintItem::TeacherAssignments, "50", true, "0到35之间" },
             Case { PrintItem::YearCalendar, "50", false, "" } }) {
        SCOPED_TRACE(std::string(c.typed) + " item " + std::to_string(static_cast<int>(c.item)));
        s.Xiangmu = static_cast<int>(c.item);
        s.TxtZbj = QString::fromLatin1(c.typed);
        v.mTooBig = false;
        v.mViewCancelled = 0;
        dialogs->prompts.clear();
        EXPECT_EQ(Hzbj(s, v, window), QString::fromLatin1(c.typed).toInt());
        Hzbj(s, v, window); // every line asks for the margin again: said once
        EXPECT_EQ(v.mTooBig, c.refused);
        EXPECT_EQ(v.mViewCancelled, c.refused ? 1 : 0);
        ASSERT_EQ(dialogs->prompts.size(), c.refused ? 1U : 0U);
        if (c.refused) {
            EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("加上表格宽度30个字")))
                << dialogs->prompts[0].text.toStdString();
            EXPECT_TRUE(dialogs->prompts[0].text.contains(
                QStringLiteral("请把左边距改为") + QString::fromUtf8(c.range)))
                << dialogs->prompts[0].text.toStdString();
        }
    }
    // Two tables a row with a gap of 2: 62 characters leave a margin of 2.
    s.Xiangmu = 0;
    tablesPerRow(2);
    s.TxtSpjj = QStringLiteral("2");
    s.TxtZbj = QStringLiteral("3");
    v.mTooBig = false;
    v.mViewCancelled = 0;
    dialogs->prompts.clear();
    Hzbj(s, v, window);
    EXPECT_TRUE(v.mTooBig);
    ASSERT_EQ(dialogs->prompts.size(), 1U);
    EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("改为0到2之间")));
}

// A typed top margin that would push a page's rows of timetables past its foot is refused once, naming the
// tallest margin that fits; one that fits is kept.
TEST_F(PageGeometryTest, TypedTopMarginThatSplitsTheTablesIsRefused)
{
    s.ChkZdjz[1].value = 0;
    v.mTableHeightLines = 40;
    rowsPerPage(2);
    s.TxtSzjj = QStringLiteral("4");
    for (const auto& [typed, refused] : { std::pair { "16", false }, std::pair { "17", true } }) {
        SCOPED_TRACE(typed);
        s.TxtSbj = QString::fromLatin1(typed);
        v.mTooBig = false;
        v.mViewCancelled = 0;
        dialogs->prompts.clear();
        EXPECT_EQ(HSbj(s, v, window), QString::fromLatin1(typed).toInt());
        HSbj(s, v, window);
        EXPECT_EQ(v.mTooBig, refused);
        EXPECT_EQ(v.mViewCancelled, refused ? 1 : 0);
        ASSERT_EQ(dialogs->prompts.size(), refused ? 1U : 0U);
        if (refused) {
            EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("请把上边距改为0到16之间的整数")))
                << dialogs->prompts[0].text.toStdString();
        }
    }
}

TEST_F(PageGeometryTest, LeftMarginCases)
{
    s.ChkZdjz[0].value = 1;
    // A notice converted to a substitution notice counts 38 characters wide; the record tables do not.
    s.Xiangmu = 17;
    s.ChkZhlsdktz.value = 1;
    v.mTableWidthChars = 20;
    EXPECT_EQ(Hzbj(s, v, window), 14);
    EXPECT_EQ(v.mTableWidthChars, 38);
    s.Xiangmu = 1;
    v.mTableWidthChars = 20;
    EXPECT_EQ(Hzbj(s, v, window), 23);

    // Width 0: the fit fails; the margin blanks take half the paper first.
    s.Xiangmu = 0;
    s.ChkZhlsdktz.value = 0;
    v.mTableWidthChars = 0;
    Hzbj(s, v, window);
    EXPECT_EQ(v.mViewCancelled, 1);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("　　表格太大纸太小，无法正常地显示和打印！")));
    v.mViewCancelled = 0;
    EXPECT_EQ(HZbjkg(s, v, window), QString(17, QChar(0x3000)));
    EXPECT_EQ(v.mTableWidthChars, 32);

    // Without centring: the typed margin, never negative; nothing on worksheets.
    s.ChkZdjz[0].value = 0;
    s.TxtZbj = QStringLiteral("3");
    EXPECT_EQ(HZbjkg(s, v, window), QStringLiteral("　　　"));
    s.TxtZbj = QStringLiteral("-3");
    EXPECT_EQ(HZbjkg(s, v, window), QString());
    gOutputToExcel = 1;
    s.TxtZbj = QStringLiteral("3");
    EXPECT_EQ(Hzbj(s, v, window), 0);
    gOutputToExcel = 0;

    v.mPaperWidthChars = 0;
    s.ChkZdjz[0].value = 1;
    EXPECT_EQ(Hzbj(s, v, window), 0) << "no paper: nothing done";

    s.TxtZk = QStringLiteral("21");
    s.TxtZg = QStringLiteral("29.7cm");
    EXPECT_DOUBLE_EQ(HZkd(s), 21 * 567.0);
}

TEST_F(PageGeometryTest, BodyRowHeight)
{
    v.mCellShowsTeacher = 1;
    v.mCellShowsRoom = 1;
    v.mBodyFontSize = 12;
    EXPECT_DOUBLE_EQ(HHg(s, v), 45.6) << "three lines at 12 points";
    v.mBodyFontSize = 10;
    EXPECT_DOUBLE_EQ(HHg(s, v), 40);
    s.ChkTh.value = 1;
    EXPECT_DOUBLE_EQ(HHg(s, v), 25) << "course and teacher on one line, the room on a second";
    gAppendBellSchedule = 1;
    EXPECT_DOUBLE_EQ(HHg(s, v), 40) << "bell times take a line in the vertical arrangement";
    s.Pl = 1;
    EXPECT_DOUBLE_EQ(HHg(s, v), 25) << "but not in the horizontal one";
    s.OptXqrq = 1;
    EXPECT_DOUBLE_EQ(HHg(s, v), 15) << "consecutive dates across: one line";
    s.Pl = 0;
    s.Kbzl = 1;
    s.ChkTh.value = 0;
    gAppendBellSchedule = 0;
    s.OptXqrq = 0;
    v.mCellShowsClass = 1;
    v.mCellShowsRoom = 0;
    EXPECT_DOUBLE_EQ(HHg(s, v), 25) << "teacher timetable: class and course";
    s.OptZwhg = 1;
    s.TxtZwhg = QStringLiteral("30.5");
    EXPECT_DOUBLE_EQ(HHg(s, v), 30.5);
}

TEST_F(PageGeometryTest, DefaultColumnWidthByKind)
{
    gPrintClassNameWidth = 5;
    gPrintCourseNameWidth = 2;
    gPrintTeacherNameWidth = 3;
    gPrintRoomNameWidth = 3;
    gSchoolType = 4;
    gCourseShortNameLength = 1;
    struct Case {
        int kind;
        int arrangement;
        bool sameLine;
        int shows; // bits: 1 class, 2 course, 4 teacher, 8 room
        int joint;
        int bells;
        int expected;
    };
    const Case cases[] = {
        { 0, 0, false, 2 | 4, 1, 0, 7 }, // two teachers and "＆"
        { 0, 0, false, 2 | 4, 0, 0, 3 },
        { 0, 0, true, 2 | 4, 0, 0, 5 },
        { 0, 0, false, 2 | 8, 0, 0, 3 },
        { 7, 0, false, 2, 0, 0, 2 },
        { 1, 0, false, 1 | 2, 0, 0, 3 }, // class name less 2 without "包含级名"
        { 1, 0, true, 1 | 2, 0, 0, 5 },
        { 1, 1, true, 1 | 2, 0, 1, 6 },
        { 4, 0, false, 1 | 2, 0, 1, 5 },
        { 4, 0, false, 2, 0, 0, 3 }, // at least a teacher name
        { 2, 0, false, 1 | 2 | 4, 0, 0, 3 },
        { 5, 0, false, 2, 0, 0, 3 },
        { 3, 0, false, 1, 0, 0, 6 },
        { 3, 0, false, 0, 0, 1, 5 },
        { 6, 0, false, 2 | 4, 0, 0, 5 },
        { 6, 1, false, 2, 0, 0, 2 },
        { 6, 1, true, 2 | 4, 0, 1, 6 },
        { 6, 1, false, 2 | 4, 0, 1, 5 }, // a bell time in every body column
        { 8, 0, false, 2 | 4, 0, 0, 0 },
    };
    for (const Case& c : cases) {
        s.Kbzl = c.kind;
        s.Pl = c.arrangement;
        s.ChkTh.value = c.sameLine;
        v.mCellShowsClass = c.shows & 1 ? 1 : 0;
        v.mCellShowsCourse = c.shows & 2 ? 1 : 0;
        v.mCellShowsTeacher = c.shows & 4 ? 1 : 0;
        v.mCellShowsRoom = c.shows & 8 ? 1 : 0;
        gJointTeachingCount = c.joint;
        gAppendBellSchedule = c.bells;
        v.mSelectedCourseCount = 2;
        EXPECT_EQ(HLkmrz(s, v), c.expected) << "kind " << c.kind << " arrangement " << c.arrangement;
    }

    // Consecutive dates and weekday names widen the vertical timetables; the code digits the teacher
    // overview.
    s.Kbzl = 0;
    s.Pl = 0;
    s.ChkTh.value = 0;
    v.mCellShowsTeacher = 0;
    v.mCellShowsRoom = 0;
    gAppendBellSchedule = 0;
    v.mConsecutiveDates = 1;
    v.mDateTextWidth = 6;
    EXPECT_EQ(HLkmrz(s, v), 6);
    v.mConsecutiveDates = 0;
    v.mWeekdayNameStyle = 2;
    EXPECT_EQ(HLkmrz(s, v), 3);
    s.Kbzl = 4;
    v.mWeekdayNameStyle = 0;
    v.mAppendHeadOrCode = 1;
    gTeacherCount = 1200;
    gPrintTeacherNameWidth = 2;
    EXPECT_EQ(HLkmrz(s, v), 4);

    // The column width: the statistics tables by the weekday names, the widest unified-lesson scope.
    s.ChkGtykjstj.value = 1;
    s.OptXqm = 0;
    EXPECT_EQ(HLk(s, v), 2);
    s.OptXqm = 2;
    EXPECT_EQ(HLk(s, v), 3);
    gMaxUnifiedScopeText = 6;
    EXPECT_EQ(HLk(s, v), 6);
    s.Kbzl = 0;
    s.OptZwlk = 1;
    s.TxtZwlk = QStringLiteral("4");
    EXPECT_EQ(HLk(s, v), 4) << "class timetables are not widened for unified lessons";
}

// Bell times across a text table take five characters a body column, whatever width was chosen or typed;
// worksheets, tables down and the teacher overview's lesson statistics keep theirs.
TEST_F(PageGeometryTest, BellTimesAcrossWidenTheBodyColumnOfTextTables)
{
    gAppendBellSchedule = 1;
    s.OptZwlk = 1;
    struct Case {
        const char* what;
        TimetableKind kind;
        int arrangement, excel, statistics;
        const char* typed;
        int expected;
    };
    const Case cases[] = {
        { "school overview across", TimetableKind::SchoolOverview, 1, 0, 0, "4", 5 },
        { "school overview down", TimetableKind::SchoolOverview, 0, 0, 0, "4", 4 },
        { "school overview on a worksheet", TimetableKind::SchoolOverview, 1, 1, 0, "4", 4 },
        { "teacher overview across", TimetableKind::TeacherOverview, 1, 0, 0, "4", 5 },
        { "room overview across", TimetableKind::RoomOverview, 1, 0, 0, "3", 5 },
        { "subject overview across", TimetableKind::SubjectOverview, 1, 0, 0, "2", 5 },
        { "class timetable across", TimetableKind::Class, 1, 0, 0, "4", 5 },
        { "wider stays", TimetableKind::SchoolOverview, 1, 0, 0, "7", 7 },
        { "lesson statistics", TimetableKind::TeacherOverview, 1, 0, 1, "4", 2 },
    };
    for (const Case& c : cases) {
        s.Kbzl = static_cast<int>(c.kind);
        s.Pl = c.arrangement;
        gOutputToExcel = c.excel;
        s.ChkGtykjstj.value = c.statistics;
        s.TxtZwlk = QString::fromLatin1(c.typed);
        EXPECT_EQ(HLk(s, v), c.expected) << c.what;
    }
}

} // namespace
