/*
 * Turns timetable cells into the fixed-width texts and colours that the floating window draws.
 * HGkd picks a column width from the view, and HBbyjknr (class cells) and HSbyjknr (teacher and
 * room cells) take a width and return three parts padded to it. Both get teacher names from
 * HRkjsm, which passes lists of teachers to HJsmjh to be fitted. Cells are packed digit strings
 * read by position: a class cell holds course, teacher and room in three digits each and then a
 * kind digit, while a teacher or room cell holds course, grade and class, and then the room or
 * teacher.
 */
#include "check/FloatingCells.h"

#include "check/CheckDef.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"

#include <array>

using namespace Module1;
using platform::kFullBlank;
using platform::Left;
using platform::Mid;
using platform::Repeat;
using platform::Val;

namespace check {

namespace {

// Positions count from 1, as in the cell layouts: codeAt(cell, 4, 3) reads characters 4 to 6.
int codeAt(const QString& text, int start, int length)
{
    return static_cast<int>(Val(Mid(text, start, length)));
}

// Pads but never cuts: a part longer than the width stays whole and pushes the parts after it to
// the right, so callers shorten their texts first where that matters.
QString padded(const QString& part, int width)
{
    return part.size() < width ? part + Repeat(kFullBlank, width - static_cast<int>(part.size())) : part;
}

QString threeParts(const QString& p1, const QString& p2, const QString& p3, int width)
{
    return padded(p1, width) + padded(p2, width) + padded(p3, width);
}

bool beginsWithAny(const QString& text, std::initializer_list<const char16_t*> heads)
{
    for (const char16_t* head : heads)
        if (text.startsWith(QString::fromUtf16(head)))
            return true;
    return false;
}

bool isClassMeeting(const QString& courseName)
{
    return beginsWithAny(courseName, { u"班会", u"校会", u"晨会", u"校班会" });
}

// The class of a head teacher by the class-name rule; "" when the teacher heads no class.
QString headedClassName(int teacher)
{
    const QString code = HeadTeacherClassCode(teacher);
    if (code.isEmpty())
        return {};
    // The code is two digits of grade and two of class: "0102" is grade 1, class 2.
    return cellClassName(codeAt(code, 1, 2), codeAt(code, 3, 2));
}

const QString& classCell(const FloatingView& view, int Xq, int Jc, int Nj, int Bj)
{
    return gClassTimetable(view.layer, Xq, Jc, Nj, Bj);
}

// A two-character name written with "　" between its characters.
QString spreadTwoCharacters(const QString& name)
{
    return name.size() == 2 ? QString(name.at(0)) + kFullBlank + name.at(1) : name;
}

} // namespace

bool isRoomView(const QString& mode)
{
    return mode == u"查室" || mode == u"人室" || mode == u"检查教室" || mode.startsWith(u"多室")
        || mode.startsWith(u"查教室总表");
}

int HGkd(const FloatingView& view)
{
    const int T = gTeacherNameWidth, R = gRoomNameWidth, C = gClassNameWidth, K = gCourseNameWidth;
    const QString& mode = view.mode;
    const QString last = platform::Right(mode, 1);
    // The full-name master tables of teachers and rooms: the widest of the other parts; one column per
    // teacher or room ("S") holds its own name, one row each ("H") takes at least 3.
    const auto masterWidth = [&last](int w, int own) {
        // A vertical table must fit the teacher's or room's own name as well. With the other parts
        // at 3 and an own name of 4, "S" gives 4 while "H" stays at 3.
        if (last == u"S" && w < own)
            w = own;
        if (last == u"H" && w < 3)
            w = 3;
        return w;
    };
    // Characters 2 to 6 of a mode such as "查教师总表2S" are "教师总表2"; the last character then tells
    // columns from rows.
    if (Mid(mode, 2, 5) == u"教师总表2")
        return masterWidth(MaxOfThree(R, C, K), T);
    if (Mid(mode, 2, 5) == u"教室总表2")
        return masterWidth(MaxOfThree(T, C, K), R);
    // A teacher's or a room's own week (a teacher's periods being blocked, or a teacher or room chosen in the
    // scheduling window's boxes): its cells hold the course, the class and the room or the teacher, so the
    // class name counts whatever grid the window was opened from.
    // (A primary school's class names lose their leading "小" in a cell.)
    if (mode == u"不排" || ((mode == u"查师" || mode == u"查室") && view.currentGridIndex == 0)) {
        if (gSchoolType == 7 && K == 2 && C == 3)
            return 2;
        // The week's own kind of name is left out: a room's cells name teachers, a teacher's cells
        // name rooms.
        return mode == u"查室" ? MaxOfThree(T, K, C) : MaxOfThree(R, K, C);
    }
    const bool singleView = mode == u"查师" || mode == u"人室" || mode == u"人师" || mode == u"人班"
        || mode == u"查室" || mode.startsWith(u"检查");
    // This branch must follow the tests for the "总表2" tables and for single weeks at grid 0, since
    // its conditions would also take in some of those modes.
    if ((!singleView && view.currentGridIndex == 0) || mode == u"多班" || mode == u"不排" || mode == u"多师"
        || mode.startsWith(u"多室") || Mid(mode, 4, 2) == u"总表"
        || (mode.startsWith(u"检查") && checkGroupOf(view.checkItemIndex) != CheckGroup::TimePatterns)) {
        int w = MaxOfThree(R, T, K);
        // "多师" takes the class name width alone, even when it is narrower than w; "多室" uses it as
        // a lower limit. With w = 4 and C = 3, "多师" gives 3 and "多室" gives 4.
        if (mode == u"多师")
            w = C;
        else if (mode.startsWith(u"多室") && w < C)
            w = C;
        return w;
    }
    if (gSchoolType == 7 && K == 2 && C == 3)
        return 2;
    // Class cells hold course, teacher and room, so the class name width plays no part.
    if (view.listFrameCaption == u"班级" || view.currentGridIndex == 0)
        return MaxOfThree(R, T, K);
    if (view.listFrameCaption == u"教师"
        || ((mode == u"检查教师" || mode == u"查班" || mode == u"查师") && view.currentGridIndex > 0))
        return MaxOfThree(R, K, C);
    return MaxOfThree(T, K, C);
}

QString HJsmjh(const FloatingView& view, const QString& codes, int width)
{
    const int n = static_cast<int>(codes.size()) / 3;
    if (n == 0)
        return {};
    const int W = width, N = gTeacherNameWidth;
    const QString amp = QStringLiteral("＆");
    QString text;
    // The forms are tried by width. For two teachers and a name width of 3, a width of 7 gives
    // full names with "＆", 6 full names without it, 5 two-character forms with "＆", 4 the same
    // without it, 3 abbreviations with "＆", 2 abbreviations alone and 1 the number of teachers.
    if (W >= N * n) {
        for (int i = 0; i < n; ++i) {
            if (i > 0 && W >= N * n + n - 1)
                text += amp;
            text += padded(gTeacherNames(0, codeAt(codes, 3 * i + 1, 3)), N);
        }
    } else if (W < 2 * n && W >= n) {
        for (int i = 0; i < n; ++i) {
            if (i > 0 && W >= 2 * n - 1)
                text += amp;
            text += gTeacherNames(1, codeAt(codes, 3 * i + 1, 3));
        }
    } else if (W < n) {
        const QString digits = QString::number(n);
        text = FullWidthNumberBlankPadded(static_cast<int>(digits.size()), n);
        // "人" is added when the digits leave room for it; "查班" adds it even where the text then
        // exceeds the width.
        if (digits.size() < W || view.mode == u"查班")
            text += QStringLiteral("人");
    } else {
        for (int i = 0; i < n; ++i) {
            if (i > 0 && W >= 3 * n - 1)
                text += amp;
            const QString name = padded(gTeacherNames(0, codeAt(codes, 3 * i + 1, 3)), N);
            text += name.at(1) == kFullBlank ? QString(name.at(0)) + Mid(name, 3, 1) : Mid(name, 2, 2);
        }
    }
    return text;
}

QString HRkjsm(const FloatingView& view, int width, int Nj, int Bj, int Xq, int Jc)
{
    const QString& c = classCell(view, Xq, Jc, Nj, Bj);
    const int kind = codeAt(c, 10, 1);
    // For kinds above 4 the lesson is unified, and the three digits that otherwise name the
    // teacher hold the number of the unified lesson.
    if (kind > 4) {
        const int n = codeAt(c, 4, 3);
        const QString T = gUnifiedLessons(5, n);
        // This word must be tested before the numeric value: it has no digits, so the next test
        // would take it for a lesson without teachers.
        if (T == u"班主任")
            return gTeacherNames(0, gHeadTeacher(Nj, Bj));
        if (Val(T) == 0)
            return Repeat(kFullBlank, gTeacherNameWidth);
        // The list counts as the whole staff when it has as many codes as there are teachers; the
        // codes themselves are not compared.
        if (T.size() / 3 == gTeacherCount)
            return QStringLiteral("全部教师");
        return HJsmjh(view, T, width);
    }
    const int t = codeAt(c, 4, 3);
    const int course = codeAt(c, 1, 3);
    // The first joint-teaching row for this class and course decides, and its teacher is placed
    // after the lesson's own. Without such a row the full name is returned without being fitted to
    // the width.
    for (int row = 1; row <= gJointTeachingCount; ++row)
        if (gJointTeaching(1, row) == Nj && gJointTeaching(2, row) == Bj && gJointTeaching(3, row) == course)
            return HJsmjh(view, NumberZeroPadded(3, t) + NumberZeroPadded(3, gJointTeaching(4, row)), width);
    return gTeacherNames(0, t);
}

QString HBbyjknr(const FloatingView& view, int width, int Xq, int Jc, int Nj, int Bj)
{
    const QString& c = classCell(view, Xq, Jc, Nj, Bj);
    // Course 000 is treated like an empty cell, even if other fields follow it.
    if (c.isEmpty() || Left(c, 3) == u"000")
        return Repeat(kFullBlank, 5);
    const int W = width;
    const int k = codeAt(c, 1, 3);
    const QString& fullName = gCourseNames[k];
    QString course;
    static const std::array<std::pair<const char16_t*, const char16_t*>, 4> activities { {
        { u"体活", u"体育活动" },
        { u"娱活", u"文娱活动" },
        { u"科活", u"科技活动" },
        { u"课活", u"课外活动" },
    } };
    // The long names have four characters, so they replace the course name when the width is at
    // least 4. The match is on the beginning of the stored name.
    if (W > 3)
        for (const auto& [head, name] : activities)
            if (fullName.startsWith(QString::fromUtf16(head))) {
                course = QString::fromUtf16(name);
                break;
            }
    if (course.isEmpty()) {
        // The sixth character is the digit after "总表" in a master-table mode; 1 selects the short
        // course names.
        course = Mid(view.mode, 6, 1) == u"1" ? gCourseShortNames[k] : platform::Trim(fullName);
        course = spreadTwoCharacters(course);
    }
    // Zero teacher digits leave this part blank; otherwise HRkjsm reads the same cell again and
    // works out the teachers.
    const QString teachers = codeAt(c, 4, 3) != 0 ? HRkjsm(view, W, Nj, Bj, Xq, Jc) : QString();
    const int room = codeAt(c, 7, 3);
    const QString roomName = gRoomCount < 1 || room == 0 ? QString() : gRoomNames[room];
    return threeParts(course, teachers, roomName, W);
}

QString cellClassName(int grade, int cls)
{
    const QString& name = gClassNames(grade, cls);
    // One leading character at most is dropped.
    if (name.startsWith(kFullBlank) || (gSchoolType == 7 && name.startsWith(u"小")))
        return name.mid(1);
    return name;
}

QString HSbyjknr(const FloatingView& view, int width, int Xq, int Jc, int Ssh)
{
    const int W = width;
    // Returned before any table is read, since no teacher or room stands behind such a column.
    if (Ssh <= 0)
        return threeParts({}, {}, {}, W);
    const bool roomView = isRoomView(view.mode);
    const QString& t
        = roomView ? gRoomTimetable(view.layer, Xq, Jc, Ssh) : gTeacherTimetable(view.layer, Xq, Jc, Ssh);
    // The leading digits of a lesson spell a number of up to 13 digits; only whether it is above 9 matters.
    const double value = Val(t);
    // The value is kept as a double because 13 digits do not fit an int; it is converted once it
    // is known to be at most 9.
    if (value <= 9) {
        const int v = static_cast<int>(value);
        static const std::array<const char16_t*, 10> marks { u"　", u"╳", u"●", u"■", u"◆", u"　", u"会议",
            u"教研", u"备课", u"其他" };
        QString p1 = QString::fromUtf16(marks[static_cast<std::size_t>(v < 0 ? 0 : v)]);
        if (p1.size() == 2 && W > 2)
            p1 = spreadTwoCharacters(p1);
        return threeParts(p1, {}, {}, W);
    }

    const int k = codeAt(t, 1, 3);
    const QString name = platform::TrimRight(gCourseNames[k]);
    const QString x = W == 3 && gCourseNameWidth == 2 && !name.isEmpty()
        ? QString(name.at(0)) + kFullBlank + name.back()
        : padded(gCourseNames[k], W);
    const bool unified = Mid(t, 4, 1) == u"9";
    const int n = unified ? codeAt(t, 5, 3) : 0;
    QString p1, p2;
    if (unified) {
        p1 = x;
        // The first digit of field 1 tells whom the lesson is for: 7 stands for grades, 8 for
        // listed classes, 5 and 6 for the whole school. Any other digit leaves the class part
        // blank.
        const int K = codeAt(gUnifiedLessons(1, n), 1, 1);
        const QString& teachers = gUnifiedLessons(5, n);
        if (K == 7 && teachers != u"班主任") {
            const QString& S = gUnifiedLessonScopes[n];
            // A scope of up to three characters is shown itself; a longer one gives way to the
            // general wording, cut to the width.
            p2 = Left(S.size() <= 3 ? S : QStringLiteral("年级统一"), W);
        } else if (K == 7) {
            // Every room view names the grades; a teacher view the class the teacher heads.
            p2 = roomView ? UnifiedLessonScopeText(n) : headedClassName(Ssh);
        } else if (K == 8) {
            const QString& classes = gUnifiedLessons(2, n);
            // Four digits are exactly one class, which is named; a longer list is shown as several
            // classes together.
            p2 = classes.size() == 4 ? cellClassName(codeAt(classes, 1, 2), codeAt(classes, 3, 2))
                                     : Left(QStringLiteral("多班统一"), W);
        } else if (K == 5 || K == 6) {
            p2 = !roomView && K == 5 ? headedClassName(Ssh) : Left(QStringLiteral("全校统一"), W);
        }
    } else {
        if (beginsWithAny(x, { u"班会", u"校会", u"晨会" }))
            p1 = x.left(2);
        else if (x.startsWith(u"校班会"))
            p1 = W > 2 ? QStringLiteral("校班会") : QStringLiteral("班会　");
        else
            p1 = x;
        // The four digits are read as one number: "0102" gives 102, and 102 / 100 = 1 is the
        // grade, 102 % 100 = 2 the class.
        const int gradeClass = codeAt(t, 4, 4);
        p2 = cellClassName(gradeClass / 100, gradeClass % 100);
    }

    QString p3;
    // Everything from character 8 on: the teacher in a room cell, one or more packed room codes in
    // a teacher cell.
    const QString r = Mid(t, 8);
    if (roomView) {
        if (r.isEmpty())
            p3 = Repeat(kFullBlank, gTeacherNameWidth);
        else if (r == u"999") {
            // 999 stands for the teachers listed with the unified lesson rather than for one
            // teacher's code.
            const QString& T = gUnifiedLessons(5, n);
            p3 = T == u"班主任" ? T : HJsmjh(view, T, W);
        } else if (unified) {
            p3 = gTeacherNames(0, codeAt(r, 1, 3));
        } else {
            const int gradeClass = codeAt(t, 4, 4);
            // The teacher is looked up in the class's own cell at the same slot and layer, not
            // taken from the room cell, so that a joint teacher appears too.
            p3 = HRkjsm(view, W, gradeClass / 100, gradeClass % 100, Xq, Jc);
        }
    } else if (Val(r) > 0) {
        // Up to three digits are one room, shown by name. Longer strings show the number of rooms:
        // "003004" has six digits and so counts 2.
        if (r.size() <= 3)
            p3 = gRoomNames[codeAt(r, 1, 3)];
        else
            p3 = gFullWidthDigits[static_cast<int>(r.size() / 3) % 16]
                + (W == 2 ? QStringLiteral("室") : QStringLiteral("个室"));
    } else {
        p3 = Repeat(kFullBlank, gRoomNameWidth);
    }
    return threeParts(p1, p2, p3, W);
}

void classWeekColours(const FloatingView& view, int Xq, int Jc, int Nj, int Bj, int& back, int& text)
{
    if (view.fullColour) {
        Bbbjsqjs(codeAt(classCell(view, Xq, Jc, Nj, Bj), 1, 3), back, text);
        return;
    }
    back = 16777215;
    // Plain colours follow layer 1 even when the view shows the temporary layer; full colour above
    // uses the layer shown.
    const QString& longTerm = gClassTimetable(1, Xq, Jc, Nj, Bj);
    // A cell shorter than ten characters has no kind; the null character fails both tests below
    // and the text stays black.
    const QChar kind = longTerm.size() >= 10 ? longTerm.at(9) : QChar();
    text = kind > QLatin1Char('4') && kind <= QLatin1Char('9') ? 32768 : kind == QLatin1Char('1') ? 255 : 0;
}

void Bbbjsqjs(int Kch, int& Bbbjs, int& Bbqjs)
{
    // Meetings are recognised by name before the code is used for colours, so they look alike
    // whatever their number. Kch must be a valid index of gCourseNames.
    if (isClassMeeting(gCourseNames[Kch])) {
        Bbbjs = 16777215;
        Bbqjs = 8421504;
        return;
    }
    if (Kch == 0) {
        Bbbjs = 16777215;
        return;
    }
    // Rows by the last digit (index 0 for the codes ending in 0): background, then the text colours of
    // the 1st to the 9th and later code with that last digit.
    static const std::array<std::array<int, 10>, 10> table { {
        { 16777215, 255, 16711680, 16576, 49152, 49344, 8388736, 12632256, 192, 0 },
        { 16711680, 16777215, 8454143, 12640511, 12632319, 12648384, 16761087, 14737632, 8454143, 8438015 },
        { 16576, 16777215, 8454143, 12640511, 12632319, 16777152, 16761087, 14737632, 8454143, 8438015 },
        { 49152, 16777215, 8454143, 16777152, 12632319, 12648384, 16761087, 14737632, 8454143, 8438015 },
        { 255, 16777215, 8454143, 12640511, 16777152, 12648384, 16761087, 14737632, 8454143, 8438015 },
        { 8388736, 16777215, 8454143, 12640511, 12632319, 12648384, 16777152, 14737632, 8454143, 8438015 },
        { 8388608, 16777215, 8454143, 12640511, 12632319, 12648384, 16761087, 14737632, 8454143, 8438015 },
        { 14737632, 0, 16711680, 12640511, 49152, 49344, 8388736, 8388608, 255, 192 },
        { 65535, 0, 16711680, 12640511, 49152, 49344, 8388736, 8388608, 255, 192 },
        { 12648384, 0, 16711680, 12640511, 49152, 49344, 8388736, 12632256, 255, 192 },
    } };
    const int digit = Kch % 10;
    // Codes ending in 0 start at 10, the others at 1 to 9, hence the extra 1. Course 25 gives
    // digit 5 and rank 3: background 8388736, text 12640511. Course 30 gives digit 0 and rank 3:
    // text 16576 on white.
    const int rank = digit == 0 ? Kch / 10 : Kch / 10 + 1;
    const auto& row = table[static_cast<std::size_t>(digit)];
    Bbbjs = row[0];
    // Ranks above 9 share the last column, which keeps the index inside the row for codes of 90
    // and more.
    Bbqjs = row[static_cast<std::size_t>(rank >= 9 ? 9 : rank)];
}

int Jsbbjsqjs(int entryCount)
{
    static const std::array<int, 18> palette { 0, 16777215, 8454143, 12640511, 12632319, 12648384, 14737632,
        8454143, 16777152, 8454016, 16761087, 8438015, 49152, 49152, 49344, 8388736, 8388608, 192 };
    // Entries count from 1, so slot 0 of the palette is a filler. The first text gets white; from
    // the 18th on, all share one grey.
    return entryCount >= 1 && entryCount <= 17 ? palette[static_cast<std::size_t>(entryCount)] : 12632256;
}

} // namespace check
