#include "schedule/LessonRemoval.h"

#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/BoxItemCounts.h"
#include "schedule/RulePredicates.h"

namespace schedule {

using namespace Module1;
using namespace boxitems;

namespace {

constexpr int kFreedCellBackground = 0xE0E0E0; // light grey
const QString kBlankedCell = QStringLiteral("  ");

// Empties the class cell of both layers and takes the lesson out of the teacher and room timetables.
void removeFromTimetables(TimetableStore& store, int Nj, int Bj, int Xq, int Jc, int Kch, int Jsh, int Jshih)
{
    releaseTemporaryLesson(store, Nj, Bj, Xq, Jc);
    gClassTimetable(1, Xq, Jc, Nj, Bj).clear();
    gClassTimetable(2, Xq, Jc, Nj, Bj).clear();
    store.session().noteClassWritten(Nj, Bj);
    store.Qrbjshibyjk(Jsh, Xq, Jc, Kch, Jshih, Nj, Bj, 1);
    // A forced lesson taken out by hand leaves the other class's lessons where they are (the eraser only
    // empties cells holding this lesson); its conflict record must go too, or a later exchange or check
    // would still count a lesson that is no longer there.
    DropConflictRecord(store.session(), Nj, Bj, Xq, Jc);
}

// The selected item of a single-choice box, -1 when none.
int selectedItem(const TimetableView& view, ListBox box)
{
    if (const int index = view.boxes().listIndex(box); index >= 0)
        return index;
    for (int i = 0; i < view.boxes().listCount(box); ++i)
        if (view.boxes().listItemSelected(box, i))
            return i;
    return -1;
}

// The grade's number within its school stage, by the school type. Types 12 and 13 (a preparatory class
// before a junior or a complete secondary school) begin their grades after the primary years, as types 4
// and 2 do, and count them the same way.
int gradeNumber(int grade)
{
    const int primary = gSchoolSystemYears[0];
    const int junior = gSchoolSystemYears[1];
    const int senior = gSchoolSystemYears[2];
    switch (gSchoolType) {
    case 1:
        return grade - primary - junior - senior;
    case 2:
    case 4:
    case 5:
    case 12:
    case 13:
        return grade - primary;
    case 3:
    case 6:
        return grade - primary - junior;
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
        return grade;
    default:
        return 0;
    }
}

} // namespace

QString HJbdm(int x)
{
    if (gClassCodeDigits != 2 && gMaxClassesPerGrade > 9)
        return NumberZeroPadded(2, x);
    if (x < 10)
        return NumberText(x);
    static const QString signs = QStringLiteral(":!@#$%^&*()_+|-=\\{}[];'<>?,./~`");
    if (x <= 40)
        return signs.at(x - 10);
    if (x <= 66)
        return QChar(u'a' + (x - 41));
    if (x <= 92)
        return QChar(u'A' + (x - 67));
    return {};
}

QString ClassShortCode(int Nj, int Bj)
{
    // As the teacher grids write it: in school types 9 and 10 a grade number of two digits takes one
    // character, as a class number does.
    const int d = gradeNumber(Nj);
    const QString grade = (gSchoolType == 9 || gSchoolType == 10) && d >= 10 ? HJbdm(d) : NumberText(d);
    return grade + HJbdm(Bj);
}

void releaseTemporaryLesson(TimetableStore& store, int Nj, int Bj, int Xq, int Jc)
{
    const ClassCell temporary = ParseClassCell(gClassTimetable(2, Xq, Jc, Nj, Bj));
    if (temporary.isFree() || temporary.isUnified())
        return;
    const ClassCell longTerm = ParseClassCell(gClassTimetable(1, Xq, Jc, Nj, Bj));
    if (!longTerm.isFree() && longTerm.course == temporary.course && longTerm.teacher == temporary.teacher
        && longTerm.room == temporary.room)
        return;
    store.Qrbjshibyjk(temporary.teacher, Xq, Jc, temporary.course, temporary.room, Nj, Bj, 2);
}

void Scrbnjk(TimetableStore& store, int Nj, int Bj, int Xq, int Jc, int Kch, int Jsh, int Jshih, int Rplpjs)
{
    const SchedulingSession& session = store.session();
    TimetableView& view = store.view();
    // Teacher grids show a class lesson by the class's short code, a meeting lesson by "班".
    const QString shortCode = ClassShortCode(Nj, Bj);
    const bool meeting = isMeetingCourse(Kch);

    for (int p = Jc; p <= Jc + Rplpjs - 1; ++p) {
        removeFromTimetables(store, Nj, Bj, Xq, p, Kch, Jsh, Jshih);
        view.grids().Xskmrs(0, Xq, p, kBlankedCell);
        for (gCurrentGridIndex = 1; gCurrentGridIndex <= session.mGridCount - 1; ++gCurrentGridIndex) {
            const int grid = gCurrentGridIndex;
            const QString shown = view.grids().gridCellText(grid, Xq, p);
            if (shown == shortCode || (meeting && shown == u"班")) {
                view.grids().Xsrbhjdyz(grid, Xq, p, Nj, Bj, Kch, Jsh);
                view.grids().Xshjrk(grid, Xq, p, Nj, Bj, Kch);
            }
        }
    }

    // The course's items get the lesson back to place, once for the call.
    if (!gCourseNames.inBounds({ Kch }))
        return;
    const QString name = platform::TrimRight(gCourseNames[Kch]);
    const bool makeUp = gMakeUpSeparate > 0 && outsideRegularRange(Xq, Jc);
    for (int i = 0; i < view.boxes().listCount(ListBox::LstRbkc); ++i) {
        QString item = view.boxes().listItem(ListBox::LstRbkc, i);
        if (platform::TrimRight(platform::Mid(item, 4, 9)) != name)
            continue;
        setItemCount(item, kCountAt, itemCount(item, kCountAt) + 1);
        if (makeUp)
            setItemCount(item, kMakeUpCountAt, itemCount(item, kMakeUpCountAt) + 1);
        view.boxes().setListItem(ListBox::LstRbkc, i, item);
    }
}

void Scrs1jk(TimetableStore& store, int Nj, int Bj, int Xq, int Jc, int Kch, int Jsh, int Jshih)
{
    TimetableView& view = store.view();
    removeFromTimetables(store, Nj, Bj, Xq, Jc, Kch, Jsh, Jshih);
    view.grids().Xskmrs(0, Xq, Jc, kBlankedCell);

    // The class's grid: the first whose title names the class.
    const int classItems = view.boxes().listCount(ListBox::LstBj);
    bool found = false;
    for (gCurrentGridIndex = 1; gCurrentGridIndex <= classItems; ++gCurrentGridIndex) {
        int grade = 0, cls = 0;
        if (view.grids().gridClass(gCurrentGridIndex, grade, cls) && grade == Nj && cls == Bj) {
            found = true;
            break;
        }
    }
    if (found) {
        const int grid = gCurrentGridIndex;
        view.grids().Xskmrs(grid, Xq, Jc, QString());
        view.grids().Gsxs(grid, Xq, Jc, kFreedCellBackground, 0);
        // The class box counts the lessons of the course the course box shows.
        const int course = selectedItem(view, ListBox::LstKc);
        QString item = view.boxes().listItem(ListBox::LstBj, grid - 1);
        if (course >= 0
            && platform::ValInt(platform::Left(view.boxes().listItem(ListBox::LstKc, course), 3)) == Kch
            && !item.isEmpty()) {
            const int countAt = gClassNameWidth + 5;
            setItemCount(item, countAt, itemCount(item, countAt) + 1);
            if (gMakeUpSeparate == 1 && (Xq > gRegularLastWeekday || Jc > gRegularLastPeriod))
                setItemCount(item, countAt + 3, itemCount(item, countAt + 3) + 1);
            view.boxes().setListItem(ListBox::LstBj, grid - 1, item);
        }
    }

    if (gClassScheduled(Nj, Bj) == 1) {
        --gScheduledClassCount;
        view.boxes().Xsywpbjs();
    }
    gClassScheduled(Nj, Bj) = 0;
}

} // namespace schedule
