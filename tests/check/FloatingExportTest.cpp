// The floating window's worksheet export on small hand-made grids, saved and read back: one week in both
// orientations (borders by half-day, sizes, title), the class tables by rows and by columns (no serial
// column, grade and day merges, separators, title), the full-name cut by the export boxes, the names row
// of the teacher table by columns, and a sheet that fails part-way.
#include "check/FloatingExport.h"

#include "core/Model.h"
#include "platform/FileOpener.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFileInfo>
#include <functional>

using namespace Module1;
using platform::BorderIndex;
using platform::BorderWeight;
using platform::CellRange;
using platform::LineStyle;

namespace {

// Kept as a text rather than a character so that it can be repeated to pad a field.
const QString kFullBlankText = QStringLiteral("　");

// Fixture for exports that really write a file: it points the scheduling folder at a temporary
// directory, replaces the program that would open the result, and sets a school small enough to
// count by hand. The tests share one open workbook, so a sheet must be checked before the next
// export replaces it.
class FloatingExportTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // The closing slash is part of the folder's value; the path check in exported() adds one
        // to the directory it compares with this.
        gFileFolder = tempDir.path() + QLatin1Char('/');
        gWizardBeepMute = 1;
        // Records the path and reports success, so no spreadsheet program starts during the tests.
        // The function holds a pointer to this fixture.
        platform::setFileOpener([this](const QString& path) {
            opened << path;
            return true;
        });
        // Two days of 2 + 1 + 1 periods; grades 7 (two classes) and 8 (one class).
        gFirstWeekday = 1;
        gLastWeekday = 2;
        gDaysPerWeek = 2;
        // With four periods a day and two days there are eight period lines, the figure behind the
        // row and column numbers expected below.
        day(2, 1, 1);
        // The four name widths differ from one another, so a column width computed from the wrong
        // kind of name shows up.
        gTeacherNameWidth = 3;
        gRoomNameWidth = 4;
        gCourseNameWidth = 2;
        gClassNameWidth = 5;
        gCourseShortNameLength = 2;
        gSchoolShortName = QStringLiteral("实验中学  ");
        gSchoolFullName = QStringLiteral("市实验中学");
        gSchoolYearStartDate = QStringLiteral("2023/09/01");
        gFirstGrade = 7;
        gLastGrade = 8;
        gClassesPerGrade[7] = 2;
        gClassesPerGrade[8] = 1;
        gTotalClassCount = 3;
        gTeacherCount = 3;
        gRoomCount = 2;
    }
    void TearDown() override
    {
        // The opener must be cleared before the fixture goes away, or a later export would call a
        // function whose captured pointer no longer points to an object.
        platform::setFileOpener({});
        ModelTest::TearDown();
    }
    static void day(int m, int a, int e)
    {
        gMorningPeriods = m;
        gAfternoonPeriods = a;
        gEveningPeriods = e;
        // The total is derived here so that it cannot drift from the three half-days. Both day(2,
        // 1, 1) and day(2, 0, 2) give 4, which keeps the hand-made grids the same size.
        gPeriodsPerDay = m + a + e;
    }
    static check::GridTexts grid(int rows, int cols, const std::function<QString(int, int)>& text)
    {
        // Texts are stored row by row, so cell (r, c) sits at index r × cols + c; a test that
        // patches the vector directly relies on this.
        check::GridTexts g;
        g.rows = rows;
        g.cols = cols;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                g.text.push_back(text(r, c));
        return g;
    }
    // Exports, checks the file was saved beside the scheduling file under its title and opened, and
    // reads it back.
    const platform::Worksheet& exported(const check::FloatingExportSource& source)
    {
        // Emptied first, since a test may export several times and the check below expects exactly
        // one opened path per export.
        opened.clear();
        const QString path = check::exportFloatingTable(source);
        EXPECT_FALSE(path.isEmpty());
        EXPECT_EQ(opened, QStringList { path });
        EXPECT_EQ(QFileInfo(path).absolutePath() + QLatin1Char('/'), gFileFolder);
        EXPECT_TRUE(
            QFileInfo(path).fileName().startsWith(check::floatingSheetTitle(source) + QLatin1Char('_')))
            << path.toStdString();
        // The busy flag has to be back at 0 once the export returns.
        EXPECT_EQ(gExcelBusy, 0);
        EXPECT_TRUE(
            dialogs->saw(QStringLiteral("按“确定”后需要等待一会，不要做任何操作，直至发出叫声导出完成……")));
        QString error;
        book = platform::readXlsx(path, &error);
        EXPECT_TRUE(book) << error.toStdString();
        // A failed read has been recorded by then, but the caller still needs a sheet to refer to.
        // The static empty one outlives the call and avoids using a null workbook.
        static const platform::Worksheet empty;
        // The reference points into book and is valid until the next export assigns a new
        // workbook.
        return book ? book->sheet(1) : empty;
    }
    static platform::Border edge(const platform::Worksheet& s, int row, int column, BorderIndex side)
    {
        return s.format(row, column).border(side);
    }
    // Weight alone is not enough: a double line does not count as a line here, so the tests check
    // the double top border by its style.
    static bool isLine(const platform::Border& b, BorderWeight weight)
    {
        return b.style == LineStyle::Continuous && b.weight == weight;
    }
    static bool medium(const platform::Border& b) { return isLine(b, BorderWeight::Medium); }
    static bool thick(const platform::Border& b) { return isLine(b, BorderWeight::Thick); }
    static bool none(const platform::Border& b) { return b.style == LineStyle::None; }
    // The columns (1..last) of `row` whose border on `side` is medium.
    static QList<int> mediumColumns(const platform::Worksheet& s, int row, int last, BorderIndex side)
    {
        QList<int> out;
        for (int c = 1; c <= last; ++c)
            if (medium(edge(s, row, c, side)))
                out << c;
        return out;
    }
    // The same search down one column. Rows are counted on the sheet, where the title takes row 1
    // and the grid's row 0 lands in row 2.
    static QList<int> mediumRows(const platform::Worksheet& s, int column, int last, BorderIndex side)
    {
        QList<int> out;
        for (int r = 1; r <= last; ++r)
            if (medium(edge(s, r, column, side)))
                out << r;
        return out;
    }
    // A master grid as the window shows it, by layout: labels repeated over their groups, serial numbers,
    // and `lesson` in every lesson cell.
    static check::GridTexts masterGrid(const QString& mode, const QString& lesson)
    {
        // The start of the mode word chooses classes, teachers or rooms, and its last letter the
        // layout: "H" puts one line in each row, any other ending puts one in each column.
        const bool classes = mode.startsWith(u"查班级");
        const bool byRows = mode.endsWith(u'H');
        const int P = gPeriodsPerDay, DP = gDaysPerWeek * P;
        const int lines = classes ? 3 : mode.startsWith(u"查教室") ? gRoomCount : gTeacherCount;
        // One grade name for each of the three classes, two in grade 7 and one in grade 8; this
        // list and the 3 above must agree with the class counts set for the school.
        const QStringList grades { QStringLiteral("初一"), QStringLiteral("初一"), QStringLiteral("初二") };
        // Knows two day names only. With 4 periods a day, index 5 gives 5 / 4 = 1, the second day.
        const auto dayOf = [P](int i) { return QStringLiteral("星期") + QString("一二")[i / P]; };
        const auto halfOf = [](int i) {
            // Turns a running index into a period of its day: with 4 periods, index 6 gives 6 % 4
            // + 1 = 3, which is the afternoon when the day is 2 + 1 + 1.
            const int k = i % gPeriodsPerDay + 1;
            return k <= gMorningPeriods                    ? QStringLiteral("上午")
                : k <= gMorningPeriods + gAfternoonPeriods ? QStringLiteral("下午")
                                                           : QStringLiteral("晚上");
        };
        if (byRows) {
            const int labels = classes ? 3 : 2;
            // Three heading rows hold day, half-day and period. A class grid has 3 + 3 = 6 rows
            // and 8 + 3 = 11 columns, the third label column being the serial number that the
            // sheet leaves out.
            return grid(lines + 3, DP + labels, [&](int r, int c) -> QString {
                if (c >= labels) {
                    const int i = c - labels;
                    return r == 0 ? dayOf(i)
                        : r == 1  ? halfOf(i)
                        : r == 2  ? QString::number(i % P + 1)
                                  : lesson;
                }
                if (r < 3)
                    return classes ? QStringList { "年级", "班级", "序号" }[c]
                                   : QStringList { "教　师", "序号" }[c];
                if (classes)
                    return c == 0 ? grades[r - 3]
                        : c == 1  ? QStringLiteral("%1班").arg(r - 2)
                                  : QString::number(r - 2);
                // The name comes first and the serial number second, the reverse of the order
                // expected on the sheet.
                return c == 0 ? QStringLiteral("教师%1").arg(r - 2) : QStringLiteral("00%1").arg(r - 2);
            });
        }
        // Two heading rows above 8 period rows, and four label columns, the serial number last.
        // For three classes that is 10 rows and 7 columns, of which the sheet keeps 6.
        return grid(DP + 2, lines + 4, [&](int r, int c) -> QString {
            if (c < 4) {
                if (r < 2)
                    return QStringList { "星期", "午别", "节次", "序号" }[c];
                const int i = r - 2;
                return c == 0 ? QString("一二")[i / P]
                    : c == 1  ? halfOf(i)
                    : c == 2  ? QString::number(i % P + 1)
                              : QString::number(i + 1);
            }
            if (r == 0)
                return classes ? grades[c - 4] : QStringLiteral("00%1").arg(c - 3);
            if (r == 1)
                return classes ? QStringLiteral("%1班").arg(c - 3) : QStringLiteral("教师%1").arg(c - 3);
            return lesson;
        });
    }
    // Leaves the three export boxes at their defaults; tests of the cut set them on the returned
    // value.
    static check::FloatingExportSource master(
        const QString& mode, const QString& lesson = QStringLiteral("语"))
    {
        check::FloatingExportSource s;
        s.mode = mode;
        s.grid = masterGrid(mode, lesson);
        return s;
    }

    QStringList opened;
    // Owns the sheet that exported() hands out by reference.
    std::shared_ptr<platform::Workbook> book;
};

