// The scheduling window after a resize has settled and where its tips stand, driven offscreen: the grids
// are sized and counted for the new size as the load sizes them and show the timetables they showed (those
// without a place come back when the window grows again); a tip of the window covers no grid shown and no
// control of the band, at the smallest window and at a large one, also after a resize.
#include "FrmKbFixture.h"

#include "core/Model.h"
#include "platform/Random.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/ClassFinished.h"
#include "windows/gui/FrmXd.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace Module1;

namespace {

// What a grid shows: its title and every cell's text and colours.
struct Shown {
    std::vector<QString> texts;
    std::vector<int> colours;
    bool operator==(const Shown& o) const { return texts == o.texts && colours == o.colours; }
};

class FrmKbRegridTest : public FrmKbTest {
protected:
    void TearDown() override
    {
        schedule::setConsistencyChecks(nullptr);
        FrmKbTest::TearDown();
    }
    // The window of a screen of that size (pixels), shown, on the demonstration school or on a small
    // generated school without a timetable.
    FrmKb* openOn(int width, int height, bool demo)
    {
        adjusttest::setScreen(width * 15, height * 15);
        if (demo) {
            adjusttest::copyDemoSchool(tempDir.path(), true);
        } else {
            EXPECT_TRUE(generateSmallSchool());
        }
        gInterfaceLevel = 1;
        gShowAllWizardTips = 1;
        EXPECT_TRUE(EnterSchedulingWindow());
        FrmKb* w = platform::Forms::find<FrmKb>();
        if (!w)
            return nullptr;
        w->show();
        QApplication::processEvents();
        w->grids().settleResize();
        return w;
    }
    static void resizeAndSettle(FrmKb& w, int width, int height)
    {
        w.resize(width, height);
        QApplication::processEvents();
        w.grids().settleResize();
        QApplication::processEvents();
    }
    // What grid g shows: its cells' texts and colours.
    static Shown shownIn(const FrmKb& w, int g)
    {
        const platform::TimetableGrid* grid = w.grids().grid(g);
        Shown s;
        for (int r = 0; r < grid->rows(); ++r)
            for (int c = 0; c < grid->cols(); ++c) {
                s.texts.push_back(grid->textMatrix(r, c));
                s.colours.push_back(grid->cellBackColor(r, c));
                s.colours.push_back(grid->cellForeColor(r, c));
            }
        s.colours.push_back(grid->row());
        s.colours.push_back(grid->col());
        return s;
    }
    // The timetables shown in the small grids, by title.
    static std::map<QString, Shown> shownGrids(const FrmKb& w)
    {
        std::map<QString, Shown> shown;
        for (int g = 1; g < w.session().mGridCount; ++g)
            if (w.grids().grid(g)->isVisible())
                shown[w.grids().title(g)->text()] = shownIn(w, g);
        return shown;
    }
    // On a real screen the whole screen, the tip beside the window included.
    static void saveScreen(const QString& name)
    {
        if (QGuiApplication::platformName() == u"offscreen")
            return;
        QCoreApplication::processEvents();
        EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(
            QCoreApplication::applicationDirPath() + QLatin1Char('/') + name));
    }
    static const QAbstractScrollArea* gridScroll(const FrmKb& w)
    {
        return qobject_cast<const QAbstractScrollArea*>(
            w.grids().grid(0)->parentWidget()->parentWidget()->parentWidget());
    }
    // Every grid shown lies whole in the view of the grid area, which has nothing to scroll; the grids
    // reach near its right and bottom edges.
    static void expectGridsFillTheView(const FrmKb& w)
    {
        const QAbstractScrollArea* scroll = gridScroll(w);
        ASSERT_NE(scroll, nullptr);
        const QWidget* view = scroll->viewport();
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
        int right = 0, bottom = 0, shown = 0;
        for (int g = 0; g < w.session().mGridCount; ++g) {
            const platform::TimetableGrid* grid = w.grids().grid(g);
            if (!grid->isVisible())
                continue;
            ++shown;
            const QRect at(grid->mapTo(view, QPoint(0, 0)), grid->size());
            EXPECT_TRUE(view->rect().adjusted(0, 0, 1, 1).contains(at)) << g << " " << where(grid);
            right = std::max(right, at.right());
            bottom = std::max(bottom, at.bottom());
        }
        EXPECT_GT(shown, 1);
        // Less than one grid's width and one grid's height (with its title) is left over.
        const QSize place = w.grids().grid(1)->size();
        EXPECT_GT(right + place.width() + 2, view->width());
        EXPECT_GT(bottom + place.height() + w.grids().title(1)->height() + 2, view->height());
    }
    // The tip shown covers no grid or title shown and no control of the band.
    static void expectTipClear(const FrmKb& w, const char* when)
    {
        SCOPED_TRACE(when);
        const FrmXd* tip = platform::Forms::find<FrmXd>();
        ASSERT_NE(tip, nullptr);
        ASSERT_TRUE(tip->isVisible());
        const QRect at = tip->frameGeometry();
        const QWidget* view = gridScroll(w)->viewport();
        const QRect seen(view->mapToGlobal(QPoint(0, 0)), view->size());
        for (int g = 0; g < w.session().mGridCount; ++g)
            for (const QWidget* part : { static_cast<const QWidget*>(w.grids().grid(g)),
                     static_cast<const QWidget*>(w.grids().title(g)) })
                if (part->isVisible()) {
                    const QRect r = QRect(part->mapToGlobal(QPoint(0, 0)), part->size()).intersected(seen);
                    EXPECT_FALSE(r.intersects(at)) << tip->windowTitle().toStdString() << " over grid " << g;
                }
        for (const QWidget* control :
            w.boxes().bandWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control->isVisible()) {
                EXPECT_FALSE(QRect(control->mapToGlobal(QPoint(0, 0)), control->size()).intersects(at))
                    << tip->windowTitle().toStdString() << " over " << control->metaObject()->className()
                    << " " << where(control);
            }
        // Its text is shown whole.
        EXPECT_GE(tip->LblTs->height(), tip->LblTs->heightForWidth(tip->LblTs->width()));
    }
};

