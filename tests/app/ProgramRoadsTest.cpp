// The program's roads through the windows of several families, driven with the links app/main.cpp
// installs: comparing the open timetable with another scheduling file and working on afterwards, a
// class-data commit while the scheduling window is open, and the main window giving way to the
// substitution state.
#include "WindowLinks.h"

#include "SchoolFiles.h"
#include "adjust/KbLoad.h"
#include "adjust/gui/FrmKb.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "output/gui/FrmDykb.h"
#include "output/gui/FrmDykb_itemlists.h"
#include "output/state/PrintWindowLink.h"
#include "platform/TextFile.h"
#include "platform/gui/Forms.h"
#include "platform/gui/PreviewBox.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/gui/FrmBjsz.h"
#include "setup/gui/FrmBjszMenus.h"
#include "shell/FileCommit.h"
#include "shell/SchedulingFileFixture.h"
#include "shell/gui/FileLists.h"
#include "shell/gui/FrmPkb.h"
#include "shell/gui/FrmXjdkwj.h"
#include "shell/gui/StartHooks.h"
#include "support/ShellWindowTest.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRadioButton>

using namespace Module1;
using platform::Forms;

namespace {

const QStringList kSchoolSuffixes { QStringLiteral(".dat"), QStringLiteral("_Rm.txt"),
    QStringLiteral("_Qxsz.txt"), QStringLiteral("_Bjsz.txt"), QStringLiteral("_Kb.txt") };

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ProgramRoadsTest : public shelltest::ShellWindowTest {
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
        base = copySchool(QStringLiteral("school"));
        schoolgen::SetFilePaths(base);
        gUsagePasswordState = 2;
        for (const QString& s : kSchoolSuffixes)
            before.insert(s, bytesOf(base + s));
        FrmPkb& main = Forms::show<FrmPkb>();
        main.Ancdyx(gFileFolder, gFileBaseName); // a file is open, as the file dialog leaves it
        main.refreshEntries();
    }
    void TearDown() override
    {
        unloadAllWindows();
        windows::mainMenuWindows() = {};
        FrmBjsz::commitHooks() = {};
        output::printWindowLink() = {};
        shell::fileDialogHooks() = {};
        shell::setSchoolDataResetHook({});
        adjust::kbSession() = {};
        ShellWindowTest::TearDown();
    }

    // A copy of the demonstration school in a folder of the test's; its base path.
    QString copySchool(const QString& folder)
    {
        const QString dir = path(folder);
        QDir().mkpath(dir);
        for (const QString& s : kSchoolSuffixes) {
            const QString target = dir + QStringLiteral("/demo") + s;
            EXPECT_TRUE(QFile::copy(QStringLiteral(KELVORA_DEMO_DIR "/demo") + s, target))
                << target.toStdString();
            QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        return dir + QStringLiteral("/demo");
    }

    // The main menu's "排课(&K)": the scheduling window on the school.
    FrmKb& enterScheduling()
    {
        Forms::find<FrmPkb>()->MnuPk_Click();
        FrmKb* kb = Forms::find<FrmKb>();
        EXPECT_NE(kb, nullptr);
        return *kb;
    }

    // The scheduling window's "比较": the question answered yes, the file dialog open for the comparison.
    FrmXjdkwj& startComparison(FrmKb& kb)
    {
        dialogs->answerYes(); // "本功能用来比较已打开的课表文件和另一课表文件……"
        kb.MnuBij_Click();
        FrmXjdkwj* dialog = Forms::find<FrmXjdkwj>();
        EXPECT_NE(dialog, nullptr);
        EXPECT_EQ(gOperationMode, QStringLiteral("比较课表"));
        return *dialog;
    }

    void expectSchoolFilesUnchanged(const QStringList& suffixes)
    {
        for (const QString& s : suffixes)
            EXPECT_EQ(bytesOf(base + s), before.value(s)) << s.toStdString();
    }

    QString base;
    QMap<QString, QByteArray> before;
};

TEST_F(ProgramRoadsTest, AfterAComparisonTheSchoolWorksOnWithItsOwnTeachers)
{
    FrmKb& kb = enterScheduling();
    const int teachers = gTeacherCount;
    ASSERT_GT(teachers, 0);
    const TextArray5 timetable = gClassTimetable;
    const QString other = copySchool(QStringLiteral("other"));

    // "比较", the other school's demo.dat chosen, "下步": the result in the print-and-export window.
    FrmXjdkwj& dialog = startComparison(kb);
    EXPECT_EQ(gTeacherCount, teachers);
    dialog.DirMl->setPath(path(QStringLiteral("other")));
    dialog.File1->setListIndex(dialog.File1->rowOf(QStringLiteral("demo.dat")));
    ASSERT_TRUE(dialog.Toolbar1Button(1)->isEnabled());
    dialog.Toolbar1Button(1)->trigger();
    finishDeletions();
    FrmDykb* result = Forms::find<FrmDykb>();
    ASSERT_NE(result, nullptr);
    // Two files called "demo": their paths tell them apart.
    EXPECT_TRUE(result->richTextBoxZb()->text().startsWith(QStringLiteral("课表文件“")
        + QDir::toNativeSeparators(base + QStringLiteral("_Kb.txt")) + QStringLiteral("（／前）”和“")
        + QDir::toNativeSeparators(other + QStringLiteral("_Kb.txt")) + QStringLiteral("（／后）”比较")))
        << result->richTextBoxZb()->text().left(120).toStdString();
    EXPECT_EQ(gTeacherCount, teachers);

    // Its close button goes back to the scheduling window, in its viewing state.
    result->toolbarButton(6)->trigger();
    finishDeletions();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Forms::isLoaded<FrmDykb>());
    ASSERT_TRUE(Forms::isLoaded<FrmKb>());
    EXPECT_FALSE(kb.isHidden());
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_FALSE(windows::programEndRequested());

