// The unified-lesson check: every class timetable holds each unified lesson of the whole-school conditions
// where and as the conditions place it.
#include "schedule/Checks.h"
#include "schedule/ChecksSupport.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/TimetableRebuild.h"

#include <algorithm>

namespace schedule {

using namespace Module1;
using checks::ClassRef;

namespace {

// The classes a unified lesson concerns, in the order of its class list: "0000" is every class of the
// school; a grade code ("GG00", the form kept while an upgrade is prepared) every class of the grade.
// Codes of classes the school does not have are passed over.
std::vector<ClassRef> classesOfLesson(int lesson)
{
    std::vector<ClassRef> classes;
    const auto wholeGrade = [&classes](int grade) {
        for (int cls = 1; cls <= checks::classesOf(grade); ++cls)
            classes.push_back({ grade, cls });
    };
    const QString list = platform::Trim(gUnifiedLessons(2, lesson));
    if (list == u"0000") {
        for (const int grade : checks::gradesWithClasses())
            wholeGrade(grade);
        return classes;
    }
    for (const QString& code : PackedItems(list, 4)) {
        const int grade = platform::ValInt(platform::Left(code, 2));
        const int cls = platform::ValInt(platform::Right(code, 2));
        if (cls == 0)
            wholeGrade(grade);
        else if (cls <= checks::classesOf(grade))
            classes.push_back({ grade, cls });
    }
    return classes;
}

// The class cell that lesson i stands in: course, the lesson's number, its first room ("000" when the
// lesson has none, as the placement writes it) and its kind.
QString expectedCell(int lesson)
{
    QString room = platform::Left(gUnifiedLessons(6, lesson), 3);
    if (room.isEmpty())
        room = QStringLiteral("000");
    return NumberZeroPadded(3, platform::ValInt(gUnifiedLessons(4, lesson))) + NumberZeroPadded(3, lesson)
        + room + gUnifiedLessons(1, lesson);
}

QString storedNames(const std::vector<ClassRef>& classes)
{
    QStringList names;
    for (const auto& [grade, cls] : classes)
        names << checks::storedClassName(grade, cls);
    return names.join(QStringLiteral("、"));
}

} // namespace

bool CheckUnifiedLessons(TimetableStore& store, CheckReport& report)
{
    if (gUnifiedLessonCount < 1 || gUpgradeInProgress != 0)
        return false;

    std::vector<ClassRef> found; // in order of first finding, each class once
    const int lessons = std::min(gUnifiedLessonCount, gUnifiedLessons.ubound(2));
    for (int i = 1; i <= lessons; ++i) {
        const QString expected = expectedCell(i);
        const std::vector<ClassRef> classes = classesOfLesson(i);
        QString lines;
        for (const QString& code : PackedItems(gUnifiedLessons(3, i), 4)) {
            const int day = platform::ValInt(platform::Left(code, 2));
            const int period = platform::ValInt(platform::Right(code, 2));
            if (day < 0 || day > checks::boundedLastWeekday(kMaxDayIndex) || period < 0
                || period > checks::boundedPeriods(kMaxPeriodIndex))
                continue;
            for (const ClassRef& c : classes) {
                if (platform::Left(checks::longTermCell(c.grade, c.cls, day, period), 10) == expected)
                    continue;
                lines += QStringLiteral("　　") + checks::className(c.grade, c.cls)
                    + QStringLiteral("班的班级课表") + DayPeriodText(day, period)
                    + QStringLiteral("和“全校排课条件”的第") + NumberText(i)
                    + QStringLiteral("次“统一课”不一致，") + checks::kLineEnd;
                if (std::find(found.begin(), found.end(), c) == found.end())
                    found.push_back(c);
            }
        }
        if (!lines.isEmpty() && gClassSwapMode == 0)
            ShowInfo(lines
                + QStringLiteral(
                    "　　需要删除这些班级的课表（不保留统一课），重新编排，还可能需要检查“全校排课条件”的"
                    "“统一课”的设置有没有冲突处。"));
    }
    if (found.empty())
        return false;

    const QString names = storedNames(found);
    if (AskYesNoDefaultNo(
            QStringLiteral("删除以下这些班级课表吗？") + checks::kLineEnd + QStringLiteral("　　") + names)
        && checks::DeleteClassTimetables(store, report, found)) {
        ShowInfo(QStringLiteral(
            "　　按“确定”按钮后，将退出“排课调课”模块，进入“班级排课数据”模块，再按“下步”按钮，"
            "回到“排课调课”模块，编排这些班级的课表。"));
        report.leaveForClassData();
        if (checks::inCheckMode())
            report.closeCheckingWindow();
        return true;
    }

    // The classes stay: their teachers' and rooms' timetables can at least be made to show what the class
    // timetables hold.
    if (AskYesNo(QStringLiteral(
                     "　　是否需要把所有教师课表中和班级课表不一致的部分，按照班级课表修改成和班级课表一致？")
            + checks::kLineEnd + QStringLiteral("　　") + names))
        RebuildWithForcedLessons(store);
    return false;
}

} // namespace schedule
