#pragma once
// The settings window "系统设置": the usage password, the orientation of all timetables, the main window's
// picture, label colours and heights, the scheduling window's display, the watched courses and the
// behaviour options. Its controls write their option globals at once; OK stores them.
#include "windows/InterfaceLevel.h"

#include <QHash>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolBar;

namespace platform {
class TimetableGrid;
} // namespace platform

namespace schedule {
class TimetableStore;
} // namespace schedule

namespace shell {

// The scheduling window as the settings window's OK reaches it: the window and its timetable store while
// it is open, both null otherwise.
struct SchedulingWindowLink {
    QWidget* window = nullptr;
    schedule::TimetableStore* store = nullptr;
};
struct SettingsWindowHooks {
    // Set where the scheduling window exists (app/main.cpp); while empty the window counts as closed.
    std::function<SchedulingWindowLink()> schedulingWindow;
};
SettingsWindowHooks& settingsWindowHooks();

} // namespace shell

class FrmXtsz : public QWidget {
    Q_OBJECT
public:
    // Builds the controls and runs the load event; Forms::show shows the window.
    FrmXtsz();

    QToolBar* Toolbar1 = nullptr;
    QAction* Toolbar1Button(const QString& key) const; // "确定", "帮助", "关闭"
    QPushButton* CmdJm = nullptr;
    QTabWidget* TabXtsz = nullptr;
    std::array<QWidget*, 4> PicXtsz {};

    // Page 1: usage password and orientation.
    QGroupBox* FraDxmm = nullptr;
    QLabel* LblDxYmm = nullptr;
    QLineEdit* TxtDxYmm = nullptr; // old password
    QLabel* LblDxXmm = nullptr;
    QLineEdit* TxtDxXmm = nullptr; // new password
    QLabel* LblDxQrmm = nullptr;
    QLineEdit* TxtDxQrmm = nullptr; // confirmation
    QGroupBox* FraKbhs = nullptr;
    std::array<QRadioButton*, 2> OptKbhs {};
    QLabel* Label6 = nullptr; // "课表竖排示例" / "课表横排示例"
    std::array<platform::TimetableGrid*, 2> MSFG {}; // vertical and horizontal sample
    QLabel* Label15 = nullptr; // the legend of the samples

    // Page 2: the main window's appearance.
    QPushButton* CmdGbtp = nullptr;
    QPushButton* CmdHfmrtp = nullptr;
    std::array<QPushButton*, 5> CmdGbys {};
    QPushButton* CmdHfmrys = nullptr;
    std::array<QLabel*, 2> Label4 {};
    std::array<QComboBox*, 2> CmbTg {};
    std::array<QPushButton*, 2> CmdHfmrgd {};

    // Page 3: the scheduling window's display.
    QListWidget* LstBjkbzh = nullptr;
    QComboBox* CmbBjkbkcmzs = nullptr;
    QListWidget* LstBjkbfjs = nullptr;
    QListWidget* LstBjkbjskbkdbs = nullptr;
    QPushButton* CmdHfbjkbmrz = nullptr;
    QListWidget* LstJskbzh = nullptr;
    std::array<QRadioButton*, 2> OptJsbws {};
    QListWidget* LstJskbkdbs = nullptr;
    QPushButton* CmdHfjskbmrzh = nullptr;
    QListWidget* Lsthsxqkc = nullptr;
    std::array<QLabel*, 1> Label10 {};
    QGroupBox* FraZswz = nullptr;
    QListWidget* LstZswzs = nullptr;

    // Page 4: behaviour options.
    QCheckBox* ChkSyxdxs = nullptr;
    QCheckBox* ChkLbjy = nullptr;
    QCheckBox* ChkRspkjskjz = nullptr;
    QCheckBox* ChkRpsd = nullptr;
    QGroupBox* FraTkfw = nullptr;
    std::array<QRadioButton*, 2> OptDkfw {};
    QComboBox* CmbLsdktzdmrfs = nullptr;
    QCheckBox* ChkJsJshikdts = nullptr;
    QCheckBox* ChkKzcwts = nullptr;
    QCheckBox* ChkWjszts = nullptr;
    QCheckBox* ChkJlbdts = nullptr;
    QGroupBox* FraKwbm = nullptr;
    QLineEdit* TxtKwbm = nullptr;
    QGroupBox* FraMrdyfs = nullptr;
    std::array<QRadioButton*, 2> OptMrdyfs {};
    QGroupBox* FraNpz = nullptr;
    QListWidget* LstNpz = nullptr;

    // Events.
    void Form_Load();
    void Toolbar1_ButtonClick(const QString& key);
    void TabXtsz_Click();
    void CmdJm_Click();
    void TxtDxYmm_Change();
    void TxtDxXmm_Change();
    void TxtDxQrmm_Change();
    void OptKbhs_Click(int index);
    void CmdGbtp_Click();
    void CmdHfmrtp_Click();
    void CmdGbys_Click(int index);
    void CmdHfmrys_Click();
    void CmdHfmrgd_Click(int index);
    void LstBjkbzh_Click();
    void CmbBjkbkcmzs_Click();
    void LstBjkbfjs_Click();
    void LstBjkbjskbkdbs_Click();
    void CmdHfbjkbmrz_Click();
    void LstJskbzh_Click();
    void OptJsbws_Click(int index);
    void LstJskbkdbs_Click();
    void CmdHfjskbmrzh_Click();
    void LstZswzs_Click();

    // The orientation samples of page 1.
    void Ybhp(); // the sample of timetables across ("课表横排示例")
    void Ybsp(); // the sample of timetables down

private:
    void buildPage1();
    void buildPage2();
    void buildPage3();
    void buildPage4();
    void buildToolbar();
    void connectControls();
    void fillControls();
    void setLayoutCaption(bool advanced);
    void setAdvancedControlsVisible(bool visible);
    void applyLayout(bool advanced);
    // Sample grid g laid out from its format string with the coloured headers.
    void layOutSample(int g, const QString& format, bool rowsArePeriods);
    void setColourButton(int index, int bgr);
    // The usage password typed into the old-password box is the one in force when the window opened.
    bool oldPasswordVerifies();
    void recomputeWidthMultiple();
    void cmdOk();
    void reenterSchedulingWindow();

    QString mHashAtOpening; // the usage password hash when the window opened
    int mOldVerified = -1; // cached check of the old-password box: -1 not checked since it changed
    std::array<int, 5> mButtonColours {}; // back colours of CmdGbys, -1 none
    QHash<QString, QAction*> mButtons;
    // The layouts of the two levels; the button "改为初级界面/改为高级界面" switches them.
    const windows::LevelSwitch mLevel;
};
