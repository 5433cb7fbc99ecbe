// The scheduling window's teacher and room grids: a whole timetable drawn into a small grid, one position
// written after a lesson changed, the title with the teaching summary, the corner with the progress hint and
// the grid of a jointly taught course's second teacher.
#include "adjust/gui/FrmKb_band.h"
#include "adjust/gui/FrmKb_grids.h"

#include "adjust/KbCells.h"
#include "adjust/KbMulti.h"
#include "adjust/KbTeacherCells.h"
#include "core/Labels.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/TeachingSummary.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/Checks.h"
#include "schedule/TimetableStore.h"
#include "windows/gui/FrmXd.h"

#include <QLabel>
#include <cmath>

using namespace Module1;

namespace {

// These two modes get looser checks in Xsrbyjk, which then also draws into grid 0, and they leave
// the stored corner course names of the grids untouched.
bool placingByTeacherOrRoom()
{
    return gOperationMode == u"人师" || gOperationMode == u"人室";
}

QString shortNameTeachers(int course)
{
    // A course number outside the array gives an empty text, so callers can pass an unchecked
    // number.
    return gCourseShortNames.inBounds({ course }) ? gCourseShortNames[course] : QString();
}

// In the common-period views a drawn cell's background says whether its period is common to every selected
// teacher (or room): red, orange where one of them has a blocked period, white where it is not common.
void paintCommonPeriodBack(platform::TimetableGrid* g, int xq, int jc, const adjust::CommonPeriodLists& lists)
{
    // Row 0 and column 0 are left alone, and so is a position beyond the grid's size, which a week
    // longer than the grid would otherwise reach.
    const adjust::CellAddress a = adjust::CellOf(xq, jc);
    if (a.row >= 1 && a.col >= 1 && a.row < g->rows() && a.col < g->cols())
        g->setCellBackColor(a.row, a.col, adjust::CommonPeriodBackColour(lists, xq, jc));
}

} // namespace

QString KbGridArea::teacherGridTitle(int teacher) const
{
    // Clrkqk works on the summary in place, so the title must be put together after it.
    QString summary = TeacherCoursesText(teacher);
    Clrkqk(summary, false);
    return platform::Code(teacher, 3) + platform::TrimRight(gTeacherNames(0, teacher)) + QStringLiteral(" ")
        + summary;
}

