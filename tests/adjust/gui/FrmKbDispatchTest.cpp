// The scheduling window's toolbar and menus over a recording command set: every button key and drop-down
// text reaches its menu entry's command, the swap state turns the drop-down entries into undo entries, the
// floating window closes where it should; the two layouts and the enabling sets; the layer and week-range
// switches.
#include "FrmKbFixture.h"
#include "KbCommandSight.h"

#include "adjust/gui/FrmKb.h"
#include "check/FloatingWindowLink.h"
#include "core/Model.h"
#include "platform/Settings.h"
#include "platform/gui/Forms.h"
#include "schedule/WeekRange.h"
#include "shell/gui/FrmPkb.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTest>
#include <functional>
#include <set>
#include <string_view>

using namespace Module1;

namespace {

// Gives the tests a real scheduling window on a copy of the demonstration school, with recorders
// in place of the commands. A test opens the window, calls recordCommands() if it only wants to
// know which entry was reached, presses a button or picks an entry, and then reads ran and
// floatingClosed. The recorders go into the window's own command set, so open() has to come first.
// Tests that need a command's real effect, such as entering the swap state, leave it in place or
// set it again afterwards.
class FrmKbDispatchTest : public FrmKbTest {
protected:
    // The interface level is set before the window is entered, so every test starts in the
    // advanced layout; a test that wants the basic one sets the level again after this call.
    // EXPECT stands here because a fatal ASSERT can't be used in a function that returns a value.
    // The callers therefore check the returned pointer themselves.
    FrmKb* open()
    {
        adjusttest::copyDemoSchool(tempDir.path());
        gInterfaceLevel = 1;
        EXPECT_TRUE(EnterSchedulingWindow());
        return platform::Forms::find<FrmKb>();
    }
    // Every command a press or a choice may reach records its entry's name instead of running.
    void recordCommands(FrmKb& w)
    {
        // Only the names in this list are recorded. An entry left out keeps its real command and
        // never shows up in ran, so a new entry that a test presses has to be added here as well.
        static const char* const kCommandEntries[] = { "MnuBc", "MnuBcbfkb", "MnuHybfkb", "MnuDrkb",
            "MnuHbkb", "MnuSb", "MnuXb", "MnuGb", "MnuLxpk", "MnuZbpk", "MnuRpbb", "MnuRprb", "MnuRpsb",
            "MnuBp", "MnuTk", "MnuCx", "MnuDaike", "MnuQxgk", "MnuQxtk", "MnuQxjhxq", "MnuQxjhjc",
            "MnuSldiao", "MnuSldai", "MnuScbjkb", "MnuScbjMtkb", "MnuScbjkbkc", "MnuScbjkbjs",
            "MnuScbjkbjshi", "MnuScbjkbyjk", "MnuScbjkbsywsdk", "MnuQcqxkb", "MnuQcqxkbkc", "MnuQcqxkbjs",
            "MnuQcqxkbjshi", "MnuQcqxkbsywsdk", "MnuSdbbbxk", "MnuSdbjkb", "MnuSdkckb", "MnuSdjskb",
            "MnuSdjshikb", "MnuSdbbzk", "MnuSdbbbk", "MnuSdbbzxx", "MnuJsbbbxk", "MnuJsbjkb", "MnuJskckb",
            "MnuJsjskb", "MnuJsjshikb", "MnuJsbbzk", "MnuJsbbbk", "MnuJsbbzxx", "MnuDb", "MnuDs", "MnuDrtsyk",
            "MnuDrtswk", "MnuDshi", "MnuDstsyk", "MnuDstswk", "MnuBjzbkcjcH", "MnuBjzbkcqcH", "MnuBjzbkcjcS",
            "MnuBjzbkcqcS", "MnuJszbkcjcH", "MnuJszbkcqcH", "MnuJszbkcjcS", "MnuJszbkcqcS", "MnuJshizbkcjcH",
            "MnuJshizbkcqcH", "MnuJshizbkcjcS", "MnuJshizbkcqcS", "MnuCdiao", "MnuCdai", "MnuCt", "MnuBij",
            "MnuJc", "MnuGzl" };
        // The link to the floating window is not part of the scheduling window, and this lambda
        // keeps a pointer to the fixture. TearDown() must therefore clear it before the fixture is
        // gone.
        check::floatingWindow().close = [this] { ++floatingClosed; };
        check::floatingWindow().openMasterTable = [](const QString&) {};
        for (const char* name : kCommandEntries) {
            const QString entry = QString::fromLatin1(name);
            // The name is captured by value, since the loop's entry is gone long before a command
            // runs.
            w.commands().setCommand(entry, [this, entry] { ran << entry; });
        }
    }
    // The link is emptied before the base class tears down, so nothing that runs there can still
    // count into this fixture, and the next test starts with an empty link.
    void TearDown() override
    {
        check::floatingWindow() = {};
        FrmKbTest::TearDown();
    }
    // Entry names in the order in which their commands ran. Tests compare the whole list, so a
    // command that runs twice fails as surely as one that doesn't run. Clear it before each press.
    QStringList ran;
    // Number of close calls since the test last set it to 0. It is a count and not a flag, so that
    // closing twice for one press is noticed.
    int floatingClosed = 0;
};

// Three stages share one window: the button keys, the drop-down texts in the class view, and the
// same texts in the swap state. The later stages rely on what the earlier ones leave behind,
// namely the recorders and the text of the first deletion entry.
TEST_F(FrmKbDispatchTest, EveryKeyAndEntryTextReachesItsCommand)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    recordCommands(*w);
    // The undo message checked after the key loop quotes this mode, so the two texts have to
    // agree.
    gOperationMode = QStringLiteral("查班");

