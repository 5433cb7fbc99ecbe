/*
 * Checks that removing a lesson by hand undoes what placing it did, in the timetables, the
 * conflict records, the grids and the list boxes. There are two ways in: Scrbnjk for the mode
 * "人班", and Scrs1jk for "人师" and "人室". The tests place a lesson, clear the recorded view calls
 * where these matter, remove the lesson through a fixture helper and compare what is left. The
 * helpers read course, teacher and room from the long-term class cell first, so a lesson must
 * stand there before it can be removed. The derived fixture adds the grid and box layout that
 * removal by teacher or room works on.
 */
#include "RebuildCheck.h"
#include "StoreFixture.h"

#include "core/CellCoding.h"
#include "core/Model.h"
#include "schedule/LessonRemoval.h"

#include <tuple>

using namespace Module1;
using schedule::GridTitle;
using schedule::ListBox;

namespace {

// The ideographic space is as wide as a Chinese character, so padded names keep the columns of a
// box aligned.
const QChar kPad { 0x3000 };

// A course-box item: code, the name padded to 9 characters, the count and, when given, the make-up count.
QString removalCourseItem(int course, const QString& name, int count, int makeUp = -1)
{
    QString item = QStringLiteral("%1").arg(course, 3, 10, QLatin1Char('0')) + name.leftJustified(9, kPad)
        + QStringLiteral("%1").arg(count, 2);
    // A negative count means that the item has no bracket at all, as when make-up lessons are not
    // kept apart; 0 would still be written.
    if (makeUp >= 0)
        item += QStringLiteral("(%1)").arg(makeUp, 2);
    return item;
}

// A class-box item of "人师"/"人室": class code, the name padded to gClassNameWidth, the counts.
QString classItem(int grade, int cls, int count, int makeUp = -1)
{
    // The code is two digits each for grade and class, so 7/2 gives "0702". The name is cut as
    // well as padded, which keeps the count at a fixed position whatever the length of the name.
    QString item
        = QStringLiteral("%1%2").arg(grade, 2, 10, QLatin1Char('0')).arg(cls, 2, 10, QLatin1Char('0'))
        + gClassNames(grade, cls).left(gClassNameWidth).leftJustified(gClassNameWidth, kPad)
        + QStringLiteral("%1").arg(count, 2);
    if (makeUp >= 0)
        item += QStringLiteral("(%1)").arg(makeUp, 2);
    return item;
}

} // namespace

class LessonRemovalTest : public testkit::StoreTest {
protected:
    void SetUp() override
    {
        // The base fixture has to run first, as the assignments below replace settings and use the
        // session it provides.
        StoreTest::SetUp();
        gSchoolType = 7; // grade codes are the grade numbers: class 7/1 is "71" in teacher grids
        gClassCodeDigits = 2;
        gClassNameWidth = 4;
        // The bounds cover grades 7 to 8 and classes 1 to 3, enough for the classes whose flag
        // these tests touch.
        gClassScheduled.redim({ { 7, 8 }, { 1, 3 } });
        session.mGridCount = 4;
    }

    // "人班": the removal of the lesson in class 7/1 as the grid click passes it.
    void removeByClass(int day, int period, int periods = 1)
    {
        // Taken from the cell before the call, because the removal empties it. For a run of
        // periods, the first period's lesson stands for the whole run.
        const auto [course, teacher, room] = lessonAt(7, 1, day, period);
        schedule::Scrbnjk(store, 7, 1, day, period, course, teacher, room, periods);
    }
    void removeByTeacher(int grade, int cls, int day, int period)
    {
        const auto [course, teacher, room] = lessonAt(grade, cls, day, period);
        schedule::Scrs1jk(store, grade, cls, day, period, course, teacher, room);
    }
    static std::tuple<int, int, int> lessonAt(int grade, int cls, int day, int period)
    {
        // Layer 1 is read whatever layer is shown, so a temporary lesson with a different teacher
        // or room is not what the removal gets told about.
        const ClassCell cell = ParseClassCell(classCell(1, day, period, grade, cls));
        return { cell.course, cell.teacher, cell.room };
    }
};

// ---- The timetables ---------------------------------------------------------------------------------------

