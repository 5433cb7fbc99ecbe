// What a file command leaves of the open school, driven with the links app/main.cpp installs: a
// comparison with another school's file keeps every path on the open school (its backups and its
// restores stay there), a merge of another grade's timetable that does not fit the school is refused and
// the program goes on, and a file command that changes the open file closes the old file's windows
// first, asking about their unsaved changes.
#include "WindowLinks.h"

#include "SchoolFiles.h"
#include "adjust/KbLoad.h"
#include "adjust/gui/FrmKb.h"
#include "core/Model.h"
#include "output/gui/FrmDykb.h"
#include "output/gui/FrmDykb_itemlists.h"
#include "output/state/PrintWindowLink.h"
#include "platform/TextFile.h"
#include "platform/gui/Forms.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/FrmBjsz.h"
#include "shell/FileCommit.h"
#include "shell/SchedulingFileFixture.h"
#include "shell/gui/FileLists.h"
#include "shell/gui/FrmPkb.h"
#include "shell/gui/FrmXjdkwj.h"
#include "shell/gui/ScriptedFileChooser.h"
#include "support/RuntimeErrors.h"
#include "support/ShellWindowTest.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QRegularExpression>

using namespace Module1;
using platform::Forms;

namespace {

const QStringList kRoadSchoolSuffixes { QStringLiteral(".dat"), QStringLiteral("_Rm.txt"),
    QStringLiteral("_Qxsz.txt"), QStringLiteral("_Bjsz.txt"), QStringLiteral("_Kb.txt") };

QByteArray bytesOfFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file under a folder, with its bytes.
QMap<QString, QByteArray> filesUnder(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        files.insert(p, bytesOfFile(p));
    }
    return files;
}

// The shared values that name the open school's files and folders.
QStringList openSchoolPaths()
{
    return { gFileFolder, gFileBaseName, gFileBasePath, gEnteredFileName, gDataDriveRoot, gOpenedFileBasePath,
        gMarkerFilePath, gTeacherNamesPath, gConditionsPath, gClassDataPath, gTimetablePath,
        gTimetableWritePath, gTempChangeRecordsPath, gSubstitutionRecordsPath, gWorkloadPath,
        gInvigilationPath, gCourseNameFilePath, gRoomNameFilePath };
}

class FileRoadsTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        app::installWindowLinks();
        adjust::kbSession() = {};
        gScreenWidth = 21600;
        gScreenHeight = 12600;
        gSchoolFullName = QStringLiteral("青石市城东实验学校");
        gSchoolShortName = QStringLiteral("城东实验学校");
        gInterfaceLevel = 1;
        gShowAllWizardTips = 0;
        gWizardTipFlags = QString(30, QLatin1Char('0'));
        gDataDriveRoot = path(QStringLiteral("data")) + QLatin1Char('/');
        QDir().mkpath(gDataDriveRoot);
        base = copySchool(QStringLiteral("school"));
        schoolgen::SetFilePaths(base);
        gEnteredFileName = QStringLiteral("demo");
        gOpenedFileBasePath = base;
        gUsagePasswordState = 2;
        chooser = std::make_unique<shelltest::FileChooserGuard>(script);
        FrmPkb& main = Forms::show<FrmPkb>();
        main.Ancdyx(gFileFolder, gFileBaseName); // a file is open, as the file dialog leaves it
        main.refreshEntries();
    }
    void TearDown() override
    {
        unloadAllWindows();
        chooser.reset();
        windows::mainMenuWindows() = {};
        FrmBjsz::commitHooks() = {};
        output::printWindowLink() = {};
        shell::fileDialogHooks() = {};
        shell::setSchoolDataResetHook({});
        adjust::kbSession() = {};
        setup::conditionsWindowState() = {};
        ShellWindowTest::TearDown();
    }

    // A copy of the demonstration school in a folder of the test's; its base path.
    QString copySchool(const QString& folder)
    {
        const QString dir = path(folder);
        QDir().mkpath(dir);
        for (const QString& s : kRoadSchoolSuffixes) {
            const QString target = dir + QStringLiteral("/demo") + s;
            EXPECT_TRUE(QFile::copy(QStringLiteral(KELVORA_DEMO_DIR "/demo") + s, target))
                << target.toStdString();
            QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        return dir + QStringLiteral("/demo");
    }

    FrmKb& enterScheduling()
    {
        Forms::find<FrmPkb>()->MnuPk_Click();
        FrmKb* kb = Forms::find<FrmKb>();
        EXPECT_NE(kb, nullptr);
        return *kb;
    }

    // "比较" with the school in `folder`, its result shown and closed again: the scheduling window is back.
    void compareWith(FrmKb& kb, const QString& folder)
    {
        dialogs->answerYes(); // "本功能用来比较已打开的课表文件和另一课表文件……"
        kb.MnuBij_Click();
        FrmXjdkwj* dialog = Forms::find<FrmXjdkwj>();
        ASSERT_NE(dialog, nullptr);
        dialog->DirMl->setPath(path(folder));
        dialog->File1->setListIndex(dialog->File1->rowOf(QStringLiteral("demo.dat")));
        ASSERT_TRUE(dialog->Toolbar1Button(1)->isEnabled());
        dialog->Toolbar1Button(1)->trigger();
        finishDeletions();
        FrmDykb* result = Forms::find<FrmDykb>();
        ASSERT_NE(result, nullptr);
        result->toolbarButton(6)->trigger();
        finishDeletions();
        QCoreApplication::processEvents();
        ASSERT_TRUE(Forms::isLoaded<FrmKb>());
        EXPECT_FALSE(windows::programEndRequested());
    }

    // Writes a timetable file made from the school's own by `change` (per line); its path.
    // A file of keepLines lines only, when keepLines is given.
    QString otherTimetable(
        const QString& name, const std::function<QString(int, const QString&)>& change, int keepLines = -1)
    {
        QDir().mkpath(path(QStringLiteral("grades")));
        QStringList lines;
        EXPECT_TRUE(platform::readGbkLines(base + QStringLiteral("_Kb.txt"), lines));
        for (int i = 0; i < lines.size(); ++i)
            lines[i] = change(i, lines[i]);
        if (keepLines >= 0)
            lines = lines.mid(0, keepLines);
        writeGbkFile(QStringLiteral("grades/") + name + QStringLiteral("_Kb.txt"), lines);
        return path(QStringLiteral("grades/") + name + QStringLiteral("_Kb.txt"));
    }

    QString base;
    shelltest::FileChooserScript script;
    std::unique_ptr<shelltest::FileChooserGuard> chooser;
};

TEST_F(FileRoadsTest, AfterAComparisonBackupsAndRestoresStayWithTheOpenSchool)
{
    FrmKb& kb = enterScheduling();
    const QString other = copySchool(QStringLiteral("other"));
    const QStringList paths = openSchoolPaths();
    const auto otherFiles = filesUnder(path(QStringLiteral("other")));

    compareWith(kb, QStringLiteral("other"));
    EXPECT_EQ(openSchoolPaths(), paths);

    // The scheduling window's "还原": its backup of the timetable lands in the school's folder, and the
    // chooser opens there (cancelled here).
    dialogs->answerYes();
    script.paths.push_back({});
    kb.MnuHybfkb_Click();
    ASSERT_EQ(script.folders.size(), 1);
    EXPECT_EQ(script.folders[0], path(QStringLiteral("school/")));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("文件名为“") + path(QStringLiteral("school/"))))
        << dialogs->texts().join('\n').toStdString();
    bool backedUp = false;
    for (const QString& p : filesUnder(path(QStringLiteral("school"))).keys())
        backedUp = backedUp || (p.contains(QStringLiteral("备份")) && p.contains(QStringLiteral("还原前")));
    EXPECT_TRUE(backedUp);
    // Nothing was written beside the other school.
    EXPECT_EQ(filesUnder(path(QStringLiteral("other"))), otherFiles);

    // The main window's "还原" looks for the backups in the school's folder (its chooser cancelled): the
    // safety copy is made beside the school and taken away again.
    kb.closeByProgram();
    finishDeletions();
    dialogs->prompts.clear();
    dialogs->answerYes(); // "现在做还原工作吗？"
    dialogs->answerYes(); // the first step
    script.paths.push_back({});
    Forms::find<FrmPkb>()->MnuHy->trigger();
    EXPECT_TRUE(dialogs->allAnswersUsed()) << dialogs->texts().join('\n').toStdString();
    ASSERT_EQ(script.folders.size(), 2);
    EXPECT_EQ(script.folders[1], path(QStringLiteral("school/")));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("另存为排课文件“") + base + QStringLiteral("_还原前另存")));
    EXPECT_EQ(QDir(path(QStringLiteral("school"))).entryList({ QStringLiteral("*.dat") }),
        QStringList { QStringLiteral("demo.dat") });
    EXPECT_EQ(filesUnder(path(QStringLiteral("other"))), otherFiles);
    EXPECT_EQ(openSchoolPaths(), paths);
    EXPECT_FALSE(windows::programEndRequested());
}

