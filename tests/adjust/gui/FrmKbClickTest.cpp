// Clicks on the scheduling window's grids: the view reactions of the class grid and the teacher grids on
// the demonstration school, the routes of every mode word, and the parking places' labels.
#include "FrmKbFixture.h"

#include "adjust/KbCells.h"
#include "check/FloatingWindowLink.h"
#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/RulePredicates.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <map>

using namespace Module1;

namespace {

class FrmKbClickTest : public FrmKbTest {
protected:
    FrmKb& openDemo()
    {
        adjusttest::copyDemoSchool(tempDir.path());
        EXPECT_TRUE(EnterSchedulingWindow());
        FrmKb* w = platform::Forms::find<FrmKb>();
        clickFirstClass(*w);
        return *w;
    }
    // A click of the user on a cell: the cell becomes current, then the grid reports the click.
    static void click(FrmKb& w, int grid, int row, int col)
    {
        platform::TimetableGrid* g = w.grids().grid(grid);
        g->setRow(row);
        g->setCol(col);
        emit g->clicked(row, col);
    }
    // The class-grid cells (row, col) holding that text.
    static std::vector<std::pair<int, int>> cellsWithText(const FrmKb& w, const QString& text)
    {
        std::vector<std::pair<int, int>> out;
        const platform::TimetableGrid* g = w.grids().grid(0);
        for (int r = 1; r < g->rows(); ++r)
            for (int c = 1; c < g->cols(); ++c)
                if (g->textMatrix(r, c) == text)
                    out.push_back({ r, c });
        return out;
    }
    // The first class-grid cell whose lesson stands in the week more than once.
    static std::pair<int, int> repeatedLesson(const FrmKb& w)
    {
        const platform::TimetableGrid* g = w.grids().grid(0);
        for (int r = 1; r < g->rows(); ++r)
            for (int c = 1; c < g->cols(); ++c)
                if (!g->textMatrix(r, c).trimmed().isEmpty()
                    && cellsWithText(w, g->textMatrix(r, c)).size() >= 2)
                    return { r, c };
        return { 0, 0 };
    }
    bool on(FrmKb& w, const char* entry)
    {
        return w.commands().entryOn(w.commands().menuEntry(QString::fromLatin1(entry)));
    }
};

TEST_F(FrmKbClickTest, ClassViewClickSelectsTheLessonMarksItsCellsAndASecondClickClearsThem)
{
    FrmKb& w = openDemo();
    ASSERT_EQ(gOperationMode, QStringLiteral("查班"));
    ASSERT_TRUE(w.grids().title(0)->text().startsWith(QStringLiteral("初一")));
    const auto [row, col] = repeatedLesson(w);
    ASSERT_GT(row, 0);
    platform::TimetableGrid* grid = w.grids().grid(0);
    const QString text = grid->textMatrix(row, col);
    adjust::DayPeriod at;
    ASSERT_TRUE(adjust::DayPeriodOf(row, col, at));
    int course = 0, teacher = 0, room = 0;
    QString kind;
    DecodeClassCell(7, 1, at.day, at.period, course, teacher, room, kind);
    ASSERT_GT(teacher, 0);
    w.commands().setCommandOn(QStringLiteral("MnuScbjkbyjk"), false);

    click(w, 0, row, col);
    EXPECT_EQ(w.mSelectedWeekday, at.day);
    EXPECT_EQ(w.mSelectedPeriod, at.period);
    EXPECT_EQ(w.commands().lblZt()->text(), QStringLiteral("查班"));
    EXPECT_EQ(w.commands().lblZt1()->text(), QStringLiteral("查看班级课表"));
    // Its teacher and course are chosen.
    const QListWidget* teachers = w.teacherBox().lstJs();
    for (int i = 0; i < teachers->count(); ++i)
        EXPECT_EQ(
            teachers->item(i)->isSelected(), platform::ValInt(teachers->item(i)->text().left(3)) == teacher)
            << i;
    ASSERT_NE(w.courseBox().lstKc()->currentItem(), nullptr);
    EXPECT_EQ(platform::ValInt(w.courseBox().lstKc()->currentItem()->text().left(3)), course);
    // The same lessons pink, the clicked one light orange.
    const auto same = cellsWithText(w, text);
    for (const auto& [r, c] : same)
        EXPECT_EQ(grid->cellBackColor(r, c),
            r == row && c == col ? adjust::colour::LightOrange : adjust::colour::Pink)
            << r << "," << c;
    EXPECT_EQ(grid->row(), row);
    EXPECT_EQ(grid->col(), col);
    // Lock or unlock by the kind of the long-term cell; delete one lesson enabled.
    const bool locked = gClassTimetable(1, at.day, at.period, 7, 1).mid(9, 1) == u"1"
        || gClassTimetable(1, at.day, at.period, 7, 1).mid(9, 1) == u"3";
    EXPECT_EQ(on(w, "MnuSd"), !locked);
    EXPECT_EQ(on(w, "MnuJs"), locked);
    EXPECT_TRUE(on(w, "MnuScbjkbyjk"));
    EXPECT_EQ(w.commands().Toolbar1Button(23)->isEnabled(), !locked);
    EXPECT_EQ(w.commands().Toolbar1Button(24)->isEnabled(), locked);

    // A click on another pink cell of the lesson clears the marks and marks that cell alone.
    const auto other = same[0].first == row && same[0].second == col ? same[1] : same[0];
    click(w, 0, other.first, other.second);
    for (const auto& [r, c] : same)
        EXPECT_EQ(grid->cellBackColor(r, c) == adjust::colour::Pink, false) << r << "," << c;
    EXPECT_EQ(grid->cellBackColor(other.first, other.second), adjust::colour::LightOrange);
    // The light-orange cell itself does not count as marked: clicked again, it marks the lesson again.
    click(w, 0, other.first, other.second);
    EXPECT_EQ(grid->cellBackColor(row, col), adjust::colour::Pink);

    // A click on a teacher grid marks that teacher's equal lessons light pink; a second one clears them.
    int h = 1;
    while (h < w.session().mGridCount && platform::ValInt(w.grids().title(h)->text().left(3)) != teacher)
        ++h;
    ASSERT_LT(h, w.session().mGridCount);
    const adjust::CellAddress cell = adjust::CellOf(at.day, at.period);
    click(w, h, cell.row, cell.col);
    const QString lesson = gTeacherTimetable(1, at.day, at.period, teacher);
    int marked = 0, expected = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            const adjust::CellAddress a = adjust::CellOf(d, p);
            const bool equal = gTeacherTimetable(1, d, p, teacher) == lesson;
            expected += equal ? 1 : 0;
            marked += w.grids().grid(h)->cellBackColor(a.row, a.col) == adjust::colour::LightPink ? 1 : 0;
            EXPECT_EQ(w.grids().grid(h)->cellBackColor(a.row, a.col) == adjust::colour::LightPink, equal)
                << d << p;
        }
    EXPECT_EQ(marked, expected);
    EXPECT_GE(marked, 1);
    click(w, h, cell.row, cell.col);
    EXPECT_NE(w.grids().grid(h)->cellBackColor(cell.row, cell.col), adjust::colour::LightPink);
    saveScreenshot(w, QStringLiteral("FrmKb_click.png"));
}

