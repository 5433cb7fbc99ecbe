/*
 * Drives the welcome window through whole program starts: the school names, the usage password,
 * the interface level, the tips and the hand-over to the main window. A test puts the settings
 * into some state and then creates the window, whose load reads them; a restart repeats that load
 * over the same settings with a fresh model. Text goes into the boxes and Enter goes straight to
 * the key handlers. Results are read from the widgets, the settings, the Module1 globals and the
 * prompts recorded in dialogs. An answer to a question has to be queued before the step that asks
 * it.
 */
#include "support/ShellWindowTest.h"

#include "core/Model.h"
#include "platform/Errors.h"
#include "platform/Settings.h"
#include "platform/gui/Forms.h"
#include "shell/SchoolNames.h"
#include "shell/UsagePassword.h"
#include "shell/gui/FrmMm.h"
#include "shell/gui/StartHooks.h"
#include "support/RuntimeErrors.h"
#include "support/WindowGeometry.h"
#include "windows/OptionsString.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

using namespace Module1;
using platform::Forms;

namespace {

const QString kFull = QStringLiteral("青石市城东实验学校");
// Passes the rules for a short name: six characters, where five are the minimum, and each of them
// occurs in kFull.
const QString kShort = QStringLiteral("城东实验学校");

class MainWindowStandIn : public QWidget { };

class FrmMmTest : public shelltest::ShellWindowTest {
protected:
    // Creating the window runs its load, so settings and hooks that the load should see must be in
    // place before this call.
    FrmMm& start() { return Forms::get<FrmMm>(); }
    // The next start of the program: windows gone, a fresh model, the same settings.
    FrmMm& restart()
    {
        // The old window has to go first, or Forms::get would hand it back and nothing would be
        // loaded again. References to windows taken before a restart are dead after it.
        unloadAllWindows();
        ResetModel();
        return start();
    }
    // Writes both names without the checks of the window, which lets a test plant names that the
    // next start has to refuse.
    void storeNames(const QString& full = kFull, const QString& shortName = kShort)
    {
        shell::saveFullName(full);
        shell::saveShortName(shortName);
    }
    static bool nextStepEnabled(FrmMm& w) { return w.Toolbar1Button(QStringLiteral("下步"))->isEnabled(); }
    // Types into a box and presses Enter.
    static void enter(QLineEdit* box, const QString& text, const std::function<void(int)>& keyPress)
    {
        // Setting the text already runs the box's change handling; the key handler then gets 13,
        // the character code of Enter, without a real key event.
        box->setText(text);
        keyPress(13);
    }
};

} // namespace

