// The scheduling window's views of several timetables at once: several classes, teachers or rooms, a
// screenful at a time with the paging question, and the periods at which the selected teachers or rooms
// all have lessons or are all free; and the grid titles enabled again when the floating window closes.
#include "adjust/gui/FrmKb.h"

#include "adjust/KbBoxes.h"
#include "adjust/KbCells.h"
#include "adjust/KbHighlights.h"
#include "adjust/KbMulti.h"
#include "check/FloatingWindowLink.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Colors.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "windows/gui/WindowKit.h"

#include <QGroupBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <algorithm>

using namespace Module1;

namespace {

const QString kMultiLineEnd = QStringLiteral("\r\n");
constexpr int kMultiCornerBack = 0xFF8080;

// The kind of timetable a screenful draws and the texts it shows.
struct MultiView {
    // Picks the drawing call for every filled grid of a screenful: Xssbyzk when true, Xsrbyzk when
    // false.
    bool rooms = false;
    QString stateWord; // gOperationMode
    QString label; // LblZt
    QString description; // LblZt1
    QString hint;
    QString selectionMessage;
    QString question;
    QString titleTip;
    // When true the per-grid call to Jcjskbtttkjs is skipped, since the grids then take their
    // colouring from the state word.
    bool commonPeriods = false;
    bool busy = false;
    // Filled only by commonPeriodsView, and shown by runCommonPeriodsView once the paging is over.
    QString noCommonMessage;
};

MultiView teachersView()
{
    MultiView v;
    v.stateWord = v.label = QStringLiteral("多师");
    v.description = QStringLiteral("多张教师课表");
    v.hint = QStringLiteral("　　同时显示多张教师课表。") + kMultiLineEnd
        + QStringLiteral("　　在班级框单击某班级就退出“多师”状态。");
    v.selectionMessage = QStringLiteral("请按下SHIFT或CTRL并在教师框中单击选择多个教师！");
    v.question = QStringLiteral("继续显示其余教师课表吗？");
    v.titleTip = QStringLiteral("在此单击显示详细的教师课表");
    return v;
}

// Puts the texts of all four views together from two flags. With rooms true and busy false, who is
// "多室" and what is "同时无课", so the state word and description become "多室同时无课" while the label is
// only "无课".
MultiView commonPeriodsView(bool rooms, bool busy)
{
    MultiView v;
    v.rooms = rooms;
    v.commonPeriods = true;
    v.busy = busy;
    const QString who = rooms ? QStringLiteral("多室") : QStringLiteral("多人");
    const QString what = busy ? QStringLiteral("同时有课") : QStringLiteral("同时无课");
    // The room words must go on beginning with "多室": lbl_Click recognises every room view by that
    // prefix, with or without the common-period ending.
    v.stateWord = v.description = who + what;
    v.label = busy ? QStringLiteral("有课") : QStringLiteral("无课");
    v.hint = (rooms ? QStringLiteral("　　教室课表中红色和橙色为")
                    : QStringLiteral("　　教师课表中红色和橙色为"))
        + who + what + QStringLiteral("。") + kMultiLineEnd + QStringLiteral("　　在班级框单击某班级就退出“")
        + who + what + QStringLiteral("”状态。");
    v.selectionMessage = rooms ? QStringLiteral("请按下SHIFT或CTRL并在教室框中单击选择多个教室！")
                               : QStringLiteral("请按下SHIFT或CTRL并在教师框中单击选择多个教师！");
    v.question
        = rooms ? QStringLiteral("继续显示其余教室课表吗？") : QStringLiteral("继续显示其余教师课表吗？");
    v.titleTip
        = rooms ? QStringLiteral("在此单击显示详细的教室课表") : QStringLiteral("在此单击显示详细的教师课表");
    v.noCommonMessage = (rooms ? QStringLiteral("被选的这些教室没有") : QStringLiteral("被选的这些教师没有"))
        + what + QStringLiteral("的节次！");
    return v;
}

} // namespace

