// Entering a whole class timetable into the teacher and room timetables when the scheduling window loads
// (or a class is put back), with the report of lessons that sit on a teacher's fixed positions.
#include "schedule/TimetableStore.h"

#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/CellFields.h"
#include "schedule/ChecksSupport.h"
#include "schedule/RulePredicates.h"

namespace schedule {

using namespace Module1;

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

QString fixedClassName(int grade, int cls)
{
    return gClassNames.inBounds({ grade, cls }) ? platform::TrimRight(gClassNames(grade, cls)) : QString();
}

QString fixedTeacherName(int teacher)
{
    return gTeacherNames.inBounds({ 0, teacher }) ? gTeacherNames(0, teacher) : QString();
}

// Reports the class lesson (grade, class, course) of the teacher at (weekday, period) when the teacher's
// long-term cell already holds a unified lesson or a block there. Another class's lesson is not reported.
void reportFixedPosition(int weekday, int period, int grade, int cls, int course, int teacher)
{
    const QString& held = gTeacherTimetable(1, weekday, period, teacher);
    if (held.isEmpty() || gDeletedTeacherCode != 0)
        return;
    const QString who = NumberZeroPadded(3, teacher) + fixedTeacherName(teacher);
    if (platform::Mid(held, 4, 1) == u"9") {
        gClassTeacherCheckText += QStringLiteral("　　") + who + QStringLiteral("老师")
            + DayPeriodText(weekday, period) + QStringLiteral("已排序号为") + platform::Mid(held, 5, 3)
            + QStringLiteral("的统一课“") + courseName(platform::ValInt(platform::Mid(held, 1, 3)))
            + QStringLiteral("”，现排了") + fixedClassName(grade, cls) + QStringLiteral("的“")
            + courseName(course) + QStringLiteral("”。") + kLineEnd;
    } else if (platform::Val(held) < 10) {
        // Early self-study is not counted as a period in this line.
        gTeacherBlockCheckText += QStringLiteral("　　设定") + who
            + DayPeriodText(weekday, period - gEarlyStudyFirstPeriod) + QStringLiteral("不排（")
            + TeacherBlockReason(held) + QStringLiteral("），现排了") + fixedClassName(grade, cls)
            + QStringLiteral("的") + courseName(course) + QStringLiteral("。") + kLineEnd;
    }
}

} // namespace

void TimetableStore::Bjkbsjjjskb(int Nj, int Bj)
{
    for (int Xq = gFirstWeekday; Xq <= gLastWeekday; ++Xq) {
        for (int Jc = 1; Jc <= gPeriodsPerDay; ++Jc) {
            // Unified lessons are placed with their own texts by the unified-lesson placement.
            const QString& cell = gClassTimetable(gTimetableLayer, Xq, Jc, Nj, Bj);
            if (!cells::isClassLesson(cell))
                continue;
            const int Kch = cells::classCourse(cell);
            const int Jsh = cells::classTeacher(cell);
            const int Jshih = cells::classRoom(cell);
            if (isTeacher(Jsh)) {
                reportFixedPosition(Xq, Jc, Nj, Bj, Kch, Jsh);
                const QString lesson = TeacherLessonCellText(Kch, Nj, Bj, Jshih);
                setTeacherCell(1, Xq, Jc, Jsh, lesson);
                addBlocksAround(1, Xq, Jc, Jsh, false);
                if (gJointTeachingCount > 0) {
                    const int joint = jointTeacher(Nj, Bj, Kch);
                    if (isTeacher(joint))
                        setTeacherCell(1, Xq, Jc, joint, lesson);
                }
            }
            // Unlike a single placement, every period counts here, make-up periods included.
            countSamePeriod(Kch, Nj, Xq, Jc, 1);
            if (isRoom(Jshih))
                setRoomCell(1, Xq, Jc, Jshih, RoomLessonCellText(Kch, Nj, Bj, Jsh));
        }
    }
}

void TimetableStore::countUnifiedCell(const QString& cell, int Nj, int Xq, int Jc, int delta)
{
    const QChar kind = cells::classKind(cell);
    if (!kind.isNull() && kind >= kKindFirstUnified)
        countSamePeriod(cells::classCourse(cell), Nj, Xq, Jc, delta);
}

void TimetableStore::countUnifiedLessons()
{
    // Every period counts, as entering a class counts its lessons.
    for (const int Nj : checks::gradesWithClasses())
        for (int Bj = 1; Bj <= checks::classesOf(Nj); ++Bj)
            for (int Xq = gFirstWeekday; Xq <= gLastWeekday; ++Xq)
                for (int Jc = 1; Jc <= gPeriodsPerDay; ++Jc)
                    countUnifiedCell(gClassTimetable(1, Xq, Jc, Nj, Bj), Nj, Xq, Jc, 1);
}

} // namespace schedule
