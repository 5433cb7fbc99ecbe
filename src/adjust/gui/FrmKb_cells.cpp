// The cell layer of the scheduling window's grids: writing and recolouring cells, the period headers,
// blanking a grid, the class grid with its marks, and the class cells the store and the scheduler write.
#include "adjust/gui/FrmKb_band.h"
#include "adjust/gui/FrmKb_grids.h"

#include "adjust/KbCells.h"
#include "core/CellCoding.h"
#include "core/Lookups.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/LessonRemoval.h"
#include "schedule/SwapEngine.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>

using namespace Module1;

namespace {

// The session's own value wins while it is positive; zero or less falls back to the global one.
// The result is a weekday number, not a count, and the loops here include it.
int wholeWeekLastDay(const schedule::SchedulingSession& s)
{
    return s.mWholeWeekLastWeekday > 0 ? s.mWholeWeekLastWeekday : gLastWeekday;
}

// Same rule as for the last day: a positive session value overrides the global number of periods.
// Periods count from 1, so loops run up to and including the result.
int wholeWeekPeriods(const schedule::SchedulingSession& s)
{
    return s.mWholeWeekPeriods > 0 ? s.mWholeWeekPeriods : gPeriodsPerDay;
}

// The loops below walk the whole week whatever size a grid currently has, so each computed address
// passes through here first. A cell outside the grid is skipped instead of being handed to the
// grid.
bool fits(const platform::TimetableGrid* g, const adjust::CellAddress& a)
{
    return a.row >= 0 && a.col >= 0 && a.row < g->rows() && a.col < g->cols();
}

} // namespace

// Writes one cell by weekday and period. A grid number outside 0 to mGridCount - 1, or an address
// the grid does not hold, is dropped without notice, so callers get no sign that nothing was
// written.
void KbGridArea::Xsk(int biaoh, int xq, int jc, int bjse, int qjse, const QString& ming)
{
    if (biaoh < 0 || biaoh > m_session.mGridCount - 1)
        return;
    platform::TimetableGrid* g = MSFG[size_t(biaoh)];
    const adjust::CellAddress a = adjust::CellOf(xq, jc);
    if (!fits(g, a))
        return;
    // A negative weekday leaves the background as it is; the foreground and the text are still
    // written if the address fits.
    if (xq >= 0)
        g->setCellBackColor(a.row, a.col, bjse);
    g->setCellForeColor(a.row, a.col, qjse);
    g->setTextMatrix(a.row, a.col, ming);
}

// The corner cell is addressed directly as row 0, column 0, so the result does not depend on the
// timetable's orientation.
void KbGridArea::Xsk00(int biaoh, int bjse, int qjse, const QString& ming)
{
    if (biaoh < 0 || biaoh > m_session.mGridCount - 1)
        return;
    platform::TimetableGrid* g = MSFG[size_t(biaoh)];
    if (g->rows() < 1 || g->cols() < 1)
        return; // not laid out yet
    g->setCellBackColor(0, 0, bjse);
    g->setCellForeColor(0, 0, qjse);
    g->setTextMatrix(0, 0, ming);
}

// Recolours a cell and keeps its text. Unlike its neighbours it works out the address itself: with
// gFirstWeekday 1, weekday 3 and period 2 give row 3, column 2 when gTimetableOrientation is 1,
// else row 2, column 3.
void KbGridArea::Gsxs(int biaoh, int xq, int jc, int bjse, int qjse)
{
    int w = xq - gFirstWeekday + 1;
    // With gFirstWeekday 2 and gDaysPerWeek 7, weekday 0 gives -1 and so becomes 6.
    if (w < 0)
        w += gDaysPerWeek; // a day before the first counts from the end of the cycle
    // Index 0 is the header line in front of the days, so it is refused here and the headers keep
    // their colours.
    if (w <= 0 || biaoh < 0 || biaoh > m_session.mGridCount - 1)
        return;
    platform::TimetableGrid* g = MSFG[size_t(biaoh)];
    const adjust::CellAddress a
        = gTimetableOrientation == 1 ? adjust::CellAddress { w, jc } : adjust::CellAddress { jc, w };
    if (!fits(g, a))
        return;
    // mCellText is a member that Xsbb also uses for the text it is writing. Each call that gets
    // this far overwrites it, so no caller may count on its value surviving a call to Gsxs.
    mCellText = g->textMatrix(a.row, a.col);
    g->setCellBackColor(a.row, a.col, bjse);
    g->setCellForeColor(a.row, a.col, qjse);
    g->setTextMatrix(a.row, a.col, mCellText);
}

