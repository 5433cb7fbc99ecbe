/*
 * Holds the table of everything the print window can build and answers lookups on it: which
 * builder makes an item or timetable kind by a given output method, and which row describes it.
 * Rows come from two stores, a constant table filled once by the add…Rows functions and a stack of
 * scoped rows that stand in for it while their objects live. Lookups walk the scoped rows first,
 * newest to oldest, then the table, and the first match wins. Builder lookups and descriptions are
 * matched separately, so one entry may take its builder from one row and its description from
 * another.
 */
#include "output/view/ViewRegistry.h"

#include "output/reports/Calendars.h"
#include "output/reports/ClassCourseTable.h"
#include "output/reports/ConditionsReport.h"
#include "output/reports/DailyTimeTable.h"
#include "output/reports/HeadTeacherTable.h"
#include "output/reports/PrintedNotices.h"
#include "output/reports/RoomUsageTable.h"
#include "output/reports/SchoolOverview.h"
#include "output/reports/SubjectOverview.h"
#include "output/reports/SubstitutionTable.h"
#include "output/reports/TeacherAssignmentTable.h"
#include "output/reports/TeacherNamesTable.h"
#include "output/reports/TeacherRoomOverview.h"
#include "output/reports/TeachersByGradeTable.h"
#include "output/reports/TeachersBySubjectTable.h"
#include "output/reports/TempChangeTable.h"
#include "output/reports/UnifiedLessonTable.h"
#include "output/view/TimetableViews.h"
#include "output/view/ViewDispatcher.h"

#include <algorithm>

