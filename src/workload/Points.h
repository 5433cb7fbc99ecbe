#pragma once
// Workload points of one teacher from his course heads and the score tables, the extra points, the
// allowances in yuan, and the formula lines that show how both were reached.
#include "workload/CourseHeads.h"
#include "workload/ScoreTables.h"

#include <QString>
#include <vector>

namespace workload {

// What the points of one teacher read besides his course heads: the score tables with the two extra
// boxes, the grades taking part (teacher mode), and his row of the workload table.
struct PointsInputs {
    const ScoreTables* scores = nullptr;
    QString gradesTakingPart; // packed 2-digit grade codes
    QString headTeacherCell; // "班   主   任" column of his row
    int headTeacherClasses = 0;
    QString otherPoints; // "其他分" column of his row
};

// HMjf: the points one period of the course head earns (0 when no score applies).
double PointsPerPeriod(const CourseHead& head, int teacher, const PointsInputs& in);
// Jsyrf: a teacher's points, rounded to hundredths; formula (when given) receives the points line of
// Csyrfjss that begins with code + name + "：".
float TeacherPoints(int teacher, const std::vector<CourseHead>& heads, const PointsInputs& in,
    QString* formula = nullptr, const QString& codeAndName = {});
// The points text of the "工作量分" column: "0.00" for 0 and below, else at least two decimals.
QString PointsText(double points);
// HLwxs: the money text of a value rounded to the decimals (always at least two decimals); value
// receives the rounded value.
QString MoneyText(float& value, int decimals);
// The value of one point from a planned total: three decimals, rounded or, with cutOnly, cut.
float ValuePerPoint(double plannedTotal, float schoolPoints, bool cutOnly);
// The value per point as the box shows it: ".250", "2.000", "1.50", "1.667".
QString ValuePerPointText(float value);
// A teacher's allowance: points × value per point, rounded to the decimals.
float TeacherAllowance(double points, double valuePerPoint, int decimals);
// Csyrjtjss: "　　 津贴：" + value per point + "×" + points + " = " + money + "元"; "" without a value.
QString AllowanceLine(const QString& valuePerPointText, double points, float allowance, int decimals);

} // namespace workload
