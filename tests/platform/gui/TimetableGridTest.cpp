#include "platform/gui/TimetableGrid.h"
#include "platform/Errors.h"
#include "platform/gui/Colors.h"

#include <QImage>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using platform::TimetableGrid;

namespace {

// The heading rows of a master table: two days of three periods, morning and afternoon words repeated in
// every period column, as the floating window writes them before it switches merging on.
void fillMasterHeading(TimetableGrid& g)
{
    g.setRows(4);
    g.setCols(7);
    g.setFixedRows(2);
    g.setFixedCols(1);
    const QStringList day { "", "星期一", "星期一", "星期一", "星期二", "星期二", "星期二" };
    const QStringList half { "", "上午", "上午", "下午", "上午", "下午", "下午" };
    for (int c = 0; c < 7; ++c) {
        g.setTextMatrix(0, c, day[c]);
        g.setTextMatrix(1, c, half[c]);
    }
    g.setTextMatrix(0, 0, QStringLiteral("年级"));
    g.setTextMatrix(1, 0, QStringLiteral("年级"));
    g.setTextMatrix(2, 0, QStringLiteral("高一"));
    g.setTextMatrix(3, 0, QStringLiteral("高一"));
    g.setMergeRow(0, true);
    g.setMergeRow(1, true);
    g.setMergeCol(0, true);
}

QPoint centreOf(const TimetableGrid& g, int row, int col)
{
    return g.cellRect(row, col).center();
}

} // namespace

TEST(TimetableGrid, MergedCellsFollowTheMergeMode)
{
    TimetableGrid g;
    fillMasterHeading(g);
    EXPECT_EQ(g.mergedRange(1, 3), QRect(3, 1, 1, 1)) << "merging is off";

    g.setMergeCells(TimetableGrid::Merge::RestrictAll);
    EXPECT_EQ(g.mergedRange(0, 2), QRect(1, 0, 3, 1)); // 星期一 over its three periods
    EXPECT_EQ(g.mergedRange(1, 1), QRect(1, 1, 2, 1)); // 上午 of Monday
    EXPECT_EQ(g.mergedRange(1, 3), QRect(3, 1, 1, 1)); // 下午 of Monday stops at the day's end...
    EXPECT_EQ(g.mergedRange(1, 4), QRect(4, 1, 1, 1)); // ...and Tuesday's 上午 is its own
    EXPECT_EQ(g.mergedRange(0, 0), QRect(0, 0, 1, 2)); // heading column joins within the fixed rows
    EXPECT_EQ(g.mergedRange(2, 0), QRect(0, 2, 1, 2)); // grade name over its classes
    EXPECT_EQ(g.mergedRange(2, 3), QRect(3, 2, 1, 1)); // empty cells never merge

    // Without the restriction the afternoon words join across the day boundary.
    g.setMergeCells(TimetableGrid::Merge::Free);
    EXPECT_EQ(g.mergedRange(1, 3), QRect(3, 1, 1, 1)) << "下午 then 上午 differ";
    g.setTextMatrix(1, 4, QStringLiteral("下午"));
    EXPECT_EQ(g.mergedRange(1, 3), QRect(3, 1, 4, 1));
    g.setMergeCells(TimetableGrid::Merge::RestrictAll);
    EXPECT_EQ(g.mergedRange(1, 3), QRect(3, 1, 1, 1));
    EXPECT_EQ(g.mergedRange(1, 4), QRect(4, 1, 3, 1));

    // Switching merging off for a sort and on again (the floating window's column sort).
    g.setMergeCells(TimetableGrid::Merge::Never);
    EXPECT_EQ(g.mergedRange(0, 2), QRect(2, 0, 1, 1));
}