// Colours the headers of the periods, not the lessons. The colour list is indexed by period, which
// is why the loop starts at 1 and passes over entry 0.
void KbGridArea::Bthbjs(int index)
{
    if (index < 0 || index >= kGrids)
        return;
    platform::TimetableGrid* g = MSFG[size_t(index)];
    const std::vector<int> colours = adjust::PeriodHeaderColours(gPeriodsPerDay);
    for (int p = 1; p < int(colours.size()); ++p) {
        // A colour of 0 means no colour of its own: the header keeps the one it has, rather than
        // turning black.
        if (colours[size_t(p)] == 0)
            continue;
        // The period headers sit one place before the first weekday, so the day before
        // gFirstWeekday addresses them in either orientation.
        const adjust::CellAddress a = adjust::CellOf(gFirstWeekday - 1, p);
        if (fits(g, a))
            g->setCellBackColor(a.row, a.col, colours[size_t(p)]);
    }
}

// Empties the lesson cells, the title and the corner of one grid. Text and background are reset,
// while a lesson cell's foreground colour stays, so whoever fills the grid next has to set it. The
// grid is hidden meanwhile, and it is visible at the end even if it was hidden before the call.
void KbGridArea::Qyzbxs(int biaoh)
{
    if (biaoh < 0 || biaoh > m_session.mGridCount - 1)
        return;
    platform::TimetableGrid* g = MSFG[size_t(biaoh)];
    g->hide();
    clearGridTitle(biaoh);
    // Grid 0 gets the grey ground and the grids beside it white, whatever the operation mode.
    const int back = biaoh == 0 ? adjust::colour::LightGrey : adjust::colour::White;
    g->setRedraw(false);
    for (int d = gFirstWeekday; d <= wholeWeekLastDay(m_session); ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            const adjust::CellAddress a = adjust::CellOf(d, p);
            if (!fits(g, a))
                continue;
            g->setTextMatrix(a.row, a.col, QString());
            g->setCellBackColor(a.row, a.col, back);
        }
    g->setRedraw(true);
    Xsk00(biaoh, adjust::colour::LightGreen, adjust::colour::White, QString());
    g->show();
}

// Writes one class cell, text and both colours. The colour passed in counts only outside "多班";
// there both colours are worked out from the class, the place and the course. The bound is kGrids,
// the size of the grid array, not the session's mGridCount as in Xsk.
void KbGridArea::Xsbbk(int nj, int bj, int xq, int jc, int bjse, const QString& ming, int biaoh)
{
    if (biaoh < 0 || biaoh >= kGrids)
        return;
    platform::TimetableGrid* g = MSFG[size_t(biaoh)];
    const adjust::CellAddress a = adjust::CellOf(xq, jc);
    if (!fits(g, a))
        return;
    if (gOperationMode != u"多班") {
        g->setCellBackColor(a.row, a.col, bjse);
        g->setCellForeColor(a.row, a.col, adjust::ClassCellForeColour(nj, bj, xq, jc));
    } else {
        // The first three characters of the layer 1 cell are read as a number: a cell starting
        // "012" gives 12. The layer is fixed at 1, whichever layer the text came from.
        const int kch = platform::ValInt(gClassTimetable(1, xq, jc, nj, bj).left(3));
        g->setCellBackColor(a.row, a.col, adjust::SeveralClassesBackColour(nj, bj, xq, jc, kch));
        g->setCellForeColor(a.row, a.col, adjust::SeveralClassesForeColour(nj, bj, xq, jc, kch));
    }
    g->setTextMatrix(a.row, a.col, ming);
}

