/*
 * Builds the window's menu bar and text-only toolbar and passes their clicks on to commands of the
 * window or its staff page. The constructor creates both, with saving and the exports off; most
 * menu entries get their window command straight from the table they are built from.
 * connectEntries() comes later and wires the toolbar and the three staff entries, finding each
 * toolbar button through the key stored in its action's data. The same key strings then choose the
 * command in the two click handlers and find the buttons that Bcdcdyyx() turns on, so a key
 * changed in one place has to change in all of them.
 */
#include "exams/gui/FrmJkbMenus.h"

#include "core/Messages.h"
#include "exams/gui/FrmJkb.h"
#include "exams/gui/FrmJkbPage.h"
#include "exams/gui/FrmJkbStaff.h"
#include "windows/gui/Menus.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

using namespace Module1;

namespace exams {

// Only the controls are made here. The window's pages may not exist yet, so nothing in the
// constructor may call staff(); that is left to connectEntries().
JkbMenus::JkbMenus(FrmJkb& window)
    : mWindow(window)
{
    buildMenus();
    buildToolbar();
}

// Each row names its parent, its own name, caption and shortcut, whether it is a submenu and
// whether it starts off, then the member that receives the created action or menu and, where there
// is one, the window command. A parent stands before its entries: MnuWj comes before MnuDc, and
// MnuDc before MnuDcryb.
void JkbMenus::buildMenus()
{
    using Row = windows::WindowMenuDef<JkbMenus, FrmJkb>;
    // The menu tree in display order; what is off waits for the invigilation table (saving, exports,
    // editing) or for the exam numbers (查看). Page ②'s entries are connected to the page below.
    static const Row kMenus[] = {
        { { u"", u"MnuWj", u"文件(&F)", nullptr, true, false }, nullptr, &JkbMenus::MnuWj },
        { { u"MnuWj", u"MnuDk", u"打开", "Ctrl+O", false, false }, &JkbMenus::MnuDk, nullptr,
            &FrmJkb::MnuDk_Click },
        { { u"MnuWj", u"MnuBc", u"保存", "Ctrl+S", false, true }, &JkbMenus::MnuBc, nullptr,
            &FrmJkb::MnuBc_Click },
        { { u"MnuWj", u"MnuDc", u"导出到EXCEL", nullptr, true, true }, nullptr, &JkbMenus::MnuDc },
        { { u"MnuDc", u"MnuDcryb", u"工作人员表", "Ctrl+B", false, true }, &JkbMenus::MnuDcryb, nullptr,
            &FrmJkb::Dcryb },
        { { u"MnuDc", u"MnuDcjkb", u"监考表", "Ctrl+I", false, true }, &JkbMenus::MnuDcjkb, nullptr,
            &FrmJkb::Dcjkb },
        { { u"MnuDc", u"MnuDcjktz", u"监考通知", "Ctrl+W", false, true }, &JkbMenus::MnuDcjktz, nullptr,
            &FrmJkb::Dcjktz },
        { { u"MnuDc", u"MnuDcjkcsb", u"监考场次表", "Ctrl+N", false, true }, &JkbMenus::MnuDcjkcsb, nullptr,
            &FrmJkb::MnuDcjkcsb_Click },
        { { u"MnuWj", u"MnuGb", u"关闭", "Ctrl+Q", false, false }, &JkbMenus::MnuGb, nullptr,
            &FrmJkb::MnuGb_Click },
        { { u"", u"MnuSz", u"设置(&S)", nullptr, true, false }, nullptr, &JkbMenus::MnuSz },
        { { u"MnuSz", u"MnuBqc", u"表清除", nullptr, true, false }, nullptr, &JkbMenus::MnuBqc },
        { { u"MnuBqc", u"MnuQcryb", u"清工作人员表", "Ctrl+A", false, true }, &JkbMenus::MnuQcryb },
        { { u"MnuBqc", u"MnuQcjkb", u"清监考表", "Ctrl+L", false, true }, &JkbMenus::MnuQcjkb, nullptr,
            &FrmJkb::MnuQcjkb_Click },
        { { u"", u"MnuBj", u"编辑(&E)", nullptr, true, false }, nullptr, &JkbMenus::MnuBj },
        { { u"MnuBj", u"MnuRyb", u"工作人员表", nullptr, true, false }, nullptr, &JkbMenus::MnuRyb },
        { { u"MnuRyb", u"MnuRybxg", u"修改", "F3", false, false }, &JkbMenus::MnuRybxg },
        { { u"MnuRyb", u"MnuRybsc", u"删除", "F4", false, true }, &JkbMenus::MnuRybsc },
        { { u"MnuBj", u"MnuJkb", u"监考表", nullptr, true, false }, nullptr, &JkbMenus::MnuJkb },
        { { u"MnuJkb", u"MnuJkbtj", u"添加", "F5", false, true }, &JkbMenus::MnuJkbtj, nullptr,
            &FrmJkb::MnuJkbtj_Click },
        { { u"MnuJkb", u"MnuJkbcr", u"插入", "F6", false, true }, &JkbMenus::MnuJkbcr, nullptr,
            &FrmJkb::MnuJkbcr_Click },
        { { u"MnuJkb", u"MnuJkbxg", u"修改", "F7", false, true }, &JkbMenus::MnuJkbxg, nullptr,
            &FrmJkb::MnuJkbxg_Click },
        { { u"MnuJkb", u"MnuJkbdd", u"对调", "F8", false, true }, &JkbMenus::MnuJkbdd, nullptr,
            &FrmJkb::MnuJkbdd_Click },
        { { u"MnuJkb", u"MnuJkbcz", u"查找", "F9", false, true }, &JkbMenus::MnuJkbcz, nullptr,
            &FrmJkb::MnuJkbcz_Click },
        { { u"MnuJkb", u"MnuJkbsc", u"删除", "F12", false, true }, &JkbMenus::MnuJkbsc, nullptr,
            &FrmJkb::MnuJkbsc_Click },
        { { u"", u"MnuCk", u"查看(&K)", nullptr, true, true }, nullptr, &JkbMenus::MnuCk },
        { { u"MnuCk", u"MnuCkkc", u"考场", "Ctrl+K", false, false }, &JkbMenus::MnuCkkc },
        { { u"MnuCk", u"MnuCkkh", u"考号", "Ctrl+G", false, false }, &JkbMenus::MnuCkkh },
        { { u"", u"MnuBz", u"帮助(&H)", nullptr, false, false }, &JkbMenus::MnuBz, nullptr,
            &FrmJkb::MnuBz_Click },
        { { u"", u"MnuCjwtjd", u"常见问题解答(&W)", nullptr, false, false }, &JkbMenus::MnuCjwtjd, nullptr,
            &FrmJkb::MnuCjwtjd_Click },
    };
    MenuBar = new QMenuBar(&mWindow);
    // An off menu is off as a whole, with its entries; an off entry alone.
    windows::buildWindowMenus<JkbMenus, FrmJkb>(this, windows::Guard::forControl(&mWindow), MenuBar, kMenus,
        [](const windows::MenuDef& row, QAction* a, QWidget*) {
            // For a submenu the QMenu itself is disabled, which also greys its title. Entries
            // below keep their own flag: MnuCk is off while MnuCkkc and MnuCkkh are not, so
            // enabling MnuCk is enough to reach them, whereas MnuDc and its four exports each have
            // to be enabled.
            if (row.off)
                a->menu() ? a->menu()->setEnabled(false) : a->setEnabled(false);
        });
}

void JkbMenus::buildToolbar()
{
    Toolbar1 = new QToolBar(&mWindow);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The key goes into the action's data and is what the code looks up; the caption is padded
    // with spaces for looks and is never compared. The action is returned so that a caller can
    // switch it off or hang a menu on it.
    auto add = [this](const char16_t* key, const char16_t* caption, const char16_t* tip) {
        QAction* a = Toolbar1->addAction(QString::fromUtf16(caption));
        a->setData(QString::fromUtf16(key));
        a->setToolTip(QString::fromUtf16(tip));
        return a;
    };
    add(u"打开", u" 打 开 ", u"打开监考表文件");
    add(u"保存", u" 保 存 ", u"按“确定”按钮后保存监考表")->setEnabled(false);
    // The export button acts by its drop-down entries; a click on its face says so.
    QAction* exportButton = add(u"导出Excel", u" 导 出 ", u"请单击右边的下拉箭头再选择某项");
    auto* exportMenu = new QMenu(&mWindow);
    // These strings serve as both caption and key, so rewording an entry for the user also means
    // changing its comparison in Toolbar1_ButtonMenuClick().
    for (const char16_t* key :
        { u"导出人员表到Excel", u"导出监考表到Excel", u"导出监考通知到Excel", u"导出监考场次表到Excel" }) {
        QAction* a = exportMenu->addAction(QString::fromUtf16(key));
        a->setData(QString::fromUtf16(key));
        a->setEnabled(false);
    }
    // QAction does not take ownership of the menu, so the window is its parent. The menu has to be
    // attached before connectEntries() runs, because the entries are found there through the
    // button's menu().
    exportButton->setMenu(exportMenu);
    exportButton->setEnabled(false);
    // The tool button exists only once the action has been added to the toolbar. MenuButtonPopup
    // splits it into a face, which triggers the action, and an arrow, which opens the menu.
    Toolbar1Export = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(exportButton));
    if (Toolbar1Export)
        Toolbar1Export->setPopupMode(QToolButton::MenuButtonPopup);
    Toolbar1->addSeparator();
    add(u"关闭", u" 关 闭 ", u"回主窗体");
    add(u"帮助", u" 帮 助 ", u"使用说明");
}

