// The room usage table: what each room has (class data and unified lessons), its course rows and weekly
// total, the text table with its header variants, wrapping and left-out rooms, the messages, and the
// worksheet's cells, merges, borders and hidden period columns.
#include "output/reports/RoomUsageTable.h"

#include "core/ExcelHelpers.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "output/SavedPageSetup.h"
#include "output/TimetableSheetFixture.h"
#include "platform/Workbook.h"

using namespace output;
using namespace Module1;
using platform::BorderIndex;
using platform::BorderWeight;
using platform::CellRange;

namespace {

class RoomUsageTableTest : public testkit::TimetableSheetTest {
protected:
    void SetUp() override
    {
        TimetableSheetTest::SetUp();
        gSchoolYearStartDate = QStringLiteral("2023/09/01");
        gTableColumnBars[0] = QStringLiteral("│");
        gTableColumnBars[1] = QStringLiteral("┃");
        gPrintRoomNameWidth = 3;
        gPrintCourseNameWidth = 2;
        gPrintClassNameWidth = 4;
        s.Xiangmu = 7;
        s.ChkBhjm.value = 1;
        s.ChkLpkhb.value = 1; // unified lessons named by their code
        s.CmbMlzs.text = QStringLiteral("16");
        v.mCourseNameStyle = 1;
        v.mClassNameStyle = 0;
        v.mRoomNameStyle = 1;
        v.mWidthMsgHead = QStringLiteral("　　表格宽度比纸的宽度多");
        v.mWidthMsgAdvice = QStringLiteral("个字，无法正常地显示和打印。");

        gRoomCount = 3;
        gRoomNames.redim({ { 0, 3 } });
        gRoomShortNames.redim({ { 0, 3 } });
        gRoomNames[1] = QStringLiteral("实验室");
        gRoomNames[2] = QStringLiteral("体育馆");
        gRoomNames[3] = QStringLiteral("机房");
        s.LstJshi.items = QStringList { QStringLiteral("001实验室"), QStringLiteral("002体育馆"),
            QStringLiteral("003机房") };

        gClassCourseData.redim({ { 1, 40 }, { 1, 5 }, { 7, 8 }, { 0, 2 } });
        gClassCourseCount.redim({ { 7, 8 }, { 0, 2 } });
        // (course, weekly periods, room) of each class.
        entry(7, 1, 4, 2, 1);
        entry(7, 2, 4, 2, 1);
        entry(8, 1, 4, 3, 1);
        entry(7, 1, 5, 3, 2);
        entry(7, 2, 5, 3, 2);
        entry(8, 2, 5, 0, 2); // planned without periods: left out
        entry(8, 2, 1, 5, 0);
        // Lesson 3: 体育 for three classes at two times in the gym; it counts once.
        gUnifiedLessonCount = 3;
        gUnifiedLessons.redimPreserve({ { 1, 7 }, { 1, 3 } });
        gUnifiedLessonScopes.redimPreserve({ { 0, 3 } });
        gUnifiedLessons(1, 3) = QStringLiteral("8");
        gUnifiedLessons(2, 3) = QStringLiteral("070107020801");
        gUnifiedLessons(3, 3) = QStringLiteral("01010102");
        gUnifiedLessons(4, 3) = QStringLiteral("005");
        gUnifiedLessons(5, 3) = QStringLiteral("005");
        gUnifiedLessons(6, 3) = QStringLiteral("001002");
        gUnifiedLessonScopes[3] = gUnifiedLessons(2, 3);
        gUnifiedLessons(6, 2) = QStringLiteral("000");
    }

    static void entry(int g, int c, int course, int periods, int room)
    {
        const int r = ++gClassCourseCount(g, c);
        gClassCourseData(r, 1, g, c) = course;
        gClassCourseData(r, 3, g, c) = periods;
        gClassCourseData(r, 5, g, c) = room;
    }

