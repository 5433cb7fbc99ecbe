#pragma once
// What the timetable store, the placing steps and the scheduler ask of the scheduling window, one interface
// per part of the window: the grids (GridView), the boxes (BoxesView), the state labels and command enabling
// (StatusView), the hint box (HintView) and the window's own dialogs (WindowCalls). TimetableView hands out
// the five; the window's parts implement them, tests record them in one object (WholeTimetableView).
#include <QString>

namespace schedule {

// The list boxes of the scheduling window that placing and removing lessons update.
enum class ListBox {
    LstBj, // the class box
    LstKc, // the course box of "人师" and "人室"
    LstRbkc, // the course box of "人班"
};

// What a grid's title names. The window makes the title's text from it and keeps it beside the text, so that
// the teacher, room or class a grid shows is read here and never back from a text that may be cut, padded or
// replaced by a caption.
struct GridTitle {
    enum class Names { Nothing, Teacher, Room, Class, Caption };
    Names names = Names::Nothing;
    int code = 0; // the teacher's or room's code; the grade of a class
    int cls = 0; // the class
    bool joint = false; // a teacher of a joint lesson: "(合教)" after the title
    QString caption; // Names::Caption: the title as it reads
    static GridTitle teacher(int code, bool joint = false) { return { Names::Teacher, code, 0, joint, {} }; }
    static GridTitle room(int code) { return { Names::Room, code, 0, false, {} }; }
    static GridTitle ofClass(int grade, int cls) { return { Names::Class, grade, cls, false, {} }; }
    static GridTitle text(const QString& caption) { return { Names::Caption, 0, 0, false, caption }; }
};

// ---- The grids: class, teacher and room timetables, their titles, and the parking places beside them
// --------
class GridView {
public:
    virtual ~GridView() = default;

    // What grid `grid`'s title names (nothing for a grid out of range or without a title).
    virtual GridTitle gridTitleOf(int grid) const
    {
        (void)grid;
        return {};
    }
    // The teacher's or room's code grid `grid`'s title names; 0 for a class, a caption or no title.
    int gridCode(int grid) const
    {
        const GridTitle t = gridTitleOf(grid);
        return t.names == GridTitle::Names::Teacher || t.names == GridTitle::Names::Room ? t.code : 0;
    }
    // The teacher whose week grid `grid`'s title names; 0 for none.
    int gridTeacher(int grid) const
    {
        const GridTitle t = gridTitleOf(grid);
        return t.names == GridTitle::Names::Teacher ? t.code : 0;
    }
    // The class whose week grid `grid`'s title names: false (grade and class 0) for none.
    bool gridClass(int grid, int& grade, int& cls) const
    {
        const GridTitle t = gridTitleOf(grid);
        const bool named = t.names == GridTitle::Names::Class;
        grade = named ? t.code : 0;
        cls = named ? t.cls : 0;
        return named;
    }

    // Writes the text into the cell of grid `grid` that belongs to that weekday and period.
    virtual void Xskmrs(int grid, int weekday, int period, const QString& text) = 0;
    // Recolours one cell of a grid, keeping its text; colours are BGR numbers.
    virtual void Gsxs(int grid, int weekday, int period, int backColour, int foreColour) = 0;
    // Draws that teacher's or room's cell of the current layer into the grid when the grid shows it.
    virtual void Xsrbhjdyz(
        int grid, int weekday, int period, int grade, int cls, int course, int teacherOrRoom)
        = 0;
    // Draws the lesson into the other grids that show the same course of a joint-teaching group.
    virtual void Xshjrk(int grid, int weekday, int period, int grade, int cls, int course) = 0;
    // Completes the course-name text of a class-grid cell with the teacher of the class's lesson there.
    virtual void Bjkbnfjs(QString& text, int weekday, int period, int grade, int cls) = 0;
    // The text of grid `grid`'s title, as shown (what it names: gridTitleOf).
    virtual QString gridTitle(int grid) const = 0;

