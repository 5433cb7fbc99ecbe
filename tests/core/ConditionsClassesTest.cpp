#include "ConditionsTestSupport.h"

#include "platform/Gbk.h"

using namespace Module1;
using namespace conditionstest;

namespace {

const QString kClassLabel
    = QStringLiteral("'班级名（用3~6个字表示）和班主任教师号、人数（若为0则表示未输入）：");

QStringList noRooms()
{
    return { QStringLiteral("'教室数："), QStringLiteral(" 0 ") };
}

// One grade block: its label, the class count and, when there are classes, the name and class lines.
QStringList gradeBlock(int grade, const QString& name, const QStringList& classes)
{
    const QString g = QStringLiteral("%1").arg(grade, 2, 10, QLatin1Char('0'));
    QStringList l { QStringLiteral("'") + g + QStringLiteral("年级的班级数"),
        QStringLiteral(" %1 ").arg(classes.size()) };
    if (!classes.isEmpty())
        l << QStringLiteral("'") + g + QStringLiteral("年级名：") << name << kClassLabel << classes;
    return l;
}

QStringList school(int type, const QStringList& blocks, const QStringList& rooms = noRooms())
{
    return rooms + QStringList { QStringLiteral("'学校类型："), QStringLiteral(" %1 ").arg(type) } + blocks
        + QStringList { QStringLiteral("'不排次数："), QStringLiteral(" 0 ") };
}

QString classLine(const QString& name, int head = 0, int students = 0)
{
    return name + QStringLiteral(", %1 , %2 ,").arg(head).arg(students);
}

class ConditionsClassesTest : public ConditionsTest {
protected:
    void SetUp() override
    {
        ConditionsTest::SetUp();
        SetCalendarDefaults(); // stage years 6, 3, 3, 4
        setTeachers(60);
    }
};

} // namespace

TEST_F(ConditionsClassesTest, Rooms)
{
    dialogs->answerInput(QStringLiteral("机2"));
    auto& r = reader(school(4, {},
        { QStringLiteral("'教室数："), QStringLiteral(" 3 "),
            QStringLiteral("'教室代码，名称（6个字），简称（5个字），容量："),
            QStringLiteral("001,微机室1,微1, 50 "), QStringLiteral("002,微机室2,, 48 "),
            QStringLiteral("003,微机室1,微1, 0 ") }));
    EXPECT_EQ(r.readRoomsAndClasses(), ConditionsReader::Next::Continue);
    EXPECT_EQ(gRoomCount, 3);
    EXPECT_EQ(gRoomNames[1], QStringLiteral("微机室１"));
    EXPECT_EQ(gRoomShortNames[1], QStringLiteral("微１"));
    EXPECT_EQ(gRoomShortNames[2], QStringLiteral("机２")) << "the answer, digits in full width";
    EXPECT_EQ(gRoomCapacity[2], 48);
    EXPECT_EQ(gRoomNameWidth, 4);
    EXPECT_EQ(gRoomShortNameWidth, 2);
    EXPECT_EQ(gRoomTimetable.ubound(4), 5);
    EXPECT_EQ(gRoomUnifiedLessonCount.ubound(), 3);

    const QString where = QStringLiteral(
        "，请在“全校条件”模块第④页“专用教室和作息时间”的表格里直接修改（输入新值后要回车）！");
    EXPECT_EQ(dialogs->texts(),
        (QStringList { QStringLiteral("请输入教室微机室２的简称（1~5个字）："),
            QStringLiteral("　　第1个教室名和第3个教室名相同，都是微机室１") + where,
            QStringLiteral("　　第1个教室简称和第3个教室简称相同，都是微１") + where }));
}

