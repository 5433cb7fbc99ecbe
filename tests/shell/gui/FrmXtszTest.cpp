// The settings window driven through its controls: the usage password, the commands that store at once,
// the scheduling window's display and width multiple, OK's stored keys, the layouts, and OK on page 3
// while the scheduling window holds unfinished work.
#include "FrmPkbTestBase.h"
#include "ScriptedFileChooser.h"

#include "core/Model.h"
#include "platform/Settings.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "shell/UsagePassword.h"
#include "shell/gui/FrmPkb.h"
#include "shell/gui/FrmXtsz.h"
#include "windows/gui/WindowKit.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest/QTest>

using namespace Module1;
using platform::Forms;

namespace {

// A stand-in for the scheduling window: a parking place may hold a lesson, and its close may be refused.
class FakeSchedulingWindow : public QWidget, public schedule::WholeTimetableView {
public:
    // The store receives the session and this view while the window is still being constructed.
    // The session member is declared before the store, so it already exists when the store's
    // constructor gets it; swapping the two declarations would break that.
    FakeSchedulingWindow()
        : store(session, *this)
    {
    }
    // The drawing callbacks do nothing and the lists report themselves empty, because the tests
    // look only at parked lessons, conflicts and close requests. The overrides are there so that
    // the class can be instantiated.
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
    // With parkedPlace 3, place 3 answers with a lesson and place 4 with "暂时存放4", its empty
    // caption. The test table uses parkedPlace 0 for "nothing parked".
    QString parkingCaption(int k) const override
    {
        return k == parkedPlace ? QStringLiteral("0301语文") : QStringLiteral("暂时存放%1").arg(k);
    }

    schedule::SchedulingSession session;
    schedule::TimetableStore store;
    int parkedPlace = 0;
    bool refuseClose = false;
    int closeRequests = 0;

protected:
    // The request is counted before the decision, so a refused close counts too. Ignoring the
    // event makes QWidget::close return false and leaves the window open, which is how the caller
    // learns of the refusal.
    void closeEvent(QCloseEvent* e) override
    {
        ++closeRequests;
        if (refuseClose)
            e->ignore();
        else
            e->accept();
    }
};

// Each test starts from the same display globals, opens the real window, works its controls, and
// then compares the globals (changed at once) with the stored settings (mostly written by OK).
// Globals that the window reads while loading must therefore be set before open().
class FrmXtszTest : public shelltest::FrmPkbTestBase {
protected:
    void SetUp() override
    {
        // The base runs first, so that the values below are the ones that remain. They belong
        // together: font index 6 goes with size 18, course-character index 1 with 2 characters,
        // and width index 4 with factor 1.00. Several assertions below expect exactly these
        // starting values.
        FrmPkbTestBase::SetUp();
        gInterfaceLevel = 1;
        gClassTimetableFontIndex = 6;
        gClassTimetableFontSize = 18;
        gClassTimetableCourseChars = 2;
        gClassTimetableCourseCharsIndex = 1;
        gTeacherTimetableFontIndex = 2;
        gTeacherTimetableFontSize = 10;
        gClassCodeDigits = 3;
        gClassToTeacherWidthRatio = 3;
        gTeacherTimetableWidthIndex = 4;
        gTeacherTimetableWidthFactor = 1.0f;
        gParkingCellCount = 8;
        gNoticeCopies = 3;
        gDifficultyThresholdIndex = 6;
        gAdjustRange = 0;
    }
    void TearDown() override
    {
        // The hook outlives a single test and may hold a pointer to that test's fake window, so it
        // is emptied here.
        shell::settingsWindowHooks() = {};
        FrmPkbTestBase::TearDown();
    }
    FrmXtsz& open() { return Forms::show<FrmXtsz>(); }
    // Sends one key click per character straight to the given box, wherever the focus is. Handlers
    // thus run after every character, and an empty text sends nothing, which the table of password
    // errors relies on.
    static void typeInto(QLineEdit* box, const QString& text)
    {
        for (QChar c : text)
            QTest::keyClicks(box, QString(c));
    }
    // Triggers the action instead of clicking with the mouse. QAction::trigger does nothing on a
    // disabled action, so this also serves to show that a disabled OK stores nothing. Where OK is
    // enabled, queue the answer to its closing question first: "no" keeps the window open, "yes"
    // closes it.
    static void ok(FrmXtsz& w) { w.Toolbar1Button(QStringLiteral("确定"))->trigger(); }
    // The tests take an empty result to mean that nothing is stored under the key.
    static QString setting(const char* key) { return platform::getSetting(QString::fromLatin1(key)); }
    // A few courses with names, as a conditions file gives them.
    static void loadCourses(const QStringList& names)
    {
        // The count comes first because the array bounds are built from it. A name's position is
        // its course number, so the third name, at index 2, appears in the window as "002数学".
        gCourseCount = int(names.size());
        gCourseNames.redim({ { 0, gCourseCount } });
        for (int i = 0; i < names.size(); ++i)
            gCourseNames[i] = names[i];
    }
};

} // namespace

