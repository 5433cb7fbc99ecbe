#include "output/sheets/SheetColumns.h"

#include "output/reports/ClassTimetableSheets.h"

namespace output {

double HXzlk(const PrintViewState& v, double x)
{
    static const std::pair<float, double> widths[] = { { 9.f, 9.5 }, { 10.f, 10.5 }, { 10.5f, 11.3 }, { 11.f, 12.1 },
        { 12.f, 13 }, { 14.f, 16 }, { 15.f, 16.3 }, { 16.f, 17.25 }, { 18.f, 19.5 }, { 20.f, 22.4 }, { 22.f, 24 },
        { 24.f, 26.5 }, { 26.f, 29.2 }, { 28.f, 32 }, { 36.f, 40 }, { 42.f, 44 }, { 48.f, 54 }, { 72.f, 84 } };
    double w = static_cast<double>(v.mBodyFontSize) * 1.15;
    for (const auto& [size, width] : widths)
        if (v.mBodyFontSize == size)
            w = width;
    const double d = static_cast<double>(static_cast<float>(w * 1.06));
    return x == 1 ? d / 4.8 : x * d / 6;
}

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