// Opened at 1600 x 1000 with a class and its teachers shown, made 1000 x 700 and 1600 x 1000 again: at each
// settled size the grids fill the grid area without scrolling; the smaller window shows a part of the
// timetables, each as it was, and the larger one all of them again, in the grids they stood in.
TEST_F(FrmKbRegridTest, SettledResizeSizesTheGridsAnewAndKeepsTheTimetablesShown)
{
    FrmKb* w = openOn(1600, 1000, true);
    ASSERT_NE(w, nullptr);
    clickFirstClass(*w);
    QApplication::processEvents();
    const QSize openedSize = w->size(); // as the load placed the window on this screen
    const int count = w->session().mGridCount;
    const QSize gridSize = w->grids().grid(1)->size();
    const QString classTitle = w->grids().title(0)->text();
    const Shown classGrid = shownIn(*w, 0);
    const std::map<QString, Shown> opened = shownGrids(*w);
    std::map<int, QString> openedTitles;
    for (int g = 1; g < count; ++g)
        openedTitles[g] = w->grids().title(g)->text();
    ASSERT_GE(opened.size(), 4u);
    expectGridsFillTheView(*w);

    resizeAndSettle(*w, 1000, 700);
    ASSERT_EQ(w->size(), QSize(1000, 700));
    {
        SCOPED_TRACE("1000 x 700");
        EXPECT_LT(w->session().mGridCount, count);
        expectGridsFillTheView(*w);
        EXPECT_EQ(w->grids().title(0)->text(), classTitle);
        EXPECT_TRUE(shownIn(*w, 0) == classGrid) << "the class grid as it was";
        const std::map<QString, Shown> small = shownGrids(*w);
        EXPECT_GE(small.size(), 1u);
        EXPECT_LT(small.size(), opened.size());
        for (const auto& [title, shown] : small) {
            ASSERT_EQ(opened.count(title), 1u) << title.toStdString();
            EXPECT_EQ(shown, opened.at(title)) << title.toStdString();
        }
        saveScreenshot(*w, QStringLiteral("FrmKb_regrid_1000x700.png"));
    }

    resizeAndSettle(*w, openedSize.width(), openedSize.height());
    {
        SCOPED_TRACE("1600 x 1000 again");
        EXPECT_EQ(w->session().mGridCount, count);
        EXPECT_EQ(w->grids().grid(1)->size(), gridSize);
        expectGridsFillTheView(*w);
        EXPECT_EQ(w->grids().title(0)->text(), classTitle);
        EXPECT_TRUE(shownIn(*w, 0) == classGrid) << "the class grid as it was";
        EXPECT_TRUE(shownGrids(*w) == opened);
        for (const auto& [g, title] : openedTitles)
            EXPECT_EQ(w->grids().title(g)->text(), title) << g;
    }

    // Another class chosen at the small size: growing shows its own teachers, not those set aside before.
    resizeAndSettle(*w, 1000, 700);
    w->boxes().selectOnly(schedule::ListBox::LstBj, 1);
    dialogs->answerNo(); // "查看本班下一批任课教师课表吗？": not every teacher has a grid at this size
    w->LstBj_Click();
    QApplication::processEvents();
    const std::map<QString, Shown> other = shownGrids(*w);
    resizeAndSettle(*w, openedSize.width(), openedSize.height());
    for (const auto& [title, shown] : shownGrids(*w))
        EXPECT_TRUE(other.count(title) == 1 || opened.count(title) == 0) << title.toStdString();
}

