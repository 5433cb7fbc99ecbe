/*
 * Checks what placing a lesson does to the timetable cells, the session counters, the list boxes
 * and the grids. The tests go through three entry points of the store: Clbbyjk fills the class
 * cell, Clbbrb fills the teacher and room cells as well, and Clrpyjk places by hand and lowers a
 * count in a course box. Much of the input is not passed as arguments but set beforehand in module
 * globals and session fields, so those assignments must come before the call. Results are read
 * back from the same globals, from the session and from view, which records its calls as strings.
 */
#include "StoreFixture.h"

#include "core/Model.h"

using namespace Module1;
using schedule::ListBox;
using testkit::StoreTest;

// ---- The class cell ---------------------------------------------------------------------------------------

TEST_F(StoreTest, KindOfThePlacedLesson)
{
    struct Case {
        const char* what;
        const char* mode;
        int lock;
        int teacher;
        const char* teacherCellBefore; // the teacher's cell at the time of placing
        char kind;
        const char* lessonKind;
    };
    // Kind 1 takes both the mode "人班" and the lock; "人师" with the lock still gives 0. A non-empty
    // cell of the teacher turns either into 2, whether it holds a block or another class's lesson,
    // while mLessonKind keeps the 0 or 1. Teacher 0 means no teacher, so text in column 0 must not
    // lead to kind 2.
    const Case cases[] = {
        { "automatic, free teacher", "机排", 1, 2, "", '0', "0" },
        { "by class with locking", "人班", 1, 2, "", '1', "1" },
        { "by class without locking", "人班", 0, 2, "", '0', "0" },
        { "by teacher with locking", "人师", 1, 2, "", '0', "0" },
        { "teacher blocked", "人班", 1, 2, "6", '2', "1" },
        { "teacher's derived block", "机排", 0, 2, "3", '2', "0" },
        { "teacher teaching elsewhere", "人班", 0, 2, "0010801000", '2', "0" },
        { "no teacher, column 0 blocked", "人班", 1, 0, "6", '1', "1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gOperationMode = QString::fromUtf8(c.mode);
        gLockManualPlacements = c.lock;
        // The timetables are globals that keep their contents through the loop, so the cell is
        // written for each case; the empty text also removes what an earlier case left there.
        teacherCell(1, 2, 3, c.teacher) = QString::fromUtf8(c.teacherCellBefore);
        int daysUsed = 0;
        store.Clbbyjk(7, 1, 2, 3, kMaths, c.teacher, 1, daysUsed, 1);
        // A class cell is ten digits: three each for course, teacher and room, then the kind.
        // Maths with teacher 2 in room 1 and kind 1 reads 002 002 001 1.
        const QString expected = QStringLiteral("002")
            + QStringLiteral("%1").arg(c.teacher, 3, 10, QLatin1Char('0')) + QStringLiteral("001")
            + QLatin1Char(c.kind);
        // Layer 1 as the last argument fills the cell on both layers, unlike layer 2, which leaves
        // the long-term one alone.
        EXPECT_EQ(classCell(1, 2, 3, 7, 1), expected);
        EXPECT_EQ(classCell(2, 2, 3, 7, 1), expected);
        EXPECT_EQ(session.mLessonKind, QString::fromUtf8(c.lessonKind));
    }
}

TEST_F(StoreTest, DaysUsedCountOnlyOrdinaryLessonsOfTheCourse)
{
    struct Case {
        const char* what;
        int day;
        const char* existing; // at period 1 of that day
        int raised;
    };
    // The counter stays put only when the day already has a lesson of the same course with kind 0;
    // a trailing "*" does not matter. Lessons of kind 1 or 2 are passed over, so the day still
    // counts as new.
    const Case cases[] = {
        { "no lesson of the course yet", 2, "", 1 },
        { "an ordinary lesson that day", 2, "0020020000", 0 },
        { "an ordinary joined lesson that day", 2, "0020020000*", 0 },
        { "a locked lesson that day", 2, "0020020001", 1 },
        { "a lesson placed on a busy teacher", 2, "0020020002", 1 },
        { "another course", 2, "0010020000", 1 },
        { "another day", 3, "0020020000", 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the lesson placed at period 4 by the preceding case would still be on day
        // 2 and could keep the counter from rising.
        gClassTimetable.fill(QString());
        classCell(1, c.day, 1, 7, 1) = QString::fromUtf8(c.existing);
        // Starting at 5 rather than 0 shows that the call adds to the caller's counter instead of
        // setting it.
        int daysUsed = 5;
        store.Clbbyjk(7, 1, 2, 4, kMaths, 2, 0, daysUsed, 1);
        EXPECT_EQ(daysUsed, 5 + c.raised);
    }
}

TEST_F(StoreTest, PlacingCountsTheLessonAndWritesItsLayer)
{
    session.mPlacedCount = 3;
    int daysUsed = 0;
    // The last argument selects the temporary layer, so the layer 1 cell has to stay empty. The
    // counters move all the same: one more lesson placed, and one fewer left for maths, from 10 to
    // 9.
    store.Clbbyjk(7, 1, 2, 3, kMaths, 2, 1, daysUsed, 2);
    EXPECT_EQ(classCell(2, 2, 3, 7, 1), u"0020020010");
    EXPECT_EQ(classCell(1, 2, 3, 7, 1), QString()) << "the temporary layer alone";
    EXPECT_EQ(session.mPlacedCount, 4);
    EXPECT_EQ(session.mLessonsLeft[kMaths], 9);
    EXPECT_EQ(session.mLessonsLeft[kChinese], 10);
    EXPECT_EQ(teacherCell(2, 2, 3, 2), QString()) << "the class cell only";
}

TEST_F(StoreTest, PlacedLessonIsShownInTheClassGrid)
{
    struct Case {
        const char* style;
        int nameWidth;
        int shortLength;
        const char* shown;
    };
    // Starting from the second row, which shortens the name, the last three rows each change one
    // setting: the width, the short length or the style. Any of these changes brings back the full
    // name, padded to four characters with ideographic spaces.
    const Case cases[] = {
        { "Xz1", 4, 1, "数" },
        { "Dz2", 4, 2, "数" },
        { "Dz2", 2, 2, "数学　　" },
        { "Dz2", 4, 1, "数学　　" },
        { "Dz4", 4, 2, "数学　　" },
    };
    view.teacherSuffix = QStringLiteral("李");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        view.calls.clear();
        session.mClassGridStyle = QString::fromUtf8(c.style);
        gCourseNameWidth = c.nameWidth;
        gCourseShortNameLength = c.shortLength;
        int daysUsed = 0;
        store.Clbbyjk(7, 1, 2, 3, kMaths, 2, 0, daysUsed, 1);
        const QString shown = QString::fromUtf8(c.shown);
        // Comparing the whole list fixes the order as well: first the class grid call with day,
        // period, grade and class, then the text for grid 0, where the teacher suffix follows the
        // name.
        EXPECT_EQ(view.calls,
            (QStringList { QStringLiteral("Bjkbnfjs ") + shown + QStringLiteral(" 2 3 7 1"),
                QStringLiteral("Xskmrs 0 2 3 ") + shown + QStringLiteral("李") }));
    }

    view.calls.clear();
    // Quiet placing suppresses the drawing but not the data, so the class cell is still checked
    // afterwards.
    session.mQuietPlacing = 1;
    int daysUsed = 0;
    store.Clbbyjk(7, 1, 2, 4, kMaths, 2, 0, daysUsed, 1);
    EXPECT_TRUE(view.calls.isEmpty()) << "the window's load places quietly";
    EXPECT_EQ(classCell(1, 2, 4, 7, 1), u"0020020000");
}

// ---- Placing on the long-term layer -----------------------------------------------------------------------

TEST_F(StoreTest, PlacingWritesTheLessonEverywhereAndDrawsTheTeacherGrid)
{
    // With three grids the valid indices end at 2, so index 2 is the last that draws and index 3,
    // used further down, is the first that does not.
    session.mGridCount = 3;
    gCurrentGridIndex = 2;
    int daysUsed = 0;
    store.Clbbrb(7, 1, 2, 3, kMaths, 4, 1, daysUsed, 2); // the layer argument is not used
    EXPECT_EQ(classCell(1, 2, 3, 7, 1), u"0020040010");
    EXPECT_EQ(classCell(2, 2, 3, 7, 1), u"0020040010");
    // Teacher and room cells share one layout: course, two digits each for grade and class, then
    // three digits for the other party. The teacher's cell therefore ends in room 001 and the
    // room's cell in teacher 004.
    EXPECT_EQ(teacherCell(1, 2, 3, 4), u"0020701001");
    EXPECT_EQ(roomCell(1, 2, 3, 1), u"0020701004");
    EXPECT_EQ(daysUsed, 1);
    EXPECT_EQ(session.mLastPlacedTeacher, 4);
    EXPECT_EQ(
        view.callsOf(QStringLiteral("Xsrbhjdyz")), QStringList { QStringLiteral("Xsrbhjdyz 2 2 3 7 1 2 4") });
    EXPECT_EQ(view.callsOf(QStringLiteral("Xshjrk")), QStringList { QStringLiteral("Xshjrk 2 2 3 7 1 2") });

    // A grid index outside the teacher grids in use draws nothing.
    view.calls.clear();
    gCurrentGridIndex = 3;
    store.Clbbrb(7, 1, 2, 4, kMaths, 4, 1, daysUsed, 1);
    EXPECT_TRUE(view.callsOf(QStringLiteral("Xsrbhjdyz")).isEmpty());
}

TEST_F(StoreTest, QuickSchedulingNeitherDrawsTeacherGridsNorRemembersTheTeacher)
{
    session.mGridCount = 3;
    // The index lies inside the grids in use, so the missing drawing can only come from quick
    // scheduling. The 6 below is a marker that placing teacher 4 must not overwrite.
    gCurrentGridIndex = 1;
    session.mQuickScheduling = 1;
    session.mLastPlacedTeacher = 6;
    int daysUsed = 0;
    store.Clbbrb(7, 1, 2, 3, kMaths, 4, 0, daysUsed, 1);
    EXPECT_EQ(teacherCell(1, 2, 3, 4), u"0020701000");
    EXPECT_EQ(session.mLastPlacedTeacher, 6);
    EXPECT_TRUE(view.callsOf(QStringLiteral("Xsrbhjdyz")).isEmpty());
    EXPECT_TRUE(view.callsOf(QStringLiteral("Xshjrk")).isEmpty());
}

// ---- Manual placing: the course boxes ---------------------------------------------------------------------

namespace {

// Course-box items: code, name padded to 9 characters, lessons left and, apart, make-up lessons left.
QString courseItem(const QString& code, const QString& name, int left, int makeUpLeft = -1)
{
    QString item = code + name.leftJustified(9, QChar(0x3000)) + QStringLiteral("%1").arg(left, 2);
    // The default of -1 leaves the bracket out, whereas 0 is a real count and gives "( 0)". Both
    // numbers are padded to two places, so 1 becomes " 1".
    if (makeUpLeft >= 0)
        item += QStringLiteral("(%1)").arg(makeUpLeft, 2);
    return item;
}

} // namespace

TEST_F(StoreTest, PlacingByTeacherLowersTheCourseInTheCourseBox)
{
    gOperationMode = QStringLiteral("人师");
    // A reference into the view's own list, so the checks below see the changes that Clrpyjk makes
    // without fetching the list again.
    auto& box = view.lists[ListBox::LstKc];
    box = { courseItem(QStringLiteral("003"), QStringLiteral("信息技术"), 1),
        courseItem(QStringLiteral("001"), QStringLiteral("语文"), 3),
        courseItem(QStringLiteral("002"), QStringLiteral("数学"), 11) };
    int daysUsed = 0;
    store.Clrpyjk(7, 1, 1, 1, kMaths, 2, 0, 0, daysUsed);
    EXPECT_EQ(box[2], courseItem(QStringLiteral("002"), QStringLiteral("数学"), 10)) << "stays in place";
    store.Clrpyjk(7, 1, 1, 2, kComputing, 3, 0, 0, daysUsed);
    EXPECT_EQ(box,
        (QStringList { courseItem(QStringLiteral("001"), QStringLiteral("语文"), 3),
            courseItem(QStringLiteral("002"), QStringLiteral("数学"), 10),
            courseItem(QStringLiteral("003"), QStringLiteral("信息技术"), 0) }))
        << "a count of 0 moves to the end";
    store.Clrpyjk(7, 1, 1, 3, kChinese, 3, 0, 0, daysUsed);
    EXPECT_EQ(box[0], courseItem(QStringLiteral("001"), QStringLiteral("语文"), 2));
    EXPECT_EQ(session.mUnsavedChange, u"1");
}

TEST_F(StoreTest, PlacingByTeacherWithMakeUpLessonsApart)
{
    gOperationMode = QStringLiteral("人室");
    gMakeUpSeparate = 1;
    // Periods 7 and 8 now lie after the regular ones and count as make-up periods. Such a lesson
    // lowers both numbers, 2 and 1 becoming 1 and 0.
    gRegularLastPeriod = 6;
    auto& box = view.lists[ListBox::LstKc];
    box = { courseItem(QStringLiteral("002"), QStringLiteral("数学"), 2, 1),
        courseItem(QStringLiteral("001"), QStringLiteral("语文"), 5, 0) };
    int daysUsed = 0;
    store.Clrpyjk(7, 1, 1, 7, kMaths, 2, 0, 0, daysUsed); // a make-up period
    EXPECT_EQ(box[0], courseItem(QStringLiteral("002"), QStringLiteral("数学"), 1, 0));
    // The main count still drops from 1 to 0, which moves the item to the end, but the make-up
    // count must not go below 0.
    store.Clrpyjk(7, 1, 1, 8, kMaths, 2, 0, 0, daysUsed); // the make-up count stays at 0
    EXPECT_EQ(box,
        (QStringList { courseItem(QStringLiteral("001"), QStringLiteral("语文"), 5, 0),
            courseItem(QStringLiteral("002"), QStringLiteral("数学"), 0, 0) }));
    store.Clrpyjk(7, 1, 2, 7, kChinese, 1, 0, 0, daysUsed);
    EXPECT_EQ(box[0], courseItem(QStringLiteral("001"), QStringLiteral("语文"), 4, 0));
}

TEST_F(StoreTest, PlacingByClassLowersTheCourseOfTheOneSelectedClass)
{
    gOperationMode = QStringLiteral("人班");
    auto& box = view.lists[ListBox::LstRbkc];
    const QStringList before = { courseItem(QStringLiteral("002"), QStringLiteral("数学"), 1),
        courseItem(QStringLiteral("001"), QStringLiteral("语文"), 0),
        courseItem(QStringLiteral("003"), QStringLiteral("信息技术"), 2) };
    box = before;
    // The course box belongs to one class, so with two classes selected the lesson is placed but
    // no count may change.
    view.selectedCount[ListBox::LstBj] = 2;
    int daysUsed = 0;
    store.Clrpyjk(7, 1, 1, 1, kMaths, 2, 0, 0, daysUsed);
    EXPECT_EQ(box, before) << "two classes selected";

    view.selectedCount[ListBox::LstBj] = 1;
    store.Clrpyjk(7, 1, 1, 2, kMaths, 2, 0, 0, daysUsed);
    EXPECT_EQ(box,
        (QStringList { courseItem(QStringLiteral("001"), QStringLiteral("语文"), 0),
            courseItem(QStringLiteral("003"), QStringLiteral("信息技术"), 2),
            courseItem(QStringLiteral("002"), QStringLiteral("数学"), 0) }));
    // Maths falls to 0 and goes behind the others. Chinese at index 0 has nothing left either, so
    // the selection lands on index 1.
    EXPECT_EQ(view.selectedIndex[ListBox::LstRbkc], 1) << "the first course with lessons left";

    // A make-up period while make-up lessons are not apart: the item has no make-up count to lower.
    gRegularLastPeriod = 6;
    store.Clrpyjk(7, 1, 1, 7, kComputing, 3, 0, 0, daysUsed);
    EXPECT_EQ(box[1], courseItem(QStringLiteral("003"), QStringLiteral("信息技术"), 1));
}

TEST_F(StoreTest, PlacingByClassWithMakeUpLessonsApart)
{
    gOperationMode = QStringLiteral("人班");
    gMakeUpSeparate = 1;
    // Day 5 comes after the last regular weekday, so even its period 1 is make-up time and lowers
    // both of the maths counts.
    gRegularLastWeekday = 4;
    view.selectedCount[ListBox::LstBj] = 1;
    auto& box = view.lists[ListBox::LstRbkc];
    box = { courseItem(QStringLiteral("001"), QStringLiteral("语文"), 3, 0),
        courseItem(QStringLiteral("002"), QStringLiteral("数学"), 1, 1) };
    int daysUsed = 0;
    store.Clrpyjk(7, 1, 5, 1, kMaths, 2, 0, 0, daysUsed); // a day after the regular days
    EXPECT_EQ(box,
        (QStringList { courseItem(QStringLiteral("001"), QStringLiteral("语文"), 3, 0),
            courseItem(QStringLiteral("002"), QStringLiteral("数学"), 0, 0) }));
    EXPECT_EQ(view.selectedIndex[ListBox::LstRbkc], 0);
    store.Clrpyjk(7, 1, 2, 1, kChinese, 1, 0, 0, daysUsed);
    EXPECT_EQ(box[0], courseItem(QStringLiteral("001"), QStringLiteral("语文"), 2, 0));
}

TEST_F(StoreTest, PlacingByHandRecoloursTheCell)
{
    gOperationMode = QStringLiteral("人班");
    int daysUsed = 0;
    gLockManualPlacements = 1;
    store.Clrpyjk(7, 1, 1, 1, kMaths, 2, 0, 0, daysUsed);
    gLockManualPlacements = 0;
    store.Clrpyjk(7, 1, 1, 2, kMaths, 2, 0, 0, daysUsed);
    // Both calls pass the same grey, 0xE0E0E0 in decimal; the last number is 192 for the locked
    // lesson and 0 for the unlocked one.
    EXPECT_EQ(view.callsOf(QStringLiteral("Gsxs")),
        (QStringList { QStringLiteral("Gsxs 0 1 1 14737632 192"), QStringLiteral("Gsxs 0 1 2 14737632 0") }));
}