    // Button faces by key; "" runs nothing. The floating window stays open for three faces only.
    struct Press {
        const char* key;
        const char* entry;
        // True where the press only tells the user to click the arrow beside the button. "强行" has
        // neither a command nor this hint, so an empty entry alone doesn't imply it.
        bool dropDownOnly;
    };
    // "撤消" has to stay the last row: the check after the loop reads the hint text which that press
    // leaves in the window.
    const Press presses[] = {
        { "保存", "MnuBc", false },
        { "备份", "MnuBcbfkb", false },
        { "还原", "MnuHybfkb", false },
        { "导入", "MnuDrkb", false },
        { "合并其他年级课表", "MnuHbkb", false },
        { "上步", "MnuSb", false },
        { "下步", "MnuXb", false },
        { "快排", "MnuLxpk", false },
        { "机排", "MnuZbpk", false },
        { "人班", "MnuRpbb", false },
        { "人师", "MnuRprb", false },
        { "人室", "MnuRpsb", false },
        { "不排", "MnuBp", false },
        { "调课", "MnuTk", false },
        { "代课", "MnuDaike", false },
        { "锁定", "MnuSdbbbxk", false },
        { "解锁", "MnuJsbbbxk", false },
        { "查统", "MnuCt", false },
        { "比较", "MnuBij", false },
        { "检查", "MnuJc", false },
        { "工作量", "MnuGzl", false },
        { "关闭", "MnuGb", false },
        { "强行", "", false },
        { "删临", "", true },
        { "删除", "", true },
        { "清除", "", true },
        { "多表", "", true },
        { "查总", "", true },
        { "查临", "", true },
        { "撤消", "MnuCx", false },
    };
    static const std::set<QString> keepsFloating { QStringLiteral("多表"), QStringLiteral("查总"),
        QStringLiteral("不排") };
    for (const Press& p : presses) {
        const QString key = QString::fromUtf8(p.key);
        ran.clear();
        floatingClosed = 0;
        // The count is taken before the press because the last prompt may be an old one. After
        // "查临" the arrow hint is still at the back of the list when "撤消" is pressed; with no new
        // prompt the count is unchanged, and told correctly comes out false.
        const size_t prompts = dialogs->prompts.size();
        w->commands().Toolbar1_ButtonClick(key);
        // An empty entry name has the terminating zero as its first character, which selects the
        // empty list: nothing may have run.
        EXPECT_EQ(ran, p.entry[0] ? QStringList { QString::fromLatin1(p.entry) } : QStringList()) << p.key;
        EXPECT_EQ(floatingClosed, keepsFloating.count(key) ? 0 : 1) << p.key;
        const bool told = dialogs->prompts.size() > prompts
            && dialogs->prompts.back().text == QStringLiteral("请单击右边的下拉箭头。");
        EXPECT_EQ(told, p.dropDownOnly) << p.key;
    }
    // The undo face tells what it took back.
    EXPECT_EQ(w->boxes().txtTs()->toPlainText(), QStringLiteral("已经撤消上次的查班。"));

    // Every drop-down entry by its text; the master tables close the floating window first.
    struct Choice {
        int button;
        const char* entry;
        const char* scope; // mDeleteScope afterwards, nullptr: untouched
    };
    // A row finds its entry by button number and command name, while the click below passes on the
    // entry's current text. A changed caption therefore needs no change here, but a command moved
    // to another button's list does.
    const Choice choices[] = {
        { 19, "MnuQxgk", nullptr },
        { 19, "MnuQxtk", nullptr },
        { 19, "MnuQxjhxq", nullptr },
        { 19, "MnuQxjhjc", nullptr },
        { 20, "MnuSldiao", nullptr },
        { 20, "MnuSldai", nullptr },
        { 21, "MnuScbjkb", nullptr },
        { 21, "MnuScbjMtkb", nullptr },
        { 21, "MnuScbjkbkc", nullptr },
        { 21, "MnuScbjkbjs", "教师" },
        { 21, "MnuScbjkbjshi", "教室" },
        { 21, "MnuScbjkbyjk", nullptr },
        { 21, "MnuScbjkbsywsdk", nullptr },
        { 22, "MnuQcqxkb", nullptr },
        { 22, "MnuQcqxkbkc", nullptr },
        { 22, "MnuQcqxkbjs", "教师" },
        { 22, "MnuQcqxkbjshi", "教室" },
        { 22, "MnuQcqxkbsywsdk", nullptr },
        { 23, "MnuSdbbbxk", nullptr },
        { 23, "MnuSdbbzxx", nullptr },
        { 24, "MnuJsbbzk", nullptr },
        { 24, "MnuJsbbzxx", nullptr },
        { 26, "MnuDb", nullptr },
        { 26, "MnuDstswk", nullptr },
        { 27, "MnuBjzbkcjcH", nullptr },
        { 27, "MnuBjzbkcqcS", nullptr },
        { 27, "MnuJszbkcqcH", nullptr },
        { 27, "MnuJshizbkcjcS", nullptr },
        { 29, "MnuCdiao", nullptr },
        { 29, "MnuCdai", nullptr },
    };
    // Counts the entries that were found and pressed. The inner loop silently passes over entries
    // that don't match, so a row whose entry has gone from its list would otherwise test nothing.
    // With 30 rows the final count must be 30; an entry listed twice under one button would also
    // upset it.
    int checked = 0;
    for (const Choice& c : choices) {
        for (QAction* a : w->commands().Toolbar1ButtonMenu(c.button)->actions()) {
            if (a->data().toString() != QString::fromLatin1(c.entry))
                continue;
            ran.clear();
            floatingClosed = 0;
            // Emptied before each choice, so a scope set by the previous row, such as "教师", can't
            // pass for one set by this row. Rows with nullptr expect it to be still empty; Qt
            // treats a null and an empty string as equal here.
            adjust::kbSession().mDeleteScope.clear();
            w->commands().Toolbar1_ButtonMenuClick(a->text());
            EXPECT_EQ(ran, QStringList { QString::fromLatin1(c.entry) }) << c.entry;
            EXPECT_EQ(adjust::kbSession().mDeleteScope, c.scope ? QString::fromUtf8(c.scope) : QString())
                << c.entry;
            // The string_view makes this a comparison of characters; two plain char pointers would
            // compare addresses. In the list of button 26 the rule splits: MnuDb closes the
            // floating window, MnuDstswk doesn't.
            const bool floating = c.button == 27 || c.entry == std::string_view("MnuDb");
            EXPECT_EQ(floatingClosed, floating ? 1 : 0) << c.entry;
            // The record list shows for a deletion entry once its deletion state holds (the recording
            // commands enter none).
            EXPECT_EQ(w->boxes().lstLsddk()->isVisible(),
                c.button == 20 && (gOperationMode == u"删临1" || gOperationMode == u"删临2"))
                << c.entry;
            ++checked;
        }
    }
    EXPECT_EQ(checked, int(std::size(choices)));

