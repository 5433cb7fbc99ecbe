// The class, teacher and room timetable check: every ordinary lesson of a class stands in its teacher's and
// its room's timetable, and its teacher is one the class data name for the course.
#include "schedule/Checks.h"
#include "schedule/ChecksSupport.h"

#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/CellFields.h"
#include "schedule/TimetableStore.h"

#include <algorithm>
#include <vector>

namespace schedule {

using namespace Module1;
using checks::ClassRef;

namespace {

// True when the long-term teacher or room cell holds the lesson of that course, grade and class. Codes run
// from 1 to `last` (the teachers' or rooms' count); any other code has no cell and holds nothing.
bool holds(const VbArray<QString, 4>& timetable, int code, int last, int weekday, int period, int course,
    int grade, int cls)
{
    if (code < 1 || code > last || !timetable.inBounds({ 1, weekday, period, code }))
        return false;
    const QString& cell = timetable(1, weekday, period, code);
    return cells::field(cell, 0, 3) == course && cells::lessonGrade(cell) == grade
        && cells::lessonClass(cell) == cls;
}

// The start of a list item or message about one cell: class code, name, day and period.
QString cellPlace(int grade, int cls, int weekday, int period)
{
    return checks::classCode(grade, cls) + checks::className(grade, cls) + checks::dayName(weekday)
        + QStringLiteral("第") + NumberBlankPadded(2, period) + QStringLiteral("节和");
}

const QString kRescheduleAdvice
    = QStringLiteral("保存，然后一定要关闭“排课调课”模块（按“关闭”按钮），再打开该窗体，重新排课。");

// Compares the lesson (course c, teacher t) with the class's course entries. The lesson is right when some
// entry of the course names its teacher; otherwise every entry of the course that names another teacher is
// a difference, listed in check mode or added to the grade's lines.
void checkClassData(int grade, int cls, int c, int t, bool checkMode, CheckReport& report, QString& lines)
{
    if (c <= 0 || t <= 0 || !gClassCourseCount.inBounds({ grade, cls }))
        return;
    const int entries = std::min(gClassCourseCount(grade, cls), gClassCourseData.ubound(1));
    std::vector<int> others; // teachers of the course's entries
    for (int k = 1; k <= entries; ++k) {
        if (gClassCourseData(k, 1, grade, cls) != c)
            continue;
        const int named = gClassCourseData(k, 2, grade, cls);
        if (named == t)
            return;
        others.push_back(named);
    }
    for (const int named : others) {
        if (checkMode) {
            report.addResult(checks::classCode(grade, cls) + checks::className(grade, cls)
                + QStringLiteral("班课表里的") + checks::courseName(c)
                + QStringLiteral("教师与班级数据的教师不符！"));
        } else {
            lines += QStringLiteral("　　") + checks::classCode(grade, cls) + checks::className(grade, cls)
                + QStringLiteral("班的班级数据里设定的") + checks::courseName(c) + QStringLiteral("教师")
                + (named > 0 ? QStringLiteral("是") + NumberText(named) + checks::teacherName(named)
                             : QStringLiteral("无"))
                + QStringLiteral("，而该班课表里的教师是") + NumberText(t) + checks::teacherName(t)
                + checks::kLineEnd;
        }
    }
}

// True when the class's lesson at that time is one the scheduler forced in where its teacher's (or the
// room's) cell held another lesson or a requirement, which that cell keeps (its conflict record says so):
// the clash is recorded, a swap repairs it, and the timetables agree about it.
bool recordedClash(const SchedulingSession& session, int grade, int cls, int weekday, int period, bool room)
{
    for (const ConflictRecord& r : session.mConflictRecords)
        if (r.grade == grade && r.cls == cls && r.day == weekday && r.period == period)
            return !(room ? r.displacedRoomCell : r.displacedTeacherCell).isEmpty();
    return false;
}

// A lesson of a class that its teacher's timetable does not hold.
struct TeacherDifference {
    ClassRef cls;
    int day = 0;
    int period = 0;
    int teacher = 0;
};

void addOnce(std::vector<ClassRef>& classes, const ClassRef& c)
{
    if (std::find(classes.begin(), classes.end(), c) == classes.end())
        classes.push_back(c);
}

// The classes whose long-term ordinary lesson at that time names the teacher, as its own teacher or as
// the joint-teaching teacher of its course, in grade and class order. A forced lesson whose conflict record
// keeps the teacher's cell is a clash already accounted for, not a member of the booking.
std::vector<ClassRef> classesTaughtBy(const SchedulingSession& session, int teacher, int day, int period)
{
    std::vector<ClassRef> out;
    for (const int g : checks::gradesWithClasses())
        for (int c = 1; c <= checks::classesOf(g); ++c) {
            const QString& cell = checks::longTermCell(g, c, day, period);
            if (!cells::isClassLesson(cell) || recordedClash(session, g, c, day, period, false))
                continue;
            const int own = cells::classTeacher(cell);
            if (own == teacher || TimetableStore::jointTeacher(g, c, cells::classCourse(cell)) == teacher)
                out.push_back({ g, c });
        }
    return out;
}

// True when the class's lesson at that time was placed although its teacher's cell was taken (kind "2",
// or "3" locked): the forced or clashing lesson of a double booking.
bool placedOverTakenTeacher(const ClassRef& c, int day, int period)
{
    const QChar kind = cells::classKind(checks::longTermCell(c.grade, c.cls, day, period));
    return kind == kKindTeacherBusy || kind == kKindTeacherBusyLocked;
}

// True when the class data give the class's course at that time to the teacher, as its teacher or as its
// joint-teaching teacher.
bool classDataNamesTeacher(const ClassRef& c, int day, int period, int teacher)
{
    const int course = cells::classCourse(checks::longTermCell(c.grade, c.cls, day, period));
    if (TimetableStore::jointTeacher(c.grade, c.cls, course) == teacher)
        return true;
    if (!gClassCourseCount.inBounds({ c.grade, c.cls }))
        return false;
    const int entries = std::min(gClassCourseCount(c.grade, c.cls), gClassCourseData.ubound(1));
    for (int k = 1; k <= entries; ++k)
        if (gClassCourseData(k, 1, c.grade, c.cls) == course
            && gClassCourseData(k, 2, c.grade, c.cls) == teacher)
            return true;
    return false;
}

// The members of a double booking that a test picks out, when it picks out some but not all of them.
template <typename Test> std::vector<ClassRef> pickedOut(const std::vector<ClassRef>& booked, Test test)
{
    std::vector<ClassRef> picked;
    for (const ClassRef& c : booked)
        if (test(c))
            picked.push_back(c);
    if (picked.size() == booked.size())
        picked.clear();
    return picked;
}

// The classes whose week is wrong because of their own lesson. A difference of one class alone (the
// teacher's cell holds a block, a unified lesson or nothing) is that class's. When several classes hold
// the teacher at that time, the teacher's cell can keep only one of their lessons, and which one depends
// on the order the cells were written in (the last forced, or the last class when the timetables are
// entered anew), not on which lesson is wrong: the wrong ones are those placed although the teacher was
// taken, else those whose class data give the course to another teacher, else, when nothing tells them
// apart, every class of the booking.
std::vector<ClassRef> classesToOffer(
    const SchedulingSession& session, const std::vector<TeacherDifference>& differences)
{
    std::vector<ClassRef> offered;
    for (const TeacherDifference& d : differences) {
        std::vector<ClassRef> booked = classesTaughtBy(session, d.teacher, d.day, d.period);
        if (std::find(booked.begin(), booked.end(), d.cls) == booked.end())
            booked.insert(booked.begin(), d.cls);
        std::vector<ClassRef> wrong = booked.size() == 1 ? booked : std::vector<ClassRef> {};
        if (wrong.empty())
            wrong = pickedOut(
                booked, [&](const ClassRef& c) { return placedOverTakenTeacher(c, d.day, d.period); });
        if (wrong.empty())
            wrong = pickedOut(booked,
                [&](const ClassRef& c) { return !classDataNamesTeacher(c, d.day, d.period, d.teacher); });
        if (wrong.empty())
            wrong = booked;
        for (const ClassRef& c : wrong)
            addOnce(offered, c);
    }
    return offered;
}

QString deletionQuestion(const std::vector<ClassRef>& classes, bool checkMode)
{
    QStringList names;
    for (const auto& [grade, cls] : classes)
        names << checks::className(grade, cls);
    QString text = QStringLiteral("　　") + names.join(QStringLiteral("、"));
    if (text.size() > gClassNameWidth + 2)
        text += QStringLiteral("等");
    text += QStringLiteral("班级的班级课表和教师课表不一致！");
    if (!checkMode)
        text += QStringLiteral(
            "（如果希望知道具体情况，请按“检查”按钮，“检查项目”框选择“(25)班级课表和教师、教室课表"
            "不一致的班级”，按“检查”按钮。）");
    return text + checks::kLineEnd
        + QStringLiteral(
            "　　原因可能是：1、用户直接修改了课表数据文件；2、使用了“排课调课”的“修改”功能（不考虑排课原则"
            "和条件的强行修改）；3、在已做后面操作的情况下又回过头来修改了前面的设置而且没有按提示正确操作；"
            "4、对课表文件做了升级操作。")
        + checks::kLineEnd
        + QStringLiteral("　　现在需要删除这些班级的课表（不保留锁定课和统一课！），重新编排。删除这些班级课"
                         "表吗（如果删除，"
                         "按“确定”后需要耐心等待一段时间。）？");
}

} // namespace

bool CheckTimetableConsistency(TimetableStore& store, CheckReport& report)
{
    const bool checkMode = checks::inCheckMode();
    const int lastWeekday = checks::wholeWeekLastWeekday(store.session());
    const int periods = checks::wholeDayPeriods(store.session());
    std::vector<TeacherDifference> differences; // in order of finding

    for (const int grade : checks::gradesWithClasses()) {
        QString lines; // class-data differences of the grade, outside check mode
        for (int cls = 1; cls <= checks::classesOf(grade); ++cls) {
            for (int day = gFirstWeekday; day <= lastWeekday; ++day) {
                for (int period = 1; period <= periods; ++period) {
                    const QString& cell = checks::longTermCell(grade, cls, day, period);
                    if (checks::cellKind(cell) >= 5)
                        continue; // unified lessons are the conditions' business
                    const int c = cells::classCourse(cell);
                    const int t = cells::classTeacher(cell);

                    if (t > 0 && !holds(gTeacherTimetable, t, gTeacherCount, day, period, c, grade, cls)
                        && !recordedClash(store.session(), grade, cls, day, period, false)) {
                        differences.push_back({ { grade, cls }, day, period, t });
                        if (checkMode)
                            report.addResult(cellPlace(grade, cls, day, period) + NumberBlankPadded(3, t)
                                + checks::teacherName(t) + QStringLiteral("课表不同"));
                    }

                    const int r = cells::classRoom(cell);
                    if (cell.size() > 9 && r > 0 && gRoomCount > 0
                        && !holds(gRoomTimetable, r, gRoomCount, day, period, c, grade, cls)
                        && !recordedClash(store.session(), grade, cls, day, period, true)) {
                        if (checkMode)
                            report.addResult(cellPlace(grade, cls, day, period) + NumberBlankPadded(3, r)
                                + checks::roomName(r) + QStringLiteral("课表不同"));
                        else
                            ShowInfo(QStringLiteral("　　") + cellPlace(grade, cls, day, period)
                                + NumberZeroPadded(3, r) + QStringLiteral(" ") + checks::roomName(r)
                                + QStringLiteral("课表不同，请删除") + checks::className(grade, cls)
                                + QStringLiteral("课表，") + kRescheduleAdvice);
                    }

                    checkClassData(grade, cls, c, t, checkMode, report, lines);
                }
            }
        }
        if (!lines.isEmpty())
            ShowInfo(lines + QStringLiteral("请删除有关班级的课表，") + kRescheduleAdvice);
    }
    const std::vector<ClassRef> found = classesToOffer(store.session(), differences);
    if (found.empty())
        return false;

    report.showScheduledClasses();
    // Yes deletes timetables, locked lessons and unified lessons included: No is the default.
    if (!AskYesNoDefaultNo(deletionQuestion(found, checkMode)))
        return false;
    SchedulingSession& session = store.session();
    session.mDeleteUnifiedToo = 1;
    session.mDeleteLockedToo = 1;
    if (!checks::DeleteClassTimetables(store, report, found))
        return false;
    report.showScheduledClasses();
    if (checkMode)
        report.closeCheckingWindow();
    report.closeSchedulingWindow();
    return true;
}

} // namespace schedule
