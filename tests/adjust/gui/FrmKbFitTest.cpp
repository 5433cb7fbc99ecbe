// The scheduling window on the smallest screen and on a large one, driven offscreen on the demonstration
// school: the band keeps its design places on a window as wide as the design, fits the window of every
// screen and of every resize, and grows at 1600 x 1000, where the boxes show
// their contents without scrolling, the 期限 box shows both its items whatever is chosen, and the grids
// take the room below the band; a cut grid title or list item shows its whole text in a tooltip.
#include "FrmKbFixture.h"
#include "KbCommandSight.h"

#include "adjust/KbLayout.h"
#include "core/Model.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>
#include <QToolTip>
#include <iostream>

using namespace Module1;

namespace {

class FrmKbFitTest : public FrmKbTest {
protected:
    FrmKb* openOn(int widthPixels, int heightPixels)
    {
        adjusttest::setScreen(widthPixels * 15, heightPixels * 15);
        adjusttest::copyDemoSchool(tempDir.path(), true);
        EXPECT_TRUE(EnterSchedulingWindow());
        FrmKb* w = platform::Forms::find<FrmKb>();
        if (w) {
            clickFirstClass(*w);
            QApplication::processEvents();
        }
        return w;
    }
    // Every item of the list lies whole inside its visible area (a hidden list has nothing to show).
    static bool showsAll(const QListWidget* l)
    {
        if (l->isHidden())
            return true;
        for (int i = 0; i < l->count(); ++i)
            if (!l->viewport()->rect().contains(l->visualItemRect(l->item(i)))) {
                const QRect r = l->visualItemRect(l->item(i)), v = l->viewport()->rect();
                std::cerr << "item " << i << " at " << r.x() << "," << r.y() << " " << r.width() << "x"
                          << r.height() << " outside " << v.width() << "x" << v.height() << "\n";
                return false;
            }
        return true;
    }
    static int twips(int pixels) { return int(platform::pixelsToTwips(pixels)); }
};

TEST_F(FrmKbFitTest, SmallestScreenKeepsTheGridSizesAndTheBandItsDesignWhereItEndsAtTheMargin)
{
    FrmKb* w = openOn(1024, 768);
    ASSERT_NE(w, nullptr);
    ASSERT_GE(gRoomCount, 1);
    // The grids keep the sizes their font gives them.
    EXPECT_EQ(w->grids().grid(1)->width(),
        platform::twipsToPixels(adjust::SizeGrids(twips(w->width()), twips(w->height())).width));
    EXPECT_TRUE(showsAll(w->layers().lstCqls()));
    EXPECT_TRUE(showsAll(w->layers().lstQzzk()));
    saveScreenshot(*w, QStringLiteral("FrmKb_1024x768.png"));

    // A window whose right margin (8 pixels) falls where the room frame ends: the design places, to the
    // pixel the window's width allows.
    w->resize(platform::twipsToPixels(16188) + 9, w->height());
    QApplication::processEvents();
    const struct {
        const QWidget* frame;
        int left, width;
    } design[] = {
        { w->commands().fraZt(), 30, 870 },
        { w->boxes().fraTs(), 936, 2565 },
        { w->classBox().fraBj(), 3564, 2950 },
        { w->boxes().fraQx(), 6552, 900 },
        { w->courseBox().fraKc(), 7490, 2860 },
        { w->teacherBox().fraJs(), 10380, 3705 },
        { w->teacherBox().fraJshi(), 14088, 2100 },
    };
    for (const auto& d : design) {
        EXPECT_NEAR(d.frame->x(), platform::twipsToPixels(d.left), 1) << where(d.frame);
        EXPECT_NEAR(d.frame->width(), platform::twipsToPixels(d.width), 1) << where(d.frame);
        EXPECT_EQ(d.frame->height(), platform::twipsToPixels(1485));
    }
}

TEST_F(FrmKbFitTest, LargeScreenGrowsTheBoxesAndTheGrids)
{
    FrmKb* w = openOn(1600, 1000);
    ASSERT_NE(w, nullptr);
    EXPECT_GT(w->teacherBox().fraJs()->width(), platform::twipsToPixels(3705));
    EXPECT_GT(w->boxes().fraTs()->height(), platform::twipsToPixels(1485));
    // The class, course and teacher boxes show every item; the hint box needs no scroll bar.
    for (const QListWidget* l : { w->classBox().lstBj(), w->courseBox().lstKc(), w->teacherBox().lstJs() }) {
        ASSERT_GT(l->count(), 0);
        EXPECT_TRUE(showsAll(l)) << l->parentWidget()->objectName().toStdString() << " " << l->count();
        EXPECT_FALSE(l->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(l->verticalScrollBar()->isVisible());
    }
    EXPECT_EQ(w->boxes().txtTs()->verticalScrollBar()->maximum(), 0)
        << w->boxes().txtTs()->toPlainText().toStdString();
    // Choosing the temporary layer leaves both items of the 期限 box in sight.
    w->layers().lstCqls()->setCurrentRow(1);
    w->layers().lstCqls()->scrollToItem(w->layers().lstCqls()->item(1));
    EXPECT_TRUE(showsAll(w->layers().lstCqls()));
    EXPECT_TRUE(showsAll(w->layers().lstQzzk()));
    w->layers().lstCqls()->setCurrentRow(0);

    // The visible grids reach near the window's right and bottom edges.
    int right = 0, bottom = 0;
    for (int g = 0; g < w->session().mGridCount; ++g) {
        const platform::TimetableGrid* grid = w->grids().grid(size_t(g));
        if (!grid->isVisible())
            continue;
        const QRect r(grid->mapTo(w, QPoint(0, 0)), grid->size());
        right = std::max(right, r.right());
        bottom = std::max(bottom, r.bottom());
        EXPECT_LE(r.right(), w->width()) << g;
        EXPECT_LE(r.bottom(), w->height()) << g;
    }
    EXPECT_GT(right, w->width() * 9 / 10);
    EXPECT_GT(bottom, w->height() * 85 / 100);
    saveScreenshot(*w, QStringLiteral("FrmKb_1600x1000.png"));
}

// The grids follow every resize of the window: made smaller than the screen it opened on, every grid shown
// keeps room for all its rows, each as high as its font, and the grid area scrolls over what the window
// cannot hold; made larger, the grids spread over the room below the band.
TEST_F(FrmKbFitTest, GridsFollowEveryResizeAndScrollWhereTheyCannotFit)
{
    struct Case {
        const char* name;
        int openWidth, openHeight, width, height;
        bool larger;
    };
    for (const Case& c : { Case { "1600x1000 to 1000x700", 1600, 1000, 1000, 700, false },
             Case { "1024x768 to 1600x1000", 1024, 768, 1600, 1000, true } }) {
        SCOPED_TRACE(c.name);
        platform::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FrmKb* w = openOn(c.openWidth, c.openHeight);
        ASSERT_NE(w, nullptr);
        w->show();
        // What is checked is the stretch that follows the resize at once; the re-fit a moment later (which
        // a slow run could reach inside processEvents) is FrmKbRegridTest's.
        w->grids().hooks.mayRegrid = [] { return false; };
        // A window is made larger on a screen that holds it: the kit caps every window at the screen.
        adjusttest::setScreen(std::max(c.openWidth, c.width) * 15, std::max(c.openHeight, c.height) * 15);
        w->resize(c.width, c.height);
        QApplication::processEvents();
        const QWidget* area = w->grids().grid(0)->parentWidget();
        const QWidget* view = area->parentWidget(); // the scrolled frame's view
        int right = 0, bottom = 0, shown = 0;
        for (int g = 0; g < w->session().mGridCount; ++g) {
            const platform::TimetableGrid* grid = w->grids().grid(g);
            if (!grid->isVisible())
                continue;
            ++shown;
            const int rowHeight = QFontMetrics(grid->font()).height();
            const QRect last = grid->cellRect(grid->rows() - 1, grid->cols() - 1);
            EXPECT_LE(last.bottom(), grid->viewport()->height() + 1) << g;
            for (int r = 0; r < grid->rows(); ++r)
                EXPECT_GE(grid->rowHeight(r), rowHeight) << g << " row " << r;
            const QRect at(grid->mapTo(view, QPoint(0, 0)), grid->size());
            right = std::max(right, at.right());
            bottom = std::max(bottom, at.bottom());
        }
        ASSERT_GT(shown, 1);
        if (c.larger) {
            // Across the width, and down as far as the layout of the smaller window reached, grown with the
            // window.
            EXPECT_GT(right, view->width() * 9 / 10);
            EXPECT_GT(bottom, view->height() * 3 / 4);
        } else {
            // What lies beyond the view is reached by scrolling.
            EXPECT_GE(area->width(), right - w->grids().grid(0)->mapTo(view, QPoint(0, 0)).x());
            const auto* scroll = qobject_cast<const QAbstractScrollArea*>(view->parentWidget());
            ASSERT_NE(scroll, nullptr);
            if (area->height() > view->height()) {
                EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
            }
            if (area->width() > view->width()) {
                EXPECT_GT(scroll->horizontalScrollBar()->maximum(), 0);
            }
        }
        saveScreenshot(*w, QStringLiteral("FrmKb_resized_%1x%2.png").arg(c.width).arg(c.height));
    }
}

// A grid title too long for its label shows its whole text and then what a click does.
TEST_F(FrmKbFitTest, CutGridTitleShowsItsWholeTextInATooltip)
{
    FrmKb* w = openOn(1024, 768);
    ASSERT_NE(w, nullptr);
    platform::ClickLabel* title = w->grids().title(1);
    title->resize(platform::twipsToPixels(600), title->height());
    title->setText(QStringLiteral("001廖凯洁 语初一(1)初一(2) 周12节"));
    title->setToolTip(QStringLiteral("在此单击显示详细的教师课表"));
    title->show();
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), title->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(title, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), title->text() + QStringLiteral("\n在此单击显示详细的教师课表"));
    QToolTip::hideText();
}