void FrmKb::connectMultiEntries()
{
    commands().setCommand(QStringLiteral("MnuDb"), [this] { MnuDb_Click(); });
    commands().setCommand(QStringLiteral("MnuDs"), [this] { MnuDs_Click(); });
    commands().setCommand(QStringLiteral("MnuDshi"), [this] { MnuDshi_Click(); });
    commands().setCommand(QStringLiteral("MnuDrtsyk"), [this] { MnuDrtsyk_Click(); });
    commands().setCommand(QStringLiteral("MnuDrtswk"), [this] { MnuDrtswk_Click(); });
    commands().setCommand(QStringLiteral("MnuDstsyk"), [this] { MnuDstsyk_Click(); });
    commands().setCommand(QStringLiteral("MnuDstswk"), [this] { MnuDstswk_Click(); });
}

void FrmKb::enableGridTitles()
{
    // mGridCount is what the session says is in use and kGrids is the fixed limit on the index.
    // Both are tested so that title() is not asked for a position outside the range.
    for (int g = 0; g < m_session.mGridCount && g < kGrids; ++g)
        grids().title(size_t(g))->setEnabled(true);
}

// ---- Several teachers or rooms, and the common periods
// -------------------------------------------------------

namespace {

// The paging of the teacher and room views: screenful by screenful until every selected code is shown
// or the user stops.
void showTeacherOrRoomScreenfuls(FrmKb& w, const MultiView& v, const std::vector<int>& codes)
{
    schedule::SchedulingSession& s = w.session();
    int from = 0;
    for (;;) {
        // Worked out again for each screenful from the present grid rows and columns, so a change
        // in the grid layout between two screenfuls is taken into account.
        const int capacity = adjust::MultiGridCapacity(
            w.grids().gridRows(), w.grids().gridColumns(), gClassToTeacherWidthRatio, s.mClassGridStyle);
        // A negative capacity is raised to 0 before it reaches the paging. The result carries the
        // codes for this screen and the position in codes where the next one starts.
        const adjust::Screenful screen = adjust::NextScreenful(codes, from, std::max(0, capacity));
        w.grids().Qbkbyc();
        // Starts at 1 because grid 0 is the class grid, which stays visible beside the others. The
        // capacity, the fixed limit and the session's grid count each end the loop, whichever is
        // reached first.
        for (int g = 1; g <= capacity && g < FrmKb::kGrids && g < s.mGridCount; ++g) {
            gCurrentGridIndex = g;
            // The position in the screen's codes, one less than the grid number: grid 3 takes
            // codes[2], and its title and grid are reached again as i + 1.
            const std::size_t i = std::size_t(g - 1);
            if (i < screen.codes.size()) {
                const int code = screen.codes[i];
                if (v.rooms)
                    w.grids().Xssbyzk(code, g);
                else
                    w.grids().Xsrbyzk(code, g, 0, 0, s.mCourse);
                // Runs after the timetable has been drawn, and only for filled grids; the grids
                // left over take the other branch and are cleared instead.
                w.grids().Xsk00(g, kMultiCornerBack, platform::kSysButtonFace, QStringLiteral("  "));
                w.grids().grid(i + 1)->setToolTip(QString());
                // The grids colour the common periods themselves (the state word tells them to).
                if (!v.commonPeriods && !v.rooms)
                    w.grids().Jcjskbtttkjs(code, g);
                w.grids().title(i + 1)->show();
                w.grids().grid(i + 1)->show();
            } else {
                // A short last screen must not keep timetables of the screen before. With a
                // capacity of 6 and 2 codes left, grids 1 and 2 are drawn, and grids 3 to 6 are
                // emptied and hidden here.
                w.grids().clearGridTitle(i + 1);
                w.grids().Qyzbxs(g);
                w.grids().title(i + 1)->hide();
                w.grids().grid(i + 1)->hide();
            }
            w.grids().title(i + 1)->setToolTip(v.titleTip);
        }
        // Leaves the shared index one past the last grid that could be used: capacity 6 with 20
        // grids gives 7, capacity 30 with 20 grids gives 20. Code that draws through
        // gCurrentGridIndex therefore has to set it first, as lbl_Click and MnuDb_Click do.
        gCurrentGridIndex = std::min(capacity, s.mGridCount - 1) + 1;
        w.grids().title(0)->setToolTip(QStringLiteral("在此单击显示详细的班级课表"));
        w.grids().title(0)->show();
        w.grids().grid(0)->show();
        w.grids().arrangeClassWeeks();
        // The end test comes before the question, so the user is not asked to continue once the
        // last code has been shown. Answering no leaves the present screenful in place.
        from = screen.next;
        if (from >= int(codes.size()))
            break;
        if (!AskYesNo(v.question))
            break;
    }
}

// The start shared by the teacher and room views, of which `selected` are selected: the selection check,
// swapping and undo off, the state.
bool startMultiView(FrmKb& w, const MultiView& v, int selected)
{
    // Common periods and side-by-side views need at least two timetables. The refusal comes before
    // the state word, labels and hint are touched, so the window stays in its former state.
    if (selected < 2) {
        ShowInfo(v.selectionMessage);
        w.grids().Qbrbbtdsbb();
        return false;
    }
    w.commands().Dkjz();
    w.commands().Cxdkjz();
    // Must come before the next line, which overwrites the word being saved. The new word has to
    // be in place before any grid is drawn, because the grids read it to decide on their
    // colouring.
    gSavedOperationMode = gOperationMode;
    gOperationMode = v.stateWord;
    w.commands().setStateLabels(v.label, v.description);
    w.boxes().Xsts(v.hint);
    return true;
}

// Shared body of the four common-period commands. It enters the state, scans all selected codes
// for periods, stores the two result lists in globals, and only then draws the screenfuls.
void runCommonPeriodsView(FrmKb& w, bool rooms, bool busy)
{
    const MultiView v = commonPeriodsView(rooms, busy);
    KbTeacherBox& box = w.teacherBox();
    if (!startMultiView(w, v, rooms ? box.selectedRoomCount() : box.selectedTeacherCount()))
        return;
    if (rooms)
        box.enableRoomFrame(true);
    else
        box.enableTeacherFrame(true);
    const std::vector<int> codes = rooms ? box.selectedRoomCodes() : box.selectedTeacherCodes();
    // One scan covers the whole selection, not one screenful. With 10 teachers on screens of 6, a
    // period counts as common only by the timetables of all 10, and both screens work from the
    // same lists.
    const adjust::CommonPeriodLists lists = adjust::ScanCommonPeriods(codes, rooms, busy);
    gPeriodsNotCommonList = lists.notCommon;
    gPeriodsBlockedList = lists.blocked;
    showTeacherOrRoomScreenfuls(w, v, codes);
    // Asked after the paging, so the timetables have been shown even when nothing is common, and
    // the message also comes when the user stopped before the last screen.
    if (adjust::NoCommonPeriod(lists))
        ShowInfo(v.noCommonMessage);
    w.grids().Qbrbbtdsbb();
}

} // namespace

