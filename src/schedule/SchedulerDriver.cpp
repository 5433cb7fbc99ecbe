// The commands "机排" and "快排", the checks before a run, its set-up, the pre-check of cells no teacher of
// the class can use, and the phase and course loops of one class.
#include "schedule/ClassFinished.h"
#include "schedule/ConflictResolution.h"
#include "schedule/LessonRemoval.h"
#include "schedule/RuleBreaks.h"
#include "schedule/RulePredicates.h"
#include "schedule/Scheduler.h"
#include "schedule/WeekRange.h"

#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/PartialReads.h"
#include "platform/VbString.h"
#include "schedule/CellFields.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <vector>

namespace schedule {

using namespace Module1;

namespace {

// Puts the calendar of the whole week back when a run ends, whichever way it ends.
class CalendarGuard {
public:
    CalendarGuard()
        : m_last(gLastWeekday)
        , m_days(gDaysPerWeek)
        , m_periods(gPeriodsPerDay)
    {
    }
    ~CalendarGuard()
    {
        gLastWeekday = m_last;
        gDaysPerWeek = m_days;
        gPeriodsPerDay = m_periods;
    }
    CalendarGuard(const CalendarGuard&) = delete;
    CalendarGuard& operator=(const CalendarGuard&) = delete;

private:
    int m_last, m_days, m_periods;
};

// The scheduling phase of one run of a class: idle when the run begins, idle again when it stops early
// (refused, failed, over-placed); only a run that ends normally leaves its phase (a regular phase that
// leaves the make-up lessons for later keeps 1).
class PhaseScope {
public:
    explicit PhaseScope(SchedulingSession& s)
        : m_s(s)
    {
        m_s.mSchedulingPhase = 0;
    }
    ~PhaseScope()
    {
        if (!m_kept)
            m_s.mSchedulingPhase = 0;
    }
    void keep() { m_kept = true; }
    PhaseScope(const PhaseScope&) = delete;
    PhaseScope& operator=(const PhaseScope&) = delete;

private:
    SchedulingSession& m_s;
    bool m_kept = false;
};

// The lessons and the free cells of the class's long-term timetable over the whole week the window keeps.
int classCellsInWeek(const SchedulingSession& s, int Nj, int Bj, bool held)
{
    const int lastDay = s.mWholeWeekLastWeekday > 0 ? s.mWholeWeekLastWeekday : gLastWeekday;
    const int periods = s.mWholeWeekPeriods > 0 ? s.mWholeWeekPeriods : gPeriodsPerDay;
    int n = 0;
    for (int d = gFirstWeekday; d <= lastDay; ++d)
        for (int p = 1; p <= periods; ++p)
            if (gClassTimetable.inBounds({ 1, d, p, Nj, Bj }))
                n += gClassTimetable(1, d, p, Nj, Bj).isEmpty() != held ? 1 : 0;
    return n;
}
int classLessonsInWeek(const SchedulingSession& s, int Nj, int Bj)
{
    return classCellsInWeek(s, Nj, Bj, true);
}
int classFreeCellsInWeek(const SchedulingSession& s, int Nj, int Bj)
{
    return classCellsInWeek(s, Nj, Bj, false);
}

// Why a run that ends with the class open placed nothing: its data ask for no more lessons than it holds.
QString NothingPlacedText(int Nj, int Bj, int freeCells)
{
    return QStringLiteral("　　") + platform::Trim(gClassNames(Nj, Bj))
        + QStringLiteral("班级课表没有排入任何课程：该班的排课数据中已经没有需要排的节数，但是班级课表中还有")
        + NumberText(freeCells)
        + QStringLiteral("节空着。请在“班级排课数据”模块里增加课程或节数，使各课程的“未确定节数为0”，按“确定”"
                         "按钮，再继续排课。");
}

// Marks the loop of "快排" over the classes while it goes on: the saves between its classes may look only at
// the classes the store wrote.
class QuickRunScope {
public:
    explicit QuickRunScope(SchedulingSession& s)
        : m_s(s)
    {
        m_s.mInQuickRun = true;
    }
    ~QuickRunScope() { m_s.mInQuickRun = false; }
    QuickRunScope(const QuickRunScope&) = delete;
    QuickRunScope& operator=(const QuickRunScope&) = delete;

private:
    SchedulingSession& m_s;
};

// The value of the item's two characters from `at`: two digits read directly, anything else as Val reads it.
int itemCode(const QString& item, int at)
{
    if (item.size() >= at + 2) {
        const char16_t a = item.at(at).unicode(), b = item.at(at + 1).unicode();
        if (a >= u'0' && a <= u'9' && b >= u'0' && b <= u'9')
            return (a - u'0') * 10 + (b - u'0');
    }
    return platform::ValInt(item.mid(at, 2));
}
int itemGrade(const QString& item)
{
    return itemCode(item, 0);
}
int itemClass(const QString& item)
{
    return itemCode(item, 2);
}

// The class has a free cell for every lesson still to place, over the week and over its regular lessons;
// otherwise the user is told so.
bool lessonsFitFreeCells(int Nj, int Bj, const std::vector<CourseItem>& items)
{
    const int regularPeriods = RegularPeriodsPerDay();
    int freeWeek = 0, freeRegular = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            if (gClassTimetable(1, d, p, Nj, Bj).isEmpty()) {
                ++freeWeek;
                if (d <= gRegularLastWeekday && p <= regularPeriods)
                    ++freeRegular;
            }
    int lessons = 0, makeUp = 0;
    for (const CourseItem& item : items) {
        lessons += std::max(0, item.lessons);
        makeUp += std::max(0, item.makeUp);
    }
    const int regularLessons = gMakeUpSeparate >= 1 ? lessons - makeUp : lessons;
    if (lessons > freeWeek || regularLessons > freeRegular) {
        ShowInfo(QStringLiteral("　　") + platform::Trim(gClassNames(Nj, Bj))
            + QStringLiteral("班级需要排的节数大于课表中的空格数，不能排课！请修改该班的排课数据或先删除该班"
                             "课表中的部分课程。"));
        return false;
    }
    return true;
}

} // namespace

Scheduler::Scheduler(TimetableStore& store, RandomSource& draws)
    : m_store(store)
    , m_s(store.session())
    , m_draws(draws)
{
}

void Scheduler::locateCells()
{
    const auto& cb = gClassTimetable.bounds();
    const auto& tb = gTeacherTimetable.bounds();
    // Nothing moved since the cells were located: they stay.
    if (m_classWeek.storage && m_classWeek.storage == gClassTimetable.raw().data() && m_teacherWeeks.storage
        && m_teacherWeeks.storage == gTeacherTimetable.raw().data() && m_locatedGrade == m_st.grade
        && m_locatedCls == m_st.cls && m_locatedClassBounds == cb && m_locatedTeacherBounds == tb)
        return;
    m_locatedClassBounds = cb;
    m_locatedTeacherBounds = tb;
    m_locatedGrade = m_st.grade;
    m_locatedCls = m_st.cls;
    m_classWeek = {};
    if (!gClassTimetable.empty()
        && gClassTimetable.inBounds({ 1, cb[1].lo, cb[2].lo, m_st.grade, m_st.cls })) {
        Located& w = m_classWeek;
        w.array = &gClassTimetable.raw();
        w.storage = w.array->data();
        w.origin = &gClassTimetable(1, cb[1].lo, cb[2].lo, m_st.grade, m_st.cls);
        w.dayLo = cb[1].lo;
        w.dayHi = cb[1].hi;
        w.periodLo = cb[2].lo;
        w.periodHi = cb[2].hi;
        w.daySpan = unsigned(w.dayHi - w.dayLo);
        w.periodSpan = unsigned(w.periodHi - w.periodLo);
        w.periodStride = std::ptrdiff_t(cb[3].size()) * cb[4].size();
        w.dayStride = std::ptrdiff_t(cb[2].size()) * w.periodStride;
    }
    m_teacherWeeks = {};
    if (!gTeacherTimetable.empty() && gTeacherTimetable.inBounds({ 1, tb[1].lo, tb[2].lo, tb[3].lo })) {
        Located& w = m_teacherWeeks;
        w.array = &gTeacherTimetable.raw();
        w.storage = w.array->data();
        w.origin = &gTeacherTimetable(1, tb[1].lo, tb[2].lo, tb[3].lo);
        w.dayLo = tb[1].lo;
        w.dayHi = tb[1].hi;
        w.periodLo = tb[2].lo;
        w.periodHi = tb[2].hi;
        w.daySpan = unsigned(w.dayHi - w.dayLo);
        w.periodSpan = unsigned(w.periodHi - w.periodLo);
        w.teacherLo = tb[3].lo;
        w.teacherHi = tb[3].hi;
        w.periodStride = tb[3].size();
        w.dayStride = std::ptrdiff_t(tb[2].size()) * w.periodStride;
    }
}

const QString& Scheduler::classCellChecked(int day, int period) const
{
    return gClassTimetable(1, day, period, m_st.grade, m_st.cls);
}

const QString& Scheduler::teacherCellChecked(int teacher, int day, int period) const
{
    return gTeacherTimetable(1, day, period, std::max(0, teacher));
}

int Scheduler::unifiedLessonAt(int day, int period)
{
    if (gUnifiedLessonCount < 1)
        return 0;
    if (m_st.grade < 0 || m_st.grade > 99 || m_st.cls < 0 || m_st.cls > 99 || day < 0 || day >= kUnifiedDays
        || period < 0 || period >= kUnifiedPeriods)
        return FindUnifiedLessonAt(m_st.grade, m_st.cls, day, period);
    if (m_unifiedAt.empty()) {
        // Every unified lesson of the class at once, the lowest number last so that it is the one kept:
        // FindUnifiedLessonAt answers the first that names the class at that time.
        m_unifiedAt.assign(std::size_t(kUnifiedDays * kUnifiedPeriods), 0);
        const QString classCode = platform::Code(m_st.grade, 2) + platform::Code(m_st.cls, 2);
        const auto digit = [](QChar ch) { return ch >= u'0' && ch <= u'9' ? ch.unicode() - u'0' : -1; };
        for (int i = gUnifiedLessonCount; i >= 1; --i) {
            const QString& classes = gUnifiedLessons(2, i);
            if (!(classes == QLatin1String("0000") || PackedListContains(classes, classCode, 4)))
                continue;
            const QString& times = gUnifiedLessons(3, i);
            for (qsizetype k = 0; k + 4 <= times.size(); k += 4) {
                const int d1 = digit(times[k]), d2 = digit(times[k + 1]);
                const int p1 = digit(times[k + 2]), p2 = digit(times[k + 3]);
                if (d1 < 0 || d2 < 0 || p1 < 0 || p2 < 0)
                    continue;
                const int d = d1 * 10 + d2, p = p1 * 10 + p2;
                if (d < kUnifiedDays && p < kUnifiedPeriods)
                    m_unifiedAt[std::size_t(d * kUnifiedPeriods + p)] = i;
            }
        }
    }
    return m_unifiedAt[std::size_t(day * kUnifiedPeriods + period)];
}

int Scheduler::wrapDay(int day) const
{
    const int D = std::max(1, gDaysPerWeek);
    while (day > gLastWeekday)
        day -= D;
    while (day < gFirstWeekday)
        day += D;
    return day;
}

bool Scheduler::isMain(int course) const
{
    return gCourseKind.inBounds({ course }) && gCourseKind[course] == 1;
}

bool Scheduler::isFinalGrade() const
{
    return m_st.grade == finalGrade();
}

RunStatus Scheduler::MnuZbpk_Click()
{
    m_s.mQuickScheduling = 0;
    TimetableView& view = m_store.view();
    view.status().setStateLabels(gOperationMode, QStringLiteral("逐班自动排课"));
    for (int i = 0; i < view.boxes().listCount(ListBox::LstBj); ++i) {
        if (!view.boxes().listItemSelected(ListBox::LstBj, i))
            continue;
        const QString item = view.boxes().listItem(ListBox::LstBj, i);
        if (itemGrade(item) > 0 && itemClass(item) > 0)
            return Jp(itemGrade(item), itemClass(item));
        break;
    }
    return RunStatus::Refused;
}

RunStatus Scheduler::MnuLxpk_Click()
{
    TimetableView& view = m_store.view();
    if (m_s.mQuickScheduling == 0) {
        AskYesNoDefaultNo(
            QStringLiteral("　　采用“快排”方式排课，如果最后若干节排课困难将自动转为调课状态由用户决定如何调"
                           "课，否则计算机将一直连续自动排课，直至全部班级课表都排好，用户不能在一个班的课表"
                           "排好后立即审查修改调课，只能在全部课表都排好后审查修改调课。\r\n"
                           "　　如果只需要课表排通，不需要通过调课进一步提高排课质量，可以用本方式以节约时间"
                           "，否则不推荐用户使用本方式排课，最好用“机排”（电脑逐班自动排课）方式。\r\n"
                           "　　您用本方式排课吗？"));
        if (gLastMsgBoxResult != 6)
            return RunStatus::Refused;
        m_s.mTeacherGridsPaged = 0;
    }
    if (view.boxes().listIndex(ListBox::LstBj) >= 1) {
        ShowInfo(QStringLiteral(
            "　　快排只能从“班级”框里的第一个班级开始排课，请重新在“班级”框里选择第一个班级。"));
        return RunStatus::Refused;
    }
    m_s.mQuickScheduling = 1;
    // The run's first save looks at the whole school: the timetable may have changed in any way before.
    m_s.mWritesTrackedSinceSave = false;
    const QuickRunScope running(m_s);
    // The save after each class asks about a partial read once in the whole run.
    const OneSaveQuestionPerRun oneSaveQuestion;
    // One class after another in a loop (never by nesting runs): each class is taken from the class box
    // once; the loop stops at the first class that does not finish cleanly.
    std::set<int> tried;
    RunStatus status = RunStatus::Refused;
    bool noneLeft = false;
    // The class box the last class was taken from: while it holds the same items, the items before that
    // class were passed over and stay so (tried, finished, incomplete), and the scan goes on from there.
    int lastTaken = 0, lastCount = -1;
    QString lastItem;
    while (m_s.mQuickScheduling == 1) {
        int next = -1;
        const int count = view.boxes().listCount(ListBox::LstBj);
        const int from = count == lastCount && lastTaken < count
                && view.boxes().listItem(ListBox::LstBj, lastTaken) == lastItem
            ? lastTaken
            : 0;
        for (int i = from; i < count && next < 0; ++i) {
            const QString item = view.boxes().listItem(ListBox::LstBj, i);
            const int g = itemGrade(item), c = itemClass(item);
            if (item.endsWith(u"未") || g < 1 || c < 1 || tried.count(g * 100 + c))
                continue;
            if (gClassScheduled.inBounds({ g, c }) && gClassScheduled(g, c) == 1)
                continue;
            next = i;
        }
        if (next < 0) {
            noneLeft = true;
            break;
        }
        const QString item = view.boxes().listItem(ListBox::LstBj, next);
        const int g = itemGrade(item), c = itemClass(item);
        tried.insert(g * 100 + c);
        lastTaken = next;
        lastCount = count;
        lastItem = item;
        gOperationMode = QStringLiteral("机排");
        view.status().setStateLabels(QStringLiteral("快排"), QStringLiteral("连续自动排课"));
        view.boxes().selectOnly(ListBox::LstBj, next);
        bool goOn = false;
        status = runClass(g, c, goOn);
        if (!goOn)
            break;
    }
    // The continuous mode lasts until every class is done ("机排" ends it too): a class refused or failed
    // leaves it on, so the next "快排" goes on without asking again.
    if (noneLeft)
        m_s.mQuickScheduling = 0;
    // The saves between the classes did not wait for the disk; the run's last one does.
    forceUnforcedSave(m_s);
    return status;
}

RunStatus Scheduler::Jp(int Nj, int Bj)
{
    bool goOn = false;
    return runClass(Nj, Bj, goOn);
}

bool Scheduler::checksBeforeRun(int Nj, int Bj)
{
    TimetableView& view = m_store.view();
    view.status().Cxdkjz();
    if (view.boxes().scheduledOptionChosen()) {
        ShowInfo(QStringLiteral("请选中“未排”，然后选择一个班级！"));
        return false;
    }
    if (view.boxes().layerBoxIndex() == 1) {
        ShowInfo(QStringLiteral("只能编排长期课表！"));
        return false;
    }
    const int count = view.boxes().listCount(ListBox::LstBj);
    if (count == 0) {
        ShowError(QStringLiteral("没有未排班级，不能排课！"));
        return false;
    }
    int selected = -1;
    for (int i = 0; i < count && selected < 0; ++i)
        if (view.boxes().listItemSelected(ListBox::LstBj, i))
            selected = i;
    if (selected >= 0 && view.boxes().listItem(ListBox::LstBj, selected).endsWith(u"未")) {
        ShowError(gClassNames(Nj, Bj) + QStringLiteral("还没有输入排课数据，不能排课！"));
        return false;
    }
    if (m_s.mQuickScheduling != 1 && view.boxes().listSelectedCount(ListBox::LstBj) == 0) {
        ShowError(QStringLiteral("请在班级框中选择一个班级！"));
        return false;
    }
    if (view.boxes().listSelectedCount(ListBox::LstBj) >= 2) {
        ShowError(QStringLiteral("只能选一个班级！重选！"));
        return false;
    }
    if (!m_s.mConflictCells.isEmpty()) {
        // The class named is the one whose conflicts wait, not the one asked for.
        const int g = m_s.mConflictGrade > 0 ? m_s.mConflictGrade : Nj;
        const int c = m_s.mConflictClass > 0 ? m_s.mConflictClass : Bj;
        ShowError(QStringLiteral("　　") + platform::Trim(gClassNames(g, c))
            + QStringLiteral(
                "课表的编排还没有完成，不能排下一班课！现在处于自动调课状态，应该选可调的课（绿色或黄色）进行"
                "调课。请在绿色或黄色的节次单击，如果没有，就在橙色节次上单击。不要按“机排”按钮！"));
        return false;
    }
    for (int k = 1; k <= 8; ++k) {
        if (!view.grids().parkingCaption(k).startsWith(u"暂时存放")) {
            ShowError(QStringLiteral("　　“暂时存放”位置还有课程没有调回班级课表，不能排下一班课！请选择一个"
                                     "有课的“暂时存放”位置，再在班级课表中选择一个黄色或橙色的空节次。"));
            return false;
        }
    }
    return true;
}

bool Scheduler::preCheck()
{
    const int Nj = m_st.grade, Bj = m_st.cls;
    const int rows = gClassCourseCount(Nj, Bj);
    std::vector<std::pair<int, int>> blockedCells;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d) {
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            if (!classCell(d, p).isEmpty())
                continue;
            bool someTeacherFree = false;
            // The rows' teachers as the class began (the run does not change the class data).
            for (std::size_t r = 0; r < m_rowTeachers.size() && !someTeacherFree; ++r) {
                const int t = m_rowTeachers[r];
                someTeacherFree = t >= 1 && teacherCell(t, d, p).isEmpty();
            }
            if (!someTeacherFree)
                blockedCells.emplace_back(d, p);
        }
    }
    int teacherless = 0;
    for (int r = 1; r <= rows; ++r)
        if (gClassCourseData(r, 2, Nj, Bj) == 0)
            teacherless += gClassCourseData(r, 3, Nj, Bj);
    // Cells beyond what the teacherless lessons fill: a teacher of the class is freed there by moving his
    // lesson of another class within that class, while that can be done.
    const std::vector<std::pair<int, int>> allBlocked = blockedCells;
    for (auto it = blockedCells.begin(); it != blockedCells.end() && int(blockedCells.size()) > teacherless;)
        if (freeRowTeacherAt(it->first, it->second))
            it = blockedCells.erase(it);
        else
            ++it;
    if (teacherless >= int(blockedCells.size()))
        return true;
    // Refused all the same: the lessons moved go back.
    undoExchanges(m_runExchanges);
    QStringList blocked;
    for (const auto& [d, p] : allBlocked)
        blocked << DayPeriodText(d, p - gEarlyStudyFirstPeriod);
    ShowInfo(QStringLiteral("　　") + blocked.join(QStringLiteral("、"))
        + QStringLiteral("班级课表空，但是这") + NumberText(int(blocked.size()))
        + QStringLiteral("节该班的所有任课教师课表该节都不空，如果该班的某课程没有任课教师，就可以把该课程排"
                         "在该节，但是该班")
        + (teacherless > 0 ? QStringLiteral("只有") + NumberText(teacherless) + QStringLiteral("节")
                           : QStringLiteral("没有"))
        + QStringLiteral("不需要教师的课程，所以该节无法排课，必须先把某任课教师的原有课调走让出位置或修改该"
                         "班的排课数据。"));
    return false;
}

