#pragma once
// What the pages of the conditions window share: the window that holds them (FrmQxsz, or a test's
// stand-in), the colours of their grid headers and the common end of their worksheet exports.
#include "setup/ConditionsBlocks.h"

#include <QString>
#include <QStringList>
#include <array>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QToolBar;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace platform {
class TimetableGrid;
}
namespace windows {
class Guard;
}

namespace setup {

class Picker;

// The window that holds a conditions page. A page reaches the window through it only.
class QxszHost {
public:
    virtual ~QxszHost() = default;
    // The window's guard: every handler of a page is connected through it (with a callable: a member
    // function would be called on the window).
    virtual const windows::Guard& guard() const = 0;
    // A condition was edited: closing makes a dated backup, and the edit is unsaved until the next save.
    virtual void markEdited() = 0;
    // The window holds changes not saved yet (defaults a page applied by itself; no closing backup).
    virtual void markUnsaved() = 0;
    // Saves the conditions file; an explicit save reports a refusal for want of rights. True when written.
    virtual bool MnuBc_Click(bool explicitSave) = 0;
    // The green paste box at the window's right edge: shown at a width in twips (the window widens by
    // it), hidden (the window narrows again), given the focus.
    virtual void showPasteBox(int widthTwips) = 0;
    virtual void hidePasteBox() = 0;
    virtual void focusPasteBox() = 0;
    // The paste box emptied without a change event.
    virtual void emptyPasteBox() = 0;
};

// The header colours of the conditions grids, as 0x00BBGGRR.
inline constexpr int kQxszYellow = 0x00FFFF; // RGB 255, 255, 0
inline constexpr int kQxszMorning = 0xFFFF80; // RGB 128, 255, 255
inline constexpr int kQxszAfternoon = 0xC0E0FF; // RGB 255, 224, 192
inline constexpr int kQxszEvening = 0xFFC0FF; // RGB 255, 192, 255

// The widths of the paste box by kind, in twips.
inline constexpr int kPasteBoxClassNames = 1740;
inline constexpr int kPasteBoxClassParts = 1230;
inline constexpr int kPasteBoxHeadTeachers = 1965;
inline constexpr int kPasteBoxNames = 1935;

// A page's paste-mode frame: one option per caption, the first chosen.
QGroupBox* pasteModeFrame(
    const QString& title, QWidget* parent, const QStringList& captions, QRadioButton** options);

// Builders of the pages' controls: a word-wrapped label, a combo as wide as its items, the numbers
// from..to (right-justified to width), a titled frame around a new list, a list's toolbar (button 1
// "添加", button 2 "删除", both disabled until the picker offers something), the four mode options of
// pages ⑥ and ⑦ in a row ("查询", "添加", "修改", "删除", exclusive among themselves only).
QLabel* wrapped(const QString& text, QWidget* parent);
// An option (radio button) whose text wraps onto more lines when its column is narrow: its least width is
// that of a few characters, its height follows the width it is given.
QRadioButton* wrappingOption(const QString& text, QWidget* parent);
// A layout of parts that stand side by side while the row's width allows and
// under each other when it does not: its least width is that of its widest part.
QBoxLayout* turningRow();
QComboBox* combo(QWidget* parent, const QStringList& items = {});
// A combo of numbers of at most `digits` digits, sized for that rather than by its items: a combo sized by
// items that come after it was first laid out keeps the size it had while empty, at some openings and not
// at others.
QComboBox* numberCombo(QWidget* parent, int digits = 2);
QStringList numbers(int from, int to, int width = 0);
// A combo refilled with the numbers from..to as the interface writes them.
void fillNumbers(QComboBox* c, int from, int to);
QGroupBox* listFrame(const QString& title, QListWidget*& list, QWidget* parent);
QToolBar* addRemoveBar(QWidget* parent);
QHBoxLayout* modeRow(std::array<QRadioButton*, 4>& options, QWidget* parent);

// A picker in one column as wide as its list: hint, quick-find box, list, sort options; for index i of
// the window's picker numbering (teachers 0, 4, 5, 6; courses 2, 5, 6). The courses of pages ③ and ⑥
// get their "全部课程"/"全部" box below, page ①'s teachers the hint shown after a refused quick-find
// text (hidden).
struct PickerColumn {
    QWidget* box = nullptr;
    Picker* picker = nullptr;
    QCheckBox* allBox = nullptr;
    QLabel* refusedHint = nullptr;
};
PickerColumn pickerColumn(QListWidget* list, int i, bool teachers);

// A course name without its filling blanks (U+3000).
inline QString bareCourseName(QString s)
{
    return s.remove(QChar(0x3000));
}

// The course list of a page: every course by code, code and name.
void fillCourseList(QListWidget* list);
// The texts of a list's items.
QStringList itemTexts(const QListWidget* list);
// The question and the backup before a page's defaults; true when they are to be applied.
bool confirmPageDefaults();

// The mode words of pages ⑥ and ⑦ (0 "查询", 1 "添加", 2 "修改", 3 "删除").
QString modeWord(int index);
// The mode a page of entries opens in: "查询" with entries; without, only adding makes sense. Returns the
// mode word; the confirm button waits for an entry.
QString startingMode(
    std::array<QRadioButton*, 4>& modes, bool entries, QPushButton* confirm, QPushButton* cancel);
// The first item of a list made current, when it has one.
void selectFirst(QListWidget* list);

// The weekday × period grids of pages ⑥ and ⑦: the day and period of a cell, the cell of a day and
// period (days in rows or in columns as the timetables are), the grid cleared and laid out for the week.
DayPeriod dayPeriodOfCell(int row, int col);
std::pair<int, int> cellOfDayPeriod(const DayPeriod& dp);
void Kbgsbjs(platform::TimetableGrid* grid); // the grid cleared and laid out for the week

// The common end of a worksheet export: the title's font and height, the header centred, grid lines
// printed, then the workbook shown.
void Dcbgjw();

} // namespace setup
