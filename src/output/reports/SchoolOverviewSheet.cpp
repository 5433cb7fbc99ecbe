#include "output/reports/SchoolOverview.h"

namespace output {

void Dcxtxxzb(PrintWindowState& s, PrintViewState& v, PrintWindow& w, int days)
{
    (void)s;
    (void)v;
    (void)w;
    (void)days;
}

} // namespace output
