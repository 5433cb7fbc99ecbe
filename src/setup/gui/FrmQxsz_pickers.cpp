// The conditions window's pickers at work: page ①'s head-teacher choice, page ⑦'s course choice with
// the head-teacher box, and the "全部课程"/"全部" boxes of pages ③ and ⑥.
#include "setup/gui/FrmQxsz.h"

#include "setup/gui/FrmQxszRules.h"
#include "setup/gui/FrmQxszTeachers.h"

#include "core/Messages.h"
#include "core/Model.h"
#include "core/Pickers.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/Picker.h"

#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolBar>

using namespace Module1;

namespace {

constexpr int kWhite = 0xFFFFFF;
constexpr int kGreen = 0x00FF00;

// The name of a list item without its code and its filling blanks of either width.
QString bareItemName(const QString& item)
{
    return platform::Trim(item.mid(3)).remove(QChar(0x3000));
}

} // namespace

void FrmQxsz::connectPickers()
{
    const windows::Guard guard(this, QStringLiteral("全校条件模块"));
    setup::Picker* head = JsPickers[0];
    head->onRefused = [this, head] {
        head->hintLabel->hide();
        LblJsqjz1->show();
    };
    head->onFound = [this, head] {
        head->hintLabel->show();
        LblJsqjz1->hide();
    };
    for (int i : { 0, 6 })
        JsPickers[size_t(i)]->afterCodeSort = [list = LstJs[size_t(i)]] {
            if (list->count() > 1)
                list->setCurrentRow(1);
        };
    // Page ⑥ in its add state: a sort by code of a teacher list leaves page ⑥'s first teacher chosen.
    auto firstBlockTeacher = [this] {
        if (OptBpzt[1]->isChecked() && LstJs[5]->count() > 0)
            LstJs[5]->item(0)->setSelected(true);
    };
    mTeachers->afterCodeSort(firstBlockTeacher);
    JsPickers[5]->afterCodeSort = firstBlockTeacher;
    // The whole teacher list back: nothing on page ⑤ can be added until a teacher is chosen again.
    for (int i : { 0, 5, 6 })
        JsPickers[size_t(i)]->afterEmptied = [this] { mTeachers->disableAdds(); };
    // Page ⑦'s add state keeps the chosen course through a sort.
    mRules->keepCourseThroughSort([this] { return OptTykzt[1]->isChecked(); });
    for (int i : { 5, 6 }) {
        setup::Picker* p = KcPickers[size_t(i)];
        p->keepCurrentThroughSort = [this] { return OptTykzt[1]->isChecked(); };
        p->codeOptionWhenEmptied = true;
        if (i != 6)
            p->beforeFind = [this, i] { ChkQbkc[size_t(i)]->setChecked(false); };
    }
    guard.onClick(LstJs[0], [this] { LstJs0_Click(); });
    guard.onClick(LstJs[5], [this] { LstJs5_Click(); });
    guard.connect(LstJs[5], &QListWidget::itemDoubleClicked, [this] { LstJs5_DblClick(); });
    guard.onClick(LstJs[6], [this] { LstJs6_Click(); });
    guard.onClick(LstKc[6], [this] { LstKc6_Click(); });
    guard.onClick(ChkQbkc[5], [this] { ChkQbkc_Click(5); });
    guard.connect(CmdBpjstj, &QPushButton::clicked, [this] { CmdBpjstj_Click(); });
    for (int i = 0; i < 4; ++i) {
        guard.onClick(OptBpzt[size_t(i)], [this, i] { OptBpzt_Click(i); });
        guard.onClick(OptTykzt[size_t(i)], [this, i] { OptTykzt_Click(i); });
    }
}

void FrmQxsz::LstJs0_Click()
{
    // Only while the head-teacher column of the class grid is current.
    const QListWidgetItem* current = LstJs[0]->currentItem();
    if (MSFGBjmbzr->col() != 3 || !current)
        return;
    const QString item = current->text();
    const bool none = item == QStringLiteral("000无");
    const int row = MSFGBjmbzr->row();
    const QString cell = MSFGBjmbzr->textMatrix(row, 3);
    QLineEdit* find = JsPickers[0]->findBox;
    if (!cell.isEmpty()) {
        if (!AskYesNo(none ? QStringLiteral("　　该班已有班主任") + cell
                        + QStringLiteral("，需要修改成没有班主任吗？修改后必须按“确定”按钮。")
                           : QStringLiteral("　　该班已有班主任") + cell + QStringLiteral("，需要修改成")
                        + item + QStringLiteral("吗？修改后必须按“确定”按钮。"))) {
            QMetaObject::invokeMethod(find, &QLineEdit::clear, Qt::QueuedConnection);
            return;
        }
    }
    MSFGBjmbzr->setCol(0);
    find->setFocus();
    if (MSFGBjmbzr->textMatrix(row, 0).isEmpty())
        return;
    MSFGBjmbzr->setTextMatrix(row, 3, none ? QString() : item);
    MSFGBjmbzr->setCellBackColor(row, 3, kWhite);
    if (row < MSFGBjmbzr->rows() - 1)
        MSFGBjmbzr->setRow(row + 1);
    MSFGBjmbzr->setCol(3);
    MSFGBjmbzr->setCellBackColor(kGreen);
    ToolbarBjmbzr->actions()[2]->setEnabled(true);
    setup::conditionsWindowState().mClassesUnconfirmed = 1;
    // The list may be in the middle of changing its current item: the box is emptied afterwards.
    QMetaObject::invokeMethod(find, &QLineEdit::clear, Qt::QueuedConnection);
}

