// The conditions window's pickers at work: page ①'s head-teacher choice, page ⑦'s course choice with
// the head-teacher box, and the "全部课程"/"全部" boxes of pages ③ and ⑥.
#include "setup/gui/FrmQxsz.h"

#include "setup/gui/FrmQxszBlocks.h"
#include "setup/gui/FrmQxszRules.h"
#include "setup/gui/FrmQxszTeachers.h"
#include "setup/gui/FrmQxszUnified.h"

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
    JsPickers[0]->afterCodeSort = [list = LstJs[0]] {
        if (list->count() > 1)
            list->setCurrentRow(1);
    };
    // Page ⑥ in its add state: a sort by code of a teacher list leaves page ⑥'s first teacher chosen.
    mTeachers->afterCodeSort([this] { mBlocks->chooseFirstTeacherWhenAdding(); });
    // The whole teacher list back: nothing on page ⑤ can be added until a teacher is chosen again.
    JsPickers[0]->afterEmptied = [this] { mTeachers->disableAdds(); };
    mBlocks->afterTeachersEmptied([this] { mTeachers->disableAdds(); });
    mUnified->afterTeachersEmptied([this] { mTeachers->disableAdds(); });
    // Page ⑦'s add state keeps the chosen course through a sort.
    mRules->keepCourseThroughSort([this] { return mUnified->addingLesson(); });
    mBlocks->keepCourseThroughSort([this] { return mUnified->addingLesson(); });
    guard.onClick(LstJs[0], [this] { LstJs0_Click(); });
}

void FrmQxsz::connectRequirementPages()
{
    mTeachers->connectHandlers();
    mBlocks->connectHandlers();
    mUnified->connectHandlers();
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
