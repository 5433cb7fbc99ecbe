// Carrying out an exchange of two cells of a class: class, teacher and room cells, forced lessons and
// their conflict records, pair blocks, same-period counts and the two layers.
#include "changes/RecordFixture.h"
#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/Random.h"
#include "schedule/RecordReplay.h"
#include "schedule/SwapEngine.h"

#include <optional>

using namespace Module1;
using schedule::ConflictRecord;
using schedule::SwapEngine;
using schedule::SwapRules;
using schedule::TimetableStore;

namespace {

bool isImpliedBlock(const QString& cell)
{
    return cell == u"3" || cell == u"4";
}

class SwapExecutionTest : public testkit::RecordTest {
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        for (int c = 0; c <= gCourseCount; ++c)
            session.mLessonsLeft[c] = 1000;
        gHeadTeacher.redim({ { 7, 8 }, { 1, 3 } });
        gClassCourseCount.redim({ { 7, 8 }, { 1, 3 } }); // no course rows: the refresh draws no teacher grid
    }

    // Empty timetables, counts and records, for the next case of a table.
    void clearTimetables()
    {
        gClassTimetable.fill(QString());
        gTeacherTimetable.fill(QString());
        gRoomTimetable.fill(QString());
        session.mGradeSamePeriodClasses.fill(0);
        session.mSchoolSamePeriodClasses.fill(0);
        session.mConflictRecords.clear();
    }

    static QString lesson(int course, int teacher, int room, QChar kind = kKindOrdinary)
    {
        return ClassCellText(course, teacher, room, kind);
    }

    // The exchange as the callers make it: the joint-teaching teachers looked up for both courses.
    void swap(
        int grade, int cls, int d1, int p1, int d2, int p2, SwapRules rules = SwapRules::SchedulingWindow)
    {
        const ClassCell a = ParseClassCell(gClassTimetable(gTimetableLayer, d1, p1, grade, cls));
        const ClassCell b = ParseClassCell(gClassTimetable(gTimetableLayer, d2, p2, grade, cls));
        engine.Dk(grade, cls, d1, p1, d2, p2, TimetableStore::jointTeacher(grade, cls, a.course),
            TimetableStore::jointTeacher(grade, cls, b.course), rules);
    }

    // The texts that the class lessons at that time on the layer give a teacher's (room's) cell.
    static QStringList lessonsAt(int layer, int day, int period, int teacher, int room)
    {
        QStringList texts;
        for (int g = gFirstGrade; g <= gLastGrade; ++g) {
            for (int c = 1; c <= gClassesPerGrade[g]; ++c) {
                const ClassCell cell = ParseClassCell(gClassTimetable(layer, day, period, g, c));
                if (cell.isFree() || cell.isUnified())
                    continue;
                if (room > 0 && cell.room == room)
                    texts << RoomLessonCellText(cell.course, g, c, cell.teacher);
                if (teacher > 0
                    && (cell.teacher == teacher
                        || TimetableStore::jointTeacher(g, c, cell.course) == teacher))
                    texts << TeacherLessonCellText(cell.course, g, c, cell.room);
            }
        }
        return texts;
    }

    // A class cell of the layer that a conflict record stands for.
    bool isForced(int layer, int day, int period, int grade, int cls) const
    {
        const ClassCell cell = ParseClassCell(gClassTimetable(layer, day, period, grade, cls));
        for (const ConflictRecord& r : session.mConflictRecords)
            if (r.grade == grade && r.cls == cls && r.day == day && r.period == period
                && r.course == cell.course && r.teacher == cell.teacher && !cell.isFree())
                return true;
        return false;
    }

    struct Rebuilt {
        VbArray<QString, 4> teachers;
        VbArray<QString, 4> rooms;
        bool countsAgree = false;
    };