    // The first entries of "删除" and "清除" read by the make-up lessons; either text runs its command.
    for (const bool makeUp : { false, true }) {
        // The texts are put on the entries by hand, so both readings are tried whatever the
        // school's own make-up setting is. The clicks then pass exactly these texts, and both must
        // lead to the same two commands.
        const QString ending = makeUp ? QStringLiteral("课表、正课课表、补课课表") : QStringLiteral("课表");
        w->commands().Toolbar1ButtonMenu(21)->actions().first()->setText(
            QStringLiteral("删除被选班级") + ending);
        w->commands().Toolbar1ButtonMenu(22)->actions().first()->setText(QStringLiteral("清除全校") + ending);
        ran.clear();
        w->commands().Toolbar1_ButtonMenuClick(QStringLiteral("删除被选班级") + ending);
        w->commands().Toolbar1_ButtonMenuClick(QStringLiteral("清除全校") + ending);
        EXPECT_EQ(ran, (QStringList { QStringLiteral("MnuScbjkb"), QStringLiteral("MnuQcqxkb") })) << makeUp;
    }
    // Taken after the loop, which leaves the longer reading on the entry: "删除被选班级课表、正课课表、补课课表".
    // The swap state below is tested with this very text.
    const QString firstDelete = w->commands().Toolbar1ButtonMenu(21)->actions().first()->text();

    // The menu entries without an action of their own run their toolbar twins' commands, scope first.
    ran.clear();
    // trigger() does nothing on a disabled action, so the entry is first shown and switched on.
    // The scope is still empty at this point: the last row of the choices cleared it and the two
    // commands since then don't set it. The "教室" found below thus comes from this trigger.
    w->commands().setEntryVisible(QStringLiteral("MnuQcqxkbjshi"), true);
    w->commands().setEntryOn(w->commands().menuEntry(QStringLiteral("MnuQcqxkbjshi")), true);
    w->commands().menuEntry(QStringLiteral("MnuQcqxkbjshi"))->trigger();
    EXPECT_EQ(ran, QStringList { QStringLiteral("MnuQcqxkbjshi") });
    EXPECT_EQ(adjust::kbSession().mDeleteScope, QStringLiteral("教室"));

    // In the swap state every entry but the first "删除" one undoes the swap whose description it reads.
    schedule::SchedulingSession& s = adjust::kbSession();
    gOperationMode = QStringLiteral("调课");
    // A record holds first day, first period, second day, second period, and the records count
    // from 1. Record 3, { 1, 3, 2, 5 }, is the one that reads "星期一第3节与星期二第5节", day 1 period 3 with
    // day 2 period 5. The undo position starts at 0, which is none of the records, so the first
    // choice has to set it.
    s.mSwapRecords[1] = { 2, 1, 2, 2 };
    s.mSwapRecords[2] = { 1, 1, 1, 2 };
    s.mSwapRecords[3] = { 1, 3, 2, 5 };
    s.mSwapUndoCount = 3;
    s.mSwapUndoPosition = 0;
    struct SwapChoice {
        QString text;
        QStringList ran;
        int undoPosition;
    };
    // The order of the rows matters, because the undo position carries over. The first row moves
    // it from 0 to 3 and the second to 1. The rows after that match no record and must leave the 1
    // alone, including a well-formed description of a swap that was never made.
    const SwapChoice swapChoices[] = {
        { QStringLiteral("星期一第3节与星期二第5节"), { QStringLiteral("MnuCx") }, 3 },
        { QStringLiteral("星期二第1节与星期二第2节"), { QStringLiteral("MnuCx") }, 1 },
        { QStringLiteral("星期五第1节与星期五第2节"), {}, 1 },
        { QStringLiteral("强行修改某班级课表"), {}, 1 },
        { QStringLiteral("删除被选班级课表中的某一课程"), {}, 1 },
        { firstDelete, { QStringLiteral("MnuScbjkb") }, 1 },
    };
    for (const SwapChoice& c : swapChoices) {
        ran.clear();
        w->commands().Toolbar1_ButtonMenuClick(c.text);
        EXPECT_EQ(ran, c.ran) << c.text.toStdString();
        EXPECT_EQ(s.mSwapUndoPosition, c.undoPosition) << c.text.toStdString();
        // Choosing a swap only marks its position. Taking the record off would be the work of the
        // undo command, which is just recorded here, so the count stays at 3.
        EXPECT_EQ(s.mSwapUndoCount, 3) << c.text.toStdString();
    }
    // The undo face in the swap state points to the list and runs nothing.
    ran.clear();
    w->commands().Toolbar1_ButtonClick(QStringLiteral("撤消"));
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_EQ(dialogs->prompts.back().text, QStringLiteral("请单击右边的下拉箭头。"));
}

