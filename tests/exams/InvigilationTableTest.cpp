// The invigilation table edited by hand without the window: the final confirmation, adding and inserting
// room exams, changing cells, finding a teacher, clearing the table and the teaching hints.
#include "exams/InvigilationTable.h"
#include "exams/InvigilationCounts.h"
#include "exams/InvigilationLists.h"
#include "exams/InvigilatorChoice.h"
#include "exams/InvigilatorRatings.h"

#include "SmallSchool.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "support/TestEnv.h"

using namespace exams;
using namespace Module1;

namespace {

// A fixture for the table with a small school and confirmed sequences, which have to exist before
// rows are added. In MSFG, row 0 holds the headings and exams start at row 1; column 0 is the
// sequence, and columns 11 and 12 are the two invigilators. The generator picks the teachers, so
// the tests read names back from the table and turn them into codes instead of expecting fixed
// teachers.
class InvigilationTableTest : public testkit::ModelTest {
protected:
    // A school of two grades with the classes a grade and 12 teachers, 2 sequences confirmed.
    void build(int classesPerGrade = 2, int sequences = 2, int teachers = 12)
    {
        examstest::buildSmallSchool(s, classesPerGrade, teachers);
        examstest::confirmSequences(s, sequences);
    }
    // Adds rows automatically.
    void add(int rows)
    {
        // Rows go into the sequence current at the time, so a test that needs rows in sequence 2
        // calls chooseSequence first.
        for (int i = 0; i < rows; ++i)
            ASSERT_TRUE(addRoomExam(s, generator).added);
    }
    QString cell(int row, int column) const
    {
        return s.MSFG[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    // Teacher codes start at 1 and index mTeacherNames directly.
    QString name(int t) const { return s.mTeacherNames[static_cast<std::size_t>(t)]; }

    InvigilationState s;
    // The fixed seed gives the same choice of teachers on every run.
    platform::RandomGenerator generator { 11 };
};

} // namespace

TEST_F(InvigilationTableTest, ConfirmationAsksListsAndWarns)
{
    build();
    // A pending edit blocks the confirmation before anything else is asked, so it is cleared again
    // for the rest of the test.
    s.mNeedEditPending = 1;
    EXPECT_FALSE(confirmTables(s));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("不能按本确定按钮。")));
    s.mNeedEditPending = 0;

    add(3);
    // Three rows against four required raise the question. Yes leaves the table unconfirmed, and
    // no, used in the cases below, confirms it as it is.
    s.mTotalRoomExams = 4;
    dialogs->answerYes();
    EXPECT_FALSE(confirmTables(s));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("　　要求编排4场次，现在才编排3场次")));
    EXPECT_EQ(s.mUnconfirmed, 1);

    // Needed "2.5" reads 2: 3 actual is not too many, 4 is; "*2" reads 2.
    struct {
        const char* needed;
        const char* actual;
        bool listed;
    } cases[] = { { "2.5", "3", false }, { "2.5", "4", true }, { "*2", "4", true }, { "*2", "3", false } };
    // One above the needed number is still accepted: 2 + 1 = 3 is not listed, 4 is. Each case
    // works on its own copy of s, so no confirmation carries over.
    for (const auto& c : cases) {
        InvigilationState x = s;
        x.MSFGJs[12].needed = QString::fromLatin1(c.needed);
        x.MSFGJs[12].actual = QString::fromLatin1(c.actual);
        dialogs->answerNo();
        // The dialogs keep their texts from case to case, so only those after this position belong
        // to the current one.
        const int before = static_cast<int>(dialogs->texts().size());
        EXPECT_TRUE(confirmTables(x));
        const bool listed
            = dialogs->texts().mid(before).join(QString()).contains(QStringLiteral("012") + name(12));
        EXPECT_EQ(listed, c.listed) << c.needed << " " << c.actual;
        EXPECT_EQ(x.mUnconfirmed, 0);
        EXPECT_EQ(x.mInvigilationCells.size(), 4U);
    }

    // Every room exam arranged: one name twice in sequence 2 warns once; empty places do not.
    InvigilationState x = s;
    // The required total equals the row count, so the question about missing exams does not come
    // up and the check for double places is reached.
    x.mTotalRoomExams = 5;
    x.mTableRowCount = 5;
    for (int row = 4; row <= 5; ++row) {
        x.MSFG[static_cast<std::size_t>(row)][0] = QStringLiteral("2");
        x.MSFG[static_cast<std::size_t>(row)][11] = name(7);
        x.MSFG[static_cast<std::size_t>(row)][12].clear();
    }
    // Rows 1 and 3 are both in sequence 1. Two empty second places there must not count as one
    // teacher in two rooms.
    x.MSFG[3][12].clear();
    x.MSFG[1][12].clear();
    EXPECT_TRUE(confirmTables(x));
    const QString warning
        = QStringLiteral("第2次考试") + name(7) + QStringLiteral("老师在多处考场监考！必需在监考表中修改！");
    EXPECT_EQ(dialogs->texts().filter(warning).size(), 1);
    EXPECT_EQ(dialogs->texts().filter(QStringLiteral("第1次考试")).size(), 0);
    // With one invigilator a room only column 11 counts.
    x.MSFG[5][11].clear();
    // Teacher 8 stands twice in column 12 of sequence 2, which would be a clash with two
    // invigilators a room. Column 11 of row 5 is emptied so that teacher 7 no longer clashes.
    x.MSFG[4][12] = name(8);
    x.MSFG[5][12] = name(8);
    x.mInvigilatorsPerRoom = 1;
    EXPECT_TRUE(confirmTables(x));
    EXPECT_EQ(dialogs->texts().filter(name(8) + QStringLiteral("老师在多处考场监考")).size(), 0);
}

