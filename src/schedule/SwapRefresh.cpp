// What the scheduling window shows after two cells of a class were exchanged: the parking places, the class
// grid, the grids of the two lessons' teachers, and the "■" blocks of the teachers' day-part rules.
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/CellFields.h"
#include "schedule/SwapEngine.h"

namespace schedule {

using namespace Module1;

namespace {

constexpr int kMarkedBack = 0xFFFFC0; // light cyan: a temporary change
constexpr int kParkingYellow = 65535;
const QString kBlockMark = QStringLiteral("■");
const QString kEdgeBlock = QStringLiteral("3");

// The course part of a class-grid cell; `shown` is the number of course-name characters the class grid
// shows, the last character of its cell layout.
QString courseText(const QString& cell, QChar shown)
{
    if (cell.startsWith(u"000"))
        return shown == u'1' ? QStringLiteral("╳") : QStringLiteral("╳　");
    const int c = cells::classCourse(cell);
    const QString name = gCourseNames.inBounds({ c }) ? gCourseNames[c] : QString();
    if (name.isEmpty())
        return platform::Repeat(platform::kFullBlank, shown.isDigit() ? shown.digitValue() : 0);
    if (c < 1)
        return {};
    const bool shortName
        = shown == u'1' || (shown <= u'2' && gCourseNameWidth > 2 && gCourseShortNameLength == 2);
    if (shortName)
        return gCourseShortNames.inBounds({ c }) ? gCourseShortNames[c] : QString();
    return name;
}

QString swapTeacherName(int teacher)
{
    return teacher > 0 && gTeacherNames.inBounds({ 0, teacher })
        ? platform::TrimRight(gTeacherNames(0, teacher))
        : QString();
}

bool isRuleMember(int list, int teacher)
{
    const int count = gTeacherRuleCounts[list];
    if (count == gTeacherCount)
        return true;
    for (int i = 1; i <= count && gTeacherRuleMembers.inBounds({ list, i }); ++i)
        if (gTeacherRuleMembers(list, i) == teacher)
            return true;
    return false;
}

// What a teacher grid shows where the teacher has no lesson.
bool showsNoLesson(const QString& text)
{
    return text.isEmpty() || text == u"　" || text == u"■" || text == u"◆" || text == u"●";
}
bool showsNothing(const QString& text)
{
    return text.isEmpty() || text == u"　";
}

} // namespace

void SwapEngine::refreshAfterSwap(int bnj, int bbj, int i1, int j1, int i2, int j2)
{
    SchedulingSession& s = session();
    TimetableView& view = store().view();
    const QString classCode = NumberZeroPadded(2, bnj) + NumberZeroPadded(2, bbj);
    const auto mark = [&](int grid, int day, int period) {
        view.grids().Gsxs(grid, day, period, kMarkedBack, s.mCellTextColour);
    };

    // The parking place that took part: a lesson parked into an empty place, or taken back into the grid.
    if ((i1 <= 0 || i2 <= 0) && s.mParkingSlot != 0) {
        const int k = s.mParkingSlot;
        const QString caption = view.grids().parkingCaption(k);
        if (caption.startsWith(u"暂时存放")) {
            const QString parked = view.grids().gridCellText(0, i1, j1);
            view.grids().Xskmrs(0, i1, j1, QString());
            view.grids().setParkingCaption(k, classCode + parked);
        } else if (i1 == 0) {
            // Another class's place: this class has nothing parked there.
            if (platform::ValInt(platform::Left(caption, 2)) != bnj
                || platform::ValInt(platform::Mid(caption, 3, 2)) != bbj)
                return;
            const QString parked = platform::Mid(caption, 5);
            const QString displaced = view.grids().gridCellText(0, i2, j2);
            view.grids().setParkingCaption(k,
                platform::TrimRight(displaced).isEmpty() ? QStringLiteral("暂时存放") + NumberText(k)
                                                         : classCode + displaced);
            view.grids().setParkingBackColour(k, kParkingYellow);
            view.grids().Xskmrs(0, i2, j2, parked);
        }
    }

    view.grids().Qbkbyc();

    const int layer = gTimetableLayer == 2 ? 2 : 1;
    const QChar shown = s.mClassGridStyle.isEmpty() ? QChar() : s.mClassGridStyle.back();
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d) {
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            QString text = courseText(gClassTimetable(layer, d, p, bnj, bbj), shown);
            view.grids().Bjkbnfjs(text, d, p, bnj, bbj);
            view.grids().Xsbbk(bnj, bbj, d, p, 0, text, 0);
            if (gClassTimetable(2, d, p, bnj, bbj) != gClassTimetable(1, d, p, bnj, bbj))
                mark(0, d, p);
        }
    }
    // The layer box shows the temporary layer exactly when it is the layer being edited.
    const bool temporaryShown = gTimetableLayer == 2;
    if (temporaryShown) {
        mark(0, i1, j1);
        mark(0, i2, j2);
    }

    // The grids of the class's teachers that show one of the two lessons' teachers.
    const QString name1 = swapTeacherName(s.mSwapTeacher1);
    const QString name2 = swapTeacherName(s.mSwapTeacher2);
    const int rows = gClassCourseCount(bnj, bbj);
    for (int e = 1; e <= rows; ++e) {
        const int k = gClassCourseData(e, 1, bnj, bbj);
        const int tt = gClassCourseData(e, 2, bnj, bbj);
        const int f = s.mTeacherGrid.inBounds({ tt }) ? s.mTeacherGrid[tt] : 0;
        gCurrentGridIndex = f;
        if (f < 1 || f > s.mGridCount - 1)
            continue;
        if (view.grids().gridTitleOf(f).names == GridTitle::Names::Nothing)
            continue;
        view.grids().Jcbjkbtttkjs(bnj, bbj, 0);
        const int shown = view.grids().gridTeacher(f);
        const auto redraw = [&](int day, int period) {
            view.grids().Xsrbhjdyz(f, day, period, bnj, bbj, k, tt);
            view.grids().Xshjrk(f, day, period, bnj, bbj, k);
        };
        if (!name1.isEmpty() && shown == s.mSwapTeacher1) {
            redraw(i1, j1);
            redraw(i2, j2);
            if (temporaryShown)
                mark(f, i2, j2);
            view.grids().Jcjskbtttkjs(tt, f);
        } else if (!name2.isEmpty() && shown == s.mSwapTeacher2) {
            redraw(i2, j2);
            redraw(i1, j1);
            if (temporaryShown)
                mark(f, i1, j1);
            view.grids().Jcjskbtttkjs(tt, f);
        }
    }

    view.grids().Qbkbxs();
    Jsbjbjjsz(gTimetableLayer);
}

