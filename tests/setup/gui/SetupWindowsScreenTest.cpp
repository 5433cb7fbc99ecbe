// The conditions window and the class-data window on the screen, opened on the demonstration school as
// the user opens them: inside the screen's available area, and at the size they open with as at the least
// size they can be given, no control squeezed below what it needs or covering another.
#include "BjszWindowTest.h"
#include "QxszWindowTest.h"

#include "core/Model.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/gui/FrmBjsz.h"
#include "setup/gui/FrmQxsz.h"
#include "support/WindowGeometry.h"
#include "windows/gui/ScreenFit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

namespace {

using Module1::gScreenHeight;
using Module1::gScreenWidth;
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

// Whether the control shows in its window as the window opened, nothing scrolled: wholly inside its height,
// and its middle inside its width (the pages' least width is a little more than such a screen's).
bool inViewUnscrolled(const QWidget& control)
{
    const QWidget* window = control.window();
    const QRect r(control.mapTo(window, QPoint(0, 0)), control.size());
    return control.isVisible() && r.top() >= 0 && r.bottom() < window->height()
        && window->rect().contains(r.center());
}

} // namespace

// On a screen of 1000 x 700 a new school's conditions window shows what the first steps need without
// scrolling: the grade table's 确定 on page ①, and on page ⑥ the reason box beside the confirm button.
TEST_F(QxszScreenTest, TheFirstStepsCommandsAreInViewOnASmallScreen)
{
    Module1::gScreenWidth = 1000 * 15;
    Module1::gScreenHeight = 700 * 15;
    FrmQxsz& w = openNewConditions();
    QCoreApplication::processEvents();
    EXPECT_EQ(testkit::offScreen(w).toStdString(), "");
    for (int row = 1; row <= 2; ++row) {
        setuptest::page1(w).MSFGNj->setRow(row);
        setuptest::page1(w).MSFGNj->setCol(2);
        setuptest::page1(w).TxtEditNj->open(QStringLiteral("3"));
        QTest::keyClick(setuptest::page1(w).TxtEditNj->lineEdit(), Qt::Key_Return);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(setuptest::page1(w).CmdNjqd->isEnabled());
    EXPECT_TRUE(inViewUnscrolled(*setuptest::page1(w).CmdNjqd));
    saveScreenshot(w, QStringLiteral("FrmQxsz_new_page1_1000x700.png"));
    dialogs->answerYes();
    setuptest::page1(w).CmdNjqd->click();
    QCoreApplication::processEvents();
    saveScreenshot(w, QStringLiteral("FrmQxsz_new_page1_confirmed_1000x700.png"));
    w.tbsOptions->setCurrentIndex(5);
    setuptest::page6(w).OptBpzt[1]->setChecked(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(inViewUnscrolled(*setuptest::page6(w).CmbBpyy));
    EXPECT_TRUE(inViewUnscrolled(*setuptest::page6(w).CmdBpqd));
    saveScreenshot(w, QStringLiteral("FrmQxsz_new_page6_1000x700.png"));
}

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

// On the smallest screen the program serves, the window fits without scrolling in every input mode: the
// commands and the counts table stand inside the window, and the grids keep room for several rows.
TEST_F(BjszScreenTest, AtTheSmallestScreenTheCommandsStayInViewInEveryMode)
{
    Module1::gScreenWidth = 15000; // 1000 x 700 pixels
    Module1::gScreenHeight = 10500;
    loadDemo(false);
    FrmBjsz& w = openFromMainMenu();
    w.show();
    chooseClass(w, 1);
    QCoreApplication::processEvents();
    const auto inView = [&w](const QWidget* c) {
        return c && c->isVisible() && w.rect().contains(QRect(c->mapTo(&w, QPoint(0, 0)), c->size()));
    };
    const auto button = [](QToolBar* bar, QAction* action) { return bar->widgetForAction(action); };
    setup::ClassDataMenus& m = *w.commands;
    // Each mode in turn, and back to the first from the many-class edit.
    for (const int mode : { 0, 1, 2, 3, 0 }) {
        SCOPED_TRACE(mode);
        w.OptSrfs[size_t(mode)]->setChecked(true);
        if (mode == 3)
            for (QCheckBox* box : { w.edit->ChkXgjs, w.edit->ChkXgjshi, w.edit->ChkXgjshu })
                box->setChecked(true);
        QCoreApplication::processEvents();
        EXPECT_EQ(windows::scrollingBody(w), nullptr);
        EXPECT_LE(w.width(), 1000);
        EXPECT_LE(w.height(), 700);
        EXPECT_TRUE(inView(button(m.Toolbar1, m.Toolbar1Button(QStringLiteral("下步")))));
        if (mode <= 1) {
            for (const char* key : { "添加", "修改", "删除" })
                EXPECT_TRUE(inView(button(m.Toolbar4, m.Toolbar4Button(QString::fromUtf8(key))))) << key;
            EXPECT_TRUE(inView(w.MSFGTjjs));
            // The rows of the class and the teachers show several rows each, and scroll inside.
            for (const platform::TimetableGrid* g : { w.MSFGBj, w.MSFGBjsz, w.MSFGJs })
                EXPECT_GE(g->viewport()->height(), 6 * g->rowHeight(0)) << g->objectName().toStdString();
            EXPECT_TRUE(inView(w.MSFGBj));
            EXPECT_TRUE(inView(w.MSFGJs));
            EXPECT_TRUE(inView(w.CmdDcjsjs));
        }
        if (mode == 3) {
            EXPECT_TRUE(inView(w.edit->CmdDbbj));
        }
        saveScreenshot(w, QStringLiteral("FrmBjsz_1000x700_mode%1.png").arg(mode));
    }
}
