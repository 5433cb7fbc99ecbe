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

void GzlMenus::buildMenus()
{
    auto entry = [](QMenu* menu, const char16_t* caption, const char* shortcut, bool enabled) {
        return windows::addMenuEntry(menu, menuText(caption), shortcut, enabled);
    };
    MenuBar = new QMenuBar(&mWindow);
    MnuWj = MenuBar->addMenu(menuText(u"文件(&F)"));
    MnuDk = entry(MnuWj, u"打开", "Ctrl+O", true);
    MnuWj->addSeparator();
    MnuBc = entry(MnuWj, u"保存", "Ctrl+S", true);
    MnuDc = MnuWj->addMenu(menuText(u"导出到EXCEL(&D)"));
    MnuDckcfz = entry(MnuDc, u"导出课程（或教师）及分值表", "Ctrl+C", true);
    MnuDcgzl = entry(MnuDc, u"导出工作量表", "Ctrl+G", false);
    MnuDcgzlfhjtjss = entry(MnuDc, u"导出各教师的工作量分和津贴的计算式", "Ctrl+D", false);
    MnuWj->addSeparator();
    MnuDy = MnuWj->addMenu(menuText(u"打印(&P)"));
    MnuDyfz = entry(MnuDy, u"打印课程（或教师）及其分值表", "Ctrl+K", true);
    MnuDygzlfjss = entry(MnuDy, u"打印各教师的工作量分的计算式", "Ctrl+R", false);
    MnuDygzlfhjtjss = entry(MnuDy, u"打印各教师的工作量分和津贴的计算式", "Ctrl+L", false);
    MnuWj->addSeparator();
    MnuGb = entry(MnuWj, u"关闭", "Ctrl+Q", true);
    MnuBj = MenuBar->addMenu(menuText(u"编辑工作量表(&E)"));
    MnuXsjsrk = entry(MnuBj, u"显示教师任课", "F5", true);
    MnuTj = entry(MnuBj, u"添加", "F8", true);
    MnuSc = entry(MnuBj, u"删除", "F12", true);
    MnuTji = MenuBar->addMenu(menuText(u"统计(&T)"));
    MnuTjgzlf = entry(MnuTji, u"统计工作量分", "Ctrl+F", false);
    MnuTjjt = entry(MnuTji, u"统计分津贴和人津贴", "Ctrl+J", false);
    MnuJsq = MenuBar->addAction(menuText(u"计算器(&J)"));
    MnuBz = MenuBar->addAction(menuText(u"帮助(&H)"));
}

void GzlMenus::buildToolbar()
{
    Toolbar1 = new QToolBar(&mWindow);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto add = [this](const char16_t* key, const char16_t* caption, const char16_t* tip) {
        QAction* a = Toolbar1->addAction(menuText(caption));
        a->setData(menuText(key));
        a->setToolTip(menuText(tip));
        return a;
    };
    auto dropDown = [this](QAction* face, std::initializer_list<const char16_t*> items, bool firstOnly) {
        auto* m = new QMenu(&mWindow);
        bool first = true;
        for (const char16_t* text : items) {
            QAction* a = m->addAction(menuText(text));
            a->setData(menuText(text));
            a->setEnabled(first || !firstOnly);
            first = false;
        }
        face->setMenu(m);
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

QAction* GzlMenus::Toolbar1Button(const QString& key) const
{
    for (QAction* a : Toolbar1->actions())
        if (a->data().toString() == key)
            return a;
    return nullptr;
}

void GzlMenus::connectEntries()
{
    const windows::Guard guard = windows::Guard::forControl(MenuBar);
    FrmGzl& w = mWindow;
    auto on = [&](QAction* a, auto f) { guard.connect(a, &QAction::triggered, f); };
    on(MnuGb, [&w] { w.MnuGb_Click(); });
    on(MnuJsq, [&w] { w.MnuJsq_Click(); });
    on(MnuBz, [&w] { w.MnuBz_Click(); });
    on(MnuBc, [&w] { w.MnuBc_Click(); });
    on(MnuDk, [&w] { w.MnuDk_Click(); });
    on(MnuXsjsrk, [&w] { w.Xsjsrk(); });
    on(MnuTjgzlf, [&w] { w.MnuTjgzlf_Click(); });
    on(MnuTjjt, [&w] { w.MnuTjjt_Click(); });
    on(MnuTj, [&w] { w.MnuTj_Click(); });
    on(MnuSc, [&w] { w.MnuSc_Click(); });
    on(MnuDckcfz, [&w] { w.MnuDckcfz_Click(); });
    on(MnuDcgzl, [&w] { w.MnuDcgzl_Click(); });
    on(MnuDcgzlfhjtjss, [&w] { w.MnuDcgzlfhjtjss_Click(); });
    on(MnuDyfz, [&w] { w.MnuDyfz_Click(); });
    on(MnuDygzlfjss, [&w] { w.MnuDygzlfjss_Click(); });
    on(MnuDygzlfhjtjss, [&w] { w.MnuDygzlfhjtjss_Click(); });
    for (QAction* a : Toolbar1->actions()) {
        const QString key = a->data().toString();
        if (!key.isEmpty())
            on(a, [this, key] { Toolbar1_ButtonClick(key); });
    }
    for (const char16_t* key : { u"导出Excel", u"打印" })
        if (QAction* face = Toolbar1Button(menuText(key)); face && face->menu())
            for (QAction* item : face->menu()->actions()) {
                const QString text = item->data().toString();
                on(item, [this, text] { Toolbar1_ButtonMenuClick(text); });
            }
}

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

void GzlMenus::enableFormulaPrints()
{
    enableOutput(MnuDygzlfjss, QStringLiteral("打印各教师的工作量分的计算式"));
    enableOutput(MnuDygzlfhjtjss, QStringLiteral("打印各教师的工作量分和津贴的计算式"));
}

} // namespace workload
