// The record tables' part of the print window on the demonstration school: each query option's frames and
// presets, the two date pickers with their day count and refusals, and deleting expired temporary changes
// on a copy of the record file.
#include "output/gui/FrmDykb.h"

#include "SchoolFiles.h"
#include "changes/RecordFiles.h"
#include "core/Model.h"
#include "output/reports/RecordQueryOptions.h"
#include "output/reports/TempChangeTable.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/PrintWindowLink.h"
#include "platform/gui/Forms.h"
#include "support/ShellWindowTest.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;
using output::printSetting;

namespace {

// Drives the record tables' options in the window and compares what its controls, the range-date
// globals, the print settings and the record file hold afterwards. A test that needs records
// appends them first; openOnChanges then opens the window in its mode and selects item 1, and
// clicks and picked dates do the rest. The range dates are shared through Module1 globals, so they
// have to be set before a record is appended. The picker rules are also called directly, without a
// window, in a plain TEST.
class FrmDykbRecordsTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        const schoolgen::LoadOutcome loaded
            = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
        // A fatal failure here makes gtest skip the test body, so no test runs against a
        // half-loaded school; TearDown still runs.
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        // The record files of a copy: the demonstration files stay as they are.
        gTempChangeRecordsPath = tempDir.filePath(QStringLiteral("demo_Dk.txt"));
        gSubstitutionRecordsPath = tempDir.filePath(QStringLiteral("demo_Daik.txt"));
        // The folder globals end in a slash, which tempDir.path() does not supply, so it is added
        // here and for gSideFileRoot.
        gFileFolder = tempDir.path() + QLatin1Char('/');
        gUsagePasswordState = 2;
        gSideFileRoot = tempDir.path() + QLatin1Char('/');
        gScreenWidth = 24000;
        gScreenHeight = 15000;
        gInterfaceLevel = 1;
        output::registerPrintWindow();
        output::PrintWindowCalls& link = output::printWindowLink();
        // Empty callbacks stand in for the scheduling and main windows, which these tests do not
        // create.
        link.showSchedulingWindow = [] {};
        link.showMainWindow = [] {};
        link.layoutSchedulingWindow = [](int) {};
    }
    void TearDown() override
    {
        ShellWindowTest::TearDown();
        // The link is global, so it is reset after each test; SetUp has to register the print
        // window again before open() can be used.
        output::printWindowLink() = {};
    }

    FrmDykb& openOnChanges()
    {
        // open() takes no arguments, so the mode and the request are passed through globals and
        // have to be set before it is called.
        gOperationMode = QStringLiteral("查班");
        gSavedOperationMode = QStringLiteral("查班");
        gPrintRequest = 0;
        output::printWindowLink().open();
        FrmDykb* w = platform::Forms::find<FrmDykb>();
        EXPECT_NE(w, nullptr);
        w->optDyfs()[0]->click();
        w->itemLists().cmbXiangmu()->setCurrentIndex(1);
        QCoreApplication::processEvents();
        return *w;
    }
    // isHidden() tells whether the widget itself was hidden. isVisible() would be false for any
    // control whose window or tab page is not showing, and most checks here run before w.show().
    static bool shown(const QWidget* c) { return !c->isHidden(); }
    // A date typed into the picker: it counts when editing ends.
    static void pick(QDateEdit* picker, const QDate& date)
    {
        // setDate() changes the value but does not emit editingFinished, so the signal is emitted
        // by hand.
        picker->setDate(date);
        emit picker->editingFinished();
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST_F(FrmDykbRecordsTest, EachQueryOptionShowsItsFrameAndStoresItselfForTheRecordTables)
{
    FrmDykb& w = openOnChanges();
    ASSERT_EQ(w.Xiangmu, 1);
    EXPECT_FALSE(w.recordFilters().chkBtqxjl()[0]->isChecked());
    EXPECT_TRUE(w.recordFilters().chkBtqxjl()[1]->isChecked());
    // This check box is shared between items and takes its caption from the chosen one; for item 1
    // it is about the arrangement date.
    EXPECT_EQ(w.attachments().chkBwzfbfjs()->text(), QStringLiteral("附安排日期"));
    EXPECT_FALSE(w.attachments().chkBwzfbfjs()->isHidden());
    // One flag is true in each row: option 0 shows classes, 1 and 2 dates, 3 and 6 courses, 4 and
    // 7 teachers, 5 and 8 rooms.
    const struct {
        int option;
        bool classes, dates, teachers, rooms, courses;
    } cases[] = {
        { 0, true, false, false, false, false },
        { 1, false, true, false, false, false },
        { 2, false, true, false, false, false },
        { 3, false, false, false, false, true },
        { 4, false, false, true, false, false },
        { 5, false, false, false, true, false },
        { 6, false, false, false, false, true },
        { 7, false, false, true, false, false },
        { 8, false, false, false, true, false },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.option);
        // The three boxes are cleared first, so a tick seen below comes from this click. Otherwise
        // a tick left by option 4 could still be there for option 5.
        w.objectSelection().chkQbjs()->setChecked(false);
        w.objectSelection().chkQbkc()->setChecked(false);
        w.objectSelection().chkQbjshi()->setChecked(false);
        w.recordFilters().optXzjlfs()[std::size_t(k.option)]->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(shown(w.objectSelection().fraNjbj()), k.classes);
        EXPECT_EQ(shown(w.recordFilters().fraRqfw()), k.dates);
        EXPECT_EQ(shown(w.objectSelection().fraJs()), k.teachers);
        EXPECT_EQ(shown(w.objectSelection().fraJshi()), k.rooms);
        EXPECT_EQ(shown(w.objectSelection().fraKc()), k.courses);
        EXPECT_EQ(w.objectSelection().chkQbjs()->isChecked(), k.teachers);
        EXPECT_EQ(w.objectSelection().chkQbkc()->isChecked(), k.courses);
        EXPECT_EQ(w.objectSelection().chkQbjshi()->isChecked(), k.rooms);
        if (k.dates) {
            EXPECT_EQ(gRangeStartDate, QStringLiteral("2026/09/01"));
            // The range counts both ends: 09/01 to 09/07 is 7 days. With gDaysPerWeek of 8 or more
            // it covers two weeks, to 09/14.
            EXPECT_EQ(gRangeEndDate,
                gDaysPerWeek >= 8 ? QStringLiteral("2026/09/14") : QStringLiteral("2026/09/07"));
            EXPECT_EQ(w.recordFilters().lblBxts()->text(),
                gDaysPerWeek >= 8 ? QStringLiteral("14") : QStringLiteral("7"));
        }
        // Item 1 keeps its settings in row 11, and column 6 holds the option's index as text, so
        // option 4 is stored as "4".
        EXPECT_EQ(printSetting(11, 6), QString::number(k.option));
        EXPECT_FALSE(w.toolbarButton(2)->isEnabled());
    }
    // The loop ended on option 8; option 1 brings the date pickers back for the picture.
    w.recordFilters().optXzjlfs()[1]->click();
    w.show();
    saveScreenshot(w, QStringLiteral("FrmDykb_recordQuery.png"));
}