// ---- Usage password ---------------------------------------------------------------------------------

// Enter after the new password moves on to the confirmation box: what the user types next is the
// confirmation, not more of the new password.
TEST_F(FrmXtszTest, EnterMovesOnToTheNextPasswordBox)
{
    FrmXtsz& w = open();
    w.TxtDxXmm->setFocus();
    typeInto(w.TxtDxXmm, QStringLiteral("k7q2"));
    QTest::keyClick(w.TxtDxXmm, Qt::Key_Return);
    // The following keys go to whichever widget now has the focus, as a user's would. The
    // assertion stops the test here if the focus did not move, since the typing would then land in
    // the wrong box.
    QWidget* next = w.focusWidget();
    ASSERT_EQ(next, w.TxtDxQrmm);
    QTest::keyClicks(next, QStringLiteral("k7q2"));
    EXPECT_EQ(w.TxtDxXmm->text(), QStringLiteral("k7q2"));
    EXPECT_FALSE(gUsagePasswordHash.isEmpty());
}

TEST_F(FrmXtszTest, NoPasswordSetANewOneIsTakenWhenTheConfirmationIsCompleteAndOkStoresItsHash)
{
    FrmXtsz& w = open();
    // isVisibleTo asks whether the control would show along with the window, so the answer does
    // not depend on the window itself being on screen. With no password set there is no old one to
    // ask for.
    EXPECT_FALSE(w.TxtDxYmm->isVisibleTo(&w));
    EXPECT_FALSE(w.LblDxYmm->isVisibleTo(&w));
    EXPECT_FALSE(w.TxtDxQrmm->isEnabled());
    EXPECT_EQ(w.TxtDxXmm->echoMode(), QLineEdit::Password);

    typeInto(w.TxtDxXmm, QStringLiteral("k7q2"));
    EXPECT_TRUE(w.TxtDxQrmm->isEnabled());
    // "k7q" is only the beginning of "k7q2", so no hash may exist yet. The final "2" completes the
    // match, and the global hash is then set without OK.
    typeInto(w.TxtDxQrmm, QStringLiteral("k7q"));
    EXPECT_TRUE(gUsagePasswordHash.isEmpty());
    typeInto(w.TxtDxQrmm, QStringLiteral("2"));
    ASSERT_FALSE(gUsagePasswordHash.isEmpty());
    EXPECT_TRUE(setting("e").isEmpty()); // stored by OK only

    dialogs->answerNo();
    ok(w);
    const QString stored = setting("e");
    EXPECT_EQ(stored, gUsagePasswordHash);
    EXPECT_FALSE(stored.contains(QStringLiteral("k7q2")));
    // The stored text is tested through checkPassword with the right password and with one that
    // differs in its last character, so the test does not depend on the hash's format.
    EXPECT_EQ(shell::checkPassword(QStringLiteral("k7q2"), stored), shell::PasswordCheck::Match);
    EXPECT_EQ(shell::checkPassword(QStringLiteral("k7q3"), stored), shell::PasswordCheck::Mismatch);
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

TEST_F(FrmXtszTest, PasswordEntryErrors)
{
    struct Case {
        const char* name;
        const char* oldTyped; // into the old-password box first
        const char* newTyped;
        const char* confirmation;
        const char* message; // "" none
        const char* oldAfter;
        const char* newAfter;
        const char* confirmationAfter;
        bool confirmationEnabled;
    };
    // In the first case the old box is empty: "x" stays, no message comes, and the focus returns
    // to the old box. In the second, "nope" is wrong, so both boxes are emptied after one message.
    // In the third the old password is right, and "ac" against "ab" empties only the confirmation,
    // which stays enabled for another try.
    const Case cases[] = {
        { "new box before the old one", "", "x", "", "", "", "x", "", false },
        { "wrong old password", "nope", "x", "", "原使用密码输入错误，不能更改使用密码！", "", "", "",
            false },
        { "confirmation differs", "old1", "ab", "ac",
            "第二次输入的新使用密码与第一次输入的新使用密码不一致，请重新输入！", "old1", "ab", "", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hash is set before the window opens, because the old-password box is shown only when
        // a password exists.
        gUsagePasswordHash = shell::makePasswordHash(QStringLiteral("old1"), 1000);
        const QString before = gUsagePasswordHash;
        dialogs->prompts.clear();
        FrmXtsz& w = open();
        ASSERT_TRUE(w.TxtDxYmm->isVisibleTo(&w));
        typeInto(w.TxtDxYmm, QString::fromUtf8(c.oldTyped));
        typeInto(w.TxtDxXmm, QString::fromUtf8(c.newTyped));
        typeInto(w.TxtDxQrmm, QString::fromUtf8(c.confirmation));
        // The first byte tells whether a message is expected, as "" begins with the terminating
        // zero. The size is asserted before the first prompt is read, so a missing prompt ends the
        // test instead of reading past the end.
        if (*c.message) {
            ASSERT_EQ(dialogs->prompts.size(), 1u);
            EXPECT_EQ(dialogs->prompts[0].text, QString::fromUtf8(c.message));
        } else {
            EXPECT_TRUE(dialogs->prompts.empty());
        }
        EXPECT_EQ(w.TxtDxYmm->text(), QString::fromUtf8(c.oldAfter));
        EXPECT_EQ(w.TxtDxXmm->text(), QString::fromUtf8(c.newAfter));
        EXPECT_EQ(w.TxtDxQrmm->text(), QString::fromUtf8(c.confirmationAfter));
        EXPECT_EQ(w.TxtDxQrmm->isEnabled(), c.confirmationEnabled);
        if (!c.confirmationEnabled) {
            EXPECT_EQ(w.focusWidget(), w.TxtDxYmm);
        }
        // No failed attempt may touch the password in force, not even in memory.
        EXPECT_EQ(gUsagePasswordHash, before);
        // Unloading makes the next case start with a fresh window and empty boxes.
        unloadAllWindows();
    }
}

TEST_F(FrmXtszTest, ThePasswordIsChangedOrRemovedWithTheRightOldOne)
{
    // Changed: the old one typed correctly, then the new one twice.
    gUsagePasswordHash = shell::makePasswordHash(QStringLiteral("old1"), 1000);
    FrmXtsz& w = open();
    typeInto(w.TxtDxYmm, QStringLiteral("old1"));
    typeInto(w.TxtDxXmm, QStringLiteral("new2"));
    typeInto(w.TxtDxQrmm, QStringLiteral("new2"));
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_EQ(shell::checkPassword(QStringLiteral("new2"), gUsagePasswordHash), shell::PasswordCheck::Match);
    unloadAllWindows();

    // Removed: the old one typed correctly and both new boxes empty.
    gUsagePasswordHash = shell::makePasswordHash(QStringLiteral("old1"), 1000);
    // The hash is stored beforehand, so that the empty setting at the end shows a real removal and
    // not a key that was never written.
    platform::saveSetting(QStringLiteral("e"), gUsagePasswordHash);
    FrmXtsz& again = open();
    typeInto(again.TxtDxYmm, QStringLiteral("old1"));
    // Unlike a change, which takes effect with the last character of the confirmation, removal is
    // checked only after OK.
    dialogs->answerNo();
    ok(again);
    EXPECT_TRUE(gUsagePasswordHash.isEmpty());
    EXPECT_TRUE(setting("e").isEmpty());
}

// ---- Commands that store at once, with OK disabled -------------------------------------------------------

TEST_F(FrmXtszTest, WithoutTheSavingStateOkIsDisabledButTheImmediateCommandsStillStore)
{
    FrmPkb& main = load(1);
    // Set before the window opens. In this state OK stays disabled, while the commands on page 2
    // must still write their settings themselves.
    gUsagePasswordState = 1;
    const QString picture = path(QStringLiteral("bild.bmp"));
    // A real image is written at the path that the scripted chooser will return, so the chosen
    // file exists.
    QImage(80, 60, QImage::Format_RGB32).save(picture, "BMP");
    shelltest::FileChooserScript script;
    script.paths = { picture };
    script.colours = { 0x123456 };
    shelltest::FileChooserGuard chooser(script);

    FrmXtsz& w = open();
    EXPECT_FALSE(w.Toolbar1Button(QStringLiteral("确定"))->isEnabled());
    ok(w); // a disabled button does nothing
    EXPECT_TRUE(setting("i").isEmpty());

    w.TabXtsz->setCurrentIndex(1);
    QTest::mouseClick(w.CmdGbtp, Qt::LeftButton);
    EXPECT_EQ(setting("n"), picture);
    EXPECT_EQ(script.filters, QStringList { QStringLiteral("图片文件(*.jpg;*.bmp)|*.jpg;*.bmp|") });
    QTest::mouseClick(w.CmdGbys[0], Qt::LeftButton);
    // Colours are stored as decimal text: 0x123456 is 1193046. The main window's label takes the
    // same colour at once.
    EXPECT_EQ(setting("q1"), QStringLiteral("1193046"));
    EXPECT_EQ(main.labelColour(0), 0x123456);

    // A value is stored first, so the reset has something to delete; the box then goes back to
    // "0".
    platform::saveSetting(QStringLiteral("q6"), QStringLiteral("12"));
    QTest::mouseClick(w.CmdHfmrgd[0], Qt::LeftButton);
    EXPECT_TRUE(setting("q6").isEmpty());
    EXPECT_EQ(w.CmbTg[0]->currentText(), QStringLiteral("0"));

    // The level goes from 1 to 0 and is stored at once. The main window's menu then offers the way
    // back to the advanced layout.
    QTest::mouseClick(w.CmdJm, Qt::LeftButton);
    EXPECT_EQ(gInterfaceLevel, 0);
    EXPECT_EQ(setting("r"), QStringLiteral("0"));
    EXPECT_EQ(main.MnuJm->text(), QStringLiteral("改为高级界面"));

    QTest::mouseClick(w.CmdHfmrtp, Qt::LeftButton);
    EXPECT_TRUE(setting("n").isEmpty());
    // The whole list is compared, so this also shows that only the two resets speak, the heights
    // first and the picture second. Choosing a picture or colour and switching the layout give no
    // message.
    EXPECT_EQ(dialogs->texts(),
        (QStringList {
            QStringLiteral("　　下次再运行《Kelvora》时，主菜单中“Kelvora”、“版本”将是原来的默认高度。"),
            QStringLiteral("　　下次再运行《Kelvora》时，主菜单图片将是原来的默认图片。") }));
}

TEST_F(FrmXtszTest, ColourButtonsStoreTheirOwnKeyAndTheResetEmptiesAllFive)
{
    FrmPkb& main = load(1);
    const int creditColour = main.labelColour(3);
    shelltest::FileChooserScript script;
    // The script holds a single colour. The first click uses it up, so the later click on button 1
    // finds none and plays the cancelled dialog.
    script.colours = { 0x00AA00 };
    shelltest::FileChooserGuard chooser(script);
    // All five keys start at "255", so a write to the wrong key, or a key missed by the reset,
    // would show.
    for (int i = 1; i <= 5; ++i)
        platform::saveSetting(QStringLiteral("q%1").arg(i), QStringLiteral("255"));
    FrmXtsz& w = open();
    const QString buttonStyle = w.CmdGbys[3]->styleSheet();

    // Button index i belongs to key q(i+1), so button 3 writes "q4", here as "43520".
    w.CmdGbys_Click(3);
    EXPECT_EQ(setting("q4"), QString::number(0x00AA00));
    for (const char* other : { "q1", "q2", "q3", "q5" }) {
        EXPECT_EQ(setting(other), QStringLiteral("255")) << other;
    }
    // The credit line and its button take the colour at the next start.
    EXPECT_EQ(main.labelColour(3), creditColour);
    EXPECT_EQ(w.CmdGbys[3]->styleSheet(), buttonStyle);

    // A cancelled colour dialog changes nothing.
    w.CmdGbys_Click(1);
    EXPECT_EQ(setting("q2"), QStringLiteral("255"));

    w.CmdHfmrys_Click();
    for (const char* key : { "q1", "q2", "q3", "q4", "q5" }) {
        EXPECT_TRUE(setting(key).isEmpty()) << key;
    }
    // After the reset the buttons show their default colours again: red for button 0 and blue for
    // button 3.
    EXPECT_TRUE(w.CmdGbys[0]->styleSheet().contains(QStringLiteral("#ff0000")));
    EXPECT_TRUE(w.CmdGbys[3]->styleSheet().contains(QStringLiteral("#0000ff")));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("主菜单字体将是原来的默认颜色")));
}

