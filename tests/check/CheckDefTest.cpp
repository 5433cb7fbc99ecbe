// The table of checks: the built-in rows stand at the places their names give and each either runs or
// needs the scheduling window; a check added at the end is a check of its own objects everywhere the
// table is read (list, set-up, preamble, run, summary, hint, export columns, floating window).
#include "check/CheckDef.h"
#include "check/CheckResultsOutput.h"
#include "check/CheckingSetup.h"
#include "check/FloatingCaption.h"
#include "check/FloatingCells.h"

#include <iterator>

#include "core/Model.h"
#include "support/TestEnv.h"

using namespace Module1;
using check::CheckDef;
using check::CheckId;
using check::CheckObjects;

namespace {

class CheckDefTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        gPeriodsPerDay = 8;
        gDaysPerWeek = 5;
        gFirstWeekday = 1;
        gLastWeekday = 5;
        gMorningPeriods = 4;
    }
    // A check of the given objects whose runner finds the first object it is given and records its input.
    CheckDef addedCheck(CheckObjects objects)
    {
        CheckDef def = check::checkOn(objects);
        def.caption = QStringLiteral("新增的检查");
        def.run = [this](const check::CheckInput& in) {
            ranItem = in.item;
            ranThreshold = in.busyThreshold;
            check::CheckRun run;
            run.built = true;
            const QString codes = in.sets.teacherCodes + in.sets.roomCodes + in.sets.classCodes;
            run.findings.push_back({ codes.left(3), QStringLiteral("张三"), QStringLiteral("有新问题") });
            run.summary = QStringLiteral("发现了新问题");
            return run;
        };
        return def;
    }
    int ranItem = -1;
    int ranThreshold = 0;
};

} // namespace

TEST_F(CheckDefTest, BuiltInRowsStandWhereTheirNamesSayAndEachRunsSomewhere)
{
    const QStringList lines = check::checkItemTexts();
    ASSERT_EQ(lines.size(), check::checkCount());
    for (int item = 0; item < check::checkCount(); ++item) {
        SCOPED_TRACE(item);
        const CheckDef& def = *check::checkDef(item);
        EXPECT_EQ(def.number, item + 1);
        EXPECT_TRUE(lines[item].startsWith(QStringLiteral("(%1)").arg(item + 1, 2)));
        // A row that neither runs nor goes to the scheduling window would end every run without a word.
        EXPECT_NE(bool(def.run), def.needsSchedulingWindow);
    }
    struct Named {
        CheckId id;
        const char16_t* line;
    };
    const Named named[] = {
        { CheckId::WeeklyPeriodExcess, u"( 1)一周内第n节过多的教师" },
        { CheckId::HalfOrWholeDays, u"( 6)一天内只有半天有课或全天有课的教师" },
        { CheckId::HalfDayCount, u"(13)半天内节数等于或大于n的教师" },
        { CheckId::CommonFreeRooms, u"(18)同时无课的教室和节次" },
        { CheckId::TeacherRequests, u"(19)教师在指定位置要求不排的节次排了课的教师" },
        { CheckId::SamePeriodCounts, u"(24)全年级或全校同节同课程的班数大于设定值" },
        { CheckId::WeeklyCounts, u"(26)课表中各科节数和班级数据的设置不一致的班级" },
    };
    for (const Named& n : named)
        EXPECT_EQ(check::checkListLine(n.id), QString::fromUtf16(n.line));
    EXPECT_TRUE(check::checkDef(CheckId::SamePeriodCounts).needsSchedulingWindow);
    EXPECT_TRUE(check::checkDef(CheckId::TimetableConsistency).needsSchedulingWindow);
    EXPECT_EQ(check::checkDef(-1), nullptr);
    EXPECT_EQ(check::checkDef(check::checkCount()), nullptr);
}

