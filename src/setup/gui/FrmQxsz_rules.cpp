// Page ③ of the conditions window: the eight course-rule lists with their add and delete buttons, the
// no-consecutive grade, the Chinese double lesson, the pairing of make-up lessons and the page's
// defaults. Every change of a list reaches the rule model at once.
#include "setup/gui/FrmQxsz.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/WizardTips.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "setup/ConditionsFrame.h"
#include "setup/ConditionsRules.h"
#include "setup/ConditionsWindow.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/WindowKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

using namespace Module1;

namespace {

const QString kWindowName = QStringLiteral("全校条件模块");

} // namespace

void FrmQxsz::connectRuleHandlers()
{
    const windows::Guard guard(this, kWindowName);
    for (int t = 1; t <= 8; ++t) {
        guard.connect(CmdKclxtj[size_t(t)], &QPushButton::clicked, [this, t] { CmdKclxtj_Click(t); });
        guard.connect(CmdKclxsc[size_t(t)], &QPushButton::clicked, [this, t] { CmdKclxsc_Click(t); });
        guard.connect(LstKcyq[size_t(t)], &QListWidget::itemClicked, [this, t] { LstKcyq_Click(t); });
    }
    guard.connect(ChkYw1clp, &QCheckBox::toggled, [](bool on) { gChineseDoubleLesson = on ? 1 : 0; });
    for (int i = 0; i < 2; ++i)
        guard.connect(OptBksflp[size_t(i)], &QRadioButton::toggled, [i](bool on) {
            if (on)
                gMakeUpConsecutive = i;
        });
    guard.onClick(CmbBlpnj, [this] { CmbBlpnj_Click(); });
    guard.connect(CmdCymrz[1], &QPushButton::clicked, [this] { CmdCymrz1_Click(); });
}

void FrmQxsz::CmdKclxtj_Click(int t)
{
    QListWidget* list = LstKcyq[size_t(t)];
    const QString caption = FraLxkc[size_t(t)]->title();
    const int n = platform::ValInt(CmbNz->currentText());
    // The list reaches the model and the conditions count as edited after every add, and after the
    // refusals that do not stop it.
    auto finish = [this, t] {
        setup::mirrorRuleList(t, setup::itemTexts(LstKcyq[size_t(t)]));
        markEdited();
    };
    const setup::RuleAddRefusal refusal = setup::ruleAddRefusal(t, caption, n, list->count());
    if (refusal.refused()) {
        if (refusal.warning)
            ShowError(refusal.text);
        else
            ShowInfo(refusal.text);
        if (refusal.mirrors)
            finish();
        return;
    }
    QListWidget* courses = LstKc[2];
    if (ChkQbkc[2] && ChkQbkc[2]->isChecked()) {
        if (t >= 7) {
            ShowError(QStringLiteral("本类不能选择全部课程！"));
            finish();
            return;
        }
        if (n == 0) {
            ShowInfo(QStringLiteral("n值不能为0！"));
            return;
        }
        list->clear();
        for (int i = 1; i < courses->count(); ++i)
            list->addItem(setup::allCoursesRuleItem(courses->item(i)->text().mid(3), CmbNz->currentText()));
        list->setCurrentRow(0);
        list->setFocus();
        CmdKclxsc[size_t(t)]->setEnabled(true);
        if (WizardTipOn(3)) {
            const QRect g = frameGeometry();
            windows::showTip(3,
                QStringLiteral("　　已把")
                    + (t == 4 || t == 5 ? QStringLiteral("除了“空课”以外的") : QString())
                    + QStringLiteral("所有课程放入“") + caption
                    + QStringLiteral("”这一类课程框中。在这类课程框中删除不该放入的部分课程的方法：不选“选择"
                                     "全部课程”框，在这类课程框中选中需删除的部分课程，按“删除”按钮。"),
                windows::pixelsToTwips(g.left() + g.width()), windows::pixelsToTwips(g.top()), 0, 0);
        }
        finish();
        return;
    }
    QList<QListWidgetItem*> chosen = courses->selectedItems();
    if (chosen.isEmpty()) {
        ShowInfo(QStringLiteral("请在“课程”框中选择课程。"));
        finish();
        return;
    }
    if (t <= 6) {
        QListWidgetItem* current = courses->currentItem() ? courses->currentItem() : chosen.first();
        const QString name = platform::TrimRight(current->text().mid(3));
        if (setup::ruleListNamesCourse(setup::itemTexts(list), name)) {
            ShowError(QStringLiteral("本类型已有") + name + QStringLiteral("，添加无效！"));
            return;
        }
        if (n == 0) {
            ShowInfo(QStringLiteral("n值不能为0！"));
            return;
        }
        list->addItem(setup::ruleListItem(QString(name).remove(QChar(0x3000)), n));
        list->setFocus();
        // A delete removes nothing until an item of the list is clicked again.
        mSelectedRuleItem = courses->count();
        CmdKclxsc[size_t(t)]->setEnabled(true);
        if (t == 4) {
            {
                const QSignalBlocker quiet(CmbBlpnj);
                CmbBlpnj->setCurrentIndex(0);
            }
            gNoConsecutiveGrade = 0;
            CmbBlpnj->hide();
            Label46->hide();
        }
    } else {
        if (chosen.size() != 2) {
            ShowError(QStringLiteral("选中的课程必须是2个！（选第2个课程时同时用<ctrl>键和鼠标左键）"));
            return;
        }
        std::sort(chosen.begin(), chosen.end(),
            [courses](QListWidgetItem* a, QListWidgetItem* b) { return courses->row(a) < courses->row(b); });
        list->addItem(chosen[0]->text() + QLatin1Char('&') + chosen[1]->text());
        CmdKclxsc[size_t(t)]->setEnabled(true);
    }
    finish();
}

