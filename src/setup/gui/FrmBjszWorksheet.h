#pragma once
// The class-data window's worksheet panel (frame "从Excel表格导入", input mode 2): the template variant,
// its instructions, the template command and the import of a filled worksheet for the chosen classes.
#include <QObject>
#include <QString>
#include <array>

class FrmBjsz;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace setup {

class WorksheetPart : public QObject {
public:
    // Builds the frame as a child of the window (the window places it); the import reads the window's
    // class range and commits through the window.
    explicit WorksheetPart(FrmBjsz& window);

    QGroupBox* FraDr = nullptr;
    std::array<QRadioButton*, 2> OptYbsy {}; // one worksheet, two worksheets
    QPushButton* CmdScyb = nullptr; // 输出Excel样表
    QPushButton* CmdDr = nullptr; // 导入
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* LblSm = nullptr; // instructions

    void OptYbsy_Click(int index);
    void Xssm(); // the worksheet template's instructions for the chosen layout
    void CmdScyb_Click();
    // The import of the chosen classes' courses, teachers and periods from a filled worksheet.
    void CmdDr_Click();

private:
    FrmBjsz& mWindow;
    QString mImportClassCodes; // the chosen classes of the last import, packed 4-digit codes
};

} // namespace setup
