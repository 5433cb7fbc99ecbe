// Page ①'s notes on make-up lessons name the days the week really has: a week to Saturday has a
// Saturday, not a weekend of two days; the way to enter head teachers stands in the red text the
// no-head-teacher message points to.
#include "QxszWindowTest.h"

#include "core/Model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

using namespace Module1;

namespace setuptest {
namespace {

using FrmQxszWeekWordsTest = QxszWindowTest;

TEST_F(FrmQxszWeekWordsTest, ASaturdayWeekIsNoWeekendAndTheWayToHeadTeachersIsRed)
{
    FrmQxsz& w = openNewConditions();
    auto& p = page1(w);
    ASSERT_EQ(gFirstWeekday, 1);
    const struct {
        int lastWeekday;
        const char16_t* days;
        const char16_t* notSaid;
    } cases[] = { { 6, u"星期六的课有特殊要求", u"双休日" }, { 7, u"双休日的课有特殊要求", u"星期六的课" } };
    for (const auto& c : cases) {
        p.CmbXq[1]->setCurrentIndex(c.lastWeekday - gFirstWeekday);
        ASSERT_EQ(gLastWeekday, c.lastWeekday);
        if (!p.ChkYbk->isChecked())
            p.ChkYbk->click();
        dialogs->prompts.clear();
        p.ChkYbk->click(); // 无补课
        ASSERT_EQ(gMakeUpSeparate, 0);
        EXPECT_TRUE(dialogs->saw(QString::fromUtf16(c.days))) << c.lastWeekday;
        EXPECT_FALSE(dialogs->saw(QString::fromUtf16(c.notSaid))) << c.lastWeekday;
    }
    EXPECT_TRUE(p.LblBzrff->styleSheet().contains(QStringLiteral("255, 0, 0")));
}

} // namespace
} // namespace setuptest