void FrmKb::MnuDs_Click()
{
    const MultiView v = teachersView();
    if (!startMultiView(*this, v, teacherBox().selectedTeacherCount()))
        return;
    teacherBox().enableTeacherFrame(true);
    // A copy of its own, because the loop below changes it. Codes past gTeacherCount are set to 0
    // and not erased, so the vector keeps its length: with 80 teachers, {12, 95, 7} becomes {12,
    // 0, 7}.
    std::vector<int> codes = teacherBox().selectedTeacherCodes();
    // Codes outside the teacher table are shown as nothing.
    for (int& c : codes)
        if (c > gTeacherCount)
            c = 0;
    showTeacherOrRoomScreenfuls(*this, v, codes);
    grids().Qbrbbtdsbb();
}

// Does not go through startMultiView: here Cxdkjz runs before the selection is checked, so it
// takes effect even when the command is refused, and Dkjz is not called at all.
void FrmKb::MnuDshi_Click()
{
    MultiView v;
    v.rooms = true;
    v.stateWord = v.label = QStringLiteral("多室");
    v.description = QStringLiteral("多张教室课表");
    v.hint = QStringLiteral("　　同时显示多张教室课表。") + kMultiLineEnd
        + QStringLiteral("　　在班级框单击某班级就退出教室状态。");
    v.selectionMessage = QStringLiteral("请按下SHIFT或CTRL并在教室框中单击选择多个教室！");
    v.question = QStringLiteral("继续显示其余教室课表吗？");
    v.titleTip = QStringLiteral("在此单击显示详细的教室课表");
    commands().Cxdkjz();
    if (teacherBox().selectedRoomCount() < 2) {
        ShowInfo(v.selectionMessage);
        grids().Qbrbbtdsbb();
        return;
    }
    gSavedOperationMode = gOperationMode;
    gOperationMode = v.stateWord;
    commands().setStateLabels(v.label, v.description);
    boxes().Xsts(v.hint);
    // Set before the drawing starts; unlike the other views, this one resets the session's text
    // colour itself.
    m_session.mCellTextColour = 0;
    // The selected codes are read here, before listEveryRoom clears the selection. Swapping the
    // two calls would leave nothing to draw.
    showTeacherOrRoomScreenfuls(*this, v, teacherBox().selectedRoomCodes());
    // The room box as the window opens it: every room in code order, nothing selected.
    teacherBox().listEveryRoom();
    grids().Qbrbbtdsbb();
}

