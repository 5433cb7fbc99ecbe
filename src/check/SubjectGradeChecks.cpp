/*
 * Turns a list of teacher codes into one CheckRun: runSubjectGradeCheck unpacks the codes, picks a
 * check by its id and marks the result as built. The subject, grade and progress checks read the
 * packed course-and-grade items of a teacher, while the half-day checks read timetable cells
 * through cellOf and busy. Findings keep the order of the teacher codes, with at most one per
 * listed code. A check without findings goes through finish, which stores the text to show
 * instead. The model is only read, and an index outside one of its tables yields an empty string.
 */
#include "check/SubjectGradeChecks.h"

#include "check/CheckDef.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/ModelValues.h"
#include "platform/VbString.h"
#include "schedule/Checks.h"

#include <algorithm>
#include <array>
#include <functional>

using Module1::ModelValues;
using Module1::NumberText;
using Module1::NumberZeroPadded;

namespace check {

namespace {
// A namespace of their own keeps these helpers apart from the other checks' in a unity build.
namespace subjects {

// The full-width space is as wide as a Chinese character, so names padded with it line up in a
// column; it also separates the parts of a result.
const QChar kBlank(0x3000);

// Order and duplicates are kept, and a tail shorter than three characters is dropped: "00101204"
// gives 1 and 12.
std::vector<int> teachersOf(const QString& codes)
{
    std::vector<int> teachers;
    for (int i = 0; i + 3 <= codes.size(); i += 3)
        teachers.push_back(int(platform::Val(codes.mid(i, 3))));
    return teachers;
}

QString teacherName(const ModelValues& m, int teacher)
{
    return m.gTeacherNames.inBounds({ 0, teacher }) ? m.gTeacherNames(0, teacher) : QString();
}

// A finding whose name is filled with "　" up to the width (0: the name at its own length) and whose
// result follows one separating "　".
Finding teacherFinding(const ModelValues& m, int teacher, int width, const QString& text)
{
    // A name longer than the width is neither cut nor padded, so the separator in front of the
    // text is what keeps the two apart.
    QString name = teacherName(m, teacher);
    if (name.size() < width)
        name += QString(width - name.size(), kBlank);
    return { NumberZeroPadded(3, teacher), name, kBlank + text };
}

// An item has five characters, a 3-digit course followed by a 2-digit grade: "00312" is course 3
// in grade 12. An incomplete tail is ignored, and a teacher outside the table has no items.
QStringList assignmentItems(const ModelValues& m, int teacher)
{
    if (!m.gTeacherCourseGrades.inBounds({ teacher }))
        return {};
    const QString packed = m.gTeacherCourseGrades(teacher);
    QStringList items;
    for (int i = 0; i + 5 <= packed.size(); i += 5)
        items << packed.mid(i, 5);
    return items;
}

QString courseLabel(const ModelValues& m, int course)
{
    return m.gCourseNames.inBounds({ course }) ? m.gCourseNames(course) : QString();
}

QString gradeName(const ModelValues& m, int grade)
{
    return m.gGradeNames.inBounds({ grade }) ? m.gGradeNames(grade) : QString();
}

// Call it after the last finding has been added, because the decision rests on the findings being
// empty at that moment.
void finish(CheckRun& run, const QString& nothingText)
{
    if (run.findings.empty()) {
        run.nothingFound = true;
        run.nothingFoundText = nothingText;
    }
}

// Checks 9 and 10: the distinct course codes (width 3, offset 0) or grade codes (width 2, offset 3).
CheckRun spreadCheck(const std::vector<int>& teachers, const ModelValues& m, bool grades)
{
    CheckRun run;
    // For the item "00312" the subject check cuts out "003" and the grade check "12".
    const int offset = grades ? 3 : 0;
    const int width = grades ? 2 : 3;
    for (int t : teachers) {
        QString codes;
        for (const QString& it : assignmentItems(m, t))
            codes += it.mid(offset, width);
        // The same course comes up once for every grade it is taught in, so repeats must go before
        // the length can tell how many different codes there are.
        Module1::RemoveDuplicatePackedCodes(codes, width);
        // Fewer than two distinct codes means no spread: a single course leaves 3 characters,
        // below the 6 needed.
        if (codes.size() < 2 * width)
            continue;
        QStringList labels;
        for (int i = 0; i + width <= codes.size(); i += width) {
            const int code = int(platform::Val(codes.mid(i, width)));
            labels << (grades ? gradeLabel(m, code) : courseLabel(m, code));
        }
        run.findings.push_back(teacherFinding(m, t, m.gPrintTeacherNameWidth, labels.join(kBlank)));
    }
    finish(run, grades ? QStringLiteral("跨年级任课的教师。") : QStringLiteral("跨学科任课的教师。"));
    return run;
}

// Check 11: every course-and-grade item goes through the progress test; the first uneven one makes the
// teacher's line.
CheckRun progressCheck(const std::vector<int>& teachers, const ModelValues& m)
{
    CheckRun run;
    for (int t : teachers) {
        for (const QString& it : assignmentItems(m, t)) {
            // An empty answer means even progress. Otherwise the course is read from the first
            // three characters of the answer and the grade from its last two.
            const QString uneven = schedule::CheckTeachingProgress(
                t, int(platform::Val(it.left(3))), int(platform::Val(it.mid(3, 2))));
            if (uneven.isEmpty())
                continue;
            run.findings.push_back(teacherFinding(m, t, m.gPrintTeacherNameWidth,
                gradeName(m, int(platform::Val(uneven.right(2)))) + kBlank
                    + courseLabel(m, int(platform::Val(uneven.left(3))))));
            break;
        }
    }
    finish(run, QStringLiteral("同年级同课程的各班级进度不同的教师。"));
    return run;
}

// The half-days of a day as first and last period: morning, afternoon, evening.
struct HalfDay {
    int first;
    int last;
};
// The ranges are 1-based and inclusive. With 4 morning, 3 afternoon and 9 daily periods they are 1
// to 4, 5 to 7 and 8 to 9. A half-day without periods ends before it starts, as 5 to 4 does, so
// loops over it do not run.
std::array<HalfDay, 3> halfDaysOf(const ModelValues& m)
{
    const int mo = m.gMorningPeriods;
    const int af = m.gAfternoonPeriods;
    return { HalfDay { 1, mo }, HalfDay { mo + 1, mo + af }, HalfDay { mo + af + 1, m.gPeriodsPerDay } };
}

// The long-term cell of a teacher, whatever layer the window shows.
QString cellOf(const ModelValues& m, int day, int period, int teacher)
{
    if (!m.gTeacherTimetable.inBounds({ 1, day, period, teacher }))
        return {};
    return m.gTeacherTimetable(1, day, period, teacher);
}

bool busy(const ModelValues& m, int day, int period, int teacher, int threshold)
{
    return isBusyCell(cellOf(m, day, period, teacher), threshold);
}

QString dayMark(const ModelValues& m, int column, int day)
{
    return m.gDayLabels.inBounds({ column, day }) ? m.gDayLabels(column, day) : QString();
}

// Check 12: a free period between two busy periods of one half-day of at least 3 periods.
bool hasGap(const ModelValues& m, int day, int teacher, int threshold)
{
    for (const HalfDay& h : halfDaysOf(m)) {
        if (h.last - h.first + 1 < 3)
            continue;
        // Stopping at last - 2 keeps all three periods inside the half-day, so a lunch break is
        // never taken for a gap. Exactly one free period matches; busy, free, free, busy does not.
        for (int j = h.first; j <= h.last - 2; ++j)
            if (busy(m, day, j, teacher, threshold) && !busy(m, day, j + 1, teacher, threshold)
                && busy(m, day, j + 2, teacher, threshold))
                return true;
    }
    return false;
}

// Check 13: a half-day with exactly n (or at least n) busy periods.
bool hasCount(const ModelValues& m, int day, int teacher, int threshold, int n, bool greaterEqual)
{
    // The count starts again for each half-day: two periods in the morning and two in the
    // afternoon do not satisfy n = 4.
    for (const HalfDay& h : halfDaysOf(m)) {
        int count = 0;
        for (int j = h.first; j <= h.last; ++j)
            count += busy(m, day, j, teacher, threshold) ? 1 : 0;
        if (greaterEqual ? count >= n : count == n)
            return true;
    }
    return false;
}

// Shared by checks 12 and 13, which differ in the test passed as found. It is asked once per day
// and teacher, and the marks of the accepted days are joined into one line.
CheckRun dayMarkCheck(const std::vector<int>& teachers, const ModelValues& m,
    const std::function<bool(int day, int teacher)>& found, const QString& nothingText)
{
    CheckRun run;
    for (int t : teachers) {
        QString marks;
        for (int d = m.gFirstWeekday; d <= m.gLastWeekday; ++d)
            if (found(d, t))
                marks += dayMark(m, 0, d);
        if (!marks.isEmpty())
            run.findings.push_back(teacherFinding(m, t, 0, QStringLiteral("星期") + marks));
    }
    finish(run, nothingText);
    return run;
}

// Check 14: n busy periods in a row inside one examined half-day, of one course with one class when
// asked.
CheckRun runCheck14(
    const std::vector<int>& teachers, const ModelValues& m, int threshold, const CheckParameters& p)
{
    CheckRun run;
    const int n = int(platform::Val(p.nText));
    const auto halves = halfDaysOf(m);
    const bool whole = p.halfDays[0];
    // Entry 0 of halfDays stands for the whole day and switches on all three; entries 1 to 3
    // select one each. A half-day that is too short is left out even when selected.
    const bool examined[3] = { (whole || p.halfDays[1]) && n <= m.gMorningPeriods,
        (whole || p.halfDays[2]) && m.gAfternoonPeriods >= 2,
        (whole || p.halfDays[3]) && m.gEveningPeriods >= 2 };
    const QString names[3] = { QStringLiteral("上午"), QStringLiteral("下午"), QStringLiteral("晚上") };
    for (int t : teachers) {
        QString entries;
        for (int d = m.gFirstWeekday; d <= m.gLastWeekday; ++d)
            for (int h = 0; h < 3; ++h) {
                // Without the test for n below 1, the period loop would run zero times and every
                // start would count as a run.
                if (!examined[h] || n < 1)
                    continue;
                // The last start leaves room for n periods: in 5 to 7 with n = 2 the starts are 5
                // and 6, and with n = 4 there are none.
                for (int j = halves[size_t(h)].first; j <= halves[size_t(h)].last - n + 1; ++j) {
                    bool run_ = true;
                    // The first period's leading 7 characters are the pattern the later periods
                    // must repeat when one course with one class is asked for.
                    const QString head = cellOf(m, d, j, t).left(7);
                    for (int k = j; k < j + n && run_; ++k)
                        run_ = busy(m, d, k, t, threshold)
                            && (!p.sameCourseClass || cellOf(m, d, k, t).left(7) == head);
                    if (run_)
                        entries += dayMark(m, 2, d) + names[h];
                }
            }
        // Overlapping runs add the same entry again: three busy periods with n = 2 match at two
        // starts. Removal works in steps of 5 characters, so the day label from column 2 must
        // supply three to go with the two of the half-day name.
        Module1::RemoveDuplicatePackedCodes(entries, 5);
        if (!entries.isEmpty())
            run.findings.push_back(teacherFinding(m, t, 0, entries));
    }
    finish(run, QStringLiteral("半天内连续上n节课的教师。"));
    return run;
}

} // namespace subjects
} // namespace

// The three special codes are tested first, so they win over whatever the grade table holds at
// those positions.
QString gradeLabel(const ModelValues& model, int grade)
{
    if (grade == 18)
        return QStringLiteral("全校");
    if (grade == 19)
        return QStringLiteral("多级");
    if (grade == 20)
        return QStringLiteral("多班");
    return subjects::gradeName(model, grade);
}

CheckRun runSubjectGradeCheck(int item, const QString& teacherCodes, int busyThreshold,
    const ModelValues& model, const CheckParameters& p)
{
    const std::vector<int> teachers = subjects::teachersOf(teacherCodes);
    const ModelValues& m = model;
    CheckRun run;
    switch (checkIdAt(item)) {
    case CheckId::CrossSubject:
        run = subjects::spreadCheck(teachers, m, false);
        break;
    case CheckId::CrossGrade:
        run = subjects::spreadCheck(teachers, m, true);
        break;
    case CheckId::UnevenProgress:
        run = subjects::progressCheck(teachers, m);
        break;
    case CheckId::BrokenHalfDays:
        run = subjects::dayMarkCheck(
            teachers, m, [&](int d, int t) { return subjects::hasGap(m, d, t, busyThreshold); },
            QStringLiteral("半天内的不连续课的教师。"));
        break;
    case CheckId::HalfDayCount: {
        const int n = int(platform::Val(p.nText));
        run = subjects::dayMarkCheck(
            teachers, m,
            [&](int d, int t) { return subjects::hasCount(m, d, t, busyThreshold, n, p.greaterEqual); },
            QStringLiteral("半天内有") + NumberText(n) + QStringLiteral("节课的教师。"));
        // The heading names n; with "=" the words "等于或大于" in front of it go as well.
        QString heading = checkListLine(CheckId::HalfDayCount);
        // The first "n" is replaced, and a line without one stays as it is. The cut is limited to
        // the characters in front of it, so the length passed to left cannot become negative.
        const int at = int(heading.indexOf(QLatin1Char('n')));
        if (at >= 0) {
            const int cut = p.greaterEqual ? 0 : std::min(5, at);
            heading = heading.left(at - cut) + NumberText(n) + heading.mid(at + 1);
        }
        run.headingSet = true;
        run.heading = heading;
        break;
    }
    case CheckId::HalfDayRun:
        run = subjects::runCheck14(teachers, m, busyThreshold, p);
        break;
    default:
        // An item of another group returns an empty run whose built flag is not set here.
        return {};
    }
    run.built = true;
    return run;
}

} // namespace check
