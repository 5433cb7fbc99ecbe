#pragma once
// What the two record tables ("临时调课表", "临时代课表") and the printed notices share: the records read
// for a build, the date state and filter of a listed lesson, the column widths of the text tables and their
// rule lines (Lsdkbx), the cells of dates, weekdays, periods and teachers, and the closings of a notice in
// the text (Gktzjs) and on the worksheet (Gktzjs1). The school's names, counts and bars come from the model
// each helper is given (the builder's TableSource::model).
#include "changes/RecordFiles.h"
#include "output/reports/RecordFilter.h"
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace Module1 {
struct ModelValues;
} // namespace Module1

namespace platform {
class Worksheet;
} // namespace platform

namespace output {

// The message when a record table lists nothing.
QString noTempChangeRecordsText();

// The records of a record file up to the first one that cannot be read (or, for temporary changes, holds
// more than two lessons): the listing stops there and finishes as after the last record.
std::vector<changes::ChangeRecord> recordsToList(const QString& path, changes::RecordFileKind kind);

// The class line and the three record dates of v from a record.
void takeRecordValues(PrintViewState& v, const changes::ChangeRecord& record);

// The filter's selection from the window's lists by the query option (the date options keep it).
void takeRecordFilterSelection(const Module1::ModelValues& m, const PrintWindowState& s, PrintViewState& v);

// The date state of the listing test: the record ended before today with ChkBtqxjl(0), is in force today
// with ChkBtqxjl(1), or starts after today with ChkBtqxjl(2).
bool recordDateStatePasses(
    const PrintWindowState& s, const changes::ChangeRecord& record, const QString& today);

// The lesson's six codes for the filter; room codes count only when the school has rooms.
RecordLessonCodes recordLessonCodes(const Module1::ModelValues& m, const changes::RecordedLesson& lesson);

// The column widths of a record table's text: class W (gPrintClassNameWidth, at least 2), date D (5 for
// "月-日", 8 for "年-月-日"), weekday, period, course, teacher and room (each at least 3), whether the
// written-date and room columns are there, and for the substitution table the reason column of 4.
struct RecordColumns {
    int classWidth = 2;
    int dateWidth = 8;
    int weekdayWidth = 2;
    int periodWidth = 2;
    int courseWidth = 3;
    int teacherWidth = 3;
    int roomWidth = 3;
    bool writtenDate = false;
    bool rooms = false;
    bool reason = false;
    // The width of a line, its bars included.
    int lineWidth() const;
};
RecordColumns recordColumns(
    const Module1::ModelValues& m, const PrintWindowState& s, const PrintViewState& v);

// Appends one rule line to mOutputText: the margin, a1 (the left corner and the class run), a2, then the
// runs of the columns of RecordColumns with a2 where the table has "┃" and a4 where it has "│", a5 and
// mLineEnd; mTableRowCount grows by 1.
void Lsdkbx(const Module1::ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const QString& a1, const QString& a2, const QString& a3, const QString& a4, const QString& a5);
// The top, separator and bottom rules.
void recordTopRule(const Module1::ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w);
void recordMiddleRule(const Module1::ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w);
void recordBottomRule(const Module1::ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

// `text` cut or filled with "　" on the right to `width` characters.
QString recordCell(const QString& text, int width);
// A column heading of three characters centred in a column of `width` (extra blanks before it: the whole
// half of the excess), or with the excess after it when `leftAligned`.
QString recordHeading(const QString& word, int width, bool leftAligned = false);
// The heading line of a record table's text, from the class column to the new lesson's last column; the
// substitution table adds its reason column after it.
QString recordHeadingLine(const Module1::ModelValues& m, const RecordColumns& c);
// Lays out a record table's or notices' text `width` characters wide: the left margin (Hzbj) and the
// preview's scroll range; false when the user cancelled the margin.
bool recordTextFits(PrintWindowState& s, PrintViewState& v, PrintWindow& w, int width);
// Starts a record table's text after its title: the record's class line emptied, the top rule and the
// heading line with `after` added; mTableRowCount grows by 2.
void recordTextHeading(const Module1::ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const RecordColumns& c, const QString& after = {});
// Ends a record table's text: its footer (Bgjw), and the user told by how many characters the table is
// wider than the paper.
void recordTextEnd(PrintWindowState& s, PrintViewState& v, PrintWindow& w);
// The same headings as the worksheet's heading row writes them, one a column ("班级", …, "新教室").
QStringList recordSheetHeadings(const RecordColumns& c);
// A date text in full-width characters from its 6th character (D 5: "０９／０１") or its 3rd (D 8).
QString recordDateCell(const QString& date, int dateWidth);
// A date as the worksheets write it: from its 6th character with "月-日", else from its 3rd.
QString recordSheetDate(const QString& date, const PrintViewState& v);
// The weekday cell: "单周"/"双周" + the day mark in a two-week cycle, else "　" + the mark, or with
// `column` the weekday's name of that column of gDayLabels ("周一" for 1).
QString recordWeekdayCell(const Module1::ModelValues& m, int weekday, int column = -1);
// The class of a record's class line as the tables name it: the class found by name, named by the
// window's class-name style (HBjm), or the first `width` characters of "已删班" when the school has no
// class of that name; not filled up.
QString recordClassText(
    const Module1::ModelValues& m, const PrintViewState& v, const QString& classLine, int width);
// A course's full name without trailing blanks, and a weekday's name from the third row of gDayLabels, as
// notices write them; "" for a code out of range.
QString recordCourseName(const Module1::ModelValues& m, int course);
QString recordDayName(const Module1::ModelValues& m, int day);
// A teacher's name, or for a code above gTeacherCount the code in full-width digits.
QString recordTeacherName(const Module1::ModelValues& m, int teacher);
// The class line as notices name it: without a leading "　" or "小".
QString noticeClassText(const QString& classLine);

// The closing of a text notice: "　　特此通知。谢谢！", the department with today's date and weekday, five
// empty lines; mTableRowCount grows by 7.
void Gktzjs(const Module1::ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w);
// The closing of a worksheet notice on `sheet` in rows mTableRowCount and the next (the signature in
// column 5); mTableRowCount grows by 2.
void Gktzjs1(const Module1::ModelValues& m, platform::Worksheet& sheet, PrintViewState& v);
// Today's date with its weekday as both closings write it: "２０２６年９月１日星期二" in the text,
// "2026年9月1日星期二" on the worksheet.
QString noticeSignatureDate(const Module1::ModelValues& m, bool worksheet);

// The number of copies the user asks for ("…一式几份？", proposed `proposed`): 0 for an answer that is
// empty, cancelled or not a whole number.
int askNoticeCopies(const QString& prompt, const QString& proposed);

} // namespace output
