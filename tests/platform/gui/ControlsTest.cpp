/*
 * Drives real Qt widgets through the onClick and onChange helpers and checks which handlers run,
 * in what order and how often. Each handler appends a line to a log, so a missing, doubled or
 * misplaced call makes the comparison with the expected list fail. Handlers are attached after the
 * widgets are filled, to keep the setup out of the log. The last test covers the conversions of
 * colour numbers and twips.
 */
#include "platform/gui/Controls.h"
#include "platform/gui/Colors.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace platform;

// Each control's handler runs when code sets the value, as when the user does; a blocker keeps it quiet.
TEST(Controls, HandlersRunOnChangesByCode)
{
    QWidget w;
    auto* optA = new QRadioButton(&w);
    auto* optB = new QRadioButton(&w);
    auto* chk = new QCheckBox(&w);
    auto* txt = new QLineEdit(&w);
    auto* memo = new QPlainTextEdit(&w);
    auto* cmb = new QComboBox(&w);
    auto* date = new QDateEdit(&w);
    auto* bar = new QScrollBar(Qt::Horizontal, &w);
    auto* tabs = new QTabBar(&w);
    cmb->setEditable(true);
    // The first item added to an empty combo box becomes current, as does the first tab of a tab
    // bar; both happen before any handler is attached.
    cmb->addItems({ "1", "2", "3" });
    tabs->addTab(QStringLiteral("基本"));
    tabs->addTab(QStringLiteral("附加"));
    bar->setRange(0, 10);

    QStringList ran;
    onClick(optA, [&] { ran << "OptA_Click"; });
    onClick(optB, [&] { ran << "OptB_Click"; });
    onClick(chk, [&] { ran << QStringLiteral("Chk_Click %1").arg(chk->isChecked()); });
    onChange(txt, [&] { ran << "Txt_Change " + txt->text(); });
    onChange(memo, [&] { ran << "Memo_Change"; });
    onClick(cmb, [&] { ran << QStringLiteral("Cmb_Click %1").arg(cmb->currentIndex()); });
    onChange(cmb, [&] { ran << "Cmb_Change " + cmb->currentText(); });
    onChange(date, [&] { ran << "Date_Change"; });
    onChange(bar, [&] { ran << QStringLiteral("Bar_Change %1").arg(bar->value()); });
    onClick(tabs, [&] { ran << QStringLiteral("Tab_Click %1").arg(tabs->currentIndex()); });

    // The radio buttons share a parent, which makes them exclusive: checking B also unchecks A,
    // and that must log nothing.
    optA->setChecked(true);
    optB->setChecked(true); // deselecting A runs nothing of A
    chk->setChecked(true);
    chk->setChecked(false);
    txt->setText(QStringLiteral("五"));
    memo->setPlainText(QStringLiteral("甲"));
    // One call logs two entries, the text first: item 2 holds "3", hence Cmb_Change 3 and then
    // Cmb_Click 2. The typed "9" below changes only the text, so no click follows it.
    cmb->setCurrentIndex(2);
    cmb->setEditText(QStringLiteral("9"));
    date->setDate(QDate(2026, 9, 1));
    bar->setValue(4);
    tabs->setCurrentIndex(1);
    EXPECT_EQ(ran,
        (QStringList { "OptA_Click", "OptB_Click", "Chk_Click 1", "Chk_Click 0", "Txt_Change 五",
            "Memo_Change", "Cmb_Change 3", "Cmb_Click 2", "Cmb_Change 9", "Date_Change", "Bar_Change 4",
            "Tab_Click 1" }));

    ran.clear();
    {
        // The box was left unchecked above, so checking it is a real change and the silence comes
        // from the blocker alone.
        const QSignalBlocker quiet(chk);
        chk->setChecked(true);
    }
    EXPECT_TRUE(ran.isEmpty());
}

TEST(Controls, ListClickRunsOnIndexByCodeByKeysAndOnTheCurrentItemClickedAgain)
{
    QListWidget list;
    list.addItems({ "0101高一(1)班", "0102高一(2)班", "0201高二(1)班" });
    list.resize(200, 120);
    list.show();
    QStringList ran;
    onClick(&list, [&] { ran << QString::number(list.currentRow()); });

    list.setCurrentRow(1);
    QTest::keyClick(&list, Qt::Key_Down);
    // Item rectangles are in viewport coordinates, so the clicks go to the viewport and not to the
    // list.
    const QPoint second = list.visualItemRect(list.item(2)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second); // already current: runs once more
    const QPoint first = list.visualItemRect(list.item(0)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, first); // a change: runs once, not twice
    EXPECT_EQ(ran, (QStringList { "1", "2", "2", "0" }));
}

TEST(Controls, LabelReportsClicksOnItself)
{
    ClickLabel lbl(QStringLiteral("001张三"));
    lbl.resize(80, 20);
    lbl.show();
    int clicks = 0;
    onClick(&lbl, [&] { ++clicks; });
    QTest::mouseClick(&lbl, Qt::LeftButton, {}, QPoint(10, 10));
    // The right button must not count, which leaves one click.
    QTest::mouseClick(&lbl, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks, 1);
}

TEST(Controls, ColourNumbersAndTwips)
{
    // Red is the low byte: FF is 255, C0 is 192 for green and 80 is 128 for blue.
    EXPECT_EQ(colorFromBgr(0x0080C0FF), QColor(255, 192, 128)); // orange, &H0080C0FF
    EXPECT_EQ(bgrFromColor(QColor(255, 192, 128)), 0x0080C0FF);
    EXPECT_EQ(colorFromBgr(kSysButtonFace), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(colorFromBgr(kSysHighlight), QApplication::palette().color(QPalette::Highlight));
    const int inch = twipsToPixels(1440);
    EXPECT_GT(inch, 0);
    // Whole pixels may cost a twip on the way back.
    EXPECT_NEAR(pixelsToTwips(inch), 1440, 1);
}