TEST_F(FileRoadsTest, AMergeOfATimetableThatDoesNotFitIsRefusedAndTheProgramGoesOn)
{
    FrmKb& kb = enterScheduling();
    const TextArray5 timetable = gClassTimetable;
    const int scheduled = gScheduledClassCount;
    const int fileDays = gTimetableFileDays;
    const int filePeriods = gTimetableFilePeriods;
    QMap<QString, QByteArray> before;
    for (const QString& s : kRoadSchoolSuffixes)
        before.insert(s, bytesOfFile(base + s));
    const QRegularExpression gradeLabel(QStringLiteral("^0([789])年级"));

    const struct {
        const char* name;
        QString file;
        QString refusal;
    } cases[] = {
        { "another school's grade codes",
            otherTimetable(QStringLiteral("小学"),
                [&](int, const QString& line) {
                    QString l = line;
                    // Grades 7 to 9 become 1 to 3.
                    const QRegularExpressionMatch m = gradeLabel.match(l);
                    if (m.hasMatch())
                        l.replace(0, 2, QStringLiteral("0") + QString::number(m.captured(1).toInt() - 6));
                    return l;
                }),
            QStringLiteral(
                "的年级代码1超出了全校条件模块设定的年级代码范围（7～9）！不能合并这个课表文件！") },
        { "another week: six days",
            otherTimetable(QStringLiteral("六天"),
                [](int i, const QString& line) { return i == 2 ? QStringLiteral(" 6 ") : line; }),
            QStringLiteral(
                "　　全校排课条件文件的每周天数是5，而课表文件的每周天数是6，二者矛盾！不能合并课表文件") },
        { "another day: nine periods",
            otherTimetable(QStringLiteral("九节"),
                [](int i, const QString& line) { return i == 4 ? QStringLiteral(" 9 ") : line; }),
            QStringLiteral(
                "　　全校排课条件文件的每天节数是8，而课表文件的每天节数是9，二者矛盾！不能合并课表文件") },
        // Other lessons in every cell, the file cut short in the third class: the two classes read
        // before the damage go back to the school's own lessons.
        { "a damaged file",
            otherTimetable(
                QStringLiteral("损坏"),
                [](int i, const QString& line) {
                    return i > 6 && line.size() == 10 && line.front().isDigit() ? QStringLiteral("0040000000")
                                                                                : line;
                },
                110),
            QStringLiteral("以后文件意外结束") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->prompts.clear();
        dialogs->answerYes(); // "系统将把保存在硬盘里的另一个年级的课表文件内容和现有的课表文件内容合并。"
        script.paths.push_back(c.file);
        kb.MnuHbkb_Click();
        EXPECT_TRUE(dialogs->allAnswersUsed());
        ASSERT_FALSE(dialogs->prompts.empty());
        const testkit::Prompt& last = dialogs->prompts.back();
        EXPECT_EQ(last.kind, testkit::Prompt::Warning);
        EXPECT_TRUE(last.text.contains(c.refusal)) << last.text.toStdString();
        EXPECT_FALSE(last.text.contains(QStringLiteral("无法继续运行")));
        EXPECT_FALSE(last.text.contains(QStringLiteral("停止运行")));
        EXPECT_FALSE(windows::programEndRequested());
        EXPECT_TRUE(Forms::isLoaded<FrmKb>());
        EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
        EXPECT_TRUE(gClassTimetable == timetable);
        EXPECT_EQ(gScheduledClassCount, scheduled);
        EXPECT_EQ(gTimetableFileDays, fileDays);
        EXPECT_EQ(gTimetableFilePeriods, filePeriods);
        for (const QString& s : kRoadSchoolSuffixes)
            EXPECT_EQ(bytesOfFile(base + s), before.value(s)) << s.toStdString();
    }
}

TEST_F(FileRoadsTest, AnImportClosesTheOpenFilesWindowsFirstAndAsksAboutTheirChanges)
{
    // The scheduling window holds a change not yet saved.
    FrmKb& kb = enterScheduling();
    kb.session().mUnsavedChange = QStringLiteral("1");
    const QString question = QStringLiteral("　　“") + kb.windowTitle()
        + QStringLiteral("”中有尚未保存的修改。关闭以前保存这些修改吗？");

    auto openImportDialog = [this] {
        dialogs->answerYes(); // "　　“导入”功能可以导入已有的排课数据文件……"
        Forms::find<FrmPkb>()->MnuDr_Click();
        FrmXjdkwj* dialog = Forms::find<FrmXjdkwj>();
        EXPECT_NE(dialog, nullptr);
        dialog->DirMl->setPath(path(QStringLiteral("new")));
        dialog->setName(QStringLiteral("新学期"));
        return dialog;
    };
    QDir().mkpath(path(QStringLiteral("new")));
    const int teachers = gTeacherCount;

    // Kept: "否", then "否" to giving the changes up: the import does not go on, the window stays.
    FrmXjdkwj* dialog = openImportDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(gTeacherCount, teachers); // the dialog's opening keeps the open file's names
    dialogs->answerNo();
    dialogs->answerNo();
    dialog->Toolbar1_ButtonClick(QStringLiteral("下步"));
    finishDeletions();
    EXPECT_TRUE(dialogs->allAnswersUsed());
    EXPECT_TRUE(dialogs->saw(question)) << dialogs->texts().join('\n').toStdString();
    EXPECT_TRUE(Forms::isLoaded<FrmKb>());
    EXPECT_TRUE(Forms::isLoaded<FrmXjdkwj>());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("new/新学期.dat"))));
    EXPECT_EQ(gFileBasePath, base);
    dialog->Toolbar1_ButtonClick(QStringLiteral("取消"));
    finishDeletions();
    EXPECT_EQ(gFileBasePath, base);
    EXPECT_EQ(gTeacherCount, teachers);

    // Saved: the scheduling window saves and closes, then the import makes the new file; nothing of the
    // scheduling session of the old file is left.
    dialog = openImportDialog();
    ASSERT_NE(dialog, nullptr);
    dialogs->answerYes(); // save the changes
    dialogs->answerNo(); // "已导入教师姓名，还需要导入全校条件吗？"
    dialog->Toolbar1_ButtonClick(QStringLiteral("下步"));
    finishDeletions();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogs->allAnswersUsed()) << dialogs->texts().join('\n').toStdString();
    EXPECT_FALSE(Forms::isLoaded<FrmKb>());
    EXPECT_FALSE(Forms::isLoaded<FrmXjdkwj>());
    EXPECT_EQ(gFileBasePath, path(QStringLiteral("new/新学期")));
    EXPECT_EQ(gFileFolder, path(QStringLiteral("new/")));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("new/新学期_Rm.txt"))));
    EXPECT_TRUE(adjust::kbSession().mUnsavedChange.isEmpty());
    EXPECT_EQ(adjust::kbSession().mChangedWhileOpen, 0);
    EXPECT_FALSE(windows::programEndRequested());
}

