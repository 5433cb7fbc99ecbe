/*
 * Runs the checks on how a teacher's lessons are spread over the week and returns their findings
 * as a CheckRun. runTimePatternCheck unpacks the teacher codes, picks the check by its id and sets
 * built. Two of the checks add up lesson weights from Weights and compare the sum with standard1;
 * the others ask busy whether a cell counts under the caller's threshold. Cells come from layer 1
 * of the teacher timetable through cellOf. Checks end in finish, which needs the complete findings
 * to choose between the nothing-found text and a summary; the request to mark periods first is the
 * exception.
 */
#include "check/TimePatternChecks.h"

#include "check/CheckDef.h"
#include "check/CheckingSetup.h"
#include "core/Formatting.h"
#include "core/ModelValues.h"
#include "platform/VbString.h"

#include <algorithm>
#include <cmath>

using Module1::ModelValues;
using Module1::NumberText;
using Module1::NumberZeroPadded;

namespace check {

namespace {

// The teachers of a packed set of 3-digit codes, in order.
std::vector<int> teachersOf(const QString& codes)
{
    std::vector<int> teachers;
    // The bound drops an incomplete code at the end of the string.
    for (int i = 0; i + 3 <= codes.size(); i += 3)
        teachers.push_back(int(platform::Val(codes.mid(i, 3))));
    return teachers;
}

// The head of a finding: the 3-digit code and the name filled with "　" up to the width.
Finding teacherFinding(const ModelValues& m, int teacher, int width, const QString& result)
{
    // The number indexes the name table directly, so the codes passed in must belong to teachers
    // the table holds.
    QString name = m.gTeacherNames(0, teacher);
    if (name.size() < width)
        name += QString(width - name.size(), QChar(0x3000));
    return { NumberZeroPadded(3, teacher), name, result };
}

// The long-term cell of a teacher; periods outside the day read as empty.
QString cellOf(const ModelValues& m, int day, int period, int teacher)
{
    // This lets callers ask for the period after a break without checking that the day is long
    // enough.
    if (period < 1 || period > m.gPeriodsPerDay)
        return {};
    return m.gTeacherTimetable(1, day, period, teacher);
}

bool busy(const ModelValues& m, int day, int period, int teacher, int threshold)
{
    return isBusyCell(cellOf(m, day, period, teacher), threshold);
}

// A range that ends before it starts gives false, so a half-day without periods counts as free.
// The start is raised to 1 because periods are numbered from there.
bool busyIn(const ModelValues& m, int day, int first, int last, int teacher, int threshold)
{
    for (int j = std::max(first, 1); j <= last; ++j)
        if (busy(m, day, j, teacher, threshold))
            return true;
    return false;
}

// The weight of a lesson cell: 1 for a course of the first group, else standard 1 / standard 2; 0 for
// a cell that holds no lesson.
class Weights {
public:
    // With standard1 = 2 and standard2 = 3 a course outside the first group weighs 2/3, so three
    // such lessons equal two of the first group. A zero standard2 would divide by zero; those
    // courses then weigh nothing.
    explicit Weights(const CheckParameters& p)
        : m_light(p.standard2 != 0 ? float(p.standard1) / float(p.standard2) : 0.0f)
    {
        // The lines of the first group begin with the 3-digit course code, the same form in which
        // a cell begins, so both sides compare as numbers.
        for (const QString& line : p.group1Lines)
            m_group1.push_back(int(platform::Val(line.left(3))));
    }
    float of(const QString& cell) const
    {
        // The threshold is fixed at 9 here, so the caller's busyThreshold has no influence on the
        // weighted checks.
        if (!isBusyCell(cell, 9))
            return 0.0f;
        const int course = int(platform::Val(cell.left(3)));
        return std::find(m_group1.begin(), m_group1.end(), course) != m_group1.end() ? 1.0f : m_light;
    }

private:
    float m_light;
    std::vector<int> m_group1;
};

// Nothing found: the text the summary names. Findings: a one-line summary with their count in the same
// words ("　　在被选的教师中有3个一天内节数过多的教师。").
void finish(CheckRun& run, const QString& nothingText)
{
    if (run.findings.empty()) {
        run.nothingFound = true;
        run.nothingFoundText = nothingText;
        return;
    }
    // The nothing-found text may speak of teachers and their number of days, but the summary
    // counts findings, one per teacher, so the words about days are taken out.
    QString what = nothingText;
    what.remove(QStringLiteral("及天数"));
    run.summary = QStringLiteral("　　在被选的教师中有") + NumberText(int(run.findings.size()))
        + QStringLiteral("个") + what;
}

CheckRun periodOfTheWeek(const std::vector<int>& teachers, const ModelValues& m, const CheckParameters& p)
{
    CheckRun run;
    // The list index starts at 0 and the periods at 1, so index 2 means period 3.
    const int n = p.nIndex + 1;
    const Weights weights(p);
    run.headingSet = true;
    run.heading = checkListLine(CheckId::WeeklyPeriodExcess);
    // Every "n" in the line is replaced, not just the first.
    run.heading.replace(QLatin1Char('n'), QString::number(n));
    for (int t : teachers) {
        float sum = 0.0f;
        for (int d = m.gFirstWeekday; d <= m.gLastWeekday; ++d)
            sum += weights.of(cellOf(m, d, n, t));
        // The unrounded sum is compared, and reaching the standard exactly is enough. Rounding
        // affects the displayed value alone.
        if (sum >= float(p.standard1))
            run.findings.push_back(
                teacherFinding(m, t, m.gTeacherNameWidth, weightedValueText(roundedToTenths(sum))));
    }
    finish(run, QStringLiteral("一周内第") + NumberText(n) + QStringLiteral("节过多的教师。"));
    return run;
}

CheckRun lessonsOfADay(const std::vector<int>& teachers, const ModelValues& m, const CheckParameters& p)
{
    CheckRun run;
    const Weights weights(p);
    for (int t : teachers) {
        for (int d = m.gFirstWeekday; d <= m.gLastWeekday; ++d) {
            float sum = 0.0f;
            for (int j = 1; j <= m.gPeriodsPerDay; ++j) {
                const float w = weights.of(cellOf(m, d, j, t));
                // Rounding takes place after each addition, so it carries into the comparison
                // below: three weights of 2/3 give 0.7, 1.4 and 2.1. Cells of weight 0 leave the
                // sum untouched.
                if (w != 0.0f)
                    sum = roundedToTenths(sum + w);
            }
            if (sum >= float(p.standard1)) {
                run.findings.push_back(
                    teacherFinding(m, t, m.gPrintTeacherNameWidth, weightedValueText(sum)));
                break; // one line per teacher: the first such day
            }
        }
    }
    finish(run, QStringLiteral("一天内节数过多的教师。"));
    return run;
}

// Counts the busy cells where the chosen days and periods cross. The findings carry no result
// text, because the heading already states the number.
CheckRun busyCount(
    const std::vector<int>& teachers, int threshold, const ModelValues& m, const CheckParameters& p)
{
    CheckRun run;
    const int n = int(platform::Val(p.nText));
    run.periodCodesSet = true;
    run.periodCodes = p.periodCodes;
    std::vector<int> days;
    for (int d = m.gFirstWeekday; d <= m.gLastWeekday; ++d) {
        // The selection list starts at the first weekday: when that is 1, day 3 is entry 2. Days
        // beyond the end of the list count as not selected.
        const size_t line = size_t(d - m.gFirstWeekday);
        if (p.wholeWeek || (line < p.weekdaySelected.size() && p.weekdaySelected[line]))
            days.push_back(d);
    }
    std::vector<int> periods;
    // Period codes have two digits, so "0105" means periods 1 and 5. A code listed twice would be
    // counted twice.
    for (int i = 0; i + 2 <= p.periodCodes.size(); i += 2)
        periods.push_back(int(platform::Val(p.periodCodes.mid(i, 2))));
    run.headingSet = true;
    run.heading = QStringLiteral("某几天的某几节内共有") + p.nText + QStringLiteral("节课的教师");
    for (int t : teachers) {
        int count = 0;
        for (int d : days)
            for (int j : periods)
                count += busy(m, d, j, t, threshold) ? 1 : 0;
        // The number must match exactly; with n = 0 this finds the teachers who are free in all
        // the chosen cells.
        if (count == n)
            run.findings.push_back(teacherFinding(m, t, m.gPrintTeacherNameWidth, {}));
    }
    finish(run, QStringLiteral("在这几天这几节内有") + NumberText(n) + QStringLiteral("节课的教师。"));
    return run;
}

// Checks 4 to 6: a line per teacher with "星期" and the marks of the days the test takes.
template <class DayTest>
void daysTaken(CheckRun& run, const std::vector<int>& teachers, const ModelValues& m, DayTest taken)
{
    // The test is called with the day first and the teacher second. A teacher with no accepted day
    // gets no line.
    for (int t : teachers) {
        QString marks;
        for (int d = m.gFirstWeekday; d <= m.gLastWeekday; ++d)
            if (taken(d, t))
                marks += m.gDayLabels(0, d);
        if (!marks.isEmpty())
            run.findings.push_back(
                teacherFinding(m, t, m.gPrintTeacherNameWidth, QStringLiteral("星期") + marks));
    }
}

CheckRun acrossABreak(int item, const std::vector<int>& teachers, int threshold, const ModelValues& m)
{
    CheckRun run;
    const int M = m.gMorningPeriods, A = m.gAfternoonPeriods;
    const bool morningJoin = isCheck(item, CheckId::MorningAfternoonJoin);
    if (morningJoin) {
        // When the timetable has no such break, calling finish with no findings turns the reason
        // into the nothing-found text, and the teachers are not examined.
        if (m.gAfternoonAsMorning == 1 || m.gEveningAsMorning == 1) {
            finish(run, QStringLiteral("上午无课！"));
            return run;
        }
        if (A == 0) {
            finish(run, QStringLiteral("下午无课！"));
            return run;
        }
    } else {
        if (A == 0 && m.gAfternoonAsMorning == 0) {
            finish(run, QStringLiteral("下午的课！"));
            return run;
        }
        if (m.gEveningPeriods == 0 && m.gEveningAsMorning == 0) {
            finish(run, QStringLiteral("晚上的课！"));
            return run;
        }
    }
    // The break lies between this period and the next. With 4 morning and 3 afternoon periods the
    // pair is 4 and 5 for the first check, 7 and 8 for the second.
    const int before = morningJoin ? M : M + A;
    daysTaken(run, teachers, m, [&](int d, int t) {
        return busy(m, d, before, t, threshold) && busy(m, d, before + 1, t, threshold);
    });
    finish(run,
        morningJoin ? QStringLiteral("一天内上午末节和下午首节都有课的教师。")
                    : QStringLiteral("一天内下午末节和晚上首节都有课的教师。"));
    return run;
}

CheckRun halfDays(
    const std::vector<int>& teachers, int threshold, const ModelValues& m, const CheckParameters& p)
{
    CheckRun run;
    const int M = m.gMorningPeriods, A = m.gAfternoonPeriods, P = m.gPeriodsPerDay;
    const bool evenings = m.gEveningPeriods >= 1;
    daysTaken(run, teachers, m, [&](int d, int t) {
        const bool morning = busyIn(m, d, 1, M, t, threshold);
        const bool afternoon = busyIn(m, d, M + 1, M + A, t, threshold);
        const bool evening = busyIn(m, d, M + A + 1, P, t, threshold);
        // Option 0 ignores the evening, whereas options 1 to 3 ask for one half-day with lessons
        // and the other two free. Any other value, including the negative one for no choice, asks
        // for lessons in all three.
        switch (p.rangeOption) {
        case 0:
            return morning && afternoon;
        case 1:
            return morning && !afternoon && !evening;
        case 2:
            return afternoon && !morning && !(evenings && evening);
        case 3:
            return evenings && evening && !morning && !afternoon;
        default:
            return morning && afternoon && evening;
        }
    });
    // A negative option has no caption to quote, so the text for all three half-days is written
    // out.
    finish(run,
        p.rangeOption < 0 ? QStringLiteral("一天内上午、下午、晚上都有课的教师及天数。")
                          : QStringLiteral("一天内") + p.rangeCaption + QStringLiteral("的教师及天数。"));
    return run;
}

CheckRun markedPeriods(
    int item, const std::vector<int>& teachers, int threshold, const ModelValues& m, const CheckParameters& p)
{
    CheckRun run;
    // One flag drives both checks: it selects the mark to look for, the wording and whether a busy
    // or a free cell counts.
    const bool lessons = isCheck(item, CheckId::BusyInMarkedPeriods);
    const QString mark = lessons ? QStringLiteral("●") : QStringLiteral("×");
    const QString word = lessons ? QStringLiteral("有") : QStringLiteral("无");
    struct Cell {
        int day, period;
    };
    std::vector<Cell> marked;
    run.periodCodesSet = true;
    for (int k = m.gFirstWeekday; k <= m.gLastWeekday; ++k) {
        for (int j = 1; j <= m.gPeriodsPerDay; ++j) {
            // The picker position counts from 1 and the stored grid from 0. The bounds are tested
            // before the cell is read, so a position past the end of the grid counts as unmarked.
            const PickerCell cell = pickerCellOf(m, k, j);
            const bool isMarked = size_t(cell.row - 1) < p.pickerCells.size()
                && cell.col - 1 < p.pickerCells[size_t(cell.row - 1)].size()
                && p.pickerCells[size_t(cell.row - 1)][cell.col - 1] == mark;
            if (isMarked) {
                marked.push_back({ k, j });
                // A marked cell adds four digits, the day and then the period: day 2, period 5
                // gives "0205".
                run.periodCodes += NumberZeroPadded(2, k) + NumberZeroPadded(2, j);
            }
        }
    }
    // With nothing marked the user is asked to choose periods first. Going on would accept every
    // teacher under the "all" option, since a count of 0 would equal the number of marked cells.
    if (marked.empty()) {
        run.info = QStringLiteral("按本提示的“确定”按钮后，请在小课表内选择") + word
            + QStringLiteral("课的节次！");
        return run;
    }
    for (int t : teachers) {
        int count = 0;
        // Comparing with the flag counts busy cells for one check and free cells for the other.
        for (const Cell& c : marked)
            count += busy(m, c.day, c.period, t, threshold) == lessons ? 1 : 0;
        // Option 1 accepts a teacher with at least one matching cell, and otherwise every marked
        // cell must match: 3 out of 4 passes under option 1 alone.
        const bool found = p.markOption == 1 ? count > 0 : count == int(marked.size());
        if (found)
            run.findings.push_back(
                teacherFinding(m, t, m.gPrintTeacherNameWidth, NumberText(count) + QStringLiteral("节")));
    }
    // The heading is replaced when there are findings; it quotes the chosen option and puts "不"
    // before the meetings caption when that box is not ticked.
    if (!run.findings.empty()) {
        run.headingSet = true;
        run.heading = p.markCaptions[p.markOption == 1 ? 1 : 0] + QStringLiteral("的教师（")
            + (p.meetingsTicked ? QString() : QStringLiteral("不")) + p.meetingsCaption
            + QStringLiteral("）");
    }
    finish(run, QStringLiteral("被选节次") + word + QStringLiteral("课的教师。"));
    return run;
}

} // namespace

// Halves go up: 2.25 becomes 22.5, then 23 after adding 0.5 and taking the floor, and so 2.3.
float roundedToTenths(float value)
{
    return std::floor(value * 10.0f + 0.5f) / 10.0f;
}

QString weightedValueText(float value)
{
    QString text = NumberText(value);
    // Whole values get a decimal so that they read like the others: 3 becomes "3.0标准节" beside
    // "2.5标准节".
    if (value == std::floor(value))
        text += QStringLiteral(".0");
    return text + QStringLiteral("标准节");
}

CheckRun runTimePatternCheck(int item, const QString& teacherCodes, int busyThreshold,
    const ModelValues& model, const CheckParameters& p)
{
    const std::vector<int> teachers = teachersOf(teacherCodes);
    CheckRun run;
    switch (checkIdAt(item)) {
    case CheckId::WeeklyPeriodExcess:
        // The two weighted checks take no busy threshold, because Weights decides by itself what
        // counts as a lesson.
        run = periodOfTheWeek(teachers, model, p);
        break;
    case CheckId::DailyLessonExcess:
        run = lessonsOfADay(teachers, model, p);
        break;
    case CheckId::LessonsInChosenPeriods:
        run = busyCount(teachers, busyThreshold, model, p);
        break;
    case CheckId::MorningAfternoonJoin:
    case CheckId::AfternoonEveningJoin:
        run = acrossABreak(item, teachers, busyThreshold, model);
        break;
    case CheckId::HalfOrWholeDays:
        run = halfDays(teachers, busyThreshold, model, p);
        break;
    case CheckId::BusyInMarkedPeriods:
    case CheckId::FreeInMarkedPeriods:
        run = markedPeriods(item, teachers, busyThreshold, model, p);
        break;
    default:
        return run;
    }
    // Set after any handled check, including those that ended early with a message; an item of
    // another group returns before this point.
    run.built = true;
    return run;
}

} // namespace check
