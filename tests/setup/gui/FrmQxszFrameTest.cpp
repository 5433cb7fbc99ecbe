// The conditions window's frame as the user meets it on the demonstration school: save and its guards,
// closing with its backup, the page switch with its checks, saves and page set-ups, the next step, the
// class-data restore, the interface levels and the print entries.
#include "QxszWindowTest.h"

#include "core/ConditionsReader.h"
#include "core/ConditionsWriter.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/Settings.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsFrame.h"
#include "windows/gui/FrmXd.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>

using namespace Module1;

namespace setuptest {
namespace {

using FrmQxszFrameTest = QxszWindowTest;

// An unreadable or missing file gives an empty array, so a comparison of two results cannot tell a
// missing file from an empty one.
QByteArray bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Counts only the names that carry the closing backup's text, so backups made for other reasons,
// such as the one before a restore, do not disturb the count.
int closingBackups(const QStringList& backups)
{
    int n = 0;
    for (const QString& b : backups)
        if (b.contains(QStringLiteral("关闭“全校条件”模块前自动")))
            ++n;
    return n;
}

// The round trip is compared as the text ConditionsFileText builds from the model, taken before
// the save and again after the reading. The second half does the same for a mark that so far
// stands only in the grid.
TEST_F(FrmQxszFrameTest, SaveWritesAFileThatReadsBackToTheSameConditions)
{
    readDemo();
    FrmQxsz& w = showConditions();
    const QString before = ConditionsFileText();
    ASSERT_TRUE(w.MnuBc_Click(true));
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join('\n').toStdString();
    // Overwritten after the save, so the comparison below holds only if the reading puts the saved
    // value back.
    gHeadTeacherPresence[1] = 0;
    LoadSchoolConditions();
    EXPECT_EQ(ConditionsFileText(), before);

    // The course grid is confirmed before the write: a mark set in the grid reaches the file.
    page2(w).MSFGQxkc->setTextMatrix(2, 4, QStringLiteral("△"));
    ASSERT_TRUE(w.MnuBc_Click(true));
    // Filled with twenty ones after the save, so the 0 expected in first place can come only from
    // the file. Grid row 2 is course 1, as rows are the course code plus one, and column 4 is the
    // first character of the mask.
    gCoursePeriodMask[1] = QString(20, QLatin1Char('1'));
    LoadSchoolConditions();
    EXPECT_EQ(gCoursePeriodMask[1].left(1), QStringLiteral("0"));
}

// The same refusals must be heard when the user asks for a save and stay silent when a page switch
// tries one. The file's bytes are compared after each refusal, because a message alone would not
// prove that nothing was written.
TEST_F(FrmQxszFrameTest, SaveGuardsSpeakOnAnExplicitSaveAndStayQuietOnASwitch)
{
    readDemo();
    FrmQxsz& w = showConditions();
    const QByteArray saved = bytes(gConditionsPath);
    // Subtracting from 1 turns 0 into 1 and 1 into 0, so the model differs from the file whichever
    // value the school has.
    gChineseDoubleLesson = 1 - gChineseDoubleLesson; // a change a save would write

    // State 0 withholds the right to save. The page switch still goes through without a prompt;
    // only the explicit save below returns false and gives the reason.
    gUsagePasswordState = 0;
    w.tbsOptions->setCurrentIndex(1);
    EXPECT_EQ(w.Pages->currentIndex(), 1);
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_FALSE(w.MnuBc_Click(true));
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].text, QStringLiteral("因为您没有正确输入使用密码，所以不能保存数据。"));
    EXPECT_EQ(bytes(gConditionsPath), saved);