TEST(TimetableGrid, ColoursAndTextsReadBackByCellAndThroughTheCurrentCell)
{
    TimetableGrid g;
    g.setRows(8);
    g.setCols(6);
    // The current cell is set by row and column separately; each keeps the other.
    g.setRow(3);
    g.setCol(2);
    g.setCellBackColor(0x80C0FF);
    g.setCellForeColor(0x0000C0);
    g.setText(QStringLiteral("数学"));
    g.setRow(5); // a painter moves the row only
    g.setCellBackColor(0xFFFFC0);
    EXPECT_EQ(g.col(), 2);
    EXPECT_EQ(g.textMatrix(3, 2), QStringLiteral("数学"));
    EXPECT_EQ(g.cellBackColor(3, 2), 0x80C0FF);
    EXPECT_EQ(g.cellForeColor(3, 2), 0x0000C0);
    EXPECT_EQ(g.cellBackColor(5, 2), 0xFFFFC0);
    EXPECT_EQ(g.cellBackColor(4, 2), 0) << "an unset colour reads as the standard colour 0";
    g.setRow(0);
    g.setCol(0);
    g.setText(QStringLiteral("长"));
    EXPECT_EQ(g.textMatrix(0, 0), QStringLiteral("长"));

    // Clear empties texts and colours but keeps the shape.
    g.clear();
    EXPECT_EQ(g.rows(), 8);
    EXPECT_EQ(g.textMatrix(3, 2), QString());
    EXPECT_EQ(g.cellBackColor(3, 2), 0);
}

TEST(TimetableGrid, ShapeChangesKeepContentAndBadIndexesRaiseError9)
{
    TimetableGrid g;
    g.setRows(4);
    g.setCols(4);
    g.setTextMatrix(1, 1, QStringLiteral("a"));
    g.setTextMatrix(3, 3, QStringLiteral("gone"));
    g.setCellBackColor(1, 1, 255);
    g.setCols(2);
    g.setRows(6);
    EXPECT_EQ(g.textMatrix(1, 1), QStringLiteral("a"));
    EXPECT_EQ(g.cellBackColor(1, 1), 255);
    g.setCols(4);
    EXPECT_EQ(g.textMatrix(3, 3), QString());

    g.addItem(QStringLiteral("x\ty\tz"), 2);
    EXPECT_EQ(g.rows(), 7);
    EXPECT_EQ(g.textMatrix(2, 1), QStringLiteral("y"));
    EXPECT_EQ(g.textMatrix(3, 1), QString());
    g.removeItem(1);
    EXPECT_EQ(g.textMatrix(1, 2), QStringLiteral("z"));

    const auto code = [&](auto&& f) {
        try {
            f();
        } catch (const platform::RuntimeError& e) {
            return e.code;
        }
        return 0;
    };
    EXPECT_EQ(code([&] { g.textMatrix(6, 0); }), 9);
    EXPECT_EQ(code([&] { g.setTextMatrix(0, 4, {}); }), 9);
    EXPECT_EQ(code([&] { g.setRow(-1); }), 9);
    EXPECT_EQ(code([&] { g.removeItem(0); }), 9) << "a fixed row";
}

TEST(TimetableGrid, FormatStringSetsHeadingsCountsAlignmentAndWidths)
{
    TimetableGrid g;
    g.setFormatString(QStringLiteral("  |^星期一|星期二|^星期三　　;  |１|２|３"));
    EXPECT_EQ(g.cols(), 4);
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.textMatrix(0, 1), QStringLiteral("星期一"));
    EXPECT_EQ(g.textMatrix(0, 3), QStringLiteral("星期三　　"));
    EXPECT_EQ(g.textMatrix(2, 0), QStringLiteral("２"));
    EXPECT_EQ(g.columnAlignment(1), Qt::AlignHCenter);
    EXPECT_EQ(g.columnAlignment(2), Qt::AlignLeft);
    // Each column is as wide as its heading: padding full-width blanks widen it.
    EXPECT_EQ(g.columnWidth(1), g.columnWidth(2));
    EXPECT_GT(g.columnWidth(3), g.columnWidth(2));
    const int w = g.columnWidth(1);
    g.setTextMatrix(0, 1, QStringLiteral("星期一星期一星期一"));
    EXPECT_EQ(g.columnWidth(1), w) << "later heading texts do not change the width";
    EXPECT_GE(g.contentSize().width(), g.columnWidth(0) + 2 * w + g.columnWidth(3));

    // Only a column part: the columns change, the rows stay.
    g.setFormatString(QStringLiteral("代码|姓　　　　名|1字简称|2字简称"));
    EXPECT_EQ(g.cols(), 4);
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.textMatrix(0, 1), QStringLiteral("姓　　　　名"));
}

