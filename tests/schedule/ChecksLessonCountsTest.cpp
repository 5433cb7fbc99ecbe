/*
 * Tests two checks that compare the lessons a class timetable holds with the numbers in the class
 * data: one for make-up lessons, one for weekly totals including free periods. The fixtures fill
 * the shared model globals with a small timetable, and the tests then change a cell, a setting or
 * the operation mode. The make-up check answers with a single prompt, while the weekly check lists
 * its items in the report and in some modes prompts as well. They treat a narrowed day
 * differently: the first still looks at the periods cut off, the second counts only what
 * gPeriodsPerDay leaves.
 */
#include "CheckFixture.h"

#include "core/CellCoding.h"
#include "core/Model.h"
#include "schedule/Checks.h"

using namespace Module1;
using testkit::CheckTest;

namespace {

const QString kMakeUpWarning = QStringLiteral("　　有些班级的某课程补课节数不合要求，请在“排课调课”界面按“检"
                                              "查”按钮，“检查项目”框选择“(23)某课程补课节数不合要"
                                              "求的班级”，按“检查”按钮，然后在“排课调课”界面把这些班级课表删"
                                              "除，重排，再检查，如果还有，再重排，直至符合要求。");

// Periods 7 and 8 are make-up periods; the window has narrowed the day to the regular six.
class MakeUpCheckTest : public CheckTest {
protected:
    void SetUp() override
    {
        CheckTest::SetUp();
        gMakeUpSeparate = 1;
        gRegularLastPeriod = 6;
        gPeriodsPerDay = 6;
        setScheduled(7, 1);
        // In each row the third number is the weekly count and the fourth the make-up count. Maths
        // needs 2 make-up lessons and gets them in period 7 on Monday and Tuesday; computing needs
        // 1 and gets it on Wednesday. The weekly counts are deliberately not met, since this check
        // does not compare them.
        setClassData(7, 1, { { kChinese, 1, 5, 0, 0 }, { kMaths, 2, 6, 2, 0 }, { kComputing, 3, 2, 1, 0 } });
        putLesson(7, 1, 1, 7, kMaths, 2, 0);
        putLesson(7, 1, 2, 7, kMaths, 2, 0);
        putLesson(7, 1, 3, 8, kComputing, 3, 0);
        putCell(7, 1, 4, 8, QStringLiteral("0010010015")); // a unified lesson is no make-up lesson
        putLesson(7, 1, 1, 1, kChinese, 1, 0);
        putLesson(7, 1, 5, 6, kChinese, 1, 0); // the last regular period: no make-up lesson
    }

    // Compares the whole list of texts, so a second prompt fails just as a missing one does.
    bool warned() const { return dialogs->texts() == QStringList { kMakeUpWarning }; }
};

} // namespace

TEST_F(MakeUpCheckTest, MakeUpLessonsMatchingTheClassDataGiveNoWarning)
{
    schedule::CheckMakeUpLessonCounts(session);
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_EQ(gPeriodsPerDay, 6) << "the narrowed day stays narrowed";
    EXPECT_EQ(gLastWeekday, 5);
}

TEST_F(MakeUpCheckTest, AWrongCountWarnsOnce)
{
    struct Case {
        const char* what;
        int day, period;
        QString cell;
    };
    // Each case breaks one course: Chinese has 1 make-up lesson instead of 0, maths 1 instead of
    // 2, computing 2 instead of 1.
    for (const Case& c : {
             Case { "a make-up lesson of a course without make-up periods", 5, 7,
                 ClassCellText(kChinese, 1, 0, kKindOrdinary) },
             Case { "one make-up lesson short", 2, 7, QString() },
             Case { "one make-up lesson too many", 5, 8, ClassCellText(kComputing, 3, 0, kKindOrdinary) },
         }) {
        SCOPED_TRACE(c.what);
        // The copy is put back at the end of the pass, so that faults do not add up and hide which
        // one caused the warning.
        const auto before = gClassTimetable;
        dialogs->prompts.clear();
        putCell(7, 1, c.day, c.period, c.cell);
        schedule::CheckMakeUpLessonCounts(session);
        EXPECT_TRUE(warned()) << dialogs->texts().join(u'\n').toStdString();
        EXPECT_EQ(gPeriodsPerDay, 6);
        gClassTimetable = before;
    }
}

TEST_F(MakeUpCheckTest, NothingIsCheckedWithoutSeparateMakeUpLessonsOrForUnscheduledClasses)
{
    // This lesson would cause a warning. Each of the two runs then switches off just one
    // condition, first the class being scheduled and then separate make-up lessons, to show that
    // either alone stops the check.
    putLesson(7, 1, 5, 7, kChinese, 1, 0);
    setScheduled(7, 1, false);
    schedule::CheckMakeUpLessonCounts(session);
    setScheduled(7, 1, true);
    gMakeUpSeparate = 0;
    schedule::CheckMakeUpLessonCounts(session);
    EXPECT_TRUE(dialogs->prompts.empty());
}

