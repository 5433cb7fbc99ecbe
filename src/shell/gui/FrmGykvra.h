#pragma once
// The about window: the program's version and a button that opens the support web page; shown modal
// over the main window.
#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

class FrmGykvra : public QDialog {
    Q_OBJECT
public:
    // Builds the controls and runs the load event.
    FrmGykvra();

    QLabel* Label1 = nullptr; // the title line
    QLabel* lblBb = nullptr; // the version
    std::array<QLabel*, 1> Label3 {}; // "官方博客："
    QPushButton* CmdKhzc = nullptr; // shows the support page's address and opens it
    QLabel* Label2 = nullptr; // contact lines
    QLabel* Label4 = nullptr; // ownership line
    QPushButton* CmdGb = nullptr; // " 关　　闭    ", the default button

    void Form_Load();
    void CmdKhzc_Click();
    void CmdGb_Click();
};