// Writes a cell in the colours of the grid's role, which it finds from the mode and the grid
// number. The caller supplies just the place and the text.
void KbGridArea::Xskmrs(int biaoh, int xq, int jc, const QString& ming)
{
    if (xq < gFirstWeekday || biaoh < 0 || biaoh > m_session.mGridCount - 1)
        return;
    // During quick scheduling writes to the grids beside grid 0 are dropped.
    if (m_session.mQuickScheduling == 1 && biaoh != 0)
        return;
    platform::TimetableGrid* g = MSFG[size_t(biaoh)];
    const adjust::CellAddress a = adjust::CellOf(xq, jc);
    if (!fits(g, a))
        return;
    const bool byTeacherOrRoom = gOperationMode == u"人室" || gOperationMode == u"人师";
    // The roles swap with the mode. In "人师" and "人室" grid 0 belongs to the teacher or room and the
    // others to classes; otherwise grid 0 is the class's. So grid 2 is a class grid in "人师", but
    // is written white and blue in "查班".
    const bool classGrid = (biaoh == 0 && !byTeacherOrRoom) || (biaoh > 0 && byTeacherOrRoom);
    if (classGrid) {
        g->setCellBackColor(
            a.row, a.col, gOperationMode == u"人班" ? adjust::colour::Yellow : adjust::colour::LightGrey);
        int grade = 0, cls = 0;
        // If the grid has no class, the background and text are still written and the foreground
        // keeps its former colour.
        if (gridClass(biaoh, grade, cls)) {
            // The place and class are checked against the array first; outside its bounds the cell
            // counts as empty and takes foreground 0.
            const QString cell = gClassTimetable.inBounds({ 1, xq, jc, grade, cls })
                ? gClassTimetable(1, xq, jc, grade, cls)
                : QString();
            // The tenth character holds the lesson's kind. '1' and '3' show dark red, the colour
            // the hint in KbClassBox::OptYp_Click explains as a locked lesson. A shorter cell
            // gives a null character, which matches neither.
            const QChar k = cell.size() >= 10 ? cell[9] : QChar();
            g->setCellForeColor(a.row, a.col, k == u'1' || k == u'3' ? adjust::colour::DarkRed : 0);
        }
    } else {
        g->setCellBackColor(a.row, a.col, adjust::colour::White);
        g->setCellForeColor(a.row, a.col, adjust::colour::Blue);
    }
    g->setTextMatrix(a.row, a.col, ming);
}

// Builds the title as class name, then head teacher, padded with full-width spaces so that the
// second part starts at the same place for names that fit the width. A class outside the name
// table gives an empty title.
QString KbGridArea::classGridTitle(int grade, int cls)
{
    if (!gClassNames.inBounds({ grade, cls }))
        return QString();
    QString title = platform::TrimRight(gClassNames(grade, cls));
    // With a width of 6, a name of 4 characters gets two spaces. A name of 6 or more gets one, so
    // that it never runs into the teacher's code.
    title = title.size() >= gClassNameWidth
        ? title + QStringLiteral("　")
        : title + QStringLiteral("　").repeated(gClassNameWidth - title.size());
    // Zero means no head teacher. The space is then filled with the name's width plus 3, the
    // places the teacher's code would take.
    const int head = gHeadTeacher.inBounds({ grade, cls }) ? gHeadTeacher(grade, cls) : 0;
    if (head > 0)
        title += platform::Code(head, 3) + platform::TrimRight(gTeacherNames(0, head));
    else
        title += QStringLiteral("　").repeated(gTeacherNameWidth + 3);
    return title;
}

