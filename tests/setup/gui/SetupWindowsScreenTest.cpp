// The conditions window and the class-data window on the screen, opened on the demonstration school as
// the user opens them: inside the screen's available area, and at the size they open with as at the least
// size they can be given, no control squeezed below what it needs or covering another.
#include "BjszWindowTest.h"
#include "QxszWindowTest.h"

#include "setup/gui/FrmBjsz.h"
#include "setup/gui/FrmQxsz.h"
#include "support/WindowGeometry.h"

#include <QCoreApplication>
#include <QTabWidget>

namespace {

using QxszScreenTest = setuptest::QxszWindowTest;
using BjszScreenTest = setuptest::BjszWindowTest;

// The window where it stands and at its least size: on the screen, its controls apart.
void expectControlsApart(QWidget& w)
{
    for (const bool least : { false, true }) {
        SCOPED_TRACE(least ? "at its least size" : "as it opened");
        if (least)
            w.resize(w.minimumSize());
        QCoreApplication::processEvents();
        EXPECT_EQ(testkit::offScreen(w).toStdString(), "");
        EXPECT_EQ(testkit::squeezedControls(w).join(u'\n').toStdString(), "");
        EXPECT_EQ(testkit::overlappingControls(w).join(u'\n').toStdString(), "");
    }
}

} // namespace

TEST_F(QxszScreenTest, EveryPageOnTheScreenWithItsControlsApart)
{
    readDemo();
    FrmQxsz& w = showConditions();
    const QSize opened = w.size();
    for (int page = 0; page < w.tbsOptions->count(); ++page) {
        SCOPED_TRACE(page + 1);
        w.resize(opened);
        w.tbsOptions->setCurrentIndex(page);
        QCoreApplication::processEvents();
        ASSERT_EQ(w.tbsOptions->currentIndex(), page);
        expectControlsApart(w);
    }
}

TEST_F(BjszScreenTest, OnTheScreenWithItsControlsApart)
{
    loadDemo(true);
    FrmBjsz& w = openFromMainMenu();
    chooseClass(w, 1);
    expectControlsApart(w);
}