TEST_F(FrmKbClickTest, SeveralTimetablesViewsSetTeacherAndRoomBoxesButLeaveCourseBoxAndTitles)
{
    FrmKb& w = openDemo();
    const auto [row, col] = repeatedLesson(w);
    ASSERT_GT(row, 0);
    adjust::DayPeriod at;
    ASSERT_TRUE(adjust::DayPeriodOf(row, col, at));
    int course = 0, teacher = 0, room = 0;
    QString kind;
    DecodeClassCell(7, 1, at.day, at.period, course, teacher, room, kind);
    QListWidget* courses = w.courseBox().lstKc();
    courses->setCurrentRow(-1);
    std::map<int, QString> titles;
    for (int h = 1; h < w.session().mGridCount; ++h)
        titles[h] = w.grids().title(h)->styleSheet();
    gOperationMode = QStringLiteral("多师");
    click(w, 0, row, col);
    EXPECT_EQ(w.commands().lblZt1()->text(), QStringLiteral("多张教师课表"));
    EXPECT_EQ(courses->currentItem(), nullptr);
    for (int h = 1; h < w.session().mGridCount; ++h)
        EXPECT_EQ(w.grids().title(h)->styleSheet(), titles[h]) << h;
    const QListWidget* teachers = w.teacherBox().lstJs();
    for (int i = 0; i < teachers->count(); ++i)
        EXPECT_EQ(
            teachers->item(i)->isSelected(), platform::ValInt(teachers->item(i)->text().left(3)) == teacher)
            << i;
    // The lesson's cells are marked as in the class view.
    EXPECT_EQ(w.grids().grid(0)->cellBackColor(row, col), adjust::colour::LightOrange);
}

