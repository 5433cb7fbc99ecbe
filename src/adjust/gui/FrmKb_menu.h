#pragma once
// The scheduling window's command set: the menu bar, the toolbar with its drop-down lists, the enabling
// sets of the interface levels and states, and the state labels (StatusView). Commands are connected by
// menu-entry name (setCommand); a toolbar face or drop-down entry runs the same command.
#include "adjust/KbLayout.h"
#include "adjust/KbTeacherCells.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableView.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class QAction;
class QBoxLayout;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QToolBar;
class QToolButton;
class QWidget;

class KbCommandSet : public schedule::StatusView {
public:
    static constexpr int kButtons = 35;

    // The commands of `window` (the parent of its menus and actions).
    KbCommandSet(QWidget& window, schedule::SchedulingSession& session);
    // What the toolbar and the interface levels ask of the rest of the window; the frame fills them in.
    struct WindowHooks {
        std::function<void()> leaveSwapState; // "不排" in the swap state: the class redrawn, the state left
        std::function<void(const QString&)> showHint; // the hint box
        std::function<void()> closeFloatingWindow;
        std::function<void()> setCaption; // the window's caption after a change of interface level
        std::function<void(bool)> showChangeRecords; // the list of temporary-change records
        // Another command is to run while the record deletion holds the band: the deletion state is left
        // and the band shows its boxes again.
        std::function<void()> leaveDeletionBand;
    };
    WindowHooks hooks;
    // Button 14's command in the swap state ("退调").
    QAction* leaveSwapAction() const { return mLeaveSwap; }
    // The state frame with the state labels, built into the band.
    void buildStateFrame(QWidget* band);
    // The state frame in its place of the band's layout.
    void placeStateFrame(const adjust::BandLayout& band);
    // The menus, the toolbar, and the entries connected to the frame's handlers.
    void buildMenus();
    void buildToolbar();
    // The toolbar placed in the window's layout, under the menu bar.
    void placeToolbarIn(QBoxLayout* layout);
    void connectEntries();
    KbCommandSet(const KbCommandSet&) = delete;
    KbCommandSet& operator=(const KbCommandSet&) = delete;

    // ---- Its controls (created, placed and connected here) ------------------------------------------------
    QMenuBar* menuBar() const { return MenuBar; }
    QToolBar* toolbar1() const { return Toolbar1; }
    QGroupBox* fraZt() const { return FraZt; }
    QLabel* lblZt() const { return LblZt; } // state word, white on blue
    QLabel* lblZt1() const { return LblZt1; } // its description

    // ---- Menu entries by control name, toolbar buttons by number or key -----------------------------------
    // A menu entry's action is its command: the toolbar button that runs the same command shows that very
    // action on its face (with the button's short caption), so that the two are enabled and captioned alike.
    QAction* menuEntry(const QString& name) const;
    // The entry of that name, or the action that opens the menu of that name; nullptr when neither exists.
    QAction* entryOrMenuAction(const QString& name) const;
    QMenu* menu(const QString& name) const;
    // The action a button's face shows: its command, or the face's own action when the button only opens
    // its drop-down list (the separator's action for a separator).
    QAction* Toolbar1Button(int index) const;
    QAction* Toolbar1Button(const QString& key) const;
    // The face itself: a click on it goes through Toolbar1_ButtonClick with the button's key.
    QToolButton* Toolbar1ButtonWidget(int index) const;
    QToolButton* Toolbar1ButtonWidget(const QString& key) const;
    QMenu* Toolbar1ButtonMenu(int index) const;
    // Whether the program's rules switch an entry (menu entry, menu or toolbar face or drop-down entry)
    // on; it is enabled while on and its command exists. A drop-down entry that runs a command follows
    // that command.
    void setEntryOn(QAction* entry, bool on);
    bool entryOn(const QAction* entry) const;
    // The command of that menu entry (or the menu of that name) switched on or off.
    void setCommandOn(const QString& name, bool on);
    // The action button `index` shows now switched on or off (its command, when it has one).
    void setButtonOn(int index, bool on);
    // Visibility is kept per place: a button hidden from the toolbar keeps its menu entry and the other
    // way round (a hidden action would be disabled everywhere, so menu entries leave their menu instead).
    void setButtonVisible(int index, bool shown);
    bool Toolbar1ButtonVisible(int index) const;
    void setEntryVisible(const QString& name, bool shown);
    void Toolbar1_ButtonClick(const QString& key);
    void Toolbar1_ButtonMenuClick(const QString& text);

