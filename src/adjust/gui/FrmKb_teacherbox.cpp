// The teacher box and the room box: the orders and the quick find, a teacher or room chosen, and one
// teacher's or room's timetable in the floating timetable window.
#include "adjust/gui/FrmKb_teacherbox.h"
#include "adjust/gui/FrmKb_band.h"
#include "adjust/gui/FrmKb_grids.h"
#include "adjust/gui/FrmKb_guided.h"
#include "adjust/gui/FrmKb_menu.h"
#include "adjust/gui/KbHost.h"

#include "adjust/KbCells.h"
#include "adjust/KbHighlights.h"
#include "check/CheckingSetup.h"
#include "check/FloatingWindowLink.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/QuickFind.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/SchedulingSession.h"
#include "windows/gui/WindowKit.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

using namespace Module1;

namespace {

// Handed to the guard and to runHandler as the name of the window whose handler is running.
const QString kTeacherBoxWindowName = QStringLiteral("排课调课窗体");
const QString kTeacherBoxTip = QStringLiteral("左击某教师再右击显示详细的教师课表");
const QString kRoomBoxTip = QStringLiteral("左击某教室再右击显示详细的教室课表");

// Runs a box's press handler once the list has applied the press to its selection and current item.
class KbPressAfterSelection final : public QObject {
public:
    // The parent owns the filter, so it is destroyed together with the list box it serves.
    KbPressAfterSelection(QObject* parent, std::function<void(Qt::MouseButton)> handler)
        : QObject(parent)
        , m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The press sent again below passes through this filter a second time. m_inside lets that
        // inner pass go on to the list; without it the filter would call itself without end.
        if (event->type() != QEvent::MouseButtonPress || m_inside)
            return false;
        m_inside = true;
        // The list handles the press completely inside this call, so the selection and current
        // item are already new when the handler reads them.
        QCoreApplication::sendEvent(watched, event);
        m_inside = false;
        m_handler(static_cast<QMouseEvent*>(event)->button());
        // The list has had the event once, so it is stopped here. Returning false would deliver
        // the same press twice and could toggle the selection back.
        return true;
    }

private:
    std::function<void(Qt::MouseButton)> m_handler;
    bool m_inside = false;
};

int chosenItemCode(const QListWidgetItem* item)
{
    // The first three characters of an entry are its code: an entry starting "012" gives 12. Zero
    // stands both for no item and for the entry "000无", so callers cannot tell the two apart by
    // the code.
    return item ? platform::ValInt(item->text().left(3)) : 0;
}

std::vector<int> selectedCodesIn(const QListWidget* box)
{
    // Codes come in the order of the list as it stands, by number or by name, and not in the order
    // in which they were selected.
    std::vector<int> codes;
    for (int i = 0; i < box->count(); ++i)
        if (box->item(i)->isSelected())
            codes.push_back(chosenItemCode(box->item(i)));
    return codes;
}

// The current item of `box` when it is selected, else the first item selected; null when none is.
const QListWidgetItem* chosenItemOf(const QListWidget* box)
{
    // The current item may be unselected, for example after the press handlers have taken back a
    // refused choice, so being current is not enough.
    const QListWidgetItem* current = box->currentItem();
    if (current && current->isSelected())
        return current;
    const QList<QListWidgetItem*> selected = box->selectedItems();
    return selected.isEmpty() ? nullptr : selected.front();
}

QStringList boxTexts(const QListWidget* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->item(i)->text();
    return items;
}

// Whether the class data give the teacher (item 2) or the room (item 5) to one of the class's courses.
bool classUsesTeacherOrRoom(int g, int c, int item, int code)
{
    // No class chosen, or one outside the data, counts as not using the code. Callers may
    // therefore pass the session's grade and class unchecked.
    if (g <= 0 || c <= 0 || !gClassCourseCount.inBounds({ g, c }))
        return false;
    // Rows of the class data count from 1, and the first course with this code settles the answer.
    for (int r = 1; r <= gClassCourseCount(g, c); ++r)
        if (gClassCourseData(r, item, g, c) == code)
            return true;
    return false;
}

// The states in which a teacher or room chosen that the class does not use leaves the course box's current
// course as it is.
bool keepsCourseOnChoice()
{
    static const QStringList keepCourse { QStringLiteral("人师"), QStringLiteral("人班"),
        QStringLiteral("人室"), QStringLiteral("查班"), QStringLiteral("强行改课") };
    // In the states not listed, Jskazj and Jshikazj clear the current course when the class does
    // not use the teacher or room chosen.
    return keepCourse.contains(gOperationMode);
}

} // namespace