TEST_F(FloatingExportTest, WeekWithWeekdaysDown)
{
    gTimetableOrientation = 1;
    check::FloatingExportSource s;
    s.mode = QStringLiteral("查班");
    s.frameCaption = QStringLiteral("初一（1）班");
    s.listCaption = QStringLiteral("班级");
    // Two weekday rows under the period headings; lesson texts padded with blanks of both kinds.
    s.grid = grid(3, 5, [](int r, int c) {
        return r == 0 || c == 0 ? QStringLiteral("h%1%2").arg(r).arg(c)
                                : QStringLiteral(" 语文%1%2　").arg(r).arg(c);
    });
    const platform::Worksheet& sheet = exported(s);

    // The trailing blanks of the short school name are gone before the caption is added.
    EXPECT_EQ(sheet.text(1, 1), QStringLiteral("实验中学初一（1）班"));
    EXPECT_EQ(sheet.format(1, 1).horizontal, platform::HAlign::General);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) {
            EXPECT_EQ(sheet.text(r + 2, c + 1), platform::Trim(s.grid.at(r, c))) << r << c;
            EXPECT_EQ(sheet.format(r + 2, c + 1).horizontal, platform::HAlign::Center);
            // The format "@" marks a cell as text, so Excel does not turn an entry such as a
            // period number into a number.
            EXPECT_EQ(sheet.format(r + 2, c + 1).numberFormat, QStringLiteral("@"));
        }
    // The heading row: a double line above, thick below; every day row, the last included, medium below.
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(edge(sheet, 2, c, BorderIndex::Top).style, LineStyle::Double) << c;
        EXPECT_TRUE(thick(edge(sheet, 2, c, BorderIndex::Bottom))) << c;
        EXPECT_TRUE(medium(edge(sheet, 3, c, BorderIndex::Bottom))) << c;
        EXPECT_TRUE(medium(edge(sheet, 4, c, BorderIndex::Bottom))) << c;
    }
    // The label column thick; the ends of the morning and of the afternoon medium.
    for (int r = 2; r <= 4; ++r) {
        EXPECT_TRUE(thick(edge(sheet, r, 1, BorderIndex::Right))) << r;
        // Column 1 holds the labels, so the morning ends in column 1 + 2 = 3 and the afternoon in
        // column 4. The evening ends at the table's edge and gets no medium line.
        EXPECT_EQ(mediumColumns(sheet, r, 5, BorderIndex::Right), (QList<int> { 3, 4 })) << r;
    }
    EXPECT_TRUE(sheet.format(3, 2).wrap);
    EXPECT_TRUE(sheet.format(4, 5).wrap);
    EXPECT_FALSE(sheet.format(2, 2).wrap);
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(sheet.format(1, c).fill, 0xFFFFFF) << c;
    EXPECT_DOUBLE_EQ(sheet.rowHeight(1), 30);
    EXPECT_DOUBLE_EQ(sheet.rowHeight(2), 22.5);
    EXPECT_NEAR(sheet.columnWidth(1), 4, 0.01);
    // "班级": the widest room, teacher or course name (4), twice.
    for (int c = 2; c <= 5; ++c)
        EXPECT_NEAR(sheet.columnWidth(c), 8, 0.01) << c;
    EXPECT_TRUE(sheet.pageSetup().printGridlines);
    EXPECT_TRUE(sheet.pageSetup().centerHorizontally);
    // In a week the title stays in one cell, unlike the master tables, whose title is merged
    // across the table.
    EXPECT_TRUE(sheet.merges().isEmpty());
}

