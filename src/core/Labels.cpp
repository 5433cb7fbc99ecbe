/*
 * Turns the numbers of the timetable model into the Chinese words shown for days, periods, school
 * types, classes, unified lessons and courses, and edits packed code lists. The text functions for
 * lists cut them into items with PackedItems, read the digits of an item as table indexes and join
 * the names found there. Where a function has two forms, the shorter one passes gModel, and where
 * needed the output method, to the one that takes a model. BuildWeekdayNames has to run before
 * DayPeriodText, which reads a column it fills; DayPeriodListText needs just the day marks in
 * column 0.
 */
#include "core/Labels.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"

#include <algorithm>
#include <vector>

namespace Module1 {

using platform::Code;
using platform::kFullBlank;
using platform::Left;
using platform::Mid;
using platform::Trim;

namespace {

int value(const QString& s)
{
    return int(platform::Val(s));
}

// Only the value 1 selects worksheet output; any other value gives the full-width forms.
bool outputToWorksheet()
{
    return gOutputToExcel == 1;
}

// The range is U+FF10 to U+FF19, so an ASCII digit does not count. An empty name gives false
// before front() is read.
bool startsWithFullWidthDigit(const QString& s)
{
    return !s.isEmpty() && s.front() >= QChar(0xFF10) && s.front() <= QChar(0xFF19);
}

// The trailing partial item of a packed list, kept as it is by the list helpers.
QString partialTail(const QString& list, int width)
{
    // Integer division drops the remainder: 7 characters at width 4 give 7 / 4 * 4 = 4, so the
    // tail is the 3 characters from index 4 on. The width must not be zero here.
    return list.mid(list.size() / width * width);
}

// The class name from its third character on (the grade name cut off), trimmed.
QString classPart(const ModelValues& m, int grade, int cls)
{
    return Trim(Mid(m.gClassNames(grade, cls), 3));
}

// Reads just the first two digits of a 4-digit code, so "07000800" gives the names of grades 7 and
// 8 with nothing between them.
QString gradeNamesOf(const ModelValues& m, const QString& codes)
{
    QString out;
    for (const QString& item : PackedItems(codes, 4))
        out += m.gGradeNames[value(Left(item, 2))];
    return out;
}

} // namespace

// ---- Days and periods -------------------------------------------------------------------------------------

void BuildWeekdayNames()
{
    const bool twoWeeks = gDaysPerWeek > 7;
    // With two weeks this loop also gives days 8 to 14 the first-week prefix. The loop below then
    // overwrites them, so it has to come second.
    for (int d = 0; d <= 14; ++d) {
        gDayLabels(1, d) = (twoWeeks ? QStringLiteral("单") : QStringLiteral("周")) + gDayLabels(0, d);
        gDayLabels(2, d) = (twoWeeks ? QStringLiteral("单周") : QStringLiteral("星期")) + gDayLabels(0, d);
    }
    if (twoWeeks) {
        // Days of the second week borrow the mark of the same weekday in the first: day 10 reads
        // the mark of day 10 - 7 = 3.
        for (int d = 8; d <= 14; ++d) {
            gDayLabels(1, d) = QStringLiteral("双") + gDayLabels(0, d - 7);
            gDayLabels(2, d) = QStringLiteral("双周") + gDayLabels(0, d - 7);
        }
    }
}

QString DayPeriodText(int day, int period)
{
    return DayPeriodText(gModel, day, period);
}

QString DayPeriodText(const ModelValues& m, int day, int period)
{
    return m.gDayLabels(2, day) + QStringLiteral("第") + NumberText(period) + QStringLiteral("节");
}

QString DayPeriodListText(const QString& dayPeriodCodes)
{
    return DayPeriodListText(gModel, dayPeriodCodes);
}

QString DayPeriodListText(const ModelValues& m, const QString& dayPeriodCodes)
{
    const QStringList items = PackedItems(dayPeriodCodes, 4);
    QString out;
    QString previousMark;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString& mark = m.gDayLabels(0, value(Left(items[i], 2)));
        // The mark is compared with that of the item just before. Codes of one day must therefore
        // stand together in the list; if another day comes between them, the day name is written
        // again.
        if (i == 0 || mark != previousMark)
            out += QStringLiteral("周") + mark + QStringLiteral("第");
        else
            out += QStringLiteral("、");
        out += ToFullWidth(NumberText(value(Mid(items[i], 3, 2))));
        previousMark = mark;
    }
    // One closing word serves the whole list, so an empty list has to skip it to stay empty.
    if (!items.isEmpty())
        out += QStringLiteral("节");
    return out;
}