// ---- Page 3 --------------------------------------------------------------------------------------------

TEST_F(FrmXtszTest, DisplayChangesRecomputeTheWidthMultipleAndTheRestoreButtonsActThroughTheControls)
{
    gTeacherNameWidth = 4;
    FrmXtsz& w = open();
    EXPECT_EQ(w.LstBjkbjskbkdbs->currentItem()->text(), QStringLiteral("3"));
    EXPECT_EQ(w.CmbBjkbkcmzs->currentText(), QStringLiteral("2"));

    // Each control writes its global at once and the multiple is worked out again. Size 24, 8
    // characters and the name line together take it from 3 to 12, and the list must show the same
    // number as the global.
    w.LstBjkbzh->setCurrentRow(9); // "24"
    w.CmbBjkbkcmzs->setCurrentIndex(4); // "8"
    w.LstBjkbfjs->setCurrentRow(4); // "姓名"
    w.LstJskbzh->setCurrentRow(2); // "10", selected already: nothing changes
    // Switching the digits option away and back exercises its handler, yet leaves the option as it
    // was.
    w.OptJsbws[0]->setChecked(true);
    w.OptJsbws[1]->setChecked(true);
    EXPECT_EQ(gClassTimetableFontSize, 24);
    EXPECT_EQ(gClassTimetableCourseChars, 8);
    EXPECT_EQ(gClassToTeacherWidthRatio, 12);
    EXPECT_EQ(w.LstBjkbjskbkdbs->currentItem()->text(), QStringLiteral("12"));

    // The restore has to bring back both sides, the selected lines and the globals. Checking only
    // the globals would miss a list that still shows the old choice.
    w.CmdHfbjkbmrz_Click();
    EXPECT_EQ(w.LstBjkbzh->currentItem()->text(), QStringLiteral("18"));
    EXPECT_EQ(w.CmbBjkbkcmzs->currentText(), QStringLiteral("2"));
    EXPECT_EQ(w.LstBjkbfjs->currentItem()->text(), QStringLiteral("无"));
    EXPECT_EQ(w.LstJskbzh->currentItem()->text(), QStringLiteral("10"));
    EXPECT_EQ(w.LstBjkbjskbkdbs->currentItem()->text(), QStringLiteral("3"));
    EXPECT_EQ(gClassToTeacherWidthRatio, 3);
    EXPECT_EQ(gClassTimetableFontSize, 18);

    // These three changes move the teacher timetable away from its defaults, so the restore below
    // has something to undo. Row 0 of the width list stands for 0.80, compared as a float because
    // 0.80 has no exact binary form.
    w.OptJsbws[0]->setChecked(true);
    w.LstJskbzh->setCurrentRow(5);
    w.LstJskbkdbs->setCurrentRow(0);
    EXPECT_EQ(gClassCodeDigits, 2);
    EXPECT_FLOAT_EQ(gTeacherTimetableWidthFactor, 0.80f);
    w.CmdHfjskbmrzh_Click();
    EXPECT_EQ(gTeacherTimetableFontIndex, 2);
    EXPECT_EQ(gClassCodeDigits, 3);
    EXPECT_TRUE(w.OptJsbws[1]->isChecked());
    EXPECT_EQ(w.LstJskbkdbs->currentItem()->text(), QStringLiteral("1.00"));
    EXPECT_EQ(gTeacherTimetableWidthIndex, 4);
}

