/*
 * Builds the workload window's menu bar and its text-only toolbar and leads both to the same
 * FrmGzl commands. The constructor makes the menus and then the toolbar; connectEntries() has to
 * follow, because it uses both. Menu entries reach the window through member pointers in a table.
 * Toolbar buttons and drop-down items instead carry a string in their action data, and the click
 * handlers, the button lookup and the enabling of outputs all compare that string, so its spelling
 * must stay the same in each of these places.
 */
#include "workload/gui/FrmGzlMenus.h"

#include "core/Messages.h"
#include "windows/gui/Menus.h"
#include "windows/gui/WindowKit.h"
#include "workload/gui/FrmGzl.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

using namespace Module1;

namespace workload {

namespace {

QString menuText(const char16_t* s)
{
    return QString::fromUtf16(s);
}

} // namespace

GzlMenus::GzlMenus(FrmGzl& window)
    : mWindow(window)
{
    buildMenus();
    buildToolbar();
}

// Each row names its parent, its own entry, its caption and its shortcut; the member pointers say
// which field of this class receives the action or menu and which window command it runs. A
// parent's row stands above its children: MnuDc, itself under MnuWj, comes before MnuDckcfz. A row
// with an empty parent, such as MnuJsq, belongs to the bar itself.
void GzlMenus::buildMenus()
{
    using Row = windows::WindowMenuDef<GzlMenus, FrmGzl>;
    // The menu tree in display order; the outputs marked off wait for the workload table or the points.
    static const Row kMenus[] = {
        { { u"", u"MnuWj", u"文件(&F)", nullptr, true, false }, nullptr, &GzlMenus::MnuWj },
        { { u"MnuWj", u"MnuDk", u"打开", "Ctrl+O", false, false }, &GzlMenus::MnuDk, nullptr,
            &FrmGzl::MnuDk_Click },
        { { u"MnuWj", u"MnuWj1", u"", nullptr, false, false } },
        { { u"MnuWj", u"MnuBc", u"保存", "Ctrl+S", false, false }, &GzlMenus::MnuBc },
        { { u"MnuWj", u"MnuDc", u"导出到EXCEL(&D)", nullptr, true, false }, nullptr, &GzlMenus::MnuDc },
        { { u"MnuDc", u"MnuDckcfz", u"导出课程（或教师）及分值表", "Ctrl+C", false, false },
            &GzlMenus::MnuDckcfz, nullptr, &FrmGzl::MnuDckcfz_Click },
        { { u"MnuDc", u"MnuDcgzl", u"导出工作量表", "Ctrl+G", false, true }, &GzlMenus::MnuDcgzl, nullptr,
            &FrmGzl::MnuDcgzl_Click },
        { { u"MnuDc", u"MnuDcgzlfhjtjss", u"导出各教师的工作量分和津贴的计算式", "Ctrl+D", false, true },
            &GzlMenus::MnuDcgzlfhjtjss, nullptr, &FrmGzl::MnuDcgzlfhjtjss_Click },
        { { u"MnuWj", u"MnuWj2", u"", nullptr, false, false } },
        { { u"MnuWj", u"MnuDy", u"打印(&P)", nullptr, true, false }, nullptr, &GzlMenus::MnuDy },
        { { u"MnuDy", u"MnuDyfz", u"打印课程（或教师）及其分值表", "Ctrl+K", false, false },
            &GzlMenus::MnuDyfz, nullptr, &FrmGzl::MnuDyfz_Click },
        { { u"MnuDy", u"MnuDygzlfjss", u"打印各教师的工作量分的计算式", "Ctrl+R", false, true },
            &GzlMenus::MnuDygzlfjss, nullptr, &FrmGzl::MnuDygzlfjss_Click },
        { { u"MnuDy", u"MnuDygzlfhjtjss", u"打印各教师的工作量分和津贴的计算式", "Ctrl+L", false, true },
            &GzlMenus::MnuDygzlfhjtjss, nullptr, &FrmGzl::MnuDygzlfhjtjss_Click },
        { { u"MnuWj", u"MnuWj3", u"", nullptr, false, false } },
        { { u"MnuWj", u"MnuGb", u"关闭", "Ctrl+Q", false, false }, &GzlMenus::MnuGb, nullptr,
            &FrmGzl::MnuGb_Click },
        { { u"", u"MnuBj", u"编辑工作量表(&E)", nullptr, true, false }, nullptr, &GzlMenus::MnuBj },
        { { u"MnuBj", u"MnuXsjsrk", u"显示教师任课", "F5", false, false }, &GzlMenus::MnuXsjsrk, nullptr,
            &FrmGzl::Xsjsrk },
        { { u"MnuBj", u"MnuTj", u"添加", "F8", false, false }, &GzlMenus::MnuTj, nullptr,
            &FrmGzl::MnuTj_Click },
        { { u"MnuBj", u"MnuSc", u"删除", "F12", false, false }, &GzlMenus::MnuSc, nullptr,
            &FrmGzl::MnuSc_Click },
        { { u"", u"MnuTji", u"统计(&T)", nullptr, true, false }, nullptr, &GzlMenus::MnuTji },
        { { u"MnuTji", u"MnuTjgzlf", u"统计工作量分", "Ctrl+F", false, true }, &GzlMenus::MnuTjgzlf, nullptr,
            &FrmGzl::MnuTjgzlf_Click },
        { { u"MnuTji", u"MnuTjjt", u"统计分津贴和人津贴", "Ctrl+J", false, true }, &GzlMenus::MnuTjjt,
            nullptr, &FrmGzl::MnuTjjt_Click },
        { { u"", u"MnuJsq", u"计算器(&J)", nullptr, false, false }, &GzlMenus::MnuJsq, nullptr,
            &FrmGzl::MnuJsq_Click },
        { { u"", u"MnuBz", u"帮助(&H)", nullptr, false, false }, &GzlMenus::MnuBz, nullptr,
            &FrmGzl::MnuBz_Click },
    };
    // The window is the Qt parent and deletes the bar, so this class keeps plain pointers and
    // frees nothing; the same holds for the toolbar and the drop-down menus.
    MenuBar = new QMenuBar(&mWindow);
    const windows::Guard guard = windows::Guard::forControl(&mWindow);
    // This fills the fields named in the table. It has to run before the connection below, as
    // MnuBc is null until then.
    windows::buildWindowMenus<GzlMenus, FrmGzl>(this, guard, MenuBar, kMenus, windows::disableOffRow);
    // Saving tells whether it saved, so it is connected by hand.
    guard.connect(MnuBc, &QAction::triggered, [w = &mWindow] { w->MnuBc_Click(); });
}

void GzlMenus::buildToolbar()
{
    Toolbar1 = new QToolBar(&mWindow);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The key goes into the action data, apart from the caption, which is padded with blanks for
    // looks. Lookups use the key, so a caption can change without breaking a command.
    auto add = [this](const char16_t* key, const char16_t* caption, const char16_t* tip) {
        QAction* a = Toolbar1->addAction(menuText(caption));
        a->setData(menuText(key));
        a->setToolTip(menuText(tip));
        return a;
    };
    // Hangs a menu on a toolbar button. Each item's text is also its data, by which
    // Toolbar1_ButtonMenuClick() and enableOutput() find it.
    auto dropDown = [this](QAction* face, std::initializer_list<const char16_t*> items, bool firstOnly) {
        // QAction::setMenu() does not take ownership, so the menu needs the window as its parent.
        auto* m = new QMenu(&mWindow);
        bool first = true;
        for (const char16_t* text : items) {
            QAction* a = m->addAction(menuText(text));
            a->setData(menuText(text));
            // With firstOnly and three items, the first starts enabled and the other two disabled.
            // This agrees with the menu table, where the second and third export and print entries
            // are the ones marked off.
            a->setEnabled(first || !firstOnly);
            first = false;
        }
        face->setMenu(m);
        // MenuButtonPopup splits the button: the arrow opens the menu, while a click on the face
        // still triggers the action and so gets the hint from Toolbar1_ButtonClick().
        if (auto* b = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(face)))
            b->setPopupMode(QToolButton::MenuButtonPopup);
    };
    add(u"打开", u" 打 开 ", u"打开工作量及津贴文件");
    add(u"保存", u" 保 存 ", u"保存课程（或教师）及其分值表和工作量及津贴表");
    Toolbar1->addSeparator();
    dropDown(add(u"导出Excel", u" 导 出 ", u"请单击右边的下拉箭头再选择某项"),
        { u"导出课程（或教师）及分值表到Excel", u"导出工作量表到Excel",
            u"导出各教师的工作量分和津贴的计算式到Excel" },
        true);
    dropDown(add(u"打印", u" 打 印 ", u"请单击右边的下拉箭头再选择某项"),
        { u"打印课程（或教师）及其分值表", u"打印各教师的工作量分的计算式",
            u"打印各教师的工作量分和津贴的计算式" },
        true);
    Toolbar1->addSeparator();
    add(u"计算器", u"计算器", u"计算器");
    Toolbar1->addSeparator();
    add(u"关闭", u" 关 闭 ", u"回主菜单");
    add(u"帮助", u" 帮 助 ", u"使用说明");
}

