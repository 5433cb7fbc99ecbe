// The class-data window's command set: the menu bar from its table, the two toolbars whose buttons run
// the commands of their menu entries and follow their enabled state, and the drop-down of "打印导出".
#include "setup/gui/FrmBjszMenus.h"

#include "core/Messages.h"
#include "core/Model.h"
#include "setup/gui/FrmBjsz.h"
#include "windows/gui/Menus.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

using namespace Module1;

namespace {

// The button follows its menu entry's enabled state.
void enableWith(QAction* button, QAction* entry)
{
    windows::mirrorEnabled(button, entry);
}

// Compares the whole key and returns the first match. Callers that use the result directly depend
// on their key being in the button table.
QAction* byKey(const QList<QAction*>& buttons, const QString& key)
{
    for (QAction* a : buttons)
        if (a->data().toString() == key)
            return a;
    return nullptr;
}

} // namespace

namespace setup {

// Only the empty bars are made here, so that the window can place them; the entry and button
// pointers stay null or empty until build() has run.
ClassDataMenus::ClassDataMenus(FrmBjsz& window)
    : QObject(&window)
    , mWindow(window)
{
    menuBar = new QMenuBar(&window);
    Toolbar1 = new QToolBar(&window);
    Toolbar4 = new QToolBar(&window);
}

// Works in three steps that build on each other: the table creates the entries, the loop connects
// the print entries, and the toolbars then use the entry pointers. Within the table a parent menu
// stands before its children. The print rows name no handler, because theirs needs a request
// number. Meant to run once, as a second run would add the entries and buttons again.
void ClassDataMenus::build()
{
    // The handlers are the window's: they report with its name.
    const windows::Guard guard = windows::Guard::forControl(&mWindow);
    using Row = windows::WindowMenuDef<ClassDataMenus, FrmBjsz>;
    // The menu tree in display order.
    static const Row kMenus[] = {
        { { u"", u"MnuWj", u"文件(&F)", nullptr, true, false }, nullptr, &ClassDataMenus::MnuWj },
        { { u"MnuWj", u"MnuBc", u"保存", "Ctrl+S", false, false }, &ClassDataMenus::MnuBc, nullptr,
            &FrmBjsz::MnuBc_Click },
        { { u"MnuWj", u"MnuHbnj", u"合并其他年级的班级数据文件...", "Ctrl+C", false, false },
            &ClassDataMenus::MnuHbnj, nullptr, &FrmBjsz::MnuHbnj_Click },
        { { u"MnuWj", u"MnuQckbwj", u"清除已损坏而且无法还原的课表文件重新排课", "Ctrl+D", false, false },
            &ClassDataMenus::MnuQckbwj, nullptr, &FrmBjsz::MnuQckbwj_Click },
        { { u"MnuWj", u"MnuWj1", u"", nullptr, false, false } },
        { { u"MnuWj", u"MnuSb", u"上步（全校条件）...", "Ctrl+T", false, false }, &ClassDataMenus::MnuSb,
            nullptr, &FrmBjsz::MnuSb_Click },
        { { u"MnuWj", u"MnuXb", u"下步（排课调课）...", "Ctrl+J", false, false }, &ClassDataMenus::MnuXb,
            nullptr, &FrmBjsz::MnuXb_Click },
        { { u"MnuWj", u"MnuWj2", u"", nullptr, false, false } },
        { { u"MnuWj", u"MnuZcd", u"退回主菜单", "Ctrl+Q", false, false }, &ClassDataMenus::MnuZcd, nullptr,
            &FrmBjsz::MnuZcd_Click },
        { { u"", u"MnuBj", u"编辑(&E)", nullptr, true, false }, nullptr, &ClassDataMenus::MnuBj },
        { { u"MnuBj", u"MnuTj", u"添加", "F5", false, false }, &ClassDataMenus::MnuTj, nullptr,
            &FrmBjsz::MnuTj_Click },
        { { u"MnuBj", u"MnuXg", u"修改", "F6", false, false }, &ClassDataMenus::MnuXg, nullptr,
            &FrmBjsz::MnuXg_Click },
        { { u"MnuBj", u"Mnusc", u"删除", "F9", false, false }, &ClassDataMenus::Mnusc, nullptr,
            &FrmBjsz::Mnusc_Click },
        { { u"MnuBj", u"MnuBj1", u"", nullptr, false, false } },
        { { u"MnuBj", u"MnuSy", u"上移", "F7", false, false }, &ClassDataMenus::MnuSy, nullptr,
            &FrmBjsz::MnuSy_Click },
        { { u"MnuBj", u"MnuXy", u"下移", "F8", false, false }, &ClassDataMenus::MnuXy, nullptr,
            &FrmBjsz::MnuXy_Click },
        { { u"MnuBj", u"MnuBj2", u"", nullptr, false, false } },
        { { u"MnuBj", u"MnuFz", u"复制", "F2", false, false }, &ClassDataMenus::MnuFz, nullptr,
            &FrmBjsz::MnuFz_Click },
        { { u"MnuBj", u"MnuZt", u"粘贴", "F3", false, false }, &ClassDataMenus::MnuZt, nullptr,
            &FrmBjsz::MnuZt_Click },
        { { u"MnuBj", u"MnuQc", u"清除", "F4", false, false }, &ClassDataMenus::MnuQc, nullptr,
            &FrmBjsz::MnuQc_Click },
        // The print entries run printMenu_Click with their request number (3 onwards, in this order).
        { { u"", u"MnuDy", u"打印导出(&P)", nullptr, true, false }, nullptr, &ClassDataMenus::MnuDy },
        { { u"MnuDy", u"MnuDyqxsz", u"全校排课条件", nullptr, false, false }, &ClassDataMenus::MnuDyqxsz },
        { { u"MnuDy", u"MnuDybzr", u"各班班主任", nullptr, false, false }, &ClassDataMenus::MnuDybzr },
        { { u"MnuDy", u"MnuDyjs", u"班级课程情况", nullptr, false, false }, &ClassDataMenus::MnuDyjs },
        { { u"MnuDy", u"MnuDyrk", u"教师任课情况", nullptr, false, false }, &ClassDataMenus::MnuDyrk },
        { { u"MnuDy", u"MnuDysk", u"教室上课情况", nullptr, false, false }, &ClassDataMenus::MnuDysk },
        { { u"MnuDy", u"MnuDyxkjs", u"各学科任课教师", nullptr, false, false }, &ClassDataMenus::MnuDyxkjs },
        { { u"MnuDy", u"MnuDynjjs", u"各年级任课教师", nullptr, false, false }, &ClassDataMenus::MnuDynjjs },
        { { u"MnuDy", u"MnuDytyk", u"统一课", nullptr, false, false }, &ClassDataMenus::MnuDytyk },
        { { u"", u"MnuBz", u"帮助(&H)", nullptr, true, false }, nullptr, &ClassDataMenus::MnuBz },
        { { u"MnuBz", u"MnuSysm", u"使用说明", "F1", false, false }, &ClassDataMenus::MnuSysm, nullptr,
            &FrmBjsz::MnuSysm_Click },
    };
    // Sets the members named in the table. It has to come before the loop below, which copies the
    // pointers when it starts.
    windows::buildWindowMenus<ClassDataMenus, FrmBjsz>(this, guard, menuBar, kMenus);
    // Request numbers run on from 3 in the order of the list: MnuDyqxsz gets 3, MnuDysk 7 and
    // MnuDytyk 10. Toolbar1_ButtonMenuClick() derives the same numbers from its own list, so a
    // report added or moved must change in both.
    int request = 3;
    for (QAction* a : { MnuDyqxsz, MnuDybzr, MnuDyjs, MnuDyrk, MnuDysk, MnuDyxkjs, MnuDynjjs, MnuDytyk }) {
        // request is captured by value, so each entry keeps the number it had in its own pass; a
        // reference would refer to a variable that is gone after build().
        guard.connect(a, &QAction::triggered, [w = &mWindow, request] { w->printMenu_Click(request); });
        ++request;
    }
    buildToolbars(guard);
}

// Fills both bars and ties the buttons to the menu entries. Clicks on Toolbar1 are handled in this
// class, those on Toolbar4 by the window.
void ClassDataMenus::buildToolbars(const windows::Guard& guard)
{
    for (QToolBar* bar : { Toolbar1, Toolbar4 }) {
        bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        bar->setIconSize(QSize(16, 16));
        bar->setMovable(false);
    }
    // The first text of a row is the key, the second what the button shows. Lookup, click handling
    // and the enabled state all go by the key, so the shown text can change freely but a key must
    // change everywhere. The row of null pointers separates the help button from the rest.
    const windows::ButtonDef main[] = {
        { u"保存", u"　保 存　", u"保存各班排课数据", "document-save" },
        { u"打印", u"打印导出", u"请单击右边的下拉箭头再选择某项", "document-print" },
        { u"合并年级", u"合并年级", u"把其他年级的班级数据文件内容和本文件内容合并", "edit-copy" },
        { u"清除课表", u"清除课表", u"清除已损坏而且无法还原的课表文件重新排课", "edit-clear" },
        { u"上步", u"　上 步　", u"上一步（全校条件）", "go-previous" },
        { u"下步", u"　下 步　", u"下一步（排课调课）", "go-next" },
        { u"主菜单", u"主菜单", u"回主菜单", "window-close" },
        { nullptr, nullptr, nullptr },
        { u"帮助", u"　帮 助　", u"使用说明", "help-contents" },
    };
    mToolbar1Buttons = windows::addToolbarButtons(
        Toolbar1, main, guard, [this](const QString& key) { Toolbar1_ButtonClick(key); });
    // The drop-down of "打印导出": each item runs its report's menu entry.
    Toolbar1Menu = new QMenu(&mWindow);
    // Toolbar1_ButtonMenuClick() finds the report by these texts, so they must equal its list.
    // They are not all the menu's own texts: "各学科教师" here is "各学科任课教师" in the menu.
    const std::pair<const char16_t*, QAction*> items[]
        = { { u"全校排课条件", MnuDyqxsz }, { u"各班班主任", MnuDybzr }, { u"班级课程情况", MnuDyjs },
              { u"教师任课情况", MnuDyrk }, { u"教室上课情况", MnuDysk }, { u"各学科教师", MnuDyxkjs },
              { u"各年级教师", MnuDynjjs }, { u"统一课", MnuDytyk } };
    for (const auto& [text, entry] : items) {
        QAction* item = Toolbar1Menu->addAction(QString::fromUtf16(text));
        // A plain variable, since a C++17 lambda cannot capture a structured binding such as
        // entry.
        QAction* menuEntry = entry;
        guard.connect(item, &QAction::triggered, [this, item] { Toolbar1_ButtonMenuClick(item->text()); });
        // "教室上课情况" only while rooms are scheduled.
        const bool roomsOnly = menuEntry == MnuDysk;
        // Works out the state afresh on each run from the menu entry and, for the room report,
        // gRoomCount. With 0 rooms that item stays grey even if its menu entry is enabled.
        const auto follow = [item, menuEntry, roomsOnly] {
            item->setEnabled(menuEntry->isEnabled() && (!roomsOnly || gRoomCount > 0));
        };
        // Sets the starting state; the connection below reacts only to later changes of the entry.
        follow();
        guard.connect(menuEntry, &QAction::changed, item, follow);
    }
    QAction* print = Toolbar1Button(QStringLiteral("打印"));
    print->setMenu(Toolbar1Menu);
    // In this mode only the arrow opens the drop-down. A click on the button itself still arrives
    // in Toolbar1_ButtonClick(), which answers with a hint to use the arrow. The cast is needed
    // because widgetForAction() returns a plain QWidget.
    if (auto* button = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(print)))
        button->setPopupMode(QToolButton::MenuButtonPopup);
    // "打印" is left out, because it stands for eight reports and has no single entry whose state it
    // could follow.
    const std::pair<const char16_t*, QAction*> mainEntries[]
        = { { u"保存", MnuBc }, { u"合并年级", MnuHbnj }, { u"清除课表", MnuQckbwj }, { u"上步", MnuSb },
              { u"下步", MnuXb }, { u"主菜单", MnuZcd }, { u"帮助", MnuSysm } };
    // Each key here must also stand in the button table above, otherwise the lookup returns
    // nullptr and there is no button to tie to the entry.
    for (const auto& [key, entry] : mainEntries)
        enableWith(Toolbar1Button(QString::fromUtf16(key)), entry);

