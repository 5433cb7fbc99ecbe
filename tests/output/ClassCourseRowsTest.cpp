// The content of the class course table: the slots of a class, their teacher and count pieces, the cut of
// a teacher text into worksheet cells, the course totals and the unified-lesson sizing.
#include "output/reports/ClassCourseRows.h"

#include "SchoolFiles.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbNumbers.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "support/PrintSchool.h"

#include <optional>

using namespace Module1;
using namespace output;
using platform::FullBlanks;

namespace {

// Checks how class course data becomes table slots and how those slots become worksheet cells.
// Tests put rows into the global arrays through entry, set options in the window and view state,
// and let Jsbjkcqknr fill the slots that slot() reads back. Xsjsjs then cuts a slot's teacher text
// into cells of the sheet behind gExcelSheet, and a second fixture runs both steps over the
// demonstration school. Course totals and unified-lesson sizing are checked straight from the
// globals. As all inputs are globals or fixture members, a value set in one case stays for the
// next unless it is set again.
class ClassCourseRowsTest : public testkit::PrintSchoolTest {
protected:
    void SetUp() override
    {
        PrintSchoolTest::SetUp();
        // The indexes are row, field, grade and class. Rows, fields, grades and the classes used
        // by the tests count from 1, with grades 7 and 8 only. entry numbers its rows from
        // gClassCourseCount, so the tests rely on the counts starting at 0.
        gClassCourseData.redim({ { 1, 20 }, { 1, 5 }, { 7, 8 }, { 0, 2 } });
        gClassCourseCount.redim({ { 7, 8 }, { 0, 2 } });
        // Unified slots start right after this maximum: with 10, the first unified slot of a class
        // is 11, the number that several tests write out.
        gMaxClassCourseCount = 10;
        gPrintTeacherNameWidth = 3;
        gPrintCourseNameWidth = 2;
        gOutputToExcel = 1;
        s.Xiangmu = static_cast<int>(PrintItem::ClassCourses);
        s.ChkBwzfbfjs.value = 1;
        s.ChkBhjm.value = 0;
        // The cell writer reaches the sheet through the global gExcelSheet, while the book member
        // keeps a reference to the workbook for the length of the test.
        book = std::make_shared<platform::Workbook>();
        gExcelSheet = book->sheetRef(1);
    }

    // Appends one row to a class and returns its 1-based row number. The count is raised before it
    // is used as the index, so the first call on an empty class writes row 1. Setting the count
    // back to 0 makes the next call overwrite row 1, which the table-driven tests use to replace a
    // row; all five fields are written, so nothing of the old row remains.
    static int entry(int g, int c, int course, int teacher, int weekly = 0, int makeUp = 0, int room = 0)
    {
        const int r = ++gClassCourseCount(g, c);
        gClassCourseData(r, 1, g, c) = course;
        gClassCourseData(r, 2, g, c) = teacher;
        gClassCourseData(r, 3, g, c) = weekly;
        gClassCourseData(r, 4, g, c) = makeUp;
        gClassCourseData(r, 5, g, c) = room;
        return r;
    }
    // Unified lesson 1 of the school (英语 of 初一, classes 0701 and 0702) with another teacher column.
    static void gradeLessonTeachers(const QString& teachers) { gUnifiedLessons(5, 1) = teachers; }

    const CourseSlot& slot(int g, int c, int j) const { return courseSlot(v, g, c, j); }