    // The table's lines from the count line to the bottom rule.
    QStringList tableLines() const
    {
        QStringList lines = outputLines();
        qsizetype first = 0;
        while (first < lines.size() && !lines[first].contains(QStringLiteral("共有")))
            ++first;
        qsizetype last = first;
        while (last < lines.size() && !lines[last].startsWith(QStringLiteral("┗")))
            ++last;
        return lines.mid(first, last - first + 1);
    }
};

TEST_F(RoomUsageTableTest, GatheringARoomAndItsCourseRows)
{
    const RoomUsage gym = Jshisksj(Module1::gModel, s, v, 2);
    EXPECT_EQ(gym.room, 2);
    EXPECT_EQ(gym.items, QStringLiteral("005070103005070203005900302005900302005900302"));
    EXPECT_EQ(gym.distinctItems, QStringLiteral("005070103005070203005900302"));
    EXPECT_EQ(gym.courses, QStringLiteral("005"));
    // The unified lesson for three classes counts its two periods once.
    EXPECT_EQ(roomCourseRows(v, gym), 8);
    EXPECT_EQ(v.mRoomCourseTable(1, 0, 1), QStringLiteral("005"));
    EXPECT_EQ(v.mRoomCourseTable(1, 0, 2), QStringLiteral("070107029003"));
    EXPECT_EQ(v.mRoomCourseTable(1, 3, 1), QStringLiteral("9003"));
    EXPECT_EQ(v.mRoomCourseTable(1, 3, 2), QStringLiteral("02"));

    // Two courses in the lab, the unified lesson's course after the class course.
    const RoomUsage lab = Jshisksj(Module1::gModel, s, v, 1);
    EXPECT_EQ(lab.courses, QStringLiteral("004005"));
    EXPECT_EQ(roomCourseRows(v, lab), 2 + 2 + 3 + 2);

    // Two entries of one class and course with different periods: each shows its own periods and both
    // count once.
    entry(8, 1, 4, 1, 1);
    const RoomUsage twice = Jshisksj(Module1::gModel, s, v, 1);
    EXPECT_EQ(roomCourseRows(v, twice), 2 + 2 + 3 + 1 + 2);
    EXPECT_EQ(v.mRoomCourseTable(1, 0, 2), QStringLiteral("0701070208010801"));
    EXPECT_EQ(v.mRoomCourseTable(1, 3, 2), QStringLiteral("01"));
    EXPECT_EQ(v.mRoomCourseTable(1, 4, 2), QStringLiteral("03"));

    // Rooms not selected are skipped; each selected room met is counted.
    s.ChkQbjshi.value = 0;
    s.LstJshi.setSelected(2, true);
    EXPECT_TRUE(Jshisksj(Module1::gModel, s, v, 1).skipped);
    EXPECT_EQ(Jshisksj(Module1::gModel, s, v, 3).room, 3);
    EXPECT_EQ(v.mSelectedRoomsSeen, 1);
}

TEST_F(RoomUsageTableTest, CourseRowsGrowPastThirtyCoursesAndFortyEntries)
{
    RoomUsage room;
    room.room = 1;
    for (int c = 1; c <= 35; ++c) {
        room.courses += NumberZeroPadded(3, c);
        room.items += NumberZeroPadded(3, c) + QStringLiteral("070101");
    }
    for (int n = 1; n <= 45; ++n)
        room.items
            += QStringLiteral("001") + QStringLiteral("9") + NumberZeroPadded(3, n) + QStringLiteral("01");
    SortPackedCodes(room.items, 9);
    room.distinctItems = room.items;
    EXPECT_EQ(roomCourseRows(v, room), 35 + 45);
    EXPECT_EQ(v.mRoomCourseTable(35, 0, 1), QStringLiteral("035"));
    EXPECT_EQ(v.mRoomCourseTable(1, 46, 1), QStringLiteral("9045"));
}

TEST_F(RoomUsageTableTest, TextTable)
{
    v.mAppendHeadOrCode = 1;
    Ckjshisk(output::programTableSource(), s, v, window);
    EXPECT_EQ(s.TxtBtnr, QStringLiteral("第一中学２３～２４学年度教室上课情况表"));
    const QStringList expected = {
        QStringLiteral("　　　　　　　　共有３间教室　全周共４０节"),
        QStringLiteral("┏━┯━━━┳━━┳━━┯━━━━━━━━━━━━━━━━┓"),
        QStringLiteral("┃号│教　室┃节数┃课程│　　　　上课班级及其节数　　　　┃"),
        QStringLiteral("┣━┿━━━╋━━╋━━┿━━━━━━━━━━━━━━━━┫"),
        QStringLiteral("┃１│实验室┃　９┃物理│一１班　２；一２班　２　　　　　┃"),
        QStringLiteral("┃　│　　　┃　　┃　　│二１班　３　　　　　　　　　　　┃"),
        QStringLiteral("┃　│　　　┃　　┃体育│统一课代码３　２　　　　　　　　┃"),
        QStringLiteral("┠─┼───╂──╂──┼────────────────┨"),
        QStringLiteral("┃２│体育馆┃　８┃体育│一１班　３；一２班　３　　　　　┃"),
        QStringLiteral("┃　│　　　┃　　┃　　│统一课代码３　２　　　　　　　　┃"),
        QStringLiteral("┗━┷━━━┻━━┻━━┷━━━━━━━━━━━━━━━━┛"),
    };
    EXPECT_EQ(tableLines(), expected);
    EXPECT_EQ(window.preview, v.mOutputText);
    // The heading's four lines, the table's and the footer's two.
    EXPECT_EQ(v.mTableRowCount, 4 + static_cast<int>(expected.size()) + 2);
}

TEST_F(RoomUsageTableTest, BlankRowsAroundRoomsAndEntriesWithoutPeriods)
{
    s.ChkJkhfs[1].value = 1; // "上空行"
    s.ChkJkhfs[2].value = 1; // "下空行"
    s.ChkBhjm.value = 0;
    s.CmbMlzs.text = QStringLiteral("8");
    Ckjshisk(output::programTableSource(), s, v, window);
    const QString blank = QStringLiteral("┃　　　┃　　┃　　│　　　　　　　　┃");
    const QStringList expected = {
        blank,
        QStringLiteral("┃实验室┃　９┃物理│一１班；一２班　┃"),
        QStringLiteral("┃　　　┃　　┃　　│二１班　　　　　┃"),
        QStringLiteral("┃　　　┃　　┃体育│统一课代码３　　┃"),
        blank,
        QStringLiteral("┠───╂──╂──┼────────┨"),
        blank,
        QStringLiteral("┃体育馆┃　８┃体育│一１班；一２班　┃"),
        QStringLiteral("┃　　　┃　　┃　　│统一课代码３　　┃"),
        blank,
        QStringLiteral("┗━━━┻━━┻━━┷━━━━━━━━┛"),
    };
    EXPECT_EQ(tableLines().mid(4), expected);
}

TEST_F(RoomUsageTableTest, ClassListHeaderByWidth)
{
    const struct {
        const char16_t* width;
        const char16_t* header;
    } cases[] = {
        { u"6", u"上课班级节数" },
        { u"7", u"上课班级及节数" },
        { u"8", u"上课班级及其节数" },
        { u"10", u"　上课班级及其节数　" },
    };
    for (const auto& c : cases) {
        s.CmbMlzs.text = QString::fromUtf16(c.width);
        Ckjshisk(output::programTableSource(), s, v, window);
        EXPECT_EQ(tableLines().value(2),
            QStringLiteral("┃教　室┃节数┃课程│") + QString::fromUtf16(c.header) + QStringLiteral("┃"))
            << QString::fromUtf16(c.width).toStdString();
    }
}

TEST_F(RoomUsageTableTest, EntriesThatExactlyFillTheColumnStayOnOneLine)
{
    // "一１班　２；一２班　２；二１班　３" is 17 characters.
    const struct {
        const char16_t* width;
        int lines; // lines of the lab's 物理 row
    } cases[] = { { u"17", 1 }, { u"16", 2 } };
    for (const auto& c : cases) {
        s.CmbMlzs.text = QString::fromUtf16(c.width);
        Ckjshisk(output::programTableSource(), s, v, window);
        const QStringList lines = tableLines();
        int physics = 0;
        for (qsizetype i = 4; i < lines.size() && !lines[i].contains(QStringLiteral("体育")); ++i)
            ++physics;
        EXPECT_EQ(physics, c.lines) << QString::fromUtf16(c.width).toStdString();
        for (const QString& line : lines.mid(1))
            EXPECT_EQ(line.size(), lines[1].size()) << line.toStdString();
    }
}

TEST_F(RoomUsageTableTest, RoomsWithoutLessons)
{
    // "全部" with rooms without lessons left out: the machine room is counted but not written, and the
    // bottom rule follows the gym.
    Ckjshisk(output::programTableSource(), s, v, window);
    QStringList lines = tableLines();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("共有３间教室")));
    EXPECT_FALSE(v.mOutputText.contains(QStringLiteral("机房")));
    EXPECT_TRUE(lines[lines.size() - 2].contains(QStringLiteral("统一课代码３")));
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("┗")));

    // With rooms without lessons included it gets an empty row.
    s.ChkHwkkb.value = 1;
    Ckjshisk(output::programTableSource(), s, v, window);
    lines = tableLines();
    EXPECT_EQ(lines[lines.size() - 2],
        QStringLiteral("┃机房　┃　０┃　　│") + QString(16, QChar(0x3000)) + QStringLiteral("┃"));

    // A selected room without lessons stays out of the text even so.
    s.ChkQbjshi.value = 0;
    s.LstJshi.setSelected(1, true);
    s.LstJshi.setSelected(2, true);
    Ckjshisk(output::programTableSource(), s, v, window);
    lines = tableLines();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("共有２间教室")));
    EXPECT_FALSE(v.mOutputText.contains(QStringLiteral("机房")));
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("┗")));
}