TEST_F(FrmXtszTest, OkStoresTheDisplayValuesWithAMultipleOfAtLeastTwoWhereNeeded)
{
    FrmXtsz& w = open();
    w.LstJskbzh->setCurrentRow(4); // "14": 14.25 while open, 14 once confirmed
    EXPECT_FLOAT_EQ(gTeacherTimetableFontSize, 14.25f);
    // While the window is open the multiple 1 is accepted as chosen. Only OK raises it to 2.
    w.LstBjkbjskbkdbs->setCurrentRow(0); // "1"
    EXPECT_EQ(gClassToTeacherWidthRatio, 1);
    dialogs->answerNo();
    ok(w);
    EXPECT_EQ(gClassToTeacherWidthRatio, 2); // two course-name characters need the room
    EXPECT_FLOAT_EQ(gTeacherTimetableFontSize, 14.0f);
    EXPECT_EQ(setting("i").size(), 23);
    // Positions count from 0, so the multiple is the twentieth of the 23 characters. The raised
    // value must be stored, not the 1 that was selected.
    EXPECT_EQ(setting("i").mid(19, 1), QStringLiteral("2"));
    EXPECT_EQ(setting("s"), QStringLiteral("教务处"));
    EXPECT_EQ(setting("m"), QString(30, QLatin1Char('1')));
    EXPECT_TRUE(w.isVisible()); // "no" keeps the window open
}

