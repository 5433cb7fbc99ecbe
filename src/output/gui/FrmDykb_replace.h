#pragma once
// The frame "查找和临时替换" of the print-and-export window's page ③格式: the sought text and its temporary
// replacement, one by one, all or in part (the periods replaced), the colour change, and the search run on
// the preview. The part owns the frame's controls and handlers; the format page places the frame in its
// columns, and the window's steps ask the part through the methods below.
#include <QString>
#include <array>

class DykbHost;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
namespace output {
struct PrintWindowState;
}

class DykbReplacePart {
public:
    explicit DykbReplacePart(DykbHost& frame);
    DykbReplacePart(const DykbReplacePart&) = delete;
    DykbReplacePart& operator=(const DykbReplacePart&) = delete;
    // The frame's controls built into `page` in their designed state; returns the frame, which the format
    // page places in its columns.
    QGroupBox* build(QWidget* page);
    // The frame's controls connected to their handlers.
    void connectHandlers();

    // ---- Handlers -----------------------------------------------------------------------------------------
    // "查看后查找" / "查找并替换": the sought text found (and replaced) in the preview.
    void CmdCz_Click();
    // A new sought text starts the count again and unticks the replacement.
    void TxtCz_Change(int index);
    // "同时替换": the button's caption, the replacement's box and "改色" follow the tick.
    void ChkTsth_Click();
    // "逐个", "全部", "部分": the count of periods replaced offered for "部分" only.
    void OptCz_Click();

    // ---- Rules --------------------------------------------------------------------------------------------
    void Czthycxs(); // the frame "查找和临时替换" shown or hidden
    void Bfthxsyc(); // the "部分" replacement shown or hidden

    // ---- What the window's steps ask of the part ----------------------------------------------------------
    // The controls set for the output method (gOutputToExcel) after a method change.
    void arrangeForOutputMethod();
    // "附加标题时不可以替换" shown or hidden (shown for the teacher timetables).
    void showTitleNote(bool shown);
    // The temporary replacement ends ("替换" cleared): it served the preview it was made in, and no other
    // table, output method or later view takes it over.
    void endReplacement();
    // The temporary replacement unticked, its box enabled again when `offerAgain`; returns whether it was
    // ticked.
    bool untickReplacement(bool offerAgain = false);
    // A title cannot be combined with a temporary replacement: not allowed, the replacement is unticked and
    // its box disabled; allowed, the box is enabled again.
    void allowReplacement(bool allowed);
    // The tip that finding waits for a view.
    void noteFindAfterView();
    // Whether `control` is one of the frame's (they work on the table shown and leave it printable).
    bool holds(const QWidget* control) const;

    // ---- Its controls (created and placed here) -----------------------------------------------------------
    QGroupBox* fraTh() const { return FraTh; } // "查找和临时替换"
    // "查找内容", "临时替换为", "附加标题时不可以替换", "替换节数"
    const std::array<QLabel*, 4>& lblTh() const { return LblTh; }
    const std::array<QLineEdit*, 2>& txtCz() const { return TxtCz; } // the sought text, its replacement
    QCheckBox* chkTsth() const { return ChkTsth; } // "同时替换"
    QPushButton* cmdCz() const { return CmdCz; } // "查看后查找"

    // The option snapshot's part of the frame: the texts found and put, and the replacement's options.
    void readInto(output::PrintWindowState& s) const;

private:
    DykbHost& w;
    QGroupBox* FraTh = nullptr;
    std::array<QLabel*, 4> LblTh {};
    std::array<QLineEdit*, 2> TxtCz {};
    std::array<QRadioButton*, 3> OptCz {};
    QCheckBox* ChkTsth = nullptr;
    QCheckBox* ChkGs = nullptr;
    QComboBox* CmbThjs = nullptr;
    QPushButton* CmdCz = nullptr;
};
