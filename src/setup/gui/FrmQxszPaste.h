#pragma once
// The green paste box of the conditions window: a text box at the window's right edge into which names
// are pasted from other programs (class names or head teachers on page ①, course names on page ②, room
// names on page ④). It is shown at the width its kind needs, the window widening by it, and hidden again;
// what is pasted goes to the page in view, which reads it in memory.
#include <QString>
#include <functional>

class QPlainTextEdit;
class QWidget;

namespace windows {
class Guard;
}
namespace setuptest {
struct QxszPageAccess;
}

namespace setup {

// The control of the paste box.
struct QxszPasteBoxControls {
    QPlainTextEdit* TxtZt = nullptr;
};

class QxszPasteBox : private QxszPasteBoxControls {
public:
    // The box made hidden as a child of the window it widens.
    explicit QxszPasteBox(QWidget* window);

    QWidget* widget() const;
    // A paste (a change of the box's text while user events are on, not an emptying) goes to `pasted`.
    void connectHandlers(const windows::Guard& guard, std::function<void(const QString&)> pasted);

    // Shown at a width in twips (the window widens by it), empty when it was hidden; hidden (the window
    // narrows again); given the focus; emptied without a change event.
    void showPasteBox(int widthTwips);
    void hidePasteBox();
    void focusPasteBox();
    void emptyPasteBox();
    void TxtZt_Change();

private:
    QWidget* mWindow;
    std::function<void(const QString&)> mPasted;
    friend struct setuptest::QxszPageAccess;
};

} // namespace setup
