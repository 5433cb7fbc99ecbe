#pragma once
// The whole-school conditions window: the frame (menus, toolbar, the tab bar over seven pages, the page
// switch, save, closing and the interface levels) around its pages (school and classes, courses, course
// rules, rooms and bells, teacher requirements, do-not-schedule entries, unified lessons) and the paste
// box. Each page is a class of its own that keeps its controls (FrmQxszSchool.h ... FrmQxszUnified.h);
// the window fills them from the model when it loads and reaches them through their procedures. Its
// run-long values live in setup::conditionsWindowState(), since the window is destroyed when it unloads.
#include "setup/gui/FrmQxszPage.h"
#include "windows/InterfaceLevel.h"
#include "windows/gui/UnsavedChanges.h"
#include "windows/gui/WindowKit.h"

#include <QWidget>
#include <array>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QStackedWidget;
class QTabBar;
class QToolBar;

namespace setup {
class QxszSchoolPage;
class QxszCoursesPage;
class QxszRulesPage;
class QxszRoomsPage;
class QxszTeachersPage;
class QxszBlocksPage;
class QxszUnifiedPage;
class QxszPasteBox;
} // namespace setup

class FrmQxsz : public QWidget, public windows::UnsavedChanges, public setup::QxszHost {
    Q_OBJECT
public:
    // Builds the controls in their designed state and runs the load event.
    FrmQxsz();
    ~FrmQxsz() override;

    // The pages.
    setup::QxszSchoolPage& school() const { return *mSchool; }
    setup::QxszCoursesPage& courses() const { return *mCourses; }
    setup::QxszRulesPage& rules() const { return *mRules; }
    setup::QxszRoomsPage& rooms() const { return *mRooms; }
    setup::QxszTeachersPage& teachers() const { return *mTeachers; }
    setup::QxszBlocksPage& blocks() const { return *mBlocks; }
    setup::QxszUnifiedPage& unified() const { return *mUnified; }

    // ---- What the pages ask of the window
    const windows::Guard& guard() const override { return mGuard; }
    void markEdited() override;
    void markUnsaved() override;
    void showPasteBox(int widthTwips) override;
    void hidePasteBox() override;
    void focusPasteBox() override;
    void emptyPasteBox() override;

    // ---- Menus
    QMenuBar* MenuBar = nullptr;
    QMenu* MnuWj = nullptr; // "文件(&F)"
    QAction* MnuBc = nullptr;
    QAction* MnuXb = nullptr;
    QAction* MnuSb = nullptr;
    QAction* MnuHybf = nullptr;
    QAction* MnuZcd = nullptr;
    QAction* MnuDy = nullptr; // the menu "打印导出(&C)"
    QAction* MnuDyqxsz = nullptr;
    QAction* MnuDybzr = nullptr;
    QAction* MnuDytyk = nullptr;
    QAction* MnuJm = nullptr;
    QAction* MnuBz = nullptr;
    QAction* MnuCjwtjd = nullptr;
    QAction* MnuTc = nullptr;

    // ---- Frame
    QToolBar* Toolbar1 = nullptr;
    QLabel* Text1 = nullptr;
    QTabBar* tbsOptions = nullptr;
    QStackedWidget* Pages = nullptr;
    std::array<QWidget*, 7> PicOptions {};

    // ---- The green paste box at the window's right edge; the page in view reads what is pasted into it
    // (nothing is written to disk).
    setup::QxszPasteBox& pasteBox() const { return *mPasteBox; }
    // A paste into the box: the page in view reads it.
    void pasted(const QString& text);

    // The connections of pages ⑤ to ⑦, made before the load.
    void connectRequirementPages();

    // Toolbar buttons by key ("保存", "上步", "下步", "主菜单", "打印", "帮助").
    QAction* Toolbar1Button(const QString& key) const;
    QMenu* Toolbar1PrintMenu = nullptr; // the drop-down of "打印"

    // ---- Procedures
    void Form_Load();
    void Qddr(); // the opening: places the window, fills pages and pickers, applies the defaults
    void Cjjm(); // the basic interface: hides what only the advanced one shows
    void Gjjm(); // the advanced interface
    void tbsOptions_Click();

    // ---- Frame commands
    // Saves the conditions file. An explicit save reports a refusal for want of rights; the saves of a
    // page switch and of the class confirmation stay quiet then. True when the file was written.
    bool MnuBc_Click(bool explicitSave = true) override;
    void MnuXb_Click();
    void MnuSb_Click();
    void MnuZcd_Click();
    void MnuTc_Click();
    void MnuHybf_Click();
    void MnuCjwtjd_Click();
    void MnuJm_Click();
    void MnuBz_Click();
    void MnuDyqxsz_Click();
    void MnuDybzr_Click();
    void MnuDytyk_Click();
    void Toolbar1_ButtonClick(const QString& key);
    void Toolbar1_ButtonMenuClick(const QString& text);
    // The closing: warning about periods to avoid, course grid, backup, save, the loaded flag.
    void Form_Unload();

    bool hasUnsavedChanges() const override;
    bool saveUnsavedChanges() override;
    void discardUnsavedChanges() override;

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void connectPickers();
    void saveFromMenu();
    void setUpPage3();
    // What page ③'s defaults do on pages ② and ⑤.
    void ruleDefaultsApplied();
    void applyLayout(bool advanced);
    void showPrintRequest(int request);
    void buildToolbar();
    // Every toolbar button off but "下步"; with the file menu, its previous step and main menu off and its
    // next step on.
    void onlyNextStepLeft(bool fileMenuToo);
    void applyNewConditionsDefaults();
    void fillLaterPages();
    void openingSteps();
    QString caption(bool advanced) const;

    const windows::Guard mGuard { this, QStringLiteral("全校条件模块") };
    // The layouts of the two levels; the menu entry "改为初级界面(&Y)/改为高级界面(&Y)" switches them.
    const windows::LevelSwitch mLevel;
    std::unique_ptr<setup::QxszPasteBox> mPasteBox;
    setup::QxszSchoolPage* mSchool = nullptr;
    setup::QxszCoursesPage* mCourses = nullptr;
    setup::QxszRulesPage* mRules = nullptr;
    setup::QxszRoomsPage* mRooms = nullptr;
    setup::QxszTeachersPage* mTeachers = nullptr;
    setup::QxszBlocksPage* mBlocks = nullptr;
    setup::QxszUnifiedPage* mUnified = nullptr;
    QList<QAction*> mToolbar1Buttons;
    bool mLoadFailed = false;
    bool mClosing = false;
    bool mDiscarded = false; // the user dropped the changes: closing saves nothing
    bool mDirty = false; // edits since the last save
};
