// What closing the scheduling-file dialog commits, mode by mode, without widgets.
#include "SchedulingFileFixture.h"

#include "core/Model.h"
#include "platform/Errors.h"
#include "platform/Settings.h"
#include "platform/TextFile.h"
#include "shell/FileCommit.h"
#include "shell/FileHistory.h"

#include <QDateTime>
#include <QMap>

using namespace Module1;
using namespace shelltest;

namespace {

// Tests drive shell::commitFileChoice through commit() and then look at the Module1 globals that
// name the open file, the files on disk, the history and settings, and the prompts collected by
// dialogs. Most start from openDemo(), so the state they expect to survive was put there by a real
// commit and not by hand.
class FileCommitTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        gUsagePasswordState = 2;
        // The two trailing spaces must not reach the window caption: the caption expected at the
        // end of the first test has a single space between the name and the label after it.
        gSchoolShortName = QStringLiteral("示范中学  ");
    }
    void TearDown() override
    {
        // The fault installed by ACopyFailingMidwayLeavesNoPartialFileSet refers to a counter
        // local to that test. Removing it here, which also happens when an ASSERT ends a test
        // early, keeps a later write from calling it after the counter is gone.
        platform::setWriteFaultForTests({});
        ModelTest::TearDown();
    }

    // The mode goes both into gOperationMode and into the choice itself, so the two agree for
    // whatever the commit reads.
    shell::CommitResult commit(const QString& mode, const QString& folder, const QString& name)
    {
        gOperationMode = mode;
        QDir().mkpath(folder); // the dialog's folder list only ever shows folders that exist
        return shell::commitFileChoice({ mode, folder, name, {}, false });
    }
    // Opens a copy of the demonstration school as the open file of this run.
    QString openDemo(
        const QString& folder = QStringLiteral("school"), const QString& name = QStringLiteral("demo"))
    {
        copyDemoSchool(path(folder), name);
        // Opening goes through the real commit, so the paths, settings, history and last-opened
        // record are all set as in a run. A test that compares the history must therefore read it
        // after this call. The returned base path carries no suffix.
        EXPECT_TRUE(commit(QStringLiteral("打开"), path(folder), name).committed);
        return path(folder) + QLatin1Char('/') + name;
    }
    // Keyed by suffix and not by full path, so the result can be compared with a later snapshot of
    // the same base and also looked up for a copy under another base.
    QMap<QString, QByteArray> snapshot(const QString& base) const
    {
        QMap<QString, QByteArray> files;
        for (const QString& s : kDemoSuffixes)
            files.insert(s, fileBytes(base + s));
        return files;
    }
    // These globals have to move together. If one still named the previous school, a later read or
    // write through it would mix the files of two schools. The folder and the typed name are not
    // covered here, so tests check those separately.
    void expectPathsName(const QString& base) const
    {
        EXPECT_EQ(gFileBasePath, base);
        EXPECT_EQ(gMarkerFilePath, base + QStringLiteral(".dat"));
        EXPECT_EQ(gTeacherNamesPath, base + QStringLiteral("_Rm.txt"));
        EXPECT_EQ(gConditionsPath, base + QStringLiteral("_Qxsz.txt"));
        EXPECT_EQ(gClassDataPath, base + QStringLiteral("_Bjsz.txt"));
        EXPECT_EQ(gTimetablePath, base + QStringLiteral("_Kb.txt"));
        EXPECT_EQ(gWorkloadPath, base + QStringLiteral("_Gzl.txt"));
    }
};

