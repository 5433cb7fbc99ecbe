// Erasing lessons from class timetables: the kind test with the two deletion choices, the parts of the
// week, the scheduled flags, the teacher and room timetables following every erasure, the redraw of freed
// cells, the undo copy, the lock marks and the cells the lock commands visit.
#include "StoreFixture.h"

#include "adjust/KbClearing.h"
#include "core/CellCoding.h"
#include "core/Model.h"
#include "schedule/TimetableRebuild.h"

using namespace Module1;
using schedule::GridTitle;

namespace {

// Fixture for the erasing tests. Its helpers build lessons of a chosen kind, and
// expectTimetablesFollow checks after an erasure that the other tables still agree with the class
// timetable.
class ClassClearingTest : public testkit::StoreTest {
protected:
    // The base set-up runs first because the whole-week limits are copied from the calendar
    // globals. Later tests narrow those globals alone and rely on the session values staying apart
    // from them.
    void SetUp() override
    {
        StoreTest::SetUp();
        gClassScheduled.redim({ { 7, 8 }, { 1, 3 } });
        session.mWholeWeekLastWeekday = gLastWeekday;
        session.mWholeWeekPeriods = gPeriodsPerDay;
    }
    // A lesson of the given kind: placed through the store, then its kind digit set on both layers.
    void placeOfKind(int grade, int cls, int day, int period, int course, int teacher, int room, QChar kind)
    {
        // The lesson has to exist before its kind is set: the kind is the tenth character, index
        // 9, of a cell that place has already written.
        place(grade, cls, day, period, course, teacher, room);
        for (int layer = 1; layer <= 2; ++layer)
            classCell(layer, day, period, grade, cls)[9] = kind;
    }
    // Unified lesson `number` of course 3 in room 2 with teacher 5, held by the classes given.
    void placeUnified(
        int day, int period, int number, QChar kind, std::initializer_list<std::pair<int, int>> classes)
    {
        // A unified lesson carries its own number where an ordinary lesson carries the teacher, so
        // teacher 5 appears in none of these class cells. That is why a search by teacher cannot
        // find the lesson there.
        for (const auto& [g, c] : classes)
            for (int layer = 1; layer <= 2; ++layer)
                classCell(layer, day, period, g, c) = ClassCellText(kComputing, number, 2, kind);
        const QString cell = QStringLiteral("0039%1002").arg(number, 3, 10, QLatin1Char('0'));
        // One teacher cell and one room cell stand for all the classes together. They may go only
        // when the last of those classes loses the lesson.
        for (int layer = 1; layer <= 2; ++layer) {
            teacherCell(layer, day, period, 5) = cell;
            roomCell(layer, day, period, 2) = cell;
        }
    }
    // Used between the rows of a table, so that no lesson or flag of one row reaches the next. The
    // bounds cover grades 7 and 8, the two layers and the fixture's teachers and rooms.
    void emptyTimetables()
    {
        gClassTimetable.redim({ { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex }, { 7, 8 }, { 0, 3 } });
        gTeacherTimetable.redim(
            { { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex }, { 0, kTeachers + 2 } });
        gRoomTimetable.redim({ { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex }, { 0, kRooms + 2 } });
        gClassScheduled.redim({ { 7, 8 }, { 1, 3 } });
        // The count is kept apart from the flags, so both have to be reset together or the next
        // expectTimetablesFollow fails.
        gScheduledClassCount = 0;
        schedule::DimensionSessionTables(session);
    }
    // Adds flags without clearing others and sets the count to the length of the list. It
    // therefore needs a table with no flags set and a list without duplicates.
    void markScheduled(std::initializer_list<std::pair<int, int>> classes)
    {
        for (const auto& [g, c] : classes)
            gClassScheduled(g, c) = 1;
        gScheduledClassCount = int(classes.size());
    }
    // Counts the flags afresh, independently of the running count. The flag table is dimensioned
    // for three classes a grade, so gClassesPerGrade must not exceed that.
    static int scheduledFlags()
    {
        int n = 0;
        for (int g = 7; g <= 8; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                n += gClassScheduled(g, c) == 1 ? 1 : 0;
        return n;
    }
    // Compares the store with a rebuild, where an empty text means no difference, and the running
    // count with the flags. A procedure that clears a flag without lowering the count, or the
    // reverse, is caught here.
    void expectTimetablesFollow()
    {
        EXPECT_EQ(schedule::DifferenceFromRebuild(store), QString());
        EXPECT_EQ(gScheduledClassCount, scheduledFlags());
    }
};

TEST_F(ClassClearingTest, KindTestFollowsTheTwoChoicesOnEachLayer)
{
    struct Case {
        QChar kind;
        int unified, locked;
        bool erased;
    };
    // Kinds 0 and 2 go without any choice. Kinds 1 and 3 need the locked choice, and 5, 6 and 8
    // the unified one; neither choice stands in for the other, as kind 5 with only the locked
    // choice stays. A choice counts only when it is exactly 1, so kind 8 with 2 and 2 stays.
    const Case cases[] = {
        { u'0', 0, 0, true },
        { u'2', 0, 0, true },
        { u'1', 0, 0, false },
        { u'3', 0, 0, false },
        { u'1', 1, 1, true },
        { u'3', 0, 1, true },
        { u'1', 0, 2, false }, // 2 is no choice
        { u'5', 0, 1, false },
        { u'5', 1, 0, true },
        { u'6', 1, 0, true },
        { u'7', 0, 0, false },
        { u'8', 2, 2, false },
        { u'8', 1, 1, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("kind %1 unified %2 locked %3")
                         .arg(c.kind)
                         .arg(c.unified)
                         .arg(c.locked)
                         .toStdString());
        emptyTimetables();
        // From kind 5 on, the lesson is shared with class 7/2, which is not erased. The teacher
        // and room cells must then outlive the erasure in 7/1, which expectTimetablesFollow
        // verifies.
        if (c.kind >= u'5')
            placeUnified(2, 3, 1, c.kind, { { 7, 1 }, { 7, 2 } });
        else
            placeOfKind(7, 1, 2, 3, kMaths, 2, 1, c.kind);
        placeOfKind(7, 1, 2, 4, kChinese, 1, 0, u'0'); // the next period stays
        // Only periods 1 to 3 of day 2 are asked for, so the ordinary lesson in period 4 shows
        // that the upper limit is respected.
        adjust::Qmtkbsz(store, 7, 1, 2, 1, 3, adjust::kPartWholeWeek, c.unified, c.locked);
        EXPECT_EQ(classCell(1, 2, 3, 7, 1).isEmpty(), c.erased);
        EXPECT_EQ(classCell(2, 2, 3, 7, 1).isEmpty(), c.erased);
        EXPECT_FALSE(classCell(1, 2, 4, 7, 1).isEmpty());
        expectTimetablesFollow();
    }
}

TEST_F(ClassClearingTest, TemporaryLayerIsTestedOnItsOwnKind)
{
    // Layer 2 locked while layer 1 is ordinary: without the locked choice only layer 1 goes.
    placeOfKind(7, 1, 1, 1, kMaths, 2, 0, u'0');
    // Only the second layer is changed, so the two layers of one cell now give different answers
    // to the kind test.
    classCell(2, 1, 1, 7, 1)[9] = u'1';
    adjust::Qmtkbsz(store, 7, 1, 1, 1, 1, adjust::kPartWholeWeek, 0, 0);
    EXPECT_TRUE(classCell(1, 1, 1, 7, 1).isEmpty());
    // Read as course 002, teacher 002, room 000 and kind 1: the locked copy is untouched although
    // layer 1 of the same cell was emptied.
    EXPECT_EQ(classCell(2, 1, 1, 7, 1), QStringLiteral("0020020001"));
    // The one-cell erasure has no kind test: both layers go whatever they hold.
    placeOfKind(7, 1, 1, 2, kMaths, 2, 0, u'1');
    // The layers now hold different lessons, a locked maths lesson and an ordinary Chinese one, so
    // clearing both cannot come from a test of either kind.
    classCell(2, 1, 2, 7, 1) = ClassCellText(kChinese, 1, 0, u'0');
    adjust::Qkbszyjk(store, 7, 1, 1, 2);
    EXPECT_TRUE(classCell(1, 1, 2, 7, 1).isEmpty());
    EXPECT_TRUE(classCell(2, 1, 2, 7, 1).isEmpty());
    EXPECT_TRUE(teacherCell(1, 1, 2, 2).isEmpty());
}

TEST_F(ClassClearingTest, PartsOfTheWeekAndTheirRanges)
{
    // Regular lessons on days 1-4 up to period 6; the regular range starts at period 2, which the parts
    // do not look at.
    gRegularLastWeekday = 4;
    gRegularLastPeriod = 6;
    gRegularFirstPeriod = 2;
    struct Case {
        // In the order of the call: the part of the week, the last day, and the first and last
        // period. The days start at the first weekday, as there is no field for a first day.
        int x, xq2, jc1, jc2;
        std::vector<std::pair<int, int>> erased; // of the cells (1,1) (4,6) (4,7) (5,1)
    };
    const std::pair<int, int> cells[] = { { 1, 1 }, { 4, 6 }, { 4, 7 }, { 5, 1 } };
    // With regular lessons up to day 4 and period 6, cell (4,7) is make-up by its period and (5,1)
    // by its day. Part 2 still takes (1,1), although the regular range starts at period 2. With
    // last day 4 and periods 2 to 8, (1,1) falls out by its period and (5,1) by its day.
    const Case cases[] = {
        { 1, 5, 1, 8, { { 1, 1 }, { 4, 6 }, { 4, 7 }, { 5, 1 } } }, { 2, 5, 1, 8, { { 1, 1 }, { 4, 6 } } },
        { 3, 5, 1, 8, { { 4, 7 }, { 5, 1 } } }, { 1, 4, 2, 8, { { 4, 6 }, { 4, 7 } } },
        { 1, 5, 7, 6, {} }, // jc1 after jc2
        { 4, 5, 1, 8, {} }, // no such part
    };
    for (const Case& c : cases) {
        // The four single digits are packed into one number for the trace: part 1, last day 5 and
        // periods 1 to 8 give 1518.
        SCOPED_TRACE(c.x * 1000 + c.xq2 * 100 + c.jc1 * 10 + c.jc2);
        // Only the cells emptied by the row before are filled again, so each row starts with all
        // four lessons without placing one over another.
        for (const auto& [d, p] : cells)
            if (classCell(1, d, p, 8, 2).isEmpty())
                place(8, 2, d, p, kChinese, 3, 0);
        adjust::Qkbsz(store, 8, 2, c.xq2, c.jc1, c.jc2, c.x, 0, 0);
        for (const auto& dp : cells) {
            const bool expected = std::find(c.erased.begin(), c.erased.end(), dp) != c.erased.end();
            EXPECT_EQ(classCell(1, dp.first, dp.second, 8, 2).isEmpty(), expected) << dp.first << dp.second;
        }
        expectTimetablesFollow();
    }
}

TEST_F(ClassClearingTest, ScheduledFlagRulesOfEachProcedure)
{
    struct Case {
        const char* what;
        std::function<void()> erase;
        bool stillScheduled;
    };
    // Erasing by range or by day keeps the flag even when every lesson goes. Erasing by course,
    // teacher or room clears it as soon as something matches, even a locked lesson, and keeps it
    // when nothing does. The one-cell erasure clears it even for a cell that was already free.
    const std::vector<Case> cases = {
        { "range", [&] { adjust::Qkbsz(store, 7, 1, 5, 1, 8, 1, 1, 1); }, true },
        { "one day", [&] { adjust::Qmtkbsz(store, 7, 1, 1, 1, 8, 1, 1, 1); }, true },
        { "course found", [&] { adjust::Qkbszkc(store, 7, 1, kMaths); }, false },
        { "course not found", [&] { adjust::Qkbszkc(store, 7, 1, kComputing); }, true },
        { "teacher found, lesson locked", [&] { adjust::Qkbszjs(store, 7, 1, 4, QStringLiteral("教师")); },
            false },
        { "room not found", [&] { adjust::Qkbszjs(store, 7, 1, 2, QStringLiteral("教室")); }, true },
        { "teacher and room", [&] { adjust::Qkbszjsjshi(store, 7, 1, 2, 1); }, false },
        { "teacher in another room", [&] { adjust::Qkbszjsjshi(store, 7, 1, 2, 2); }, true },
        { "free cell", [&] { adjust::Qkbszyjk(store, 7, 1, 5, 8); }, false },
        { "not locked", [&] { adjust::Qkbszwsdk(store, 7, 1); }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emptyTimetables();
        place(7, 1, 1, 1, kMaths, 2, 1);
        placeOfKind(7, 1, 2, 1, kChinese, 4, 0, u'1');
        // Class 7/2 is flagged as well, so that a procedure touching the wrong class shows up and
        // the count has to fall from 2 to 1, not to 0.
        markScheduled({ { 7, 1 }, { 7, 2 } });
        c.erase();
        EXPECT_EQ(gClassScheduled(7, 1) == 1, c.stillScheduled);
        EXPECT_EQ(gClassScheduled(7, 2), 1);
        expectTimetablesFollow();
    }
}

TEST_F(ClassClearingTest, NotLockedKeepsTheFlagOnlyWhenEveryCellIsLocked)
{
    // Fills all 40 cells with locked lessons, kind 1 in odd periods and kind 3 in even ones. The
    // teacher runs from 1 to 6: day 3 period 3 gives 1 + 6 % 6 = 1.
    for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 8; ++p)
            placeOfKind(8, 1, d, p, kChinese, 1 + (d + p) % 6, 0, p % 2 ? u'1' : u'3');
    markScheduled({ { 8, 1 } });
    adjust::Qkbszwsdk(store, 8, 1);
    EXPECT_EQ(gClassScheduled(8, 1), 1);
    session.mDeleteLockedToo = 1; // the choice plays no part where layer 1 is locked
    adjust::Qkbszwsdk(store, 8, 1);
    EXPECT_EQ(classCell(1, 3, 3, 8, 1).size(), 10);
    // Kind 1 becomes 0 in this one cell. A single unlocked lesson is enough for the next call to
    // erase it and clear the flag of the whole class.
    adjust::UnlockCell(3, 3, 8, 1);
    adjust::Qkbszwsdk(store, 8, 1);
    EXPECT_TRUE(classCell(1, 3, 3, 8, 1).isEmpty());
    EXPECT_EQ(gClassScheduled(8, 1), 0);
    expectTimetablesFollow();
}

TEST_F(ClassClearingTest, TeacherRoomAndCourseMatching)
{
    placeUnified(1, 1, 1, u'5', { { 7, 1 }, { 7, 2 } });
    place(7, 1, 1, 2, kComputing, 5, 2);
    placeOfKind(7, 1, 1, 3, kComputing, 6, 2, u'1');
    // A teacher never matches a unified lesson; its own lessons go, the locked one stays.
    adjust::Qkbszjs(store, 7, 1, 5, QStringLiteral("教师"));
    // The cell holds lesson number 1 in the teacher's place, so the search for teacher 5 passes it
    // by.
    EXPECT_FALSE(classCell(1, 1, 1, 7, 1).isEmpty());
    EXPECT_TRUE(classCell(1, 1, 2, 7, 1).isEmpty());
    expectTimetablesFollow();
    // A room matches the unified lesson held in it, erased only under the unified choice.
    adjust::Qkbszjs(store, 7, 1, 2, QStringLiteral("教室"));
    EXPECT_FALSE(classCell(1, 1, 1, 7, 1).isEmpty());
    EXPECT_FALSE(classCell(1, 1, 3, 7, 1).isEmpty());
    // These procedures read the two choices from the session instead of taking them as arguments.
    // The locked choice stays off, so only the unified lesson is freed for erasing.
    session.mDeleteUnifiedToo = 1;
    adjust::Qkbszjs(store, 7, 1, 2, QStringLiteral("教室"));
    EXPECT_TRUE(classCell(1, 1, 1, 7, 1).isEmpty());
    EXPECT_FALSE(teacherCell(1, 1, 1, 5).isEmpty()) << "class 7/2 still holds the unified lesson";
    expectTimetablesFollow();
    // The course takes locked and unified lessons whatever the choices.
    session.mDeleteUnifiedToo = 0;
    // Class 7/2 is the last holder of the unified lesson, so this call has to free the teacher and
    // room cells. The call for 7/1 then takes the locked lesson left in period 3.
    adjust::Qkbszkc(store, 7, 2, kComputing);
    adjust::Qkbszkc(store, 7, 1, kComputing);
    EXPECT_TRUE(classCell(1, 1, 1, 7, 2).isEmpty());
    EXPECT_TRUE(classCell(1, 1, 3, 7, 1).isEmpty());
    EXPECT_TRUE(teacherCell(1, 1, 1, 5).isEmpty()) << "no class holds the unified lesson any more";
    EXPECT_TRUE(roomCell(1, 1, 1, 2).isEmpty());
    expectTimetablesFollow();
}

TEST_F(ClassClearingTest, RoomTeachersLeaveUnifiedLessonsOut)
{
    placeUnified(2, 1, 1, u'5', { { 8, 1 } });
    place(7, 1, 1, 1, kComputing, 6, 2);
    place(7, 2, 1, 2, kComputing, 6, 2);
    place(7, 3, 1, 3, kComputing, 3, 2);
    // Teacher 6 has two lessons in the room but is listed once, and comes before 3, so the list
    // follows the order of finding and not the teacher numbers. Teacher 5 is missing because his
    // only lesson there is unified.
    EXPECT_EQ(adjust::TeachersOfRoom(2), (std::vector<int> { 6, 3 }));
    EXPECT_TRUE(adjust::TeachersOfRoom(1).empty());
}

TEST_F(ClassClearingTest, JointTeachingRefusalNamesTheFirstJointTeacher)
{
    setJointTeaching({ { 7, 2, kMaths, 4 } });
    // An empty text means there is no objection. Teacher 4 is the joint teacher of class 7/2, so
    // only the second list is refused, and the text names him and not teacher 1.
    EXPECT_EQ(adjust::JointTeachingRefusal({ 1, 2 }), QString());
    EXPECT_EQ(adjust::JointTeachingRefusal({ 1, 4 }),
        QStringLiteral("004赵　六是初一２班的数学的合教教师，不允许删除该班的合教教师的课。"));
}

TEST_F(ClassClearingTest, RedrawBlanksOnlyFreedCells)
{
    session.mGridCount = 3;
    // The third grid is within the grid count but has no title, so no redraw call may name grid 2.
    view.titles = { GridTitle::ofClass(7, 1), GridTitle::teacher(2), {} };
    place(7, 1, 1, 1, kMaths, 2, 0);
    place(7, 1, 1, 2, kMaths, 2, 0);
    // Only period 2 is freed. The redraw below covers periods 1 and 2, and period 1 must be left
    // alone because its lesson still stands.
    adjust::Qmtkbsz(store, 7, 1, 1, 2, 2, 1, 0, 0);
    view.calls.clear();
    adjust::BlankFreedCells(view, session, 7, 1, 1, 1, 2);
    EXPECT_EQ(view.callsOf(QStringLiteral("Xskmrs")),
        (QStringList { QStringLiteral("Xskmrs 0 1 2 "), QStringLiteral("Xskmrs 1 1 2 ") }));
    EXPECT_EQ(view.callsOf(QStringLiteral("Gsxs")),
        (QStringList { QStringLiteral("Gsxs 0 1 2 14737632 0"), QStringLiteral("Gsxs 1 1 2 16777215 0") }));
    // The make-up part leaves the regular cells alone, free or not.
    gRegularLastPeriod = 4;
    view.calls.clear();
    // Periods 3 to 6 are all free, so without the part there would be eight calls over the two
    // grids instead of four.
    adjust::BlankFreedCells(view, session, 7, 1, 1, 3, 6, adjust::kPartMakeUp);
    EXPECT_EQ(view.callsOf(QStringLiteral("Xskmrs")).size(), 4); // periods 5 and 6 of grids 0 and 1
}

TEST_F(ClassClearingTest, UndoCopyCoversEveryClassOverTheWholeWeek)
{
    session.mWholeWeekLastWeekday = 6;
    session.mWholeWeekPeriods = 8;
    gLastWeekday = 5; // the window shows the regular lessons only
    // Day 6 lies beyond the narrowed calendar. A copy bounded by gLastWeekday instead of the
    // session's whole week would lose this lesson.
    place(7, 1, 6, 8, kMaths, 2, 0);
    place(8, 2, 1, 1, kChinese, 1, 0);
    markScheduled({ { 8, 2 } });
    adjust::TakeUndoCopy(session);
    // This erasure also clears the flag of 8/2 and lowers the count, so the copy has to bring back
    // both along with the lesson.
    adjust::Qkbszyjk(store, 8, 2, 1, 1);
    classCell(1, 6, 8, 7, 1).clear();
    adjust::PutBackUndoCopy(session);
    EXPECT_EQ(classCell(1, 6, 8, 7, 1), QStringLiteral("0020020000"));
    EXPECT_EQ(classCell(2, 1, 1, 8, 2), QStringLiteral("0010010000"));
    EXPECT_EQ(gClassScheduled(8, 2), 1);
    EXPECT_EQ(gScheduledClassCount, 1);
}

TEST_F(ClassClearingTest, LockMarks)
{
    struct Case {
        QString before;
        bool lock;
        QString after;
    };
    // Locking turns kind 0 into 1 and 2 into 3, and unlocking does the reverse. A unified kind
    // such as 5, an empty cell and a cell already in the wanted state stay as they are. Characters
    // after the tenth are kept, as the row with two asterisks shows.
    const Case cases[] = {
        { QStringLiteral("0010010000"), true, QStringLiteral("0010010001") },
        { QStringLiteral("0010010001"), true, QStringLiteral("0010010001") },
        { QStringLiteral("0010010002**"), true, QStringLiteral("0010010003**") },
        { QStringLiteral("0010010001"), false, QStringLiteral("0010010000") },
        { QStringLiteral("0010010003"), false, QStringLiteral("0010010002") },
        { QStringLiteral("0010010000"), false, QStringLiteral("0010010000") },
        { QStringLiteral("0030010025"), true, QStringLiteral("0030010025") },
        { QString(), true, QString() },
    };
    for (const Case& c : cases) {
        classCell(1, 1, 1, 7, 1) = c.before;
        classCell(2, 1, 1, 7, 1) = c.before;
        const bool changed = c.lock ? adjust::LockCell(1, 1, 7, 1) : adjust::UnlockCell(1, 1, 7, 1);
        EXPECT_EQ(classCell(1, 1, 1, 7, 1), c.after) << c.before.toStdString();
        EXPECT_EQ(classCell(2, 1, 1, 7, 1), c.after) << c.before.toStdString();
        // The result tells whether the cell was changed, so locking a locked lesson gives false.
        EXPECT_EQ(changed, c.before != c.after);
    }
    // A temporary cell under 10 characters stays as it is.
    classCell(1, 1, 1, 7, 1) = QStringLiteral("0010010000");
    classCell(2, 1, 1, 7, 1) = QStringLiteral("001001");
    adjust::LockCell(1, 1, 7, 1);
    EXPECT_EQ(classCell(2, 1, 1, 7, 1), QStringLiteral("001001"));
}

TEST_F(ClassClearingTest, MakeUpAndEarlyStudyCellsComeFromTheWholeWeek)
{
    using Cells = std::vector<adjust::DayPeriod>;
    struct Case {
        int lastDay, periods, regularLastDay, regularLastPeriod;
        std::size_t makeUp;
        adjust::DayPeriod firstMakeUp;
        Cells early;
    };
    // The make-up count is the whole week less the regular block: 56 - 40 = 16, 56 - 42 = 14 and
    // 56 - 30 = 26. The cells run day by day, so in the last row (1,7) comes before (6,1). Early
    // study is the first period of the make-up days where there are such days, otherwise that of
    // every day.
    const Case cases[] = {
        { 7, 8, 5, 8, 16, { 6, 1 }, { { 6, 1 }, { 7, 1 } } }, // make-up days
        { 7, 8, 7, 6, 14, { 1, 7 },
            { { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 }, { 5, 1 }, { 6, 1 }, { 7, 1 } } },
        { 7, 8, 5, 6, 26, { 1, 7 }, { { 6, 1 }, { 7, 1 } } }, // both: every cell outside the regular range
    };
    for (const Case& c : cases) {
        session.mWholeWeekLastWeekday = c.lastDay;
        session.mWholeWeekPeriods = c.periods;
        gRegularLastWeekday = c.regularLastDay;
        gRegularLastPeriod = c.regularLastPeriod;
        // Both passes expect the same cells, so the three functions must take the week from the
        // session and not from the calendar globals changed here.
        for (const bool narrowed : { false, true }) {
            // While "正课" is shown the calendar values are narrowed; the cells do not change.
            gLastWeekday = narrowed ? c.regularLastDay : c.lastDay;
            gPeriodsPerDay = narrowed ? c.regularLastPeriod : c.periods;
            const Cells makeUp = adjust::MakeUpLessonCells(session);
            EXPECT_EQ(makeUp.size(), c.makeUp) << c.regularLastDay << narrowed;
            EXPECT_EQ(makeUp.front(), c.firstMakeUp) << c.regularLastDay << narrowed;
            EXPECT_EQ(adjust::EarlyStudyCells(session), c.early) << c.regularLastDay << narrowed;
            EXPECT_EQ(adjust::RegularLessonCells(session).size(),
                std::size_t(c.regularLastDay * c.regularLastPeriod));
        }
    }
}

} // namespace
