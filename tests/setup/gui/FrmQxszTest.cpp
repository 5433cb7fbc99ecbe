// The conditions window as a user meets it: opening from the main menu on the demonstration school with
// every page filled from its conditions file, the new-conditions defaults, the timetable lock, the repair
// of an impossible regular-lesson range, a pending teacher deletion and a second file after the reset.
#include "XmWindowTest.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/FrmQxsz.h"
#include "shell/gui/FrmPkb.h"
#include "shell/gui/FrmPkbWindows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>

using namespace Module1;

namespace setuptest {
namespace {

class FrmQxszTest : public XmWindowTest {
protected:
    void SetUp() override
    {
        XmWindowTest::SetUp();
        setup::conditionsWindowState() = {};
        shell::mainMenuWindows().showConditionsWindow = [] { platform::Forms::show<FrmQxsz>(); };
    }
    void TearDown() override
    {
        setup::conditionsWindowState() = {};
        XmWindowTest::TearDown();
    }
    // Opens the demonstration school as the file dialog does and returns the main window.
    FrmPkb& openDemoInMainWindow()
    {
        openDemo();
        gDataDriveRoot = path(QStringLiteral("data")) + '/';
        QDir().mkpath(gDataDriveRoot);
        FrmPkb& main = platform::Forms::get<FrmPkb>();
        main.Ancdyx(folder, QStringLiteral("demo"));
        main.refreshEntries();
        return main;
    }
    // Opens the demonstration school and its conditions window once from the main menu (which reads the
    // teacher names and the conditions), then closes the window.
    void readDemo()
    {
        openDemoInMainWindow().MnuQxsz_Click();
        ASSERT_NE(platform::Forms::find<FrmQxsz>(), nullptr);
        closeConditions();
        ASSERT_EQ(gTotalClassCount, 18);
    }
    static QStringList items(const QListWidget* l)
    {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
    static FrmQxsz& showConditions() { return platform::Forms::show<FrmQxsz>(); }
    static void closeConditions()
    {
        platform::Forms::unload<FrmQxsz>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(FrmQxszTest, DemonstrationSchoolOpensFromTheMainMenuWithEveryPageFilled)
{
    FrmPkb& main = openDemoInMainWindow();
    ASSERT_TRUE(main.MnuQxsz->isEnabled());
    ASSERT_TRUE(main.Toolbar1Button(QStringLiteral("全校"))->isEnabled());
    main.MnuQxsz_Click();
    FrmQxsz* w = platform::Forms::find<FrmQxsz>();
    ASSERT_NE(w, nullptr);

    // Page ①.
    EXPECT_EQ(w->Pages->currentIndex(), 0);
    EXPECT_EQ(w->tbsOptions->count(), 7);
    EXPECT_EQ(w->tbsOptions->tabText(6), QStringLiteral("⑦统一课"));
    EXPECT_EQ(gTotalClassCount, 18);
    EXPECT_EQ(w->LblQxbjs->text(), QStringLiteral("18"));
    EXPECT_EQ(w->CmbXxlx->currentIndex(), gSchoolType - 1);
    EXPECT_FALSE(w->CmbXxlx->isEnabled());
    EXPECT_EQ(w->FraNj->title(), QStringLiteral("年级"));
    EXPECT_EQ(w->MSFGXz->textMatrix(1, 1), QStringLiteral("6年"));
    EXPECT_EQ(setup::conditionsWindowState().mClassRowCount, 18);
    EXPECT_EQ(w->MSFGBjmbzr->textMatrix(1, 1), gGradeNames[gFirstGrade]);
    int headTeachers = 0;
    for (int r = 1; r <= 18; ++r)
        if (!w->MSFGBjmbzr->textMatrix(r, 3).isEmpty())
            ++headTeachers;
    EXPECT_GT(headTeachers, 0);
    EXPECT_EQ(gHeadTeacherPresence[0], 1);
    EXPECT_EQ(w->LstJs[0]->item(0)->text(), QStringLiteral("000无"));
    EXPECT_EQ(w->LstJs[0]->count(), gTeacherCount + 1);
    EXPECT_EQ(w->LstJs[0]->currentRow(), 1);
    EXPECT_EQ(w->CmbMtjs->currentText().trimmed(), QString::number(gPeriodsPerDay));
    // The demonstration school has a timetable: days and periods are locked.
    EXPECT_FALSE(w->CmbXq[0]->isEnabled());
    EXPECT_FALSE(w->CmbXq[1]->isEnabled());
    EXPECT_FALSE(w->CmbMtjs->isEnabled());
    EXPECT_TRUE(w->CmdJhbh->isEnabled());
    EXPECT_TRUE(w->MnuBc->isEnabled());
    EXPECT_TRUE(w->Toolbar1Button(QStringLiteral("保存"))->isEnabled());
    saveScreenshot(*w, QStringLiteral("FrmQxsz_page1.png"));

    // Page ②: the course table.
    EXPECT_EQ(w->LblQxkcs->text(), QString::number(gCourseCount));
    EXPECT_EQ(w->MSFGQxkc->textMatrix(2, 0), QStringLiteral("001"));
    EXPECT_EQ(w->MSFGQxkc->textMatrix(2, 1), gCourseNames[1]);
    for (int k = 0; k < gCourseCount; ++k)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            EXPECT_EQ(w->MSFGQxkc->textMatrix(k + 1, p + 3) == QStringLiteral("△"),
                gCoursePeriodMask[k].mid(p - 1, 1) == QStringLiteral("0"))
                << k << ' ' << p;
    // Page ③: every list as the rule table holds it, parsed back to name and n.
    for (int i = 1; i <= 6; ++i) {
        const int n = gCourseRuleTable(i, 0).trimmed().toInt();
        ASSERT_EQ(w->LstKcyq[size_t(i)]->count(), n) << i;
        for (int j = 1; j <= n; ++j) {
            const setup::RuleListItem it = setup::parseRuleListItem(w->LstKcyq[size_t(i)]->item(j - 1)->text());
            EXPECT_EQ(it.name, PadToNineChars(gCourseRuleTable(i, j)));
            EXPECT_EQ(it.n, gCourseRuleN(i, j));
        }
        EXPECT_EQ(w->CmdKclxsc[size_t(i)]->isEnabled(), n > 0) << i;
    }
    // Page ⑤: counts unchanged, whole staff where the count reaches it.
    for (int m = 1; m <= 4; ++m) {
        const int c = gTeacherRuleCounts[m];
        EXPECT_EQ(w->LstBpRhrm[size_t(m)]->count(), c >= gTeacherCount ? gTeacherCount : std::max(c, 0)) << m;
    }
    EXPECT_EQ(w->CmbMtjszdz->currentIndex(), gTeacherDailyLessonLimit - 1);
    EXPECT_EQ(w->LstBpxh->count(), gTeacherBlockCount);
    EXPECT_EQ(w->LstTykxh->count(), gUnifiedLessonCount);

    for (int page = 2; page <= 7; ++page) {
        w->tbsOptions->setCurrentIndex(page - 1);
        EXPECT_EQ(w->Pages->currentIndex(), page - 1);
        EXPECT_EQ(setup::conditionsWindowState().mCurrentPage, page);
        saveScreenshot(*w, QStringLiteral("FrmQxsz_page%1.png").arg(page));
    }
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join('\n').toStdString();
}

TEST_F(FrmQxszTest, NewConditionsStartFromTheDefaults)
{
    makeFile(QStringLiteral("n"), { QStringLiteral("甲乙,甲,甲乙"), QStringLiteral("丙丁,丙,丙丁") });
    gTeacherCount = 2;
    gTeacherNames.redim({ { 0, 3 }, { 0, 2 } });
    gTeacherNames(0, 1) = QStringLiteral("甲乙");
    gTeacherNames(0, 2) = QStringLiteral("丙丁");
    gSchoolSystemYears[0] = 6;
    gSchoolSystemYears[1] = 3;
    gSchoolSystemYears[2] = 3;
    gDaysPerWeek = 0;
    gPeriodsPerDay = 0;
    FrmQxsz& w = showConditions();
    EXPECT_EQ(w.CmbXxlx->currentIndex(), 3);
    EXPECT_EQ(gFirstGrade, 7);
    EXPECT_EQ(gLastGrade, 9);
    EXPECT_EQ(gGradeNames[7], QStringLiteral("初一"));
    EXPECT_EQ(gGradeNames[9], QStringLiteral("初三"));
    EXPECT_EQ(gGradeNames[12], QStringLiteral("高三"));
    EXPECT_EQ(gGradeNames[13], QStringLiteral("２６")); // entry years from the start date in 2026
    EXPECT_EQ(gGradeNames[17], QStringLiteral("２２"));
    EXPECT_EQ(w.MSFGNj->textMatrix(1, 1), QStringLiteral("初一"));
    EXPECT_EQ(w.MSFGNj->textMatrix(3, 2), QStringLiteral("0"));
    EXPECT_EQ(w.FraNj->title(), QStringLiteral("输入各年级的班数"));
    EXPECT_EQ(gFirstWeekday, 1);
    EXPECT_EQ(gLastWeekday, 5);
    EXPECT_EQ(gPeriodsPerDay, 8);
    EXPECT_EQ(w.CmbSwjs->currentIndex(), 4);
    EXPECT_EQ(w.CmbXwjs->currentIndex(), 4);
    EXPECT_EQ(gTeacherDailyLessonLimit, 5);
    EXPECT_EQ(w.CmbMtjszdz->currentText(), QStringLiteral("5"));
    EXPECT_FALSE(w.ChkYbk->isChecked());
    EXPECT_EQ(w.LstBpRhrm[3]->count(), 2); // the whole staff
    EXPECT_TRUE(w.CmbXq[0]->isEnabled()); // no timetable file
    EXPECT_FALSE(w.MnuBc->isEnabled()); // nothing to save before there are classes
    closeConditions();

    // Days and periods already in memory are kept.
    setup::resetConditionsForNewFile();
    gDaysPerWeek = 6;
    gPeriodsPerDay = 11;
    FrmQxsz& again = showConditions();
    EXPECT_EQ(gPeriodsPerDay, 11);
    EXPECT_EQ(gDaysPerWeek, 6);
    EXPECT_EQ(gTeacherDailyLessonLimit, 6);
    EXPECT_EQ(again.CmbMtjs->currentIndex(), 10);
}

TEST_F(FrmQxszTest, ImpossibleRegularRangeIsAskedAgainUntilValid)
{
    // Once the conditions are in memory the opening reads nothing and repairs the range.
    readDemo();
    gRegularLastWeekday = 0;
    dialogs->answerInput(QStringLiteral("9"));
    dialogs->answerInput(QStringLiteral("4"));
    FrmQxsz& w = showConditions();
    EXPECT_EQ(gRegularLastWeekday, 4);
    EXPECT_EQ(w.CmbZkzdxq->currentText(), gDayLabels(0, 4));
    ASSERT_EQ(dialogs->prompts.size(), 2u);
    EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("（1～5）")));
    closeConditions();
    // Cancel takes the cycle's last day.
    gRegularLastWeekday = 0;
    dialogs->answerInput(QString());
    showConditions();
    EXPECT_EQ(gRegularLastWeekday, gLastWeekday);
}

TEST_F(FrmQxszTest, PendingTeacherDeletionLeavesOnlyTheNextStep)
{
    readDemo();
    gDeletedTeacherCode = 3;
    FrmQxsz& w = showConditions();
    for (const QString& key : { QStringLiteral("保存"), QStringLiteral("上步"), QStringLiteral("主菜单"),
             QStringLiteral("打印导出"), QStringLiteral("帮助") })
        EXPECT_FALSE(w.Toolbar1Button(key)->isEnabled()) << key.toStdString();
    EXPECT_TRUE(w.Toolbar1Button(QStringLiteral("下步"))->isEnabled());
    closeConditions();

    gDeletedTeacherCode = 0;
    gOperationMode = QStringLiteral("升级");
    gUpgradeInProgress = 1;
    FrmQxsz& up = showConditions();
    EXPECT_FALSE(up.Toolbar1Button(QStringLiteral("保存"))->isEnabled());
    EXPECT_FALSE(up.Toolbar1Button(QStringLiteral("打印导出"))->isEnabled());
    EXPECT_FALSE(up.MnuBc->isEnabled());
    EXPECT_FALSE(up.MnuDy->isEnabled());
}

TEST_F(FrmQxszTest, SecondFileAfterTheResetShowsItsOwnConditions)
{
    readDemo();
    // A new scheduling file without conditions.
    makeFile(QStringLiteral("second"), { QStringLiteral("甲乙,甲,甲乙") });
    setup::resetConditionsForNewFile();
    FrmQxsz& w = showConditions();
    EXPECT_EQ(gTotalClassCount, 0);
    EXPECT_EQ(w.LblQxbjs->text(), QStringLiteral("0"));
    EXPECT_EQ(w.FraNj->title(), QStringLiteral("输入各年级的班数"));
    EXPECT_TRUE(w.CmbXq[0]->isEnabled());
}

} // namespace
} // namespace setuptest
