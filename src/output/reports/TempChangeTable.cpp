/*
 * Puts the lessons of temporary-change records into one of four shapes: a box-drawn text table,
 * text notices, a worksheet table or worksheet notice blocks. CkLstk reads the records and picks
 * the shape from src.toSheet and ChkZhlsdktz. The three writers it calls share
 * changeListedLessons, which hands them the lessons that pass as pointers into CkLstk's record
 * list, so that list has to outlive the writer unchanged. Text collects in v.mOutputText; on a
 * worksheet v.mTableRowCount is the row last written and is reset before the first row.
 * tempChangeNoticeBody composes the sentence of a text notice and can be called on its own.
 */
#include "output/reports/TempChangeTable.h"

#include "changes/ChangeNotices.h"
#include "core/DateRange.h"
#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/ModelValues.h"
#include "output/layout/NameHelpers.h"
#include "output/layout/PageGeometry.h"
#include "output/layout/TableHeading.h"
#include "output/layout/Titles.h"
#include "output/reports/RecordTables.h"
#include "output/reports/ReportSteps.h"
#include "output/sheets/WorksheetTitleRows.h"
#include "platform/Clock.h"
#include "platform/PageFit.h"
#include "platform/VbNumbers.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

#include <cmath>

using namespace Module1;
using changes::ChangeRecord;
using changes::RecordedLesson;
using platform::CellRange;