// The ordinary band on the windows of several screens, also after the window is resized: its frames side by
// side inside the window, their controls inside them, the room frame shown whole.
struct ScreenCase {
    const char* name;
    int width, height; // pixels
};

void PrintTo(const ScreenCase& c, std::ostream* os)
{
    *os << c.name;
}

class FrmKbBandFitTest : public FrmKbFitTest, public testing::WithParamInterface<ScreenCase> {
protected:
    static std::vector<QWidget*> bandRow(const FrmKb& w)
    {
        const KbBoxesBand& b = w.boxes();
        return { w.commands().fraZt(), b.fraTs(), w.classBox().fraBj(), b.fraQx(), w.courseBox().fraKc(),
            w.teacherBox().fraJs(), w.teacherBox().fraJshi() };
    }
    static void expectBandFits(const FrmKb& w, const char* when)
    {
        SCOPED_TRACE(when);
        const KbBoxesBand& b = w.boxes();
        for (const QWidget* frame : bandRow(w)) {
            EXPECT_FALSE(frame->isHidden()) << where(frame);
            EXPECT_EQ(frame->height(), b.fraTs()->height()) << where(frame);
        }
        expectSideBySide(w, bandRow(w));
        // The room frame ends at the window's right margin.
        EXPECT_NEAR(
            w.teacherBox().fraJshi()->geometry().right() + 1, w.width() - platform::twipsToPixels(120), 1);
        expectTeacherBoxBesideItsOptions(w.teacherBox());
        // The class frame's options side by side above the class box.
        EXPECT_FALSE(w.classBox().optWp()->geometry().intersects(w.classBox().optYp()->geometry()));
        EXPECT_LE(w.classBox().optYp()->geometry().bottom(), w.classBox().lstBj()->y());
    }
};