void connectKbBoxPress(QListWidget* box, std::function<void(Qt::MouseButton)> handler)
{
    // Mouse events of a list reach its viewport and not the list widget itself, so the filter has
    // to be installed there.
    box->viewport()->installEventFilter(
        new KbPressAfterSelection(box, [handler = std::move(handler)](Qt::MouseButton b) {
            // The handler runs inside runHandler under the window's name, as it is called from an
            // event filter and not through the guard's connections.
            windows::runHandler(kTeacherBoxWindowName, [&handler, b] { handler(b); });
        }));
}

KbTeacherBox::KbTeacherBox(KbHost& host)
    : w(host)
    , ctl(host.boxes().teacherBoxControls())
{
}

KbBoxesBand& KbTeacherBox::boxes() const
{
    return w.boxes();
}

KbGridArea& KbTeacherBox::grids() const
{
    return w.grids();
}

KbCommandSet& KbTeacherBox::commands() const
{
    return w.commands();
}

void KbTeacherBox::connectHandlers()
{
    const windows::Guard guard(&w.frameWidget(), kTeacherBoxWindowName);
    ctl.LstJs->setToolTip(kTeacherBoxTip);
    ctl.LstJshi->setToolTip(kRoomBoxTip);
    ctl.OptDm->setToolTip(QStringLiteral("教师按序号排列"));
    ctl.OptXm->setToolTip(QStringLiteral("教师按拼音排列"));
    ctl.TxtJskz->setStyleSheet(QStringLiteral("background:#c0ffc0;"));
    // The lists are wired by press and not by click because the right button has a meaning of its
    // own here: it shows the timetable of the entry chosen.
    connectKbBoxPress(ctl.LstJs, [this](Qt::MouseButton b) { LstJs_MouseDown(b); });
    connectKbBoxPress(ctl.LstJshi, [this](Qt::MouseButton b) { LstJshi_MouseDown(b); });
    guard.onClick(ctl.OptDm, [this] { OptDm_Click(); });
    guard.onClick(ctl.OptXm, [this] { OptXm_Click(); });
    guard.onChange(ctl.TxtJskz, [this] { TxtJskz_Change(); });
}

// ---- Teacher box: orders and quick find
// ---------------------------------------------------------------------

void KbTeacherBox::OptDm_Click()
{
    // The texts are read out before the list is cleared, so sorting keeps exactly the entries
    // shown, including a list shortened by the quick find.
    const QStringList sorted = SortItemsByCode(boxTexts(ctl.LstJs));
    {
        // Clearing and refilling would otherwise report changes of selection. The refilled list
        // has nothing selected, which is why the command "MnuBp" is switched off afterwards.
        const QSignalBlocker quiet(ctl.LstJs);
        ctl.LstJs->clear();
        ctl.LstJs->addItems(sorted);
    }
    commands().setCommandOn(QStringLiteral("MnuBp"), false);
}

void KbTeacherBox::OptXm_Click()
{
    // SortItemsByName keeps "000无" first, which only the forced change puts into the box.
    const QStringList sorted = SortItemsByName(boxTexts(ctl.LstJs), gTeacherNameWidth);
    {
        const QSignalBlocker quiet(ctl.LstJs);
        ctl.LstJs->clear();
        ctl.LstJs->addItems(sorted);
    }
    commands().setCommandOn(QStringLiteral("MnuBp"), false);
}