TEST_F(FrmXtszTest, WatchedCourses)
{
    // No courses yet: two information lines, nothing to store.
    {
        FrmXtsz& w = open();
        EXPECT_EQ(w.Lsthsxqkc->count(), 2);
        EXPECT_EQ(w.Lsthsxqkc->item(0)->text(), QStringLiteral("读入全校条件后"));
        EXPECT_EQ(w.Lsthsxqkc->item(1)->text(), QStringLiteral("本框才会有内容"));
        dialogs->answerYes();
        ok(w);
        EXPECT_TRUE(setting("k").isEmpty());
        // Closing only schedules the window's deletion. Running the pending deletions here lets
        // isLoaded give its final answer, and the next open() starts with a new window that reads
        // the courses.
        finishDeletions();
        EXPECT_FALSE(Forms::isLoaded<FrmXtsz>());
    }
    // Courses: the watched ones are selected, the chosen lines give their codes in list order.
    loadCourses(
        { QStringLiteral("空课"), QStringLiteral("语文"), QStringLiteral("数学"), QStringLiteral("英语") });
    // The watched courses are three-digit codes written one after another. "002" therefore selects
    // item 2 and leaves item 1 unselected.
    gWatchedCourses = QStringLiteral("002");
    FrmXtsz& w = open();
    ASSERT_EQ(w.Lsthsxqkc->count(), 4);
    EXPECT_EQ(w.Lsthsxqkc->item(2)->text(), QStringLiteral("002数学"));
    EXPECT_TRUE(w.Lsthsxqkc->item(2)->isSelected());
    EXPECT_FALSE(w.Lsthsxqkc->item(1)->isSelected());
    // Item 3 is selected before item 1, and item 2 is still selected from the start. The result
    // "001002003" shows that the codes follow the list and not the order of selection.
    w.Lsthsxqkc->item(3)->setSelected(true);
    w.Lsthsxqkc->item(1)->setSelected(true);
    dialogs->answerNo();
    ok(w);
    EXPECT_EQ(setting("k"), QStringLiteral("001002003"));
    EXPECT_EQ(gWatchedCourses, QStringLiteral("001002003"));
}