    // The teacher and room timetables that entering every class of the layer anew gives (on layer 1 of
    // the result), parking places (weekday 0) included; without the forced lessons, or with them.
    Rebuilt rebuild(int layer, bool withForced)
    {
        const auto keptTeachers = gTeacherTimetable;
        const auto keptRooms = gRoomTimetable;
        const auto keptGrade = session.mGradeSamePeriodClasses;
        const auto keptSchool = session.mSchoolSamePeriodClasses;
        const auto keptClasses = gClassTimetable;
        const int keptLayer = gTimetableLayer;
        const int keptFirst = gFirstWeekday;
        const QString keptReport1 = gClassTeacherCheckText, keptReport2 = gTeacherBlockCheckText;

        if (!withForced)
            for (int d = 0; d <= gLastWeekday; ++d)
                for (int p = 1; p <= gPeriodsPerDay; ++p)
                    for (int g = gFirstGrade; g <= gLastGrade; ++g)
                        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                            if (isForced(layer, d, p, g, c))
                                gClassTimetable(layer, d, p, g, c).clear();
        gTeacherTimetable.fill(QString());
        gRoomTimetable.fill(QString());
        session.mGradeSamePeriodClasses.fill(0);
        session.mSchoolSamePeriodClasses.fill(0);
        gTimetableLayer = layer;
        gFirstWeekday = 0;
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                store.Bjkbsjjjskb(g, c);
        Rebuilt r { gTeacherTimetable, gRoomTimetable,
            session.mGradeSamePeriodClasses == keptGrade && session.mSchoolSamePeriodClasses == keptSchool };

        gTeacherTimetable = keptTeachers;
        gRoomTimetable = keptRooms;
        session.mGradeSamePeriodClasses = keptGrade;
        session.mSchoolSamePeriodClasses = keptSchool;
        gClassTimetable = keptClasses;
        gTimetableLayer = keptLayer;
        gFirstWeekday = keptFirst;
        gClassTeacherCheckText = keptReport1;
        gTeacherBlockCheckText = keptReport2;
        return r;
    }

    // The first difference between the teacher and room timetables (and, on the long-term layer, the
    // same-period counts) kept on `layer` and those that entering every class of that layer anew gives.
    // A forced lesson's record stands in for the cells it could not take, so a cell may be what entering
    // the classes without the forced lessons gives, or what entering them too gives (the cells the forced
    // lessons took, and those the store gives them once the lesson they were forced over has gone). Where two
    // lessons of one teacher or room meet, either may be kept; a cell that a teacher rule and a pair rule
    // both block may hold either block.
    QString differenceFromRebuild(int layer)
    {
        const Rebuilt without = rebuild(layer, false);
        std::optional<Rebuilt> with; // entered only when needed: the comparisons run after every step
        for (int d = 0; d <= gLastWeekday; ++d) {
            for (int p = 1; p <= gPeriodsPerDay; ++p) {
                for (int code = 1; code <= kTeachers + kRooms; ++code) {
                    const bool room = code > kTeachers;
                    const int who = room ? code - kTeachers : code;
                    const QString& kept
                        = room ? gRoomTimetable(layer, d, p, who) : gTeacherTimetable(layer, d, p, who);
                    const auto agrees = [&](const Rebuilt& r) {
                        const QString& rebuilt = room ? r.rooms(1, d, p, who) : r.teachers(1, d, p, who);
                        return kept == rebuilt || (isImpliedBlock(kept) && isImpliedBlock(rebuilt))
                            || (rebuilt.size() == 10
                                && lessonsAt(layer, d, p, room ? 0 : who, room ? who : 0).contains(kept));
                    };
                    if (agrees(without))
                        continue;
                    if (!with)
                        with = rebuild(layer, true);
                    if (agrees(*with))
                        continue;
                    return QStringLiteral("layer %1 day %2 period %3 %4 %5: kept \"%6\", entered anew \"%7\"")
                        .arg(layer)
                        .arg(d)
                        .arg(p)
                        .arg(room ? QStringLiteral("room") : QStringLiteral("teacher"))
                        .arg(who)
                        .arg(kept, room ? without.rooms(1, d, p, who) : without.teachers(1, d, p, who));
                }
            }
        }
        // Forced lessons are counted where they stand, as any lesson is.
        if (layer == 1) {
            if (!with)
                with = rebuild(layer, true);
            if (!with->countsAgree)
                return QStringLiteral("same-period counts");
        }
        return {};
    }

    SwapEngine engine { store };
};

} // namespace

// ---- Moving and exchanging ordinary lessons
// -----------------------------------------------------------------