void KbTeacherBox::TxtJskz_Change()
{
    const QString typed = ctl.TxtJskz->text();
    // Digits, Chinese characters and full-width forms are searched; a half-width letter, blank or sign is
    // not.
    const bool accepted
        = typed.isEmpty() || (typed.at(0) >= u'0' && typed.at(0) <= u'9') || typed > QStringLiteral("z");
    // Just the first character decides about digits: "12" passes by its digit and a Chinese name
    // by sorting after "z", while "a" or "-" alone is refused.
    if (!accepted) {
        if (gPromptOnQuickFindError == 1)
            ShowInfo(
                QStringLiteral("　　不能输入半角英文字符！请输入教师序号或姓名中的若干个汉字或全角字符！"));
        // Emptying the field changes the text and so brings this handler back with an empty
        // string, which restores the full list outside the state "人师".
        ctl.TxtJskz->clear();
        ctl.TxtJskz->setFocus();
        return;
    }
    // In "人师" the list is not refilled, so the teacher being placed does not vanish from it; the
    // checks on the number of entries below still run.
    if (gOperationMode != u"人师") {
        if (typed.isEmpty()) {
            {
                // The option is set to match the refill in number order. Its signal is held back
                // because OptDm_Click would sort the old entries for nothing.
                const QSignalBlocker quiet(ctl.OptDm);
                ctl.OptDm->setChecked(true);
            }
            const QSignalBlocker quiet(ctl.LstJs);
            ctl.LstJs->clear();
            for (int t = 1; t <= gTeacherCount; ++t)
                ctl.LstJs->addItem(platform::Code(t, 3) + platform::TrimRight(gTeacherNames(0, t)));
            // After a refill no teacher is selected, so the command is off until a choice is made.
            commands().setCommandOn(QStringLiteral("MnuRprb"), false);
            return;
        }
        // The search returns teacher numbers, and each is turned into the same form as in the full
        // list, three digits and the name, since chosenItemCode depends on that form.
        const std::vector<int> found = QuickFindTeachers(
            typed, QuickFindRules { QuickFindRefusal::None, QuickFindBlanks::TrailingAndSecond, true, true });
        const QSignalBlocker quiet(ctl.LstJs);
        ctl.LstJs->clear();
        for (const int t : found)
            ctl.LstJs->addItem(platform::Code(t, 3) + platform::TrimRight(gTeacherNames(0, t)));
    }
    // While fewer characters than a full name are typed, the field keeps the focus, so the user
    // can go on narrowing the search.
    if (typed.size() < gTeacherNameWidth)
        ctl.TxtJskz->setFocus();
    if (ctl.LstJs->count() == 0) {
        ctl.TxtJskz->clear(); // the full list again
    } else if (ctl.LstJs->count() == 1) {
        {
            // A single match is selected without signals and without running Jskazj, so its
            // timetable is not opened; the command for placing by teacher becomes available at
            // once.
            const QSignalBlocker quiet(ctl.LstJs);
            ctl.LstJs->setCurrentRow(0);
            ctl.LstJs->item(0)->setSelected(true);
        }
        commands().setCommandOn(QStringLiteral("MnuRprb"), true);
    }
}

// ---- Teacher box: a choice
// ------------------------------------------------------------------------------------

void KbTeacherBox::LstJs_MouseDown(Qt::MouseButton button)
{
    grids().hideHintPage();
    // With rooms in use, the hint adds the word for room in brackets after each mention of the
    // teacher; otherwise the piece is empty and the same sentence serves.
    const QString r = gRoomCount > 0 ? QStringLiteral("（教室）") : QString();
    boxes().Xsts(QStringLiteral("　　在教师") + r + QStringLiteral("课表表头上左键单击或在教师") + r
        + QStringLiteral("框左键选择某教师") + r + QStringLiteral("再右键单击则显示教师") + r
        + QStringLiteral("详细课表。") + platform::kCrLf
        + QStringLiteral("　　在班级课表表头上左键单击则显示班级详细课表。"));
    if (boxes().listSelectedCount(schedule::ListBox::LstBj) > 0)
        commands().setCommandOn(QStringLiteral("MnuScbjkbjs"), true);
    commands().setCommandOn(QStringLiteral("MnuQcqxkbjs"), true);
    const bool placingByTeacherOrRoom = gOperationMode == u"人师" || gOperationMode == u"人室";
    if (button == Qt::RightButton) {
        // Showing the timetable would replace gOperationMode with the viewing state, so it is
        // refused while lessons are being placed by teacher or room.
        if (!placingByTeacherOrRoom) {
            MnuCs_Click();
            ctl.LstJs->setToolTip(kTeacherBoxTip);
        } else {
            ctl.LstJs->setToolTip(QString());
            ShowInfo(QStringLiteral(
                "　　“人师”或“人室”状态下不能在此查看教师或教室详细课表，必须在“查班”状态下才能查看。"));
        }
        return;
    }
    if (gOperationMode == u"人班" || gOperationMode == u"人室") {
        const int b = chosenItemCode(ctl.LstJs->currentItem());
        const int t0 = w.session().mManualPlacingTeachers[0], t1 = w.session().mManualPlacingTeachers[1];
        // With a first teacher set, he or the second one is accepted; without one, just an entry
        // with code 0. For teachers 12 and 0, pressing 12 passes and pressing 15 is refused.
        const bool accepted = t0 != 0 ? b == t0 || b == t1 : b <= 0;
        if (!accepted) {
            const bool byClass = gOperationMode == u"人班";
            ShowInfo(
                byClass ? QStringLiteral(
                    "　　“人班”状态下不能选择其他教师，只能自动选择“班级排课数据”中设定的该班该课程的教师！")
                        : QStringLiteral("　　“人室”状态下不能选择其他教师，只能自动选择“班级排课数据”中设定"
                                         "的该班该课程的教师！"));
            // The refused entry is deselected and the course's own teacher selected again, without
            // signals. The second teacher is selected again in "人班" but not in "人室".
            const QSignalBlocker quiet(ctl.LstJs);
            if (ctl.LstJs->currentItem())
                ctl.LstJs->currentItem()->setSelected(false);
            for (int i = 0; i < ctl.LstJs->count(); ++i) {
                const int code = chosenItemCode(ctl.LstJs->item(i));
                if (code == t0 || (byClass && code == t1))
                    ctl.LstJs->item(i)->setSelected(true);
            }
        }
    }
    ctl.LstJs->setToolTip(kTeacherBoxTip);
    // This runs after the selection has been put back, so the choice is worked out from the
    // corrected box.
    Jskazj();
}