// What each grid's title names is what it reads: a teacher's or room's grid titled with its code, an empty
// title naming nobody; at the open, when a smaller window sets timetables aside (their titles emptied) and
// when they come back.
TEST_F(FrmKbRegridTest, TitlesNameWhatTheyReadThroughAResize)
{
    FrmKb* w = openOn(1600, 1000, true);
    ASSERT_NE(w, nullptr);
    clickFirstClass(*w);
    QApplication::processEvents();
    const QSize openedSize = w->size();
    const auto teachersNamed = [w] {
        std::vector<int> teachers;
        for (int g = 0; g < KbGridArea::kGrids; ++g) {
            const QString title = w->grids().title(g)->text();
            const int code = w->grids().gridCode(g);
            if (title.isEmpty()) {
                EXPECT_EQ(code, 0) << g;
                EXPECT_EQ(w->grids().gridTeacher(g), 0) << g;
            } else if (code > 0) {
                EXPECT_TRUE(title.startsWith(platform::Code(code, 3))) << g << " " << title.toStdString();
            }
            teachers.push_back(w->grids().gridTeacher(g));
        }
        return teachers;
    };
    const std::vector<int> opened = teachersNamed();
    EXPECT_GE(std::count_if(opened.begin(), opened.end(), [](int t) { return t > 0; }), 4);
    resizeAndSettle(*w, 1000, 700);
    {
        SCOPED_TRACE("1000 x 700");
        const std::vector<int> small = teachersNamed();
        EXPECT_LT(std::count_if(small.begin(), small.end(), [](int t) { return t > 0; }),
            std::count_if(opened.begin(), opened.end(), [](int t) { return t > 0; }));
    }
    resizeAndSettle(*w, openedSize.width(), openedSize.height());
    {
        SCOPED_TRACE("1600 x 1000 again");
        EXPECT_EQ(teachersNamed(), opened);
    }
}

// The hint page of the load stays in front of the grids through a resize, over the whole grid area.
TEST_F(FrmKbRegridTest, HintPageStaysInFrontThroughAResize)
{
    FrmKb* w = openOn(1600, 1000, true);
    ASSERT_NE(w, nullptr);
    // The page as the load leaves it when it has something to say.
    w->grids().Qbkbyc();
    w->grids().lblPqts()->setText(QStringLiteral("　　课表检查的结果。"));
    w->grids().placeHintPage();
    w->grids().lblPqts()->show();
    resizeAndSettle(*w, 1000, 700);
    EXPECT_TRUE(w->grids().lblPqts()->isVisible());
    for (int g = 0; g < w->session().mGridCount; ++g)
        EXPECT_FALSE(w->grids().grid(g)->isVisible()) << g;
    const int view = gridScroll(*w)->viewport()->width();
    EXPECT_GT(w->grids().lblPqts()->width(), view * 9 / 10);
    EXPECT_LE(w->grids().lblPqts()->width(), view);
}