TEST_F(FileCommitTest, NewAndOpenSetThePathsAndRememberTheFile)
{
    // One trailing extension is cut from the typed name: 初一.txt gives 初一, and x.txt.txt gives
    // x.txt, not x. The typed form survives in gEnteredFileName, while gFileBaseName and the paths
    // use the cut one. Both ways of creating a file are recorded under the same action, 新建.
    const struct {
        const char* mode;
        const char* typed;
        const char* base;
        const char* action;
    } cases[] = {
        { "常规新建", "初一.txt", "初一", "新建" },
        { "自动新建学年排课文件", "abc", "abc", "新建" },
        { "打开", "txt", "txt", "打开" }, // three characters or fewer stay as typed
        { "打开", "x.txt.txt", "x.txt", "打开" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // This and the loaded flag are preset to values the checks below reject, so a commit that
        // leaves them alone fails, also in the later rounds.
        gOpenedFileBasePath.clear();
        gConditionsLoaded = 1;
        int windowResets = 0;
        // The hook holds a reference to windowResets, which lives for one round. It is taken out
        // again before the ASSERT that could leave the test.
        shell::setSchoolDataResetHook([&windowResets] { ++windowResets; });
        const shell::CommitResult r
            = commit(QString::fromUtf8(c.mode), path(QStringLiteral("f")), QString::fromUtf8(c.typed));
        shell::setSchoolDataResetHook({});
        ASSERT_TRUE(r.committed);
        EXPECT_EQ(windowResets, 1); // the windows' per-file state starts afresh too
        const QString base = path(QStringLiteral("f/")) + QString::fromUtf8(c.base);
        EXPECT_EQ(gFileFolder, path(QStringLiteral("f/")));
        EXPECT_EQ(gEnteredFileName, QString::fromUtf8(c.typed));
        EXPECT_EQ(gFileBaseName, QString::fromUtf8(c.base));
        expectPathsName(base);
        // The course names file depends on the folder alone, so two scheduling files in one folder
        // share the same Kcm.txt.
        EXPECT_EQ(gCourseNameFilePath, path(QStringLiteral("f/Kcm.txt")));
        EXPECT_EQ(gOpenedFileBasePath, base);
        EXPECT_EQ(gConditionsLoaded, 0);
        EXPECT_EQ(r.historyAction, QString::fromUtf8(c.action));
        // Only the end of the record is compared, because the time stamp and the version come
        // before the action.
        EXPECT_TRUE(shell::readHistory().last().endsWith(
            QString::fromUtf8(c.action) + QStringLiteral("排课文件 ") + base));
        EXPECT_EQ(platform::getSetting(QStringLiteral("g")), gFileFolder);
        EXPECT_EQ(platform::getSetting(QStringLiteral("h")), gFileBaseName);
        QString folder, name;
        ASSERT_TRUE(shell::readLastOpenedRecord(folder, name));
        // Folder and name join without a separator because the folder is stored with its closing
        // slash.
        EXPECT_EQ(folder + name, base);
    }
    // The open file here is the one from the last round, f/x.txt.
    EXPECT_EQ(shell::mainWindowCaptionForOpenFile(),
        QStringLiteral("Kelvora29.95版 主菜单 初级界面 示范中学 排课文件名：") + gFileBasePath);
}

// Opening a school removes what saves cut short left beside its files (see platform/TextFile.h).
TEST_F(FileCommitTest, OpeningASchoolRemovesWhatInterruptedSavesLeft)
{
    const QString folder = path(QStringLiteral("school"));
    copyDemoSchool(folder, QStringLiteral("demo"));
    // A leftover is known by its whole form: a leading dot, the name of the file being saved, then
    // the kelvora-tmp mark and a tail. The user's demo_Kb.txt.k7Qx2a has the same tail without the
    // mark and has to stay.
    const QString left = folder + QStringLiteral("/.demo_Kb.txt.kelvora-tmp-k7Qx2a");
    // A user's own files beside the school, one of them of the form older versions gave their new files.
    const QStringList mine { folder + QStringLiteral("/demo_Kb.txt.master"),
        folder + QStringLiteral("/demo_Rm.txt.oldver"), folder + QStringLiteral("/demo_Kb.txt.k7Qx2a") };
    for (const QString& p : QStringList { left } + mine) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half a timetable");
        // The bytes must be on disk before the time is set; written out later, at close, they
        // would make the file new again.
        ASSERT_TRUE(f.flush());
        // The leftover and the user's files are all made an hour old, so age cannot be what tells
        // them apart.
        ASSERT_TRUE(
            f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(commit(QStringLiteral("打开"), folder, QStringLiteral("demo")).committed);
    EXPECT_FALSE(QFile::exists(left));
    for (const QString& p : mine)
        EXPECT_TRUE(QFile::exists(p)) << p.toStdString();
}

TEST_F(FileCommitTest, EmptyOrUnsafeNamesCommitNothing)
{
    // An empty name is passed over in silence when opening, whereas a save as without a name does
    // prompt, as SaveAsOntoTheOpenFileOrWithoutNameCopiesNothing shows.
    EXPECT_FALSE(commit(QStringLiteral("打开"), path(QStringLiteral("f")), {}).committed);
    EXPECT_TRUE(dialogs->prompts.empty());
    // The name ../x would lead out of the chosen folder. It is refused with one message, and
    // nothing may be remembered: no path, no history file, no setting.
    const shell::CommitResult r
        = commit(QStringLiteral("常规新建"), path(QStringLiteral("f")), QStringLiteral("../x"));
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(gFileBasePath.isEmpty());
    EXPECT_FALSE(QFile::exists(shell::historyFilePath()));
    EXPECT_TRUE(platform::getSetting(QStringLiteral("h")).isEmpty());
}

// A choice that takes no other file (cancelled, a comparison, a merge, a save as into another folder)
// leaves every path naming the open school: its backups stay in its folder.
TEST_F(FileCommitTest, AChoiceThatTakesNoFileLeavesEveryPathOfTheOpenSchool)
{
    const QString base = openDemo();
    // Taken after openDemo(), so it already holds the record of that opening and any difference
    // below comes from the modes tried.
    const QStringList history = shell::readHistory();
    for (const char* mode : { "取消", "比较课表", "合并正课补课课表", "另存" }) {
        SCOPED_TRACE(mode);
        const shell::CommitResult r
            = commit(QString::fromUtf8(mode), path(QStringLiteral("other")), QStringLiteral("y"));
        // committed says that the action was carried out, not that the open file changed: the save
        // as reports true and still leaves the paths on the old school.
        EXPECT_EQ(r.committed, QString::fromUtf8(mode) == u"另存");
        EXPECT_EQ(gFileFolder, path(QStringLiteral("school/")));
        EXPECT_EQ(gEnteredFileName, QStringLiteral("demo"));
        EXPECT_EQ(gFileBaseName, QStringLiteral("demo"));
        expectPathsName(base);
        EXPECT_EQ(shell::readHistory(), history);
        EXPECT_EQ(platform::getSetting(QStringLiteral("g")), path(QStringLiteral("school/")));
        EXPECT_EQ(platform::getSetting(QStringLiteral("h")), QStringLiteral("demo"));
    }
    // The save as went to the chosen folder.
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("other/y_Rm.txt"))));
}

