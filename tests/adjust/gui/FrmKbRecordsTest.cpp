// The scheduling window's record commands on the demonstration school: the deletion state entered from
// button 20's drop-down, "删除" with its backup and question, "退出", and the viewing entries.
#include "FrmKbFixture.h"

#include "adjust/gui/FrmKb.h"
#include "changes/RecordFiles.h"
#include "core/Backups.h"
#include "core/Model.h"
#include "output/gui/FrmDykb.h"
#include "output/state/PrintWindowLink.h"
#include "platform/gui/Forms.h"
#include "platform/gui/PreviewBox.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/CellFields.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Module1;
using changes::RecordFileKind;

namespace {

// The tests drive the window through its menu entries and buttons, then judge the outcome by the
// record files on disk, the global operation mode, the dialogs seen and the widgets shown. Each
// starts with open(), which writes the data files before the window loads them.
class FrmKbRecordsTest : public FrmKbTest {
protected:
    // The print window link outlives a single test, and one test puts a lambda into it that holds
    // a reference to its own local list. Emptying the link here keeps later code from calling into
    // a list that is gone.
    void TearDown() override
    {
        output::printWindowLink() = {};
        FrmKbTest::TearDown();
    }
    // The demonstration school with temporary changes of class 0701's first lesson: the first for the week
    // of the test clock's day, the others later in the term.
    FrmKb* open(int records = 2)
    {
        adjusttest::copyDemoSchool(tempDir.path(), true);
        gInterfaceLevel = 1;
        adjusttest::readSchool();
        gSubstitutionRecordsPath = tempDir.path() + QStringLiteral("/demo_Daik.txt");
        adjusttest::recordForcedChangeOf0701(
            tempDir.path(), QStringLiteral("2026/08/31"), QStringLiteral("2026/09/06"));
        // The count includes the record already written above, so 1 adds nothing, 2 adds
        // 2026/10/01 to 2026/10/06, and 3 adds 2026/10/02 to 2026/10/07 as well. The day is one
        // digit after a fixed 0, so i + 5 must stay at 9 or below, which allows at most five
        // records.
        for (int i = 1; i < records; ++i)
            adjusttest::recordForcedChangeOf0701(tempDir.path(), QStringLiteral("2026/10/0%1").arg(i),
                QStringLiteral("2026/10/0%1").arg(i + 5));
        // A fatal assertion cannot be used in a function that returns a value, so a failed entry
        // is only noted here. Callers must check the returned pointer before using it.
        EXPECT_TRUE(EnterSchedulingWindow());
        return platform::Forms::find<FrmKb>();
    }
    // Finds the entry by its exact caption and gives null when there is none. Callers that use the
    // result directly rely on the entry being present, whether enabled or not.
    static QAction* dropDownEntry(FrmKb& w, int button, const QString& text)
    {
        for (QAction* a : w.commands().Toolbar1ButtonMenu(button)->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    // The assertions leave only this helper, not the test that called it, so tests check the
    // operation mode or the list afterwards. The enabled check keeps the trigger to what a user
    // could really choose.
    static void choose(FrmKb& w, const QString& text)
    {
        QAction* entry = dropDownEntry(w, 20, text);
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->isEnabled()) << text.toStdString();
        entry->trigger();
    }
    // The listing selects the newest record by itself, so that selection has to go first or two
    // records could be marked for deletion. The row must exist, because item() gives null outside
    // the list; callers check the count beforehand.
    static void selectOnly(QListWidget* list, int row)
    {
        list->clearSelection();
        list->item(row)->setSelected(true);
    }
    // Gives full paths in name order, which need not be the order in which the copies were made. A
    // folder that does not exist yet yields an empty list, so the result also serves to show that
    // no backup was left.
    static QStringList backups()
    {
        const QDir folder(BackupFolderForToday());
        QStringList paths;
        for (const QString& name : folder.entryList({ QStringLiteral("demo_Dk_*") }, QDir::Files, QDir::Name))
            paths << folder.filePath(name);
        return paths;
    }
    // Reads the temporary layer (first index 2) of the timetable in memory; index 1 is the
    // long-term layer. Since it does not look at the record file, a deletion shows here only after
    // the school has been loaded again.
    static int temporaryCourse()
    {
        return schedule::cells::classCourse(gClassTimetable(2, gFirstWeekday, 1, 7, 1));
    }
};

TEST_F(FrmKbRecordsTest, DeletingTheFirstOfTwoRecordsFromButton20)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    const changes::RecordFile before
        = changes::ReadRecordFile(gTempChangeRecordsPath, RecordFileKind::TemporaryChanges);
    ASSERT_EQ(before.records.size(), 2u);
    const QByteArray bytesBefore = fileBytes(gTempChangeRecordsPath);
    // The two layers must differ at the start. If they held the same course, the comparison after
    // entering again would succeed even with the deleted change still applied.
    const int longTermCourse = schedule::cells::classCourse(gClassTimetable(1, gFirstWeekday, 1, 7, 1));
    ASSERT_NE(temporaryCourse(), longTermCourse); // the first record applies today

