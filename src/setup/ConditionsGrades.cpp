/*
 * Works out which grade codes a school type covers and what those grades are called. Apart from
 * type 11 with its four fixed codes, the codes run through the stages in one sequence, primary,
 * junior, senior, vocational, so a stage begins after the sum of the lengths before it; the range
 * and the default names both rest on this. The naming modes work by row instead and use firstGrade
 * to get from a row back to a code. Results depend on the arguments alone, and no model state is
 * changed.
 */
#include "setup/ConditionsGrades.h"

#include "core/Model.h"

namespace setup {

namespace {

// The last two digits of a year in full-width digits.
QString yearDigits(int year)
{
    // The remainder of a negative year is negative in C++, so 100 is added to keep both digits
    // within 0 to 9; 2024 gives 24.
    const int yy = ((year % 100) + 100) % 100;
    return QString(QChar(0xFF10 + yy / 10)) + QChar(0xFF10 + yy % 10);
}

// "　" + numeral up to ten, the numeral alone above.
QString paddedNumeral(int n)
{
    // The full-width blank brings one-character numerals to the two-character width of 十一.
    return n <= 10 ? QString(QChar(0x3000)) + chineseNumeral(n) : chineseNumeral(n);
}

} // namespace

// With stage lengths 6, 3, 3 and 3, type 3 gives 10 to 12 and type 6 gives 10 to 15. An unknown
// type gives first 0 and last -1, so a loop from first to last does nothing.
GradeRange schoolTypeGradeRange(int schoolType, const StageYears& y)
{
    const int p = y[0];
    const int j = y[1];
    const int s = y[2];
    const int u = y[3];
    switch (schoolType) {
    case 1:
        return { p + j + s + 1, p + j + s + u };
    case 2:
        return { p + 1, p + j + s };
    case 3:
        return { p + j + 1, p + j + s };
    case 4:
        return { p + 1, p + j };
    case 5:
        return { p + 1, p + j + s + u };
    case 6:
        return { p + j + 1, p + j + s + u };
    case 7:
        return { 1, p };
    case 8:
        return { 1, p + j };
    case 9:
        return { 1, p + j + s };
    case 10:
        return { 1, p + j + s + u };
    case 11:
        return { 1, 4 };
    case 12:
        return { p + 1, p + j };
    case 13:
        return { p + 1, p + j + s };
    default:
        return {};
    }
}

QString chineseNumeral(int n)
{
    static const char16_t* const digits[]
        = { u"", u"一", u"二", u"三", u"四", u"五", u"六", u"七", u"八", u"九" };
    // The table covers 1 to 99; other numbers come back in ordinary digits.
    if (n <= 0 || n > 99)
        return QString::number(n);
    if (n < 10)
        return QString::fromUtf16(digits[n]);
    // The teens take no digit before 十, and digits[0] is empty, so 15 becomes 十五, 20 becomes 二十
    // and 23 becomes 二十三.
    const QString tens = n < 20 ? QString() : QString::fromUtf16(digits[n / 10]);
    return tens + QStringLiteral("十") + QString::fromUtf16(digits[n % 10]);
}

QString yearsSchoolText(int years)
{
    return chineseNumeral(years) + QStringLiteral("年制学校");
}

std::array<QString, 21> defaultGradeNames(int schoolType, const StageYears& y, int startYear)
{
    std::array<QString, 21> names;
    const int p = y[0];
    const int j = y[1];
    const int s = y[2];
    auto set = [&names](int grade, const QString& name) {
        // Long stages can lead past the end of the array; names for such grades are dropped.
        if (grade >= 1 && grade <= 20)
            names[size_t(grade)] = name;
    };
    auto yearNames = [&] {
        // The lowest vocational grade carries startYear and each higher one the year before: 2024
        // gives 24, 23, 22.
        for (int i = 1; i <= y[3]; ++i)
            set(p + j + s + i, yearDigits(startYear - i + 1));
    };
    switch (schoolType) {
    case 1:
        yearNames();
        break;
    case 11:
        set(1, QStringLiteral("小　"));
        set(2, QStringLiteral("中　"));
        set(3, QStringLiteral("大　"));
        set(4, QStringLiteral("学前"));
        break;
    case 12:
    case 13:
        set(p + 1, QStringLiteral("预备"));
        // 预备 takes the first junior year, so the numerals lag by one: with j = 4 the names are 预备,
        // 初一, 初二, 初三.
        for (int k = 1; k < j; ++k)
            set(p + 1 + k, QStringLiteral("初") + chineseNumeral(k));
        for (int k = 1; k <= s && schoolType == 13; ++k)
            set(p + j + k, QStringLiteral("高") + chineseNumeral(k));
        break;
    default:
        // All three general stages are named, even those outside the type's range, so a filled
        // name does not show that the school has the grade.
        for (int k = 1; k <= p; ++k)
            set(k, QStringLiteral("小") + chineseNumeral(k));
        for (int k = 1; k <= j; ++k)
            set(p + k, QStringLiteral("初") + chineseNumeral(k));
        for (int k = 1; k <= s; ++k)
            set(p + j + k, QStringLiteral("高") + chineseNumeral(k));
        if (schoolType == 10)
            yearNames();
        break;
    }
    return names;
}

QStringList namingModeGradeNames(int mode, int schoolType, const StageYears& y, const QDate& start,
    int firstGrade, int rows, const std::array<QString, 21>& current)
{
    const int p = y[0];
    const int j = y[1];
    const int s = y[2];
    const int u = y[3];
    // The school year of entry: the spring term belongs to the year before.
    const int entry = start.month() >= 8 ? start.year() : start.year() - 1;
    // Types 5 and 6 end with vocational grades, named 职一, 职二 … in modes 1 to 3.
    const int general = schoolType == 5 ? j + s : schoolType == 6 ? s : rows;
    // With firstGrade 7, row 1 reads index 7; a code outside the array gives an empty name.
    auto currentName = [&](int row) {
        const int grade = firstGrade + row - 1;
        return grade >= 0 && grade <= 20 ? current[size_t(grade)] : QString();
    };
    QStringList names;
    if (mode == 4 && schoolType != 2 && schoolType != 9)
        return names;
    for (int r = 1; r <= rows; ++r) {
        if (mode >= 1 && mode <= 3 && r > general) {
            names << QStringLiteral("职") + chineseNumeral(r - general);
            continue;
        }
        switch (mode) {
        case 1: {
            int k = rows;
            switch (schoolType) {
            case 1:
                k = u;
                break;
            case 2:
            case 13:
                k = j + s;
                break;
            case 3:
                k = s;
                break;
            case 4:
            case 12:
                k = j;
                break;
            case 7:
                k = p;
                break;
            case 8:
            case 9:
            case 10:
                // The limit of 9 matters for type 8 alone, since types 9 and 10 number all their
                // rows in the test below.
                k = 9;
                break;
            case 11:
                k = 4;
                break;
            default:
                break;
            }
            names << (r <= k || schoolType == 9 || schoolType == 10 ? paddedNumeral(r) : currentName(r));
            break;
        }
        case 2:
            // Row 1 entered in this school year and each higher row a year earlier: entry 2024
            // gives 24 for row 1 and 22 for row 3.
            names << yearDigits(entry - r + 1);
            break;
        case 3: {
            // Counts forward to the year of leaving: entry 2024 with 3 rows gives 27 for row 1 and
            // 25 for row 3. Types 5 and 6 count to the end of the senior stage, because their
            // vocational rows were named above.
            const int last = schoolType == 5 ? entry + j + s + 1 - r
                : schoolType == 6            ? entry + s + 1 - r
                                             : entry + rows + 1 - r;
            names << yearDigits(last);
            break;
        }
        case 4: {
            // Type 2 begins with the junior stage, so 6 is added and row 1 becomes 七; rows past
            // the junior stage keep their current names.
            const int mixed = schoolType == 2 ? j : p + j;
            names << (r <= mixed ? paddedNumeral(schoolType == 2 ? r + 6 : r) : currentName(r));
            break;
        }
        default:
            // A mode outside 1 to 4 gives back the current names.
            names << currentName(r);
            break;
        }
    }
    return names;
}

} // namespace setup