TEST_F(InvigilationTableTest, AddFillsTheNumberListChecksGradesAndClosesAFullSequence)
{
    // Two grades of five classes give ten rooms, and 30 examinees in each make the 300 numbers
    // expected below.
    build(5, 2, 30);
    s.TxtRs = QStringLiteral("30");
    // The first room takes 1001 to 1030. The first number has to agree in all three fields, as
    // does the last one in its two.
    s.mSchoolFirstNumber = s.TxtQshm = s.mRoomFirstNumber = QStringLiteral("1001");
    s.TxtZzhm = s.mRoomLastNumber = QStringLiteral("1030");
    add(1);
    ASSERT_EQ(s.CmbZkh.size(), 300);
    EXPECT_EQ(s.CmbZkh.front(), QStringLiteral("1001"));
    EXPECT_EQ(s.CmbZkh.back(), QStringLiteral("1300"));
    EXPECT_EQ(cell(1, 8), QStringLiteral("1001"));
    // The next room starts after the last number used, 1030 + 1.
    EXPECT_EQ(s.TxtQshm, QStringLiteral("1031"));

    InvigilationState x = s;
    // This source needs two grades, and only one is selected here; entry 0 of the list is not a
    // grade. The refusal must leave the row count alone.
    x.candidateSource = 2;
    x.LstKsnjSelected = { false, true, false };
    const AddOutcome refused = addRoomExam(x, generator);
    EXPECT_TRUE(refused.refused);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("年级框里必须选择2个年级！")));
    EXPECT_EQ(x.mTableRowCount, 1);

    x = s;
    // With ChkJs at 0 the teachers have to be chosen by hand, and none has been.
    x.ChkJs = 0;
    EXPECT_TRUE(addRoomExam(x, generator).refused);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请在“教师”框选择两位监考教师！")));

    // The sequence is full when all ten rooms are used. One row exists already, so rows 2 to 9
    // leave a room free and the tenth closes it.
    for (int i = 2; i <= 9; ++i)
        EXPECT_FALSE(addRoomExam(s, generator).sequenceFull) << i;
    const AddOutcome last = addRoomExam(s, generator);
    EXPECT_TRUE(last.sequenceFull);
    EXPECT_EQ(s.mRoomExamsPerSequence[1], 10);
}

TEST_F(InvigilationTableTest, InsertMovesTheRowsBelowDown)
{
    build();
    s.mTotalRoomExams = 20;
    add(4);
    // Rows 1 to 4 belong to sequence 1 and row 5 is the first exam of sequence 2.
    ASSERT_TRUE(chooseSequence(s, 2));
    add(1);
    // Read before the insertion, since these rows move: row 3 becomes row 4 and row 5 becomes row
    // 6.
    const QString third = cell(3, 7), fifth = cell(5, 11);
    s.mCurrentRow = 3;
    const AddOutcome out = insertRoomExam(s, generator);
    EXPECT_TRUE(out.added);
    EXPECT_EQ(s.mTableRowCount, 6);
    EXPECT_EQ(cell(4, 7), third);
    EXPECT_EQ(cell(6, 11), fifth);
    // The new row belongs to the current sequence, 2, although it stands among the rows of
    // sequence 1. Column 1 numbers it as the second exam there.
    EXPECT_EQ(cell(3, 0), QStringLiteral("2"));
    EXPECT_EQ(cell(3, 1), QStringLiteral("2"));
    EXPECT_EQ(s.sequenceInvigilatorAt(2, 2, 1), cell(3, 11));
    // The lookup goes by sequence and exam number, not by row, so the first exam of sequence 2 is
    // still found after moving to row 6.
    EXPECT_EQ(s.sequenceInvigilatorAt(2, 1, 1), cell(6, 11));
}

