// Restoring the open file's data files from dated backups, copying them to the transfer folder, the
// teacher-name restore of the scheduling-file dialog, and the conditions head for the calendar tables.
#include "FrmXjdkwjTestBase.h"
#include "ScriptedFileChooser.h"

#include "../SchedulingFileFixture.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/gui/Forms.h"
#include "shell/SchedulingFiles.h"
#include "shell/gui/FileLists.h"
#include "shell/gui/FrmPkb.h"
#include "shell/gui/FrmXjdkwj.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

using namespace Module1;
using namespace shelltest;
using platform::Forms;

namespace {

// The date in this name has to agree with the test clock: the teacher-name restore below is
// expected to put its own safety backup into this same folder.
const QString kBackupFolder = QStringLiteral("26年09月01日的备份文件（只供还原，不能打开）");

// Works on a throwaway copy of the demonstration school and replaces the file chooser with a
// script. A test queues the paths the chooser will return and the answers to the questions,
// triggers the command, and then checks that both queues were used up.
class FrmPkbRestoreTest : public FrmXjdkwjTestBase {
protected:
    void SetUp() override
    {
        FrmXjdkwjTestBase::SetUp();
        // The guard works on the script member itself, so paths pushed later in a test still reach
        // the chooser, and the filters and folders it was called with can be read back.
        chooser = std::make_unique<FileChooserGuard>(script);
    }
    void TearDown() override
    {
        // The guard goes before the base fixture is torn down, the reverse of the order in SetUp.
        chooser.reset();
        FrmXjdkwjTestBase::TearDown();
    }