// Draws a teacher's whole week: the old marks go first, then come corner and title, the cells, and
// last the progress mark. The grid stays hidden with redrawing off until the cells are written.
void KbGridArea::Xsrbyzk(int jsh, int biaoh, int nj, int, int kch)
{
    // With a mGridCount of 5, grids 1 to 4 may be drawn. Grid 0 is admitted in "人师" alone.
    const bool ownGrids = biaoh >= 1 && biaoh <= m_session.mGridCount - 1;
    if (!ownGrids && !(gOperationMode == u"人师" && biaoh == 0))
        return;
    m_session.clearCellMarks(biaoh);
    // Each cell's look is worked out with these slots. Emptying them keeps what the previous
    // teacher left in this grid out of the new picture; in "人师" they are carried over from one
    // drawing to the next.
    if (gOperationMode != u"人师")
        mCourseColourSlots[size_t(biaoh)] = {};
    // Remembers which grid shows the teacher. Qdjsbh gives a number only to teachers who still
    // have 0 here, and Xsqbrb reads the entry to find the grid.
    if (m_session.mTeacherGrid.inBounds({ jsh }))
        m_session.mTeacherGrid[jsh] = biaoh;
    platform::TimetableGrid* g = MSFG[size_t(biaoh)];
    g->hide();
    g->setRedraw(false);
    // Comes before the cells because drawTeacherCell refuses a teacher who does not match the
    // grid's code.
    Xshmrkqk(jsh, biaoh, kch);
    const bool substituting = gOperationMode == u"代课";
    // Has to follow Xshmrkqk, which has just written the course's short name into the same corner;
    // here the corner ends up white and empty.
    if (substituting)
        Xsk00(biaoh, adjust::colour::White, 0, QString());
    // A positive whole-week value in the session wins over the general one: with 7 there and a
    // gLastWeekday of 5, the loop runs to day 7; with 0 there it stops at day 5.
    const int lastDay = m_session.mWholeWeekLastWeekday > 0 ? m_session.mWholeWeekLastWeekday : gLastWeekday;
    const int periods = m_session.mWholeWeekPeriods > 0 ? m_session.mWholeWeekPeriods : gPeriodsPerDay;
    const bool commonPeriods = gOperationMode == u"多人同时有课" || gOperationMode == u"多人同时无课";
    const adjust::CommonPeriodLists lists { gPeriodsNotCommonList, gPeriodsBlockedList };
    // The progress mark in the corner is the same for every cell of the week: set once, after the cells.
    bool progressMark = false;
    for (int xq = gFirstWeekday; xq <= lastDay; ++xq)
        for (int jc = 1; jc <= periods; ++jc) {
            // Substitution goes straight to the cell, past the checks of drawTeacherCell, so
            // progressMark stays false and the corner keeps its empty face.
            if (substituting)
                Xsrbyjk(biaoh, xq, jc, kch, jsh);
            // Scoped blocks (4 characters) exist only while loading.
            else if (!gTeacherTimetable.inBounds({ 1, xq, jc, jsh })
                || gTeacherTimetable(1, xq, jc, jsh).size() != 4)
                progressMark = drawTeacherCell(biaoh, xq, jc, kch, jsh) || progressMark;
            // Painted after the cell so that this background is the one that stays. It also
            // reaches positions whose text was skipped above.
            if (commonPeriods)
                paintCommonPeriodBack(g, xq, jc, lists);
        }
    if (progressMark)
        markTeachingProgress(biaoh, nj, kch, jsh);
    if (gOperationMode != u"多人同时无课")
        Jcjskbtttkjs(jsh, biaoh);
    g->setRedraw(true);
    spreadCells(biaoh);
    g->show();
}

// The one-position counterpart of Xsrbyzk: the corner is refreshed right after the cell, since no
// further cells follow.
void KbGridArea::Xsrbhjdyz(int biaoh, int xq, int jc, int nj, int, int kch, int jsjshih)
{
    if (drawTeacherCell(biaoh, xq, jc, kch, jsjshih))
        markTeachingProgress(biaoh, nj, kch, jsjshih);
}

// The answer tells the caller whether the progress mark is due, not whether something was drawn:
// in "人师", "多师" and "人室" the cell is drawn and the answer is still false.
bool KbGridArea::drawTeacherCell(int biaoh, int xq, int jc, int kch, int jsjshih)
{
    // In quick scheduling nothing is drawn until the last class is done: with 11 of 12 classes
    // scheduled this returns, with 12 of 12 it goes on.
    if (m_session.mQuickScheduling == 1 && gScheduledClassCount != gTotalClassCount)
        return false;
    if (biaoh < 0 || biaoh > m_session.mGridCount - 1 || jsjshih == 0)
        return false;
    // A change to a teacher whose timetable is not the one in this grid must not spill into it. In
    // "人室" the number is a room's, so the comparison is left out.
    if (jsjshih != gridCode(biaoh) && gOperationMode != u"人室")
        return false;
    Xsrbyjk(biaoh, xq, jc, kch, jsjshih);
    return gOperationMode != u"人师" && gOperationMode != u"多师" && gOperationMode != u"人室";
}

// The grid number is used as an index without a check; both callers come here only after
// drawTeacherCell has answered true, which implies a valid grid.
void KbGridArea::markTeachingProgress(int biaoh, int nj, int kch, int jsjshih)
{
    // An empty text from the check means that the classes are level.
    const bool uneven = !schedule::CheckTeachingProgress(jsjshih, kch, nj).isEmpty();
    Xsk00(biaoh, uneven ? adjust::colour::Red : adjust::colour::Grey, adjust::colour::White,
        shortNameTeachers(kch));
    // The tooltip is set in both cases, because an empty one removes the warning of an earlier,
    // uneven state.
    MSFG[size_t(biaoh)]->setToolTip(uneven ? platform::Trim(gTeacherNames(0, jsjshih)) + QStringLiteral("的")
                + platform::Trim(gCourseNames.inBounds({ kch }) ? gCourseNames[kch] : QString())
                + platform::Trim(gGradeNames.inBounds({ nj }) ? gGradeNames[nj] : QString())
                + QStringLiteral("年级各班进度不一致，建议调整。")
                                           : QString());
}

