#pragma once
// Which builder makes which table of the print-and-export window. A builder is found by item, and for
// item 0 ("课表") by timetable kind, and by output method. An item or kind without a builder for the
// chosen output is disabled in the window's lists, so nothing offers a table that cannot be made.
//
// The table of registrations (output/state/TableRegistration.h: each row the whole description of a table
// and its builder) is one list in ViewRegistry.cpp; a new table adds its row there.
#include "output/state/TableKinds.h"
#include "output/state/TableRegistration.h"

#include <vector>

namespace output {

enum class OutputMethod : int {
    OwnPrinting = 0, // PrintWindowState::OptDyfs 0
    Worksheet = 1, // PrintWindowState::OptDyfs 1
};

// The two kinds of notices of item 17, chosen by the mode word the window was opened with.
inline constexpr int kChangeNotices = 1; // "调课": notices of temporary changes
inline constexpr int kSubstitutionNotices = 2; // "代课": notices of substitutions

// The builder of an item other than 0 for an output method, or nullptr.
ViewBuilder findItemBuilder(PrintItem item, OutputMethod method);

// The builder of timetable kind `kind` of item 0 for an output method, or nullptr.
ViewBuilder findTimetableBuilder(TimetableKind kind, OutputMethod method);

// The builder of the notices of item 17 (kChangeNotices or kSubstitutionNotices), or nullptr.
ViewBuilder findNoticeBuilder(int noticeKind, OutputMethod method);

// True when the item (for item 0: any kind) has a builder for some output method: the item is enabled
// in the item list.
bool itemHasBuilder(PrintItem item);

// True when the kind of item 0 has a builder for some output method: the kind is enabled in the kind list.
bool timetableKindHasBuilder(TimetableKind kind);

// The school overview (kind 6) is a view of its own (scope, title, the start-date line) around the table of
// the school's classes; the builder of that table stands here (nullptr until there is one), and kind 6 is
// offered only with it.
ViewBuilder schoolOverviewTable();
// Tests: while it lives, its builder stands for the school overview's table.
class ScopedSchoolOverviewTable {
public:
    explicit ScopedSchoolOverviewTable(ViewBuilder table);
    ~ScopedSchoolOverviewTable();
    ScopedSchoolOverviewTable(const ScopedSchoolOverviewTable&) = delete;
    ScopedSchoolOverviewTable& operator=(const ScopedSchoolOverviewTable&) = delete;
};

// Tests: while it lives, its row comes first: its builder is found first for its item (and kind) and
// output methods, and a row with a format kind describes its table (a new table in the lists and titles).
class ScopedViewBuilder {
public:
    explicit ScopedViewBuilder(const ViewRegistration& registration);
    ~ScopedViewBuilder();
    ScopedViewBuilder(const ScopedViewBuilder&) = delete;
    ScopedViewBuilder& operator=(const ScopedViewBuilder&) = delete;
};

} // namespace output
