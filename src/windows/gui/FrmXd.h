#pragma once
// The operation-wizard tip window: one numbered tip beside the window that raised it, with a check box
// that switches the tip off for good. Other windows also show their help answers in it.
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;

class FrmXd : public QWidget {
    Q_OBJECT
public:
    FrmXd();

    QCheckBox* ChkTsbxs = nullptr; // "以后不再显示本向导……"
    QLabel* LblTs = nullptr; // the tip text

    // The check box was checked or cleared: a checked box switches off the tip named in the caption.
    void ChkTsbxs_Click();

    // The window whose tip is shown: the tip closes when that window is hidden or destroyed. nullptr: the
    // tip stands until it is closed or replaced.
    void setOwner(QWidget* owner);
    QWidget* owner() const { return mOwner; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> mOwner;
};

namespace Module1 {

// Places the tip window at left, top (twips) with the given size and shows it modeless, with the
// caption and text its caller has set. Width 0 means 4800; height 0 means the text's height + 2100.
// Every tip but 01 and 02 sounds the completion beeps. The tip closes with `owner`, the window that shows
// it (none: it stays until closed).
void ShowWizard(int left, int top, int width, int height, QWidget* owner = nullptr);

} // namespace Module1

namespace windows {

// The size that shows a window's whole wrapped text: at least the wanted size, taller when the text needs
// it, and wider when it would not fit the screen's height otherwise.
QSize sizeToShowWholeText(const QWidget& window, const QSize& wanted);

// Shows tip n (caption "操作向导" + two digits) with its text, when the tip is on; true when shown. The
// tip closes with `owner` (see ShowWizard).
bool showTip(int n, const QString& text, int left, int top, int width, int height, QWidget* owner = nullptr);

} // namespace windows
