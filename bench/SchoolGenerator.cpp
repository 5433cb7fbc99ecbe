// The school generator: curriculum, teachers and their classes, rooms, conditions and class data made in
// the model, then written through the program's writers; and the files of a scheduling file as one whole.
#include "SchoolGenerator.h"
#include "SchoolFiles.h"

#include "core/ClassDataReader.h"
#include "core/ConditionsReader.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Lookups.h"
#include "core/Model.h"
#include "core/ModelShape.h"
#include "platform/VbString.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <vector>

namespace schoolgen {

using namespace Module1;
using platform::Code;

namespace {

// ---- What schools of each type teach ----------------------------------------------------------------------

constexpr int kTopGrade = 12;
constexpr int kLessonsPerTeacher = 13; // a believable weekly load, for the automatic teacher count
constexpr int kMinTeachingCells = 20; // a week smaller than this cannot hold a curriculum
constexpr double kRoomShare = 0.6; // a special room is booked for at most this share of its course's cells

struct CourseDef {
    const char16_t* name;
    int weekly[kTopGrade + 1]; // lessons a week in grades 1..12 (index 0 unused)
};

// The courses in the order of their codes, with their weekly lessons: primary grades 1-6, junior 7-9,
// senior 10-12. 班会 is the unified lesson of the head teachers and 自习 fills what the week has left.
const CourseDef kCourses[] = {
    { u"语文", { 0, 8, 8, 7, 7, 6, 6, 6, 6, 6, 5, 5, 6 } },
    { u"数学", { 0, 4, 4, 5, 5, 5, 5, 5, 5, 6, 5, 5, 6 } },
    { u"英语", { 0, 0, 0, 3, 3, 3, 3, 5, 5, 5, 5, 5, 6 } },
    { u"物理", { 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 4, 4, 4 } },
    { u"化学", { 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 3 } },
    { u"生物", { 0, 0, 0, 0, 0, 0, 0, 3, 2, 0, 3, 3, 3 } },
    { u"政治", { 0, 0, 0, 0, 0, 0, 0, 2, 2, 3, 2, 2, 2 } },
    { u"历史", { 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2 } },
    { u"地理", { 0, 0, 0, 0, 0, 0, 0, 2, 2, 0, 2, 2, 2 } },
    { u"科学", { 0, 1, 1, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0 } },
    { u"品德", { 0, 2, 2, 2, 2, 3, 3, 0, 0, 0, 0, 0, 0 } },
    { u"体育", { 0, 4, 4, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2 } },
    { u"音乐", { 0, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 0 } },
    { u"美术", { 0, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 0 } },
    { u"信息", { 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 2, 1, 0 } },
};
const QString kClassMeeting = QStringLiteral("班会");
const QString kSelfStudy = QStringLiteral("自习");

// Courses taught in special rooms: the room's name and short name.
struct RoomDef {
    const char16_t* course;
    const char16_t* name;
    const char16_t* shortName;
};
const RoomDef kRooms[]
    = { { u"信息", u"微机室", u"微机" }, { u"音乐", u"音乐室", u"音乐" }, { u"美术", u"美术室", u"美术" } };

struct SchoolType {
    int type;
    int firstGrade, lastGrade; // with the usual stage years 6, 3, 3, 4
    const char16_t* nameEnd;
};
const SchoolType kSchoolTypes[] = { { 2, 7, 12, u"中学" }, { 3, 10, 12, u"高级中学" },
    { 4, 7, 9, u"初级中学" }, { 7, 1, 6, u"小学" }, { 8, 1, 9, u"九年制学校" }, { 9, 1, 12, u"实验学校" } };

std::size_t courseIndex(const char16_t* name)
{
    const QString wanted = QString::fromUtf16(name);
    for (std::size_t i = 0; i < std::size(kCourses); ++i)
        if (QString::fromUtf16(kCourses[i].name) == wanted)
            return i;
    throw std::logic_error("no such course in the curriculum");
}

const SchoolType* schoolType(int type)
{
    for (const SchoolType& t : kSchoolTypes)
        if (t.type == type)
            return &t;
    return nullptr;
}

const char16_t kNumerals[] = u"一二三四五六七八九";

QString gradeName(int grade)
{
    if (grade <= 6)
        return QString(QChar(kNumerals[grade - 1])) + QStringLiteral("年");
    return (grade <= 9 ? QStringLiteral("初") : QStringLiteral("高")) + QChar(kNumerals[(grade - 7) % 3]);
}

// ---- The week of each grade -------------------------------------------------------------------------------

// Lessons a week of one grade: per course of kCourses, and the self-study that fills the week.
struct GradePlan {
    int grade = 0;
    std::vector<int> weekly; // index into kCourses
    int selfStudy = 0;
};

int gradesWithClasses(const SchoolParams& s, const SchoolType& t)
{
    return s.grades > 0 ? s.grades : t.lastGrade - t.firstGrade + 1;
}

// The teaching cells of a week are the morning and afternoon ones less the class meeting; the evening is
// self-study. A curriculum larger than that loses lessons of its largest courses first, one at a time.
std::vector<GradePlan> weekPlans(const SchoolParams& s, const SchoolType& t)
{
    const int teaching = (s.morningPeriods + s.afternoonPeriods) * s.days - 1;
    const int all = s.periodsPerDay() * s.days - 1;
    std::vector<GradePlan> plans;
    for (int g = t.firstGrade; g < t.firstGrade + gradesWithClasses(s, t); ++g) {
        GradePlan p;
        p.grade = g;
        int sum = 0;
        for (const CourseDef& c : kCourses) {
            p.weekly.push_back(c.weekly[g]);
            sum += c.weekly[g];
        }
        while (sum > teaching) {
            auto largest = std::max_element(p.weekly.rbegin(), p.weekly.rend());
            if (*largest <= 1)
                break; // ParamProblems keeps weeks this small away
            --*largest;
            --sum;
        }
        p.selfStudy = all - sum;
        plans.push_back(p);
    }
    return plans;
}

int teachingLoad(const SchoolParams& s, const std::vector<GradePlan>& plans)
{
    int load = 0;
    for (const GradePlan& p : plans)
        for (int w : p.weekly)
            load += w * s.classesPerGrade;
    return load;
}

// The most lessons a week a teacher may have on average: no more than a believable load, and a share of
// the teaching cells that leaves the scheduler room to move.
double heaviestAverageLoad(const SchoolParams& s)
{
    return std::min(18.0, kRoomShare * (s.morningPeriods + s.afternoonPeriods) * s.days);
}

// The most lessons a week one teacher gets: a believable load that fits the teaching cells with room to
// move.
double heaviestLoad(const SchoolParams& s)
{
    return std::min(24.0, 0.8 * (s.morningPeriods + s.afternoonPeriods) * s.days);
}

int taughtCourses(const std::vector<GradePlan>& plans)
{
    int n = 0;
    for (std::size_t i = 0; i < std::size(kCourses); ++i)
        n += std::any_of(plans.begin(), plans.end(), [&](const GradePlan& p) { return p.weekly[i] > 0; }) ? 1
                                                                                                          : 0;
    return n;
}

int classCourseCount(const SchoolParams& s, const std::vector<GradePlan>& plans)
{
    int n = 0;
    for (const GradePlan& p : plans)
        n += static_cast<int>(std::count_if(p.weekly.begin(), p.weekly.end(), [](int w) { return w > 0; }))
            * s.classesPerGrade;
    return n;
}

// ---- Drawing ----------------------------------------------------------------------------------------------

// Draws from the params's seed. Only the engine's own sequence is used, so that a seed gives the same school
// with every standard library.
class Draw {
public:
    explicit Draw(std::uint32_t seed)
        : m_engine(seed)
    {
    }
    int below(int n) { return n <= 1 ? 0 : static_cast<int>(m_engine() % static_cast<std::uint32_t>(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    template <class T> void shuffle(std::vector<T>& v)
    {
        for (int i = static_cast<int>(v.size()) - 1; i > 0; --i)
            std::swap(v[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(below(i + 1))]);
    }

private:
    std::mt19937 m_engine;
};

// ---- The school being built -------------------------------------------------------------------------------

struct Lesson { // one course of one class
    int grade, cls, course, weekly;
    int teacher = 0;
    int room = 0;
};

struct TeacherPlan {
    std::vector<int> courses; // course codes, the teaching group's course first
    int load = 0;
};

class Builder {
public:
    Builder(const SchoolParams& params, const SchoolType& type)
        : m_params(params)
        , m_type(type)
        , m_draw(params.seed)
        , m_plans(weekPlans(params, type))
    {
    }

    void build()
    {
        ResetModel();
        SetCalendarDefaults();
        gUsagePasswordState = 2;
        gOperationMode = QStringLiteral("打开");
        makeFrame();
        makeCourses();
        makeLessons();
        allocateTeachers();
        makeTeacherNames();
        makeGradesAndClasses();
        chooseHeadTeachers();
        makeRooms();
        makeCourseRules();
        makeTeacherConditions();
        makeClassData();
        makeTimetableShapes();
    }

private:
    int taughtCourseCode(std::size_t index) const { return m_courseCode[index]; }
    int teachingPeriods() const { return m_params.morningPeriods + m_params.afternoonPeriods; }
    int lastGrade() const { return m_type.firstGrade + gradesWithClasses(m_params, m_type) - 1; }

    void makeFrame()
    {
        gSchoolType = m_params.schoolType;
        static const char16_t* const cities[] = { u"临江", u"青川", u"南屏", u"白沙", u"东阳", u"西岭",
            u"云溪", u"石桥", u"北湖", u"梅山", u"清河", u"枫林" };
        const QString city = QString::fromUtf16(cities[m_draw.below(static_cast<int>(std::size(cities)))]);
        const QChar numeral(kNumerals[m_draw.below(9)]);
        gSchoolFullName = city + QStringLiteral("市第") + numeral + QString::fromUtf16(m_type.nameEnd);
        gSchoolShortName
            = city + numeral + (m_params.schoolType == 7 ? QStringLiteral("小") : QStringLiteral("中"));
        gTermStartDate = QStringLiteral("2025/ 9/ 1");
        gSchoolYearStartDate = gTermStartDate; // a term that starts in September starts the school year

        gFirstWeekday = 1;
        gLastWeekday = gRegularLastWeekday = m_params.days;
        gDaysPerWeek = m_params.days;
        BuildWeekdayNames();
        gPeriodsPerDay = m_params.periodsPerDay();
        gMorningPeriods = m_params.morningPeriods;
        gAfternoonPeriods = m_params.afternoonPeriods;
        gEveningPeriods = m_params.eveningPeriods;
        gRegularFirstPeriod = 1;
        gRegularLastPeriod = gPeriodsPerDay;
        gMakeUpSeparate = 0;

        // Bells: 45-minute lessons from 8:00, 14:00 and 19:00, ten-minute breaks, a longer one after the
        // second lesson of the morning.
        gHasBellSchedule = 1;
        gBellSchedule.redim({ { 1, 2 }, { 0, gPeriodsPerDay } });
        auto clock = [](int minutes) {
            return QString::number(minutes / 60) + QLatin1Char(':') + Code(minutes % 60, 2);
        };
        const std::pair<int, int> parts[] = { { m_params.morningPeriods, 8 * 60 },
            { m_params.afternoonPeriods, 14 * 60 }, { m_params.eveningPeriods, 19 * 60 } };
        int p = 1;
        for (const auto& [count, start] : parts) {
            int m = start;
            for (int k = 1; k <= count; ++k, ++p) {
                gBellSchedule(1, p) = clock(m);
                gBellSchedule(2, p) = clock(m + 45);
                m += 45 + (k == 2 && start == 8 * 60 ? 25 : 10);
            }
        }
    }

    void makeCourses()
    {
        // Only the courses that some grade of the school takes.
        QStringList names { QStringLiteral("空课") };
        m_courseCode.assign(std::size(kCourses), 0);
        for (std::size_t i = 0; i < std::size(kCourses); ++i) {
            const bool taught = std::any_of(
                m_plans.begin(), m_plans.end(), [&](const GradePlan& p) { return p.weekly[i] > 0; });
            if (!taught)
                continue;
            m_courseCode[i] = static_cast<int>(names.size());
            names << QString::fromUtf16(kCourses[i].name);
        }
        m_meetingCode = static_cast<int>(names.size());
        names << kClassMeeting;
        if (std::any_of(m_plans.begin(), m_plans.end(), [](const GradePlan& p) { return p.selfStudy > 0; })) {
            m_selfStudyCode = static_cast<int>(names.size());
            names << kSelfStudy;
        }

        gCourseCount = static_cast<int>(names.size());
        const int n = gCourseCount;
        gCourseNames.redim({ { 0, n } });
        gCourseShortNames.redim({ { 0, n } });
        gCourseKind.redim({ { 0, n } });
        gCoursePeriodMask.redim({ { 0, std::max(n, 50) } });
        gCourseWatchMark.redim({ { 0, n } });
        gCourseBlockPeriods.redim({ { 0, 2 }, { 1, 2 }, { 0, n } });
        gCourseBlockCount.redim({ { 0, 2 }, { 0, n } });
        gCourseRuleTable.redim({ { 1, 9 }, { 0, n } });
        gCourseRuleN.redim({ { 1, 9 }, { 1, n } });
        gCourseRulePairs.redim({ { 7, 8 }, { 1, 2 }, { 1, n } });
        gCourseShortNameLength = 1;
        gCourseNameWidth = 2;
        const QString dayMask = QString(gPeriodsPerDay, QLatin1Char('1'))
            + QString(kMaxPeriodIndex - gPeriodsPerDay, QLatin1Char('0'));
        for (int c = 0; c < n; ++c) {
            gCourseNames[c] = names[c];
            gCourseShortNames[c] = c == 0 ? QStringLiteral("╳") : names[c].left(1);
            SetDefaultCourseKind(c);
        }
        // As the conditions reader leaves them: "空课" of kind 3 for every period of the day, and the spare
        // slot after the last course.
        gCourseKind[0] = 3;
        gCoursePeriodMask[0] = dayMask;
        gCoursePeriodMask[n] = dayMask;
        // Self-study is the evening's lesson too.
        if (m_selfStudyCode > 0)
            gCoursePeriodMask[m_selfStudyCode] = dayMask;
    }

    void makeLessons()
    {
        for (const GradePlan& p : m_plans)
            for (int l = 1; l <= m_params.classesPerGrade; ++l)
                for (std::size_t i = 0; i < p.weekly.size(); ++i)
                    if (p.weekly[i] > 0)
                        m_lessons.push_back({ p.grade, l, taughtCourseCode(i), p.weekly[i] });
    }

    // Each course gets the number of teachers its lessons call for at the school's average load; a course
    // too small for a teacher of its own is taught as a second course by teachers of other courses. Nobody
    // gets more than the heaviest believable load.
    void allocateTeachers()
    {
        const int count = TeacherCountFor(m_params);
        std::map<int, std::vector<int>> byCourse; // course -> indexes into lessons, in grade and class order
        std::map<int, int> load;
        int total = 0;
        for (std::size_t i = 0; i < m_lessons.size(); ++i) {
            byCourse[m_lessons[i].course].push_back(static_cast<int>(i));
            load[m_lessons[i].course] += m_lessons[i].weekly;
            total += m_lessons[i].weekly;
        }
        const double average = static_cast<double>(total) / count;
        const double cap = heaviestLoad(m_params);
        // A course's own teachers share its lessons in whole classes, so one may get half a class more than
        // the even share: the share stays below the cap by that much.
        auto fewestOwn = [&](int course) { return static_cast<int>(std::ceil(load[course] / (cap - 4))); };
        std::map<int, int> own;
        int sum = 0;
        for (const auto& [course, idx] : byCourse) {
            int n = static_cast<int>(std::lround(load[course] / average));
            if (n > 0)
                n = std::max(n, fewestOwn(course));
            own[course] = std::min(n, static_cast<int>(idx.size()));
            sum += own[course];
        }
        while (sum > count) {
            // Take a teacher where the others' load grows least; a course loses its last teacher only when
            // no other course can spare one.
            int best = 0;
            double bestLoad = 1e9;
            for (int pass = 0; pass < 2 && best == 0; ++pass)
                for (const auto& [course, n] : own) {
                    if (n == 0 || (pass == 0 && n >= 2 && n - 1 < fewestOwn(course)))
                        continue;
                    const double after
                        = n >= 2 ? static_cast<double>(load[course]) / (n - 1) : 1e6 + load[course];
                    if (after < bestLoad)
                        bestLoad = after, best = course;
                }
            --own[best];
            --sum;
        }
        // The specialists: one teacher of each special-room course for the whole school, when the week at
        // the daily maximum their load implies holds his lessons; the teachers freed go to the courses that
        // are busiest per teacher.
        if (m_params.specialists)
            for (const RoomDef& r : kRooms) {
                const int course = code(r.course);
                if (course == 0 || own[course] <= 1 || !specialistFits(load[course]))
                    continue;
                sum -= own[course] - 1;
                own[course] = 1;
                m_specialistCourses.push_back(course);
                // His week needs every period of the day: the course avoids none.
                gCoursePeriodMask[course] = QString(gPeriodsPerDay, QLatin1Char('1'))
                    + QString(kMaxPeriodIndex - gPeriodsPerDay, QLatin1Char('0'));
            }
        const auto isSpecialist = [&](int course) {
            return std::find(m_specialistCourses.begin(), m_specialistCourses.end(), course)
                != m_specialistCourses.end();
        };
        while (sum < count) {
            int best = 0;
            double bestLoad = -1;
            for (const auto& [course, n] : own) {
                if (n >= static_cast<int>(byCourse[course].size()) || isSpecialist(course))
                    continue;
                const double now = n == 0 ? 1e9 : static_cast<double>(load[course]) / n;
                if (now > bestLoad)
                    bestLoad = now, best = course;
            }
            ++own[best];
            ++sum;
        }

        m_teachers.assign(1, {}); // code 0 is no teacher
        for (const auto& [course, idx] : byCourse) {
            const int n = own[course];
            if (n == 0)
                continue;
            // Consecutive classes, split where the running load passes each teacher's share.
            const int first = static_cast<int>(m_teachers.size());
            m_teachers.resize(m_teachers.size() + static_cast<std::size_t>(n));
            int done = 0, previous = 0;
            for (std::size_t k = 0; k < idx.size(); ++k) {
                Lesson& lesson = m_lessons[static_cast<std::size_t>(idx[k])];
                const int left = static_cast<int>(idx.size() - k);
                int slot = static_cast<int>(std::floor((done + lesson.weekly / 2.0) * n / load[course]));
                // Every teacher of the course gets at least one class: none is passed over, and the last
                // ones keep enough classes back.
                slot = std::clamp(slot, std::max(previous, n - left), std::min(previous + 1, n - 1));
                if (k == 0)
                    slot = 0;
                assign(lesson, first + slot);
                previous = slot;
                done += lesson.weekly;
            }
        }
        // The second courses, largest first: each goes whole to the lightest teacher of one course while
        // the load allows, else class by class to the next lightest.
        std::vector<int> second;
        for (const auto& [course, n] : own)
            if (n == 0)
                second.push_back(course);
        std::stable_sort(second.begin(), second.end(), [&](int a, int b) { return load[a] > load[b]; });
        for (int course : second) {
            int host = 0;
            for (int i : byCourse[course]) {
                Lesson& lesson = m_lessons[static_cast<std::size_t>(i)];
                if (host == 0 || m_teachers[static_cast<std::size_t>(host)].load + lesson.weekly > cap)
                    host = lightestTeacher(lesson.weekly, cap);
                assign(lesson, host);
            }
        }
    }

    // A specialist's week at a daily maximum of ⌈load / days⌉ lessons holds his load and leaves a period
    // of a day to move, and the maximum stays within the teaching periods of a day.
    bool specialistFits(int load) const
    {
        const int perDay = (load + m_params.days - 1) / m_params.days;
        return perDay <= teachingPeriods() - 1 && load <= perDay * m_params.days;
    }

    void assign(Lesson& lesson, int teacher)
    {
        TeacherPlan& p = m_teachers[static_cast<std::size_t>(teacher)];
        lesson.teacher = teacher;
        p.load += lesson.weekly;
        if (std::find(p.courses.begin(), p.courses.end(), lesson.course) == p.courses.end())
            p.courses.push_back(lesson.course);
    }

    // The teacher of one course with the least load, who can take the lessons within the cap; failing that
    // any teacher of one course, and when every teacher has two, the lightest of all.
    int lightestTeacher(int weekly, double cap) const
    {
        int best = 0;
        for (int pass = 0; pass < 3 && best == 0; ++pass)
            for (std::size_t k = 1; k < m_teachers.size(); ++k) {
                const TeacherPlan& t = m_teachers[k];
                if ((pass < 2 && t.courses.size() >= 2) || (pass == 0 && t.load + weekly > cap))
                    continue;
                if (best == 0 || t.load < m_teachers[static_cast<std::size_t>(best)].load)
                    best = static_cast<int>(k);
            }
        return best;
    }

    void makeTeacherNames()
    {
        static const char16_t surnames[]
            = u"王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾肖田董袁潘"
              u"于蒋蔡余杜叶程苏魏吕丁任沈姚卢姜崔钟谭陆汪范金石廖贾夏韦方白邹孟熊秦邱江尹薛"
              u"段雷侯龙史陶黎贺顾毛郝龚邵万钱严武戴莫孔向汤";
        static const char16_t given[]
            = u"伟芳娜敏静丽强磊军洋勇艳杰娟涛明超秀霞平刚桂英华玉萍红鹏辉建国文志海宁晨欣悦婷"
              u"颖琳雪梅兰春晓东新宇浩然思佳嘉俊雨林倩蕾慧博峰斌凯亮健永金燕云莉凤洁帆航鑫瑞彤"
              u"菲诗楠";
        const int surnameCount = static_cast<int>(std::size(surnames)) - 1;
        const int givenCount = static_cast<int>(std::size(given)) - 1;
        const int n = static_cast<int>(m_teachers.size()) - 1;
        gTeacherCount = gTeacherArrayBound = n;
        gTeacherNames.redim({ { 0, 3 }, { 0, n } });
        gTeacherNames(0, 0) = QString(3, platform::kFullBlank);
        gTeacherNames(1, 0) = QString(1, platform::kFullBlank);
        gTeacherNames(2, 0) = QString(2, platform::kFullBlank);
        gTeacherNames(3, 0) = QString(3, platform::kFullBlank);
        QStringList taken;
        for (int k = 1; k <= n; ++k) {
            QString name;
            do {
                const QChar surname(surnames[m_draw.below(surnameCount)]);
                // A two-character name is held with a full-width blank between its characters.
                name = QString(surname);
                if (m_draw.below(4) == 0)
                    name += platform::kFullBlank;
                else
                    name += QChar(given[m_draw.below(givenCount)]);
                name += QChar(given[m_draw.below(givenCount)]);
            } while (taken.contains(name) || name.at(1) == name.at(2));
            taken << name;
            gTeacherNames(0, k) = name;
            gTeacherNames(3, k) = name;
        }
        gTeacherNameWidth = gPrintTeacherNameWidth = 3;
        MakeTeacherAbbreviations(false);

        gTeacherCourseGrades.redim({ { 0, n } });
        gTeacherUnifiedLessonCount.redim({ { 0, n } });
        gTeacherRuleMembers.redim({ { 0, 4 }, { 1, std::max(n, 1) } });
        gTeacherTimetable.redim({ { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex }, { 0, n + 2 } });
    }

    void makeGradesAndClasses()
    {
        gSchoolSystemYears[0] = 6, gSchoolSystemYears[1] = 3, gSchoolSystemYears[2] = 3,
        gSchoolSystemYears[3] = 4;
        gFirstGrade = m_type.firstGrade;
        gLastGrade = m_type.lastGrade;
        gGradeCount = gLastGrade - gFirstGrade + 1;
        gMaxClassesPerGrade = m_params.classesPerGrade;
        gTotalClassCount = 0;
        const Bounds grades { gFirstGrade, gLastGrade }, classes { 1, gMaxClassesPerGrade };
        gClassNames.redim({ grades, classes });
        gHeadTeacher.redim({ grades, classes });
        gClassStudentCount.redim({ grades, classes });
        gClassScheduled.redim({ grades, classes });
        gClassNameWidth = 0;
        for (int g = gFirstGrade; g <= lastGrade(); ++g) {
            gClassesPerGrade[g] = m_params.classesPerGrade;
            gGradeNames[g] = gradeName(g);
            gTotalClassCount += m_params.classesPerGrade;
            gHighestClassGrade = g;
            for (int l = 1; l <= m_params.classesPerGrade; ++l) {
                gClassNames(g, l)
                    = gGradeNames[g] + DigitsToFullWidth(QString::number(l)) + QStringLiteral("班");
                gClassNameWidth = std::max(gClassNameWidth, static_cast<int>(gClassNames(g, l).size()));
                gClassStudentCount(g, l) = g <= 6 ? m_draw.between(36, 48) : m_draw.between(42, 54);
            }
        }
        for (int g = gFirstGrade; g <= lastGrade(); ++g)
            for (int l = 1; l <= m_params.classesPerGrade; ++l)
                gClassNames(g, l) = PadToClassNameWidth(gClassNames(g, l));
        gPrintClassNameWidth = gClassNameWidth;
        gConditionsReadState[0] = lastGrade() - gFirstGrade + 1;
    }

    // One head teacher for each class, preferably one who teaches it 语文, 数学 or 英语; nobody heads two.
    // The main-subject teachers are matched to the classes as a whole, so that one teacher's first class does
    // not leave another class without a candidate.
    void chooseHeadTeachers()
    {
        std::vector<std::pair<int, int>> classes;
        for (int g = gFirstGrade; g <= lastGrade(); ++g)
            for (int l = 1; l <= m_params.classesPerGrade; ++l)
                classes.emplace_back(g, l);
        m_draw.shuffle(classes);
        const int mainCourses[] = { code(u"语文"), code(u"数学"), code(u"英语") };
        std::vector<std::vector<int>> candidates(classes.size());
        for (std::size_t c = 0; c < classes.size(); ++c) {
            for (const Lesson& x : m_lessons)
                if (x.grade == classes[c].first && x.cls == classes[c].second
                    && std::find(std::begin(mainCourses), std::end(mainCourses), x.course)
                        != std::end(mainCourses))
                    candidates[c].push_back(x.teacher);
            m_draw.shuffle(candidates[c]);
        }
        std::vector<int> headOf(m_teachers.size(), -1); // teacher -> index into classes
        std::vector<char> visited;
        // Kuhn's augmenting paths: a class takes a free candidate, or one whose class can move on to another.
        std::function<bool(std::size_t)> match = [&](std::size_t c) {
            for (int t : candidates[c]) {
                if (visited[static_cast<std::size_t>(t)])
                    continue;
                visited[static_cast<std::size_t>(t)] = 1;
                int& other = headOf[static_cast<std::size_t>(t)];
                if (other < 0 || match(static_cast<std::size_t>(other))) {
                    other = static_cast<int>(c);
                    return true;
                }
            }
            return false;
        };
        for (std::size_t c = 0; c < classes.size(); ++c) {
            visited.assign(m_teachers.size(), 0);
            match(c);
        }
        for (std::size_t t = 1; t < m_teachers.size(); ++t)
            if (headOf[t] >= 0) {
                const auto& [g, l] = classes[static_cast<std::size_t>(headOf[t])];
                gHeadTeacher(g, l) = static_cast<int>(t);
            }
        // Classes left over take another of their teachers, or else any teacher who heads no class. A
        // specialist of the whole school heads none: his week is full already.
        auto isFree = [&](int t) {
            const std::vector<int>& courses = m_teachers[static_cast<std::size_t>(t)].courses;
            const bool specialist = !courses.empty()
                && std::find(m_specialistCourses.begin(), m_specialistCourses.end(), courses.front())
                    != m_specialistCourses.end();
            return headOf[static_cast<std::size_t>(t)] < 0 && !specialist;
        };
        for (std::size_t c = 0; c < classes.size(); ++c) {
            const auto& [g, l] = classes[c];
            if (gHeadTeacher(g, l) > 0)
                continue;
            std::vector<int> others;
            for (const Lesson& x : m_lessons)
                if (x.grade == g && x.cls == l && isFree(x.teacher))
                    others.push_back(x.teacher);
            for (int t = 1; others.empty() && t < static_cast<int>(m_teachers.size()); ++t)
                if (isFree(t))
                    others.push_back(t);
            const int head = others[static_cast<std::size_t>(m_draw.below(static_cast<int>(others.size())))];
            gHeadTeacher(g, l) = head;
            headOf[static_cast<std::size_t>(head)] = static_cast<int>(c);
        }
        gHeadTeacherPresence[0] = 1;
        gHeadTeacherPresence[1] = 1;
    }

    void makeRooms()
    {
        struct Plan {
            const RoomDef* def;
            int course;
            int count;
        };
        std::vector<Plan> wanted;
        for (const RoomDef& r : kRooms) {
            const int course = code(r.course);
            if (course == 0)
                continue;
            int load = 0;
            for (const Lesson& x : m_lessons)
                if (x.course == course)
                    load += x.weekly;
            const int cells
                = static_cast<int>(gCoursePeriodMask[course].count(QLatin1Char('1'))) * m_params.days;
            const bool single = m_params.specialists && load <= cells;
            wanted.push_back({ &r, course,
                single ? 1 : std::max(1, static_cast<int>(std::ceil(load / (kRoomShare * cells)))) });
        }
        gRoomCount = 0;
        for (const Plan& p : wanted)
            gRoomCount += p.count;
        const int n = gRoomCount;
        gRoomNames.redim({ { 0, n } });
        gRoomShortNames.redim({ { 0, n } });
        gRoomCapacity.redim({ { 0, n } });
        gRoomLessonCount.redim({ { 0, n } });
        gRoomUnifiedLessonCount.redim({ { 0, n } });
        gRoomTimetable.redim({ { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex }, { 0, n + 2 } });
        int room = 0;
        for (const Plan& p : wanted) {
            const int first = room + 1;
            for (int k = 1; k <= p.count; ++k) {
                const int code = ++room;
                const QString number = p.count > 1 ? DigitsToFullWidth(QString::number(k)) : QString();
                gRoomNames[code] = QString::fromUtf16(p.def->name) + number;
                gRoomShortNames[code] = QString::fromUtf16(p.def->shortName) + number;
                gRoomCapacity[code] = 50;
                gRoomNameWidth = std::max(gRoomNameWidth, static_cast<int>(gRoomNames[code].size()));
                gRoomShortNameWidth
                    = std::max(gRoomShortNameWidth, static_cast<int>(gRoomShortNames[code].size()));
            }
            int next = 0;
            for (Lesson& x : m_lessons)
                if (x.course == p.course) {
                    x.room = first + next;
                    next = (next + 1) % p.count;
                    gRoomLessonCount[x.room] += x.weekly;
                }
        }
        gPrintRoomNameWidth = gRoomNameWidth;
    }

    void addRule(int type, int course, int n)
    {
        if (course <= 0)
            return;
        const int j = platform::ValInt(gCourseRuleTable(type, 0)) + 1;
        gCourseRuleTable(type, 0) = QString::number(j);
        gCourseRuleTable(type, j) = PadToNineChars(gCourseNames[course]);
        gCourseRuleN(type, j) = n;
    }

    void addPair(int type, int a, int b)
    {
        if (a <= 0 || b <= 0)
            return;
        const int j = platform::ValInt(gCourseRuleTable(type, 0)) + 1;
        gCourseRuleTable(type, 0) = QString::number(j);
        gCourseRuleTable(type, j)
            = Code(a, 3) + gCourseNames[a] + QLatin1Char('&') + Code(b, 3) + gCourseNames[b];
        gCourseRulePairs(type, 1, j) = a;
        gCourseRulePairs(type, 2, j) = b;
    }

    // The code of a course of kCourses in this school; 0 when the school does not teach it.
    int code(const char16_t* name) const { return taughtCourseCode(courseIndex(name)); }

    void makeCourseRules()
    {
        gCourseRuleTypeCount = kCourseRuleTypes;
        for (int type = 1; type <= kCourseRuleTypes; ++type)
            gCourseRuleTable(type, 0) = QStringLiteral("0");
        // Main subjects in the morning, a double lesson of mathematics for the top grade, 语文 at least
        // once as a double lesson but 英语 at most once, a limit on physical education at one time, and
        // sciences and humanities kept apart on their days.
        if (m_params.morningPeriods >= 2) {
            addRule(1, code(u"语文"), m_params.morningPeriods);
            addRule(1, code(u"数学"), m_params.morningPeriods);
        }
        addRule(2, code(u"英语"), 2);
        if (m_plans.back().weekly[courseIndex(u"数学")] >= 2)
            addRule(3, code(u"数学"), 2);
        if (m_params.specialists)
            addRule(6, code(u"体育"), std::max(2, schoolWideLimit(code(u"体育"))));
        else
            addRule(5, code(u"体育"), std::max(2, (m_params.classesPerGrade + 1) / 2));
        addPair(8, code(u"物理"), code(u"化学"));
        addPair(8, code(u"历史"), code(u"地理"));
        gChineseDoubleLesson = 1;
        gOneSubjectResearch = 1;
        gNoConsecutiveGrade = 0;
        gMakeUpConsecutive = 0;
    }

    // The fewest classes of the school that must have the course at one time when its lessons fill no
    // more than 70% of the week's teaching cells.
    int schoolWideLimit(int course) const
    {
        int load = 0;
        for (const Lesson& x : m_lessons)
            if (x.course == course)
                load += x.weekly;
        return static_cast<int>(std::ceil(load / (0.7 * teachingPeriods() * m_params.days)));
    }

    std::vector<int> teachersOfGroup(int course) const
    {
        std::vector<int> v;
        for (std::size_t k = 1; k < m_teachers.size(); ++k)
            if (!m_teachers[k].courses.empty() && m_teachers[k].courses.front() == course)
                v.push_back(static_cast<int>(k));
        return v;
    }

    static QString packed(std::vector<int> codes)
    {
        std::sort(codes.begin(), codes.end());
        QString s;
        for (int c : codes)
            s += Code(c, 3);
        return s;
    }

    static QString dayPeriods(int day, int from, int to)
    {
        QString s;
        for (int p = from; p <= to; ++p)
            s += Code(day, 2) + Code(p, 2);
        return s;
    }

    void addBlock(
        const QString& dayPeriodCodes, const QString& reason, const QString& who, const QString& codes)
    {
        ++gTeacherBlockCount;
        gTeacherBlocks.redimPreserve({ { 1, 4 }, { 1, gTeacherBlockCount } });
        gTeacherBlocks(1, gTeacherBlockCount) = dayPeriodCodes;
        gTeacherBlocks(2, gTeacherBlockCount) = reason;
        gTeacherBlocks(3, gTeacherBlockCount) = who;
        gTeacherBlocks(4, gTeacherBlockCount) = codes;
    }

    // The class meeting closes the week; the days before it hold the teaching research of the three main
    // subjects (one afternoon's last two periods each), a head teachers' meeting and a few teachers' own
    // requests for a free morning.
    void makeTeacherConditions()
    {
        const int lastTeaching = teachingPeriods();
        gUnifiedLessonCount = 1;
        gUnifiedLessons.redim({ { 1, 7 }, { 1, 1 } });
        gUnifiedLessonScopes.redim({ { 1, 1 } });
        gUnifiedLessons(1, 1) = QStringLiteral("5");
        gUnifiedLessons(2, 1) = QStringLiteral("0000");
        gUnifiedLessons(3, 1) = Code(m_params.days, 2) + Code(lastTeaching, 2);
        gUnifiedLessons(4, 1) = Code(m_meetingCode, 3);
        gUnifiedLessons(5, 1) = QString::fromUtf16(conditionsfile::kHeadTeachers);
        gUnifiedLessons(6, 1) = QStringLiteral("000");
        gUnifiedLessonScopes[1] = QStringLiteral("0000");
        gMaxUnifiedScopeText = 1;

        gTeacherBlockCount = 0;
        const QString some = QStringLiteral("非全体");
        if (m_params.afternoonPeriods >= 2) {
            int day = 2;
            for (const char16_t* course : { u"语文", u"数学", u"英语" }) {
                const std::vector<int> group = teachersOfGroup(code(course));
                if (day < m_params.days && !group.empty())
                    addBlock(dayPeriods(day, lastTeaching - 1, lastTeaching), QStringLiteral("教研活动"),
                        some, packed(group));
                ++day;
            }
        }
        if (m_params.days >= 2)
            addBlock(dayPeriods(1, lastTeaching, lastTeaching), QStringLiteral("班主任会议"),
                QString::fromUtf16(conditionsfile::kAllHeadTeachers), QStringLiteral("0"));

        // Requests come from the teachers with the lightest loads who head no class.
        std::vector<int> free;
        for (std::size_t k = 1; k < m_teachers.size(); ++k)
            if (!isHeadTeacher(static_cast<int>(k)))
                free.push_back(static_cast<int>(k));
        std::stable_sort(free.begin(), free.end(), [&](int a, int b) { return load(a) < load(b); });
        const int requests = std::clamp(gTeacherCount / 15, 1, 4);
        for (int r = 0; r < requests && r < static_cast<int>(free.size()) && m_params.days >= 2; ++r)
            addBlock(dayPeriods(1 + m_draw.below(m_params.days - 1), 1, m_params.morningPeriods),
                QStringLiteral("教师要求不排"), some, Code(free[static_cast<std::size_t>(r)], 3));

        // Special requirements: a few teachers who should not teach both the last morning and the first
        // afternoon period (likewise afternoon and evening), and two pairs of teachers kept apart.
        const int all = gTeacherCount;
        gTeacherRuleCounts.fill(0);
        auto pickList = [&](int list) {
            std::vector<int> everyone;
            for (int k = 1; k <= all; ++k)
                everyone.push_back(k);
            m_draw.shuffle(everyone);
            everyone.resize(static_cast<std::size_t>(std::clamp(all / 20, 1, all)));
            std::sort(everyone.begin(), everyone.end());
            gTeacherRuleCounts[list] = static_cast<int>(everyone.size());
            for (std::size_t p = 0; p < everyone.size(); ++p)
                gTeacherRuleMembers(list, static_cast<int>(p) + 1) = everyone[p];
        };
        if (m_params.morningPeriods > 0 && m_params.afternoonPeriods > 0)
            pickList(1);
        if (m_params.afternoonPeriods > 0 && m_params.eveningPeriods > 0)
            pickList(2);

        gTeacherPairsNotMorningLast = gTeacherPairsNotSamePeriod = 0;
        const int cells = teachingPeriods() * m_params.days;
        auto pickPair = [&](IntArray2& table, int& count, bool light) {
            for (int attempt = 0; attempt < 50 && count == 0; ++attempt) {
                const int a = m_draw.between(1, all), b = m_draw.between(1, all);
                if (a == b
                    || m_teachers[static_cast<std::size_t>(a)].courses.front()
                        == m_teachers[static_cast<std::size_t>(b)].courses.front())
                    continue;
                if (light && load(a) + load(b) > cells / 2)
                    continue;
                count = 1;
                table.redim({ { 1, 2 }, { 1, 1 } });
                table(1, 1) = std::min(a, b);
                table(2, 1) = std::max(a, b);
            }
        };
        if (all >= 4) {
            pickPair(gTeacherPairsMorningLastTable, gTeacherPairsNotMorningLast, false);
            pickPair(gTeacherPairsSamePeriodTable, gTeacherPairsNotSamePeriod, true);
        }

        int heaviest = 0;
        for (std::size_t k = 1; k < m_teachers.size(); ++k)
            heaviest = std::max(heaviest, m_teachers[k].load);
        // A day's limit a little above the heaviest teacher's daily share, evening excluded.
        gTeacherDailyLessonLimit
            = std::min(std::max((heaviest + m_params.days - 1) / m_params.days + 1, 4), teachingPeriods());
        if (m_params.specialists)
            makeSpecialistConditions();
        gHeadTeacherEdgeLessons[0] = gHeadTeacherEdgeLessons[1] = 0;
    }

    // The daily maximum that the specialists' heaviest week nearly fills (at least every other teacher's
    // daily share), and the 英语 teacher of the lightest load that three days hold taught only
    // from Monday to Wednesday.
    void makeSpecialistConditions()
    {
        int specialist = 0, other = 0;
        for (std::size_t k = 1; k < m_teachers.size(); ++k) {
            const TeacherPlan& t = m_teachers[k];
            const bool isSpecialist
                = std::find(m_specialistCourses.begin(), m_specialistCourses.end(), t.courses.front())
                != m_specialistCourses.end();
            (isSpecialist ? specialist : other) = std::max(isSpecialist ? specialist : other, t.load);
        }
        const int days = m_params.days;
        if (specialist > 0)
            gTeacherDailyLessonLimit
                = std::min(std::max({ (specialist + days - 1) / days, (other + days - 1) / days, 4 }),
                    teachingPeriods());
        const int english = code(u"英语");
        const int threeDays = std::min(3, days - 1);
        int chosen = 0;
        for (const int t : teachersOfGroup(english))
            if (load(t) <= threeDays * gTeacherDailyLessonLimit - 2
                && (chosen == 0 || load(t) < load(chosen)))
                chosen = t;
        if (chosen > 0 && threeDays >= 1) {
            // The cells of his blocks so far (teaching research) stay with them.
            QStringList held;
            for (int i = 1; i <= gTeacherBlockCount; ++i) {
                const QString& who = gTeacherBlocks(4, i);
                bool named = false;
                for (qsizetype k = 0; k + 3 <= who.size() && !named; k += 3)
                    named = who.mid(k, 3) == Code(chosen, 3);
                for (qsizetype k = 0; named && k + 4 <= gTeacherBlocks(1, i).size(); k += 4)
                    held << gTeacherBlocks(1, i).mid(k, 4);
            }
            QString cells;
            for (int d = threeDays + 1; d <= days; ++d)
                for (int p = 1; p <= teachingPeriods(); ++p)
                    if (!held.contains(dayPeriods(d, p, p)))
                        cells += dayPeriods(d, p, p);
            addBlock(cells, QStringLiteral("教师要求不排"), QStringLiteral("非全体"), Code(chosen, 3));
        }
    }

    int load(int teacher) const { return m_teachers[static_cast<std::size_t>(teacher)].load; }

    bool isHeadTeacher(int teacher) const
    {
        for (int g = gFirstGrade; g <= lastGrade(); ++g)
            for (int l = 1; l <= m_params.classesPerGrade; ++l)
                if (gHeadTeacher(g, l) == teacher)
                    return true;
        return false;
    }

    void makeClassData()
    {
        ShapeModelToCounts();
        std::map<std::pair<int, int>, int> selfStudy;
        for (const GradePlan& p : m_plans)
            for (int l = 1; l <= m_params.classesPerGrade; ++l)
                selfStudy[{ p.grade, l }] = p.selfStudy;
        auto addRow = [](int g, int l, int course, int teacher, int weekly, int room) {
            const int n = ++gClassCourseCount(g, l);
            gClassCourseData(n, 1, g, l) = course;
            gClassCourseData(n, 2, g, l) = teacher;
            gClassCourseData(n, 3, g, l) = weekly;
            gClassCourseData(n, 4, g, l) = 0;
            gClassCourseData(n, 5, g, l) = room;
            gMaxClassCourseCount = std::max(gMaxClassCourseCount, n);
            gMaxCourseWeeklyLessons = std::max(gMaxCourseWeeklyLessons, weekly);
        };
        for (const Lesson& x : m_lessons) { // in grade, class and course order
            addRow(x.grade, x.cls, x.course, x.teacher, x.weekly, x.room);
            gTeacherLessonCount[x.teacher] += x.weekly;
        }
        for (const auto& [gl, n] : selfStudy)
            if (n > 0)
                addRow(gl.first, gl.second, m_selfStudyCode, 0, n, 0);
        for (int g = gFirstGrade; g <= lastGrade(); ++g)
            for (int l = 1; l <= m_params.classesPerGrade; ++l) {
                gClassScheduleOrder(g, l) = 2;
                gClassDataFinished(g, l) = 1;
            }
        gClassesWithDataCount = gTotalClassCount;
        gNoClassDataComplete = 0;
        gJointTeachingCount = 0;
        gConditionsLoaded = 1;
        gConditionsFullyRead = 1;
    }

    void makeTimetableShapes()
    {
        gClassTimetable.redim({ { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex },
            { gFirstGrade, gLastGrade }, { 0, gMaxClassesPerGrade } });
        gTimetableFileDays = gDaysPerWeek;
        gTimetableFilePeriods = gPeriodsPerDay;
    }

    const SchoolParams& m_params;
    const SchoolType& m_type;
    Draw m_draw;
    std::vector<GradePlan> m_plans;
    std::vector<int> m_courseCode; // per entry of kCourses, its code in this school (0 not taught)
    int m_meetingCode = 0;
    int m_selfStudyCode = 0;
    std::vector<Lesson> m_lessons;
    std::vector<TeacherPlan> m_teachers; // index = teacher code
    std::vector<int> m_specialistCourses; // the courses of one teacher for the whole school
};

QString problemText(const QStringList& problems)
{
    return problems.join(QLatin1Char('\n'));
}

} // namespace

bool ParsePeriods(const QString& text, SchoolParams& params)
{
    const QStringList parts = text.split(QLatin1Char('+'));
    std::vector<int> n;
    for (const QString& p : parts) {
        bool ok = false;
        const int v = p.trimmed().toInt(&ok);
        if (!ok || v < 0)
            return false;
        n.push_back(v);
    }
    if (n.size() == 1) {
        params.morningPeriods = std::min((n[0] + 1) / 2, 5);
        params.afternoonPeriods = std::min(n[0] - params.morningPeriods, 4);
        params.eveningPeriods = n[0] - params.morningPeriods - params.afternoonPeriods;
        return true;
    }
    if (n.size() > 3)
        return false;
    params.morningPeriods = n[0];
    params.afternoonPeriods = n[1];
    params.eveningPeriods = n.size() == 3 ? n[2] : 0;
    return true;
}

int TeacherCountFor(const SchoolParams& params)
{
    if (params.teachers > 0)
        return params.teachers;
    const SchoolType* type = schoolType(params.schoolType);
    if (!type || params.days < 1 || params.classesPerGrade < 1)
        return 0;
    const std::vector<GradePlan> plans = weekPlans(params, *type);
    const int classes = static_cast<int>(plans.size()) * params.classesPerGrade;
    const double load = teachingLoad(params, plans);
    const int automatic = std::max({ static_cast<int>(std::lround(load / kLessonsPerTeacher)),
        static_cast<int>(std::ceil(load / heaviestAverageLoad(params))), (taughtCourses(plans) + 1) / 2 });
    return std::clamp(automatic, classes, std::max(classes, classCourseCount(params, plans)));
}

SchoolParams BenchmarkSchool(int classes)
{
    SchoolParams s;
    s.seed = 7;
    if (classes == 6) {
        s.schoolType = 4, s.classesPerGrade = 2, s.teachers = 18;
    } else if (classes == 24) {
        s.schoolType = 2, s.classesPerGrade = 4, s.teachers = 63;
    } else if (classes == 120) {
        s.schoolType = 2, s.classesPerGrade = 20, s.teachers = 300;
    } else {
        s.schoolType = 2, s.classesPerGrade = 10, s.teachers = 150;
    }
    return s;
}

QStringList ParamProblems(const SchoolParams& params)
{
    QStringList problems;
    const SchoolType* type = schoolType(params.schoolType);
    if (!type) {
        problems << QStringLiteral(
            "学校类型%1不能生成，可用的类型：2 完全中学，3 高级中学，4 初级中学，7 小学，"
            "8 九年制学校，9 十二年制学校。")
                        .arg(params.schoolType);
        return problems;
    }
    const int span = type->lastGrade - type->firstGrade + 1;
    if (params.grades < 0 || params.grades > span)
        problems
            << QStringLiteral("年级数%1不在1和%2之间（这类学校有%2个年级）。").arg(params.grades).arg(span);
    if (params.classesPerGrade < 1 || params.classesPerGrade > kMaxClassesPerGrade)
        problems << QStringLiteral("每个年级的班级数%1不在1和%2之间。")
                        .arg(params.classesPerGrade)
                        .arg(kMaxClassesPerGrade);
    if (params.days < 1 || params.days > 7)
        problems << QStringLiteral("每周天数%1不在1和7之间。").arg(params.days);
    if (params.morningPeriods < 1 || params.afternoonPeriods < 0 || params.eveningPeriods < 0
        || params.periodsPerDay() > kMaxPeriodIndex)
        problems << QStringLiteral("每天节数（上午%1，下午%2，晚上%3）不合理：上午至少1节，全天最多%4节。")
                        .arg(params.morningPeriods)
                        .arg(params.afternoonPeriods)
                        .arg(params.eveningPeriods)
                        .arg(kMaxPeriodIndex);
    else if (params.days >= 1
        && (params.morningPeriods + params.afternoonPeriods) * params.days < kMinTeachingCells)
        problems << QStringLiteral("每周上午和下午只有%1节，放不下课程，至少要%2节。")
                        .arg((params.morningPeriods + params.afternoonPeriods) * params.days)
                        .arg(kMinTeachingCells);
    if (!problems.isEmpty())
        return problems;

    const std::vector<GradePlan> plans = weekPlans(params, *type);
    const int classes = static_cast<int>(plans.size()) * params.classesPerGrade;
    const int load = teachingLoad(params, plans);
    const int teachers = TeacherCountFor(params);
    const double heaviest = heaviestAverageLoad(params);
    if (teachers > kMaxTeachers)
        problems << QStringLiteral("教师人数%1大于%2。").arg(teachers).arg(kMaxTeachers);
    else if (teachers < classes)
        problems << QStringLiteral("教师人数%1少于班级数%2：每班要有一位班主任。").arg(teachers).arg(classes);
    else if (teachers > classCourseCount(params, plans))
        problems << QStringLiteral("教师人数%1太多：全校只有%2个班级课程，有的教师会没有课。")
                        .arg(teachers)
                        .arg(classCourseCount(params, plans));
    else if (2 * teachers < taughtCourses(plans))
        problems << QStringLiteral("教师人数%1太少：全校教%2门课程，每人最多教两门。")
                        .arg(teachers)
                        .arg(taughtCourses(plans));
    else if (static_cast<double>(load) / teachers > heaviest)
        problems << QStringLiteral("教师人数%1太少：全校每周%2节课，平均每人超过%3节。")
                        .arg(teachers)
                        .arg(load)
                        .arg(static_cast<int>(heaviest));
    return problems;
}

QStringList BuildSchool(const SchoolParams& params)
{
    QStringList problems = ParamProblems(params);
    if (!problems.isEmpty()) {
        ResetModel();
        return problems;
    }
    Builder(params, *schoolType(params.schoolType)).build();
    return {};
}

int LessonsAsked()
{
    int lessons = 0;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; gClassesPerGrade.inBounds({ g }) && c <= gClassesPerGrade[g]; ++c)
            for (int r = 1; gClassCourseCount.inBounds({ g, c }) && r <= gClassCourseCount(g, c); ++r)
                lessons += gClassCourseData(r, 3, g, c);
    return lessons;
}

bool GenerateSchool(const SchoolParams& params, const QString& basePath, QString* error)
{
    const QStringList problems = BuildSchool(params);
    if (!problems.isEmpty()) {
        if (error)
            *error = problemText(problems);
        return false;
    }
    if (!QDir().mkpath(QFileInfo(basePath).absolutePath())) {
        if (error)
            *error = QStringLiteral("不能建立文件夹“%1”。").arg(QFileInfo(basePath).absolutePath());
        return false;
    }
    return SaveSchoolFiles(basePath, false, error);
}

} // namespace schoolgen