TEST(TimetableGrid, SortMovesWholeRowsNumbersAsNumbers)
{
    TimetableGrid g;
    g.setRows(6);
    g.setCols(2);
    const QStringList keys { "代码", "10", "9", "张", "9", "100" };
    for (int r = 0; r < 6; ++r) {
        g.setTextMatrix(r, 0, keys[r]);
        g.setTextMatrix(r, 1, QString::number(r));
        g.setCellBackColor(r, 1, r);
    }
    g.sortRows(0, true);
    QStringList order;
    for (int r = 0; r < 6; ++r)
        order << g.textMatrix(r, 0) + "/" + g.textMatrix(r, 1);
    // 9 < 10 < 100 as numbers, equal keys keep their order, the heading row stays.
    EXPECT_EQ(order, (QStringList { "代码/0", "9/2", "9/4", "10/1", "100/5", "张/3" }));
    EXPECT_EQ(g.cellBackColor(1, 1), 2) << "colours move with their row";
    g.sortRows(0, false);
    EXPECT_EQ(g.textMatrix(1, 0), QStringLiteral("张"));
    EXPECT_EQ(g.textMatrix(2, 0), QStringLiteral("100"));
}

TEST(TimetableGrid, ClicksReportTheCellAndMoveTheCurrentCell)
{
    TimetableGrid g;
    g.setRows(5);
    g.setCols(5);
    g.resize(g.sizeHint());
    g.show();
    QSignalSpy clicks(&g, &TimetableGrid::clicked);
    QSignalSpy doubles(&g, &TimetableGrid::doubleClicked);
    QSignalSpy leaves(&g, &TimetableGrid::leaveCell);

    g.setRow(2); // code moves the current cell without any event
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(leaves.count(), 0);

    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.viewport()->mapFrom(&g, centreOf(g, 3, 4)));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].toInt(), 3);
    EXPECT_EQ(clicks[0][1].toInt(), 4);
    EXPECT_EQ(g.row(), 3);
    EXPECT_EQ(g.col(), 4);
    EXPECT_EQ(leaves.count(), 1);

    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, g.viewport()->mapFrom(&g, centreOf(g, 2, 2)));
    ASSERT_EQ(doubles.count(), 1);
    EXPECT_EQ(doubles[0][0].toInt(), 2);

    // A heading selects its column; the current cell is the column's first cell below the headings.
    clicks.clear();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.viewport()->mapFrom(&g, centreOf(g, 0, 3)));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].toInt(), 0);
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 3);
    EXPECT_EQ(g.rowSel(), 4);
    EXPECT_EQ(g.colSel(), 3);

    // A disabled grid ignores clicks.
    g.setEnabled(false);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.viewport()->mapFrom(&g, centreOf(g, 4, 4)));
    EXPECT_EQ(clicks.count(), 1);
}

