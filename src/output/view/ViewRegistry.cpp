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

namespace output {

namespace {

ViewRegistration item(PrintItem i, ViewBuilder b, bool own = true, bool sheet = true)
{
    return ViewRegistration { i, -1, b, own, sheet };
}

ViewRegistration timetable(TimetableKind k, ViewBuilder b, bool own = true, bool sheet = true)
{
    return ViewRegistration { PrintItem::Timetables, static_cast<int>(k), b, own, sheet };
}

} // namespace

const std::vector<ViewRegistration>& viewRegistrations()
{
    static const std::vector<ViewRegistration> table = {
        // item 0, by timetable kind
        timetable(TimetableKind::Class, &Ckbjkb), timetable(TimetableKind::Teacher, &Ckjsjshikb),
        timetable(TimetableKind::Room, &Ckjsjshikb),
        timetable(TimetableKind::SubjectOverview, &Xsxkzb),
        timetable(TimetableKind::TeacherOverview, &Xsjsjshizb),
        timetable(TimetableKind::RoomOverview, &Xsjsjshizb),
        timetable(TimetableKind::SchoolOverview, &Ckxxzb), // with its table (schoolOverviewTable)
        timetable(TimetableKind::Blank, &Ckbjkb),
        timetable(TimetableKind::Merged, &Ckbjkb), // built as class timetables

        // the record tables and notices (items 1, 2, 17)
        item(PrintItem::LessonChanges, &CkLstk),
        item(PrintItem::Substitutions, &CkLsdaik),
        item(PrintItem::Notices, &CkNotices),

        // the reports (items 3 to 10, 15, 16)
        item(PrintItem::SchoolConditions, &Ckqxpktj, true, false),
        item(PrintItem::HeadTeachers, &Ckbzr),
        item(PrintItem::ClassCourses, &Ckbjkc, false, true),
        item(PrintItem::TeacherAssignments, &Ckjsrk),
        item(PrintItem::RoomUsage, &Ckjshisk),
        item(PrintItem::TeachersBySubject, &Ckxkjs),
        item(PrintItem::TeachersByGrade, &Cknjjs),
        item(PrintItem::UnifiedLessons, &Cktyk),
        item(PrintItem::TeacherNames, &Ckjsjjc),
        item(PrintItem::DailyTimes, &CkZxsjb),

        // the calendars (items 11 to 14)
        item(PrintItem::SchoolCalendar, &Ckxlnl),
        item(PrintItem::ActivityCalendar, &Ckxsljdb),
        item(PrintItem::TeachingProgress, &Ckxsljdb),
        item(PrintItem::YearCalendar, &Ckxlnl),
    };
    return table;
}

namespace {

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
    return i != PrintItem::Timetables || kind != static_cast<int>(TimetableKind::SchoolOverview)
        || schoolOverviewTable() != nullptr;
}

ViewBuilder findKindBuilder(PrintItem i, int kind, OutputMethod method)
{
    if (!kindAvailable(i, kind))
        return nullptr;
    for (const ViewRegistration& r : scopedBuilders()) {
        if (r.item == i && r.kind == kind
            && ((method == OutputMethod::OwnPrinting && r.ownPrinting)
                || (method == OutputMethod::Worksheet && r.worksheet)))
            return r.builder;
    }
    for (const ViewRegistration& r : viewRegistrations()) {
        if (r.item != i || r.kind != kind)
            continue;
        if ((method == OutputMethod::OwnPrinting && r.ownPrinting)
            || (method == OutputMethod::Worksheet && r.worksheet))
            return r.builder;
    }
    return nullptr;
}

} // namespace

ViewBuilder findItemBuilder(PrintItem i, OutputMethod method)
{
    return findKindBuilder(i, -1, method);
}

ViewBuilder findTimetableBuilder(TimetableKind kind, OutputMethod method)
{
    return findKindBuilder(PrintItem::Timetables, static_cast<int>(kind), method);
}

ViewBuilder findNoticeBuilder(int noticeKind, OutputMethod method)
{
    return findKindBuilder(PrintItem::Notices, noticeKind, method);
}

ViewBuilder findBuilder(PrintItem i, TimetableKind kind, OutputMethod method)
{
    return i == PrintItem::Timetables ? findTimetableBuilder(kind, method) : findItemBuilder(i, method);
}

ScopedViewBuilder::ScopedViewBuilder(const ViewRegistration& registration)
{
    scopedBuilders().push_back(registration);
}

ScopedViewBuilder::~ScopedViewBuilder()
{
    scopedBuilders().pop_back();
}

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

ScopedSchoolOverviewTable::ScopedSchoolOverviewTable(ViewBuilder table)
{
    scopedSchoolOverviewTable() = table;
}

ScopedSchoolOverviewTable::~ScopedSchoolOverviewTable()
{
    scopedSchoolOverviewTable() = nullptr;
}

bool timetableKindHasBuilder(TimetableKind kind)
{
    if (!kindAvailable(PrintItem::Timetables, static_cast<int>(kind)))
        return false;
    for (const ViewRegistration& r : viewRegistrations())
        if (r.item == PrintItem::Timetables && r.kind == static_cast<int>(kind) && r.builder)
            return true;
    return false;
}

} // namespace output