TEST_F(FrmMmTest, FirstStartAsksForTheNamesAndShowsTheFirstTip)
{
    FrmMm& w = start();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Kelvora排课系统29.95版 欢迎窗体"));
    EXPECT_TRUE(w.TxtXxqc->isEnabled());
    EXPECT_TRUE(w.TxtXxjc->isVisibleTo(&w));
    EXPECT_TRUE(w.TxtXxjc->isEnabled());
    EXPECT_FALSE(w.LblXxjc->isVisibleTo(&w));
    EXPECT_FALSE(nextStepEnabled(w));
    // The interface choice is locked as long as the names are missing, though level 0 is already
    // selected.
    EXPECT_FALSE(w.OptJm[0]->isEnabled());
    EXPECT_TRUE(w.OptJm[0]->isChecked());
    EXPECT_FALSE(w.TxtSrmm->isVisibleTo(&w));

    // Start-up values and the first-start defaults.
    EXPECT_EQ(gSideFileRoot, path(QStringLiteral("side")) + '/');
    EXPECT_EQ(gVersionText, QStringLiteral("29.95"));
    EXPECT_GT(gScreenWidth, 0);
    // Only a start without names writes this string; with names stored, the options are left alone
    // until the next step, which falls back to kDefaultOptionsString.
    EXPECT_EQ(platform::getSetting(QStringLiteral("i")), windows::kFirstStartOptionsString);
    EXPECT_EQ(platform::getSetting(QStringLiteral("s")), QStringLiteral("教务处"));
    EXPECT_EQ(platform::getSetting(QStringLiteral("m")), QString(30, '1'));

    FrmXd* tip = Forms::find<FrmXd>();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->windowTitle(), QStringLiteral("操作向导01"));
    // QRect::right() is the last column inside the frame, so the tip starts one further: a frame
    // at x 100 that is 400 wide ends at 499, and the tip stands at 500 unless the screen is too
    // narrow. Passing the tip's own y leaves only x to be tested.
    EXPECT_EQ(tip->x(), testkit::keptOnScreen(*tip, QPoint(w.frameGeometry().right() + 1, tip->y())).x());
    EXPECT_EQ(dialogs->beeps, 0);
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(FrmMmTest, NamesEnteredOnceAreReadOnlyAtTheNextStart)
{
    FrmMm& w = start();
    // True while at least one of the prompt labels is shown, so the later check for false needs
    // all of them hidden.
    const auto promptShown = [&w] {
        return std::any_of(
            w.Label30.cbegin(), w.Label30.cend(), [&w](const QLabel* l) { return l->isVisibleTo(&w); });
    };
    EXPECT_TRUE(promptShown());
    enter(w.TxtXxqc, kFull, [&](int k) { w.TxtXxqc_KeyPress(k); });
    // The full name is stored on Enter without a question. The short name does ask, which is why
    // the answer is queued only after this point.
    EXPECT_EQ(platform::getSetting(QStringLiteral("o")), shell::encodeNameGroups(kFull, 6));
    dialogs->answerYes();
    enter(w.TxtXxjc, kShort, [&](int k) { w.TxtXxjc_KeyPress(k); });
    ASSERT_TRUE(dialogs->saw(QStringLiteral("学校简称是“城东实验学校”吗？")));
    EXPECT_EQ(w.mShortNameAccepted, 1);
    EXPECT_FALSE(promptShown()); // "输完回车" goes once both names are accepted
    EXPECT_TRUE(nextStepEnabled(w));
    EXPECT_TRUE(w.OptJm[1]->isEnabled());
    EXPECT_EQ(gSchoolShortName, kShort);
    EXPECT_EQ(platform::getSetting(QStringLiteral("c")), shell::encodeNameGroups(kShort, 5));

    dialogs->prompts.clear();
    FrmMm& again = restart();
    // Accepted names can't be edited at a later start: the full name's box is disabled, and a
    // label takes the place of the short name's box.
    EXPECT_FALSE(again.TxtXxqc->isEnabled());
    EXPECT_EQ(again.TxtXxqc->text(), kFull);
    EXPECT_TRUE(again.LblXxjc->isVisibleTo(&again));
    EXPECT_EQ(again.LblXxjc->text(), kShort);
    EXPECT_FALSE(again.TxtXxjc->isVisibleTo(&again));
    EXPECT_TRUE(nextStepEnabled(again));
    EXPECT_EQ(again.Label6->text(), QStringLiteral("欢迎使用Kelvora排课系统"));
    EXPECT_EQ(again.Label5->text(), QStringLiteral("学校全称"));
    EXPECT_TRUE(again.lbl[1]->text().contains(kShort));
    EXPECT_TRUE(dialogs->prompts.empty()); // no question for stored names
    // A later start leaves the options to the next step: no first-start defaults.
    EXPECT_EQ(gShowAllWizardTips, 0);
}

