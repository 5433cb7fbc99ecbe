#pragma once
// The student placement window "学生分班": step 1 writes a blank or simulated grade student table, step 3
// opens the filled table and places the students into classes by the chosen mode.
#include "students/PlacementValues.h"
#include "students/gui/StudentWindows.h"

#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace platform {
class TimetableGrid;
}

class FrmFb : public QWidget {
    Q_OBJECT
public:
    // Builds the controls in their designed state and runs the load event.
    FrmFb();

    // ---- Controls
    QPushButton* CmdCsmnb = nullptr;
    QGroupBox* FraCsnjxsqkb = nullptr; // "第１步 产生年级学生表"
    QLineEdit* TxtFbnjm = nullptr;
    QLineEdit* TxtNjbs = nullptr;
    QLineEdit* TxtNjxss = nullptr;
    QPushButton* CmdCsnjxsb = nullptr;
    QLabel* Label6 = nullptr;
    QGroupBox* Frame2 = nullptr; // "第３步 打开年级学生表并分班"
    QGroupBox* Frame1 = nullptr; // the requirement on the class averages
    std::array<QRadioButton*, 3> OptJfzdzxcz {};
    QLabel* LblJfzsxs = nullptr;
    QGroupBox* Frame3 = nullptr; // "四舍五入方式"
    std::array<QRadioButton*, 2> OptSswr {};
    QGroupBox* FraFbfs = nullptr; // "②分班方式"
    std::array<QRadioButton*, 5> OptFbfs {};
    QGroupBox* FraZdb = nullptr; // "③重点班"
    QLineEdit* TxtZdbs = nullptr;
    QLabel* LblZdbs = nullptr;
    std::array<QRadioButton*, 2> OptDrsdfs {};
    QLineEdit* TxtDrsdfs = nullptr;
    QLabel* LblDrsdfs = nullptr;
    QLabel* Label1 = nullptr;
    platform::TimetableGrid* MSFGBjxss = nullptr;
    std::array<QLabel*, 2> Label5 {};
    std::array<QLabel*, 2> LblNjxss {};
    QPushButton* CmdDknjxsb = nullptr;
    QLabel* Label3 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* lblJd = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* CmdBz = nullptr;
    QPushButton* CmdGb = nullptr;

    // ---- Event handlers and public procedures
    void Form_Load();
    void CmdCsnjxsb_Click();
    void CmdCsmnb_Click();
    void CmdDknjxsb_Click();
    void OptFbfs_Click(int index);
    void OptJfzdzxcz_Click(int index);
    void OptSswr_Click(int index);
    void OptDrsdfs_Click(int index);
    void TxtDrsdfs_Change();
    void TxtNjbs_Change();
    void TxtNjxss_Change();
    void CmdBz_Click();
    void CmdGb_Click();
    // Reads the print-format settings (once per run).
    void Dkdydcgs();

    students::PlacementValues values;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildControls();
    void connectHandlers();
    void setProgress(int value, const QString& text = {});
    students::SettingsOnClose mSettings;
};