    // ---- Layouts and enabling -----------------------------------------------------------------------------
    void Cjjm(); // basic interface
    void Gjjm(); // advanced interface
    void Gbjm(); // shows the other interface level (basic or advanced)
    void Jprpyx(); // automatic and guided scheduling on
    void Jprpjz(); // ... off
    // The temporary layer: placing and editing commands off, swapping and the forced change of one lesson
    // on, substitutions on when a teacher is chosen.
    void Lsjz(bool substitutionPossible = false);
    // The tips of the commands of the long-term timetable alone say so while the temporary layer is shown
    // (`temporary`), and are as before once the long-term layer is chosen.
    void showLongTermOnly(bool temporary);
    void Cqyx(); // the editing commands and buttons on
    void Rpjz(); // ... off
    void Dkjz(); // swapping off
    // The undo command back to a disabled "撤消" (menu entry and button 17).
    void resetUndo();
    // Button 14: "退调" in the swap state, "不排" outside it.
    void setButton14Face(bool swapState);
    void hideSwapUndoEntries();
    // "星期一第3节与星期二第5节": swap record i (1 the newest) as its undo entry reads.
    QString swapRecordText(int i) const;
    void setStateLabels(const QString& state, const QString& description) override;
    void enableScheduling(bool on) override;
    void Dkyx() override;
    void Cxdkjz() override;
    void setStateLabel(const QString& state) override;
    void setStateDescription(const QString& description);
    // The state word and its description as they stand.
    QString stateWord() const;
    QString stateDescription() const;
    void enableUndo() override;

    // ---- The guided manual modes' enabling set; commands connected to their entries -----------------------
    void Rpsancdjzh(); // guided placing by teacher or room begins: buttons 3..26 and most menus off
    // Connects a command to a menu entry by its control name (the toolbar button and drop-down entries that
    // run the entry follow); a command connected again replaces the one before.
    void setCommand(const QString& entryName, std::function<void()> command);

    void applyEnabled(QAction* entry);
    void syncButtonPlace(int index); // the toolbar's place of a face takes its action's enabled state
    // The progress of a scheduling run: started with the run; after each class, once the run has lasted
    // half a second, the bar shows the classes scheduled of all and the window is painted; hidden at the end.
    void startRunProgress();
    void showRunProgress(int done, int total);
    void endRunProgress();
    bool runUnderWay() const { return mRunClock.isValid(); } // between startRunProgress and endRunProgress
    // What a continuous run leaves to its end: the class box's refill and the check of the timetables.
    struct LeftToRunEnd {
        bool classBox = false;
        bool check = false;
    } leftToRunEnd;
    QProgressBar* prgRun() const { return mRunProgress; } // the run's progress bar
    // The toolbar's "»" (shown when the buttons do not all fit): its list, filled as it opens, holds the
    // buttons it hides (a button's own list as its caption and "…").
    QToolButton* toolbarOverflow() const { return mOverflow; }
    bool entryAvailable(const QAction* entry) const;
    void refreshEntries();
    void runEntry(const QString& name);

private:
    void buildOverflowMenu();
    void fillOverflowMenu(QMenu& list);

    QToolButton* mOverflow = nullptr;
    QProgressBar* mRunProgress = nullptr;
    QElapsedTimer mRunClock;
    QElapsedTimer mRunPainted; // the whole window painted during the run
    QElapsedTimer mBarPainted; // the bar painted
    QHash<QString, std::function<void()>> mHandlers; // entries with a command, by control name
    QWidget& m_window;
    schedule::SchedulingSession& m_session;

    // ---- Controls (private: other parts and tests reach them through the accessors above) -----------------
    QMenuBar* MenuBar = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QGroupBox* FraZt = nullptr;
    QLabel* LblZt = nullptr; // state word, white on blue
    QLabel* LblZt1 = nullptr; // its description
    std::array<QAction*, kButtons + 1> mButtons {}; // 1..35: the action each face shows
    std::array<QToolButton*, kButtons + 1> mButtonFaces {}; // nullptr for a separator
    std::array<QAction*, kButtons + 1> mButtonPlaces {}; // the toolbar's place of each face (its visibility)
    std::array<QMenu*, kButtons + 1> mButtonMenus {};
    QAction* mLeaveSwap = nullptr; // button 14's command in the swap state ("退调")
    QHash<const QAction*, QAction*> mDropCommands; // drop-down entry -> the menu entry it runs
    QHash<const QAction*, QWidget*> mEntryParents; // menu entry -> its menu or the menu bar
    QHash<const QWidget*, QList<QAction*>> mEntryOrder; // each menu's entries in display order
    QSet<const QAction*> mHiddenEntries; // menu entries taken out of their menu
    QHash<QString, QAction*> mEntries; // menu entries by control name
    QHash<QString, QMenu*> mMenus;
    QHash<const QAction*, bool> mOn;
    QHash<const QAction*, QString> mLongTermOnlyTips; // entry -> its tip before the temporary layer
};
