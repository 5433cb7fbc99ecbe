// The invigilation window as a user meets it: opened from the main window's "监考表(&J)" on a generated
// school, its pages and lists, the subject, room, class and teacher boxes driven by keys and buttons, and
// every way of closing it with unconfirmed tables.
#include "JkbWindowTest.h"

#include "SchoolFiles.h"
#include "SchoolGenerator.h"
#include "core/Model.h"
#include "platform/gui/FontNames.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "shell/gui/FrmPkb.h"
#include "support/TestEnv.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <vector>

using namespace Module1;

namespace {

using FrmJkbTest = examstest::JkbWindowTest;

} // namespace

// Expected numbers belong to the school openSchool() builds without arguments: 10 classes, 10
// rooms and 40 teachers. A change to those defaults breaks the counts here and in the tests below
// that lean on them.
TEST_F(FrmJkbTest, OpensFromTheMainMenuWithItsListsFilled)
{
    openSchool();
    FrmPkb& main = mainWindow();
    EXPECT_TRUE(main.MnuJkb->isEnabled());
    QAction* button = main.Toolbar1Button(QStringLiteral("监考表"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    FrmJkb& w = openWindow();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(gOperationMode, QStringLiteral("监考表"));
    EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("编排导出监考表窗体")));
    EXPECT_EQ(page1(w).CmbKsmc->count(), 18);
    EXPECT_EQ(page1(w).CmbKsmc->currentText(), QStringLiteral("期中考试"));
    EXPECT_EQ(lists(w).Cmb[2]->count(), 10);
    EXPECT_EQ(lists(w).Cmb[1]->count(), 10);
    // Three entries come on top of the gCourseCount - 1 courses in this school. The smaller school
    // in HelpAndAnswersUseTheProgramsOwnWords gets none, so the extras depend on the school that
    // is open.
    EXPECT_EQ(lists(w).Cmb[0]->count(), gCourseCount - 1 + 3);
    EXPECT_EQ(lists(w).LblKcs->text(), QStringLiteral("10"));
    EXPECT_EQ(lists(w).LblBjs->text(), QStringLiteral("10"));
    EXPECT_EQ(w.LblJkrs->text(), QStringLiteral("40"));
    // Row 0 holds the headings, so 40 teachers make 41 rows, and in code order a row's number
    // equals the teacher's code: row 40 shows "040".
    EXPECT_EQ(w.MSFGJs->rows(), 41);
    EXPECT_EQ(w.MSFGJs->textMatrix(40, 0), QStringLiteral("040"));
    EXPECT_EQ(w.MSFGJs->textMatrix(40, 1), gTeacherNames(0, 40));
    EXPECT_EQ(w.MSFGJs->cellBackColor(0, 2), 65535);
    EXPECT_EQ(w.MSFG->textMatrix(0, 0), QStringLiteral("次号"));
    EXPECT_EQ(w.MSFG->cellBackColor(0, 10), 65535);
    EXPECT_EQ(page2(w).MSFG1->textMatrix(0, 0), QStringLiteral("考点主任"));
    EXPECT_EQ(lists(w).LstMbkcs->currentItem()->text(), QStringLiteral("2"));
    EXPECT_EQ(w.TxtQxzkcs->text(), QStringLiteral("10"));
    EXPECT_FALSE(w.menus().MnuBc->isEnabled());
    EXPECT_FALSE(exams::jkb::button(lists(w).Toolbar2[2], QStringLiteral("添加"))->isEnabled());
    for (int i = 1; i <= 7; ++i)
        EXPECT_TRUE(page1(w).ChkBxjsqdfs[static_cast<std::size_t>(i)]->isEnabled());

    // Each page as the user sees it.
    const char* names[] = { "jkb_page1.png", "jkb_page2.png", "jkb_page3.png", "jkb_page4.png" };
    // Tab indexes count from 0 here. The room list frame is expected on the third and fourth
    // pages, and the teacher frame on all but the fourth.
    for (int tab = 0; tab < 4; ++tab) {
        w.tbsOptions->setCurrentIndex(tab);
        EXPECT_EQ(lists(w).Frame1[2]->isVisibleTo(&w), tab == 2 || tab == 3);
        EXPECT_EQ(w.Frajs->isVisibleTo(&w), tab != 3);
        EXPECT_FALSE(screenshot(w, QString::fromLatin1(names[tab])).isNull());
    }
    // One teacher frame serves several pages and is retitled on each switch, so its title has to
    // be read after the page has changed.
    w.tbsOptions->setCurrentIndex(1);
    EXPECT_EQ(w.Frajs->title(), QStringLiteral("工作人员及其已排场次"));
    w.tbsOptions->setCurrentIndex(2);
    EXPECT_EQ(w.Frajs->title(), QStringLiteral("监考教师及其需要监考、实际监考场次"));
    EXPECT_TRUE(lists(w).Frame1[0]->isVisibleTo(&w));
}