TEST_F(FloatingExportTest, WeekWithPeriodsDown)
{
    gTimetableOrientation = 2;
    check::FloatingExportSource s;
    s.mode = QStringLiteral("查师");
    s.frameCaption = QStringLiteral("001张三");
    s.listCaption = QStringLiteral("教师");
    s.grid = grid(5, 3, [](int r, int c) { return QStringLiteral("%1%2").arg(r).arg(c); });
    const platform::Worksheet& sheet = exported(s);

    // The last grid cell, row 4 and column 2, lands in row 6 and column 3 of the sheet.
    EXPECT_EQ(sheet.text(6, 3), QStringLiteral("42"));
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(edge(sheet, 2, c, BorderIndex::Top).style, LineStyle::Double) << c;
        EXPECT_TRUE(thick(edge(sheet, 2, c, BorderIndex::Bottom))) << c;
    }
    // Below the morning (row 4) and the afternoon (row 5); between the weekdays, not after the last.
    EXPECT_EQ(mediumRows(sheet, 2, 6, BorderIndex::Bottom), (QList<int> { 4, 5 }));
    for (int r = 2; r <= 6; ++r) {
        EXPECT_TRUE(thick(edge(sheet, r, 1, BorderIndex::Right))) << r;
        EXPECT_TRUE(medium(edge(sheet, r, 2, BorderIndex::Right))) << r;
        EXPECT_TRUE(none(edge(sheet, r, 3, BorderIndex::Right))) << r;
    }
    EXPECT_DOUBLE_EQ(sheet.rowHeight(1), 30);
    // The day headings get a row of 30 here, against 22.5 for the period headings of the other
    // orientation.
    EXPECT_DOUBLE_EQ(sheet.rowHeight(2), 30);
    // "教师": the widest room, course or class name (5), twice.
    EXPECT_NEAR(sheet.columnWidth(2), 10, 0.01);
    EXPECT_NEAR(sheet.columnWidth(3), 10, 0.01);
    EXPECT_EQ(sheet.format(1, 3).fill, 0xFFFFFF);
}

