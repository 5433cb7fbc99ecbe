/*
 * Derives short or default values from names and grade numbers: teacher abbreviations, the class a
 * name stands for, the grade that follows in the next school year, a course's kind and period
 * mask, and the pinyin initial of a character. MakeTeacherAbbreviations works on the shared table
 * gTeacherNames in passes whose order matters, because a later pass fills what an earlier one left
 * empty and compares with entries already made. Its search for one character falls back on
 * PinyinInitial. The settings come from globals, except that FindClassByName can also be given a
 * model.
 */
#include "core/Lookups.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/Gbk.h"
#include "platform/VbString.h"

#include <algorithm>

namespace Module1 {

using platform::Mid;
using platform::Right;

namespace {

const QString kFullBlankText = QStringLiteral("　");

// An empty string does not count as blank.
bool isBlankChar(const QString& ch)
{
    return ch == kFullBlankText || ch == QLatin1String(" ");
}

// Returns a reference into the shared table, as do the two accessors below, so assigning to the
// result or chopping it changes gTeacherNames itself.
QString& name(int t)
{
    return gTeacherNames(0, t);
}
QString& abbr1(int t)
{
    return gTeacherNames(1, t);
}
QString& abbr2(int t)
{
    return gTeacherNames(2, t);
}

// Looks at teachers 1 to j - 1 only, so teachers must be handled in ascending order for the answer
// to mean anything.
bool takenByEarlier(int field, int j, const QString& value)
{
    for (int k = 1; k < j; ++k)
        if (gTeacherNames(field, k) == value)
            return true;
    return false;
}

// True when ch stands at some position 1..width of the name of a teacher after j.
bool inLaterName(int j, const QString& ch)
{
    for (int k = j + 1; k <= gTeacherCount; ++k)
        for (int q = 1; q <= gTeacherNameWidth; ++q)
            if (Mid(name(k), q, 1) == ch)
                return true;
    return false;
}

// The first 9 calls give full-width digits, calls 10 to 21 the characters with codes 36 to 47 ("$"
// to "/"). From call 22 on the mark is the same for everyone. The caller keeps the counter, so it
// runs on from teacher to teacher.
QString fallbackMark(int& counter)
{
    ++counter;
    if (counter <= 9)
        return FullWidthNumberBlankPadded(1, counter);
    if (counter <= 21)
        return QString(QChar(counter + 26));
    return QStringLiteral("＊");
}

// Stages a to c of the search for a free one-character abbreviation; false when stage d must apply.
bool pickOneCharacter(int j, QString& result)
{
    const QString n = name(j);
    // Order of preference: first, last, second character. An empty candidate counts as free while
    // no earlier abbreviation is empty; the caller then writes "△".
    const QString candidates[] = { Mid(n, 1, 1), Right(n, 1), Mid(n, 2, 1) };
    for (const QString& c : candidates)
        if (c != kFullBlankText && !takenByEarlier(1, j, c)) {
            result = c;
            return true;
        }
    if (n.isEmpty())
        return false;
    // Capital initials of the three candidates are tried before the small ones, so "z" comes up
    // only when no capital was free.
    for (int lower = 0; lower <= 1; ++lower)
        for (const QString& c : candidates) {
            if (c == kFullBlankText)
                continue;
            QString initial = PinyinInitial(c);
            if (lower)
                initial = initial.toLower();
            // A character without an initial gives the empty value, which is taken as it is.
            if (initial.isEmpty() || !takenByEarlier(1, j, initial)) {
                result = initial;
                return true;
            }
        }
    return false;
}

int stageStart(int g)
{
    const int y0 = gSchoolSystemYears[0], y1 = gSchoolSystemYears[1], y2 = gSchoolSystemYears[2];
    // The start of the last stage that begins at or before g. With stages of 6, 3 and 3 years the
    // starts are 1, 7, 10 and 13, so grade 8 gives 7.
    int start = 1;
    for (int s : { y0 + 1, y0 + y1 + 1, y0 + y1 + y2 + 1 })
        if (s <= g)
            start = s;
    return start;
}

int clampGrade(int g)
{
    // std::clamp needs a lower bound not above the upper one; the max ensures that when gLastGrade
    // is below gFirstGrade.
    return std::clamp(g, gFirstGrade, std::max(gFirstGrade, gLastGrade));
}

} // namespace

// Teacher 1 gets its short forms first and without any comparison. In surname mode the others
// simply take their first character, so equal abbreviations are accepted there.
void MakeTeacherAbbreviations(bool surnameMode)
{
    if (gTeacherCount < 1)
        return;
    {
        const QString n = name(1);
        abbr1(1) = Mid(n, 1, 1);
        // A name with a blank in second place gives its first and last characters, which leaves
        // the blank out; otherwise the last two are taken.
        abbr2(1) = isBlankChar(Mid(n, 2, 1)) ? Mid(n, 1, 1) + Right(n, 1) : Right(n, 2);
    }
    for (int j = 2; j <= gTeacherCount; ++j) {
        if (surnameMode) {
            abbr1(j) = Mid(name(j), 1, 1);
            continue;
        }
        // Takes the first character that occurs in no later name. If the last two teachers are
        // "王明" and "王红", the first of them gets "明" and the last one "王". When none qualifies, the
        // entry keeps what it held, and the next pass fills it only if it is empty.
        for (int p = 1; p <= gTeacherNameWidth; ++p) {
            const QString ch = Mid(name(j), p, 1);
            if (isBlankChar(ch) || inLaterName(j, ch))
                continue;
            abbr1(j) = ch;
            break;
        }
    }
    int counter = 0;
    for (int j = 2; j <= gTeacherCount; ++j) {
        if (!abbr1(j).isEmpty())
            continue;
        QString& n = name(j);
        // Cuts the stored name itself, so that Right() finds a real last character here and in the
        // last pass.
        while (n.endsWith(QLatin1Char(' ')))
            n.chop(1);
        QString value;
        if (!pickOneCharacter(j, value))
            value = fallbackMark(counter);
        abbr1(j) = value.isEmpty() ? QStringLiteral("△") : value;
    }
    for (int j = 2; j <= gTeacherCount; ++j) {
        const QString n = name(j);
        if (Mid(n, 2, 1) == kFullBlankText) {
            abbr2(j) = Mid(n, 1, 1) + Right(n, 1);
        } else if (surnameMode) {
            abbr2(j) = Right(n, 2);
        } else {
            // For "王小明" the order is "小明", "王小", "王明". If all three are taken the entry is left as
            // it was, and "△△" is written only when it is empty.
            for (const QString& c : { Right(n, 2), Mid(n, 1, 2), Mid(n, 1, 1) + Right(n, 1) })
                if (!takenByEarlier(2, j, c)) {
                    abbr2(j) = c;
                    break;
                }
        }
        if (abbr2(j).isEmpty())
            abbr2(j) = QStringLiteral("△△");
    }
}

void FindClassByName(const ModelValues& m, const QString& wanted, int& grade, int& cls)
{
    // One leading "小" is ignored on either side, so "小一1班" and "一1班" match.
    auto dropXiao = [](const QString& s) { return s.startsWith(QStringLiteral("小")) ? s.mid(1) : s; };
    const QString w = platform::Trim(wanted);
    int lastCount = 0;
    for (int g = m.gFirstGrade; g <= m.gLastGrade; ++g) {
        const int n = m.gClassesPerGrade[g];
        if (n == 0)
            continue;
        // Grades without classes are skipped, so this ends as the class count of the last grade
        // that has some.
        lastCount = n;
        for (int c = 1; c <= n; ++c) {
            const QString have = platform::Trim(m.gClassNames(g, c));
            if (have == w || dropXiao(have) == dropXiao(w)) {
                grade = g;
                cls = c;
                return;
            }
        }
    }
    // Not found: the grade lies one past the last, which callers can test for. Both outputs are
    // set in either case.
    grade = m.gLastGrade + 1;
    cls = lastCount + 1;
}

void FindClassByName(const QString& wanted, int& grade, int& cls)
{
    FindClassByName(gModel, wanted, grade, cls);
}

int NextSchoolYearGrade(int g)
{
    const int y0 = gSchoolSystemYears[0], y1 = gSchoolSystemYears[1], y2 = gSchoolSystemYears[2],
              y3 = gSchoolSystemYears[3];
    int result = g + 1;
    switch (gSchoolType) {
    case 2:
    case 8:
    case 9:
    case 13:
        // The last grade of a stage goes back to the first of the same stage: with 6, 3 and 3
        // years, 6 gives 1, 9 gives 7 and 12 gives 10. Testing from the lowest stage up matters
        // when a stage has 0 years, since two sums are then equal and the first match wins.
        if (g == y0)
            result = 1;
        else if (g == y0 + y1)
            result = y0 + 1;
        else if (g == y0 + y1 + y2)
            result = y0 + y1 + 1;
        break;
    case 3:
        // Here gUpgradeWrapGrade is set for whatever g is asked, not just when g wraps. The cases
        // that do not assign it leave its former value.
        gUpgradeWrapGrade = y0 + y1 + 1;
        if (g == y0 + y1 + y2)
            result = gUpgradeWrapGrade;
        break;
    case 4:
    case 12:
        gUpgradeWrapGrade = y0 + 1;
        if (g == y0 + y1)
            result = gUpgradeWrapGrade;
        break;
    case 5:
    case 6:
        if (g == y0 + y1)
            result = y0 + 1;
        else if (g == y0 + y1 + y2)
            result = y0 + y1 + y3;
        else if (g == y0 + y1 + y2 + y3)
            result = g;
        break;
    case 7:
        gUpgradeWrapGrade = 1;
        if (g == y0)
            result = 1;
        break;
    default:
        // Colleges, sixteen-year schools and kindergartens: the school's last grade wraps to the first grade
        // of its stage (a kindergarten has one stage). Counting grades with classes from the stage's start,
        // as the old rule did, sends the top grade out of the school when a lower grade has no classes.
        gUpgradeWrapGrade = clampGrade(gSchoolType == 11 ? gFirstGrade : y0 + y1 + y2 + 1);
        if (g == gLastGrade)
            result = gUpgradeWrapGrade;
        break;
    }
    // Catches a stage that is not fully present: with 6, 3 and 3 years, school type 4 and last
    // grade 8, grade 8 would go to 9 and is sent to 7, the start of its stage.
    if (result < gFirstGrade || result > gLastGrade)
        result = clampGrade(stageStart(g));
    return result;
}

void SetDefaultCourseKind(int c)
{
    // Works on a copy, so the stored course name keeps its blanks.
    QString n = gCourseNames[c];
    n.remove(kFullBlankText);
    const int m = std::clamp(gMorningPeriods + gAfternoonPeriods, 0, 20);
    // Both masks are 20 characters long, one per period. With 7 periods a day the full mask is
    // seven "1" and thirteen "0"; the minor mask has "0" in the first two places as well, then
    // five "1". The max calls keep that length when there are fewer than 2 periods.
    const QString fullMask = QString(m, QLatin1Char('1')) + QString(20 - m, QLatin1Char('0'));
    const QString minorMask = QStringLiteral("00") + QString(std::max(0, m - 2), QLatin1Char('1'))
        + QString(20 - std::max(m, 2), QLatin1Char('0'));
    auto startsWithAny = [&](std::initializer_list<const char*> l) {
        return std::any_of(
            l.begin(), l.end(), [&](const char* p) { return n.startsWith(QString::fromUtf8(p)); });
    };
    auto endsWithAny = [&](std::initializer_list<const char*> l) {
        return std::any_of(
            l.begin(), l.end(), [&](const char* p) { return n.endsWith(QString::fromUtf8(p)); });
    };
    int kind = 0;
    QString mask;
    if (startsWithAny({ "数学", "语文", "外语", "英语" })) {
        kind = 1;
        mask = fullMask;
    } else if (n.endsWith(QStringLiteral("活"))
        || startsWithAny({ "晨会", "班会", "校会", "美术", "音乐", "体育", "自习", "自修", "校班会" })) {
        kind = 3;
        mask = minorMask;
    } else if (!n.startsWith(QStringLiteral("空课"))) {
        kind = 2;
        mask = fullMask;
    }
    // The ending is tested second and overrides the start, so a name that begins with "体育" and
    // ends with "英语" becomes kind 1.
    if (endsWithAny({ "数学", "语文", "外语", "英语" })) {
        kind = 1;
        mask = fullMask;
    } else if (n.endsWith(QStringLiteral("空课"))) {
        kind = 2;
        mask = fullMask;
    }
    // Reached by names that start with "空课" and match none of the other tests; their kind and mask
    // stay unchanged. An empty name does not stop here, as it was given kind 2 above.
    if (kind == 0)
        return;
    gCourseKind[c] = kind;
    gCoursePeriodMask[c] = mask;
}

QString PinyinInitial(const QString& ch)
{
    if (ch.isEmpty())
        return {};
    const int code = platform::gbk::charCode(ch.at(0));
    if (code < 0x100)
        return {};
    // Relies on the common characters of GB2312 being ordered by pinyin. The rows ascend by their
    // last code, so the first row that reaches the code wins: "李" is 0xC0EE, above the end of K
    // and within L. Codes past the last row have no initial.
    static const struct {
        char initial;
        int last;
    } table[] = { { 'A', 0xB0C4 }, { 'B', 0xB2C0 }, { 'C', 0xB4ED }, { 'D', 0xB6E9 }, { 'E', 0xB7A1 },
        { 'F', 0xB8C0 }, { 'G', 0xB9FD }, { 'H', 0xBBF6 }, { 'J', 0xBFA5 }, { 'K', 0xC0A7 }, { 'L', 0xC2E7 },
        { 'M', 0xC4C2 }, { 'N', 0xC5B5 }, { 'O', 0xC5BD }, { 'P', 0xC6D9 }, { 'Q', 0xC8BA }, { 'R', 0xC8F5 },
        { 'S', 0xCBF9 }, { 'T', 0xCDD9 }, { 'W', 0xCEF3 }, { 'X', 0xD1B8 }, { 'Y', 0xD4D0 },
        { 'Z', 0xD7FA } };
    // Without this test, lower codes would fall into the first row and come out as "A".
    if (code < 0xB0A1)
        return {};
    for (const auto& r : table)
        if (code <= r.last)
            return QString(QLatin1Char(r.initial));
    return {};
}

} // namespace Module1
