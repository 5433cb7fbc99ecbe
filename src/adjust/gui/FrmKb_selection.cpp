// The scheduling window's class selection: a press on the class box, the class chosen by state (the class
// view with the lessons still needed and the blocked-period warning, or the guided placing of the class),
// the placing options of a class in the guided placing by teacher or room, and the closing steps.
#include "adjust/gui/FrmKb.h"

#include "adjust/KbCells.h"
#include "adjust/KbClassSelection.h"
#include "adjust/KbPlacingOptions.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/ParkingPlaces.h"
#include "schedule/SwapEngine.h"
#include "schedule/TimetableStore.h"
#include "windows/Tips.h"
#include "windows/gui/FrmXd.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace Module1;

// A click tells nothing about the mouse button, so it is handled as a left press, the branch that
// runs Anzj.
void FrmKb::LstBj_Click()
{
    LstBj_MouseDown(Qt::LeftButton);
}

void FrmKb::LstBj_MouseDown(Qt::MouseButton button)
{
    grids().hideHintPage();
    grids().Qbkbxs();
    teacherBox().clearQuickFind();
    boxes().showCourseFrame();
    teacherBox().showFrames();
    m_session.mTeacherGridsPaged = 0;
    // In these three guided states a right press does no more than the common steps, as its branch
    // is closed to them.
    const bool placing = gOperationMode == u"人师" || gOperationMode == u"人班" || gOperationMode == u"人室";
    if (button == Qt::LeftButton) {
        Anzj();
        // This comes after Anzj, so the state and HJsh are read as the class selection leaves
        // them. With layer box index 1, Lsjz gets true just in the state 查班 with a positive HJsh,
        // and false otherwise.
        if (boxes().layerBoxIndex() == 1)
            commands().Lsjz(gOperationMode == u"查班" && boxes().HJsh() > 0);
    } else if (button == Qt::RightButton && !placing) {
        MnuCb_Click();
        MnuTk_Click();
        if (gOperationMode == u"调课")
            commands().setButton14Face(true);
    }
    // The overload tip for the class in question (the school's first class when none is).
    int g = m_session.mCurrentGrade, c = m_session.mCurrentClass;
    // The box's grade and class count as a pair: when either is not positive, both become 0. Grade
    // 2 with class 0 thus gives 0 and 0, which the next two steps turn into gFirstGrade and 1, not
    // into grade 2.
    if (g < 1 || c < 1) {
        const int sg = boxes().HNj(), sc = boxes().HBj();
        g = sg > 0 && sc > 0 ? sg : 0;
        c = sg > 0 && sc > 0 ? sc : 0;
    }
    if (g == 0)
        g = gFirstGrade;
    if (c == 0)
        c = 1;
    // The bounds test must stand first, since it keeps the array from being read with a grade or
    // class outside its range.
    if (gClassScheduled.inBounds({ g, c }) && gClassScheduled(g, c) == 0)
        Jsjshikdxsts();
}

