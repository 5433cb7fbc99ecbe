#pragma once
// Control conventions: handlers that run when the user or code changes a value, connected to the Qt
// signals that fire in both cases; a label that reports clicks; twips, the unit of window positions.
#include <QLabel>
#include <functional>

class QAbstractSlider;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QTabBar;
class QTextEdit;

namespace platform {

// Each runs the handler after the value changed, whether the user or code changed it, so that a window's
// Click and Change handlers see every change. Code that must change a value quietly wraps the change in a
// QSignalBlocker.
using Handler = std::function<void()>;

// Option button: runs when it becomes selected.
void onClick(QRadioButton* b, Handler h);
// Check box: runs when it is ticked or unticked.
void onClick(QCheckBox* b, Handler h);
// List box: runs when the current item changes (by the user, the keys or code), and when the user
// clicks the current item again.
void onClick(QListWidget* l, Handler h);
// Combo box: runs when its list index changes.
void onClick(QComboBox* c, Handler h);
// Tab strip: runs when another tab becomes the current one.
void onClick(QTabBar* t, Handler h);
// Text boxes and editable combo boxes: runs on every change of the text, typed or set.
void onChange(QLineEdit* e, Handler h);
void onChange(QPlainTextEdit* e, Handler h);
void onChange(QTextEdit* e, Handler h);
void onChange(QComboBox* c, Handler h);
// Date picker and scroll bar: runs when the value changes.
void onChange(QDateTimeEdit* d, Handler h);
void onChange(QAbstractSlider* s, Handler h);

// A label that reports clicks (the timetable titles, the parking places of the scheduling window).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};
void onClick(ClickLabel* l, Handler h);

// Sets a widget's style sheet unless it has that sheet already: setting one restyles the widget (and its
// children) even when the text is the same, which a window that repaints its titles often cannot afford.
void setStyleSheetIfChanged(QWidget* w, const QString& sheet);

// Twips (1440 to the inch) and pixels of the screen.
int twipsToPixels(double twips);
double pixelsToTwips(double pixels);

} // namespace platform
