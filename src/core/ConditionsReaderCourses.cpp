// The course stretch of the conditions file: the course table with its repairs and checks, the research
// flag, the eight course rule lists and the two consecutive-lesson settings.
#include "core/ConditionsReader.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/FieldReader.h"
#include "platform/VbString.h"

#include <map>

namespace Module1 {

using platform::InStr;
using platform::kFullBlank;
using platform::Left;
using platform::Mid;
using platform::Repeat;
using platform::Trim;
using platform::TrimRight;
using platform::ValInt;

namespace {

inline constexpr int kMaxCourseCount = 999;

// "1" for every period of the day, "0" after: the mask of "空课" and of the spare slot.
QString defaultPeriodMask()
{
    return Repeat(QLatin1Char('1'), gPeriodsPerDay)
        + Repeat(QLatin1Char('0'), kMaxPeriodIndex - gPeriodsPerDay);
}

// The label that follows the course lines. Its middle word depends on the school ("全校", "小学和初中",
// "初中和高中"), so any label holding "教师是否只" ends the list.
bool isCourseListEnd(const QString& field)
{
    return field.startsWith(QLatin1Char('\'')) && field.contains(QStringLiteral("教师是否只"));
}

void resizeCourseTables(int last)
{
    gCourseNames.redimPreserve({ { 0, last } });
    gCourseShortNames.redimPreserve({ { 0, last } });
    gCourseKind.redimPreserve({ { 0, last } });
    gCoursePeriodMask.redimPreserve({ { 0, last } });
}

// "003和007都是“语文”，002、005和009都是“英语”。": the codes 0..last that share a text, one group per text,
// groups in the order of their first code.
QString sameTextGroups(const platform::VbArray<QString, 1>& texts, int last)
{
    std::map<QString, QList<int>> codesByText;
    QList<QString> order;
    for (int i = 0; i <= last; ++i) {
        const QString& t = texts[i];
        if (t.isEmpty())
            continue; // empty names are reported on their own
        auto& codes = codesByText[t];
        if (codes.isEmpty())
            order.append(t);
        codes.append(i);
    }
    QStringList groups;
    for (const QString& t : order) {
        const QList<int>& codes = codesByText[t];
        if (codes.size() < 2)
            continue;
        QString g;
        for (int k = 0; k < codes.size(); ++k) {
            if (k > 0)
                g += k == codes.size() - 1 ? QStringLiteral("和") : QStringLiteral("、");
            g += NumberZeroPadded(3, codes[k]);
        }
        groups.append(g + QStringLiteral("都是“") + t + QStringLiteral("”"));
    }
    return groups.isEmpty() ? QString() : groups.join(QStringLiteral("，")) + QStringLiteral("。");
}

QString ruleTypeName(int t)
{
    static const char* const names[] = { "大多数排前N节", "最多只有一次n节连排", "最高年级N节连排",
        "全校N节连排", "同级同节最多N班", "全校同节最多N班", "两科尽量排在同一天", "两科尽量不排在同一天" };
    return QString::fromUtf8(names[t - 1]);
}

// True when code names a real course whose trimmed name is the given one.
bool courseCodeMatches(int code, const QString& name)
{
    return code >= 0 && code < gCourseCount && Trim(gCourseNames[code]) == Trim(name);
}

} // namespace

ConditionsReader::Next ConditionsReader::readCourses()
{
    m_in.readText(); // "'全校课程数（含“空课”）："
    m_in.readText(); // the count: the lines are counted instead

    int lastCode = 0;
    readCourseLines(lastCode);
    gCourseCount = lastCode + 1;
    if (gCourseCount > kMaxCourseCount) {
        ShowError(QStringLiteral("全校全校课程数不能大于999，请减少全校全校课程数！"));
        return Next::Stop;
    }

    gCourseWatchMark.redimPreserve({ { 0, gCourseCount } });
    gCoursePeriodMask.redimPreserve({ { 0, std::max(gCourseCount, 50) } });
    gCourseBlockPeriods.redimPreserve({ { 0, 2 }, { 1, 2 }, { 0, gCourseCount } });
    gCourseBlockCount.redimPreserve({ { 0, 2 }, { 0, gCourseCount } });
    gCourseRuleTable.redimPreserve({ { 1, 9 }, { 0, gCourseCount } });
    gCourseRuleN.redimPreserve({ { 1, 9 }, { 1, gCourseCount } });
    gCourseRulePairs.redimPreserve({ { 7, 8 }, { 1, 2 }, { 1, gCourseCount } });

    reportCourseNameFaults(lastCode);

    // Padding: names to the longest one when that is above 2 characters, one-character short names to two
    // when short names have two.
    for (int i = 0; i <= lastCode; ++i) {
        if (gCourseNameWidth > 2 && gCourseNames[i].size() < gCourseNameWidth)
            gCourseNames[i] += Repeat(kFullBlank, gCourseNameWidth - int(gCourseNames[i].size()));
        if (gCourseShortNameLength == 2 && gCourseShortNames[i].size() < 2)
            gCourseShortNames[i] += kFullBlank;
    }

    // Teaching research; no field follows it whatever the do-not-schedule entries built in this run.
    gOneSubjectResearch = m_in.readInt();
    m_in.readText(); // "'各类型的课程（类型号，本类型课程数，各课程名及n值）："
    m_in.readText(); // the line that names the eight types
    readCourseRules();

    const QString consecutiveLabel = m_in.readText();
    gMakeUpConsecutive = platform::Right(consecutiveLabel, 1) == QStringLiteral("1") ? 1 : 0;
    gNoConsecutiveGrade = m_in.readInt();
    return Next::Continue;
}

void ConditionsReader::readCourseLines(int& lastCode)
{
    resizeCourseTables(0);
    gCourseNames[0] = QStringLiteral("空课");
    gCourseShortNames[0] = QStringLiteral("╳");
    gCourseKind[0] = 3;
    gCoursePeriodMask[0] = defaultPeriodMask();
    gCourseCount = 1;
    gCourseNameWidth = 0;
    bool oneCharShortName = false;
    int nameless = 0;

    m_in.readText(); // "'课程名称（2~9个字），课程简称（…"
    QString name = m_in.readText();
    while (name == QStringLiteral("空课")) {
        for (int i = 0; i < 4; ++i)
            m_in.readText();
        name = m_in.readText();
    }

    const QString hint
        = QStringLiteral("”。如果不合适，请在“全校排课条件”模块第2页左边表格里修改课程名称和简称。"
                         "也可以选择该课程，按“删除”按钮（如果已经做了后面的工作就不能删除课程）。");
    int c = 0;
    while (!isCourseListEnd(name)) {
        ++c;
        if (gCourseNames.ubound() < c + 1)
            resizeCourseTables(std::max(c + 1, 2 * gCourseNames.ubound())); // cut to size after the list

        QString shortName = m_in.readText();
        const QString lineNo = NumberText(c + 1);
        if (name.isEmpty() && shortName.isEmpty()) {
            ++nameless; // the sixteenth has no full-width digit left and ends the read as damaged
            name = QStringLiteral("Ｘ") + gFullWidthDigits[nameless];
            shortName = name;
            ShowInfo(QStringLiteral("　　第") + lineNo
                + QStringLiteral("科课程没有名称和简称！现在暂时把这课程名称和简称都定为“") + name + hint);
        } else if (name.isEmpty()) {
            name = shortName;
            if (shortName.size() == 1)
                name += kFullBlank;
            ShowInfo(QStringLiteral("　　第") + lineNo + QStringLiteral("科课程的简称是“") + shortName
                + QStringLiteral("”，但是没有名称！现在暂时把这课程名称定为“") + name + hint);
        } else if (shortName.isEmpty()) {
            shortName = Left(name, 1);
            ShowInfo(QStringLiteral("　　第") + lineNo + QStringLiteral("科课程（") + name
                + QStringLiteral("）没有简称！现在暂时把这课程简称定为“") + shortName + hint);
        }

        const QString fullName = ToFullWidth(Trim(name));
        if (fullName.size() > 9)
            ++m_cutCourseNames;
        gCourseNames[c] = Left(fullName, 9);
        gCourseNameWidth = std::max(gCourseNameWidth, int(gCourseNames[c].size()));
        gCourseShortNames[c] = ToFullWidth(TrimRight(shortName));
        gCourseShortNameLength = int(gCourseShortNames[c].size());
        if (gCourseShortNameLength == 1)
            oneCharShortName = true;

        QString kind = m_in.readText();
        if (kind.isEmpty())
            kind = m_in.readText();
        gCourseKind[c] = ValInt(kind);
        gCoursePeriodMask[c] = m_in.readText();
        m_in.readText(); // the empty field after the line's last comma
        name = m_in.readText();
    }
    lastCode = c;
    resizeCourseTables(c + 1); // the slot after the last course is a spare one
    gCourseNames[c + 1].clear();
    gCourseShortNames[c + 1].clear();
    gCourseKind[c + 1] = 0;
    gCoursePeriodMask[c + 1] = defaultPeriodMask();

    // Short names of two characters: a two-character course keeps its whole name as short name rather
    // than one character of it.
    if (gCourseShortNameLength == 2 && oneCharShortName)
        for (int i = 1; i <= c; ++i)
            if (Trim(gCourseNames[i]).size() == 2 && Trim(gCourseShortNames[i]).size() == 1)
                gCourseShortNames[i] = Trim(gCourseNames[i]);
}

void ConditionsReader::reportCourseNameFaults(int lastCode)
{
    const QString where
        = QStringLiteral("请用户在“全校条件”模块的第②页“课程”的左边表格里直接修改（输入新值后要回车）！");
    QString list;
    for (int i = 1; i <= lastCode; ++i)
        if (gCourseNames[i].isEmpty())
            list += QStringLiteral("第") + NumberText(i) + QStringLiteral("个课程的简称是“")
                + gCourseShortNames[i] + QStringLiteral("”，但课程名是空白，");
    if (!list.isEmpty())
        ShowInfo(QStringLiteral("　　") + list.chopped(1) + QStringLiteral("。") + where);
    list.clear();
    for (int i = 1; i <= lastCode; ++i)
        if (gCourseShortNames[i].isEmpty())
            list += QStringLiteral("第") + NumberText(i) + QStringLiteral("个课程（") + gCourseNames[i]
                + QStringLiteral("）的简称是空白，");
    if (!list.isEmpty())
        ShowInfo(QStringLiteral("　　") + list.chopped(1) + QStringLiteral("。") + where);

    auto sameTextPart = [&](const platform::VbArray<QString, 1>& texts, const QString& what) {
        const QString groups = sameTextGroups(texts, lastCode);
        if (groups.isEmpty())
            return QString();
        return QStringLiteral("　　有一些课程的") + what
            + QStringLiteral("相同。请在“全校条件”模块高级界面第2页选中“只显示名称或简称相同的课程”框，并请看"
                             "此框右边的说明。"
                             "在表格里修改重复的课程")
            + what + QStringLiteral("。\r\n　　") + what + QStringLiteral("相同的课程代码是：") + groups;
    };
    QString message = sameTextPart(gCourseNames, QStringLiteral("名称"));
    if (!message.isEmpty())
        message += QStringLiteral("\r\n");
    message += sameTextPart(gCourseShortNames, QStringLiteral("简称"));
    if (!message.isEmpty())
        ShowInfo(message);
}

void ConditionsReader::readCourseRules()
{
    gCourseRuleTypeCount = kCourseRuleTypes;
    for (int t = 1; t <= kCourseRuleTypes; ++t) {
        bool smallN = false;
        m_in.readText(); // the type number
        gCourseRuleTable(t, 0) = m_in.readText();
        const int count = ValInt(gCourseRuleTable(t, 0));
        for (int j = 1; j <= count; ++j) {
            QString item = m_in.readText();
            if (t >= 7) {
                if (!item.contains(QLatin1Char('&'))) {
                    int digit = 4;
                    while (
                        digit <= item.size() && !(item.at(digit - 1) >= u'0' && item.at(digit - 1) <= u'9'))
                        ++digit;
                    item = Left(item, digit - 1) + QLatin1Char('&') + Mid(item, digit);
                }
                const int amp = InStr(item, QStringLiteral("&"));
                gCourseRuleTable(t, j) = item;
                gCourseRulePairs(t, 1, j) = 0;
                gCourseRulePairs(t, 2, j) = 0;
                const int first = ValInt(Left(item, 3));
                if (first <= 0)
                    continue; // no course: no pair codes
                auto mismatch = [&](const QString& code, const QString& name) {
                    ShowInfo(QStringLiteral("　　“全校条件”的“课程特殊要求”的“") + ruleTypeName(t)
                        + QStringLiteral("里的第") + NumberText(j) + QStringLiteral("项的课程代码“") + code
                        + QStringLiteral("”和课程名“") + name
                        + QStringLiteral("”不相符合！请删除该项设置，再重新添加正确的。"));
                };
                if (courseCodeMatches(first, Mid(item, 4, amp - 4)))
                    gCourseRulePairs(t, 1, j) = first;
                else
                    mismatch(Left(item, 3), Mid(item, 4, gCourseNameWidth));
                const int second = ValInt(Mid(item, amp + 1, 3));
                if (courseCodeMatches(second, Mid(item, amp + 4)))
                    gCourseRulePairs(t, 2, j) = second;
                else
                    mismatch(Mid(item, amp + 1, 3), Mid(item, amp + 4, gCourseNameWidth));
            } else {
                QString name;
                int n = 0;
                if (platform::Right(item, 4) == QStringLiteral(" 200")) {
                    name = Left(item, int(item.size()) - 4);
                    n = ValInt(Mid(item, int(item.size()) - 2, 1));
                } else {
                    name = Left(item, int(item.size()) - 2);
                    n = ValInt(platform::Right(item, 2));
                }
                gCourseRuleN(t, j) = n;
                gCourseRuleTable(t, j) = PadToNineChars(name);
                if (n < 2 && t >= 2 && t <= 4)
                    smallN = true;
            }
        }
        if (smallN)
            ShowInfo(
                QStringLiteral("　　“课程特殊要求”出现连排的n值小于2，n值不能小于2，请删除后重新添加。"));
    }
}

} // namespace Module1
