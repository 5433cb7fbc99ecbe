// The scheduling window's substitution records on a copy of the demonstration school: "查看临时代课记录"
// hands the print window the record table (mode "查代"), and deleting the first of two substitution
// records asks, backs the file up and keeps the second record's lines unchanged; deleting the last one
// leaves an empty file and list.
#include "SchoolFiles.h"
#include "adjust/KbLoad.h"
#include "adjust/gui/FrmKb.h"
#include "adjust/gui/FrmKb_records.h"
#include "changes/RecordFiles.h"
#include "core/Model.h"
#include "output/state/PrintWindowLink.h"
#include "platform/gui/Forms.h"
#include "schedule/CellFields.h"
#include "support/ShellWindowTest.h"
#include "windows/MainMenuWindows.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QListWidget>
#include <QPushButton>

using namespace Module1;

namespace {

class SubstitutionRecordViewsTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        adjust::kbSession() = {};
        for (const QString& name : QDir(QStringLiteral(KELVORA_DEMO_DIR)).entryList(QDir::Files)) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(KELVORA_DEMO_DIR "/") + name, path(name)));
            QFile(path(name)).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        schoolgen::SetFilePaths(path(QStringLiteral("demo")));
        gTempChangeRecordsPath = path(QStringLiteral("demo_Dk.txt"));
        gSubstitutionRecordsPath = path(QStringLiteral("demo_Daik.txt"));
        gSideFileRoot = tempDir.path() + QLatin1Char('/');
        gUsagePasswordState = 2;
        gScreenWidth = 24000;
        gScreenHeight = 15000;
        gInterfaceLevel = 1;
        windows::mainMenuWindows() = {};
        output::printWindowLink().open = [this] { printModes << gOperationMode; };
    }
    void TearDown() override
    {
        ShellWindowTest::TearDown();
        output::printWindowLink() = {};
        windows::mainMenuWindows() = {};
        adjust::kbSession() = {};
    }
    // A substitution of class 0701's lesson at the weekday's first period, for the dates given.
    static void recordSubstitution(int weekday, const QString& start, const QString& end)
    {
        const QString cell = gClassTimetable(1, weekday, 1, 7, 1);
        changes::CurrentChange change;
        change.changeDay1 = change.changeDay2 = weekday;
        change.changePeriod1 = change.changePeriod2 = 1;
        change.changeTeacher1 = schedule::cells::classTeacher(cell);
        change.changeCourse1 = change.changeCourse2 = schedule::cells::classCourse(cell);
        change.changeTeacher2 = change.changeTeacher1 == 1 ? 2 : 1;
        gRangeStartDate = start;
        gRangeEndDate = end;
        ASSERT_TRUE(changes::AppendSubstitutionRecord(change, 7, 1).ok());
    }
    QStringList backups() const
    {
        QStringList found;
        QDirIterator it(tempDir.path(), { QStringLiteral("*删除代课记录前备份.txt") }, QDir::Files,
            QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    }

    QStringList printModes;
};

TEST_F(SubstitutionRecordViewsTest, ViewingAndDeletingSubstitutionRecords)
{
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    QFile::remove(gSubstitutionRecordsPath);
    recordSubstitution(1, QStringLiteral("2026/10/05"), QStringLiteral("2026/10/09"));
    recordSubstitution(2, QStringLiteral("2026/11/02"), QStringLiteral("2026/11/06"));
    const changes::RecordFile before
        = changes::ReadRecordFile(gSubstitutionRecordsPath, changes::RecordFileKind::Substitutions);
    ASSERT_EQ(before.records.size(), 2u);

    // 查代: the print window opens on the substitution records.
    const QString mode = gOperationMode;
    w->records().MnuCdai_Click();
    EXPECT_EQ(printModes, QStringList { QStringLiteral("查代") });
    gOperationMode = mode;

    // The deletion state lists both records, the newest chosen.
    w->records().MnuSldai_Click();
    EXPECT_EQ(gOperationMode, QStringLiteral("删临2"));
    QListWidget* list = w->boxes().lstLsddk();
    ASSERT_EQ(list->count(), 2);
    EXPECT_TRUE(list->item(0)->text().startsWith(gClassNames(7, 1).trimmed()));
    EXPECT_TRUE(list->item(0)->text().contains(QStringLiteral("2026年10月05日至2026年10月09日")))
        << list->item(0)->text().toStdString();
    EXPECT_TRUE(list->item(1)->isSelected());

    // The first deleted: asked, backed up, the second record's lines kept as they were.
    list->clearSelection();
    list->item(0)->setSelected(true);
    dialogs->answerYes();
    w->boxes().cmdScsl()->click();
    EXPECT_TRUE(dialogs->allAnswersUsed());
    EXPECT_TRUE(dialogs->saw(QStringLiteral("现在删除被选的临时代课记录吗？")));
    EXPECT_EQ(backups().size(), 1);
    const changes::RecordFile after
        = changes::ReadRecordFile(gSubstitutionRecordsPath, changes::RecordFileKind::Substitutions);
    ASSERT_EQ(after.records.size(), 1u);
    EXPECT_EQ(after.records[0].lines, before.records[1].lines);
    ASSERT_EQ(list->count(), 1);
    EXPECT_TRUE(list->item(0)->text().contains(QStringLiteral("2026年11月02日")));

    // Without a choice nothing is deleted; the last one deleted leaves an empty file and list.
    list->clearSelection();
    w->boxes().cmdScsl()->click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("没有临时代课记录可以删除！")));
    list->item(0)->setSelected(true);
    dialogs->answerYes();
    w->boxes().cmdScsl()->click();
    EXPECT_TRUE(changes::ReadRecordFile(gSubstitutionRecordsPath, changes::RecordFileKind::Substitutions)
                    .records.empty());
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(QFile::exists(gFileBasePath + QStringLiteral("_0.txt")));
}

} // namespace
