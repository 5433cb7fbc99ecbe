// The table registrations of the print window: the built-in rows keep the numbers the print-format file
// and the callers store, the lists are well formed, and a row added for a new table describes it to the
// titles and the format lookups as the built-in rows do.
#include "output/view/ViewRegistry.h"

#include "core/Model.h"
#include "output/layout/Titles.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindowState.h"
#include "support/RecordingPrintWindow.h"
#include "support/TestEnv.h"

#include <set>

using namespace output;
using namespace Module1;

namespace {

void noTable(const TableSource&, PrintWindowState&, PrintViewState&, PrintWindow&)
{
}

// A table number no registered table has (the built-in ones and any added to the table after them).
PrintItem unusedItem()
{
    int n = static_cast<int>(PrintItem::Notices) + 1;
    while (itemHasBuilder(static_cast<PrintItem>(n)) || describedItem(static_cast<PrintItem>(n)))
        ++n;
    return static_cast<PrintItem>(n);
}

TEST(ViewRegistryTest, BuiltInTablesKeepTheirStoredNumbers)
{
    // A format kind that moved would read and write another table's stored print format.
    for (int i = 0; i <= static_cast<int>(PrintItem::Notices); ++i) {
        const auto item = static_cast<PrintItem>(i);
        const ViewRegistration* r = describedItem(item);
        ASSERT_NE(r, nullptr) << i;
        if (item != PrintItem::Timetables) {
            EXPECT_EQ(r->formatKind, i + 10) << i;
        }
        EXPECT_EQ(formatKindOf(item, TimetableKind::Teacher), item == PrintItem::Timetables ? 1 : i + 10)
            << i;
    }
    for (int k = 0; k <= static_cast<int>(TimetableKind::Merged); ++k) {
        const ViewRegistration* r = describedKind(static_cast<TimetableKind>(k));
        ASSERT_NE(r, nullptr) << k;
        EXPECT_EQ(r->formatKind, k);
    }
    // The lists in their order; the notices are not listed (their caption comes with the caller's mode).
    // The built-in items are listed first, by number; a table added later follows them.
    const std::vector<ViewRegistration> items = listedItems();
    const std::size_t builtIn = static_cast<std::size_t>(PrintItem::Notices);
    ASSERT_GE(items.size(), builtIn);
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(items[i].row), i);
        if (i < builtIn)
            EXPECT_EQ(static_cast<std::size_t>(items[i].item), i);
        else
            EXPECT_GT(items[i].item, PrintItem::Notices);
    }
    EXPECT_EQ(QString::fromUtf16(items[4].caption), QStringLiteral("班主任和人数"));
    const std::vector<ViewRegistration> kinds = listedKinds();
    ASSERT_EQ(kinds.size(), 9u);
    EXPECT_EQ(QString::fromUtf16(kinds[8].caption), QStringLiteral("合并课表"));
    std::set<int> formatKinds;
    for (const ViewRegistration& r : viewRegistrations())
        if (r.describes() && !(r.item == PrintItem::Timetables && r.kind < 0)) {
            EXPECT_TRUE(formatKinds.insert(r.formatKind).second)
                << "format kind " << r.formatKind << " twice";
            // The slot of the window's opening row height is no table's.
            EXPECT_NE(r.formatKind, kOpeningRowHeightFormatKind) << static_cast<int>(r.item);
        }
}

class ViewRegistryTitleTest : public testkit::ModelTest {
protected:
    PrintWindowState s;
    PrintViewState v;
    testkit::RecordingPrintWindow window { s, v };
};

TEST_F(ViewRegistryTitleTest, AnAddedRowDescribesItsTableAndStandsAsideAfterwards)
{
    gOperationMode = QStringLiteral("打印");
    const PrintItem kNewItem = unusedItem();
    const std::size_t listed = listedItems().size();
    s.Xiangmu = static_cast<int>(kNewItem);
    {
        const ScopedViewBuilder added({ .item = kNewItem,
            .builder = &noTable,
            .caption = u"新统计表",
            .row = static_cast<int>(listed),
            .titleWord = u"新统计表",
            .formatKind = 29 });
        EXPECT_EQ(s.HXmkb(), 29);
        EXPECT_TRUE(itemHasBuilder(kNewItem));
        EXPECT_EQ(findItemBuilder(kNewItem, OutputMethod::Worksheet), &noTable);
        ASSERT_EQ(listedItems().size(), listed + 1);
        EXPECT_EQ(listedItems().back().item, kNewItem);
        Xsbtnr(s, v, window);
        EXPECT_TRUE(v.mAutoTitle.endsWith(QStringLiteral("新统计表"))) << v.mAutoTitle.toStdString();
    }
    EXPECT_FALSE(itemHasBuilder(kNewItem));
    EXPECT_EQ(describedItem(kNewItem), nullptr);
    EXPECT_EQ(listedItems().size(), listed);
    // Without a row the table has no word: the title is the school and year part alone.
    Xsbtnr(s, v, window);
    EXPECT_FALSE(v.mAutoTitle.endsWith(QStringLiteral("新统计表")));

    // A row that only stands in for a builder (no format kind) leaves the table's description alone.
    const ScopedViewBuilder stub({ PrintItem::HeadTeachers, -1, &noTable });
    ASSERT_NE(describedItem(PrintItem::HeadTeachers), nullptr);
    EXPECT_EQ(QString::fromUtf16(describedItem(PrintItem::HeadTeachers)->titleWord),
        QStringLiteral("班主任和人数表"));
    EXPECT_EQ(findItemBuilder(PrintItem::HeadTeachers, OutputMethod::OwnPrinting), &noTable);
    EXPECT_EQ(listedItems().size(), listed);
}