    gUsagePasswordState = 2;
    struct Guard {
        int classes;
        int unconfirmed;
        const char16_t* message;
    };
    // Each row trips one guard alone: no classes with nothing unconfirmed, then 18 classes with a
    // change unconfirmed. Each message therefore belongs to a single cause.
    const Guard guards[]
        = { { 0, 0, u"　　未输入各年级的班级数或未输入班级名和班主任或未按确定按钮，不能保存全校排课条件！" },
              { 18, 1, u"班级或班主任有了变动但未按确定按钮，不能保存全校排课条件！" } };
    for (const Guard& g : guards) {
        dialogs->prompts.clear();
        gTotalClassCount = g.classes;
        setup::conditionsWindowState().mClassesUnconfirmed = g.unconfirmed;
        EXPECT_FALSE(w.MnuBc_Click(true));
        ASSERT_EQ(dialogs->prompts.size(), 1u);
        EXPECT_EQ(dialogs->prompts[0].text, QString::fromUtf16(g.message));
        EXPECT_EQ(bytes(gConditionsPath), saved);
    }
    // Both guards are lifted again, so the toolbar's save gets through and writes the value
    // toggled at the start; that is why the bytes now differ.
    gTotalClassCount = 18;
    setup::conditionsWindowState().mClassesUnconfirmed = 0;
    dialogs->prompts.clear();
    w.Toolbar1_ButtonClick(QStringLiteral("保存"));
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_NE(bytes(gConditionsPath), saved);
}

// The edited flag, not the closing itself, decides about the backup, and closing leaves the flag
// set. Counts are taken relative to the start, so backups already in the folder do not matter.
TEST_F(FrmQxszFrameTest, ClosingBacksUpOnlyAfterAnEditAndAgainAtEveryLaterClosing)
{
    readDemo();
    const int before = closingBackups(backups());
    showConditions();
    closeConditions();
    EXPECT_EQ(closingBackups(backups()), before);
    EXPECT_EQ(gConditionsLoaded, 1);

    // Set while no window is open: the flag must survive the next showing for the closing after it
    // to make a backup.
    setup::conditionsWindowState().mConditionsEdited = 1;
    showConditions();
    closeConditions();
    EXPECT_EQ(closingBackups(backups()), before + 1);
    showConditions();
    closeConditions();
    EXPECT_GE(closingBackups(backups()), before + 1); // same second: same name; a later one adds a copy
    // The flag is still 1 after two closings, which is what makes every later closing back up
    // again.
    EXPECT_EQ(setup::conditionsWindowState().mConditionsEdited, 1);

    // Without the right to save the closing says so and writes nothing.
    gUsagePasswordState = 0;
    const QByteArray saved = bytes(gConditionsPath);
    showConditions();
    // Cleared after the showing, so the message looked for below must come from the closing.
    dialogs->prompts.clear();
    closeConditions();
    EXPECT_EQ(bytes(gConditionsPath), saved);
    EXPECT_TRUE(dialogs->texts().contains(QStringLiteral("因为您没有正确输入使用密码，所以不能保存数据。")));
}

