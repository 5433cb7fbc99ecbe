// The click dispatch of the scheduling window's grids and the parking places' labels.
#include "adjust/gui/FrmKb_click.h"

#include "adjust/KbCells.h"
#include "adjust/gui/FrmKb_band.h"
#include "adjust/gui/FrmKb_coursebox.h"
#include "adjust/gui/FrmKb_grids.h"
#include "adjust/gui/FrmKb_menu.h"
#include "adjust/gui/FrmKb_teacherbox.h"
#include "adjust/gui/KbHost.h"
#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/ChecksSupport.h"
#include "schedule/ParkingPlaces.h"
#include "schedule/RulePredicates.h"
#include "schedule/SwapEngine.h"
#include "windows/gui/WindowKit.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

using namespace Module1;
using schedule::CellMark;

namespace {

const QString kWindowNameClick = QStringLiteral("排课调课窗体");

// The teacher's (or room's) cell of a layer; "" outside the table.
QString teacherCell(int layer, int d, int p, int t)
{
    return gTeacherTimetable.inBounds({ layer, d, p, t }) ? gTeacherTimetable(layer, d, p, t) : QString();
}

QString roomCell(int layer, int d, int p, int r)
{
    return gRoomTimetable.inBounds({ layer, d, p, r }) ? gRoomTimetable(layer, d, p, r) : QString();
}

QString teacherText(int t)
{
    return NumberZeroPadded(3, t) + schedule::checks::teacherName(t);
}

// The course of a teacher cell (characters 1..3), its name without trailing blanks.
QString courseOfCell(const QString& cell)
{
    // ValInt drops the leading zeros: a cell "0120305" gives "012" and so course 12. The four
    // characters after it, "0305", are grade 3 and class 5, the same seven-digit layout
    // selectLessonInBoxes builds for rooms.
    return schedule::courseName(platform::ValInt(cell.left(3)));
}

} // namespace

KbClickDispatch::KbClickDispatch(KbHost& frame)
    : w(frame)
    , m_session(frame.session())
{
    const windows::Guard guard(&w.frameWidget(), kWindowNameClick);
    // Each handler takes its own copy of k, since the loop variable is gone by the time a label is
    // clicked. It also holds this, so the dispatch object has to live as long as the labels can
    // still emit clicks.
    for (int k = 1; k <= 8; ++k) {
        platform::ClickLabel* place = w.grids().parkingLabel(k);
        place->setToolTip(QStringLiteral("需调的课可暂时存放于此"));
        guard.connect(place, &platform::ClickLabel::clicked, [this, k] { LblZswz_Click(k); });
    }
}

bool KbClickDispatch::isViewMode(const QString& mode)
{
    return mode == u"查班" || mode == u"机排" || mode == u"查师" || mode.startsWith(u"多");
}

void KbClickDispatch::MSFG_Click(int index)
{
    // Set before the dispatch, so the handlers and the routes they call already find the clicked
    // grid here.
    gCurrentGridIndex = index;
    if (index == 0)
        classGridClick();
    else if (index > 0 && index < KbGridArea::kGrids)
        furtherGridClick(index);
}

// ---- The class grid --------------------------------------------------------------------------------------

void KbClickDispatch::classGridClick()
{
    if (gOperationMode == u"查师")
        w.closeFloatingWindow();
    // Without a title the click ends here and the selected cell stays as it was; in 查师 the
    // floating window has been closed by then.
    if (w.grids().title(0)->text().isEmpty())
        return;
    if (gOperationMode != u"调课")
        w.commands().setCommandOn(QStringLiteral("MnuScbjkbyjk"), true);
    const platform::TimetableGrid* grid = w.grids().grid(0);
    // A click on a heading gives no day and period, so the earlier selection stays in force and
    // the click still goes on to the view or the route.
    if (adjust::DayPeriod at; adjust::DayPeriodOf(grid->row(), grid->col(), at)) {
        w.setSelectedCell(at.day, at.period);
    }
    w.commands().setStateLabel(gOperationMode);
    const QString mode = gOperationMode;
    if (isViewMode(mode)) {
        classGridView();
        return;
    }
    // Calling an empty std::function throws std::bad_function_call, so a mode whose route was
    // never set has to do nothing instead.
    const auto run = [](const std::function<void()>& route) {
        if (route)
            route();
    };
    if (mode == u"人班")
        run(routes.guidedByClass);
    else if (mode == u"人师" || mode == u"人室")
        run(routes.guidedByTeacherOrRoom);
    else if (mode == u"调课")
        run(routes.swap);
    else if (mode == u"强行全校被选2节对调")
        run(routes.forcedPairExchange);
    else if (mode == u"强行改课")
        run(routes.forcedChange);
}

