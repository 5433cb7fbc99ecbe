#pragma once
// How code without widgets acts on the print-and-export window: setting an option as a user would (so that
// its handler runs), the progress bar, the preview, the scroll bar, labels, the toolbar, the tip window, and
// what other windows hold. The window's surface part implements it; tests use a recording fake.
#include <QString>

namespace output {

// The labels the views write.
enum class PrintLabel {
    LblZzhs, // paper height in lines
    LblBghs, // lines of the table
    LblBxkbzs1, // number of selected tables
    LblBxts, // days of the date range
};

class PrintWindow {
public:
    virtual ~PrintWindow() = default;

    // ---- Options set as a user sets them: the control changes and its handler runs ------------------------
    virtual void setChkQt(bool ticked) = 0; // "全天"
    virtual void setChkQz(bool ticked) = 0; // "全周"
    virtual void setOptPl(int index) = 0; // 0 vertical, 1 horizontal
    virtual void setCmbMpzs(int index) = 0; // tables per row
    virtual void setCmbMyps(int index) = 0; // rows of tables per page
    virtual void setTxtZbj(const QString& text) = 0; // left margin
    virtual void setTxtSbj(const QString& text) = 0; // top margin
    virtual void setTxtSpjj(const QString& text) = 0;
    virtual void setTxtSzjj(const QString& text) = 0;
    virtual void setTxtZwhg(const QString& text) = 0; // body row height
    virtual void setTxtBtnr(const QString& text) = 0; // title text
    // The body font's size (points), as if chosen with "选择正文字体": stored with the print formats.
    virtual void setBodyFontSize(double pointSize) = 0;
    // The paper's width and height in centimetres as typed on "④页面" (the layout's own fit turns the paper).
    virtual void setPaperSize(const QString& widthCm, const QString& heightCm)
    {
        static_cast<void>(widthCm);
        static_cast<void>(heightCm);
    }
    // True when the arrangement ("横"/"竖") can be chosen for the current table.
    virtual bool arrangementOffered() const { return false; }
    // A check box of the cell and attachment options, named by its control name ("ChkBwzfbfjs",
    // "ChkBhjm", "ChkTh", …).
    virtual void setCheck(const QString& control, bool ticked) = 0;

    // ---- Progress, preview, scroll bar, labels, toolbar ---------------------------------------------------
    virtual void setProgress(int value) = 0; // 0 to 100; repainted at once
    virtual void setPreviewText(const QString& text) = 0;
    virtual QString previewText() const = 0;
    virtual void showPreview(bool visible) = 0;
    virtual void setPreviewWidth(int twips) = 0;
    virtual int previewWidth() const = 0; // twips
    // The font of a range of the preview's text (start from 0, length in characters).
    virtual void setPreviewFont(int start, int length, const QString& name, float size, bool bold) = 0;
    virtual void setHScroll(int maximum, int largeChange) = 0; // HScroll1
    virtual void setLabel(PrintLabel label, const QString& text) = 0;
    virtual void enableToolbarButton(int index, bool enabled) = 0; // 1 view … 6 close
    // The tip window FrmXd: its caption names tip number, its label holds the text; placed in twips.
    virtual void showTip(int number, const QString& text, int left, int top, int width, int height) = 0;

    // ---- The window itself --------------------------------------------------------------------------------
    // Shows the window (a view started from another window runs while it is still hidden).
    virtual void showWindow() = 0;
    // Unloads the window: it closes, and what its views built goes with it.
    virtual void unload() = 0;

    // ---- What other windows hold ------------------------------------------------------------------------
    // The exam chosen in the invigilation window (its CmbKsmc), "" when that window is not open.
    virtual QString examName() const = 0;
};

} // namespace output
