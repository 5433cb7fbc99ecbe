#pragma once
// Small builders and readers the print-and-export window's frame and pages share: captioned controls with
// their object names, the pages' layouts, the number at the start of a box's text, a stored print-format
// field as an index.
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace output {
struct CheckSnapshot;
struct ComboSnapshot;
struct ListSnapshot;
} // namespace output

namespace dykbkit {

QString u16(const char16_t* s);
QCheckBox* chk(QWidget* parent, const char* name, const char16_t* caption);
QRadioButton* opt(QWidget* parent, const char* name, const char16_t* caption);
QGroupBox* frame(QWidget* parent, const char* name, const char16_t* caption);
QLabel* label(QWidget* parent, const char* name, const char16_t* caption);
QComboBox* combo(QWidget* parent, const char* name, const QStringList& items = {}, bool editable = false);
QLineEdit* txt(QWidget* parent, const char* name, int chars);
// A light yellow list: several lines can be chosen; with columns the lines run down, then on.
QListWidget* multiList(QWidget* parent, const char* name, bool columns = false);
QDateEdit* datePicker(QWidget* parent, const char* name);
QVBoxLayout* vbox(QWidget* w);
QGridLayout* grid(QWidget* w);
QHBoxLayout* pageColumns(QWidget* page);
// A column of widgets in a page, top-aligned.
QVBoxLayout* column(QHBoxLayout* page, std::initializer_list<QWidget*> widgets, int stretch = 0);
// A widget added at the foot of a page's column, above the stretch that keeps the column at the top.
void addToColumn(QVBoxLayout* column, QWidget* widget);
QWidget* row(QWidget* parent, std::initializer_list<QWidget*> widgets);
QStringList numbers(int from, int to);
// The number at the start of a box's text, 0 when there is none.
int leadingNumber(const QString& text);
// The first `count` items of a list deselected; how many of them are selected; the texts of all its items.
void deselectAll(QListWidget* list, int count);
int selectedAmong(const QListWidget* list, int count);
QStringList itemsOf(const QListWidget* list);
// A hidden box keeps no tick.
void showOrUntick(QCheckBox* box, bool shown);
// Field `field` of kind `kind`'s stored print format as a whole number (halves to even).
int storedIndex(int kind, int field);
// A checked print-format field as an entry of a list: its whole number (halves to even) within 0 .. last.
int entryInField(const QString& text, int last);
// The index of a list's last entry (-1 for an empty list).
int lastEntryOf(const QComboBox* box);
// The option of `options` that a checked print-format field names (as entryInField).
template <std::size_t N>
void chooseOptionInField(const std::array<QRadioButton*, N>& options, const QString& text)
{
    options[static_cast<std::size_t>(entryInField(text, static_cast<int>(N) - 1))]->setChecked(true);
}
// Chooses an option; one chosen already runs its handler again, as a click on it does.
void clickOption(QRadioButton* option);
// A control as the option snapshot keeps it. The enabled state is the control's own, not its page's: the
// option pages behind the tab strip are disabled while another page is in front, and a snapshot taken then
// must not grey their boxes for good.
void snapshotCheck(output::CheckSnapshot& snapshot, const QCheckBox* box);
void snapshotList(output::ListSnapshot& snapshot, const QListWidget* list);
void snapshotCombo(output::ComboSnapshot& snapshot, const QComboBox* box);
// The chosen option of a row of options, 0 when none is chosen.
int chosenOption(std::span<QRadioButton* const> options);

} // namespace dykbkit