TEST_F(FrmDykbRecordsTest, PickersCountTheDaysAndRefuseAnEndBeforeTheStart)
{
    FrmDykb& w = openOnChanges();
    w.recordFilters().optXzjlfs()[1]->click();
    // A new start moves the end to it; the user then picks the end.
    pick(w.recordFilters().dtPicker1(), QDate(2026, 9, 10));
    // The end follows the start, and a range of one day counts as 1, not 0.
    EXPECT_EQ(w.recordFilters().dtPicker2()->date(), QDate(2026, 9, 10));
    EXPECT_EQ(w.recordFilters().lblBxts()->text(), QStringLiteral("1"));
    pick(w.recordFilters().dtPicker2(), QDate(2026, 9, 19));
    EXPECT_EQ(w.recordFilters().lblBxts()->text(), QStringLiteral("10"));
    EXPECT_EQ(gRangeStartDate, QStringLiteral("2026/09/10"));
    EXPECT_EQ(gRangeEndDate, QStringLiteral("2026/09/19"));
    // An end of 09/09 lies before the start of 09/10. The end goes back to the start, not to the
    // 09/19 picked before, and the label and the global follow.
    pick(w.recordFilters().dtPicker2(), QDate(2026, 9, 9));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("结束日期不可在开始日期之前！")));
    EXPECT_EQ(w.recordFilters().dtPicker2()->date(), QDate(2026, 9, 10));
    EXPECT_EQ(w.recordFilters().lblBxts()->text(), QStringLiteral("1"));
    EXPECT_EQ(gRangeEndDate, QStringLiteral("2026/09/10"));
}

TEST_F(FrmDykbRecordsTest, DeletingExpiredRecordsKeepsTheCurrentOneAndNamesTheBackup)
{
    changes::CurrentChange change;
    change.changeDay1 = change.changeDay2 = 1;
    change.changePeriod1 = change.changePeriod2 = 1;
    change.changeTeacher1 = 1;
    change.changeCourse1 = 1;
    change.changeTeacher2 = 2;
    change.changeCourse2 = 1;
    // The append call has no date argument; the record takes its range from these globals. This
    // first one ends on 08/31 and is the one to be deleted.
    gRangeStartDate = QStringLiteral("2026/08/24");
    gRangeEndDate = QStringLiteral("2026/08/31");
    ASSERT_TRUE(
        changes::AppendTempChangeRecord(change, gFirstGrade, 1, changes::TempChangeKind::ForcedChange).ok());
    gRangeStartDate = QStringLiteral("2026/09/01");
    gRangeEndDate = QStringLiteral("2026/09/07");
    ASSERT_TRUE(
        changes::AppendTempChangeRecord(change, gFirstGrade, 1, changes::TempChangeKind::ForcedChange).ok());

    FrmDykb& w = openOnChanges();
    EXPECT_TRUE(shown(w.recordFilters().cmdScgqjl()));
    // The answer is queued before the click, because the question is asked while the click is
    // being handled.
    dialogs->answerYes();
    w.recordFilters().cmdScgqjl()->click();
    QCoreApplication::processEvents();
    const changes::RecordFile file
        = changes::ReadRecordFile(gTempChangeRecordsPath, changes::RecordFileKind::TemporaryChanges);
    // The file is read back from disk, and the size is asserted before records[0] is used.
    ASSERT_EQ(file.records.size(), 1u);
    EXPECT_EQ(file.records[0].endDate, QStringLiteral("2026/09/07"));
    // This checks that the message names the backup, not that the backup file exists.
    EXPECT_TRUE(dialogs->saw(QStringLiteral("删除过期临时调课记录前备份.txt")));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已删除1个过期的临时调课记录")));
}