    // "上步": the conditions and class data are read again for the school's own teachers (no repair
    // question, no input box), and the class-data window follows.
    const size_t asked = dialogs->prompts.size();
    kb.MnuSb_Click();
    finishDeletions();
    QCoreApplication::processEvents();
    for (size_t i = asked; i < dialogs->prompts.size(); ++i)
        EXPECT_TRUE(dialogs->prompts[i].kind == testkit::Prompt::Info)
            << dialogs->prompts[i].text.toStdString();
    EXPECT_FALSE(dialogs->saw(QStringLiteral("教师数"))) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(gTeacherCount, teachers);
    EXPECT_FALSE(Forms::isLoaded<FrmKb>());
    EXPECT_TRUE(Forms::isLoaded<FrmBjsz>());
    FrmPkb* main = Forms::find<FrmPkb>();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->isHidden());
    EXPECT_FALSE(windows::programEndRequested());
    EXPECT_TRUE(gClassTimetable == timetable);
    expectSchoolFilesUnchanged(
        { QStringLiteral("_Rm.txt"), QStringLiteral("_Qxsz.txt"), QStringLiteral("_Bjsz.txt") });
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

TEST_F(ProgramRoadsTest, AComparisonGivenUpLeavesTheSchedulingWindowAsItWas)
{
    FrmKb& kb = enterScheduling();
    const int teachers = gTeacherCount;
    FrmXjdkwj& dialog = startComparison(kb);
    dialog.Toolbar1_ButtonClick(QStringLiteral("取消"));
    finishDeletions();
    EXPECT_FALSE(Forms::isLoaded<FrmXjdkwj>());
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_EQ(gTeacherCount, teachers);

    // The close box of the dialog gives the comparison up the same way.
    startComparison(kb).close();
    finishDeletions();
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_EQ(gTeacherCount, teachers);
    EXPECT_TRUE(Forms::isLoaded<FrmKb>());
}

