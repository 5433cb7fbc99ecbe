// The scheduling window's layers: a recorded temporary change shows on "临时" and not on "长期".
#include "FrmKbFixture.h"

#include "adjust/gui/FrmKb.h"
#include "changes/RecordFiles.h"
#include "core/Model.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/CellFields.h"

#include <QListWidget>

using namespace Module1;

namespace {

class FrmKbLayersTest : public FrmKbTest {
protected:
    static QStringList gridTexts(const FrmKb& w)
    {
        QStringList texts;
        for (int r = 1; r < w.MSFG[0]->rows(); ++r)
            for (int c = 1; c < w.MSFG[0]->cols(); ++c)
                texts << w.MSFG[0]->textMatrix(r, c);
        return texts;
    }
};

TEST_F(FrmKbLayersTest, RecordedTemporaryChangeShowsOnTheTemporaryLayer)
{
    adjusttest::copyDemoSchool(tempDir.path(), true);
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    // A forced change in class 0701 on the first lesson of the week, to another course of the class.
    const QString cell = gClassTimetable(1, gFirstWeekday, 1, 7, 1);
    ASSERT_FALSE(cell.isEmpty());
    const int oldCourse = schedule::cells::classCourse(cell);
    int row = 1;
    while (row <= gClassCourseCount(7, 1) && gClassCourseData(row, 1, 7, 1) == oldCourse)
        ++row;
    ASSERT_LE(row, gClassCourseCount(7, 1));
    changes::CurrentChange change;
    change.changeDay1 = gFirstWeekday;
    change.changePeriod1 = 1;
    change.changeTeacher1 = schedule::cells::classTeacher(cell);
    change.changeCourse1 = oldCourse;
    change.changeTeacher2 = gClassCourseData(row, 2, 7, 1);
    change.changeCourse2 = gClassCourseData(row, 1, 7, 1);
    change.changeRoom2 = gClassCourseData(row, 5, 7, 1);
    gUsagePasswordState = 2; // saving allowed
    gTempChangeRecordsPath = tempDir.path() + QStringLiteral("/school_Dk.txt");
    // The week of the test clock's day as the chosen range: the record is written for it and replayed in it.
    gRangeStartDate = QStringLiteral("2026/08/31");
    gRangeEndDate = QStringLiteral("2026/09/06");
    const changes::RecordWriteResult written
        = changes::AppendTempChangeRecord(change, 7, 1, changes::TempChangeKind::ForcedChange);
    ASSERT_TRUE(written.ok()) << written.errorText.toStdString() << " " << gTempChangeRecordsPath.toStdString();

    clickFirstClass(*w); // the hint page of the load goes; the class shows
    w->LstCqls->setCurrentRow(0);
    w->MnuCb_Click();
    const QStringList longTerm = gridTexts(*w);
    w->LstCqls->setCurrentRow(1);
    w->MnuCb_Click();
    EXPECT_EQ(w->MSFG[0]->textMatrix(0, 0), QStringLiteral("临"));
    EXPECT_EQ(schedule::cells::classCourse(gClassTimetable(2, gFirstWeekday, 1, 7, 1)), change.changeCourse2);
    EXPECT_EQ(schedule::cells::classCourse(gClassTimetable(1, gFirstWeekday, 1, 7, 1)), oldCourse);
    EXPECT_NE(gridTexts(*w), longTerm);
    saveScreenshot(*w, QStringLiteral("FrmKb_temporary_layer.png"));
}

} // namespace