namespace {

// 7/1 holds two Chinese, two maths and one unified lesson in its 40 periods, so 35 are free; 8/1 holds
// nothing; 7/2 is not scheduled.
class WeeklyCountTest : public CheckTest {
protected:
    void SetUp() override
    {
        CheckTest::SetUp();
        setScheduled(7, 1);
        setScheduled(8, 1);
        putLesson(7, 1, 1, 1, kChinese, 1, 0);
        putLesson(7, 1, 2, 1, kChinese, 1, 0);
        putLesson(7, 1, 1, 2, kMaths, 2, 0);
        putLesson(7, 1, 3, 2, kMaths, 5, 0);
        putCell(7, 1, 1, 8, QStringLiteral("0020010015"));
        // Maths is given by teachers 2 and 5, one lesson each, but is counted by course: both rows
        // need 3 and find 2, and the equal differences become one item. Course 0 stands for free
        // periods, where 36 are wanted and 35 found.
        setClassData(7, 1,
            { { kChinese, 1, 2, 0, 0 }, { kMaths, 2, 3, 0, 0 }, { kMaths, 5, 3, 0, 0 }, { 0, 0, 36, 0, 0 } });
        // These computing rows need 1 and 2 lessons, so they remain two separate items.
        setClassData(8, 1, { { kComputing, 4, 1, 0, 0 }, { kComputing, 6, 2, 0, 0 } });
        setClassData(7, 2, { { kChinese, 1, 7, 0, 0 } });
    }

    // Items follow the order of the classes and then of their data rows. 7/2 is absent although it
    // needs 7 Chinese lessons and has none, because it is not scheduled.
    const QStringList kItems = {
        QStringLiteral("0701初一１班　数学需排3节，实排2节"),
        QStringLiteral("0701初一１班　空课需排36节，实排35节"),
        QStringLiteral("0801初二１班　信息技术需排1节，实排0节"),
        QStringLiteral("0801初二１班　信息技术需排2节，实排0节"),
    };
};

} // namespace

TEST_F(WeeklyCountTest, EveryDifferenceIsListedOnce)
{
    for (const QString& mode : { QStringLiteral("检查"), QStringLiteral("机排") }) {
        SCOPED_TRACE(mode.toStdString());
        gOperationMode = mode;
        report.results.clear();
        schedule::CheckWeeklyLessonCounts(report);
        EXPECT_EQ(report.results, kItems);
        EXPECT_EQ(report.selectedItem, -1);
        EXPECT_TRUE(dialogs->prompts.empty());
    }
}

TEST_F(WeeklyCountTest, WhileCheckingTeachersOrClassesTheUserIsAlsoWarned)
{
    for (const QString& mode : { QStringLiteral("检查教师"), QStringLiteral("查班") }) {
        SCOPED_TRACE(mode.toStdString());
        gOperationMode = mode;
        dialogs->prompts.clear();
        report.results.clear();
        schedule::CheckWeeklyLessonCounts(report);
        EXPECT_EQ(report.results, kItems);
        // The prompt names this entry as (26), which fits an index counted from 0.
        EXPECT_EQ(report.selectedItem, 25);
        EXPECT_EQ(dialogs->texts(),
            QStringList {
                QStringLiteral("　　以下班级课表的课程每周节数和“班级排课数据”中的设置不一致：\r\n"
                               "　　初一１班数学、初一１班空课、初二１班信息技术、初二１班信息技术。\r\n"
                               "　　请在“排课调课”界面按“检查”按钮，选择“(26)"
                               "课表中各科节数和班级数据的设置不一致的班级”，按“检查”"
                               "按钮，然后在“排课调课”界面把这些班级课表删除，重排，再检查，如果还有，再重排"
                               "，直至符合要求。") });
    }
}

TEST_F(WeeklyCountTest, ANarrowedWeekIsCountedAsItStands)
{
    gPeriodsPerDay
        = 7; // the window narrowed the day: period 8, the unified lesson and 4 free ones, drops out
    // Seven periods on five days make 35, less the 4 lessons left gives 31 free. Chinese and maths
    // no longer have a row, and their lessons give no item.
    setClassData(7, 1, { { 0, 0, 31, 0, 0 } });
    setClassData(8, 1, {});
    schedule::CheckWeeklyLessonCounts(report);
    EXPECT_TRUE(report.results.isEmpty()) << report.results.join(u'\n').toStdString();
}
