// A table added to the print window by one registration row and its builder, as a new report is added: the
// item list offers it under its caption after the other items, choosing it sets its number (not its list
// place), its format kind and its note, the automatic title ends with its word, and "查看" runs its builder.
#include "DykbWindowTest.h"

#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/view/ViewRegistry.h"
#include "platform/gui/PreviewBox.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QStandardItemModel>

namespace {

using output::PrintItem;

int gNewTableViews = 0;

void newTable(output::PrintWindowState&, output::PrintViewState& v, output::PrintWindow& w)
{
    ++gNewTableViews;
    v.mTableRowCount = 3;
    v.mOutputText = QStringLiteral("新表的第一行\r\n");
    w.setPreviewText(v.mOutputText);
    w.showPreview(true);
}

// A table number no built-in table has, after the notices.
constexpr auto kNewItem = static_cast<PrintItem>(18);

output::ViewRegistration newTableRow()
{
    return output::ViewRegistration { .item = kNewItem,
        .builder = &newTable,
        .caption = u"新统计表",
        .row = 17,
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
    const output::ScopedViewBuilder added(newTableRow());
    FrmDykb& w = open();
    QComboBox* items = w.itemLists().cmbXiangmu();
    ASSERT_EQ(items->count(), 18);
    EXPECT_EQ(items->itemText(17), QStringLiteral("新统计表"));
    EXPECT_EQ(items->itemText(16), QStringLiteral("作息时间表"));
    auto* model = qobject_cast<QStandardItemModel*>(items->model());
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->item(17)->isEnabled());

    choose(w, 17, 0, 0, 1);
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
    const output::ScopedViewBuilder added(newTableRow());
    FrmDykb& w = open(QStringLiteral("调课"));
    QComboBox* items = w.itemLists().cmbXiangmu();
    ASSERT_EQ(items->count(), 19);
    EXPECT_EQ(items->itemText(17), QStringLiteral("新统计表"));
    EXPECT_EQ(items->itemText(18), QStringLiteral("临时调课通知"));
    EXPECT_EQ(items->currentIndex(), 18);
    EXPECT_EQ(w.item(), PrintItem::Notices);
}

} // namespace