TEST_F(FileCommitTest, OnlyANewOpenedImportedOrUpgradedFileChangesTheOpenFile)
{
    const QString folder = path(QStringLiteral("f"));
    // fileOpen decides whether the two globals set in the loop name f/demo or are empty. An import
    // therefore gives three answers: true for another name, false with nothing open, and false
    // when the target is f/demo itself.
    const struct {
        const char* mode;
        const char* typed;
        bool fileOpen;
        bool changes;
    } cases[] = {
        { "常规新建", "a", false, true },
        { "自动新建学期排课文件", "a", false, true },
        { "打开", "a", false, true },
        { "打开", "", false, false },
        { "打开", "../a", false, false },
        { "导入", "a", true, true },
        { "升级", "a", true, true },
        { "导入", "a", false, false }, // no open file to import from
        { "导入", "demo", true, false }, // the open file itself
        { "另存", "a", true, false },
        { "取消", "a", true, false },
        { "比较课表", "a", true, false },
        { "合并正课补课课表", "a", true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.typed);
        // No file is created in this test, so the answer has to come from the mode, the names and
        // these globals, before anything is committed.
        gFileBaseName = c.fileOpen ? QStringLiteral("demo") : QString();
        gFileBasePath = c.fileOpen ? folder + QStringLiteral("/demo") : QString();
        EXPECT_EQ(shell::changesOpenFile(
                      { QString::fromUtf8(c.mode), folder, QString::fromUtf8(c.typed), {}, false }),
            c.changes);
    }
}

