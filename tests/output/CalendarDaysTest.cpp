/*
 * Checks the texts of school and yearly calendars: the date in a day cell, the lunar day names and
 * the remark kept for each week. Tests set fields of the options, call build, and look up a cell
 * or a week's remark by its date; number texts and lunar names are also checked by direct calls.
 * Options keep their values from one build to the next within a test, while the view is made
 * afresh each time. The lookups use the start and blank days of the latest build, so a result has
 * to be read before build runs again.
 */
#include "output/reports/CalendarDays.h"
#include "core/Model.h"
#include "output/state/TableSource.h"
#include "support/TestEnv.h"

#include <QStringList>
#include <vector>

using namespace output;

namespace {

// Uses the ideographic space U+3000, which is as wide as a Chinese character; an ordinary space
// would not compare equal in the expected texts.
QString blanks(int n)
{
    return QString(n, QChar(0x3000));
}

// The width counts characters, so "２月９日除夕" (6) padded to 12 gets six full-width spaces.
QString padded(const QString& text, int width)
{
    return text + blanks(width - static_cast<int>(text.size()));
}

} // namespace

// Builds calendar views the way the calendar tables do: week rows of seven cells from the range's first
// day, with one day counter throughout, until the range is used up.
class CalendarDaysTest : public testkit::ModelTest {
protected:
    // One entry per week in both lists, so the same week index serves the cells and the remark.
    struct Built {
        std::vector<QStringList> weeks;
        QStringList remarks; // index 0 is week 1
    };

    // Blank days are the empty cells ahead of the first day in week 1. The start day and the
    // blanks are also stored in the fixture, because weekOf, cell and remark turn dates back into
    // positions with them.
    Built build(const QDate& start, const QDate& end, int blankDays = 0, int Z = 1)
    {
        // A fresh view keeps week remarks and the widest remark of an earlier build out of this
        // one.
        view = CalendarView {};
        view.mRangeStart = start.toString(QStringLiteral("yyyy/MM/dd"));
        view.mRangeEnd = end.toString(QStringLiteral("yyyy/MM/dd"));
        view.mFirstWeekBlankDays = blankDays;
        // The title is kept in step with the report item, so that a test choosing item 14 gets a
        // yearly calendar in both places.
        view.mTitleText = options.mReportItem == 14 ? QStringLiteral("年历") : QStringLiteral("校历");
        firstDay = start;
        firstBlankDays = blankDays;
        Built built;
        int t = 0;
        // The end is tested only between weeks, so the last row still gets all seven cells. The
        // loop finishes only because HGnnr advances t on the days of the range.
        for (int week = 1; start.addDays(t) <= end; ++week) {
            QStringList cells;
            for (int column = 0; column < 7; ++column) {
                const int before = t;
                cells << HGnnr(programTableSource(), view, options, week, column, t, Z);
                // A call uses up one day or, for an empty cell before the start or after the end,
                // none.
                EXPECT_TRUE(t == before || t == before + 1);
            }
            built.weeks.push_back(cells);
            // Weeks count from 1 in the view and from 0 in the list. The remark is read after all
            // seven cells, so a note from any day of the week is in it.
            built.remarks << view.mWeekRemarks[week];
        }
        EXPECT_EQ(firstDay.daysTo(end) + 1, t) << "every day of the range once";
        return built;
    }

    // With 5 September as start and 2 blank days, 12 September is at 2 + 7 = 9: week index 1,
    // column 2. The date must lie in the range last built.
    int weekOf(const QDate& date) const { return (firstBlankDays + firstDay.daysTo(date)) / 7; }
    QString cell(const Built& built, const QDate& date) const
    {
        return built.weeks.at(weekOf(date)).at((firstBlankDays + firstDay.daysTo(date)) % 7);
    }
    QString remark(const Built& built, const QDate& date) const { return built.remarks.at(weekOf(date)); }