TEST_F(FrmMmTest, ShortNameRefusals)
{
    FrmMm& w = start();
    enter(w.TxtXxqc, kFull, [&](int k) { w.TxtXxqc_KeyPress(k); });

    // Declined at the confirmation.
    dialogs->answerNo();
    enter(w.TxtXxjc, kShort, [&](int k) { w.TxtXxjc_KeyPress(k); });
    // Declining empties the box, so the next try starts from nothing.
    EXPECT_TRUE(w.TxtXxjc->text().isEmpty());
    EXPECT_EQ(w.mShortNameAccepted, 0);
    EXPECT_FALSE(nextStepEnabled(w));

    // Refused by the rules: no question.
    enter(w.TxtXxjc, QStringLiteral("城东实验中学"), [&](int k) { w.TxtXxjc_KeyPress(k); });
    // A short name may use only characters of the full name. 中 does not occur in kFull, and the
    // message names it.
    EXPECT_TRUE(dialogs->saw(QStringLiteral("学校全称中，没有“中”")));
    EXPECT_TRUE(w.TxtXxjc->text().isEmpty());

    // Too short for the Enter key.
    enter(w.TxtXxjc, QStringLiteral("城东实验"), [&](int k) { w.TxtXxjc_KeyPress(k); });
    EXPECT_TRUE(dialogs->saw(QStringLiteral("学校简称不能少于5个字，尽量用6个字！")));
    // None of the three refusals may leave anything in the settings, or the next start would take
    // it for an accepted name.
    EXPECT_TRUE(platform::getSetting(QStringLiteral("c")).isEmpty());
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

TEST_F(FrmMmTest, TheFullNameFollowsTheBoxButRefusesQuotationMarks)
{
    FrmMm& w = start();
    w.TxtXxqc->setText(QStringLiteral("青石市实验中学"));
    // The global follows the box on every change, before Enter has stored anything.
    EXPECT_EQ(gSchoolFullName, QStringLiteral("青石市实验中学"));
    w.TxtXxqc->setText(QStringLiteral("青石市“实验”中学"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("学校全称中不能有引号！")));
    // The refused text does not reach the global, which keeps the last good value.
    EXPECT_EQ(gSchoolFullName, QStringLiteral("青石市实验中学"));
}

TEST_F(FrmMmTest, AShortNameNeedsAFullNameThatPassedItsCheck)
{
    FrmMm& w = start();
    // Typed but never confirmed with Enter: the full name would be stored with the short name.
    w.TxtXxqc->setText(QStringLiteral("第一中学"));
    enter(w.TxtXxjc, QStringLiteral("第一中学校"), [&](int k) { w.TxtXxjc_KeyPress(k); });
    // The short name has five characters, enough for its own limit, so a message about four
    // characters can only mean the full name.
    EXPECT_TRUE(dialogs->saw(QStringLiteral("有4个字")));
    // The names are stored together or not at all; a short name alone would be discarded at the
    // next start.
    EXPECT_TRUE(platform::getSetting(QStringLiteral("o")).isEmpty());
    EXPECT_TRUE(platform::getSetting(QStringLiteral("c")).isEmpty());
    EXPECT_FALSE(nextStepEnabled(w));
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

TEST_F(FrmMmTest, StoredNamesThatNoLongerPassAreAskedForAgain)
{
    // A short name refused by the rules.
    storeNames(kFull, QStringLiteral("城东实验校　"));
    // The planted name ends in a full-width space. It has five characters even without the space,
    // so its length is not what gets it refused.
    FrmMm& w = start();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("学校简称不能用“城东实验校")));
    EXPECT_TRUE(w.TxtXxjc->isVisibleTo(&w));
    EXPECT_TRUE(w.TxtXxjc->isEnabled());
    EXPECT_FALSE(nextStepEnabled(w));
    // The plain and the padded copy are both emptied, so later code can't pick up the refused name
    // from either.
    EXPECT_TRUE(gSchoolShortName.isEmpty());
    EXPECT_TRUE(gSchoolShortNamePadded.isEmpty());

    // A short name of four characters.
    dialogs->prompts.clear();
    storeNames(QStringLiteral("青石市第一中学"), QStringLiteral("青石一中"));
    FrmMm& w2 = restart();
    // All four characters occur in the full name, so only the length is at fault here.
    EXPECT_TRUE(dialogs->saw(QStringLiteral("贵校的学校简称少于5字")));
    EXPECT_FALSE(nextStepEnabled(w2));
    // The full name can be edited again as well, since a longer short name may need other
    // characters from it.
    EXPECT_TRUE(w2.TxtXxqc->isEnabled());

    // A short name without a full name is discarded.
    dialogs->prompts.clear();
    platform::saveSetting(QStringLiteral("o"), QString());
    shell::saveShortName(QStringLiteral("石城东实验中学"));
    restart();
    EXPECT_TRUE(platform::getSetting(QStringLiteral("c")).isEmpty());
    EXPECT_TRUE(platform::getSetting(QStringLiteral("f")).isEmpty());
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(FrmMmTest, ADamagedNameIsReportedAndKept)
{
    storeNames();
    platform::saveSetting(QStringLiteral("o"), QStringLiteral("0118x5"));
    FrmMm& w = start();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("学校全称已损坏")));
    EXPECT_TRUE(w.TxtXxqc->isEnabled());
    EXPECT_FALSE(nextStepEnabled(w));
    // A damaged full name is not treated like a missing one: its text stays as it was and the
    // short name is kept too, whereas a missing full name discards the short one.
    EXPECT_EQ(platform::getSetting(QStringLiteral("o")), QStringLiteral("0118x5"));
    EXPECT_EQ(platform::getSetting(QStringLiteral("c")), shell::encodeNameGroups(kShort, 5));
}

