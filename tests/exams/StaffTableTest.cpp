// The staff table edited without the window: names placed from the teacher table (kept from
// invigilating), room ranges, deletion, clearing, renamed titles and the rows in use.
#include "exams/StaffTable.h"
#include "exams/InvigilationLists.h"

#include "SmallSchool.h"
#include "core/Model.h"
#include "support/TestEnv.h"

using namespace exams;
using namespace Module1;

namespace {

// Each test starts on a freshly loaded school of two grades with two classes each and 8 teachers,
// and works on the state directly. A placement joins two cursors, the teacher row and the staff
// cell, so a test sets both before it calls place.
class StaffTableTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        examstest::buildSmallSchool(s, 2, 8);
        // Teachers start at row 1. A known count of 3 lets the tests tell an untouched teacher
        // ("3") from one locked by a placement ("*0") and one released again ("0").
        for (std::size_t r = 1; r < s.MSFGJs.size(); ++r)
            s.MSFGJs[r].needed = QStringLiteral("3");
    }
    bool place(int teacher, bool offDuty = true)
    {
        s.mTeacherCurrentRow = teacher;
        return placeStaffEntry(s, offDuty);
    }
    QString staff(int row, int column) const
    {
        return s.MSFG1[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }

    InvigilationState s;
};

} // namespace

TEST_F(StaffTableTest, NamesFillTheColumnDownwards)
{
    s.mStaffRow = 1;
    s.mStaffColumn = 0;
    for (int t = 1; t <= 5; ++t)
        ASSERT_TRUE(place(t));
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(staff(r, 0), s.MSFGJs[static_cast<std::size_t>(r)].name);
    // Each placement moves the cursor one row down, so five names from row 1 leave it on row 6.
    EXPECT_EQ(s.mStaffRow, 6);
    EXPECT_EQ(s.gStaffRowCount, 5);
    EXPECT_EQ(s.MSFGJs[3].needed, QStringLiteral("*0"));
    EXPECT_EQ(s.mUnconfirmed, 1);
    s.mStaffRow = 20;
    ASSERT_TRUE(place(6));
    // Row 20 is the table's last, so here the cursor stays where it is.
    EXPECT_EQ(s.mStaffRow, 20);
    EXPECT_EQ(s.gStaffRowCount, 20); // the rows in use reach the last entry, gaps included
    s.mStaffRow = 20;
    deleteStaffEntry(s);
    EXPECT_TRUE(staff(20, 0).isEmpty());
    EXPECT_EQ(s.gStaffRowCount, 5);
    // Emptying a row between entries keeps the rows below it in use.
    s.mStaffRow = 2;
    // The count is the last filled row, not the number of names: four names remain, but row 5 is
    // still filled.
    deleteStaffEntry(s);
    EXPECT_EQ(s.gStaffRowCount, 5);

    // Teacher row 0 means that nobody is chosen, so the placement is refused with a message.
    s.mTeacherCurrentRow = 0;
    s.mStaffRow = 7;
    EXPECT_FALSE(placeStaffEntry(s, true));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请从监考教师1或2框内选择教师！")));
}

TEST_F(StaffTableTest, ReplacingAStaffMemberLocksTheNewOneAndFreesTheOld)
{
    for (bool offDuty : { true, false }) {
        SCOPED_TRACE(offDuty);
        for (std::size_t r = 1; r < s.MSFGJs.size(); ++r)
            s.MSFGJs[r].needed = QStringLiteral("3");
        s.mStaffRow = 2;
        s.mStaffColumn = 1;
        ASSERT_TRUE(place(4, offDuty));
        // The first placement moved the cursor to row 3; without going back, teacher 7 would land
        // below teacher 4 and replace nobody.
        s.mStaffRow = 2;
        ASSERT_TRUE(place(7, offDuty));
        EXPECT_EQ(staff(2, 1), s.MSFGJs[7].name);
        EXPECT_EQ(s.MSFGJs[7].needed, offDuty ? QStringLiteral("*0") : QStringLiteral("3"));
        // Releasing a teacher takes off the lock but does not bring back the earlier 3.
        EXPECT_EQ(s.MSFGJs[4].needed, offDuty ? QStringLiteral("0") : QStringLiteral("3"));
    }
}

TEST_F(StaffTableTest, RoomRangesTitlesAndClearing)
{
    s.mStaffRow = 1;
    s.mStaffColumn = 10;
    s.CmbQskch = QStringLiteral("1");
    s.CmbZzkch = QStringLiteral("3");
    ASSERT_TRUE(place(2));
    EXPECT_EQ(staff(1, 10), QStringLiteral("1~3"));
    // The next range is proposed with the same length: after 1 to 3 come 4 to 6.
    EXPECT_EQ(s.CmbQskch, QStringLiteral("4"));
    EXPECT_EQ(s.CmbZzkch, QStringLiteral("6"));
    // A room range stores no name, so the chosen teacher's count stays unlocked even with offDuty
    // set.
    EXPECT_EQ(s.MSFGJs[2].needed, QStringLiteral("3"));

    // Another title makes column 10 a name column.
    renameStaffTitle(s, QStringLiteral("考务"));
    EXPECT_EQ(staff(0, 10), QStringLiteral("考务"));
    s.mStaffRow = 2;
    ASSERT_TRUE(place(2));
    EXPECT_EQ(staff(2, 10), s.MSFGJs[2].name);

    dialogs->answerNo();
    EXPECT_FALSE(clearStaffTable(s));
    EXPECT_FALSE(staff(1, 10).isEmpty());
    const int rows = s.gStaffRowCount;
    dialogs->answerYes();
    EXPECT_TRUE(clearStaffTable(s));
    for (int r = 1; r <= 20; ++r)
        for (int c = 0; c < 11; ++c)
            EXPECT_TRUE(staff(r, c).isEmpty());
    EXPECT_EQ(staff(0, 0), QStringLiteral("考点主任"));
    EXPECT_EQ(staff(0, 10), QStringLiteral("考务"));
    // Clearing leaves the heading row and the count of rows in use as they were.
    EXPECT_EQ(s.gStaffRowCount, rows);
}
