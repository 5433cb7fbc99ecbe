/*
 * Imports a whole-school timetable from a worksheet in two stages. The sheet's layout is
 * recognised from its fourth row, its periods and days are checked against the model, and each
 * lesson text is turned into a coded cell and staged. Only after the whole sheet has been read are
 * the staged cells written to both layers of the class timetable and the known ones passed to the
 * store. A sheet that is refused therefore changes no timetable cell, though gAppendBellSchedule
 * may already have been set. Lessons that cannot be placed are collected on the way and reported
 * together at the end.
 */
#include "adjust/KbImport.h"

#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

#include <vector>

namespace adjust {

using namespace Module1;

namespace {

// The coded form of a free period in a class that has courses: course, teacher, room and kind all
// zero.
const QString kEmptyLesson = QStringLiteral("0000000000");

// One converted period waiting to be written. When known is false the cell text is empty, so the
// class's period is cleared and the store is not called for it.
struct StagedCell {
    int g = 0, k = 0, d = 0, p = 0;
    QString cell;
    int course = 0, teacher = 0, room = 0;
    bool known = false;
};

QString cellText(const platform::Worksheet& sheet, int row, int column)
{
    return sheet.text(row, column);
}

// The footer line stands in the same column as the class names of the horizontal layout, so it has
// to be recognised before a class lookup is tried on it.
bool isFooter(const QString& text)
{
    return text.startsWith(u"本表使用");
}

double cellNumber(const QString& text)
{
    return platform::Val(text);
}

// A cell's text for the lesson: an empty cell merged with the cell before it (above in columns, to the
// left in rows) takes that cell's text as the sheet holds it.
QString importedLessonText(const platform::Worksheet& sheet, int row, int column, bool vertical)
{
    QString t = cellText(sheet, row, column);
    if (!t.isEmpty())
        return t;
    // An empty cell merged with the cell before it belongs to a run of one lesson (a double or longer
    // lesson merged on export): it takes the text of the run's first cell, so a run of three or more
    // comes back whole.
    const int r0 = vertical ? row - 1 : row, c0 = vertical ? column : column - 1;
    // The cell before must lie in the same merged area. In the vertical layout a cell merged only
    // sideways fails this and stays empty. With rows 6 to 8 merged, row 8 finds row 7 in the area
    // and takes the text of row 6.
    if (r0 >= 1 && c0 >= 1 && sheet.isMerged(row, column)) {
        const platform::CellRange area = sheet.mergeArea(row, column);
        if (area.contains(r0, c0))
            return cellText(sheet, area.firstRow, area.firstColumn);
    }
    return t;
}

// Reads one sheet into staged and problems. It keeps a reference to the sheet, which must outlive
// it, and staged may be only partly filled unless read() returned Imported.
class Reader {
public:
    Reader(const platform::Worksheet& sheet, int kind)
        : m_sheet(sheet)
        , m_kind(kind)
    {
    }

    ImportOutcome read()
    {
        const QString a4 = platform::TrimLeft(cellText(m_sheet, 4, 1));
        // A period label in A4 means that days and periods run across the sheet. Anything else is
        // read as the layout with one column for each class.
        return a4.startsWith(u"节") || cellText(m_sheet, 4, 1) == u"午别" ? readHorizontal() : readVertical();
    }
    std::vector<StagedCell> staged;
    LessonCellProblems problems;

private:
    bool findClass(const QString& name, int& g, int& k) const
    {
        FindClassByName(name.left(gClassNameWidth), g, k);
        // The order of the tests matters: gClassesPerGrade is indexed only once the grade is known
        // to be in range.
        return gClassNames.inBounds({ g, k }) && k >= 1 && g >= gFirstGrade && g <= gLastGrade
            && k <= gClassesPerGrade[g];
    }

    void convert(const QString& raw, int g, int k, int d, int p)
    {
        // Names are compared within the configured width, short names for kind 1 and full names
        // otherwise. A width of 0 or less leaves the text uncut.
        const int cut = m_kind == 1 ? gCourseShortNameLength : gCourseNameWidth;
        QString text = platform::TrimLeft(raw).left(cut > 0 ? cut : raw.size());
        StagedCell c;
        c.g = g;
        c.k = k;
        c.d = d;
        c.p = p;
        // HBbyjksz shortens the text it is given, which is why it gets a local copy and not the
        // sheet's text.
        c.cell = HBbyjksz(text, g, k, d, p, c.course, c.teacher, c.room, m_kind, c.known, &problems);
        staged.push_back(c);
    }