void FrmKb::MnuDrtsyk_Click()
{
    runCommonPeriodsView(*this, false, true);
}

void FrmKb::MnuDrtswk_Click()
{
    runCommonPeriodsView(*this, false, false);
}

void FrmKb::MnuDstsyk_Click()
{
    runCommonPeriodsView(*this, true, true);
}

void FrmKb::MnuDstswk_Click()
{
    runCommonPeriodsView(*this, true, false);
}

// ---- Several classes
// ---------------------------------------------------------------------------------------------

void FrmKb::Xsdbbbzy(int h)
{
    // The last screen of classes usually has more grids than classes left. A position past the end
    // of the box empties the current grid and draws nothing.
    if (h >= boxes().listCount(schedule::ListBox::LstBj)) {
        grids().Qyzbxs(gCurrentGridIndex);
        return;
    }
    // h counts in the class box as it stands now, which MnuDb_Click has cut down to the selected
    // classes, so 0 is the first selected class and not the first class of the school. Bjksnjbj
    // returns its grade and class through nj and bj.
    int nj = 0, bj = 0;
    boxes().Bjksnjbj(h, nj, bj);
    grids().Xsbb(nj, bj, gCurrentGridIndex);
    grids().Xsk00(gCurrentGridIndex, kMultiCornerBack, platform::kSysHighlight, QString());
}