    // Draws the class's timetable into the class grid (run start).
    virtual void Xsbb(int, int, int) { }
    // Shows the grids again (run end).
    virtual void Xsyc() { }
    // Empties the titles of the teacher and room grids (run start).
    virtual void Qsyrbbtxs() { }
    // Shows the timetables of the class's teachers in the small grids, batch by batch (run start, outside
    // "快排").
    virtual void Xsqbrb(int, int) { }
    // Hides all grids and parking places, so that a batch paints once.
    virtual void Qbkbyc() { }
    // Shows all grids and parking places again after a batch.
    virtual void Qbkbxs() { }
    // Writes one class-grid cell of class grade/cls (hidden while written); colour 0 = the grid's standard.
    virtual void Xsbbk(int, int, int, int, int, const QString&, int) { }
    // Marks the weekday headers of the class grid where a course repeats on one day.
    virtual void Jcbjkbtttkjs(int, int, int) { }
    // Marks the weekday headers of a teacher grid where a course repeats on one day.
    virtual void Jcjskbtttkjs(int, int) { }
    // The text a grid shows at that weekday and period.
    virtual QString gridCellText(int, int, int) const { return {}; }
    // Redraws the class grid of class grade/cls with the text colours of the swap state left (Hfbbxs).
    virtual void Hfbbxs(int, int) { }
    // Hides (false) or shows (true) the class grid MSFG(0), so that a recoloured week is painted once.
    virtual void setClassGridVisible(bool) { }
    // Moves the class grid's current cell to that row and column (row and column 0 are the headers).
    virtual void setClassGridCurrentCell(int, int) { }
    // The Click handler of grid `index`: in the swap state "调课" a click on the class grid (0) takes its
    // current cell as the lesson to move and grades every other cell of the class.
    virtual void MSFG_Click(int) { }

    // Parking place 1..8: caption ("暂时存放..." while it holds nothing), background (BGR) and border
    // style (1 selected).
    virtual QString parkingCaption(int) const { return QStringLiteral("暂时存放"); }
    virtual void setParkingCaption(int, const QString&) { }
    virtual void setParkingBackColour(int, int) { }
    virtual int parkingBorder(int) const { return 0; }
    virtual void setParkingBorder(int, int) { }
    // Shows (Lscfwzxs) or hides (Lscfwzyc) parking places 1..gParkingCellCount.
    virtual void showParkingPlaces(bool) { }
};

// ---- The boxes: class, course and layer boxes, items by 0-based index
// --------------------------------------
class BoxesView {
public:
    virtual ~BoxesView() = default;

    virtual int listCount(ListBox box) const = 0;
    virtual QString listItem(ListBox box, int index) const = 0;
    virtual void setListItem(ListBox box, int index, const QString& text) = 0;
    virtual void removeListItem(ListBox box, int index) = 0;
    virtual void addListItem(ListBox box, const QString& text) = 0;
    virtual int listSelectedCount(ListBox box) const = 0;
    // Makes the item the box's selected item.
    virtual void setListIndex(ListBox box, int index) = 0;

    // The selected position of a box (-1 none) and whether item `index` is selected.
    virtual int listIndex(ListBox) const { return -1; }
    virtual bool listItemSelected(ListBox, int) const { return false; }
    // Selects only that item of the box (-1 deselects all).
    virtual void selectOnly(ListBox, int) { }
    virtual void clearList(ListBox) { }
    // The class box's option "已排" is chosen (else "未排").
    virtual bool scheduledOptionChosen() const { return false; }
    // The layer box: 0 long-term, 1 temporary.
    virtual int layerBoxIndex() const { return 0; }
    // Enables or disables the class box (LstBj).
    virtual void enableClassBox(bool) { }
    // Enables the frame around the class box and its options "未排" and "已排" (FraBj); the class box
    // itself stays as enableClassBox left it.
    virtual void enableClassFrame(bool) { }
    // Renews the captions of the options "已排" and "未排" from the scheduled-class count (Xsywpbjs).
    virtual void Xsywpbjs() { }
};

// ---- The state labels and the enabling of the scheduling and swapping commands
// -----------------------------
class StatusView {
public:
    virtual ~StatusView() = default;