TEST_F(FrmMmTest, UsagePassword)
{
    // The count of 50 travels in the stored text, so the window checks this hash just as quickly
    // as the test makes it.
    const QString hash = shell::makePasswordHash(QStringLiteral("教务1"), 50);
    const struct {
        const char* what;
        QString stored;
        QString typed;
        // The state is 2 after a pass, which includes having no password at all, and 0 after a
        // refusal.
        int state;
        // Null where the password passes; the checks on the refusal are then skipped.
        const char16_t* message;
    } cases[] = {
        { "none set", QString(), QString(), 2, nullptr },
        { "right", hash, QStringLiteral("教务1"), 2, nullptr },
        { "wrong", hash, QStringLiteral("教务2"), 0, u"请输入正确的“使用密码”" },
        { "empty", hash, QString(), 0, u"请输入正确的“使用密码”" },
        { "plain text of an earlier version", QStringLiteral("1234"), QStringLiteral("1234"), 2, nullptr },
        { "damaged", QStringLiteral("pbkdf2-sha256$x"), QStringLiteral("x"), 0, u"已损坏" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        storeNames();
        platform::saveSetting(QStringLiteral("e"), c.stored);
        dialogs->prompts.clear();
        // Each case needs a fresh model, or the 2 left by a passing case could hide a refusal that
        // failed to happen.
        FrmMm& w = restart();
        // The box depends on an entry being there, not on its being readable, so a damaged entry
        // still asks for a password.
        EXPECT_EQ(w.TxtSrmm->isVisibleTo(&w), !c.stored.isEmpty());
        enter(w.TxtSrmm, c.typed, [&](int k) { w.TxtSrmm_KeyPress(k); });
        EXPECT_EQ(gUsagePasswordState, c.state);
        if (c.message) {
            EXPECT_TRUE(dialogs->saw(QString::fromUtf16(c.message)));
            EXPECT_TRUE(w.TxtSrmm->text().isEmpty());
            EXPECT_TRUE(Forms::isLoaded<FrmMm>());
        }
    }
}

// Damaged stored values reach the welcome window whole: each is reported by its entry, takes its default,
// and the usage password is still asked for.
TEST_F(FrmMmTest, DamagedSettingsAtStartAreReportedAndTheWindowComesUpWhole)
{
    storeNames();
    // Larger than a 32-bit integer can hold (2147483647), so the conversion itself fails.
    // InterfaceChoice covers a value that is readable but is no level.
    platform::saveSetting(QStringLiteral("r"), QStringLiteral("99999999999"));
    platform::saveSetting(QStringLiteral("m"), QStringLiteral("1x0"));
    shell::storeUsagePassword(QStringLiteral("教务1"));
    FrmMm& w = start();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("“r”项（界面级别）已损坏，无法读出，已改用默认值：初级界面")));
    EXPECT_TRUE(dialogs->saw(platform::settingsFilePath()));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Kelvora排课系统29.95版 欢迎窗体"));
    EXPECT_EQ(w.LblXxjc->text(), kShort);
    EXPECT_TRUE(w.OptJm[0]->isChecked());
    EXPECT_TRUE(w.TxtSrmm->isVisibleTo(&w));
    EXPECT_TRUE(nextStepEnabled(w));

    enter(w.TxtSrmm, QStringLiteral("教务2"), [&](int k) { w.TxtSrmm_KeyPress(k); });
    EXPECT_EQ(gUsagePasswordState, 0);
    // A refusal is not final: the right password still passes in the same window.
    enter(w.TxtSrmm, QStringLiteral("教务1"), [&](int k) { w.TxtSrmm_KeyPress(k); });
    EXPECT_EQ(gUsagePasswordState, 2);
}