TEST_F(RoomUsageTableTest, MessagesThatStopTheReport)
{
    const auto run = [&] {
        dialogs->prompts.clear();
        v.mViewCancelled = 0;
        v.mOutputText.clear();
        Ckjshisk(output::programTableSource(), s, v, window);
        EXPECT_EQ(v.mViewCancelled, 1);
        EXPECT_EQ(dialogs->texts().size(), 1);
    };
    // No room chosen.
    s.ChkQbjshi.value = 0;
    run();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("没有符合要求的教室！")));
    EXPECT_TRUE(v.mOutputText.isEmpty());
    s.ChkQbjshi.value = 1;

    // Wider than the paper: 1 + 3 + 2 + 16 + 6 = 28 characters on 25.
    v.mPaperWidthChars = 25;
    run();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("　　表格宽度比纸的宽度多3个字，无法正常地显示和打印。也可以减少“"
                                            "末列字数”，“末列字数”最好选择“自动”。")));
    v.mPaperWidthChars = 200;

    // A full class name that does not fit the column.
    v.mClassNameStyle = 1;
    s.OptBjm = 1;
    s.CmbMlzs.text = QStringLiteral("7");
    run();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("打印纸的宽度不够")));
    EXPECT_EQ(window.progress, 0);
    EXPECT_FALSE(window.previewVisible);
}