// The steps build on each other: each refusal is provoked, checked and then undone before the next
// switch, since a cause left standing would stop the later ones too. Tab and page indexes count
// from 0, so index 1 is page ②.
TEST_F(FrmQxszFrameTest, PageSwitchChecksInOrderAndSavesWhenAccepted)
{
    readDemo();
    FrmQxsz& w = showConditions();
    // A class exchange under way: nothing happens, the tab of page ① is marked again.
    gClassSwapMode = 1;
    w.tbsOptions->setCurrentIndex(2);
    EXPECT_EQ(w.Pages->currentIndex(), 0);
    EXPECT_EQ(w.tbsOptions->currentIndex(), 0);
    // Must be reset here, or every following switch would be ignored as well.
    gClassSwapMode = 0;

    // Nothing after page ② exists yet.
    QFile::remove(gClassDataPath);
    QFile::remove(gTimetablePath);
    gUnifiedLessonCount = 0;
    gTeacherBlockCount = 0;
    w.tbsOptions->setCurrentIndex(1);
    ASSERT_EQ(w.Pages->currentIndex(), 1);
    // Taken only after page ② is reached, because the accepted switch may itself have written the
    // file.
    const QByteArray afterPage2 = bytes(gConditionsPath);
    gChineseDoubleLesson = 1 - gChineseDoubleLesson; // a change the next accepted switch writes

    // Unconfirmed classes refuse every page, page ① too.
    setup::conditionsWindowState().mClassesUnconfirmed = 1;
    // Two switches are tried, back to page ① and on to page ④, so two prompts are expected and the
    // page stays at index 1.
    w.tbsOptions->setCurrentIndex(0);
    w.tbsOptions->setCurrentIndex(3);
    EXPECT_EQ(w.Pages->currentIndex(), 1);
    ASSERT_EQ(dialogs->prompts.size(), 2u);
    EXPECT_EQ(dialogs->prompts[1].text, QStringLiteral("未按班级框的“确定”按钮，班级及其班主任未保存！"));
    setup::conditionsWindowState().mClassesUnconfirmed = 0;

    // The last chance to insert or delete courses, asked on leaving page ②: "n" keeps page ② and saves
    // nothing.
    dialogs->prompts.clear();
    // Answers are queued before the switch that asks for them; the question is put while
    // setCurrentIndex runs.
    dialogs->answerNo();
    w.tbsOptions->setCurrentIndex(2);
    EXPECT_EQ(w.Pages->currentIndex(), 1);
    EXPECT_EQ(bytes(gConditionsPath), afterPage2);
    // mCurrentPage counts from 1 while Pages counts from 0, so page ② is 2 here and 1 in the check
    // above.
    EXPECT_EQ(setup::conditionsWindowState().mCurrentPage, 2);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(
        dialogs->prompts[0].text.contains(QStringLiteral("您确认不需要在本页表格里插入和删除课程吗？")));
    dialogs->answerYes();
    w.tbsOptions->setCurrentIndex(2);
    EXPECT_EQ(w.Pages->currentIndex(), 2);
    EXPECT_NE(bytes(gConditionsPath), afterPage2);
    // Once page ④ was entered the question is never asked again.
    w.tbsOptions->setCurrentIndex(3);
    w.tbsOptions->setCurrentIndex(1);
    dialogs->prompts.clear();
    w.tbsOptions->setCurrentIndex(2);
    EXPECT_TRUE(dialogs->prompts.empty());
    // One no and one yes were queued; both being used up shows that the question did come on the
    // two earlier attempts.
    EXPECT_TRUE(dialogs->allAnswersUsed());

    // No classes: the later pages are refused.
    gTotalClassCount = 0;
    w.tbsOptions->setCurrentIndex(4);
    EXPECT_EQ(w.Pages->currentIndex(), 2);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].text, QStringLiteral("“①学校和班级”的工作还没有完成，不能做后面的工作！"));
    gTotalClassCount = 18;
}

