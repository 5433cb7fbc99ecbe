/*
 * Finds teachers and rooms that hold two or more class lessons at one period and words them for
 * the check's results. findDoubleBookings reads the long-term class timetables slot by slot. Its
 * bookings feed both doubleBookingFindings, which writes one finding per class, and
 * mismatchLinesExplainedBy, which rebuilds the comparison lines for the same classes. Both text
 * builders use bookingPlace and bookedName, so a change of wording there reaches both outputs.
 */
#include "check/DoubleBookings.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "schedule/CellFields.h"
#include "schedule/ChecksSupport.h"
#include "schedule/TimetableStore.h"

#include <map>

using namespace Module1;
namespace checks = schedule::checks;

namespace check {

namespace {

QString bookingPlace(const DoubleBooking& b)
{
    return checks::dayName(b.day) + QStringLiteral("第") + NumberBlankPadded(2, b.period)
        + QStringLiteral("节");
}

QString bookedName(const DoubleBooking& b)
{
    return b.room ? checks::roomName(b.code) : checks::teacherName(b.code);
}

} // namespace

std::vector<DoubleBooking> findDoubleBookings(int lastWeekday, int periods)
{
    std::vector<DoubleBooking> out;
    lastWeekday = checks::boundedLastWeekday(lastWeekday);
    periods = checks::boundedPeriods(periods);
    for (int d = gFirstWeekday; d <= lastWeekday; ++d)
        for (int p = 1; p <= periods; ++p) {
            // Both maps start empty for each period, so lessons are compared within one slot. The
            // ordered map also puts the bookings in code order.
            std::map<int, std::vector<DoubleBooking::Lesson>> teachers, rooms;
            for (const int g : checks::gradesWithClasses())
                for (int c = 1; c <= checks::classesOf(g); ++c) {
                    const QString& cell = checks::longTermCell(g, c, d, p);
                    if (!schedule::cells::isClassLesson(cell))
                        continue;
                    const DoubleBooking::Lesson lesson { g, c, schedule::cells::classCourse(cell) };
                    const int teacher = schedule::cells::classTeacher(cell);
                    if (teacher >= 1 && teacher <= gTeacherCount) {
                        teachers[teacher].push_back(lesson);
                        const int joint = schedule::TimetableStore::jointTeacher(g, c, lesson.course);
                        // A joint teacher equal to the lesson's own teacher is not entered again;
                        // a second entry would make one class look like a double booking with
                        // itself.
                        if (joint >= 1 && joint <= gTeacherCount && joint != teacher)
                            teachers[joint].push_back(lesson);
                    }
                    const int room = schedule::cells::classRoom(cell);
                    // A room is taken from cells of ten or more characters, and a code outside
                    // 1..gRoomCount, such as 0, books nothing.
                    if (cell.size() > 9 && room >= 1 && room <= gRoomCount)
                        rooms[room].push_back(lesson);
                }
            for (const bool room : { false, true })
                for (const auto& [code, lessons] : room ? rooms : teachers)
                    if (lessons.size() >= 2)
                        out.push_back({ d, p, room, code, lessons });
        }
    return out;
}

std::vector<Finding> doubleBookingFindings(const std::vector<DoubleBooking>& bookings)
{
    std::vector<Finding> findings;
    for (const DoubleBooking& b : bookings) {
        QStringList classes;
        for (const DoubleBooking::Lesson& l : b.lessons)
            classes << checks::className(l.grade, l.cls) + QStringLiteral("（") + checks::courseName(l.course)
                    + QStringLiteral("）");
        const QString who = NumberZeroPadded(3, b.code) + bookedName(b);
        const QString result = bookingPlace(b) + QStringLiteral("：") + who
            + (b.room
                    ? QStringLiteral("同时排了") + classes.join(QStringLiteral("、")) + QStringLiteral("的课")
                    : QStringLiteral("同时在") + classes.join(QStringLiteral("、")) + QStringLiteral("上课"));
        // The result text is the same for the whole booking: three classes give three findings
        // that differ in class code and name.
        for (const DoubleBooking::Lesson& l : b.lessons)
            findings.push_back(
                { checks::classCode(l.grade, l.cls), checks::storedClassName(l.grade, l.cls), result });
    }
    return findings;
}

QSet<QString> mismatchLinesExplainedBy(const std::vector<DoubleBooking>& bookings)
{
    // The set matches whole strings, so spacing and wording must equal those of the comparison's
    // lines. The code is blank-padded here, "  9" for teacher 9, where the findings write "009".
    QSet<QString> lines;
    for (const DoubleBooking& b : bookings)
        for (const DoubleBooking::Lesson& l : b.lessons)
            lines.insert(checks::classCode(l.grade, l.cls) + checks::className(l.grade, l.cls)
                + bookingPlace(b) + QStringLiteral("和") + NumberBlankPadded(3, b.code) + bookedName(b)
                + QStringLiteral("课表不同"));
    return lines;
}

} // namespace check
