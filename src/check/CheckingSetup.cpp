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
    return name + QString(std::max(0, width - int(name.size())), QChar(0x3000));
}

QStringList numberLinesForChecking(int first, int last)
{
    QStringList lines;
    for (int i = first; i <= last; ++i)
        lines << QString::number(i);
    return lines;
}

// The chosen line of a refilled n list: the wanted line, or the last one when the list is shorter.
int nLineForChecking(const QStringList& lines, int wanted)
{
    if (wanted >= 0 && wanted < lines.size())
        return wanted;
    return int(lines.size()) - 1;
}

bool inRangeForChecking(int value, int first, int last)
{
    return value >= first && value <= last;
}

} // namespace

const QStringList& checkItemTexts()
{
    static const QStringList texts {
        QStringLiteral("( 1)一周内第n节过多的教师"),
        QStringLiteral("( 2)一天内节数过多的教师"),
        QStringLiteral("( 3)某几天的某几节内共有n节课的教师"),
        QStringLiteral("( 4)一天内上午末节和下午首节都有课的教师"),
        QStringLiteral("( 5)一天内下午末节和晚上首节都有课的教师"),
        QStringLiteral("( 6)一天内只有半天有课或全天有课的教师"),
        QStringLiteral("( 7)某些节次有课的教师"),
        QStringLiteral("( 8)某些节次无课的教师"),
        QStringLiteral("( 9)跨学科任课的教师"),
        QStringLiteral("(10)跨年级任课的教师"),
        QStringLiteral("(11)同年级同课程的各班级进度不同的教师"),
        QStringLiteral("(12)半天内有不连续课的教师"),
        QStringLiteral("(13)半天内节数等于或大于n的教师"),
        QStringLiteral("(14)半天内连续上n节的教师"),
        QStringLiteral("(15)同时有课的教师和节次"),
        QStringLiteral("(16)同时无课的教师和节次"),
        QStringLiteral("(17)同时有课的教室和节次"),
        QStringLiteral("(18)同时无课的教室和节次"),
        QStringLiteral("(19)教师在指定位置要求不排的节次排了课的教师"),
        QStringLiteral("(20)课程在指定位置尽量不排的节次排了课的班级"),
        QStringLiteral("(21)不符合两科尽量排在同天要求的班级"),
        QStringLiteral("(22)不符合两科尽量不排同天要求的班级"),
        QStringLiteral("(23)某课程补课节数不合要求的班级"),
        QStringLiteral("(24)全年级或全校同节同课程的班数大于设定值"),
        QStringLiteral("(25)班级课表和教师、教室课表不一致的班级"),
        QStringLiteral("(26)课表中各科节数和班级数据的设置不一致的班级"),
    };
    return texts;
}

CheckObjects checkObjectsOf(int item)
{
    const int check = item + 1;
    if (check <= 16)
        return CheckObjects::Teachers;
    if (check <= 18)
        return CheckObjects::Rooms;
    if (check <= 22)
        return CheckObjects::Classes;
    return CheckObjects::WholeSchool;
}

