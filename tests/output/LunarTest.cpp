#include "output/reports/Lunar.h"
#include "support/TestEnv.h"

#include <QStringList>
#include <vector>

using namespace output;

class LunarTest : public testkit::ModelTest { };

namespace {

LunarDate lunar(int year, int month, bool leap, int day)
{
    return LunarDate { year, month, leap, day };
}

} // namespace

TEST_F(LunarTest, ConversionEdgeCases)
{
    struct Case {
        int y, m, d;
        LunarDate lunar;
    };
    const Case cases[] = {
        { 1921, 2, 7,
            lunar(1920, 12, false, 30) }, // the day before the oldest table's start has its date too
        { 1921, 2, 8, lunar(1921, 1, false, 1) },
        { 1921, 3, 9, lunar(1921, 1, false, 30) }, // the first month of 1921 is long
        { 1950, 2, 16, lunar(1949, 12, false, 30) }, // a day of February in the previous lunar year
        { 1950, 2, 17, lunar(1950, 1, false, 1) },
        { 2020, 5, 22, lunar(2020, 4, false, 30) },
        { 2020, 5, 23, lunar(2020, 4, true, 1) }, // the leap month after the fourth
        { 2020, 6, 20, lunar(2020, 4, true, 29) }, // ... is short
        { 2020, 6, 21, lunar(2020, 5, false, 1) },
        { 1984, 11, 23, lunar(1984, 10, true, 1) },
        { 2000, 2, 29, lunar(2000, 1, false, 25) },
        { 2000, 3, 1, lunar(2000, 1, false, 26) },
        { 2021, 2, 11, lunar(2020, 12, false, 30) },
        { 2021, 2, 12, lunar(2021, 1, false, 1) }, // past the end of the oldest table
        { 2023, 3, 22, lunar(2023, 2, true, 1) },
        { 2033, 12, 22, lunar(2033, 11, true, 1) }, // the leap eleventh month of 2033
        { 2040, 9, 20, lunar(2040, 8, false, 15) }, // 中秋 2040
        { 2026, 9, 1, lunar(2026, 7, false, 20) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(lunarDate(QDate(c.y, c.m, c.d)), c.lunar) << c.y << "-" << c.m << "-" << c.d;
}

TEST_F(LunarTest, TheCoveredYears)
{
    EXPECT_FALSE(lunarDate(QDate()).has_value());
    EXPECT_FALSE(lunarDate(QDate(10000, 1, 1)).has_value()) << "no four-digit lunar year";

    // Far outside the published years ICU's calendar still gives dates: a lunar year that begins in the
    // day's Gregorian year or the one before, a month of the twelve, a day of the month's thirty.
    for (const QDate& day : { QDate(1, 3, 1), QDate(1800, 6, 15), QDate(2500, 6, 15), QDate(9999, 12, 31) }) {
        const std::optional<LunarDate> l = lunarDate(day);
        ASSERT_TRUE(l.has_value()) << day.toString(Qt::ISODate).toStdString();
        EXPECT_TRUE(l->year == day.year() || l->year == day.year() - 1) << l->year;
        EXPECT_TRUE(l->month >= 1 && l->month <= 12) << l->month;
        EXPECT_TRUE(l->day >= 1 && l->day <= 30) << l->day;
    }
}

// Lunar New Year's Day 1921 to 2040 as published, ten years a row.
TEST_F(LunarTest, LunarNewYearsDaysAndTheirEves)
{
    const char* rows[] = {
        "0208 0128 0216 0205 0124 0213 0202 0123 0210 0130", // 1921
        "0217 0206 0126 0214 0204 0124 0211 0131 0219 0208", // 1931
        "0127 0215 0205 0125 0213 0202 0122 0210 0129 0217", // 1941
        "0206 0127 0214 0203 0124 0212 0131 0218 0208 0128", // 1951
        "0215 0205 0125 0213 0202 0121 0209 0130 0217 0206", // 1961
        "0127 0215 0203 0123 0211 0131 0218 0207 0128 0216", // 1971
        "0205 0125 0213 0202 0220 0209 0129 0217 0206 0127", // 1981
        "0215 0204 0123 0210 0131 0219 0207 0128 0216 0205", // 1991
        "0124 0212 0201 0122 0209 0129 0218 0207 0126 0214", // 2001
        "0203 0123 0210 0131 0219 0208 0128 0216 0205 0125", // 2011
        "0212 0201 0122 0210 0129 0217 0206 0126 0213 0203", // 2021
        "0123 0211 0131 0219 0208 0128 0215 0204 0124 0212", // 2031
    };
    int year = 1921;
    for (const char* row : rows) {
        for (const QString& mmdd : QString::fromLatin1(row).split(QLatin1Char(' '))) {
            const QDate newYear(year, mmdd.left(2).toInt(), mmdd.mid(2).toInt());
            EXPECT_EQ(lunarDate(newYear), lunar(year, 1, false, 1))
                << newYear.toString(Qt::ISODate).toStdString();
            EXPECT_TRUE(isLunarNewYearsEve(newYear.addDays(-1))) << year;
            EXPECT_FALSE(isLunarNewYearsEve(newYear)) << year;
            EXPECT_FALSE(isLunarNewYearsEve(newYear.addDays(-2))) << year;
            ++year;
        }
    }
    EXPECT_EQ(year, 2041);
    // 除夕 of a year whose twelfth month is short is its 29th day.
    EXPECT_EQ(lunarDate(QDate(2001, 1, 23)), lunar(2000, 12, false, 29));
    EXPECT_TRUE(isLunarNewYearsEve(QDate(2001, 1, 23)));
}

// The six years that the published packing of month lengths describes: value / 65536 is the month after
// which the leap month comes, the low bits one bit per month from the highest used (1 = 30 days).
TEST_F(LunarTest, MonthsOfThePublishedYears)
{
    struct Row {
        int year, value, months, days;
        QDate firstDay;
    };
    const Row rows[] = {
        { 1921, 2635, 12, 354, QDate(1921, 2, 8) },
        { 1922, 333387, 13, 384, QDate(1922, 1, 28) },
        { 1984, 661067, 13, 384, QDate(1984, 2, 2) },
        { 2000, 3222, 12, 354, QDate(2000, 2, 5) },
        { 2014, 592565, 13, 384, QDate(2014, 1, 31) },
        { 2020, 265877, 13, 384, QDate(2020, 1, 25) },
    };
    for (const Row& row : rows) {
        const int leapAfter = row.value / 65536;
        const int count = leapAfter ? 13 : 12;
        ASSERT_EQ(count, row.months);
        QDate start = row.firstDay;
        for (int p = 1; p <= count; ++p) {
            const int days = 29 + ((row.value & 0xFFFF) >> (count - p) & 1);
            const bool leap = leapAfter && p == leapAfter + 1;
            const int month = leapAfter && p > leapAfter ? p - 1 : p;
            EXPECT_EQ(lunarDate(start), lunar(row.year, month, leap, 1)) << row.year << " month " << p;
            EXPECT_EQ(lunarDate(start.addDays(days - 1)), lunar(row.year, month, leap, days))
                << row.year << " month " << p;
            start = start.addDays(days);
        }
        EXPECT_EQ(row.firstDay.daysTo(start), row.days);
        EXPECT_EQ(lunarDate(start), lunar(row.year + 1, 1, false, 1)) << row.year;
    }
}

// Day by day from lunar 1900/01/01 into 2101: every day follows the one before it, months have 29 or 30
// days, years 12 or 13 months (at most one leap month, after its own month) and 353-355 or 383-385 days.
TEST_F(LunarTest, EveryDayFollowsTheOneBefore)
{
    const QDate first(1900, 1, 31);
    EXPECT_EQ(lunarDate(first), lunar(1900, 1, false, 1));
    EXPECT_EQ(lunarDate(first.addDays(-1))->year, 1899);
    EXPECT_EQ(lunarDate(first.addDays(-1))->month, 12);

    LunarDate prev = *lunarDate(first);
    int monthDays = 1, yearDays = 1, months = 1, leapMonths = 0;
    for (QDate day = first.addDays(1); day <= QDate(2101, 3, 1); day = day.addDays(1)) {
        const std::optional<LunarDate> cur = lunarDate(day);
        ASSERT_TRUE(cur.has_value()) << day.toString(Qt::ISODate).toStdString();
        const std::string where = day.toString(Qt::ISODate).toStdString();
        if (cur->day == prev.day + 1) {
            ASSERT_TRUE(cur->year == prev.year && cur->month == prev.month && cur->leap == prev.leap)
                << where;
            ++monthDays;
            ++yearDays;
            prev = *cur;
            continue;
        }
        ASSERT_EQ(cur->day, 1) << where;
        ASSERT_TRUE(monthDays == 29 || monthDays == 30) << where;
        monthDays = 1;
        const bool newYear = cur->month == 1 && !cur->leap;
        if (newYear) {
            ASSERT_EQ(cur->year, prev.year + 1) << where;
            ASSERT_EQ(prev.month, 12) << where;
            ASSERT_TRUE((months == 12 && leapMonths == 0 && yearDays >= 353 && yearDays <= 355)
                || (months == 13 && leapMonths == 1 && yearDays >= 383 && yearDays <= 385))
                << where << " months " << months << " days " << yearDays;
            months = 1;
            yearDays = 1;
            leapMonths = 0;
        } else {
            ASSERT_EQ(cur->year, prev.year) << where;
            if (cur->leap) {
                ASSERT_TRUE(!prev.leap && cur->month == prev.month) << where;
                ++leapMonths;
            } else {
                ASSERT_EQ(cur->month, prev.month + 1) << where;
            }
            ++months;
            ++yearDays;
        }
        prev = *cur;
    }
    EXPECT_EQ(lunarDate(QDate(2101, 1, 29)), lunar(2101, 1, false, 1));
}

// 除夕, 端午 and 中秋 of 2021 to 2040 as published (2040's 中秋 is 20 September).
TEST_F(LunarTest, FestivalsFromTheLunarDates)
{
    const char* rows[] = {
        "2021 02/11 06/14 09/21",
        "2022 01/31 06/03 09/10",
        "2023 01/21 06/22 09/29",
        "2024 02/09 06/10 09/17",
        "2025 01/28 05/31 10/06",
        "2026 02/16 06/19 09/25",
        "2027 02/05 06/09 09/15",
        "2028 01/25 05/28 10/03",
        "2029 02/12 06/16 09/22",
        "2030 02/02 06/05 09/12",
        "2031 01/22 06/24 10/01",
        "2032 02/10 06/12 09/19",
        "2033 01/30 06/01 09/08",
        "2034 02/18 06/20 09/27",
        "2035 02/07 06/10 09/16",
        "2036 01/27 05/30 10/04",
        "2037 02/14 06/18 09/24",
        "2038 02/03 06/07 09/13",
        "2039 01/23 05/27 10/02",
        "2040 02/11 06/14 09/20",
    };
    for (const char* row : rows) {
        const QStringList f = QString::fromLatin1(row).split(QLatin1Char(' '));
        const int year = f[0].toInt();
        auto date
            = [&](const QString& mmdd) { return QDate(year, mmdd.left(2).toInt(), mmdd.mid(3).toInt()); };
        EXPECT_TRUE(isLunarNewYearsEve(date(f[1]))) << row;
        EXPECT_EQ(lunarDate(date(f[2])), lunar(year, 5, false, 5)) << row;
        EXPECT_EQ(lunarDate(date(f[3])), lunar(year, 8, false, 15)) << row;
    }
}

// 清明 for every year 1900 to 2100, the day of April in China's time, from an independent ephemeris.
TEST_F(LunarTest, QingmingFrom1900To2100)
{
    EXPECT_EQ(qingmingDate(2000), QDate(2000, 4, 4));
    EXPECT_EQ(qingmingDate(2008), QDate(2008, 4, 4));
    EXPECT_EQ(qingmingDate(2023), QDate(2023, 4, 5));
    EXPECT_EQ(qingmingDate(2024), QDate(2024, 4, 4));
    EXPECT_EQ(qingmingDate(2025), QDate(2025, 4, 4));

    const QString days = QStringLiteral(
        "5566556655665556555655565556555655565556555655555555555555555555555555555555455545554555455545554555"
        "4555455544554455445544554455445544554455444544454445444544454445444544454444444444444444444444444444"
        "5");
    ASSERT_EQ(days.size(), 201);
    for (int year = 1900; year <= 2100; ++year)
        EXPECT_EQ(qingmingDate(year), QDate(year, 4, days.at(year - 1900).digitValue())) << year;
}
