// The teacher window as a user meets it: opening from the main menu, the layouts, the save command and
// its refusals, leaving and closing.
#include "XmWindowTest.h"

#include "core/Model.h"
#include "core/TeacherNamesFile.h"
#include "platform/Gbk.h"
#include "platform/Settings.h"
#include "platform/gui/Forms.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/gui/FrmXm.h"
#include "shell/gui/FrmPkb.h"
#include "windows/gui/FrmSysm.h"
#include "windows/gui/FrmXd.h"

#include <QCheckBox>
#include <QPushButton>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

using namespace Module1;

namespace setuptest {
namespace {

// Drives the teacher window through its controls and handlers, then compares the three places that
// hold the list: the grid, the table gTeacherNames with gTeacherCount, and the file at
// gTeacherNamesPath. A test usually writes a small list with makeFile, opens it with showWindow,
// acts, and reads the results back. Answers to questions must be queued before the action that
// asks them. An edit set in the grid reaches the table and the file only through a save that is
// accepted.
class FrmXmTest : public XmWindowTest {
protected:
    // The names of the table, teachers 1..gTeacherCount.
    static QStringList tableNames()
    {
        // Joins the three name forms with commas, the shape of a line in the names file. With
        // gTeacherCount at 0 the result is empty, so a reload that counted nobody cannot pass a
        // comparison.
        QStringList out;
        for (int k = 1; k <= gTeacherCount; ++k)
            out << gTeacherNames(0, k) + ',' + gTeacherNames(1, k) + ',' + gTeacherNames(2, k);
        return out;
    }
    // Reads from row 1, below the title row, in the order shown, so a sorted view can be told from
    // code order.
    static QStringList gridColumn(const FrmXm& w, int col)
    {
        QStringList out;
        for (int r = 1; r < w.MSFGJs->rows(); ++r)
            out << w.MSFGJs->textMatrix(r, col);
        return out;
    }
};

TEST_F(FrmXmTest, DemonstrationSchoolOpensFromTheMainMenuAndSavesItsListUnchanged)
{
    openDemo();
    gDataDriveRoot = path(QStringLiteral("data")) + '/';
    QDir().mkpath(gDataDriveRoot);
    FrmPkb& main = platform::Forms::get<FrmPkb>();
    main.Ancdyx(folder, QStringLiteral("demo")); // as the file dialog does once the file is open
    main.refreshEntries();
    ASSERT_TRUE(main.MnuXmsz->isEnabled());
    ASSERT_TRUE(main.Toolbar1Button(QStringLiteral("教师"))->isEnabled());
    main.MnuXmsz_Click();
    FrmXm* w = platform::Forms::find<FrmXm>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(gTeacherCount, 45);
    // 45 teachers and the title row.
    EXPECT_EQ(w->MSFGJs->rows(), 46);
    EXPECT_EQ(w->MSFGJs->textMatrix(45, 0), QStringLiteral("045"));
    EXPECT_EQ(w->TxtRs->text(), QStringLiteral("45"));
    // Taken before anything is saved, as the reference for the comparison after closing.
    const QStringList before = fileLines(gTeacherNamesPath);
    saveScreenshot(*w, QStringLiteral("FrmXm_advanced.png"));

    w->MnuJm->trigger(); // "改为初级界面"
    EXPECT_EQ(gInterfaceLevel, 0);
    EXPECT_EQ(main.MnuJm->text(), QStringLiteral("改为高级界面")); // the main window follows
    saveScreenshot(*w, QStringLiteral("FrmXm_basic.png"));
    w->Toolbar1Button(QStringLiteral("保存"))->trigger();
    w->Toolbar1Button(QStringLiteral("主菜单"))->trigger();
    closeWindow();
    EXPECT_EQ(platform::Forms::find<FrmXm>(), nullptr);

    // The heading line is left out of the comparison; every teacher line and the end mark must be
    // the same.
    EXPECT_EQ(fileLines(gTeacherNamesPath).mid(1), before.mid(1));
    // Nothing in the list was edited, so closing makes no copy.
    EXPECT_TRUE(backups().isEmpty()) << backups().join(' ').toStdString();
    EXPECT_TRUE(main.entryOn(main.MnuQxsz));
    EXPECT_TRUE(main.entryOn(main.MnuXmsz));
    // The file reads back to the same list without a repair message.
    const QStringList table = tableNames();
    // The count is cleared so that the list compared below can only come from the reload.
    gTeacherCount = 0;
    dialogs->prompts.clear();
    ASSERT_EQ(LoadTeacherNames().status, TeacherNamesLoadStatus::Loaded);
    EXPECT_EQ(tableNames(), table);
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(FrmXmTest, SaveWritesTheGoldenFileThroughTheWindow)
{
    makeFile(QStringLiteral("t"), { QStringLiteral("甲　乙,乙,甲乙"), QStringLiteral("丙丁,丙,丙丁") });
    FrmXm& w = showWindow();
    // Grid columns 1 to 3 hold the three fields of a file line. The half-width comma in column 3
    // is also the field separator of the file, so it must not be written as typed.
    w.MSFGJs->setTextMatrix(2, 2, QStringLiteral("A"));
    w.MSFGJs->setTextMatrix(2, 3, QStringLiteral("A,"));
    ASSERT_TRUE(w.MnuBc_Click());
    // Opened without text mode, so the line ends reach the comparison as the bytes on disk.
    QFile f(gTeacherNamesPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = platform::gbk::decode(f.readAll());
    EXPECT_EQ(text,
        TeacherNamesFileLines().value(0) + QStringLiteral("\r\n甲　乙,乙,甲乙\r\n丙　丁,Ａ,A，\r\n#\r\n"));
    EXPECT_EQ(w.MSFGJs->textMatrix(2, 2), QStringLiteral("A")); // the grid shows what was typed
    gTeacherCount = 0;
    dialogs->prompts.clear();
    ASSERT_EQ(LoadTeacherNames().status, TeacherNamesLoadStatus::Loaded);
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(FrmXmTest, SaveRefusalsWriteNothing)
{
    makeFile(QStringLiteral("t"), { QStringLiteral("甲　乙,乙,甲乙"), QStringLiteral("丙丁,丙,丙丁") });
    FrmXm& w = showWindow();
    const QStringList before = fileLines(gTeacherNamesPath);
    // This edit stays in the grid during all three attempts, so each refusal has something it
    // could wrongly write.
    w.MSFGJs->setTextMatrix(1, 1, QStringLiteral("戊己"));

    gUsagePasswordState = 0;
    EXPECT_FALSE(w.MnuBc_Click());
    EXPECT_TRUE(dialogs->saw(QStringLiteral("没有保存文件的权限，不能保存教师姓名文件！")));
    // The table still has the old name: the refusal comes before the grid is taken over.
    EXPECT_EQ(gTeacherNames(0, 1), QStringLiteral("甲　乙"));
    EXPECT_EQ(fileLines(gTeacherNamesPath), before);

    gUsagePasswordState = 2;
    QFile::remove(gMarkerFilePath);
    setup::teacherListState().mOrderChanged = 1;
    // Answering no ends the save with false, and neither the names file nor the removed marker
    // file is written.
    dialogs->answerNo();
    EXPECT_FALSE(w.MnuBc_Click());
    EXPECT_EQ(fileLines(gTeacherNamesPath), before);
    EXPECT_FALSE(QFile::exists(gMarkerFilePath));

    dialogs->answerYes(); // a deleted marker file comes back
    EXPECT_TRUE(w.MnuBc_Click());
    EXPECT_EQ(fileLines(gMarkerFilePath), QStringList { QStringLiteral("自动产生的说明文件") });
}

TEST_F(FrmXmTest, NoTeachersGiveTheirMessage)
{
    makeFile(QStringLiteral("t"), {});
    FrmXm& w = showWindow();
    // The handler is called directly, so its own check for an empty list is tested apart from the
    // greyed entry.
    EXPECT_FALSE(w.MnuBc_Click());
    EXPECT_TRUE(dialogs->saw(QStringLiteral("没有输入姓名，不能保存！新建排课文件作废！")));
    EXPECT_FALSE(w.MnuBc->isEnabled());
}

TEST_F(FrmXmTest, SortedGridIsSavedInCodeOrderAndThePlainListFollowsTheView)
{
    makeFile(QStringLiteral("t"),
        { QStringLiteral("乙丙庚,乙,丙庚"), QStringLiteral("丁戊庚,丁,戊庚"),
            QStringLiteral("甲己庚,甲,己庚") });
    FrmXm& w = showWindow();
    w.OptJspx[2]->setChecked(true); // descending
    // A click on the title row sorts by that column. The expected order is descending by character
    // code: 甲 (7532) before 乙 (4E59) before 丁 (4E01), so the codes read 003, 001, 002.
    w.MSFGJs_Click(0, 1);
    EXPECT_EQ(gridColumn(w, 0), QStringList({ "003", "001", "002" }));
    dialogs->answerYes();
    w.CmdBcjsxmqd_Click();
    // The plain list takes the rows as displayed and only the full names, under a heading that
    // gives the count.
    const QStringList plain = fileLines(gFileBasePath + QStringLiteral("_教师姓名清单（不用于排课）.txt"));
    EXPECT_EQ(plain.mid(1), QStringList({ "甲己庚", "乙丙庚", "丁戊庚" }));
    EXPECT_TRUE(plain.value(0).contains(QStringLiteral("共3人")));
    ASSERT_TRUE(w.MnuBc_Click());
    EXPECT_EQ(gridColumn(w, 0), QStringList({ "001", "002", "003" }));
    EXPECT_EQ(fileLines(gTeacherNamesPath).value(1), QStringLiteral("乙丙庚,乙,丙庚"));
}

TEST_F(FrmXmTest, ClosingAfterAnEditBacksUpFirstEachTime)
{
    makeFile(QStringLiteral("t"), { QStringLiteral("甲　乙,乙,甲乙"), QStringLiteral("丙丁,丙,丙丁") });
    gOperationMode = QStringLiteral("常规新建");
    FrmXm* w = &showWindow();
    // The title row and one blank row, although the file on disk already has two names.
    EXPECT_EQ(w->MSFGJs->rows(), 2); // a file being created starts empty
    closeWindow();
    // Closing ends the creating mode, which is why the next opening loads the two names from the
    // file.
    EXPECT_EQ(gOperationMode, QStringLiteral("打开"));

    w = &showWindow();
    EXPECT_EQ(gTeacherCount, 2);
    w->EditorJs->moveTo(1, 1);
    w->EditorJs->open(QStringLiteral("戊己"));
    w->EditorJs->commit();
    closeWindow();
    QStringList copies = backups();
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(copies[0].contains(QStringLiteral("关闭“教师姓名”模块前自动")));
    EXPECT_EQ(fileLines(gTeacherNamesPath).value(1), QStringLiteral("戊　己,戊,戊己"));

    // Moves the test clock on a minute, so the two copies are not made at the same moment.
    fixedNow = fixedNow.addSecs(60);
    showWindow();
    closeWindow();
    EXPECT_EQ(backups().size(), 2); // the run-long flag still asks for a copy

    // Without the password state that allows saving, closing still works but reports it and leaves
    // the file alone.
    gUsagePasswordState = 0;
    const QStringList before = fileLines(gTeacherNamesPath);
    showWindow();
    closeWindow();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("因为您没有正确输入使用密码，所以不能保存数据。")));
    EXPECT_EQ(fileLines(gTeacherNamesPath), before);
}

TEST_F(FrmXmTest, SwitchingTheLayoutTwiceStoresTheLevelEachTime)
{
    makeFile(QStringLiteral("t"), { QStringLiteral("甲　乙,乙,甲乙"), QStringLiteral("丙丁,丙,丙丁") });
    FrmXm& w = showWindow();
    EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("高级界面 城东实验学校 文件名：")));
    // The caption without the level: the title names the level at opening, and after a switch in
    // either direction it no longer does.
    const QString caption = QStringLiteral("城东实验学校 文件名：") + gTeacherNamesPath;
    w.MnuJm_Click();
    EXPECT_EQ(w.windowTitle(), caption);
    EXPECT_EQ(platform::getSetting(QStringLiteral("r")), QStringLiteral("0"));
    EXPECT_FALSE(w.CmdSccfxm->isVisibleTo(&w));
    // The entry names the level it would switch to, not the current one.
    EXPECT_EQ(w.MnuJm->text(), QStringLiteral("改为高级界面(&Y)"));
    w.MnuJm_Click();
    EXPECT_EQ(w.windowTitle(), caption);
    EXPECT_EQ(platform::getSetting(QStringLiteral("r")), QStringLiteral("1"));
    EXPECT_TRUE(w.CmdSccfxm->isVisibleTo(&w));
}

TEST_F(FrmXmTest, FailedSaveIsReportedAndTheOldFileStays)
{
    makeFile(QStringLiteral("t"), { QStringLiteral("甲　乙,乙,甲乙"), QStringLiteral("丙丁,丙,丙丁") });
    FrmXm& w = showWindow();
    const QStringList before = fileLines(gTeacherNamesPath);
    w.MSFGJs->setTextMatrix(1, 1, QStringLiteral("戊己"));
    // Without write permission on the folder no file can be created or renamed in it, while the
    // existing list can still be read.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool saved = w.MnuBc_Click();
    // Restored straight after the save, before any check can end the test and leave the folder
    // locked.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Root is not bound by permission bits, so the save succeeds there and the failure cannot be
    // produced.
    if (QFileInfo(folder).isWritable() && saved)
        GTEST_SKIP() << "the folder stays writable (running as root)";
    EXPECT_FALSE(saved);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("教师姓名文件没有保存！")));
    EXPECT_EQ(fileLines(gTeacherNamesPath), before);
}

TEST_F(FrmXmTest, QuestionsAndAnswersShowBesideTheWindow)
{
    makeFile(QStringLiteral("t"), { QStringLiteral("甲　乙,乙,甲乙") });
    FrmXm& w = showWindow();
    w.MnuCjwtjd_Click();
    auto* xd = platform::Forms::find<FrmXd>();
    ASSERT_NE(xd, nullptr);
    EXPECT_TRUE(xd->LblTs->text().contains(QStringLiteral("两个教师姓名完全相同，怎么办？")));
    EXPECT_FALSE(xd->ChkTsbxs->isVisible());
    // 帮助 opens the window's page of the manual.
    w.MnuBz_Click();
    ASSERT_NE(platform::Forms::find<FrmSysm>(), nullptr);
    EXPECT_EQ(platform::Forms::find<FrmSysm>()->TxtNr->source().fileName(), QStringLiteral("FrmXm.html"));
    unloadAll();
}

} // namespace
} // namespace setuptest