TEST_F(ConditionsClassesTest, GradeRangeOfEachSchoolType)
{
    struct {
        int type, first, last;
    } cases[] = { { 1, 13, 16 }, { 2, 7, 12 }, { 3, 10, 12 }, { 4, 7, 9 }, { 5, 7, 16 }, { 6, 10, 16 },
        { 7, 1, 6 }, { 8, 1, 9 }, { 9, 1, 12 }, { 10, 1, 16 }, { 11, 1, 4 }, { 12, 7, 9 }, { 13, 7, 12 } };
    for (const auto& c : cases) {
        reader(school(c.type, {})).readRoomsAndClasses();
        EXPECT_EQ(gFirstGrade, c.first) << "type " << c.type;
        EXPECT_EQ(gLastGrade, c.last) << "type " << c.type;
        EXPECT_EQ(gGradeCount, c.last - c.first + 1);
    }
    // Stage years that reach past grade 20 cannot be read.
    gSchoolSystemYears[3] = 9;
    EXPECT_THROW(reader(school(1, {})).readRoomsAndClasses(), platform::RuntimeError);
}

TEST_F(ConditionsClassesTest, ClassNamesGradeNamesAndHeadTeachers)
{
    const QString a3a0 = platform::gbk::decode(QByteArray("\xA3\xA0"));
    ASSERT_EQ(a3a0.size(), 1);
    auto& r = reader(school(4,
        gradeBlock(7, QStringLiteral("初一"),
            { classLine(QStringLiteral("初一１班　　"), 3, 45),
                classLine(QStringLiteral("初一２班") + a3a0, 0, 44) })
            + gradeBlock(
                8, QStringLiteral("一"), { classLine(QStringLiteral("一(1)班"), 5), classLine(QString()) })
            + gradeBlock(9, QStringLiteral("初三"), {})));
    EXPECT_EQ(r.readRoomsAndClasses(), ConditionsReader::Next::Continue);
    EXPECT_EQ(stream().readInt(), 0) << "the stretch stops after the label of the do-not-schedule count";

    EXPECT_EQ(gClassesPerGrade[7], 2);
    EXPECT_EQ(gClassesPerGrade[8], 2);
    EXPECT_EQ(gClassesPerGrade[9], 0);
    EXPECT_EQ(gTotalClassCount, 4);
    EXPECT_EQ(gMaxClassesPerGrade, 2);
    EXPECT_EQ(gHighestClassGrade, 8);
    EXPECT_EQ(gClassNameWidth, 6);
    EXPECT_EQ(gPrintClassNameWidth, 6);
    // Trailing padding is dropped; a one-character grade name gets a "　" in front and so do its classes;
    // a grade takes its name from its class names; an unnamed class is named after its grade.
    EXPECT_EQ(gClassNames(7, 1), QStringLiteral("初一１班　　"));
    EXPECT_EQ(gClassNames(7, 2), QStringLiteral("初一２班　　"));
    EXPECT_EQ(gClassNames(8, 1), QStringLiteral("　一（１）班"));
    EXPECT_EQ(gGradeNames[8], QStringLiteral("　一"));
    EXPECT_EQ(gClassNames(8, 2), QStringLiteral("　一２　　　"));
    EXPECT_EQ(gHeadTeacher(7, 1), 3);
    EXPECT_EQ(gHeadTeacher(8, 1), 5);
    EXPECT_EQ(gClassStudentCount(7, 2), 44);
    EXPECT_EQ(gHeadTeacherPresence[0], 1);
    EXPECT_EQ(gClassTimetable.ubound(4), 9);
    EXPECT_EQ(gClassTimetable.ubound(5), 2);
    EXPECT_EQ(gClassDataFinished.ubound(2), 2);
    EXPECT_TRUE(dialogs->prompts.empty());

    // A grade named 高一 whose classes are 一(1)班 takes "一(" from them.
    ResetModel();
    SetCalendarDefaults();
    setTeachers(5);
    reader(school(3, gradeBlock(10, QStringLiteral("高一"), { classLine(QStringLiteral("一(1)班")) })))
        .readRoomsAndClasses();
    EXPECT_EQ(gGradeNames[10], QStringLiteral("一("));
}

