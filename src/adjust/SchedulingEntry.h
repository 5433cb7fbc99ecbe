#pragma once
// What the entry to the scheduling window checks and loads before the window opens, without widgets:
// the open file, the teacher names, the whole-school conditions and the class data, in that order.
namespace adjust {

enum class EntryChoice {
    Refused, // a check refused with its message; nothing opens
    SchedulingWindow, // the scheduling window opens
    ClassDataWindow, // no class has complete data: the error is shown, the class-data window follows
};

// Steps 1 to 4 of the entry and the choice between the scheduling window and the class-data window. The
// refusals and the class-data error are shown here.
EntryChoice CheckSchedulingEntry();

} // namespace adjust