// Both signs of incomplete class data, the missing file and the low count, are set up before the
// window opens, because the boxes and the tip are checked straight after the opening.
TEST_F(FrmJkbTest, IncompleteClassDataDisablesTheTeachingConditionsAndShowsTheTip)
{
    openSchool();
    QFile::remove(gClassDataPath);
    gClassesWithDataCount = 3;
    gShowAllWizardTips = 1;
    FrmJkb& w = openWindow();
    // Opening the window must leave the count of 3 below the total; had it been recounted to the
    // full number, the disabled boxes below would prove nothing.
    ASSERT_LT(gClassesWithDataCount, gTotalClassCount);
    for (int i = 1; i <= 7; ++i)
        EXPECT_FALSE(page1(w).ChkBxjsqdfs[static_cast<std::size_t>(i)]->isEnabled());
    // Box 0 does not depend on the class data and stays usable while 1 to 7 are disabled.
    EXPECT_TRUE(page1(w).ChkBxjsqdfs[0]->isEnabled());
    FrmXd* tip = platform::Forms::find<FrmXd>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->windowTitle(), QStringLiteral("操作向导15"));
}

// Cutting the teacher rows down to one leaves just the heading row, which the window has to treat
// as having no teachers.
TEST_F(FrmJkbTest, PagesTwoToFourAreRefusedWithoutTeachers)
{
    openSchool();
    FrmJkb& w = openWindow();
    w.st.MSFGJs.resize(1);
    w.tbsOptions->setCurrentIndex(2);
    // The tab widget has already moved when the window hears of the change, so a refusal shows as
    // the index being put back to 0.
    EXPECT_EQ(w.tbsOptions->currentIndex(), 0);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("错误！未输入教师姓名！")));
}

