#pragma once
// The class-data window's command set: the menu bar, the toolbars "保存 .. 帮助" and "添加 .. 清除" and the
// drop-down of "打印导出". The entries run the window's commands; a toolbar button runs the command of its
// menu entry and is enabled with it.
#include <QList>
#include <QObject>
#include <QString>

class FrmBjsz;
class QAction;
class QMenu;
class QMenuBar;
class QToolBar;

namespace windows {
class Guard;
}

namespace setup {

class ClassDataMenus : public QObject {
public:
    // Makes the menu bar and the toolbars (the window places them); build() fills them.
    explicit ClassDataMenus(FrmBjsz& window);
    void build();

    // ---- Menus (entries keep their shortcuts; toolbar buttons share their enabled state) --------------
    QMenuBar* menuBar = nullptr;
    QMenu* MnuWj = nullptr; // 文件
    QMenu* MnuBj = nullptr; // 编辑
    QMenu* MnuDy = nullptr; // 打印导出
    QMenu* MnuBz = nullptr; // 帮助
    QAction* MnuBc = nullptr; // 保存 Ctrl+S
    QAction* MnuHbnj = nullptr; // 合并其他年级的班级数据文件... Ctrl+C
    QAction* MnuQckbwj = nullptr; // 清除已损坏而且无法还原的课表文件重新排课 Ctrl+D
    QAction* MnuSb = nullptr; // 上步（全校条件）... Ctrl+T
    QAction* MnuXb = nullptr; // 下步（排课调课）... Ctrl+J
    QAction* MnuZcd = nullptr; // 退回主菜单 Ctrl+Q
    QAction* MnuTj = nullptr; // 添加 F5
    QAction* MnuXg = nullptr; // 修改 F6
    QAction* Mnusc = nullptr; // 删除 F9
    QAction* MnuSy = nullptr; // 上移 F7
    QAction* MnuXy = nullptr; // 下移 F8
    QAction* MnuFz = nullptr; // 复制 F2
    QAction* MnuZt = nullptr; // 粘贴 F3
    QAction* MnuQc = nullptr; // 清除 F4
    QAction* MnuSysm = nullptr; // 使用说明 F1
    // The eight reports of the print-and-export window: 全校排课条件 .. 统一课 (gPrintRequest 3..10).
    QAction* MnuDyqxsz = nullptr;
    QAction* MnuDybzr = nullptr;
    QAction* MnuDyjs = nullptr;
    QAction* MnuDyrk = nullptr;
    QAction* MnuDysk = nullptr;
    QAction* MnuDyxkjs = nullptr;
    QAction* MnuDynjjs = nullptr;
    QAction* MnuDytyk = nullptr;

    // ---- Toolbars (a button runs the command of its menu entry and is enabled with it) -------------------
    QToolBar* Toolbar1 = nullptr; // 保存 打印导出 合并年级 清除课表 上步 下步 主菜单 | 帮助
    QMenu* Toolbar1Menu = nullptr; // the drop-down of "打印导出"
    QToolBar* Toolbar4 = nullptr; // 添加 修改 删除 上移 下移 | 复制 粘贴 清除
    // A button by its key ("保存", "添加", ...), nullptr when none has it.
    QAction* Toolbar1Button(const QString& key) const;
    QAction* Toolbar4Button(const QString& key) const;

    void Toolbar1_ButtonClick(const QString& key);
    void Toolbar1_ButtonMenuClick(const QString& text);

private:
    void buildToolbars(const windows::Guard& guard);

    FrmBjsz& mWindow;
    QList<QAction*> mToolbar1Buttons;
    QList<QAction*> mToolbar4Buttons;
};

} // namespace setup
