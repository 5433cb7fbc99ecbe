// The placing options of a class in the guided placing by teacher and by room.
#include "adjust/KbPlacingOptions.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/RulePredicates.h"

using namespace Module1;

namespace {

QString placingTeacherName(int t)
{
    return gTeacherNames.inBounds({ 0, t }) ? platform::TrimRight(gTeacherNames(0, t)) : QString();
}

QString placingRoomName(int r)
{
    return gRoomNames.inBounds({ r }) ? platform::TrimRight(gRoomNames[r]) : QString();
}

QString placingClassName(int g, int c)
{
    return gClassNames.inBounds({ g, c }) ? gClassNames(g, c) : QString();
}

QString placingGradeName(int g)
{
    return gGradeNames.inBounds({ g }) ? platform::TrimRight(gGradeNames[g]) : QString();
}

// Returns a reference, so a position outside the table needs a string that outlives the call; the
// static empty one serves, and callers read it as a free period.
const QString& teacherCellAt(int t, int d, int p)
{
    static const QString none;
    return gTeacherTimetable.inBounds({ 1, d, p, t }) ? gTeacherTimetable(1, d, p, t) : none;
}

const QString& roomCellAt(int r, int d, int p)
{
    static const QString none;
    return gRoomTimetable.inBounds({ 1, d, p, r }) ? gRoomTimetable(1, d, p, r) : none;
}

// A teacher or room cell names a class lesson by grade (characters 4-5) and class (6-7), and its course.
QString lessonOfCellText(const QString& cell)
{
    return placingClassName(platform::ValInt(cell.mid(3, 2)), platform::ValInt(cell.mid(5, 2)))
        + QStringLiteral("的") + schedule::courseName(platform::ValInt(cell.left(3)));
}

// The class cell holds a lesson (a number above 0; an empty lesson "0000000000" does not count).
bool placingCellHoldsLesson(const QString& cell)
{
    // Compares the number in the first ten characters, so "0120070030" counts as a lesson while
    // ten zeros or an empty cell do not.
    return platform::Val(cell.left(10)) > 0;
}

// The class timetable's reason: "　　星期一第3节初一1班班级课表已排“数学”（教师：012王五）".
QString classLessonReason(int g, int c, const QString& cell, const QString& dp)
{
    QString text = QStringLiteral("1　　") + dp + placingClassName(g, c) + QStringLiteral("班级课表已排“")
        + platform::Trim(gCourseNames.inBounds({ platform::ValInt(cell.left(3)) })
                ? gCourseNames[platform::ValInt(cell.left(3))]
                : QString())
        + QStringLiteral("”");
    // Characters 4-6 of a class cell are the teacher; "000" means that none is set, and the
    // bracketed teacher part is then left out.
    const QString teacher = cell.mid(3, 3);
    if (teacher != u"000")
        text += QStringLiteral("（教师：") + teacher + placingTeacherName(platform::ValInt(teacher))
            + QStringLiteral("）");
    return text;
}

// The unified lesson of the class at the period: 0 none; otherwise its number, and whether it has a course.
int unifiedLessonOfClass(int g, int c, int d, int p, bool& withCourse)
{
    // Reset first so that the early return without unified lessons cannot leave the caller's flag
    // at an old value.
    withCourse = false;
    if (gUnifiedLessonCount <= 0)
        return 0;
    const int n = FindUnifiedLessonAt(g, c, d, p);
    // Row 4 of the unified lesson holds its course. A lesson without a course still returns its
    // number, which lets the callers tell a shared free period (orange) from a shared lesson
    // (red).
    if (n >= 1)
        withCourse = gUnifiedLessons.inBounds({ 4, n }) && platform::ValInt(gUnifiedLessons(4, n)) > 0;
    return n;
}

// The same-period rules: type 5 when it applies to the course at the period, else type 6. Only a full
// period is orange; a type-5 rule that applies and is not full leaves the period white.
adjust::PlacingOption samePeriodOption(
    const schedule::SchedulingSession& s, const adjust::PlacingSubject& x, int d, int p, const QString& lead)
{
    // Periods after the regular ones are not held to the same-period rules and stay white.
    if (p > gRegularLastPeriod)
        return {};
    const QString c = schedule::courseName(x.course);
    const QString dp = DayPeriodText(d, p);
    for (const int type : { 5, 6 }) {
        if (!schedule::hasRule(x.course, type))
            continue;
        const int n = schedule::samePeriodLimit(s, type, d, p, x.grade, x.course);
        // A negative result means that the period is not full. It ends the search, so a course
        // with a type 5 rule never reaches type 6; a result of 0 or more is the class count quoted
        // in the reason.
        if (n < 0)
            return {};
        const QString who
            = type == 5 ? placingGradeName(x.grade) + QStringLiteral("年级") : QStringLiteral("全校");
        return { adjust::placing::Orange,
            lead + who + c + QStringLiteral("在") + dp + QStringLiteral("的上课班数已满") + NumberText(n)
                + QStringLiteral("个班") };
    }
    return {};
}

// Ranks the colours for comparison, because their numeric values do not follow severity: Orange is
// a larger number than Red. White and the undecided colour 0 both rank lowest.
int severityOf(int colour)
{
    return colour == adjust::placing::Red ? 2 : colour == adjust::placing::Orange ? 1 : 0;
}

} // namespace