// The print window's merge: the other windows of the open file close first (the class-data window here);
// the print window and the scheduling window behind it stay for the merged timetable.
TEST_F(FileRoadsTest, AMergeClosesTheOtherWindowsOfTheOpenFileFirst)
{
    enterScheduling();
    QStringList lines;
    ASSERT_TRUE(platform::readGbkLines(base + QStringLiteral("_Kb.txt"), lines));
    writeGbkFile(QStringLiteral("school/双休日_Kb.txt"),
        shelltest::weekendTimetable(lines, gDaysPerWeek, gPeriodsPerDay));
    writeGbkFile(
        QStringLiteral("school/双休日_Qxsz.txt"), { QStringLiteral("'统一课次数："), QStringLiteral(" 0 ") });
    writeGbkFile(QStringLiteral("school/双休日.dat"), { QStringLiteral("自动产生的说明文件") });
    Forms::find<FrmPkb>()->MnuBjsz_Click();
    ASSERT_TRUE(Forms::isLoaded<FrmBjsz>());

    ASSERT_TRUE(output::openPrintWindowForTimetables());
    FrmDykb* w = Forms::find<FrmDykb>();
    ASSERT_NE(w, nullptr);
    QComboBox* kinds = w->itemLists().cmbKbzl();
    dialogs->answerYes(); // "　　本功能用来把正课课表和补课课表合并成一张课表。……使用本功能吗？"
    kinds->setCurrentIndex(kinds->findText(QStringLiteral("合并课表")));
    FrmXjdkwj* dialog = Forms::find<FrmXjdkwj>();
    ASSERT_NE(dialog, nullptr);
    dialog->DirMl->setPath(path(QStringLiteral("school")));
    dialog->File1->setListIndex(dialog->File1->rowOf(QStringLiteral("双休日.dat")));
    dialog->OptHbxm[0]->click();
    dialog->Toolbar1Button(1)->trigger();
    finishDeletions();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("　　合并课表成功！合并后的课表每周7天。")))
        << dialogs->texts().join('\n').toStdString();
    EXPECT_FALSE(Forms::isLoaded<FrmBjsz>());
    EXPECT_TRUE(Forms::isLoaded<FrmDykb>());
    EXPECT_TRUE(Forms::isLoaded<FrmKb>());
    EXPECT_TRUE(dialogs->allAnswersUsed());
    EXPECT_EQ(gFileFolder, path(QStringLiteral("school/")));
}

