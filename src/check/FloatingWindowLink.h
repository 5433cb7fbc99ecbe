#pragma once
// How the scheduling window and the floating timetable window reach each other without including each
// other: the floating window fills in `floatingWindow()` when it registers, the scheduling window fills in
// `floatingWindowHost()` while it exists. An empty member means the other side is not there.
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

namespace schedule {
class TimetableStore;
} // namespace schedule

namespace check {

// What the scheduling window asks of the floating timetable window FrmJdkb.
struct FloatingWindowCalls {
    // Opens the master table of a mode word ("查班级总表1H" … "查教室总表2S"): a loaded floating window is
    // closed first (its unload gives the mode word back); then gSavedOperationMode := gOperationMode,
    // gOperationMode := the word, gTimetableLayer := the scheduling window's layer, and the window is loaded
    // and shown modeless with its item frame, colour check box, close button and layer list hidden.
    std::function<void(const QString& word)> openMasterTable;
    // Whether the window is loaded.
    std::function<bool()> isLoaded;
    // Unloads the window when it is loaded (its unload runs).
    std::function<void()> close;

    // ---- One class, teacher or room: the title click and the single-timetable commands -----------------
    // Shows the window modeless; a window not loaded is loaded first (its load reads gOperationMode,
    // gSavedOperationMode and gCurrentGridIndex). The calls below act on a loaded window only.
    std::function<void()> show;
    // The caption of the frame around the item list.
    std::function<void(const QString& caption)> setListCaption;
    // The items of the item list; the list emptied and filled with `items` (no item current).
    std::function<QStringList()> listItems;
    std::function<void(const QStringList& items)> setListItems;
    // Makes item `index` (from 0) current, which shows its timetable by the mode word.
    std::function<void(int index)> chooseListItem;
    // Chooses row `row` of the layer list (0 long-term, 1 temporary): the layer is set and redrawn.
    std::function<void(int row)> chooseLayer;
    // Makes the window `growTwips` taller and stands its bottom edge at `bottomTwips` from the screen's top.
    std::function<void(int growTwips, int bottomTwips)> growAndPlace;
};
FloatingWindowCalls& floatingWindow();

// What the floating timetable window asks of the scheduling window FrmKb.
struct FloatingWindowHost {
    // The layer that the scheduling window's layer list shows (1 long-term, 2 temporary).
    std::function<int()> layerShown;
    // Enables every title label of the scheduling window's grids in use.
    std::function<void()> enableGridTitles;
    // The teacher chosen first in the teacher box (0 when none is chosen).
    std::function<int()> firstChosenTeacher;
    // The caption of the title label of grid `index` (0 the class grid); "" for an index out of range.
    std::function<QString(int index)> gridTitle;
    // Where the scheduling window stands on the screen (its frame, in pixels).
    std::function<QRect()> frameGeometry;
    // The scheduling window's timetables and session, which the swaps on the class master table change.
    std::function<schedule::TimetableStore*()> timetableStore;
    // Runs at the end of the window's unload when it gave the mode word back (gOperationMode :=
    // gSavedOperationMode); `left` is the mode word the window was open in.
    std::function<void(const QString& left)> modeGivenBack;
};
FloatingWindowHost& floatingWindowHost();

// The twelve master-table mode words in menu order (classes, teachers, rooms; short by rows, full by rows,
// short by columns, full by columns).
const QStringList& masterTableWords();

} // namespace check