// A damaged password hash keeps the main window shut, and the message says which one line of which file
// to delete; once it is deleted by hand, the program starts without a password.
TEST_F(FrmMmTest, ADamagedPasswordNamesTheLineToDeleteAndStartsWithoutItOnceDeleted)
{
    storeNames();
    // The hash field after the last '$' is empty. The scheme prefix is intact, so the entry counts
    // as damaged and not as plain text.
    platform::saveSetting(QStringLiteral("e"), QStringLiteral("pbkdf2-sha256$100000$AAAA$"));
    FrmMm& w = start();
    w.TxtSrmm->setText(QStringLiteral("教务1"));
    w.Xb();
    EXPECT_EQ(gUsagePasswordState, 0);
    EXPECT_TRUE(Forms::isLoaded<FrmMm>());
    const QString file = platform::settingsFilePath();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("设置文件“") + file + QStringLiteral("”")));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("删除以“e=”开头的那一行")));

    // The user's edit: that line goes, nothing else changes.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList kept;
    int removed = 0;
    // Text mode turns line ends into '\n' on reading, so the split works on every platform. The
    // cast to void is needed because append returns void and both branches must have the same
    // type.
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        line.startsWith(QStringLiteral("e=")) ? void(++removed) : kept.append(line);
    f.close();
    // Without exactly one removed line, the rest of the test would say nothing about the advice in
    // the message.
    ASSERT_EQ(removed, 1);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    f.write(kept.join(QLatin1Char('\n')).toUtf8());
    f.close();

    dialogs->prompts.clear();
    // This start must read the edited file; a value remembered from before the edit would bring
    // the password box back.
    FrmMm& again = restart();
    EXPECT_FALSE(again.TxtSrmm->isVisibleTo(&again));
    EXPECT_EQ(again.LblXxjc->text(), kShort); // the names survived the edit
    again.Xb();
    EXPECT_EQ(gUsagePasswordState, 2);
    EXPECT_FALSE(dialogs->saw(QStringLiteral("已损坏")));
}

// A welcome window whose load did not finish never opens the main window: the password may not have
// been read.
TEST_F(FrmMmTest, AHalfLoadedWelcomeWindowDoesNotGoOn)
{
    const testkit::ExpectRuntimeErrors expected; // the load fails on purpose
    storeNames();
    shell::storeUsagePassword(QStringLiteral("教务1"));
    // The printer check is a replaceable function that the load calls, so throwing from it breaks
    // the load off partway.
    FrmMm::printerInstalled = []() -> bool { throw platform::RuntimeError(platform::kOverflow); };
    // The error is reported inside the load, so a window still comes back, though an incomplete
    // one.
    FrmMm& w = start();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("错误代码：6")));
    w.Xb();
    // A 2 here would mean that an unfinished load had been taken for a program without a password.
    EXPECT_EQ(gUsagePasswordState, 0);
}