TEST_F(FloatingExportTest, WeekWithoutAfternoonHasOnlyTheEveningSeparator)
{
    // An empty afternoon ends where the morning ends, so the two separators fall together. With 2
    // + 0 + 2 periods that is column 3 or, with the periods downwards, row 4, and nothing may be
    // drawn after the evening.
    day(2, 0, 2);
    for (const int orientation : { 1, 2 }) {
        gTimetableOrientation = orientation;
        check::FloatingExportSource s;
        s.mode = QStringLiteral("查室");
        s.listCaption = QStringLiteral("教室");
        s.grid = orientation == 1 ? grid(3, 5, [](int, int) { return QStringLiteral("x"); })
                                  : grid(5, 3, [](int, int) { return QStringLiteral("x"); });
        const platform::Worksheet& sheet = exported(s);
        if (orientation == 1) {
            EXPECT_EQ(mediumColumns(sheet, 3, 5, BorderIndex::Right), QList<int> { 3 });
        } else {
            EXPECT_EQ(mediumRows(sheet, 3, 6, BorderIndex::Bottom), QList<int> { 4 });
        }
        // Another caption: the widest teacher, course or class name (5).
        EXPECT_NEAR(sheet.columnWidth(2), 10, 0.01);
    }
}

TEST_F(FloatingExportTest, ViewWidthFollowsTheListCaption)
{
    // The widths are chosen so that leaving out the view's own kind can be seen: "教师" ignores the
    // teachers' 6 and takes the rooms' 4, while "教室" and an empty caption still take 6.
    gTeacherNameWidth = 6;
    gRoomNameWidth = 4;
    gCourseNameWidth = 2;
    gClassNameWidth = 3;
    EXPECT_EQ(check::floatingViewWidth(QStringLiteral("班级")), 6);
    EXPECT_EQ(check::floatingViewWidth(QStringLiteral("教师")), 4);
    EXPECT_EQ(check::floatingViewWidth(QStringLiteral("教室")), 6);
    EXPECT_EQ(check::floatingViewWidth(QString()), 6);
}

