#include "support/ShellWindowTest.h"

#include "core/Model.h"
#include "platform/Settings.h"
#include "platform/gui/Forms.h"
#include "support/WindowGeometry.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/WindowKit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <functional>

using namespace Module1;
using platform::Forms;

namespace {
class FrmXdTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        gWizardTipFlags = QString(30, '1');
        gShowAllWizardTips = 0;
    }
};
} // namespace

TEST_F(FrmXdTest, ATipIsShownBesideItsCallerAndBeepsUnlessItIsTheFirstTwo)
{
    EXPECT_TRUE(windows::showTip(14, QStringLiteral("第一行\r\n第二行"), 9000, 600, 5000, 3000));
    FrmXd* w = Forms::find<FrmXd>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("操作向导14"));
    EXPECT_EQ(w->LblTs->text(), QStringLiteral("第一行\n第二行"));
    EXPECT_FALSE(w->ChkTsbxs->isChecked());
    // Beside its caller, kept on the screen; a window placed before it is shown may sit a border's width off.
    const QPoint at
        = testkit::keptOnScreen(*w, QPoint(windows::twipsToPixels(9000), windows::twipsToPixels(600)));
    EXPECT_NEAR(w->x(), at.x(), 2);
    EXPECT_NEAR(w->y(), at.y(), 2);
    EXPECT_EQ(w->width(), windows::twipsToPixels(5000));
    EXPECT_EQ(dialogs->beeps, 3);

    windows::showTip(2, QStringLiteral("主菜单"), 0, 0, 5000, 3000);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("操作向导02")); // the open window takes the new tip
    windows::showTip(1, QStringLiteral("欢迎"), 0, 0, 5000, 3000);
    EXPECT_EQ(dialogs->beeps, 3);

    gWizardBeepMute = 1;
    windows::showTip(9, QStringLiteral("排课"), 0, 0, 5000, 3000);
    EXPECT_EQ(dialogs->beeps, 3);
}

TEST_F(FrmXdTest, DefaultWidthAndHeightFollowTheText)
{
    windows::showTip(11, QStringLiteral("　　一段提示。"), 0, 0, 0, 0);
    FrmXd& w = Forms::get<FrmXd>();
    EXPECT_EQ(w.width(), windows::twipsToPixels(4800));
    const int labelHeight = w.LblTs->heightForWidth(windows::twipsToPixels(4800 - 165));
    EXPECT_NEAR(w.height(), windows::twipsToPixels(windows::pixelsToTwips(labelHeight) + 2100), 1);
}

// A text longer than the size its caller gives makes the window taller, so that its last line is never
// cut off (tip 02 in its 6000 x 4300 twips, the answers to common questions in 4000 x 7000).
TEST_F(FrmXdTest, TheWindowGrowsToShowTheWholeText)
{
    QString text;
    for (int i = 1; i <= 12; ++i)
        text += QStringLiteral("　　第%1段：请按相关的按钮进行您要求的操作，以后各步完成后按“下步”按钮。\r\n")
                    .arg(i);
    text += QStringLiteral("　　最后一行。");
    windows::showTip(2, text, 0, 0, 6000, 1500);
    FrmXd& w = Forms::get<FrmXd>();
    saveScreenshot(w, QStringLiteral("tip-long-text.png"));
    EXPECT_GT(w.height(), windows::twipsToPixels(1500));
    EXPECT_GE(w.LblTs->height(), w.LblTs->heightForWidth(w.LblTs->width()));
    EXPECT_LE(w.LblTs->geometry().bottom(), w.height());

    // A short text keeps the size its caller gave.
    windows::showTip(2, QStringLiteral("一行。"), 0, 0, 6000, 4300);
    EXPECT_EQ(w.size(), QSize(windows::twipsToPixels(6000), windows::twipsToPixels(4300)));
}

