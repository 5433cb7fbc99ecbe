#pragma once
// What the two student windows share: their registration with the main menu, the whole number a box
// holds, and the print-format settings written back once when either closes.
#include <QString>
#include <QStringList>
#include <tuple>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace students {

// Sets the main menu's entries that open the score statistics and the student placement window (called
// at start and by tests).
void registerStudentWindows();

// The number at the start of the box's text as a whole number (halves to even); 0 when there is none or
// it is beyond what the program holds.
int wholeNumberInBox(const QLineEdit* box);

// The print-format settings of a student window: taken as the window found them after its load, and
// written back through the one writer when it closes, once, and only when they changed meanwhile; a
// failure is told and the window closes all the same.
class SettingsOnClose {
public:
    void remember();
    void save(const QString& windowName);

private:
    bool m_saved = false;
    QStringList m_opened;
};

// The band at the foot of a student window, added to `layout`: the progress text (at least textWidth
// pixels wide), the progress bar (0 to 100, stretching) and the buttons "帮助" and "关闭", in this order.
std::tuple<QLabel*, QProgressBar*, QPushButton*, QPushButton*> addFootBand(
    QWidget* window, QBoxLayout* layout, int textWidth);

} // namespace students
