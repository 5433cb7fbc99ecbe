// The class box and its options: filled from the scheduled flags, the options' clicks, and the class chosen.
#include "adjust/gui/FrmKb_classbox.h"
#include "adjust/gui/FrmKb_band.h"
#include "adjust/gui/FrmKb_grids.h"
#include "adjust/gui/FrmKb_menu.h"
#include "adjust/gui/FrmKb_teacherbox.h"
#include "adjust/gui/KbHost.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/ChecksSupport.h"
#include "windows/gui/WindowKit.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <iterator>
#include <utility>

using namespace Module1;

namespace {

// Runs `moved` after a key that moves the class box's selection has been handled by the box.
class KbClassBoxKeys final : public QObject {
public:
    KbClassBoxKeys(QObject* parent, std::function<void()> moved)
        : QObject(parent)
        , m_moved(std::move(moved))
    {
    }

protected:
    // An event filter sees an event before the watched box does. Acting on the release, not the
    // press, means the box has already moved its selection when m_moved runs.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            static const int moving[] = { Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                Qt::Key_Home, Qt::Key_End, Qt::Key_Space };
            // A held key sends repeated releases marked as auto-repeat. Skipping them runs the
            // callback once, when the key is really let go, and not for each row passed.
            if (!key->isAutoRepeat()
                && std::find(std::begin(moving), std::end(moving), key->key()) != std::end(moving))
                m_moved();
        }
        // The event is passed on, so the box still handles the release itself.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_moved;
};

} // namespace

// The controls are taken from the band at once, so the band must exist in the host before this
// part is built. The grids and commands are asked of the host at each use and may be created
// later.
KbClassBox::KbClassBox(KbHost& host)
    : w(host)
    , ctl(host.boxes().classBoxControls())
{
}

KbBoxesBand& KbClassBox::boxes() const
{
    return w.boxes();
}

KbGridArea& KbClassBox::grids() const
{
    return w.grids();
}

KbCommandSet& KbClassBox::commands() const
{
    return w.commands();
}

void KbClassBox::connectOptions()
{
    const windows::Guard guard(&w.frameWidget(), QStringLiteral("排课调课窗体"));
    guard.onClick(ctl.OptWp, [this] { OptWp_Click(); });
    guard.onClick(ctl.OptYp, [this] { OptYp_Click(); });
}

// Rebuilds the list from gClassScheduled and then selects by position. With nothing selected
// before, the position is 0, so the first class ends up selected.
void KbClassBox::Xgypwp()
{
    int position = 0;
    for (int i = 0; i < ctl.LstBj->count(); ++i)
        if (ctl.LstBj->item(i)->isSelected()) {
            position = i;
            break;
        }
    const bool scheduled = ctl.OptYp->isChecked();
    {
        // Clearing and refilling would otherwise signal a selection change while the list is half
        // built. The block ends with the inner scope, before the new selection is made.
        const QSignalBlocker quiet(ctl.LstBj);
        ctl.LstBj->clear();
        for (const int g : schedule::checks::gradesWithClasses())
            for (int c = 1; c <= schedule::checks::classesOf(g); ++c) {
                // A class outside the flag table gets -1, which fits neither option, so it is not
                // listed.
                const int flag = gClassScheduled.inBounds({ g, c }) ? gClassScheduled(g, c) : -1;
                if (!((flag == 1 && scheduled) || (flag == 0 && !scheduled)))
                    continue;
                const bool incomplete
                    = gClassDataFinished.inBounds({ g, c }) && gClassDataFinished(g, c) == 0;
                // This layout is read back elsewhere in this class: two places for the grade, two
                // for the class, then the name, and "未" at the end if the data are incomplete.
                // Grade 3, class 12 starts "0312". A change here must be followed in
                // selectedClass, Xsbj, Xzsb, selectOnlyClass and selectClassesByCodes.
                ctl.LstBj->addItem(platform::Code(g, 2) + platform::Code(c, 2) + gClassNames(g, c)
                    + (incomplete ? QStringLiteral("未") : QString()));
            }
    }
    if (gOperationMode == u"人班")
        return;
    // The position counts, not the class: after a class left the list the item now there is selected.
    if (position < ctl.LstBj->count())
        boxes().selectOnly(schedule::ListBox::LstBj, position);
}