// Follows one window through basic, advanced and basic again, then through an advanced layout
// without rooms and unified lessons. The main window is shown first, because the switch has to
// change its title too.
TEST_F(FrmKbDispatchTest, LayoutsShowTheirCommandsAndTheSwitchTakesTheMainWindowAlong)
{
    gInterfaceLevel = 0;
    FrmPkb& main = platform::Forms::show<FrmPkb>();
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    // The advanced part below expects every button to be visible. That holds only with rooms and
    // unified lessons in the school, since buttons 13 and 28 are hidden without them.
    ASSERT_GT(gRoomCount, 0);
    ASSERT_GT(gUnifiedLessonCount, 0);
    // open() has set the level to 1. It goes back to 0 to agree with the basic layout laid out
    // next, so that the first use of the switch leads up to 1 and not down.
    gInterfaceLevel = 0;
    w->commands().Cjjm();
    static const std::set<int> basicButtons { 1, 2, 3, 6, 7, 8, 10, 11, 12, 15, 16, 17, 21, 34, 35 };
    // The comparison works both ways: a button outside the set that stays visible fails, and so
    // does one of the set that is hidden.
    for (int i = 1; i <= FrmKb::kButtons; ++i)
        EXPECT_EQ(w->commands().Toolbar1ButtonVisible(i), basicButtons.count(i) == 1) << i;
    // Used twice: these entries must be gone in the basic layout and back again after the switch
    // to the advanced one.
    static const char* const kAdvancedOnly[]
        = { "MnuFzpqts", "MnuDrkb", "MnuHbkb", "MnuLxpk", "MnuCk", "MnuGzl", "MnuRprb", "MnuRpsb", "MnuBp",
              "MnuDaike", "MnuQx", "MnuSd", "MnuJs", "MnuQc", "MnuSl", "Mnu12", "Mnu21", "Mnu32" };
    static const char* const kBoth[]
        = { "MnuBc", "MnuBcbfkb", "MnuHybfkb", "Mnu10", "Mnu1", "MnuSb", "MnuXb", "MnuGb", "MnuZbpk",
              "MnuRpbb", "MnuTk", "MnuCx", "Mnu31", "MnuSc", "MnuJm", "MnuBz", "MnuCjwtjd", "MnuTc" };
    for (const char* name : kAdvancedOnly)
        EXPECT_FALSE(adjusttest::entryShown(w->commands(), QString::fromLatin1(name))) << name;
    for (const char* name : kBoth)
        EXPECT_TRUE(adjusttest::entryShown(w->commands(), QString::fromLatin1(name))) << name;
    // Button 12 stays on the toolbar while its menu entry is hidden; both show the one command, enabled
    // alike.
    ASSERT_EQ(w->commands().Toolbar1Button(12), w->commands().menuEntry(QStringLiteral("MnuRprb")));
    w->commands().setCommand(QStringLiteral("MnuRprb"), [] {});
    for (const bool on : { true, false }) {
        w->commands().setCommandOn(QStringLiteral("MnuRprb"), on);
        EXPECT_EQ(w->commands().Toolbar1ButtonWidget(12)->isEnabled(), on);
        // The entry is hidden by leaving the menu's list of actions. Hiding the action itself
        // would take button 12 off the toolbar as well, as both places use the same QAction.
        EXPECT_FALSE(w->commands()
                         .menu(QStringLiteral("MnuPk"))
                         ->actions()
                         .contains(w->commands().menuEntry(QStringLiteral("MnuRprb"))));
    }
    EXPECT_EQ(w->commands().menuEntry(QStringLiteral("MnuJm"))->text(), QStringLiteral("改为高级界面"));
    EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("版 排课调课模块 初级界面 ")));

    // The switch: both windows advanced, "1" stored; and back.
    w->commands().menuEntry(QStringLiteral("MnuJm"))->trigger();
    EXPECT_EQ(gInterfaceLevel, 1);
    EXPECT_EQ(platform::getSetting(QStringLiteral("r")), QStringLiteral("1"));
    for (int i = 1; i <= FrmKb::kButtons; ++i)
        EXPECT_TRUE(w->commands().Toolbar1ButtonVisible(i)) << i;
    for (const char* name : kAdvancedOnly)
        EXPECT_TRUE(adjusttest::entryShown(w->commands(), QString::fromLatin1(name))) << name;
    // Entries shown again come back at their places.
    const QList<QAction*> planning = w->commands().menu(QStringLiteral("MnuPk"))->actions();
    // Hidden entries leave the menu's list, so showing them means inserting them again. The first,
    // fourth and last places are checked; an entry simply appended would end up behind MnuBp,
    // where MnuRprb doesn't belong.
    ASSERT_EQ(planning.size(), 7);
    EXPECT_EQ(planning[0], w->commands().menuEntry(QStringLiteral("MnuLxpk")));
    EXPECT_EQ(planning[3], w->commands().menuEntry(QStringLiteral("MnuRprb")));
    EXPECT_EQ(planning[6], w->commands().menuEntry(QStringLiteral("MnuBp")));
    EXPECT_TRUE(main.windowTitle().contains(QStringLiteral("高级界面")));
    w->commands().menuEntry(QStringLiteral("MnuJm"))->trigger();
    EXPECT_EQ(gInterfaceLevel, 0);
    EXPECT_EQ(platform::getSetting(QStringLiteral("r")), QStringLiteral("0"));
    EXPECT_TRUE(main.windowTitle().contains(QStringLiteral("初级界面")));

    // Without rooms or unified lessons the advanced layout keeps their commands out of sight.
    gRoomCount = 0;
    gUnifiedLessonCount = 0;
    // The layout looks at the two counts when it is laid out, so it has to run again after they
    // change. No rooms hides button 13 and MnuRpsb; no unified lessons hides button 28 and MnuCt.
    w->commands().Gjjm();
    EXPECT_FALSE(w->commands().Toolbar1ButtonVisible(13));
    EXPECT_FALSE(adjusttest::entryShown(w->commands(), QStringLiteral("MnuRpsb")));
    EXPECT_FALSE(w->commands().Toolbar1ButtonVisible(28));
    EXPECT_FALSE(adjusttest::entryShown(w->commands(), QStringLiteral("MnuCt")));
    // Button 27 is not one of the basic buttons, so seeing it proves that the advanced layout
    // really was applied and that 13 and 28 are not hidden merely because the basic one was still
    // there.
    EXPECT_TRUE(w->commands().Toolbar1ButtonVisible(27));
}

// Calls the enabling sets directly and checks the buttons inside and outside each one's group. The
// starting state is set before every call, because a button that was already in the expected state
// would prove nothing.
TEST_F(FrmKbDispatchTest, EnablingSetsSwitchTheirGroupsOnly)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    const auto on = [w](int button) { return w->commands().entryOn(w->commands().Toolbar1Button(button)); };
    const auto entryOn = [w](const char* name) {
        return w->commands().entryOn(w->commands().menuEntry(QString::fromLatin1(name)));
    };
    // Switches everything on, so that whatever is off after a disabling set was switched off by
    // that set.
    const auto allOn = [w] {
        for (int i = 1; i <= FrmKb::kButtons; ++i)
            w->commands().setButtonOn(i, true);
    };

    // The long-term layer: 9..26 on, "人室" only with rooms; with rooms MnuRpsb follows button 13 on.
    for (const bool rooms : { false, true }) {
        // The menu entry starts once off and once on. Its state afterwards must depend on the
        // rooms alone, which a set that merely left the entry untouched would fail in two of the
        // four rounds.
        for (const bool rpsbBefore : { false, true }) {
            gRoomCount = rooms ? 3 : 0;
            for (int i = 9; i <= 26; ++i)
                w->commands().setButtonOn(i, false);
            w->commands().setEntryOn(w->commands().menuEntry(QStringLiteral("MnuRpsb")), rpsbBefore);
            w->commands().Cqyx();
            // Numbers for which there is no button widget are passed over. The condition lets only
            // button 13 depend on rooms: with none, 13 gives false and 14 gives true; with 3 rooms
            // both give true.
            for (int i = 9; i <= 26; ++i)
                if (w->commands().Toolbar1ButtonWidget(i)) {
                    EXPECT_EQ(on(i), i != 13 || rooms) << i << rooms;
                }
            EXPECT_EQ(entryOn("MnuRpsb"), rooms) << rooms << rpsbBefore;
            EXPECT_TRUE(entryOn("MnuCx"));
            EXPECT_TRUE(on(17));
        }
    }

    // The temporary layer: of the scheduling and editing commands only swapping and the forced change of one
    // lesson (button 19), and substitutions when a teacher is chosen (button 18).
    for (const bool teacherChosen : { false, true }) {
        allOn();
        w->commands().Lsjz(teacherChosen);
        for (int i = 9; i <= 26; ++i)
            if (w->commands().Toolbar1ButtonWidget(i)) {
                // Worked through: 16 and 19 are on in both rounds, 17 is off in both, and 18 is
                // off in the first round and on in the second, when a teacher is chosen.
                EXPECT_EQ(on(i), i == 16 || i == 19 || (i == 18 && teacherChosen)) << i;
            }
    }
    // These buttons lie outside 9 to 26. They were switched on before the set ran, and it must not
    // have touched them.
    for (int i : { 1, 2, 3, 7, 27, 31, 35 })
        EXPECT_TRUE(on(i)) << i;
    EXPECT_TRUE(entryOn("MnuTk"));
    for (const char* name : { "MnuLxpk", "MnuZbpk", "MnuRpbb", "MnuCx", "MnuSc", "MnuQc", "MnuDb" })
        EXPECT_FALSE(entryOn(name)) << name;

    // The guided modes by teacher or room: 3..26 off, 1, 2 and 27..35 kept; most menus off.
    allOn();
    w->commands().Rpsancdjzh();
    for (int i = 1; i <= FrmKb::kButtons; ++i)
        if (w->commands().Toolbar1ButtonWidget(i)) {
            EXPECT_EQ(on(i), i < 3 || i > 26) << i;
        }
    // The commands of buttons 5 and 6 go off with their buttons.
    for (const char* name : { "MnuHybfkb", "MnuDrkb", "MnuHbkb", "MnuSb", "MnuXb", "MnuPk", "MnuBj", "MnuCk",
             "MnuDaike", "MnuTk" })
        EXPECT_FALSE(entryOn(name)) << name;
    for (const char* name : { "MnuBc", "MnuBcbfkb", "MnuGb", "MnuJm" })
        EXPECT_TRUE(entryOn(name)) << name;
}