// Runs the selection by the current state. Its early returns, for a class box without a usable
// class, also skip the closing steps, so undo and the parking labels then stay as they were.
void FrmKb::Anzj()
{
    startClassSelection();
    // 多班 has no branch of its own below. After this it goes on into the last else, the ordinary
    // class view.
    if (gOperationMode == u"多班") {
        classBox().Xsbj();
        if (boxes().listCount(schedule::ListBox::LstKc) > 0)
            boxes().setListIndex(schedule::ListBox::LstKc, 0);
    }
    // The copy is taken after startClassSelection and fixes the branch, whatever the calls inside
    // the branches do to gOperationMode.
    const QString state = gOperationMode;
    if (state == u"人班") {
        MnuBc_Click();
        boxes().Xsts(QStringLiteral("　　在课程框选择需排的某课程,教师框显示该课程的任课教师。"));
        guided().Rpbbyb();
    } else if (state == u"人师" || state == u"人室") {
        if (!showPlacingOptions())
            return;
    } else if (state == u"强行改课" && boxes().layerBoxIndex() == 1) {
        // On the temporary layer the forced change goes on with the class chosen.
        forced().showTemporaryClass();
    } else {
        if (state == u"调课") {
            Tctk();
            commands().setButton14Face(false);
            // Swaps counted for the class chosen before must not be undone on the new one, so the
            // count restarts with each selection in this state.
            m_session.mSwapUndoCount = 0;
        }
        Cbqh();
        const int g = boxes().HNj(), c = boxes().HBj();
        if (g == 0 || c == 0 || boxes().currentItemText(schedule::ListBox::LstBj).endsWith(u"未"))
            return;
        commands().enableScheduling(
            classBox().unscheduledChosen() && gOperationMode == u"查班" && boxes().layerBoxIndex() == 0);
        if (classBox().unscheduledChosen()) {
            // The lessons each course still needs, as the timetable stands.
            QStringList items;
            // The course items are copied out, recounted as a list and written back by position.
            // The write-back stops at the shorter of the two lengths, so neither list is read past
            // its end.
            for (int i = 0; i < boxes().listCount(schedule::ListBox::LstKc); ++i)
                items << boxes().listItem(schedule::ListBox::LstKc, i);
            const bool whole = adjust::RecountCourseItems(items, g, c);
            for (int i = 0; i < boxes().listCount(schedule::ListBox::LstKc) && i < items.size(); ++i)
                boxes().setListItem(schedule::ListBox::LstKc, i, items[i]);
            if (!whole)
                ShowError(QStringLiteral(
                    "　　因为在开始排课以后又回过头来反复修改班级数据，该班的某些课程的未排节数出现负值，"
                    "表示课表有误，必须删除该班课表重新编排！"));
            const QString blocked = adjust::BlockedPeriodsText(g, c);
            if (!blocked.isEmpty() && windows::tipIsOn(13)) {
                // The tip is placed in twips while widgets measure in pixels, hence the
                // conversions. Its left edge lies one FrmXd width from the right of the screen,
                // and its top is level with grid 0.
                const int tipWidth = int(platform::pixelsToTwips(platform::Forms::get<FrmXd>().width()));
                boxes().showTip(13,
                    blocked
                        + QStringLiteral("本班的任课教师中超过一半不能排课，为了保证排课质量，建议先用“人班”"
                                         "方式把这节课排好，再“机排”其他课。"),
                    gScreenWidth - tipWidth,
                    int(platform::pixelsToTwips(grids().grid(0)->mapToGlobal(QPoint(0, 0)).y())), 4600, 3200);
            }
        }
    }
    // Closing steps.
    grids().Jcbjkbtttkjs(boxes().HNj(), boxes().HBj(), 0);
    commands().resetUndo();
    schedule::SwapEngine engine(m_store);
    schedule::ParkingPlaces places(engine);
    places.Lscfwzyc();
    updateLessonParked();
    if (places.anyLessonParked() && gTimetableLayer == 1) {
        const int g = boxes().HNj(), c = boxes().HBj();
        for (int n = 1; n <= 8; ++n) {
            // A parked lesson's text starts with two digits of grade and two of class: "0203"
            // enables the label for grade 2, class 3. An empty place reads as 0 and 0, which would
            // match a box without a class, hence the test g > 0.
            const QString caption = grids().parkingLabel(size_t(n))->text();
            grids().parkingLabel(size_t(n))->show();
            grids().parkingLabel(size_t(n))->setFrameShape(QFrame::NoFrame);
            grids().parkingLabel(size_t(n))->setEnabled(
                platform::ValInt(caption.left(2)) == g && platform::ValInt(caption.mid(2, 2)) == c && g > 0);
        }
    }
}

