// The names the printed tables write: lesson cell texts, teachers fitted into a cell, names by style.
#include "output/layout/NameHelpers.h"

#include "core/CellCoding.h"
#include "core/Model.h"
#include "support/PrintSchool.h"

using namespace Module1;
using namespace output;

namespace {

class NameHelpersTest : public testkit::PrintSchoolTest {
protected:
    void SetUp() override
    {
        PrintSchoolTest::SetUp();
        gPrintClassNameWidth = 5;
        gPrintCourseNameWidth = 2;
        gPrintTeacherNameWidth = 3;
        gPrintRoomNameWidth = 3;
        v.mColumnWidthChars = 6;
    }

    // Teachers 1 and 2 as the two teachers of the worked example: 甲乙丙 (甲) and 丁戊己 (丁).
    void exampleTeachers()
    {
        gTeacherNames(0, 1) = QStringLiteral("甲乙丙");
        gTeacherNames(1, 1) = QStringLiteral("甲");
        gTeacherNames(2, 1) = QStringLiteral("乙丙");
        gTeacherNames(0, 2) = QStringLiteral("丁戊己");
        gTeacherNames(1, 2) = QStringLiteral("丁");
        gTeacherNames(2, 2) = QStringLiteral("戊己");
    }

    PrintWindowState s;
    PrintViewState v;
};

TEST_F(NameHelpersTest, TeachersFittedIntoTheCellWidth)
{
    exampleTeachers();
    struct Case {
        int columnWidth;
        int sameLineCourseWidth; // > 0: course and teacher share the line, the course this wide
        QString codes;
        int style;
        QString expected;
    };
    const Case cases[] = {
        // The worked example, widths 7 to 1.
        { 7, 0, QStringLiteral("001002"), 0, QStringLiteral("甲乙丙＆丁戊己") },
        { 6, 0, QStringLiteral("001002"), 0, QStringLiteral("甲乙丙丁戊己") },
        { 5, 0, QStringLiteral("001002"), 0, QStringLiteral("乙丙＆戊己") },
        { 4, 0, QStringLiteral("001002"), 0, QStringLiteral("乙丙戊己") },
        { 3, 0, QStringLiteral("001002"), 0, QStringLiteral("甲＆丁") },
        { 1, 0, QStringLiteral("001002"), 0, QStringLiteral("２人") },
        // One name longer than the cell stays whole; a name with a blank second character keeps 1st and 3rd.
        { 2, 0, QStringLiteral("001"), 0, QStringLiteral("甲乙丙") },
        { 2, 0, QStringLiteral("003004005"), 0, QStringLiteral("３人") },
        { 5, 0, QStringLiteral("003004005"), 0, QStringLiteral("王赵欧") }, // one-character abbreviations
        { 1, 0, QStringLiteral("001002"), 1, QStringLiteral("２") }, // one-character names: no "人"
        // Course and teacher on one line: the course width is taken off the cell first.
        { 6, 3, QStringLiteral("001002"), 0, QStringLiteral("甲乙丙丁戊己") }, // W 3, column 6, names of 3
        { 4, 1, QStringLiteral("001002"), 0,
            QStringLiteral("乙丙戊己") }, // W 3, column 4: two-character forms
        { 6, 3, QStringLiteral("001002003"), 0,
            QStringLiteral("乙丙戊己王力") }, // W 3, column 6, three teachers
    };
    for (const Case& c : cases) {
        v.mColumnWidthChars = c.columnWidth;
        v.mTeacherNameStyle = c.style;
        v.mCourseTeacherSameLine = c.sameLineCourseWidth > 0 ? 1 : 0;
        gPrintCourseNameWidth = c.sameLineCourseWidth;
        EXPECT_EQ(HJsmjh(Module1::gModel, s, v, c.codes), c.expected)
            << c.columnWidth << " " << c.codes.toStdString();
    }

    // A name whose second character is a blank: its first and third characters.
    gTeacherNames(0, 1) = QStringLiteral("张　三");
    v.mTeacherNameStyle = 0;
    v.mCourseTeacherSameLine = 0;
    v.mColumnWidthChars = 5;
    EXPECT_EQ(HJsmjh(Module1::gModel, s, v, QStringLiteral("001002")), QStringLiteral("张三＆戊己"));
}

TEST_F(NameHelpersTest, TeacherTextOfAClassLesson)
{
    // Class 初一１班, day 1: period 1 语文 by 张　三; period 3 英语 by 王大力 with 李小明 teaching jointly.
    EXPECT_EQ(HRkjsmc(programTableSource(), s, v, 7, 1, 1, 1), QStringLiteral("张　三"));
    v.mColumnWidthChars = 7;
    EXPECT_EQ(HRkjsmc(programTableSource(), s, v, 7, 1, 1, 3), QStringLiteral("王大力＆李小明"));
    EXPECT_EQ(HRkjsmc(programTableSource(), s, v, 7, 2, 1, 2), QStringLiteral("王大力"))
        << "no joint teaching in the other class";

    // The joint row also matches by the course text of the cell being built.
    gClassTimetable(1, 1, 4, 7, 1) = ClassCellText(6, 4, 0, kKindOrdinary);
    v.mCellCourseText = QStringLiteral("英语 ");
    EXPECT_EQ(HRkjsmc(programTableSource(), s, v, 7, 1, 1, 4), QStringLiteral("赵晓燕＆李小明"));
    v.mCellCourseText.clear();

    // The whole-school class meeting is given by each class's head teacher.
    EXPECT_EQ(HRkjsmc(programTableSource(), s, v, 8, 2, kSchoolLessonDay, kSchoolLessonPeriod),
        QStringLiteral("赵晓燕"));

    // The grade lesson taught by every teacher, or by none, by the teacher-name style.
    const int d = kGradeLessonDay, p = kGradeLessonPeriod;
    gUnifiedLessons(5, 1) = QStringLiteral("001002003004005");
    const QString all[] = { QStringLiteral("全　体"), QStringLiteral("全"), QStringLiteral("全体") };
    const QString none[] = { QString(), QStringLiteral("　"), QStringLiteral("　　") };
    for (int style = 0; style <= 2; ++style) {
        v.mTeacherNameStyle = style;
        gUnifiedLessons(5, 1) = QStringLiteral("001002003004005");
        EXPECT_EQ(HRkjsmc(programTableSource(), s, v, 7, 1, d, p), all[style]);
        gUnifiedLessons(5, 1) = QStringLiteral("000");
        EXPECT_EQ(HRkjsmc(programTableSource(), s, v, 7, 1, d, p), none[style]);
    }

    // The subject overview with rooms: the teacher padded to its width in text, then the full room name.
    v.mTeacherNameStyle = 1;
    v.mCellShowsRoom = 1;
    s.Kbzl = 3;
    const int day = 2, period = 1; // 物理 by 赵晓燕 in 实验室 for 初一１班
    ASSERT_EQ(ParseClassCell(gClassTimetable(1, day, period, 7, 1)).room, 1);
    EXPECT_EQ(HRkjsmc(programTableSource(), s, v, 7, 1, day, period), QStringLiteral("赵　　\r\n实验室"));
    gOutputToExcel = 1;
    EXPECT_EQ(HRkjsmc(programTableSource(), s, v, 7, 1, 1, 1), QStringLiteral("张\r\n　　　"));
}

TEST_F(NameHelpersTest, RoomTextOfAClassLesson)
{
    EXPECT_EQ(HRkjshim(Module1::gModel, v, 7, 1, 1, 4), QStringLiteral("实"))
        << "物理 in the laboratory, short name";
    v.mRoomNameStyle = 1;
    EXPECT_EQ(HRkjshim(Module1::gModel, v, 7, 1, 1, 4), QStringLiteral("实验室"));
    EXPECT_EQ(HRkjshim(Module1::gModel, v, 7, 1, 1, 1), QString()) << "a lesson without a room";
    EXPECT_EQ(HRkjshim(Module1::gModel, v, 7, 1, 1, 20), QString()) << "a period after the day";

    const int d = kGradeLessonDay, p = kGradeLessonPeriod;
    struct Case {
        QString rooms;
        int columnWidth;
        QString expected;
    };
    const Case cases[] = {
        { QStringLiteral("000"), 4, QString() },
        { QStringLiteral("002"), 4, QStringLiteral("体育馆") },
        { QStringLiteral("001002002"), 2, QStringLiteral("３室") },
        { QStringLiteral("001002002"), 4, QStringLiteral("３个室") },
    };
    v.mRoomNameStyle = 0;
    for (const Case& c : cases) {
        gUnifiedLessons(6, 1) = c.rooms;
        v.mColumnWidthChars = c.columnWidth;
        EXPECT_EQ(HRkjshim(Module1::gModel, v, 7, 1, d, p), c.expected) << c.rooms.toStdString();
    }
}

TEST_F(NameHelpersTest, ClassTextOfATeachersLesson)
{
    v.mColumnWidthChars = 4;
    v.mClassNameStyle = 1;
    const QString four = QStringLiteral("　　　　");
    // Teacher 1 teaches 初一１班 in period 1 of day 1.
    EXPECT_EQ(HRkbjm(programTableSource(), s, v, 1, 1, 1), QStringLiteral("初一１班　"));
    EXPECT_EQ(HRkbjm(programTableSource(), s, v, 1, 1, 0), four) << "code 0";
    for (int block = 2; block <= 8; ++block) {
        gTeacherTimetable(1, 2, 1, 1) = QString::number(block);
        EXPECT_EQ(HRkbjm(programTableSource(), s, v, 2, 1, 1), four) << "block " << block;
    }
    gTeacherTimetable(1, 2, 1, 1) = QStringLiteral("9");
    EXPECT_EQ(HRkbjm(programTableSource(), s, v, 2, 1, 1), QStringLiteral("　　　　　"))
        << "block 9 reads as grade 0";
    gTeacherTimetable(1, 2, 1, 1).clear();
    EXPECT_EQ(HRkbjm(programTableSource(), s, v, 2, 1, 1), four) << "an empty cell";

    // A period after the day: blanks, except when merging or comparing timetables.
    gTeacherTimetable(1, 1, 9, 1) = TeacherLessonCellText(1, 8, 2, 0);
    EXPECT_EQ(HRkbjm(programTableSource(), s, v, 1, 9, 1), four);
    for (const QString& mode : { QStringLiteral("合并正课补课课表"), QStringLiteral("比较课表") }) {
        gOperationMode = mode;
        EXPECT_EQ(HRkbjm(programTableSource(), s, v, 1, 9, 1), QStringLiteral("初二２班　"));
    }
    gOperationMode = QStringLiteral("打印");

    // The class meeting of the head teachers: the teacher's own class; in a room table "全校".
    EXPECT_EQ(HRkbjm(programTableSource(), s, v, kSchoolLessonDay, kSchoolLessonPeriod, 2),
        QStringLiteral("初一２班　"));
    gRoomTimetable(1, 2, 1, 1) = RoomUnifiedCellText(6, 2, kSeveralTeachers);
    s.Kbzl = 2;
    EXPECT_EQ(HRkbjm(programTableSource(), s, v, 2, 1, 1), QStringLiteral("全校"));

    // A grade lesson over at most three grades lists the grade names; over more, the scope or a word.
    s.Kbzl = 1;
    const int d = kGradeLessonDay, p = kGradeLessonPeriod;
    gUnifiedLessonScopes[1] = QStringLiteral("07000800");
    EXPECT_EQ(HRkbjm(programTableSource(), s, v, d, p, 3), QStringLiteral("初一初二"));
    gGradeNames[9] = QStringLiteral("初三");
    gGradeNames[10] = QStringLiteral("高一");
    gUnifiedLessonScopes[1] = QStringLiteral("0700080009001000");
    gPrintClassNameWidth = 6;
    EXPECT_EQ(HRkbjm(programTableSource(), s, v, d, p, 3), QStringLiteral("多级统一课　"))
        << "the four grades are wider than a class name";
    gClassNameWidth = 8;
    EXPECT_EQ(HRkbjm(programTableSource(), s, v, d, p, 3), QStringLiteral("初一初二初三"));

    // A whole-school lesson given by named teachers.
    gUnifiedLessons(5, 2) = QStringLiteral("001");
    gPrintClassNameWidth = 4;
    EXPECT_EQ(HRkbjm(programTableSource(), s, v, kSchoolLessonDay, kSchoolLessonPeriod, 1),
        QStringLiteral("全校统一"));
}

TEST_F(NameHelpersTest, ClassShortNamePrefixBySchoolType)
{
    gClassNames.redim({ { 1, 20 }, { 1, 1 } });
    gSchoolSystemYears[0] = 6;
    gSchoolSystemYears[1] = 3;
    gSchoolSystemYears[2] = 3;
    struct Case {
        int type;
        int grade;
        QString gradeName;
        QString className;
        QString expected;
    };
    const Case cases[] = {
        { 4, 7, QStringLiteral("初一"), QStringLiteral("初一１班"), QStringLiteral("一１班") },
        { 4, 6, QStringLiteral("预备"), QStringLiteral("预备１班"), QStringLiteral("预１班") },
        { 3, 10, QStringLiteral("高一"), QStringLiteral("高一２班"), QStringLiteral("一２班") },
        { 3, 9, QStringLiteral("初三"), QStringLiteral("初三２班"), QStringLiteral("初２班") },
        { 9, 7, QStringLiteral("初一"), QStringLiteral("初一３班"), QStringLiteral("初一３班") },
        { 8, 3, QStringLiteral("三年"), QStringLiteral("三年１班"), QStringLiteral("三１班") },
        { 1, 13, QStringLiteral("大一"), QStringLiteral("大一１班"), QStringLiteral("一１班") },
        // The class name decides first: a blank or "小" in front, a blank second character.
        { 7, 2, QStringLiteral("小二"), QStringLiteral("小二１班"), QStringLiteral("二１班") },
        { 4, 7, QStringLiteral("初一"), QStringLiteral("　一１班"), QStringLiteral("一１班") },
        { 4, 7, QStringLiteral("初一"), QStringLiteral("初　１班"), QStringLiteral("初１班") },
        // No numeral for the offset: the grade name's first character.
        { 7, 16, QStringLiteral("研修"), QStringLiteral("研修１班"), QStringLiteral("研１班") },
        { 4, 2, QStringLiteral("幼班"), QStringLiteral("幼班１班"), QStringLiteral("幼１班") },
    };
    for (const Case& c : cases) {
        gSchoolType = c.type;
        gGradeNames[c.grade] = c.gradeName;
        gClassNames(c.grade, 1) = c.className;
        EXPECT_EQ(HBjjc(c.grade, 1), c.expected) << "type " << c.type << " grade " << c.grade;
    }
}

TEST_F(NameHelpersTest, NamesByStyle)
{
    // Classes.
    EXPECT_EQ(HBjm(v, 0, 1), QStringLiteral("　　　　　"));
    EXPECT_EQ(HBjm(v, 7, 0), QStringLiteral("　　　　　"));
    EXPECT_EQ(HBjm(v, 7, 2), QStringLiteral("一２班　"));
    v.mClassNameStyle = 1;
    EXPECT_EQ(HBjm(v, 7, 2), QStringLiteral("初一２班　"));
    gSchoolType = 7;
    gClassNames(7, 2) = QStringLiteral("小一２班");
    EXPECT_EQ(HBjm(v, 7, 2), QStringLiteral("一２班"));

    // Grades.
    gSchoolType = 4;
    gGradeNames[7] = QStringLiteral("初　一");
    EXPECT_EQ(HNjm1(7), QStringLiteral("初一"));
    EXPECT_EQ(HNjm(7), QStringLiteral("初　一"));
    gSchoolType = 7;
    gGradeNames[7] = QStringLiteral("小一");
    EXPECT_EQ(HNjm1(7), QStringLiteral("一"));
    EXPECT_EQ(HNjm(7), QStringLiteral("　一"));

    // Courses: a one-character short name is widened when short names have two characters.
    EXPECT_EQ(HKcm(v, 1), QStringLiteral("语"));
    gCourseShortNameLength = 2;
    EXPECT_EQ(HKcm(v, 1), QStringLiteral("语　"));
    gCourseShortNames[2] = QStringLiteral("数学 ");
    EXPECT_EQ(HKcm(v, 2), QStringLiteral("数学"));
    v.mCourseNameStyle = 1;
    EXPECT_EQ(HKcm(v, 1), QStringLiteral("语文"));

    // Teachers.
    gTeacherNames(1, 3) = QStringLiteral("１班长"); // a numbered name: its first two characters
    gTeacherNames(1, 4) = QStringLiteral("赵＆钱"); // a joint name stays whole
    struct TeacherCase {
        int style;
        int teacher;
        QString expected;
    };
    const TeacherCase teachers[] = {
        { 0, 2, QStringLiteral("李小明") },
        { 1, 2, QStringLiteral("李") },
        { 2, 2, QStringLiteral("李明") },
        { 1, 0, QStringLiteral("　　") }, // code 0: the two-character form
        { 1, 3, QStringLiteral("１班") },
        { 1, 4, QStringLiteral("赵＆钱") },
    };
    for (const TeacherCase& c : teachers) {
        v.mTeacherNameStyle = c.style;
        EXPECT_EQ(HJsm(v, c.teacher), c.expected) << c.style << " " << c.teacher;
    }

    // Rooms and the school.
    EXPECT_EQ(HJshim(v, 2), QStringLiteral("体"));
    v.mRoomNameStyle = 1;
    EXPECT_EQ(HJshim(v, 2), QStringLiteral("体育馆"));
    gSchoolShortName = QStringLiteral("第一中学  ");
    EXPECT_EQ(HXxm(s), QStringLiteral("第一中学"));
    s.OptXxm = 1;
    EXPECT_EQ(HXxm(s), QStringLiteral("明德市第一中学"));
}

TEST_F(NameHelpersTest, CaptionAndSmallAccessors)
{
    gSchoolShortName = QStringLiteral("第一中学 ");
    gConditionsPath = QStringLiteral("/data/a_Qxsz.txt");
    gPrintRequest = 0;
    EXPECT_EQ(HDyctbt(QStringLiteral("K ")), QStringLiteral("K 第一中学  "));
    gPrintRequest = 3;
    EXPECT_EQ(HDyctbt(QString()), QStringLiteral("第一中学  全校条件 数据文件：/data/a_Qxsz.txt"));

    v.mBodyFontSize = 10.5f;
    EXPECT_EQ(HKdlmhzs(v, 24.5), 65);
    v.mBodyFontSize = 12;
    EXPECT_EQ(HKdlmhzs(v, 21), 49);

    EXPECT_EQ(Hs1(false, 3, 7), QStringLiteral("　　７"));
    EXPECT_EQ(Hs1(true, 3, 7), QStringLiteral("007"));
    gOutputToExcel = 1;

    EXPECT_EQ(HCqls(s), 1);
    s.OptCq = 0;
    EXPECT_EQ(HCqls(s), 2);

    EXPECT_FALSE(HKbqyrq(s).isValid());
    s.DTPickerQyrq = QStringLiteral("2024/09/02");
    EXPECT_EQ(HKbqyrq(s), QDate(2024, 9, 2));

    EXPECT_EQ(HKch(s), 0) << "no current course";
    s.LstKc.items = QStringList { QStringLiteral("001语文"), QStringLiteral("012数学") };
    s.LstKc.current = 1;
    EXPECT_EQ(HKch(s), 12);

    s.LstNj.items = QStringList { QStringLiteral("07初一"), QStringLiteral("08初二") };
    s.LstNj.current = 1;
    EXPECT_EQ(HNjh(s), 8);
    s.LstNj.items[1] = QStringLiteral("08高二");
    EXPECT_EQ(HNjh(s), 0) << "matched by name, not by code";
}

} // namespace