namespace adjust {

// Goes from the joint teacher and the room over the class's unified lesson and own timetable to
// the teacher's own cell, and asks the same-period limit last. The order matters because the first
// hit returns: a period with both a busy room and a full limit is red for the room, not orange for
// the limit.
PlacingOption TeacherPlacingOption(
    const schedule::SchedulingSession& s, const PlacingSubject& x, int d, int p)
{
    const QString c = schedule::courseName(x.course);
    const QString dp = DayPeriodText(d, p);
    if (x.joint > 0) {
        const QString& cell = teacherCellAt(x.joint, d, p);
        const QString who = c + QStringLiteral("的合教教师") + placingTeacherName(x.joint);
        if (!cell.isEmpty()) {
            // For the joint teacher a cell that is filled without being a lesson is red too,
            // unlike in RoomPlacingOptionFor, where the same cell gives orange.
            if (schedule::teacherHasLesson(cell)) {
                // A "9" as fourth character marks a unified lesson, with its number in the next
                // three characters; otherwise those positions hold grade and class. The test must
                // come before lessonOfCellText, which would read the number as a class.
                if (cell.mid(3, 1) != u"9")
                    return { placing::Red,
                        QStringLiteral("0") + who + QStringLiteral("的课表在") + dp + QStringLiteral("已排")
                            + lessonOfCellText(cell) };
                return { placing::Red,
                    QStringLiteral("0") + who + QStringLiteral("的课表在") + dp
                        + QStringLiteral("已排统一课（序号：") + cell.mid(4, 3) + QStringLiteral("）") };
            }
            return { placing::Red,
                QStringLiteral("0") + who + QStringLiteral("在") + dp + QStringLiteral("不排课") };
        }
    }
    // The room is looked at only when the course has one and the school has rooms at all. Any text
    // in the room's cell makes the period red; there is no orange case here.
    if (x.room > 0 && gRoomCount > 0) {
        const QString& cell = roomCellAt(x.room, d, p);
        if (!cell.isEmpty()) {
            const QString head
                = QStringLiteral("0") + placingRoomName(x.room) + QStringLiteral("教室课表在") + dp;
            if (cell.mid(3, 1) != u"9")
                return { placing::Red, head + QStringLiteral("已排") + lessonOfCellText(cell) };
            return { placing::Red,
                head + QStringLiteral("已排统一课（统一课序号：") + cell.mid(4, 3) + QStringLiteral("）") };
        }
    }
    bool withCourse = false;
    if (const int n = unifiedLessonOfClass(x.grade, x.cls, d, p, withCourse); n >= 1) {
        if (withCourse)
            return { placing::Red,
                QStringLiteral("0") + placingClassName(x.grade, x.cls) + dp
                    + QStringLiteral("是统一课（统一课序号：") + NumberText(n) + QStringLiteral("）") };
        // Decided before the class cell is read, so a shared free period stays orange whatever
        // that cell holds.
        return { placing::Orange,
            QStringLiteral("1") + placingClassName(x.grade, x.cls) + dp + QStringLiteral("是统一的空课") };
    }
    // Read without a bounds check, unlike the teacher and room cells, so day, period, grade and
    // class must lie inside the class timetable.
    const QString& classCell = gClassTimetable(1, d, p, x.grade, x.cls);
    // A lesson of the teacher being placed is orange, one of another teacher red: with
    // "0120070030" in the cell, teacher 7 gets orange and teacher 8 red. The reason text is the
    // same for both colours.
    if (placingCellHoldsLesson(classCell))
        return { platform::ValInt(classCell.mid(3, 3)) == x.teacher ? placing::Orange : placing::Red,
            classLessonReason(x.grade, x.cls, classCell, dp) };
    // Reached only when the class itself is free at the period, so a lesson found here is one that
    // the teacher has elsewhere.
    if (x.teacher > 0) {
        const QString& cell = teacherCellAt(x.teacher, d, p);
        if (!cell.isEmpty()) {
            const QString head = QStringLiteral("1　　") + c + QStringLiteral("教师")
                + platform::Code(x.teacher, 3) + placingTeacherName(x.teacher) + QStringLiteral("的课表")
                + dp;
            if (schedule::teacherHasLesson(cell))
                return { placing::Red, head + QStringLiteral("不空") };
            return { placing::Orange, head + QStringLiteral("有活动或要求不排") };
        }
    }
    return samePeriodOption(s, x, d, p, QStringLiteral("1　　"));
}

// Takes the class first, then the listed teacher, the joint teacher, the room and the same-period
// limit. Because the first hit returns, an orange from an early step hides a red that a later step
// would give: a teacher's do-not-schedule entry is reported even when the room is occupied.
PlacingOption RoomPlacingOptionFor(
    const schedule::SchedulingSession& s, const PlacingSubject& x, int teacher, int d, int p)
{
    const QString c = schedule::courseName(x.course);
    const QString dp = DayPeriodText(d, p);
    bool withCourse = false;
    if (unifiedLessonOfClass(x.grade, x.cls, d, p, withCourse) >= 1) {
        if (withCourse)
            return { placing::Red,
                QStringLiteral("0") + placingClassName(x.grade, x.cls) + dp + QStringLiteral("是统一课") };
        return { placing::Orange,
            QStringLiteral("1") + placingClassName(x.grade, x.cls) + dp + QStringLiteral("是统一的空课") };
    }
    const QString& classCell = gClassTimetable(1, d, p, x.grade, x.cls);
    // Compares characters 7-9, the room, where the placing by teacher compares the teacher: a
    // class lesson already in this room is orange, one in another room or without a room is red.
    if (placingCellHoldsLesson(classCell))
        return { platform::ValInt(classCell.mid(6, 3)) == x.room ? placing::Orange : placing::Red,
            classLessonReason(x.grade, x.cls, classCell, dp) };
    // Teacher 0, the box entry for no teacher, skips this step, and the joint teacher, the room
    // and the limit decide.
    if (teacher > 0) {
        const QString& cell = teacherCellAt(teacher, d, p);
        if (!cell.isEmpty()) {
            if (!schedule::teacherHasLesson(cell))
                return { placing::Orange,
                    QStringLiteral("1") + c + QStringLiteral("教师") + platform::Code(teacher, 3)
                        + placingTeacherName(teacher) + QStringLiteral("的课表") + dp
                        + QStringLiteral("有活动或要求不排") };
            return { placing::Red,
                QStringLiteral("0") + platform::Code(teacher, 3) + placingTeacherName(teacher)
                    + QStringLiteral("老师") + dp + QStringLiteral("不空") };
        }
    }
    if (x.joint > 0) {
        const QString& cell = teacherCellAt(x.joint, d, p);
        if (!cell.isEmpty()) {
            if (!schedule::teacherHasLesson(cell))
                return { placing::Orange,
                    QStringLiteral("1") + c + QStringLiteral("合教教师") + placingTeacherName(x.joint)
                        + QStringLiteral("的课表") + dp + QStringLiteral("有活动或要求不排") };
            return { placing::Red,
                QStringLiteral("0合教教师") + platform::Code(x.joint, 3) + placingTeacherName(x.joint) + dp
                    + QStringLiteral("不空") };
        }
    }
    // Tested after both teachers, so by now the class and they are free, and what occupies the
    // room belongs to somebody else.
    if (x.room > 0 && !roomCellAt(x.room, d, p).isEmpty())
        return { placing::Red,
            QStringLiteral("0") + platform::Code(x.room, 3) + placingRoomName(x.room) + QStringLiteral("教室")
                + dp + QStringLiteral("不空") };
    return samePeriodOption(s, x, d, p, QStringLiteral("1"));
}

PlacingOption RoomPlacingOption(const schedule::SchedulingSession& s, const PlacingSubject& x, int d, int p)
{
    // Colour 0 is none of the three placing colours, which lets a caller tell "no teacher listed"
    // from a white period.
    if (x.listedTeachers.empty())
        return { 0, QString() };
    PlacingOption worst;
    for (const int t : x.listedTeachers) {
        const PlacingOption o = RoomPlacingOptionFor(s, x, t, d, p);
        // The strict comparison keeps the earlier teacher on a tie: two orange outcomes leave the
        // first reason, and a later red replaces either. When no teacher gives more than white,
        // the default white option without a reason is returned.
        if (severityOf(o.colour) > severityOf(worst.colour))
            worst = o;
    }
    return worst;
}

QString PlacingOptionsHint(bool byTeacher, int lessonsLeft)
{
    // Tests for exactly 0; any other count gets the colour legend.
    if (lessonsLeft == 0)
        return QStringLiteral("　　该班的该课程未排的节数为0，不能再排！");
    return byTeacher
        ? QStringLiteral(
            "　　在白色教师课表中选择节次，蓝色一定要选，白色可选，橙色可选但最好不选，红色不可选。")
        : QStringLiteral(
            "　　在白色教室课表中选择节次，蓝色一定要选，白色可选，橙色可选但最好不选，红色不可选。");
}

} // namespace adjust
