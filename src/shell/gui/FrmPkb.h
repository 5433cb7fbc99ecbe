#pragma once
// The main window: the hub that stays open for the whole run. Its menu and toolbar open every module,
// its basic and advanced layouts follow the interface level, and closing it ends the program.
#include "windows/InterfaceLevel.h"

#include <QHash>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPixmap;
class QToolBar;

class FrmPkb : public QWidget {
    Q_OBJECT
public:
    // Builds the controls and runs the load event; Forms::show shows the window.
    FrmPkb();

    // Menu bar, in display order. Entries that are menus are QMenu; the others are QAction.
    QMenuBar* MenuBar = nullptr;
    QMenu* MnuWj = nullptr; // "文件(&F)"
    QMenu* MnuXj = nullptr; // "新建排课文件..."
    QAction* MnuCgxj = nullptr;
    QAction* MnuZdxjxn = nullptr;
    QAction* MnuZdxjxq1 = nullptr;
    QAction* MnuZdxjxq2 = nullptr;
    QAction* MnuDk = nullptr;
    QAction* MnuLc = nullptr;
    QAction* MnuHy = nullptr;
    QAction* MnuFz = nullptr;
    QAction* Mnu2 = nullptr; // separator
    QAction* MnuDr = nullptr;
    QAction* MnuSj = nullptr;
    QAction* Mnu4 = nullptr; // separator
    QAction* MnuTc = nullptr;
    QAction* MnuXtxx = nullptr;
    QMenu* MnuSz = nullptr; // "编辑(&O)"
    QAction* MnuXmsz = nullptr;
    QAction* MnuQxsz = nullptr;
    QAction* MnuBjsz = nullptr;
    QAction* MnuPk = nullptr;
    QAction* MnuXsl = nullptr;
    QAction* MnuJdb = nullptr;
    QAction* MnuXl = nullptr;
    QAction* MnuNl = nullptr;
    QAction* MnuJkb = nullptr;
    QAction* MnuJf = nullptr;
    QAction* MnuFb = nullptr;
    QAction* MnuJm = nullptr;
    QMenu* Mnusysm = nullptr; // "帮助(&H)"
    QAction* Mnusysms = nullptr;
    QAction* MnuWtjd = nullptr;
    QAction* MnuZyglq = nullptr;
    QAction* MnuBjxtxx = nullptr;
    QAction* MnuGykvra = nullptr;

    QToolBar* Toolbar1 = nullptr;
    QLabel* LblKvra = nullptr; // the product name
    QLabel* LblBb = nullptr; // the version
    QLabel* LblPkxt = nullptr; // a dash, the school's full name and the tagline
    QLabel* LblVqm = nullptr; // the credit line
    QLabel* LblTd1 = nullptr; // the slogan
    QLabel* Label1 = nullptr; // "上面是主菜单"
    QLabel* Label2 = nullptr; // the release note

    // Toolbar buttons by number (1 to 27, separators included) or key; null for an unknown one.
    QAction* Toolbar1Button(int index) const;
    QAction* Toolbar1Button(const QString& key) const;

    // The folders of the automatic new-file commands, set at load.
    QString mSchoolYearFolder;
    QString mFirstTermFolder;
    QString mSecondTermFolder;

    // Event handlers.
    void Form_Load();
    void Toolbar1_ButtonClick(const QString& key);
    void Toolbar1_ButtonMenuClick(const QString& text);
    void MnuDk_Click();
    void MnuCgxj_Click();
    void MnuZdxjxn_Click();
    void MnuZdxjxq1_Click();
    void MnuZdxjxq2_Click();
    void MnuLc_Click();
    void MnuHy_Click();
    void MnuFz_Click();
    void MnuDr_Click();
    void MnuSj_Click();
    void MnuTc_Click();
    void MnuXtxx_Click();
    void MnuXmsz_Click();
    void MnuQxsz_Click();
    void MnuBjsz_Click();
    void MnuPk_Click();
    void MnuXsl_Click();
    void MnuJdb_Click();
    void MnuXl_Click();
    void MnuNl_Click();
    void MnuJkb_Click();
    void MnuJf_Click();
    void MnuFb_Click();
    void MnuJm_Click();
    void Mnusysms_Click();
    void MnuWtjd_Click();
    void MnuZyglq_Click();
    void MnuBjxtxx_Click();
    void MnuGykvra_Click();

    // The basic layout: caption, the level entry's caption, and which entries and buttons are visible.
    void Cjjm();
    // The advanced layout, the same way.
    void Gjjm();

    // Enabling once a file is open: when folder + fileName + "_Rm.txt" exists, the file commands, the
    // editors and scheduling are switched on, and in the advanced level also the calendar, invigilation,
    // score and placement commands. Never switches anything off. The scheduling-file dialog calls it with
    // its folder and name box.
    void Ancdyx(const QString& folder, const QString& fileName);

    // The file dialog on gAutoNewFolder with an empty name, for a new file made there by hand.
    void Zdxjh();
    // Makes the new scheduling file of the coming term (1 or 2) in its own folder, after asking.
    void Csxqkbwjm(int term);
    // Reads the head of the open file's conditions file for the calendar tables (term start, stages,
    // full name, week); without an open file nothing changes.
    void Dksrqhxm();

    // Whether an entry (menu entry, menu or toolbar button) is switched on by the program's rules. It is
    // enabled while it is on and the command it runs exists: an entry whose window is not built yet
    // stays disabled whatever the rules say. A menu entry that a toolbar button runs switches the
    // button with it.
    void setEntryOn(QAction* entry, bool on);
    bool entryOn(const QAction* entry) const;
    // Applies the rules and the available windows to every entry again (after windows were registered).
    void refreshEntries();

    // The labels' places from the offsets stored in settings "q6" and "q7".
    void placeLabels();
    // The picture at the top left corner of the client area (a null picture: none).
    void setPicture(const QPixmap& picture);
    // Fore colours (0x00BBGGRR) of the labels LblKvra, LblBb, LblPkxt, LblVqm and LblTd1 (index 0 to 4).
    int labelColour(int index) const;
    void setLabelColour(int index, int bgr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildLabels();
    void connectEntries();
    void applyLayout(bool advanced);
    void applyLabelSettings();
    void prepareAutoNewFolders();
    void enableAdvancedEntries();
    bool teacherNamesFileExists(const QString& folder, const QString& fileName) const;
    void applyEnabled(QAction* entry);
    bool entryAvailable(const QAction* entry) const;
    // Runs the Click of a menu entry when it has one and its window exists.
    void runEntry(QAction* entry);
    void openCalendarTable(const QString& mode, int item, bool needsFile);
    bool closeOtherWindows();
    bool refuseNewFile();
    bool askLeaveExistingFolder();
    void enableTeacherNamesEntry();

    QWidget* mCanvas = nullptr; // the client area under the menu bar: toolbar, labels, picture
    std::array<QAction*, 28> mButtons {}; // 1..27
    QMenu* mNewMenu = nullptr; // drop-down of button 1
    QMenu* mHelpMenu = nullptr; // drop-down of button 26
    // Per entry: its Click (menu entries that have one) and whether the command it runs exists.
    QHash<const QAction*, void (FrmPkb::*)()> mHandlers;
    QHash<const QAction*, std::function<bool()>> mAvailable;
    QHash<const QAction*, bool> mOn;
    // The layouts of the two levels; the menu entry "改为初级界面/改为高级界面" switches them (for every
    // window, through windows::switchInterfaceLevel).
    const windows::LevelSwitch mLevel;
};
