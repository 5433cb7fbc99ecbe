#pragma once
// The print-and-export window as code without widgets meets it (output::PrintWindow): options set as a user
// sets them, each also written into the window's option snapshot; the progress bar, the preview and its
// scroll bar, the labels the views write, the toolbar buttons, the tip window, showing and unloading the
// window. The table builders and the views get this part, never the window itself.
#include "output/state/PrintWindow.h"

#include <QElapsedTimer>

class DykbHost;

class DykbPrintSurface : public output::PrintWindow {
public:
    explicit DykbPrintSurface(DykbHost& frame);
    DykbPrintSurface(const DykbPrintSurface&) = delete;
    DykbPrintSurface& operator=(const DykbPrintSurface&) = delete;

    // ---- Options set as a user sets them ------------------------------------------------------------------
    void setChkQt(bool ticked) override;
    void setChkQz(bool ticked) override;
    void setOptPl(int index) override;
    void setCmbMpzs(int index) override;
    void setCmbMyps(int index) override;
    void setTxtZbj(const QString& text) override;
    void setTxtSbj(const QString& text) override;
    void setTxtSpjj(const QString& text) override;
    void setTxtSzjj(const QString& text) override;
    void setTxtZwhg(const QString& text) override;
    void setTxtBtnr(const QString& text) override;
    void setBodyFontSize(double pointSize) override;
    void setPaperSize(const QString& widthCm, const QString& heightCm) override;
    bool arrangementOffered() const override;
    void setCheck(const QString& control, bool ticked) override;

    // ---- Progress, preview, scroll bar, labels, toolbar ---------------------------------------------------
    void setProgress(int value) override;
    void setPreviewText(const QString& text) override;
    QString previewText() const override;
    void showPreview(bool visible) override;
    void setPreviewWidth(int twips) override;
    int previewWidth() const override;
    void setPreviewFont(int start, int length, const QString& name, float size, bool bold) override;
    void setHScroll(int maximum, int largeChange) override;
    void setLabel(output::PrintLabel label, const QString& text) override;
    void enableToolbarButton(int index, bool enabled) override;
    void showTip(int number, const QString& text, int left, int top, int width, int height) override;

    // ---- The window itself and what other windows hold ----------------------------------------------------
    void showWindow() override;
    void unload() override;
    QString examName() const override;

private:
    DykbHost& w;
    QElapsedTimer mProgressPainted; // when the progress bar was last painted
};