void FrmQxsz::CmdKclxsc_Click(int t)
{
    QListWidget* list = LstKcyq[size_t(t)];
    if (ChkQbkc[2] && ChkQbkc[2]->isChecked()) {
        list->clear();
    } else {
        const int p = std::max(mSelectedRuleItem, 1);
        if (list->count() >= p)
            delete list->takeItem(p - 1);
        if (list->count() == 0) {
            CmdKclxsc[size_t(t)]->setEnabled(false);
            if (t == 4) {
                CmbBlpnj->show();
                Label46->show();
            }
        } else {
            list->setCurrentRow(0);
        }
    }
    setup::mirrorRuleList(t, setup::itemTexts(list));
    markEdited();
}

void FrmQxsz::LstKcyq_Click(int t)
{
    QListWidget* list = LstKcyq[size_t(t)];
    mSelectedRuleItem = list->currentRow() + 1;
    if (list->count() > 0)
        CmdKclxsc[size_t(t)]->setEnabled(true);
}

void FrmQxsz::CmbBlpnj_Click()
{
    if (!gUserEventsEnabled)
        return;
    const int g = setup::noConsecutiveGradeOf(CmbBlpnj->currentText());
    gNoConsecutiveGrade = g;
    if (g == 0) {
        FraLxkc[4]->setEnabled(true);
        if (gClassesPerGrade[gLastGrade] > 0)
            FraLxkc[3]->setEnabled(true);
    } else {
        clearRuleList(4);
        FraLxkc[4]->setEnabled(false);
        if (g == gLastGrade) {
            clearRuleList(3);
            FraLxkc[3]->setEnabled(false);
        } else {
            FraLxkc[3]->setEnabled(true);
        }
    }
    markEdited();
}

void FrmQxsz::CmdCymrz1_Click()
{
    if (!QFile::exists(gConditionsPath) || !setup::confirmPageDefaults())
        return;
    Qxsz3mrsz();
    for (int t = 1; t <= 8; ++t)
        LstKcyq[size_t(t)]->clear();
    if (gSchoolType != 1) {
        LstKcyq[1]->addItems({ QStringLiteral("语文　　　　 3"), QStringLiteral("数学　　　　 3"),
            QStringLiteral("英语　　　　 3") });
        LstKcyq[2]->addItem(QStringLiteral("语文　　　　 2"));
    }
    Jrqxsz3mrz();
    markEdited();
}
