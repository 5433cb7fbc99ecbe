// The choices of the selection panel as packed code lists, the number of tables and the font names.
#include "output/state/SelectionSets.h"

#include "core/Model.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/ReportSelectionSets.h"
#include "support/PrintSchool.h"

using namespace Module1;
using namespace output;

namespace {

class SelectionSetsTest : public testkit::PrintSchoolTest {
protected:
    void SetUp() override
    {
        PrintSchoolTest::SetUp();
        gSchoolSystemYears[0] = 6;
        gSchoolSystemYears[1] = 3;
        gSchoolSystemYears[2] = 3;
        s.LstNj.items = QStringList { QStringLiteral("07初一"), QStringLiteral("08初二") };
        s.LstBj.items = QStringList { QStringLiteral("0701初一１班"), QStringLiteral("0802初二２班"),
            QStringLiteral("0702初一２班"), QStringLiteral("0801初二１班") };
        s.LstKc.items = QStringList { QStringLiteral("000空课"), QStringLiteral("001语文"),
            QStringLiteral("002数学"), QStringLiteral("003英语"), QStringLiteral("004物理"),
            QStringLiteral("005体育"), QStringLiteral("006班会") };
        s.LstJs.items = QStringList { QStringLiteral("001张　三"), QStringLiteral("002李小明"),
            QStringLiteral("003王大力"), QStringLiteral("004赵晓燕"), QStringLiteral("005欧阳明") };
        s.LstJshi.items = QStringList { QStringLiteral("001实验室"), QStringLiteral("002体育馆") };
        for (int t = 1; t <= kTeachers; ++t)
            gTeacherLessonCount[t] = 8;
        gRoomLessonCount.redim({ { 0, kRooms } });
        gRoomLessonCount[1] = 3;
        // Who teaches what in each class, from the class data.
        gClassCourseTeacherIndex.redim({ { 7, 8 }, { 0, 92 }, { 0, kCourses } });
        gClassCourseTeacherIndex(7, 1, 1) = QStringLiteral("001");
        gClassCourseTeacherIndex(7, 1, 3) = QStringLiteral("003002");
        gClassCourseTeacherIndex(7, 2, 1) = QStringLiteral("001");
        gClassCourseTeacherIndex(7, 2, 3) = QStringLiteral("003");
        gClassCourseTeacherIndex(8, 1, 1) = QStringLiteral("004");
        gClassCourseTeacherIndex(8, 1, 2) = QStringLiteral("002");
    }

    void scope(int which) // 0 全校, 1 初中, 2 高中, 3 年级, 4 班级
    {
        s.OptQx = which == 0;
        s.OptFw2 = which == 1;
        s.OptFw3 = which == 2;
        s.OptNj = which == 3;
        s.OptBj = which == 4;
    }

    // Empties the long-term timetable of a class; its temporary layer keeps its lessons.
    void emptyLongTermClass(int grade, int cls)
    {
        for (int day = 1; day <= 5; ++day)
            for (int period = 1; period <= 8; ++period)
                gClassTimetable(1, day, period, grade, cls).clear();
    }