TEST_F(RoomUsageTableTest, AutomaticLastColumnAndOverlongShortEntries)
{
    // 40 characters: 40 − 1 − 3 − 2 − 7 = 27 leave three entries of 4 + 3.
    v.mPaperWidthChars = 40;
    s.CmbMlzs.text = QStringLiteral("自动");
    Ckjshisk(output::programTableSource(), s, v, window);
    EXPECT_EQ(v.mLastColumnWidth, 21);

    // A unified lesson named by its classes is longer than a narrow column: it wraps and the lines stay
    // aligned.
    s.ChkLpkhb.value = 0;
    s.CmbMlzs.text = QStringLiteral("6");
    v.mPaperWidthChars = 200;
    Ckjshisk(output::programTableSource(), s, v, window);
    const QStringList lines = tableLines();
    for (const QString& line : lines.mid(1))
        EXPECT_EQ(line.size(), lines[1].size()) << line.toStdString();
}

TEST_F(RoomUsageTableTest, Worksheet)
{
    gOutputToExcel = 1;
    v.mAppendHeadOrCode = 1;
    s.ChkHwkkb.value = 1;
    s.CmbMlzs.text = QStringLiteral("18");
    gClassNameWidth = 5;
    gSchoolType = 7; // "小" leaves every entry
    v.mClassNameStyle = 1;
    gClassNames(7, 1) = QStringLiteral("实验小１班");
    Ckjshisk(output::programTableSource(), s, v, window);
    ASSERT_TRUE(gExcelSheet);
    const platform::Worksheet& sheet = *gExcelSheet;
    // L = 36 \ 9 + 1 + 3 = 8, even: 9, and the code column: 10. Entries in 5/6, 7/8, 9/10.
    EXPECT_EQ(sheet.text(2, 1), QStringLiteral("共有３间教室　全周共４０节"));
    EXPECT_EQ(sheet.text(4, 1), QStringLiteral("序号"));
    EXPECT_EQ(sheet.text(4, 5), QStringLiteral("班级及节数"));
    EXPECT_EQ(sheet.mergeArea(4, 10), CellRange(4, 5, 4, 10));
    EXPECT_EQ(sheet.value(5, 1), platform::CellValue::ofNumber(1));
    EXPECT_EQ(sheet.text(5, 2), QStringLiteral("实验室"));
    EXPECT_EQ(sheet.text(5, 3), QStringLiteral("9"));
    EXPECT_EQ(sheet.text(5, 4), QStringLiteral("物理"));
    const QStringList row5 = { sheet.text(5, 5), sheet.text(5, 6), sheet.text(5, 7), sheet.text(5, 8),
        sheet.text(5, 9), sheet.text(5, 10) };
    EXPECT_EQ(row5,
        QStringList({ QStringLiteral("实验１班"), QStringLiteral("2"), QStringLiteral("初一２班"),
            QStringLiteral("2"), QStringLiteral("初二１班"), QStringLiteral("3") }));
    EXPECT_EQ(sheet.text(6, 4), QStringLiteral("体育"));
    EXPECT_EQ(sheet.text(6, 5), QStringLiteral("统一课代码３"));
    EXPECT_EQ(sheet.text(6, 6), QStringLiteral("2"));
    EXPECT_EQ(sheet.format(6, 10).border(BorderIndex::Bottom).weight, BorderWeight::Thin);
    EXPECT_EQ(sheet.text(7, 2), QStringLiteral("体育馆"));
    // The machine room with its 0 and a bottom border.
    EXPECT_EQ(sheet.text(8, 2), QStringLiteral("机房"));
    EXPECT_EQ(sheet.text(8, 3), QStringLiteral("0"));
    EXPECT_EQ(sheet.format(8, 1).border(BorderIndex::Bottom).weight, BorderWeight::Thin);
    EXPECT_EQ(sheet.format(5, 3).numberFormat, QStringLiteral("@"));
    EXPECT_EQ(sheet.format(5, 6).border(BorderIndex::Right).weight, BorderWeight::Thin);
    EXPECT_EQ(sheet.format(5, 5).border(BorderIndex::Right).weight, BorderWeight::Medium);
    EXPECT_GT(sheet.columnWidth(6), 0);
    EXPECT_EQ(window.progress, 100);
    EXPECT_EQ(testkit::headingRows(testkit::savedPageSetup(tempDir.path())), "4-4"); // on every page

    // Without the weekly periods chosen the period columns are hidden.
    s.ChkBhjm.value = 0;
    Ckjshisk(output::programTableSource(), s, v, window);
    for (int c : { 6, 8, 10 })
        EXPECT_EQ(gExcelSheet->columnWidth(c), 0) << c;
    EXPECT_GT(gExcelSheet->columnWidth(5), 0);

    // A selected room without lessons is written with its 0 too.
    s.ChkQbjshi.value = 0;
    s.LstJshi.setSelected(2, true);
    Ckjshisk(output::programTableSource(), s, v, window);
    EXPECT_EQ(gExcelSheet->text(5, 2), QStringLiteral("机房"));
    EXPECT_EQ(gExcelSheet->text(5, 3), QStringLiteral("0"));
    EXPECT_TRUE(gExcelSheet->isEmpty(6, 2));
}

} // namespace