TEST_F(FrmXdTest, CheckingTheBoxSwitchesTheTipOffForGood)
{
    gShowAllWizardTips = 1;
    windows::showTip(14, QStringLiteral("提示"), 0, 0, 5000, 3000);
    FrmXd& w = Forms::get<FrmXd>();
    w.ChkTsbxs->setChecked(true);
    EXPECT_EQ(gWizardTipFlags.at(13), QLatin1Char('0'));
    EXPECT_EQ(gWizardTipFlags.count('0'), 1);
    EXPECT_EQ(gShowAllWizardTips, 0);
    EXPECT_EQ(platform::getSetting(QStringLiteral("m")), gWizardTipFlags);

    // Clearing the box switches nothing back on; the flags are written unchanged.
    platform::saveSetting(QStringLiteral("m"), QString());
    w.ChkTsbxs->setChecked(false);
    EXPECT_EQ(gWizardTipFlags.at(13), QLatin1Char('0'));
    EXPECT_EQ(platform::getSetting(QStringLiteral("m")), gWizardTipFlags);

    // The tip is not shown again, neither in this run nor after a restart.
    Forms::unload<FrmXd>();
    EXPECT_FALSE(windows::showTip(14, QStringLiteral("提示"), 0, 0, 5000, 3000));
    EXPECT_EQ(Forms::find<FrmXd>(), nullptr);
    ResetModel();
    gWizardTipFlags = platform::getSetting(QStringLiteral("m"));
    gShowAllWizardTips = 0;
    EXPECT_FALSE(windows::showTip(14, QStringLiteral("提示"), 0, 0, 5000, 3000));
    // With all tips shown it appears all the same.
    gShowAllWizardTips = 1;
    EXPECT_TRUE(windows::showTip(14, QStringLiteral("提示"), 0, 0, 5000, 3000));
}

TEST_F(FrmXdTest, AHelpAnswerWithoutTipNumberChangesNoFlag)
{
    gShowAllWizardTips = 1;
    FrmXd& w = Forms::get<FrmXd>();
    w.setWindowTitle(QStringLiteral("常见问题解答"));
    w.LblTs->setText(QStringLiteral("答：……"));
    Module1::ShowWizard(0, 0, 4000, 7000);
    w.ChkTsbxs->setChecked(true);
    EXPECT_EQ(gWizardTipFlags, QString(30, '1'));
    EXPECT_EQ(gShowAllWizardTips, 1);
}

// A tip belongs to the window that showed it: it closes when that window is closed or hidden by the
// program, or destroyed; a tip shown for another window (or for none) is left alone.
TEST_F(FrmXdTest, ATipClosesWithTheWindowThatShowedIt)
{
    struct Case {
        const char* name;
        std::function<void(QWidget*)> end;
        bool tipStays;
    };
    const Case cases[] = {
        { "closed", [](QWidget* owner) { owner->close(); }, false },
        { "hidden", [](QWidget* owner) { owner->hide(); }, false },
        { "destroyed", [](QWidget* owner) { delete owner; }, false },
        { "tip shown for nobody later",
            [](QWidget* owner) {
                windows::showTip(9, QStringLiteral("另一条"), 0, 0, 5000, 3000);
                owner->close();
            },
            true },
    };
    for (const Case& c : cases) {
        auto* owner = new QWidget;
        owner->setAttribute(Qt::WA_DeleteOnClose, false);
        owner->show();
        ASSERT_TRUE(windows::showTip(19, QStringLiteral("班级数据"), 0, 0, 5000, 3000, owner)) << c.name;
        ASSERT_NE(Forms::find<FrmXd>(), nullptr) << c.name;
        EXPECT_EQ(Forms::find<FrmXd>()->owner(), owner) << c.name;
        QPointer<QWidget> alive(owner);
        c.end(owner);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Forms::find<FrmXd>() != nullptr, c.tipStays) << c.name;
        delete alive.data();
        Forms::unload<FrmXd>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
