// A table added to the print window by one registration row and its builder, as a new report is added: the
// item list offers it under its caption after the other items, choosing it sets its number (not its list
// place), its format kind and its note, the automatic title ends with its word, and "查看" runs its builder.
// A row that chooses teachers gets the teacher frame and list, and its builder the teachers the user chose;
// a row that refuses an empty choice stops "查看" when none is chosen.
#include "DykbWindowTest.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "output/gui/FrmDykb_objects.h"
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/view/ViewRegistry.h"
#include "platform/gui/PreviewBox.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QStandardItemModel>
#include <vector>

namespace {

using namespace Module1;
using output::PrintItem;

int gNewTableViews = 0;

void newTable(
    const output::TableSource&, output::PrintWindowState&, output::PrintViewState& v, output::PrintWindow& w)
{
    ++gNewTableViews;
    v.mTableRowCount = 3;
    v.mOutputText = QStringLiteral("新表的第一行\r\n");
    w.setPreviewText(v.mOutputText);
    w.showPreview(true);
}

// A table number no registered table has, after the notices.
PrintItem unusedPrintItem()
{
    int n = static_cast<int>(PrintItem::Notices) + 1;
    while (
        output::itemHasBuilder(static_cast<PrintItem>(n)) || output::describedItem(static_cast<PrintItem>(n)))
        ++n;
    return static_cast<PrintItem>(n);
}

// The place after every listed table.
int lastRow()
{
    return static_cast<int>(output::listedItems().size());
}

const PrintItem kNewItem = unusedPrintItem();

output::ViewRegistration newTableRow()
{
    return output::ViewRegistration { .item = kNewItem,
        .builder = &newTable,
        .caption = u"新统计表",
        .row = lastRow(),
        .titleWord = u"新统计表",
        .formatKind = 28,
        .nameFrames = output::kTeacherNames,
        .fromClassData = true };
}

class FrmDykbNewTableTest : public dykbtest::DykbWindowTest {
protected:
    void SetUp() override
    {
        DykbWindowTest::SetUp();
        gNewTableViews = 0;
    }
};

TEST_F(FrmDykbNewTableTest, ARegisteredTableIsListedTitledAndViewed)
{
    const int row = lastRow();
    const output::ScopedViewBuilder added(newTableRow());
    FrmDykb& w = open();
    QComboBox* items = w.itemLists().cmbXiangmu();
    ASSERT_EQ(items->count(), row + 1);
    EXPECT_EQ(items->itemText(row), QStringLiteral("新统计表"));
    EXPECT_EQ(items->itemText(row - 1), QString::fromUtf16(output::listedItems()[row - 1].caption));
    auto* model = qobject_cast<QStandardItemModel*>(items->model());
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->item(row)->isEnabled());

    choose(w, row, 0, 0, 1);
    EXPECT_EQ(w.item(), kNewItem);
    EXPECT_EQ(w.HXmkb(), 28);
    EXPECT_FALSE(w.itemChoice().lblSm2()->isHidden()); // counted from the class data
    EXPECT_FALSE(w.format().fraJsm()->isHidden());
    EXPECT_TRUE(w.options().TxtBtnr.endsWith(QStringLiteral("新统计表")))
        << w.options().TxtBtnr.toStdString();

    w.toolbarButton(1)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(gNewTableViews, 1);
    EXPECT_TRUE(w.richTextBoxZb()->text().contains(QStringLiteral("新表的第一行")));
}

// Opened in a notice mode the notices come after every listed table, the new one included, and the locked
// list shows the notices, not the entry at the notices' number.
TEST_F(FrmDykbNewTableTest, TheNoticesFollowANewTableInTheList)
{
    const int row = lastRow();
    const output::ScopedViewBuilder added(newTableRow());
    FrmDykb& w = open(QStringLiteral("调课"));
    QComboBox* items = w.itemLists().cmbXiangmu();
    ASSERT_EQ(items->count(), row + 2);
    EXPECT_EQ(items->itemText(row), QStringLiteral("新统计表"));
    EXPECT_EQ(items->itemText(row + 1), QStringLiteral("临时调课通知"));
    EXPECT_EQ(items->currentIndex(), row + 1);
    EXPECT_EQ(w.item(), PrintItem::Notices);
}

