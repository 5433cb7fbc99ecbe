// Closing a class off on the demonstration school without a window: the first class's tip, the last
// class's checks, backup and tip with the note on automatically swapped classes; the calendar narrowed to
// the regular lessons and put back by the save.
#include "DemoSchool.h"

#include "adjust/KbLoad.h"
#include "core/Backups.h"
#include "core/Model.h"
#include "core/TimetableFile.h"
#include "platform/VbString.h"
#include "schedule/ClassCodeLegend.h"
#include "schedule/ClassFinished.h"
#include "schedule/ClassFinishedTips.h"
#include "schedule/WeekRange.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>

using namespace Module1;

namespace {

class TipView final : public schedule::WholeTimetableView {
public:
    void Xskmrs(int, int, int, const QString&) override { }
    void Gsxs(int, int, int, int, int) override { }
    void Xsrbhjdyz(int, int, int, int, int, int, int) override { }
    void Xshjrk(int, int, int, int, int, int) override { }
    void Bjkbnfjs(QString&, int, int, int, int) override { }
    QString gridTitle(int) const override { return {}; }
    int listCount(schedule::ListBox) const override { return 0; }
    QString listItem(schedule::ListBox, int) const override { return {}; }
    void setListItem(schedule::ListBox, int, const QString&) override { }
    void removeListItem(schedule::ListBox, int) override { }
    void addListItem(schedule::ListBox, const QString&) override { }
    int listSelectedCount(schedule::ListBox) const override { return 0; }
    void setListIndex(schedule::ListBox, int) override { }
    void showWizardTip(const QString& text, const QString& caption) override
    {
        tips << caption + QStringLiteral("|") + text;
    }
    void Xsts(const QString& text) override { hint = text; }
    int layerBoxIndex() const override { return layer; }
    void setClassGridCurrentCell(int row, int col) override { currentCell = row * 100 + col; }
    QStringList tips;
    QString hint;
    int layer = 0;
    int currentCell = -1;
};

int g_checksRun = 0;
int countChecks(schedule::SchedulingSession&, schedule::TimetableView&)
{
    ++g_checksRun;
    return 0;
}

class KbClassFinishedTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        adjusttest::copyDemoSchool(tempDir.path());
        adjusttest::readSchool();
        adjust::LoadWithoutWindow(store);
        g_checksRun = 0;
        schedule::setConsistencyChecks(&countChecks);
        gShowAllWizardTips = 0;
        gWizardTipFlags = QString(30, u'1');
    }
    void TearDown() override
    {
        schedule::setConsistencyChecks(nullptr);
        ModelTest::TearDown();
    }
    // Every class but 7/1 flagged as the count asks: scheduled ones first.
    void flagOthers(int scheduled)
    {
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                gClassScheduled(g, c) = 0;
        int n = 0;
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                if (!(g == 7 && c == 1) && n < scheduled) {
                    gClassScheduled(g, c) = 1;
                    ++n;
                }
    }
    int backupsMadeAfterLastClass() const
    {
        return int(
            QDir(BackupFolderForToday()).entryList({ QStringLiteral("*排完课表后自动备份.txt") }).size());
    }
    schedule::SchedulingSession session;
    TipView view;
    schedule::TimetableStore store { session, view };
};

TEST_F(KbClassFinishedTest, FirstClassShowsItsTipOnlyAndAClassWithAFreeCellStaysUnscheduled)
{
    flagOthers(0);
    schedule::ClassFinishedResult r = schedule::Pkwc(session, view, 7, 1);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(gScheduledClassCount, 1);
    ASSERT_EQ(view.tips.size(), 1);
    EXPECT_TRUE(view.tips[0].startsWith(QStringLiteral("操作向导11|　　一个班级的全周课表排好了。")));
    EXPECT_EQ(g_checksRun, 0);
    EXPECT_EQ(backupsMadeAfterLastClass(), 0);

    // One free cell anywhere in the week: saved, not scheduled.
    gClassTimetable(1, gLastWeekday, gPeriodsPerDay, 7, 1).clear();
    QFile::remove(gTimetablePath);
    r = schedule::Pkwc(session, view, 7, 1);
    EXPECT_FALSE(r.complete);
    EXPECT_TRUE(r.saved);
    EXPECT_TRUE(QFile::exists(gTimetablePath));
    EXPECT_EQ(gClassScheduled(7, 1), 0);
}