void SwapEngine::Jsbjbjjsz(int q)
{
    SchedulingSession& s = session();
    TimetableView& view = store().view();
    const int layer = q == 2 ? 2 : 1;
    for (int list = 1; list <= 2; ++list) {
        if (gTeacherRuleCounts[list] <= 0)
            continue;
        // List 2 is the boundary between afternoon and evening: without evening periods there is none.
        if (list == 2 && gEveningPeriods <= 0)
            continue;
        const int before = list == 1 ? gMorningPeriods : gMorningPeriods + gAfternoonPeriods;
        const int after = before + 1;
        if (before < 1 || after > gPeriodsPerDay)
            continue;
        for (int j = 1; j <= s.mGridCount - 1; ++j) {
            const int t = view.grids().gridTeacher(j);
            if (t < 1 || t > gTeacherCount || !s.mTeacherGrid.inBounds({ t }) || s.mTeacherGrid[t] != j
                || !isRuleMember(list, t))
                continue;
            for (int d = gFirstWeekday; d <= gLastWeekday; ++d) {
                for (const int i : { before, after }) {
                    const int o = i == before ? after : before;
                    const QString x = view.grids().gridCellText(j, d, i);
                    const QString y = view.grids().gridCellText(j, d, o);
                    QString& cell = gTeacherTimetable(layer, d, o, t);
                    // The derived block never takes the place of a lesson or of another block.
                    if (!showsNoLesson(x)) {
                        if (showsNothing(y) && cell.isEmpty()) {
                            view.grids().Xskmrs(j, d, o, kBlockMark);
                            cell = kEdgeBlock;
                            if (layer == 1 && gTeacherTimetable(2, d, o, t).isEmpty())
                                gTeacherTimetable(2, d, o, t) = kEdgeBlock;
                        }
                    } else if (showsNothing(x) && y == kBlockMark && (cell.isEmpty() || cell == kEdgeBlock)) {
                        view.grids().Xskmrs(j, d, o, QString());
                        cell.clear();
                        if (layer == 1 && gTeacherTimetable(2, d, o, t) == kEdgeBlock)
                            gTeacherTimetable(2, d, o, t).clear();
                    }
                }
            }
        }
    }
}

} // namespace schedule