// ---- The recipe's table: the teachers with their weekly lesson counts
// --------------------------------------

// What the builder saw of the window's choice, read from the state the teacher tables read.
struct SeenChoice {
    int views = 0;
    bool allTeachers = false; // "全部"
    int teacherMode = -1; // 0 by code or name
    std::vector<int> teachers; // the codes of the teachers it made rows for
};
SeenChoice gSeen;

void weeklyLessonCounts(const output::TableSource&, output::PrintWindowState& s, output::PrintViewState& v,
    output::PrintWindow& w)
{
    ++gSeen.views;
    gSeen.allTeachers = static_cast<bool>(s.ChkQbjs);
    gSeen.teacherMode = s.OptXzjsfs;
    gSeen.teachers.clear();
    QString text;
    for (int i = 0; i < static_cast<int>(s.LstJs.items.size()); ++i) {
        if (!s.ChkQbjs && !s.LstJs.isSelected(i))
            continue;
        const int t = s.LstJs.items[i].left(3).toInt();
        gSeen.teachers.push_back(t);
        text += gTeacherNames(0, t) + QStringLiteral("　") + QString::number(gTeacherLessonCount(t))
            + QStringLiteral("\r\n");
    }
    v.mTableRowCount = static_cast<int>(gSeen.teachers.size());
    v.mOutputText = text;
    w.setPreviewText(text);
    w.showPreview(true);
}

// The whole registration: the entry, the title word, a free format kind and the objects it is made of.
output::ViewRegistration lessonCountsRow()
{
    return output::ViewRegistration { .item = kNewItem,
        .builder = &weeklyLessonCounts,
        .caption = u"教师周课时表",
        .row = lastRow(),
        .titleWord = u"教师周课时表",
        .formatKind = 28,
        .objects = output::kTeachers };
}

class FrmDykbTeacherTableTest : public dykbtest::DykbWindowTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        DykbWindowTest::SetUp();
        gSeen = {};
    }
};