// Draws one position of a teacher's timetable, or of a room's in "人室", where jsjshih is a room
// number. Both layers are read, since the look of a cell depends on the shown layer and on the
// other one.
void KbGridArea::Xsrbyjk(int biaoh, int xq, int jc, int kch, int jsjshih)
{
    const bool manual = placingByTeacherOrRoom();
    if (!manual && !(biaoh >= 1 && biaoh <= m_session.mGridCount - 1 && jsjshih > 0))
        return;
    // The placing modes skip the check above, so the array limit needs its own test before
    // mCourseColourSlots is indexed.
    if (biaoh < 0 || biaoh >= kGrids)
        return;
    // Substitution shows layer 2 whatever layer is chosen. Otherwise a gTimetableLayer of 0 counts
    // as 1.
    const int layer = gOperationMode == u"代课" ? 2 : std::max(1, gTimetableLayer);
    const auto& table = gOperationMode == u"人室" ? gRoomTimetable : gTeacherTimetable;
    // Tested with layer 2 because both layers are read below, whichever of them is shown.
    if (!table.inBounds({ 2, xq, jc, jsjshih }))
        return;
    const QString& cell = table(layer, xq, jc, jsjshih);
    const QString& other = table(layer == 1 ? 2 : 1, xq, jc, jsjshih);
    int shownGrade = 0, shownClass = 0;
    // The class in grid 0 is passed on for comparison. When placing by hand, or when the cell's
    // fourth character is 9, both numbers stay 0. The length test comes first, so an empty cell is
    // not indexed.
    if (!manual && !(cell.size() >= 4 && cell.at(3) == u'9'))
        gridClass(0, shownGrade, shownClass);
    const adjust::CellLook look = adjust::TeacherCellLook(
        cell, other, jsjshih, kch, shownGrade, shownClass, mCourseColourSlots[size_t(biaoh)]);
    mCellText = look.text;
    Xsk(biaoh, xq, jc, look.back, look.fore, look.text);
}

// Sets a grid's title and, for a positive course, its corner. Without a course the corner keeps
// its content.
void KbGridArea::Xshmrkqk(int jsh, int biaoh, int kch)
{
    if (jsh <= 0 || biaoh > m_session.mGridCount - 1 || biaoh < 0)
        return;
    if (kch > 0)
        Xsk00(biaoh, adjust::colour::White, 0, shortNameTeachers(kch));
    // Xshjrk searches these stored names to find the grids that show a course.
    if (!placingByTeacherOrRoom())
        mGridCourseShortName[size_t(biaoh)] = shortNameTeachers(kch);
    setGridTitle(biaoh, GridTitle::teacher(jsh));
}

// After a lesson of a jointly taught course changed in grid biaoh, the same position is redrawn
// for the second teacher. It does nothing where no joint teaching exists or this class and course
// have no second teacher.
void KbGridArea::Xshjrk(int biaoh, int xq, int jc, int nj, int bj, int kch)
{
    if (placingByTeacherOrRoom() || gJointTeachingCount <= 0)
        return;
    const int j = schedule::TimetableStore::jointTeacher(nj, bj, kch);
    if (j <= 0)
        return;
    // Every grid in use that names the course in its corner, whatever its number.
    for (int g = 1; g <= m_session.mGridCount - 1 && g < kGrids; ++g) {
        // Grids are matched by the course's short name, not its number, so courses sharing a short
        // name match alike. The grid just changed is left out.
        if (g == biaoh || mGridCourseShortName[size_t(g)] != shortNameTeachers(kch))
            continue;
        // The order counts: this call writes a plain title and a white corner, which the joint
        // title and the progress colour then replace.
        Xshmrkqk(j, g, kch);
        setGridTitle(g, GridTitle::teacher(j, true));
        Xsrbyjk(g, xq, jc, kch, j);
        const bool uneven = !schedule::CheckTeachingProgress(j, kch, nj).isEmpty();
        Xsk00(g, uneven ? adjust::colour::Red : adjust::colour::Grey, adjust::colour::White,
            shortNameTeachers(kch));
    }
}