    // A copy of the demonstration school opened as the current file; returns its folder.
    QString openDemoCopy()
    {
        // The slash is needed because file names are appended to the folder directly, as in folder
        // + "demo_Rm.txt".
        const QString folder = path(QStringLiteral("school")) + '/';
        copyDemoSchool(folder, QStringLiteral("demo"));
        openFile(folder, QStringLiteral("demo"));
        return folder;
    }
    // A backup file in the day's backup folder of the school, holding the given text.
    QString makeBackup(const QString& name, const QByteArray& content)
    {
        const QString folder = path(QStringLiteral("school/") + kBackupFolder);
        // mkpath also creates the school folder if it is not there yet.
        QDir().mkpath(folder);
        QFile f(folder + '/' + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        // Returns the full path, ready to be queued as the chooser's result. The file is closed,
        // and its content written out, when f goes out of scope.
        return f.fileName();
    }
    int questionsAsked() const
    {
        // Plain messages are recorded in the same list, so the kind is filtered; otherwise a
        // notice such as the one about the safety copy would be counted as a question.
        return int(std::count_if(dialogs->prompts.begin(), dialogs->prompts.end(),
            [](const testkit::Prompt& p) { return p.kind == testkit::Prompt::Question; }));
    }

    // Declared before the guard so that it is destroyed after it.
    FileChooserScript script;
    std::unique_ptr<FileChooserGuard> chooser;
};

// ---- Restore ----------------------------------------------------------------------------------------------

TEST_F(FrmPkbRestoreTest, RestoreStepsFollowTheAnswersAndAnyRestoredFileEndsTheProgram)
{
    struct Case {
        const char* name;
        bool backups;
        std::vector<bool> answers; // after the opening question
        std::vector<int>
            chosen; // per chooser call: index into the backups (teacher names 0, timetable 1), -1 cancel
        int questions; // questions asked in all, the opening one included
        bool ends;
        bool namesRestored;
        bool timetableRestored;
    };
    // A restore has four steps, teacher names first and the timetable last. A step asks whether to
    // do it, and after a chosen file asks for confirmation. For "only the timetable" that is the
    // opening question, three times No, then Yes and the confirming Yes: 1 + 3 + 2 = 6. A
    // cancelled chooser stops everything after 2 questions, while a declined confirmation moves on
    // to the next step.
    const Case cases[] = {
        { "no backup folder: each step skipped", false, { true, true, true, true }, {}, 5, false, false,
            false },
        { "cancel at the first step ends the restore", true, { true }, { -1 }, 2, false, false, false },
        { "only the timetable", true, { false, false, false, true, true }, { 1 }, 6, true, false, true },
        { "only the teacher names ends too", true, { true, true, false, false, false }, { 0 }, 6, true, true,
            false },
        { "a declined confirmation goes on", true, { true, false, false, false, false }, { 0 }, 6, false,
            false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unloadAllWindows();
        // Backups and safety copies of the previous case would otherwise change what the chooser
        // offers and how many .dat files are counted.
        QDir(path(QStringLiteral("school"))).removeRecursively();
        dialogs->prompts.clear();
        windows::resetProgramEndRequest();
        const QString folder = openDemoCopy();
        // Read after the school is opened, because opening sets the two paths.
        const QByteArray namesBefore = fileBytes(gTeacherNamesPath);
        const QByteArray timetableBefore = fileBytes(gTimetablePath);
        QStringList backups;
        if (c.backups) {
            backups << makeBackup(QStringLiteral("demo_Rm_26年08月01日10时00分00秒备份.txt"), "names backup")
                    << makeBackup(
                           QStringLiteral("demo_Kb_26年08月01日10时00分00秒备份.txt"), "timetable backup");
        }
        // An empty path stands for a cancelled chooser. With { 1 } the chooser returns backups[1],
        // the timetable backup.
        for (int i : c.chosen)
            script.paths.push_back(i < 0 ? QString() : backups[i]);
        FrmPkb& main = load(1);
        dialogs->answerYes();
        for (bool a : c.answers)
            a ? dialogs->answerYes() : dialogs->answerNo();
        main.MnuHy->trigger();

        EXPECT_TRUE(dialogs->allAnswersUsed());
        // A leftover path would mean that a step never opened its chooser.
        EXPECT_TRUE(script.paths.empty());
        EXPECT_EQ(questionsAsked(), c.questions);
        EXPECT_EQ(windows::programEndRequested(), c.ends);
        EXPECT_EQ(fileBytes(gTeacherNamesPath) == "names backup", c.namesRestored);
        EXPECT_EQ(fileBytes(gTimetablePath) == "timetable backup", c.timetableRestored);
        // Not being equal to the backup is too weak a check, since a damaged or emptied file would
        // pass it too; the old bytes must still be there.
        if (!c.namesRestored) {
            EXPECT_EQ(fileBytes(gTeacherNamesPath), namesBefore);
        }
        if (!c.timetableRestored) {
            EXPECT_EQ(fileBytes(gTimetablePath), timetableBefore);
        }
        // The safety copy stays with a restored file; a restore that changed nothing takes it away again,
        // so that the file dialog lists no second school.
        for (const QString& s : kDemoSuffixes)
            EXPECT_EQ(
                QFile::exists(folder + QStringLiteral("demo_还原前另存") + NowTextShortYear() + s), c.ends)
                << s.toStdString();
        // The second .dat file is the safety copy's, which is why a changed file gives 2 and an
        // unchanged one 1.
        EXPECT_EQ(QDir(folder).entryList({ QStringLiteral("*.dat") }).size(), c.ends ? 2 : 1);
        if (!c.ends) {
            FrmXjdkwj& d = loadDialog(QStringLiteral("打开"));
            d.DirMl->setPath(folder);
            EXPECT_EQ(d.File1->ListCount(), 1);
            d.Toolbar1_ButtonClick(QStringLiteral("取消"));
        }
        if (!c.backups) {
            // Each of the four steps reports the missing backups by itself instead of the first
            // one ending the restore.
            EXPECT_EQ(dialogs->texts().count(QStringLiteral("没有Kelvora备份数据文件！将跳过此步。")), 4);
        }
    }
}

TEST_F(FrmPkbRestoreTest, TheTimetableFilterFindsTheBackupsAsTheyAreNamed)
{
    openDemoCopy();
    const QString backup = makeBackup(QStringLiteral("demo_Kb_26年08月01日10时00分00秒清空前备份.txt"), "kb");
    script.paths.push_back(backup);
    FrmPkb& main = load(1);
    dialogs->answerYes();
    // Skips the first three steps, so the one chooser call recorded belongs to the timetable step.
    for (int i = 0; i < 3; ++i)
        dialogs->answerNo();
    dialogs->answerYes();
    dialogs->answerNo(); // the confirmation
    main.MnuHy->trigger();
    // Checked before the first elements are read below.
    ASSERT_EQ(script.filters.size(), 1);
    EXPECT_EQ(script.filters[0], QStringLiteral("备份课表文件(demo_Kb*备份.txt)|demo_Kb*备份.txt|"));
    EXPECT_EQ(script.folders[0], gFileFolder);
    // The pattern matches the backup's own name, letter case as it is written.
    const QRegularExpression pattern(
        QRegularExpression::wildcardToRegularExpression(QStringLiteral("demo_Kb*备份.txt")));
    EXPECT_TRUE(pattern.match(QFileInfo(backup).fileName()).hasMatch());
    EXPECT_FALSE(windows::programEndRequested());
}

TEST_F(FrmPkbRestoreTest, RestoreNeedsAFileAndItsTeacherNames)
{
    FrmPkb& main = load(1);
    main.MnuHy->trigger();
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].contains(QStringLiteral("再按“还原”")));