QString PeriodLabel(const ModelValues& m, int period)
{
    const bool earlyStudy = m.gEarlyStudyFirstPeriod == 1;
    // Period 1 is handled before the shift by one, otherwise it would be shown as number 0.
    if (earlyStudy && period == 1)
        return QStringLiteral("早自习");
    const int shown = earlyStudy ? period - 1 : period;
    return QStringLiteral("第") + FullWidthNumberBlankPadded(1, shown) + QStringLiteral("节");
}

QString PeriodLabel(int period)
{
    return PeriodLabel(gModel, period);
}

QString PeriodHeading(const ModelValues& m, int period, bool worksheet)
{
    if (m.gEarlyStudyFirstPeriod == 1) {
        if (period == 1)
            return QStringLiteral("早自习");
        const int shown = period - 1;
        if (worksheet)
            return NumberText(shown);
        // Fills up to the three characters of the word for period 1: period 10 is shown as 9, one
        // digit between two blanks, and period 11 as 10, two digits and one blank.
        return shown < 10 ? kFullBlank + FullWidthNumberBlankPadded(1, shown) + kFullBlank
                          : FullWidthNumberBlankPadded(1, shown) + kFullBlank;
    }
    if (worksheet)
        return NumberText(period);
    return FullWidthNumberBlankPadded(2, period);
}

QString PeriodHeading(int period)
{
    return PeriodHeading(gModel, period, outputToWorksheet());
}

// ---- School ----------------------------------------------------------------------------------------------

QStringList SchoolTypeNames()
{
    // The position is the key: SchoolTypeName looks a type up at type - 1, so inserting or moving
    // a name renames other types.
    return { QStringLiteral("大学中专职校"), QStringLiteral("完全中学"), QStringLiteral("高级中学"),
        QStringLiteral("初级中学"), QStringLiteral("完中和职业(补习)班"),
        QStringLiteral("高中和职业(补习)班"), QStringLiteral("小学"), QStringLiteral("九年制学校"),
        QStringLiteral("十二年制学校"), QStringLiteral("十六年制学校"), QStringLiteral("幼儿园"),
        QStringLiteral("预备班和初级中学"), QStringLiteral("预备班和完全中学") };
}

QString SchoolTypeName(int type, int universityYears)
{
    // Type 10 has two names and the list holds the one for four years, so the other must be
    // returned before the lookup.
    if (type == 10 && universityYears != 4)
        return QStringLiteral("十七年制学校");
    const QStringList names = SchoolTypeNames();
    // Types 0 and 1 both give index 0. A negative type gives a negative index and type 14 gives
    // 13, one past the last name; both fail the range test below.
    const int index = type == 0 ? 0 : type - 1;
    return index >= 0 && index < names.size() ? names[index] : QString();
}

// ---- Classes and unified lessons
// ----------------------------------------------------------------------------

QString HeadTeacherClassCode(int teacher)
{
    return HeadTeacherClassCode(gModel, teacher);
}

QString HeadTeacherClassCode(const ModelValues& m, int teacher)
{
    // Without this test, teacher 0 would match the first class whose head teacher entry is 0.
    if (teacher <= 0)
        return {};
    for (int g = std::max(m.gFirstGrade, 1); g <= m.gLastGrade; ++g) {
        for (int c = 1; c <= m.gClassesPerGrade[g]; ++c)
            if (m.gHeadTeacher(g, c) == teacher)
                return Code(g, 2) + Code(c, 2);
    }
    return {};
}

QString ClassListText(const QString& classCodes)
{
    return ClassListText(gModel, classCodes, outputToWorksheet());
}