TEST(RecordQueryOptionsTest, PickerRulesForCalendarsAndRecordTables)
{
    // A start up to 05/31 ends on 07/04 of the same year; from 06/01 on, the end is 01/15 of the
    // next year.
    EXPECT_EQ(output::termEndOf(QStringLiteral("2026/05/31")), QStringLiteral("2026/07/04"));
    EXPECT_EQ(output::termEndOf(QStringLiteral("2026/06/01")), QStringLiteral("2027/01/15"));
    const output::StartPick early = output::recordStartPicked(
        Module1::gModel, QStringLiteral("1930/03/01"), QStringLiteral("校历"), QStringLiteral("1941/09/01"));
    EXPECT_TRUE(early.clamped);
    // For the school calendar a start before 1941 is raised to 1941/01/01. The days are counted to
    // the term end, while the end handed back is the one passed in.
    EXPECT_EQ(early.start, QStringLiteral("1941/01/01"));
    EXPECT_EQ(early.dayCount, 185); // 1941/01/01 .. 1941/07/04
    EXPECT_EQ(early.end, QStringLiteral("1941/09/01"));
    const output::StartPick year = output::recordStartPicked(
        Module1::gModel, QStringLiteral("2026/01/01"), QStringLiteral("年历"), QStringLiteral("2026/12/31"));
    EXPECT_EQ(year.dayCount, 365);
    EXPECT_FALSE(year.clamped);
    const output::StartPick records = output::recordStartPicked(
        Module1::gModel, QStringLiteral("1930/03/01"), QStringLiteral("查班"), QStringLiteral("2026/12/31"));
    EXPECT_FALSE(records.clamped);
    // In record mode an early start is left alone and the end passed in, 2026/12/31, is replaced
    // by the start.
    EXPECT_EQ(records.end, QStringLiteral("1930/03/01"));
    EXPECT_EQ(records.dayCount, 1);

    gRangeEndDate = QStringLiteral("2026/09/30");
    const output::EndPick calendar = output::recordEndPicked(
        Module1::gModel, QStringLiteral("2026/09/10"), QStringLiteral("2026/09/01"), 11);
    EXPECT_TRUE(calendar.refused);
    // For item 11 a refused end falls back to the value in gRangeEndDate, set just above; for item
    // 1 it falls back to the start.
    EXPECT_EQ(calendar.end, QStringLiteral("2026/09/30"));
    const output::EndPick table = output::recordEndPicked(
        Module1::gModel, QStringLiteral("2026/09/10"), QStringLiteral("2026/09/01"), 1);
    EXPECT_EQ(table.end, QStringLiteral("2026/09/10"));
    EXPECT_EQ(table.dayCount, 1);
    const output::EndPick past = output::recordEndPicked(
        Module1::gModel, QStringLiteral("2026/08/01"), QStringLiteral("2026/08/03"), 12);
    EXPECT_FALSE(past.refused);
    EXPECT_EQ(past.dayCount, 3);
    // recordEndPicked writes the accepted end into the global itself.
    EXPECT_EQ(gRangeEndDate, QStringLiteral("2026/08/03"));
}

TEST_F(FrmDykbRecordsTest, TheTemporaryChangeTableShowsInThePreview)
{
    changes::CurrentChange change;
    change.changeDay1 = 1;
    change.changePeriod1 = 1;
    change.changeDay2 = 3;
    change.changePeriod2 = 2;
    change.changeTeacher1 = 1;
    change.changeCourse1 = 1;
    change.changeTeacher2 = 2;
    change.changeCourse2 = 2;
    gRangeStartDate = QStringLiteral("2026/08/31");
    gRangeEndDate = QStringLiteral("2026/09/06");
    ASSERT_TRUE(changes::AppendTempChangeRecord(change, gFirstGrade, 1, changes::TempChangeKind::Swap).ok());

    FrmDykb& w = openOnChanges();
    // These are references to the window's own state, so CkLstk builds into what the window shows.
    output::PrintWindowState& s = w.options();
    output::PrintViewState& v = w.view();
    v.mPaperWidthChars = 90;
    output::CkLstk(output::programTableSource(), s, v, w.surface());
    EXPECT_TRUE(w.surface().previewText().contains(QStringLiteral("临时调课表")));
    // The sign is the left end of a horizontal rule inside the frame, so the table has two such
    // rules.
    EXPECT_EQ(w.surface().previewText().count(QStringLiteral("┣")), 2);
    w.show();
    saveScreenshot(w, QStringLiteral("FrmDykb_tempChanges.png"));
}
