// The option snapshot the table builders read (FrmDykb::options): each control it keeps, changed on the
// window, shows in the next snapshot, whichever page or part owns the control. Controls are changed with
// their signals blocked, so that the snapshot shows the control itself and not what its handler does next.
#include "DykbWindowTest.h"

#include "output/state/PrintOptions.h"
#include "output/state/PrintWindowState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

namespace {

using output::PrintWindowState;

// Checks the snapshot control by control. A control is looked up by its object name anywhere in
// the window, its present state is noted, and it is given a different one with its signals
// blocked; a fresh call of options then has to show the new state. Most tests run over a table
// that pairs a control's name with a small reader for the snapshot field it belongs to, so a new
// control needs only a new row. Changes are not undone within a test, so later rows run on a
// window already altered by earlier ones.
class FrmDykbSnapshotTest : public dykbtest::DykbWindowTest {
protected:
    // The search goes through all levels of children and needs both name and class to match. A
    // miss is reported but still returns null, so callers assert on the result before using it.
    template <typename C> static C* named(FrmDykb& w, const QString& name)
    {
        auto* c = w.findChild<C*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
};

TEST_F(FrmDykbSnapshotTest, EveryCheckBoxItKeepsShowsItsTickCaptionAndOwnEnabledState)
{
    FrmDykb& w = open();
    // Counts the boxes really checked, since the loop skips those the snapshot does not keep and
    // would otherwise pass even if it skipped them all.
    int kept = 0;
    for (QCheckBox* box : w.findChildren<QCheckBox*>()) {
        const QString name = box->objectName();
        // ChkJkhfs(0) only holds the place of index 0 beside "上空行" and "下空行": hidden, never read.
        if (!output::checkBox(w.storedOptions(), name) || name == u"ChkJkhfs(0)")
            continue;
        ++kept;
        const bool ticked = box->isChecked();
        // isEnabled is also false when only a parent is disabled. This attribute is set only when
        // the box itself was disabled, which is the state the snapshot has to keep.
        const bool ownEnabled = !box->testAttribute(Qt::WA_ForceDisabled);
        {
            // The inner block ends the blocking before the snapshot is taken, so only the three
            // changes below are silent.
            const QSignalBlocker quiet(box);
            box->setChecked(!ticked);
            box->setEnabled(!ownEnabled);
            // The new caption contains the box's own name, so a snapshot entry filled from another
            // box would not match.
            box->setText(QStringLiteral("框") + name);
        }
        const output::CheckSnapshot* c = output::checkBox(w.options(), name);
        // The state was turned round, so a box that began ticked must now be kept as 0, and a
        // clear one as 1.
        EXPECT_EQ(c->value, ticked ? 0 : 1) << name.toStdString();
        EXPECT_EQ(c->enabled, !ownEnabled) << name.toStdString();
        EXPECT_EQ(c->caption, QStringLiteral("框") + name) << name.toStdString();
        // Visibility is the box's own flag too: a box on a page that is not in front still counts
        // as visible unless it was hidden itself.
        EXPECT_EQ(c->visible, !box->isHidden()) << name.toStdString();
    }
    // The boxes of the weekdays and periods, the object selection, the lists and the attachment, format and
    // paper pages.
    EXPECT_GE(kept, 40);
}

TEST_F(FrmDykbSnapshotTest, EveryListItKeepsShowsItsItemsSelectionAndCurrentRow)
{
    struct Row {
        const char* name;
        // The readers spell out their return type because a lambda would otherwise return a copy
        // and no longer fit this pointer type.
        const output::ListSnapshot& (*read)(const PrintWindowState&);
    };
    const Row rows[] = {
        { "LstXq", [](const PrintWindowState& s) -> const output::ListSnapshot& { return s.LstXq; } },
        { "LstJc", [](const PrintWindowState& s) -> const output::ListSnapshot& { return s.LstJc; } },
        { "LstNj", [](const PrintWindowState& s) -> const output::ListSnapshot& { return s.LstNj; } },
        { "LstBj", [](const PrintWindowState& s) -> const output::ListSnapshot& { return s.LstBj; } },
        { "LstKc", [](const PrintWindowState& s) -> const output::ListSnapshot& { return s.LstKc; } },
        { "LstJs", [](const PrintWindowState& s) -> const output::ListSnapshot& { return s.LstJs; } },
        { "LstJshi", [](const PrintWindowState& s) -> const output::ListSnapshot& { return s.LstJshi; } },
        { "LstYrgs", [](const PrintWindowState& s) -> const output::ListSnapshot& { return s.LstYrgs; } },
    };
    FrmDykb& w = open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QListWidget* list = named<QListWidget>(w, QString::fromLatin1(row.name));
        ASSERT_NE(list, nullptr);
        // An empty list would make the last row -1, for which there is no item to read or select.
        ASSERT_GT(list->count(), 0);
        // The last row is the one changed, so a snapshot that stops one row short is noticed.
        const int last = list->count() - 1;
        const bool selected = list->item(last)->isSelected();
        {
            const QSignalBlocker quiet(list);
            // Turning the selection round, instead of setting it, makes a difference whatever the
            // list started with.
            list->item(last)->setSelected(!selected);
        }
        const output::ListSnapshot& l = row.read(w.options());
        // This stops the test on a wrong size, because the lines below read the last entry and
        // would go past the end of a shorter list.
        ASSERT_EQ(l.items.size(), list->count());
        EXPECT_EQ(l.items.last(), list->item(last)->text());
        EXPECT_EQ(l.isSelected(last), !selected);
        // The current row is separate from the selection, so it is compared with what the list
        // itself reports and not with the row changed above.
        EXPECT_EQ(l.current, list->currentRow());
    }
}

TEST_F(FrmDykbSnapshotTest, EveryDropDownItKeepsShowsItsChosenEntry)
{
    struct Row {
        const char* name;
        const output::ComboSnapshot& (*read)(const PrintWindowState&);
    };
    const Row rows[] = {
        { "CmbKkbzs", [](const PrintWindowState& s) -> const output::ComboSnapshot& { return s.CmbKkbzs; } },
        { "CmbMpzs", [](const PrintWindowState& s) -> const output::ComboSnapshot& { return s.CmbMpzs; } },
        { "CmbMyps", [](const PrintWindowState& s) -> const output::ComboSnapshot& { return s.CmbMyps; } },
        { "CmbZjkkjs",
            [](const PrintWindowState& s) -> const output::ComboSnapshot& { return s.CmbZjkkjs; } },
        { "CmbZjmgkd",
            [](const PrintWindowState& s) -> const output::ComboSnapshot& { return s.CmbZjmgkd; } },
        { "CmbMlzs", [](const PrintWindowState& s) -> const output::ComboSnapshot& { return s.CmbMlzs; } },
        { "CmbMzksxq",
            [](const PrintWindowState& s) -> const output::ComboSnapshot& { return s.CmbMzksxq; } },
        { "Cmbfzmhzszj",
            [](const PrintWindowState& s) -> const output::ComboSnapshot& { return s.Cmbfzmhzszj; } },
        { "CmbDise", [](const PrintWindowState& s) -> const output::ComboSnapshot& { return s.CmbDise; } },
        { "CmbDswz", [](const PrintWindowState& s) -> const output::ComboSnapshot& { return s.CmbDswz; } },
        { "CmbThjs", [](const PrintWindowState& s) -> const output::ComboSnapshot& { return s.CmbThjs; } },
        { "CmbDqfs(0)",
            [](const PrintWindowState& s) -> const output::ComboSnapshot& { return s.CmbDqfs[0]; } },
        { "CmbDqfs(1)",
            [](const PrintWindowState& s) -> const output::ComboSnapshot& { return s.CmbDqfs[1]; } },
    };
    FrmDykb& w = open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QComboBox* box = named<QComboBox>(w, QString::fromLatin1(row.name));
        ASSERT_NE(box, nullptr);
        ASSERT_GE(box->count(), 2);
        // The next entry, going round at the end: with 3 entries, index 2 gives 0. With nothing
        // chosen the index is -1, which counts as 0 and gives 1. The result differs from the
        // present index only because there are at least 2 entries.
        const int next = (std::max(0, box->currentIndex()) + 1) % box->count();
        {
            const QSignalBlocker quiet(box);
            box->setCurrentIndex(next);
        }
        const output::ComboSnapshot& c = row.read(w.options());
        // Index, text and number of entries are compared separately, as the snapshot keeps them in
        // separate fields.
        EXPECT_EQ(c.index, next);
        EXPECT_EQ(c.text, box->itemText(next));
        EXPECT_EQ(c.items.size(), box->count());
    }
}