// Bcdcdyyx() uses the result without a null check, so the keys it asks for must be among those
// given in buildToolbar().
QAction* JkbMenus::Toolbar1Button(const QString& key) const
{
    return jkb::button(Toolbar1, key);
}

// Call this once the staff page is built. Disabled actions can be connected as well, since they
// emit nothing until they are enabled.
void JkbMenus::connectEntries()
{
    const windows::Guard guard = windows::Guard::forControl(MenuBar);
    FrmJkb& w = mWindow;
    auto on = [&](QAction* a, auto f) { guard.connect(a, &QAction::triggered, f); };
    // Page ②'s entries run the page's commands.
    on(MnuRybxg, [&w] { w.staff().MnuRybxg_Click(); });
    on(MnuRybsc, [&w] { w.staff().MnuRybsc_Click(); });
    on(MnuQcryb, [&w] { w.staff().MnuQcryb_Click(); });
    for (QAction* a : Toolbar1->actions()) {
        const QString key = a->data().toString();
        // The separator carries no data, so its key is empty and it is passed over.
        if (key.isEmpty())
            continue;
        // The key is captured by value because the loop variable is gone by the time of the click;
        // entryKey below is captured the same way.
        on(a, [this, key] { Toolbar1_ButtonClick(key); });
        if (QMenu* m = a->menu())
            for (QAction* entry : m->actions()) {
                const QString entryKey = entry->data().toString();
                on(entry, [this, entryKey] { Toolbar1_ButtonMenuClick(entryKey); });
            }
    }
}

