#pragma once
// What the two student windows share: their registration with the main menu, the whole number a box
// holds, and the print-format settings written back once when either closes.
#include <QString>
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

// Writes the print-format settings through the one writer, the first time it is called for the window
// (its flag); a failure is told and the window closes all the same.
void saveSettingsOnClose(bool& saved, const QString& windowName);

// The band at the foot of a student window, added to `layout`: the progress text (at least textWidth
// pixels wide), the progress bar (0 to 100, stretching) and the buttons "帮助" and "关闭", in this order.
std::tuple<QLabel*, QProgressBar*, QPushButton*, QPushButton*> addFootBand(
    QWidget* window, QBoxLayout* layout, int textWidth);

} // namespace students