// Each block starts from the state the one before it left, so their order matters: the room count
// goes 10, 9, 10, 10, 9.
TEST_F(FrmJkbTest, ListsAreChangedThroughTheirBoxesAndButtons)
{
    openSchool();
    FrmJkb& w = openWindow();
    w.tbsOptions->setCurrentIndex(2);

    // Rooms: delete 005, add "abc" with Enter, bring everything back and remove the recorded room again.
    choose(lists(w).Cmb[2], 4);
    EXPECT_TRUE(exams::jkb::button(lists(w).Toolbar2[2], QStringLiteral("删除"))->isEnabled());
    exams::jkb::button(lists(w).Toolbar2[2], QStringLiteral("删除"))->trigger();
    EXPECT_EQ(lists(w).LblKcs->text(), QStringLiteral("9"));
    EXPECT_FALSE(items(lists(w).Cmb[2]).join(',').contains(QStringLiteral("005")));
    lists(w).Cmb[2]->setEditText(QStringLiteral("abc"));
    // Typing a new name is enough to enable the add button; Enter in the box, used next, adds
    // without the button.
    EXPECT_TRUE(exams::jkb::button(lists(w).Toolbar2[2], QStringLiteral("添加"))->isEnabled());
    typeInto(lists(w).Cmb[2], QStringLiteral("abc"));
    // The new room gets 011 although nine rooms are left: the number follows the highest one in
    // use, not the count, and the freed 005 is not given out again. Half-width letters are stored
    // full-width.
    EXPECT_EQ(items(lists(w).Cmb[2]).last(), QStringLiteral("011ａｂｃ"));
    EXPECT_EQ(lists(w).LblKcs->text(), QStringLiteral("10"));
    // The list of rooms per class offers as many choices as there are rooms, so it grows and
    // shrinks with the room box.
    EXPECT_EQ(lists(w).LstMbkcs->count(), 10);
    EXPECT_TRUE(lists(w).Cmb[2]->currentText().isEmpty());
    // The stored entry reads "011ａｂｃ", so the duplicate check has to see past the number and the
    // letter width to refuse "abc".
    typeInto(lists(w).Cmb[2], QStringLiteral("abc"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已有该项目！")));
    // The button works as a toggle, and its caption names what the next press does. Ten rooms
    // after the first press, not eleven, show that the original list replaces the edited one.
    lists(w).CmdHfyyqbkc->click();
    EXPECT_EQ(lists(w).CmdHfyyqbkc->text(), QStringLiteral("删除上次删除的考场"));
    EXPECT_EQ(lists(w).Cmb[2]->count(), 10);
    lists(w).CmdHfyyqbkc->click();
    EXPECT_EQ(lists(w).Cmb[2]->count(), 9);
    EXPECT_EQ(lists(w).CmdHfyyqbkc->text(), QStringLiteral("恢复原有全部考场"));

    // Subjects: a new one with the toolbar; deleted ones stay in the batch list.
    lists(w).Cmb[0]->setEditText(QStringLiteral("书法"));
    exams::jkb::button(lists(w).Toolbar2[0], QStringLiteral("添加"))->trigger();
    EXPECT_TRUE(items(lists(w).Cmb[0]).last().endsWith(QStringLiteral("书法")));
    EXPECT_EQ(w.LstKm->count(), lists(w).Cmb[0]->count());
    choose(lists(w).Cmb[0], 0);
    exams::jkb::button(lists(w).Toolbar2[0], QStringLiteral("删除"))->trigger();
    // The batch list and the merge list keep the deleted subject, so each is now one entry longer
    // than the subject box, while before the deletion the batch list and the box were equal.
    EXPECT_EQ(w.LstKm->count(), lists(w).Cmb[0]->count() + 1);
    EXPECT_EQ(lists(w).LstHbxk->count(), lists(w).Cmb[0]->count() + 1);

    // Classes: one deleted, then all back.
    choose(lists(w).Cmb[1], 0);
    exams::jkb::button(lists(w).Toolbar2[1], QStringLiteral("删除"))->trigger();
    EXPECT_EQ(lists(w).LblBjs->text(), QStringLiteral("9"));
    lists(w).CmdHfyyqbbj->click();
    EXPECT_EQ(lists(w).LblBjs->text(), QStringLiteral("10"));
    // The class button turns round in the same way as the room button: after restoring, it offers
    // to delete the same class again.
    EXPECT_EQ(lists(w).CmdHfyyqbbj->text(), QStringLiteral("删除上次删除的班级"));

    // Teachers: one added with Enter, then renamed through the toolbar.
    typeText(w.TxtJs, QStringLiteral("外聘"));
    QTest::keyClick(w.TxtJs, Qt::Key_Return);
    ASSERT_EQ(w.MSFGJs->rows(), 42);
    EXPECT_EQ(w.MSFGJs->textMatrix(41, 0), QStringLiteral("041"));
    // A two-character name is padded with a full-width space to the width of three; the
    // three-character name used for the renaming below is stored as typed.
    EXPECT_EQ(w.MSFGJs->textMatrix(41, 1), QStringLiteral("外　聘"));
    EXPECT_EQ(w.LblJkrs->text(), QStringLiteral("41"));
    // An added invigilator belongs to this window's list alone; the school's own teacher count
    // must not move from 40.
    EXPECT_EQ(gTeacherCount, 40);
    w.MSFGJs->setRow(41);
    w.MSFGJs->setCol(1);
    w.TxtJs->setText(QStringLiteral("外聘甲"));
    w.MSFGJs->setCol(1);
    // A disabled action ignores trigger(). Setting the row and column from code sends no click, so
    // the button is enabled by hand first.
    exams::jkb::button(w.ToolbarJs, QStringLiteral("修改"))->setEnabled(true);
    exams::jkb::button(w.ToolbarJs, QStringLiteral("修改"))->trigger();
    EXPECT_EQ(w.MSFGJs->textMatrix(41, 1), QStringLiteral("外聘甲"));
    EXPECT_FALSE(screenshot(w, QStringLiteral("jkb_lists.png")).isNull());
}

// Each queued answer is meant for one question. Four times No and one Yes are queued, and
// allAnswersUsed() at the end proves that none of the five ways closed without asking.
TEST_F(FrmJkbTest, ClosingWithUnconfirmedTablesAsksOnEveryWay)
{
    openSchool();
    FrmJkb& w = openWindow();
    // The flag is set directly, which spares the test from arranging a table; it is what makes the
    // close ask.
    w.st.mUnconfirmed = 1;

    // The close box: No keeps the window.
    dialogs->answerNo();
    // close() returns false when the window turns the close event down. The menu and toolbar
    // return nothing, so there the window is looked up instead.
    EXPECT_FALSE(w.close());
    ASSERT_NE(platform::Forms::find<FrmJkb>(), nullptr);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("未按“确定”按钮，数据不能保存。关闭吗？")));

    // The menu and the toolbar go the same way.
    dialogs->answerNo();
    w.menus().MnuGb->trigger();
    ASSERT_NE(platform::Forms::find<FrmJkb>(), nullptr);
    dialogs->answerNo();
    exams::jkb::button(w.menus().Toolbar1, QStringLiteral("关闭"))->trigger();
    ASSERT_NE(platform::Forms::find<FrmJkb>(), nullptr);

    // The program's exit: No keeps the window and the program.
    dialogs->answerNo();
    mainWindow().MnuTc_Click();
    ASSERT_NE(platform::Forms::find<FrmJkb>(), nullptr);
    // Refusing to close this window has to call off the program's exit too, not merely keep the
    // window.
    EXPECT_FALSE(windows::programEndRequested());

    // Yes closes; adding a teacher never ends the program.
    typeText(w.TxtJs, QStringLiteral("外聘"));
    QTest::keyClick(w.TxtJs, Qt::Key_Return);
    dialogs->answerYes();
    EXPECT_TRUE(platform::Forms::unload<FrmJkb>());
    EXPECT_EQ(platform::Forms::find<FrmJkb>(), nullptr);
    // Closing hands the operation word back as "打开", whatever the window had set while it was
    // open.
    EXPECT_EQ(gOperationMode, QStringLiteral("打开"));
    EXPECT_FALSE(windows::programEndRequested());
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

// Looking through the pages must not count as a change. The second half repeats the close with a
// real change, so that a close which never saves could not pass.
TEST_F(FrmJkbTest, OpenedAndClosedUnchangedAsksNothingAndWritesNothing)
{
    openSchool();
    const QDir folder = QFileInfo(gFileBasePath).absoluteDir();
    const QStringList before = folder.entryList(QDir::Files);
    // Messages from opening the school are dropped, so the checks below see just what this window
    // says.
    dialogs->prompts.clear();
    FrmJkb& w = openWindow();
    w.tbsOptions->setCurrentIndex(2);
    w.tbsOptions->setCurrentIndex(0);
    w.menus().MnuGb->trigger();
    // The closed window is deleted by a posted event, and this delivers it at once. From here on
    // the reference w must not be used; the second half takes a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(platform::Forms::find<FrmJkb>(), nullptr);
    EXPECT_FALSE(dialogs->saw(QStringLiteral("保存"))) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_FALSE(dialogs->saw(QStringLiteral("关闭吗")));
    EXPECT_EQ(folder.entryList(QDir::Files), before);

    // A confirmed change is saved by the close, as before.
    FrmJkb& changed = openWindow();
    changed.tbsOptions->setCurrentIndex(2);
    changed.TxtZcs->setText(QStringLiteral("2"));
    changed.CmdQdkszcc->click();
    // Clearing the flag stands for pressing the confirm button; with it set, the close would ask
    // first.
    changed.st.mUnconfirmed = 0;
    changed.menus().MnuGb->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("考试学校_Jkb_期中考试.txt"))))
        << folder.entryList(QDir::Files).join(u' ').toStdString();
}

