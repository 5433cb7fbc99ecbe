#pragma once
// The frames "正文行高" and "正文列宽(字数)" of the print-and-export window's page ③格式: the body's row
// height and column width, each the computed default or a typed value. The part owns the frames' controls
// and handlers; the format page places the two frames in its columns, and the window's steps ask the part
// through the methods below.
#include <QString>
#include <array>

class DykbHost;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;
namespace output {
struct PrintWindowState;
}

class DykbTextSizesPart {
public:
    explicit DykbTextSizesPart(DykbHost& frame);
    DykbTextSizesPart(const DykbTextSizesPart&) = delete;
    DykbTextSizesPart& operator=(const DykbTextSizesPart&) = delete;
    // The two frames built into `page` in their designed state; the format page places them in its
    // columns.
    struct Frames {
        QWidget* rowHeight = nullptr;
        QWidget* columnWidth = nullptr;
    };
    Frames build(QWidget* page);
    // The frames' controls connected to their handlers.
    void connectHandlers();

    // ---- Handlers -----------------------------------------------------------------------------------------
    // Each keeps its choice in the current kind's print format (fields 50 and 51, 59 and 60).
    void OptZwhg_Click(int index); // row height: default or typed
    void OptZwlk_Click(int index); // column width: default or typed
    void TxtZwhg_Change();
    void TxtZwlk_Change(); // stored also when the code sets the box

    // ---- Rules --------------------------------------------------------------------------------------------
    // The frame "正文行高" shown or hidden (hidden for consecutive dates in a horizontal arrangement), with
    // the computed height when shown.
    void Zwhgkxsyc();
    // The frame "正文列宽(字数)" shown or hidden, with the default width when shown.
    void Zwlkkxsyc();

    // ---- What the window's steps ask of the part ----------------------------------------------------------
    // The computed row height, and with it the computed column width, shown after a change they follow.
    void showComputedRowHeight();
    void showComputedSizes();
    // Kind k's stored row height (fields 50 and 51) and column width (fields 59 and 60) shown; the column
    // width's text is stored back as field 60.
    void showStoredRowHeight(int k);
    void showStoredColumnWidth(int k);
    // Kind k's stored choices of default or typed values chosen again, with the computed row height and the
    // stored column width.
    void chooseStoredAgain(int k);
    // The load's steps: the row height and the column width of kind `kind`'s format as it stores them.
    void restoreRowHeightChoice(int kind);
    void restoreColumnWidthChoice(int kind);
    // The row height's text; the column width's text, with the row height box enabled for typing when
    // `typedHeight` (the body font was stored).
    void showRowHeight(const QString& text);
    void showSizeBoxes(bool typedHeight, const QString& columnWidth);

    // ---- Its controls (created and placed here) -----------------------------------------------------------
    const std::array<QRadioButton*, 2>& optZwhg() const { return OptZwhg; } // "取默认值", "自定义值"
    QLineEdit* txtZwhg() const { return TxtZwhg; }
    const std::array<QRadioButton*, 2>& optZwlk() const { return OptZwlk; } // "取默认值", "自定义值"
    QLineEdit* txtZwlk() const { return TxtZwlk; }

    // The option snapshot's part of the frames: the body's row height and column width.
    void readInto(output::PrintWindowState& s) const;

private:
    DykbHost& w;
    QGroupBox* FraZwhg = nullptr; // "正文行高"
    std::array<QRadioButton*, 2> OptZwhg {};
    QLineEdit* TxtZwhg = nullptr;
    QGroupBox* FraZwlk = nullptr; // "正文列宽(字数)"
    std::array<QRadioButton*, 2> OptZwlk {};
    QLineEdit* TxtZwlk = nullptr;
};
