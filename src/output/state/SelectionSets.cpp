/*
 * Works out which grades, classes, courses, teachers and rooms the window's options choose, as
 * strings of fixed-width codes: two digits for a grade, four for a class, three for the others.
 * HBxbjjh builds on HBxnjjh, which takes a stage's range from Jsnjfw; HBxjsjh may go through
 * Csbjxkjsjh, which itself calls HBxbjjh. Some of these leave results in the view state on the
 * way, so asking for a list can change the scope, the grade count or the code sets there. HBxkbzs
 * turns the string that fits the item into a number of tables.
 */
#include "output/state/SelectionSets.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "core/SchoolStages.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/ReportSelectionSets.h"
#include "platform/VbString.h"

#include <functional>

using namespace Module1;

namespace output {

namespace {

// Val stops at the first character that is not part of a number, so "012" gives 12 and text
// without a leading number gives 0.
int leadingCode(const QString& item, int width)
{
    return static_cast<int>(platform::Val(item.left(width)));
}

// True when some cell of the long-term layer, day by day and period by period, satisfies the test; the
// answer falls at the first such cell.
bool anyLongTermCell(const ModelValues& m, const std::function<bool(int day, int period)>& test)
{
    for (int day = m.gFirstWeekday; day <= m.gLastWeekday; ++day)
        for (int period = 1; period <= m.gPeriodsPerDay; ++period)
            if (test(day, period))
                return true;
    return false;
}

bool hasGradeClasses(const ModelValues& m, int grade)
{
    // The bounds are tested before the element is read, so a grade number outside the array counts
    // as having no classes.
    return grade >= m.gClassesPerGrade.lbound() && grade <= m.gClassesPerGrade.ubound()
        && m.gClassesPerGrade[grade] > 0;
}

// The items of a list that count as chosen: every item with the "全部" box, else the selected ones.
QStringList chosenItems(const ListSnapshot& list, bool all)
{
    QStringList items;
    for (int i = 0; i < list.items.size(); ++i)
        if (all || list.isSelected(i))
            items << list.items[i];
    return items;
}

} // namespace

void Jsnjfw(const ModelValues& m, const PrintWindowState& s, PrintViewState& v)
{
    // Starting from the stored range leaves it as it was when none of the scopes below is set, as
    // with OptBj alone. OptNj gives one grade as both ends, or 0 and 0 when HNjh finds no current
    // grade.
    std::pair<int, int> range { v.mScopeFirstGrade, v.mScopeLastGrade };
    if (s.OptFw2)
        range = StageGradeRange(m.gSchoolType, 2);
    else if (s.OptFw3)
        range = StageGradeRange(m.gSchoolType, 3);
    else if (s.OptQx)
        range = { m.gFirstGrade, m.gLastGrade };
    else if (s.OptNj)
        range = { HNjh(m, s), HNjh(m, s) };
    v.mScopeFirstGrade = range.first;
    v.mScopeLastGrade = range.second;
}

QString HBxnjjh(const ModelValues& m, const PrintWindowState& s, PrintViewState& v)
{
    v.mSelectedGradeCount = 0;
    QList<int> grades;
    if (s.OptQx) {
        for (int g = m.gFirstGrade; g <= m.gLastGrade; ++g)
            grades << g;
    } else if (s.OptFw2 || s.OptFw3) {
        Jsnjfw(m, s, v);
        for (int g = v.mScopeFirstGrade; g <= v.mScopeLastGrade; ++g)
            grades << g;
    } else {
        for (int i = 0; i < s.LstNj.items.size(); ++i)
            if (s.LstNj.isSelected(i))
                grades << leadingCode(s.LstNj.items[i], 2);
    }
    QString list;
    // Grades without classes are dropped here, so callers can use each returned code as an index
    // into gClassesPerGrade, and the count matches the string's length divided by 2.
    for (int g : grades)
        if (hasGradeClasses(m, g)) {
            list += NumberZeroPadded(2, g);
            ++v.mSelectedGradeCount;
        }
    return list;
}

QString HBxbjjh(const ModelValues& m, const PrintWindowState& s, PrintViewState& v)
{
    QStringList classes;
    // Classes picked one by one bypass HBxnjjh, so v.mSelectedGradeCount keeps its earlier value
    // on this path.
    if (s.OptBj) {
        for (int i = 0; i < s.LstBj.items.size(); ++i)
            if (s.LstBj.isSelected(i))
                classes << s.LstBj.items[i].left(4);
    } else {
        for (const QString& grade : PackedItems(HBxnjjh(m, s, v), 2))
            for (int c = 1; c <= m.gClassesPerGrade[grade.toInt()]; ++c)
                classes << grade + NumberZeroPadded(2, c);
    }
    QString list;
    for (const QString& code : classes) {
        const int grade = leadingCode(code, 2);
        const int cls = static_cast<int>(platform::Val(code.mid(2, 2)));
        // A class needs one long-term cell that is neither empty nor course 000. With ChkHwkkb the
        // first cell visited already passes, before the timetable is read, so classes without
        // lessons are taken too.
        const bool taken = anyLongTermCell(m, [&](int day, int period) {
            if (s.ChkHwkkb)
                return true;
            const QString& cell = m.gClassTimetable(1, day, period, grade, cls);
            return !cell.isEmpty() && cell.left(3) != QStringLiteral("000");
        });
        if (taken)
            list += code;
    }
    // HBxkbzs counts by length, so a code left in twice would add a table.
    RemoveDuplicatePackedCodes(list, 4);
    return list;
}

QString HBxkcjh(const ModelValues& m, const PrintWindowState& s)
{
    QString list;
    for (const QString& item : chosenItems(s.LstKc, bool(s.ChkQbkc))) {
        const int course = leadingCode(item, 3);
        bool taken = bool(s.ChkHwkkb);
        // The search ends at the first class that has the course; both loop conditions test taken
        // for that. With ChkHwkkb it is true from the start and no cell is read.
        for (int g = m.gFirstGrade; g <= m.gLastGrade && !taken; ++g)
            for (int c = 1; c <= m.gClassesPerGrade[g] && !taken; ++c)
                taken = anyLongTermCell(m, [&](int day, int period) {
                    return leadingCode(m.gClassTimetable(1, day, period, g, c), 3) == course;
                });
        if (taken)
            list += NumberZeroPadded(3, course);
    }
    RemoveDuplicatePackedCodes(list, 3);
    return list;
}

QString HBxjsjh(const ModelValues& m, const PrintWindowState& s, PrintViewState& v)
{
    QString list;
    // Lesson changes and substitutions use the teacher list even when OptXzjsfs asks for the
    // choice by class and course.
    if (s.item() == PrintItem::LessonChanges || s.item() == PrintItem::Substitutions || s.OptXzjsfs == 0) {
        for (const QString& item : chosenItems(s.LstJs, bool(s.ChkQbjs))) {
            const int teacher = leadingCode(item, 3);
            if (m.gTeacherLessonCount[teacher] >= 1 || s.ChkHwkkb)
                list += NumberZeroPadded(3, teacher);
        }
    } else {
        Csbjxkjsjh(s, v);
        list = v.mClassCourseTeacherCodes;
    }
    // Teacher timetables and their overview need more than a lesson count or an entry in the class
    // data: the teacher must have a filled cell in the long-term layer, else the table would be
    // blank. ChkHwkkb keeps such teachers.
    if (s.item() == PrintItem::Timetables
        && (s.kind() == TimetableKind::Teacher || s.kind() == TimetableKind::TeacherOverview)
        && !s.ChkHwkkb) {
        QString kept;
        for (const QString& code : PackedItems(list, 3)) {
            const int teacher = code.toInt();
            if (anyLongTermCell(m, [&](int day, int period) {
                    return !m.gTeacherTimetable(1, day, period, teacher).isEmpty();
                }))
                kept += code;
        }
        list = kept;
    }
    return list;
}

QString HBxjshijh(const ModelValues& m, const PrintWindowState& s)
{
    QString list;
    for (const QString& item : chosenItems(s.LstJshi, bool(s.ChkQbjshi))) {
        const int room = leadingCode(item, 3);
        if (s.ChkHwkkb || m.gRoomLessonCount[room] > 0)
            list += NumberZeroPadded(3, room);
    }
    return list;
}

int HBxkbzs(const ModelValues& m, const PrintWindowState& s, PrintViewState& v)
{
    const PrintItem k = s.item();
    const TimetableKind t = s.kind();
    // Class codes are four characters wide and the others three, so "07010702" is 2 tables. Each
    // divisor must match the width its function packs. Items that match no group count as 1 table,
    // whatever is selected.
    if ((k == PrintItem::Timetables && (t == TimetableKind::Class || t == TimetableKind::SchoolOverview))
        || k == PrintItem::HeadTeachers || k == PrintItem::ClassCourses || k == PrintItem::TeachersByGrade)
        return static_cast<int>(HBxbjjh(m, s, v).size()) / 4;
    if ((k == PrintItem::Timetables && (t == TimetableKind::Teacher || t == TimetableKind::TeacherOverview))
        || k == PrintItem::TeacherAssignments || k == PrintItem::TeacherNames)
        return static_cast<int>(HBxjsjh(m, s, v).size()) / 3;
    if ((k == PrintItem::Timetables && (t == TimetableKind::Room || t == TimetableKind::RoomOverview))
        || k == PrintItem::RoomUsage)
        return static_cast<int>(HBxjshijh(m, s).size()) / 3;
    if ((k == PrintItem::Timetables && t == TimetableKind::SubjectOverview)
        || k == PrintItem::TeachersBySubject)
        return static_cast<int>(HBxkcjh(m, s).size()) / 3;
    return 1;
}

QString HDyzt(const PrintWindowState& s, int field)
{
    const QString name = printSetting(s.HXmkb(), field);
    // Shortens the stored text: "仿宋_GB2312" becomes "仿宋", "Times New Roman" its last five
    // characters "Roman", and a name of up to five characters stays whole.
    const QString head = name.left(2);
    if (head == QStringLiteral("仿宋") || head == QStringLiteral("宋体") || head == QStringLiteral("楷体"))
        return head;
    return name.size() < 6 ? name : name.right(5);
}

int HNjh(const ModelValues& m, const PrintWindowState& s)
{
    const int i = s.LstNj.current;
    if (i < 0 || i >= s.LstNj.items.size())
        return 0;
    // Mid counts from 1, so this drops the two-digit code: "07初一" leaves "初一". The grade is then
    // found by name, the first match winning; 0 means no current item or no grade of that name.
    const QString name = platform::Mid(s.LstNj.items[i], 3);
    for (int g = m.gFirstGrade; g <= m.gLastGrade; ++g)
        if (m.gGradeNames[g] == name)
            return g;
    return 0;
}

// ---- The same of the program's model -------------------------------------------------------------------

void Jsnjfw(const PrintWindowState& s, PrintViewState& v)
{
    Jsnjfw(gModel, s, v);
}

QString HBxnjjh(const PrintWindowState& s, PrintViewState& v)
{
    return HBxnjjh(gModel, s, v);
}

QString HBxbjjh(const PrintWindowState& s, PrintViewState& v)
{
    return HBxbjjh(gModel, s, v);
}

QString HBxkcjh(const PrintWindowState& s)
{
    return HBxkcjh(gModel, s);
}

QString HBxjsjh(const PrintWindowState& s, PrintViewState& v)
{
    return HBxjsjh(gModel, s, v);
}

QString HBxjshijh(const PrintWindowState& s)
{
    return HBxjshijh(gModel, s);
}

// Not a plain read: counting classes outside OptBj resets v.mSelectedGradeCount, and counting
// teachers by class and course also replaces the stored class, course and teacher sets.
int HBxkbzs(const PrintWindowState& s, PrintViewState& v)
{
    return HBxkbzs(gModel, s, v);
}

int HNjh(const PrintWindowState& s)
{
    return HNjh(gModel, s);
}

} // namespace output