TEST_F(LessonRemovalTest, RemovalEmptiesClassTeacherAndRoomCellsOnBothLayers)
{
    struct Case {
        const char* what;
        bool byClass; // Scrbnjk, else Scrs1jk
        int layerShown;
    };
    const Case cases[] = {
        { "by class, long-term layer shown", true, 1 },
        { "by class, temporary layer shown", true, 2 },
        { "by teacher, long-term layer shown", false, 1 },
        { "by teacher, temporary layer shown", false, 2 },
    };
    // These rules make one placed lesson spread to other cells: a block in teacher 2's next
    // period, blocks for the partners 3 and 5, and an entry for teacher 6, who teaches jointly.
    // Removal has to find and clear each of these traces.
    setRuleList(1, { 2 }); // teacher 2: not both the last morning and the first afternoon period
    setMorningLastPairs({ { 2, 3 } });
    setSamePeriodPairs({ { 2, 5 } });
    setJointTeaching({ { 7, 1, kMaths, 6 } });
    setSamePeriodRules({ QStringLiteral("数学") }, { QStringLiteral("数学") });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Class 7/2's lesson survives the removal on purpose, so the timetables and the
        // same-period counters must be reset before the next case places it again.
        gClassTimetable.fill(QString());
        gTeacherTimetable.fill(QString());
        gRoomTimetable.fill(QString());
        session.mGradeSamePeriodClasses.fill(0);
        session.mSchoolSamePeriodClasses.fill(0);
        place(7, 1, 2, kMorning, kMaths, 2, 1);
        place(7, 2, 2, kMorning, kChinese, 4, 2); // stays
        // Preconditions: if the rules had not produced these entries, the checks for empty cells
        // after the removal would pass without proving anything.
        ASSERT_EQ(teacherCell(1, 2, kMorning + 1, 2), u"3");
        ASSERT_EQ(teacherCell(1, 2, kMorning, 3), u"4");
        ASSERT_EQ(teacherCell(1, 2, kMorning, 5), u"4");
        ASSERT_FALSE(teacherCell(2, 2, kMorning, 6).isEmpty());
        gTimetableLayer = c.layerShown;

        if (c.byClass)
            removeByClass(2, kMorning);
        else
            removeByTeacher(7, 1, 2, kMorning);

        // Both layers are checked in every case, since the layer shown must not limit what is
        // removed.
        for (int layer = 1; layer <= 2; ++layer) {
            SCOPED_TRACE(layer);
            EXPECT_TRUE(classCell(layer, 2, kMorning, 7, 1).isEmpty());
            EXPECT_TRUE(teacherCell(layer, 2, kMorning, 2).isEmpty());
            EXPECT_TRUE(teacherCell(layer, 2, kMorning, 6).isEmpty()) << "the joint-teaching teacher";
            EXPECT_TRUE(roomCell(layer, 2, kMorning, 1).isEmpty());
            EXPECT_TRUE(teacherCell(layer, 2, kMorning + 1, 2).isEmpty()) << "the teacher's own block";
            EXPECT_TRUE(teacherCell(layer, 2, kMorning, 3).isEmpty()) << "the partner's block";
            EXPECT_TRUE(teacherCell(layer, 2, kMorning, 5).isEmpty()) << "the partner's block";
            // The lesson of 7/2 at the same day and period has to keep its class and teacher
            // cells, which catches a removal that clears too widely.
            EXPECT_EQ(classCell(layer, 2, kMorning, 7, 2), u"0010040020");
            EXPECT_EQ(teacherCell(layer, 2, kMorning, 4), u"0010702002");
        }
        EXPECT_EQ(session.mGradeSamePeriodClasses(1, 7, 2, kMorning), 0);
        EXPECT_EQ(session.mSchoolSamePeriodClasses(1, 2, kMorning), 0);
        // An empty text means no difference. It covers leftovers that the single cells checked
        // above would not show.
        EXPECT_EQ(testkit::DifferenceFromRebuild(store), QString());
    }
}

