// The subject overview: which lessons make an entry and what its parts show by the cell options, the
// teaching-research marker and its place, the worksheet cell text and the fonts of its room lines, and
// the whole text table across and down on the print fixture school, with the too-wide message.
#include "output/reports/SubjectOverview.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "output/SavedPageSetup.h"
#include "output/TimetableSheetFixture.h"
#include "output/sheets/SheetColumns.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/XlsxWriter.h"
#include "support/GoldenText.h"

#include <QTemporaryDir>

using namespace output;
using namespace Module1;

namespace {

class SubjectOverviewTest : public testkit::TimetableSheetTest {
protected:
    void SetUp() override
    {
        TimetableSheetTest::SetUp();
        s.Kbzl = 3;
        gPrintClassNameWidth = 4;
        gPrintTeacherNameWidth = 3;
        gPrintRoomNameWidth = 3;
        v.mClassNameStyle = 1;
        v.mCellShowsClass = 1;
        v.mCellShowsTeacher = 1;
        v.mColumnWidthChars = 8;
        s.LstKc.items = QStringList { QStringLiteral("000空课"), QStringLiteral("001语文"),
            QStringLiteral("002数学"), QStringLiteral("003英语"), QStringLiteral("004物理"),
            QStringLiteral("005体育"), QStringLiteral("006班会") };
        s.ChkQbkc.value = 0;
        chooseCourses({ 1, 2 });
        gPrintGridTable.redim({ { 0, 15 }, { 0, 20 }, { 1, 5 } });
        gCourseBlockPeriods.redim({ { 0, 2 }, { 1, 2 }, { 0, kCourses } });
        gCourseBlockCount.redim({ { 0, 2 }, { 0, kCourses } });
    }

    void chooseCourses(std::initializer_list<int> courses)
    {
        s.LstKc.selected.clear();
        for (int c : courses)
            s.LstKc.setSelected(c, true);
        v.mSelectedCourseCount = static_cast<int>(courses.size());
    }

    // Gathers cell (xq, jc) for the four classes in order; the number of class entries.
    int gather(int xq, int jc)
    {
        int count = 0;
        for (int g = 7; g <= 8; ++g)
            for (int c = 1; c <= 2; ++c)
                Ytsjjsz(programTableSource(), gPrintGridTable, s, v, xq, jc, g, c, count);
        return count;
    }

    QStringList lines(int xq, int jc)
    {
        QStringList out;
        for (int k = 1; k <= gPrintGridTable.ubound(3); ++k)
            out << subjectOverviewEntryLine(programTableSource(), gPrintGridTable, s, v, xq, jc, k);
        while (!out.isEmpty() && out.back().isEmpty())
            out.removeLast();
        return out;
    }