TEST_F(ProgramRoadsTest, AClassDataCommitSavesTheSchedulingWindowFirstAndClosesItAfter)
{
    FrmKb& kb = enterScheduling();
    // A change the scheduling window has not saved yet: two lessons of the second class exchanged.
    int g = gFirstGrade;
    while (gClassesPerGrade[g] == 0)
        ++g;
    ASSERT_GE(gClassesPerGrade[g], 2);
    const QString first = gClassTimetable(1, gFirstWeekday, 1, g, 2);
    const QString second = gClassTimetable(1, gFirstWeekday, 2, g, 2);
    ASSERT_NE(first.left(9), second.left(9));
    for (int layer = 1; layer <= 2; ++layer) {
        gClassTimetable(layer, gFirstWeekday, 1, g, 2) = second;
        gClassTimetable(layer, gFirstWeekday, 2, g, 2) = first;
    }
    kb.session().mUnsavedChange = QStringLiteral("1");

    // What the timetable file holds when each hook runs, around the links the program installs.
    QStringList order;
    setup::CommitHooks& hooks = FrmBjsz::commitHooks();
    ASSERT_TRUE(hooks.saveSchedulingWindow && hooks.closeSchedulingWindow);
    const setup::CommitHooks installed = hooks;
    hooks.saveSchedulingWindow = [&order, installed] {
        order << QStringLiteral("save");
        return installed.saveSchedulingWindow();
    };
    hooks.closeSchedulingWindow = [&order, installed] {
        order << QStringLiteral("close");
        installed.closeSchedulingWindow();
    };

    // The class-data window (the main menu's entry), the first class's second course deleted (F9).
    Forms::find<FrmPkb>()->MnuBjsz_Click();
    FrmBjsz* w = Forms::find<FrmBjsz>();
    ASSERT_NE(w, nullptr);
    w->MSFGBj->setRow(1);
    w->MSFGBj->setCol(0);
    w->MSFGBj_Click();
    const int deleted = gClassCourseData(2, 1, g, 1);
    w->MSFGBjsz->setRow(2);
    w->MSFGBjsz->setCol(0);
    w->MSFGBjsz_Click();
    w->commands->Mnusc->trigger();
    finishDeletions();

    EXPECT_EQ(order, (QStringList { QStringLiteral("save"), QStringLiteral("close") }));
    EXPECT_FALSE(Forms::isLoaded<FrmKb>());
    // The file has the scheduling window's exchange (saved before the commit read it) and not the deleted
    // course's lessons (written by the commit, not put back by the closing window).
    const schoolgen::LoadOutcome saved = schoolgen::LoadSchoolFiles(base);
    ASSERT_TRUE(saved.ok && saved.timetableRead) << saved.error.toStdString();
    EXPECT_EQ(gClassTimetable(1, gFirstWeekday, 1, g, 2).left(9), second.left(9));
    EXPECT_EQ(gClassTimetable(1, gFirstWeekday, 2, g, 2).left(9), first.left(9));
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            EXPECT_FALSE(gClassTimetable(1, d, p, g, 1).startsWith(NumberZeroPadded(3, deleted)))
                << d << " " << p;
}

// The print window's "合并课表": its question is the only one the road asks, whichever the answer.
TEST_F(ProgramRoadsTest, TheMergeIsAskedAboutOnceWhateverTheAnswer)
{
    enterScheduling();
    // A weekend file beside the school: the first two days of every class, without unified lessons.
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
    const int mergedRow = kinds->findText(QStringLiteral("合并课表"));
    ASSERT_GE(mergedRow, 0);
    const QString mode = gOperationMode;
    const QString question = QStringLiteral(
        "　　本功能用来把正课课表和补课课表合并成一张课表。注意：所有正课课表和补课课表都必须放在同一个"
        "文件夹里。使用本功能吗？");
    const auto questions = [this] {
        QStringList asked;
        for (const testkit::Prompt& p : dialogs->prompts)
            if (p.kind == testkit::Prompt::Question)
                asked << p.text;
        return asked;
    };

    // "否": one question, no dialog, the window as it was.
    dialogs->prompts.clear();
    dialogs->answerNo();
    kinds->setCurrentIndex(mergedRow);
    finishDeletions();
    EXPECT_EQ(questions(), QStringList { question });
    EXPECT_FALSE(Forms::isLoaded<FrmXjdkwj>());
    EXPECT_EQ(gOperationMode, mode);

    // "是": one question, then the dialog, the weekend file and the days merged without another one.
    dialogs->prompts.clear();
    kinds->setCurrentIndex(0);
    dialogs->answerYes();
    kinds->setCurrentIndex(mergedRow);
    FrmXjdkwj* dialog = Forms::find<FrmXjdkwj>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Label1->text(), QStringLiteral("合并课表文件名："));
    dialog->DirMl->setPath(path(QStringLiteral("school")));
    dialog->File1->setListIndex(dialog->File1->rowOf(QStringLiteral("双休日.dat")));
    dialog->OptHbxm[0]->click();
    ASSERT_TRUE(dialog->Toolbar1Button(1)->isEnabled());
    dialog->Toolbar1Button(1)->trigger();
    finishDeletions();
    EXPECT_FALSE(Forms::isLoaded<FrmXjdkwj>());
    EXPECT_EQ(questions(), QStringList { question });
    EXPECT_TRUE(dialogs->saw(QStringLiteral("　　合并课表成功！合并后的课表每周7天。")))
        << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(gOperationMode, QStringLiteral("合并正课补课课表"));
    EXPECT_TRUE(dialogs->allAnswersUsed());
    expectSchoolFilesUnchanged(kSchoolSuffixes);
}

TEST_F(ProgramRoadsTest, TheMainWindowGivesWayToTheSubstitutionState)
{
    FrmPkb* main = Forms::find<FrmPkb>();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(windows::mainMenuWindows().minimiseMainWindow);
    EXPECT_FALSE(main->isMinimized());
    windows::mainMenuWindows().minimiseMainWindow();
    EXPECT_TRUE(main->isMinimized());
}

} // namespace
