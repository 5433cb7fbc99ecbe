#include "StoreFixture.h"

#include "core/Model.h"

using namespace Module1;
using schedule::GridTitle;
using schedule::TimetableStore;
using testkit::StoreTest;

namespace {

// Lesson texts of grade 7 class 1 (teacher cells end with the room, room cells with the teacher).
const QString kMathsIn71Room1 = QStringLiteral("0020701001");
const QString kMathsIn71NoRoom = QStringLiteral("0020701000");

} // namespace

// ---- Layers -----------------------------------------------------------------------------------------------

TEST_F(StoreTest, LongTermWriteAndEraseAreRepeatedOnTheTemporaryLayer)
{
    setRuleList(1, { 1 });
    setSamePeriodPairs({ { 1, 2 } });
    setJointTeaching({ { 7, 1, kMaths, 3 } });
    store.Sjjrbjshib(1, 2, kMorning, kMaths, 1, 7, 1, 1);
    for (int layer = 1; layer <= 2; ++layer) {
        SCOPED_TRACE(layer);
        EXPECT_EQ(teacherCell(layer, 2, kMorning, 1), kMathsIn71Room1);
        EXPECT_EQ(teacherCell(layer, 2, kMorning, 3), kMathsIn71Room1) << "joint-teaching teacher";
        EXPECT_EQ(teacherCell(layer, 2, kMorning + 1, 1), u"3");
        EXPECT_EQ(teacherCell(layer, 2, kMorning, 2), u"4");
        EXPECT_EQ(roomCell(layer, 2, kMorning, 1), u"0020701001");
    }

    store.Qrbjshibyjk(1, 2, kMorning, kMaths, 1, 7, 1, 1);
    for (int layer = 1; layer <= 2; ++layer)
        for (int t : { 1, 2, 3 })
            for (int p : { kMorning, kMorning + 1 }) {
                EXPECT_EQ(teacherCell(layer, 2, p, t), QString()) << layer << " " << t << " " << p;
                EXPECT_EQ(roomCell(layer, 2, p, 1), QString());
            }
}

TEST_F(StoreTest, TemporaryWriteAndEraseLeaveTheLongTermLayer)
{
    setRuleList(1, { 1 });
    store.Sjjrbjshib(1, 3, kMorning, kMaths, 2, 7, 1, 2);
    EXPECT_EQ(teacherCell(2, 3, kMorning, 1), u"0020701002");
    EXPECT_EQ(teacherCell(2, 3, kMorning + 1, 1), u"3");
    EXPECT_EQ(roomCell(2, 3, kMorning, 2), u"0020701001");
    EXPECT_EQ(teacherCell(1, 3, kMorning, 1), QString());
    EXPECT_EQ(teacherCell(1, 3, kMorning + 1, 1), QString());
    EXPECT_EQ(roomCell(1, 3, kMorning, 2), QString());

    place(7, 2, 3, 6, kChinese, 1, 2); // a long-term lesson, then erased on the temporary layer only
    store.Qrbjshibyjk(1, 3, 6, kChinese, 2, 7, 2, 2);
    EXPECT_EQ(teacherCell(2, 3, 6, 1), QString());
    EXPECT_EQ(roomCell(2, 3, 6, 2), QString());
    EXPECT_EQ(teacherCell(1, 3, 6, 1), u"0010702002");
    EXPECT_EQ(roomCell(1, 3, 6, 2), u"0010702001");
}

TEST_F(StoreTest, ErasingALongTermLessonKeepsATemporaryLessonOfTheTeacher)
{
    // Teacher 1 teaches 7/1 at Tuesday period 3 for the long term; for this week 7/2 has teacher 1 then
    // (the temporary layer only), and 7/1 is free on the temporary layer.
    place(7, 1, 2, 3, kMaths, 1, 0);
    classCell(2, 2, 3, 7, 1).clear();
    store.Qrbjshibyjk(1, 2, 3, kMaths, 0, 7, 1, 2);
    classCell(2, 2, 3, 7, 2) = QStringLiteral("0020010000");
    store.Sjjrbjshib(1, 2, 3, kMaths, 0, 7, 2, 2);
    ASSERT_EQ(teacherCell(2, 2, 3, 1), u"0020702000");

    // The long-term lesson goes: the temporary layer's lesson of 7/2 stays.
    classCell(1, 2, 3, 7, 1).clear();
    store.Qrbjshibyjk(1, 2, 3, kMaths, 0, 7, 1, 1);
    EXPECT_EQ(teacherCell(1, 2, 3, 1), QString());
    EXPECT_EQ(teacherCell(2, 2, 3, 1), u"0020702000");
}

