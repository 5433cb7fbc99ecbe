/*
 * Builds the warning and tip texts of the conditions window, supplies default rule items and
 * copies list contents into the model. The warning and tip functions read the Module1 globals and
 * return an empty string when there is nothing to report. The two mirror functions go the other
 * way: they take list texts, enlarge the arrays if the list needs more room, then overwrite the
 * count and the entries. The default items pass through presentItems, which drops courses the
 * school does not have, so the course names must be in the model first.
 */
#include "setup/ConditionsFrame.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbNumbers.h"
#include "platform/VbString.h"
#include "setup/ConditionsWindow.h"

#include <cmath>

using namespace Module1;

namespace setup {

namespace {

// A name without its filling blanks of either width at the end.
QString bareName(const QString& name)
{
    QString s = name;
    while (!s.isEmpty() && (s.back() == QChar(0x3000) || s.back() == QLatin1Char(' ')))
        s.chop(1);
    return s;
}

int roundedHalfUp(double q)
{
    return int(platform::RoundHalfUp(q));
}

} // namespace

// Counts the '0' marks among a course's regular periods and lists the course once the count
// reaches its threshold. With 7 regular periods the threshold is 3 for an ordinary course, as the
// division drops the half, and 7 for a name in the study list.
QString avoidPeriodWarning()
{
    static const QStringList study { QStringLiteral("自习"), QStringLiteral("自修"), QStringLiteral("体活"),
        QStringLiteral("娱活"), QStringLiteral("科活"), QStringLiteral("课活") };
    QString listed;
    for (int c = 0; c < gCourseCount && gCoursePeriodMask.inBounds({ c }); ++c) {
        // A negative length would make left() return the whole mask, so it is raised to 0 first.
        const int a = int(gCoursePeriodMask[c].left(std::max(gRegularLastPeriod, 0)).count(QLatin1Char('0')));
        // Without this test a regular day of one period, whose threshold is 1 / 2 = 0, would list
        // ordinary courses that avoid nothing.
        if (a == 0)
            continue;
        // The names in the study list carry no filling blanks, so the padding has to go before the
        // comparison.
        const QString name = bareName(gCourseNames[c]);
        const int threshold = study.contains(name) ? gRegularLastPeriod : gRegularLastPeriod / 2;
        if (a >= threshold)
            listed += name + QStringLiteral("每天有") + NumberText(a) + QStringLiteral("节尽量不排，太多；");
    }
    if (listed.isEmpty())
        return {};
    return QStringLiteral("　　在“②课程及指定位置尽量不排”页，") + listed + QStringLiteral("\r\n")
        + QStringLiteral("　　这样的排课条件太多太苛刻，会增加排课困难，降低排课质量，建议修改（在“全校条件”"
                         "模块的“课程”页左边大表格里用鼠标单击“△”）！");
}

QString crowdedBlockEntryText(int entry)
{
    if (gTeacherCount <= 0 || !gTeacherBlocks.inBounds({ 4, entry }))
        return {};
    // Teacher codes are packed three characters each, so a third of the length is the number of
    // teachers. With 50 teachers, 20 codes give no text, while 21 exceed 0.4 * 50 and are reported
    // as 42 %.
    const int n = int(gTeacherBlocks(4, entry).size() / 3);
    if (!(0.4 * gTeacherCount < n))
        return {};
    const int percent = roundedHalfUp(n * 100.0 / gTeacherCount);
    return QStringLiteral("　　第") + NumberText(entry)
        + QStringLiteral("次“不排”中，在相同的节次同时不排的教师数为") + NumberText(n)
        + QStringLiteral("，是全校教师数的") + NumberText(percent)
        + QStringLiteral("%，有可能使排课难度增大，质量下降，建议修改！");
}

QString roomLoadTipText()
{
    const int w = gPeriodsPerDay * gDaysPerWeek;
    QString over;
    QString near;
    for (int r = 1; r <= gRoomCount && gRoomUnifiedLessonCount.inBounds({ r }); ++r) {
        const int u = gRoomUnifiedLessonCount[r];
        const QString name = platform::TrimRight(gRoomNames[r]);
        if (u > w)
            over += name + QStringLiteral("教室安排的节数") + NumberText(u) + QStringLiteral("，");
        // This is not an else, so an overfull room appears in both lists. With 8 periods on 5 days
        // w is 40: 32 lessons are near, 41 are near and over.
        if (u >= 0.8 * w)
            near += name + QStringLiteral("教室安排了") + NumberText(u) + QStringLiteral("节，");
    }
    QString text;
    if (!over.isEmpty())
        text += QStringLiteral("　　") + over + QStringLiteral("这些教室安排的节数大于每周总节数")
            + NumberBlankPadded(2, w) + QStringLiteral("，请修改选用的教室，否则无法排课！\r\n");
    if (!near.isEmpty())
        text += QStringLiteral("　　") + near + QStringLiteral("这些教室安排的节数等于或接近每周总节数")
            + NumberBlankPadded(2, w)
            + QStringLiteral("，排课可能困难！建议修改选用的教室，或先用高级界面的“人室”方式排该教室的课表，"
                             "再“机排”其他课表。\r\n");
    return text;
}

bool dailyLimitTooSmall(int limit, int periodsPerDay)
{
    // Half of 7 periods is 3.5 and rounds up to 4, so a limit of 3 is too small and 4 is not.
    return limit < roundedHalfUp(periodsPerDay * 0.5);
}

QString defaultLessonLength(int schoolType)
{
    if (schoolType <= 1)
        return QStringLiteral("50");
    return schoolType == 7 ? QStringLiteral("40") : QStringLiteral("45");
}

BellTime normalisedBellTime(const QString& stored)
{
    BellTime out;
    out.text = platform::TrimRight(stored);
    if (out.text.isEmpty())
        return out;
    // The padding goes by the length and so comes before the minutes are added: "8" becomes "08",
    // then "08:00". A text with its own minutes is longer and keeps its single digit.
    if (out.text.size() == 1)
        out.text.prepend(QLatin1Char('0'));
    if (!out.text.contains(QLatin1Char(':')))
        out.text += QStringLiteral(":00");
    out.hour = platform::ValInt(out.text.left(out.text.indexOf(QLatin1Char(':'))));
    return out;
}

// The list counts from 0 and the model from 1, with slot 0 of the table holding the count as text,
// empty for an empty list. Entries past the new count keep their old contents, so a reader must
// stop at the count.
void mirrorRuleList(int type, const QStringList& items)
{
    const int count = int(items.size());
    // The pairs are not tested here, so they have to grow together with the other two arrays.
    if (count > gCourseRuleTable.ubound(2) || count > gCourseRuleN.ubound(2)) {
        gCourseRuleTable.redimPreserve({ { 1, 9 }, { 0, count } });
        gCourseRuleN.redimPreserve({ { 1, 9 }, { 1, count } });
        gCourseRulePairs.redimPreserve({ { 7, 8 }, { 1, 2 }, { 1, count } });
    }
    gCourseRuleTable(type, 0) = count > 0 ? NumberText(count) : QString();
    for (int i = 1; i <= count; ++i) {
        const QString& item = items[i - 1];
        if (type >= 7) {
            gCourseRuleTable(type, i) = item;
            // An item with 005 at its start and 012 after the & gives the codes 5 and 12; without
            // an & the second code is 0.
            gCourseRulePairs(type, 1, i) = platform::ValInt(item.left(3));
            const qsizetype amp = item.indexOf(QLatin1Char('&'));
            gCourseRulePairs(type, 2, i) = amp >= 0 ? platform::ValInt(item.mid(amp + 1, 3)) : 0;
        } else {
            const RuleListItem parsed = parseRuleListItem(item);
            gCourseRuleTable(type, i) = parsed.name;
            gCourseRuleN(type, i) = parsed.n;
        }
    }
}

void mirrorTeacherList(int list, const QStringList& items)
{
    const int count = int(items.size());
    if (count > gTeacherRuleMembers.ubound(2))
        gTeacherRuleMembers.redimPreserve({ { 0, 4 }, { 1, count } });
    gTeacherRuleCounts[list] = count;
    for (int p = 1; p <= count; ++p)
        gTeacherRuleMembers(list, p) = platform::ValInt(items[p - 1].left(3));
}

namespace {

// The highest code of a course with exactly this name; -1 when there is none.
int courseCode(const QString& name)
{
    for (int k = gCourseCount - 1; k >= 0; --k)
        if (gCourseNames.inBounds({ k }) && gCourseNames[k] == name)
            return k;
    return -1;
}

// Keeps n from vanishing in a small school: 3 classes / 8.0 = 0.375 would round to 0 and becomes
// 1.
int atLeastOne(double q)
{
    return std::max(roundedHalfUp(q), 1);
}

QStringList presentItems(const QStringList& names, int n)
{
    QStringList out;
    for (const QString& name : names)
        if (courseCode(name) >= 0)
            out << ruleListItem(name, n);
    return out;
}

} // namespace

QStringList defaultSameGradeItems()
{
    if (gSchoolType == 7 || gSchoolType == 11)
        return {};
    // The divisor 5.0 keeps the fraction for the rounding: 13 classes give 2.6 and so 3, where
    // whole-number division would give 2.
    return presentItems({ QStringLiteral("物理"), QStringLiteral("化学"), QStringLiteral("生物") },
        atLeastOne(gMaxClassesPerGrade / 5.0));
}

QStringList defaultSameTimeItems()
{
    // With 30 classes n is 4 for the laboratory courses (from 3.75), 3 for 信息, 音乐 and 美术 (from
    // 2.5) and 3 for 体育.
    const int lab = atLeastOne(gTotalClassCount / 8.0);
    QStringList out;
    if (gSchoolType == 7)
        out << presentItems({ QStringLiteral("科学") }, lab);
    else if (gSchoolType != 11)
        out << presentItems({ QStringLiteral("物理"), QStringLiteral("化学"), QStringLiteral("生物") }, lab);
    out << presentItems({ QStringLiteral("信息"), QStringLiteral("音乐"), QStringLiteral("美术") },
        atLeastOne(gTotalClassCount / 12.0));
    out << presentItems({ QStringLiteral("体育") }, atLeastOne(gTotalClassCount / 10.0));
    return out;
}

QString questionsAndAnswersText()
{
    // The separator goes between the elements, so the closing line ends without a CR LF.
    return QStringList { QStringLiteral("　　（1）每周上课五天半，怎样处理？"),
        QStringLiteral(
            "　　答：按星期一至星期六排课，把星期五下午设为全校的统一课，课程选“空课”，不选教师。"),
        QStringLiteral("　　（2）高三每天上课8节，其他年级每天上课7节，怎样处理？"),
        QStringLiteral("　　答：每天节数设为8，把其他年级每天的第8节设为统一课，课程选“空课”，不选教师。"),
        QStringLiteral("　　（3）两个班的某一节单周上音乐、双周上美术，由两位教师分别任教，怎样处理？"),
        QStringLiteral("　　答：添加一门课程（例如“音美”），为这两个班设一个该课程的统一课，由两位教师共同任"
                       "教，实际上课时两人轮流。"),
        QStringLiteral("　　（4）怎样排早自习课表？"),
        QStringLiteral("　　答：每天节数和上午节数各加1，选中“其中上午首节早自习”；特别安排的早自习课用统一课"
                       "输入，或在机排前手工排好。"),
        QStringLiteral("　　（5）怎样排晚上课表？"),
        QStringLiteral(
            "　　答：把晚上节数计入每天总节数，正课范围设为白天的节次；也可以另建一个排课文件专排晚上的课。"),
        QStringLiteral("　　（6）怎样排星期六星期日课表？"),
        QStringLiteral(
            "　　答：结束星期选“日”，正课范围设为星期一至星期五；也可以另建一个排课文件专排双休日的课。"),
        QStringLiteral("　　（7）某年级的某课程需要打破班级限制由学生选修，怎样处理？"),
        QStringLiteral("　　答：添加一门选修课程，设一个全年级的统一课，由该年级有关学科的全部教师任教。"),
        QStringLiteral("　　在《用户手册》上可以看到更多的操作方法。") }
        .join(QStringLiteral("\r\n"));
}

} // namespace setup
