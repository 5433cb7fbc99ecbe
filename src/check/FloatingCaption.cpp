/*
 * Decides what a click on the floating window's list opens and builds the texts that go with a
 * teacher's or room's week. listChoiceShows works from the view's state alone. captionSummary and
 * captionCounts supply the summary and the numbers that weekCaption joins into one line, while
 * blockingCaption and unifiedLessonNotes stand on their own. The counts and the notes read layer 1
 * of the teacher or room timetable through longTermCell, so temporary changes do not show in them.
 */
#include "check/FloatingCaption.h"

#include "check/CheckDef.h"
#include "check/FloatingGrid.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "core/TeachingSummary.h"
#include "platform/VbString.h"

using namespace Module1;

namespace check {

namespace {

const QString kJoint = QStringLiteral("(合教)");

QString withoutBlanks(QString s)
{
    return s.remove(QChar(0x3000)).remove(QLatin1Char(' '));
}

// The long-term cell of the teacher's or room's week; "" outside the tables.
QString longTermCell(bool teachers, int d, int p, int code)
{
    const auto& table = teachers ? gTeacherTimetable : gRoomTimetable;
    return table.inBounds({ 1, d, p, code }) ? table(1, d, p, code) : QString();
}

// In a teacher or room cell the fourth character is the first digit of the grade; a 9 there marks
// a unified lesson, whose three-digit number follows in place of the rest of the class code.
bool isUnifiedCell(const QString& cell)
{
    return cell.size() >= 4 && cell.at(3) == u'9';
}

} // namespace

ListChoiceShows listChoiceShows(const FloatingView& view, const QString& savedMode, int checkListRow)
{
    const QString& mode = view.mode;
    if (isMasterTableMode(mode))
        return ListChoiceShows::Nothing;
    // At grid 0 a mode opens a class week unless it is listed here; the listed modes go on to the
    // tests further down.
    static const QStringList notClassAtZero { QStringLiteral("人师"), QStringLiteral("人室"),
        QStringLiteral("查师"), QStringLiteral("查室"), QStringLiteral("不排"), QStringLiteral("检查教师"),
        QStringLiteral("检查教室") };
    const int grid = view.currentGridIndex, item = view.checkItemIndex;
    // After a check of rooms or classes, and after a common-period check or any check after it in the list
    // while a single teacher's or room's week is shown, a choice shows a class's week.
    const bool afterTeacherChecks = checkObjectsOf(item) != CheckObjects::Teachers;
    const bool fromCommonPeriodsOn = checkGroupOf(item) >= CheckGroup::CommonPeriods;
    // This test has to come before the general one for "查室" and "查师" below, which would otherwise
    // send these cases to a teacher's or room's week.
    if (mode == u"多班" || (mode == u"检查班级" && afterTeacherChecks)
        || (grid == 0 && !notClassAtZero.contains(mode))
        || (grid > 0 && fromCommonPeriodsOn
            && ((mode == u"查室" && savedMode == u"人室") || (mode == u"查师" && savedMode == u"人师"))))
        return ListChoiceShows::ClassWeek;
    if (mode == u"查班")
        return grid != 0 ? ListChoiceShows::TeacherOrRoomWeek : ListChoiceShows::ClassWeek;
    // The checks that find classes: from the checking window their findings open class weeks.
    if (mode == u"检查教室" || mode == u"检查教师")
        return findsClasses(checkListRow) && grid <= 0 ? ListChoiceShows::ClassWeek
                                                       : ListChoiceShows::TeacherOrRoomWeek;
    if (mode == u"多师" || mode == u"查室" || mode == u"查师" || mode.startsWith(u"多室"))
        return ListChoiceShows::TeacherOrRoomWeek;
    // "人师", "人室" and "不排" end here whatever the grid index.
    return ListChoiceShows::Nothing;
}

QString captionSummary(bool teachers, int code, int cellWidth, int columns, bool joint)
{
    if (!teachers)
        return joint ? kJoint : QString();
    QString s = TeacherCoursesText(code);
    Clrkqk(s, true);
    if (joint)
        s += kJoint;
    // The length is taken with the blanks still in the text and with the joint mark's four
    // characters. With cellWidth 4 and 5 columns the limit is 4.5 × 5 − 2 = 20.5, so 21 characters
    // switch to the short names.
    if (s.size() > (cellWidth + 0.5) * columns - 2) {
        // The short form starts again from the unprocessed courses text, because s has already
        // been through the full-name pass and may carry the joint mark.
        s = TeacherCoursesText(code);
        Clrkqk(s, false);
        if (joint)
            s += kJoint;
    }
    return withoutBlanks(s);
}

CaptionCounts captionCounts(bool teachers, int code)
{
    const auto& lessons = teachers ? gTeacherLessonCount : gRoomLessonCount;
    CaptionCounts n;
    n.total = lessons.inBounds({ code }) ? lessons[code] : 0;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            const QString cell = longTermCell(teachers, d, p, code);
            // Values up to 9 are free cells and block marks. A lesson such as "0050102003" (course
            // 5, grade 1, class 2, room 3) has a far larger value; unified lessons pass this test
            // too.
            if (platform::Val(cell) > 9)
                ++n.scheduled;
            if (!isUnifiedCell(cell))
                continue;
            const int course = platform::ValInt(cell.left(3));
            const QString name
                = gCourseNames.inBounds({ course }) ? platform::Trim(gCourseNames[course]) : QString();
            // Class meetings raise the total here because their cells are also counted as
            // scheduled. The count goes by cell, so a meeting held in two periods adds 2. The
            // trimmed name must match in full.
            if (name == u"校会" || name == u"晨会" || name == u"班会" || name == u"校班会")
                ++n.total;
        }
    return n;
}