    choose(*w, QStringLiteral("删除临时调课记录"));
    EXPECT_EQ(gOperationMode, QStringLiteral("删临1"));
    EXPECT_EQ(gSavedOperationMode, QStringLiteral("删临1"));
    QListWidget* list = w->boxes().lstLsddk();
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(w->boxes().txtTs()->isVisible());
    EXPECT_FALSE(w->classBox().fraBj()->isVisible());
    EXPECT_TRUE(w->boxes().cmdScsl()->isVisible());
    EXPECT_TRUE(w->boxes().cmdTcsl()->isVisible());
    EXPECT_EQ(
        w->boxes().fraTs()->title(), QStringLiteral("选择需删除的临时调课记录（最近安排的记录在最下端）"));
    EXPECT_EQ(w->commands().lblZt()->text(), QStringLiteral("删临"));
    // The limit is in twips, 1440 to the inch, so about 8.6 inches. After leaving, the frame must
    // be below 6000 twips, less than half of that, so the two checks cannot both hold for one
    // width.
    EXPECT_GE(w->boxes().fraTs()->width(), platform::twipsToPixels(12315));
    // The buttons lie inside the widened frame.
    EXPECT_LE(w->boxes().cmdTcsl()->geometry().right(), w->boxes().fraTs()->width());
    ASSERT_EQ(list->count(), 2);
    // Records are listed oldest first, so with two of them the newest is row 1, and it comes up
    // current and selected.
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_TRUE(list->item(1)->isSelected());
    EXPECT_TRUE(list->item(0)->text().contains(QStringLiteral("班在2026年08月31日至2026年09月06日的范围内")));
    // The other kind's deletion is off in menu and drop-down while this one holds.
    EXPECT_FALSE(w->commands().menuEntry(QStringLiteral("MnuSldai"))->isEnabled());
    EXPECT_FALSE(dropDownEntry(*w, 20, QStringLiteral("删除临时代课记录"))->isEnabled());
    EXPECT_TRUE(w->commands().menuEntry(QStringLiteral("MnuSldiao"))->isEnabled());
    saveScreenshot(*w, QStringLiteral("FrmKb_record_deletion.png"));

    // Row 0 is the record that applies today, so deleting it is the case that changes the
    // timetable after reloading. The record left over must then be the former records[1], moved up
    // to index 0 with its lines unchanged.
    selectOnly(list, 0);
    // The answer has to be queued before the click, because the question is asked and answered
    // while the click is being handled. That all answers are used afterwards proves the question
    // was asked.
    dialogs->answerYes();
    w->boxes().cmdScsl()->click();
    EXPECT_TRUE(dialogs->allAnswersUsed());
    const QStringList made = backups();
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(fileBytes(made[0]), bytesBefore);
    EXPECT_TRUE(dialogs->saw(QDir::toNativeSeparators(made[0])));
    const changes::RecordFile after
        = changes::ReadRecordFile(gTempChangeRecordsPath, RecordFileKind::TemporaryChanges);
    ASSERT_EQ(after.records.size(), 1u);
    EXPECT_EQ(after.records[0].lines, before.records[1].lines);
    ASSERT_EQ(list->count(), 1);
    EXPECT_TRUE(list->item(0)->isSelected());
    // A deletion does not end the state: the list is refreshed and the next record selected, so
    // the user can go on deleting until "退出".
    EXPECT_EQ(gOperationMode, QStringLiteral("删临1"));

