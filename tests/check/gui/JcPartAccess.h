#pragma once
// The controls of the checking window's parts, which each part keeps to itself, reached by the tests.
#include "check/gui/FrmJc.h"
#include "check/gui/FrmJcRun.h"
#include "check/gui/FrmJcSelection.h"

namespace jctest {

struct JcPartAccess {
    static check::JcSelectionControls& controls(check::JcSelectionPart& part) { return part; }
    static check::JcRunControls& controls(check::JcRunPart& part) { return part; }
};

// The check list, the parameters and the objects of a checking window.
inline check::JcSelectionControls& jcSelection(const FrmJc& w)
{
    return JcPartAccess::controls(w.selection());
}

// The toolbar and the result area of a checking window.
inline check::JcRunControls& jcResults(const FrmJc& w)
{
    return JcPartAccess::controls(w.results());
}

} // namespace jctest