    // The state labels LblZt and LblZt1.
    virtual void setStateLabels(const QString&, const QString&) { }
    // Shows the operation mode in the state label LblZt alone.
    virtual void setStateLabel(const QString&) { }
    // Enables (true) or disables automatic and guided scheduling.
    virtual void enableScheduling(bool) { }
    // Switches swapping on.
    virtual void Dkyx() { }
    // Switches swapping and its undo off.
    virtual void Cxdkjz() { }
    // Enables the undo command (menu MnuCx and toolbar button 17).
    virtual void enableUndo() { }
};

// ---- The hint box and the operation wizard's tips
// ----------------------------------------------------------
class HintView {
public:
    virtual ~HintView() = default;

    // Shows a text in the hint box.
    virtual void Xsts(const QString&) { }
    // Shows the tip window of the operation wizard: its text, caption and place.
    virtual void showWizardTip(const QString&, const QString&) { }
};

// ---- What the run asks of the window as a whole: its dialogs and the other windows it opens ---------------
class WindowCalls {
public:
    virtual ~WindowCalls() = default;

    // Called after a class is finished, the timetable saved and, in continuous scheduling, before the next
    // class is taken from the class box; the window refreshes its class box there.
    virtual void classFinished(int, int) { }
    // Closes the floating timetable window when it is open.
    virtual void closeFloatingWindow() { }
    // The date-range window of a temporary change, modal: sets gRangeStartDate and gRangeEndDate to the
    // dates chosen and returns true, or returns false when the user cancels. A window without it keeps the
    // range chosen before.
    virtual bool chooseChangeDates() { return true; }
    // Composes the teachers' and the class's notices of the remembered change.
    virtual void Lsxgtzjsz() { }
    // Shows the print-and-export window with that caption to print the notices.
    virtual void showPrintExportWindow(const QString&) { }
};

// The scheduling window as the timetable store, the placing steps and the scheduler see it: each of its
// parts through the interface that part implements.
class TimetableView {
public:
    virtual ~TimetableView() = default;
    virtual GridView& grids() const = 0;
    virtual BoxesView& boxes() const = 0;
    virtual StatusView& status() const = 0;
    virtual HintView& hints() const = 0;
    virtual WindowCalls& windowCalls() const = 0;
};

// One object that is every part at once: views without a window (the null view, tests' recording views).
class WholeTimetableView : public TimetableView,
                           public GridView,
                           public BoxesView,
                           public StatusView,
                           public HintView,
                           public WindowCalls {
public:
    GridView& grids() const override { return const_cast<WholeTimetableView&>(*this); }
    BoxesView& boxes() const override { return const_cast<WholeTimetableView&>(*this); }
    StatusView& status() const override { return const_cast<WholeTimetableView&>(*this); }
    HintView& hints() const override { return const_cast<WholeTimetableView&>(*this); }
    WindowCalls& windowCalls() const override { return const_cast<WholeTimetableView&>(*this); }
};

// A view that shows nothing: for building timetables while no window is on screen.
class NullTimetableView final : public WholeTimetableView {
public:
    void Xskmrs(int, int, int, const QString&) override { }
    void Gsxs(int, int, int, int, int) override { }
    void Xsrbhjdyz(int, int, int, int, int, int, int) override { }
    void Xshjrk(int, int, int, int, int, int) override { }
    void Bjkbnfjs(QString&, int, int, int, int) override { }
    QString gridTitle(int) const override { return {}; }
    int listCount(ListBox) const override { return 0; }
    QString listItem(ListBox, int) const override { return {}; }
    void setListItem(ListBox, int, const QString&) override { }
    void removeListItem(ListBox, int) override { }
    void addListItem(ListBox, const QString&) override { }
    int listSelectedCount(ListBox) const override { return 0; }
    void setListIndex(ListBox, int) override { }
};

} // namespace schedule
