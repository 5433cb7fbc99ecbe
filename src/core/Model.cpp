/*
 * Gives the shared model its start state and fills the tables of numerals, digits, day marks and
 * column bars that the rest of the program reads as constants. They live in the model itself, so
 * they are filled once at program start and again after each reset.
 */
#include "core/Model.h"

namespace Module1 {
namespace {

void fillConstantTables()
{
    static const QString numerals[] = { QStringLiteral("日"), QStringLiteral("一"), QStringLiteral("二"),
        QStringLiteral("三"), QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六"),
        QStringLiteral("七"), QStringLiteral("八"), QStringLiteral("九"), QStringLiteral("十"),
        QStringLiteral("十一"), QStringLiteral("十二"), QStringLiteral("十三"), QStringLiteral("十四") };
    for (int i = 0; i <= 14; ++i)
        gDayNumerals[i] = numerals[i];

    for (int i = 0; i <= 9; ++i)
        gFullWidthDigits[i] = QChar(0xFF10 + i); // "０".."９"
    for (int i = 10; i <= 15; ++i)
        gFullWidthDigits[i] = QChar(0xFF21 + i - 10); // "Ａ".."Ｆ"

    // One-character day marks: "　", "一".."六", "日", then "㈠".."㈦" for the days of a second week.
    gDayLabels(0, 0) = QString(QChar(0x3000));
    for (int d = 1; d <= 6; ++d)
        gDayLabels(0, d) = numerals[d];
    // Numeral 0 is "日", so day 7 takes it from there, not from numeral 7, "七".
    gDayLabels(0, 7) = numerals[0];
    for (int d = 8; d <= 14; ++d)
        gDayLabels(0, d) = QChar(0x3220 + d - 8); // "㈠".."㈦"

    gTableColumnBars[0] = QStringLiteral("│");
    gTableColumnBars[1] = QStringLiteral("┃");
}

} // namespace

void ResetModel()
{
    gModel = ModelValues {};
    // The assignment above has just blanked the constant tables along with everything else.
    fillConstantTables();
}

// Morning, afternoon and evening periods add up to the periods per day, 4 + 4 + 0 = 8. No table is
// resized here.
void SetCalendarDefaults()
{
    gPeriodsPerDay = 8;
    gMorningPeriods = 4;
    gAfternoonPeriods = 4;
    gEveningPeriods = 0;
    gSchoolSystemYears[0] = 6;
    gSchoolSystemYears[1] = 3;
    gSchoolSystemYears[2] = 3;
    gSchoolSystemYears[3] = 4;
    gSecondaryGradeCounts[1] = 3;
    gSecondaryGradeCounts[2] = 3;
}

namespace {
// The program starts with the constant tables filled.
const bool kTablesFilled = (fillConstantTables(), true);
} // namespace

} // namespace Module1
