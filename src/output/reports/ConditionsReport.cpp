/*
 * Builds the text report of a school's scheduling conditions, from the school's own data through
 * classes, courses, rooms and blocked times to unified lessons. The entry function sets the title,
 * margin and indent, opens the page, runs the section writers in report order and closes the page.
 * The writers read the model through the table source and share one line appender, which adds to
 * the view's output text and keeps its row count in step. A section without entries mostly writes
 * nothing, so the report's length follows the data. Another function names the school stages that
 * hold research activities; the blocked-times section uses it for its closing question.
 */
#include "output/reports/ConditionsReport.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "output/layout/NameHelpers.h"
#include "output/layout/PageGeometry.h"
#include "output/layout/TableHeading.h"
#include "output/layout/Titles.h"
#include "output/reports/ReportSteps.h"
#include "platform/VbArray.h"
#include "platform/VbString.h"

#include <algorithm>
#include <cmath>

using namespace Module1;
using platform::FullBlanks;
using platform::kCrLf;

namespace output {

namespace {

// Put in front by line(); writers that use raw() add it themselves where a line starts at the
// normal indent.
const QString kIndent = QStringLiteral("　　");
// The indent of the continuation lines of the course rule lists, before their own two blanks.
constexpr int kRuleListMargin = 2;

// Appends the report's lines to the output and counts them.
class ReportLines {
public:
    // Holds only a reference to the view, so the view must outlive the appender.
    explicit ReportLines(PrintViewState& v)
        : mView(v)
    {
    }

