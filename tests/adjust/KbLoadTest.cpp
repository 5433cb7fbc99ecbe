// The scheduling window's load without widgets: the demonstration school entered as the window enters it,
// grid sizes, the window's place on the screen and the class-number exchange.
#include "DemoSchool.h"

#include "adjust/KbLoad.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/TimetableRebuild.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>

using namespace Module1;

namespace {

class KbLoadTest : public testkit::ModelTest {
protected:
    void enterDemo(bool withTimetable = true)
    {
        adjusttest::copyDemoSchool(tempDir.path(), withTimetable);
        adjusttest::readSchool();
        session = {};
        adjust::LoadWithoutWindow(store);
    }
    schedule::SchedulingSession session;
    schedule::NullTimetableView view;
    schedule::TimetableStore store { session, view };
};

TEST_F(KbLoadTest, DemonstrationSchoolEntersConsistentlyAndKeepsTheWholeWeekOnASecondLoad)
{
    enterDemo();
    EXPECT_EQ(schedule::DifferenceFromRebuild(store), QString());
    EXPECT_EQ(session.mWholeWeekLastWeekday, 5);
    EXPECT_EQ(session.mWholeWeekPeriods, 8);
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    // Every class whose week is full counts as scheduled, whatever flag the file gave it.
    EXPECT_EQ(gTotalClassCount, 18);
    EXPECT_EQ(gScheduledClassCount, 18);
    // The class meeting (a unified lesson given by the head teachers) stands in every class.
    int meetings = 0;
    for (int c = 1; c <= gClassesPerGrade[7]; ++c)
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p)
                meetings += gClassTimetable(1, d, p, 7, c).size() >= 10
                    && gClassTimetable(1, d, p, 7, c)[9] >= u'5';
    EXPECT_EQ(meetings, gClassesPerGrade[7]);
    // Watched courses 001-003 count twice a day.
    EXPECT_EQ(gCourseWatchMark[1], 2);
    EXPECT_EQ(gCourseWatchMark[4], 1);

    // A second load with the week narrowed to fewer days keeps the whole week of the first.
    gLastWeekday = 4;
    gDaysPerWeek = 4;
    adjust::LoadWithoutWindow(store);
    EXPECT_EQ(session.mWholeWeekLastWeekday, 5);
    EXPECT_EQ(session.mWholeWeekDays, 5);
}

TEST_F(KbLoadTest, AllClassesFullCountsEveryClassScheduled)
{
    enterDemo();
    // Fill every empty cell of the unfinished classes: all of them count once their data are finished.
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                for (int p = 1; p <= gPeriodsPerDay; ++p)
                    if (gClassTimetable(1, d, p, g, c).isEmpty())
                        gClassTimetable(1, d, p, g, c) = QStringLiteral("0000000000");
    EXPECT_TRUE(adjust::CountScheduledClasses(session));
    EXPECT_EQ(gScheduledClassCount, 18);
    // A class whose data are unfinished is not counted, though full.
    gClassDataFinished(7, 1) = 0;
    EXPECT_FALSE(adjust::CountScheduledClasses(session));
    EXPECT_EQ(gScheduledClassCount, 17);
}

TEST_F(KbLoadTest, AFullWeekHoldingAForcedLessonIsNotFinished)
{
    enterDemo();
    ASSERT_EQ(gScheduledClassCount, 18);
    // A lesson placed on a busy teacher (kind 2, or 3 when locked) keeps its class unfinished, and its flag
    // is cleared so that a save does not write the class as scheduled.
    for (const QChar kind : { u'2', u'3' }) {
        QString& cell = gClassTimetable(1, gFirstWeekday, 1, 8, 2);
        const QString kept = cell;
        ASSERT_GE(cell.size(), 10);
        cell[9] = kind;
        EXPECT_FALSE(adjust::CountScheduledClasses(session));
        EXPECT_EQ(gScheduledClassCount, 17);
        EXPECT_EQ(gClassScheduled(8, 2), 0);
        cell = kept;
    }
    // So does a cell of the conflict list the run left in that class.
    session.mConflictGrade = 8;
    session.mConflictClass = 2;
    session.mConflictCells = platform::Code(gFirstWeekday, 2) + platform::Code(2, 2);
    EXPECT_FALSE(adjust::CountScheduledClasses(session));
    EXPECT_EQ(gClassScheduled(8, 2), 0);
    session.mConflictCells.clear();
    EXPECT_TRUE(adjust::CountScheduledClasses(session));
    EXPECT_EQ(gClassScheduled(8, 2), 1);
}