TEST_F(SwapExecutionTest, ALessonMovedIntoAFreeCellTakesItsTeacherAndRoomCellsAlong)
{
    place(7, 1, 1, 2, kMaths, 1, 1);
    const QString moved = classCell(1, 1, 2, 7, 1);

    swap(7, 1, 1, 2, 2, 3);

    for (int layer = 1; layer <= 2; ++layer) {
        EXPECT_EQ(classCell(layer, 1, 2, 7, 1), QString());
        EXPECT_EQ(classCell(layer, 2, 3, 7, 1), moved);
        EXPECT_EQ(teacherCell(layer, 1, 2, 1), QString());
        EXPECT_EQ(teacherCell(layer, 2, 3, 1), TeacherLessonCellText(kMaths, 7, 1, 1));
        EXPECT_EQ(roomCell(layer, 1, 2, 1), QString());
        EXPECT_EQ(roomCell(layer, 2, 3, 1), RoomLessonCellText(kMaths, 7, 1, 1));
    }
    EXPECT_EQ(session.mSwapTeacher1, 1);
    EXPECT_EQ(session.mSwapTeacher2, 0);
    EXPECT_EQ(differenceFromRebuild(1), QString());
}

TEST_F(SwapExecutionTest, ATeacherOrRoomOfBothLessonsHasThemExchangedOnce)
{
    struct Case {
        const char* what;
        int teacher1, room1, teacher2, room2;
    };
    const Case cases[] = {
        { "same teacher, two rooms", 2, 1, 2, 2 },
        { "same room, two teachers", 1, 2, 3, 2 },
        { "same teacher and room", 4, 1, 4, 1 },
        { "nothing shared", 1, 1, 3, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearTimetables();
        place(7, 2, 1, 2, kMaths, c.teacher1, c.room1);
        place(7, 2, 3, 6, kChinese, c.teacher2, c.room2);

        swap(7, 2, 1, 2, 3, 6);

        EXPECT_EQ(classCell(1, 1, 2, 7, 2), lesson(kChinese, c.teacher2, c.room2));
        EXPECT_EQ(classCell(1, 3, 6, 7, 2), lesson(kMaths, c.teacher1, c.room1));
        EXPECT_EQ(teacherCell(1, 3, 6, c.teacher1), TeacherLessonCellText(kMaths, 7, 2, c.room1));
        EXPECT_EQ(teacherCell(1, 1, 2, c.teacher2), TeacherLessonCellText(kChinese, 7, 2, c.room2));
        EXPECT_EQ(roomCell(1, 3, 6, c.room1), RoomLessonCellText(kMaths, 7, 2, c.teacher1));
        EXPECT_EQ(roomCell(1, 1, 2, c.room2), RoomLessonCellText(kChinese, 7, 2, c.teacher2));
        EXPECT_EQ(differenceFromRebuild(1), QString());
    }
}

TEST_F(SwapExecutionTest, TheFloatingWindowGetsTheSameExchangeWithoutTheSchedulingWindowsRedraw)
{
    for (const SwapRules rules : { SwapRules::SchedulingWindow, SwapRules::FloatingWindow }) {
        const bool floating = rules == SwapRules::FloatingWindow;
        SCOPED_TRACE(floating ? "floating window" : "scheduling window");
        clearTimetables();
        view.calls.clear();
        place(7, 1, 1, 2, kMaths, 1, 1);
        place(7, 1, 3, 6, kChinese, 2, 2);

        swap(7, 1, 1, 2, 3, 6, rules);

        EXPECT_EQ(classCell(1, 3, 6, 7, 1), lesson(kMaths, 1, 1));
        EXPECT_EQ(teacherCell(1, 3, 6, 1), TeacherLessonCellText(kMaths, 7, 1, 1));
        EXPECT_EQ(teacherCell(1, 1, 2, 2), TeacherLessonCellText(kChinese, 7, 1, 2));
        EXPECT_EQ(differenceFromRebuild(1), QString());
        EXPECT_EQ(view.callsOf(QStringLiteral("Xsbbk")).isEmpty(), floating);
        EXPECT_EQ(view.calls.contains(QStringLiteral("Qbkbyc")), !floating);
    }
}

// ---- Derived blocks and same-period counts ----------------------------------------------------------------

TEST_F(SwapExecutionTest, DerivedBlocksFollowTheLessonAndOnlyDerivedBlocksAreRemoved)
{
    struct Placed {
        int grade, cls, day, period, course, teacher;
    };
    struct Cell {
        int teacher, day, period;
        const char* text; // "lesson" for a lesson of the teacher's, else the block digit or ""
    };
    struct Case {
        const char* what;
        std::vector<Placed> placed;
        int d1, p1, d2, p2; // the exchange in class 7/1
        std::vector<Cell> expected;
    };
    const Case cases[] = {
        { "morning-last partner loses the block when the lesson leaves the last morning period",
            { { 7, 1, 1, 4, kMaths, 1 } }, 1, 4, 1, 2, { { 4, 1, 4, "" }, { 4, 1, 2, "" } } },
        { "morning-last partner gets the block when the lesson comes to the last morning period",
            { { 7, 1, 1, 2, kMaths, 1 } }, 1, 2, 1, 4, { { 4, 1, 4, "4" }, { 4, 1, 2, "" } } },
        { "same-period partner follows the lesson at any period", { { 7, 1, 1, 2, kMaths, 3 } }, 1, 2, 2, 6,
            { { 5, 1, 2, "" }, { 5, 2, 6, "4" } } },
        { "a block that another pair still needs stays",
            { { 7, 1, 1, 4, kMaths, 1 }, { 7, 2, 1, 4, kChinese, 2 } }, 1, 4, 1, 2, { { 4, 1, 4, "4" } } },
        { "a partner's own lesson is never emptied",
            { { 8, 1, 1, 4, kChinese, 4 }, { 7, 1, 1, 2, kComputing, 3 }, { 7, 1, 1, 4, kMaths, 1 } }, 1, 2,
            1, 4, { { 4, 1, 4, "lesson" }, { 4, 1, 2, "" } } },
        { "the boundary block leaves with the lesson", { { 7, 1, 1, 4, kMaths, 2 } }, 1, 4, 2, 2,
            { { 2, 1, 5, "" }, { 2, 2, 1, "" }, { 2, 2, 3, "" } } },
        { "the boundary block comes with the lesson", { { 7, 1, 2, 2, kMaths, 2 } }, 2, 2, 3, 5,
            { { 2, 3, 4, "3" } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearTimetables();
        setMorningLastPairs({ { 1, 4 }, { 2, 4 } });
        setSamePeriodPairs({ { 3, 5 } });
        setRuleList(1, { 2 });
        for (const Placed& p : c.placed)
            place(p.grade, p.cls, p.day, p.period, p.course, p.teacher, 0);

        swap(7, 1, c.d1, c.p1, c.d2, c.p2);

        for (const Cell& e : c.expected) {
            for (int layer = 1; layer <= 2; ++layer) {
                const QString& cell = teacherCell(layer, e.day, e.period, e.teacher);
                if (QLatin1String(e.text) == QLatin1String("lesson"))
                    EXPECT_EQ(cell.size(), 10) << "teacher " << e.teacher << " " << e.day << "." << e.period;
                else
                    EXPECT_EQ(cell, QString::fromLatin1(e.text))
                        << "teacher " << e.teacher << " " << e.day << "." << e.period;
            }
        }
        EXPECT_EQ(differenceFromRebuild(1), QString());
    }
}

TEST_F(SwapExecutionTest, SamePeriodCountsMoveWithTheirCourses)
{
    setSamePeriodRules({ QStringLiteral("数学") }, { QStringLiteral("数学"), QStringLiteral("语文") });
    place(7, 1, 1, 2, kMaths, 1, 0);
    place(7, 1, 3, 6, kChinese, 2, 0);
    place(7, 2, 1, 2, kMaths, 3, 0);

    swap(7, 1, 1, 2, 3, 6);

    EXPECT_EQ(session.mGradeSamePeriodClasses(1, 7, 1, 2), 1); // 7/2's lesson is still there
    EXPECT_EQ(session.mGradeSamePeriodClasses(1, 7, 3, 6), 1);
    EXPECT_EQ(session.mSchoolSamePeriodClasses(1, 1, 2), 1);
    EXPECT_EQ(session.mSchoolSamePeriodClasses(1, 3, 6), 1);
    EXPECT_EQ(session.mSchoolSamePeriodClasses(2, 1, 2), 1);
    EXPECT_EQ(session.mSchoolSamePeriodClasses(2, 3, 6), 0);
    EXPECT_EQ(differenceFromRebuild(1), QString());
}

// ---- Forced lessons and the swap context
// --------------------------------------------------------------------

TEST_F(SwapExecutionTest, AForcedLessonMovesAwayAndLeavesTheLessonsItDisplacedInPlace)
{
    // 7/2 has Chinese with teacher 1 in room 1 at Monday period 2; the scheduler forced 7/1's maths with
    // the same teacher and room in there. Whoever moves the forced lesson, and whether it goes to a free
    // cell or changes places with a lesson, teacher 1 and room 1 keep 7/2's lesson at period 2.
    for (int context = 0; context <= 3; ++context) {
        for (const bool ontoLesson : { false, true }) {
            SCOPED_TRACE(
                testing::Message() << "context " << context << (ontoLesson ? ", onto a lesson" : ""));
            clearTimetables();
            setSamePeriodRules({ QStringLiteral("数学") }, {});
            session.mSwapContext = context;
            place(7, 2, 1, 2, kChinese, 1, 1);
            force(7, 1, 1, 2, kMaths, 1, 1);
            if (ontoLesson)
                place(7, 1, 2, 5, kComputing, 3, 2);
            ASSERT_EQ(classCell(1, 1, 2, 7, 1), lesson(kMaths, 1, 1, kKindTeacherBusy));

            swap(7, 1, 1, 2, 2, 5);

            for (int layer = 1; layer <= 2; ++layer) {
                EXPECT_EQ(teacherCell(layer, 1, 2, 1), TeacherLessonCellText(kChinese, 7, 2, 1));
                EXPECT_EQ(roomCell(layer, 1, 2, 1), RoomLessonCellText(kChinese, 7, 2, 1));
                EXPECT_EQ(teacherCell(layer, 2, 5, 1), TeacherLessonCellText(kMaths, 7, 1, 1));
                EXPECT_EQ(roomCell(layer, 2, 5, 1), RoomLessonCellText(kMaths, 7, 1, 1));
                EXPECT_EQ(teacherCell(layer, 1, 2, 3),
                    ontoLesson ? TeacherLessonCellText(kComputing, 7, 1, 2) : QString());
            }
            EXPECT_TRUE(session.mConflictRecords.empty());
            // The forced lesson was never counted where it was forced; it counts where it is now.
            EXPECT_EQ(session.mGradeSamePeriodClasses(1, 7, 1, 2), 0);
            EXPECT_EQ(session.mGradeSamePeriodClasses(1, 7, 2, 5), 1);
            EXPECT_EQ(differenceFromRebuild(1), QString());
        }
    }
}

TEST_F(SwapExecutionTest, AnOrdinaryLessonKeepsItsTeacherWhileMustMoveLessonsAreResolvedByHand)
{
    place(7, 2, 1, 2, kChinese, 1, 1);
    force(7, 1, 1, 2, kMaths, 1, 1); // the must-move lesson, left alone below
    place(7, 1, 3, 3, kComputing, 2, 2);
    session.mSwapContext = 2;
    session.mNextMustMoveDay = 1;

    swap(7, 1, 3, 3, 4, 4);
    EXPECT_EQ(teacherCell(1, 3, 3, 2), QString());
    EXPECT_EQ(teacherCell(1, 4, 4, 2), TeacherLessonCellText(kComputing, 7, 1, 2));
    EXPECT_EQ(roomCell(1, 4, 4, 2), RoomLessonCellText(kComputing, 7, 1, 2));
    EXPECT_EQ(differenceFromRebuild(1), QString());

    // Parked and taken back in the same state.
    session.mParkingSlot = 1;
    swap(7, 1, 4, 4, 0, 1);
    EXPECT_EQ(classCell(1, 0, 1, 7, 1), lesson(kComputing, 2, 2));
    EXPECT_EQ(teacherCell(1, 0, 1, 2), TeacherLessonCellText(kComputing, 7, 1, 2));
    EXPECT_EQ(teacherCell(1, 4, 4, 2), QString());
    EXPECT_EQ(differenceFromRebuild(1), QString());
    swap(7, 1, 0, 1, 5, 6);
    EXPECT_EQ(classCell(1, 0, 1, 7, 1), QString());
    EXPECT_EQ(teacherCell(1, 0, 1, 2), QString());
    EXPECT_EQ(teacherCell(1, 5, 6, 2), TeacherLessonCellText(kComputing, 7, 1, 2));
    EXPECT_EQ(differenceFromRebuild(1), QString());

    ASSERT_EQ(session.mConflictRecords.size(), 1u);
    EXPECT_EQ(teacherCell(1, 1, 2, 1), TeacherLessonCellText(kChinese, 7, 2, 1));
}

TEST_F(SwapExecutionTest, ARecordThatDoesNotDescribeTheLessonIsNeverApplied)
{
    place(7, 1, 1, 2, kMaths, 1, 1);
    // A record left behind at the cell by a lesson that is gone: another course and teacher.
    ConflictRecord stale;
    stale.grade = 7;
    stale.cls = 1;
    stale.day = 1;
    stale.period = 2;
    stale.course = kComputing;
    stale.teacher = 5;
    stale.room = 1;
    stale.displacedTeacherCell = TeacherLessonCellText(kChinese, 8, 2, 0);
    stale.displacedRoomCell = RoomLessonCellText(kChinese, 8, 2, 5);
    session.mConflictRecords.push_back(stale);

    swap(7, 1, 1, 2, 2, 2);

    EXPECT_EQ(teacherCell(1, 1, 2, 1), QString());
    EXPECT_EQ(teacherCell(1, 2, 2, 1), TeacherLessonCellText(kMaths, 7, 1, 1));
    EXPECT_EQ(teacherCell(1, 1, 2, 5), QString());
    EXPECT_EQ(roomCell(1, 1, 2, 1), QString());
    EXPECT_TRUE(session.mConflictRecords.empty()); // it can describe neither cell any more
    EXPECT_EQ(differenceFromRebuild(1), QString());
}

TEST_F(SwapExecutionTest, ACellExchangedWithItselfChangesNothing)
{
    place(7, 2, 1, 2, kChinese, 1, 1);
    force(7, 1, 1, 2, kMaths, 1, 1);
    const QStringList before = layerCells(1);

    swap(7, 1, 1, 2, 1, 2);

    EXPECT_EQ(layerCells(1), before);
    EXPECT_EQ(session.mConflictRecords.size(), 1u);
}

// ---- The two layers -------------------------------------------------------------------------------------

TEST_F(SwapExecutionTest, ALongTermExchangeGivesTheClassAndItsTeachersTheirLongTermWeeks)
{
    setJointTeaching({ { 7, 1, kMaths, 6 } });
    place(7, 1, 1, 2, kMaths, 1, 1);
    place(7, 1, 3, 6, kChinese, 2, 0);
    // Temporary changes of the class and of teachers on layer 2 only.
    classCell(2, 5, 1, 7, 1) = lesson(kComputing, 3, 0);
    teacherCell(2, 5, 1, 1) = TeacherLessonCellText(kComputing, 8, 2, 0);
    teacherCell(2, 5, 2, 6) = TeacherLessonCellText(kComputing, 8, 2, 0);
    teacherCell(2, 5, 3, 3) = TeacherLessonCellText(kComputing, 8, 1, 0);

    swap(7, 1, 1, 2, 3, 6);

    EXPECT_EQ(teacherCell(1, 3, 6, 6), TeacherLessonCellText(kMaths, 7, 1, 1)); // the joint teacher follows
    EXPECT_EQ(teacherCell(1, 1, 2, 6), QString());
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d) {
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            EXPECT_EQ(classCell(2, d, p, 7, 1), classCell(1, d, p, 7, 1)) << d << "." << p;
            for (const int t : { 1, 2, 6 })
                EXPECT_EQ(teacherCell(2, d, p, t), teacherCell(1, d, p, t)) << "teacher " << t;
        }
    }
    EXPECT_EQ(teacherCell(2, 5, 3, 3), TeacherLessonCellText(kComputing, 8, 1, 0)); // not concerned
}

TEST_F(SwapExecutionTest, ATemporaryExchangeReplaysTheRecordsOntoTheTemporaryLayer)
{
    place(7, 1, 1, 2, kMaths, 1, 1);
    place(7, 1, 3, 6, kChinese, 2, 0);
    place(7, 2, 1, 3, kComputing, 3, 2);
    // The caller's record of this exchange, and a change of 7/2 not yet on the temporary layer.
    ASSERT_TRUE(changes::AppendTempChangeRecord(
        change(1, 2, 1, kMaths, 1, 2, kChinese, 0, 3, 6), 7, 1, changes::TempChangeKind::Swap)
                    .ok());
    ASSERT_TRUE(changes::AppendTempChangeRecord(
        change(1, 3, 3, kComputing, 2, 4, kMaths, 1), 7, 2, changes::TempChangeKind::ForcedChange)
                    .ok());
    const QStringList longTerm = layerCells(1);
    gTimetableLayer = 2;

    swap(7, 1, 1, 2, 3, 6);

    EXPECT_EQ(layerCells(1), longTerm);
    EXPECT_EQ(ParseClassCell(classCell(2, 1, 2, 7, 1)).course, kChinese);
    EXPECT_EQ(ParseClassCell(classCell(2, 3, 6, 7, 1)).course, kMaths);
    EXPECT_EQ(teacherCell(2, 1, 2, 1), QString());
    EXPECT_EQ(teacherCell(2, 3, 6, 1), TeacherLessonCellText(kMaths, 7, 1, 1));
    EXPECT_EQ(teacherCell(2, 1, 2, 2), TeacherLessonCellText(kChinese, 7, 1, 0));
    EXPECT_EQ(roomCell(2, 1, 2, 1), QString());
    EXPECT_EQ(roomCell(2, 3, 6, 1), RoomLessonCellText(kMaths, 7, 1, 1));
    // 7/2's change came with the replay.
    EXPECT_EQ(classCell(2, 1, 3, 7, 2), lesson(kMaths, 4, 1));
    EXPECT_EQ(teacherCell(2, 1, 3, 4), TeacherLessonCellText(kMaths, 7, 2, 1));
    EXPECT_EQ(teacherCell(2, 1, 3, 3), QString());
    EXPECT_TRUE(gTempChangedClassList.contains(QStringLiteral("0701")));
    EXPECT_TRUE(gTempChangedClassList.contains(QStringLiteral("0702")));
    EXPECT_EQ(gRangeStartDate, QStringLiteral("2026/08/31"));
    EXPECT_EQ(gRangeEndDate, QStringLiteral("2026/09/06"));
    EXPECT_EQ(differenceFromRebuild(2), QString());
}

TEST_F(SwapExecutionTest, AForcedLessonWhoseDisplacedLessonLeftFirstLeavesNothingBehind)
{
    setSamePeriodRules({ QStringLiteral("数学") }, {});
    place(7, 2, 1, 2, kChinese, 1, 1);
    force(7, 1, 1, 2, kMaths, 1, 1);
    swap(7, 2, 1, 2, 2, 2); // the displaced lesson goes first: teacher 1 is free for the forced one
    EXPECT_EQ(differenceFromRebuild(1), QString());

    swap(7, 1, 1, 2, 3, 3);

    EXPECT_EQ(teacherCell(1, 1, 2, 1), QString());
    EXPECT_EQ(roomCell(1, 1, 2, 1), QString());
    EXPECT_EQ(teacherCell(1, 2, 2, 1), TeacherLessonCellText(kChinese, 7, 2, 1));
    EXPECT_EQ(teacherCell(1, 3, 3, 1), TeacherLessonCellText(kMaths, 7, 1, 1));
    EXPECT_EQ(session.mGradeSamePeriodClasses(1, 7, 1, 2), 0);
    EXPECT_EQ(session.mGradeSamePeriodClasses(1, 7, 3, 3), 1);
    EXPECT_EQ(differenceFromRebuild(1), QString());
}

// ---- Any sequence of feasible exchanges -------------------------------------------------------------------

TEST_F(SwapExecutionTest, FeasibleExchangesAndParkingKeepTheTimetablesEqualToTheirRebuild)
{
    // Rules that meet often in a small week.
    setRulesThatMeetOften();
    gCourseRuleN.redim({ { 1, 9 }, { 1, gCourseCount } });
    gCourseRuleN.fill(3);
    gGradeNames[7] = QStringLiteral("初一");
    gGradeNames[8] = QStringLiteral("初二");
    gParkingCellCount = 3;
    schedule::DimensionSessionTables(session);
    for (int c = 0; c <= gCourseCount; ++c)
        session.mLessonsLeft[c] = 100000;
    const std::pair<int, int> classes[] = { { 7, 1 }, { 7, 2 }, { 7, 3 }, { 8, 1 }, { 8, 2 } };

    for (const unsigned seed : { 20260901u, 7u, 424242u }) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        clearTimetables();
        platform::RandomGenerator random(seed);
        const auto draw = [&](int lo, int hi) { return platform::randomInteger(random, lo, hi); };
        const auto free = [](int day, int period, int teacher, int joint, int room) {
            return (teacher == 0 || teacherCell(1, day, period, teacher).isEmpty())
                && (joint == 0 || teacherCell(1, day, period, joint).isEmpty())
                && (room == 0 || roomCell(1, day, period, room).isEmpty());
        };
        // About a third of every week, each lesson where its teacher and room are free; in class 7/1
        // two lessons forced where they are not.
        for (const auto& [grade, cls] : classes) {
            for (int tries = 0; tries < 30; ++tries) {
                const int day = draw(1, 5), period = draw(1, 8);
                const int course = draw(0, 3), teacher = draw(1, kTeachers), room = draw(0, kRooms);
                if (classCell(1, day, period, grade, cls).isEmpty()
                    && free(day, period, teacher, TimetableStore::jointTeacher(grade, cls, course), room))
                    place(grade, cls, day, period, course, teacher, room);
            }
        }
        for (int forced = 0; forced < 40 && session.mConflictRecords.size() < 2; ++forced) {
            const int day = draw(1, 5), period = draw(1, 8), teacher = draw(1, kTeachers);
            if (classCell(1, day, period, 7, 1).isEmpty() && !teacherCell(1, day, period, teacher).isEmpty()
                && teacherCell(1, day, period, teacher).size() == 10)
                force(7, 1, day, period, kChinese, teacher, 0);
        }
        ASSERT_EQ(differenceFromRebuild(1), QString());

        QStringList steps;
        int exchanged = 0;
        for (int step = 0; step < 400; ++step) {
            const auto [grade, cls] = classes[draw(0, 4)];
            session.mCurrentGrade = grade;
            session.mCurrentClass = cls;
            // The lesson to move: a parked one now and then, else any cell of the week.
            int d1 = draw(1, 5), p1 = draw(1, 8);
            for (int again = 0; again < 8 && classCell(1, d1, p1, grade, cls).isEmpty(); ++again) {
                d1 = draw(1, 5);
                p1 = draw(1, 8);
            }
            const int slot = draw(1, gParkingCellCount);
            if (!classCell(1, 0, slot, grade, cls).isEmpty() && draw(0, 1) == 1) {
                d1 = 0;
                p1 = slot;
            }
            // Where to: a parking place now and then (for a lesson of the week), else any cell of the week.
            int d2 = draw(1, 5), p2 = draw(1, 8);
            if (d1 > 0 && draw(0, 5) == 0) {
                d2 = 0;
                p2 = slot;
            }
            session.mParkingSlot = d1 == 0 || d2 == 0 ? slot : 0;
            session.mSwapContext = session.mParkingSlot > 0 ? 3 : 0;
            session.mConflictCells.clear();
            for (const ConflictRecord& r : session.mConflictRecords)
                if (r.grade == grade && r.cls == cls)
                    session.mConflictCells += NumberZeroPadded(2, r.day) + NumberZeroPadded(2, r.period);
            const ClassCell a = ParseClassCell(classCell(1, d1, p1, grade, cls));
            const ClassCell b = ParseClassCell(classCell(1, d2, p2, grade, cls));
            session.mSwapDay1 = d1;
            session.mSwapPeriod1 = p1;
            session.mSwapDay2 = d2;
            session.mSwapPeriod2 = p2;
            session.mSwapTeacher1 = a.teacher;
            session.mSwapTeacher2 = b.teacher;
            session.mSwapRoom1 = a.room;
            session.mSwapRoom2 = b.room;
            if (a.isFree() || !engine.Jcnftk(a.course, b.course, grade, cls))
                continue;
            if (!session.mConflictCells.isEmpty())
                session.mSwapContext = 1;
            swap(grade, cls, d1, p1, d2, p2);
            ++exchanged;
            steps << QStringLiteral("%1/%2: %3.%4 <-> %5.%6")
                         .arg(grade)
                         .arg(cls)
                         .arg(d1)
                         .arg(p1)
                         .arg(d2)
                         .arg(p2);
            const QString difference = differenceFromRebuild(1);
            ASSERT_TRUE(difference.isEmpty()) << difference.toStdString() << "\nafter:\n"
                                              << steps.join(QLatin1Char('\n')).toStdString();
        }
        EXPECT_GT(exchanged, 60);
    }
}
