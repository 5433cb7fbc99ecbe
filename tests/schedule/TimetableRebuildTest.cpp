// The checks of the teacher and room timetables against the class timetable: the comparison with their
// rebuild, and the double bookings that conflict records must account for.
#include "StoreFixture.h"

#include "core/CellCoding.h"
#include "core/Model.h"
#include "schedule/TimetableRebuild.h"

#include <functional>

using namespace Module1;

namespace {

// Starts each test with three lessons that the cases then damage. The helpers are public because
// the case lambdas reach them through a TimetableRebuildTest reference from inside the subclass
// TEST_F generates, where protected members of that object would be inaccessible.
class TimetableRebuildTest : public testkit::StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // Teacher 2 and room 1 are now taken on day 1, periods 1 and 2; the cases below collide
        // with these two lessons.
        place(7, 1, 1, 1, kMaths, 2, 1);
        place(7, 2, 1, 2, kChinese, 2, 1);
        place(8, 1, 2, 3, kChinese, 3, 0);
    }

public:
    // Placed as the scheduler places a lesson (the fixture's place, open to the cases below).
    void placeLesson(int grade, int cls, int day, int period, int course, int teacher, int room)
    {
        place(grade, cls, day, period, course, teacher, room);
    }
    // A lesson forced in as the scheduler forces it (with `recorded`), or into its class cell only.
    void force(int grade, int cls, int day, int period, int course, int teacher, int room, bool recorded)
    {
        if (recorded) {
            // The qualification is required: the eight-parameter force of this class hides the
            // inherited one.
            StoreTest::force(grade, cls, day, period, course, teacher, room);
            return;
        }
        // Only the class cell is written, on both layers, so the teacher and room timetables and
        // the conflict records know nothing of this lesson.
        const QString cell = ClassCellText(course, teacher, room, kKindTeacherBusy);
        classCell(1, day, period, grade, cls) = classCell(2, day, period, grade, cls) = cell;
    }
};

TEST_F(TimetableRebuildTest, TimetablesKeptByTheStoreFollowTheClassTimetable)
{
    // An empty string means that no difference was found.
    EXPECT_EQ(schedule::DifferenceFromRebuild(store), QString());
    EXPECT_EQ(schedule::CountDoubleBookings(session).firstMismatch, QString());
}

