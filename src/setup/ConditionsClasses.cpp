/*
 * Checks the rows of a class grid, writes them into the Module1 class arrays, and derives names,
 * codes and dates for the same grid. The checks report and change nothing; storeClasses does the
 * writing, relies on classRowsError having passed, and has to reshape the model before it fills
 * it. The name decorations and the renumbering work on lists handed in, so their callers put the
 * results back. Throughout, a class is known by a four-character code, two for the grade and two
 * for the number within it.
 */
#include "setup/ConditionsClasses.h"

#include "core/ConditionsReader.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "core/ModelShape.h"
#include "platform/VbString.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Module1;

namespace setup {

namespace {

const QChar kFullWidthBlank(0x3000);

int gradeOf(const ClassRow& r)
{
    return platform::ValInt(r.code.left(2));
}
int numberOf(const ClassRow& r)
{
    return platform::ValInt(r.code.mid(2, 2));
}

} // namespace

QString comparedClassName(const ClassRow& row)
{
    QString name = row.name;
    while (name.endsWith(kFullWidthBlank))
        name.chop(1);
    if (name.endsWith(QStringLiteral("班")))
        name.chop(1);
    while (name.endsWith(kFullWidthBlank))
        name.chop(1);
    return platform::Trim(row.grade + name);
}

// The compared names are worked out once up front, in row order, so compared[i] belongs to
// rows[i]. Three rows of one name give three messages, one for each pair.
QStringList duplicateClassNameMessages(const std::vector<ClassRow>& rows)
{
    QStringList compared;
    for (const ClassRow& r : rows)
        compared << comparedClassName(r);
    QStringList messages;
    for (size_t a = 0; a < rows.size(); ++a)
        for (size_t b = a + 1; b < rows.size(); ++b)
            if (compared[qsizetype(a)] == compared[qsizetype(b)])
                messages << QStringLiteral("　　代码为") + rows[a].code + QStringLiteral("和") + rows[b].code
                        + QStringLiteral("的班级名相同，都是“") + rows[b].grade + rows[b].name
                        + QStringLiteral("”，请在表格里直接修改（输入新值后要回车）！修改后按“确定”按纽。");
    return messages;
}

QString sharedHeadTeacherList(const std::vector<ClassRow>& rows)
{
    QString list;
    // Rows without a head teacher are passed over, otherwise two such classes would be reported as
    // sharing one.
    for (size_t a = 0; a < rows.size(); ++a)
        for (size_t b = a + 1; b < rows.size(); ++b)
            if (!rows[a].headTeacher.isEmpty() && rows[a].headTeacher == rows[b].headTeacher)
                list += rows[a].code + QStringLiteral("和") + rows[b].code + kFullWidthBlank;
    return list;
}

QString classRowsError(const std::vector<ClassRow>& rows)
{
    // No grade code gives -1, so the first coded row always counts as the start of a grade.
    int previousGrade = -1;
    for (const ClassRow& r : rows) {
        if (r.code.isEmpty())
            continue;
        // Only a row whose grade differs from the coded row before it must be "01". The order
        // "0701", "0702", "0801" passes, while a list that starts with "0702" is stopped. Rows of
        // one grade therefore have to stand together.
        if (gradeOf(r) != previousGrade && r.code.mid(2, 2) != QStringLiteral("01"))
            return QStringLiteral("每个年级的第1个班级的班代码必须是“01”，请检查修改设置！");
        previousGrade = gradeOf(r);
        if (r.name.isEmpty())
            return QStringLiteral("班名不能空白！");
    }
    return {};
}

void storeClasses(const std::vector<ClassRow>& rows)
{
    gHeadTeacherPresence[0] = 0;
    // One named head teacher in the whole grid is enough to set the presence flag.
    for (const ClassRow& r : rows)
        if (!r.headTeacher.isEmpty())
            gHeadTeacherPresence[0] = 1;
    // The counts are built up again row by row below, so they must start at zero or a second
    // confirmation would double them.
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        gClassesPerGrade[g] = 0;
    // The class arrays cover every grade and the most classes any grade gets, their contents kept.
    int most = std::max(gMaxClassesPerGrade, 1);
    for (const ClassRow& r : rows)
        most = std::max(most, numberOf(r));
    // The maximum starts from its present value and can only grow here. It has to be set before
    // ShapeModelToCounts, and the reshaping has to come before the loop, because the loop writes
    // at (g, c) up to this number.
    gMaxClassesPerGrade = most;
    ShapeModelToCounts();
    for (const ClassRow& r : rows) {
        const int g = gradeOf(r);
        const int c = numberOf(r);
        // Rows without a code or outside the grade range are left out, which keeps the indexes
        // below within the arrays.
        if (r.code.isEmpty() || g < gFirstGrade || g > gLastGrade || c < 1)
            continue;
        gHighestClassGrade = std::max(gHighestClassGrade, g);
        gGradeNames[g] = r.grade;
        ++gClassesPerGrade[g];
        gClassNames(g, c) = r.grade + r.name;
        gClassNameWidth = std::max(gClassNameWidth, int(gClassNames(g, c).size()));
        // The cell starts with a three-digit teacher number, so "012" followed by a name stores
        // 12.
        gHeadTeacher(g, c) = platform::ValInt(r.headTeacher.left(3));
        gClassStudentCount(g, c) = int(std::lround(platform::Val(r.students)));
    }
    // Runs last because it depends on the class counts just stored.
    FollowClassCountsInUnifiedLessons();
}

int sameTimeClassLimit(int maxClassesPerGrade, int periodsPerDay, int daysPerWeek)
{
    // One period a day would make the divisor below zero.
    if (periodsPerDay < 2 || daysPerWeek < 1)
        return 1;
    // Adding 0.5 before floor rounds to the nearest whole number. For 20 classes, 8 periods and 5
    // days this is 75 / 35 = 2.14, so 2; for very small grades the result drops to 0 or below and
    // is raised to 1.
    const int n
        = int(std::floor(double(4 * maxClassesPerGrade - 5) / ((periodsPerDay - 1) * daysPerWeek) + 0.5));
    return std::max(n, 1);
}

StartDates startDates(const QDate& d)
{
    StartDates out;
    out.term = blankPaddedDate(d.year(), d.month(), d.day());
    // A term starting in January to July belongs to the school year begun the September before;
    // from August on both texts are the same.
    out.schoolYear = d.month() < 8 ? blankPaddedDate(d.year() - 1, 9, d.day()) : out.term;
    return out;
}

void renumberAfterDeletion(std::vector<ClassRow>& rows, int removed, const QString& removedCode)
{
    const QString grade = removedCode.left(2);
    int number = platform::ValInt(removedCode.mid(2, 2));
    // The deleted row is already gone, so index removed now points at the class after it. Deleting
    // "0702" turns "0703" and "0704" into "0702" and "0703", and the loop ends at the first row of
    // another grade. A negative index is raised to 0 before it becomes unsigned.
    for (size_t i = size_t(std::max(removed, 0)); i < rows.size() && rows[i].code.left(2) == grade; ++i)
        rows[i].code = grade + NumberZeroPadded(2, number++);
}

DecoratedNames bracketClassNames(const QStringList& names, bool on)
{
    DecoratedNames out;
    for (QString name : names) {
        if (!on) {
            name.remove(QStringLiteral("（")).remove(QStringLiteral("）"));
        } else if (name.size() > 2) {
            out.noted = true;
        } else {
            // A half-width bracket counts as present too, so a name never gets two on one side;
            // "（1" only gains the closing one.
            if (!name.contains(QLatin1Char('(')) && !name.contains(QStringLiteral("（")))
                name.prepend(QStringLiteral("（"));
            if (!name.contains(QLatin1Char(')')) && !name.contains(QStringLiteral("）")))
                name.append(QStringLiteral("）"));
        }
        out.names << name;
    }
    return out;
}

DecoratedNames banClassNames(const QStringList& names, bool on)
{
    DecoratedNames out;
    for (QString name : names) {
        // A name that already holds "班" is left alone and noted, so switching on twice does not
        // double it.
        if (!on)
            name.remove(QStringLiteral("班"));
        else if (name.contains(QStringLiteral("班")) || name.size() > 3)
            out.noted = true;
        else
            name.append(QStringLiteral("班"));
        out.names << name;
    }
    return out;
}

DecoratedNames twoDigitClassNames(const QStringList& names, bool on)
{
    auto isDigit = [](QChar c) { return c.unicode() >= 0xFF11 && c.unicode() <= 0xFF19; }; // "１".."９"
    const QChar zero(0xFF10);
    // Turns "３" into "０３", or back when off. "１０" stays in both directions, since it is neither a
    // single digit nor led by a zero. longName is set only when nothing was changed.
    auto change = [&](QString t, bool& longName) {
        if (on && t.size() == 1 && isDigit(t[0]))
            return QString(zero) + t;
        if (!on && t.size() == 2 && t[0] == zero && isDigit(t[1]))
            return t.mid(1);
        longName = t.size() > 2;
        return t;
    };
    DecoratedNames out;
    for (const QString& name : names) {
        if (name.startsWith(QStringLiteral("（"))) {
            bool ignored = false;
            QString t = name;
            t.remove(QStringLiteral("（")).remove(QStringLiteral("）"));
            // The number is changed without its brackets and then wrapped again, so "（３）" becomes
            // "（０３）".
            out.names << QStringLiteral("（") + change(platform::Trim(t), ignored) + QStringLiteral("）");
        } else {
            bool longName = false;
            const QString t = platform::Trim(name);
            const QString changed = change(t, longName);
            // An unchanged name goes back as it came, with its outer blanks, not in the trimmed
            // form.
            out.names << (changed == t ? name : changed);
            out.noted = out.noted || longName;
        }
    }
    return out;
}

// A single pass over whole groups keeps a class already exchanged from being turned back, as two
// replacements in a row would do. For grade 7 and classes 1 and 3, "070107020703" becomes
// "070307020701".
QString exchangedClassList(const QString& list, int grade, int classA, int classB)
{
    const QString a = Module1::NumberZeroPadded(2, grade) + Module1::NumberZeroPadded(2, classA);
    const QString b = Module1::NumberZeroPadded(2, grade) + Module1::NumberZeroPadded(2, classB);
    QString out;
    for (int i = 0; i < list.size(); i += 4) {
        const QString group = list.mid(i, 4);
        out += group == a ? b : group == b ? a : group;
    }
    return out;
}

void exchangeUnifiedLessonClasses(int grade, int classA, int classB)
{
    for (int k = 1; k <= gUnifiedLessonCount && k <= gUnifiedLessons.ubound(2); ++k)
        if (gUnifiedLessons(1, k) == QLatin1String("8"))
            gUnifiedLessons(2, k) = exchangedClassList(gUnifiedLessons(2, k), grade, classA, classB);
}

QDate defaultTermStart(const QString& filePath, const QDate& today)
{
    // The last school year the path names: the file's own name before its folder's.
    static const QRegularExpression schoolYear(QStringLiteral("(\\d{4})～(\\d{4})"));
    int year = 0;
    for (auto it = schoolYear.globalMatch(filePath); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int first = m.captured(1).toInt();
        // Only two consecutive years count, so "2020～2023" is passed over. Later matches overwrite
        // earlier ones, which lets the file name win over its folder.
        if (m.captured(2).toInt() == first + 1 && first > 1900)
            year = first;
    }
    if (year == 0)
        year = today.month() < 8 ? today.year() - 1 : today.year();
    return QDate(year, 9, 1);
}

} // namespace setup