TEST_F(FloatingExportTest, ClassTableByRows)
{
    const platform::Worksheet& sheet = exported(master(QStringLiteral("查班级总表1H")));
    const int Z = 10; // 2 label columns and 8 period columns

    // The title uses the full school name, and the start date in 2023 gives the years ２３～２４ in
    // full-width digits.
    EXPECT_EQ(sheet.text(1, 1), QStringLiteral("市实验中学２３～２４学年度全校班级总课表"));
    EXPECT_EQ(sheet.mergeArea(1, 1), CellRange(1, 1, 1, Z));
    // No serial column: the periods start in column C.
    EXPECT_EQ(sheet.text(2, 1), QStringLiteral("年级"));
    EXPECT_EQ(sheet.text(2, 2), QStringLiteral("班级"));
    EXPECT_EQ(sheet.text(2, 3), QStringLiteral("星期一"));
    EXPECT_EQ(sheet.text(4, 3), QStringLiteral("1"));
    EXPECT_EQ(sheet.text(5, 2), QStringLiteral("1班"));
    EXPECT_EQ(sheet.text(5, 3), QStringLiteral("语"));
    // The grid had 11 columns. Nothing in the eleventh means the serial column was taken out and
    // the periods moved left, not merely blanked.
    EXPECT_TRUE(sheet.isEmpty(5, Z + 1));
    for (int r = 5; r <= 7; ++r)
        EXPECT_EQ(sheet.text(r, 3), QStringLiteral("语")) << r;
    // The label headings span rows 2 to 4, beside the rows for day, half-day and period.
    EXPECT_EQ(sheet.mergeArea(2, 1), CellRange(2, 1, 4, 1));
    EXPECT_EQ(sheet.mergeArea(3, 2), CellRange(2, 2, 4, 2));
    // The grades once each in column A, merged over their classes.
    EXPECT_EQ(sheet.text(5, 1), QStringLiteral("初一"));
    // Grade 7 has two classes in rows 5 and 6, so its name is merged; grade 8 has one class and
    // its cell stays single.
    EXPECT_EQ(sheet.mergeArea(6, 1), CellRange(5, 1, 6, 1));
    EXPECT_EQ(sheet.text(7, 1), QStringLiteral("初二"));
    EXPECT_FALSE(sheet.isMerged(7, 1));
    // The days in row 2 and the half-days in row 3.
    EXPECT_EQ(sheet.mergeArea(2, 4), CellRange(2, 3, 2, 6));
    EXPECT_EQ(sheet.mergeArea(2, 10), CellRange(2, 7, 2, 10));
    EXPECT_EQ(sheet.text(2, 7), QStringLiteral("星期二"));
    EXPECT_EQ(sheet.mergeArea(3, 8), CellRange(3, 7, 3, 8));
    EXPECT_EQ(sheet.text(3, 9), QStringLiteral("下午"));
    EXPECT_FALSE(sheet.isMerged(3, 9));

    // Rules: the heading rows, after the first grade but not after the last, the days and half-days.
    for (int c = 1; c <= Z; ++c) {
        EXPECT_EQ(edge(sheet, 2, c, BorderIndex::Top).style, LineStyle::Double) << c;
        EXPECT_TRUE(thick(edge(sheet, 4, c, BorderIndex::Bottom))) << c;
        EXPECT_TRUE(medium(edge(sheet, 6, c, BorderIndex::Bottom))) << c;
        EXPECT_TRUE(none(edge(sheet, 7, c, BorderIndex::Bottom))) << c;
    }
    EXPECT_EQ(mediumColumns(sheet, 2, Z, BorderIndex::Bottom), (QList<int> { 3, 4, 5, 6, 7, 8, 9, 10 }));
    for (int r = 2; r <= 7; ++r) {
        EXPECT_TRUE(thick(edge(sheet, r, 2, BorderIndex::Right))) << r;
        // Column 6 is 2 label columns plus 4 periods, the end of the first day. A day's end is
        // thick and the last day has none, so neither may appear among the medium columns.
        EXPECT_TRUE(thick(edge(sheet, r, 6, BorderIndex::Right))) << r;
        EXPECT_TRUE(none(edge(sheet, r, Z, BorderIndex::Right))) << r;
    }
    // Morning and afternoon end at 2 + 2 = 4 and 2 + 3 = 5 on the first day, and four columns
    // further on the second.
    EXPECT_EQ(mediumColumns(sheet, 5, Z, BorderIndex::Right), (QList<int> { 4, 5, 8, 9 }));
    // Row 2 holds the merged day names, so the half-day lines must not cut through it.
    EXPECT_TRUE(mediumColumns(sheet, 2, Z, BorderIndex::Right).isEmpty());

    EXPECT_NEAR(sheet.columnWidth(1), 4, 0.01);
    EXPECT_NEAR(sheet.columnWidth(2), 4, 0.01);
    for (int c = 3; c <= Z; ++c)
        EXPECT_NEAR(sheet.columnWidth(c), 3, 0.01) << c;
    EXPECT_DOUBLE_EQ(sheet.rowHeight(1), 30.75);
    EXPECT_DOUBLE_EQ(sheet.rowHeight(2), 22.5);
    EXPECT_EQ(sheet.format(1, 1).font.name, QStringLiteral("黑体"));
    EXPECT_DOUBLE_EQ(sheet.format(1, 1).font.size, 18);
    EXPECT_DOUBLE_EQ(sheet.format(5, 3).font.size, 9);
    EXPECT_TRUE(sheet.format(5, 3).wrap);
    EXPECT_EQ(sheet.format(1, 1).horizontal, platform::HAlign::Center);
    EXPECT_TRUE(sheet.pageSetup().printGridlines);
}

TEST_F(FloatingExportTest, MasterTablesWithoutAfternoon)
{
    day(2, 0, 2);
    const platform::Worksheet& rows = exported(master(QStringLiteral("查班级总表1H")));
    // The evening follows the morning; its separator after the morning's last period, none else.
    EXPECT_EQ(rows.mergeArea(3, 3), CellRange(3, 3, 3, 4));
    EXPECT_EQ(rows.mergeArea(3, 6), CellRange(3, 5, 3, 6));
    EXPECT_EQ(rows.text(3, 5), QStringLiteral("晚上"));
    // The morning ends in columns 4 and 8. Without an afternoon no second line is due, and the
    // day's end in column 6 is thick, so it is not in the list.
    EXPECT_EQ(mediumColumns(rows, 5, 10, BorderIndex::Right), (QList<int> { 4, 8 }));
    // This export replaces the workbook behind the first sheet, so the checks on that sheet have
    // to stand above it.
    const platform::Worksheet& columns = exported(master(QStringLiteral("查教室总表1S")));
    EXPECT_EQ(columns.mergeArea(7, 2), CellRange(6, 2, 7, 2));
    // Periods start in row 4 under the title and two heading rows, so the mornings end in rows 5
    // and 9; row 7, the end of the first day, has a thick line instead.
    EXPECT_EQ(mediumRows(columns, 4, 11, BorderIndex::Bottom), (QList<int> { 5, 9 }));
}