// Gives the window made-up calendars, narrows each to the regular lessons through the list, and
// widens it again. What is checked are the global calendar values, since narrowing overwrites
// them.
TEST_F(FrmKbDispatchTest, WeekRangeNarrowsToTheRegularLessonsAndBack)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    schedule::SchedulingSession& s = adjust::kbSession();
    // The cases below overwrite the school's calendar, so the values are kept here to be put back
    // at the end.
    const int firstDay = gFirstWeekday, lastDay = gLastWeekday, days = gDaysPerWeek, periods = gPeriodsPerDay;
    const int regularLast = gRegularLastWeekday, regularPeriods = gRegularLastPeriod;
    // The first five numbers are the calendar that is set up; the last three are the last weekday,
    // the days and the periods expected once it is narrowed.
    struct Case {
        int firstDay, wholeLast, wholePeriods, regularLast, regularPeriods;
        int narrowLast, narrowDays, narrowPeriods;
    };
    // The expected days are last day minus first day plus one. The first case gives 5 - 1 + 1 = 5.
    // In the third the week runs from day 2 to day 6, so 6 - 2 + 1 = 5; taking the last weekday
    // itself for the number of days would give 6 and fail.
    const Case cases[] = {
        { 1, 7, 8, 5, 6, 5, 5, 6 }, { 1, 5, 8, 4, 6, 4, 4, 6 },
        { 2, 7, 9, 6, 7, 6, 5, 7 }, // a cycle starting on day 2
    };
    for (const Case& c : cases) {
        gFirstWeekday = c.firstDay;
        // The whole week is held twice. Narrowing changes the global values, while the session's
        // copies keep what "全周" has to bring back, so both must start out equal. For the third
        // case the whole week has 7 - 2 + 1 = 6 days.
        s.mWholeWeekLastWeekday = gLastWeekday = c.wholeLast;
        s.mWholeWeekDays = gDaysPerWeek = c.wholeLast - c.firstDay + 1;
        s.mWholeWeekPeriods = gPeriodsPerDay = c.wholePeriods;
        gRegularLastWeekday = c.regularLast;
        gRegularFirstPeriod = 1;
        gRegularLastPeriod = c.regularPeriods;
        w->layers().lstQzzk()->setCurrentRow(1); // the list runs its click on every change of its item
        // The view number is the list row plus one: row 1 is the regular lessons, row 0 the whole
        // week.
        EXPECT_EQ(s.mWeekView, 2);
        EXPECT_EQ(gLastWeekday, c.narrowLast) << c.wholeLast;
        EXPECT_EQ(gDaysPerWeek, c.narrowDays) << c.wholeLast;
        EXPECT_EQ(gPeriodsPerDay, c.narrowPeriods) << c.wholeLast;
        EXPECT_EQ(schedule::RegularPeriodsPerDay(), c.narrowPeriods);
        // "全周" puts the whole week back; choosing it again changes nothing more.
        w->layers().lstQzzk()->setCurrentRow(0);
        // The first round checks the change itself. The second calls the click handler directly,
        // since setting the row that is already current sends no signal and the handler would not
        // run.
        for (int again = 0; again < 2; ++again) {
            if (again == 1)
                w->LstQzzk_Click();
            EXPECT_EQ(s.mWeekView, 1);
            EXPECT_EQ(gLastWeekday, c.wholeLast);
            EXPECT_EQ(gDaysPerWeek, c.wholeLast - c.firstDay + 1);
            EXPECT_EQ(gPeriodsPerDay, c.wholePeriods);
        }
    }
    // The demonstration school's calendar back for the unload's save.
    gFirstWeekday = firstDay;
    s.mWholeWeekLastWeekday = gLastWeekday = lastDay;
    s.mWholeWeekDays = gDaysPerWeek = days;
    s.mWholeWeekPeriods = gPeriodsPerDay = periods;
    gRegularLastWeekday = regularLast;
    gRegularLastPeriod = regularPeriods;
}