TEST_F(KbClassFinishedTest, LastClassRunsTheChecksMakesTheBackupAndNamesTheSwappedClasses)
{
    struct Case {
        const char* swapped;
        bool tip12;
        int wizards;
        const char* note; // nullptr: no note
        int namedClass; // a class the note names
    };
    const Case cases[] = {
        { "", true, 1, nullptr, 0 },
        { "", false, 0, nullptr, 0 },
        { "07010802", true, 1, "这些班级的课表", 1 },
        { "07020702", false, 1, "该班级的课表", 2 },
    };
    for (const Case& c : cases) {
        flagOthers(gTotalClassCount - 1);
        view.tips.clear();
        g_checksRun = 0;
        session.mQuickScheduling = 1;
        session.mAutoSwappedClasses = QString::fromLatin1(c.swapped);
        gWizardTipFlags[11] = c.tip12 ? u'1' : u'0';
        const schedule::ClassFinishedResult r = schedule::Pkwc(session, view, 7, 1);
        EXPECT_TRUE(r.allClassesDone) << c.swapped;
        EXPECT_FALSE(r.continueQuick);
        EXPECT_EQ(session.mQuickScheduling, 0);
        EXPECT_EQ(g_checksRun, 1) << c.swapped;
        EXPECT_GE(backupsMadeAfterLastClass(), 1) << c.swapped;
        ASSERT_EQ(view.tips.size(), c.wizards) << c.swapped;
        if (c.wizards == 0)
            continue;
        EXPECT_TRUE(view.tips[0].startsWith(QStringLiteral("操作向导12|"))) << c.swapped;
        EXPECT_EQ(view.tips[0].contains(QStringLiteral("课表已经全部排好了")), c.tip12) << c.swapped;
        if (c.note) {
            EXPECT_TRUE(view.tips[0].contains(QString::fromUtf8(c.note))) << c.swapped;
            EXPECT_TRUE(view.tips[0].contains(platform::Trim(gClassNames(7, c.namedClass)))) << c.swapped;
        }
    }
    // A repeated class is named once.
    EXPECT_EQ(
        schedule::AutoSwappedNote(QStringLiteral("07020702")).count(platform::Trim(gClassNames(7, 2))), 1);
}

int findOne(schedule::SchedulingSession&, schedule::TimetableView&)
{
    return 1;
}

// The backup after the last class is named by what the checks found.
TEST_F(KbClassFinishedTest, BackupAfterTheChecksIsNamedByWhatTheyFound)
{
    const auto backups = [](const char* label) {
        return int(
            QDir(BackupFolderForToday())
                .entryList({ QStringLiteral("*") + QString::fromUtf8(label) + QStringLiteral("备份.txt") })
                .size());
    };
    schedule::setConsistencyChecks(&findOne);
    flagOthers(gTotalClassCount - 1);
    schedule::checkFinishedSchool(session, view);
    EXPECT_EQ(backups("排完课表检查发现问题后自动"), 1);
    EXPECT_EQ(backups("排完课表后自动"), 0);
    schedule::setConsistencyChecks(&countChecks);
    schedule::checkFinishedSchool(session, view);
    EXPECT_EQ(backups("排完课表后自动"), 1);
}

// The backup after the last class holds the timetable file as that class's save left it: saved in the
// background inside a quick run, or before Pkwc goes on outside one; and when the checks are run again
// later (no save just made), the file itself is copied.
TEST_F(KbClassFinishedTest, TheBackupAfterTheLastClassHoldsTheFileItsSaveLeft)
{
    const auto bytesOf = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
    };
    const QString folder = BackupFolderForToday();
    for (const int quick : { 0, 1 }) {
        SCOPED_TRACE(quick);
        QDir(folder).removeRecursively();
        {
            QFile old(gTimetablePath); // the save must write new bytes over these
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old bytes\r\n");
        }
        flagOthers(gTotalClassCount - 1);
        session.mQuickScheduling = quick;
        const schedule::ClassFinishedResult r = schedule::Pkwc(session, view, 7, 1);
        ASSERT_TRUE(r.saved && r.allClassesDone);
        ASSERT_TRUE(FinishTimetableSaves());
        const QStringList made = QDir(folder).entryList({ QStringLiteral("*排完课表后自动备份.txt") });
        ASSERT_EQ(made.size(), 1);
        EXPECT_NE(bytesOf(gTimetablePath), QByteArray("old bytes\r\n"));
        EXPECT_EQ(bytesOf(folder + QLatin1Char('/') + made[0]), bytesOf(gTimetablePath));
    }
    QDir(folder).removeRecursively();
    {
        QFile other(gTimetablePath); // written since the last save, not through it
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("written since\r\n");
    }
    schedule::checkFinishedSchool(session, view);
    const QStringList made = QDir(folder).entryList({ QStringLiteral("*排完课表后自动备份.txt") });
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(bytesOf(folder + QLatin1Char('/') + made[0]), QByteArray("written since\r\n"));
}