// While the merged timetable is in memory the calendar tables and the workload stay closed, each saying
// why: a calendar table would take the print window that shows the merged timetable and read the school's
// week over the merged week; the workload would be counted from the merged days, periods and unified
// lessons. The merged week and its window stay as they were.
TEST_F(FileRoadsTest, AfterAMergeTheCalendarTablesAndTheWorkloadSayWhyTheyWait)
{
    FrmKb& kb = enterScheduling();
    QStringList lines;
    ASSERT_TRUE(platform::readGbkLines(base + QStringLiteral("_Kb.txt"), lines));
    writeGbkFile(QStringLiteral("school/双休日_Kb.txt"),
        shelltest::weekendTimetable(lines, gDaysPerWeek, gPeriodsPerDay));
    writeGbkFile(
        QStringLiteral("school/双休日_Qxsz.txt"), { QStringLiteral("'统一课次数："), QStringLiteral(" 0 ") });
    writeGbkFile(QStringLiteral("school/双休日.dat"), { QStringLiteral("自动产生的说明文件") });
    ASSERT_TRUE(output::openPrintWindowForTimetables());
    FrmDykb* w = Forms::find<FrmDykb>();
    ASSERT_NE(w, nullptr);
    QComboBox* kinds = w->itemLists().cmbKbzl();
    dialogs->answerYes(); // "　　本功能用来把正课课表和补课课表合并成一张课表。……使用本功能吗？"
    kinds->setCurrentIndex(kinds->findText(QStringLiteral("合并课表")));
    FrmXjdkwj* dialog = Forms::find<FrmXjdkwj>();
    ASSERT_NE(dialog, nullptr);
    dialog->DirMl->setPath(path(QStringLiteral("school")));
    dialog->File1->setListIndex(dialog->File1->rowOf(QStringLiteral("双休日.dat")));
    dialog->OptHbxm[0]->click();
    dialog->Toolbar1Button(1)->trigger();
    finishDeletions();
    ASSERT_TRUE(gMergedTimetable);
    ASSERT_EQ(gLastWeekday, 7);
    ASSERT_EQ(Forms::find<FrmDykb>(), w);
    const QString caption = w->windowTitle();
    const int item = w->itemLists().cmbXiangmu()->currentIndex();

    FrmPkb& main = *Forms::find<FrmPkb>();
    const struct {
        const char* table;
        QAction* entry;
    } calendars[] = {
        { "校历", main.MnuXl },
        { "行事历", main.MnuXsl },
        { "进度表", main.MnuJdb },
        { "年历", main.MnuNl },
    };
    for (const auto& c : calendars) {
        SCOPED_TRACE(c.table);
        const QString table = QString::fromUtf8(c.table);
        dialogs->prompts.clear();
        c.entry->trigger();
        finishDeletions();
        EXPECT_EQ(dialogs->texts(),
            QStringList { QStringLiteral("　　合并后的课表正在“打印导出”窗体中查看，") + table
                + QStringLiteral("也要在这个窗体中编排，并且编排前要从全校条件文件读入每周的天数，会改变合并"
                                 "后课表的天数，所以不能编排")
                + table + QStringLiteral("！如果需要编排，请退出《Kelvora》，重新运行。") });
        EXPECT_EQ(gLastWeekday, 7);
        EXPECT_EQ(w->windowTitle(), caption);
        EXPECT_EQ(w->itemLists().cmbXiangmu()->currentIndex(), item);
        EXPECT_TRUE(w->itemLists().cmbXiangmu()->isEnabled());
    }

    // The scheduling window behind the merged timetable: its 工作量 button.
    ASSERT_EQ(Forms::find<FrmKb>(), &kb);
    dialogs->prompts.clear();
    kb.commands().Toolbar1_ButtonClick(QStringLiteral("工作量"));
    finishDeletions();
    EXPECT_EQ(dialogs->texts(),
        QStringList {
            QStringLiteral("　　合并后的课表的天数、节数和统一课已经不是本排课文件的，按它统计的工作量和津"
                           "贴与本排课文件的课表不符，所以不能统计工作量和津贴！如果需要统计，请退出"
                           "《Kelvora》，重新运行。") });
    EXPECT_EQ(gOperationMode == QStringLiteral("合并正课补课课表"), true) << gOperationMode.toStdString();
    EXPECT_FALSE(windows::programEndRequested());
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

// A new file made while windows of no file or of an earlier file are open (the year calendar here): they
// close first, and what the families keep for one file starts afresh with the model.
TEST_F(FileRoadsTest, ANewFileStartsWithoutTheWindowsAndStatesOfTheLastOne)
{
    gOpenedFileBasePath.clear(); // no file opened in this run yet
    FrmPkb& main = *Forms::find<FrmPkb>();
    main.MnuNl_Click();
    ASSERT_TRUE(Forms::isLoaded<FrmDykb>());
    // What an earlier file of the run left in the families' own state.
    adjust::kbSession().mChangedWhileOpen = 1;
    adjust::kbSession().mUnsavedChange = QStringLiteral("1");
    setup::conditionsWindowState().mCurrentPage = 5;
    setup::conditionsWindowState().mTimetableFileExists = 1;
    setup::conditionsWindowState().mConditionsEdited = 1;

    main.MnuCgxj_Click();
    FrmXjdkwj* dialog = Forms::find<FrmXjdkwj>();
    ASSERT_NE(dialog, nullptr);
    QDir().mkpath(path(QStringLiteral("new")));
    dialog->DirMl->setPath(path(QStringLiteral("new")));
    dialog->setName(QStringLiteral("新学校"));
    dialog->Toolbar1_ButtonClick(QStringLiteral("下步"));
    finishDeletions();
    EXPECT_FALSE(Forms::isLoaded<FrmXjdkwj>());
    EXPECT_FALSE(Forms::isLoaded<FrmDykb>());
    EXPECT_EQ(gFileBasePath, path(QStringLiteral("new/新学校")));
    EXPECT_EQ(gTimetablePath, path(QStringLiteral("new/新学校_Kb.txt")));
    EXPECT_EQ(gTeacherCount, 0);
    EXPECT_EQ(adjust::kbSession().mChangedWhileOpen, 0);
    EXPECT_TRUE(adjust::kbSession().mUnsavedChange.isEmpty());
    EXPECT_EQ(setup::conditionsWindowState().mCurrentPage, 0);
    EXPECT_EQ(setup::conditionsWindowState().mTimetableFileExists, 0);
    EXPECT_EQ(setup::conditionsWindowState().mConditionsEdited, 0);
    EXPECT_FALSE(windows::programEndRequested());
}

} // namespace