// Runs after classGridClick has stored the selected cell, because day and period are read back
// from the window and not worked out again from row and column. The mode's description is set
// first, so it changes even when the cell turns out to be empty; 查师 has no branch and leaves the
// description alone.
void KbClickDispatch::classGridView()
{
    const QString mode = gOperationMode;
    if (mode == u"机排")
        w.commands().setStateDescription(QStringLiteral("逐班自动排课"));
    else if (mode == u"查班")
        w.commands().setStateDescription(QStringLiteral("查看班级课表"));
    else if (mode == u"多班")
        w.commands().setStateDescription(QStringLiteral("多张班级课表"));
    else if (mode == u"多师")
        w.commands().setStateDescription(QStringLiteral("多张教师课表"));
    else if (mode.startsWith(u"多室"))
        w.commands().setStateDescription(QStringLiteral("多张教室课表"));

    platform::TimetableGrid* grid = w.grids().grid(0);
    const int row = grid->row(), col = grid->col();
    // Headings and empty cells stop here, so the lock commands, the boxes and the marks keep the
    // state of the previous click.
    if (row < 1 || col < 1 || grid->textMatrix(row, col).isEmpty())
        return;
    int grade = 0, cls = 0;
    w.grids().gridClass(0, grade, cls);
    if (grade <= 0 || cls <= 0)
        return;
    const int d = w.selectedWeekday(), p = w.selectedPeriod();
    if (!gClassTimetable.inBounds({ gTimetableLayer, d, p, grade, cls }))
        return;
    int course = 0, teacher = 0, room = 0;
    QString kind;
    DecodeClassCell(grade, cls, d, p, course, teacher, room, kind);
    m_session.mCellKind = kind;

    // The lock commands by the long-term kind of the cell.
    const QString longTerm = gClassTimetable(1, d, p, grade, cls);
    // The tenth character of the long-term cell decides: "1" or "3" counts as locked, which turns
    // MnuSd and button 23 off and MnuJs and button 24 on. Any other character, or a cell too short
    // to have one, counts as not locked.
    const bool locked = longTerm.mid(9, 1) == u"1" || longTerm.mid(9, 1) == u"3";
    w.commands().setCommandOn(QStringLiteral("MnuSd"), !locked);
    w.commands().setCommandOn(QStringLiteral("MnuJs"), locked);
    w.commands().setButtonOn(23, !locked);
    w.commands().setButtonOn(24, locked);

    selectLessonInBoxes(grade, cls, course, teacher, d, p);

    // The lesson's cells pink, unless the cell clicked was marked: then the click clears the marks.
    const CellMark before = m_session.cellMark(0, d, p);
    w.grids().Hfbbxs(grade, cls);
    if (before != CellMark::Highlighted && before != CellMark::Chosen && before != CellMark::Assigned) {
        // Cells are matched by their displayed text, not by their codes, so two cells that read
        // the same are coloured together.
        const QString text = grid->textMatrix(row, col);
        for (int r = 1; r < grid->rows(); ++r)
            for (int c = 1; c < grid->cols(); ++c)
                if (grid->textMatrix(r, c) == text) {
                    grid->setCellBackColor(r, c, adjust::colour::Pink);
                    if (adjust::DayPeriod cell; adjust::DayPeriodOf(r, c, cell))
                        m_session.setCellMark(0, cell.day, cell.period, CellMark::Highlighted);
                }
    }
    // Row, column and selected cell are put back to the clicked one, so that whatever reads them
    // after this method works on that lesson.
    grid->setRow(row);
    grid->setCol(col);
    w.setSelectedCell(d, p);
    // Must follow the loop, which also paints the clicked cell pink and marks it Highlighted;
    // orange and Clicked replace that.
    grid->setCellBackColor(row, col, adjust::colour::LightOrange);
    m_session.setCellMark(0, d, p, CellMark::Clicked);
}