    CalendarDayOptions options;
    CalendarView view;
    // Set by build for the lookups; a Built from an earlier call with another start would be read
    // at wrong positions.
    QDate firstDay;
    int firstBlankDays = 0;
};

TEST_F(CalendarDaysTest, DayTextsInOwnPrinting)
{
    struct Case {
        int format;
        int lunar;
        QDate date;
        const char* text;
    };
    const QDate start(2023, 9, 5);
    const Case cases[] = {
        { 0, 0, start, "　９月　５日" },
        { 0, 0, QDate(2023, 10, 15), "１０月１５日" },
        { 1, 0, start, "　９月　５" },
        { -1, 0, start, "　９月　５" }, // nothing chosen acts as "×月×"
        { 2, 0, start, "　５日" }, // the first day of the range names its day
        { 2, 0, QDate(2023, 9, 12), "　１２" },
        { 2, 0, QDate(2023, 10, 1), "１０月" },
        { 2, 0, QDate(2023, 10, 3), "　　３" },
        { 0, 1, QDate(2023, 9, 16), "　９月１６日初二" },
        { 0, 1, QDate(2023, 9, 15), "　９月１５日八月" }, // lunar 2023/08/01
        { 0, 1, QDate(2023, 9, 29), "　９月２９日中秋" },
        { 0, 1, QDate(2023, 10, 14), "１０月１４日三十" },
    };
    for (const Case& c : cases) {
        options.Yrgs = c.format;
        options.Bwzfbfjs = c.lunar;
        const Built built = build(start, QDate(2023, 10, 20), 2);
        EXPECT_EQ(cell(built, c.date), QString::fromUtf8(c.text)) << c.format << " " << c.text;
    }

    // Empty cells: before the start date in week 1 and after the end date.
    struct Empty {
        int format, lunar, width;
    };
    for (const Empty& e :
        { Empty { 0, 0, 6 }, Empty { 0, 1, 8 }, Empty { 1, 0, 5 }, Empty { 2, 0, 3 }, Empty { 2, 1, 5 } }) {
        options.Yrgs = e.format;
        options.Bwzfbfjs = e.lunar;
        // Two blanks and eight days: week 1 ends with 9 September, and the 12th stands in column 2
        // of week 2. Column 1 of the first row and column 6 of the last are therefore outside the
        // range.
        const Built built = build(start, QDate(2023, 9, 12), 2);
        EXPECT_EQ(built.weeks.front().at(1), blanks(e.width)) << e.format << " " << e.lunar;
        EXPECT_EQ(built.weeks.back().at(6), blanks(e.width)) << e.format << " " << e.lunar;
    }
}

TEST_F(CalendarDaysTest, WorksheetTextsWithHalfWidthDigits)
{
    // Half-width digits need both the worksheet output and Szbqj 0; they come without padding,
    // while full-width numbers are filled up to two places.
    Module1::gOutputToExcel = 1;
    options.Szbqj = 0;
    EXPECT_EQ(HSzbqj(programTableSource(), options, 2, 5), "5");
    EXPECT_EQ(HSzbqj(programTableSource(), options, 2, 12), "12");
    options.Szbqj = 1;
    EXPECT_EQ(HSzbqj(programTableSource(), options, 2, 5), "　５");
    Module1::gOutputToExcel = 0;
    options.Szbqj = 0; // own printing always writes full-width numbers
    EXPECT_EQ(HSzbqj(programTableSource(), options, 2, 5), "　５");
    EXPECT_EQ(HSzbqj(programTableSource(), options, 2, 12), "１２");

    Module1::gOutputToExcel = 1;
    options.Yrgs = 0;
    // Szbqj is still 0 here. In a worksheet an empty cell is an empty text, not a run of
    // full-width spaces.
    Built built = build(QDate(2023, 9, 5), QDate(2023, 10, 5), 2);
    EXPECT_EQ(cell(built, QDate(2023, 9, 5)), " 9月 5日");
    EXPECT_EQ(built.weeks.front().at(0), "");
    EXPECT_EQ(built.weeks.back().at(6), "");
    // The shortest format differs from own printing: the first day of the range has no 日, and the
    // first of a month reads "10.1" instead of the month alone.
    options.Yrgs = 2;
    built = build(QDate(2023, 9, 5), QDate(2023, 10, 5), 2);
    EXPECT_EQ(cell(built, QDate(2023, 9, 5)), "　 5");
    EXPECT_EQ(cell(built, QDate(2023, 10, 1)), "10.1");
    EXPECT_EQ(cell(built, QDate(2023, 10, 2)), "　 2");
}

