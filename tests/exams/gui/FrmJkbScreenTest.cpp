// The invigilation window on the screen: opened from the main menu on the demonstration school, every page
// it switches to keeps the window inside the screen's available area, no taller than it, with no control
// squeezed or covering another (what does not fit scrolls inside the window).
#include "JkbWindowTest.h"

#include "core/Model.h"
#include "exams/gui/FrmJkb.h"
#include "support/WindowGeometry.h"
#include "windows/gui/ScreenFit.h"
#include "windows/gui/WindowKit.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QTabWidget>

namespace {
using FrmJkbScreenTest = examstest::JkbWindowTest;
} // namespace

TEST_F(FrmJkbScreenTest, EveryPageKeepsTheWindowOnTheScreenWithItsControlsApart)
{
    openDemo();
    // A screen of 1000 × 700.
    Module1::gScreenWidth = windows::pixelsToTwips(1000);
    Module1::gScreenHeight = windows::pixelsToTwips(700);
    FrmJkb& w = openWindow();
    QCoreApplication::processEvents();
    const QRect area = windows::availableArea(w);
    ASSERT_EQ(area.size(), QSize(1000, 700));
    for (int tab = 1; tab <= 4; ++tab) {
        SCOPED_TRACE(tab);
        w.tbsOptions->setCurrentIndex(tab - 1);
        w.tbsOptions_Click(tab);
        QCoreApplication::processEvents();
        ASSERT_EQ(w.tbsOptions->currentIndex(), tab - 1);
        EXPECT_EQ(testkit::offScreen(w).toStdString(), "");
        EXPECT_LE(w.frameGeometry().height(), area.height());
        EXPECT_EQ(testkit::squeezedControls(w).join(u'\n').toStdString(), "");
        EXPECT_EQ(testkit::overlappingControls(w).join(u'\n').toStdString(), "");
    }
    // Page ③ with the teacher table below needs more height than the screen has: it scrolls inside.
    EXPECT_NE(windows::scrollingBody(w), nullptr);
}
