/*
 * Judges clicks on the timetable grid and explains temporary changes, working on the shared global
 * timetable. blockClick only decides, from the shown text and the long-term cell; applyBlockClick
 * then carries that decision into both layers, so the two are called in that order. Timetable
 * cells are texts read by their leading number, small values being blocks and larger ones lessons.
 * The explanation compares layer 1, the long-term plan, with layer 2, the temporary one, and
 * writes nothing.
 */
#include "check/FloatingClicks.h"

#include "check/MasterTable.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"

using namespace Module1;

namespace check {

namespace {

QString codeAndName(int teacher)
{
    const QString name = gTeacherNames.inBounds({ 0, teacher }) ? gTeacherNames(0, teacher) : QString();
    return NumberZeroPadded(3, teacher) + platform::TrimRight(name);
}

// The course named by the first 3 characters of a teacher cell.
QString courseNameOfCell(const QString& cell)
{
    const int course = platform::ValInt(cell.left(3));
    return gCourseNames.inBounds({ course }) ? platform::Trim(gCourseNames[course]) : QString();
}

// A place outside the table reads as an empty cell, just like a free period.
QString teacherCellAt(int layer, int day, int period, int teacher)
{
    return gTeacherTimetable.inBounds({ layer, day, period, teacher })
        ? gTeacherTimetable(layer, day, period, teacher)
        : QString();
}

} // namespace

DayPeriod singleWeekCellAt(int row, int col)
{
    // Row or column 0 is a heading and gives the day before gFirstWeekday or period 0, which
    // blockClick refuses as out of range.
    if (gTimetableOrientation == 1)
        return { row + gFirstWeekday - 1, col };
    return { col + gFirstWeekday - 1, row };
}

const QStringList& blockReasonTexts()
{
    static const QStringList texts { QStringLiteral("删除不排"), QStringLiteral("学校规定╳"),
        QStringLiteral("教师要求不排●"), QStringLiteral("会议"), QStringLiteral("教研活动"),
        QStringLiteral("备课活动") };
    return texts;
}

int blockReasonCode(int reasonIndex)
{
    // Position ties these codes to blockReasonTexts, so both lists and the bound 6 must change
    // together.
    static constexpr int codes[] { 0, 1, 2, 6, 7, 8 };
    return reasonIndex >= 0 && reasonIndex < 6 ? codes[reasonIndex] : -1;
}

BlockDecision blockClick(
    int reasonIndex, int day, int period, const QString& shownText, const QString& longTermCell)
{
    if (blockReasonCode(reasonIndex) < 0)
        return { BlockClick::NoReason, 0 };
    // A heading or a place outside the week is no period of the teacher's.
    if (day < gFirstWeekday || day > gLastWeekday || period < 1 || period > gPeriodsPerDay)
        return { BlockClick::OutOfRange, 0 };
    const double v = platform::Val(longTermCell);
    // The shown text decides whether the period counts as free, but a long-term value of 9 or more
    // still keeps it from being overwritten.
    if (platform::TrimRight(shownText).isEmpty()) {
        const int code = blockReasonCode(reasonIndex);
        // "删除不排" on a free period has nothing to lift and makes no block of its own.
        if (v >= 9 || code == 0)
            return { BlockClick::Unchanged, 0 };
        return { BlockClick::Block, code };
    }
    // Thus 2 or 7 is lifted, while 3, 4 and anything from 10 up stay.
    if (v < 3 || (v > 4 && v < 10))
        return { BlockClick::Lift, 0 };
    return { BlockClick::Unchanged, 0 };
}

void applyBlockClick(const BlockDecision& decision, int teacher, int day, int period)
{
    if (decision.outcome != BlockClick::Block && decision.outcome != BlockClick::Lift)
        return;
    const QString cell = decision.outcome == BlockClick::Block ? QString::number(decision.code) : QString();
    // Writing one layer only would make the period look temporarily changed to
    // temporaryChangeExplanation.
    for (int layer = 1; layer <= 2; ++layer)
        if (gTeacherTimetable.inBounds({ layer, day, period, teacher }))
            gTeacherTimetable(layer, day, period, teacher) = cell;
}

QString blockClickMessage(BlockClick outcome)
{
    if (outcome == BlockClick::NoReason)
        return QStringLiteral("请在不排课原因框中选择不排原因");
    if (outcome == BlockClick::OutOfRange)
        return QStringLiteral("所选的星期或节次不在允许范围内！");
    return QString();
}

DataArea masterDataArea(const MasterKind& kind)
{
    if (!kind.byRows)
        return { 2, 4 };
    return { 3, kind.lines == MasterKind::Classes ? 3 : 2 };
}

bool sameCourseText(const QString& cellText, const QString& clickedText)
{
    // Lessons of one course match whatever follows the course field; two empty texts match too.
    return platform::Left(cellText, gCourseNameWidth) == platform::Left(clickedText, gCourseNameWidth);
}

QString temporaryChangeExplanation(int teacher, int day, int period)
{
    const QString own = teacherCellAt(1, day, period, teacher);
    const QString ownNow = teacherCellAt(2, day, period, teacher);
    if (own == ownNow)
        return QString();
    const QString changedTo = QStringLiteral("该节已临时改为") + codeAndName(teacher)
        + QStringLiteral("老师的") + courseNameOfCell(ownNow) + QStringLiteral("！");
    // Nothing was planned here, so there is no lesson that another teacher could have taken over.
    if (own.isEmpty())
        return changedTo;
    const double ownValue = platform::Val(own);
    for (int c = 1; c <= gTeacherCount; ++c) {
        const QString now = teacherCellAt(2, day, period, c);
        if (platform::Val(now) <= 9)
            continue;
        // Another teacher now holds the very text of the long-term lesson, course code included: a
        // substitute.
        if (now == own)
            return QStringLiteral("该节已和") + codeAndName(c) + QStringLiteral("老师临时代课！");
        // The text after the three-digit course code is compared. Cells "0031205" and "0071205"
        // share "1205", so they count as a swap of courses.
        if (platform::Mid(now, 4) != platform::Mid(own, 4)) {
            // A long-term lesson keeps the search going; a block such as "6" has nothing to swap,
            // so the first unmatched lesson ends it.
            if (ownValue >= 10)
                continue;
            return changedTo;
        }
        return QStringLiteral("该节已和") + codeAndName(c) + QStringLiteral("老师的") + courseNameOfCell(now)
            + QStringLiteral("临时调课！");
    }
    return QString();
}

} // namespace check