    int expectedLast(const QString& firstLabel) const
    {
        // When the day starts with a period labelled "早", the numbers begin one period later: with
        // 9 periods the labels are "早" and 1 to 8, so the last number is 8.
        return firstLabel == u"早" ? gPeriodsPerDay - 1 : gPeriodsPerDay;
    }

    ImportOutcome readVertical()
    {
        const int E = expectedLast(cellText(m_sheet, 4, 3));
        const QString fullLast = FullWidthNumberBlankPadded(gPeriodsPerDay < 10 ? 1 : 2, gPeriodsPerDay);
        int days = 0, firstEnd = 0;
        for (int row = 4; !cellText(m_sheet, row, 3).isEmpty(); ++row) {
            const QString t = cellText(m_sheet, row, 3);
            // The last period may be labelled in full-width digits or with a plain number, and
            // either one closes a day.
            if (t == fullLast || cellNumber(t) == E) {
                ++days;
                if (firstEnd == 0)
                    firstEnd = row;
            }
        }
        // Periods start in row 4, so a first day ending in row 11 has 8. If no last period was
        // found, firstEnd is still 0 and the sheet is refused here.
        if (firstEnd - 3 != gPeriodsPerDay) {
            ShowError(QStringLiteral("被导入的Excel学校总表的每天节数不等于全天总节数，不能导入！"));
            return ImportOutcome::WrongPeriods;
        }
        if (days != gDaysPerWeek) {
            ShowError(QStringLiteral("被导入的Excel学校总表的每周天数不等于全周总天数，不能导入！"));
            return ImportOutcome::WrongDays;
        }
        // A "时间" column pushes the first class from column 4 to column 5. The finding is also kept
        // in the global setting.
        const int timeFlag = cellText(m_sheet, 3, 4) == u"时间" ? 1 : 0;
        gAppendBellSchedule = timeFlag;
        for (int c = 4 + timeFlag; !cellText(m_sheet, 3, c).isEmpty(); ++c) {
            int g = 0, k = 0;
            // One class name that cannot be matched ends the import, as its lessons would have
            // nowhere to go.
            if (!findClass(cellText(m_sheet, 3, c), g, k))
                return ImportOutcome::Failed;
            int row = 4;
            // The row simply runs on from day to day, as the days follow each other without a gap:
            // with 8 periods the second day starts in row 12.
            for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                for (int p = 1; p <= gPeriodsPerDay; ++p, ++row)
                    convert(importedLessonText(m_sheet, row, c, true), g, k, d, p);
        }
        return ImportOutcome::Imported;
    }

    ImportOutcome readHorizontal()
    {
        const int E = expectedLast(cellText(m_sheet, 5, 2));
        int perBand = 0, firstEnd = 0;
        for (int c = 2; !cellText(m_sheet, 5, c).isEmpty(); ++c)
            if (cellNumber(cellText(m_sheet, 5, c)) == E) {
                // Each last period found in row 5 closes one day, so this counts the days that
                // stand side by side in a band.
                ++perBand;
                if (firstEnd == 0)
                    firstEnd = c;
            }
        // Periods start in column 2, so a first day ending in column 9 has 8.
        if (firstEnd - 1 != gPeriodsPerDay || perBand < 1) {
            ShowError(QStringLiteral("被导入的Excel学校总表的每天节数不等于全天总节数，不能导入！"));
            return ImportOutcome::WrongPeriods;
        }
        int timeFlag = gAppendBellSchedule;
        // With A7 filled, an empty A6 shows that a time row stands above the first class. If A7 is
        // empty the sheet does not tell, and the present setting is kept.
        if (!cellText(m_sheet, 7, 1).isEmpty())
            timeFlag = cellText(m_sheet, 6, 1).isEmpty() ? 1 : 0;
        gAppendBellSchedule = timeFlag;
        const int lastRow = m_sheet.usedRange().lastRow;
        int bands = 0;
        for (int r = 1; r <= lastRow;) {
            const QString t = cellText(m_sheet, r, 1);
            // A single empty cell may occur inside a band's heading, so the count ends only at two
            // in a row.
            if (t.isEmpty() && platform::TrimLeft(cellText(m_sheet, r + 1, 1)).isEmpty())
                break;
            if (t == u"星期") {
                ++bands;
                r += 3 + timeFlag;
            } else {
                ++r;
            }
        }
        if (int(double(gDaysPerWeek) / perBand + 0.5) != bands) {
            ShowError(QStringLiteral("被导入的Excel学校总表的每周天数不等于全周总天数，不能导入！"));
            return ImportOutcome::WrongDays;
        }
        int row = 6 + timeFlag;
        for (int band = 1; band <= bands; ++band) {
            for (;; ++row) {
                const QString name = cellText(m_sheet, row, 1);
                // The row is not advanced on leaving, so the search for the next "星期" starts at
                // the row that ended this band.
                if (name.isEmpty() || name == u"星期" || isFooter(name))
                    break;
                int g = 0, k = 0;
                if (!findClass(name, g, k))
                    return ImportOutcome::Failed;
                int column = 2;
                for (int j = 1; j <= perBand; ++j) {
                    // The day's number in the week. With 2 days in a band, the first day of band 2
                    // is day 3, that is gFirstWeekday + 2.
                    const int h = perBand * (band - 1) + j;
                    // The last band may be only partly used: 5 days at 2 a band leave the second
                    // half of band 3 without a day.
                    if (h > gDaysPerWeek)
                        break;
                    for (int p = 1; p <= gPeriodsPerDay; ++p, ++column)
                        convert(
                            importedLessonText(m_sheet, row, column, false), g, k, gFirstWeekday + h - 1, p);
                }
            }
            // The next band's class rows start below its "星期" row.
            while (row <= lastRow && cellText(m_sheet, row, 1) != u"星期")
                ++row;
            row += 3 + timeFlag;
        }
        return ImportOutcome::Imported;
    }

