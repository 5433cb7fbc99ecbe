// The conditions window's pickers at work: page ①'s head-teacher choice, page ⑦'s course choice with
// the head-teacher box, and the "全部课程"/"全部" boxes of pages ③ and ⑥.
#include "setup/gui/FrmQxsz.h"

#include "core/Messages.h"
#include "core/Model.h"
#include "core/Pickers.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/Picker.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QToolBar>

using namespace Module1;

namespace {

constexpr int kWhite = 0xFFFFFF;
constexpr int kGreen = 0x00FF00;

// The name of a list item without its code and its filling blanks of either width.
QString bareItemName(const QString& item) { return platform::Trim(item.mid(3)).remove(QChar(0x3000)); }

} // namespace

void FrmQxsz::connectPickers()
{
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
    platform::onClick(LstJs[0], [this] { LstJs0_Click(); });
    platform::onClick(LstKc[6], [this] { LstKc6_Click(); });
    for (int i : { 2, 5 })
        platform::onClick(ChkQbkc[size_t(i)], [this, i] { ChkQbkc_Click(i); });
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
        AskYesNo(none ? QStringLiteral("　　该班已有班主任") + cell + QStringLiteral("，需要修改成没有班主任吗？修改后必须按“确定”按钮。")
                      : QStringLiteral("　　该班已有班主任") + cell + QStringLiteral("，需要修改成") + item
                    + QStringLiteral("吗？修改后必须按“确定”按钮。"));
        if (gLastAnswer != QLatin1String("y")) {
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
        && (name.endsWith(QStringLiteral("班队活动")) || (name.endsWith(QStringLiteral("会")) && !name.endsWith(QStringLiteral("社会"))));
    gUserEventsEnabled = 0;
    ChkTykbzr->setChecked(headTeachers);
    gUserEventsEnabled = -1;
    if (LstKc[6]->currentRow() == 0 && LstJs[6]->count() > 0) {
        LstJs[6]->clearSelection();
        LstJs[6]->item(0)->setSelected(true);
    }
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
}