// What the close does with the confirmed window's note (附言) after each way of touching it: the close
// writes the exam's file, without a question, only when the file would read otherwise than at the open.
struct CloseCase {
    const char* name;
    std::vector<QString> notes; // the notes typed one after the other
    // Whether the exam's file is there after the close; the test makes sure it is absent before
    // the window opens.
    bool written;
};

class FrmJkbCloseTest : public examstest::JkbWindowTest, public testing::WithParamInterface<CloseCase> { };

TEST_P(FrmJkbCloseTest, WritesTheFileOnlyWhenItWouldChange)
{
    const CloseCase& c = GetParam();
    openSchool();
    const QString file
        = QFileInfo(gFileBasePath).absolutePath() + QStringLiteral("/考试学校_Jkb_期中考试.txt");
    ASSERT_FALSE(QFile::exists(file));
    dialogs->prompts.clear();
    FrmJkb& w = openWindow();
    // With unconfirmed tables the close would ask a question, and the case would no longer be
    // about the silent save.
    ASSERT_EQ(w.st.mUnconfirmed, 0);
    const QString before = page1(w).CmbFy->currentText();
    // Notes are set in order, and an empty one puts the opening text back. "Changed and changed
    // back" therefore ends on the text it began with, which must compare as unchanged although the
    // box was edited twice.
    for (const QString& note : c.notes)
        page1(w).CmbFy->setCurrentText(note.isEmpty() ? before : note);
    w.menus().MnuGb->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(platform::Forms::find<FrmJkb>(), nullptr);
    EXPECT_EQ(QFile::exists(file), c.written) << c.name;
    EXPECT_FALSE(dialogs->saw(QStringLiteral("保存"))) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_FALSE(dialogs->saw(QStringLiteral("关闭吗")));
}