QString ClassListText(const ModelValues& m, const QString& classCodes, bool worksheet)
{
    struct Item {
        int grade;
        int cls;
    };
    // Runs of consecutive codes: a new run starts wherever a code is not the previous one plus one.
    std::vector<std::vector<Item>> runs;
    int previous = 0;
    for (const QString& code : PackedItems(classCodes, 4)) {
        const int v = value(code);
        // Codes are compared as whole numbers in list order: 0703 after 0702 continues a run, 0702
        // after 0703 starts a new one. The test for no runs gives the first code its run even if
        // it is 0001, which equals the starting value 0 plus one.
        if (runs.empty() || v != previous + 1)
            runs.emplace_back();
        runs.back().push_back({ value(Left(code, 2)), value(Mid(code, 3, 2)) });
        previous = v;
    }

    const QString blank(kFullBlank);
    QString out;
    // The grade last written. The range branch stores the whole grade name, the class branch the
    // first two characters of its text, so the two agree for grade names of two characters.
    QString lastGrade;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::vector<Item>& run = runs[r];
        const bool lastRun = r + 1 == runs.size();
        const bool oneGrade = std::all_of(
            run.begin(), run.end(), [&](const Item& i) { return i.grade == run.front().grade; });
        // A run of two is written class by class, and so is one that crosses grades, such as 0799
        // followed by 0800. For 0701 to 0703 the check is 3 - 1 + 1 = 3.
        if (run.size() >= 3 && oneGrade && run.back().cls - run.front().cls + 1 == int(run.size())) {
            // A range: 初一1班～3班
            const QString& gradeName = m.gGradeNames[run.front().grade];
            if (gradeName != lastGrade) {
                lastGrade = gradeName;
                out += gradeName;
                if (startsWithFullWidthDigit(gradeName))
                    out += QStringLiteral("级");
            }
            out += classPart(m, run.front().grade, run.front().cls)
                + (worksheet ? QStringLiteral("~") : QStringLiteral("～"))
                + classPart(m, run.back().grade, run.back().cls) + blank;
            continue;
        }

        // Class by class: a new grade starts with its name, later classes of the grade follow after "／".
        bool marked = false;
        for (std::size_t k = 0; k < run.size(); ++k) {
            const Item& item = run[k];
            const bool lastOfRun = k + 1 == run.size();
            const QString& gradeName = m.gGradeNames[item.grade];
            QString text = gradeName;
            if (gradeName != lastGrade && k == 0 && startsWithFullWidthDigit(gradeName))
                text += QStringLiteral("级");
            text += classPart(m, item.grade, item.cls);

            // The grade counts as unchanged when the first two characters of the text equal those
            // kept from before. The other branch then cuts them off with Mid(text, 3), so 0701 and
            // 0702 show the grade name once and join the two classes with a slash.
            if (Left(text, 2) != lastGrade) {
                if (!out.isEmpty()) {
                    out = Trim(out) + (worksheet ? QStringLiteral(" ") : blank) + platform::TrimLeft(text);
                    if (lastOfRun)
                        out += blank;
                } else {
                    out = platform::TrimLeft(text);
                }
                // Set when the grade changes after an earlier one was written. Such a run gets one
                // more blank after it, unless it is the last.
                if (!lastGrade.isEmpty())
                    marked = true;
            } else {
                out = Trim(out) + (worksheet ? QStringLiteral("/") : QStringLiteral("／")) + Mid(text, 3);
                if (lastOfRun && !lastRun)
                    out += blank;
            }
            lastGrade = Left(text, 2);
        }
        if (marked && !lastRun)
            out += blank;
    }
    return Trim(out);
}

QString UnifiedLessonClassListText(int lesson)
{
    return UnifiedLessonClassListText(gModel, lesson, outputToWorksheet());
}

QString UnifiedLessonClassListText(const ModelValues& m, int lesson, bool worksheet)
{
    const QString& scope = m.gUnifiedLessonScopes[lesson];
    // This must be tested first: the class digits of "0000" are also "00", so it would otherwise
    // be read as a list of grades.
    if (scope == QLatin1String("0000"))
        return QStringLiteral("全校");
    // The first code decides for the entire scope, so a scope must hold either grades or classes,
    // not a mix.
    if (Mid(scope, 3, 2) == QLatin1String("00"))
        return gradeNamesOf(m, scope);
    return ClassListText(m, scope, worksheet);
}

QString UnifiedLessonScopeText(int lesson)
{
    return UnifiedLessonScopeText(gModel, lesson, outputToWorksheet());
}

QString UnifiedLessonScopeText(const ModelValues& m, int lesson, bool worksheet)
{
    // The kind outranks the scope: kinds 5 and 6 do not look at it, and kind 7 reads its codes as
    // grades whatever their class digits are.
    const QString& kind = m.gUnifiedLessons(1, lesson);
    if (kind == QLatin1String("5") || kind == QLatin1String("6"))
        return QStringLiteral("全校");
    if (kind == QLatin1String("7"))
        return gradeNamesOf(m, m.gUnifiedLessonScopes[lesson]);
    if (m.gUnifiedLessonScopes[lesson].isEmpty())
        return {};
    return UnifiedLessonClassListText(m, lesson, worksheet);
}

