// The scheduling window's teacher box, room box and course box: the teacher orders and quick find, a teacher
// or room chosen (its grids and lessons marked, its commands enabled, its part in guided placing and
// substitution), and a course clicked (its lessons marked, its teachers and room chosen, or in the guided
// placing by teacher or room the classes still to place).
#include "adjust/gui/FrmKb.h"

#include "adjust/KbCells.h"
#include "adjust/KbHighlights.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/QuickFind.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/TimetableStore.h"
#include "windows/gui/WindowKit.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace Module1;

namespace {

const QString kBoxesWindowName = QStringLiteral("排课调课窗体");
const QString kTeacherBoxTip = QStringLiteral("左击某教师再右击显示详细的教师课表");
const QString kRoomBoxTip = QStringLiteral("左击某教室再右击显示详细的教室课表");

// Runs a box's press handler once the list has applied the press to its selection and current item.
class KbBoxPressFilter final : public QObject {
public:
    KbBoxPressFilter(QObject* parent, std::function<void(Qt::MouseButton)> handler)
        : QObject(parent)
        , m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress || m_inside)
            return false;
        m_inside = true;
        QCoreApplication::sendEvent(watched, event);
        m_inside = false;
        m_handler(static_cast<QMouseEvent*>(event)->button());
        return true;
    }

private:
    std::function<void(Qt::MouseButton)> m_handler;
    bool m_inside = false;
};

int boxItemCode(const QListWidgetItem* item)
{
    return item ? platform::ValInt(item->text().left(3)) : 0;
}

QStringList boxItemTexts(const QListWidget* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->item(i)->text();
    return items;
}

// Whether the class data give the teacher (item 2) or the room (item 5) to one of the class's courses.
bool classHasTeacherOrRoom(int g, int c, int item, int code)
{
    if (g <= 0 || c <= 0 || !gClassCourseCount.inBounds({ g, c }))
        return false;
    for (int r = 1; r <= gClassCourseCount(g, c); ++r)
        if (gClassCourseData(r, item, g, c) == code)
            return true;
    return false;
}

} // namespace

void FrmKb::connectBoxes()
{
    const windows::Guard guard(this, kBoxesWindowName);
    boxes().lstJs()->setToolTip(kTeacherBoxTip);
    boxes().lstJshi()->setToolTip(kRoomBoxTip);
    boxes().optDm()->setToolTip(QStringLiteral("教师按序号排列"));
    boxes().optXm()->setToolTip(QStringLiteral("教师按拼音排列"));
    boxes().txtJskz()->setStyleSheet(QStringLiteral("background:#c0ffc0;"));
    const auto press = [this](QListWidget* box, void (FrmKb::*handler)(Qt::MouseButton)) {
        box->viewport()->installEventFilter(new KbBoxPressFilter(box, [this, handler](Qt::MouseButton b) {
            windows::runHandler(kBoxesWindowName, [this, handler, b] { (this->*handler)(b); });
        }));
    };
    press(boxes().lstBj(), &FrmKb::LstBj_MouseDown);
    connectClassBoxKeys();
    press(boxes().lstJs(), &FrmKb::LstJs_MouseDown);
    press(boxes().lstJshi(), &FrmKb::LstJshi_MouseDown);
    guard.onClick(boxes().lstKc(), [this] { LstKc_Click(); });
    guard.onClick(boxes().optDm(), [this] { OptDm_Click(); });
    guard.onClick(boxes().optXm(), [this] { OptXm_Click(); });
    guard.onChange(boxes().txtJskz(), [this] { TxtJskz_Change(); });
}

// ---- Teacher box: orders and quick find
// ---------------------------------------------------------------------

void FrmKb::OptDm_Click()
{
    const QStringList sorted = SortItemsByCode(boxItemTexts(boxes().lstJs()));
    {
        const QSignalBlocker quiet(boxes().lstJs());
        boxes().lstJs()->clear();
        boxes().lstJs()->addItems(sorted);
    }
    commands().setCommandOn(QStringLiteral("MnuBp"), false);
}

void FrmKb::OptXm_Click()
{
    // SortItemsByName keeps "000无" first, which only the forced change puts into the box.
    const QStringList sorted = SortItemsByName(boxItemTexts(boxes().lstJs()), gTeacherNameWidth);
    {
        const QSignalBlocker quiet(boxes().lstJs());
        boxes().lstJs()->clear();
        boxes().lstJs()->addItems(sorted);
    }
    commands().setCommandOn(QStringLiteral("MnuBp"), false);
}