void KbTeacherBox::Jskazj()
{
    schedule::SchedulingSession& s = w.session();
    const QListWidgetItem* current = ctl.LstJs->currentItem();
    // The entry "000无" is no teacher. The commands that need one are switched off and the code
    // chosen before stays in force.
    if (current && current->text().startsWith(u"000")) {
        for (const char* name : { "MnuBp", "MnuCs", "MnuDs", "MnuDrtsyk", "MnuDrtswk", "MnuDaike" })
            commands().setCommandOn(QString::fromLatin1(name), false);
        return;
    }
    const int chosen = chosenItemCode(current);
    gSelectedTeacherOrRoomCode = chosen;
    const int g = s.mCurrentGrade, c = s.mCurrentClass;
    // Item 2 of the class data holds the teacher. States whose name begins with "多" do not compare
    // the choice with the current class at all.
    const bool teachesClass
        = g > 0 && c > 0 && !gOperationMode.startsWith(u"多") && classUsesTeacherOrRoom(g, c, 2, chosen);
    // One grid at most was lit by the previous choice or several by a swap, so each title is set
    // again: the highlight for the teacher chosen, white for the others.
    for (int h = 1; h <= s.mGridCount - 1 && h < KbGridArea::kGrids; ++h)
        grids().setTitleColour(h,
            teachesClass && chosen > 0 && grids().gridCode(h) == chosen ? adjust::highlight::Lesson
                                                                        : adjust::colour::White);
    if (!teachesClass && !keepsCourseOnChoice()) {
        boxes().clearCurrentCourse();
    }
    s.mGridsFilled = 0;
    // The code is read again through the band because clearing the course above may have changed
    // what the box reports; this value is the one used from here on.
    gSelectedTeacherOrRoomCode = boxes().HJsh();
    commands().setButtonOn(26, true);
    for (const char* name : { "MnuRprb", "MnuBp", "MnuCs", "MnuDs", "MnuDrtsyk", "MnuDrtswk", "MnuDaike",
             "MnuSd", "MnuSdbbbxk", "MnuSdjskb", "MnuJs", "MnuJsbbbxk", "MnuJsjskb" })
        commands().setCommandOn(QString::fromLatin1(name), true);

    if (gOperationMode == u"人师") {
        // What has been placed for the previous teacher is saved before the guided placing starts
        // on the new one.
        w.MnuBc_Click();
        if (w.guided().Rprbsbyb() == 0)
            ShowInfo(
                QStringLiteral("　　该教师没有安排课程！请在教师框选择其他教师，或退出人排教师课表状态。"));
    } else if (gOperationMode == u"代课") {
        // The substitution state takes the teacher pressed as one more candidate, unless his
        // timetable already stands in one of the grids.
        const int h = boxes().HJsh();
        const int absent = gAbsentTeacherCount;
        // The cursor is kept per absent teacher and tells how many candidate places are taken;
        // outside the array it counts as none.
        const int cursor = gSubstituteCursor.inBounds({ absent }) ? gSubstituteCursor[absent] : 0;
        const int next = cursor + 1;
        bool shown = false;
        for (int i = 1; i <= s.mGridCount - 1 && i < KbGridArea::kGrids && !shown; ++i)
            shown = h > 0 && grids().gridCode(i) == h;
        if (shown)
            return;
        // Grid 0 is the class and grid 1 the absent teacher, so candidate n stands in grid n + 1.
        // With the cursor at 2, the new one is candidate 3 in grid 4. A press is ignored once the
        // grids run out or 30 candidates are reached.
        if (next + 1 <= s.mGridCount - 1 && next + 1 < KbGridArea::kGrids && next <= 30) {
            if (gSubstituteCursor.inBounds({ absent }))
                gSubstituteCursor[absent] = next;
            // The candidate's code must be stored under the same number as his grid, less one, so
            // that a later click in the grid finds the right teacher.
            s.mSubstituteCandidates[size_t(next)] = h;
            grids().Xsrbyzk(h, next + 1, 0, 0, 0);
            grids().grid(size_t(next + 1))->show();
            grids().grid(size_t(next + 1))->setEnabled(true);
            grids().title(size_t(next + 1))->show();
            grids().title(size_t(next + 1))->setToolTip(QStringLiteral("在此单击显示详细的教师课表"));
            boxes().Xsts(QStringLiteral("　　请按“代课”按钮。"));
        }
        // Over the 期限 box, wherever the band has placed it.
        boxes().showExitButtonOverTerm();
    } else if (gOperationMode == u"查班" && gSelectedTeacherOrRoomCode >= 1) {
        // The class entry begins with two digits for the grade and two for the class: "0312" is
        // grade 3, class 12. No current entry gives 0 for both.
        const QString cls = boxes().currentItemText(schedule::ListBox::LstBj);
        const int grade = platform::ValInt(cls.left(2));
        const int classNo = platform::ValInt(cls.mid(2, 2));
        // Without a class there is nothing to mark in the class grid, so the teacher's own
        // timetable is opened instead.
        if (grade < 1 || classNo < 1) {
            MnuCs_Click();
            return;
        }
        for (int h = 1; h <= grids().mClassCourseRows && h < KbGridArea::kGrids; ++h)
            grids().setTitleColour(
                h, grids().gridCode(h) == gSelectedTeacherOrRoomCode ? adjust::highlight::Lesson : -1);
        if (boxes().listSelectedCount(schedule::ListBox::LstBj) == 0)
            return;
        // The class grid is drawn plain first, which removes the marks of the teacher chosen
        // before; marks set earlier than this would be wiped out.
        grids().Hfbbxs(grade, classNo);
        for (const adjust::MarkedCell& m : adjust::TeacherLessonCells(
                 grade, classNo, std::max(1, gTimetableLayer), gSelectedTeacherOrRoomCode)) {
            const adjust::CellAddress a = adjust::CellOf(m.day, m.period);
            // A lesson may lie outside the rows and columns the grid has now, so the address is
            // checked before use. Cells that already have the colour are left alone.
            if (a.row < grids().grid(0)->rows() && a.col < grids().grid(0)->cols()
                && grids().grid(0)->cellBackColor(a.row, a.col) != m.colour)
                grids().grid(0)->setCellBackColor(a.row, a.col, m.colour);
        }
    }
}