// Bell times, tip and warning are each prepared in the model before the window is shown, then
// provoked by entering the page concerned. The window is closed and shown anew between pages ⑤ and
// ⑥.
TEST_F(FrmQxszFrameTest, PageSetUpsBellTimesTipsAndWarnings)
{
    readDemo();
    gHasBellSchedule = 1;
    // The first index is 1 for the start and 2 for the end of a period, the second is the period.
    gBellSchedule.redimPreserve({ { 1, 2 }, { 0, gPeriodsPerDay } });
    gBellSchedule(1, 1) = QStringLiteral("8");
    gBellSchedule(2, 1) = QStringLiteral("8:45");
    gBellSchedule(1, 5) = QStringLiteral("14");
    gBellSchedule(2, 5) = QStringLiteral("14:45");
    gSchoolType = 7;
    gShowAllWizardTips = 1;
    gTeacherDailyLessonLimit = 3;
    // With at least 8 periods half the day is 4 or more, so the limit of 3 lies below it.
    gPeriodsPerDay = std::max(gPeriodsPerDay, 8);
    FrmQxsz& w = showConditions();
    w.tbsOptions->setCurrentIndex(3);
    ASSERT_EQ(w.Pages->currentIndex(), 3);
    EXPECT_EQ(page4(w).TxtMjksj->text(), QStringLiteral("40"));
    // A start given as a bare hour is completed, "8" to "08:00", in both the grid and the model;
    // the end time "8:45" keeps its form without a leading zero.
    EXPECT_EQ(page4(w).MSFGZxsjb->textMatrix(1, 1), QStringLiteral("08:00"));
    EXPECT_EQ(gBellSchedule(1, 1), QStringLiteral("08:00"));
    EXPECT_EQ(page4(w).MSFGZxsjb->textMatrix(1, 2), QStringLiteral("8:45"));
    EXPECT_EQ(gBellSchedule(2, 1), QStringLiteral("8:45"));
    EXPECT_TRUE(page4(w).OptXsz[1]->isChecked());
    saveScreenshot(w, QStringLiteral("FrmQxsz_frame_page4.png"));

    // Page ⑤ with a daily maximum below half the day: tip 20.
    w.tbsOptions->setCurrentIndex(4);
    FrmXd* tip = platform::Forms::find<FrmXd>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->windowTitle(), QStringLiteral("操作向导20"));
    EXPECT_TRUE(tip->LblTs->text().contains(QStringLiteral("的值为“3”")));

    // Page ⑥: an entry blocking more than 40 % of the teachers.
    closeConditions();
    platform::Forms::unload<FrmXd>();
    // The new entry is appended behind the existing ones, and n is its column. The array must be
    // widened to n before the entry's fields are written; redimPreserve keeps the earlier entries.
    const int n = ++gTeacherBlockCount;
    gTeacherBlocks.redimPreserve({ { 1, 4 }, { 1, n } });
    gTeacherBlocks(1, n) = QStringLiteral("0101");
    gTeacherBlocks(2, n) = QStringLiteral("开会");
    QString codes;
    for (int t = 1; t <= gTeacherCount; ++t)
        codes += NumberZeroPadded(3, t);
    // Codes are joined without separators, three digits each: teachers 1 and 2 give "001002". All
    // teachers are listed, so the 40 % limit is exceeded whatever their number.
    gTeacherBlocks(4, n) = codes;
    gShowAllWizardTips = 0;
    gWizardTipFlags = QString(30, QLatin1Char('0'));
    FrmQxsz& again = showConditions();
    dialogs->prompts.clear();
    again.tbsOptions->setCurrentIndex(5);
    EXPECT_TRUE(dialogs->texts().contains(setup::crowdedBlockEntryText(n)));
    EXPECT_EQ(page6(again).LstKc[5]->count(), gCourseCount);
    saveScreenshot(again, QStringLiteral("FrmQxsz_frame_page6.png"));
}

// Three cases in turn: a complete file, an incomplete one, and an incomplete one for a school type
// without these defaults. The list is read before and after page ③ is entered, since entering is
// what applies the defaults.
TEST_F(FrmQxszFrameTest, PageThreeDefaultsComeOnceAndNeverAfterACompleteReading)
{
    readDemo();
    const QStringList demoList1 = items(page3(showConditions()).LstKcyq[1]);
    FrmQxsz* w = platform::Forms::find<FrmQxsz>();
    w->tbsOptions->setCurrentIndex(2);
    EXPECT_EQ(items(page3(*w).LstKcyq[1]), demoList1); // read from a complete file: no defaults
    closeConditions();

    // Conditions not read to their end get the defaults at the first entry into page ③ only.
    gConditionsFullyRead = 0;
    gSchoolType = 4;
    // The window is shown anew, so w must be set again; the pointer from before the closing may no
    // longer be used.
    w = &showConditions();
    w->tbsOptions->setCurrentIndex(2);
    EXPECT_EQ(items(page3(*w).LstKcyq[1]),
        (QStringList { setup::ruleListItem(QStringLiteral("语文"), 3),
            setup::ruleListItem(QStringLiteral("数学"), 3),
            setup::ruleListItem(QStringLiteral("英语"), 3) }));
    // The defaults reach the model too, not only the list on the page.
    EXPECT_EQ(gCourseRuleTable(1, 0), QStringLiteral("3"));
    EXPECT_EQ(setup::conditionsWindowState().mRuleDefaultsApplied, 1);
    saveScreenshot(*w, QStringLiteral("FrmQxsz_frame_page3.png"));
    page3(*w).LstKcyq[1]->clear();
    // The emptied list is passed on before the page is left, so an empty list on return shows that
    // the defaults were not applied a second time.
    w->rules().mirrorRuleLists();
    w->tbsOptions->setCurrentIndex(1);
    w->tbsOptions->setCurrentIndex(2);
    EXPECT_EQ(page3(*w).LstKcyq[1]->count(), 0);
    closeConditions();

    // A college starts without the 语文/数学/英语 items.
    setup::conditionsWindowState().mRuleDefaultsApplied = 0;
    gSchoolType = 1;
    w = &showConditions();
    w->tbsOptions->setCurrentIndex(2);
    EXPECT_EQ(page3(*w).LstKcyq[1]->count(), 0);
    EXPECT_FALSE(page3(*w).CmbBlpnj->isVisibleTo(w));
}