void FrmKb::TxtJskz_Change()
{
    const QString typed = boxes().txtJskz()->text();
    // Digits, Chinese characters and full-width forms are searched; a half-width letter, blank or sign is
    // not.
    const bool accepted
        = typed.isEmpty() || (typed.at(0) >= u'0' && typed.at(0) <= u'9') || typed > QStringLiteral("z");
    if (!accepted) {
        if (gPromptOnQuickFindError == 1)
            ShowInfo(
                QStringLiteral("　　不能输入半角英文字符！请输入教师序号或姓名中的若干个汉字或全角字符！"));
        boxes().txtJskz()->clear();
        boxes().txtJskz()->setFocus();
        return;
    }
    if (gOperationMode != u"人师") {
        if (typed.isEmpty()) {
            {
                const QSignalBlocker quiet(boxes().optDm());
                boxes().optDm()->setChecked(true);
            }
            const QSignalBlocker quiet(boxes().lstJs());
            boxes().lstJs()->clear();
            for (int t = 1; t <= gTeacherCount; ++t)
                boxes().lstJs()->addItem(platform::Code(t, 3) + platform::TrimRight(gTeacherNames(0, t)));
            commands().setCommandOn(QStringLiteral("MnuRprb"), false);
            return;
        }
        const std::vector<int> found = QuickFindTeachers(
            typed, QuickFindRules { QuickFindRefusal::None, QuickFindBlanks::TrailingAndSecond, true, true });
        const QSignalBlocker quiet(boxes().lstJs());
        boxes().lstJs()->clear();
        for (const int t : found)
            boxes().lstJs()->addItem(platform::Code(t, 3) + platform::TrimRight(gTeacherNames(0, t)));
    }
    if (typed.size() < gTeacherNameWidth)
        boxes().txtJskz()->setFocus();
    if (boxes().lstJs()->count() == 0) {
        boxes().txtJskz()->clear(); // the full list again
    } else if (boxes().lstJs()->count() == 1) {
        {
            const QSignalBlocker quiet(boxes().lstJs());
            boxes().lstJs()->setCurrentRow(0);
            boxes().lstJs()->item(0)->setSelected(true);
        }
        commands().setCommandOn(QStringLiteral("MnuRprb"), true);
    }
}

// ---- Teacher box: a choice
// ------------------------------------------------------------------------------------

void FrmKb::LstJs_MouseDown(Qt::MouseButton button)
{
    grids().lblPqts()->hide();
    const QString r = gRoomCount > 0 ? QStringLiteral("（教室）") : QString();
    boxes().Xsts(QStringLiteral("　　在教师") + r + QStringLiteral("课表表头上左键单击或在教师") + r
        + QStringLiteral("框左键选择某教师") + r + QStringLiteral("再右键单击则显示教师") + r
        + QStringLiteral("详细课表。") + platform::kCrLf
        + QStringLiteral("　　在班级课表表头上左键单击则显示班级详细课表。"));
    if (!boxes().lstBj()->selectedItems().isEmpty())
        commands().setCommandOn(QStringLiteral("MnuScbjkbjs"), true);
    commands().setCommandOn(QStringLiteral("MnuQcqxkbjs"), true);
    const bool placingByTeacherOrRoom = gOperationMode == u"人师" || gOperationMode == u"人室";
    if (button == Qt::RightButton) {
        if (!placingByTeacherOrRoom) {
            MnuCs_Click();
            boxes().lstJs()->setToolTip(kTeacherBoxTip);
        } else {
            boxes().lstJs()->setToolTip(QString());
            ShowInfo(QStringLiteral(
                "　　“人师”或“人室”状态下不能在此查看教师或教室详细课表，必须在“查班”状态下才能查看。"));
        }
        return;
    }
    if (gOperationMode == u"人班" || gOperationMode == u"人室") {
        const int b = boxItemCode(boxes().lstJs()->currentItem());
        const int t0 = m_session.mManualPlacingTeachers[0], t1 = m_session.mManualPlacingTeachers[1];
        const bool accepted = t0 != 0 ? b == t0 || b == t1 : b <= 0;
        if (!accepted) {
            const bool byClass = gOperationMode == u"人班";
            ShowInfo(
                byClass ? QStringLiteral(
                    "　　“人班”状态下不能选择其他教师，只能自动选择“班级排课数据”中设定的该班该课程的教师！")
                        : QStringLiteral("　　“人室”状态下不能选择其他教师，只能自动选择“班级排课数据”中设定"
                                         "的该班该课程的教师！"));
            const QSignalBlocker quiet(boxes().lstJs());
            if (boxes().lstJs()->currentItem())
                boxes().lstJs()->currentItem()->setSelected(false);
            for (int i = 0; i < boxes().lstJs()->count(); ++i) {
                const int code = boxItemCode(boxes().lstJs()->item(i));
                if (code == t0 || (byClass && code == t1))
                    boxes().lstJs()->item(i)->setSelected(true);
            }
        }
    }
    boxes().lstJs()->setToolTip(kTeacherBoxTip);
    Jskazj();
}