void KbClickDispatch::selectLessonInBoxes(int grade, int cls, int course, int teacher, int d, int p)
{
    // The teacher box: the lesson's teacher selected (an item "000无" at the top keeps its state).
    w.teacherBox().pointAtTeacher(teacher);
    // The course box and the teacher titles, outside the several-timetables views.
    if (!gOperationMode.startsWith(u"多")) {
        // The old value is put back rather than 1, so a caller that had already switched user
        // events off keeps them off.
        const int events = gUserEventsEnabled;
        gUserEventsEnabled = 0;
        w.courseBox().selectCourse(course);
        gUserEventsEnabled = events;
        if (w.boxes().listCount(schedule::ListBox::LstKc) > 0) {
            // Read after pointAtTeacher has moved the selection. The first three characters are
            // the teacher's code; when they give 0, no title matches and all the titles visited
            // turn white.
            const int current = platform::ValInt(w.teacherBox().currentTeacherText().left(3));
            // Grid 0 is the class grid and is left out: with mGridCount at 4 the titles 1 to 3 are
            // coloured.
            for (int h = 1; h <= m_session.mGridCount - 1 && h < KbGridArea::kGrids; ++h)
                w.grids().setTitleColour(h,
                    current > 0 && w.grids().gridCode(h) == current ? adjust::colour::Pink
                                                                    : adjust::colour::White);
        }
    }
    // The room box: the rooms whose cell holds this lesson.
    if (gRoomCount > 0) {
        // Course 12 of grade 3, class 5 becomes "0120305". These are seven characters, hence
        // left(7) on the room's cell, whose further characters do not matter for the match.
        const QString lesson
            = NumberZeroPadded(3, course) + NumberZeroPadded(2, grade) + NumberZeroPadded(2, cls);
        w.teacherBox().selectRoomsWhere([&](int r) {
            return r >= 1 && r <= gRoomCount && roomCell(gTimetableLayer, d, p, r).left(7) == lesson;
        });
    }
}

// ---- The further grids -----------------------------------------------------------------------------------

void KbClickDispatch::furtherGridClick(int index)
{
    // In 代课 the routes handle the whole click, and the method returns even when the route is not
    // set.
    if (gOperationMode == u"代课") {
        if (index == 1) {
            if (routes.absentTeacherGrid)
                routes.absentTeacherGrid();
        } else if (routes.candidateGrids) {
            routes.candidateGrids(index);
        }
        return;
    }
    const platform::TimetableGrid* grid = w.grids().grid(index);
    adjust::DayPeriod at;
    if (!adjust::DayPeriodOf(grid->row(), grid->col(), at) || at.day < 0 || at.period < 1)
        return;
    const QString mode = gOperationMode;
    const int code = w.grids().gridCode(index);
    int teacher = 0, room = 0;
    QString lesson;
    // The grid's code is a teacher in these modes and a room in 多室. A mode not listed leaves the
    // lesson empty, so nothing is highlighted for it.
    if (mode == u"人班" || mode == u"机排" || mode == u"调课" || mode == u"查班" || mode == u"多师") {
        teacher = code;
        lesson = teacherCell(1, at.day, at.period, teacher);
    } else if (mode == u"多班") {
        lesson = grid->textMatrix(grid->row(), grid->col());
    } else if (mode.startsWith(u"多室")) {
        room = code;
        lesson = roomCell(1, at.day, at.period, room);
    }
    // Has to come before the test for an empty lesson: a period that is free in the long-term
    // layer may hold a temporary lesson, and that is explained too.
    if (explainTemporaryChange(at.day, at.period, teacher))
        return;
    if (lesson.isEmpty() || mode == u"多班"
        || m_session.cellMark(index, at.day, at.period) == CellMark::Outside)
        return;
    highlightEqualCells(index, at.day, at.period, teacher, room, lesson);
}