    const windows::ButtonDef rows[] = {
        { u"添加", u" 添加", u"选择课程、节数、教师按本按钮添加课程", "list-add" },
        { u"修改", u" 修改 ", u"选择课程、节数或教师和表中某项按本按钮修改课程", "document-edit" },
        { u"删除", u" 删除", u"选择表中某项按本按钮删除一行", "list-remove" },
        { u"上移", u" 上移 ", u"向上移动一行", "go-up" },
        { u"下移", u" 下移 ", u"向下移动一行", "go-down" },
        { nullptr, nullptr, nullptr },
        { u"复制", u" 复制", u"复制被选班级的排课数据", "edit-copy" },
        { u"粘贴", u" 粘贴 ", u"把复制的班级排课数据粘贴到被选班级", "edit-paste" },
        { u"清除", u" 清除 ", u"清除被选班级的全部排课数据", "edit-clear" },
    };
    // The lambda holds the window pointer by value and passes the key on, so the keys of this
    // table must match those that the window's Toolbar4_ButtonClick() expects.
    mToolbar4Buttons = windows::addToolbarButtons(
        Toolbar4, rows, guard, [w = &mWindow](const QString& key) { w->Toolbar4_ButtonClick(key); });
    // Every button of this bar has a menu entry, so all eight follow one.
    const std::pair<const char16_t*, QAction*> rowEntries[]
        = { { u"添加", MnuTj }, { u"修改", MnuXg }, { u"删除", Mnusc }, { u"上移", MnuSy },
              { u"下移", MnuXy }, { u"复制", MnuFz }, { u"粘贴", MnuZt }, { u"清除", MnuQc } };
    for (const auto& [key, entry] : rowEntries)
        enableWith(Toolbar4Button(QString::fromUtf16(key)), entry);
}