void Scheduler::beginClass(int Nj, int Bj)
{
    // Every value of a run starts afresh; the course values start again with each course (beginCourse).
    m_st = State {};
    m_st.grade = Nj;
    m_st.cls = Bj;
    locateCells();
    m_unifiedAt.clear();
    m_journal.clear();
    m_runExchanges.clear();
    m_rowTeachers.clear();
    m_othersBuilt = false;
    for (int r = 1; r <= gClassCourseCount(Nj, Bj); ++r)
        m_rowTeachers.push_back(gClassCourseData(r, 2, Nj, Bj));
    // The remembered cells of one to three free teachers are the course box's for this class only; the
    // cell for a teacherless course (entry 0) stays until the course box names another.
    for (std::size_t k = 1; k <= 3; ++k)
        m_s.mCriticalCells[k].clear();
}

void Scheduler::widenRunToWholeWeek()
{
    if (m_s.mWholeWeekLastWeekday <= 0) {
        m_s.mWholeWeekLastWeekday = gLastWeekday;
        m_s.mWholeWeekPeriods = gPeriodsPerDay;
    }
    if (m_s.mWholeWeekDays <= 0)
        m_s.mWholeWeekDays = gDaysPerWeek;
    WidenToWholeWeek(m_s);
}

void Scheduler::setUpRun(int Nj, int Bj, const std::vector<CourseItem>& items)
{
    TimetableView& view = m_store.view();
    gOperationMode = QStringLiteral("机排");
    m_s.mManualSwapMode = 0;
    m_s.mConflictTotal = 0;
    m_s.mCourseBoxRefreshCount = 0;
    m_s.mUnsavedChange = QStringLiteral("1");
    // The question about the teachers the grids cannot show is asked once in a command: the class's
    // teachers drawn now, at the end of the run or with its conflicts are one drawing, and 快排 asks it
    // once over all its classes, the runs that go on after conflicts were moved included.
    if (m_s.mQuickScheduling != 1)
        m_s.mTeacherGridsPaged = 0;
    m_s.mClassRowCount = gClassCourseCount(Nj, Bj);
    // Lessons an earlier run forced into the class and the user left unmoved are taken up again: this run
    // resolves them with its own or hands them over once more, and never finishes the class around them.
    m_s.mConflictCells = settleForcedLessons(Nj, Bj);
    m_s.mConflictSwapCount = 0;
    view.grids().Qsyrbbtxs();
    drawRunStart(Nj, Bj, items);
}