// Row 3 of gUnifiedLessons lists the day-and-period codes of a lesson and row 2 its classes.
// "0000" stands for the whole school only when it is the entire field; otherwise the class needs
// its own code in the list.
int FindUnifiedLessonAt(int grade, int cls, int day, int period)
{
    const QString classCode = Code(grade, 2) + Code(cls, 2);
    const QString dayPeriod = Code(day, 2) + Code(period, 2);
    for (int i = 1; i <= gUnifiedLessonCount; ++i) {
        if (!PackedListContains(gUnifiedLessons(3, i), dayPeriod, 4))
            continue;
        const QString& classes = gUnifiedLessons(2, i);
        if (classes == QLatin1String("0000") || PackedListContains(classes, classCode, 4))
            return i;
    }
    return 0;
}

QString TeacherCoursesText(int teacher)
{
    QString out;
    // An item is three digits of course and two of grade: "01407" is course 14 in grade 7.
    for (const QString& item : PackedItems(gTeacherCourseGrades[teacher], 5)) {
        out += gCourseShortNames[value(Left(item, 3))];
        const QString gradePart = Mid(item, 4, 2);
        if (gradePart == QLatin1String("18")) {
            out += QStringLiteral("全校");
        } else if (gradePart == QLatin1String("19")) {
            out += QStringLiteral("多级");
        } else if (gradePart == QLatin1String("20")) {
            out += QStringLiteral("统一");
        } else {
            const QString& name = gGradeNames[value(gradePart)];
            // A one-character grade name gets a blank in front, so that it takes two characters
            // like the special words above.
            if (name.size() == 1)
                out += kFullBlank;
            out += name;
        }
    }
    return out;
}

// ---- Packed code lists ----------------------------------------------------------------------------------

QStringList PackedItems(const QString& list, int width)
{
    QStringList items;
    // This also keeps the division below from dividing by zero.
    if (width <= 0)
        return items;
    const qsizetype n = list.size() / width;
    items.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        items.append(list.mid(i * width, width));
    return items;
}

bool PackedListContains(const QString& list, const QString& item, int width)
{
    if (width <= 0)
        return false;
    // Stepping by the width keeps matches on item boundaries: at width 4, "10701080" does not
    // contain "0701", though those digits occur at offset 1. An item whose length differs from the
    // width is not found.
    for (qsizetype i = 0; i + width <= list.size(); i += width)
        if (QStringView(list).mid(i, width) == item)
            return true;
    return false;
}

void SortPackedCodes(QString& list, int width)
{
    QStringList items = PackedItems(list, width);
    std::stable_sort(items.begin(), items.end(),
        [](const QString& a, const QString& b) { return platform::Val(a) < platform::Val(b); });
    // The right side is built before the assignment, so partialTail still sees the old list.
    list = items.join(QString()) + partialTail(list, width);
}

void RemoveDuplicatePackedCodes(QString& list, int width)
{
    QStringList kept;
    // At width 3, "003001003" becomes "003001".
    for (const QString& item : PackedItems(list, width))
        if (!kept.contains(item))
            kept.append(item);
    list = kept.join(QString()) + partialTail(list, width);
}

void RemoveCodeFromList(QString& list, int deletedCode)
{
    if (deletedCode <= 0)
        return; // no deletion pending: lowering every code would renumber the whole list
    QStringList items = PackedItems(list, 3);
    const QString tail = partialTail(list, 3);
    bool removed = false;
    // Goes backwards so that removeAt shifts only items already handled. With 5 deleted,
    // "002005007" has 007 lowered to 006, 005 dropped and 002 kept, which gives "002006".
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        const int v = value(items[i]);
        if (v > deletedCode) {
            items[i] = Code(v - 1, 3);
        } else if (v == deletedCode) {
            items.removeAt(i);
            removed = true;
        }
    }
    list = items.join(QString()) + tail;
    // A list that was empty from the start stays empty, and a leftover partial item also keeps
    // "000" from being written.
    if (removed && list.isEmpty())
        list = QStringLiteral("000");
}

void RemoveCodeFromList()
{
    RemoveCodeFromList(gCodeListScratch, gDeletedTeacherCode);
}

} // namespace Module1
