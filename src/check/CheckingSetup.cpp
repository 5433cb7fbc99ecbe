/*
 * Turns the model and a chosen check into plain values for the checking window, and turns the
 * user's choices back into packed code strings. Choosing an item goes through checkItemSetup,
 * which combines the item's row in the check table with the day shape at the time of the call. The
 * teacher, course and grade lines start with a fixed-width code that the functions building the
 * sets cut off again, so a width must change on both sides together. Apart from pickerCellOf,
 * which is handed a model, the functions read the shared globals, so their results go stale when
 * the model changes.
 */
#include "check/CheckingSetup.h"

#include "core/ClassIndexes.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"

#include <algorithm>

using namespace Module1;

namespace check {

namespace {

// A name filled at its end with "　" up to width characters.
QString fillNameForChecking(const QString& name, int width)
{
    // A name longer than width stays whole because the count is held at 0; with width 4 a name of
    // 3 characters gets one filler.
    return name + QString(std::max(0, width - int(name.size())), QChar(0x3000));
}

QStringList numberLinesForChecking(int first, int last)
{
    // The list is empty when last is below first, as for 2 to P when a day has one period.
    QStringList lines;
    for (int i = first; i <= last; ++i)
        lines << QString::number(i);
    return lines;
}

// The chosen line of a refilled n list: the wanted line, or the last one when the list is shorter.
int nLineForChecking(const QStringList& lines, int wanted)
{
    // A negative wanted line also falls to the last line, and an empty list gives -1, no choice.
    // With three lines and wanted 3 the result is 2.
    if (wanted >= 0 && wanted < lines.size())
        return wanted;
    return int(lines.size()) - 1;
}

} // namespace

QStringList checkItemTexts()
{
    QStringList texts;
    for (const CheckDef& def : checkDefs())
        texts << checkListLine(def);
    return texts;
}

CheckItemSetup checkItemSetup(int item)
{
    CheckItemSetup s;
    const CheckDef* def = checkDef(item);
    // An item without a row gets the defaults: empty texts and all parts hidden.
    if (!def)
        return s;
    const auto is = [item](CheckId id) { return isCheck(item, id); };
    const int P = gPeriodsPerDay, D = gDaysPerWeek, M = gMorningPeriods;
    s.heading = def->heading.isEmpty() ? checkListLine(*def) : def->heading;

    s.textFindings = def->exportStyle == ExportStyle::TextToClipboard;
    s.exportCaption = s.textFindings ? QStringLiteral("复制") : QStringLiteral("导出");
    s.exportTip
        = s.textFindings ? QStringLiteral("把检查结果复制到剪贴板") : QStringLiteral("把检查结果导出到Excel");

    s.objects = def->objects;
    switch (s.objects) {
    case CheckObjects::Teachers:
        s.modeWord = QStringLiteral("检查教师");
        s.objectFrameCaption = QStringLiteral("选择教师");
        break;
    case CheckObjects::Rooms:
        s.modeWord = QStringLiteral("检查教室");
        s.refillRooms = true;
        break;
    case CheckObjects::Classes:
    case CheckObjects::WholeSchool:
        s.modeWord = QStringLiteral("检查班级");
        s.objectFrameCaption = QStringLiteral("选择班级");
        break;
    }
    // Whole-school checks share the class texts of the switch; this flag carries the difference to
    // the controls.
    s.wholeSchoolForced = s.objects == CheckObjects::WholeSchool;

    // The n list and its chosen line; the progress check refills it but keeps it hidden.
    s.refillN = is(CheckId::WeeklyPeriodExcess) || is(CheckId::LessonsInChosenPeriods)
        || is(CheckId::UnevenProgress) || is(CheckId::HalfDayCount) || is(CheckId::HalfDayRun);
    s.nShown = s.refillN && !is(CheckId::UnevenProgress);
    if (is(CheckId::WeeklyPeriodExcess)) {
        s.nLines = numberLinesForChecking(1, P);
        // nChosen is a line index, not the number shown: index 3 of a list starting at 1 reads
        // "4", and a day of three periods falls back to "3".
        s.nChosen = nLineForChecking(s.nLines, 3);
    } else if (is(CheckId::LessonsInChosenPeriods)) {
        s.nLines = QStringList { QStringLiteral("0") } + numberLinesForChecking(1, P * D);
        s.nChosen = nLineForChecking(s.nLines, M - 1);
    } else if (is(CheckId::UnevenProgress)) {
        s.nLines = numberLinesForChecking(1, P);
        s.nChosen = -1;
    } else if (is(CheckId::HalfDayCount)) {
        s.nLines = numberLinesForChecking(1, P);
        s.nChosen = nLineForChecking(s.nLines, 2);
        s.relationShown = true;
        s.relationGreaterEqual = true;
    } else if (is(CheckId::HalfDayRun)) {
        s.nLines = numberLinesForChecking(2, P);
        // The list starts at 2, so index 1 reads "3"; with two periods a day the only line, "2",
        // is taken.
        s.nChosen = nLineForChecking(s.nLines, 1);
    }

    s.weekdaysShown = is(CheckId::LessonsInChosenPeriods);
    s.periodsShown = is(CheckId::LessonsInChosenPeriods) || is(CheckId::HalfDayRun);
    s.lessonRangeShown = is(CheckId::HalfOrWholeDays);
    s.meetingsShown = def->meetingsOption;
    s.meetingsTicked = s.meetingsShown && !is(CheckId::HalfDayRun);
    s.sameCourseShown = is(CheckId::AfternoonEveningJoin) || is(CheckId::HalfDayRun);
    s.courseGroupsShown = is(CheckId::WeeklyPeriodExcess) || is(CheckId::DailyLessonExcess);

    // The period picker: some checks mark periods in it; the common-period checks show their findings there.
    const bool marking = !def->pickerMark.isEmpty();
    const bool common = def->group == CheckGroup::CommonPeriods;
    // Both kinds start from an empty picker, so marks or colours of an earlier item are not taken
    // for this one's.
    s.pickerWhitened = marking || common;
    s.pickerEmptied = marking || common;
    s.pickerShown = marking;
    s.pickerLabel = def->pickerLabel;
    s.markOptionsShown = marking;
    if (is(CheckId::BusyInMarkedPeriods)) {
        s.markCaption0 = QStringLiteral("被选节次全部有课");
        s.markCaption1 = QStringLiteral("被选节次全部或者部分有课");
    } else if (is(CheckId::FreeInMarkedPeriods)) {
        s.markCaption0 = QStringLiteral("被选节次全部无课");
        s.markCaption1 = QStringLiteral("被选节次全部或者部分无课");
    }

    if (is(CheckId::WeeklyPeriodExcess)) {
        s.setThresholds = true;
        // The short-week cases keep the thresholds above 0: five days give 3 and 4, three give 1
        // and 2, two give 2 and 2, one gives 1 and 1.
        s.threshold1 = D <= 2 ? D : D - 2;
        s.threshold2 = D <= 1 ? D : D - 1;
        s.barMaximum = D;
        s.unit = QStringLiteral("天");
    } else if (is(CheckId::DailyLessonExcess)) {
        s.setThresholds = true;
        // Eight periods give 4 and 5; from seven down the floors hold them at 3 and 4.
        s.threshold1 = std::max(3, P - 4);
        s.threshold2 = std::max(4, P - 3);
        s.barMaximum = P;
        s.unit = QStringLiteral("节");
    }
    return s;
}

QString pickerMarkOf(int item)
{
    const CheckDef* def = checkDef(item);
    return def ? def->pickerMark : QString();
}

// ---- Lines
// ----------------------------------------------------------------------------------------------------

QStringList teacherLines()
{
    QStringList lines;
    for (int t = 1; t <= gTeacherCount; ++t)
        lines << NumberZeroPadded(3, t) + gTeacherNames(0, t);
    return lines;
}

QStringList roomLines()
{
    QStringList lines;
    for (int r = 1; r <= gRoomCount; ++r)
        lines << NumberZeroPadded(3, r) + (gRoomNames.inBounds({ r }) ? gRoomNames[r] : QString());
    return lines;
}

QStringList courseLines()
{
    QStringList lines;
    for (int c = 0; c <= gCourseCount - 1; ++c)
        lines << NumberZeroPadded(3, c) + fillNameForChecking(gCourseNames(c), gCourseNameWidth);
    return lines;
}

QStringList courseGroupLines(int first, int last)
{
    QStringList lines;
    // The range is clamped to existing courses: -1 to 2 gives 0 to 2, and a reversed range gives
    // no lines.
    for (int c = std::max(first, 0); c <= std::min(last, gCourseCount - 1); ++c)
        lines << NumberZeroPadded(3, c) + gCourseNames(c);
    return lines;
}

QStringList weekdayLines()
{
    QStringList lines;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        lines << gDayLabels(0, d);
    return lines;
}

QStringList periodLines()
{
    QStringList lines;
    if (gEarlyStudyFirstPeriod == 1)
        lines << QStringLiteral("早");
    // Early study uses up one of the day's periods, so the numbers stop one short: 9 periods give
    // "早" and 1 to 8, and line i is period i + 1 either way.
    lines += numberLinesForChecking(1, gPeriodsPerDay - gEarlyStudyFirstPeriod);
    return lines;
}

GradeAndClassLines gradeAndClassLines()
{
    GradeAndClassLines out;
    for (int g = gFirstGrade; g <= gLastGrade; ++g) {
        if (gClassesPerGrade[g] <= 0)
            continue;
        out.grades << NumberZeroPadded(2, g) + gGradeNames[g];
        out.gradeCodes += NumberZeroPadded(2, g);
        for (int k = 1; k <= gClassesPerGrade[g]; ++k) {
            // Unnamed classes are left out while their grade stays, so a class must be identified
            // by the code in its line, not by its position.
            if (!gClassNames.inBounds({ g, k }) || gClassNames(g, k).isEmpty())
                continue;
            out.classes << NumberZeroPadded(2, g) + NumberZeroPadded(2, k) + gClassNames(g, k);
        }
    }
    return out;
}

// ---- The period picker
// -------------------------------------------------------------------------------------

PeriodPickerShape periodPickerShape()
{
    PeriodPickerShape s;
    // The blanks before the first bar head the corner cell, so each bar after them opens one
    // period or day.
    s.periodHeadings = QStringLiteral("  ");
    for (int e = gEarlyStudyFirstPeriod == 1 ? 0 : 1; e <= gPeriodsPerDay - gEarlyStudyFirstPeriod; ++e)
        s.periodHeadings += e == 0 ? QStringLiteral("|早") : QStringLiteral("|") + NumberBlankPadded(2, e);
    s.dayHeadings = QStringLiteral("  ");
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        s.dayHeadings += QStringLiteral("|") + gDayLabels(0, d);
    // The sizes and the two sides of the semicolon swap together, and pickerCellOf must follow the
    // same orientation, or marks and colours land in the wrong cells.
    if (gTimetableOrientation == 1) {
        s.rows = gDaysPerWeek;
        s.cols = gPeriodsPerDay;
        s.formatString = s.periodHeadings + QStringLiteral(";") + s.dayHeadings;
    } else {
        s.rows = gPeriodsPerDay;
        s.cols = gDaysPerWeek;
        s.formatString = s.dayHeadings + QStringLiteral(";") + s.periodHeadings;
    }
    // Fewer than three columns or rows add 15: 7 columns give 2259, 2 columns give 864.
    s.widthTwips = 282 * s.cols + 285 + (s.cols < 3 ? 15 : 0);
    s.heightTwips = 234 * s.rows + 255 + (s.rows < 3 ? 15 : 0);
    return s;
}

PickerCell pickerCellOf(const ModelValues& m, int day, int period)
{
    // Days count from the first weekday shown: if that is 1, day 3 and period 2 give row 3, column
    // 2 in orientation 1, else row 2, column 3.
    const int place = day - m.gFirstWeekday + 1;
    if (m.gTimetableOrientation == 1)
        return { place, period };
    return { period, place };
}

// ---- The sets
// -----------------------------------------------------------------------------------------------

QString chosenPeriodCodes(const CheckingChoices& c)
{
    QString codes;
    auto addRange = [&codes](int first, int last) {
        for (int p = first; p <= last; ++p)
            codes += NumberZeroPadded(2, p);
    };
    if (!c.selectedPeriods.empty()) {
        // The choices are const, so a copy is sorted; a period listed twice stays twice in the
        // codes.
        std::vector<int> periods = c.selectedPeriods;
        std::sort(periods.begin(), periods.end());
        for (int p : periods)
            codes += NumberZeroPadded(2, p);
        return codes;
    }
    if (c.wholeDay) {
        addRange(1, gPeriodsPerDay);
        return codes;
    }
    // With M = 4, A = 3 and 9 periods the half-days are 01 to 04, 05 to 07 and 08 to 09. A
    // half-day without periods is a reversed range and adds nothing.
    const int M = gMorningPeriods, A = gAfternoonPeriods;
    if (c.halfDays[0])
        addRange(1, M);
    if (c.halfDays[1])
        addRange(M + 1, M + A);
    if (c.halfDays[2])
        addRange(M + A + 1, gPeriodsPerDay);
    return codes;
}

QString chosenGradeCodes(const CheckingChoices& c)
{
    QString codes;
    // The range test comes first so that gClassesPerGrade is not indexed with a code outside the
    // grades.
    auto hasClasses = [](int g) { return g >= gFirstGrade && g <= gLastGrade && gClassesPerGrade[g] > 0; };
    if (c.scope == CheckingChoices::Scope::WholeSchool) {
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            if (hasClasses(g))
                codes += NumberZeroPadded(2, g);
        return codes;
    }
    for (const QString& line : c.selectedGradeLines) {
        // The grade comes from the line's first two characters, as gradeAndClassLines writes them;
        // lines for grades without classes are dropped.
        const int g = int(platform::Val(line.left(2)));
        if (hasClasses(g))
            codes += NumberZeroPadded(2, g);
    }
    return codes;
}

QString chosenCourseCodes(const CheckingChoices& c)
{
    QString codes;
    for (int i = 1; i <= gCourseCount - 1 && i < c.courseListLines.size(); ++i) {
        // A selection vector shorter than the list counts as not selected for the missing lines.
        const bool selected = i < int(c.courseSelected.size()) && c.courseSelected[size_t(i)];
        if (c.allCourses || selected)
            codes += c.courseListLines[i].left(3);
    }
    return codes;
}

QString classCourseTeacherCodes(const QString& courses, const QString& classes)
{
    return ClassCourseTeacherCodes(courses, classes);
}

bool teachersFromList(const CheckingChoices& c)
{
    // Whole school with every course narrows nothing, so the list decides there too, including its
    // own selection when "全部" is off.
    return !c.byClassAndCourse || (c.scope == CheckingChoices::Scope::WholeSchool && c.allCourses);
}

QString listedTeacherCodes(const CheckingChoices& c)
{
    QString codes;
    for (int i = 0; i < c.teacherListLines.size(); ++i) {
        const bool selected = i < int(c.teacherSelected.size()) && c.teacherSelected[size_t(i)];
        if (c.allTeachers || selected)
            codes += NumberZeroPadded(3, int(platform::Val(c.teacherListLines[i].left(3))));
    }
    return codes;
}

} // namespace check