void Scheduler::drawRunStart(int Nj, int Bj, const std::vector<CourseItem>& items)
{
    TimetableView& view = m_store.view();
    view.grids().Xsbb(Nj, Bj, 0);
    showCourseBox(view.boxes(), items);
    if (!items.empty())
        view.boxes().setListIndex(ListBox::LstKc, 0);
    // Every grid is hidden while the run writes; outside "快排" the class's teachers are shown in the
    // small grids, so that the user sees their weeks fill.
    view.grids().Qbkbyc();
    if (m_s.mQuickScheduling != 1)
        view.grids().Xsqbrb(Nj, Bj);
}

void Scheduler::chooseFirstPhase(const std::vector<CourseItem>& items)
{
    // Make-up lessons of a day that has gained evening periods since the timetable file was written go
    // straight to the make-up phase, over the whole week.
    const bool wholeWeekAtOnce = GainedEveningPeriods();
    m_s.mSchedulingPhase = wholeWeekAtOnce ? 2 : 0;
    if (!wholeWeekAtOnce && gMakeUpSeparate >= 1)
        for (const CourseItem& item : items)
            if (item.makeUp >= 1)
                m_s.mSchedulingPhase = 1;
    if (!wholeWeekAtOnce)
        NarrowToRegularLessons();
    countFilledCells();
}

