/*
 * Supplies the building blocks from which a record table or notice is put together: reading the
 * records, testing them by date, and writing rules, headings, cells and closings. For a text
 * table, recordColumns fixes the widths once, recordTextFits settles the margin, recordTextHeading
 * writes the top, and recordTextEnd adds the footer. The text grows in mOutputText of the shared
 * view state, with mTableRowCount following the lines written. Rules, headings and cells agree
 * just because they take their widths from the same RecordColumns, so a changed column has to be
 * changed in each of them.
 */
#include "output/reports/RecordTables.h"

#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/ModelValues.h"
#include "output/layout/NameHelpers.h"
#include "output/layout/PageGeometry.h"
#include "output/layout/TableHeading.h"
#include "output/layout/Titles.h"
#include "output/state/SelectionSets.h"
#include "platform/Clock.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

#include <QRegularExpression>
#include <algorithm>

using namespace Module1;
using platform::kFullBlank;

namespace output {

QString noTempChangeRecordsText()
{
    return QStringLiteral("没有临时调课记录或临时调课记录已过期或该文件格式错误！");
}

std::vector<changes::ChangeRecord> recordsToList(const QString& path, changes::RecordFileKind kind)
{
    std::vector<changes::ChangeRecord> records;
    if (path.isEmpty())
        return records;
    changes::RecordFile file = changes::ReadRecordFile(path, kind);
    if (!file.found || !file.readError.isEmpty())
        return records;
    // A temporary change may hold two lessons, a record of the other kind one.
    const std::size_t most = kind == changes::RecordFileKind::TemporaryChanges ? 2 : 1;
    for (changes::ChangeRecord& record : file.records) {
        // The loop ends here instead of skipping the record, so readable records behind a bad one
        // are not listed either.
        if (!record.readable || record.lessons.size() > most)
            break;
        records.push_back(std::move(record));
    }
    return records;
}

void takeRecordValues(PrintViewState& v, const changes::ChangeRecord& record)
{
    v.mRecordClassLine = record.classLine;
    v.mRecordArrangedDate = record.writtenDate;
    v.mRecordStartDate = record.startDate;
    v.mRecordEndDate = record.endDate;
}

void takeRecordFilterSelection(const ModelValues& m, const PrintWindowState& s, PrintViewState& v)
{
    switch (s.OptXzjlfs) {
    case 0:
        Jsnjfw(m, s, v);
        v.mRecordFilterCodes = HBxbjjh(m, s, v);
        // Classes are packed as four characters each, so eight characters count as 2 classes; the
        // codes of the other options take three.
        v.mRecordFilterCount = static_cast<int>(v.mRecordFilterCodes.size() / 4);
        return;
    case 1:
    case 2:
        // The date options compare dates and need no codes, so the codes and count of an earlier
        // selection stay in v.
        return;
    case 3:
    case 6:
        v.mRecordFilterCodes = HBxkcjh(m, s);
        break;
    case 4:
    case 7:
        v.mRecordFilterCodes = HBxjsjh(m, s, v);
        break;
    default:
        v.mRecordFilterCodes = HBxjshijh(m, s);
        break;
    }
    v.mRecordFilterCount = static_cast<int>(v.mRecordFilterCodes.size() / 3);
}

bool recordDateStatePasses(
    const PrintWindowState& s, const changes::ChangeRecord& record, const QString& today)
{
    const QString& start = record.startDate;
    const QString& end = record.endDate;
    // The three ticks add up, and with none set no record passes. The first and last day both
    // count as in force: a record from 2026/09/01 to 2026/09/05 is still in force on 2026/09/05
    // and has ended on 2026/09/06. The comparison is by text, so today must have the same date
    // form as the record.
    return (s.ChkBtqxjl[0] && today > end) || (s.ChkBtqxjl[1] && start <= today && today <= end)
        || (s.ChkBtqxjl[2] && today < start);
}

RecordLessonCodes recordLessonCodes(const ModelValues& m, const changes::RecordedLesson& lesson)
{
    // Without rooms both codes become 0, the code for no room, whatever the record holds.
    const bool rooms = m.gRoomCount > 0;
    return { lesson.oldCourse, lesson.newCourse, lesson.oldTeacher, lesson.newTeacher,
        rooms ? lesson.oldRoom : 0, rooms ? lesson.newRoom : 0 };
}

int RecordColumns::lineWidth() const
{
    const int group = courseWidth + 1 + teacherWidth + 1 + (rooms ? roomWidth + 1 : 0);
    return 1 + classWidth + 1 + (writtenDate ? dateWidth + 1 : 0) + 2 * (dateWidth + 1) + weekdayWidth + 1
        + periodWidth + 1 + 2 * group + (reason ? 4 + 1 : 0);
}

RecordColumns recordColumns(const ModelValues& m, const PrintWindowState& s, const PrintViewState& v)
{
    RecordColumns c;
    c.classWidth = std::max(m.gPrintClassNameWidth, 2);
    // The short form "09/01" has 5 characters and the long form "26/09/01" has 8; recordDateCell
    // cuts the date by this same number.
    c.dateWidth = v.mTeacherNameStyle != 0 ? 5 : 8;
    // A two-week cycle puts "单周" or "双周" before the day mark, which takes a third character.
    c.weekdayWidth = m.gLastWeekday > 7 ? 3 : 2;
    c.periodWidth = m.gEarlyStudyFirstPeriod == 1 ? 3 : 2;
    // The headings "原课程", "原教师" and "原教室" have three characters and are not cut, so a narrower
    // column would push the bars out of line.
    c.courseWidth = std::max(m.gPrintCourseNameWidth, 3);
    c.teacherWidth = std::max(m.gTeacherNameWidth, 3);
    c.roomWidth = std::max(m.gPrintRoomNameWidth, 3);
    c.writtenDate = static_cast<bool>(s.ChkBwzfbfjs);
    c.rooms = m.gRoomCount > 0;
    c.reason = s.item() == PrintItem::Substitutions;
    return c;
}

void Lsdkbx(const ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& a1,
    const QString& a2, const QString& a3, const QString& a4, const QString& a5)
{
    const RecordColumns c = recordColumns(m, s, v);
    const auto run = [&](int n) { return a3.repeated(std::max(n, 0)); };
    // a1 already brings the class run, which is why no run for the class column is added here.
    QString line = HZbjkg(s, v, w) + a1 + a2;
    if (c.writtenDate)
        line += run(c.dateWidth) + a2;
    line
        += run(c.dateWidth) + a4 + run(c.dateWidth) + a2 + run(c.weekdayWidth) + a4 + run(c.periodWidth) + a2;
    // The former and the new lesson share one layout. Just the first group closes with a2 here;
    // after the second comes either the reason column with its own a2 or the right corner a5.
    for (int group = 0; group < 2; ++group) {
        line += run(c.courseWidth) + a4 + run(c.teacherWidth);
        if (c.rooms)
            line += a4 + run(c.roomWidth);
        if (group == 0)
            line += a2;
    }
    if (c.reason)
        line += a2 + run(4);
    v.mOutputText += line + a5 + v.mLineEnd;
    ++v.mTableRowCount;
}

namespace {

QString recordClassRun(
    const ModelValues& m, const PrintWindowState& s, const PrintViewState& v, const QString& corner)
{
    // The class run is passed inside a1, so it has to be as wide as the class column of
    // recordColumns.
    return corner + QStringLiteral("━").repeated(recordColumns(m, s, v).classWidth);
}

} // namespace

void recordTopRule(const ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    Lsdkbx(m, s, v, w, recordClassRun(m, s, v, QStringLiteral("┏")), QStringLiteral("┳"), QStringLiteral("━"),
        QStringLiteral("┯"), QStringLiteral("┓"));
}

void recordMiddleRule(const ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    Lsdkbx(m, s, v, w, recordClassRun(m, s, v, QStringLiteral("┣")), QStringLiteral("╋"), QStringLiteral("━"),
        QStringLiteral("┿"), QStringLiteral("┫"));
}

void recordBottomRule(const ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    Lsdkbx(m, s, v, w, recordClassRun(m, s, v, QStringLiteral("┗")), QStringLiteral("┻"), QStringLiteral("━"),
        QStringLiteral("┷"), QStringLiteral("┛"));
}

QString recordCell(const QString& text, int width)
{
    // Text that is too long loses its end, so the cell is exactly `width` characters in either
    // case.
    if (text.size() >= width)
        return text.left(width);
    return text + platform::FullBlanks(width - static_cast<int>(text.size()));
}

QString recordHeading(const QString& word, int width, bool leftAligned)
{
    const int excess = std::max(width - static_cast<int>(word.size()), 0);
    // The odd blank goes behind the word: a three-character heading in a column of 6 has an excess
    // of 3, with 1 blank before it and 2 after it.
    const int before = leftAligned ? 0 : excess / 2;
    return platform::FullBlanks(before) + word + platform::FullBlanks(excess - before);
}

QString recordHeadingLine(const ModelValues& m, const RecordColumns& c)
{
    const QString thin = m.gTableColumnBars[0], thick = m.gTableColumnBars[1];
    const bool d5 = c.dateWidth == 5;
    // The two characters of "班级" are spread to the edges of the column, which needs a class width
    // of at least 2; recordColumns guarantees it.
    QString line = thick + QStringLiteral("班") + platform::FullBlanks(c.classWidth - 2)
        + QStringLiteral("级") + thick;
    // The two wordings are 5 and 8 characters long, blanks included, and so fill the date column
    // exactly.
    if (c.writtenDate)
        line += (d5 ? QStringLiteral("安排日期　") : QStringLiteral("安　排　日　期　")) + thick;
    line += (d5 ? QStringLiteral("开始日期　") : QStringLiteral("开　始　日　期　")) + thin;
    line += (d5 ? QStringLiteral("结束日期　") : QStringLiteral("结　束　日　期　")) + thick;
    // The extra blank appears under the same condition that makes the weekday column 3 wide in
    // recordColumns; the period heading below follows its own column in the same way.
    line += QStringLiteral("星") + (m.gLastWeekday > 7 ? QString(kFullBlank) : QString())
        + QStringLiteral("期") + thin;
    line += QStringLiteral("节") + (m.gEarlyStudyFirstPeriod == 1 ? QString(kFullBlank) : QString())
        + QStringLiteral("次") + thick;
    for (const QString& side : { QStringLiteral("原"), QStringLiteral("新") }) {
        line += recordHeading(side + QStringLiteral("课程"), c.courseWidth) + thin;
        // The thick bar closes a lesson group, so it stands after the teacher when there is no
        // room column and after the room otherwise.
        line += recordHeading(side + QStringLiteral("教师"), c.teacherWidth, true) + (c.rooms ? thin : thick);
        if (c.rooms)
            line += recordHeading(side + QStringLiteral("教室"), c.roomWidth) + thick;
    }
    return line;
}

bool recordTextFits(PrintWindowState& s, PrintViewState& v, PrintWindow& w, int width)
{
    // The width goes into v first because neither askForFittingFont nor Hzbj is handed it as an
    // argument.
    v.mTableWidthChars = width;
    // Wider than the paper: the view runs again in a smaller body font.
    if (askForFittingFont(s, v, 0))
        return false;
    v.mLeftMargin = Hzbj(s, v, w);
    if (v.mLeftMargin < 0 || v.mViewCancelled == 1)
        return false;
    Hgdt(w, 2);
    return true;
}

void recordTextHeading(const ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const RecordColumns& c, const QString& after)
{
    v.mRecordClassLine.clear();
    recordTopRule(m, s, v, w);
    v.mOutputText += HZbjkg(s, v, w) + recordHeadingLine(m, c) + after + v.mLineEnd;
    ++v.mTableRowCount;
}

void recordTextEnd(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    Bgjw(s, v, w);
    // This only informs, as the table is already written: a table of 60 characters on a paper of
    // 56 reports 4.
    if (v.mPaperWidthChars < v.mTableWidthChars)
        reportTooBig(
            v, v.mWidthMsgHead + NumberText(v.mTableWidthChars - v.mPaperWidthChars) + v.mWidthMsgAdvice);
}

QStringList recordSheetHeadings(const RecordColumns& c)
{
    QStringList h { QStringLiteral("班级") };
    // The optional headings follow the same flags as the text columns. No reason heading is
    // included, so a sheet that has that column needs it added by the caller.
    if (c.writtenDate)
        h << QStringLiteral("安排日期");
    h << QStringLiteral("开始日期") << QStringLiteral("结束日期") << QStringLiteral("星期")
      << QStringLiteral("节次") << QStringLiteral("原课程") << QStringLiteral("原教师");
    if (c.rooms)
        h << QStringLiteral("原教室");
    h << QStringLiteral("新课程") << QStringLiteral("新教师");
    if (c.rooms)
        h << QStringLiteral("新教室");
    return h;
}

QString recordDateCell(const QString& date, int dateWidth)
{
    // From "2026/09/01" a width of 5 keeps "09/01" and a width of 8 keeps "26/09/01", before the
    // digits are widened.
    return recordCell(ToFullWidth(date.mid(dateWidth == 5 ? 5 : 2)), dateWidth);
}

QString recordSheetDate(const QString& date, const PrintViewState& v)
{
    return date.mid(v.mTeacherNameStyle != 0 ? 5 : 2);
}

QString recordWeekdayCell(const ModelValues& m, int weekday, int column)
{
    // A day or row outside gDayLabels yields an empty text instead of an index error.
    const auto label = [&m](int c, int day) {
        return m.gDayLabels.inBounds({ c, day }) ? m.gDayLabels(c, day) : QString();
    };
    // Days 8 and up are the second week: weekday 9 becomes "双周" with the label of day 2. In such a
    // cycle `column` has no effect.
    if (m.gLastWeekday > 7)
        return weekday > 7 ? QStringLiteral("双周") + label(0, weekday - 7)
                           : QStringLiteral("单周") + label(0, weekday);
    return column >= 0 ? label(column, weekday) : QString(kFullBlank) + label(0, weekday);
}

QString recordClassText(const ModelValues& m, const PrintViewState& v, const QString& classLine, int width)
{
    int grade = 0, cls = 0;
    FindClassByName(m, classLine, grade, cls);
    // The grade is tested before it is used as an index into gClassesPerGrade, so the order of
    // these conditions matters.
    if (grade < m.gFirstGrade || grade > m.gLastGrade || cls < 1 || cls > m.gClassesPerGrade[grade])
        return QStringLiteral("已删班").left(width);
    return HBjm(m, v, grade, cls);
}

QString recordCourseName(const ModelValues& m, int course)
{
    return m.gCourseNames.inBounds({ course }) ? platform::TrimRight(m.gCourseNames[course]) : QString();
}

QString recordDayName(const ModelValues& m, int day)
{
    return m.gDayLabels.inBounds({ 2, day }) ? m.gDayLabels(2, day) : QString();
}

QString recordTeacherName(const ModelValues& m, int teacher)
{
    if (teacher >= 0 && teacher <= m.gTeacherCount && m.gTeacherNames.inBounds({ 0, teacher }))
        return m.gTeacherNames(0, teacher);
    // A missing name still leaves a visible number, padded to the width of the teacher names,
    // instead of an empty cell.
    return FullWidthNumberZeroPadded(std::max(m.gPrintTeacherNameWidth, 1), teacher);
}

QString noticeClassText(const QString& classLine)
{
    // One leading character at most is removed, so a "小" behind a leading blank stays.
    if (classLine.startsWith(kFullBlank) || classLine.startsWith(u'小'))
        return classLine.mid(1);
    return classLine;
}

QString noticeSignatureDate(const ModelValues& m, bool worksheet)
{
    const QDate today = platform::today();
    const int day = today.dayOfWeek();
    if (!worksheet)
        return DateTextFullWidth(today) + m.gDayLabels(2, day);
    // Qt numbers the days from Monday 1 to Sunday 7. Sunday is written "日" here; the other days
    // take their numeral from the model.
    return DateText(today) + QStringLiteral("星期") + (day == 7 ? QStringLiteral("日") : m.gDayNumerals[day]);
}

void Gktzjs(const ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const QString margin = HZbjkg(s, v, w);
    v.mOutputText += margin + QStringLiteral("　　特此通知。谢谢！") + v.mLineEnd;
    v.mOutputText += margin + platform::FullBlanks(15) + m.gSchedulingDepartment + kFullBlank
        + noticeSignatureDate(m, false) + v.mLineEnd;
    v.mOutputText += v.mLineEnd.repeated(5);
    // Two lines of text and five empty ones make the 7.
    v.mTableRowCount += 7;
}

void Gktzjs1(const ModelValues& m, platform::Worksheet& sheet, PrintViewState& v)
{
    sheet.setText(v.mTableRowCount, 1, QStringLiteral("　　特此通知。谢谢！"));
    // The signature goes one row below the thanks, and the two rows are then added to the row
    // count together.
    sheet.setText(
        v.mTableRowCount + 1, 5, m.gSchedulingDepartment + kFullBlank + noticeSignatureDate(m, true));
    v.mTableRowCount += 2;
}

int askNoticeCopies(const QString& prompt, const QString& proposed)
{
    // At most six digits are accepted, so the conversion cannot overflow. "+2" gives 2, "-3" is
    // raised to 0, and "2.5" does not match and gives 0.
    static const QRegularExpression whole(QStringLiteral("^\\s*([+-]?\\d{1,6})\\s*$"));
    const QRegularExpressionMatch m = whole.match(InputBox(prompt, QStringLiteral("请回答"), proposed));
    return m.hasMatch() ? std::max(m.captured(1).toInt(), 0) : 0;
}

} // namespace output
