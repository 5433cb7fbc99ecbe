// Page ⑤ of the conditions window at work: the four teacher lists and the two pair lists filled from the
// teacher picker, the daily maximum and the head teachers' first and last lessons.
#include "setup/gui/FrmQxsz.h"

#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "setup/ConditionsFrame.h"
#include "setup/ConditionsTeacherRules.h"
#include "setup/ConditionsWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QToolBar>

using namespace Module1;

namespace {

QStringList selectedTexts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            out << list->item(i)->text();
    return out;
}

void refillList(QListWidget* list, const QStringList& items)
{
    list->clear();
    list->addItems(items);
}

// The teachers chosen in page ⑤'s picker, as list items; every teacher while "全体教师" is ticked.
QStringList chosenTeacherItems(const QListWidget* picker, bool everyone)
{
    QStringList out;
    if (everyone) {
        for (int t = 1; t <= gTeacherCount; ++t)
            out << setup::teacherItem(t);
        return out;
    }
    for (const QString& item : selectedTexts(picker)) {
        const int t = platform::ValInt(item.left(3));
        if (t >= 1 && t <= gTeacherCount)
            out << setup::teacherItem(t);
    }
    return out;
}

} // namespace

void FrmQxsz::ToolbarBplxp_ButtonClick(int m, int button)
{
    QListWidget* list = LstBpRhrm[size_t(m)];
    const QStringList before = setup::itemTexts(list);
    const QStringList after = button == 1
        ? setup::teacherListWithAdded(before, chosenTeacherItems(LstJs[4], ChkQtjs->isChecked()))
        : setup::teacherListWithout(before, selectedTexts(list));
    if (after == before)
        return;
    refillList(list, after);
    mirrorTeacherList(m);
    ToolbarBplxp[size_t(m)]->actions()[1]->setEnabled(false);
    markEdited();
}

void FrmQxsz::ToolbarBts_ButtonClick(int kind, int button)
{
    QListWidget* list = kind == 4 ? LstBts4rhrm : LstBts0rhrm;
    QToolBar* bar = kind == 4 ? ToolbarBts4 : ToolbarBts0;
    const QStringList before = setup::itemTexts(list);
    QStringList after;
    if (button == 1) {
        const QStringList chosen = chosenTeacherItems(LstJs[4], false);
        if (chosen.size() != 2) {
            ShowInfo(QStringLiteral("　　请在教师框中按<Ctrl>键选择２位教师后按“添加”。"));
            return;
        }
        after = setup::teacherPairsWithAdded(
            before, platform::ValInt(chosen[0].left(3)), platform::ValInt(chosen[1].left(3)));
        if (after == before) {
            ShowInfo(QStringLiteral("　　这两位教师已经在框中成对了！"));
            return;
        }
    } else {
        after = setup::teacherListWithout(before, selectedTexts(list));
        if (after == before)
            return;
    }
    refillList(list, after);
    setup::mirrorTeacherPairs(kind, after);
    bar->actions()[1]->setEnabled(false);
    markEdited();
}

void FrmQxsz::ChkQtjs_Click()
{
    // While "全体教师" is ticked a choice in the picker enables nothing, and the add buttons that are on add
    // every teacher; unticked, the choice counts again.
    if (!ChkQtjs->isChecked())
        LstJs4_Click();
}

void FrmQxsz::ChkPbzrk_Click(int i)
{
    if (gUserEventsEnabled == 0)
        return;
    const int value = ChkPbzrk[size_t(i)]->isChecked() ? 1 : 0;
    if (gHeadTeacherEdgeLessons[i] == value)
        return;
    gHeadTeacherEdgeLessons[i] = value;
    markEdited();
}

void FrmQxsz::CmbMtjszdz_Click()
{
    const int limit = platform::ValInt(CmbMtjszdz->currentText());
    if (limit < 1 || limit == gTeacherDailyLessonLimit)
        return;
    gTeacherDailyLessonLimit = limit;
    markEdited();
}