void Scheduler::countFilledCells()
{
    m_s.mDayFilledCount.fill(0);
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            m_s.mDayFilledCount[std::size_t(d)] += classCell(d, p).isEmpty() ? 0 : 1;
}

void Scheduler::reportFailedRun(int Nj, int Bj)
{
    TimetableView& view = m_store.view();
    rollBack();
    ShowInfo(QStringLiteral("　　") + platform::Trim(gClassNames(Nj, Bj))
        + QStringLiteral("班级课表编排失败！该班需要排的节数大于课表中的空格数，本次排入的课程已经撤"
                         "销，请检查该班的排课数据后重新编排。"));
    view.status().enableScheduling(true);
    view.boxes().enableClassBox(true);
}

void Scheduler::resolveRunConflicts(int Nj, int Bj, bool handOverLeft)
{
    // The conflict resolution's last search for a forced lesson: the moves of other classes' lessons.
    const ConflictResolver::FurtherSearch further = [this](int d, int p) { return moveForcedLesson(d, p); };
    if (!m_s.mConflictCells.isEmpty()) {
        SwapEngine engine(m_store);
        handOverConflicts(engine, Nj, Bj, &m_journal, further, handOverLeft);
    }
    // A lesson of this run that stands where the strict check refuses it (a relaxed exchange of the
    // conflict resolution can leave one) does not end in a finished class: it goes to the conflict
    // list, which the resolution tries again and hands to the user. Every round that ends with an
    // empty list has made an exchange, so the resolution's exchange limit ends the rounds.
    while (m_s.mConflictCells.isEmpty()) {
        m_s.mConflictCells = brokenCells();
        if (m_s.mConflictCells.isEmpty())
            break;
        SwapEngine engine(m_store);
        handOverConflicts(engine, Nj, Bj, &m_journal, further, handOverLeft);
    }
}