TEST_F(KbClassFinishedTest, RegularLessonsNarrowTheCalendarAndTheSaveKeepsTheNarrowing)
{
    gFirstWeekday = 1;
    gLastWeekday = 5;
    gDaysPerWeek = 5;
    gPeriodsPerDay = 8;
    gRegularLastWeekday = 4;
    gRegularLastPeriod = 6;
    session.mWholeWeekLastWeekday = 5;
    session.mWholeWeekDays = 5;
    session.mWholeWeekPeriods = 8;
    schedule::NarrowToRegularLessons();
    EXPECT_EQ(gLastWeekday, 4);
    EXPECT_EQ(gDaysPerWeek, 4);
    EXPECT_EQ(gPeriodsPerDay, 6);
    // The save writes the whole week and leaves the narrowed calendar in place.
    QFile::remove(gTimetablePath);
    ASSERT_TRUE(schedule::saveTimetableWholeWeek(session));
    EXPECT_EQ(gLastWeekday, 4);
    EXPECT_EQ(gDaysPerWeek, 4);
    EXPECT_EQ(gPeriodsPerDay, 6);
    schedule::WidenToWholeWeek(session);
    schedule::WidenToWholeWeek(session);
    EXPECT_EQ(gLastWeekday, 5);
    EXPECT_EQ(gDaysPerWeek, 5);
    EXPECT_EQ(gPeriodsPerDay, 8);
    ASSERT_TRUE(LoadTimetableFile(gTimetablePath).ok());
    EXPECT_EQ(gTimetableFileDays, 5);
    EXPECT_EQ(gTimetableFilePeriods, 8);
}

TEST_F(KbClassFinishedTest, ClassCodeLegendStandsInTheHintWhereCodesNeedExplaining)
{
    // A twelve-year school: the legend is the finished class's hint.
    gSchoolType = 9;
    flagOthers(0);
    schedule::Pkwc(session, view, 7, 1);
    EXPECT_TRUE(view.hint.startsWith(QStringLiteral("　　教师课表中每格内前1位为级代码，后1位为班代码。")));
    EXPECT_TRUE(view.hint.endsWith(QStringLiteral("请在主菜单按“设置”按钮。")));
    struct Case {
        int maxClasses, digits;
        const char* start;
    };
    const Case cases[] = {
        { 12, 3, "　　教师课表中每格内前1位为级代码，后2位为班代码。" },
        { 12, 2, "　　教师课表年级班级代码 :10，!11，@12" },
    };
    const int maxClasses = gMaxClassesPerGrade;
    for (const Case& c : cases) {
        gMaxClassesPerGrade = c.maxClasses;
        gClassCodeDigits = c.digits;
        EXPECT_TRUE(schedule::ClassCodeLegend().startsWith(QString::fromUtf8(c.start))) << c.digits;
    }
    EXPECT_TRUE(schedule::ClassCodeLegend().endsWith(QStringLiteral("例如：3$表示第3个年级第14个班。")));
    EXPECT_TRUE(schedule::ClassCodeLegend().contains(QStringLiteral("，...，(19，)20")));
    gMaxClassesPerGrade = maxClasses;
}

TEST_F(KbClassFinishedTest, QuickSchedulingGoesOnOnlyAfterTheMakeUpPhase)
{
    struct Case {
        int makeUpSeparate, phase, quick;
        bool goesOn;
    };
    const Case cases[] = {
        { 0, 0, 1, true },
        { 1, 1, 1, false }, // the regular phase: the make-up lessons of the class come next
        { 1, 2, 1, true }, { 0, 0, 0, false }, // "机排": the user chooses the next class
    };
    for (const Case& c : cases) {
        flagOthers(1);
        gMakeUpSeparate = c.makeUpSeparate;
        session.mSchedulingPhase = c.phase;
        session.mQuickScheduling = c.quick;
        view.tips.clear();
        const schedule::ClassFinishedResult r = schedule::Pkwc(session, view, 7, 1);
        EXPECT_EQ(r.continueQuick, c.goesOn) << c.makeUpSeparate << c.phase << c.quick;
        EXPECT_FALSE(r.allClassesDone);
        EXPECT_EQ(session.mQuickScheduling, c.quick);
        EXPECT_TRUE(view.tips.isEmpty());
        EXPECT_EQ(g_checksRun, 0);
    }
}