TEST_F(InvigilationTableTest, ModifyReplacesInvigilatorsUnderTheRules)
{
    build();
    add(2);
    s.mCurrentRow = 0;
    EXPECT_FALSE(modifyCell(s));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("监考表的各列标题不可以修改！")));

    // A teacher already in the row's sequence.
    const int placed = teacherCodeByName(s, cell(2, 11));
    s.mCurrentRow = 1;
    s.mCurrentColumn = 11;
    // The row chosen in the teacher table is the replacement. This teacher already has row 2 in
    // the same sequence and cannot take row 1 as well.
    s.mTeacherCurrentRow = placed;
    EXPECT_FALSE(modifyCell(s));
    EXPECT_TRUE(
        dialogs->saw(QStringLiteral("本次考试已有") + name(placed) + QStringLiteral("老师监考，修改作废！")));

    // A free teacher replaces invigilator 1: one count moves, the total stays.
    int free = 1;
    // A mark of 1 means the teacher is placed in that sequence. Two rows use four of the twelve
    // teachers, so the search ends.
    while (sequenceMark(s, free, 1) == QLatin1Char('1'))
        ++free;
    // The old teacher and the total must be read before the change, as modifyCell overwrites both
    // the cell and the counts.
    const int old = teacherCodeByName(s, cell(1, 11));
    const QString total = s.LblZsjcc;
    s.mTeacherCurrentRow = free;
    ASSERT_TRUE(modifyCell(s));
    EXPECT_EQ(cell(1, 11), name(free));
    EXPECT_EQ(s.mActualCounts[static_cast<std::size_t>(free)], 1);
    EXPECT_EQ(s.mActualCounts[static_cast<std::size_t>(old)], 0);
    EXPECT_EQ(sequenceMark(s, old, 1), QLatin1Char('0'));
    // The lookup by sequence has to follow the cell, or later checks would still see the old
    // teacher.
    EXPECT_EQ(s.sequenceInvigilatorAt(1, 1, 1), name(free));
    EXPECT_EQ(s.LblZsjcc, total);

    // Invigilator 2 without a teacher chosen: asked, and removed on yes.
    s.mCurrentColumn = 12;
    // Row 0 of the teacher table is no teacher, which turns the change into a removal.
    s.mTeacherCurrentRow = 0;
    const int second = teacherCodeByName(s, cell(1, 12));
    dialogs->answerNo();
    EXPECT_FALSE(modifyCell(s));
    EXPECT_FALSE(cell(1, 12).isEmpty());
    dialogs->answerYes();
    ASSERT_TRUE(modifyCell(s));
    EXPECT_TRUE(cell(1, 12).isEmpty());
    EXPECT_EQ(s.mActualCounts[static_cast<std::size_t>(second)], 0);
    // A removal lowers the total, while the replacement above left it as it was.
    EXPECT_EQ(s.LblZsjcc, QString::number(total.toInt() - 1));
    // Filling the empty place raises the total; a teacher at his quota is asked about first.
    int other = free + 1;
    while (sequenceMark(s, other, 1) == QLatin1Char('1'))
        ++other;
    // The count is raised to the quota by hand, so that the next change has to ask first.
    s.mActualCounts[static_cast<std::size_t>(other)] = s.mNeededQuota[static_cast<std::size_t>(other)];
    s.mTeacherCurrentRow = other;
    dialogs->answerYes();
    ASSERT_TRUE(modifyCell(s));
    EXPECT_TRUE(
        dialogs->saw(QStringLiteral("该教师的监考场次已满，修改成") + name(other) + QStringLiteral("吗？")));
    EXPECT_EQ(cell(1, 12), name(other));
    // Compared with actualTotal and not with the total read earlier, because a count was set by
    // hand above.
    EXPECT_EQ(s.LblZsjcc, QString::number(actualTotal(s)));
}

