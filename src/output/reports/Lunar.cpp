#include "output/reports/Lunar.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>

namespace output {
namespace {

// The lunar years 1900 to 2100, one value a year. value / 65536 is the month after which the leap month
// comes (0: no leap month); the low 16 bits hold one bit per month in calendar order, the first month in
// the highest bit used (bit 11 for 12 months, bit 12 for 13, the leap month in its own place after its
// month): 1 for a month of 30 days, 0 for 29. The months were computed from the new moons and the major
// solar terms of an ephemeris in China's time (Beijing local time before 1929), and checked day by day
// against the calendar as published; ICU's own Chinese calendar is off by a day around new moons close
// to midnight (it puts lunar New Year 1954, 2027 and 2030 a day wrong and misplaces the leap months of
// 1917, 1922 and 1987), so it serves only the days outside these years.
constexpr int kLunarYears[] = {
    526701, 1198, 2647, 330317, 3366, 3477, 265045, 1386, 2477, 133469, // 1900
    1198, 398491, 2637, 3365, 334501, 2900, 3434, 135898, 2395, 461111, // 1910
    1175, 2635, 333387, 1701, 1748, 267701, 694, 2391, 133423, 1175, // 1920
    396438, 3402, 3749, 331177, 1453, 694, 201326, 2350, 465197, 3221, // 1930
    3402, 400202, 2901, 1386, 267611, 605, 2349, 137515, 2709, 464533, // 1940
    1738, 2901, 330421, 1242, 2651, 199255, 1323, 529706, 3733, 1706, // 1950
    398762, 2741, 1206, 267438, 2647, 1318, 204070, 3477, 461653, 1386, // 1960
    2413, 330077, 1197, 2637, 268877, 3365, 531109, 2900, 2922, 398042, // 1970
    2395, 1179, 267415, 2635, 661067, 1701, 1748, 398772, 2742, 2391, // 1980
    330031, 1175, 1611, 200010, 3749, 527717, 1452, 2742, 332397, 2350, // 1990
    3222, 268949, 3402, 3493, 133973, 1386, 464219, 605, 2349, 334123, // 2000
    2709, 2890, 267946, 2773, 592565, 1210, 2651, 395863, 1323, 2707, // 2010
    265877, 1706, 2773, 133557, 1206, 398510, 2638, 3366, 335142, 3411, // 2020
    1450, 200042, 2413, 723293, 1197, 2637, 399947, 3365, 3410, 334676, // 2030
    2906, 1389, 133467, 1179, 464023, 2635, 2725, 333477, 1746, 2778, // 2040
    199350, 2359, 526639, 1175, 1611, 396618, 3749, 1706, 267628, 2734, // 2050
    2350, 203054, 3222, 465557, 3402, 3493, 330581, 1386, 2669, 264797, // 2060
    1325, 529707, 2709, 2890, 399018, 2773, 1370, 267450, 2651, 1323, // 2070
    202023, 1683, 462419, 1706, 2773, 330165, 1206, 2647, 264782, 3350, // 2080
    531750, 3410, 3498, 396650, 1389, 1198, 267421, 2605, 3349, 138021, // 2090
    3410, // 2100
};
constexpr int kFirstTableYear = 1900;
constexpr int kTableYears = static_cast<int>(std::size(kLunarYears));
const QDate kTableStart(1900, 1, 31); // lunar 1900/01/01

int leapAfter(int value)
{
    return value / 65536;
}
int monthCount(int value)
{
    return leapAfter(value) != 0 ? 13 : 12;
}
// Days of the month at position 1 .. monthCount(value) of the year.
int monthDays(int value, int position)
{
    return 29 + ((value & 0xFFFF) >> (monthCount(value) - position) & 1);
}

int yearDays(int value)
{
    int days = 0;
    for (int p = 1; p <= monthCount(value); ++p)
        days += monthDays(value, p);
    return days;
}

// Julian day of the first day of each table year, and of the day after the last one.
const std::array<qint64, kTableYears + 1>& tableYearStarts()
{
    static const std::array<qint64, kTableYears + 1> starts = [] {
        std::array<qint64, kTableYears + 1> s {};
        s[0] = kTableStart.toJulianDay();
        for (int i = 0; i < kTableYears; ++i)
            s[i + 1] = s[i] + yearDays(kLunarYears[i]);
        return s;
    }();
    return starts;
}

LunarDate tableLunarDate(int yearIndex, int dayOfYear /* 0-based */)
{
    const int value = kLunarYears[yearIndex];
    const int leap = leapAfter(value);
    int position = 1;
    while (dayOfYear >= monthDays(value, position))
        dayOfYear -= monthDays(value, position++);
    LunarDate d;
    d.year = kFirstTableYear + yearIndex;
    d.leap = leap != 0 && position == leap + 1;
    d.month = (leap != 0 && position > leap) ? position - 1 : position;
    d.day = dayOfYear + 1;
    return d;
}

constexpr qint64 kUnixEpochJulianDay = 2440588; // 1970-01-01
constexpr int kChineseEraOffset = 2637; // ICU's extended Chinese year less the Gregorian one

std::optional<LunarDate> icuLunarDate(qint64 julianDay)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(
        icu::TimeZone::getGMT()->clone(), icu::Locale("zh_CN@calendar=chinese"), status));
    if (U_FAILURE(status) || !calendar || std::strcmp(calendar->getType(), "chinese") != 0)
        return std::nullopt;
    // Noon of the day in the calendar's own zone, so that the day cannot slip at either end.
    const double days = static_cast<double>(julianDay - kUnixEpochJulianDay);
    calendar->setTime(days * U_MILLIS_PER_DAY + U_MILLIS_PER_DAY / 2, status);
    LunarDate d;
    d.year = calendar->get(UCAL_EXTENDED_YEAR, status) - kChineseEraOffset;
    d.month = calendar->get(UCAL_MONTH, status) + 1;
    d.leap = calendar->get(UCAL_IS_LEAP_MONTH, status) != 0;
    d.day = calendar->get(UCAL_DATE, status);
    if (U_FAILURE(status))
        return std::nullopt;
    return d;
}