// Leaves the long-term layer in the middle of a swap, then returns to it and checks the hints, the
// mode and the commands on both sides.
TEST_F(FrmKbDispatchTest, TemporaryLayerDropsAHalfMadeSwapAndLeavesOnlySwapping)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    clickFirstClass(*w);
    schedule::SchedulingSession& s = adjust::kbSession();
    gOperationMode = QStringLiteral("调课");
    s.mCurrentGrade = 7;
    s.mCurrentClass = 1;
    // Half a swap: the first lesson, day 2 period 3, is chosen and the second isn't. Since the two
    // layers have different timetables, the choice can't be carried over; 0 in both fields means
    // that nothing is chosen.
    s.mSwapDay1 = 2;
    s.mSwapPeriod1 = 3;
    gCurrentGridIndex = 0;
    w->layers().lstCqls()->setCurrentRow(1);
    EXPECT_EQ(gTimetableLayer, 2);
    EXPECT_EQ(s.mSwapDay1, 0);
    EXPECT_EQ(s.mSwapPeriod1, 0);
    EXPECT_EQ(gOperationMode, QStringLiteral("调课")); // the swap state itself goes on
    EXPECT_TRUE(w->boxes().txtTs()->toPlainText().endsWith(QStringLiteral("再在班级课表上选择需调课。")));
    EXPECT_FALSE(w->grids().grid(0)->isVisible());
    EXPECT_TRUE(w->commands().entryOn(w->commands().Toolbar1Button(16)));
    EXPECT_FALSE(w->commands().entryOn(w->commands().Toolbar1Button(10)));

    // Back on the long-term layer in the class view: the commands on, "长" in the corner, the class hint.
    gOperationMode = QStringLiteral("打开");
    w->layers().lstCqls()->setCurrentRow(0);
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_EQ(gTimetableLayer, 1);
    EXPECT_TRUE(w->commands().entryOn(w->commands().Toolbar1Button(18)));
    EXPECT_TRUE(w->commands().entryOn(w->commands().menuEntry(QStringLiteral("MnuQc"))));
    EXPECT_EQ(w->grids().grid(0)->textMatrix(0, 0), QStringLiteral("长"));
    w->classBox().lstBj()->clearSelection();
    {
        // setChecked() sends the toggled signal. It is blocked so that no handler of the option
        // changes the hint, and the text read below comes from LstCqls_Click() alone.
        const QSignalBlocker quiet(w->classBox().optWp());
        w->classBox().optWp()->setChecked(true);
    }
    // Called directly, because row 0 is already current and setting it again would not run the
    // handler.
    w->LstCqls_Click();
    EXPECT_EQ(w->boxes().txtTs()->toPlainText(), QStringLiteral("　　请在班级框选择某班级。"));
}

TEST_F(FrmKbDispatchTest, EditingKeysStayWithAFocusedTextBox)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    recordCommands(*w);
    // Focus and window shortcuts work only in the active window, and a test run can't count on the
    // desktop to activate it.
    QApplication::setActiveWindow(w);
    // Ctrl+C merges, Ctrl+Z imports, Ctrl+V and Ctrl+X open room master tables, except in the quick find.
    struct Key {
        Qt::Key key;
        const char* entry;
    };
    const Key keys[] = { { Qt::Key_C, "MnuHbkb" }, { Qt::Key_Z, "MnuDrkb" }, { Qt::Key_V, "MnuJshizbkcjcS" },
        { Qt::Key_X, "MnuJshizbkcqcH" } };
    // Each key is pressed twice. With the text box focused it is an editing key and must run
    // nothing; with the class list focused it must run its command exactly once. The record is not
    // cleared in between, as it has just been found empty.
    for (const Key& k : keys) {
        w->teacherBox().txtJskz()->setFocus();
        ran.clear();
        QTest::keyClick(w->teacherBox().txtJskz(), k.key, Qt::ControlModifier);
        EXPECT_TRUE(ran.isEmpty()) << k.entry;
        w->classBox().lstBj()->setFocus();
        QTest::keyClick(w->classBox().lstBj(), k.key, Qt::ControlModifier);
        EXPECT_EQ(ran, QStringList { QString::fromLatin1(k.entry) }) << k.entry;
    }
    // Ctrl+A (the previous step) stays with the text box too.
    w->teacherBox().txtJskz()->setFocus();
    ran.clear();
    QTest::keyClick(w->teacherBox().txtJskz(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(ran.isEmpty());
}

// The buttons that run a command, with the menu entry whose action their faces show.
struct KbFaceCommand {
    int button;
    const char* entry;
};
// Buttons that only open a list have no row here. Buttons 23 and 24 do, because they run a command
// of their own and have a list as well.
const KbFaceCommand kKbFaceCommands[] = { { 1, "MnuBc" }, { 2, "MnuBcbfkb" }, { 3, "MnuHybfkb" },
    { 4, "MnuDrkb" }, { 5, "MnuHbkb" }, { 6, "MnuSb" }, { 7, "MnuXb" }, { 9, "MnuLxpk" }, { 10, "MnuZbpk" },
    { 11, "MnuRpbb" }, { 12, "MnuRprb" }, { 13, "MnuRpsb" }, { 14, "MnuBp" }, { 16, "MnuTk" },
    { 17, "MnuCx" }, { 18, "MnuDaike" }, { 23, "MnuSdbbbxk" }, { 24, "MnuJsbbbxk" }, { 28, "MnuCt" },
    { 30, "MnuBij" }, { 31, "MnuJc" }, { 33, "MnuGzl" }, { 35, "MnuGb" } };

// Runs each enabling set from a known state and compares three things after it: the faces with
// their actions, the list entries with their commands, and the buttons that changed with those
// that should have.
TEST_F(FrmKbDispatchTest, ButtonsAndMenuEntriesOfOneCommandAreSwitchedTogether)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    windows::mainMenuWindows().showFileDialog = [](const QString&) {};
    windows::mainMenuWindows().showWorkloadWindow = [] {};
    recordCommands(*w);
    // Without rooms Cqyx() keeps button 13 off, while its row below expects 13 to be switched on.
    gRoomCount = 3;
    for (const KbFaceCommand& b : kKbFaceCommands) {
        // This compares the action objects themselves. As long as face and menu entry are one
        // QAction, switching either switches both, and nothing has to be copied between them.
        ASSERT_EQ(
            w->commands().Toolbar1Button(b.button), w->commands().menuEntry(QString::fromLatin1(b.entry)))
            << b.button;
        // The face keeps its short caption.
        EXPECT_EQ(w->commands().Toolbar1ButtonWidget(b.button)->text(),
            w->commands().Toolbar1Button(b.button)->iconText())
            << b.button;
        EXPECT_LE(w->commands().Toolbar1ButtonWidget(b.button)->text().size(), 2) << b.button;
    }
    // Every face agrees with its menu entry, and every drop-down entry with the command it runs.
    const auto expectInStep = [w](const char* set) {
        for (const KbFaceCommand& b : kKbFaceCommands) {
            // Only button 14 in the swap state shows another command than its menu entry.
            const QAction* shown = w->commands().Toolbar1Button(b.button);
            if (shown != w->commands().menuEntry(QString::fromLatin1(b.entry))) {
                EXPECT_EQ(b.button, 14) << set;
                EXPECT_EQ(gOperationMode, QStringLiteral("调课")) << set;
            }
            EXPECT_EQ(w->commands().Toolbar1ButtonWidget(b.button)->isEnabled(), shown->isEnabled())
                << set << " " << b.button;
        }
        // Entries that are hidden or carry no command name are passed over, for there is no menu
        // entry to compare them with.
        for (int i = 1; i <= FrmKb::kButtons; ++i)
            if (QMenu* list = w->commands().Toolbar1ButtonMenu(i))
                for (QAction* a : list->actions())
                    if (a->isVisible() && !a->data().toString().isEmpty()) {
                        EXPECT_EQ(a->isEnabled(), w->commands().menuEntry(a->data().toString())->isEnabled())
                            << set << " " << a->text().toStdString();
                    }
    };
    // Brings all commands and all list entries into the same state. The lists are included so that
    // no entry is left over from the set before and fails the comparison for the wrong reason.
    const auto allCommands = [w](bool on) {
        for (const KbFaceCommand& b : kKbFaceCommands)
            w->commands().setCommandOn(QString::fromLatin1(b.entry), on);
        for (int i = 1; i <= FrmKb::kButtons; ++i)
            if (QMenu* list = w->commands().Toolbar1ButtonMenu(i))
                for (QAction* a : list->actions())
                    w->commands().setEntryOn(a, on);
    };
    struct Set {
        const char* name;
        std::function<void()> run;
        bool startOn; // every command on (or off) before the set runs
        std::set<int> changed; // the command buttons the set switches to the other state
    };
    // Sets that enable start with everything off and those that disable with everything on, as
    // their effect would not show otherwise. Lsjz() is called without its argument here and acts
    // as if no teacher were chosen, which is why 18 is among the buttons it switches off.
    const Set sets[] = {
        { "Cqyx", [w] { w->commands().Cqyx(); }, false, { 9, 10, 11, 12, 13, 14, 16, 17, 18, 23, 24 } },
        { "Lsjz", [w] { w->commands().Lsjz(); }, true, { 9, 10, 11, 12, 13, 14, 17, 18, 23, 24 } },
        { "Rpjz", [w] { w->commands().Rpjz(); }, true, { 14, 16, 17, 18, 23, 24 } },
        { "Rpsancdjzh", [w] { w->commands().Rpsancdjzh(); }, true,
            { 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 16, 17, 18, 23, 24 } },
        { "Jprpyx", [w] { w->commands().Jprpyx(); }, false, { 9, 10, 11, 12, 13 } },
        { "Jprpjz", [w] { w->commands().Jprpjz(); }, true, { 9, 10, 11, 12, 13 } },
        { "Dkyx", [w] { w->commands().Dkyx(); }, false, { 16 } },
        { "Dkjz", [w] { w->commands().Dkjz(); }, true, { 16 } },
        { "enableUndo", [w] { w->commands().enableUndo(); }, false, { 17 } },
        { "Cxdkjz", [w] { w->commands().Cxdkjz(); }, true, { 17 } },
    };
    for (const Set& set : sets) {
        allCommands(set.startOn);
        set.run();
        expectInStep(set.name);
        // A button in the changed list must end up opposite to the start, any other as it was.
        // Dkyx starts off: button 16 gives false != true, so on; 17 gives false != false, so off.
        // Lsjz starts on: 9 gives true != true, so off; 16 gives true != false, so still on.
        for (const KbFaceCommand& b : kKbFaceCommands)
            EXPECT_EQ(w->commands().Toolbar1ButtonWidget(b.button)->isEnabled(),
                set.startOn != (set.changed.count(b.button) == 1))
                << set.name << " " << b.button;
    }
    // Hiding and showing a face keeps it in step with its command.
    w->commands().setCommandOn(QStringLiteral("MnuLxpk"), false);
    // Button 9 is not a basic button, so the first call hides it and the second brings it back.
    // Being shown again must not switch it on.
    w->commands().Cjjm();
    w->commands().Gjjm();
    EXPECT_FALSE(w->commands().Toolbar1ButtonWidget(9)->isEnabled());
    expectInStep("layouts");

    // Entering and leaving the swap state.
    gInterfaceLevel = 1;
    // The recorder for this one command gives way to the window's own handler, because from here
    // on the swap state really has to begin and end.
    w->commands().setCommand(QStringLiteral("MnuTk"), [w] { w->MnuTk_Click(); });
    clickFirstClass(*w);
    // This comes after the click on the class, since that click switches commands itself. With
    // everything on, whatever is off after the press was switched off by entering the swap state.
    allCommands(true);
    w->commands().Toolbar1ButtonWidget(QStringLiteral("调课"))->click();
    ASSERT_EQ(gOperationMode, QStringLiteral("调课"));
    expectInStep("MnuTk");
    // Button 14 is left out on purpose: in the swap state its face shows the way out and stays
    // usable.
    for (const int b : { 9, 10, 11, 12, 13, 17, 18, 23, 24 })
        EXPECT_FALSE(w->commands().Toolbar1ButtonWidget(b)->isEnabled()) << b;
    EXPECT_TRUE(w->commands().Toolbar1ButtonWidget(16)->isEnabled());
    w->commands().Toolbar1ButtonWidget(14)->click(); // "退调"
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    expectInStep("Tctk");
    for (const int b : { 9, 10, 11, 12, 13, 14, 16, 18, 23, 24 })
        EXPECT_TRUE(w->commands().Toolbar1ButtonWidget(b)->isEnabled()) << b;
    // Everything was on before the swap, so leaving it doesn't simply restore the earlier state:
    // the other commands come back on, but undo stays off.
    EXPECT_FALSE(w->commands().Toolbar1ButtonWidget(17)->isEnabled());
}

