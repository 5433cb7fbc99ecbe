/*
 * Checks the opening part of a conditions file, which holds the term date, school name and day
 * structure, and the ways in which a read can end early. Most tests build that part with
 * frameLines, run readFrame and compare the globals. Others call readFirstPass on a short list or
 * LoadSchoolConditions on a real path. Repairs go through the scripted dialogs, whose answers must
 * be queued before the read starts. Globals persist between reads, so loops over cases reset the
 * model first.
 */
#include "ConditionsTestSupport.h"

#include "core/Messages.h"
#include "platform/Errors.h"

using namespace Module1;
using namespace conditionstest;

namespace {

QStringList frameLines(const QString& date, const QString& range = QStringLiteral("050108"),
    const QString& periods = QStringLiteral(" 8 "),
    const QString& morningLabel = QStringLiteral("'上午节数："),
    const QString& nameLabel = QStringLiteral("'学校全称（级名模式：2)："),
    const QString& name = QStringLiteral("实验中学"))
{
    // Morning and afternoon are fixed at 4 and 3 periods, so whatever a test gives beyond 7
    // periods a day becomes evening. In the range, 050108 means up to weekday 5, periods 1 to 8.
    return { kHeader,
        QStringLiteral("'注意：以下各数据间的逗号必需是英文半角标点，不能是中文标点！说明中的逗号必需用中文标"
                       "点，不能用英文标点！"),
        QStringLiteral("'开学日期："), date, QStringLiteral("'小学、初中、高中、大学的学制："),
        QStringLiteral(" 6 , 3 , 3 , 4 "), nameLabel, name, QStringLiteral("'起始星期："),
        QStringLiteral(" 1 "), QStringLiteral("'结束星期："), QStringLiteral(" 5 "),
        QStringLiteral("'每天节数（必须大于或等于下面的上午节数与下午节数之和）："), periods, morningLabel,
        QStringLiteral(" 4 "), QStringLiteral("'下午节数："), QStringLiteral(" 3 "),
        QStringLiteral("'正课星期节次范围：（1、2位－正课最大星期，3、4位－正课最小节次，5、6位－正课最大节次"
                       "，必须小于或等于每天节数）"),
        range };
}

class ConditionsFrameTest : public ConditionsTest { };

} // namespace

TEST_F(ConditionsFrameTest, TermAndSchoolYearStart)
{
    // A spring date moves to September of the year before and keeps its day: 2023/2/6 gives
    // 2022/9/6. August already starts its own school year. Month and day are stored two characters
    // wide, filled with a blank and not a zero.
    struct {
        const char* line;
        int upgrade;
        const char* term;
        const char* schoolYear;
    } cases[] = {
        { "2023/ 2/ 6", 0, "2023/ 2/ 6",
            "2022/ 9/ 6" }, // a spring term belongs to the year begun last autumn
        { "2023/9/1", 0, "2023/ 9/ 1", "2023/ 9/ 1" },
        { "2023/08/31  ", 0, "2023/ 8/31", "2023/ 8/31" },
        { "2023/ 2/20", 1, "2026/ 2/20", "2025/ 9/20" }, // an upgrade takes the year of today (2026)
        { "2023/10/ 8", 1, "2026/10/ 8", "2026/10/ 8" },
    };
    for (const auto& c : cases) {
        // Without the reset, values left by the case before could satisfy the checks of the next.
        ResetModel();
        gUpgradeInProgress = c.upgrade;
        reader(frameLines(QString::fromUtf8(c.line))).readFrame();
        EXPECT_EQ(gTermStartDate, QString::fromUtf8(c.term)) << c.line;
        EXPECT_EQ(gSchoolYearStartDate, QString::fromUtf8(c.schoolYear)) << c.line;
    }
}