TEST_F(KbClassFinishedTest, ModeDecidesTheHintAndTheSwapOnTheTemporaryLayerMarksNothing)
{
    struct Case {
        const char* mode;
        const char* modeAfter;
        int layer;
        const char* hintStart;
        int changedWhileOpen;
    };
    const Case cases[] = {
        { "机排", "查班", 0, "　　班级课表中绿字为统一课", 1 },
        { "人班", "人班", 0, "班已完成排课。请在班级框选择另一班级继续排课。", 1 },
        { "调课", "调课", 0, "　　调课成功。", 1 },
        { "调课", "调课", 1, "　　调课成功。", 0 }, // the swap lives in the record files
    };
    for (const Case& c : cases) {
        flagOthers(0); // the first class: tip 11 comes outside "调课" only
        gOperationMode = QString::fromUtf8(c.mode);
        view.layer = c.layer;
        view.tips.clear();
        view.currentCell = -1;
        session.mChangedWhileOpen = 0;
        schedule::Pkwc(session, view, 7, 1);
        EXPECT_EQ(gOperationMode, QString::fromUtf8(c.modeAfter)) << c.mode;
        EXPECT_TRUE(view.hint.contains(QString::fromUtf8(c.hintStart))) << c.mode << view.hint.toStdString();
        EXPECT_EQ(view.tips.size(), gOperationMode == u"调课" ? 0 : 1) << c.mode;
        EXPECT_EQ(session.mChangedWhileOpen, c.changedWhileOpen) << c.mode << c.layer;
        EXPECT_EQ(view.currentCell, 0) << c.mode;
    }
    // An even class outside the modes gets the hint on choosing a lesson, with the room clause with rooms.
    flagOthers(0);
    gOperationMode = QStringLiteral("机排");
    schedule::Pkwc(session, view, 7, 2);
    EXPECT_TRUE(view.hint.startsWith(QStringLiteral("　　在班级课表上选择某节课")));
    EXPECT_EQ(view.hint.contains(QStringLiteral("在教室框显示该课程的教室")), gRoomCount >= 1);
    // More than nine classes in a grade: the legend of the class codes, whatever the mode.
    gMaxClassesPerGrade = 10;
    gOperationMode = QStringLiteral("调课");
    schedule::Pkwc(session, view, 7, 1);
    EXPECT_TRUE(view.hint.startsWith(QStringLiteral("　　教师课表")));
}

TEST_F(KbClassFinishedTest, FreeMakeUpCellWithTheWeekNarrowedIsSavedButNotScheduled)
{
    flagOthers(0);
    // The calendar narrowed to fewer periods; the whole week of the session still counts.
    session.mWholeWeekLastWeekday = gLastWeekday;
    session.mWholeWeekDays = gDaysPerWeek;
    session.mWholeWeekPeriods = gPeriodsPerDay;
    const int wholePeriods = gPeriodsPerDay;
    gPeriodsPerDay = wholePeriods - 2;
    gClassTimetable(1, gLastWeekday, wholePeriods, 7, 1).clear();
    QFile::remove(gTimetablePath);
    const schedule::ClassFinishedResult r = schedule::Pkwc(session, view, 7, 1);
    EXPECT_FALSE(r.complete);
    EXPECT_TRUE(r.saved);
    EXPECT_EQ(gClassScheduled(7, 1), 0);
    EXPECT_EQ(gScheduledClassCount, 0);
    EXPECT_EQ(gPeriodsPerDay, wholePeriods - 2); // the narrowing stays for the commands that follow
    gPeriodsPerDay = wholePeriods;
    ASSERT_TRUE(LoadTimetableFile(gTimetablePath).ok());
    EXPECT_EQ(gTimetableFilePeriods, wholePeriods);
    EXPECT_TRUE(gClassTimetable(1, gLastWeekday, wholePeriods, 7, 1).isEmpty());
}

} // namespace
