/*
 * Gathers the program's globals for table builders: toSheet is a snapshot, the rest live
 * references.
 */
#include "output/state/TableSource.h"

#include "core/Model.h"

namespace output {

TableSource programTableSource()
{
    return { .model = Module1::gModel,
        .toSheet = Module1::gOutputToExcel == 1,
        .sheet = Module1::gExcelSheet,
        .exportBusy = Module1::gExcelBusy };
}

} // namespace output
