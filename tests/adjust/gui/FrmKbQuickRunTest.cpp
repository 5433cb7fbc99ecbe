// "快排" through the scheduling window over a generated school of 60 classes: one press takes the run from
// class to class in a loop (a finished class never starts the next one itself) until every class is
// finished or a class is handed to the user in the swap state; each finished class is counted once and the
// teacher and room timetables follow the class timetable.
#include "FrmKbFixture.h"

#include "SchoolGenerator.h"

#include "core/Model.h"
#include "platform/Random.h"
#include "schedule/TimetableRebuild.h"

#include <QAction>
#include <QDirIterator>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace Module1;

namespace {

class FrmKbQuickRunTest : public FrmKbTest { };

TEST_F(FrmKbQuickRunTest, OnePressSchedulesClassAfterClass)
{
    const QString base = path(QStringLiteral("校"));
    ASSERT_TRUE(schoolgen::GenerateSchool(schoolgen::BenchmarkSchool(60), base));
    adjusttest::setFilePaths(base);
    gInterfaceLevel = 1;
    dialogs->answerNo(); // the load offers three-digit class codes in the teacher grids (10 classes a grade)
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(gTotalClassCount, 60);
    ASSERT_EQ(gScheduledClassCount, 0);
    dialogs->answerYes(); // "您用本方式排课吗？"
    platform::seedRandom(2026);
    w->Toolbar1Button(QStringLiteral("快排"))->trigger();

    int finished = 0;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            finished += gClassScheduled(g, c);
    EXPECT_EQ(finished, gScheduledClassCount);
    EXPECT_GE(gScheduledClassCount, 10); // many classes from one press
    EXPECT_EQ(schedule::DifferenceFromRebuild(w->store()), QString());
    EXPECT_TRUE(w->OptYp->text().endsWith(QString::number(gScheduledClassCount)));
    if (gScheduledClassCount == gTotalClassCount) {
        bool backup = false;
        for (QDirIterator it(tempDir.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            backup = backup || it.next().contains(QStringLiteral("排完课表后自动"));
        EXPECT_TRUE(backup);
    } else {
        // The class the run could not finish is the user's now, in the swap state with its tip.
        EXPECT_EQ(gOperationMode, QStringLiteral("调课"));
        EXPECT_FALSE(w->TxtTs->toPlainText().isEmpty());
    }
}

} // namespace