// Gives nullptr for every key before build(), as the list is still empty then.
QAction* ClassDataMenus::Toolbar1Button(const QString& key) const
{
    return byKey(mToolbar1Buttons, key);
}

QAction* ClassDataMenus::Toolbar4Button(const QString& key) const
{
    return byKey(mToolbar4Buttons, key);
}

// Chooses the command by key; an unknown key does nothing. The commands called through trigger()
// go by way of the menu entry and do not run while it is disabled, whereas the direct calls to the
// window do not look at the entry.
void ClassDataMenus::Toolbar1_ButtonClick(const QString& key)
{
    if (key == QStringLiteral("保存"))
        mWindow.MnuBc_Click();
    else if (key == QStringLiteral("打印"))
        ShowInfo(QStringLiteral("请单击右边的下拉箭头。"));
    else if (key == QStringLiteral("合并年级"))
        MnuHbnj->trigger();
    else if (key == QStringLiteral("清除课表"))
        MnuQckbwj->trigger();
    else if (key == QStringLiteral("上步"))
        mWindow.MnuSb_Click();
    else if (key == QStringLiteral("下步"))
        mWindow.MnuXb_Click();
    else if (key == QStringLiteral("主菜单"))
        mWindow.MnuZcd_Click();
    else if (key == QStringLiteral("帮助"))
        mWindow.MnuSysm_Click();
}

void ClassDataMenus::Toolbar1_ButtonMenuClick(const QString& text)
{
    // The position in this list gives the request number: "教室上课情况" is at index 4, so it prints
    // request 7. The order must stay that of the print entries in build().
    const QStringList texts { QStringLiteral("全校排课条件"), QStringLiteral("各班班主任"),
        QStringLiteral("班级课程情况"), QStringLiteral("教师任课情况"), QStringLiteral("教室上课情况"),
        QStringLiteral("各学科教师"), QStringLiteral("各年级教师"), QStringLiteral("统一课") };
    const qsizetype i = texts.indexOf(text);
    // A text that is not in the list gives -1 and is ignored; without the test it would become
    // request 2.
    if (i >= 0)
        mWindow.printMenu_Click(3 + int(i));
}

} // namespace setup
