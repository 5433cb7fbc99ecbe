/*
 * Turns a teacher's course heads into points, and points into an allowance, each with the text
 * that shows the sum. PointsPerPeriod finds the score of one head; TeacherPoints adds up the
 * heads, the extra for further heads, the head-teacher bonus and the other points, and builds the
 * formula in the same pass so that text and sum agree. ValuePerPoint spreads a planned total over
 * the school's points, and TeacherAllowance and AllowanceLine apply that value to one teacher.
 * Nothing is kept between calls.
 */
#include "workload/Points.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"

#include <cmath>

using namespace Module1;

namespace workload {
namespace {

// NumberText with a "0" before a leading decimal point (also after a minus sign).
QString leadingZero(QString t)
{
    // ".5" becomes "0.5" and "-.5" becomes "-0.5"; the insert at index 1 lands just behind the
    // minus sign.
    if (t.startsWith(QLatin1Char('.')))
        t.prepend(QLatin1Char('0'));
    else if (t.startsWith(QLatin1String("-.")))
        t.insert(1, QLatin1Char('0'));
    return t;
}

// At least two decimals: "12" -> "12.00", "12.5" -> "12.50".
QString twoDecimals(QString t)
{
    if (!t.contains(QLatin1Char('.')))
        return t + QStringLiteral(".00");
    // A point in the last place but one means a single decimal. Texts with two or more decimals
    // pass unchanged, so nothing is cut here.
    if (t.size() > 1 && t.at(t.size() - 2) == QLatin1Char('.'))
        t += QLatin1Char('0');
    return t;
}

double roundTo(double x, double factor)
{
    return std::floor(x * factor + 0.5) / factor;
}

} // namespace

double PointsPerPeriod(const CourseHead& head, int teacher, const PointsInputs& in)
{
    if (!in.scores)
        return 0;
    const ScoreTables& s = *in.scores;
    // In teacher mode the grade only decides whether the head counts at all; the score is cell 2
    // of the first row whose code matches, taken without rounding.
    if (s.teacherMode) {
        if (!PackedListContains(in.gradesTakingPart, platform::Code(head.grade, 2), 2))
            return 0;
        for (int r = 1; r < int(s.teacher.size()); ++r)
            if (platform::Val(s.teacher[size_t(r)].value(0)) == teacher)
                return platform::Val(s.teacher[size_t(r)].value(2));
        return 0;
    }
    // Three cells (code, name, short name) stand before the grades, so the first grade is column
    // 3. Course 0 is the heading row and is refused with the other numbers out of range.
    const int column = head.grade - gFirstGrade + 3;
    if (head.course < 1 || head.course >= int(s.course.size()) || column < 3 || column >= gGradeCount + 3)
        return 0;
    const double n = platform::Val(s.course[size_t(head.course)].value(column));
    // Periods per 10 points are turned round: 12 gives 10 / 12, rounded below to 0.833. A cell of
    // 0 or less earns 0 instead of being divided by.
    const float v = float(s.pointsPerPeriod ? n : (n > 0 ? 10 / n : 0));
    return roundTo(double(v), 1000);
}

float TeacherPoints(int teacher, const std::vector<CourseHead>& heads, const PointsInputs& in,
    QString* formula, const QString& codeAndName)
{
    double p = 0;
    QString t = codeAndName + QStringLiteral("：");
    bool terms = false;
    for (const CourseHead& h : heads) {
        const double v = PointsPerPeriod(h, teacher, in);
        p += h.periods * v;
        const QString item = CourseHeadText(h);
        // The last three characters of the head's text and its full-width blanks are left out of
        // the parentheses.
        QString what = item.left(item.size() - 3);
        what.remove(platform::kFullBlank);
        t += (terms ? QStringLiteral(" + ") : QString()) + leadingZero(NumberText(v)) + QStringLiteral("×")
            + QString::number(h.periods) + QLatin1Char('(') + what + QLatin1Char(')');
        terms = true;
    }
    const int count = int(heads.size());
    // The first head earns no extra: 3 heads at "1" add 2 and show " + 1×2(多2个课头)". No check of
    // terms is needed, as more than one head has already written a term.
    if (count > 1 && in.scores) {
        const double extra = platform::Val(in.scores->extraPerHead);
        p += extra * (count - 1);
        if (extra != 0)
            t += QStringLiteral(" + ") + platform::TrimLeft(in.scores->extraPerHead) + QStringLiteral("×")
                + NumberText(count - 1) + QStringLiteral("(多") + NumberText(count - 1)
                + QStringLiteral("个课头)");
    }
    if (in.scores) {
        const double bonus = platform::Val(in.scores->headTeacherExtra);
        if (bonus != 0 && !in.headTeacherCell.isEmpty()) {
            t += (terms ? QStringLiteral(" + ") : QString()) + in.scores->headTeacherExtra;
            if (in.headTeacherClasses > 1)
                t += QStringLiteral("×") + NumberText(in.headTeacherClasses);
            t += QStringLiteral("(班主任)");
            terms = true;
            p += bonus * in.headTeacherClasses;
        }
    }
    // Text and sum use the same trimmed entry; for a negative one after other terms, mid(1) drops
    // the minus because the separator already shows it.
    const QString other = platform::Trim(in.otherPoints);
    const double o = platform::Val(other);
    if (o != 0) {
        // A negative value is a signed term: "-2(其他)" first, " - 2(其他)" after others.
        if (o > 0)
            t += (terms ? QStringLiteral(" + ") : QString()) + other;
        else
            t += terms ? QStringLiteral(" - ") + other.mid(1) : other;
        t += QStringLiteral("(其他)");
        p += o;
    }
    // The sum is rounded once, after all terms: 12 periods at 0.833 make 9.996, shown and returned
    // as 10.00.
    p = roundTo(p, 100);
    if (formula)
        *formula = t + QStringLiteral(" = ") + twoDecimals(leadingZero(NumberText(p))) + QStringLiteral("分");
    return float(p);
}

QString PointsText(double points)
{
    if (points <= 0)
        return QStringLiteral("0.00");
    return twoDecimals(leadingZero(NumberText(float(points))));
}

QString MoneyText(float& value, int decimals)
{
    const double f = std::pow(10.0, decimals);
    value = float(roundTo(double(value), f));
    QString t = leadingZero(NumberText(value));
    // These tests know a point with one or two digits behind it, so decimals has to stay within 0
    // to 2. With 0, 85.6 becomes 86 and reads "86.00"; with 1, 85.64 reads "85.60".
    if (t.size() > 1 && t.at(t.size() - 2) == QLatin1Char('.'))
        t += QLatin1Char('0');
    else if (t.size() < 3 || t.at(t.size() - 3) != QLatin1Char('.'))
        t += QStringLiteral(".00");
    return t;
}

float ValuePerPoint(double plannedTotal, float schoolPoints, bool cutOnly)
{
    // Written as a negated test so that a NaN also ends here, as does a school without points.
    if (!(schoolPoints > 0))
        return 0;
    // 5000 over 3000 points is 1666.67 thousandths: rounding gives 1.667, cutting 1.666.
    double q = plannedTotal / double(schoolPoints) * 1000;
    if (!cutOnly)
        q += 0.5;
    return float(std::floor(q) / 1000);
}

QString ValuePerPointText(float value)
{
    // The box shows a value below 1 without a zero before the point (".250").
    QString t = NumberText(value);
    if (t.startsWith(QLatin1String("0.")))
        t.remove(0, 1);
    const int dot = int(t.indexOf(QLatin1Char('.')));
    if (dot < 0)
        return t + QStringLiteral(".000");
    // At most one zero is added, so 1.5 reads "1.50" while .25 reads ".250".
    return t.size() - dot - 1 >= 3 ? t : t + QLatin1Char('0');
}

float TeacherAllowance(double points, double valuePerPoint, int decimals)
{
    return float(roundTo(points * valuePerPoint, std::pow(10.0, decimals)));
}

QString AllowanceLine(const QString& valuePerPointText, double points, float allowance, int decimals)
{
    if (valuePerPointText.isEmpty())
        return {};
    // The points as their own line shows them, rounded to hundredths: points kept in single precision
    // (8.57 is 8.5699999...) must not show the digits of their binary form.
    const double shown = roundTo(points, 100);
    QString p = leadingZero(NumberText(shown));
    if (shown == std::floor(shown))
        p += QStringLiteral(".000");
    // The allowance is a copy, so MoneyText's rounding does not reach the caller.
    // AllowanceFormulaPart cuts exactly the six characters of this beginning; change both
    // together.
    return QStringLiteral("　　 津贴：") + valuePerPointText + QStringLiteral("×") + p + QStringLiteral(" = ")
        + MoneyText(allowance, decimals) + QStringLiteral("元");
}

} // namespace workload
