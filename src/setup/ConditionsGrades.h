#pragma once
// The grades of the school as the conditions window sets them up, without widgets: the grade range of a
// school type under the school system, the default grade names, the names of the naming modes, and the
// texts that name a school by its number of years.
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

namespace setup {

// The highest grade code a school may have.
inline constexpr int kMaxGrade = 18;
// The most classes one grade may have.
inline constexpr int kMaxClassesPerGrade = 92;

// The four stage lengths: primary, junior, senior, vocational (P, J, S, U).
using StageYears = std::array<int, 4>;

struct GradeRange {
    int first = 0;
    int last = -1;
};
// The first and last grade code of a school type (1..13) under the stage lengths.
GradeRange schoolTypeGradeRange(int schoolType, const StageYears& years);

// "一" … "十", "十一" … "十九", "二十": the numeral of 1..20.
QString chineseNumeral(int n);
// The school-type text for a school of that many years: "九年制学校", "十七年制学校".
QString yearsSchoolText(int years);

// The default names of the grades of a school type, by grade code (index 0..20; empty where the type
// gives no name, so that such grades keep the names they have). startYear names the vocational grades.
std::array<QString, 21> defaultGradeNames(int schoolType, const StageYears& years, int startYear);

// The names a naming mode gives the grade rows 1..rows (row 1 the lowest grade), for modes 1..4; the
// names of grade codes the mode leaves as they are come from current (indexed by grade code). Empty when
// the mode does not serve the school type (mode 4 serves types 2 and 9 only).
QStringList namingModeGradeNames(int mode, int schoolType, const StageYears& years, const QDate& start,
    int firstGrade, int rows, const std::array<QString, 21>& current);

} // namespace setup
