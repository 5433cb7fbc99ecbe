// The placing modes of the scheduling window on the demonstration school, on the smallest screen the window
// is made for and on a large one, with the display options of a first start (the class grid in large type,
// two rows of small grids high): "人师" (001廖凯洁, who teaches 语文 in 初一１班 and 初一２班) and "人室"
// (002音乐室) show the weeks of their classes beside the teacher's (room's) week on entering, after a class
// is chosen in the class box and after placements; "多班" shows its classes beside the class grid, not in a
// strip below it; "人班" keeps the teacher grids of its class. Every week shown holds its lessons whole in
// its cells. Leaving "人师" leaves the course box counting the lessons the class still has to place.
#include "FrmKbFixture.h"

#include "adjust/KbCells.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/BoxItemCounts.h"
#include "windows/OptionsString.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <utility>
#include <vector>

using namespace Module1;
using schedule::CellMark;

namespace {

using ClassCode = std::pair<int, int>; // grade, class

class FrmKbPlacingModesScreenTest : public FrmKbTest, public testing::WithParamInterface<QSize> {
protected:
    // The window on a copy of the demonstration school at the screen of the parameter; with
    // deleteFirstClass, 初一１班's timetable deleted, so that its lessons can be placed again.
    FrmKb* open(bool deleteFirstClass)
    {
        const QSize size = GetParam();
        adjusttest::setScreen(size.width() * 15, size.height() * 15);
        windows::DecodeOptionsString(windows::kDefaultOptionsString);
        adjusttest::copyDemoSchool(tempDir.path());
        gUsagePasswordState = 2;
        gInterfaceLevel = 1;
        if (!EnterSchedulingWindow())
            return nullptr;
        FrmKb* w = platform::Forms::find<FrmKb>();
        if (!w)
            return nullptr;
        w->show();
        QCoreApplication::processEvents();
        clickFirstClass(*w);
        first = classNamed(QStringLiteral("初一１班"));
        second = classNamed(QStringLiteral("初一２班"));
        if (!deleteFirstClass)
            return w;
        w->classBox().optYp()->setChecked(true);
        w->classBox().OptYp_Click();
        w->boxes().selectOnly(schedule::ListBox::LstBj, row(w->classBox().lstBj(), code(first)));
        dialogs->answerYes(); // the class
        dialogs->answerYes(); // delete its timetable
        dialogs->answerYes(); // for sure
        if (gUnifiedLessonCount > 0)
            dialogs->answerYes(); // keep the unified lessons
        w->commands().Toolbar1_ButtonMenuClick(QStringLiteral("删除被选班级课表"));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        w = platform::Forms::find<FrmKb>();
        if (w)
            QCoreApplication::processEvents();
        return w;
    }
    static ClassCode classNamed(const QString& name)
    {
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                if (platform::Trim(gClassNames(g, c)) == name)
                    return { g, c };
        return { 0, 0 };
    }
    static QString code(ClassCode k) { return platform::Code(k.first, 2) + platform::Code(k.second, 2); }
    static int row(const QListWidget* box, const QString& start)
    {
        for (int i = 0; i < box->count(); ++i)
            if (box->item(i)->text().startsWith(start))
                return i;
        return -1;
    }
    static int courseCode(const QString& name)
    {
        for (int k = 0; k < gCourseCount; ++k)
            if (platform::Trim(gCourseNames[k]) == name)
                return k;
        return -1;
    }
    // The teacher (or room) chosen in its box as a press chooses it.
    static void choose(FrmKb& w, bool teacher, int codeNumber)
    {
        QListWidget* box = teacher ? w.teacherBox().lstJs() : w.teacherBox().lstJshi();
        box->clearSelection();
        const int r = row(box, platform::Code(codeNumber, 3));
        ASSERT_GE(r, 0);
        box->setCurrentRow(r);
        box->item(r)->setSelected(true);
        if (teacher)
            w.teacherBox().LstJs_MouseDown(Qt::LeftButton);
        else
            w.teacherBox().LstJshi_MouseDown(Qt::LeftButton);
    }
    static void chooseClass(FrmKb& w, ClassCode k)
    {
        const int r = row(w.classBox().lstBj(), code(k));
        ASSERT_GE(r, 0);
        w.boxes().selectOnly(schedule::ListBox::LstBj, r);
        w.LstBj_Click();
        QCoreApplication::processEvents();
    }
    static void click(FrmKb& w, int day, int period)
    {
        const adjust::CellAddress a = adjust::CellOf(day, period);
        platform::TimetableGrid* g = w.grids().grid(0);
        g->setRow(a.row);
        g->setCol(a.col);
        emit g->clicked(a.row, a.col);
        QCoreApplication::processEvents();
    }
    // A period grid 0's verdicts allow (white) at which the class has no lesson.
    static bool whitePeriod(const FrmKb& w, ClassCode k, int& day, int& period)
    {
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p) {
                const CellMark m = w.session().cellMark(0, d, p);
                if ((m == CellMark::Allowed || m == CellMark::Required)
                    && gClassTimetable(1, d, p, k.first, k.second).isEmpty()) {
                    day = d;
                    period = p;
                    return true;
                }
            }
        return false;
    }
    // The shown small grid whose title names the class; 0 when none.
    static int gridOf(const FrmKb& w, ClassCode k)
    {
        for (int g = 1; g < w.session().mGridCount && g < KbGridArea::kGrids; ++g) {
            const schedule::GridTitle t = w.grids().gridTitleOf(g);
            if (t.names == schedule::GridTitle::Names::Class && t.code == k.first && t.cls == k.second
                && w.grids().grid(g)->isVisible() && w.grids().title(g)->isVisible())
                return g;
        }
        return 0;
    }
    static QRect inWindow(const FrmKb& w, const QWidget* control)
    {
        return QRect(control->mapTo(&w, QPoint(0, 0)), control->size());
    }
    // Each class's week shown in a small grid of its own with its title: beside or below the class grid
    // and the other weeks (none covering another), every text whole in its cell, every lesson of the
    // class in its cell by the course's first n name characters. With inView, wholly in the window.
    void expectWeeks(
        const FrmKb& w, const std::vector<ClassCode>& classes, int n, bool inView, const char* when)
    {
        SCOPED_TRACE(when);
        std::vector<QRect> taken { inWindow(w, w.grids().grid(0)), inWindow(w, w.grids().title(0)) };
        for (const ClassCode& k : classes) {
            SCOPED_TRACE(code(k).toStdString());
            const int g = gridOf(w, k);
            ASSERT_GT(g, 0) << "the week is shown";
            const platform::TimetableGrid* grid = w.grids().grid(g);
            const QRect place = inWindow(w, grid).united(inWindow(w, w.grids().title(g)));
            for (const QRect& other : taken)
                EXPECT_FALSE(place.intersects(other)) << where(grid);
            taken.push_back(place);
            if (inView) {
                EXPECT_TRUE(w.rect().contains(place)) << where(grid);
            }
            for (int r = 0; r < grid->rows(); ++r)
                for (int c = 0; c < grid->cols(); ++c)
                    EXPECT_LE(grid->textWidth(grid->textMatrix(r, c)), grid->columnWidth(c))
                        << r << "," << c << " " << grid->textMatrix(r, c).toStdString();
            for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                for (int p = 1; p <= gPeriodsPerDay; ++p) {
                    const QString lesson = gClassTimetable(1, d, p, k.first, k.second);
                    const QString expected = adjust::ClassCellCourseText(lesson, n).trimmed();
                    const adjust::CellAddress a = adjust::CellOf(d, p);
                    const QString shown = grid->textMatrix(a.row, a.col);
                    if (expected.isEmpty())
                        EXPECT_TRUE(shown.trimmed().isEmpty()) << d << "," << p << " " << shown.toStdString();
                    else
                        EXPECT_TRUE(shown.contains(expected)) << d << "," << p << " " << shown.toStdString()
                                                              << " for " << expected.toStdString();
                }
        }
    }
    ClassCode first, second;
};