TEST_F(FrmMmTest, APlainTextPasswordIsReplacedByItsHash)
{
    storeNames();
    platform::saveSetting(QStringLiteral("e"), QStringLiteral("1234"));
    FrmMm& w = start();
    w.TxtSrmm->setText(QStringLiteral("1234"));
    w.Xb();
    EXPECT_EQ(gUsagePasswordState, 2);
    const QString stored = platform::getSetting(QStringLiteral("e"));
    // Match, and not LegacyMatch, shows that the entry now holds a hash.
    EXPECT_EQ(shell::checkPassword(QStringLiteral("1234"), stored), shell::PasswordCheck::Match);
    EXPECT_FALSE(stored.contains(QStringLiteral("1234")));
}

TEST_F(FrmMmTest, NextStepReadsTheSettingsAndHandsOverToTheMainWindow)
{
    storeNames();
    platform::saveSetting(QStringLiteral("i"), QStringLiteral("0110312a1608014130131000")); // 24 characters
    platform::saveSetting(QStringLiteral("k"), QStringLiteral("1111"));
    int calls = 0;
    // The window returned by this hook is the one the second tip is placed beside, so it must
    // already be shown and have its final geometry.
    shell::startHooks().showMainWindow = [&calls]() -> QWidget* {
        ++calls;
        MainWindowStandIn& main = Forms::show<MainWindowStandIn>();
        main.setGeometry(100, 80, 600, 400);
        return &main;
    };
    FrmMm& w = start();
    // A QPointer turns null when the tip is deleted, so its end can be tested later; a plain
    // pointer would dangle.
    QPointer<FrmXd> tip01 = Forms::find<FrmXd>();
    ASSERT_TRUE(tip01);
    w.Toolbar1Button(QStringLiteral("下步"))->trigger();
    finishDeletions();

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(gUsagePasswordState, 2);
    EXPECT_FALSE(Forms::isLoaded<FrmMm>());
    EXPECT_FALSE(tip01); // closed with the welcome window
    EXPECT_EQ(gShowAllWizardTips, 0);
    EXPECT_EQ(gDifficultyThresholdIndex, 10);
    // The 24 characters come back as 23: the last one is dropped and the others keep their places.
    EXPECT_EQ(platform::getSetting(QStringLiteral("i")), QStringLiteral("0110312a160801413013100"));
    EXPECT_EQ(gWatchedCourses, QStringLiteral("001002003"));

    FrmXd* tip02 = Forms::find<FrmXd>();
    // The first tip is gone by now, so this can only be the one opened for the main window.
    ASSERT_NE(tip02, nullptr);
    EXPECT_EQ(tip02->windowTitle(), QStringLiteral("操作向导02"));
    EXPECT_TRUE(tip02->LblTs->text().contains(QStringLiteral("您进入了主菜单")));
    const QWidget& main = Forms::get<MainWindowStandIn>();
    // Beside the main window where the screen has room there, else at its right end below its title and
    // toolbar, never over them.
    const QRect frame = main.frameGeometry();
    // The tip overlaps the main window's columns when the screen has no room beside it. geometry()
    // leaves out the frame, so its y is the first row below the title bar.
    if (tip02->x() <= frame.right()) {
        EXPECT_GE(tip02->y(), main.geometry().y());
    } else {
        EXPECT_EQ(tip02->x(), frame.right() + 1);
    }
}

TEST_F(FrmMmTest, NextStepStopsBeforeLeavingWhileThereIsNoMainWindow)
{
    storeNames();
    FrmMm& w = start();
    w.Xb();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("主菜单还不能打开")));
    EXPECT_TRUE(Forms::isLoaded<FrmMm>());
    // The default options are written even though the hand-over then fails.
    EXPECT_EQ(platform::getSetting(QStringLiteral("i")), windows::kDefaultOptionsString);
}