    w->boxes().cmdTcsl()->click();
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("再重新进入“排课调课”")));
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(w->boxes().txtTs()->isVisible());
    EXPECT_TRUE(w->classBox().fraBj()->isVisible());
    EXPECT_EQ(w->boxes().fraTs()->title(), QStringLiteral("提示"));
    EXPECT_LT(w->boxes().fraTs()->width(), platform::twipsToPixels(6000));
    EXPECT_TRUE(w->commands().menuEntry(QStringLiteral("MnuSldai"))->isEnabled());
    EXPECT_TRUE(dropDownEntry(*w, 20, QStringLiteral("删除临时代课记录"))->isEnabled());
    EXPECT_EQ(adjust::kbSession().mChangedWhileOpen, 1);

    // Entered again, the temporary layer no longer holds the deleted change.
    platform::Forms::unload<FrmKb>();
    // Deferred deletions are carried out by an event loop, and none is running in the test.
    // Delivering them by hand makes sure the old window is gone before the next one is entered; w
    // must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(EnterSchedulingWindow());
    EXPECT_EQ(temporaryCourse(), longTermCourse);
}

// A command that enters another state while the deletion holds the band closes the band first: after a
// record deleted, "强行修改某班级课表" shows the course box it asks for, with the ordinary hint box; leaving
// by "退出" puts a hint of the state left to.
TEST_F(FrmKbRecordsTest, AnotherStateClosesTheDeletionBand)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    // The class is chosen now because the deletion state hides the class box.
    clickFirstClass(*w);
    choose(*w, QStringLiteral("删除临时调课记录"));
    QListWidget* list = w->boxes().lstLsddk();
    ASSERT_EQ(list->count(), 2);
    selectOnly(list, 0);
    dialogs->answerYes();
    w->boxes().cmdScsl()->click();
    ASSERT_EQ(list->count(), 1);
    ASSERT_EQ(gOperationMode, QStringLiteral("删临1"));

    // This entry belongs to button 19, so choose(), which is bound to button 20, does not serve.
    // It is triggered with the deletion state still on and without "退出" in between, which is the
    // transition under test.
    QAction* change = dropDownEntry(*w, 19, QStringLiteral("强行修改某班级课表"));
    ASSERT_NE(change, nullptr);
    dialogs->answerYes(); // "使用本强行改课功能吗？"
    change->trigger();
    EXPECT_TRUE(dialogs->allAnswersUsed());
    EXPECT_EQ(gOperationMode, QStringLiteral("强行改课"));
    EXPECT_EQ(w->commands().lblZt()->text(), QStringLiteral("强行改课"));
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(w->boxes().cmdScsl()->isVisible());
    EXPECT_FALSE(w->boxes().cmdTcsl()->isVisible());
    EXPECT_TRUE(w->courseBox().fraKc()->isVisible());
    EXPECT_TRUE(w->courseBox().lstKc()->isVisible());
    EXPECT_TRUE(w->teacherBox().fraJs()->isVisible());
    EXPECT_TRUE(w->boxes().txtTs()->isVisible());
    EXPECT_EQ(w->boxes().fraTs()->title(), QStringLiteral("提示"));
    EXPECT_TRUE(w->boxes().txtTs()->toPlainText().contains(QStringLiteral("在“课程”框选择强行改课后的课程")));
    EXPECT_TRUE(w->commands().menuEntry(QStringLiteral("MnuSldai"))->isEnabled());
    // The band of the forced change side by side, nothing covering another.
    expectSideBySide(*w,
        { w->boxes().fraTs(), w->classBox().fraBj(), w->boxes().fraQx(), w->courseBox().fraKc(),
            w->teacherBox().fraJs(), w->teacherBox().fraJshi() });

    // Entered again and left by "退出": the hint is the class view's.
    choose(*w, QStringLiteral("删除临时调课记录"));
    ASSERT_EQ(gOperationMode, QStringLiteral("删临1"));
    w->boxes().cmdTcsl()->click();
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    // The hint uses the short state name of the label, "删临", and not the mode string "删临1", which
    // also carries the kind of record.
    EXPECT_EQ(w->boxes().txtTs()->toPlainText(), QStringLiteral("　　已经退出“删临”状态，回到“查班”状态。"));
}