// ---- Room box
// -------------------------------------------------------------------------------------------------

void KbTeacherBox::LstJshi_MouseDown(Qt::MouseButton button)
{
    grids().hideHintPage();
    boxes().Xsts(QStringLiteral("　　在教师（教室）课表表头上左键单击或在教师（教室）框左键选择某教师（教室）"
                                "再右键单击则显示教师（教室）详细课表。")
        + platform::kCrLf + QStringLiteral("　　在班级课表表头上左键单击则显示班级详细课表。"));
    if (boxes().listSelectedCount(schedule::ListBox::LstBj) > 0)
        commands().setCommandOn(QStringLiteral("MnuScbjkbjshi"), true);
    commands().setCommandOn(QStringLiteral("MnuQcqxkbjshi"), true);
    if (button == Qt::RightButton) {
        // Unlike in the teacher box, the right button is not refused here in the placing states.
        MnuCshi_Click();
        return;
    }
    // The choice is taken over before the check for "人班", so its commands and titles are set even
    // when the room is then refused.
    Jshikazj();
    ctl.LstJshi->setToolTip(kRoomBoxTip);
    if (gOperationMode != u"人班")
        return;
    const int b = chosenItemCode(ctl.LstJshi->currentItem());
    const int r = w.session().mManualPlacingRoom;
    // Both codes can be 0, which means that the course has no room and none was pressed; that is
    // accepted as well.
    if (b == r)
        return;
    ShowInfo(QStringLiteral("“人班”状态下不能选择其他教室！"));
    const QSignalBlocker quiet(ctl.LstJshi);
    if (ctl.LstJshi->currentItem())
        ctl.LstJshi->currentItem()->setSelected(false);
    // With a room set, exactly its entry ends up selected. Without one, the entries are cleared if
    // a room was pressed.
    for (int i = 0; i < ctl.LstJshi->count(); ++i)
        if (r != 0)
            ctl.LstJshi->item(i)->setSelected(chosenItemCode(ctl.LstJshi->item(i)) == r);
        else if (b > 0)
            ctl.LstJshi->item(i)->setSelected(false);
}

