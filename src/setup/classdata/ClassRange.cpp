/*
 * Turns a choice of grades into packed code strings, leaving out grades that have no classes.
 * Either GradeCodesWithClasses gives two digits a grade, and ClassCodesOfGrades expands such a
 * string into four digits a class.
 */
#include "setup/classdata/ClassRange.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"

namespace setup {

using namespace Module1;

namespace {

// The bounds are tested before the element is read, so any number parsed from a code may be passed
// in.
bool hasClasses(int g)
{
    return g >= 1 && g <= gClassesPerGrade.ubound() && g >= gClassesPerGrade.lbound()
        && gClassesPerGrade[g] >= 1;
}

} // namespace

QString GradeCodesWithClasses(int from, int to, int& count)
{
    QString codes;
    count = 0;
    for (int g = std::max(from, 1); g <= to && g <= 20; ++g)
        if (hasClasses(g)) {
            codes += NumberZeroPadded(2, g);
            ++count;
        }
    return codes;
}

QString GradeCodesWithClasses(const QStringList& gradeCodes, int& count)
{
    QString codes;
    count = 0;
    for (const QString& code : gradeCodes) {
        const int g = platform::ValInt(code.left(2));
        if (hasClasses(g)) {
            codes += NumberZeroPadded(2, g);
            ++count;
        }
    }
    return codes;
}

QString ClassCodesOfGrades(const QString& gradeCodes)
{
    QString codes;
    // A trailing single digit is ignored. With three classes in grade 7 and none in grade 8,
    // "0708" gives "070107020703".
    for (int i = 0; i + 2 <= gradeCodes.size(); i += 2) {
        const int g = platform::ValInt(gradeCodes.mid(i, 2));
        if (!hasClasses(g))
            continue;
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            codes += NumberZeroPadded(2, g) + NumberZeroPadded(2, c);
    }
    return codes;
}

} // namespace setup