// Describes the lesson to place in a PlacingSubject, then asks for a verdict on each period of the
// week and shows it in grid 0. Returns false, with nothing changed, when no class is chosen.
bool FrmKb::showPlacingOptions()
{
    const int g = boxes().HNj(), c = boxes().HBj();
    if (g == 0 || c == 0)
        return false;
    const bool byTeacher = gOperationMode == u"人师";
    adjust::PlacingSubject x;
    x.grade = g;
    x.cls = c;
    // The course code is the first three characters of the item, so "012" gives 12.
    x.course = platform::ValInt(boxes().currentItemText(schedule::ListBox::LstKc).left(3));
    if (gJointTeachingCount > 0)
        x.joint = schedule::TimetableStore::jointTeacher(g, c, x.course);
    if (byTeacher) {
        x.teacher = grids().gridTeacher(0);
        if (gRoomCount > 0) {
            // In a class's course rows column 1 is the course, 2 the teacher and 5 the room. The
            // first row with this course and this teacher gives the room.
            for (int r = 1; r <= gClassCourseCount(g, c); ++r)
                if (gClassCourseData(r, 1, g, c) == x.course && gClassCourseData(r, 2, g, c) == x.teacher) {
                    x.room = gClassCourseData(r, 5, g, c);
                    boxes().selectRoomByCode(x.room);
                    break;
                }
        }
    } else {
        // By room the search runs the other way: the room is given and the teacher comes from the
        // class's course rows. t stays 0 when the course has no row there.
        x.room = teacherBox().currentRoomCode();
        int t = 0;
        for (int r = 1; r <= gClassCourseCount(g, c) && t == 0; ++r)
            if (gClassCourseData(r, 1, g, c) == x.course) {
                t = gClassCourseData(r, 2, g, c);
                break;
            }
        // The loop below appends to this global, so it must start empty or codes of an earlier
        // selection would remain in it.
        gCodeListScratch.clear();
        bool listed = false;
        // The course's teacher and its joint teachers selected.
        for (const int code : teacherBox().selectTeachersWhere([&](int code) {
                 bool ofCourse = code == t;
                 for (int r = 1; r <= gJointTeachingCount && !ofCourse; ++r)
                     ofCourse = gJointTeaching(1, r) == g && gJointTeaching(2, r) == c
                         && gJointTeaching(3, r) == x.course && gJointTeaching(4, r) == code;
                 return ofCourse;
             })) {
            gCodeListScratch += platform::Code(code, 3);
            x.listedTeachers.push_back(code);
            listed = listed || code == t;
        }
        // The course's own teacher is noted for the placing just when the teacher box really
        // selected him; a joint teacher alone does not count.
        if (listed)
            m_session.mManualPlacingTeachers[0] = t;
    }
    // A negative parking slot is stored under slot 0, so that the reasons have a valid index.
    const int slot = std::max(0, m_session.mParkingSlot);
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            const adjust::CellAddress a = adjust::CellOf(d, p);
            grids().setClassGridCurrentCell(a.row, a.col);
            const adjust::PlacingOption o = byTeacher ? adjust::TeacherPlacingOption(m_session, x, d, p)
                                                      : adjust::RoomPlacingOption(m_session, x, d, p);
            if (o.colour == 0)
                continue; // no listed teacher: the cells keep their colours
            // The bounds test covers the colouring alone. The mark below is stored even for a
            // period the grid has no cell for.
            if (a.row < grids().grid(0)->rows() && a.col < grids().grid(0)->cols())
                grids().grid(0)->setCellBackColor(a.row, a.col, o.colour);
            // The verdict the grid click reads.
            m_session.setCellMark(0, d, p,
                o.colour == adjust::placing::Red          ? schedule::CellMark::Refused
                    : o.colour == adjust::placing::Orange ? schedule::CellMark::Discouraged
                                                          : schedule::CellMark::Allowed);
            if (!o.reason.isEmpty() && m_session.mSwapReasons.inBounds({ d, p, slot }))
                m_session.mSwapReasons(d, p, slot) = o.reason;
        }
    grids().Pdbbz();
    grids().title(0)->show();
    grids().grid(0)->show();
    // The layout hides every grid: the weeks of the classes beside the teacher's (room's) come back.
    grids().Xsyc();
    // The lessons left stand after the two digits of grade, two of class and the class name. With
    // a name width of 6 they are read from offset 10, two characters long.
    const int left
        = platform::ValInt(boxes().currentItemText(schedule::ListBox::LstBj).mid(gClassNameWidth + 4, 2));
    boxes().Xsts(adjust::PlacingOptionsHint(byTeacher, left));
    return true;
}

// The label texts themselves are the record: a place counts as taken when its text does not start
// with 暂时存放. The result is a number, so three taken places give 3.
void FrmKb::updateLessonParked()
{
    int parked = 0;
    for (int n = 1; n <= 8; ++n)
        if (!grids().parkingLabel(size_t(n))->text().startsWith(u"暂时存放"))
            ++parked;
    m_session.mLessonParked = parked;
}
