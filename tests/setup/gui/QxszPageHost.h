#pragma once
// A stand-in for the conditions window, for tests that build one of its pages alone against the model:
// it counts the edits, the unsaved defaults and the quiet saves a page asks for, and records what the
// page does with the paste box.
#include "setup/gui/FrmQxszPage.h"
#include "windows/gui/WindowKit.h"

#include <QWidget>

namespace setuptest {

class QxszPageHost : public QWidget, public setup::QxszHost {
public:
    const windows::Guard& guard() const override { return mGuard; }
    void markEdited() override { ++edits; }
    void markUnsaved() override { ++unsaved; }
    bool MnuBc_Click(bool) override
    {
        ++saves;
        return true;
    }
    void showPasteBox(int widthTwips) override { pasteBoxWidth = widthTwips; }
    void hidePasteBox() override { pasteBoxWidth = 0; }
    void focusPasteBox() override { }
    void emptyPasteBox() override { ++pasteBoxEmptied; }

    int edits = 0;
    int unsaved = 0;
    int saves = 0;
    int pasteBoxWidth = 0; // in twips while shown, 0 hidden
    int pasteBoxEmptied = 0;

private:
    const windows::Guard mGuard { this, QStringLiteral("全校条件模块") };
};

} // namespace setuptest
