// The lessons still needed and the mostly blocked periods of an unscheduled class.
#include "adjust/KbClassSelection.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"

using namespace Module1;

namespace adjust {

// Each lesson found in the long-term timetable lowers the count of every item with its course
// code. The items are changed in place, so a second call on the same items would take the lessons
// off again.
bool RecountCourseItems(QStringList& items, int g, int c)
{
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            const QString& cell = gClassTimetable(1, d, p, g, c);
            // The kind is the tenth character; from "5" upwards the lesson is unified and does not
            // use up a weekly count.
            if (cell.size() < 10 || cell.at(9) >= u'5')
                continue;
            for (QString& item : items) {
                if (item.size() < 14 || !cell.startsWith(item.left(3)))
                    continue;
                const int n = platform::ValInt(item.mid(12, 2)) - 1;
                if (n < 0)
                    continue;
                // The change is made on a copy and stored only once both counts are settled, so
                // the item at which the recount stops keeps its weekly count as well.
                QString changed = item;
                changed.replace(12, 2, NumberBlankPadded(2, n));
                // A lesson outside the regular days or periods lowers both counts: with 5 weekly
                // and 2 make-up lessons, one such lesson leaves 4 and 1.
                if (gMakeUpSeparate == 1 && (d > gRegularLastWeekday || p > gRegularLastPeriod)) {
                    const int makeUp = platform::ValInt(item.mid(15, 2));
                    if (makeUp <= 0)
                        return false;
                    changed.replace(15, 2, NumberBlankPadded(2, makeUp - 1));
                }
                item = changed;
            }
        }
    return true;
}

QString BlockedPeriodsText(int g, int c)
{
    QStringList periods;
    const int entries = gClassCourseCount(g, c);
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            if (!gClassTimetable(1, d, p, g, c).isEmpty())
                continue;
            int blocked = 0;
            for (int r = 1; r <= entries; ++r) {
                const int t = gClassCourseData(r, 2, g, c);
                if (t <= 0 || !gTeacherTimetable.inBounds({ 1, d, p, t }))
                    continue;
                const QString& cell = gTeacherTimetable(1, d, p, t);
                // A filled cell with a value below 10000 is a block, not a lesson; an empty one
                // means the teacher is free.
                if (!cell.isEmpty() && platform::Val(cell) < 10000)
                    ++blocked;
            }
            // Entries without a teacher still count in the total. With 5 entries 3 blocked ones
            // are enough (3 > 2.5), with 6 it takes 4, and a class without entries lists nothing.
            if (blocked > 0.5 * entries)
                periods << DayPeriodText(d, p - gEarlyStudyFirstPeriod);
        }
    return periods.isEmpty() ? QString() : QStringLiteral("　　") + periods.join(QStringLiteral("、"));
}

} // namespace adjust