struct TipCase {
    const char* name;
    int width, height;
};

class FrmKbTipPlaceTest : public FrmKbRegridTest, public testing::WithParamInterface<TipCase> { };

// "快排" of a small school: the tip of the finished timetables (12) stands clear of the grids and the band,
// and stays clear once the window has been made smaller or larger.
TEST_P(FrmKbTipPlaceTest, FinishedTimetablesTipCoversNoGridNorBandControl)
{
    const TipCase& k = GetParam();
    FrmKb* w = openOn(k.width, k.height, false);
    ASSERT_NE(w, nullptr);
    w->boxes().selectOnly(schedule::ListBox::LstBj, 0);
    dialogs->answerYes(); // "您用本方式排课吗？"
    platform::seedRandom(1);
    w->commands().Toolbar1ButtonWidget(QStringLiteral("快排"))->click();
    QApplication::processEvents();
    ASSERT_EQ(gScheduledClassCount, gTotalClassCount);
    const FrmXd* tip = platform::Forms::find<FrmXd>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->windowTitle(), QStringLiteral("操作向导12"));
    expectTipClear(*w, "after 快排");
    saveScreenshot(*w, QStringLiteral("FrmKb_tip12_%1.png").arg(QString::fromLatin1(k.name)));
    saveScreen(QStringLiteral("FrmKb_tip12_%1_screen.png").arg(QString::fromLatin1(k.name)));
    const QSize other = k.width > 1000 ? QSize(1000, 700) : QSize(1200, 700);
    resizeAndSettle(*w, other.width(), other.height());
    if (platform::Forms::find<FrmXd>())
        expectTipClear(*w, "resized");
}

// "快排" stuck at a class whose teacher can have no period: the tip of the hand-over (14) stands clear of
// the grids (the stuck lesson's teacher among them) and of the band.
TEST_P(FrmKbTipPlaceTest, HandOverTipCoversNoGridNorBandControl)
{
    const TipCase& k = GetParam();
    FrmKb* w = openOn(k.width, k.height, false);
    ASSERT_NE(w, nullptr);
    const QString item = w->classBox().lstBj()->item(0)->text();
    const int grade = platform::ValInt(item.left(2)), cls = platform::ValInt(item.mid(2, 2));
    const int teacher = gClassCourseData(1, 2, grade, cls);
    ASSERT_GT(teacher, 0);
    blockTeacherEverywhere(teacher);
    w->boxes().selectOnly(schedule::ListBox::LstBj, 0);
    dialogs->answerYes(); // "您用本方式排课吗？"
    platform::seedRandom(1);
    w->commands().Toolbar1ButtonWidget(QStringLiteral("快排"))->click();
    QApplication::processEvents();
    ASSERT_FALSE(w->session().mConflictCells.isEmpty());
    const FrmXd* tip = platform::Forms::find<FrmXd>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->windowTitle(), QStringLiteral("操作向导14"));
    expectTipClear(*w, "at the hand-over");
    saveScreenshot(*w, QStringLiteral("FrmKb_tip14_%1.png").arg(QString::fromLatin1(k.name)));
    saveScreen(QStringLiteral("FrmKb_tip14_%1_screen.png").arg(QString::fromLatin1(k.name)));
}

INSTANTIATE_TEST_SUITE_P(Windows, FrmKbTipPlaceTest,
    testing::Values(TipCase { "Smallest", 1000, 700 }, TipCase { "Large", 1600, 1000 }),
    [](const testing::TestParamInfo<TipCase>& info) { return std::string(info.param.name); });

} // namespace