// Works in two steps: the list is refilled, then the class named by grid 0's title is looked up in
// it. The course box follows from the class found after that, so the steps cannot be swapped.
void KbClassBox::Xsbj()
{
    Xgypwp();
    if (ctl.LstBj->count() == 0)
        return;
    if (!grids().title(0)->text().isEmpty()) {
        const QString name = grids().HBjm();
        // Compares names without the four code characters in front, and stops at the first match.
        for (int i = 0; i < ctl.LstBj->count(); ++i)
            if (platform::TrimRight(ctl.LstBj->item(i)->text().mid(4)) == name) {
                const QSignalBlocker quiet(ctl.LstBj);
                ctl.LstBj->item(i)->setSelected(true);
                break;
            }
    }
    // In phase 1 the course box is left as it is; just the class box has been refreshed.
    if (w.session().mSchedulingPhase == 1)
        return;
    int g = boxes().HNj(), c = boxes().HBj();
    if (g > 0 && c > 0) {
        // An existing timetable, or a mode that views or changes one, takes the Cbxskc list; a
        // class still to be scheduled takes the Xskc list.
        if (gOperationMode == u"调课" || gOperationMode == u"查班" || ctl.OptYp->isChecked())
            boxes().Cbxskc(g, c);
        else
            boxes().Xskc(g, c);
        return;
    }
    boxes().fillCourseBoxWithEveryCourse();
}

// Reads the codes from the item's text: "0312" in front gives grade 3 and class 12. With no
// selection the arguments stay untouched. For an item ending in "未" they are filled in although
// the result is false, so callers must go by the result.
bool KbClassBox::selectedClass(int& grade, int& cls) const
{
    const int i = boxes().listIndex(schedule::ListBox::LstBj);
    if (i < 0)
        return false;
    const QString item = ctl.LstBj->item(i)->text();
    grade = platform::ValInt(item.left(2));
    cls = platform::ValInt(item.mid(2, 2));
    return grade > 0 && cls > 0 && !item.endsWith(u"未");
}

// Refills the boxes for the unscheduled classes, returns the view to the long-term layer, chooses
// a hint and lastly drops the selection. The user thus starts with no class chosen.
void KbClassBox::OptWp_Click()
{
    grids().hideHintPage();
    boxes().setCourseFrameTitle(KbBoxesBand::courseFrameCaption());
    boxes().clearList(schedule::ListBox::LstKc);
    // When every class is scheduled there is nothing to look up, so the list is just emptied.
    if (gScheduledClassCount < gTotalClassCount) {
        Xsbj();
    } else {
        const QSignalBlocker quiet(ctl.LstBj);
        ctl.LstBj->clear();
    }
    boxes().pointLayerBoxAtLongTerm();
    // The layer's click handler is called directly, so that the views follow the layer box that
    // was just set.
    w.LstCqls_Click();
    if (boxes().HNj() == 0) {
        boxes().clearList(schedule::ListBox::LstKc);
        boxes().Xsts(ctl.LstBj->count() == 0 ? QStringLiteral("　　没有未排班级。")
                                             : QStringLiteral("　　请在班级框选择班级。"));
    } else {
        boxes().Xsts(
            QStringLiteral(
                "　　本班课表未排。可逐班自动排课（机排，推荐）或人排班级课表（人班），也可从该班开始“快排”，"
                "高级界面还可人排教师课表（人师）")
            + (gRoomCount > 0 ? QStringLiteral("或人排教室课表（人室）") : QString()) + QStringLiteral("。"));
    }
    // Done quietly, so that dropping the selection is not taken for a choice of the user. It comes
    // after the hint, which depends on whether a class was current.
    if (ctl.LstBj->count() > 0) {
        const QSignalBlocker quiet(ctl.LstBj);
        ctl.LstBj->clearSelection();
    }
    commands().setCommandOn(QStringLiteral("MnuQxgk"), false);
}