    void researchBlock(int slot, int course, int day, int first, int count)
    {
        gCourseBlockPeriods(slot, 1, course) = day;
        gCourseBlockPeriods(slot, 2, course) = first;
        gCourseBlockCount(slot, course) = count;
    }
};

// Day 1 period 1 of the fixture: 初一１ 语文 张　三, 初一２ 数学 李小明, 初二１ 英语, 初二２ 物理 (实验室).
TEST_F(SubjectOverviewTest, EntryPartsFollowTheCellOptions)
{
    struct Case {
        const char* name;
        int courseCount;
        int courseTicked;
        int showClass;
        int showTeacher;
        QStringList expected;
    };
    const Case cases[] = {
        { "course, class and teacher", 2, 1, 1, 1,
            { QStringLiteral("语初一１班张　三"), QStringLiteral("数初一２班李小明") } },
        { "one course chosen: no course part", 1, 1, 1, 1,
            { QStringLiteral("初一１班张　三"), QStringLiteral("初一２班李小明") } },
        { "course box unticked", 2, 0, 1, 1,
            { QStringLiteral("初一１班张　三"), QStringLiteral("初一２班李小明") } },
        { "no class", 2, 1, 0, 1, { QStringLiteral("语张　三"), QStringLiteral("数李小明") } },
        { "class only", 2, 1, 1, 0, { QStringLiteral("语初一１班"), QStringLiteral("数初一２班") } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gPrintGridTable.redim({ { 0, 15 }, { 0, 20 }, { 1, 5 } });
        v.mSelectedCourseCount = c.courseCount;
        s.ChkBnfkc.value = c.courseTicked;
        v.mCellShowsClass = c.showClass;
        v.mCellShowsTeacher = c.showTeacher;
        EXPECT_EQ(gather(1, 1), 2);
        EXPECT_EQ(lines(1, 1), c.expected);
    }
}

TEST_F(SubjectOverviewTest, WhichLessonsMakeAnEntry)
{
    // "000000": an empty lesson without teacher is course 空课; "000" with a teacher never counts.
    gClassTimetable(1, 1, 1, 7, 1) = QStringLiteral("0000000000");
    gClassTimetable(1, 1, 1, 7, 2) = QStringLiteral("0000020000");
    chooseCourses({ 0, 4 });
    EXPECT_EQ(gather(1, 1), 2);
    EXPECT_EQ(
        lines(1, 1), (QStringList { QStringLiteral("╳初一１班　　　"), QStringLiteral("物初二２班赵晓燕") }));

    // "全部" takes every course, whatever the selection.
    gPrintGridTable.redim({ { 0, 15 }, { 0, 20 }, { 1, 5 } });
    chooseCourses({});
    v.mSelectedCourseCount = 2;
    EXPECT_EQ(gather(1, 2), 0);
    s.ChkQbkc.value = 1;
    EXPECT_EQ(gather(1, 2), 4);
}

TEST_F(SubjectOverviewTest, ClassNamesTeachersAndRoomsAreFittedToTheirWidths)
{
    gClassNames(7, 1) = QStringLiteral("初一　１班");
    gPrintClassNameWidth = 5;
    chooseCourses({ 1, 3, 4 });
    // Grades of at most 9 classes: the class name loses its blanks.
    gather(1, 1);
    EXPECT_EQ(subjectOverviewEntryLine(programTableSource(), gPrintGridTable, s, v, 1, 1, 1),
        QStringLiteral("语初一１班　张　三"));
    gMaxClassesPerGrade = 10;
    gPrintGridTable.redim({ { 0, 15 }, { 0, 20 }, { 1, 5 } });
    gather(1, 1);
    EXPECT_EQ(subjectOverviewEntryLine(programTableSource(), gPrintGridTable, s, v, 1, 1, 1),
        QStringLiteral("语初一　１班张　三"));

    // Joint teaching (初一１ 英语 with 李小明, day 1 period 3): the teacher part keeps its width.
    gPrintGridTable.redim({ { 0, 15 }, { 0, 20 }, { 1, 5 } });
    gather(1, 3);
    EXPECT_EQ(subjectOverviewEntryLine(programTableSource(), gPrintGridTable, s, v, 1, 3, 1),
        QStringLiteral("英初一　１班王大力"));

    // Rooms: a room line under each entry, cut or padded to the room width, blank without a room.
    v.mCellShowsRoom = 1;
    gPrintRoomNameWidth = 2;
    gPrintGridTable.redim({ { 0, 15 }, { 0, 20 }, { 1, 5 } });
    gather(1, 1);
    EXPECT_EQ(subjectOverviewRoomLine(gPrintGridTable, 1, 1, 1), QStringLiteral("　　"));
    EXPECT_EQ(subjectOverviewEntryLine(programTableSource(), gPrintGridTable, s, v, 1, 1, 3),
        QStringLiteral("物初二２班　赵晓燕"));
    EXPECT_EQ(subjectOverviewRoomLine(gPrintGridTable, 1, 1, 3), QStringLiteral("实验"));
    EXPECT_EQ(subjectOverviewRoomLine(gPrintGridTable, 1, 1, 4), QString());
}

TEST_F(SubjectOverviewTest, ResearchMarkerOfTheCurrentCourse)
{
    // 英语 (course 3) is under the cursor; day 1 period 1 has 初一１ 语文 and 初一２ 数学 chosen.
    s.LstKc.current = 3;
    struct Case {
        const char* name;
        int schoolType;
        int slot;
        int first;
        int count;
        int period;
        QString marker;
    };
    const Case cases[] = {
        { "complete middle school, junior stage", 2, 1, 1, 2, 1, QStringLiteral("初中教研") },
        { "complete middle school, senior stage", 2, 2, 1, 2, 1, QStringLiteral("高中教研") },
        { "nine-year school, primary stage", 8, 1, 1, 1, 1, QStringLiteral("小学教研") },
        { "one-stage school", 4, 1, 1, 1, 1, QStringLiteral("教研") },
        { "whole-school block", 2, 0, 1, 1, 1, QStringLiteral("教研") },
        { "second period of a block of two", 4, 0, 1, 2, 2, QStringLiteral("教研") },
        { "after a block of two", 4, 0, 1, 2, 3, QString() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gSchoolType = c.schoolType;
        gCourseBlockPeriods.redim({ { 0, 2 }, { 1, 2 }, { 0, kCourses } });
        gCourseBlockCount.redim({ { 0, 2 }, { 0, kCourses } });
        gPrintGridTable.redim({ { 0, 15 }, { 0, 20 }, { 1, 5 } });
        researchBlock(c.slot, 3, 1, c.first, c.count);
        const int entries = gather(1, c.period);
        // Not counted, and right after the cell's last class entry.
        EXPECT_EQ(gPrintGridTable(1, c.period, entries + 1), c.marker);
        EXPECT_EQ(gPrintGridTable(1, c.period, entries + 2), QString());
    }

    // Read with the entry widths, it shows in the course and class parts; its room line is empty.
    gSchoolType = 2;
    v.mCellShowsRoom = 1;
    gPrintGridTable.redim({ { 0, 15 }, { 0, 20 }, { 1, 5 } });
    researchBlock(1, 3, 1, 1, 1);
    gather(1, 1);
    EXPECT_EQ(subjectOverviewEntryLine(programTableSource(), gPrintGridTable, s, v, 1, 1, 3),
        QStringLiteral("初中教研"));
    EXPECT_EQ(subjectOverviewRoomLine(gPrintGridTable, 1, 1, 3), QString());

    // Slot 1 is tested before slot 0; another course under the cursor marks nothing.
    gPrintGridTable.redim({ { 0, 15 }, { 0, 20 }, { 1, 5 } });
    researchBlock(0, 3, 1, 1, 1);
    gather(1, 1);
    EXPECT_EQ(gPrintGridTable(1, 1, 3), QStringLiteral("初中教研"));
    s.LstKc.current = 4;
    gPrintGridTable.redim({ { 0, 15 }, { 0, 20 }, { 1, 5 } });
    gather(1, 1);
    EXPECT_EQ(gPrintGridTable(1, 1, 3), QString());
}

TEST_F(SubjectOverviewTest, ResearchMarkerWithoutAFreePlaceIsDropped)
{
    s.LstKc.current = 3;
    researchBlock(0, 3, 1, 1, 1);
    s.ChkQbkc.value = 1; // every class of the school has an entry
    gPrintGridTable.redim({ { 0, 15 }, { 0, 20 }, { 1, 4 } });
    EXPECT_EQ(gather(1, 1), 4);
    EXPECT_EQ(gPrintGridTable(1, 1, 4), QStringLiteral("物初二２班赵晓燕"));
}

TEST_F(SubjectOverviewTest, WorksheetCellTextAndRoomLineFonts)
{
    chooseCourses({ 1, 2, 4 });
    v.mCellShowsRoom = 1;
    gather(1, 1);
    const QString expected = QStringLiteral(
        "语初一１班张　三\r\n　　　\r\n数初一２班李小明\r\n　　　\r\n物初二２班赵晓燕\r\n实验室");
    EXPECT_EQ(HXkbgnnr(programTableSource(), gPrintGridTable, s, v, 1, 1, 3), expected);
    EXPECT_EQ(HXkbgnnr(programTableSource(), gPrintGridTable, s, v, 1, 1, 2),
        QStringLiteral("语初一１班张　三\r\n　　　\r\n数初一２班李小明\r\n　　　"));
    v.mCellShowsRoom = 0;
    EXPECT_EQ(HXkbgnnr(programTableSource(), gPrintGridTable, s, v, 1, 1, 3),
        QStringLiteral("语初一１班张　三\r\n数初一２班李小明\r\n物初二２班赵晓燕"));
    EXPECT_EQ(HXkbgnnr(programTableSource(), gPrintGridTable, s, v, 1, 5, 3), QString());

    // Only the room lines take the attached font: the characters after the first, third and fifth line break.
    v.mCellShowsRoom = 1;
    auto book = std::make_shared<platform::Workbook>();
    gExcelSheet = book->sheetRef(1);
    v.mTableRowCount = 2;
    v.mExcelColumn = 3;
    v.mExtraFontName = QStringLiteral("楷体");
    gExcelSheet->setText(2, 3, expected);
    Xkzbsyfjztzh(programTableSource(), v, expected);
    EXPECT_EQ(gExcelSheet->fontRuns(2, 3).size(), 3);
    const auto fontAt
        = [&](qsizetype index) { return gExcelSheet->characterFont(2, 3, static_cast<int>(index) + 1).name; };
    const qsizetype firstRoom = expected.indexOf(u'\n') + 1;
    EXPECT_EQ(fontAt(0), v.mBodyFontName);
    EXPECT_EQ(fontAt(firstRoom), QStringLiteral("楷体"));
    EXPECT_EQ(fontAt(firstRoom + 3), QStringLiteral("楷体")); // the carriage return after the room
    EXPECT_EQ(fontAt(firstRoom + 4), v.mBodyFontName); // the line feed before the next entry
    EXPECT_EQ(fontAt(firstRoom + 5), v.mBodyFontName);
    EXPECT_EQ(fontAt(expected.lastIndexOf(u'\n') + 1), QStringLiteral("楷体"));
    gExcelSheet = {};
}

class SubjectOverviewTextTest : public SubjectOverviewTest {
protected:
    void SetUp() override
    {
        SubjectOverviewTest::SetUp();
        s.OptBj = 1;
        s.LstBj.items = QStringList { QStringLiteral("0701"), QStringLiteral("0702"), QStringLiteral("0801"),
            QStringLiteral("0802") };
        for (int i = 0; i < 4; ++i)
            s.LstBj.setSelected(i, true);
        s.DTPickerQyrq = QStringLiteral("2024/09/01");
        s.TxtFz.clear();
        v.mPaperWidthChars = 40;
        v.mBodyToTitleRatio = 1;
        chooseCourses({ 4, 5 });
        selectWeekdays({ 1, 2 });
        selectPeriods({ 1, 2 }, { 5 }, {});
    }

    // The table from the start-date line to the bottom rule.
    QString table() const
    {
        const QStringList all = outputLines();
        qsizetype first = 0;
        while (first < all.size() && !all[first].endsWith(QStringLiteral("起使用")))
            ++first;
        qsizetype last = first;
        while (last < all.size() && !all[last].startsWith(u'┗'))
            ++last;
        return all.mid(first, last - first + 1).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    }

    // Every line of the frame as wide as the table.
    void expectFrameWidth() const
    {
        const QStringList rows = table().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        for (qsizetype i = 1; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].size(), v.mTableWidthChars) << rows[i].toStdString();
    }
};

// Across, without rooms: each weekday row as high as its fullest cell over the whole day.
const char* const kCoursesAcross = R"(
　　　　　　　　　　　　　２０２４年　９月　１日起使用
┏━┳━━━━━━━━━━━━━━━━━┳━━━━━━━━┓
┃午┃　　　　　上　　　　　午　　　　　┃　　下　　午　　┃
┠─╂────────┬────────╂────────┨
┃节┃　　　１　　　　│　　　２　　　　┃　　　５　　　　┃
┣━╋━━━━━━━━┿━━━━━━━━╋━━━━━━━━┫
┃一┃物初二２班赵晓燕│物初二１班赵晓燕┃体初一１班欧阳明┃
┃　┃　　　　　　　　│体初二２班欧阳明┃　　　　　　　　┃
┣━╋━━━━━━━━┿━━━━━━━━╋━━━━━━━━┫
┃二┃物初一１班赵晓燕│体初一１班欧阳明┃物初一２班赵晓燕┃
┃　┃体初一２班欧阳明│　　　　　　　　┃体初二１班欧阳明┃
┗━┻━━━━━━━━┷━━━━━━━━┻━━━━━━━━┛
)";

// Down, with rooms: a room line under every entry line.
const char* const kCoursesDownWithRooms = R"(
　　　　　　　　　　　　　２０２４年　９月　１日起使用
┏━┯━┳━━━━━━━━┳━━━━━━━━┓
┃午│节┃　　　一　　　　┃　　　二　　　　┃
┣━┿━╋━━━━━━━━╋━━━━━━━━┫
┃上│１┃物初二２班赵晓燕┃物初一１班赵晓燕┃
┃　│　┃实验室　　　　　┃实验室　　　　　┃
┃　│　┃　　　　　　　　┃体初一２班欧阳明┃
┃　│　┃　　　　　　　　┃体育馆　　　　　┃
┃　├─╂────────╂────────┨
┃午│２┃物初二１班赵晓燕┃体初一１班欧阳明┃
┃　│　┃实验室　　　　　┃体育馆　　　　　┃
┃　│　┃体初二２班欧阳明┃　　　　　　　　┃
┃　│　┃体育馆　　　　　┃　　　　　　　　┃
┣━┿━╋━━━━━━━━╋━━━━━━━━┫
┃下│５┃体初一１班欧阳明┃物初一２班赵晓燕┃
┃　│　┃体育馆　　　　　┃实验室　　　　　┃
┃午│　┃　　　　　　　　┃体初二１班欧阳明┃
┃　│　┃　　　　　　　　┃体育馆　　　　　┃
┗━┷━┻━━━━━━━━┻━━━━━━━━┛
)";