// Each built-in check is known by its id, not by its place: a check inserted at the top moves every row
// down one number, and every id still names the row of its own caption, with its own set-up.
TEST_F(CheckDefTest, EachIdNamesTheRowOfItsCaptionWhereverTheRowStands)
{
    struct Row {
        CheckId id;
        const char16_t* caption;
    };
    const Row rows[] = {
        { CheckId::WeeklyPeriodExcess, u"一周内第n节过多的教师" },
        { CheckId::DailyLessonExcess, u"一天内节数过多的教师" },
        { CheckId::LessonsInChosenPeriods, u"某几天的某几节内共有n节课的教师" },
        { CheckId::MorningAfternoonJoin, u"一天内上午末节和下午首节都有课的教师" },
        { CheckId::AfternoonEveningJoin, u"一天内下午末节和晚上首节都有课的教师" },
        { CheckId::HalfOrWholeDays, u"一天内只有半天有课或全天有课的教师" },
        { CheckId::BusyInMarkedPeriods, u"某些节次有课的教师" },
        { CheckId::FreeInMarkedPeriods, u"某些节次无课的教师" },
        { CheckId::CrossSubject, u"跨学科任课的教师" },
        { CheckId::CrossGrade, u"跨年级任课的教师" },
        { CheckId::UnevenProgress, u"同年级同课程的各班级进度不同的教师" },
        { CheckId::BrokenHalfDays, u"半天内有不连续课的教师" },
        { CheckId::HalfDayCount, u"半天内节数等于或大于n的教师" },
        { CheckId::HalfDayRun, u"半天内连续上n节的教师" },
        { CheckId::CommonBusyTeachers, u"同时有课的教师和节次" },
        { CheckId::CommonFreeTeachers, u"同时无课的教师和节次" },
        { CheckId::CommonBusyRooms, u"同时有课的教室和节次" },
        { CheckId::CommonFreeRooms, u"同时无课的教室和节次" },
        { CheckId::TeacherRequests, u"教师在指定位置要求不排的节次排了课的教师" },
        { CheckId::CourseAvoidances, u"课程在指定位置尽量不排的节次排了课的班级" },
        { CheckId::SameDayPairs, u"不符合两科尽量排在同天要求的班级" },
        { CheckId::ApartDayPairs, u"不符合两科尽量不排同天要求的班级" },
        { CheckId::MakeUpCounts, u"某课程补课节数不合要求的班级" },
        { CheckId::SamePeriodCounts, u"全年级或全校同节同课程的班数大于设定值" },
        { CheckId::TimetableConsistency, u"班级课表和教师、教室课表不一致的班级" },
        { CheckId::WeeklyCounts, u"课表中各科节数和班级数据的设置不一致的班级" },
    };
    // Every built-in check is in the table once; rows added after them (CheckId::None) are no concern here.
    int builtIn = 0;
    for (int item = 0; item < check::checkCount(); ++item)
        builtIn += check::checkIdAt(item) != CheckId::None ? 1 : 0;
    ASSERT_EQ(std::size(rows), size_t(builtIn));
    const auto expectRowsNamed = [&](int shift) {
        for (const Row& r : rows) {
            SCOPED_TRACE(QString::fromUtf16(r.caption).toStdString());
            const int item = check::checkItem(r.id);
            EXPECT_EQ(item, int(&r - rows) + shift);
            EXPECT_EQ(check::checkDef(r.id).caption, QString::fromUtf16(r.caption));
            EXPECT_EQ(check::checkIdAt(item), r.id);
            EXPECT_TRUE(check::isCheck(item, r.id));
            EXPECT_EQ(check::checkDef(r.id).number, item + 1);
        }
        const check::CheckItemSetup chosen
            = check::checkItemSetup(check::checkItem(CheckId::LessonsInChosenPeriods));
        EXPECT_TRUE(chosen.weekdaysShown);
        EXPECT_EQ(check::checkItemSetup(check::checkItem(CheckId::TeacherRequests)).textFindings, true);
    };
    expectRowsNamed(0);
    {
        const check::ScopedCheck inserted(addedCheck(CheckObjects::Teachers), 0);
        ASSERT_EQ(inserted.item(), 0);
        EXPECT_EQ(check::checkIdAt(0), CheckId::None);
        for (const Row& r : rows)
            EXPECT_FALSE(check::isCheck(0, r.id));
        EXPECT_FALSE(check::checkItemSetup(0).weekdaysShown);
        EXPECT_EQ(
            check::checkListLine(CheckId::WeeklyPeriodExcess), QStringLiteral("( 2)一周内第n节过多的教师"));
        expectRowsNamed(1);
    }
    // Taken out again: every row back at its place and number.
    expectRowsNamed(0);
    EXPECT_EQ(check::checkListLine(CheckId::WeeklyCounts),
        QStringLiteral("(26)课表中各科节数和班级数据的设置不一致的班级"));
}

