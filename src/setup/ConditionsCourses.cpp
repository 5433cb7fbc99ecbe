/*
 * Prepares and checks the course table: it sets default period masks, proposes short names,
 * refuses unusable ones, adjusts rule-list texts and searches courses. Only
 * applyDefaultAvoidPeriods writes to the course model; the other functions read it or work on the
 * cells and items passed in, and some hand results back through reference parameters. Course names
 * may carry full-width fill blanks, so many comparisons strip them first. Course codes are indexes
 * into the model arrays, with 0 standing for "空课", which is why the loops over real courses start
 * at 1.
 */
#include "setup/ConditionsCourses.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "core/QuickFind.h"
#include "platform/VbString.h"
#include "setup/ConditionsWindow.h"

#include <algorithm>

using namespace Module1;

namespace setup {

namespace {

const QChar kCourseFillBlank(0x3000);

QString withoutFillBlanks(QString s)
{
    return s.remove(kCourseFillBlank);
}

// Trailing half- and full-width blanks removed.
QString withoutTrailingBlanks(const QString& s)
{
    qsizetype end = s.size();
    while (end > 0 && (s[end - 1] == QLatin1Char(' ') || s[end - 1] == kCourseFillBlank))
        --end;
    return s.left(end);
}

// Periods count from 1 and mask characters from 0. A period outside the mask is ignored.
void setMaskPeriod(QString& mask, int period)
{
    if (period >= 1 && period <= mask.size())
        mask[period - 1] = QLatin1Char('0');
}

bool isSelfStudyCourseName(const QString& name)
{
    return name == QStringLiteral("自修") || name == QStringLiteral("自习");
}

} // namespace

QString openPeriodMask(int periodsPerDay)
{
    // The clamp keeps both parts from going negative and the total at 20; 8 periods give eight "1"
    // and twelve "0".
    const int open = std::clamp(periodsPerDay, 0, 20);
    return QString(open, QLatin1Char('1')) + QString(20 - open, QLatin1Char('0'));
}

void applyDefaultAvoidPeriods()
{
    for (int k = 1; k < gCourseCount; ++k) {
        if (gCourseKind[k] != 3)
            continue;
        // Padding and cutting to exactly 20 characters makes every period up to 20 reachable for
        // setMaskPeriod. Characters are only ever turned to "0" after that, so applying the
        // defaults twice gives the same mask as once.
        QString mask = QString(gCoursePeriodMask[k]).leftJustified(20, QLatin1Char('0'), true);
        const QString name = withoutFillBlanks(gCourseNames[k]);
        if (name == QStringLiteral("信息")) {
            setMaskPeriod(mask, 1);
        } else if (name != QStringLiteral("选修")) {
            setMaskPeriod(mask, 1);
            setMaskPeriod(mask, 2);
            if (!isSelfStudyCourseName(name))
                for (int p = gMorningPeriods + gAfternoonPeriods + 1; p <= gPeriodsPerDay; ++p)
                    setMaskPeriod(mask, p);
        }
        gCoursePeriodMask[k] = mask;
    }
    // The first self-study course keeps the first afternoon period free for lessons.
    for (int k = 1; k < gCourseCount; ++k) {
        // The kind is not tested here, so the first self-study course in code order is taken even
        // if it is not a minor one.
        if (!isSelfStudyCourseName(withoutFillBlanks(gCourseNames[k])))
            continue;
        if (gMorningPeriods + 1 <= gPeriodsPerDay) {
            QString mask = QString(gCoursePeriodMask[k]).leftJustified(20, QLatin1Char('0'), true);
            setMaskPeriod(mask, gMorningPeriods + 1);
            gCoursePeriodMask[k] = mask;
        }
        // Stops at the first self-study course, also when the day has no afternoon period to mark.
        break;
    }
}

QString courseGridLegend(bool eveningPeriods)
{
    return QStringLiteral("蓝-上午节次 橙-下午节次")
        + (eveningPeriods ? QStringLiteral(" 紫-晚上节次") : QString())
        + QStringLiteral(" △-尽量不排 单击-选中变不选或不选变选中");
}

// Tries candidates in a fixed order and returns the first one free. Longer names, and all names
// when gSchoolType is 1, use the n passed in and compare cells exactly; the remaining short names
// replace n and ignore trailing blanks in the cells.
QString automaticShortName(QString& name, int& n, const QStringList& shortNameCells)
{
    name = platform::Trim(name);
    if (name == QStringLiteral("空课"))
        return QStringLiteral("╳");
    if (name.size() > 2 || gSchoolType == 1) {
        const auto taken = [&shortNameCells](const QString& s) { return shortNameCells.contains(s); };
        QString first;
        if (name.size() == n)
            first = name;
        else if (n == 2)
            first = name.size() >= 3 ? name.left(1) + name.mid(2, 1) : QString();
        else
            first = name.left(1);
        if (!first.isEmpty() && !taken(first))
            return first;
        // For "思想政治" and n = 2 these are "思想", "政治" and "思治", tried in that order.
        const QString candidates[]
            = { name.left(n), name.right(n), n == 1 ? name.mid(1, 1) : name.left(1) + name.right(1) };
        for (const QString& c : candidates)
            if (!taken(c))
                return c;
        // The placeholder is returned without a check against the cells, so several courses can
        // receive it.
        return QString(std::max(n, 0), QChar(0xFF38)); // "Ｘ"
    }
    // Without a length in use, 2 is taken. The caller's n changes here and should be read again
    // after the call.
    n = gCourseShortNameLength == 0 ? 2 : gCourseShortNameLength;
    const auto held = [&shortNameCells](const QString& s) {
        for (const QString& cell : shortNameCells)
            if (withoutTrailingBlanks(cell) == s)
                return true;
        return false;
    };
    const QString head = name.left(n);
    if (!held(head))
        return head;
    // With n = 1, "数学" gives "数", then "学" if "数" is held, and the placeholder if both are.
    const QString second = name.mid(1, 1);
    if (!held(second))
        return second;
    return QStringLiteral("Ｘ");
}

QString courseNameRefusal(const QString& name, const QStringList& nameCells, int skipIndex)
{
    if (name.size() >= 2 && name.size() <= 9 && !name.startsWith(kCourseFillBlank)) {
        // Cells are compared without their fill blanks, but the typed name is compared as it is.
        for (int i = 0; i < nameCells.size(); ++i)
            if (i != skipIndex && withoutFillBlanks(nameCells[i]) == name)
                return QStringLiteral("该课程名已用，请重新输入！");
        return {};
    }
    return name.isEmpty() ? QStringLiteral("请输入课程名称（2~9个字）后再按本按钮！")
                          : QStringLiteral("输入的课程名的格式不符合要求或已用，重新输入！课程名为2~9个字。");
}

QString courseShortNameRefusal(
    const QString& shortName, const QStringList& shortNameCells, int skipIndex, bool nameGiven)
{
    // A short name of valid length is checked against the other rows whatever nameGiven says; the
    // flag only silences the length messages below.
    if (shortName.size() >= 1 && shortName.size() <= 2) {
        for (int i = 0; i < shortNameCells.size(); ++i)
            if (i != skipIndex && shortNameCells[i] == shortName)
                return QStringLiteral("该课程简称已用，请重新输入！");
        return {};
    }
    if (!nameGiven)
        return {};
    return shortName.isEmpty()
        ? QStringLiteral("请输入课程简称（1~2个字）后再按本按钮！")
        : QStringLiteral("输入的课程简称的格式不符合要求或已用，重新输入！课程简称最多2个字。");
}

// lastDuplicate is written only when a duplicate turns up, so the caller must set it to -1
// beforehand. It ends as the last match in search order: with equal rows 0 and 5 and equal rows 1
// and 3 it is 3, not 5.
QStringList duplicateCourseMessages(const QStringList& cells, const QString& word, int& lastDuplicate)
{
    QStringList messages;
    for (int c = 0; c < cells.size(); ++c) {
        QString list;
        for (int e = c + 1; e < cells.size(); ++e) {
            if (cells[e] == cells[c]) {
                // Three rows "数学" give two messages, the first quoting "数学数学" and the second "数学".
                list += cells[c];
                lastDuplicate = e;
            }
        }
        if (!list.isEmpty())
            messages << QStringLiteral("有相同的课程") + word + QStringLiteral("“") + list
                    + QStringLiteral("”，请修改！");
    }
    return messages;
}

QString renamedRuleItem(
    const QString& item, int type, const QString& oldName, const QString& newName, int width)
{
    const QString oldBare = withoutFillBlanks(oldName);
    if (type >= 7) {
        const qsizetype amp = item.indexOf(QLatin1Char('&'));
        if (amp < 0)
            return item;
        QString first = item.left(amp);
        QString second = item.mid(amp + 1);
        // Both sides are tested, each behind its three-digit code, which stays as it is.
        for (QString* part : { &first, &second })
            if (withoutFillBlanks(part->mid(3)) == oldBare)
                *part = part->left(3) + newName;
        return first + QLatin1Char('&') + second;
    }
    const RuleListItem parsed = parseRuleListItem(item);
    // At least 9 characters are compared, the longest name courseNameRefusal lets through, even
    // when the column is narrower.
    if (withoutFillBlanks(parsed.name.left(std::max(width, 9))) != oldBare)
        return item;
    // The item is built again from the new name and the number parsed from the old item, so the
    // rule keeps its value.
    return ruleListItem(withoutFillBlanks(newName), parsed.n);
}

bool remapPairItem(QString& item, int position, bool inserted)
{
    const qsizetype amp = item.indexOf(QLatin1Char('&'));
    if (amp < 0)
        return true;
    QString parts[2] = { item.left(amp), item.mid(amp + 1) };
    for (QString& part : parts) {
        int code = platform::ValInt(part.left(3));
        if (inserted) {
            // The new course takes the code position itself, so the course that held it moves too:
            // inserting at 3 turns codes 002 and 003 into 002 and 004.
            if (code >= position)
                ++code;
        } else if (code == position) {
            // The item is assigned only after both parts are done, so a dropped pair keeps its old
            // text.
            return false;
        } else if (code > position) {
            --code;
        }
        part = NumberZeroPadded(3, code) + part.mid(3);
    }
    item = parts[0] + QLatin1Char('&') + parts[1];
    return true;
}

std::vector<int> sameNameCourseCodes()
{
    std::vector<int> codes;
    // The bound follows the shorter of the course count and the name array, so no index runs past
    // the names. Code 0 takes part in the comparison.
    const int count = std::min(gCourseCount, int(gCourseNames.ubound()) + 1);
    auto add = [&codes](int c) {
        if (std::find(codes.begin(), codes.end(), c) == codes.end())
            codes.push_back(c);
    };
    // If 2 and 5 share a name and 5 and 7 a short name, the result is 2, 5, 7; add drops the
    // second 5.
    for (int i = 0; i + 1 < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (gCourseShortNames[i] == gCourseShortNames[j] || gCourseNames[i] == gCourseNames[j]) {
                add(i);
                add(j);
            }
    return codes;
}

bool courseGridFindRefused(const QString& typed)
{
    return Module1::QuickFindRefused(typed, Module1::QuickFindRefusal::LeadingLetter);
}

std::vector<int> courseGridFind(const QString& typed)
{
    std::vector<int> found;
    if (typed.isEmpty() || courseGridFindRefused(typed))
        return found;
    const QString searched = Module1::QuickFindSearchText(typed, Module1::QuickFindBlanks::EachToFullWidth);
    const int number = platform::ValInt(searched);
    const int last = std::min(gCourseCount, int(gCourseNames.ubound()));
    // Starting at 1 leaves out "空课" and also keeps a text without a number, which counts as 0,
    // from matching by code. Typing "12" finds code 12 but not code 1, and a course matching by
    // both code and name is still listed once.
    for (int c = 1; c <= last; ++c)
        if (number == c
            || Module1::QuickFindNameMatches(
                gCourseNames[c], searched, int(searched.size()), std::max(gCourseNameWidth, 1)))
            found.push_back(c);
    return found;
}

} // namespace setup