CheckItemSetup checkItemSetup(int item)
{
    CheckItemSetup s;
    const int check = item + 1;
    const int P = gPeriodsPerDay, D = gDaysPerWeek, M = gMorningPeriods;
    if (item >= 0 && item < checkItemTexts().size())
        s.heading = checkItemTexts()[item];

    s.textFindings = check == 19;
    s.exportCaption = s.textFindings ? QStringLiteral("复制") : QStringLiteral("导出");
    s.exportTip
        = s.textFindings ? QStringLiteral("把检查结果复制到剪贴板") : QStringLiteral("把检查结果导出到Excel");

    s.objects = checkObjectsOf(item);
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
    s.wholeSchoolForced = s.objects == CheckObjects::WholeSchool;

    // The n list and its chosen line.
    s.nShown = check == 1 || check == 3 || check == 13 || check == 14;
    switch (check) {
    case 1:
        s.nLines = numberLinesForChecking(1, P);
        s.nChosen = nLineForChecking(s.nLines, 3);
        break;
    case 3:
        s.nLines = QStringList { QStringLiteral("0") } + numberLinesForChecking(1, P * D);
        s.nChosen = nLineForChecking(s.nLines, M - 1);
        break;
    case 11:
        s.nLines = numberLinesForChecking(1, P);
        s.nChosen = -1;
        break;
    case 13:
        s.nLines = numberLinesForChecking(1, P);
        s.nChosen = nLineForChecking(s.nLines, 2);
        s.relationShown = true;
        s.relationGreaterEqual = true;
        break;
    case 14:
        s.nLines = numberLinesForChecking(2, P);
        s.nChosen = nLineForChecking(s.nLines, 1);
        break;
    default:
        break;
    }
    s.refillN = check == 1 || check == 3 || check == 11 || check == 13 || check == 14;

    s.weekdaysShown = check == 3;
    s.periodsShown = check == 3 || check == 14;
    s.lessonRangeShown = check == 6;
    s.meetingsShown = inRangeForChecking(check, 3, 8) || inRangeForChecking(check, 12, 14);
    s.meetingsTicked = s.meetingsShown && check != 14;
    s.sameCourseShown = check == 5 || check == 14;
    s.courseGroupsShown = check == 1 || check == 2;

    // The period picker: checks 7 and 8 mark periods in it; checks 15 to 18 show their findings there.
    const bool marking = check == 7 || check == 8;
    const bool common = inRangeForChecking(check, 15, 18);
    s.pickerWhitened = marking || common;
    s.pickerEmptied = marking || common;
    s.pickerShown = marking;
    if (marking)
        s.pickerLabel = QStringLiteral("选择节次");
    else if (check == 15 || check == 17)
        s.pickerLabel = QStringLiteral("同时有课的节次");
    else if (check == 16 || check == 18)
        s.pickerLabel = QStringLiteral("同时无课的节次");
    s.markOptionsShown = marking;
    if (check == 7) {
        s.markCaption0 = QStringLiteral("被选节次全部有课");
        s.markCaption1 = QStringLiteral("被选节次全部或者部分有课");
    } else if (check == 8) {
        s.markCaption0 = QStringLiteral("被选节次全部无课");
        s.markCaption1 = QStringLiteral("被选节次全部或者部分无课");
    }
    static const char16_t* const commonHeadings[]
        = { u"同时有课的教师", u"同时无课的教师", u"同时有课的教室", u"同时无课的教室" };
    if (common)
        s.heading = QString::fromUtf16(commonHeadings[check - 15]);

    if (check == 1) {
        s.setThresholds = true;
        s.threshold1 = D <= 2 ? D : D - 2;
        s.threshold2 = D <= 1 ? D : D - 1;
        s.barMaximum = D;
        s.unit = QStringLiteral("天");
    } else if (check == 2) {
        s.setThresholds = true;
        s.threshold1 = std::max(3, P - 4);
        s.threshold2 = std::max(4, P - 3);
        s.barMaximum = P;
        s.unit = QStringLiteral("节");
    }
    return s;
}

QString pickerMarkOf(int item)
{
    if (item == 6)
        return QStringLiteral("●");
    if (item == 7)
        return QStringLiteral("×");
    return {};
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
        lines << NumberZeroPadded(3, r) + gRoomNames(r);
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
    s.periodHeadings = QStringLiteral("  ");
    for (int e = gEarlyStudyFirstPeriod == 1 ? 0 : 1; e <= gPeriodsPerDay - gEarlyStudyFirstPeriod; ++e)
        s.periodHeadings += e == 0 ? QStringLiteral("|早") : QStringLiteral("|") + NumberBlankPadded(2, e);
    s.dayHeadings = QStringLiteral("  ");
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        s.dayHeadings += QStringLiteral("|") + gDayLabels(0, d);
    if (gTimetableOrientation == 1) {
        s.rows = gDaysPerWeek;
        s.cols = gPeriodsPerDay;
        s.formatString = s.periodHeadings + QStringLiteral(";") + s.dayHeadings;
    } else {
        s.rows = gPeriodsPerDay;
        s.cols = gDaysPerWeek;
        s.formatString = s.dayHeadings + QStringLiteral(";") + s.periodHeadings;
    }
    s.widthTwips = 282 * s.cols + 285 + (s.cols < 3 ? 15 : 0);
    s.heightTwips = 234 * s.rows + 255 + (s.rows < 3 ? 15 : 0);
    return s;
}

DayAndPeriod pickerCellDayAndPeriod(int row, int col)
{
    if (gTimetableOrientation == 1)
        return { gFirstWeekday + row - 1, col };
    return { gFirstWeekday + col - 1, row };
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
    auto hasClasses = [](int g) { return g >= gFirstGrade && g <= gLastGrade && gClassesPerGrade[g] > 0; };
    if (c.scope == CheckingChoices::Scope::WholeSchool) {
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            if (hasClasses(g))
                codes += NumberZeroPadded(2, g);
        return codes;
    }
    for (const QString& line : c.selectedGradeLines) {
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