// The title words and print-format defaults of a new table come from its row alone.
TEST_F(ViewRegistryTitleTest, AnAddedRowsTitleWordsAndFormatDefaultsComeFromItsRow)
{
    gOperationMode = QStringLiteral("打印");
    gSchoolYearStartDate = QStringLiteral("2026-09-01");
    gRangeStartDate = QStringLiteral("2027-03-01");
    const PrintItem kNewItem = unusedItem();
    s.Xiangmu = static_cast<int>(kNewItem);
    s.OptQx = 1; // the whole school
    s.OptXzjsfs = 0; // teachers by code or name, not all of them
    s.ChkQbjs.value = 0;
    const ViewRegistration plain { .item = kNewItem,
        .builder = &noTable,
        .caption = u"新统计表",
        .titleWord = u"新统计表",
        .formatKind = 29 };
    struct Case {
        const char* what;
        void (*set)(ViewRegistration&);
        QString start, end;
    };
    const Case cases[] = {
        { "no words", [](ViewRegistration&) {}, QStringLiteral("２６～２７"),
            QStringLiteral("学年度新统计表") },
        { "the grades' scope", [](ViewRegistration& r) { r.titleScope = TitleScope::Grades; },
            QStringLiteral("２６～２７"), QStringLiteral("学年度全校新统计表") },
        { "no scope for the whole school",
            [](ViewRegistration& r) { r.titleScope = TitleScope::GradesBelowSchool; },
            QStringLiteral("２６～２７"), QStringLiteral("学年度新统计表") },
        { "some teachers", [](ViewRegistration& r) { r.someTeachersInTitle = true; },
            QStringLiteral("２６～２７"), QStringLiteral("学年度部分新统计表") },
        { "all courses", [](ViewRegistration& r) { r.titleCourses = TitleCourses::Always; },
            QStringLiteral("２６～２７"), QStringLiteral("学年度各科新统计表") },
        { "the range's year", [](ViewRegistration& r) { r.rangeYearInTitle = true; },
            QStringLiteral("2027年"), QStringLiteral("2027年新统计表") },
    };
    for (const Case& c : cases) {
        ViewRegistration row = plain;
        c.set(row);
        const ScopedViewBuilder added(row);
        Xsbtnr(s, v, window);
        EXPECT_TRUE(v.mAutoTitle.startsWith(c.start)) << c.what << ": " << v.mAutoTitle.toStdString();
        EXPECT_TRUE(v.mAutoTitle.endsWith(c.end)) << c.what << ": " << v.mAutoTitle.toStdString();
    }

    {
        const ScopedViewBuilder added(plain);
        fillPrintSettingDefaults(10);
        EXPECT_EQ(printSetting(29, 17), QStringLiteral("1")); // across
        EXPECT_EQ(printSetting(29, 40), QStringLiteral("9"));
        EXPECT_EQ(printSetting(29, 36), QStringLiteral("14"));
    }
    ViewRegistration own = plain;
    own.uprightByDefault = true;
    own.widthChoiceDefault = 3;
    own.bodySizeDefault = 11;
    own.titleSizeDefault = 18;
    const ScopedViewBuilder added(own);
    fillPrintSettingDefaults(10);
    EXPECT_EQ(printSetting(29, 17), QStringLiteral("0"));
    EXPECT_EQ(printSetting(29, 10), QStringLiteral("3"));
    EXPECT_EQ(printSetting(29, 40), QStringLiteral("11"));
    EXPECT_EQ(printSetting(29, 36), QStringLiteral("18"));
}

} // namespace
