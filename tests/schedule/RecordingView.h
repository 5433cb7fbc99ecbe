/*
 * Implements WholeTimetableView in memory, so that a test can check what was drawn, in which
 * order, and with what values. Commands append a line to calls that starts with the method's own
 * name; some also store a value that a later query returns, as Xsbbk does for gridCellText and
 * setParkingCaption for parkingCaption. Queries answer from public fields, which a test fills
 * before the code under test asks. Reading a value and changing a list box leave no line in calls,
 * so those effects are checked in the fields themselves.
 */
#pragma once
// A TimetableView for tests: records every grid call as one line of text and keeps the list boxes as
// plain string lists with a selection count and a selected index.
#include "schedule/TimetableView.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <array>
#include <functional>
#include <map>

namespace testkit {

class RecordingView final : public schedule::WholeTimetableView {
public:
    using ListBox = schedule::ListBox;

    void Xskmrs(int grid, int weekday, int period, const QString& text) override
    {
        // Each arg fills the lowest-numbered marker still left, so the chain must follow the
        // parameter order. Xskmrs(0, 1, 2, "语文") is recorded as "Xskmrs 0 1 2 语文". The text is not
        // stored in cellTexts, so gridCellText does not see it.
        calls << QStringLiteral("Xskmrs %1 %2 %3 %4").arg(grid).arg(weekday).arg(period).arg(text);
    }
    void Gsxs(int grid, int weekday, int period, int backColour, int foreColour) override
    {
        calls << QStringLiteral("Gsxs %1 %2 %3 %4 %5")
                     .arg(grid)
                     .arg(weekday)
                     .arg(period)
                     .arg(backColour)
                     .arg(foreColour);
    }
    void Xsrbhjdyz(
        int grid, int weekday, int period, int grade, int cls, int course, int teacherOrRoom) override
    {
        calls << QStringLiteral("Xsrbhjdyz %1 %2 %3 %4 %5 %6 %7")
                     .arg(grid)
                     .arg(weekday)
                     .arg(period)
                     .arg(grade)
                     .arg(cls)
                     .arg(course)
                     .arg(teacherOrRoom);
    }
    void Xshjrk(int grid, int weekday, int period, int grade, int cls, int course) override
    {
        calls << QStringLiteral("Xshjrk %1 %2 %3 %4 %5 %6")
                     .arg(grid)
                     .arg(weekday)
                     .arg(period)
                     .arg(grade)
                     .arg(cls)
                     .arg(course);
    }
    void Bjkbnfjs(QString& text, int weekday, int period, int grade, int cls) override
    {
        // The line is recorded before the suffix is added, so it shows the text as the caller
        // passed it. With teacherSuffix "/王", an incoming "语文" is logged as "语文" and goes back to
        // the caller as "语文/王".
        calls << QStringLiteral("Bjkbnfjs %1 %2 %3 %4 %5")
                     .arg(text)
                     .arg(weekday)
                     .arg(period)
                     .arg(grade)
                     .arg(cls);
        text += teacherSuffix;
    }
    // QList::value gives a default-constructed title for a grid beyond the end of titles, so a
    // test sets titles only for the grids it cares about.
    schedule::GridTitle gridTitleOf(int grid) const override { return titles.value(grid); }
    QString gridTitle(int grid) const override { return titles.value(grid).caption; }

    // The const readers use at(), which throws std::out_of_range for a box without an entry
    // instead of adding one.
    int listCount(ListBox box) const override { return int(lists.at(box).size()); }
    QString listItem(ListBox box, int index) const override { return lists.at(box).at(index); }
    // The index must already exist in the box; new rows come in through addListItem.
    void setListItem(ListBox box, int index, const QString& text) override { lists[box][index] = text; }
    // Later items move down by one, but selectedIndex, selectedCount and selectedItems stay as
    // they were; a test that relies on them after a removal has to set them itself.
    void removeListItem(ListBox box, int index) override { lists[box].removeAt(index); }
    void addListItem(ListBox box, const QString& text) override { lists[box].append(text); }
    int listSelectedCount(ListBox box) const override { return selectedCount.at(box); }
    // Changes neither selectedCount nor selectedItems: the three selection records are
    // independent.
    void setListIndex(ListBox box, int index) override { selectedIndex[box] = index; }
    int listIndex(ListBox box) const override { return selectedIndex.at(box); }

