// Whether two lessons of a class may exchange places: the hard tests of a swap and their reasons, for the
// scheduling window and for the floating timetable window.
#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/CellFields.h"
#include "schedule/RulePredicates.h"
#include "schedule/SwapEngine.h"

namespace schedule {

using namespace Module1;

namespace {

const QString kNoCell;
const QString kLimitHint = QStringLiteral("（请看“全校排课条件”第3页“课程特殊要求”）");

// The cell of a teacher (room) of the school's table; a code outside it has no cell.
const QString& teacherCellAt(int layer, int day, int period, int teacher)
{
    if (teacher < 1 || teacher > gTeacherCount
        || !gTeacherTimetable.inBounds({ layer, day, period, teacher }))
        return kNoCell;
    return gTeacherTimetable(layer, day, period, teacher);
}

const QString& roomCellAt(int layer, int day, int period, int room)
{
    if (room < 1 || room > gRoomCount || !gRoomTimetable.inBounds({ layer, day, period, room }))
        return kNoCell;
    return gRoomTimetable(layer, day, period, room);
}

bool isUnifiedKind(QChar kind)
{
    return kind >= kKindFirstUnified && kind <= u'9';
}

// True when the 4-digit day-and-period list holds the cell.
bool inDayPeriodList(const QString& list, int day, int period)
{
    for (qsizetype i = 0; i + 4 <= list.size(); i += 4)
        if (cells::field(list, int(i), 2) == day && cells::field(list, int(i) + 2, 2) == period)
            return true;
    return false;
}

// One run of the check: the two cells, the layer shown and the texts of the reasons.
class Check {
public:
    Check(SchedulingSession& s, SwapRules rules, int nj, int bj)
        : s(s)
        , floating(rules == SwapRules::FloatingWindow)
        , nj(nj)
        , bj(bj)
        , layer(gTimetableLayer == 2 ? 2 : 1)
        , threshold(layer == 1 ? 0 : 9)
    {
    }

    bool run(int k1, int k2);

private:
    bool refuse(const QString& reason)
    {
        const int slot = floating ? 0 : s.mParkingSlot;
        if (s.mSwapReasons.inBounds({ s.mSwapDay2, s.mSwapPeriod2, slot }))
            s.mSwapReasons(s.mSwapDay2, s.mSwapPeriod2, slot) = QStringLiteral("0") + reason;
        return false;
    }

    QString d1() const { return DayPeriodText(s.mSwapDay1, s.mSwapPeriod1); }
    QString d2() const { return DayPeriodText(s.mSwapDay2, s.mSwapPeriod2); }
    // A teacher (room) in a reason: the 3-digit code and the name; the floating window names them only.
    QString teacherText(int t) const
    {
        const QString name = gTeacherNames.inBounds({ 0, t }) ? gTeacherNames(0, t) : QString();
        return floating ? name : NumberZeroPadded(3, t) + name;
    }
    QString roomText(int r) const
    {
        const QString name = gRoomNames.inBounds({ r }) ? gRoomNames[r] : QString();
        return floating ? name : NumberZeroPadded(3, r) + name;
    }

