#pragma once
// The Chinese lunisolar calendar (农历) as the calendar tables need it: the lunar date of a day, lunar New
// Year's Eve and the day of 清明.
#include <QDate>
#include <optional>

namespace output {

struct LunarDate {
    int year = 0; // the Gregorian year in which the lunar year begins
    int month = 0; // 1 to 12
    bool leap = false; // the leap month that follows month `month`
    int day = 0; // 1 to 30

    bool operator==(const LunarDate&) const = default;
};

// The lunar date of a day of the years 1 to 9999; nothing for any other day. The lunar years 1900 to 2100
// come from the months as published; the days outside them from ICU's Chinese calendar.
std::optional<LunarDate> lunarDate(const QDate& date);

// 除夕: the last day of a lunar year, whatever the length of its last month.
bool isLunarNewYearsEve(const QDate& date);

// The day of 清明 in the given year: the day, in China's time, on which the sun reaches the apparent
// ecliptic longitude of 15 degrees (4, 5 or 6 April). Exact to the day for 1900 to 2100.
QDate qingmingDate(int year);

} // namespace output
