// The workload window's choices of teachers, days and periods built alone in a stand-in window on the
// small school in memory: the current month's range, and every change of a choice reported to the window.
#include "../WorkloadFixture.h"
#include "GzlPartAccess.h"

#include "core/Model.h"
#include "windows/gui/WindowKit.h"
#include "workload/WorkloadState.h"
#include "workload/gui/FrmGzlChoices.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace Module1;

namespace {

class GzlChoicesAloneTest : public workloadtest::WorkloadModelTest {
protected:
    // The choices in a stand-in window, their lists filled, the window's reactions counted.
    struct Choices {
        QWidget window;
        const windows::Guard guard { &window, QStringLiteral("工作量及津贴模块") };
        workload::WorkloadState st;
        workload::GzlChoices part { &window, st };
        int changes = 0;
        int idleToggles = 0;
        Choices()
        {
            part.hooks.changed = [this] { ++changes; };
            part.hooks.idleTeachersToggled = [this] { ++idleToggles; };
            part.connectHandlers();
            part.fillLists();
        }
        workload::GzlChoicesControls& c() { return workloadtest::GzlPartAccess::controls(part); }
    };
};

} // namespace

TEST_F(GzlChoicesAloneTest, TheCurrentMonthHasItsOwnLength)
{
    struct Case {
        QDate today;
        const char* days;
        const char* end;
    };
    for (const Case& c :
        { Case { QDate(2026, 12, 15), "31", "2026/12/31" }, Case { QDate(2028, 2, 10), "29", "2028/02/29" },
            Case { QDate(2027, 2, 1), "28", "2027/02/28" } }) {
        fixedNow = QDateTime(c.today, QTime(9, 0));
        Choices w;
        w.c().OptZytj[1]->setChecked(true);
        EXPECT_EQ(w.c().LblBxts->text(), QString::fromLatin1(c.days));
        EXPECT_EQ(gRangeEndDate, QString::fromLatin1(c.end));
        EXPECT_EQ(w.c().DTPicker1->date(), QDate(c.today.year(), c.today.month(), 1));
    }
}

TEST_F(GzlChoicesAloneTest, EveryChangeOfAChoiceTellsTheWindow)
{
    Choices w;
    workload::GzlChoicesControls& c = w.c();
    // Each of these clicks changes what would be counted; the window empties its table each time (a click
    // that changes other choices with it may tell it more than once).
    const std::vector<std::pair<const char*, std::function<void()>>> clicks {
        { "全周", [&] { c.ChkQz->click(); } },
        { "全天", [&] { c.ChkQt->click(); } },
        { "上午", [&] { c.ChkWb[0]->click(); } },
        { "全部教师", [&] { c.ChkQbjs->click(); } },
        { "班会参加统计", [&] { c.ChkBhcjtj->click(); } },
        { "按班级和课程", [&] { c.OptXzjsfs[1]->click(); } },
        { "年级", [&] { c.OptNj->click(); } },
        { "全部课程", [&] { c.ChkQbkc->click(); } },
        { "按代码或姓名", [&] { c.OptXzjsfs[0]->click(); } },
        { "日期", [&] { c.OptZytj[1]->click(); } },
    };
    for (const auto& [what, click] : clicks) {
        SCOPED_TRACE(what);
        const int before = w.changes;
        click();
        EXPECT_GT(w.changes, before);
    }
    // The teacher list follows "全部": chosen teachers only with it cleared.
    EXPECT_TRUE(c.LstJs->isEnabled() != c.ChkQbjs->isChecked());
    c.ChkHwgzljs->click();
    EXPECT_EQ(w.idleToggles, 1);
    EXPECT_EQ(w.part.includesIdleTeachers(), c.ChkHwgzljs->isChecked());
    // A quick find that finds one teacher chooses him.
    c.ChkQbjs->setChecked(false);
    c.TxtJskz->setText(QStringLiteral("2"));
    ASSERT_EQ(c.LstJs->count(), 1);
    EXPECT_EQ(w.part.HBxykjsjh(), QStringLiteral("002"));
}