    bool above(const QString& cell) const { return platform::Val(cell) > threshold; }
    // The last morning period and the first afternoon period, whatever the days: a block "3" there moves
    // with the lesson.
    bool lunchPair() const
    {
        const int m = gMorningPeriods;
        return (s.mSwapPeriod1 == m && s.mSwapPeriod2 == m + 1)
            || (s.mSwapPeriod1 == m + 1 && s.mSwapPeriod2 == m);
    }
    // The teacher of one lesson is busy at the other lesson's time. With one teacher for both lessons the
    // cell there is the other lesson itself.
    bool teacherBusy(int teacher, int day, int period) const
    {
        const QString& cell = teacherCellAt(layer, day, period, teacher);
        return above(cell) && teacher > 0 && s.mSwapTeacher1 != s.mSwapTeacher2
            && !(platform::Val(cell) == kBlockEdgePeriods && lunchPair());
    }
    // While the class has must-move lessons, a teacher's own lesson at the other time counts as well.
    bool teacherTakenWhileConflicts(int teacher, int day, int period) const
    {
        return !floating && !s.mConflictCells.isEmpty() && teacher > 0
            && above(teacherCellAt(layer, day, period, teacher));
    }
    // The room of one lesson is taken at the other lesson's time. When both lessons use the room, the room
    // cell there is the other lesson, unless that lesson was forced in over another class's lesson in the
    // room, which the room cell still holds.
    bool roomTaken(int room, int day, int period) const
    {
        if (gRoomCount < 1 || room < 1 || !above(roomCellAt(layer, day, period, room)))
            return false;
        return s.mSwapRoom1 != s.mSwapRoom2 || roomDisplacedAt(room, day, period);
    }
    bool roomDisplacedAt(int room, int day, int period) const
    {
        for (const ConflictRecord& r : s.mConflictRecords)
            if (r.grade == nj && r.cls == bj && r.day == day && r.period == period && r.room == room
                && !r.displacedRoomCell.isEmpty())
                return true;
        return false;
    }
    // Same-period class limits of the course moving to (day, period). A parking place is no period of the
    // week, so it has no limit.
    bool limitRefuses(int type, int course, int day, int period)
    {
        if (day < 1)
            return false;
        const int n = samePeriodLimit(s, type, day, period, nj, course);
        if (n < 0)
            return false;
        QString who = QStringLiteral("全校");
        if (type == 5)
            who = (gGradeNames.inBounds({ nj }) ? gGradeNames[nj] : QString()) + QStringLiteral("年级");
        return !refuse(who + courseName(course) + QStringLiteral("在") + DayPeriodText(day, period)
            + QStringLiteral("的上课班数已满") + NumberText(n)
            + (floating ? kLimitHint : QStringLiteral("个班")));
    }

