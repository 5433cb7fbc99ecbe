// The hints before scheduling, on the demonstration school read without its timetable (5 days of 8
// periods, 45 teachers, no class scheduled) and loaded as the window loads it.
#include "DemoSchool.h"

#include "adjust/KbHints.h"
#include "adjust/KbLoad.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "support/GoldenText.h"
#include "support/TestEnv.h"

using namespace Module1;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

class KbHintsTest : public testkit::ModelTest {
protected:
    void load(bool withTimetable = false)
    {
        adjusttest::copyDemoSchool(tempDir.path(), withTimetable);
        adjusttest::readSchool();
        adjust::LoadWithoutWindow(store);
    }
    static QString item(int t) { return platform::Code(t, 3) + platform::TrimRight(gTeacherNames(0, t)); }
    // Teacher t alone has lessons; its long-term week is free but for `blocked` cells of its own request.
    static void onlyTeacher(int t, int lessons, int blocked)
    {
        for (int i = 1; i <= gTeacherCount; ++i)
            gTeacherLessonCount[i] = 0;
        for (int r = 1; r <= gRoomCount; ++r)
            gRoomLessonCount[r] = 0;
        gTeacherLessonCount[t] = lessons;
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p)
                gTeacherTimetable(1, d, p, t)
                    = (d - gFirstWeekday) * gPeriodsPerDay + p <= blocked ? QStringLiteral("2") : QString();
    }
    schedule::SchedulingSession session;
    schedule::NullTimetableView view;
    schedule::TimetableStore store { session, view };
};

TEST_F(KbHintsTest, FreePeriodsAgainstLessonsByTheDifficultyThreshold)
{
    load();
    ASSERT_EQ(gPeriodsPerDay * gDaysPerWeek, 40);
    const int t = 30;
    const QString hardAdvice = QStringLiteral(
        "　　以上教师的课表可能难排。为了使排课更加顺利，建议先用“人师（电脑指导人工编排教师"
        "课表）”方式排这些教师的课表（"
        "方法请见《用户手册》“排课调课”一页的“人师：电脑指引人工编排教师课表”一节），然后再用“机排”"
        "方式排各班级课表。\r\n"
        "　　如果您认为这些教师的空位不算少，课表不会难排，并且不希望出现本提示，请按“关闭”"
        "按钮退到主菜单，按“设置”按钮，"
        "在第4页“其他设置”的“难排值”框选择更小的值。\r\n\r\n");
    struct Case {
        int lessons;
        int threshold;
        QString hints;
    };
    const Case cases[] = {
        // 4 blocked cells leave 36 free periods.
        { 37, 0,
            item(t)
                + QStringLiteral("：该教师课表中可排课的节数为36，小于该教师需排课的节数37；\r\n以上教师的课"
                                 "表无法排！\r\n\r\n") },
        { 34, 2,
            QStringLiteral("　　") + item(t)
                + QStringLiteral("：该教师课表中可排课的节数为36，该教师需排课的节数为34；\r\n")
                + hardAdvice },
        { 34, 0, QString() }, // threshold 0: nobody is hard
        { 32, 2, QString() }, // 4 spare periods, as many as 10 % of 40: not hard
        { 36, 2, QString() }, // as many free periods as lessons: in neither list
    };
    for (const Case& c : cases) {
        onlyTeacher(t, c.lessons, 4);
        gDifficultyThresholdIndex = c.threshold;
        EXPECT_EQ(adjust::FreePeriodHints(), c.hints) << c.lessons << " " << c.threshold;
    }
    // Rooms with more lessons than the week's cells; nothing once every class is scheduled.
    onlyTeacher(t, 0, 0);
    ASSERT_GT(gRoomCount, 0);
    gRoomLessonCount[1] = 41;
    const QString rooms = adjust::FreePeriodHints();
    EXPECT_TRUE(rooms.startsWith(platform::Code(1, 3) + platform::TrimRight(gRoomNames[1])
        + QStringLiteral(
            "：该教室课表中可排课的节数为40，小于该教室需排课的节数41；\r\n　　以上教室课表可能难排。")))
        << rooms.toStdString();
    gScheduledClassCount = gTotalClassCount;
    EXPECT_EQ(adjust::FreePeriodHints(), QString());
}

