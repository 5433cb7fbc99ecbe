/*
 * Builds block rows of timetables, that is, tables standing side by side, as text lines appended
 * to mOutputText or as worksheet cells. Xsbjzb drives a block row of class or blank timetables: it
 * empties the list state, has Xsbsfnr write the heading, fills the body period by period or
 * weekday by weekday, and ends with the lists and the footnote. Bjbkcjsjshi is called for the body
 * cells; it leaves their texts in the view state and gathers course, teacher and room entries per
 * table position. The lists are therefore laid out after the body, and both lists pass through the
 * same mListLines one after the other.
 */
#include "output/reports/ClassTimetableSheets.h"

#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "output/layout/CellFitting.h"
#include "output/layout/FirstColumns.h"
#include "output/layout/NameHelpers.h"
#include "output/layout/PageGeometry.h"
#include "output/layout/TimetableFrame.h"
#include "output/sheets/FootnoteRows.h"
#include "output/sheets/HeaderCells.h"
#include "output/sheets/SheetBlockRows.h"
#include "output/sheets/SheetCellWriters.h"
#include "output/sheets/SheetFormatting.h"
#include "platform/VbNumbers.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

using namespace Module1;
using platform::kFullBlank;

namespace output {

namespace {

// Encloses the first column of a horizontal table and closes each body cell of a vertical one.
const QString kHeavyBar = QStringLiteral("┃");

// The number of table positions in a block row, at least 1: the table numbers come from (r - 1) *
// tables + p, so a setting of 0 would give every block row the same tables.
int tablesInBlockRow(const PrintViewState& v)
{
    return std::max(v.mTablesPerRow, 1);
}

// Blanks that fill a text on the right to the width; a text as long or longer stays as it is.
QString filledWithBlanks(const QString& text, int width)
{
    return text.size() < width ? text + platform::FullBlanks(width - static_cast<int>(text.size())) : text;
}

// The room text of a lesson held in n rooms: the full-width count and "室" in a two-character column,
// else "个室".
QString roomCountTextForColumn(const TableSource& src, int n, int columnWidth)
{
    // Counts from 0 to 15 are taken from the model's table; the range is tested first because n is
    // the index. Other counts are converted from their decimal digits.
    const ModelValues& m = src.model;
    const QString digits = n >= 0 && n <= 15 ? m.gFullWidthDigits[n] : DigitsToFullWidth(QString::number(n));
    return digits + (columnWidth == 2 ? QStringLiteral("室") : QStringLiteral("个室"));
}

// Whether a selected item of the course list has the course code.
bool courseSelectedInList(const PrintWindowState& s, int course)
{
    // A list item starts with its three-character course code; the text after it takes no part in
    // the comparison.
    for (int i = 0; i < s.LstKc.items.size(); ++i)
        if (s.LstKc.isSelected(i) && platform::ValInt(s.LstKc.items[i].left(3)) == course)
            return true;
    return false;
}

// Stores an entry of table position p unless it is there already; false when it was.
bool addClassListEntry(
    platform::VbArray<QString, 2>& entries, std::array<int, 21>& counts, int p, const QString& entry)
{
    // A reference into the caller's counts, so the increment below is what makes a new entry
    // visible. Position p must lie between 1 and 20, the bounds of the entries; the callers here
    // see to that.
    int& count = counts[static_cast<std::size_t>(p)];
    for (int i = 0; i < count; ++i)
        if (entries(p, i) == entry)
            return false;
    // Grows ten slots at a time and keeps the entries stored so far. With an upper bound of 9 and
    // ten entries held, count is 10, the bound becomes 19 and the new entry goes to slot 10.
    if (count > entries.ubound(2))
        entries.redimPreserve({ { 1, 20 }, { 0, count + 9 } });
    entries(p, count++) = entry;
    return true;
}

// The code of table s of the output (from 1) in a packed list of codes of the given width; 0 past its end.
int packedCodeAt(const QString& list, int width, int index)
{
    // Table 3 in a list of four-character codes starts at character (3 - 1) * 4 + 1 = 9. Past the
    // end the piece is empty and its value 0, which the callers take as a place without a table.
    return static_cast<int>(platform::Val(platform::Mid(list, (index - 1) * width + 1, width)));
}

// The school's short name and a blank; a teacher timetable writes 一, 二 and 三 as 壹, 贰 and 叁 before
// 中, 小, 初, 高, 职 or 技 and after 第.
QString headingSchoolPart(const TableSource& src, TimetableKind kind)
{
    const ModelValues& m = src.model;
    QString school = platform::TrimHalfWidthRight(m.gSchoolShortName);
    if (kind == TimetableKind::Teacher) {
        static const QString numerals = QStringLiteral("一二三");
        static const QString formal = QStringLiteral("壹贰叁");
        static const QString levels = QStringLiteral("中小初高职技");
        for (int i = 0; i < school.size(); ++i) {
            const qsizetype n = numerals.indexOf(school[i]);
            if (n < 0)
                continue;
            // The neighbours decide: in 第二十中学 the 二 follows 第 and becomes 贰, while in 三里河 the 三
            // stays, as 里 is not among the levels. Replacing in place does not disturb later
            // tests, since they look for 第 and the level characters only.
            const bool before = i + 1 < school.size() && levels.contains(school[i + 1]);
            const bool after = i > 0 && school[i - 1] == u'第';
            if (before || after)
                school[i] = formal[n];
        }
    }
    return school + QString(kFullBlank);
}

// The start date without its year and "启用": "９月　１日启用" in text, "9月1日启用" on worksheets; empty
// without a start date.
QString headingDatePart(const TableSource& src, const PrintWindowState& s)
{
    const QDate date = HKbqyrq(s);
    if (!date.isValid())
        return {};
    // The first five characters are the four digits of the year and 年.
    QString text
        = (src.toSheet ? DateText(date) : DateTextFullWidthPadded(date)).mid(5) + QStringLiteral("启用");
    if (text.startsWith(kFullBlank))
        text.remove(0, 1);
    return text;
}

// What the heading says about one table, worked out from its code in the packed selection. Grade
// and cls are set for class tables, code for teacher and room tables; 0 also marks a place after
// the last selected item.
struct TableHeading {
    QString main; // the school and what the table is for
    QString second; // the head teacher, the teacher's courses or the room
    int grade = 0, cls = 0, code = 0;
};

// A place without a class gets blanks as wide as a teacher's name, so the headings beside it keep
// their columns; "老师" follows the blanks as well when that option is on.
QString headTeacherName(
    const TableSource& src, const PrintWindowState& s, const PrintViewState& v, int grade, int cls)
{
    const ModelValues& m = src.model;
    QString name = grade < 1 || cls < 1 ? platform::FullBlanks(m.gPrintTeacherNameWidth)
                                        : HJsm(m, v, m.gHeadTeacher(grade, cls));
    return name + (s.ChkBhjm ? QStringLiteral("老师") : QString());
}

// Builds the heading for table number `table`, counted from 1 through the whole output and not
// within a block row. The kind decides which packed list is read and how the parts divide between
// main and second, which the callers may write to different cells or lines.
TableHeading headingOfTable(
    const TableSource& src, const PrintWindowState& s, const PrintViewState& v, TimetableKind kind, int table)
{
    const ModelValues& m = src.model;
    TableHeading h;
    const QString school = headingSchoolPart(src, kind);
    const bool excel = src.toSheet;
    switch (kind) {
    case TimetableKind::Class: {
        // Class codes are the grade times 100 plus the class: 1203 gives grade 12 and class 3, and
        // 0 gives 0 for both.
        h.grade = packedCodeAt(v.mSelectedClasses, 4, table) / 100;
        h.cls = packedCodeAt(v.mSelectedClasses, 4, table) % 100;
        h.main = school + HBjm(m, v, h.grade, h.cls) + QString(kFullBlank);
        // On worksheets the name stands without the label "班主任：".
        if (v.mAppendHeadOrCode == 1 && m.gHeadTeacherPresence[0] == 1)
            h.second = (excel ? QString() : QStringLiteral("　班主任："))
                + headTeacherName(src, s, v, h.grade, h.cls) + QString(kFullBlank);
        break;
    }
    case TimetableKind::Teacher: {
        h.code = packedCodeAt(v.mSelectedTeacherRoomCodes, 3, table);
        // Codes are written with as many digits as the teacher count has, so they share one width:
        // among 120 teachers code 7 becomes 007. A place without a teacher gets as many blanks
        // instead.
        const int digits = static_cast<int>(QString::number(m.gTeacherCount).size());
        QString subject;
        if (v.mAppendHeadOrCode == 1) {
            if (h.code < 1)
                subject = excel ? QString(digits, u' ') : platform::FullBlanks(digits);
            else
                subject
                    = excel ? NumberZeroPadded(digits, h.code) : FullWidthNumberZeroPadded(digits, h.code);
        }
        subject += HJsm(m, v, h.code) + QString(kFullBlank);
        // On worksheets the school is left out here because headingCellsOnSheet writes it to a
        // cell of its own, together with the second part.
        h.main = excel ? subject : school + subject;
        // The blanks inside the course text are removed first, then it is filled up to the note
        // width; a longer text is not cut and can push the heading onto a second line.
        if (v.mAppendTeacherList == 1)
            h.second = filledWithBlanks(TeacherCoursesText(h.code).remove(kFullBlank), v.mTeacherNoteWidth);
        break;
    }
    case TimetableKind::Room: {
        h.code = packedCodeAt(v.mSelectedTeacherRoomCodes, 3, table);
        // For rooms, main holds the school alone and the room goes into second, so that the
        // worksheet heading can put both in one cell after the school part.
        h.main = school;
        const int digits = static_cast<int>(QString::number(m.gRoomCount).size());
        h.second = (v.mAppendHeadOrCode == 1 ? FullWidthNumberZeroPadded(digits, h.code) : QString())
            + HJshim(m, v, h.code) + QString(kFullBlank);
        break;
    }
    default:
        h.main = school;
        break;
    }
    return h;
}

// The date of the second heading line: "　　月　　日" for blank timetables, else the start date (the range's
// start with consecutive dates) in full-width form without its year; "启用" after it in tables wider
// than 6.
QString secondLineDate(
    const TableSource& src, const PrintWindowState& s, const PrintViewState& v, TimetableKind kind)
{
    // The blank pattern stays as the result wherever no valid date is found, so the second line
    // has a place to write the date by hand.
    const ModelValues& m = src.model;
    QString date = QStringLiteral("　　月　　日");
    if (kind != TimetableKind::Blank) {
        if (v.mConsecutiveDates == 1) {
            // The range's start as text comes first; the model's date is converted only when that
            // text is empty.
            QString start = v.mRangeStartText;
            if (const QDate d = DateFromText(m.gRangeStartDate); start.isEmpty() && d.isValid())
                start = DateTextFullWidthPadded(d);
            if (!start.isEmpty())
                date = start.mid(5);
        } else if (const QDate d = HKbqyrq(s); d.isValid()) {
            // Unlike headingDatePart, this keeps the blank before a one-digit month.
            date = DateTextFullWidthPadded(d).mid(5);
        }
    }
    return v.mTableWidthChars > 6 ? date + QStringLiteral("启用") : date;
}

// The heading cells of the tables of block row r in row mTableRowCount, which then moves on.
void headingCellsOnSheet(const TableSource& src, const PrintWindowState& s, PrintViewState& v,
    TimetableKind kind, int r, const QString& date)
{
    const ModelValues& m = src.model;
    const int tables = tablesInBlockRow(v);
    platform::Worksheet& sheet = *src.sheet;
    const int row = v.mTableRowCount;
    // Columns from the start of one table to the start of the next, with one empty column between
    // them. Horizontal tables have one leading column, vertical ones two and the bell column if
    // there is one. With 8 periods in the horizontal layout the step is 10: table 2 takes columns
    // 11 to 19, and column 20 stays free.
    const int step
        = s.Pl == 1 ? v.mSelectedPeriodCount + 2 : v.mSelectedWeekdayCount + m.gAppendBellSchedule + 3;
    for (v.mTableInRow = 1; v.mTableInRow <= tables; ++v.mTableInRow) {
        const int t = v.mTableInRow;
        const TableHeading h = headingOfTable(src, s, v, kind, (r - 1) * tables + t);
        v.mExcelColumn = (t - 1) * step + 1;
        v.mTableLastColumn = t * step - 1;
        if (kind == TimetableKind::Teacher || kind == TimetableKind::Room) {
            // The teacher's name goes to the table's first cell; for rooms this cell is written
            // empty, as the room stands with the school further right.
            sheet.setText(
                row, v.mExcelColumn, HTh(s, v, kind == TimetableKind::Teacher ? h.main : QString()));
            // Estimated characters of the first heading cell: three for the code if it is shown,
            // plus the name. The columns below are chosen so that the school part starts clear of
            // it.
            const int n = 3 * v.mAppendHeadOrCode + m.gPrintTeacherNameWidth;
            int column = 0;
            if (s.Pl == 1) {
                // With a first column of 3, body columns of 2, names of 3 and the code shown, n is
                // 6; since 3 + 2 is less, the school starts in column 4. A table too narrow for
                // that, here one of up to 3 periods, falls back to column 2.
                column = v.mFirstColumnWidth + v.mColumnWidthChars < n ? 4 : 3;
                if (column >= v.mSelectedPeriodCount + 1)
                    column = 2;
            } else {
                // The vertical layout starts the school part one column further right for names
                // wider than 3, and in column 3 when the table has too few weekdays: a wanted
                // column 5 holds with 5 weekdays but falls back with 3.
                column = (v.mUnifiedLessonsOutside + 3 < n ? 4 : 3) + (m.gPrintTeacherNameWidth > 3 ? 1 : 0);
                if (column >= v.mSelectedWeekdayCount + 2)
                    column = 3;
            }
            // Counted within the table from 1; the other branch stores 1 because its whole heading
            // is in one cell.
            v.mHeadingTextColumn = column;
            sheet.setText(row, v.mExcelColumn + column - 1,
                platform::TrimHalfWidthRight(headingSchoolPart(src, kind) + h.second));
        } else {
            sheet.setText(row, v.mExcelColumn, HTh(s, v, h.main + h.second));
            v.mHeadingTextColumn = 1;
        }
        // The date goes to the table's last column; in a table narrower than 16 characters it
        // moves one further, into the empty column between the tables.
        if (s.ChkFqyrq)
            sheet.setText(row, v.mTableLastColumn + (v.mTableWidthChars < 16 ? 1 : 0), HTh(s, v, date));
    }
    ++v.mTableRowCount;
}

// Text of a body cell: the course, with the teacher on the same line when the cells show both that way.
QString classCellLineText(const PrintViewState& v)
{
    if (v.mCellShowsTeacher == 1 && v.mCourseTeacherSameLine == 1)
        return v.mCellCourseText + v.mCellTeacherText;
    return v.mCellCourseText;
}

// The counterpart of classCellLineText: a teacher already written beside the course gets no line
// of its own, so no cell shows the name twice.
bool teacherLineShown(const PrintViewState& v)
{
    return v.mCellShowsTeacher == 1 && v.mCourseTeacherSameLine == 0;
}

// A school without rooms gets no room line, even with the setting on.
bool roomLineShown(const TableSource& src, const PrintViewState& v)
{
    const ModelValues& m = src.model;
    return m.gRoomCount > 0 && v.mCellShowsRoom == 1;
}

// Ends table p's part of the line being appended.
void endTablePart(PrintViewState& v, int p)
{
    Mzbbjw(v, v.mOutputText, p);
}

// The second index is the period in the horizontal layout and the weekday in the vertical one.
// Cleared at the start of a row, so that no teacher of the previous row stays behind.
void clearColumnTeacherTexts(PrintViewState& v, int p)
{
    for (int c = 1; c <= 20; ++c)
        v.mColumnTeacherTexts(p, c) = QString();
}

// One table row of the horizontal layout: weekday xq across all tables of the block row.
void classWeekdayRow(
    const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, int r, int xq)
{
    const int tables = tablesInBlockRow(v);
    const QStringList periods = PackedItems(v.mSelectedPeriods, 2);
    const int lines = std::max(v.mCellLines, 1);
    int written = 0;
    // Opens a text line. The line number is raised and stored first, because Xqsrq is given it and
    // the date labels are looked up by it further down.
    auto beginLine = [&]() {
        ++written;
        v.mLineIndex = written;
        if (v.mConsecutiveDates == 1)
            Xqsrq(src, v, xq, v.mLineIndex);
        v.mOutputText += HZbjkg(s, v, w);
    };
    // Line 1: the courses (with the teachers when they share the line).
    beginLine();
    for (int p = 1; p <= tables; ++p) {
        const auto [grade, cls] = classOfTable(v, r, p);
        v.mOutputText += kHeavyBar;
        Xsxqrq(src, s, v, xq, 1);
        v.mOutputText += kHeavyBar;
        clearColumnTeacherTexts(v, p);
        for (const QString& code : periods) {
            const int q = code.toInt();
            // Leaves the course and teacher in the view state and the room in mRoomTexts, so it
            // must run before the texts are read.
            Bjbkcjsjshi(src, s, v, grade, cls, xq, q, p);
            QString text = classCellLineText(v);
            v.mOutputText += HDqsp(s, v, text);
            // The next period overwrites mCellTeacherText, while the teacher line is written only
            // after the course line has passed through all tables; hence the copy per table and
            // period.
            v.mColumnTeacherTexts(p, q) = v.mCellTeacherText;
            Jjfgx(src.model, v, q, v.mOutputText);
        }
        endTablePart(v, p);
    }
    auto cellLine = [&](bool rooms) {
        beginLine();
        for (int p = 1; p <= tables; ++p) {
            v.mOutputText += kHeavyBar;
            Xsxqrq(src, s, v, xq, v.mLineIndex);
            v.mOutputText += kHeavyBar;
            for (const QString& code : periods) {
                const int q = code.toInt();
                QString text = rooms ? v.mRoomTexts(xq, q, p) : v.mColumnTeacherTexts(p, q);
                v.mOutputText += HDqsp(s, v, text);
                Jjfgx(src.model, v, q, v.mOutputText);
            }
            endTablePart(v, p);
        }
    };
    if (teacherLineShown(v))
        cellLine(false);
    if (roomLineShown(src, v))
        cellLine(true);
    // Fills the row up to the chosen number of lines: with 4 lines a cell and course and teacher
    // lines written, two blank ones follow. A row that already has as many or more is left as it
    // is.
    while (written < lines) {
        beginLine();
        for (int p = 1; p <= tables; ++p) {
            v.mOutputText += kHeavyBar;
            // With consecutive dates the first column can still carry a label on these lines;
            // without a label it is filled with blanks of the width the column has in that mode.
            const QString label = v.mConsecutiveDates == 1 ? v.mDateLabels[{ xq, v.mLineIndex }] : QString();
            v.mOutputText += !label.isEmpty()
                ? label
                : platform::FullBlanks(v.mConsecutiveDates == 1 ? v.mDateTextWidth : v.mFirstColumnWidth);
            v.mOutputText += kHeavyBar;
            for (const QString& code : periods) {
                v.mOutputText += platform::FullBlanks(v.mColumnWidthChars);
                Jjfgx(src.model, v, code.toInt(), v.mOutputText);
            }
            endTablePart(v, p);
        }
    }
}

// One table row of the vertical layout: period jc across all tables of the block row.
void classPeriodRow(
    const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, int r, int jc)
{
    // The row has one to three lines, depending on the teacher and room lines; unlike the
    // horizontal layout, it is not filled up to mCellLines.
    const int tables = tablesInBlockRow(v);
    const QStringList weekdays = PackedItems(v.mSelectedWeekdays, 2);
    v.mLineIndex = 1;
    v.mOutputText += HZbjkg(s, v, w);
    for (int p = 1; p <= tables; ++p) {
        const auto [grade, cls] = classOfTable(v, r, p);
        clearColumnTeacherTexts(v, p);
        Xsq5l(s, v, jc, 1);
        for (const QString& code : weekdays) {
            const int xq = code.toInt();
            Bjbkcjsjshi(src, s, v, grade, cls, xq, jc, p);
            QString text = classCellLineText(v);
            v.mOutputText += HDqsp(s, v, text);
            // Kept by weekday here, since the columns of this layout are weekdays; the teacher
            // line below reads it back by the same index.
            v.mColumnTeacherTexts(p, xq) = v.mCellTeacherText;
            v.mOutputText += kHeavyBar;
        }
        endTablePart(v, p);
    }
    // As in the horizontal layout, the lines after the first use the stored texts and leave the
    // timetable unread.
    auto cellLine = [&](bool rooms) {
        ++v.mLineIndex;
        v.mOutputText += HZbjkg(s, v, w);
        for (int p = 1; p <= tables; ++p) {
            Xsq5l(s, v, jc, v.mLineIndex);
            for (const QString& code : weekdays) {
                const int xq = code.toInt();
                QString text = rooms ? v.mRoomTexts(xq, jc, p) : v.mColumnTeacherTexts(p, xq);
                v.mOutputText += HDqsp(s, v, text) + kHeavyBar;
            }
            endTablePart(v, p);
        }
    };
    if (teacherLineShown(v))
        cellLine(false);
    if (roomLineShown(src, v))
        cellLine(true);
}

// Writes the list lines 1 to `rows` of every table position under the tables, each emptied after use.
void writeClassListLines(PrintWindowState& s, PrintViewState& v, PrintWindow& w, int rows)
{
    const int tables = tablesInBlockRow(v);
    for (int n = 1; n <= rows; ++n) {
        // The full-width blank after the line start sets the lists in by one character, as the
        // heading line does with its tables.
        QString line = HZbjkg(s, v, w) + QString(kFullBlank);
        for (int p = 1; p <= tables; ++p) {
            // mListLines has 30 lines and 30 positions. Outside it the place is filled with
            // blanks, so the tables to the right keep their columns. The emptying matters because
            // layOutClassListEntries appends to these lines and the room list uses them after the
            // teacher list.
            QString* text = n <= 30 && p <= 30 ? &v.mListLines(n, p) : nullptr;
            line += filledWithBlanks(text ? *text : QString(), v.mTableWidthChars);
            if (text)
                text->clear();
            Mzbbjw(v, line, p);
        }
        v.mOutputText += line;
    }
}

// The list state of a block row emptied: line numbers, entries and their counts, the list lines.
void resetClassListState(const TableSource& src, PrintViewState& v)
{
    // Must run before the first cell of a block row, because Bjbkcjsjshi adds to whatever entries
    // it finds; otherwise tables would list the teachers of the block row above.
    const ModelValues& m = src.model;
    v.mTeacherListLine.fill(0);
    v.mRoomListLine.fill(0);
    v.mTeacherEntryCount.fill(0);
    v.mRoomEntryCount.fill(0);
    // Room for more entries than there are courses: 30 courses give slots 0 to 39. A course with
    // several teachers can need more, and addClassListEntry then enlarges the array.
    v.mTeacherEntries.redim({ { 1, 20 }, { 0, std::max(m.gCourseCount + 9, 9) } });
    v.mRoomEntries.redim({ { 1, 20 }, { 0, std::max(m.gCourseCount + 9, 9) } });
    v.mListLines.redim({ { 1, 30 }, { 1, 30 } });
}

// The body font on whole rows, the attached font on a body range when the cells carry teachers or rooms.
void sheetRowsFont(const TableSource& src, const PrintViewState& v, int first, int last)
{
    src.sheet->setFont(platform::CellRange::rows(first, last),
        { .name = v.mBodyFontName, .size = static_cast<double>(v.mBodyFontSize) });
}

// Comes after sheetRowsFont on the same rows, so that its font replaces the body font there. The
// size is set only when one is chosen; otherwise just the font name changes.
void attachedFontOnBody(
    const TableSource& src, const PrintViewState& v, int row1, int column1, int row2, int column2)
{
    if (v.mCellShowsTeacher != 1 && v.mCellShowsRoom != 1)
        return;
    platform::FontChange change { .name = v.mExtraFontName };
    if (v.mExtraFontSize > 0)
        change.size = static_cast<double>(v.mExtraFontSize);
    src.sheet->setFont(platform::CellRange(row1, column1, row2, column2), change);
}

// Writes row k after a period at the start column of every table, merged to the table's last weekday
// column and centred in the body font.
void writeExtraRowOnSheet(
    const TableSource& src, const PrintWindowState& s, PrintViewState& v, std::size_t k, int afterPeriod)
{
    const ModelValues& m = src.model;
    QString text = s.afterPeriodText[k];
    // A leading "加" in the stored text is not printed.
    if (text.startsWith(u'加'))
        text.remove(0, 1);
    const int tables = tablesInBlockRow(v);
    const int row = v.mTableRowCount;
    for (int p = 1; p <= tables; ++p) {
        const int b = sheetTableFirstColumn(s, v, p) - 1;
        const int last = b + 2 + m.gAppendBellSchedule + v.mSelectedWeekdayCount;
        // After the last morning period, with an afternoon to follow, the row starts in the
        // table's first column, elsewhere in the second. The test for afterPeriod > 0 keeps a row
        // before the first period from matching a morning count of 0. For the first table with 5
        // weekdays and a bell column, b is 0 and the row runs from column 2, or 1, to column 8.
        const int start
            = afterPeriod > 0 && afterPeriod == v.mMorningCount && m.gAfternoonPeriods > 0 ? b + 1 : b + 2;
        src.sheet->setText(row, start, text);
        const platform::CellRange range(row, start, row, last);
        src.sheet->merge(range);
        src.sheet->setHorizontalAlignment(range, platform::hAlignFromExcel(3));
        src.sheet->setFont(range, { .name = v.mBodyFontName, .size = static_cast<double>(v.mBodyFontSize) });
    }
    ++v.mTableRowCount;
}

// The list lines 1 to `rows` into the first column of every table, leading half-width blanks removed.
void writeClassListLinesOnSheet(
    const TableSource& src, const PrintWindowState& s, PrintViewState& v, int rows)
{
    const int tables = tablesInBlockRow(v);
    for (int n = 1; n <= rows; ++n) {
        for (int p = 1; p <= tables; ++p) {
            if (n > 30 || p > 30)
                continue;
            QString& line = v.mListLines(n, p);
            qsizetype lead = 0;
            while (lead < line.size() && line[lead] == u' ')
                ++lead;
            // A line of nothing but half-width blanks writes no cell; full-width blanks at the
            // start are kept.
            if (lead < line.size())
                src.sheet->setText(v.mTableRowCount, sheetTableFirstColumn(s, v, p), line.mid(lead));
            line.clear();
        }
        // Moves on for empty lines too, so the lists take the same number of rows under every
        // block row.
        ++v.mTableRowCount;
    }
}

// The lists under the tables and the footnote of a worksheet block row.
void classListsAndFootnoteOnSheet(const TableSource& src, PrintWindowState& s, PrintViewState& v,
    PrintWindow& w, int tables, TimetableKind kind)
{
    const ModelValues& m = src.model;
    // Laying out and writing the teacher list is finished before the room list starts, as they
    // share mListLines. Blank timetables get no list rows on a worksheet, whereas the text output
    // gives them empty lines.
    if (kind == TimetableKind::Class && v.mAppendTeacherList == 1) {
        for (int p = 1; p <= std::min(tables, 20); ++p)
            if (v.mTeacherEntryCount[static_cast<std::size_t>(p)] > 0)
                layOutClassListEntries(src, s, v, p, false);
        writeClassListLinesOnSheet(src, s, v, v.mOutsideTeacherRows);
    }
    if (kind == TimetableKind::Class && m.gRoomCount > 0 && v.mAppendRoomList == 1) {
        for (int p = 1; p <= std::min(tables, 20); ++p)
            if (v.mRoomEntryCount[static_cast<std::size_t>(p)] > 0)
                layOutClassListEntries(src, s, v, p, true);
        writeClassListLinesOnSheet(src, s, v, v.mOutsideRoomRows);
    }
    Xsfz(s, v, w);
}

// The worksheet block row of class and blank timetables.
void classBlockRowOnSheet(
    const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, int r)
{
    const ModelValues& m = src.model;
    // Rows after periods are chosen: the whole day in the vertical layout only.
    if (sheetKind(s) == TimetableKind::Class && s.Jhjnr[0] + s.Jhjnr[1] + s.Jhjnr[2] > 0) {
        // Both settings are changed through the window before anything is written, because the
        // heading's column step depends on the layout and the period list is read further down.
        if (!s.ChkQt) {
            ShowInfo(
                QStringLiteral("　　因为有“班级课表节后加”内容，所以在“内容”页“节次”框只能选择“全天”！"));
            w.setChkQt(true);
        }
        if (s.Pl == 1) {
            ShowInfo(QStringLiteral(
                "　　因为有“班级课表节后加”内容，所以在“格式”页“课表排列方式”框只能选择“竖”！"));
            w.setOptPl(0);
        }
    }
    v.mConsecutiveDates = s.OptXqrq == 0 ? 0 : 1;
    const int tables = tablesInBlockRow(v);
    const int bells = m.gAppendBellSchedule;
    platform::Worksheet& sheet = *src.sheet;
    // The additional title takes a row of its own above the heading and is repeated at the first
    // column of each table.
    if (s.ChkJbt) {
        for (int p = 1; p <= tables; ++p)
            sheet.setText(v.mTableRowCount, sheetTableFirstColumn(s, v, p), s.TxtBtnr);
        ++v.mTableRowCount;
    }
    // Writes the heading row and moves mTableRowCount past it; the ranges below count from the new
    // row.
    Xsbsfnr(src, s, v, w, r, v.mClassTableCount);
    const QStringList periods = PackedItems(v.mSelectedPeriods, 2);
    const QStringList weekdays = PackedItems(v.mSelectedWeekdays, 2);
    if (s.Pl == 1) {
        sheetRowsFont(src, v, v.mTableRowCount, v.mTableRowCount + m.gDaysPerWeek + bells + 1);
        for (int p = 1; p <= tables; ++p) {
            const int first = sheetTableFirstColumn(s, v, p);
            v.mExcelColumn = first;
            // The body starts bells + 2 rows below the current row: with row 5, one bell row and 5
            // weekdays it takes rows 8 to 12. This offset must match the step over the header
            // below, or the font lands beside the lessons.
            attachedFontOnBody(src, v, v.mTableRowCount + bells + 2, first + 1,
                v.mTableRowCount + bells + v.mSelectedWeekdayCount + 1, first + v.mSelectedPeriodCount);
            writeSheetTableHeader(s, v, p, bells, periods);
        }
        v.mTableRowCount += 2 + bells;
        for (const QString& day : weekdays) {
            const int xq = day.toInt();
            for (int p = 1; p <= tables; ++p) {
                const int first = sheetTableFirstColumn(s, v, p);
                v.mExcelColumn = first;
                sheet.setText(v.mTableRowCount, first, HExceJnrqjh(src, v, xq));
                const auto [grade, cls] = classOfTable(v, r, p);
                // A place after the last class keeps its weekday column, but its lesson cells stay
                // unwritten.
                if (grade == 0 || cls == 0)
                    continue;
                ++v.mExcelColumn;
                for (const QString& period : periods) {
                    // Bjbkcjsjshi must come first: it puts this lesson's texts into the view state
                    // before Bjbjkjbg is called for the same class, weekday and period.
                    Bjbkcjsjshi(src, s, v, grade, cls, xq, period.toInt(), p);
                    Bjbjkjbg(s, v, grade, cls, xq, period.toInt());
                    ++v.mExcelColumn;
                }
            }
            ++v.mTableRowCount;
        }
    } else {
        const int extra = extraRowsInUse(s);
        sheetRowsFont(
            src, v, v.mTableRowCount, v.mTableRowCount + m.gPeriodsPerDay + v.mExtraAfternoonPeriods + extra);
        for (int p = 1; p <= tables; ++p) {
            // The column before the table, so b + 1 and b + 2 are its two leading columns. The
            // bell column, if there is one, is b + 3, and the weekdays follow up to last.
            const int b = sheetTableFirstColumn(s, v, p) - 1;
            const int last = b + 2 + bells + v.mSelectedWeekdayCount;
            v.mExcelColumn = b + 1;
            attachedFontOnBody(src, v, v.mTableRowCount + 1, b + 3 + bells,
                v.mTableRowCount + v.mSelectedPeriodCount + extra, last);
            Btxx(s, v);
            // Set again after Btxx, so that the weekday headings start at b + 3, or at b + 4
            // behind the bell column.
            v.mExcelColumn = b + 2;
            if (bells == 1) {
                v.mExcelColumn = b + 3;
                sheet.setText(v.mTableRowCount, b + 3, QStringLiteral("时间"));
            }
            for (const QString& day : weekdays) {
                ++v.mExcelColumn;
                sheet.setText(v.mTableRowCount, v.mExcelColumn, HExceJnrqjh(src, v, day.toInt()));
            }
        }
        ++v.mTableRowCount;
        v.mExcelColumn = 1;
        // Only the first row in use before the first period is written.
        for (std::size_t k = 0; k < 3; ++k)
            if (extra > 0 && s.Jhjnr[k] == 1 && s.Jhjjc[k] == 0) {
                writeExtraRowOnSheet(src, s, v, k, 0);
                break;
            }
        for (const QString& period : periods) {
            const int jc = period.toInt();
            v.mLineIndex = 1;
            for (int p = 1; p <= tables; ++p) {
                v.mExcelColumn = sheetTableFirstColumn(s, v, p);
                // Comes before the test for a class, so that the leading columns are handled for
                // places without one as well.
                Xsq5lE(s, v, jc);
                const auto [grade, cls] = classOfTable(v, r, p);
                if (grade == 0 || cls == 0)
                    continue;
                for (const QString& day : weekdays) {
                    Bjbkcjsjshi(src, s, v, grade, cls, day.toInt(), jc, p);
                    // The column is raised before the cell here, but after it in the horizontal
                    // layout, where it has been raised once ahead of the loop.
                    ++v.mExcelColumn;
                    Bjbjkjbg(s, v, grade, cls, day.toInt(), jc);
                }
            }
            ++v.mTableRowCount;
            // Unlike the search before the first period, this one goes on after a match, so
            // several additional rows can follow the same period, in the order of their index.
            for (std::size_t k = 0; k < 3; ++k)
                if (extra > 0 && s.Jhjnr[k] == 1 && s.Jhjjc[k] == jc)
                    writeExtraRowOnSheet(src, s, v, k, jc);
        }
    }
}

} // namespace

// The grade and class at position p of block row r, both counted from 1; { 0, 0 } after the last
// selected class. With 3 tables a row, r = 2 and p = 1 is the fourth code, characters 13 to 16,
// and 1105 there gives grade 11, class 5.
std::pair<int, int> classOfTable(const PrintViewState& v, int r, int p)
{
    const int code = packedCodeAt(v.mSelectedClasses, 4, (r - 1) * tablesInBlockRow(v) + p);
    return { code / 100, code % 100 };
}

// Works out one lesson of a class and leaves course, teacher and room texts in the view state for
// the caller to write. For class timetables it also adds the lesson to the teacher and room
// entries of position p, so those must have been reset for the block row. A free lesson yields
// blanks and no entry.
void Bjbkcjsjshi(const TableSource& src, const PrintWindowState& s, PrintViewState& v, int nj, int bj, int xq,
    int jc, int p)
{
    const ModelValues& m = src.model;
    const TimetableKind kind = sheetKind(s);
    ClassCell cell;
    QString raw;
    // The timetable array is read only for a real class and period and a weekday in use, and not
    // for blank timetables; otherwise the cell keeps its defaults.
    if (xq <= m.gLastWeekday && kind != TimetableKind::Blank && jc != 0 && bj != 0 && nj != 0) {
        raw = StripJoinMarks(m.gClassTimetable(m.gTimetableLayer, xq, jc, nj, bj));
        cell = ParseClassCell(raw);
    }
    // Guards the index into mRoomTexts; outside these ranges the room text of the lesson is not
    // stored there.
    const bool roomSlot = xq >= 0 && xq <= 30 && jc >= 0 && jc <= 92 && p >= 1 && p <= 20;
    if (cell.isFree() || cell.course == 0) {
        // Blanks as wide as the names, so an empty lesson keeps the column width in the text
        // output.
        v.mCellCourseText = platform::FullBlanks(m.gPrintCourseNameWidth);
        v.mCellTeacherText = platform::FullBlanks(m.gPrintTeacherNameWidth);
        v.mCellRoomText = platform::FullBlanks(m.gPrintRoomNameWidth);
        if (roomSlot)
            v.mRoomTexts(xq, jc, p) = platform::FullBlanks(m.gPrintRoomNameWidth);
        return;
    }
    v.mCellCourseText = platform::TrimHalfWidthRight(HKcm(m, v, cell.course));
    v.mCellTeacherText = HRkjsmc(src, s, v, nj, bj, xq, jc);

    // The room codes of the lesson: its own, or those of its unified lesson.
    const bool roomPart = m.gRoomCount >= 1 && (v.mCellShowsRoom == 1 || v.mAppendRoomList == 1);
    QString roomCodes;
    if (roomPart) {
        // An ordinary lesson carries one room code in characters 7 to 9 of its cell. A unified
        // lesson takes its codes from its own record, and these may be several; a number outside
        // the table leaves the list empty, which counts as no room.
        if (cell.isUnified()) {
            if (cell.unifiedLesson >= 1 && cell.unifiedLesson <= m.gUnifiedLessons.ubound(2))
                roomCodes = m.gUnifiedLessons(6, cell.unifiedLesson);
        } else {
            roomCodes = platform::Mid(raw, 7, 3);
        }
        v.mCellRoomText = roomCodes.isEmpty() ? platform::FullBlanks(v.mColumnWidthChars)
                                              : HRkjshim(src.model, v, nj, bj, xq, jc);
    }
    // Codes of three characters in a row: "012015" gives the two rooms 012 and 015.
    const QStringList rooms = PackedItems(roomCodes, 3);

    if (kind == TimetableKind::Class && p >= 1 && p <= 20) {
        const QString course = NumberZeroPadded(3, cell.course);
        bool known = false;
        // Lessons without a teacher add no teacher entry, but can still add a room. The entry is
        // the course code in three digits with the teacher's text behind it; the layout later
        // sorts by these digits and cuts them off. A course the option leaves out of the teacher
        // list does not count as known, so its room is still considered below.
        if (!platform::TrimHalfWidthRight(v.mCellTeacherText).isEmpty()) {
            const QString entry = course + v.mCellTeacherText;
            bool seen = false;
            for (int i = 0; i < v.mTeacherEntryCount[static_cast<std::size_t>(p)]; ++i)
                seen = seen || v.mTeacherEntries(p, i) == entry;
            if (seen)
                known = true; // the pair is listed already, with the room of its first lesson
            else if (!(s.ChkBwzfbfjs && !courseSelectedInList(s, cell.course)))
                addClassListEntry(v.mTeacherEntries, v.mTeacherEntryCount, p, entry);
        }
        // A unified lesson without a room and a lesson in room 000 list no room; one in several rooms
        // lists its room count once.
        if (!known && roomPart && !rooms.isEmpty()
            && !platform::TrimHalfWidthRight(v.mCellRoomText).isEmpty())
            addClassListEntry(v.mRoomEntries, v.mRoomEntryCount, p, course + v.mCellRoomText);
    }

    // Sets the room text shown in the cell, as opposed to the one listed under the table: one room
    // by its name, several by their count. Class timetables store it by weekday, period and
    // position, because the room line is written after the course line of all tables.
    if (m.gRoomCount > 0 && v.mCellShowsRoom == 1) {
        const int width = v.mColumnWidthChars;
        if (kind == TimetableKind::Class) {
            if (roomSlot)
                v.mRoomTexts(xq, jc, p) = rooms.isEmpty() ? platform::FullBlanks(width)
                    : rooms.size() == 1                   ? HJshim(m, v, rooms[0].toInt())
                                        : roomCountTextForColumn(src, static_cast<int>(rooms.size()), width);
        } else if (platform::Val(roomCodes) != 0) {
            // Reached only when the codes have a value other than 0, so there is a first code to
            // read and a lesson in room 000 shows blanks.
            v.mCellRoomText = rooms.size() >= 2
                ? roomCountTextForColumn(src, static_cast<int>(rooms.size()), width)
                : filledWithBlanks(HJshim(m, v, rooms[0].toInt()), width);
        } else {
            v.mCellRoomText = platform::FullBlanks(width);
        }
    }
}

// Writes the heading of block row r for any kind of timetable and is the first step of its output.
// On a worksheet it is a single row of cells; as text it is one line, or two when the heading of
// at least one table does not fit its width.
void Xsbsfnr(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, int r, int bxs)
{
    const ModelValues& m = src.model;
    const TimetableKind kind = sheetKind(s);
    const int tables = tablesInBlockRow(v);
    const int width = v.mTableWidthChars;
    const int gap = v.mTableGapChars;
    v.mBodyColumnCount = s.Pl == 1 ? v.mSelectedPeriodCount : v.mSelectedWeekdayCount;
    const QString date = s.ChkFqyrq ? headingDatePart(src, s) : QString();

    if (src.toSheet) {
        headingCellsOnSheet(src, s, v, kind, r, date);
        return;
    }
    // Each table takes its width plus the gap on this line: one blank, width - 2 characters of
    // heading, and gap + 1 blanks. The last table ends with mLineEnd instead.
    QString line = HZbjkg(s, v, w);
    bool secondLine = false;
    for (v.mTableInRow = 1; v.mTableInRow <= tables; ++v.mTableInRow) {
        const int t = v.mTableInRow;
        const TableHeading h = headingOfTable(src, s, v, kind, (r - 1) * tables + t);
        line += kFullBlank;
        // The blanks between the heading and the date. At width 30 with parts of 10, 6 and 6
        // characters b is 6; at width 20 it is -4 and the second line is needed.
        const int b = width - 2 - static_cast<int>(h.main.size() + h.second.size() + date.size());
        if (b >= 0) {
            line += h.main + h.second + platform::FullBlanks(b) + date;
            line += t < tables ? platform::FullBlanks(gap + 1) : v.mLineEnd;
            continue;
        }
        // Too long: the school and the table's name here, the rest on a second line. The heading keeps
        // its table's width so that the following headings stay over their tables.
        secondLine = true;
        // For classes the head teacher moves to the second line; the other kinds keep their second
        // part here, and only the date moves.
        const QString shown = kind == TimetableKind::Class ? h.main : h.main + h.second;
        line += shown;
        // At width 20, gap 4 and 12 characters shown, rest is 8: one blank, 12 characters, 10
        // blanks and one more make 24, the width plus the gap.
        const int rest = width - static_cast<int>(shown.size());
        if (t < tables)
            line += platform::FullBlanks(rest + gap - 2) + QString(kFullBlank);
        else
            line += platform::FullBlanks(rest - 2) + v.mLineEnd;
    }
    v.mOutputText += line;
    (void)bxs;
    if (!secondLine)
        return;

    // Written for the whole block row as soon as one heading was too long. Teacher and room tables
    // have just the date on it, their other parts being on the first line.
    line = HZbjkg(s, v, w);
    const QString dateOnSecond = secondLineDate(src, s, v, kind);
    for (int t = 1; t <= tables; ++t) {
        const TableHeading h = headingOfTable(src, s, v, kind, (r - 1) * tables + t);
        QString text;
        if (kind == TimetableKind::Class) {
            if ((h.grade < 1 || h.cls < 1) && tables == 1)
                text = h.second;
            else
                text = QStringLiteral("　班主任：") + headTeacherName(src, s, v, h.grade, h.cls);
        } else if (kind == TimetableKind::Blank) {
            text = platform::FullBlanks(m.gPrintTeacherNameWidth + 5);
        }
        // Text, blanks and date together make width - 1, and the gap + 1 after them bring the next
        // table to the same start as on the first line. With the date switched off, blanks of its
        // length take its place.
        line += text + platform::FullBlanks(width - 1 - static_cast<int>(text.size() + dateOnSecond.size()));
        line += s.ChkFqyrq ? dateOnSecond : platform::FullBlanks(static_cast<int>(dateOnSecond.size()));
        line += t < tables ? platform::FullBlanks(gap + 1) : v.mLineEnd;
    }
    v.mOutputText += line;
}

// How many teacher entries stand on one list line: the chosen number, lowered to what the table's
// width holds. The result is at least 1, since layOutClassListEntries divides by it.
int teacherListPerLine(const TableSource& src, const PrintWindowState& s, const PrintViewState& v)
{
    const ModelValues& m = src.model;
    const int chosen = platform::CInt(v.mTeacherListColumns + platform::Val(s.CmbMzksxq.text));
    // An entry takes the course, the teacher (two and a separator with joint teaching) and two more.
    const int teacherWidth
        = m.gJointTeachingCount > 0 ? 2 * m.gPrintTeacherNameWidth + 1 : m.gPrintTeacherNameWidth;
    const int entry = std::max(m.gPrintCourseNameWidth + teacherWidth + 2, 1);
    const int width = src.toSheet ? v.mTableWidthChars : v.mTableWidthChars - 2;
    // With courses of 2 and teachers of 3 an entry takes 7; a text table of width 30 leaves 28,
    // and 29 / 7 gives 4 entries. Joint teaching raises the entry to 11 and leaves 2.
    int fit = (width + 1) / entry;
    // A smaller attached font lets more entries fit: at body size 12, attached size 9 and width
    // 30, 12 * 31 / (9 * 7) gives 5 instead of 4.
    if (src.toSheet && v.mExtraFontSize > 0)
        fit = static_cast<int>(v.mBodyFontSize * (width + 1) / (v.mExtraFontSize * entry));
    return std::max(v.mTableWidthChars > 0 ? std::min(chosen, fit) : chosen, 1);
}

// Lays the entries of position p out into mListLines and returns the number of lines needed, 0
// when nothing is listed. It appends, so the lines of p must be empty beforehand. The sort can
// change the order within a course: 005a, 005b, 002 becomes 002, 005b, 005a.
int layOutClassListEntries(
    const TableSource& src, const PrintWindowState& s, PrintViewState& v, int p, bool rooms)
{
    const ModelValues& m = src.model;
    platform::VbArray<QString, 2>& entries = rooms ? v.mRoomEntries : v.mTeacherEntries;
    const int count = (rooms ? v.mRoomEntryCount : v.mTeacherEntryCount)[static_cast<std::size_t>(p)];
    // Sorted by course code by exchange: each slot takes every later entry with a smaller code in turn.
    for (int i = 0; i + 1 < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (platform::Val(entries(p, j).left(3)) < platform::Val(entries(p, i).left(3)))
                SwapValues(entries(p, i), entries(p, j));

    const int perLine = rooms ? std::max(v.mRoomListColumns, 1) : teacherListPerLine(src, s, v);
    const int gap = rooms ? v.mRoomListGap : v.mTeacherListGap;
    const int teacherWidth
        = m.gJointTeachingCount > 0 ? 2 * m.gPrintTeacherNameWidth + 1 : m.gPrintTeacherNameWidth;
    // The common width of the entries, which makes them stand in columns; a longer entry is not
    // cut and moves those after it on its line.
    const int entryWidth = rooms ? m.gPrintRoomNameWidth + m.gPrintCourseNameWidth + 1
                                 : m.gPrintCourseNameWidth + teacherWidth + 2;
    // Kept in the view state by position; it ends on the line the next entry would take, which is
    // one past the last when that one is full.
    int& line = (rooms ? v.mRoomListLine : v.mTeacherListLine)[static_cast<std::size_t>(p)];
    line = 1;
    int listed = 0;
    for (int i = 0; i < count; ++i) {
        const QString& entry = entries(p, i);
        const QString rest = entry.mid(3);
        if (!rooms && (entry.isEmpty() || platform::TrimHalfWidthRight(rest).isEmpty()))
            continue;
        QString text = platform::TrimHalfWidthRight(HKcm(m, v, entry.left(3).toInt()))
            + (rooms ? QStringLiteral("：") : QStringLiteral("—")) + rest;
        text = filledWithBlanks(text, entryWidth);
        ++listed;
        // The gap goes between entries only, not after the last one of a full line.
        if (listed % perLine != 0 && gap > 0)
            text += platform::FullBlanks(gap);
        // Lines after the thirtieth are counted but not stored, so the returned number can exceed
        // what mListLines holds.
        if (line <= 30 && p <= 30)
            v.mListLines(line, p) += text;
        if (listed % perLine == 0)
            ++line;
    }
    // Rounded up: 7 entries at 3 a line need (7 + 2) / 3 = 3 lines, 6 entries need 2.
    return listed == 0 ? 0 : (listed + perLine - 1) / perLine;
}

// The frame of a block row in the text output: header, body rows and the rules between them. The
// rows themselves come from the caller's two functions, of which one is used, according to the
// layout; each must append complete lines for all tables of the block row.
void writeBlockRowTables(PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const std::function<void(int xq)>& weekdayRow, const std::function<void(int jc)>& periodRow)
{
    writeTimetableHeader(s, v, w);
    if (s.Pl == 1) {
        const QStringList weekdays = PackedItems(v.mSelectedWeekdays, 2);
        for (int i = 0; i < weekdays.size(); ++i) {
            // The two options put a Bjjszbjkh line before and after each body row, inside the
            // rules.
            if (s.ChkJkhfs[1])
                Bjjszbjkh(s, v, w);
            weekdayRow(weekdays[i].toInt());
            if (s.ChkJkhfs[2])
                Bjjszbjkh(s, v, w);
            // The last weekday is followed by the closing rule, the others by the one between
            // rows.
            if (i + 1 < weekdays.size())
                Bzxxqh(s, v, w);
            else
                Bdx(s, v, w);
        }
        return;
    }
    const int morning = v.mMorningCount;
    const int lastAfternoon = v.mMorningCount + v.mAfternoonCount;
    const QStringList periods = PackedItems(v.mSelectedPeriods, 2);
    for (int i = 0; i < periods.size(); ++i) {
        const int jc = periods[i].toInt();
        if (s.ChkJkhfs[1])
            Bjjszbjkh(s, v, w);
        periodRow(jc);
        if (s.ChkJkhfs[2])
            Bjjszbjkh(s, v, w);
        // The place among the selected periods, counted from 1, and not the period's number: with
        // 02, 04 and 05 selected, 05 is at position 3. The counts of morning and afternoon are
        // compared with the place, the last period with the number.
        const int position = i + 1;
        if ((position == lastAfternoon && v.mAfternoonCount > 0 && v.mEveningCount > 0)
            || (position == morning && morning > 0 && v.mAfternoonCount > 0))
            Wjxxql(s, v, w);
        else if (jc == v.mLastSelectedPeriod)
            Bdxxql(s, v, w);
        else
            Jjxxql(s, v, w);
    }
}

// Writes block row r, counted from 1, completely: heading, tables, lists and footnote. The list
// state is emptied first and filled while the body is written, so the lists cannot be moved ahead
// of the tables.
void Xsbjzb(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, int r)
{
    const ModelValues& m = src.model;
    resetClassListState(src, v);
    const int tables = tablesInBlockRow(v);
    const TimetableKind kind = sheetKind(s);

    if (src.toSheet) {
        classBlockRowOnSheet(src, s, v, w, r);
        classListsAndFootnoteOnSheet(src, s, v, w, tables, kind);
        Zbdcjgs(s, v, w, r); // the block row's formats, once everything in it is written
        return;
    }
    Xsbsfnr(src, s, v, w, r, v.mClassTableCount);
    // A cancelled view ends here, with the heading already appended but no table, list or
    // footnote.
    if (v.mViewCancelled == 1)
        return;
    // The functions hold references to the local variables, which is enough because they are
    // called only while writeBlockRowTables runs.
    writeBlockRowTables(
        s, v, w, [&](int xq) { classWeekdayRow(src, s, v, w, r, xq); },
        [&](int jc) { classPeriodRow(src, s, v, w, r, jc); });

    // The lists under the tables; blank timetables keep their lines empty.
    if (v.mAppendTeacherList == 1) {
        if (kind == TimetableKind::Class)
            for (int p = 1; p <= std::min(tables, 20); ++p)
                if (v.mTeacherEntryCount[static_cast<std::size_t>(p)] > 0)
                    layOutClassListEntries(src, s, v, p, false);
        writeClassListLines(s, v, w, v.mOutsideTeacherRows);
    }
    // Follows the written teacher list, whose lines were emptied as they went out; laying out both
    // lists first would mix them in mListLines.
    if (m.gRoomCount > 0 && v.mAppendRoomList == 1) {
        if (kind == TimetableKind::Class)
            for (int p = 1; p <= std::min(tables, 20); ++p)
                if (v.mRoomEntryCount[static_cast<std::size_t>(p)] > 0)
                    layOutClassListEntries(src, s, v, p, true);
        writeClassListLines(s, v, w, v.mOutsideRoomRows);
    }
    Xsfz(s, v, w);
}

} // namespace output
