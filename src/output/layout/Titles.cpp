/*
 * Turns the choices of the print window into title text, folder words and leading blanks. Xsbt
 * joins year, scope, course and kind words in a local string and stores it, stripped of full-width
 * blanks, in mAutoTitle. Xsbtnr runs Xsbt first, since that overwrites mAutoTitle, then adds the
 * item's own word and fills the window's title box. HWjjm uses the same scope and course helpers
 * without touching the view state. The centring functions append blanks to mOutputText, so they
 * must run before the centred text is appended.
 */
#include "output/layout/Titles.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "output/layout/NameHelpers.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/TableRegistration.h"
#include "platform/Errors.h"
#include "platform/VbNumbers.h"
#include "platform/VbString.h"

#include <algorithm>

using namespace Module1;
using platform::kFullBlank;

namespace output {

namespace {

// The word of the chosen grade scope: "全校", the two stage words, the chosen grades and "年级", or
// "部分班级" for classes chosen one by one.
QString scopeWord(const ModelValues& m, const PrintWindowState& s)
{
    // The option flags are tested from the widest scope down and the first one set wins, so a
    // later flag has no effect while an earlier one is on.
    const bool nineOrTwelveYears = m.gSchoolType == 8 || m.gSchoolType == 9;
    if (s.OptQx)
        return QStringLiteral("全校");
    if (s.OptFw2)
        return nineOrTwelveYears ? QStringLiteral("小学") : QStringLiteral("初中");
    if (s.OptFw3)
        return nineOrTwelveYears ? QStringLiteral("中学") : QStringLiteral("高中");
    if (s.OptNj) {
        QString words;
        // Each chosen grade loses its list prefix, three characters for school type 7 and two
        // otherwise. With no grade chosen the result is the bare "年级".
        for (int i = 0; i < s.LstNj.items.size(); ++i)
            if (s.LstNj.isSelected(i))
                words += s.LstNj.items[i].mid(m.gSchoolType == 7 ? 3 : 2);
        return words + QStringLiteral("年级");
    }
    return QStringLiteral("部分班级");
}

QString scopeWord(const PrintWindowState& s)
{
    return scopeWord(gModel, s);
}

// The chosen courses by name (activity short forms written out), or "各科" when all are chosen.
QString courseWords(const PrintWindowState& s, bool allWord)
{
    // Names are written only for a true subset. An empty list compares 0 < 0 and so counts as all
    // chosen, while a filled list with nothing selected gives an empty text.
    if (s.LstKc.selectedCount() < s.LstKc.items.size() && !s.ChkQbkc) {
        static const std::pair<const char16_t*, const char16_t*> longForms[] = {
            { u"体活", u"体育活动" },
            { u"娱活", u"文娱活动" },
            { u"科活", u"科技活动" },
            { u"课活", u"课外活动" },
        };
        QString words;
        for (int i = 0; i < s.LstKc.items.size(); ++i) {
            if (!s.LstKc.isSelected(i))
                continue;
            // The first three characters of a list item are not part of the name. Trailing blanks
            // must go before the comparison below, or a padded short form would not match.
            QString name = platform::TrimRight(s.LstKc.items[i].mid(3));
            for (const auto& [shortForm, longForm] : longForms)
                if (name == QString::fromUtf16(shortForm))
                    name = QString::fromUtf16(longForm);
            words += name;
        }
        return words;
    }
    return allWord ? QStringLiteral("各科") : QString();
}

QString withoutBlanks(QString text)
{
    return text.remove(kFullBlank);
}

// Adds half of the free width, rounded to the nearest whole blank: free 5 gives Int(3.0) = 3, free
// 4 gives Int(2.5) = 2. Text that is as wide as the space or wider gets none.
void appendCentring(PrintViewState& v, double free)
{
    if (free > 0)
        v.mOutputText += platform::Repeat(kFullBlank, static_cast<int>(platform::Int(free / 2 + 0.5)));
}

} // namespace

// The comparison is strict: 31 May 2022 gives { 2021, 2 } and 1 June 2022 gives { 2022, 1 }.
SchoolTerm schoolTermOf(const QDate& date)
{
    if (date < QDate(date.year(), 6, 1))
        return { date.year() - 1, 2 };
    return { date.year(), 1 };
}

int chosenRangeTerm(const ModelValues& m)
{
    if (m.gRangeStartDate.trimmed().isEmpty())
        return 1;
    SchoolTerm first;
    try {
        first = schoolTermOf(DateFromText(m.gRangeStartDate));
    } catch (const platform::RuntimeError&) {
        return 1; // a range start that is not a date names no term; the first is assumed
    }
    // A second try block, so that a bad end date keeps the term already found. From 2021/09/01, an
    // end of 2022/01/20 is 141 days away and keeps term 1; 2022/07/10 is 312 days away and returns
    // 0.
    try {
        // No term lasts 200 days, winter holidays included: a longer range holds more than one term.
        if (DateFromText(m.gRangeStartDate).daysTo(DateFromText(m.gRangeEndDate)) > 200)
            return 0;
    } catch (const platform::RuntimeError&) {
        // an end that is no date leaves the term of the start
    }
    return first.term;
}

int chosenRangeTerm()
{
    return chosenRangeTerm(gModel);
}

void Xsbt(const TableSource& src, const PrintWindowState& s, PrintViewState& v)
{
    const ModelValues& m = src.model;
    const PrintItem k = s.item();
    const TimetableKind t = s.kind();
    QString title;
    // Timetables are registered by kind, the other items by item. The lookup may give null, so
    // each use below tests table first.
    const ViewRegistration* table = k == PrintItem::Timetables ? describedKind(t) : describedItem(k);
    if (table && table->rangeYearInTitle) {
        title = m.gRangeStartDate.left(4) + QStringLiteral("年");
    } else {
        // The year is padded to four digits and cut to the last two, which also works over a
        // century: 1999 gives "99-00" on a half-width worksheet.
        const int year = static_cast<int>(platform::Val(m.gSchoolYearStartDate.left(4)));
        if (src.toSheet && s.OptSzbqj == 0) {
            title = NumberZeroPadded(4, year).right(2) + QStringLiteral("-")
                + NumberZeroPadded(4, year + 1).right(2);
            v.mTitleIndentCorrection = 1;
        } else {
            title = FullWidthNumberZeroPadded(4, year).right(2) + QStringLiteral("～")
                + FullWidthNumberZeroPadded(4, year + 1).right(2);
            v.mTitleIndentCorrection = 0;
        }
        title += QStringLiteral("学年度");
    }

    if (table) {
        // When teachers are chosen one way (OptXzjsfs 0) and the table asks for it, "部分" takes the
        // place of the scope words; the teacher timetable itself gets neither.
        if (s.OptXzjsfs == 0 && table->someTeachersInTitle) {
            if (t != TimetableKind::Teacher && !s.ChkQbjs)
                title += QStringLiteral("部分");
        } else {
            switch (table->titleScope) {
            case TitleScope::None:
                break;
            case TitleScope::Grades:
                title += scopeWord(m, s);
                break;
            case TitleScope::GradesBelowSchool:
                if (!s.OptQx)
                    title += scopeWord(m, s);
                break;
            case TitleScope::SomeRooms:
                if (!s.ChkQbjshi)
                    title += QStringLiteral("部分");
                break;
            }
        }
        // NamesOnly passes false for allWord, so choosing all courses adds nothing there, while
        // the other two cases write "各科".
        const TitleCourses courses = table->titleCourses;
        if (courses == TitleCourses::Always || courses == TitleCourses::NamesOnly
            || (courses == TitleCourses::ByClassAndCourse && s.OptXzjsfs == 1))
            title += courseWords(s, courses != TitleCourses::NamesOnly);
    }

    if (k == PrintItem::Timetables) {
        if (t == TimetableKind::Class)
            title += QStringLiteral("班级");
        else if (t == TimetableKind::Teacher || t == TimetableKind::TeacherOverview)
            title += QStringLiteral("教师");
        else if (t == TimetableKind::Room || t == TimetableKind::RoomOverview)
            title += QStringLiteral("教室");

        if (!s.ChkQz) {
            // The selected days are compared as one string of two-digit day numbers, so the
            // single-week word needs exactly days 1 to 7. Other selections are spelled out day by
            // day below.
            if (m.gDaysPerWeek > 7 && v.mSelectedWeekdays == QStringLiteral("01020304050607")) {
                title += QStringLiteral("单周");
            } else if (m.gDaysPerWeek > 7 && v.mSelectedWeekdays == QStringLiteral("080910111213")) {
                title += QStringLiteral("双周");
            } else {
                // The day list starts at gFirstWeekday, so the list index is the day number minus
                // that first day.
                for (int day = m.gFirstWeekday; day <= m.gLastWeekday; ++day)
                    if (s.LstXq.isSelected(day - m.gFirstWeekday))
                        title += QStringLiteral("星期") + m.gDayLabels(0, day);
            }
        }

        // A partial choice of periods hides the half-day words. Zero selected periods, or all of
        // them, fall through to the ChkWb ticks.
        const int periods = s.LstJc.selectedCount();
        if (periods >= 1 && periods < m.gPeriodsPerDay) {
            title += QStringLiteral("部分节次");
        } else {
            if (s.ChkWb[0] && s.ChkWb[1])
                title += QStringLiteral("白天");
            else if (s.ChkWb[0])
                title += QStringLiteral("上午");
            else if (s.ChkWb[1])
                title += QStringLiteral("下午");
            if (m.gEveningPeriods > 0 && s.ChkWb[2])
                title += QStringLiteral("晚上");
        }
    }
    // Blanks are removed once at the end, because list items and day labels may carry padding of
    // their own.
    v.mAutoTitle = withoutBlanks(title);
}

void Xsbt(const PrintWindowState& s, PrintViewState& v)
{
    Xsbt(programTableSource(), s, v);
}

void Xsbtnr(const PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    Xsbt(s, v);
    const PrintItem k = s.item();
    if (k == PrintItem::Timetables) {
        // If both statistics boxes are ticked, ChkGtykjstj wins.
        v.mAutoTitle += s.ChkGtykjstj ? QStringLiteral("各天有课节数统计表")
            : s.ChkGjyktstj           ? QStringLiteral("各节有课天数统计表")
                                      : QStringLiteral("课表");
    } else if (const ViewRegistration* table = describedItem(k); table && table->titleWord) {
        // A term of 0 marks a range too long for one term, and the title then goes without a term.
        const int term = table->termInTitle ? chosenRangeTerm() : 0;
        if (term > 0)
            v.mAutoTitle
                += QStringLiteral("第") + FullWidthNumberBlankPadded(1, term) + QStringLiteral("学期");
        v.mAutoTitle += QString::fromUtf16(table->titleWord);
    } else if (k == PrintItem::Notices) {
        // Notices assign instead of append, which drops what Xsbt composed.
        v.mAutoTitle
            = gOperationMode == QStringLiteral("代课") ? QStringLiteral("临时代课通知") : gOperationMode;
    }

    // Notices in modes other than "代课" and "调课" put the exam name between school and title, and do
    // so before the title mode is looked at, so a stored title does not apply to them.
    if (k == PrintItem::Notices && gOperationMode != QStringLiteral("代课")
        && gOperationMode != QStringLiteral("调课"))
        w.setTxtBtnr(HXxm(s) + w.examName() + v.mAutoTitle);
    else if (s.OptQdbtnrfs == 0)
        w.setTxtBtnr(HXxm(s) + v.mAutoTitle);
    else
        w.setTxtBtnr(printSetting(s.HXmkb(), 14));
}

// The kinds are handled by separate tests, and one that matches none gives an empty text. A
// teacher export by course joins scope and courses, for example "全校" + "各科" = "全校各科".
QString HWjjm(const PrintWindowState& s)
{
    const TimetableKind t = s.kind();
    QString words;
    if (t == TimetableKind::Class || (t == TimetableKind::Teacher && s.OptXzjsfs == 1))
        words += scopeWord(s);
    if (t == TimetableKind::Room)
        words += s.ChkQbjshi ? QStringLiteral("全部教室") : QStringLiteral("部分教室");
    if (t == TimetableKind::Teacher && s.OptXzjsfs == 0)
        words += s.ChkQbjs ? QStringLiteral("全部教师") : QStringLiteral("部分教师");
    if (t == TimetableKind::Teacher && s.OptXzjsfs == 1)
        words += courseWords(s, true);
    return withoutBlanks(words);
}

// Dividing by xs converts the paper width to characters of the centred text's size: 80 ÷ 2 − 10
// leaves 30 free, so 15 blanks are added.
void BtqkXkzb(PrintViewState& v, int x, double xs)
{
    appendCentring(v, v.mPaperWidthChars / xs - x);
}

void Btqkjsrb(PrintViewState& v, int x, double xs)
{
    appendCentring(v, v.mTableWidthChars / xs - x);
}

void BtqkXxzb(PrintViewState& v, int x)
{
    if (v.mTableWidthChars > x)
        appendCentring(v, v.mTableWidthChars - x);
}

// The width is capped before the division, so the range stays bounded on very wide previews. A
// width of 9000 with x = 100 gives a maximum of 90 and a page step of 30.
void Hgdt(PrintWindow& w, double x)
{
    const int width = std::min(w.previewWidth(), 32767);
    const int maximum = platform::CInt(width / x);
    w.setHScroll(maximum, maximum / 3);
}

} // namespace output