void KbTeacherBox::Jshikazj()
{
    schedule::SchedulingSession& s = w.session();
    const QListWidgetItem* current = ctl.LstJshi->currentItem();
    gSelectedTeacherOrRoomCode = chosenItemCode(current);
    const int g = s.mCurrentGrade, c = s.mCurrentClass;
    // Item 5 of the class data holds the room, where Jskazj looks at item 2 for the teacher.
    const bool usedByClass = g > 0 && c > 0 && !gOperationMode.startsWith(u"多")
        && classUsesTeacherOrRoom(g, c, 5, gSelectedTeacherOrRoomCode);
    for (int h = 1; h <= s.mGridCount - 1 && h < KbGridArea::kGrids; ++h)
        grids().setTitleColour(h,
            usedByClass && gSelectedTeacherOrRoomCode > 0 && grids().gridCode(h) == gSelectedTeacherOrRoomCode
                ? adjust::highlight::Lesson
                : adjust::colour::White);
    if (!usedByClass && !keepsCourseOnChoice()) {
        boxes().clearCurrentCourse();
    }
    s.mGridsFilled = 0;
    gSelectedTeacherOrRoomCode = boxes().HJshih();
    // Remembered for MnuCshi_Click, which shows this room even if the selection in the box has
    // changed since.
    mLastRoomChosen = gSelectedTeacherOrRoomCode;
    commands().setButtonOn(26, true);
    for (const char* name : { "MnuRpsb", "MnuBp", "MnuCshi", "MnuDshi", "MnuDstsyk", "MnuDstswk", "MnuDaike",
             "MnuSdbbbxk", "MnuSdjshikb", "MnuJsbbbxk", "MnuJsjshikb", "MnuSd", "MnuJs" })
        commands().setCommandOn(QString::fromLatin1(name), true);

    if (gOperationMode == u"人室") {
        w.MnuBc_Click();
        // The result is not looked at, so a room without lessons gives no message, while Jskazj
        // reports a teacher without any.
        w.guided().Rprbsbyb();
    } else if (gOperationMode == u"查班" && gSelectedTeacherOrRoomCode >= 1) {
        const QString cls = boxes().currentItemText(schedule::ListBox::LstBj);
        const int grade = platform::ValInt(cls.left(2));
        const int classNo = platform::ValInt(cls.mid(2, 2));
        if (grade < 1 || classNo < 1)
            return;
        // The plain redraw has to come before the marking, as it would wipe out the new colours.
        grids().Hfbbxs(grade, classNo);
        const adjust::RoomLessons found = adjust::RoomLessonCells(
            grade, classNo, std::max(1, gTimetableLayer), gSelectedTeacherOrRoomCode);
        for (const adjust::MarkedCell& m : found.cells) {
            const adjust::CellAddress a = adjust::CellOf(m.day, m.period);
            if (a.row < grids().grid(0)->rows() && a.col < grids().grid(0)->cols()
                && grids().grid(0)->cellBackColor(a.row, a.col) != m.colour)
                grids().grid(0)->setCellBackColor(a.row, a.col, m.colour);
        }
        // The grids beside the class show teachers, so a room is made visible there through the
        // teachers who have lessons in it: each of their titles is lit.
        for (int h = 1; h <= grids().mClassCourseRows && h < KbGridArea::kGrids; ++h)
            for (const int t : found.teachers)
                if (grids().gridCode(h) == t)
                    grids().setTitleColour(h, adjust::highlight::Lesson);
    }
}

// ---- One teacher or room in the floating timetable window ------------------------------------------------

void KbTeacherBox::MnuCs_Click()
{
    const check::FloatingWindowCalls& f = check::floatingWindow();
    // The calls are filled in from elsewhere; as long as show is empty there is no window to use,
    // and the command does nothing.
    if (!f.show)
        return;
    // This is tested before the state is changed, so a refused command leaves gOperationMode as it
    // was.
    if (ctl.LstJs->selectedItems().isEmpty()) {
        ShowInfo(QStringLiteral("请在教师框内选择教师！"));
        return;
    }
    // The state has to be saved before it is overwritten in the next line, as it is what the
    // window returns to from viewing.
    gSavedOperationMode = gOperationMode;
    gOperationMode = QStringLiteral("查师");
    commands().Cxdkjz();
    f.show();
    f.setListCaption(platform::TrimRight(gSchoolShortName) + QStringLiteral("  教师"));
    // The list must hold teachers before one is chosen in it, and the layer is set first so that
    // the timetable appears on the layer of this window.
    fillFloatingList(false, false);
    f.chooseLayer(boxes().layerBoxIndex());
    chooseFloatingItem(boxes().HJsh());
}

void KbTeacherBox::MnuCshi_Click()
{
    const check::FloatingWindowCalls& f = check::floatingWindow();
    if (!f.show)
        return;
    if (ctl.LstJshi->selectedItems().isEmpty()) {
        ShowInfo(QStringLiteral("请在教室框内选择教室！"));
        return;
    }
    gSavedOperationMode = gOperationMode;
    gOperationMode = QStringLiteral("查室");
    commands().Cxdkjz();
    f.show();
    f.setListCaption(platform::TrimRight(gSchoolShortName) + QStringLiteral("  教室"));
    fillFloatingList(true, false);
    f.chooseLayer(boxes().layerBoxIndex());
    // The room last chosen in the room box, whichever rooms are selected now.
    if (mLastRoomChosen > 0) {
        // The shared code is set as well, since a teacher may have been chosen after the room and
        // would still stand in it.
        gSelectedTeacherOrRoomCode = mLastRoomChosen;
        chooseFloatingItem(mLastRoomChosen);
    } else {
        ShowInfo(QStringLiteral("请在教室框内选择一个教室。"));
    }
}