TEST_F(KbLoadTest, MorninglessDaysCountTheirFirstPartAsMorning)
{
    struct Case {
        int morning, afternoon, evening;
        int wantMorning, wantAfternoon, wantEvening, afternoonAsMorning, eveningAsMorning;
    };
    const Case cases[] = {
        { 0, 4, 2, 4, 0, 2, 1, 0 },
        { 0, 0, 3, 3, 0, 0, 0, 1 },
        { 4, 4, 0, 4, 4, 0, 0, 0 },
    };
    for (const Case& c : cases) {
        gMorningPeriods = c.morning;
        gAfternoonPeriods = c.afternoon;
        gEveningPeriods = c.evening;
        gAfternoonAsMorning = gEveningAsMorning = 0;
        adjust::CountFirstPartAsMorning();
        EXPECT_EQ(gMorningPeriods, c.wantMorning);
        EXPECT_EQ(gAfternoonPeriods, c.wantAfternoon);
        EXPECT_EQ(gEveningPeriods, c.wantEvening);
        EXPECT_EQ(gAfternoonAsMorning, c.afternoonAsMorning);
        EXPECT_EQ(gEveningAsMorning, c.eveningAsMorning);
    }
}

TEST_F(KbLoadTest, GridSizesFollowFontDigitsAndOrientation)
{
    struct Case {
        int fontIndex, digits, orientation, days, periods;
        double window;
        int width, height, rows, cols, gridRows, perRow, count;
    };
    const Case cases[] = {
        // index 0, 2 digits, days in rows: W = (32.5 * 8 + 28) * 9, H = 9 * 6 * 27
        { 0, 2, 1, 5, 8, 18816, 2592, 1458, 6, 9, 5, 7, 35 },
        // index 3 with 12 periods in columns takes 50 off
        { 3, 2, 1, 5, 12, 18816, 3172, 1296, 6, 13, 6, 5, 30 },
        // 3-digit codes, periods in rows: (40 * 5 + 27.5) * 9 = 2047.5 rounds to even
        { 1, 3, 0, 5, 8, 18816, 2048, 2106, 9, 6, 4, 9, 36 },
        // a huge window is held to 51 grids
        { 0, 2, 1, 5, 8, 400000, 2592, 1458, 6, 9, 5, 154, 51 },
    };
    for (const Case& c : cases) {
        gTeacherTimetableFontIndex = c.fontIndex;
        gTeacherTimetableFontSize = 9;
        gTeacherTimetableWidthFactor = 1.0f;
        gClassCodeDigits = c.digits;
        gTimetableOrientation = c.orientation;
        gDaysPerWeek = c.days;
        gPeriodsPerDay = c.periods;
        const adjust::GridSizing g = adjust::SizeGrids(c.window, 12600);
        SCOPED_TRACE(c.fontIndex * 100 + c.digits * 10 + c.orientation);
        EXPECT_EQ(g.width, c.width);
        EXPECT_EQ(g.height, c.height);
        EXPECT_EQ(g.rows, c.rows);
        EXPECT_EQ(g.cols, c.cols);
        EXPECT_EQ(g.gridRows, c.gridRows);
        EXPECT_EQ(g.gridsPerRow, c.perRow);
        EXPECT_EQ(g.gridCount, c.count);
    }
}