// An empty note stands for the note the window opened with.
INSTANTIATE_TEST_SUITE_P(Notes, FrmJkbCloseTest,
    testing::Values(CloseCase { "untouched", {}, false },
        CloseCase { "changed", { QStringLiteral("请提前到场") }, true },
        CloseCase { "changed and changed back", { QStringLiteral("请提前到场"), QString() }, false }),
    [](const testing::TestParamInfo<CloseCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "changed and
        // changed back" becomes "changed_and_changed_back".
        QString name = QString::fromUtf8(info.param.name);
        name.replace(u' ', u'_');
        return name.toStdString();
    });

TEST_F(FrmJkbTest, HelpAndAnswersUseTheProgramsOwnWords)
{
    openSchool(7, 2, 2, 0);
    FrmJkb& w = openWindow();
    // This smaller school is offered 12 exam names, where the default one has 18, and no extra
    // subjects.
    EXPECT_EQ(page1(w).CmbKsmc->count(), 12);
    EXPECT_EQ(lists(w).Cmb[0]->count(), gCourseCount - 1);
    w.menus().MnuBz->trigger();
    EXPECT_FALSE(dialogs->texts().join(QString()).contains(QStringLiteral(".doc")));
    w.menus().MnuCjwtjd->trigger();
    FrmXd* tip = platform::Forms::find<FrmXd>();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->LblTs->text().contains(QStringLiteral("怎样删除不监考的教师")));
    // The button is enabled by hand because no table has been arranged. Pressing the button itself
    // exports nothing; it points the user to the drop-down arrow.
    exams::jkb::button(w.menus().Toolbar1, QStringLiteral("导出Excel"))->setEnabled(true);
    exams::jkb::button(w.menus().Toolbar1, QStringLiteral("导出Excel"))->trigger();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请单击右边的下拉箭头。")));
}