void KbTeacherBox::fillFloatingList(bool rooms, bool always)
{
    const check::FloatingWindowCalls& f = check::floatingWindow();
    const QStringList wanted = rooms ? check::roomLines() : check::teacherLines();
    // A sorted copy is compared, so the order in the window does not matter: "002", "001" matches
    // "001", "002" and the user's order is kept. This relies on the wanted lines already being in
    // sorted order.
    QStringList held = f.listItems();
    std::sort(held.begin(), held.end());
    // A list in name order holds the same items; a list of classes or of the other kind is refilled.
    if (always || held != wanted)
        f.setListItems(wanted);
}

void KbTeacherBox::chooseFloatingItem(int code)
{
    const check::FloatingWindowCalls& f = check::floatingWindow();
    const QStringList items = f.listItems();
    // The search goes by code and not by position, as the window may list its entries in name
    // order. A code that is not listed leaves the window's choice unchanged.
    for (int i = 0; i < items.size(); ++i)
        if (platform::ValInt(items[i].left(3)) == code) {
            f.chooseListItem(i);
            return;
        }
}

// ---- The teacher box read and set for the window's commands ----------------------------------------------

bool KbTeacherBox::emptyQuickFind()
{
    // The field is emptied without its change handler, so the teacher list stays as the search
    // left it. The result tells the caller that there was a search and the list may be shortened.
    const QSignalBlocker quiet(ctl.TxtJskz);
    if (ctl.TxtJskz->text().isEmpty())
        return false;
    ctl.TxtJskz->clear();
    return true;
}

void KbTeacherBox::clearQuickFind()
{
    // Here the change handler does run if there was text, and outside "人师" it puts the full
    // teacher list back.
    ctl.TxtJskz->clear();
}

int KbTeacherBox::selectedTeacherCount() const
{
    return int(ctl.LstJs->selectedItems().size());
}

QString KbTeacherBox::currentTeacherText() const
{
    const QListWidgetItem* item = ctl.LstJs->currentItem();
    return item ? item->text() : QString();
}

void KbTeacherBox::clearCurrentTeacher()
{
    ctl.LstJs->setCurrentRow(-1);
}

void KbTeacherBox::showFrames()
{
    ctl.FraJs->show();
    // A school without rooms never gets the room frame through this call, whereas showRoomFrame
    // follows its argument without asking.
    if (gRoomCount > 0)
        ctl.FraJshi->show();
}

void KbTeacherBox::enableTeacherFrame(bool on)
{
    ctl.FraJs->setEnabled(on);
}

void KbTeacherBox::enableRoomFrame(bool on)
{
    ctl.FraJshi->setEnabled(on);
}

int KbTeacherBox::selectedRoomCount() const
{
    return int(ctl.LstJshi->selectedItems().size());
}

int KbTeacherBox::currentRoomCode() const
{
    // The current entry counts here whether it is selected or not; chosenRoomCode is the one that
    // prefers a selected entry.
    const QListWidgetItem* item = ctl.LstJshi->currentItem();
    return item ? platform::ValInt(item->text().left(3)) : 0;
}

void KbTeacherBox::clearTeacherSelection()
{
    ctl.LstJs->clearSelection();
}

void KbTeacherBox::showRoomFrame(bool on)
{
    ctl.FraJshi->setVisible(on);
}

void KbTeacherBox::showTeacherBoxTip(bool on)
{
    ctl.LstJs->setToolTip(on ? kTeacherBoxTip : QString());
}

int KbTeacherBox::chosenTeacherCode() const
{
    // Zero when nothing is selected, even if an entry is current.
    return chosenItemCode(chosenItemOf(ctl.LstJs));
}

int KbTeacherBox::chosenRoomCode() const
{
    return chosenItemCode(chosenItemOf(ctl.LstJshi));
}

QString KbTeacherBox::chosenTeacherText() const
{
    const QListWidgetItem* item = chosenItemOf(ctl.LstJs);
    return item ? item->text() : QString();
}

void KbTeacherBox::selectFirstTeacherItem()
{
    const QSignalBlocker quiet(ctl.LstJs);
    // This selects the entry without making it current and without signals, so code that reads the
    // current item does not see it yet.
    if (ctl.LstJs->count() > 0)
        ctl.LstJs->item(0)->setSelected(true);
}