// ---- Blocks of the teacher rules --------------------------------------------------------------------------

TEST_F(StoreTest, ALongTermBlockLeavesATemporaryLessonOfTheTeacher)
{
    // Teacher 5 keeps the last morning and the first afternoon period apart; this week (the temporary layer
    // only) he teaches 7/2 at Monday's first afternoon period.
    setRuleList(1, { 5 });
    classCell(2, 1, kMorning + 1, 7, 2) = QStringLiteral("0020050000");
    teacherCell(2, 1, kMorning + 1, 5) = QStringLiteral("0020702000");
    store.Sjjrbjshib(5, 1, kMorning, kMaths, 0, 7, 1, 1);
    EXPECT_EQ(teacherCell(1, 1, kMorning + 1, 5), u"3");
    EXPECT_EQ(teacherCell(2, 1, kMorning + 1, 5), u"0020702000");
    // The long-term lesson goes again: its block goes, the week's lesson stays.
    store.Qrbjshibyjk(5, 1, kMorning, kMaths, 0, 7, 1, 1);
    EXPECT_EQ(teacherCell(1, 1, kMorning + 1, 5), QString());
    EXPECT_EQ(teacherCell(2, 1, kMorning + 1, 5), u"0020702000");
}

TEST_F(StoreTest, RuleListsBlockTheOtherOfTheirTwoPeriodsWhenItIsFree)
{
    struct Case {
        const char* what;
        int list;
        bool wholeStaff;
        int period; // where the lesson goes
        int blocked; // the partner period, 0 none
        const char* partnerBefore;
        const char* partnerAfter;
    };
    const Case cases[] = {
        { "last morning blocks first afternoon", 1, false, 4, 5, "", "3" },
        { "first afternoon blocks last morning", 1, false, 5, 4, "", "3" },
        { "a lesson there stays", 1, false, 4, 5, "0010801000", "0010801000" },
        { "a request block stays", 1, false, 4, 5, "2", "2" },
        { "the whole staff", 1, true, 4, 5, "", "3" },
        { "last afternoon blocks first evening", 2, false, 7, 8, "", "3" },
        { "first evening blocks last afternoon", 2, false, 8, 7, "", "3" },
        { "list 2 ignores the morning", 2, false, 4, 5, "", "" },
        { "another period", 1, false, 3, 4, "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gTeacherTimetable.fill(QString());
        gTeacherRuleCounts[1] = gTeacherRuleCounts[2] = 0;
        if (c.wholeStaff) {
            gTeacherRuleCounts[c.list] = gTeacherCount; // no members listed: the count says "everybody"
        } else {
            setRuleList(c.list, { 2, 5 });
        }
        teacherCell(1, 1, c.blocked, 5) = QString::fromUtf8(c.partnerBefore);
        store.Sjjrbjshib(5, 1, c.period, kMaths, 0, 7, 1, 1);
        EXPECT_EQ(teacherCell(1, 1, c.blocked, 5), QString::fromUtf8(c.partnerAfter));
        EXPECT_EQ(teacherCell(2, 1, c.blocked, 5),
            *c.partnerBefore ? QString() : QString::fromUtf8(c.partnerAfter));
    }
}

TEST_F(StoreTest, RuleListBlockIsShownInTheCurrentGrid)
{
    setRuleList(1, { 1 });
    gCurrentGridIndex = 0;
    store.Sjjrbjshib(1, 1, kMorning, kMaths, 0, 7, 1, 1);
    EXPECT_TRUE(view.callsOf(QStringLiteral("Xskmrs")).isEmpty());
    gCurrentGridIndex = 3;
    store.Sjjrbjshib(1, 2, kMorning + 1, kMaths, 0, 7, 1, 1);
    EXPECT_EQ(view.callsOf(QStringLiteral("Xskmrs")), QStringList { QStringLiteral("Xskmrs 3 2 4 ■") });
}

TEST_F(StoreTest, NoBlockBeyondTheLastPeriodOfTheTimetable)
{
    // A morning of 20 periods: the first afternoon period would be period 21.
    gPeriodsPerDay = 20;
    gMorningPeriods = 20;
    gAfternoonPeriods = 0;
    gRegularLastPeriod = 20;
    setRuleList(1, { 1 });
    setRuleList(2, { 1 });
    EXPECT_NO_THROW(store.Sjjrbjshib(1, 1, 20, kMaths, 0, 7, 1, 1));
    EXPECT_EQ(teacherCell(1, 1, 19, 1), QString());
    EXPECT_NO_THROW(store.Qrbjshibyjk(1, 1, 20, kMaths, 0, 7, 1, 1));
    EXPECT_EQ(teacherCell(1, 1, 20, 1), QString());
}

TEST_F(StoreTest, PairRulesBlockThePartnerBothWays)
{
    setMorningLastPairs({ { 1, 4 } });
    setSamePeriodPairs({ { 2, 5 } });
    // Grid 4 shows room 4: the same code as teacher 4, but not the teacher's week.
    view.titles
        = { {}, GridTitle::teacher(4), GridTitle::teacher(5), GridTitle::teacher(1), GridTitle::room(4) };
    session.mGridCount = 5;

    store.Sjjrbjshib(1, 1, kMorning, kMaths, 0, 7, 1, 1); // member 1 -> member 2
    store.Sjjrbjshib(4, 2, kMorning, kMaths, 0, 7, 1, 1); // member 2 -> member 1
    store.Sjjrbjshib(1, 3, kMorning - 1, kMaths, 0, 7, 1, 1); // not the last morning period
    store.Sjjrbjshib(5, 4, 7, kMaths, 0, 7, 1, 1); // same period: any period
    EXPECT_EQ(teacherCell(1, 1, kMorning, 4), u"4");
    EXPECT_EQ(teacherCell(1, 2, kMorning, 1), u"4");
    EXPECT_EQ(teacherCell(1, 3, kMorning - 1, 4), QString());
    EXPECT_EQ(teacherCell(1, 4, 7, 2), u"4");
    EXPECT_EQ(teacherCell(2, 4, 7, 2), u"4");
    // "◆" goes to the grids whose title names the blocked teacher, whatever grid is current; never to a
    // room's grid.
    EXPECT_EQ(view.callsOf(QStringLiteral("Xskmrs")),
        (QStringList { QStringLiteral("Xskmrs 1 1 4 ◆"), QStringLiteral("Xskmrs 3 2 4 ◆") }));

    // A partner who teaches there keeps the lesson.
    store.Sjjrbjshib(2, 5, 2, kChinese, 0, 8, 1, 1);
    store.Sjjrbjshib(5, 5, 2, kMaths, 0, 7, 1, 1);
    EXPECT_EQ(teacherCell(1, 5, 2, 2), u"0010801000");
}

// ---- What a lesson without teacher or with course 0 writes ------------------------------------------------

TEST_F(StoreTest, LessonWithoutTeacherWritesOnlyItsRoom)
{
    setRuleList(1, { 1 });
    setJointTeaching({ { 7, 1, kMaths, 3 } });
    store.Sjjrbjshib(0, 1, kMorning, kMaths, 2, 7, 1, 1);
    for (int t = 0; t <= kTeachers + 2; ++t)
        for (int p = 1; p <= 8; ++p)
            EXPECT_EQ(teacherCell(1, 1, p, t), QString()) << t << " " << p;
    EXPECT_EQ(roomCell(1, 1, kMorning, 2), u"0020701000");
}

TEST_F(StoreTest, EmptyLessonWithARoomTakesTheRoomAsTheLoadDoes)
{
    store.Sjjrbjshib(2, 1, 3, 0, 1, 7, 1, 1);
    EXPECT_EQ(roomCell(1, 1, 3, 1), u"0000701002");
    store.Qrbjshibyjk(2, 1, 3, 0, 1, 7, 1, 1);
    EXPECT_EQ(roomCell(1, 1, 3, 1), QString());
}

TEST_F(StoreTest, CodesOutsideTheStaffAndRoomsWriteNothing)
{
    // The columns after the last teacher and room hold the scheduler's conflict memo.
    store.Sjjrbjshib(kTeachers + 1, 1, 3, kMaths, kRooms + 1, 7, 1, 1);
    for (int layer = 1; layer <= 2; ++layer) {
        EXPECT_EQ(teacherCell(layer, 1, 3, kTeachers + 1), QString());
        EXPECT_EQ(roomCell(layer, 1, 3, kRooms + 1), QString());
    }
}

// ---- Erasing: only the lesson's own cells, derived again from the class timetable -------------------------

TEST_F(StoreTest, ErasingOneOfTwoLessonsOfATeacherKeepsTheOther)
{
    place(7, 1, 2, 3, kMaths, 1, 1);
    place(8, 2, 2, 3, kChinese, 1, 1); // the teacher and the room were taken: kind "2"
    EXPECT_EQ(classCell(1, 2, 3, 8, 2), u"0010010012");
    EXPECT_EQ(teacherCell(1, 2, 3, 1), u"0010802001");

    remove(8, 2, 2, 3); // the lesson the cells show
    EXPECT_EQ(teacherCell(1, 2, 3, 1), kMathsIn71Room1);
    EXPECT_EQ(teacherCell(2, 2, 3, 1), kMathsIn71Room1);
    EXPECT_EQ(roomCell(1, 2, 3, 1), u"0020701001");

    place(8, 2, 2, 3, kChinese, 1, 1);
    remove(7, 1, 2, 3); // the lesson the cells do not show
    EXPECT_EQ(teacherCell(1, 2, 3, 1), u"0010802001");
    EXPECT_EQ(roomCell(1, 2, 3, 1), u"0010802001");
}

TEST_F(StoreTest, ErasingKeepsWhatIsNotTheLesson)
{
    const QString unified = QStringLiteral("0039004000");
    const struct {
        const char* what;
        QString held;
    } cases[] = {
        { "a unified lesson", unified },
        { "a meeting block", QStringLiteral("6") },
        { "another class's lesson", QStringLiteral("0010801000") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        teacherCell(1, 1, 2, 1) = c.held;
        teacherCell(2, 1, 2, 1) = c.held;
        store.Qrbjshibyjk(1, 1, 2, kMaths, 0, 7, 1, 1);
        EXPECT_EQ(teacherCell(1, 1, 2, 1), c.held);
        EXPECT_EQ(teacherCell(2, 1, 2, 1), c.held);
    }
}

TEST_F(StoreTest, ErasingDerivesTheBlocksAgain)
{
    // Two pairs block teacher 3 at the same period: the block stays while one partner still teaches.
    setSamePeriodPairs({ { 1, 3 }, { 2, 3 } });
    place(7, 1, 1, 2, kMaths, 1, 0);
    place(7, 2, 1, 2, kMaths, 2, 0);
    EXPECT_EQ(teacherCell(1, 1, 2, 3), u"4");
    remove(7, 1, 1, 2);
    EXPECT_EQ(teacherCell(1, 1, 2, 3), u"4");
    EXPECT_EQ(teacherCell(1, 1, 2, 1), QString());
    remove(7, 2, 1, 2);
    EXPECT_EQ(teacherCell(1, 1, 2, 3), QString());

    // Teacher 3 placed over the block: removing the lesson puts the block back while teacher 1 teaches.
    place(7, 1, 1, 5, kMaths, 1, 0);
    place(7, 2, 1, 5, kMaths, 3, 0);
    EXPECT_EQ(classCell(1, 1, 5, 7, 2), u"0020030002");
    remove(7, 2, 1, 5);
    EXPECT_EQ(teacherCell(1, 1, 5, 3), u"4");
    EXPECT_EQ(teacherCell(2, 1, 5, 3), u"4");

    // A teacher of list 1 with lessons in the last morning and first afternoon periods: removing one
    // blocks its period, as the remaining lesson asks.
    setRuleList(1, { 4 });
    place(7, 1, 3, kMorning, kMaths, 4, 0);
    place(7, 2, 3, kMorning + 1, kMaths, 4, 0);
    remove(7, 2, 3, kMorning + 1);
    EXPECT_EQ(teacherCell(1, 3, kMorning + 1, 4), u"3");
    EXPECT_EQ(teacherCell(2, 3, kMorning + 1, 4), u"3");
    remove(7, 1, 3, kMorning);
    EXPECT_EQ(teacherCell(1, 3, kMorning + 1, 4), QString());
}

TEST_F(StoreTest, ErasingShowsTheChangedBlocksInTheTeachersGrids)
{
    setMorningLastPairs({ { 1, 2 } });
    view.titles = { {}, GridTitle::teacher(2) };
    session.mGridCount = 2;
    place(7, 1, 1, kMorning, kMaths, 1, 0);
    view.calls.clear();
    remove(7, 1, 1, kMorning);
    EXPECT_EQ(teacherCell(1, 1, kMorning, 2), QString());
    EXPECT_EQ(view.callsOf(QStringLiteral("Xskmrs")), QStringList { QStringLiteral("Xskmrs 1 1 4 ") });
}

TEST_F(StoreTest, TheClassCellMayBeClearedBeforeOrAfterErasing)
{
    setRuleList(1, { 1 });
    setJointTeaching({ { 7, 1, kMaths, 3 } });
    for (bool eraseFirst : { false, true }) {
        SCOPED_TRACE(eraseFirst);
        place(7, 1, 4, kMorning, kMaths, 1, 2);
        remove(7, 1, 4, kMorning, eraseFirst);
        for (int t : { 1, 3 })
            for (int p : { kMorning, kMorning + 1 })
                EXPECT_EQ(teacherCell(1, 4, p, t), QString()) << t << " " << p;
        EXPECT_EQ(roomCell(1, 4, kMorning, 2), QString());
    }
}

// ---- Joint teaching ---------------------------------------------------------------------------------------

TEST_F(StoreTest, JointTeacherLookup)
{
    int teacher = 9;
    TimetableStore::Sxhjrh(7, 1, kMaths, teacher);
    EXPECT_EQ(teacher, 9) << "no rows: left as it was";

    setJointTeaching({ { 7, 2, kMaths, 4 }, { 7, 1, kMaths, 5 }, { 7, 1, kMaths, 6 } });
    TimetableStore::Sxhjrh(7, 1, kMaths, teacher);
    EXPECT_EQ(teacher, 5) << "the first matching row";
    TimetableStore::Sxhjrh(8, 1, kMaths, teacher);
    EXPECT_EQ(teacher, 0) << "no matching row";
    EXPECT_EQ(TimetableStore::jointTeacher(7, 2, kMaths), 4);
}

// ---- Same-period class counts -----------------------------------------------------------------------------

TEST_F(StoreTest, SamePeriodCountsFollowLongTermLessonsOfTheRegularPeriods)
{
    // Mathematics is named by two items of rule 5 and one of rule 6; Chinese by one item of rule 5 but it
    // does not take part in the rule (its rule codes say "0").
    setSamePeriodRules({ QStringLiteral("语文"), QStringLiteral("数学"), QStringLiteral("数学") },
        { QStringLiteral("数学") });
    gCourseRuleCodes[kChinese] = QStringLiteral("00000000");
    gRegularLastPeriod = 6;
    auto& grade = session.mGradeSamePeriodClasses;
    auto& school = session.mSchoolSamePeriodClasses;

    store.Sjjrbjshib(1, 2, 3, kMaths, 0, 7, 1, 1);
    store.Sjjrbjshib(2, 2, 3, kMaths, 0, 7, 2, 1);
    store.Sjjrbjshib(3, 2, 3, kMaths, 0, 8, 1, 1);
    store.Sjjrbjshib(4, 2, 3, kChinese, 0, 7, 3, 1);
    store.Sjjrbjshib(1, 2, 7, kMaths, 0, 7, 1, 1); // after the last regular period
    store.Sjjrbjshib(5, 2, 3, kMaths, 0, 8, 2, 2); // temporary layer
    EXPECT_EQ(grade(1, 7, 2, 3), 0);
    EXPECT_EQ(grade(2, 7, 2, 3), 2);
    EXPECT_EQ(grade(3, 7, 2, 3), 2);
    EXPECT_EQ(grade(2, 8, 2, 3), 1);
    EXPECT_EQ(school(1, 2, 3), 3);
    EXPECT_EQ(grade(2, 7, 2, 7), 0);
    EXPECT_EQ(school(1, 2, 7), 0);

    store.Qrbjshibyjk(1, 2, 3, kMaths, 0, 7, 1, 1);
    store.Qrbjshibyjk(1, 2, 7, kMaths, 0, 7, 1, 1);
    store.Qrbjshibyjk(5, 2, 3, kMaths, 0, 8, 2, 2);
    EXPECT_EQ(grade(2, 7, 2, 3), 1);
    EXPECT_EQ(grade(3, 7, 2, 3), 1);
    EXPECT_EQ(school(1, 2, 3), 2);
    EXPECT_EQ(school(1, 2, 7), 0);
}