// Page ①'s condition boxes alone: JkbPagesAloneTest; here what they change below the pages.
TEST_F(FrmJkbTest, ConditionBoxesReachTheListsAndTheTableBelowThePages)
{
    openSchool();
    FrmJkb& w = openWindow();
    page1(w).ChkBxjsqdfs[3]->click();
    page1(w).ChkBxjsqdfs[7]->click();
    page1(w).ChkBxjsqdfs[7]->click();
    page1(w).ChkBxjsqdfs[6]->click();
    EXPECT_TRUE(lists(w).ChkBnjjshb->isChecked());
    // isHidden() reads the box's own flag, so the answer does not depend on which page is in
    // front.
    EXPECT_FALSE(lists(w).ChkBnjjshb->isHidden());

    // With candidates taken from whole grades, the class box and its labels count grades: 2
    // instead of the 10 classes.
    page1(w).OptTkcksly[1]->click();
    EXPECT_EQ(w.MSFG->textMatrix(0, 5), QStringLiteral("年　　　　级"));
    EXPECT_EQ(lists(w).Label19->text(), QStringLiteral("年级数"));
    // Read this as a condition: if the frame is on display, the grade list in it must be too. On
    // the first page the frame itself may be hidden.
    EXPECT_TRUE(lists(w).LstKsnj->isVisibleTo(&w) || !lists(w).Frame1[1]->isVisibleTo(&w));
    EXPECT_EQ(lists(w).LblBjs->text(), QStringLiteral("2"));
    EXPECT_EQ(lists(w).CmdHfyyqbbj->text(), QStringLiteral("恢复原有全部年级"));
}

TEST_F(FrmJkbTest, RoomSpreadOptionsFollowTheCandidatesSource)
{
    openSchool();
    FrmJkb& w = openWindow();
    const auto& options = lists(w).OptKsfbkcs;
    EXPECT_EQ(options[0]->text(), QStringLiteral("该年级的班级数"));
    EXPECT_EQ(options[1]->text(), QStringLiteral("该年级班级数的2倍"));
    EXPECT_EQ(options[2]->text(), QStringLiteral("右框指定值"));
    // One class: the number chosen on the right, which the list sets.
    EXPECT_TRUE(options[2]->isChecked());
    EXPECT_EQ(w.st.OptKsfbkcs, 2);
    // List rows count from 0 and the choices from 1, so row 2 means three rooms.
    lists(w).LstMbkcs->setCurrentRow(2);
    EXPECT_EQ(w.st.mRoomsPerClass, 3);

    // Candidates from a grade: twice the grade's classes; the list no longer counts.
    page1(w).OptTkcksly[1]->click();
    EXPECT_EQ(lists(w).Label14->text(), QStringLiteral("同年级的考生同时分布的考场数等于"));
    EXPECT_TRUE(options[1]->isChecked());
    EXPECT_EQ(w.st.OptKsfbkcs, 1);
    // Row 0 would mean one room, but while another option is chosen the list must not touch the
    // stored 3.
    lists(w).LstMbkcs->setCurrentRow(0);
    EXPECT_EQ(w.st.mRoomsPerClass, 3);
    options[0]->click();
    EXPECT_EQ(w.st.OptKsfbkcs, 0);
    EXPECT_FALSE(options[1]->isChecked());
    // Back to the number on the right: the one chosen there counts at once.
    options[2]->click();
    EXPECT_EQ(w.st.OptKsfbkcs, 2);
    // The row picked while the list did not count is taken up now, so the 3 becomes 1 without
    // another click in the list.
    EXPECT_EQ(w.st.mRoomsPerClass, 1);

    page1(w).OptTkcksly[0]->click();
    EXPECT_EQ(lists(w).Label14->text(), QStringLiteral("一个班的考生同时分布的考场数等于"));
    EXPECT_TRUE(options[2]->isChecked());
}