TEST_F(CalendarDaysTest, FixedFestivalsAndTheirFitting)
{
    struct Case {
        int format, digits, width;
        QDate date;
        const char* remark;
    };
    const Case cases[] = {
        // 清明 falls on 5 April in 2023 and on 4 April in 2024.
        { 0, 1, 6, QDate(2023, 4, 5), "４月５日清明" },
        { 0, 1, 6, QDate(2024, 4, 4), "４月４日清明" },
        { 2, 1, 6, QDate(2023, 4, 5), "５日清明　　" },
        { 0, 1, 6, QDate(2024, 5, 1), "１日劳动节　" },
        { 0, 1, 4, QDate(2024, 5, 1), "１日劳动" },
        { 0, 1, 8, QDate(2024, 5, 1), "　５月１日劳动节" },
        { 0, 0, 6, QDate(2024, 5, 1), "1日劳动节　" },
        { 0, 1, 6, QDate(2024, 1, 1), "１日元旦　　" },
        { 0, 0, 6, QDate(2024, 1, 1), "1日元旦　　" },
        { 0, 1, 6, QDate(2024, 10, 1), "１日国庆　　" },
        { 0, 0, 6, QDate(2024, 10, 1), "1日国庆　　" },
    };
    Module1::gOutputToExcel = 1; // half-width digits are a worksheet choice
    for (const Case& c : cases) {
        options.Yrgs = c.format;
        options.Szbqj = c.digits;
        options.mLastColumnWidth = c.width;
        // Seven days without blanks make exactly one week, with the festival in its fourth cell.
        const Built built = build(c.date.addDays(-3), c.date.addDays(3));
        EXPECT_EQ(remark(built, c.date), QString::fromUtf8(c.remark)) << c.remark;
        for (int week = 0; week < built.remarks.size(); ++week) {
            if (week != weekOf(c.date)) {
                EXPECT_EQ(built.remarks.at(week), "") << c.remark;
            }
        }
    }
}

// 除夕 is the last day of the lunar year, also when the twelfth month is short (2001: the 29th); 中秋 on
// National Day makes one note for both; a note's day text is the cell's before the festival is added, and
// in the shortest format the first of a month, which shows only the month, still names its day.
TEST_F(CalendarDaysTest, LunarFestivals)
{
    struct Case {
        int format, width;
        QDate start, date;
        const char* cell;
        const char* remark;
    };
    // Remarks belong to the week, not the day: 24 January 2001 shows 春节 in its cell, yet its week
    // keeps the note of 除夕 from the day before. Likewise 5 April 2024 has the plain lunar day 二七
    // beside the note for 清明.
    const Case cases[] = {
        { 0, 10, QDate(2020, 9, 28), QDate(2020, 10, 1), "１０月　１日中秋", "１０月１日国庆中秋　" },
        { 0, 6, QDate(2031, 9, 29), QDate(2031, 10, 1), "１０月　１日中秋", "１日国庆中秋" },
        { 0, 6, QDate(2001, 1, 21), QDate(2001, 1, 23), "　１月２３日除夕", "２３日除夕　" },
        { 0, 6, QDate(2001, 1, 21), QDate(2001, 1, 24), "　１月２４日春节", "２３日除夕　" },
        { 0, 6, QDate(2021, 2, 8), QDate(2021, 2, 11), "　２月１１日除夕", "１１日除夕　" },
        { 0, 8, QDate(2040, 6, 11), QDate(2040, 6, 14), "　６月１４日端午", "６月１４日端午　" },
        { 0, 8, QDate(2040, 9, 17), QDate(2040, 9, 20), "　９月２０日中秋", "９月２０日中秋　" },
        { 2, 6, QDate(2033, 5, 30), QDate(2033, 6, 1), "　６月端午", "１日端午　　" },
        { 0, 6, QDate(2024, 4, 1), QDate(2024, 4, 4), "　４月　４日清明", "４月４日清明" },
        { 0, 6, QDate(2024, 4, 1), QDate(2024, 4, 5), "　４月　５日二七", "４月４日清明" },
    };
    options.Bwzfbfjs = 1;
    for (const Case& c : cases) {
        options.Yrgs = c.format;
        options.mLastColumnWidth = c.width;
        const Built built = build(c.start, c.start.addDays(6));
        const std::string where = c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(cell(built, c.date), QString::fromUtf8(c.cell)) << where;
        EXPECT_EQ(remark(built, c.date), QString::fromUtf8(c.remark)) << where;
    }
}

