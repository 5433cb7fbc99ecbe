#pragma once
// The score statistics window "统计班级年级成绩": the exam, grade, classes, subjects, thresholds, hidden
// statistics and fonts of a score workbook; step 1 builds the workbook, step 3 computes a filled one.
#include "students/ScoreWindowSettings.h"
#include "students/gui/StudentWindows.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

class FrmJf : public QWidget {
    Q_OBJECT
public:
    FrmJf();

    // ---- Controls
    QComboBox* CmbKsmc = nullptr;
    QLineEdit* TxtNjm = nullptr;
    QLineEdit* TxtBjs = nullptr;
    QLineEdit* TxtCjbrs = nullptr;
    std::array<QLineEdit*, 3> TxtYfjgcf {};
    QGroupBox* FraKm = nullptr; // "考试科目"
    QLineEdit* CmbKmText = nullptr; // the subject list's edit field
    QListWidget* CmbKm = nullptr; // the subject list, always shown
    QPushButton* CmdKmtj = nullptr;
    QPushButton* CmdKmsc = nullptr;
    QLabel* LblKms = nullptr;
    QGroupBox* FraZjtjxm = nullptr; // "隐藏的统计项目"
    QCheckBox* ChkYcbfzcj = nullptr;
    std::array<QCheckBox*, 2> ChkMc {};
    QCheckBox* ChkFsd = nullptr;
    QCheckBox* ChkFl = nullptr;
    QGroupBox* Frame6 = nullptr; // "处理0分的方式"
    std::array<QRadioButton*, 4> OptCl0f {}; // indexes 0, 1 and 3
    std::array<QPushButton*, 2> CmdZt {};
    QPushButton* CmdCscjb = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* CmdCxjs = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblJd = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* CmdBz = nullptr;
    QPushButton* CmdGb = nullptr;

    // ---- Form-level values
    int mClassCount = 0;
    int mSubjectCount = 0;
    int mRankKindsShown = 2;
    int mZeroScoreMode = 1;
    students::ScoreFonts fonts;

    // ---- Event handlers and public procedures
    void Form_Load();
    void Dkdydcgs(); // reads the print settings file (once a run) and the score fonts
    void CmdCscjb_Click();
    // Step 3: a filled score workbook chosen, computed and written anew beside it.
    void CmdCxjs_Click();
    void CmdZt_Click(int index);
    void CmdKmtj_Click();
    void CmdKmsc_Click();
    void ChkMc_Click();
    void OptCl0f_Click(int index);
    void TxtBjs_Change();
    void TxtCjbrs_Change();
    void CmdBz_Click();
    void CmdGb_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildControls();
    void connectHandlers();
    void showFontCaptions(const QString& lead);
    students::SettingsOnClose mSettings;
};
