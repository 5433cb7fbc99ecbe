// The scheduling window's layers: a recorded temporary change shows on "临时" and not on "长期".
#include "FrmKbFixture.h"

#include "adjust/gui/FrmKb.h"
#include "adjust/gui/FrmRl.h"
#include "changes/RecordFiles.h"
#include "core/Model.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/CellFields.h"

#include <QAction>
#include <QCoreApplication>
#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>
#include <map>
#include <string>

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
    w->layers().lstCqls()->setCurrentRow(0);
    w->MnuCb_Click();
    const QStringList longTerm = gridTexts(*w);
    w->layers().lstCqls()->setCurrentRow(1);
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

// On "临时" the window offers what the temporary layer is for: swapping, the forced change of one lesson and
// substitutions; the commands of the long-term timetable alone are grey, and their tips say why, until
// "长期" is chosen again.
TEST_F(FrmKbLayersTest, TheTemporaryLayerOffersItsCommandsAndTheGreyOnesSayWhy)
{
    adjusttest::copyDemoSchool(tempDir.path(), true);
    gInterfaceLevel = 1;
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    clickFirstClass(*w);
    KbCommandSet& commands = w->commands();
    const QString why = QStringLiteral("只能对于长期课表使用本功能");
    struct Entry {
        const char* name;
        bool onTemporary;
    };
    const Entry entries[]
        = { { "MnuTk", true }, { "MnuQxgk", true }, { "MnuZbpk", false }, { "MnuLxpk", false },
              { "MnuRpbb", false }, { "MnuSc", false }, { "MnuSd", false }, { "MnuJs", false },
              { "MnuBp", false }, { "MnuQxtk", false }, { "MnuQxjhxq", false }, { "MnuQxjhjc", false } };
    std::map<std::string, QString> tips;
    for (const Entry& e : entries)
        tips[e.name] = commands.entryOrMenuAction(QString::fromLatin1(e.name))->toolTip();
    const QString deleteTip = commands.Toolbar1Button(21)->toolTip();

    w->layers().lstCqls()->setCurrentRow(1);
    w->LstCqls_Click();
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name);
        const QAction* entry = commands.entryOrMenuAction(QString::fromLatin1(e.name));
        EXPECT_EQ(entry->isEnabled(), e.onTemporary);
        EXPECT_EQ(entry->toolTip().contains(why), !e.onTemporary) << entry->toolTip().toStdString();
    }
    EXPECT_TRUE(commands.Toolbar1Button(19)->isEnabled()) << "强行, for its forced change of one lesson";
    EXPECT_FALSE(commands.Toolbar1Button(21)->isEnabled());
    EXPECT_TRUE(commands.Toolbar1Button(21)->toolTip().contains(why));
    EXPECT_TRUE(commands.menu(QStringLiteral("MnuBj"))->toolTipsVisible());
    // A teacher chosen, then a class on the temporary layer: the teacher can be taken as the absent one.
    platform::Forms::unload<FrmRl>();
    {
        const QSignalBlocker quiet(w->teacherBox().lstJs());
        w->teacherBox().lstJs()->clearSelection();
        w->teacherBox().lstJs()->setCurrentRow(1);
    }
    w->teacherBox().LstJs_MouseDown(Qt::LeftButton);
    clickFirstClass(*w);
    EXPECT_TRUE(commands.menuEntry(QStringLiteral("MnuDaike"))->isEnabled());
    EXPECT_TRUE(commands.menuEntry(QStringLiteral("MnuTk"))->isEnabled());
    EXPECT_FALSE(commands.menuEntry(QStringLiteral("MnuZbpk"))->isEnabled());

    // "长期": every command back, with its own tip.
    w->layers().lstCqls()->setCurrentRow(0);
    w->LstCqls_Click();
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name);
        const QAction* entry = commands.entryOrMenuAction(QString::fromLatin1(e.name));
        EXPECT_EQ(entry->toolTip(), tips[e.name]);
    }
    EXPECT_EQ(commands.Toolbar1Button(21)->toolTip(), deleteTip);
    EXPECT_TRUE(commands.menuEntry(QStringLiteral("MnuQxtk"))->isEnabled());
}

// The range box as the window's steps set it: "全周" fixed while a state needs the whole week (its handler
// runs only when that changes the choice), the boxes enabled again, and the start of a load.
TEST_F(FrmKbLayersTest, TheRangeBoxIsFixedOnTheWholeWeekAndEnabledAgain)
{
    adjusttest::copyDemoSchool(tempDir.path());
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    KbLayerBox& layers = w->layers();
    {
        const QSignalBlocker quiet(layers.lstQzzk());
        layers.lstQzzk()->setCurrentRow(1);
    }
    EXPECT_TRUE(layers.regularLessonsChosen());
    w->session().mWeekView = 2;
    layers.fixOnWholeWeek();
    EXPECT_FALSE(layers.regularLessonsChosen());
    EXPECT_EQ(w->session().mWeekView, 1); // the handler ran
    EXPECT_FALSE(layers.lstQzzk()->isEnabled());
    w->session().mWeekView = 2;
    layers.fixOnWholeWeek(); // already on "全周": no handler
    EXPECT_EQ(w->session().mWeekView, 2);
    w->session().mWeekView = 1;

    layers.lstCqls()->setEnabled(false);
    layers.enableLayers(false);
    EXPECT_TRUE(layers.lstCqls()->isEnabled());
    EXPECT_FALSE(layers.lstQzzk()->isEnabled());
    layers.enableLayers(true);
    EXPECT_TRUE(layers.lstQzzk()->isEnabled());

    layers.lstCqls()->setCurrentRow(1);
    layers.startOnLongTermWholeWeek(false);
    EXPECT_EQ(layers.lstCqls()->currentRow(), 0);
    EXPECT_EQ(layers.lstQzzk()->currentRow(), 0);
    EXPECT_TRUE(layers.lstQzzk()->isHidden());
    layers.startOnLongTermWholeWeek(true);
    EXPECT_FALSE(layers.lstQzzk()->isHidden());
}

} // namespace
