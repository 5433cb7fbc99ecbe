// The scheduling window's grid area built with its band alone, without the window: cells written and read
// by weekday and period, a grid's click handed to the dispatch installed, the class grid's title and the
// parking places.
#include "adjust/gui/FrmKb_band.h"
#include "adjust/gui/FrmKb_grids.h"

#include "core/Model.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "support/TestEnv.h"

#include <QLabel>
#include <QWidget>

using namespace Module1;

namespace {

// Builds the boxes band and then the grid area on plain child widgets of a window that is never
// shown, both working on one scheduling session. The week's shape lives in globals and the number
// of grids in use in that session, so each test starts from three grids sized for five days of
// eight periods. The tests then call the grid area directly and read the result back from its
// widgets, its own readers or a counter raised by a hook.
class KbGridAreaTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the week assigned below stands whatever it leaves in
        // these globals.
        ModelTest::SetUp();
        gFirstWeekday = 1;
        gLastWeekday = 5;
        gPeriodsPerDay = 8;
        gTimetableOrientation = 0; // rows are periods
        band.build(bandArea);
        grids.build(gridArea);
        grids.hooks.parkingChanged = [this] { ++parkingChanges; };
        session.mGridCount = 3;
        for (int i = 0; i < 3; ++i) {
            // Row 0 and column 0 are extra to the lessons: eight periods need 9 rows and weekday 5
            // needs 6 columns, so period and weekday serve directly as indexes.
            grids.grid(i)->setRows(gPeriodsPerDay + 1);
            grids.grid(i)->setCols(gLastWeekday + 1);
        }
    }
    QWidget window;
    QWidget* bandArea = new QWidget(&window);
    QWidget* gridArea = new QWidget(&window);
    // Declared ahead of the band and the grids, which are constructed with it; members are built
    // in declaration order, and the grids need the band too.
    schedule::SchedulingSession session;
    KbBoxesBand band { window, session };
    KbGridArea grids { window, session, band };
    int parkingChanges = 0;
};

TEST_F(KbGridAreaTest, CellsAreWrittenAndReadByWeekdayAndPeriodInGridsInUse)
{
    gOperationMode = QStringLiteral("查班");
    grids.Xskmrs(1, 3, 2, QStringLiteral("语文"));
    EXPECT_EQ(grids.gridCellText(1, 3, 2), QStringLiteral("语文"));
    EXPECT_EQ(grids.grid(1)->textMatrix(2, 3), QStringLiteral("语文")); // row = period, column = weekday
    // A grid beyond those in use and a weekday before the week are left alone.
    grids.Xskmrs(3, 3, 2, QStringLiteral("数学"));
    EXPECT_EQ(grids.gridCellText(3, 3, 2), QString());
    // Weekday 0 lies before gFirstWeekday, 1; the lesson written earlier must survive the call.
    grids.Xskmrs(1, 0, 2, QStringLiteral("数学"));
    EXPECT_EQ(grids.gridCellText(1, 3, 2), QStringLiteral("语文"));
}

TEST_F(KbGridAreaTest, AGridsClickGoesToTheDispatchInstalledAndTheClassTitleNamesTheClass)
{
    std::vector<int> clicked;
    grids.MSFG_Click(0); // nothing installed: nothing happens
    grids.setClickHandler([&](int index) { clicked.push_back(index); });
    // The handler gets the grid's index, 2, and not the cell clicked.
    emit grids.grid(2)->clicked(1, 1);
    grids.MSFG_Click(0);
    EXPECT_EQ(clicked, (std::vector<int> { 2, 0 }));

    gClassNameWidth = 4;
    gClassNames.redim({ { 7, 7 }, { 1, 1 } });
    gClassNames(7, 1) = QStringLiteral("初一１班");
    grids.setGridTitle(0, KbGridArea::GridTitle::ofClass(7, 1));
    EXPECT_TRUE(grids.title(0)->text().startsWith(QStringLiteral("初一１班")));
    EXPECT_EQ(grids.HBjm(), QStringLiteral("初一１班"));
    // A title of free text names no class, so the class name read back becomes empty.
    grids.setGridTitle(0, KbGridArea::GridTitle::text(QStringLiteral("全校所有班级课表")));
    EXPECT_EQ(grids.HBjm(), QString());
    grids.setTitleColour(1, 0xFF80FF);
    EXPECT_TRUE(grids.title(1)->styleSheet().contains(QStringLiteral("#ff80ff")));
    // -1 stands for no colour: the style is removed, not replaced.
    grids.setTitleColour(1, -1);
    EXPECT_TRUE(grids.title(1)->styleSheet().isEmpty());
}

TEST_F(KbGridAreaTest, ParkingPlacesShowTheCountInUseAndReportTheirCaptions)
{
    // With 3 in use, places 1 to 3 show and 4 to 8 stay hidden. isVisibleTo is asked because
    // isVisible is false for every child of an unshown window.
    gParkingCellCount = 3;
    grids.showParkingPlaces(true);
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(grids.parkingLabel(k)->isVisibleTo(&window), k <= 3) << k;
    grids.showParkingPlaces(false);
    EXPECT_FALSE(grids.parkingLabel(1)->isVisibleTo(&window));

    EXPECT_EQ(grids.parkingCaption(2), QStringLiteral("暂时存放2"));
    grids.setParkingCaption(2, QStringLiteral("0701语文"));
    EXPECT_EQ(grids.parkingCaption(2), QStringLiteral("0701语文"));
    // One caption was set, so one report: showing, hiding and reading the places raise none.
    EXPECT_EQ(parkingChanges, 1);
    EXPECT_EQ(grids.parkingCaption(9), QString());
    grids.setParkingBorder(2, 1);
    EXPECT_EQ(grids.parkingBorder(2), 1);
    grids.setParkingBorder(2, 0);
    EXPECT_EQ(grids.parkingBorder(2), 0);
}

} // namespace