void FrmKb::Jskazj()
{
    const QListWidgetItem* current = boxes().lstJs()->currentItem();
    if (current && current->text().startsWith(u"000")) {
        for (const char* name : { "MnuBp", "MnuCs", "MnuDs", "MnuDrtsyk", "MnuDrtswk", "MnuDaike" })
            commands().setCommandOn(QString::fromLatin1(name), false);
        return;
    }
    const int chosen = boxItemCode(current);
    gSelectedTeacherOrRoomCode = chosen;
    const int g = m_session.mCurrentGrade, c = m_session.mCurrentClass;
    const bool teachesClass
        = g > 0 && c > 0 && !gOperationMode.startsWith(u"多") && classHasTeacherOrRoom(g, c, 2, chosen);
    for (int h = 1; h <= m_session.mGridCount - 1 && h < kGrids; ++h)
        grids().setTitleColour(h,
            teachesClass && chosen > 0 && grids().gridCode(h) == chosen ? adjust::highlight::Lesson
                                                                        : adjust::colour::White);
    static const QStringList keepCourse { QStringLiteral("人师"), QStringLiteral("人班"),
        QStringLiteral("人室"), QStringLiteral("查班"), QStringLiteral("强行改课") };
    if (!teachesClass && !keepCourse.contains(gOperationMode)) {
        const QSignalBlocker quiet(boxes().lstKc());
        boxes().lstKc()->setCurrentRow(-1);
    }
    m_session.mGridsFilled = 0;
    gSelectedTeacherOrRoomCode = boxes().HJsh();
    commands().setButtonOn(26, true);
    for (const char* name : { "MnuRprb", "MnuBp", "MnuCs", "MnuDs", "MnuDrtsyk", "MnuDrtswk", "MnuDaike",
             "MnuSd", "MnuSdbbbxk", "MnuSdjskb", "MnuJs", "MnuJsbbbxk", "MnuJsjskb" })
        commands().setCommandOn(QString::fromLatin1(name), true);

    if (gOperationMode == u"人师") {
        MnuBc_Click();
        if (Rprbsbyb() == 0)
            ShowInfo(
                QStringLiteral("　　该教师没有安排课程！请在教师框选择其他教师，或退出人排教师课表状态。"));
    } else if (gOperationMode == u"代课") {
        const int h = boxes().HJsh();
        const int absent = gAbsentTeacherCount;
        const int cursor = gSubstituteCursor.inBounds({ absent }) ? gSubstituteCursor[absent] : 0;
        const int next = cursor + 1;
        bool shown = false;
        for (int i = 1; i <= m_session.mGridCount - 1 && i < kGrids && !shown; ++i)
            shown = h > 0 && grids().gridCode(i) == h;
        if (shown)
            return;
        if (next + 1 <= m_session.mGridCount - 1 && next + 1 < kGrids && next <= 30) {
            if (gSubstituteCursor.inBounds({ absent }))
                gSubstituteCursor[absent] = next;
            m_session.mSubstituteCandidates[size_t(next)] = h;
            grids().Xsrbyzk(h, next + 1, 0, 0, 0);
            grids().grid(size_t(next + 1))->show();
            grids().grid(size_t(next + 1))->setEnabled(true);
            grids().title(size_t(next + 1))->show();
            grids().title(size_t(next + 1))->setToolTip(QStringLiteral("在此单击显示详细的教师课表"));
            boxes().Xsts(QStringLiteral("　　请按“代课”按钮。"));
        }
        // Over the 期限 box, wherever the band has placed it.
        boxes().cmdTC()->setGeometry(boxes().fraQx()->x() - platform::twipsToPixels(12), boxes().cmdTC()->y(),
            platform::twipsToPixels(705), boxes().fraQx()->height());
        boxes().cmdTC()->show();
    } else if (gOperationMode == u"查班" && gSelectedTeacherOrRoomCode >= 1) {
        const QListWidgetItem* cls = boxes().lstBj()->currentItem();
        const int grade = cls ? platform::ValInt(cls->text().left(2)) : 0;
        const int classNo = cls ? platform::ValInt(cls->text().mid(2, 2)) : 0;
        if (grade < 1 || classNo < 1) {
            MnuCs_Click();
            return;
        }
        for (int h = 1; h <= grids().mClassCourseRows && h < kGrids; ++h)
            grids().setTitleColour(
                h, grids().gridCode(h) == gSelectedTeacherOrRoomCode ? adjust::highlight::Lesson : -1);
        if (boxes().lstBj()->selectedItems().isEmpty())
            return;
        grids().Hfbbxs(grade, classNo);
        for (const adjust::MarkedCell& m : adjust::TeacherLessonCells(
                 grade, classNo, std::max(1, gTimetableLayer), gSelectedTeacherOrRoomCode)) {
            const adjust::CellAddress a = adjust::CellOf(m.day, m.period);
            if (a.row < grids().grid(0)->rows() && a.col < grids().grid(0)->cols()
                && grids().grid(0)->cellBackColor(a.row, a.col) != m.colour)
                grids().grid(0)->setCellBackColor(a.row, a.col, m.colour);
        }
    }
}