// ---- Page 2 offsets ------------------------------------------------------------------------------------

TEST_F(FrmXtszTest, OffsetsMoveTheMainWindowLabelsAndAreStoredRounded)
{
    FrmPkb& main = load(1);
    FrmXtsz& w = open();
    w.CmbTg[0]->setCurrentIndex(10);
    // The box also takes typed text that is not in its list. "2.5" is stored as "2", not "3".
    w.CmbTg[1]->setEditText(QStringLiteral("2.5"));
    dialogs->answerNo();
    ok(w);
    EXPECT_EQ(setting("q6"), QStringLiteral("10"));
    EXPECT_EQ(setting("q7"), QStringLiteral("2"));
    EXPECT_EQ(main.LblKvra->y(), windows::twipsToPixels(1287));
    EXPECT_EQ(main.LblBb->y(), windows::twipsToPixels(1557));
    // The label moves by the rounded offset: 2 times 56.7 twips is 113.4, and 1560 plus that is
    // 1673.4, cut to 1673. The unrounded 2.5 would have given 1701.75.
    EXPECT_EQ(main.LblPkxt->y(), windows::twipsToPixels(int(1560 + 2 * 56.7)));
    unloadAllWindows();

    // A stored offset outside the list shows as the box's text when the window opens again.
    platform::saveSetting(QStringLiteral("q6"), QStringLiteral("40"));
    FrmXtsz& again = open();
    EXPECT_EQ(again.CmbTg[0]->currentText(), QStringLiteral("40"));
    // This 2 was stored by the first OK and must survive the window's unloading.
    EXPECT_EQ(again.CmbTg[1]->currentText(), QStringLiteral("2"));
}

// ---- Page 1 orientation, page 4 and the layouts ------------------------------------------------------

TEST_F(FrmXtszTest, OrientationSamplesAndBehaviourOptionsWriteTheirGlobals)
{
    FrmXtsz& w = open();
    EXPECT_EQ(w.Label6->text(), QStringLiteral("课表竖排示例"));
    EXPECT_FALSE(w.MSFG[1]->isVisibleTo(&w));
    EXPECT_EQ(w.MSFG[0]->textMatrix(0, 0), QStringLiteral("长"));
    EXPECT_EQ(w.MSFG[0]->textMatrix(0, 1), QStringLiteral("星期一"));
    EXPECT_EQ(w.MSFG[0]->cellBackColor(0, 1), 0x00FF00);
    EXPECT_EQ(w.MSFG[0]->cellBackColor(4, 0), 0xFFFF80);
    EXPECT_EQ(w.MSFG[0]->cellBackColor(5, 0), 0xC0E0FF);
    EXPECT_EQ(w.MSFG[0]->cellBackColor(9, 0), 0xFFC0FF);

    // Changing the orientation swaps the two sample grids and transposes their headings: the green
    // weekday cells move from row 0 to column 0, and the coloured lesson cells from column 0 to
    // row 0.
    w.OptKbhs[1]->setChecked(true);
    EXPECT_EQ(gTimetableOrientation, 1);
    EXPECT_EQ(w.Label6->text(), QStringLiteral("课表横排示例"));
    EXPECT_TRUE(w.MSFG[1]->isVisibleTo(&w));
    EXPECT_FALSE(w.MSFG[0]->isVisibleTo(&w));
    EXPECT_EQ(w.MSFG[1]->rows(), 6);
    EXPECT_EQ(w.MSFG[1]->textMatrix(3, 0), QStringLiteral("三"));
    EXPECT_EQ(w.MSFG[1]->cellBackColor(0, 8), 0xFFC0FF);
    EXPECT_EQ(w.MSFG[1]->cellBackColor(2, 0), 0x00FF00);

    w.ChkSyxdxs->setChecked(false);
    EXPECT_EQ(gShowAllWizardTips, 0);
    // The last of the 30 flags is cleared behind the window's back. Ticking the box must set all
    // 30 to "1" again, not merely change the on/off global.
    gWizardTipFlags = QString(29, QLatin1Char('1')) + QLatin1Char('0');
    w.ChkSyxdxs->setChecked(true);
    EXPECT_EQ(gWizardTipFlags, QString(30, QLatin1Char('1')));
    w.ChkLbjy->setChecked(true);
    w.ChkRpsd->setChecked(true);
    w.ChkJlbdts->setChecked(false);
    // Index 5 gives 6 copies, one more than the index. The lists below differ: row 10 gives
    // threshold index 10, and row 4 gives 4 parking places.
    w.CmbLsdktzdmrfs->setCurrentIndex(5);
    w.OptMrdyfs[1]->setChecked(true);
    w.LstNpz->setCurrentRow(10);
    w.LstZswzs->setCurrentRow(4);
    w.TxtKwbm->setText(QStringLiteral("教导处"));
    EXPECT_EQ(gWizardBeepMute, 1);
    EXPECT_EQ(gLockManualPlacements, 1);
    EXPECT_EQ(gPromptOnAvoidSwap, 0);
    EXPECT_EQ(gNoticeCopies, 6);
    EXPECT_EQ(gDefaultPrintMode, 1);
    EXPECT_EQ(gDifficultyThresholdIndex, 10);
    EXPECT_EQ(gParkingCellCount, 4);
    EXPECT_EQ(gSchedulingDepartment, QStringLiteral("教导处"));
    EXPECT_EQ(w.LstNpz->item(1)->text(), QStringLiteral(" 5%"));
}

