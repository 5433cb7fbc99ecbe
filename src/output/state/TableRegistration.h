#pragma once
// What the print-and-export window knows of each table it offers: one registration row per table (an item
// of the item list, or a timetable kind of item 0 "课表") with its entry in the lists, the word that ends
// its automatic title, its print-format kind, the name frames it shows, the hint of its height message and
// the builder that makes it. The item list, the kind list, the titles, the choice of an item and the view
// read the rows; nothing else keeps a table's caption, word or number.
//
// The table of rows stands in output/view/ViewRegistry.cpp beside the builders it names; the lookups below
// are defined there, so that code below the views (titles, print options) reads the same rows.
#include "output/state/TableKinds.h"

#include <vector>

namespace output {

struct PrintWindowState;
struct PrintViewState;
class PrintWindow;

// Builds one table into the preview (own printing) or into the worksheet gExcelSheet.
using ViewBuilder = void (*)(PrintWindowState&, PrintViewState&, PrintWindow&);

// The name frames of page ③ ("班级名", "课程名", "教师名", "教室名") a table shows at the advanced level;
// the room frame only when the school has special rooms.
enum NameFrame : unsigned {
    kNoNameFrames = 0,
    kClassNames = 1,
    kCourseNames = 2,
    kTeacherNames = 4,
    kRoomNames = 8,
};

// How the message about a table too high for the paper ends: what the user can do besides higher paper.
enum class HeightHint {
    PrintInParts, // print it in parts (or export it, where the table can be exported)
    PrintInPartsOrFewerGrades, // the same, or fewer grades when the table lies across
    PrintInPartsOrUpright, // the same, or the upright arrangement when the table lies across
    FewerChosen, // fewer grades, courses or teachers; then the export's page set-up
    PaperOnly, // only the paper; then the export's page set-up
};

struct ViewRegistration {
    PrintItem item = PrintItem::Timetables;
    int kind = -1; // the timetable kind for item 0, the notice kind for item 17, -1 for every other item
    ViewBuilder builder = nullptr;
    bool ownPrinting = true; // the builder makes the text table
    bool worksheet = true; // the builder makes the worksheet

    // ---- The table's description (a row without a format kind only stands in for a builder) -------------
    const char16_t* caption = nullptr; // its entry in the item list (kind -1) or in the kind list (item 0)
    int row = -1; // the entry's place in that list; -1: not listed (the notices come with the caller's mode)
    const char16_t* titleWord = nullptr; // the end of the automatic title; none: the title is composed
    bool termInTitle = false; // "第Ｎ学期" of the date range comes before the word
    int formatKind = -1; // the table kind of its stored print format (printSetting's first subscript)
    unsigned nameFrames = kNoNameFrames; // NameFrame bits
    HeightHint heightHint = HeightHint::PrintInParts;
    bool fromClassData = false; // counted from the class data, not from the timetable (a note says so)
    const char16_t* modeWord = nullptr; // the calendars: the mode word that stands while the item is chosen

    bool describes() const { return formatKind >= 0; }
};

// Every registration: the rows a test added (latest first), then the table's.
std::vector<ViewRegistration> viewRegistrations();

// The row that describes an item (kind -1) or a timetable kind of item 0; nullptr when there is none.
const ViewRegistration* describedItem(PrintItem item);
const ViewRegistration* describedKind(TimetableKind kind);

// The rows of the item list (item 0 "课表" and every listed item) or of the kind list, in list order.
std::vector<ViewRegistration> listedItems();
std::vector<ViewRegistration> listedKinds();

// The print-format kind of an item, or of the timetable kind for item 0 (the kind's number when no row
// describes it, the item + 10 for an item).
int formatKindOf(PrintItem item, TimetableKind kind);

} // namespace output