    void Qbkbyc() override { calls << QStringLiteral("Qbkbyc"); }
    void Qsyrbbtxs() override { calls << QStringLiteral("Qsyrbbtxs"); }
    void Xsqbrb(int grade, int cls) override { calls << QStringLiteral("Xsqbrb %1 %2").arg(grade).arg(cls); }
    void Qbkbxs() override { calls << QStringLiteral("Qbkbxs"); }
    void Xsbbk(int grade, int cls, int weekday, int period, int back, const QString& text, int fore) override
    {
        calls << QStringLiteral("Xsbbk %1 %2 %3 %4 %5 %6 %7")
                     .arg(grade)
                     .arg(cls)
                     .arg(weekday)
                     .arg(period)
                     .arg(back)
                     .arg(text)
                     .arg(fore);
        // The key holds no grade or class, so a later call for another class at the same weekday
        // and period replaces the text.
        cellTexts[{ 0, weekday, period }] = text;
    }
    void Jcbjkbtttkjs(int grade, int cls, int grid) override
    {
        calls << QStringLiteral("Jcbjkbtttkjs %1 %2 %3").arg(grade).arg(cls).arg(grid);
    }
    void Jcjskbtttkjs(int teacher, int grid) override
    {
        calls << QStringLiteral("Jcjskbtttkjs %1 %2").arg(teacher).arg(grid);
    }
    QString gridCellText(int grid, int weekday, int period) const override
    {
        // Looked up with find because the method is const; a cell nobody wrote reads as a null
        // QString, which also compares equal to an empty one.
        const auto it = cellTexts.find({ grid, weekday, period });
        return it == cellTexts.end() ? QString() : it->second;
    }
    QString parkingCaption(int k) const override
    {
        const auto it = parkingCaptions.find(k);
        // Until a caption is set, the place number completes the default: place 3 reads "暂时存放3". A
        // caption set to an empty string is still an entry and comes back empty.
        return it == parkingCaptions.end() ? QStringLiteral("暂时存放") + QString::number(k) : it->second;
    }
    void setParkingCaption(int k, const QString& text) override
    {
        calls << QStringLiteral("setParkingCaption %1 %2").arg(k).arg(text);
        parkingCaptions[k] = text;
    }
    void setParkingBackColour(int k, int colour) override
    {
        calls << QStringLiteral("setParkingBackColour %1 %2").arg(k).arg(colour);
        parkingBack[k] = colour;
    }
    int parkingBorder(int k) const override
    {
        const auto it = parkingBorders.find(k);
        return it == parkingBorders.end() ? 0 : it->second;
    }
    void setParkingBorder(int k, int style) override
    {
        calls << QStringLiteral("setParkingBorder %1 %2").arg(k).arg(style);
        parkingBorders[k] = style;
    }
    void showParkingPlaces(bool show) override { calls << QStringLiteral("showParkingPlaces %1").arg(show); }
    void Hfbbxs(int grade, int cls) override { calls << QStringLiteral("Hfbbxs %1 %2").arg(grade).arg(cls); }
    void showWizardTip(const QString& text, const QString& caption) override
    {
        // Both strings go in through one arg call, so a marker such as %1 inside the caption is
        // not filled with the text. The caption is recorded first, the reverse of the parameter
        // order.
        calls << QStringLiteral("showWizardTip %1 %2").arg(caption, text);
    }
    void closeFloatingWindow() override { calls << QStringLiteral("closeFloatingWindow"); }