bool Scheduler::finishCleanClass(int Nj, int Bj)
{
    TimetableView& view = m_store.view();
    // The class's repeats spread over the week, its teachers' free periods packed; the packing may open
    // cells for a repeat that could not move before.
    spreadRepeats(0);
    compactGaps(1);
    if (spreadRepeats(0) > 0)
        compactGaps(1);
    // The repeats left, counted with the runs the rules ask for as one, fall at the cost of a free period
    // or two, which a further packing takes back where it can.
    if (settleRepeats(1) > 0)
        compactGaps(3);
    view.status().enableScheduling(true);
    const ClassFinishedResult finished = Pkwc(m_s, view, Nj, Bj);
    view.status().Dkyx();
    view.boxes().enableClassBox(true);
    return finished.continueQuick;
}

bool Scheduler::goOnWithMakeUpPhase(int Nj, int Bj, const std::vector<CourseItem>& items)
{
    if (gMakeUpSeparate < 1 || m_s.mSchedulingPhase == 2) {
        showCourseBox(m_store.view().boxes(), Cbxskc(Nj, Bj));
        m_s.mSchedulingPhase = 0;
        return false;
    }
    const bool lessonsLeft
        = std::any_of(items.begin(), items.end(), [](const CourseItem& i) { return i.lessons > 0; });
    // Conflicts left by the regular phase wait for the make-up phase, which adds its own to the list.
    if (m_s.mSchedulingPhase == 1 && m_s.mWeekView == 1 && lessonsLeft) {
        m_s.mSchedulingPhase = 2;
        WidenToWholeWeek(m_s);
        return true;
    }
    return false;
}