TEST_F(FloatingExportTest, ClassTableByColumns)
{
    const platform::Worksheet& sheet = exported(master(QStringLiteral("查班级总表1S")));
    // Row 1 is the title, which gives 1 + 2 + 8 = 11 as the last row.
    const int Z = 6, lastRow = 11; // 3 label columns and 3 classes; 2 heading rows and 8 periods

    EXPECT_EQ(sheet.text(1, 1), QStringLiteral("市实验中学２３～２４学年度全校班级总课表"));
    EXPECT_EQ(sheet.mergeArea(1, 1), CellRange(1, 1, 1, Z));
    // Each grade's name once, merged above its classes; no serial column.
    EXPECT_EQ(sheet.text(2, 4), QStringLiteral("初一"));
    // The grid repeats the grade name over both classes. The second copy has to be removed, as a
    // merged area shows only its first cell.
    EXPECT_TRUE(sheet.isEmpty(2, 5));
    EXPECT_EQ(sheet.mergeArea(2, 5), CellRange(2, 4, 2, 5));
    EXPECT_EQ(sheet.text(2, 6), QStringLiteral("初二"));
    EXPECT_FALSE(sheet.isMerged(2, 6));
    EXPECT_EQ(sheet.text(3, 4), QStringLiteral("1班"));
    EXPECT_EQ(sheet.text(4, 4), QStringLiteral("语"));
    EXPECT_EQ(sheet.text(4, 3), QStringLiteral("1"));
    EXPECT_TRUE(sheet.isEmpty(4, Z + 1));
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(sheet.mergeArea(3, c), CellRange(2, c, 3, c)) << c;
        EXPECT_EQ(sheet.text(2, c), QStringList({ "星期", "午别", "节次" })[c - 1]);
    }
    // Days and half-days down columns A and B.
    EXPECT_EQ(sheet.text(4, 1), QStringLiteral("一"));
    EXPECT_EQ(sheet.mergeArea(5, 1), CellRange(4, 1, 7, 1));
    // The second day takes rows 8 to 11, and its two morning periods are rows 8 and 9 in column B.
    EXPECT_EQ(sheet.mergeArea(lastRow, 1), CellRange(8, 1, 11, 1));
    EXPECT_EQ(sheet.mergeArea(9, 2), CellRange(8, 2, 9, 2));

    for (int c = 1; c <= Z; ++c) {
        EXPECT_EQ(edge(sheet, 2, c, BorderIndex::Top).style, LineStyle::Double) << c;
        EXPECT_TRUE(thick(edge(sheet, 3, c, BorderIndex::Bottom))) << c;
        EXPECT_TRUE(thick(edge(sheet, 7, c, BorderIndex::Bottom))) << c;
        EXPECT_TRUE(none(edge(sheet, lastRow, c, BorderIndex::Bottom))) << c;
    }
    // Afternoon and morning ends of both days. Row 7 is absent because the end of a day is thick,
    // and row 11 because the table ends there.
    EXPECT_EQ(mediumRows(sheet, 4, lastRow, BorderIndex::Bottom), (QList<int> { 5, 6, 9, 10 }));
    for (int r = 2; r <= lastRow; ++r) {
        EXPECT_TRUE(thick(edge(sheet, r, 3, BorderIndex::Right))) << r;
        EXPECT_TRUE(isLine(edge(sheet, r, 1, BorderIndex::Right), BorderWeight::Thin)) << r;
        // After the first grade's last class, not after the last grade.
        EXPECT_EQ(mediumColumns(sheet, r, Z, BorderIndex::Right), QList<int> { 5 }) << r;
    }
    EXPECT_NEAR(sheet.columnWidth(1), 6, 0.01);
    EXPECT_NEAR(sheet.columnWidth(3), 4, 0.01);
    EXPECT_NEAR(sheet.columnWidth(Z), 3, 0.01);
}

TEST_F(FloatingExportTest, TheCutOfAFullText)
{
    // Three fields of three characters each, the last one filling its field, so a cut at a wrong
    // place would take or leave part of a name.
    const QString text = QStringLiteral("语文　") + QStringLiteral("张三　") + QStringLiteral("实验室");
    struct {
        bool second, third;
        QString expected;
    } cases[] = {
        { false, false, QStringLiteral("语文") },
        { true, false, QStringLiteral("语文　张三　") },
        { true, true, text },
        { false, true, QStringLiteral("语文　实验室") },
    };
    for (const auto& c : cases)
        EXPECT_EQ(check::cutFullText(text, 3, c.second, c.third), c.expected) << c.second << c.third;
}

