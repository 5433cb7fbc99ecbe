#pragma once
// The windows of other modules that the main menu opens. The code of each window sets its entry here
// once the window exists (app/main.cpp); while an entry is empty, the menu entries and toolbar buttons
// that would open it stay disabled, so that no command pretends to work.
#include <QString>
#include <functional>

class QWidget;

namespace windows {

struct MainMenuWindows {
    // The scheduling-file dialog FrmXjdkwj, shown modeless for gOperationMode (set by the caller); a
    // non-empty hint then goes into the dialog's Label3.
    std::function<void(const QString& hint)> showFileDialog;
    // The settings window FrmXtsz.
    std::function<void()> showSettingsWindow;
    // The editors: teacher names FrmXm, whole-school conditions FrmQxsz, class data FrmBjsz.
    std::function<void()> showTeacherNamesWindow;
    std::function<void()> showConditionsWindow;
    std::function<void()> showClassDataWindow;
    // Module1::EnterSchedulingWindow: its own checks and loading, then the scheduling window FrmKb.
    std::function<void()> enterSchedulingWindow;
    // The print-and-export window FrmDykb with the given caption, on table item 11 (校历), 12 (行事历),
    // 13 (教学进度表) or 14 (年历), held on that table; it reads its print formats and builds the table.
    std::function<void(const QString& caption, int item)> showCalendarTable;
    // The invigilation window FrmJkb; returns it (the tip beside it goes at its top).
    std::function<QWidget*()> showInvigilationWindow;
    // The workload window FrmGzl of the scheduling window's "工作量(&L)": its checks, then the window.
    std::function<void()> showWorkloadWindow;
    // Score statistics FrmJf and student placement FrmFb.
    std::function<void()> showScoreWindow;
    std::function<void()> showPlacementWindow;

    // The main window FrmPkb minimised, out of the way of the scheduling window's substitution state.
    std::function<void()> minimiseMainWindow;
    // The exam name chosen in the invigilation window (its box CmbKsmc); "" while that window is not open.
    // The titles of the tables it hands to the print-and-export window begin with it.
    std::function<QString()> invigilationExamName;
};

MainMenuWindows& mainMenuWindows();

} // namespace windows