// A lesson the scheduler forced onto a busy teacher lives in its class cell and its conflict record only;
// removing it by hand keeps the other class's lesson in the teacher's cell and drops the record.
TEST_F(LessonRemovalTest, RemovingAForcedLessonDropsItsConflictRecordAndKeepsTheOtherLesson)
{
    place(7, 2, 2, kMorning, kChinese, 4, 0);
    const QString other = teacherCell(1, 2, kMorning, 4);
    // Written straight into the class cells, with kind 2 at the end, because a normal placing
    // would also enter the lesson for teacher 4, whose cell must go on holding the lesson of 7/2.
    for (int layer = 1; layer <= 2; ++layer)
        classCell(layer, 2, kMorning, 7, 1) = QStringLiteral("0010040002");
    schedule::ConflictRecord forced;
    forced.grade = 7;
    forced.cls = 1;
    forced.day = 2;
    forced.period = kMorning;
    forced.course = kChinese;
    forced.teacher = 4;
    forced.displacedTeacherCell = other;
    session.mConflictRecords.push_back(forced);
    schedule::ConflictRecord elsewhere = forced;
    // The second record differs from the first in its period alone, so matching by class, course
    // and teacher would not be enough to tell them apart.
    elsewhere.period = 1;
    session.mConflictRecords.push_back(elsewhere);

    removeByClass(2, kMorning);

    EXPECT_TRUE(classCell(1, 2, kMorning, 7, 1).isEmpty());
    // The removed lesson names teacher 4 too, yet this cell belongs to 7/2 and must come through
    // unchanged.
    EXPECT_EQ(teacherCell(1, 2, kMorning, 4), other);
    ASSERT_EQ(session.mConflictRecords.size(), 1u) << "only the removed lesson's record goes";
    EXPECT_EQ(session.mConflictRecords.front().period, 1);
}

TEST_F(LessonRemovalTest, ATemporaryLessonAtTheCellLeavesTheTemporaryTimetablesToo)
{
    place(7, 1, 3, 2, kMaths, 2, 1);
    // A temporary change gave the period to teacher 3 in room 2.
    store.Qrbjshibyjk(2, 3, 2, kMaths, 1, 7, 1, 2);
    // The temporary layer now has Chinese with teacher 3 in room 2, while the long-term layer
    // still has maths with teacher 2 in room 1. The helper passes only the latter, so the removal
    // must look up the temporary teacher and room for itself.
    classCell(2, 3, 2, 7, 1) = QStringLiteral("0010030020");
    store.Sjjrbjshib(3, 3, 2, kChinese, 2, 7, 1, 2);
    ASSERT_EQ(teacherCell(2, 3, 2, 3), u"0010701002");

    removeByClass(3, 2);

    for (int layer = 1; layer <= 2; ++layer) {
        SCOPED_TRACE(layer);
        EXPECT_TRUE(classCell(layer, 3, 2, 7, 1).isEmpty());
        // Going through all teachers and rooms also catches an entry left with someone whom
        // neither lesson names.
        for (int t = 1; t <= kTeachers; ++t)
            EXPECT_TRUE(teacherCell(layer, 3, 2, t).isEmpty()) << "teacher " << t;
        for (int r = 1; r <= kRooms; ++r)
            EXPECT_TRUE(roomCell(layer, 3, 2, r).isEmpty()) << "room " << r;
    }
}

TEST_F(LessonRemovalTest, RemovingARunOfPeriodsEmptiesEachAndCountsTheLessonOnce)
{
    place(7, 1, 1, 2, kMaths, 2, 0);
    place(7, 1, 1, 3, kMaths, 2, 0);
    view.lists[ListBox::LstRbkc] = { removalCourseItem(kMaths, QStringLiteral("数学"), 0) };
    view.calls.clear();

    // The last argument is the length of the run, here periods 2 and 3. Both are emptied and
    // redrawn, but the box goes from 0 to 1, not to 2.
    removeByClass(1, 2, 2);

    EXPECT_TRUE(classCell(1, 1, 2, 7, 1).isEmpty());
    EXPECT_TRUE(classCell(1, 1, 3, 7, 1).isEmpty());
    EXPECT_TRUE(teacherCell(1, 1, 3, 2).isEmpty());
    EXPECT_EQ(view.lists[ListBox::LstRbkc][0], removalCourseItem(kMaths, QStringLiteral("数学"), 1));
    EXPECT_EQ(view.callsOf(QStringLiteral("Xskmrs")),
        QStringList({ QStringLiteral("Xskmrs 0 1 2   "), QStringLiteral("Xskmrs 0 1 3   ") }));
}

// ---- The grids --------------------------------------------------------------------------------------------