// ---- Room box
// -------------------------------------------------------------------------------------------------

void FrmKb::LstJshi_MouseDown(Qt::MouseButton button)
{
    grids().lblPqts()->hide();
    boxes().Xsts(QStringLiteral("　　在教师（教室）课表表头上左键单击或在教师（教室）框左键选择某教师（教室）"
                                "再右键单击则显示教师（教室）详细课表。")
        + platform::kCrLf + QStringLiteral("　　在班级课表表头上左键单击则显示班级详细课表。"));
    if (!boxes().lstBj()->selectedItems().isEmpty())
        commands().setCommandOn(QStringLiteral("MnuScbjkbjshi"), true);
    commands().setCommandOn(QStringLiteral("MnuQcqxkbjshi"), true);
    if (button == Qt::RightButton) {
        MnuCshi_Click();
        return;
    }
    Jshikazj();
    boxes().lstJshi()->setToolTip(kRoomBoxTip);
    if (gOperationMode != u"人班")
        return;
    const int b = boxItemCode(boxes().lstJshi()->currentItem());
    const int r = m_session.mManualPlacingRoom;
    if (b == r)
        return;
    ShowInfo(QStringLiteral("“人班”状态下不能选择其他教室！"));
    const QSignalBlocker quiet(boxes().lstJshi());
    if (boxes().lstJshi()->currentItem())
        boxes().lstJshi()->currentItem()->setSelected(false);
    for (int i = 0; i < boxes().lstJshi()->count(); ++i)
        if (r != 0)
            boxes().lstJshi()->item(i)->setSelected(boxItemCode(boxes().lstJshi()->item(i)) == r);
        else if (b > 0)
            boxes().lstJshi()->item(i)->setSelected(false);
}

