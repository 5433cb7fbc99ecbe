#pragma once
// The whole-school conditions window: a tab bar over seven pages (school and classes, courses, course
// rules, rooms and bells, teacher requirements, do-not-schedule entries, unified lessons), filled from the
// model when it loads. Its run-long values live in setup::conditionsWindowState(), since the window is
// destroyed when it unloads.
#include <QWidget>
#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class QToolBar;

namespace platform {
class TimetableGrid;
}

class FrmQxsz : public QWidget {
    Q_OBJECT
public:
    // Builds the controls in their designed state and runs the load event.
    FrmQxsz();

    // ---- Menus
    QMenuBar* MenuBar = nullptr;
    QMenu* MnuWj = nullptr; // "文件(&F)"
    QAction* MnuBc = nullptr;
    QAction* MnuDy = nullptr;
    QAction* MnuSb = nullptr;
    QAction* MnuXb = nullptr;
    QAction* MnuZcd = nullptr;
    QAction* MnuJm = nullptr;
    QAction* MnuBz = nullptr;
    QAction* MnuTc = nullptr;

    // ---- Frame
    QToolBar* Toolbar1 = nullptr;
    QLabel* Text1 = nullptr;
    QTabBar* tbsOptions = nullptr;
    QStackedWidget* Pages = nullptr;
    std::array<QWidget*, 7> PicOptions {};

    // ---- Page ①
    QComboBox* CmbXxlx = nullptr;
    platform::TimetableGrid* MSFGXz = nullptr;
    QComboBox* CmbJmms = nullptr;
    QGroupBox* FraNj = nullptr;
    platform::TimetableGrid* MSFGNj = nullptr;
    QGroupBox* FraBj = nullptr;
    platform::TimetableGrid* MSFGBjmbzr = nullptr;
    QToolBar* ToolbarBjmbzr = nullptr;
    QCheckBox* ChkBmjkh = nullptr;
    QCheckBox* ChkBmjbz = nullptr;
    QCheckBox* ChkBm1wg2w = nullptr;
    QLabel* LblBmzdzs = nullptr;
    QLabel* LblQxbjs = nullptr;
    QPushButton* CmdJhbh = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    std::array<QComboBox*, 2> CmbXq {};
    QLabel* LblMzts = nullptr;
    QComboBox* CmbMtjs = nullptr;
    QCheckBox* ChkZzx = nullptr;
    QComboBox* CmbSwjs = nullptr;
    QComboBox* CmbXwjs = nullptr;
    QGroupBox* FraZkfw = nullptr;
    QLabel* LblZkxq = nullptr;
    QComboBox* CmbZkzdxq = nullptr;
    QLabel* LblZkzxjc = nullptr;
    QComboBox* CmbZkzdjc = nullptr;
    QCheckBox* ChkYbk = nullptr;

    // ---- Page ②
    platform::TimetableGrid* MSFGQxkc = nullptr;
    QLabel* LblQxkcs = nullptr;

    // ---- Page ③ (index 1..8; element 0 unused)
    std::array<QGroupBox*, 9> FraLxkc {};
    std::array<QListWidget*, 9> LstKcyq {};
    std::array<QPushButton*, 9> CmdKclxsc {};
    QComboBox* CmbBlpnj = nullptr;
    QLabel* Label46 = nullptr;
    QGroupBox* FraBksflp = nullptr;
    std::array<QRadioButton*, 2> OptBksflp {};
    QCheckBox* ChkYw1clp = nullptr;

    // ---- Page ④
    platform::TimetableGrid* MSFGJshi = nullptr;
    QLabel* LblQxjshis = nullptr;
    QComboBox* CmbJshijczs = nullptr;
    QLabel* Label31 = nullptr;

    // ---- Pages ⑤-⑦ (teacher pickers LstJs(0), (4), (5), (6))
    std::array<QListWidget*, 7> LstJs {};
    std::array<QGroupBox*, 5> FraBpRhrm {};
    std::array<QListWidget*, 5> LstBpRhrm {};
    QListWidget* LstBts4rhrm = nullptr;
    QListWidget* LstBts0rhrm = nullptr;
    QComboBox* CmbMtjszdz = nullptr;
    std::array<QCheckBox*, 2> ChkPbzrk {};
    QLabel* Label25 = nullptr;
    QListWidget* LstBpxh = nullptr;
    QCheckBox* ChkJyyk = nullptr;
    QLabel* Label12 = nullptr;
    QListWidget* LstTykxh = nullptr;
    QRadioButton* OptTykqx = nullptr;
    QRadioButton* OptTykbf = nullptr;

    // Toolbar buttons by key ("保存", "上步", "下步", "主菜单", "打印导出", "帮助").
    QAction* Toolbar1Button(const QString& key) const;

    // ---- Procedures
    void Form_Load();
    void Qddr();
    void Cjjm();
    void Gjjm();
    void tbsOptions_Click();
    // Clears the grade and class grids and sets their headers.
    void Qnjbg();
    void Qbjbg();
    // The number of class-grid rows whose code, grade and class name are filled.
    int HBnbjs() const;

private:
    void buildMenus();
    void buildToolbar();
    void buildPage1();
    void buildPage2();
    void buildPage3();
    void buildPage4();
    void buildPage5();
    void buildPage6();
    void buildPage7();
    void applyNewConditionsDefaults();
    void fillPage1();
    void fillRegularRange();
    void fillLaterPages();
    QString caption() const;

    QList<QAction*> mToolbar1Buttons;
};
