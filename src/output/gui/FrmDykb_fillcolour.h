#pragma once
// The frame "底色" of the print-and-export window's page ③格式: where the fill colour of an exported table
// goes (the whole table, every other row or column, the first row and column, the rest, the regular or the
// added lessons) and which colour it is. The part owns the frame's controls and handlers; the format page
// places the frame in its columns, and the window's steps ask the part through the methods below.
class DykbHost;
class QComboBox;
class QGroupBox;
class QWidget;
namespace output {
struct PrintFormatCheckContext;
struct PrintWindowState;
} // namespace output

class DykbFillColourPart {
public:
    explicit DykbFillColourPart(DykbHost& frame);
    DykbFillColourPart(const DykbFillColourPart&) = delete;
    DykbFillColourPart& operator=(const DykbFillColourPart&) = delete;
    // The frame's controls built into `page` in their designed state; returns the frame, which the format
    // page places in its columns.
    QGroupBox* build(QWidget* page);
    // The frame's controls connected to their handlers.
    void connectHandlers();

    // ---- Handlers -----------------------------------------------------------------------------------------
    // Each keeps its choice in the current kind's print format.
    void CmbDswz_Click(); // where the fill colour goes; "白" only for the whole table
    void CmbDise_Click(); // the fill colour, shown as the box's back colour

    // ---- What the window's steps ask of the part ----------------------------------------------------------
    // The last entries of the two lists, against which a stored print format is checked.
    void limitsForFormatCheck(output::PrintFormatCheckContext& c) const;
    // Kind k's stored place and colour (fields 55 and 56) chosen.
    void showStored(int k);
    // The load's step: "正课" and "补课" offered only where a week has more than five days or evenings;
    // the first place and the first colour chosen.
    void prepareForSchool();
    // The frame for the output method (gOutputToExcel) after a method change: shown in export for
    // timetables at the advanced level, hidden in own printing.
    void arrangeForOutputMethod();
    // The frame shown or hidden.
    void showFrame(bool shown);
    // The frame hidden, white over the whole table chosen.
    void hideWithWhiteTable();

    // ---- Its controls (created and placed here) -----------------------------------------------------------
    QGroupBox* fraDise() const { return FraDise; } // "底色"
    QComboBox* cmbDswz() const { return CmbDswz; } // where the colour goes
    QComboBox* cmbDise() const { return CmbDise; } // the colour

    // The option snapshot's part of the frame: the fill colour and where it goes.
    void readInto(output::PrintWindowState& s) const;

private:
    DykbHost& w;
    QGroupBox* FraDise = nullptr;
    QComboBox* CmbDswz = nullptr;
    QComboBox* CmbDise = nullptr;
};