TEST_F(FrmDykbSnapshotTest, EveryRowOfOptionsItKeepsShowsTheChosenOne)
{
    struct Row {
        const char* name; // the options of a row are named name(0), name(1), ...
        int count; // the options of a row; of a single option, the value it is kept as when chosen
        int (*read)(const PrintWindowState&);
    };
    const Row rows[] = {
        { "OptXzjlfs", 9, [](const PrintWindowState& s) { return s.OptXzjlfs; } },
        { "OptXzjsfs", 2, [](const PrintWindowState& s) { return s.OptXzjsfs; } },
        { "OptQyrq", 3, [](const PrintWindowState& s) { return s.OptQyrq; } },
        { "OptXxm", 2, [](const PrintWindowState& s) { return s.OptXxm; } },
        { "OptQdbtnrfs", 3, [](const PrintWindowState& s) { return s.OptQdbtnrfs; } },
        { "OptZwhg", 2, [](const PrintWindowState& s) { return s.OptZwhg; } },
        { "OptZwlk", 2, [](const PrintWindowState& s) { return s.OptZwlk; } },
        { "OptCz", 3, [](const PrintWindowState& s) { return s.OptCz; } },
    };
    FrmDykb& w = open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int now = row.read(w.options());
        // Moves on to the neighbouring option, going round at the end: in a row of 3 with option 2
        // chosen, (2 + 1) % 3 gives 0, so "OptCz(0)" would be looked up next.
        const int next = (now + 1) % row.count;
        QRadioButton* option
            = named<QRadioButton>(w, QString::fromLatin1(row.name) + QStringLiteral("(%1)").arg(next));
        ASSERT_NE(option, nullptr);
        {
            const QSignalBlocker quiet(option);
            option->setChecked(true);
        }
        // The row is kept as one number, the index of the chosen option, so a single comparison
        // also shows that the former choice is gone.
        EXPECT_EQ(row.read(w.options()), next);
    }
    // The scopes of the classes, each kept as a tick of its own, and the term of the timetables ("长期" 1,
    // "临时" 0).
    const Row single[] = {
        { "OptNj", 1, [](const PrintWindowState& s) { return s.OptNj; } },
        { "OptBj", 1, [](const PrintWindowState& s) { return s.OptBj; } },
        { "OptFw2", 1, [](const PrintWindowState& s) { return s.OptFw2; } },
        { "OptFw3", 1, [](const PrintWindowState& s) { return s.OptFw3; } },
        { "OptQx", 1, [](const PrintWindowState& s) { return s.OptQx; } },
        { "Optls", 0, [](const PrintWindowState& s) { return s.OptCq; } },
        { "OptCq", 1, [](const PrintWindowState& s) { return s.OptCq; } },
    };
    // The order of this table matters. OptQx is the last of the class scopes to be chosen, which
    // the sum after the loop relies on. Optls comes before OptCq, so the shared field OptCq is
    // first seen going to 0 and then to 1.
    for (const Row& row : single) {
        SCOPED_TRACE(row.name);
        QRadioButton* option = named<QRadioButton>(w, QString::fromLatin1(row.name));
        ASSERT_NE(option, nullptr);
        {
            const QSignalBlocker quiet(option);
            option->setChecked(true);
        }
        // Here count is the expected value, not a number of options: both Optls and OptCq are read
        // from the field OptCq, as 0 and 1.
        EXPECT_EQ(row.read(w.options()), row.count);
    }
    // With OptQx chosen last, the other four scopes must have lost their ticks; one left standing
    // would make the sum 1 or more.
    EXPECT_EQ(w.options().OptNj + w.options().OptBj + w.options().OptFw2 + w.options().OptFw3, 0);
}

