/*
 * Turns the codes stored in timetable cells into the names of teachers, rooms and classes that a
 * table shows. HRkjsmc, HRkjshim and HRkbjm cut a cell into its digit fields, tell ordinary
 * lessons from unified ones, and hand the numbers to the name functions, which choose the form by
 * the style fields of the view and the widths in the model. Where several teachers share a cell,
 * HJsmjh shortens their names step by step until they fit. The overloads without a model work on
 * gModel.
 */
#include "output/layout/NameHelpers.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbNumbers.h"
#include "platform/VbString.h"

using namespace Module1;
using platform::kFullBlank;
using platform::Mid;

namespace output {

namespace {

// The number characters start..start+len-1 read as (leading digits; 0 when none).
int valueAt(const QString& text, int start, int len)
{
    // Positions count from 1 as in Mid: in "0120450031", start 4 and length 3 read "045" as 45. A
    // field without digits reads as 0, which the callers take as no entry.
    return static_cast<int>(platform::Val(Mid(text, start, len)));
}

// True when the text holds no digit but "0": an empty teacher or room list.
bool onlyZeros(const QString& codes)
{
    // An empty list and a list of words without digits also pass, so a caller that expects a word
    // must compare it first.
    for (QChar ch : codes)
        if (ch >= u'1' && ch <= u'9')
            return false;
    return true;
}

// The count of a list in full-width digits, as wide as its own digits.
QString fullWidthCount(int n)
{
    return FullWidthNumberBlankPadded(NumberText(n).size(), n);
}

bool roomKinds(const PrintWindowState& s)
{
    return s.kind() == TimetableKind::Room || s.kind() == TimetableKind::RoomOverview;
}

// The grade prefix of the class short name taken from the numerals of the days; the grade name's first
// character when the offset has no numeral.
QString numeralPrefix(const ModelValues& m, int offset, const QString& gradeName)
{
    // Only offsets 0 to 14 are looked up in gDayNumerals; the test keeps any other grade from
    // reading outside it.
    if (offset < 0 || offset > 14)
        return gradeName.left(1);
    return m.gDayNumerals[offset];
}

} // namespace

QString HDyctbt(const QString& prefix)
{
    struct Source {
        const char16_t* label;
        const QString* path;
    };
    // The rows stand in the order of the PrintItem numbers, since the request less one is the
    // index. A new item has to be added at the same place in both. The rows hold pointers, so the
    // path is read as it is at the time of the call.
    const Source sources[] = {
        { u"临时调课表 数据文件：", &gTempChangeRecordsPath },
        { u"临时代课表 数据文件：", &gSubstitutionRecordsPath },
        { u"全校条件 数据文件：", &gConditionsPath },
        { u"各班班主任 数据文件名：", &gConditionsPath },
        { u"各班的各科任课教师 数据文件名：", &gClassDataPath },
        { u"各教师的任课情况 数据文件名：", &gClassDataPath },
        { u"各教室的上课情况 数据文件名：", &gClassDataPath },
        { u"各学科教师 数据文件名：", &gClassDataPath },
        { u"各年级教师 数据文件名：", &gClassDataPath },
        { u"统一课 数据文件名：", &gConditionsPath },
    };
    QString caption = prefix + platform::TrimRight(gSchoolShortName) + QStringLiteral("  ");
    // For a request outside this range the caption ends after the school name and two blanks.
    if (gPrintRequest >= static_cast<int>(PrintItem::LessonChanges)
        && gPrintRequest <= static_cast<int>(PrintItem::UnifiedLessons)) {
        const Source& src = sources[gPrintRequest - 1];
        caption += QString::fromUtf16(src.label) + *src.path;
    }
    return caption;
}

QString HRkjsmc(const TableSource& src, const PrintWindowState& s, const PrintViewState& v, int grade,
    int cls, int day, int period)
{
    const ModelValues& m = src.model;
    const QString cell = m.gClassTimetable(m.gTimetableLayer, day, period, grade, cls);
    // Character 10 holds the kind of lesson. Characters 1 to 3 are the course, 4 to 6 the teacher
    // and 7 to 9 the room; for a kind above 4, characters 4 to 6 are the number of the unified
    // lesson instead.
    const int kind = valueAt(cell, 10, 1);
    const int course = valueAt(cell, 1, 3);
    QString text;
    if (kind > 4) {
        const QString teachers = m.gUnifiedLessons(5, valueAt(cell, 4, 3));
        // This must come before the test for zeros: "班主任" holds no digits and would pass there as
        // an empty list.
        if (teachers == QStringLiteral("班主任"))
            text = HJsm(m, v, m.gHeadTeacher(grade, cls));
        else if (onlyZeros(teachers))
            text = platform::FullBlanks(v.mTeacherNameStyle);
        else if (teachers.size() / 3 == m.gTeacherCount)
            text = v.mTeacherNameStyle == 1 ? QStringLiteral("全")
                : v.mTeacherNameStyle == 2  ? QStringLiteral("全体")
                                            : QStringLiteral("全　体");
        else
            text = HJsmjh(m, s, v, teachers);
    } else {
        const int teacher = valueAt(cell, 4, 3);
        text = HJsm(m, v, teacher);
        const QString cellCourse = platform::TrimHalfWidthRight(v.mCellCourseText);
        // Looks for a second teacher of this class and course. A row fits by course number or by a
        // course name equal to the cell's course text; the first fitting row is used. Teachers 12
        // and 34 are then passed on as the list "012034".
        for (int row = 1; row <= m.gJointTeachingCount; ++row) {
            if (m.gJointTeaching(1, row) != grade || m.gJointTeaching(2, row) != cls)
                continue;
            const int rowCourse = m.gJointTeaching(3, row);
            if (rowCourse == course
                || platform::TrimHalfWidthRight(m.gCourseNames[rowCourse]) == cellCourse) {
                text = HJsmjh(
                    m, s, v, NumberZeroPadded(3, teacher) + NumberZeroPadded(3, m.gJointTeaching(4, row)));
                break;
            }
        }
    }
    if (s.kind() == TimetableKind::SubjectOverview && v.mCellShowsRoom == 1) {
        // In text the teacher's line is filled to the printed name width so that it lines up with
        // the room's line below; a worksheet cell needs no such filling.
        if (!src.toSheet && text.size() < m.gPrintTeacherNameWidth)
            text += platform::FullBlanks(m.gPrintTeacherNameWidth - static_cast<int>(text.size()));
        const int room = valueAt(cell, 7, 3);
        text += QStringLiteral("\r\n")
            + (room > 0 ? m.gRoomNames[room] : platform::FullBlanks(m.gPrintRoomNameWidth));
    }
    return text;
}

QString HRkjshim(const ModelValues& m, const PrintViewState& v, int grade, int cls, int day, int period)
{
    const QString cell = m.gClassTimetable(m.gTimetableLayer, day, period, grade, cls);
    // The kind is read from the cell's last character, so it does not depend on the cell's length.
    const int kind = valueAt(cell, cell.size(), 1);
    if (kind > 4) {
        const QString rooms = m.gUnifiedLessons(6, valueAt(cell, 4, 3));
        if (onlyZeros(rooms))
            return {};
        // Each room takes three digits: "003007012" is 3 rooms and shows as "３个室", or as "３室" in a
        // column of 2 characters. A list with one room shows that room's name.
        const int n = static_cast<int>(rooms.size()) / 3;
        if (n == 1)
            return m.gRoomNames[valueAt(rooms, 1, 3)];
        return fullWidthCount(n) + (v.mColumnWidthChars == 2 ? QStringLiteral("室") : QStringLiteral("个室"));
    }
    const int room = valueAt(cell, 7, 3);
    return room > 0 ? HJshim(m, v, room) : QString();
}

QString HRkbjm(
    const TableSource& src, const PrintWindowState& s, const PrintViewState& v, int day, int period, int code)
{
    const ModelValues& m = src.model;
    QString cell;
    // Without a teacher or room number no table is read; the cell stays empty and the blanks below
    // are returned.
    if (code > 0)
        cell = roomKinds(s) ? m.gRoomTimetable(m.gTimetableLayer, day, period, code)
                            : m.gTeacherTimetable(m.gTimetableLayer, day, period, code);
    // Periods beyond the school day are blank except in the two modes named here, where such rows
    // still show their lessons.
    const bool afterTheDay = period > m.gPeriodsPerDay
        && m.gOperationMode != QStringLiteral("合并正课补课课表")
        && m.gOperationMode != QStringLiteral("比较课表");
    if (code <= 0 || platform::Val(cell) < 9 || afterTheDay)
        return platform::FullBlanks(v.mColumnWidthChars);
    // A "9" as character 4 marks a unified lesson, with its number in characters 5 to 7. Otherwise
    // characters 4 and 5 are the grade and 6 and 7 the class: "0010712" is class 12 of grade 7.
    if (Mid(cell, 4, 1) != QStringLiteral("9"))
        return HBjm(m, v, valueAt(cell, 4, 2), valueAt(cell, 6, 2));

    const int lesson = valueAt(cell, 5, 3);
    if (m.gUnifiedLessons(5, lesson) == QStringLiteral("班主任")) {
        if (roomKinds(s) && m.gUnifiedLessons(2, lesson) == QStringLiteral("0000"))
            return QStringLiteral("全校");
        // The lesson names no class, so the class is found by looking for the one whose head
        // teacher has this number. The first match counts; without one the text is empty.
        for (int g = m.gFirstGrade; g <= m.gLastGrade; ++g)
            for (int c = 1; c <= m.gClassesPerGrade[g]; ++c)
                if (m.gHeadTeacher(g, c) == code)
                    return HBjm(m, v, g, c);
        return {};
    }
    const QString lessonKind = m.gUnifiedLessons(1, lesson);
    // The label is cut to the printed width: width 4 leaves "全校统一", and width 6 keeps the blank at
    // the end.
    if (lessonKind == QStringLiteral("5") || lessonKind == QStringLiteral("6"))
        return QStringLiteral("全校统一课　").left(m.gPrintClassNameWidth);
    if (lessonKind == QStringLiteral("7")) {
        const QString& scope = m.gUnifiedLessonScopes[lesson];
        // The scope has four characters for each grade, so more than 12 means more than three
        // grades, which get a collective label. The grades are put in front of it only when they
        // fit the class name width, and the whole is cut to the printed width.
        if (scope.size() > 12) {
            const QString grades = UnifiedLessonScopeText(m, lesson, src.toSheet);
            const QString several = QStringLiteral("多级统一课　");
            return (grades.size() <= m.gClassNameWidth ? grades + several : several)
                .left(m.gPrintClassNameWidth);
        }
        QString names;
        // Up to three grades are named one after another; the grade number is the first two
        // characters of each item.
        for (const QString& item : PackedItems(scope, 4))
            names += m.gGradeNames[valueAt(item, 1, 2)];
        return names;
    }
    return ClassListText(m, m.gUnifiedLessons(2, lesson), src.toSheet);
}

QString HJsmjh(
    const ModelValues& m, const PrintWindowState& s, const PrintViewState& v, const QString& teacherCodes)
{
    const QStringList codes = PackedItems(teacherCodes, 3);
    const int n = static_cast<int>(codes.size());
    QStringList names;
    int longest = 0;
    for (const QString& code : codes) {
        names << m.gTeacherNames(v.mTeacherNameStyle, valueAt(code, 1, 3));
        longest = std::max(longest, static_cast<int>(names.back().size()));
    }
    // The names are filled to the length of the longest, so the width needed is simply longest ×
    // n.
    for (QString& name : names)
        name += platform::FullBlanks(longest - static_cast<int>(name.size()));

    // When course and teacher share a line, only what the other name leaves of the column is
    // available to the teachers.
    int width = v.mColumnWidthChars;
    if (s.item() == PrintItem::Timetables && v.mCourseTeacherSameLine == 1)
        width
            -= s.kind() == TimetableKind::SubjectOverview ? m.gPrintClassNameWidth : m.gPrintCourseNameWidth;

    const QString amp = QStringLiteral("＆");
    // Two names of 3 characters need 6 columns and are joined directly; from 7 columns on there is
    // also room for the "＆" between them.
    if (width >= longest * n)
        return names.join(width >= longest * n + n - 1 ? amp : QString());
    if (width >= 2 * n) {
        // A single teacher keeps the whole name, even though it is longer than the width left.
        if (n == 1)
            return names.front();
        QStringList shortened;
        for (const QString& name : names)
            shortened << (Mid(name, 2, 1) == QString(kFullBlank) ? Mid(name, 1, 1) + Mid(name, 3, 1)
                                                                 : Mid(name, 2, 2));
        return shortened.join(width >= 3 * n - 1 ? amp : QString());
    }
    if (width >= n) {
        // With less than two columns for each teacher, stored name forms are used, normally form
        // 1. The exceptions are tested against the whole column and not the width left after the
        // course: two teachers in 6 columns take form 0 if teacher names are 3 wide, while three
        // in 6 or two in 4 take form 2.
        int field = 1;
        if (s.kind() != TimetableKind::SubjectOverview) {
            if (n == 2 && v.mColumnWidthChars == 6 && m.gTeacherNameWidth == 3)
                field = 0;
            else if ((n == 3 && v.mColumnWidthChars == 6) || (n == 2 && v.mColumnWidthChars == 4))
                field = 2;
        }
        QStringList parts;
        for (const QString& code : codes)
            parts << m.gTeacherNames(field, valueAt(code, 1, 3));
        const bool withAmp = field == 1 && n == 2 && longest > 2;
        return parts.join(withAmp ? amp : QString());
    }
    // Not even one column for each teacher is left, so only their number is given: "４人", or just
    // "４" when no name is longer than one character.
    return fullWidthCount(n) + (longest > 1 ? QStringLiteral("人") : QString());
}

QString HBjm(const ModelValues& m, const PrintViewState& v, int grade, int cls)
{
    // A zero grade or class means no class; the blanks keep the printed width.
    if (grade == 0 || cls == 0)
        return platform::FullBlanks(m.gPrintClassNameWidth);
    if (v.mClassNameStyle == 0)
        return HBjjc(m, grade, cls);
    const QString& name = m.gClassNames(grade, cls);
    // The first character is dropped when it is a blank or only names the school stage. For school
    // type 11 the grade's name decides, not the class's name.
    const bool dropFirst = name.startsWith(kFullBlank) || (m.gSchoolType == 7 && name.startsWith(u'小'))
        || (m.gSchoolType == 11 && m.gGradeNames[grade].startsWith(u'幼'));
    return dropFirst ? name.mid(1) : name;
}

QString HBjjc(const ModelValues& m, int grade, int cls)
{
    const QString& name = m.gClassNames(grade, cls);
    const QString& gradeName = m.gGradeNames[grade];
    QString prefix;
    // The result is a prefix followed by the class name from its third character, so each branch
    // only has to replace the first two characters. When the class name starts with a blank or a
    // stage mark, the telling character of the grade name is its second.
    if (name.startsWith(kFullBlank)
        || (name.startsWith(u'小') && (m.gSchoolType == 7 || m.gSchoolType == 11))) {
        prefix = Mid(gradeName, 2, 1);
    } else if (Mid(name, 2, 1) == QString(kFullBlank)) {
        prefix = gradeName.left(1);
    } else {
        switch (m.gSchoolType) {
        case 2:
        case 4:
        case 5:
        case 12:
        case 13:
            // Grade 6 takes the first character of its own name; above it the numerals count from
            // 1, so grade 7 uses gDayNumerals[1]. The next group does the same from grade 9.
            prefix = grade == 6 ? gradeName.left(1) : numeralPrefix(m, grade - 6, gradeName);
            break;
        case 3:
        case 6:
            prefix = grade == 9 ? gradeName.left(1) : numeralPrefix(m, grade - 9, gradeName);
            break;
        case 9:
        case 10:
            prefix = gradeName.left(2);
            break;
        case 7:
        case 8:
        case 11:
            prefix = numeralPrefix(m, grade, gradeName);
            break;
        default: // type 1 and below
            // The years of the first three stages are taken off to count within the following
            // stage: with 3, 6 and 3 years, grade 13 has offset 1.
            prefix = numeralPrefix(m,
                grade - (m.gSchoolSystemYears[0] + m.gSchoolSystemYears[1] + m.gSchoolSystemYears[2]),
                gradeName);
            break;
        }
    }
    return prefix + Mid(name, 3);
}

QString HNjm(const ModelValues& m, int grade)
{
    QString name = m.gGradeNames[grade];
    // The stage character becomes a blank, so the name keeps its length for columns that must line
    // up; HNjm1 removes it and returns a shorter name.
    if ((m.gSchoolType == 7 && name.startsWith(u'小')) || (m.gSchoolType == 11 && name.startsWith(u'幼')))
        name[0] = kFullBlank;
    return name;
}

QString HBjm(const PrintViewState& v, int grade, int cls)
{
    return HBjm(gModel, v, grade, cls);
}

QString HBjjc(int grade, int cls)
{
    return HBjjc(gModel, grade, cls);
}

QString HNjm(int grade)
{
    return HNjm(gModel, grade);
}

QString HNjm1(const ModelValues& m, int grade)
{
    const QString& name = m.gGradeNames[grade];
    if (name.startsWith(kFullBlank) || (m.gSchoolType == 7 && name.startsWith(u'小'))
        || (m.gSchoolType == 11 && name.startsWith(u'幼')))
        return name.mid(1);
    if (Mid(name, 2, 1) == QString(kFullBlank))
        return name.left(1) + name.mid(2);
    return name;
}

QString HNjm1(int grade)
{
    return HNjm1(gModel, grade);
}

QString HKcm(const ModelValues& m, const PrintViewState& v, int course)
{
    if (v.mCourseNameStyle != 0)
        return m.gCourseNames[course];
    const QString& stored = m.gCourseShortNames[course];
    QString name = platform::TrimHalfWidthRight(stored);
    // A short name stored as one character is widened to two when short names are two wide, so
    // that it lines up with the others.
    if (stored.size() == 1 && m.gCourseShortNameLength == 2)
        name += kFullBlank;
    return name;
}

QString HKcm(const PrintViewState& v, int course)
{
    return HKcm(gModel, v, course);
}

QString HJsm(const ModelValues& m, const PrintViewState& v, int teacher)
{
    // A negative style is treated as 0, which keeps the index into gTeacherNames valid.
    const int style = std::max(v.mTeacherNameStyle, 0);
    const QString& name = m.gTeacherNames(style, teacher);
    if (style == 0)
        return name;
    // A blank or "＆" in second place means the entry of the chosen style is used as it is, before
    // any shortening.
    const QString second = Mid(name, 2, 1);
    if (second == QString(kFullBlank) || second == QStringLiteral("＆"))
        return name;
    // A three-character name that starts with a full-width digit other than "０" keeps its first
    // two characters.
    if (name.size() == 3 && name[0] >= u'１' && name[0] <= u'９')
        return name.left(2);
    // Form 1 is used only for style 1 with a real teacher number; teacher 0 and the higher styles
    // take form 2.
    return m.gTeacherNames(style == 1 && teacher > 0 ? 1 : 2, teacher);
}

QString HJsm(const PrintViewState& v, int teacher)
{
    return HJsm(gModel, v, teacher);
}

QString HJshim(const ModelValues& m, const PrintViewState& v, int room)
{
    return v.mRoomNameStyle == 1 ? m.gRoomNames[room] : m.gRoomShortNames[room];
}

QString HJshim(const PrintViewState& v, int room)
{
    return HJshim(gModel, v, room);
}

QString HXxm(const ModelValues& m, const PrintWindowState& s)
{
    return s.OptXxm == 0 ? platform::TrimHalfWidthRight(m.gSchoolShortName) : m.gSchoolFullName;
}

QString HXxm(const PrintWindowState& s)
{
    return HXxm(gModel, s);
}

int HKdlmhzs(const PrintViewState& v, double x)
{
    // The product is rounded before the zero test, so a font size of 0 returns 0 instead of
    // dividing by it. Font size 12 gives 252, and x = 3 gives 1764 / 252 = 7.
    const int divisor = platform::CInt(static_cast<double>(v.mBodyFontSize) * 21);
    if (divisor == 0)
        return 0;
    return static_cast<int>(platform::IntDiv(platform::CInt(x * 588), divisor));
}

QString Hs1(bool toSheet, int width, int number)
{
    return toSheet ? NumberZeroPadded(width, number) : FullWidthNumberBlankPadded(width, number);
}

int HCqls(const PrintWindowState& s)
{
    return s.OptCq == 0 ? 2 : 1;
}

QDate HKbqyrq(const PrintWindowState& s)
{
    const QString text = s.DTPickerQyrq.trimmed();
    // An empty or blank field gives a null date, so callers can tell "no date" with isNull().
    return text.isEmpty() ? QDate() : DateFromText(text);
}

int HKch(const PrintWindowState& s)
{
    const int i = s.LstKc.current;
    // The list entries begin with a three-digit number, which is the result; 0 means that nothing
    // is selected or the index lies beyond the list.
    return i >= 0 && i < s.LstKc.items.size() ? valueAt(s.LstKc.items[i], 1, 3) : 0;
}

} // namespace output