TEST_F(FloatingExportTest, TheExportBoxesCutTheFullNameTables)
{
    // The full-name width of each table: rooms 4, teachers 3, courses 2, classes 5.
    const auto cell = [](int w, const QString& a, const QString& b, const QString& c) {
        // Pads to the width and never shortens: a negative count repeats nothing, so a name longer
        // than the field would push the later fields to the right.
        const auto pad = [w](const QString& s) { return s + kFullBlankText.repeated(w - int(s.size())); };
        return pad(a) + pad(b) + pad(c);
    };
    struct Case {
        const char16_t* mode;
        bool withClasses, withTeachers, withRooms;
        int rooms;
        int row, column; // a lesson cell of the sheet
        QString expected;
    };
    // The class table pads to 4, the widest of room, teacher and course. The teacher and room
    // tables count class names as well and pad to 5, so the same cut must use a different field
    // length for each table.
    const QString classCell = cell(4, QStringLiteral("语文"), QStringLiteral("张三"), QStringLiteral("一室"));
    const QString teacherCell
        = cell(5, QStringLiteral("语文"), QStringLiteral("1班"), QStringLiteral("一室"));
    const QString roomCell = cell(5, QStringLiteral("语文"), QStringLiteral("1班"), QStringLiteral("张三"));
    // The second and third fields depend on the table: teacher and room for classes, class and
    // room for teachers, class and teacher for rooms. The box of the table's own kind has no
    // effect, as "查班级总表2H" shows with the classes on and only the course left. The lesson cells
    // begin at row 5, column 3 by rows and at row 4, column 4 by columns.
    const Case cases[] = {
        { u"查班级总表2H", true, false, false, 2, 5, 3, QStringLiteral("语文") },
        { u"查班级总表2H", true, true, false, 2, 5, 3, QStringLiteral("语文　　张三") },
        { u"查班级总表2S", false, true, true, 2, 4, 4, platform::TrimRight(classCell) },
        { u"查班级总表2S", true, false, true, 2, 4, 4, QStringLiteral("语文　　一室") },
        // No rooms: at most the course and the teacher, whatever the box says.
        { u"查班级总表2H", true, true, true, 0, 5, 3, QStringLiteral("语文　　张三") },
        { u"查教师总表2H", true, false, false, 2, 5, 3, QStringLiteral("语文　　　1班") },
        { u"查教师总表2S", false, true, true, 2, 4, 4, QStringLiteral("语文　　　一室") },
        { u"查教室总表2H", false, true, false, 2, 5, 3, QStringLiteral("语文　　　张三") },
        { u"查教室总表2S", true, false, true, 2, 4, 4, QStringLiteral("语文　　　1班") },
    };
    for (const Case& c : cases) {
        const QString mode = QString::fromUtf16(c.mode);
        // Set before the grid is built, because the number of lines in a room table comes from it;
        // it also undoes the zero of an earlier case.
        gRoomCount = c.rooms;
        const QString lesson = mode.startsWith(u"查班级") ? classCell
            : mode.startsWith(u"查教师")                  ? teacherCell
                                                          : roomCell;
        check::FloatingExportSource s = master(mode, lesson);
        s.withClasses = c.withClasses;
        s.withTeachers = c.withTeachers;
        s.withRooms = c.withRooms;
        const platform::Worksheet& sheet = exported(s);
        EXPECT_EQ(sheet.text(c.row, c.column), c.expected)
            << mode.toStdString() << c.withClasses << c.withTeachers << c.withRooms;
    }
}

TEST_F(FloatingExportTest, TeacherTableByRowsCutsItsHeadingsToo)
{
    check::FloatingExportSource s = master(QStringLiteral("查教师总表2H"), QStringLiteral("语文　　　1班"));
    // A heading padded as the window pads it: the cut keeps its first field without blanks.
    s.grid.text[static_cast<std::size_t>(2)] = QStringLiteral("　星期一　　　");
    s.withClasses = false;
    s.withRooms = false;
    const platform::Worksheet& sheet = exported(s);
    EXPECT_EQ(sheet.text(2, 3), QStringLiteral("星期一"));
    // The names in column B, the serial numbers in column A, both columns merged over the headings.
    EXPECT_EQ(sheet.text(5, 2), QStringLiteral("教师1"));
    // Name and serial number change places between the grid and the sheet.
    EXPECT_EQ(sheet.text(5, 1), QStringLiteral("001"));
    EXPECT_EQ(sheet.text(2, 2), QStringLiteral("教　师"));
    EXPECT_EQ(sheet.mergeArea(4, 2), CellRange(2, 2, 4, 2));
    EXPECT_EQ(sheet.text(5, 3), QStringLiteral("语文"));
    EXPECT_EQ(sheet.text(1, 1), QStringLiteral("市实验中学２３～２４学年度全校教师总课表"));
    // Widths as the file keeps them: in whole pixels.
    EXPECT_NEAR(sheet.columnWidth(1), 3, 0.1);
    EXPECT_NEAR(sheet.columnWidth(2), 4.5, 0.1);
    // Full names: the widest room, class or course name (5) × 1.5.
    EXPECT_NEAR(sheet.columnWidth(3), 7.5, 0.1);
    for (int r = 2; r <= 7; ++r)
        EXPECT_TRUE(thick(edge(sheet, r, 2, BorderIndex::Right))) << r;
    // The end of the first day, 2 label columns plus 4 periods.
    EXPECT_TRUE(thick(edge(sheet, 7, 6, BorderIndex::Right)));
}