// Runs the same window commands as the matching menu entries, so both ways in behave alike. The
// face of the export button exports nothing and only points to the arrow; an unknown key does
// nothing.
void JkbMenus::Toolbar1_ButtonClick(const QString& key)
{
    if (key == QStringLiteral("打开"))
        mWindow.MnuDk_Click();
    else if (key == QStringLiteral("保存"))
        mWindow.MnuBc_Click();
    else if (key == QStringLiteral("导出Excel"))
        ShowInfo(QStringLiteral("请单击右边的下拉箭头。"));
    else if (key == QStringLiteral("关闭"))
        mWindow.MnuGb_Click();
    else if (key == QStringLiteral("帮助"))
        mWindow.MnuBz_Click();
}

// Takes the key of a drop-down entry, not of a button, and calls the same export commands as the
// entries under MnuDc.
void JkbMenus::Toolbar1_ButtonMenuClick(const QString& key)
{
    if (key == QStringLiteral("导出人员表到Excel"))
        mWindow.Dcryb();
    else if (key == QStringLiteral("导出监考表到Excel"))
        mWindow.Dcjkb();
    else if (key == QStringLiteral("导出监考通知到Excel"))
        mWindow.Dcjktz();
    else if (key == QStringLiteral("导出监考场次表到Excel"))
        mWindow.MnuDcjkcsb_Click();
}

// Lifts the disabled state set while building, on the menu side and on the toolbar side. Repeated
// calls are harmless, and nothing in this class switches these commands off again.
void JkbMenus::Bcdcdyyx()
{
    for (QAction* a : { MnuBc, MnuDcryb, MnuDcjkb, MnuDcjktz, MnuDcjkcsb })
        a->setEnabled(true);
    // The submenu was disabled apart from its entries; left off, it would keep the enabled exports
    // out of reach.
    MnuDc->setEnabled(true);
    Toolbar1Button(QStringLiteral("保存"))->setEnabled(true);
    QAction* exportButton = Toolbar1Button(QStringLiteral("导出Excel"));
    exportButton->setEnabled(true);
    // The drop-down entries were disabled one by one, so enabling the button alone would open a
    // menu of grey entries.
    for (QAction* a : exportButton->menu()->actions())
        a->setEnabled(true);
}

} // namespace exams