    PrintWindowState s;
    PrintViewState v;
    std::shared_ptr<platform::Workbook> book;
};

TEST_F(ClassCourseRowsTest, ASixEntryClassFillsEveryCourseRowAndItsUnifiedSlot)
{
    // 12 courses, 10 entries at most per class: slots 1 to 12 are course rows, slot 11 is also the first
    // unified lesson of 0702 (the grade lesson 英语 by teacher 3).
    gCourseCount = 12;
    // Preserving keeps the names of the lower courses, which the checks on slots 1 to 6 compare
    // with; the loop below fills only 7 to 12.
    gCourseNames.redimPreserve({ { 0, 12 } });
    gCourseShortNames.redimPreserve({ { 0, 12 } });
    const QStringList more = { QStringLiteral("历史"), QStringLiteral("地理"), QStringLiteral("生物"),
        QStringLiteral("化学"), QStringLiteral("音乐"), QStringLiteral("美术") };
    for (int c = 7; c <= 12; ++c) {
        gCourseNames[c] = more[c - 7];
        gCourseShortNames[c] = more[c - 7].left(1);
    }
    // Sets the width of the empty text with all courses on: 空课 has two characters and gets one
    // full-width blank to make three. With the option off, ╳ is filled to two instead, which
    // agrees with gPrintCourseNameWidth.
    gCourseNameWidth = 3;
    // Rows 1 to 6 carry courses 1 to 6, so slot number and course code coincide here. Course 6
    // gets teacher 0 to cover a row that has a course but nobody teaching it.
    for (int course = 1; course <= 6; ++course)
        entry(7, 2, course, course <= 5 ? course : 0, 2);

    struct Case {
        int allCourses;
        QString emptyCourse;
        QString unifiedCourse;
    };
    for (const Case& c : { Case { 1, QStringLiteral("空课　"), QStringLiteral("英语") },
             Case { 0, QStringLiteral("╳　"), QStringLiteral("英") } }) {
        s.ChkBwzfbfjs.value = c.allCourses;
        Jsbjkcqknr(programTableSource(), s, v, 7, 2);
        // A fatal check, because the lookups below go up to slot 12 and need that many slots to
        // exist.
        ASSERT_EQ(courseSlotCount(v, 7, 2), 12) << c.allCourses;
        for (int j = 1; j <= 6; ++j) {
            EXPECT_EQ(slot(7, 2, j).courseCode, j);
            EXPECT_EQ(slot(7, 2, j).course, gCourseNames[j]) << j;
        }
        EXPECT_EQ(slot(7, 2, 6).teacher, QStringLiteral("　　　")) << "a course row without a teacher";
        // Slot 11 is left out of the empty ones: the class has no row there, but the unified
        // lesson fills it.
        for (int j : { 7, 8, 9, 10, 12 }) {
            EXPECT_EQ(slot(7, 2, j).courseCode, 0) << j;
            EXPECT_EQ(slot(7, 2, j).course, c.emptyCourse) << c.allCourses << " slot " << j;
            EXPECT_EQ(slot(7, 2, j).teacher, QStringLiteral("　　　")) << j;
        }
        EXPECT_EQ(slot(7, 2, 11).courseCode, 3) << "the unified slot keeps its lesson's course";
        EXPECT_EQ(slot(7, 2, 11).course, c.unifiedCourse);
        EXPECT_EQ(slot(7, 2, 11).teacher, QStringLiteral("王大力"));
    }
}

TEST_F(ClassCourseRowsTest, TeacherFieldsHaveOneWidthWithOrWithoutATeacher)
{
    // Room for 120 teachers, so that a count of 120 has a name entry for each code. The existing
    // names are kept for the cases with teachers 1 and 2.
    gTeacherNames.redimPreserve({ { 0, 3 }, { 0, 120 } });
    gTeacherNames(0, 7) = QStringLiteral("孙七");
    struct Case {
        const char* what;
        int codes, style, teachers, teacher;
        QString expected;
    };
    const Case cases[] = {
        { "full name", 0, 0, 5, 2, QStringLiteral("李小明") },
        { "a short name filled to N", 0, 2, 5, 1, QStringLiteral("张三　") },
        { "code of one digit", 1, 0, 5, 1, QStringLiteral("1张　三") },
        { "teacher 7 of 120", 1, 0, 120, 7, QStringLiteral("007孙七　") },
        { "no teacher with codes", 1, 0, 120, 0, QStringLiteral("   　　　") },
        { "no teacher without codes", 0, 0, 120, 0, QStringLiteral("　　　") },
    };
    for (const Case& c : cases) {
        // Back to 0 so that entry writes row 1 again and slot 1 shows the current case.
        gClassCourseCount(8, 1) = 0;
        entry(8, 1, 1, c.teacher, 5);
        gTeacherCount = c.teachers;
        v.mAppendHeadOrCode = c.codes;
        v.mTeacherNameStyle = c.style;
        Jsbjkcqknr(programTableSource(), s, v, 8, 1);
        EXPECT_EQ(slot(8, 1, 1).teacher, c.expected) << c.what;
    }
}

TEST_F(ClassCourseRowsTest, JointTeachingNamesBothTeachersInShort)
{
    // 0701 has 英语 with teacher 3, and teacher 2 teaches it jointly. The names fill the field of the
    // width of the option; with codes the teacher's code (a blank without a teacher) comes first. Two
    // teachers under the one-character option are a full-width 2, which no code runs into.
    struct Case {
        int style, width, teacher, codes;
        QString teachers;
    };
    // With width 3 the two surnames are joined by ＆, with width 2 they stand side by side, and
    // width 4 adds a full-width blank after them. If the row has no teacher, only the joint
    // teacher's surname is printed and filled to the width: 李 plus two blanks for 3. The code in
    // front is that of the row's own teacher, so it is a blank in that case and not the code of
    // teacher 2.
    const Case cases[] = {
        { 0, 3, 3, 0, QStringLiteral("王＆李") },
        { 2, 2, 3, 0, QStringLiteral("王李") },
        { 1, 1, 3, 0, QStringLiteral("２") },
        { 0, 3, 0, 0, QStringLiteral("李　　") },
        { 1, 1, 0, 0, QStringLiteral("李") },
        { 0, 3, 3, 1, QStringLiteral("3王＆李") },
        { 0, 4, 3, 1, QStringLiteral("3王＆李　") },
        { 2, 2, 3, 1, QStringLiteral("3王李") },
        { 1, 1, 3, 1, QStringLiteral("3２") },
        { 0, 3, 0, 1, QStringLiteral(" 李　　") },
    };
    for (const Case& c : cases) {
        gClassCourseCount(7, 1) = 0;
        entry(7, 1, kJointCourse, c.teacher, 4);
        v.mTeacherNameStyle = c.style;
        gPrintTeacherNameWidth = c.width;
        v.mAppendHeadOrCode = c.codes;
        Jsbjkcqknr(programTableSource(), s, v, 7, 1);
        EXPECT_EQ(slot(7, 1, 1).teacher, c.teachers) << c.style << " " << c.teacher << " " << c.codes;
    }
    // Set explicitly so that the checks below do not depend on which case stands last in the
    // table.
    gPrintTeacherNameWidth = 3;
    // The course text of a joint-taught row: as stored, or the short name in the own-courses layouts.
    gCourseNames[kJointCourse] = QStringLiteral("英语 ");
    Jsbjkcqknr(programTableSource(), s, v, 7, 1);
    EXPECT_EQ(slot(7, 1, 1).course, QStringLiteral("英语 "));
    s.ChkBwzfbfjs.value = 0;
    v.mCourseNameStyle = 0;
    Jsbjkcqknr(programTableSource(), s, v, 7, 1);
    EXPECT_EQ(slot(7, 1, 1).course, QStringLiteral("英"));
}

TEST_F(ClassCourseRowsTest, UnifiedLessonTeachersByTheirNumber)
{
    struct Case {
        const char* what;
        QString column;
        int codes, style, width;
        QString expected;
    };
    // The teacher column holds three digits per teacher, so 21 digits mean seven. Up to two
    // teachers are shown by name, three to six by surname, and seven as a number. Repeated codes
    // count each time: 001 at both ends of the six gives 张 twice. Only a single numbered teacher
    // shows the 3-digit code; the head teacher's code has the ordinary width, here 1. The number
    // text is filled to k + N even with codes off: 1 + 3 gives four characters, 1 + 2 gives three.
    const Case cases[] = {
        { "none", QStringLiteral("000"), 1, 0, 3, QString() },
        { "head teacher", QStringLiteral("班主任"), 0, 0, 3, QStringLiteral("张　三") },
        { "head teacher with code", QStringLiteral("班主任"), 1, 0, 3, QStringLiteral("1张　三") },
        { "one, with its 3-digit code", QStringLiteral("003"), 1, 0, 3, QStringLiteral("003王大力") },
        { "one, one-character", QStringLiteral("003"), 0, 1, 3, QStringLiteral("王") },
        { "two full names", QStringLiteral("003001"), 1, 0, 3, QStringLiteral("王大力张　三") },
        { "two, two characters each", QStringLiteral("003001"), 0, 1, 3, QStringLiteral("王力张三") },
        { "three", QStringLiteral("001002003"), 0, 0, 3, QStringLiteral("张李王") },
        { "six", QStringLiteral("001002003004005001"), 0, 0, 3, QStringLiteral("张李王赵欧张") },
        { "seven, padded to k + N", QStringLiteral("001002003004005001002"), 0, 0, 3,
            QStringLiteral("　０７人") },
        { "seven, k + N of 3", QStringLiteral("001002003004005001002"), 0, 0, 2, QStringLiteral("０７人") },
    };
    for (const Case& c : cases) {
        gradeLessonTeachers(c.column);
        v.mAppendHeadOrCode = c.codes;
        v.mTeacherNameStyle = c.style;
        gPrintTeacherNameWidth = c.width;
        Jsbjkcqknr(programTableSource(), s, v, 7, 1);
        EXPECT_EQ(slot(7, 1, gMaxClassCourseCount + 1).teacher, c.expected) << c.what;
    }
    // A unified lesson without a course.
    gUnifiedLessons(4, 1) = QStringLiteral("000");
    Jsbjkcqknr(programTableSource(), s, v, 7, 1);
    EXPECT_EQ(slot(7, 1, 11).course, QStringLiteral("╳"));
    EXPECT_EQ(slot(7, 1, 11).courseCode, 0);
    // With the teacher list on, the mark is widened by two full-width blanks, so the text of an
    // empty unified slot depends on this option as well.
    v.mAppendTeacherList = 1;
    Jsbjkcqknr(programTableSource(), s, v, 7, 1);
    EXPECT_EQ(slot(7, 1, 11).course, QStringLiteral("╳　　"));
}

TEST_F(ClassCourseRowsTest, CountPiecesByLayoutAndMakeUpWidth)
{
    s.ChkBhjm.value = 1;
    gMakeUpSeparate = 1;
    struct Case {
        const char* what;
        int allCourses, maxMakeUp, course, weekly, makeUp;
        QString course1, teacher;
    };
    // The counts follow the teacher when all courses are listed and the course name when only the
    // class's own are. A make-up count of 0 is printed as (0) only for an ordinary row in the
    // all-courses layout; own-courses rows and joint-taught rows leave it out. The width inside
    // the brackets comes from the largest make-up count of all, so a maximum of 12 turns (0) into
    // ( 0).
    const Case cases[] = {
        { "all courses, make-up 0", 1, 9, 4, 5, 0, QStringLiteral("物理"), QStringLiteral("赵晓燕 5(0)") },
        { "two-character make-up", 1, 12, 4, 5, 0, QStringLiteral("物理"), QStringLiteral("赵晓燕 5( 0)") },
        { "own courses, no make-up", 0, 9, 4, 4, 0, QStringLiteral("物理 4"), QStringLiteral("赵晓燕") },
        { "own courses, make-up 2", 0, 9, 4, 4, 2, QStringLiteral("物理 4(2)"), QStringLiteral("赵晓燕") },
        { "joint, make-up 0", 1, 9, kJointCourse, 4, 0, QStringLiteral("英语"), QStringLiteral("赵＆李 4") },
        { "joint, make-up 1", 1, 9, kJointCourse, 4, 1, QStringLiteral("英语"),
            QStringLiteral("赵＆李 4(1)") },
    };
    for (const Case& c : cases) {
        gClassCourseCount(7, 1) = 0;
        entry(7, 1, c.course, 4, c.weekly, c.makeUp);
        s.ChkBwzfbfjs.value = c.allCourses;
        gMaxCourseMakeUpLessons = c.maxMakeUp;
        Jsbjkcqknr(programTableSource(), s, v, 7, 1);
        EXPECT_EQ(slot(7, 1, 1).course, c.course1) << c.what;
        EXPECT_EQ(slot(7, 1, 1).teacher, c.teacher) << c.what;
    }
    // Make-up periods not apart: the weekly piece alone; a unified slot gets its day-period count.
    gMakeUpSeparate = 0;
    // The row of the last case, a joint one with make-up 1, is still in place, so the missing (1)
    // below comes from gMakeUpSeparate alone.
    s.ChkBwzfbfjs.value = 1;
    Jsbjkcqknr(programTableSource(), s, v, 7, 1);
    EXPECT_EQ(slot(7, 1, 1).teacher, QStringLiteral("赵＆李 4"));
    EXPECT_EQ(slot(7, 1, 11).teacher, QStringLiteral("王大力 1"));
}

TEST_F(ClassCourseRowsTest, ListedTeachersWidenCourseTextsOfOrdinaryRows)
{
    v.mAppendTeacherList = 1;
    // The width typed in TxtZwlk enters the sum when OptZwlk is set. With 4, the ordinary row gets
    // 4 + 5 - 3 = 6 full-width blanks when all courses are listed, and 4 + 3 - 3 = 4 when they are
    // not.
    s.OptZwlk = 1;
    s.TxtZwlk = QStringLiteral("4");
    entry(7, 1, 4, 4, 2);
    entry(7, 1, kJointCourse, 3, 2);
    Jsbjkcqknr(programTableSource(), s, v, 7, 1);
    EXPECT_EQ(slot(7, 1, 1).course, QStringLiteral("物理") + FullBlanks(4 + 5 - 3));
    EXPECT_EQ(slot(7, 1, 2).course, QStringLiteral("英语")) << "joint-taught rows are not widened";
    s.ChkBwzfbfjs.value = 0;
    Jsbjkcqknr(programTableSource(), s, v, 7, 1);
    EXPECT_EQ(slot(7, 1, 1).course, QStringLiteral("物理") + FullBlanks(4 + 3 - 3));
}

TEST_F(ClassCourseRowsTest, TeacherTextsAreCutIntoCells)
{
    struct Case {
        const char* what;
        QString text;
        int codes, counts, makeUpApart, width, teachers;
        QString teacher;
        // No value means that the cell must stay untouched, which differs from a cell holding a
        // blank: the joint case with codes expects a written " " in the make-up cell.
        std::optional<QString> weekly, makeUp;
        int lastColumn; // from the teacher cell, column 1
    };
    const std::optional<QString> none;
    const Case cases[] = {
        { "no counts: the whole text", QStringLiteral("1张三　 "), 1, 0, 1, 3, 8, QStringLiteral("1张三　"),
            none, none, 1 },
        { "codes, k 1, N 3", QStringLiteral("1张三　 5"), 1, 1, 0, 3, 8, QStringLiteral("1张三　"),
            QStringLiteral("5"), none, 2 },
        { "no teacher, no codes", QStringLiteral("　　　 5"), 0, 1, 0, 3, 8, QStringLiteral("　　　"),
            QStringLiteral("5"), none, 2 },
        { "make-up 0", QStringLiteral("张三　 5(0)"), 0, 1, 1, 3, 8, QStringLiteral("张三　"),
            QStringLiteral("5"), QStringLiteral("0"), 3 },
        { "two-character make-up", QStringLiteral("张三　 5( 0)"), 0, 1, 1, 3, 8, QStringLiteral("张三　"),
            QStringLiteral("5"), QStringLiteral("0"), 3 },
        { "joint without make-up, codes", QStringLiteral("张＆李 5"), 1, 1, 1, 3, 8,
            QStringLiteral("张＆李 "), QStringLiteral("5"), QStringLiteral(" "), 3 },
        { "joint without make-up, no codes", QStringLiteral("张＆李 5"), 0, 1, 1, 3, 8,
            QStringLiteral("张＆李"), QStringLiteral("5"), none, 3 },
        { "one-character joint: not short", QStringLiteral("2 5"), 0, 1, 0, 1, 8, QStringLiteral("2"),
            QStringLiteral("5"), none, 2 },
        { "empty text", QString(), 0, 1, 1, 3, 8, QStringLiteral("　　　"), none, none, 2 },
        { "unified slot without teachers", QStringLiteral(" 5"), 1, 1, 0, 3, 8, QStringLiteral(" 　　　"),
            QStringLiteral(" 5"), none, 2 },
        // Without a teacher field the counts are read from the start, also with make-up apart.
        { "unified slot, make-up apart", QStringLiteral(" 5"), 0, 1, 1, 3, 8, QStringLiteral("　　　"),
            QStringLiteral("5"), none, 2 },
    };
    for (const Case& c : cases) {
        // A new workbook for each case, since the checks for empty cells would otherwise find what
        // an earlier case wrote to row 5. gExcelSheet has to be pointed at the new sheet as well.
        book = std::make_shared<platform::Workbook>();
        gExcelSheet = book->sheetRef(1);
        // Puts the text under test straight into slot 1 of 0701, so the cutting is checked apart
        // from Jsbjkcqknr, including texts such as the empty one.
        v.mRowContent[{ 7, 1 }] = { CourseSlot { QString(), c.text, QString(), 1 } };
        v.mAppendHeadOrCode = c.codes;
        s.ChkBhjm.value = c.counts;
        gMakeUpSeparate = c.makeUpApart;
        gPrintTeacherNameWidth = c.width;
        gTeacherCount = c.teachers;
        // Xsjsjs takes its target from the view state: this row, and mExcelColumn as the column of
        // the teacher cell. It leaves mExcelColumn on the last column it used, so both are set
        // again for every case.
        v.mTableRowCount = 5;
        v.mExcelColumn = 1;
        Xsjsjs(programTableSource(), s, v, 7, 1, 1);
        EXPECT_EQ(gExcelSheet->text(5, 1), c.teacher) << c.what;
        EXPECT_EQ(gExcelSheet->isEmpty(5, 2), !c.weekly) << c.what;
        if (c.weekly) {
            EXPECT_EQ(gExcelSheet->text(5, 2), *c.weekly) << c.what;
        }
        EXPECT_EQ(gExcelSheet->isEmpty(5, 3), !c.makeUp) << c.what;
        if (c.makeUp) {
            EXPECT_EQ(gExcelSheet->text(5, 3), *c.makeUp) << c.what;
        }
        EXPECT_EQ(v.mExcelColumn, c.lastColumn) << c.what;
    }
}

TEST_F(ClassCourseRowsTest, CourseTotalsCountEveryClassOfTheSchool)
{
    // Course 2 is spread over three classes in two grades: 5 + 4 + 6 = 15 weekly periods and 1 + 0
    // + 2 = 3 make-up periods. The row of course 1 in 0802 must stay out of both sums.
    entry(7, 1, 2, 2, 5, 1);
    entry(7, 2, 2, 2, 4);
    entry(8, 2, 2, 1, 6, 2);
    entry(8, 2, 1, 1, 3);
    EXPECT_EQ(HJsgkzjs1(programTableSource(), 2), 15);
    EXPECT_EQ(HJsgkbkjs(programTableSource(), 2), 3);
    EXPECT_EQ(HJsgkzjs1(programTableSource(), 1), 3);
    EXPECT_EQ(HJsgkzjs1(programTableSource(), 5), 0) << "a course no class takes";
    EXPECT_EQ(HJsgkbkjs(programTableSource(), 5), 0);
}

TEST_F(ClassCourseRowsTest, UnifiedLessonSizing)
{
    // 1: the school's grade lesson (kind 7, 0701 and 0702, one period); 2: the whole school's 班会 of the
    // head teachers; 3: a class lesson naming 0701 twice, without teachers, three periods; 4: a whole-school
    // lesson of two entries with a teacher and five periods.
    gUnifiedLessonCount = 4;
    // Lessons 1 and 2 come from the fixture and are kept; only 3 and 4 are written here.
    gUnifiedLessons.redimPreserve({ { 1, 7 }, { 1, 4 } });
    // Classes and periods are stored as four digits each: 07010701 is two class entries and
    // 010102010301 three periods. Naming 0701 twice makes this lesson reserve two slots for that
    // class.
    const QStringList third = { QStringLiteral("8"), QStringLiteral("07010701"),
        QStringLiteral("010102010301"), QStringLiteral("002"), QStringLiteral("000") };
    // Each entry has class part 00. Both entries count for a class of either grade, so 0801 gets
    // two slots from this lesson just as 0701 does.
    const QStringList fourth = { QStringLiteral("6"), QStringLiteral("07000800"),
        QStringLiteral("01020203030404050506"), QStringLiteral("005"), QStringLiteral("005") };
    for (int col = 1; col <= 5; ++col) {
        gUnifiedLessons(col, 3) = third[col - 1];
        gUnifiedLessons(col, 4) = fourth[col - 1];
    }
    struct Case {
        int grade, cls;
        // Selects the function: Jsbjtykzdznr looks at the grade and class lessons, Jsbjtykzdznr1
        // at lessons that have a teacher, the whole-school ones included. Lesson 3 has teacher 000
        // and therefore drops out of the second, whose longest lesson is the one with five
        // periods.
        bool listed; // the second member
        int reserved, periods;
    };
    const Case cases[] = {
        { 7, 1, false, 3, 3 }, // lesson 1 once and lesson 3 twice, the teacher playing no part
        { 7, 2, false, 1, 3 }, // lesson 3's periods count although it does not name 0702
        { 8, 1, false, 0, 3 },
        { 7, 1, true, 1 + 1 + 2, 5 }, // lesson 1, the 班会 (one entry), lesson 4's two entries; not lesson 3
        { 8, 1, true, 1 + 2, 5 },
    };
    for (const Case& c : cases) {
        // Both values are cleared before each case because the functions only raise them; a larger
        // result from an earlier case would hide a smaller one.
        v.mUnifiedLessonSlots = 0;
        v.mMaxUnifiedPeriods = 0;
        (c.listed ? Jsbjtykzdznr1 : Jsbjtykzdznr)(programTableSource(), v, c.grade, c.cls);
        EXPECT_EQ(v.mUnifiedLessonSlots, c.reserved) << c.grade << c.cls << c.listed;
        EXPECT_EQ(v.mMaxUnifiedPeriods, c.periods) << c.grade << c.cls << c.listed;
    }
    // Only ever raised.
    v.mUnifiedLessonSlots = 9;
    v.mMaxUnifiedPeriods = 9;
    Jsbjtykzdznr(programTableSource(), v, 7, 1);
    Jsbjtykzdznr1(programTableSource(), v, 7, 1);
    EXPECT_EQ(v.mUnifiedLessonSlots, 9);
    EXPECT_EQ(v.mMaxUnifiedPeriods, 9);
    // With no unified lessons the arrays still hold their old contents, so the count alone has to
    // stop the sizing.
    gUnifiedLessonCount = 0;
    v.mUnifiedLessonSlots = 0;
    Jsbjtykzdznr(programTableSource(), v, 7, 1);
    EXPECT_EQ(v.mUnifiedLessonSlots, 0);
}

TEST_F(ClassCourseRowsTest, CoursesAreFoundByCodeWhateverTheirText)
{
    // Names with a blank inside or at the end, so that a lookup comparing trimmed or shortened
    // texts would miss them.
    gCourseNames[5] = QStringLiteral("体　育");
    gCourseNames[kJointCourse] = QStringLiteral("英语 ");
    entry(7, 1, 1, 1, 5);
    entry(7, 1, 5, 5, 2);
    entry(7, 1, kJointCourse, 3, 4);
    for (int all : { 1, 0 }) {
        s.ChkBwzfbfjs.value = all;
        Jsbjkcqknr(programTableSource(), s, v, 7, 1);
        // The result is the slot number, not the course code: course 5 is the second row entered,
        // so 2 is expected. Zero means that the course was not found.
        EXPECT_EQ(findCourseSlot(v, 7, 1, 5), 2) << all;
        EXPECT_EQ(findCourseSlot(v, 7, 1, kJointCourse), 3) << all;
        EXPECT_EQ(findCourseSlot(v, 7, 1, 4), 0) << "a course the class does not take";
    }
    // 0702 takes 英语 only through the grade lesson.
    Jsbjkcqknr(programTableSource(), s, v, 7, 2);
    // 0702 has no rows of its own here, so the lookup has to go past the row slots and reach the
    // first unified one, 11.
    EXPECT_EQ(findCourseSlot(v, 7, 2, kJointCourse), gMaxClassCourseCount + 1);
}

TEST_F(ClassCourseRowsTest, RoomsOfRowsAndUnifiedLessons)
{
    // Only this row has a room; the next one keeps the default 0, which must give an empty text.
    entry(7, 1, 4, 4, 2, 0, 1);
    entry(7, 1, 1, 1, 5);
    // Room codes have three digits each. 002001 is two rooms, shown by full name in stored order
    // with a half-width blank between them, whereas the ordinary row shows one character in this
    // style.
    gUnifiedLessons(6, 1) = QStringLiteral("002001");
    v.mRoomNameStyle = 0;
    Jsbjkcqknr(programTableSource(), s, v, 7, 1);
    EXPECT_EQ(slot(7, 1, 1).room, QStringLiteral("实"));
    EXPECT_EQ(slot(7, 1, 2).room, QString());
    EXPECT_EQ(slot(7, 1, 11).room, QStringLiteral("体育馆 实验室"));
    gUnifiedLessons(6, 1) = QStringLiteral("000");
    Jsbjkcqknr(programTableSource(), s, v, 7, 1);
    EXPECT_EQ(slot(7, 1, 11).room, QString()) << "000 is no room";

    // Without any rooms in the school, codes still stored in the rows and in the unified lesson
    // must not produce a text.
    gRoomCount = 0;
    gUnifiedLessons(6, 1) = QStringLiteral("002001");
    Jsbjkcqknr(programTableSource(), s, v, 7, 1);
    for (int j = 1; j <= courseSlotCount(v, 7, 1); ++j)
        EXPECT_TRUE(slot(7, 1, j).room.isEmpty()) << j;
}

// Every class of the demonstration school: the slots cut into cells give back its class data.
class DemoSchoolClassCourseRowsTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // The files have to be loaded before the print widths below, which are copied from the
        // loaded school. If loading fails, the fatal check ends the set-up and the test body is
        // not run.
        const schoolgen::LoadOutcome loaded
            = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        gOutputToExcel = 1;
        gPrintTeacherNameWidth = gTeacherNameWidth;
        gPrintCourseNameWidth = gCourseNameWidth;
        book = std::make_shared<platform::Workbook>();
        gExcelSheet = book->sheetRef(1);
    }

    // Searches the joint-teaching records by grade, class and course. The test needs it because
    // the teacher cell of such a row holds shortened names of two teachers and cannot be compared
    // with one full name.
    static bool jointTaught(int g, int c, int course)
    {
        for (int r = 1; r <= gJointTeachingCount; ++r)
            if (gJointTeaching(1, r) == g && gJointTeaching(2, r) == c && gJointTeaching(3, r) == course)
                return true;
        return false;
    }

    std::shared_ptr<platform::Workbook> book;
};

