#include "schedule/ParkingPlaces.h"

#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/ChecksSupport.h"
#include "schedule/RulePredicates.h"

#include <algorithm>
#include <array>

namespace schedule {

using namespace Module1;

namespace {

const QString kFreeCaption = QStringLiteral("暂时存放");
const QString kNothingToPark = QStringLiteral("请先在班级课表中选择需要暂时存放的课再在此单击。");

// Colours of a graded cell (BGR): every candidate lies on light blue, its text coloured by its level; a
// free cell shows its level by its background.
constexpr int kCandidateBack = 16744576;
constexpr int kPossibleColour = 65535;
constexpr int kBetterNotColour = 8438015;
constexpr int kImpossibleColour = 16576;

// A teacher column of the teacher timetable (the columns after gTeacherCount hold the conflict memo).
bool isTeacherColumn(int layer, int weekday, int period, int teacher)
{
    return teacher >= 1 && teacher <= gTeacherCount
        && gTeacherTimetable.inBounds({ layer, weekday, period, teacher });
}

QString teacherText(int teacher)
{
    return NumberZeroPadded(3, teacher) + checks::teacherName(teacher);
}

} // namespace

ParkingPlaces::ParkingPlaces(SwapEngine& engine)
    : m_engine(engine)
    , m_s(engine.session())
    , m_view(engine.store().view())
{
}

int ParkingPlaces::placesInUse()
{
    return std::clamp(gParkingCellCount, 0, 8);
}

int ParkingPlaces::originColour(int weekday, int period)
{
    if (weekday > gRegularLastWeekday || period < gRegularFirstPeriod || period > gRegularLastPeriod)
        return kMakeUpColour;
    return period > gMorningPeriods ? kAfternoonColour : kMorningColour;
}

bool ParkingPlaces::holdsLesson(int k) const
{
    return !m_view.grids().parkingCaption(k).startsWith(kFreeCaption);
}

bool ParkingPlaces::anyLessonParked() const
{
    for (int k = 1; k <= 8; ++k)
        if (holdsLesson(k))
            return true;
    return false;
}

// ---- The click on a place ------------------------------------------------------------------------------

void ParkingPlaces::LblZswz_Click(int k)
{
    // Only the places in use exist on screen, and only they have a slot of reasons.
    if (k < 1 || k > placesInUse() || !m_s.mSwapReasons.inBounds({ 0, 1, k }))
        return;
    const bool free = !holdsLesson(k);
    const bool gridLessonSelected = m_s.mSwapDay1 != 0 && m_s.mSwapPeriod1 != 0;
    if (free && m_s.mSwapDay1 == 0 && m_s.mSwapPeriod1 == 0) {
        ShowInfo(kNothingToPark);
        return;
    }
    if (free && m_s.mSwapDay1 == 0)
        return; // a parked lesson is selected: it goes back into the grid, not into another place
    if (free) {
        // A free period or "空课" would leave a place that shows a class but holds nothing to select or
        // take back, and that place would then block scheduling and closing for good.
        int course = 0, teacher = 0, room = 0;
        QString kind;
        DecodeClassCell(m_s.mCurrentGrade, m_s.mCurrentClass, m_s.mSwapDay1, m_s.mSwapPeriod1, course,
            teacher, room, kind);
        if (course < 1) {
            ShowInfo(kNothingToPark);
            return;
        }
    } else if (m_view.grids().parkingBorder(k) != 1 && (gridLessonSelected || !classHoldsParkedLesson(k))) {
        // Another class's lesson, or a place clicked while a grid lesson waits for its second click:
        // nothing happens, and the grading of that lesson stays in its slot for the second click.
        return;
    }

    m_s.mParkingSlot = k;
    if (m_view.grids().parkingBorder(k) == 1) {
        m_view.grids().setParkingBorder(k, 0);
        gOperationMode = QStringLiteral("查班");
        m_view.status().setStateLabel(gOperationMode);
        m_view.grids().Hfbbxs(m_s.mCurrentGrade, m_s.mCurrentClass);
        return;
    }
    if (free)
        park(k);
    else
        selectParked(k);
}

bool ParkingPlaces::classHoldsParkedLesson(int k) const
{
    const std::array<int, 5> at { gTimetableLayer, 0, k, m_s.mCurrentGrade, m_s.mCurrentClass };
    return gClassTimetable.inBounds(at) && !gClassTimetable(at[0], at[1], at[2], at[3], at[4]).isEmpty();
}

void ParkingPlaces::park(int k)
{
    const int grade = m_s.mCurrentGrade, cls = m_s.mCurrentClass;
    const int day = m_s.mSwapDay1, period = m_s.mSwapPeriod1;
    m_s.mSwapDay2 = 0;
    m_s.mParkingLog += NumberZeroPadded(2, day) + NumberZeroPadded(2, period) + NumberZeroPadded(2, grade)
        + NumberZeroPadded(2, cls);

    int course = 0;
    DecodeClassCell(grade, cls, day, period, course, m_s.mSwapTeacher1, m_s.mSwapRoom1, m_s.mCellKind);
    TimetableStore::Sxhjrh(grade, cls, course, m_s.mJointTeacher1);
    // The engine chooses how the teacher and room cells follow from the lesson's own conflict record, so
    // an ordinary lesson parked while conflicts are resolved by hand keeps its teacher's lesson.
    m_engine.Dk(grade, cls, day, period, 0, k, m_s.mJointTeacher1, 0);

    m_view.grids().setParkingBackColour(k, originColour(day, period));
    m_s.mSwapDay1 = 0;
    m_s.mSwapPeriod1 = 0;
    m_view.grids().Hfbbxs(grade, cls);
    m_view.status().enableUndo();
}

void ParkingPlaces::unselect(int k)
{
    m_s.mSwapDay1 = 0;
    m_s.mSwapPeriod1 = 0;
    m_view.grids().Hfbbxs(m_s.mCurrentGrade, m_s.mCurrentClass);
    m_view.grids().setParkingBackColour(k, kFreeColour);
    m_view.hints().Xsts(m_s.mSwapStateHint);
}

void ParkingPlaces::selectParked(int k)
{
    m_s.mSwapContext = 3;
    m_engine.Bpyyql();
    if (m_s.mSwapDay1 == 0 && m_s.mSwapPeriod1 == k) {
        unselect(k);
        return;
    }
    m_s.mSwapDay1 = 0;
    m_s.mSwapPeriod1 = k;

    const int grade = m_s.mCurrentGrade, cls = m_s.mCurrentClass;
    int cS = 0;
    DecodeClassCell(grade, cls, 0, k, cS, m_s.mSwapTeacher1, m_s.mSwapRoom1, m_s.mCellKind);
    if (cS < 1)
        return;
    TimetableStore::Sxhjrh(grade, cls, cS, m_s.mJointTeacher1);
    const int L = m_view.boxes().layerBoxIndex() + 1;

    m_view.grids().setParkingBorder(k, 1);
    gOperationMode = QStringLiteral("调课");
    m_view.status().setStateLabel(gOperationMode);

    // The grid is painted once, after every cell has its colour.
    m_view.grids().setClassGridVisible(false);
    const int lastDay = checks::wholeWeekLastWeekday(m_s);
    const int periods = std::min(checks::wholeDayPeriods(m_s), m_s.mSwapReasons.ubound(2));
    for (int d = gFirstWeekday; d <= lastDay; ++d)
        for (int p = 1; p <= periods; ++p)
            gradeCell(d, p, k, cS, L);
    m_view.grids().setClassGridVisible(true);

    QString hint
        = QStringLiteral("　　白底黑字为需调课。绿字为优先可调课，黄字为可调课，橙字为可调但最好不调课，"
                         "红字为不可调课。请选择可调课。");
    if (m_s.mConflictCells.isEmpty())
        hint += QStringLiteral("如果在白底需调课上单击就撤消调课要求。");
    m_view.hints().Xsts(hint);
}

// ---- Grading the class grid for a parked lesson --------------------------------------------------------

void ParkingPlaces::gradeCell(int d, int p, int k, int cS, int L)
{
    const int grade = m_s.mCurrentGrade, cls = m_s.mCurrentClass;
    m_s.mSwapDay2 = d;
    m_s.mSwapPeriod2 = p;
    int cT = 0;
    QString kind;
    DecodeClassCell(grade, cls, d, p, cT, m_s.mSwapTeacher2, m_s.mSwapRoom2, kind);

    int level = m_engine.Jcnftk(cS, cT, grade, cls) ? 1 : 0;
    if (level == 1) {
        const QString reason = betterNotReason(d, p, cS, L);
        if (!reason.isEmpty()) {
            level = 3;
            m_s.mSwapReasons(d, p, k) = reason;
        }
    }

    const int textColour = level == 1 ? kPossibleColour : level == 3 ? kBetterNotColour : kImpossibleColour;
    if (!gClassTimetable(1, d, p, grade, cls).isEmpty()) {
        if (level == 1)
            m_s.mSwapReasons(d, p, k) = QStringLiteral("1");
        m_s.mCellTextColour = textColour;
        m_view.grids().Gsxs(0, d, p, kCandidateBack, m_s.mCellTextColour);
    } else {
        m_view.grids().Gsxs(0, d, p, textColour, m_s.mCellTextColour);
    }
}

QString ParkingPlaces::betterNotReason(int d, int p, int cS, int L) const
{
    const int t1 = m_s.mSwapTeacher1;
    const int joint = m_s.mJointTeacher1;
    // Texts are made only for the reason given: most cells get none.
    const auto course = [cS] { return courseName(cS); };
    const auto when = [d, p] { return DayPeriodText(d, p); };

    if (t1 > 0 && t1 != m_s.mSwapTeacher2 && isTeacherColumn(L, d, p, t1)) {
        const QString& cell = gTeacherTimetable(L, d, p, t1);
        if (!cell.isEmpty())
            return QStringLiteral("3") + course() + QStringLiteral("教师") + teacherText(t1) + when()
                + HBpyy(cell);
    }
    if (joint > 0 && isTeacherColumn(L, d, p, joint)) {
        const QString& cell = gTeacherTimetable(L, d, p, joint);
        if (!cell.isEmpty())
            return QStringLiteral("3") + course() + QStringLiteral("的合教教师") + teacherText(joint) + when()
                + HBpyy(cell);
    }
    if (isTeacherColumn(1, d, p, t1)) {
        const int lessons = HDtrbykjs(d, t1);
        if (lessons >= gTeacherDailyLessonLimit)
            return QStringLiteral("3　　") + course() + QStringLiteral("教师") + teacherText(t1)
                + checks::dayName(d) + QStringLiteral("已有") + NumberText(lessons)
                + QStringLiteral("节课，已经大于或等于在“全校排课条件”第4页设定的每天排课节数最大值")
                + NumberText(gTeacherDailyLessonLimit);
    }
    // A day that already holds a whole consecutive block of the course has no room for one more lesson.
    const auto fullBlock = [&](int type) -> QString {
        const int n = HLxkcNz(cS, type);
        if (HXqxyykjs(m_s.mCurrentGrade, m_s.mCurrentClass, d, cS).size() / 2 < n)
            return {};
        return QStringLiteral("3　　班级课表") + checks::dayName(d) + QStringLiteral("已有") + NumberText(n)
            + QStringLiteral("节") + course() + QStringLiteral("连排课，不宜再排");
    };
    if (hasRule(cS, 4)) {
        const QString reason = fullBlock(4);
        if (!reason.isEmpty())
            return reason;
    }
    if (hasRule(cS, 3) && m_s.mCurrentGrade == gHighestClassGrade)
        return fullBlock(3);
    return {};
}

// ---- Showing and hiding the places ----------------------------------------------------------------------

void ParkingPlaces::Lscfwzxs()
{
    m_view.grids().showParkingPlaces(gTimetableLayer == 1 && placesInUse() > 0);
}

void ParkingPlaces::Lscfwzyc()
{
    if (anyLessonParked())
        return;
    m_view.grids().showParkingPlaces(false);
    // The frame only: a class box locked while conflicts are pending stays locked.
    m_view.boxes().enableClassFrame(true);
    m_s.mParkingSlot = 0;
}

} // namespace schedule