// Backups made at the same clock time must not overwrite each other. The first holds all three
// records and the second the remaining two, while the list goes from 3 to 2 to 1 and at last to 0.
TEST_F(FrmKbRecordsTest, TwoDeletionsLeaveTwoBackups)
{
    FrmKb* w = open(3);
    ASSERT_NE(w, nullptr);
    const QByteArray recordsBefore = fileBytes(gTempChangeRecordsPath);
    choose(*w, QStringLiteral("删除临时调课记录"));
    ASSERT_EQ(w->boxes().lstLsddk()->count(), 3);
    dialogs->answerYes();
    w->boxes().cmdScsl()->click(); // the newest, selected by the listing
    const QByteArray afterFirst = fileBytes(gTempChangeRecordsPath);
    dialogs->answerYes();
    w->boxes().cmdScsl()->click(); // within the same second (the test clock stands still)
    const QStringList made = backups();
    ASSERT_EQ(made.size(), 2);
    // Both contents are looked for in either file, so the test does not depend on how names made
    // within one second are sorted.
    QList<QByteArray> contents { fileBytes(made[0]), fileBytes(made[1]) };
    EXPECT_TRUE(contents.contains(recordsBefore));
    EXPECT_TRUE(contents.contains(afterFirst));
    EXPECT_EQ(w->boxes().lstLsddk()->count(), 1);

    // Deleting the last one leaves an empty file and list.
    dialogs->answerYes();
    w->boxes().cmdScsl()->click();
    EXPECT_EQ(w->boxes().lstLsddk()->count(), 0);
    EXPECT_TRUE(fileBytes(gTempChangeRecordsPath).isEmpty());
    // Then nothing is selected.
    w->boxes().cmdScsl()->click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("没有临时调课记录可以删除！")));
}

TEST_F(FrmKbRecordsTest, NothingIsWrittenWithoutSavingRightOrAfterNo)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    const QByteArray recordsBefore = fileBytes(gTempChangeRecordsPath);
    choose(*w, QStringLiteral("删除临时调课记录"));

    dialogs->answerNo();
    w->boxes().cmdScsl()->click();
    EXPECT_EQ(fileBytes(gTempChangeRecordsPath), recordsBefore);
    EXPECT_TRUE(backups().isEmpty()); // the copy made for the question is gone again

    // The right is withdrawn while the window is already open, so it has to be looked up at each
    // deletion and not just on entry.
    gUsagePasswordState = 1;
    const std::size_t asked = dialogs->prompts.size();
    w->boxes().cmdScsl()->click();
    EXPECT_EQ(fileBytes(gTempChangeRecordsPath), recordsBefore);
    EXPECT_TRUE(backups().isEmpty());
    // Exactly one more prompt means the refusal came instead of the question, not after it. The
    // check is fatal because the next line reads the last prompt.
    ASSERT_EQ(dialogs->prompts.size(), asked + 1);
    EXPECT_TRUE(dialogs->prompts.back().text.contains(QStringLiteral("没有保存文件的权限")));
    EXPECT_EQ(w->boxes().lstLsddk()->count(), 2);
}

