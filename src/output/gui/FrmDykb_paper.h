#pragma once
// Page ④页面 of the print-and-export window: the fonts, the paper, the place of the tables on the paper,
// the gaps between them and the copies to print; the rules that show or hide these controls and the
// handlers of the tables-per-row and rows-per-page boxes.
// The page owns its controls: the window's steps and the other parts ask it (the methods under "What the
// window's steps ask of the page"); the accessors below are for tests and reads.
#include "output/state/PrintWindowState.h"

#include <QString>
#include <array>

class DykbHost;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
namespace platform {
class PreviewBox;
}
namespace output {
struct PrintFormatCheckContext;
}

// The page's text boxes and line counts that the layout sets.
enum class PaperText { LeftMargin, TopMargin, AcrossGap, DownGap, Width, Height, PaperLines, TableLines };

class DykbPaperPage {
public:
    explicit DykbPaperPage(DykbHost& frame);
    DykbPaperPage(const DykbPaperPage&) = delete;
    DykbPaperPage& operator=(const DykbPaperPage&) = delete;
    // The page's controls built into `page` in their designed state.
    void build(QWidget* page);
    // The page's controls arranged for the output method (gOutputToExcel) after a method change.
    void arrangeForOutputMethod();
    // The tables-per-row and rows-per-page boxes connected to their handlers.
    void connectHandlers();

    // ---- Procedures ---------------------------------------------------------------------------------------
    void Gbbgwzsmxsyc(); // the note on moving tables in the spreadsheet shown or hidden
    void Spjgjjxsyc(); // "表间水平间距" shown or hidden
    void Szjgjjxsyc(); // "表间竖直间距" shown or hidden
    void Hskxsyc(); // the frame "行数" shown or hidden
    void Btxsyc(); // the title font button shown or hidden
    void Mypsmpzsxsyc(); // "每页纸含横排数" and the tables per row shown or hidden
    void Fjztxsyc(); // the attached-contents font button shown or hidden
    void CmbMpzs_Click();
    void CmbMyps_Click();
    // The paper list for the output method: own printing 9 entries with editable light-green size boxes,
    // worksheet output 6 with disabled boxes; the first entry chosen and its size shown.
    void fillPapers(bool worksheets);
    // A paper chosen: its size into the boxes and fields 31 and 32; a size typed: the field as typed.
    void CmbZx_Click();
    void TxtZk_Change();
    void TxtZg_Change();
    // Automatic centring (0 horizontal, 1 vertical): the computed margin and gap, or the boxes to type in.
    void ChkZdjz_Click(int index);
    // A margin typed: its gap follows (twice the margin) while centring is off; the gaps as whole numbers.
    void TxtZbj_Change();
    void TxtSbj_Change();
    void TxtSpjj_Change();
    void TxtSzjj_Change();
    // A font button (0 title, 1 body, 2 attached contents): the font dialog, then what the choice stores.
    void CmdZt_Click(int index);
    // Takes `chosen` for font button `index` as if chosen in the font dialog: what the choice stores, the
    // button's caption and the body's row height and column width.
    void applyFont(int index, const platform::FontChoice& chosen);