TEST_F(SubjectOverviewTextTest, TablesAcrossAndDown)
{
    s.Pl = 1;
    Xsxkzb(output::programTableSource(), s, v, window);
    EXPECT_EQ(testkit::goldenTextDifference(QString::fromUtf8(kCoursesAcross).mid(1), table()), QString());
    EXPECT_EQ(window.progress, 100);
    EXPECT_FALSE(dialogs->saw(QStringLiteral("表格宽度")));
    s.Pl = 0;
    v.mCellShowsRoom = 1;
    Xsxkzb(output::programTableSource(), s, v, window);
    EXPECT_EQ(
        testkit::goldenTextDifference(QString::fromUtf8(kCoursesDownWithRooms).mid(1), table()), QString());
    expectFrameWidth();
}

// The table width the margin and the width check use is the width of the lines drawn, with bell times
// and with consecutive dates; a weekday row with dates is at least as high as the range has weeks.
TEST_F(SubjectOverviewTextTest, EveryLineIsAsWideAsTheTable)
{
    fillBellSchedule(8);
    gRangeStartDate = QStringLiteral("2024/07/15");
    gRangeEndDate = QStringLiteral("2024/07/24");
    gDateRangeDays = 12;
    v.mRangeStartText = QStringLiteral("２０２４年　７月１５日");
    v.mDateRangeWeeks = 3;
    v.mDateTextWidth = 6;
    struct Case {
        const char* name;
        int layout;
        int bells;
        int dates;
        int rooms;
    };
    const Case cases[] = {
        { "across", 1, 0, 0, 1 },
        { "across, bell times", 1, 1, 0, 0 },
        { "across, dates", 1, 0, 1, 1 },
        { "down, bell times", 0, 1, 0, 1 },
        { "down, dates and bell times", 0, 1, 1, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.Pl = c.layout;
        gAppendBellSchedule = c.bells;
        v.mConsecutiveDates = c.dates;
        v.mCellShowsRoom = c.rooms;
        Xsxkzb(output::programTableSource(), s, v, window);
        expectFrameWidth();
        if (c.dates == 1) {
            EXPECT_TRUE(
                table().startsWith(QStringLiteral("　　　　　　　　　　　　　２０２４年　７月１５日起使用")));
        }
        if (c.dates == 1 && c.layout == 1) {
            // Day 1 has two entry lines at most but three weeks of five days: 15, 20 and 25 (after the range:
            // blank).
            const QString text = table();
            EXPECT_TRUE(text.contains(QStringLiteral("┃　７月１５日┃")));
            EXPECT_TRUE(text.contains(QStringLiteral("┃　７月２０日┃")));
            EXPECT_TRUE(text.contains(QStringLiteral("┃　　　　　　┃")));
        }
    }
}

TEST_F(SubjectOverviewTextTest, TitleByLayerAndTitleMode)
{
    s.Pl = 1;
    s.OptCq = 0;
    Xsxkzb(output::programTableSource(), s, v, window);
    EXPECT_TRUE(v.mAutoTitle.endsWith(QStringLiteral("课表（临时）")));
    EXPECT_EQ(s.TxtBtnr, QStringLiteral("第一中学") + v.mAutoTitle);
    EXPECT_TRUE(v.mOutputText.contains(QStringLiteral("起使用")));
    s.OptCq = 1;
    s.OptXxm = 1;
    Xsxkzb(output::programTableSource(), s, v, window);
    EXPECT_TRUE(v.mAutoTitle.endsWith(QStringLiteral("体育课表")));
    EXPECT_EQ(s.TxtBtnr, QStringLiteral("明德市第一中学") + v.mAutoTitle);
    s.OptQdbtnrfs = 2;
    s.TxtBtnr = QStringLiteral("物理体育安排");
    Xsxkzb(output::programTableSource(), s, v, window);
    EXPECT_EQ(s.TxtBtnr, QStringLiteral("物理体育安排"));
    EXPECT_TRUE(v.mOutputText.contains(QStringLiteral("物理体育安排\r\n")));
}

// The table across is 30 characters wide.
TEST_F(SubjectOverviewTextTest, TooWideMessageAndMarginThatDoesNotFit)
{
    s.Pl = 1;
    struct Case {
        int paper;
        int excess; // 0: no message
    };
    for (const Case& c : { Case { 31, 0 }, Case { 30, 1 }, Case { 20, 11 } }) {
        SCOPED_TRACE(c.paper);
        dialogs->prompts.clear();
        v.mPaperWidthChars = c.paper;
        Xsxkzb(output::programTableSource(), s, v, window);
        ASSERT_EQ(v.mTableWidthChars, 30);
        EXPECT_TRUE(v.mOutputText.contains(QStringLiteral("┗")));
        if (c.excess == 0) {
            EXPECT_TRUE(dialogs->prompts.empty());
        } else {
            ASSERT_EQ(dialogs->prompts.size(), 1U);
            EXPECT_EQ(dialogs->prompts[0].text, subjectOverviewTooWideMessage(c.excess));
            EXPECT_TRUE(dialogs->prompts[0].text.startsWith(QStringLiteral("　　表格宽度比纸的宽度多")
                + QString::number(c.excess) + QStringLiteral("个字")));
        }
    }

    // A negative left margin writes nothing and leaves the progress bar at 0.
    v.mOutputText.clear();
    dialogs->prompts.clear();
    v.mPaperWidthChars = 40;
    s.TxtZbj = QStringLiteral("-1");
    Xsxkzb(output::programTableSource(), s, v, window);
    EXPECT_EQ(v.mOutputText, QString());
    EXPECT_EQ(window.progress, 0);
}

// No chosen course: every row one line high, all cells blank.
TEST_F(SubjectOverviewTextTest, NothingChosenGivesOneLineRows)
{
    s.Pl = 0;
    chooseCourses({});
    Xsxkzb(output::programTableSource(), s, v, window);
    const QStringList rows = table().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Start line, header (3 lines), periods 1, 2 and 5 with a rule under each.
    ASSERT_EQ(rows.size(), 10);
    EXPECT_EQ(rows[4], QStringLiteral("┃上│１┃　　　　　　　　┃　　　　　　　　┃"));
}

// Down with only a later period chosen: its room lines still show the rooms.
TEST_F(SubjectOverviewTextTest, RoomLinesOfALaterPeriodChosenAlone)
{
    s.Pl = 0;
    v.mCellShowsRoom = 1;
    selectPeriods({}, { 5 }, {});
    Xsxkzb(output::programTableSource(), s, v, window);
    const QStringList rows = table().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_GE(rows.size(), 6);
    EXPECT_EQ(rows[4], QStringLiteral("┃下│５┃体初一１班欧阳明┃物初一２班赵晓燕┃"));
    EXPECT_EQ(rows[5], QStringLiteral("┃　│　┃体育馆　　　　　┃实验室　　　　　┃"));
}

// ---- The worksheet ------------------------------------------------------------------------------------

class SubjectOverviewSheetTest : public SubjectOverviewTextTest {
protected:
    void SetUp() override
    {
        SubjectOverviewTextTest::SetUp();
        gOutputToExcel = 1;
        s.OptZwlk = 1;
        s.TxtZwlk = QStringLiteral("8");
        s.TxtBtnr = QStringLiteral("学科总表");
        s.CmbDise.items
            = { QStringLiteral("白"), QStringLiteral("黄"), QStringLiteral("绿"), QStringLiteral("橙"),
                  QStringLiteral("红"), QStringLiteral("蓝"), QStringLiteral("紫"), QStringLiteral("灰") };
        s.CmbDswz.items = { QStringLiteral("整个课表"), QStringLiteral("隔行"), QStringLiteral("隔列"),
            QStringLiteral("首行首列"), QStringLiteral("非首行列"), QStringLiteral("正课"),
            QStringLiteral("补课") };
        v.mBodyFontSize = 12;
        v.mExtraFontName = QStringLiteral("楷体");
    }

    const platform::Worksheet& build()
    {
        gExcelSheet = {};
        Xsxkzb(output::programTableSource(), s, v, window);
        EXPECT_TRUE(gExcelSheet);
        return *gExcelSheet;
    }

    static int fill(const platform::Worksheet& sheet, int row, int column)
    {
        return sheet.format(row, column).fill;
    }
};

// Across: L = W + g + 4; the half-day labels merged over their periods; each weekday row holds its
// cells' entries one per line with their room lines in the attached font; the stamp under the table.
TEST_F(SubjectOverviewSheetTest, AcrossWithRoomLines)
{
    s.Pl = 1;
    v.mCellShowsRoom = 1;
    s.ChkBnfjshi.value = 1;
    const platform::Worksheet& sheet = build();
    EXPECT_EQ(sheet.text(1, 1), s.TxtBtnr);
    EXPECT_EQ(sheet.text(2, 1), QStringLiteral("２０２４年　９月　１日起使用"));
    EXPECT_EQ(sheet.mergeArea(3, 2), platform::CellRange(3, 2, 3, 3)); // 上午 over periods 1 and 2
    EXPECT_EQ(sheet.text(3, 2), QStringLiteral("上午"));
    EXPECT_EQ(sheet.text(4, 4), QStringLiteral("5"));
    EXPECT_EQ(sheet.text(5, 1), gDayLabels(v.mWeekdayNameStyle, 1));
    const QString cell = sheet.text(5, 3);
    EXPECT_EQ(cell, QStringLiteral("物初二１班赵晓燕\r\n实验室\r\n体初二２班欧阳明\r\n体育馆"));
    EXPECT_EQ(sheet.characterFont(5, 3, 1).name, QStringLiteral("宋体"));
    EXPECT_EQ(sheet.characterFont(5, 3, static_cast<int>(cell.indexOf(QStringLiteral("实验室"))) + 1).name,
        QStringLiteral("楷体"));
    EXPECT_EQ(sheet.characterFont(5, 3, static_cast<int>(cell.indexOf(QStringLiteral("体初二"))) + 1).name,
        QStringLiteral("宋体"));
    EXPECT_EQ(sheet.mergeArea(1, 1), platform::CellRange(1, 1, 1, 4));
    EXPECT_TRUE(sheet.text(7, 1).startsWith(QStringLiteral("本表使用"))); // L = 2 + 0 + 4, then the stamp

    // Saved and read back, the room lines keep their font.
    const QString path = tempDir.filePath(QStringLiteral("subjects.xlsx"));
    ASSERT_TRUE(gExcelWorkbook);
    ASSERT_TRUE(platform::saveXlsx(*gExcelWorkbook, path).ok);
    const std::shared_ptr<platform::Workbook> read = platform::readXlsx(path);
    ASSERT_TRUE(read);
    const platform::Worksheet& back = read->sheet(1);
    const QString backCell = back.text(5, 3);
    EXPECT_EQ(backCell.left(8), QStringLiteral("物初二１班赵晓燕"));
    EXPECT_EQ(back.characterFont(5, 3, 1).name, QStringLiteral("宋体"));
    EXPECT_EQ(back.characterFont(5, 3, static_cast<int>(backCell.indexOf(QStringLiteral("实验室"))) + 1).name,
        QStringLiteral("楷体"));
    EXPECT_EQ(back.characterFont(5, 3, static_cast<int>(backCell.indexOf(QStringLiteral("体初二"))) + 1).name,
        QStringLiteral("宋体"));
    EXPECT_NEAR(sheet.columnWidth(2), HXzlk(v, 8), 1e-9);
    EXPECT_EQ(sheet.rowHeight(4), 24);
}

// Down with bell times: title rows merged over every column; 上午, 下午, 晚上 down column A merged over their
// periods; "早" and the numbers after it; the widths of columns A, B and the weekdays.
TEST_F(SubjectOverviewSheetTest, DownWithBellTimesAndEarlyStudy)
{
    s.Pl = 0;
    gAppendBellSchedule = 1;
    fillBellSchedule(8);
    gEarlyStudyFirstPeriod = 1;
    selectPeriods({ 1, 2 }, { 5 }, { 8 });
    const platform::Worksheet& sheet = build();
    const int Q = 2 + 1 + 2;
    EXPECT_EQ(sheet.mergeArea(1, 1), platform::CellRange(1, 1, 1, Q));
    EXPECT_EQ(sheet.mergeArea(2, 1), platform::CellRange(2, 1, 2, Q));
    EXPECT_EQ(sheet.text(3, 4), gDayLabels(v.mWeekdayNameStyle, 1));
    EXPECT_EQ(sheet.text(4, 1), QStringLiteral("上午"));
    EXPECT_EQ(sheet.mergeArea(4, 1), platform::CellRange(4, 1, 5, 1));
    EXPECT_EQ(sheet.text(6, 1), QStringLiteral("下午"));
    EXPECT_EQ(sheet.text(7, 1), QStringLiteral("晚上"));
    EXPECT_EQ(sheet.text(4, 2), QStringLiteral("早"));
    EXPECT_EQ(sheet.text(5, 2), QStringLiteral("1"));
    EXPECT_EQ(sheet.text(6, 2), QStringLiteral("4"));
    EXPECT_EQ(sheet.text(4, 3), QStringLiteral("08:00-08:45"));
    EXPECT_NEAR(sheet.columnWidth(1), HXzlk(v, 1), 1e-9);
    EXPECT_NEAR(sheet.columnWidth(4), HXzlk(v, 8), 1e-9);
    EXPECT_NEAR(sheet.rowHeight(3), 12 * 2.6, 1e-9);

    // The afternoon counted as the morning: no "上午", "下午" in row 4.
    gAfternoonAsMorning = 1;
    gEarlyStudyFirstPeriod = 0;
    selectPeriods({}, { 5, 6 }, {});
    const platform::Worksheet& again = build();
    EXPECT_EQ(again.text(4, 1), QStringLiteral("下午"));
}

// The fill positions of both layouts as one table: a cell that gets the colour and one that does not.
TEST_F(SubjectOverviewSheetTest, FillPositions)
{
    struct Case {
        int layout, colour, position;
        std::pair<int, int> filled, plain;
    };
    // Across: L = 6, Q = 4. Down: L = 6, Q = 4.
    const Case cases[] = {
        { 1, 0, 0, { 0, 0 }, { 5, 2 } }, // white over the whole table: nothing
        { 1, 1, 0, { 7, 4 }, { 8, 1 } }, // to one row below the last weekday
        { 1, 1, 1, { 5, 1 }, { 6, 2 } },
        { 1, 1, 2, { 4, 2 }, { 5, 3 } },
        { 1, 1, 3, { 4, 4 }, { 5, 2 } },
        { 1, 1, 4, { 6, 4 }, { 4, 2 } },
        { 1, 1, 5, { 4, 1 }, { 10, 1 } }, // the regular columns of a full five-day sheet
        { 1, 1, 6, { 0, 0 }, { 5, 2 } }, // no evening column shown, no sixth day
        { 0, 0, 0, { 0, 0 }, { 4, 3 } },
        { 0, 1, 0, { 6, 4 }, { 7, 1 } },
        { 0, 1, 1, { 4, 2 }, { 5, 3 } },
        { 0, 1, 2, { 3, 3 }, { 3, 4 } },
        { 0, 1, 3, { 5, 2 }, { 5, 3 } },
        { 0, 1, 4, { 4, 3 }, { 3, 3 } },
        { 0, 1, 5, { 3, 2 }, { 7, 2 } },
        { 0, 1, 6, { 0, 0 }, { 6, 2 } },
    };
    for (const Case& c : cases) {
        s.Pl = c.layout;
        s.CmbDise.choose(c.colour);
        s.CmbDswz.choose(c.position);
        const platform::Worksheet& sheet = build();
        const int colour = platform::excelPaletteColor(c.colour == 0 ? 2 : 6);
        if (c.filled.first > 0) {
            EXPECT_EQ(fill(sheet, c.filled.first, c.filled.second), colour) << c.layout << " " << c.position;
        }
        EXPECT_EQ(fill(sheet, c.plain.first, c.plain.second), platform::kAutomaticColor)
            << c.layout << " " << c.position;
        EXPECT_EQ(fill(sheet, 1, 1), platform::excelPaletteColor(2)); // the title rows are white
        // Only a colour draws a right border per body column across.
        if (c.layout == 1) {
            EXPECT_EQ(
                sheet.format(5, 2).border(platform::BorderIndex::Right).style != platform::LineStyle::None,
                c.colour != 0)
                << c.position;
        }
    }
}

// The title and the heading rows above the first weekday or period row print on every page, as the saved
// workbook keeps them: across the half-day and period rows (and the time row with bell times); down the
// weekday row.
TEST_F(SubjectOverviewSheetTest, HeadingRowsRepeatOnEveryPrintedPage)
{
    fillBellSchedule(8);
    struct Case {
        int layout, bells;
        std::string rows;
    };
    const Case cases[] = { { 1, 0, "1-4" }, { 1, 1, "1-5" }, { 0, 0, "1-3" }, { 0, 1, "1-3" } };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.layout << ' ' << c.bells);
        s.Pl = c.layout;
        gAppendBellSchedule = c.bells;
        build();
        EXPECT_EQ(testkit::headingRows(testkit::savedPageSetup(dir.path())), c.rows);
    }
}

// A write that fails half-way: the error told in the report's words, no workbook left to save.
TEST_F(SubjectOverviewSheetTest, AFailingWriteLeavesNoWorkbook)
{
    s.Pl = 1;
    s.CmbDise.choose(1);
    s.CmbDswz.choose(0);
    v.mSelectedWeekdayCount = platform::kMaxSheetRows; // the fill would run past the sheet's last row
    gExcelSheet = {};
    Xsxkzb(output::programTableSource(), s, v, window);
    EXPECT_FALSE(gExcelSheet);
    EXPECT_FALSE(gExcelWorkbook);
    EXPECT_EQ(gExcelBusy, 0);
    EXPECT_TRUE(dialogs->texts().join(QString()).contains(QStringLiteral("写学科总表的工作表时出错")));
}

} // namespace