TEST_F(KbLoadTest, WindowTakesTheWideScreenWholeAndCentresOnANarrowerOne)
{
    const adjust::WindowPlace wide = adjust::PlaceWindow(21600, 12000, 9600);
    EXPECT_EQ(wide.width, 21600);
    EXPECT_EQ(wide.left, 0);
    EXPECT_EQ(wide.height, 12000);
    const adjust::WindowPlace narrower = adjust::PlaceWindow(19200, 12000, 9600);
    EXPECT_EQ(narrower.width, 18816);
    EXPECT_EQ(narrower.left, 192);
    EXPECT_EQ(adjust::PlaceWindow(19200, 0, 9600).height, 9600);
}

TEST_F(KbLoadTest, ClassNumberExchangeSwapsBothLayersAndSavesOrReportsWhy)
{
    enterDemo();
    const QString a = gClassTimetable(1, 1, 1, 8, 1), b = gClassTimetable(1, 1, 1, 8, 2);
    ASSERT_NE(a, b);
    gClassSwapMode = 1;
    gClassSwapGrades[0] = gClassSwapGrades[1] = 8;
    gClassSwapClasses[0] = 1;
    gClassSwapClasses[1] = 2;
    const int flagA = gClassScheduled(8, 1), flagB = gClassScheduled(8, 2);

    // The save is refused without the usage password: the exchange stays, unsaved.
    gUsagePasswordState = 0;
    const QByteArray before = [] {
        QFile f(gTimetablePath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EXPECT_EQ(adjust::ExchangeClassNumbers(session), adjust::ExchangeOutcome::SaveFailed);
    EXPECT_EQ(gClassTimetable(1, 1, 1, 8, 1), b);
    EXPECT_EQ(gClassTimetable(2, 1, 1, 8, 1), b);
    EXPECT_EQ(gClassScheduled(8, 1), flagB);
    EXPECT_EQ(session.mUnsavedChange, QStringLiteral("1"));
    QFile file(gTimetablePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    file.close();
    EXPECT_FALSE(dialogs->saw(QStringLiteral("已完成交换班号操作")));

    // With the password the exchange back is saved and announced; a backup was taken first.
    gUsagePasswordState = 2;
    EXPECT_EQ(adjust::ExchangeClassNumbers(session), adjust::ExchangeOutcome::Done);
    EXPECT_EQ(gClassTimetable(1, 1, 1, 8, 1), a);
    EXPECT_EQ(gClassScheduled(8, 1), flagA);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已完成交换班号操作")));
    EXPECT_TRUE(session.mUnsavedChange.isEmpty());
    const QStringList folders
        = QDir(tempDir.path()).entryList({ QStringLiteral("*的备份文件*") }, QDir::Dirs);
    ASSERT_EQ(folders.size(), 1);
    EXPECT_FALSE(QDir(tempDir.path() + '/' + folders[0])
                     .entryList({ QStringLiteral("*交换班号前自动备份.txt") }, QDir::Files)
                     .isEmpty());

    // The exchange state without its pair picked (the conditions window's "交换班号" pressed only):
    // nothing is exchanged and nothing asked.
    gClassSwapClasses[0] = gClassSwapClasses[1] = 0;
    gClassSwapGrades[0] = 0;
    dialogs->prompts.clear();
    EXPECT_EQ(adjust::ExchangeClassNumbers(session), adjust::ExchangeOutcome::NotAsked);
    EXPECT_EQ(gClassTimetable(1, 1, 1, 8, 1), a);
    EXPECT_TRUE(dialogs->prompts.empty());

    // Without a timetable file nothing happens.
    QFile::remove(gTimetablePath);
    EXPECT_EQ(adjust::ExchangeClassNumbers(session), adjust::ExchangeOutcome::NotAsked);
}

} // namespace
