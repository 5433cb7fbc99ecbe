// The scheduling window's views of several timetables, driven offscreen on the demonstration school through
// the menu and the "多表" drop-down with scripted answers: the screenfuls with the paging question, the
// boxes as before afterwards, and the common periods of two teachers coloured in their grids.
#include "FrmKbFixture.h"

#include "adjust/KbCells.h"
#include "adjust/KbMulti.h"
#include "core/Model.h"
#include "platform/gui/Controls.h"

#include <QAction>
#include <QListWidget>

using namespace Module1;

namespace {

class FrmKbMultiTest : public FrmKbTest {
protected:
    FrmKb* open()
    {
        adjusttest::copyDemoSchool(tempDir.path());
        gInterfaceLevel = 1;
        EXPECT_TRUE(EnterSchedulingWindow());
        FrmKb* w = platform::Forms::find<FrmKb>();
        if (w)
            clickFirstClass(*w);
        return w;
    }
    static QStringList items(const QListWidget* box)
    {
        QStringList list;
        for (int i = 0; i < box->count(); ++i)
            list << box->item(i)->text() + (box->item(i)->isSelected() ? QStringLiteral("*") : QString());
        return list;
    }
    static void selectFirst(QListWidget* box, int n)
    {
        box->clearSelection();
        for (int i = 0; i < n && i < box->count(); ++i)
            box->item(i)->setSelected(true);
    }
    static int shownSmallGrids(const FrmKb& w)
    {
        int n = 0;
        for (int g = 1; g < w.session().mGridCount; ++g)
            n += w.MSFG[size_t(g)]->isVisibleTo(&w) ? 1 : 0;
        return n;
    }
    static int capacity(const FrmKb& w)
    {
        return adjust::MultiGridCapacity(w.gridRows(), w.gridColumns(), gClassToTeacherWidthRatio,
            w.session().mClassGridStyle);
    }
};

TEST_F(FrmKbMultiTest, SeveralTeachersPageScreenfulByScreenful)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    // A wide class grid leaves about ten small grids to a screenful.
    const int k = w->session().mClassGridStyle.startsWith(u'D') ? 2 : 1;
    gClassToTeacherWidthRatio = (w->gridRows() * w->gridColumns() - 10) / k;
    const int c = capacity(*w);
    ASSERT_GT(c, 0);
    ASSERT_GT(w->LstJs->count(), c + 1);
    // One teacher is not enough.
    selectFirst(w->LstJs, 1);
    w->Toolbar1_ButtonMenuClick(QStringLiteral("查看多张教师课表"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请按下SHIFT或CTRL并在教师框中单击选择多个教师！")));
    EXPECT_NE(gOperationMode, QStringLiteral("多师"));

    // More teachers than a screenful: "n" leaves the first screenful.
    selectFirst(w->LstJs, c + 2);
    dialogs->answerNo();
    w->Toolbar1_ButtonMenuClick(QStringLiteral("查看多张教师课表"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("继续显示其余教师课表吗？")));
    EXPECT_EQ(gOperationMode, QStringLiteral("多师"));
    EXPECT_EQ(shownSmallGrids(*w), c);
    EXPECT_TRUE(w->lbl[1]->text().startsWith(w->LstJs->item(0)->text().left(3)));
    saveScreenshot(*w, QStringLiteral("FrmKb_several_teachers.png"));
    // "y": the rest from grid 1 on, the other grids blanked and hidden.
    dialogs->answerYes();
    w->MnuDs_Click();
    EXPECT_EQ(shownSmallGrids(*w), 2);
    EXPECT_TRUE(w->lbl[1]->text().startsWith(w->LstJs->item(c)->text().left(3)));
    EXPECT_TRUE(w->lbl[3]->text().isEmpty());
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

TEST_F(FrmKbMultiTest, SeveralClassesAndRoomsLeaveTheBoxesAsTheWindowKeepsThem)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    w->LstBj->clearSelection();
    for (int i : { 1, 3, 4 })
        w->LstBj->item(i)->setSelected(true);
    const QStringList before = items(w->LstBj);
    w->Toolbar1_ButtonMenuClick(QStringLiteral("查看多张班级课表"));
    EXPECT_EQ(items(w->LstBj), before);
    EXPECT_EQ(gOperationMode, QStringLiteral("多班"));
    EXPECT_EQ(shownSmallGrids(*w), 3);
    saveScreenshot(*w, QStringLiteral("FrmKb_several_classes.png"));

    ASSERT_GE(gRoomCount, 2);
    selectFirst(w->LstJshi, 2);
    w->LstJshi->item(1)->setSelected(false);
    w->LstJshi->item(gRoomCount - 1)->setSelected(true);
    w->Toolbar1_ButtonMenuClick(QStringLiteral("查看多张教室课表"));
    EXPECT_EQ(gOperationMode, QStringLiteral("多室"));
    ASSERT_EQ(w->LstJshi->count(), gRoomCount);
    for (int r = 1; r <= gRoomCount; ++r)
        EXPECT_TRUE(w->LstJshi->item(r - 1)->text().startsWith(QStringLiteral("%1").arg(r, 3, 10, QLatin1Char('0'))));
    EXPECT_TRUE(w->LstJshi->selectedItems().isEmpty());
}

TEST_F(FrmKbMultiTest, CommonBusyPeriodsOfTwoTeachersColourTheirGrids)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    selectFirst(w->LstJs, 2);
    const int t1 = w->LstJs->item(0)->text().left(3).toInt(), t2 = w->LstJs->item(1)->text().left(3).toInt();
    w->Toolbar1_ButtonMenuClick(QStringLiteral("红色显示多人同时有课的节次"));
    EXPECT_EQ(gOperationMode, QStringLiteral("多人同时有课"));
    EXPECT_EQ(w->LblZt->text(), QStringLiteral("有课"));
    const platform::TimetableGrid* grid = w->MSFG[1];
    int red = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            const bool busy = gTeacherTimetable(1, d, p, t1).size() > 1 && gTeacherTimetable(1, d, p, t2).size() > 1;
            const adjust::CellAddress a = adjust::CellOf(d, p);
            const int back = grid->cellBackColor(a.row, a.col);
            if (busy) {
                EXPECT_EQ(back, adjust::kCommonRed) << d << p;
            } else if (gTeacherTimetable(1, d, p, t1).isEmpty() || gTeacherTimetable(1, d, p, t2).isEmpty()) {
                EXPECT_EQ(back, adjust::kCommonWhite) << d << p;
            }
            red += back == adjust::kCommonRed ? 1 : 0;
        }
    EXPECT_EQ(dialogs->saw(QStringLiteral("被选的这些教师没有同时有课的节次！")), red == 0);
    saveScreenshot(*w, QStringLiteral("FrmKb_common_periods.png"));
}

TEST_F(FrmKbMultiTest, ClosingTheFloatingWindowEnablesEveryTitleInUse)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    w->session().mGridCount = 40;
    for (int g = 0; g < 40; ++g)
        w->lbl[size_t(g)]->setEnabled(false);
    w->enableGridTitles();
    for (int g = 0; g < 40; ++g)
        EXPECT_TRUE(w->lbl[size_t(g)]->isEnabled()) << g;
}

} // namespace