TEST_F(FrmKbClickTest, ACellMarkedChosenOrAssignedClearsTheMarksAndALockedLessonOffersUnlock)
{
    FrmKb& w = openDemo();
    const auto [row, col] = repeatedLesson(w);
    ASSERT_GT(row, 0);
    platform::TimetableGrid* grid = w.grids().grid(0);
    adjust::DayPeriod at;
    ASSERT_TRUE(adjust::DayPeriodOf(row, col, at));
    const auto same = cellsWithText(w, grid->textMatrix(row, col));
    for (const schedule::CellMark mark : { schedule::CellMark::Chosen, schedule::CellMark::Assigned }) {
        w.session().setCellMark(0, at.day, at.period, mark);
        click(w, 0, row, col);
        for (const auto& [r, c] : same)
            EXPECT_NE(grid->cellBackColor(r, c), adjust::colour::Pink) << int(mark) << ": " << r << "," << c;
        EXPECT_EQ(grid->cellBackColor(row, col), adjust::colour::LightOrange);
    }
    // A lesson locked on the long-term layer (kind "1" or "3"): unlock offered, lock not.
    QString& cell = gClassTimetable(1, at.day, at.period, 7, 1);
    const QString kept = cell;
    for (const QChar kind : { u'1', u'3' }) {
        cell = kept.leftJustified(10, u' ');
        cell[9] = kind;
        click(w, 0, row, col);
        EXPECT_FALSE(on(w, "MnuSd")) << int(kind.unicode());
        EXPECT_TRUE(on(w, "MnuJs")) << int(kind.unicode());
        EXPECT_FALSE(w.commands().Toolbar1Button(23)->isEnabled());
        EXPECT_TRUE(w.commands().Toolbar1Button(24)->isEnabled());
    }
    cell = kept;
}

TEST_F(FrmKbClickTest, EveryModeWordRoutesTheClickOfEachGrid)
{
    FrmKb& w = openDemo();
    std::vector<QString> taken;
    KbClickDispatch::Routes& r = w.click().routes;
    r.absentTeacherGrid = [&] { taken.push_back(QStringLiteral("7.108")); };
    r.candidateGrids = [&](int i) { taken.push_back(QStringLiteral("7.113:%1").arg(i)); };
    r.guidedByClass = [&] { taken.push_back(QStringLiteral("7.110")); };
    r.guidedByTeacherOrRoom = [&] { taken.push_back(QStringLiteral("7.115")); };
    r.swap = [&] { taken.push_back(QStringLiteral("7.103")); };
    r.forcedPairExchange = [&] { taken.push_back(QStringLiteral("7.117")); };
    r.forcedChange = [&] { taken.push_back(QStringLiteral("7.102")); };
    struct Case {
        const char16_t* mode;
        const char* grid0;
        const char* grid1;
        const char* grid2;
    };
    const Case cases[] = {
        { u"查班", "", "", "" },
        { u"机排", "", "", "" },
        { u"查师", "", "", "" },
        { u"多班", "", "", "" },
        { u"多人同时无课", "", "", "" },
        { u"人班", "7.110", "", "" },
        { u"人师", "7.115", "", "" },
        { u"人室", "7.115", "", "" },
        { u"调课", "7.103", "", "" },
        { u"强行全校被选2节对调", "7.117", "", "" },
        { u"强行改课", "7.102", "", "" },
        { u"代课", "", "7.108", "7.113:2" },
        { u"查室", "", "", "" },
    };
    const adjust::CellAddress a = adjust::CellOf(gFirstWeekday, 1);
    for (const Case& c : cases) {
        const QString mode = QString::fromUtf16(c.mode);
        for (int grid = 0; grid <= 2; ++grid) {
            gOperationMode = mode;
            w.commands().setCommandOn(QStringLiteral("MnuScbjkbyjk"), false);
            taken.clear();
            click(w, grid, a.row, a.col);
            EXPECT_EQ(gCurrentGridIndex, grid);
            const char* want = grid == 0 ? c.grid0 : grid == 1 ? c.grid1 : c.grid2;
            EXPECT_EQ(taken.empty() ? QString() : taken.front(), QString::fromLatin1(want))
                << mode.toStdString() << grid;
            EXPECT_LE(taken.size(), 1u);
            if (grid == 0) {
                EXPECT_EQ(w.commands().lblZt()->text(), mode);
                // Delete one lesson is enabled by a class-grid click in every mode but "调课".
                EXPECT_EQ(on(w, "MnuScbjkbyjk"), mode != u"调课") << mode.toStdString();
            }
        }
    }

    // In "查师" the floating window closes even when no class is shown.
    int closed = 0;
    const auto keptClose = check::floatingWindow().close;
    check::floatingWindow().close = [&] { ++closed; };
    gOperationMode = QStringLiteral("查师");
    w.grids().clearGridTitle(0);
    click(w, 0, a.row, a.col);
    EXPECT_EQ(closed, 1);
    check::floatingWindow().close = keptClose;

    // With no class shown a class-grid click changes only the grid index.
    gOperationMode = QStringLiteral("调课");
    w.commands().setStateLabel(QStringLiteral("等待"));
    w.grids().clearGridTitle(0);
    taken.clear();
    gCurrentGridIndex = 5;
    click(w, 0, a.row, a.col);
    EXPECT_EQ(gCurrentGridIndex, 0);
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(w.commands().lblZt()->text(), QStringLiteral("等待"));
}