// Button 14 has two uses. In the swap state its face is given another action, and afterwards it
// gets MnuBp back. The test checks that the menu entry itself is only disabled meanwhile, never
// renamed.
TEST_F(FrmKbDispatchTest, Button14LeavesTheSwapStateWithoutItsMenuEntry)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    clickFirstClass(*w);
    QAction* blocked = w->commands().menuEntry(QStringLiteral("MnuBp"));
    w->commands().setCommand(QStringLiteral("MnuBp"), [] {});
    // No recorders are set in this test, so this runs the real swap command and changes the mode.
    w->commands().Toolbar1_ButtonClick(QStringLiteral("调课"));
    ASSERT_EQ(gOperationMode, QStringLiteral("调课"));
    QToolButton* face = w->commands().Toolbar1ButtonWidget(14);
    EXPECT_EQ(face->text(), QStringLiteral("退调"));
    EXPECT_EQ(face->toolTip(), QStringLiteral("退出调课状态"));
    EXPECT_EQ(face->actions(), QList<QAction*> { face->defaultAction() }); // no pop-up list of faces
    EXPECT_NE(w->commands().Toolbar1Button(14), blocked);
    EXPECT_TRUE(face->isEnabled());
    EXPECT_FALSE(blocked->isEnabled()); // F7 stays off in the swap state
    saveScreenshot(*w, QStringLiteral("FrmKb_swap.png"));
    // Commands that switch "不排" leave "退调" alone.
    w->teacherBox().OptDm_Click();
    EXPECT_TRUE(face->isEnabled());
    face->click();
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_EQ(face->text(), QStringLiteral("不排"));
    EXPECT_EQ(w->commands().Toolbar1Button(14), blocked);
    EXPECT_TRUE(blocked->isEnabled());
    EXPECT_TRUE(face->isEnabled());
    // The entry's long text has survived, because "退调" was the text of a different action.
    // Renaming this one would have changed the menu as well.
    EXPECT_EQ(blocked->text(), QStringLiteral("教师课表指定位置不排..."));
    // Only the one action may be left on the face. If the swap action stayed on it, the button
    // would offer both in a pop-up list.
    EXPECT_EQ(face->actions(), QList<QAction*> { blocked });
}