void FrmKb::Jshikazj()
{
    const QListWidgetItem* current = boxes().lstJshi()->currentItem();
    gSelectedTeacherOrRoomCode = boxItemCode(current);
    const int g = m_session.mCurrentGrade, c = m_session.mCurrentClass;
    const bool usedByClass = g > 0 && c > 0 && !gOperationMode.startsWith(u"多")
        && classHasTeacherOrRoom(g, c, 5, gSelectedTeacherOrRoomCode);
    for (int h = 1; h <= m_session.mGridCount - 1 && h < kGrids; ++h)
        grids().setTitleColour(h,
            usedByClass && gSelectedTeacherOrRoomCode > 0 && grids().gridCode(h) == gSelectedTeacherOrRoomCode
                ? adjust::highlight::Lesson
                : adjust::colour::White);
    static const QStringList keepCourse { QStringLiteral("人师"), QStringLiteral("人班"),
        QStringLiteral("人室"), QStringLiteral("查班"), QStringLiteral("强行改课") };
    if (!usedByClass && !keepCourse.contains(gOperationMode)) {
        const QSignalBlocker quiet(boxes().lstKc());
        boxes().lstKc()->setCurrentRow(-1);
    }
    m_session.mGridsFilled = 0;
    gSelectedTeacherOrRoomCode = boxes().HJshih();
    mLastRoomChosen = gSelectedTeacherOrRoomCode;
    commands().setButtonOn(26, true);
    for (const char* name : { "MnuRpsb", "MnuBp", "MnuCshi", "MnuDshi", "MnuDstsyk", "MnuDstswk", "MnuDaike",
             "MnuSdbbbxk", "MnuSdjshikb", "MnuJsbbbxk", "MnuJsjshikb", "MnuSd", "MnuJs" })
        commands().setCommandOn(QString::fromLatin1(name), true);

    if (gOperationMode == u"人室") {
        MnuBc_Click();
        Rprbsbyb();
    } else if (gOperationMode == u"查班" && gSelectedTeacherOrRoomCode >= 1) {
        const QListWidgetItem* cls = boxes().lstBj()->currentItem();
        const int grade = cls ? platform::ValInt(cls->text().left(2)) : 0;
        const int classNo = cls ? platform::ValInt(cls->text().mid(2, 2)) : 0;
        if (grade < 1 || classNo < 1)
            return;
        grids().Hfbbxs(grade, classNo);
        const adjust::RoomLessons found = adjust::RoomLessonCells(
            grade, classNo, std::max(1, gTimetableLayer), gSelectedTeacherOrRoomCode);
        for (const adjust::MarkedCell& m : found.cells) {
            const adjust::CellAddress a = adjust::CellOf(m.day, m.period);
            if (a.row < grids().grid(0)->rows() && a.col < grids().grid(0)->cols()
                && grids().grid(0)->cellBackColor(a.row, a.col) != m.colour)
                grids().grid(0)->setCellBackColor(a.row, a.col, m.colour);
        }
        for (int h = 1; h <= grids().mClassCourseRows && h < kGrids; ++h)
            for (const int t : found.teachers)
                if (grids().gridCode(h) == t)
                    grids().setTitleColour(h, adjust::highlight::Lesson);
    }
}

// ---- Course box click
// ------------------------------------------------------------------------------------------

