// The items of the print window chosen through its list on the demonstration school: the output method
// some items force, the options restored from an item's format, the last column's widths, the calendars'
// mode words and day format, and the date range each item proposes.
#include "DykbWindowTest.h"

#include "core/DateRange.h"
#include "core/Formatting.h"
#include "output/reports/Calendars.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/PrintWindowLink.h"
#include "platform/Clock.h"
#include "platform/gui/Forms.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace Module1;
using output::printSetting;

namespace {

class FrmDykbItemsTest : public dykbtest::DykbWindowTest {
protected:
    // setCurrentIndex emits no change signal when the index is already i, so a test that wants an
    // item chosen afresh goes through another one first. The event loop then runs once, so that
    // work queued by the choice is done before the checks.
    static void item(FrmDykb& w, int i)
    {
        w.itemLists().cmbXiangmu()->setCurrentIndex(i);
        QCoreApplication::processEvents();
    }
    // Reads the enabled flag from the model, because setCurrentIndex also accepts an entry that is
    // disabled for the user. Callers therefore have to ask before they choose.
    static bool offered(FrmDykb& w, int i)
    {
        const QAbstractItemModel* m = w.itemLists().cmbXiangmu()->model();
        return (m->flags(m->index(i, 0)) & Qt::ItemIsEnabled) != 0;
    }
    // Empty parts are skipped so that an empty list of names gives no names at all, and the loops
    // over it run zero times.
    static QStringList names(const char* spaced)
    {
        return QString::fromLatin1(spaced).split(u' ', Qt::SkipEmptyParts);
    }
    static QString text(const char16_t* s) { return QString::fromUtf16(s); }
};

// What choosing each item sets, in the advanced level with the program's own printing, from a caller whose
// mode word is "查班". Item 5 comes last: it turns worksheet output on.
struct ItemCase {
    // The index in the item list, not the row number in the table: item 5 stands in the last row.
    int item;
    // Control names as shown() takes them, separated by spaces. An indexed name such as LblSm(2)
    // must therefore be written without a space inside.
    const char* shown;
    const char* hidden;
    const char16_t* arrangementTitle;
    const char16_t* across; // OptPl(1), checked while the arrangement frame is shown
    const char16_t* mode;
    // Also the expected state of chkddkbj, which is checked against the same value.
    bool byClass; // "班级" offered
    const char16_t* noLessons; // ChkHwkkb
    const char* firstWidth; // CmbZjmgkd's first entry
    const char16_t* lastColumn; // CmbMlzs while it is shown
    // The dates expected after the choice. Keep compares with the dates read just before it; the
    // others are worked out from today or from the term's dates.
    enum Range { Keep, ComingWeek, Term, Year } range;
};

// The rows run in this order in one window, so each starts from the state the row before left
// behind. Item 3 with Keep, for example, must still show the coming week that item 2 proposed, and
// items 15 and 16 the whole year of item 14. Moving a row changes what the Keep rows prove.
const ItemCase kItemCases[] = {
    { 0, "FraKb FraQx FraPlfs FraNjbj FraXq FraJc FraKcm FraBjm FraQyrq ChkBwfjs",
        "FraJs FraXzjlfs FraBtqxjl FraXzjsfs LblSm(2) FraKszc FraRqfw", u"课表排列方式",
        u"横（行星期列节次）", u"查班", true, u"含无课的课表", "0", u"", ItemCase::Keep },
    { 1, "FraXzjlfs FraBtqxjl CmdScgqjl ChkZhlsdktz FraKcm FraBjm FraJsm",
        "FraKb FraQx FraPlfs FraXq FraJs FraQyrq LblSm(2) ChkHwkkb ChkBwfjs", u"表格排列方式", u"横", u"查班",
        true, u"含无课的课表", "0", u"", ItemCase::Keep },
    { 2, "FraXzjlfs FraBtqxjl ChkZhlsdktz", "CmdScgqjl FraKb FraPlfs LblSm(2)", u"表格排列方式", u"横",
        u"查班", true, u"含无课的课表", "0", u"", ItemCase::ComingWeek },
    { 3, "", "FraKb FraPlfs FraNjbj LblSm(2) FraXzjlfs FraRqfw", u"表格排列方式", u"横", u"查班", false,
        u"含无课的课表", "0", u"", ItemCase::Keep },
    { 4, "FraPlfs FraNjbj FraBjm", "FraJs FraKb LblSm(2) FraXzjsfs", u"表格排列方式", u"横（行年级列班级）",
        u"查班", false, u"含无课的课表", "0", u"", ItemCase::Keep },
    { 6, "FraJs FraXzjsfs LblSm(2) ChkBwfjs LblMlkd CmbMlzs", "FraNjbj FraPlfs FraKb", u"表格排列方式", u"横",
        u"查班", true, u"含无课的教师", "0", u"自动", ItemCase::Keep },
    { 7, "LblSm(2) LblMlkd CmbMlzs", "FraJs FraPlfs FraXzjsfs FraNjbj ChkBwfjs", u"表格排列方式", u"横",
        u"查班", false, u"包含无课教室", "0", u"自动", ItemCase::Keep },
    { 8, "FraPlfs FraKc FraNjbj LblSm(2) FraKcm FraJsm", "FraJs FraKb", u"表格排列方式",
        u"横（行课程列教师）", u"查班", false, u"含无课的课表", "0", u"", ItemCase::Keep },
    { 9, "FraPlfs FraKc FraNjbj LblSm(2) FraJsm", "FraKcm FraJs", u"表格排列方式", u"横（行年级列教师）",
        u"查班", false, u"含无课的课表", "0", u"", ItemCase::Keep },
    { 10, "FraBjm FraKcm FraJsm", "FraJs FraPlfs LblSm(2) FraNjbj", u"表格排列方式", u"横", u"查班", false,
        u"含无课的课表", "0", u"", ItemCase::Keep },
    { 11, "FraRqfw FraKszc FraMzksxq FraSzbqj LblMlkd CmbMlzs", "FraPlfs FraKb CmbXslzc LblSm(2)",
        u"表格排列方式", u"横", u"校历", false, u"含无课的课表", "-1", u"6", ItemCase::Term },
    { 12, "FraRqfw FraKszc FraMzksxq CmbXslzc LblXslzc CmbZjmgkd", "FraPlfs FraKb", u"表格排列方式", u"横",
        u"行事历", false, u"含无课的课表", "-5", u"7", ItemCase::Term },
    { 13, "FraRqfw FraKszc CmbXslzc LblXslzc", "FraPlfs FraKb", u"表格排列方式", u"横", u"进度表", false,
        u"含无课的课表", "-5", u"7", ItemCase::Term },
    { 14, "FraRqfw LblMlkd", "FraKszc CmbXslzc FraPlfs", u"表格排列方式", u"横", u"年历", false,
        u"含无课的课表", "0", u"6", ItemCase::Year },
    { 15, "FraXzjsfs", "FraJc FraPlfs FraKb LblSm(2)", u"表格排列方式", u"横", u"查班", false,
        u"含无课的教师", "0", u"", ItemCase::Keep },
    { 16, "", "FraPlfs FraKb FraJs LblSm(2)", u"表格排列方式", u"横", u"查班", false, u"含无课的课表", "0",
        u"", ItemCase::Keep },
    { 5, "FraPlfs FraNjbj LblSm(2) FraKcm FraJsm FraBjm", "FraJs FraKb", u"表格排列方式",
        u"横（行班级列课程）", u"查班", true, u"含无课的课表", "0", u"", ItemCase::Keep },
};

// Walks the table in a single window and checks after each choice the visible controls, captions,
// mode word, lists and dates. One window for all rows also shows that an item undoes what the
// previous one set.
TEST_F(FrmDykbItemsTest, EveryOfferedItemSetsItsPages)
{
    gTempChangedClassList = QStringLiteral("0101");
    FrmDykb& w = open();
    // Own printing is chosen first because the expected values hold for that method. With the
    // other one CmbXslzc, for example, is hidden, although items 12 and 13 expect it.
    w.optDyfs()[0]->click();
    int chosen = 0;
    for (const ItemCase& c : kItemCases) {
        // An item the list does not offer is passed over without a failure; the count after the
        // loop keeps the test from passing with too few items checked.
        if (!offered(w, c.item))
            continue;
        // Adds the item number to each failure message of this round, since all rows share the
        // same check lines.
        SCOPED_TRACE(testing::Message() << "item " << c.item);
        ++chosen;
        // The dates must be read before the choice, as the Keep rows compare with them afterwards.
        const QDate startBefore = w.recordFilters().dtPicker1()->date();
        const QDate endBefore = w.recordFilters().dtPicker2()->date();
        item(w, c.item);
        EXPECT_EQ(w.Xiangmu, c.item);
        // The temporary QByteArray lives until the end of the full expression, so the pointer from
        // constData() stays valid during the call to shown().
        for (const QString& name : names(c.shown))
            EXPECT_TRUE(shown(w, name.toLatin1().constData())) << name.toStdString();
        for (const QString& name : names(c.hidden))
            EXPECT_FALSE(shown(w, name.toLatin1().constData())) << name.toStdString();
        EXPECT_EQ(w.format().fraPlfs()->title(), text(c.arrangementTitle));
        // The caption of the second arrangement option is compared just for items that show the
        // frame; its title is checked for every row.
        if (shown(w, "FraPlfs")) {
            EXPECT_EQ(w.format().optPl()[1]->text(), text(c.across));
        }
        EXPECT_EQ(gOperationMode, text(c.mode));
        EXPECT_EQ(w.objectSelection().optBj()->isEnabled(), c.byClass);
        // The boxes that pick what the latest change touched go with the class choice.
        EXPECT_EQ(w.objectSelection().chkddkbj()->isEnabled(), c.byClass);
        EXPECT_EQ(w.itemLists().chkHwkkb()->text(), text(c.noLessons));
        EXPECT_EQ(w.attachments().cmbZjmgkd()->itemText(0), QString::fromLatin1(c.firstWidth));
        if (shown(w, "CmbMlzs")) {
            EXPECT_EQ(w.format().cmbMlzs()->currentText(), text(c.lastColumn));
        }
        // The note on tables counted from the class data, and the title always on for the tables.
        EXPECT_EQ(shown(w, "LblSm(2)"), c.item >= 5 && c.item <= 9);
        // Item 0 is left out because its title box follows the choice stored for class timetables
        // and may be off.
        if (c.item != 0) {
            EXPECT_TRUE(w.titles().chkJbt()->isChecked());
        }
        EXPECT_EQ(w.Kbzl, 0);
        const QDate today = platform::today();
        switch (c.range) {
        case ItemCase::Keep:
            EXPECT_EQ(w.recordFilters().dtPicker1()->date(), startBefore);
            EXPECT_EQ(w.recordFilters().dtPicker2()->date(), endBefore);
            break;
        case ItemCase::ComingWeek:
            EXPECT_EQ(w.recordFilters().dtPicker1()->date(), today);
            EXPECT_EQ(w.recordFilters().dtPicker2()->date(), ComingWeekEnd(today, gDaysPerWeek));
            break;
        // The end is compared with gRangeEndDate as it stands after the choice. Item 2 writes that
        // variable too, so the check says that the date box and the variable agree.
        case ItemCase::Term:
            EXPECT_EQ(w.recordFilters().dtPicker1()->date(), DateFromText(gTermStartDate));
            EXPECT_EQ(w.recordFilters().dtPicker2()->date(), DateFromText(gRangeEndDate));
            break;
        case ItemCase::Year:
            EXPECT_EQ(w.recordFilters().dtPicker1()->date(), QDate(today.year(), 1, 1));
            EXPECT_EQ(w.recordFilters().dtPicker2()->date(), QDate(today.year(), 12, 31));
            break;
        }
        // The day count includes both ends, hence the + 1: from 1 January to 31 December of a
        // 365-day year daysTo gives 364 and the label must read 365.
        if (c.range != ItemCase::Keep) {
            EXPECT_EQ(w.recordFilters().lblBxts()->text(),
                QString::number(
                    w.recordFilters().dtPicker1()->date().daysTo(w.recordFilters().dtPicker2()->date()) + 1));
        }
        // A choice makes the built table outdated.
        EXPECT_FALSE(w.toolbarButton(2)->isEnabled());
    }
    // At least 12 of the 17 rows must have been offered and checked.
    EXPECT_GE(chosen, 12);
}

// Stores a query and a date format for item 2, chooses it, and then goes on to items 1 and 15 to
// see that the shared frames change their captions and width back.
TEST_F(FrmDykbItemsTest, RecordTablesTakeTheirStoredQueryAndDateFormat)
{
    FrmDykb& w = open();
    // Settings must be stored before the choice, which is when they are read. For the items from 1
    // on, the first index in these tests is the item plus 10: item 2 has 12, item 8 has 18.
    printSetting(12, 6) = QStringLiteral("4"); // by the teacher replaced
    printSetting(12, 53) = QStringLiteral("2"); // "月-日"
    item(w, 2);
    // The stored 4 is the index of the option to be ticked. A query by teacher then shows the
    // teacher frame and hides the one for grades and classes.
    EXPECT_TRUE(w.recordFilters().optXzjlfs()[4]->isChecked());
    EXPECT_FALSE(shown(w, "FraNjbj"));
    EXPECT_TRUE(shown(w, "FraJs"));
    EXPECT_EQ(w.format().fraJsm()->title(), QStringLiteral("日期"));
    EXPECT_TRUE(w.format().optJsm()[2]->isChecked());
    EXPECT_EQ(w.Jsm, 1);
    EXPECT_EQ(w.format().optJsm()[1]->text(), QStringLiteral("月-日"));
    EXPECT_FALSE(shown(w, "OptJsm(2)"));
    EXPECT_EQ(w.recordFilters().fraXzjlfs()->title(), QStringLiteral("查询临时代课记录的方式"));
    EXPECT_EQ(w.recordFilters().chkBtqxjl()[1]->text(), QStringLiteral("今天正在期的临时代课记录"));
    EXPECT_EQ(w.attachments().chkZhlsdktz()->text(), QStringLiteral("转换成临时代课通知"));
    EXPECT_EQ(w.recordFilters().fraRqfw()->title(), QStringLiteral("筛选的日期范围"));
    // The teacher frame of the record tables is narrow; other tables give it back its room.
    EXPECT_LT(w.objectSelection().fraJs()->maximumWidth(), QWIDGETSIZE_MAX);
    item(w, 1);
    EXPECT_EQ(w.recordFilters().cmdScgqjl()->text(), QStringLiteral("删除今天已过期的临时调课记录"));
    EXPECT_TRUE(shown(w, "CmdScgqjl"));
    // The frame that offered date formats for item 2 serves teacher names here, so title, option
    // captions and the hidden third option must all come back.
    item(w, 15);
    // QWIDGETSIZE_MAX is Qt's default maximum, so equality means that the limit on the width has
    // been lifted.
    EXPECT_EQ(w.objectSelection().fraJs()->maximumWidth(), QWIDGETSIZE_MAX);
    EXPECT_EQ(w.format().fraJsm()->title(), QStringLiteral("教师名"));
    EXPECT_EQ(w.format().optJsm()[1]->text(), QStringLiteral("1字简称"));
    EXPECT_TRUE(shown(w, "OptJsm(2)"));
    EXPECT_EQ(w.format().optJsm()[0]->text(), QStringLiteral("姓名"));
    EXPECT_EQ(w.paper().lblMpzs()->text(), QStringLiteral("　　每行人数"));
}

// Starts from another timetable kind, leaves for item 8 and comes back to item 0, which must reset
// the kind to 0 without touching the title choice stored for it.
TEST_F(FrmDykbItemsTest, ChoosingTimetablesReturnsToClassTimetablesAndKeepsTheStoredTitle)
{
    FrmDykb& w = open();
    choose(w, 0, 4, 0, 1);
    ASSERT_EQ(w.Kbzl, 4);
    // Written while kind 4 is shown, so the tick checked at the end has to come from the stored
    // value of kind 0.
    printSetting(0, 49) = QStringLiteral("1");
    w.itemLists().optls()->setChecked(true);
    // The detour makes the return to item 0 a real change. Item 8 also ticks "all courses" and the
    // title box, so the checks below show that the first is cleared and that the second did not
    // overwrite the stored setting.
    item(w, 8);
    item(w, 0);
    EXPECT_EQ(w.Kbzl, 0);
    EXPECT_EQ(w.itemLists().cmbKbzl()->currentIndex(), 0);
    EXPECT_TRUE(w.itemLists().optCq()->isChecked());
    EXPECT_FALSE(w.objectSelection().chkQbkc()->isEnabled());
    EXPECT_FALSE(w.objectSelection().chkQbkc()->isChecked());
    // The title choice stored for class timetables survives the choice.
    EXPECT_TRUE(w.titles().chkJbt()->isChecked());
    EXPECT_EQ(printSetting(0, 49), QStringLiteral("1"));
    // Enabled on its page (pages other than the chosen tab are disabled as a whole).
    EXPECT_FALSE(w.titles().chkJbt()->testAttribute(Qt::WA_ForceDisabled));
}

TEST_F(FrmDykbItemsTest, BlankPeriodsAreAddedAfterTheLastHalfDayWithPeriods)
{
    struct Case {
        int morning, afternoon, evening;
        const char16_t* label;
        // Highest number of blank periods offered. In these three cases it is 9 less the periods
        // of the last half-day in use: 9 - 2 = 7, 9 - 4 = 5 and 9 - 5 = 4.
        int last;
    };
    const Case cases[] = { { 4, 3, 2, u"晚上增加空课节数", 7 }, { 4, 4, 0, u"下午增加空课节数", 5 },
        { 5, 0, 0, u"上午增加空课节数", 4 } };
    FrmDykb& w = open();
    for (const Case& c : cases) {
        gMorningPeriods = c.morning;
        gAfternoonPeriods = c.afternoon;
        gEveningPeriods = c.evening;
        // The label and list are rebuilt when item 0 is chosen, so the new period counts are set
        // first and item 8 is visited in between.
        item(w, 8);
        item(w, 0);
        EXPECT_EQ(w.attachments().lblZjkk()->text(), text(c.label));
        QComboBox* blanks = w.attachments().cmbZjkkjs();
        // The entries start at 0, so there is one more of them than the highest number, and the
        // entry at index last reads last.
        ASSERT_EQ(blanks->count(), c.last + 1);
        EXPECT_EQ(blanks->itemText(c.last), QString::number(c.last));
    }
}

// The school's fact and the option of the timetable kind are given opposite values, 1 and 0,
// before the window opens. The box must be offered yet unticked, and the fact must stay 1.
TEST_F(FrmDykbItemsTest, TheHeadTeacherOptionIsTheKindsOwnAndTheSchoolKeepsItsFact)
{
    gHeadTeacherPresence(0) = 1;
    printSetting(0, 44) = QStringLiteral("0");
    FrmDykb& w = open();
    choose(w, 0, 0, 0, 1);
    EXPECT_EQ(gHeadTeacherPresence(0), 1);
    EXPECT_TRUE(shown(w, "ChkFjsjshidm"));
    EXPECT_EQ(w.attachments().chkFjsjshidm()->text(), QStringLiteral("附班主任姓名"));
    EXPECT_FALSE(w.attachments().chkFjsjshidm()->isChecked());
    EXPECT_EQ(w.view().mAppendHeadOrCode, 0);
}

TEST_F(FrmDykbItemsTest, CourseListsOfTheItems)
{
    FrmDykb& w = open();
    // Cuts the count to 13 but cannot raise it, so the next line stops the test if the data has
    // fewer courses.
    gCourseCount = std::min(gCourseCount, 13);
    ASSERT_EQ(gCourseCount, 13) << "the demonstration school has 13 courses with the empty one";
    choose(w, 0, 0, 0, 1);
    w.objectSelection().Xskck();
    QListWidget* courses = w.objectSelection().lstKc();
    ASSERT_EQ(courses->count(), 13);
    // Row 0 is the empty lesson with code 000; the preselected course is the first real one, 001
    // in row 1.
    EXPECT_TRUE(courses->item(0)->text().startsWith(QStringLiteral("000")));
    EXPECT_EQ(dykbtest::selectedCount(courses), 1);
    EXPECT_TRUE(courses->item(1)->isSelected());
    EXPECT_TRUE(courses->item(1)->text().startsWith(QStringLiteral("001")));
    // The teachers by subject start from every course.
    item(w, 8);
    EXPECT_TRUE(w.objectSelection().chkQbkc()->isChecked());
    EXPECT_TRUE(w.objectSelection().optDmkc()->isChecked());

    // The subject overview: with no course chosen the first course after the empty lesson is taken, a
    // chosen one stays.
    choose(w, 0, 0, 0, 1);
    for (int i = 0; i < courses->count(); ++i)
        courses->item(i)->setSelected(false);
    choose(w, 0, 3, 0, 1);
    EXPECT_EQ(dykbtest::selectedCount(courses), 1);
    EXPECT_TRUE(courses->item(1)->isSelected());
    courses->item(1)->setSelected(false);
    courses->item(4)->setSelected(true);
    // The handler is called directly because the kind is already 3, and setting the same index
    // again would emit no signal.
    w.CmbKbzl_Click();
    EXPECT_EQ(dykbtest::selectedCount(courses), 1);
    EXPECT_TRUE(courses->item(4)->isSelected());
}

TEST_F(FrmDykbItemsTest, TheSchoolOverviewOffersTheSeniorScopeOfASeniorSchool)
{
    gSchoolType = 3;
    FrmDykb& w = open();
    // Both scopes are switched off beforehand, so an enabled optFw3 can come just from the choice
    // of the overview. The whole school stays ticked: the scope is offered, not taken.
    w.objectSelection().optFw2()->setEnabled(false);
    w.objectSelection().optFw3()->setEnabled(false);
    choose(w, 0, 6, 0, 1);
    EXPECT_TRUE(w.objectSelection().optFw3()->isEnabled());
    EXPECT_FALSE(w.objectSelection().optFw2()->isEnabled());
    EXPECT_TRUE(w.objectSelection().optQx()->isChecked());
}

TEST_F(FrmDykbItemsTest, TheWeekBoxOffersTheWeeksOfTheRange)
{
    FrmDykb& w = open();
    item(w, 12);
    QComboBox* week = w.format().cmbXslzc();
    ASSERT_TRUE(shown(w, "CmbXslzc"));
    // currentIndex() is -1 when nothing is selected, so max() turns that into 0 before the weeks
    // are counted.
    const int termWeeks = output::rangeWeekCount(
        gRangeStartDate, gRangeEndDate, std::max(0, w.format().cmbMzksxq()->currentIndex()));
    EXPECT_EQ(week->count(), termWeeks);
    EXPECT_EQ(week->currentIndex(), 0);
    // A range of 43 weeks: going back to own printing shows the box with every week.
    gRangeStartDate = QStringLiteral("2025/09/01");
    // With both ends this is 300 days, or 42 full weeks and 6 days, which makes 43 weeks.
    gRangeEndDate = QStringLiteral("2026/06/27");
    // Writing the range variables does not itself refill the box. Switching to the other method
    // and back makes the window build it again from the new range.
    w.optDyfs()[1]->click();
    EXPECT_FALSE(shown(w, "CmbXslzc"));
    w.optDyfs()[0]->click();
    ASSERT_TRUE(shown(w, "CmbXslzc"));
    const int weeks = output::rangeWeekCount(
        gRangeStartDate, gRangeEndDate, std::max(0, w.format().cmbMzksxq()->currentIndex()));
    EXPECT_GT(weeks, 30);
    EXPECT_EQ(week->count(), weeks);
    // The entries count from 1, so week n stands at index n - 1.
    EXPECT_EQ(week->itemText(weeks - 1), QString::number(weeks));
}

TEST_F(FrmDykbItemsTest, ACalendarThenTheChangesGiveTheCallerItsWordAndClosingReturnsToIt)
{
    // The callbacks hold a reference to this list, so it is declared before the window is opened
    // and outlives the close below. They record which window would be shown.
    QStringList returned;
    output::printWindowLink().showSchedulingWindow = [&returned] { returned << QStringLiteral("FrmKb"); };
    output::printWindowLink().showMainWindow = [&returned] { returned << QStringLiteral("FrmPkb"); };
    FrmDykb& w = open();
    item(w, 11);
    ASSERT_EQ(gOperationMode, QStringLiteral("校历"));
    // Copies, so that the comparison after the next choice is with the calendar's range even if
    // the variables are rewritten.
    const QString start = gRangeStartDate, end = gRangeEndDate;
    item(w, 1);
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    // The lesson changes keep the range they found; the title is no longer the calendar's.
    EXPECT_EQ(gRangeStartDate, start);
    EXPECT_EQ(gRangeEndDate, end);
    EXPECT_FALSE(w.titles().txtBtnr()->text().contains(QStringLiteral("校历")));
    item(w, 2);
    EXPECT_EQ(gRangeStartDate, DateTextSlashed(platform::today()));
    // Today counts as the first day, so adding 6 gives a range of seven days.
    EXPECT_EQ(gRangeEndDate, DateTextSlashed(platform::today().addDays(6)));
    // A two-week cycle proposes two weeks.
    const int days = gDaysPerWeek;
    gDaysPerWeek = 10;
    // Item 2 is already chosen, so another item must come between for the new cycle to be read.
    // With 10 days the range ends 13 days after today, and the label shows 14.
    item(w, 3);
    item(w, 2);
    EXPECT_EQ(gRangeEndDate, DateTextSlashed(platform::today().addDays(13)));
    EXPECT_EQ(w.recordFilters().lblBxts()->text(), QStringLiteral("14"));
    // Put back before the window closes, so that closing and later tests meet the old cycle.
    gDaysPerWeek = days;
    w.close();
    // The pending deletions are carried out first; the check that the form is no longer loaded
    // depends on it.
    finishDeletions();
    EXPECT_FALSE(platform::Forms::isLoaded<FrmDykb>());
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    // The calendar's word would have sent the user to the main window.
    EXPECT_FALSE(returned.contains(QStringLiteral("FrmPkb")));
}

TEST_F(FrmDykbItemsTest, TheScopeCountsTheClassesItTakes)
{
    FrmDykb& w = open();
    item(w, 8);
    item(w, 0);
    EXPECT_EQ(w.itemLists().lblBxkbzs()[1]->text(), QString::number(gTotalClassCount));
    w.objectSelection().optNj()->setChecked(true);
    int grade = -1;
    // Entries begin with the grade's code, so the name is matched at the end. The -1 remains if no
    // entry fits, and the assertion then stops before item(-1) returns a null pointer.
    for (int i = 0; i < w.objectSelection().lstNj()->count(); ++i)
        if (w.objectSelection().lstNj()->item(i)->text().endsWith(QStringLiteral("初二")))
            grade = i;
    ASSERT_GE(grade, 0);
    // The user's click: the grade chosen alone, then the list's handler.
    w.objectSelection().lstNj()->item(0)->setSelected(false);
    w.objectSelection().lstNj()->item(grade)->setSelected(true);
    w.objectSelection().LstNj_Click();
    // The first two characters of the entry are the grade's code, which is the index
    // gClassesPerGrade takes; the row number would not do.
    const int code = w.objectSelection().lstNj()->item(grade)->text().left(2).toInt();
    EXPECT_EQ(dykbtest::selectedCount(w.objectSelection().lstNj()), 1);
    EXPECT_EQ(w.itemLists().lblBxkbzs()[1]->text(), QString::number(gClassesPerGrade(code)));
    w.objectSelection().optQx()->setChecked(true);
    EXPECT_EQ(w.itemLists().lblBxkbzs()[1]->text(), QString::number(gTotalClassCount));
}

TEST_F(FrmDykbItemsTest, ScreenshotsOfSomeItems)
{
    FrmDykb& w = open();
    w.resize(1500, 900);
    w.show();
    // "课表" after another item, as the user comes back to it.
    for (int i : { 1, 0, 6, 11 }) {
        item(w, i);
        w.tabDykb()->setCurrentIndex(0);
        const QImage shot = saveScreenshot(w, QStringLiteral("FrmDykb_item%1.png").arg(i));
        // Checks just that a picture was produced; how the page looks is left to whoever opens the
        // saved file.
        EXPECT_FALSE(shot.isNull());
    }
    // The arrangement of a report table on page ③, its caption in dark blue.
    item(w, 8);
    // Tab indexes start at 0, so 2 is the third page.
    w.tabDykb()->setCurrentIndex(2);
    EXPECT_FALSE(saveScreenshot(w, QStringLiteral("FrmDykb_item8_page3.png")).isNull());
}

TEST_F(FrmDykbItemsTest, SomeItemsForceTheirOutputMethod)
{
    FrmDykb& w = open();
    // Worksheet output is chosen first, so that item 3 has something to override.
    w.optDyfs()[1]->click();
    item(w, 3); // 全校排课条件
    EXPECT_EQ(gOutputToExcel, 0);
    EXPECT_TRUE(w.optDyfs()[0]->isChecked());
    EXPECT_FALSE(w.optDyfs()[1]->isEnabled());
    // The opposite case: item 5 forces worksheet output, locks own printing and writes 1 into two
    // of its own settings.
    item(w, 5); // 班级课程情况表
    EXPECT_EQ(gOutputToExcel, 1);
    EXPECT_FALSE(w.optDyfs()[0]->isEnabled());
    EXPECT_EQ(printSetting(15, 7), QStringLiteral("1"));
    EXPECT_EQ(printSetting(15, 8), QStringLiteral("1"));
    // Item 4 forces nothing, so both methods are open again. The value stays at the 1 that item 5
    // left and does not fall back to an earlier choice.
    item(w, 4);
    EXPECT_EQ(gOutputToExcel, 1); // the last choice kept
    EXPECT_TRUE(w.optDyfs()[0]->isEnabled());
    EXPECT_TRUE(w.optDyfs()[1]->isEnabled());
}

TEST_F(FrmDykbItemsTest, BlankLinesAndTheLastColumnFromTheItem)
{
    FrmDykb& w = open();
    DykbAttachmentsPage& a = w.attachments();
    // The stored 3 ticks both boxes together. The 7 used below also has both low bits set, so a
    // plain bit test would wrongly tick them; the whole number must be checked.
    printSetting(18, 5) = QStringLiteral("3");
    item(w, 8);
    EXPECT_TRUE(a.chkJkhfs()[1]->isChecked());
    EXPECT_TRUE(a.chkJkhfs()[2]->isChecked());
    // A number that is no choice ticks neither: the item's format is repaired to no blank lines.
    printSetting(19, 5) = QStringLiteral("7");
    item(w, 9);
    EXPECT_FALSE(a.chkJkhfs()[1]->isChecked());
    EXPECT_FALSE(a.chkJkhfs()[2]->isChecked());

    gPrintClassNameWidth = 2;
    item(w, 6);
    QComboBox* last = w.format().cmbMlzs();
    // One automatic entry and 30 widths in steps of 5: entry i reads 5 × i, so entry 2 is 10 and
    // entry 30 is 150.
    ASSERT_EQ(last->count(), 31);
    EXPECT_EQ(last->itemText(0), QStringLiteral("自动"));
    EXPECT_EQ(last->itemText(1), QStringLiteral("5"));
    EXPECT_EQ(last->itemText(2), QStringLiteral("10"));
    EXPECT_EQ(last->itemText(30), QStringLiteral("150"));
    item(w, 7);
    // Item 7 uses the same box; a refill that did not clear it first would leave more than 31
    // entries.
    ASSERT_EQ(last->count(), 31);
    EXPECT_EQ(last->currentIndex(), 0);
    EXPECT_EQ(last->itemText(30), QStringLiteral("150"));
}

// Goes from one calendar to another and then to the record tables: each calendar sets its own
// word, and leaving them brings back the word the caller had on opening.
TEST_F(FrmDykbItemsTest, CalendarsLendTheirModeWordOnlyWhileChosen)
{
    FrmDykb& w = open();
    ASSERT_EQ(gOperationMode, QStringLiteral("查班"));
    item(w, 11);
    EXPECT_EQ(gOperationMode, QStringLiteral("校历"));
    item(w, 12);
    EXPECT_EQ(gOperationMode, QStringLiteral("行事历"));
    const QDate start = w.recordFilters().dtPicker1()->date();
    item(w, 2); // the substitutions: the coming week, by the item
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_EQ(w.recordFilters().dtPicker1()->date(), platform::today());
    // A cycle of 8 days or more proposes two weeks: 5 days give today + 6, 10 days give today +
    // 13.
    EXPECT_EQ(w.recordFilters().dtPicker2()->date(), platform::today().addDays(gDaysPerWeek >= 8 ? 13 : 6));
    EXPECT_EQ(gRangeStartDate, DateTextSlashed(platform::today()));
    // A default QDate is null, so this says that the calendar before had put a real date into the
    // box.
    EXPECT_NE(start, QDate());
    // The lesson changes keep the range they had.
    item(w, 1);
    EXPECT_EQ(w.recordFilters().dtPicker1()->date(), platform::today());
}

TEST_F(FrmDykbItemsTest, TheYearCalendarTakesTheSchoolCalendarsDayFormat)
{
    FrmDykb& w = open();
    // Index 21 belongs to item 11 and 24 to item 14. The two get different values before the
    // choice, so that they can be told apart.
    printSetting(21, 53) = QStringLiteral("2");
    printSetting(24, 53) = QStringLiteral("0");
    item(w, 14);
    EXPECT_EQ(gOperationMode, QStringLiteral("年历"));
    // The range is the whole current year, so the label must read 365, or 366 in a leap year.
    EXPECT_EQ(w.recordFilters().lblBxts()->text(),
        QString::number(QDate(platform::today().year(), 1, 1).daysInYear()));
    EXPECT_EQ(w.recordFilters().dtPicker1()->date(), QDate(platform::today().year(), 1, 1));
}

} // namespace