TEST_F(FrmKbRecordsTest, SubstitutionDeletionDisablesTheOtherKindAndAMissingFileIsSaid)
{
    FrmKb* w = open(1);
    ASSERT_NE(w, nullptr);
    // The result is ignored, since a file that was never there serves just as well. The path
    // itself was set by open().
    QFile::remove(gSubstitutionRecordsPath);
    const QString modeBefore = gOperationMode;
    choose(*w, QStringLiteral("删除临时代课记录"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("没有找到临时调课记录文件或文件出错！")));
    EXPECT_EQ(gOperationMode, modeBefore);
    EXPECT_FALSE(w->boxes().lstLsddk()->isVisible());

    // QFile::copy does not overwrite, so this works only because the target was removed above. The
    // copied file holds one record, hence the count of 1 in the list.
    ASSERT_TRUE(QFile::copy(gTempChangeRecordsPath, gSubstitutionRecordsPath));
    choose(*w, QStringLiteral("删除临时代课记录"));
    EXPECT_EQ(gOperationMode, QStringLiteral("删临2"));
    EXPECT_EQ(w->boxes().lstLsddk()->count(), 1);
    EXPECT_FALSE(w->commands().menuEntry(QStringLiteral("MnuSldiao"))->isEnabled());
    EXPECT_FALSE(dropDownEntry(*w, 20, QStringLiteral("删除临时调课记录"))->isEnabled());
    EXPECT_EQ(w->boxes().cmdScsl()->toolTip(), QStringLiteral("删除一个或多个代课记录"));
    // A resized window keeps the frame widened.
    w->resize(w->width() - 40, w->height());
    // Lets the events caused by the resize reach the window before its geometry is read.
    QCoreApplication::processEvents();
    EXPECT_GE(w->boxes().fraTs()->width(), platform::twipsToPixels(12315));
    EXPECT_TRUE(w->boxes().cmdTcsl()->isVisible());
    w->boxes().cmdTcsl()->click();
    EXPECT_TRUE(w->commands().menuEntry(QStringLiteral("MnuSldiao"))->isEnabled());
}

TEST_F(FrmKbRecordsTest, ViewingOpensThePrintWindowOnTheRecordFile)
{
    // Without the print window the viewing entries stay disabled.
    {
        FrmKb* w = open(1);
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->commands().menuEntry(QStringLiteral("MnuCdiao"))->isEnabled());
        platform::Forms::unload<FrmKb>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QStringList opened;
    output::printWindowLink().open = [&opened] { opened << gOperationMode; };
    // The window is entered directly because open() would copy the school and record the change a
    // second time.
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    QAction* changes = w->commands().menuEntry(QStringLiteral("MnuCdiao"));
    EXPECT_TRUE(changes->isEnabled());
    EXPECT_EQ(changes->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
    const QString before = gOperationMode;
    w->records().MnuCdiao_Click();
    EXPECT_EQ(opened, QStringList { QStringLiteral("查调") });
    EXPECT_EQ(gSavedOperationMode, before);

    gOperationMode = before;
    QFile::remove(gSubstitutionRecordsPath);
    w->records().MnuCdai_Click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("没有临时代课记录文件！")));
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(gOperationMode, before);
}

TEST_F(FrmKbRecordsTest, ViewingShowsTheRecordFileInThePrintWindowAndComesBack)
{
    output::registerPrintWindow();
    // Looks the window up at each call, because it does not exist yet when the link is filled.
    output::printWindowLink().showSchedulingWindow = [] {
        if (FrmKb* kb = platform::Forms::find<FrmKb>())
            kb->show();
    };
    FrmKb* w = open(1);
    ASSERT_NE(w, nullptr);
    const QString before = gOperationMode;
    w->commands().menuEntry(QStringLiteral("MnuCdiao"))->trigger();
    FrmDykb* print = platform::Forms::find<FrmDykb>();
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(gOperationMode, QStringLiteral("查调"));
    EXPECT_TRUE(print->windowTitle().contains(QStringLiteral("临时调课纪录")));
    EXPECT_TRUE(print->richTextBoxZb()->text().contains(QStringLiteral("改课节数：")));
    platform::Forms::unload<FrmDykb>();
    // Completes the closing of the print window, so whatever it does on its way out has run before
    // the mode and the scheduling window are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(gOperationMode, before);
    EXPECT_TRUE(w->isVisible());
}

} // namespace
