// Page ⑥'s do-not-schedule entries without widgets.
#include "setup/ConditionsBlocks.h"

#include "core/CellCoding.h"
#include "core/ConditionsReader.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"

#include <algorithm>

namespace setup {

using namespace Module1;

// Gives the same set of cells the same text whatever order they were picked in: day 2 period 1 and
// day 1 period 3, picked twice, become "01030201". The sort has to come first because unique drops
// only neighbouring duplicates.
QString packDayPeriods(std::vector<DayPeriod> cells)
{
    std::sort(cells.begin(), cells.end(), [](const DayPeriod& a, const DayPeriod& b) {
        return a.day != b.day ? a.day < b.day : a.period < b.period;
    });
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    QString packed;
    for (const DayPeriod& c : cells)
        packed += NumberZeroPadded(2, c.day) + NumberZeroPadded(2, c.period);
    return packed;
}

std::vector<DayPeriod> unpackDayPeriods(const QString& packed)
{
    // Four characters make one cell, two for the day and two for the period. The numbers are not
    // range-checked here; markBlockEntry does that against the timetable's bounds.
    std::vector<DayPeriod> cells;
    for (const QString& code : PackedItems(packed, 4))
        cells.push_back({ platform::ValInt(code.left(2)), platform::ValInt(code.mid(2, 2)) });
    return cells;
}

namespace {

// Both scope words are two characters long, and blockEntryChoiceOf skips them with a fixed 2; a
// word of another length would need those offsets changed too.
constexpr char16_t kGradeScopeStart[] = u"年级";
constexpr char16_t kCourseScopeStart[] = u"课程";
constexpr char16_t kAllCourses[] = u"全部";

// Also packs course codes. Each code takes three digits, sorted and without duplicates: 12, 3, 12
// become "003012".
QString packedTeacherCodes(const QList<int>& codes)
{
    QList<int> sorted = codes;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    QString packed;
    for (int t : sorted)
        packed += NumberZeroPadded(3, t);
    return packed;
}

} // namespace

BlockEntry blockEntryOf(const BlockEntryChoice& choice)
{
    BlockEntry e;
    e.periods = packDayPeriods(choice.periods);
    e.reason = cleanBlockReason(choice.reason);
    if (choice.byGradeAndCourse) {
        // A grade-and-course entry keeps its whole scope in the teachers text, and everyone stays
        // empty; the leading word is what tells it from a list of teacher codes when it is read
        // back.
        e.teachers = QString::fromUtf16(kGradeScopeStart) + choice.grades
            + QString::fromUtf16(kCourseScopeStart)
            + (choice.allCourses ? QString::fromUtf16(kAllCourses) : packedTeacherCodes(choice.courses));
        return e;
    }
    // When both options are chosen, all teachers wins. Head teachers, in contrast, can be combined
    // with further teachers listed by code.
    if (choice.allTeachers)
        e.everyone = QString::fromUtf16(conditionsfile::kAllTeachers);
    else if (choice.allHeadTeachers)
        e.everyone = QString::fromUtf16(conditionsfile::kAllHeadTeachers);
    // Every teacher is named already when the entry is for all of them.
    const QString listed = choice.allTeachers ? QString() : packedTeacherCodes(choice.teachers);
    // "0" stands for no teacher listed by code; blockEntryChoiceOf and teachersOfBlockEntry both
    // test for it before they unpack codes.
    e.teachers = listed.isEmpty() ? QStringLiteral("0") : listed;
    return e;
}

BlockEntryChoice blockEntryChoiceOf(int e)
{
    BlockEntryChoice c;
    // An entry number out of range gives an empty choice instead of reading past the array.
    if (e < 1 || e > gTeacherBlockCount || !gTeacherBlocks.inBounds({ 4, e }))
        return c;
    c.periods = unpackDayPeriods(gTeacherBlocks(1, e));
    c.reason = gTeacherBlocks(2, e);
    c.allTeachers = gTeacherBlocks(3, e) == QString::fromUtf16(conditionsfile::kAllTeachers);
    c.allHeadTeachers = gTeacherBlocks(3, e) == QString::fromUtf16(conditionsfile::kAllHeadTeachers);
    const QString& teachers = gTeacherBlocks(4, e);
    if (teachers.startsWith(QString::fromUtf16(kGradeScopeStart))) {
        c.byGradeAndCourse = true;
        const qsizetype at = teachers.indexOf(QString::fromUtf16(kCourseScopeStart));
        // With two characters of grades, the course word is found at 4, so mid(2, 2) takes the
        // grades and the courses start at 6. Without a course word, -1 takes the whole rest as
        // grades and the courses stay empty.
        c.grades = teachers.mid(2, at < 0 ? -1 : at - 2);
        const QString courses = at < 0 ? QString() : teachers.mid(at + 2);
        c.allCourses = courses == QString::fromUtf16(kAllCourses);
        if (!c.allCourses)
            for (const QString& code : PackedItems(courses, 3))
                c.courses << platform::ValInt(code);
        return c;
    }
    if (teachers != QStringLiteral("0"))
        for (const QString& code : PackedItems(teachers, 3))
            if (platform::ValInt(code) > 0)
                c.teachers << platform::ValInt(code);
    return c;
}

QString cleanBlockReason(const QString& typed)
{
    QString r = typed;
    // Trimming comes last, so that blanks which stood before a removed line break at the end go as
    // well.
    r.replace(QLatin1Char(','), QChar(0xFF0C));
    r.remove(QLatin1Char('\r'));
    r.remove(QLatin1Char('\n'));
    return platform::Trim(r);
}

// Returns the message for the first thing missing, or an empty text when the entry can be
// confirmed. Deleting needs no choice at all.
QString blockEntryMissing(const QString& mode, const BlockEntryChoice& choice)
{
    if (mode == QStringLiteral("删除"))
        return {};
    if (mode != QStringLiteral("添加") && mode != QStringLiteral("修改"))
        return QStringLiteral("请先选择“添加”、“修改”或“删除”。");
    if (choice.periods.empty())
        return QStringLiteral("请先在表格里点选不排的节次。");
    // Tests the cleaned reason, so one made only of blanks or line breaks counts as missing.
    if (cleanBlockReason(choice.reason).isEmpty())
        return QStringLiteral("请先选择“不排原因”。");
    if (choice.byGradeAndCourse) {
        if (choice.grades.isEmpty())
            return QStringLiteral("请先选择年级。");
        if (!choice.allCourses && choice.courses.isEmpty())
            return QStringLiteral("请先选择课程。");
        return {};
    }
    if (!choice.allTeachers && !choice.allHeadTeachers && choice.teachers.isEmpty())
        return QStringLiteral("请先添加不排的教师（或选中“全校教师”、“全校班主任”）。");
    return {};
}

bool blockEntryConfirmable(const QString& mode, const BlockEntryChoice& choice)
{
    return blockEntryMissing(mode, choice).isEmpty();
}

QStringList blockStageWords(int schoolType)
{
    switch (schoolType) {
    case 2:
        return { QStringLiteral("初中"), QStringLiteral("高中") };
    case 8:
        return { QStringLiteral("小学"), QStringLiteral("初中") };
    case 9:
        return { QStringLiteral("小学"), QStringLiteral("初中"), QStringLiteral("高中") };
    default:
        return {};
    }
}

namespace {

void setBlockEntry(int e, const BlockEntry& entry)
{
    gTeacherBlocks(1, e) = entry.periods;
    gTeacherBlocks(2, e) = entry.reason;
    gTeacherBlocks(3, e) = entry.everyone;
    gTeacherBlocks(4, e) = entry.teachers;
}

// The teachers an entry names itself (not those of a grade-and-course entry, whom the scheduling window
// finds by their lessons).
QList<int> teachersOfBlockEntry(int e)
{
    // A teacher can appear twice, for instance as head of two classes or as head teacher and
    // listed by code; marking the same cell again changes nothing.
    QList<int> out;
    if (gTeacherBlocks(3, e) == QString::fromUtf16(conditionsfile::kAllTeachers)) {
        for (int t = 1; t <= gTeacherCount; ++t)
            out << t;
        return out;
    }
    if (gTeacherBlocks(3, e) == QString::fromUtf16(conditionsfile::kAllHeadTeachers))
        for (int g = gFirstGrade; g <= gLastGrade && g >= 1; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                if (gHeadTeacher.inBounds({ g, c }) && gHeadTeacher(g, c) > 0)
                    out << gHeadTeacher(g, c);
    const QString& listed = gTeacherBlocks(4, e);
    if (listed != QStringLiteral("0") && !listed.startsWith(QString::fromUtf16(kGradeScopeStart)))
        for (const QString& code : PackedItems(listed, 3))
            out << platform::ValInt(code);
    return out;
}

// Sets (or, with clear, empties where it stands) the entry's block digit in its teachers' cells of both
// layers. Setting fills free cells only: a lesson already there stays.
void markBlockEntry(int e, bool clear)
{
    // The digit, the teachers and the cells are all read from the stored entry, so old marks can
    // be cleared only while the old entry is still in gTeacherBlocks.
    const QString digit = TeacherBlockCodeOfReason(gTeacherBlocks(2, e));
    const QList<int> teachers = teachersOfBlockEntry(e);
    for (const DayPeriod& dp : unpackDayPeriods(gTeacherBlocks(1, e)))
        for (int t : teachers)
            for (int layer = 1; layer <= 2; ++layer) {
                // Days, periods and listed codes come unchecked from packed text; those outside
                // the timetable are passed over.
                if (!gTeacherTimetable.inBounds({ layer, dp.day, dp.period, t }))
                    continue;
                QString& cell = gTeacherTimetable(layer, dp.day, dp.period, t);
                // Only the entry's own digit is emptied, so lessons and marks with another digit
                // survive. An overlapping entry with the same digit loses its mark too, which is
                // why callers set all entries again after clearing.
                if (clear && cell == digit)
                    cell.clear();
                else if (!clear && cell.isEmpty())
                    cell = digit;
            }
}

// The teacher timetable in memory follows the entries at once, so that scheduling in this run already
// keeps to them: the marks of an entry that changed or went are taken out, every entry's marks set again.
void markAllBlockEntries()
{
    for (int e = 1; e <= gTeacherBlockCount; ++e)
        markBlockEntry(e, false);
}

} // namespace

void addBlockEntry(const BlockEntry& entry)
{
    // The count goes up first because it is also the new entry's column. The array grows only when
    // that column is not there yet, and existing entries are kept.
    ++gTeacherBlockCount;
    if (!gTeacherBlocks.inBounds({ 4, gTeacherBlockCount }))
        gTeacherBlocks.redimPreserve({ { 1, 4 }, { 1, gTeacherBlockCount } });
    setBlockEntry(gTeacherBlockCount, entry);
    markBlockEntry(gTeacherBlockCount, false);
}

void replaceBlockEntry(int e, const BlockEntry& entry)
{
    if (e < 1 || e > gTeacherBlockCount)
        return;
    // The order is fixed: clear with the old entry, store the new one, then mark every entry,
    // which also restores marks shared with others.
    markBlockEntry(e, true);
    setBlockEntry(e, entry);
    markAllBlockEntries();
}

void removeBlockEntry(int e)
{
    if (e < 1 || e > gTeacherBlockCount)
        return;
    // Must run before the shift below, which overwrites the entry's reason, teachers and periods.
    markBlockEntry(e, true);
    // Later entries move down by one: with five entries, removing 2 moves 3, 4 and 5 to 2, 3 and
    // 4, and column 5 is then emptied. Entry numbers above e therefore change.
    for (int i = e; i < gTeacherBlockCount; ++i)
        for (int col = 1; col <= 4; ++col)
            gTeacherBlocks(col, i) = gTeacherBlocks(col, i + 1);
    for (int col = 1; col <= 4; ++col)
        gTeacherBlocks(col, gTeacherBlockCount).clear();
    // Lowered only after the last column is emptied, and before the marks are set again, so that
    // the loop covers just the remaining entries.
    --gTeacherBlockCount;
    markAllBlockEntries();
}

QString blockEntryListItem(int e)
{
    // Shows at most the first four characters of the reason, so entries with similar reasons
    // differ only by number.
    return NumberBlankPadded(3, e) + gTeacherBlocks(2, e).left(4);
}

} // namespace setup
