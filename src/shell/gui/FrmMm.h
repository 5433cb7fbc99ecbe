#pragma once
// The welcome window, the first window of every run: it does the start-up work, takes and checks the
// school's names, the interface level and the usage password, and hands over to the main window.
#include <QWidget>
#include <array>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolBar;

class FrmMm : public QWidget {
    Q_OBJECT
public:
    // Builds the controls and runs the load event (the start-up sequence), which shows the window.
    FrmMm();

    // Controls, named as the program names them; unused indexes of a control array are null.
    std::array<QLabel*, 6> lbl {}; // 0 title, 1 tagline, 2 version label, 5 "用户自定的使用密码"
    QLabel* Label1 = nullptr; // the scrolling function list
    QLabel* Label5 = nullptr; // "输入学校全称"
    QLineEdit* TxtXxqc = nullptr; // the full name
    std::array<QLabel*, 4> Label30 {}; // the input hints
    QLabel* Label60 = nullptr; // "输入学校简称"
    QLineEdit* TxtXxjc = nullptr; // the short name, as typed
    QLabel* LblXxjc = nullptr; // a stored short name, read-only
    QLineEdit* TxtSrmm = nullptr; // the usage password
    QLabel* Label6 = nullptr; // the status line
    std::array<QRadioButton*, 2> OptJm {}; // basic and advanced interface
    QToolBar* Toolbar1 = nullptr;
    QLabel* Label4 = nullptr; // support contact text
    QLabel* Label7 = nullptr; // "客户支持："
    QPushButton* CmdKhzc = nullptr; // opens the support web page
    std::array<QLabel*, 1> Label3 {}; // the introductory hint
    QTimer* Timer1 = nullptr; // scrolls Label1 every 500 ms

    // A toolbar button by its key: "下步", "帮助" or "退出".
    QAction* Toolbar1Button(const QString& key) const;

    // Form variables.
    int mShortNameAccepted = 0;
    QString mWelcomeText;

    // Event handlers. Key codes are character codes as the keyboard gives them, 13 for Enter.
    void Form_Load();
    void OptJm_Click(int index);
    void Toolbar1_ButtonClick(const QString& key);
    void CmdKhzc_Click();
    void Timer1_Timer();
    void TxtXxqc_Change();
    void TxtXxqc_KeyPress(int keyAscii);
    void TxtXxjc_Click();
    void TxtXxjc_KeyPress(int keyAscii);
    void TxtSrmm_KeyPress(int keyAscii);

    // Public procedures.
    void Scbcxxqc(); // checks the full name in TxtXxqc and stores it
    void Zcbbczcxx(); // writes gSchoolFullName to the settings
    bool ScxxjcBcqcjcyhh(QString& shortName); // checks, confirms and accepts a short name (in place)
    void Xb(); // the next step
    void Yxsy(); // reads the settings and opens the main window

    // Whether the program can print (a printer, or printing into a PDF file); tests replace it.
    static inline std::function<bool()> printerInstalled;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void loadStoredNames();
    void setStatus(const QString& text);
    void refuseShortName();
    void enableNextStep();
    void setTagline();

    // The full name as last accepted by its check (or read from the settings): a short name is checked
    // against an accepted full name only.
    QString mAcceptedFullName;
    // The first-start defaults were applied in this run.
    bool mFirstStart = false;
    // The load event has read the names and the usage password: the next step may go on. A load that
    // failed half-way must not open the main window without the password check.
    bool mLoadComplete = false;
};