// The print windows ask for the name through a function in the main menu's table. It must work
// with no invigilation window open, before the first opening and after the close, and then return
// an empty name.
TEST_F(FrmJkbTest, TheExamNameReachesThePrintWindowsTitlesWhileTheWindowIsOpen)
{
    const auto& examName = windows::mainMenuWindows().invigilationExamName;
    ASSERT_TRUE(examName);
    EXPECT_EQ(examName(), QString());
    openSchool();
    FrmJkb& w = openWindow();
    EXPECT_EQ(examName(), QStringLiteral("期中考试"));
    typeInto(page1(w).CmbKsmc, QStringLiteral("高一期末联考"));
    EXPECT_EQ(examName(), QStringLiteral("高一期末联考"));
    platform::Forms::unload<FrmJkb>();
    // The name is checked once the window is really deleted, so the function must not hold on to
    // it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(examName(), QString());
}

// One setting of each kind is changed: a room, the number of sequences, the candidates' source, a
// condition and the note. Each has to come back from the file.
TEST_F(FrmJkbTest, SavedExamOpensAgainAfterTheWindowWasClosed)
{
    openSchool();
    FrmJkb& w = openWindow();
    w.tbsOptions->setCurrentIndex(2);
    lists(w).Cmb[2]->setEditText(QStringLiteral("礼堂"));
    exams::jkb::button(lists(w).Toolbar2[2], QStringLiteral("添加"))->trigger();
    w.TxtZcs->setText(QStringLiteral("2"));
    w.CmdQdkszcc->click();
    w.tbsOptions->setCurrentIndex(0);
    page1(w).OptTkcksly[2]->click();
    page1(w).ChkBxjsqdfs[4]->click();
    // The comma in the note is deliberate test data: the text must come back whole, not cut at the
    // comma.
    page1(w).CmbFy->setCurrentText(QStringLiteral("请带好证件,按时到场"));
    w.st.mUnconfirmed = 1;
    // The answer has to be queued before the save is triggered, since the question comes up during
    // that call.
    dialogs->answerYes();
    w.menus().MnuBc->setEnabled(true);
    w.menus().MnuBc->trigger();
    const QString file
        = QFileInfo(gFileBasePath).absolutePath() + QStringLiteral("/考试学校_Jkb_期中考试.txt");
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("只能保存空表格。保存吗？")));
    const QStringList rooms = items(lists(w).Cmb[2]);

    // Saving the empty table does not confirm it, so the close asks again and needs a second Yes.
    dialogs->answerYes();
    ASSERT_TRUE(platform::Forms::unload<FrmJkb>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmJkb& again = openWindow();
    // A new window starts with the school's ten rooms, so the added hall can return only by
    // opening the file.
    EXPECT_EQ(lists(again).Cmb[2]->count(), 10);
    page1(again).CmbKsmc->setCurrentText(QStringLiteral("期中考试"));
    exams::jkb::button(again.menus().Toolbar1, QStringLiteral("打开"))->trigger();
    EXPECT_EQ(items(lists(again).Cmb[2]), rooms);
    EXPECT_TRUE(page1(again).OptTkcksly[2]->isChecked());
    EXPECT_TRUE(page1(again).ChkBxjsqdfs[4]->isChecked());
    EXPECT_EQ(page1(again).CmbFy->currentText(), QStringLiteral("请带好证件,按时到场"));
    EXPECT_EQ(again.TxtZcs->text(), QStringLiteral("2"));
    // Just the empty table was saved, so the two sequences are back but no room exam is arranged
    // and the selector stands at 1.
    EXPECT_EQ(again.st.mTableRowCount, 0);
    EXPECT_EQ(again.LblCxh->text(), QStringLiteral("1"));
    EXPECT_TRUE(again.menus().MnuBc->isEnabled());

    page1(again).CmbKsmc->setCurrentText(QStringLiteral("期末考试"));
    again.menus().MnuDk->trigger();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("本文件夹没有期末考试的监考表文件！")));
    // The exam name becomes part of the file name. With "../" in it, saving must not leave a
    // 期中考试.txt in the folder above the school's.
    page1(again).CmbKsmc->setCurrentText(QStringLiteral("../期中考试"));
    again.menus().MnuBc->trigger();
    EXPECT_FALSE(QFile::exists(QFileInfo(gFileBasePath).absolutePath() + QStringLiteral("/../期中考试.txt")));
    EXPECT_TRUE(dialogs->allAnswersUsed());
}