    // ---- Removing a lesson and the forced change of one lesson ----
    void Xsywpbjs() override { calls << QStringLiteral("Xsywpbjs"); }
    bool chooseChangeDates() override
    {
        calls << QStringLiteral("chooseChangeDates");
        // The call is recorded before the callback runs, so lines the callback causes come after
        // it. An empty callback counts as acceptance; to test a cancelled choice, set one that
        // returns false.
        return chooseDates ? chooseDates() : true;
    }
    void Lsxgtzjsz() override { calls << QStringLiteral("Lsxgtzjsz"); }
    void showPrintExportWindow(const QString& caption) override
    {
        calls << QStringLiteral("showPrintExportWindow ") + caption;
    }
    bool listItemSelected(ListBox box, int index) const override
    {
        const auto it = selectedItems.find(box);
        // A box with no entry in selectedItems has nothing selected, whatever its selectedCount
        // says.
        return it != selectedItems.end() && it->second.contains(index);
    }
    int layerBoxIndex() const override { return layerBox; }
    // What the date-range window does: sets the range and answers; none chooses the range as it is.
    std::function<bool()> chooseDates;
    // Items selected in a box, by index (the boxes' other readers go by selectedIndex and selectedCount).
    std::map<ListBox, QSet<int>> selectedItems;
    int layerBox = 0; // the layer box: 0 "长期", 1 "临时"

    // ---- Parking places: hints, the state label, undo and the class grid's visibility
    void Xsts(const QString& text) override { calls << QStringLiteral("Xsts %1").arg(text); }
    void setStateLabel(const QString& text) override
    {
        calls << QStringLiteral("setStateLabel %1").arg(text);
    }
    void enableUndo() override { calls << QStringLiteral("enableUndo"); }
    void setClassGridVisible(bool visible) override
    {
        // A bool is recorded as a number: 1 for true, 0 for false.
        calls << QStringLiteral("setClassGridVisible %1").arg(visible);
    }

    // ---- Handing the scheduler's conflicts to the user
    void enableScheduling(bool on) override { calls << QStringLiteral("enableScheduling %1").arg(on); }
    void enableClassBox(bool on) override { calls << QStringLiteral("enableClassBox %1").arg(on); }
    void enableClassFrame(bool on) override { calls << QStringLiteral("enableClassFrame %1").arg(on); }
    void setClassGridCurrentCell(int row, int column) override
    {
        calls << QStringLiteral("setClassGridCurrentCell %1 %2").arg(row).arg(column);
    }
    void MSFG_Click(int index) override { calls << QStringLiteral("MSFG_Click %1").arg(index); }

    // The calls whose line begins with the word.
    QStringList callsOf(const QString& word) const
    {
        // The word goes in as a pattern and must be followed by a space. "Hfbbxs 7" finds "Hfbbxs
        // 7 1" but not "Hfbbxs 70 1". Calls recorded without arguments, such as Qbkbyc, have no
        // space and are not found here; look for them in calls directly.
        return calls.filter(QRegularExpression(QStringLiteral("^") + word + QStringLiteral(" ")));
    }

    // One list for all recorded methods, so the order between different calls can be checked too.
    QStringList calls;
    // Grid cell texts written through Xsbbk (grid 0) or set by a test: [grid, weekday, period].
    std::map<std::array<int, 3>, QString> cellTexts;
    std::map<int, QString> parkingCaptions;
    // No view method reads this back; it is there for tests to inspect.
    std::map<int, int> parkingBack;
    std::map<int, int> parkingBorders;
    QList<schedule::GridTitle> titles; // what each grid's title names, by grid index
    QString teacherSuffix; // what Bjkbnfjs appends
    // The three boxes are entered up front, here and in the two maps below, because the readers'
    // at() needs an entry even for an empty box. A further ListBox value needs one in each map.
    std::map<ListBox, QStringList> lists { { ListBox::LstBj, {} }, { ListBox::LstKc, {} },
        { ListBox::LstRbkc, {} } };
    std::map<ListBox, int> selectedCount { { ListBox::LstBj, 0 }, { ListBox::LstKc, 0 },
        { ListBox::LstRbkc, 0 } };
    // Starts at -1, which is no item's index, until setListIndex or a test changes it.
    std::map<ListBox, int> selectedIndex { { ListBox::LstBj, -1 }, { ListBox::LstKc, -1 },
        { ListBox::LstRbkc, -1 } };
};

} // namespace testkit