TEST_F(TimetableRebuildTest, FindsWhatDoesNotFollowAndLeavesTheTimetablesAsTheyWere)
{
    const struct {
        const char* what;
        std::function<void(TimetableRebuildTest&)> damage;
        QString rebuildDifference; // part of the first difference, "" for none
        QString doubleBooking;
    } cases[] = {
        { "a teacher cell lost its lesson", [](auto&) { teacherCell(1, 1, 1, 2).clear(); },
            QStringLiteral("day 1 period 1 teacher 2"),
            QStringLiteral("day 1 period 1 teacher 2: 1 lessons, the cell looks free") },
        { "a room cell of the temporary layer lost its lesson", [](auto&) { roomCell(2, 1, 2, 1).clear(); },
            QStringLiteral("layer 2 day 1 period 2 room 1"), {} },
        { "a teacher cell holds a lesson no class has",
            [](auto&) { teacherCell(1, 3, 3, 4) = TeacherLessonCellText(kMaths, 7, 3, 0); },
            QStringLiteral("day 3 period 3 teacher 4"), {} },
        { "a forced lesson with its conflict record",
            [](auto& t) { t.force(7, 3, 1, 1, kChinese, 2, 1, true); }, {}, {} },
        { "a forced lesson without a conflict record",
            [](auto& t) { t.force(7, 3, 1, 1, kChinese, 2, 0, false); }, {},
            QStringLiteral("day 1 period 1 teacher 2: 2 lessons") },
        { "a lesson in a room already taken, without a record",
            [](auto& t) { t.placeLesson(7, 3, 1, 2, kComputing, 5, 1); }, {},
            QStringLiteral("day 1 period 2 room 1: 2 lessons") },
        { "a lesson forced onto a teacher's blocked period, with its record",
            [](auto& t) {
                teacherCell(1, 3, 1, 4) = teacherCell(2, 3, 1, 4) = QStringLiteral("2");
                t.force(7, 1, 3, 1, kMaths, 4, 0, true);
            },
            {}, {} },
        { "a lesson on a teacher's blocked period without a record",
            [](auto& t) {
                // Without a record the teacher cell keeps its "2", so the rebuild reports the kept
                // text and the count finds 1 lesson against 0 records.
                teacherCell(1, 3, 1, 4) = teacherCell(2, 3, 1, 4) = QStringLiteral("2");
                t.force(7, 1, 3, 1, kMaths, 4, 0, false);
            },
            QStringLiteral("day 3 period 1 teacher 4: kept \"2\""),
            QStringLiteral("day 3 period 1 teacher 4: 1 lessons, 0 in conflict records") },
        { "two lessons forced onto one blocked period of their teacher, both recorded",
            [](auto& t) {
                // The two lessons belong to classes 7/1 and 7/2, so they share the teacher's cell
                // but not a class cell.
                teacherCell(1, 3, 1, 4) = teacherCell(2, 3, 1, 4) = QStringLiteral("2");
                t.force(7, 1, 3, 1, kMaths, 4, 0, true);
                t.force(7, 2, 3, 1, kMaths, 4, 0, true);
            },
            {}, {} },
        { "a lesson whose teacher's cell looks free",
            [](auto& t) { t.force(7, 3, 3, 2, kMaths, 4, 0, false); },
            QStringLiteral("day 3 period 2 teacher 4"),
            QStringLiteral("day 3 period 2 teacher 4: 1 lessons, the cell looks free") },
        { "a lesson beside the teacher's unified lesson, without a record",
            [](auto& t) {
                // The teacher cell already holds a lesson and class 7/2 adds another in its own
                // cell only, hence the expected count of 2.
                teacherCell(1, 4, 2, 5) = QStringLiteral("0049001000");
                t.force(7, 2, 4, 2, kMaths, 5, 0, false);
            },
            QStringLiteral("day 4 period 2 teacher 5"),
            QStringLiteral("day 4 period 2 teacher 5: 2 lessons") },
        { "a conflict record left behind by a lesson that has gone",
            [](auto& t) {
                // Clearing the class cells leaves the record behind. Teacher 2 still has the
                // lesson of 7/1 from SetUp, which gives 1 lesson beside 1 record.
                t.force(7, 3, 1, 1, kChinese, 2, 0, true);
                classCell(1, 1, 1, 7, 3).clear();
                classCell(2, 1, 1, 7, 3).clear();
            },
            {}, QStringLiteral("day 1 period 1 teacher 2: 1 lessons, 1 in conflict records") },
    };
    // These copies hold the undamaged school, to which the loop returns after each case.
    const auto classes = gClassTimetable;
    const auto teachersBefore = gTeacherTimetable;
    const auto roomsBefore = gRoomTimetable;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.damage(*this);
        // Copied after the damage, so the comparisons below show whether the two checks themselves
        // changed a timetable.
        const auto teachers = gTeacherTimetable;
        const auto rooms = gRoomTimetable;
        const QString difference = schedule::DifferenceFromRebuild(store);
        // An empty expectation demands an empty result; otherwise the expected text need only
        // occur somewhere in the message.
        if (c.rebuildDifference.isEmpty())
            EXPECT_EQ(difference, QString());
        else
            EXPECT_TRUE(difference.contains(c.rebuildDifference)) << difference.toStdString();
        const QString booking = schedule::CountDoubleBookings(session).firstMismatch;
        if (c.doubleBooking.isEmpty())
            EXPECT_EQ(booking, QString());
        else
            EXPECT_TRUE(booking.contains(c.doubleBooking)) << booking.toStdString();
        EXPECT_TRUE(gTeacherTimetable == teachers);
        EXPECT_TRUE(gRoomTimetable == rooms);

        // The expectations above do not abort the test, so this restoring also runs after a failed
        // case.
        gClassTimetable = classes;
        gTeacherTimetable = teachersBefore;
        gRoomTimetable = roomsBefore;
        // A record left from one case could account for the double booking of the next: the
        // recorded and unrecorded lessons forced on class 7/3 both use teacher 2 on day 1 period
        // 1.
        session.mConflictRecords.clear();
    }
}

} // namespace
