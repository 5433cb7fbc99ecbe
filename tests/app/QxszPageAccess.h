#pragma once
// The controls of the conditions pages, which each page keeps to itself, reached by the tests of the roads.
#include "setup/gui/FrmQxszBlocks.h"
#include "setup/gui/FrmQxszPaste.h"
#include "setup/gui/FrmQxszRooms.h"
#include "setup/gui/FrmQxszRules.h"
#include "setup/gui/FrmQxszSchool.h"
#include "setup/gui/FrmQxszUnified.h"

namespace setuptest {
struct QxszPageAccess {
    static setup::QxszSchoolControls& controls(setup::QxszSchoolPage& page) { return page; }
    static setup::QxszRulesControls& controls(setup::QxszRulesPage& page) { return page; }
    static setup::QxszRoomsControls& controls(setup::QxszRoomsPage& page) { return page; }
    static setup::QxszBlocksControls& controls(setup::QxszBlocksPage& page) { return page; }
    static setup::QxszUnifiedControls& controls(setup::QxszUnifiedPage& page) { return page; }
    static setup::QxszPasteBoxControls& controls(setup::QxszPasteBox& box) { return box; }
};
} // namespace setuptest