TEST_F(KbHintsTest, CoursesWithoutATeacherByClassAndGrade)
{
    load();
    gPromptUnassignedTeacher = 1;
    const QString advice = QStringLiteral(
        "　　如果需要安排教师，请按“上步”按钮退到“班级排课数据”模块进行修改。\r\n"
        "　　如果不需要本提示，请在主菜单按“设置”按钮，在第4页“其他设置”中不选<若非“空课”、“自习”的"
        "课程未安排教师则提示>。\r\n\r\n");
    EXPECT_EQ(adjust::UnassignedTeacherHints(), QString());

    // Every class of grade 9 misses a teacher: the grade is named, none of its classes.
    for (int c = 1; c <= gClassesPerGrade[9]; ++c)
        gClassCourseData(1, 2, 9, c) = 0;
    // 初一2班 has no entries at all: listed even with the option off.
    const int entries = gClassCourseCount(7, 2);
    gClassCourseCount(7, 2) = 0;
    gPromptUnassignedTeacher = 0;
    EXPECT_EQ(adjust::UnassignedTeacherHints(),
        QStringLiteral("　　以下班级有的课程（非自习、非空课）没有安排教师：\r\n　　")
            + ClassListText(QStringLiteral("0702")) + kCrLf + advice);
    gPromptUnassignedTeacher = 1;
    EXPECT_EQ(adjust::UnassignedTeacherHints(),
        QStringLiteral("　　以下年级各班有的课程（非自习、非空课）没有安排教师：\r\n　　")
            + platform::Trim(gGradeNames[9])
            + QStringLiteral("年级\r\n　　以下班级有的课程（非自习、非空课）没有安排教师：\r\n　　")
            + ClassListText(QStringLiteral("0702")) + kCrLf + advice);

    // Self-study, free periods and activities need no teacher.
    gClassCourseCount(7, 2) = entries;
    for (int c = 1; c <= gClassesPerGrade[9]; ++c)
        gClassCourseData(1, 2, 9, c) = 1;
    const int course = gClassCourseData(1, 1, 8, 1);
    gClassCourseData(1, 2, 8, 1) = 0;
    for (const char* name : { "自习", "晚自修", "空课", "午休", "课外活动", "综合实践活", "倒班" }) {
        gCourseNames[course] = QString::fromUtf8(name);
        EXPECT_EQ(adjust::UnassignedTeacherHints(), QString()) << name;
    }
    gCourseNames[course] = QStringLiteral("语文");
    EXPECT_TRUE(adjust::UnassignedTeacherHints().contains(ClassListText(QStringLiteral("0801"))));
    // Teachers still to be removed: no hint.
    gDeletedTeacherCode = 3;
    EXPECT_EQ(adjust::UnassignedTeacherHints(), QString());
}