// Turns a title's description into the text on the label. A room code outside the name table still
// shows its number, and a title of kind Nothing ends at the empty string below.
QString KbGridArea::titleText(const GridTitle& title) const
{
    switch (title.names) {
    case GridTitle::Names::Teacher:
        return teacherGridTitle(title.code) + (title.joint ? QStringLiteral("(合教)") : QString());
    case GridTitle::Names::Room:
        return platform::Code(title.code, 3)
            + (gRoomNames.inBounds({ title.code }) ? gRoomNames[title.code] : QString());
    case GridTitle::Names::Class:
        return classGridTitle(title.code, title.cls);
    case GridTitle::Names::Caption:
        return title.caption;
    case GridTitle::Names::Nothing:
        break;
    }
    return QString();
}

// The description and the label's text are set together here, so that gridTitleOf and gridTitle
// speak of the same thing. A label text written past this method would leave mTitles behind.
void KbGridArea::setGridTitle(int g, const GridTitle& title)
{
    if (g < 0 || g >= kGrids)
        return;
    mTitles[size_t(g)] = title;
    lbl[size_t(g)]->setText(titleText(title));
    if (title.names != GridTitle::Names::Class)
        keepLayoutPlace(g);
}

// A grid number out of range gives a default-constructed title, so callers need no check of their
// own.
KbGridArea::GridTitle KbGridArea::gridTitleOf(int g) const
{
    return g >= 0 && g < kGrids ? mTitles[size_t(g)] : GridTitle {};
}

// Shows a class's week in a grid. The steps build on each other: marks and title first, then the
// cells of the chosen layer, then the day headers, and outside the manual modes the marks of
// Jcljklsk. That last step must follow the cell loop, which would otherwise paint over its
// backgrounds.
void KbGridArea::Xsbb(int nj, int bj, int biaoh)
{
    if (biaoh < 0 || biaoh >= kGrids || !gClassNames.inBounds({ nj, bj }))
        return;
    const bool byTeacherOrRoom = gOperationMode == u"人室" || gOperationMode == u"人师";
    // In "人师"/"人室" grid 0 shows the teacher's (room's) week and keeps it, with its verdict marks.
    if (biaoh > 0 || !byTeacherOrRoom)
        m_session.clearCellMarks(biaoh);
    if (biaoh > 0 || !byTeacherOrRoom)
        setGridTitle(biaoh, GridTitle::ofClass(nj, bj));

    // No layer chosen yet: the long-term one is (its click handler runs).
    if (m_boxes.HCqls() <= 0)
        m_boxes.chooseLongTermLayer();
    // Read again after the default was chosen: the value indexes the first dimension of
    // gClassTimetable, where the code here uses layers 1 and 2.
    const int layer = m_boxes.HCqls();
    // The weeks of the classes beside the teacher's (room's) in "人师"/"人室" take a small grid each: their
    // lessons show by the course's first short-name character, as the teacher grids show theirs, so that
    // the grid's cells hold them whole.
    const int n = biaoh > 0 && byTeacherOrRoom ? 1 : adjust::CourseCharsOfStyle(m_session.mClassGridStyle);
    platform::TimetableGrid* g = MSFG[size_t(biaoh)];
    g->setRedraw(false);
    for (int d = gFirstWeekday; d <= wholeWeekLastDay(m_session); ++d)
        for (int p = 1; p <= wholeWeekPeriods(m_session); ++p) {
            if (biaoh == 0 && byTeacherOrRoom)
                continue;
            mCellText = adjust::ClassCellCourseText(gClassTimetable(layer, d, p, nj, bj), n);
            // Takes the text by reference and may change it, so it has to run before the text is
            // written to the grid.
            Bjkbnfjs(mCellText, d, p, nj, bj);
            // In "人班" the target is grid 0 with background 0, whatever biaoh says. For the other
            // modes, a grid beside grid 0 gets its cells here just in "多班", "人师" and "人室".
            if (gOperationMode == u"人班")
                Xsbbk(nj, bj, d, p, 0, mCellText, 0);
            else if ((biaoh == 0 && !byTeacherOrRoom)
                || (biaoh > 0 && (gOperationMode == u"多班" || byTeacherOrRoom)))
                Xsbbk(nj, bj, d, p, adjust::colour::LightGrey, mCellText, biaoh);
        }
    g->setRedraw(true);
    Jcbjkbtttkjs(nj, bj, biaoh);
    static const QStringList manual { QStringLiteral("人班"), QStringLiteral("人师"), QStringLiteral("人室"),
        QStringLiteral("多班") };
    QLabel* title0 = lbl[0];
    // The four manual modes keep the colours Xsbbk gave. The title styled in both branches is that
    // of grid 0, even when another grid was filled.
    if (!manual.contains(gOperationMode)) {
        Jcljklsk(nj, bj, biaoh);
        platform::setStyleSheetIfChanged(title0, QStringLiteral("background:#e0e0e0;"));
        title0->setToolTip(QStringLiteral("在此单击显示详细的班级课表"));
    } else {
        platform::setStyleSheetIfChanged(title0, QStringLiteral("background:#ffffff;"));
        // The mode's last character completes the word: "人师" gives "教师课表" in the tip.
        title0->setToolTip(
            QStringLiteral("在此单击显示详细的教") + gOperationMode.right(1) + QStringLiteral("课表"));
    }
    spreadCells(biaoh);
}

