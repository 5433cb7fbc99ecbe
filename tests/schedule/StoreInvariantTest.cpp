// After any sequence of placed, forced and removed lessons, the teacher and room timetables are what
// entering every class anew gives, and the conflict records account for every double booking. Where
// entering anew could give either of two texts (two lessons of one teacher or one room at the same time,
// or a cell that a teacher rule and a pair rule both block), either is right.
#include "RebuildCheck.h"
#include "StoreFixture.h"

#include "core/CellCoding.h"
#include "core/Model.h"
#include "platform/Random.h"
#include "schedule/TimetableRebuild.h"

using namespace Module1;

class StoreInvariantTest : public testkit::StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // Rules that meet often in a small week: teacher 2 is in list 1 and in pairs of both kinds.
        setRulesThatMeetOften();
        for (int c = 0; c <= gCourseCount; ++c)
            session.mLessonsLeft[c] = 1000;
        // Two days, around the rule periods (4/5 and 7/8), so that teachers, rooms and rules meet often;
        // the timetables are cut to them to keep the many comparisons quick.
        gLastWeekday = 2;
        gClassTimetable.redim({ { 1, 2 }, { 0, 2 }, { 0, 8 }, { 7, 8 }, { 0, 3 } });
        gTeacherTimetable.redim({ { 1, 2 }, { 0, 2 }, { 0, 8 }, { 0, kTeachers + 2 } });
        gRoomTimetable.redim({ { 1, 2 }, { 0, 2 }, { 0, 8 }, { 0, kRooms + 2 } });
    }
};

TEST_F(StoreInvariantTest, TeacherAndRoomTimetablesFollowTheClassTimetable)
{
    platform::RandomGenerator random(20260901);
    const auto draw = [&](int lo, int hi) { return platform::randomInteger(random, lo, hi); };
    const std::pair<int, int> classes[] = { { 7, 1 }, { 7, 2 }, { 7, 3 }, { 8, 1 }, { 8, 2 } };

    for (int sequence = 0; sequence < 12; ++sequence) {
        gClassTimetable.fill(QString());
        gTeacherTimetable.fill(QString());
        gRoomTimetable.fill(QString());
        session.mGradeSamePeriodClasses.fill(0);
        session.mSchoolSamePeriodClasses.fill(0);
        session.mConflictRecords.clear();
        QStringList steps;
        for (int step = 0; step < 80; ++step) {
            const auto [grade, cls] = classes[draw(0, 4)];
            const int day = draw(1, 2);
            const int period = draw(3, 8);
            if (classCell(1, day, period, grade, cls).isEmpty() || draw(0, 2) > 0) {
                if (!classCell(1, day, period, grade, cls).isEmpty())
                    continue;
                const int course = draw(0, 3);
                const int teacher = draw(0, kTeachers);
                const int room = draw(0, kRooms);
                // A teacher, joint teacher or room that already has something then is forced over, as the
                // scheduler's last resort forces a lesson, with its conflict record.
                const int joint = schedule::TimetableStore::jointTeacher(grade, cls, course);
                const bool busy = (teacher >= 1 && keeps(teacherCell(1, day, period, teacher)))
                    || (teacher >= 1 && joint >= 1 && keeps(teacherCell(1, day, period, joint)))
                    || (room >= 1 && !roomCell(1, day, period, room).isEmpty());
                if (busy)
                    force(grade, cls, day, period, course, teacher, room);
                else
                    place(grade, cls, day, period, course, teacher, room);
                steps << QStringLiteral("%8 %1/%2 %3.%4 course %5 teacher %6 room %7")
                             .arg(grade)
                             .arg(cls)
                             .arg(day)
                             .arg(period)
                             .arg(course)
                             .arg(teacher)
                             .arg(room)
                             .arg(busy ? QStringLiteral("force") : QStringLiteral("place"));
            } else {
                const bool eraseFirst = draw(0, 1) == 1;
                remove(grade, cls, day, period, eraseFirst);
                steps << QStringLiteral("remove %1/%2 %3.%4%5")
                             .arg(grade)
                             .arg(cls)
                             .arg(day)
                             .arg(period)
                             .arg(eraseFirst ? QStringLiteral(" (erased first)") : QString());
            }
            const QString difference = testkit::DifferenceFromRebuild(store);
            ASSERT_TRUE(difference.isEmpty()) << difference.toStdString() << "\nafter:\n"
                                              << steps.join(QLatin1Char('\n')).toStdString();
            // Every teacher and room in use shows one of its lessons, and the conflict records account for
            // the others.
            const QString booking = schedule::CountDoubleBookings(session).firstMismatch;
            ASSERT_TRUE(booking.isEmpty()) << booking.toStdString() << "\nafter:\n"
                                           << steps.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// The check itself: a unified lesson in the teacher and room cells, placed apart from the classes as the
// load places it, is no difference; a class lesson missing from its teacher's cell still is one.
TEST_F(StoreInvariantTest, RebuildCheckKeepsUnifiedLessonsAndStillFindsDifferences)
{
    const QString unifiedTeacher = TeacherUnifiedCellText(kChinese, 1, 2);
    const QString unifiedRoom = RoomUnifiedCellText(kChinese, 1, 5);
    for (int layer = 1; layer <= 2; ++layer) {
        for (int cls = 1; cls <= 3; ++cls)
            classCell(layer, 1, 2, 7, cls) = ClassCellText(kChinese, 1, 2, u'5');
        teacherCell(layer, 1, 2, 5) = unifiedTeacher;
        roomCell(layer, 1, 2, 2) = unifiedRoom;
    }
    place(7, 1, 1, 3, kMaths, 1, 1);
    place(8, 2, 2, 4, kComputing, 4, 2);
    EXPECT_EQ(testkit::DifferenceFromRebuild(store), QString());
    EXPECT_EQ(teacherCell(1, 1, 2, 5), unifiedTeacher) << "the check puts back what it found";

    teacherCell(1, 1, 3, 1).clear();
    EXPECT_TRUE(testkit::DifferenceFromRebuild(store).contains(u"teacher 1"));
}