TEST_P(FrmKbBandFitTest, TheBandFitsTheWindowOfTheScreenAndFollowsItsSize)
{
    const ScreenCase& k = GetParam();
    FrmKb* w = openOn(k.width, k.height);
    ASSERT_NE(w, nullptr);
    ASSERT_GE(gRoomCount, 1);
    expectBandFits(*w, "opened");
    saveScreenshot(*w, QStringLiteral("FrmKb_band_%1.png").arg(QString::fromLatin1(k.name)));
    std::vector<QRect> opened;
    for (const QWidget* frame : bandRow(*w))
        opened.push_back(frame->geometry());
    const QSize size = w->size();
    for (const int change : { -120, 160 }) {
        w->resize(size.width() + change, size.height());
        QApplication::processEvents();
        expectBandFits(*w, change < 0 ? "narrower" : "wider");
    }
    // Back at its size the band stands where it stood.
    w->resize(size);
    QApplication::processEvents();
    const std::vector<QWidget*> row = bandRow(*w);
    for (size_t i = 0; i < row.size(); ++i)
        EXPECT_EQ(row[i]->geometry(), opened[i]) << where(row[i]);
}

INSTANTIATE_TEST_SUITE_P(Screens, FrmKbBandFitTest,
    testing::Values(ScreenCase { "Smallest", 1024, 768 }, ScreenCase { "TestScreen", 1440, 840 },
        ScreenCase { "Large", 1600, 1000 }),
    [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

} // namespace

// Every toolbar command stays within reach: a button the toolbar has no room for is listed by its "»",
// whose choice runs the button as a press on it does.
TEST_F(FrmKbFitTest, ToolbarButtonsThatDoNotFitAreListedByTheOverflowButton)
{
    for (const QSize size : { QSize(1000, 700), QSize(1600, 1000) }) {
        SCOPED_TRACE(size.width());
        platform::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FrmKb* w = openOn(size.width(), size.height());
        ASSERT_NE(w, nullptr);
        w->show();
        w->resize(size);
        QApplication::processEvents();
        KbCommandSet& commands = w->commands();
        const QStringList listed = adjusttest::overflowCaptions(commands);
        int hidden = 0;
        for (int i = 1; i <= KbCommandSet::kButtons; ++i) {
            const QToolButton* face = commands.Toolbar1ButtonWidget(i);
            if (!face || !commands.Toolbar1ButtonVisible(i) || !face->isHidden())
                continue;
            ++hidden;
            const bool inList
                = listed.contains(face->text()) || listed.contains(face->text() + QStringLiteral("…"));
            EXPECT_TRUE(inList) << face->text().toStdString();
        }
        if (hidden > 0) {
            ASSERT_NE(commands.toolbarOverflow(), nullptr);
            EXPECT_TRUE(commands.toolbarOverflow()->isVisible());
            EXPECT_NE(commands.toolbarOverflow()->menu(), nullptr);
        }
        if (size.width() == 1000)
            saveScreenshot(*w, QStringLiteral("FrmKb_toolbar_1000x700.png"));
    }
}
