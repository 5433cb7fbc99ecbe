#pragma once
// What the print-and-export window knows of each table it offers: one registration row per table (an item
// of the item list, or a timetable kind of item 0 "课表") with its entry in the lists, the word that ends
// its automatic title, its print-format kind, the name frames it shows, the hint of its height message, the
// builder that makes it and the steps of its own that follow the builder, and how the window offers it: the
// objects the user chooses for it, the frames and boxes it shows and their captions. The item list, the kind
// list, the titles, the choice of an item, the control rules of the window's pages and the view read the
// rows; nothing else keeps a table's caption, word, number or frames. For item 0 the row "课表" holds what
// all timetables share; the timetable kind decides the rest in the window.
//
// The table of rows stands in output/view/ViewRegistry.cpp beside the builders it names; the lookups below
// are defined there, so that code below the views (titles, print options) reads the same rows.
#include "output/state/TableKinds.h"
#include "output/state/TableSource.h"

#include <vector>

namespace output {

struct PrintWindowState;
struct PrintViewState;
class PrintWindow;

// Builds one table into the preview (own printing) or into the worksheet (TableSource::toSheet), from the
// model of its source and the window's choice; a builder reads nothing else of the school.
using ViewBuilder = void (*)(const TableSource&, PrintWindowState&, PrintViewState&, PrintWindow&);

// What the view does after a table's builder when the table has steps of its own (its line count, its
// height check, its tips); false when the view stops without its finish.
using ViewAfterStep = bool (*)(const TableSource&, PrintWindowState&, PrintViewState&, PrintWindow&);

// The name frames of page ③ ("班级名", "课程名", "教师名", "教室名") a table shows at the advanced level;
// the room frame only when the school has special rooms.
enum NameFrame : unsigned {
    kNoNameFrames = 0,
    kClassNames = 1,
    kCourseNames = 2,
    kTeacherNames = 4,
    kRoomNames = 8,
};

// The objects of page ① a table is made of. Choosing the table shows their frames and fills their lists
// (every teacher, every room at first); its builder reads the user's choice from the window's state
// (PrintWindowState::LstNj/LstBj, LstKc and ChkQbkc, LstJs and ChkQbjs, LstJshi and ChkQbjshi).
enum ChosenObjects : unsigned {
    kNoObjects = 0,
    kGrades = 1, // the scope frame: the whole school, a part of it, grades (FraNjbj)
    kClasses = 2, // single classes (the option "班级", and the boxes of the classes, teachers and rooms with
                  // changes)
    kCourses = 4, // the course frame (FraKc), every course at first; the table groups its teachers by course
    kTeachers = 8, // the teacher frame (FraJs) by code or name, every teacher at first
    kRooms = 16, // the room frame (FraJshi), every room at first
};

// How a table with teachers (kTeachers) lets them be chosen beside code or name ("选择教师方式").
enum class TeacherChoice {
    ByName, // by code or name only, every teacher at first; the mode frame stays hidden
    ModeStored, // the mode frame shown; the mode its print format keeps, every teacher at first
    ModeByNameFirst, // the mode frame shown; by code or name each time the table is chosen
};

// The calendar tables, whose dates come from a date range.
enum class CalendarKind {
    None,
    Term, // the days of a term (校历)
    Plan, // a plan by weeks: a column of the week's work (行事历, 教学进度表)
    Year, // the days of a year (年历)
};

// How the message about a table too high for the paper ends: what the user can do besides higher paper.
enum class HeightHint {
    PrintInParts, // print it in parts (or export it, where the table can be exported)
    PrintInPartsOrFewerGrades, // the same, or fewer grades when the table lies across
    PrintInPartsOrUpright, // the same, or the upright arrangement when the table lies across
    FewerChosen, // fewer grades, courses or teachers; then the export's page set-up
    PaperOnly, // only the paper; then the export's page set-up
};

// What the automatic title says of the chosen grades or rooms, before the table's word.
enum class TitleScope {
    None,
    Grades, // the scope word: "全校", a stage, the chosen grades and "年级", or "部分班级"
    GradesBelowSchool, // the same, but nothing when the whole school is chosen
    SomeRooms, // "部分" when "全部" of the rooms is unticked
};

// What the automatic title says of the chosen courses, after the scope.
enum class TitleCourses {
    None,
    ByClassAndCourse, // with teachers chosen by class and course: the chosen names, or "各科" for all
    Always, // the chosen names, or "各科" for all
    NamesOnly, // the chosen names; nothing for all
};

struct ViewRegistration {
    PrintItem item = PrintItem::Timetables;
    int kind = -1; // the timetable kind for item 0, the notice kind for item 17, -1 for every other item
    ViewBuilder builder = nullptr;
    // Run after the builder of the item the row describes (not for item 0); none: the view's own step,
    // which leaves a worksheet as it is and gives a text table its line count and its height check.
    ViewAfterStep after = nullptr;
    bool ownPrinting = true; // the builder makes the text table
    bool worksheet = true; // the builder makes the worksheet

