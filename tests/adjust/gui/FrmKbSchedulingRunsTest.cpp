// "机排" and "快排" pressed in the scheduling window on the demonstration school without its timetable, from
// the toolbar and from the menu: the grids show the lessons placed, the timetable file follows every
// finished class, the teacher and room timetables follow the class timetables, and "快排" ends with every
// class finished or with the class it could not finish handed to the user in the swap state.
#include "FrmKbFixture.h"

#include "adjust/gui/FrmKb.h"
#include "core/Model.h"
#include "platform/Random.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/TimetableRebuild.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace Module1;

namespace {

class FrmKbSchedulingRunsTest : public FrmKbTest {
protected:
    // Classes the timetable file marks finished (" 1 " under a class).
    int finishedInFile() const
    {
        return int(fileBytes(gTimetablePath).split('\n').count(QByteArray(" 1 \r")));
    }
    // The first class of the box that has its class data.
    static int firstClassWithData(const FrmKb& w)
    {
        for (int i = 0; i < w.classBox().lstBj()->count(); ++i)
            if (!w.classBox().lstBj()->item(i)->text().endsWith(u"未"))
                return i;
        return -1;
    }
};

TEST_F(FrmKbSchedulingRunsTest, MachineRunsOfOneClassThenQuickRunFromTheMenu)
{
    adjusttest::copyDemoSchool(tempDir.path(), false);
    gInterfaceLevel = 1;
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->classBox().optWp()->isChecked());
    ASSERT_EQ(gScheduledClassCount, 0);
    const int cells = (gLastWeekday - gFirstWeekday + 1) * gPeriodsPerDay;

    // "机排" of the selected class, once from the toolbar and once from the menu.
    QToolButton* const face = w->commands().Toolbar1ButtonWidget(QStringLiteral("机排"));
    QAction* const entry = w->commands().menuEntry(QStringLiteral("MnuZbpk"));
    int expected = 0;
    for (const bool fromToolbar : { true, false }) {
        const int item = firstClassWithData(*w);
        ASSERT_GE(item, 0);
        const int g = w->classBox().lstBj()->item(item)->text().left(2).toInt(),
                  c = w->classBox().lstBj()->item(item)->text().mid(2, 2).toInt();
        w->boxes().selectOnly(schedule::ListBox::LstBj, item);
        w->LstBj_Click();
        ASSERT_TRUE(entry->isEnabled());
        ASSERT_TRUE(face->isEnabled());
        QFile::remove(gTimetablePath);
        if (fromToolbar)
            face->click();
        else
            entry->trigger();
        ++expected;
        EXPECT_EQ(gClassScheduled(g, c), 1) << g << c;
        EXPECT_EQ(gScheduledClassCount, expected);
        EXPECT_EQ(finishedInFile(), expected);
        EXPECT_EQ(schedule::DifferenceFromRebuild(w->store()), QString());
        // The class grid shows the full week of the class; its teachers' grids show their lessons.
        EXPECT_TRUE(w->grids().grid(0)->isVisible());
        EXPECT_EQ(w->grids().HBjm(), platform::Trim(gClassNames(g, c)));
        EXPECT_EQ(filledClassCells(*w), cells);
        EXPECT_TRUE(w->grids().grid(1)->isVisible());
        EXPECT_FALSE(w->grids().title(1)->text().isEmpty());
        EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
        EXPECT_EQ(
            w->classBox().optWp()->text(), QStringLiteral("未排%1").arg(gTotalClassCount - expected, 2));
    }
    saveScreenshot(*w, QStringLiteral("FrmKb_machine_run.png"));

    // "快排" from the menu starts with the first class of the box.
    w->boxes().selectOnly(schedule::ListBox::LstBj, 0);
    dialogs->answerYes(); // "您用本方式排课吗？"
    platform::seedRandom(7);
    QAction* quick = w->commands().menuEntry(QStringLiteral("MnuLxpk"));
    ASSERT_TRUE(quick->isEnabled());
    quick->trigger();
    EXPECT_GT(gScheduledClassCount, expected);
    EXPECT_EQ(finishedInFile(), gScheduledClassCount);
    EXPECT_EQ(schedule::DifferenceFromRebuild(w->store()), QString());
    EXPECT_TRUE(w->classBox().optYp()->text().endsWith(QString::number(gScheduledClassCount)));
    if (gScheduledClassCount < gTotalClassCount) {
        // The class that could not be finished is the user's, in the swap state with the tip to swap.
        EXPECT_EQ(gOperationMode, QStringLiteral("调课"));
        EXPECT_TRUE(w->grids().grid(0)->isVisible());
        EXPECT_TRUE(w->boxes().mLastWizardTip.startsWith(QStringLiteral("　　该班课表暂时有")))
            << w->boxes().mLastWizardTip.toStdString();
    } else {
        EXPECT_EQ(adjust::kbSession().mQuickScheduling, 0);
        EXPECT_TRUE(w->classBox().optYp()->isChecked());
    }
    saveScreenshot(*w, QStringLiteral("FrmKb_quick_menu.png"));
}

} // namespace