TEST_F(InvigilationTableTest, FindHighlightsATeachersPlaces)
{
    build();
    add(3);
    // Both teachers come from one sequence, where nobody is placed twice, so t and u differ and
    // each has one place.
    const int t = teacherCodeByName(s, cell(2, 12));
    const int u = teacherCodeByName(s, cell(3, 11));
    s.mFindCategory = QStringLiteral("科目");
    s.mTeacherCurrentRow = t;
    s.mTeacherCurrentColumn = 1;
    // The search works only while the category is teachers. The result is -1 when it does not run,
    // 0 when the teacher has no place and 1 here for a teacher found.
    EXPECT_EQ(findTeacher(s), -1);
    s.mFindCategory = QStringLiteral("教师");
    EXPECT_EQ(findTeacher(s), 1);
    s.mTeacherCurrentRow = u;
    EXPECT_EQ(findTeacher(s), 1);
    // The second index is the invigilator, 1 or 2, not the table column. The place of t is still
    // coloured after the search for u, so a search does not undo the one before.
    EXPECT_EQ(s.invigilatorCellColourAt(2, 2), kMagenta);
    EXPECT_EQ(s.invigilatorCellColourAt(3, 1), kMagenta);
    EXPECT_NE(s.invigilatorCellColourAt(1, 1), kMagenta);
    int none = 1;
    // Three rows take six of the twelve teachers, so one without a place exists.
    while (s.mActualCounts[static_cast<std::size_t>(none)] > 0)
        ++none;
    s.mTeacherCurrentRow = none;
    EXPECT_EQ(findTeacher(s), 0);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("监考教师中没有") + name(none) + QStringLiteral("！")));
}

TEST_F(InvigilationTableTest, ClearingEmptiesTheTableAndEveryCount)
{
    build();
    add(4);
    // Rows in both sequences make the clearing reset the marks and counts of each and go back to
    // sequence 1.
    ASSERT_TRUE(chooseSequence(s, 2));
    add(1);
    dialogs->answerNo();
    EXPECT_FALSE(clearTable(s));
    EXPECT_EQ(s.mTableRowCount, 5);
    dialogs->answerYes();
    EXPECT_TRUE(clearTable(s));
    EXPECT_EQ(s.mTableRowCount, 0);
    EXPECT_EQ(s.mCurrentSequence, 1);
    // The rows are emptied but not taken out of the table, so row 1 can still be read; the
    // headings in row 0 stay.
    EXPECT_TRUE(cell(1, 11).isEmpty());
    EXPECT_EQ(s.MSFG[0][0], QStringLiteral("次号"));
    for (std::size_t r = 1; r < s.MSFGJs.size(); ++r) {
        EXPECT_EQ(s.MSFGJs[r].actual, QStringLiteral("0"));
        // Marks are indexed by the teacher's code, not by the row, with one character for each of
        // the two sequences.
        EXPECT_EQ(s.mTeacherSequenceMarks[static_cast<std::size_t>(s.MSFGJs[r].code)], QStringLiteral("00"));
    }
    EXPECT_EQ(s.mRoomExamsPerSequence[1], 0);
    EXPECT_EQ(s.LblZsjcc, QStringLiteral("0"));
}

TEST_F(InvigilationTableTest, TeachingHints)
{
    build();
    // The shared tables are set after build, which would otherwise fill them again. The three
    // teachers stand for courses with a class, a class alone, and neither.
    gTeacherCourseGrades[1] = QStringLiteral("00107");
    gHeadTeacher(7, 1) = 1;
    gTeacherCourseGrades[2].clear();
    gHeadTeacher(7, 2) = 2;
    gTeacherCourseGrades[3].clear();
    // The generated school may have made teacher 3 a head teacher, so he is taken out of all four
    // classes.
    for (int g = 7; g <= 8; ++g)
        for (int c = 1; c <= 2; ++c)
            if (gHeadTeacher(g, c) == 3)
                gHeadTeacher(g, c) = 0;
    // The courses come first, without full-width spaces, then the class led.
    EXPECT_EQ(teachingHint(1),
        TeacherCoursesText(1).remove(QStringLiteral("　")) + QStringLiteral("班主任") + gClassNames(7, 1));
    EXPECT_EQ(teachingHint(2), QStringLiteral("班主任") + gClassNames(7, 2));
    EXPECT_EQ(teachingHint(3), QStringLiteral("无任课"));
}