// At both levels, after a table whose teacher frame is hidden and after one that chooses teachers by class
// and course: the new table shows the teacher frame with every teacher of the school, "查看" gives its
// builder every teacher, and then exactly the teachers the user picked.
TEST_P(FrmDykbTeacherTableTest, ATableOfChosenTeachersNeedsOnlyItsRow)
{
    const output::ScopedViewBuilder added(lessonCountsRow());
    FrmDykb& w = open();
    const int level = GetParam();
    const int row = w.itemLists().itemRow(kNewItem);
    ASSERT_GE(row, 0);
    ASSERT_EQ(w.itemLists().cmbXiangmu()->itemText(row), QStringLiteral("教师周课时表"));
    DykbObjectSelection& o = w.objectSelection();

    for (PrintItem before : { PrintItem::HeadTeachers, PrintItem::TeacherAssignments }) {
        SCOPED_TRACE(static_cast<int>(before));
        choose(w, w.itemLists().itemRow(before), 0, 0, level);
        if (before == PrintItem::TeacherAssignments) {
            o.optXzjsfs()[1]->click(); // by class and course: the teacher frame goes
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(o.fraJs()->isHidden());
        choose(w, row, 0, 0, level);
        ASSERT_EQ(w.item(), kNewItem);
        EXPECT_EQ(w.HXmkb(), 28);
        EXPECT_FALSE(o.fraJs()->isHidden());
        EXPECT_TRUE(o.fraXzjsfs()->isHidden()); // by code or name only
        EXPECT_TRUE(o.optXzjsfs()[0]->isChecked());
        EXPECT_TRUE(o.chkQbjs()->isChecked());
        QListWidget* teachers = o.lstJs();
        ASSERT_EQ(teachers->count(), gTeacherCount);
        for (int t = 1; t <= gTeacherCount; ++t)
            EXPECT_EQ(teachers->item(t - 1)->text(), NumberZeroPadded(3, t) + gTeacherNames(0, t));
        EXPECT_TRUE(w.options().TxtBtnr.endsWith(QStringLiteral("教师周课时表")))
            << w.options().TxtBtnr.toStdString();

        // Every teacher.
        gSeen = {};
        w.toolbarButton(1)->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(gSeen.views, 1);
        EXPECT_TRUE(gSeen.allTeachers);
        EXPECT_EQ(gSeen.teacherMode, 0);
        EXPECT_EQ(static_cast<int>(gSeen.teachers.size()), gTeacherCount);
    }

    // Two teachers picked from the list once "全部" is off.
    DykbObjectSelection& s = w.objectSelection();
    s.chkQbjs()->click();
    QCoreApplication::processEvents();
    ASSERT_FALSE(s.chkQbjs()->isChecked());
    ASSERT_TRUE(s.lstJs()->isEnabled());
    ASSERT_GE(gTeacherCount, 4);
    s.lstJs()->item(1)->setSelected(true);
    s.lstJs()->item(3)->setSelected(true);
    gSeen = {};
    w.toolbarButton(1)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(gSeen.views, 1);
    EXPECT_FALSE(gSeen.allTeachers);
    EXPECT_EQ(gSeen.teachers, (std::vector<int> { 2, 4 }));
    const QString shown = w.richTextBoxZb()->text();
    EXPECT_TRUE(
        shown.contains(gTeacherNames(0, 2) + QStringLiteral("　") + QString::number(gTeacherLessonCount(2))))
        << shown.toStdString();
    EXPECT_FALSE(shown.contains(gTeacherNames(0, 1) + QStringLiteral("　"))) << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Levels, FrmDykbTeacherTableTest, ::testing::Values(0, 1));

// "全部" unticked and no teacher picked: a row that refuses an empty choice stops "查看" with the message and
// never runs its builder; a row without the field hands its builder the empty choice. Picking a teacher
// lets the refusing table through.
TEST_F(FrmDykbTeacherTableTest, ARowThatRefusesAnEmptyChoiceStopsTheView)
{
    const QString refusal = QStringLiteral("请选择“全部”或在教师框里选择教师！");
    for (const bool refuses : { true, false }) {
        SCOPED_TRACE(refuses);
        output::ViewRegistration reg = lessonCountsRow();
        reg.refusesEmptyChoice = refuses;
        const output::ScopedViewBuilder added(reg);
        FrmDykb& w = open();
        choose(w, w.itemLists().itemRow(kNewItem), 0, 0, 1);
        ASSERT_EQ(w.item(), kNewItem);
        DykbObjectSelection& o = w.objectSelection();
        o.chkQbjs()->click();
        QCoreApplication::processEvents();
        ASSERT_FALSE(o.chkQbjs()->isChecked());
        ASSERT_TRUE(o.lstJs()->selectedItems().isEmpty());
        dialogs->prompts.clear();
        gSeen = {};
        w.toolbarButton(1)->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(dialogs->saw(refusal), refuses);
        EXPECT_EQ(gSeen.views, refuses ? 0 : 1);
        EXPECT_TRUE(gSeen.teachers.empty());

        o.lstJs()->item(2)->setSelected(true);
        dialogs->prompts.clear();
        gSeen = {};
        w.toolbarButton(1)->trigger();
        QCoreApplication::processEvents();
        EXPECT_FALSE(dialogs->saw(refusal));
        EXPECT_EQ(gSeen.views, 1);
        EXPECT_EQ(gSeen.teachers, (std::vector<int> { 3 }));
        unloadAllWindows();
    }
}

} // namespace