// Counterpart of OptWp_Click for the scheduled classes. Leaving "人班" switches the mode to "查班"
// first, because Xgypwp and Xsbj, called further down, both decide by gOperationMode.
void KbClassBox::OptYp_Click()
{
    grids().hideHintPage();
    if (gOperationMode != u"人班") {
        boxes().setCourseFrameTitle(KbBoxesBand::courseFrameCaption());
    } else {
        gOperationMode = QStringLiteral("查班");
        commands().setStateLabels(QStringLiteral("查班"), QStringLiteral("查看班级课表"));
        boxes().setCourseFrameTitle(QStringLiteral("课程及每周节数"));
        boxes().showOrdinaryCourseBox();
    }
    Xsbj();
    if (boxes().HNj() == 0) {
        boxes().clearList(schedule::ListBox::LstKc);
        boxes().Xsts(ctl.LstBj->count() == 0 ? QStringLiteral("　　没有已排班级。")
                                             : QStringLiteral("　　请在班级框选择班级。"));
    } else {
        // Moving the course box to its first entry is the program's doing, so user events are off
        // meanwhile. The flag is true afterwards, whatever it was before.
        gUserEventsEnabled = false;
        boxes().pointCourseBoxAtFirst();
        gUserEventsEnabled = true;
        boxes().Xsts(QStringLiteral("　　班级课表中绿字为统一课，深红字为锁定课。教师课表左上角的课程简称若为"
                                    "红底色则表示同级同科的各班进度"
                                    "不一致，建议调整。"));
    }
    // The selection survives in one case: in "机排" once all classes are scheduled. With 30 of 30
    // done it stays; with 29 of 30 it is cleared.
    if (ctl.LstBj->count() > 0 && !(gOperationMode == u"机排" && gScheduledClassCount == gTotalClassCount)) {
        const QSignalBlocker quiet(ctl.LstBj);
        ctl.LstBj->clearSelection();
    }
}

void KbClassBox::Xzsb()
{
    {
        const QSignalBlocker quiet(ctl.LstBj);
        ctl.LstBj->clearSelection();
    }
    // Incomplete classes, marked "未", are passed over. If there is no other, the box stays without
    // a selection and Anzj is not called.
    for (int i = 0; i < ctl.LstBj->count(); ++i)
        if (!ctl.LstBj->item(i)->text().endsWith(u"未")) {
            boxes().selectOnly(schedule::ListBox::LstBj, i);
            w.Anzj();
            return;
        }
}

bool KbClassBox::unscheduledChosen() const
{
    return ctl.OptWp->isChecked();
}

bool KbClassBox::scheduledChosen() const
{
    return ctl.OptYp->isChecked();
}

void KbClassBox::chooseScheduled(bool scheduled)
{
    (scheduled ? ctl.OptYp : ctl.OptWp)->setChecked(true);
}

void KbClassBox::chooseScheduledQuietly(bool scheduled)
{
    // Both buttons are silenced, because checking one of them unchecks the other, and that change
    // sends signals too.
    const QSignalBlocker quietUnscheduled(ctl.OptWp);
    const QSignalBlocker quietScheduled(ctl.OptYp);
    chooseScheduled(scheduled);
}

void KbClassBox::showOptions(bool on)
{
    ctl.OptWp->setVisible(on);
    ctl.OptYp->setVisible(on);
}

void KbClassBox::setFrameTitle(const QString& title)
{
    ctl.FraBj->setTitle(title);
}