    // ---- The table's description (a row without a format kind only stands in for a builder) -------------
    const char16_t* caption = nullptr; // its entry in the item list (kind -1) or in the kind list (item 0)
    int row = -1; // the entry's place in that list; -1: not listed (the notices come with the caller's mode)
    const char16_t* titleWord = nullptr; // the end of the automatic title; none: the title is composed
    bool termInTitle = false; // "第Ｎ学期" of the date range comes before the word
    bool rangeYearInTitle
        = false; // the title begins with the date range's year ("2026年"), not the school year
    // "部分" in the title when its teachers are chosen by code or name and "全部" is unticked; chosen by
    // class and course, titleScope stands instead.
    bool someTeachersInTitle = false;
    TitleScope titleScope = TitleScope::None;
    TitleCourses titleCourses = TitleCourses::None;
    int formatKind = -1; // the table kind of its stored print format (printSetting's first subscript)
    unsigned nameFrames = kNoNameFrames; // NameFrame bits
    HeightHint heightHint = HeightHint::PrintInParts;
    bool fromClassData = false; // counted from the class data, not from the timetable (a note says so)
    const char16_t* modeWord = nullptr; // the calendars: the mode word that stands while the item is chosen
    // Its own advice in the message about a table too wide for the paper, before the page's advice
    // ("“末列字数”框选择较小的值，"); none: only the advice every table gets.
    const char16_t* tooWideAdvice = nullptr;
    // Its entries stand several to a line in one table (the teachers and their short names): the entries
    // per row neither multiply its width nor are asked about, and the table is centred on the paper.
    bool entriesAcross = false;
    // "自动居中" gives it half the width the paper leaves beside it (the row of tables and the entries per
    // row play no part); a table wider than the paper is said to be too big and still shown.
    bool centredAlone = false;

    // ---- The defaults of its print format (fillPrintSettingDefaults) --------------------------------------
    bool uprightByDefault = false; // the arrangement "竖" (Pl 0) at first; otherwise "横"
    int widthChoiceDefault = -1; // the entry of the cell-width list ("增加…") at first; -1: the list's own
    int bodySizeDefault = 0; // the body font size at first; 0: 9, or for timetables by the course names
    int titleSizeDefault = 0; // the title font size at first; 0: 14, or for timetables the body size + 2

