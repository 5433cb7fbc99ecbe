#pragma once
// The kind a timetable sheet is built as, for the worksheet and text builders of every role.
#include "output/state/PrintWindowState.h"

namespace output {

// The kind a timetable sheet is built as: the chosen kind, a merged timetable (8) built as a class one.
inline TimetableKind sheetKind(const PrintWindowState& s)
{
    return s.kind() == TimetableKind::Merged ? TimetableKind::Class : s.kind();
}

} // namespace output