RunStatus Scheduler::runClass(int Nj, int Bj, bool& goOn)
{
    goOn = false;
    // The phase belongs to this run alone: its set-up decides it, and a run that stops early leaves none
    // behind for a later class or run.
    PhaseScope phase(m_s);
    if (!checksBeforeRun(Nj, Bj))
        return RunStatus::Refused;

    CalendarGuard calendar;
    widenRunToWholeWeek();

    beginClass(Nj, Bj);
    // The same lessons must fit: refuse a class with more lessons to place than free cells.
    CourseOrder order = Xskc(m_s, Nj, Bj, true);
    if (order.overPlaced) {
        // Nothing is deleted here: the caller offers the deletion of the class's timetable once the
        // command has returned.
        ShowError(QStringLiteral(
            "　　已排的某些课程节数大于该课程应该排的节数，系统将把该班级课表删除，然后重新编排。"));
        return RunStatus::OverPlaced;
    }
    if (!lessonsFitFreeCells(Nj, Bj, order.items))
        return RunStatus::Refused;

    setUpRun(Nj, Bj, order.items);
    chooseFirstPhase(order.items);
    if (!preCheck())
        return RunStatus::Refused;

    const int lessonsBefore = classLessonsInWeek(m_s, Nj, Bj);
    // A class whose lessons stick where the conflict resolution cannot move them is taken back and placed
    // again, the courses that stuck first, a few times before the lessons left are handed to the user.
    RunStart start = noteRunStart(Nj, Bj);
    std::vector<CourseItem> items = order.items;
    RunStatus status = RunStatus::Finished;
    while (true) {
        runPhase(items);
        if (m_st.failed) {
            reportFailedRun(Nj, Bj);
            return RunStatus::Failed;
        }
        const bool mayRestart = start.restartsLeft > 0;
        resolveRunConflicts(Nj, Bj, !mayRestart);
        if (mayRestart && !m_s.mConflictCells.isEmpty()) {
            if (restartRun(Nj, Bj, start, items))
                continue;
            // The run stays: what is left goes to the user now.
            resolveRunConflicts(Nj, Bj);
        }
        if (!m_s.mConflictCells.isEmpty()) {
            // What the resolver could not move waits in the swap state: new runs wait until it is moved.
            m_s.mConflictGrade = Nj;
            m_s.mConflictClass = Bj;
            MarkForcedLessons(m_s);
            status = RunStatus::Conflicts;
        } else {
            goOn = finishCleanClass(Nj, Bj);
            status = RunStatus::Finished;
        }
        if (!goOnWithMakeUpPhase(Nj, Bj, items))
            break;
        goOn = false;
        start.restartsLeft = 0; // the make-up phase places on top of the regular one
    }
    // A run that ends with the class still open and nothing placed (its data ask for no more lessons than
    // it holds) says so, and a continuous run stops there instead of passing over every class in silence.
    // A regular phase that leaves the make-up lessons for later is not such a run.
    if (status == RunStatus::Finished && m_s.mSchedulingPhase != 1 && gClassScheduled.inBounds({ Nj, Bj })
        && gClassScheduled(Nj, Bj) != 1 && classLessonsInWeek(m_s, Nj, Bj) == lessonsBefore) {
        goOn = false;
        ShowInfo(NothingPlacedText(Nj, Bj, classFreeCellsInWeek(m_s, Nj, Bj)));
    }
    phase.keep();
    m_store.view().grids().Xsyc();
    return status;
}

