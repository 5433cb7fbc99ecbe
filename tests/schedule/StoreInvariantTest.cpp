// After any sequence of placed and removed lessons, the teacher and room timetables are what entering
// every class anew gives. Where entering anew could give either of two texts (two lessons of one teacher
// or one room at the same time, or a cell that a teacher rule and a pair rule both block), either is right.
#include "StoreFixture.h"

#include "core/CellCoding.h"
#include "core/Model.h"
#include "platform/Random.h"
#include "platform/VbString.h"

using namespace Module1;
using schedule::TimetableStore;

namespace {

struct Snapshot {
    VbArray<QString, 4> teachers;
    VbArray<QString, 4> rooms;
    VbArray<int, 4> gradeCounts;
    VbArray<int, 3> schoolCounts;
};

bool isDerivedBlock(const QString& cell)
{
    return cell == u"3" || cell == u"4";
}

} // namespace

class StoreInvariantTest : public testkit::StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // Rules that meet often in a small week: teacher 2 is in list 1 and in pairs of both kinds.
        setRuleList(1, { 1, 2 });
        setRuleList(2, { 3 });
        setMorningLastPairs({ { 1, 4 }, { 2, 4 } });
        setSamePeriodPairs({ { 2, 5 }, { 5, 6 }, { 3, 6 } });
        setJointTeaching({ { 7, 1, kMaths, 6 }, { 8, 2, kChinese, 4 }, { 7, 3, kComputing, 1 } });
        setSamePeriodRules({ QStringLiteral("数学"), QStringLiteral("语文") }, { QStringLiteral("数学") });
        for (int c = 0; c <= gCourseCount; ++c)
            session.mLessonsLeft[c] = 1000;
        // Two days, around the rule periods (4/5 and 7/8), so that teachers, rooms and rules meet often;
        // the timetables are cut to them to keep the many comparisons quick.
        gLastWeekday = 2;
        gClassTimetable.redim({ { 1, 2 }, { 0, 2 }, { 0, 8 }, { 7, 8 }, { 0, 3 } });
        gTeacherTimetable.redim({ { 1, 2 }, { 0, 2 }, { 0, 8 }, { 0, kTeachers + 2 } });
        gRoomTimetable.redim({ { 1, 2 }, { 0, 2 }, { 0, 8 }, { 0, kRooms + 2 } });
    }

    Snapshot snapshot() const
    {
        return { gTeacherTimetable, gRoomTimetable, session.mGradeSamePeriodClasses,
            session.mSchoolSamePeriodClasses };
    }

    static void restore(const Snapshot& s, schedule::SchedulingSession& session)
    {
        gTeacherTimetable = s.teachers;
        gRoomTimetable = s.rooms;
        session.mGradeSamePeriodClasses = s.gradeCounts;
        session.mSchoolSamePeriodClasses = s.schoolCounts;
    }

    // The texts that the class timetable allows in a teacher's or a room's cell at that time.
    static QStringList lessonsAt(int day, int period, int teacher, int room)
    {
        QStringList texts;
        for (int g = gFirstGrade; g <= gLastGrade; ++g) {
            for (int c = 1; c <= gClassesPerGrade[g]; ++c) {
                const ClassCell cell = ParseClassCell(gClassTimetable(1, day, period, g, c));
                if (cell.isFree() || cell.isUnified())
                    continue;
                if (room > 0 && cell.room == room)
                    texts << RoomLessonCellText(cell.course, g, c, cell.teacher);
                const bool staff = cell.teacher >= 1 && cell.teacher <= gTeacherCount;
                if (teacher > 0 && staff
                    && (cell.teacher == teacher
                        || TimetableStore::jointTeacher(g, c, cell.course) == teacher))
                    texts << TeacherLessonCellText(cell.course, g, c, cell.room);
            }
        }
        return texts;
    }

    // Compares the timetables kept step by step with those entered anew; returns the first difference.
    QString differenceFromRebuild()
    {
        const Snapshot kept = snapshot();
        gTeacherTimetable.fill(QString());
        gRoomTimetable.fill(QString());
        session.mGradeSamePeriodClasses.fill(0);
        session.mSchoolSamePeriodClasses.fill(0);
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                store.Bjkbsjjjskb(g, c);
        const Snapshot rebuilt = snapshot();
        restore(kept, session);

        QString difference;
        // Teacher cells when room is 0, room cells when teacher is 0.
        const auto compare = [&](int layer, int day, int period, int teacher, int room) {
            const QString& keptCell
                = room ? kept.rooms(layer, day, period, room) : kept.teachers(layer, day, period, teacher);
            const QString& rebuiltCell = room ? rebuilt.rooms(layer, day, period, room)
                                              : rebuilt.teachers(layer, day, period, teacher);
            if (!difference.isEmpty() || keptCell == rebuiltCell)
                return;
            if (isDerivedBlock(keptCell) && isDerivedBlock(rebuiltCell))
                return;
            if (rebuiltCell.size() == 10 && lessonsAt(day, period, teacher, room).contains(keptCell))
                return;
            difference = QStringLiteral("layer %1 day %2 period %3 %4 %5: kept \"%6\", entered anew \"%7\"")
                             .arg(layer)
                             .arg(day)
                             .arg(period)
                             .arg(room ? QStringLiteral("room") : QStringLiteral("teacher"))
                             .arg(room ? room : teacher)
                             .arg(keptCell, rebuiltCell);
        };
        for (int layer = 1; layer <= 2; ++layer) {
            for (int d = gFirstWeekday; d <= gLastWeekday; ++d) {
                for (int p = 1; p <= gPeriodsPerDay; ++p) {
                    for (int t = 0; t <= kTeachers + 2; ++t)
                        compare(layer, d, p, t, 0);
                    for (int r = 1; r <= kRooms + 2; ++r)
                        compare(layer, d, p, 0, r);
                }
            }
        }
        if (difference.isEmpty() && !(kept.gradeCounts == rebuilt.gradeCounts))
            difference = QStringLiteral("grade same-period counts");
        if (difference.isEmpty() && !(kept.schoolCounts == rebuilt.schoolCounts))
            difference = QStringLiteral("school same-period counts");
        return difference;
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
                place(grade, cls, day, period, course, teacher, room);
                steps << QStringLiteral("place %1/%2 %3.%4 course %5 teacher %6 room %7")
                             .arg(grade)
                             .arg(cls)
                             .arg(day)
                             .arg(period)
                             .arg(course)
                             .arg(teacher)
                             .arg(room);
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
            const QString difference = differenceFromRebuild();
            ASSERT_TRUE(difference.isEmpty()) << difference.toStdString() << "\nafter:\n"
                                              << steps.join(QLatin1Char('\n')).toStdString();
        }
    }
}
