#include "shell/ClassCellWidth.h"

#include "core/Model.h"
#include "platform/Errors.h"

#include <cmath>

namespace Module1 {

double ClassCellWidthMultiple()
{
    if (gClassTimetableCourseChars == 0)
        gClassTimetableCourseChars = 2;
    const int c = gClassTimetableCourseChars;
    if (gClassTimetableTeacherDisplay < 0 || gClassTimetableTeacherDisplay > 4)
        gClassTimetableTeacherDisplay = 0;
    const int t = gClassTimetableTeacherDisplay;
    const double f = gClassTimetableFontSize < 8 ? 18.0 : double(gClassTimetableFontSize);
    if (gTeacherNameWidth == 0)
        gTeacherNameWidth = 3;
    // 0 to 3 teacher characters, or 4: the whole name.
    const int d = t < 4 ? t : gTeacherNameWidth;

    const double divisor = double(gTeacherTimetableFontSize) * gClassCodeDigits;
    if (divisor <= 0)
        throw platform::RuntimeError { 11 };
    double m = f * (c + d) / divisor + 1;
    if (c >= 4)
        m += 1;
    if (d >= 5)
        m += 1;
    // The teacher font is a single-precision value (10.2 is stored a little below 10.2), so a multiple
    // that is whole on paper can come out a hair above it; that must not add a whole teacher grid.
    return std::ceil(m - 1e-6);
}

} // namespace Module1