namespace output {

namespace {

// Every name-frame flag used in the rows below, joined bit by bit. A row that needs fewer frames
// joins its own flags instead, as the teacher assignments do by leaving out kRoomNames.
constexpr unsigned kAllNameFrames = kClassNames | kCourseNames | kTeacherNames | kRoomNames;

// Rows store the kind as a plain int because the same field also serves rows that are not
// timetable kinds. The lookups cast the enum in the same way, so both sides compare equal numbers.
constexpr int number(TimetableKind kind)
{
    return static_cast<int>(kind);
}

// Item 0 "课表" and its timetable kinds.
void addTimetableRows(std::vector<ViewRegistration>& t)
{
    using enum PrintItem;
    using K = TimetableKind;
    // The first row describes the item itself: it sets no builder and no kind, and describedItem
    // asks for it with kind -1. The rows after it set a kind but no item, and are looked up under
    // Timetables. Their `row` counts from 0 again because the kinds form a list of their own, so
    // 课表 and 班级课表 can both have row 0. Some builders serve several kinds: Ckbjkb makes the class,
    // blank and merged timetables, so a change in it reaches all three.
    t.insert(t.end(),
        {
            // item 0, by timetable kind: the title is composed of the kind, the days and the periods
            { .item = Timetables,
                .caption = u"课表",
                .row = 0,
                .formatKind = formatKind(K::Class),
                .nameFrames = kClassNames | kCourseNames | kRoomNames,
                .objects = kClasses,
                .teacherNamesAlways = true,
                .belowCaption = u"课表外附教师" },
            { .kind = number(K::Class),
                .builder = &Ckbjkb,
                .caption = u"班级课表",
                .row = 0,
                .formatKind = formatKind(K::Class),
                .uprightByDefault = true },
            { .kind = number(K::Teacher),
                .builder = &Ckjsjshikb,
                .caption = u"教师课表",
                .row = 1,
                .formatKind = formatKind(K::Teacher),
                .uprightByDefault = true },
            { .kind = number(K::Room),
                .builder = &Ckjsjshikb,
                .caption = u"教室课表",
                .row = 2,
                .formatKind = formatKind(K::Room),
                .uprightByDefault = true },
            { .kind = number(K::SubjectOverview),
                .builder = &Xsxkzb,
                .caption = u"学科总表",
                .row = 3,
                .titleScope = TitleScope::Grades,
                .titleCourses = TitleCourses::Always,
                .formatKind = formatKind(K::SubjectOverview) },
            { .kind = number(K::TeacherOverview),
                .builder = &Xsjsjshizb,
                .caption = u"教师总表",
                .row = 4,
                .someTeachersInTitle = true,
                .titleScope = TitleScope::Grades,
                .titleCourses = TitleCourses::ByClassAndCourse,
                .formatKind = formatKind(K::TeacherOverview) },
            { .kind = number(K::RoomOverview),
                .builder = &Xsjsjshizb,
                .caption = u"教室总表",
                .row = 5,
                .titleScope = TitleScope::SomeRooms,
                .formatKind = formatKind(K::RoomOverview) },
            // with its table (schoolOverviewTable)
            { .kind = number(K::SchoolOverview),
                .builder = &Ckxxzb,
                .caption = u"学校总表",
                .row = 6,
                .titleScope = TitleScope::Grades,
                .formatKind = formatKind(K::SchoolOverview) },
            { .kind = number(K::Blank),
                .builder = &Ckbjkb,
                .caption = u"空白课表",
                .row = 7,
                .formatKind = formatKind(K::Blank),
                .uprightByDefault = true },
            // built as class timetables
            { .kind = number(K::Merged),
                .builder = &Ckbjkb,
                .caption = u"合并课表",
                .row = 8,
                .formatKind = formatKind(K::Merged) },
        });
}

// The record tables and the notices.
void addRecordRows(std::vector<ViewRegistration>& t)
{
    using enum PrintItem;
    // The two record tables take list rows 1 and 2, straight after the timetables. The notices row
    // sets neither `row` nor `caption`, the two values listed() asks for before it takes an entry;
    // it gives a builder, a format kind and flags.
    t.insert(t.end(),
        {
            // the record tables and notices (items 1, 2, 17)
            { .item = LessonChanges,
                .builder = &CkLstk,
                .caption = u"临时调课表",
                .row = 1,
                .titleWord = u"临时调课表",
                .formatKind = formatKind(LessonChanges),
                .nameFrames = kAllNameFrames,
                .objects = kGrades | kClasses,
                .recordWord = u"调",
                .datesChosen = true,
                .partialBox = true },
            { .item = Substitutions,
                .builder = &CkLsdaik,
                .caption = u"临时代课表",
                .row = 2,
                .titleWord = u"临时代课表",
                .formatKind = formatKind(Substitutions),
                .nameFrames = kAllNameFrames,
                .objects = kGrades | kClasses,
                .recordWord = u"代",
                .datesChosen = true,
                .partialBox = true },
            // listed with the caption of the caller's mode ("临时调课通知", ...), titled by it
            { .item = Notices,
                .builder = &CkNotices,
                .formatKind = formatKind(Notices),
                .datesChosen = true,
                .plainText = true },
        });
}

// The conditions and the reports of classes and teachers (items 3 to 6).
void addClassAndTeacherReports(std::vector<ViewRegistration>& t)
{
    using enum PrintItem;
    // SchoolConditions switches off worksheets and ClassCourses switches off own printing, so
    // findItemBuilder gives nullptr when one of them is asked for by the method it lacks. Two rows
    // also name an `after` step that goes with their builder: a replacement builder has to leave
    // the state that step reads, or be registered with a step of its own.
    t.insert(t.end(),
        {
            // the reports (items 3 to 10, 15, 16)
            { .item = SchoolConditions,
                .builder = &Ckqxpktj,
                .after = &afterSchoolConditions,
                .worksheet = false,
                .caption = u"全校排课条件",
                .row = 3,
                .titleWord = u"全校排课条件",
                .formatKind = formatKind(SchoolConditions),
                .plainText = true },
            { .item = HeadTeachers,
                .builder = &Ckbzr,
                .caption = u"班主任和人数",
                .row = 4,
                .titleWord = u"班主任和人数表",
                .titleScope = TitleScope::Grades,
                .formatKind = formatKind(HeadTeachers),
                .nameFrames = kClassNames,
                .heightHint = HeightHint::PrintInPartsOrFewerGrades,
                .uprightByDefault = true,
                .objects = kGrades,
                .across = u"行年级列班级",
                .down = u"列年级行班级",
                .codesCaption = u"附教师代码",
                .countNoun = u"班级数" },
            { .item = ClassCourses,
                .builder = &Ckbjkc,
                .ownPrinting = false,
                .caption = u"班级课程情况表",
                .row = 5,
                .titleWord = u"班级课程情况表",
                .titleScope = TitleScope::Grades,
                .formatKind = formatKind(ClassCourses),
                .nameFrames = kAllNameFrames,
                .fromClassData = true,
                .objects = kGrades | kClasses,
                .alignmentLists = true,
                .partialBox = true,
                .presetTicks = true,
                .blankLines = true,
                .across = u"行班级列课程",
                .down = u"列班级行课程",
                .totalsCaption = u"附各科每周节数",
                .codesCaption = u"附教师代码",
                .partialCaption = u"包含全校所有课程",
                .countNoun = u"班级数" },
            { .item = TeacherAssignments,
                .builder = &Ckjsrk,
                .after = &afterTeacherAssignments,
                .caption = u"教师任课情况表",
                .row = 6,
                .titleWord = u"教师任课情况表",
                .someTeachersInTitle = true,
                .titleScope = TitleScope::Grades,
                .titleCourses = TitleCourses::ByClassAndCourse,
                .formatKind = formatKind(TeacherAssignments),
                .nameFrames = kClassNames | kCourseNames | kTeacherNames,
                .heightHint = HeightHint::FewerChosen,
                .fromClassData = true,
                .tooWideAdvice = u"“末列字数”框选择较小的值，",
                .objects = kTeachers | kClasses,
                .teacherChoice = TeacherChoice::ModeByNameFirst,
                .refusesEmptyChoice = true,
                .lastColumnBox = true,
                .withoutLessonsBox = true,
                .partialBox = true,
                .teacherNamesAlways = true,
                .belowCaption = u"班主任加1节班会",
                .totalsCaption = u"附各班每周节数",
                .codesCaption = u"附教师代码",
                .withoutLessonsCaption = u"含无课的教师",
                .countNoun = u"教师数",
                .mergedCaption = u"统一课代码代替班级",
                .sameLineCaption = u"每位教师占用一行",
                .rowItemsCaption = u"每行加表格项目" },
        });
}

// The reports of rooms, teacher groups, unified lessons, names and times (items 7 to 10, 15, 16).
void addOtherReports(std::vector<ViewRegistration>& t)
{
    using enum PrintItem;
    // The list rows here jump from 10 to 15 because the calendars take 11 to 14; sorting closes
    // the gap. A title word may be shared where captions may not help: the subject and grade
    // tables both use 教师表 and differ in titleScope and titleCourses. The same box can also mean
    // different things from table to table, so its caption is set by row: partialBox reads
    // 同一教师可在多组 for these two but 包含全校所有课程 for the class courses.
    t.insert(t.end(),
        {
            { .item = RoomUsage,
                .builder = &Ckjshisk,
                .caption = u"教室上课情况表",
                .row = 7,
                .titleWord = u"教室上课情况表",
                .someTeachersInTitle = true,
                .formatKind = formatKind(RoomUsage),
                .nameFrames = kClassNames | kCourseNames | kRoomNames,
                .heightHint = HeightHint::FewerChosen,
                .fromClassData = true,
                .objects = kRooms,
                .refusesEmptyChoice = true,
                .lastColumnBox = true,
                .withoutLessonsBox = true,
                .partialBox = true,
                .totalsCaption = u"附各室每周节数",
                .codesCaption = u"附教室代码",
                // The count's box keeps the caption of the room tables' own rule ("包含无课教室").
                .withoutLessonsCaption = u"包含无课教室",
                .countNoun = u"教室数" },
            { .item = TeachersBySubject,
                .builder = &Ckxkjs,
                .caption = u"学科教师表",
                .row = 8,
                .titleWord = u"教师表",
                .titleScope = TitleScope::GradesBelowSchool,
                .titleCourses = TitleCourses::Always,
                .formatKind = formatKind(TeachersBySubject),
                .nameFrames = kCourseNames | kTeacherNames,
                .heightHint = HeightHint::PrintInPartsOrUpright,
                .fromClassData = true,
                .uprightByDefault = true,
                .objects = kGrades | kCourses,
                .partialBox = true,
                .teacherNamesAlways = true,
                .across = u"行课程列教师",
                .down = u"列课程行教师",
                .totalsCaption = u"附同一教师多组出现标志",
                .codesCaption = u"附教师代码",
                .partialCaption = u"同一教师可在多组",
                .countNoun = u"课程数" },
            { .item = TeachersByGrade,
                .builder = &Cknjjs,
                .caption = u"年级教师表",
                .row = 9,
                .titleWord = u"教师表",
                .titleScope = TitleScope::Grades,
                .titleCourses = TitleCourses::NamesOnly,
                .formatKind = formatKind(TeachersByGrade),
                .nameFrames = kTeacherNames,
                .heightHint = HeightHint::PrintInPartsOrUpright,
                .fromClassData = true,
                .uprightByDefault = true,
                .objects = kGrades | kCourses,
                .partialBox = true,
                .teacherNamesAlways = true,
                .across = u"行年级列教师",
                .down = u"列年级行教师",
                .totalsCaption = u"附同一教师多组出现标志",
                .codesCaption = u"附教师代码",
                .partialCaption = u"同一教师可在多组",
                .countNoun = u"班级数" },
            { .item = UnifiedLessons,
                .builder = &Cktyk,
                .caption = u"统一课表",
                .row = 10,
                .titleWord = u"统一课表",
                .formatKind = formatKind(UnifiedLessons),
                .nameFrames = kAllNameFrames },
            { .item = TeacherNames,
                .builder = &Ckjsjjc,
                .after = &afterTeacherNames,
                .caption = u"教师及其简称表",
                .row = 15,
                .titleWord = u"教师及其简称表",
                .someTeachersInTitle = true,
                .titleScope = TitleScope::Grades,
                .titleCourses = TitleCourses::ByClassAndCourse,
                .formatKind = formatKind(TeacherNames),
                .heightHint = HeightHint::PaperOnly,
                .entriesAcross = true,
                .objects = kTeachers,
                .teacherChoice = TeacherChoice::ModeStored,
                .fixedTeacherNames = true,
                .codesCaption = u"附教师代码",
                .withoutLessonsCaption = u"含无课的教师",
                .countNoun = u"教师数",
                .perRowCaption = u"　　每行人数" },
            { .item = DailyTimes,
                .builder = &CkZxsjb,
                .after = &afterDailyTimes,
                .caption = u"作息时间表",
                .row = 16,
                .titleWord = u"作息时间表",
                .formatKind = formatKind(DailyTimes),
                .heightHint = HeightHint::PaperOnly,
                .bodySizeDefault = 12,
                .titleSizeDefault = 16 },
        });
}

// The calendars (items 11 to 14).
void addCalendarRows(std::vector<ViewRegistration>& t)
{
    using enum PrintItem;
    // Two builders make the four calendars: Ckxlnl the school and year calendars, Ckxsljdb the
    // activity calendar and the teaching progress. The rows of a pair differ in their mode word,
    // title and defaults, so a change to either builder has to be tried with both of its items.
    t.insert(t.end(),
        {
            // the calendars (items 11 to 14): each puts its mode word in place of the caller's while chosen
            { .item = SchoolCalendar,
                .builder = &Ckxlnl,
                .caption = u"校历",
                .row = 11,
                .titleWord = u"校历",
                .termInTitle = true,
                .formatKind = formatKind(SchoolCalendar),
                .heightHint = HeightHint::PaperOnly,
                .modeWord = u"校历",
                .tooWideAdvice = u"“月日格式”选择较简单的格式，",
                .centredAlone = true,
                .widthChoiceDefault = 1,
                .calendar = CalendarKind::Term,
                .alignmentLists = true },
            { .item = ActivityCalendar,
                .builder = &Ckxsljdb,
                .caption = u"行事历",
                .row = 12,
                .titleWord = u"行事历",
                .termInTitle = true,
                .formatKind = formatKind(ActivityCalendar),
                .heightHint = HeightHint::PaperOnly,
                .modeWord = u"行事历",
                .tooWideAdvice = u"“月日格式”选择较简单的格式，",
                .centredAlone = true,
                .widthChoiceDefault = 5,
                .calendar = CalendarKind::Plan,
                .widthWord = u"工作安排宽度" },
            { .item = TeachingProgress,
                .builder = &Ckxsljdb,
                .caption = u"教学进度表",
                .row = 13,
                .titleWord = u"教学进度表",
                .termInTitle = true,
                .formatKind = formatKind(TeachingProgress),
                .heightHint = HeightHint::PaperOnly,
                .modeWord = u"进度表",
                .tooWideAdvice = u"“月日格式”选择较简单的格式，",
                .widthChoiceDefault = 5,
                .calendar = CalendarKind::Plan,
                .widthWord = u"教学内容宽度" },
            { .item = YearCalendar,
                .builder = &Ckxlnl,
                .caption = u"年历",
                .row = 14,
                .titleWord = u"年历",
                .rangeYearInTitle = true,
                .formatKind = formatKind(YearCalendar),
                .heightHint = HeightHint::PaperOnly,
                .modeWord = u"年历",
                .tooWideAdvice = u"“月日格式”选择较简单的格式，",
                .calendar = CalendarKind::Year,
                .alignmentLists = true },
        });
}

// One row per table. Item rows and kind rows keep the numbers of TableKinds.h (stored in the print-format
// file and in gPrintRequest); the list row is the entry's place in its list, which the window maps to the
// item or kind through the row, never through the place.
const std::vector<ViewRegistration>& registryTable()
{
    // Filled on the first call and constant from then on, which keeps the addresses that
    // described() hands out valid for the rest of the run. The order of the add calls decides only
    // which of two rows with the same item and kind is found first; the order seen in the window
    // comes from `row`.
    static const std::vector<ViewRegistration> table = [] {
        std::vector<ViewRegistration> t;
        addTimetableRows(t);
        addRecordRows(t);
        addClassAndTeacherReports(t);
        addOtherReports(t);
        addCalendarRows(t);
        return t;
    }();
    return table;
}

// The rows added for a time, oldest first, used as a stack by ScopedViewBuilder. Adding a row may
// move the whole vector, so a pointer or reference to one of these rows must not be kept across
// the making or ending of another scope.
std::vector<ViewRegistration>& scopedBuilders()
{
    static std::vector<ViewRegistration> builders;
    return builders;
}

ViewBuilder& scopedSchoolOverviewTable()
{
    static ViewBuilder table = nullptr;
    return table;
}

// Kind 6 needs the table of the school overview as well as its view.
bool kindAvailable(PrintItem i, int kind)
{
    // The conditions are tried from left to right, so the table is looked up for the school
    // overview alone. Every other item or kind passes at once, including Timetables with kind -1.
    return i != PrintItem::Timetables || kind != static_cast<int>(TimetableKind::SchoolOverview)
        || schoolOverviewTable() != nullptr;
}

// Tells whether a row may serve the method. SchoolConditions, for example, has `worksheet` false:
// Worksheet fails both halves and gives false. A method that is neither of the two named here
// gives false as well.
bool madeBy(const ViewRegistration& r, OutputMethod method)
{
    return (method == OutputMethod::OwnPrinting && r.ownPrinting)
        || (method == OutputMethod::Worksheet && r.worksheet);
}

// The common search behind the three public builder lookups. Item and kind must both match
// exactly, with no falling back from a kind to its item's row. It returns nullptr when no row
// fits, so callers have to test the result.
ViewBuilder findKindBuilder(PrintItem i, int kind, OutputMethod method)
{
    if (!kindAvailable(i, kind))
        return nullptr;
    // A row without a builder, or one that does not serve the method, is passed over and the
    // search goes on. A scoped row meant only for worksheets therefore leaves own printing with
    // the table's builder. The rows walked are copies that end with the loop, so the builder is
    // returned by value and never a pointer to `r`.
    for (const ViewRegistration& r : viewRegistrations())
        if (r.item == i && r.kind == kind && r.builder && madeBy(r, method))
            return r.builder;
    return nullptr;
}

// Finds the row that describes an item (kind -1) or a kind, whatever output methods it serves. It
// walks the two stores directly instead of calling viewRegistrations(), whose rows are temporary
// copies: a pointer to one of those would dangle on return.
const ViewRegistration* described(PrintItem i, int kind)
{
    // Walked backwards so that the newest scoped row wins. A scoped row whose describes() is false
    // is skipped here, so it can replace a builder while the table's row keeps supplying the
    // captions.
    for (auto it = scopedBuilders().rbegin(); it != scopedBuilders().rend(); ++it)
        if (it->item == i && it->kind == kind && it->describes())
            return &*it;
    for (const ViewRegistration& r : registryTable())
        if (r.item == i && r.kind == kind && r.describes())
            return &r;
    // Reached when neither store has a describing row; describedItem and describedKind pass this
    // nullptr on, while itemRow and formatKindOf put a default in its place.
    return nullptr;
}

// The described rows of one list, in list order; a row a test added stands for the table's row of its table.
std::vector<ViewRegistration> listed(bool kinds)
{
    std::vector<ViewRegistration> rows;
    // Takes the row by reference because its address is compared below. Feeding it copies, such as
    // those of viewRegistrations(), would make that comparison fail for every row and leave the
    // list empty.
    const auto take = [&rows, kinds](const ViewRegistration& r) {
        // The item row of the timetables has a negative kind, so it counts as an item and appears
        // in the item list, while its kinds go to the other list.
        const bool kindRow = r.item == PrintItem::Timetables && r.kind >= 0;
        // The address test lets in only the row that described() picks, so an item or kind is
        // listed at most once. If a scoped row describes RoomUsage, the table's RoomUsage row is
        // left out. When the picked row lacks a list row or a caption, the entry is missing
        // altogether, because the row it hides does not come back.
        if (kindRow == kinds && r.row >= 0 && r.caption && described(r.item, r.kind) == &r)
            rows.push_back(r);
    };
    for (auto it = scopedBuilders().rbegin(); it != scopedBuilders().rend(); ++it)
        take(*it);
    for (const ViewRegistration& r : registryTable())
        take(r);
    // Puts the entries in list order whatever the order of registration: the calendars, rows 11 to
    // 14, are appended after rows 15 and 16 but come out before them. Being stable, the sort keeps
    // scoped rows ahead of table rows with the same number.
    std::stable_sort(rows.begin(), rows.end(),
        [](const ViewRegistration& a, const ViewRegistration& b) { return a.row < b.row; });
    return rows;
}

} // namespace

// Builds a new vector on each call, so the caller holds a snapshot that later scopes do not
// change. Scoped rows come first, newest to oldest, then the table, and nothing is removed: a
// replaced row is still there, only further back. Callers that want one answer must stop at the
// first match.
std::vector<ViewRegistration> viewRegistrations()
{
    std::vector<ViewRegistration> rows(scopedBuilders().rbegin(), scopedBuilders().rend());
    rows.insert(rows.end(), registryTable().begin(), registryTable().end());
    return rows;
}

// Returns nullptr when nothing describes the item. The pointer leads into the registry itself; if
// it points at a scoped row, it must not be used after a scope has been added or ended.
const ViewRegistration* describedItem(PrintItem item)
{
    return described(item, -1);
}

// The same search under Timetables with the kind's number, with the same limits on how long the
// pointer may be kept.
const ViewRegistration* describedKind(TimetableKind kind)
{
    return described(PrintItem::Timetables, static_cast<int>(kind));
}

// Spares callers the null test: an item without a description gets a row with default values. Such
// a result cannot be told from a real row by its reference, so use describedItem where the
// difference matters.
const ViewRegistration& itemRow(PrintItem item)
{
    // Static because the function returns a reference to it, which has to outlive the call.
    static const ViewRegistration none;
    const ViewRegistration* r = describedItem(item);
    return r ? *r : none;
}

// The items for the window's list, including the timetables as a single entry. The rows are
// copies, so they stay usable after a scope ends.
std::vector<ViewRegistration> listedItems()
{
    return listed(false);
}

std::vector<ViewRegistration> listedKinds()
{
    return listed(true);
}

// Gives the number of the chosen table in the print-format file. `kind` counts only when the item
// is Timetables and is ignored otherwise. A description found in the registry decides, so a scoped
// row can carry its own number; without one, formatKind works it out from the enum, as the table's
// rows do.
int formatKindOf(PrintItem item, TimetableKind kind)
{
    if (item == PrintItem::Timetables) {
        const ViewRegistration* r = describedKind(kind);
        return r ? r->formatKind : formatKind(kind);
    }
    const ViewRegistration* r = describedItem(item);
    return r ? r->formatKind : formatKind(item);
}

// Searches with kind -1. For Timetables the table has no builder on that row, so the builder has
// to be asked for by kind through findTimetableBuilder.
ViewBuilder findItemBuilder(PrintItem i, OutputMethod method)
{
    return findKindBuilder(i, -1, method);
}

ViewBuilder findTimetableBuilder(TimetableKind kind, OutputMethod method)
{
    return findKindBuilder(PrintItem::Timetables, static_cast<int>(kind), method);
}

// The notice kind goes into the same field that holds the timetable kind elsewhere; the item keeps
// the two apart. Only a Notices row with exactly this number is found.
ViewBuilder findNoticeBuilder(int noticeKind, OutputMethod method)
{
    return findKindBuilder(PrintItem::Notices, noticeKind, method);
}

// Stores a copy of the registration, so the caller's object need not outlive this one. From here
// on the row comes before the table and all earlier scoped rows in every lookup.
ScopedViewBuilder::ScopedViewBuilder(const ViewRegistration& registration)
{
    scopedBuilders().push_back(registration);
}

// Removes the last row, whichever object added it. Scopes must therefore end in the reverse order
// of their making, as local variables do; otherwise one scope would take away another's row.
ScopedViewBuilder::~ScopedViewBuilder()
{
    scopedBuilders().pop_back();
}

// True if a row of the item has a builder, whatever its kind or output method. Timetables counts
// through its kind rows although findItemBuilder gives nullptr for it, and a true answer does not
// promise a builder for the method now chosen.
bool itemHasBuilder(PrintItem i)
{
    for (const ViewRegistration& r : viewRegistrations())
        if (r.item == i && r.builder)
            return true;
    return false;
}

ViewBuilder schoolOverviewTable()
{
    // The builder of the school overview's table; a test's scoped one stands in for it.
    return scopedSchoolOverviewTable() ? scopedSchoolOverviewTable() : &Xsxxzb;
}

// Sets the single slot, replacing whatever was there. The destructor empties it and does not
// restore an earlier value, so only one such object should live at a time.
ScopedSchoolOverviewTable::ScopedSchoolOverviewTable(ViewBuilder table)
{
    scopedSchoolOverviewTable() = table;
}

ScopedSchoolOverviewTable::~ScopedSchoolOverviewTable()
{
    scopedSchoolOverviewTable() = nullptr;
}

// The counterpart of itemHasBuilder for one timetable kind. It also ignores the output method, so
// the builder itself still has to be looked up with findTimetableBuilder and tested.
bool timetableKindHasBuilder(TimetableKind kind)
{
    // Tested before the rows because the school overview needs two builders, its view and its
    // table; finding the view's row alone would not be enough.
    if (!kindAvailable(PrintItem::Timetables, static_cast<int>(kind)))
        return false;
    for (const ViewRegistration& r : viewRegistrations())
        if (r.item == PrintItem::Timetables && r.kind == static_cast<int>(kind) && r.builder)
            return true;
    return false;
}

} // namespace output
