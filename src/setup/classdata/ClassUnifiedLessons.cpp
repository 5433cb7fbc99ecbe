/*
 * Lists in words the unified lessons that concern one class, in three groups: whole school, grade,
 * and shared between classes. UnifiedLessonsOfClass goes through all the lessons once for each
 * group, picks them by the kind in field 1, and adds up their periods while UnifiedLessonLine
 * words each one. The lesson fields are packed strings of fixed-width codes, and the helpers cut
 * them by position.
 */
#include "setup/classdata/ClassUnifiedLessons.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"

namespace setup {

using namespace Module1;

namespace {

using platform::kCrLf;
const QString kIndent = QStringLiteral("　　　");
constexpr int kTeachersPerLine = 6;

int periodsOf(int n)
{
    // Field 3 takes four characters a period, so a string of 12 characters means 3 periods.
    return int(gUnifiedLessons(3, n).size()) / 4;
}

// The class's name followed by "班" unless it ends with it.
QString withClassWord(const QString& name)
{
    return name.endsWith(QStringLiteral("班")) ? name : name + QStringLiteral("班");
}

QString teachersText(const QString& codes)
{
    // Two values are not lists of codes and must be caught before the string is cut into threes:
    // "000" for no teacher, and the words for the head teacher.
    if (codes == QStringLiteral("000"))
        return QStringLiteral("无教师");
    if (codes == QStringLiteral("班主任"))
        return codes;
    QString text;
    const int count = int(codes.size()) / 3;
    for (int i = 0; i < count; ++i) {
        const int t = platform::ValInt(codes.mid(3 * i, 3));
        text += FullWidthNumberZeroPadded(3, t);
        // A code beyond the teacher table still shows its number, only without a name.
        if (t >= 0 && t <= gTeacherNames.ubound(2))
            text += platform::Trim(gTeacherNames(0, t));
        // Breaks a list of more than six after every sixth teacher, but never after the last: 13
        // teachers break after 6 and 12, while 12 teachers break only after 6. The full-width
        // blanks indent the next line.
        if (count > kTeachersPerLine && (i + 1) % kTeachersPerLine == 0 && i + 1 < count)
            text += kCrLf + platform::Repeat(platform::kFullBlank, gCourseNameWidth + 10);
    }
    return text;
}

QString roomsText(const QString& codes)
{
    // An empty field or "000" gives no text at all, not even the comma.
    if (platform::ValInt(codes) <= 0 || gRoomCount <= 0)
        return {};
    QString text = QStringLiteral("，");
    for (int i = 0; i + 3 <= codes.size(); i += 3) {
        const int r = platform::ValInt(codes.mid(i, 3));
        text += QLatin1Char(' ') + codes.mid(i, 3);
        if (r >= 0 && r <= gRoomNames.ubound())
            text += platform::Trim(gRoomNames[r]);
    }
    return text;
}

} // namespace

QString UnifiedLessonLine(int n)
{
    const int course = platform::ValInt(gUnifiedLessons(4, n));
    QString courseName = course >= 0 && course <= gCourseNames.ubound() ? gCourseNames[course] : QString();
    // Full-width blanks are taken out of the course name, so padding does not leave gaps in the
    // sentence.
    courseName.remove(platform::kFullBlank);
    // The lesson number is padded to the width of the highest one: with 25 lessons, lesson 3 is
    // written with two digits.
    const int digits = int(QString::number(gUnifiedLessonCount).size());
    return courseName + QStringLiteral("，") + DayPeriodListText(gUnifiedLessons(3, n)) + QStringLiteral("，")
        + teachersText(gUnifiedLessons(5, n)) + roomsText(gUnifiedLessons(6, n))
        + QStringLiteral("，统一课代码：") + FullWidthNumberZeroPadded(digits, n) + kCrLf;
}

ClassUnifiedLessons UnifiedLessonsOfClass(int grade, int cls)
{
    if (gUnifiedLessonCount < 1)
        return { QStringLiteral("统一课"), QStringLiteral("无") };
    QString t = QStringLiteral("（一）全校统一课：") + kCrLf;
    int a = 0;
    for (int n = 1; n <= gUnifiedLessonCount; ++n) {
        const QString kind = gUnifiedLessons(1, n);
        // Kinds 5 and 6 form the whole-school group; 7 and 8 are picked out by the loops further
        // down.
        if (kind != QStringLiteral("5") && kind != QStringLiteral("6"))
            continue;
        t += kIndent + UnifiedLessonLine(n);
        a += periodsOf(n);
    }
    t += a == 0 ? kIndent + QStringLiteral("无")
                : kIndent + QStringLiteral("全校统一课共") + NumberText(a) + QStringLiteral("节");

    // The grade's lessons, matched by grade code.
    const QString gradeName = platform::Trim(gGradeNames[grade]);
    t += kCrLf + QStringLiteral("（二）") + gradeName + QStringLiteral("年级统一课：") + kCrLf;
    int b = 0;
    for (int n = 1; n <= gUnifiedLessonCount; ++n) {
        if (gUnifiedLessons(1, n) != QStringLiteral("7"))
            continue;
        const QString scope = n <= gUnifiedLessonScopes.ubound() ? gUnifiedLessonScopes[n] : QString();
        // An entry is four characters, and only its first two are compared with the grade. A
        // lesson without a scope entry is passed over.
        for (int i = 0; i + 4 <= scope.size(); i += 4) {
            if (platform::ValInt(scope.mid(i, 2)) != grade)
                continue;
            t += kIndent + gradeName + QStringLiteral("，") + UnifiedLessonLine(n);
            b += periodsOf(n);
        }
    }
    t += b == 0 ? kIndent + QStringLiteral("无")
                : kIndent + gradeName + QStringLiteral("年级统一课共") + NumberText(b) + QStringLiteral("节");

    // The lessons the class shares with other classes.
    const QString className = platform::Trim(gClassNames(grade, cls));
    const QString code = NumberZeroPadded(2, grade) + NumberZeroPadded(2, cls);
    t += kCrLf + QStringLiteral("（三）") + withClassWord(className) + QStringLiteral("和其他班的统一课：")
        + kCrLf;
    int c = 0;
    for (int n = 1; n <= gUnifiedLessonCount; ++n) {
        if (gUnifiedLessons(1, n) != QStringLiteral("8"))
            continue;
        const QString list = gUnifiedLessons(2, n);
        bool listed = false;
        // Steps by whole codes, so "07010702" is compared as "0701" and "0702" and never as the
        // "0107" that spans the two.
        for (int i = 0; i + 4 <= list.size(); i += 4) {
            if (QStringView(list).mid(i, 4) != code)
                continue;
            // The sentence names the full class list, so it is written at the first match only.
            if (!listed)
                t += kIndent + ClassListText(list) + QStringLiteral("，") + UnifiedLessonLine(n);
            listed = true;
            c += periodsOf(n);
        }
    }
    t += c == 0 ? kIndent + QStringLiteral("无")
                : kIndent + QStringLiteral("班级统一课共") + NumberText(c) + QStringLiteral("节");
    t += kCrLf;

    const int s = a + b + c;
    // The closing total is left out when none of the three groups has any periods.
    if (s > 0)
        t += withClassWord(className) + QStringLiteral("的统一课总节数为") + NumberText(s)
            + QStringLiteral("节");
    return { withClassWord(className) + QStringLiteral("的统一课"), t };
}

} // namespace setup
