#include "schedule/ForcedChange.h"

#include "changes/RecordFiles.h"
#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/CellFields.h"
#include "schedule/LessonRemoval.h"
#include "schedule/RecordReplay.h"
#include "schedule/RulePredicates.h"

namespace schedule {

using namespace Module1;

namespace {

constexpr int kChangedLongTerm = 0xE0E0E0; // light grey
constexpr int kChangedTemporary = 0xFFFFC0; // differs from the long-term timetable
constexpr int kRedText = 255;

QString nameOfCourse(int course)
{
    return gCourseNames.inBounds({ course }) ? gCourseNames[course] : QString();
}

// True when some item of course rule 5 (grade) or 6 (school) that names the course already has the
// course's limit of classes at that weekday and period.
bool samePeriodLimitReached(const SchedulingSession& s, int type, int Nj, int Xq, int Jc, int Kch)
{
    const auto& byCourse = type == 5 ? s.gradeRuleItemsOfCourse : s.schoolRuleItemsOfCourse;
    if (!hasRule(Kch, type) || Kch >= int(byCourse.size()))
        return false;
    const int limit = HLxkcNz(Kch, type);
    for (const int item : byCourse[std::size_t(Kch)]) {
        const int classes = type == 5 ? s.mGradeSamePeriodClasses(item, Nj, Xq, Jc)
                                      : s.mSchoolSamePeriodClasses(item, Xq, Jc);
        if (classes >= limit)
            return true;
    }
    return false;
}

// The question the first collision of the new lesson asks, "" when nothing collides. The lock, the unified
// lesson and the room are those of the long-term timetable on either layer.
QString collisionQuestion(
    const SchedulingSession& s, int layer, int Nj, int Bj, int Xq, int Jc, int Kch, int Jsh, int Jshih)
{
    const QString course = nameOfCourse(Kch);
    const QString notFree = QStringLiteral("不空，一定要排") + course + QStringLiteral("吗?");
    if (Jsh > 0 && gTeacherTimetable.inBounds({ layer, Xq, Jc, Jsh })
        && !gTeacherTimetable(layer, Xq, Jc, Jsh).isEmpty())
        return NumberZeroPadded(3, Jsh)
            + (gTeacherNames.inBounds({ 0, Jsh }) ? gTeacherNames(0, Jsh) : QString())
            + QStringLiteral("教师课表") + DayPeriodText(Xq, Jc) + notFree;
    if (gRoomCount > 0 && HJshik(Xq, Jc, Jshih) == 1)
        return NumberZeroPadded(3, Jshih) + (gRoomNames.inBounds({ Jshih }) ? gRoomNames[Jshih] : QString())
            + QStringLiteral("教室课表") + DayPeriodText(Xq, Jc) + notFree;
    const QString& longTerm = gClassTimetable(1, Xq, Jc, Nj, Bj);
    const QChar kind = cells::classKind(longTerm);
    const QString oldCourse
        = QStringLiteral("该节原有课") + platform::TrimRight(nameOfCourse(cells::classCourse(longTerm)));
    if (kind == kKindLocked || kind == kKindTeacherBusyLocked)
        return oldCourse + QStringLiteral("被锁定，一定要排") + course + QStringLiteral("吗?");
    if (!kind.isNull() && kind > u'4')
        return oldCourse + QStringLiteral("是统一课，一定要排") + course + QStringLiteral("吗?");
    if (Kch > 0 && Jc <= gRegularLastPeriod) {
        if (samePeriodLimitReached(s, 5, Nj, Xq, Jc, Kch))
            return QStringLiteral("年级同节班数已满，一定要排吗?");
        if (samePeriodLimitReached(s, 6, Nj, Xq, Jc, Kch))
            return QStringLiteral("全校同节班数已满，一定要排吗?");
    }
    return {};
}

// Draws the lesson again in the grid of the teacher, once for every course row of the class he teaches.
void redrawTeacherGrid(
    TimetableStore& store, int Nj, int Bj, int Xq, int Jc, int course, int teacher, bool count)
{
    SchedulingSession& s = store.session();
    const int rows = gClassCourseCount.inBounds({ Nj, Bj }) ? gClassCourseCount(Nj, Bj) : 0;
    for (int row = 1; row <= rows; ++row) {
        if (gClassCourseData(row, 2, Nj, Bj) != teacher)
            continue;
        gCurrentGridIndex = s.mTeacherGrid.inBounds({ teacher }) ? s.mTeacherGrid[teacher] : 0;
        store.view().grids().Xsrbhjdyz(gCurrentGridIndex, Xq, Jc, Nj, Bj, course, teacher);
        store.view().grids().Xshjrk(gCurrentGridIndex, Xq, Jc, Nj, Bj, course);
        if (count)
            gChangedTeachersThisEdit += NumberZeroPadded(3, teacher);
    }
}

} // namespace

bool Xg(TimetableStore& store, int Nj, int Bj, int Xq, int Jc, int Kch, int Jsh, int Jshih)
{
    SchedulingSession& s = store.session();
    TimetableView& view = store.view();

    const int layer = view.boxes().layerBoxIndex() == 0 ? 1 : 2;
    gTimetableLayer = layer;
    // The record of a temporary change carries its dates, so they are chosen before anything changes.
    if (layer == 2 && !view.windowCalls().chooseChangeDates())
        return false;

    int c0 = 0, t0 = 0, r0 = 0;
    DecodeClassCell(Nj, Bj, Xq, Jc, c0, t0, r0, s.mLessonKind);
    if (const QString question = collisionQuestion(s, layer, Nj, Bj, Xq, Jc, Kch, Jsh, Jshih);
        !question.isEmpty()) {
        if (!AskYesNoDefaultNo(question))
            return false;
    }

    // The old lesson leaves the teacher and room timetables with the blocks, joint-teaching cell and
    // same-period counts that hung on it. A unified lesson stays with its teachers and rooms: the other
    // classes still have it.
    if (layer == 1)
        releaseTemporaryLesson(store, Nj, Bj, Xq, Jc);
    if (cells::isClassLesson(gClassTimetable(layer, Xq, Jc, Nj, Bj)))
        store.Qrbjshibyjk(t0, Xq, Jc, c0, r0, Nj, Bj, layer);
    else if (layer == 1) // this class leaves the unified lesson's count
        store.countUnifiedCell(gClassTimetable(1, Xq, Jc, Nj, Bj), Nj, Xq, Jc, -1);
    // A lesson forced in by the scheduler is replaced: its conflict record goes with it.
    if (layer == 1)
        DropConflictRecord(s, Nj, Bj, Xq, Jc);
    gChangedTeachersThisEdit += NumberZeroPadded(3, t0);
    if (gRoomCount > 0 && r0 > 0)
        gChangedRoomsThisEdit += NumberZeroPadded(3, r0);
    redrawTeacherGrid(store, Nj, Bj, Xq, Jc, c0, t0, true);

    // "空课" is a locked free period without teacher or room, so it takes no teacher's or room's cell.
    const bool emptyLesson = Kch <= 0 || Kch > gCourseCount;
    const int course = emptyLesson ? 0 : Kch;
    const int teacher = emptyLesson ? 0 : Jsh;
    const int room = emptyLesson ? 0 : Jshih;
    if (!emptyLesson) {
        int daysUsed = 0;
        store.Clbbyjk(Nj, Bj, Xq, Jc, Kch, Jsh, Jshih, daysUsed, layer);
    } else {
        const QString cell = ClassCellText(0, 0, 0, kKindLocked);
        gClassTimetable(layer, Xq, Jc, Nj, Bj) = cell;
        if (layer == 1) {
            gClassTimetable(2, Xq, Jc, Nj, Bj) = cell;
            s.noteClassWritten(Nj, Bj);
        }
        view.grids().Xskmrs(0, Xq, Jc, QStringLiteral("╳"));
        view.grids().Xskmrs(gCurrentGridIndex, Xq, Jc, QStringLiteral("╳"));
    }
    gTempChangedClassList += NumberZeroPadded(2, Nj) + NumberZeroPadded(2, Bj);

    // The new lesson enters the teacher and room timetables; its room is taken also without a teacher.
    store.Sjjrbjshib(teacher, Xq, Jc, course, room, Nj, Bj, layer);
    if (room > 0 && room <= gRoomCount)
        gChangedRoomsThisEdit += NumberZeroPadded(3, room);
    if (teacher > 0) {
        gChangedTeachersThisEdit += NumberZeroPadded(3, teacher);
        redrawTeacherGrid(store, Nj, Bj, Xq, Jc, course, teacher, false);
    }

    changes::CurrentChange& change = s.mCurrentChange;
    change = {};
    change.changeDay1 = change.changeDay2 = Xq;
    change.changePeriod1 = change.changePeriod2 = Jc;
    change.changeTeacher1 = t0;
    change.changeCourse1 = c0;
    change.changeRoom1 = r0;
    change.changeTeacher2 = teacher;
    change.changeCourse2 = course;
    change.changeRoom2 = room;

    if (layer == 1) {
        view.grids().Gsxs(0, Xq, Jc, kChangedLongTerm, kRedText);
        return true;
    }
    view.grids().Gsxs(0, Xq, Jc, kChangedTemporary, kRedText);
    if (!changes::AppendTempChangeRecord(change, Nj, Bj, changes::TempChangeKind::ForcedChange).ok()) {
        // The record is what brings a temporary change back after the window is opened again; without it
        // the change is taken back now (the writer has said why).
        schedule::RebuildTemporaryLayer(store);
        view.grids().Xsbb(Nj, Bj, 0);
        return false;
    }
    if (AskYesNo(QStringLiteral(
            "　　打印临时改课通知吗？如果打印，请准备好打印机和打印纸。如果以后还需要打印，请在“打印"
            "导出”模块选择项目“临时调课表”。"))) {
        view.windowCalls().Lsxgtzjsz();
        view.windowCalls().showPrintExportWindow(
            platform::TrimRight(gSchoolShortName) + QStringLiteral("  打印临时改课通知"));
    }
    return true;
}

} // namespace schedule
