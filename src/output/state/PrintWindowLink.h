#pragma once
// How other windows reach the print-and-export window without including it, and how it reaches them when
// it closes: the window fills the first group when it registers, the windows it returns to fill the second
// (the program's start, tests). An empty member means that side is not part of this program.
#include <QString>
#include <functional>

namespace output {

struct PrintWindowCalls {
    // ---- Filled by the print-and-export window ----------------------------------------------------------

    // Shows the window for gOperationMode as the caller set it (gSavedOperationMode and gPrintRequest too);
    // a loaded window is brought to the front as it is.
    std::function<void()> open;
    // The scheduling window's notices: shows the window with this caption, reads the print formats when the
    // load stopped early, and leaves the rest to the caller.
    std::function<void(const QString& caption)> openWithCaption;
    // Whether the window is loaded.
    std::function<bool()> isLoaded;
    // The file dialog's merged or compared timetable: opens the window for it with this caption; the
    // comparison's text goes into the preview, a merged timetable is offered as class timetables.
    std::function<void(const QString& caption, const QString& previewText, bool merged)> showTimetableResult;
    // The file dialog refused the merge the window asked for: the window leaves its merge mode and works
    // on the open file as before.
    std::function<void()> mergeRefused;
    // Opens the window on an item (gOperationMode, gSavedOperationMode and gPrintRequest as the caller set
    // them), with the item list disabled and own printing (worksheets for the class course table), and
    // runs the view at once.
    std::function<void(int item)> viewItemAtOnce;

    // ---- Filled by the windows the print-and-export window returns to ------------------------------------

    std::function<void()> showSchedulingWindow; // FrmKb
    std::function<void()> showConditionsWindow; // FrmQxsz
    std::function<void()> showClassDataWindow; // FrmBjsz
    std::function<void()> showMainWindow; // FrmPkb
    // Ends the program the orderly way: windows with unsaved changes ask first.
    std::function<void()> endProgram;
    // Lays the scheduling window out for the interface level (1 advanced, 0 basic) when it is loaded.
    std::function<void(int level)> layoutSchedulingWindow;
};
PrintWindowCalls& printWindowLink();

// The scheduling window's "下步（打印导出表格）..." and the file dialog's "打印导出": the window opens on
// the timetables for the caller's mode word, which it gives back when it closes. False when the window is
// not part of this program.
bool openPrintWindowForTimetables();

// The report entries of the conditions and class-data windows (gPrintRequest 3 to 10): true when the
// window is part of the program and can make that item.
bool printRequestAvailable(int request);
// Opens the window on that report and shows it at once; the caller's mode word is kept to be given back.
// False when the report is not available.
bool runPrintRequest(int request);
// The scheduling window's "统一课..." and "查统": the unified lessons shown at once under the mode word
// "查统" (a short table in a message box, after which the window closes). False when not available.
bool runUnifiedLessonView();

// Where closing the window takes the user.
enum class PrintWindowReturn {
    Nowhere,
    SchedulingWindow,
    ConditionsWindow,
    ClassDataWindow,
    MainWindow,
    EndOfProgram,
};
// The first step of closing: after printing, or for the record files ("查调", "查代"), the scheduling
// window; "全校设置" the conditions window, "班级设置" the class-data window, the calendar modes the main
// window; after "比较课表" the scheduling window as well, after "合并正课补课课表" the program ends.
PrintWindowReturn returnAfterClosing(const QString& lastAction, const QString& mode);

// The window's size and place in twips on a screen of the given size: the full width for the screen widths
// 20490 and 21600, else 94 %; the screen's height when known; centred.
struct PrintWindowGeometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
PrintWindowGeometry printWindowGeometry(int screenWidth, int screenHeight, int currentHeight);

// The narrowest window (twips) that shows the option pages without the narrow-screen hint.
inline constexpr int kNarrowWindowTwips = 15390;

} // namespace output