void Scheduler::beginCourse(const CourseItem& item, int lessonsLeft)
{
    m_s.mPlacedCount = 0;
    m_s.mCourseBlocksPlaced = 0;
    static_cast<CourseValues&>(m_st) = CourseValues {};
    locateCells();
    m_st.row = item.row;
    m_st.weekly = gClassCourseData(item.row, 3, m_st.grade, m_st.cls);
    m_st.makeUp = gClassCourseData(item.row, 4, m_st.grade, m_st.cls);
    m_st.itemLessons = item.lessons;
    m_s.mCourse = item.course;
    m_st.pair = coursePair(item.course);
    m_st.pairCourse = item.course;
    m_s.mCourseTeacher = item.teacher;
    m_s.mCourseRoom = item.room;
    if (m_s.mSchedulingPhase == 2) {
        for (int d = 1; d <= gRegularLastWeekday; ++d)
            for (int p = 1; p <= gRegularLastPeriod; ++p)
                m_s.mPlacedCount += courseAt(d, p) == item.course && !classCell(d, p).isEmpty() ? 1 : 0;
    }
    // Days with a lesson of the course, and free days: days with at least one empty cell.
    m_st.daysWithCourse = 0;
    m_st.freeDays = 0;
    const cells::FieldDigits course(item.course);
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d) {
        bool held = false, free = false;
        const QString* day = classDay(d, gPeriodsPerDay);
        for (int p = 1; p <= gPeriodsPerDay && !(held && free); ++p) {
            const QString& cell = classCellOf(day, d, p);
            if (cell.isEmpty())
                free = true;
            else if (classCourseIs(cell, course))
                held = true;
        }
        m_st.daysWithCourse += held ? 1 : 0;
        m_st.freeDays += free ? 1 : 0;
    }
    m_s.mLessonsLeft[item.course] = lessonsLeft;
}

void Scheduler::runPhase(const std::vector<CourseItem>& items)
{
    m_st.itemCount = int(items.size());
    // The last morning course (rule 1) of the order: the day choice reads the teacher's busiest morning
    // only for one, so that after it nothing looks for that day, unless a phase of make-up lessons follows
    // (the course rules do not change while the class is scheduled).
    std::size_t morningItemsEnd = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (hasRule(items[i].course, 1))
            morningItemsEnd = i + 1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const CourseItem& item = items[i];
        m_st.itemIndex = int(i) + 1;
        m_st.morningCourseAhead = gMakeUpSeparate >= 1 || i < morningItemsEnd;
        // The make-up phase places the make-up lessons; where they are not kept apart (a day that gained
        // evening periods without separate make-up lessons) every lesson still to place is one of them.
        int left = m_s.mSchedulingPhase == 2 && gMakeUpSeparate >= 1 ? item.makeUp : item.lessons;
        if (m_s.mSchedulingPhase == 1 && gMakeUpSeparate >= 1)
            left -= item.makeUp;
        if (item.course < 0 || item.course > gCourseCount)
            continue;
        beginCourse(item, left);
        // A course with nothing (or, from inconsistent counts, less than nothing) left is passed over.
        if (left <= 0) {
            m_s.mLessonsLeft[item.course] = 0;
            continue;
        }
        m_s.mSpacing = computeSpacing();
        m_st.jointTeacher = TimetableStore::jointTeacher(m_st.grade, m_st.cls, item.course);
        bool endedByBlock = false;
        while (m_s.mLessonsLeft[item.course] >= 1) {
            const int blocksBefore = m_s.mCourseBlocksPlaced;
            if (!lessonPass())
                return;
            endedByBlock = m_s.mCourseBlocksPlaced > blocksBefore;
        }
        if (!endedByBlock)
            flipPairTurn();
    }
}

void Scheduler::flipPairTurn()
{
    const int items = std::min(ruleItemCount(7), 20);
    for (int i = 1; i <= items; ++i) {
        if (!gCourseRulePairs.inBounds({ 7, 2, i }))
            break;
        if (gCourseRulePairs(7, 1, i) == m_s.mCourse || gCourseRulePairs(7, 2, i) == m_s.mCourse) {
            m_s.mSameDayPairTurn[std::size_t(i)] = m_s.mSameDayPairTurn[std::size_t(i)] == 0 ? 1 : 0;
            return;
        }
    }
}