TEST_F(FrmDykbSnapshotTest, EveryTextAndDateItKeepsShowsWhatTheBoxHolds)
{
    struct Row {
        const char* name;
        QString (*read)(const PrintWindowState&);
    };
    const Row texts[] = {
        { "TxtJskz", [](const PrintWindowState& s) { return s.TxtJskz; } },
        { "TxtKckz", [](const PrintWindowState& s) { return s.TxtKckz; } },
        { "TxtBtnr", [](const PrintWindowState& s) { return s.TxtBtnr; } },
        { "TxtZwhg", [](const PrintWindowState& s) { return s.TxtZwhg; } },
        { "TxtZwlk", [](const PrintWindowState& s) { return s.TxtZwlk; } },
        { "TxtCz(0)", [](const PrintWindowState& s) { return s.TxtCz[0]; } },
        { "TxtCz(1)", [](const PrintWindowState& s) { return s.TxtCz[1]; } },
        { "TxtZk", [](const PrintWindowState& s) { return s.TxtZk; } },
        { "TxtZg", [](const PrintWindowState& s) { return s.TxtZg; } },
        { "TxtZbj", [](const PrintWindowState& s) { return s.TxtZbj; } },
        { "TxtSbj", [](const PrintWindowState& s) { return s.TxtSbj; } },
        { "TxtSpjj", [](const PrintWindowState& s) { return s.TxtSpjj; } },
        { "TxtSzjj", [](const PrintWindowState& s) { return s.TxtSzjj; } },
    };
    const Row dates[] = {
        { "DTPicker1", [](const PrintWindowState& s) { return s.DTPicker1; } },
        { "DTPicker2", [](const PrintWindowState& s) { return s.DTPicker2; } },
        { "DTPickerQyrq", [](const PrintWindowState& s) { return s.DTPickerQyrq; } },
    };
    FrmDykb& w = open();
    // Runs on through both loops so that no two controls get the same value and a field read from
    // the wrong box shows up. The 13 texts become "1" to "13", and the dates follow as 14, 15 and
    // 16 May 2031.
    int n = 0;
    for (const Row& row : texts) {
        SCOPED_TRACE(row.name);
        QLineEdit* box = named<QLineEdit>(w, QString::fromLatin1(row.name));
        ASSERT_NE(box, nullptr);
        const QString text = QStringLiteral("%1").arg(++n);
        {
            const QSignalBlocker quiet(box);
            box->setText(text);
        }
        EXPECT_EQ(row.read(w.options()), text);
    }
    for (const Row& row : dates) {
        SCOPED_TRACE(row.name);
        QDateEdit* picker = named<QDateEdit>(w, QString::fromLatin1(row.name));
        ASSERT_NE(picker, nullptr);
        // The counter is used as the day of the month, so it must not pass 31; with more texts
        // above, the dates move later in May.
        const QDate day(2031, 5, ++n);
        {
            const QSignalBlocker quiet(picker);
            picker->setDate(day);
        }
        // A date is kept as text with month and day in two digits, so the first picker must give
        // "2031/05/14".
        EXPECT_EQ(row.read(w.options()), day.toString(QStringLiteral("yyyy/MM/dd")));
    }
}

} // namespace