    // ---- How the window offers it (rows of items)
    // ----------------------------------------------------------
    unsigned objects = kNoObjects; // ChosenObjects bits
    TeacherChoice teacherChoice = TeacherChoice::ByName; // with kTeachers
    // "查看" refuses an empty choice of its teachers (kTeachers, chosen by code or name) or rooms (kRooms):
    // "全部" unticked and nothing selected in the list; otherwise its builder decides what none means.
    bool refusesEmptyChoice = false;
    // The record tables: "调" (temporary lesson changes) or "代" (substitutions) in the captions of their
    // query frames; the table is chosen by a record query (FraXzjlfs), its dates filter the records, and its
    // "教师名" options are the dates' forms. None for every other table.
    const char16_t* recordWord = nullptr;
    CalendarKind calendar = CalendarKind::None;
    bool datesChosen = false; // its start and end dates are set when it is chosen (records, notices)
    bool plainText = false; // saved as plain text only
    bool alignmentLists = false; // the worksheet's two alignment lists at the advanced level
    bool lastColumnBox = false; // the width list of its last column ("最后一列宽度"), sized by class names
    bool withoutLessonsBox = false; // ChkHwkkb shown: teachers or rooms without lessons included
    bool partialBox = false; // ChkBwzfbfjs shown (its caption below, if any)
    bool presetTicks = false; // ChkBwzfbfjs and ChkBhjm ticked and stored so whenever it is chosen
    bool blankLines = false; // the frame of blank lines in the cells (own printing, advanced level)
    bool teacherNamesAlways = false; // "教师名" shown at every level (other name frames: nameFrames)
    bool fixedTeacherNames
        = false; // prints names and short names: the stored "教师名" choice is not restored
    // The arrangement's two options "横（…）" and "竖（…）"; none: the arrangement frame stays hidden.
    const char16_t* across = nullptr;
    const char16_t* down = nullptr;
    // Captions of the boxes the table uses in its own sense; none: the box is hidden (or keeps its caption).
    const char16_t* belowCaption = nullptr; // ChkBwfjs, shown with it ("课表外附教师")
    const char16_t* totalsCaption = nullptr; // ChkBhjm, shown with it ("附各科每周节数")
    const char16_t* codesCaption = nullptr; // ChkFjsjshidm ("附教师代码")
    const char16_t* partialCaption = nullptr; // ChkBwzfbfjs ("同一教师可在多组")
    const char16_t* withoutLessonsCaption = nullptr; // ChkHwkkb; none: "含无课的课表"
    const char16_t* countNoun
        = nullptr; // "被选的" + it: the count of chosen objects ("教师数"); none: no count
    const char16_t* perRowCaption = nullptr; // LblMpzs, its entries per row a paper setting ("　　每行人数")
    const char16_t* mergedCaption = nullptr; // ChkLpkhb, shown with it ("统一课代码代替班级")
    const char16_t* sameLineCaption = nullptr; // ChkTh, shown with it ("每位教师占用一行")
    const char16_t* rowItemsCaption = nullptr; // ChkBwfjshi, shown with it ("每行加表格项目")
    const char16_t* widthWord
        = nullptr; // after "增加" in the cell-width list's caption; none: "每格宽度字数"

    bool describes() const { return formatKind >= 0; }
    // Made in one output method only: the window chooses it and disables the other.
    bool ownPrintingOnly() const { return ownPrinting && !worksheet; }
    bool worksheetOnly() const { return worksheet && !ownPrinting; }
    bool chooses(ChosenObjects o) const { return (objects & o) != 0; }
    bool isRecordTable() const { return recordWord != nullptr; }
    bool isCalendar() const { return calendar != CalendarKind::None; }
    // The school and the year calendars: a cell per day.
    bool isDayCalendar() const { return calendar == CalendarKind::Term || calendar == CalendarKind::Year; }
    // The calendars of a term: the school calendar and the plans.
    bool isTermCalendar() const { return calendar == CalendarKind::Term || calendar == CalendarKind::Plan; }
};

// Every registration: the rows a test added (latest first), then the table's.
std::vector<ViewRegistration> viewRegistrations();

// The row that describes an item (kind -1) or a timetable kind of item 0; nullptr when there is none.
const ViewRegistration* describedItem(PrintItem item);
const ViewRegistration* describedKind(TimetableKind kind);
// The row of an item, or an empty row (no objects, no traits) when none describes it.
const ViewRegistration& itemRow(PrintItem item);

// The rows of the item list (item 0 "课表" and every listed item) or of the kind list, in list order.
std::vector<ViewRegistration> listedItems();
std::vector<ViewRegistration> listedKinds();

// The print-format kind of an item, or of the timetable kind for item 0 (the kind's number when no row
// describes it, the item + 10 for an item).
int formatKindOf(PrintItem item, TimetableKind kind);

} // namespace output