TEST_F(FrmXtszTest, TheBasicLayoutHidesTheAdvancedControlsAndNarrowsTheAdjustmentRange)
{
    // The two trailing blanks are deliberate: the window title must end right after the name.
    gSchoolShortName = QStringLiteral("城东实验学校  ");
    FrmXtsz& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Kelvora29.95版 高级界面 系统设置窗体 城东实验学校"));
    EXPECT_FALSE(w.FraTkfw->isHidden());
    EXPECT_TRUE(w.OptDkfw[0]->isChecked());

    QTest::mouseClick(w.CmdJm, Qt::LeftButton);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Kelvora29.95版 初级界面 系统设置窗体 城东实验学校"));
    EXPECT_EQ(w.CmdJm->text(), QStringLiteral("改为高级界面"));
    // The basic layout hides the range options, so the range is moved from 0 to 1 and the matching
    // option button follows.
    EXPECT_EQ(gAdjustRange, 1);
    EXPECT_TRUE(w.OptDkfw[1]->isChecked());
    // isHidden looks at the control's own state. isVisible would also be false for a control on a
    // tab page that is not current, and so could not tell hidden controls from those merely on
    // another page.
    for (QWidget* hidden : std::initializer_list<QWidget*> { w.FraTkfw, w.FraNpz, w.FraZswz, w.Lsthsxqkc,
             w.CmdGbys[4], w.CmbTg[1], w.ChkSyxdxs, w.ChkLbjy, w.ChkWjszts })
        EXPECT_TRUE(hidden->isHidden()) << hidden->metaObject()->className();
    for (QWidget* shown :
        std::initializer_list<QWidget*> { w.CmdGbtp, w.LstBjkbzh, w.ChkRpsd, w.FraKwbm, w.FraMrdyfs }) {
        EXPECT_FALSE(shown->isHidden());
    }
}

// ---- OK on page 3 and the scheduling window ---------------------------------------------------------

