#pragma once
// A print-and-export window for tests: every call is recorded as one line of text, and each option set
// "as a user would" changes the options snapshot and runs the core handler the window would run.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"

#include <QStringList>
#include <map>

namespace testkit {

class RecordingPrintWindow final : public output::PrintWindow {
public:
    RecordingPrintWindow(output::PrintWindowState& state, output::PrintViewState& view)
        : state(state)
        , view(view)
    {
    }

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
    void setCheck(const QString& control, bool ticked) override;

    void setProgress(int value) override;
    void setPreviewText(const QString& text) override;
    QString previewText() const override { return preview; }
    void showPreview(bool visible) override;
    void setPreviewWidth(int twips) override;
    int previewWidth() const override { return previewWidthTwips; }
    void setPreviewFont(int start, int length, const QString& name, float size, bool bold) override;
    void setHScroll(int maximum, int largeChange) override;
    void setLabel(output::PrintLabel label, const QString& text) override;
    void enableToolbarButton(int index, bool enabled) override;
    void showTip(int number, const QString& text, int left, int top, int width, int height) override;
    QString examName() const override { return exam; }
    void showWindow() override
    {
        calls << QStringLiteral("show window");
        windowShown = true;
    }
    void unload() override
    {
        calls << QStringLiteral("unload");
        unloaded = true;
    }

    output::PrintWindowState& state;
    output::PrintViewState& view;
    QStringList calls; // one line per call, e.g. "CmbMyps 2", "toolbar 2 off"
    QString preview;
    bool previewVisible = false;
    int previewWidthTwips = 0;
    int progress = 0;
    std::map<output::PrintLabel, QString> labels;
    std::map<int, bool> toolbar; // button index -> enabled
    std::map<QString, int> checks; // the check boxes set through setCheck
    QString exam; // what the invigilation window would hold
    bool windowShown = false;
    bool unloaded = false;
};

} // namespace testkit
