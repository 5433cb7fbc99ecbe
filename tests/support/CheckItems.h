#pragma once
// Tests name the checks of the checking window: by their CheckId, or by their caption for a check added in
// a test; never by a count or a number of the list, so that a check added to the table breaks no test.
#include "check/CheckDef.h"
#include "check/CheckKinds.h"

#include <QString>

namespace testkit {

// The list item of a built-in check is check::checkItem(id) (found by its argument).

// The list item of the check with this caption; -1 when there is none.
inline int checkItem(const QString& caption)
{
    const std::vector<check::CheckDef>& defs = check::checkDefs();
    for (std::size_t i = 0; i < defs.size(); ++i)
        if (defs[i].caption == caption)
            return static_cast<int>(i);
    return -1;
}

} // namespace testkit