void FrmQxsz::LstKc6_Click()
{
    const QListWidgetItem* current = LstKc[6]->currentItem();
    if (gUserEventsEnabled == 0 || !current)
        return;
    // Class meetings and team activities are the head teachers' lessons; the name is looked at without
    // its filling blanks.
    const QString name = bareItemName(current->text());
    const bool headTeachers = gHeadTeacherPresence[0] == 1
        && (name.endsWith(QStringLiteral("班队活动"))
            || (name.endsWith(QStringLiteral("会")) && !name.endsWith(QStringLiteral("社会"))));
    gUserEventsEnabled = 0;
    ChkTykbzr->setChecked(headTeachers);
    gUserEventsEnabled = -1;
    Anyx();
    unifiedChoiceChanged();
    if (OptTykzt[2]->isChecked())
        CmdTykqd->setEnabled(true);
    if (LstKc[6]->currentRow() == 0 && LstJs[6]->count() > 0) {
        LstJs[6]->clearSelection();
        LstJs[6]->item(0)->setSelected(true);
    }
    CmdTykqx->setEnabled(true);
    // The modify state has just let the choice confirm; the confirmation checks the lesson itself.
    if (!OptTykzt[2]->isChecked())
        Tykyxjz();
}

void FrmQxsz::ChkQbkc_Click(int i)
{
    QListWidget* list = LstKc[size_t(i)];
    if (ChkQbkc[size_t(i)]->isChecked()) {
        list->setEnabled(false);
        KcPickers[size_t(i)]->findBox->clear();
        list->clear();
        list->addItems(CourseItems());
    } else {
        list->setEnabled(true);
    }
    if (i == 5) {
        Tjyx5();
        CmdBpqx->setEnabled(true);
    }
}

void FrmQxsz::LstJs5_Click()
{
    CmdBpjstj->setEnabled(true);
    LstBpbxjs->setEnabled(true);
}

void FrmQxsz::LstJs5_DblClick()
{
    CmdBpjstj_Click();
    CmdBpjstj->setEnabled(false);
}

void FrmQxsz::LstJs6_Click()
{
    if (!gUserEventsEnabled)
        return;
    Anyx();
    unifiedChoiceChanged();
    if (OptTykzt[2]->isChecked())
        CmdTykqd->setEnabled(true);
    CmdTykqx->setEnabled(true);
    // The modify state has just let the choice confirm; the confirmation checks the lesson itself.
    if (!OptTykzt[2]->isChecked())
        Tykyxjz();
}

void FrmQxsz::CmdBpjstj_Click()
{
    QListWidget* list = LstJs[5];
    if (!list->currentItem())
        return;
    for (int i = list->count() - 1; i >= 0; --i) {
        if (!list->item(i)->isSelected())
            continue;
        LstBpbxjs->addItem(list->item(i)->text());
        delete list->takeItem(i);
    }
    {
        const QSignalBlocker quiet(list);
        list->setCurrentRow(-1);
    }
    Tjyx5();
    CmdBpjstj->setEnabled(false);
    JsPickers[5]->findBox->clear();
    CmdBpqx->setEnabled(true);
}

namespace {

const QString kModeWords[4]
    = { QStringLiteral("查询"), QStringLiteral("添加"), QStringLiteral("修改"), QStringLiteral("删除") };

} // namespace

void FrmQxsz::OptBpzt_Click(int index)
{
    mBlockEntryMode = kModeWords[index];
    const bool editing = index == 1 || index == 2;
    for (QWidget* w : { mTeacherColumns[5], mCourseColumns[5], mBlockEntryFrame })
        w->setEnabled(editing);
    if (index != 0) {
        CmdBpqd->setText(kModeWords[index] + QStringLiteral("确定"));
        CmdBpqx->setText(kModeWords[index] + QStringLiteral("取消"));
    }
    MSFG[5]->setEnabled(editing);
    if (index == 1) {
        LstBpbxjs->clear();
        JsPickers[5]->fillAll();
        clearBlockEntry();
        Label14->clear();
    } else if (LstBpxh->currentItem()) {
        showBlockEntry(LstBpxh->currentRow() + 1);
        Label14->setText(Hsmknr());
    }
    Tjyx5();
}

void FrmQxsz::OptTykzt_Click(int index)
{
    mUnifiedLessonMode = kModeWords[index];
    const bool editing = index == 1 || index == 2;
    for (QWidget* w : { static_cast<QWidget*>(FraTykfw), FraTykjs, FraTykkc })
        w->setEnabled(editing);
    if (index != 0) {
        CmdTykqd->setText(kModeWords[index] + QStringLiteral("确定"));
        CmdTykqx->setText(kModeWords[index] + QStringLiteral("取消"));
    }
    FraTykjshi->setEnabled(editing);
    if (index == 1) {
        // An empty lesson to fill in.
        showUnifiedLesson(0);
        const QSignalBlocker quiet(LstKc[6]);
        LstKc[6]->clearSelection();
        LstKc[6]->setCurrentRow(-1);
    } else if (LstTykxh->currentItem()) {
        showUnifiedLesson(LstTykxh->currentRow() + 1);
    }
    if (index == 1)
        Qdjcxkbcsh();
    FraQdjcfs->setEnabled(false);
    Anyx();
    Tykyxjz();
}