    PrintWindowState s;
    PrintViewState v;
};

TEST_F(SelectionSetsTest, GradeRangeOfTheScope)
{
    struct Case {
        int type;
        int option;
        int first, last;
    };
    const Case cases[] = {
        { 8, 1, 1, 6 }, { 9, 1, 1, 6 }, { 4, 1, 7, 9 }, // P = 6, J = 3, S = 3
        { 8, 2, 7, 9 }, { 9, 2, 7, 12 }, { 5, 2, 10, 13 }, { 6, 2, 10, 13 }, { 3, 2, 10, 12 },
        { 4, 0, 7, 8 }, // the school's grades
    };
    for (const Case& c : cases) {
        gSchoolType = c.type;
        scope(c.option);
        Jsnjfw(s, v);
        EXPECT_EQ(v.mScopeFirstGrade, c.first) << "type " << c.type << " option " << c.option;
        EXPECT_EQ(v.mScopeLastGrade, c.last) << "type " << c.type << " option " << c.option;
    }
    scope(3);
    s.LstNj.current = 1;
    Jsnjfw(s, v);
    EXPECT_EQ(v.mScopeFirstGrade, 8);
    EXPECT_EQ(v.mScopeLastGrade, 8);
    scope(4);
    Jsnjfw(s, v);
    EXPECT_EQ(v.mScopeFirstGrade, 8) << "the class scope leaves the range";
}

TEST_F(SelectionSetsTest, GradesAndClasses)
{
    scope(1); // 初中: grades 7 to 9, grade 9 without classes
    EXPECT_EQ(HBxnjjh(s, v), QStringLiteral("0708"));
    EXPECT_EQ(v.mSelectedGradeCount, 2);
    EXPECT_EQ(HBxbjjh(s, v), QStringLiteral("0701070208010802")) << "grade by grade";

    scope(3);
    s.LstNj.setSelected(1, true);
    EXPECT_EQ(HBxbjjh(s, v), QStringLiteral("08010802"));
    EXPECT_EQ(v.mSelectedGradeCount, 1);
    s.LstNj.selected.clear();
    EXPECT_EQ(HBxbjjh(s, v), QString());

    // Classes chosen one by one come in the order of the sorted class list, each once.
    scope(4);
    s.LstBj.items << QStringLiteral("0701初一１班");
    for (int i : { 0, 1, 3, 4 })
        s.LstBj.setSelected(i, true);
    EXPECT_EQ(HBxbjjh(s, v), QStringLiteral("070108020801"));

    // A class with lessons only in the temporary layer, or only "空课", counts as one without lessons.
    emptyLongTermClass(8, 2);
    EXPECT_EQ(HBxbjjh(s, v), QStringLiteral("07010801"));
    emptyLongTermClass(7, 1);
    gClassTimetable(1, 1, 1, 7, 1) = QStringLiteral("0000000000");
    EXPECT_EQ(HBxbjjh(s, v), QStringLiteral("0801"));
    s.ChkHwkkb.value = 1;
    EXPECT_EQ(HBxbjjh(s, v), QStringLiteral("070108020801")) << "with \"含无课的课表\"";
}

TEST_F(SelectionSetsTest, CoursesTeachersAndRooms)
{
    // Courses: every course some class has; 空课 only with "含无课的课表" (no class has a free period).
    s.ChkQbkc.value = 1;
    EXPECT_EQ(HBxkcjh(s), QStringLiteral("001002003004005006"));
    s.ChkHwkkb.value = 1;
    EXPECT_EQ(HBxkcjh(s), QStringLiteral("000001002003004005006"));
    s.ChkQbkc.value = 0;
    s.LstKc.setSelected(4, true);
    s.LstKc.setSelected(2, true);
    EXPECT_EQ(HBxkcjh(s), QStringLiteral("002004")) << "in list order";
    s.ChkHwkkb.value = 0;

    // Teachers by code or name: without weekly lessons dropped, unless "含无课的课表".
    s.ChkQbjs.value = 1;
    gTeacherLessonCount[4] = 0;
    EXPECT_EQ(HBxjsjh(s, v), QStringLiteral("001002003005"));
    s.ChkHwkkb.value = 1;
    EXPECT_EQ(HBxjsjh(s, v), QStringLiteral("001002003004005"));
    s.ChkHwkkb.value = 0;
    gTeacherLessonCount[4] = 8;

    // Teacher timetables also drop a teacher whose long-term timetable is empty.
    s.Kbzl = 1;
    for (int day = 1; day <= 5; ++day)
        for (int period = 1; period <= 8; ++period)
            gTeacherTimetable(1, day, period, 5).clear();
    EXPECT_EQ(HBxjsjh(s, v), QStringLiteral("001002003004"));
    gTeacherTimetable(1, 5, 8, 5) = QStringLiteral("6"); // a block is not an empty cell
    EXPECT_EQ(HBxjsjh(s, v), QStringLiteral("001002003004005"));

    // Teachers by class and course: every teacher of a chosen course in a chosen class, once.
    s.OptXzjsfs = 1;
    s.Kbzl = 0;
    s.ChkQbkc.value = 0;
    s.LstKc.selected.clear();
    s.LstKc.setSelected(3, true); // 英语
    s.LstKc.setSelected(1, true); // 语文
    EXPECT_EQ(HBxjsjh(s, v), QStringLiteral("001004003002")) << "course by course, class by class";
    EXPECT_EQ(v.mSelectedCourseCodes, QStringLiteral("001003"));
    EXPECT_EQ(v.mSelectedClassCodes, QStringLiteral("0701070208010802"));
    EXPECT_EQ(v.mSelectedTeacherCount, 4);
    s.ChkQbkc.value = 1;
    Csbjxkjsjh(s, v);
    EXPECT_EQ(v.mSelectedCourseCodes, QStringLiteral("001002003004005006")) << "空课 is never taken";
    EXPECT_EQ(v.mSelectedTeacherCount, kTeachers) << "the whole school with every course";
    s.Xiangmu = 2; // the records choose teachers by name whatever the option says
    s.ChkQbjs.value = 0;
    s.LstJs.setSelected(2, true);
    EXPECT_EQ(HBxjsjh(s, v), QStringLiteral("003"));

    // Rooms: without weekly lessons dropped; no timetable test.
    s.ChkQbjshi.value = 1;
    EXPECT_EQ(HBxjshijh(s), QStringLiteral("001"));
    s.ChkHwkkb.value = 1;
    EXPECT_EQ(HBxjshijh(s), QStringLiteral("001002"));
}

TEST_F(SelectionSetsTest, CourseSetFollowsTheListAndGradeTeachersFollowTheCourses)
{
    struct Case {
        QStringList items; // the course list as shown: code order, name order or a quick find
        std::vector<int> selected;
        int all; // "全部"
        QString expected;
    };
    const QStringList byName
        = { QStringLiteral("005体育"), QStringLiteral("004物理"), QStringLiteral("000空课"),
              QStringLiteral("002数学"), QStringLiteral("003英语"), QStringLiteral("001语文") };
    const QStringList found = { QStringLiteral("002数学"), QStringLiteral("005体育") };
    const Case cases[] = {
        { s.LstKc.items, {}, 0, QString() },
        { s.LstKc.items, { 0, 4, 2 }, 0, QStringLiteral("002004") }, // 空课 never, list order
        { byName, {}, 1, QStringLiteral("005004002003001") },
        { byName, { 2, 3 }, 0, QStringLiteral("002") },
        { found, { 1 }, 0, QStringLiteral("005") },
        { found, {}, 1, QStringLiteral("002005") },
    };
    for (const Case& c : cases) {
        s.LstKc.items = c.items;
        s.LstKc.selected.assign(static_cast<std::size_t>(c.items.size()), false);
        for (int i : c.selected)
            s.LstKc.setSelected(i, true);
        s.ChkQbkc.value = c.all;
        Csbxkcjh(s, v);
        EXPECT_EQ(v.mSelectedCourseCodes, c.expected) << c.items.join(QLatin1Char(',')).toStdString();
    }

    // No course chosen: no teachers, whatever the scope.
    s.ChkQbkc.value = 0;
    s.LstKc.selected.clear();
    s.OptXzjsfs = 1;
    Csbjxkjsjh(s, v);
    EXPECT_EQ(v.mClassCourseTeacherCodes, QString());
    EXPECT_EQ(v.mSelectedTeacherCount, 0);
}

TEST_F(SelectionSetsTest, NumberOfTablesByItemAndKind)
{
    s.ChkQbjs.value = 1;
    s.ChkQbjshi.value = 1;
    s.ChkQbkc.value = 1;
    struct Case {
        int item;
        int kind;
        int tables;
    };
    const Case cases[] = {
        { 0, 0, 4 }, { 0, 6, 4 }, { 4, 0, 4 }, { 5, 0, 4 }, { 9, 0, 4 }, // classes
        { 0, 1, 5 }, { 0, 4, 5 }, { 6, 0, 5 }, { 15, 0, 5 }, // teachers
        { 0, 2, 1 }, { 0, 5, 1 }, { 7, 0, 1 }, // rooms: one with weekly lessons
        { 0, 3, 6 }, { 8, 0, 6 }, // courses
        { 0, 7, 1 }, { 0, 8, 1 }, { 3, 0, 1 }, { 11, 0, 1 }, { 17, 0, 1 }, // no list
    };
    for (const Case& c : cases) {
        s.Xiangmu = c.item;
        s.Kbzl = c.kind;
        EXPECT_EQ(HBxkbzs(s, v), c.tables) << "item " << c.item << " kind " << c.kind;
    }
    s.Xiangmu = 0;
    s.Kbzl = 0;
    scope(3);
    EXPECT_EQ(HBxkbzs(s, v), 0) << "nothing chosen";
}

TEST_F(SelectionSetsTest, FontNamesForTheButtons)
{
    s.Xiangmu = 3; // kind 13
    struct Case {
        QString stored;
        QString shown;
    };
    const Case cases[] = {
        { QStringLiteral("宋体xx"), QStringLiteral("宋体") },
        { QStringLiteral("楷体_GB2312"), QStringLiteral("楷体") },
        { QStringLiteral("仿宋"), QStringLiteral("仿宋") },
        { QStringLiteral("黑体"), QStringLiteral("黑体") },
        { QStringLiteral("Noto Sans"), QStringLiteral(" Sans") },
        { QStringLiteral("思源黑体粗体字形"), QStringLiteral("体粗体字形") },
    };
    for (const Case& c : cases) {
        printSetting(13, 39) = c.stored;
        EXPECT_EQ(HDyzt(s, 39), c.shown) << c.stored.toStdString();
    }
    printSetting(13, 35) = QStringLiteral("宋体");
    EXPECT_EQ(HDyzt(s, 35), QStringLiteral("宋体"));
    EXPECT_TRUE(dialogs->prompts.empty());
}

} // namespace
