// The scheduling window's boxes connected (the class box's presses and keys, the teacher and room boxes'
// part, the course box's click), and the course box: a course clicked (its lessons marked, its teachers and
// room chosen, or in the guided placing by teacher or room the classes still to place).
#include "adjust/gui/FrmKb.h"

#include "adjust/KbCells.h"
#include "adjust/KbHighlights.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/TimetableStore.h"
#include "windows/gui/WindowKit.h"

#include <QLabel>
#include <QStringList>
#include <vector>

using namespace Module1;

void FrmKb::connectBoxes()
{
    classBox().connectPresses([this](Qt::MouseButton b) { LstBj_MouseDown(b); });
    connectClassBoxKeys();
    teacherBox().connectHandlers();
    courseBox().connectHandlers();
}

// ---- Course box click
// ------------------------------------------------------------------------------------------

namespace {

// The course's lessons of class g/c marked on the class grid.
void markCourseLessons(FrmKb& w, int g, int c, int kch)
{
    KbGridArea& grids = w.grids();
    grids.Hfbbxs(g, c);
    grids.grid(0)->hide();
    const QString code = platform::Code(kch, 3);
    const int layer = std::max(1, gTimetableLayer);
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            if (gClassTimetable(layer, d, p, g, c).startsWith(code)) {
                const adjust::CellAddress a = adjust::CellOf(d, p);
                if (a.row < grids.grid(0)->rows() && a.col < grids.grid(0)->cols()
                    && grids.grid(0)->cellBackColor(a.row, a.col) != adjust::highlight::Lesson)
                    grids.grid(0)->setCellBackColor(a.row, a.col, adjust::highlight::Lesson);
            }
    grids.grid(0)->show();
}

// The room of the current course with teacher `teacher` chosen in the room box (the last class-data row of
// the two that gives one; none of them: no room selected).
void chooseCourseRoom(FrmKb& w, int g, int c, int teacher)
{
    const int course = w.session().mCurrentCourse;
    int room = 0;
    for (int q = 1; q <= gClassCourseCount(g, c); ++q) {
        if (gClassCourseData(q, 1, g, c) != course || gClassCourseData(q, 2, g, c) != teacher)
            continue;
        room = gClassCourseData(q, 5, g, c);
        if (room > 0)
            w.boxes().selectRoomByCode(room);
    }
    if (room == 0)
        w.boxes().selectRoomByCode(0);
}

// The teachers (with a joint teacher) and the room of the current course of class g/c chosen in their boxes,
// the teachers' grid titles marked while a course is current; no teacher found: the teacher box points at its
// first item.
void chooseCourseTeachers(FrmKb& w, int g, int c, bool courseCurrent)
{
    schedule::SchedulingSession& s = w.session();
    w.boxes().clearTeacherChoice();
    int teacher = 0;
    bool found = false;
    for (int r = 1; r <= gClassCourseCount(g, c); ++r) {
        if (gClassCourseData(r, 1, g, c) != s.mCurrentCourse)
            continue;
        found = true;
        teacher = gClassCourseData(r, 2, g, c);
        const int joint
            = gJointTeachingCount > 0 ? schedule::TimetableStore::jointTeacher(g, c, s.mCurrentCourse) : 0;
        w.boxes().selectTeachersByCode(teacher, joint);
        const std::vector<int> chosen = w.teacherBox().selectedTeacherCodes();
        w.commands().setCommandOn(QStringLiteral("MnuBp"), !chosen.empty());
        if (!gOperationMode.startsWith(u"多") && !w.grids().title(0)->text().isEmpty() && courseCurrent) {
            w.grids().Qbrbbtdsbb();
            for (const int t : chosen)
                for (int h = 1; h <= s.mGridCount - 1 && h < FrmKb::kGrids; ++h)
                    if (t > 0 && w.grids().gridCode(h) == t)
                        w.grids().setTitleColour(h, adjust::highlight::Lesson);
        }
        if (gRoomCount >= 1)
            chooseCourseRoom(w, g, c, teacher);
    }
    if (!found || teacher == 0)
        w.boxes().pointTeacherBoxAtFirst();
}

// Outside "人师" and "人室": the class chosen becomes the current class, and the course clicked its current
// course, its lessons marked and its teachers and room chosen.
void showCourseOfClass(FrmKb& w, int kch, bool courseCurrent)
{
    schedule::SchedulingSession& s = w.session();
    s.mCurrentGrade = w.boxes().HNj();
    s.mCurrentClass = w.boxes().HBj();
    if (w.boxes().listSelectedCount(schedule::ListBox::LstBj) > 0)
        w.commands().setCommandOn(QStringLiteral("MnuScbjkbkc"), true);
    for (const char* name : { "MnuQcqxkbkc", "MnuQcqxkbjs" })
        w.commands().setCommandOn(QString::fromLatin1(name), true);
    const int g = s.mCurrentGrade, c = s.mCurrentClass;
    if (gOperationMode == u"强行改课" || g <= 0 || c <= 0)
        return;
    s.mCurrentCourse = kch;
    markCourseLessons(w, g, c, kch);
    chooseCourseTeachers(w, g, c, courseCurrent);
}

// In "人师"/"人室": the class box's items for the classes of the course clicked (its slot in the guided
// placing table) with the lessons each still has to place on teacher or room x.
QStringList classesOfCourse(FrmKb& w, const QString& course, bool byTeacher, int x)
{
    schedule::SchedulingSession& s = w.session();
    QStringList items;
    const auto& table = s.mManualPlacingTable;
    int slot = 0;
    for (int i = 1; i <= w.boxes().listCount(schedule::ListBox::LstKc) && slot == 0; ++i)
        if (table.inBounds({ i, 0, 1 }) && !course.isEmpty() && table(i, 0, 1) == course.left(3))
            slot = i;
    const int classes = slot > 0 ? int(table(slot, 0, 2).size()) / 4 : 0;
    for (int j = 1; j <= classes; ++j) {
        const QString code = table(slot, 0, 2).mid((j - 1) * 4, 4);
        const int g = platform::ValInt(code.left(2)), c = platform::ValInt(code.mid(2, 2));
        QString name = gClassNames.inBounds({ g, c }) ? gClassNames(g, c) : QString();
        name = name.left(gClassNameWidth)
            + platform::FullBlanks(std::max(0, gClassNameWidth - int(name.size())));
        int lessons = table.inBounds({ slot, j, 2 }) ? platform::ValInt(table(slot, j, 2)) : 0;
        int makeUp = table.inBounds({ slot, j, 3 }) ? platform::ValInt(table(slot, j, 3)) : 0;
        for (int d = gFirstWeekday; d <= std::max(gLastWeekday, s.mWholeWeekLastWeekday); ++d)
            for (int p = 1; p <= std::max(gPeriodsPerDay, s.mWholeWeekPeriods); ++p) {
                const auto& cells = byTeacher ? gTeacherTimetable : gRoomTimetable;
                if (!cells.inBounds({ 1, d, p, x }))
                    continue;
                const QString& cell = cells(1, d, p, x);
                if (!cell.startsWith(course.left(3)) || cell.mid(3, 4) != code || lessons <= 0)
                    continue;
                --lessons;
                if (gMakeUpSeparate == 1 && (d > gRegularLastWeekday || p > gRegularLastPeriod))
                    makeUp = std::max(0, makeUp - 1);
            }
        QString item = code + name + NumberBlankPadded(2, lessons);
        if (gMakeUpSeparate == 1)
            item += QStringLiteral("(") + NumberBlankPadded(2, makeUp) + QStringLiteral(")");
        items << item;
        s.mUnsavedChange = QStringLiteral("1");
    }
    return items;
}

// The timetables of the first `classes` classes of the class box in the grids beside the class grid, greyed
// and disabled; every further grid in use hidden and blanked.
void showClassGridsOfCourse(FrmKb& w, int classes)
{
    KbGridArea& grids = w.grids();
    const int gridCount = w.session().mGridCount;
    for (int j = 1; j <= classes && j < FrmKb::kGrids && j <= gridCount - 1; ++j) {
        grids.setTitleColour(j, adjust::colour::LightGrey);
        grids.grid(size_t(j))->setEnabled(false);
        int g = 0, c = 0;
        w.boxes().Bjksnjbj(j - 1, g, c);
        grids.Xsbb(g, c, j);
        grids.Xsk00(j, 0xFF8080, 0, QString());
        grids.title(size_t(j))->setToolTip(QStringLiteral("在此单击显示详细的班级课表"));
        grids.title(size_t(j))->show();
        grids.grid(size_t(j))->show();
    }
    // Every grid in use beyond the classes is hidden and blanked, however many grids the layout has.
    for (int j = classes + 1; j <= gridCount - 1 && j < FrmKb::kGrids; ++j) {
        grids.Qyzbxs(j);
        grids.title(size_t(j))->hide();
        grids.grid(size_t(j))->hide();
    }
    grids.grid(0)->setEnabled(true);
    grids.arrangeClassWeeks();
}

// In "人师"/"人室": the classes of the course clicked with their lessons still to place, and their
// timetables.
void showClassesOfCourse(FrmKb& w, const QString& course)
{
    const bool byTeacher = gOperationMode == u"人师";
    const int x = byTeacher ? platform::ValInt(w.teacherBox().currentTeacherText().left(3))
                            : w.teacherBox().currentRoomCode();
    const QStringList classes = classesOfCourse(w, course, byTeacher, x);
    w.classBox().listOnly(classes);
    showClassGridsOfCourse(w, int(classes.size()));
    w.commands().setStateLabels(
        gOperationMode, byTeacher ? QStringLiteral("人排教师课表") : QStringLiteral("人排教室课表"));
    w.boxes().Xsts(QStringLiteral("　　在课程框选择某课程，在班级框选择某班级"));
}

} // namespace

void FrmKb::LstKc_Click()
{
    // A course clicked empties the teacher quick find, which shows the whole teacher box again.
    if (teacherBox().emptyQuickFind())
        teacherBox().TxtJskz_Change();
    if (gOperationMode == u"代课" || !gUserEventsEnabled)
        return;
    const QString course = boxes().currentItemText(schedule::ListBox::LstKc);
    if (gOperationMode != u"人师" && gOperationMode != u"人室")
        showCourseOfClass(*this, platform::ValInt(course.left(3)), !course.isEmpty());
    else
        showClassesOfCourse(*this, course);
}