TEST_F(LessonRemovalTest, ByClassRedrawsOnlyTheGridsThatShowTheClass)
{
    place(7, 1, 2, 3, kMaths, 2, 1);
    // The index in this list is the grid number. Grids 1 and 3 show the class code "71" at the
    // cell and are redrawn; grid 2 shows "82" there and must be left alone.
    view.titles = { {}, GridTitle::teacher(2), GridTitle::teacher(6), GridTitle::room(1) };
    view.cellTexts[{ 1, 2, 3 }] = QStringLiteral("71");
    view.cellTexts[{ 2, 2, 3 }] = QStringLiteral("82"); // another class's lesson
    view.cellTexts[{ 3, 2, 3 }] = QStringLiteral("71");
    gCurrentGridIndex = 2;
    view.calls.clear();

    removeByClass(2, 3);

    EXPECT_EQ(view.calls,
        QStringList({ QStringLiteral("Xskmrs 0 2 3   "), QStringLiteral("Xsrbhjdyz 1 2 3 7 1 2 2"),
            QStringLiteral("Xshjrk 1 2 3 7 1 2"), QStringLiteral("Xsrbhjdyz 3 2 3 7 1 2 2"),
            QStringLiteral("Xshjrk 3 2 3 7 1 2") }));
    // The removal uses the global index to walk through the grids and leaves it one past the last,
    // here 4, so the 2 set above does not survive.
    EXPECT_EQ(gCurrentGridIndex, session.mGridCount);
}

TEST_F(LessonRemovalTest, AMeetingLessonIsFoundWhereTheTeacherGridShowsIt)
{
    gCourseNames[kComputing] = QStringLiteral("班会　　");
    place(7, 1, 2, 3, kComputing, 2, 0);
    view.titles = { {}, GridTitle::teacher(2), GridTitle::teacher(6) };
    // Teacher 2's own grid shows a meeting as "班" instead of the class code, so a search for "71"
    // alone would miss it. Grid 2 shows the code, and both have to be redrawn.
    view.cellTexts[{ 1, 2, 3 }] = QStringLiteral("班");
    view.cellTexts[{ 2, 2, 3 }] = QStringLiteral("71");
    session.mGridCount = 3;

    removeByClass(2, 3);

    EXPECT_EQ(view.callsOf(QStringLiteral("Xsrbhjdyz")),
        QStringList(
            { QStringLiteral("Xsrbhjdyz 1 2 3 7 1 3 2"), QStringLiteral("Xsrbhjdyz 2 2 3 7 1 3 2") }));
}

TEST_F(LessonRemovalTest, ClassCodesAsTeacherGridsShowThem)
{
    struct Case {
        const char* what;
        int schoolType;
        int codeDigits;
        int maxClasses;
        int grade;
        int cls;
        const char* code;
    };
    // A code is the grade within its stage followed by the class. With six primary years, grade 8
    // becomes 2, so class 3 gives "23". Two class digits appear only when the codes have three
    // digits and a grade can have more than 9 classes. Classes 41 to 66 use a to z and 67 to 92
    // use A to Z; from 93 on just the grade remains.
    const Case cases[] = {
        { "primary school", 7, 2, 9, 4, 2, "42" },
        { "six primary years before the grade", 2, 2, 9, 8, 3, "23" },
        { "three-digit codes, a grade of 12 classes", 2, 3, 12, 8, 3, "203" },
        { "three-digit codes, at most 9 classes", 2, 3, 9, 8, 3, "23" },
        { "twelve-year school, grade 11, class 14", 9, 2, 14, 11, 14, "!$" },
        { "junior stage after the primary one", 3, 2, 9, 10, 1, "11" },
        { "class 25", 7, 2, 30, 4, 25, "4=" },
        { "class 40", 7, 2, 50, 4, 40, "4`" },
        { "class 41", 7, 2, 50, 4, 41, "4a" },
        { "class 66", 7, 2, 70, 4, 66, "4z" },
        { "class 67", 7, 2, 70, 4, 67, "4A" },
        { "class 92", 7, 2, 92, 4, 92, "4Z" },
        { "class 93 has no code", 7, 2, 93, 4, 93, "4" },
        { "preparatory class with a junior school, grade 7", 12, 2, 9, 7, 5, "15" },
        { "preparatory class with a complete secondary school, grade 12", 13, 2, 9, 12, 2, "62" },
    };
    gSchoolSystemYears[0] = 6;
    gSchoolSystemYears[1] = 3;
    gSchoolSystemYears[2] = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gSchoolType = c.schoolType;
        gClassCodeDigits = c.codeDigits;
        gMaxClassesPerGrade = c.maxClasses;
        EXPECT_EQ(schedule::ClassShortCode(c.grade, c.cls), QString::fromUtf8(c.code));
    }
}

