#pragma once
// The scheduling window's class box and its options "未排" and "已排": the box filled from the classes'
// scheduled flags, the classes of the option chosen shown with their courses, the first class whose data are
// complete chosen, and the class selected read back. The band builds and places the frame and hands its
// controls over at this part's construction. It reaches the window through KbHost.
#include "adjust/gui/FrmKb_band.h"

#include <QString>
#include <QStringList>
#include <Qt>
#include <functional>
#include <vector>

class KbHost;
class KbCommandSet;
class KbGridArea;
class QObject;

class KbClassBox {
public:
    explicit KbClassBox(KbHost& host);
    KbClassBox(const KbClassBox&) = delete;
    KbClassBox& operator=(const KbClassBox&) = delete;

    // The options' clicks connected to their handlers.
    void connectOptions();
    void OptWp_Click(); // "未排" chosen: the unscheduled classes, none selected
    void OptYp_Click(); // "已排" chosen: the scheduled classes, none selected
    // Refills the class box from the scheduled flags of the option chosen; outside "人班" the item at the
    // position of the first selected one is selected again.
    void Xgypwp();
    // Refreshes the class and course boxes: the class shown selected again, its courses listed (no class:
    // every course).
    void Xsbj();
    // Selects the first class with complete data and shows it.
    void Xzsb();
    // ---- Its controls (built and placed by the band)
    // --------------------------------------------------------
    QGroupBox* fraBj() const { return ctl.FraBj; }
    QRadioButton* optWp() const { return ctl.OptWp; } // "未排"
    QRadioButton* optYp() const { return ctl.OptYp; } // "已排"
    QListWidget* lstBj() const { return ctl.LstBj; } // the class box

    // ---- The options and the frame as the window's steps set them
    // ------------------------------------------
    bool unscheduledChosen() const; // "未排" checked
    bool scheduledChosen() const; // "已排" checked
    // "已排" checked when `scheduled`, else "未排"; the click handler of an option newly checked runs.
    void chooseScheduled(bool scheduled);
    // The same quietly: no click handler runs.
    void chooseScheduledQuietly(bool scheduled);
    // The options shown or hidden.
    void showOptions(bool on);
    void setFrameTitle(const QString& title);

    // The loading step of a class selected in the class box: grade and class of the first selected item;
    // false when none is selected or its data are not complete.
    bool selectedClass(int& grade, int& cls) const;

    // ---- The class box as the window's commands choose, hold and put back its classes ---------------------
    // The first item of class grade/cls selected alone and made current, quietly; false when the box holds
    // none.
    bool selectOnlyClass(int grade, int cls);
    // Runs `moved` (guarded with the window's name) after a key that moves the selection (arrows, pages,
    // home, end, space) has been handled by the box, while the box is enabled and a class is selected.
    void connectSelectionKeys(std::function<void()> moved);
    // The box's items, which of them are selected, and the current row (-1 none).
    struct ListState {
        QStringList items;
        std::vector<bool> selected;
        int current = -1;
    };
    ListState saveState() const;
    // The items, selection and current row of `state` put back quietly.
    void restoreState(const ListState& state);
    // The classes whose four-digit codes `codes` joins selected, every other not, quietly.
    void selectClassesByCodes(const QString& codes);
    // The box holding only `items` (none selected), quietly.
    void listOnly(const QStringList& items);

    // ---- The class box as the window's frame and the record deletion ask it ------------------------------
    // The box's items watched by `tips`, which shows an item's text the box cuts off.
    void watchCutTexts(QObject* tips);
    // Runs `handler` after each press on the class box, once the box has applied it (connectKbBoxPress).
    void connectPresses(std::function<void(Qt::MouseButton)> handler);
    // The class frame shown or hidden.
    void showFrame(bool on);

private:
    KbBoxesBand& boxes() const;
    KbGridArea& grids() const;
    KbCommandSet& commands() const;

    KbHost& w;
    // The frame's controls, handed over by the band.
    KbClassBoxControls ctl;
};
