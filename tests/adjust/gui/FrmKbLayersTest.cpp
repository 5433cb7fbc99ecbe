// The scheduling window's layers: a recorded temporary change shows on "临时" and not on "长期".
#include "FrmKbFixture.h"

#include "adjust/gui/FrmKb.h"
#include "changes/RecordFiles.h"
#include "core/Model.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/CellFields.h"

#include <QCoreApplication>
#include <QListWidget>

using namespace Module1;

namespace {

class FrmKbLayersTest : public FrmKbTest {
protected:
    // Records a forced change in class 0701 on the first lesson of the week, to another course of the class,
    // for the week of the test clock's day.
    changes::CurrentChange recordForcedChange() const
    {
        gUsagePasswordState = 2; // saving allowed
        const changes::CurrentChange change = adjusttest::recordForcedChangeOf0701(
            tempDir.path(), QStringLiteral("2026/08/31"), QStringLiteral("2026/09/06"));
        gRangeStartDate = QStringLiteral("2026/08/31");
        gRangeEndDate = QStringLiteral("2026/09/06");
        return change;
    }
    static QStringList gridTexts(const FrmKb& w)
    {
        QStringList texts;
        for (int r = 1; r < w.grids().grid(0)->rows(); ++r)
            for (int c = 1; c < w.grids().grid(0)->cols(); ++c)
                texts << w.grids().grid(0)->textMatrix(r, c);
        return texts;
    }
};

TEST_F(FrmKbLayersTest, RecordedTemporaryChangeShowsOnTheTemporaryLayer)
{
    adjusttest::copyDemoSchool(tempDir.path(), true);
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    const changes::CurrentChange change = recordForcedChange();
    const int oldCourse = change.changeCourse1;
    clickFirstClass(*w); // the hint page of the load goes; the class shows
    w->boxes().lstCqls()->setCurrentRow(0);
    w->MnuCb_Click();
    const QStringList longTerm = gridTexts(*w);
    w->boxes().lstCqls()->setCurrentRow(1);
    w->MnuCb_Click();
    EXPECT_EQ(w->grids().grid(0)->textMatrix(0, 0), QStringLiteral("临"));
    EXPECT_EQ(schedule::cells::classCourse(gClassTimetable(2, gFirstWeekday, 1, 7, 1)), change.changeCourse2);
    EXPECT_EQ(schedule::cells::classCourse(gClassTimetable(1, gFirstWeekday, 1, 7, 1)), oldCourse);
    EXPECT_NE(gridTexts(*w), longTerm);
    saveScreenshot(*w, QStringLiteral("FrmKb_temporary_layer.png"));
}

TEST_F(FrmKbLayersTest, EntryReplaysTheRecordsAfterLoadingOnBothPaths)
{
    adjusttest::copyDemoSchool(tempDir.path(), true);
    ASSERT_TRUE(EnterSchedulingWindow());
    const changes::CurrentChange change = recordForcedChange();
    platform::Forms::unload<FrmKb>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto temporaryCourse
        = [] { return schedule::cells::classCourse(gClassTimetable(2, gFirstWeekday, 1, 7, 1)); };

    // The window's load builds the temporary layer from the long-term one; the records come after it.
    ASSERT_TRUE(EnterSchedulingWindow());
    EXPECT_EQ(temporaryCourse(), change.changeCourse2);
    EXPECT_EQ(schedule::cells::classCourse(gClassTimetable(1, gFirstWeekday, 1, 7, 1)), change.changeCourse1);
    platform::Forms::unload<FrmKb>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Refused for the class data: the records are replayed all the same, over a store of their own.
    adjusttest::readSchool();
    gClassTimetable(2, gFirstWeekday, 1, 7, 1) = gClassTimetable(1, gFirstWeekday, 1, 7, 1);
    gNoClassDataComplete = 1;
    gClassesWithDataCount = gTotalClassCount;
    EXPECT_FALSE(EnterSchedulingWindow());
    EXPECT_EQ(classDataShown, 1);
    EXPECT_EQ(temporaryCourse(), change.changeCourse2);
}

} // namespace