// Returns the first action whose data equals the key, or null. Separators are actions too and have
// no data, so an empty key would find a separator rather than null.
QAction* GzlMenus::Toolbar1Button(const QString& key) const
{
    for (QAction* a : Toolbar1->actions())
        if (a->data().toString() == key)
            return a;
    return nullptr;
}

void GzlMenus::connectEntries()
{
    // The toolbar's connections are made here and not in the constructor, so its buttons do
    // nothing before this call.
    const windows::Guard guard = windows::Guard::forControl(MenuBar);
    auto on = [&](QAction* a, auto f) { guard.connect(a, &QAction::triggered, f); };
    for (QAction* a : Toolbar1->actions()) {
        const QString key = a->data().toString();
        // Separators give an empty key and are skipped.
        if (!key.isEmpty())
            on(a, [this, key] { Toolbar1_ButtonClick(key); });
    }
    for (const char16_t* key : { u"导出Excel", u"打印" })
        if (QAction* face = Toolbar1Button(menuText(key)); face && face->menu())
            for (QAction* item : face->menu()->actions()) {
                // The text is copied into the lambda, since this local is gone by the time the
                // item is chosen.
                const QString text = item->data().toString();
                on(item, [this, text] { Toolbar1_ButtonMenuClick(text); });
            }
}