TEST_F(FileCommitTest, ImportCopiesWhatTheAnswersAskForAndPointsAtTheNewFile)
{
    const struct {
        bool conditions;
        bool classData;
        QStringList copied;
    } cases[] = {
        { false, false, { QStringLiteral(".dat"), QStringLiteral("_Rm.txt") } },
        { true, false, { QStringLiteral(".dat"), QStringLiteral("_Rm.txt"), QStringLiteral("_Qxsz.txt") } },
        { true, true,
            { QStringLiteral(".dat"), QStringLiteral("_Rm.txt"), QStringLiteral("_Qxsz.txt"),
                QStringLiteral("_Bjsz.txt") } },
    };
    // The number gives each round its own source and target. With a shared target, the files of
    // the round before would bring up the overwrite question and use up an answer meant for
    // another one.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n);
        ResetModel();
        // ResetModel() undoes what SetUp() stored, so the state has to be set again before the
        // demo is opened.
        gUsagePasswordState = 2;
        const QString source = openDemo(QStringLiteral("s%1").arg(n));
        const auto before = snapshot(source);
        // An arbitrary value other than 0, so that the later check for 0 shows the import cleared
        // it.
        gConditionsLoaded = 7;
        const QString target = path(QStringLiteral("new/n%1").arg(n));
        // Answers are used in the order in which they are queued. The class data question follows
        // only a yes to the conditions; queuing an answer for it after a no would leave one over
        // and fail allAnswersUsed().
        c.conditions ? dialogs->answerYes() : dialogs->answerNo();
        if (c.conditions)
            c.classData ? dialogs->answerYes() : dialogs->answerNo();
        const shell::CommitResult r
            = commit(QStringLiteral("导入"), path(QStringLiteral("new")), QStringLiteral("n%1").arg(n));
        ASSERT_TRUE(r.committed);
        EXPECT_TRUE(dialogs->allAnswersUsed());
        // Absence counts as much as presence: with both answers no, just .dat and _Rm.txt may
        // appear, and the timetable _Kb.txt is not carried over in any round.
        for (const QString& s : kDemoSuffixes)
            EXPECT_EQ(QFile::exists(target + s), c.copied.contains(s)) << s.toStdString();
        for (const QString& s : c.copied)
            EXPECT_EQ(fileBytes(target + s), before[s]) << s.toStdString();
        EXPECT_EQ(snapshot(source), before);
        expectPathsName(target);
        EXPECT_EQ(gOpenedFileBasePath, target);
        EXPECT_GT(gTeacherCount, 0);
        if (!c.conditions) {
            EXPECT_EQ(gConditionsLoaded, 0); // a fresh school: nothing of the old one read
        }
        EXPECT_EQ(platform::getSetting(QStringLiteral("h")), QStringLiteral("n%1").arg(n));
        ++n;
    }
}

TEST_F(FileCommitTest, ImportOntoTheOpenFileIsRefusedButTheSameNameElsewhereIsNot)
{
    const QString source = openDemo();
    // Folder names are compared after resolving them: school/../school/ is the school folder, so
    // this target is the open file. An import that went on would copy the files onto themselves.
    const auto before = snapshot(source);
    // The same file written another way.
    const shell::CommitResult same
        = commit(QStringLiteral("导入"), path(QStringLiteral("school/../school/")), QStringLiteral("demo"));
    EXPECT_TRUE(same.refused);
    // A single prompt means that the refusal came before the question about the conditions.
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].text, QStringLiteral("新文件名不能和原文件名相同！"));
    EXPECT_EQ(snapshot(source), before);
    expectPathsName(source);

    // One answer is enough, because a no to the conditions skips the class data question.
    dialogs->answerNo();
    EXPECT_TRUE(
        commit(QStringLiteral("导入"), path(QStringLiteral("other")), QStringLiteral("demo")).committed);
    expectPathsName(path(QStringLiteral("other/demo")));
}

TEST_F(FileCommitTest, AnExistingTargetIsAskedAboutAndNoKeepsIt)
{
    const QString source = openDemo();
    // Just the .dat of the target exists, and its content is replaced below so that the demo's own
    // marker copied over it would show.
    copyDemoSchool(path(QStringLiteral("t")), QStringLiteral("x"), { QStringLiteral(".dat") });
    QFile marker(path(QStringLiteral("t/x.dat")));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.write("mine");
    marker.close();
    dialogs->answerNo();
    const shell::CommitResult r
        = commit(QStringLiteral("导入"), path(QStringLiteral("t")), QStringLiteral("x"));
    EXPECT_TRUE(r.refused);
    EXPECT_TRUE(dialogs->saw(path(QStringLiteral("t/x.dat"))));
    EXPECT_EQ(fileBytes(path(QStringLiteral("t/x.dat"))), QByteArray("mine"));
    // The question comes before the first copy, so after a no there is not even a _Rm.txt, which
    // had nothing in its way.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("t/x_Rm.txt"))));
    expectPathsName(source);
    EXPECT_EQ(gFileFolder, path(QStringLiteral("school/")));
}

