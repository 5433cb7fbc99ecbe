// Placing one lesson of a class: the class cell, then the teacher and room cells through the store, and
// for the manual placing modes the counts of the course boxes.
#include "schedule/TimetableStore.h"

#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/BoxItemCounts.h"
#include "schedule/CellFields.h"

#include <cstddef>

namespace schedule {

using namespace Module1;
using namespace boxitems;

namespace {

constexpr int kCellBackground = 0xE0E0E0; // light grey
constexpr int kLockedText = 192; // dark red
constexpr int kNormalText = 0;

bool hasMakeUpCount(const QString& item)
{
    return platform::Mid(item, kMakeUpCountAt - 1, 1) == u"(";
}

int findCourseItem(const TimetableView& view, ListBox box, int course)
{
    for (int i = 0; i < view.boxes().listCount(box); ++i)
        if (platform::ValInt(platform::Left(view.boxes().listItem(box, i), 3)) == course)
            return i;
    return -1;
}

// The class's cells of one weekday on one layer: period p (from 1) at first[(p - 1) * periodStride]. Null
// when periods 1 to `periods` of that place are not all in the class timetable.
struct ClassDay {
    QString* first = nullptr;
    std::ptrdiff_t periodStride = 0;
    std::ptrdiff_t layerStride = 0;
};

ClassDay locateClassDay(int layer, int weekday, int grade, int cls, int periods)
{
    ClassDay day;
    if (periods < 1 || !gClassTimetable.inBounds({ layer, weekday, 1, grade, cls })
        || !gClassTimetable.bounds()[2].contains(periods))
        return day;
    const auto& b = gClassTimetable.bounds();
    day.periodStride = std::ptrdiff_t(b[3].size()) * b[4].size();
    day.layerStride = std::ptrdiff_t(b[1].size()) * b[2].size() * day.periodStride;
    day.first = &gClassTimetable(layer, weekday, 1, grade, cls);
    return day;
}

void moveItemToEnd(TimetableView& view, ListBox box, int index, const QString& item)
{
    view.boxes().removeListItem(box, index);
    view.boxes().addListItem(box, item);
}

} // namespace

void TimetableStore::Clbbyjk(int Nj, int Bj, int Xq, int Jc, int Kch, int Jsh, int Jshih, int& Ypts, int Cqls)
{
    // A new day for the course unless it has an ordinary lesson that weekday already; locked lessons and
    // lessons placed on a busy teacher do not count.
    const auto ordinaryOfCourse = [Kch](const QString& cell) {
        return cells::classKind(cell) == kKindOrdinary && cells::classCourse(cell) == Kch;
    };
    bool courseOnDay = false;
    const int P = gPeriodsPerDay;
    const ClassDay day = locateClassDay(Cqls, Xq, Nj, Bj, P);
    if (day.first) {
        for (int p = 0; p < P && !courseOnDay; ++p)
            courseOnDay = ordinaryOfCourse(day.first[p * day.periodStride]);
    } else {
        for (int p = 1; p <= P && !courseOnDay; ++p)
            courseOnDay = ordinaryOfCourse(gClassTimetable(Cqls, Xq, p, Nj, Bj));
    }
    if (!courseOnDay)
        ++Ypts;

    // Lessons placed by hand in "人班" are locked when the school asks so.
    const bool locking = gLockManualPlacements == 1 && gOperationMode.size() == 2
        && gOperationMode.at(0) == u'人' && gOperationMode.at(1) == u'班';
    const QChar lessonKind = locking ? QChar(u'1') : QChar(u'0');
    if (m_session.mLessonKind.size() != 1 || m_session.mLessonKind.at(0) != lessonKind)
        m_session.mLessonKind = locking ? QStringLiteral("1") : QStringLiteral("0");
    QChar kind = lessonKind;
    // A lesson without a teacher never finds its teacher busy. A room that holds another lesson, or a
    // joint-teaching teacher who is taken, is a clash of the same kind: the class cell records it as it
    // records a busy teacher, so that the room's or joint teacher's cell may keep its lesson and the
    // timetables still agree, also once they are entered anew from the stored class cells.
    const auto jointTaken = [&] {
        if (gJointTeachingCount < 1 || !isTeacher(Jsh))
            return false;
        const int joint = jointTeacher(Nj, Bj, Kch);
        return isTeacher(joint) && joint != Jsh && cells::isTaken(gTeacherTimetable(Cqls, Xq, Jc, joint));
    };
    if ((isTeacher(Jsh) && cells::isTaken(gTeacherTimetable(Cqls, Xq, Jc, Jsh)))
        || (isRoom(Jshih) && !gRoomTimetable(Cqls, Xq, Jc, Jshih).isEmpty()) || jointTaken())
        kind = kKindTeacherBusy;
    const QString& text = classCellText(Kch, Jsh, Jshih, kind);
    // The lesson's cell is one of the day's cells located above; the temporary layer's lies one layer's
    // worth of cells further on.
    const auto& b = gClassTimetable.bounds();
    QString& cell = day.first && b[2].contains(Jc) ? day.first[(Jc - 1) * day.periodStride]
                                                   : gClassTimetable(Cqls, Xq, Jc, Nj, Bj);
    cell = text;
    if (Cqls == 1) {
        if (day.first && b[0].contains(2))
            (&cell)[day.layerStride] = text;
        else
            gClassTimetable(2, Xq, Jc, Nj, Bj) = text; // raises error 9
        m_session.noteClassWritten(Nj, Bj);
    }

    ++m_session.mPlacedCount;
    --m_session.mLessonsLeft[Kch];

    if (m_session.mQuietPlacing != 0)
        return;
    // Short names when the class grid shows one character of course names, or two while full names are
    // longer and short names have two characters.
    const QChar shown = m_session.mClassGridStyle.isEmpty() ? QChar() : m_session.mClassGridStyle.back();
    const bool shortName
        = shown == u'1' || (shown == u'2' && gCourseNameWidth > 2 && gCourseShortNameLength == 2);
    const TextArray1& names = shortName ? gCourseShortNames : gCourseNames;
    QString cellText = names.inBounds({ Kch }) ? names[Kch] : QString();
    m_view.grids().Bjkbnfjs(cellText, Xq, Jc, Nj, Bj);
    m_view.grids().Xskmrs(0, Xq, Jc, cellText);
}

void TimetableStore::Clbbrb(
    int Nj, int Bj, int Xq, int Jc, int Kch, int Jsh, int Jshih, int& Ypts, [[maybe_unused]] int Cqls)
{
    Clbbyjk(Nj, Bj, Xq, Jc, Kch, Jsh, Jshih, Ypts, 1);
    Sjjrbjshib(Jsh, Xq, Jc, Kch, Jshih, Nj, Bj, 1);
    if (m_session.mQuickScheduling == 1)
        return;
    m_session.mLastPlacedTeacher = Jsh;
    if (gCurrentGridIndex >= 1 && gCurrentGridIndex <= m_session.mGridCount - 1) {
        m_view.grids().Xsrbhjdyz(gCurrentGridIndex, Xq, Jc, Nj, Bj, Kch, Jsh);
        m_view.grids().Xshjrk(gCurrentGridIndex, Xq, Jc, Nj, Bj, Kch);
    }
}

void TimetableStore::Clrpyjk(
    int Nj, int Bj, int Xq, int Jc, int Kch, int Jsh, int Jshih, [[maybe_unused]] int Tydjs, int& Ypts)
{
    Clbbrb(Nj, Bj, Xq, Jc, Kch, Jsh, Jshih, Ypts, 1);

    if (gOperationMode != u"人班") {
        // "人师" and "人室": the course box LstKc.
        const int index = findCourseItem(m_view, ListBox::LstKc, Kch);
        if (index >= 0) {
            QString item = m_view.boxes().listItem(ListBox::LstKc, index);
            const int count = itemCount(item, kCountAt) - 1;
            setItemCount(item, kCountAt, count);
            bool done = count == 0;
            if (gMakeUpSeparate >= 1) {
                int makeUp = itemCount(item, kMakeUpCountAt);
                if (makeUp > 0 && outsideRegularRange(Xq, Jc))
                    setItemCount(item, kMakeUpCountAt, --makeUp);
                done = count == 0 && makeUp == 0;
            }
            if (done)
                moveItemToEnd(m_view, ListBox::LstKc, index, item);
            else
                m_view.boxes().setListItem(ListBox::LstKc, index, item);
        }
    } else if (m_view.boxes().listSelectedCount(ListBox::LstBj) == 1) {
        // "人班" for one class: the course box LstRbkc.
        const int index = findCourseItem(m_view, ListBox::LstRbkc, Kch);
        if (index >= 0) {
            QString item = m_view.boxes().listItem(ListBox::LstRbkc, index);
            const int count = itemCount(item, kCountAt) - 1;
            setItemCount(item, kCountAt, count);
            // An item without a make-up count (make-up lessons not scheduled apart) keeps its length.
            int makeUp = hasMakeUpCount(item) ? itemCount(item, kMakeUpCountAt) : 0;
            if ((Xq > gRegularLastWeekday || Jc > gRegularLastPeriod) && hasMakeUpCount(item))
                setItemCount(item, kMakeUpCountAt, --makeUp);
            if (gMakeUpSeparate < 1) {
                if (platform::ValInt(platform::Right(item, 2)) == 0) {
                    moveItemToEnd(m_view, ListBox::LstRbkc, index, item);
                    // The first course that still has lessons to place becomes the selected one.
                    for (int i = 0; i < m_view.boxes().listCount(ListBox::LstRbkc); ++i) {
                        if (platform::ValInt(platform::Right(m_view.boxes().listItem(ListBox::LstRbkc, i), 2))
                            > 0) {
                            m_view.boxes().setListIndex(ListBox::LstRbkc, i);
                            break;
                        }
                    }
                } else {
                    m_view.boxes().setListItem(ListBox::LstRbkc, index, item);
                }
            } else if (count == 0 && makeUp == 0) {
                moveItemToEnd(m_view, ListBox::LstRbkc, index, item);
                m_view.boxes().setListIndex(ListBox::LstRbkc, 0);
            } else {
                m_view.boxes().setListItem(ListBox::LstRbkc, index, item);
            }
        }
    }

    const QChar kind = cells::classKind(gClassTimetable(1, Xq, Jc, Nj, Bj));
    const bool locked = kind == kKindLocked || kind == kKindTeacherBusyLocked;
    m_view.grids().Gsxs(0, Xq, Jc, kCellBackground, locked ? kLockedText : kNormalText);
    m_session.mUnsavedChange = QStringLiteral("1");
}

} // namespace schedule