QString weekCaption(bool teachers, int code, const QString& summary, const CaptionCounts& counts)
{
    QString name;
    if (teachers)
        name = gTeacherNames.inBounds({ 0, code }) ? gTeacherNames(0, code) : QString();
    else
        name = gRoomNames.inBounds({ code }) ? gRoomNames[code] : QString();
    return NumberZeroPadded(3, code) + platform::TrimRight(name) + QStringLiteral(" ") + summary
        + QStringLiteral(" 共") + QString::number(counts.total) + QStringLiteral("节,已排")
        + QString::number(counts.scheduled) + QStringLiteral("节");
}

QString blockingCaption(int teacher)
{
    if (teacher <= 0 || !gTeacherNames.inBounds({ 0, teacher }))
        return QString();
    // The name loses its trailing blanks so that one ASCII blank separates it from the courses;
    // ASCII blanks inside the courses text stay, unlike in captionSummary.
    return NumberZeroPadded(3, teacher) + platform::TrimRight(gTeacherNames(0, teacher)) + QStringLiteral(" ")
        + TeacherCoursesText(teacher).remove(QChar(0x3000));
}

QStringList unifiedLessonNotes(bool teachers, int code)
{
    QStringList notes;
    if (code <= 0 || (!teachers && gRoomCount <= 0))
        return notes;
    QString lessons;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            const QString cell = longTermCell(teachers, d, p, code);
            // Characters 5 to 7 are the unified lesson's number; they are strung together as
            // packed three-digit codes.
            if (isUnifiedCell(cell))
                lessons += platform::Mid(cell, 5, 3);
        }
    // A lesson that fills several periods was collected once per period. Its note already lists
    // all its days and periods, so one entry is enough.
    RemoveDuplicatePackedCodes(lessons, 3);
    for (const QString& item : PackedItems(lessons, 3)) {
        const int u = platform::ValInt(item);
        // Field 6 is the highest one read below, so this one test also covers fields 2, 3 and 5 of
        // the same lesson.
        if (!gUnifiedLessons.inBounds({ 6, u }))
            continue;
        if (gUnifiedLessons(2, u) == u"0000" || gUnifiedLessons(5, u) == u"班主任")
            continue;
        QString note = DayPeriodListText(gUnifiedLessons(3, u)) + QChar(0x3000) + UnifiedLessonScopeText(u);
        // The rooms of the lesson; a room's own notes leave them out.
        const QString& rooms = gUnifiedLessons(6, u);
        // An empty or all-zero room list has the value 0 and adds nothing to the note.
        if (teachers && platform::Val(rooms) != 0)
            for (const QString& room : PackedItems(rooms, 3)) {
                const int r = platform::ValInt(room);
                note += QChar(0x3000)
                    + (gRoomNames.inBounds({ r }) ? platform::TrimRight(gRoomNames[r]) : QString());
            }
        notes << note;
    }
    return notes;
}

} // namespace check