// Draws the selected classes by box position: each round narrows the class box to the selection,
// lets Xsdbbbzy fill one grid per position, then restores the box. Unlike the teacher views, a
// refused selection returns without calling Qbrbbtdsbb.
void FrmKb::MnuDb_Click()
{
    if (boxes().listSelectedCount(schedule::ListBox::LstBj) < 2) {
        ShowInfo(QStringLiteral("请按下SHIFT或CTRL并在班级框中单击选择多个班级！"));
        return;
    }
    // The box's items and selection, put back once the grids are filled.
    const KbClassBox::ListState saved = classBox().saveState();
    // Taken from the saved state and not from the box, because the box's own contents are replaced
    // in every round.
    const QStringList chosen = [&saved] {
        QStringList list;
        for (int i = 0; i < saved.items.size(); ++i)
            if (saved.selected[std::size_t(i)])
                list << saved.items[i];
        return list;
    }();
    // The next box position to draw, carried from one screenful to the next. It also advances for
    // grids left empty: 8 classes on screens of 6 give 6 after the first round and 12 after the
    // second, which ends the loop since 12 is not below 8.
    int classesFilled = 0;
    for (;;) {
        commands().Cxdkjz();
        commands().Dkjz();
        gSavedOperationMode = gOperationMode;
        gOperationMode = QStringLiteral("多班");
        commands().setStateLabels(QStringLiteral("多班"), QStringLiteral("多张班级课表"));
        boxes().Xsts(QStringLiteral("　　同时显示多张班级课表。") + kMultiLineEnd
            + QStringLiteral("　　在班级框单击某班级就退出“多班”状态。"));
        grids().grid(0)->setEnabled(true);
        // Only the selected classes in the box while their grids are drawn.
        classBox().listOnly(chosen);
        const int capacity = adjust::MultiGridCapacity(
            grids().gridRows(), grids().gridColumns(), gClassToTeacherWidthRatio, m_session.mClassGridStyle);
        grids().Qbkbyc();
        for (int g = 1; g <= capacity && g < kGrids && g < m_session.mGridCount; ++g) {
            gCurrentGridIndex = g;
            Xsdbbbzy(classesFilled);
            ++classesFilled;
            grids().grid(size_t(g))->setToolTip(QString());
            grids().title(size_t(g))->setToolTip(QString());
            // Xsdbbbzy does not report whether it drew a class, so the title text decides: a grid
            // whose title is empty after the call is hidden together with that title.
            const bool titled = !grids().title(size_t(g))->text().isEmpty();
            grids().title(size_t(g))->setVisible(titled);
            grids().grid(size_t(g))->setVisible(titled);
        }
        // Put back before the question is asked, so the user sees the full class list with the
        // original selection while deciding. This is why listOnly has to run again at the start of
        // each round.
        classBox().restoreState(saved);
        grids().title(0)->show();
        grids().grid(0)->show();
        // The classes' weeks beside the class grid, as large as the free part of the area allows.
        grids().arrangeClassWeeks();
        // All classes shown ends the loop without a question, but only when there was room for at
        // least one grid. With no capacity classesFilled does not move, and the user's answer
        // alone ends the loop.
        if (classesFilled >= int(chosen.size()) || capacity <= 0) {
            if (capacity > 0)
                break;
        }
        if (!AskYesNo(QStringLiteral("继续显示其余班级课表吗？")))
            break;
    }
    grids().Qbrbbtdsbb();
}

// ---- Grid titles: the timetable of a grid in the floating timetable window
// ---------------------------------

