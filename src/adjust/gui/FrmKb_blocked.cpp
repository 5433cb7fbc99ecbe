// The command that opens a teacher's long-term week for blocking periods with a reason.
#include "adjust/gui/FrmKb_blocked.h"

#include "adjust/KbLoad.h"
#include "adjust/gui/FrmKb_band.h"
#include "adjust/gui/FrmKb_menu.h"
#include "adjust/gui/FrmKb_teacherbox.h"
#include "adjust/gui/KbHost.h"
#include "check/FloatingClicks.h"
#include "check/FloatingWindowLink.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Forms.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

using namespace Module1;

KbBlockedPeriods::KbBlockedPeriods(KbHost& frame)
    : w(frame)
{
}

void KbBlockedPeriods::connectEntries()
{
    if (!check::floatingWindow().show)
        return;
    w.commands().setCommand(QStringLiteral("MnuBp"), [this] { MnuBp_Click(); });
}

void KbBlockedPeriods::floatingWindowClosed(const QString& left)
{
    if (left != u"不排" || !mBlocking)
        return;
    mBlocking = false;
    adjust::NoteBlockedPeriodEdits(w.session(), mBlocksBefore);
    mBlocksBefore.clear();
    w.commands().setStateLabels(mStateWord, mStateDescription);
    w.boxes().Xsts(mHint);
}

void KbBlockedPeriods::MnuBp_Click()
{
    w.commands().Cxdkjz();
    if (w.boxes().layerBoxIndex() == 1) {
        ShowError(QStringLiteral("只能对于长期课表使用本功能！"));
        return;
    }
    // One teacher alone selected ("000无" counts as a choice of no teacher).
    const int teacher = w.teacherBox().selectedTeacherCount() == 1 ? w.boxes().HJsh() : 0;
    if (teacher < 1 || teacher > gTeacherCount) {
        ShowError(
            QStringLiteral("　　请在教师框中选择一位需要指定某些节次不排的教师，再按本按钮或单击本菜单。"));
        return;
    }
    const check::FloatingWindowCalls& f = check::floatingWindow();
    // A floating window open for another view gives its state word back as it closes, before this one is
    // saved.
    if (f.close)
        f.close();
    gSelectedTeacherOrRoomCode = teacher;
    mStateWord = w.commands().stateWord();
    mStateDescription = w.commands().stateDescription();
    mHint = w.boxes().hintText();
    mBlocking = true;
    // What the clicks change is kept for this opening of the window (NoteBlockedPeriodEdits).
    mBlocksBefore = adjust::TeacherBlockSnapshot();
    gSavedOperationMode = gOperationMode;
    gOperationMode = QStringLiteral("不排");
    w.commands().setStateLabels(QStringLiteral("不排"), QStringLiteral("指定节次不排"));
    w.boxes().Xsts(QStringLiteral("　　在不排原因框中选不排原因，在教师课表中选需要不排的某节。"));

    f.show();
    f.setListCaption(QStringLiteral("不排的原因（不入排课数据）"));
    f.setListItems(check::blockReasonTexts());
    f.chooseListItem(2); // "教师要求不排●"
    // The long-term week drawn: the layer list redraws the week when its choice changes.
    f.chooseLayer(1);
    f.chooseLayer(0);
}
