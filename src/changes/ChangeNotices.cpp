/*
 * Composes Chinese notice texts for a temporary swap or a forced change of lessons and stores them
 * in the shared array gChangeNoticeTexts. Small helpers turn teacher, course, day and class
 * numbers into words, with bounds checks that give empty text for an unknown number. The date
 * functions expand the chosen range into calendar days and look up the day on which a weekday
 * falls. Lsdktzjsz uses them to choose between naming the range and naming exact dates, and it can
 * refuse; Lsxgtzjsz names the whole range and has no refusal.
 */
#include "changes/ChangeNotices.h"

#include "core/DateRange.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"

namespace changes {

using namespace Module1;
using platform::kFullBlank;

namespace {

// Strips ASCII blanks only, so full-width blanks survive; a text of nothing but ASCII blanks
// becomes empty.
QString noticeTrimAscii(const QString& s)
{
    qsizetype from = 0, to = s.size();
    while (from < to && s.at(from) == QLatin1Char(' '))
        ++from;
    while (to > from && s.at(to - 1) == QLatin1Char(' '))
        --to;
    return s.mid(from, to - from);
}

QString noticeTeacherName(int teacher)
{
    return teacher >= 0 && teacher <= gTeacherCount && gTeacherNames.inBounds({ 0, teacher })
        ? gTeacherNames(0, teacher)
        : QString();
}

QString noticeCourseName(int course)
{
    if (!gCourseNames.inBounds({ course }))
        return {};
    QString name = gCourseNames[course];
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}

QString noticeDayName(int day)
{
    return gDayLabels.inBounds({ 2, day }) ? gDayLabels(2, day) : QString();
}

// A title line: ten blanks, the school's short name and the word.
QString noticeTitleLine(const QString& word)
{
    QString school = gSchoolShortName;
    while (school.endsWith(QLatin1Char(' ')))
        school.chop(1);
    return platform::FullBlanks(10) + school + word;
}

// The short date (year in two digits) and the long date of a date text; "" for no date.
QString noticeShortDate(const QString& date)
{
    // RangeDateOf gives an invalid date for unusable text, which becomes an empty string here.
    // mid(2) drops the century: "２０２６年…" becomes "２６年…".
    const QDate d = RangeDateOf(date);
    return d.isValid() ? DateTextFullWidth(d).mid(2) : QString();
}

QString noticeLongDate(const QString& date)
{
    const QDate d = RangeDateOf(date);
    return d.isValid() ? DateTextFullWidthWeekday(d) : QString();
}

QString noticePeriodNumber(int period)
{
    return FullWidthNumberBlankPadded(period < 10 ? 1 : 2, period);
}

QString noticeClassGreeting(int grade, int cls)
{
    const QString c = noticeTrimAscii(HBjm1(grade, cls));
    // A class outside the table, or one with no head teacher entered (0), gets the greeting
    // without the bracketed name.
    const int head = gHeadTeacher.inBounds({ grade, cls }) ? gHeadTeacher(grade, cls) : 0;
    if (head > 0)
        return ClassNameWithBan(c) + QStringLiteral("（班主任：") + noticeTeacherName(head)
            + QStringLiteral("老师）：");
    return ClassNameWithBan(c) + QStringLiteral("：");
}

QString noticeSalutation(int teacher, int partner, bool withPartner)
{
    QString s = noticeTeacherName(teacher);
    if (withPartner && partner > 0)
        s += QStringLiteral("和") + noticeTeacherName(partner);
    return s + QStringLiteral("老师：您好！");
}

QString& noticeText(int i)
{
    // Hands out a reference into the global array, so assigning to or clearing the result changes
    // the stored notice itself. The callers here use indexes 0 to 7.
    return gChangeNoticeTexts[i];
}

} // namespace

QString ClassNameWithBan(const QString& name, const QString& gap)
{
    // A name padded with blanks to the class-name width counts by its last character.
    QString bare = name;
    while (bare.endsWith(QLatin1Char(' ')) || bare.endsWith(kFullBlank))
        bare.chop(1);
    if (bare.endsWith(u'班'))
        return bare;
    // The original name is used here, not the trimmed copy, so padding stays in front of the gap
    // and "班". Callers in this file strip ASCII blanks beforehand.
    return name + gap + QStringLiteral("班");
}

QString HBjm1(int grade, int cls)
{
    const QString name = gClassNames.inBounds({ grade, cls }) ? gClassNames(grade, cls) : QString();
    // Only one leading character goes, and only for school type 7; blanks at the end are kept for
    // the callers to trim.
    if (gSchoolType == 7 && (name.startsWith(u'小') || name.startsWith(kFullBlank)))
        return name.mid(1);
    return name;
}

std::vector<QDate> ChosenRangeDates()
{
    const QDate start = RangeDateOf(gRangeStartDate), end = RangeDateOf(gRangeEndDate);
    if (!start.isValid() || !end.isValid() || end < start)
        return {};
    // A one-day range stands for the cycle from that day: a cycle of up to 7 days is a calendar week, two
    // weeks for a longer one.
    qint64 days = start.daysTo(end) + 1;
    // Seven days hold each weekday once, so a single Wednesday with a five-day cycle yields
    // Wednesday to the following Tuesday. A cycle of eight or more days yields 14 dates.
    if (days == 1)
        days = gDaysPerWeek >= 8 ? 14 : 7;
    std::vector<QDate> dates;
    // The cap of 366 dates bounds the list when a very long range is chosen.
    for (qint64 i = 0; i < days && i < 366; ++i)
        dates.push_back(start.addDays(i));
    return dates;
}

bool ChosenRangeNamesDates()
{
    const QDate start = RangeDateOf(gRangeStartDate), end = RangeDateOf(gRangeEndDate);
    // Both ends count, hence the + 1: Monday to Sunday is 6 days apart, gives 7 and still names
    // dates; one day more switches to the range wording. Invalid or reversed dates also give
    // false.
    return gDaysPerWeek < 8 && start.isValid() && end.isValid() && end >= start && start.daysTo(end) + 1 <= 7;
}

QDate DateOfWeekdayInChosenRange(int day)
{
    // The dates ascend, so the earliest match wins. dayOfWeek() runs from 1 to 7, so a cycle day
    // above 7 finds nothing and the invalid date is returned.
    for (const QDate& date : ChosenRangeDates())
        if (date.dayOfWeek() == day)
            return date;
    return {};
}

SwapDates SwapNoticeDates(int day1, int day2)
{
    // Each side is filled independently, so one may stay empty while the other has a date; found()
    // needs both.
    SwapDates dates;
    const QDate d1 = DateOfWeekdayInChosenRange(day1), d2 = DateOfWeekdayInChosenRange(day2);
    if (d1.isValid())
        dates.first = DateTextFullWidthDayName(d1, day1).mid(2);
    if (d2.isValid())
        dates.second = DateTextFullWidthDayName(d2, day2).mid(2);
    return dates;
}

bool SwapWeekdaysInChosenRange(int day1, int day2)
{
    // The lookup matters only in the dated wording. It is the same one Lsdktzjsz makes, so a swap
    // accepted here is not refused there while the range and cycle length stay unchanged.
    return !ChosenRangeNamesDates() || SwapNoticeDates(day1, day2).found();
}

int Lsdktzjsz(const CurrentChange& c, int n1, int n2, int grade, int cls)
{
    noticeText(0) = noticeTitleLine(QStringLiteral("教师临时调课通知"));
    noticeText(1) = noticeSalutation(n1, c.changePartner1, gJointTeachingCount > 0);
    const QString cn = noticeTrimAscii(HBjm1(grade, cls));
    const QString course1 = noticeCourseName(c.changeCourse1), course2 = noticeCourseName(c.changeCourse2);
    const QString w1 = noticeDayName(c.changeDay1), w2 = noticeDayName(c.changeDay2);
    const QString p1 = PeriodLabel(c.changePeriod1), p2 = PeriodLabel(c.changePeriod2);
    const QString sp = QStringLiteral(" ");
    // Without exact dates, the three bodies open with the range and identify the lessons by
    // weekday label and period, so no date lookup is needed and this branch cannot refuse.
    if (!ChosenRangeNamesDates()) {
        const QString h = QStringLiteral("　　") + noticeShortDate(gRangeStartDate) + QStringLiteral(" 至 ")
            + noticeShortDate(gRangeEndDate) + QStringLiteral("期间，");
        noticeText(2) = h + ClassNameWithBan(cn) + QStringLiteral(" ") + w1 + sp + p1 + sp + course1
            + QStringLiteral(" 临时调至 ") + w2 + sp + p2 + QStringLiteral("。");
        noticeText(3) = noticeSalutation(n2, c.changePartner2, true);
        noticeText(4) = h + ClassNameWithBan(cn) + QStringLiteral(" ") + w2 + sp + p2 + sp + course2
            + QStringLiteral(" 临时调至 ") + w1 + sp + p1 + QStringLiteral("。");
        noticeText(5) = noticeTitleLine(QStringLiteral("班级临时调课通知"));
        noticeText(6) = noticeClassGreeting(grade, cls);
        noticeText(7) = h + w1 + sp + p1 + sp + course1 + QStringLiteral(" 和 ") + w2 + sp + p2 + sp + course2
            + QStringLiteral(" 临时对调。");
        return 0;
    }
    const QString k = QStringLiteral("　　") + ClassNameWithBan(cn) + QStringLiteral(" ");
    // This writes the shared day count, not a local copy, and does so before the date check, so
    // the new value remains even when the swap is refused.
    if (gDateRangeDays == 1)
        gDateRangeDays = gDaysPerWeek;
    // With a one-day range on a Wednesday, swapping days 3 and 1 gives that Wednesday and the
    // Monday five days later, since the search only runs forward from the start.
    const SwapDates dates = SwapNoticeDates(c.changeDay1, c.changeDay2);
    if (!dates.found()) {
        ShowInfo(QStringLiteral(
            "　　所选临时调课的星期不在日历框选择的日期范围内，不能调课。请先按“退调”按钮，退出“调课”状态，"
            "再按“删临”按钮，删除框内最下面一条临时调课记录。"));
        return 1;
    }
    const QString& e1 = dates.first;
    const QString& e2 = dates.second;
    // When both lessons fall on the same day the target date is left out, so the sentence gives
    // just the new period instead of repeating the date.
    noticeText(2) = k + sp + e1 + p1 + sp + course1 + QStringLiteral(" 临时调至 ")
        + (e2 != e1 ? e2 : QString()) + p2 + QStringLiteral("。");
    noticeText(3) = noticeSalutation(n2, c.changePartner2, true);
    noticeText(4) = k + e2 + sp + p2 + sp + course2 + QStringLiteral(" 临时调至 ")
        + (e1 != e2 ? e1 : QString()) + sp + p1 + QStringLiteral("。");
    noticeText(5) = noticeTitleLine(QStringLiteral("班级临时调课通知"));
    noticeText(6) = noticeClassGreeting(grade, cls);
    noticeText(7) = QStringLiteral("　　") + e1 + sp + p1 + sp + course1 + QStringLiteral(" 和 ")
        + (e2 != e1 ? e2 : QString()) + p2 + sp + course2 + QStringLiteral(" 临时对调。");
    return 0;
}

void Lsxgtzjsz(const CurrentChange& c, int grade, int cls)
{
    const QString s = noticeLongDate(gRangeStartDate), u = noticeLongDate(gRangeEndDate);
    const QString cn = noticeTrimAscii(HBjm1(grade, cls));
    // One slot serves all the notices: a forced change replaces the course in place, so only the
    // first day and period are read, while the second course is the one taking over.
    const QString slot = noticeDayName(c.changeDay1) + QStringLiteral(" 第")
        + noticePeriodNumber(c.changePeriod1) + QStringLiteral("节");
    const QString course1 = noticeCourseName(c.changeCourse1), course2 = noticeCourseName(c.changeCourse2);
    const QString head = QStringLiteral("　　") + s + QStringLiteral(" 至 ") + u + QStringLiteral("期间 ")
        + ClassNameWithBan(cn, QStringLiteral(" ")) + QStringLiteral(" ") + slot;
    noticeText(0) = c.changeTeacher1 > 0 || c.changeTeacher2 > 0
        ? noticeTitleLine(QStringLiteral("教师临时改课通知"))
        : QString();
    if (c.changeTeacher1 < 1) {
        // Clearing matters because the array is shared: without it, the text of an earlier notice
        // would remain for a teacher who does not exist here.
        noticeText(1).clear();
        noticeText(2).clear();
    } else {
        noticeText(1) = noticeTeacherName(c.changeTeacher1) + QStringLiteral("老师：您好！");
        noticeText(2) = head + QStringLiteral(" ") + course1 + QStringLiteral(" 临时取消。");
    }
    if (c.changeTeacher2 < 1) {
        noticeText(3).clear();
        noticeText(4).clear();
    } else {
        noticeText(3) = noticeTeacherName(c.changeTeacher2) + QStringLiteral("老师：您好！");
        noticeText(4) = head + QStringLiteral(" 临时改上 ") + course2 + QStringLiteral("。");
    }
    // The class notice is written even when neither teacher is set and text 0 is empty.
    noticeText(5) = noticeTitleLine(QStringLiteral("班级临时改课通知"));
    noticeText(6) = noticeClassGreeting(grade, cls);
    noticeText(7) = QStringLiteral("　　") + s + QStringLiteral("  至") + u + QStringLiteral("期间 ") + slot
        + QStringLiteral(" ") + course1 + QStringLiteral(" 临时改为 ") + course2 + QStringLiteral("。");
}

} // namespace changes