// Lays the marks over a class grid already filled, without touching its texts. Weakest to
// strongest they are: white for a lesson repeated on the same day, then the colour of a temporary
// change, then that of a forced lesson. Each later step overwrites the earlier ones, so their
// order decides what the user sees.
void KbGridArea::Jcljklsk(int nj, int bj, int biaoh)
{
    if (biaoh < 0 || biaoh >= kGrids)
        return;
    platform::TimetableGrid* grid = MSFG[size_t(biaoh)];
    grid->setRedraw(false);
    const int periods = wholeWeekPeriods(m_session);
    // '1' and '3' give dark red, '0' gives 0, and everything else dark green, including a cell
    // shorter than ten characters. The colour is used further down just for cells that were
    // temporarily changed.
    auto colourOf = [](const QString& cell) {
        const QChar k = cell.size() >= 10 ? cell[9] : QChar();
        if (k == u'1' || k == u'3')
            return adjust::colour::DarkRed;
        return k == u'0' ? 0 : adjust::colour::DarkGreen;
    };
    for (int d = gFirstWeekday; d <= wholeWeekLastDay(m_session); ++d) {
        int p = 1;
        while (p <= periods) {
            const QString& c = gClassTimetable(gTimetableLayer, d, p, nj, bj);
            const int colour = colourOf(c);
            // A place counts as changed when layers 1 and 2 differ there, whichever layer is on
            // view.
            const bool changed = gClassTimetable(2, d, p, nj, bj) != gClassTimetable(1, d, p, nj, bj);
            for (int e = p + 1; e <= periods; ++e) {
                // Two periods of a day match when their first five characters agree. If periods 2
                // and 5 both start "01203", both turn white. Empty cells are left out, or all free
                // periods would match each other.
                if (!c.isEmpty() && c.left(5) == gClassTimetable(gTimetableLayer, d, e, nj, bj).left(5)) {
                    for (int cell : { p, e }) {
                        const adjust::CellAddress a = adjust::CellOf(d, cell);
                        if (fits(grid, a))
                            grid->setCellBackColor(a.row, a.col, adjust::colour::White);
                    }
                }
            }
            // Painted after the search for repeats from p. Later rounds whiten just periods after
            // p, so this colour is not lost again within the loop.
            if (changed)
                Gsxs(biaoh, d, p, adjust::colour::TemporaryChange, colour);
            ++p;
        }
    }
    // A forced lesson stands out wherever it is, in or out of the swap state.
    for (int d = gFirstWeekday; d <= wholeWeekLastDay(m_session); ++d)
        for (int p = 1; p <= periods; ++p) {
            const adjust::CellAddress a = adjust::CellOf(d, p);
            if (fits(grid, a) && schedule::IsForcedLesson(m_session, nj, bj, d, p))
                grid->setCellBackColor(a.row, a.col, adjust::colour::Forced);
        }
    grid->setRedraw(true);
}

