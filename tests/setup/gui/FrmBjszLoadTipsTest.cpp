// The class-data window's tip on a teacher with too many periods follows the data: a paste that overloads
// a teacher shows it with the teacher's figure, and it goes once the pasted row is given to another
// teacher, as it goes when a class is chosen while no teacher is overloaded.
#include "BjszWindowTest.h"

#include "core/ClassDataWriter.h"
#include "core/Formatting.h"
#include "platform/VbString.h"
#include "windows/gui/FrmXd.h"

#include <QAction>
#include <QLabel>

using namespace Module1;
using setup::CellCode;

namespace {

using FrmBjszLoadTipsTest = setuptest::BjszWindowTest;

TEST_F(FrmBjszLoadTipsTest, TheTeacherTipGoesOnceThePasteIsCorrected)
{
    loadDemo(false);
    const auto first = setuptest::DemoClass(0);
    const int week = gPeriodsPerDay * gDaysPerWeek;
    const int limit = week * 9 / 10; // more than this is too many
    // Teacher t, who teaches row 1 of the first class and nothing else there nor in the second class, is
    // given rows of the other classes until one more first-class row would be too many.
    const int t = gClassCourseData(1, 2, first.grade, first.cls);
    const int periods = gClassCourseData(1, 3, first.grade, first.cls);
    ASSERT_GE(t, 1);
    const auto teachesIn = [t](setuptest::ClassRef c, int from) {
        for (int i = from; i <= gClassCourseCount(c.grade, c.cls); ++i)
            if (gClassCourseData(i, 2, c.grade, c.cls) == t)
                return true;
        return false;
    };
    ASSERT_FALSE(teachesIn(first, 2));
    // The class pasted over: one where t does not teach.
    int target = 1;
    while (teachesIn(setuptest::DemoClass(target), 1))
        ++target;
    ASSERT_LT(target, gTotalClassCount);
    const auto second = setuptest::DemoClass(target);
    int load = gTeacherLessonCount[t];
    for (const auto& [g, l] : setup::ClassesInOrder()) {
        if ((g == first.grade && l == first.cls) || (g == second.grade && l == second.cls))
            continue;
        for (int i = 1; i <= gClassCourseCount(g, l) && load <= limit - periods; ++i)
            if (gClassCourseData(i, 2, g, l) != t && load + gClassCourseData(i, 3, g, l) <= limit) {
                gClassCourseData(i, 2, g, l) = t;
                load += gClassCourseData(i, 3, g, l);
            }
    }
    ASSERT_GT(load + periods, limit);
    ASSERT_LE(load, limit);
    ASSERT_TRUE(SaveClassDataFile());
    LoadClassData();
    ASSERT_EQ(gTeacherLessonCount[t], load);
    gShowAllWizardTips = 1;
    // The teacher who takes the row over: the least loaded.
    int u = 1;
    for (int k = 1; k <= gTeacherCount; ++k)
        if (k != t && gTeacherLessonCount[k] < gTeacherLessonCount[u])
            u = k;
    ASSERT_NE(u, t);

    FrmBjsz& w = openFromMainMenu();
    w.show();
    const auto tipShown = [] {
        const FrmXd* tip = platform::Forms::find<FrmXd>();
        return tip && tip->isVisible() && tip->windowTitle() == QStringLiteral("操作向导08")
            ? tip->LblTs->text()
            : QString();
    };
    chooseClass(w, 1);
    EXPECT_EQ(tipShown(), QString()) << "no teacher has too many periods yet";

    // The first class pasted over the second: t has one row more.
    w.commands->MnuFz->trigger();
    chooseClass(w, target + 1);
    w.commands->MnuZt->trigger();
    ASSERT_EQ(gTeacherLessonCount[t], load + periods);
    EXPECT_TRUE(tipShown().contains(NumberZeroPadded(3, t) + platform::Trim(gTeacherNames(0, t))
        + QStringLiteral("老师的任课节数太多（") + NumberText(load + periods) + QStringLiteral("节）")))
        << tipShown().toStdString();

    // The pasted row given to u: the tip goes.
    ASSERT_EQ(gClassCourseData(1, 2, second.grade, second.cls), t);
    w.MSFGBjsz->setRow(1);
    w.MSFGBjsz->setCol(setup::ColTeacher);
    w.MSFGBjsz_Click();
    for (int r = 1; r < w.MSFGJs->rows(); ++r)
        if (CellCode(w.MSFGJs->textMatrix(r, 0)) == u)
            w.MSFGJs->setRow(r);
    w.commands->MnuXg->trigger();
    ASSERT_EQ(gClassCourseData(1, 2, second.grade, second.cls), u);
    EXPECT_EQ(gTeacherLessonCount[t], load);
    EXPECT_EQ(tipShown(), QString());
    EXPECT_EQ(loadsInMemory(), loadsReadBack());
}

} // namespace