TEST_F(FileCommitTest, ACopyFailingMidwayLeavesNoPartialFileSet)
{
    const QString source = openDemo();
    int writes = 0;
    // Installed after openDemo(), whose own writes would otherwise be counted. The import writes
    // .dat first and _Rm.txt second, so the first copy succeeds and the second fails, which is why
    // the message names x_Rm.txt.
    platform::setWriteFaultForTests([&writes] { return ++writes == 2; });
    const shell::CommitResult r
        = commit(QStringLiteral("导入"), path(QStringLiteral("t")), QStringLiteral("x"));
    EXPECT_TRUE(r.refused);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->prompts[0].text.contains(path(QStringLiteral("t/x_Rm.txt"))));
    // The .dat that was already written has to be removed as well; left behind, it would look like
    // a school without teachers.
    EXPECT_TRUE(QDir(path(QStringLiteral("t"))).entryList(QDir::Files).isEmpty());
    expectPathsName(source);
    // The open file is the source again, with its own folder.
    EXPECT_EQ(gFileFolder, path(QStringLiteral("school/")));
    EXPECT_EQ(gEnteredFileName, QStringLiteral("demo"));
}

TEST_F(FileCommitTest, SaveAsCopiesTheOpenFileAndLeavesItOpen)
{
    const QString source = openDemo();
    const QStringList history = shell::readHistory();
    const shell::CommitResult r
        = commit(QStringLiteral("另存"), path(QStringLiteral("copy")), QStringLiteral("副本.bak"));
    ASSERT_TRUE(r.committed) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(r.saveAsBase, path(QStringLiteral("copy/副本")));
    // Unlike an import, a save as takes the timetable too and asks nothing about which parts to
    // copy.
    for (const QString& s : kDemoSuffixes)
        EXPECT_EQ(fileBytes(r.saveAsBase + s), fileBytes(source + s)) << s.toStdString();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已自动产生一套新的排课文件“") + r.saveAsBase));
    expectPathsName(source);
    EXPECT_EQ(gFileBaseName, QStringLiteral("demo"));
    EXPECT_EQ(shell::readHistory(), history);
}

TEST_F(FileCommitTest, SaveAsOntoTheOpenFileOrWithoutNameCopiesNothing)
{
    openDemo();
    // demo.txt is cut to demo before the comparison, so it counts as the open file although the
    // typed text differs.
    commit(QStringLiteral("另存"), path(QStringLiteral("school")), QStringLiteral("demo.txt"));
    commit(QStringLiteral("另存"), path(QStringLiteral("school")), {});
    EXPECT_EQ(dialogs->texts(),
        (QStringList { QStringLiteral("另存的文件名不能和原文件名相同，“另存”操作作废！"),
            QStringLiteral("请输入文件名！") }));
}

TEST_F(FileCommitTest, UpgradeWritesNextYearsFileAndEndsTheProgram)
{
    const QString source = openDemo();
    const auto before = snapshot(source);
    gUpgradeInProgress = 1;
    // Carry the timetable over; grade 1 (初一 -> 初二) yes, the others no.
    dialogs->answerYes();
    dialogs->answerYes();
    dialogs->answerNo();
    dialogs->answerNo();
    gOperationMode = QStringLiteral("升级");
    bool ended = false;
    // A finished upgrade leaves by throwing and returns no result, so the outcome has to be read
    // from the globals, the files and the last message.
    try {
        QDir().mkpath(path(QStringLiteral("next")));
        shell::commitFileChoice(
            { gOperationMode, path(QStringLiteral("next")), QStringLiteral("新学年"), {}, false });
    } catch (const platform::ProgramEndRequested&) {
        ended = true;
    }
    EXPECT_TRUE(ended) << dialogs->texts().join('\n').toStdString();
    // The flag and the skipped grades, two of them after the answers above, must be cleared before
    // the exception leaves.
    EXPECT_EQ(gUpgradeInProgress, 0);
    EXPECT_TRUE(gSkippedGradeCodes.isEmpty());
    const QString target = path(QStringLiteral("next/新学年"));
    for (const QString& s : kDemoSuffixes)
        EXPECT_TRUE(QFile::exists(target + s)) << s.toStdString();
    EXPECT_EQ(snapshot(source), before);
    EXPECT_TRUE(dialogs->texts().last().contains(
        QStringLiteral("课表数据文件“") + target + QStringLiteral("_Kb.txt")));
}

TEST_F(FileCommitTest, AnUpgradeThatIsRefusedClearsTheFlagToo)
{
    openDemo();
    gUpgradeInProgress = 1;
    // The target is the open file, so this upgrade returns normally with a refusal. That is a
    // different way out from the exception of a finished upgrade, and it has to clear the flag
    // too.
    EXPECT_TRUE(
        commit(QStringLiteral("升级"), path(QStringLiteral("school")), QStringLiteral("demo")).refused);
    EXPECT_EQ(gUpgradeInProgress, 0);
}

} // namespace