// Puts grid 0 back to its plain look after marking: the marks are forgotten, each cell gets its
// base colours with its text kept, and then Jcljklsk lays its marks again. The reverse order would
// paint them grey. The texts are not reloaded, so the grid must still hold this class.
void KbGridArea::Hfbbxs(int nj, int bj)
{
    MSFG[0]->hide();
    m_session.clearCellMarks(0);
    for (int d = gFirstWeekday; d <= wholeWeekLastDay(m_session); ++d)
        for (int p = 1; p <= wholeWeekPeriods(m_session); ++p)
            Gsxs(0, d, p, adjust::colour::LightGrey, adjust::ClassCellForeColour(nj, bj, d, p));
    Jcljklsk(nj, bj, 0);
    lbl[0]->show();
    MSFG[0]->show();
}

// Colours the day headers, which are the cells of period 0. Entry i of the marks belongs to
// weekday gFirstWeekday + i: with a first weekday of 1, entry 2 colours the header of day 3.
// Unlike in Bthbjs, an entry of 0 is written too.
void KbGridArea::Jcbjkbtttkjs(int nj, int bj, int biaoh)
{
    if (biaoh < 0 || biaoh >= kGrids)
        return;
    const std::vector<int> marks = adjust::ClassDayMarks(nj, bj, wholeWeekPeriods(m_session));
    for (int i = 0; i < int(marks.size()); ++i) {
        const adjust::CellAddress a = adjust::CellOf(gFirstWeekday + i, 0);
        if (fits(MSFG[size_t(biaoh)], a))
            MSFG[size_t(biaoh)]->setCellBackColor(a.row, a.col, marks[size_t(i)]);
    }
}

// The same walk over the day headers as for a class, with the marks worked out from the teacher's
// week.
void KbGridArea::Jcjskbtttkjs(int teacher, int biaoh)
{
    if (biaoh < 0 || biaoh >= kGrids)
        return;
    const std::vector<int> marks = adjust::TeacherDayMarks(teacher, wholeWeekPeriods(m_session));
    for (int i = 0; i < int(marks.size()); ++i) {
        const adjust::CellAddress a = adjust::CellOf(gFirstWeekday + i, 0);
        if (fits(MSFG[size_t(biaoh)], a))
            MSFG[size_t(biaoh)]->setCellBackColor(a.row, a.col, marks[size_t(i)]);
    }
}

// Passes the text on by reference, so a change made by the schedule function reaches the caller's
// string.
void KbGridArea::Bjkbnfjs(QString& text, int weekday, int period, int grade, int cls)
{
    schedule::Bjkbnfjs(m_session, text, weekday, period, grade, cls);
}

QString KbGridArea::gridTitle(int grid) const
{
    return grid >= 0 && grid < kGrids ? lbl[size_t(grid)]->text() : QString();
}

// Reads what the grid displays, not the timetable arrays. An empty result can therefore mean a
// free period, an address outside the grid or a wrong grid number.
QString KbGridArea::gridCellText(int grid, int weekday, int period) const
{
    if (grid < 0 || grid >= kGrids)
        return {};
    const adjust::CellAddress a = adjust::CellOf(weekday, period);
    return fits(MSFG[size_t(grid)], a) ? MSFG[size_t(grid)]->textMatrix(a.row, a.col) : QString();
}

void KbGridArea::setClassGridVisible(bool visible)
{
    MSFG[0]->setVisible(visible);
}

// Row and column are checked together before either is set, so a bad pair leaves the current cell
// where it was instead of moving it halfway.
void KbGridArea::setClassGridCurrentCell(int row, int col)
{
    if (row >= 0 && col >= 0 && row < MSFG[0]->rows() && col < MSFG[0]->cols()) {
        MSFG[0]->setRow(row);
        MSFG[0]->setCol(col);
    }
}