namespace {

// The course's lessons of class g/c marked on the class grid.
void markCourseLessons(FrmKb& w, int g, int c, int kch)
{
    KbGridArea& grids = w.grids();
    grids.Hfbbxs(g, c);
    grids.grid(0)->hide();
    const QString code = platform::Code(kch, 3);
    const int layer = std::max(1, gTimetableLayer);
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            if (gClassTimetable(layer, d, p, g, c).startsWith(code)) {
                const adjust::CellAddress a = adjust::CellOf(d, p);
                if (a.row < grids.grid(0)->rows() && a.col < grids.grid(0)->cols()
                    && grids.grid(0)->cellBackColor(a.row, a.col) != adjust::highlight::Lesson)
                    grids.grid(0)->setCellBackColor(a.row, a.col, adjust::highlight::Lesson);
            }
    grids.grid(0)->show();
}

// The room of the current course with teacher `teacher` chosen in the room box (the last class-data row of
// the two that gives one; none of them: no room selected).
void chooseCourseRoom(FrmKb& w, int g, int c, int teacher)
{
    const int course = w.session().mCurrentCourse;
    int room = 0;
    for (int q = 1; q <= gClassCourseCount(g, c); ++q) {
        if (gClassCourseData(q, 1, g, c) != course || gClassCourseData(q, 2, g, c) != teacher)
            continue;
        room = gClassCourseData(q, 5, g, c);
        if (room > 0)
            w.boxes().selectRoomByCode(room);
    }
    if (room == 0)
        w.boxes().selectRoomByCode(0);
}

// The teachers (with a joint teacher) and the room of the current course of class g/c chosen in their boxes,
// the teachers' grid titles marked while a course is current; no teacher found: the teacher box points at its
// first item.
void chooseCourseTeachers(FrmKb& w, int g, int c, bool courseCurrent)
{
    schedule::SchedulingSession& s = w.session();
    w.boxes().clearTeacherChoice();
    int teacher = 0;
    bool found = false;
    for (int r = 1; r <= gClassCourseCount(g, c); ++r) {
        if (gClassCourseData(r, 1, g, c) != s.mCurrentCourse)
            continue;
        found = true;
        teacher = gClassCourseData(r, 2, g, c);
        const int joint
            = gJointTeachingCount > 0 ? schedule::TimetableStore::jointTeacher(g, c, s.mCurrentCourse) : 0;
        w.boxes().selectTeachersByCode(teacher, joint);
        const QListWidget* teachers = w.boxes().lstJs();
        const bool any = !teachers->selectedItems().isEmpty();
        w.commands().setCommandOn(QStringLiteral("MnuBp"), any);
        if (!gOperationMode.startsWith(u"多") && !w.grids().title(0)->text().isEmpty() && courseCurrent) {
            w.grids().Qbrbbtdsbb();
            for (const QListWidgetItem* t : teachers->selectedItems())
                for (int h = 1; h <= s.mGridCount - 1 && h < FrmKb::kGrids; ++h)
                    if (boxItemCode(t) > 0 && w.grids().gridCode(h) == boxItemCode(t))
                        w.grids().setTitleColour(h, adjust::highlight::Lesson);
        }
        if (gRoomCount >= 1)
            chooseCourseRoom(w, g, c, teacher);
    }
    if (!found || teacher == 0)
        w.boxes().pointTeacherBoxAtFirst();
}

// Outside "人师" and "人室": the class chosen becomes the current class, and the course clicked its current
// course, its lessons marked and its teachers and room chosen.
void showCourseOfClass(FrmKb& w, int kch, bool courseCurrent)
{
    schedule::SchedulingSession& s = w.session();
    s.mCurrentGrade = w.boxes().HNj();
    s.mCurrentClass = w.boxes().HBj();
    if (w.boxes().listSelectedCount(schedule::ListBox::LstBj) > 0)
        w.commands().setCommandOn(QStringLiteral("MnuScbjkbkc"), true);
    for (const char* name : { "MnuQcqxkbkc", "MnuQcqxkbjs" })
        w.commands().setCommandOn(QString::fromLatin1(name), true);
    const int g = s.mCurrentGrade, c = s.mCurrentClass;
    if (gOperationMode == u"强行改课" || g <= 0 || c <= 0)
        return;
    s.mCurrentCourse = kch;
    markCourseLessons(w, g, c, kch);
    chooseCourseTeachers(w, g, c, courseCurrent);
}

// In "人师"/"人室": the class box filled with the classes of the course clicked (its slot in the guided
// placing table) and the lessons each still has to place on teacher or room x; the number of classes.
int fillClassesOfCourse(FrmKb& w, const QListWidgetItem* course, bool byTeacher, int x)
{
    schedule::SchedulingSession& s = w.session();
    QListWidget* classBox = w.boxes().lstBj();
    const auto& table = s.mManualPlacingTable;
    int slot = 0;
    for (int i = 1; i <= w.boxes().listCount(schedule::ListBox::LstKc) && slot == 0; ++i)
        if (table.inBounds({ i, 0, 1 }) && course && table(i, 0, 1) == course->text().left(3))
            slot = i;
    const int classes = slot > 0 ? int(table(slot, 0, 2).size()) / 4 : 0;
    for (int j = 1; j <= classes; ++j) {
        const QString code = table(slot, 0, 2).mid((j - 1) * 4, 4);
        const int g = platform::ValInt(code.left(2)), c = platform::ValInt(code.mid(2, 2));
        QString name = gClassNames.inBounds({ g, c }) ? gClassNames(g, c) : QString();
        name = name.left(gClassNameWidth)
            + platform::FullBlanks(std::max(0, gClassNameWidth - int(name.size())));
        int lessons = table.inBounds({ slot, j, 2 }) ? platform::ValInt(table(slot, j, 2)) : 0;
        int makeUp = table.inBounds({ slot, j, 3 }) ? platform::ValInt(table(slot, j, 3)) : 0;
        for (int d = gFirstWeekday; d <= std::max(gLastWeekday, s.mWholeWeekLastWeekday); ++d)
            for (int p = 1; p <= std::max(gPeriodsPerDay, s.mWholeWeekPeriods); ++p) {
                const auto& cells = byTeacher ? gTeacherTimetable : gRoomTimetable;
                if (!cells.inBounds({ 1, d, p, x }))
                    continue;
                const QString& cell = cells(1, d, p, x);
                if (!cell.startsWith(course->text().left(3)) || cell.mid(3, 4) != code || lessons <= 0)
                    continue;
                --lessons;
                if (gMakeUpSeparate == 1 && (d > gRegularLastWeekday || p > gRegularLastPeriod))
                    makeUp = std::max(0, makeUp - 1);
            }
        QString item = code + name + NumberBlankPadded(2, lessons);
        if (gMakeUpSeparate == 1)
            item += QStringLiteral("(") + NumberBlankPadded(2, makeUp) + QStringLiteral(")");
        const QSignalBlocker quiet(classBox);
        classBox->addItem(item);
        s.mUnsavedChange = QStringLiteral("1");
    }
    return classes;
}

// The timetables of the first `classes` classes of the class box in the grids beside the class grid, greyed
// and disabled; every further grid in use hidden and blanked.
void showClassGridsOfCourse(FrmKb& w, int classes)
{
    KbGridArea& grids = w.grids();
    const int gridCount = w.session().mGridCount;
    for (int j = 1; j <= classes && j < FrmKb::kGrids && j <= gridCount - 1; ++j) {
        grids.setTitleColour(j, adjust::colour::LightGrey);
        grids.grid(size_t(j))->setEnabled(false);
        int g = 0, c = 0;
        w.boxes().Bjksnjbj(j - 1, g, c);
        grids.Xsbb(g, c, j);
        grids.Xsk00(j, 0xFF8080, 0, QString());
        grids.title(size_t(j))->setToolTip(QStringLiteral("在此单击显示详细的班级课表"));
        grids.title(size_t(j))->show();
        grids.grid(size_t(j))->show();
    }
    // Every grid in use beyond the classes is hidden and blanked, however many grids the layout has.
    for (int j = classes + 1; j <= gridCount - 1 && j < FrmKb::kGrids; ++j) {
        grids.Qyzbxs(j);
        grids.title(size_t(j))->hide();
        grids.grid(size_t(j))->hide();
    }
    grids.grid(0)->setEnabled(true);
    grids.arrangeClassWeeks();
}

// In "人师"/"人室": the classes of the course clicked with their lessons still to place, and their
// timetables.
void showClassesOfCourse(FrmKb& w, const QListWidgetItem* course)
{
    {
        QListWidget* classBox = w.boxes().lstBj();
        const QSignalBlocker quiet(classBox);
        classBox->clear();
    }
    const bool byTeacher = gOperationMode == u"人师";
    const int x = boxItemCode((byTeacher ? w.boxes().lstJs() : w.boxes().lstJshi())->currentItem());
    const int classes = fillClassesOfCourse(w, course, byTeacher, x);
    showClassGridsOfCourse(w, classes);
    w.commands().setStateLabels(
        gOperationMode, byTeacher ? QStringLiteral("人排教师课表") : QStringLiteral("人排教室课表"));
    w.boxes().Xsts(QStringLiteral("　　在课程框选择某课程，在班级框选择某班级"));
}

} // namespace

void FrmKb::LstKc_Click()
{
    // A course clicked empties the teacher quick find, which shows the whole teacher box again.
    if (boxes().emptyQuickFind())
        TxtJskz_Change();
    if (gOperationMode == u"代课" || !gUserEventsEnabled)
        return;
    const QListWidgetItem* course = boxes().lstKc()->currentItem();
    if (gOperationMode != u"人师" && gOperationMode != u"人室")
        showCourseOfClass(*this, course ? platform::ValInt(course->text().left(3)) : 0, course != nullptr);
    else
        showClassesOfCourse(*this, course);
}

// ---- Modes of later work -----------------------------------------------------------------------------

int FrmKb::Rprbsbyb()
{
    return m_guided->Rprbsbyb();
}
void FrmKb::Rpbbyb()
{
    m_guided->Rpbbyb();
}