    // ---- What the window's steps ask of the page ----------------------------------------------------------
    // The last entries of the tables-per-row and rows-per-page lists and the paper size as the boxes show
    // it, against which a stored print format is checked.
    void limitsForFormatCheck(output::PrintFormatCheckContext& c) const;
    // Kind k's stored print format shown (user events off): rows 23 and 24, the tables per row and the rows
    // per page (and the window's Mpzs and Myps); rows 26-29, the margins and gaps; rows 31 and 32, the paper
    // size, and the paper list's entry of that size.
    void showStoredPlacement(int k);
    // The font buttons' captions by kind `kind`'s print format.
    void showFontCaptions(int kind);
    // The automatic centring of kind `kind`'s print format (rows 47 and 48): as a checked field's number;
    // as the load finds it ("1" ticks).
    void showStoredCentring(int kind);
    void restoreCentring(int kind);
    // The title font button with the title.
    void showTitleFontButton(bool shown);
    // The tables-per-row and rows-per-page lists filled, one row per page and two tables per row chosen
    // (one when the list has a single entry).
    void fillTablesPerRowLists();
    // The centring boxes offered before a view or an export: across always, down when `down`.
    void enableCentring(bool down);
    // The font buttons enabled once a view has built its table.
    void enableFontButtons();
    // The position on the paper by the timetable kind: for the class, teacher, room and blank timetables
    // (`timetables`) centred down, with the gaps beside the tables per row and the rows per page that have
    // more than one; for the overviews not centred down, one line of top margin and no gap across.
    void showPositionForKind(bool timetables);
    // A timetable kind chosen: the note beside the attachment font button; the title and body font buttons'
    // captions by the options. The per-row list's caption, by the kind or the table.
    void showAttachmentNote(const QString& note);
    void showFontButtonCaptions();
    void showPerRowCaption(const QString& caption);
    // The rows per page (row 24) and the tables per row (23) of kind `kind`'s format, each where its list
    // has the entry.
    void restoreRowsAndTablesPerRow(int kind);
    // The copies to print as typed.
    QString copiesText() const;
    // Whether a change of `control` leaves the table built so far printable: the tables per row and the
    // rows per page, whose handlers lay the table out again, and the copies to print, which do not touch it.
    bool leavesTableCurrent(const QWidget* control) const;
    // What the layout sets: the tables per row and the rows per page (each returns the entry now chosen),
    // a centring box (0 across, 1 down; other indexes are ignored) and a box's or a line count's text.
    int chooseTablesPerRow(int index);
    int chooseRowsPerPage(int index);
    void showText(PaperText which, const QString& text);

    // ---- Its controls (created and placed here) -----------------------------------------------------------
    const std::array<QPushButton*, 3>& cmdZt() const { return CmdZt; } // title, body, attached contents
    QComboBox* cmbZx() const { return CmbZx; }
    QLineEdit* txtZk() const { return TxtZk; }
    QLineEdit* txtZg() const { return TxtZg; }
    QLabel* lblMpzs() const { return LblMpzs; } // "每横排含课表张数"
    QComboBox* cmbMpzs() const { return CmbMpzs; }
    QComboBox* cmbMyps() const { return CmbMyps; }
    const std::array<QCheckBox*, 2>& chkZdjz() const { return ChkZdjz; } // "水平自动居中", "竖直自动居中"
    QLineEdit* txtZbj() const { return TxtZbj; } // "左边距"
    QLineEdit* txtSbj() const { return TxtSbj; } // "上边距"
    QLineEdit* txtSpjj() const { return TxtSpjj; }
    QLineEdit* txtSzjj() const { return TxtSzjj; }
    QGroupBox* fraDyfs() const { return FraDyfs; } // "打印份数"
    QLineEdit* txtDyfs() const { return TxtDyfs; }

    // The option snapshot's part of the page: the paper, the tables per row and per page, the margins and
    // gaps.
    void readInto(output::PrintWindowState& s) const;

private:
    DykbHost& w;
    QGroupBox* Frame4 = nullptr; // "字体字号"
    std::array<QPushButton*, 3> CmdZt {}; // title, body, attached contents
    QGroupBox* Frame3 = nullptr; // "纸张"
    QComboBox* CmbZx = nullptr;
    QLineEdit* TxtZk = nullptr;
    QLineEdit* TxtZg = nullptr;
    QGroupBox* Frame6 = nullptr; // "表格在纸上的位置"
    QLabel* LblMpzs = nullptr; // "每横排含课表张数"
    QComboBox* CmbMpzs = nullptr;
    QLabel* LblMyps = nullptr; // "每页纸含横排数"
    QComboBox* CmbMyps = nullptr;
    std::array<QCheckBox*, 2> ChkZdjz {}; // "水平自动居中", "竖直自动居中"
    QLineEdit* TxtZbj = nullptr; // "左边距"
    QLineEdit* TxtSbj = nullptr; // "上边距"
    QLabel* LblSpjj = nullptr;
    QLineEdit* TxtSpjj = nullptr;
    QLabel* LblSzjj = nullptr;
    QLineEdit* TxtSzjj = nullptr;
    std::array<QLabel*, 6> Label5 {}; // units ("字", "行"); 4 and 5 beside the gaps
    QGroupBox* FraDyfs = nullptr; // "打印份数"
    QLineEdit* TxtDyfs = nullptr;
    std::array<QLabel*, 3> Label16 {}; // notes
    QLabel* LblZzhs = nullptr; // paper height in lines
    QLabel* LblBghs = nullptr; // lines of the table
    QLabel* LblDcsd = nullptr; // note on export speed
    QGroupBox* FraHs = nullptr; // "行数"
};