    SchedulingSession& s;
    const bool floating;
    const int nj;
    const int bj;
    const int layer;
    const int threshold;
};

bool Check::run(int k1, int k2)
{
    const int day1 = s.mSwapDay1, period1 = s.mSwapPeriod1;
    const int day2 = s.mSwapDay2, period2 = s.mSwapPeriod2;
    const int t1 = s.mSwapTeacher1, t2 = s.mSwapTeacher2;

    if (t1 > kMaxTeachers || t2 > kMaxTeachers)
        return refuse(d1() + QStringLiteral("或") + d2() + QStringLiteral("的教师是统一课的多师"));

    s.mJointTeacher1 = TimetableStore::jointTeacher(nj, bj, k1);
    s.mJointTeacher2 = TimetableStore::jointTeacher(nj, bj, k2);

    if (k1 == 0 && k2 == 0)
        return refuse(d1() + QStringLiteral("和") + d2() + QStringLiteral("都是空课，调课无意义"));

    // A unified lesson stays where the school put it; the class cell's kind also tells a unified lesson of
    // a whole grade, which the definitions name by the grade alone.
    const QString& target = gClassTimetable(layer, day2, period2, nj, bj);
    const bool unifiedCell = isUnifiedKind(cells::classKind(target));
    if (gUnifiedLessonCount > 0) {
        s.mUnifiedLessonNo = FindUnifiedLessonAt(nj, bj, day2, period2);
        if (s.mUnifiedLessonNo == 0 && unifiedCell)
            s.mUnifiedLessonNo = cells::field(target, 3, 3);
    }
    if ((gUnifiedLessonCount > 0 && s.mUnifiedLessonNo > 0) || unifiedCell)
        return refuse(d2() + QStringLiteral("是统一课"));

    if (!floating && inDayPeriodList(s.mConflictCells, day2, period2))
        return refuse(QStringLiteral("本节课是暂且放此的必需调出的课"));
    if (!floating && s.mWeekView == 2 && (day2 > gRegularLastWeekday || period2 > gRegularLastPeriod))
        return refuse(QStringLiteral("您选择在“正课”范围内调课，但该节为补课"));
    if (k1 == k2 && t1 == t2 && (floating || s.mParkingSlot == 0))
        return refuse(QStringLiteral("同课程同教师，调课无意义"));
    if (floating && gClassTimetable(2, day2, period2, nj, bj) != gClassTimetable(1, day2, period2, nj, bj))
        return refuse(QStringLiteral("该节课已临时调课，为避免混乱"));

    // A lesson there makes the teacher "不空"; a do-not-schedule entry or an activity is said to be one.
    const auto busy
        = [&](int course, const QString& role, int teacher, int day, int period, const QString& dayText) {
              const bool lesson = teacherHasLesson(teacherCellAt(layer, day, period, teacher));
              return refuse(courseName(course) + role + teacherText(teacher) + dayText
                  + (lesson ? QStringLiteral("不空") : QStringLiteral("有活动或要求不排")));
          };
    const QString teacherRole = QStringLiteral("教师");
    if (teacherBusy(t1, day2, period2) || teacherTakenWhileConflicts(t1, day2, period2))
        return busy(k1, teacherRole, t1, day2, period2, d2());
    if (teacherBusy(t2, day1, period1) || teacherTakenWhileConflicts(t2, day1, period1))
        return busy(k2, teacherRole, t2, day1, period1, d1());
    const QString jointRole = QStringLiteral("的合教教师");
    if (s.mJointTeacher1 > 0 && above(teacherCellAt(layer, day2, period2, s.mJointTeacher1)))
        return busy(k1, jointRole, s.mJointTeacher1, day2, period2, d2());
    if (s.mJointTeacher2 > 0 && above(teacherCellAt(layer, day1, period1, s.mJointTeacher2)))
        return busy(k2, jointRole, s.mJointTeacher2, day1, period1, d1());

    // Rooms in both windows: a swap never puts two lessons into one room.
    const auto roomBusy = [&](int course, int room, const QString& dayText) {
        return refuse(courseName(course) + QStringLiteral("所用的教室") + roomText(room) + dayText
            + QStringLiteral("不空"));
    };
    if (roomTaken(s.mSwapRoom1, day2, period2))
        return roomBusy(k1, s.mSwapRoom1, d2());
    if (roomTaken(s.mSwapRoom2, day1, period1))
        return roomBusy(k2, s.mSwapRoom2, d1());

    if (limitRefuses(5, k1, day2, period2) || limitRefuses(5, k2, day1, period1)
        || limitRefuses(6, k1, day2, period2) || limitRefuses(6, k2, day1, period1))
        return false;

    // Locked lessons (kind "1", and kind "3" for one placed over a busy teacher) stay, whatever layer is
    // shown.
    const QChar lock = cells::classKind(gClassTimetable(1, day2, period2, nj, bj));
    if (lock == kKindLocked || lock == kKindTeacherBusyLocked)
        return refuse(d2() + QStringLiteral("的") + courseName(k2) + QStringLiteral("是锁定课"));
    return true;
}

} // namespace

bool SwapEngine::Jcnftk(int k1, int k2, int nj, int bj, SwapRules rules)
{
    return Check(session(), rules, nj, bj).run(k1, k2);
}

void SwapEngine::Bpyyql()
{
    Bpyyql(SwapRules::SchedulingWindow);
}

void SwapEngine::Bpyyql(SwapRules rules)
{
    SchedulingSession& s = session();
    const int slot = rules == SwapRules::FloatingWindow ? 0 : s.mParkingSlot;
    if (!s.mSwapReasons.inBounds({ 14, 20, slot }) || !s.mSwapReasons.inBounds({ 1, 1, slot }))
        return;
    for (int d = 1; d <= 14; ++d)
        for (int p = 1; p <= 20; ++p)
            s.mSwapReasons(d, p, slot).clear();
}

} // namespace schedule