TEST_F(ConditionsFrameTest, DayStructureAndSchoolName)
{
    reader(frameLines(QStringLiteral("2023/ 9/ 1"), QStringLiteral("050108"), QStringLiteral(" 9 "),
               QStringLiteral("'上午节数（上午首节是早自习）：")))
        .readFrame();
    // The version is held as a whole number in hundredths, so 29.95 becomes 2995.
    EXPECT_EQ(gFileVersion, 2995);
    EXPECT_EQ(gSchoolSystemYears[3], 4);
    // The naming mode is taken from inside the label 级名模式：2, not from a value line.
    EXPECT_EQ(gGradeNamingMode, 2);
    EXPECT_EQ(gSchoolFullName, QStringLiteral("实验中学　")) << "padded to 5 characters";
    EXPECT_EQ(gFirstWeekday, 1);
    EXPECT_EQ(gLastWeekday, 5);
    EXPECT_EQ(gDaysPerWeek, 5);
    EXPECT_EQ(gDayLabels(2, 3), QStringLiteral("星期三"));
    EXPECT_EQ(gPeriodsPerDay, 9);
    // This too comes from the wording of a label, the one for morning periods; with the plain
    // label the flag is 0, as the second part of the test shows.
    EXPECT_EQ(gEarlyStudyFirstPeriod, 1);
    EXPECT_EQ(gMorningPeriods, 4);
    EXPECT_EQ(gAfternoonPeriods, 3);
    // What is left of the day after morning and afternoon: 9 - 4 - 3 = 2.
    EXPECT_EQ(gEveningPeriods, 2);
    EXPECT_EQ(gBellSchedule.ubound(2), 9);
    EXPECT_EQ(gRegularLastPeriod, 8);
    EXPECT_EQ(gMakeUpSeparate, 1) << "period 9 lies outside the regular range";
    EXPECT_TRUE(dialogs->prompts.empty());

    // A name already in memory (from the settings) wins; a label without the mode leaves the mode alone.
    ResetModel();
    gSchoolFullName = QStringLiteral("某某县第一中学");
    gGradeNamingMode = 3;
    reader(frameLines(QStringLiteral("2023/ 9/ 1"), QStringLiteral("050108"), QStringLiteral(" 8 "),
               QStringLiteral("'上午节数："), QStringLiteral("'学校全称："), QStringLiteral("一中")))
        .readFrame();
    EXPECT_EQ(gSchoolFullName, QStringLiteral("某某县第一中学"));
    EXPECT_EQ(gGradeNamingMode, 3);
    EXPECT_EQ(gEarlyStudyFirstPeriod, 0);
}

TEST_F(ConditionsFrameTest, RegularRangeDecidesSeparateMakeUp)
{
    struct {
        const char* range;
        // With 8 periods on weekdays 1 to 5, only 050108 covers the whole week. The others leave
        // out period 8, weekday 5 and period 1 in turn, and a single gap is enough to set the
        // flag.
        int makeUp;
    } cases[] = { { "050108", 0 }, { "050107", 1 }, { "040108", 1 }, { "050208", 1 } };
    for (const auto& c : cases) {
        ResetModel();
        reader(frameLines(QStringLiteral("2023/9/1"), QString::fromUtf8(c.range))).readFrame();
        EXPECT_EQ(gMakeUpSeparate, c.makeUp) << c.range;
    }
    // These values come from the last case, 050208, as the loop leaves its state behind.
    EXPECT_EQ(gRegularLastWeekday, 5);
    EXPECT_EQ(gRegularFirstPeriod, 2);
    EXPECT_EQ(gRegularLastPeriod, 8);
}

TEST_F(ConditionsFrameTest, CollegeGradesAreNamedAfterTheirIntakeYear)
{
    gSchoolType = 1;
    // March 2024 belongs to the school year begun in 2023, so the first college grade, 13, is
    // named ２３ and each later one is a year older. The four years of the last school stage give
    // grades 13 to 16.
    reader(frameLines(QStringLiteral("2024/ 3/ 1"))).readFrame();
    EXPECT_EQ(gGradeNames[13], QStringLiteral("２３"));
    EXPECT_EQ(gGradeNames[14], QStringLiteral("２２"));
    EXPECT_EQ(gGradeNames[15], QStringLiteral("２１"));
    EXPECT_EQ(gGradeNames[16], QStringLiteral("２０"));
    EXPECT_EQ(gGradeNames[12], QString());
}

TEST_F(ConditionsFrameTest, RegularRangePastTheDayIsAskedUntilItFits)
{
    // The first three answers are for the periods of a day and the last two for the last regular
    // period. An answer out of range leads to the same question again.
    dialogs->answerInput(QStringLiteral("25")); // more than the range's last period
    dialogs->answerInput(QStringLiteral("6")); // no room for 4 morning and 3 afternoon periods
    dialogs->answerInput(QStringLiteral("9"));
    dialogs->answerInput(QStringLiteral("12"));
    dialogs->answerInput(QStringLiteral("8.6")); // rounds to 9
    reader(frameLines(QStringLiteral("2023/9/1"), QStringLiteral("050109"))).readFrame();

    ASSERT_EQ(dialogs->prompts.size(), 5u);
    EXPECT_EQ(dialogs->prompts[0].kind, testkit::Prompt::Input);
    // The lower bound 7 is 4 morning plus 3 afternoon periods, and the upper bound 9 is the last
    // period of the range.
    EXPECT_EQ(dialogs->prompts[0].text,
        QStringLiteral(
            "　　正课最大节次9不能大于每天节数8，需修改！\r\n　　请用半角数字输入每天节数（7～9）:"));
    // Asked once the day has been set to 9. The answer 12 is above that and is refused, so a fifth
    // prompt follows.
    EXPECT_EQ(dialogs->prompts[3].text, QStringLiteral("　　请再用半角数字输入正课最大节次（1～9）:"));
    EXPECT_EQ(gPeriodsPerDay, 9);
    EXPECT_EQ(gRegularLastPeriod, 9);
    // Everything that depends on the day's periods follows the repaired count.
    EXPECT_EQ(gEveningPeriods, 2);
    EXPECT_EQ(gBellSchedule.ubound(2), 9);
    EXPECT_EQ(gMakeUpSeparate, 0);
}