    const platform::Worksheet& m_sheet;
    int m_kind;
};

} // namespace

// Turns a sheet's lesson text into the coded cell of one period. The text is also an output: it is
// cut to its first line and trimmed, and the problem messages quote it in that form. On failure
// known is false, the three codes are 0 and the result is empty.
QString HBbyjksz(QString& text, int g, int k, int d, int p, int& course, int& teacher, int& room,
    int courseNameKind, bool& known, LessonCellProblems* problems)
{
    course = 0;
    teacher = 0;
    room = 0;
    known = true;
    QString cell;
    const QString trimmed = platform::TrimRight(text);
    // A blank text, or one whose first line is blank, is a free period: course stays 0 and known
    // stays true.
    if (!trimmed.isEmpty() && !trimmed.startsWith(QChar(13))) {
        // Only the first line names the course. CR LF is looked for first, because cutting at the
        // LF alone would leave the CR on the name and no course would match.
        const qsizetype lineEnd = text.indexOf(QStringLiteral("\r\n"));
        const qsizetype lf = text.indexOf(u'\n');
        const qsizetype end = lineEnd >= 0 ? lineEnd : lf;
        text = platform::Trim(end >= 0 ? text.left(end) : text);
        int found = -1;
        for (int c = 0; c < gCourseCount && found < 0; ++c) {
            const QString name = courseNameKind == 1 ? gCourseShortNames[c] : gCourseNames[c];
            if (platform::Trim(name) == text)
                found = c;
        }
        if (found < 0) {
            known = false;
        } else {
            course = found;
        }
    }
    // A free period needs no entry in the class's data, so it starts out as accepted.
    bool inClassData = course == 0;
    if (known) {
        const int rows = gClassCourseCount.inBounds({ g, k }) ? gClassCourseCount(g, k) : 0;
        // There is no early exit: if the class lists the course twice, the later entry supplies
        // teacher and room. For a free period any entry with a course gives the ten zeros, while a
        // class without entries keeps an empty cell.
        for (int r = 1; r <= rows; ++r) {
            const int entry = gClassCourseData(r, 1, g, k);
            if (course != 0 && entry == course) {
                teacher = gClassCourseData(r, 2, g, k);
                room = gClassCourseData(r, 5, g, k);
                cell = ClassCellText(course, teacher, room, kKindOrdinary);
                inClassData = true;
            } else if (course == 0 && entry != course) {
                cell = kEmptyLesson;
            }
        }
        // This runs after the class's own data, so a unified lesson at this time replaces the
        // ordinary cell. It also accepts a course that the class's data does not list.
        for (int u = 1; u <= gUnifiedLessonCount && course != 0; ++u) {
            if (platform::ValInt(gUnifiedLessons(4, u)) != course)
                continue;
            const QString& times = gUnifiedLessons(3, u);
            bool match = false;
            // Each time is two digits of weekday and two of period: "0203" is day 2, period 3. A
            // remainder shorter than four characters is ignored.
            for (qsizetype i = 0; i + 4 <= times.size() && !match; i += 4)
                match = platform::ValInt(times.mid(i, 2)) == d && platform::ValInt(times.mid(i + 2, 2)) == p;
            if (!match)
                continue;
            const QString kind = gUnifiedLessons(1, u);
            const QString classes = gUnifiedLessons(2, u);
            // Kinds 5 and 6 hold for every class. Kinds 7 and 8 need the class's four-digit code
            // in the list, "0102" for grade 1, class 2.
            const bool wholeSchool = kind == u"5" || kind == u"6";
            if (wholeSchool
                || ((kind == u"7" || kind == u"8")
                    && PackedListContains(classes, platform::Code(g, 2) + platform::Code(k, 2), 4))) {
                // The lesson's number takes the place of the teacher code: course 12, lesson 3,
                // "005" in field 6 and kind 7 give "0120030057".
                cell = NumberZeroPadded(3, course) + NumberZeroPadded(3, u) + gUnifiedLessons(6, u).left(3)
                    + kind;
                inClassData = true;
                break;
            }
        }
    }
    if (!known || !inClassData) {
        // A course the school's conditions or the class's data do not have: the period stays empty.
        if (problems) {
            const QString className
                = gClassNames.inBounds({ g, k }) ? platform::TrimRight(gClassNames(g, k)) : QString();
            const QString place
                = className + DayPeriodText(d, p) + QStringLiteral("“") + text + QStringLiteral("”");
            (known ? problems->notInClassData : problems->unknownCourses) << place;
        } else {
            ShowInfo(QStringLiteral("　　在Excel总课表里，") + DayPeriodText(d, p)
                + QStringLiteral("出现了“全校排课条件”模块的“课程”页的“全校总课程”表格里没有的课程“") + text
                + QStringLiteral("”，该节无法导入！"));
        }
        // Cleared for a course missing from the class's data as well, so that the caller does not
        // pass the period on to the store.
        known = false;
        course = teacher = room = 0;
        return {};
    }
    return cell;
}

QStringList LessonCellProblemMessages(const LessonCellProblems& problems)
{
    // The message gives the full number but names five places at most: 7 problems show as 7, five
    // places and "等".
    constexpr int kPlacesShown = 5;
    const auto places = [](const QStringList& all) {
        return all.mid(0, kPlacesShown).join(QStringLiteral("、"))
            + (all.size() > kPlacesShown ? QStringLiteral("等") : QString());
    };
    QStringList messages;
    if (!problems.unknownCourses.isEmpty())
        messages << QStringLiteral("　　在Excel总课表里，有")
                + NumberText(int(problems.unknownCourses.size()))
                + QStringLiteral("节出现了“全校排课条件”模块的“课程”页的“全校总课程”表格里没有的课程，这些节"
                                 "无法导入，已空着：")
                + places(problems.unknownCourses) + QStringLiteral("。");
    if (!problems.notInClassData.isEmpty())
        messages << QStringLiteral("　　在Excel总课表里，有")
                + NumberText(int(problems.notInClassData.size()))
                + QStringLiteral("节的课程在该班的“班级排课数据”里没有，这些节无法导入，已空着：")
                + places(problems.notInClassData) + QStringLiteral("。");
    return messages;
}

ImportOutcome ImportWholeSchoolSheet(
    const platform::Worksheet& sheet, int courseNameKind, schedule::TimetableStore& store)
{
    if (courseNameKind != 1 && courseNameKind != 2)
        return ImportOutcome::Failed;
    Reader reader(sheet, courseNameKind);
    const ImportOutcome outcome = reader.read();
    // Nothing has been written up to here, so a refused sheet can simply be dropped together with
    // the reader.
    if (outcome != ImportOutcome::Imported)
        return outcome;
    for (const StagedCell& c : reader.staged) {
        // Both layers get the same cell, so the import replaces any difference there was between
        // them in these periods.
        gClassTimetable(1, c.d, c.p, c.g, c.k) = c.cell;
        gClassTimetable(2, c.d, c.p, c.g, c.k) = c.cell;
        // Free periods count as known and are passed on too, with zero codes. Only lessons that
        // could not be placed are left out.
        if (c.known)
            store.Sjjrbjshib(c.teacher, c.d, c.p, c.course, c.room, c.g, c.k, 1);
    }
    // The messages come after the writing, when the periods they report are already empty.
    for (const QString& message : LessonCellProblemMessages(reader.problems))
        ShowInfo(message);
    return ImportOutcome::Imported;
}

} // namespace adjust
