/*
 * Checks the functions that turn model state into display text (weekday and period names, class
 * lists, unified lessons, teacher courses) and the helpers that edit packed code lists. Such a
 * list is one string of fixed-width decimal items with no separator, so its meaning depends on
 * cutting it at the right width. The functions take much of their input from the global model, so
 * a test fills the globals it needs before calling them. The school fixture adds a small set of
 * grades and classes to the plain one.
 */
#include "core/Labels.h"
#include "core/Model.h"
#include "support/TestEnv.h"

using namespace Module1;

class LabelsTest : public testkit::ModelTest { };

TEST_F(LabelsTest, WeekdayNamesForOneAndTwoWeekCycles)
{
    gDaysPerWeek = 7;
    BuildWeekdayNames();
    EXPECT_EQ(gDayLabels(1, 3), "周三");
    EXPECT_EQ(gDayLabels(2, 3), "星期三");
    EXPECT_EQ(gDayLabels(2, 7), "星期日");
    EXPECT_EQ(DayPeriodText(3, 12), "星期三第12节");

    // In a two-week cycle days 8 to 14 are the second week: day 10 is weekday 10 - 7 = 3, hence
    // "双周三". The name table is filled only by BuildWeekdayNames, so it must be called again after
    // gDaysPerWeek changes.
    gDaysPerWeek = 14;
    BuildWeekdayNames();
    EXPECT_EQ(gDayLabels(1, 3), "单三");
    EXPECT_EQ(gDayLabels(2, 3), "单周三");
    EXPECT_EQ(gDayLabels(2, 7), "单周日");
    EXPECT_EQ(gDayLabels(1, 8), "双一");
    EXPECT_EQ(gDayLabels(2, 8), "双周一");
    EXPECT_EQ(gDayLabels(2, 10), "双周三");
    EXPECT_EQ(gDayLabels(2, 14), "双周日");
    EXPECT_EQ(DayPeriodText(10, 2), "双周三第2节");

    gDaysPerWeek = 5; // back to one week: the second-week names are rebuilt too
    BuildWeekdayNames();
    EXPECT_EQ(gDayLabels(2, 3), "星期三");
    // Day 8 keeps an entry even in a one-week cycle, and its enclosed numeral keeps it distinct
    // from day 1.
    EXPECT_EQ(gDayLabels(2, 8), "星期㈠");
}

// An item is two digits of day and two of period: "010101020303" is day 1 periods 1 and 2, then
// day 3 period 3. Only neighbouring items of one day share its name, and "节" is written once, at
// the end of the whole text.
TEST_F(LabelsTest, DayPeriodListText)
{
    EXPECT_EQ(DayPeriodListText(QStringLiteral("010101020303")), "周一第１、２周三第３节");
    EXPECT_EQ(DayPeriodListText(QStringLiteral("0201")), "周二第１节");
    EXPECT_EQ(DayPeriodListText(QStringLiteral("01120113")), "周一第１２、１３节");
    EXPECT_EQ(DayPeriodListText(QStringLiteral("010103010102")), "周一第１周三第１周一第２节")
        << "a day that comes back is named again";
    EXPECT_EQ(DayPeriodListText(QString()), "");
}

TEST_F(LabelsTest, PeriodLabelsAndHeadings)
{
    struct Case {
        int early, excel, period;
        const char* label;
        const char* heading;
    };
    const Case cases[] = {
        { 0, 0, 3, "第３节", "　３" },
        { 0, 0, 10, "第１０节", "１０" },
        { 0, 1, 3, "第３节", "3" },
        { 0, 1, 12, "第１２节", "12" },
        { 1, 0, 1, "早自习", "早自习" },
        { 1, 0, 2, "第１节", "　１　" },
        { 1, 0, 10, "第９节", "　９　" },
        { 1, 0, 11, "第１０节", "１０　" },
        { 1, 1, 1, "早自习", "早自习" },
        { 1, 1, 10, "第９节", "9" },
        { 1, 1, 11, "第１０节", "10" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            testing::Message() << "early " << c.early << " excel " << c.excel << " period " << c.period);
        gEarlyStudyFirstPeriod = c.early;
        gOutputToExcel = c.excel;
        EXPECT_EQ(PeriodLabel(c.period), QString::fromUtf8(c.label));
        EXPECT_EQ(PeriodHeading(c.period), QString::fromUtf8(c.heading));
    }
}