TEST_F(ConditionsFrameTest, CancelledDayRepairEndsTheRead)
{
    // An empty answer counts as cancelling. The exception leaves readFrame at once, so there is no
    // second prompt.
    dialogs->answerInput(QString());
    EXPECT_THROW(reader(frameLines(QStringLiteral("2023/9/1"), QStringLiteral("050109"))).readFrame(),
        ConditionsReader::RepairCancelled);
    EXPECT_EQ(dialogs->prompts.size(), 1u);
}

TEST_F(ConditionsFrameTest, FirstPassCountsGradesWithClasses)
{
    // A grade with 0 classes has no name or class lines, and the next grade's label follows
    // directly. The pass has to cope with that, and with lines it has no use for, such as "x,y".
    platform::FieldReader in(QStringList { kHeader, QStringLiteral("x,y"), QStringLiteral("'学校类型："),
        QStringLiteral(" 4 "), QStringLiteral("'高中年级数："), QStringLiteral(" 3 "),
        QStringLiteral("'07年级的班级数"), QStringLiteral(" 2 "), QStringLiteral("'07年级名："),
        QStringLiteral("初一"), QStringLiteral("'班级名："), QStringLiteral("初一１班, 1 , 45 ,"),
        QStringLiteral("初一２班, 0 , 0 ,"), QStringLiteral("'08年级的班级数"), QStringLiteral(" 0 "),
        QStringLiteral("'09年级的班级数"), QStringLiteral(" 1 "), QStringLiteral("'09年级名："),
        QStringLiteral("初三"), QStringLiteral("'班级名："), QStringLiteral("初三１班, 0 , 0 ,"),
        QStringLiteral("'不排次数："), QStringLiteral(" 0 ") });
    ConditionsReader::readFirstPass(in);
    EXPECT_EQ(gFileVersion, 2995);
    EXPECT_EQ(gSchoolType, 4);
    // Grades 7 and 9 have classes and grade 8 has none, so the result is 2. It counts grades, not
    // the three classes.
    EXPECT_EQ(gConditionsReadState[0], 2);
}

TEST_F(ConditionsFrameTest, MissingFileChangesNothing)
{
    gConditionsPath = path(QStringLiteral("无此文件_Qxsz.txt"));
    // A marker value: if the load touched the model before finding that there is no file, it would
    // not survive.
    gSchoolType = 7;
    LoadSchoolConditions();
    EXPECT_EQ(gSchoolType, 7);
    EXPECT_EQ(gTermStartDate, QString());
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(ConditionsFrameTest, DamagedFilesEndTheProgramWithTheDamageMessage)
{
    // Replaces a line by its index in the small school: 3 is the date, 13 the periods a day and 25
    // a course line.
    auto smallSchoolWith = [](int line, const char* text) {
        QStringList l = smallSchoolFile();
        l[line] = QString::fromUtf8(text);
        return l;
    };
    const QStringList damaged[] = {
        { kHeader }, // only the header
        {}, // empty
        smallSchoolWith(3, "2023/13/45"), // a date line that is no date
        smallSchoolWith(13, " 21 "), // more periods than a day can have
        smallSchoolWith(25, "数学,数,一,11111111000000000000,").mid(0, 40), // cut short in the courses
    };
    for (const QStringList& lines : damaged) {
        ResetModel();
        // Prompts pile up over the loop, and the check for exactly one would fail from the second
        // case on.
        dialogs->prompts.clear();
        writeConditionsFile(lines);
        // The warning is shown before the exception is thrown, so the dialog is already recorded
        // when the checks below run.
        EXPECT_THROW(LoadSchoolConditions(), platform::ProgramEndRequested);
        ASSERT_EQ(dialogs->prompts.size(), 1u);
        EXPECT_EQ(dialogs->prompts[0].kind, testkit::Prompt::Warning);
        EXPECT_EQ(dialogs->prompts[0].text, ConditionsFileDamagedText());
    }
}