    dialogs->prompts.clear();
    const QString folder = path(QStringLiteral("bare")) + '/';
    QDir().mkpath(folder);
    // The model points at a file named x, but the folder is empty. The opening question is still
    // asked, and the attempt then stops at the safety copy.
    openFile(folder, QStringLiteral("x"));
    dialogs->answerYes();
    main.Toolbar1_ButtonClick(QStringLiteral("还原"));
    EXPECT_EQ(dialogs->texts().last(),
        QStringLiteral("没有") + folder + QStringLiteral("x这个排课文件，无法另存，也就无法还原！"));
    // The failed attempt must not leave a partial copy behind.
    EXPECT_FALSE(QDir(folder).entryList(QDir::Files).size() > 0);
}

// ---- Copy to the transfer folder --------------------------------------------------------------------------

TEST_F(FrmPkbRestoreTest, CopyFillsTheTransferFolderAndKeepsOrEmptiesWhatWasThere)
{
    struct Case {
        const char* name;
        bool empty; // the answer to emptying the folder first
        bool records; // record files exist (and are copied)
    };
    for (const Case& c :
        { Case { "kept, no records", false, false }, Case { "emptied, with records", true, true } }) {
        SCOPED_TRACE(c.name);
        QDir(path(QStringLiteral("data"))).removeRecursively();
        QDir(path(QStringLiteral("school"))).removeRecursively();
        dialogs->prompts.clear();
        openDemoCopy();
        // Both record paths are set, but at most the first file is ever created. The second shows
        // that a path without a file behind it is passed over rather than copied.
        gTempChangeRecordsPath = gFileBasePath + QStringLiteral("_Dk.txt");
        gSubstitutionRecordsPath = gFileBasePath + QStringLiteral("_Daik.txt");
        if (c.records)
            shell::writeMarkerFile(gTempChangeRecordsPath);
        const QString transfer = gDataDriveRoot + QStringLiteral("Kelvora待传送文件夹");
        QDir().mkpath(transfer + QStringLiteral("/sub"));
        shell::writeMarkerFile(transfer + QStringLiteral("/old.txt"));
        shell::writeMarkerFile(transfer + QStringLiteral("/sub/inner.txt"));
        // Shares its name with a file about to be copied. When the folder is kept, the copy has to
        // replace this marker, which the byte comparison below confirms.
        shell::writeMarkerFile(transfer + QStringLiteral("/demo_Rm.txt"));

        FrmPkb& main = load(1);
        dialogs->answerYes();
        // The answers follow the order of the questions: start the copy, empty the folder, and,
        // only when a record file exists, include the records. That makes 3 questions with records
        // and 2 without.
        c.empty ? dialogs->answerYes() : dialogs->answerNo();
        if (c.records)
            dialogs->answerYes();
        main.MnuFz->trigger();

        EXPECT_TRUE(dialogs->allAnswersUsed());
        EXPECT_EQ(questionsAsked(), c.records ? 3 : 2);
        for (const QString& s : kDemoSuffixes)
            EXPECT_EQ(fileBytes(transfer + QStringLiteral("/demo") + s), fileBytes(gFileBasePath + s))
                << s.toStdString();
        EXPECT_EQ(QFile::exists(transfer + QStringLiteral("/old.txt")), !c.empty);
        // Emptying removes files lying directly in the folder; what is inside subfolders survives
        // both answers.
        EXPECT_TRUE(QFile::exists(transfer + QStringLiteral("/sub/inner.txt")));
        EXPECT_EQ(QFile::exists(transfer + QStringLiteral("/demo_Dk.txt")), c.records);
        EXPECT_FALSE(QFile::exists(transfer + QStringLiteral("/demo_Daik.txt")));
        // No file manager here: the user is told where the files are.
        EXPECT_TRUE(dialogs->texts().last().contains(transfer));
    }
}

TEST_F(FrmPkbRestoreTest, CopyNeedsAnOpenedFileAndMakesTheFolder)
{
    FrmPkb& main = load(1);
    main.MnuFz->trigger();
    EXPECT_EQ(dialogs->texts(), QStringList { QStringLiteral("需要先按“打开”按钮，打开一个排课文件。") });

    openDemoCopy();
    // One answer is enough here: the transfer folder does not exist yet, so there is nothing to
    // ask about emptying.
    dialogs->answerYes();
    main.Toolbar1_ButtonClick(QStringLiteral("复制"));
    EXPECT_TRUE(QFile::exists(gDataDriveRoot + QStringLiteral("Kelvora待传送文件夹/demo_Kb.txt")));
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

// ---- The dialog's teacher-name restore --------------------------------------------------------------------

TEST_F(FrmPkbRestoreTest, TheDialogRestoresTeacherNamesWithABackupOfTheCurrentOnly)
{
    for (const bool namesThere : { false, true }) {
        SCOPED_TRACE(namesThere ? "a teacher-name file exists" : "no teacher-name file yet");
        unloadAllWindows();
        QDir(path(QStringLiteral("school"))).removeRecursively();
        dialogs->prompts.clear();
        const QString folder = path(QStringLiteral("school")) + '/';
        // With only the .dat file copied there are no current teacher names to protect, so neither
        // the safety notice nor a safety backup is expected.
        copyDemoSchool(folder, QStringLiteral("demo"),
            namesThere ? kDemoSuffixes : QStringList { QStringLiteral(".dat") });
        const QString backup
            = makeBackup(QStringLiteral("demo_Rm_26年08月01日10时00分00秒备份.txt"), "names backup");
        FrmXjdkwj& d = loadDialog(QStringLiteral("打开"));
        d.DirMl->setPath(folder);
        d.setName(QStringLiteral("demo"));
        script.paths.push_back(backup);
        // The first Yes starts the restore, the second confirms the chosen backup.
        dialogs->answerYes();
        dialogs->answerYes();
        d.CmdHybf->click();

        EXPECT_TRUE(dialogs->allAnswersUsed());
        EXPECT_EQ(
            script.filters.last(), QStringLiteral("备份教师姓名文件(demo_Rm*备份.txt)|demo_Rm*备份.txt|"));
        EXPECT_EQ(fileBytes(folder + QStringLiteral("demo_Rm.txt")), QByteArray("names backup"));
        EXPECT_EQ(dialogs->saw(QStringLiteral("为安全起见")), namesThere);
        const QStringList safety
            = QDir(folder + kBackupFolder).entryList({ QStringLiteral("*还原前备份.txt") });
        EXPECT_EQ(safety.size(), namesThere ? 1 : 0);
        // Nothing is chosen until the dialog commits.
        EXPECT_TRUE(gFileBaseName.isEmpty());
        EXPECT_TRUE(Forms::isLoaded<FrmXjdkwj>());
    }
}

TEST_F(FrmPkbRestoreTest, ACancelledChooserChangesNothing)
{
    const QString folder = path(QStringLiteral("school")) + '/';
    copyDemoSchool(folder, QStringLiteral("demo"));
    const QByteArray before = fileBytes(folder + QStringLiteral("demo_Rm.txt"));
    FrmXjdkwj& d = loadDialog(QStringLiteral("打开"));
    d.DirMl->setPath(folder);
    d.setName(QStringLiteral("demo"));
    // An empty path is a cancel, so just one answer is queued: the confirmation is not reached.
    script.paths.push_back({});
    dialogs->answerYes();
    d.CmdHybf_Click();
    EXPECT_EQ(fileBytes(folder + QStringLiteral("demo_Rm.txt")), before);
    EXPECT_EQ(dialogs->prompts.back().kind, testkit::Prompt::Info); // no error report for a cancel
    // The backup folder is not even created, so no safety backup was made ahead of the choice.
    EXPECT_FALSE(QDir(folder + kBackupFolder).exists());
}

// ---- The calendar tables read the conditions head ---------------------------------------------------------

TEST_F(FrmPkbRestoreTest, TheCalendarReadsTheTermStartOfTheOpenFile)
{
    openDemoCopy();
    FrmPkb& main = load(1);
    registerAllWindows();
    main.Ancdyx(gFileFolder, gFileBaseName);
    // A deliberately different date, so the check below proves that the value was read from the
    // file again and not just kept.
    gTermStartDate = QStringLiteral("2023-02-06");
    fixedNow = QDateTime(QDate(2025, 10, 1), QTime(9, 0));
    main.MnuXl->trigger();
    // Month and day are padded with a blank to two places, so 1 September 2025 reads "2025/ 9/ 1".
    EXPECT_EQ(gTermStartDate, QStringLiteral("2025/ 9/ 1"));
    EXPECT_EQ(gSchoolFullName, QStringLiteral("清河市第七初级中学"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(dialogs->prompts.empty());

    // A term start in an earlier year than today is pointed out.
    fixedNow = QDateTime(QDate(2026, 1, 5), QTime(9, 0));
    main.MnuXl->trigger();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("现在系统记录的开学日期是去年的")));
}

} // namespace