// The two drop-down faces have no command of their own and only point the user to the arrow. A key
// not listed here does nothing, and the result of MnuBc_Click() is not used.
void GzlMenus::Toolbar1_ButtonClick(const QString& key)
{
    if (key == u"导出Excel" || key == u"打印")
        ShowInfo(QStringLiteral("请单击右边的下拉箭头。"));
    else if (key == u"关闭")
        mWindow.MnuGb_Click();
    else if (key == u"保存")
        mWindow.MnuBc_Click();
    else if (key == u"打开")
        mWindow.MnuDk_Click();
    else if (key == u"计算器")
        mWindow.MnuJsq_Click();
    else if (key == u"帮助")
        mWindow.MnuBz_Click();
}

// The texts are those given to dropDown() in buildToolbar(), not the menu captions: the export
// items end in "到Excel", which their menu entries lack. A text changed in one place only would
// leave its item without effect.
void GzlMenus::Toolbar1_ButtonMenuClick(const QString& itemText)
{
    if (itemText == u"导出课程（或教师）及分值表到Excel")
        mWindow.MnuDckcfz_Click();
    else if (itemText == u"导出工作量表到Excel")
        mWindow.MnuDcgzl_Click();
    else if (itemText == u"导出各教师的工作量分和津贴的计算式到Excel")
        mWindow.MnuDcgzlfhjtjss_Click();
    else if (itemText == u"打印课程（或教师）及其分值表")
        mWindow.MnuDyfz_Click();
    else if (itemText == u"打印各教师的工作量分的计算式")
        mWindow.MnuDygzlfjss_Click();
    else if (itemText == u"打印各教师的工作量分和津贴的计算式")
        mWindow.MnuDygzlfhjtjss_Click();
}

// The entry must not be null. The text is looked for in both drop-downs; if neither has it, only
// the menu entry is enabled.
void GzlMenus::enableOutput(QAction* entry, const QString& itemText)
{
    entry->setEnabled(true);
    for (const char16_t* key : { u"导出Excel", u"打印" })
        if (QAction* face = Toolbar1Button(menuText(key)); face && face->menu())
            for (QAction* item : face->menu()->actions())
                if (item->data().toString() == itemText) {
                    item->setVisible(true);
                    item->setEnabled(true);
                }
}

// The texts must equal the second and third print items of buildToolbar(), or the menu entries
// would be enabled while the drop-down items stay disabled.
void GzlMenus::enableFormulaPrints()
{
    enableOutput(MnuDygzlfjss, QStringLiteral("打印各教师的工作量分的计算式"));
    enableOutput(MnuDygzlfhjtjss, QStringLiteral("打印各教师的工作量分和津贴的计算式"));
}

} // namespace workload
