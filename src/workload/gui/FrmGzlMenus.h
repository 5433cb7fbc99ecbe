#pragma once
// The workload window's command set: the menu bar and the main toolbar with the drop-downs of " 导 出 " and
// " 打 印 ". An entry runs the command of the window; a toolbar button or drop-down item runs the command of
// its menu entry, and an export or print is enabled in the menu and in the drop-down together.
#include <QString>

class FrmGzl;
class QAction;
class QMenu;
class QMenuBar;
class QToolBar;

namespace workload {

class GzlMenus {
public:
    // Makes the menus, connected to the window's commands, and the toolbar of `window` (the window places
    // them); connectEntries() connects the toolbar.
    explicit GzlMenus(FrmGzl& window);
    void connectEntries();
    GzlMenus(const GzlMenus&) = delete;
    GzlMenus& operator=(const GzlMenus&) = delete;

    // ---- Menus
    QMenuBar* MenuBar = nullptr;
    QMenu* MnuWj = nullptr; // "文件(&F)"
    QAction* MnuDk = nullptr;
    QAction* MnuBc = nullptr;
    QMenu* MnuDc = nullptr; // "导出到EXCEL(&D)"
    QAction* MnuDckcfz = nullptr;
    QAction* MnuDcgzl = nullptr;
    QAction* MnuDcgzlfhjtjss = nullptr;
    QMenu* MnuDy = nullptr; // "打印(&P)"
    QAction* MnuDyfz = nullptr;
    QAction* MnuDygzlfjss = nullptr;
    QAction* MnuDygzlfhjtjss = nullptr;
    QAction* MnuGb = nullptr;
    QMenu* MnuBj = nullptr; // "编辑工作量表(&E)"
    QAction* MnuXsjsrk = nullptr;
    QAction* MnuTj = nullptr;
    QAction* MnuSc = nullptr;
    QMenu* MnuTji = nullptr; // "统计(&T)"
    QAction* MnuTjgzlf = nullptr;
    QAction* MnuTjjt = nullptr;
    QAction* MnuJsq = nullptr; // "计算器(&J)"
    QAction* MnuBz = nullptr; // "帮助(&H)"

    // ---- Main toolbar
    QToolBar* Toolbar1 = nullptr;
    // A button of the main toolbar by its key ("打开", "保存", "导出Excel", "打印", "计算器", "关闭",
    // "帮助").
    QAction* Toolbar1Button(const QString& key) const;
    void Toolbar1_ButtonClick(const QString& key);
    // A chosen item of a drop-down toolbar button runs the command of its text.
    void Toolbar1_ButtonMenuClick(const QString& itemText);

    // Enables a menu entry of the exports or prints together with the drop-down item of the same command.
    void enableOutput(QAction* entry, const QString& itemText);
    // Once points are there: the two formula prints (the allowance print checks its own input).
    void enableFormulaPrints();

private:
    void buildMenus();
    void buildToolbar();

    FrmGzl& mWindow;
};

} // namespace workload
