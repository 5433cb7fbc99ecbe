#pragma once
// The scheduling window's class box and its options "未排" and "已排": the box filled from the classes'
// scheduled flags, the classes of the option chosen shown with their courses, the first class whose data are
// complete chosen, and the class selected read back. It reaches the window through KbHost.
class KbHost;
class KbBoxesBand;
class KbCommandSet;
class KbGridArea;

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
    // The loading step of a class selected in the class box: grade and class of the first selected item;
    // false when none is selected or its data are not complete.
    bool selectedClass(int& grade, int& cls) const;

private:
    KbBoxesBand& boxes() const;
    KbGridArea& grids() const;
    KbCommandSet& commands() const;

    KbHost& w;
};