namespace output {

namespace {

// The listed lessons of a build, each with its record.
struct ListedChange {
    // Borrowed from the vector given to changeListedLessons; it dangles once that vector is
    // destroyed or resized.
    const ChangeRecord* record = nullptr;
    int lesson = 0; // index in record->lessons
};

// The record loop of every output: the records read, their values put into the window, the date state
// and the filter applied. `passed` counts the lessons that passed the date state.
std::vector<ListedChange> changeListedLessons(const ModelValues& m, const PrintWindowState& s,
    PrintViewState& v, const std::vector<ChangeRecord>& records, int* passed = nullptr)
{
    // Taken once, so that a build running past midnight still judges its records against a single
    // day.
    const QString today = DateTextSlashed(platform::today());
    std::vector<ListedChange> listed;
    takeRecordFilterSelection(m, s, v);
    for (const ChangeRecord& record : records) {
        // Goes ahead of the lesson loop because Pdsfbx is handed v and has to find this record's
        // values there. After the loops v keeps the values of the last record read, whether or not
        // it was listed.
        takeRecordValues(v, record);
        for (int i = 0; i < static_cast<int>(record.lessons.size()); ++i) {
            // The test looks at the record alone, so its lessons pass or fail together, and a
            // record of two lessons adds 2 to `passed`.
            if (!recordDateStatePasses(s, record, today))
                continue;
            if (passed)
                ++*passed;
            // Comes after the count, so `passed` can be larger than the list: 5 lessons passing
            // the date state and 2 passing the filter give 5 and 2.
            if (Pdsfbx(m, s, v, recordLessonCodes(m, record.lessons[static_cast<std::size_t>(i)])))
                listed.push_back({ &record, i });
        }
    }
    return listed;
}

// The class column: the class named by the window's class-name style, or "已删班", filled up to the width.
QString changeClassCell(const ModelValues& m, const PrintViewState& v, const QString& classLine, int width)
{
    const QString text = recordClassText(m, v, classLine, width);
    // A text that already has the width, or more, is returned whole; only a shorter one goes
    // through recordCell.
    return text.size() >= width ? text : recordCell(text, width);
}

// ---- Text table ------------------------------------------------------------------------------------------

QString changeDataLine(const ModelValues& m, const PrintViewState& v, const RecordColumns& c,
    const ChangeRecord& record, const RecordedLesson& l)
{
    // Thick bars stand at the table's edges and between groups of columns, thin ones between the
    // columns within a group.
    const QString thin = m.gTableColumnBars[0], thick = m.gTableColumnBars[1];
    QString line = thick + changeClassCell(m, v, record.classLine, c.classWidth) + thick;
    // The written date is an optional column. The line width and the heading come from the same
    // RecordColumns, so a column added here has to be added there too or the bars no longer line
    // up.
    if (c.writtenDate)
        line += recordDateCell(record.writtenDate, c.dateWidth) + thick;
    line += recordDateCell(record.startDate, c.dateWidth) + thin + recordDateCell(record.endDate, c.dateWidth)
        + thick;
    line += recordCell(recordWeekdayCell(m, l.weekday), c.weekdayWidth) + thin;
    line += recordCell(PeriodHeading(m, l.period, false), c.periodWidth) + thick;
    // Serves the old and the new side alike. The bar after the teacher is thin when a room follows
    // and thick when not, so that either way the group ends with a thick bar.
    const auto group = [&](int course, int teacher, int room) {
        QString g = recordCell(HKcm(m, v, course), c.courseWidth) + thin
            + recordCell(recordTeacherName(m, teacher), c.teacherWidth) + (c.rooms ? thin : thick);
        // A code outside 1 to gRoomCount, such as 0 for no room, gives a blank cell instead of a
        // name lookup.
        if (c.rooms)
            g += recordCell(room > 0 && room <= m.gRoomCount ? HJshim(m, v, room) : QString(), c.roomWidth)
                + thick;
        return g;
    };
    return line + group(l.oldCourse, l.oldTeacher, l.oldRoom) + group(l.newCourse, l.newTeacher, l.newRoom);
}

// The common start of both text outputs. False means the width did not pass recordTextFits, and
// the caller returns before it has written any text.
bool changeStartTextTable(PrintWindowState& s, PrintViewState& v, PrintWindow& w, int width)
{
    if (!recordTextFits(s, v, w, width))
        return false;
    v.mTableGapLines = 4;
    return true;
}

// Writes a rule before each lesson line instead of after it: the first one parts the heading from
// the lessons, and the bottom rule can close the table without a doubled line.
void changeWriteTextTable(const ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const std::vector<ChangeRecord>& records, int titleIndent)
{
    const RecordColumns c = recordColumns(m, s, v);
    if (!changeStartTextTable(s, v, w, c.lineWidth()))
        return;
    // Set before Bgkt, which is handed v; a negative indent counts as 0.
    v.mTitleIndent = std::max(titleIndent, 0);
    Bgkt(s, v, w);
    if (v.mViewCancelled == 1)
        return;
    recordTextHeading(m, s, v, w, c);
    const std::vector<ListedChange> listed = changeListedLessons(m, s, v, records);
    for (const ListedChange& l : listed) {
        recordMiddleRule(m, s, v, w);
        v.mOutputText += HZbjkg(s, v, w)
            + changeDataLine(m, v, c, *l.record, l.record->lessons[std::size_t(l.lesson)]) + v.mLineEnd;
        ++v.mTableRowCount;
    }
    if (listed.empty()) {
        ShowInfo(noTempChangeRecordsText());
        return;
    }
    recordBottomRule(m, s, v, w);
    recordTextEnd(s, v, w);
}

// ---- Notices -------------------------------------------------------------------------------------------

// The date within the seven days from `start` that falls on `weekday` (Monday 1), as the dated wording
// names it: "２６年９月１日星期二" (the century left out); "" when there is none.
QString changeDatedDay(const ModelValues& m, const QString& start, int weekday)
{
    const QDate first = RangeDateOf(start);
    if (!first.isValid())
        return {};
    // Seven days in a row hold each weekday once, so a weekday of 1 to 7 is found on one pass.
    // From a Thursday, weekday 2 is met at n = 5, the next Tuesday; a day number above 7 matches
    // nothing and falls through to the empty text.
    for (int n = 0; n < 7; ++n) {
        const QDate d = first.addDays(n);
        // A full-width digit is one QChar, so mid(2) takes off exactly the first two digits of a
        // four-digit year.
        if (d.dayOfWeek() == weekday)
            return (DateTextFullWidth(d) + m.gDayLabels(2, weekday)).mid(2);
    }
    return {};
}

// Asks for the number of copies, then writes a heading, a greeting and the body for each listed
// lesson, addressed to the teacher who now gives it.
void changeWriteNotices(const ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const std::vector<ChangeRecord>& records)
{
    if (!changeStartTextTable(s, v, w, v.mPaperWidthChars - v.mTableGapChars))
        return;
    // The notices start on a fresh text, not on what the preview already holds. The old text is
    // kept here and put back if there turns out to be nothing to write.
    const QString before = v.mOutputText;
    v.mOutputText = v.mLineEnd + v.mLineEnd;
    const int copies = askNoticeCopies(QStringLiteral("班级临时调课通知一式几份？"), QStringLiteral("3"));
    v.mRecordClassLine.clear();
    const std::vector<ListedChange> listed
        = copies > 0 ? changeListedLessons(m, s, v, records) : std::vector<ListedChange> {};
    if (listed.empty()) {
        v.mOutputText = before;
        ShowInfo(noTempChangeRecordsText());
        return;
    }
    const QString school = platform::TrimRight(m.gSchoolShortName);
    for (const ListedChange& l : listed) {
        const RecordedLesson& lesson = l.record->lessons[std::size_t(l.lesson)];
        // The copies are the inner loop, so those of one notice stay together: two lessons in
        // three copies come out as A A A B B B.
        for (int copy = 0; copy < copies; ++copy) {
            // Set before HZbjkg is asked for the margin, as that call works from v.
            v.mTableWidthChars = 38;
            const QString margin = HZbjkg(s, v, w);
            v.mOutputText += margin + platform::FullBlanks(12) + school + QStringLiteral("　临时调课通知")
                + v.mLineEnd + v.mLineEnd;
            v.mOutputText += margin + recordTeacherName(m, lesson.newTeacher) + QStringLiteral("老师：您好！")
                + v.mLineEnd;
            v.mOutputText += margin + tempChangeNoticeBody(m, *l.record, l.lesson, margin, v.mLineEnd);
            v.mTableRowCount += 4;
            Gktzjs(m, s, v, w);
        }
    }
    recordTextEnd(s, v, w);
}

// ---- Worksheet -----------------------------------------------------------------------------------------

QStringList changeSheetCells(const ModelValues& m, const PrintViewState& v, const RecordColumns& c,
    const ChangeRecord& record, const RecordedLesson& l)
{
    // A copy, so that dropping the leading 小 for school type 7 changes the cell and not the
    // record.
    QString cls = record.classLine;
    if (m.gSchoolType == 7 && cls.startsWith(u'小'))
        cls = cls.mid(1);
    // The cells are placed by position, so their order and their optional members must match
    // recordSheetHeadings for the same columns: 9 cells at the least, 10 with the written date, 12
    // with the rooms as well.
    QStringList cells { cls };
    if (c.writtenDate)
        cells << recordSheetDate(record.writtenDate, v);
    cells << recordSheetDate(record.startDate, v) << recordSheetDate(record.endDate, v)
          << recordWeekdayCell(m, l.weekday) << PeriodHeading(m, l.period, true);
    const auto room
        = [&](int code) { return code > 0 && code <= m.gRoomCount ? HJshim(m, v, code) : QString(); };
    // Course names are trimmed here, since a worksheet cell needs no filling up to a column width.
    cells << platform::Trim(HKcm(m, v, l.oldCourse)) << recordTeacherName(m, l.oldTeacher);
    if (c.rooms)
        cells << room(l.oldRoom);
    cells << platform::Trim(HKcm(m, v, l.newCourse)) << recordTeacherName(m, l.newTeacher);
    if (c.rooms)
        cells << room(l.newRoom);
    return cells;
}

// List positions count from 0, worksheet columns from 1.
void changeWriteRow(platform::Worksheet& sheet, int row, const QStringList& cells)
{
    for (int i = 0; i < cells.size(); ++i)
        sheet.setText(row, i + 1, cells[i]);
}

// One loop fills both layouts. The table has its title in row 1, headings in row 2 and lessons
// from row 3. Notices are blocks of three rows: headings, lesson and a tall empty row.
void changeWriteSheet(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const std::vector<ChangeRecord>& records)
{
    const ModelValues& m = src.model;
    platform::Worksheet& sheet = *src.sheet;
    const RecordColumns c = recordColumns(m, s, v);
    const bool notices = static_cast<bool>(s.ChkZhlsdktz);
    const QStringList headings = recordSheetHeadings(c);
    const int cols = static_cast<int>(headings.size());
    // "@" is Excel's text format. It is set before the first cell is written so that entries
    // looking like dates or numbers stay text.
    sheet.setNumberFormat(CellRange::all(), QStringLiteral("@"));
    if (!notices)
        sheet.setText(1, 1, s.TxtBtnr);
    // The row before the first one the loop takes: the title's row 1 for the table, 0 for notices,
    // which have no title.
    v.mTableRowCount = notices ? 0 : 1;
    v.mRecordClassLine.clear();
    v.mExcelColumn = 1;
    w.setProgress(20);

    int passed = 0;
    const std::vector<ListedChange> listed = changeListedLessons(m, s, v, records, &passed);
    for (const ListedChange& l : listed) {
        ++v.mTableRowCount;
        // Steps over the empty row between blocks. The first notice puts its headings in row 1 and
        // its lesson in row 2; the next goes from 2 to 3, then to 4, so headings stand in rows 1,
        // 4, 7.
        if (notices && v.mTableRowCount > 2)
            ++v.mTableRowCount;
        // Notices repeat the headings for every lesson. The table writes them once, when the count
        // reaches 2, and the first lesson then goes to row 3.
        if (notices || v.mTableRowCount == 2) {
            changeWriteRow(sheet, v.mTableRowCount, headings);
            ++v.mTableRowCount;
        }
        changeWriteRow(sheet, v.mTableRowCount,
            changeSheetCells(m, v, c, *l.record, l.record->lessons[std::size_t(l.lesson)]));
        if (notices)
            sheet.setRowHeight(v.mTableRowCount + 1, v.mTableRowCount + 1, 50);
    }
    w.setProgress(70);
    // At least 1, so that the ranges below stay valid when no row was written.
    const int last = std::max(v.mTableRowCount, 1);
    const int dateColumn = c.writtenDate ? 4 : 3; // the end date
    // Both columns move one to the right when the written date takes column 2: the period is then
    // column 6, after class, written date, start, end and weekday.
    const int periodColumn = c.writtenDate ? 6 : 5;
    if (!notices) {
        // The column names head every printed page of a long table.
        if (!listed.empty())
            platform::repeatHeadingRows(sheet, 2, 2);
        A1ztzhyhzd(v);
        sheet.setFont(CellRange(2, 1, std::max(last, 2), cols),
            { .name = v.mBodyFontName, .size = static_cast<double>(v.mBodyFontSize) });
        sheet.setRowHeight(1, 1, 30.75);
        sheet.setRowHeight(2, 2, 22.5);
        sheet.merge(CellRange(1, 1, 1, cols));
        sheet.setHorizontalAlignment(CellRange(1, 1, 2, cols), platform::HAlign::Center);
        w.setProgress(80);
        ExcelRowBorders(2, 1, cols, 3, 9);
        ExcelRowBorders(2, 1, cols, 4, 2);
        // Gives every second row the same line as the heading row, which parts the lessons into
        // pairs: with lessons in rows 3 to 7 it falls on rows 4 and 6.
        for (int row = 4; row <= last; row += 2)
            ExcelRowBorders(row, 1, cols, 4, 2);
        // Without lessons `last` is 1 and there are no columns to rule.
        if (last >= 2) {
            ExcelColumnRightBorders(2, last, 1, 2);
            w.setProgress(90);
            if (c.writtenDate)
                ExcelColumnRightBorders(2, last, 2, 2);
            ExcelColumnRightBorders(2, last, periodColumn, 2);
            // The end of the old lesson's group: course and teacher, plus the room if shown. With
            // written date and rooms that is column 6 + 3 = 9.
            ExcelColumnRightBorders(2, last, periodColumn + (c.rooms ? 3 : 2), 2);
        }
    } else if (passed > 0 && v.mTableRowCount > 0) {
        ExcelRowsBottomBorders(1, last, cols, 1);
        w.setProgress(75);
        // Steps block by block, matching the three rows per notice laid down above. Only the
        // heading and lesson rows get column lines; the empty row is left out.
        for (int r = 1; r <= last; r += 3) {
            const int r2 = std::min(r + 1, last);
            for (int col = 1; col <= cols; ++col)
                ExcelColumnRightBorders(r, r2, col, 1);
            // Runs after the loop over all columns, because it replaces the line style of these
            // three.
            for (int col : { 1, dateColumn, periodColumn })
                ExcelColumnRightBorders(r, r2, col, 2);
            // Moves from 75 to at most 95: with last = 5 the two blocks give 79 and 91.
            w.setProgress(75 + r * 20 / last);
        }
        sheet.setHorizontalAlignment(CellRange::columns(1, cols), platform::HAlign::Center);
        ExcelAutoFitColumns();
    }
    w.setProgress(100);
    sheet.select(CellRange::cell(1, 1));
    if (passed == 0)
        ShowInfo(noTempChangeRecordsText());
}

} // namespace

// Chooses among three wordings, first by the number of lessons in the record, then by the length
// of its range and of the school's cycle.
QString tempChangeNoticeBody(const ModelValues& m, const ChangeRecord& record, int lesson,
    const QString& margin, const QString& lineEnd)
{
    // at() throws std::out_of_range for an index the record does not have.
    const RecordedLesson& self = record.lessons.at(std::size_t(lesson));
    // The record's own range: the range chosen for the dated timetables stays as it is.
    const int rangeDays = HBxts(record.startDate, record.endDate);
    const QString k = noticeClassText(record.classLine);
    // A date that cannot be read is left blank in the range; the rest of the sentence is still
    // written.
    const QDate start = RangeDateOf(record.startDate), end = RangeDateOf(record.endDate);
    const QString range = QStringLiteral("　　") + (start.isValid() ? DateTextFullWidth(start) : QString())
        + QStringLiteral(" 至 ") + (end.isValid() ? DateTextFullWidth(end) : QString())
        + QStringLiteral("期间");
    // Exactly one lesson here, since at() above has already thrown for an empty record.
    if (record.lessons.size() < 2) {
        // A forced change: the lesson at its slot is now the new teacher's.
        return range + QStringLiteral(" ") + changes::ClassNameWithBan(k, QStringLiteral(" "))
            + QStringLiteral(" ") + recordDayName(m, self.weekday) + QStringLiteral(" 第")
            + FullWidthNumberBlankPadded(self.period < 10 ? 1 : 2, self.period)
            + QStringLiteral("节 临时改上 ") + recordCourseName(m, self.newCourse) + QStringLiteral("。")
            + lineEnd;
    }
    // The lesson it was exchanged with: index 1 for lesson 0, index 0 for any other.
    const RecordedLesson& other = record.lessons.at(std::size_t(lesson == 0 ? 1 : 0));
    // In more than seven days a weekday can fall on several dates, and a longer cycle has day
    // numbers beyond the weekdays, so no single date could be named.
    if (m.gDaysPerWeek > 7 || rangeDays > 7)
        return range + QStringLiteral(" 临时调课：") + lineEnd + margin + QStringLiteral("　　")
            + changes::ClassNameWithBan(k) + QStringLiteral(" ") + recordDayName(m, other.weekday)
            + QStringLiteral(" ") + PeriodLabel(m, other.period) + QStringLiteral(" ")
            + recordCourseName(m, self.newCourse) + QStringLiteral(" 临时调到 ")
            + recordDayName(m, self.weekday) + QStringLiteral(" ") + PeriodLabel(m, self.period)
            + QStringLiteral("。") + lineEnd;
    // The lesson the addressee now gives is the other lesson's: named first, then where it moves to.
    const QString otherDate = changeDatedDay(m, record.startDate, other.weekday);
    const QString selfDate = changeDatedDay(m, record.startDate, self.weekday);
    // When both lessons lie on the same weekday the date is given once, and only the new period
    // follows 临时调到.
    return QStringLiteral("　　") + changes::ClassNameWithBan(k) + QStringLiteral(" ") + otherDate
        + QStringLiteral(" ") + PeriodLabel(m, other.period) + QStringLiteral(" ")
        + recordCourseName(m, self.newCourse) + QStringLiteral(" 临时调到 ")
        + (self.weekday != other.weekday ? selfDate + QStringLiteral(" ") : QString())
        + PeriodLabel(m, self.period) + QStringLiteral("。") + lineEnd;
}

// The title indent is used by the text table only; the notices and the worksheet are laid out
// without it.
void CkLstk(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    const int titleIndent = reportTitleIndent(src, s, v, w, QStringLiteral("临时调课表"));
    const std::vector<ChangeRecord> records
        = recordsToList(m.gTempChangeRecordsPath, changes::RecordFileKind::TemporaryChanges);
    if (src.toSheet) {
        // The lambda captures by reference, `records` included, so it has to run before CkLstk
        // returns.
        writeReportSheet(QStringLiteral("临时调课表"), [&] { changeWriteSheet(src, s, v, w, records); });
        return;
    }
    if (s.ChkZhlsdktz)
        changeWriteNotices(m, s, v, w, records);
    else
        changeWriteTextTable(m, s, v, w, records, titleIndent);
}

} // namespace output