TEST_F(FrmKbClickTest, SeveralClassesAndHeadersNeverHighlightAndTheTemporaryChangeIsExplained)
{
    FrmKb& w = openDemo();
    const int teacher = platform::ValInt(w.grids().title(1)->text().left(3));
    ASSERT_GT(teacher, 0);
    // A lesson of the teacher in the long-term week.
    int day = 0, period = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday && day == 0; ++d)
        for (int p = 1; p <= gPeriodsPerDay && day == 0; ++p)
            if (schedule::teacherHasLesson(gTeacherTimetable(1, d, p, teacher)))
                day = d, period = p;
    ASSERT_GT(day, 0);
    const adjust::CellAddress a = adjust::CellOf(day, period);
    platform::TimetableGrid* grid = w.grids().grid(1);
    const int before = grid->cellBackColor(a.row, a.col);
    // The header column or row stops the click.
    click(w, 1, 0, a.col);
    click(w, 1, a.row, 0);
    EXPECT_EQ(grid->cellBackColor(a.row, a.col), before);
    // A cell outside the timetable the grid shows (grey) never highlights.
    w.session().setCellMark(1, day, period, schedule::CellMark::Outside);
    click(w, 1, a.row, a.col);
    EXPECT_EQ(grid->cellBackColor(a.row, a.col), before);
    w.session().setCellMark(1, day, period, schedule::CellMark::None);
    // "多班" never highlights.
    gOperationMode = QStringLiteral("多班");
    click(w, 1, a.row, a.col);
    EXPECT_EQ(grid->cellBackColor(a.row, a.col), before);

    // A lesson given to another teacher on the temporary layer: explained while "长期" is chosen.
    gOperationMode = QStringLiteral("查班");
    const QString lesson = gTeacherTimetable(1, day, period, teacher);
    const int other = teacher == 1 ? 2 : 1;
    const QString keptTemporary = gTeacherTimetable(2, day, period, teacher);
    const QString keptOther = gTeacherTimetable(2, day, period, other);
    gTeacherTimetable(2, day, period, teacher).clear();
    gTeacherTimetable(2, day, period, other) = lesson;
    dialogs->prompts.clear();
    click(w, 1, a.row, a.col);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("该节已被") + NumberZeroPadded(3, other)));
    EXPECT_EQ(grid->cellBackColor(a.row, a.col), before);
    // With "临时" chosen there is no explanation and the click marks the equal long-term lessons.
    w.layers().lstCqls()->setCurrentRow(1);
    dialogs->prompts.clear();
    click(w, 1, a.row, a.col);
    EXPECT_FALSE(dialogs->saw(QStringLiteral("该节已被")));
    EXPECT_EQ(grid->cellBackColor(a.row, a.col), adjust::colour::LightPink);
    gTeacherTimetable(2, day, period, teacher) = keptTemporary;
    gTeacherTimetable(2, day, period, other) = keptOther;
}