TEST_F(FrmXtszTest, OkOnPage3ReopensTheSchedulingWindowOnlyWhenNoWorkIsLost)
{
    struct Case {
        const char* name;
        int parkedPlace;
        const char* conflicts;
        bool refuseClose;
        int closeRequests;
        bool reentered;
        bool told;
    };
    // A close is requested only when no lesson is parked and no conflicts are pending; otherwise
    // the user is told that the settings apply at the next opening. If the window itself refuses
    // the close, it was asked once, is not entered again, and no such message appears.
    const Case cases[] = {
        { "nothing pending", 0, "", false, 1, true, false },
        { "a parked lesson", 3, "", false, 0, false, true },
        { "pending conflicts", 0, "0203", false, 0, false, true },
        { "close refused", 0, "", true, 1, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* kb = new FakeSchedulingWindow;
        kb->show();
        kb->parkedPlace = c.parkedPlace;
        kb->session.mConflictCells = QString::fromUtf8(c.conflicts);
        kb->refuseClose = c.refuseClose;
        // The guard turns null when the window is deleted, and the hook then returns an empty link
        // instead of a dangling pointer. This matters because the hook stays installed after the
        // case's window is gone.
        QPointer<QWidget> guard(kb);
        shell::settingsWindowHooks().schedulingWindow = [guard, kb] {
            return guard ? shell::SchedulingWindowLink { kb, &kb->store } : shell::SchedulingWindowLink {};
        };
        int entered = 0;
        windows::mainMenuWindows().enterSchedulingWindow = [&entered] { ++entered; };
        dialogs->prompts.clear();

        FrmXtsz& w = open();
        // Index 2 is page 3. OK deals with the scheduling window only from this page, so the page
        // must be current before ok().
        w.TabXtsz->setCurrentIndex(2);
        dialogs->answerNo();
        ok(w);
        EXPECT_EQ(kb->closeRequests, c.closeRequests);
        // Comparing with exactly 1 also fails a case in which the window is entered twice.
        EXPECT_EQ(entered == 1, c.reentered);
        EXPECT_EQ(dialogs->saw(QStringLiteral("新的显示设置在下次打开“排课调课”窗体时生效")), c.told);
        if (c.parkedPlace) {
            EXPECT_EQ(kb->parkingCaption(c.parkedPlace), QStringLiteral("0301语文"));
        }
        // The conflicts must come through OK unchanged, whichever way the case goes.
        EXPECT_EQ(kb->session.mConflictCells, QString::fromUtf8(c.conflicts));
        unloadAllWindows();
        // Deleting through the guard is harmless if the window is already gone, since deleting a
        // null pointer does nothing.
        delete guard.data();
    }
}

TEST_F(FrmXtszTest, OkOnAnotherPageLeavesTheSchedulingWindowAlone)
{
    int entered = 0;
    windows::mainMenuWindows().enterSchedulingWindow = [&entered] { ++entered; };
    FrmXtsz& w = open();
    w.TabXtsz->setCurrentIndex(3);
    // Only the current page's panel is enabled, so the controls of the other pages cannot be
    // reached meanwhile.
    EXPECT_FALSE(w.PicXtsz[0]->isEnabled());
    EXPECT_TRUE(w.PicXtsz[3]->isEnabled());
    dialogs->answerYes();
    ok(w);
    EXPECT_EQ(entered, 0);
}

// ---- The main window opens it --------------------------------------------------------------------------

TEST_F(FrmXtszTest, TheMainWindowOpensItFromTheMenuAndTheToolbar)
{
    // The main window opens the settings through this hook, so the test supplies the opening
    // itself. Both the toolbar and the menu are expected to end up here.
    windows::mainMenuWindows().showSettingsWindow = [] { Forms::show<FrmXtsz>(); };
    FrmPkb& main = load(1);
    main.refreshEntries();
    EXPECT_TRUE(main.MnuXtxx->isEnabled());
    EXPECT_TRUE(main.Toolbar1Button(QStringLiteral("设置"))->isEnabled());
    main.Toolbar1Button(QStringLiteral("设置"))->trigger();
    ASSERT_TRUE(Forms::isLoaded<FrmXtsz>());
    EXPECT_FALSE(Forms::find<FrmXtsz>()->isModal());
    Forms::find<FrmXtsz>()->Toolbar1Button(QStringLiteral("关闭"))->trigger();
    // The closed window must really be gone before the menu is tried. Otherwise the last check
    // could find the first window and pass without the menu having opened anything.
    finishDeletions();
    EXPECT_FALSE(Forms::isLoaded<FrmXtsz>());
    main.MnuXtxx->trigger();
    EXPECT_TRUE(Forms::isLoaded<FrmXtsz>());
}

// Every page offscreen, for a look by eye: texts fit, captions are Chinese.
TEST_F(FrmXtszTest, PagesRender)
{
    // The longer fifth name and the password make the course list and the old-password row appear
    // with content, so their texts are measured too.
    loadCourses({ QStringLiteral("空课"), QStringLiteral("语文"), QStringLiteral("数学"),
        QStringLiteral("英语"), QStringLiteral("道德与法治") });
    gUsagePasswordHash = shell::makePasswordHash(QStringLiteral("old1"), 1000);
    FrmXtsz& w = open();
    for (int page = 0; page < 4; ++page) {
        w.TabXtsz->setCurrentIndex(page);
        const QImage image = saveScreenshot(w, QStringLiteral("FrmXtsz-page%1.png").arg(page + 1));
        ASSERT_FALSE(image.isNull());
        // A label narrower than its size hint would cut off its text. Labels with word wrap are
        // left out, because they may be narrower and continue on another line; hidden ones do not
        // matter.
        for (QLabel* l : w.PicXtsz[size_t(page)]->findChildren<QLabel*>()) {
            if (l->isVisibleTo(&w) && !l->wordWrap()) {
                EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
            }
        }
        for (QAbstractButton* b : w.PicXtsz[size_t(page)]->findChildren<QAbstractButton*>()) {
            if (b->isVisibleTo(&w)) {
                EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
            }
        }
    }
}
