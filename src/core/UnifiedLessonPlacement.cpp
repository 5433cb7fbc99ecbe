// Unified lessons placed into the class, teacher and room timetables, and the periods they take.
#include "core/UnifiedLessonPlacement.h"

#include "core/CellCoding.h"
#include "core/ConditionsReader.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"

namespace Module1 {

using platform::ValInt;

// The lesson's class field is either "0000" for the whole school or a packed run of 4-digit codes,
// two digits of grade and two of class, so grade 7 class 3 is looked up as "0703". Both counting
// functions below rely on this test.
bool UnifiedLessonConcernsClass(int n, int grade, int cls)
{
    const QString& classes = gUnifiedLessons(2, n);
    return classes == QStringLiteral("0000")
        || PackedListContains(classes, NumberZeroPadded(2, grade) + NumberZeroPadded(2, cls), 4);
}

namespace {

// Another unified lesson stands where lesson n belongs: asks whether lesson n is to replace it; true for yes.
bool askToReplaceOtherUnifiedLesson(int n, int grade, int cls, int day, int period, const QString& cell)
{
    // Characters 4 to 6 of a class cell hold the number of the unified lesson standing there,
    // which is why the message can name both lessons.
    const QString number = NumberZeroPadded(3, n);
    return AskYesNo(QStringLiteral("　　") + NumberZeroPadded(2, grade) + NumberZeroPadded(2, cls)
        + platform::TrimRight(gClassNames(grade, cls)) + QStringLiteral("班课表中，")
        + DayPeriodText(day, period) + QStringLiteral("是序号为") + platform::Mid(cell, 4, 3)
        + QStringLiteral("的统一课") + QStringLiteral("，但是，“全校条件”文件中，要求该节排序号为") + number
        + QStringLiteral("的统一课，二者矛盾！\r\n　　用序号为") + number
        + QStringLiteral("的统一课替换课表中的这节课吗？选择“是”，将自动替换，需要退出本模块，再进入；选择“否"
                         "”，不自动替换，"
                         "退出“Kelvora”，再运行，在“全校条件”模块修改这个统一课。也可以在“主菜单”按“还原”，还"
                         "原到正常状态。"));
}

} // namespace

void PlaceUnifiedLessons()
{
    for (int n = 1; n <= gUnifiedLessonCount; ++n) {
        const QString kind = gUnifiedLessons(1, n);
        const QString classes = gUnifiedLessons(2, n);
        const int course = ValInt(gUnifiedLessons(4, n));
        const QString teacherField = gUnifiedLessons(5, n);
        // The head-teacher marker is not a teacher code; it is resolved per class in place(), so
        // one lesson marks a different teacher for each class.
        const bool headTeachers = teacherField == conditionsfile::kHeadTeachers;
        // "000" stands for no teacher and becomes an empty list, which keeps teacher 0 from being
        // marked.
        const QString teachers = teacherField == QStringLiteral("000") ? QString() : teacherField;
        for (const QString& position : PackedItems(gUnifiedLessons(3, n), 4)) {
            // A position is four digits, day then period: "0305" is day 3, period 5.
            const int day = ValInt(position.left(2));
            const int period = ValInt(position.mid(2, 2));
            auto place = [&](int grade, int cls) {
                PlaceUnifiedLessonInClass(n, grade, cls, day, period, course,
                    headTeachers ? NumberZeroPadded(3, gHeadTeacher(grade, cls)) : teachers, ValInt(kind));
            };
            if (classes == QStringLiteral("0000")) {
                for (int g = gFirstGrade; g <= gLastGrade; ++g)
                    for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                        place(g, c);
                continue;
            }
            for (const QString& code : PackedItems(classes, 4)) {
                const int g = ValInt(code.left(2));
                const int c = ValInt(code.mid(2, 2));
                // Class part 00 names the whole grade, so "0700" is placed in classes 1 to
                // gClassesPerGrade[7].
                if (c != 0)
                    place(g, c);
                else // a whole grade, as the lesson keeps it while an upgrade is prepared
                    for (int k = 1; k <= gClassesPerGrade[g]; ++k)
                        place(g, k);
            }
        }
    }
}

// Settles layer 1 of the class cell first, copies it to layer 2, then marks teachers and rooms. It
// is called once per class, so a lesson shared by several classes writes the same teacher and room
// cells repeatedly with equal text.
void PlaceUnifiedLessonInClass(
    int n, int grade, int cls, int day, int period, int course, const QString& teachers, int /*kind*/)
{
    QString& rooms = gUnifiedLessons(6, n);
    // This is a reference into the model, so an empty room field is stored there as "000"; the
    // room step below compares against that value.
    if (rooms.isEmpty())
        rooms = QStringLiteral("000");
    // The class and teacher cells carry just the first room of the list; the remaining rooms
    // appear through their own timetables.
    const int firstRoom = ValInt(rooms.left(3));
    const QChar kind = gUnifiedLessons(1, n).isEmpty() ? kKindFirstUnified : gUnifiedLessons(1, n).at(0);
    const QString cellText = ClassCellText(course, n, firstRoom, kind);

    QString& cell = gClassTimetable(1, day, period, grade, cls);
    if (cell.isEmpty()) {
        // The question comes up only outside an upgrade and swap mode, when the cell's kind
        // character marks a unified lesson and its code, without join marks, differs from this
        // one. In the other cases an occupied cell keeps its content, which makes a second run
        // harmless.
        cell = cellText;
    } else if (gUpgradeInProgress == 0 && StripJoinMarks(cell).left(kCellCodeLength) != cellText
        && gClassSwapMode == 0 && cell.size() >= kCellCodeLength
        && cell.at(kCellCodeLength - 1) >= kKindFirstUnified) {
        if (!askToReplaceOtherUnifiedLesson(n, grade, cls, day, period, cell))
            EndProgram(QString());
        cell = cellText;
        return; // the window is left and entered again, which places the rest afresh
    }
    // Copies the cell as it now stands, not cellText, so both layers agree even when an existing
    // entry was kept.
    gClassTimetable(2, day, period, grade, cls) = cell;
    // While an upgrade is in progress only the class timetable is filled; teacher and room
    // timetables stay untouched.
    if (gUpgradeInProgress == 1)
        return;

    const QString teacherText = TeacherUnifiedCellText(course, n, firstRoom);
    // Three digits per teacher: "012045" marks teachers 12 and 45, and an empty list marks nobody.
    for (const QString& code : PackedItems(teachers, 3)) {
        const int t = ValInt(code);
        gTeacherTimetable(1, day, period, t) = teacherText;
        gTeacherTimetable(2, day, period, t) = teacherText;
    }
    if (gRoomCount > 0 && rooms != QStringLiteral("000")) {
        const QString& teacherField = gUnifiedLessons(5, n);
        // Read from the lesson, not from the teachers argument, which for head teachers holds one
        // class's teacher and would make the room text depend on the class placed last. Fewer than
        // 6 characters means a single 3-digit code; two or more codes give kSeveralTeachers.
        const int roomTeacher = teacherField != conditionsfile::kHeadTeachers && teacherField.size() < 6
            ? ValInt(teacherField)
            : kSeveralTeachers;
        const QString roomText = RoomUnifiedCellText(course, n, roomTeacher);
        for (const QString& code : PackedItems(rooms, 3)) {
            const int r = ValInt(code);
            gRoomTimetable(1, day, period, r) = roomText;
            gRoomTimetable(2, day, period, r) = roomText;
        }
    }
}

int UnifiedPeriodsOfClass(int grade, int cls)
{
    int periods = 0;
    for (int n = 1; n <= gUnifiedLessonCount; ++n)
        if (UnifiedLessonConcernsClass(n, grade, cls))
            periods += int(gUnifiedLessons(3, n).size()) / 4;
    return periods;
}

int UnifiedExtraPeriodsOfClass(int grade, int cls)
{
    int periods = 0;
    for (int n = 1; n <= gUnifiedLessonCount; ++n) {
        if (!UnifiedLessonConcernsClass(n, grade, cls))
            continue;
        for (const QString& position : PackedItems(gUnifiedLessons(3, n), 4)) {
            const int day = ValInt(position.left(2));
            const int period = ValInt(position.mid(2, 2));
            // A position counts once even when both its day and its period lie outside the regular
            // range.
            if (day > gRegularLastWeekday || period < gRegularFirstPeriod || period > gRegularLastPeriod)
                ++periods;
        }
    }
    return periods;
}

} // namespace Module1