TEST_F(FrmMmTest, NextStepChecksWhatIsMissing)
{
    FrmMm& w = start();
    // What is missing is reported one item at a time: the full name, the short name, then its
    // length. Each step below supplies only what the last message asked for.
    w.Xb();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请输入学校全称！")));

    enter(w.TxtXxqc, kFull, [&](int k) { w.TxtXxqc_KeyPress(k); });
    w.Xb();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请输入学校简称！")));

    w.TxtXxjc->setText(QStringLiteral("城东实验"));
    w.Xb();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("学校简称不能少于5个字")));

    // A pending short name goes through its check and confirmation.
    w.TxtXxjc->setText(kShort);
    // The name was typed without Enter, so its confirmation is still to come and needs an answer
    // waiting.
    dialogs->answerYes();
    w.Xb();
    EXPECT_EQ(gSchoolShortName, kShort);
    EXPECT_EQ(gUsagePasswordState, 2);
}

TEST_F(FrmMmTest, TheFirstTipFollowsItsFlagOnLaterStarts)
{
    storeNames();
    // The first of the 30 flags belongs to the first tip; the other 29 keep the string at its full
    // length.
    platform::saveSetting(QStringLiteral("m"), QStringLiteral("0") + QString(29, '1'));
    start();
    EXPECT_EQ(Forms::find<FrmXd>(), nullptr);

    platform::saveSetting(QStringLiteral("m"), QString(30, '1'));
    restart();
    EXPECT_NE(Forms::find<FrmXd>(), nullptr);
}

TEST_F(FrmMmTest, InterfaceChoice)
{
    storeNames();
    // A readable number that is no interface level is handled like damaged text: it is reported
    // and replaced by level 0.
    platform::saveSetting(QStringLiteral("r"), QStringLiteral("7"));
    FrmMm& w = start();
    EXPECT_TRUE(w.OptJm[0]->isChecked());
    EXPECT_EQ(gInterfaceLevel, 0);
    // The default is written back at once, so the next start has nothing left to report.
    EXPECT_EQ(platform::getSetting(QStringLiteral("r")), QStringLiteral("0")); // the damaged value is gone
    EXPECT_TRUE(dialogs->saw(QStringLiteral("“r”项（界面级别）已损坏")));
    dialogs->prompts.clear();

    // Choosing a level stores it immediately, without waiting for the next step.
    w.OptJm[1]->setChecked(true);
    EXPECT_EQ(gInterfaceLevel, 1);
    EXPECT_EQ(platform::getSetting(QStringLiteral("r")), QStringLiteral("1"));

    FrmMm& again = restart();
    EXPECT_TRUE(again.OptJm[1]->isChecked());
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(FrmMmTest, ExitEndsAtOnceWithoutUnloading)
{
    storeNames();
    FrmMm& w = start();
    w.Toolbar1Button(QStringLiteral("退出"))->trigger();
    // The end is only requested, so the test goes on running and can look at the windows.
    EXPECT_TRUE(windows::programEndRequested());
    EXPECT_TRUE(Forms::isLoaded<FrmMm>());
    // Unloading the welcome window would have closed this tip as well, as it does at the next
    // step.
    EXPECT_TRUE(Forms::isLoaded<FrmXd>()); // the welcome window's unload did not run
}

TEST_F(FrmMmTest, TimerScrollsTheFunctionList)
{
    FrmMm& w = start();
    // With the real timer stopped, only the direct call below moves the text.
    w.Timer1->stop();
    const QString before = w.Label1->text();
    ASSERT_FALSE(before.isEmpty());
    w.Timer1_Timer();
    // One tick moves the first character to the end: "ABCD" becomes "BCDA". The text keeps its
    // length and comes round again after as many ticks as it has characters.
    EXPECT_EQ(w.Label1->text(), before.mid(1) + before.at(0));
    EXPECT_EQ(w.Timer1->interval(), 500);
}

TEST_F(FrmMmTest, AMissingPrinterIsReported)
{
    // The load makes this check, so the function has to be replaced before the window is created.
    FrmMm::printerInstalled = [] { return false; };
    start();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("没有安装打印机")));
}