TEST_F(FloatingExportTest, NamesRowOfTheTeacherTableByColumns)
{
    // The row grows by 12 for each line of a wrapped name. Three characters at two per line give
    // floor(3 / 2 + 0.5) = 2 lines and 24; at one per line, 3 lines and 36. With full names the
    // row stays at one line, 12.
    struct {
        const char16_t* mode;
        int L;
        double height;
    } cases[] = { { u"查教师总表1S", 2, 24 }, { u"查教师总表1S", 1, 36 }, { u"查教师总表2S", 2, 12 },
        { u"查教室总表1S", 2, 24 } };
    gTeacherNameWidth = 3;
    gRoomNameWidth = 4; // floor(4 / 2 + 0.5) = 2
    for (const auto& c : cases) {
        gCourseShortNameLength = c.L;
        const platform::Worksheet& sheet = exported(master(QString::fromUtf16(c.mode)));
        EXPECT_DOUBLE_EQ(sheet.rowHeight(3), c.height) << QString::fromUtf16(c.mode).toStdString() << c.L;
        // The codes and names of the lines from column D, no serial column.
        EXPECT_EQ(sheet.text(2, 4), QStringLiteral("001"));
        EXPECT_EQ(sheet.text(4, 4), QStringLiteral("语"));
        // Three label columns are left once the serial number is dropped; a room table has 2 lines
        // and ends in column 5, a teacher table has 3 and ends in column 6.
        const int Z = 3 + (QString::fromUtf16(c.mode).startsWith(u"查教室") ? gRoomCount : gTeacherCount);
        EXPECT_EQ(sheet.mergeArea(1, 1), CellRange(1, 1, 1, Z));
        EXPECT_TRUE(sheet.isEmpty(2, Z + 1));
        // Checked in the last column, so the lines must run across the whole table: the morning
        // ends in row 5 and the first day in row 7.
        EXPECT_TRUE(medium(edge(sheet, 5, Z, BorderIndex::Bottom)));
        EXPECT_TRUE(thick(edge(sheet, 7, Z, BorderIndex::Bottom)));
    }
}

TEST_F(FloatingExportTest, ASheetThatFailsPartWayIsReportedAndNotSaved)
{
    gVersionEditionText = QStringLiteral("版本1.0");
    gErrorReportSuffix = QStringLiteral("请告诉我们。");
    gTimetableOrientation = 1;
    check::FloatingExportSource s;
    s.mode = QStringLiteral("查班");
    // Wider than a sheet: the copy stops part-way.
    s.grid = grid(1, platform::kMaxSheetColumns + 1, [](int, int) { return QStringLiteral("x"); });
    EXPECT_TRUE(check::exportFloatingTable(s).isEmpty());
    // The report is put together from the edition text, the place of the failure and the suffix,
    // both of which are set above.
    EXPECT_TRUE(
        dialogs->saw(QStringLiteral("版本1.0机动课表模块的CmdDc_Click'把表格内容导出到Excel请告诉我们。")));
    EXPECT_EQ(gExcelBusy, 0);
    // After a failure the global workbook is released, nothing is opened and no file stays in the
    // folder, so a following export starts from a clean state.
    EXPECT_FALSE(gExcelWorkbook);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(QDir(gFileFolder).entryList({ QStringLiteral("*.xlsx") }).isEmpty());

    // A folder that cannot be written: the start's message only.
    dialogs->prompts.clear();
    gFileFolder = tempDir.path() + QStringLiteral("/missing/");
    // A grid of one cell rules out the size as the cause, which leaves the folder.
    s.grid = grid(1, 1, [](int, int) { return QStringLiteral("x"); });
    EXPECT_TRUE(check::exportFloatingTable(s).isEmpty());
    // Exactly one prompt: the notice asking the user to wait must not appear when the export
    // cannot start.
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("无法创建Excel表格！")));
    EXPECT_EQ(gExcelBusy, 0);
}

} // namespace
