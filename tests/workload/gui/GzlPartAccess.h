#pragma once
// The controls of the workload window's parts, for the tests.
#include "workload/gui/FrmGzlChoices.h"

namespace workloadtest {

struct GzlPartAccess {
    static workload::GzlChoicesControls& controls(workload::GzlChoices& part) { return part; }
};

} // namespace workloadtest