TEST_F(KbHintsTest, OneClassMeetingHintAndTheLongDayHint)
{
    load();
    EXPECT_EQ(adjust::MeetingHint(), QString());
    // "晨会" in one class, "班会" in two: the first name of the list wins, once.
    gCourseNames[1] = QStringLiteral("晨会");
    gCourseNames[2] = QStringLiteral("班会　");
    gClassCourseData(1, 1, 7, 1) = 1;
    gClassCourseData(1, 1, 8, 3) = 2;
    gClassCourseData(1, 1, 9, 4) = 2;
    EXPECT_EQ(adjust::MeetingHint(),
        QStringLiteral("　　如果需要把“班会”排进课表，而且各班的“班会”在同一时间，任课教师都是班主任，就应该"
                       "在“全校排课条件”"
                       "模块的“统一课”页中把它设置成“统一课”，而班级的排课数据里就不要放入“班会”。"));

    struct Case {
        int periods;
        int makeUp;
        bool hint;
    };
    for (const Case& c : { Case { 10, 1, true }, Case { 9, 1, false }, Case { 10, 0, false } }) {
        gPeriodsPerDay = c.periods;
        gMakeUpSeparate = c.makeUp;
        EXPECT_EQ(
            adjust::ManyPeriodsHint().startsWith(QStringLiteral("　　每天节数很多，又有补课，课表难排。")),
            c.hint)
            << c.periods << c.makeUp;
    }
}
TEST_F(KbHintsTest, HintPageOfTheDemonstrationSchool)
{
    load();
    // No warnings and no class scheduled: the page is the scheduling methods alone.
    ASSERT_EQ(gLoadWarnings, QString());
    const QString methods = adjust::HintPage();
    EXPECT_TRUE(
        methods.startsWith(QStringLiteral("　　现在您可以排课了。\r\n　　排课方法有五种：（1）机排：")));
    EXPECT_TRUE(methods.endsWith(QStringLiteral("这样就同时自动改变了课表的大小。")));
    // Warnings come first, under their heading.
    gLoadWarnings = QStringLiteral("设定026某某星期一第3节不排。\r\n");
    EXPECT_EQ(adjust::HintPage(),
        QStringLiteral(
            "　　可以单击菜单“文件”-“复制排前提示内容进剪贴板”，然后在文本编辑器上粘贴查看以下内容。\r\n"
            "　　看完本说明内容后在“班级”框单击某班级。\r\n\r\n")
            + gLoadWarnings + methods);

    // Rooms and make-up lessons each add their sentence.
    gLoadWarnings.clear();
    struct Case {
        int rooms;
        int makeUp;
    };
    for (const Case& c : { Case { 0, 0 }, Case { 3, 0 }, Case { 0, 1 } }) {
        gRoomCount = c.rooms;
        gMakeUpSeparate = c.makeUp;
        const QString page = adjust::HintPage();
        EXPECT_TRUE(page.startsWith(QStringLiteral("　　现在您可以排课了。")));
        EXPECT_EQ(page.contains(QStringLiteral("在教室框选择某教室再右击")), c.rooms > 0);
        EXPECT_EQ(page.contains(QStringLiteral("也可以先“机排”正课课表，再“人排”补课课表；")), c.makeUp > 0);
    }
    // Nothing to say: no warnings and classes scheduled.
    gScheduledClassCount = 1;
    EXPECT_EQ(adjust::HintPage(), QString());
}

TEST_F(KbHintsTest, OverloadTipNamesTeachersNearTheWeeksCapacity)
{
    load();
    // A 30-cell week with two whole-school unified periods: 28 periods left, 85 % of them 23.8.
    gPeriodsPerDay = 6;
    gUnifiedLessonCount = 2;
    gUnifiedLessons.redim({ { 1, 7 }, { 1, 2 } });
    gUnifiedLessons(1, 1) = QStringLiteral("5");
    gUnifiedLessons(3, 1) = QStringLiteral("0506");
    gUnifiedLessons(1, 2) = QStringLiteral("6");
    gUnifiedLessons(3, 2) = QStringLiteral("0106");
    for (int t = 1; t <= gTeacherCount; ++t)
        gTeacherLessonCount[t] = 10;
    for (int r = 1; r <= gRoomCount; ++r)
        gRoomLessonCount[r] = 0;
    gTeacherLessonCount[4] = 24;
    gTeacherLessonCount[5] = 23;
    gTeacherLessonCount[6] = 28;
    gPromptOnOverload = 1;
    EXPECT_EQ(adjust::OverloadTipText(),
        QStringLiteral("　　全周共30节，除去2节全校统一课，还有28节可以安排。\r\n　　教师：\r\n　　")
            + item(4) + QStringLiteral("安排了24节，") + item(6)
            + QStringLiteral("安排了28节。\r\n　　这些教师安排的节数太多，用“机排”方式排课困难，建议先用高级"
                             "界面的“人师”方式"
                             "排好这些教师的课表，然后再“机排”各班级课表。\r\n"));
    // A room alone keeps its last "，".
    gTeacherLessonCount[4] = gTeacherLessonCount[6] = 0;
    gRoomLessonCount[1] = 24;
    EXPECT_EQ(adjust::OverloadTipText(),
        QStringLiteral("　　教室：\r\n　　") + platform::Code(1, 3) + platform::TrimRight(gRoomNames[1])
            + QStringLiteral("安排了24节，\r\n　　这些教室安排的节数太多，用“机排”方式排课困难，建议先用高级"
                             "界面的“人室”方式"
                             "排好这些教室的课表，然后再“机排”各班级课表。"));
    gPromptOnOverload = 0;
    EXPECT_EQ(adjust::OverloadTipText(), QString());
}

} // namespace