// Grades 7 "初一" (5 classes), 8 "初二" (3 classes), 9 without classes, 10 "２４" (2 classes).
class SchoolLabelsTest : public LabelsTest {
protected:
    // The width and the array bounds must be set before addGrade runs, because it pads to
    // gClassNameWidth and writes into gClassNames.
    void SetUp() override
    {
        LabelsTest::SetUp();
        gFirstGrade = 7;
        gLastGrade = 10;
        gMaxClassesPerGrade = 5;
        gClassNameWidth = 6;
        gClassNames.redim({ { 7, 10 }, { 1, 5 } });
        gHeadTeacher.redim({ { 7, 10 }, { 1, 5 } });
        addGrade(7, QStringLiteral("初一"), 5);
        addGrade(8, QStringLiteral("初二"), 3);
        addGrade(9, QStringLiteral("初三"), 0);
        addGrade(10, QStringLiteral("２４"), 2); // a cohort named by its year: "２４级"
    }
    // Only the first two characters of the grade name go into a class name: "初一" with class 1
    // gives "初一1班", four characters, padded to six.
    static void addGrade(int grade, const QString& name, int classes)
    {
        gGradeNames[grade] = name;
        gClassesPerGrade[grade] = classes;
        // Names are stored padded with "　" to the class-name width.
        for (int c = 1; c <= classes; ++c)
            gClassNames(grade, c) = (name.left(2) + QString::number(c) + QStringLiteral("班"))
                                        .leftJustified(gClassNameWidth, QChar(0x3000));
    }
};