TEST_F(DemoSchoolClassCourseRowsTest, SlotsGiveBackTheClassData)
{
    PrintWindowState s;
    PrintViewState v;
    s.Xiangmu = static_cast<int>(PrintItem::ClassCourses);
    s.ChkBwzfbfjs.value = 1;
    s.ChkBhjm.value = 1;
    v.mAppendHeadOrCode = 1;
    // The width of the code part, by which the teacher cell is split again below: the first k
    // characters are the code, the rest is the name.
    const int k = teacherCodeWidth(programTableSource());
    const int n = gPrintTeacherNameWidth;
    int classes = 0, rows = 0;
    for (int g = gFirstGrade; g <= gLastGrade; ++g) {
        for (int c = 1; c <= gClassesPerGrade[g]; ++c) {
            ++classes;
            Jsbjkcqknr(programTableSource(), s, v, g, c);
            // rows runs on through all classes while r starts again in each, so every data row
            // gets its own worksheet row, rows + 1.
            for (int r = 1; r <= gClassCourseCount(g, c); ++r, ++rows) {
                const int course = gClassCourseData(r, 1, g, c);
                const int teacher = gClassCourseData(r, 2, g, c);
                const QString where = QStringLiteral("%1/%2 row %3").arg(g).arg(c).arg(r);
                // Row r must be found in slot r. This also requires that no class has two rows of
                // one course, since both would be looked up by the same code.
                ASSERT_EQ(findCourseSlot(v, g, c, course), r) << where.toStdString();
                v.mTableRowCount = rows + 1;
                v.mExcelColumn = 1;
                Xsjsjs(programTableSource(), s, v, g, c, r);
                const QString cell = gExcelSheet->text(rows + 1, 1);
                if (!jointTaught(g, c, course)) {
                    // A row without a teacher has blanks in the code part, which read as 0 and so
                    // match the stored teacher 0.
                    EXPECT_EQ(platform::ValInt(cell.left(k)), teacher) << where.toStdString();
                    QString name = teacher > 0 ? gTeacherNames(0, teacher) : QString();
                    // Only half-width blanks are trimmed from the cell, so the full-width filling
                    // up to the name width is part of the comparison.
                    name += FullBlanks(n - static_cast<int>(name.size()));
                    EXPECT_EQ(platform::TrimHalfWidthRight(cell.mid(k)), name) << where.toStdString();
                }
                EXPECT_EQ(platform::ValInt(gExcelSheet->text(rows + 1, 2)), gClassCourseData(r, 3, g, c))
                    << where.toStdString();
                // The third cell holds a make-up count only when these periods are kept apart.
                if (gMakeUpSeparate == 1) {
                    EXPECT_EQ(platform::ValInt(gExcelSheet->text(rows + 1, 3)), gClassCourseData(r, 4, g, c))
                        << where.toStdString();
                }
            }
        }
    }
    EXPECT_EQ(classes, 18);
    EXPECT_EQ(classes, gTotalClassCount);
    // Guards against a run that passes because the classes have hardly any rows to compare.
    EXPECT_GT(rows, classes);
}

} // namespace