// Compares the teacher's cell in layer 1, long-term, with layer 2, temporary. Returns false when
// they agree or HCqls() is not 1, and the caller goes on to highlight; true ends the click.
bool KbClickDispatch::explainTemporaryChange(int d, int p, int t)
{
    const QString longTerm = teacherCell(1, d, p, t);
    if (teacherCell(2, d, p, t) == longTerm || w.boxes().HCqls() != 1)
        return false;
    const auto changedTo = [](int k, const QString& cell) {
        return QStringLiteral("该节已临时改为") + teacherText(k) + QStringLiteral("老师的")
            + courseOfCell(cell) + QStringLiteral("，不能进行代课操作！");
    };
    if (longTerm.isEmpty()) {
        ShowInfo(changedTo(t, teacherCell(2, d, p, t)));
        return true;
    }
    // The first teacher who fits one of the tests is reported and ends the search. A cell equal to
    // the long-term one means that teacher has taken the lesson over; it cannot be t, whose two
    // layers are known to differ here.
    for (int k = 1; k <= gTeacherCount; ++k) {
        const QString temporary = teacherCell(2, d, p, k);
        if (!schedule::teacherHasLesson(temporary))
            continue;
        if (temporary == longTerm) {
            ShowInfo(QStringLiteral("该节已被") + teacherText(k)
                + QStringLiteral("老师临时代课，不能进行代课操作！"));
            return true;
        }
        // Characters 4 to 7 are grade and class. With "0120305" long-term and "0070305" temporary,
        // both give "0305": the same class has another course in that period, which is reported as
        // an exchange.
        if (temporary.mid(3, 4) == longTerm.mid(3, 4)) {
            ShowInfo(QStringLiteral("该节已和") + teacherText(k) + QStringLiteral("老师的")
                + courseOfCell(temporary) + QStringLiteral("临时调课，不能进行代课操作！"));
            return true;
        }
        if (platform::ValInt(longTerm) < 10000) {
            ShowInfo(changedTo(k, temporary));
            return true;
        }
    }
    // The layers differ but no teacher fitted, so the click ends without a message and without
    // highlighting.
    return true;
}

// One pass both clears and marks. Cells marked Assigned by an earlier click turn white and are not
// compared again, so a second click on the same lesson clears it, while a click on another lesson
// clears the old cells and marks the new ones. Cells marked Outside are left untouched.
void KbClickDispatch::highlightEqualCells(int index, int, int, int teacher, int room, const QString& lesson)
{
    platform::TimetableGrid* grid = w.grids().grid(index);
    const int row = grid->row(), col = grid->col();
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int q = 1; q <= gPeriodsPerDay; ++q) {
            const adjust::CellAddress a = adjust::CellOf(d, q);
            if (a.row >= grid->rows() || a.col >= grid->cols())
                continue;
            if (m_session.cellMark(index, d, q) == CellMark::Outside)
                continue;
            if (m_session.cellMark(index, d, q) == CellMark::Assigned) {
                grid->setCellBackColor(a.row, a.col, adjust::colour::White);
                m_session.setCellMark(index, d, q, CellMark::None);
                continue;
            }
            // Reads layer 1, as furtherGridClick did for the lesson, so both strings come from the
            // same layer. A room above 0 selects the room table.
            const QString cell = room > 0 ? roomCell(1, d, q, room) : teacherCell(1, d, q, teacher);
            if (cell == lesson) {
                grid->setCellBackColor(a.row, a.col, adjust::colour::LightPink);
                m_session.setCellMark(index, d, q, CellMark::Assigned);
            }
        }
    grid->setRow(row);
    grid->setCol(col);
}

// ---- The parking places ----------------------------------------------------------------------------------

void KbClickDispatch::LblZswz_Click(int k)
{
    // The engine and the parking object are built anew for each click, so they carry nothing over
    // to the next one. updateLessonParked comes last, once the click has been carried out.
    schedule::SwapEngine engine(w.store());
    schedule::ParkingPlaces(engine).LblZswz_Click(k);
    w.updateLessonParked();
}

void KbClickDispatch::enableParkingPlacesOfClass()
{
    if (gTimetableLayer != 1)
        return;
    // Grade 3, class 5 gives "0305", the prefix looked for in the labels.
    const QString code
        = NumberZeroPadded(2, m_session.mCurrentGrade) + NumberZeroPadded(2, m_session.mCurrentClass);
    for (int k = 1; k <= 8; ++k) {
        platform::ClickLabel* place = w.grids().parkingLabel(k);
        // Places starting with neither 暂 nor this class's code are passed over, not disabled, so
        // they keep the state they had.
        if (place->text().startsWith(u"暂") || place->text().startsWith(code)) {
            place->setEnabled(true);
            w.grids().setParkingBorder(k, 0);
        }
    }
}