// The code is built just as Xgypwp builds the start of an item. Its four places are fixed, so
// comparing the start cannot confuse class 1 with class 12.
bool KbClassBox::selectOnlyClass(int grade, int cls)
{
    const QString code = platform::Code(grade, 2) + platform::Code(cls, 2);
    for (int i = 0; i < ctl.LstBj->count(); ++i)
        if (ctl.LstBj->item(i)->text().startsWith(code)) {
            boxes().selectOnly(schedule::ListBox::LstBj, i);
            return true;
        }
    return false;
}

void KbClassBox::connectSelectionKeys(std::function<void()> moved)
{
    QListWidget* box = ctl.LstBj;
    // The box owns the filter, which is deleted along with it. Each call adds another filter, so
    // connecting twice would run the handler twice for one key.
    box->installEventFilter(new KbClassBoxKeys(box, [box, moved = std::move(moved)] {
        windows::runHandler(QStringLiteral("排课调课窗体"), [box, &moved] {
            // A key can also be released over an empty or disabled box, or after space has taken
            // the selection away; the handler is not called then.
            if (box->isEnabled() && !box->selectedItems().isEmpty())
                moved();
        });
    }));
}

// Texts and selection flags are kept in parallel, entry i of both belonging to row i. restoreState
// relies on that order.
KbClassBox::ListState KbClassBox::saveState() const
{
    ListState state;
    for (int i = 0; i < ctl.LstBj->count(); ++i) {
        state.items << ctl.LstBj->item(i)->text();
        state.selected.push_back(ctl.LstBj->item(i)->isSelected());
    }
    state.current = ctl.LstBj->currentRow();
    return state;
}

void KbClassBox::restoreState(const ListState& state)
{
    const QSignalBlocker quiet(ctl.LstBj);
    ctl.LstBj->clear();
    ctl.LstBj->addItems(state.items);
    // Bounded by both lengths, so a state with fewer flags than items leaves the remaining rows
    // unselected.
    for (int i = 0; i < ctl.LstBj->count() && i < int(state.selected.size()); ++i)
        ctl.LstBj->item(i)->setSelected(state.selected[std::size_t(i)]);
    // NoUpdate moves the current row without touching the selection just restored; the plain call
    // would select that row as well. A saved -1 sets no row.
    if (state.current >= 0 && state.current < ctl.LstBj->count())
        ctl.LstBj->setCurrentRow(state.current, QItemSelectionModel::NoUpdate);
}

void KbClassBox::listOnly(const QStringList& items)
{
    const QSignalBlocker quiet(ctl.LstBj);
    ctl.LstBj->clear();
    ctl.LstBj->addItems(items);
}

// Replaces the selection as a whole, so an empty string deselects every class.
void KbClassBox::selectClassesByCodes(const QString& codes)
{
    const QSignalBlocker quiet(ctl.LstBj);
    for (int i = 0; i < ctl.LstBj->count(); ++i) {
        const QString code = ctl.LstBj->item(i)->text().left(4);
        bool chosen = false;
        // Steps by whole codes: "01020311" is read as "0102" and "0311", and never as "0203"
        // across the border. A remainder of fewer than four characters is ignored.
        for (qsizetype j = 0; j + 4 <= codes.size() && !chosen; j += 4)
            chosen = codes.mid(j, 4) == code;
        ctl.LstBj->item(i)->setSelected(chosen);
    }
}

void KbClassBox::watchCutTexts(QObject* tips)
{
    // Mouse events of a list widget arrive at its viewport, so a filter on the box itself would
    // not see them.
    ctl.LstBj->viewport()->installEventFilter(tips);
}

void KbClassBox::connectPresses(std::function<void(Qt::MouseButton)> handler)
{
    connectKbBoxPress(ctl.LstBj, std::move(handler));
}

void KbClassBox::showFrame(bool on)
{
    ctl.FraBj->setVisible(on);
}
