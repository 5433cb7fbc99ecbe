/*
 * Translates window choices into worksheet values: list indexes into alignment codes, and the
 * content of a timetable's first column into a width through HXzlk.
 */
#include "output/sheets/SheetColumns.h"

#include "output/state/SheetKind.h"

namespace output {

double Hxqrqjclk(const PrintWindowState& s, const PrintViewState& v)
{
    if (s.Pl != 1)
        return HXzlk(v, sheetKind(s) == TimetableKind::Class ? 1 : 1.02);
    return s.OptXqrq == 0 ? HXzlk(v, v.mWeekdayNameStyle + 2) : HXzlk(v, v.mDateTextWidth);
}

int Hdqzsp(const PrintWindowState& s)
{
    switch (s.CmbDqfs[0].index) {
    case 0:
        return 2;
    case 1:
        return 3;
    case 2:
        return 4;
    case 3:
        return 6;
    // Any index outside 0 to 3 ends here, including a negative one.
    default:
        return 8;
    }
}

int Hdqzsz(const PrintWindowState& s)
{
    switch (s.CmbDqfs[1].index) {
    case 0:
        return -4108;
    case 1:
        return -4107;
    case 2:
        return -4130;
    default:
        return -4117;
    }
}

} // namespace output
