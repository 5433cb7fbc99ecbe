/*
 * Reports each class lesson in the long-term timetable that stands on a period its teacher is
 * blocked for. The blocks set by the conditions are first gathered into one lookup table, then
 * every class cell is visited and its teacher's block is sought in the teacher timetable, that
 * table and the derived rules. The result is one sentence per conflict, or an empty text when
 * there is none; the timetables are only read.
 */
#include "check/BlockedLessons.h"

#include "core/CellCoding.h"
#include "core/ConditionsReader.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/CellFields.h"
#include "schedule/ChecksSupport.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"

#include <QHash>

using namespace Module1;

namespace check {

namespace {

// A teacher's period as one key.
qint64 blockKey(int teacher, int day, int period)
{
    // Two decimal places each are set aside for day and period: teacher 12, day 3, period 5 gives
    // 120305. Keys stay distinct as long as both are below 100, which two-digit positions ensure.
    return (qint64(teacher) * 100 + day) * 100 + period;
}

// The teachers a do-not-schedule entry names itself.
QList<int> entryTeachers(int e)
{
    // Field 3 can name a whole group and field 4 lists three-digit codes, with "0" for none; both
    // are added. A teacher may appear twice, for instance as head of two classes, which does no
    // harm because the same block is just inserted again.
    QList<int> teachers;
    const QString& all = gTeacherBlocks(3, e);
    if (all == QString::fromUtf16(conditionsfile::kAllTeachers)) {
        for (int t = 1; t <= gTeacherCount; ++t)
            teachers << t;
    } else if (all == QString::fromUtf16(conditionsfile::kAllHeadTeachers)) {
        for (const int g : schedule::checks::gradesWithClasses())
            for (int c = 1; c <= schedule::checks::classesOf(g); ++c)
                if (gHeadTeacher.inBounds({ g, c }) && gHeadTeacher(g, c) > 0)
                    teachers << gHeadTeacher(g, c);
    }
    const QString& listed = gTeacherBlocks(4, e);
    if (listed != u"0")
        for (const QString& code : PackedItems(listed, 3))
            teachers << platform::ValInt(code);
    return teachers;
}

// The block digit of every teacher's period that the conditions' own entries block, the later entry
// over the earlier one.
QHash<qint64, QString> conditionBlocks()
{
    QHash<qint64, QString> blocks;
    // The stored count is limited to the array's real size, and an empty array is not asked for
    // its bound.
    const int entries = gTeacherBlocks.empty() ? 0 : std::min(gTeacherBlockCount, gTeacherBlocks.ubound(2));
    for (int e = 1; e <= entries; ++e) {
        // Here field 4 begins with a word instead of teacher codes, so it must not be cut into
        // groups of three.
        if (gTeacherBlocks(4, e).startsWith(u"年级"))
            continue;
        const QString code = TeacherBlockCodeOfReason(gTeacherBlocks(2, e));
        const QList<int> teachers = entryTeachers(e);
        // Four characters make one position: "0305" is day 3, period 5.
        for (const QString& position : PackedItems(gTeacherBlocks(1, e), 4)) {
            const int day = platform::ValInt(position.left(2));
            const int period = platform::ValInt(position.mid(2, 2));
            for (const int t : teachers)
                blocks.insert(blockKey(t, day, period), code);
        }
    }
    return blocks;
}

} // namespace

QString blockedLessonsReport(int lastWeekday, int periods)
{
    // Built once, so the entries are not unpacked again for every cell.
    const QHash<qint64, QString> conditions = conditionBlocks();
    // The rules of the special requirements are judged on the class timetable alone.
    schedule::SchedulingSession session;
    schedule::NullTimetableView view;
    const schedule::TimetableStore store(session, view);
    // Both limits are bounded before they steer the loops that index the timetables.
    lastWeekday = schedule::checks::boundedLastWeekday(lastWeekday);
    periods = schedule::checks::boundedPeriods(periods);
    QString report;
    for (const int g : schedule::checks::gradesWithClasses())
        for (int c = 1; c <= schedule::checks::classesOf(g); ++c)
            for (int d = gFirstWeekday; d <= lastWeekday; ++d)
                for (int p = 1; p <= periods; ++p) {
                    const QString& cell = schedule::checks::longTermCell(g, c, d, p);
                    if (!schedule::cells::isClassLesson(cell))
                        continue;
                    const int t = schedule::cells::classTeacher(cell);
                    // Leaves out lessons without a valid teacher and guards the index used next.
                    if (t < 1 || t > gTeacherCount || !gTeacherTimetable.inBounds({ 1, d, p, t }))
                        continue;
                    const QString& held = gTeacherTimetable(1, d, p, t);
                    // A block standing in the teacher's own timetable comes first, then the
                    // conditions, then the derived rules. The derived block is passed as the
                    // default value, so it is computed even when the conditions hold an entry.
                    const QString block = IsTeacherBlock(held)
                        ? held
                        : conditions.value(blockKey(t, d, p), store.derivedBlock(1, d, p, t));
                    // Both an empty text and "0" mean that nothing blocks this period.
                    if (block.isEmpty() || block == u"0")
                        continue;
                    // Sentences follow the order grade, class, day, period. A teacher with lessons
                    // in two classes at the same blocked time gets one sentence for each.
                    report += QStringLiteral("　　设定") + NumberZeroPadded(3, t)
                        + schedule::checks::teacherName(t) + DayPeriodText(d, p - gEarlyStudyFirstPeriod)
                        + QStringLiteral("不排（") + TeacherBlockReason(block) + QStringLiteral("），现排了")
                        + schedule::checks::className(g, c) + QStringLiteral("的")
                        + schedule::checks::courseName(schedule::cells::classCourse(cell))
                        + QStringLiteral("。\r\n");
                }
    return report;
}

} // namespace check
