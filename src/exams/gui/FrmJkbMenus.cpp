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

JkbMenus::JkbMenus(FrmJkb& window)
    : mWindow(window)
{
    buildMenus();
    buildToolbar();
}

void JkbMenus::buildMenus()
{
    MenuBar = new QMenuBar(&mWindow);
    MnuWj = MenuBar->addMenu(QStringLiteral("文件(&F)"));
    MnuDk = windows::addMenuEntry(MnuWj, QStringLiteral("打开"), "Ctrl+O", true);
    MnuBc = windows::addMenuEntry(MnuWj, QStringLiteral("保存"), "Ctrl+S", false);
    MnuDc = MnuWj->addMenu(QStringLiteral("导出到EXCEL"));
    MnuDc->setEnabled(false);
    MnuDcryb = windows::addMenuEntry(MnuDc, QStringLiteral("工作人员表"), "Ctrl+B", false);
    MnuDcjkb = windows::addMenuEntry(MnuDc, QStringLiteral("监考表"), "Ctrl+I", false);
    MnuDcjktz = windows::addMenuEntry(MnuDc, QStringLiteral("监考通知"), "Ctrl+W", false);
    MnuDcjkcsb = windows::addMenuEntry(MnuDc, QStringLiteral("监考场次表"), "Ctrl+N", false);
    MnuGb = windows::addMenuEntry(MnuWj, QStringLiteral("关闭"), "Ctrl+Q", true);
    MnuSz = MenuBar->addMenu(QStringLiteral("设置(&S)"));
    MnuBqc = MnuSz->addMenu(QStringLiteral("表清除"));
    MnuQcryb = windows::addMenuEntry(MnuBqc, QStringLiteral("清工作人员表"), "Ctrl+A", false);
    MnuQcjkb = windows::addMenuEntry(MnuBqc, QStringLiteral("清监考表"), "Ctrl+L", false);
    MnuBj = MenuBar->addMenu(QStringLiteral("编辑(&E)"));
    MnuRyb = MnuBj->addMenu(QStringLiteral("工作人员表"));
    MnuRybxg = windows::addMenuEntry(MnuRyb, QStringLiteral("修改"), "F3", true);
    MnuRybsc = windows::addMenuEntry(MnuRyb, QStringLiteral("删除"), "F4", false);
    MnuJkb = MnuBj->addMenu(QStringLiteral("监考表"));
    MnuJkbtj = windows::addMenuEntry(MnuJkb, QStringLiteral("添加"), "F5", false);
    MnuJkbcr = windows::addMenuEntry(MnuJkb, QStringLiteral("插入"), "F6", false);
    MnuJkbxg = windows::addMenuEntry(MnuJkb, QStringLiteral("修改"), "F7", false);
    MnuJkbdd = windows::addMenuEntry(MnuJkb, QStringLiteral("对调"), "F8", false);
    MnuJkbcz = windows::addMenuEntry(MnuJkb, QStringLiteral("查找"), "F9", false);
    MnuJkbsc = windows::addMenuEntry(MnuJkb, QStringLiteral("删除"), "F12", false);
    MnuCk = MenuBar->addMenu(QStringLiteral("查看(&K)"));
    MnuCk->menuAction()->setEnabled(false);
    MnuCkkc = windows::addMenuEntry(MnuCk, QStringLiteral("考场"), "Ctrl+K", true);
    MnuCkkh = windows::addMenuEntry(MnuCk, QStringLiteral("考号"), "Ctrl+G", true);
    MnuBz = MenuBar->addAction(QStringLiteral("帮助(&H)"));
    MnuCjwtjd = MenuBar->addAction(QStringLiteral("常见问题解答(&W)"));
}

void JkbMenus::buildToolbar()
{
    Toolbar1 = new QToolBar(&mWindow);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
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
    for (const char16_t* key :
        { u"导出人员表到Excel", u"导出监考表到Excel", u"导出监考通知到Excel", u"导出监考场次表到Excel" }) {
        QAction* a = exportMenu->addAction(QString::fromUtf16(key));
        a->setData(QString::fromUtf16(key));
        a->setEnabled(false);
    }
    exportButton->setMenu(exportMenu);
    exportButton->setEnabled(false);
    Toolbar1Export = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(exportButton));
    if (Toolbar1Export)
        Toolbar1Export->setPopupMode(QToolButton::MenuButtonPopup);
    Toolbar1->addSeparator();
    add(u"关闭", u" 关 闭 ", u"回主窗体");
    add(u"帮助", u" 帮 助 ", u"使用说明");
}

QAction* JkbMenus::Toolbar1Button(const QString& key) const
{
    return jkb::button(Toolbar1, key);
}

void JkbMenus::connectEntries()
{
    const windows::Guard guard = windows::Guard::forControl(MenuBar);
    FrmJkb& w = mWindow;
    auto on = [&](QAction* a, auto f) { guard.connect(a, &QAction::triggered, f); };
    on(MnuGb, [&w] { w.MnuGb_Click(); });
    on(MnuBc, [&w] { w.MnuBc_Click(); });
    on(MnuDk, [&w] { w.MnuDk_Click(); });
    on(MnuBz, [&w] { w.MnuBz_Click(); });
    on(MnuCjwtjd, [&w] { w.MnuCjwtjd_Click(); });
    on(MnuDcryb, [&w] { w.Dcryb(); });
    on(MnuDcjkb, [&w] { w.Dcjkb(); });
    on(MnuDcjktz, [&w] { w.Dcjktz(); });
    on(MnuDcjkcsb, [&w] { w.MnuDcjkcsb_Click(); });
    // Page ②'s entries.
    on(MnuRybxg, [&w] { w.staff().MnuRybxg_Click(); });
    on(MnuRybsc, [&w] { w.staff().MnuRybsc_Click(); });
    on(MnuQcryb, [&w] { w.staff().MnuQcryb_Click(); });
    // Page ③'s entries.
    on(MnuJkbtj, [&w] { w.MnuJkbtj_Click(); });
    on(MnuJkbcr, [&w] { w.MnuJkbcr_Click(); });
    on(MnuJkbxg, [&w] { w.MnuJkbxg_Click(); });
    on(MnuJkbdd, [&w] { w.MnuJkbdd_Click(); });
    on(MnuJkbcz, [&w] { w.MnuJkbcz_Click(); });
    on(MnuJkbsc, [&w] { w.MnuJkbsc_Click(); });
    on(MnuQcjkb, [&w] { w.MnuQcjkb_Click(); });
    for (QAction* a : Toolbar1->actions()) {
        const QString key = a->data().toString();
        if (key.isEmpty())
            continue;
        on(a, [this, key] { Toolbar1_ButtonClick(key); });
        if (QMenu* m = a->menu())
            for (QAction* entry : m->actions()) {
                const QString entryKey = entry->data().toString();
                on(entry, [this, entryKey] { Toolbar1_ButtonMenuClick(entryKey); });
            }
    }
}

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

void JkbMenus::Bcdcdyyx()
{
    for (QAction* a : { MnuBc, MnuDcryb, MnuDcjkb, MnuDcjktz, MnuDcjkcsb })
        a->setEnabled(true);
    MnuDc->setEnabled(true);
    Toolbar1Button(QStringLiteral("保存"))->setEnabled(true);
    QAction* exportButton = Toolbar1Button(QStringLiteral("导出Excel"));
    exportButton->setEnabled(true);
    for (QAction* a : exportButton->menu()->actions())
        a->setEnabled(true);
}

} // namespace exams