std::vector<int> KbTeacherBox::selectTeachersWhere(const std::function<bool(int)>& chosen)
{
    std::vector<int> codes;
    const QSignalBlocker quiet(ctl.LstJs);
    for (int i = 0; i < ctl.LstJs->count(); ++i) {
        const int code = chosenItemCode(ctl.LstJs->item(i));
        // The test is asked once per entry and also sees code 0 when the entry "000无" is in the
        // box. Entries it rejects are deselected, so the old selection does not survive.
        const bool on = chosen(code);
        ctl.LstJs->item(i)->setSelected(on);
        if (on)
            codes.push_back(code);
    }
    return codes;
}

std::vector<int> KbTeacherBox::selectedTeacherCodes() const
{
    return selectedCodesIn(ctl.LstJs);
}

std::vector<int> KbTeacherBox::selectedRoomCodes() const
{
    return selectedCodesIn(ctl.LstJshi);
}

QStringList KbTeacherBox::selectedEntries(bool rooms) const
{
    const QListWidget* box = rooms ? ctl.LstJshi : ctl.LstJs;
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        if (box->item(i)->isSelected())
            items << box->item(i)->text();
    return items;
}

void KbTeacherBox::listEveryTeacherAndNone()
{
    const QSignalBlocker quiet(ctl.LstJs);
    ctl.LstJs->clear();
    // This entry has code 0 and stands first, where pointAtTeacher looks for it and skips it.
    ctl.LstJs->addItem(QStringLiteral("000无"));
    for (int t = 1; t <= gTeacherCount; ++t)
        ctl.LstJs->addItem(NumberZeroPadded(3, t)
            + (gTeacherNames.inBounds({ 0, t }) ? platform::TrimRight(gTeacherNames(0, t)) : QString()));
}

void KbTeacherBox::pointAtTeacher(int code)
{
    QListWidget* box = ctl.LstJs;
    const QSignalBlocker quiet(box);
    // The entry "000无" is stepped over, so its selection is not touched and asking for code 0 does
    // not land on it.
    const int first = box->count() > 0 && box->item(0)->text().startsWith(u"000") ? 1 : 0;
    for (int i = first; i < box->count(); ++i) {
        const bool his = chosenItemCode(box->item(i)) == code;
        box->item(i)->setSelected(his);
        // NoUpdate moves the current row without changing the selection just set. If no entry has
        // the code, nothing is selected among the teachers and the current row stays where it was.
        if (his)
            box->setCurrentRow(i, QItemSelectionModel::NoUpdate);
    }
}

void KbTeacherBox::selectRoomsWhere(const std::function<bool(int)>& chosen)
{
    const QSignalBlocker quiet(ctl.LstJshi);
    // As with the teachers, each entry is set on or off, so rooms selected before are dropped
    // unless the test accepts them.
    for (int i = 0; i < ctl.LstJshi->count(); ++i)
        ctl.LstJshi->item(i)->setSelected(chosen(chosenItemCode(ctl.LstJshi->item(i))));
}

void KbTeacherBox::listEveryRoom()
{
    const QSignalBlocker quiet(ctl.LstJshi);
    ctl.LstJshi->clear();
    for (int r = 1; r <= gRoomCount; ++r)
        ctl.LstJshi->addItem(
            NumberZeroPadded(3, r) + (gRoomNames.inBounds({ r }) ? gRoomNames[r] : QString()));
}

void KbTeacherBox::beginPlacing(bool byTeacher, bool lockList)
{
    // The list is locked on request, but the quick find is disabled for any placing by teacher,
    // since typing there could change which teacher is selected.
    if (lockList)
        (byTeacher ? ctl.LstJs : ctl.LstJshi)->setEnabled(false);
    if (byTeacher)
        ctl.TxtJskz->setEnabled(false);
}

void KbTeacherBox::endPlacing(bool byTeacher)
{
    if (!byTeacher) {
        ctl.LstJshi->setEnabled(true);
        return;
    }
    // Emptying the field runs its change handler. Whether the full list comes back depends on
    // gOperationMode: it does if the state "人师" has already been left, and not before.
    clearQuickFind();
    ctl.LstJs->setEnabled(true);
    ctl.TxtJskz->setEnabled(true);
}

void KbTeacherBox::watchCutTexts(QObject* tips)
{
    // Qt asks the filter installed last first. If tips is added after connectHandlers, it sees a
    // press before KbPressAfterSelection does and once more when that filter sends the press
    // again, so it must bear seeing the same press twice.
    for (QListWidget* box : { ctl.LstJs, ctl.LstJshi })
        box->viewport()->installEventFilter(tips);
}

void KbTeacherBox::hideFrames()
{
    ctl.FraJs->hide();
    ctl.FraJshi->hide();
}