TEST(TimetableGrid, HeadingsStayInPlaceWhileTheBodyScrolls)
{
    TimetableGrid g;
    g.setRows(40);
    g.setCols(3);
    g.resize(200, 10 * g.rowHeight(1));
    g.show();
    const QRect heading = g.cellRect(0, 1);
    g.showCell(39, 1);
    EXPECT_EQ(g.cellRect(0, 1), heading);
    EXPECT_TRUE(g.viewport()->geometry().contains(g.cellRect(39, 1)));
    EXPECT_LT(g.cellRect(1, 1).top(), heading.top()) << "row 1 has scrolled away under the heading";

    // A click on the heading's place hits the heading, not the row scrolled beneath it.
    QSignalSpy clicks(&g, &TimetableGrid::clicked);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.viewport()->mapFrom(&g, heading.center()));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].toInt(), 0);
}

TEST(TimetableGrid, ArrowKeysMoveInsideTheBodyAndReportTheKeyFirst)
{
    TimetableGrid g;
    g.setRows(3);
    g.setCols(3);
    g.show();
    QSignalSpy keys(&g, &TimetableGrid::keyPressed);
    QSignalSpy enters(&g, &TimetableGrid::enterCell);
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(g.row(), 2);
    QTest::keyClick(&g, Qt::Key_Up);
    QTest::keyClick(&g, Qt::Key_Up); // stops at the first row below the headings
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(enters.count(), 2);
    QTest::keyClick(&g, Qt::Key_A);
    ASSERT_EQ(keys.count(), 4);
    EXPECT_EQ(keys[3][2].toString(), QStringLiteral("a"));
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("张"));
    QCoreApplication::sendEvent(&g, &typed);
    ASSERT_EQ(keys.count(), 5);
    EXPECT_EQ(keys[4][2].toString(), QStringLiteral("张"));
}

TEST(TimetableGrid, PaintsCellColoursAndMergedAreasAsOneCell)
{
    TimetableGrid g;
    g.setRows(3);
    g.setCols(4);
    g.setColumnWidth(1, 40);
    g.setColumnWidth(2, 40);
    g.setTextMatrix(1, 1, QStringLiteral("数学"));
    g.setTextMatrix(1, 2, QStringLiteral("数学"));
    g.setCellBackColor(1, 1, 0x00FFFF); // yellow
    g.setCellBackColor(2, 3, 0xFF0000); // blue
    g.setMergeRow(1, true);
    g.setMergeCells(TimetableGrid::Merge::Free);
    g.resize(g.sizeHint());
    QImage img(g.size(), QImage::Format_RGB32);
    g.render(&img);

    const auto pixel = [&](QPoint p) { return QColor(img.pixel(p)); };
    const QRect blue = g.cellRect(2, 3);
    EXPECT_EQ(pixel(blue.topLeft() + QPoint(2, 2)), QColor(0, 0, 255));
    // The merged area is painted in its first cell's colour, with no grid line where the cells meet.
    const QRect merged = g.cellRect(1, 1);
    EXPECT_EQ(merged, g.cellRect(1, 2));
    EXPECT_EQ(merged.width(), 80);
    const int boundary = merged.left() + 39;
    EXPECT_EQ(pixel(QPoint(boundary, merged.top() + 1)), QColor(255, 255, 0));
    EXPECT_EQ(pixel(QPoint(merged.right(), merged.top() + 1)), platform::colorFromBgr(0xC0C0C0));
}

TEST(TimetableGrid, RedrawOffHoldsPaintingUntilSwitchedOn)
{
    TimetableGrid g;
    g.setRows(8);
    g.setCols(8);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    int paints = 0;
    struct Counter : QObject {
        int* n;
        explicit Counter(int* c)
            : n(c)
        {
        }
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++*n;
            return false;
        }
    } counter(&paints);
    g.viewport()->installEventFilter(&counter);

    g.setRedraw(false);
    for (int r = 1; r < 8; ++r)
        for (int c = 1; c < 8; ++c) {
            g.setTextMatrix(r, c, QStringLiteral("课"));
            g.setCellBackColor(r, c, 0xE0E0E0);
        }
    QCoreApplication::processEvents();
    EXPECT_EQ(paints, 0);
    g.setRedraw(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(paints, 1) << "all changes are painted at once";
}