TEST_F(ConditionsClassesTest, ClassNameChecks)
{
    reader(school(7,
               gradeBlock(1, QStringLiteral("一年"),
                   { classLine(QStringLiteral("一年级一班")), classLine(QStringLiteral("一年级一班")),
                       classLine(QString()), classLine(QString()) })
                   + gradeBlock(2, QStringLiteral("二年"), { classLine(QStringLiteral("二年级实验一班")) })
                   + gradeBlock(3, {}, {}) + gradeBlock(4, {}, {}) + gradeBlock(5, {}, {})
                   + gradeBlock(6, {}, {})))
        .readRoomsAndClasses();
    EXPECT_EQ(dialogs->texts(),
        (QStringList { QStringLiteral("班级名的字数不能大于6，需要修改过长的班级名！"),
            QStringLiteral("　　一年年级的第1班和第2班的班级名相同，都是一年级一班，请在第①页“学校和班级”的右"
                           "边表格中直接修改"
                           "（输入新值后要回车）！修改后“确定”按纽。") }));
    EXPECT_EQ(gClassNames(1, 3), QStringLiteral("一年３　　　　"));
    EXPECT_EQ(gClassNames(1, 4), QStringLiteral("一年４　　　　"));

    // A file that ends its grade blocks early skips these checks.
    ResetModel();
    dialogs->prompts.clear();
    SetCalendarDefaults();
    setTeachers(5);
    reader(school(7,
               gradeBlock(1, QStringLiteral("一年"),
                   { classLine(QStringLiteral("一年级一班")), classLine(QStringLiteral("一年级一班")) })))
        .readRoomsAndClasses();
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(ConditionsClassesTest, NinetyTwoClassesAreReadNinetyThreeRefused)
{
    auto classes = [](int n) {
        QStringList l;
        for (int k = 1; k <= n; ++k)
            l << classLine(QStringLiteral("初一") + QString::number(k) + QStringLiteral("班"));
        return l;
    };
    EXPECT_EQ(reader(school(4, gradeBlock(7, QStringLiteral("初一"), classes(92)))).readRoomsAndClasses(),
        ConditionsReader::Next::Continue);
    EXPECT_EQ(gClassesPerGrade[7], 92);
    EXPECT_EQ(gMaxClassesPerGrade, 92);
    EXPECT_TRUE(dialogs->prompts.empty());

    ResetModel();
    SetCalendarDefaults();
    setTeachers(5);
    EXPECT_EQ(reader(school(4,
                         gradeBlock(7, QStringLiteral("初一"), classes(2))
                             + gradeBlock(8, QStringLiteral("初二"), classes(93))))
                  .readRoomsAndClasses(),
        ConditionsReader::Next::Stop);
    EXPECT_EQ(dialogs->texts(),
        QStringList { QStringLiteral("每个年级的班级数不能超过92，请减少8年级的班级数！") });
    EXPECT_EQ(gClassesPerGrade[7], 2) << "what was read before stays";
    EXPECT_EQ(gClassesPerGrade[8], 0) << "a count the arrays were never sized for is not kept";
}

TEST_F(ConditionsClassesTest, HeadTeacherAboveTheTeacherCountIsAskedUntilItFits)
{
    dialogs->answerInput(QStringLiteral("99"));
    dialogs->answerInput(QStringLiteral("-1"));
    dialogs->answerInput(QStringLiteral("12"));
    reader(school(4, gradeBlock(7, QStringLiteral("初一"), { classLine(QStringLiteral("初一１班"), 80) })))
        .readRoomsAndClasses();
    EXPECT_EQ(gHeadTeacher(7, 1), 12);
    ASSERT_EQ(dialogs->prompts.size(), 3u);
    EXPECT_EQ(dialogs->prompts[0].text,
        QStringLiteral("　　初一１班班的班主任代码80大于教师人数60，需修改！请用半角数字输入初一１班班新的班"
                       "主任代码（0～60，0表示无班主任）："));
}

TEST_F(ConditionsClassesTest, PendingDeletionOfAHeadTeacherIsRefusedAndTheReadGoesOn)
{
    gDeletedTeacherCode = 5;
    auto& r = reader(school(4,
        gradeBlock(7, QStringLiteral("初一"),
            { classLine(QStringLiteral("初一１班"), 4), classLine(QStringLiteral("初一２班"), 5) })
            + gradeBlock(8, QStringLiteral("初二"), { classLine(QStringLiteral("初二１班"), 6) })));
    EXPECT_EQ(r.readRoomsAndClasses(), ConditionsReader::Next::Continue);
    EXPECT_EQ(gDeletedTeacherCode, 0);
    EXPECT_EQ(dialogs->texts(), QStringList { QStringLiteral("5号教师教师5是初一２班的班主任，不能删除！") });
    EXPECT_EQ(gHeadTeacher(7, 2), 5) << "the head teacher stays: the deletion is cancelled";
    EXPECT_EQ(gClassesPerGrade[8], 1) << "the read goes on after the refusal";
}

TEST_F(ConditionsClassesTest, AnUpgradeMovesClassesToTheirNextGrade)
{
    gUpgradeInProgress = 1;
    reader(school(4,
               gradeBlock(7, QStringLiteral("初一"),
                   { classLine(QStringLiteral("初一１班"), 1), classLine(QStringLiteral("初一２班"), 2) })
                   + gradeBlock(8, QStringLiteral("初二"), { classLine(QStringLiteral("初二１班"), 3) })
                   + gradeBlock(9, QStringLiteral("初三"), { classLine(QStringLiteral("初三１班"), 4) })))
        .readRoomsAndClasses();
    EXPECT_EQ(gClassesPerGrade[8], 2);
    EXPECT_EQ(gClassesPerGrade[9], 1);
    EXPECT_EQ(gClassesPerGrade[7], 1) << "the top grade wraps to the new intake";
    EXPECT_EQ(gHeadTeacher(8, 2), 2);
    EXPECT_EQ(gHeadTeacher(9, 1), 3);
    EXPECT_EQ(gHeadTeacher(7, 1), 4);
    EXPECT_EQ(gClassNames(7, 1), QStringLiteral("初一１班")) << "names stay with the grade";
}

TEST_F(ConditionsClassesTest, ACollegeUpgradeMakesItsLastGradeTheNewIntake)
{
    gUpgradeInProgress = 1;
    gSchoolYearStartDate = QStringLiteral("2023/ 9/ 1");
    reader(
        school(1,
            gradeBlock(13, QStringLiteral("２３"), { classLine(QStringLiteral("２３１班"), 1) })
                + gradeBlock(14, QStringLiteral("２２"), { classLine(QStringLiteral("２２１班"), 2) })
                + gradeBlock(15, QStringLiteral("２１"), { classLine(QStringLiteral("２１１班"), 3) })
                + gradeBlock(16, QStringLiteral("２０"),
                    { classLine(QStringLiteral("２０１班"), 4), classLine(QStringLiteral("２０２班"), 5) })))
        .readRoomsAndClasses();
    EXPECT_EQ(gClassesPerGrade[13], 2);
    EXPECT_EQ(gClassesPerGrade[14], 1);
    EXPECT_EQ(gHeadTeacher(13, 2), 5);
    EXPECT_EQ(gHeadTeacher(16, 1), 3);
    EXPECT_EQ(gGradeNames[13], QStringLiteral("２４")) << "named after the new intake's year";
    EXPECT_EQ(gClassNames(13, 1), QStringLiteral("２４１"));
    EXPECT_EQ(gClassNames(13, 2), QStringLiteral("２４２"));
    EXPECT_EQ(gGradeNames[14], QStringLiteral("２３"))
        << "every other grade takes the name of the grade below";
}
