/*
 * Tests the chosen item and kind afresh on each call, and reaches the nested parts through the
 * attachments or format page that holds them.
 */
#include "output/gui/DykbHost.h"

#include "output/gui/FrmDykb_attachments.h"
#include "output/gui/FrmDykb_format.h"

#include <algorithm>

bool DykbHost::timetablesOf(std::initializer_list<output::TimetableKind> kinds) const
{
    // Kbzl holds a kind whatever the item is, so the kind alone could match under another item; an
    // empty list gives false.
    return item() == output::PrintItem::Timetables
        && std::find(kinds.begin(), kinds.end(), kind()) != kinds.end();
}

bool DykbHost::weekTimetables() const
{
    using Kind = output::TimetableKind;
    return timetablesOf({ Kind::Class, Kind::Teacher, Kind::Room });
}

DykbTitlesPart& DykbHost::titles() const
{
    return attachments().titles();
}

DykbReplacePart& DykbHost::findReplace() const
{
    return format().findReplace();
}

DykbFillColourPart& DykbHost::fillColour() const
{
    return format().fillColour();
}

DykbTextSizesPart& DykbHost::textSizes() const
{
    return format().textSizes();
}