TEST_F(FrmKbClickTest, AParkingLabelParksTheChosenLessonThroughTheEngine)
{
    FrmKb& w = openDemo();
    // Four places in use, with their slots of reasons.
    gParkingCellCount = 4;
    w.session().mSwapReasons.redim({ { 0, 15 }, { 1, 20 }, { 0, gParkingCellCount } });
    EXPECT_EQ(w.grids().parkingLabel(1)->toolTip(), QStringLiteral("需调的课可暂时存放于此"));
    schedule::SchedulingSession& s = w.session();
    gOperationMode = QStringLiteral("调课");
    s.mCurrentGrade = 7;
    s.mCurrentClass = 1;
    const QString lesson = gClassTimetable(1, gFirstWeekday, 1, 7, 1);
    ASSERT_FALSE(lesson.isEmpty());
    s.mSwapDay1 = gFirstWeekday;
    s.mSwapPeriod1 = 1;
    emit w.grids().parkingLabel(1)->clicked();
    EXPECT_FALSE(w.grids().parkingLabel(1)->text().startsWith(QStringLiteral("暂时存放")));
    EXPECT_TRUE(w.grids().parkingLabel(1)->text().startsWith(QStringLiteral("0701")));
    EXPECT_EQ(gClassTimetable(1, 0, 1, 7, 1).left(3), lesson.left(3));
    EXPECT_TRUE(gClassTimetable(1, gFirstWeekday, 1, 7, 1).isEmpty());
    EXPECT_NE(s.mLessonParked, 0);
    // The places of the class shown are enabled without a border; another class's parked lesson is not.
    w.grids().parkingLabel(1)->setEnabled(false);
    w.grids().setParkingBorder(1, 1);
    w.click().enableParkingPlacesOfClass();
    EXPECT_TRUE(w.grids().parkingLabel(1)->isEnabled());
    EXPECT_EQ(w.grids().parkingBorder(1), 0);
    s.mCurrentClass = 2;
    w.grids().parkingLabel(1)->setEnabled(false);
    w.click().enableParkingPlacesOfClass();
    EXPECT_FALSE(w.grids().parkingLabel(1)->isEnabled());
}

// Leaving the window is refused only while a lesson is parked: a place clicked and emptied again (its slot
// still set while the places are shown) keeps neither the window open nor the timetable from being saved.
TEST_F(FrmKbClickTest, OnlyAParkedLessonHoldsTheWindowAndItsSave)
{
    const QString refused = QStringLiteral("关闭前一定要把所有“暂时存放”位置里的课程调回班级课表中！");
    FrmKb& w = openDemo();
    schedule::SchedulingSession& s = w.session();
    s.mParkingSlot = 2;
    gClassTimetable(1, gFirstWeekday, 2, 7, 1).clear();
    s.mUnsavedChange = QStringLiteral("1");
    s.mChangedWhileOpen = 1;
    const QByteArray before = fileBytes(gTimetablePath);
    dialogs->prompts.clear();
    if (gScheduledClassCount < gTotalClassCount)
        dialogs->answerYes(); // "还有…个班的课表未排，现在退回主菜单吗？"
    w.MnuGb_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(platform::Forms::find<FrmKb>(), nullptr);
    EXPECT_FALSE(dialogs->saw(refused)) << dialogs->texts().join('\n').toStdString();
    EXPECT_FALSE(fileBytes(gTimetablePath) == before);

    // A lesson in a place: the close is refused with the message, and the window stays.
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb& again = *platform::Forms::find<FrmKb>();
    clickFirstClass(again);
    gParkingCellCount = 4;
    again.session().mSwapReasons.redim({ { 0, 15 }, { 1, 20 }, { 0, gParkingCellCount } });
    gOperationMode = QStringLiteral("调课");
    again.session().mCurrentGrade = 7;
    again.session().mCurrentClass = 1;
    ASSERT_FALSE(gClassTimetable(1, gFirstWeekday, 1, 7, 1).isEmpty());
    again.session().mSwapDay1 = gFirstWeekday;
    again.session().mSwapPeriod1 = 1;
    emit again.grids().parkingLabel(1)->clicked();
    ASSERT_FALSE(again.grids().parkingLabel(1)->text().startsWith(QStringLiteral("暂时存放")));
    dialogs->prompts.clear();
    again.MnuGb_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(platform::Forms::find<FrmKb>(), &again);
    EXPECT_TRUE(dialogs->saw(refused)) << dialogs->texts().join('\n').toStdString();
}

} // namespace