// Nothing is put right between the stages: the class data stays missing and the classes stay
// unconfirmed, so the final success can come only from the exchange.
TEST_F(FrmQxszFrameTest, NextStepAsksOnAFileWithoutClassDataAndRefusesUnconfirmedClasses)
{
    readDemo();
    bool nextShown = false;
    // The hook that would open the next window only sets a flag, so the test sees whether the step
    // was reached without that window being built.
    windows::mainMenuWindows().showClassDataWindow = [&nextShown] { nextShown = true; };
    QFile::remove(gClassDataPath);
    FrmQxsz& w = showConditions();
    dialogs->answerNo();
    w.MnuXb_Click();
    EXPECT_NE(platform::Forms::find<FrmQxsz>(), nullptr);
    EXPECT_FALSE(nextShown);

    setup::conditionsWindowState().mClassesUnconfirmed = 1;
    dialogs->answerYes();
    dialogs->prompts.clear();
    w.MnuXb_Click();
    EXPECT_EQ(gConditionsLoaded, 0);
    // The question about the missing class data comes first, so the refusal is looked for at the
    // end of the prompts.
    EXPECT_EQ(dialogs->prompts.back().text,
        QStringLiteral("　　全校条件未完成编辑，可能是未按“班级”框的“确定”按钮，不可编辑班级数据！"));
    EXPECT_FALSE(nextShown);

    // During an accepted class exchange every question and check is skipped.
    gClassSwapMode = 1;
    setup::conditionsWindowState().mSwapListsExchanged = 1;
    w.MnuXb_Click();
    // Qt carries out a deferred deletion only when its event is processed. Sending these events by
    // hand lets the closed window disappear before it is looked up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(nextShown);
    EXPECT_EQ(platform::Forms::find<FrmQxsz>(), nullptr);
    gClassSwapMode = 0;
    setup::conditionsWindowState().mClassesUnconfirmed = 0;
}

TEST_F(FrmQxszFrameTest, RestoreNeedsTheRightToSaveAndBacksUpFirst)
{
    readDemo();
    FrmQxsz& w = showConditions();
    gUsagePasswordState = 0;
    const QByteArray classData = bytes(gClassDataPath);
    w.MnuHybf_Click();
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].text, QStringLiteral("因为您没有正确输入使用密码，所以不能保存数据。"));

    gUsagePasswordState = 2;
    const QString source = folder + gFileBaseName + QStringLiteral("_Bjsz_2001年备份.txt");
    {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The extra line end makes the source differ from the present class data, so a restore
        // that copied nothing would be noticed. The enclosing block closes the file, and so
        // flushes it, before the restore reads it.
        f.write(classData + "\r\n");
    }
    openFileAnswers.push_back(source);
    dialogs->answerYes();
    dialogs->answerYes();
    const int before = int(backups().size());
    dialogs->prompts.clear();
    w.MnuHybf_Click();
    EXPECT_EQ(bytes(gClassDataPath), classData + "\r\n");
    EXPECT_EQ(int(backups().size()), before + 1);
    EXPECT_EQ(dialogs->prompts.back().text,
        QStringLiteral("还原班级数据备份文件成功！可以按“下步”进入“班级排课数据”模块。"));
    EXPECT_TRUE(dialogs->texts().join('\n').contains(QStringLiteral("还原前备份.txt”")));

    // A cancelled file dialog copies nothing and reports no error.
    openFileAnswers.push_back(QString());
    // An empty name stands for the cancelled dialog. One yes is queued here instead of two, for
    // the question asked before the file is chosen.
    dialogs->answerYes();
    dialogs->prompts.clear();
    const QByteArray restored = bytes(gClassDataPath);
    w.MnuHybf_Click();
    EXPECT_EQ(bytes(gClassDataPath), restored);
    EXPECT_FALSE(dialogs->saw(QStringLiteral("出错！")));
}

