#pragma once
// Which builder makes which table of the print-and-export window. A builder is found by item, and for
// item 0 ("课表") by timetable kind, and by output method. An item or kind without a builder for the
// chosen output is disabled in the window's lists, so nothing offers a table that cannot be made.
//
// The table of builders is one list in ViewRegistry.cpp; a new builder adds its line there.
#include "output/state/TableKinds.h"

#include <vector>

namespace output {

struct PrintWindowState;
struct PrintViewState;
class PrintWindow;

// Builds one table into the preview (own printing) or into the worksheet gExcelSheet.
using ViewBuilder = void (*)(PrintWindowState&, PrintViewState&, PrintWindow&);

enum class OutputMethod : int {
    OwnPrinting = 0, // PrintWindowState::OptDyfs 0
    Worksheet = 1, // PrintWindowState::OptDyfs 1
};

// The two kinds of notices of item 17, chosen by the mode word the window was opened with.
inline constexpr int kChangeNotices = 1; // "调课": notices of temporary changes
inline constexpr int kSubstitutionNotices = 2; // "代课": notices of substitutions

struct ViewRegistration {
    PrintItem item = PrintItem::Timetables;
    int kind = -1; // the timetable kind for item 0, the notice kind for item 17, -1 for every other item
    ViewBuilder builder = nullptr;
    bool ownPrinting = true; // the builder makes the text table
    bool worksheet = true; // the builder makes the worksheet
};

// The builder of an item other than 0 for an output method, or nullptr.
ViewBuilder findItemBuilder(PrintItem item, OutputMethod method);

// The builder of timetable kind `kind` of item 0 for an output method, or nullptr.
ViewBuilder findTimetableBuilder(TimetableKind kind, OutputMethod method);

// The builder of the notices of item 17 (kChangeNotices or kSubstitutionNotices), or nullptr.
ViewBuilder findNoticeBuilder(int noticeKind, OutputMethod method);

// The builder for the window's current choice: item, kind (for item 0) and output method.
ViewBuilder findBuilder(PrintItem item, TimetableKind kind, OutputMethod method);

// True when the item (for item 0: any kind) has a builder for some output method: the item is enabled
// in the item list.
bool itemHasBuilder(PrintItem item);

// True when the kind of item 0 has a builder for some output method: the kind is enabled in the kind list.
bool timetableKindHasBuilder(TimetableKind kind);

// Every registration, in the order of the table (for tests and the window's lists).
const std::vector<ViewRegistration>& viewRegistrations();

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

// Tests: while it lives, its builder is found first for its item (and kind) and output methods.
class ScopedViewBuilder {
public:
    explicit ScopedViewBuilder(const ViewRegistration& registration);
    ~ScopedViewBuilder();
    ScopedViewBuilder(const ScopedViewBuilder&) = delete;
    ScopedViewBuilder& operator=(const ScopedViewBuilder&) = delete;
};

} // namespace output