// Codes are two digits of grade and two of class. Three or more consecutive classes become a
// range, while two stay listed: 0701, 0702, 0703, 0705 gives "初一1班～3班／5班". The grade name appears
// once per group, and worksheet text uses half-width "~" and "/" in place of the full-width signs.
TEST_F(SchoolLabelsTest, ClassListText)
{
    struct Case {
        const char* codes;
        const char* text;
        const char* worksheet;
    };
    const Case cases[] = {
        { "070107020703", "初一1班～3班", "初一1班~3班" },
        { "07010702", "初一1班／2班", "初一1班/2班" },
        { "070107030705", "初一1班／3班／5班", "初一1班/3班/5班" },
        { "07010702070308010802", "初一1班～3班　初二1班／2班", "初一1班~3班 初二1班/2班" },
        { "0701070208010803", "初一1班／2班　初二1班／3班", "初一1班/2班 初二1班/3班" },
        { "070107020703070508010802080310011002", "初一1班～3班／5班　初二1班～3班　２４级1班／2班",
            "初一1班~3班/5班　初二1班~3班 ２４级1班/2班" },
        { "0703", "初一3班", "初一3班" },
        { "", "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codes);
        gOutputToExcel = 0;
        EXPECT_EQ(ClassListText(QString::fromUtf8(c.codes)), QString::fromUtf8(c.text));
        gOutputToExcel = 1;
        EXPECT_EQ(ClassListText(QString::fromUtf8(c.codes)), QString::fromUtf8(c.worksheet));
    }
}

TEST_F(SchoolLabelsTest, HeadTeacherClassCode)
{
    gHeadTeacher(8, 2) = 12;
    gHeadTeacher(10, 1) = 12;
    gHeadTeacher(9, 1) = 5; // grade 9 has no classes: not looked at
    EXPECT_EQ(HeadTeacherClassCode(12), "0802") << "the first class in grade and class order";
    EXPECT_EQ(HeadTeacherClassCode(5), "");
    // Zero and negative codes stand for no teacher, so the answer must be empty and not a class.
    EXPECT_EQ(HeadTeacherClassCode(0), "");
    EXPECT_EQ(HeadTeacherClassCode(-1), "");
}

TEST_F(SchoolLabelsTest, UnifiedLessonTexts)
{
    gUnifiedLessonCount = 4;
    gUnifiedLessons.redim({ { 1, 7 }, { 1, 4 } });
    gUnifiedLessonScopes.redim({ { 1, 4 } });
    // "0000" means the whole school, and class 00 after a grade means that whole grade. The second
    // lesson lists all five classes of grade 7 and all three of grade 8, so its class list also
    // shortens to the two grade names. The third has only three of grade 7's five classes and
    // stays a range.
    const char* lessons[][3] = {
        // kind, classes, scope
        { "5", "0000", "0000" },
        { "7", "0701070207030704070508010802", "07000800" },
        { "8", "070107020703", "070107020703" },
        { "8", "", "" },
    };
    for (int i = 1; i <= 4; ++i) {
        gUnifiedLessons(1, i) = QString::fromUtf8(lessons[i - 1][0]);
        gUnifiedLessons(2, i) = QString::fromUtf8(lessons[i - 1][1]);
        gUnifiedLessonScopes[i] = QString::fromUtf8(lessons[i - 1][2]);
    }
    EXPECT_EQ(UnifiedLessonScopeText(1), "全校");
    EXPECT_EQ(UnifiedLessonScopeText(2), "初一初二");
    EXPECT_EQ(UnifiedLessonScopeText(3), "初一1班～3班");
    EXPECT_EQ(UnifiedLessonScopeText(4), "");
    EXPECT_EQ(UnifiedLessonClassListText(1), "全校");
    EXPECT_EQ(UnifiedLessonClassListText(2), "初一初二");
    EXPECT_EQ(UnifiedLessonClassListText(3), "初一1班～3班");
}

// The arguments are grade, class, day and period; the result is the lesson's 1-based index, or 0
// for none. A match needs both the class in row 2 and the day and period in row 3. The first call
// comes before this test sizes the lesson array, so a count of zero must be enough to answer 0.
TEST_F(SchoolLabelsTest, FindUnifiedLessonAt)
{
    EXPECT_EQ(FindUnifiedLessonAt(7, 1, 1, 1), 0) << "no unified lessons";

    gUnifiedLessonCount = 3;
    gUnifiedLessons.redim({ { 1, 7 }, { 1, 3 } });
    gUnifiedLessons(2, 1) = QStringLiteral("07010702");
    gUnifiedLessons(3, 1) = QStringLiteral("01030205");
    gUnifiedLessons(2, 2) = QStringLiteral("0000");
    gUnifiedLessons(3, 2) = QStringLiteral("0508");
    gUnifiedLessons(2, 3) = QStringLiteral("0702");
    gUnifiedLessons(3, 3) = QStringLiteral("0205");

    EXPECT_EQ(FindUnifiedLessonAt(7, 2, 2, 5), 1) << "the first matching lesson";
    EXPECT_EQ(FindUnifiedLessonAt(7, 1, 1, 3), 1);
    EXPECT_EQ(FindUnifiedLessonAt(7, 3, 1, 3), 0) << "another class";
    EXPECT_EQ(FindUnifiedLessonAt(8, 3, 5, 8), 2) << "a whole-school lesson covers every class";
    EXPECT_EQ(FindUnifiedLessonAt(7, 1, 5, 7), 0);
    // "07010702" holds "0107" across its items, and "01030205" holds "0302": neither is an item.
    EXPECT_EQ(FindUnifiedLessonAt(1, 7, 1, 3), 0);
    EXPECT_EQ(FindUnifiedLessonAt(7, 1, 3, 2), 0);
}

TEST_F(SchoolLabelsTest, TeacherCoursesText)
{
    gCourseShortNames.redim({ { 0, 4 } });
    gCourseShortNames[2] = QStringLiteral("数");
    gCourseShortNames[3] = QStringLiteral("语");
    gCourseShortNames[4] = QStringLiteral("班会");
    gTeacherCourseGrades.redim({ { 0, 3 } });
    // Items are five digits, three for the course and two for the grade: 00207 is course 2 in
    // grade 7, "数初一". Grade values 18, 19 and 20 are no real grades and read "全校", "多级" and "统一".
    gTeacherCourseGrades[1] = QStringLiteral("0020700308");
    gTeacherCourseGrades[2] = QStringLiteral("004180041900420");
    gGradeNames[1] = QStringLiteral("一");
    gTeacherCourseGrades[3] = QStringLiteral("0030100");
    EXPECT_EQ(TeacherCoursesText(1), "数初一语初二");
    EXPECT_EQ(TeacherCoursesText(2), "班会全校班会多级班会统一");
    EXPECT_EQ(TeacherCoursesText(3), "语　一")
        << "a one-character grade name gets a blank; a partial item is no item";
    EXPECT_EQ(TeacherCoursesText(0), "");
}

// Sorting keeps duplicates; removing duplicates keeps the first of each and the original order, so
// 0303, 0101, 0102, 0101 becomes 0303, 0101, 0102.
TEST_F(LabelsTest, SortAndDeduplicatePackedLists)
{
    struct Case {
        const char* list;
        int width;
        const char* sorted;
        const char* unique;
    };
    const Case cases[] = {
        { "015003012", 3, "003012015", "015003012" },
        { "012015012", 3, "012012015", "012015" },
        { "0303010101020101", 4, "0101010101020303", "030301010102" },
        { "01500301", 3, "00301501", "01500301" }, // a partial trailing item stays at the end
        { "", 3, "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        QString list = QString::fromUtf8(c.list);
        SortPackedCodes(list, c.width);
        EXPECT_EQ(list, QString::fromUtf8(c.sorted));
        // Both functions change the string in place, so the unsorted list is restored before the
        // second one.
        list = QString::fromUtf8(c.list);
        RemoveDuplicatePackedCodes(list, c.width);
        EXPECT_EQ(list, QString::fromUtf8(c.unique));
    }
    EXPECT_EQ(PackedItems(QStringLiteral("00100201"), 3), QStringList({ "001", "002" }));
    EXPECT_TRUE(PackedListContains(QStringLiteral("001002"), QStringLiteral("002"), 3));
    // "100" does occur in the string, but across the border of 001 and 002, so it is not an item.
    EXPECT_FALSE(PackedListContains(QStringLiteral("001002"), QStringLiteral("100"), 3));
}

// Removing a code also lowers each higher code by one, as the numbering closes up behind it: 003,
// 005, 007 without 5 becomes 003, 006. A list that loses its last item becomes "000", whereas an
// empty list stays empty.
TEST_F(LabelsTest, RemoveCodeFromList)
{
    struct Case {
        const char* list;
        int deleted;
        const char* result;
    };
    const Case cases[] = {
        { "003005007", 5, "003006" }, { "005", 5, "000" }, { "004", 5, "004" }, { "007005", 5, "006" },
        { "000", 5, "000" }, { "", 5, "" },
        { "003005", 0, "003005" }, // no deletion pending: nothing is renumbered
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        QString list = QString::fromUtf8(c.list);
        RemoveCodeFromList(list, c.deleted);
        EXPECT_EQ(list, QString::fromUtf8(c.result));
    }

    // The overload without arguments takes its list and deleted code from these two globals and
    // leaves the result in gCodeListScratch.
    gCodeListScratch = QStringLiteral("003005007");
    gDeletedTeacherCode = 5;
    RemoveCodeFromList();
    EXPECT_EQ(gCodeListScratch, "003006");
}