    // A whole line: the indent, the text and the line break.
    void line(const QString& text) { raw(kIndent + text + kCrLf); }
    // Text as it is; every line break in it counts one line.
    void raw(const QString& text)
    {
        // The text and the row count must change together. A piece without a break adds no row, so
        // a label and the items after it, sent in two calls, count once, at the break that ends
        // them. Text passed to line() with a break inside counts two rows.
        mView.mOutputText += text;
        mView.mTableRowCount += static_cast<int>(text.count(kCrLf));
    }

private:
    PrintViewState& mView;
};

QString dayName(const TableSource& src, int day)
{
    const ModelValues& m = src.model;
    return m.gDayLabels(2, day);
}

QString yesNo(bool yes)
{
    return yes ? QStringLiteral("是") : QStringLiteral("否");
}

QString teacherName(const TableSource& src, int code)
{
    const ModelValues& m = src.model;
    return m.gTeacherNames(0, code);
}

// Counts characters, not printed width, and never cuts: a text of 5 characters at width 3 comes
// back whole, because the blank count is held at 0 or more.
QString padTo(const QString& text, int width)
{
    return text + FullBlanks(std::max(width - static_cast<int>(text.size()), 0));
}

// Strips only the ASCII space on the left. QString::trimmed() would not do here, as it also
// removes full-width blanks and works on both ends.
QString trimHalfBlanksLeft(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && text[first] == u' ')
        ++first;
    return text.mid(first);
}

void writeSchool(const TableSource& src, ReportLines& out)
{
    const ModelValues& m = src.model;
    out.line(QStringLiteral("学校全称：") + m.gSchoolFullName);
    out.line(QStringLiteral("学校简称：") + m.gSchoolShortName);
    // The fourth entry of the system years, the university's, also goes into the choice of the
    // school type's name.
    out.line(QStringLiteral("学校类型：") + SchoolTypeName(m.gSchoolType, m.gSchoolSystemYears[3]));
    QStringList years;
    for (int i = 0; i <= 3; ++i)
        years << NumberText(m.gSchoolSystemYears[i]);
    out.line(QStringLiteral("小学、初中、高中、大学的学制分别为：") + years.join(QStringLiteral("、"))
        + QStringLiteral("年"));
}

void writeCalendar(
    const TableSource& src, const PrintWindowState& s, const PrintViewState& v, ReportLines& out)
{
    const ModelValues& m = src.model;
    out.line(QStringLiteral("每周排课天数：") + QString::number(m.gDaysPerWeek) + QStringLiteral("（")
        + dayName(src, m.gFirstWeekday) + QStringLiteral("至") + dayName(src, m.gLastWeekday)
        + QStringLiteral("）"));

    // The day's counts as the conditions define them: a day the scheduling window counted as morning
    // only (no morning periods) shows its periods as afternoon or evening. Copies only: the window's
    // counts and the model's flags stay as they are for the period choice and the other windows.
    int morning = v.mMorningCount;
    int afternoon = v.mAfternoonCount;
    // With 4 morning periods and this flag set, the report shows no morning part and 4 afternoon
    // periods; the window's own afternoon count is dropped. This flag is tested first, so the
    // evening flag has an effect only when it is off.
    if (m.gAfternoonAsMorning == 1) {
        afternoon = morning;
        morning = 0;
    } else if (m.gEveningAsMorning == 1) {
        morning = 0;
    }
    // The total comes from the selected period count, not from the sum of the parts. The line
    // names only morning and afternoon, and a part with no periods is left out.
    QString day = QStringLiteral("每天排课节数：") + QString::number(v.mSelectedPeriodCount)
        + QStringLiteral("  其中：");
    if (morning > 0)
        day += QStringLiteral("上午：") + NumberText(morning);
    if (m.gEarlyStudyFirstPeriod == 1)
        day += QStringLiteral("（上午首节是早自习）");
    if (afternoon > 0)
        day += QStringLiteral("　下午：") + NumberText(afternoon) + QStringLiteral("　");
    out.line(day);

    // A week that starts on day 0 still has its regular lessons shown from day 1, while the line
    // on the teaching week above prints day 0 as it is.
    out.line(QStringLiteral("正课范围:") + dayName(src, m.gFirstWeekday == 0 ? 1 : m.gFirstWeekday)
        + QStringLiteral("至") + dayName(src, m.gRegularLastWeekday) + QStringLiteral("的第1节至第")
        + NumberText(m.gRegularLastPeriod) + QStringLiteral("节"));
    out.line(QStringLiteral("课表开始使用日期：") + DateTextFullWidthPadded(HKbqyrq(s)));
    out.line(QStringLiteral("全校班级数：") + QString::number(m.gTotalClassCount));
}

void writeClasses(const TableSource& src, ReportLines& out)
{
    const ModelValues& m = src.model;
    const bool headTeachers = m.gHeadTeacherPresence[0] == 1;
    for (int g = m.gFirstGrade; g <= m.gLastGrade; ++g) {
        // Grades inside the first-to-last range may have no classes; they get neither a heading
        // nor a table.
        const int classes = m.gClassesPerGrade[g];
        if (classes <= 0)
            continue;
        out.line(trimHalfBlanksLeft(HNjm(m, g)) + QStringLiteral("年级") + QString::number(classes)
            + QStringLiteral("个班："));
        // The two heading words take 2 characters each, and the blanks fill up the name column: at
        // name width 5, 3 blanks follow the first and 2 the second. The lower bound of 0 covers
        // narrow widths.
        QString header = QStringLiteral("　代码　名称") + FullBlanks(std::max(m.gClassNameWidth - 2, 0))
            + QStringLiteral("　简称") + FullBlanks(std::max(m.gClassNameWidth - 3, 0));
        if (headTeachers)
            header += QStringLiteral("　　班主任");
        if (m.gClassStudentCount(g, 1) > 0)
            header += QStringLiteral(" 　　人数");
        out.line(header);
        for (int c = 1; c <= classes; ++c) {
            // Grade and class make a four-digit code, two digits each: class 7 of grade 3 prints
            // as 0307.
            QString line = QStringLiteral("　") + NumberZeroPadded(2, g) + NumberZeroPadded(2, c)
                + QStringLiteral("　") + PadToClassNameWidth(m, m.gClassNames(g, c)) + QStringLiteral("　")
                + PadToClassNameWidth(m, HBjjc(m, g, c)) + QStringLiteral("　");
            if (headTeachers) {
                const int t = m.gHeadTeacher(g, c);
                // A code below 1 means the class has no head teacher. The blanks stand in for the
                // three digits, the name and the blank after it, so that the student count stays
                // in its column.
                line += t < 1 ? QStringLiteral("　   ") + FullBlanks(m.gTeacherNameWidth)
                              : NumberZeroPadded(3, t) + teacherName(src, t) + QStringLiteral("　");
            }
            if (m.gClassStudentCount(g, c) > 0)
                line += QString::number(m.gClassStudentCount(g, c));
            out.line(line);
        }
    }
}

// Text for one research activity of a course: the stored weekday, the starting period and the
// number of periods. The caller passes the closing text, which differs between the first and the
// second activity of a line.
QString researchPart(const TableSource& src, int slot, int course, const QString& end)
{
    const ModelValues& m = src.model;
    return dayName(src, m.gCourseBlockPeriods(slot, 1, course)) + QStringLiteral("第")
        + NumberBlankPadded(2, m.gCourseBlockPeriods(slot, 2, course)) + QStringLiteral("节开始 ")
        + NumberText(m.gCourseBlockCount(slot, course)) + end;
}

void writeCourses(const TableSource& src, const PrintViewState& v, ReportLines& out)
{
    const ModelValues& m = src.model;
    out.line(QStringLiteral("全校课程数：") + QString::number(m.gCourseCount));
    // The research column appears in the heading and in the rows when at least one of the three
    // stage entries is in use; both places must test the same value.
    const bool research
        = m.gCourseBlockStageUsed[0] > 0 || m.gCourseBlockStageUsed[1] > 0 || m.gCourseBlockStageUsed[2] > 0;
    out.line(QStringLiteral("　代码　名称") + FullBlanks(std::max(m.gCourseNameWidth - 2, 0))
        + QStringLiteral("　简称　主副科　尽量不排的节次")
        + (research ? QStringLiteral("　　　　教研活动") : QString()));
    const int P = v.mSelectedPeriodCount;
    // Ten or more periods need two-digit numbers, so the column for avoided periods grows from 8
    // to 10 characters.
    const int digits = P < 10 ? 1 : 2;
    const int target = P < 10 ? 8 : 10;
    for (int i = 0; i < m.gCourseCount; ++i) {
        const int kind = m.gCourseKind[i];
        // A short name of one character gets a blank after it, which lines it up with names of
        // two.
        QString line = QStringLiteral("　") + NumberZeroPadded(3, i) + QStringLiteral("　 ")
            + padTo(m.gCourseNames[i], m.gCourseNameWidth) + QStringLiteral("　") + m.gCourseShortNames[i]
            + (m.gCourseShortNames[i].size() == 1 ? QStringLiteral("　") : QString()) + QStringLiteral("　")
            + (kind == 1        ? QStringLiteral("主科")
                    : kind == 2 ? QStringLiteral("普通")
                                : QStringLiteral("副科"))
            + QStringLiteral("　　");
        // Character j of the mask belongs to period j, and '0' marks a period to avoid. With 8
        // periods and mask 11111100, periods 7 and 8 are listed. A mask of all ones leaves the
        // list empty, and the loop also stops at the end of a mask shorter than the day.
        const QString mask = m.gCoursePeriodMask[i].left(P);
        QStringList avoided;
        if (mask != QString(P, u'1'))
            for (int j = 1; j <= P && j <= mask.size(); ++j)
                if (mask[j - 1] == u'0')
                    avoided << FullWidthNumberBlankPadded(digits, j);
        const QString list = avoided.join(QStringLiteral("，"));
        // The list is filled up to the column width, but at least one blank follows it, so a long
        // list still stays apart from the research text.
        line += list + FullBlanks(std::max(target - static_cast<int>(list.size()), 1));
        if (research) {
            // Without a split by stage the activity is in slot 0. With a split the first stage is
            // in slot 1, and slot 2 is added only when the span value is exactly 1. A stored
            // weekday of 0 or less means there is nothing to print for that slot.
            const int slot = m.gBlockStageSpan != 0 ? 1 : 0;
            if (m.gCourseBlockPeriods(slot, 1, i) > 0)
                line += researchPart(src, slot, i, QStringLiteral("节，"));
            if (m.gCourseBlockPeriods(2, 1, i) > 0 && m.gBlockStageSpan == 1)
                line += researchPart(src, 2, i, QStringLiteral("节"));
        }
        out.line(line);
    }
}

// Bcglkcm: the items of one course rule type after its label; a list longer than a line holds starts on
// the next line, that many items a line.
void writeRuleItems(const TableSource& src, ReportLines& out, int type)
{
    const ModelValues& m = src.model;
    // Entry 0 of a rule row holds the number of items as text; the items themselves start at 1.
    const int count = platform::ValInt(m.gCourseRuleTable(type, 0));
    const int perLine = m.gCourseNameWidth == 2 ? 12 : 5;
    const QString margin = FullBlanks(kRuleListMargin);
    QString text;
    // With 7 items and 5 a line, the text starts with a break that ends the label's line, then
    // come items 1 to 5, a break, items 6 and 7 and the closing break: three rows with the
    // label's. Up to 5 items stay on the label's line.
    if (count > perLine)
        text += kCrLf + margin;
    for (int i = 1; i <= count; ++i) {
        if (count > perLine && (i - 1) % perLine == 0)
            text += QStringLiteral("　　");
        text += m.gCourseRuleTable(type, i);
        // Only types 1 to 6 carry an n value; types 7 and 8 are about two courses on the same day
        // or on different days, and their n is not read.
        if (type <= 6)
            text += FullWidthNumberBlankPadded(1, m.gCourseRuleN(type, i));
        // A full line ends with a break instead of a comma. The margin follows only if more items
        // come, so a list that ends exactly on a full line leaves no stray blanks.
        if (i % perLine == 0) {
            text += kCrLf;
            if (i < count)
                text += margin;
        } else if (i < count) {
            text += QStringLiteral("，");
        }
    }
    // Closes a partly filled last line; a full one already got its break in the loop.
    if (count % perLine != 0)
        text += kCrLf;
    out.raw(text);
}

void writeCourseRules(const TableSource& src, ReportLines& out)
{
    const ModelValues& m = src.model;
    // The order must match the rule type numbers: type t uses label t − 1, and the loop below runs
    // to 8.
    static const QStringList labels
        = { QStringLiteral("　大多数排前n节："), QStringLiteral("　最多只有一次n节连排："),
              QStringLiteral("　最高年级n节连排："), QStringLiteral("　全校n节连排："),
              QStringLiteral("　年级同节最多n班："), QStringLiteral("　全校同节最多n班："),
              QStringLiteral("　两科尽量排在同天："), QStringLiteral("　两科尽量不排同天：") };
    out.line(QStringLiteral("课程类型（课程后数字为n值）："));
    for (int t = 1; t <= 8; ++t) {
        if (platform::ValInt(m.gCourseRuleTable(t, 0)) <= 0)
            continue;
        // Sent without a line break, because writeRuleItems continues on the same line and ends
        // it.
        out.raw(kIndent + labels[t - 1]);
        writeRuleItems(src, out, t);
    }
    if (m.gMakeUpSeparate == 1)
        out.line(
            m.gMakeUpConsecutive != 0 ? QStringLiteral("补课尽量2节连排") : QStringLiteral("补课尽量不连排"));
    if (m.gNoConsecutiveGrade > 0)
        out.line(m.gGradeNames[m.gNoConsecutiveGrade] + QStringLiteral("年级及以下年级所有课程尽量不连排"));
}

void writeRooms(const TableSource& src, ReportLines& out)
{
    const ModelValues& m = src.model;
    if (m.gRoomCount <= 0)
        return;
    out.line(QStringLiteral("全校教室数：") + QString::number(m.gRoomCount));
    // The two room headings are 4 characters long, so the rows below pad names to at least 4. At
    // name width 3 the heading gets no extra blanks and a name is still padded to 4, which keeps
    // the columns together.
    out.line(QStringLiteral("　代码　教室名称") + FullBlanks(std::max(m.gRoomNameWidth - 4, 0))
        + QStringLiteral("　教室简称") + FullBlanks(std::max(m.gRoomShortNameWidth - 4, 0))
        + QStringLiteral("　容量"));
    for (int i = 1; i <= m.gRoomCount; ++i) {
        QString line = QStringLiteral("　") + NumberZeroPadded(3, i) + QStringLiteral(" 　")
            + padTo(m.gRoomNames[i], std::max(m.gRoomNameWidth, 4)) + QStringLiteral("　")
            + padTo(m.gRoomShortNames[i], std::max(m.gRoomShortNameWidth, 4));
        if (m.gRoomCapacity[i] > 0)
            line += QStringLiteral("　") + QString::number(m.gRoomCapacity[i]) + QStringLiteral("人");
        out.line(line);
    }
}

// The grade and course scope of a do-not-schedule entry "年级<grades>课程<courses>": the stage words and
// "全部" as they are, else the names of the codes.
QString blockScopeText(const TableSource& src, const QString& scope)
{
    const ModelValues& m = src.model;
    // Both keywords are two characters long, hence the offsets of 2. In 年级0102课程003 the course
    // keyword is at index 6, so the grades are the 4 characters from index 2, 0102, and the
    // courses start at index 8, 003. Grades are then read two digits at a time and courses three.
    const qsizetype course = scope.indexOf(u'课');
    const QString grades = course < 0 ? scope.mid(2) : scope.mid(2, course - 2);
    const QString courses = course < 0 ? QString() : scope.mid(course + 2);
    QString text;
    if (grades == QStringLiteral("初中") || grades == QStringLiteral("全校")
        || grades == QStringLiteral("高中"))
        text += grades;
    else
        for (const QString& g : PackedItems(grades, 2))
            text += m.gGradeNames[g.toInt()];
    if (courses == QStringLiteral("全部"))
        text += courses;
    else
        for (const QString& c : PackedItems(courses, 3))
            text += platform::TrimRight(m.gCourseNames[c.toInt()]);
    return text + QStringLiteral("教师");
}

void writeBlocks(const TableSource& src, ReportLines& out)
{
    const ModelValues& m = src.model;
    const int n = m.gTeacherBlockCount;
    if (n > 0) {
        out.line(QStringLiteral("不排次数：") + QString::number(n));
        const QString deep = kIndent + QStringLiteral("　　　　");
        for (int i = 1; i <= n; ++i) {
            // A single entry gets no number; with several, each starts with its number in
            // brackets.
            out.line(
                (n == 1 ? QString() : QStringLiteral("　（") + NumberBlankPadded(2, i) + QStringLiteral("）"))
                + m.gTeacherBlocks(2, i) + QStringLiteral("　")
                + DayPeriodListText(m, m.gTeacherBlocks(1, i)));
            const QString& who = m.gTeacherBlocks(3, i);
            const QString& members = m.gTeacherBlocks(4, i);
            // Only these two group names are printed from the third field; other values are passed
            // over and the members field alone tells who is meant.
            const bool everyone = who == QStringLiteral("全体教师") || who == QStringLiteral("全体班主任");
            QString second;
            if (everyone)
                second += deep + who;
            if (!members.isEmpty()) {
                second += everyone ? QStringLiteral("　") : deep;
                // The members field has two forms: a grade and course scope, known by its first
                // character, or teacher codes of three digits packed without separators.
                if (members.startsWith(u'年')) {
                    second += blockScopeText(src, members);
                } else {
                    const QStringList codes = PackedItems(members, 3);
                    for (qsizetype k = 0; k < codes.size(); ++k) {
                        second += codes[k] + teacherName(src, codes[k].toInt()) + QStringLiteral("　");
                        // Six teachers a line, with no break after the last one: 12 teachers give
                        // one break, 13 give two.
                        if (codes.size() >= 7 && (k + 1) % 6 == 0 && k + 1 < codes.size())
                            second += kCrLf + deep;
                    }
                }
            }
            out.raw(second + kCrLf);
        }
        // Inside the count test on purpose of layout: the question closes the list of blocked
        // times and is not printed when there are none.
        out.line(HJyfwbt(src) + QStringLiteral("教师是否只参加一科教研活动？")
            + yesNo(m.gOneSubjectResearch == 1));
    }
}

void writeTeacherLists(const TableSource& src, ReportLines& out)
{
    const ModelValues& m = src.model;
    static const QStringList labels = { QStringLiteral("同一天上午末节下午首节不都排课的教师人数："),
        QStringLiteral("同一天下午末节晚上首节不都排课的教师人数："),
        QStringLiteral("半天内尽量连续排课的教师人数："),
        QStringLiteral("连排课尽量排在同一天的教师人数：") };
    for (int k = 1; k <= 4; ++k) {
        const int count = m.gTeacherRuleCounts[k];
        if (count <= 0)
            continue;
        // When the count equals the number of teachers, the words for all teachers replace the
        // figure, and the test after it skips the names.
        out.line(
            labels[k - 1] + (count == m.gTeacherCount ? QStringLiteral("全部教师") : QString::number(count)));
        if (count >= m.gTeacherCount)
            continue;
        QString text;
        // Ten teachers a line; the indent is added by hand before teachers 1, 11, 21 and so on,
        // because the list goes out through raw().
        for (int j = 1; j <= count; ++j) {
            if ((j - 1) % 10 == 0)
                text += kIndent + QStringLiteral("　");
            const int t = m.gTeacherRuleMembers(k, j);
            text += NumberZeroPadded(3, t) + teacherName(src, t) + QStringLiteral(" ");
            if (j % 10 == 0)
                text += kCrLf;
        }
        // Lists 1, 2 and 4 always close their last line, also after a tenth teacher (an empty line).
        if (k != 3 || count % 10 != 0)
            text += kCrLf;
        out.raw(text);
    }
}

// Serves both kinds of teacher pairs. Columns 1 and 2 of the table hold the two teacher codes of
// pair j, so the count passed in must belong to the table passed with it.
void writePairs(const TableSource& src, ReportLines& out, int count, const QString& label,
    const platform::VbArray<int, 2>& table)
{
    if (count <= 0)
        return;
    out.line(label + QString::number(count));
    for (int j = 1; j <= count; ++j) {
        const int a = table(1, j);
        const int b = table(2, j);
        out.line(QStringLiteral("　") + NumberZeroPadded(3, a) + teacherName(src, a) + QStringLiteral("和")
            + NumberZeroPadded(3, b) + teacherName(src, b) + QStringLiteral("; "));
    }
}

// These lines are written without a condition, unlike the lists around them, and only the value 1
// counts as yes.
void writeFlags(const TableSource& src, ReportLines& out)
{
    const ModelValues& m = src.model;
    out.line(QStringLiteral("教师每天排课节数的最大值：") + NumberText(m.gTeacherDailyLessonLimit));
    out.line(QStringLiteral("语文是否至少1次连排：") + yesNo(m.gChineseDoubleLesson == 1));
    out.line(QStringLiteral("首日首节一定排班主任课：") + yesNo(m.gHeadTeacherEdgeLessons[0] == 1));
    out.line(QStringLiteral("末日(非双休日)白天末节一定排班主任的课：")
        + yesNo(m.gHeadTeacherEdgeLessons[1] == 1));
}

// Compares the start of the name, so a course name with further characters after one of the words
// matches too. The last word needs its own entry, since it does not begin with any of the others.
bool isClassMeeting(const QString& course)
{
    for (const char16_t* word : { u"班会", u"校会", u"晨会", u"校班会" })
        if (course.startsWith(QString::fromUtf16(word)))
            return true;
    return false;
}

void writeUnifiedLessons(const TableSource& src, ReportLines& out)
{
    const ModelValues& m = src.model;
    const int n = m.gUnifiedLessonCount;
    if (n <= 0)
        return;
    out.line(QStringLiteral("统一课次数：") + QString::number(n));
    // Moves the course and class lines in under the text after the bracketed number: nothing for a
    // single lesson, more when numbers have two digits.
    const QString step
        = (n > 1 ? QStringLiteral("　　　") : QString()) + (n > 9 ? QStringLiteral("　") : QString());
    for (int i = 1; i <= n; ++i) {
        const QString number = n < 10 ? NumberText(i) : NumberBlankPadded(2, i);
        out.line((n == 1 ? QString() : QStringLiteral("　（") + number + QStringLiteral("）"))
            + QStringLiteral("时间：") + DayPeriodListText(m, m.gUnifiedLessons(3, i)));

        const QString course = platform::TrimRight(m.gCourseNames[platform::ValInt(m.gUnifiedLessons(4, i))]);
        const QString& teachers = m.gUnifiedLessons(5, i);
        // Judged by length alone: with 40 teachers, a list of 120 characters, three for each code,
        // counts as the whole staff.
        const bool everyone = teachers.size() / 3 == m.gTeacherCount;
        QString teacherText;
        // The order of the tests matters. A class meeting shows the head teachers whatever its
        // list holds, and the code for no teacher must be tested before the whole-staff case,
        // because 000 has the length of one teacher and would match a school with a single
        // teacher.
        if (isClassMeeting(course)) {
            teacherText = QStringLiteral("班主任");
        } else if (teachers == QStringLiteral("0") || teachers == QStringLiteral("000")) {
            teacherText = QStringLiteral("无");
        } else if (everyone) {
            teacherText = QStringLiteral("全体");
        } else {
            // Indent for the continuation lines of a long teacher list; it is wider by the half
            // blanks that two-digit numbering takes.
            const QString more = FullBlanks(6) + QStringLiteral(" ")
                + (n > 9 ? QStringLiteral(" ") : QString())
                + (n > 9 && i < 10 ? QStringLiteral(" ") : QString());
            const QStringList codes = PackedItems(teachers, 3);
            for (qsizetype k = 0; k < codes.size(); ++k) {
                teacherText += codes[k] + teacherName(src, codes[k].toInt()) + QStringLiteral(" ");
                if ((k + 1) % 10 == 0)
                    teacherText += kCrLf + more;
            }
        }
        // Up to three codes, 9 characters, stay on the course's line. From four on the teachers
        // start a line of their own, except when the list covers the whole staff, which prints as
        // one word. The break inside the text is counted as a row by raw().
        out.line(step + QStringLiteral("课程：") + course
            + (teachers.size() > 9 && !everyone ? kCrLf + QStringLiteral("　　　") : QString())
            + QStringLiteral("　　") + (n > 9 ? QStringLiteral("　") : QString()) + QStringLiteral("教师：")
            + teacherText);

        const QString& kind = m.gUnifiedLessons(1, i);
        // The kind is compared as text. Those that sort before 8 are described by their scope; the
        // others list the classes packed in the second field.
        out.line(step + QStringLiteral("班级：")
            + (kind < QStringLiteral("8") ? UnifiedLessonScopeText(m, i, src.toSheet)
                                          : ClassListText(m, m.gUnifiedLessons(2, i), src.toSheet)));

        const QString& rooms = m.gUnifiedLessons(6, i);
        // A room field whose number is 0, such as 000, means no room was given, and the line is
        // left out.
        if (m.gRoomCount > 0 && platform::Val(rooms) > 0) {
            QStringList names;
            for (const QString& r : PackedItems(rooms, 3))
                names << r + m.gRoomNames[r.toInt()];
            out.raw((n > 1 ? QStringLiteral("　　　") : QString()) + (n > 9 ? QStringLiteral(" ") : QString())
                + QStringLiteral("　　 教室：") + names.join(u' ') + kCrLf);
        }
    }
}

} // namespace

