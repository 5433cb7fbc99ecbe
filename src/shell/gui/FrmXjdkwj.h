#pragma once
// The scheduling-file dialog: creating, opening, saving as, importing and carrying a scheduling file into
// the next school year, and choosing a second timetable to merge or compare. The caller sets
// gOperationMode (and gOpenExistingFile) before the dialog loads; the load lays the dialog out for the
// mode, the lists choose the folder and file, the toolbar carries the choice out, and closing commits it.
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolBar;

namespace shell {
class DriveList;
class FolderList;
class SchedulingFileList;

// What merging ("合并正课补课课表") or comparing ("比较课表") hands to the print-and-export window. The
// window takes the caption, relabels its button 6 "关闭" as "退出" with the tooltip "退出《Kelvora》" (the
// model now holds another file's data, so closing the window ends the program), and then either shows
// the comparison's text in its preview with the print mode "导出到Excel再打印" hidden, or (merged) selects
// the class timetables and enables "查看".
struct TimetableResult {
    QString caption;
    QString previewText; // the comparison
    bool merged = false;
};

// The windows the dialog hands over to that other modules provide; while one is missing, the toolbar
// button that needs it stays disabled.
struct FileDialogHooks {
    // Enters the scheduling window through its own checks; true when the scheduling window opened.
    std::function<bool()> enterSchedulingWindow;
    // Shows the print-and-export window on its first table kind (class timetables).
    std::function<void()> showPrintWindow;
    // Shows the print-and-export window with a merged or compared timetable (see TimetableResult);
    // while it is missing, merging and comparing stay disabled.
    std::function<void(const TimetableResult&)> showTimetableResult;
    // The merge the print-and-export window asked for was refused: that window takes back its merge mode.
    std::function<void()> mergeRefused;
    // The windows a merge keeps open: the print-and-export window that shows the merged timetable and the
    // scheduling window behind it. Every other window of the open file closes before the merge (asking
    // about unsaved changes), so that none reads the merged tables as its own file's.
    std::function<QList<const QWidget*>()> windowsOfTheMerge;
};
FileDialogHooks& fileDialogHooks();

// Registers the dialog as the main window's file dialog (windows::mainMenuWindows().showFileDialog): it
// is shown modeless for gOperationMode, with the hint in Label3.
void registerFileDialog();
} // namespace shell

class FrmXjdkwj : public QWidget {
    Q_OBJECT
public:
    // Builds the controls and runs the load event for the current gOperationMode.
    FrmXjdkwj();
    ~FrmXjdkwj() override;

    shell::DriveList* Drive1 = nullptr;
    shell::FolderList* DirMl = nullptr;
    shell::SchedulingFileList* File1 = nullptr;
    QLineEdit* TxtWjm = nullptr;
    QLabel* Label1 = nullptr; // over the name box
    QLabel* Label10 = nullptr; // ".dat"
    std::array<QLabel*, 4> Label6 {}; // folder hint, file hint, "双击！", history caption
    QLabel* Label2 = nullptr; // "注意：是双击！"
    QLabel* Label3 = nullptr; // the mode hint, top right
    QLabel* Label4 = nullptr; // the heading
    QLabel* LblDrrq = nullptr; // today
    QLabel* LblCzwjlj = nullptr; // how to find a scheduling file
    QGroupBox* FraHbxm = nullptr;
    std::array<QRadioButton*, 2> OptHbxm {};
    QPushButton* CmdHdscwjj = nullptr;
    QPushButton* CmdHybf = nullptr;
    QPushButton* CmdSckbfwjj = nullptr;
    QListWidget* LstLsjl = nullptr;
    QPushButton* CmdSclsjl = nullptr;
    QPushButton* CmdQklsjl = nullptr;
    QCheckBox* ChkBjl = nullptr;
    QToolBar* Toolbar1 = nullptr;

    // Toolbar buttons by number (1 to 7) or key; null for an unknown one.
    QAction* Toolbar1Button(int index) const;
    QAction* Toolbar1Button(const QString& key) const;
    // Whether a button is switched on by the dialog's rules; it is enabled while it is on and the
    // window it hands over to exists.
    void setButtonOn(int index, bool on);

    int helpTopic = 3190;

    // State kept while the dialog is loaded.
    QString mRemovableDrive; // mount point of the first removable volume, or ""
    QString mLastFolder; // ending in "/"
    QString mLastFileName;
    QString mSaveAsName;
    QString mHistoryAction;

    // Event handlers.
    void Form_Load();
    // Closing commits the choice; false when the commit refused it (the dialog then stays open).
    bool Form_Unload();
    void Drive1_Change();
    void DirMl_Change();
    void File1_Click();
    void File1_DblClick();
    void TxtWjm_Change();
    void OptHbxm_Click(int index);
    void Toolbar1_ButtonClick(const QString& key);
    void LstLsjl_DblClick();
    void CmdSclsjl_Click();
    void CmdQklsjl_Click();
    void ChkBjl_Click();
    void CmdHdscwjj_Click();
    void CmdHybf_Click();
    void CmdSckbfwjj_Click();

    // Goes back to the last used folder and file ("回到上次操作的文件夹").
    void Hdscdkdwjjwj();
    // Looks up the last used folder and file (settings "g" and "h", else the records) and moves the lists
    // there.
    void Dscdkdwjjwj();
    // Shows the last used file in the name box, or says that it no longer exists.
    void Xsscpkwj();
    // Enables the main window's commands for the file in the folder list and name box.
    void Ancdyx();

    // The folder list's path with a trailing "/".
    QString chosenFolder() const;
    // Sets the name box without running its Change handler's ".dat" message twice.
    void setName(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void setUpNewMode();
    void setUpOpenMode();
    void setUpSaveAsMode();
    void setUpImportMode();
    void setUpMergeMode();
    void setUpCompareMode();
    void fillHistory();
    void applyButton(int index);
    bool buttonAvailable(int index) const;
    void setHintColour(QLabel* label, int bgr);
    void setNameBoxColour(int bgr);
    void setNameBoxWindowBackground();
    void nextStep();
    void compareWithChosenFile();
    void mergeWithChosenFile();
    bool unloadDialog();
    void showTeacherNamesWindow();
    void showMainWindow();
    // The windows showTeacherNamesWindow loaded for the file this dialog makes (still loaded).
    QList<const QWidget*> windowsShownForTheFile() const;

    std::array<QAction*, 8> mButtons {}; // 1..7
    std::array<bool, 8> mOn {};
    bool mLoading = true;
    bool mCommitted = false;
    // The operation the dialog was opened and laid out for. Other windows set gOperationMode while the
    // dialog stays open (the invigilation window's close sets "打开"): the dialog's commands and its commit
    // go by its own operation, or by "取消" once its cancel command was given.
    QString mOwnMode;
    void takeOwnMode();
    // Opened for "比较课表" from the scheduling window, and whether the comparison went to the print window:
    // a dialog closed without a result gives the scheduling window back its viewing state.
    bool mComparing = false;
    bool mComparisonShown = false;
    bool mBackupHelpShown = false;
    QList<QPointer<QWidget>> mShownForTheFile;
};