// Draws a room's week. The limit is the array size rather than mGridCount, so a grid beyond those
// in use gets its texts but neither common-period backgrounds nor a header reset.
void KbGridArea::Xssbyzk(int jshih, int biaoh)
{
    if (biaoh < 0 || biaoh >= kGrids)
        return;
    m_session.clearCellMarks(biaoh);
    setGridTitle(biaoh, GridTitle::room(jshih));
    const int layer = std::max(1, gTimetableLayer);
    const bool commonPeriods = gOperationMode == u"多室同时有课" || gOperationMode == u"多室同时无课";
    const adjust::CommonPeriodLists lists { gPeriodsNotCommonList, gPeriodsBlockedList };
    const bool ownGrid = biaoh <= m_session.mGridCount - 1;
    // The text colour found for one cell is handed to the next, starting from blue, so the cells
    // must be visited day by day in period order.
    int fore = adjust::colour::Blue;
    for (int xq = gFirstWeekday; xq <= gLastWeekday; ++xq)
        for (int jc = 1; jc <= gPeriodsPerDay; ++jc) {
            // A position outside the timetable is passed over and keeps what the grid showed.
            if (!gRoomTimetable.inBounds({ layer, xq, jc, jshih }))
                continue;
            const adjust::CellLook look = adjust::RoomCellLook(
                gRoomTimetable(layer, xq, jc, jshih), mCourseColourSlots[size_t(biaoh)], fore);
            fore = look.fore;
            mCellText = look.text;
            Xsk(biaoh, xq, jc, 0, look.fore, look.text);
            if (commonPeriods && ownGrid)
                paintCommonPeriodBack(MSFG[size_t(biaoh)], xq, jc, lists);
        }
    // A room has no repeated-lesson marks: weekday headers marked for a teacher drawn here before go back to
    // the headers' standard colour.
    if (ownGrid)
        for (int xq = gFirstWeekday; xq <= gLastWeekday; ++xq) {
            // Period 0 addresses the weekday's header cell, which paintCommonPeriodBack leaves
            // out.
            const adjust::CellAddress a = adjust::CellOf(xq, 0);
            platform::TimetableGrid* g = MSFG[size_t(biaoh)];
            if (a.row < g->rows() && a.col < g->cols())
                g->setCellBackColor(a.row, a.col, 0);
        }
    spreadCells(biaoh);
}

// ---- The teachers of a class
// ---------------------------------------------------------------------------------

namespace {

const QString kTeacherFontTooLarge
    = QStringLiteral("教师课表字号太大，请在“系统设置”模块选择较小的教师课表字号。");

QString pagingQuestion(int count, const QString& list)
{
    const QString br = QStringLiteral("\r\n");
    return QStringLiteral("　　因为屏幕面积的限制，以下") + QString::number(count)
        + QStringLiteral("位教师的课表没有显示：") + list
        + QStringLiteral("。在“教师”框用左键选择一名未显示课表的教师，再按右键，就可以看到该教师的详细课表。")
        + br + QStringLiteral("　　您可以按“是”，查看本班下一批任课教师课表。") + br
        + QStringLiteral("　　如果需要一次显示本班的全部教师课表，可试用以下4种方法：") + br
        + QStringLiteral("　　1、在主菜单按“设置”，在“排课调课界面”选择适当选项，减小班级课表和教师课表的字号"
                         "，就可以减小面积；")
        + br
        + QStringLiteral("　　2、在“全校排课条件”的“课程及规定位置尽量不排”页把所有课程简称的字数减少为1；")
        + br + QStringLiteral("　　3、提高屏幕的分辨率，在系统的“显示设置”中把“分辨率”选为适合的值。") + br
        + QStringLiteral("　　4、更换分辨率和屏幕更大的显示器。") + br
        + QStringLiteral("　　查看本班下一批任课教师课表吗？");
}

} // namespace