// ---- The course box of "人班"
// -------------------------------------------------------------------------------

TEST_F(LessonRemovalTest, ByClassGivesTheLessonBackToTheCourseItemsOfItsName)
{
    struct Case {
        const char* what;
        int makeUpSeparate;
        int period; // of the lesson; regular periods are 2..7 here
        int count;
        int makeUp;
    };
    // The count always rises from 3 to 4. The make-up count rises from 1 to 2 outside the periods
    // 2 to 7, on either side; removal by teacher differs here and leaves it alone before the first
    // regular period.
    const Case cases[] = {
        { "a regular lesson", 0, 3, 4, -1 },
        { "a regular lesson, make-up lessons apart", 1, 3, 4, 1 },
        { "after the regular periods", 1, 8, 4, 2 },
        { "before the first regular period", 1, 1, 4, 2 },
    };
    gRegularFirstPeriod = 2;
    gRegularLastPeriod = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gMakeUpSeparate = c.makeUpSeparate;
        const int makeUpBefore = c.makeUp >= 0 ? 1 : -1;
        view.lists[ListBox::LstRbkc] = { removalCourseItem(kChinese, QStringLiteral("语文"), 2, makeUpBefore),
            removalCourseItem(kMaths, QStringLiteral("数学"), 3, makeUpBefore) };
        place(7, 1, 2, c.period, kMaths, 2, 0);

        removeByClass(2, c.period);

        EXPECT_EQ(view.lists[ListBox::LstRbkc],
            QStringList({ removalCourseItem(kChinese, QStringLiteral("语文"), 2, makeUpBefore),
                removalCourseItem(kMaths, QStringLiteral("数学"), c.count, c.makeUp) }));
    }
}

TEST_F(LessonRemovalTest, ACourseNameOfNineCharactersIsFoundInTheCourseBox)
{
    // Nine characters fill the name field, so no padding separates the name from the count. The
    // step from 9 to 10 also uses both places of the number.
    gCourseNames[kComputing] = QStringLiteral("信息技术与通用技术");
    view.lists[ListBox::LstRbkc] = { removalCourseItem(kComputing, gCourseNames[kComputing], 9) };
    place(7, 1, 4, 6, kComputing, 3, 2);

    removeByClass(4, 6);

    EXPECT_EQ(view.lists[ListBox::LstRbkc][0], removalCourseItem(kComputing, gCourseNames[kComputing], 10));
}

TEST_F(LessonRemovalTest, ByClassKeepsTheScheduledFlag)
{
    gClassScheduled(7, 1) = 1;
    gScheduledClassCount = 3;
    place(7, 1, 1, 1, kMaths, 2, 0);

    removeByClass(1, 1);

    // Unlike removal by teacher, this way must leave the flag and the count of scheduled classes
    // as they were, and must not refresh their display.
    EXPECT_EQ(gClassScheduled(7, 1), 1);
    EXPECT_EQ(gScheduledClassCount, 3);
    EXPECT_FALSE(view.calls.contains(QStringLiteral("Xsywpbjs")));
}

// ---- "人师" and "人室"
// --------------------------------------------------------------------------------------

class RemovalByTeacherOrRoomTest : public LessonRemovalTest {
protected:
    void SetUp() override
    {
        LessonRemovalTest::SetUp();
        gOperationMode = QStringLiteral("人师");
        gRegularFirstPeriod = 2;
        gRegularLastPeriod = 7;
        // Teacher 2's (or room 1's) grid, then the grids of classes 7/2 and 7/1 in the order of the class
        // box.
        view.titles = { GridTitle::teacher(2), GridTitle::ofClass(7, 2), GridTitle::ofClass(7, 1) };
        view.lists[ListBox::LstKc] = { removalCourseItem(kChinese, QStringLiteral("语文"), 0),
            removalCourseItem(kMaths, QStringLiteral("数学"), 0) };
        session.mGridCount = 3;
    }
    void showClasses(int makeUp)
    {
        view.lists[ListBox::LstBj] = { classItem(7, 2, 1, makeUp), classItem(7, 1, 1, makeUp) };
    }
};

