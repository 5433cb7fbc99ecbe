/*
 * Carries a chosen check from its item number to its runner and supplies the texts around it. What
 * depends on the check is read from its row in the check table, so an item without a row gets a
 * fallback instead of failing. The heading, refusal and warning functions only return text, empty
 * when there is nothing to say, and runCheck does not call them: the caller has to ask first. The
 * list functions at the end build the lines of a floating list and find a finding's line by its
 * leading code.
 */
#include "check/CheckRunner.h"

#include "check/CheckDef.h"
#include "core/Formatting.h"
#include "core/Model.h"

using namespace Module1;

namespace check {

// A value set in the week wins; zero or less means not set and takes the model's value. The next
// two work the same way.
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

// A cell is busy when its number is above the threshold, so with 5 the numbers 6 to 9 count as
// busy too, and with 9 they do not.
int busyThresholdFor(bool meetingsTicked)
{
    return meetingsTicked ? 5 : 9;
}

bool isBusyCell(const QString& cell, int busyThreshold)
{
    // The number formed by the leading digits; a lesson cell has many digits and is always above 9.
    long long value = 0;
    // Stops at the first character that is no digit and after 12 digits, which keeps the value
    // well within long long. An empty cell gives 0 and is not busy; a cell starting with 7 and a
    // letter is busy at threshold 5 but not at 9.
    for (int i = 0; i < cell.size() && i < 12 && cell[i].isDigit(); ++i)
        value = value * 10 + cell[i].digitValue();
    return value > busyThreshold;
}

QString preambleHeading(int item, const CheckParameters& p)
{
    const CheckDef* def = checkDef(item);
    if (!def || !def->heading.isEmpty())
        return {};
    // The heading names the range that was chosen, which the fixed caption in the list cannot do.
    if (isCheck(item, CheckId::HalfOrWholeDays))
        return QStringLiteral("一天内") + p.rangeCaption + QStringLiteral("的教师");
    return checkListLine(*def);
}

// Only teacher and room checks are refused for an empty selection; class and whole-school checks
// pass here. An item without a row counts as a teacher check.
QString preambleRefusal(int item, int teacherCount, int roomCount)
{
    const CheckObjects objects = checkObjectsOf(item);
    if (objects == CheckObjects::Teachers && teacherCount == 0)
        return QStringLiteral("请在教师框选择一个或若干个教师！");
    if (objects == CheckObjects::Rooms && roomCount == 0)
        return QStringLiteral("请在教室框选择一个或若干个教室！");
    return {};
}

QString allTeachersWarning(int item, bool allTeachers)
{
    if (!allTeachers)
        return {};
    if (isCheck(item, CheckId::CommonBusyTeachers))
        return QStringLiteral(
            "　　全体教师在同一节都有课，这种情况不会有吧？不选“全体”，在教师框中选择若干教师。");
    if (isCheck(item, CheckId::CommonFreeTeachers))
        return QStringLiteral(
            "　　全体教师在同一节都无课，这种情况不会有吧？不选“全体”，在教师框中选择若干教师。");
    return {};
}

QString nothingFoundSummary(int item, const QString& text)
{
    const CheckDef* def = checkDef(item);
    const QString in = def ? def->nothingFoundIn : checkOn(CheckObjects::Teachers).nothingFoundIn;
    return in + QStringLiteral("中没有") + text;
}

QString findingsHint(int item)
{
    const CheckDef* def = checkDef(item);
    return def ? def->hint : QString();
}

FindingObject findingObjectOf(int item)
{
    const CheckDef* def = checkDef(item);
    return def ? def->finding : FindingObject::None;
}

QStringList floatingListLines(FindingObject object)
{
    // Pads with wide blanks so that they line up with Chinese characters. A name longer than the
    // width is kept whole.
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

// Class lines are searched by their four digits of grade and class, because the number of classes
// differs by grade and the row cannot be computed from the code. Teacher and room lines run from
// 001 without gaps, so there the row is the code less 1: "012" gives row 11. A finding that does
// not start with a code, such as a note, gives -1.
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
    const CheckDef* def = checkDef(item);
    // An empty std::function throws when called, so rows without a runner have to be caught here
    // together with items that have no row.
    if (!def || !def->run)
        return {};
    return def->run(CheckInput { item, sets, busyThreshold, model, p });
}

} // namespace check