TEST_P(FrmKbPlacingModesScreenTest, ATeachersClassesStayBesideHisWeekAndTheCourseBoxCountsWhatIsLeft)
{
    FrmKb* w = open(true);
    ASSERT_NE(w, nullptr);
    const int chinese = courseCode(QStringLiteral("语文"));
    ASSERT_GE(chinese, 0);
    int weekly = 0;
    for (int r = 1; r <= gClassCourseCount(first.first, first.second); ++r)
        if (gClassCourseData(r, 1, first.first, first.second) == chinese
            && gClassCourseData(r, 2, first.first, first.second) == 1)
            weekly = gClassCourseData(r, 3, first.first, first.second);
    ASSERT_GE(weekly, 2) << "001 teaches 语文 in 初一１班";

    choose(*w, true, 1);
    w->commands().Toolbar1_ButtonClick(QStringLiteral("人师"));
    ASSERT_EQ(gOperationMode, QStringLiteral("人师"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->grids().title(0)->text().startsWith(QStringLiteral("001")));
    EXPECT_EQ(w->classBox().lstBj()->count(), 2);
    expectWeeks(*w, { first, second }, 1, true, "entered");
    if (GetParam().width() == 1000)
        saveScreenshot(*w, QStringLiteral("FrmKb_by_teacher_1000x700.png"));

    chooseClass(*w, first);
    expectWeeks(*w, { first, second }, 1, true, "class chosen");
    for (int placed = 0; placed < 2; ++placed) {
        int day = 0, period = 0;
        ASSERT_TRUE(whitePeriod(*w, first, day, period)) << placed;
        click(*w, day, period);
        ASSERT_EQ(
            platform::ValInt(gClassTimetable(1, day, period, first.first, first.second).left(3)), chinese);
        const adjust::CellAddress a = adjust::CellOf(day, period);
        const int k = gridOf(*w, first);
        ASSERT_GT(k, 0);
        EXPECT_FALSE(w->grids().grid(k)->textMatrix(a.row, a.col).trimmed().isEmpty())
            << "the placing is shown";
    }
    expectWeeks(*w, { first, second }, 1, true, "two placed");

    w->boxes().cmdTC()->click();
    w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_TRUE(w->classBox().optWp()->isChecked());
    EXPECT_EQ(w->boxes().HNj(), first.first);
    EXPECT_EQ(w->boxes().HBj(), first.second);
    const int item = row(w->courseBox().lstKc(), platform::Code(chinese, 3));
    ASSERT_GE(item, 0);
    const QString text = w->courseBox().lstKc()->item(item)->text();
    EXPECT_EQ(schedule::boxitems::itemCount(text, schedule::boxitems::kCountAt), weekly - 2)
        << text.toStdString();
}

TEST_P(FrmKbPlacingModesScreenTest, ARoomsClassesStayThroughAClassChosenAndAPlacement)
{
    FrmKb* w = open(true);
    ASSERT_NE(w, nullptr);
    choose(*w, false, 2);
    w->commands().Toolbar1_ButtonClick(QStringLiteral("人室"));
    ASSERT_EQ(gOperationMode, QStringLiteral("人室"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->grids().title(0)->text().startsWith(QStringLiteral("002")));
    const auto listed = [&] {
        std::vector<ClassCode> classes;
        for (int i = 0; i < w->classBox().lstBj()->count(); ++i) {
            int g = 0, c = 0;
            w->boxes().Bjksnjbj(i, g, c);
            classes.emplace_back(g, c);
        }
        return classes;
    };
    const std::vector<ClassCode> classes = listed();
    ASSERT_EQ(classes.size(), size_t(gTotalClassCount)) << "every class has 音乐 in the music room";
    expectWeeks(*w, classes, 1, false, "entered");

    chooseClass(*w, first);
    expectWeeks(*w, classes, 1, false, "class chosen");
    if (GetParam().width() == 1000)
        saveScreenshot(*w, QStringLiteral("FrmKb_by_room_1000x700.png"));
    int day = 0, period = 0;
    ASSERT_TRUE(whitePeriod(*w, first, day, period));
    click(*w, day, period);
    EXPECT_EQ(platform::ValInt(gClassTimetable(1, day, period, first.first, first.second).mid(6, 3)), 2);
    expectWeeks(*w, classes, 1, false, "placed");
}

TEST_P(FrmKbPlacingModesScreenTest, SeveralClassesStandBesideTheClassGridAndGiveWayToTheTeachers)
{
    FrmKb* w = open(false);
    ASSERT_NE(w, nullptr);
    w->classBox().lstBj()->clearSelection();
    std::vector<ClassCode> classes;
    for (int i : { 0, 1, 2 }) {
        w->classBox().lstBj()->item(i)->setSelected(true);
        int g = 0, c = 0;
        w->boxes().Bjksnjbj(i, g, c);
        classes.emplace_back(g, c);
    }
    w->commands().Toolbar1_ButtonMenuClick(QStringLiteral("查看多张班级课表"));
    ASSERT_EQ(gOperationMode, QStringLiteral("多班"));
    QCoreApplication::processEvents();
    QString style = w->session().mClassGridStyle;
    expectWeeks(*w, classes, adjust::CourseCharsOfStyle(style), true, "several classes");
    // Beside the class grid, where the area is free, not in a strip below it.
    const QRect classGrid = inWindow(*w, w->grids().grid(0));
    for (const ClassCode& k : classes)
        if (const int g = gridOf(*w, k); g > 0) {
            EXPECT_LT(inWindow(*w, w->grids().grid(g)).top(), classGrid.bottom())
                << where(w->grids().grid(g));
        }
    if (GetParam().width() == 1000)
        saveScreenshot(*w, QStringLiteral("FrmKb_several_classes_1000x700.png"));

    // A class clicked: the class view, its teachers' grids at the layout's places beside each other.
    chooseClass(*w, classes[1]);
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    std::vector<QRect> shown { classGrid };
    for (int g = 1; g < w->session().mGridCount; ++g) {
        if (!w->grids().grid(g)->isVisible())
            continue;
        EXPECT_EQ(w->grids().gridTitleOf(g).names, schedule::GridTitle::Names::Teacher) << g;
        const QRect r = inWindow(*w, w->grids().grid(g));
        for (const QRect& other : shown)
            EXPECT_FALSE(r.intersects(other)) << g << " " << where(w->grids().grid(g));
        shown.push_back(r);
    }
    EXPECT_GT(shown.size(), size_t(1));
}

TEST_P(FrmKbPlacingModesScreenTest, PlacingByClassKeepsTheTeachersOfTheClassInView)
{
    FrmKb* w = open(true);
    ASSERT_NE(w, nullptr);
    w->classBox().optWp()->setChecked(true);
    w->classBox().OptWp_Click();
    chooseClass(*w, first);
    const auto expectTeachers = [&](const char* when) {
        SCOPED_TRACE(when);
        int teachers = 0;
        for (int g = 1; g < w->session().mGridCount; ++g)
            if (w->grids().grid(g)->isVisible()) {
                EXPECT_EQ(w->grids().gridTitleOf(g).names, schedule::GridTitle::Names::Teacher) << g;
                EXPECT_FALSE(inWindow(*w, w->grids().grid(g)).intersects(inWindow(*w, w->grids().grid(0))));
                ++teachers;
            }
        EXPECT_GT(teachers, 0);
    };
    w->commands().Toolbar1_ButtonClick(QStringLiteral("人班"));
    ASSERT_EQ(gOperationMode, QStringLiteral("人班"));
    QCoreApplication::processEvents();
    expectTeachers("entered");
    int day = 0, period = 0;
    ASSERT_TRUE(whitePeriod(*w, first, day, period));
    const QString before = gClassTimetable(1, day, period, first.first, first.second);
    click(*w, day, period);
    EXPECT_NE(gClassTimetable(1, day, period, first.first, first.second), before);
    expectTeachers("placed");
}

INSTANTIATE_TEST_SUITE_P(Screens, FrmKbPlacingModesScreenTest,
    testing::Values(QSize(1000, 700), QSize(1600, 1000)), [](const testing::TestParamInfo<QSize>& info) {
        return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
    });

} // namespace