TEST_F(RemovalByTeacherOrRoomTest, TheClassGridIsEmptiedAndItsItemCountsTheLessonOfTheCourseShown)
{
    struct Case {
        const char* what;
        const char* mode;
        int courseShown; // item of the course box
        int makeUpSeparate;
        int period;
        int count;
        int makeUp;
    };
    // The class item counts lessons of the course selected in the course box: index 1 is maths,
    // the lesson's own, and index 0 is Chinese. With Chinese selected the item stays at 1,
    // although the cells and the grid are still emptied.
    const Case cases[] = {
        { "the lesson's course shown", "人师", 1, 0, 3, 2, -1 },
        { "by room, the lesson's course shown", "人室", 1, 0, 3, 2, -1 },
        { "make-up lessons apart, a regular period", "人师", 1, 1, 3, 2, 1 },
        { "make-up lessons apart, after the regular periods", "人师", 1, 1, 8, 2, 2 },
        { "make-up lessons apart, before the first regular period", "人师", 1, 1, 1, 2, 1 },
        { "another course shown", "人师", 0, 1, 8, 1, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gOperationMode = QString::fromUtf8(c.mode);
        view.titles[0] = gOperationMode == u"人室" ? GridTitle::room(1) : GridTitle::teacher(2);
        gMakeUpSeparate = c.makeUpSeparate;
        showClasses(c.makeUpSeparate ? 1 : -1);
        view.selectedItems[ListBox::LstKc] = { c.courseShown };
        place(7, 1, 2, c.period, kMaths, 2, 1);
        // Drops what placing recorded, so that the first three calls checked below come from the
        // removal.
        view.calls.clear();

        removeByTeacher(7, 1, 2, c.period);

        EXPECT_EQ(view.lists[ListBox::LstBj],
            QStringList(
                { classItem(7, 2, 1, c.makeUpSeparate ? 1 : -1), classItem(7, 1, c.count, c.makeUp) }));
        // Grid 0 gets two spaces as its text, whereas the class's own grid gets an empty text and
        // the plain grey. Later calls are not compared.
        EXPECT_EQ(view.calls.mid(0, 3),
            QStringList({ QStringLiteral("Xskmrs 0 2 %1   ").arg(c.period),
                QStringLiteral("Xskmrs 2 2 %1 ").arg(c.period),
                QStringLiteral("Gsxs 2 2 %1 %2 0").arg(c.period).arg(0xE0E0E0) }));
        EXPECT_EQ(gCurrentGridIndex, 2);
        EXPECT_TRUE(classCell(1, 2, c.period, 7, 1).isEmpty());
        EXPECT_TRUE(teacherCell(1, 2, c.period, 2).isEmpty());
    }
}

TEST_F(RemovalByTeacherOrRoomTest, AClassWithoutItsGridLeavesTheGridsAndBoxAlone)
{
    showClasses(-1);
    // Grid 2 now belongs to 8/1, so 7/1 has no grid. Maths is selected, so a removal that went by
    // the box alone would raise the count.
    view.titles[2] = GridTitle::ofClass(8, 1);
    view.selectedItems[ListBox::LstKc] = { 1 };
    place(7, 1, 1, 2, kMaths, 2, 0);
    view.calls.clear();

    removeByTeacher(7, 1, 1, 2);

    EXPECT_EQ(view.calls, QStringList({ QStringLiteral("Xskmrs 0 1 2   ") }));
    EXPECT_EQ(view.lists[ListBox::LstBj], QStringList({ classItem(7, 2, 1), classItem(7, 1, 1) }));
}

TEST_F(RemovalByTeacherOrRoomTest, TheScheduledCountDropsOncePerClass)
{
    showClasses(-1);
    gClassScheduled(7, 1) = 1;
    gClassScheduled(7, 2) = 1;
    gScheduledClassCount = 2;
    place(7, 1, 1, 2, kMaths, 2, 0);
    place(7, 1, 1, 3, kMaths, 2, 0);

    // The first removal clears the flag of 7/1 and lowers the count from 2 to 1. The second finds
    // the flag already at 0, so it must neither lower the count again nor refresh the display.
    removeByTeacher(7, 1, 1, 2);
    removeByTeacher(7, 1, 1, 3);

    EXPECT_EQ(gClassScheduled(7, 1), 0);
    EXPECT_EQ(gClassScheduled(7, 2), 1);
    EXPECT_EQ(gScheduledClassCount, 1);
    EXPECT_EQ(view.calls.count(QStringLiteral("Xsywpbjs")), 1);
}