// Each teacher's grid number is the place in the class's list, made of six-character groups: three
// for the teacher, three for the course. In "003012007005" teacher 3 gets grid 1 and teacher 7
// grid 2.
void KbGridArea::Qdjsbh(int nj, int bj)
{
    const QString groups
        = gClassTeacherCourseIndex.inBounds({ nj, bj }) ? gClassTeacherCourseIndex(nj, bj) : QString();
    for (int i = 1; i <= groups.size() / 6; ++i) {
        const int t = platform::ValInt(groups.mid(6 * (i - 1), 3));
        // The first place wins: a teacher listed at places 1 and 4 for two courses keeps grid 1.
        if (m_session.mTeacherGrid.inBounds({ t }) && m_session.mTeacherGrid[t] == 0)
            m_session.mTeacherGrid[t] = i;
    }
}

// How many teacher grids remain beside the class grid. With heights of 6000 and 2000 twips, q is
// 3; at a width ratio of 2 and a mGridCount of 13 that leaves 12 - 6 = 6. The result can be 0 or
// less when the class grid is large.
int KbGridArea::teacherGridCapacity() const
{
    const int classHeight = int(std::lround(platform::pixelsToTwips(MSFG[0]->height())));
    const int teacherHeight = int(std::lround(platform::pixelsToTwips(MSFG[1]->height())));
    const int q = teacherHeight > 0 ? classHeight / teacherHeight : 0;
    return m_session.mGridCount - 1 - q * gClassToTeacherWidthRatio;
}

