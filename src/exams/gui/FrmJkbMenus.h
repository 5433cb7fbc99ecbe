#pragma once
// The invigilation window's command set: the menu bar, the main toolbar with the drop-down of " 导 出 ", and
// the enabling of the save and the exports. An entry runs the command of the window or of the page it
// belongs to; a toolbar button runs the command of its menu entry.
#include <QString>

class FrmJkb;
class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QToolButton;

namespace exams {

class JkbMenus {
public:
    // Makes the menus, connected to the window's commands, and the toolbar of `window` (the window places
    // them); connectEntries() connects the toolbar and page ②'s entries once the pages are built.
    explicit JkbMenus(FrmJkb& window);
    void connectEntries();
    JkbMenus(const JkbMenus&) = delete;
    JkbMenus& operator=(const JkbMenus&) = delete;

    // ---- Menus
    QMenuBar* MenuBar = nullptr;
    QMenu* MnuWj = nullptr; // "文件(&F)"
    QAction* MnuDk = nullptr;
    QAction* MnuBc = nullptr;
    QMenu* MnuDc = nullptr; // "导出到EXCEL"
    QAction* MnuDcryb = nullptr;
    QAction* MnuDcjkb = nullptr;
    QAction* MnuDcjktz = nullptr;
    QAction* MnuDcjkcsb = nullptr;
    QAction* MnuGb = nullptr; // "关闭"
    QMenu* MnuSz = nullptr; // "设置(&S)"
    QMenu* MnuBqc = nullptr; // "表清除"
    QAction* MnuQcryb = nullptr;
    QAction* MnuQcjkb = nullptr;
    QMenu* MnuBj = nullptr; // "编辑(&E)"
    QMenu* MnuRyb = nullptr; // "工作人员表"
    QAction* MnuRybxg = nullptr;
    QAction* MnuRybsc = nullptr;
    QMenu* MnuJkb = nullptr; // "监考表"
    QAction* MnuJkbtj = nullptr;
    QAction* MnuJkbcr = nullptr;
    QAction* MnuJkbxg = nullptr;
    QAction* MnuJkbdd = nullptr;
    QAction* MnuJkbcz = nullptr;
    QAction* MnuJkbsc = nullptr;
    QMenu* MnuCk = nullptr; // "查看(&K)"
    QAction* MnuCkkc = nullptr;
    QAction* MnuCkkh = nullptr;
    QAction* MnuBz = nullptr; // "帮助(&H)"
    QAction* MnuCjwtjd = nullptr; // "常见问题解答(&W)"

    // ---- Main toolbar
    QToolBar* Toolbar1 = nullptr;
    QToolButton* Toolbar1Export = nullptr; // " 导 出 " with its drop-down entries
    // A button of the main toolbar by its key ("打开", "保存", "导出Excel", "关闭", "帮助").
    QAction* Toolbar1Button(const QString& key) const;

    void Toolbar1_ButtonClick(const QString& key);
    void Toolbar1_ButtonMenuClick(const QString& key);
    // Saving and the four exports enabled, in the menus and on the toolbar.
    void Bcdcdyyx();

private:
    void buildMenus();
    void buildToolbar();

    FrmJkb& mWindow;
};

} // namespace exams