TEST_F(CheckDefTest, ATeacherCheckAddedAtTheEndIsATeacherCheckEverywhere)
{
    const int before = check::checkCount();
    const check::ScopedCheck added(addedCheck(CheckObjects::Teachers));
    const int item = added.item();
    ASSERT_EQ(item, before);
    // Its list line: its number after the last check's, and its caption.
    const QString line = QStringLiteral("(%1)新增的检查").arg(before + 1, 2);
    EXPECT_EQ(check::checkItemTexts().last(), line);

    // Chosen: the teachers' frame with every scope free, its list line as the heading.
    const check::CheckItemSetup s = check::checkItemSetup(item);
    EXPECT_EQ(s.objects, CheckObjects::Teachers);
    EXPECT_EQ(s.modeWord, QStringLiteral("检查教师"));
    EXPECT_FALSE(s.wholeSchoolForced);
    EXPECT_EQ(s.heading, line);
    EXPECT_FALSE(s.textFindings);
    EXPECT_EQ(s.exportCaption, QStringLiteral("导出"));

    // The preamble, the run, the texts around the findings.
    EXPECT_EQ(check::preambleHeading(item, {}), line);
    EXPECT_EQ(check::preambleRefusal(item, 0, 5), QStringLiteral("请在教师框选择一个或若干个教师！"));
    EXPECT_TRUE(check::preambleRefusal(item, 2, 0).isEmpty());
    check::CheckSets sets;
    sets.teacherCodes = QStringLiteral("007012");
    const check::CheckRun run = check::runCheck(item, sets, 5, gModel, {});
    EXPECT_EQ(ranItem, item);
    EXPECT_EQ(ranThreshold, 5);
    ASSERT_TRUE(run.built);
    ASSERT_EQ(run.findings.size(), 1u);
    EXPECT_EQ(run.findings[0].line(), QStringLiteral("007张三有新问题"));
    EXPECT_EQ(check::nothingFoundSummary(item, QStringLiteral("新问题。")),
        QStringLiteral("在被选的教师中没有新问题。"));
    EXPECT_EQ(check::findingsHint(item), QStringLiteral("选择上框中某教师则显示该教师课表"));
    EXPECT_EQ(check::findingObjectOf(item), check::FindingObject::Teacher);
    EXPECT_FALSE(check::copiesText(item));
    EXPECT_EQ(check::resultColumnHeadings(item).first(), QStringLiteral("教师代码"));

    // The floating window opened from one of its findings shows a teacher's week, not a class's.
    check::FloatingView view;
    view.mode = QStringLiteral("检查教师");
    view.checkItemIndex = item;
    EXPECT_EQ(check::listChoiceShows(view, QString(), item), check::ListChoiceShows::TeacherOrRoomWeek);
}

TEST_F(CheckDefTest, ChecksAddedForRoomsAndClassesTakeTheirObjectsTexts)
{
    const int before = check::checkCount();
    struct Row {
        CheckObjects objects;
        const char16_t* mode;
        const char16_t* nothing;
        const char16_t* firstColumn;
        check::FindingObject finding;
    };
    const Row rows[] = {
        { CheckObjects::Rooms, u"检查教室", u"在被选的教室中没有", u"教室代码", check::FindingObject::Room },
        { CheckObjects::Classes, u"检查班级", u"在被选的班级中没有", u"班级代码",
            check::FindingObject::Class },
        { CheckObjects::WholeSchool, u"检查班级", u"在被选的班级中没有", u"班级代码",
            check::FindingObject::Class },
    };
    for (const Row& r : rows) {
        const check::ScopedCheck added(addedCheck(r.objects));
        const int item = added.item();
        SCOPED_TRACE(item);
        const check::CheckItemSetup s = check::checkItemSetup(item);
        EXPECT_EQ(s.modeWord, QString::fromUtf16(r.mode));
        EXPECT_EQ(s.wholeSchoolForced, r.objects == CheckObjects::WholeSchool);
        EXPECT_EQ(check::nothingFoundSummary(item, QString()), QString::fromUtf16(r.nothing));
        EXPECT_EQ(check::resultColumnHeadings(item).first(), QString::fromUtf16(r.firstColumn));
        EXPECT_EQ(check::findingObjectOf(item), r.finding);
        // Neither refusal applies to a check of classes; a check of rooms needs a room.
        EXPECT_EQ(check::preambleRefusal(item, 0, 0).isEmpty(), r.objects != CheckObjects::Rooms);
    }
    // Each added row went again with its scope.
    EXPECT_EQ(check::checkCount(), before);
}