// Shows the timetables of a class's teachers batch by batch. Each pass clears the titles, draws
// the teachers of the batch, collects those left over and may ask whether to go on.
void KbGridArea::Xsqbrb(int nj, int bj)
{
    schedule::SchedulingSession& s = m_session;
    if (s.mQuickScheduling == 1 && gScheduledClassCount != gTotalClassCount)
        return;
    mClassCourseRows = gClassCourseCount.inBounds({ nj, bj }) ? gClassCourseCount(nj, bj) : 0;
    int u = 0;
    // Adds 1 for each course row whose second field is 0.
    for (int r = 1; r <= mClassCourseRows && r <= gClassCourseData.ubound(1); ++r)
        u += gClassCourseData(r, 2, nj, bj) == 0;
    // a is the list place where the batch starts, b the batch's number, both counted from 1.
    int a = 1, b = 1;
    for (;;) {
        Qsyrbbtxs();
        Pdbbz();
        if (s.mGridCount < 1) {
            ShowInfo(kTeacherFontTooLarge);
            return;
        }
        const QString groups
            = gClassTeacherCourseIndex.inBounds({ nj, bj }) ? gClassTeacherCourseIndex(nj, bj) : QString();
        const int N = int(groups.size()) / 6;
        const int C = teacherGridCapacity();
        mTeacherGridCapacity = C;
        const int f = s.mGridCount - 1;
        QString left;
        int leftCount = 0;
        for (int j = a; j <= N; ++j) {
            const int t = platform::ValInt(groups.mid(6 * (j - 1), 3));
            const int c = platform::ValInt(groups.mid(6 * (j - 1) + 3, 3));
            if (t <= 0)
                continue;
            // With a capacity of 6, the first batch ends at place 6 and the second at place 12;
            // later teachers are only named in the question.
            if (j > C * b) {
                left += platform::Trim(gCourseNames.inBounds({ c }) ? gCourseNames[c] : QString())
                    + QStringLiteral("老师") + platform::Code(t, 3) + platform::TrimRight(gTeacherNames(0, t))
                    + (j == N ? QString() : QStringLiteral("、"));
                ++leftCount;
                continue;
            }
            const bool laterBatch
                = (a == f && j <= 2 * f) || (a == 2 * f + 1 && j <= 3 * f) || (a == 3 * f + 1 && j <= 4 * f);
            if (j > f && !laterBatch) {
                s.mCurrentGrade = nj;
                s.mCurrentClass = bj;
                continue;
            }
            int g = 0;
            if (j > mClassCourseRows) {
                g = gCurrentGridIndex + 1;
                if (g > s.mGridCount - 1)
                    g = g - s.mGridCount - 1 - u;
            } else {
                // Grid numbers were given by list place, so a later batch shifts them back: at
                // capacity 6, place 8 in batch 2 becomes 8 - 6 = grid 2.
                if (j > C && s.mTeacherGrid.inBounds({ t }))
                    s.mTeacherGrid[t] -= (b - 1) * C;
                g = s.mTeacherGrid.inBounds({ t }) ? s.mTeacherGrid[t] : 0;
            }
            // Kept for the next teacher, who may take the grid after this one.
            gCurrentGridIndex = g;
            MSFG[1]->setVisible(true);
            // A teacher without a grid has 0 here and is not drawn, which also keeps the class
            // grid from being overwritten.
            if (g >= 1 && g <= 50) {
                mCourseColourSlots[size_t(g)] = {};
                Xsrbyzk(t, g, nj, bj, c);
                lbl[size_t(g)]->setToolTip(QStringLiteral("在此单击显示详细的教师课表"));
            }
        }
        ++b;
        Qdyrbxs();
        Pdbbz();
        // When the class grid is wider than the window, the tip takes the place of the question
        // and paging ends.
        if (MSFG[0]->width() > m_window.width()) {
            const int tipWidth = int(platform::pixelsToTwips(platform::Forms::get<FrmXd>().width()));
            m_boxes.showTip(14,
                QStringLiteral("　　因为班级课表太大，班级课表和教师课表的内容可能没有全部显示，如果是这样，"
                               "请在“系统设置”模块的“排课"
                               "调课”页的“教师课表格内显示”框里把教师课表字号减小或在“班级课表格内显示”框里选"
                               "择较少的字数或选择小字或"
                               "不选“班级课表附教师”。"),
                gScreenWidth - tipWidth, int(platform::pixelsToTwips(m_window.y())), 0, 0);
            return;
        }
        a += C;
        Qbkbxs();
        // A capacity of 0 keeps a: the same picture once more, without a further question.
        if (a <= N && m_boxes.listSelectedCount(schedule::ListBox::LstBj) == 1
            && m_session.mTeacherGridsPaged == 0) {
            // Set before the question, so that it is asked once: after a yes the next batch is
            // drawn and the method returns.
            m_session.mTeacherGridsPaged = 1;
            if (AskYesNo(pagingQuestion(leftCount, left)))
                continue;
        }
        return;
    }
}

// Relies on Qsyrbbtxs having emptied the titles before drawing: a grid whose title is still empty
// received no teacher in this batch.
void KbGridArea::Qdyrbxs()
{
    for (gCurrentGridIndex = 1; gCurrentGridIndex <= m_session.mGridCount - 1 && gCurrentGridIndex < kGrids;
         ++gCurrentGridIndex)
        if (lbl[size_t(gCurrentGridIndex)]->text().isEmpty())
            Qyzbxs(gCurrentGridIndex);
    // The loop counts in the shared index itself, which is left at mGridCount even if the array
    // limit ended the loop earlier.
    gCurrentGridIndex = m_session.mGridCount;
}

void KbGridArea::Qsyrbbtxs()
{
    for (gCurrentGridIndex = 1; gCurrentGridIndex <= m_session.mGridCount - 1 && gCurrentGridIndex < kGrids;
         ++gCurrentGridIndex) {
        clearGridTitle(gCurrentGridIndex);
    }
    gCurrentGridIndex = m_session.mGridCount;
}

// Whitens the titles of the teacher grids in use; the title of grid 0 is not touched.
void KbGridArea::Qbrbbtdsbb()
{
    for (int g = 1; g <= m_session.mGridCount - 1 && g < kGrids; ++g)
        platform::setStyleSheetIfChanged(lbl[size_t(g)], QStringLiteral("background:#ffffff;"));
}