// Compares the two ways to one command: a press on a face passes through the toolbar's handler, a
// menu choice doesn't. Both must run the command just once, though face and entry share an action.
TEST_F(FrmKbDispatchTest, AFacePressGoesThroughTheToolbarAndAMenuChoiceRunsOnce)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    recordCommands(*w);
    QAction* undo = w->commands().menuEntry(QStringLiteral("MnuCx"));
    // Puts the undo command in the state in which it offers to take back a deletion: short caption
    // "撤删" and switched on. It is called before each of the two ways, because the first one resets
    // it.
    const auto offerDeletionUndo = [w, undo] {
        undo->setIconText(QStringLiteral("撤删"));
        w->commands().setEntryOn(undo, true);
    };
    // A press: the toolbar's undo reset and floating window, then the command once.
    offerDeletionUndo();
    ran.clear();
    floatingClosed = 0;
    // The command behind this face only records its name, so the undo reset and the closed
    // floating window can only come from the toolbar's own handling.
    w->commands().Toolbar1ButtonWidget(QStringLiteral("保存"))->click();
    EXPECT_EQ(ran, QStringList { QStringLiteral("MnuBc") });
    EXPECT_EQ(undo->iconText(), QStringLiteral("撤消"));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(floatingClosed, 1);
    // The menu entry (or its shortcut): the command once, nothing of the toolbar's.
    offerDeletionUndo();
    ran.clear();
    floatingClosed = 0;
    w->commands().menuEntry(QStringLiteral("MnuBc"))->trigger();
    EXPECT_EQ(ran, QStringList { QStringLiteral("MnuBc") });
    EXPECT_EQ(undo->iconText(), QStringLiteral("撤删"));
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(floatingClosed, 0);
    // The undo face shows its caption, the menu its own text.
    EXPECT_EQ(w->commands().Toolbar1ButtonWidget(17)->text(), QStringLiteral("撤删"));
    // An action keeps its menu text and its short caption apart. The face shows the caption, so
    // "撤删" appears there while the menu goes on reading "撤消".
    EXPECT_EQ(undo->text(), QStringLiteral("撤消"));
    // A face that only opens its list runs nothing.
    ran.clear();
    w->commands().Toolbar1ButtonWidget(QStringLiteral("强行"))->click();
    EXPECT_TRUE(ran.isEmpty());
}

// A drop-down entry is an action of its own, unlike a button face, so its state has to be passed
// on in both directions. The test switches from each side in turn and then lets the window's views
// do it.
TEST_F(FrmKbDispatchTest, DropDownEntriesFollowTheirOwnCommands)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    recordCommands(*w);
    ASSERT_GT(gRoomCount, 0);
    struct Twin {
        int button;
        int entry; // 1-based position in the list
        const char* command;
    };
    const Twin twins[] = { { 19, 1, "MnuQxgk" }, { 19, 2, "MnuQxtk" }, { 21, 3, "MnuScbjkbkc" },
        { 21, 4, "MnuScbjkbjs" }, { 21, 5, "MnuScbjkbjshi" }, { 22, 2, "MnuQcqxkbkc" },
        { 23, 2, "MnuSdbjkb" }, { 23, 3, "MnuSdkckb" }, { 24, 2, "MnuJsbjkb" }, { 24, 3, "MnuJskckb" },
        { 26, 1, "MnuDb" }, { 26, 3, "MnuDrtsyk" } };
    for (const Twin& t : twins) {
        // value() gives a null pointer when the list is too short, so the next line reports the
        // command instead of the test crashing.
        QAction* entry = w->commands().Toolbar1ButtonMenu(t.button)->actions().value(t.entry - 1);
        ASSERT_NE(entry, nullptr) << t.command;
        ASSERT_EQ(entry->data().toString(), QString::fromLatin1(t.command));
        ASSERT_TRUE(entry->isVisible()) << t.command;
        const QString command = QString::fromLatin1(t.command);
        // Covers both changes, off to on and on to off. It ends with the command off, so that the
        // switch through the list entry below has something to change.
        for (const bool on : { false, true, false }) {
            w->commands().setCommandOn(command, on);
            EXPECT_EQ(entry->isEnabled(), on) << t.command;
        }
        // Switching the list entry switches its command.
        w->commands().setEntryOn(entry, true);
        EXPECT_TRUE(w->commands().menuEntry(command)->isEnabled()) << t.command;
    }
    // The class view: the class commands and their list entries together; the forced change of one class
    // with its own entry.
    for (const Twin& t : twins)
        w->commands().setCommandOn(QString::fromLatin1(t.command), false);
    // Every command of the table has just been switched off, so those found on below were switched
    // on by showing the class.
    clickFirstClass(*w);
    for (const char* name : { "MnuQxgk", "MnuQxtk", "MnuScbjkbkc", "MnuSdbjkb", "MnuJsbjkb", "MnuDb" }) {
        EXPECT_TRUE(w->commands().menuEntry(QString::fromLatin1(name))->isEnabled()) << name;
        // Each of the six names also has a row in the table, so both its menu entry and its list
        // entry are checked.
        for (const Twin& t : twins)
            if (t.command == std::string_view(name)) {
                EXPECT_TRUE(w->commands().Toolbar1ButtonMenu(t.button)->actions()[t.entry - 1]->isEnabled())
                    << name;
            }
    }
    // Showing the unscheduled classes takes the forced change of one class away, from both places.
    w->classBox().OptWp_Click();
    EXPECT_FALSE(w->commands().menuEntry(QStringLiteral("MnuQxgk"))->isEnabled());
    EXPECT_FALSE(w->commands().Toolbar1ButtonMenu(19)->actions()[0]->isEnabled());
    // The second entry, MnuQxtk, stays on: only the change that needs a single class is withdrawn,
    // not the whole list.
    EXPECT_TRUE(w->commands().Toolbar1ButtonMenu(19)->actions()[1]->isEnabled());
}

} // namespace
