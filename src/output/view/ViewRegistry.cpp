#include "output/view/ViewRegistry.h"

#include "output/reports/Calendars.h"
#include "output/reports/DailyTimeTable.h"
#include "output/reports/PrintedNotices.h"
#include "output/reports/RoomUsageTable.h"
#include "output/reports/SubjectOverview.h"
#include "output/reports/SubstitutionTable.h"
#include "output/reports/TeacherAssignmentTable.h"
#include "output/reports/TeacherNamesTable.h"
#include "output/reports/TeachersByGradeTable.h"
#include "output/reports/TeachersBySubjectTable.h"
#include "output/reports/TempChangeTable.h"
#include "output/reports/UnifiedLessonTable.h"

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
        timetable(TimetableKind::SubjectOverview, &Xsxkzb, true, false),

        // the record tables and notices (items 1, 2, 17)
        item(PrintItem::LessonChanges, &CkLstk),
        item(PrintItem::Substitutions, &CkLsdaik),
        item(PrintItem::Notices, &CkNotices),

        // the reports (items 3 to 10, 15, 16)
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

ViewBuilder findItemBuilder(PrintItem i, OutputMethod method)
{
    for (const ViewRegistration& r : viewRegistrations()) {
        if (r.item != i || r.kind != -1)
            continue;
        if ((method == OutputMethod::OwnPrinting && r.ownPrinting)
            || (method == OutputMethod::Worksheet && r.worksheet))
            return r.builder;
    }
    return nullptr;
}

ViewBuilder findTimetableBuilder(TimetableKind kind, OutputMethod method)
{
    for (const ViewRegistration& r : viewRegistrations()) {
        if (r.item != PrintItem::Timetables || r.kind != static_cast<int>(kind))
            continue;
        if ((method == OutputMethod::OwnPrinting && r.ownPrinting)
            || (method == OutputMethod::Worksheet && r.worksheet))
            return r.builder;
    }
    return nullptr;
}

ViewBuilder findBuilder(PrintItem i, TimetableKind kind, OutputMethod method)
{
    return i == PrintItem::Timetables ? findTimetableBuilder(kind, method) : findItemBuilder(i, method);
}

bool itemHasBuilder(PrintItem i)
{
    for (const ViewRegistration& r : viewRegistrations())
        if (r.item == i && r.builder)
            return true;
    return false;
}

bool timetableKindHasBuilder(TimetableKind kind)
{
    for (const ViewRegistration& r : viewRegistrations())
        if (r.item == PrintItem::Timetables && r.kind == static_cast<int>(kind) && r.builder)
            return true;
    return false;
}

} // namespace output
