/*
 * Combines a second scheduling file's timetable with the open one held in the global model. The
 * other file's unified lessons and class blocks are read first, and the cells are checked against
 * the open file's counts of courses, teachers and rooms. Then the target days and periods are
 * worked out. A failure up to that point returns with the globals untouched, so new checks belong
 * before gMergedTimetable is set. After it the unified lessons are replaced, the open cells are
 * moved where needed, the other cells are written in, and the day and period globals follow.
 */
#include "shell/TimetableMerge.h"

#include "core/FileLimits.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/FieldReader.h"
#include "platform/TextFile.h"
#include "platform/VbString.h"
#include "schedule/ChecksSupport.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "shell/TimetableCompare.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Module1;

namespace shell {

namespace {

// The digit pattern comes first so that toInt sees only whole three-digit codes. Only the upper
// bound is tested: with hi 11, "001011" passes and "001012" does not.
bool codesWithin(const QString& packed, int hi)
{
    static const QRegularExpression digits(QStringLiteral("^(\\d{3})*$"));
    if (!digits.match(packed).hasMatch())
        return false;
    for (const QString& code : PackedItems(packed, 3))
        if (code.toInt() > hi)
            return false;
    return true;
}

// The caller must have made sure of six fields, as they are indexed without a check here. The
// teacher field may hold the literal word for the class teacher instead of codes, and the room
// field may be empty.
bool unifiedLessonFits(const QStringList& f)
{
    // As whole numbers, rounded as the merge reads them later; a number beyond any code does not fit.
    const double kind = std::nearbyint(platform::Val(f[0]));
    const double course = std::nearbyint(platform::Val(f[3]));
    return kind >= 5 && kind <= 8 && course >= 0 && course < gCourseCount
        && (f[4] == u"班主任" || codesWithin(f[4], gTeacherCount))
        && (f[5].isEmpty() || codesWithin(f[5], gRoomCount));
}

// The number a cell text begins with (its leading digits).
qint64 leadingNumber(const QString& cell)
{
    qint64 n = 0;
    for (QChar ch : cell) {
        // isDigit also accepts digits of other scripts, for which subtracting '0' would give
        // nonsense, hence the limit to ASCII. The cap on n ends long digit runs well before qint64
        // could overflow.
        if (!ch.isDigit() || ch.unicode() > 127 || n > 1'000'000'000'000LL)
            break;
        n = n * 10 + (ch.unicode() - '0');
    }
    return n;
}

// A cell is ten characters once its asterisks are gone: course, teacher and room of three digits
// each, then one more character. When that last one is above '4', the middle three are a unified
// lesson's number instead of a teacher. So "0120030057" is course 12, unified lesson 3 and room 5,
// and it needs unifiedCount to be at least 3.
bool cellFits(const QString& cell, int unifiedCount)
{
    // The merge skips cells by this same test, so a cell accepted here without a closer look is
    // not written to the model. Both places must keep the same limit.
    if (leadingNumber(cell) <= 9)
        return true; // not copied
    QString code = cell;
    code.remove(QLatin1Char('*'));
    if (code.size() != 10)
        return false;
    const int course = code.mid(0, 3).toInt();
    const int teacher = code.mid(3, 3).toInt();
    const int room = code.mid(6, 3).toInt();
    const bool unified = code.at(9) > QLatin1Char('4');
    return course < gCourseCount && room <= gRoomCount
        && (unified ? teacher >= 1 && teacher <= unifiedCount : teacher <= gTeacherCount);
}

// The packed class codes of the grades a grade lesson's scope names, from the open file's class counts.
QString classesOfGrades(const QString& scope)
{
    QString classes;
    // Only the first two digits of each group of four count. "0300" with two classes in grade 3
    // gives "03010302". A grade outside the array is skipped, as it could not be used as an index.
    for (const QString& group : PackedItems(scope, 4)) {
        const int g = group.left(2).toInt();
        if (g < 1 || g > gClassesPerGrade.ubound())
            continue;
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            classes += NumberZeroPadded(2, g) + NumberZeroPadded(2, c);
    }
    return classes;
}

struct ClassRef {
    int grade;
    int classNo;
};

QList<ClassRef> openClasses()
{
    QList<ClassRef> classes;
    for (int g = std::max(1, gFirstGrade); g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            classes.append({ g, c });
    return classes;
}

} // namespace

OtherUnifiedLessons readOtherUnifiedLessons(const QString& conditionsPath)
{
    OtherUnifiedLessons result;
    QStringList lines;
    if (!platform::readGbkLines(conditionsPath, lines))
        return result;
    qsizetype at = 0;
    while (at < lines.size() && platform::TrimRight(lines[at]) != u"'统一课次数：")
        ++at;
    // Also catches a heading that was not found, where at equals the number of lines.
    if (at + 1 >= lines.size())
        return result;
    // The range is tested before the cast to int, and the negated form also turns away a NaN. A
    // fraction such as 2.5 fails the last test.
    double count = 0;
    if (!platform::FieldReader::parseNumber(platform::FieldReader::splitFields(lines[at + 1]).value(0), count)
        || !(count >= 0 && count <= kMaxUnifiedLessons) || count != int(count))
        return result;
    if (count > 0) {
        // The line after the count is passed over, so lessons start three lines below the heading.
        // With the heading at index 40 and a count of 2, they are at 43 and 44, and at least 45
        // lines are needed.
        if (at + 2 + qsizetype(count) >= lines.size())
            return result;
        for (int i = 0; i < int(count); ++i) {
            const QStringList fields = platform::FieldReader::splitFields(lines[at + 3 + i]);
            // Lessons read so far stay in the result when a later one fails, so callers must look
            // at ok before using the list.
            if (fields.size() != 6 || !unifiedLessonFits(fields))
                return result;
            result.lessons << fields;
        }
    }
    result.ok = true;
    return result;
}

MergeResult mergeTimetable(const QString& conditionsPath, const QString& timetablePath, MergeItem item,
    const std::function<QString(const QString& prompt)>& askMorning)
{
    MergeResult result;
    const OtherUnifiedLessons unified = readOtherUnifiedLessons(conditionsPath);
    if (!unified.ok)
        return result;
    const QList<ClassRef> classes = openClasses();
    const OtherTimetableRead other = readOtherTimetable(timetablePath, int(classes.size()));
    if (other.status != OtherTimetableStatus::Read || other.table.classes.size() < classes.size())
        return result;
    // An empty list means the open file's unified lessons stay in force, so the cells' lesson
    // numbers are checked against whichever list will apply after the merge.
    const int unifiedCount = unified.lessons.isEmpty() ? gUnifiedLessonCount : int(unified.lessons.size());
    for (const OtherTimetable::ClassBlock& block : other.table.classes) {
        if (block.grade < std::max(1, gFirstGrade) || block.grade > gLastGrade || block.classNo < 1
            || block.classNo > gClassesPerGrade[block.grade])
            return result;
        for (const QStringList& day : block.days)
            for (const QString& cell : day)
                if (!cellFits(cell, unifiedCount))
                    return result;
    }

    // Where each file's days and periods go.
    const int d2 = other.table.days;
    const int p2 = other.table.periods;
    const int first = gFirstWeekday;
    const int last = gLastWeekday;
    const int p1 = gPeriodsPerDay;
    int newFirst = first, newLast = last, newPeriods = p1;
    int otherFirstDay = first, otherFirstPeriod = 1, openShift = 0;
    int evening = gEveningPeriods, morning = gMorningPeriods, afternoon = gAfternoonPeriods;
    if (item == MergeItem::Days) {
        // Open days 1 to 5 and two other days put the others on 6 and 7. Open days 6 and 7 put the
        // others from day 1, and more than five of them would run into the open days.
        if (first <= 1) {
            otherFirstDay = last + 1; // the open file is the weekday file
            newLast = last + d2;
        } else {
            otherFirstDay = 1; // the open file is the weekend file
            if (d2 > first - 1)
                return result;
        }
        newFirst = 1;
        if (newLast > 7)
            return result;
        if (p2 > p1) {
            evening = p2 - p1;
            newPeriods = p2;
        }
        result.resultText
            = QStringLiteral("每周") + NumberText(newLast - newFirst + 1) + QStringLiteral("天。");
    } else {
        newPeriods = p1 + p2;
        // In a periods merge both files start on the same weekday, so the longer week decides:
        // first 1, last 5 and six other days end on day 6.
        newLast = std::max(last, first + d2 - 1);
        if (newPeriods > kMaxPeriodIndex || newLast > 7)
            return result;
        // Evening periods equal to the whole day mean that the open file has nothing but evening
        // periods. With 3 open and 8 other periods the open ones move down by 8, the day has 11,
        // and a morning of 4 leaves an afternoon of 4.
        if (p1 == gEveningPeriods && p1 != p2) {
            // The open file holds the evening periods: the other file's day comes first, the open file's
            // periods move after it, and the merged day is divided anew.
            otherFirstPeriod = 1;
            openShift = p2;
            evening = p1;
            const int most = newPeriods - evening;
            for (;;) {
                const QString answer
                    = askMorning(QStringLiteral("合并正课补课后的课表的上午几节？")).trimmed();
                bool number = true;
                const int value = answer.isEmpty() ? 0 : answer.toInt(&number);
                // A failed conversion also yields 0, so the number flag is what tells bad text
                // from a real 0.
                if (number && value >= 0 && value <= most) {
                    morning = value;
                    break;
                }
            }
            afternoon = newPeriods - morning - evening;
        } else {
            // The open file's periods stay first; equal counts put the other file's after them too.
            otherFirstPeriod = p1 + 1;
            evening = std::min(p1, p2);
        }
        result.resultText = QStringLiteral("每天") + NumberText(newPeriods) + QStringLiteral("节。");
    }

    // Everything is read and fits: the model changes from here on, and from now on holds data that no
    // file of the open scheduling file may be overwritten with.
    gMergedTimetable = true;
    if (!unified.lessons.isEmpty()) {
        const int n = int(unified.lessons.size());
        gUnifiedLessons.redim({ { 1, 7 }, { 1, n } });
        gUnifiedLessonScopes.redim({ { 1, n } });
        gUnifiedLessonCount = n;
        for (int i = 1; i <= n; ++i) {
            const QStringList& f = unified.lessons[i - 1];
            gUnifiedLessons(1, i) = f[0];
            gUnifiedLessonScopes[i] = f[1];
            // For kind "7" the scope names grades, which are expanded into class codes here. The
            // scope as read is kept in gUnifiedLessonScopes.
            gUnifiedLessons(2, i) = f[0] == u"7" ? classesOfGrades(f[1]) : f[1];
            gUnifiedLessons(3, i) = f[2];
            gUnifiedLessons(4, i) = f[3];
            gUnifiedLessons(5, i) = f[4];
            gUnifiedLessons(6, i) = f[5];
        }
    }
    for (const ClassRef& k : classes) {
        // Periods are moved from the last to the first so that none is overwritten before it has
        // moved: 3 periods shifted by 2 go 3 to 5, 2 to 4, then 1 to 3. Clearing the source
        // matters because free cells of the other file are not copied and would leave old lessons
        // standing.
        if (openShift > 0)
            for (int layer = 1; layer <= 2; ++layer)
                for (int d = first; d <= last; ++d)
                    for (int p = p1; p >= 1; --p) {
                        QString& from = gClassTimetable(layer, d, p, k.grade, k.classNo);
                        gClassTimetable(layer, d, p + openShift, k.grade, k.classNo) = from;
                        from.clear();
                    }
    }
    // Has to follow the move above, since these cells land on the periods it has just emptied.
    for (const OtherTimetable::ClassBlock& block : other.table.classes.mid(0, classes.size())) {
        for (int di = 0; di < d2; ++di)
            for (int pi = 0; pi < p2; ++pi) {
                const QString& cell = block.days[di][pi];
                if (leadingNumber(cell) <= 9)
                    continue; // free and all-zero cells are not copied
                for (int layer = 1; layer <= 2; ++layer)
                    gClassTimetable(
                        layer, otherFirstDay + di, otherFirstPeriod + pi, block.grade, block.classNo)
                        = cell;
            }
    }
    gFirstWeekday = newFirst;
    gLastWeekday = newLast;
    gDaysPerWeek = newLast - newFirst + 1;
    gPeriodsPerDay = newPeriods;
    gEveningPeriods = evening;
    gMorningPeriods = morning;
    gAfternoonPeriods = afternoon;
    if (openShift > 0)
        gEveningAsMorning = 0;

    // The teacher and room timetables follow the merged class timetable, taken out and entered anew.
    schedule::SchedulingSession session;
    schedule::NullTimetableView view;
    schedule::TimetableStore store(session, view);
    schedule::checks::RebuildTeacherAndRoomTimetables(store);
    result.ok = true;
    return result;
}

} // namespace shell