// ---- The sun ------------------------------------------------------------------------------------------

constexpr double kPi = 3.14159265358979323846;
double radians(double degrees)
{
    return std::fmod(degrees, 360.0) * kPi / 180.0;
}
double normalizedDegrees(double degrees)
{
    const double d = std::fmod(degrees, 360.0);
    return d < 0 ? d + 360.0 : d;
}

// The sun's apparent geocentric ecliptic longitude in degrees at the Julian ephemeris day jde: the
// Keplerian orbit with nutation and aberration, plus the largest perturbations by Venus, Jupiter and the
// Moon. Good to about 10 arc seconds, four minutes of the sun's motion, over 1900 to 2100.
double apparentSolarLongitude(double jde)
{
    const double T = (jde - 2451545.0) / 36525.0;
    const double meanLongitude = 280.46646 + 36000.76983 * T + 0.0003032 * T * T;
    const double M = radians(357.52911 + 35999.05029 * T - 0.0001537 * T * T);
    const double centre = (1.914602 - 0.004817 * T - 0.000014 * T * T) * std::sin(M)
        + (0.019993 - 0.000101 * T) * std::sin(2 * M) + 0.000289 * std::sin(3 * M);
    const double omega = radians(125.04 - 1934.136 * T);
    double lambda = meanLongitude + centre - 0.00569 - 0.00478 * std::sin(omega);
    const double t = (jde - 2415020.0) / 36525.0; // the perturbation arguments count from 1900
    lambda += 0.00134 * std::cos(radians(153.23 + 22518.7541 * t))
        + 0.00154 * std::cos(radians(216.57 + 45037.5082 * t))
        + 0.00200 * std::cos(radians(312.69 + 32964.3577 * t))
        + 0.00179 * std::sin(radians(350.74 + 445267.1142 * t - 0.00144 * t * t))
        + 0.00178 * std::sin(radians(231.19 + 20.20 * t));
    return normalizedDegrees(lambda);
}

// Terrestrial time less universal time, in seconds, for a year with its fraction.
double deltaT(double y)
{
    if (y >= 1900 && y < 1920) {
        const double t = y - 1900;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t - 0.000197 * t * t * t * t;
    }
    if (y >= 1920 && y < 1941) {
        const double t = y - 1920;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
    }
    if (y >= 1941 && y < 1961) {
        const double t = y - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
    }
    if (y >= 1961 && y < 1986) {
        const double t = y - 1975;
        return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
    }
    if (y >= 1986 && y < 2005) {
        const double t = y - 2000;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t + 0.000651814 * t * t * t * t
            + 0.00002373599 * t * t * t * t * t;
    }
    if (y >= 2005 && y < 2050) {
        const double t = y - 2000;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    const double u = (y - 1820) / 100;
    if (y >= 2050 && y < 2150)
        return -20 + 32 * u * u - 0.5628 * (2150 - y);
    return -20 + 32 * u * u;
}

// China's civil time less universal time, in days: 120 degrees east from 1929, Beijing's local time before.
double chinaTimeOffset(double julianDayUt)
{
    constexpr double k1929 = 2425611.5 - 8.0 / 24; // 1929-01-01 00:00 at UTC+8
    return julianDayUt >= k1929 ? 8.0 / 24 : (7 + 45.0 / 60 + 40.0 / 3600) / 24;
}

// The day, in China's time, on which the sun reaches the longitude, searched from the guess (a Julian day
// within a few days of it).
QDate solarTermDay(double longitude, double guess)
{
    constexpr double kDegreesPerDay = 360.0 / 365.2422;
    double jde = guess;
    for (int i = 0; i < 30; ++i) {
        const double diff = normalizedDegrees(longitude - apparentSolarLongitude(jde) + 180.0) - 180.0;
        jde += diff / kDegreesPerDay;
        if (std::abs(diff) < 1e-9)
            break;
    }
    const double year = 2000.0 + (jde - 2451545.0) / 365.25;
    const double ut = jde - deltaT(year) / 86400.0;
    return QDate::fromJulianDay(static_cast<qint64>(std::floor(ut + 0.5 + chinaTimeOffset(ut))));
}

} // namespace

std::optional<LunarDate> lunarDate(const QDate& date)
{
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return std::nullopt;
    const qint64 jd = date.toJulianDay();
    const auto& starts = tableYearStarts();
    if (jd < starts.front() || jd >= starts.back())
        return icuLunarDate(jd);
    const auto next = std::upper_bound(starts.begin(), starts.end(), jd);
    const int yearIndex = static_cast<int>(next - starts.begin()) - 1;
    return tableLunarDate(yearIndex, static_cast<int>(jd - starts[yearIndex]));
}

bool isLunarNewYearsEve(const QDate& date)
{
    if (!date.isValid())
        return false;
    const std::optional<LunarDate> next = lunarDate(date.addDays(1));
    return next && next->month == 1 && !next->leap && next->day == 1;
}

QDate qingmingDate(int year)
{
    const QDate guess(year, 4, 5);
    if (!guess.isValid())
        return {};
    return solarTermDay(15.0, static_cast<double>(guess.toJulianDay()));
}

} // namespace output