namespace {

// Each item is two digits of grade, two digits of class, then the name, so class 3 of grade 7
// starts with "0703". floatingClassPosition relies on this four-character prefix. A first grade
// below 1 gives an empty list.
QStringList floatingClassItems()
{
    QStringList items;
    for (int g = gFirstGrade; g >= 1 && g <= gLastGrade; ++g)
        for (int c = 1; gClassesPerGrade.inBounds({ g }) && c <= gClassesPerGrade[g]; ++c)
            items << NumberZeroPadded(2, g) + NumberZeroPadded(2, c) + gClassNames(g, c);
    return items;
}

// The position of the class named `name` in the floating window's list (the name from an item's fifth
// character on), -1 when none.
int floatingClassPosition(const QStringList& items, const QString& name)
{
    // Only the item is trimmed on the right, so the name has to arrive without trailing blanks to
    // match. The first match wins when two classes share a name.
    for (int i = 0; i < items.size() && i <= gTotalClassCount; ++i)
        if (platform::TrimRight(items[i].mid(4)) == name)
            return i;
    return -1;
}

// Turns a colour with red in its lowest byte into the style sheet's red-green-blue order: 0x0080FF
// gives "background:#ff8000;". Padding to two digits matters, since a blue of 0 would otherwise
// shorten the colour to five digits.
QString gridTitleBackStyle(int bgr)
{
    return QStringLiteral("background:#%1%2%3;")
        .arg(bgr & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((bgr >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((bgr >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

const QString kTitleClickWindowName = QStringLiteral("排课调课窗体");

QString schoolCaption(const char16_t* what)
{
    return platform::TrimRight(gSchoolShortName) + QStringLiteral("  ") + QString::fromUtf16(what);
}

} // namespace

void FrmKb::connectGridTitles()
{
    const windows::Guard guard(this, kTitleClickWindowName);
    for (int i = 0; i < kGrids; ++i)
        guard.onClick(grids().title(size_t(i)), [this, i] { lbl_Click(i); });
    // While this window exists the floating window reaches it through these.
    check::FloatingWindowHost& host = check::floatingWindowHost();
    // Each function looks the window up when it is called and does not hold on to this object, so
    // it can still be called after the window has gone. It then falls back to gTimetableLayer, an
    // empty rectangle or a null store, and callers of timetableStore must expect that null.
    host.layerShown = [] {
        const FrmKb* kb = platform::Forms::find<FrmKb>();
        return kb ? kb->boxes().HCqls() : gTimetableLayer;
    };
    host.enableGridTitles = [] {
        if (FrmKb* kb = platform::Forms::find<FrmKb>())
            kb->enableGridTitles();
    };
    host.frameGeometry = [] {
        const FrmKb* kb = platform::Forms::find<FrmKb>();
        return kb ? kb->frameGeometry() : QRect();
    };
    host.timetableStore = []() -> schedule::TimetableStore* {
        FrmKb* kb = platform::Forms::find<FrmKb>();
        return kb ? &kb->store() : nullptr;
    };
    registerSchedulingCheckHost();
}

// Works in three steps: switch the state word, decide from the word and the grid number whether
// the title stands for a class, a teacher or a room, then fill the floating window's list and
// choose the item.
void FrmKb::lbl_Click(int index)
{
    // Nothing happens, not even the state switch, when no floating window has registered its show
    // function.
    const check::FloatingWindowCalls& f = check::floatingWindow();
    if (index < 0 || index >= kGrids || !f.show)
        return;
    // The state switch comes first: the floating window's load reads the state word.
    const QString state = gOperationMode;
    const bool placing = state == u"人师" || state == u"人室";
    // From these two states the old word is not saved in gSavedOperationMode, while the branches
    // below do save it.
    if (state == u"调课" || state == u"机排") {
        if (index == 0) {
            gOperationMode = QStringLiteral("查班");
            commands().setStateLabels(QStringLiteral("查班"), QStringLiteral("查看班级课表"));
        } else {
            gOperationMode = QStringLiteral("查师");
        }
    } else if (index == 0 && !placing && state != u"人班") {
        gSavedOperationMode = state;
        gOperationMode = QStringLiteral("查班");
    } else if (index > 0 && !placing && state != u"多师" && state != u"多班" && !state.startsWith(u"多室")) {
        gSavedOperationMode = state;
        gOperationMode = QStringLiteral("查师");
    }
    const QString title = grids().title(size_t(index))->text();
    if (title.isEmpty()) {
        ShowInfo(QStringLiteral("框内有内容，单击才有效！"));
        return;
    }
    gCurrentGridIndex = index;
    // A reference to the global and not a copy, so the tests below see the word as just switched,
    // while state still holds the one from before the click.
    const QString& mode = gOperationMode;
    // Grid 0 normally holds a class and the others teachers, but the placing states turn this
    // round: in "人师" the title of grid 0 opens a teacher and that of grid 3 a class. "查师" reached
    // from "人师" keeps the class reading for the smaller grids.
    enum class Opens { Class, Teacher, Room } opens = Opens::Teacher;
    if (index == 0)
        opens = mode == u"人室" ? Opens::Room : mode == u"人师" ? Opens::Teacher : Opens::Class;
    else if (mode == u"人师" || mode == u"人室" || mode == u"多班"
        || (mode == u"查师" && gSavedOperationMode == u"人师"))
        opens = Opens::Class;
    else if (mode.startsWith(u"多室"))
        opens = Opens::Room;
    const int layerRow = boxes().layerBoxIndex();

    if (opens == Opens::Class) {
        f.show();
        f.setListCaption(schoolCaption(u"班级"));
        const QString name = adjust::ClassNameOfTitle(title, gClassNameWidth);
        int at = floatingClassPosition(f.listItems(), name);
        // The list is replaced only when the full class list does contain the name; otherwise it
        // stays as it is, nothing is chosen, and only the layer is set.
        if (at < 0 && floatingClassPosition(floatingClassItems(), name) >= 0) {
            // A list left with teachers or rooms by an earlier view gets the classes back.
            f.setListItems(floatingClassItems());
            at = floatingClassPosition(f.listItems(), name);
        }
        if (at >= 0)
            f.chooseListItem(at);
        f.chooseLayer(layerRow);
        return;
    }
    if (opens == Opens::Room) {
        // Stored before the floating window is shown, then used to choose the room once the list
        // has been filled.
        gSelectedTeacherOrRoomCode = grids().gridCode(index);
        f.show();
        f.setListCaption(schoolCaption(u"教室"));
        KbTeacherBox::fillFloatingList(true, mode == u"人室");
        KbTeacherBox::chooseFloatingItem(gSelectedTeacherOrRoomCode);
        return;
    }
    const int teacher = grids().gridCode(index);
    if (mode == u"查师" && index > 0) {
        // Only the clicked title gets the lesson colour. The other course rows have their style
        // cleared, which removes the mark of an earlier click.
        for (int i = 1; i <= grids().mClassCourseRows && i < kGrids; ++i)
            grids().title(size_t(i))->setStyleSheet(
                i == index ? gridTitleBackStyle(adjust::highlight::Lesson) : QString());
        const int nj = boxes().HNj(), bj = boxes().HBj();
        if (nj > 0 && bj > 0) {
            // The class grid is redrawn first and the cells for the clicked teacher are coloured
            // on top. In the other order the redraw could wipe out the marks.
            grids().Hfbbxs(nj, bj);
            platform::TimetableGrid* g = grids().grid(0);
            // With orientation 1 the rows are weekdays and the columns periods; otherwise the
            // reverse. Row or column 0 is the heading, so with gFirstWeekday 2 the first day row
            // gives 1 + 2 - 1 = 2.
            if (gTimetableOrientation == 1) {
                mSelectedWeekday = g->row() + gFirstWeekday - 1;
                mSelectedPeriod = g->col();
            } else {
                mSelectedPeriod = g->row();
                mSelectedWeekday = g->col() + gFirstWeekday - 1;
            }
            for (const adjust::MarkedCell& m : adjust::TitleClickCells(nj, bj, teacher)) {
                const adjust::CellAddress a = adjust::CellOf(m.day, m.period);
                // A marked cell outside the grid's present size is skipped, so a day or period the
                // grid has no row or column for is never addressed.
                if (a.row < g->rows() && a.col < g->cols())
                    g->setCellBackColor(a.row, a.col, m.colour);
            }
            // The current cell is left on the last cell looked at.
            const adjust::CellAddress last = adjust::CellOf(gLastWeekday, gPeriodsPerDay);
            if (last.row < g->rows() && last.col < g->cols()) {
                g->setRow(last.row);
                g->setCol(last.col);
            }
        }
    }
    commands().Cxdkjz();
    // A grid code of 0 means no teacher. This is tested after the titles and cells are coloured,
    // so a refused click may still have changed the marks.
    if (teacher == 0) {
        ShowInfo(QStringLiteral("请在教师框内选择教师！"));
        return;
    }
    f.show();
    f.setListCaption(schoolCaption(u"教师"));
    KbTeacherBox::fillFloatingList(false, false);
    // The list has to be filled before an item in it can be chosen, so chooseFloatingItem comes
    // after fillFloatingList.
    f.chooseLayer(layerRow);
    KbTeacherBox::chooseFloatingItem(teacher);
    // The height is passed in twips, 300 less than this window's: at 15 twips to a pixel, 800
    // pixels give 12000 - 300 = 11700.
    f.growAndPlace(90, int(platform::pixelsToTwips(height())) - 300);
}