QString Scheduler::settleForcedLessons(int Nj, int Bj)
{
    const QString forced = ForcedLessonCells(Nj, Bj);
    QString left;
    for (qsizetype i = 0; i + 4 <= forced.size(); i += 4) {
        const int d0 = cells::field(forced, int(i), 2), p0 = cells::field(forced, int(i) + 2, 2);
        const QString cell = gClassTimetable(1, d0, p0, Nj, Bj);
        const int c = cells::classCourse(cell), t = cells::classTeacher(cell), r = cells::classRoom(cell);
        const QString ordinary = ClassCellText(c, t, r, kKindOrdinary);
        const auto takesCell
            = [&](const QString& held) { return held.isEmpty() || cells::holdsLesson(held, c, Nj, Bj); };
        // Its own cell again: teacher, joint teacher and room hold it or are free there, and no rule breaks.
        const int joint = t >= 1 ? TimetableStore::jointTeacher(Nj, Bj, c) : 0;
        const bool teacherFree = t < 1 || t > gTeacherCount || takesCell(gTeacherTimetable(1, d0, p0, t));
        const bool jointFree
            = joint < 1 || joint > gTeacherCount || takesCell(gTeacherTimetable(1, d0, p0, joint));
        const bool roomFree
            = gRoomCount < 1 || r < 1 || r > gRoomCount || takesCell(gRoomTimetable(1, d0, p0, r));
        if (teacherFree && jointFree && roomFree) {
            // Entered again as an ordinary lesson (taken out first, so that it is counted once).
            m_store.Qrbjshibyjk(t, d0, p0, c, r, Nj, Bj, 1);
            gClassTimetable(1, d0, p0, Nj, Bj) = gClassTimetable(2, d0, p0, Nj, Bj) = ordinary;
            m_store.Sjjrbjshib(t, d0, p0, c, r, Nj, Bj, 1);
            if (LessonRuleBreak(m_store, Nj, Bj, d0, p0, true) == RuleBreak::None) {
                DropConflictRecord(m_s, Nj, Bj, d0, p0);
                continue;
            }
            // Still refused there (a rule of the teacher, the daily maximum, a class limit): forced as
            // before.
            gClassTimetable(1, d0, p0, Nj, Bj) = gClassTimetable(2, d0, p0, Nj, Bj) = cell;
        }
        // The first free cell of the week where the lesson keeps every hard rule.
        bool moved = false;
        for (int d = gFirstWeekday; d <= gLastWeekday && !moved; ++d)
            for (int p = 1; p <= gPeriodsPerDay && !moved; ++p) {
                if (!gClassTimetable(1, d, p, Nj, Bj).isEmpty()
                    || (t >= 1 && t <= gTeacherCount && !gTeacherTimetable(1, d, p, t).isEmpty())
                    || (joint >= 1 && joint <= gTeacherCount && !gTeacherTimetable(1, d, p, joint).isEmpty())
                    || HJshik(d, p, r) != 0 || H5l6lnfp(m_s, d, p, Nj, c) != 0
                    || (t >= 1 && t <= gTeacherCount && !m_store.derivedBlock(1, d, p, t).isEmpty())
                    || (t >= 1 && gTeacherDailyLessonLimit >= 1
                        && HDtrbykjs(d, t) >= gTeacherDailyLessonLimit))
                    continue;
                const QString now = gClassTimetable(1, d0, p0, Nj, Bj);
                gClassTimetable(1, d0, p0, Nj, Bj).clear();
                gClassTimetable(2, d0, p0, Nj, Bj).clear();
                m_store.Qrbjshibyjk(cells::classTeacher(now), d0, p0, cells::classCourse(now),
                    cells::classRoom(now), Nj, Bj, 1);
                DropConflictRecord(m_s, Nj, Bj, d0, p0);
                gClassTimetable(1, d, p, Nj, Bj) = gClassTimetable(2, d, p, Nj, Bj) = ordinary;
                m_store.Sjjrbjshib(t, d, p, c, r, Nj, Bj, 1);
                moved = true;
            }
        if (!moved)
            left += NumberZeroPadded(2, d0) + NumberZeroPadded(2, p0);
    }
    return left;
}

QString Scheduler::brokenCells() const
{
    QString list;
    // The cells already checked, one bit per period of a day (a journal's cells lie inside the week).
    std::array<std::uint64_t, 64> seen {};
    for (const auto& [d, p] : m_journal) {
        if (d >= 0 && d < int(seen.size()) && p >= 0 && p < 64) {
            const std::uint64_t bit = std::uint64_t(1) << p;
            if (seen[std::size_t(d)] & bit)
                continue;
            seen[std::size_t(d)] |= bit;
        }
        if (LessonRuleBreak(m_store, m_st.grade, m_st.cls, d, p, true) != RuleBreak::None)
            list += NumberZeroPadded(2, d) + NumberZeroPadded(2, p);
    }
    return list;
}

void Scheduler::rollBack(std::size_t keptExchanges)
{
    const int Nj = m_st.grade, Bj = m_st.cls;
    for (auto it = m_journal.rbegin(); it != m_journal.rend(); ++it) {
        const int d = it->first, p = it->second;
        const QString cell = gClassTimetable(1, d, p, Nj, Bj);
        if (cell.isEmpty())
            continue;
        gClassTimetable(1, d, p, Nj, Bj).clear();
        gClassTimetable(2, d, p, Nj, Bj).clear();
        // A forced lesson is taken out like any other: the store empties only the cells that hold it, so
        // the lessons it was forced over stay where they are.
        m_store.Qrbjshibyjk(
            cells::classTeacher(cell), d, p, cells::classCourse(cell), cells::classRoom(cell), Nj, Bj, 1);
        DropConflictRecord(m_s, Nj, Bj, d, p);
    }
    // The lessons that the repairs moved out of the way go back where they were.
    std::vector<Exchange> placing(
        m_runExchanges.begin() + std::ptrdiff_t(std::min(keptExchanges, m_runExchanges.size())),
        m_runExchanges.end());
    m_runExchanges.resize(m_runExchanges.size() - placing.size());
    undoExchanges(placing);
    m_journal.clear();
    m_s.mConflictCells.clear();
}

} // namespace schedule
