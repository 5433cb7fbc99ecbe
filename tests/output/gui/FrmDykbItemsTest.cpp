// The items of the print window chosen through its list on the demonstration school: the output method
// some items force, the options restored from an item's format, the last column's widths, the calendars'
// mode words and day format, and the date range each item proposes.
#include "DykbWindowTest.h"

#include "core/Formatting.h"
#include "output/state/PrintFormatSettings.h"
#include "platform/Clock.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>

using namespace Module1;
using output::printSetting;

namespace {

class FrmDykbItemsTest : public dykbtest::DykbWindowTest {
protected:
    static void item(FrmDykb& w, int i)
    {
        w.contents().cmbXiangmu()->setCurrentIndex(i);
        QCoreApplication::processEvents();
    }
};

TEST_F(FrmDykbItemsTest, SomeItemsForceTheirOutputMethod)
{
    FrmDykb& w = open();
    w.OptDyfs[1]->click();
    item(w, 3); // 全校排课条件
    EXPECT_EQ(gOutputToExcel, 0);
    EXPECT_TRUE(w.OptDyfs[0]->isChecked());
    EXPECT_FALSE(w.OptDyfs[1]->isEnabled());
    item(w, 5); // 班级课程情况表
    EXPECT_EQ(gOutputToExcel, 1);
    EXPECT_FALSE(w.OptDyfs[0]->isEnabled());
    EXPECT_EQ(printSetting(15, 7), QStringLiteral("1"));
    EXPECT_EQ(printSetting(15, 8), QStringLiteral("1"));
    item(w, 4);
    EXPECT_EQ(gOutputToExcel, 1); // the last choice kept
    EXPECT_TRUE(w.OptDyfs[0]->isEnabled());
    EXPECT_TRUE(w.OptDyfs[1]->isEnabled());
}

TEST_F(FrmDykbItemsTest, BlankLinesAndTheLastColumnFromTheItem)
{
    FrmDykb& w = open();
    DykbAttachmentsPage& a = w.attachments();
    printSetting(18, 5) = QStringLiteral("3");
    item(w, 8);
    EXPECT_TRUE(a.chkJkhfs()[1]->isChecked());
    EXPECT_TRUE(a.chkJkhfs()[2]->isChecked());

    gPrintClassNameWidth = 2;
    item(w, 6);
    QComboBox* last = w.format().cmbMlzs();
    ASSERT_EQ(last->count(), 31);
    EXPECT_EQ(last->itemText(0), QStringLiteral("自动"));
    EXPECT_EQ(last->itemText(1), QStringLiteral("5"));
    EXPECT_EQ(last->itemText(2), QStringLiteral("10"));
    EXPECT_EQ(last->itemText(30), QStringLiteral("150"));
}

TEST_F(FrmDykbItemsTest, CalendarsLendTheirModeWordOnlyWhileChosen)
{
    FrmDykb& w = open();
    ASSERT_EQ(gOperationMode, QStringLiteral("查班"));
    item(w, 11);
    EXPECT_EQ(gOperationMode, QStringLiteral("校历"));
    item(w, 12);
    EXPECT_EQ(gOperationMode, QStringLiteral("行事历"));
    const QDate start = w.contents().dtPicker1()->date();
    item(w, 2); // the substitutions: the coming week, by the item
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_EQ(w.contents().dtPicker1()->date(), platform::today());
    EXPECT_EQ(w.contents().dtPicker2()->date(), platform::today().addDays(gDaysPerWeek >= 8 ? 13 : 6));
    EXPECT_EQ(gRangeStartDate, DateTextSlashed(platform::today()));
    EXPECT_NE(start, QDate());
    // The lesson changes keep the range they had.
    item(w, 1);
    EXPECT_EQ(w.contents().dtPicker1()->date(), platform::today());
}

TEST_F(FrmDykbItemsTest, TheYearCalendarTakesTheSchoolCalendarsDayFormat)
{
    FrmDykb& w = open();
    printSetting(21, 53) = QStringLiteral("2");
    printSetting(24, 53) = QStringLiteral("0");
    item(w, 14);
    EXPECT_EQ(gOperationMode, QStringLiteral("年历"));
    EXPECT_EQ(
        w.contents().lblBxts()->text(), QString::number(QDate(platform::today().year(), 1, 1).daysInYear()));
    EXPECT_EQ(w.contents().dtPicker1()->date(), QDate(platform::today().year(), 1, 1));
}

} // namespace