// The words for where research activities are held: the whole school when there is no split by
// stage, else the stages in use. School types 8 to 10 name them primary and secondary, other types
// junior and senior. Type 9 with both stages in use gives 小学和中学. With a split but neither stage in
// use the result is empty, and the question in writeBlocks then starts without a scope.
QString HJyfwbt(const TableSource& src)
{
    const ModelValues& m = src.model;
    if (m.gBlockStageSpan == 0)
        return QStringLiteral("全校");
    const bool first = m.gCourseBlockStageUsed[1] > 0;
    const bool second = m.gCourseBlockStageUsed[2] > 0;
    const bool through = m.gSchoolType >= 8 && m.gSchoolType <= 10;
    if (first && second)
        return through ? QStringLiteral("小学和中学") : QStringLiteral("初中和高中");
    if (first)
        return through ? QStringLiteral("小学") : QStringLiteral("初中");
    if (second)
        return through ? QStringLiteral("中学") : QStringLiteral("高中");
    return QString();
}

// Entry point of the report. Title, margin and title indent are set before Bgkt, the section
// writers run between Bgkt and Bgjw, and their order is the order of the printed sections, so a
// new section belongs between those two calls.
void Ckqxpktj(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    Hgdt(w, 2);
    w.setPreviewWidth(static_cast<int>(HZkd(s)));
    reportTitleIndent(src, s, v, w, QStringLiteral("全校排课条件"));
    v.mLeftMargin = kRuleListMargin;
    // nearbyint rounds a half to the even number in the default rounding mode: a ratio of 1.125
    // gives 4.5 and so an indent of 4, where std::round would give 5.
    v.mTitleIndent = static_cast<int>(std::nearbyint(v.mBodyToTitleRatio * 4));
    Bgkt(src, s, v, w);

    ReportLines out(v);
    writeSchool(src, out);
    writeCalendar(src, s, v, out);
    writeClasses(src, out);
    w.setProgress(20);
    writeCourses(src, v, out);
    w.setProgress(40);
    writeCourseRules(src, out);
    writeRooms(src, out);
    writeBlocks(src, out);
    w.setProgress(60);
    writeTeacherLists(src, out);
    writePairs(src, out, m.gTeacherPairsNotMorningLast, QStringLiteral("不同时排上午末节的教师对数："),
        m.gTeacherPairsMorningLastTable);
    writePairs(src, out, m.gTeacherPairsNotSamePeriod, QStringLiteral("不同时排所有节的教师对数："),
        m.gTeacherPairsSamePeriodTable);
    writeFlags(src, out);
    writeUnifiedLessons(src, out);
    w.setProgress(80);
    Bgjw(s, v, w);
}

} // namespace output
