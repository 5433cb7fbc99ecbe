/*
 * Turns a school already read into the model into the state scheduling works on, and computes the
 * window and grid sizes. LoadWithoutWindow fixes the order: tables are dimensioned first, then the
 * teacher timetables are filled from the class cells, then full classes are counted, and the steps
 * after that read those results. Nearly all data passes through the Module1 globals and the one
 * session, not through arguments. TeacherBlockSnapshot, NoteBlockedPeriodEdits and
 * PutBackBlockedPeriods form a chain that carries hand-made blocks over a fresh entering of the
 * timetables.
 */
#include "adjust/KbLoad.h"

#include "adjust/KbHints.h"
#include "adjust/KbLoadRules.h"

#include "core/Backups.h"
#include "core/CellCoding.h"
#include "core/ClassIndexes.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/UnifiedLessonPlacement.h"
#include "platform/VbString.h"
#include "schedule/ChecksSupport.h"
#include "schedule/ClassFinished.h"
#include "schedule/CourseRuleCodes.h"
#include "schedule/TimetableRebuild.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <utility>

namespace adjust {

using namespace Module1;

schedule::SchedulingSession& kbSession()
{
    // Built on the first call and returned by reference, so callers share one object and its
    // values outlast any window.
    static schedule::SchedulingSession session;
    return session;
}

int RoundHalfEven(double x)
{
    // So 12.5 gives 12 and 13.5 gives 14, where std::lround would give 13 for the first.
    return int(std::nearbyint(x)); // the default rounding mode sends an exact half to the even neighbour
}

void TakeWholeWeek(schedule::SchedulingSession& s)
{
    // Zero means not taken yet. A later load finds the values set and leaves them, even if the
    // globals have been narrowed since.
    if (s.mWholeWeekLastWeekday == 0)
        s.mWholeWeekLastWeekday = gLastWeekday;
    if (s.mWholeWeekDays == 0)
        s.mWholeWeekDays = gDaysPerWeek;
    if (s.mWholeWeekPeriods == 0)
        s.mWholeWeekPeriods = gPeriodsPerDay;
}

void DimensionLoadTables(schedule::SchedulingSession& s)
{
    // The larger of the two is used, so a table already dimensioned beyond the current teacher
    // count is not cut short.
    const int teachers = std::max(gTeacherArrayBound, gTeacherCount);
    if (teachers > 0)
        gTeacherRuleMembers.redimPreserve({ { 0, 4 }, { 1, teachers } });
    // The grade bounds serve as array bounds, so without grades or classes these tables are left
    // as they are.
    if (gFirstGrade > 0 && gLastGrade > 0 && gMaxClassesPerGrade > 0) {
        gClassScheduled.redimPreserve({ { gFirstGrade, gLastGrade }, { 1, gMaxClassesPerGrade } });
        gClassCourseTeacherIndex.redimPreserve(
            { { gFirstGrade, gLastGrade }, { 0, 92 }, { 0, gCourseCount } });
        gClassTeacherCourseIndex.redimPreserve({ { gFirstGrade, gLastGrade }, { 0, 92 } });
        gGradeCourseTeachers.redimPreserve({ { gFirstGrade, gLastGrade }, { 0, gCourseCount } });
        s.mUndoClassTimetable.redimPreserve(
            { { 0, 15 }, { 1, 20 }, { gFirstGrade, gLastGrade }, { 1, gMaxClassesPerGrade } });
        s.mUndoClassScheduled.redimPreserve({ { gFirstGrade, gLastGrade }, { 1, gMaxClassesPerGrade } });
    }
    if (teachers > 0)
        s.mTeacherMainCourse.redimPreserve({ { 0, teachers } });
    schedule::DimensionSessionTables(s);
}

void CountFirstPartAsMorning()
{
    // With 0 morning, 4 afternoon and 2 evening periods the day becomes 4, 0 and 2. The evening
    // moves only when the afternoon is empty too. A second call changes nothing, because the
    // morning is then no longer 0.
    if (gMorningPeriods == 0 && gAfternoonPeriods >= 1) {
        gMorningPeriods = std::exchange(gAfternoonPeriods, 0);
        gAfternoonAsMorning = 1;
    } else if (gMorningPeriods == 0 && gAfternoonPeriods == 0 && gEveningPeriods > 0) {
        gMorningPeriods = std::exchange(gEveningPeriods, 0);
        gEveningAsMorning = 1;
    }
}

void PrepareLoadState()
{
    gTimetableLayer = 1;
    gChangedClassList.clear();
    gChangedTeacherList.clear();
    gChangedRoomList.clear();
    schedule::BuildCourseRuleCodes();
    // A placing state of the window's own reload and the upgrade go on; another window's word (the
    // invigilation window's "监考表") is no state of this window, which opens viewing the classes.
    static const QStringList kept { QStringLiteral("人班"), QStringLiteral("人师"), QStringLiteral("人室"),
        QStringLiteral("升级") };
    // The saved mode is set along with the current one, so a later return to the saved mode cannot
    // bring back the other window's word.
    if (!kept.contains(gOperationMode))
        gOperationMode = gSavedOperationMode = QStringLiteral("查班");
}

QStringList EnterTimetables(schedule::TimetableStore& store, const std::function<void()>& afterEntering)
{
    // Emptied before the lessons are entered, so that the reports gathered below belong to this
    // load alone.
    gClassTeacherCheckText.clear();
    gTeacherBlockCheckText.clear();
    for (const int g : schedule::checks::gradesWithClasses())
        for (int c = 1; c <= schedule::checks::classesOf(g); ++c)
            store.Bjkbsjjjskb(g, c);
    QStringList reports;
    // Class and teacher texts are merged in this order, one report per non-empty line.
    for (const QString* text : { &gClassTeacherCheckText, &gTeacherBlockCheckText })
        for (const QString& line : text->split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            reports << platform::Trim(line);
    gLoadWarnings += CheckTextHints();
    if (!gLoadWarnings.isEmpty())
        gLoadWarnings += QStringLiteral("\r\n");
    // The hook must run before PlaceScopedTeacherBlocks, which fills only cells still empty on
    // layer 1: whatever the hook writes there takes precedence over a scoped entry.
    if (afterEntering)
        afterEntering();
    PlaceScopedTeacherBlocks(store.session());
    PlaceUnifiedLessons();
    store.countUnifiedLessons();
    // The file keeps only the class cells: a lesson forced over another gets its conflict record again,
    // and its teacher's and room's cells what they held while the run that forced it went on.
    schedule::RecordForcedLessons(store);
    gLoadWarnings += LoadHints();
    RebuildClassIndexes();
    return reports;
}

bool CountScheduledClasses(const schedule::SchedulingSession& session)
{
    gScheduledClassCount = 0;
    for (const int g : schedule::checks::gradesWithClasses())
        for (int c = 1; c <= schedule::checks::classesOf(g); ++c) {
            // A class must be marked finished and have no empty cell on layer 1. The loops stop at
            // the first gap because they test full as well.
            bool full = gClassDataFinished.inBounds({ g, c }) && gClassDataFinished(g, c) == 1;
            for (int d = gFirstWeekday; d <= gLastWeekday && full; ++d)
                for (int p = 1; p <= gPeriodsPerDay && full; ++p)
                    full = !gClassTimetable(1, d, p, g, c).isEmpty();
            // Asked only of classes that are otherwise full; a class with gaps keeps the flag it
            // has.
            if (full && schedule::HoldsForcedLesson(session, g, c)) {
                gClassScheduled(g, c) = 0;
                full = false;
            }
            if (full) {
                gClassScheduled(g, c) = 1;
                ++gScheduledClassCount;
            }
        }
    // A school without classes gives false, although both counts are then 0.
    return gTotalClassCount > 0 && gScheduledClassCount == gTotalClassCount;
}

TeacherBlockCells TeacherBlockSnapshot()
{
    TeacherBlockCells cells;
    if (gTeacherTimetable.empty())
        return cells;
    const auto& b = gTeacherTimetable.bounds();
    for (int d = b[1].lo; d <= b[1].hi; ++d)
        for (int p = b[2].lo; p <= b[2].hi; ++p)
            for (int t = std::max(1, b[3].lo); t <= b[3].hi; ++t)
                if (const QString& cell = gTeacherTimetable(1, d, p, t); cell.size() <= 1)
                    cells.emplace(std::array<int, 3> { t, d, p }, cell);
    return cells;
}

void NoteBlockedPeriodEdits(schedule::SchedulingSession& s, const TeacherBlockCells& before)
{
    // Only cells in the snapshot are compared. A block taken away is recorded as an empty string,
    // and a later edit of the same period replaces the earlier one. If a lesson now stands there,
    // nothing is recorded and an older edit stays.
    for (const auto& [key, was] : before) {
        const auto [t, d, p] = key;
        if (!gTeacherTimetable.inBounds({ 1, d, p, t }))
            continue;
        const QString& now = gTeacherTimetable(1, d, p, t);
        if (now.size() <= 1 && now != was)
            s.mBlockedPeriodEdits[key] = now;
    }
}

void PutBackBlockedPeriods(const schedule::SchedulingSession& s)
{
    QString dropped; // the blocks that a lesson or a rule's block now stands on
    for (const auto& [key, code] : s.mBlockedPeriodEdits) {
        const auto [t, d, p] = key;
        bool kept = true;
        for (int layer = 1; layer <= 2; ++layer) {
            if (!gTeacherTimetable.inBounds({ layer, d, p, t }))
                continue;
            QString& cell = gTeacherTimetable(layer, d, p, t);
            // An empty code also gets written here, which takes away a block that the new entering
            // has set again.
            if (cell.size() <= 1 && cell != u"3" && cell != u"4")
                cell = code;
            else if (layer == 1)
                kept = false;
        }
        // A removal that could not be carried out has no block to name, so it gives no message.
        // Reaching this with kept false also means the layer 1 cell exists, which the text below
        // reads.
        if (!kept && !code.isEmpty())
            dropped += QStringLiteral("　　") + NumberZeroPadded(3, t) + schedule::checks::teacherName(t)
                + DayPeriodText(d, p) + QStringLiteral("用“不排”指定的不排（") + TeacherBlockReason(code)
                + QStringLiteral("）因为该节已经有")
                + (gTeacherTimetable(1, d, p, t).size() > 1 ? QStringLiteral("课")
                                                            : QStringLiteral("其他不排"))
                + QStringLiteral("，没有保留。\r\n");
    }
    gLoadWarnings += dropped;
}

void SetCourseWatchMarks()
{
    gCourseWatchMark.redim({ { 0, std::max(0, gCourseCount) } });
    for (int c = 0; c < gCourseCount; ++c)
        gCourseWatchMark[c] = 1;
    // The codes are packed three digits each: "005012" marks courses 5 and 12. An incomplete tail
    // is ignored, and the range test keeps a code beyond the course list from writing outside the
    // array.
    for (int i = 0; i + 3 <= gWatchedCourses.size(); i += 3) {
        const int code = platform::ValInt(gWatchedCourses.mid(i, 3));
        if (code >= 0 && code <= gCourseCount)
            gCourseWatchMark[code] = 2;
    }
}

QStringList LoadWithoutWindow(schedule::TimetableStore& store)
{
    schedule::SchedulingSession& s = store.session();
    TakeWholeWeek(s);
    DimensionLoadTables(s);
    s.mGridCount = 1;
    CountFirstPartAsMorning();
    PrepareLoadState();
    // Main courses must be known before KeepResearchBlocksByMainCourse compares the blocks with
    // them.
    Jszdkch(s);
    const QStringList reports = EnterTimetables(store);
    // PlaceHeadTeacherEdgeLessons reads this count and does nothing once a class is scheduled, so
    // the count has to come first.
    CountScheduledClasses(s);
    // Runs after EnterTimetables has placed the blocks with their course codes, and before the
    // head teachers' lessons, so that a period freed here can take one.
    KeepResearchBlocksByMainCourse(s);
    gLoadWarnings += ManyPeriodsHint();
    PlaceHeadTeacherEdgeLessons(store);
    SetCourseWatchMarks();
    return reports;
}

ExchangeOutcome ExchangeClassNumbers(schedule::SchedulingSession& s)
{
    if (gClassSwapMode != 1 || !QFileInfo::exists(gTimetablePath))
        return ExchangeOutcome::NotAsked;
    // Only a whole pair of classes of one grade is exchanged: a state whose pair is not picked yet
    // exchanges nothing.
    const auto classOfPair = [](int c) {
        return gClassScheduled.inBounds({ gClassSwapGrades[0], c }) && c >= 1;
    };
    if (!classOfPair(gClassSwapClasses[0]) || !classOfPair(gClassSwapClasses[1]))
        return ExchangeOutcome::NotAsked;
    // The backup comes before the first swap, so that cancelling leaves the model untouched.
    if (!ConfirmAfterBackup(BackupDataFile(gTimetablePath, QStringLiteral("交换班号前自动"))))
        return ExchangeOutcome::Cancelled;
    const int g = gClassSwapGrades[0];
    const int a = gClassSwapClasses[0], b = gClassSwapClasses[1];
    SwapValues(gClassScheduled(g, a), gClassScheduled(g, b));
    for (int layer = 1; layer <= 2; ++layer)
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p)
                SwapValues(gClassTimetable(layer, d, p, g, a), gClassTimetable(layer, d, p, g, b));
    // Marked before saving, so that a failed save still leaves the exchange known as unsaved.
    s.mUnsavedChange = QStringLiteral("1");
    s.mChangedWhileOpen = 1;
    if (!schedule::saveTimetableWholeWeek(s))
        return ExchangeOutcome::SaveFailed;
    ShowInfo(QStringLiteral("已完成交换班号操作，将退出《Kelvora》，用户再运行《Kelvora》。"));
    return ExchangeOutcome::Done;
}

GridSizing SizeGrids(double windowWidth, double windowHeight)
{
    struct Widths {
        double a2, extra2, a3, extra3;
    };
    static const Widths table[6] = {
        { 32.5, 150, 44.5, 240 },
        { 31.0, 150, 40.0, 220 },
        { 27.5, 150, 38.5, 200 },
        { 27.5, -50, 36.0, -50 },
        { 26.5, 240, 35.0, 150 },
        { 26.5, 240, 35.0, 150 },
    };
    static const int heightFactor[6] = { 27, 26, 25, 24, 23, 23 };
    GridSizing g;
    const double fs = gTeacherTimetableFontSize;
    // Clamped because the index selects a row in both six-entry tables.
    const int k = std::clamp(gTeacherTimetableFontIndex, 0, 5);
    // The orientation decides whether periods or days run across; c counts the columns and r the
    // rows, without headers.
    const int c = gTimetableOrientation == 1 ? gPeriodsPerDay : gDaysPerWeek;
    const int r = gTimetableOrientation == 1 ? gDaysPerWeek : gPeriodsPerDay;
    const bool threeDigits = gClassCodeDigits == 3;
    const double a = threeDigits ? table[k].a3 : table[k].a2;
    const double b = threeDigits ? 27.5 : 28;
    // The extra width applies only from the third font index on and with more than 10 columns, so
    // the extras of the first two rows are not used. A negative extra narrows the grid.
    const double e = (k > 1 && c > 10) ? (threeDigits ? table[k].extra3 : table[k].extra2) : 0;
    g.width = RoundHalfEven(((a * c + b) * fs + e) * gTeacherTimetableWidthFactor);
    g.height = RoundHalfEven(fs * (r + 1) * heightFactor[k]);
    g.rows = r + 1;
    g.cols = c + 1;
    const int rowStep = RoundHalfEven(fs * 24 + g.height);
    // Whole-number division drops a grid that fits only in part. With fs 10, index 0 and r 8, the
    // height is 2430 and the row step 2670, so a window 10815 high holds 8010 / 2670 = 3 rows. The
    // tests against 0 avoid dividing by zero.
    g.gridRows = rowStep > 0 ? RoundHalfEven(windowHeight - 2805) / rowStep : 0;
    g.gridsPerRow = g.width > 0 ? RoundHalfEven(windowWidth) / g.width : 0;
    g.gridCount = std::clamp(g.gridsPerRow * g.gridRows, 0, 51);
    return g;
}

WindowPlace PlaceWindow(int screenWidth, int screenHeight, int currentHeight)
{
    WindowPlace w;
    // Two widths are used in full, others at 98 percent: 15360 gives 15053, and the left edge is
    // 307 / 2 = 153.
    w.width
        = (screenWidth == 20490 || screenWidth == 21600) ? screenWidth : RoundHalfEven(screenWidth * 0.98);
    w.height = screenHeight > 0 ? screenHeight : currentHeight;
    w.left = RoundHalfEven(screenWidth - w.width) / 2;
    w.top = RoundHalfEven(screenHeight - w.height) / 2;
    return w;
}

} // namespace adjust