TEST_F(CalendarDaysTest, LunarDayNames)
{
    struct Case {
        LunarDate date;
        const char* name;
    };
    // The fields are year, month, leap month and day. The first of a month gives the month's name,
    // except 春节 in the first month, and a leap month puts 闰 before the name's first character.
    // Names are two characters long, hence 二二 for the 22nd.
    const Case cases[] = {
        { { 2020, 1, false, 1 }, "春节" },
        { { 2020, 1, false, 2 }, "初二" },
        { { 2020, 1, false, 10 }, "初十" },
        { { 2020, 1, false, 11 }, "十一" },
        { { 2020, 1, false, 19 }, "十九" },
        { { 2020, 1, false, 20 }, "二十" },
        { { 2020, 1, false, 22 }, "二二" },
        { { 2020, 1, false, 30 }, "三十" },
        { { 2020, 2, false, 1 }, "二月" },
        { { 2020, 9, false, 1 }, "九月" },
        { { 2020, 10, false, 1 }, "十月" },
        { { 2020, 11, false, 1 }, "冬月" },
        { { 2020, 12, false, 1 }, "腊月" },
        { { 2020, 4, true, 1 }, "闰四" },
        { { 2020, 4, true, 2 }, "初二" },
        { { 1984, 10, true, 1 }, "闰十" },
        { { 1984, 10, true, 15 }, "十五" },
        { { 2033, 11, true, 1 }, "闰冬" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(lunarDayName(Module1::gModel, c.date), QString::fromUtf8(c.name)) << c.name;

    // In the cells of 2020: 春节, 初二, 初十, 二二 and the first day of the leap fourth month.
    options.Yrgs = 1;
    options.Bwzfbfjs = 1;
    const Built built = build(QDate(2020, 1, 20), QDate(2020, 5, 31));
    EXPECT_TRUE(cell(built, QDate(2020, 1, 25)).endsWith("春节"));
    EXPECT_EQ(cell(built, QDate(2020, 1, 26)), "　１月２６初二");
    EXPECT_EQ(cell(built, QDate(2020, 2, 3)), "　２月　３初十");
    EXPECT_EQ(cell(built, QDate(2020, 2, 15)), "　２月１５二二");
    EXPECT_EQ(cell(built, QDate(2020, 5, 23)), "　５月２３闰四");
}

TEST_F(CalendarDaysTest, ExamWeeksInTheSchoolCalendarOnly)
{
    // The exam weeks are week numbers held as text, counted from 1, so "11" appears at index 10;
    // "0" in the next build gives no note.
    options.Zc = { QStringLiteral("11"), QStringLiteral("20") };
    Built built = build(QDate(2023, 9, 4), QDate(2024, 1, 28));
    EXPECT_EQ(built.remarks.at(10), "期中考试　　");
    EXPECT_EQ(built.remarks.at(19), "期末考试　　");
    EXPECT_EQ(built.remarks.count("期中考试　　"), 1);

    options.Zc = { QStringLiteral("0"), QStringLiteral("0") };
    built = build(QDate(2023, 9, 4), QDate(2024, 1, 28));
    EXPECT_EQ(built.remarks.at(10), "");

    options.Zc = { QStringLiteral("11"), QStringLiteral("20") };
    // The same weeks are still set, but a yearly calendar leaves exams out.
    options.mReportItem = 14;
    built = build(QDate(2023, 9, 4), QDate(2024, 1, 28));
    EXPECT_EQ(built.remarks.at(10), "");
}

// A range that passes two 1 Januaries: every day is dated from its own full date, each lunar year's 端午
// and 中秋 are noted, and the widest remark is known.
TEST_F(CalendarDaysTest, DayTextsAndFestivalsOverTwoYears)
{
    options.mReportItem = 14;
    options.Yrgs = 0;
    options.mLastColumnWidth = 12;
    Built built = build(QDate(2023, 12, 25), QDate(2025, 2, 1));
    EXPECT_EQ(view.mYearOffset, 1);
    struct Note {
        QDate date;
        const char* remark;
    };
    const Note notes[] = {
        { QDate(2024, 1, 1), "　１月１日元旦" },
        { QDate(2024, 2, 9), "２月９日除夕" },
        { QDate(2024, 4, 4), "４月４日清明" },
        { QDate(2024, 5, 1), "　５月１日劳动节" },
        { QDate(2024, 6, 10), "６月１０日端午" },
        { QDate(2024, 9, 17), "９月１７日中秋" },
        { QDate(2024, 10, 1), "１０月１日国庆" },
        { QDate(2025, 1, 1), "　１月１日元旦" },
        { QDate(2025, 1, 28), "１月２８日除夕" },
    };
    for (const Note& n : notes)
        EXPECT_EQ(remark(built, n.date), padded(QString::fromUtf8(n.remark), 12))
            << n.date.toString(Qt::ISODate).toStdString();
    // The cell carries no lunar name, although its week is noted for 除夕: the remarks do not depend
    // on lunar days being shown.
    EXPECT_EQ(cell(built, QDate(2025, 1, 28)), "　１月２８日");
    EXPECT_EQ(cell(built, QDate(2025, 2, 1)), "　２月　１日");
    int filled = 0;
    for (const QString& r : built.remarks)
        filled += r.isEmpty() ? 0 : 1;
    // As many as the notes listed above, so no other week has a remark.
    EXPECT_EQ(filled, 9);
    // The padding counts: the longest note itself has only 8 characters.
    EXPECT_EQ(view.mWidestRemark, 12);

    // Two 中秋 and two 端午 of different lunar years in one view are both noted.
    options.mLastColumnWidth = 6;
    built = build(QDate(2023, 6, 19), QDate(2024, 6, 16));
    EXPECT_EQ(remark(built, QDate(2023, 6, 22)), "２２日端午　");
    // Two festivals on different days of one week are both noted with their own day. The first is
    // padded to the column's 6 characters and the second adds 4, so the remark reaches 10 and
    // exceeds the column width.
    EXPECT_EQ(remark(built, QDate(2023, 9, 29)), "２９日中秋　１日国庆");
    EXPECT_EQ(remark(built, QDate(2024, 6, 10)), "１０日端午　");
    EXPECT_EQ(view.mWidestRemark, 10);

    Module1::gOutputToExcel = 1;
    options.Szbqj = 0;
    // Run only for the view it fills; the returned weeks are not needed.
    build(QDate(2023, 6, 19), QDate(2024, 6, 16));
    EXPECT_EQ(view.mWidestRemark, 9) << "one less with half-width digits";
}
