#include "check/CheckRunner.h"

#include "check/CheckingSetup.h"
#include "check/CountChecks.h"
#include "check/RequirementChecks.h"
#include "check/SimultaneousChecks.h"
#include "check/SubjectGradeChecks.h"
#include "check/TimePatternChecks.h"
#include "core/Formatting.h"
#include "core/Model.h"

using namespace Module1;

namespace check {

int CheckWeek::lastWeekdayIn(const Module1::ModelValues& m) const
{
    return lastWeekday > 0 ? lastWeekday : m.gLastWeekday;
}

int CheckWeek::daysIn(const Module1::ModelValues& m) const
{
    return days > 0 ? days : m.gDaysPerWeek;
}

int CheckWeek::periodsIn(const Module1::ModelValues& m) const
{
    return periods > 0 ? periods : m.gPeriodsPerDay;
}

int busyThresholdFor(bool meetingsTicked)
{
    return meetingsTicked ? 5 : 9;
}

bool isBusyCell(const QString& cell, int busyThreshold)
{
    // The number formed by the leading digits; a lesson cell has many digits and is always above 9.
    long long value = 0;
    for (int i = 0; i < cell.size() && i < 12 && cell[i].isDigit(); ++i)
        value = value * 10 + cell[i].digitValue();
    return value > busyThreshold;
}

QString preambleHeading(int item, const CheckParameters& p)
{
    if (item == 5)
        return QStringLiteral("一天内") + p.rangeCaption + QStringLiteral("的教师");
    if (item >= 14 && item <= 17)
        return {};
    if (item < 0 || item >= checkItemTexts().size())
        return {};
    return checkItemTexts().at(item);
}

QString preambleRefusal(int item, int teacherCount, int roomCount)
{
    if (item >= 0 && item <= 15 && teacherCount == 0)
        return QStringLiteral("请在教师框选择一个或若干个教师！");
    if ((item == 16 || item == 17) && roomCount == 0)
        return QStringLiteral("请在教室框选择一个或若干个教室！");
    return {};
}

QString nothingFoundSummary(int item, const QString& text)
{
    const QString prefix = item == 18 ? QStringLiteral("在全校的") : QStringLiteral("在被选的");
    QString kind = QStringLiteral("教师");
    if (item == 16 || item == 17)
        kind = QStringLiteral("教室");
    else if (item >= 19)
        kind = QStringLiteral("班级");
    return prefix + kind + QStringLiteral("中没有") + text;
}

QString findingsHint(int item)
{
    if (item >= 0 && item <= 13)
        return QStringLiteral("选择上框中某教师则显示该教师课表");
    if (item == 16 || item == 17)
        return QStringLiteral("选择上框中某教室则显示该教室课表");
    if ((item >= 18 && item <= 21) || (item >= 23 && item <= 25))
        return QStringLiteral("选择上框中某班级则显示该班级课表");
    return {};
}

FindingObject findingObjectOf(int item)
{
    if (item >= 0 && item <= 15)
        return FindingObject::Teacher;
    if (item == 16 || item == 17)
        return FindingObject::Room;
    if (item >= 18 && item <= 25)
        return FindingObject::Class;
    return FindingObject::None;
}

QStringList floatingListLines(FindingObject object)
{
    auto filled = [](QString name, int width) {
        if (name.size() < width)
            name += QString(width - name.size(), QChar(0x3000));
        return name;
    };
    QStringList lines;
    if (object == FindingObject::Teacher) {
        for (int t = 1; t <= gTeacherCount; ++t)
            lines << NumberZeroPadded(3, t) + filled(gTeacherNames(0, t), gPrintTeacherNameWidth);
    } else if (object == FindingObject::Room) {
        for (int r = 1; r <= gRoomCount; ++r)
            lines << NumberZeroPadded(3, r) + filled(gRoomNames(r), gPrintRoomNameWidth);
    } else if (object == FindingObject::Class) {
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int c = 1; c <= gClassesPerGrade(g); ++c)
                lines << NumberZeroPadded(2, g) + NumberZeroPadded(2, c) + gClassNames(g, c);
    }
    return lines;
}

int floatingListRow(FindingObject object, const QStringList& lines, const QString& finding)
{
    if (object == FindingObject::Class) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].left(4) == finding.left(4))
                return i;
        return -1;
    }
    const QString head = finding.left(3);
    bool digits = head.size() == 3;
    for (QChar ch : head)
        digits = digits && ch.isDigit();
    return digits ? head.toInt() - 1 : -1;
}

CheckRun runCheck(int item, const CheckSets& sets, int busyThreshold, const Module1::ModelValues& model,
    const CheckParameters& p)
{
    if (item >= 0 && item <= 7)
        return runTimePatternCheck(item, sets.teacherCodes, busyThreshold, model, p);
    if (item >= 8 && item <= 13)
        return runSubjectGradeCheck(item, sets.teacherCodes, busyThreshold, model, p);
    if (item >= 14 && item <= 17)
        return runSimultaneousCheck(item, item < 16 ? sets.teacherCodes : sets.roomCodes, model);
    if (item >= 18 && item <= 21)
        return runRequirementCheck(item, sets.classCodes, model, sets.week);
    if (item == 22)
        return runMakeUpCountCheck(sets.classCodes, model, sets.week);
    if (item == 25)
        return runWeeklyCountCheck(model, sets.week);
    return {};
}

} // namespace check