// The caption is kept at the start, so the second switch can be checked for an exact return. Each
// switch must change the level in memory and the stored setting together.
TEST_F(FrmQxszFrameTest, InterfaceSwitchTwiceRestoresWindowAndSetting)
{
    readDemo();
    gInterfaceLevel = 1;
    FrmQxsz& w = showConditions();
    const QString caption = w.windowTitle();
    EXPECT_TRUE(caption.contains(QStringLiteral("高级界面")));
    // isVisibleTo asks about the button relative to the window, so the result does not depend on
    // the window itself being on screen.
    EXPECT_TRUE(page1(w).CmdJhbh->isVisibleTo(&w));
    w.MnuJm_Click();
    EXPECT_EQ(gInterfaceLevel, 0);
    EXPECT_EQ(platform::getSetting(QStringLiteral("r")), QStringLiteral("0"));
    EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("初级界面")));
    EXPECT_FALSE(page1(w).CmdJhbh->isVisibleTo(&w));
    EXPECT_FALSE(page3(w).FraLxkc[7]->isVisibleTo(&w));
    // The student count column is hidden by a width of 0 rather than removed, so the column
    // numbers stay the same at both levels.
    EXPECT_EQ(page1(w).MSFGBjmbzr->columnWidth(4), 0);
    EXPECT_EQ(w.MnuJm->text(), QStringLiteral("改为高级界面(&Y)"));
    saveScreenshot(w, QStringLiteral("FrmQxsz_basic_page1.png"));
    w.MnuJm_Click();
    EXPECT_EQ(gInterfaceLevel, 1);
    EXPECT_EQ(platform::getSetting(QStringLiteral("r")), QStringLiteral("1"));
    EXPECT_EQ(w.windowTitle(), caption);
    EXPECT_TRUE(page1(w).CmdJhbh->isVisibleTo(&w));
    EXPECT_GT(page1(w).MSFGBjmbzr->columnWidth(4), 0);
}

TEST_F(FrmQxszFrameTest, PrintEntriesAndHelp)
{
    readDemo();
    FrmQxsz& w = showConditions();
    // Without unified lessons the first print entry has nothing to print and answers with a
    // message.
    gUnifiedLessonCount = 0;
    w.Toolbar1_ButtonMenuClick(QStringLiteral("统一课"));
    w.Toolbar1_ButtonClick(QStringLiteral("打印"));
    w.MnuCjwtjd_Click();
    ASSERT_EQ(dialogs->prompts.size(), 2u);
    EXPECT_EQ(dialogs->prompts[0].text, QStringLiteral("没有设置统一课！"));
    EXPECT_EQ(dialogs->prompts[1].text, QStringLiteral("请单击右边的下拉箭头。"));
    // The questions and answers appear in the same form as the wizard tips, not as a prompt, which
    // is why three calls leave only two prompts. The check box ChkTsbxs is hidden in this use.
    FrmXd* answers = platform::Forms::find<FrmXd>();
    ASSERT_NE(answers, nullptr);
    EXPECT_TRUE(answers->LblTs->text().startsWith(QStringLiteral("　　（1）每周上课五天半，怎样处理？")));
    EXPECT_FALSE(answers->ChkTsbxs->isVisibleTo(answers));
}

} // namespace
} // namespace setuptest
