// The conditions window and the class-data window on the screen, opened on the demonstration school as
// the user opens them: inside the screen's available area, and at the size they open with as at the least
// size they can be given, no control squeezed below what it needs or covering another.
#include "BjszWindowTest.h"
#include "QxszWindowTest.h"

#include "core/Model.h"
#include "core/ModelShape.h"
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
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <algorithm>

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

// The shown controls of the page in view that do not lie wholly inside the window.
QStringList controlsOutside(const QWidget& window, const QWidget& page)
{
    QStringList out;
    for (const QWidget* c : page.findChildren<QWidget*>()) {
        if (!c->isVisibleTo(&page) || c->size().isEmpty() || !c->findChildren<QWidget*>().isEmpty())
            continue;
        const QRect at(c->mapTo(&window, QPoint(0, 0)), c->size());
        if (!window.rect().contains(at))
            out << QStringLiteral("%1 %2 at %3,%4")
                       .arg(QString::fromLatin1(c->metaObject()->className()), c->objectName())
                       .arg(at.x())
                       .arg(at.y());
    }
    return out;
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

// At every shape of school the window serves (5 to 7 days, 6 to 12 periods, the periods across the week or
// down it) and at both interface levels, on a screen of 1000 x 700: one width on every page, the same width
// at every shape, and the window inside the screen without scrolling its body.
TEST_F(QxszScreenTest, OneWidthOnEveryPageAtEverySchoolShape)
{
    readDemo();
    gScreenWidth = 1000 * 15;
    gScreenHeight = 700 * 15;
    struct Shape {
        int days;
        int periods;
        int orientation; // 1: the periods run across the week
    };
    const Shape shapes[] = {
        { 5, 8, 0 },
        { 5, 6, 1 },
        { 5, 10, 1 },
        { 6, 10, 1 },
        { 7, 12, 1 },
        { 7, 12, 0 },
        { 6, 11, 0 },
        { 7, 6, 0 },
    };
    int everyWidth = -1;
    for (const Shape& s : shapes) {
        for (const bool advanced : { false, true }) {
            SCOPED_TRACE(QStringLiteral("%1 days, %2 periods, orientation %3, %4")
                             .arg(s.days)
                             .arg(s.periods)
                             .arg(s.orientation)
                             .arg(advanced ? QStringLiteral("advanced") : QStringLiteral("basic"))
                             .toStdString());
            Module1::gFirstWeekday = 1;
            Module1::gLastWeekday = s.days;
            Module1::gDaysPerWeek = s.days;
            Module1::gRegularLastWeekday = std::min(s.days, 6);
            Module1::gPeriodsPerDay = s.periods;
            Module1::gMorningPeriods = std::min(s.periods / 2, 5);
            Module1::gAfternoonPeriods = std::min(s.periods - Module1::gMorningPeriods, 4);
            Module1::gEveningPeriods = s.periods - Module1::gMorningPeriods - Module1::gAfternoonPeriods;
            Module1::gRegularLastPeriod = Module1::gMorningPeriods + Module1::gAfternoonPeriods;
            Module1::gTimetableOrientation = s.orientation;
            Module1::gInterfaceLevel = advanced ? 1 : 0;
            Module1::ShapeModelToCounts();
            FrmQxsz& w = showConditions();
            dialogs->prompts.clear();
            QCoreApplication::processEvents();
            ASSERT_EQ(Module1::gPeriodsPerDay, s.periods);
            int pageWidth = -1;
            for (int page = 0; page < w.tbsOptions->count(); ++page) {
                SCOPED_TRACE(page + 1);
                w.tbsOptions->setCurrentIndex(page);
                QCoreApplication::processEvents();
                ASSERT_EQ(w.Pages->currentIndex(), page);
                if (pageWidth < 0)
                    pageWidth = w.width();
                EXPECT_EQ(w.width(), pageWidth);
                EXPECT_LE(w.frameGeometry().width(), 1000);
                EXPECT_LE(w.frameGeometry().height(), 700);
                EXPECT_EQ(windows::scrollingBody(w), nullptr);
                EXPECT_EQ(testkit::squeezedControls(w).join(u'\n').toStdString(), "");
                EXPECT_EQ(controlsOutside(w, *w.Pages->currentWidget()).join(u'\n').toStdString(), "");
                // Periods across the week: every period of pages ⑥ and ⑦ in view without scrolling across.
                if (s.orientation == 1 && (page == 5 || page == 6)) {
                    const platform::TimetableGrid* week
                        = page == 5 ? setuptest::page6(w).MSFG[5] : setuptest::page7(w).MSFG[6];
                    EXPECT_EQ(week->horizontalScrollBar()->maximum(), 0);
                }
            }
            if (everyWidth < 0)
                everyWidth = pageWidth;
            EXPECT_EQ(pageWidth, everyWidth) << "the same width at every shape";
            if (s.days == 7 && s.periods == 12 && s.orientation == 1)
                for (int page = 0; page < w.tbsOptions->count(); ++page) {
                    w.tbsOptions->setCurrentIndex(page);
                    saveScreenshot(w,
                        QStringLiteral("FrmQxsz_7x12_across_%1_page%2.png")
                            .arg(advanced ? 2 : 1)
                            .arg(page + 1));
                }
            dialogs->prompts.clear();
            closeConditions();
            dialogs->prompts.clear();
        }
    }
    Module1::gTimetableOrientation = 0;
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
